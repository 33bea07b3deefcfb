/*
 * Exercises the ordered tree whose nodes also point to their parent: insertion, deletion, drawing
 * and searching. Trees are built by inserting with a null parent for the root, and after changes a
 * checker walks the whole tree to verify the links. Drawing and search tests use a recording
 * canvas and compare its calls, as text, with coordinates derived from one shared layout. A random
 * run also keeps a tree without parent links beside the first, since both go through the same
 * deletion.
 */
#include "ArbolesDePrueba.h"
#include "LienzoGrabador.h"
#include "trees/Arbin.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Arbol = Arbin::Arbol;
using Textos = std::vector<std::string>;

// Passes a null parent because each call starts at the root. Without a list in avisos the messages
// are dropped, so a caller that expects refusals must pass one.
Arbol ConPadres(const std::vector<int>& elementos, Textos* avisos = nullptr)
{
    Arbol arbol;
    for (int e : elementos)
        arbol = Arbin::InsertarConPadre(std::move(arbol), nullptr, e, [avisos](const std::string& texto) {
            if (avisos)
                avisos->push_back(texto);
        });
    return arbol;
}

using ArbolesDePrueba::Preorden;

// Empty when every Padre is right: the root has none, every child points to the node that holds
// it, and following Padre from any node reaches the root. Otherwise, what is wrong.
std::string FalloDePadres(const Arbin* raiz)
{
    if (raiz && raiz->Padre)
        return "the root " + std::to_string(raiz->Info) + " has a parent";
    // An explicit stack of nodes still to check. Null children are pushed as well and skipped when
    // they come off, so an empty tree gives no fault.
    std::vector<const Arbin*> pendientes{raiz};
    while (!pendientes.empty()) {
        const Arbin* nodo = pendientes.back();
        pendientes.pop_back();
        if (!nodo)
            continue;
        for (const Arbin* hijo : {nodo->Izq.get(), nodo->Der.get()}) {
            if (hijo && hijo->Padre != nodo)
                return "the parent of " + std::to_string(hijo->Info) + " is not " + std::to_string(nodo->Info);
            pendientes.push_back(hijo);
        }
        const Arbin* p = nodo;
        // The step count is bounded by the height, so a cycle among the parent links ends the loop
        // and is reported below instead of hanging the test.
        for (int pasos = 0; p->Padre && pasos <= Arbin::Altura(raiz); ++pasos)
            p = p->Padre;
        if (p != raiz)
            return "from " + std::to_string(nodo->Info) + " the parents do not lead to the root";
    }
    return "";
}

// Recursive, with the empty tree counting as correct; a single parent link anywhere makes it
// false.
bool SinPadres(const Arbin* nodo)
{
    return !nodo || (!nodo->Padre && SinPadres(nodo->Izq.get()) && SinPadres(nodo->Der.get()));
}

TEST(InsertarConPadre, HangsEveryNewNodeOnItsParentAndRefusesDuplicates)
{
    Textos avisos;
    Arbol arbol = ConPadres({50, 30, 70, 20, 40, 80}, &avisos);
    EXPECT_EQ(Preorden(arbol.get()), "50 , 30 , 20 , 40 , 70 , 80 , ");
    EXPECT_EQ(FalloDePadres(arbol.get()), "");
    EXPECT_EQ(arbol->Der->Der->Padre, arbol->Der.get());
    EXPECT_EQ(arbol->Izq->Der->Padre, arbol->Izq.get());
    const Arbin& hoja = *arbol->Izq->Izq;
    EXPECT_EQ(hoja.Cursor, 0);
    EXPECT_EQ(hoja.X, 0);
    EXPECT_EQ(hoja.Y, 0);
    EXPECT_TRUE(avisos.empty());

    const Arbin* raiz = arbol.get();
    arbol = Arbin::InsertarConPadre(std::move(arbol), nullptr, 40,
                                    [&avisos](const std::string& texto) { avisos.push_back(texto); });
    // A refused element must leave the same root object in place, not a rebuilt tree with equal
    // contents.
    EXPECT_EQ(arbol.get(), raiz);
    EXPECT_EQ(avisos, Textos{"No se pueden insertar elementos repetidos en el arbol"});
    EXPECT_EQ(Preorden(arbol.get()), "50 , 30 , 20 , 40 , 70 , 80 , ");

    // The root takes the parent it is given.
    Arbin padre;
    Arbol solo = Arbin::InsertarConPadre(nullptr, &padre, -7, [](const std::string&) {});
    EXPECT_EQ(solo->Padre, &padre);
    EXPECT_EQ(solo->Info, -7);
}

