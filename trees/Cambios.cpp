/*
 * Turns a tree into a Version before a change and later swaps the tree with what that Version
 * describes. The caller asks for a version before it inserts or deletes, since each is taken from
 * the tree as it stands. Aplicar then consumes one version and hands back its opposite, so the
 * same call serves to go back and to go forward again. Rasgos tells at compile time which compact
 * forms a node class can use; the rest fall back to a whole copy through Instantanea.
 */
#include "trees/Cambios.h"

#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Arbsin.h"
#include "trees/Avl.h"
#include "trees/Instantanea.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Cambios {
namespace {

// The unnamed pointer in these overloads is never read: its type alone picks the reader, because
// overloads cannot differ by return type only.
Arbin::Arbol Leer(const std::string& bytes, const Arbin*)
{
    return Instantanea::ArbinDe(bytes);
}
AVL::Arbol Leer(const std::string& bytes, const AVL*)
{
    return Instantanea::AVLDe(bytes);
}
A123::Arbol Leer(const std::string& bytes, const A123*)
{
    return Instantanea::A123De(bytes);
}
ArbSin::Arbol Leer(const std::string& bytes, const ArbSin*)
{
    return Instantanea::ArbSinDe(bytes);
}

template<class Nodo>
std::unique_ptr<Nodo> Leer(const std::string& bytes)
{
    return Leer(bytes, static_cast<const Nodo*>(nullptr));
}

// Lets Hijo and Presupuesto treat nodes with two and three links alike; naming Centro outside such
// a check would not compile for a node without it.
template<class Nodo>
constexpr bool TieneCentro = requires(Nodo& nodo)
{
    nodo.Centro;
};

// The link of nodo on the side lado; a side the node has not is no link.
template<class N>
auto Hijo(N& nodo, Lado lado) -> decltype(&nodo.Izq)
{
    if constexpr (TieneCentro<N>) {
        if (lado == Lado::Centro)
            return &nodo.Centro;
    } else if (lado == Lado::Centro) {
        return nullptr;
    }
    return lado == Lado::Izq ? &nodo.Izq : &nodo.Der;
}

// The node that holds e, found with the const tree.
template<class Nodo>
const Nodo* Encontrar(const Nodo* nodo, std::int32_t e)
{
    while (nodo && !Rasgos<Nodo>::EsClave(*nodo, e))
        nodo = Hijo(*nodo, Rasgos<Nodo>::LadoDe(*nodo, e))->get();
    return nodo;
}

template<class Nodo>
Version DeSubarbol(const Nodo& padre, Lado lado)
{
    Version version;
    version.Como = Forma::Subarbol;
    version.Padre = Rasgos<Nodo>::ClaveDe(padre);
    version.Rama = lado;
    const Nodo* subarbol = Hijo(padre, lado)->get();
    // Stays false for an empty subtree, and for one whose root does not point back to padre, so
    // Aplicar restores the link only where it was set.
    if constexpr (requires { subarbol->Padre; })
        version.ConPadre = subarbol && subarbol->Padre == &padre;
    auto copia = std::make_shared<Copia>();
    copia->Arbol = Instantanea::Guardar(subarbol);
    version.Datos = std::move(copia);
    return version;
}

} // namespace

template<class Nodo>
Version Entero(const Nodo* raiz, std::string extra)
{
    auto copia = std::make_shared<Copia>();
    copia->Arbol = Instantanea::Guardar(raiz);
    copia->Extra = std::move(extra);
    Version version;
    version.Datos = std::move(copia);
    return version;
}

template<class Nodo>
Version AntesDeInsertar(const Nodo* raiz, std::int32_t e, std::string extra)
{
    if constexpr (Rasgos<Nodo>::Ordenado) {
        // Example: before 4 goes into a tree of 5, 3 and 8, only the key 4 is kept. If 4 were
        // already there, the whole tree would be copied.
        if (!Encontrar(raiz, e)) {
            Version version;
            version.Como = Forma::SinHoja;
            version.Clave = e;
            return version;
        }
    }
    return Entero(raiz, std::move(extra));
}

template<class Nodo>
Version AntesDeEliminar(const Nodo* raiz, std::int32_t e, std::string extra)
{
    if constexpr (Rasgos<Nodo>::PorRamas) {
        const Nodo* padre = nullptr;
        const Nodo* nodo = raiz;
        Lado lado = Lado::Izq;
        while (nodo && !Rasgos<Nodo>::EsClave(*nodo, e)) {
            padre = nodo;
            lado = Rasgos<Nodo>::LadoDe(*nodo, e);
            nodo = Hijo(*nodo, lado)->get();
        }
        // padre is null when e is at the root, nodo when e is not found; both fall through to the
        // whole copy. With 8 as the right child of 5, deleting 8 keeps the subtree of 8 under key
        // 5, side Der.
        if (padre && nodo)
            return DeSubarbol(*padre, lado);
    }
    return Entero(raiz, std::move(extra));
}

