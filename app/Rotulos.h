#pragma once

#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// The labels of the tree drawings, shaped once: for every font at every pixel ratio, the glyphs of
// each distinct text and where they stand from its top-left corner, kept from one redraw to the next.
// A font whose digits, signs, spaces and the annotations' "h" keep their glyph and advance whatever
// stands beside them (as every font meant for the screen does) writes a text of those by putting its
// glyphs side by side, with no shaping at all; other texts are shaped when first drawn. Bounded: a
// few fonts and some thousands of shaped texts, forgotten all at once when full.
class Rotulos
{
public:
    // The program's, shared by every paint box.
    static Rotulos& DelPrograma();

    // Some glyphs of one real font, with their positions from the text's top-left corner.
    struct Glifos
    {
        QRawFont Letra;
        std::vector<quint32> Indices;
        std::vector<QPointF> Posiciones;
    };

    // The glyphs of texto in letra at the pixel ratio proporcion: one run per real font used.
    const std::vector<Glifos>& De(const QFont& letra, qreal proporcion, const std::string& texto);

    // What a font that writes labels glyph by glyph puts side by side: for every character it can,
    // its glyph (0 for none) and its advance, and the baseline's depth below a text's top.
    struct Piezas
    {
        QRawFont Letra;
        qreal Ascenso = 0;
        std::array<quint32, 128> Glifo{};
        std::array<qreal, 128> Avance{};
    };
    // Those of letra at the pixel ratio proporcion; null when it shapes its labels.
    const Piezas* PiezasDe(const QFont& letra, qreal proporcion);

    static constexpr std::size_t FuentesGuardadas = 16;
    static constexpr std::size_t TextosGuardados = 8192;

private:
    struct Fuente
    {
        QFont Letra;
        qreal Proporcion = 1;
        // For the characters put side by side: their glyph and advance, index 0 for none.
        bool Compuesta = false;
        Piezas Juntadas;
        std::unordered_map<std::string, std::vector<Glifos>> Formados;
    };

    Fuente& FuenteDe(const QFont& letra, qreal proporcion);
    static void Preparar(Fuente& fuente);
    static std::vector<Glifos> Formar(const Fuente& fuente, const QString& texto);

    std::vector<Fuente> fuentes_;
    std::size_t ultima_ = 0; // the font last asked for
    std::vector<Glifos> compuesto_; // the last text put together
};
