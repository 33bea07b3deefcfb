#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

// The drawing surface of a paint box. Tree drawings use nothing else, so they run and are tested
// without a window system: the program paints with Qt, the tests record the calls.
// Coordinates are pixels, origin at the top-left corner, x to the right, y downwards.

struct Color
{
    std::uint8_t Rojo = 0;
    std::uint8_t Verde = 0;
    std::uint8_t Azul = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color Negro{0, 0, 0};
inline constexpr Color Granate{128, 0, 0};
inline constexpr Color Blanco{255, 255, 255};

enum class EstiloBrocha
{
    Solida, // fills rectangles, ellipses and the background of texts
    Transparente // outlines only; texts without background
};

// Pictures are named by their role; each window's surface knows its own pictures.
enum class Imagen
{
    Nodo,
    Resaltado
};

// How a window places its tree: as its drawing always has (each level spread over the paint box's
// width); spread out so that no two nodes or labels overlap, however large the tree, a column for
// every node; or compact, every subtree as narrow as it can be without overlaps and every parent
// centred over its children.
enum class Disposicion
{
    Normal,
    Repartida,
    Compacta
};

// Whether a window's drawing lays its tree out first, storing every node's position, or draws the
// tree where its nodes stand: where an earlier drawing of the same tree, unchanged since, laid them
// out for the same paint box and layout. Drawn so, it returns an empty size; the one that layout
// returned still holds.
enum class Posiciones
{
    Calcular,
    Guardadas
};

// A rectangle of the drawing, from (X1, Y1) up to but not including (X2, Y2).
struct Zona
{
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;

    constexpr bool Toca(const Zona& otra) const { return X1 < otra.X2 && otra.X1 < X2 && Y1 < otra.Y2 && otra.Y1 < Y2; }
    friend constexpr bool operator==(const Zona&, const Zona&) = default;
};

// What the nodes of one level of a pile (OrdenBinario::Pila) draw on their place, in their order:
// runs of the line that comes down from the level above to the picture's centre, of the line from
// the centre down to the level below, and of the picture.
enum class TrazoDePila : std::uint8_t
{
    Llegada,
    Salida,
    Dibujo
};

struct TramoDePila
{
    TrazoDePila Trazo;
    int Veces;

    friend constexpr bool operator==(const TramoDePila&, const TramoDePila&) = default;
};

class Lienzo
{
public:
    virtual ~Lienzo() = default;

    virtual int Ancho() const = 0;
    virtual int Alto() const = 0;
    // The paint box's own background colour (the window's face colour).
    virtual Color ColorFondo() const = 0;

    virtual void ColorPluma(Color color) = 0;
    virtual void AnchoPluma(int ancho) = 0;
    virtual void ColorBrocha(Color color) = 0;
    virtual void Brocha(EstiloBrocha estilo) = 0;
    // Character height in pixels, or size in points (s points are s * 96 / 72 pixels).
    virtual void FuentePixeles(int alto) = 0;
    virtual void FuentePuntos(int puntos) = 0;
    virtual void Negrita(bool negrita) = 0;

    virtual void MoverA(int x, int y) = 0;
    // Draws from the pen's position to (x, y) with the pen, which then stands at (x, y).
    virtual void LineaA(int x, int y) = 0;
    virtual void Rectangulo(int x1, int y1, int x2, int y2) = 0;
    virtual void Elipse(int x1, int y1, int x2, int y2) = 0;
    // Top-left corner at (x, y); the picture's background colour is left transparent.
    virtual void Dibujo(Imagen imagen, int x, int y) = 0;
    // Top-left corner at (x, y), in the current font; with a clear brush, no background.
    virtual void Texto(int x, int y, const std::string& texto) = 0;
    // Whole numbers written one over another at (x, y), in this order, as Texto writes each. Nothing
    // the drawing draws over them afterwards but lines and other numbers written so, so a surface may
    // write them whenever it likes before anything else covers their place, all at once.
    virtual void NumerosEncimados(int x, int y, const std::vector<std::int32_t>& numeros)
    {
        for (std::int32_t e : numeros)
            Texto(x, y, std::to_string(e));
    }
    // The width a text takes in the current font.
    virtual int AnchoTexto(const std::string& texto) const = 0;

    // Whether nodes piled on one place may be drawn as one pile (OrdenBinario::Pila), not each with
    // its own calls.
    virtual bool DibujaPilas() const { return true; }
    // Whether a picture, or a line along a row or a column of pixels, drawn again where it was just
    // drawn leaves the surface as it was: nothing of it is antialiased at the surface's scale.
    virtual bool RepetirNoCambia() const { return false; }
    // Whether NivelDePila draws a level of a pile at about the cost of one node.
    virtual bool DibujaNivelesDePila() const { return false; }
    // A level of a pile, its picture's top-left corner at (x, y), r half the picture's side, as its
    // nodes draw it, in the pen: the lines along the column x + r, levels 4r apart. A line between
    // two levels is drawn as the upper one's Salida (the lower one's Llegada tells where it falls
    // between that level's own drawings).
    virtual void NivelDePila(Imagen imagen, int x, int y, int r, const std::vector<TramoDePila>& tramos)
    {
        for (const TramoDePila& tramo : tramos) {
            for (int k = 0; k < tramo.Veces; ++k) {
                if (tramo.Trazo == TrazoDePila::Salida) {
                    MoverA(x + r, y + r);
                    LineaA(x + r, y + 5 * r);
                } else if (tramo.Trazo == TrazoDePila::Dibujo) {
                    Dibujo(imagen, x, y);
                }
            }
        }
    }

    // The part of the drawing that can be seen: calls outside it may be left out, and a drawing
    // may skip the work of preparing them. Everything, unless the surface shows only a part.
    virtual Zona Visible() const { return {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2}; }
};
