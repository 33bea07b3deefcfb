#pragma once

#include <QObject>

// What the student sets once for the whole program while it runs, in every tree window alike:
// "Paso a Paso", its speed and "Letra Grande". Nothing is kept between runs: each starts with
// Paso a Paso off, the speed Normal and Letra Grande off.
class Ajustes : public QObject
{
    Q_OBJECT

public:
    // The speeds of PasoAPaso::Velocidad, by their number.
    static constexpr int VelocidadNormal = 1;

    static Ajustes& Programa();

    bool PasoAPaso() const { return pasoAPaso_; }
    int Velocidad() const { return velocidad_; }
    bool LetraGrande() const { return letraGrande_; }
    // How much larger Letra Grande makes the steps' texts and the node labels: 1.0 or 1.5.
    double FactorDeLetra() const { return letraGrande_ ? 1.5 : 1.0; }

    void FijarPasoAPaso(bool activo);
    void FijarVelocidad(int velocidad);
    void FijarLetraGrande(bool grande);
    // Back to how every run starts (the window tests run many windows in one process).
    void Restablecer();

signals:
    void PasoAPasoCambiado(bool activo);
    void VelocidadCambiada(int velocidad);
    void LetraGrandeCambiada(bool grande);

private:
    Ajustes() = default;

    bool pasoAPaso_ = false;
    int velocidad_ = VelocidadNormal;
    bool letraGrande_ = false;
};
