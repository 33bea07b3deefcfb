// The tree windows' changes with the step that Deshacer keeps of them, and Deshacer itself, on a
// tree of 100,000 nodes typed in a random order, in a paint box of 1600 x 800 at 100 %, in either
// layout. Each command runs as the window runs it once the input box (and, for a deletion, the
// animation) is over: the window as it stands kept aside, the change, the step recorded, the full
// redraw. Deshacer is the Editar menu's action: the tree given back from the copy kept, and the
// full redraw. The untimed part of every round puts the tree back, so every round meets the same
// tree.

#include "app/Historial.h"

#include "CajaDeMedida.h"
#include "EnPantalla.h"
#include "SinAnimacion.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "trees/Instantanea.h"
#include "trees/Memoria.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/Arboles.h"

#include <QAction>
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Nodos = 100'000;
// Keys are even, so that an odd one is never in a tree.
constexpr std::int32_t Paso = 2;

const Avisos Callado = [](const std::string&) {};

// The windows, with what their commands run after the input box within reach.
template<class Formulario>
struct Abierta : Formulario
{
    using Formulario::Arbol;
    using Formulario::DibujarArbol;
    using Formulario::Quitar;
};

struct Principal
{
    using Ventana = Abierta<TForm1>;
    using Nodo = Arbin;
    static constexpr const char* Nombre = "Principal";
};
struct Balanceado
{
    using Ventana = Abierta<TForm4>;
    using Nodo = AVL;
    static constexpr const char* Nombre = "AVL";
};
struct Ventana123
{
    using Ventana = Abierta<TForm6>;
    using Nodo = A123;
    static constexpr const char* Nombre = "A123";
};

// An ordered tree typed in a random order; the AVL tree kept in balance as it grows (the student
// would balance it after every insertion).
AVL::Arbol Equilibrar(AVL::Arbol raiz, std::int32_t e)
{
    raiz = AVL::Insertar(std::move(raiz), e, Callado);
    // The command's repair (AVL::BalancearTras) of an insertion into a tree in balance is this one
    // walk along its path; the check it makes after the walk would only double the build.
    if (!AVL::Balanceado(raiz.get()))
        raiz = AVL::Balancear(std::move(raiz), e, 1);
    return raiz;
}

template<class V>
typename V::Nodo::Arbol Construir()
{
    std::vector<std::int32_t> claves(Nodos);
    for (int i = 0; i < Nodos; ++i)
        claves[static_cast<std::size_t>(i)] = Paso * (i + 1);
    std::shuffle(claves.begin(), claves.end(), std::mt19937(20261221));
    typename V::Nodo::Arbol arbol;
    for (std::int32_t e : claves) {
        if constexpr (std::is_same_v<typename V::Nodo, AVL>)
            arbol = Equilibrar(std::move(arbol), e);
        else
            arbol = V::Nodo::Insertar(std::move(arbol), e, Callado);
    }
    // A large random tree reaches the student from a file or from Árbol al Azar, both of which lay
    // its nodes out in preorder.
    return EnPreorden(std::move(arbol));
}

// The window of each kind with its tree, shown with a paint box of 1600 x 800; it lives until the
// program ends.
template<class V>
typename V::Ventana& VentanaDe()
{
    static typename V::Ventana* ventana = [] {
        auto* nueva = new typename V::Ventana;
        MostrarConCajaDeMedida(*nueva);
        nueva->Arbol = Construir<V>();
        return nueva;
    }();
    return *ventana;
}

template<class V>
QAction* AccionDe(const char* nombre)
{
    return VentanaDe<V>().template findChild<QAction*>(QLatin1String(nombre));
}

// The key in the middle of the keys, which every tree holds (for the 2-3 tree, it is no matter
// where it stands).
constexpr std::int32_t Medio = Paso * (Nodos / 2);

// The end of every timed command: what it drew is on screen (EnPantalla.h).
template<class V>
void EnPantalla()
{
    PintarYMostrar(*VentanaDe<V>().template findChild<CajaDibujo*>(QStringLiteral("PaintBox1")));
}

