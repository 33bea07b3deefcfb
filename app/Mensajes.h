#pragma once

#include <QAction>
#include <QString>
#include <exception>
#include <utility>

// The program's two message boxes, both titled with the application's title and framed as every
// dialog of the program (Marcos.h): a plain one with a single OK button, and the error box of a
// command that failed.
void MostrarMensaje(const QString& texto);
void MostrarError(const QString& mensaje);

// The answer of a search, quoting the element as it was typed.
void MostrarResultadoBusqueda(bool encontrado, const QString& tecleado);

// The error box's text: the message, with a full stop added when its last character sorts after one.
QString TextoDeError(const QString& mensaje);

// Runs a command; whatever it throws ends the command and is shown in the error box, so no
// exception ever unwinds into Qt's event loop.
template<class Comando>
void Proteger(Comando&& comando) noexcept
{
    try {
        std::forward<Comando>(comando)();
    } catch (const std::exception& error) {
        MostrarError(QString::fromUtf8(error.what()));
    } catch (...) {
        MostrarError(QStringLiteral("Error desconocido"));
    }
}

// Binds a command handler to an action, guarded by Proteger.
template<class Comando>
void Conectar(QAction* accion, Comando comando)
{
    QObject::connect(accion, &QAction::triggered, accion, [comando] { Proteger(comando); });
}
