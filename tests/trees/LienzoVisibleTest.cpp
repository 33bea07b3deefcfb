#include "trees/LienzoVisible.h"

#include "ArbolesDePrueba.h"
#include "LienzoGrabador.h"
#include "trees/Alcance.h"
#include "trees/Arbin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Trazos = std::vector<std::string>;

// The visible part in every case below.
constexpr Zona Vista{100, 100, 300, 300};

struct CasoLlamada
{
    const char* Nombre;
    std::function<void(Lienzo&)> Dibujar;
    Trazos Pasan; // the drawing calls that reach the surface below
};

class LlamadaVisible : public testing::TestWithParam<CasoLlamada>
{
};

TEST_P(LlamadaVisible, PassesOnWhatCanTouchTheVisiblePartOnly)
{
    LienzoGrabador destino;
    LienzoVisible lienzo(destino, Vista, 1.0);
    GetParam().Dibujar(lienzo);
    EXPECT_EQ(destino.Trazos(), GetParam().Pasan);
}

void Linea(Lienzo& lienzo, int x1, int y1, int x2, int y2)
{
    lienzo.MoverA(x1, y1);
    lienzo.LineaA(x2, y2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LlamadaVisible,
    testing::Values(
        CasoLlamada{"dibujo_dentro", [](Lienzo& l) { l.Dibujo(Imagen::Nodo, 150, 150); }, {"dibujo nodo 150,150"}},
        CasoLlamada{"dibujo_sobre_el_borde",
                    [](Lienzo& l) { l.Dibujo(Imagen::Resaltado, 80, 290); },
                    {"dibujo resaltado 80,290"}},
        // A picture is 32 wide: from 67 it reaches 99, the pixel before the visible part.
        CasoLlamada{"dibujo_al_lado", [](Lienzo& l) { l.Dibujo(Imagen::Nodo, 67, 150); }, {}},
        CasoLlamada{"dibujo_lejos", [](Lienzo& l) { l.Dibujo(Imagen::Nodo, 5000, 150); }, {}},
        CasoLlamada{"texto_dentro",
                    [](Lienzo& l) {
                        l.FuentePixeles(16);
                        l.Texto(120, 120, "42");
                    },
                    {"texto 120,120 42"}},
        // Five characters of a 16-pixel font may reach 100 pixels to the right; of a 4-pixel one, not.
        CasoLlamada{"texto_largo_desde_la_izquierda",
                    [](Lienzo& l) {
                        l.FuentePixeles(16);
                        l.Texto(5, 150, "12345");
                        l.FuentePixeles(4);
                        l.Texto(5, 150, "12345");
                    },
                    {"texto 5,150 12345"}},
        CasoLlamada{"texto_arriba_segun_la_fuente",
                    [](Lienzo& l) {
                        l.FuentePuntos(24);
                        l.Texto(150, 60, "-");
                        l.FuentePuntos(10);
                        l.Texto(150, 60, "-");
                    },
                    {"texto 150,60 -"}},
        CasoLlamada{
            "rectangulo_que_cruza", [](Lienzo& l) { l.Rectangulo(0, 150, 400, 160); }, {"rectangulo 0,150 400,160"}},
        CasoLlamada{"rectangulo_fuera", [](Lienzo& l) { l.Rectangulo(0, 0, 50, 50); }, {}},
        CasoLlamada{"elipse_dentro", [](Lienzo& l) { l.Elipse(280, 280, 312, 312); }, {"elipse 280,280 312,312"}},
        CasoLlamada{"elipse_fuera", [](Lienzo& l) { l.Elipse(310, 310, 342, 342); }, {}},
        CasoLlamada{"linea_que_cruza_con_los_extremos_fuera",
                    [](Lienzo& l) { Linea(l, 0, 200, 400, 200); },
                    {"linea 0,200 -> 400,200"}},
        CasoLlamada{
            "linea_en_diagonal_que_cruza", [](Lienzo& l) { Linea(l, 0, 350, 350, 0); }, {"linea 0,350 -> 350,0"}},
        // Its box covers a corner of the visible part, but the line itself passes below it.
        CasoLlamada{"linea_que_pasa_junto_a_una_esquina", [](Lienzo& l) { Linea(l, 0, 250, 150, 400); }, {}},
        CasoLlamada{"linea_fuera", [](Lienzo& l) { Linea(l, 0, 0, 90, 90); }, {}},
        CasoLlamada{"linea_ancha_que_roza_el_borde",
                    [](Lienzo& l) {
                        Linea(l, 0, 303, 400, 303);
                        l.AnchoPluma(8);
                        Linea(l, 0, 303, 400, 303);
                    },
                    {"linea 0,303 -> 400,303"}}),
    [](const testing::TestParamInfo<CasoLlamada>& info) { return info.param.Nombre; });

// Settings reach the surface below just before the first call drawn after them, each one that
// differs from what it last got, once; a text measured gets the font first.
TEST(LienzoVisible, PassesSettingsOnBeforeTheCallsItDrawsAndMovesThePenOnlyBeforeALineItDraws)
{
    LienzoGrabador destino;
    LienzoVisible lienzo(destino, Vista, 1.0);
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(3);
    lienzo.ColorPluma(Granate);
    lienzo.AnchoPluma(2);
    lienzo.ColorBrocha(Blanco);
    lienzo.Brocha(EstiloBrocha::Solida);
    lienzo.FuentePuntos(10);
    lienzo.Negrita(true);
    lienzo.MoverA(0, 0);
    lienzo.LineaA(50, 50); // outside
    lienzo.LineaA(200, 200); // comes in: the surface below gets the move to 50,50 first
    lienzo.LineaA(250, 250); // goes on from where its pen stands
    lienzo.LineaA(500, 50); // goes out
    lienzo.LineaA(600, 60); // outside
    lienzo.MoverA(10, 10);
    lienzo.MoverA(0, 150);
    lienzo.LineaA(400, 150);
    lienzo.ColorPluma(Negro);
    lienzo.Rectangulo(400, 400, 500, 500); // outside: its pen is not passed on
    lienzo.ColorPluma(Granate); // what the surface below has already
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(20);
    EXPECT_EQ(lienzo.AnchoTexto("-12"), 30);
    lienzo.Rectangulo(150, 150, 200, 200);
    const Trazos esperado{
        "pluma 128,0,0",
        "ancho 2",
        "brocha 255,255,255",
        "brocha solida",
        "fuente 10pt",
        "negrita",
        "linea 50,50 -> 200,200",
        "linea 200,200 -> 250,250",
        "linea 250,250 -> 500,50",
        "linea 0,150 -> 400,150",
        "fuente 20px",
        "brocha transparente",
        "rectangulo 150,150 200,200",
    };
    EXPECT_EQ(destino.Llamadas, esperado);
}

TEST(LienzoVisible, AnswersForTheSurfaceBelowAndGivesItsVisiblePart)
{
    LienzoGrabador destino(640, 480);
    const LienzoVisible lienzo(destino, Vista, 2.0);
    EXPECT_EQ(lienzo.Ancho(), 640);
    EXPECT_EQ(lienzo.Alto(), 480);
    EXPECT_EQ(lienzo.ColorFondo(), destino.ColorFondo());
    EXPECT_EQ(lienzo.AnchoTexto("-123"), 40);
    EXPECT_EQ(lienzo.Visible(), Vista);
    EXPECT_FALSE(lienzo.Simplificado());
    EXPECT_TRUE(destino.Llamadas.empty());
}

struct CasoEscala
{
    double Escala;
    Trazos Pasan;
};

class Escala : public testing::TestWithParam<CasoEscala>
{
};

// A picture whose side would be under 6 screen pixels becomes a dot about 3 screen pixels across
// (3 / escala of the drawing's pixels), in black, or in red for a highlight, and the next call drawn
// gets the drawing's own pen and brush again; texts are left out and lines stay. Settings go just
// before the first call drawn, each once.
TEST_P(Escala, SmallPicturesBecomeDotsAndTextsAreLeftOut)
{
    LienzoGrabador destino;
    LienzoVisible lienzo(destino, Vista, GetParam().Escala);
    lienzo.ColorPluma(Granate);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.ColorPluma(Granate);
    EXPECT_TRUE(destino.Llamadas.empty());
    lienzo.Dibujo(Imagen::Nodo, 100, 100);
    lienzo.Texto(108, 134, "5");
    lienzo.Dibujo(Imagen::Resaltado, 200, 100);
    Linea(lienzo, 116, 116, 216, 116);
    lienzo.Dibujo(Imagen::Nodo, 900, 900); // its dot is not seen either
    EXPECT_EQ(destino.Llamadas, GetParam().Pasan);
}

Trazos Juntas(std::initializer_list<Trazos> partes)
{
    Trazos todas;
    for (const Trazos& parte : partes)
        todas.insert(todas.end(), parte.begin(), parte.end());
    return todas;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Escala,
    testing::Values(CasoEscala{1.0,
                               {"pluma 128,0,0", "brocha transparente", "dibujo nodo 100,100", "texto 108,134 5",
                                "dibujo resaltado 200,100", "linea 116,116 -> 216,116"}},
                    // 6 / 32: a picture is 6 screen pixels, still drawn.
                    CasoEscala{0.1875,
                               {"pluma 128,0,0", "brocha transparente", "dibujo nodo 100,100", "texto 108,134 5",
                                "dibujo resaltado 200,100", "linea 116,116 -> 216,116"}},
                    // 3 / 0.15 = 20 pixels of the drawing across, centred on the picture's centre (116, 116).
                    CasoEscala{0.15,
                               Juntas({{"pluma 0,0,0", "brocha 0,0,0", "brocha solida", "elipse 106,106 126,126"},
                                       {"pluma 230,0,0", "brocha 230,0,0", "elipse 206,106 226,126"},
                                       {"pluma 128,0,0", "brocha transparente", "linea 116,116 -> 216,116"}})},
                    CasoEscala{0.01,
                               Juntas({{"pluma 0,0,0", "brocha 0,0,0", "brocha solida", "elipse -34,-34 266,266"},
                                       {"pluma 230,0,0", "brocha 230,0,0", "elipse 66,-34 366,266"},
                                       {"pluma 128,0,0", "brocha transparente", "linea 116,116 -> 216,116"}})}));

// Whether any point of the segment lies in the zone (tried at every pixel along it).
bool CruzaZona(const Zona& zona, int x1, int y1, int x2, int y2)
{
    const int pasos = std::max({std::abs(x2 - x1), std::abs(y2 - y1), 1});
    for (int k = 0; k <= pasos; ++k) {
        const int x = x1 + (x2 - x1) * k / pasos;
        const int y = y1 + (y2 - y1) * k / pasos;
        if (zona.Toca({x, y, x + 1, y + 1}))
            return true;
    }
    return false;
}

// The two ends of a recorded line, from "linea x1,y1 -> x2,y2".
std::array<int, 4> Extremos(const std::string& linea)
{
    std::array<int, 4> e{};
    std::sscanf(linea.c_str(), "linea %d,%d -> %d,%d", &e[0], &e[1], &e[2], &e[3]);
    return e;
}

// A whole tree of a thousand nodes drawn through the surface, with several visible parts: what
// reaches the surface below is what the full drawing draws, in its order, less what lies away from
// the visible part; and everything of the full drawing that lies in it is there.
TEST(LienzoVisible, OfAWholeTreeDrawsWhatLiesInTheVisiblePartAndLittleElse)
{
    const auto elementos = ArbolesDePrueba::Desordenados(-5000, 1000, 10);
    Arbin::Arbol arbol = ArbolesDePrueba::Construir<Arbin>(elementos);
    const auto dibujar = [&arbol](Lienzo& lienzo) {
        lienzo.FuentePixeles(16);
        Arbin::Dibujar(arbol.get(), 800 - 16, 32, 16, 800, lienzo);
    };
    LienzoGrabador completo(1600, 800);
    dibujar(completo);
    const Trazos todos = completo.Trazos();

    for (const Zona vista : {Zona{600, 300, 1000, 600}, Zona{0, 0, 1600, 100}, Zona{1200, 500, 1600, 1400}}) {
        LienzoGrabador destino(1600, 800);
        LienzoVisible lienzo(destino, vista, 1.0);
        dibujar(lienzo);
        const Trazos pasan = destino.Trazos();
        // In order: every call passed on is the next matching call of the full drawing.
        auto siguiente = todos.begin();
        for (const auto& trazo : pasan) {
            siguiente = std::find(siguiente, todos.end(), trazo);
            ASSERT_NE(siguiente, todos.end()) << trazo;
            ++siguiente;
        }
        EXPECT_LT(pasan.size(), todos.size() / 2);

        // Everything that lies in the visible part was passed on.
        ASSERT_EQ(completo.Piezas.size(), todos.size());
        std::size_t enLaVista = 0;
        for (std::size_t k = 0; k < todos.size(); ++k) {
            const Pieza& pieza = completo.Piezas[k];
            const bool toca = pieza.Tipo == Pieza::Linea
                ? std::apply([&vista](int a, int b, int c, int d) { return CruzaZona(vista, a, b, c, d); },
                             Extremos(todos[k]))
                : pieza.Caja.Toca(vista);
            if (!toca)
                continue;
            ++enLaVista;
            EXPECT_NE(std::find(pasan.begin(), pasan.end(), todos[k]), pasan.end()) << todos[k];
        }
        EXPECT_GT(enLaVista, 0u);
    }
}

struct CasoRepetido
{
    const char* Nombre;
    double Escala;
    std::function<void(Lienzo&)> Dibujar;
    std::size_t Pasan; // how many drawing calls reach the surface below

    friend void PrintTo(const CasoRepetido& caso, std::ostream* salida) { *salida << caso.Nombre; }
};

class Repetido : public testing::TestWithParam<CasoRepetido>
{
};

// Where pictures are dots, a dot, line, rectangle or ellipse that falls on the same screen pixels
// as one already drawn, in the same colours and style, adds nothing and is left out; a different
// colour, width or style, or a neighbouring pixel, is drawn. Where pictures are drawn, nothing is
// left out.
TEST_P(Repetido, WhatFallsOnPixelsAlreadyDrawnAtASmallScaleIsLeftOut)
{
    LienzoGrabador destino;
    LienzoVisible lienzo(destino, Vista, GetParam().Escala);
    lienzo.ColorPluma(Negro);
    lienzo.ColorBrocha(Blanco);
    lienzo.Brocha(EstiloBrocha::Solida);
    GetParam().Dibujar(lienzo);
    EXPECT_EQ(destino.Trazos().size(), GetParam().Pasan) << testing::PrintToString(destino.Trazos());
}

// At 0.1 a picture's centre 116 falls on screen pixel 11, as 119 does; 126 falls on 12.
INSTANTIATE_TEST_SUITE_P(Casos, Repetido,
                         testing::Values(CasoRepetido{"el_mismo_punto", 0.1,
                                                      [](Lienzo& l) {
                                                          l.Dibujo(Imagen::Nodo, 100, 100);
                                                          l.Dibujo(Imagen::Nodo, 100, 100);
                                                          l.Dibujo(Imagen::Nodo, 103, 100);
                                                      },
                                                      1},
                                         CasoRepetido{"puntos_en_pixeles_vecinos", 0.1,
                                                      [](Lienzo& l) {
                                                          l.Dibujo(Imagen::Nodo, 100, 100);
                                                          l.Dibujo(Imagen::Nodo, 110, 100);
                                                          l.Dibujo(Imagen::Nodo, 100, 110);
                                                      },
                                                      3},
                                         CasoRepetido{"un_resaltado_sobre_un_punto", 0.1,
                                                      [](Lienzo& l) {
                                                          l.Dibujo(Imagen::Nodo, 100, 100);
                                                          l.Dibujo(Imagen::Resaltado, 100, 100);
                                                          l.Dibujo(Imagen::Resaltado, 102, 101);
                                                      },
                                                      2},
                                         CasoRepetido{"la_misma_linea", 0.1,
                                                      [](Lienzo& l) {
                                                          Linea(l, 100, 100, 200, 150);
                                                          Linea(l, 100, 100, 200, 150);
                                                          Linea(l, 103, 104, 205, 157);
                                                      },
                                                      1},
                                         CasoRepetido{"lineas_de_otro_color_o_ancho_o_lugar", 0.1,
                                                      [](Lienzo& l) {
                                                          Linea(l, 100, 100, 200, 150);
                                                          l.ColorPluma(Granate);
                                                          Linea(l, 100, 100, 200, 150);
                                                          l.AnchoPluma(3);
                                                          Linea(l, 100, 100, 200, 150);
                                                          Linea(l, 100, 100, 200, 160);
                                                      },
                                                      4},
                                         CasoRepetido{"el_mismo_rectangulo", 0.1,
                                                      [](Lienzo& l) {
                                                          l.Rectangulo(120, 120, 168, 144);
                                                          l.Rectangulo(121, 122, 169, 145);
                                                          l.ColorBrocha(Granate);
                                                          l.Rectangulo(120, 120, 168, 144);
                                                          l.Brocha(EstiloBrocha::Transparente);
                                                          l.Rectangulo(120, 120, 168, 144);
                                                      },
                                                      3},
                                         CasoRepetido{"la_misma_elipse", 0.1,
                                                      [](Lienzo& l) {
                                                          l.Elipse(120, 120, 152, 152);
                                                          l.Elipse(120, 120, 152, 152);
                                                          l.ColorPluma(Granate);
                                                          l.Elipse(120, 120, 152, 152);
                                                          l.Elipse(120, 120, 162, 152);
                                                      },
                                                      3},
                                         // A rectangle and an ellipse on the same pixels are different shapes.
                                         CasoRepetido{"un_rectangulo_y_una_elipse", 0.1,
                                                      [](Lienzo& l) {
                                                          l.Rectangulo(120, 120, 152, 152);
                                                          l.Elipse(120, 120, 152, 152);
                                                      },
                                                      2},
                                         CasoRepetido{"a_tamano_natural_nada_se_omite", 1.0,
                                                      [](Lienzo& l) {
                                                          l.Dibujo(Imagen::Nodo, 100, 100);
                                                          l.Dibujo(Imagen::Nodo, 100, 100);
                                                          Linea(l, 100, 100, 200, 150);
                                                          Linea(l, 100, 100, 200, 150);
                                                          l.Rectangulo(120, 120, 168, 144);
                                                          l.Rectangulo(120, 120, 168, 144);
                                                          l.Elipse(120, 120, 152, 152);
                                                          l.Elipse(120, 120, 152, 152);
                                                      },
                                                      8}),
                         [](const testing::TestParamInfo<CasoRepetido>& info) { return info.param.Nombre; });

// A thousand-node tree seen whole at a zoom where it spans a few dozen screen pixels: one dot per
// screen pixel that holds a node's centre reaches the surface below, not one per node.
TEST(LienzoVisible, OfAWholeTreeAtASmallScaleDrawsOneDotPerScreenPixel)
{
    const auto elementos = ArbolesDePrueba::Desordenados(-5000, 1000, 10);
    Arbin::Arbol arbol = ArbolesDePrueba::Construir<Arbin>(elementos);
    const auto dibujar = [&arbol](Lienzo& lienzo) {
        lienzo.FuentePixeles(16);
        Arbin::Dibujar(arbol.get(), 800 - 16, 32, 16, 800, lienzo);
    };
    LienzoGrabador completo(1600, 800);
    dibujar(completo);
    constexpr double EscalaPequena = 0.02;
    std::vector<std::pair<long long, long long>> centros;
    for (const Pieza& pieza : completo.Piezas) {
        if (pieza.Tipo == Pieza::Dibujo) {
            centros.emplace_back(static_cast<long long>(std::floor((pieza.Caja.X1 + 16) * EscalaPequena)),
                                 static_cast<long long>(std::floor((pieza.Caja.Y1 + 16) * EscalaPequena)));
        }
    }
    ASSERT_EQ(centros.size(), elementos.size());
    std::sort(centros.begin(), centros.end());
    const auto distintos = static_cast<std::size_t>(std::unique(centros.begin(), centros.end()) - centros.begin());
    ASSERT_LT(distintos, elementos.size() / 4);

    LienzoGrabador destino(1600, 800);
    LienzoVisible lienzo(destino, Zona{-100, -100, 1700, 100000}, EscalaPequena);
    dibujar(lienzo);
    const Trazos pasan = destino.Trazos();
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(pasan.begin(), pasan.end(),
                                                     [](const std::string& t) { return t.rfind("elipse", 0) == 0; })),
              distintos);
}

} // namespace
