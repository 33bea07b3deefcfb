#pragma once

#include "trees/Avisos.h"
#include "trees/Rasgos.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The tree on either side of a change that a history keeps, in few bytes, and how a tree is taken
// to that side. A side is kept as a compact copy (Instantanea) of the whole tree; or, for an
// insertion into an ordered tree, as the key alone, since taking the new leaf out gives the tree
// back exactly; or, for a deletion that changes one subtree only, as that subtree and the place it
// hangs from. Every function here works for the node classes that undo: Arbin (with or without
// parent links), AVL, A123 and ArbSin.
namespace Cambios {

enum class Forma : std::uint8_t
{
    Arbol, // the tree is the one kept in Datos
    SinHoja, // the tree is the present one with the leaf Clave taken out
    ConHoja, // the tree is the present one with Clave inserted
    // The present tree with the subtree on the Rama side of the node of key Padre replaced by the
    // one kept in Datos.
    Subarbol
};

// A tree (or subtree) kept whole, and what goes with a whole tree (the syntax window's table):
// bytes that the caller gives and takes back as they are.
struct Copia
{
    std::string Arbol;
    std::string Extra;
};

// The tree on one side of a change.
struct Version
{
    Forma Como = Forma::Arbol;
    std::int32_t Clave = 0;
    std::int32_t Padre = 0;
    Lado Rama = Lado::Izq;
    bool ConPadre = false; // the subtree's root had its parent link set
    std::shared_ptr<const Copia> Datos;

    // What goes with a tree kept whole (Entero's extra); none for the other forms.
    const std::string* Extra() const { return Como == Forma::Arbol && Datos ? &Datos->Extra : nullptr; }
};

// How an ordered tree's insertion taken back is done again.
template<class Nodo>
using Insercion = std::unique_ptr<Nodo> (*)(std::unique_ptr<Nodo>, std::int32_t, const Avisos&);

// The whole tree, with extra.
template<class Nodo>
Version Entero(const Nodo* raiz, std::string extra);

// The tree before e is inserted into it: in an ordered tree where e is not yet, the key alone;
// otherwise the whole tree.
template<class Nodo>
Version AntesDeInsertar(const Nodo* raiz, std::int32_t e, std::string extra);

// The tree before e is deleted from it: where a deletion changes only the subtree of e's node,
// that subtree with the place it hangs from; the whole tree when e is at the root, is not in the
// tree, or the tree's deletions may change more.
template<class Nodo>
Version AntesDeEliminar(const Nodo* raiz, std::int32_t e, std::string extra);

// Takes raiz to the tree that ir describes and returns the version that gives back the tree it
// had. extra goes with the tree it had, should that be kept whole; reinsertar does again an
// insertion taken back. When ir does not fit raiz (the node a subtree hangs from is not there, the
// leaf to take out is missing, the key to insert is there already, nothing was kept), raiz is left
// as it is and nothing is returned.
template<class Nodo>
std::optional<Version> Aplicar(std::unique_ptr<Nodo>& raiz, const Version& ir, std::string extra,
                               Insercion<Nodo> reinsertar);

// Past its floor, the history of a tree holds no more than this: twice its nodes' worth.
template<class Nodo>
std::size_t Presupuesto(const Nodo* raiz);

} // namespace Cambios
