#pragma once

#include "trees/Avisos.h"
#include "trees/Rasgos.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>

class Lienzo;
template<class Nodo>
struct Rasgos;

// A node of the 2-3 tree of whole numbers: one or two keys and up to three children. Nodes are
// never split, merged or rotated, so the shape follows the order of the commands.
//
// Every operation takes the root of a subtree, which may be empty, and the ones that can change the
// tree return the subtree's new root, which the caller stores back:
//     Arbol = A123::Insertar(std::move(Arbol), e, avisos);
// Order: in a node with two keys Info1 < Info2; every key in Izq is below Info1, every key in
// Centro between Info1 and Info2, every key in Der above Info2; no key twice. A node with one key
// has at most a left child. -1 in Info2 marks the empty second slot (also in the file), so -1 is
// never a key of the tree: Insertar refuses it. The recursive operations recurse as deep as the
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
    // Nodes that cannot touch the surface's visible part are left out, settings included.
    static void DibujarColocado(const A123* nodo, int b, Lienzo& lienzo);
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

    // Tree files (".a13"): one 20-byte record per node in preorder, record 0 the root
    // (TipoCursor123). Numerar gives every node its record number, counting on from contador;
    // Guardar writes the records of a numbered tree. The empty tree is the empty file.
    static void Numerar(A123* raiz, std::int32_t& contador);
    static void Guardar(const A123* raiz, std::ostream& archivo);
    // Reads a whole file. A file that breaks the rules of Registros (length, links, depth), or holds
    // a node this tree cannot hold (the key -1, or one key with a middle or right child), gives
    // nothing at all; a zero-length file gives the empty tree.
    static std::optional<Arbol> Abrir(std::istream& archivo);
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
