/*
 * Shows a drawing that may be larger than its box, with scroll bars and zoom, and gives the
 * drawing code a canvas to paint on. The box keeps an image of its own size; LienzoQt paints into
 * it and paintEvent copies it to the screen. A moved view is announced by VistaCambiada and a
 * fresh blank image by Redibujar, so that the listener can draw again. While ajustando_ is set the
 * bars' own signals are held back, and one change gives one announcement. The canvas may keep
 * overlaid numbers pending, and writes them before other drawing crosses them, before a new
 * transform and at its end.
 */
#include "app/CajaDibujo.h"

#include "app/Ajustes.h"
#include "app/NivelesDePila.h"
#include "app/Rotulos.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QChildEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QTransform>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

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

// A paint box as screen readers see it: a picture, named by its form, described by its drawing.
class CajaAccesible : public QAccessibleWidget
{
public:
    explicit CajaAccesible(QWidget* caja)
        : QAccessibleWidget(caja, QAccessible::Graphic)
    { }

    QString text(QAccessible::Text clase) const override
    {
        if (clase == QAccessible::Description)
            return static_cast<const CajaDibujo*>(widget())->Descripcion();
        return QAccessibleWidget::text(clase);
    }
};

// Qt asks with the class name of the object and then of its base classes, so a class derived from
// the box is served too. Null leaves the object to the other factories.
QAccessibleInterface* AccesoACajas(const QString& clase, QObject* objeto)
{
    if (clase == QLatin1String("CajaDibujo") && objeto && objeto->isWidgetType())
        return new CajaAccesible(static_cast<QWidget*>(objeto));
    return nullptr;
}

// The zoom steps of Acercar and Alejar.
constexpr std::array Pasos{0.1, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

} // namespace

namespace {

// Reads a picture and makes one colour of it transparent. Above a ratio of 1 the double-size file
// is tried first, and the plain one serves when that is missing; a null pixmap means that neither
// could be read.
QPixmap CargarTransparente(const QString& recurso, qreal proporcion)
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
    // The bottom left pixel gives the transparent colour. The match is exact, so a pixel of that
    // same colour inside the figure disappears as well, and a nearly equal one stays.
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

} // namespace

// The program's own pictures never change, so each is decoded once at each ratio and then shared by
// the windows that show it; files beside the executable are read afresh every time.
QPixmap ImagenTransparente(const QString& recurso, qreal proporcion)
{
    if (!recurso.startsWith(QLatin1Char(':')))
        return CargarTransparente(recurso, proporcion);
    // The ratio is part of the key, since the same name may give the plain or the double-size
    // picture. The cache may drop an entry when it is full; the picture is then simply decoded
    // again.
    const QString clave = QStringLiteral("quelmira-transparente:%1@%2").arg(recurso).arg(proporcion);
    QPixmap imagen;
    if (!QPixmapCache::find(clave, &imagen)) {
        imagen = CargarTransparente(recurso, proporcion);
        QPixmapCache::insert(clave, imagen);
    }
    return imagen;
}

EtiquetaDeZoom::EtiquetaDeZoom(QWidget* padre)
    : QWidget(padre)
{
    QFont letra = font();
    letra.setPointSizeF(letra.pointSizeF() * 0.9);
    setFont(letra);
}

void EtiquetaDeZoom::FijarTexto(const QString& texto)
{
    texto_ = texto;
    setAccessibleName(QStringLiteral("Zoom ") + texto);
    update();
}

QSize EtiquetaDeZoom::sizeHint() const
{
    const QFontMetrics medidas(font());
    return {medidas.horizontalAdvance(texto_) + 8, medidas.height() + 4};
}

void EtiquetaDeZoom::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().color(QPalette::Base));
    pintor.setPen(palette().color(QPalette::Mid));
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    pintor.setPen(palette().color(QPalette::Text));
    pintor.drawText(rect(), Qt::AlignCenter, texto_);
}

