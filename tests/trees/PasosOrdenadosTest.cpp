// The steps of the ordered binary trees (the main window's, the parent-linked window's and the AVL
// window's commands) checked against the same commands run plainly, on many random trees: the tree
// each step shows, what changed from one step to the next, the nodes compared and visited, and the
// totals the last step gives.

#include "ArbolesDePrueba.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"
#include "trees/Instantanea.h"
#include "trees/Pasos.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using ArbolesDePrueba::Forma;

// The plain commands report through a callback. These tests compare trees and not notices, so the
// text is dropped.
const Avisos Callar = [](const std::string&) {};

// The order of the enumerators matters in two places: Nombre uses the value as an index into its
// table, and PasosDeOrden subtracts Inorden from the three traversals, which must therefore stay
// together and in this sequence.
enum class Orden
{
    Insertar,
    InsertarIterativo,
    InsertarConPadre,
    Buscar,
    Eliminar,
    EliminarHojas,
    Altura,
    Peso,
    Completo,
    Inorden,
    Preorden,
    Postorden,
    Menor,
    Mayor,
    InsertarAVL,
    EliminarAVL
};

const char* Nombre(Orden orden)
{
    // One entry per enumerator, in the enum's order. A new Orden without its entry at the same
    // position would shift the names after it, or make the index run past the end of the table.
    static const char* const Nombres[]
        = {"Insertar",    "InsertarIterativo", "InsertarConPadre", "Buscar",   "Eliminar",  "EliminarHojas", "Altura",
           "Peso",        "Completo",          "Inorden",          "Preorden", "Postorden", "Menor",         "Mayor",
           "InsertarAVL", "EliminarAVL"};
    return Nombres[static_cast<int>(orden)];
}

bool Inserta(Orden orden)
{
    return orden == Orden::Insertar || orden == Orden::InsertarIterativo || orden == Orden::InsertarConPadre
        || orden == Orden::InsertarAVL;
}

// EliminarHojas is left out on purpose: it takes no key and follows no way down, so Comprobar
// checks it with the commands that go over the tree.
bool Elimina(Orden orden)
{
    return orden == Orden::Eliminar || orden == Orden::EliminarAVL;
}

bool Recorre(Orden orden)
{
    return orden == Orden::Inorden || orden == Orden::Preorden || orden == Orden::Postorden;
}

// Copies by saving the tree and rebuilding it from the saved form. The plain commands take
// ownership of the tree they are given and change it, so they need one apart from the window's.
Arbin::Arbol Copiar(const Arbin* arbol)
{
    return Instantanea::ArbinDe(Instantanea::Guardar(arbol));
}

AVL::Arbol Copiar(const AVL* arbol)
{
    return Instantanea::AVLDe(Instantanea::Guardar(arbol));
}

template<class Nodo>
Pasos<Nodo> PasosDeOrden(Orden orden, const Nodo* raiz, std::int32_t e)
{
    // Used with if constexpr, so that in each instantiation the commands belonging to the other
    // node type are discarded and their calls need not compile for this one.
    constexpr bool Avl = std::is_same_v<Nodo, AVL>;
    switch (orden) {
    case Orden::Insertar:
        return PasosDe::Insertar(raiz, e);
    case Orden::InsertarIterativo:
    case Orden::InsertarConPadre:
        if constexpr (!Avl)
            return orden == Orden::InsertarIterativo ? PasosDe::InsertarIterativo(raiz, e)
                                                     : PasosDe::InsertarConPadre(raiz, e);
        break;
    case Orden::Buscar:
        return PasosDe::Buscar(raiz, e);
    case Orden::Eliminar:
        return PasosDe::Eliminar(raiz, e);
    case Orden::EliminarHojas:
        return PasosDe::EliminarHojas(raiz);
    case Orden::Altura:
        return PasosDe::Altura(raiz);
    case Orden::Peso:
        return PasosDe::Peso(raiz);
    case Orden::Completo:
        return PasosDe::Completo(raiz);
    case Orden::Inorden:
    case Orden::Preorden:
    case Orden::Postorden:
        // The kind of traversal goes as its distance from Inorden: 0 for inorder, 1 for preorder,
        // 2 for postorder.
        return PasosDe::Recorrido(raiz, static_cast<int>(orden) - static_cast<int>(Orden::Inorden));
    case Orden::Menor:
        return PasosDe::Menor(raiz);
    case Orden::Mayor:
        return PasosDe::Mayor(raiz);
    case Orden::InsertarAVL:
    case Orden::EliminarAVL:
        if constexpr (Avl)
            return orden == Orden::InsertarAVL ? PasosDe::InsertarAVL(raiz, e) : PasosDe::EliminarAVL(raiz, e);
        break;
    }
    // Reached when an insertion or deletion is asked of the wrong kind of tree. The empty result
    // then stops Comprobar at its check that there are steps.
    ADD_FAILURE() << Nombre(orden) << " is not a command of this tree";
    return {};
}

