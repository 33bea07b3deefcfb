// The 2-3 window's balanced tree on 131,071 keys, as the student runs its commands once the input
// box has answered: the window made as the program makes it, shown with a paint box of 1600 x 800
// at 100 %, "Árbol 2-3 Balanceado" and "Repartir sin Encimar" on. Insertion, deletion and search
// run the window's own code (the balanced insertion and deletion it binds to its commands) and its
// full redraw. The insertion splits a full leaf, the deletion empties a leaf of one key; the tree
// is put back outside the timed part, so every round meets the same tree.

#include "CajaDeMedida.h"
#include "EnPantalla.h"
#include "SinAnimacion.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "trees/A123.h"
#include "trees/A123Balanceado.h"
#include "trees/Instantanea.h"
#include "windows/A123Form.h"

#include <QAction>
#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Claves = (1 << 17) - 1;
// Keys are multiples of this, so that one more is never in the tree.
constexpr std::int32_t Paso = 7;

const Avisos Callado = [](const std::string&) {};

struct Abierta : TForm6
{
    using TForm6::Arbol;
    using TForm6::DibujarArbol;
    using TForm6::DibujarSinBorrar;
    using TForm6::Quitar;
    using TForm6::Resaltar;
};

enum class Orden
{
    Creciente, // the keys put in from the smallest up, as the rebuild puts them
    Aleatorio // in a random order
};

const char* Nombre(Orden orden)
{
    return orden == Orden::Creciente ? "creciente" : "aleatorio";
}

// The balanced tree of the keys in that order, written and read back as a file of it would be.
const std::string& Bytes(Orden orden)
{
    static std::string bytes[2];
    std::string& guardado = bytes[static_cast<int>(orden)];
    if (guardado.empty()) {
        std::vector<std::int32_t> claves(Claves);
        std::iota(claves.begin(), claves.end(), 1);
        for (auto& c : claves)
            c *= Paso;
        if (orden == Orden::Aleatorio)
            std::shuffle(claves.begin(), claves.end(), std::mt19937(2024));
        A123::Arbol arbol;
        for (std::int32_t c : claves)
            arbol = A123Balanceado::Insertar(std::move(arbol), c, Callado);
        guardado = Instantanea::Guardar(arbol.get());
    }
    return guardado;
}

// The leaf in the middle of the tree with as many keys as asked, if there is one near it: the
// leaves in order, then the nearest to the middle with that many keys.
void Hojas(const A123* nodo, std::vector<const A123*>& hojas)
{
    if (!nodo)
        return;
    if (nodo->EsHoja()) {
        hojas.push_back(nodo);
        return;
    }
    Hojas(nodo->Izq.get(), hojas);
    Hojas(nodo->Centro.get(), hojas);
    Hojas(nodo->Der.get(), hojas);
}

const A123* HojaDelMedio(const A123* arbol, bool dosClaves)
{
    std::vector<const A123*> hojas;
    Hojas(arbol, hojas);
    for (std::size_t d = 0; d < hojas.size(); ++d) {
        for (std::size_t i : {hojas.size() / 2 + d, hojas.size() / 2 - std::min(d, hojas.size() / 2)})
            if (i < hojas.size() && hojas[i]->TieneDosClaves() == dosClaves)
                return hojas[i];
    }
    return hojas[hojas.size() / 2];
}

Abierta& Ventana()
{
    static Abierta* ventana = [] {
        auto* nueva = new Abierta;
        MostrarConCajaDeMedida(*nueva);
        return nueva;
    }();
    return *ventana;
}

CajaDibujo& Caja()
{
    return *Ventana().findChild<CajaDibujo*>(QStringLiteral("PaintBox1"));
}

// The window in the balanced mode with the tree of that order, spread out, at 100 % and at the
// top, freshly drawn; the tree goes afterwards and the mode is turned off.
class ConArbol
{
public:
    ConArbol(benchmark::State& estado, Orden orden)
        : estado_(estado)
        , bytes_(Bytes(orden))
    {
        Abierta& ventana = Ventana();
        ventana.Arbol = A123::Destruir(std::move(ventana.Arbol));
        if (!ventana.Balanceado())
            ventana.findChild<QAction*>(QStringLiteral("Balanceado"))->trigger(); // no question: the tree is empty
        if (!ventana.Balanceado())
            estado.SkipWithError("the balanced mode did not come on");
        if (Caja().size() != TamanoCaja)
            estado.SkipWithError("the paint box could not be made 1600 x 800");
        ventana.findChild<QAction*>(QStringLiteral("RepartirSinEncimar"))->setChecked(true);
        Devolver();
        if (!A123Balanceado::EsValido(ventana.Arbol.get()))
            estado.SkipWithError("the tree is not a balanced 2-3 tree");
    }
    ~ConArbol()
    {
        if (Instantanea::Guardar(Ventana().Arbol.get()) != bytes_)
            estado_.SkipWithError("the tree did not come back as it was");
        Abierta& ventana = Ventana();
        ventana.Arbol = A123::Destruir(std::move(ventana.Arbol));
        ventana.findChild<QAction*>(QStringLiteral("Balanceado"))->trigger();
        ventana.DibujarArbol();
        QCoreApplication::processEvents();
    }
    ConArbol(const ConArbol&) = delete;
    ConArbol& operator=(const ConArbol&) = delete;