CajaDibujo::CajaDibujo(QWidget* padre)
    : QWidget(padre)
    , vertical_(new QScrollBar(Qt::Vertical, this))
    , horizontal_(new QScrollBar(Qt::Horizontal, this))
{
    etiquetaZoom_ = new EtiquetaDeZoom(this);
    // A static initialiser, so the factory is installed once, with the first box, however many are
    // made.
    static const bool accesible = (QAccessible::installFactory(AccesoACajas), true);
    Q_UNUSED(accesible);
    // paintEvent covers the exposed part with the image, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    for (QScrollBar* barra : {vertical_, horizontal_}) {
        barra->hide();
        barra->setCursor(Qt::ArrowCursor);
        connect(barra, &QScrollBar::valueChanged, this, [this] {
            if (!ajustando_)
                emit VistaCambiada();
        });
    }
    etiquetaZoom_->setObjectName(QStringLiteral("EtiquetaZoom"));
    // Clicks and wheel turns over the label go on to the box beneath it.
    etiquetaZoom_->setAttribute(Qt::WA_TransparentForMouseEvents);
    etiquetaZoom_->hide();
}

void CajaDibujo::childEvent(QChildEvent* evento)
{
    QWidget::childEvent(evento);
    // What comes to stand over the box moves the zoom's label out of its way.
    if (evento->added() && evento->child()->isWidgetType() && evento->child() != etiquetaZoom_)
        evento->child()->installEventFilter(this);
}

// Puts the zoom label in place again when another child moves, resizes, appears or goes. The label
// itself is left out, because placing it causes these same events.
bool CajaDibujo::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (objeto != etiquetaZoom_ && objeto->parent() == this)
            ColocarEtiquetaDeZoom();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Puts the zoom label in the top right corner, left of the vertical bar and of whatever child
// stands there. The percentage is rounded before the test, so a zoom of 0.998 counts as 100 and
// shows no label.
void CajaDibujo::ColocarEtiquetaDeZoom()
{
    const int porcentaje = static_cast<int>(std::lround(zoom_ * 100));
    if (porcentaje == 100) {
        etiquetaZoom_->hide();
        return;
    }
    etiquetaZoom_->FijarTexto(QStringLiteral("%1 %").arg(porcentaje));
    etiquetaZoom_->resize(etiquetaZoom_->sizeHint());
    const int derecha = vertical_->isVisible() ? vertical_->x() : width();
    QRect zona(QPoint(derecha - etiquetaZoom_->width() - 4, 4), etiquetaZoom_->size());
    // Left of anything else over the corner, as often as one stands in the way.
    for (bool movida = true; movida;) {
        movida = false;
        for (const QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (hijo == etiquetaZoom_ || hijo == vertical_ || hijo == horizontal_ || !hijo->isVisible())
                continue;
            // The label moves only when that takes it further left. Each move therefore makes
            // progress and the loop ends, even with children that overlap one another.
            if (hijo->geometry().intersects(zona) && hijo->x() - 4 - zona.width() < zona.x()) {
                // Leaves a gap of 4 pixels: for a child at x 300 the label's last column is 295.
                zona.moveRight(hijo->x() - 5);
                movida = true;
            }
        }
    }
    etiquetaZoom_->setGeometry(zona);
    etiquetaZoom_->show();
    etiquetaZoom_->raise();
}

// Changes the zoom and keeps the drawing's point under ancla, given in box coordinates, where it
// was. With an offset of 100, an anchor of 50 and a zoom going from 1 to 2, the point is 150 and
// the new offset 2 * 150 - 50 = 250. The bars get their new ranges before their values, because a
// bar cuts its value to its range; near the drawing's ends the point may therefore shift.
void CajaDibujo::FijarZoom(double zoom, QPointF ancla)
{
    if (zoom <= 0 || zoom == zoom_)
        return;
    // The drawing's point under the anchor, before and after.
    const QPointF punto = (QPointF(Desplazamiento()) + ancla) / zoom_;
    zoom_ = zoom;
    ajustando_ = true;
    AjustarBarras();
    const QPointF nuevo = punto * zoom_ - ancla;
    horizontal_->setValue(static_cast<int>(std::lround(nuevo.x())));
    vertical_->setValue(static_cast<int>(std::lround(nuevo.y())));
    ajustando_ = false;
    emit VistaCambiada();
}

// Gives the next step above or below the current zoom, which may lie between two steps after
// AjustarAlDibujo: from 0.6 it gives 0.75 or 0.5. The margin keeps a zoom that differs from a step
// by rounding from being given that same step. With no step left the zoom stays, so that zooming
// out never enlarges a drawing already fitted below the smallest step.
double CajaDibujo::ZoomSiguiente(bool acercar) const
{
    constexpr double Margen = 1e-6;
    if (acercar) {
        const auto paso = std::find_if(Pasos.begin(), Pasos.end(), [this](double p) { return p > zoom_ + Margen; });
        return paso == Pasos.end() ? zoom_ : *paso;
    }
    const auto paso = std::find_if(Pasos.rbegin(), Pasos.rend(), [this](double p) { return p < zoom_ - Margen; });
    return paso == Pasos.rend() ? std::min(zoom_, ZoomMinimo) : *paso;
}