// The tree the command leaves, run plainly on a copy of raiz.
template<class Nodo>
typename Nodo::Arbol Plano(Orden orden, const Nodo* raiz, std::int32_t e)
{
    typename Nodo::Arbol arbol = Copiar(raiz);
    // The iterative and the parent-linked insertions exist here for Arbin alone; the null argument
    // of the second one is the parent of the root.
    if constexpr (std::is_same_v<Nodo, Arbin>) {
        if (orden == Orden::InsertarIterativo)
            return Arbin::InsertarIterativo(std::move(arbol), e, Callar);
        if (orden == Orden::InsertarConPadre)
            return Arbin::InsertarConPadre(std::move(arbol), nullptr, e, Callar);
    }
    // The AVL window's insertion is matched with the bare insertion, with no repair after it, so
    // the steps are expected to end on a tree that may be out of balance.
    if (orden == Orden::Insertar || orden == Orden::InsertarAVL)
        return Nodo::Insertar(std::move(arbol), e, Callar);
    if (Elimina(orden))
        return Nodo::Eliminar(std::move(arbol), e);
    if (orden == Orden::EliminarHojas)
        return Nodo::EliminarHojas(std::move(arbol));
    // Commands that only look at the tree fall through to here, so their last step must show a
    // tree that saves to the same text as the original.
    return arbol;
}

// Looks for the node by address, not by key: the copies hold nodes with equal keys, and a marked
// pointer must belong to the very tree its step shows.
template<class Nodo>
bool Contiene(const Nodo* arbol, const Nodo* nodo)
{
    return arbol && (arbol == nodo || Contiene(arbol->Izq.get(), nodo) || Contiene(arbol->Der.get(), nodo));
}

// Two trees of the same shape give lists in which equal positions are the same place in the tree;
// the check of an overwritten key pairs its nodes that way.
template<class Nodo>
void NodosEnPreorden(const Nodo* nodo, std::vector<const Nodo*>& nodos)
{
    if (!nodo)
        return;
    nodos.push_back(nodo);
    NodosEnPreorden(nodo->Izq.get(), nodos);
    NodosEnPreorden(nodo->Der.get(), nodos);
}

template<class Nodo>
std::vector<std::int32_t> ClavesOrdenadas(const Nodo* arbol)
{
    std::vector<const Nodo*> nodos;
    NodosEnPreorden(arbol, nodos);
    std::vector<std::int32_t> claves;
    for (const Nodo* nodo : nodos)
        claves.push_back(nodo->Info);
    // Sorted here instead of relying on the tree's own order, because std::includes needs sorted
    // ranges. Repeated keys are kept, as a tree halfway through a deletion holds one key twice.
    std::sort(claves.begin(), claves.end());
    return claves;
}

// Every node's Padre is the node that holds it (conPadre), or empty.
bool PadresEnSuSitio(const Arbin* nodo, const Arbin* padre, bool conPadre)
{
    return !nodo
        || (nodo->Padre == (conPadre ? padre : nullptr) && PadresEnSuSitio(nodo->Izq.get(), nodo, conPadre)
            && PadresEnSuSitio(nodo->Der.get(), nodo, conPadre));
}

// Gives null for an empty tree. Callers that read the key directly make sure first that the
// subtree has a node.
template<class Nodo>
const Nodo* MenorDe(const Nodo* nodo)
{
    while (nodo && nodo->Izq)
        nodo = nodo->Izq.get();
    return nodo;
}

