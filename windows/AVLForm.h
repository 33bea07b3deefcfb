#pragma once

#include "Avl.h"
#include "VentanaArbol.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TForm4;
}

class Animacion;
class DialogoArchivo;

// The AVL tree window. The tree does not balance itself: the drawing marks the first subtree out of
// balance, insertion, deletion and saving are refused until the student runs Balancear, which
// repairs the tree along the last inserted element's path, or over the whole tree after a deletion.
class TForm4 : public VentanaArbol
{
    Q_OBJECT

public:
    explicit TForm4(QWidget* padre = nullptr);
    ~TForm4() override;

    const AVL* Raiz() const { return Arbol.get(); }
    Animacion& Animacion1() const { return *animacion; }

    // What Balancear is handed: the element of the last insertion or deletion command, and 1 when
    // that command was an insertion, 0 when it was a deletion. Only those two commands change them.
    std::int32_t UltimoElemento = 0;
    std::int32_t UltimaOperacion = 0;

protected:
    void LiberarArbol() override;
    void DibujarArbol() override { DibujarAVLExecute(); }

private:
    void NuevoAVLExecute();
    void AbrirAVLExecute();
    void GuardarAVLExecute();
    void InordenAVLExecute();
    void PreordenAVLExecute();
    void PostordenAVLExecute();
    void InsertarAVLExecute();
    void BuscarAVLExecute();
    void EliminarAVLExecute();
    void AlturaAVLExecute();
    void CompletoAVLExecute();
    void DestruirArbolAVLExecute();
    void EliminarHojasAVLExecute();
    void FactorBalanceAVLExecute();
    void MayorAVLExecute();
    void MenorAVLExecute();
    void PesoAVLExecute();
    void BalancearAVLExecute();
    void VerToolBarAVLExecute();
    void DibujarAVLExecute();
    void DibujarSinBorrar(Lienzo& lienzo);
    void VaciarRecorridos();

    std::unique_ptr<Ui::TForm4> ui;
    DialogoArchivo* OpenDialog1 = nullptr;
    DialogoArchivo* SaveDialog1 = nullptr;
    AVL::Arbol Arbol;
    AVL* NodoDestino = nullptr; // only inside the delete command, to aim the animation
    Animacion* animacion = nullptr; // holds DestinoX and DestinoY
};
