#include "trees/DibujosDeVentana.h"

#include "Arboles123.h"
#include "ArbolesDePrueba.h"
#include "LienzoGrabador.h"
#include "trees/A123.h"
#include "trees/Alcance.h"
#include "trees/Arbin.h"
#include "trees/Arbsin.h"
#include "trees/Avl.h"
#include "trees/Columnas.h"
#include "trees/LienzoVisible.h"
#include "trees/Tabsim.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using DibujosDeVentana::Medida;
using Trazos = std::vector<std::string>;
using Textos = std::vector<std::string>;

// The paint box the drawings below are laid out for.
constexpr Medida Caja{1280, 800};

std::string Texto(const Zona& z)
{
    return std::to_string(z.X1) + "," + std::to_string(z.Y1) + " - " + std::to_string(z.X2) + ","
        + std::to_string(z.Y2);
}

// Every pair of places that overlap, as text; empty when none do.
std::vector<std::string> Solapes(const std::vector<Zona>& lugares)
{
    std::vector<std::string> solapes;
    for (std::size_t i = 0; i < lugares.size(); ++i) {
        for (std::size_t j = i + 1; j < lugares.size(); ++j) {
            if (lugares[i].Toca(lugares[j]))
                solapes.push_back(Texto(lugares[i]) + " and " + Texto(lugares[j]));
        }
    }
    return solapes;
}

// Whether the box holds everything drawn, from the origin: lines' ends may lie on its edge.
void ExpectDentro(const LienzoGrabador& lienzo, Medida medida)
{
    for (const Pieza& pieza : lienzo.Piezas) {
        const int holgura = pieza.Tipo == Pieza::Linea ? 1 : 0;
        EXPECT_GE(pieza.Caja.X1, 0) << pieza.Escrito << " " << Texto(pieza.Caja);
        EXPECT_GE(pieza.Caja.Y1, 0) << pieza.Escrito << " " << Texto(pieza.Caja);
        EXPECT_LE(pieza.Caja.X2, medida.Ancho + holgura) << pieza.Escrito << " " << Texto(pieza.Caja);
        EXPECT_LE(pieza.Caja.Y2, medida.Alto + holgura) << pieza.Escrito << " " << Texto(pieza.Caja);
    }
}

// The nodes of a binary tree in inorder, and in preorder (the order they are drawn in).
template<class Nodo>
void Inorden(const Nodo* nodo, std::vector<const Nodo*>& nodos)
{
    if (!nodo)
        return;
    Inorden(nodo->Izq.get(), nodos);
    nodos.push_back(nodo);
    Inorden(nodo->Der.get(), nodos);
}

template<class Nodo>
void Preorden(const Nodo* nodo, int nivel, std::vector<std::pair<const Nodo*, int>>& nodos)
{
    if (!nodo)
        return;
    nodos.push_back({nodo, nivel});
    Preorden(nodo->Izq.get(), nivel + 1, nodos);
    Preorden(nodo->Der.get(), nivel + 1, nodos);
}

// The elements of the trees drawn below, and what they test.
struct CasoArbol
{
    const char* Nombre;
    std::vector<int> Elementos;

    friend void PrintTo(const CasoArbol& caso, std::ostream* salida) { *salida << caso.Nombre; }
};

const CasoArbol CasosBinarios[] = {
    {"uno", {7}},
    {"cadena_a_la_derecha", ArbolesDePrueba::Serie(1, 60, 1)},
    {"cadena_a_la_izquierda", ArbolesDePrueba::Serie(60, 60, -1)},
    {"zigzag", ArbolesDePrueba::Zigzag(40)},
    {"completo", ArbolesDePrueba::Completo(7)},
    {"aleatorio_100", ArbolesDePrueba::Desordenados(-500, 100, 10)},
    {"aleatorio_1000", ArbolesDePrueba::Desordenados(-5000, 1000, 10)},
    {"etiquetas_anchas", {0, INT32_MIN, INT32_MAX, -1000000, 1000000, 5, -5, 123456789, -99}},
    {"la_mas_ancha_es_la_mayor", {-5, 3, 123456789, 7, -9}},
};

class Binario : public testing::TestWithParam<CasoArbol>
{
};

std::string Nombre(const testing::TestParamInfo<CasoArbol>& info)
{
    return info.param.Nombre;
}

// The windows whose drawings are tested below: how each builds its tree and draws it, and where its
// root stands.
struct Ordenado
{
    using Nodo = Arbin;
    static constexpr int RaizY = 32;
    static Arbin::Arbol Construir(const std::vector<int>& e) { return ArbolesDePrueba::Construir<Arbin>(e); }
    static Medida Dibujar(Lienzo& lienzo, Arbin* arbol, Disposicion disposicion,
                          Posiciones posiciones = Posiciones::Calcular)
    {
        return DibujosDeVentana::ArbolOrdenado(lienzo, arbol, Caja, disposicion, posiciones);
    }
};

struct Balanceado
{
    using Nodo = AVL;
    static constexpr int RaizY = 32;
    static AVL::Arbol Construir(const std::vector<int>& e) { return ArbolesDePrueba::Construir<AVL>(e); }
    static Medida Dibujar(Lienzo& lienzo, AVL* arbol, Disposicion disposicion,
                          Posiciones posiciones = Posiciones::Calcular)
    {
        return DibujosDeVentana::ArbolAVL(lienzo, arbol, Caja, true, disposicion, posiciones);
    }
};

// The AVL window with each node's factor and height written beside it.
struct BalanceadoAnotado : Balanceado
{
    static Medida Dibujar(Lienzo& lienzo, AVL* arbol, Disposicion disposicion,
                          Posiciones posiciones = Posiciones::Calcular)
    {
        return DibujosDeVentana::ArbolAVL(lienzo, arbol, Caja, true, disposicion, posiciones, {true, true});
    }
};

struct ConPadre
{
    using Nodo = Arbin;
    static constexpr int RaizY = 16;
    static Arbin::Arbol Construir(const std::vector<int>& e) { return ArbolesDePrueba::ConstruirConPadre<Arbin>(e); }
    static Medida Dibujar(Lienzo& lienzo, Arbin* arbol, Disposicion disposicion,
                          Posiciones posiciones = Posiciones::Calcular)
    {
        return DibujosDeVentana::ArbolConPadre(lienzo, arbol, Caja, disposicion, posiciones);
    }
};