// The way down for e, walked here: each (key sought, key of the node passed), and the nodes found
// holding the key sought. A deletion goes on down the right subtree of the node found for its
// successor's key, which it removes there in turn.
struct Camino
{
    // Holds the nodes passed on the way, not those where the key was met; the latter are counted
    // in Encontrados, and the total of comparisons is the sum of both.
    std::vector<std::pair<std::int32_t, std::int32_t>> Comparados;
    std::size_t Encontrados = 0;
};

// Deleting 4 from 4(2,7(5,9)): 4 is met at once, its right subtree has 5 as smallest key, and the
// way goes on from 7 looking for 5. That gives Comparados {(5,7)} and Encontrados 2. It ends at 5,
// which has no right subtree. Each further round starts in a smaller subtree, so the recursion
// ends.
template<class Nodo>
void Bajar(const Nodo* nodo, std::int32_t e, bool eliminando, Camino& camino)
{
    while (nodo && nodo->Info != e) {
        camino.Comparados.emplace_back(e, nodo->Info);
        nodo = e < nodo->Info ? nodo->Izq.get() : nodo->Der.get();
    }
    if (!nodo)
        return;
    ++camino.Encontrados;
    if (eliminando && nodo->Der)
        Bajar(nodo->Der.get(), MenorDe(nodo->Der.get())->Info, true, camino);
}

// The nodes Completo reaches: down the left subtree first, the right one only after a complete left.
template<class Nodo>
std::size_t AlcanzadosPorCompleto(const Nodo* nodo)
{
    if (!nodo)
        return 0;
    // A node lacking either child counts itself and nothing below it, even when it has the other
    // child.
    if (!nodo->Izq || !nodo->Der)
        return 1;
    return 1 + AlcanzadosPorCompleto(nodo->Izq.get())
        + (Nodo::Completo(nodo->Izq.get()) ? AlcanzadosPorCompleto(nodo->Der.get()) : 0);
}

// Counts the nodes from the root down one side, the root included, which is the number Menor or
// Mayor is expected to visit. An empty tree gives 0.
std::size_t Espina(const auto* nodo, bool izquierda)
{
    std::size_t n = 0;
    for (; nodo; nodo = izquierda ? nodo->Izq.get() : nodo->Der.get())
        ++n;
    return n;
}

std::string Total(std::size_t n, const char* uno, const char* varios)
{
    // The singular is for exactly 1; a total of 0 takes the plural.
    return "En total: " + std::to_string(n) + " " + (n == 1 ? uno : varios);
}

// The keys a plain traversal writes ("4 , 2 , 7 , ").
std::vector<std::int32_t> Claves(const std::string& texto)
{
    std::vector<std::int32_t> claves;
    std::istringstream lector(texto);
    std::int32_t clave;
    std::string coma;
    // A key is kept only if its separator is read too, so the comma after the last key is needed:
    // without it that key would be lost.
    while (lector >> clave >> coma)
        claves.push_back(clave);
    return claves;
}

// Any order other than Inorden and Preorden is run as postorder, so callers must pass one of the
// three traversals.
template<class Nodo>
std::vector<std::int32_t> RecorridoPlano(Orden orden, const Nodo* raiz)
{
    std::string texto;
    if (orden == Orden::Inorden)
        Nodo::Inorden(raiz, texto);
    else if (orden == Orden::Preorden)
        Nodo::Preorden(raiz, texto);
    else
        Nodo::Postorden(raiz, texto);
    return Claves(texto);
}

