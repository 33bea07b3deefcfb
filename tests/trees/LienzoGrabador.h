#pragma once

#include "trees/Alcance.h"
#include "trees/Lienzo.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// One thing drawn, with the box it covers: a picture its 32 x 32 pixels, a text AnchoTexto wide and
// as high as its font, a rectangle or an ellipse its box, a line the box of its two ends (ends
// included).
struct Pieza
{
    enum Clase
    {
        Linea,
        Rectangulo,
        Elipse,
        Dibujo,
        Texto
    };
    Clase Tipo;
    Zona Caja;
    std::string Escrito; // what a text says
    Imagen Figura = Imagen::Nodo; // what a picture shows
};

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
    std::vector<Pieza> Piezas;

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
    void FuentePixeles(int alto) override
    {
        altoFuente_ = alto;
        Anotar("fuente " + std::to_string(alto) + "px");
    }
    void FuentePuntos(int puntos) override
    {
        altoFuente_ = Alcance::PixelesDePuntos(puntos);
        Anotar("fuente " + std::to_string(puntos) + "pt");
    }
    void Negrita(bool negrita) override { Anotar(negrita ? "negrita" : "normal"); }

    void MoverA(int x, int y) override
    {
        plumaX_ = x;
        plumaY_ = y;
    }
    void LineaA(int x, int y) override
    {
        Anotar("linea " + Punto(plumaX_, plumaY_) + " -> " + Punto(x, y));
        Piezas.push_back({Pieza::Linea, Alcance::Caja(plumaX_, plumaY_, x, y), {}});
        MoverA(x, y);
    }
    void Rectangulo(int x1, int y1, int x2, int y2) override
    {
        Anotar("rectangulo " + Punto(x1, y1) + " " + Punto(x2, y2));
        Piezas.push_back({Pieza::Rectangulo, {x1, y1, x2, y2}, {}});
    }
    void Elipse(int x1, int y1, int x2, int y2) override
    {
        Anotar("elipse " + Punto(x1, y1) + " " + Punto(x2, y2));
        Piezas.push_back({Pieza::Elipse, {x1, y1, x2, y2}, {}});
    }
    void Dibujo(Imagen imagen, int x, int y) override
    {
        Anotar(std::string(imagen == Imagen::Nodo ? "dibujo nodo " : "dibujo resaltado ") + Punto(x, y));
        Piezas.push_back({Pieza::Dibujo, {x, y, x + Alcance::LadoImagen, y + Alcance::LadoImagen}, {}, imagen});
    }
    void Texto(int x, int y, const std::string& texto) override
    {
        Anotar("texto " + Punto(x, y) + " " + texto);
        Piezas.push_back({Pieza::Texto, {x, y, x + AnchoTexto(texto), y + altoFuente_}, texto});
    }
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

    // The place every node took: the union of a run of pictures, rectangles or ellipses and of the
    // texts written right after them (its labels). Lines and highlight pictures belong to no node;
    // texts before the first node (headings) are left out.
    std::vector<Zona> Nodos() const
    {
        std::vector<Zona> nodos;
        bool enEtiquetas = true; // the last piece was a text, or there is none yet
        for (const Pieza& pieza : Piezas) {
            if (pieza.Tipo == Pieza::Linea || (pieza.Tipo == Pieza::Dibujo && pieza.Figura == Imagen::Resaltado))
                continue;
            const bool esTexto = pieza.Tipo == Pieza::Texto;
            if (!esTexto && enEtiquetas)
                nodos.push_back(pieza.Caja);
            else if (!nodos.empty())
                nodos.back() = Alcance::Juntar(nodos.back(), pieza.Caja);
            enEtiquetas = esTexto;
        }
        return nodos;
    }

    // The box of everything drawn; empty (all zero) when nothing was.
    Zona Todo() const
    {
        if (Piezas.empty())
            return {};
        Zona todo = Piezas.front().Caja;
        for (const Pieza& pieza : Piezas)
            todo = Alcance::Juntar(todo, pieza.Caja);
        return todo;
    }

    // Makes the recorded calls again on another surface: each line as a move to its start and a line
    // to its end.
    static void Repetir(const std::vector<std::string>& llamadas, Lienzo& lienzo)
    {
        for (const auto& llamada : llamadas) {
            int a = 0, b = 0, c = 0, d = 0;
            char resto[256] = "";
            if (std::sscanf(llamada.c_str(), "linea %d,%d -> %d,%d", &a, &b, &c, &d) == 4) {
                lienzo.MoverA(a, b);
                lienzo.LineaA(c, d);
            } else if (std::sscanf(llamada.c_str(), "rectangulo %d,%d %d,%d", &a, &b, &c, &d) == 4) {
                lienzo.Rectangulo(a, b, c, d);
            } else if (std::sscanf(llamada.c_str(), "elipse %d,%d %d,%d", &a, &b, &c, &d) == 4) {
                lienzo.Elipse(a, b, c, d);
            } else if (std::sscanf(llamada.c_str(), "dibujo nodo %d,%d", &a, &b) == 2) {
                lienzo.Dibujo(Imagen::Nodo, a, b);
            } else if (std::sscanf(llamada.c_str(), "dibujo resaltado %d,%d", &a, &b) == 2) {
                lienzo.Dibujo(Imagen::Resaltado, a, b);
            } else if (std::sscanf(llamada.c_str(), "texto %d,%d %255[^\n]", &a, &b, resto) == 3) {
                lienzo.Texto(a, b, resto);
            } else if (llamada == "brocha solida" || llamada == "brocha transparente") {
                lienzo.Brocha(llamada == "brocha solida" ? EstiloBrocha::Solida : EstiloBrocha::Transparente);
            } else if (std::sscanf(llamada.c_str(), "pluma %d,%d,%d", &a, &b, &c) == 3) {
                lienzo.ColorPluma(
                    Color{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)});
            } else if (std::sscanf(llamada.c_str(), "brocha %d,%d,%d", &a, &b, &c) == 3) {
                lienzo.ColorBrocha(
                    Color{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)});
            } else if (std::sscanf(llamada.c_str(), "ancho %d", &a) == 1) {
                lienzo.AnchoPluma(a);
            } else if (std::sscanf(llamada.c_str(), "fuente %dpx", &a) == 1 && llamada.ends_with("px")) {
                lienzo.FuentePixeles(a);
            } else if (std::sscanf(llamada.c_str(), "fuente %dpt", &a) == 1) {
                lienzo.FuentePuntos(a);
            } else if (llamada == "negrita" || llamada == "normal") {
                lienzo.Negrita(llamada == "negrita");
            }
        }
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
    int altoFuente_ = 16;
};
