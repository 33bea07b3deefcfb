/*
 * Wraps the insertion and deletion templates for callers that want no events, and rebuilds or
 * checks whole trees. Insertar and Eliminar take ownership of the tree, change it in place through
 * a Testigo that does nothing, and hand it back. Construir feeds the sorted output of Claves
 * through Insertar, while Claves and EsValido only read, walking with an explicit stack rather
 * than recursion.
 */
#include "trees/A123Balanceado.h"

#include <algorithm>
#include <limits>
#include <string>

A123Balanceado::Arbol A123Balanceado::Insertar(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    Testigo testigo;
    InsertarEn(raiz, e, avisos, testigo);
    return raiz;
}

A123Balanceado::Arbol A123Balanceado::Eliminar(Arbol raiz, std::int32_t e)
{
    Testigo testigo;
    EliminarEn(raiz, e, testigo);
    return raiz;
}

std::vector<std::int32_t> A123Balanceado::Claves(const A123* raiz)
{
    std::vector<std::int32_t> claves;
    std::vector<const A123*> pila;
    if (raiz)
        pila.push_back(raiz);
    while (!pila.empty()) {
        const A123* nodo = pila.back();
        pila.pop_back();
        claves.push_back(nodo->Info1);
        if (nodo->TieneDosClaves())
            claves.push_back(nodo->Info2);
        for (const A123* hijo : {nodo->Izq.get(), nodo->Centro.get(), nodo->Der.get()}) {
            if (hijo)
                pila.push_back(hijo);
        }
    }
    // The stack visits nodes in no key order, so sorting makes the result independent of the
    // tree's shape; it also brings repeats together, as unique needs.
    std::sort(claves.begin(), claves.end());
    claves.erase(std::unique(claves.begin(), claves.end()), claves.end());
    return claves;
}

A123Balanceado::Arbol A123Balanceado::Construir(const A123* raiz)
{
    Arbol nuevo;
    // Claves gives each key once, so no insertion here is refused as a repeat.
    const Avisos callar = [](const std::string&) {};
    for (const std::int32_t clave : Claves(raiz))
        nuevo = Insertar(std::move(nuevo), clave, callar);
    return nuevo;
}

bool A123Balanceado::EsValido(const A123* raiz)
{
    if (!raiz)
        return true;
    // Every node with the open range its keys must lie in and its level.
    struct Pendiente
    {
        const A123* Nodo;
        // 64 bits wide, so the root's limits lie outside the std::int32_t range and the strict
        // comparisons still accept its extreme keys.
        std::int64_t Desde;
        std::int64_t Hasta;
        int Nivel;
    };
    std::vector<Pendiente> pila{
        {raiz, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), 1}};
    // Zero means no leaf met yet, since levels start at 1.
    int nivelDeHojas = 0;
    while (!pila.empty()) {
        const Pendiente p = pila.back();
        pila.pop_back();
        const A123& nodo = *p.Nodo;
        if (nodo.Info1 == A123::Vacio || nodo.Info1 <= p.Desde || nodo.Info1 >= p.Hasta)
            return false;
        const bool dos = nodo.TieneDosClaves();
        if (dos && (nodo.Info2 <= nodo.Info1 || nodo.Info2 >= p.Hasta))
            return false;
        if (nodo.EsHoja()) {
            if (nivelDeHojas == 0)
                nivelDeHojas = p.Nivel;
            if (p.Nivel != nivelDeHojas)
                return false;
            continue;
        }
        if (!nodo.Izq || !nodo.Der || (dos != static_cast<bool>(nodo.Centro)))
            return false;
        // Keys 10 and 20 give the children the open ranges (Desde, 10), (10, 20) and (20, Hasta);
        // with 10 alone, Der gets (10, Hasta).
        const std::int64_t ultima = dos ? nodo.Info2 : nodo.Info1;
        pila.push_back({nodo.Izq.get(), p.Desde, nodo.Info1, p.Nivel + 1});
        if (dos)
            pila.push_back({nodo.Centro.get(), nodo.Info1, nodo.Info2, p.Nivel + 1});
        pila.push_back({nodo.Der.get(), ultima, p.Hasta, p.Nivel + 1});
    }
    return true;
}
