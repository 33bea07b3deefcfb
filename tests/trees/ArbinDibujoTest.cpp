/*
 * Draws small ordered trees on a recording canvas and compares the recorded strokes with
 * coordinates worked out by hand. Drawing also stores each node's place in its X and Y, so several
 * tests draw first and read those fields afterwards. Most tests go through a local helper that
 * fixes the window's layout and returns the filtered strokes.
 */
#include "ArbolesDePrueba.h"
#include "LienzoGrabador.h"
#include "trees/Arbin.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Arbol = Arbin::Arbol;
using Trazos = std::vector<std::string>;

Arbol Construir(const std::vector<int>& elementos)
{
    return ArbolesDePrueba::Construir<Arbin>(elementos);
}

// The window's layout: root at (W / 2 - 16, 32), first spread W / 2, r = 16.
Trazos Dibujar(Arbin* arbol, int ancho = 768)
{
    LienzoGrabador lienzo(ancho);
    Arbin::Dibujar(arbol, ancho / 2 - 16, 32, 16, ancho / 2, lienzo);
    return lienzo.Trazos();
}

TEST(Dibujar, OneNodeWithItsLabelBelowThePicture)
{
    Arbol arbol = Construir({5});
    EXPECT_EQ(Dibujar(arbol.get()), (Trazos{"dibujo nodo 368,32", "texto 376,66 5"}));
    EXPECT_EQ(arbol->X, 368);
    EXPECT_EQ(arbol->Y, 32);
    EXPECT_EQ(Dibujar(arbol.get(), 500), (Trazos{"dibujo nodo 234,32", "texto 242,66 5"}));
}

// A level moves 64 down and half the previous spread sideways: from 368 with spread 384 the
// children stand at 368 - 192 = 176 and 368 + 192 = 560, and the next level uses 96. Lines join
// picture centres, 16 right of and below the corner.
TEST(Dibujar, LinesBeforePicturesLabelsAfterChildrenHalfTheSpreadAway)
{
    Arbol arbol = Construir({5, 3, 8, -12});
    const Trazos esperado{
        "linea 384,48 -> 192,112", "linea 384,48 -> 576,112", "dibujo nodo 368,32", "texto 376,66 5",
        "linea 192,112 -> 96,176", "dibujo nodo 176,96",      "texto 184,130 3", //
        "dibujo nodo 80,160",      "texto 88,194 -12", //
        "dibujo nodo 560,96",      "texto 568,130 8", //
    };
    EXPECT_EQ(Dibujar(arbol.get()), esperado);
    EXPECT_EQ(arbol->Izq->X, 176);
    EXPECT_EQ(arbol->Der->X, 560);
    EXPECT_EQ(arbol->Der->Y, 96);
    EXPECT_EQ(arbol->Izq->Izq->X, 80);
    EXPECT_EQ(arbol->Izq->Izq->Y, 160);
}

TEST(Dibujar, DeepTreesGoStraightDownOnceTheOffsetReachesZero)
{
    std::vector<int> ascendentes;
    for (int e = 1; e <= 12; ++e)
        ascendentes.push_back(e);
    Arbol arbol = Construir(ascendentes);
    // The spread halves as an integer, so 3 gives 1 and 1 gives 0; from there X stays at 750.
    Dibujar(arbol.get());
    // Offsets 192, 96, 48, 24, 12, 6, 3, 1, 0, 0, 0.
    const int esperadoX[] = {368, 560, 656, 704, 728, 740, 746, 749, 750, 750, 750, 750};
    const Arbin* nodo = arbol.get();
    for (int nivel = 0; nivel < 12; ++nivel, nodo = nodo->Der.get()) {
        ASSERT_NE(nodo, nullptr);
        EXPECT_EQ(nodo->X, esperadoX[nivel]) << "level " << nivel;
        EXPECT_EQ(nodo->Y, 32 + 64 * nivel) << "level " << nivel; // below the bottom edge too
    }
}

TEST(Dibujar, AnEmptyTreeDrawsNothing)
{
    EXPECT_TRUE(Dibujar(nullptr).empty());
}

// Reads the raw calls, because the filtered strokes leave out the brush change that must come just
// before the label.
TEST(Dibujar, LabelsAreWrittenWithAClearBrush)
{
    Arbol arbol = Construir({7});
    LienzoGrabador lienzo;
    Arbin::Dibujar(arbol.get(), 0, 0, 16, 0, lienzo);
    EXPECT_EQ(lienzo.Llamadas, (Trazos{"dibujo nodo 0,0", "brocha transparente", "texto 8,34 7"}));
}

} // namespace
