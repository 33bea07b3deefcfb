#pragma once

#include "app/VentanaDeArbol.h"
#include "trees/A123.h"
#include "trees/Lienzo.h"

#include <QSize>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QEvent;
class QWidget;

namespace Ui {
class TForm6;
}

// The 2-3 tree window ("Arbol 123"): insertion, search and deletion on a tree whose nodes hold one
// or two keys, its drawing, and ".a13" files.
class TForm6 : public VentanaDeArbol<A123>
{
    Q_OBJECT

public:
    explicit TForm6(QWidget* padre = nullptr);
    ~TForm6() override;

    // Whether the window works on the balanced 2-3 tree (A123Balanceado): its menu's item "Árbol
    // 2-3 Balanceado", off whenever the window opens. While it is on, the caption ends with
    // " (balanceado)", and Insertar and Eliminar split, borrow and merge nodes.
    bool Balanceado() const { return balanceado_; }
    // Abrir once ruta is chosen; in the balanced mode, a file whose tree is not a balanced one
    // opens as it is, with the mode turned off and a message saying so.
    bool AbrirArchivo(const QString& ruta);

protected:
    void ConstruirVentana() override;
    QSize PintarArbol(Lienzo& lienzo, QSize tamano, bool marcas, Disposicion disposicion,
                      Posiciones posiciones) override;
    QRect ZonaDe(const A123& nodo) const override;
    bool SeBalancea() const override { return balanceado_; }
    void EmpezarVisita() override;
    void changeEvent(QEvent* evento) override;
    // The mode goes with the tree in the history: taking a change back takes back its mode.
    void GuardarEstado(Historial::Estado& estado, std::string& extra) const override;
    void DevolverEstado(const Historial::Estado& estado, const std::string* extra) override;

private:
    // The item turned on (asking to rebuild a tree that has keys) or off.
    void CambiarModo(bool encendido);
    void FijarModo(bool balanceado);
    // The caption with the mode's suffix, or without it.
    void AjustarTitulo();

    std::unique_ptr<Ui::TForm6> ui;
    bool balanceado_ = false;
};

// The 2-3 window's drawing of its tree on a surface laid out for a paint box of size tamano: a
// 32-pixel fish per key, labels in bold 16-pixel text; in the default layout the root's first at the
// top centre, spread out the leaves side by side (DibujosDeVentana::Arbol123). Sets its own pen,
// brush and font; stores every node's drawn position; returns the size of the whole drawing at 100 %.
// reservado: how wide a column along the box's left edge the spread-out and compact layouts leave clear.
QSize DibujarArbol123(Lienzo& lienzo, A123* arbol, QSize tamano, Disposicion disposicion = Disposicion::Normal,
                      Posiciones posiciones = Posiciones::Calcular, int reservado = 0);
