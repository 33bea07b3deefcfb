#pragma once

#include "app/VentanaDeArbol.h"
#include "trees/Arbin.h"
#include "trees/Lienzo.h"

#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace Ui {
class TForm3;
}

// The parent-linked tree window: insert, search and delete in an ordered binary tree whose nodes
// also point to their parents, drawn as rows of link cells. No files, traversals or animation.
class TForm3 : public VentanaDeArbol<Arbin>
{
    Q_OBJECT

public:
    explicit TForm3(QWidget* padre = nullptr);
    ~TForm3() override;

protected:
    void ConstruirVentana() override;
    QSize PintarArbol(Lienzo& lienzo, QSize tamano, bool marcas, Disposicion disposicion,
                      Posiciones posiciones) override;
    QRect ZonaDe(const Arbin& nodo) const override;
    // A record holds its element: the ring goes round the record alone.
    QRect ZonaDeMarca(const Arbin& nodo) const override { return ZonaDe(nodo); }
    bool Resaltar(std::int32_t e) override;

private:
    void InsertarPadreExecute();
    void BuscarPadreExecute();

    std::unique_ptr<Ui::TForm3> ui;
};

// The parent-linked window's drawing of its tree on a surface laid out for a paint box of size
// tamano: records of four 32-pixel cells with links down to the children and up to the parents; in
// the default layout the root's at the top centre, spread out a column for every record
// (DibujosDeVentana::ArbolConPadre). Sets its own pen, brush and font; stores every node's drawn
// position (its record's top-left corner); returns the size of the whole drawing at 100 %.
QSize DibujarArbolConPadre(Lienzo& lienzo, Arbin* arbol, QSize tamano, Disposicion disposicion = Disposicion::Normal,
                           Posiciones posiciones = Posiciones::Calcular);
// Marks the record of e where DibujarArbolConPadre last drew it, in either layout.
bool BuscarEnArbolConPadre(Lienzo& lienzo, const Arbin* arbol, std::int32_t e);
