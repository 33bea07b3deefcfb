#include "app/VistaDeArbol.h"

#include "app/Ajustes.h"
#include "app/Animacion.h"
#include "app/CajaDibujo.h"
#include "app/MenuVer.h"
#include "trees/LienzoVisible.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// How long the view rests, in milliseconds, before the tiles around it are drawn, a band at a time
// between the program's events.
constexpr int EsperaParaAnticipar = 80;
// A drawing that took this many milliseconds or more is slow: at the next zoom, the picture shown
// is first scaled to it, and shown, while the drawing at that zoom is made.
constexpr int DibujoLento = 40;

} // namespace

VistaDeArbol::VistaDeArbol(Dibujante& dibujante, QMainWindow& ventana, CajaDibujo& caja, const QString& carpeta)
    : dibujante_(dibujante)
    , caja_(caja)
    , menu_(new MenuVer(
          &ventana, &caja,
          [this](Lienzo& lienzo, Disposicion disposicion) { return DibujoCompleto(lienzo, disposicion); }, carpeta))
{
    anticipo_.setSingleShot(true);
    QObject::connect(&anticipo_, &QTimer::timeout, &caja_, [this] { Anticipar(); });
}

Disposicion VistaDeArbol::DisposicionElegida() const
{
    return menu_->DisposicionElegida();
}

void VistaDeArbol::Recolocar()
{
    colocacion_.reset();
    teselas_.Olvidar();
}

void VistaDeArbol::Repintar()
{
    const Disposicion disposicion = DisposicionElegida();
    const Vigencia vigencia = VigenciaActual();
    if (vigencia_ != vigencia) {
        if (vigencia_ && lento_) {
            Vigencia igualZoom = *vigencia_;
            igualZoom.Zoom = vigencia.Zoom;
            if (igualZoom == vigencia)
                MostrarCopiaAlZoom(vigencia_->Zoom);
        }
        teselas_.Olvidar();
        vigencia_ = vigencia;
    }
    teselas_.FijarFondo(caja_.palette().color(QPalette::Window));
    // A tree without nodes is drawn straight on the box, nothing kept (as every window starts).
    const bool guardar = !dibujante_.SinNodos();
    if (!guardar)
        teselas_.Olvidar();
    {
        LienzoQt lienzo(caja_);
        if (guardar) {
            // The tiles cover the whole box, background and all; the figure stands over them.
            QElapsedTimer reloj;
            reloj.start();
            bool dibujadas = false;
            teselas_.Pintar(lienzo.Pintor(), caja_.Desplazamiento(), caja_.size(), caja_.devicePixelRatioF(),
                            [this, disposicion, &dibujadas](QImage& imagen, QPoint origen) {
                                DibujarTesela(imagen, origen, disposicion);
                                dibujadas = true;
                            });
            if (dibujadas)
                lento_ = reloj.elapsed() >= DibujoLento;
        } else {
            lienzo.Borrar();
        }
        if (animacion_)
            animacion_->PintarFigura(lienzo);
        lienzo.EnDibujo();
        LienzoVisible visible(lienzo, caja_.Visible(), caja_.Zoom());
        if (!guardar)
            DibujarEn(visible, true, disposicion);
        if (encima_)
            encima_(visible);
        DibujarMarcasDePaso(visible);
    }
    // The tiles drawn laid the tree out; with none to draw, it already was, unless none is seen.
    QSize extension = Colocar(disposicion);
    // Once the view rests a moment, the tiles around it.
    if (guardar)
        anticipo_.start(EsperaParaAnticipar);
    mostrado_ = caja_.Desplazamiento();
    // While a step marks nodes, a drawing larger than the box leaves room past its ends for what
    // stands over the box, so that the view can bring any node clear of it (one that fits the box
    // gets no scroll bars for it).
    if (!dibujante_.ZonasDePaso().empty() || dibujante_.ZonaVaciaDePaso()) {
        const QSize tapado = caja_.TapadoEnLosBordes();
        const QSize vista = caja_.size() / caja_.Zoom();
        if (extension.width() > vista.width())
            extension.rwidth() += tapado.width();
        if (extension.height() > vista.height())
            extension.rheight() += tapado.height();
    }
    // A smaller drawing may leave the view past its end: the box then asks for this again.
    caja_.FijarExtension(extension);
    caja_.DescripcionCambiada();
}

void VistaDeArbol::DibujarSinBorrar()
{
    LienzoQt lienzo(caja_);
    lienzo.EnDibujo();
    LienzoVisible visible(lienzo, caja_.Visible(), caja_.Zoom());
    DibujarEn(visible, false, DisposicionElegida());
}

bool VistaDeArbol::Marcar(std::optional<QRect> zona, std::function<bool(Lienzo&)> marca)
{
    if (zona)
        Llevar(*zona);
    bool marcado = false;
    {
        LienzoQt lienzo(caja_);
        lienzo.EnDibujo();
        LienzoVisible visible(lienzo, caja_.Visible(), caja_.Zoom());
        marcado = marca(visible);
    }
    if (marcado)
        encima_ = [marca = std::move(marca)](Lienzo& lienzo) { marca(lienzo); };
    return marcado;
}

void VistaDeArbol::Centrar(const QRect& zona)
{
    std::vector<QRect> tapado;
    if (animacion_) {
        // The figure is painted into the box: it scrolls with nothing.
        tapado.push_back(animacion_->ZonaDeFigura());
    }
    caja_.CentrarZona(zona, tapado);
}

