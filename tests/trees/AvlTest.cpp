#include "trees/Avl.h"

#include "ArbolesDePrueba.h"
#include "LienzoGrabador.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Arbol = AVL::Arbol;
using Trazos = std::vector<std::string>;

// Drops the messages, since the random insertions below hit repeated elements often and their text
// is not under test.
const Avisos Callar = [](const std::string&) {};

using ArbolesDePrueba::Forma;
using ArbolesDePrueba::Inorden;

Arbol Construir(const std::vector<int>& elementos)
{
    // No message list is passed, so repeated elements vanish silently; the random lists further
    // down rely on that.
    return ArbolesDePrueba::Construir<AVL>(elementos);
}

// The tree as the window's redraw draws it on a surface 768 pixels wide, with its marking.
Trazos DibujarYMarcar(AVL* arbol)
{
    LienzoGrabador lienzo;
    // Drawing comes first because it stores each node's position, which the marking reads; the
    // recorded calls are then cleared so that only the marks are returned. The picture is 32 wide,
    // so the root centred at 768 / 2 = 384 starts at 368.
    AVL::Dibujar(arbol, 768 / 2 - 16, 32, 16, 768 / 2, lienzo);
    lienzo.Llamadas.clear();
    bool marcado = false;
    AVL::MarcarDesbalanceado(arbol, marcado, lienzo);
    // The flag must agree with the surface: set exactly when something was marked.
    EXPECT_EQ(marcado, !lienzo.Llamadas.empty());
    return lienzo.Trazos();
}

using ArbolesDePrueba::Abrir;
using ArbolesDePrueba::Guardar;

// The ordered-tree operations.

TEST(AVL, InsertsWithoutRebalancingAndReportsADuplicate)
{
    std::vector<std::string> avisos;
    Arbol arbol = Construir({1, 2, 3});
    arbol = AVL::Insertar(std::move(arbol), 2, [&avisos](const std::string& t) { avisos.push_back(t); });
    EXPECT_EQ(Forma(arbol.get()), "1(-,2(-,3))");
    EXPECT_EQ(avisos, (std::vector<std::string>{"No se pueden insertar elementos repetidos en el arbol"}));
    // Heights of 0 on the left and 2 on the right would give -2; the 0 shows that insertion does
    // not compute factors.
    EXPECT_EQ(arbol->Factor, 0);
    EXPECT_EQ(AVL::BuscarNodo(arbol.get(), 3), arbol->Der->Der.get());
    EXPECT_EQ(AVL::BuscarNodo(arbol.get(), 4), nullptr);
}

// How deep an insertion may go, and what a deletion leaves, are tested with the ordered tree's, in
// ArbinTest.cpp.

TEST(AVL, MeasuresAndTraversals)
{
    Arbol vacio;
    EXPECT_EQ(AVL::Menor(vacio.get(), 0), 0);
    EXPECT_EQ(AVL::Mayor(vacio.get(), 0), 0);
    EXPECT_EQ(AVL::Altura(vacio.get()), 0);
    EXPECT_EQ(AVL::Peso(vacio.get()), 0);
    EXPECT_FALSE(AVL::Completo(vacio.get()));
    EXPECT_EQ(Inorden(vacio.get()), "");

    // Builds 2(1(-7,-),3): three levels but four nodes, so it is not complete. The negative
    // element also shows that the 0 passed to Menor and Mayor does not win over the tree's own
    // elements.
    Arbol arbol = Construir({2, 1, 3, -7});
    EXPECT_EQ(AVL::Menor(arbol.get(), 0), -7);
    EXPECT_EQ(AVL::Mayor(arbol.get(), 0), 3);
    EXPECT_EQ(AVL::Altura(arbol.get()), 3);
    EXPECT_EQ(AVL::Peso(arbol.get()), 4);
    EXPECT_FALSE(AVL::Completo(arbol.get()));
    EXPECT_TRUE(AVL::Completo(Construir({2, 1, 3}).get()));
    EXPECT_TRUE(AVL::Completo(Construir({2}).get()));
    std::string pre, post;
    AVL::Preorden(arbol.get(), pre);
    AVL::Postorden(arbol.get(), post);
    EXPECT_EQ(Inorden(arbol.get()), "-7 , 1 , 2 , 3 , ");
    EXPECT_EQ(pre, "2 , 1 , -7 , 3 , ");
    EXPECT_EQ(post, "-7 , 1 , 3 , 2 , ");
}

