#include "trees/A123.h"

#include "trees/Alcance.h"
#include "trees/Columnas.h"
#include "trees/Compacto.h"
#include "trees/Lienzo.h"
#include "trees/Registros.h"
#include "trees/Tipocursor.h"
#include "trees/Tipocursor123.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// The child slot a search for e (not a key of the node) goes on into. Info2 is compared only in a
// node that holds two keys: in a node with one it is the empty marker, not a key.
template<class Nodo>
auto Rama(Nodo& nodo, std::int32_t e) -> decltype((nodo.Izq))
{
    if (e < nodo.Info1)
        return nodo.Izq;
    if (nodo.TieneDosClaves() && e < nodo.Info2)
        return nodo.Centro;
    return nodo.Der;
}

std::int32_t CursorDe(const A123::Arbol& hijo)
{
    return hijo ? hijo->Cursor : -1;
}

// A record holds a node the tree can hold: -1 is never a key, and a node with one key has no
// middle child (a right one it has in a balanced tree).
bool Admisible(const TipoCursor123& registro)
{
    if (registro.DarInfo() == A123::Vacio)
        return false;
    return registro.DarInfo2() != A123::Vacio || registro.DarDer() == -1;
}

} // namespace

A123::Arbol A123::Insertar(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    Testigo testigo;
    InsertarEn(raiz, e, avisos, testigo);
    return raiz;
}

A123::Arbol A123::Eliminar(Arbol raiz, std::int32_t e)
{
    Testigo testigo;
    EliminarEn(raiz, e, testigo);
    return raiz;
}

A123::Arbol& A123::Rama(A123& nodo, std::int32_t e)
{
    return ::Rama(nodo, e);
}

const A123::Arbol& A123::Rama(const A123& nodo, std::int32_t e)
{
    return ::Rama(nodo, e);
}

A123* A123::BuscarNodo(A123* raiz, std::int32_t e)
{
    Testigo testigo;
    // The node found is one of raiz's tree, which the caller may change.
    return const_cast<A123*>(BuscarNodoEn(raiz, e, testigo));
}

std::int32_t A123::Menor(const A123* raiz, std::int32_t v)
{
    return raiz ? NodoMenor(raiz)->Info1 : v;
}

std::int32_t A123::Mayor(const A123* raiz, std::int32_t v)
{
    if (!raiz)
        return v;
    const A123* nodo = NodoMayor(raiz);
    return nodo->TieneDosClaves() ? nodo->Info2 : nodo->Info1;
}

A123* A123::Reemplazar(A123* raiz, std::int32_t a, std::int32_t b)
{
    for (A123* p = raiz; p; p = Rama(*p, a).get()) {
        if (a == p->Info1) {
            p->Info1 = b;
            break;
        }
        if (p->TieneDosClaves() && a == p->Info2) {
            p->Info2 = b;
            break;
        }
    }
    return raiz;
}

// A node is released before its subtrees: a tree read from a file goes back to the allocator in the
// order its nodes came from it.
A123::Arbol A123::Destruir(Arbol raiz)
{
    if (raiz) {
        Arbol izq = std::move(raiz->Izq);
        Arbol centro = std::move(raiz->Centro);
        Arbol der = std::move(raiz->Der);
        raiz.reset();
        Destruir(std::move(izq));
        Destruir(std::move(centro));
        Destruir(std::move(der));
    }
    return nullptr;
}

bool A123::Buscar(const A123* raiz, std::int32_t e, Lienzo& lienzo)
{
    for (const A123* p = raiz; p; p = Rama(*p, e).get()) {
        if (e == p->Info1) {
            lienzo.Dibujo(Imagen::Resaltado, p->X, p->Y);
            return true;
        }
        if (p->TieneDosClaves() && e == p->Info2) {
            lienzo.Dibujo(Imagen::Resaltado, p->X + SegundaImagen, p->Y);
            return true;
        }
    }
    return false;
}

