// The tree operations that the commands run, on trees of 100,000 nodes, and the heap taken per node.

#include "Arbin.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

const Avisos Callado = [](const std::string&) {};

// Elements typed in a random order: the shape a class would get, about 40 levels deep.
Arbin::Arbol ArbolAleatorio(int n)
{
    std::vector<std::int32_t> elementos(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        elementos[static_cast<std::size_t>(i)] = i * 7;
    std::mt19937 azar(7);
    std::shuffle(elementos.begin(), elementos.end(), azar);
    Arbin::Arbol arbol;
    for (std::int32_t e : elementos)
        arbol = Arbin::InsertarIterativo(std::move(arbol), e, Callado);
    return arbol;
}

const Arbin* Grande()
{
    static const Arbin::Arbol arbol = ArbolAleatorio(100'000);
    return arbol.get();
}

void BM_Altura(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(Arbin::Altura(Grande()));
}
BENCHMARK(BM_Altura)->Unit(benchmark::kMillisecond);

void BM_Peso(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(Arbin::Peso(Grande()));
}
BENCHMARK(BM_Peso)->Unit(benchmark::kMillisecond);

// On a complete tree the test walks every node before it answers.
void BM_Completo(benchmark::State& estado)
{
    static const Arbin::Arbol completo = [] {
        Arbin::Arbol arbol;
        const int n = (1 << 17) - 1;
        for (int paso = (n + 1) / 2; paso >= 1; paso /= 2)
            for (int e = paso; e <= n; e += 2 * paso)
                arbol = Arbin::InsertarIterativo(std::move(arbol), e, Callado);
        return arbol;
    }();
    for (auto _ : estado)
        benchmark::DoNotOptimize(Arbin::Completo(completo.get()));
}
BENCHMARK(BM_Completo)->Unit(benchmark::kMillisecond);

void BM_BuscarIterativo(benchmark::State& estado)
{
    std::int32_t e = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(Arbin::BuscarIterativo(Grande(), e));
        e = (e + 7 * 7919) % 700'000;
    }
}
BENCHMARK(BM_BuscarIterativo)->Unit(benchmark::kMicrosecond);

void BM_Inorden(benchmark::State& estado)
{
    for (auto _ : estado) {
        std::string texto;
        Arbin::Inorden(Grande(), texto);
        benchmark::DoNotOptimize(texto.data());
    }
}
BENCHMARK(BM_Inorden)->Unit(benchmark::kMillisecond);

void BM_Preorden(benchmark::State& estado)
{
    for (auto _ : estado) {
        std::string texto;
        Arbin::Preorden(Grande(), texto);
        benchmark::DoNotOptimize(texto.data());
    }
}
BENCHMARK(BM_Preorden)->Unit(benchmark::kMillisecond);

// Heap bytes a node takes in a large tree, against the size of the node itself.
void BM_MemoriaPorNodo(benchmark::State& estado)
{
    constexpr int n = 100'000;
    double porNodo = 0;
    for (auto _ : estado) {
        const std::size_t antes = mallinfo2().uordblks;
        auto arbol = ArbolAleatorio(n);
        porNodo = static_cast<double>(mallinfo2().uordblks - antes) / n;
        arbol = Arbin::Destruir(std::move(arbol));
    }
    estado.counters["bytes_por_nodo"] = porNodo;
    estado.counters["sizeof"] = sizeof(Arbin);
    estado.counters["proporcion"] = porNodo / sizeof(Arbin);
}
BENCHMARK(BM_MemoriaPorNodo)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