struct DosTres
{
    using Nodo = A123;
    static A123::Arbol Construir(const std::vector<int>& e) { return Arboles123::Construir(e); }
    static Medida Dibujar(Lienzo& lienzo, A123* arbol, Disposicion disposicion,
                          Posiciones posiciones = Posiciones::Calcular)
    {
        return DibujosDeVentana::Arbol123(lienzo, arbol, Caja, disposicion, posiciones);
    }
};

// Spread out, no two nodes (picture or record, and label) overlap; each node has its own column, in
// inorder, so the labels read the elements in order from left to right; each level stands 64 pixels
// below the one above, as in the default layout; every node holds the position it was drawn at.
template<class Ventana>
void ExpectRepartido(const std::vector<int>& elementos)
{
    using Nodo = typename Ventana::Nodo;
    typename Nodo::Arbol arbol = Ventana::Construir(elementos);
    LienzoGrabador lienzo(Caja.Ancho, Caja.Alto);
    Ventana::Dibujar(lienzo, arbol.get(), Disposicion::Repartida);

    const std::vector<Zona> nodos = lienzo.Nodos();
    ASSERT_EQ(nodos.size(), static_cast<std::size_t>(Nodo::Peso(arbol.get())));
    EXPECT_EQ(Solapes(nodos), std::vector<std::string>{});

    std::vector<const Nodo*> enOrden;
    Inorden(arbol.get(), enOrden);
    for (std::size_t k = 1; k < enOrden.size(); ++k)
        EXPECT_LT(enOrden[k - 1]->X + 32, enOrden[k]->X) << enOrden[k]->Info;

    std::vector<std::pair<const Nodo*, int>> dibujados;
    Preorden(arbol.get(), 0, dibujados);
    ASSERT_EQ(dibujados.size(), nodos.size());
    for (std::size_t k = 0; k < nodos.size(); ++k) {
        const auto [nodo, nivel] = dibujados[k];
        EXPECT_EQ(nodo->Y, Ventana::RaizY + 64 * nivel) << nodo->Info;
        EXPECT_EQ(nodos[k].X1, nodo->X) << nodo->Info; // the picture or record, the node's left edge
        EXPECT_EQ(nodos[k].Y1, nodo->Y) << nodo->Info;
    }
}

TEST_P(Binario, SpreadOutEveryNodeHasItsOwnColumnInOrderAndNoneOverlap)
{
    ExpectRepartido<Ordenado>(GetParam().Elementos);
    ExpectRepartido<Balanceado>(GetParam().Elementos);
    ExpectRepartido<ConPadre>(GetParam().Elementos);
}

// In both layouts the size returned holds everything drawn; in the default one it is the paint
// box's width, and its height reaches below the lowest label.
template<class Ventana>
void ExpectMedida(const std::vector<int>& elementos)
{
    auto arbol = Ventana::Construir(elementos);
    for (const Disposicion disposicion : {Disposicion::Normal, Disposicion::Repartida}) {
        LienzoGrabador lienzo(Caja.Ancho, Caja.Alto);
        const Medida medida = Ventana::Dibujar(lienzo, arbol.get(), disposicion);
        const Zona todo = lienzo.Todo();
        if (disposicion == Disposicion::Normal) {
            EXPECT_EQ(medida.Ancho, Caja.Ancho);
            EXPECT_GE(todo.Y1, 0);
            EXPECT_LE(todo.Y2, medida.Alto);
        } else {
            ExpectDentro(lienzo, medida);
            EXPECT_GT(medida.Ancho, todo.X2);
        }
        EXPECT_GT(medida.Alto, todo.Y2);
        EXPECT_LE(medida.Alto, todo.Y2 + 2 * DibujosDeVentana::Margen);
    }
}

TEST_P(Binario, TheSizeReturnedHoldsTheWholeDrawingInBothLayouts)
{
    ExpectMedida<Ordenado>(GetParam().Elementos);
    ExpectMedida<Balanceado>(GetParam().Elementos);
    ExpectMedida<BalanceadoAnotado>(GetParam().Elementos);
    ExpectMedida<ConPadre>(GetParam().Elementos);
}

// Drawn through a surface that shows a part only, the drawing leaves out of its own accord nothing
// that the surface would pass on: the same calls arrive as when the whole drawing goes through it.
template<class Ventana>
void ExpectSoloLoVisible(const std::vector<int>& elementos, Disposicion disposicion)
{
    auto arbol = Ventana::Construir(elementos);
    LienzoGrabador completo(Caja.Ancho, Caja.Alto);
    const Medida medida = Ventana::Dibujar(completo, arbol.get(), disposicion);
    for (const Zona vista : {Zona{0, 0, 1280, 800}, Zona{medida.Ancho / 3, 300, medida.Ancho / 3 + 640, 700},
                             Zona{medida.Ancho - 500, medida.Alto - 400, medida.Ancho, medida.Alto}}) {
        for (const double escala : {1.0, 0.1}) {
            LienzoGrabador esperado;
            LienzoVisible filtro(esperado, vista, escala);
            LienzoGrabador::Repetir(completo.Llamadas, filtro);

            LienzoGrabador recibido;
            LienzoVisible lienzo(recibido, vista, escala);
            Ventana::Dibujar(lienzo, arbol.get(), disposicion);
            EXPECT_EQ(recibido.Trazos(), esperado.Trazos()) << Texto(vista) << " at " << escala;
        }
    }
}

TEST_P(Binario, NothingThatCouldBeSeenIsLeftOutInEitherLayout)
{
    for (const Disposicion disposicion : {Disposicion::Normal, Disposicion::Repartida}) {
        ExpectSoloLoVisible<Ordenado>(GetParam().Elementos, disposicion);
        ExpectSoloLoVisible<Balanceado>(GetParam().Elementos, disposicion);
        ExpectSoloLoVisible<BalanceadoAnotado>(GetParam().Elementos, disposicion);
        ExpectSoloLoVisible<ConPadre>(GetParam().Elementos, disposicion);
    }
}