TEST(AVL, EliminarHojasRemovesOnlyTheLeavesThatWereThere)
{
    // 2 becomes a leaf only once 3 is gone, so it stays: the leaves are those of the tree as it
    // was on entry.
    EXPECT_EQ(Forma(AVL::EliminarHojas(Construir({1, 2, 3})).get()), "1(-,2)");
    EXPECT_EQ(Forma(AVL::EliminarHojas(Construir({1})).get()), "-");
    EXPECT_EQ(Forma(AVL::Destruir(Construir({2, 1, 3})).get()), "-");
}

// Balance factors and the balance test.

TEST(AVL, FactorIsLeftHeightMinusRightHeightAndIsStored)
{
    Arbol cadena = Construir({1, 2, 3});
    // No left subtree and a right one of two levels: 0 - 2 = -2. The call also writes the result
    // into the node, which the next line reads.
    EXPECT_EQ(AVL::FactorBalance(cadena.get()), -2);
    EXPECT_EQ(cadena->Factor, -2);
    EXPECT_EQ(AVL::FactorBalance(Construir({3, 2}).get()), 1);
    EXPECT_EQ(AVL::FactorBalance(nullptr), 0);
    EXPECT_FALSE(AVL::Balanceado(cadena.get()));
    EXPECT_TRUE(AVL::Balanceado(Construir({2, 1, 3, 4}).get()));
    EXPECT_TRUE(AVL::Balanceado(nullptr));
}

TEST(AVL, BalanceadoStopsAtTheFirstNodeOutOfBalanceLeftSubtreeFirst)
{
    // 10's left subtree 3(-,4(-,5)) is out of balance at 3; the right subtree is never reached.
    Arbol arbol = Construir({10, 3, 20, 4, 30, 5});
    // 99 is a factor none of these nodes can have, so a node that still holds it afterwards was
    // not computed.
    for (AVL* nodo : {arbol.get(), arbol->Izq.get(), arbol->Izq->Der.get(), arbol->Der.get()})
        nodo->Factor = 99;
    EXPECT_FALSE(AVL::Balanceado(arbol.get()));
    EXPECT_EQ(arbol->Izq->Der->Factor, -1); // reached before 3
    EXPECT_EQ(arbol->Izq->Factor, -2);
    EXPECT_EQ(arbol->Der->Factor, 99);
    EXPECT_EQ(arbol->Factor, 99);
}

// Balanceado as its definition reads: each subtree in balance, left first, then the node's own
// factor (FactorBalance, which stores it). The one-walk Balanceado must answer alike and leave every
// factor as this leaves it, on trees in balance and out of it.
bool BalanceadoPorDefinicion(AVL* raiz)
{
    if (!raiz)
        return true;
    if (!BalanceadoPorDefinicion(raiz->Izq.get()) || !BalanceadoPorDefinicion(raiz->Der.get()))
        return false;
    return AVL::EnBalance(AVL::FactorBalance(raiz));
}

void Factores(const AVL* nodo, std::vector<int>& factores)
{
    if (!nodo)
        return;
    factores.push_back(nodo->Factor);
    Factores(nodo->Izq.get(), factores);
    Factores(nodo->Der.get(), factores);
}

void Marcar(AVL* nodo)
{
    if (!nodo)
        return;
    nodo->Factor = 99;
    Marcar(nodo->Izq.get());
    Marcar(nodo->Der.get());
}

