#pragma once

#include "Lienzo.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <map>

class QPainter;

// A paint box: a widget that shows a picture kept in a backing image. Drawing goes into the image
// through a LienzoQt, at any time, and the widget shows the result; a plain expose only shows the
// image again. The image has the screen's device-pixel ratio, so drawings stay sharp on HiDPI.
// When the box first gets its size, and whenever its size changes, it asks for a full redraw.
class CajaDibujo : public QWidget
{
    Q_OBJECT

public:
    explicit CajaDibujo(QWidget* padre = nullptr);

    // The picture drawn for a role; its background (the colour of its lower-left pixel) is left out.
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

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    bool PrepararImagen();

    QImage imagen_;
    std::map<::Imagen, QPixmap> imagenes_;
};

// Draws on a paint box's image with antialiasing; the box shows the result when the drawing ends.
// Each surface starts with a black pen 1 pixel wide, a solid white brush and the box's font: a
// drawing sets what it needs, nothing carries over from an earlier one.
class LienzoQt : public Lienzo
{
public:
    explicit LienzoQt(CajaDibujo& caja);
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
    int AnchoTexto(const std::string& texto) const override;

    // A picture of the window's own (the animation's figure), with its background already clear.
    void DibujarPixmap(const QPixmap& pixmap, int x, int y);
    // The start of every full redraw: the whole surface in the paint box's background colour,
    // drawn with pen and brush of that colour (which the surface keeps afterwards).
    void Borrar();

private:
    void AplicarPluma();
    void AplicarBrocha();

    CajaDibujo& caja_;
    std::unique_ptr<QPainter> pintor_;
    QColor pluma_{Qt::black};
    int anchoPluma_ = 1;
    QColor brocha_{Qt::white};
    EstiloBrocha estiloBrocha_ = EstiloBrocha::Solida;
    QFont fuente_;
    QPoint posicion_;
};

// Loads a picture, with its @2x variant where the screen needs it, and makes the colour of its
// lower-left pixel transparent.
QPixmap ImagenTransparente(const QString& recurso, qreal proporcion);
