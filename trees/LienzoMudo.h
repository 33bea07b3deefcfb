#pragma once

#include "trees/Lienzo.h"

#include <string>

// A surface that draws nothing, for running a drawing for what it works out (positions, sizes,
// texts) rather than for what it shows. Texts are taken as 10 pixels a character. A surface that
// needs to see some of the calls derives from it and overrides those.
class LienzoMudo : public Lienzo
{
public:
    int Ancho() const override { return 768; }
    int Alto() const override { return 324; }
    Color ColorFondo() const override { return Blanco; }
    void ColorPluma(Color) override { }
    void AnchoPluma(int) override { }
    void ColorBrocha(Color) override { }
    void Brocha(EstiloBrocha) override { }
    void FuentePixeles(int) override { }
    void FuentePuntos(int) override { }
    void Negrita(bool) override { }
    void MoverA(int, int) override { }
    void LineaA(int, int) override { }
    void Rectangulo(int, int, int, int) override { }
    void Elipse(int, int, int, int) override { }
    void Dibujo(Imagen, int, int) override { }
    void Texto(int, int, const std::string&) override { }
    int AnchoTexto(const std::string& texto) const override { return 10 * static_cast<int>(texto.size()); }
};