// One deletion: the elements in order of insertion, the one to remove, and the preorder text
// expected afterwards. PrintTo makes a failing test show the case's name.
struct Eliminacion
{
    const char* Nombre;
    std::vector<int> Elementos;
    int Eliminado;
    const char* Preorden;

    friend void PrintTo(const Eliminacion& caso, std::ostream* salida) { *salida << caso.Nombre; }
};

class EliminarConPadres : public testing::TestWithParam<Eliminacion>
{
};

// Checks the preorder and the parent links separately, because a deletion can leave the elements
// in the right places while a moved node still points to its old parent.
TEST_P(EliminarConPadres, KeepsEveryParentLinkRight)
{
    const Eliminacion& caso = GetParam();
    Arbol arbol = ConPadres(caso.Elementos);
    arbol = Arbin::Eliminar(std::move(arbol), caso.Eliminado);
    EXPECT_EQ(Preorden(arbol.get()), caso.Preorden);
    EXPECT_EQ(FalloDePadres(arbol.get()), "");
}

// With a right subtree, the removed element is replaced by its successor, the smallest element of
// that subtree; without one, the left child is lifted. In SuccessorWithARightChild, 60 replaces 50
// at the root and 65 takes the place of 60 under 70, so 65 needs a new parent. A child lifted to
// the root must end with no parent at all.
INSTANTIATE_TEST_SUITE_P(
    Casos, EliminarConPadres,
    testing::Values(Eliminacion{"RootWithOnlyALeftChild", {50, 30}, 50, "30 , "},
                    Eliminacion{"RootWithALeftSubtree", {50, 30, 20, 40}, 50, "30 , 20 , 40 , "},
                    Eliminacion{"InnerNodeWithOnlyALeftChild", {50, 30, 20, 10}, 30, "50 , 20 , 10 , "},
                    Eliminacion{"RightChildWithOnlyALeftChild", {50, 70, 60}, 70, "50 , 60 , "},
                    Eliminacion{"RootWithTwoChildren", {50, 30, 70}, 50, "70 , 30 , "},
                    Eliminacion{"NodeTakesTheSuccessor", {50, 70, 60, 80}, 70, "50 , 80 , 60 , "},
                    Eliminacion{"SuccessorWithARightChild", {50, 30, 70, 60, 65}, 50, "60 , 30 , 70 , 65 , "},
                    Eliminacion{"Leaf", {50, 30, 70}, 30, "50 , 70 , "}, Eliminacion{"TheOnlyNode", {50}, 50, ""},
                    Eliminacion{"AbsentElement", {50, 30}, 99, "50 , 30 , "}),
    [](const testing::TestParamInfo<Eliminacion>& info) { return std::string(info.param.Nombre); });

// When a successor replaces the element, the node object stays and only its value changes: the
// node that held 70 now holds 80, and its left child and parent links still refer to the same
// objects. The second half shows the same at the root. The raw pointers are used after the
// deletion only because those nodes survive it.
TEST(EliminarConPadres, NodesKeepTheirPlaceUnlessTheyAreLifted)
{
    Arbol arbol = ConPadres({50, 70, 60, 80});
    const Arbin* setenta = arbol->Der.get();
    const Arbin* sesenta = setenta->Izq.get();
    arbol = Arbin::Eliminar(std::move(arbol), 70);
    ASSERT_EQ(arbol->Der.get(), setenta);
    EXPECT_EQ(setenta->Info, 80);
    EXPECT_EQ(setenta->Padre, arbol.get());
    EXPECT_EQ(setenta->Izq.get(), sesenta);
    EXPECT_EQ(sesenta->Padre, setenta);
    EXPECT_EQ(setenta->Der, nullptr);

    Arbol otro = ConPadres({50, 30, 70});
    const Arbin* raiz = otro.get();
    const Arbin* treinta = otro->Izq.get();
    otro = Arbin::Eliminar(std::move(otro), 50);
    EXPECT_EQ(otro.get(), raiz);
    EXPECT_EQ(otro->Info, 70);
    EXPECT_EQ(otro->Izq.get(), treinta);
    EXPECT_EQ(treinta->Padre, raiz);
}