// Drawn at the positions an earlier drawing laid out, the drawing makes the same calls, through a
// surface that shows a part only too, and lays nothing out: a node moved by hand is drawn where it
// was moved to.
template<class Ventana>
void ExpectDibujadoDondeEsta(const std::vector<int>& elementos, Disposicion disposicion)
{
    auto arbol = Ventana::Construir(elementos);
    LienzoGrabador calculado(Caja.Ancho, Caja.Alto);
    const Medida medida = Ventana::Dibujar(calculado, arbol.get(), disposicion, Posiciones::Calcular);
    LienzoGrabador guardado(Caja.Ancho, Caja.Alto);
    EXPECT_EQ(Ventana::Dibujar(guardado, arbol.get(), disposicion, Posiciones::Guardadas), Medida{});
    EXPECT_EQ(guardado.Llamadas, calculado.Llamadas);

    const Zona vista{medida.Ancho / 3, 100, medida.Ancho / 3 + 640, 500};
    LienzoGrabador parteCalculada;
    LienzoVisible visibleCalculada(parteCalculada, vista, 1.0);
    Ventana::Dibujar(visibleCalculada, arbol.get(), disposicion, Posiciones::Calcular);
    LienzoGrabador parteGuardada;
    LienzoVisible visibleGuardada(parteGuardada, vista, 1.0);
    Ventana::Dibujar(visibleGuardada, arbol.get(), disposicion, Posiciones::Guardadas);
    EXPECT_EQ(parteGuardada.Trazos(), parteCalculada.Trazos());

    arbol->X += 1000;
    LienzoGrabador movido;
    Ventana::Dibujar(movido, arbol.get(), disposicion, Posiciones::Guardadas);
    EXPECT_EQ(arbol->X, calculado.Nodos().front().X1 + 1000);
    EXPECT_EQ(movido.Nodos().front().X1, arbol->X);
}

TEST_P(Binario, DrawnWhereTheNodesStandItMakesTheSameCallsAndLaysNothingOut)
{
    for (const Disposicion disposicion : {Disposicion::Normal, Disposicion::Repartida}) {
        ExpectDibujadoDondeEsta<Ordenado>(GetParam().Elementos, disposicion);
        ExpectDibujadoDondeEsta<Balanceado>(GetParam().Elementos, disposicion);
        ExpectDibujadoDondeEsta<BalanceadoAnotado>(GetParam().Elementos, disposicion);
        ExpectDibujadoDondeEsta<ConPadre>(GetParam().Elementos, disposicion);
    }
}

INSTANTIATE_TEST_SUITE_P(Arboles, Binario, testing::ValuesIn(CasosBinarios), Nombre);

// A tree out of order, as a file may hold one, spread out: its columns are as wide as its widest
// label asks, wherever in the tree that label stands. The element put in an inner node gives the
// same positions as when it is the smallest, at the end of the leftmost path.
struct CasoDesordenado
{
    const char* Nombre;
    std::int32_t Ancho; // put in place of an inner element
};

const CasoDesordenado CasosDesordenados[] = {
    {"negativo", -123456789},
    {"positivo", 123456789},
    {"el_mas_largo_de_todos", INT32_MIN},
};

template<class Ventana>
void ExpectColumnasDelMasAncho(std::int32_t ancho)
{
    using Nodo = typename Ventana::Nodo;
    const std::vector<int> elementos{50, 30, 80, 10, 40, 70, 90};
    auto corto = Ventana::Construir(elementos);
    auto ordenado = Ventana::Construir(elementos);
    auto desordenado = Ventana::Construir(elementos);
    Nodo* menor = ordenado.get();
    while (menor->Izq)
        menor = menor->Izq.get();
    menor->Info = std::min(ancho, menor->Info);
    if (ancho > 0)
        ordenado->Der->Der->Info = ancho; // the largest, at the end of the rightmost path
    desordenado->Izq->Der->Info = ancho; // 40, between the two paths
    LienzoGrabador lienzo;
    EXPECT_EQ(Ventana::Dibujar(lienzo, desordenado.get(), Disposicion::Repartida),
              Ventana::Dibujar(lienzo, ordenado.get(), Disposicion::Repartida));
    Ventana::Dibujar(lienzo, corto.get(), Disposicion::Repartida);
    std::vector<const Nodo*> nodos;
    std::vector<const Nodo*> esperados;
    Inorden(desordenado.get(), nodos);
    Inorden(ordenado.get(), esperados);
    ASSERT_EQ(nodos.size(), esperados.size());
    for (std::size_t k = 0; k < nodos.size(); ++k)
        EXPECT_EQ(nodos[k]->X, esperados[k]->X) << k;
    // Wider than the columns of the short labels.
    EXPECT_GT(desordenado->X - desordenado->Izq->Der->X, corto->X - corto->Izq->Der->X);
}

TEST(Desordenado, SpreadOutTheColumnsAreThoseOfTheWidestLabelWhereverItStands)
{
    for (const CasoDesordenado& caso : CasosDesordenados) {
        SCOPED_TRACE(caso.Nombre);
        ExpectColumnasDelMasAncho<Ordenado>(caso.Ancho);
        ExpectColumnasDelMasAncho<Balanceado>(caso.Ancho);
        ExpectColumnasDelMasAncho<ConPadre>(caso.Ancho);
    }
}

TEST(ArbolOrdenado, TheDefaultLayoutIsTheOneItAlwaysWas)
{
    Arbin::Arbol arbol = ArbolesDePrueba::Construir<Arbin>({5, 3, 8, -12});
    LienzoGrabador lienzo;
    const Medida medida = DibujosDeVentana::ArbolOrdenado(lienzo, arbol.get(), {768, 324}, Disposicion::Normal);
    const Trazos esperado{
        "pluma 0,0,0",
        "ancho 2",
        "brocha transparente",
        "fuente 16px",
        "negrita",
        "linea 384,48 -> 192,112",
        "linea 384,48 -> 576,112",
        "dibujo nodo 368,32",
        "brocha transparente",
        "texto 376,66 5",
        "linea 192,112 -> 96,176",
        "dibujo nodo 176,96",
        "brocha transparente",
        "texto 184,130 3",
        "dibujo nodo 80,160",
        "brocha transparente",
        "texto 88,194 -12",
        "dibujo nodo 560,96",
        "brocha transparente",
        "texto 568,130 8",
    };
    EXPECT_EQ(lienzo.Llamadas, esperado);
    // The lowest label, 16 pixels high at 194, ends at 210; with the room a real font takes below
    // its letters (a quarter more) and the margin.
    EXPECT_EQ(medida, (Medida{768, 194 + 20 + 16}));
}