// What one step did to the tree the step before it showed (the first step: to the window's tree).
template<class Nodo>
void ComprobarCambio(const typename Pasos<Nodo>::Paso& paso, int copiaAnterior, const Nodo* anterior, const Nodo* arbol)
{
    // Copies are identified by their index, so a step that changes nothing must repeat the index
    // of the step before it. For the first step that index is -1, the window's own tree.
    if (paso.Hecho == Efecto::Ninguno) {
        EXPECT_EQ(paso.Copia, copiaAnterior) << "nothing changed: the same tree";
        return;
    }
    EXPECT_NE(paso.Copia, copiaAnterior) << "a change shows a tree of its own";
    const auto peso = [](const Nodo* a) { return Nodo::Peso(a); };
    switch (paso.Hecho) {
    case Efecto::Creacion: {
        ASSERT_EQ(paso.Nodos.size(), 1u);
        const Nodo* nuevo = paso.Nodos[0];
        EXPECT_TRUE(!nuevo->Izq && !nuevo->Der) << "the new node is a leaf";
        EXPECT_EQ(peso(arbol), peso(anterior) + 1);
        // Inserting the marked key into a copy of the earlier tree checks at once that the leaf
        // hangs in its right place and that the rest of the tree has not moved. Forma compares
        // shapes and keys, so plain insertion serves for the iterative and parent-linked commands
        // as well.
        EXPECT_EQ(Forma(arbol), Forma(Nodo::Insertar(Copiar(anterior), nuevo->Info, Callar).get()))
            << "the tree before, with the marked node's key inserted";
        break;
    }
    case Efecto::Sobrescritura: {
        std::vector<const Nodo*> antes;
        std::vector<const Nodo*> despues;
        NodosEnPreorden(anterior, antes);
        NodosEnPreorden(arbol, despues);
        ASSERT_EQ(antes.size(), despues.size());
        std::vector<std::size_t> distintos;
        // Walks both preorder lists in step. In the deletion of 4 from 4(2,7(5,9)), the lists are
        // 4 2 7 5 9 and 5 2 7 5 9, which differ only at position 0, the node that took the key of
        // its successor.
        for (std::size_t k = 0; k < antes.size(); ++k) {
            EXPECT_EQ(!antes[k]->Izq, !despues[k]->Izq) << "the same shape";
            EXPECT_EQ(!antes[k]->Der, !despues[k]->Der) << "the same shape";
            if (antes[k]->Info != despues[k]->Info)
                distintos.push_back(k);
        }
        ASSERT_EQ(distintos.size(), 1u) << "exactly one key overwritten";
        const std::size_t k = distintos[0];
        // The node reads its successor's key, which the successor (deeper, in its right subtree)
        // still holds: both are marked.
        ASSERT_EQ(paso.Nodos.size(), 2u);
        EXPECT_EQ(paso.Nodos[0], despues[k]);
        // Must hold before the next lines, which read the smallest node of the right subtree
        // through a pointer that would otherwise be null.
        ASSERT_TRUE(antes[k]->Der);
        EXPECT_EQ(despues[k]->Info, MenorDe(antes[k]->Der.get())->Info) << "the key of the successor";
        EXPECT_EQ(paso.Nodos[1], MenorDe(despues[k]->Der.get()));
        EXPECT_EQ(paso.Nodos[1]->Info, paso.Nodos[0]->Info);
        break;
    }
    case Efecto::Quita: {
        EXPECT_EQ(peso(arbol), peso(anterior) - 1);
        const auto claves = ClavesOrdenadas(arbol);
        const auto clavesAntes = ClavesOrdenadas(anterior);
        // std::includes counts repeated keys, so with the size one smaller this proves that a
        // single key went. From 2 5 5 7 9 to 2 5 7 9 one of the two 5s is gone and the other must
        // remain.
        EXPECT_TRUE(std::includes(clavesAntes.begin(), clavesAntes.end(), claves.begin(), claves.end()))
            << "one key fewer, the others kept";
        break;
    }
    default:
        ADD_FAILURE() << "these commands make no rotation";
    }
}

// Tallies what the random runs really exercised, added up over many calls of Comprobar, so that a
// test cannot pass merely because its draws never reached a case.
struct Cobertura
{
    int Sobrescrituras = 0;
    int Creaciones = 0;
    int Quitas = 0;
    // Counts searches, insertions and deletions alike whose key was not in the tree.
    int BusquedasVanas = 0;
};

