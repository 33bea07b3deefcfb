#pragma once

#include "trees/Avisos.h"
#include "trees/Rasgos.h"
#include "trees/Registros.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <utility>

class Lienzo;
template<class Nodo>
struct Rasgos;

// A node of the 2-3 tree of whole numbers: one or two keys and up to three children. The operations
// here never split, merge or rotate nodes, so the shape follows the order of the commands; the
// balanced tree (A123Balanceado) uses the same node, a node with one key having a left and a right
// child there.
//
// Every operation takes the root of a subtree, which may be empty, and the ones that can change the
// tree return the subtree's new root, which the caller stores back:
//     Arbol = A123::Insertar(std::move(Arbol), e, avisos);
// Order: in a node with two keys Info1 < Info2; every key in Izq is below Info1, every key in
// Centro between Info1 and Info2, every key in Der above Info2; no key twice. A node with one key
// has no middle child; the operations here give it at most a left one. -1 in Info2 marks the empty second slot (also in
// the file), so -1 is never a key of the tree: Insertar refuses it. The recursive operations recurse as deep as the
// tree is high.
struct A123
{
    using Arbol = std::unique_ptr<A123>;

    static constexpr std::int32_t Vacio = -1; // Info2 of a node with one key

    std::int32_t Info1 = Vacio;
    std::int32_t Info2 = Vacio;
    std::int32_t Cursor = 0; // record number in a tree file, set by Numerar just before saving
    Arbol Izq;
    Arbol Centro;
    Arbol Der;
    std::int32_t X = 0; // top-left corner of the node's first key picture as last drawn
    std::int32_t Y = 0;

    // Distance from a node's first key picture to its second: the 32-pixel picture and a 1-pixel gap.
    static constexpr int SegundaImagen = 33;

    bool TieneDosClaves() const { return Info2 != Vacio; }
    // Whether e is one of the node's keys (never the empty slot's marker).
    bool EsClave(std::int32_t e) const { return e == Info1 || (TieneDosClaves() && e == Info2); }
    bool EsHoja() const { return !Izq && !Centro && !Der; }

    // Puts e into the first node on its path that holds one key, or into a new node where the path
    // runs out. A repeated e is refused: with MensajeRepetido through avisos at a node with two keys,
    // silently at a node with one. -1 is refused with MensajeMenosUno, and a new node that would
    // stand deeper than Registros::ProfundidadMaxima levels below raiz (raiz being level 1) with
    // MensajeProfundidad. A refused e leaves the tree as it was.
    static Arbol Insertar(Arbol raiz, std::int32_t e, const Avisos& avisos);
    // Removes e: a key with a neighbour in a subtree takes the neighbour's value, which is then
    // removed further down. An absent e changes nothing.
    static Arbol Eliminar(Arbol raiz, std::int32_t e);
    static A123* BuscarNodo(A123* raiz, std::int32_t e);

    // The same three operations told to a listener as they go (Testigo, below, hears nothing), on
    // the tree in place: raiz is the link that holds the root, and stays the tree's root link.
    struct Testigo;
    template<class T>
    static void InsertarEn(Arbol& raiz, std::int32_t e, const Avisos& avisos, T& testigo);
    template<class T>
    static void EliminarEn(Arbol& raiz, std::int32_t e, T& testigo);
    template<class T>
    static const A123* BuscarNodoEn(const A123* raiz, std::int32_t e, T& testigo);

