#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

struct Elemento
{
    QString Tecleado; // the text exactly as typed, which the messages quote
    std::int32_t Valor = 0;
};

// Asks for an element in a modal input box with the given caption and prompt; the box is wide enough
// for its whole caption and has no minimise or maximise button. Cancel or an empty text gives
// nothing; a text that is not a whole number throws ErrorConversion (Conversion.h).
std::optional<Elemento> PedirElemento(QWidget* ventana, const QString& titulo, const QString& indicacion);

// The three questions every tree window asks, with their captions and prompts.
std::optional<Elemento> PedirParaInsertar(QWidget* ventana);
std::optional<Elemento> PedirParaBuscar(QWidget* ventana);
std::optional<Elemento> PedirParaEliminar(QWidget* ventana);