void VistaDeArbol::Llevar(const QRect& zona)
{
    if (Ajustes::Programa().PasoAPaso())
        Centrar(zona);
    else
        caja_.MostrarZona(zona);
}

void VistaDeArbol::MostrarCopiaAlZoom(double antes)
{
    // A point of the drawing stood at p * antes - mostrado_ in the box; it stands at
    // p * zoom - desplazamiento now.
    const double zoom = caja_.Zoom();
    const QPoint d = caja_.Desplazamiento();
    const QImage anterior = caja_.Imagen().copy();
    {
        QPainter pintor(&caja_.ImagenParaDibujar());
        pintor.fillRect(QRect(QPoint(), caja_.size()), caja_.palette().color(QPalette::Window));
        pintor.translate(-d.x(), -d.y());
        pintor.scale(zoom / antes, zoom / antes);
        pintor.translate(mostrado_.x(), mostrado_.y());
        pintor.drawImage(QPoint(), anterior);
    }
    caja_.repaint();
}

QSize VistaDeArbol::Colocar(Disposicion disposicion)
{
    if (colocacion_ && colocacion_->Tamano == caja_.size() && colocacion_->Dispuesta == disposicion)
        return colocacion_->Extension;
    // Laid out through a surface that sees nothing of the drawing: every position worked out, no
    // call drawn. Labels are measured in the box's font.
    QImage medida(1, 1, QImage::Format_ARGB32_Premultiplied);
    LienzoQt lienzo(medida, caja_, caja_.size(), Ajustes::Programa().FactorDeLetra());
    constexpr int Lejos = INT_MIN / 2;
    LienzoVisible ninguna(lienzo, Zona{Lejos, Lejos, Lejos + 1, Lejos + 1}, caja_.Zoom());
    return DibujarEn(ninguna, true, disposicion);
}

void VistaDeArbol::DibujarTesela(QImage& imagen, QPoint origen, Disposicion disposicion)
{
    LienzoQt lienzo(imagen, caja_, caja_.size(), Ajustes::Programa().FactorDeLetra());
    lienzo.EnZona(origen, imagen.deviceIndependentSize().toSize(), caja_.Zoom());
    LienzoVisible visible(lienzo, lienzo.Visible(), caja_.Zoom());
    DibujarEn(visible, true, disposicion);
}

VistaDeArbol::Vigencia VistaDeArbol::VigenciaActual() const
{
    return Vigencia{caja_.size(), caja_.Zoom(), DisposicionElegida(), Ajustes::Programa().FactorDeLetra(),
                    caja_.palette().color(QPalette::WindowText).rgba()};
}

void VistaDeArbol::Anticipar()
{
    // Not while a dialog waits: the command that opened it may be halfway through changing the tree.
    if (!caja_.isVisible() || !colocacion_ || vigencia_ != VigenciaActual() || QApplication::activeModalWidget())
        return;
    const Disposicion disposicion = vigencia_->Dispuesta;
    const bool faltan = teselas_.Anticipar(
        caja_.Desplazamiento(), caja_.size(), caja_.devicePixelRatioF(),
        [this, disposicion](QImage& imagen, QPoint origen) { DibujarTesela(imagen, origen, disposicion); });
    if (faltan)
        anticipo_.start(0);
}

QSize VistaDeArbol::DibujarEn(Lienzo& lienzo, bool marcas, Disposicion disposicion)
{
    const QSize tamano = caja_.size();
    // An export in another layout replaces colocacion_, so the next repaint in the chosen one
    // fails this test and lays out again.
    if (colocacion_ && colocacion_->Tamano == tamano && colocacion_->Dispuesta == disposicion) {
        dibujante_.PintarArbol(lienzo, tamano, marcas, disposicion, Posiciones::Guardadas);
        return colocacion_->Extension;
    }
    const QSize extension = dibujante_.PintarArbol(lienzo, tamano, marcas, disposicion, Posiciones::Calcular);
    colocacion_ = Colocacion{tamano, disposicion, extension};
    return extension;
}

namespace {

// A ring round a part of the drawing, clear of it: the ellipse through its corners, a little wider.
void Anillo(Lienzo& lienzo, const QRect& zona)
{
    const QPointF centro = QRectF(zona).center();
    const double a = zona.width() / std::sqrt(2.0) + 4;
    const double b = zona.height() / std::sqrt(2.0) + 4;
    lienzo.Elipse(static_cast<int>(std::lround(centro.x() - a)), static_cast<int>(std::lround(centro.y() - b)),
                  static_cast<int>(std::lround(centro.x() + a)), static_cast<int>(std::lround(centro.y() + b)));
}

} // namespace

// The mark of a step: a thick ring around each node it concerns, unlike the search's picture, and
// an orange one where it marks an empty place.
void VistaDeArbol::DibujarMarcasDePaso(Lienzo& lienzo) const
{
    dibujante_.DibujarSobrePaso(lienzo);
    const std::vector<QRect> zonas = dibujante_.ZonasDePaso();
    const std::optional<QRect> vacia = dibujante_.ZonaVaciaDePaso();
    if (zonas.empty() && !vacia)
        return;
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.AnchoPluma(4);
    if (vacia) {
        constexpr Color Vacio{230, 120, 0};
        lienzo.ColorPluma(Vacio);
        Anillo(lienzo, *vacia);
    }
    constexpr Color Marca{0, 102, 204};
    lienzo.ColorPluma(Marca);
    for (const QRect& zona : zonas)
        Anillo(lienzo, zona);
}
