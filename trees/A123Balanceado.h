#pragma once

#include "trees/A123.h"
#include "trees/Avisos.h"
#include "trees/Rasgos.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The balanced 2-3 tree, on the node of A123: every node holds one or two keys in order, a node
// with one key has a left and a right child (never a middle one), a node with two keys has all
// three, and every leaf stands on the same level. An insertion that fills a node past two keys
// splits it and sends its middle key up to the parent, so the tree grows at the root only; a
// deletion that leaves a leaf empty borrows a key from a sibling through the parent, or merges
// with a sibling and takes the parent's key down, so the tree shrinks at the root only.
//
// Search, the smallest and largest key, drawing and files are A123's own, which hold such trees.
// The operations work on the tree in place and recurse no deeper than the tree is high.
struct A123Balanceado
{
    using Arbol = A123::Arbol;

    // Puts e into the leaf its search ends at, splitting full nodes on the way back up. A repeated
    // e is refused with MensajeRepetido, -1 with MensajeMenosUno; a refused e leaves the tree as it
    // was.
    static Arbol Insertar(Arbol raiz, std::int32_t e, const Avisos& avisos);
    // Removes e: a key of an inner node first takes the value of its in-order successor, which is
    // then removed from its leaf. An absent e changes nothing.
    static Arbol Eliminar(Arbol raiz, std::int32_t e);

    // A balanced tree with the keys of raiz (any 2-3 tree), put in in increasing order.
    static Arbol Construir(const A123* raiz);
    // Whether raiz is a balanced 2-3 tree as above (the empty tree is one).
    static bool EsValido(const A123* raiz);
    // Every key of raiz, in increasing order, however its nodes stand.
    static std::vector<std::int32_t> Claves(const A123* raiz);

    // The same two operations told to a listener as they go (Testigo, below, hears nothing). The
    // whole tree stands in place at every event: a node split shows its middle key in a node of
    // its own over the two halves, in the split node's place, until its parent takes the key in;
    // a subtree left one level short (a leaf gone, or a node emptied by a merge giving way to its
    // only child) hangs where it was until its parent mends it.
    struct Testigo;
    template<class T>
    static void InsertarEn(Arbol& raiz, std::int32_t e, const Avisos& avisos, T& testigo);
    template<class T>
    static void EliminarEn(Arbol& raiz, std::int32_t e, T& testigo);

private:
    // The recursions: at enlace, the link rama of padre (padre null: the root's link; the
    // insertion's own link is not needed). The
    // insertion's gives whether enlace now holds a key sent up, in a node of its own with two
    // children, for the parent to take in; the deletion's, whether the subtree at enlace is one
    // level short.
    template<class T>
    static bool InsertarBajo(Arbol& enlace, const A123* padre, std::int32_t e, const Avisos& avisos, T& testigo);
    template<class T>
    static bool EliminarBajo(Arbol& enlace, const A123* padre, Lado rama, std::int32_t e, T& testigo);
    // Removes the smallest key of the subtree at enlace (not empty); whether it is left short.
    template<class T>
    static bool QuitarMenor(Arbol& enlace, const A123* padre, Lado rama, T& testigo);
    // The key kept at the leaf at enlace, which loses clave; whether the leaf is gone.
    template<class T>
    static bool QuitarDeHoja(Arbol& enlace, const A123* padre, Lado rama, std::int32_t clave, T& testigo);
    // Mends the node at enlace, whose child on the side corto is one level short, with a sibling's
    // key or by a merge; whether the node at enlace is now short itself.
    template<class T>
    static bool Reparar(Arbol& enlace, const A123* padre, Lado corto, T& testigo);
};