namespace {

// Stores the default layout's positions, the children h to either side. Each level's offset is a
// third of its parent's, so a subtree stays within half its offset of its own column and the three
// subtrees of a node never share a column. Returns the number of levels.
int ColocarConDesplazamiento(A123* nodo, int x, int y, int b, int h)
{
    if (!nodo)
        return 0;
    nodo->X = x;
    nodo->Y = y;
    const int izq = ColocarConDesplazamiento(nodo->Izq.get(), x - h, y + 3 * b, b, h / 3);
    const int centro = ColocarConDesplazamiento(nodo->Centro.get(), x, y + 3 * b, b, h / 3);
    const int der = ColocarConDesplazamiento(nodo->Der.get(), x + h, y + 3 * b, b, h / 3);
    return 1 + std::max({izq, centro, der});
}

// The lines from a node to its children: from the node's bottom (its left corner, the middle of
// its first picture's right edge, its right corner) to where the child's two pictures meet.
struct Enlace
{
    const A123* Hijo;
    int DesdeX; // from the node's X
    int HastaX; // from the child's X
};

std::array<Enlace, 3> Enlaces(const A123& nodo, int b)
{
    // A node with one key has its right corner at the end of its only picture.
    const int derecha = nodo.TieneDosClaves() ? 2 * b : b;
    return {Enlace{nodo.Izq.get(), 0, b}, Enlace{nodo.Centro.get(), b - 1, b - 1}, Enlace{nodo.Der.get(), derecha, b}};
}

// Everything a node's drawing can touch: its pictures, its labels and its lines to its children.
Zona AlcanceDeNodo(const A123& nodo, int b)
{
    const int x = nodo.X;
    const int y = nodo.Y;
    Zona alcance = Alcance::Juntar(Alcance::CajaDeImagen(x, y), {x, y, x + 2 * b + 1, y + b});
    alcance = Alcance::Juntar(alcance, Alcance::CajaDeImagen(x + b + 1, y));
    alcance = Alcance::Juntar(alcance, Alcance::CajaDeEtiqueta(x + b / 4, y + b + 2, Alcance::Caracteres(nodo.Info1)));
    alcance
        = Alcance::Juntar(alcance, Alcance::CajaDeEtiqueta(x + b + b / 4, y + b + 2, Alcance::Caracteres(nodo.Info2)));
    for (const Enlace& enlace : Enlaces(nodo, b)) {
        if (enlace.Hijo) {
            alcance = Alcance::Juntar(
                alcance,
                Alcance::CajaDeLinea(x + enlace.DesdeX, y + b - 2, enlace.Hijo->X + enlace.HastaX, enlace.Hijo->Y));
        }
    }
    return alcance;
}

// How far left and right of the X of a node its drawing (AlcanceDeNodo) can reach, whatever its
// keys, when its children stand no further out than a given X on that side: the left reach beyond
// that X, the right reach beyond it.
constexpr int AlcanceIzquierdo = Alcance::AnchoMaximoDePluma + 1;

constexpr int AlcanceDerecho(int b)
{
    return std::max({Alcance::CajaDeImagen(b + 1, 0).X2,
                     Alcance::CajaDeEtiqueta(b + b / 4, 0, Alcance::Caracteres(INT32_MIN)).X2,
                     2 * b + 1 + Alcance::AnchoMaximoDePluma});
}

// A node whose drawing cannot touch visible makes no call at all, settings included. With enOrden
// (the default and the spread-out layout) the subtrees of a node's children stand in the children's
// order: none of a child's subtree stands right of the next child, nor left of the one before. A
// subtree wholly to one side of the visible part is then left out without a look at its nodes.
void DibujarColocadoEn(const A123* nodo, int b, const Zona& visible, bool enOrden, Lienzo& lienzo)
{
    // Children stand below their parents: a node far enough below the visible part that nothing of
    // it (even a dot drawn for it) can reach up into it has its whole subtree below as well.
    if (!nodo || nodo->Y - Alcance::LadoImagen - Alcance::AnchoMaximoDePluma >= visible.Y2)
        return;
    if (AlcanceDeNodo(*nodo, b).Toca(visible)) {
        const int x = nodo->X;
        const int y = nodo->Y;
        for (const Enlace& enlace : Enlaces(*nodo, b)) {
            if (enlace.Hijo) {
                lienzo.MoverA(x + enlace.DesdeX, y + b - 2);
                lienzo.LineaA(enlace.Hijo->X + enlace.HastaX, enlace.Hijo->Y);
            }
        }
        lienzo.ColorPluma(Negro);
        lienzo.Dibujo(Imagen::Nodo, x, y);
        if (nodo->TieneDosClaves())
            lienzo.Dibujo(Imagen::Nodo, x + b + 1, y);
        lienzo.Brocha(EstiloBrocha::Transparente);
        lienzo.Texto(x + b / 4, y + b + 2, std::to_string(nodo->Info1));
        if (nodo->TieneDosClaves())
            lienzo.Texto(x + b + b / 4, y + b + 2, std::to_string(nodo->Info2));
    }
    std::array<const A123*, 3> hijos{};
    int cuantos = 0;
    for (const A123* hijo : {nodo->Izq.get(), nodo->Centro.get(), nodo->Der.get()}) {
        if (hijo)
            hijos[cuantos++] = hijo;
    }
    for (int k = 0; k < cuantos; ++k) {
        const bool aLaIzquierda = enOrden && k + 1 < cuantos && hijos[k + 1]->X + AlcanceDerecho(b) <= visible.X1;
        const bool aLaDerecha = enOrden && k > 0 && hijos[k - 1]->X - AlcanceIzquierdo >= visible.X2;
        if (!aLaIzquierda && !aLaDerecha)
            DibujarColocadoEn(hijos[k], b, visible, enOrden, lienzo);
    }
}

// The width of a node's pictures and labels, from its X.
int AnchoDeNodo(const A123& nodo, int b, int anchoEtiqueta)
{
    const int primera = std::max(b, b / 4 + anchoEtiqueta);
    return nodo.TieneDosClaves() ? std::max({primera, 2 * b + 1, b + b / 4 + anchoEtiqueta}) : primera;
}

// The spread-out layout's first pass, from the leaves up. Every subtree takes a strip of its own,
// its children's strips side by side inside it, separacion apart, and the node centred over its
// first and last child (where their pictures meet), the strip widened where the node is wider
// than what stands below it. Returns the strip's width; leaves in every child's X the offset of its
// strip within this one, and in the node's Y the node's offset within its own strip. Counts the
// levels in niveles.
int MedirFranja(A123* nodo, int b, int anchoEtiqueta, int separacion, int nivel, int& niveles,
                Columnas::Extremos& extremos)
{
    niveles = std::max(niveles, nivel);
    extremos.Anadir(nodo->Info1);
    if (nodo->TieneDosClaves())
        extremos.Anadir(nodo->Info2);
    int inicio = 0; // of the next child's strip
    int primero = 0; // the first and last child's offsets
    int ultimo = 0;
    bool conHijos = false;
    for (A123* hijo : {nodo->Izq.get(), nodo->Centro.get(), nodo->Der.get()}) {
        if (!hijo)
            continue;
        const int ancho = MedirFranja(hijo, b, anchoEtiqueta, separacion, nivel + 1, niveles, extremos);
        hijo->X = inicio;
        ultimo = inicio + hijo->Y;
        if (!conHijos)
            primero = ultimo;
        conHijos = true;
        inicio += ancho + separacion;
    }
    const int ancho = AnchoDeNodo(*nodo, b, anchoEtiqueta);
    if (!conHijos) {
        nodo->Y = 0;
        return ancho;
    }
    const int x = (primero + ultimo) / 2;
    const int izquierda = std::min(0, x);
    const int derecha = std::max(inicio - separacion, x + ancho);
    for (A123* hijo : {nodo->Izq.get(), nodo->Centro.get(), nodo->Der.get()}) {
        if (hijo)
            hijo->X -= izquierda;
    }
    nodo->Y = x - izquierda;
    return derecha - izquierda;
}

// The second pass, from the root down: the strip of nodo starts at inicio, the node stands at y.
void SituarFranja(A123* nodo, int inicio, int y, int paso)
{
    nodo->X = inicio + nodo->Y;
    nodo->Y = y;
    for (A123* hijo : {nodo->Izq.get(), nodo->Centro.get(), nodo->Der.get()}) {
        if (hijo)
            SituarFranja(hijo, inicio + hijo->X, y + paso, paso);
    }
}

} // namespace

