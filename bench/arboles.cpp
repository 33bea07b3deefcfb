// The tree operations that the commands run, on trees of 100,000 nodes, and the heap taken per node.

#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <malloc.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

const Avisos Callado = [](const std::string&) {};

// 0, 7, 14, ... in a random order: typed so, they give the shape a class would get, about 40
// levels deep.
std::vector<std::int32_t> Desordenados(int n)
{
    std::vector<std::int32_t> elementos(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        elementos[static_cast<std::size_t>(i)] = i * 7;
    std::mt19937 azar(7);
    std::shuffle(elementos.begin(), elementos.end(), azar);
    return elementos;
}

Arbin::Arbol ArbolAleatorio(int n)
{
    Arbin::Arbol arbol;
    for (std::int32_t e : Desordenados(n))
        arbol = Arbin::InsertarIterativo(std::move(arbol), e, Callado);
    return arbol;
}

Arbin* Grande()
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

// The same tree saved and read back, as a tree this large reaches the window: from a file, which
// gives its nodes in preorder, so they lie in memory in the order the walks visit them. Typed in a
// random order, they lie scattered, and the walks above wait on memory at every node.
const Arbin* Leido()
{
    static const Arbin::Arbol arbol = [] {
        std::int32_t contador = 0;
        Arbin::Numerar(Grande(), contador);
        std::stringstream archivo;
        Arbin::Guardar(Grande(), archivo);
        return std::move(*Arbin::Abrir(archivo));
    }();
    return arbol.get();
}

void BM_InordenLeido(benchmark::State& estado)
{
    for (auto _ : estado) {
        std::string texto;
        Arbin::Inorden(Leido(), texto);
        benchmark::DoNotOptimize(texto.data());
    }
}
BENCHMARK(BM_InordenLeido)->Unit(benchmark::kMillisecond);

void BM_Preorden(benchmark::State& estado)
{
    for (auto _ : estado) {
        std::string texto;
        Arbin::Preorden(Grande(), texto);
        benchmark::DoNotOptimize(texto.data());
    }
}
BENCHMARK(BM_Preorden)->Unit(benchmark::kMillisecond);

void BM_Postorden(benchmark::State& estado)
{
    for (auto _ : estado) {
        std::string texto;
        Arbin::Postorden(Grande(), texto);
        benchmark::DoNotOptimize(texto.data());
    }
}
BENCHMARK(BM_Postorden)->Unit(benchmark::kMillisecond);

// The AVL window's tree: the perfect tree of 2^17 - 1 = 131,071 nodes (the first one above 100,000),
// holding 1 .. 131,071. The window only changes a balanced tree, and the student keeps it so.
constexpr std::int32_t NodosAVL = (1 << 17) - 1;

AVL::Arbol AVLPerfecto()
{
    AVL::Arbol arbol;
    for (std::int32_t paso = (NodosAVL + 1) / 2; paso >= 1; paso /= 2)
        for (std::int32_t e = paso; e <= NodosAVL; e += 2 * paso)
            arbol = AVL::Insertar(std::move(arbol), e, Callado);
    return arbol;
}

AVL* Equilibrado()
{
    static const AVL::Arbol arbol = AVLPerfecto();
    return arbol.get();
}

// The insertion that breaks the balance: two elements below the rightmost leaf, so every node on
// the right edge is out of balance and a single rotation at the bottom repairs them all. Balanceado
// meets them last: it checks every other node first.
void Desbalancear(AVL::Arbol& arbol)
{
    arbol = AVL::Insertar(std::move(arbol), NodosAVL + 1, Callado);
    arbol = AVL::Insertar(std::move(arbol), NodosAVL + 2, Callado);
}

// Takes the two elements out again, after Balancear or not, leaving the perfect tree.
void Rehacer(AVL::Arbol& arbol)
{
    arbol = AVL::Eliminar(std::move(arbol), NodosAVL + 2);
    arbol = AVL::Eliminar(std::move(arbol), NodosAVL + 1);
}

void BM_AVLBalanceado(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(AVL::Balanceado(Equilibrado()));
}
BENCHMARK(BM_AVLBalanceado)->Unit(benchmark::kMillisecond);

void BM_AVLBalanceadoConDesbalance(benchmark::State& estado)
{
    auto arbol = AVLPerfecto();
    Desbalancear(arbol);
    if (AVL::Balanceado(arbol.get()))
        estado.SkipWithError("the tree should be out of balance");
    for (auto _ : estado)
        benchmark::DoNotOptimize(AVL::Balanceado(arbol.get()));
}
BENCHMARK(BM_AVLBalanceadoConDesbalance)->Unit(benchmark::kMillisecond);

// The command Balancear after the breaking insertion (mode 1, along its path) or after a deletion
// (mode 0, over the whole tree): the window's check, the repair, and after mode 1 the check that
// decides whether the whole tree must be walked too.
void BM_AVLBalancear(benchmark::State& estado)
{
    const auto modo = static_cast<std::int32_t>(estado.range(0));
    auto arbol = AVLPerfecto();
    for (auto _ : estado) {
        estado.PauseTiming();
        Desbalancear(arbol);
        estado.ResumeTiming();
        if (!AVL::Balanceado(arbol.get()))
            arbol = AVL::BalancearTras(std::move(arbol), NodosAVL + 2, modo);
        estado.PauseTiming();
        if (!AVL::Balanceado(arbol.get()))
            estado.SkipWithError("one command should repair this tree");
        Rehacer(arbol);
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_AVLBalancear)->ArgName("modo")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Balancear itself over a tree already in balance: the whole walk, no rotation.
void BM_AVLBalancearEquilibrado(benchmark::State& estado)
{
    auto arbol = AVLPerfecto();
    for (auto _ : estado)
        arbol = AVL::Balancear(std::move(arbol), 0, 0);
}
BENCHMARK(BM_AVLBalancearEquilibrado)->Unit(benchmark::kMillisecond);

void BM_AVLFactorBalance(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(AVL::FactorBalance(Equilibrado()));
}
BENCHMARK(BM_AVLFactorBalance)->Unit(benchmark::kMillisecond);

void BM_AVLAltura(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(AVL::Altura(Equilibrado()));
}
BENCHMARK(BM_AVLAltura)->Unit(benchmark::kMillisecond);

void BM_AVLPeso(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(AVL::Peso(Equilibrado()));
}
BENCHMARK(BM_AVLPeso)->Unit(benchmark::kMillisecond);

void BM_AVLInorden(benchmark::State& estado)
{
    for (auto _ : estado) {
        std::string texto;
        AVL::Inorden(Equilibrado(), texto);
        benchmark::DoNotOptimize(texto.data());
    }
}
BENCHMARK(BM_AVLInorden)->Unit(benchmark::kMillisecond);

void BM_AVLPreorden(benchmark::State& estado)
{
    for (auto _ : estado) {
        std::string texto;
        AVL::Preorden(Equilibrado(), texto);
        benchmark::DoNotOptimize(texto.data());
    }
}
BENCHMARK(BM_AVLPreorden)->Unit(benchmark::kMillisecond);

void BM_AVLPostorden(benchmark::State& estado)
{
    for (auto _ : estado) {
        std::string texto;
        AVL::Postorden(Equilibrado(), texto);
        benchmark::DoNotOptimize(texto.data());
    }
}
BENCHMARK(BM_AVLPostorden)->Unit(benchmark::kMillisecond);

int Nodos(const A123* nodo)
{
    return nodo ? 1 + Nodos(nodo->Izq.get()) + Nodos(nodo->Centro.get()) + Nodos(nodo->Der.get()) : 0;
}

// Heap bytes a node takes in a large tree, against the size of the node itself. construir builds
// the tree and says how many nodes it has; the heap in use is read before and after.
template<class Nodo, class Construir>
void MedirMemoria(benchmark::State& estado, Construir construir)
{
    double porNodo = 0;
    for (auto _ : estado) {
        const std::size_t antes = mallinfo2().uordblks;
        typename Nodo::Arbol arbol;
        const int nodos = construir(arbol);
        porNodo = static_cast<double>(mallinfo2().uordblks - antes) / nodos;
        estado.counters["nodos"] = nodos;
        arbol = Nodo::Destruir(std::move(arbol));
    }
    estado.counters["bytes_por_nodo"] = porNodo;
    estado.counters["sizeof"] = sizeof(Nodo);
    estado.counters["proporcion"] = porNodo / sizeof(Nodo);
}

void BM_MemoriaPorNodo(benchmark::State& estado)
{
    MedirMemoria<Arbin>(estado, [](Arbin::Arbol& arbol) {
        arbol = ArbolAleatorio(100'000);
        return 100'000;
    });
}
BENCHMARK(BM_MemoriaPorNodo)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MemoriaPorNodoAVL(benchmark::State& estado)
{
    MedirMemoria<AVL>(estado, [](AVL::Arbol& arbol) {
        arbol = AVLPerfecto();
        return NodosAVL;
    });
}
BENCHMARK(BM_MemoriaPorNodoAVL)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keys typed in a random order fill one node with two keys, then hang new nodes below it.
void BM_MemoriaPorNodoA123(benchmark::State& estado)
{
    MedirMemoria<A123>(estado, [](A123::Arbol& arbol) {
        for (std::int32_t e : Desordenados(100'000))
            arbol = A123::Insertar(std::move(arbol), e, Callado);
        return Nodos(arbol.get());
    });
}
BENCHMARK(BM_MemoriaPorNodoA123)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