TEST(AVL, BalanceadoAnswersAndSetsTheFactorsAsItsDefinition)
{
    std::mt19937 azar(29);
    int enBalance = 0;
    for (int caso = 0; caso < 400; ++caso) {
        // Small trees are often in balance, larger ones seldom.
        std::vector<int> claves(1 + azar() % (caso % 2 == 0 ? 6 : 40));
        for (int& clave : claves)
            clave = static_cast<int>(azar() % 100);
        Arbol uno = Construir(claves);
        Arbol otro = Construir(claves);
        Marcar(uno.get());
        Marcar(otro.get());
        const bool esperado = BalanceadoPorDefinicion(otro.get());
        enBalance += esperado;
        EXPECT_EQ(AVL::Balanceado(uno.get()), esperado) << caso;
        std::vector<int> a;
        std::vector<int> b;
        Factores(uno.get(), a);
        Factores(otro.get(), b);
        EXPECT_EQ(a, b) << caso;
    }
    EXPECT_GT(enBalance, 50);
    EXPECT_LT(enBalance, 350);
}

// Balancing.

struct CasoBalancear
{
    const char* Nombre;
    // Inserted in this order, which alone decides the starting shape.
    std::vector<int> Elementos;
    // Removed after all the insertions and before the balancing, to reach shapes that insertions
    // followed by repairs would not leave.
    std::vector<int> Eliminados;
    // The element whose search path is followed when Modo is 1. With Modo 0 the whole tree is
    // walked, and the element need not be in it: arbol_entero passes 0.
    int Elemento;
    int Modo;
    std::string Resultado;
};

// Adds nothing to the fixture; it ties the parameter type to the tests declared with TEST_P.
class AvlBalancear : public testing::TestWithParam<CasoBalancear>
{
};

TEST_P(AvlBalancear, OneCallRotatesAsTheFactorsSay)
{
    const CasoBalancear& caso = GetParam();
    Arbol arbol = Construir(caso.Elementos);
    for (int e : caso.Eliminados)
        arbol = AVL::Eliminar(std::move(arbol), e);
    // A case that starts in balance would prove nothing, so it stops here.
    ASSERT_FALSE(AVL::Balanceado(arbol.get()));
    // A rotation changes the shape but not the inorder sequence, so comparing it before and after
    // reveals a lost, repeated or misplaced element.
    const std::string antes = Inorden(arbol.get());
    arbol = AVL::Balancear(std::move(arbol), caso.Elemento, caso.Modo);
    EXPECT_EQ(Forma(arbol.get()), caso.Resultado);
    EXPECT_TRUE(AVL::Balanceado(arbol.get()));
    EXPECT_EQ(Inorden(arbol.get()), antes);
}

// Each case must be balanced after a single call. In izquierda_derecha, 3(1(-,2),-) has factors 2
// at the root and -1 at its child; the opposite signs call for a double rotation that lifts 2
// above both. In hijo_con_factor_cero the deletions leave 4(2(1,3),-), factors 2 and 0, and one
// right rotation hands 3 over to 4. The names become part of the test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, AvlBalancear,
    testing::Values(CasoBalancear{"izquierda", {1, 2, 3}, {}, 3, 1, "2(1,3)"},
                    CasoBalancear{"derecha", {3, 2, 1}, {}, 1, 1, "2(1,3)"},
                    CasoBalancear{"izquierda_derecha", {3, 1, 2}, {}, 2, 1, "2(1,3)"},
                    CasoBalancear{"derecha_izquierda", {1, 3, 2}, {}, 2, 1, "2(1,3)"},
                    CasoBalancear{"arbol_entero", {3, 1, 2}, {}, 0, 0, "2(1,3)"},
                    // Node 3 is repaired first; the root's fresh factor is then -1.
                    CasoBalancear{"camino_desde_abajo", {2, 1, 3, 4, 5}, {}, 5, 1, "2(1,4(3,5))"},
                    // A deletion: the whole tree is walked and the root rotates left.
                    CasoBalancear{"tras_eliminar", {2, 1, 3, 4}, {1}, 1, 0, "3(2,4)"},
                    // After a deletion the heavier child may have factor 0: a single rotation.
                    CasoBalancear{"hijo_con_factor_cero", {4, 2, 6, 1, 3, 7}, {6, 7}, 7, 0, "2(1,4(3,-))"},
                    CasoBalancear{"hijo_derecho_con_factor_cero", {2, 1, 4, 3, 5}, {1}, 1, 0, "4(2(-,3),5)"}),
    [](const testing::TestParamInfo<CasoBalancear>& info) { return std::string(info.param.Nombre); });

