/*
 * Each call goes through the same stages: the setters only note what was asked, a drawing call
 * tests its extent against the visible part, and at simplified scales shapes are also looked up in
 * a set of keys already drawn. Whatever survives sends the settings that differ and then itself to
 * the surface below. The key set lives as long as the object and is not emptied, so a second
 * drawing through the same object at those scales would lose its shapes.
 */
#include "trees/LienzoVisible.h"

#include "trees/Alcance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

// The dot's width is worked out in drawing units so that it comes to about three screen pixels: at
// a scale of 0.07, 3 / 0.07 is 42.86 and rounds up to 43. The small subtraction stops a rounding
// error from adding a unit, and the floor on the scale avoids dividing by zero.
LienzoVisible::LienzoVisible(Lienzo& destino, Zona visible, double escala)
    : destino_(destino)
    , visible_(visible)
    , simplificado_(escala * Alcance::LadoImagen < LadoMinimoEnPantalla)
    , diametroPunto_(std::max(1, static_cast<int>(std::ceil(PuntoEnPantalla / std::max(escala, 1e-6) - 1e-9))))
    , escala_(escala)
{ }

long long LienzoVisible::Pixel(int v) const
{
    // Rounding is downwards, not towards zero: at a scale of 0.1, -3 falls on pixel -1 and 3 on
    // pixel 0, where a plain cast would put both on 0.
    return static_cast<long long>(std::floor(v * escala_));
}

long long LienzoVisible::Clave(const std::optional<Color>& color)
{
    // Colours run from 0 to 0xFFFFFF, so -1 for one not yet set cannot be taken for any of them.
    return color ? (color->Rojo << 16 | color->Verde << 8 | color->Azul) : -1;
}

long long LienzoVisible::EstiloDeClave() const
{
    return pedidos_.Relleno ? static_cast<long long>(*pedidos_.Relleno) : -1;
}

// Tells whether the key was there and records it if not, so callers ask only once the shape is
// known to touch the visible part.
bool LienzoVisible::YaEnPantalla(std::initializer_list<long long> pixeles)
{
    // The pixels and colour folded into one 64-bit key (a collision only leaves out a dot or a line
    // of a picture too small to read).
    std::uint64_t clave = 1469598103934665603ULL;
    for (long long p : pixeles) {
        clave ^= static_cast<std::uint64_t>(p) + 0x9E3779B97F4A7C15ULL + (clave << 6) + (clave >> 2);
        clave *= 1099511628211ULL;
    }
    // Zero marks an empty slot, so a key that comes out as zero is stored as 1.
    clave = clave == 0 ? 1 : clave;
    // The table grows before the insertion: from nothing to 1024 slots, then to 2048 when the
    // 513th key is looked up. Sizes stay powers of two, which the mask in YaEnPantallaClave needs.
    if (2 * (claves_ + 1) > enPantalla_.size()) {
        std::vector<std::uint64_t> anteriores(std::max<std::size_t>(1024, 2 * enPantalla_.size()));
        anteriores.swap(enPantalla_);
        // Putting the old keys back counts them again.
        claves_ = 0;
        for (std::uint64_t anterior : anteriores) {
            if (anterior != 0)
                YaEnPantallaClave(anterior);
        }
    }
    return YaEnPantallaClave(clave);
}

bool LienzoVisible::YaEnPantallaClave(std::uint64_t clave)
{
    const std::size_t mascara = enPantalla_.size() - 1;
    // Linear probing from a slot that mixes in higher bits. It ends because the table, at most
    // half full, has an empty slot; it must not be called on a table without slots.
    for (std::size_t i = (clave ^ (clave >> 29)) & mascara;; i = (i + 1) & mascara) {
        if (enPantalla_[i] == clave)
            return true;
        if (enPantalla_[i] == 0) {
            enPantalla_[i] = clave;
            ++claves_;
            return false;
        }
    }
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
    pedidos_.ColorPluma = color;
}

void LienzoVisible::AnchoPluma(int ancho)
{
    anchoPluma_ = ancho;
    pedidos_.AnchoPluma = ancho;
}

void LienzoVisible::ColorBrocha(Color color)
{
    pedidos_.ColorBrocha = color;
}

