#pragma once

#include "Alcance.h"
#include "Lienzo.h"

#include <algorithm>
#include <cstdint>
#include <string>

// The layout of a binary tree in which no two nodes overlap, however large or lopsided the tree:
// every node has a column of its own, in inorder, so the nodes read left to right in their order,
// and every level stands a fixed step below the one above. For any node with owning children Izq and
// Der and a drawn position X, Y.
namespace Columnas {

struct Reparto
{
    int Columnas = 0; // one per node
    int Niveles = 0;
};

template<class N>
void RepartirEnNivel(N* nodo, int x, int y, int paso, int columna, int nivel, Reparto& reparto)
{
    if (!nodo)
        return;
    RepartirEnNivel(nodo->Izq.get(), x, y + paso, paso, columna, nivel + 1, reparto);
    nodo->X = x + reparto.Columnas * columna;
    nodo->Y = y;
    ++reparto.Columnas;
    reparto.Niveles = std::max(reparto.Niveles, nivel);
    RepartirEnNivel(nodo->Der.get(), x, y + paso, paso, columna, nivel + 1, reparto);
}

// Stores in every node its position: the k-th node in inorder (from 0) at x + k * columna, the root
// at y and every level paso below the one above.
template<class N>
Reparto Repartir(N* raiz, int x, int y, int paso, int columna)
{
    Reparto reparto;
    RepartirEnNivel(raiz, x, y, paso, columna, 1, reparto);
    return reparto;
}

// The number of nodes, and of levels.
template<class N>
int Contar(const N* raiz)
{
    return raiz ? 1 + Contar(raiz->Izq.get()) + Contar(raiz->Der.get()) : 0;
}

template<class N>
int Niveles(const N* raiz)
{
    return raiz ? 1 + std::max(Niveles(raiz->Izq.get()), Niveles(raiz->Der.get())) : 0;
}

template<class N, class Valor>
void Extremos(const N* nodo, Valor valor, std::int32_t& menor, std::int32_t& mayor)
{
    for (; nodo; nodo = nodo->Der.get()) {
        const std::int32_t v = valor(*nodo);
        menor = std::min(menor, v);
        mayor = std::max(mayor, v);
        Extremos(nodo->Izq.get(), valor, menor, mayor);
    }
}

// Of the values valor(nodo) of the tree's nodes, one whose decimal form is the longest: the smallest
// or the largest, as the longest negative and the longest positive number are; 0 for the empty tree.
template<class N, class Valor>
std::int32_t MasLargo(const N* raiz, Valor valor)
{
    if (!raiz)
        return 0;
    std::int32_t menor = valor(*raiz);
    std::int32_t mayor = menor;
    Extremos(raiz, valor, menor, mayor);
    return Alcance::Caracteres(menor) > Alcance::Caracteres(mayor) ? menor : mayor;
}

// The width that the decimal form of any value no longer than e takes in the surface's current
// font: e's own, or that of as many zeros, whichever is wider (the digits of the windows' fonts are
// all as wide as each other, and a minus sign is narrower than a digit).
inline int AnchoDeCifras(const Lienzo& lienzo, std::int32_t e)
{
    const std::string texto = std::to_string(e);
    return std::max(lienzo.AnchoTexto(texto), lienzo.AnchoTexto(std::string(texto.size(), '0')));
}

} // namespace Columnas
