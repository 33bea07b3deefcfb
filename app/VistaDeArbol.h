#pragma once

#include "app/Teselas.h"
#include "trees/Lienzo.h"

#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class Animacion;
class CajaDibujo;
class MenuVer;
class QMainWindow;

// A tree window's drawing as its paint box shows it, with the window's Ver menu: the tree drawn
// through the window's drawing and laid out only when the tree, the layout or the box's size
// changed since it last was; the mark of the latest search and the rings of the step shown drawn
// over it, again whenever the view is repainted.
// The tree's drawing at the present zoom is kept in tiles: scrolling, and drawing the same view
// again, copy what was drawn; the tiles go when the tree, the layout, the zoom, the box or the
// labels' size change. Once the view rests, the tiles just around it are drawn ahead. Where drawing
// the view is slow, a zoom first shows the picture it had, scaled, while the new one is drawn.
class VistaDeArbol
{
public:
    // What the window draws.
    class Dibujante
    {
    public:
        // The window's drawing of its tree on a surface the size of the paint box. With marcas it
        // adds what marks the tree (the AVL window's subtree out of balance); the search draws the
        // tree alone. With Posiciones::Guardadas it may skip the layout: the nodes hold the
        // positions of this very layout; a drawing may always lay out. Returns the size of the
        // whole drawing at 100 %.
        virtual QSize PintarArbol(Lienzo& lienzo, QSize tamano, bool marcas, Disposicion disposicion,
                                  Posiciones posiciones)
            = 0;
        // Where the nodes the step shown concerns stand in the drawing, as last laid out, and the
        // empty place it marks, if any; what it draws over the tree besides.
        virtual std::vector<QRect> ZonasDePaso() const = 0;
        virtual std::optional<QRect> ZonaVaciaDePaso() const { return std::nullopt; }
        virtual void DibujarSobrePaso(Lienzo& /*lienzo*/) const { }
        // Whether the tree drawn has no node: its drawing is too cheap to keep.
        virtual bool SinNodos() const { return false; }

    protected:
        ~Dibujante() = default;
    };

    // The Ver menu is made on ventana, its exports starting in carpeta.
    VistaDeArbol(Dibujante& dibujante, QMainWindow& ventana, CajaDibujo& caja, const QString& carpeta);

    MenuVer& Menu() const { return *menu_; }
    // The figure of the deletion animation, part of every full redraw.
    void FijarAnimacion(const Animacion* animacion) { animacion_ = animacion; }
    Disposicion DisposicionElegida() const;

    // The tree may have changed: the next drawing lays it out.
    void Recolocar();
    // What the view shows, drawn again: the box cleared, the figure, the tree, the mark of the
    // latest search and the rings of the step shown.
    void Repintar();
    // The latest search's mark goes (Repintar shows it gone).
    void OlvidarMarca() { encima_ = {}; }
    // The tree drawn again over what the box shows, without clearing first.
    void DibujarSinBorrar();
    // Scrolls the part zona of the drawing into view, if there is one (Llevar), then draws marca
    // over the tree; a mark drawn is drawn again whenever the view is repainted, until OlvidarMarca.
    bool Marcar(std::optional<QRect> zona, std::function<bool(Lienzo&)> marca);
    // Brings a part of the drawing into view, clear of what stands over the box (the widgets over
    // it, the animation's figure), centred unless it already is in view.
    void Centrar(const QRect& zona);
    // Brings a part of the drawing into view for a command: with Paso a Paso on, as Centrar does,
    // clear of the steps' widgets; otherwise scrolled as little as needed, as the commands always
    // have.
    void Llevar(const QRect& zona);
    // The tree with its marking, laid out as given, on a surface the size of the paint box at 100 %.
    QSize DibujoCompleto(Lienzo& lienzo, Disposicion disposicion) { return DibujarEn(lienzo, true, disposicion); }

private:
    QSize DibujarEn(Lienzo& lienzo, bool marcas, Disposicion disposicion);
    // The tree laid out (without drawing a thing) unless it already is; its drawing's size.
    QSize Colocar(Disposicion disposicion);
    void DibujarTesela(QImage& imagen, QPoint origen, Disposicion disposicion);
    void Anticipar();
    // The picture the box shows, drawn at antes, scaled to the present zoom and shown at once.
    void MostrarCopiaAlZoom(double antes);
    void DibujarMarcasDePaso(Lienzo& lienzo) const;

    // The layout the nodes' positions come from: the box's size and the layout they were worked out
    // for, and the drawing's size then; none once the tree may have changed.
    struct Colocacion
    {
        QSize Tamano;
        Disposicion Dispuesta;
        QSize Extension;
    };

    Dibujante& dibujante_;
    CajaDibujo& caja_;
    MenuVer* menu_;
    const Animacion* animacion_ = nullptr;
    std::function<void(Lienzo&)> encima_; // the mark drawn over the tree
    std::optional<Colocacion> colocacion_;

    // What the tiles were drawn for, besides the tree and its layout.
    struct Vigencia
    {
        QSize Tamano;
        double Zoom = 1;
        Disposicion Dispuesta = Disposicion::Normal;
        double Letra = 1;
        QRgb Texto = 0;
        friend bool operator==(const Vigencia&, const Vigencia&) = default;
    };
    Vigencia VigenciaActual() const;
    std::optional<Vigencia> vigencia_;
    Teselas teselas_;
    QTimer anticipo_;
    // Where the view stood when last painted, and whether its last drawing was slow.
    QPoint mostrado_;
    bool lento_ = false;
};
