// "Árbol al Azar" on a million keys in each tree window, as the command runs once its dialog has
// answered (the keys drawn, the tree built with the window's insertion, its nodes laid out in
// preorder, the step Deshacer keeps, the full redraw); and the commands on the tree it gives
// against the same tree opened from a file, whose reader allocates the nodes in preorder too:
// the height, the preorder traversal with its text, the search of the largest key with its
// highlight, and the full redraw, in a paint box of 1600 x 800 at 100 %.

#include "trees/AlAzar.h"

#include "CajaDeMedida.h"
#include "app/Aplicacion.h"
#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace {

constexpr std::int32_t Claves = 1'000'000;

// The windows, with what the commands run after their dialogs within reach.
template<class Formulario>
struct Abierta : Formulario
{
    using Formulario::Arbol;
    using Formulario::DibujarArbol;
    using Formulario::DibujarSinBorrar;
    using Formulario::historial_;
    using Formulario::Resaltar;
};

template<class N, class F>
struct Ventana
{
    using Nodo = N;
    using Forma = Abierta<F>;
};

struct Principal : Ventana<Arbin, TForm1>
{
    static constexpr const char* Nombre = "Principal";
};
struct Balanceado : Ventana<AVL, TForm4>
{
    static constexpr const char* Nombre = "AVL";
};
struct Ventana123 : Ventana<A123, TForm6>
{
    static constexpr const char* Nombre = "A123";
};
struct Padre : Ventana<Arbin, TForm3>
{
    static constexpr const char* Nombre = "Padre";
};

template<class V>
typename V::Forma& VentanaDe()
{
    static auto* ventana = [] {
        auto* nueva = new typename V::Forma;
        MostrarConCajaDeMedida(*nueva);
        return nueva;
    }();
    return *ventana;
}

AlAzar::Pedido Millon()
{
    AlAzar::Pedido pedido;
    pedido.Cuantas = Claves;
    return pedido;
}

// Árbol al Azar as the command runs once its dialog has answered, with a fresh seed each round.
template<class V>
void BM_AlAzar(benchmark::State& estado)
{
    auto& ventana = VentanaDe<V>();
    std::uint64_t semilla = 1;
    for (auto _ : estado) {
        ventana.ArbolAlAzar(Millon(), semilla++);
        QCoreApplication::processEvents();
        estado.PauseTiming();
        ventana.historial_->Vaciar();
        ventana.Arbol = V::Nodo::Destruir(std::move(ventana.Arbol));
        estado.ResumeTiming();
    }
    estado.counters["nodos"] = Claves;
}

// The tree of a million random keys that Árbol al Azar gives, and the same tree written to a file
// and read back, each kept for the window while its benchmarks run.
template<class V>
typename V::Nodo::Arbol& Arbol(bool deArchivo)
{
    static std::map<bool, typename V::Nodo::Arbol> arboles;
    if (!arboles.count(false)) {
        auto& ventana = VentanaDe<V>();
        ventana.ArbolAlAzar(Millon(), 7);
        ventana.historial_->Vaciar();
        std::ostringstream escrito;
        std::int32_t contador = 0;
        V::Nodo::Numerar(ventana.Arbol.get(), contador);
        V::Nodo::Guardar(ventana.Arbol.get(), escrito);
        std::istringstream leido(escrito.str());
        arboles[true] = std::move(*V::Nodo::Abrir(leido));
        arboles[false] = std::move(ventana.Arbol);
    }
    return arboles[deArchivo];
}

enum class Comando
{
    Altura,
    Preorden,
    Buscar,
    Redibujar
};

const char* Nombre(Comando comando)
{
    switch (comando) {
    case Comando::Altura:
        return "Altura";
    case Comando::Preorden:
        return "Preorden";
    case Comando::Buscar:
        return "Buscar";
    case Comando::Redibujar:
        return "Redibujar";
    }
    return "";
}

template<class V>
void BM_AlAzarComando(benchmark::State& estado, Comando comando, bool deArchivo)
{
    auto& ventana = VentanaDe<V>();
    std::swap(ventana.Arbol, Arbol<V>(deArchivo));
    ventana.DibujarArbol();
    QCoreApplication::processEvents();
    const std::int32_t mayor = V::Nodo::Mayor(ventana.Arbol.get(), 0);
    for (auto _ : estado) {
        switch (comando) {
        case Comando::Altura:
            if constexpr (requires { V::Nodo::Altura; })
                benchmark::DoNotOptimize(V::Nodo::Altura(ventana.Arbol.get()));
            else
                benchmark::DoNotOptimize(V::Nodo::Menor(ventana.Arbol.get(), 0));
            break;
        case Comando::Preorden:
            if constexpr (requires { V::Nodo::Preorden; }) {
                std::string texto;
                V::Nodo::Preorden(ventana.Arbol.get(), texto);
                benchmark::DoNotOptimize(texto.data());
            } else {
                benchmark::DoNotOptimize(V::Nodo::BuscarNodo(ventana.Arbol.get(), mayor));
            }
            break;
        case Comando::Buscar:
            ventana.DibujarSinBorrar();
            benchmark::DoNotOptimize(ventana.Resaltar(mayor));
            break;
        case Comando::Redibujar:
            ventana.DibujarArbol();
            break;
        }
        QCoreApplication::processEvents();
    }
    std::swap(ventana.Arbol, Arbol<V>(deArchivo));
    ventana.DibujarArbol();
    estado.counters["nodos"] = Claves;
}

template<class V>
void Registrar()
{
    const std::string v = std::string("/") + V::Nombre;
    benchmark::RegisterBenchmark(("BM_AlAzar" + v).c_str(), BM_AlAzar<V>)->Unit(benchmark::kMillisecond);
    for (Comando comando : {Comando::Altura, Comando::Preorden, Comando::Buscar, Comando::Redibujar}) {
        const std::string c = std::string("/") + Nombre(comando);
        // The figure, and its baseline: the same tree opened from a file.
        benchmark::RegisterBenchmark(("BM_AlAzarComando" + v + c).c_str(), BM_AlAzarComando<V>, comando, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_AlAzarComandoBase" + v + c).c_str(), BM_AlAzarComando<V>, comando, true)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion aplicacion(argc, argv);
    Registrar<Principal>();
    Registrar<Balanceado>();
    Registrar<Ventana123>();
    Registrar<Padre>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