// Takes the tighter of the two axes, up to ZoomMaximo: a drawing of 1600 x 900 in a box of 800 x
// 600 gives min(0.5, 0.67) = 0.5. An empty extent would divide by zero, so it changes nothing.
void CajaDibujo::AjustarAlDibujo()
{
    if (extension_.isEmpty())
        return;
    const double zoom
        = std::min({double(width()) / extension_.width(), double(height()) / extension_.height(), ZoomMaximo});
    ajustando_ = true;
    zoom_ = zoom;
    AjustarBarras();
    horizontal_->setValue(0);
    vertical_->setValue(0);
    ajustando_ = false;
    emit VistaCambiada();
}

// Unlike AjustarAlDibujo it does not announce the change: a caller that needs the drawing
// repainted has to see to it.
void CajaDibujo::RestablecerVista()
{
    ajustando_ = true;
    zoom_ = 1.0;
    AjustarBarras();
    horizontal_->setValue(0);
    vertical_->setValue(0);
    ajustando_ = false;
}

// Takes the drawing's size at a zoom of 1. The view is announced only if the offset had to move,
// since a new extent alone leaves the visible part where it was.
void CajaDibujo::FijarExtension(QSize extension)
{
    if (extension == extension_)
        return;
    extension_ = extension;
    const QPoint antes = Desplazamiento();
    ajustando_ = true;
    AjustarBarras();
    ajustando_ = false;
    // A smaller drawing may leave the view beyond its end: what is seen is then another part.
    if (Desplazamiento() != antes)
        emit VistaCambiada();
}

// Fits the bars' ranges, places and visibility to the extent, the zoom and the box. A drawing 1000
// pixels high in a box of 600 gives a range of 0 to 400. The bars lie over the drawing and take
// nothing from the measured size, so showing one never makes the other necessary. Narrowing a
// range may change a bar's value and fire its signal, which is why callers set ajustando_ around
// this.
void CajaDibujo::AjustarBarras()
{
    const QSize zoomed = (QSizeF(extension_) * zoom_).toSize();
    const int ancho = width();
    const int alto = height();
    const int grueso = vertical_->sizeHint().width();
    const bool conVertical = zoomed.height() > alto;
    const bool conHorizontal = zoomed.width() > ancho;
    vertical_->setRange(0, std::max(0, zoomed.height() - alto));
    vertical_->setPageStep(alto);
    vertical_->setSingleStep(std::max(1, alto / 20));
    horizontal_->setRange(0, std::max(0, zoomed.width() - ancho));
    horizontal_->setPageStep(ancho);
    horizontal_->setSingleStep(std::max(1, ancho / 20));
    vertical_->setGeometry(ancho - grueso, 0, grueso, alto - (conHorizontal ? grueso : 0));
    horizontal_->setGeometry(0, alto - grueso, ancho - (conVertical ? grueso : 0), grueso);
    vertical_->setVisible(conVertical);
    horizontal_->setVisible(conHorizontal);
    ColocarEtiquetaDeZoom();
}

QPoint CajaDibujo::Desplazamiento() const
{
    return QPoint(horizontal_->value(), vertical_->value());
}

Zona CajaDibujo::Visible() const
{
    return VisibleDesde(Desplazamiento(), size(), zoom_);
}

// Turns a part of the zoomed drawing into the drawing's own coordinates, rounded outwards so that
// a pixel seen in part is included. At a zoom of 2, an offset of 15 and a width of 100 give 7 to
// 58, from 7.5 and 57.5.
Zona CajaDibujo::VisibleDesde(QPoint d, QSize tamano, double zoom)
{
    return Zona{static_cast<int>(std::floor(d.x() / zoom)), static_cast<int>(std::floor(d.y() / zoom)),
                static_cast<int>(std::ceil((d.x() + tamano.width()) / zoom)),
                static_cast<int>(std::ceil((d.y() + tamano.height()) / zoom))};
}

QPoint CajaDibujo::EnCaja(QPoint enDibujo) const
{
    return (QPointF(enDibujo) * zoom_).toPoint() - Desplazamiento();
}