template<class Nodo>
std::optional<Version> Aplicar(std::unique_ptr<Nodo>& raiz, const Version& ir, std::string extra,
                               Insercion<Nodo> reinsertar)
{
    switch (ir.Como) {
    case Forma::Arbol: {
        if (!ir.Datos)
            return std::nullopt;
        // Must come before Destruir, which consumes the tree being copied.
        Version dejado = Entero(raiz.get(), std::move(extra));
        raiz = Nodo::Destruir(std::move(raiz));
        raiz = Leer<Nodo>(ir.Datos->Arbol);
        return dejado;
    }
    case Forma::Subarbol:
        if constexpr (Rasgos<Nodo>::PorRamas) {
            // The parent is looked up by key, not by a kept pointer, because its node may have
            // been rebuilt since by another Aplicar.
            Nodo* padre = ir.Datos ? Nodo::BuscarNodo(raiz.get(), ir.Padre) : nullptr;
            auto* lugar = padre ? Hijo(*padre, ir.Rama) : nullptr;
            if (!lugar)
                return std::nullopt;
            Version dejado = DeSubarbol(*padre, ir.Rama);
            *lugar = Nodo::Destruir(std::move(*lugar));
            *lugar = Leer<Nodo>(ir.Datos->Arbol);
            if constexpr (requires { (*lugar)->Padre; }) {
                if (*lugar && ir.ConPadre)
                    (*lugar)->Padre = padre;
            }
            return dejado;
        }
        return std::nullopt;
    case Forma::SinHoja:
    case Forma::ConHoja:
        if constexpr (Rasgos<Nodo>::Ordenado) {
            const bool esta = Nodo::BuscarNodo(raiz.get(), ir.Clave) != nullptr;
            const bool quitar = ir.Como == Forma::SinHoja;
            // Taking out needs the key present, inserting needs it absent and a reinsertar to
            // call. For SinHoja with 4 missing, esta is false and quitar true, so nothing is
            // touched.
            if (esta != quitar || (!quitar && !reinsertar))
                return std::nullopt;
            if (quitar)
                raiz = Nodo::Eliminar(std::move(raiz), ir.Clave);
            else
                raiz = reinsertar(std::move(raiz), ir.Clave, [](const std::string&) {});
            Version dejado;
            // The opposite form with the same key, so applying the returned version reverses this
            // step.
            dejado.Como = quitar ? Forma::ConHoja : Forma::SinHoja;
            dejado.Clave = ir.Clave;
            return dejado;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Walks with its own stack, so a lopsided tree cannot exhaust the call stack. Three nodes give 6 *
// sizeof(Nodo); an empty tree counts as one node, so the result is never zero.
template<class Nodo>
std::size_t Presupuesto(const Nodo* raiz)
{
    std::size_t nodos = 0;
    std::vector<const Nodo*> pendientes;
    if (raiz)
        pendientes.push_back(raiz);
    while (!pendientes.empty()) {
        const Nodo* nodo = pendientes.back();
        pendientes.pop_back();
        ++nodos;
        for (const Lado lado : {Lado::Izq, Lado::Centro, Lado::Der}) {
            const auto* hijo = Hijo(*nodo, lado);
            // The first test covers a side the node class lacks, the second a link that is empty.
            if (hijo && *hijo)
                pendientes.push_back(hijo->get());
        }
    }
    return 2 * std::max<std::size_t>(1, nodos) * sizeof(Nodo);
}

// The templates are defined in this source file, so other sources can link only to the
// instantiations listed here; a new node class needs its own line, and a Leer overload.
#define CAMBIOS_PARA(Nodo)                                                                                             \
    template Version Entero(const Nodo*, std::string);                                                                 \
    template Version AntesDeInsertar(const Nodo*, std::int32_t, std::string);                                          \
    template Version AntesDeEliminar(const Nodo*, std::int32_t, std::string);                                          \
    template std::optional<Version> Aplicar(std::unique_ptr<Nodo>&, const Version&, std::string, Insercion<Nodo>);     \
    template std::size_t Presupuesto(const Nodo*);

CAMBIOS_PARA(Arbin)
CAMBIOS_PARA(AVL)
CAMBIOS_PARA(A123)
CAMBIOS_PARA(ArbSin)

#undef CAMBIOS_PARA

} // namespace Cambios