// A box narrower than the drawings below: a spread-out drawing starts at the margin.
constexpr Medida Estrecha{100, 324};

TEST(ArbolOrdenado, SpreadOutColumnsAreAsWideAsTheWidestLabelAndAGap)
{
    // Labels 10 pixels a character: "-1000" is 50 wide, written 8 right of its picture's edge.
    Arbin::Arbol arbol = ArbolesDePrueba::Construir<Arbin>({7, -1000, 40});
    LienzoGrabador lienzo;
    const Medida medida = DibujosDeVentana::ArbolOrdenado(lienzo, arbol.get(), Estrecha, Disposicion::Repartida);
    EXPECT_EQ(arbol->Izq->X, 16);
    EXPECT_EQ(arbol->X, 16 + 66);
    EXPECT_EQ(arbol->Der->X, 16 + 2 * 66);
    EXPECT_EQ(arbol->Der->Y, 96);
    EXPECT_EQ(medida, (Medida{16 + 2 * 66 + 58 + 16, 96 + 34 + 20 + 16}));
    EXPECT_EQ(lienzo.Trazos().front(), "linea 98,48 -> 32,112"); // between the pictures' centres
    EXPECT_EQ(DibujosDeVentana::ArbolOrdenado(lienzo, nullptr, Estrecha, Disposicion::Repartida), Medida{});
    EXPECT_EQ(DibujosDeVentana::ArbolOrdenado(lienzo, nullptr, {768, 324}, Disposicion::Normal), (Medida{768, 0}));
}

// The search highlight and the AVL marking land where the nodes were drawn, in either layout.
TEST(ArbolAVL, HighlightAndMarkingFollowTheLayout)
{
    for (const Disposicion disposicion : {Disposicion::Normal, Disposicion::Repartida}) {
        AVL::Arbol arbol = ArbolesDePrueba::Construir<AVL>({1, 2, 3});
        LienzoGrabador lienzo;
        DibujosDeVentana::ArbolAVL(lienzo, arbol.get(), {768, 324}, true, disposicion);
        Trazos nodos;
        Trazos marcas;
        for (const auto& trazo : lienzo.Trazos()) {
            if (trazo.starts_with("dibujo nodo "))
                nodos.push_back(trazo.substr(12));
            else if (trazo.starts_with("dibujo resaltado "))
                marcas.push_back(trazo.substr(17));
        }
        // 1 is the first node out of balance in postorder: its whole subtree is marked.
        EXPECT_EQ(marcas, nodos);

        LienzoGrabador busqueda;
        EXPECT_TRUE(AVL::Buscar(arbol.get(), 3, busqueda));
        EXPECT_EQ(busqueda.Llamadas, Trazos{"dibujo resaltado " + nodos.back()});
    }
}

// ---------------------------------------------------------------------------------------------
// The parent-linked records

// In the default layout the window's drawing is DibujarConPadre's, call for call, and the search by
// the stored positions marks what the search by the layout's parameters marks.
TEST_P(Binario, RecordsInTheDefaultLayoutAreDrawnAndFoundAsTheyAlwaysWere)
{
    Arbin::Arbol arbol = ConPadre::Construir(GetParam().Elementos);
    LienzoGrabador ventana(Caja.Ancho, Caja.Alto);
    DibujosDeVentana::ArbolConPadre(ventana, arbol.get(), Caja, Disposicion::Normal);
    LienzoGrabador siempre(Caja.Ancho, Caja.Alto);
    for (const char* ajuste : {"pluma 0,0,0", "ancho 2", "brocha transparente", "fuente 16px", "negrita"})
        siempre.Llamadas.push_back(ajuste);
    Arbin::DibujarConPadre(arbol.get(), Caja.Ancho / 2 - 64, 16, 32, Caja.Ancho / 2, Arbin::LadoRaiz, siempre);
    EXPECT_EQ(ventana.Llamadas, siempre.Llamadas);

    std::vector<int> buscados(GetParam().Elementos.begin(),
                              GetParam().Elementos.begin() + std::min<std::size_t>(GetParam().Elementos.size(), 50));
    buscados.push_back(123456);
    for (const int e : buscados) {
        LienzoGrabador guardada;
        LienzoGrabador calculada;
        EXPECT_EQ(DibujosDeVentana::BuscarConPadre(guardada, arbol.get(), e),
                  Arbin::BuscarConPadre(arbol.get(), e, Caja.Ancho / 2 - 64, 16, 32, Caja.Ancho / 2, calculada));
        EXPECT_EQ(guardada.Llamadas, calculada.Llamadas) << e;
    }
}

