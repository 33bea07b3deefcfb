#pragma once

#include "app/Historial.h"
#include "app/VentanaDeArbol.h"
#include "trees/Arbsin.h"
#include "trees/Lienzo.h"
#include "trees/Tabsim.h"

#include <QSize>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QWidget;
struct Lista;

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

    const TabSim* RaizTabla() const { return Tabla.get(); }

protected:
    void ConstruirVentana() override;
    // Each visit starts with the expression and result fields empty.
    void EmpezarVisita() override;
    QSize PintarArbol(Lienzo& lienzo, QSize tamano, bool marcas, Disposicion disposicion,
                      Posiciones posiciones) override;

    // The symbol table goes with the tree, and with its history.
    void LiberarArbol() override;
    void MostrarDatosDePaso(int leidoDesde, int leidoCuantos,
                            const std::vector<std::pair<const ArbSin*, std::int32_t>>& valores) override;
    void DibujarPaso(Lienzo& lienzo) const override;
    void GuardarEstado(Historial::Estado& estado, std::string& extra) const override;
    void DevolverEstado(const Historial::Estado& estado, const std::string* extra) override;

private:
    void ArmarArbolExecute();
    void EvaluarExpresionExecute();
    void AsignarExecute();

    std::unique_ptr<Ui::TForm5> ui;
    std::unique_ptr<Lista> Expresion; // the last expression read; kept while the window is closed
    // The values the step shown has computed, each written beside its node.
    std::vector<std::pair<const ArbSin*, std::int32_t>> valoresDePaso_;
    TabSim::Tabla Tabla;
};

// The syntax window's drawing on a surface laid out for a paint box of size tamano: the two titles
// and the dividing line, the tree in circles and the symbol table in boxes; in the default layout
// the tree on the left half and the table on the right, spread out each with a column for every
// node, the table right of the tree (DibujosDeVentana::Sintaxis). Sets its own pen, brush and font;
// stores every node's drawn position; returns the size of the whole drawing at 100 %.
QSize DibujarSintaxis(Lienzo& lienzo, ArbSin* arbol, TabSim* tabla, QSize tamano,
                      Disposicion disposicion = Disposicion::Normal);