    A123* Raiz() const { return Ventana().Arbol.get(); }

    // The tree as it was, back at 100 % at the top, drawn afresh and shown, as after any command.
    void Devolver()
    {
        Abierta& ventana = Ventana();
        ventana.Arbol = A123::Destruir(std::move(ventana.Arbol));
        ventana.Arbol = Instantanea::A123De(bytes_);
        Caja().RestablecerVista();
        ventana.DibujarArbol();
        QCoreApplication::processEvents();
        PintarYMostrar(Caja());
    }

private:
    benchmark::State& estado_;
    const std::string& bytes_;
};

// Every command is timed until what it drew is on screen (EnPantalla.h).
void EnPantalla()
{
    PintarYMostrar(Caja());
}

// Insertar with the element typed, beside a full leaf in the middle: the split and the full redraw.
void BM_BalanceadoInsertar(benchmark::State& estado, Orden orden)
{
    ConArbol con(estado, orden);
    const std::int32_t e = HojaDelMedio(con.Raiz(), true)->Info1 + 1;
    for (auto _ : estado) {
        Ventana().InsertarElemento(e, &A123Balanceado::Insertar);
        EnPantalla();
        estado.PauseTiming();
        if (!A123::BuscarNodo(con.Raiz(), e))
            estado.SkipWithError("the key did not go in");
        con.Devolver();
        estado.ResumeTiming();
    }
}

// Eliminar with the element typed, as EliminarElemento runs it: the leaf brought into view to aim
// the animation, the animation's wait skipped (SinAnimacion.h), the window kept aside for Deshacer,
// the deletion of the only key of a leaf in the middle (a borrow or a merge) and the full redraw.
void BM_BalanceadoEliminar(benchmark::State& estado, Orden orden)
{
    ConArbol con(estado, orden);
    const std::int32_t e = HojaDelMedio(con.Raiz(), false)->Info1;
    SinAnimacion sin(Ventana());
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        Ventana().EliminarElemento(e, &A123Balanceado::Eliminar);
        EnPantalla();
        const qint64 total = reloj.nsecsElapsed();
        estado.SetIterationTime(static_cast<double>(total - sin.Excluido()) / 1e9);
        if (A123::BuscarNodo(con.Raiz(), e))
            estado.SkipWithError("the key is still there");
        con.Devolver();
    }
    estado.counters["animaciones_saltadas"] = sin.Saltadas();
}

// Buscar once its input box has answered, the middle leaf's: the leaf scrolled into view and its
// highlight, on screen (the answer's box left out). Before each round, what the command draws
// before its box: the tree drawn again over what is seen.
void BM_BalanceadoBuscar(benchmark::State& estado, Orden orden)
{
    ConArbol con(estado, orden);
    const std::int32_t e = HojaDelMedio(con.Raiz(), false)->Info1;
    for (auto _ : estado) {
        estado.PauseTiming();
        Ventana().DibujarSinBorrar();
        QCoreApplication::processEvents();
        EnPantalla();
        estado.ResumeTiming();
        Ventana().Resaltar(e);
        EnPantalla();
        estado.PauseTiming();
        Caja().RestablecerVista();
        Ventana().DibujarArbol();
        QCoreApplication::processEvents();
        estado.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless told otherwise: bench/informe.py runs these under an Xvfb of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion aplicacion(argc, argv);
    for (Orden orden : {Orden::Creciente, Orden::Aleatorio}) {
        const std::string sufijo = std::string("/") + Nombre(orden) + "/repartida";
        benchmark::RegisterBenchmark(("BM_BalanceadoInsertar" + sufijo).c_str(), BM_BalanceadoInsertar, orden)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_BalanceadoEliminar" + sufijo).c_str(), BM_BalanceadoEliminar, orden)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("BM_BalanceadoBuscar" + sufijo).c_str(), BM_BalanceadoBuscar, orden)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
