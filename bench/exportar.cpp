// The Ver menu's "Exportar Dibujo..." on a tree of 1,000,000 nodes, as the command runs once its file
// dialog has answered (MenuVer::Exportar, with its progress dialog): the main window made as the
// program makes it and shown with a paint box of 1600 x 800 at 100 %, holding the complete binary
// tree typed in level by level; SVG in either layout, PNG in the default one (spread out, the drawing
// is far too wide for a PNG, which is refused at once). The file goes to a temporary folder and is
// removed before each round.
//
// Besides the time: the peak of the process's resident memory while the export runs (VmHWM, set
// back to what is resident just before it through /proc/self/clear_refs), what that peak adds to
// what was resident before, and the file's size per node.

#include "CajaDeMedida.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "app/MenuVer.h"
#include "trees/Arbin.h"
#include "windows/Arboles.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Nodos = 1'000'000;

const Avisos Callado = [](const std::string&) {};

struct Abierta : TForm1
{
    using TForm1::Arbol;
    using TForm1::DibujarArbol;
};

// The main window, shown maximised as it opens, then made as large as a paint box of 1600 x 800
// needs, with the tree typed in; it lives until the program ends.
Abierta& Ventana()
{
    static Abierta* ventana = [] {
        auto* nueva = new Abierta;
        MostrarConCajaDeMedida(*nueva);
        for (std::int32_t e : CompletoBinario(Nodos, 7))
            nueva->Arbol = Arbin::Insertar(std::move(nueva->Arbol), e, Callado);
        return nueva;
    }();
    return *ventana;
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

void BM_Exportar(benchmark::State& estado, const char* extension, Disposicion disposicion)
{
    Abierta& ventana = Ventana();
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
    estado.counters["nodos"] = Nodos;
    estado.counters["pico_MiB"] = pico;
    estado.counters["agregado_MiB"] = agregado;
    estado.counters["bytes_por_nodo"] = static_cast<double>(QFileInfo(archivo).size()) / Nodos;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion aplicacion(argc, argv);
    const auto registrar = [](const char* nombre, const char* extension, Disposicion disposicion) {
        benchmark::RegisterBenchmark(nombre, BM_Exportar, extension, disposicion)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3);
    };
    registrar("BM_Exportar/svg/normal", "svg", Disposicion::Normal);
    registrar("BM_Exportar/svg/repartida", "svg", Disposicion::Repartida);
    registrar("BM_Exportar/png/normal", "png", Disposicion::Normal);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
