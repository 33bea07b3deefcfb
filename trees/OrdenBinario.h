#pragma once

#include "trees/Alcance.h"
#include "trees/Avisos.h"
#include "trees/Lienzo.h"
#include "trees/Rasgos.h"
#include "trees/Registros.h"
#include "trees/Tipocursor.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The operations of an ordered binary tree, written once for every node class that is one: a node
// with an element Info, owning children Izq and Der, a record number Cursor and a drawn position
// X, Y. The node classes (Arbin, AVL) keep their own named operations and call these.
namespace OrdenBinario {

template<class N>
concept Nodo = requires(N n)
{
    {
        n.Info
        } -> std::convertible_to<std::int32_t>;
    {
        n.Izq.get()
        } -> std::same_as<N*>;
    {
        n.Der.get()
        } -> std::same_as<N*>;
};

template<Nodo N>
using Arbol = std::unique_ptr<N>;

// A new node has the constructor's values but for its element.
template<Nodo N>
Arbol<N> NuevoNodo(std::int32_t e)
{
    auto nodo = std::make_unique<N>();
    nodo->Info = e;
    return nodo;
}

// What the operations below tell whoever watches them, as they go: a listener that hears nothing.
// The recursive ones pass their listener on as they got it (std::forward), so that a call without
// one makes a single instantiation, the one the plain operation always had.
// A listener of one's own hides the events it wants to hear (the operations take it as a template
// argument, so this one costs nothing). At every event the whole tree stands in place.
struct Callado
{
    // On the way down for e: e compared with nodo's element and found different; found equal; the
    // empty place below padre where the way ends (padre null: the empty tree).
    template<class N>
    void Comparado(const N& /*nodo*/, std::int32_t /*e*/)
    { }
    template<class N>
    void Encontrado(const N& /*nodo*/)
    { }
    template<class N>
    void Vacio(const N* /*padre*/, std::int32_t /*e*/)
    { }
    // An insertion refused because the new node would stand too deep below padre.
    template<class N>
    void Profundo(const N* /*padre*/, std::int32_t /*e*/)
    { }
    // The tree is about to change.
    void Cambiando() { }
    // A new node, in its place.
    template<class N>
    void Creado(const N& /*nodo*/)
    { }
    // A deletion: nodo, which goes, is a leaf; has only a left child, which takes its place; takes
    // the element of sucesor, the smallest of its right subtree (Sobrescrito once it has).
    template<class N>
    void Hoja(const N& /*nodo*/)
    { }
    template<class N>
    void UnHijo(const N& /*nodo*/, const N& /*hijo*/)
    { }
    template<class N>
    void Sucesor(const N& /*nodo*/, const N& /*sucesor*/)
    { }
    template<class N>
    void Sobrescrito(const N& /*nodo*/, std::int32_t /*antes*/, const N& /*sucesor*/)
    { }
    // A node has gone from padre's link lado (padre null: the root); in its place now stands lugar,
    // if anything.
    template<class N>
    void Quitado(const N* /*padre*/, Lado /*lado*/, const N* /*lugar*/)
    { }
    // A walk (traversal, Menor, Mayor, Completo) reached nodo.
    template<class N>
    void Visitado(const N& /*nodo*/)
    { }
    // A measure of nodo's subtree (height, weight) from those of its subtrees.
    template<class N>
    void Medido(const N& /*nodo*/, std::int32_t /*izq*/, std::int32_t /*der*/, std::int32_t /*valor*/)
    { }
};

// Which of padre's links enlace is (the root's link: Izq).
template<Nodo N>
Lado LadoDeEnlace(const N* padre, const Arbol<N>& enlace)
{
    return padre && &enlace == &padre->Der ? Lado::Der : Lado::Izq;
}

// The new node of e at the empty link enlace below padre, which stands at level nivel; with
// enlazar, its Padre is padre. Too deep, it is refused with MensajeProfundidad and the tree stays
// as it was.
template<Nodo N, class T>
void PonerNuevo(Arbol<N>& enlace, N* padre, bool enlazar, std::int32_t e, const Avisos& avisos, int nivel, T& testigo)
{
    if (!Registros::NivelAdmisible(nivel)) {
        testigo.Profundo(static_cast<const N*>(padre), e);
        avisos(MensajeProfundidad);
        return;
    }
    testigo.Vacio(static_cast<const N*>(padre), e);
    testigo.Cambiando();
    enlace = NuevoNodo<N>(e);
    if constexpr (requires { enlace->Padre; }) {
        if (enlazar)
            enlace->Padre = padre;
    }
    testigo.Creado(*enlace);
}

// e goes in at enlace, the link below padre that stands at level nivel; with enlazar, the new node's
// Padre is padre (PonerNuevo).
template<Nodo N, class T>
void InsertarEn(Arbol<N>& enlace, N* padre, bool enlazar, std::int32_t e, const Avisos& avisos, int nivel, T& testigo)
{
    if (!enlace) {
        PonerNuevo(enlace, padre, enlazar, e, avisos, nivel, testigo);
        return;
    }
    N& nodo = *enlace;
    if (e == nodo.Info) {
        testigo.Encontrado(nodo);
        avisos(MensajeRepetido);
        return;
    }
    testigo.Comparado(nodo, e);
    InsertarEn(e < nodo.Info ? nodo.Izq : nodo.Der, &nodo, enlazar, e, avisos, nivel + 1, testigo);
}

// Levels are counted from raiz.
template<Nodo N, class T = Callado>
Arbol<N> Insertar(Arbol<N> raiz, std::int32_t e, const Avisos& avisos, T&& testigo = {})
{
    InsertarEn(raiz, static_cast<N*>(nullptr), false, e, avisos, 1, testigo);
    return raiz;
}

// Insertar without recursion: down the links to the empty one, where the new node goes.
template<Nodo N, class T>
void InsertarIterativoEn(Arbol<N>& raiz, std::int32_t e, const Avisos& avisos, T& testigo)
{
    Arbol<N>* enlace = &raiz;
    N* padre = nullptr;
    int nivel = 1; // of the place enlace holds
    while (*enlace) {
        N& nodo = **enlace;
        if (e == nodo.Info) {
            testigo.Encontrado(nodo);
            avisos(MensajeRepetido);
            return;
        }
        testigo.Comparado(nodo, e);
        padre = &nodo;
        enlace = e < nodo.Info ? &nodo.Izq : &nodo.Der;
        ++nivel;
    }
    PonerNuevo(*enlace, padre, false, e, avisos, nivel, testigo);
}

template<Nodo N, class T = Callado>
Arbol<N> InsertarIterativo(Arbol<N> raiz, std::int32_t e, const Avisos& avisos, T&& testigo = {})
{
    InsertarIterativoEn(raiz, e, avisos, testigo);
    return raiz;
}

// Iterative: down from the root to e's node, or to the empty place where it would be.
template<Nodo N, class T = Callado>
N* BuscarNodo(N* raiz, std::int32_t e, T&& testigo = {})
{
    const N* padre = nullptr;
    for (N* p = raiz; p; p = e < p->Info ? p->Izq.get() : p->Der.get()) {
        if (e == p->Info) {
            testigo.Encontrado(*p);
            return p;
        }
        testigo.Comparado(*p, e);
        padre = p;
    }
    testigo.Vacio(padre, e);
    return nullptr;
}

// Draws the highlight picture at the found node's drawn position.
template<Nodo N>
bool Buscar(const N* raiz, std::int32_t e, Lienzo& lienzo)
{
    if (!raiz)
        return false;
    if (e == raiz->Info) {
        lienzo.Dibujo(Imagen::Resaltado, raiz->X, raiz->Y);
        return true;
    }
    return Buscar(e < raiz->Info ? raiz->Izq.get() : raiz->Der.get(), e, lienzo);
}

// Stores the positions of the default layout: the root's picture with its top-left corner at
// (x, y), r half the picture's size; each child half the spread d to its side and 4r lower, with
// the spread halved (rounded toward zero) at every level. Returns the number of levels.
template<Nodo N>
int Colocar(N* nodo, int x, int y, int r, int d)
{
    if (!nodo)
        return 0;
    nodo->X = x;
    nodo->Y = y;
    const int h = d / 2;
    const int izq = Colocar(nodo->Izq.get(), x - h, y + 4 * r, r, h);
    const int der = Colocar(nodo->Der.get(), x + h, y + 4 * r, r, h);
    return 1 + std::max(izq, der);
}

// Everything a node's drawing can touch: its picture, its label and its lines to its children.
template<Nodo N>
Zona AlcanceDeNodo(const N& nodo, int r)
{
    const int x = nodo.X;
    const int y = nodo.Y;
    Zona alcance = Alcance::Juntar(Alcance::CajaDeImagen(x, y), {x, y, x + 2 * r, y + 2 * r});
    alcance
        = Alcance::Juntar(alcance, Alcance::CajaDeEtiqueta(x + r / 2, y + 2 * r + 2, Alcance::Caracteres(nodo.Info)));
    for (const N* hijo : {nodo.Izq.get(), nodo.Der.get()}) {
        if (hijo)
            alcance = Alcance::Juntar(alcance, Alcance::CajaDeLinea(x + r, y + r, hijo->X + r, hijo->Y + r));
    }
    return alcance;
}

// How far left and right of a node's X its drawing (AlcanceDeNodo) can reach, whatever its element,
// when its children stand no further out than itself on that side.
constexpr int AlcanceIzquierdo(int r)
{
    return std::max({1, -Alcance::CajaDeEtiqueta(r / 2, 0, 1).X1, Alcance::AnchoMaximoDePluma - r});
}

constexpr int AlcanceDerecho(int r)
{
    return std::max({Alcance::CajaDeImagen(0, 0).X2, 2 * r,
                     Alcance::CajaDeEtiqueta(r / 2, 0, Alcance::Caracteres(INT32_MIN)).X2,
                     r + 1 + Alcance::AnchoMaximoDePluma});
}

// A node's lines to its children, then its picture.
template<Nodo N>
void DibujarLineasYDibujo(const N& nodo, int r, Lienzo& lienzo)
{
    for (const N* hijo : {nodo.Izq.get(), nodo.Der.get()}) {
        if (hijo) {
            lienzo.MoverA(nodo.X + r, nodo.Y + r);
            lienzo.LineaA(hijo->X + r, hijo->Y + r);
        }
    }
    lienzo.Dibujo(Imagen::Nodo, nodo.X, nodo.Y);
}

// A node's drawing, as DibujarColocadoEn makes it: its lines and picture, and its label below it,
// written with a clear brush.
template<Nodo N>
void DibujarNodo(const N& nodo, int r, Lienzo& lienzo)
{
    DibujarLineasYDibujo(nodo, r, lienzo);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.Texto(nodo.X + r / 2, nodo.Y + 2 * r + 2, std::to_string(nodo.Info));
}

// Nodes piled on one place. In the default layout the spread halves at every level; once it is
// gone, a node's children stand at its own X, and so does its whole subtree, one place per level.
// Every node of a level then draws its picture, its lines and its label where the others of that
// level draw theirs. A pile is drawn as one, level by level from the top. Where drawing again
// changes nothing (Lienzo::RepetirNoCambia), the line down to the next level and the picture once;
// elsewhere, a surface that can (Lienzo::DibujaNivelesDePila) gets what the level's nodes draw, in
// their order, to draw at once; another, every node's lines and picture in preorder as always. Then
// the level's labels, all together (Lienzo::NumerosEncimados): nothing but lines and other labels
// reaches them.
class Pila
{
public:
    // Gathers the subtree of raiz, level by level (all of it, so that what a pile is does not
    // depend on the view). False when some node of it does not stand on its pile's place.
    template<Nodo N>
    bool Reunir(const N* raiz, int r)
    {
        for (int i = 0; i < usados_; ++i) {
            niveles_[static_cast<std::size_t>(i)].Nodos = 0;
            niveles_[static_cast<std::size_t>(i)].Enlaces = 0;
            niveles_[static_cast<std::size_t>(i)].Claves.clear();
            niveles_[static_cast<std::size_t>(i)].Tramos.clear();
        }
        usados_ = 0;
        return Anotar(raiz, raiz->X, raiz->Y, 0, r);
    }

