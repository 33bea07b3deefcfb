#include "A123.h"
#include "Arboles123.h"
#include "LienzoGrabador.h"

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

TEST(A123Dibujar, EachLevelIs96PixelsLowerWithHalfTheSpread)
{
    Arbol arbol = Construir({1, 2, 3, 4, 5});
    Dibujar(arbol.get(), 500);
    // Root at 250 - 32; offsets 125, then 62.
    EXPECT_EQ(arbol->X, 218);
    EXPECT_EQ(arbol->Der->X, 343);
    EXPECT_EQ(arbol->Der->Y, 128);
    EXPECT_EQ(arbol->Der->Der->X, 405);
    EXPECT_EQ(arbol->Der->Der->Y, 224);
}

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
                                         CasoBusqueda{80, true, {"dibujo resaltado 640,224"}},
                                         CasoBusqueda{45, false, {}}, CasoBusqueda{-1, false, {}}));

} // namespace