// Repeats one random series of operations on a tree with parents, a tree without them and a
// std::set. Only 81 values are possible, so repeated insertions and deletions of absent elements
// come up often. The links are checked after each step, which names the first step that broke
// them; contents and shape are compared once at the end.
TEST(EliminarConPadres, ParentsStayRightThroughAnyMixOfInsertionsAndDeletions)
{
    std::mt19937 azar(20240607);
    std::uniform_int_distribution<int> elemento(-40, 40);
    std::bernoulli_distribution inserta(0.6);
    Arbol arbol;
    Arbol principal; // the main window's tree, built without parents, must stay without them
    std::set<int> esperado;
    for (int paso = 0; paso < 3000; ++paso) {
        const int e = elemento(azar);
        if (inserta(azar)) {
            arbol = Arbin::InsertarConPadre(std::move(arbol), nullptr, e, [](const std::string&) {});
            principal = Arbin::Insertar(std::move(principal), e, [](const std::string&) {});
            esperado.insert(e);
        } else {
            arbol = Arbin::Eliminar(std::move(arbol), e);
            principal = Arbin::Eliminar(std::move(principal), e);
            esperado.erase(e);
        }
        const std::string fallo = FalloDePadres(arbol.get());
        ASSERT_EQ(fallo, "") << "after step " << paso;
        // Deletion is shared by both kinds of tree, so lifting a child must not give it a parent
        // link in the tree that has none.
        ASSERT_TRUE(SinPadres(principal.get())) << "after step " << paso;
    }
    std::string inorden;
    for (int e : esperado)
        inorden += std::to_string(e) + " , ";
    std::string texto;
    // A set iterates in ascending order, which is what the inorder walk must give.
    Arbin::Inorden(arbol.get(), texto);
    EXPECT_EQ(texto, inorden);
    EXPECT_EQ(Preorden(arbol.get()), Preorden(principal.get()));
}

// The window's layout: cells of 32, the root's record centred 16 below the top, first spread W / 2.
LienzoGrabador DibujarComoLaVentana(const Arbin* arbol, int ancho)
{
    LienzoGrabador lienzo(ancho);
    Arbin::DibujarConPadre(arbol, ancho / 2 - 64, 16, 32, ancho / 2, Arbin::LadoRaiz, lienzo);
    return lienzo;
}

// The lines drawn, each with the pen's colour: "negra 348,32 -> 182,80" or "granate ...".
Textos Lineas(const LienzoGrabador& lienzo)
{
    Textos lineas;
    // Black is assumed at the start because child links are drawn before any call that sets the
    // pen.
    std::string color = "negra";
    for (const auto& llamada : lienzo.Llamadas) {
        // A pen of any other colour is kept as its full call, so an unexpected colour shows up in
        // the failed comparison. The substr(5) below keeps the space after "linea" as the
        // separator.
        if (llamada.rfind("pluma ", 0) == 0)
            color = llamada == "pluma 128,0,0" ? "granate" : llamada == "pluma 0,0,0" ? "negra" : llamada;
        else if (llamada.rfind("linea ", 0) == 0)
            lineas.push_back(color + llamada.substr(5));
    }
    return lineas;
}

// The calls that begin with clase, in drawing order; rfind with position 0 tests only the start of
// the text.
Textos Con(const LienzoGrabador& lienzo, const std::string& clase)
{
    Textos hallados;
    for (const auto& llamada : lienzo.Llamadas) {
        if (llamada.rfind(clase, 0) == 0)
            hallados.push_back(llamada);
    }
    return hallados;
}

// The top-left corner of every record, in drawing order: each record is four rectangles from the
// same corner, the whole row first.
Textos Registros(const LienzoGrabador& lienzo)
{
    Textos esquinas;
    const Textos rectangulos = Con(lienzo, "rectangulo ");
    for (std::size_t k = 0; k < rectangulos.size(); k += 4) {
        const std::string& r = rectangulos[k];
        // "rectangulo " is 11 characters long, so this takes the text up to the next space:
        // "rectangulo 332,16 460,48" gives "332,16".
        esquinas.push_back(r.substr(11, r.find(' ', 11) - 11));
    }
    return esquinas;
}

// The four rectangles shrink from the right, 128, 96, 64 and 32 wide, so their right edges leave
// the dividers at 428, 396 and 364. The element is written in the second cell, at 332 + 32 + 8 =
// 372. The root's stub starts in the middle of the third cell, 332 + 80 = 412, and ends 16 below
// the record.
TEST(DibujarConPadre, OneNodeIsARowOfFourWhiteCellsWithTheRootsStub)
{
    Arbol arbol = ConPadres({50});
    const LienzoGrabador lienzo = DibujarComoLaVentana(arbol.get(), 792);
    const Textos esperado{
        "brocha 255,255,255",
        "brocha solida",
        "rectangulo 332,16 460,48",
        "rectangulo 332,16 428,48",
        "rectangulo 332,16 396,48",
        "rectangulo 332,16 364,48",
        "brocha transparente",
        "texto 372,24 50",
        "pluma 128,0,0",
        "linea 412,32 -> 412,64",
        "pluma 0,0,0",
    };
    EXPECT_EQ(lienzo.Llamadas, esperado);
}