    // Whether some level holds more than one node.
    bool Apilada() const
    {
        for (int i = 0; i < usados_; ++i) {
            if (niveles_[static_cast<std::size_t>(i)].Nodos > 1)
                return true;
        }
        return false;
    }

    // The pile gathered from raiz.
    template<Nodo N>
    void Dibujar(const N* raiz, int r, const Zona& visible, Lienzo& lienzo) const
    {
        const int x = raiz->X;
        const bool unaVez = lienzo.RepetirNoCambia();
        const bool porNiveles = !unaVez && lienzo.DibujaNivelesDePila();
        if (!unaVez && !porNiveles)
            DibujarSinEtiquetas(raiz, r, visible, lienzo);
        for (int i = 0; i < usados_; ++i) {
            const Nivel& nivel = niveles_[static_cast<std::size_t>(i)];
            const int y = raiz->Y + 4 * r * i;
            int caracteres = 1;
            for (std::int32_t e : nivel.Claves)
                caracteres = std::max(caracteres, Alcance::Caracteres(e));
            Zona alcance = Alcance::Juntar(Alcance::CajaDeImagen(x, y), {x, y, x + 2 * r, y + 2 * r});
            alcance = Alcance::Juntar(alcance, Alcance::CajaDeEtiqueta(x + r / 2, y + 2 * r + 2, caracteres));
            if (nivel.Enlaces > 0)
                alcance = Alcance::Juntar(alcance, Alcance::CajaDeLinea(x + r, y + r, x + r, y + 5 * r));
            if (nivel.Nodos == 0 || !alcance.Toca(visible))
                continue;
            if (unaVez) {
                if (nivel.Enlaces > 0) {
                    lienzo.MoverA(x + r, y + r);
                    lienzo.LineaA(x + r, y + 5 * r);
                }
                lienzo.Dibujo(Imagen::Nodo, x, y);
            } else if (porNiveles) {
                lienzo.NivelDePila(Imagen::Nodo, x, y, r, nivel.Tramos);
            }
            lienzo.Brocha(EstiloBrocha::Transparente);
            if (nivel.Claves.size() == 1)
                lienzo.Texto(x + r / 2, y + 2 * r + 2, std::to_string(nivel.Claves.front()));
            else
                lienzo.NumerosEncimados(x + r / 2, y + 2 * r + 2, nivel.Claves);
        }
    }

private:
    struct Nivel
    {
        int Nodos = 0;
        int Enlaces = 0; // lines to the next level
        std::vector<std::int32_t> Claves; // in preorder
        std::vector<TramoDePila> Tramos; // what its nodes and their parents draw on its place
    };
    // The levels gathered, from the pile's top; those past usados_ are left from earlier piles.
    std::vector<Nivel> niveles_;
    int usados_ = 0;