TEST(ArbolConPadre, SpreadOutRecordsKeepTheirLinksAndTheSearchFindsThemWhereTheyStand)
{
    // 50 with 30 and 70: columns of a record (128) and half a cell, 144 apart.
    Arbin::Arbol arbol = ConPadre::Construir({50, 30, 70});
    LienzoGrabador lienzo;
    const Medida medida = DibujosDeVentana::ArbolConPadre(lienzo, arbol.get(), Estrecha, Disposicion::Repartida);
    EXPECT_EQ(arbol->Izq->X, 16);
    EXPECT_EQ(arbol->X, 160);
    EXPECT_EQ(arbol->Der->X, 304);
    EXPECT_EQ(arbol->Der->Y, 80);
    EXPECT_EQ(medida, (Medida{304 + 128 + 16, 80 + 32 + 16}));
    Textos lineas;
    std::string color = "negra";
    for (const auto& llamada : lienzo.Llamadas) {
        if (llamada.starts_with("pluma "))
            color = llamada == "pluma 128,0,0" ? "granate" : "negra";
        else if (llamada.starts_with("linea "))
            lineas.push_back(color + llamada.substr(5));
    }
    // From the link cells to the children's element cells; from the parent cells up to where the
    // parent's first and second (third and fourth) cells meet; the root's stub.
    EXPECT_EQ(lineas,
              (Textos{"negra 176,32 -> 64,80", "negra 272,32 -> 352,80", "granate 240,32 -> 240,64",
                      "granate 96,96 -> 192,48", "granate 384,96 -> 256,48"}));

    LienzoGrabador busqueda;
    EXPECT_TRUE(DibujosDeVentana::BuscarConPadre(busqueda, arbol.get(), 70));
    EXPECT_EQ(busqueda.Llamadas,
              (Textos{"pluma 128,0,0", "ancho 3", "brocha transparente", "rectangulo 339,83 365,109", "pluma 0,0,0",
                      "ancho 2"}));
    EXPECT_FALSE(DibujosDeVentana::BuscarConPadre(busqueda, arbol.get(), 60));

    // One record: its stub reaches half a cell below it.
    Arbin::Arbol solo = ConPadre::Construir({5});
    EXPECT_EQ(DibujosDeVentana::ArbolConPadre(lienzo, solo.get(), {768, 324}, Disposicion::Normal),
              (Medida{768, 16 + 48 + 16}));
    EXPECT_EQ(DibujosDeVentana::ArbolConPadre(lienzo, nullptr, Estrecha, Disposicion::Repartida), Medida{});
}

// ---------------------------------------------------------------------------------------------
// The 2-3 tree

const CasoArbol Casos123[] = {
    {"uno", {5}},
    {"dos_claves", {5, 9}},
    {"cadena_a_la_derecha", ArbolesDePrueba::Serie(1, 40, 1)},
    {"cadena_a_la_izquierda", ArbolesDePrueba::Serie(100, 40, -2)},
    {"por_el_centro", {500, 900, 600, 800, 650, 700, 620, 630, 660, 670, 750, 760, 610, 680, 790}},
    {"aleatorio_100", ArbolesDePrueba::Desordenados(-500, 100, 10)},
    {"aleatorio_1000", ArbolesDePrueba::Desordenados(-5000, 1000, 10)},
    {"etiquetas_anchas", {1000000, -2000000, 5, 7, 123456789, -99, 42, 8, INT32_MAX, INT32_MIN}},
    {"la_mas_ancha_es_la_mayor", {-5, 3, 123456789, 7, -9, 1}},
};

class Arbol123 : public testing::TestWithParam<CasoArbol>
{
};

// The nodes in the order they are drawn (preorder: node, left, middle, right), with their levels.
void Preorden(const A123* nodo, int nivel, std::vector<std::pair<const A123*, int>>& nodos)
{
    if (!nodo)
        return;
    nodos.push_back({nodo, nivel});
    for (const A123* hijo : {nodo->Izq.get(), nodo->Centro.get(), nodo->Der.get()})
        Preorden(hijo, nivel + 1, nodos);
}

// Spread out, no two nodes (pictures and labels) overlap; the leaves stand side by side from left to
// right in the order of the tree; every node is centred over its first and last child; levels stand
// 96 pixels apart, as in the default layout; every node holds the position it was drawn at.
TEST_P(Arbol123, SpreadOutLeavesSideBySideParentsCentredNoneOverlap)
{
    A123::Arbol arbol = Arboles123::Construir(GetParam().Elementos);
    LienzoGrabador lienzo(Caja.Ancho, Caja.Alto);
    DosTres::Dibujar(lienzo, arbol.get(), Disposicion::Repartida);

    std::vector<std::pair<const A123*, int>> dibujados;
    Preorden(arbol.get(), 0, dibujados);
    const std::vector<Zona> nodos = lienzo.Nodos();
    ASSERT_EQ(nodos.size(), dibujados.size());
    EXPECT_EQ(Solapes(nodos), std::vector<std::string>{});

    int hojaAnterior = INT32_MIN;
    for (std::size_t k = 0; k < nodos.size(); ++k) {
        const auto [nodo, nivel] = dibujados[k];
        EXPECT_EQ(nodo->Y, 32 + 96 * nivel) << nodo->Info1;
        EXPECT_EQ(nodos[k].X1, nodo->X) << nodo->Info1;
        EXPECT_EQ(nodos[k].Y1, nodo->Y) << nodo->Info1;
        std::vector<const A123*> hijos;
        for (const A123* hijo : {nodo->Izq.get(), nodo->Centro.get(), nodo->Der.get()}) {
            if (hijo)
                hijos.push_back(hijo);
        }
        if (hijos.empty()) {
            EXPECT_GT(nodo->X, hojaAnterior) << nodo->Info1; // preorder meets the leaves from left to right
            hojaAnterior = nodo->X;
        } else {
            EXPECT_EQ(nodo->X, (hijos.front()->X + hijos.back()->X) / 2) << nodo->Info1;
        }
    }
}

TEST_P(Arbol123, TheSizeReturnedHoldsTheWholeDrawingInBothLayouts)
{
    ExpectMedida<DosTres>(GetParam().Elementos);
}

TEST_P(Arbol123, NothingThatCouldBeSeenIsLeftOutInEitherLayout)
{
    for (const Disposicion disposicion : {Disposicion::Normal, Disposicion::Repartida})
        ExpectSoloLoVisible<DosTres>(GetParam().Elementos, disposicion);
}

TEST_P(Arbol123, DrawnWhereTheNodesStandItMakesTheSameCallsAndLaysNothingOut)
{
    for (const Disposicion disposicion : {Disposicion::Normal, Disposicion::Repartida})
        ExpectDibujadoDondeEsta<DosTres>(GetParam().Elementos, disposicion);
}

INSTANTIATE_TEST_SUITE_P(Arboles, Arbol123, testing::ValuesIn(Casos123), Nombre);

