#pragma once

#include "app/Rotulos.h"

#include <QColor>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <vector>

class QPainter;

// Numbers written one over another, many at one place, as a pile of nodes writes its labels on an
// image (the painter's device). Writing a glyph n times over itself leaves 1 - (1 - a)^n of the text's colour where
// writing it once leaves a, and writings in one colour darken a pixel alike in whatever order they come. So each glyph
// at each place is counted rather than written, and when the numbers are due every pixel is darkened once, by all the
// ink that falls on it: from a mask of each glyph, as the painter writes it at that fraction of a pixel. Numbers whose
// font puts digits of different widths side by side are not taken: they are written one by one.
class Encimados
{
public:
    // Counts the numbers written with their top-left corner at origen, in the painter's coordinates,
    // with piezas at the painter's transform. False, counting nothing, when piezas cannot write them
    // so (digits of different widths, characters it lacks).
    bool Anotar(const QPainter& pintor, const Rotulos::Piezas& piezas, QPointF origen,
                const std::vector<std::int32_t>& numeros);
    bool Vacio() const { return bandas_.empty(); }
    // Whether what is counted can touch this rectangle of the device's pixels.
    bool Toca(const QRectF& enDispositivo) const;
    // Writes what is counted, in color, and forgets it.
    void Escribir(QPainter& pintor, const QColor& color);

private:
    // One glyph at one place of the device, and how many times it is written there.
    struct Marca
    {
        quint32 Glifo;
        int X; // the whole pixel the glyph's origin falls in
        int Y;
        int FraccionX; // and where in it, in 64ths
        int FraccionY;
        std::int64_t Veces;
    };

    QRawFont letra_;
    qreal escala_ = 0;
    quint32 muestra_ = 0; // a glyph to find the fractions of a pixel the painter tells apart
    // A row of places: the device pixels its numbers can touch, and their glyphs. Rows are kept apart,
    // so that each glyph is in one.
    struct Banda
    {
        QRect Caja;
        std::vector<Marca> Marcas;
    };
    std::vector<Banda> bandas_;
};