    // Every node's lines and picture, in preorder, without its label.
    template<Nodo N>
    static void DibujarSinEtiquetas(const N* nodo, int r, const Zona& visible, Lienzo& lienzo)
    {
        for (; nodo && nodo->Y - Alcance::LadoImagen - Alcance::AnchoMaximoDePluma < visible.Y2;
             nodo = nodo->Der.get()) {
            if (AlcanceDeNodo(*nodo, r).Toca(visible))
                DibujarLineasYDibujo(*nodo, r, lienzo);
            DibujarSinEtiquetas(nodo->Izq.get(), r, visible, lienzo);
        }
    }

    Nivel& Usar(int nivel)
    {
        while (usados_ <= nivel) {
            if (niveles_.size() == static_cast<std::size_t>(usados_))
                niveles_.emplace_back();
            ++usados_;
        }
        return niveles_[static_cast<std::size_t>(nivel)];
    }

    static void Anadir(std::vector<TramoDePila>& tramos, TrazoDePila trazo, int veces)
    {
        if (!tramos.empty() && tramos.back().Trazo == trazo)
            tramos.back().Veces += veces;
        else
            tramos.push_back({trazo, veces});
    }

    template<Nodo N>
    bool Anotar(const N* nodo, int x, int y, int nivel, int r)
    {
        if (!nodo)
            return true;
        if (nodo->X != x || nodo->Y != y + 4 * r * nivel)
            return false;
        const int enlaces = (nodo->Izq ? 1 : 0) + (nodo->Der ? 1 : 0);
        Nivel& esta = Usar(nivel);
        ++esta.Nodos;
        esta.Enlaces += enlaces;
        esta.Claves.push_back(nodo->Info);
        if (enlaces > 0) {
            Anadir(esta.Tramos, TrazoDePila::Salida, enlaces);
            Anadir(Usar(nivel + 1).Tramos, TrazoDePila::Llegada, enlaces);
        }
        Anadir(niveles_[static_cast<std::size_t>(nivel)].Tramos, TrazoDePila::Dibujo, 1);
        return Anotar(nodo->Izq.get(), x, y, nivel + 1, r) && Anotar(nodo->Der.get(), x, y, nivel + 1, r);
    }
};

// A node whose drawing cannot touch visible makes no call at all, settings included. With enOrden
// (the default and the spread-out layout) no node of a left subtree stands right of its parent, nor
// one of a right subtree left of it: a subtree wholly to one side of the visible part is left out
// without a look at its nodes. Without it (any other positions), only what lies below is. A node
// with a child on its own place roots a pile (Pila), drawn as one; a subtree found to pile nothing
// is not looked at for piles again.
template<Nodo N>
void DibujarColocadoEn(const N* nodo, int r, const Zona& visible, bool enOrden, Pila* pila, Lienzo& lienzo)
{
    // Children stand below their parents: a node far enough below the visible part that nothing of
    // it (even a dot drawn for it) can reach up into it has its whole subtree below as well.
    if (!nodo || nodo->Y - Alcance::LadoImagen - Alcance::AnchoMaximoDePluma >= visible.Y2)
        return;
    const N* izq = nodo->Izq.get();
    const N* der = nodo->Der.get();
    if (pila && ((izq && izq->X == nodo->X) || (der && der->X == nodo->X))) {
        if (pila->Reunir(nodo, r) && pila->Apilada()) {
            pila->Dibujar(nodo, r, visible, lienzo);
            return;
        }
        pila = nullptr;
    }
    if (AlcanceDeNodo(*nodo, r).Toca(visible))
        DibujarNodo(*nodo, r, lienzo);
    if (!enOrden || nodo->X + AlcanceDerecho(r) > visible.X1)
        DibujarColocadoEn(izq, r, visible, enOrden, pila, lienzo);
    if (!enOrden || nodo->X - AlcanceIzquierdo(r) < visible.X2)
        DibujarColocadoEn(der, r, visible, enOrden, pila, lienzo);
}

// Draws the subtree at the positions its nodes hold, r half the picture's size: in preorder, each
// node's lines first, from the centre of its picture to its children's, so the pictures cover their
// ends; then its picture, and its label below it, written with a clear brush. enOrden: the
// positions keep every left subtree left of its parent and every right one right of it.
template<Nodo N>
void DibujarColocado(const N* raiz, int r, Lienzo& lienzo, bool enOrden = true)
{
    Pila pila;
    DibujarColocadoEn(raiz, r, lienzo.Visible(), enOrden, lienzo.DibujaPilas() ? &pila : nullptr, lienzo);
}

// The default layout (Colocar), drawn; the number of levels.
template<Nodo N>
int Dibujar(N* nodo, int x, int y, int r, int d, Lienzo& lienzo)
{
    const int niveles = Colocar(nodo, x, y, r, d);
    DibujarColocado(nodo, r, lienzo);
    return niveles;
}

template<Nodo N>
N* Reemplazar(N* raiz, std::int32_t a, std::int32_t b)
{
    for (N* p = raiz; p;) {
        if (a == p->Info) {
            p->Info = b;
            break;
        }
        p = a < p->Info ? p->Izq.get() : p->Der.get();
    }
    return raiz;
}

template<Nodo N, class T = Callado>
std::int32_t Menor(const N* raiz, std::int32_t v, T&& testigo = {})
{
    if (!raiz)
        return v;
    testigo.Visitado(*raiz);
    return Menor(raiz->Izq.get(), raiz->Info, std::forward<T>(testigo));
}

template<Nodo N, class T = Callado>
std::int32_t Mayor(const N* raiz, std::int32_t v, T&& testigo = {})
{
    if (!raiz)
        return v;
    testigo.Visitado(*raiz);
    return Mayor(raiz->Der.get(), raiz->Info, std::forward<T>(testigo));
}

// e leaves the subtree at enlace, the link below padre. A node with a right subtree takes the
// in-order successor's element and keeps its place; a node with only a left child gives its place
// to it (which takes over the parent link, where nodes have one).
template<Nodo N, class T>
void EliminarEn(Arbol<N>& enlace, const N* padre, std::int32_t e, T& testigo)
{
    if (!enlace) {
        testigo.Vacio(padre, e);
        return;
    }
    N& nodo = *enlace;
    if (e != nodo.Info) {
        testigo.Comparado(nodo, e);
        EliminarEn(e < nodo.Info ? nodo.Izq : nodo.Der, &nodo, e, testigo);
        return;
    }
    testigo.Encontrado(nodo);
    if (!nodo.Izq && !nodo.Der) {
        testigo.Hoja(nodo);
        testigo.Cambiando();
        enlace.reset();
        testigo.Quitado(padre, LadoDeEnlace(padre, enlace), static_cast<const N*>(nullptr));
        return;
    }
    if (nodo.Der) {
        const N* sucesor = nodo.Der.get();
        while (sucesor->Izq)
            sucesor = sucesor->Izq.get();
        testigo.Sucesor(nodo, *sucesor);
        testigo.Cambiando();
        nodo.Info = sucesor->Info;
        testigo.Sobrescrito(nodo, e, *sucesor);
        EliminarEn(nodo.Der, &nodo, nodo.Info, testigo);
        return;
    }
    testigo.UnHijo(nodo, *nodo.Izq);
    testigo.Cambiando();
    Arbol<N> izq = std::move(nodo.Izq);
    if constexpr (requires { nodo.Padre; })
        izq->Padre = nodo.Padre;
    enlace = std::move(izq);
    testigo.Quitado(padre, LadoDeEnlace(padre, enlace), static_cast<const N*>(enlace.get()));
}

template<Nodo N, class T = Callado>
Arbol<N> Eliminar(Arbol<N> raiz, std::int32_t e, T&& testigo = {})
{
    EliminarEn(raiz, static_cast<const N*>(nullptr), e, testigo);
    return raiz;
}

inline void Anotar(std::string& texto, std::int32_t e)
{
    char cifras[16];
    const auto fin = std::to_chars(cifras, cifras + sizeof cifras, e).ptr;
    texto.append(cifras, fin);
    texto += " , ";
}

template<Nodo N, class T = Callado>
void Inorden(const N* raiz, std::string& texto, T&& testigo = {})
{
    if (!raiz)
        return;
    Inorden(raiz->Izq.get(), texto, std::forward<T>(testigo));
    testigo.Visitado(*raiz);
    Anotar(texto, raiz->Info);
    Inorden(raiz->Der.get(), texto, std::forward<T>(testigo));
}

template<Nodo N, class T = Callado>
void Preorden(const N* raiz, std::string& texto, T&& testigo = {})
{
    if (!raiz)
        return;
    testigo.Visitado(*raiz);
    Anotar(texto, raiz->Info);
    Preorden(raiz->Izq.get(), texto, std::forward<T>(testigo));
    Preorden(raiz->Der.get(), texto, std::forward<T>(testigo));
}

template<Nodo N, class T = Callado>
void Postorden(const N* raiz, std::string& texto, T&& testigo = {})
{
    if (!raiz)
        return;
    Postorden(raiz->Izq.get(), texto, std::forward<T>(testigo));
    Postorden(raiz->Der.get(), texto, std::forward<T>(testigo));
    testigo.Visitado(*raiz);
    Anotar(texto, raiz->Info);
}

template<Nodo N, class T = Callado>
std::int32_t Altura(const N* raiz, T&& testigo = {})
{
    if (!raiz)
        return 0;
    const std::int32_t izq = Altura(raiz->Izq.get(), std::forward<T>(testigo));
    const std::int32_t der = Altura(raiz->Der.get(), std::forward<T>(testigo));
    const std::int32_t altura = 1 + std::max(izq, der);
    testigo.Medido(*raiz, izq, der, altura);
    return altura;
}

template<Nodo N, class T = Callado>
std::int32_t Peso(const N* raiz, T&& testigo = {})
{
    if (!raiz)
        return 0;
    const std::int32_t izq = Peso(raiz->Izq.get(), std::forward<T>(testigo));
    const std::int32_t der = Peso(raiz->Der.get(), std::forward<T>(testigo));
    const std::int32_t peso = izq + der + 1;
    testigo.Medido(*raiz, izq, der, peso);
    return peso;
}

// The node, then its left subtree, and its right one only when the left one is complete.
template<Nodo N, class T = Callado>
bool Completo(const N* raiz, T&& testigo = {})
{
    if (!raiz)
        return false;
    testigo.Visitado(*raiz);
    if (!raiz->Izq && !raiz->Der)
        return true;
    if (!raiz->Izq || !raiz->Der)
        return false;
    return Completo(raiz->Izq.get(), std::forward<T>(testigo)) && Completo(raiz->Der.get(), std::forward<T>(testigo));
}

// A node is released before its subtrees, so a tree read from a file goes back to the allocator in
// the order its nodes came from it, which the allocator later merges fastest.
template<Nodo N>
Arbol<N> Destruir(Arbol<N> raiz)
{
    if (raiz) {
        Arbol<N> izq = std::move(raiz->Izq);
        Arbol<N> der = std::move(raiz->Der);
        raiz.reset();
        Destruir(std::move(izq));
        Destruir(std::move(der));
    }
    return nullptr;
}

// The leaves of the subtree at enlace, the link below padre, go; every node of it is visited.
template<Nodo N, class T>
void EliminarHojasEn(Arbol<N>& enlace, const N* padre, T& testigo)
{
    if (!enlace)
        return;
    N& nodo = *enlace;
    testigo.Visitado(nodo);
    if (!nodo.Izq && !nodo.Der) {
        testigo.Hoja(nodo);
        testigo.Cambiando();
        enlace.reset();
        testigo.Quitado(padre, LadoDeEnlace(padre, enlace), static_cast<const N*>(nullptr));
        return;
    }
    EliminarHojasEn(nodo.Izq, &nodo, testigo);
    EliminarHojasEn(nodo.Der, &nodo, testigo);
}

template<Nodo N, class T = Callado>
Arbol<N> EliminarHojas(Arbol<N> raiz, T&& testigo = {})
{
    EliminarHojasEn(raiz, static_cast<const N*>(nullptr), testigo);
    return raiz;
}

// Tree files: one 12-byte record per node in preorder, record 0 the root (TipoCursor).
template<Nodo N>
void Numerar(N* raiz, std::int32_t& contador)
{
    if (!raiz)
        return;
    raiz->Cursor = contador++;
    Numerar(raiz->Izq.get(), contador);
    Numerar(raiz->Der.get(), contador);
}

template<Nodo N>
void Guardar(const N* raiz, std::ostream& archivo)
{
    if (!raiz)
        return;
    TipoCursor registro;
    registro.FijarInfo(raiz->Info);
    registro.FijarIzq(raiz->Izq ? raiz->Izq->Cursor : -1);
    registro.FijarDer(raiz->Der ? raiz->Der->Cursor : -1);
    registro.Escribir(archivo);
    Guardar(raiz->Izq.get(), archivo);
    Guardar(raiz->Der.get(), archivo);
}

// A whole file, read in one pass, or nothing when it breaks the rules of Registros::LeerArbol; a
// zero-length file is the empty tree.
template<Nodo N>
std::optional<Arbol<N>> Abrir(std::istream& archivo)
{
    return Registros::LeerArbol<N, 2>(
        archivo, TipoCursor::Tamano,
        [](const char* bytes, std::int32_t* enlaces) {
            enlaces[0] = Registros::LeerEntero(bytes + 4);
            enlaces[1] = Registros::LeerEntero(bytes + 8);
            return true;
        },
        [](const char* bytes) { return NuevoNodo<N>(Registros::LeerEntero(bytes)); },
        [](N& nodo, std::size_t i) -> Arbol<N>& { return i == 0 ? nodo.Izq : nodo.Der; });
}

} // namespace OrdenBinario
