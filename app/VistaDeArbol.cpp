#include "app/VistaDeArbol.h"

#include "app/Ajustes.h"
#include "app/Animacion.h"
#include "app/CajaDibujo.h"
#include "app/MenuVer.h"
#include "trees/LienzoVisible.h"

#include <QPointF>
#include <QRectF>
#include <cmath>
#include <utility>
#include <vector>

VistaDeArbol::VistaDeArbol(Dibujante& dibujante, QMainWindow& ventana, CajaDibujo& caja, const QString& carpeta)
    : dibujante_(dibujante)
    , caja_(caja)
    , menu_(new MenuVer(
          &ventana, &caja,
          [this](Lienzo& lienzo, Disposicion disposicion) { return DibujoCompleto(lienzo, disposicion); }, carpeta))
{ }

Disposicion VistaDeArbol::DisposicionElegida() const
{
    return menu_->DisposicionElegida();
}

void VistaDeArbol::Repintar()
{
    QSize extension;
    {
        LienzoQt lienzo(caja_);
        lienzo.Borrar();
        if (animacion_)
            animacion_->PintarFigura(lienzo);
        lienzo.EnDibujo();
        LienzoVisible visible(lienzo, caja_.Visible(), caja_.Zoom());
        extension = DibujarEn(visible, true, DisposicionElegida());
        if (encima_)
            encima_(visible);
        DibujarMarcasDePaso(visible);
    }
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

QSize VistaDeArbol::DibujarEn(Lienzo& lienzo, bool marcas, Disposicion disposicion)
{
    const QSize tamano = caja_.size();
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
