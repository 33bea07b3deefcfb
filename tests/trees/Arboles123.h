#pragma once

#include "ArbolesDePrueba.h"
#include "trees/A123.h"

#include <algorithm>
#include <string>
#include <vector>

// Helpers of the 2-3 tree tests: a tree built by insertion, and its shape as text.
namespace Arboles123 {

using ArbolesDePrueba::Serie;

inline A123::Arbol Construir(const std::vector<int>& elementos, std::vector<std::string>* avisos = nullptr)
{
    return ArbolesDePrueba::Construir<A123>(elementos, avisos);
}

// "[30 50]([10 20],[40],[60 70](,,[80]))": a node's keys, then its left, middle and right
// subtrees in parentheses when it has any child.
inline void Forma(const A123* nodo, std::string& texto)
{
    if (!nodo)
        return;
    texto += "[" + std::to_string(nodo->Info1);
    if (nodo->TieneDosClaves())
        texto += " " + std::to_string(nodo->Info2);
    texto += "]";
    if (nodo->Izq || nodo->Centro || nodo->Der) {
        texto += "(";
        Forma(nodo->Izq.get(), texto);
        texto += ",";
        Forma(nodo->Centro.get(), texto);
        texto += ",";
        Forma(nodo->Der.get(), texto);
        texto += ")";
    }
}

inline std::string Forma(const A123* nodo)
{
    std::string texto;
    Forma(nodo, texto);
    return texto;
}

// The number of levels, 0 for the empty tree.
inline int Niveles(const A123* nodo)
{
    if (!nodo)
        return 0;
    return 1 + std::max({Niveles(nodo->Izq.get()), Niveles(nodo->Centro.get()), Niveles(nodo->Der.get())});
}

} // namespace Arboles123