// The children stand 396 / 2 = 198 to each side of 332, at 134 and 530, and 64 lower. A black line
// runs from the middle of the first or fourth cell to the top of the child's element cell: 134 +
// 48 = 182. A maroon line runs from the child's third cell, 134 + 80 = 214, to the parent's lower
// edge at a cell divider, 364 for a left child and 428 for a right one.
TEST(DibujarConPadre, ChildLinksAreBlackAndParentLinksMaroon)
{
    Arbol arbol = ConPadres({50, 30, 70});
    const LienzoGrabador lienzo = DibujarComoLaVentana(arbol.get(), 792);
    const Textos lineas{
        "negra 348,32 -> 182,80",   "negra 444,32 -> 578,80",   "granate 412,32 -> 412,64",
        "granate 214,96 -> 364,48", "granate 610,96 -> 428,48",
    };
    EXPECT_EQ(Lineas(lienzo), lineas);
    EXPECT_EQ(Con(lienzo, "texto"), (Textos{"texto 372,24 50", "texto 174,88 30", "texto 570,88 70"}));
    EXPECT_EQ(Registros(lienzo), (Textos{"332,16", "134,80", "530,80"}));
    // The child links are drawn before the record's white cells, which cover their start.
    EXPECT_EQ(lienzo.Llamadas.front(), "linea 348,32 -> 182,80");
}

TEST(DibujarConPadre, DeepLevelsKeepHalvingAndMayOverlap)
{
    // A full tree of four levels in a 1024-wide box: the lowest records are 128 apart and touch.
    Arbol arbol = ConPadres({80, 40, 120, 20, 60, 100, 140, 10, 30, 50, 70, 90, 110, 130, 150});
    // Offsets are 256, 128 and 64, so the leftmost record is at 448 - 256 - 128 - 64 = 0.
    // Neighbours at the bottom are 2 * 64 = 128 apart, exactly one record's width; a narrower box
    // would make them overlap.
    const LienzoGrabador lienzo = DibujarComoLaVentana(arbol.get(), 1024);
    Textos abajo;
    for (const auto& esquina : Registros(lienzo)) {
        if (esquina.ends_with(",208"))
            abajo.push_back(esquina);
    }
    EXPECT_EQ(abajo, (Textos{"0,208", "128,208", "256,208", "384,208", "512,208", "640,208", "768,208", "896,208"}));
    EXPECT_EQ(Lineas(lienzo).back(), "granate 976,224 -> 928,176"); // 150 up to 140's third and fourth cells
}

TEST(DibujarConPadre, AnEmptyTreeDrawsNothing)
{
    EXPECT_TRUE(DibujarComoLaVentana(nullptr, 792).Llamadas.empty());
}

// An empty list of calls stands for an element that is not in the tree: the search must return
// false and draw nothing.
struct Busqueda
{
    int Elemento;
    Textos Llamadas;

    friend void PrintTo(const Busqueda& caso, std::ostream* salida) { *salida << caso.Elemento; }
};

class BuscarConPadre : public testing::TestWithParam<Busqueda>
{
};

TEST_P(BuscarConPadre, FramesTheFoundElementCellWhereItIsDrawn)
{
    Arbol arbol = ConPadres({50, 30, 70, 60});
    LienzoGrabador lienzo(792);
    // The same start and spread as drawing in a width of 792. The tree is not drawn here, so the
    // search has to work out the cell's place on its way down, and its arithmetic must stay in
    // step with the drawing's.
    const bool encontrado = Arbin::BuscarConPadre(arbol.get(), GetParam().Elemento, 332, 16, 32, 396, lienzo);
    EXPECT_EQ(encontrado, !GetParam().Llamadas.empty());
    EXPECT_EQ(lienzo.Llamadas, GetParam().Llamadas);
}

// The calls for one highlight. The pen must go back to black and width 2 afterwards, or later
// lines would come out thick and maroon.
Textos Marco(const std::string& rectangulo)
{
    return {"pluma 128,0,0", "ancho 3", "brocha transparente", "rectangulo " + rectangulo, "pluma 0,0,0", "ancho 2"};
}

// The frame lies 3 inside the element's cell. For 60 the record starts at 530 - 99 = 431, with the
// spread halved twice from 396, so its second cell starts at 463 and the frame at 466; vertically
// it is 144 + 3 = 147.
INSTANTIATE_TEST_SUITE_P(Casos, BuscarConPadre,
                         testing::Values(Busqueda{50, Marco("367,19 393,45")}, Busqueda{30, Marco("169,83 195,109")},
                                         Busqueda{70, Marco("565,83 591,109")}, Busqueda{60, Marco("466,147 492,173")},
                                         Busqueda{65, {}}, Busqueda{-5, {}}));

} // namespace
