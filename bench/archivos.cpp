// Opening a tree file: reading an ".arb" file and building its tree as the main window's open
// command does, against reading the same bytes and allocating as many nodes in a bare loop.

#include "trees/Arbin.h"
#include "trees/Registros.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The elements lo .. hi with the middle one at the root: a complete tree, as shallow as it can be.
Arbin::Arbol Balanceado(std::int32_t lo, std::int32_t hi)
{
    if (lo > hi)
        return nullptr;
    const std::int32_t medio = lo + (hi - lo) / 2;
    auto nodo = std::make_unique<Arbin>();
    nodo->Info = medio;
    nodo->Izq = Balanceado(lo, medio - 1);
    nodo->Der = Balanceado(medio + 1, hi);
    return nodo;
}

// The file of a complete tree of n nodes, written once by the tree library itself.
QString Archivo(int n)
{
    static QTemporaryDir carpeta;
    static std::map<int, QString> archivos;
    QString& ruta = archivos[n];
    if (ruta.isEmpty()) {
        ruta = carpeta.filePath(QStringLiteral("completo-%1.arb").arg(n));
        auto arbol = Balanceado(1, n);
        std::int32_t contador = 0;
        Arbin::Numerar(arbol.get(), contador);
        std::ofstream salida(ruta.toStdString(), std::ios::binary);
        Arbin::Guardar(arbol.get(), salida);
        arbol = Arbin::Destruir(std::move(arbol));
    }
    return ruta;
}

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    return archivo.readAll();
}

// The open command's reading, as VentanaArbol::AbrirArchivo and TForm1 do it (the dialog and the
// progress sweep left out): the whole file, handed to the reader as a stream over its bytes. The
// tree of the round before is destroyed untimed, as the bare loop's nodes are: both start from the
// same heap.
void BM_AbrirArb(benchmark::State& estado)
{
    const QString ruta = Archivo(static_cast<int>(estado.range(0)));
    Arbin::Arbol arbol;
    for (auto _ : estado) {
        estado.PauseTiming();
        arbol = Arbin::Destruir(std::move(arbol));
        estado.ResumeTiming();
        const QByteArray contenido = Leer(ruta);
        Registros::EnMemoria enMemoria(contenido.constData(), static_cast<std::size_t>(contenido.size()));
        std::istream bytes(&enMemoria);
        auto leido = Arbin::Abrir(bytes);
        if (!leido) {
            estado.SkipWithError("the file was refused");
            break;
        }
        arbol = std::move(*leido);
    }
    estado.counters["nodos"] = Arbin::Peso(arbol.get());
    arbol = Arbin::Destruir(std::move(arbol));
}

// The same bytes read, and one node allocated per 12-byte record, its element copied in.
void BM_AbrirArbBase(benchmark::State& estado)
{
    const QString ruta = Archivo(static_cast<int>(estado.range(0)));
    std::vector<std::unique_ptr<Arbin>> nodos;
    for (auto _ : estado) {
        estado.PauseTiming();
        nodos.clear();
        estado.ResumeTiming();
        const QByteArray contenido = Leer(ruta);
        const std::size_t n = static_cast<std::size_t>(contenido.size()) / 12;
        nodos.reserve(n);
        for (std::size_t k = 0; k < n; ++k) {
            auto nodo = std::make_unique<Arbin>();
            std::memcpy(&nodo->Info, contenido.constData() + 12 * k, sizeof nodo->Info);
            nodos.push_back(std::move(nodo));
        }
        benchmark::DoNotOptimize(nodos.data());
    }
    estado.counters["nodos"] = static_cast<double>(nodos.size());
}

BENCHMARK(BM_AbrirArb)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirArbBase)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
