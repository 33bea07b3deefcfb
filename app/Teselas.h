#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class QPainter;

// A drawing kept in square tiles of its picture at one zoom, so that showing another part of it, or
// the same part again, copies what was drawn instead of drawing it again. The tiles a view lacks are
// drawn together, in one drawing of the rectangle of tiles round them (a block: an image of the
// screen's pixel ratio, in the background's colour), and copied onto the painter, background and
// all. Past a bound on their memory (a few times what the part shown
// needs) the blocks shown longest ago go. Everything goes at Olvidar: the owner calls it whenever
// what the drawing shows or the zoom changes.
//
// Positions are pixels of the drawing at the zoom (as the box's scrolling counts them): tile (i, j)
// holds the square from (i * Lado, j * Lado).
class Teselas
{
public:
    static constexpr int Lado = 64;

    // Draws the part of the drawing whose top-left corner is origen on imagen, which is as large as
    // that part and in the background's colour.
    using Dibujar = std::function<void(QImage& imagen, QPoint origen)>;

    // The background every block starts with; a different one makes every tile go.
    void FijarFondo(QColor fondo);

    void Olvidar();
    // Shows the part of the drawing from desde, tamano large, on pintor at (0, 0) of its current
    // coordinates; the tiles it needs that are missing are drawn first with dibujar.
    void Pintar(QPainter& pintor, QPoint desde, QSize tamano, qreal proporcion, const Dibujar& dibujar);
    // Draws one band of missing tiles round that part, within a quarter of it on every side: a row
    // or a column as long as the part, the nearest below and above first, then right and left;
    // whether any such band is left to draw.
    bool Anticipar(QPoint desde, QSize tamano, qreal proporcion, const Dibujar& dibujar);

    // How many tiles are kept.
    std::size_t Cuantas() const { return teselas_.size(); }

private:
    struct Bloque
    {
        QImage Imagen;
        QRect Teselas; // the tiles it was drawn for, (i, j)
        std::uint64_t Uso = 0;
    };
    using Indice = std::pair<int, int>;

    // The tiles (i, j) that a part of the drawing touches.
    static QRect Cubiertas(QPoint desde, QSize tamano);
    // The missing tiles of a rectangle of them, drawn as one block (and those of it that were
    // there, drawn again).
    void Completar(const QRect& teselas, qreal proporcion, const Dibujar& dibujar);
    void Recortar(std::size_t necesarias);

    // Every tile kept, and the block that holds it.
    std::map<Indice, std::shared_ptr<Bloque>> teselas_;
    std::uint64_t reloj_ = 0;
    qreal proporcion_ = 0;
    QColor fondo_;
};
