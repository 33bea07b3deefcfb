// Each tree window's full redraw, through the drawing surface, against a bare loop that makes the
// same picture, line, rectangle, ellipse and text calls straight to a QPainter on an image of the
// same size, setting pen, brush and font only when the next call needs another one. Both run
// under the offscreen platform, on the same trees.
//
// The redraws call the windows' own drawing functions. The same calls, replayed into a recorder,
// give the bare loop its calls: the two can only differ in what the surface and the tree walk add.

#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "grabadora.h"
#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Arbsin.h"
#include "trees/Avl.h"
#include "trees/Tabsim.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Ancho = 1600;
constexpr int Alto = 800;
// Where the deletion animation's figure rests, in the paint box's coordinates.
constexpr int FiguraX = 18;
constexpr int FiguraY = 8;

const Avisos Callado = [](const std::string&) {};

// One paint box per set of pictures, as each window has its own; they live until the program ends.
CajaDibujo& Caja(const Dibujos& dibujos)
{
    static std::map<QString, CajaDibujo*> cajas;
    CajaDibujo*& caja = cajas[dibujos.Nodo];
    if (!caja) {
        caja = new CajaDibujo;
        caja->resize(Ancho, Alto);
        caja->FijarImagen(Imagen::Nodo, dibujos.Nodo);
        caja->FijarImagen(Imagen::Resaltado, dibujos.Resaltado);
    }
    return *caja;
}

const QPixmap& Figura()
{
    static const QPixmap figura = ImagenTransparente(QStringLiteral(":/imagenes/figura.png"), 1.0);
    return figura;
}

// The trees: complete ones, so that every level is drawn full.

// 2^niveles - 1 nodes holding 1 .. 2^niveles - 1, inserted level by level.
template<class Nodo>
typename Nodo::Arbol Completo(int niveles)
{
    typename Nodo::Arbol arbol;
    const int n = (1 << niveles) - 1;
    for (int paso = (n + 1) / 2; paso >= 1; paso /= 2)
        for (int e = paso; e <= n; e += 2 * paso)
            arbol = Nodo::Insertar(std::move(arbol), e, Callado);
    return arbol;
}

// The complete tree with two more elements below its rightmost leaf: the insertion that breaks the
// balance, so the redraw marks a subtree, after checking every node to its left.
AVL::Arbol AVLConDesbalance(int niveles)
{
    auto arbol = Completo<AVL>(niveles);
    const int n = (1 << niveles) - 1;
    arbol = AVL::Insertar(std::move(arbol), n + 1, Callado);
    return AVL::Insertar(std::move(arbol), n + 2, Callado);
}

// Every node full (two keys, three children), niveles levels: 3^niveles - 1 keys from primera on.
A123::Arbol A123Completo(int niveles, std::int32_t primera = 0)
{
    if (niveles == 0)
        return nullptr;
    std::int32_t abajo = 1; // keys per child: 3^(niveles - 1) - 1
    for (int i = 1; i < niveles; ++i)
        abajo *= 3;
    --abajo;
    auto nodo = std::make_unique<A123>();
    nodo->Info1 = primera + abajo;
    nodo->Info2 = primera + 2 * abajo + 1;
    nodo->Izq = A123Completo(niveles - 1, primera);
    nodo->Centro = A123Completo(niveles - 1, primera + abajo + 1);
    nodo->Der = A123Completo(niveles - 1, primera + 2 * abajo + 2);
    return nodo;
}

int Nodos(const A123* nodo)
{
    return nodo ? 1 + Nodos(nodo->Izq.get()) + Nodos(nodo->Centro.get()) + Nodos(nodo->Der.get()) : 0;
}

// The syntax tree of a complete expression: the four operators in turn on the inner nodes, digits and
// letters in turn on the leaves; every letter met goes into the table, as building the tree does.
struct Expresion
{
    ArbSin::Arbol Arbol;
    TabSim::Tabla Tabla;
};

ArbSin::Arbol Sintaxis(int niveles, int& hoja, TabSim::Tabla& tabla)
{
    auto nodo = std::make_unique<ArbSin>();
    if (niveles == 1) {
        const int k = hoja++;
        if (k % 2 == 0) {
            nodo->Tipo = ArbSin::Numero;
            nodo->Info = k / 2 % 10;
        } else {
            // 52 letters, visited in a scattered order so that the table is a bushy tree.
            const int letra = (k / 2 * 7) % 52;
            nodo->Tipo = ArbSin::Variable;
            nodo->Info = letra < 26 ? 'a' + letra : 'A' + letra - 26;
            tabla = TabSim::Insertar(std::move(tabla), static_cast<char>(nodo->Info), Callado);
            TabSim::Asignar(tabla.get(), static_cast<char>(nodo->Info), letra * 37);
        }
        return nodo;
    }
    nodo->Tipo = (niveles + hoja) % 4; // Suma, Resta, Multiplicacion, Division
    nodo->Izq = Sintaxis(niveles - 1, hoja, tabla);
    nodo->Der = Sintaxis(niveles - 1, hoja, tabla);
    return nodo;
}

Expresion SintaxisCompleta(int niveles)
{
    Expresion expresion;
    int hoja = 0;
    expresion.Arbol = Sintaxis(niveles, hoja, expresion.Tabla);
    return expresion;
}