// Scrolls as little as needed to bring a zone into view, without regard to what covers the box;
// CentrarZona takes that into account.
void CajaDibujo::MostrarZona(const QRect& enDibujo)
{
    const QRect zona((QPointF(enDibujo.topLeft()) * zoom_).toPoint(), (QSizeF(enDibujo.size()) * zoom_).toSize());
    const QRect vista(Desplazamiento(), size());
    if (vista.contains(zona))
        return;
    // For one axis, with a view that starts at 100 and is 200 long, a zone at 280 that is 40 long
    // gives 320 - 200 = 120. A zone longer than the view shows its start.
    const auto eje = [](int inicio, int largo, int vistaInicio, int vistaLargo) {
        if (inicio < vistaInicio || largo > vistaLargo)
            return inicio;
        if (inicio + largo > vistaInicio + vistaLargo)
            return inicio + largo - vistaLargo;
        return vistaInicio;
    };
    ajustando_ = true;
    horizontal_->setValue(eje(zona.x(), zona.width(), vista.x(), vista.width()));
    vertical_->setValue(eje(zona.y(), zona.height(), vista.y(), vista.height()));
    ajustando_ = false;
    if (Desplazamiento() != vista.topLeft())
        emit VistaCambiada();
}

// Brings a zone to the middle of the part of the box that nothing covers; tapado adds rectangles,
// in box coordinates, to those of the visible children. A zone already in the clear does not move
// the view, so following nearby nodes does not make the drawing jump.
void CajaDibujo::CentrarZona(const QRect& enDibujo, const std::vector<QRect>& tapado)
{
    std::vector<QRect> encima = tapado;
    for (const QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (hijo->isVisible() && hijo != horizontal_ && hijo != vertical_)
            encima.push_back(hijo->geometry());
    }
    const QRect zona((QPointF(enDibujo.topLeft()) * zoom_).toPoint(), (QSizeF(enDibujo.size()) * zoom_).toSize());
    const QPoint desde = Desplazamiento();
    QRect libre = rect();
    if (horizontal_->isVisible())
        libre.setBottom(horizontal_->y() - 1);
    if (vertical_->isVisible())
        libre.setRight(vertical_->x() - 1);
    const auto despejada = [&encima, &libre](const QRect& enCaja) {
        if (!libre.contains(enCaja))
            return false;
        return std::none_of(encima.begin(), encima.end(), [&enCaja](const QRect& r) { return r.intersects(enCaja); });
    };
    if (despejada(zona.translated(-desde)))
        return;
    // What covers the box narrows the part left clear: a wide band from the edge it is nearer to
    // (top or bottom), anything else from the side it is nearer to.
    const QPoint centro = libre.center();
    // Each rectangle cuts what the earlier ones left, and one that no longer touches it is passed
    // over, so the order can change the result.
    for (const QRect& r : encima) {
        if (!r.intersects(libre))
            continue;
        if (r.width() > libre.width() / 2) {
            if (r.center().y() > centro.y())
                libre.setBottom(std::min(libre.bottom(), r.top() - 1));
            else
                libre.setTop(std::max(libre.top(), r.bottom() + 1));
        } else if (r.center().x() > centro.x()) {
            libre.setRight(std::min(libre.right(), r.left() - 1));
        } else {
            libre.setLeft(std::max(libre.left(), r.right() + 1));
        }
    }
    // Centred on each axis where it fits the part left clear, from that part's start where not.
    const auto eje = [](int inicio, int largo, int libreInicio, int libreLargo) {
        // A zone at 500 that is 40 long, with a clear part from 0 to 300, gives 520 - 150 = 370,
        // which puts its middle at 150. The bars cut the result to their ranges, so a zone near
        // the drawing's edge may stay off centre.
        return largo <= libreLargo ? inicio + largo / 2 - (libreInicio + libreLargo / 2) : inicio - libreInicio;
    };
    ajustando_ = true;
    horizontal_->setValue(eje(zona.x(), zona.width(), libre.x(), libre.width()));
    vertical_->setValue(eje(zona.y(), zona.height(), libre.y(), libre.height()));
    ajustando_ = false;
    if (Desplazamiento() != desde)
        emit VistaCambiada();
}

