/*
 * Tests the ordered tree's insertion, deletion, measures, walks, replacement and search, and runs
 * the AVL tree through the shared insertion-limit and deletion cases. Insertions and deletions
 * take ownership of the tree and return it, so each result is assigned back before the next call.
 * Function pointers and templates let one test body serve several implementations, with shapes and
 * texts as the common form for comparison. Groups of cases cover the depth limit and saving at
 * that limit, and a random run compares the tree with a std::set.
 */
#include "trees/Arbin.h"

#include "ArbolesDePrueba.h"
#include "LienzoGrabador.h"
#include "trees/Avl.h"

#include <climits>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Arbol = Arbin::Arbol;

// Collects the messages of insertions. The callback from Sink holds a pointer to this object, so
// the object must outlive it and must not be moved meanwhile; callbacks from several Sink calls
// add to the same list.
struct Avisador
{
    std::vector<std::string> Textos;
    Avisos Sink()
    {
        return [this](const std::string& t) { Textos.push_back(t); };
    }
};

using ArbolesDePrueba::Inorden;
using ArbolesDePrueba::Preorden;

Arbol Construir(const std::vector<int>& elementos)
{
    return ArbolesDePrueba::Construir<Arbin>(elementos);
}

using Insercion = Arbol (*)(Arbol, std::int32_t, const Avisos&);

class Inserciones : public testing::TestWithParam<Insercion>
{
};

// A refused duplicate must give exactly one message, keep the same root object and leave both the
// count and the order of the nodes as they were.
TEST_P(Inserciones, BuildTheOrderedTreeAndRefuseDuplicates)
{
    Avisador avisos;
    Arbol arbol;
    for (int e : {5, 3, 8, 1, 4, 9, 7})
        arbol = GetParam()(std::move(arbol), e, avisos.Sink());
    EXPECT_EQ(Preorden(arbol.get()), "5 , 3 , 1 , 4 , 8 , 7 , 9 , ");
    EXPECT_TRUE(avisos.Textos.empty());

    const Arbin* raiz = arbol.get();
    arbol = GetParam()(std::move(arbol), 3, avisos.Sink());
    EXPECT_EQ(arbol.get(), raiz);
    EXPECT_EQ(avisos.Textos, std::vector<std::string>{"No se pueden insertar elementos repetidos en el arbol"});
    EXPECT_EQ(Arbin::Peso(arbol.get()), 7);
    EXPECT_EQ(Preorden(arbol.get()), "5 , 3 , 1 , 4 , 8 , 7 , 9 , ");
}

// Inserting into an empty tree gives a bare leaf. These insertions leave Padre null, unlike the
// one that maintains parents.
TEST_P(Inserciones, NewNodeHasConstructorValues)
{
    Avisador avisos;
    Arbol arbol = GetParam()(nullptr, -7, avisos.Sink());
    ASSERT_TRUE(arbol);
    EXPECT_EQ(arbol->Info, -7);
    EXPECT_EQ(arbol->Cursor, 0);
    EXPECT_EQ(arbol->Padre, nullptr);
    EXPECT_EQ(arbol->X, 0);
    EXPECT_EQ(arbol->Y, 0);
    EXPECT_FALSE(arbol->Izq);
    EXPECT_FALSE(arbol->Der);
}

// Adapts the four-argument insertion to the Insercion signature by starting at the root with a
// null parent, so that it can join the tests that take a function pointer.
Arbol InsertarConPadre(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    return Arbin::InsertarConPadre(std::move(raiz), nullptr, e, avisos);
}

INSTANTIATE_TEST_SUITE_P(RecursivaEIterativa, Inserciones,
                         testing::Values(&Arbin::Insertar, &Arbin::InsertarIterativo));

// Test names need readable text and a function pointer has none. Anything other than the first two
// is taken to be the wrapper above, so another insertion added to the cases needs its own branch
// here.
std::string NombreDe(Insercion insertar)
{
    return insertar == &Arbin::Insertar         ? "Insertar"
        : insertar == &Arbin::InsertarIterativo ? "InsertarIterativo"
                                                : "InsertarConPadre";
}

// Written out in full rather than built from the constant, so a change to the limit or to the
// wording has to be repeated here.
const std::string Profundidad = "No se puede insertar el elemento: el árbol no puede tener más de 4096 niveles";

