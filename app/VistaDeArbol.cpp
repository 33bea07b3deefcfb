/*
 * Draws a tree into a scrolling box, reusing the last layout while it still holds. Repintar,
 * DibujarSinBorrar and the menu's DibujoCompleto all reach the tree through DibujarEn, which
 * decides whether node positions are worked out again. Marcar draws a mark at once and keeps it in
 * encima_ for later repaints.
 */
#include "app/VistaDeArbol.h"

#include "app/Animacion.h"
#include "app/CajaDibujo.h"
#include "app/MenuVer.h"
#include "trees/LienzoVisible.h"

#include <utility>

// The menu's callback holds this, so the object must stay at its address while the menu can call
// it.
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
        // The rings come after DibujarEn, since their zones are read from the positions it has
        // just settled.
        DibujarMarcasDePaso(visible);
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
    // Scrolling comes first because visible takes the box's visible part when it is built.
    if (zona)
        caja_.MostrarZona(*zona);
    bool marcado = false;
    {
        LienzoQt lienzo(caja_);
        lienzo.EnDibujo();
        LienzoVisible visible(lienzo, caja_.Visible(), caja_.Zoom());
        marcado = marca(visible);
    }
    // A marca that returns false leaves the earlier encima_ in place.
    if (marcado)
        encima_ = [marca = std::move(marca)](Lienzo& lienzo) { marca(lienzo); };
    return marcado;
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

// The mark of a step: a thick ring around each node it concerns, unlike the search's picture.
void VistaDeArbol::DibujarMarcasDePaso(Lienzo& lienzo) const
{
    const std::vector<QRect> zonas = dibujante_.ZonasDePaso();
    if (zonas.empty())
        return;
    constexpr Color Anillo{0, 102, 204};
    lienzo.ColorPluma(Anillo);
    lienzo.AnchoPluma(4);
    lienzo.Brocha(EstiloBrocha::Transparente);
    for (const QRect& zona : zonas) {
        const QRect anillo = zona.adjusted(-7, -7, 7, 7);
        // QRect's right() is left + width - 1, hence the + 1: a 40 by 40 zone at 100, 50 gives 93,
        // 43, 147, 97.
        lienzo.Elipse(anillo.left(), anillo.top(), anillo.right() + 1, anillo.bottom() + 1);
    }
}
