/*
 * Turns drawing calls into SVG text that goes out to a device in pieces. The constructor writes
 * the header and opens an outer group, each drawing call appends elements through the Poner
 * overloads, and Terminar closes everything and must come last. Pen and font settings are only
 * stored; Agrupar writes them when the next element that needs them is drawn. The first failed
 * write clears bien_, and from then on the text is thrown away.
 */
#include "app/LienzoSvg.h"

#include "app/CajaDibujo.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <charconv>
#include <cstddef>
#include <cstdint>

namespace {

// What is written is handed to the device in pieces of about this size.
constexpr std::size_t Pieza = 1 << 16;

// The length the document gives the drawing on paper, as a vector file's viewers take it: the
// drawing's pixels at 72 per inch, in millimetres.
QString Milimetros(int pixeles)
{
    // A width of 720 pixels gives 720 * 25.4 / 72 = 254, written "254mm".
    return QString::number(pixeles * 25.4 / 72) + QStringLiteral("mm");
}

// These are the ids that DefinirImagen declares and Dibujo refers to, so both must take them from
// here.
const char* Nombre(Imagen imagen)
{
    return imagen == Imagen::Nodo ? "nodo" : "resaltado";
}

// Drops the alpha channel: colours are written opaque.
Color DeQColor(const QColor& color)
{
    return Color{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                 static_cast<std::uint8_t>(color.blue())};
}

} // namespace