// The windows' full redraws: the box cleared, the animation's figure at rest where the window has
// it, then the window's own drawing function. Superficie is a paint box's LienzoQt, or the recorder.

template<class Superficie>
QSize Tamano(const Superficie& lienzo)
{
    return {lienzo.Ancho(), lienzo.Alto()};
}

template<class Superficie>
void RedibujarPrincipal(Superficie& lienzo, Arbin* arbol)
{
    lienzo.Borrar();
    lienzo.DibujarPixmap(Figura(), FiguraX, FiguraY);
    DibujarArbolOrdenado(lienzo, arbol, Tamano(lienzo));
}

// The tree, then the marking of the first subtree out of balance.
template<class Superficie>
void RedibujarAVL(Superficie& lienzo, AVL* arbol)
{
    lienzo.Borrar();
    lienzo.DibujarPixmap(Figura(), FiguraX, FiguraY);
    DibujarArbolAVL(lienzo, arbol, Tamano(lienzo), true);
}

template<class Superficie>
void RedibujarA123(Superficie& lienzo, A123* arbol)
{
    lienzo.Borrar();
    lienzo.DibujarPixmap(Figura(), FiguraX, FiguraY);
    DibujarArbol123(lienzo, arbol, Tamano(lienzo));
}

// Titles, the dividing line, tree and table; the window has no animation.
template<class Superficie>
void RedibujarSintaxis(Superficie& lienzo, ArbSin* arbol, TabSim* tabla)
{
    lienzo.Borrar();
    DibujarSintaxis(lienzo, arbol, tabla, Tamano(lienzo));
}

// Records a window's redraw as it runs again and again: the second time, with the state the first
// one left on the surface; then times its bare loop on an image like the paint box's.
template<class Redibujar>
void MedirBase(benchmark::State& estado, Grabadora& grabada, Redibujar redibujar)
{
    redibujar(grabada);
    grabada.Empezar();
    redibujar(grabada);
    QImage imagen(Ancho, Alto, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : estado)
        Reproducir(grabada, imagen);
    estado.counters["llamadas"] = static_cast<double>(grabada.Llamadas.size());
}

void BM_RedibujarPrincipal(benchmark::State& estado)
{
    auto arbol = Completo<Arbin>(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        LienzoQt lienzo(Caja(Frutas));
        RedibujarPrincipal(lienzo, arbol.get());
    }
    estado.counters["nodos"] = Arbin::Peso(arbol.get());
}

void BM_RedibujarBasePrincipal(benchmark::State& estado)
{
    auto arbol = Completo<Arbin>(static_cast<int>(estado.range(0)));
    Grabadora grabada(&Frutas, {Ancho, Alto});
    MedirBase(estado, grabada, [&](Grabadora& g) { RedibujarPrincipal(g, arbol.get()); });
}

void BM_RedibujarAVL(benchmark::State& estado)
{
    auto arbol = AVLConDesbalance(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        LienzoQt lienzo(Caja(Criaturas));
        RedibujarAVL(lienzo, arbol.get());
    }
    estado.counters["nodos"] = AVL::Peso(arbol.get());
}

void BM_RedibujarBaseAVL(benchmark::State& estado)
{
    auto arbol = AVLConDesbalance(static_cast<int>(estado.range(0)));
    Grabadora grabada(&Criaturas, {Ancho, Alto});
    MedirBase(estado, grabada, [&](Grabadora& g) { RedibujarAVL(g, arbol.get()); });
}

void BM_RedibujarA123(benchmark::State& estado)
{
    auto arbol = A123Completo(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        LienzoQt lienzo(Caja(Peces));
        RedibujarA123(lienzo, arbol.get());
    }
    estado.counters["nodos"] = Nodos(arbol.get());
}

void BM_RedibujarBaseA123(benchmark::State& estado)
{
    auto arbol = A123Completo(static_cast<int>(estado.range(0)));
    Grabadora grabada(&Peces, {Ancho, Alto});
    MedirBase(estado, grabada, [&](Grabadora& g) { RedibujarA123(g, arbol.get()); });
}

void BM_RedibujarSintaxis(benchmark::State& estado)
{
    auto expresion = SintaxisCompleta(static_cast<int>(estado.range(0)));
    // The syntax window has no node pictures; any paint box will do.
    for (auto _ : estado) {
        LienzoQt lienzo(Caja(Frutas));
        RedibujarSintaxis(lienzo, expresion.Arbol.get(), expresion.Tabla.get());
    }
    estado.counters["nodos"] = (1 << estado.range(0)) - 1;
}

void BM_RedibujarBaseSintaxis(benchmark::State& estado)
{
    auto expresion = SintaxisCompleta(static_cast<int>(estado.range(0)));
    Grabadora grabada(nullptr, {Ancho, Alto});
    MedirBase(estado, grabada,
              [&](Grabadora& g) { RedibujarSintaxis(g, expresion.Arbol.get(), expresion.Tabla.get()); });
}

// The argument is the number of levels: 15, 255 and 4,095 nodes for the binary trees (the AVL
// tree has two more, its imbalance); 13, 364 and 3,280 full nodes for the 2-3 tree.
BENCHMARK(BM_RedibujarPrincipal)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedibujarBasePrincipal)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedibujarAVL)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedibujarBaseAVL)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedibujarA123)->Arg(3)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedibujarBaseA123)->Arg(3)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedibujarSintaxis)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedibujarBaseSintaxis)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