TEST(AVL, TheWalkAlongThePathLeavesOtherSubtreesAlone)
{
    // 10's left subtree is out of balance; 25's path never goes there, the whole walk does.
    Arbol arbol = Construir({10, 1, 20, 2, 15, 30, 3});
    // 25 is not in the tree; it only steers the walk right from 10 and from 20. Node 1, with
    // factor -2, lies off that path and keeps its shape until the walk with mode 0.
    arbol = AVL::Balancear(std::move(arbol), 25, 1);
    EXPECT_EQ(Forma(arbol.get()), "10(1(-,2(-,3)),20(15,30))");
    arbol = AVL::Balancear(std::move(arbol), 25, 0);
    EXPECT_EQ(Forma(arbol.get()), "10(2(1,3),20(15,30))");
}

TEST(AVL, WhenTheHeavierChildIsItselfOutOfBalanceAnotherCallContinues)
{
    // The root and its right child are examined before the chain below them is repaired.
    Arbol arbol = Construir({1, 2, 3, 4, 5});
    // First call: 1[-4] and 2[-3] each have a child out of balance and are passed over, then 3[-2]
    // with 4[-1] rotates left. Second: 1[-3] is passed over again, and 2[-2] with 4[0] rotates
    // left. Third: 1[-3] with 4[1] takes the double rotation, which lifts 2 to the root.
    const std::vector<std::string> pasos{"1(-,2(-,4(3,5)))", "1(-,4(2(-,3),5))", "2(1,4(3,5))"};
    for (const std::string& esperado : pasos) {
        ASSERT_FALSE(AVL::Balanceado(arbol.get()));
        arbol = AVL::Balancear(std::move(arbol), 5, 0);
        EXPECT_EQ(Forma(arbol.get()), esperado);
    }
    EXPECT_TRUE(AVL::Balanceado(arbol.get()));
}

TEST(AVL, NothingOutOfBalanceNothingRotates)
{
    // Nodes 4 and 2 both have factor 1, the most a balanced node may lean to the left, so neither
    // mode may touch them.
    Arbol arbol = Construir({4, 2, 6, 1});
    for (int modo : {0, 1}) {
        arbol = AVL::Balancear(std::move(arbol), 1, modo);
        EXPECT_EQ(Forma(arbol.get()), "4(2(1,-),6)");
    }
    EXPECT_EQ(AVL::Balancear(nullptr, 1, 1), nullptr);
}

std::string Nombre(AVL::Giro giro)
{
    // Names the rotation so that a failed comparison shows a word. Without a default case, a
    // compiler can warn when a new enumerator is not handled here.
    switch (giro) {
    case AVL::Giro::Ninguno:
        return "ninguno";
    case AVL::Giro::Izquierda:
        return "izquierda";
    case AVL::Giro::Derecha:
        return "derecha";
    case AVL::Giro::IzquierdaDerecha:
        return "izquierda-derecha";
    case AVL::Giro::DerechaIzquierda:
        return "derecha-izquierda";
    }
    return "?";
}

