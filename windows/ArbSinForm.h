#pragma once

#include "Arbsin.h"
#include "Lista.h"
#include "Tabsim.h"
#include "VentanaDeArbol.h"

#include <QSize>
#include <memory>

namespace Ui {
class TForm5;
}

// The syntax tree window: a fully parenthesised expression is built into its syntax tree and
// symbol table, its variables are given values and it is evaluated. The tree is drawn on the left
// half of the paint box, the table on the right.
class TForm5 : public VentanaDeArbol<ArbSin>
{
    Q_OBJECT

public:
    explicit TForm5(QWidget* padre = nullptr);
    ~TForm5() override;

    // Empties the expression and result fields; the main window does so before it opens this window.
    void VaciarExpresion();

    const TabSim* RaizTabla() const { return Tabla.get(); }

protected:
    // The symbol table goes with the tree.
    void LiberarArbol() override;

private:
    void ArmarArbolExecute();
    void EvaluarExpresionExecute();
    void AsignarExecute();

    std::unique_ptr<Ui::TForm5> ui;
    std::unique_ptr<Lista> Expresion; // the last expression read; kept while the window is closed
    TabSim::Tabla Tabla;
};

// The syntax window's drawing on a surface of the paint box's size: the two titles and the dividing
// line, the tree in circles on the left half, the symbol table on the right. Sets its own pen, brush
// and font; stores every node's drawn position.
QSize DibujarSintaxis(Lienzo& lienzo, ArbSin* arbol, TabSim* tabla, QSize tamano,
                      Disposicion disposicion = Disposicion::Normal);
