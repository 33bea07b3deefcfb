#pragma once

#include "app/Encimados.h"
#include "trees/Lienzo.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QChildEvent;
class QKeyEvent;
class QPaintDevice;
class QPaintEvent;
class QPainter;
class QResizeEvent;
class QScrollBar;
class QWheelEvent;

// The zoom as a small label over a paint box: a widget of its own, not a text label, so that the one
// label over the box stays the steps' strip.
class EtiquetaDeZoom : public QWidget
{
public:
    explicit EtiquetaDeZoom(QWidget* padre);
    void FijarTexto(const QString& texto);
    QString Texto() const { return texto_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString texto_;
};

// A paint box: a widget that shows a picture kept in a backing image. Drawing goes into the image
// through a LienzoQt, at any time, and the widget shows the result; a plain expose only shows the
// image again. The image has the screen's device-pixel ratio, so drawings stay sharp on HiDPI.
// When the box first gets its size, and whenever its size changes, it asks for a full redraw.
//
// The box is also a view of a drawing that may be larger than itself: the drawing at a zoom,
// scrolled. Scroll bars stand over the box's right and bottom edges while the drawing at the zoom
// is larger than the box, so the box's own size, which drawings are laid out to, never changes.
// The wheel scrolls (with Shift, sideways; with Ctrl, it zooms around the pointer); after a click
// the box has the keyboard focus and the arrows, Page Up/Down, Home and End scroll.
// A zoom other than 100 % shows in a small label over the box's top-right corner, left of whatever
// else stands over that corner (the steps' log), never changing the box's size.
class CajaDibujo : public QWidget
{
    Q_OBJECT

public:
    explicit CajaDibujo(QWidget* padre = nullptr);

    static constexpr double ZoomMinimo = 0.1;
    static constexpr double ZoomMaximo = 4.0;

    double Zoom() const { return zoom_; }
    // The zoom, keeping the drawing's point under ancla (in the box) where it is.
    void FijarZoom(double zoom, QPointF ancla = QPointF());
    // The next zoom step up or down, between ZoomMinimo and ZoomMaximo.
    double ZoomSiguiente(bool acercar) const;
    // The zoom at which the whole drawing fits the box (below ZoomMinimo if it must), from the top.
    void AjustarAlDibujo();
    // Back to 100 %, at the top-left corner.
    void RestablecerVista();

    // The size of the whole drawing at 100 %; the scroll bars follow it.
    void FijarExtension(QSize extension);
    QSize Extension() const { return extension_; }
    // The top-left corner of what is seen, in pixels of the drawing at the zoom.
    QPoint Desplazamiento() const;
    // What is seen, in the drawing's own coordinates (100 %).
    Zona Visible() const;
    // What a part of the drawing at a zoom, from desde (in its pixels at that zoom) and tamano large,
    // shows in the drawing's own coordinates.
    static Zona VisibleDesde(QPoint desde, QSize tamano, double zoom);
    // Where a point of the drawing stands in the box.
    QPoint EnCaja(QPoint enDibujo) const;
    // Scrolls as little as needed to show a part of the drawing whole (its top-left corner first).
    void MostrarZona(const QRect& enDibujo);
    // Shows a part of the drawing whole and clear of what stands over the box: the widgets over it
    // (but its scroll bars) and tapado (rectangles in the box's coordinates). Where it already is,
    // nothing moves; otherwise it is centred in the part of the box left clear, as far as the
    // scroll bars reach.
    void CentrarZona(const QRect& enDibujo, const std::vector<QRect>& tapado = {});
    // How much of the box the widgets over it cover from its right edge and from its bottom edge,
    // in pixels of the drawing at 100 %: a drawing that leaves that much room past its end can
    // bring its last nodes clear of them.
    QSize TapadoEnLosBordes() const;

    // What the drawing shows, in words, for screen readers; worked out only when one asks. The box
    // tells them when it may have changed.
    void FijarDescripcion(std::function<QString()> describir) { describir_ = std::move(describir); }
    QString Descripcion() const { return describir_ ? describir_() : QString(); }
    void DescripcionCambiada();

    // The picture drawn for a role; its background (the colour of its lower-left pixel) is left out.
    // It is decoded when first drawn or measured, at the box's pixel ratio as it is now: an empty
    // tree, as every window starts with, needs none.
    void FijarImagen(Imagen imagen, const QString& recurso);
    QSize TamanoImagen(Imagen imagen) const;