// Measures how much of the right and lower edges the visible children cover, in the drawing's
// units and rounded up: 90 pixels at a zoom of 0.5 are 180. A child wider than half the box counts
// downwards from its top, and another one counts if its centre is in the right half.
QSize CajaDibujo::TapadoEnLosBordes() const
{
    int derecha = 0;
    int abajo = 0;
    for (const QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!hijo->isVisible() || hijo == horizontal_ || hijo == vertical_)
            continue;
        const QRect r = hijo->geometry();
        if (r.width() > width() / 2)
            abajo = std::max(abajo, height() - r.top());
        else if (r.center().x() > width() / 2)
            derecha = std::max(derecha, width() - r.left());
    }
    return {static_cast<int>(std::ceil(derecha / zoom_)), static_cast<int>(std::ceil(abajo / zoom_))};
}

void CajaDibujo::DescripcionCambiada()
{
    if (QAccessible::isActive()) {
        QAccessibleEvent evento(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&evento);
    }
}

// Ctrl zooms around the pointer; otherwise the wheel scrolls, sideways with Shift or when the turn
// itself is sideways. The event is accepted even when nothing moves, so that no parent scrolls at
// the end of a bar.
void CajaDibujo::wheelEvent(QWheelEvent* evento)
{
    const QPoint giro = evento->angleDelta();
    if (evento->modifiers() & Qt::ControlModifier) {
        if (giro.y() != 0)
            FijarZoom(ZoomSiguiente(giro.y() > 0), evento->position());
        evento->accept();
        return;
    }
    const bool deLado = (evento->modifiers() & Qt::ShiftModifier) || (giro.y() == 0 && giro.x() != 0);
    QScrollBar* barra = deLado ? horizontal_ : vertical_;
    const int paso = giro.y() != 0 ? giro.y() : giro.x();
    // A usual wheel notch is 120 units and moves three single steps: 90 pixels with a step of 30.
    // Multiplying before dividing keeps the small turns of a touchpad, where 8 units still give 6
    // pixels.
    barra->setValue(barra->value() - paso * barra->singleStep() * 3 / 120);
    evento->accept();
}

// Keys without a scrolling meaning go to the base class, which lets them reach the parent. Home
// returns both bars to their start, while End moves the vertical one alone.
void CajaDibujo::keyPressEvent(QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_Up:
        vertical_->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        vertical_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
        horizontal_->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        horizontal_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        vertical_->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        vertical_->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        vertical_->triggerAction(QAbstractSlider::SliderToMinimum);
        horizontal_->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        vertical_->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        QWidget::keyPressEvent(evento);
        return;
    }
    evento->accept();
}

// Notes the name and the box's present pixel ratio; the file is read when first needed. Setting a
// picture again drops the one already read.
void CajaDibujo::FijarImagen(::Imagen imagen, const QString& recurso)
{
    imagenes_[imagen] = Dibujo{recurso, devicePixelRatioF(), std::nullopt};
}

// Fills the entry on first use, even from const methods. A picture that cannot be read is kept as
// a null pixmap, so it is not tried again at each drawing.
const QPixmap& CajaDibujo::Leido(Dibujo& dibujo) const
{
    if (!dibujo.Leido)
        dibujo.Leido = ImagenTransparente(dibujo.Recurso, dibujo.Proporcion);
    return *dibujo.Leido;
}

// Null when the picture was never set. The pointer leads into the box's own entry, so it must not
// be kept across a FijarImagen of the same picture.
const QPixmap* CajaDibujo::ImagenDe(::Imagen imagen) const
{
    const auto encontrada = imagenes_.find(imagen);
    return encontrada == imagenes_.end() ? nullptr : &Leido(encontrada->second);
}

QSize CajaDibujo::TamanoImagen(::Imagen imagen) const
{
    const auto encontrada = imagenes_.find(imagen);
    return encontrada == imagenes_.end() ? QSize() : Leido(encontrada->second).deviceIndependentSize().toSize();
}

