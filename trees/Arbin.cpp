#include "trees/Arbin.h"

#include "trees/Alcance.h"
#include "trees/Lienzo.h"
#include "trees/OrdenBinario.h"

#include <algorithm>
#include <optional>
#include <utility>

Arbin::Arbol Arbin::Insertar(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    return OrdenBinario::Insertar<Arbin>(std::move(raiz), e, avisos);
}

Arbin::Arbol Arbin::InsertarIterativo(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    return OrdenBinario::InsertarIterativo<Arbin>(std::move(raiz), e, avisos);
}

bool Arbin::Buscar(const Arbin* raiz, std::int32_t e, Lienzo& lienzo)
{
    return OrdenBinario::Buscar(raiz, e, lienzo);
}

Arbin* Arbin::BuscarNodo(Arbin* raiz, std::int32_t e)
{
    return OrdenBinario::BuscarNodo(raiz, e);
}

bool Arbin::BuscarIterativo(const Arbin* raiz, std::int32_t e)
{
    const Arbin* p = raiz;
    while (p && p->Info != e)
        p = e < p->Info ? p->Izq.get() : p->Der.get();
    return p != nullptr;
}

Arbin::Arbol Arbin::Eliminar(Arbol raiz, std::int32_t e)
{
    return OrdenBinario::Eliminar<Arbin>(std::move(raiz), e);
}

Arbin* Arbin::Reemplazar(Arbin* raiz, std::int32_t a, std::int32_t b)
{
    return OrdenBinario::Reemplazar(raiz, a, b);
}

void Arbin::Inorden(const Arbin* raiz, std::string& texto)
{
    OrdenBinario::Inorden(raiz, texto);
}

void Arbin::Preorden(const Arbin* raiz, std::string& texto)
{
    OrdenBinario::Preorden(raiz, texto);
}

void Arbin::Postorden(const Arbin* raiz, std::string& texto)
{
    OrdenBinario::Postorden(raiz, texto);
}

std::int32_t Arbin::Altura(const Arbin* raiz)
{
    return OrdenBinario::Altura(raiz);
}

std::int32_t Arbin::Peso(const Arbin* raiz)
{
    return OrdenBinario::Peso(raiz);
}

std::int32_t Arbin::Menor(const Arbin* raiz, std::int32_t v)
{
    return OrdenBinario::Menor(raiz, v);
}

std::int32_t Arbin::Mayor(const Arbin* raiz, std::int32_t v)
{
    return OrdenBinario::Mayor(raiz, v);
}

bool Arbin::Completo(const Arbin* raiz)
{
    return OrdenBinario::Completo(raiz);
}

Arbin::Arbol Arbin::Destruir(Arbol raiz)
{
    return OrdenBinario::Destruir<Arbin>(std::move(raiz));
}

Arbin::Arbol Arbin::EliminarHojas(Arbol raiz)
{
    return OrdenBinario::EliminarHojas<Arbin>(std::move(raiz));
}

std::int32_t Arbin::Dibujar(Arbin* nodo, int x, int y, int r, int d, Lienzo& lienzo)
{
    return OrdenBinario::Dibujar(nodo, x, y, r, d, lienzo);
}

void Arbin::DibujarColocado(const Arbin* nodo, int r, Lienzo& lienzo, bool enOrden)
{
    OrdenBinario::DibujarColocado(nodo, r, lienzo, enOrden);
}

Arbin::Arbol Arbin::InsertarConPadre(Arbol raiz, Arbin* padre, std::int32_t e, const Avisos& avisos)
{
    OrdenBinario::Callado callado;
    OrdenBinario::InsertarEn(raiz, padre, true, e, avisos, 1, callado);
    return raiz;
}