void LienzoVisible::Brocha(EstiloBrocha estilo)
{
    pedidos_.Relleno = estilo;
}

void LienzoVisible::FuentePixeles(int alto)
{
    altoFuente_ = alto;
    pedidos_.Letra = Fuente{false, alto};
}

void LienzoVisible::FuentePuntos(int puntos)
{
    // Extents are reckoned in pixels, while the request below stays in points.
    altoFuente_ = Alcance::PixelesDePuntos(puntos);
    pedidos_.Letra = Fuente{true, puntos};
}

void LienzoVisible::Negrita(bool negrita)
{
    pedidos_.Negrita = negrita;
}

namespace {

// Whether a setting asked for is not the one the surface below has; then it has it.
template<class T>
bool Pendiente(const std::optional<T>& pedido, std::optional<T>& pasado)
{
    // A setting never asked for is not sent, so the surface below keeps its own; one asked for the
    // first time differs from the empty record and is sent.
    if (!pedido || pasado == pedido)
        return false;
    pasado = pedido;
    return true;
}

} // namespace

void LienzoVisible::PasarAjustes()
{
    if (Pendiente(pedidos_.ColorPluma, pasados_.ColorPluma))
        destino_.ColorPluma(*pasados_.ColorPluma);
    if (Pendiente(pedidos_.AnchoPluma, pasados_.AnchoPluma))
        destino_.AnchoPluma(*pasados_.AnchoPluma);
    if (Pendiente(pedidos_.ColorBrocha, pasados_.ColorBrocha))
        destino_.ColorBrocha(*pasados_.ColorBrocha);
    if (Pendiente(pedidos_.Relleno, pasados_.Relleno))
        destino_.Brocha(*pasados_.Relleno);
    PasarFuente();
}

// Const because AnchoTexto needs it; the record of what was sent is mutable for that reason.
void LienzoVisible::PasarFuente() const
{
    if (Pendiente(pedidos_.Letra, pasados_.Letra)) {
        if (pasados_.Letra->EnPuntos)
            destino_.FuentePuntos(pasados_.Letra->Tamano);
        else
            destino_.FuentePixeles(pasados_.Letra->Tamano);
    }
    if (Pendiente(pedidos_.Negrita, pasados_.Negrita))
        destino_.Negrita(*pasados_.Negrita);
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
            {Pixel(pluma_->first), Pixel(pluma_->second), Pixel(x), Pixel(y), Clave(pedidos_.ColorPluma), anchoPluma_});
    }
    if (dibujar) {
        PasarAjustes();
        // Joined lines need no move between them; an unknown pen position below counts as
        // different and forces one.
        if (pluma_ && plumaDestino_ != pluma_)
            destino_.MoverA(pluma_->first, pluma_->second);
        destino_.LineaA(x, y);
        plumaDestino_.emplace(x, y);
    }
    // The pen advances even when the line is left out, or the next line would start from the wrong
    // point.
    pluma_.emplace(x, y);
}

bool LienzoVisible::TocaCaja(int x1, int y1, int x2, int y2) const
{
    // Half the pen's width, rounded down, plus one: a pen of 3 widens the box by 2.
    return Alcance::Ensanchar(Alcance::Caja(x1, y1, x2, y2), anchoPluma_ / 2 + 1).Toca(visible_);
}

void LienzoVisible::Rectangulo(int x1, int y1, int x2, int y2)
{
    // The last value of the key, -3 here and -4 in Elipse, keeps a rectangle and an ellipse in the
    // same box apart.
    if (TocaCaja(x1, y1, x2, y2)
        && !(simplificado_
             && YaEnPantalla({Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2), Clave(pedidos_.ColorPluma),
                              Clave(pedidos_.ColorBrocha), EstiloDeClave(), -3}))) {
        PasarAjustes();
        destino_.Rectangulo(x1, y1, x2, y2);
    }
}

void LienzoVisible::Elipse(int x1, int y1, int x2, int y2)
{
    if (TocaCaja(x1, y1, x2, y2)
        && !(simplificado_
             && YaEnPantalla({Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2), Clave(pedidos_.ColorPluma),
                              Clave(pedidos_.ColorBrocha), EstiloDeClave(), -4}))) {
        PasarAjustes();
        destino_.Elipse(x1, y1, x2, y2);
    }
}