// What the balanced operations tell whoever watches them: this one hears nothing.
struct A123Balanceado::Testigo
{
    // The search's events, as A123::Testigo tells them.
    void Comparado(const A123& /*nodo*/, std::int32_t /*e*/, int /*claves*/) { }
    void Encontrado(const A123& /*nodo*/, std::int32_t /*e*/) { }
    void Bajando(const A123& /*nodo*/, Lado /*rama*/) { }
    void Vacio(const A123* /*padre*/, Lado /*rama*/, std::int32_t /*e*/) { }
    // The tree is about to change.
    void Cambiando() { }

    // Insertion. The empty tree gets nodo as its root; the way for e ends at the leaf nodo; the
    // leaf nodo, which held one key, takes e.
    void Creado(const A123& /*nodo*/) { }
    void Hoja(const A123& /*nodo*/, std::int32_t /*e*/) { }
    void Puesta(const A123& /*nodo*/, std::int32_t /*e*/) { }
    // Before a split: nodo, which holds two keys, receives e (the key inserted, or one sent up from
    // its child) and will send medio up. After it: medio stands in subido, over the two halves, in
    // nodo's place (padre null: subido is the new root, one level up).
    void Dividiendo(const A123& /*nodo*/, std::int32_t /*e*/, std::int32_t /*medio*/) { }
    void Dividido(const A123& /*subido*/, const A123* /*padre*/) { }
    // The key e sent up from the child rama has gone into nodo, which held one key.
    void Subida(const A123& /*nodo*/, std::int32_t /*e*/, Lado /*rama*/) { }

    // Deletion. clave is about to leave the leaf nodo; it left it, which keeps one key; the leaf,
    // which held only clave, has gone from the link rama of padre (padre null: the tree is empty).
    void Quitando(const A123& /*nodo*/, std::int32_t /*clave*/) { }
    void ClaveQuitada(const A123& /*nodo*/, std::int32_t /*clave*/) { }
    void HojaQuitada(const A123* /*padre*/, Lado /*rama*/, std::int32_t /*clave*/) { }
    // clave, of the inner node nodo, is to take the value of its successor valor, the smallest key
    // of the subtree rama, which stands first in the leaf hoja; then it has.
    void Sucesor(const A123& /*nodo*/, std::int32_t /*clave*/, const A123& /*hoja*/, std::int32_t /*valor*/,
                 Lado /*rama*/)
    { }
    void Sobrescrito(const A123& /*nodo*/, std::int32_t /*antes*/, std::int32_t /*despues*/, const A123& /*hoja*/) { }
    // Before a borrow: the child corto of padre is short, and its sibling hermano, with two keys,
    // lends one through padre. After it: baja went down from padre into recibe, sube up from the
    // sibling into padre.
    void Prestando(const A123& /*padre*/, Lado /*corto*/, const A123& /*hermano*/) { }
    void Prestado(const A123& /*padre*/, const A123& /*recibe*/, const A123& /*hermano*/, std::int32_t /*baja*/,
                  std::int32_t /*sube*/)
    { }
    // Before a merge: the child corto of padre is short, and its sibling hermano holds one key.
    // After it: baja went down from padre into unido, the sibling with it; padre, which held only
    // baja, gave way to unido (vaciado; at the root the tree is one level lower).
    void Uniendo(const A123& /*padre*/, Lado /*corto*/, const A123& /*hermano*/) { }
    void Unido(const A123& /*unido*/, std::int32_t /*baja*/, bool /*vaciado*/, bool /*raiz*/) { }
};

template<class T>
void A123Balanceado::InsertarEn(Arbol& raiz, std::int32_t e, const Avisos& avisos, T& testigo)
{
    if (e == A123::Vacio) {
        avisos(MensajeMenosUno);
        return;
    }
    if (!raiz) {
        testigo.Vacio(nullptr, Lado::Izq, e);
        testigo.Cambiando();
        raiz = std::make_unique<A123>();
        raiz->Info1 = e;
        testigo.Creado(*raiz);
        return;
    }
    InsertarBajo(raiz, nullptr, e, avisos, testigo);
}