TEST(Arbol123, SpreadOutNodesStandAsWideAsTheirLabelsAndHalfAPictureApart)
{
    // [30 50]([10],[40],[60]): labels of two characters are 20 wide, within the pictures.
    A123::Arbol arbol = Arboles123::Construir({30, 50, 10, 40, 60});
    LienzoGrabador lienzo;
    const Medida medida = DibujosDeVentana::Arbol123(lienzo, arbol.get(), Estrecha, Disposicion::Repartida);
    EXPECT_EQ(arbol->Izq->X, 16);
    EXPECT_EQ(arbol->Centro->X, 16 + 48);
    EXPECT_EQ(arbol->Der->X, 16 + 96);
    EXPECT_EQ(arbol->X, 16 + 48); // over the middle of its first and last child
    EXPECT_EQ(arbol->Y, 32);
    EXPECT_EQ(arbol->Der->Y, 128);
    EXPECT_EQ(medida, (Medida{16 + 128 + 16, 128 + 34 + 20 + 16}));
    // The lines run to where each child's pictures meet, the middle one straight down.
    const Trazos trazos = lienzo.Trazos();
    const Trazos lineas(trazos.begin(), trazos.begin() + 3);
    EXPECT_EQ(lineas, (Trazos{"linea 64,62 -> 48,128", "linea 95,62 -> 95,128", "linea 128,62 -> 144,128"}));

    // A wide node over a narrow child widens its strip: the root's two pictures and labels.
    A123::Arbol ancho = Arboles123::Construir({-1000, 1000000, -2000});
    DibujosDeVentana::Arbol123(lienzo, ancho.get(), Estrecha, Disposicion::Repartida);
    ASSERT_EQ(Arboles123::Forma(ancho.get()), "[-1000 1000000]([-2000],,)");
    EXPECT_EQ(ancho->X, 16);
    EXPECT_EQ(ancho->Izq->X, 16);
    EXPECT_EQ(DibujosDeVentana::Arbol123(lienzo, nullptr, Estrecha, Disposicion::Repartida), Medida{});
}

// A 2-3 tree out of order, as a file may hold one: its strips are as wide as its widest label asks,
// wherever that label stands, as when it is the smallest key.
TEST(Arbol123, SpreadOutTheStripsAreThoseOfTheWidestLabelWhereverItStands)
{
    for (const CasoDesordenado& caso : CasosDesordenados) {
        SCOPED_TRACE(caso.Nombre);
        A123::Arbol corto = Arboles123::Construir({30, 50, 10, 40, 60});
        A123::Arbol ordenado = Arboles123::Construir({30, 50, 10, 40, 60});
        A123::Arbol desordenado = Arboles123::Construir({30, 50, 10, 40, 60});
        ASSERT_EQ(Arboles123::Forma(ordenado.get()), "[30 50]([10],[40],[60])");
        if (caso.Ancho < 0)
            ordenado->Izq->Info1 = caso.Ancho;
        else
            ordenado->Der->Info1 = caso.Ancho;
        desordenado->Centro->Info1 = caso.Ancho;
        LienzoGrabador lienzo;
        EXPECT_EQ(DibujosDeVentana::Arbol123(lienzo, desordenado.get(), {768, 324}, Disposicion::Repartida),
                  DibujosDeVentana::Arbol123(lienzo, ordenado.get(), {768, 324}, Disposicion::Repartida));
        DibujosDeVentana::Arbol123(lienzo, corto.get(), {768, 324}, Disposicion::Repartida);
        EXPECT_EQ(desordenado->X, ordenado->X);
        for (const auto hijo : {&A123::Izq, &A123::Centro, &A123::Der})
            EXPECT_EQ((desordenado.get()->*hijo)->X, (ordenado.get()->*hijo)->X);
        EXPECT_GT(desordenado->Der->X - desordenado->Centro->X, corto->Der->X - corto->Centro->X);
    }
}

TEST(Arbol123, TheSearchHighlightsTheKeyWhereTheSpreadOutLayoutDrewIt)
{
    A123::Arbol arbol = Arboles123::Construir({50, 30, 70, 40, 20, 60, 80, 10});
    LienzoGrabador lienzo;
    DibujosDeVentana::Arbol123(lienzo, arbol.get(), {768, 324}, Disposicion::Repartida);
    const A123* nodo = A123::BuscarNodo(arbol.get(), 70);
    ASSERT_TRUE(nodo && nodo->TieneDosClaves() && nodo->Info2 == 70);
    LienzoGrabador busqueda;
    EXPECT_TRUE(A123::Buscar(arbol.get(), 70, busqueda));
    EXPECT_EQ(busqueda.Llamadas,
              Trazos{"dibujo resaltado " + std::to_string(nodo->X + 33) + "," + std::to_string(nodo->Y)});
    EXPECT_NE(std::find(lienzo.Llamadas.begin(), lienzo.Llamadas.end(),
                        "dibujo nodo " + std::to_string(nodo->X + 33) + "," + std::to_string(nodo->Y)),
              lienzo.Llamadas.end());
}

// ---------------------------------------------------------------------------------------------
// The syntax tree and its symbol table

const std::string Abecedario = "abcdefghijklmnopqrstuvwxyz";

struct CasoSintaxis
{
    const char* Nombre;
    std::string Letras; // the tree's variables from left to right
    bool EnCadena;
    std::string Entradas; // the table's letters in the order they are entered
    std::vector<std::int32_t> Valores;

    friend void PrintTo(const CasoSintaxis& caso, std::ostream* salida) { *salida << caso.Nombre; }
};

const CasoSintaxis CasosSintaxis[] = {
    {"una_variable", "a", false, "a", {0}},
    {"veintiseis_variables", Abecedario, false, "mfsbxhpdkuzaeiqwcgjnrtvloy", {0, -7, 123456, INT32_MIN}},
    {"veintiseis_en_cadena", Abecedario, true, Abecedario, {5}},
    {"mayusculas_y_minusculas", "AaBbZz", false, "bAZazB", {-99999, 3}},
    {"solo_la_tabla", "", false, "qwerty", {1}},
};

class Sintaxis : public testing::TestWithParam<CasoSintaxis>
{
};

