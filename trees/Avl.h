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

// A node of the AVL tree of whole numbers, and the operations on such trees.
//
// The tree does not balance itself: Insertar and Eliminar are the plain ordered-tree operations, so
// a tree may leave the AVL condition (every node's balance factor -1, 0 or 1). Balanceado tells,
// and Balancear repairs it by rotations when it is asked to. Every operation takes the root of a
// subtree, which may be empty, and the ones that can change the tree return the new root:
//     Arbol = AVL::BalancearTras(std::move(Arbol), UltimoElemento, UltimaOperacion);
// Order: every element in Izq is smaller than Info, every element in Der larger; no element twice.
// Nothing is cached: every factor is computed from the heights afresh. The recursive operations
// recurse as deep as the tree is high.
struct AVL
{
    using Arbol = std::unique_ptr<AVL>;

    std::int32_t Info = 1;
    // The balance factor FactorBalance last wrote here: height of Izq minus height of Der. A record,
    // not an invariant: rotations and deletions leave it as it was.
    std::int32_t Factor = 0;
    std::int32_t Cursor = 0; // record number in a tree file, set by Numerar just before saving
    Arbol Izq;
    Arbol Der;
    std::int32_t X = 0; // top-left corner of the node's picture as last drawn
    std::int32_t Y = 0;

    // Shows MensajeRepetido through avisos when e is present, and MensajeProfundidad when the new
    // node would stand deeper than Registros::ProfundidadMaxima levels below raiz (raiz being level
    // 1); either way the tree stays as it was.
    static Arbol Insertar(Arbol raiz, std::int32_t e, const Avisos& avisos);
    static AVL* BuscarNodo(AVL* raiz, std::int32_t e);
    // Removes e; a node with a right subtree takes the in-order successor's element and keeps its place.
    static Arbol Eliminar(Arbol raiz, std::int32_t e);
    // Overwrites the element a with b where a is found; does not restore the order.
    static AVL* Reemplazar(AVL* raiz, std::int32_t a, std::int32_t b);

    // The leftmost (rightmost) element, or v for the empty tree.
    static std::int32_t Menor(const AVL* raiz, std::int32_t v);
    static std::int32_t Mayor(const AVL* raiz, std::int32_t v);
    static std::int32_t Peso(const AVL* raiz);
    static std::int32_t Altura(const AVL* raiz);
    // Not empty, and every node has no child or two.
    static bool Completo(const AVL* raiz);

    // Always returns the empty tree.
    static Arbol Destruir(Arbol raiz);
    // Removes exactly the leaves present before the call.
    static Arbol EliminarHojas(Arbol raiz);

    // Append each visited element followed by " , " to texto.
    static void Inorden(const AVL* raiz, std::string& texto);
    static void Preorden(const AVL* raiz, std::string& texto);
    static void Postorden(const AVL* raiz, std::string& texto);

    // The root's balance factor, also stored in its Factor; 0 for the empty tree.
    static std::int32_t FactorBalance(AVL* raiz);
    // Whether a balance factor keeps the AVL condition: -1, 0 or 1.
    static constexpr bool EnBalance(std::int32_t factor) { return factor >= -1 && factor <= 1; }
    // Whether every node is in balance. Looks at the left subtree, then the right one, then the node,
    // and stops at the first node out of balance; the nodes reached until then get a fresh Factor.
    static bool Balanceado(AVL* raiz);

    // RotarIzquierda lifts the right child into the root's place, RotarDerecha the left one; a
    // subtree without that child is returned as it is. The double rotations first rotate the child
    // the other way (RotarIzquierdaDerecha: the left child to the left), then the root. Each returns
    // the new root; Factor fields are not touched.
    static Arbol RotarIzquierda(Arbol raiz);
    static Arbol RotarDerecha(Arbol raiz);
    static Arbol RotarIzquierdaDerecha(Arbol raiz);
    static Arbol RotarDerechaIzquierda(Arbol raiz);

    // The rotation a node needs, given its balance factor and that of its heavier child (the left
    // one for a factor above 1, the right one below -1): a single rotation when the child leans the
    // node's way or not at all, a double one when it leans the other way. Ninguno for a node in
    // balance, and for one whose heavier child is itself out of balance.
    enum class Giro
    {
        Ninguno,
        Izquierda,
        Derecha,
        IzquierdaDerecha,
        DerechaIzquierda
    };
    static Giro GiroPara(std::int32_t factor, std::int32_t factorHijo);
    // The rotation of that name (RotarIzquierda, ...); Ninguno returns raiz as it is.
    static Arbol Girar(Arbol raiz, Giro giro);