// The steps of one command over ventana checked against the command run plainly.
template<class Nodo>
void Comprobar(Orden orden, const Nodo* ventana, std::int32_t e, bool conPadre, Cobertura& cobertura)
{
    SCOPED_TRACE(std::string(Nombre(orden)) + " " + std::to_string(e) + " over " + Forma(ventana));
    // Saved before the steps are made; taken afterwards, it could not show that making them had
    // altered the window's tree.
    const std::string antes = Instantanea::Guardar(ventana);
    const Pasos<Nodo> pasos = PasosDeOrden(orden, ventana, e);
    EXPECT_EQ(Instantanea::Guardar(ventana), antes) << "the window's tree is left as it was";
    const typename Nodo::Arbol real = Plano(orden, ventana, e);
    ASSERT_FALSE(pasos.Lista.empty());
    // A negative Copia stands for the window's own tree and any other value is an index into
    // Copias. The trees belong to ventana and pasos, so the pointers gathered below are valid only
    // while both live.
    const auto arbolDe = [&](std::size_t i) {
        const int copia = pasos.Lista[i].Copia;
        return copia < 0 ? ventana : pasos.Copias[static_cast<std::size_t>(copia)].get();
    };
    const std::size_t ultimo = pasos.Lista.size() - 1;
    EXPECT_EQ(Instantanea::Guardar(arbolDe(ultimo)), Instantanea::Guardar(real.get()))
        << "the last step shows the tree the command leaves";

    const std::regex factor(R"(^El (-?\d+) tiene factor de balance (-?\d+))");
    // Comparisons and factors are collected during the pass over the steps and checked after it,
    // once the expected way down has been worked out.
    std::vector<const typename Pasos<Nodo>::Paso*> comparaciones;
    std::vector<const Nodo*> factores;
    int creados = 0;
    int sobrescritos = 0;
    int quitados = 0;
    int visitado = 0;
    for (std::size_t i = 0; i < pasos.Lista.size(); ++i) {
        const auto& paso = pasos.Lista[i];
        SCOPED_TRACE(paso.Texto);
        const Nodo* arbol = arbolDe(i);
        for (const Nodo* nodo : paso.Nodos)
            EXPECT_TRUE(nodo && Contiene(arbol, nodo)) << "a marked node is in the step's tree";
        // An empty place is given as a parent and a side, since there is no node to point at.
        // Without a parent, the place is that of the root, so the tree shown must be empty.
        if (paso.Vacio) {
            if (paso.VacioDe) {
                EXPECT_TRUE(Contiene(arbol, paso.VacioDe));
                EXPECT_FALSE(paso.Rama == Lado::Izq ? paso.VacioDe->Izq : paso.VacioDe->Der) << "an empty place";
            } else {
                EXPECT_EQ(arbol, nullptr) << "the empty tree";
            }
        }
        // Only Arbin has the Padre field. It is checked at each step, so a deletion may not leave
        // a wrong parent link even in an intermediate tree.
        if constexpr (std::is_same_v<Nodo, Arbin>) {
            EXPECT_TRUE(PadresEnSuSitio(arbol, nullptr, conPadre)) << Forma(arbol);
        }
        // The first step is compared with the window's tree under index -1, so it may already be a
        // change.
        ComprobarCambio(paso, i > 0 ? pasos.Lista[i - 1].Copia : -1, i > 0 ? arbolDe(i - 1) : ventana, arbol);
        creados += paso.Hecho == Efecto::Creacion;
        sobrescritos += paso.Hecho == Efecto::Sobrescritura;
        quitados += paso.Hecho == Efecto::Quita;
        if (paso.Texto.starts_with("Comparo "))
            comparaciones.push_back(&paso);
        // Visitados is a running count starting at 1, and a step that visits nothing leaves it at
        // 0. The k-th visit must mark the node whose key is at position k - 1 of Secuencia.
        if (paso.Visitados > 0) {
            ++visitado;
            EXPECT_EQ(paso.Visitados, visitado);
            ASSERT_EQ(paso.Nodos.size(), 1u);
            ASSERT_LE(static_cast<std::size_t>(visitado), pasos.Secuencia.size());
            EXPECT_EQ(paso.Nodos[0]->Info, pasos.Secuencia[static_cast<std::size_t>(visitado - 1)]);
        }
        // The AVL window's factors, from the heights of the tree shown.
        std::smatch partes;
        if (std::regex_search(paso.Texto, partes, factor)) {
            ASSERT_EQ(paso.Nodos.size(), 1u);
            const Nodo& nodo = *paso.Nodos[0];
            factores.push_back(&nodo);
            EXPECT_EQ(partes[1].str(), std::to_string(nodo.Info));
            // Worked out afresh as left height minus right height instead of read from the Factor
            // field, so a stale field would be noticed. A node whose only child is a right leaf
            // has factor -1.
            EXPECT_EQ(partes[2].str(), std::to_string(Nodo::Altura(nodo.Izq.get()) - Nodo::Altura(nodo.Der.get())));
        }
    }
    cobertura.Creaciones += creados;
    cobertura.Sobrescrituras += sobrescritos;
    cobertura.Quitas += quitados;

    const std::string& fin = pasos.Lista[ultimo].Texto;
    // The total is either the whole text or its last sentence; the ". " before it keeps it from
    // matching in the middle of a sentence.
    const auto terminaCon = [&fin](const std::string& total) {
        EXPECT_TRUE(fin == total || fin.ends_with(". " + total)) << fin << " | " << total;
    };
    const std::size_t n = static_cast<std::size_t>(Nodo::Peso(ventana));
    // The cast is there because BuscarNodo is called with a pointer to a non-const node; the
    // result is only read. Whether it is null decides which outcome the command must have had.
    const Nodo* hallado = Nodo::BuscarNodo(const_cast<Nodo*>(ventana), e);
    if (orden == Orden::Buscar || Inserta(orden) || Elimina(orden)) {
        Camino camino;
        Bajar(ventana, e, Elimina(orden), camino);
        // Has to stop the function on a mismatch, since the loop below indexes both lists with the
        // same k.
        ASSERT_EQ(comparaciones.size(), camino.Comparados.size()) << "the keys on the real way down";
        for (std::size_t k = 0; k < comparaciones.size(); ++k) {
            const auto [buscado, clave] = camino.Comparados[k];
            EXPECT_TRUE(comparaciones[k]->Texto.starts_with("Comparo " + std::to_string(buscado) + " con "
                                                            + std::to_string(clave) + ": "))
                << comparaciones[k]->Texto;
            ASSERT_EQ(comparaciones[k]->Nodos.size(), 1u);
            EXPECT_EQ(comparaciones[k]->Nodos[0]->Info, clave);
        }
        // Meeting the key counts as a comparison too, though it is not among the steps gathered in
        // comparaciones. Searching 5 in 4(2,7(5,9)) passes 4 and 7 and then meets 5: 2 + 1 = 3.
        terminaCon(Total(camino.Comparados.size() + camino.Encontrados, "comparación", "comparaciones"));
        if (!hallado) {
            ++cobertura.BusquedasVanas;
            EXPECT_EQ(creados, Inserta(orden) ? 1 : 0);
            EXPECT_EQ(sobrescritos + quitados, 0);
            // The way ends at an empty place below the last node passed.
            const auto vacio
                = std::find_if(pasos.Lista.begin(), pasos.Lista.end(), [](const auto& p) { return p.Vacio; });
            ASSERT_NE(vacio, pasos.Lista.end());
            // A key not found with no node passed can only mean that the tree was empty, so the
            // empty place has no parent.
            if (camino.Comparados.empty()) {
                EXPECT_EQ(vacio->VacioDe, nullptr);
            } else {
                ASSERT_NE(vacio->VacioDe, nullptr);
                EXPECT_EQ(vacio->VacioDe->Info, camino.Comparados.back().second);
                EXPECT_EQ(vacio->Rama, e < vacio->VacioDe->Info ? Lado::Izq : Lado::Der);
            }
        } else {
            EXPECT_EQ(creados, 0);
            EXPECT_EQ(quitados, Elimina(orden) ? 1 : 0);
            // Each node found hands its place to its successor except the last, which is the one
            // removed. Deleting 4 from 4(2,7(5,9)) finds two nodes: one overwriting and one
            // removal. Deleting 9 finds one, so nothing is overwritten.
            EXPECT_EQ(sobrescritos, Elimina(orden) ? static_cast<int>(camino.Encontrados) - 1 : 0);
        }
        // A search and an ordered tree's insertion end at e's node, the new one if it was not there.
        if (orden == Orden::Buscar ? hallado != nullptr : orden != Orden::InsertarAVL && Inserta(orden)) {
            ASSERT_EQ(pasos.Lista[ultimo].Nodos.size(), 1u);
            EXPECT_EQ(pasos.Lista[ultimo].Nodos[0]->Info, e);
        }
        // The AVL window's insertion tells the factors on the way, from the new node up.
        if (orden == Orden::InsertarAVL && !hallado) {
            // The new key first, then the nodes passed, from the deepest up to the root. Inserting
            // 6 into 4(2,7(5,9)) passes 4, 7 and 5, so the factors must be told for 6, 5, 7, 4.
            std::vector<std::int32_t> esperados{e};
            for (auto it = camino.Comparados.rbegin(); it != camino.Comparados.rend(); ++it)
                esperados.push_back(it->second);
            std::vector<std::int32_t> dichos;
            for (const Nodo* nodo : factores)
                dichos.push_back(nodo->Info);
            EXPECT_EQ(dichos, esperados);
        }
    } else if (Recorre(orden)) {
        EXPECT_EQ(pasos.Secuencia, RecorridoPlano(orden, ventana));
        EXPECT_EQ(static_cast<std::size_t>(visitado), n);
        terminaCon(Total(n, "nodo visitado", "nodos visitados"));
    } else {
        // Altura, Peso and EliminarHojas are expected to visit the whole tree; Completo may stop
        // early, and Menor and Mayor follow one side.
        std::size_t visitados = n;
        if (orden == Orden::Completo)
            visitados = AlcanzadosPorCompleto(ventana);
        else if (orden == Orden::Menor || orden == Orden::Mayor)
            visitados = Espina(ventana, orden == Orden::Menor);
        terminaCon(Total(visitados, "nodo visitado", "nodos visitados"));
        if (ventana && (orden == Orden::Menor || orden == Orden::Mayor)) {
            ASSERT_EQ(pasos.Lista[ultimo].Nodos.size(), 1u);
            EXPECT_EQ(pasos.Lista[ultimo].Nodos[0]->Info,
                      orden == Orden::Menor ? Nodo::Menor(ventana, 0) : Nodo::Mayor(ventana, 0));
        }
        if (ventana && orden == Orden::Altura) {
            EXPECT_TRUE(fin.starts_with("La altura del árbol es " + std::to_string(Nodo::Altura(ventana)) + ". "));
        }
        if (orden == Orden::EliminarHojas) {
            // Each leaf must go in a step of its own: ComprobarCambio accepts a removal of just
            // one node, and here the number of removals must equal the nodes lost by the plain
            // command.
            EXPECT_EQ(quitados, static_cast<int>(n) - Nodo::Peso(real.get()));
        }
    }
}