struct Expresion
{
    ArbSin::Arbol Arbol;
    TabSim::Tabla Tabla;
};

Expresion Construir(const CasoSintaxis& caso)
{
    return {ArbolesDePrueba::ExpresionDeLetras<ArbSin>(caso.Letras, caso.EnCadena),
            ArbolesDePrueba::TablaDeLetras<TabSim>(caso.Entradas, caso.Valores)};
}

template<class Nodo>
void PreordenDe(const Nodo* nodo, int nivel, std::vector<std::pair<const Nodo*, int>>& nodos)
{
    if (!nodo)
        return;
    nodos.push_back({nodo, nivel});
    PreordenDe(nodo->Izq.get(), nivel + 1, nodos);
    PreordenDe(nodo->Der.get(), nivel + 1, nodos);
}

// Spread out: the two titles, then the line between the parts, then the tree, then the table. No two
// nodes of the tree (circle and label) overlap, nor two boxes of the table (box, letter and value);
// everything of the tree and its title lies left of the line, everything of the table and its
// title right of it, the titles above both; the tree's nodes read in inorder from left to right;
// levels 64 and 72 pixels apart as in the default layout; every node holds where it was drawn.
TEST_P(Sintaxis, SpreadOutTheTableStandsBesideTheTreeAndNothingOverlaps)
{
    Expresion x = Construir(GetParam());
    LienzoGrabador lienzo(Caja.Ancho, Caja.Alto);
    const Medida medida
        = DibujosDeVentana::Sintaxis(lienzo, x.Arbol.get(), x.Tabla.get(), Caja, Disposicion::Repartida);

    const std::vector<Pieza>& piezas = lienzo.Piezas;
    ASSERT_GE(piezas.size(), 3u);
    ASSERT_EQ(piezas[0].Escrito, "Arbol de Sintáxis");
    ASSERT_EQ(piezas[1].Escrito, "Tabla de Símbolos");
    ASSERT_EQ(piezas[2].Tipo, Pieza::Linea);
    const int linea = piezas[2].Caja.X1;
    EXPECT_EQ(piezas[2].Caja, (Zona{linea, 0, linea + 1, medida.Alto + 1})); // from top to bottom
    EXPECT_LT(piezas[0].Caja.X2, linea);
    EXPECT_GT(piezas[1].Caja.X1, linea);

    std::vector<std::pair<const ArbSin*, int>> circulos;
    PreordenDe(x.Arbol.get(), 0, circulos);
    std::vector<std::pair<const TabSim*, int>> cajas;
    PreordenDe(x.Tabla.get(), 0, cajas);
    const std::vector<Zona> nodos = lienzo.Nodos();
    ASSERT_EQ(nodos.size(), circulos.size() + cajas.size());
    const std::vector<Zona> deArbol(nodos.begin(), nodos.begin() + static_cast<std::ptrdiff_t>(circulos.size()));
    const std::vector<Zona> deTabla(nodos.begin() + static_cast<std::ptrdiff_t>(circulos.size()), nodos.end());
    EXPECT_EQ(Solapes(deArbol), std::vector<std::string>{});
    EXPECT_EQ(Solapes(deTabla), std::vector<std::string>{});

    // The tree's pieces come first, up to the label of its last circle; then the table's.
    auto primeraDeTabla = piezas.begin() + 3;
    for (auto pieza = piezas.begin() + 3; pieza != piezas.end(); ++pieza) {
        if (pieza->Tipo == Pieza::Elipse)
            primeraDeTabla = pieza + 2;
    }
    for (auto pieza = piezas.begin() + 3; pieza != piezas.end(); ++pieza) {
        if (pieza < primeraDeTabla)
            EXPECT_LT(pieza->Caja.X2, linea) << pieza->Escrito << " " << Texto(pieza->Caja);
        else
            EXPECT_GT(pieza->Caja.X1, linea) << pieza->Escrito << " " << Texto(pieza->Caja);
        EXPECT_GE(pieza->Caja.Y1, std::max(piezas[0].Caja.Y2, piezas[1].Caja.Y2)) << Texto(pieza->Caja);
    }

    for (std::size_t k = 0; k < circulos.size(); ++k) {
        const auto [nodo, nivel] = circulos[k];
        EXPECT_EQ(nodo->Y, 41 + 64 * nivel);
        EXPECT_EQ(deArbol[k].X1, nodo->X);
    }
    for (std::size_t k = 0; k < cajas.size(); ++k) {
        const auto [nodo, nivel] = cajas[k];
        EXPECT_EQ(nodo->Y, 41 + 72 * nivel);
        EXPECT_EQ(deTabla[k].X1, nodo->X);
        EXPECT_EQ(deTabla[k].Y1, nodo->Y);
    }
    std::vector<const ArbSin*> enOrden;
    Inorden(x.Arbol.get(), enOrden);
    for (std::size_t k = 1; k < enOrden.size(); ++k)
        EXPECT_LT(enOrden[k - 1]->X + 32, enOrden[k]->X);
    std::vector<const TabSim*> letras;
    Inorden(x.Tabla.get(), letras);
    for (std::size_t k = 1; k < letras.size(); ++k)
        EXPECT_LT(letras[k - 1]->X + 48, letras[k]->X) << letras[k]->Info;
}

TEST_P(Sintaxis, TheSizeReturnedHoldsTheWholeDrawingInBothLayouts)
{
    Expresion x = Construir(GetParam());
    for (const Disposicion disposicion : {Disposicion::Normal, Disposicion::Repartida}) {
        LienzoGrabador lienzo(Caja.Ancho, Caja.Alto);
        const Medida medida = DibujosDeVentana::Sintaxis(lienzo, x.Arbol.get(), x.Tabla.get(), Caja, disposicion);
        const Zona todo = lienzo.Todo();
        if (disposicion == Disposicion::Normal) {
            EXPECT_EQ(medida.Ancho, Caja.Ancho);
            EXPECT_GE(todo.Y1, 0);
        } else {
            ExpectDentro(lienzo, medida);
        }
        // The line between the parts runs down to the bottom of the box, or of the drawing if it is
        // taller.
        EXPECT_GE(medida.Alto, Caja.Alto);
        EXPECT_LE(todo.Y2, medida.Alto + 1);
        EXPECT_LE(medida.Alto, std::max(Caja.Alto + 1, todo.Y2 + 2 * DibujosDeVentana::Margen));
    }
}

