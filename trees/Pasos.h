#pragma once

#include "trees/A123.h" // IWYU pragma: keep (a Pasos holds whole trees)
#include "trees/Arbin.h" // IWYU pragma: keep (a Pasos holds whole trees)
#include "trees/Arbsin.h"
#include "trees/Avl.h" // IWYU pragma: keep (a Pasos holds whole trees)
#include "trees/Tabsim.h"

#include <cstdint>
#include <string>
#include <vector>

// The steps of a command as the student watches them: what each step says and the nodes it
// concerns. The functions here only look: they read the tree as it stands and describe what the
// command will do to it, and the window then runs the command itself, so the tree it is left with
// is the command's, step by step or not. A step may show a tree other than the window's (the tree
// after a rotation, the syntax tree as built): a working copy that the steps own.
template<class Nodo, class TipoCopia = typename Nodo::Arbol>
struct Pasos
{
    struct Paso
    {
        std::string Texto; // one line of plain Spanish, in UTF-8
        std::vector<const Nodo*> Nodos; // the nodes marked, in the tree the step shows
        int Copia = -1; // the working copy the step shows (an index into Copias), -1 the window's tree
    };

    std::vector<Paso> Lista;
    std::vector<TipoCopia> Copias;
};

// The syntax window's working copy: a tree with its symbol table.
struct CopiaSintaxis
{
    ArbSin::Arbol Arbol;
    TabSim::Tabla Tabla;
};

namespace PasosDe {

// The ordered binary trees (the main, parent-linked and AVL windows), as Arbin's and AVL's own
// commands do them.
template<class Nodo>
Pasos<Nodo> Insertar(const Nodo* raiz, std::int32_t e);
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

// The syntax window: Armar over the expression's tokens (the tokens as read and the node each
// makes, in the built tree, a working copy with its table) and Evaluar (each operator node with
// its operands and its value, in the order the evaluation computes them). An evaluation that
// would fail describes the steps up to the failure.
Pasos<ArbSin, CopiaSintaxis> Armar(const Lista& expresion);
Pasos<ArbSin, CopiaSintaxis> Evaluar(const ArbSin* raiz, const TabSim* tabla);

} // namespace PasosDe
