#include "CajaDibujo.h"

#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>

namespace {

QColor AColor(Color c)
{
    return QColor(c.Rojo, c.Verde, c.Azul);
}

QRect Rectangulo(int x1, int y1, int x2, int y2)
{
    // The shape covers x1 .. x2 - 1 and y1 .. y2 - 1.
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

} // namespace

QPixmap ImagenTransparente(const QString& recurso, qreal proporcion)
{
    QImage imagen;
    if (proporcion > 1.0) {
        const QFileInfo archivo(recurso);
        const QString doble = archivo.path() + QLatin1Char('/') + archivo.completeBaseName() + QStringLiteral("@2x.")
            + archivo.suffix();
        if (imagen.load(doble))
            imagen.setDevicePixelRatio(2.0);
    }
    if (imagen.isNull())
        imagen.load(recurso);
    if (imagen.isNull())
        return QPixmap();
    const qreal dpr = imagen.devicePixelRatio();
    imagen = imagen.convertToFormat(QImage::Format_ARGB32);
    imagen.setDevicePixelRatio(dpr);
    const QRgb fondo = imagen.pixel(0, imagen.height() - 1);
    for (int y = 0; y < imagen.height(); ++y) {
        auto* linea = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            if (linea[x] == fondo)
                linea[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(imagen);
}

CajaDibujo::CajaDibujo(QWidget* padre)
    : QWidget(padre)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CajaDibujo::FijarImagen(::Imagen imagen, const QString& recurso)
{
    imagenes_[imagen] = ImagenTransparente(recurso, devicePixelRatioF());
}

const QPixmap* CajaDibujo::ImagenDe(::Imagen imagen) const
{
    const auto encontrada = imagenes_.find(imagen);
    return encontrada == imagenes_.end() ? nullptr : &encontrada->second;
}

QSize CajaDibujo::TamanoImagen(::Imagen imagen) const
{
    const auto encontrada = imagenes_.find(imagen);
    return encontrada == imagenes_.end() ? QSize() : encontrada->second.deviceIndependentSize().toSize();
}

bool CajaDibujo::PrepararImagen()
{
    const qreal dpr = devicePixelRatioF();
    if (!imagen_.isNull() && imagen_.deviceIndependentSize().toSize() == size() && imagen_.devicePixelRatio() == dpr)
        return false;
    imagen_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    imagen_.setDevicePixelRatio(dpr);
    imagen_.fill(palette().color(QPalette::Window));
    return true;
}

void CajaDibujo::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    if (PrepararImagen())
        emit Redibujar();
}

void CajaDibujo::paintEvent(QPaintEvent* evento)
{
    // Moved to a screen with another pixel ratio: draw again at the new one.
    if (PrepararImagen())
        emit Redibujar();
    // The image is in device pixels: the exposed rectangle, in logical pixels, is scaled to find
    // its part of the image.
    const QRectF destino(evento->rect());
    const qreal dpr = imagen_.devicePixelRatio();
    QPainter pintor(this);
    pintor.drawImage(destino, imagen_, QRectF(destino.topLeft() * dpr, destino.size() * dpr));
}

LienzoQt::LienzoQt(CajaDibujo& caja)
    : caja_(caja)
    , pintor_(std::make_unique<QPainter>(&caja.ImagenParaDibujar()))
    , fuente_(caja.font())
{
    pintor_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    pintor_->setFont(fuente_);
    AplicarPluma();
    AplicarBrocha();
}

LienzoQt::~LienzoQt()
{
    pintor_.reset();
    caja_.update();
}

int LienzoQt::Ancho() const
{
    return caja_.width();
}

int LienzoQt::Alto() const
{
    return caja_.height();
}

Color LienzoQt::ColorFondo() const
{
    const QColor fondo = caja_.palette().color(QPalette::Window);
    return Color{static_cast<std::uint8_t>(fondo.red()), static_cast<std::uint8_t>(fondo.green()),
                 static_cast<std::uint8_t>(fondo.blue())};
}

void LienzoQt::ColorPluma(Color color)
{
    pluma_ = AColor(color);
    AplicarPluma();
}

void LienzoQt::AnchoPluma(int ancho)
{
    anchoPluma_ = ancho;
    AplicarPluma();
}

void LienzoQt::ColorBrocha(Color color)
{
    brocha_ = AColor(color);
    AplicarBrocha();
}

void LienzoQt::Brocha(EstiloBrocha estilo)
{
    estiloBrocha_ = estilo;
    AplicarBrocha();
}

void LienzoQt::FuentePixeles(int alto)
{
    fuente_.setPixelSize(alto);
    pintor_->setFont(fuente_);
}

void LienzoQt::FuentePuntos(int puntos)
{
    // Sizes in points are meant for the usual 96 pixels per inch, whatever the screen reports.
    fuente_.setPixelSize(puntos * 96 / 72);
    pintor_->setFont(fuente_);
}

void LienzoQt::Negrita(bool negrita)
{
    fuente_.setBold(negrita);
    pintor_->setFont(fuente_);
}

void LienzoQt::MoverA(int x, int y)
{
    posicion_ = QPoint(x, y);
}

void LienzoQt::LineaA(int x, int y)
{
    pintor_->drawLine(posicion_, QPoint(x, y));
    posicion_ = QPoint(x, y);
}

void LienzoQt::Rectangulo(int x1, int y1, int x2, int y2)
{
    pintor_->drawRect(::Rectangulo(x1, y1, x2, y2));
}

void LienzoQt::Elipse(int x1, int y1, int x2, int y2)
{
    pintor_->drawEllipse(::Rectangulo(x1, y1, x2, y2));
}

void LienzoQt::Dibujo(::Imagen imagen, int x, int y)
{
    if (const QPixmap* dibujo = caja_.ImagenDe(imagen))
        pintor_->drawPixmap(x, y, *dibujo);
}

void LienzoQt::Texto(int x, int y, const std::string& texto)
{
    // Drawn from its top-left corner without clipping, in the font's colour: the window's text colour.
    constexpr int Forma = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    const QString cadena = QString::fromStdString(texto);
    if (estiloBrocha_ == EstiloBrocha::Solida)
        pintor_->fillRect(pintor_->fontMetrics().boundingRect(QRect(x, y, 0, 0), Forma, cadena), brocha_);
    pintor_->setPen(caja_.palette().color(QPalette::WindowText));
    pintor_->drawText(QRect(x, y, 0, 0), Forma, cadena);
    AplicarPluma();
}

int LienzoQt::AnchoTexto(const std::string& texto) const
{
    return pintor_->fontMetrics().horizontalAdvance(QString::fromStdString(texto));
}

void LienzoQt::DibujarPixmap(const QPixmap& pixmap, int x, int y)
{
    pintor_->drawPixmap(x, y, pixmap);
}

void LienzoQt::Borrar()
{
    const Color fondo = ColorFondo();
    ColorPluma(fondo);
    ColorBrocha(fondo);
    Brocha(EstiloBrocha::Solida);
    Rectangulo(0, 0, Ancho(), Alto());
}

void LienzoQt::AplicarPluma()
{
    QPen pluma(pluma_, anchoPluma_);
    pluma.setJoinStyle(Qt::MiterJoin);
    pintor_->setPen(pluma);
}

void LienzoQt::AplicarBrocha()
{
    if (estiloBrocha_ == EstiloBrocha::Solida)
        pintor_->setBrush(brocha_);
    else
        pintor_->setBrush(Qt::NoBrush);
}