    // The side a search for e, not a key of nodo, goes on into (as Rama chooses it); a child link.
    static Lado LadoHacia(const A123& nodo, std::int32_t e)
    {
        if (e < nodo.Info1)
            return Lado::Izq;
        return nodo.TieneDosClaves() && e < nodo.Info2 ? Lado::Centro : Lado::Der;
    }
    static Arbol& Hijo(A123& nodo, Lado lado)
    {
        return lado == Lado::Izq ? nodo.Izq : lado == Lado::Centro ? nodo.Centro : nodo.Der;
    }
    static const Arbol& Hijo(const A123& nodo, Lado lado)
    {
        return lado == Lado::Izq ? nodo.Izq : lado == Lado::Centro ? nodo.Centro : nodo.Der;
    }
    // The node that holds the smallest (largest) key of a subtree that is not empty, as Menor and
    // Mayor find it.
    static const A123* NodoMenor(const A123* raiz)
    {
        while (raiz->Izq)
            raiz = raiz->Izq.get();
        return raiz;
    }
    static const A123* NodoMayor(const A123* raiz)
    {
        while (raiz->Der)
            raiz = raiz->Der.get();
        return raiz;
    }
    // The child link that a search for e, not a key of nodo, goes on into.
    static Arbol& Rama(A123& nodo, std::int32_t e);
    static const Arbol& Rama(const A123& nodo, std::int32_t e);
    // The smallest (largest) key, or v for the empty tree.
    static std::int32_t Menor(const A123* raiz, std::int32_t v);
    static std::int32_t Mayor(const A123* raiz, std::int32_t v);
    // Overwrites the key a with b in the node where a is found; does not restore the order.
    // Returns raiz.
    static A123* Reemplazar(A123* raiz, std::int32_t a, std::int32_t b);
    // Always returns the empty tree.
    static Arbol Destruir(Arbol raiz);

    // Draws the highlight picture over the found key at its drawn position: (X, Y) for Info1,
    // (X + 33, Y) for Info2.
    static bool Buscar(const A123* raiz, std::int32_t e, Lienzo& lienzo);
    // Draws the subtree with its root's first key picture at (x, y), b the side of one key's
    // picture (a whole picture, not half of it), d the horizontal spread: the root's children stand
    // d / 2 to either side of it (the middle one straight below), and every deeper level's offset is
    // a third of the one above, rounded toward zero. Stores X and Y in every node. Returns the number
    // of levels drawn.
    static std::int32_t Dibujar(A123* nodo, int x, int y, int b, int d, Lienzo& lienzo);
    // Draws the subtree as Dibujar does, at the positions its nodes hold (those of another layout).
    // Nodes that cannot touch the surface's visible part are left out, settings included; without
    // enOrden the positions may put a child's subtree beyond its next or its previous child.
    static void DibujarColocado(const A123* nodo, int b, Lienzo& lienzo, bool enOrden = true);
    // Stores in every node its place in the spread-out layout, where no two nodes overlap: the leaves
    // side by side in order, every node centred over its children (over where the pictures of its
    // first and last child meet), and each subtree in a strip of its own, wide enough for its nodes'
    // pictures and labels (anchoEtiqueta(e) the width of the widest label, e being the longest key,
    // the smallest or the largest) and separacion away from its neighbours. The root's strip starts
    // at x, the root at y, every level 3b lower. Gives the strip's width and the number of levels,
    // both 0 for the empty tree.
    struct Franja
    {
        int Ancho = 0;
        int Niveles = 0;
    };
    static Franja Repartir(A123* raiz, int x, int y, int b, const std::function<int(std::int32_t)>& anchoEtiqueta,
                           int separacion);
    // Stores in every node its place in the compact layout (Compacto.h): every subtree as narrow as
    // it can be with its nodes separacion apart on each level, every node centred over its first and
    // last child, the pictures and labels measured as Repartir measures them. The drawing's left
    // edge at inicio(ancho), ancho its width; the root at y, every level 3b lower.
    static Franja Compactar(A123* raiz, const std::function<int(int)>& inicio, int y, int b,
                            const std::function<int(std::int32_t)>& anchoEtiqueta, int separacion);

