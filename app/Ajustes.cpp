/*
 * Holds the one settings object of the process: each setter stores a changed value before it
 * signals it, and stays silent when nothing changes, so a control that sets the value back cannot
 * loop.
 */
#include "app/Ajustes.h"

Ajustes& Ajustes::Programa()
{
    static Ajustes ajustes;
    return ajustes;
}

void Ajustes::FijarPasoAPaso(bool activo)
{
    if (pasoAPaso_ == activo)
        return;
    pasoAPaso_ = activo;
    emit PasoAPasoCambiado(activo);
}

void Ajustes::FijarVelocidad(int velocidad)
{
    if (velocidad_ == velocidad)
        return;
    velocidad_ = velocidad;
    emit VelocidadCambiada(velocidad);
}

void Ajustes::FijarLetraGrande(bool grande)
{
    if (letraGrande_ == grande)
        return;
    letraGrande_ = grande;
    emit LetraGrandeCambiada(grande);
}

void Ajustes::Restablecer()
{
    FijarPasoAPaso(false);
    FijarVelocidad(VelocidadNormal);
    FijarLetraGrande(false);
}
