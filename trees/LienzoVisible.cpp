#include "LienzoVisible.h"

#include "Alcance.h"

#include <algorithm>
#include <cmath>

LienzoVisible::LienzoVisible(Lienzo& destino, Zona visible, double escala)
    : destino_(destino)
    , visible_(visible)
    , simplificado_(escala * Alcance::LadoImagen < LadoMinimoEnPantalla)
    , diametroPunto_(std::max(1, static_cast<int>(std::ceil(PuntoEnPantalla / std::max(escala, 1e-6) - 1e-9))))
    , escala_(escala)
{ }

long long LienzoVisible::Pixel(int v) const
{
    return static_cast<long long>(std::floor(v * escala_));
}

long long LienzoVisible::Clave(const std::optional<Color>& color)
{
    return color ? (color->Rojo << 16 | color->Verde << 8 | color->Azul) : -1;
}

bool LienzoVisible::YaEnPantalla(std::initializer_list<long long> pixeles)
{
    // The pixels and colour folded into one 64-bit key (a collision only leaves out a dot or a line
    // of a picture too small to read).
    std::uint64_t clave = 1469598103934665603ULL;
    for (long long p : pixeles) {
        clave ^= static_cast<std::uint64_t>(p) + 0x9E3779B97F4A7C15ULL + (clave << 6) + (clave >> 2);
        clave *= 1099511628211ULL;
    }
    return !enPantalla_.insert(clave).second;
}

int LienzoVisible::Ancho() const
{
    return destino_.Ancho();
}

int LienzoVisible::Alto() const
{
    return destino_.Alto();
}

Color LienzoVisible::ColorFondo() const
{
    return destino_.ColorFondo();
}

void LienzoVisible::ColorPluma(Color color)
{
    colorPluma_ = color;
    destino_.ColorPluma(color);
}

void LienzoVisible::AnchoPluma(int ancho)
{
    anchoPluma_ = ancho;
    destino_.AnchoPluma(ancho);
}

void LienzoVisible::ColorBrocha(Color color)
{
    colorBrocha_ = color;
    destino_.ColorBrocha(color);
}

void LienzoVisible::Brocha(EstiloBrocha estilo)
{
    estiloBrocha_ = estilo;
    destino_.Brocha(estilo);
}

void LienzoVisible::FuentePixeles(int alto)
{
    altoFuente_ = alto;
    destino_.FuentePixeles(alto);
}

void LienzoVisible::FuentePuntos(int puntos)
{
    altoFuente_ = Alcance::PixelesDePuntos(puntos);
    destino_.FuentePuntos(puntos);
}

void LienzoVisible::Negrita(bool negrita)
{
    destino_.Negrita(negrita);
}

void LienzoVisible::MoverA(int x, int y)
{
    pluma_.emplace(x, y);
}

void LienzoVisible::LineaA(int x, int y)
{
    // With the start unknown (no move yet), the line is passed on as it is.
    bool dibujar = !pluma_ || Alcance::TocaSegmento(visible_, pluma_->first, pluma_->second, x, y, anchoPluma_);
    if (dibujar && simplificado_ && pluma_) {
        dibujar = !YaEnPantalla(
            {Pixel(pluma_->first), Pixel(pluma_->second), Pixel(x), Pixel(y), Clave(colorPluma_), anchoPluma_});
    }
    if (dibujar) {
        if (pluma_ && plumaDestino_ != pluma_)
            destino_.MoverA(pluma_->first, pluma_->second);
        destino_.LineaA(x, y);
        plumaDestino_.emplace(x, y);
    }
    pluma_.emplace(x, y);
}

bool LienzoVisible::TocaCaja(int x1, int y1, int x2, int y2) const
{
    return Alcance::Ensanchar(Alcance::Caja(x1, y1, x2, y2), anchoPluma_ / 2 + 1).Toca(visible_);
}

void LienzoVisible::Rectangulo(int x1, int y1, int x2, int y2)
{
    if (TocaCaja(x1, y1, x2, y2)
        && !(simplificado_
             && YaEnPantalla({Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2), Clave(colorPluma_), Clave(colorBrocha_),
                              estiloBrocha_ ? static_cast<long long>(*estiloBrocha_) : -1, -3})))
        destino_.Rectangulo(x1, y1, x2, y2);
}

void LienzoVisible::Elipse(int x1, int y1, int x2, int y2)
{
    if (TocaCaja(x1, y1, x2, y2)
        && !(simplificado_
             && YaEnPantalla({Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2), Clave(colorPluma_), Clave(colorBrocha_),
                              estiloBrocha_ ? static_cast<long long>(*estiloBrocha_) : -1, -4})))
        destino_.Elipse(x1, y1, x2, y2);
}

void LienzoVisible::Dibujo(Imagen imagen, int x, int y)
{
    // A dot too goes with its picture's place: a drawing that leaves out the nodes whose pictures are
    // not seen leaves out no dot that would be.
    if (!Alcance::CajaDeImagen(x, y).Toca(visible_))
        return;
    if (simplificado_)
        DibujarPunto(imagen, x, y);
    else
        destino_.Dibujo(imagen, x, y);
}

// A filled dot centred on the picture, in the pen and brush of the dot's colour; then the pen and
// brush are put back as the drawing last set them here.
void LienzoVisible::DibujarPunto(Imagen imagen, int x, int y)
{
    if (YaEnPantalla({Pixel(x + Alcance::LadoImagen / 2), Pixel(y + Alcance::LadoImagen / 2),
                      static_cast<long long>(imagen), -2}))
        return;
    const int x1 = x + Alcance::LadoImagen / 2 - diametroPunto_ / 2;
    const int y1 = y + Alcance::LadoImagen / 2 - diametroPunto_ / 2;
    const int x2 = x1 + diametroPunto_;
    const int y2 = y1 + diametroPunto_;
    const Color color = imagen == Imagen::Resaltado ? ColorPuntoResaltado : ColorPunto;
    destino_.ColorPluma(color);
    destino_.ColorBrocha(color);
    destino_.Brocha(EstiloBrocha::Solida);
    destino_.Elipse(x1, y1, x2, y2);
    if (colorPluma_)
        destino_.ColorPluma(*colorPluma_);
    if (colorBrocha_)
        destino_.ColorBrocha(*colorBrocha_);
    if (estiloBrocha_)
        destino_.Brocha(*estiloBrocha_);
}

void LienzoVisible::Texto(int x, int y, const std::string& texto)
{
    if (simplificado_)
        return;
    if (Alcance::CajaDeTexto(x, y, static_cast<int>(texto.size()), altoFuente_).Toca(visible_))
        destino_.Texto(x, y, texto);
}

int LienzoVisible::AnchoTexto(const std::string& texto) const
{
    return destino_.AnchoTexto(texto);
}
