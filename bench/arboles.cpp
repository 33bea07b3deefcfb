// The tree operations that the commands run, on trees of 100,000 nodes, and the heap taken per node.

#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"
#include "trees/Memoria.h"
#include "trees/OrdenBinario.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <malloc.h>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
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

// The tree of the operations: typed in a random order, then laid out in preorder, as a tree that
// large reaches the student (from a file, or from Árbol al Azar).
Arbin* Grande()
{
    static const Arbin::Arbol arbol = EnPreorden(ArbolAleatorio(100'000));
    return arbol.get();
}

void BM_Altura(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(OrdenBinario::Altura(static_cast<const Arbin*>(Grande())));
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
        OrdenBinario::Inorden(static_cast<const Arbin*>(Grande()), texto);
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

// The operations that tell a listener what they do, run as the commands run them (Arbin's own
// functions, which pass no listener: the default one, which hears nothing) and with a listener
// object of one's own that hears nothing either, passed by reference as the steps pass theirs. The
// listener's calls must cost nothing: the two take the same time. (The two are separate
// instantiations, compiled in separate units, so the compiler may inline the recursion of one
// more deeply than that of the other.)
struct Sordo : OrdenBinario::Callado
{
};

// The ordered tree that the insertions and deletions change, built as Grande() is; every round
// leaves it as it found it.
Arbin::Arbol& Modificable()
{
    static Arbin::Arbol arbol = EnPreorden(ArbolAleatorio(100'000));
    return arbol;
}

// The tree's keys and shape in one number, to tell that a benchmark left the tree as it found it.
std::uint64_t Huella(const Arbin* nodo)
{
    if (!nodo)
        return 0;
    std::uint64_t h = (1 ^ static_cast<std::uint32_t>(nodo->Info)) * 0x100000001b3u;
    h = (h ^ Huella(nodo->Izq.get())) * 0x100000001b3u;
    return (h ^ Huella(nodo->Der.get())) * 0x100000001b3u;
}

// One thousand operations a round, each on its own key, so that a round takes about a millisecond.
constexpr std::size_t PorRonda = 1000;

// Keys not in the tree (7k + 3), in a random order: each goes in as a new leaf.
const std::vector<std::int32_t>& Nuevas()
{
    static const std::vector<std::int32_t> claves = [] {
        std::vector<std::int32_t> todas = Desordenados(100'000);
        todas.resize(PorRonda);
        for (std::int32_t& e : todas)
            e += 3;
        return todas;
    }();
    return claves;
}

// Deletions of nodes with two children, whose in-order successor is a leaf: the node takes the
// successor's key and the leaf goes. No two of them touch the same nodes (a node, its successor, the
// successor's parent), so each deletion finds the tree as it would alone, and putting the node's key
// back and the successor in again, in the reverse order, gives back the tree as it was.
struct Borrado
{
    std::int32_t Clave;
    std::int32_t Sucesor;
};

const std::vector<Borrado>& Borrados()
{
    static const std::vector<Borrado> borrados = [] {
        std::vector<Borrado> todos;
        std::unordered_set<const Arbin*> usados;
        std::vector<const Arbin*> pila{Modificable().get()};
        const auto usado = [&usados](const Arbin* n) { return usados.count(n) > 0; };
        while (!pila.empty() && todos.size() < 4 * PorRonda) {
            const Arbin* nodo = pila.back();
            pila.pop_back();
            if (nodo->Izq)
                pila.push_back(nodo->Izq.get());
            if (nodo->Der)
                pila.push_back(nodo->Der.get());
            if (!nodo->Izq || !nodo->Der)
                continue;
            const Arbin* padre = nodo;
            const Arbin* sucesor = nodo->Der.get();
            while (sucesor->Izq) {
                padre = sucesor;
                sucesor = sucesor->Izq.get();
            }
            if (sucesor->Der || usado(nodo) || usado(sucesor) || usado(padre))
                continue;
            usados.insert({nodo, sucesor, padre});
            todos.push_back({nodo->Info, sucesor->Info});
        }
        std::mt19937 azar(7);
        std::shuffle(todos.begin(), todos.end(), azar);
        todos.resize(PorRonda);
        return todos;
    }();
    return borrados;
}

template<bool ConOyente>
void BM_OyenteInsertar(benchmark::State& estado)
{
    Arbin::Arbol& arbol = Modificable();
    const std::uint64_t huella = Huella(arbol.get());
    const std::int32_t nodos = Arbin::Peso(arbol.get());
    Sordo sordo;
    for (auto _ : estado) {
        for (std::int32_t e : Nuevas()) {
            if constexpr (ConOyente)
                arbol = OrdenBinario::Insertar<Arbin>(std::move(arbol), e, Callado, sordo);
            else
                arbol = OrdenBinario::Insertar<Arbin>(std::move(arbol), e, Callado);
        }
        estado.PauseTiming();
        if (Arbin::Peso(arbol.get()) != nodos + static_cast<std::int32_t>(PorRonda))
            estado.SkipWithError("every key should have gone in");
        for (auto e = Nuevas().rbegin(); e != Nuevas().rend(); ++e)
            arbol = OrdenBinario::Eliminar<Arbin>(std::move(arbol), *e);
        estado.ResumeTiming();
    }
    if (Huella(arbol.get()) != huella)
        estado.SkipWithError("the tree did not come back as it was");
}

template<bool ConOyente>
void BM_OyenteEliminar(benchmark::State& estado)
{
    Arbin::Arbol& arbol = Modificable();
    const std::uint64_t huella = Huella(arbol.get());
    Sordo sordo;
    for (auto _ : estado) {
        for (const Borrado& b : Borrados()) {
            if constexpr (ConOyente)
                arbol = OrdenBinario::Eliminar<Arbin>(std::move(arbol), b.Clave, sordo);
            else
                arbol = OrdenBinario::Eliminar<Arbin>(std::move(arbol), b.Clave);
        }
        estado.PauseTiming();
        for (auto b = Borrados().rbegin(); b != Borrados().rend(); ++b) {
            OrdenBinario::Reemplazar(arbol.get(), b->Sucesor, b->Clave);
            arbol = OrdenBinario::Insertar<Arbin>(std::move(arbol), b->Sucesor, Callado);
        }
        estado.ResumeTiming();
    }
    if (Huella(arbol.get()) != huella)
        estado.SkipWithError("the tree did not come back as it was");
}

// As BM_BuscarIterativo: one search a round, each for another key, found or not.
template<bool ConOyente>
void BM_OyenteBuscarNodo(benchmark::State& estado)
{
    Sordo sordo;
    std::int32_t e = 0;
    for (auto _ : estado) {
        if constexpr (ConOyente)
            benchmark::DoNotOptimize(OrdenBinario::BuscarNodo(Grande(), e, sordo));
        else
            benchmark::DoNotOptimize(OrdenBinario::BuscarNodo(Grande(), e));
        e = (e + 7 * 7919) % 700'000;
    }
}

template<bool ConOyente>
void BM_OyenteInorden(benchmark::State& estado)
{
    Sordo sordo;
    for (auto _ : estado) {
        std::string texto;
        if constexpr (ConOyente)
            OrdenBinario::Inorden(static_cast<const Arbin*>(Grande()), texto, sordo);
        else
            OrdenBinario::Inorden(static_cast<const Arbin*>(Grande()), texto);
        benchmark::DoNotOptimize(texto.data());
    }
}

template<bool ConOyente>
void BM_OyenteAltura(benchmark::State& estado)
{
    Sordo sordo;
    for (auto _ : estado) {
        if constexpr (ConOyente)
            benchmark::DoNotOptimize(OrdenBinario::Altura(static_cast<const Arbin*>(Grande()), sordo));
        else
            benchmark::DoNotOptimize(OrdenBinario::Altura(static_cast<const Arbin*>(Grande())));
    }
}

// BM_Oyente/<operation>/sin, the operation without a listener (as Arbin's own functions call it),
// and /sordo, with the listener; both compiled here, so that only the listener differs.
#define OYENTE(operacion, unidad)                                                                                      \
    BENCHMARK(BM_Oyente##operacion<false>)->Name("BM_Oyente/" #operacion "/sin")->Unit(unidad);                        \
    BENCHMARK(BM_Oyente##operacion<true>)->Name("BM_Oyente/" #operacion "/sordo")->Unit(unidad)
OYENTE(Insertar, benchmark::kMillisecond);
OYENTE(BuscarNodo, benchmark::kMicrosecond);
OYENTE(Eliminar, benchmark::kMillisecond);
OYENTE(Inorden, benchmark::kMillisecond);
OYENTE(Altura, benchmark::kMillisecond);
#undef OYENTE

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

// The baselines: the smallest node that holds a key and two links, and the smallest that holds the
// two keys and three links of a 2-3 node, allocated one by one by the same allocator (operator new,
// as std::make_unique does for ours) and linked into a complete tree of as many nodes, their heap
// per node measured the same way.
struct NodoMinimo
{
    std::int32_t Clave = 0;
    std::array<std::unique_ptr<NodoMinimo>, 2> Hijos;
};

struct NodoMinimo123
{
    std::int32_t Clave1 = 0;
    std::int32_t Clave2 = 0;
    std::array<std::unique_ptr<NodoMinimo123>, 3> Hijos;
};

template<class N>
void MedirMinimo(benchmark::State& estado)
{
    constexpr int Cuantos = 100'000;
    constexpr int Ramas = static_cast<int>(std::tuple_size_v<decltype(N::Hijos)>);
    double porNodo = 0;
    for (auto _ : estado) {
        // The list of the nodes made so far is not part of the tree: its room is taken first.
        std::vector<N*> nodos;
        nodos.reserve(Cuantos);
        const std::size_t antes = mallinfo2().uordblks;
        // A complete tree in level order: node i's children are Ramas * i + 1 on.
        auto raiz = std::make_unique<N>();
        nodos.push_back(raiz.get());
        for (int i = 1; i < Cuantos; ++i) {
            auto nuevo = std::make_unique<N>();
            N* padre = nodos[static_cast<std::size_t>((i - 1) / Ramas)];
            nodos.push_back(nuevo.get());
            padre->Hijos[static_cast<std::size_t>((i - 1) % Ramas)] = std::move(nuevo);
        }
        porNodo = static_cast<double>(mallinfo2().uordblks - antes) / Cuantos;
        // Released from the leaves up, without recursion.
        std::vector<std::unique_ptr<N>> pendientes;
        pendientes.push_back(std::move(raiz));
        while (!pendientes.empty()) {
            auto nodo = std::move(pendientes.back());
            pendientes.pop_back();
            for (auto& hijo : nodo->Hijos) {
                if (hijo)
                    pendientes.push_back(std::move(hijo));
            }
        }
    }
    estado.counters["nodos"] = Cuantos;
    estado.counters["bytes_por_nodo"] = porNodo;
    estado.counters["sizeof"] = sizeof(N);
}

void BM_MemoriaPorNodoMinimo(benchmark::State& estado)
{
    MedirMinimo<NodoMinimo>(estado);
}
BENCHMARK(BM_MemoriaPorNodoMinimo)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MemoriaPorNodoMinimo123(benchmark::State& estado)
{
    MedirMinimo<NodoMinimo123>(estado);
}
BENCHMARK(BM_MemoriaPorNodoMinimo123)->Unit(benchmark::kMillisecond)->Iterations(3);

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
