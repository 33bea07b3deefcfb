#include "app/Teselas.h"

#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <climits>
#include <vector>

namespace {

// The tile a pixel of the drawing at the zoom falls in, along one axis (pixels left of or above the
// drawing's origin fall in negative tiles).
int TeselaDe(int pixel)
{
    return pixel >= 0 ? pixel / Teselas::Lado : -((-pixel + Teselas::Lado - 1) / Teselas::Lado);
}

// How far past its tiles a block is drawn, so that whatever the painter does where the image ends
// (an antialiased edge cut off there) falls outside the tiles' own pixels.
constexpr int Borde = 4;

// How many times the tiles of the part shown the memory may hold.
constexpr std::size_t VecesLoMostrado = 4;

} // namespace

void Teselas::Olvidar()
{
    teselas_.clear();
}

void Teselas::FijarFondo(QColor fondo)
{
    if (fondo != fondo_)
        teselas_.clear();
    fondo_ = fondo;
}

QRect Teselas::Cubiertas(QPoint desde, QSize tamano)
{
    const int i1 = TeselaDe(desde.x());
    const int j1 = TeselaDe(desde.y());
    const int i2 = TeselaDe(desde.x() + std::max(1, tamano.width()) - 1);
    const int j2 = TeselaDe(desde.y() + std::max(1, tamano.height()) - 1);
    return QRect(QPoint(i1, j1), QPoint(i2, j2));
}

void Teselas::Completar(const QRect& teselas, qreal proporcion, const Dibujar& dibujar)
{
    if (proporcion != proporcion_) {
        teselas_.clear();
        proporcion_ = proporcion;
    }
    // Only the rows and columns that lack a tile.
    int i1 = INT_MAX, j1 = INT_MAX, i2 = INT_MIN, j2 = INT_MIN;
    for (int j = teselas.top(); j <= teselas.bottom(); ++j) {
        for (int i = teselas.left(); i <= teselas.right(); ++i) {
            if (!teselas_.contains({i, j})) {
                i1 = std::min(i1, i);
                j1 = std::min(j1, j);
                i2 = std::max(i2, i);
                j2 = std::max(j2, j);
            }
        }
    }
    if (i1 > i2)
        return;
    auto bloque = std::make_shared<Bloque>();
    bloque->Teselas = QRect(QPoint(i1, j1), QPoint(i2, j2));
    const QSize tamano(bloque->Teselas.width() * Lado + 2 * Borde, bloque->Teselas.height() * Lado + 2 * Borde);
    bloque->Imagen = QImage((QSizeF(tamano) * proporcion).toSize(), QImage::Format_ARGB32_Premultiplied);
    bloque->Imagen.setDevicePixelRatio(proporcion);
    bloque->Imagen.fill(fondo_);
    dibujar(bloque->Imagen, QPoint(i1 * Lado - Borde, j1 * Lado - Borde));
    for (int j = j1; j <= j2; ++j) {
        for (int i = i1; i <= i2; ++i)
            teselas_[{i, j}] = bloque;
    }
}

void Teselas::Recortar(std::size_t necesarias)
{
    const std::size_t limite = VecesLoMostrado * std::max<std::size_t>(1, necesarias);
    while (teselas_.size() > limite) {
        // The block shown longest ago goes, with every tile it still holds.
        const Bloque* viejo = nullptr;
        for (const auto& [indice, bloque] : teselas_) {
            if (!viejo || bloque->Uso < viejo->Uso)
                viejo = bloque.get();
        }
        std::erase_if(teselas_, [viejo](const auto& tesela) { return tesela.second.get() == viejo; });
    }
}

void Teselas::Pintar(QPainter& pintor, QPoint desde, QSize tamano, qreal proporcion, const Dibujar& dibujar)
{
    const QRect cubiertas = Cubiertas(desde, tamano);
    Completar(cubiertas, proporcion, dibujar);
    ++reloj_;
    // Copied pixel for pixel: the blocks have the box's pixel ratio, and tiles stand on whole pixels.
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
    pintor.setCompositionMode(QPainter::CompositionMode_Source);
    for (int j = cubiertas.top(); j <= cubiertas.bottom(); ++j) {
        // Each run of tiles of one block along the row, copied at once.
        for (int i = cubiertas.left(); i <= cubiertas.right();) {
            Bloque& bloque = *teselas_.at({i, j});
            bloque.Uso = reloj_;
            int fin = i + 1;
            while (fin <= cubiertas.right() && teselas_.at({fin, j}).get() == &bloque)
                ++fin;
            const QPoint enBloque((i - bloque.Teselas.left()) * Lado + Borde,
                                  (j - bloque.Teselas.top()) * Lado + Borde);
            const QSizeF tramo((fin - i) * Lado, Lado);
            pintor.drawImage(QRectF(QPointF(i * Lado - desde.x(), j * Lado - desde.y()), tramo), bloque.Imagen,
                             QRectF(QPointF(enBloque) * proporcion, tramo * proporcion));
            i = fin;
        }
    }
    pintor.restore();
    Recortar(static_cast<std::size_t>(cubiertas.width()) * static_cast<std::size_t>(cubiertas.height()));
}

bool Teselas::Anticipar(QPoint desde, QSize tamano, qreal proporcion, const Dibujar& dibujar)
{
    const QRect vistas = Cubiertas(desde, tamano);
    // A quarter of the view on every side, a row or a column of tiles at a time: the nearest rows
    // below and above first (the wheel and the arrows scroll up and down), then the columns.
    const int filas = std::max(1, vistas.height() / 4);
    const int columnas = std::max(1, vistas.width() / 4);
    std::vector<QRect> bandas;
    for (int k = 1; k <= filas; ++k) {
        bandas.emplace_back(vistas.left(), vistas.bottom() + k, vistas.width(), 1);
        bandas.emplace_back(vistas.left(), vistas.top() - k, vistas.width(), 1);
    }
    for (int k = 1; k <= columnas; ++k) {
        bandas.emplace_back(vistas.right() + k, vistas.top(), 1, vistas.height());
        bandas.emplace_back(vistas.left() - k, vistas.top(), 1, vistas.height());
    }
    const auto falta = [this](const QRect& banda) {
        if (banda.left() < 0 || banda.top() < 0)
            return false;
        for (int j = banda.top(); j <= banda.bottom(); ++j) {
            for (int i = banda.left(); i <= banda.right(); ++i) {
                if (!teselas_.contains({i, j}))
                    return true;
            }
        }
        return false;
    };
    const auto siguiente = std::find_if(bandas.begin(), bandas.end(), falta);
    if (siguiente == bandas.end())
        return false;
    Completar(*siguiente, proporcion, dibujar);
    // The bands kept count as shown, after the part shown.
    for (int j = siguiente->top(); j <= siguiente->bottom(); ++j) {
        for (int i = siguiente->left(); i <= siguiente->right(); ++i)
            teselas_.at({i, j})->Uso = reloj_;
    }
    Recortar(static_cast<std::size_t>(vistas.width()) * static_cast<std::size_t>(vistas.height()));
    return std::any_of(siguiente + 1, bandas.end(), falta);
}