// No insertion makes a tree deeper than a file may hold: on a right chain 1, 2, ... of the given
// number of levels, an element is refused only where its new node would stand below the bound, and
// the tree saves and opens again. The same for every insertion of the ordered tree and the AVL
// tree's.
struct CasoNiveles
{
    const char* Nombre;
    int Niveles; // of the chain
    std::int32_t Elemento;
    // The messages expected from the last insertion alone; empty means that the element must be
    // accepted.
    std::vector<std::string> Avisos;
    int Altura; // afterwards
    int Peso;

    friend void PrintTo(const CasoNiveles& caso, std::ostream* salida) { *salida << caso.Nombre; }
};

// What the chain and the one insertion after it came to.
struct Desenlace
{
    // Kept apart so that a refusal while the chain is being built cannot pass for the result of
    // the insertion under test.
    std::vector<std::string> AvisosDeLaCadena;
    std::vector<std::string> Avisos;
    int Altura = 0;
    int Peso = 0;
    bool Hallado = false; // the element is in the tree
    bool SinCambio = false; // the tree is the chain as it was
    bool Reabre = false; // the tree saved opens again to the same file
};

// Node type and insertion are template arguments, so each instantiation is an ordinary function
// with the signature that Insertador::Probar holds, although the tree types differ.
template<class Nodo, typename Nodo::Arbol (*Insertar)(typename Nodo::Arbol, std::int32_t, const Avisos&)>
Desenlace AlLimite(const CasoNiveles& caso)
{
    Desenlace desenlace;
    std::vector<std::string>* destino = &desenlace.AvisosDeLaCadena;
    // Captures the pointer destino by reference, so pointing it at another list later redirects
    // this same callback.
    const Avisos anotar = [&destino](const std::string& texto) { destino->push_back(texto); };
    typename Nodo::Arbol arbol;
    // Ascending elements each go to the right of the last one, which makes one level per element.
    // The AVL cases expect the same heights, so they too rely on insertion leaving this chain as
    // it is.
    for (int e = 1; e <= caso.Niveles; ++e)
        arbol = Insertar(std::move(arbol), e, anotar);
    const std::string antes = ArbolesDePrueba::Preorden(arbol.get());

    destino = &desenlace.Avisos;
    arbol = Insertar(std::move(arbol), caso.Elemento, anotar);
    desenlace.Altura = Nodo::Altura(arbol.get());
    desenlace.Peso = Nodo::Peso(arbol.get());
    desenlace.Hallado = Nodo::BuscarNodo(arbol.get(), caso.Elemento) != nullptr;
    // In a search tree without duplicates the preorder fixes the shape, so equal texts mean an
    // unchanged tree.
    desenlace.SinCambio = ArbolesDePrueba::Preorden(arbol.get()) == antes;
    const std::string bytes = ArbolesDePrueba::Guardar(arbol.get());
    auto leido = ArbolesDePrueba::Abrir<Nodo>(bytes);
    // A file that does not open leaves this false, because the second half is evaluated only when
    // there is a tree.
    desenlace.Reabre = leido && ArbolesDePrueba::Guardar(leido->get()) == bytes;
    return desenlace;
}

struct Insertador
{
    const char* Nombre;
    Desenlace (*Probar)(const CasoNiveles& caso);

    friend void PrintTo(const Insertador& c, std::ostream* salida) { *salida << c.Nombre; }
};

class LimiteDeNiveles : public testing::TestWithParam<std::tuple<Insertador, CasoNiveles>>
{
};

TEST_P(LimiteDeNiveles, NoNodeGoesBelowTheDeepestLevelAFileHolds)
{
    const auto& [insertador, caso] = GetParam();
    const Desenlace desenlace = insertador.Probar(caso);
    // Stops here if the chain itself was refused, as the expectations below assume all of its
    // levels.
    ASSERT_TRUE(desenlace.AvisosDeLaCadena.empty());
    EXPECT_EQ(desenlace.Avisos, caso.Avisos);
    EXPECT_EQ(desenlace.Altura, caso.Altura);
    EXPECT_EQ(desenlace.Peso, caso.Peso);
    // A refusal is not checked by searching for the element, since a duplicate is found in the
    // tree anyway; the tree must simply equal the chain.
    if (caso.Avisos.empty())
        EXPECT_TRUE(desenlace.Hallado);
    else
        EXPECT_TRUE(desenlace.SinCambio);
    EXPECT_TRUE(desenlace.Reabre);
}

