#pragma once

#include "Arbin.h"
#include "VentanaArbol.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace Ui {
class TForm1;
}

class Animacion;
class DialogoArchivo;

// The main window: an ordered binary tree, its commands, and the door to the other tree windows.
class TForm1 : public VentanaArbol
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* padre = nullptr);
    ~TForm1() override;

    const Arbin* Raiz() const { return Arbol.get(); }
    Animacion& Animacion1() const { return *animacion; }

    QString Aplicacion; // the running executable's full file name
    QString Directorio; // its folder, ending in a separator; the other windows read it too

protected:
    void LiberarArbol() override;
    void DibujarArbol() override { DibujarExecute(); }

private:
    void NuevoExecute();
    void GuardarExecute();
    void AbrirExecute();
    void InordenExecute();
    void PreordenExecute();
    void PostordenExecute();
    void InsertarExecute();
    void InsertarIterativoExecute();
    void BuscarExecute();
    void BuscarIterativoExecute();
    void EliminarExecute();
    void AlturaExecute();
    void PesoExecute();
    void MenorExecute();
    void MayorExecute();
    void CompletoExecute();
    void DestruirArbolExecute();
    void EliminarHojasExecute();
    void EncPadreExecute();
    void BalanceadoAVLExecute();
    void ArbolSintaxisExecute();
    void Arbol123Execute();
    void TiposExecute();
    void DibujarExecute();
    void DibujarSinBorrar(Lienzo& lienzo);
    void VaciarRecorridos();

    std::unique_ptr<Ui::TForm1> ui;
    DialogoArchivo* OpenDialog1 = nullptr;
    DialogoArchivo* SaveDialog1 = nullptr;
    Arbin::Arbol Arbol;
    Arbin* NodoDestino = nullptr; // only inside the delete command, to aim the animation
    Animacion* animacion = nullptr; // holds DestinoX and DestinoY
};