// Makes a blank image when the box's size or pixel ratio no longer matches. True means that the
// old drawing is gone and the caller has to ask for a new one.
bool CajaDibujo::PrepararImagen()
{
    const qreal dpr = devicePixelRatioF();
    // Sizes are compared in logical pixels because the image's are rounded: a width of 401 at a
    // ratio of 1.5 makes 602 device pixels, which come back as 401.33 and round to 401.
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
    ajustando_ = true;
    AjustarBarras();
    ajustando_ = false;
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

// Paints on the box's image. Setting mostrar_ makes the destructor refresh the box, which the
// other constructor leaves out for devices that are not on screen.
LienzoQt::LienzoQt(CajaDibujo& caja)
    : LienzoQt(caja.ImagenParaDibujar(), caja, caja.size())
{
    mostrar_ = &caja;
    factor_ = Ajustes::Programa().FactorDeLetra();
}

// Paints on any device with the look of the box: its font, palette and pictures. glifos_ allows
// ready-made glyphs and pending numbers on images; other devices receive their text through
// drawText.
LienzoQt::LienzoQt(QPaintDevice& destino, const CajaDibujo& caja, QSize tamano, double factorDeLetra)
    : caja_(caja)
    , tamano_(tamano)
    , pintor_(std::make_unique<QPainter>(&destino))
    , fuente_(caja.font())
    , factor_(factorDeLetra)
    , medida_(caja.font())
    , glifos_(destino.devType() == QInternal::Image)
{
    pintor_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    pintor_->setFont(fuente_);
    AplicarPluma();
    AplicarBrocha();
}

// Pending numbers need the painter, so they are written first. The painter then ends before the
// box is asked to show the image it was painting on.
LienzoQt::~LienzoQt()
{
    EscribirEncimados();
    pintor_.reset();
    if (mostrar_)
        mostrar_->update();
}

void LienzoQt::EnDibujo()
{
    EnZona(caja_.Desplazamiento(), caja_.size(), caja_.Zoom());
}

// Maps the drawing so that origen, in zoomed pixels, falls on the device's corner: at a zoom of 2
// and an origin of 100, x 80 lands on 60. Pending numbers belong to the former transform and are
// written before it changes.
void LienzoQt::EnZona(QPoint origen, QSize mostrado, double zoom)
{
    EscribirEncimados();
    pintor_->setTransform(QTransform(zoom, 0, 0, zoom, -origen.x(), -origen.y()));
    visible_ = CajaDibujo::VisibleDesde(origen, mostrado, zoom);
}

int LienzoQt::Ancho() const
{
    return tamano_.width();
}

int LienzoQt::Alto() const
{
    return tamano_.height();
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

// Keeps two fonts: fuente_ is enlarged by the factor and writes the text, while medida_ stays at
// the asked size for measuring. At a factor of 1.5, a height of 12 is written at 18 and measured
// at 12.
void LienzoQt::FuentePixeles(int alto)
{
    medida_.setPixelSize(alto);
    fuente_.setPixelSize(std::max(1, static_cast<int>(std::lround(alto * factor_))));
    pintor_->setFont(fuente_);
}

void LienzoQt::FuentePuntos(int puntos)
{
    // Sizes in points are meant for the usual 96 pixels per inch, whatever the screen reports.
    FuentePixeles(puntos * 96 / 72);
}

void LienzoQt::Negrita(bool negrita)
{
    medida_.setBold(negrita);
    fuente_.setBold(negrita);
    pintor_->setFont(fuente_);
}

void LienzoQt::MoverA(int x, int y)
{
    posicion_ = QPoint(x, y);
}

void LienzoQt::LineaA(int x, int y)
{
    // A line in the labels' own colour gives the same result above or below them, so pending
    // numbers may wait. For another colour its surroundings are checked, widened by the pen so
    // that a level or upright line still has an area.
    if (!encimados_.Vacio() && pluma_ != caja_.palette().color(QPalette::WindowText)) {
        const qreal w = anchoPluma_ + 1;
        EscribirEncimadosBajo(QRectF(QPointF(posicion_), QPointF(x, y)).normalized().adjusted(-w, -w, w, w));
    }
    if (plumaDeTexto_)
        AplicarPluma();
    pintor_->drawLine(posicion_, QPoint(x, y));
    posicion_ = QPoint(x, y);
}

// The checked zone is widened by the pen's width, because the outline spills over the shape's
// edges.
void LienzoQt::Rectangulo(int x1, int y1, int x2, int y2)
{
    EscribirEncimadosBajo(
        QRectF(::Rectangulo(x1, y1, x2, y2)).adjusted(-anchoPluma_, -anchoPluma_, anchoPluma_, anchoPluma_));
    if (plumaDeTexto_)
        AplicarPluma();
    pintor_->drawRect(::Rectangulo(x1, y1, x2, y2));
}

void LienzoQt::Elipse(int x1, int y1, int x2, int y2)
{
    EscribirEncimadosBajo(
        QRectF(::Rectangulo(x1, y1, x2, y2)).adjusted(-anchoPluma_, -anchoPluma_, anchoPluma_, anchoPluma_));
    if (plumaDeTexto_)
        AplicarPluma();
    pintor_->drawEllipse(::Rectangulo(x1, y1, x2, y2));
}

void LienzoQt::Dibujo(::Imagen imagen, int x, int y)
{
    if (const QPixmap* dibujo = caja_.ImagenDe(imagen)) {
        EscribirEncimadosBajo(QRectF(QPointF(x, y), dibujo->deviceIndependentSize()));
        pintor_->drawPixmap(x, y, *dibujo);
    }
}

void LienzoQt::Texto(int x, int y, const std::string& texto)
{
    // Drawn from its top-left corner without clipping, in the font's colour: the window's text colour.
    constexpr int Forma = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    if (!encimados_.Vacio()) {
        // A generous estimate that avoids measuring the text: 3 characters at 20 pixels check a
        // box 125 wide and 60 high. A font without a size in pixels reports -1, hence the fixed
        // height.
        const qreal alto = fuente_.pixelSize() > 0 ? fuente_.pixelSize() : 64;
        EscribirEncimadosBajo(
            QRectF(x - alto, y - alto, (static_cast<qreal>(texto.size()) + 2) * alto * 1.25, 3 * alto));
    }
    if (glifos_ && estiloBrocha_ == EstiloBrocha::Transparente) {
        EscribirGlifos(x, y, texto);
        return;
    }
    const QString cadena = QString::fromStdString(texto);
    // A solid brush paints the text's background first, so this case cannot use the glyph path
    // above.
    if (estiloBrocha_ == EstiloBrocha::Solida)
        pintor_->fillRect(pintor_->fontMetrics().boundingRect(QRect(x, y, 0, 0), Forma, cadena), brocha_);
    pintor_->setPen(caja_.palette().color(QPalette::WindowText));
    pintor_->drawText(QRect(x, y, 0, 0), Forma, cadena);
    AplicarPluma();
}

// Writes text from the shared store of glyphs, kept by font, pixel ratio and text, instead of
// laying it out each time. The glyph positions are relative to the text's corner, which
// drawGlyphRun receives as its origin.
void LienzoQt::EscribirGlifos(int x, int y, const std::string& texto)
{
    const std::vector<Rotulos::Glifos>& tramos
        = Rotulos::DelPrograma().De(fuente_, pintor_->device()->devicePixelRatioF(), texto);
    if (tramos.empty())
        return;
    // The text's pen stays until a line or an outline needs the drawing's own again.
    if (!plumaDeTexto_) {
        pintor_->setPen(caja_.palette().color(QPalette::WindowText));
        plumaDeTexto_ = true;
    }
    const QPointF origen(x, y);
    for (const Rotulos::Glifos& tramo : tramos) {
        QGlyphRun glifos;
        glifos.setRawFont(tramo.Letra);
        glifos.setGlyphIndexes(QList<quint32>(tramo.Indices.begin(), tramo.Indices.end()));
        glifos.setPositions(QList<QPointF>(tramo.Posiciones.begin(), tramo.Posiciones.end()));
        pintor_->drawGlyphRun(origen, glifos);
    }
}

// Notes the numbers to be written together later instead of drawing them at once. Where the glyph
// pieces are lacking, the note is refused or the brush is solid, the base class takes over.
void LienzoQt::NumerosEncimados(int x, int y, const std::vector<std::int32_t>& numeros)
{
    if (glifos_ && estiloBrocha_ == EstiloBrocha::Transparente) {
        const Rotulos::Piezas* piezas
            = Rotulos::DelPrograma().PiezasDe(fuente_, pintor_->device()->devicePixelRatioF());
        if (piezas && encimados_.Anotar(*pintor_, *piezas, QPointF(x, y), numeros))
            return;
    }
    Lienzo::NumerosEncimados(x, y, numeros);
}

// Tells whether drawing the same thing twice over itself leaves the image as drawing it once does,
// which fails where blended edges would add up.
bool LienzoQt::RepetirNoCambia() const
{
    // Whole device pixels for every pixel of the drawing, and the node picture copied pixel for
    // pixel: it has no edge but its transparent colour's.
    const qreal dpr = pintor_->device()->devicePixelRatioF();
    const QTransform aDispositivo = pintor_->worldTransform() * QTransform::fromScale(dpr, dpr);
    const auto entero = [](qreal v) { return std::abs(v - std::round(v)) < 1e-9; };
    // Needs an unrotated, equal and whole scale with whole offsets. A zoom of 1.5 at a pixel ratio
    // of 2 gives 3 and passes this test; 1.25 at a ratio of 1 does not.
    if (aDispositivo.type() > QTransform::TxScale || aDispositivo.m11() != aDispositivo.m22()
        || !entero(aDispositivo.m11()) || aDispositivo.m11() < 1 || !entero(aDispositivo.dx())
        || !entero(aDispositivo.dy()))
        return false;
    const QPixmap* nodo = caja_.ImagenDe(::Imagen::Nodo);
    // The picture's ratio has to equal the full scale: a double-size picture at zoom 1 and ratio 2
    // passes, a plain one at zoom 2 and ratio 1 would be stretched.
    return !nodo || nodo->devicePixelRatio() == aDispositivo.m11();
}

bool LienzoQt::DibujaNivelesDePila() const
{
    return glifos_ && NivelesDePila::Puede(*pintor_);
}

// Draws a level in one go through NivelesDePila, made on first use and kept for the canvas's later
// levels. Without the picture, or with a painter it cannot serve, the base class does it.
void LienzoQt::NivelDePila(::Imagen imagen, int x, int y, int r, const std::vector<TramoDePila>& tramos)
{
    const QPixmap* dibujo = caja_.ImagenDe(imagen);
    if (!dibujo || !NivelesDePila::Puede(*pintor_)) {
        Lienzo::NivelDePila(imagen, x, y, r, tramos);
        return;
    }
    // The picture's rows and, unless they are in the labels' colour, which they commute with, the
    // lines'.
    const qreal w = anchoPluma_ + 1;
    EscribirEncimadosBajo(QRectF(QPointF(x, y), dibujo->deviceIndependentSize()));
    if (pluma_ != caja_.palette().color(QPalette::WindowText))
        EscribirEncimadosBajo(QRectF(x + r - w, y - 3 * r, 2 * w, 8 * r));
    if (!niveles_)
        niveles_ = std::make_unique<NivelesDePila>();
    QPen pluma(pluma_, anchoPluma_);
    pluma.setJoinStyle(Qt::MiterJoin);
    niveles_->Dibujar(*pintor_, *dibujo, pluma, x, y, r, tramos);
}

void LienzoQt::EscribirEncimados()
{
    if (!encimados_.Vacio())
        encimados_.Escribir(*pintor_, caja_.palette().color(QPalette::WindowText));
}

// Call it before drawing over zona, given in the current drawing coordinates. Pending numbers are
// tracked in device pixels, so the zone is mapped there first; if it touches any of them, all are
// written, and otherwise they go on waiting.
void LienzoQt::EscribirEncimadosBajo(const QRectF& zona)
{
    if (encimados_.Vacio())
        return;
    const qreal dpr = pintor_->device()->devicePixelRatioF();
    const QRectF enDispositivo = (pintor_->worldTransform() * QTransform::fromScale(dpr, dpr)).mapRect(zona);
    if (encimados_.Toca(enDispositivo))
        EscribirEncimados();
}

// Measures with the font before enlargement, so a layout built on these widths stays the same with
// large letters. At a factor of 1.0 both fonts are equal and the painter's own metrics serve.
int LienzoQt::AnchoTexto(const std::string& texto) const
{
    if (factor_ == 1.0)
        return pintor_->fontMetrics().horizontalAdvance(QString::fromStdString(texto));
    return QFontMetrics(medida_, pintor_->device()).horizontalAdvance(QString::fromStdString(texto));
}

void LienzoQt::DibujarPixmap(const QPixmap& pixmap, int x, int y)
{
    EscribirEncimadosBajo(QRectF(QPointF(x, y), pixmap.deviceIndependentSize()));
    pintor_->drawPixmap(x, y, pixmap);
}

// Leaves the pen and a solid brush in the background colour, so the next drawing has to set its
// own. The rectangle obeys the current transform: it matches the canvas's size when no zoom or
// offset is set.
void LienzoQt::Borrar()
{
    const Color fondo = ColorFondo();
    ColorPluma(fondo);
    ColorBrocha(fondo);
    Brocha(EstiloBrocha::Solida);
    Rectangulo(0, 0, Ancho(), Alto());
}

// Puts the drawing's pen back after text and clears plumaDeTexto_, the mark by which lines and
// outlines know that they need it. The mitre join gives rectangles sharp corners, where Qt's
// default would cut them.
void LienzoQt::AplicarPluma()
{
    plumaDeTexto_ = false;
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