TEST(AVL, TheRotationFollowsTheFactorsOfTheNodeAndItsHeavierChild)
{
    using enum AVL::Giro;
    struct Caso
    {
        std::int32_t Factor;
        std::int32_t FactorHijo;
        AVL::Giro Giro;
    };
    // The sign of the node's factor tells the heavier side, and the node rotates away from it. A
    // child leaning the opposite way needs the double rotation; a child with factor 0 takes the
    // single one. A child at 2 or -2 gives no rotation, because it has to be repaired before its
    // parent.
    for (const Caso& caso : {
             Caso{2, 1, Derecha},
             Caso{2, 0, Derecha},
             Caso{2, -1, IzquierdaDerecha},
             Caso{3, 1, Derecha},
             Caso{-2, -1, Izquierda},
             Caso{-2, 0, Izquierda},
             Caso{-2, 1, DerechaIzquierda},
             Caso{-3, -1, Izquierda},
             // The heavier child is itself out of balance.
             Caso{2, 2, Ninguno},
             Caso{2, -2, Ninguno},
             Caso{-2, -2, Ninguno},
             Caso{-2, 2, Ninguno},
             // In balance, whatever the child.
             Caso{1, 1, Ninguno},
             Caso{0, -1, Ninguno},
             Caso{-1, 1, Ninguno},
         }) {
        EXPECT_EQ(Nombre(AVL::GiroPara(caso.Factor, caso.FactorHijo)), Nombre(caso.Giro))
            << caso.Factor << " " << caso.FactorHijo;
    }
}

// The command's repair: after an insertion, the walk over the whole tree follows the path's only
// when the path left the tree out of balance, and only once; after anything else, one walk.
TEST(AVL, BalancearTrasWalksTheWholeTreeOnceWhenAnInsertionsPathIsNotEnough)
{
    struct Caso
    {
        const char* Nombre;
        std::vector<int> Elementos;
        std::int32_t Elemento;
        // 1 stands for an insertion, which tries the element's path first; the other cases pass 0
        // and get the whole walk at once.
        std::int32_t Operacion;
        std::string Resultado;
    };
    // In the third case the tree is 1(0,5(-,8(-,9(-,10)))). The path of 0 rotates nothing, and the
    // whole walk can repair only 8, whose child 9 has factor -1. Node 5 is left at 0 - 2 = -2,
    // which shows that no second walk follows.
    for (const Caso& caso : {
             Caso{"the path repairs it", {2, 1, 3, 4, 5}, 5, 1, "2(1,4(3,5))"},
             // The path of 3 reaches only the root, whose heavier child is out of balance too.
             Caso{"the path is not enough", {5, 3, 8, 9, 10}, 3, 1, "5(3,9(8,10))"},
             Caso{"one walk after the path, still out of balance", {1, 0, 5, 8, 9, 10}, 0, 1, "1(0,5(-,9(8,10)))"},
             Caso{"one walk after a deletion, still out of balance", {1, 0, 5, 8, 9, 10}, 0, 0, "1(0,5(-,9(8,10)))"},
             Caso{"a deletion walks the whole tree", {10, 1, 20, 2, 15, 30, 3}, 25, 0, "10(2(1,3),20(15,30))"},
         }) {
        Arbol arbol = AVL::BalancearTras(Construir(caso.Elementos), caso.Elemento, caso.Operacion);
        EXPECT_EQ(Forma(arbol.get()), caso.Resultado) << caso.Nombre;
    }
}

// What a testigo hears, with the whole tree as it stands at each call.
class Oyente : public AVL::Testigo
{
public:
    // One line per call, in order. The text is made during the call because later rotations change
    // the nodes referred to.
    std::vector<std::string> Oido;

    void Recorrido(const AVL* arbol, std::int32_t modo, const AVL& /*desde*/) override
    {
        Oido.push_back("recorrido " + std::to_string(modo) + " " + Forma(arbol));
    }
    void Desbalanceado(const AVL* arbol, const AVL& nodo, const AVL& hijo, AVL::Giro giro) override
    {
        Oido.push_back("desbalanceado " + std::to_string(nodo.Info) + "[" + std::to_string(nodo.Factor) + "] "
                       + std::to_string(hijo.Info) + "[" + std::to_string(hijo.Factor) + "] " + Nombre(giro) + " "
                       + Forma(arbol));
    }
    void Rotado(const AVL* arbol, const AVL& nuevo, const AVL& anterior, const AVL* /*movido*/) override
    {
        Oido.push_back("rotado " + std::to_string(nuevo.Info) + " por " + std::to_string(anterior.Info) + " "
                       + Forma(arbol));
    }
};