std::int32_t A123::Dibujar(A123* nodo, int x, int y, int b, int d, Lienzo& lienzo)
{
    const int niveles = ColocarConDesplazamiento(nodo, x, y, b, d / 2);
    DibujarColocado(nodo, b, lienzo);
    return niveles;
}

void A123::DibujarColocado(const A123* nodo, int b, Lienzo& lienzo, bool enOrden)
{
    DibujarColocadoEn(nodo, b, lienzo.Visible(), enOrden, lienzo);
}

A123::Franja A123::Repartir(A123* raiz, int x, int y, int b, const std::function<int(std::int32_t)>& anchoEtiqueta,
                            int separacion)
{
    Franja franja;
    if (!raiz)
        return franja;
    // The smallest key is the first of the leftmost leaf, the largest the last of the rightmost one:
    // the strips are measured for those, and the measure finds the tree's own smallest and largest on
    // its way. A tree out of order whose own ask for wider labels is measured once more.
    Columnas::Extremos supuestos{raiz->Info1, raiz->Info1};
    for (const A123* n = raiz; n; n = n->Izq.get())
        supuestos.Anadir(n->Info1);
    for (const A123* n = raiz; n; n = n->Der ? n->Der.get() : n->Centro ? n->Centro.get() : n->Izq.get())
        supuestos.Anadir(n->TieneDosClaves() ? n->Info2 : n->Info1);
    for (int ancho = anchoEtiqueta(supuestos.MasLargo());;) {
        franja.Niveles = 0;
        Columnas::Extremos hallados{raiz->Info1, raiz->Info1};
        franja.Ancho = MedirFranja(raiz, b, ancho, separacion, 1, franja.Niveles, hallados);
        const int pedido = anchoEtiqueta(hallados.MasLargo());
        if (pedido == ancho)
            break;
        ancho = pedido;
    }
    SituarFranja(raiz, x, y, 3 * b);
    return franja;
}

