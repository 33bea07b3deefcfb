#include "trees/Cambios.h"

#include "Arboles123.h"
#include "ArbolesDePrueba.h"
#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Arbsin.h"
#include "trees/Avl.h"
#include "trees/Instantanea.h"
#include "trees/Lista.h"
#include "trees/Tabsim.h"

#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Random runs of every change a window records, with changes taken back and done again in
// between, as a window's history keeps them: each change's other side is what Cambios recorded,
// and taking the tree there returns the side it leaves. Whatever the order, every state the tree
// reaches again is, byte for byte, the one it had at that point.

namespace {

const Avisos Callar = [](const std::string&) {};

using Azar = std::mt19937;

int Entre(Azar& azar, int menor, int mayor)
{
    return std::uniform_int_distribution<int>(menor, mayor)(azar);
}

// A tree with its history: the versions that take back the changes made, and those that do again
// the changes taken back. Estados[i] is the tree after the first i changes of the present line.
// Extra stands for what goes with the tree (the syntax tree's table): the caller keeps it in
// extra, and Cambios gives it back with a tree kept whole.
template<class Nodo>
struct Historia
{
    typename Nodo::Arbol Arbol;
    std::string Extra;
    Cambios::Insercion<Nodo> Reinsertar = nullptr;
    std::function<void(const std::string&)> DevolverExtra = [](const std::string&) {};
    // What the redraw that follows every change, and every change taken back or done again, writes
    // into the tree's nodes.
    std::function<void(Nodo*)> Redibujar = [](Nodo*) {};
    std::vector<Cambios::Version> Hechos;
    std::vector<Cambios::Version> Deshechos;
    std::vector<std::string> Estados;
    int Registrados = 0;
    std::array<int, 4> Formas{}; // how many changes kept each Forma
    int Vueltas = 0;

    Historia() { Estados.push_back(Foto()); }
    ~Historia() { Arbol = Nodo::Destruir(std::move(Arbol)); }
    Historia(const Historia&) = delete;
    Historia& operator=(const Historia&) = delete;

    std::string Foto() const { return Instantanea::Guardar(Arbol.get()) + '|' + Extra; }

    // A change just made, with the tree's version from before it.
    void Registrar(Cambios::Version antes)
    {
        Deshechos.clear();
        ++Formas[static_cast<std::size_t>(antes.Como)];
        Hechos.push_back(std::move(antes));
        Redibujar(Arbol.get());
        Estados.resize(Hechos.size());
        Estados.push_back(Foto());
        ++Registrados;
    }

    // Takes back (or does again) the latest change; false when there is none.
    bool Volver(bool deshacer)
    {
        auto& desde = deshacer ? Hechos : Deshechos;
        auto& hacia = deshacer ? Deshechos : Hechos;
        if (desde.empty())
            return false;
        Cambios::Version ir = std::move(desde.back());
        desde.pop_back();
        auto dejado = Cambios::Aplicar(Arbol, ir, Extra, Reinsertar);
        EXPECT_TRUE(dejado) << "a recorded change did not fit the tree";
        if (!dejado)
            return false;
        if (ir.Como == Cambios::Forma::Arbol) {
            Extra = ir.Datos->Extra;
            DevolverExtra(Extra);
        }
        hacia.push_back(std::move(*dejado));
        Redibujar(Arbol.get());
        ++Vueltas;
        EXPECT_EQ(Foto(), Estados[Hechos.size()]) << "after " << Hechos.size() << " changes";
        return true;
    }

    // The property: whatever came before, all changes taken back give the first tree, all done
    // again the last one.
    void ComprobarExtremos()
    {
        while (Volver(true)) { }
        EXPECT_EQ(Foto(), Estados.front());
        while (Volver(false)) { }
        EXPECT_EQ(Foto(), Estados.back());
        EXPECT_EQ(Hechos.size() + 1, Estados.size());
    }
};

// Runs pasos random steps on h: a change that cambiar makes (and records, if it changed the tree),
// or a few changes taken back, or a few done again.
template<class Nodo, class Cambiar>
void Recorrer(Historia<Nodo>& h, Azar& azar, int pasos, Cambiar cambiar)
{
    for (int paso = 0; paso < pasos; ++paso) {
        const int que = Entre(azar, 0, 9);
        if (que < 6) {
            cambiar();
        } else {
            const bool deshacer = que < 8;
            for (int veces = Entre(azar, 1, 4); veces > 0; --veces)
                h.Volver(deshacer);
        }
        if (::testing::Test::HasFailure())
            return;
    }
    h.ComprobarExtremos();
}

// The changes of the windows whose trees hold keys, as the window makes them.
template<class Nodo>
struct ConClaves
{
    Historia<Nodo>& H;
    Azar& A;