TEST_P(Sintaxis, NothingThatCouldBeSeenIsLeftOutInEitherLayout)
{
    Expresion x = Construir(GetParam());
    for (const Disposicion disposicion : {Disposicion::Normal, Disposicion::Repartida}) {
        LienzoGrabador completo(Caja.Ancho, Caja.Alto);
        const Medida medida = DibujosDeVentana::Sintaxis(completo, x.Arbol.get(), x.Tabla.get(), Caja, disposicion);
        for (const Zona vista : {Zona{0, 0, 640, 400}, Zona{medida.Ancho / 2, 200, medida.Ancho / 2 + 300, 500},
                                 Zona{medida.Ancho - 400, medida.Alto - 300, medida.Ancho, medida.Alto}}) {
            for (const double escala : {1.0, 0.1}) {
                LienzoGrabador esperado;
                LienzoVisible filtro(esperado, vista, escala);
                LienzoGrabador::Repetir(completo.Llamadas, filtro);
                LienzoGrabador recibido;
                LienzoVisible lienzo(recibido, vista, escala);
                DibujosDeVentana::Sintaxis(lienzo, x.Arbol.get(), x.Tabla.get(), Caja, disposicion);
                EXPECT_EQ(recibido.Trazos(), esperado.Trazos()) << Texto(vista) << " at " << escala;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Expresiones, Sintaxis, testing::ValuesIn(CasosSintaxis),
                         [](const testing::TestParamInfo<CasoSintaxis>& info) { return info.param.Nombre; });

TEST(Sintaxis, TheDefaultLayoutIsTheOneItAlwaysWas)
{
    Expresion x{ArbolesDePrueba::ExpresionDeLetras<ArbSin>("bca"), ArbolesDePrueba::TablaDeLetras<TabSim>("bca")};
    LienzoGrabador lienzo;
    const Medida medida
        = DibujosDeVentana::Sintaxis(lienzo, x.Arbol.get(), x.Tabla.get(), {768, 324}, Disposicion::Normal);
    LienzoGrabador siempre;
    for (const char* ajuste :
         {"pluma 0,0,0", "ancho 2", "brocha transparente", "fuente 10pt", "negrita", "texto 160,6 Arbol de Sintáxis",
          "texto 540,6 Tabla de Símbolos", "linea 384,0 -> 384,324"})
        siempre.Llamadas.push_back(ajuste);
    ArbSin::Dibujar(x.Arbol.get(), 768 / 4 - 16, 41, 16, 768 / 4, siempre);
    siempre.Llamadas.push_back("fuente 10pt");
    TabSim::Dibujar(x.Tabla.get(), 3 * 768 / 4 - 24, 41, 24, 768 / 4, siempre);
    EXPECT_EQ(lienzo.Llamadas, siempre.Llamadas);
    EXPECT_EQ(medida, (Medida{768, 324}));
}

// Spread out, each part is as wide as its title or its nodes, whichever is wider, and the narrower
// is centred in it: a small tree or table stands centred under its title, a wide one under the
// middle of its title.
TEST(Sintaxis, SpreadOutEachPartStandsCentredUnderItsTitle)
{
    const struct
    {
        const char* Caso;
        std::string Arbol; // the tree's variables from left to right
        std::string Tabla; // the table's letters in the order they are entered
    } casos[] = {
        {"one node each, both narrower than their titles", "a", "a"},
        {"a few nodes each, both narrower than their titles", "ab", "ba"},
        {"both wider than their titles", Abecedario, "mfsbxhpdkuzaeiqwcgjnrtvloy"},
        {"a narrow tree beside a wide table", "a", Abecedario},
        {"a wide tree beside a narrow table", Abecedario, "q"},
        {"a table without a tree", "", "q"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Expresion x{ArbolesDePrueba::ExpresionDeLetras<ArbSin>(caso.Arbol),
                    ArbolesDePrueba::TablaDeLetras<TabSim>(caso.Tabla)};
        LienzoGrabador lienzo(Caja.Ancho, Caja.Alto);
        DibujosDeVentana::Sintaxis(lienzo, x.Arbol.get(), x.Tabla.get(), Caja, Disposicion::Repartida);
        ASSERT_GE(lienzo.Piezas.size(), 3u);
        const Zona tituloArbol = lienzo.Piezas[0].Caja;
        const Zona tituloTabla = lienzo.Piezas[1].Caja;
        ASSERT_EQ(lienzo.Piezas[1].Escrito, "Tabla de Símbolos");

        // The nodes of each part, the tree's first: every label of these lies inside its circle or box.
        const std::vector<Zona> nodos = lienzo.Nodos();
        const std::size_t circulos = Columnas::Contar(x.Arbol.get());
        ASSERT_EQ(nodos.size(), circulos + Columnas::Contar(x.Tabla.get()));
        const auto abarca = [](auto desde, auto hasta) {
            Zona todo = *desde;
            for (auto nodo = desde; nodo != hasta; ++nodo)
                todo = Alcance::Juntar(todo, *nodo);
            return todo;
        };
        // Twice the centres, to stay in whole pixels: they may differ by the pixel of an odd half.
        const auto centros = [](const Zona& a, const Zona& b) { return std::abs((a.X1 + a.X2) - (b.X1 + b.X2)); };
        const auto mitad = nodos.begin() + static_cast<std::ptrdiff_t>(circulos);
        if (circulos > 0) {
            const Zona arbol = abarca(nodos.begin(), mitad);
            EXPECT_LE(centros(arbol, tituloArbol), 1) << Texto(arbol) << " under " << Texto(tituloArbol);
            EXPECT_GE(std::min(arbol.X1, tituloArbol.X1), DibujosDeVentana::Margen);
        }
        const Zona tabla = abarca(mitad, nodos.end());
        EXPECT_LE(centros(tabla, tituloTabla), 1) << Texto(tabla) << " under " << Texto(tituloTabla);
    }
}

} // namespace