namespace {

struct Punto
{
    int X;
    int Y;
};

// One record of the parent-linked drawing with its top-left corner at (x, y): the child links, black,
// from the centres of the first and fourth cells to finIzq and finDer (drawn first, so the white
// cells cover their start); the four cells; the element in the second; the parent link, maroon, from
// the centre of the third cell to finPadre, when there is one. Leaves the pen black and the brush
// clear.
void DibujarRegistro(const Arbin& nodo, int x, int y, int b, std::optional<Punto> finIzq, std::optional<Punto> finDer,
                     std::optional<Punto> finPadre, Lienzo& lienzo)
{
    if (finIzq) {
        lienzo.MoverA(x + b / 2, y + b / 2);
        lienzo.LineaA(finIzq->X, finIzq->Y);
    }
    if (finDer) {
        lienzo.MoverA(x + 3 * b + b / 2, y + b / 2);
        lienzo.LineaA(finDer->X, finDer->Y);
    }
    lienzo.ColorBrocha(Blanco);
    lienzo.Brocha(EstiloBrocha::Solida);
    for (int celdas = 4; celdas >= 1; --celdas)
        lienzo.Rectangulo(x, y, x + celdas * b, y + b);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.Texto(x + b + b / 4, y + b / 4, std::to_string(nodo.Info));
    lienzo.ColorPluma(Granate);
    lienzo.MoverA(x + 2 * b + b / 2, y + b / 2);
    if (finPadre)
        lienzo.LineaA(finPadre->X, finPadre->Y);
    lienzo.ColorPluma(Negro);
}

// The end of the root's parent link: straight down, half a cell below its record.
Punto FinDeRaiz(int x, int y, int b)
{
    return {x + 2 * b + b / 2, y + b + b / 2};
}

// Where a record's child link ends: the middle of the top edge of the child's element cell.
Punto FinDeHijo(const Arbin& hijo, int b)
{
    return {hijo.X + b + b / 2, hijo.Y};
}

// Where a child's parent link ends on its parent's record: on the bottom edge, where the first and
// second cells meet for a left child, the third and fourth for a right one.
Punto FinEnPadre(const Arbin& padre, int lado, int b)
{
    return {padre.X + (lado == Arbin::LadoIzquierdo ? b : 3 * b), padre.Y + b};
}

std::optional<Punto> FinDePadre(const Arbin& nodo, const Arbin* padre, int lado, int b)
{
    if (!nodo.Padre)
        return FinDeRaiz(nodo.X, nodo.Y, b);
    if (padre && lado != Arbin::LadoRaiz)
        return FinEnPadre(*padre, lado, b);
    return std::nullopt;
}

// Everything a record's drawing can touch: the record, its element and its links.
Zona AlcanceDeRegistro(const Arbin& nodo, const Arbin* padre, int lado, int b)
{
    const int x = nodo.X;
    const int y = nodo.Y;
    Zona alcance = Alcance::Juntar(Alcance::CajaDeLinea(x, y, x + 4 * b, y + b),
                                   Alcance::CajaDeEtiqueta(x + b + b / 4, y + b / 4, Alcance::Caracteres(nodo.Info)));
    if (nodo.Izq) {
        const Punto fin = FinDeHijo(*nodo.Izq, b);
        alcance = Alcance::Juntar(alcance, Alcance::CajaDeLinea(x + b / 2, y + b / 2, fin.X, fin.Y));
    }
    if (nodo.Der) {
        const Punto fin = FinDeHijo(*nodo.Der, b);
        alcance = Alcance::Juntar(alcance, Alcance::CajaDeLinea(x + 3 * b + b / 2, y + b / 2, fin.X, fin.Y));
    }
    if (const auto fin = FinDePadre(nodo, padre, lado, b))
        alcance = Alcance::Juntar(alcance, Alcance::CajaDeLinea(x + 2 * b + b / 2, y + b / 2, fin->X, fin->Y));
    return alcance;
}

// How far left and right of a record's X its drawing (AlcanceDeRegistro) can reach, whatever its
// element, when its children, and its parent, stand no further out than itself on that side.
constexpr int AlcanceIzquierdoDeRegistro = Alcance::AnchoMaximoDePluma + 1;

constexpr int AlcanceDerechoDeRegistro(int b)
{
    return std::max({4 * b + 1 + Alcance::AnchoMaximoDePluma,
                     Alcance::CajaDeEtiqueta(b + b / 4, 0, Alcance::Caracteres(INT32_MIN)).X2,
                     3 * b + b / 2 + 1 + Alcance::AnchoMaximoDePluma});
}

// padre is the record the node hangs from in the drawing, lado its side; a record whose drawing
// cannot touch visible makes no call at all, settings included. In every layout children stand
// below their parents; with enOrden no record of a left subtree stands right of its parent and none
// of a right subtree left of it: a subtree wholly below the visible part, or (with enOrden) to one
// side of it, is left out without a look at its records.
void DibujarColocadoConPadreEn(const Arbin* nodo, const Arbin* padre, int lado, int b, const Zona& visible,
                               bool enOrden, Lienzo& lienzo)
{
    if (!nodo)
        return;
    if (AlcanceDeRegistro(*nodo, padre, lado, b).Toca(visible)) {
        std::optional<Punto> finIzq;
        std::optional<Punto> finDer;
        if (nodo->Izq)
            finIzq = FinDeHijo(*nodo->Izq, b);
        if (nodo->Der)
            finDer = FinDeHijo(*nodo->Der, b);
        DibujarRegistro(*nodo, nodo->X, nodo->Y, b, finIzq, finDer, FinDePadre(*nodo, padre, lado, b), lienzo);
    }
    // Below its record's top, less a pen, nothing of a record deeper down can reach up.
    if (nodo->Y - Alcance::AnchoMaximoDePluma - 1 >= visible.Y2)
        return;
    if (!enOrden || nodo->X + AlcanceDerechoDeRegistro(b) > visible.X1)
        DibujarColocadoConPadreEn(nodo->Izq.get(), nodo, Arbin::LadoIzquierdo, b, visible, enOrden, lienzo);
    if (!enOrden || nodo->X - AlcanceIzquierdoDeRegistro < visible.X2)
        DibujarColocadoConPadreEn(nodo->Der.get(), nodo, Arbin::LadoDerecho, b, visible, enOrden, lienzo);
}

// Frames the element cell of the record at (x, y) in maroon, inside it.
void MarcarRegistro(int x, int y, int b, Lienzo& lienzo)
{
    lienzo.ColorPluma(Granate);
    lienzo.AnchoPluma(3);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.Rectangulo(x + b + 3, y + 3, x + 2 * b - 3, y + b - 3);
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
}

} // namespace

