/*
 * Tests the making of trees from random keys and the rebuilding of a tree in new nodes. Ajustado
 * widens a request's range when it is too small, Claves draws the keys, InsertarBalanceando and
 * Construir turn keys into trees, and EnPreorden rebuilds a finished one. Where a second route to
 * the same result exists the two are compared: the window's two-step AVL insertion, or the same
 * tree visited before and after. Seeds are fixed, so a failing round can be repeated.
 */
#include "trees/AlAzar.h"

#include "ArbolesDePrueba.h"
#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"
#include "trees/Memoria.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

const Avisos Callar = [](const std::string&) {};

using ArbolesDePrueba::Forma;

// A request and the limits its range should have once adjusted.
struct CasoRango
{
    AlAzar::Pedido Pedido;
    std::int32_t Menor;
    std::int32_t Mayor;
};

// The range grows to hold the keys asked for, -1 left out where asked, and stays within 32 bits.
TEST(AlAzar, RangoQueCrece)
{
    constexpr std::int32_t Tope = std::numeric_limits<std::int32_t>::max();
    // With -1 left out, -3 to 1 holds five numbers but only four usable keys, so five keys need -3
    // to 2. A Mayor below Menor is raised: 10 to 14 for five keys. At the top of 32 bits the range
    // grows downwards instead, and Tope - 9 to Tope holds ten keys.
    const CasoRango casos[] = {
        {{15, 1, 99}, 1, 99},
        {{100, 1, 99}, 1, 100},
        {{1'000'000, 1, 99}, 1, 1'000'000},
        {{5, 10, 3}, 10, 14},
        {{5, -3, 0, AlAzar::Orden::AlAzar, true}, -3, 2},
        {{4, -3, 0, AlAzar::Orden::AlAzar, true}, -3, 1},
        {{3, -3, 0, AlAzar::Orden::AlAzar, true}, -3, 0},
        {{3, -1, -1, AlAzar::Orden::AlAzar, true}, -1, 2},
        {{10, Tope - 2, Tope}, Tope - 9, Tope},
    };
    for (const auto& caso : casos) {
        const AlAzar::Pedido ajustado = AlAzar::Ajustado(caso.Pedido);
        EXPECT_EQ(ajustado.Menor, caso.Menor) << caso.Pedido.Cuantas << " " << caso.Pedido.Menor;
        EXPECT_EQ(ajustado.Mayor, caso.Mayor) << caso.Pedido.Cuantas << " " << caso.Pedido.Menor;
        EXPECT_GE(AlAzar::ClavesEnRango(ajustado.Menor, ajustado.Mayor, ajustado.SinMenosUno), ajustado.Cuantas);
    }
}

// Distinct keys of the range, in the order asked for; a range exactly as large as the keys gives all
// of it; a wide one too; -1 never where it is left out.
TEST(AlAzar, ClavesDistintasEnSuOrden)
{
    for (const auto orden : {AlAzar::Orden::AlAzar, AlAzar::Orden::Ascendente, AlAzar::Orden::Descendente}) {
        // The second request uses up its whole range. The third wants 1000 keys where -5 to 5 has
        // ten usable ones, so it must grow. The last spans 2^32 numbers, a count that itself no
        // longer fits in 32 bits.
        for (const AlAzar::Pedido pedido : {AlAzar::Pedido{15, 1, 99, orden}, AlAzar::Pedido{99, 1, 99, orden},
                                            AlAzar::Pedido{1000, -5, 5, orden, true},
                                            AlAzar::Pedido{500, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max(), orden, true}}) {
            const AlAzar::Pedido ajustado = AlAzar::Ajustado(pedido);
            // Claves gets the request as asked, not ajustado, so the limits checked below hold
            // only if it widens the range by the same rule.
            const std::vector<std::int32_t> claves = AlAzar::Claves(pedido, 3);
            ASSERT_EQ(claves.size(), static_cast<std::size_t>(pedido.Cuantas));
            EXPECT_EQ(std::set<std::int32_t>(claves.begin(), claves.end()).size(), claves.size());
            for (const std::int32_t clave : claves) {
                EXPECT_GE(clave, ajustado.Menor);
                EXPECT_LE(clave, ajustado.Mayor);
                if (pedido.SinMenosUno) {
                    EXPECT_NE(clave, -1);
                }
            }
            if (orden == AlAzar::Orden::Ascendente) {
                EXPECT_TRUE(std::is_sorted(claves.begin(), claves.end()));
            }
            if (orden == AlAzar::Orden::Descendente) {
                EXPECT_TRUE(std::is_sorted(claves.begin(), claves.end(), std::greater<>()));
            }
            // A shuffle of very few keys could come out sorted by chance; for the 15 keys of the
            // smallest request that is one chance in 15!.
            if (orden == AlAzar::Orden::AlAzar && claves.size() > 10) {
                EXPECT_FALSE(std::is_sorted(claves.begin(), claves.end()));
                // The second argument is the seed: the same one repeats the keys, another changes
                // them.
                EXPECT_EQ(AlAzar::Claves(pedido, 3), claves);
                EXPECT_NE(AlAzar::Claves(pedido, 4), claves);
            }
        }
    }
}

