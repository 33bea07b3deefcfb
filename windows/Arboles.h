#pragma once

#include "app/VentanaDeArbol.h"
#include "trees/Arbin.h"
#include "trees/Lienzo.h"

#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QWidget;
class VentanaArbol;

namespace Ui {
class TForm1;
}

class TForm3;
class TForm4;
class TForm5;
class TForm6;

// The main window: an ordered binary tree, its commands, and the door to the other tree windows.
class TForm1 : public VentanaDeArbol<Arbin>
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* padre = nullptr);
    ~TForm1() override;

    QString Aplicacion; // the running executable's full file name
    QString Directorio; // its folder, ending in a separator

    // The tree windows that the chooser and the Arboles menu open.
    void FijarVentanasDeArbol(TForm3* padre, TForm4* avl, TForm5* sintaxis, TForm6* arbol123);

    // Hides this window and shows ventana modally, as the tree-type commands do; this window comes
    // back when ventana closes, and this returns then.
    void DarPasoA(VentanaArbol& ventana);

protected:
    void ConstruirVentana() override;
    QSize PintarArbol(Lienzo& lienzo, QSize tamano, bool marcas, Disposicion disposicion,
                      Posiciones posiciones) override;

private:
    void BuscarIterativoExecute();
    void EncPadreExecute();
    void BalanceadoAVLExecute();
    void ArbolSintaxisExecute();
    void Arbol123Execute();
    void TiposExecute();

    std::unique_ptr<Ui::TForm1> ui;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
};

// The main window's drawing of an ordered tree on a surface laid out for a paint box of size tamano:
// node pictures 32 pixels high, labels in bold 16-pixel text; in the default layout the root's at
// the top centre, spread out a column for every node (DibujosDeVentana::ArbolOrdenado). Sets its own
// pen, brush and font; stores every node's drawn position; returns the size of the whole drawing at
// 100 % (in the default layout, tamano's width).
// reservado: how wide a column along the box's left edge the spread-out and compact layouts leave clear.
QSize DibujarArbolOrdenado(Lienzo& lienzo, Arbin* arbol, QSize tamano, Disposicion disposicion = Disposicion::Normal,
                           Posiciones posiciones = Posiciones::Calcular, int reservado = 0);
