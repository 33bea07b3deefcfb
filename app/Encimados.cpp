#include "app/Encimados.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <utility>

namespace {

// A glyph's ink as the painter writes it at one fraction of a pixel: for each pixel of its box,
// -ln(1 - a), so that ink written over ink adds up.
struct Mascara
{
    int X = 0; // the box's top-left corner from the pixel the glyph's origin falls in
    int Y = 0;
    int Ancho = 0;
    int Alto = 0;
    std::vector<float> Tinta;
    std::vector<std::uint8_t> Alfa; // and the coverage itself
};

// The ink of a pixel the glyph covers wholly: enough that no writing lets anything through.
constexpr float TintaPlena = 12.0F;

// The masks of one font at one scale, kept from one drawing to the next. The painter places a glyph
// at a few fractions of a pixel only: the fractions that write a sample glyph alike are found once,
// and each glyph's mask is made once for each of those.
class Mascaras
{
public:
    static Mascaras& DelPrograma()
    {
        static Mascaras mascaras;
        return mascaras;
    }

    // Ready for the masks of letra at escala, until the next call: those given out stay.
    void Usar(const QRawFont& letra, qreal escala, quint32 muestra)
    {
        if (letra != letra_ || escala != escala_ || hechas_.size() > Guardadas) {
            hechas_.clear();
            letra_ = letra;
            escala_ = escala;
            Clasificar(muestra);
        }
    }

    const Mascara& De(quint32 glifo, int fx, int fy)
    {
        const std::uint64_t clave = std::uint64_t{glifo} << 12 | static_cast<std::uint64_t>(claseX_[fx]) << 6
            | static_cast<std::uint64_t>(claseY_[fy]);
        auto encontrada = hechas_.find(clave);
        if (encontrada == hechas_.end())
            encontrada = hechas_.emplace(clave, Hacer(glifo, claseX_[fx], claseY_[fy])).first;
        return encontrada->second;
    }

private:
    static constexpr std::size_t Guardadas = 1024;

    // For every fraction, along each axis, the first that writes the sample as it does.
    void Clasificar(quint32 muestra)
    {
        for (int eje = 0; eje < 2; ++eje) {
            std::array<int, 64>& clase = eje == 0 ? claseX_ : claseY_;
            std::vector<QImage> vistas;
            for (int f = 0; f < 64; ++f) {
                const QImage imagen = Escrito(muestra, eje == 0 ? f : 0, eje == 1 ? f : 0);
                clase[f] = f;
                for (int anterior = 0; anterior < f; ++anterior) {
                    if (clase[anterior] == anterior && vistas[static_cast<std::size_t>(anterior)] == imagen) {
                        clase[f] = anterior;
                        break;
                    }
                }
                vistas.push_back(imagen);
            }
        }
    }

    // The glyph written with its origin at the fraction (fx, fy) of the pixel Margen in from its
    // box's top-left corner.
    static constexpr int Margen = 3;
    QImage Escrito(quint32 glifo, int fx, int fy) const
    {
        const QPoint origen = Origen(glifo);
        const QRectF caja = letra_.boundingRect(glifo);
        const int ancho = static_cast<int>(std::ceil(caja.width() * escala_)) + 2 * Margen + 1;
        const int alto = static_cast<int>(std::ceil(caja.height() * escala_)) + 2 * Margen + 1;
        QImage imagen(std::max(1, ancho), std::max(1, alto), QImage::Format_ARGB32_Premultiplied);
        imagen.fill(Qt::transparent);
        QPainter pintor(&imagen);
        pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        pintor.setTransform(QTransform(escala_, 0, 0, escala_, origen.x() + fx / 64.0, origen.y() + fy / 64.0));
        pintor.setPen(Qt::black);
        QGlyphRun glifos;
        glifos.setRawFont(letra_);
        glifos.setGlyphIndexes({glifo});
        glifos.setPositions({QPointF(0, 0)});
        pintor.drawGlyphRun(QPointF(0, 0), glifos);
        pintor.end();
        return imagen;
    }

    QPoint Origen(quint32 glifo) const
    {
        const QRectF caja = letra_.boundingRect(glifo);
        return {Margen - static_cast<int>(std::floor(caja.left() * escala_)),
                Margen - static_cast<int>(std::floor(caja.top() * escala_))};
    }