// With 4096 levels, 4097 would need one more and is refused, while 0 goes to the left of 1 on the
// second level and is accepted, so the weight becomes 4097 and the height stays. The element 4096
// already at the bottom must be reported as a duplicate, not as too deep, so the equality test has
// to come before the depth test.
INSTANTIATE_TEST_SUITE_P(
    Casos, LimiteDeNiveles,
    testing::Combine(testing::Values(Insertador{"Insertar", &AlLimite<Arbin, &Arbin::Insertar>},
                                     Insertador{"InsertarIterativo", &AlLimite<Arbin, &Arbin::InsertarIterativo>},
                                     Insertador{"InsertarConPadre", &AlLimite<Arbin, &InsertarConPadre>},
                                     Insertador{"AVL", &AlLimite<AVL, &AVL::Insertar>}),
                     testing::Values(CasoNiveles{"bajo_el_fondo", 4096, 4097, {Profundidad}, 4096, 4096},
                                     CasoNiveles{"en_el_ultimo_nivel", 4095, 4096, {}, 4096, 4096},
                                     CasoNiveles{"mas_arriba", 4096, 0, {}, 4096, 4097},
                                     CasoNiveles{"repetido_en_el_fondo", 4096, 4096, {MensajeRepetido}, 4096, 4096},
                                     CasoNiveles{"repetido_en_la_raiz", 4096, 1, {MensajeRepetido}, 4096, 4096})),
    [](const testing::TestParamInfo<std::tuple<Insertador, CasoNiveles>>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them to
        // be unique, hence the underscore between the two parts.
        return std::string(std::get<0>(info.param).Nombre) + "_" + std::get<1>(info.param).Nombre;
    });

// Whatever the insertions build, the program opens again: elements that would go deeper than a
// file may hold are refused, and the tree saved at the bound reads back as it was.
struct Crecimiento
{
    const char* Nombre;
    std::vector<int> Elementos;
};

class ArbolesAlLimite : public testing::TestWithParam<std::tuple<Insercion, Crecimiento>>
{
};

TEST_P(ArbolesAlLimite, SaveAndOpenAgain)
{
    const auto& [insertar, crecimiento] = GetParam();
    int rechazos = 0;
    Arbol arbol;
    for (int e : crecimiento.Elementos)
        arbol = insertar(std::move(arbol), e, [&rechazos](const std::string&) { ++rechazos; });
    // Stops unless the growth really reached the limit; a shallower tree would prove nothing about
    // files at the bound.
    ASSERT_EQ(Arbin::Altura(arbol.get()), Registros::ProfundidadMaxima);
    // The callback runs once per refused element, so the elements given minus the nodes in the
    // tree must equal the refusals. An element dropped without a message would break this.
    EXPECT_EQ(rechazos, static_cast<int>(crecimiento.Elementos.size()) - Arbin::Peso(arbol.get()));

    const std::string bytes = ArbolesDePrueba::Guardar(arbol.get());
    auto leido = ArbolesDePrueba::Abrir<Arbin>(bytes);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Preorden(leido->get()), Preorden(arbol.get()));
    EXPECT_EQ(ArbolesDePrueba::Guardar(leido->get()), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArbolesAlLimite,
    testing::Combine(testing::Values(&Arbin::Insertar, &Arbin::InsertarIterativo, &InsertarConPadre),
                     testing::Values(Crecimiento{"ascendente", ArbolesDePrueba::Serie(1, 5000, 1)},
                                     Crecimiento{"descendente", ArbolesDePrueba::Serie(5000, 4500, -1)},
                                     Crecimiento{"zigzag", ArbolesDePrueba::Zigzag(4200)})),
    [](const testing::TestParamInfo<std::tuple<Insercion, Crecimiento>>& info) {
        return NombreDe(std::get<0>(info.param)) + "_" + std::get<1>(info.param).Nombre;
    });

// Deletion in the ordered tree, and in the AVL tree, which deletes alike and never rotates.
struct Eliminador
{
    const char* Nombre;
    // Returns text instead of a tree because the two node types own their trees through different
    // types; the shape is what they can share.
    std::string (*Eliminar)(const std::vector<int>& elementos, int eliminado); // the shape after it

    friend void PrintTo(const Eliminador& e, std::ostream* salida) { *salida << e.Nombre; }
};

// Builds, deletes once and describes what is left. The tree is handed over as a temporary, so only
// the returned one remains.
template<class Nodo>
std::string FormaTrasEliminar(const std::vector<int>& elementos, int eliminado)
{
    auto arbol = Nodo::Eliminar(ArbolesDePrueba::Construir<Nodo>(elementos), eliminado);
    return ArbolesDePrueba::Forma(arbol.get());
}