template<class V>
void Preparar(benchmark::State& estado, Disposicion disposicion)
{
    auto& ventana = VentanaDe<V>();
    if (ventana.template findChild<CajaDibujo*>(QStringLiteral("PaintBox1"))->size() != TamanoCaja)
        estado.SkipWithError("the paint box could not be made 1600 x 800");
    AccionDe<V>("RepartirSinEncimar")->setChecked(disposicion == Disposicion::Repartida);
    ventana.template findChild<Historial*>()->Vaciar();
    ventana.DibujarArbol();
    QCoreApplication::processEvents();
}

// Eliminar as EliminarElemento runs it: the node brought into view to aim the animation, the
// animation's wait skipped (SinAnimacion.h), the window kept aside, the deletion, the step recorded,
// the redraw, on screen. The untimed part takes the step back and the view to the top.
template<class V>
void BM_HistorialEliminar(benchmark::State& estado, Disposicion disposicion)
{
    Preparar<V>(estado, disposicion);
    auto& ventana = VentanaDe<V>();
    SinAnimacion sin(ventana);
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        ventana.EliminarElemento(Medio);
        EnPantalla<V>();
        const qint64 total = reloj.nsecsElapsed();
        estado.SetIterationTime(static_cast<double>(total - sin.Excluido()) / 1e9);
        AccionDe<V>("Deshacer")->trigger();
        ventana.template findChild<CajaDibujo*>(QStringLiteral("PaintBox1"))->RestablecerVista();
        ventana.DibujarArbol();
        QCoreApplication::processEvents();
        EnPantalla<V>();
    }
    estado.counters["animaciones_saltadas"] = sin.Saltadas();
}

// Deshacer of that deletion: the tree given back from its copy, the redraw.
template<class V>
void BM_HistorialDeshacer(benchmark::State& estado, Disposicion disposicion)
{
    Preparar<V>(estado, disposicion);
    auto& ventana = VentanaDe<V>();
    for (auto _ : estado) {
        estado.PauseTiming();
        ventana.Quitar(Medio);
        QCoreApplication::processEvents();
        estado.ResumeTiming();
        AccionDe<V>("Deshacer")->trigger();
        EnPantalla<V>();
    }
}

// Insertar: the insertion with its step (an ordered tree keeps the key, the 2-3 tree a copy), the
// redraw. The untimed part takes the step back.
template<class V>
void BM_HistorialInsertar(benchmark::State& estado, Disposicion disposicion)
{
    Preparar<V>(estado, disposicion);
    auto& ventana = VentanaDe<V>();
    for (auto _ : estado) {
        ventana.InsertarElemento(Medio + 1, &V::Nodo::Insertar);
        EnPantalla<V>();
        estado.PauseTiming();
        AccionDe<V>("Deshacer")->trigger();
        QCoreApplication::processEvents();
        estado.ResumeTiming();
    }
}

// The copy alone, and giving it back, for reference.
template<class V>
void BM_HistorialCopia(benchmark::State& estado)
{
    const auto& ventana = VentanaDe<V>();
    std::string bytes;
    for (auto _ : estado) {
        bytes = Instantanea::Guardar(static_cast<const typename V::Nodo*>(ventana.Arbol.get()));
        benchmark::DoNotOptimize(bytes.data());
    }
    estado.counters["bytes_por_nodo"] = double(bytes.size()) / Nodos;
}

const char* Nombre(Disposicion disposicion)
{
    return disposicion == Disposicion::Normal ? "normal" : "repartida";
}

template<class V>
void Registrar()
{
    const auto registrar = [](const std::string& nombre, auto medir, auto... argumentos) {
        return benchmark::RegisterBenchmark(nombre.c_str(), medir, argumentos...)->Unit(benchmark::kMillisecond);
    };
    for (Disposicion d : {Disposicion::Normal, Disposicion::Repartida}) {
        const std::string v = std::string("/") + V::Nombre + "/" + Nombre(d);
        registrar("BM_HistorialInsertar" + v, BM_HistorialInsertar<V>, d);
        registrar("BM_HistorialEliminar" + v, BM_HistorialEliminar<V>, d)->UseManualTime();
        registrar("BM_HistorialDeshacer" + v, BM_HistorialDeshacer<V>, d);
    }
    registrar(std::string("BM_HistorialCopia/") + V::Nombre, BM_HistorialCopia<V>);
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless told otherwise: bench/informe.py runs these under an Xvfb of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion aplicacion(argc, argv);
    Registrar<Principal>();
    Registrar<Balanceado>();
    Registrar<Ventana123>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
