#include "Arbin.h"

#include "OrdenBinario.h"

#include <algorithm>
#include <utility>
#include <vector>

Arbin::Arbol Arbin::Insertar(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    return OrdenBinario::Insertar<Arbin>(std::move(raiz), e, avisos);
}

Arbin::Arbol Arbin::InsertarIterativo(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    Arbol* enlace = &raiz;
    int nivel = 1; // of the place enlace holds
    while (*enlace) {
        Arbin& nodo = **enlace;
        if (e == nodo.Info) {
            avisos(MensajeRepetido);
            return raiz;
        }
        enlace = e < nodo.Info ? &nodo.Izq : &nodo.Der;
        ++nivel;
    }
    if (!Registros::NivelAdmisible(nivel)) {
        avisos(MensajeProfundidad);
        return raiz;
    }
    *enlace = OrdenBinario::NuevoNodo<Arbin>(e);
    return raiz;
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

void Arbin::Dibujar(Arbin* nodo, int x, int y, int r, int d, Lienzo& lienzo)
{
    OrdenBinario::Dibujar(nodo, x, y, r, d, lienzo);
}

void Arbin::DibujarColocado(const Arbin* nodo, int r, Lienzo& lienzo)
{
    OrdenBinario::DibujarColocado(nodo, r, lienzo);
}

namespace {

// raiz stands at level nivel.
Arbin::Arbol InsertarConPadreEnNivel(Arbin::Arbol raiz, Arbin* padre, std::int32_t e, const Avisos& avisos, int nivel)
{
    if (!raiz) {
        if (!Registros::NivelAdmisible(nivel)) {
            avisos(MensajeProfundidad);
            return nullptr;
        }
        Arbin::Arbol nodo = OrdenBinario::NuevoNodo<Arbin>(e);
        nodo->Padre = padre;
        return nodo;
    }
    if (e < raiz->Info)
        raiz->Izq = InsertarConPadreEnNivel(std::move(raiz->Izq), raiz.get(), e, avisos, nivel + 1);
    else if (e > raiz->Info)
        raiz->Der = InsertarConPadreEnNivel(std::move(raiz->Der), raiz.get(), e, avisos, nivel + 1);
    else
        avisos(MensajeRepetido);
    return raiz;
}

} // namespace

Arbin::Arbol Arbin::InsertarConPadre(Arbol raiz, Arbin* padre, std::int32_t e, const Avisos& avisos)
{
    return InsertarConPadreEnNivel(std::move(raiz), padre, e, avisos, 1);
}

void Arbin::DibujarConPadre(const Arbin* nodo, int x, int y, int b, int d, int lado, Lienzo& lienzo)
{
    if (!nodo)
        return;
    // From the centres of the first and fourth cells to the top of the child's element cell; the
    // white cells drawn next cover the part of these lines inside the record.
    if (nodo->Izq) {
        lienzo.MoverA(x + b / 2, y + b / 2);
        lienzo.LineaA(x - d / 2 + b + b / 2, y + 2 * b);
    }
    if (nodo->Der) {
        lienzo.MoverA(x + 3 * b + b / 2, y + b / 2);
        lienzo.LineaA(x + d / 2 + b + b / 2, y + 2 * b);
    }
    lienzo.ColorBrocha(Blanco);
    lienzo.Brocha(EstiloBrocha::Solida);
    for (int celdas = 4; celdas >= 1; --celdas)
        lienzo.Rectangulo(x, y, x + celdas * b, y + b);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.Texto(x + b + b / 4, y + b / 4, std::to_string(nodo->Info));

    // The parent's record lies d to the side and 2b higher: a left child points to where the
    // parent's first and second cells meet, a right child to where its third and fourth meet.
    lienzo.ColorPluma(Granate);
    lienzo.MoverA(x + 2 * b + b / 2, y + b / 2);
    if (!nodo->Padre)
        lienzo.LineaA(x + 2 * b + b / 2, y + b + b / 2);
    else if (lado == LadoIzquierdo)
        lienzo.LineaA(x + d + b, y - b);
    else if (lado == LadoDerecho)
        lienzo.LineaA(x - d + 3 * b, y - b);
    lienzo.ColorPluma(Negro);

    DibujarConPadre(nodo->Izq.get(), x - d / 2, y + 4 * (b / 2), b, d / 2, LadoIzquierdo, lienzo);
    DibujarConPadre(nodo->Der.get(), x + d / 2, y + 4 * (b / 2), b, d / 2, LadoDerecho, lienzo);
}

bool Arbin::BuscarConPadre(const Arbin* raiz, std::int32_t e, int x, int y, int b, int d, Lienzo& lienzo)
{
    for (const Arbin* p = raiz; p; y += 4 * (b / 2), d /= 2) {
        if (e == p->Info) {
            lienzo.ColorPluma(Granate);
            lienzo.AnchoPluma(3);
            lienzo.Brocha(EstiloBrocha::Transparente);
            lienzo.Rectangulo(x + b + 3, y + 3, x + 2 * b - 3, y + b - 3);
            lienzo.ColorPluma(Negro);
            lienzo.AnchoPluma(2);
            return true;
        }
        x += e < p->Info ? -(d / 2) : d / 2;
        p = e < p->Info ? p->Izq.get() : p->Der.get();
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