void LienzoVisible::Dibujo(Imagen imagen, int x, int y)
{
    // A dot too goes with its picture's place: a drawing that leaves out the nodes whose pictures are
    // not seen leaves out no dot that would be.
    if (!Alcance::CajaDeImagen(x, y).Toca(visible_))
        return;
    if (simplificado_) {
        DibujarPunto(imagen, x, y);
    } else {
        PasarAjustes();
        destino_.Dibujo(imagen, x, y);
    }
}

// A filled dot centred on the picture, in the pen and brush of the dot's colour; the next call drawn
// gets the pen and brush that the drawing last set here.
void LienzoVisible::DibujarPunto(Imagen imagen, int x, int y)
{
    // The picture's kind is part of the key, so a highlighted dot still shows over a plain one on
    // the same pixel.
    if (YaEnPantalla({Pixel(x + Alcance::LadoImagen / 2), Pixel(y + Alcance::LadoImagen / 2),
                      static_cast<long long>(imagen), -2}))
        return;
    const int x1 = x + Alcance::LadoImagen / 2 - diametroPunto_ / 2;
    const int y1 = y + Alcance::LadoImagen / 2 - diametroPunto_ / 2;
    const int x2 = x1 + diametroPunto_;
    const int y2 = y1 + diametroPunto_;
    const Color color = imagen == Imagen::Resaltado ? ColorPuntoResaltado : ColorPunto;
    const Ajustes dibujo = pedidos_;
    pedidos_.ColorPluma = color;
    pedidos_.ColorBrocha = color;
    pedidos_.Relleno = EstiloBrocha::Solida;
    PasarAjustes();
    destino_.Elipse(x1, y1, x2, y2);
    // Only the requests are restored. The record of what was sent keeps the dot's colours, and
    // that difference makes PasarAjustes send the drawing's own again.
    pedidos_ = dibujo;
}

void LienzoVisible::Texto(int x, int y, const std::string& texto)
{
    if (simplificado_)
        return;
    if (Alcance::CajaDeTexto(x, y, static_cast<int>(texto.size()), altoFuente_).Toca(visible_)) {
        PasarAjustes();
        destino_.Texto(x, y, texto);
    }
}

void LienzoVisible::NivelDePila(Imagen imagen, int x, int y, int r, const std::vector<TramoDePila>& tramos)
{
    // From the centre of the level above to that of the level below: with r = 16, from y - 48 to y
    // + 80.
    const Zona alcance
        = Alcance::Juntar(Alcance::CajaDeImagen(x, y), Alcance::CajaDeLinea(x + r, y - 3 * r, x + r, y + 5 * r));
    if (!alcance.Toca(visible_))
        return;
    PasarAjustes();
    destino_.NivelDePila(imagen, x, y, r, tramos);
    // Where the level leaves the pen below depends on that surface, so the next line must move it
    // first.
    plumaDestino_.reset();
}

void LienzoVisible::NumerosEncimados(int x, int y, const std::vector<std::int32_t>& numeros)
{
    if (simplificado_)
        return;
    // Passed on, as Texto passes each, those that can touch visible: all of them but for some short
    // ones at the visible part's right edge.
    const auto toca = [&](std::int32_t e) {
        return Alcance::CajaDeTexto(x, y, Alcance::Caracteres(e), altoFuente_).Toca(visible_);
    };
    // Counting first lets the usual case, all of them seen, go on without a copy.
    const auto vistos = static_cast<std::size_t>(std::count_if(numeros.begin(), numeros.end(), toca));
    if (vistos == 0)
        return;
    PasarAjustes();
    if (vistos == numeros.size()) {
        destino_.NumerosEncimados(x, y, numeros);
        return;
    }
    std::vector<std::int32_t> algunos;
    algunos.reserve(vistos);
    // The order is kept, since later numbers are written over earlier ones.
    std::copy_if(numeros.begin(), numeros.end(), std::back_inserter(algunos), toca);
    destino_.NumerosEncimados(x, y, algunos);
}

int LienzoVisible::AnchoTexto(const std::string& texto) const
{
    // The width depends on the font, so it must reach the surface below even if nothing has been
    // drawn.
    PasarFuente();
    return destino_.AnchoTexto(texto);
}
