#include "app/NivelesDePila.h"

#include "trees/Lienzo.h"

#include <QPainter>
#include <QPixmap>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

QTransform ADispositivo(const QPainter& pintor)
{
    const qreal dpr = pintor.device()->devicePixelRatioF();
    return pintor.worldTransform() * QTransform::fromScale(dpr, dpr);
}

// The painter's own blend of a premultiplied pixel over another, as it blends a picture or a line
// that it drew alone over a clear pixel as v: every channel of the one below multiplied by the
// transparency of v, rounded as the painter rounds.
QRgb Sobre(QRgb v, QRgb debajo)
{
    const quint32 resto = 255 - qAlpha(v);
    const auto multiplicar = [resto](quint32 x) {
        quint32 t = (x & 0xff00ffU) * resto;
        t = (t + ((t >> 8) & 0xff00ffU) + 0x800080U) >> 8;
        return t & 0xff00ffU;
    };
    return v + (multiplicar(debajo) | (multiplicar(debajo >> 8) << 8));
}

// v drawn veces times over debajo: once it changes nothing, no more.
QRgb Repetido(QRgb v, int veces, QRgb debajo)
{
    for (int k = 0; k < veces; ++k) {
        const QRgb siguiente = Sobre(v, debajo);
        if (siguiente == debajo)
            break;
        debajo = siguiente;
    }
    return debajo;
}

} // namespace

NivelesDePila::NivelesDePila() = default;

NivelesDePila::~NivelesDePila() = default;

bool NivelesDePila::Puede(const QPainter& pintor)
{
    const QTransform t = ADispositivo(pintor);
    return pintor.device()->devType() == QInternal::Image && t.type() <= QTransform::TxScale && t.m11() == t.m22()
        && t.m11() > 0;
}

QPainter& NivelesDePila::Borrador(QSize tamano)
{
    const QSize necesario(tamano.width(), 3 * tamano.height());
    if (borrador_.width() < necesario.width() || borrador_.height() < necesario.height()) {
        pintorBorrador_.reset();
        borrador_ = QImage(necesario.expandedTo(borrador_.size()), QImage::Format_ARGB32_Premultiplied);
        borrador_.fill(Qt::transparent);
        sucio_.clear();
        pintorBorrador_ = std::make_unique<QPainter>(&borrador_);
        pintorBorrador_->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    }
    // Cleared by hand, only where the last level drew: the painter has the image's pixels to
    // itself, and would hand so many rows to other threads.
    for (const QRect& zona : sucio_) {
        for (int fila = zona.top(); fila <= zona.bottom(); ++fila) {
            auto* pixeles = reinterpret_cast<QRgb*>(const_cast<uchar*>(borrador_.constScanLine(fila)));
            std::fill_n(pixeles + zona.left(), zona.width(), QRgb{0});
        }
    }
    sucio_.clear();
    QPainter& pintor = *pintorBorrador_;
    pintor.resetTransform();
    pintor.setClipping(false);
    return pintor;
}

