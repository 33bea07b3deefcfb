#include "trees/Tabsim.h"

#include "trees/Alcance.h"
#include "trees/Lienzo.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// Letters compare by their character code, whatever the signedness of char.
int Codigo(char c)
{
    return static_cast<unsigned char>(c);
}

} // namespace

TabSim::Tabla TabSim::Insertar(Tabla raiz, char letra, const Avisos& avisos)
{
    if (!raiz) {
        auto nodo = std::make_unique<TabSim>();
        nodo->Info = letra;
        return nodo;
    }
    if (Codigo(letra) < Codigo(raiz->Info))
        raiz->Izq = Insertar(std::move(raiz->Izq), letra, avisos);
    else if (Codigo(letra) > Codigo(raiz->Info))
        raiz->Der = Insertar(std::move(raiz->Der), letra, avisos);
    else
        avisos(MensajeRepetido);
    return raiz;
}

std::int32_t TabSim::Buscar(const TabSim* raiz, char letra)
{
    if (!raiz)
        return 0;
    if (letra == raiz->Info)
        return raiz->Valor;
    return Buscar(Codigo(letra) < Codigo(raiz->Info) ? raiz->Izq.get() : raiz->Der.get(), letra);
}

void TabSim::Asignar(TabSim* raiz, char letra, std::int32_t valor)
{
    if (!raiz)
        return;
    if (letra == raiz->Info)
        raiz->Valor = valor;
    else
        Asignar(Codigo(letra) < Codigo(raiz->Info) ? raiz->Izq.get() : raiz->Der.get(), letra, valor);
}

TabSim::Tabla TabSim::Destruir(Tabla raiz)
{
    if (raiz) {
        raiz->Izq = Destruir(std::move(raiz->Izq));
        raiz->Der = Destruir(std::move(raiz->Der));
    }
    return nullptr;
}

namespace {

// Stores the default layout's positions: children half the spread to either side, 3b lower, the
// spread halved at every level.
void Colocar(TabSim* nodo, int x, int y, int b, int d)
{
    if (!nodo)
        return;
    nodo->X = x;
    nodo->Y = y;
    const int h = d / 2;
    Colocar(nodo->Izq.get(), x - h, y + 3 * b, b, h);
    Colocar(nodo->Der.get(), x + h, y + 3 * b, b, h);
}

// The lines from a box to its children: from near its lower corners to the middle of the child
// box's top edge.
struct Enlace
{
    const TabSim* Hijo;
    int DesdeX; // from the box's X
};

std::array<Enlace, 2> Enlaces(const TabSim& nodo, int b)
{
    return {Enlace{nodo.Izq.get(), 0}, Enlace{nodo.Der.get(), 2 * b}};
}

// Everything a box's drawing can touch: the box, the letter and the value, and its lines.
Zona AlcanceDeCaja(const TabSim& nodo, int b)
{
    const int x = nodo.X;
    const int y = nodo.Y;
    Zona alcance
        = Alcance::Juntar(Alcance::CajaDeLinea(x, y, x + 2 * b, y + b), Alcance::CajaDeEtiqueta(x + b / 4, y + 3, 1));
    alcance = Alcance::Juntar(alcance, Alcance::CajaDeEtiqueta(x + b + b / 4, y + 3, Alcance::Caracteres(nodo.Valor)));
    for (const Enlace& enlace : Enlaces(nodo, b)) {
        if (enlace.Hijo)
            alcance = Alcance::Juntar(
                alcance, Alcance::CajaDeLinea(x + enlace.DesdeX, y + b - 2, enlace.Hijo->X + b, enlace.Hijo->Y));
    }
    return alcance;
}

// A box whose drawing cannot touch visible makes no call at all, settings included.
void DibujarColocadoEn(const TabSim* nodo, int b, const Zona& visible, Lienzo& lienzo)
{
    if (!nodo)
        return;
    if (AlcanceDeCaja(*nodo, b).Toca(visible)) {
        const int x = nodo->X;
        const int y = nodo->Y;
        for (const Enlace& enlace : Enlaces(*nodo, b)) {
            if (enlace.Hijo) {
                lienzo.MoverA(x + enlace.DesdeX, y + b - 2);
                lienzo.LineaA(enlace.Hijo->X + b, enlace.Hijo->Y);
            }
        }
        lienzo.ColorPluma(Negro);
        lienzo.ColorBrocha(Blanco);
        lienzo.Brocha(EstiloBrocha::Solida);
        lienzo.Rectangulo(x, y, x + 2 * b, y + b);
        lienzo.Rectangulo(x, y, x + b, y + b);
        lienzo.Brocha(EstiloBrocha::Transparente);
        lienzo.Texto(x + b / 4, y + 3, std::string(1, nodo->Info));
        lienzo.Texto(x + b + b / 4, y + 3, std::to_string(nodo->Valor));
    }
    DibujarColocadoEn(nodo->Izq.get(), b, visible, lienzo);
    DibujarColocadoEn(nodo->Der.get(), b, visible, lienzo);
}

// The widest letter of the table and its longest value.
void Reunir(const TabSim* nodo, std::bitset<256>& letras, std::int32_t& valor)
{
    if (!nodo)
        return;
    letras.set(static_cast<unsigned char>(nodo->Info));
    if (Alcance::Caracteres(nodo->Valor) > Alcance::Caracteres(valor))
        valor = nodo->Valor;
    Reunir(nodo->Izq.get(), letras, valor);
    Reunir(nodo->Der.get(), letras, valor);
}

} // namespace

void TabSim::Dibujar(TabSim* nodo, int x, int y, int b, int d, Lienzo& lienzo)
{
    Colocar(nodo, x, y, b, d);
    DibujarColocado(nodo, b, lienzo);
}

void TabSim::DibujarColocado(const TabSim* nodo, int b, Lienzo& lienzo)
{
    DibujarColocadoEn(nodo, b, lienzo.Visible(), lienzo);
}

int TabSim::AnchoDeCaja(const TabSim* raiz, int b, const Lienzo& lienzo)
{
    std::bitset<256> letras;
    std::int32_t valor = 0;
    Reunir(raiz, letras, valor);
    int ancho = 2 * b;
    for (int letra = 0; letra < 256; ++letra) {
        if (letras[static_cast<std::size_t>(letra)])
            ancho = std::max(ancho, b / 4 + lienzo.AnchoTexto(std::string(1, static_cast<char>(letra))));
    }
    const std::string texto = std::to_string(valor);
    const int cifras = std::max(lienzo.AnchoTexto(texto), lienzo.AnchoTexto(std::string(texto.size(), '0')));
    return std::max(ancho, b + b / 4 + cifras);
}