// A random tree of 0 to 60 keys, or a chain (keys in order, or each on the other side of the ones
// before it), built by insertion.
template<class Nodo, class Insertar>
typename Nodo::Arbol Aleatorio(std::mt19937& azar, Insertar&& insertar)
{
    const int cantidad = static_cast<int>(azar() % 61);
    std::vector<int> claves;
    // Two of the five outcomes give keys in order, one gives the alternating keys and the
    // remaining two give random keys. These can repeat, so the tree may have fewer nodes than
    // cantidad.
    switch (azar() % 5) {
    case 0:
        claves = ArbolesDePrueba::Serie(0, cantidad, 3);
        break;
    case 1:
        claves = ArbolesDePrueba::Serie(200, cantidad, -3);
        break;
    case 2:
        // Gives 0, 197, 6, 191 and so on, each key between the two before it, which makes a zigzag
        // chain when inserted without repair. This holds up to k = 33 (101, between 107 and 96);
        // at k = 34 (102) the two series have crossed.
        for (int k = 0; k < cantidad; ++k)
            claves.push_back(k % 2 ? 200 - 3 * k : 3 * k);
        break;
    default:
        for (int k = 0; k < cantidad; ++k)
            claves.push_back(static_cast<int>(azar() % 200));
    }
    typename Nodo::Arbol arbol;
    // The caller supplies the insertion, so the same keys can build a plain, a parent-linked or a
    // repaired tree.
    for (int e : claves)
        arbol = insertar(std::move(arbol), e);
    return arbol;
}

