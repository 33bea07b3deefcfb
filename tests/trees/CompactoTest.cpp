// The compact layout: every subtree as narrow as it can be without overlaps, every parent centred
// over its children, in every window's drawing.
#include "Arboles123.h"
#include "ArbolesDePrueba.h"
#include "LienzoGrabador.h"
#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"
#include "trees/DibujosDeVentana.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <set>
#include <vector>

namespace {

using DibujosDeVentana::Medida;

// A box narrower than any drawing: the drawings start at the margin.
constexpr Medida Estrecha{1, 324};

// Distinct keys from 1 to 999 (labels up to 30 pixels wide) in a random order.
std::vector<int> ClavesAlAzar(int cuantas, unsigned semilla)
{
    std::vector<int> claves(999);
    std::iota(claves.begin(), claves.end(), 1);
    std::mt19937 azar(semilla);
    std::shuffle(claves.begin(), claves.end(), azar);
    claves.resize(static_cast<std::size_t>(cuantas));
    return claves;
}

// No two places taken by nodes touch.
void ExpectSinEncimar(const std::vector<Zona>& nodos)
{
    for (std::size_t i = 0; i < nodos.size(); ++i) {
        for (std::size_t j = i + 1; j < nodos.size(); ++j)
            ASSERT_FALSE(nodos[i].Toca(nodos[j])) << "nodes " << i << " and " << j;
    }
}

// Every parent centred over its children, a lone child half a picture and a gap to its side;
// counts the nodes.
template<class N>
int ExpectCentrados(const N* nodo)
{
    if (!nodo)
        return 0;
    const N* izq = nodo->Izq.get();
    const N* der = nodo->Der.get();
    if (izq && der) {
        EXPECT_LE(std::abs(2 * nodo->X - (izq->X + der->X)), 1) << nodo->Info;
    } else if (izq) {
        EXPECT_EQ(nodo->X - izq->X, 20) << nodo->Info;
    } else if (der) {
        EXPECT_EQ(der->X - nodo->X, 20) << nodo->Info;
    }
    for (const N* hijo : {izq, der}) {
        if (hijo) {
            EXPECT_EQ(hijo->Y, nodo->Y + 64);
        }
    }
    return 1 + ExpectCentrados(izq) + ExpectCentrados(der);
}

class OrdenadoCompacto : public testing::TestWithParam<unsigned>
{
};

TEST_P(OrdenadoCompacto, NoTwoNodesOverlapParentsAreCentredAndTheDrawingIsNarrowerThanAColumnANode)
{
    for (int cuantas : {1, 2, 7, 40, 150}) {
        Arbin::Arbol arbol = ArbolesDePrueba::Construir<Arbin>(ClavesAlAzar(cuantas, GetParam() + cuantas));
        LienzoGrabador lienzo(100, 324);
        const Medida compacta = DibujosDeVentana::ArbolOrdenado(lienzo, arbol.get(), Estrecha, Disposicion::Compacta);
        const std::vector<Zona> nodos = lienzo.Nodos();
        ASSERT_EQ(static_cast<int>(nodos.size()), cuantas);
        ExpectSinEncimar(nodos);
        EXPECT_EQ(ExpectCentrados(arbol.get()), cuantas);
        // Everything within the drawing's size, the leftmost node at the margin.
        int izquierda = INT32_MAX;
        for (const Zona& z : nodos) {
            izquierda = std::min(izquierda, z.X1);
            EXPECT_LE(z.X2, compacta.Ancho);
        }
        EXPECT_EQ(izquierda, DibujosDeVentana::Margen);
        // A column a node, as the spread-out layout has, is wider once there are three nodes.
        LienzoGrabador otro(100, 324);
        const Medida repartida = DibujosDeVentana::ArbolOrdenado(otro, arbol.get(), Estrecha, Disposicion::Repartida);
        if (cuantas >= 3) {
            EXPECT_LT(compacta.Ancho, repartida.Ancho) << cuantas;
        }
        EXPECT_EQ(compacta.Alto, repartida.Alto);
    }
}

INSTANTIATE_TEST_SUITE_P(Semillas, OrdenadoCompacto, testing::Values(1u, 2u, 3u, 4u, 5u));

TEST(Compacto, AFullTreeIsAsWideAsItsLeavesSideBySide)
{
    // 15 keys in a full tree of four levels: eight leaves, each a picture wide and a gap apart.
    Arbin::Arbol arbol = ArbolesDePrueba::Construir<Arbin>({8, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15});
    LienzoGrabador lienzo(100, 324);
    const Medida medida = DibujosDeVentana::ArbolOrdenado(lienzo, arbol.get(), Estrecha, Disposicion::Compacta);
    EXPECT_EQ(medida.Ancho, 16 + 7 * 40 + 32 + 16);
    EXPECT_EQ(arbol->X, 16 + (7 * 40) / 2);
}

TEST(Compacto, ANarrowDrawingIsCentredAndClearOfTheReservedColumn)
{
    Arbin::Arbol arbol = ArbolesDePrueba::Construir<Arbin>({50, 30, 70});
    for (Disposicion disposicion : {Disposicion::Repartida, Disposicion::Compacta}) {
        LienzoGrabador lienzo;
        const Medida medida = DibujosDeVentana::ArbolOrdenado(lienzo, arbol.get(), {768, 324}, disposicion);
        const int ancho = arbol->Der->X + 32 - arbol->Izq->X;
        EXPECT_LE(std::abs(arbol->Izq->X - (768 - ancho) / 2), 1);
        EXPECT_EQ(medida.Ancho, arbol->Izq->X + ancho + DibujosDeVentana::Margen);
        // A wide reserved column pushes it right of itself.
        DibujosDeVentana::ArbolOrdenado(lienzo, arbol.get(), {768, 324, 500}, disposicion);
        EXPECT_EQ(arbol->Izq->X, 500 + DibujosDeVentana::Margen);
    }
    // The default layout takes no notice.
    LienzoGrabador lienzo;
    DibujosDeVentana::ArbolOrdenado(lienzo, arbol.get(), {768, 324, 500}, Disposicion::Normal);
    EXPECT_EQ(arbol->X, 768 / 2 - 16);
}

TEST(Compacto, ADeepChainIsLaidOutWithoutOverlaps)
{
    std::vector<int> claves(3000);
    std::iota(claves.begin(), claves.end(), 1);
    Arbin::Arbol arbol = ArbolesDePrueba::Construir<Arbin>(claves);
    LienzoGrabador lienzo(100, 324);
    const Medida medida = DibujosDeVentana::ArbolOrdenado(lienzo, arbol.get(), Estrecha, Disposicion::Compacta);
    // Each node 20 right of its parent; the last one's label, "3000", 8 + 40 wide.
    EXPECT_EQ(medida.Ancho, 16 + 2999 * 20 + 48 + 16);
    const Arbin* n = arbol.get();
    for (int nivel = 0; n; ++nivel, n = n->Der.get())
        ASSERT_EQ(n->X, 16 + 20 * nivel);
}

// A surface that shows only a part of the drawing.
class LienzoEnParte : public LienzoGrabador
{
public:
    explicit LienzoEnParte(Zona visible)
        : visible_(visible)
    { }
    Zona Visible() const override { return visible_; }

private:
    Zona visible_;
};

TEST(Compacto, WhatIsSeenOfADrawingIsDrawnWhereverItsNodesStand)
{
    // A left subtree reaching right of its parent: every node the part seen holds is drawn.
    Arbin::Arbol arbol = ArbolesDePrueba::Construir<Arbin>(ClavesAlAzar(300, 11));
    LienzoGrabador todo(100, 324);
    DibujosDeVentana::ArbolOrdenado(todo, arbol.get(), Estrecha, Disposicion::Compacta);
    const std::vector<Zona> nodos = todo.Nodos();
    for (const Zona visible : {Zona{400, 0, 700, 2000}, Zona{1000, 300, 1300, 900}, Zona{0, 500, 200, 3000}}) {
        LienzoEnParte parte(visible);
        DibujosDeVentana::ArbolOrdenado(parte, arbol.get(), Estrecha, Disposicion::Compacta, Posiciones::Guardadas);
        const std::vector<Zona> dibujados = parte.Nodos();
        const std::set<std::pair<int, int>> vistos = [&] {
            std::set<std::pair<int, int>> v;
            for (const Zona& z : dibujados)
                v.insert({z.X1, z.Y1});
            return v;
        }();
        for (const Zona& z : nodos) {
            if (z.Toca(visible)) {
                EXPECT_TRUE(vistos.count({z.X1, z.Y1})) << z.X1 << "," << z.Y1;
            }
        }
    }
}

TEST(Compacto, TheOtherWindowsDrawingsNeitherOverlap)
{
    for (unsigned semilla : {21u, 22u, 23u}) {
        const std::vector<int> claves = ClavesAlAzar(80, semilla);
        A123::Arbol arbol123 = Arboles123::Construir(claves);
        LienzoGrabador lienzo123(100, 324);
        DibujosDeVentana::Arbol123(lienzo123, arbol123.get(), Estrecha, Disposicion::Compacta);
        ExpectSinEncimar(lienzo123.Nodos());

        Arbin::Arbol conPadre = ArbolesDePrueba::ConstruirConPadre<Arbin>(claves);
        LienzoGrabador lienzoPadre(100, 324);
        const Medida compacta
            = DibujosDeVentana::ArbolConPadre(lienzoPadre, conPadre.get(), Estrecha, Disposicion::Compacta);
        const Medida repartida
            = DibujosDeVentana::ArbolConPadre(lienzoPadre, conPadre.get(), Estrecha, Disposicion::Repartida);
        EXPECT_LT(compacta.Ancho, repartida.Ancho);
        LienzoGrabador otra(100, 324);
        DibujosDeVentana::ArbolConPadre(otra, conPadre.get(), Estrecha, Disposicion::Compacta);
        const std::vector<Zona> registros = otra.Nodos();
        ASSERT_EQ(registros.size(), claves.size());
        ExpectSinEncimar(registros);
    }
}

} // namespace
