#pragma once

#include "trees/Lienzo.h"

#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class CajaDibujo;
class QIODevice;
class QPixmap;

// A surface that writes a paint box's drawing as an SVG document to a device while it is drawn, so
// that a drawing of any size costs a small buffer, not a document in memory. Lines, rectangles,
// ellipses and texts become SVG shapes and text; each picture is embedded once (a PNG in <defs>,
// where it is first drawn) and every drawing of it is a <use>. It draws with the box's pictures,
// colours and font on an area of the given size, as LienzoQt would: a black pen 1 pixel wide, a
// solid white brush and the box's font to start with, texts in the window's text colour.
//
// The document is complete only after Terminar; writing stops at the first write that fails.
class LienzoSvg final : public Lienzo
{
public:
    LienzoSvg(QIODevice& destino, const CajaDibujo& caja, QSize tamano, const QString& titulo);
    LienzoSvg(const LienzoSvg&) = delete;
    LienzoSvg& operator=(const LienzoSvg&) = delete;

    // Closes the document and writes what is left; whether every write succeeded.
    bool Terminar();

    int Ancho() const override { return tamano_.width(); }
    int Alto() const override { return tamano_.height(); }
    Color ColorFondo() const override;

    void ColorPluma(Color color) override { pluma_ = color; }
    void AnchoPluma(int ancho) override { anchoPluma_ = ancho; }
    void ColorBrocha(Color color) override { brocha_ = color; }
    void Brocha(EstiloBrocha estilo) override { estiloBrocha_ = estilo; }
    void FuentePixeles(int alto) override;
    void FuentePuntos(int puntos) override;
    void Negrita(bool negrita) override;

    void MoverA(int x, int y) override;
    void LineaA(int x, int y) override;
    void Rectangulo(int x1, int y1, int x2, int y2) override;
    void Elipse(int x1, int y1, int x2, int y2) override;
    void Dibujo(Imagen imagen, int x, int y) override;
    void Texto(int x, int y, const std::string& texto) override;
    int AnchoTexto(const std::string& texto) const override;

private:
    // What the group around the elements gives them: the pen and the font.
    struct Estilo
    {
        Color Pluma;
        int AnchoPluma;
        int AltoFuente;
        int Peso;
        friend bool operator==(const Estilo&, const Estilo&) = default;
    };

    void Poner(std::string_view texto);
    void Poner(int numero);
    void Poner(double numero);
    void Poner(Color color);
    void PonerEscapado(std::string_view texto);
    // Opens a group with the pen and font now set, unless the one open has them.
    void Agrupar();
    // Fills an element with the brush, when the brush is solid.
    void Rellenar();
    void DefinirImagen(Imagen imagen, const QPixmap& dibujo);
    void Vaciar();
    // The font's measures, worked out once for each font.
    struct Medidas
    {
        QFontMetrics Enteras;
        double Ascenso;
    };
    const Medidas& MedidasDeFuente() const;
    void FuenteCambiada() { medidas_.reset(); }

    QIODevice& destino_;
    const CajaDibujo& caja_;
    QSize tamano_;
    bool bien_ = true;
    std::string pendiente_; // what is written but not yet handed to the device

    Color pluma_ = Negro;
    int anchoPluma_ = 1;
    Color brocha_ = Blanco;
    EstiloBrocha estiloBrocha_ = EstiloBrocha::Solida;
    QFont fuente_;
    mutable std::optional<Medidas> medidas_;
    Color colorTexto_;
    int x_ = 0;
    int y_ = 0;

    std::optional<Estilo> grupo_; // the style of the group open, if any
    std::set<Imagen> definidas_;
};