// A key for a command: one in the tree, one that may not be, the root's, or a node's with two
// children.
template<class Nodo>
std::int32_t Clave(std::mt19937& azar, const Nodo* raiz)
{
    std::vector<const Nodo*> nodos;
    NodosEnPreorden(raiz, nodos);
    // Nodes with two children are favoured because they have a right subtree, so deleting one
    // makes the steps overwrite a key before the removal.
    std::vector<const Nodo*> dobles;
    for (const Nodo* nodo : nodos) {
        if (nodo->Izq && nodo->Der)
            dobles.push_back(nodo);
    }
    // The list must not be empty, as its size is the divisor; both uses check that first.
    const auto de = [&azar](const std::vector<const Nodo*>& lista) { return lista[azar() % lista.size()]->Info; };
    switch (azar() % 4) {
    case 0:
        return nodos.empty() ? 7 : de(nodos);
    case 1:
        return raiz ? raiz->Info : 7;
    case 2:
        if (!dobles.empty())
            return de(dobles);
        [[fallthrough]];
    default:
        // Ranges from -5 to 204, so it also falls below and above the random keys, which go from 0
        // to 199. The cast comes before the subtraction because the generator's values are
        // unsigned and would wrap instead of going negative.
        return static_cast<std::int32_t>(azar() % 210) - 5;
    }
}