    const QImage& Imagen() const { return imagen_; }
    // The image to draw into, made anew first when the box's size or pixel ratio changed.
    QImage& ImagenParaDibujar()
    {
        PrepararImagen();
        return imagen_;
    }
    // The picture for a role, or none.
    const QPixmap* ImagenDe(::Imagen imagen) const;

signals:
    void Redibujar();
    // The zoom or the scrolling changed: what is seen must be drawn again.
    void VistaCambiada();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void childEvent(QChildEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ColocarEtiquetaDeZoom();
    bool PrepararImagen();
    void AjustarBarras();

    struct Dibujo
    {
        QString Recurso;
        qreal Proporcion = 1;
        std::optional<QPixmap> Leido;
    };
    const QPixmap& Leido(Dibujo& dibujo) const;

    QImage imagen_;
    mutable std::map<::Imagen, Dibujo> imagenes_;
    double zoom_ = 1.0;
    QSize extension_;
    QScrollBar* vertical_;
    QScrollBar* horizontal_;
    EtiquetaDeZoom* etiquetaZoom_ = nullptr; // made after the scroll bars, whose coming childEvent sees
    bool ajustando_ = false;
    std::function<QString()> describir_;
};

class NivelesDePila;

// Draws on a paint box's image with antialiasing; the box shows the result when the drawing ends.
// Each surface starts with a black pen 1 pixel wide, a solid white brush and the box's font: a
// drawing sets what it needs, nothing carries over from an earlier one. Coordinates are the box's
// until EnDibujo, then the drawing's as the box's view shows it.
// A surface may also draw a box's drawing elsewhere (an image, a vector file, a page), with the
// box's pictures, colours and font, on an area of the given size; its labels factorDeLetra larger
// than they are measured, as the box draws them with Letra Grande.
class LienzoQt : public Lienzo
{
public:
    explicit LienzoQt(CajaDibujo& caja);
    LienzoQt(QPaintDevice& destino, const CajaDibujo& caja, QSize tamano, double factorDeLetra = 1.0);
    ~LienzoQt() override;
    LienzoQt(const LienzoQt&) = delete;
    LienzoQt& operator=(const LienzoQt&) = delete;

    int Ancho() const override;
    int Alto() const override;
    Color ColorFondo() const override;

    void ColorPluma(Color color) override;
    void AnchoPluma(int ancho) override;
    void ColorBrocha(Color color) override;
    void Brocha(EstiloBrocha estilo) override;
    void FuentePixeles(int alto) override;
    void FuentePuntos(int puntos) override;
    void Negrita(bool negrita) override;

    void MoverA(int x, int y) override;
    void LineaA(int x, int y) override;
    void Rectangulo(int x1, int y1, int x2, int y2) override;
    void Elipse(int x1, int y1, int x2, int y2) override;
    void Dibujo(::Imagen imagen, int x, int y) override;
    void Texto(int x, int y, const std::string& texto) override;
    void NumerosEncimados(int x, int y, const std::vector<std::int32_t>& numeros) override;
    bool RepetirNoCambia() const override;
    bool DibujaNivelesDePila() const override;
    void NivelDePila(::Imagen imagen, int x, int y, int r, const std::vector<TramoDePila>& tramos) override;
    int AnchoTexto(const std::string& texto) const override;

    Zona Visible() const override { return visible_; }

    // From here on, coordinates are the drawing's, at the box's zoom and scrolling.
    void EnDibujo();
    // From here on, coordinates are the drawing's at zoom, with the point origen of the drawing at
    // that zoom at the surface's top-left corner; the surface shows mostrado of it (in pixels at the
    // zoom).
    void EnZona(QPoint origen, QSize mostrado, double zoom);
    QPainter& Pintor()
    {
        EscribirEncimados();
        return *pintor_;
    }

    // A picture of the window's own (the animation's figure), with its background already clear.
    void DibujarPixmap(const QPixmap& pixmap, int x, int y);
    // The start of every full redraw: the whole surface in the paint box's background colour,
    // drawn with pen and brush of that colour (which the surface keeps afterwards).
    void Borrar();

private:
    void AplicarPluma();
    void AplicarBrocha();
    // A label without background on an image, from its glyphs as shaped once (Rotulos).
    void EscribirGlifos(int x, int y, const std::string& texto);
    // The numbers counted so far (Encimados), written before anything covers their place: before a
    // call that can touch them, in the drawing's coordinates, unless it is a line in their colour.
    void EscribirEncimados();
    void EscribirEncimadosBajo(const QRectF& zona);

    const CajaDibujo& caja_;
    CajaDibujo* mostrar_ = nullptr; // the box that shows what is drawn, when drawing on its image
    QSize tamano_;
    std::unique_ptr<QPainter> pintor_;
    Zona visible_ = Lienzo::Visible();
    QColor pluma_{Qt::black};
    int anchoPluma_ = 1;
    QColor brocha_{Qt::white};
    EstiloBrocha estiloBrocha_ = EstiloBrocha::Solida;
    QFont fuente_;
    // On the box, labels are drawn Letra Grande's factor larger, but measured (and so laid out) at
    // the size the drawing asks for, so that no node moves.
    double factor_ = 1.0;
    QFont medida_;
    QPoint posicion_;
    // Whether labels go as glyphs shaped once: on images. Printers and vector files get the text.
    bool glifos_ = false;
    // Whether the painter holds the text's pen rather than the drawing's.
    bool plumaDeTexto_ = false;
    Encimados encimados_;
    std::unique_ptr<NivelesDePila> niveles_; // made when first needed
};

// Loads a picture, with its @2x variant where the screen needs it, and makes the colour of its
// lower-left pixel transparent.
QPixmap ImagenTransparente(const QString& recurso, qreal proporcion);
