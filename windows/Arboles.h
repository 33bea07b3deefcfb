#pragma once

#include "Arbin.h"
#include "VentanaDeArbol.h"

#include <QSize>
#include <QString>
#include <memory>

namespace Ui {
class TForm1;
}

// The main window: an ordered binary tree, its commands, and the door to the other tree windows.
class TForm1 : public VentanaDeArbol<Arbin>
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* padre = nullptr);
    ~TForm1() override;

    QString Aplicacion; // the running executable's full file name
    QString Directorio; // its folder, ending in a separator

private:
    void BuscarIterativoExecute();
    void EncPadreExecute();
    void BalanceadoAVLExecute();
    void ArbolSintaxisExecute();
    void Arbol123Execute();
    void TiposExecute();

    std::unique_ptr<Ui::TForm1> ui;
};

// The main window's drawing of an ordered tree on a surface of the paint box's size: node pictures
// 32 pixels high, the root's at the top centre, labels in bold 16-pixel text. Sets its own pen,
// brush and font; stores every node's drawn position.
void DibujarArbolOrdenado(Lienzo& lienzo, Arbin* arbol, QSize tamano);