// The one-pass insertion gives the very tree that the window's Insertar followed by Balancear
// gives, key by key, with every Factor true.
TEST(AlAzar, InsertarBalanceandoComoInsertarYBalancear)
{
    std::mt19937 azar(11);
    for (int ronda = 0; ronda < 40; ++ronda) {
        std::vector<std::int32_t> claves(200);
        std::iota(claves.begin(), claves.end(), -100);
        std::shuffle(claves.begin(), claves.end(), azar);
        // Rounds 1, 5, 9 and so on insert in ascending order, rounds 2, 6, 10 and so on in
        // descending order, and the others shuffled. Sorted keys make an AVL tree rotate in one
        // direction only.
        if (ronda % 4 == 1)
            std::sort(claves.begin(), claves.end());
        if (ronda % 4 == 2)
            std::sort(claves.begin(), claves.end(), std::greater<>());
        AVL::Arbol rapido;
        AVL::Arbol comando;
        for (const std::int32_t e : claves) {
            AlAzar::InsertarBalanceando(rapido, e);
            comando = AVL::Insertar(std::move(comando), e, Callar);
            comando = AVL::BalancearTras(std::move(comando), e, 1);
            // Compared after each key, so the message names the first insertion where the two
            // trees part.
            ASSERT_EQ(Forma(rapido.get()), Forma(comando.get())) << "ronda " << ronda << ", clave " << e;
        }
        ASSERT_TRUE(AVL::Balanceado(comando.get()));
        // Every Factor as the tree's heights give it.
        std::vector<const AVL*> pila{rapido.get()};
        while (!pila.empty()) {
            const AVL* nodo = pila.back();
            pila.pop_back();
            if (!nodo)
                continue;
            EXPECT_EQ(nodo->Factor, AVL::Altura(nodo->Izq.get()) - AVL::Altura(nodo->Der.get()));
            pila.push_back(nodo->Izq.get());
            pila.push_back(nodo->Der.get());
        }
    }
}

// A build told to stop gives nothing; told to go on, the tree of all the keys.
TEST(AlAzar, ConstruirSeDetiene)
{
    const std::vector<int> desordenadas = ArbolesDePrueba::Desordenados(0, 10000, 1);
    const std::vector<std::int32_t> claves(desordenadas.begin(), desordenadas.end());
    std::vector<std::size_t> avisos;
    const auto parar = [&avisos](std::size_t hechas) {
        avisos.push_back(hechas);
        // True at 4096 and false at 8192, so the build ends there and avisos holds those two
        // counts.
        return hechas < 8192;
    };
    const auto insertar
        = [](Arbin::Arbol& arbol, std::int32_t e) { arbol = Arbin::Insertar(std::move(arbol), e, Callar); };
    EXPECT_FALSE(AlAzar::Construir<Arbin::Arbol>(claves, insertar, parar));
    EXPECT_EQ(avisos, (std::vector<std::size_t>{4096, 8192}));
    const auto arbol = AlAzar::Construir<Arbin::Arbol>(claves, insertar, [](std::size_t) { return true; });
    ASSERT_TRUE(arbol);
    // 10000 is not a multiple of 4096, so this also shows that the 1808 keys after 8192 went in.
    EXPECT_EQ(Arbin::Peso(arbol->get()), 10000);
}