struct CasoEliminar
{
    const char* Nombre;
    std::vector<int> Elementos;
    int Eliminado;
    // In this notation a leaf is just its element, a node with children is followed by both in
    // brackets, and "-" marks a missing child or an empty tree: "8(3,-)" is 8 with only a left
    // child.
    std::string Forma;

    friend void PrintTo(const CasoEliminar& caso, std::ostream* salida) { *salida << caso.Nombre; }
};

class Eliminar : public testing::TestWithParam<std::tuple<Eliminador, CasoEliminar>>
{
};

TEST_P(Eliminar, LeavesTheExpectedTree)
{
    const auto& [eliminador, caso] = GetParam();
    EXPECT_EQ(eliminador.Eliminar(caso.Elementos, caso.Eliminado), caso.Forma);
}

// The successor is the leftmost node of the right subtree: removing 5 from {5, 8, 7} goes right to
// 8, then left to 7, and gives 7(-,8). Without a right subtree the whole left one moves up: in {5,
// 3, 2, 1}, removing 3 puts 2 under 5 with 1 still below it. Removing an absent element, or
// deleting from an empty tree, changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, Eliminar,
    testing::Combine(
        testing::Values(Eliminador{"Arbin", &FormaTrasEliminar<Arbin>}, Eliminador{"AVL", &FormaTrasEliminar<AVL>}),
        testing::Values(CasoEliminar{"raiz_con_dos_hijos", {5, 3, 8}, 5, "8(3,-)"}, // the successor moves up
                        CasoEliminar{"solo_hijo_izquierdo", {5, 3}, 5, "3"}, // it takes the place
                        CasoEliminar{"sucesor_hondo", {5, 8, 7}, 5, "7(-,8)"}, // deep in the right subtree
                        CasoEliminar{"nodo_interior", {5, 3, 8, 1, 4}, 3, "5(4(1,-),8)"}, // the successor is a leaf
                        CasoEliminar{"ausente", {5, 3, 8}, 1, "5(3,8)"}, CasoEliminar{"arbol_vacio", {}, 1, "-"},
                        CasoEliminar{"ultimo_nodo", {5}, 5, "-"},
                        CasoEliminar{"cadena_izquierda", {5, 3, 2, 1}, 3, "5(2(1,-),-)"}, // lifted
                        CasoEliminar{"sucesor_con_hijo_izquierdo", {2, 1, 3}, 2, "3(1,-)"},
                        CasoEliminar{"hijo_izquierdo_elevado", {5, 3, 2}, 3, "5(2,-)"},
                        CasoEliminar{"sin_rotar", {2, 1, 3, 4}, 1, "2(-,3(-,4))"})), // out of balance now
    [](const testing::TestParamInfo<std::tuple<Eliminador, CasoEliminar>>& info) {
        return std::string(std::get<0>(info.param).Nombre) + "_" + std::get<1>(info.param).Nombre;
    });

TEST(Eliminar, NodeWithRightSubtreeKeepsItsPlaceAndPosition)
{
    Arbol arbol = Construir({5, 3, 8});
    // Set by hand in place of a drawing. The node keeps its position when it takes the successor's
    // value 8, so a search made before the next drawing still highlights the right spot.
    arbol->X = 368;
    arbol->Y = 32;
    const Arbin* raiz = arbol.get();
    const Arbin* izquierdo = arbol->Izq.get();
    arbol = Arbin::Eliminar(std::move(arbol), 5);
    ASSERT_EQ(arbol.get(), raiz);
    EXPECT_EQ(arbol->Info, 8);
    EXPECT_EQ(arbol->X, 368);
    EXPECT_EQ(arbol->Y, 32);
    EXPECT_EQ(arbol->Izq.get(), izquierdo);
    EXPECT_FALSE(arbol->Der);
}

// The caller always assigns the result back as the root, so inserting below an existing root must
// return that root and not the new node.
TEST(InsertarIterativo, ReturnsTheNewNodeOnlyForAnEmptyTree)
{
    Avisador avisos;
    Arbol arbol = Arbin::InsertarIterativo(nullptr, 5, avisos.Sink());
    const Arbin* raiz = arbol.get();
    ASSERT_NE(raiz, nullptr);
    arbol = Arbin::InsertarIterativo(std::move(arbol), 3, avisos.Sink());
    EXPECT_EQ(arbol.get(), raiz);
    EXPECT_EQ(arbol->Izq->Info, 3);
}

