#pragma once

#include "trees/A123.h" // IWYU pragma: keep (a Pasos holds whole trees)
#include "trees/Arbin.h" // IWYU pragma: keep (a Pasos holds whole trees)
#include "trees/Arbsin.h"
#include "trees/Avl.h" // IWYU pragma: keep (a Pasos holds whole trees)
#include "trees/Rasgos.h"
#include "trees/Tabsim.h"

#include <cstdint>
#include <string>
#include <vector>

// What a step did to the tree: the tree it shows differs from the one the step before it showed by
// exactly that (Ninguno: the same tree).
enum class Efecto : std::uint8_t
{
    Ninguno,
    Creacion, // one node made (a key put into a node, for the 2-3 tree)
    Sobrescritura, // one key overwritten
    Quita, // one node removed (or one key, for the 2-3 tree)
    Rotacion // one rotation
};

// The steps of a command as the student watches them: what each step says, the tree it shows and
// the nodes it concerns. They are told by the command's own algorithm as it runs (Grabadora), on a
// working copy when the command changes the tree, so the tree of the last step is the command's.
template<class Nodo, class TipoCopia = typename Nodo::Arbol>
struct Pasos
{
    struct Paso
    {
        std::string Texto; // plain Spanish, in UTF-8
        std::vector<const Nodo*> Nodos; // the nodes marked, in the tree the step shows
        int Copia = -1; // the tree the step shows (an index into Copias), -1 the window's tree
        Efecto Hecho = Efecto::Ninguno;
        // The empty place where a search or an insertion ended: the child link Rama of VacioDe, or
        // with VacioDe null, the empty tree.
        bool Vacio = false;
        const Nodo* VacioDe = nullptr;
        Lado Rama = Lado::Izq;
        // A traversal: how many keys of Secuencia have been visited at this step.
        int Visitados = -1;
        // The syntax window: the characters of the expression being read (first, count), and the
        // values computed so far, each beside its node.
        int LeidoDesde = -1;
        int LeidoCuantos = 0;
        std::vector<std::pair<const Nodo*, std::int32_t>> Valores;
    };

    std::vector<Paso> Lista;
    std::vector<TipoCopia> Copias;
    std::vector<std::int32_t> Secuencia; // a traversal's keys, in the order visited

    // A traversal's steps name their sequence so far with this ("Inorden hasta aquí").
    std::string Rotulo;

    // What step i says: a traversal's step also gives the sequence so far (its last keys, when long).
    std::string TextoDe(std::size_t i) const
    {
        const Paso& paso = Lista[i];
        if (paso.Visitados <= 0)
            return paso.Texto;
        constexpr int Mostrados = 24;
        std::string texto = paso.Texto + ". " + Rotulo + ": ";
        const int desde = std::max(0, paso.Visitados - Mostrados);
        if (desde > 0)
            texto += "…, ";
        for (int k = desde; k < paso.Visitados; ++k) {
            texto += std::to_string(Secuencia[static_cast<std::size_t>(k)]);
            if (k + 1 < paso.Visitados)
                texto += ", ";
        }
        return texto;
    }
};

// The syntax window's working copy: a tree with its symbol table.
struct CopiaSintaxis
{
    ArbSin::Arbol Arbol;
    TabSim::Tabla Tabla;
};

namespace PasosDe {

// The ordered binary trees (the main, parent-linked and AVL windows), told by Arbin's and AVL's
// own commands as they run: Insertar (recursive), InsertarIterativo, InsertarConPadre (the
// parent-linked tree's), Buscar, Eliminar, EliminarHojas, the measures, the traversals (orden 0
// Inorden, 1 Preorden, 2 Postorden), Menor and Mayor.
template<class Nodo>
Pasos<Nodo> Insertar(const Nodo* raiz, std::int32_t e);
Pasos<Arbin> InsertarIterativo(const Arbin* raiz, std::int32_t e);
Pasos<Arbin> InsertarConPadre(const Arbin* raiz, std::int32_t e);
template<class Nodo>
Pasos<Nodo> Buscar(const Nodo* raiz, std::int32_t e);
template<class Nodo>
Pasos<Nodo> Eliminar(const Nodo* raiz, std::int32_t e);
template<class Nodo>
Pasos<Nodo> EliminarHojas(const Nodo* raiz);
template<class Nodo>
Pasos<Nodo> Altura(const Nodo* raiz);
template<class Nodo>
Pasos<Nodo> Peso(const Nodo* raiz);
template<class Nodo>
Pasos<Nodo> Completo(const Nodo* raiz);
template<class Nodo>
Pasos<Nodo> Recorrido(const Nodo* raiz, int orden);
template<class Nodo>
Pasos<Nodo> Menor(const Nodo* raiz);
template<class Nodo>
Pasos<Nodo> Mayor(const Nodo* raiz);

// The AVL window: an insertion or a deletion, then the factor of every node on its path in the
// tree after it (a working copy); Balancear as the window runs it (AVL::Balancear with the last
// element and operation, and once more over the whole tree when an insertion's path did not
// repair it), each node out of balance with its factor, its child's, the rotation and its pivot,
// then the tree after each rotation.
Pasos<AVL> InsertarAVL(const AVL* raiz, std::int32_t e);
Pasos<AVL> EliminarAVL(const AVL* raiz, std::int32_t e);
Pasos<AVL> Balancear(const AVL* raiz, std::int32_t ultimoElemento, std::int32_t ultimaOperacion);

// The 2-3 window.
Pasos<A123> Insertar(const A123* raiz, std::int32_t e);
Pasos<A123> Buscar(const A123* raiz, std::int32_t e);
Pasos<A123> Eliminar(const A123* raiz, std::int32_t e);
// The same window's balanced tree (A123Balanceado): the way down, then each split, borrow and
// merge with the tree after it. Its searches are Buscar's.
Pasos<A123> InsertarBalanceado(const A123* raiz, std::int32_t e);
Pasos<A123> EliminarBalanceado(const A123* raiz, std::int32_t e);

// The syntax window, told by ArbSin::Armar and ArbSin::Evaluar as they run: Armar node by node,
// each step with a copy of the tree and table built so far and the characters it reads; Evaluar
// each value as it is computed, the values so far beside their nodes. An evaluation that fails
// ends at the failure.
Pasos<ArbSin, CopiaSintaxis> Armar(const Lista& expresion);
Pasos<ArbSin, CopiaSintaxis> Evaluar(const ArbSin* raiz, const TabSim* tabla);

} // namespace PasosDe
