#pragma once

#include "app/Historial.h"
#include "app/VentanaDeArbol.h"
#include "trees/Avl.h"
#include "trees/DibujosDeVentana.h" // IWYU pragma: keep (a default argument of the drawing's)
#include "trees/Lienzo.h"

#include <QSize>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace Ui {
class TForm4;
}

// The AVL tree window. The tree does not balance itself: the drawing marks the first subtree out of
// balance, insertion, deletion and saving are refused until the student runs Balancear, which
// repairs the tree along the last inserted element's path, or over the whole tree after a deletion.
class TForm4 : public VentanaDeArbol<AVL>
{
    Q_OBJECT

public:
    explicit TForm4(QWidget* padre = nullptr);
    ~TForm4() override;

    // What Balancear is handed: the element of the last insertion or deletion command, and 1 when
    // that command was an insertion, 0 when it was a deletion. Only those two commands change them.
    std::int32_t UltimoElemento = 0;
    std::int32_t UltimaOperacion = 0;

protected:
    void ConstruirVentana() override;
    // Insertions and deletions are refused while the tree is out of balance.
    bool PuedeCambiar(Historial::Orden orden) override;
    // An insertion or a deletion notes its element and its kind for Balancear.
    void AntesDeCambiar(Historial::Orden orden, std::int32_t e) override;
    QSize PintarArbol(Lienzo& lienzo, QSize tamano, bool marcas, Disposicion disposicion,
                      Posiciones posiciones) override;
    void GuardarEstado(Historial::Estado& estado, std::string& extra) const override;
    void DevolverEstado(const Historial::Estado& estado, const std::string* extra) override;

private:
    void GuardarAVLExecute();
    void InsertarAVLExecute();
    void EliminarAVLExecute();
    void FactorBalanceAVLExecute();
    void BalancearAVLExecute();
    void VerToolBarAVLExecute();

    std::unique_ptr<Ui::TForm4> ui;
    // Ver's "Mostrar Factores" and "Mostrar Alturas": what the drawing writes beside each node.
    QAction* mostrarFactores_ = nullptr;
    QAction* mostrarAlturas_ = nullptr;
};

// The AVL window's drawing of its tree on a surface laid out for a paint box of size tamano: as the
// main window's, in either layout, and with marcarDesbalance the first subtree out of balance in
// highlight pictures over it. Sets its own pen, brush and font; stores every node's drawn position;
// returns the size of the whole drawing at 100 %.
// reservado: how wide a column along the box's left edge the spread-out and compact layouts leave clear.
// With anotaciones, each node's balance factor or height beside it.
QSize DibujarArbolAVL(Lienzo& lienzo, AVL* arbol, QSize tamano, bool marcarDesbalance,
                      Disposicion disposicion = Disposicion::Normal, Posiciones posiciones = Posiciones::Calcular,
                      int reservado = 0, DibujosDeVentana::AnotacionesAVL anotaciones = {});
