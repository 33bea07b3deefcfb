#pragma once

#include "trees/Lienzo.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A surface over another that passes on only the drawing calls that can touch the visible part of
// the drawing, so that a redraw costs what is seen, not what the tree holds. Lines, rectangles,
// ellipses, pictures and texts pass on only when they can touch visible (every estimate errs on the
// large side). A line between two points outside that crosses the visible part is drawn: the pen's
// moves are passed on only just before a line that is drawn. Settings (pen, brush, font) too pass on
// just before a call that is drawn, those that differ from what the surface below last got, so every
// call drawn meets the settings it would have met had every setting been passed on at once; a text
// measured meets the font.
//
// visible is in the drawing's own coordinates (at 100 %); escala is the zoom at which the drawing is
// seen (1 is 100 %). When a node picture would be smaller than a few pixels on the screen, pictures
// become small dots and texts are left out, so the tree's shape stays readable; lines stay.
class LienzoVisible final : public Lienzo
{
public:
    LienzoVisible(Lienzo& destino, Zona visible, double escala);

    // Below this many screen pixels a picture's side becomes a dot.
    static constexpr int LadoMinimoEnPantalla = 6;
    // The dot's width on the screen, in pixels.
    static constexpr int PuntoEnPantalla = 3;
    // The dots' colours: a node's, and a highlighted node's.
    static constexpr Color ColorPunto = Negro;
    static constexpr Color ColorPuntoResaltado{230, 0, 0};

    // Whether the zoom makes pictures dots and leaves texts out.
    bool Simplificado() const { return simplificado_; }

    int Ancho() const override;
    int Alto() const override;
    Color ColorFondo() const override;

    void ColorPluma(Color color) override;
    void AnchoPluma(int ancho) override;
    void ColorBrocha(Color color) override;
    void Brocha(EstiloBrocha estilo) override;
    void FuentePixeles(int alto) override;
    void FuentePuntos(int puntos) override;
    void Negrita(bool negrita) override;

    void MoverA(int x, int y) override;
    void LineaA(int x, int y) override;
    void Rectangulo(int x1, int y1, int x2, int y2) override;
    void Elipse(int x1, int y1, int x2, int y2) override;
    void Dibujo(Imagen imagen, int x, int y) override;
    void Texto(int x, int y, const std::string& texto) override;
    void NumerosEncimados(int x, int y, const std::vector<std::int32_t>& numeros) override;
    int AnchoTexto(const std::string& texto) const override;

    // At the simplified scales dots and lines on pixels already drawn are left out, and texts too:
    // a pile drawn as one would save nothing.
    bool DibujaPilas() const override { return !simplificado_ && destino_.DibujaPilas(); }
    bool RepetirNoCambia() const override { return destino_.RepetirNoCambia(); }
    bool DibujaNivelesDePila() const override { return destino_.DibujaNivelesDePila(); }
    void NivelDePila(Imagen imagen, int x, int y, int r, const std::vector<TramoDePila>& tramos) override;
    Zona Visible() const override { return visible_; }

private:
    bool TocaCaja(int x1, int y1, int x2, int y2) const;
    void DibujarPunto(Imagen imagen, int x, int y);
    // The settings asked for that the surface below has not got yet, passed on; the font only.
    void PasarAjustes();
    void PasarFuente() const;

    // The settings of a surface: those asked of this one, and those the one below last got.
    struct Fuente
    {
        bool EnPuntos;
        int Tamano;
        friend constexpr bool operator==(const Fuente&, const Fuente&) = default;
    };
    struct Ajustes
    {
        std::optional<Color> ColorPluma;
        std::optional<int> AnchoPluma;
        std::optional<Color> ColorBrocha;
        std::optional<EstiloBrocha> Relleno;
        std::optional<Fuente> Letra;
        std::optional<bool> Negrita;
    };

    Lienzo& destino_;
    Zona visible_;
    bool simplificado_;
    int diametroPunto_; // in the drawing's pixels

    Ajustes pedidos_;
    mutable Ajustes pasados_;
    // For the extents: the pen's width and the font's height asked for.
    int anchoPluma_ = 1;
    int altoFuente_ = 64; // until a font is set, a large one

    // The pen's position here and, when known, on the destination.
    std::optional<std::pair<int, int>> pluma_;
    std::optional<std::pair<int, int>> plumaDestino_;

    // At the simplified scales a whole tree may fall on a few screen pixels: a dot, or a line, on
    // the same pixels as one already drawn adds nothing and is left out.
    double escala_;
    bool YaEnPantalla(std::initializer_list<long long> pixeles);
    long long Pixel(int v) const; // the screen pixel a drawing coordinate falls on
    static long long Clave(const std::optional<Color>& color);
    long long EstiloDeClave() const;
    bool YaEnPantallaClave(std::uint64_t clave);
    // The keys of what was drawn: open addressing, 0 for an empty slot, at most half full.
    std::vector<std::uint64_t> enPantalla_;
    std::size_t claves_ = 0;
};