template<class T>
bool A123Balanceado::InsertarBajo(Arbol& enlace, const A123* padre, std::int32_t e, const Avisos& avisos, T& testigo)
{
    A123& nodo = *enlace;
    if (nodo.EsClave(e)) {
        testigo.Comparado(nodo, e, e == nodo.Info1 ? 1 : 2);
        testigo.Encontrado(nodo, e);
        avisos(MensajeRepetido);
        return false;
    }
    testigo.Comparado(nodo, e, nodo.TieneDosClaves() ? 2 : 1);
    if (nodo.EsHoja()) {
        testigo.Hoja(nodo, e);
        if (!nodo.TieneDosClaves()) {
            testigo.Cambiando();
            if (e < nodo.Info1) {
                nodo.Info2 = nodo.Info1;
                nodo.Info1 = e;
            } else {
                nodo.Info2 = e;
            }
            testigo.Puesta(nodo, e);
            return false;
        }
        // Three keys: the smallest stays in the leaf, the largest goes into a new one, and the
        // middle one into a node of its own above them.
        const std::int32_t menor = std::min(e, nodo.Info1);
        const std::int32_t mayor = std::max(e, nodo.Info2);
        const std::int32_t medio = e < nodo.Info1 ? nodo.Info1 : e < nodo.Info2 ? e : nodo.Info2;
        testigo.Dividiendo(nodo, e, medio);
        testigo.Cambiando();
        auto derecha = std::make_unique<A123>();
        derecha->Info1 = mayor;
        auto subido = std::make_unique<A123>();
        subido->Info1 = medio;
        nodo.Info1 = menor;
        nodo.Info2 = A123::Vacio;
        subido->Izq = std::move(enlace);
        subido->Der = std::move(derecha);
        enlace = std::move(subido);
        testigo.Dividido(*enlace, padre);
        return true;
    }
    const Lado lado = A123::LadoHacia(nodo, e);
    testigo.Bajando(nodo, lado);
    Arbol& hijo = A123::Hijo(nodo, lado);
    if (!InsertarBajo(hijo, &nodo, e, avisos, testigo))
        return false;
    // The child sent up the key of the node at hijo, over its two halves.
    const std::int32_t m = hijo->Info1;
    if (!nodo.TieneDosClaves()) {
        testigo.Cambiando();
        Arbol subido = std::move(hijo);
        if (lado == Lado::Izq) {
            nodo.Info2 = nodo.Info1;
            nodo.Info1 = m;
            nodo.Izq = std::move(subido->Izq);
            nodo.Centro = std::move(subido->Der);
        } else {
            nodo.Info2 = m;
            nodo.Centro = std::move(subido->Izq);
            nodo.Der = std::move(subido->Der);
        }
        testigo.Subida(nodo, m, lado);
        return false;
    }
    // Three keys again: the node splits around the middle one, which goes up in a node of its own.
    const std::int32_t medio = lado == Lado::Izq ? nodo.Info1 : lado == Lado::Centro ? m : nodo.Info2;
    testigo.Dividiendo(nodo, m, medio);
    testigo.Cambiando();
    Arbol subido = std::move(hijo);
    Arbol nuevo = std::make_unique<A123>(); // Info2's half, or on top with Info2 (lado Der)
    if (lado == Lado::Izq) {
        // [m] over the halves of the child, [Info1] on top, [Info2] over Centro and Der.
        nuevo->Info1 = nodo.Info2;
        nuevo->Izq = std::move(nodo.Centro);
        nuevo->Der = std::move(nodo.Der);
        nodo.Info2 = A123::Vacio;
        nodo.Izq = std::move(subido);
        nodo.Der = std::move(nuevo); // nodo itself is the node sent up, still at enlace
    } else if (lado == Lado::Centro) {
        nuevo->Info1 = nodo.Info2;
        nuevo->Izq = std::move(subido->Der);
        nuevo->Der = std::move(nodo.Der);
        nodo.Info2 = A123::Vacio;
        nodo.Der = std::move(subido->Izq);
        subido->Izq = std::move(enlace);
        subido->Der = std::move(nuevo);
        enlace = std::move(subido);
    } else {
        nuevo->Info1 = nodo.Info2;
        nodo.Info2 = A123::Vacio;
        nodo.Der = std::move(nodo.Centro);
        nuevo->Izq = std::move(enlace);
        nuevo->Der = std::move(subido);
        enlace = std::move(nuevo);
    }
    testigo.Dividido(*enlace, padre);
    return true;
}

