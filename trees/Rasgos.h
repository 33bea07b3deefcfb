#pragma once

#include <cstdint>

// The link of a node a search goes on into.
enum class Lado : std::uint8_t
{
    Izq,
    Centro,
    Der
};

// What the code common to every kind of tree needs to know of a node class: each node header
// specialises it beside its class.
//   Ordenado: an ordered binary tree, whose keys decide every node's place; a new key is a leaf.
//   PorRamas: a deletion changes only the subtree of the node that holds the key.
//   EsClave(nodo, e), LadoDe(nodo, e): whether nodo holds e; the link a search for e takes.
//   ClaveDe(nodo): a key that finds nodo again while only its subtrees change.
template<class Nodo>
struct Rasgos;
