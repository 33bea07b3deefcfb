#include "trees/AlAzar.h"

#include <algorithm>
#include <limits>
#include <random>
#include <unordered_set>
#include <utility>

namespace AlAzar {

namespace {

constexpr std::int64_t Tope = std::numeric_limits<std::int32_t>::max();

bool Contiene(std::int64_t menor, std::int64_t mayor, std::int64_t clave)
{
    return menor <= clave && clave <= mayor;
}

// Grows the subtree of enlace by e; whether it got higher. A node's Factor is the height of its
// left subtree minus that of its right one, kept true along the path.
bool Crecer(AVL::Arbol& enlace, std::int32_t e)
{
    if (!enlace) {
        enlace = std::make_unique<AVL>();
        enlace->Info = e;
        return true;
    }
    AVL& nodo = *enlace;
    const bool izquierda = e < nodo.Info;
    if (!Crecer(izquierda ? nodo.Izq : nodo.Der, e))
        return false;
    nodo.Factor += izquierda ? 1 : -1;
    if (nodo.Factor == 0)
        return false;
    if (nodo.Factor == 1 || nodo.Factor == -1)
        return true;
    // Out of balance by two on the side that grew: the rotation that the repair chooses
    // (AVL::GiroPara), which gives the subtree back the height it had.
    AVL& hijo = izquierda ? *nodo.Izq : *nodo.Der;
    const std::int32_t lado = izquierda ? 1 : -1;
    if (hijo.Factor == lado) {
        nodo.Factor = 0;
        hijo.Factor = 0;
        enlace = izquierda ? AVL::RotarDerecha(std::move(enlace)) : AVL::RotarIzquierda(std::move(enlace));
        return false;
    }
    // The child leans the other way: its inner child rises to the top.
    AVL& nieto = izquierda ? *hijo.Der : *hijo.Izq;
    const std::int32_t factorNieto = nieto.Factor;
    nodo.Factor = factorNieto == lado ? -lado : 0;
    hijo.Factor = factorNieto == -lado ? lado : 0;
    nieto.Factor = 0;
    enlace = izquierda ? AVL::RotarIzquierdaDerecha(std::move(enlace)) : AVL::RotarDerechaIzquierda(std::move(enlace));
    return false;
}

} // namespace

std::int64_t ClavesEnRango(std::int32_t menor, std::int32_t mayor, bool sinMenosUno)
{
    if (mayor < menor)
        return 0;
    std::int64_t claves = std::int64_t{mayor} - menor + 1;
    if (sinMenosUno && Contiene(menor, mayor, -1))
        --claves;
    return claves;
}

Pedido Ajustado(Pedido pedido)
{
    pedido.Cuantas = std::clamp(pedido.Cuantas, 1, MaximoDeClaves);
    if (ClavesEnRango(pedido.Menor, pedido.Mayor, pedido.SinMenosUno) >= pedido.Cuantas)
        return pedido;
    std::int64_t menor = pedido.Menor;
    std::int64_t mayor = menor + pedido.Cuantas - 1;
    if (pedido.SinMenosUno && Contiene(menor, mayor, -1))
        ++mayor;
    if (mayor > Tope) {
        // No room above: the range ends at the top and starts as low as its keys need.
        mayor = Tope;
        menor = mayor - pedido.Cuantas + 1;
    }
    pedido.Menor = static_cast<std::int32_t>(menor);
    pedido.Mayor = static_cast<std::int32_t>(mayor);
    return pedido;
}

std::vector<std::int32_t> Claves(const Pedido& pedidoDado, std::uint64_t semilla)
{
    const Pedido pedido = Ajustado(pedidoDado);
    std::mt19937_64 azar(semilla);
    const auto cuantas = static_cast<std::size_t>(pedido.Cuantas);
    const std::int64_t enRango = ClavesEnRango(pedido.Menor, pedido.Mayor, pedido.SinMenosUno);
    std::vector<std::int32_t> claves;
    if (enRango <= 2 * static_cast<std::int64_t>(cuantas)) {
        // A range not much larger than the keys: all of it, the first keys of a shuffle kept.
        claves.reserve(static_cast<std::size_t>(enRango));
        for (std::int64_t clave = pedido.Menor; clave <= pedido.Mayor; ++clave) {
            if (!(pedido.SinMenosUno && clave == -1))
                claves.push_back(static_cast<std::int32_t>(clave));
        }
        for (std::size_t i = 0; i < cuantas; ++i) {
            std::uniform_int_distribution<std::size_t> resto(i, claves.size() - 1);
            std::swap(claves[i], claves[resto(azar)]);
        }
        claves.resize(cuantas);
    } else {
        // A wide range: keys drawn until there are enough distinct ones (fewer than two draws each).
        std::uniform_int_distribution<std::int32_t> rango(pedido.Menor, pedido.Mayor);
        std::unordered_set<std::int32_t> vistas;
        vistas.reserve(cuantas);
        claves.reserve(cuantas);
        while (claves.size() < cuantas) {
            const std::int32_t clave = rango(azar);
            if (pedido.SinMenosUno && clave == -1)
                continue;
            if (vistas.insert(clave).second)
                claves.push_back(clave);
        }
    }
    if (pedido.Como == Orden::Ascendente)
        std::sort(claves.begin(), claves.end());
    else if (pedido.Como == Orden::Descendente)
        std::sort(claves.begin(), claves.end(), std::greater<>());
    return claves;
}

void InsertarBalanceando(AVL::Arbol& raiz, std::int32_t e)
{
    Crecer(raiz, e);
}

} // namespace AlAzar
