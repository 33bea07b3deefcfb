/*
 * Exercises the insertion and deletion that keep a 2-3 tree balanced, along with the validity
 * check and the rebuild from another tree. The random test applies the same operations to a tree
 * and to a std::set, and ComprobarForma compares the two after each step. The table-driven test
 * builds a small tree with Balanceado, compares its shape as text, deletes one key where the case
 * names one and compares again. Insertar and Eliminar take the root by move and return the root to
 * keep, so each result is assigned before the tree is used again.
 */
#include "trees/A123Balanceado.h"

#include "Arboles123.h"
#include "trees/A123.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

// The balanced 2-3 tree: random work against a sorted set, the shape's rules after every
// operation, the bounds on its levels, and each kind of split, borrow and merge by itself.

namespace {

using Arboles123::Forma;
using Arboles123::Niveles;

const Avisos Callar = [](const std::string&) {};

// The order of the keys decides the shape: 10 and 20 share one leaf, then 30 splits it and 20
// becomes the root.
A123::Arbol Balanceado(const std::vector<int>& claves)
{
    A123::Arbol raiz;
    for (const int clave : claves)
        raiz = A123Balanceado::Insertar(std::move(raiz), clave, Callar);
    return raiz;
}

// A set iterates in ascending order without repeats, so comparing this copy with a tree's in-order
// keys reveals misplaced, lost and doubled keys at once.
std::vector<std::int32_t> EnOrden(const std::set<std::int32_t>& modelo)
{
    return {modelo.begin(), modelo.end()};
}

// The in-order keys as the nodes stand (not sorted), to catch keys out of place.
void EnOrden(const A123* nodo, std::vector<std::int32_t>& claves)
{
    if (!nodo)
        return;
    EnOrden(nodo->Izq.get(), claves);
    claves.push_back(nodo->Info1);
    // Walked even under a node with one key, so that keys hung there by mistake still reach the
    // list.
    EnOrden(nodo->Centro.get(), claves);
    if (nodo->TieneDosClaves())
        claves.push_back(nodo->Info2);
    EnOrden(nodo->Der.get(), claves);
}

// A failed ASSERT leaves only this function, so a caller that must stop has to ask HasFatalFailure
// afterwards.
void ComprobarForma(const A123* raiz, const std::set<std::int32_t>& modelo)
{
    ASSERT_TRUE(A123Balanceado::EsValido(raiz)) << Forma(raiz);
    std::vector<std::int32_t> claves;
    EnOrden(raiz, claves);
    ASSERT_EQ(claves, EnOrden(modelo));
    const double n = static_cast<double>(modelo.size());
    const int h = Niveles(raiz);
    // A balanced tree of h levels holds from 2^h - 1 keys, one per node, to 3^h - 1, two per node.
    // For 8 keys the limits are log3(9) = 2 and log2(9) = 3.17, so 2 or 3 levels pass. The 1e-9
    // absorbs rounding where a limit is a whole number.
    EXPECT_LE(std::log(n + 1) / std::log(3.0), h + 1e-9);
    EXPECT_LE(h, std::log2(n + 1) + 1e-9);
}

TEST(A123Balanceado, SecuenciasAlAzarFrenteAUnConjunto)
{
    for (const unsigned semilla : {1u, 7u, 31u, 2024u}) {
        SCOPED_TRACE(semilla);
        std::mt19937 azar(semilla);
        // Only 301 different keys for 10,000 operations, so repeated insertions and deletions of
        // absent keys come up often. Starting at 0 keeps -1 out, which leaves a repeated key as
        // the one reason for a message.
        std::uniform_int_distribution<int> clave(0, 300);
        std::set<std::int32_t> modelo;
        A123::Arbol raiz;
        for (int i = 0; i < 10'000; ++i) {
            const std::int32_t e = clave(azar);
            // More insertions than deletions early on, so the tree grows tall, then both.
            const bool insertar = azar() % 100 < (i < 3000 ? 70 : 50);
            if (insertar) {
                int avisos = 0;
                raiz = A123Balanceado::Insertar(std::move(raiz), e, [&avisos](const std::string&) { ++avisos; });
                // Must come before modelo.insert: afterwards count(e) would be 1 even for a new
                // key.
                EXPECT_EQ(avisos, modelo.count(e) ? 1 : 0);
                modelo.insert(e);
            } else {
                raiz = A123Balanceado::Eliminar(std::move(raiz), e);
                modelo.erase(e);
            }
            ComprobarForma(raiz.get(), modelo);
            if (HasFatalFailure())
                return;
            ASSERT_EQ(A123::BuscarNodo(raiz.get(), e) != nullptr, modelo.count(e) == 1);
            // The 0 passed in is the answer expected back from an empty tree.
            ASSERT_EQ(A123::Menor(raiz.get(), 0), modelo.empty() ? 0 : *modelo.begin());
            ASSERT_EQ(A123::Mayor(raiz.get(), 0), modelo.empty() ? 0 : *modelo.rbegin());
        }
    }
}

TEST(A123Balanceado, NivelesEnSusLimites)
{
    // Increasing keys leave every node but the rightmost path with one key: the most levels.
    std::set<std::int32_t> modelo;
    A123::Arbol raiz;
    for (int i = 1; i <= 4000; ++i) {
        raiz = A123Balanceado::Insertar(std::move(raiz), i, Callar);
        modelo.insert(i);
    }
    // For 4000 keys the bounds in ComprobarForma allow 8 to 11 levels.
    ComprobarForma(raiz.get(), modelo);
    // The tree of 2^k - 1 keys in increasing order: k levels at most.
    EXPECT_LE(Niveles(Balanceado({1, 2, 3, 4, 5, 6, 7}).get()), 3);
}

struct Caso
{
    const char* Nombre;
    std::vector<int> Claves;
    int Borrar; // 0: none
    const char* Antes;
    // Not compared when Borrar is 0, so those cases may leave it empty.
    const char* Despues;
};

// Shapes written "[keys](left,middle,right)"; each case shows one kind of change.
const Caso Casos[] = {
    {"hoja con una clave", {10}, 0, "[10]", "[10]"},
    {"la raiz se divide", {10, 20, 30}, 0, "[20]([10],,[30])", "[20]([10],,[30])"},
    {"se divide una hoja izquierda", {20, 30, 40, 10, 5}, 0, "[10 30]([5],[20],[40])", ""},
    {"se divide una hoja central", {10, 20, 30, 15, 17}, 0, "[15 20]([10],[17],[30])", ""},
    {"se divide una hoja derecha", {10, 20, 30, 40, 50}, 0, "[20 40]([10],[30],[50])", ""},
    {"la division sube hasta la raiz", {10, 20, 30, 40, 50, 60, 70}, 0, "[40]([20]([10],,[30]),,[60]([50],,[70]))", ""},
    {"una hoja con dos claves pierde una", {20, 10, 30, 35}, 35, "[20]([10],,[30 35])", "[20]([10],,[30])"},
    {"toma prestado del hermano derecho", {20, 10, 30, 35}, 10, "[20]([10],,[30 35])", "[30]([20],,[35])"},
    {"toma prestado del hermano izquierdo", {20, 10, 30, 5}, 30, "[20]([5 10],,[30])", "[10]([5],,[20])"},
    {"el centro toma prestado", {10, 20, 30, 40, 50, 45}, 30, "[20 40]([10],[30],[45 50])", "[20 45]([10],[40],[50])"},
    {"se une con el hermano y la raiz baja", {20, 10, 30}, 10, "[20]([10],,[30])", "[20 30]"},
    {"se une con el hermano izquierdo", {10, 20, 30, 40, 50}, 50, "[20 40]([10],[30],[50])", "[20]([10],,[30 40])"},
    {"se une y el padre queda con una clave",
     {10, 20, 30, 40, 50},
     10,
     "[20 40]([10],[30],[50])",
     "[40]([20 30],,[50])"},
    {"una clave interna toma su sucesor", {10, 20, 30, 40, 50}, 20, "[20 40]([10],[30],[50])", "[40]([10 30],,[50])"},
    {"la union sube hasta la raiz",
     {10, 20, 30, 40, 50, 60, 70},
     10,
     "[40]([20]([10],,[30]),,[60]([50],,[70]))",
     "[40 60]([20 30],[50],[70])"},
    {"la raiz pierde su clave",
     {10, 20, 30, 40, 50, 60, 70},
     40,
     "[40]([20]([10],,[30]),,[60]([50],,[70]))",
     "[20 50]([10],[30],[60 70])"},
};

class Casos123 : public testing::TestWithParam<Caso>
{
};

TEST_P(Casos123, DivideTomaPrestadoYUne)
{
    const Caso& caso = GetParam();
    A123::Arbol raiz = Balanceado(caso.Claves);
    // For the keys 20, 30, 40, 10, 5: the first three give 30 over 20 and 40, 10 joins 20, and 5
    // overfills that leaf, which splits and sends 10 up beside 30.
    ASSERT_EQ(Forma(raiz.get()), caso.Antes);
    if (caso.Borrar == 0)
        return;
    raiz = A123Balanceado::Eliminar(std::move(raiz), caso.Borrar);
    EXPECT_EQ(Forma(raiz.get()), caso.Despues);
    EXPECT_TRUE(A123Balanceado::EsValido(raiz.get()));
}

INSTANTIATE_TEST_SUITE_P(A123Balanceado, Casos123, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<Caso>& info) {
                             // googletest takes only letters, digits and underscores in these
                             // names and wants them unique, so Nombre has to keep to letters,
                             // digits and spaces.
                             std::string nombre;
                             for (const char* c = info.param.Nombre; *c; ++c)
                                 nombre += *c == ' ' ? '_' : *c;
                             return nombre;
                         });

