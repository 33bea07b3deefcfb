#pragma once

#include "Arbsin.h"
#include "Lista.h"
#include "Tabsim.h"
#include "VentanaArbol.h"

#include <memory>

namespace Ui {
class TForm5;
}

class DialogoArchivo;

// The syntax tree window: a fully parenthesised expression is built into its syntax tree and
// symbol table, its variables are given values and it is evaluated. The tree is drawn on the left
// half of the paint box, the table on the right.
class TForm5 : public VentanaArbol
{
    Q_OBJECT

public:
    explicit TForm5(QWidget* padre = nullptr);
    ~TForm5() override;

    // Empties the expression and result fields; the main window does so before it opens this window.
    void VaciarExpresion();

    const ArbSin* RaizArbol() const { return Arbol.get(); }
    const TabSim* RaizTabla() const { return Tabla.get(); }

protected:
    void LiberarArbol() override;
    void DibujarArbol() override { DibujarExecute(); }

private:
    void ArmarArbolExecute();
    void EvaluarExpresionExecute();
    void AsignarExecute();
    void DestruirArbolExecute();
    void DibujarExecute();

    std::unique_ptr<Ui::TForm5> ui;
    // Set up for syntax-tree files, but no command opens them: syntax trees are not kept in files.
    DialogoArchivo* OpenDialog1 = nullptr;
    DialogoArchivo* SaveDialog1 = nullptr;
    ArbSin::Arbol Arbol;
    std::unique_ptr<Lista> Expresion; // the last expression read; kept while the window is closed
    TabSim::Tabla Tabla;
};