// Collects the nodes in preorder. The requires test adds the middle subtree only for node types
// that have a Centro, so one template serves binary and 2-3 trees.
template<class N>
void Visitar(const N* nodo, std::vector<const N*>& orden)
{
    if (!nodo)
        return;
    orden.push_back(nodo);
    Visitar(nodo->Izq.get(), orden);
    if constexpr (requires { nodo->Centro; })
        Visitar(nodo->Centro.get(), orden);
    Visitar(nodo->Der.get(), orden);
}

// The same tree, every field kept, every node a new one, parent links to the new nodes.
TEST(Memoria, EnPreordenConservaElArbol)
{
    auto padre = ArbolesDePrueba::ConstruirConPadre<Arbin>(ArbolesDePrueba::Desordenados(0, 300, 3));
    std::vector<const Arbin*> antes;
    Visitar(padre.get(), antes);
    std::int32_t numero = 0;
    // Each node carries its preorder position in X, so that after the rebuild the node at place i
    // must still hold i.
    for (const Arbin* nodo : antes)
        const_cast<Arbin*>(nodo)->X = numero++;
    const std::string forma = Forma(padre.get());
    // The nodes in antes are given up with the tree here; from now on only its size may be used.
    padre = EnPreorden(std::move(padre));
    std::vector<const Arbin*> despues;
    Visitar(padre.get(), despues);
    ASSERT_EQ(despues.size(), antes.size());
    EXPECT_EQ(Forma(padre.get()), forma);
    EXPECT_EQ(padre->Padre, nullptr);
    for (std::size_t i = 0; i < despues.size(); ++i) {
        EXPECT_EQ(despues[i]->X, static_cast<std::int32_t>(i));
        for (const Arbin* hijo : {despues[i]->Izq.get(), despues[i]->Der.get()})
            if (hijo) {
                EXPECT_EQ(hijo->Padre, despues[i]);
            }
    }

    // A tree without parent links keeps them empty; a 2-3 tree keeps both keys and its middle links.
    auto simple = ArbolesDePrueba::Construir<Arbin>(ArbolesDePrueba::Desordenados(0, 100, 1));
    const std::string formaSimple = Forma(simple.get());
    simple = EnPreorden(std::move(simple));
    EXPECT_EQ(Forma(simple.get()), formaSimple);
    EXPECT_EQ(simple->Izq ? simple->Izq->Padre : nullptr, nullptr);

    A123::Arbol arbol123;
    for (const int e : ArbolesDePrueba::Desordenados(0, 200, 2))
        arbol123 = A123::Insertar(std::move(arbol123), e, Callar);
    const auto claves123 = [](const A123* raiz) {
        std::vector<const A123*> nodos;
        Visitar(raiz, nodos);
        std::vector<std::array<std::int32_t, 5>> claves;
        // Each entry holds a node's keys and its children's first keys, so a child moved to
        // another link shows. The keys are 0 to 199, so -2 for a missing child matches none of
        // them.
        for (const A123* nodo : nodos)
            claves.push_back({nodo->Info1, nodo->Info2, nodo->Izq ? nodo->Izq->Info1 : -2,
                              nodo->Centro ? nodo->Centro->Info1 : -2, nodo->Der ? nodo->Der->Info1 : -2});
        return claves;
    };
    // Holds copied values rather than node pointers, so it stays valid after the tree is moved
    // away.
    const auto antes123 = claves123(arbol123.get());
    arbol123 = EnPreorden(std::move(arbol123));
    EXPECT_EQ(claves123(arbol123.get()), antes123);

    // A chain as deep as the files allow is walked without recursion.
    auto cadena = ArbolesDePrueba::Construir<Arbin>(ArbolesDePrueba::Serie(0, 4096, 1));
    cadena = EnPreorden(std::move(cadena));
    // Ascending keys each become the right child of the one before, so 4096 keys make 4096 levels.
    EXPECT_EQ(Arbin::Altura(cadena.get()), 4096);
}

} // namespace
