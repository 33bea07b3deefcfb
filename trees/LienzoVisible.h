#pragma once

#include "Lienzo.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <unordered_set>
#include <utility>

// A surface over another that passes on only the drawing calls that can touch the visible part of
// the drawing, so that a redraw costs what is seen, not what the tree holds. Settings (pen, brush,
// font) always pass on; lines, rectangles, ellipses, pictures and texts only when they can touch
// visible (every estimate errs on the large side). A line between two points outside that crosses
// the visible part is drawn: the pen's moves are passed on only just before a line that is drawn.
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
    int AnchoTexto(const std::string& texto) const override;

    Zona Visible() const override { return visible_; }

private:
    bool TocaCaja(int x1, int y1, int x2, int y2) const;
    void DibujarPunto(Imagen imagen, int x, int y);

    Lienzo& destino_;
    Zona visible_;
    bool simplificado_;
    int diametroPunto_; // in the drawing's pixels

    // What was set through this surface, to estimate extents and to put back after a dot.
    std::optional<Color> colorPluma_;
    std::optional<Color> colorBrocha_;
    std::optional<EstiloBrocha> estiloBrocha_;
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
    std::unordered_set<std::uint64_t> enPantalla_;
};