// Altura counts levels, so one node has height 1 and the empty tree 0. Menor and Mayor are asked
// with 0 as fallback, which is why the empty case expects 0 for both.
struct CasoMedidas
{
    std::vector<int> Elementos;
    int Altura;
    int Peso;
    int Menor;
    int Mayor;
    bool Completo;
};

class Medidas : public testing::TestWithParam<CasoMedidas>
{
};

TEST_P(Medidas, AreComputedFromTheTree)
{
    const auto& caso = GetParam();
    const Arbol arbol = Construir(caso.Elementos);
    EXPECT_EQ(Arbin::Altura(arbol.get()), caso.Altura);
    EXPECT_EQ(Arbin::Peso(arbol.get()), caso.Peso);
    EXPECT_EQ(Arbin::Menor(arbol.get(), 0), caso.Menor);
    EXPECT_EQ(Arbin::Mayor(arbol.get(), 0), caso.Mayor);
    EXPECT_EQ(Arbin::Completo(arbol.get()), caso.Completo);
}

// The empty tree does not count as complete, but a single node does. The last case puts INT_MAX to
// the right of INT_MIN and 0 to the left of INT_MAX, giving three levels; comparing elements by
// subtraction would overflow here.
INSTANTIATE_TEST_SUITE_P(Casos, Medidas,
                         testing::Values(CasoMedidas{{}, 0, 0, 0, 0, false}, CasoMedidas{{-7}, 1, 1, -7, -7, true},
                                         CasoMedidas{{1, 2, 3}, 3, 3, 1, 3, false},
                                         CasoMedidas{{5, 3}, 2, 2, 3, 5, false},
                                         CasoMedidas{{5, 3, 8}, 2, 3, 3, 8, true},
                                         CasoMedidas{{5, 3, 8, 1}, 3, 4, 1, 8, false},
                                         CasoMedidas{{4, 2, 6, 1, 3, 5, 7}, 3, 7, 1, 7, true},
                                         CasoMedidas{{5, 3, 8, 1, 4}, 3, 5, 1, 8, true}, // every node has none or two
                                         CasoMedidas{{INT_MIN, INT_MAX, 0}, 3, 3, INT_MIN, INT_MAX, false}));

// Uses values other than 0 so that a result of zero cannot pass for the fallback.
TEST(Medidas, FallbackValueIsGivenForAnEmptyTree)
{
    EXPECT_EQ(Arbin::Menor(nullptr, 42), 42);
    EXPECT_EQ(Arbin::Mayor(nullptr, -42), -42);
}

TEST(Recorridos, AppendEachElementWithASeparator)
{
    const Arbol arbol = Construir({5, 3, 8});
    std::string in = "viejo ", pre, post;
    Arbin::Inorden(arbol.get(), in);
    Arbin::Preorden(arbol.get(), pre);
    Arbin::Postorden(arbol.get(), post);
    EXPECT_EQ(in, "viejo 3 , 5 , 8 , "); // appends, never clears
    EXPECT_EQ(pre, "5 , 3 , 8 , ");
    EXPECT_EQ(post, "3 , 8 , 5 , ");

    const Arbol uno = Construir({-7});
    // The braces form an initializer list, which requires the three walks to have the same
    // signature.
    for (auto recorrido : {&Arbin::Inorden, &Arbin::Preorden, &Arbin::Postorden}) {
        std::string texto;
        recorrido(uno.get(), texto);
        EXPECT_EQ(texto, "-7 , ");
        texto.clear();
        recorrido(nullptr, texto);
        EXPECT_EQ(texto, "");
    }
}

TEST(Recorridos, ExtremesOfTheRangeAreWrittenInFull)
{
    const Arbol arbol = Construir({0, INT_MIN, INT_MAX});
    EXPECT_EQ(Inorden(arbol.get()), "-2147483648 , 0 , 2147483647 , ");
}

// Only nodes that are leaves when the call begins go. From {5, 3, 8, 1} the first pass removes 1
// and 8 but keeps 3, which becomes a leaf through that pass; 3 goes in the second and 5 in the
// third, leaving the empty tree.
TEST(EliminarHojas, RemovesOnlyTheLeavesPresentBefore)
{
    Arbol arbol = Construir({5, 3, 8, 1});
    arbol = Arbin::EliminarHojas(std::move(arbol));
    EXPECT_EQ(Preorden(arbol.get()), "5 , 3 , ");
    arbol = Arbin::EliminarHojas(std::move(arbol));
    EXPECT_EQ(Preorden(arbol.get()), "5 , ");
    arbol = Arbin::EliminarHojas(std::move(arbol));
    EXPECT_FALSE(arbol);
    EXPECT_FALSE(Arbin::EliminarHojas(nullptr));
}