template<class T>
void A123Balanceado::EliminarEn(Arbol& raiz, std::int32_t e, T& testigo)
{
    EliminarBajo(raiz, nullptr, Lado::Izq, e, testigo);
}

template<class T>
bool A123Balanceado::QuitarDeHoja(Arbol& enlace, const A123* padre, Lado rama, std::int32_t clave, T& testigo)
{
    A123& hoja = *enlace;
    testigo.Quitando(hoja, clave);
    testigo.Cambiando();
    if (!hoja.TieneDosClaves()) {
        enlace.reset();
        testigo.HojaQuitada(padre, rama, clave);
        return true;
    }
    if (clave == hoja.Info1)
        hoja.Info1 = hoja.Info2;
    hoja.Info2 = A123::Vacio;
    testigo.ClaveQuitada(hoja, clave);
    return false;
}

template<class T>
bool A123Balanceado::EliminarBajo(Arbol& enlace, const A123* padre, Lado rama, std::int32_t e, T& testigo)
{
    if (!enlace) {
        testigo.Vacio(padre, rama, e);
        return false;
    }
    A123& nodo = *enlace;
    if (!nodo.EsClave(e)) {
        testigo.Comparado(nodo, e, nodo.TieneDosClaves() ? 2 : 1);
        const Lado lado = A123::LadoHacia(nodo, e);
        testigo.Bajando(nodo, lado);
        if (!EliminarBajo(A123::Hijo(nodo, lado), &nodo, lado, e, testigo))
            return false;
        return Reparar(enlace, padre, lado, testigo);
    }
    testigo.Comparado(nodo, e, e == nodo.Info1 ? 1 : 2);
    testigo.Encontrado(nodo, e);
    if (nodo.EsHoja())
        return QuitarDeHoja(enlace, padre, rama, e, testigo);
    // The successor: the smallest key of the subtree just right of e.
    const Lado lado = e == nodo.Info1 && nodo.TieneDosClaves() ? Lado::Centro : Lado::Der;
    Arbol& hijo = A123::Hijo(nodo, lado);
    const A123& hoja = *A123::NodoMenor(hijo.get());
    const std::int32_t valor = hoja.Info1;
    testigo.Sucesor(nodo, e, hoja, valor, lado);
    testigo.Cambiando();
    (e == nodo.Info1 ? nodo.Info1 : nodo.Info2) = valor;
    testigo.Sobrescrito(nodo, e, valor, hoja);
    if (!QuitarMenor(hijo, &nodo, lado, testigo))
        return false;
    return Reparar(enlace, padre, lado, testigo);
}

template<class T>
bool A123Balanceado::QuitarMenor(Arbol& enlace, const A123* padre, Lado rama, T& testigo)
{
    A123& nodo = *enlace;
    if (nodo.EsHoja())
        return QuitarDeHoja(enlace, padre, rama, nodo.Info1, testigo);
    if (!QuitarMenor(nodo.Izq, &nodo, Lado::Izq, testigo))
        return false;
    return Reparar(enlace, padre, Lado::Izq, testigo);
}

