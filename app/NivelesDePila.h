#pragma once

#include <QImage>
#include <QPen>
#include <QRect>
#include <memory>
#include <vector>

class QPainter;
class QPixmap;
struct TramoDePila;

// The levels of a pile (OrdenBinario::Pila) drawn on an image at a scale where a picture or a line
// drawn again over itself darkens its antialiased edges. Each of a level's picture and its two lines
// is drawn once, alone, on a scratch image at the level's own fraction of a pixel, as the painter
// draws it there. Then every pixel the level reaches is blended with those, from what it holds, in
// the order and as many times as the level's nodes draw them, with the painter's own arithmetic, and
// written back: the pixels come out as drawing every node would leave them.
class NivelesDePila
{
public:
    NivelesDePila();
    ~NivelesDePila();
    NivelesDePila(const NivelesDePila&) = delete;
    NivelesDePila& operator=(const NivelesDePila&) = delete;

    // Whether the painter's transform is one Dibujar can follow: a scale and a shift.
    static bool Puede(const QPainter& pintor);
    // The level whose picture, dibujo, has its top-left corner at (x, y), r half its side, with the
    // lines in pluma, on the painter's image. The level owns the rows of pixels from just above its
    // picture to just above the next level's.
    void Dibujar(QPainter& pintor, const QPixmap& dibujo, const QPen& pluma, int x, int y, int r,
                 const std::vector<TramoDePila>& tramos);

private:
    // The scratch image, cleared, large enough for three drawings of this size one above another,
    // and its painter.
    QPainter& Borrador(QSize tamano);

    QImage borrador_;
    std::unique_ptr<QPainter> pintorBorrador_;
    std::vector<QRect> sucio_; // where the scratch holds the last level's drawings
    QImage nivel_; // a level's pixels as its drawings leave them
};
