#include "trees/Figuras.h"

#include "Arboles123.h"
#include "ArbolesDePrueba.h"
#include "trees/Arbin.h"
#include "trees/Arbsin.h"
#include "trees/Avl.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using ArbolesDePrueba::Construir;

// Counts as Figuras::Contador does, with what the ordered tree's algorithms tell while they run.
long long Contadas(const std::vector<int>& elementos, std::int32_t e, int operacion)
{
    auto arbol = Construir<Arbin>(elementos);
    Figuras::Contador contador;
    const Avisos callar = [](const std::string&) {};
    switch (operacion) {
    case 0:
        OrdenBinario::Insertar(std::move(arbol), e, callar, contador);
        break;
    case 1:
        OrdenBinario::InsertarIterativo(std::move(arbol), e, callar, contador);
        break;
    default:
        OrdenBinario::Eliminar(std::move(arbol), e, contador);
        break;
    }
    return contador.Comparaciones;
}

std::vector<int> AlAzar(int cuantos, unsigned semilla)
{
    std::vector<int> claves(cuantos);
    for (int i = 0; i < cuantos; ++i)
        claves[i] = 2 * i + 2; // even keys: the odd ones between them are absent
    std::shuffle(claves.begin(), claves.end(), std::mt19937(semilla));
    return claves;
}

TEST(Figuras, CountsNodesLeavesAndLevelsOfEveryKindOfTree)
{
    const struct
    {
        std::vector<int> Claves;
        long long Nodos, Hojas;
        int Altura;
    } casos[] = {
        {{}, 0, 0, 0},
        {{5}, 1, 1, 1},
        {{1, 2, 3, 4}, 4, 1, 4},
        {{50, 30, 70, 20, 40, 60, 80, 10}, 8, 4, 4},
    };
    for (const auto& c : casos) {
        for (const auto& f :
             {Figuras::Contar(Construir<Arbin>(c.Claves).get()), Figuras::Contar(Construir<AVL>(c.Claves).get())}) {
            EXPECT_EQ(f.Nodos, c.Nodos);
            EXPECT_EQ(f.Claves, c.Nodos);
            EXPECT_EQ(f.Hojas, c.Hojas);
            EXPECT_EQ(f.Altura, c.Altura);
        }
    }
    // [30 50]([10 20],[40],[60 70](,,[80])): 8 keys in 5 nodes on 3 levels, 3 of them leaves.
    const auto dosTres = Arboles123::Construir({50, 30, 70, 20, 40, 60, 80, 10});
    const Figuras::DelArbol f = Figuras::Contar(dosTres.get());
    EXPECT_EQ(f.Claves, 8);
    EXPECT_EQ(f.Nodos, 5);
    EXPECT_EQ(f.Hojas, 3);
    EXPECT_EQ(f.Altura, 3);
    // The syntax tree of ((a+b)*c): 5 nodes, 3 leaves, 3 levels.
    const auto sintaxis = ArbolesDePrueba::ExpresionDeLetras<ArbSin>("abc");
    const Figuras::DelArbol s = Figuras::Contar(sintaxis.get());
    EXPECT_EQ(s.Nodos, 5);
    EXPECT_EQ(s.Hojas, 3);
    EXPECT_EQ(s.Altura, 3);
}

TEST(Figuras, CountsAChainDeeperThanAnyRecursionWouldGo)
{
    // Nodes linked by hand: no insertion limits the depth.
    auto raiz = std::make_unique<Arbin>();
    Arbin* ultimo = raiz.get();
    for (int i = 1; i < 200000; ++i) {
        ultimo->Der = std::make_unique<Arbin>();
        ultimo = ultimo->Der.get();
    }
    const Figuras::DelArbol f = Figuras::Contar(raiz.get());
    EXPECT_EQ(f.Nodos, 200000);
    EXPECT_EQ(f.Altura, 200000);
    EXPECT_EQ(f.Hojas, 1);
    // Released without recursion too.
    while (raiz)
        raiz = std::move(raiz->Der);
}

TEST(Figuras, TheLeastHeightIsTheCeilingOfTheLogarithm)
{
    const struct
    {
        long long Claves;
        int PorNodo, Niveles;
    } casos[] = {{0, 1, 0}, {1, 1, 1},       {2, 1, 2},       {3, 1, 2},        {4, 1, 3},  {7, 1, 3},
                 {8, 1, 4}, {131071, 1, 17}, {131072, 1, 18}, {1000000, 1, 20}, {0, 2, 0},  {1, 2, 1},
                 {2, 2, 1}, {3, 2, 2},       {8, 2, 2},       {9, 2, 3},        {26, 2, 3}, {27, 2, 4}};
    for (const auto& c : casos)
        EXPECT_EQ(Figuras::AlturaMinima(c.Claves, c.PorNodo), c.Niveles) << c.Claves << " / " << c.PorNodo;
}

// What is counted before a command equals what the command itself tells, for present and absent
// keys, leaves, nodes with one child and with two, in random trees and a chain.
TEST(Figuras, ComparisonsCountedBeforehandAreThoseTheAlgorithmsMake)
{
    std::vector<std::vector<int>> arboles{{}, {10}, {2, 4, 6, 8, 10}};
    for (unsigned semilla = 1; semilla <= 6; ++semilla)
        arboles.push_back(AlAzar(25, semilla));
    for (const auto& claves : arboles) {
        auto arbol = Construir<Arbin>(claves);
        for (std::int32_t e = 0; e <= 52; ++e) {
            EXPECT_EQ(Figuras::AlBuscar(arbol.get(), e), Contadas(claves, e, 0)) << e;
            EXPECT_EQ(Figuras::AlInsertar(arbol.get(), e), Contadas(claves, e, 0)) << e;
            EXPECT_EQ(Figuras::AlInsertar(arbol.get(), e), Contadas(claves, e, 1)) << e;
            EXPECT_EQ(Figuras::AlEliminar(arbol.get(), e), Contadas(claves, e, 2)) << e;
        }
    }
    // 50(30(20(10),40),70(60,80)): the root found at once, then 70 and 60 on the way to its
    // successor; 10 at the end of four.
    const std::vector<int> ejemplo{50, 30, 70, 20, 40, 60, 80, 10};
    auto arbol = Construir<Arbin>(ejemplo);
    EXPECT_EQ(Figuras::AlEliminar(arbol.get(), 50), 3);
    EXPECT_EQ(Figuras::AlBuscar(arbol.get(), 10), 4);
    EXPECT_EQ(Figuras::AlBuscar(arbol.get(), 45), 3);
}

} // namespace