    // What a repair tells as it goes. At every call the whole tree stands in place, its root arbol
    // (a rotated subtree hangs where its old root was): the start of each walk (modo as Balancear's),
    // with the node it starts from (the deepest node of e's search path, or the root); each node
    // reached out of balance, with its heavier child and the rotation chosen, both with a fresh
    // Factor, before anything is rotated there; then each single rotation (a double one is two, the
    // child's first), right before it is made, with the node about to go down and the way
    // (Izquierda or Derecha), and right after it, with the node that took that one's place and the
    // subtree that passed from the one to the other (null when the risen node had no child on that
    // side; it is now anterior's child on the side nuevo came from).
    struct Testigo
    {
        virtual ~Testigo() = default;
        virtual void Recorrido(const AVL* /*arbol*/, std::int32_t /*modo*/, const AVL& /*desde*/) { }
        virtual void Desbalanceado(const AVL* /*arbol*/, const AVL& /*nodo*/, const AVL& /*hijo*/, Giro /*giro*/) { }
        virtual void Rotando(const AVL* /*arbol*/, const AVL& /*nodo*/, Giro /*sentido*/) { }
        virtual void Rotado(const AVL* /*arbol*/, const AVL& /*nuevo*/, const AVL& /*anterior*/, const AVL* /*movido*/)
        { }
    };

    // Repairs nodes out of balance by rotations. Mode 1 (after an insertion of e) walks only the
    // search path of e, from the deepest node up. Any other mode walks the whole tree: the left
    // subtree, the node, then the right subtree of whatever root the node's rotation left. A node
    // whose heavier child is itself out of balance when the node is reached is not rotated, so one
    // call may leave the tree out of balance; another call continues the repair. A testigo, when
    // given, hears every step.
    static Arbol Balancear(Arbol raiz, std::int32_t e, std::int32_t modo, Testigo* testigo = nullptr);
    // The repair the AVL window's Balancear command makes, given the last change: Balancear with
    // that change's element and operation (1 an insertion) and, when an insertion's path leaves the
    // tree out of balance (a tree read from a file may hold an imbalance off that path), one walk
    // over the whole tree besides. So every call gets on with the repair, and one call repairs an
    // insertion into a tree in balance. The caller tells the student when nothing needs repairing.
    static Arbol BalancearTras(Arbol raiz, std::int32_t ultimoElemento, std::int32_t ultimaOperacion,
                               Testigo* testigo = nullptr);
    // The same repair on the link that holds the tree, which stays whole in raiz whenever testigo
    // hears of a step (a recorder may copy it then).
    static void BalancearTras(Arbol& raiz, std::int32_t ultimoElemento, std::int32_t ultimaOperacion, Testigo& testigo);

    // Draws the subtree with its root's picture at (x, y), r half the picture's size, d the
    // horizontal spread, as the ordered tree is drawn (OrdenBinario::Dibujar); stores X and Y in
    // every node. Returns the number of levels drawn.
    static std::int32_t Dibujar(AVL* raiz, int x, int y, int r, int d, Lienzo& lienzo);
    // Draws the subtree as Dibujar does, at the positions its nodes hold (those of another layout).
    // Nodes that cannot touch the surface's visible part are left out, settings included; without
    // enOrden the positions may put a subtree on its parent's other side.
    static void DibujarColocado(const AVL* raiz, int r, Lienzo& lienzo, bool enOrden = true);
    // Draws the highlight picture at the found node's drawn position.
    static bool Buscar(const AVL* raiz, std::int32_t e, Lienzo& lienzo);
    // Highlights the subtree of the first node, in postorder, that is out of balance, unless marcado
    // is already set; then sets marcado. So at most one subtree is marked per drawing. The nodes up
    // to that one in postorder get a fresh Factor, as Balanceado would give them; the heights are
    // worked out once, in one pass.
    static void MarcarDesbalanceado(AVL* raiz, bool& marcado, Lienzo& lienzo);
    // Draws the highlight picture on every node of the subtree, at its drawn position.
    static void MarcarSubarbol(const AVL* raiz, Lienzo& lienzo);

    // Tree files (".avl"): the records of the ".arb" files (TipoCursor), one per node in preorder,
    // record 0 the root. Numerar gives every node its record number, counting on from contador;
    // Guardar writes the records of a numbered tree. The empty tree is the empty file.
    static void Numerar(AVL* raiz, std::int32_t& contador);
    static void Guardar(const AVL* raiz, std::ostream& archivo);
    // Reads a whole file. A file that breaks the rules of Registros (length, links, depth) gives
    // nothing at all; a zero-length file gives the empty tree. The tree read may be out of balance.
    static std::optional<Arbol> Abrir(std::istream& archivo);
};

// An ordered binary tree: it balances only when told to.
template<>
struct Rasgos<AVL>
{
    static constexpr bool Ordenado = true;
    static constexpr bool PorRamas = true;
    static bool EsClave(const AVL& nodo, std::int32_t e) { return e == nodo.Info; }
    static Lado LadoDe(const AVL& nodo, std::int32_t e) { return e < nodo.Info ? Lado::Izq : Lado::Der; }
    static std::int32_t ClaveDe(const AVL& nodo) { return nodo.Info; }
};