    // Tree files (".a13"): one 20-byte record per node in preorder, record 0 the root
    // (TipoCursor123). Numerar gives every node its record number, counting on from contador;
    // Guardar writes the records of a numbered tree. The empty tree is the empty file.
    static void Numerar(A123* raiz, std::int32_t& contador);
    static void Guardar(const A123* raiz, std::ostream& archivo);
    // Reads a whole file. A file that breaks the rules of Registros (length, links, depth), or holds
    // a node this tree cannot hold (the key -1, or one key with a middle child), gives
    // nothing at all; a zero-length file gives the empty tree.
    static std::optional<Arbol> Abrir(std::istream& archivo);

private:
    // The recursions of InsertarEn and EliminarEn at enlace, the link rama of padre (padre null:
    // the root's link); the insertion's enlace stands at level nivel.
    template<class T>
    static void InsertarEnNivel(Arbol& enlace, const A123* padre, Lado rama, std::int32_t e, const Avisos& avisos,
                                int nivel, T& testigo);
    template<class T>
    static void EliminarBajo(Arbol& enlace, const A123* padre, Lado rama, std::int32_t e, T& testigo);
    // Takes Info1 out of the node at enlace, which has no middle or right child: a node with one
    // key gives way to its left child (none for a leaf), one with two keeps Info2 as its only key.
    template<class T>
    static void QuitarPrimera(Arbol& enlace, const A123* padre, Lado rama, T& testigo);
};

template<>
struct Rasgos<A123>
{
    static constexpr bool Ordenado = false;
    static constexpr bool PorRamas = true;
    static bool EsClave(const A123& nodo, std::int32_t e) { return nodo.EsClave(e); }
    static Lado LadoDe(const A123& nodo, std::int32_t e)
    {
        const A123::Arbol& rama = A123::Rama(nodo, e);
        return &rama == &nodo.Izq ? Lado::Izq : &rama == &nodo.Der ? Lado::Der : Lado::Centro;
    }
    static std::int32_t ClaveDe(const A123& nodo) { return nodo.Info1; }
};

inline constexpr const char* MensajeMenosUno
    = "No se puede insertar el -1: el arbol 123 lo usa para marcar un lugar vacio";

// What InsertarEn, EliminarEn and BuscarNodoEn tell whoever watches them, as they go: this one hears
// nothing. A listener of one's own hides the events it wants to hear (the operations take it as a
// template argument, so this one costs nothing). At every event the whole tree stands in place, and
// the nodes told are nodes of it.
struct A123::Testigo
{
    // On the way down for e: e compared with claves of nodo's keys (1 or 2), each key counted once
    // however many times it is compared; e found to be a key of nodo; the way going on into nodo's
    // child rama; the way ending at the empty link rama of padre (padre null: the empty tree).
    void Comparado(const A123& /*nodo*/, std::int32_t /*e*/, int /*claves*/) { }
    void Encontrado(const A123& /*nodo*/, std::int32_t /*e*/) { }
    void Bajando(const A123& /*nodo*/, Lado /*rama*/) { }
    void Vacio(const A123* /*padre*/, Lado /*rama*/, std::int32_t /*e*/) { }
    // An insertion refused because the new node would stand too deep, at the link rama of padre.
    void Profundo(const A123* /*padre*/, Lado /*rama*/, std::int32_t /*e*/) { }
    // The tree is about to change.
    void Cambiando() { }
    // An insertion, done: e put into nodo, which held one key; nodo made for e at the link rama of
    // padre (padre null: the root).
    void Puesta(const A123& /*nodo*/, std::int32_t /*e*/) { }
    void Creado(const A123& /*nodo*/, const A123* /*padre*/, Lado /*rama*/) { }
    // A deletion, before it changes anything: clave is about to leave nodo, no key taking its place;
    // clave is to give way to valor, the key of vecino that moves up from nodo's subtree rama. Once
    // valor stands in nodo (Sobrescrito), the deletion goes on for valor in that subtree.
    void Quitando(const A123& /*nodo*/, std::int32_t /*clave*/) { }
    void Vecino(const A123& /*nodo*/, std::int32_t /*clave*/, const A123& /*vecino*/, std::int32_t /*valor*/,
                Lado /*rama*/)
    { }
    void Siguiendo(const A123& /*nodo*/, std::int32_t /*valor*/, Lado /*rama*/) { }
    // A deletion, done: the key antes of nodo overwritten with despues, a key of vecino (nodo itself
    // when a node's key moves to its other place); clave removed from nodo, which keeps its other
    // key; the node that held only clave removed from the link rama of padre (padre null: the
    // root), now empty; hijo, that node's only child, standing in its place.
    void Sobrescrito(const A123& /*nodo*/, std::int32_t /*antes*/, std::int32_t /*despues*/, const A123& /*vecino*/) { }
    void ClaveQuitada(const A123& /*nodo*/, std::int32_t /*clave*/) { }
    void NodoQuitado(const A123* /*padre*/, Lado /*rama*/, std::int32_t /*clave*/) { }
    void HijoEnSuLugar(const A123* /*padre*/, Lado /*rama*/, const A123& /*hijo*/) { }
};