// Called once at the end of each test, on the sums over all its seeds; one tree alone need not
// reach these cases.
void EsperarCobertura(const Cobertura& cobertura)
{
    EXPECT_GT(cobertura.Sobrescrituras, 50);
    EXPECT_GT(cobertura.Creaciones, 50);
    EXPECT_GT(cobertura.Quitas, 50);
    EXPECT_GT(cobertura.BusquedasVanas, 50);
}

TEST(PasosOrdenados, TheOrderedTreesStepsFollowTheRealCommands)
{
    const std::vector<Orden> comunes{Orden::Buscar,    Orden::Eliminar, Orden::EliminarHojas, Orden::Altura,
                                     Orden::Peso,      Orden::Completo, Orden::Inorden,       Orden::Preorden,
                                     Orden::Postorden, Orden::Menor,    Orden::Mayor};
    Cobertura cobertura;
    for (bool conPadre : {false, true}) {
        SCOPED_TRACE(conPadre ? "parent-linked" : "plain");
        std::vector<Orden> ordenes = comunes;
        // Each kind of tree gets the insertions that suit the way it was built, because Comprobar
        // expects Padre to be set throughout or empty throughout.
        if (conPadre) {
            ordenes.push_back(Orden::InsertarConPadre);
        } else {
            ordenes.push_back(Orden::Insertar);
            ordenes.push_back(Orden::InsertarIterativo);
        }
        for (unsigned semilla = 1; semilla <= 40; ++semilla) {
            SCOPED_TRACE(semilla);
            // The seed is the loop index, shown in the trace, so a failing tree and its keys can
            // be produced again.
            std::mt19937 azar(semilla);
            const Arbin::Arbol arbol = Aleatorio<Arbin>(azar, [conPadre](Arbin::Arbol a, int e) {
                return conPadre ? Arbin::InsertarConPadre(std::move(a), nullptr, e, Callar)
                                : Arbin::Insertar(std::move(a), e, Callar);
            });
            for (Orden orden : ordenes)
                for (int vez = 0; vez < 3; ++vez)
                    Comprobar(orden, arbol.get(), Clave(azar, arbol.get()), conPadre, cobertura);
        }
    }
    EsperarCobertura(cobertura);
}

// The AVL window's trees: kept in balance by the window's repair after each insertion, or left as
// inserted, some with the Factor fields a balance check writes.
TEST(PasosOrdenados, TheAvlWindowsStepsFollowTheRealCommands)
{
    const std::vector<Orden> ordenes{Orden::InsertarAVL, Orden::EliminarAVL, Orden::Buscar,   Orden::EliminarHojas,
                                     Orden::Altura,      Orden::Peso,        Orden::Completo, Orden::Inorden,
                                     Orden::Preorden,    Orden::Postorden,   Orden::Menor,    Orden::Mayor};
    Cobertura cobertura;
    for (unsigned semilla = 1; semilla <= 60; ++semilla) {
        SCOPED_TRACE(semilla);
        std::mt19937 azar(semilla);
        // Even seeds are repaired and multiples of 3 get their Factor fields written below, so the
        // seeds cover the four combinations: 1 neither, 2 repaired, 3 with factors, 6 both.
        const bool balanceado = semilla % 2 == 0;
        AVL::Arbol arbol = Aleatorio<AVL>(azar, [balanceado](AVL::Arbol a, int e) {
            a = AVL::Insertar(std::move(a), e, Callar);
            return balanceado ? AVL::BalancearTras(std::move(a), e, 1) : std::move(a);
        });
        if (semilla % 3 == 0)
            AVL::Balanceado(arbol.get());
        for (Orden orden : ordenes)
            for (int vez = 0; vez < (orden == Orden::InsertarAVL || orden == Orden::EliminarAVL ? 6 : 2); ++vez)
                Comprobar(orden, arbol.get(), Clave(azar, arbol.get()), false, cobertura);
    }
    EsperarCobertura(cobertura);
}

} // namespace
