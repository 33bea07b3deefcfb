#pragma once

#include "trees/Avisos.h"
#include "trees/Rasgos.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>

class Lienzo;
template<class Nodo>
struct Rasgos;

// A node of the ordered binary tree of whole numbers, and the operations on such trees.
//
// Every operation takes the root of a subtree, which may be empty, and the ones that can change the
// tree return the subtree's new root, which the caller stores back:
//     Arbol = Arbin::Insertar(std::move(Arbol), e, avisos);
// Order: every element in Izq is smaller than Info, every element in Der larger; no element twice.
// No counts or heights are cached: every measure is computed afresh. The recursive operations
// recurse as deep as the tree is high.
struct Arbin
{
    using Arbol = std::unique_ptr<Arbin>;

    std::int32_t Info = 1;
    std::int32_t Cursor = 0; // record number in a tree file, set by Numerar just before saving
    Arbol Izq;
    Arbol Der;
    Arbin* Padre = nullptr; // kept by the parent-linked tree only; not owning
    std::int32_t X = 0; // top-left corner of the node's picture as last drawn
    std::int32_t Y = 0;

    // Shows MensajeRepetido through avisos when e is present, and MensajeProfundidad when the new
    // node would stand deeper than Registros::ProfundidadMaxima levels below raiz (raiz being level
    // 1); either way the tree stays as it was.
    static Arbol Insertar(Arbol raiz, std::int32_t e, const Avisos& avisos);
    static Arbol InsertarIterativo(Arbol raiz, std::int32_t e, const Avisos& avisos);

    // Draws the highlight picture at the found node's drawn position.
    static bool Buscar(const Arbin* raiz, std::int32_t e, Lienzo& lienzo);
    static Arbin* BuscarNodo(Arbin* raiz, std::int32_t e);
    static bool BuscarIterativo(const Arbin* raiz, std::int32_t e);

    // Removes e; a node with a right subtree takes the in-order successor's element and keeps its place.
    // A node with only a left child gives way to it, and the lifted child takes the node's Padre, so
    // a tree built by InsertarConPadre keeps its parent links (other trees keep Padre empty).
    static Arbol Eliminar(Arbol raiz, std::int32_t e);
    // Overwrites the element a with b where a is found; does not restore the order.
    static Arbin* Reemplazar(Arbin* raiz, std::int32_t a, std::int32_t b);

    // Append each visited element followed by " , " to texto.
    static void Inorden(const Arbin* raiz, std::string& texto);
    static void Preorden(const Arbin* raiz, std::string& texto);
    static void Postorden(const Arbin* raiz, std::string& texto);

    static std::int32_t Altura(const Arbin* raiz);
    static std::int32_t Peso(const Arbin* raiz);
    // The leftmost (rightmost) element, or v for the empty tree.
    static std::int32_t Menor(const Arbin* raiz, std::int32_t v);
    static std::int32_t Mayor(const Arbin* raiz, std::int32_t v);
    // Not empty, and every node has no child or two.
    static bool Completo(const Arbin* raiz);

    // Always returns the empty tree.
    static Arbol Destruir(Arbol raiz);
    // Removes exactly the leaves present before the call.
    static Arbol EliminarHojas(Arbol raiz);

    // Tree files (".arb"): one 12-byte record per node in preorder, record 0 the root (TipoCursor).
    // Numerar gives every node its record number, counting on from contador; Guardar writes the
    // records of a numbered tree. The empty tree is the empty file.
    static void Numerar(Arbin* raiz, std::int32_t& contador);
    static void Guardar(const Arbin* raiz, std::ostream& archivo);
    // Reads a whole file. A file that breaks the rules of Registros (length, links, depth) gives
    // nothing at all; a zero-length file gives the empty tree.
    static std::optional<Arbol> Abrir(std::istream& archivo);

    // Draws the subtree with its root's picture at (x, y), r half the picture's size, d the
    // horizontal spread (OrdenBinario::Dibujar); stores X and Y in every node. Returns the number of
    // levels drawn.
    static std::int32_t Dibujar(Arbin* nodo, int x, int y, int r, int d, Lienzo& lienzo);
    // Draws the subtree as Dibujar does, at the positions its nodes hold (those of another layout).
    // Nodes that cannot touch the surface's visible part are left out, settings included; without
    // enOrden the positions may put a subtree on its parent's other side.
    static void DibujarColocado(const Arbin* nodo, int r, Lienzo& lienzo, bool enOrden = true);

    // The parent-linked tree: the same order, and every node's Padre is the node whose Izq or Der
    // holds it; the root's Padre is padre (the window passes the empty parent). Refuses e as
    // Insertar does, with the same messages; levels are counted from raiz.
    static Arbol InsertarConPadre(Arbol raiz, Arbin* padre, std::int32_t e, const Avisos& avisos);

    // Sides of a node in the parent-linked drawing.
    static constexpr int LadoRaiz = 0;
    static constexpr int LadoIzquierdo = 1;
    static constexpr int LadoDerecho = -1;

    // Draws the subtree as records of four b x b cells (left link, element, parent link, right link),
    // the root's record with its top-left corner at (x, y), its children d / 2 to either side and 2b
    // lower: black lines from the link cells down to the children, a maroon line from the parent
    // cell up to the parent's record (a short stub downwards for an empty Padre). Expects the pen
    // black and the font set; leaves the pen black and the brush clear. Records no positions.
    static void DibujarConPadre(const Arbin* nodo, int x, int y, int b, int d, int lado, Lienzo& lienzo);
    // Searches e in a tree drawn by DibujarConPadre with the same x, y, b and d, and marks the found
    // node's element cell with a maroon frame inside it. Draws nothing when e is absent.
    static bool BuscarConPadre(const Arbin* raiz, std::int32_t e, int x, int y, int b, int d, Lienzo& lienzo);

    // The same drawing in two steps, so that the nodes keep the positions of their records (their
    // top-left corners) in whichever layout: ColocarConPadre stores those of DibujarConPadre's layout,
    // DibujarColocadoConPadre draws the records at the positions the nodes hold, with the cell size b
    // (even), exactly as DibujarConPadre draws them. Records that cannot touch the surface's visible
    // part are left out, settings included. BuscarColocadoConPadre marks the found node's element
    // cell as BuscarConPadre does, where the node was last drawn.
    static std::int32_t ColocarConPadre(Arbin* raiz, int x, int y, int b, int d); // the number of levels
    // Without enOrden (ColocarConPadre's layout and the spread-out one have it) the positions may put
    // a subtree on its parent's other side.
    static void DibujarColocadoConPadre(const Arbin* raiz, int b, Lienzo& lienzo, bool enOrden = true);
    static bool BuscarColocadoConPadre(const Arbin* raiz, std::int32_t e, int b, Lienzo& lienzo);
};

// The ordered binary tree, with or without parent links.
template<>
struct Rasgos<Arbin>
{
    static constexpr bool Ordenado = true;
    static constexpr bool PorRamas = true;
    static bool EsClave(const Arbin& nodo, std::int32_t e) { return e == nodo.Info; }
    static Lado LadoDe(const Arbin& nodo, std::int32_t e) { return e < nodo.Info ? Lado::Izq : Lado::Der; }
    static std::int32_t ClaveDe(const Arbin& nodo) { return nodo.Info; }
};
