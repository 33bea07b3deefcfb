#pragma once

#include "trees/OrdenBinario.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// The figures of a tree that the windows' data panel shows, and the comparisons an ordered tree's
// search, insertion and deletion make, counted as the algorithms tell them.
namespace Figuras {

struct DelArbol
{
    long long Nodos = 0;
    long long Claves = 0; // as many as nodes but in the 2-3 tree, whose nodes hold one or two
    long long Hojas = 0;
    int Altura = 0; // levels: 1 for a lone root, 0 for the empty tree
};

// One walk over the tree, without recursion, so a tree of any depth is counted.
template<class N>
DelArbol Contar(const N* raiz)
{
    DelArbol figuras;
    if (!raiz)
        return figuras;
    std::vector<std::pair<const N*, int>> pendientes{{raiz, 1}};
    while (!pendientes.empty()) {
        const N* nodo = pendientes.back().first;
        const int nivel = pendientes.back().second;
        pendientes.pop_back();
        ++figuras.Nodos;
        figuras.Altura = std::max(figuras.Altura, nivel);
        bool hoja = true;
        const auto seguir = [&](const N* hijo) {
            if (hijo) {
                hoja = false;
                pendientes.emplace_back(hijo, nivel + 1);
            }
        };
        seguir(nodo->Izq.get());
        if constexpr (requires { nodo->Centro; })
            seguir(nodo->Centro.get());
        seguir(nodo->Der.get());
        if constexpr (requires { nodo->Info2; })
            figuras.Claves += nodo->TieneDosClaves() ? 2 : 1;
        else
            ++figuras.Claves;
        if (hoja)
            ++figuras.Hojas;
    }
    return figuras;
}

// The fewest levels a tree of n keys can have when a node holds up to porNodo keys and has up to
// porNodo + 1 children: the smallest h with (porNodo + 1)^h - 1 >= n, that is ⌈log(n + 1)⌉ in base
// porNodo + 1 (2 for a binary tree, 3 for the 2-3 tree), worked out in whole numbers.
constexpr int AlturaMinima(long long n, int porNodo = 1)
{
    const long long base = porNodo + 1;
    int niveles = 0;
    // Keys that h levels hold: base^h - 1.
    for (long long caben = 0; caben < n; caben = caben * base + porNodo)
        ++niveles;
    return niveles;
}

// Counts what an ordered tree's algorithm tells of e: every key it compares e with, the one found
// equal included.
struct Contador : OrdenBinario::Callado
{
    long long Comparaciones = 0;

    template<class N>
    void Comparado(const N& /*nodo*/, std::int32_t /*e*/)
    {
        ++Comparaciones;
    }
    template<class N>
    void Encontrado(const N& /*nodo*/)
    {
        ++Comparaciones;
    }
};

// The comparisons of a search for e, as OrdenBinario::BuscarNodo makes them: one per node on the
// way down, the node found included. Insertion walks the same way and makes the same ones.
template<OrdenBinario::Nodo N>
long long AlBuscar(N* raiz, std::int32_t e)
{
    Contador contador;
    OrdenBinario::BuscarNodo(raiz, e, contador);
    return contador.Comparaciones;
}

template<OrdenBinario::Nodo N>
long long AlInsertar(N* raiz, std::int32_t e)
{
    return AlBuscar(raiz, e);
}

// The comparisons of deleting e, as OrdenBinario::Eliminar makes them, counted before it runs: the
// way down to e; then, for as long as the node found has a right subtree, the way down that subtree
// to the successor, whose element the node takes and the deletion goes on to remove from there.
template<OrdenBinario::Nodo N>
long long AlEliminar(N* raiz, std::int32_t e)
{
    Contador contador;
    const N* nodo = OrdenBinario::BuscarNodo(raiz, e, contador);
    while (nodo && nodo->Der) {
        N* sucesor = nodo->Der.get();
        while (sucesor->Izq)
            sucesor = sucesor->Izq.get();
        nodo = OrdenBinario::BuscarNodo(nodo->Der.get(), sucesor->Info, contador);
    }
    return contador.Comparaciones;
}

} // namespace Figuras