    // The key inserted or deleted goes to clave, when given.
    void Insertar(Cambios::Insercion<Nodo> insertar, std::int32_t* clave = nullptr)
    {
        const std::int32_t e = Entre(A, 0, 60);
        if (clave)
            *clave = e;
        const bool estaba = Nodo::BuscarNodo(H.Arbol.get(), e) != nullptr;
        auto antes = Cambios::AntesDeInsertar(static_cast<const Nodo*>(H.Arbol.get()), e, H.Extra);
        H.Arbol = insertar(std::move(H.Arbol), e, Callar);
        if (!estaba && Nodo::BuscarNodo(H.Arbol.get(), e)) {
            H.Reinsertar = insertar;
            H.Registrar(std::move(antes));
        }
    }

    void Eliminar(std::int32_t* clave = nullptr)
    {
        // A key that is there, most of the time.
        std::int32_t e = Entre(A, 0, 60);
        for (int intento = 0; intento < 20 && !Nodo::BuscarNodo(H.Arbol.get(), e); ++intento)
            e = Entre(A, 0, 60);
        if (clave)
            *clave = e;
        if (!Nodo::BuscarNodo(H.Arbol.get(), e))
            return;
        auto antes = Cambios::AntesDeEliminar(static_cast<const Nodo*>(H.Arbol.get()), e, H.Extra);
        H.Arbol = Nodo::Eliminar(std::move(H.Arbol), e);
        H.Registrar(std::move(antes));
    }

    // Destruir Arbol, Eliminar Hojas, Nuevo, Abrir (a file's tree replaces the present one):
    // the whole tree kept, when there is one.
    template<class Hacer>
    void Entero(Hacer hacer)
    {
        if (!H.Arbol)
            return;
        auto antes = Cambios::Entero(static_cast<const Nodo*>(H.Arbol.get()), H.Extra);
        hacer();
        H.Registrar(std::move(antes));
    }

    std::vector<int> Claves()
    {
        std::vector<int> claves(static_cast<std::size_t>(Entre(A, 1, 12)));
        for (int& c : claves)
            c = Entre(A, 0, 60);
        return claves;
    }
};

// The run kept every form its tree's changes can take: whole trees, subtrees and, in an ordered
// tree, leaves; the syntax tree keeps whole trees only.
template<class Nodo>
void ExpectFormas(const Historia<Nodo>& h, bool hojas)
{
    using enum Cambios::Forma;
    EXPECT_GT(h.Formas[static_cast<std::size_t>(Arbol)], 0);
    EXPECT_EQ(h.Formas[static_cast<std::size_t>(Subarbol)] > 0, Rasgos<Nodo>::PorRamas);
    EXPECT_EQ(h.Formas[static_cast<std::size_t>(SinHoja)] > 0, hojas);
}

class Semilla : public ::testing::TestWithParam<std::uint32_t>
{
};

INSTANTIATE_TEST_SUITE_P(Cambios, Semilla, ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u));

constexpr int Pasos = 400;

TEST_P(Semilla, TheMainWindowsTreeComesBackAtEveryStep)
{
    Azar azar(GetParam());
    Historia<Arbin> h;
    ConClaves<Arbin> o{h, azar};
    Recorrer(h, azar, Pasos, [&] {
        switch (Entre(azar, 0, 9)) {
        case 0:
            return o.Entero([&] { h.Arbol = Arbin::Destruir(std::move(h.Arbol)); });
        case 1:
            return o.Entero([&] { h.Arbol = Arbin::EliminarHojas(std::move(h.Arbol)); });
        case 2:
            return o.Entero([&] {
                h.Arbol = Arbin::Destruir(std::move(h.Arbol));
                h.Arbol = ArbolesDePrueba::Construir<Arbin>(o.Claves());
            });
        case 3:
        case 4:
        case 5:
            return o.Eliminar();
        case 6:
            return o.Insertar(&Arbin::InsertarIterativo);
        default:
            return o.Insertar(&Arbin::Insertar);
        }
    });
    EXPECT_GT(h.Registrados, Pasos / 4);
    EXPECT_GT(h.Vueltas, Pasos / 4);
    ExpectFormas(h, true);
}

Arbin::Arbol InsertarConPadre(Arbin::Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    return Arbin::InsertarConPadre(std::move(raiz), nullptr, e, avisos);
}