LienzoSvg::LienzoSvg(QIODevice& destino, const CajaDibujo& caja, QSize tamano, const QString& titulo)
    : destino_(destino)
    , caja_(caja)
    , tamano_(tamano)
    , fuente_(caja.font())
    , colorTexto_(DeQColor(caja.palette().color(QPalette::WindowText)))
{
    // The extra room lets a short text cross the Pieza mark without a reallocation.
    pendiente_.reserve(Pieza + 4096);
    Poner("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"");
    Poner(Milimetros(tamano.width()).toStdString());
    Poner("\" height=\"");
    Poner(Milimetros(tamano.height()).toStdString());
    // The viewBox makes one SVG unit one drawing pixel whatever the size in millimetres, so
    // coordinates are written unchanged.
    Poner("\" viewBox=\"0 0 ");
    Poner(tamano.width());
    Poner(" ");
    Poner(tamano.height());
    Poner("\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\" "
          "baseProfile=\"tiny\">\n<title>");
    PonerEscapado(titulo.toStdString());
    // What never changes goes on the group around everything; lines and outlines are drawn as a
    // QPainter draws them with the surface's pen (square caps, mitred joins).
    Poner("</title>\n<g fill=\"none\" stroke-linecap=\"square\" stroke-linejoin=\"miter\" stroke-miterlimit=\"2\" "
          "font-family=\"");
    PonerEscapado(fuente_.family().toStdString());
    Poner("\" font-style=\"normal\">\n");
}

// The style group is inside the outer one, so it closes first. The result also covers the writes
// made while drawing, since bien_ never returns to true.
bool LienzoSvg::Terminar()
{
    if (grupo_)
        Poner("</g>\n");
    grupo_.reset();
    Poner("</g>\n</svg>\n");
    Vaciar();
    return bien_;
}

Color LienzoSvg::ColorFondo() const
{
    return DeQColor(caja_.palette().color(QPalette::Window));
}

void LienzoSvg::FuentePixeles(int alto)
{
    // A font set in points has a pixel size of -1, so the first size in pixels always takes
    // effect.
    if (fuente_.pixelSize() == alto)
        return;
    fuente_.setPixelSize(alto);
    FuenteCambiada();
}

// The division is whole: 10 points give 960 / 72 = 13 pixels.
void LienzoSvg::FuentePuntos(int puntos)
{
    // As LienzoQt: sizes in points are meant for 96 pixels per inch.
    FuentePixeles(puntos * 96 / 72);
}

void LienzoSvg::Negrita(bool negrita)
{
    if (fuente_.bold() == negrita)
        return;
    fuente_.setBold(negrita);
    FuenteCambiada();
}

// Writes nothing; the position is where the next LineaA starts.
void LienzoSvg::MoverA(int x, int y)
{
    x_ = x;
    y_ = y;
}

// Each segment is its own element, and its end becomes the new position. MoverA(0, 0), LineaA(10,
// 0), LineaA(10, 5) write "0,0 10,0" and then "10,0 10,5".
void LienzoSvg::LineaA(int x, int y)
{
    Agrupar();
    Poner("<polyline points=\"");
    Poner(x_);
    Poner(",");
    Poner(y_);
    Poner(" ");
    Poner(x);
    Poner(",");
    Poner(y);
    Poner("\"/>\n");
    x_ = x;
    y_ = y;
}

void LienzoSvg::Rectangulo(int x1, int y1, int x2, int y2)
{
    // The shape covers x1 .. x2 - 1 and y1 .. y2 - 1, as LienzoQt's rectangle of those corners.
    if (x2 <= x1 || y2 <= y1)
        return;
    Agrupar();
    Poner("<rect x=\"");
    Poner(x1);
    Poner("\" y=\"");
    Poner(y1);
    Poner("\" width=\"");
    Poner(x2 - x1);
    Poner("\" height=\"");
    Poner(y2 - y1);
    Poner("\"");
    Rellenar();
    Poner("/>\n");
}

void LienzoSvg::Elipse(int x1, int y1, int x2, int y2)
{
    // Empty or reversed corners draw nothing, and return before a group is opened for them.
    if (x2 <= x1 || y2 <= y1)
        return;
    Agrupar();
    // Halved as doubles to keep half pixels: corners 0,0 and 5,4 give a centre of 2.5,2 and radii
    // of 2.5 and 2.
    const double rx = (x2 - x1) / 2.0;
    const double ry = (y2 - y1) / 2.0;
    Poner("<ellipse cx=\"");
    Poner(x1 + rx);
    Poner("\" cy=\"");
    Poner(y1 + ry);
    Poner("\" rx=\"");
    Poner(rx);
    Poner("\" ry=\"");
    Poner(ry);
    Poner("\"");
    Rellenar();
    Poner("/>\n");
}

// Needs no Agrupar, as a picture uses neither pen nor font. Its definition may land inside
// whatever group is open; an id is valid throughout the document.
void LienzoSvg::Dibujo(Imagen imagen, int x, int y)
{
    const QPixmap* dibujo = caja_.ImagenDe(imagen);
    if (!dibujo || dibujo->isNull())
        return;
    if (!definidas_.contains(imagen))
        DefinirImagen(imagen, *dibujo);
    Poner("<use xlink:href=\"#");
    Poner(Nombre(imagen));
    Poner("\" x=\"");
    Poner(x);
    Poner("\" y=\"");
    Poner(y);
    Poner("\"/>\n");
}

void LienzoSvg::DefinirImagen(Imagen imagen, const QPixmap& dibujo)
{
    QByteArray png;
    {
        // The inner block ends the buffer before the bytes it wrote are read.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        dibujo.save(&buffer, "PNG");
    }
    // At the box's pixel ratio, shown at its size in the drawing's pixels.
    const QSize tamano = dibujo.deviceIndependentSize().toSize();
    Poner("<defs><image id=\"");
    Poner(Nombre(imagen));
    Poner("\" width=\"");
    Poner(tamano.width());
    Poner("\" height=\"");
    Poner(tamano.height());
    Poner("\" preserveAspectRatio=\"none\" image-rendering=\"optimizeQuality\" xlink:href=\"data:image/png;base64,");
    // Base64 has no character that XML must escape, so it goes out as it is.
    Poner(std::string_view(png.toBase64().constData()));
    Poner("\"/></defs>\n");
    definidas_.insert(imagen);
}

void LienzoSvg::Texto(int x, int y, const std::string& texto)
{
    if (texto.empty())
        return;
    Agrupar();
    if (estiloBrocha_ == EstiloBrocha::Solida) {
        // The background LienzoQt fills: the text's bounding box, drawn from its top-left corner.
        constexpr int Forma = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
        // The empty rectangle only fixes the corner; the box returned grows from it to the text's
        // size.
        const QRect fondo
            = MedidasDeFuente().Enteras.boundingRect(QRect(x, y, 0, 0), Forma, QString::fromStdString(texto));
        Poner("<rect x=\"");
        Poner(fondo.x());
        Poner("\" y=\"");
        Poner(fondo.y());
        Poner("\" width=\"");
        Poner(fondo.width());
        Poner("\" height=\"");
        Poner(fondo.height());
        Poner("\" fill=\"");
        Poner(brocha_);
        Poner("\" stroke=\"none\"/>\n");
    }
    // SVG places a text by its baseline, one ascent below its top (a multiple of 1/64: written exactly).
    const double linea = y + MedidasDeFuente().Ascenso;
    // Without stroke="none" the letters would inherit the group's pen and be outlined.
    Poner("<text fill=\"");
    Poner(colorTexto_);
    Poner("\" stroke=\"none\"");
    // SVG otherwise merges runs of spaces and trims those at the ends.
    if (texto.find(' ') != std::string::npos)
        Poner(" xml:space=\"preserve\"");
    Poner(" x=\"");
    Poner(x);
    Poner("\" y=\"");
    Poner(linea);
    Poner("\">");
    PonerEscapado(texto);
    Poner("</text>\n");
}

int LienzoSvg::AnchoTexto(const std::string& texto) const
{
    return MedidasDeFuente().Enteras.horizontalAdvance(QString::fromStdString(texto));
}

// The cache holds for the current font only, so whatever changes fuente_ must call FuenteCambiada.
const LienzoSvg::Medidas& LienzoSvg::MedidasDeFuente() const
{
    if (!medidas_)
        medidas_.emplace(Medidas{QFontMetrics(fuente_), QFontMetricsF(fuente_).ascent()});
    return *medidas_;
}

// Style groups follow one another and never nest. Ten lines with the same pen and font share one
// group. The brush is not part of the style: Rellenar and Texto write it on the element itself.
void LienzoSvg::Agrupar()
{
    const Estilo estilo{pluma_, anchoPluma_, fuente_.pixelSize(), fuente_.weight()};
    if (grupo_ == estilo)
        return;
    if (grupo_)
        Poner("</g>\n");
    Poner("<g stroke=\"");
    Poner(estilo.Pluma);
    Poner("\" stroke-width=\"");
    Poner(estilo.AnchoPluma);
    // A font in points (the box's own, before a drawing sets one) is given in the pixels it has.
    Poner("\" font-size=\"");
    Poner(estilo.AltoFuente > 0 ? estilo.AltoFuente : QFontInfo(fuente_).pixelSize());
    Poner("\" font-weight=\"");
    Poner(estilo.Peso);
    Poner("\">\n");
    grupo_ = estilo;
}

// Must be called while the element's tag is still open. With no solid brush nothing is written,
// and the outer group's fill="none" applies.
void LienzoSvg::Rellenar()
{
    if (estiloBrocha_ == EstiloBrocha::Solida) {
        Poner(" fill=\"");
        Poner(brocha_);
        Poner("\"");
    }
}

void LienzoSvg::Poner(std::string_view texto)
{
    pendiente_.append(texto);
    if (pendiente_.size() >= Pieza)
        Vaciar();
}

void LienzoSvg::Poner(int numero)
{
    // Enough for the longest int, "-2147483648", at 11 characters; to_chars adds no terminator and
    // ignores the locale.
    char cifras[16];
    const auto fin = std::to_chars(cifras, cifras + sizeof cifras, numero).ptr;
    Poner(std::string_view(cifras, static_cast<std::size_t>(fin - cifras)));
}

void LienzoSvg::Poner(double numero)
{
    // The shortest digits that read back as the same double: 2.5 is "2.5" and 2.0 is "2".
    char cifras[32];
    const auto fin = std::to_chars(cifras, cifras + sizeof cifras, numero).ptr;
    Poner(std::string_view(cifras, static_cast<std::size_t>(fin - cifras)));
}

void LienzoSvg::Poner(Color color)
{
    static constexpr char Cifras[] = "0123456789abcdef";
    // Each component gives two digits, high half first: 171 is 10 and 11, so "ab". There is no
    // terminator, hence the explicit length below.
    const char texto[] = {'#',
                          Cifras[color.Rojo >> 4],
                          Cifras[color.Rojo & 15],
                          Cifras[color.Verde >> 4],
                          Cifras[color.Verde & 15],
                          Cifras[color.Azul >> 4],
                          Cifras[color.Azul & 15]};
    Poner(std::string_view(texto, sizeof texto));
}

void LienzoSvg::PonerEscapado(std::string_view texto)
{
    // Start of the stretch not yet written. For "a<b", the sign at 1 writes "a" and "&lt;" and
    // moves this to 2; the last line writes "b".
    std::size_t desde = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // Unsigned, so that the UTF-8 bytes from 0x80 up are not taken for control characters.
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        std::string_view en;
        if (c == '&')
            en = "&amp;";
        else if (c == '<')
            en = "&lt;";
        else if (c == '>')
            en = "&gt;";
        else if (c == '"')
            en = "&quot;";
        else if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            en = " "; // no XML document may hold the other control characters
        else
            continue;
        Poner(texto.substr(desde, i - desde));
        Poner(en);
        desde = i + 1;
    }
    Poner(texto.substr(desde));
}

void LienzoSvg::Vaciar()
{
    // A short write counts as a failure. The text is cleared either way, so memory stays bounded
    // after one.
    if (bien_ && !pendiente_.empty())
        bien_ = destino_.write(pendiente_.data(), static_cast<qint64>(pendiente_.size()))
            == static_cast<qint64>(pendiente_.size());
    pendiente_.clear();
}
