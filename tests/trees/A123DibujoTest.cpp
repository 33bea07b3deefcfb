#include "Arboles123.h"
#include "LienzoGrabador.h"
#include "trees/A123.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Arbol = A123::Arbol;
using Arboles123::Construir;
using Trazos = std::vector<std::string>;

// The window's layout: root at (W / 2 - 32, 32), pictures of 32, first spread W / 2.
Trazos Dibujar(A123* arbol, int ancho = 768)
{
    LienzoGrabador lienzo(ancho);
    A123::Dibujar(arbol, ancho / 2 - 32, 32, 32, ancho / 2, lienzo);
    return lienzo.Trazos();
}

TEST(A123Dibujar, ANodeWithOneKeyIsOnePictureAndOneLabel)
{
    Arbol arbol = Construir({5});
    LienzoGrabador lienzo;
    A123::Dibujar(arbol.get(), 352, 32, 32, 384, lienzo);
    EXPECT_EQ(lienzo.Llamadas, (Trazos{"pluma 0,0,0", "dibujo nodo 352,32", "brocha transparente", "texto 360,66 5"}));
    EXPECT_EQ(arbol->X, 352);
    EXPECT_EQ(arbol->Y, 32);
}

TEST(A123Dibujar, LinesRunFromTheNodesBottomToWhereTheChildsPicturesMeet)
{
    Arbol arbol = Construir({30, 50, 10, 40, 60, -12});
    ASSERT_EQ(Arboles123::Forma(arbol.get()), "[30 50]([-12 10],[40],[60])");
    const Trazos esperado{
        "linea 352,62 -> 192,128", "linea 383,62 -> 383,128", "linea 416,62 -> 576,128", //
        "dibujo nodo 352,32",      "dibujo nodo 385,32",      "texto 360,66 30",         "texto 392,66 50",
        "dibujo nodo 160,128",     "dibujo nodo 193,128",     "texto 168,162 -12",       "texto 200,162 10",
        "dibujo nodo 352,128",     "texto 360,162 40", //
        "dibujo nodo 544,128",     "texto 552,162 60", //
    };
    EXPECT_EQ(Dibujar(arbol.get()), esperado);
    EXPECT_EQ(arbol->Izq->X, 160);
    EXPECT_EQ(arbol->Centro->X, 352); // straight under its parent
    EXPECT_EQ(arbol->Der->X, 544);
    EXPECT_EQ(arbol->Der->Y, 128);
}

TEST(A123Dibujar, EachLevelIs96PixelsLowerWithAThirdOfTheOffset)
{
    Arbol arbol = Construir({1, 2, 3, 4, 5, 6, 7});
    const Trazos trazos = Dibujar(arbol.get(), 500);
    // Root at 250 - 32; offsets 125, then 41, then 13.
    EXPECT_EQ(arbol->X, 218);
    EXPECT_EQ(arbol->Der->X, 343);
    EXPECT_EQ(arbol->Der->Y, 128);
    EXPECT_EQ(arbol->Der->Der->X, 384);
    EXPECT_EQ(arbol->Der->Der->Y, 224);
    EXPECT_EQ(arbol->Der->Der->Der->X, 397);
    EXPECT_EQ(arbol->Der->Der->Der->Y, 320);
    // The line to a child ends where the child's two pictures meet.
    for (const char* linea : {"linea 282,62 -> 375,128", "linea 407,158 -> 416,224", "linea 448,254 -> 429,320"})
        EXPECT_NE(std::find(trazos.begin(), trazos.end(), linea), trazos.end()) << linea;
}

// The place a node takes on the paint box: its pictures (65 pixels wide with two keys, two 32-pixel
// pictures and a gap of 1; 32 with one) and its labels below them.
struct Rectangulo
{
    int Izquierda, Arriba, Derecha, Abajo; // right and bottom exclusive
    bool Corta(const Rectangulo& r) const
    {
        return Izquierda < r.Derecha && r.Izquierda < Derecha && Arriba < r.Abajo && r.Arriba < Abajo;
    }
};

// The nodes placed with an offset from their parent of at least minimo pixels (and the root), with
// the offset each level's nodes stand from their parents: d / 2 at the root's children, then a
// third of the level above.
void Lugares(const A123* nodo, int desplazamiento, int minimo, std::vector<Rectangulo>& lugares)
{
    if (!nodo)
        return;
    const int ancho = nodo->TieneDosClaves() ? 65 : 32;
    lugares.push_back({nodo->X, nodo->Y, nodo->X + ancho, nodo->Y + 32 + 2 + 16});
    if (desplazamiento < minimo)
        return;
    for (const A123* hijo : {nodo->Izq.get(), nodo->Centro.get(), nodo->Der.get()})
        Lugares(hijo, desplazamiento / 3, minimo, lugares);
}