void Arbin::DibujarConPadre(const Arbin* nodo, int x, int y, int b, int d, int lado, Lienzo& lienzo)
{
    if (!nodo)
        return;
    // The children stand d / 2 to either side and 2b lower; the parent's record lies d to the side
    // and 2b higher.
    std::optional<Punto> finIzq;
    std::optional<Punto> finDer;
    if (nodo->Izq)
        finIzq = Punto{x - d / 2 + b + b / 2, y + 2 * b};
    if (nodo->Der)
        finDer = Punto{x + d / 2 + b + b / 2, y + 2 * b};
    std::optional<Punto> finPadre;
    if (!nodo->Padre)
        finPadre = FinDeRaiz(x, y, b);
    else if (lado == LadoIzquierdo)
        finPadre = Punto{x + d + b, y - b};
    else if (lado == LadoDerecho)
        finPadre = Punto{x - d + 3 * b, y - b};
    DibujarRegistro(*nodo, x, y, b, finIzq, finDer, finPadre, lienzo);

    DibujarConPadre(nodo->Izq.get(), x - d / 2, y + 4 * (b / 2), b, d / 2, LadoIzquierdo, lienzo);
    DibujarConPadre(nodo->Der.get(), x + d / 2, y + 4 * (b / 2), b, d / 2, LadoDerecho, lienzo);
}

std::int32_t Arbin::ColocarConPadre(Arbin* nodo, int x, int y, int b, int d)
{
    if (!nodo)
        return 0;
    nodo->X = x;
    nodo->Y = y;
    const std::int32_t izq = ColocarConPadre(nodo->Izq.get(), x - d / 2, y + 4 * (b / 2), b, d / 2);
    const std::int32_t der = ColocarConPadre(nodo->Der.get(), x + d / 2, y + 4 * (b / 2), b, d / 2);
    return 1 + std::max(izq, der);
}

void Arbin::DibujarColocadoConPadre(const Arbin* raiz, int b, Lienzo& lienzo, bool enOrden)
{
    DibujarColocadoConPadreEn(raiz, nullptr, LadoRaiz, b, lienzo.Visible(), enOrden, lienzo);
}

bool Arbin::BuscarConPadre(const Arbin* raiz, std::int32_t e, int x, int y, int b, int d, Lienzo& lienzo)
{
    for (const Arbin* p = raiz; p; y += 4 * (b / 2), d /= 2) {
        if (e == p->Info) {
            MarcarRegistro(x, y, b, lienzo);
            return true;
        }
        x += e < p->Info ? -(d / 2) : d / 2;
        p = e < p->Info ? p->Izq.get() : p->Der.get();
    }
    return false;
}

bool Arbin::BuscarColocadoConPadre(const Arbin* raiz, std::int32_t e, int b, Lienzo& lienzo)
{
    for (const Arbin* p = raiz; p; p = e < p->Info ? p->Izq.get() : p->Der.get()) {
        if (e == p->Info) {
            MarcarRegistro(p->X, p->Y, b, lienzo);
            return true;
        }
    }
    return false;
}

void Arbin::Numerar(Arbin* raiz, std::int32_t& contador)
{
    OrdenBinario::Numerar(raiz, contador);
}

void Arbin::Guardar(const Arbin* raiz, std::ostream& archivo)
{
    OrdenBinario::Guardar(raiz, archivo);
}

std::optional<Arbin::Arbol> Arbin::Abrir(std::istream& archivo)
{
    return OrdenBinario::Abrir<Arbin>(archivo);
}