TEST(Destruir, AlwaysGivesTheEmptyTree)
{
    EXPECT_FALSE(Arbin::Destruir(Construir({5, 3, 8, 1, 4, 9})));
    EXPECT_FALSE(Arbin::Destruir(nullptr));
}

// Takes a plain pointer, so ownership stays with the caller, and returns the root it was given.
// The value is written over in place without moving a node; 9 still fits the order where 8 stood.
TEST(Reemplazar, OverwritesTheFoundElementOnly)
{
    Arbol arbol = Construir({5, 3, 8});
    EXPECT_EQ(Arbin::Reemplazar(arbol.get(), 8, 9), arbol.get());
    EXPECT_EQ(Preorden(arbol.get()), "5 , 3 , 9 , ");
    Arbin::Reemplazar(arbol.get(), 4, 1);
    EXPECT_EQ(Preorden(arbol.get()), "5 , 3 , 9 , ");
}

TEST(Buscar, HighlightsOnlyTheFoundNodeAtItsDrawnPosition)
{
    Arbol arbol = Construir({5, 3, 8});
    // The search highlights at the stored X and Y, which drawing normally fills in, so the test
    // sets them itself. The search for trees with parents differs in working the place out from
    // the layout.
    arbol->Izq->X = 176;
    arbol->Izq->Y = 96;
    LienzoGrabador lienzo;
    EXPECT_TRUE(Arbin::Buscar(arbol.get(), 3, lienzo));
    EXPECT_EQ(lienzo.Llamadas, std::vector<std::string>{"dibujo resaltado 176,96"});

    // The canvas keeps adding to its list, so it is emptied before checking that failed searches
    // draw nothing.
    lienzo.Llamadas.clear();
    EXPECT_FALSE(Arbin::Buscar(arbol.get(), 4, lienzo));
    EXPECT_FALSE(Arbin::Buscar(nullptr, 4, lienzo));
    EXPECT_TRUE(lienzo.Llamadas.empty());
}

// A long random run of insertions and deletions keeps the search-tree order and agrees with a set.
TEST(Arbin, RandomOperationsAgreeWithAStdSet)
{
    std::mt19937 azar(20261221);
    std::uniform_int_distribution<int> valor(-60, 60);
    std::bernoulli_distribution insertar(0.6);
    Avisador avisos;
    Arbol arbol;
    std::set<int> modelo;
    int repetidos = 0;
    for (int paso = 0; paso < 4000; ++paso) {
        const int e = valor(azar);
        if (insertar(azar)) {
            // Must be counted before the set takes the element, or each insertion would look like
            // a duplicate.
            repetidos += modelo.count(e) ? 1 : 0;
            // Alternates the two insertions by step, so each has to continue on a tree that the
            // other has changed.
            arbol = paso % 2 ? Arbin::Insertar(std::move(arbol), e, avisos.Sink())
                             : Arbin::InsertarIterativo(std::move(arbol), e, avisos.Sink());
            modelo.insert(e);
        } else {
            arbol = Arbin::Eliminar(std::move(arbol), e);
            modelo.erase(e);
        }
        // A separate random value makes the searches hit both present and absent elements; both
        // search functions must agree with the set.
        const int buscado = valor(azar);
        ASSERT_EQ(Arbin::BuscarIterativo(arbol.get(), buscado), modelo.count(buscado) == 1);
        const Arbin* nodo = Arbin::BuscarNodo(arbol.get(), buscado);
        ASSERT_EQ(nodo != nullptr, modelo.count(buscado) == 1);
        if (nodo) {
            ASSERT_EQ(nodo->Info, buscado);
        }
    }
    std::string esperado;
    for (int e : modelo)
        esperado += std::to_string(e) + " , ";
    EXPECT_EQ(Inorden(arbol.get()), esperado);
    EXPECT_EQ(Arbin::Peso(arbol.get()), static_cast<int>(modelo.size()));
    // With only 121 possible values the tree cannot come near the depth limit, so every message
    // here is about a duplicate.
    EXPECT_EQ(static_cast<int>(avisos.Textos.size()), repetidos);
}

} // namespace