template<class T>
bool A123Balanceado::Reparar(Arbol& enlace, const A123* padre, Lado corto, T& testigo)
{
    A123& nodo = *enlace;
    const bool dos = nodo.TieneDosClaves();
    // The siblings next to the short child: the one on its left, the one on its right.
    const Lado izquierdo = corto == Lado::Der ? (dos ? Lado::Centro : Lado::Izq) : Lado::Izq;
    const Lado derecho = corto == Lado::Izq ? (dos ? Lado::Centro : Lado::Der) : Lado::Der;
    const bool hayIzquierdo = corto != Lado::Izq;
    const bool hayDerecho = corto != Lado::Der;
    // The parent's key between the child on the side a and the next one to its right.
    const auto clave = [&nodo](Lado a) -> std::int32_t& { return a == Lado::Izq ? nodo.Info1 : nodo.Info2; };
    Arbol& hueco = A123::Hijo(nodo, corto);

    // A sibling with two keys lends one through the parent.
    const auto prestar = [&](Lado lado, bool desdeLaIzquierda) {
        Arbol& hermano = A123::Hijo(nodo, lado);
        testigo.Prestando(nodo, corto, *hermano);
        testigo.Cambiando();
        std::int32_t& sep = desdeLaIzquierda ? clave(lado) : clave(corto);
        const std::int32_t baja = sep;
        auto recibe = std::make_unique<A123>();
        recibe->Info1 = baja;
        A123& h = *hermano;
        std::int32_t sube;
        if (desdeLaIzquierda) {
            // The sibling's largest key goes up, its right child goes over.
            sube = h.Info2;
            recibe->Izq = std::move(h.Der);
            recibe->Der = std::move(hueco);
            h.Der = std::move(h.Centro);
            h.Info2 = A123::Vacio;
        } else {
            sube = h.Info1;
            recibe->Izq = std::move(hueco);
            recibe->Der = std::move(h.Izq);
            h.Izq = std::move(h.Centro);
            h.Info1 = h.Info2;
            h.Info2 = A123::Vacio;
        }
        sep = sube;
        hueco = std::move(recibe);
        testigo.Prestado(nodo, *hueco, h, baja, sube);
    };
    if (hayIzquierdo && A123::Hijo(nodo, izquierdo)->TieneDosClaves()) {
        prestar(izquierdo, true);
        return false;
    }
    if (hayDerecho && A123::Hijo(nodo, derecho)->TieneDosClaves()) {
        prestar(derecho, false);
        return false;
    }
    // Both siblings next to it hold one key: the short child merges with one of them, and the
    // parent's key between them comes down.
    const bool conIzquierdo = hayIzquierdo;
    const Lado lado = conIzquierdo ? izquierdo : derecho;
    Arbol& hermano = A123::Hijo(nodo, lado);
    testigo.Uniendo(nodo, corto, *hermano);
    testigo.Cambiando();
    A123& h = *hermano;
    std::int32_t baja;
    if (conIzquierdo) {
        baja = clave(lado);
        h.Info2 = baja;
        h.Centro = std::move(h.Der);
        h.Der = std::move(hueco);
    } else {
        baja = clave(corto);
        h.Info2 = h.Info1;
        h.Info1 = baja;
        h.Centro = std::move(h.Izq);
        h.Izq = std::move(hueco);
    }
    if (!dos) {
        // The parent held only the key that came down: the merged node takes its place.
        Arbol unido = std::move(hermano);
        enlace = std::move(unido);
        testigo.Unido(*enlace, baja, true, padre == nullptr);
        return true;
    }
    // The parent keeps one key and two children: the merged node and the other one.
    Arbol unido = std::move(hermano);
    if (corto == Lado::Izq || lado == Lado::Izq) {
        // Izq and Centro merged: they become Izq, Der stays; Info2 is the key kept.
        nodo.Izq = std::move(unido);
        nodo.Centro.reset();
        if (baja == nodo.Info1)
            nodo.Info1 = nodo.Info2;
    } else {
        // Centro and Der merged: they become Der; Info1 is the key kept.
        nodo.Der = std::move(unido);
        nodo.Centro.reset();
    }
    nodo.Info2 = A123::Vacio;
    testigo.Unido(corto == Lado::Izq || lado == Lado::Izq ? *nodo.Izq : *nodo.Der, baja, false, false);
    return false;
}
