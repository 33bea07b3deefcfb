#pragma once

#include "trees/Lienzo.h"

#include <algorithm>
#include <cstdint>

// What a drawing call can touch, estimated from above. A call is left out only when it cannot touch
// the visible part of a drawing, so these estimates may be too large but never too small.
namespace Alcance {

// The side of every node and highlight picture of the windows.
inline constexpr int LadoImagen = 32;

// The tallest label font of the tree drawings (24 points) in pixels, and the widest pen.
inline constexpr int AltoMaximoDeEtiqueta = 32;
inline constexpr int AnchoMaximoDePluma = 8;

// Character height in pixels of a font of this many points (s * 96 / 72, rounded up).
constexpr int PixelesDePuntos(int puntos)
{
    return (puntos * 96 + 71) / 72;
}

// The height a line of text takes in a font of this character height: ascent and descent.
constexpr int AltoDeLinea(int alto)
{
    return alto + (alto + 3) / 4;
}

// The smallest zone holding both.
constexpr Zona Juntar(const Zona& a, const Zona& b)
{
    return {std::min(a.X1, b.X1), std::min(a.Y1, b.Y1), std::max(a.X2, b.X2), std::max(a.Y2, b.Y2)};
}

// The zone widened by holgura on every side.
constexpr Zona Ensanchar(const Zona& zona, int holgura)
{
    return {zona.X1 - holgura, zona.Y1 - holgura, zona.X2 + holgura, zona.Y2 + holgura};
}

// The box from (x1, y1) to (x2, y2), whichever way round they are given, both ends included.
constexpr Zona Caja(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
}

// The character height a screen may draw a font of this height at: up to half as large again, for
// a classroom's projector.
constexpr int AltoEnPantalla(int alto)
{
    return alto + (alto + 1) / 2;
}

// What a text of this many bytes written at (x, y) in a font pedido pixels high can touch, even drawn
// larger (AltoEnPantalla): no character is wider than a quarter more than the font's height (a byte
// of a character written in several bytes counts as a character), with room for overhangs on every
// side.
constexpr Zona CajaDeTexto(int x, int y, int bytes, int pedido)
{
    const int alto = AltoEnPantalla(pedido);
    const int holgura = alto / 4 + 1;
    return {x - holgura, y - holgura, x + bytes * (alto + alto / 4) + holgura, y + AltoDeLinea(alto) + holgura};
}

// What a label of the tree drawings, in any of their fonts, can touch.
constexpr Zona CajaDeEtiqueta(int x, int y, int bytes)
{
    return CajaDeTexto(x, y, bytes, AltoMaximoDeEtiqueta);
}

// What a picture with its top-left corner at (x, y) can touch.
constexpr Zona CajaDeImagen(int x, int y)
{
    return {x - 1, y - 1, x + LadoImagen + 1, y + LadoImagen + 1};
}

// What a line between the two points, or a rectangle or ellipse in the box they span, can touch with
// any pen of the tree drawings.
constexpr Zona CajaDeLinea(int x1, int y1, int x2, int y2)
{
    return Ensanchar(Caja(x1, y1, x2, y2), AnchoMaximoDePluma);
}

// The number of characters of the decimal form of e.
constexpr int Caracteres(std::int32_t e)
{
    int caracteres = e < 0 ? 2 : 1;
    for (std::int64_t resto = e < 0 ? -std::int64_t{e} : e; resto >= 10; resto /= 10)
        ++caracteres;
    return caracteres;
}

// Whether the segment from (x1, y1) to (x2, y2), drawn with a pen ancho pixels wide, can touch zona.
bool TocaSegmento(const Zona& zona, int x1, int y1, int x2, int y2, int ancho);

} // namespace Alcance