    Mascara Hacer(quint32 glifo, int fx, int fy) const
    {
        const QImage imagen = Escrito(glifo, fx, fy);
        const int x0 = Origen(glifo).x();
        const int y0 = Origen(glifo).y();
        // Only the pixels with ink.
        int x1 = imagen.width();
        int y1 = imagen.height();
        int x2 = -1;
        int y2 = -1;
        for (int y = 0; y < imagen.height(); ++y) {
            const auto* linea = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
            for (int x = 0; x < imagen.width(); ++x) {
                if (qAlpha(linea[x]) != 0) {
                    x1 = std::min(x1, x);
                    x2 = std::max(x2, x);
                    y1 = std::min(y1, y);
                    y2 = std::max(y2, y);
                }
            }
        }
        Mascara mascara;
        if (x2 < 0)
            return mascara;
        mascara.X = x1 - x0;
        mascara.Y = y1 - y0;
        mascara.Ancho = x2 - x1 + 1;
        mascara.Alto = y2 - y1 + 1;
        mascara.Tinta.resize(static_cast<std::size_t>(mascara.Ancho) * static_cast<std::size_t>(mascara.Alto));
        mascara.Alfa.resize(mascara.Tinta.size());
        for (int y = 0; y < mascara.Alto; ++y) {
            const auto* linea = reinterpret_cast<const QRgb*>(imagen.constScanLine(y1 + y));
            for (int x = 0; x < mascara.Ancho; ++x) {
                const int a = qAlpha(linea[x1 + x]);
                mascara.Alfa[static_cast<std::size_t>(y * mascara.Ancho + x)] = static_cast<std::uint8_t>(a);
                mascara.Tinta[static_cast<std::size_t>(y * mascara.Ancho + x)]
                    = a >= 255 ? TintaPlena : static_cast<float>(-std::log1p(-a / 255.0));
            }
        }
        return mascara;
    }

    QRawFont letra_;
    qreal escala_ = 0;
    std::array<int, 64> claseX_{};
    std::array<int, 64> claseY_{};
    std::unordered_map<std::uint64_t, Mascara> hechas_;
};

// 255 (1 - e^-t) for the ink t, in steps fine enough to round as the exact value would.
class Cobertura
{
public:
    Cobertura()
    {
        for (std::size_t i = 0; i < tabla_.size(); ++i)
            tabla_[i] = static_cast<std::uint8_t>(std::lround(255 * -std::expm1(-static_cast<double>(i) / Pasos)));
    }
    int operator()(float t) const
    {
        if (t <= 0)
            return 0;
        if (t >= TintaPlena)
            return 255;
        return tabla_[static_cast<std::size_t>(t * Pasos + 0.5F)];
    }

private:
    static constexpr float Pasos = 4096.0F;
    std::array<std::uint8_t, static_cast<std::size_t>(TintaPlena* Pasos) + 2> tabla_{};
};

// The smallest type, in device pixels, whose glyphs are counted rather than written.
constexpr qreal LetraMinima = 9;

// The device pixel a coordinate falls in, and where in it, in 64ths, as the painter places glyphs.
std::pair<int, int> PixelYFraccion(qreal v)
{
    const auto sesentaycuatroavos = static_cast<long long>(std::llround(v * 64));
    return {static_cast<int>(sesentaycuatroavos >> 6), static_cast<int>(sesentaycuatroavos & 63)};
}

} // namespace