TEST(AVL, ATestigoHearsEveryStepWithTheWholeTreeInPlace)
{
    Oyente oyente;
    Arbol arbol = AVL::BalancearTras(Construir({5, 3, 8, 9, 10}), 3, 1, &oyente);
    const std::string antes = "5(3,8(-,9(-,10)))";
    // The root is reported in both walks, each time without a rotation, since 8 below it is also
    // at -2. Only the second walk gets to 8 and rotates it, which brings the root to 1 - 2 = -1.
    EXPECT_EQ(oyente.Oido,
              (std::vector<std::string>{
                  "recorrido 1 " + antes,
                  "desbalanceado 5[-2] 8[-2] ninguno " + antes,
                  "recorrido 0 " + antes,
                  "desbalanceado 5[-2] 8[-2] ninguno " + antes,
                  "desbalanceado 8[-2] 9[-1] izquierda " + antes,
                  "rotado 9 por 8 5(3,9(8,10))",
              }));
    EXPECT_EQ(Forma(arbol.get()), "5(3,9(8,10))");
}

// Works the tree as the window lets a student do: insertions and deletions while it is balanced,
// Balancear with the last element and kind of command while it is not.
TEST(AVL, RepeatedBalancingAlwaysReachesABalancedTreeWithTheSameElements)
{
    for (unsigned semilla = 1; semilla <= 200; ++semilla) {
        std::mt19937 azar(semilla);
        // Only 81 different values over 120 steps, so repeated insertions and deletions of absent
        // elements come up too; they leave a balanced tree as it was.
        std::uniform_int_distribution<int> elemento(-40, 40);
        Arbol arbol;
        for (int paso = 0; paso < 120; ++paso) {
            const int e = elemento(azar);
            // About one step in three deletes. The same number then serves as the mode for
            // Balancear: 1 follows the path of an insertion, 0 walks the whole tree after a
            // deletion.
            const int modo = azar() % 3 == 0 ? 0 : 1;
            arbol = modo == 1 ? AVL::Insertar(std::move(arbol), e, Callar) : AVL::Eliminar(std::move(arbol), e);
            // Taken after the insertion or deletion, so that only the balancing is held to keeping
            // the elements.
            const std::string antes = Inorden(arbol.get());
            int llamadas = 0;
            // The limit of 20 turns balancing that never settles into a failure of the assertion
            // below instead of an endless loop.
            while (!AVL::Balanceado(arbol.get()) && llamadas < 20) {
                arbol = AVL::Balancear(std::move(arbol), e, modo);
                ++llamadas;
            }
            ASSERT_TRUE(AVL::Balanceado(arbol.get())) << "seed " << semilla << " step " << paso;
            ASSERT_EQ(Inorden(arbol.get()), antes) << "seed " << semilla << " step " << paso;
            if (modo == 1) {
                // The tree was balanced before the insertion, so only nodes on the new element's
                // path can have gone out of balance, and the walk along that path covers them all.
                ASSERT_LE(llamadas, 1) << "an insertion is repaired in one call";
            }
        }
    }
}

TEST(AVL, RepeatedWholeTreeWalksBalanceAnyOrderedTree)
{
    for (unsigned semilla = 1; semilla <= 200; ++semilla) {
        std::mt19937 azar(semilla);
        // From 1 to 60 insertions of values from 0 to 199, never balanced on the way, so the
        // starting tree may be out of balance at many nodes at once.
        std::vector<int> elementos(1 + azar() % 60);
        for (int& e : elementos)
            e = static_cast<int>(azar() % 200);
        Arbol arbol = Construir(elementos);
        const std::string antes = Inorden(arbol.get());
        // Mode 0 walks everything, so the element passed does not matter. One walk may not be
        // enough, as the chain of five above shows, hence the loop and its limit.
        for (int llamadas = 0; llamadas < 200 && !AVL::Balanceado(arbol.get()); ++llamadas)
            arbol = AVL::Balancear(std::move(arbol), 0, 0);
        ASSERT_TRUE(AVL::Balanceado(arbol.get())) << "seed " << semilla;
        ASSERT_EQ(Inorden(arbol.get()), antes) << "seed " << semilla;
    }
}

// Drawing and marking.