struct CasoSinSolapes
{
    const char* Nombre;
    std::vector<int> Elementos;
    int Ancho; // of the paint box
    std::size_t Nodos; // that stand wide enough apart to be compared
};

class A123SinSolapes : public testing::TestWithParam<CasoSinSolapes>
{
};

TEST_P(A123SinSolapes, NoTwoNodesTouchWhereTheOffsetLeavesRoomForThem)
{
    const CasoSinSolapes& caso = GetParam();
    Arbol arbol = Construir(caso.Elementos);
    Dibujar(arbol.get(), caso.Ancho);
    std::vector<Rectangulo> lugares;
    Lugares(arbol.get(), caso.Ancho / 2 / 2, 66, lugares);
    ASSERT_EQ(lugares.size(), caso.Nodos) << Arboles123::Forma(arbol.get());
    for (std::size_t i = 0; i < lugares.size(); ++i) {
        for (std::size_t j = i + 1; j < lugares.size(); ++j)
            EXPECT_FALSE(lugares[i].Corta(lugares[j]))
                << "nodes at " << lugares[i].Izquierda << "," << lugares[i].Arriba << " and " << lugares[j].Izquierda
                << "," << lugares[j].Arriba;
    }
}

// Three full levels: a root with three children, each with three children of its own.
const std::vector<int> Lleno{100, 200, 40,  60,  140, 160, 240, 260, 10,  20,  45,  50,  70,
                             80,  110, 120, 145, 150, 170, 180, 210, 220, 245, 250, 270, 280};
// The left child's right child and the middle child's left child: once drawn on the same spot.
const std::vector<int> Vecinos{50, 70, 20, 30, 60, 65, 40, 55};
const std::vector<int> Mezcla{500, 900, 100, 300, 600, 800, 950, 990, 50, 200, 350, 400, 650, 700, 850, 870, 920, 930};
// Down the middle, where a level's three children and their own children crowd together.
const std::vector<int> Centros{500, 900, 600, 800, 650, 700, 620, 630, 660, 670, 750, 760, 610, 680, 790};

INSTANTIATE_TEST_SUITE_P(
    Casos, A123SinSolapes,
    testing::Values(CasoSinSolapes{"vecinos_1280", Vecinos, 1280, 5}, CasoSinSolapes{"vecinos_772", Vecinos, 772, 3},
                    CasoSinSolapes{"lleno_1280", Lleno, 1280, 13}, CasoSinSolapes{"lleno_772", Lleno, 772, 4},
                    CasoSinSolapes{"mezcla_1280", Mezcla, 1280, 10}, CasoSinSolapes{"mezcla_772", Mezcla, 772, 4},
                    CasoSinSolapes{"centros_2560", Centros, 2560, 6}),
    [](const testing::TestParamInfo<CasoSinSolapes>& info) { return info.param.Nombre; });

TEST(A123Dibujar, AnEmptyTreeDrawsNothing)
{
    EXPECT_TRUE(Dibujar(nullptr).empty());
}

struct CasoBusqueda
{
    int Elemento;
    bool Encontrado;
    Trazos Resaltado;
};

class A123Busqueda : public testing::TestWithParam<CasoBusqueda>
{
};

TEST_P(A123Busqueda, HighlightsTheFoundKeysPictureWhereItWasDrawn)
{
    Arbol arbol = Construir({50, 30, 70, 40, 20, 60, 80, 10});
    Dibujar(arbol.get());
    LienzoGrabador lienzo;
    EXPECT_EQ(A123::Buscar(arbol.get(), GetParam().Elemento, lienzo), GetParam().Encontrado);
    EXPECT_EQ(lienzo.Llamadas, GetParam().Resaltado);
}

INSTANTIATE_TEST_SUITE_P(Casos, A123Busqueda,
                         testing::Values(CasoBusqueda{30, true, {"dibujo resaltado 352,32"}},
                                         CasoBusqueda{50, true, {"dibujo resaltado 385,32"}}, // 33 to the right
                                         CasoBusqueda{20, true, {"dibujo resaltado 193,128"}},
                                         CasoBusqueda{40, true, {"dibujo resaltado 352,128"}},
                                         CasoBusqueda{80, true, {"dibujo resaltado 608,224"}}, // a third of 192 right
                                         CasoBusqueda{45, false, {}}, CasoBusqueda{-1, false, {}}));

} // namespace