TEST_P(Semilla, TheParentLinkedTreeComesBackWithItsLinks)
{
    Azar azar(GetParam());
    Historia<Arbin> h;
    ConClaves<Arbin> o{h, azar};
    Recorrer(h, azar, Pasos, [&] {
        switch (Entre(azar, 0, 9)) {
        case 0:
            return o.Entero([&] { h.Arbol = Arbin::Destruir(std::move(h.Arbol)); });
        case 1:
            return o.Entero([&] {
                h.Arbol = Arbin::Destruir(std::move(h.Arbol));
                h.Arbol = ArbolesDePrueba::ConstruirConPadre<Arbin>(o.Claves());
            });
        case 2:
        case 3:
        case 4:
            return o.Eliminar();
        default:
            return o.Insertar(&InsertarConPadre);
        }
    });
    EXPECT_GT(h.Registrados, Pasos / 4);
    ExpectFormas(h, true);
}

TEST_P(Semilla, TheAvlTreeComesBackWithItsFactors)
{
    Azar azar(GetParam());
    Historia<AVL> h;
    ConClaves<AVL> o{h, azar};
    // What Balancear is handed, as the window keeps it.
    std::int32_t ultimo = 0;
    std::int32_t operacion = 0;
    // The drawing marks the first subtree out of balance: the factors on the way there, in
    // postorder, are refreshed. A leaf taken out leaves its ancestors' factors as they were.
    h.Redibujar = [](AVL* raiz) { AVL::Balanceado(raiz); };
    Recorrer(h, azar, Pasos, [&] {
        // The window refuses to insert or delete while the tree is out of balance.
        const bool balanceado = AVL::Balanceado(h.Arbol.get());
        switch (Entre(azar, 0, 9)) {
        case 0:
            return o.Entero([&] { h.Arbol = AVL::Destruir(std::move(h.Arbol)); });
        case 1:
            return o.Entero([&] { h.Arbol = AVL::EliminarHojas(std::move(h.Arbol)); });
        case 2:
            return o.Entero([&] {
                h.Arbol = AVL::Destruir(std::move(h.Arbol));
                h.Arbol = ArbolesDePrueba::Construir<AVL>(o.Claves());
            });
        case 3:
        case 4:
            if (balanceado)
                return;
            return o.Entero([&] { h.Arbol = AVL::BalancearTras(std::move(h.Arbol), ultimo, operacion); });
        case 5:
        case 6:
            if (!balanceado)
                return;
            operacion = 0;
            return o.Eliminar(&ultimo);
        default:
            if (!balanceado)
                return;
            operacion = 1;
            return o.Insertar(&AVL::Insertar, &ultimo);
        }
    });
    EXPECT_GT(h.Registrados, Pasos / 5);
    ExpectFormas(h, true);
}

TEST_P(Semilla, TheTwoThreeTreeComesBackAtEveryStep)
{
    Azar azar(GetParam());
    Historia<A123> h;
    ConClaves<A123> o{h, azar};
    Recorrer(h, azar, Pasos, [&] {
        switch (Entre(azar, 0, 9)) {
        case 0:
            return o.Entero([&] { h.Arbol = A123::Destruir(std::move(h.Arbol)); });
        case 1:
            return o.Entero([&] {
                h.Arbol = A123::Destruir(std::move(h.Arbol));
                h.Arbol = Arboles123::Construir(o.Claves());
            });
        case 2:
        case 3:
        case 4:
            return o.Eliminar();
        default:
            return o.Insertar(&A123::Insertar);
        }
    });
    EXPECT_GT(h.Registrados, Pasos / 4);
    ExpectFormas(h, false);
}

// A fully parenthesised expression over a few letters, profundidad operators deep at most (the
// checker refuses some of them).
std::string Expresion(Azar& azar, int profundidad)
{
    if (profundidad < 3 && (profundidad == 0 || Entre(azar, 0, 2) == 0))
        return std::string(1, static_cast<char>('a' + Entre(azar, 0, 4)));
    return '(' + Expresion(azar, profundidad - 1) + "+-*/"[Entre(azar, 0, 3)] + Expresion(azar, profundidad - 1) + ')';
}

