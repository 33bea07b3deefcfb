// The Ver menu's "Exportar Dibujo..." on a tree of 1,000,000 nodes, as the command runs once its file
// dialog has answered (MenuVer::Exportar, with its progress dialog): the main window made as the
// program makes it and shown with a paint box of 1600 x 800 at 100 %, holding the complete binary
// tree typed in level by level; SVG in either layout, PNG in the default one (spread out, the drawing
// is far too wide for a PNG, which is refused at once). The same on 131,071 nodes, the complete tree
// and one typed in a random order, its nodes then laid out in preorder as a file or Árbol al Azar
// gives them. The file goes to a temporary folder and is removed before each round.
//
// Besides the time: the peak of the process's resident memory while the export runs (VmHWM, set
// back to what is resident just before it through /proc/self/clear_refs), what that peak adds to
// what was resident before, and the file's size per node.

#include "CajaDeMedida.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "app/MenuVer.h"
#include "trees/Arbin.h"
#include "trees/Memoria.h"
#include "windows/Arboles.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Millon = 1'000'000;
constexpr int NodosMedios = (1 << 17) - 1;

const Avisos Callado = [](const std::string&) {};

struct Abierta : TForm1
{
    using TForm1::Arbol;
    using TForm1::DibujarArbol;
};

// The main window, shown maximised as it opens, then made as large as a paint box of 1600 x 800
// needs; it lives until the program ends.
Abierta& Ventana()
{
    static Abierta* ventana = [] {
        auto* nueva = new Abierta;
        MostrarConCajaDeMedida(*nueva);
        return nueva;
    }();
    return *ventana;
}

// The trees, each built once: complete, typed in level by level, or typed in a random order (the
// same on every run) and then laid out in preorder.
Arbin::Arbol& ArbolDe(int n, bool aleatorio)
{
    static std::map<std::pair<int, bool>, Arbin::Arbol> arboles;
    auto& arbol = arboles[{n, aleatorio}];
    if (!arbol) {
        std::vector<std::int32_t> claves = CompletoBinario(n, 7);
        if (aleatorio)
            std::shuffle(claves.begin(), claves.end(), std::mt19937(7));
        for (std::int32_t e : claves)
            arbol = Arbin::Insertar(std::move(arbol), e, Callado);
        if (aleatorio)
            arbol = EnPreorden(std::move(arbol));
    }
    return arbol;
}

// A figure of /proc/self/status, in KiB; -1 if it cannot be read.
long long Estado(const std::string& campo)
{
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea)) {
        if (linea.rfind(campo + ":", 0) == 0)
            return std::stoll(linea.substr(campo.size() + 1));
    }
    return -1;
}

// Sets the peak of resident memory back to what is resident now.
bool ReiniciarPico()
{
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    refs.flush();
    return static_cast<bool>(refs);
}

void BM_Exportar(benchmark::State& estado, const char* extension, Disposicion disposicion, int nodos, bool aleatorio)
{
    Abierta& ventana = Ventana();
    std::swap(ventana.Arbol, ArbolDe(nodos, aleatorio));
    if (ventana.findChild<CajaDibujo*>(QStringLiteral("PaintBox1"))->size() != TamanoCaja)
        estado.SkipWithError("the paint box could not be made 1600 x 800");
    ventana.findChild<QAction*>(QStringLiteral("RepartirSinEncimar"))
        ->setChecked(disposicion == Disposicion::Repartida);
    ventana.DibujarArbol();
    QCoreApplication::processEvents();
    MenuVer* menu = ventana.findChild<MenuVer*>();
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("dibujo.") + QLatin1String(extension));
    double pico = 0;
    double agregado = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        QFile::remove(archivo);
        if (!ReiniciarPico())
            estado.SkipWithError("the peak of resident memory cannot be set back");
        const long long antes = Estado("VmRSS");
        estado.ResumeTiming();
        const MenuVer::Exportacion resultado = menu->Exportar(archivo);
        estado.PauseTiming();
        const long long maximo = Estado("VmHWM");
        pico = static_cast<double>(maximo) / 1024;
        agregado = static_cast<double>(maximo - antes) / 1024;
        if (resultado != MenuVer::Exportacion::Escrita && resultado != MenuVer::Exportacion::Reducida)
            estado.SkipWithError("the export was not written");
        estado.ResumeTiming();
    }
    estado.counters["nodos"] = nodos;
    estado.counters["pico_MiB"] = pico;
    estado.counters["agregado_MiB"] = agregado;
    estado.counters["bytes_por_nodo"] = static_cast<double>(QFileInfo(archivo).size()) / nodos;
    std::swap(ventana.Arbol, ArbolDe(nodos, aleatorio));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion aplicacion(argc, argv);
    const auto registrar
        = [](const std::string& nombre, const char* extension, Disposicion disposicion, int nodos, bool aleatorio) {
              benchmark::RegisterBenchmark(nombre.c_str(), BM_Exportar, extension, disposicion, nodos, aleatorio)
                  ->Unit(benchmark::kMillisecond)
                  ->Iterations(1)
                  ->Repetitions(3);
          };
    registrar("BM_Exportar/svg/normal", "svg", Disposicion::Normal, Millon, false);
    registrar("BM_Exportar/svg/repartida", "svg", Disposicion::Repartida, Millon, false);
    registrar("BM_Exportar/png/normal", "png", Disposicion::Normal, Millon, false);
    for (bool aleatorio : {false, true}) {
        const std::string forma = aleatorio ? "/aleatorio" : "/completo";
        registrar("BM_ExportarMedio/svg/normal" + forma, "svg", Disposicion::Normal, NodosMedios, aleatorio);
        registrar("BM_ExportarMedio/svg/repartida" + forma, "svg", Disposicion::Repartida, NodosMedios, aleatorio);
        registrar("BM_ExportarMedio/png/normal" + forma, "png", Disposicion::Normal, NodosMedios, aleatorio);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
