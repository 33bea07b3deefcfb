#pragma once

#include "trees/Alcance.h"
#include "trees/Lienzo.h"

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
    int Columna = 0; // the columns' width, as laid out
};

// The smallest and the largest of the values met.
struct Extremos
{
    std::int32_t Menor = 0;
    std::int32_t Mayor = 0;

    void Anadir(std::int32_t v)
    {
        Menor = std::min(Menor, v);
        Mayor = std::max(Mayor, v);
    }
    // One of them whose decimal form is the longest, as the longest negative and the longest
    // positive number are: the longest of all the values met.
    std::int32_t MasLargo() const { return Alcance::Caracteres(Menor) > Alcance::Caracteres(Mayor) ? Menor : Mayor; }
};

template<class N, class Valor>
void RepartirEnNivel(N* nodo, int x, int y, int paso, int columna, int nivel, Reparto& reparto, Valor valor,
                     Extremos& extremos)
{
    if (!nodo)
        return;
    RepartirEnNivel(nodo->Izq.get(), x, y + paso, paso, columna, nivel + 1, reparto, valor, extremos);
    nodo->X = x + reparto.Columnas * columna;
    nodo->Y = y;
    extremos.Anadir(valor(*nodo));
    ++reparto.Columnas;
    reparto.Niveles = std::max(reparto.Niveles, nivel);
    RepartirEnNivel(nodo->Der.get(), x, y + paso, paso, columna, nivel + 1, reparto, valor, extremos);
}

// Stores in every node its position: the k-th node in inorder (from 0) at x + k * columna, the root
// at y and every level paso below the one above.
template<class N>
Reparto Repartir(N* raiz, int x, int y, int paso, int columna)
{
    Reparto reparto;
    reparto.Columna = columna;
    Extremos extremos;
    RepartirEnNivel(
        raiz, x, y, paso, columna, 1, reparto, [](const N&) { return 0; }, extremos);
    return reparto;
}

// As Repartir, with columns as wide as columnaPara(e) gives for e the longest of the values
// valor(nodo) (the smallest or the largest). In an ordered tree those two stand at the ends of the
// leftmost and the rightmost path: the columns are laid out for them, and the walk that places the
// nodes finds the tree's own smallest and largest on its way; a tree out of order whose own ask for
// other columns is laid out once more, so every tree gets the columns its values ask for.
template<class N, class Valor, class ColumnaPara>
Reparto RepartirPorValores(N* raiz, int x, int y, int paso, Valor valor, ColumnaPara columnaPara)
{
    if (!raiz)
        return {};
    Extremos supuestos{valor(*raiz), valor(*raiz)};
    for (const N* n = raiz->Izq.get(); n; n = n->Izq.get())
        supuestos.Anadir(valor(*n));
    for (const N* n = raiz->Der.get(); n; n = n->Der.get())
        supuestos.Anadir(valor(*n));
    for (int columna = columnaPara(supuestos.MasLargo());;) {
        Reparto reparto;
        reparto.Columna = columna;
        Extremos hallados{valor(*raiz), valor(*raiz)};
        RepartirEnNivel(raiz, x, y, paso, columna, 1, reparto, valor, hallados);
        const int pedida = columnaPara(hallados.MasLargo());
        if (pedida == columna)
            return reparto;
        columna = pedida;
    }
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

// The width that the decimal form of any value no longer than e takes in the surface's current
// font: e's own, or that of as many zeros, whichever is wider (the digits of the windows' fonts are
// all as wide as each other, and a minus sign is narrower than a digit).
inline int AnchoDeCifras(const Lienzo& lienzo, std::int32_t e)
{
    const std::string texto = std::to_string(e);
    return std::max(lienzo.AnchoTexto(texto), lienzo.AnchoTexto(std::string(texto.size(), '0')));
}

} // namespace Columnas
