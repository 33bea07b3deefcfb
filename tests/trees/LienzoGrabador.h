#pragma once

#include "Lienzo.h"

#include <string>
#include <vector>

// A drawing surface that writes down what is drawn on it, one line per call, e.g.
// "linea 16,16 -> 8,48", "dibujo nodo 0,0", "texto 8,34 5".
class LienzoGrabador : public Lienzo
{
public:
    explicit LienzoGrabador(int ancho = 768, int alto = 324)
        : ancho_(ancho)
        , alto_(alto)
    { }

    std::vector<std::string> Llamadas;

    int Ancho() const override { return ancho_; }
    int Alto() const override { return alto_; }
    Color ColorFondo() const override { return Color{240, 240, 240}; }

    void ColorPluma(Color c) override { Anotar("pluma " + Texto(c)); }
    void AnchoPluma(int ancho) override { Anotar("ancho " + std::to_string(ancho)); }
    void ColorBrocha(Color c) override { Anotar("brocha " + Texto(c)); }
    void Brocha(EstiloBrocha estilo) override
    {
        Anotar(estilo == EstiloBrocha::Solida ? "brocha solida" : "brocha transparente");
    }
    void FuentePixeles(int alto) override { Anotar("fuente " + std::to_string(alto) + "px"); }
    void FuentePuntos(int puntos) override { Anotar("fuente " + std::to_string(puntos) + "pt"); }
    void Negrita(bool negrita) override { Anotar(negrita ? "negrita" : "normal"); }

    void MoverA(int x, int y) override
    {
        plumaX_ = x;
        plumaY_ = y;
    }
    void LineaA(int x, int y) override
    {
        Anotar("linea " + Punto(plumaX_, plumaY_) + " -> " + Punto(x, y));
        MoverA(x, y);
    }
    void Rectangulo(int x1, int y1, int x2, int y2) override
    {
        Anotar("rectangulo " + Punto(x1, y1) + " " + Punto(x2, y2));
    }
    void Elipse(int x1, int y1, int x2, int y2) override { Anotar("elipse " + Punto(x1, y1) + " " + Punto(x2, y2)); }
    void Dibujo(Imagen imagen, int x, int y) override
    {
        Anotar(std::string(imagen == Imagen::Nodo ? "dibujo nodo " : "dibujo resaltado ") + Punto(x, y));
    }
    void Texto(int x, int y, const std::string& texto) override { Anotar("texto " + Punto(x, y) + " " + texto); }
    // Every character 10 pixels wide, wider than a digit of the windows' fonts.
    int AnchoTexto(const std::string& texto) const override { return 10 * static_cast<int>(texto.size()); }

    // Only the calls that put something on the surface (lines, shapes, pictures, texts).
    std::vector<std::string> Trazos() const
    {
        std::vector<std::string> trazos;
        for (const auto& llamada : Llamadas) {
            for (const char* clase : {"linea", "rectangulo", "elipse", "dibujo", "texto"}) {
                if (llamada.rfind(clase, 0) == 0)
                    trazos.push_back(llamada);
            }
        }
        return trazos;
    }

private:
    static std::string Punto(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    static std::string Texto(Color c)
    {
        return std::to_string(c.Rojo) + "," + std::to_string(c.Verde) + "," + std::to_string(c.Azul);
    }
    void Anotar(std::string llamada) { Llamadas.push_back(std::move(llamada)); }

    int ancho_;
    int alto_;
    int plumaX_ = 0;
    int plumaY_ = 0;
};