template<class T>
void A123::InsertarEn(Arbol& raiz, std::int32_t e, const Avisos& avisos, T& testigo)
{
    if (e == Vacio) {
        avisos(MensajeMenosUno);
        return;
    }
    InsertarEnNivel(raiz, nullptr, Lado::Izq, e, avisos, 1, testigo);
}

template<class T>
void A123::InsertarEnNivel(Arbol& enlace, const A123* padre, Lado rama, std::int32_t e, const Avisos& avisos, int nivel,
                           T& testigo)
{
    if (!enlace) {
        if (!Registros::NivelAdmisible(nivel)) {
            testigo.Profundo(padre, rama, e);
            avisos(MensajeProfundidad);
            return;
        }
        testigo.Vacio(padre, rama, e);
        testigo.Cambiando();
        enlace = std::make_unique<A123>();
        enlace->Info1 = e;
        testigo.Creado(*enlace, padre, rama);
        return;
    }
    A123& nodo = *enlace;
    if (!nodo.TieneDosClaves()) {
        testigo.Comparado(nodo, e, 1);
        if (e == nodo.Info1) {
            testigo.Encontrado(nodo, e);
            return;
        }
        if (e < nodo.Info1 && nodo.Izq) {
            // The node kept a left child after a deletion: a smaller key in Info1 would stand above
            // keys larger than itself, and searches would miss them.
            testigo.Bajando(nodo, Lado::Izq);
            InsertarEnNivel(nodo.Izq, &nodo, Lado::Izq, e, avisos, nivel + 1, testigo);
            return;
        }
        if (e > nodo.Info1 && nodo.Der) {
            // A node with one key and a right child (a balanced tree's node, read from a file or
            // left by the balanced commands): the larger keys stand in that child.
            testigo.Bajando(nodo, Lado::Der);
            InsertarEnNivel(nodo.Der, &nodo, Lado::Der, e, avisos, nivel + 1, testigo);
            return;
        }
        testigo.Cambiando();
        if (e < nodo.Info1) {
            nodo.Info2 = nodo.Info1;
            nodo.Info1 = e;
        } else {
            nodo.Info2 = e;
        }
        testigo.Puesta(nodo, e);
        return;
    }
    if (nodo.EsClave(e)) {
        testigo.Comparado(nodo, e, e == nodo.Info1 ? 1 : 2);
        testigo.Encontrado(nodo, e);
        avisos(MensajeRepetido);
        return;
    }
    testigo.Comparado(nodo, e, 2);
    const Lado lado = LadoHacia(nodo, e);
    testigo.Bajando(nodo, lado);
    InsertarEnNivel(Hijo(nodo, lado), &nodo, lado, e, avisos, nivel + 1, testigo);
}

template<class T>
void A123::EliminarEn(Arbol& raiz, std::int32_t e, T& testigo)
{
    EliminarBajo(raiz, nullptr, Lado::Izq, e, testigo);
}

template<class T>
void A123::QuitarPrimera(Arbol& enlace, const A123* padre, Lado rama, T& testigo)
{
    A123& nodo = *enlace;
    const std::int32_t clave = nodo.Info1;
    testigo.Quitando(nodo, clave);
    testigo.Cambiando();
    if (!nodo.TieneDosClaves()) {
        Arbol hijo = std::move(nodo.Izq);
        enlace = std::move(hijo);
        if (enlace)
            testigo.HijoEnSuLugar(padre, rama, *enlace);
        else
            testigo.NodoQuitado(padre, rama, clave);
        return;
    }
    nodo.Info1 = nodo.Info2;
    nodo.Info2 = Vacio;
    testigo.ClaveQuitada(nodo, clave);
}

