#pragma once

#include "Arbin.h"
#include "VentanaArbol.h"

#include <memory>

namespace Ui {
class TForm3;
}

// The parent-linked tree window: insert, search and delete in an ordered binary tree whose nodes
// also point to their parents, drawn as rows of link cells. No files, traversals or animation.
class TForm3 : public VentanaArbol
{
    Q_OBJECT

public:
    explicit TForm3(QWidget* padre = nullptr);
    ~TForm3() override;

    const Arbin* Raiz() const { return Arbol.get(); }

protected:
    void LiberarArbol() override;
    void DibujarArbol() override { DibujarPadreExecute(); }

private:
    void InsertarPadreExecute();
    void BuscarPadreExecute();
    void EliminarPadreExecute();
    void DibujarPadreExecute();

    std::unique_ptr<Ui::TForm3> ui;
    Arbin::Arbol Arbol;
};