TEST_P(Semilla, TheSyntaxTreeComesBackWithItsTable)
{
    Azar azar(GetParam());
    Historia<ArbSin> h;
    TabSim::Tabla tabla;
    h.DevolverExtra = [&](const std::string& extra) {
        tabla = TabSim::Destruir(std::move(tabla));
        tabla = Instantanea::TabSimDe(extra);
    };
    const auto entero = [&](auto hacer) {
        auto antes = Cambios::Entero(static_cast<const ArbSin*>(h.Arbol.get()), h.Extra);
        hacer();
        h.Extra = Instantanea::Guardar(tabla.get());
        h.Registrar(std::move(antes));
    };
    Recorrer(h, azar, Pasos, [&] {
        switch (Entre(azar, 0, 5)) {
        case 0: // Destruir Arbol: the table stays
            if (h.Arbol)
                entero([&] { h.Arbol = ArbSin::Destruir(std::move(h.Arbol)); });
            return;
        case 1:
        case 2: { // Asignar: recorded when the table changed
            const char letra = static_cast<char>('a' + Entre(azar, 0, 4));
            const std::int32_t valor = Entre(azar, -3, 3);
            std::string antes = Instantanea::Guardar(tabla.get());
            TabSim::Asignar(tabla.get(), letra, valor);
            if (Instantanea::Guardar(tabla.get()) == antes)
                return;
            // The table changed under the version: kept as it was before.
            std::swap(h.Extra, antes);
            auto version = Cambios::Entero(static_cast<const ArbSin*>(h.Arbol.get()), h.Extra);
            h.Extra = Instantanea::Guardar(tabla.get());
            h.Registrar(std::move(version));
            return;
        }
        default: { // Armar: a new tree with a new table, from an expression the checker takes
            std::unique_ptr<Lista> lista;
            for (int intento = 0; intento < 50 && !lista; ++intento) {
                lista = Lista::Cargar(Expresion(azar, 3));
                if (!Lista::Verificar(*lista) || ArbSin::Armable(*lista) != ArbSin::Armado::Posible)
                    lista.reset();
            }
            if (!lista)
                return;
            entero([&] {
                tabla = TabSim::Destruir(std::move(tabla));
                h.Arbol = ArbSin::Destruir(std::move(h.Arbol));
                h.Arbol = ArbSin::Armar(*lista, 0, tabla, Callar);
            });
            return;
        }
        }
    });
    EXPECT_GT(h.Registrados, Pasos / 4);
    tabla = TabSim::Destruir(std::move(tabla));
}

// A version that does not fit the tree it is applied to is refused, and the tree stays as it was:
// the node a subtree hangs from is gone, the side is one the node has not, the leaf to take out is
// not there, the key to insert is there already, nothing was kept, no insertion was given.
TEST(Cambios, AVersionThatDoesNotFitTheTreeLeavesItAsItWas)
{
    using Cambios::Forma;
    const auto copia = std::make_shared<Cambios::Copia>();
    const auto version = [&](Forma como, std::int32_t clave, Lado rama, bool datos) {
        Cambios::Version v;
        v.Como = como;
        v.Clave = clave;
        v.Padre = clave;
        v.Rama = rama;
        if (datos)
            v.Datos = copia;
        return v;
    };
    struct Caso
    {
        const char* Nombre;
        Cambios::Version Ir;
        Cambios::Insercion<Arbin> Reinsertar;
    };
    const Caso casos[] = {
        {"parent gone", version(Forma::Subarbol, 99, Lado::Izq, true), &Arbin::Insertar},
        {"no middle link", version(Forma::Subarbol, 50, Lado::Centro, true), &Arbin::Insertar},
        {"subtree not kept", version(Forma::Subarbol, 50, Lado::Izq, false), &Arbin::Insertar},
        {"leaf not there", version(Forma::SinHoja, 99, Lado::Izq, false), &Arbin::Insertar},
        {"key there already", version(Forma::ConHoja, 30, Lado::Izq, false), &Arbin::Insertar},
        {"no insertion", version(Forma::ConHoja, 99, Lado::Izq, false), nullptr},
        {"tree not kept", version(Forma::Arbol, 0, Lado::Izq, false), &Arbin::Insertar},
    };
    for (const Caso& caso : casos) {
        auto arbol = ArbolesDePrueba::Construir<Arbin>({50, 30, 70});
        const std::string antes = Instantanea::Guardar(arbol.get());
        EXPECT_FALSE(Cambios::Aplicar(arbol, caso.Ir, std::string(), caso.Reinsertar)) << caso.Nombre;
        EXPECT_EQ(Instantanea::Guardar(arbol.get()), antes) << caso.Nombre;
        arbol = Arbin::Destruir(std::move(arbol));
    }
}

} // namespace