template<class T>
void A123::EliminarBajo(Arbol& enlace, const A123* padre, Lado rama, std::int32_t e, T& testigo)
{
    if (!enlace) {
        testigo.Vacio(padre, rama, e);
        return;
    }
    A123& nodo = *enlace;
    // The key e gives way to the key m of vecino, in the subtree lado, which is then removed there.
    const auto subir = [&](const A123& vecino, std::int32_t m, Lado lado) {
        testigo.Vecino(nodo, e, vecino, m, lado);
        testigo.Cambiando();
        Reemplazar(&nodo, e, m);
        testigo.Sobrescrito(nodo, e, m, vecino);
        testigo.Siguiendo(nodo, m, lado);
        EliminarBajo(Hijo(nodo, lado), &nodo, lado, m, testigo);
    };
    if (e == nodo.Info1) {
        testigo.Comparado(nodo, e, 1);
        testigo.Encontrado(nodo, e);
        if (nodo.Centro) {
            const A123& menor = *NodoMenor(nodo.Centro.get());
            subir(menor, menor.Info1, Lado::Centro);
        } else if (nodo.Der && !nodo.TieneDosClaves()) {
            // A node with one key and a right child, as the balanced tree has them.
            const A123& menor = *NodoMenor(nodo.Der.get());
            subir(menor, menor.Info1, Lado::Der);
        } else if (nodo.Der) {
            // A node with two keys and no middle child: Info2 moves up and the right subtree's
            // smallest key takes its place.
            const std::int32_t segunda = nodo.Info2;
            const A123& menor = *NodoMenor(nodo.Der.get());
            const std::int32_t m = menor.Info1;
            testigo.Vecino(nodo, e, menor, m, Lado::Der);
            testigo.Cambiando();
            Reemplazar(&nodo, segunda, m);
            testigo.Sobrescrito(nodo, segunda, m, menor);
            testigo.Cambiando();
            Reemplazar(&nodo, e, segunda);
            testigo.Sobrescrito(nodo, e, segunda, nodo);
            testigo.Siguiendo(nodo, m, Lado::Der);
            EliminarBajo(nodo.Der, &nodo, Lado::Der, m, testigo);
        } else {
            QuitarPrimera(enlace, padre, rama, testigo); // a leaf, or only a left child, which stays
        }
        return;
    }
    if (nodo.TieneDosClaves() && e == nodo.Info2) {
        testigo.Comparado(nodo, e, 2);
        testigo.Encontrado(nodo, e);
        if (nodo.Der) {
            const A123& menor = *NodoMenor(nodo.Der.get());
            subir(menor, menor.Info1, Lado::Der);
        } else if (nodo.Centro) {
            const A123& mayor = *NodoMayor(nodo.Centro.get());
            subir(mayor, mayor.TieneDosClaves() ? mayor.Info2 : mayor.Info1, Lado::Centro);
        } else {
            testigo.Quitando(nodo, e); // a leaf, or only a left child, which stays
            testigo.Cambiando();
            nodo.Info2 = Vacio;
            testigo.ClaveQuitada(nodo, e);
        }
        return;
    }
    testigo.Comparado(nodo, e, nodo.TieneDosClaves() ? 2 : 1);
    const Lado lado = LadoHacia(nodo, e);
    testigo.Bajando(nodo, lado);
    EliminarBajo(Hijo(nodo, lado), &nodo, lado, e, testigo);
}

template<class T>
const A123* A123::BuscarNodoEn(const A123* raiz, std::int32_t e, T& testigo)
{
    const A123* padre = nullptr;
    Lado rama = Lado::Izq;
    for (const A123* p = raiz; p; p = Hijo(*p, rama).get()) {
        if (p->EsClave(e)) {
            testigo.Comparado(*p, e, e == p->Info1 ? 1 : 2);
            testigo.Encontrado(*p, e);
            return p;
        }
        testigo.Comparado(*p, e, p->TieneDosClaves() ? 2 : 1);
        padre = p;
        rama = LadoHacia(*p, e);
        testigo.Bajando(*p, rama);
    }
    testigo.Vacio(padre, rama, e);
    return nullptr;
}
