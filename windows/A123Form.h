#pragma once

#include "A123.h"
#include "VentanaArbol.h"

#include <memory>

namespace Ui {
class TForm6;
}

class Animacion;
class Lienzo;
class DialogoArchivo;

// The 2-3 tree window ("Arbol 123"): insertion, search and deletion on a tree whose nodes hold one
// or two keys, its drawing, and ".a13" files.
class TForm6 : public VentanaArbol
{
    Q_OBJECT

public:
    explicit TForm6(QWidget* padre = nullptr);
    ~TForm6() override;

    const A123* Raiz() const { return Arbol.get(); }
    Animacion& Animacion1() const { return *animacion; }

protected:
    void LiberarArbol() override;
    void DibujarArbol() override { DibujarExecute(); }

private:
    void NuevoExecute();
    void AbrirExecute();
    void GuardarExecute();
    void InsertarExecute();
    void BuscarExecute();
    void EliminarExecute();
    void DestruirArbolExecute();
    void MayorExecute();
    void MenorExecute();
    void DibujarExecute();
    void DibujarSinBorrar(Lienzo& lienzo);
    void VaciarRecorridos();

    std::unique_ptr<Ui::TForm6> ui;
    DialogoArchivo* OpenDialog1 = nullptr;
    DialogoArchivo* SaveDialog1 = nullptr;
    A123::Arbol Arbol;
    A123* NodoDestino = nullptr; // only inside the delete command, to aim the animation
    Animacion* animacion = nullptr; // holds DestinoX and DestinoY
};