namespace {

void BuscarExtremos(const A123* nodo, Columnas::Extremos& extremos)
{
    for (; nodo; nodo = nodo->Der.get()) {
        extremos.Anadir(nodo->Info1);
        if (nodo->TieneDosClaves())
            extremos.Anadir(nodo->Info2);
        BuscarExtremos(nodo->Izq.get(), extremos);
        BuscarExtremos(nodo->Centro.get(), extremos);
    }
}

} // namespace

A123::Franja A123::Compactar(A123* raiz, const std::function<int(int)>& inicio, int y, int b,
                             const std::function<int(std::int32_t)>& anchoEtiqueta, int separacion)
{
    if (!raiz)
        return {};
    Columnas::Extremos extremos{raiz->Info1, raiz->Info1};
    BuscarExtremos(raiz, extremos);
    const int etiqueta = anchoEtiqueta(extremos.MasLargo());
    // A lone child stands half a picture and a gap to its side; a node is centred where its two
    // pictures meet, or on its only one.
    const Compacto::Forma forma = Compacto::Colocar(
        raiz, inicio, y, 3 * b, separacion, (b + separacion) / 2,
        [](A123& n) {
            return std::array<A123*, 3>{n.Izq.get(), n.Centro.get(), n.Der.get()};
        },
        [b, etiqueta](const A123& n) { return AnchoDeNodo(n, b, etiqueta); },
        [b](const A123& n) { return n.TieneDosClaves() ? b : b / 2; });
    return {forma.Ancho, forma.Niveles};
}

void A123::Numerar(A123* raiz, std::int32_t& contador)
{
    if (!raiz)
        return;
    raiz->Cursor = contador++;
    Numerar(raiz->Izq.get(), contador);
    Numerar(raiz->Centro.get(), contador);
    Numerar(raiz->Der.get(), contador);
}

void A123::Guardar(const A123* raiz, std::ostream& archivo)
{
    if (!raiz)
        return;
    TipoCursor123 registro;
    registro.FijarInfo(raiz->Info1);
    registro.FijarInfo2(raiz->Info2);
    registro.FijarIzq(CursorDe(raiz->Izq));
    registro.FijarDer(CursorDe(raiz->Centro));
    registro.FijarDer2(CursorDe(raiz->Der));
    registro.Escribir(archivo);
    Guardar(raiz->Izq.get(), archivo);
    Guardar(raiz->Centro.get(), archivo);
    Guardar(raiz->Der.get(), archivo);
}

std::optional<A123::Arbol> A123::Abrir(std::istream& archivo)
{
    return Registros::LeerArbol<A123, 3>(
        archivo, TipoCursor123::Tamano,
        [](const char* bytes, std::int32_t* enlaces) {
            TipoCursor123 registro;
            registro.Leer(bytes);
            enlaces[0] = registro.DarIzq();
            enlaces[1] = registro.DarDer();
            enlaces[2] = registro.DarDer2();
            return Admisible(registro);
        },
        [](const char* bytes) {
            auto nodo = std::make_unique<A123>();
            nodo->Info1 = Registros::LeerEntero(bytes);
            nodo->Info2 = Registros::LeerEntero(bytes + TipoCursor::Tamano);
            return nodo;
        },
        [](A123& nodo, std::size_t i) -> A123::Arbol& { return i == 0 ? nodo.Izq
                                                            : i == 1  ? nodo.Centro
                                                                      : nodo.Der; });
}