TEST(AVL, DrawsLikeTheOrderedTree)
{
    Arbol arbol = Construir({2, 1, 3});
    LienzoGrabador lienzo;
    AVL::Dibujar(arbol.get(), 368, 32, 16, 384, lienzo);
    // Each node draws the lines to its children before its own picture, so the pictures cover the
    // line ends. The children's centres lie 192 to either side of 384, at 192 and 576, and each
    // picture starts 16 to the left of its centre.
    const Trazos esperado{"linea 384,48 -> 192,112", "linea 384,48 -> 576,112", "dibujo nodo 368,32",
                          "texto 376,66 2",          "dibujo nodo 176,96",      "texto 184,130 1",
                          "dibujo nodo 560,96",      "texto 568,130 3"};
    EXPECT_EQ(lienzo.Trazos(), esperado);
    // The position stays in the node: marking and searching take no coordinates and draw where the
    // last drawing put it.
    EXPECT_EQ(arbol->Der->X, 560);
    EXPECT_EQ(arbol->Der->Y, 96);
}

TEST(AVL, MarksTheWholeSubtreeOfTheFirstNodeOutOfBalanceInPostorder)
{
    Arbol cadena = Construir({1, 2, 3});
    // Postorder decides which node is found, not the order of the marks: within the subtree the
    // parent is marked before its children. The offset halves at each level, so 3 is centred at
    // 576 + 96 = 672 and its picture starts at 656.
    EXPECT_EQ(DibujarYMarcar(cadena.get()),
              (Trazos{"dibujo resaltado 368,32", "dibujo resaltado 560,96", "dibujo resaltado 656,160"}));
    cadena = AVL::Balancear(std::move(cadena), 3, 1);
    EXPECT_TRUE(DibujarYMarcar(cadena.get()).empty());

    // Out of balance at 20 and at 80; 20 comes first in postorder, and only its subtree is marked.
    Arbol dos = Construir({50, 20, 80, 10, 5, 90, 95});
    ASSERT_FALSE(AVL::Balanceado(dos.get()));
    EXPECT_EQ(DibujarYMarcar(dos.get()),
              (Trazos{"dibujo resaltado 176,96", "dibujo resaltado 80,160", "dibujo resaltado 32,224"}));
}

TEST(AVL, SearchHighlightsOnlyTheFoundNode)
{
    Arbol arbol = Construir({2, 1, 3});
    LienzoGrabador lienzo;
    // Gives the nodes their positions; without it the highlight of 3 would not land on 560,96.
    AVL::Dibujar(arbol.get(), 368, 32, 16, 384, lienzo);
    lienzo.Llamadas.clear();
    EXPECT_TRUE(AVL::Buscar(arbol.get(), 3, lienzo));
    EXPECT_FALSE(AVL::Buscar(arbol.get(), 4, lienzo));
    // Both searches ran on the same surface, so the single call also shows that the failed search
    // for 4 drew nothing.
    EXPECT_EQ(lienzo.Trazos(), (Trazos{"dibujo resaltado 560,96"}));
}

// Files. What the readers refuse or take is in LectoresTest.cpp.

TEST(AVL, SavesThePreorderRecordsAndOpensThemBack)
{
    Arbol arbol = Construir({2, 1, 3});
    const std::string bytes = Guardar(arbol.get());
    // Records are numbered from 0 in preorder and children are given by number: the root 2 has its
    // left child in record 1 and its right child in record 2, and -1 means no child.
    EXPECT_EQ(bytes, ArbolesDePrueba::Archivo({{2, 1, 2}, {1, -1, -1}, {3, -1, -1}}));
    auto leido = Abrir<AVL>(bytes);
    // Opening returns an optional, so a refused file must end the test here, before the tree is
    // used.
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Forma(leido->get()), "2(1,3)");
    EXPECT_EQ(Guardar(leido->get()), bytes);
    // The node type is spelled out because it cannot be deduced from nullptr. An empty tree is
    // saved as an empty file.
    EXPECT_EQ(Guardar<AVL>(nullptr), "");
}

} // namespace