void NivelesDePila::Dibujar(QPainter& pintor, const QPixmap& dibujo, const QPen& pluma, int x, int y, int r,
                            const std::vector<TramoDePila>& tramos)
{
    const qreal dpr = pintor.device()->devicePixelRatioF();
    const QTransform t = ADispositivo(pintor);
    const qreal escala = t.m11();
    const QPointF esquina = t.map(QPointF(x, y));
    // Two rows and columns of room above and left of the picture, for its edges and the line's caps.
    constexpr int Holgura = 2;
    int x0 = static_cast<int>(std::floor(esquina.x())) - Holgura;
    int y0 = static_cast<int>(std::floor(esquina.y())) - Holgura;
    const int y1 = static_cast<int>(std::floor(t.map(QPointF(x, y + 4 * r)).y())) - Holgura;
    const QSizeF lado = dibujo.deviceIndependentSize();
    const qreal ancho = std::max(lado.width(), 2.0 * r) + pluma.widthF();
    const QSize tamano(static_cast<int>(std::ceil(ancho * escala)) + 2 * Holgura + 1, std::max(1, y1 - y0));
    const QTransform aBorrador(escala, 0, 0, escala, esquina.x() - x0, esquina.y() - y0);

    auto& destino = *static_cast<QImage*>(pintor.device());
    const QRect filas = QRect(QPoint(x0, y0), tamano) & destino.rect();
    if (filas.isEmpty())
        return;
    int dibujos = 0;
    int llegadas = 0;
    int salidas = 0;
    for (const TramoDePila& tramo : tramos)
        (tramo.Trazo == TrazoDePila::Dibujo        ? dibujos
             : tramo.Trazo == TrazoDePila::Llegada ? llegadas
                                                   : salidas)
            += tramo.Veces;
    // The picture, the line from above and the line down, one below another, each cut to the rows
    // of the level.
    QPainter& borrador = Borrador(tamano);
    // Some thirty rows at a time: the painter hands a drawing of more (some 96 spans of coverage) to
    // other threads, which for one this small costs more than it draws.
    constexpr int FilasPorVez = 30;
    // Each drawing is cut to its own part of its band; those parts are what the next level clears.
    const auto enFranja = [&](int franja, QRect parte, auto dibujar) {
        parte &= QRect(QPoint(0, 0), tamano);
        if (parte.isEmpty())
            return;
        parte.translate(0, franja * tamano.height());
        sucio_.push_back(parte);
        for (int fila = parte.top(); fila <= parte.bottom(); fila += FilasPorVez) {
            borrador.resetTransform();
            borrador.setClipRect(
                QRect(parte.left(), fila, parte.width(), std::min(FilasPorVez, parte.bottom() + 1 - fila)));
            borrador.setTransform(aBorrador * QTransform::fromTranslate(0, franja * tamano.height()));
            dibujar();
        }
    };
    // The rows the picture can touch, and the rows and columns of the lines round the centre.
    const qreal grosor = pluma.widthF();
    const auto pixel = [&](qreal logico) { return Holgura + static_cast<int>(std::floor(logico * escala)); };
    const int finDibujo = pixel(lado.height()) + 3;
    const int centroArriba = pixel(r - grosor) - 1;
    const int centroAbajo = pixel(r + grosor) + 2;
    const int lineaDesde = std::max(0, pixel(r - grosor) - 1);
    const int lineaHasta = std::min(tamano.width(), pixel(r + grosor) + 2);
    enFranja(0, QRect(0, 0, tamano.width(), finDibujo), [&] { borrador.drawPixmap(0, 0, dibujo); });
    borrador.setPen(pluma);
    if (llegadas > 0) {
        enFranja(1, QRect(lineaDesde, 0, lineaHasta - lineaDesde, centroAbajo),
                 [&] { borrador.drawLine(QPoint(r, -3 * r), QPoint(r, r)); });
    }
    if (salidas > 0) {
        enFranja(2, QRect(lineaDesde, centroArriba, lineaHasta - lineaDesde, tamano.height() - centroArriba),
                 [&] { borrador.drawLine(QPoint(r, r), QPoint(r, 5 * r)); });
    }
    // Each pixel of the level's rows as the drawings leave it, in their order, from what it is now.
    const bool terminaEnDibujo = !tramos.empty() && tramos.back().Trazo == TrazoDePila::Dibujo;
    const bool directo = !pintor.hasClipping();
    if (!directo && (nivel_.width() < filas.width() || nivel_.height() < filas.height()))
        nivel_ = QImage(filas.size().expandedTo(nivel_.size()), QImage::Format_ARGB32_Premultiplied);
    for (int fila = 0; fila < filas.height(); ++fila) {
        const int enBorrador = filas.top() - y0 + fila;
        const auto* d = reinterpret_cast<const QRgb*>(borrador_.constScanLine(enBorrador)) + (filas.left() - x0);
        const auto* l = reinterpret_cast<const QRgb*>(borrador_.constScanLine(enBorrador + tamano.height()))
            + (filas.left() - x0);
        const auto* s = reinterpret_cast<const QRgb*>(borrador_.constScanLine(enBorrador + 2 * tamano.height()))
            + (filas.left() - x0);
        const auto* antes = reinterpret_cast<const QRgb*>(destino.constScanLine(filas.top() + fila)) + filas.left();
        // Unclipped, straight onto the image the painter draws on (whose pixels it has to itself
        // since it began); else through the painter, for its clip.
        auto* o = directo ? const_cast<QRgb*>(antes) : reinterpret_cast<QRgb*>(nivel_.scanLine(fila));
        // Below the picture, only the lines' columns.
        const bool bajoDibujo = enBorrador >= finDibujo;
        const int desdeCol = bajoDibujo ? std::max(0, lineaDesde - (filas.left() - x0)) : 0;
        const int hastaCol = bajoDibujo ? std::min(filas.width(), lineaHasta - (filas.left() - x0)) : filas.width();
        if (!directo && bajoDibujo)
            std::copy(antes, antes + filas.width(), o);
        for (int col = desdeCol; col < hastaCol; ++col) {
            QRgb p = antes[col];
            if ((d[col] | l[col] | s[col]) == 0) {
                // Nothing of the level's drawings here: as it was.
            } else if (qAlpha(d[col]) == 255 && terminaEnDibujo) {
                p = d[col];
            } else if (l[col] == 0 && s[col] == 0) {
                p = Repetido(d[col], dibujos, p);
            } else if (d[col] == 0) {
                // Lines only, in one colour: in whatever order.
                p = Repetido(s[col], salidas, Repetido(l[col], llegadas, p));
            } else {
                for (const TramoDePila& tramo : tramos) {
                    const QRgb v = tramo.Trazo == TrazoDePila::Dibujo ? d[col]
                        : tramo.Trazo == TrazoDePila::Llegada         ? l[col]
                                                                      : s[col];
                    p = Repetido(v, tramo.Veces, p);
                }
            }
            o[col] = p;
        }
    }
    if (directo)
        return;
    x0 = filas.left();
    y0 = filas.top();
    nivel_.setDevicePixelRatio(dpr);
    pintor.save();
    pintor.resetTransform();
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
    pintor.setCompositionMode(QPainter::CompositionMode_Source);
    pintor.drawImage(QPointF(x0 / dpr, y0 / dpr), nivel_, QRectF(QPointF(0, 0), QSizeF(filas.size())));
    pintor.restore();
}