bool Encimados::Anotar(const QPainter& pintor, const Rotulos::Piezas& piezas, QPointF origen,
                       const std::vector<std::int32_t>& numeros)
{
    // Digits of one width: a character's place in a number follows from how many come before it and
    // whether the number has a sign.
    const qreal cifra = piezas.Avance['0'];
    for (char c = '0'; c <= '9'; ++c) {
        if (piezas.Glifo[static_cast<unsigned char>(c)] == 0 || piezas.Avance[static_cast<unsigned char>(c)] != cifra)
            return false;
    }
    if (piezas.Glifo['-'] == 0)
        return false;
    const qreal dpr = pintor.device()->devicePixelRatioF();
    const QTransform aDispositivo = pintor.worldTransform() * QTransform::fromScale(dpr, dpr);
    if (aDispositivo.type() > QTransform::TxScale || aDispositivo.m11() != aDispositivo.m22())
        return false;
    const qreal escala = aDispositivo.m11();
    // Small type is hinted to whole pixels in ways a glyph's own mask does not follow.
    if (piezas.Letra.pixelSize() * escala < LetraMinima)
        return false;
    if (!bandas_.empty() && (letra_ != piezas.Letra || escala_ != escala))
        return false;
    letra_ = piezas.Letra;
    escala_ = escala;
    muestra_ = piezas.Glifo['8'];

    // How many times each character stands at each place: [signed][place][digit, or 10 for '-'].
    constexpr int Lugares = 12;
    std::array<std::array<std::array<std::int64_t, 11>, Lugares>, 2> veces{};
    int masLargo = 1;
    for (std::int32_t e : numeros) {
        char cifras[Lugares];
        const char* fin = std::to_chars(cifras, cifras + Lugares, e).ptr;
        const int largo = static_cast<int>(fin - cifras);
        masLargo = std::max(masLargo, largo);
        const int conSigno = e < 0 ? 1 : 0;
        for (int i = 0; i < largo; ++i)
            ++veces[conSigno][i][cifras[i] == '-' ? 10 : cifras[i] - '0'];
    }

    // What they can touch: the line of text of the longest, with room for overhangs, at this scale,
    // from the first whole row below the text's top (a picture ends just above a label, and digits
    // leave the top of their line clear). It joins every row of places it reaches.
    const qreal alto = piezas.Letra.pixelSize() * escala;
    const QPointF esquina = aDispositivo.map(origen);
    constexpr qreal Holgura = 2;
    const int arriba = static_cast<int>(std::ceil(esquina.y()));
    QRect caja(
        static_cast<int>(std::floor(esquina.x() - alto / 4 - Holgura)), arriba,
        static_cast<int>(std::ceil((masLargo * std::max(cifra, piezas.Avance['-'])) * escala + alto / 2 + 2 * Holgura)),
        static_cast<int>(std::ceil((piezas.Ascenso + piezas.Letra.descent()) * escala + Holgura)));
    std::vector<Marca> marcas;
    for (std::size_t i = bandas_.size(); i-- > 0;) {
        Banda& banda = bandas_[i];
        if (banda.Caja.top() <= caja.bottom() && caja.top() <= banda.Caja.bottom()) {
            caja |= banda.Caja;
            if (marcas.empty())
                marcas.swap(banda.Marcas);
            else
                marcas.insert(marcas.end(), banda.Marcas.begin(), banda.Marcas.end());
            bandas_.erase(bandas_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (int conSigno = 0; conSigno < 2; ++conSigno) {
        for (int i = 0; i < Lugares; ++i) {
            for (int c = 0; c < 11; ++c) {
                const std::int64_t n = veces[conSigno][i][c];
                if (n == 0)
                    continue;
                // Added up as a label's glyphs are put side by side (Rotulos), to the same last bit.
                qreal x = 0;
                for (int antes = 0; antes < i; ++antes)
                    x += conSigno && antes == 0 ? piezas.Avance['-'] : cifra;
                const QPointF enDispositivo = aDispositivo.map(origen + QPointF(x, piezas.Ascenso));
                const auto [px, fx] = PixelYFraccion(enDispositivo.x());
                const auto [py, fy] = PixelYFraccion(enDispositivo.y());
                marcas.push_back(
                    Marca{piezas.Glifo[static_cast<unsigned char>(c == 10 ? '-' : '0' + c)], px, py, fx, fy, n});
            }
        }
    }
    bandas_.push_back(Banda{caja, std::move(marcas)});
    return true;
}

bool Encimados::Toca(const QRectF& enDispositivo) const
{
    return std::any_of(bandas_.begin(), bandas_.end(),
                       [&](const Banda& banda) { return QRectF(banda.Caja).intersects(enDispositivo); });
}

void Encimados::Escribir(QPainter& pintor, const QColor& color)
{
    if (bandas_.empty())
        return;
    Mascaras& mascaras = Mascaras::DelPrograma();
    mascaras.Usar(letra_, escala_, muestra_);
    std::array<std::pair<std::uint64_t, const Mascara*>, 256> halladas{};
    static const Cobertura cobertura;
    const auto* imagenDestino = static_cast<const QImage*>(pintor.device());
    const QRect enDispositivo = imagenDestino->rect();
    const qreal dpr = imagenDestino->devicePixelRatio();
    // The colour at every coverage, premultiplied; and the most a pixel darkens under writings that
    // cover it by at most a.
    std::array<QRgb, 256> tonos{};
    std::array<int, 256> topes{};
    const QRgb tono = color.rgb();
    for (int a = 0; a < 256; ++a) {
        tonos[static_cast<std::size_t>(a)] = qPremultiply(qRgba(qRed(tono), qGreen(tono), qBlue(tono), a));
        topes[static_cast<std::size_t>(a)] = a == 0 ? 0 : 255 - 255 / (2 * a);
    }
    for (const Banda& entera : bandas_) {
        const QRect banda = entera.Caja & enDispositivo;
        if (banda.isEmpty())
            continue;
        std::vector<float> tinta(static_cast<std::size_t>(banda.width()) * static_cast<std::size_t>(banda.height()));
        // The most a single writing covers each pixel: the painter rounds every blend, so a pixel that
        // only faint edges reach stops darkening where one more writing would darken it by less than
        // half a level.
        std::vector<std::uint8_t> alfa(tinta.size());
        bool alguna = false;
        for (const Marca& marca : entera.Marcas) {
            // The masks last found, by their key: a number's glyphs come round again and again.
            const std::uint64_t clave = std::uint64_t{marca.Glifo} << 12
                | static_cast<std::uint64_t>(marca.FraccionX) << 6 | static_cast<std::uint64_t>(marca.FraccionY);
            auto& hallada = halladas[(clave * 0x9E3779B97F4A7C15ULL) >> 56];
            if (!hallada.second || hallada.first != clave)
                hallada = {clave, &mascaras.De(marca.Glifo, marca.FraccionX, marca.FraccionY)};
            const Mascara& mascara = *hallada.second;
            const auto veces = static_cast<float>(marca.Veces);
            const int x0 = marca.X + mascara.X - banda.left();
            const int y0 = marca.Y + mascara.Y - banda.top();
            const int desdeX = std::max(0, -x0);
            const int hastaX = std::min(mascara.Ancho, banda.width() - x0);
            const int hastaY = std::min(mascara.Alto, banda.height() - y0);
            for (int y = std::max(0, -y0); y < hastaY; ++y) {
                const float* desde = &mascara.Tinta[static_cast<std::size_t>(y * mascara.Ancho)];
                float* hasta = &tinta[static_cast<std::size_t>((y0 + y) * banda.width() + x0)];
                for (int x = desdeX; x < hastaX; ++x)
                    hasta[x] += veces * desde[x];
                const std::uint8_t* cubre = &mascara.Alfa[static_cast<std::size_t>(y * mascara.Ancho)];
                std::uint8_t* mas = &alfa[static_cast<std::size_t>((y0 + y) * banda.width() + x0)];
                for (int x = desdeX; x < hastaX; ++x)
                    mas[x] = std::max(mas[x], cubre[x]);
            }
            alguna = true;
        }
        if (!alguna)
            continue;
        QImage imagen(banda.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < banda.height(); ++y) {
            auto* linea = reinterpret_cast<QRgb*>(imagen.scanLine(y));
            const float* fila = &tinta[static_cast<std::size_t>(y * banda.width())];
            const std::uint8_t* mas = &alfa[static_cast<std::size_t>(y * banda.width())];
            for (int x = 0; x < banda.width(); ++x)
                linea[x] = mas[x] == 0 ? 0 : tonos[std::min(cobertura(fila[x]), topes[mas[x]])];
        }
        imagen.setDevicePixelRatio(dpr);
        pintor.save();
        pintor.resetTransform();
        pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
        pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
        pintor.drawImage(QPointF(banda.left() / dpr, banda.top() / dpr), imagen);
        pintor.restore();
    }
    bandas_.clear();
}