TEST(A123Balanceado, RechazosYVacio)
{
    std::vector<std::string> avisos;
    const Avisos anotar = [&avisos](const std::string& texto) { avisos.push_back(texto); };
    A123::Arbol raiz = A123Balanceado::Insertar(nullptr, A123::Vacio, anotar);
    EXPECT_EQ(raiz, nullptr);
    raiz = A123Balanceado::Insertar(std::move(raiz), 5, anotar);
    raiz = A123Balanceado::Insertar(std::move(raiz), 5, anotar);
    // Exactly two messages: the first 5 goes in silently.
    EXPECT_EQ(avisos, (std::vector<std::string>{MensajeMenosUno, MensajeRepetido}));
    raiz = A123Balanceado::Eliminar(std::move(raiz), 7);
    EXPECT_EQ(Forma(raiz.get()), "[5]");
    raiz = A123Balanceado::Eliminar(std::move(raiz), 5);
    EXPECT_EQ(raiz, nullptr);
    EXPECT_EQ(A123Balanceado::Eliminar(nullptr, 5), nullptr);
}

TEST(A123Balanceado, ConstruirYReconocer)
{
    // The window's own tree, out of balance, rebuilt with the same keys.
    A123::Arbol propio = Arboles123::Construir({50, 30, 70, 40, 20, 60, 80, 10});
    // Here 80 hangs below the node with 60 and 70, one level deeper than the other leaves.
    EXPECT_FALSE(A123Balanceado::EsValido(propio.get()));
    A123::Arbol balanceado = A123Balanceado::Construir(propio.get());
    EXPECT_TRUE(A123Balanceado::EsValido(balanceado.get()));
    // Reads propio again, so Construir has to leave its source intact.
    EXPECT_EQ(A123Balanceado::Claves(balanceado.get()), A123Balanceado::Claves(propio.get()));
    EXPECT_TRUE(A123Balanceado::EsValido(nullptr));
    // Leaves on different levels, a node with one key and a middle child, keys out of order.
    for (const char* motivo : {"niveles", "centro", "orden"}) {
        // Built anew each round because every change spoils it. It starts as 20 over the leaves 10
        // and 30, so 25 in the left leaf breaks the order.
        A123::Arbol raiz = Balanceado({10, 20, 30});
        if (std::string(motivo) == "niveles")
            raiz->Der->Der = Balanceado({40});
        else if (std::string(motivo) == "centro")
            raiz->Centro = Balanceado({15});
        else
            raiz->Izq->Info1 = 25;
        EXPECT_FALSE(A123Balanceado::EsValido(raiz.get())) << motivo;
    }
}

} // namespace
