/*
 * Builds 2-3 trees by insertion, changes them with the operations of A123 and compares the result
 * with an expected shape, the messages given or the keys a lookup can find. Tables of cases cover
 * insertion, deletion and the smallest and largest key, single tests cover the depth limit and
 * lookups, and a random run compares the tree with a std::set after each step. Insertar and
 * Eliminar take the tree by move and return it, so a test that goes on with the tree assigns the
 * result back, while lookups only borrow a raw pointer.
 */
#include "trees/A123.h"

#include "Arboles123.h"
#include "trees/Arbin.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Arbol = A123::Arbol;
using Arboles123::Construir;
using Arboles123::Forma;
using Textos = std::vector<std::string>;

struct CasoInsercion
{
    std::vector<int> Elementos;
    // Keys stand in brackets, followed by the left, middle and right child in parentheses. A
    // missing child leaves its place empty, as in "[1 2](,,[3])", and a leaf has no parentheses.
    std::string Forma;
    Textos Avisos;
};

class A123Insercion : public testing::TestWithParam<CasoInsercion>
{
};

// With 50, 30, 70, 40, 20, 60, 80, 10 the root fills as [30 50]; 70, 40 and 20 then open its
// right, middle and left children. 60 joins 70, 80 finds [60 70] full and opens a node below it,
// and 10 joins 20.
TEST_P(A123Insercion, FillsTheFirstNodeWithOneKeyOnThePathAndCreatesNodesOnlyBelowFullOnes)
{
    Textos avisos;
    Arbol arbol = Construir(GetParam().Elementos, &avisos);
    EXPECT_EQ(Forma(arbol.get()), GetParam().Forma);
    EXPECT_EQ(avisos, GetParam().Avisos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, A123Insercion,
    testing::Values(CasoInsercion{{}, "", {}}, CasoInsercion{{5}, "[5]", {}}, CasoInsercion{{5, 3}, "[3 5]", {}},
                    CasoInsercion{{5, 9}, "[5 9]", {}},
                    // Equal to the only key: silently nothing; equal to a key of a full node: the message.
                    CasoInsercion{{5, 5}, "[5]", {}},
                    CasoInsercion{{3, 5, 5, 3}, "[3 5]", {MensajeRepetido, MensajeRepetido}},
                    CasoInsercion{{50, 30, 70, 40, 20, 60, 80, 10}, "[30 50]([10 20],[40],[60 70](,,[80]))", {}},
                    CasoInsercion{{1, 2, 3, 4, 5}, "[1 2](,,[3 4](,,[5]))", {}},
                    CasoInsercion{{10, 20, 15, 12, 30, 15}, "[10 20](,[12 15],[30])", {MensajeRepetido}},
                    CasoInsercion{{-5, -9, -7}, "[-9 -5](,[-7],)", {}},
                    // -1 would read as the empty second slot: refused wherever it would go.
                    CasoInsercion{{-1}, "", {MensajeMenosUno}}, CasoInsercion{{-5, -1}, "[-5]", {MensajeMenosUno}},
                    CasoInsercion{{3, 7, -1}, "[3 7]", {MensajeMenosUno}}));

// One deletion case. Nombre also becomes part of the test's name, so it must stay unique within
// the table.
struct CasoEliminacion
{
    const char* Nombre;
    std::vector<int> Elementos;
    std::vector<int> Eliminados;
    std::string Antes;
    std::string Despues;
};

class A123Eliminacion : public testing::TestWithParam<CasoEliminacion>
{
};

// In "B3 deeper", 10 leaves [10 20], so 20 moves to the first slot and 30, the smallest key on the
// right, fills the second. Taking 30 out of [30 40] repeats the same step there: 40 moves up and
// 50 follows, which empties the last node and gives [20 30](,,[40 50]).
TEST_P(A123Eliminacion, OverwritesTheKeyWithItsNeighbourAndNeverMergesNodes)
{
    const CasoEliminacion& caso = GetParam();
    Arbol arbol = Construir(caso.Elementos);
    // Stops the case if the insertions gave another shape, since the deletion would then not
    // exercise the situation the case is named for.
    ASSERT_EQ(Forma(arbol.get()), caso.Antes);
    for (int e : caso.Eliminados)
        arbol = A123::Eliminar(std::move(arbol), e);
    EXPECT_EQ(Forma(arbol.get()), caso.Despues);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, A123Eliminacion,
    testing::Values(
        CasoEliminacion{"B1 the only key of a leaf", {5}, {5}, "[5]", ""},
        CasoEliminacion{"B1 the first key of a leaf", {5, 9}, {5}, "[5 9]", "[9]"},
        CasoEliminacion{"B2 the middle child's smallest", {10, 20, 15}, {10}, "[10 20](,[15],)", "[15 20]"},
        CasoEliminacion{"B2 before B3", {10, 20, 15, 30}, {10}, "[10 20](,[15],[30])", "[15 20](,,[30])"},
        CasoEliminacion{"B3 the second key moves up", {10, 20, 30}, {10}, "[10 20](,,[30])", "[20 30]"},
        CasoEliminacion{"B3 deeper", {10, 20, 30, 40, 50}, {10}, "[10 20](,,[30 40](,,[50]))", "[20 30](,,[40 50])"},
        CasoEliminacion{"B4 two keys keep the left child", {18, 15, 6}, {15}, "[15 18]([6],,)", "[18]([6],,)"},
        CasoEliminacion{"B4 the left child takes the place", {18, 15, 6}, {15, 18}, "[15 18]([6],,)", "[6]"},
        CasoEliminacion{"C1 the second key of a leaf", {10, 20}, {20}, "[10 20]", "[10]"},
        CasoEliminacion{"C2 the right child's smallest", {10, 20, 30}, {20}, "[10 20](,,[30])", "[10 30]"},
        CasoEliminacion{"C2 before C3", {10, 20, 15, 30}, {20}, "[10 20](,[15],[30])", "[10 30](,[15],)"},
        CasoEliminacion{
            "C3 the middle child's largest", {10, 20, 15, 17}, {20}, "[10 20](,[15 17],)", "[10 17](,[15],)"},
        CasoEliminacion{"C4 only a left child", {18, 15, 6}, {18}, "[15 18]([6],,)", "[15]([6],,)"},
        CasoEliminacion{"D descends",
                        {50, 30, 70, 40, 20, 60, 80, 10},
                        {80, 20},
                        "[30 50]([10 20],[40],[60 70](,,[80]))",
                        "[30 50]([10],[40],[60 70])"},
        CasoEliminacion{"A absent", {30, 50, 40}, {45, 99, 1, -1}, "[30 50](,[40],)", "[30 50](,[40],)"},
        CasoEliminacion{"every key",
                        {50, 30, 70, 40, 20, 60, 80, 10},
                        {50, 30, 70, 40, 20, 60, 80, 10},
                        "[30 50]([10 20],[40],[60 70](,,[80]))",
                        ""}),
    [](const testing::TestParamInfo<CasoEliminacion>& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so the spaces
        // and the apostrophes of the readable names are replaced.
        std::string nombre = info.param.Nombre;
        for (char& c : nombre)
            c = c == ' ' || c == '\'' ? '_' : c;
        return nombre;
    });

TEST(A123Eliminar, AnAbsentElementKeepsTheSameNodes)
{
    Arbol arbol = Construir({10, 20, 15});
    // Taken before the move, which leaves arbol empty until the result is assigned. 12 lies
    // between 10 and 20, so the search goes into the middle child [15] and ends there without a
    // match; the root must come back as the same object.
    const A123* raiz = arbol.get();
    arbol = A123::Eliminar(std::move(arbol), 12);
    EXPECT_EQ(arbol.get(), raiz);
    EXPECT_EQ(A123::Eliminar(nullptr, 3), nullptr);
}

// A node that kept a left child after a deletion sends smaller elements on into that child, so
// that no key ends up above keys smaller than itself.
TEST(A123Insertar, ASmallerElementGoesIntoTheLeftChildThatADeletionLeft)
{
    // Deleting 15 from [15 18]([6],,) leaves [18]([6],,). If 1 then joined the root as [1 18], the
    // 6 would hang to the left of 1, where a search for 6 would no longer look.
    Arbol arbol = Construir({18, 15, 6});
    arbol = A123::Eliminar(std::move(arbol), 15);
    arbol = A123::Insertar(std::move(arbol), 1, [](const std::string&) {});
    EXPECT_EQ(Forma(arbol.get()), "[18]([1 6],,)");
    for (int e : {1, 6, 18})
        EXPECT_NE(A123::BuscarNodo(arbol.get(), e), nullptr) << e;
    // 25 is larger than 18, so it takes the free second slot although the node has a left child.
    arbol = A123::Insertar(std::move(arbol), 25, [](const std::string&) {});
    EXPECT_EQ(Forma(arbol.get()), "[18 25]([1 6],,)");
}

// Exactly when an element goes down past a node with one key: when it is smaller than the key and
// the node kept a left child after a deletion, even where joining the node would keep the order;
// an element larger than the key joins the node, left child or not. Every key stays findable.
struct CasoBajada
{
    // The key of the test's name; the lambda at the table turns its spaces and colons into
    // underscores.
    const char* Nombre;
    std::vector<int> Elementos;
    std::vector<int> Eliminados;
    std::string Despues; // the shape once they are deleted
    std::vector<int> Insertados; // then typed in, in order
    std::string Forma;
};

class A123Bajada : public testing::TestWithParam<CasoBajada>
{
};

TEST_P(A123Bajada, GoesDownOnlyForASmallerElementWhereALeftChildStayed)
{
    const CasoBajada& caso = GetParam();
    Arbol arbol = Construir(caso.Elementos);
    for (int e : caso.Eliminados)
        arbol = A123::Eliminar(std::move(arbol), e);
    // The insertions below mean something only if the deletions left a one-key node of this shape.
    ASSERT_EQ(Forma(arbol.get()), caso.Despues);
    Textos avisos;
    for (int e : caso.Insertados)
        arbol = A123::Insertar(std::move(arbol), e, [&avisos](const std::string& m) { avisos.push_back(m); });
    EXPECT_EQ(Forma(arbol.get()), caso.Forma);
    // None of the cases may give a message, not even the one that inserts 50 where 50 is the
    // node's only key.
    EXPECT_EQ(avisos, Textos{});
    // Works out the keys that must be left: all those first inserted, less the deleted, plus those
    // typed in afterwards. Adding the last group after the erasures lets a key that was deleted
    // and typed again count as present.
    std::set<int> claves(caso.Elementos.begin(), caso.Elementos.end());
    for (int e : caso.Eliminados)
        claves.erase(e);
    claves.insert(caso.Insertados.begin(), caso.Insertados.end());
    for (int e : claves)
        EXPECT_NE(A123::BuscarNodo(arbol.get(), e), nullptr) << e;
}

// In "then below a full child", 30 goes below 50 and joins 20, and 70 joins the root as [50 70].
// 10 then goes left again, finds [20 30] full and becomes its left child.
INSTANTIATE_TEST_SUITE_P(
    Casos, A123Bajada,
    testing::Values(
        CasoBajada{"between the child and the key", {50, 60, 20}, {60}, "[50]([20],,)", {30}, "[50]([20 30],,)"},
        CasoBajada{"larger joins the node", {50, 60, 20}, {60}, "[50]([20],,)", {30, 70}, "[50 70]([20 30],,)"},
        CasoBajada{
            "then below a full child", {50, 60, 20}, {60}, "[50]([20],,)", {30, 70, 10}, "[50 70]([20 30]([10],,),,)"},
        CasoBajada{"below every key", {18, 15, 6}, {15}, "[18]([6],,)", {1}, "[18]([1 6],,)"},
        CasoBajada{
            "into the middle of a full child", {18, 15, 6, 3}, {15}, "[18]([3 6],,)", {4}, "[18]([3 6](,[4],),,)"},
        CasoBajada{"equal to the key: nothing", {50, 60, 20}, {60}, "[50]([20],,)", {50}, "[50]([20],,)"},
        CasoBajada{"a leaf with one key", {50, 60}, {60}, "[50]", {30}, "[30 50]"}),
    [](const testing::TestParamInfo<CasoBajada>& info) {
        std::string nombre = info.param.Nombre;
        for (char& c : nombre)
            c = c == ' ' || c == ':' ? '_' : c;
        return nombre;
    });

// A copy of the tree, node by node.
Arbol Copia(const A123* nodo)
{
    if (!nodo)
        return nullptr;
    // Copies keys and children only; the drawing position and the file cursor stay as a new node
    // has them. Info2 is copied even when it is the empty slot, so a node with one key remains
    // one.
    auto copia = std::make_unique<A123>();
    copia->Info1 = nodo->Info1;
    copia->Info2 = nodo->Info2;
    copia->Izq = Copia(nodo->Izq.get());
    copia->Centro = Copia(nodo->Centro.get());
    copia->Der = Copia(nodo->Der.get());
    return copia;
}

// No insertion makes a tree deeper than a file may hold. The chains hold two keys in every node
// (10, 20, 30, ...), so a chain of 8192 keys has 4096 levels; an element is refused only where a
// new node would hang below the last level, and a one-key node still takes its second key.
TEST(A123Insertar, NoNodeHangsBelowTheDeepestLevelAFileHolds)
{
    using Arboles123::Niveles;
    using Arboles123::Serie;
    // The limit is written out rather than taken from the program, so a change of either the
    // wording or the number shows up here.
    const std::string profundidad = "No se puede insertar el elemento: el árbol no puede tener más de 4096 niveles";
    // Built once by insertion: [10 20](,,[30 40](,,...[81910 81920])), and the same keys descending,
    // [81910 81920]([81890 81900](...[10 20],,),,).
    static const Arbol derecha = Construir(Serie(10, 8192, 10));
    static const Arbol izquierda = Construir(Serie(81920, 8192, -10));
    // Both chains must reach the limit exactly, or the cases below would not be testing its edge.
    ASSERT_EQ(Niveles(derecha.get()), 4096);
    ASSERT_EQ(Niveles(izquierda.get()), 4096);
    struct Caso
    {
        const char* Nombre;
        // Borrowed from one of the two static trees, which outlive the loop.
        const A123* Cadena;
        std::vector<int> Eliminados; // first
        int Elemento;
        Textos Avisos;
        int Niveles; // afterwards
    };
    // With 81920 and 81910 deleted, the last node is [81890 81900] on level 4095, so 81910 may
    // open level 4096. In the left chain [10 20] is on level 4096, so both 5 and 15 would need
    // level 4097 and are refused, while in the right chain the same two keys hang just below the
    // root.
    for (const Caso& caso : {
             Caso{"below the right chain", derecha.get(), {}, 81930, {profundidad}, 4096},
             // Without 81920 and 81910 the chain has 4095 levels.
             Caso{"a new node on the last level", derecha.get(), {81920, 81910}, 81910, {}, 4096},
             Caso{"the second key of the last node", derecha.get(), {81920}, 81920, {}, 4096},
             Caso{"higher up, in the middle", derecha.get(), {}, 15, {}, 4096},
             Caso{"higher up, on the left", derecha.get(), {}, 5, {}, 4096},
             Caso{"repeated at the bottom", derecha.get(), {}, 81920, {MensajeRepetido}, 4096},
             Caso{"repeated at the root", derecha.get(), {}, 10, {MensajeRepetido}, 4096},
             Caso{"below the left chain", izquierda.get(), {}, 5, {profundidad}, 4096},
             Caso{"in the middle of the last node", izquierda.get(), {}, 15, {profundidad}, 4096},
             // The root keeps only a left child: a smaller element goes on down through it.
             Caso{"through a left child kept by a deletion", izquierda.get(), {81920}, 5, {profundidad}, 4096},
         }) {
        // Each case works on a copy, because Eliminar and Insertar consume the tree they are
        // given. Copying visits each node once, whereas building the chain again would walk down
        // from the root for each of its 8192 keys.
        Arbol arbol = Copia(caso.Cadena);
        for (int e : caso.Eliminados)
            arbol = A123::Eliminar(std::move(arbol), e);
        // Taken after the deletions and before the insertion, so that a refused element can be
        // shown to have changed nothing.
        const std::string antes = Forma(arbol.get());

        Textos avisos;
        arbol
            = A123::Insertar(std::move(arbol), caso.Elemento, [&avisos](const std::string& t) { avisos.push_back(t); });
        EXPECT_EQ(avisos, caso.Avisos) << caso.Nombre;
        EXPECT_EQ(Niveles(arbol.get()), caso.Niveles) << caso.Nombre;
        // No message means the element went in and must be found. With a message, too deep or
        // repeated, the tree must have the shape it had before.
        if (avisos.empty())
            EXPECT_NE(A123::BuscarNodo(arbol.get(), caso.Elemento), nullptr) << caso.Nombre;
        else
            EXPECT_EQ(Forma(arbol.get()), antes) << caso.Nombre;
    }
}

TEST(A123BuscarNodo, FindsTheNodeOfEitherKeyAndNeverTheEmptySlot)
{
    // The shape is [30 50]([10 20],[40],[60 70](,,[80])), so the lookups below meet first and
    // second keys, a middle child and a node two levels down.
    Arbol arbol = Construir({50, 30, 70, 40, 20, 60, 80, 10});
    EXPECT_EQ(A123::BuscarNodo(arbol.get(), 50), arbol.get());
    EXPECT_EQ(A123::BuscarNodo(arbol.get(), 40), arbol->Centro.get());
    EXPECT_EQ(A123::BuscarNodo(arbol.get(), 70), arbol->Der.get());
    EXPECT_EQ(A123::BuscarNodo(arbol.get(), 80), arbol->Der->Der.get());
    for (int ausente : {45, 0, 90, 55, -1})
        EXPECT_EQ(A123::BuscarNodo(arbol.get(), ausente), nullptr) << ausente;
    EXPECT_EQ(A123::BuscarNodo(nullptr, 5), nullptr);

    // A node with one key holds no -1: nothing is found, replaced or deleted there.
    Arbol uno = Construir({5});
    EXPECT_EQ(A123::BuscarNodo(uno.get(), -1), nullptr);
    // If the empty second slot matched -1, this call would write 7 into it and turn [5] into [5
    // 7].
    EXPECT_EQ(A123::Reemplazar(uno.get(), -1, 7), uno.get());
    uno = A123::Eliminar(std::move(uno), -1);
    EXPECT_EQ(Forma(uno.get()), "[5]");
}

TEST(A123Reemplazar, OverwritesTheKeyWhereTheWalkFindsIt)
{
    // Gives [30 50](,[40 45],). Both new keys fit where the old ones stood, 44 between 40 and 50
    // and 31 below 40, so the order holds although no key moves. 99 is absent and changes nothing.
    Arbol arbol = Construir({30, 50, 40, 45});
    EXPECT_EQ(A123::Reemplazar(arbol.get(), 45, 44), arbol.get());
    EXPECT_EQ(A123::Reemplazar(arbol.get(), 30, 31), arbol.get());
    EXPECT_EQ(A123::Reemplazar(arbol.get(), 99, 98), arbol.get());
    EXPECT_EQ(Forma(arbol.get()), "[31 50](,[40 44],)");
    EXPECT_EQ(A123::Reemplazar(nullptr, 1, 2), nullptr);
}

struct CasoExtremos
{
    std::vector<int> Elementos;
    int Menor;
    int Mayor;
};

class A123Extremos : public testing::TestWithParam<CasoExtremos>
{
};

TEST_P(A123Extremos, AreTheSmallestAndLargestKeysOrTheGivenValue)
{
    Arbol arbol = Construir(GetParam().Elementos);
    // The 0 is what an empty tree must give back and must not take part in the comparison: it is
    // smaller than the 10 expected from one case and larger than the -5 expected from another.
    EXPECT_EQ(A123::Menor(arbol.get(), 0), GetParam().Menor);
    EXPECT_EQ(A123::Mayor(arbol.get(), 0), GetParam().Mayor);
}

INSTANTIATE_TEST_SUITE_P(Casos, A123Extremos,
                         testing::Values(CasoExtremos{{}, 0, 0}, CasoExtremos{{7}, 7, 7},
                                         CasoExtremos{{10, 20, 15}, 10, 20}, CasoExtremos{{1, 2, 3, 4, 5}, 1, 5},
                                         CasoExtremos{{50, 30, 70, 40, 20, 60, 80, 10}, 10, 80},
                                         CasoExtremos{{-5, -9, -7}, -9, -5}));

TEST(A123Destruir, LeavesTheEmptyTree)
{
    EXPECT_EQ(A123::Destruir(nullptr), nullptr);
    // The tree passes straight into Destruir, which releases it and returns null for the caller to
    // assign.
    EXPECT_EQ(A123::Destruir(Construir({50, 30, 70, 40, 20, 60, 80, 10})), nullptr);
}

// The keys in order: left subtree, Info1, middle subtree, Info2, right subtree. Also checks that a
// node with one key has no middle or right child.
void EnOrden(const A123* nodo, std::vector<int>& claves)
{
    if (!nodo)
        return;
    EnOrden(nodo->Izq.get(), claves);
    claves.push_back(nodo->Info1);
    EnOrden(nodo->Centro.get(), claves);
    // The second slot of a one-key node holds the empty mark, which must not be collected as a
    // key.
    if (nodo->TieneDosClaves())
        claves.push_back(nodo->Info2);
    else
        EXPECT_TRUE(!nodo->Centro && !nodo->Der) << "one key " << nodo->Info1 << " with a middle or right child";
    EnOrden(nodo->Der.get(), claves);
}

TEST(A123Aleatorio, AfterAnyInsertionsAndDeletionsEveryKeyLeftIsFoundAndInOrder)
{
    // The fixed seed makes each run repeat the same steps with a given standard library; the
    // distributions may draw other values with another one.
    std::mt19937 azar(123);
    // Only 51 different values over 120 steps, so repeated insertions and deletions of absent keys
    // come up often, and -1 is among them.
    std::uniform_int_distribution<int> clave(-25, 25);
    std::bernoulli_distribution insertar(0.6);
    for (int ronda = 0; ronda < 40; ++ronda) {
        Arbol arbol;
        std::set<int> presentes;
        std::vector<std::string> historia;
        for (int paso = 0; paso < 120; ++paso) {
            const int e = clave(azar);
            if (insertar(azar)) {
                arbol = A123::Insertar(std::move(arbol), e, [](const std::string&) {});
                // The tree refuses -1, so the set must not hold it either. A repeated key needs no
                // such check, since the set ignores it as the tree does.
                if (e != -1)
                    presentes.insert(e);
                historia.push_back("+" + std::to_string(e));
            } else {
                arbol = A123::Eliminar(std::move(arbol), e);
                presentes.erase(e);
                historia.push_back("-" + std::to_string(e));
            }
            std::vector<int> claves;
            EnOrden(arbol.get(), claves);
            // The set is sorted and free of repeats, so one comparison catches a lost, doubled or
            // misplaced key. The failure prints the round's steps so far, enough to replay it.
            ASSERT_EQ(claves, std::vector<int>(presentes.begin(), presentes.end()))
                << "after " << testing::PrintToString(historia);
            // Looks up the whole range, absent values included. -1 is never in the set, so finding
            // a node for it would mean that an empty slot was matched.
            for (int k = -25; k <= 25; ++k) {
                const A123* nodo = A123::BuscarNodo(arbol.get(), k);
                ASSERT_EQ(nodo != nullptr, presentes.count(k) == 1)
                    << k << " after " << testing::PrintToString(historia);
            }
            // An empty tree gives back the 0 passed in; otherwise the ends of the sorted set are
            // the expected extremes.
            ASSERT_EQ(A123::Menor(arbol.get(), 0), presentes.empty() ? 0 : *presentes.begin());
            ASSERT_EQ(A123::Mayor(arbol.get(), 0), presentes.empty() ? 0 : *presentes.rbegin());
        }
    }
}

} // namespace
