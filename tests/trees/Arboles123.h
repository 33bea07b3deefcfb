#pragma once

#include "A123.h"

#include <string>
#include <vector>

// Helpers of the 2-3 tree tests: a tree built by insertion, and its shape as text.
namespace Arboles123 {

inline A123::Arbol Construir(const std::vector<int>& elementos, std::vector<std::string>* avisos = nullptr)
{
    A123::Arbol arbol;
    for (int e : elementos)
        arbol = A123::Insertar(std::move(arbol), e, [avisos](const std::string& texto) {
            if (avisos)
                avisos->push_back(texto);
        });
    return arbol;
}

// "[30 50]([10 20],[40],[60 70](,,[80]))": a node's keys, then its left, middle and right
// subtrees in parentheses when it has any child.
inline std::string Forma(const A123* nodo)
{
    if (!nodo)
        return "";
    std::string texto = "[" + std::to_string(nodo->Info1);
    if (nodo->TieneDosClaves())
        texto += " " + std::to_string(nodo->Info2);
    texto += "]";
    if (nodo->Izq || nodo->Centro || nodo->Der)
        texto += "(" + Forma(nodo->Izq.get()) + "," + Forma(nodo->Centro.get()) + "," + Forma(nodo->Der.get()) + ")";
    return texto;
}

} // namespace Arboles123
