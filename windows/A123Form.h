#pragma once

#include "app/VentanaDeArbol.h"
#include "trees/A123.h"
#include "trees/Lienzo.h"

#include <QSize>
#include <memory>
#include <vector>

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

protected:
    void ConstruirVentana() override;
    QSize PintarArbol(Lienzo& lienzo, QSize tamano, bool marcas, Disposicion disposicion,
                      Posiciones posiciones) override;
    QRect ZonaDe(const A123& nodo) const override;

private:
    std::unique_ptr<Ui::TForm6> ui;
};

// The 2-3 window's drawing of its tree on a surface laid out for a paint box of size tamano: a
// 32-pixel fish per key, labels in bold 16-pixel text; in the default layout the root's first at the
// top centre, spread out the leaves side by side (DibujosDeVentana::Arbol123). Sets its own pen,
// brush and font; stores every node's drawn position; returns the size of the whole drawing at 100 %.
// reservado: how wide a column along the box's left edge the spread-out and compact layouts leave clear.
QSize DibujarArbol123(Lienzo& lienzo, A123* arbol, QSize tamano, Disposicion disposicion = Disposicion::Normal,
                      Posiciones posiciones = Posiciones::Calcular, int reservado = 0);
