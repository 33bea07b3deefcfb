#pragma once

#include "trees/Avl.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A tree of keys drawn at random, as "Árbol al Azar" builds it: which keys, in which order, and the
// AVL insertion that keeps the tree in balance key by key.
namespace AlAzar {

enum class Orden : std::uint8_t
{
    AlAzar,
    Ascendente,
    Descendente
};

// What the student asks for: Cuantas distinct keys between Menor and Mayor (both included), in the
// given order; SinMenosUno leaves -1 out (the 2-3 tree uses it as its empty slot's marker).
struct Pedido
{
    std::int32_t Cuantas = 15;
    std::int32_t Menor = 1;
    std::int32_t Mayor = 99;
    Orden Como = Orden::AlAzar;
    bool SinMenosUno = false;
};

inline constexpr std::int32_t MaximoDeClaves = 1'000'000;
// An ordered sequence makes a chain in a tree that does not balance: no deeper than the files allow.
inline constexpr std::int32_t MaximoEnCadena = 4096;

// The keys a range holds, -1 left out when asked to.
std::int64_t ClavesEnRango(std::int32_t menor, std::int32_t mayor, bool sinMenosUno);

// The request with a range that holds its keys: when it holds fewer than Cuantas, the largest key
// grows to the smallest plus Cuantas minus one (one more when -1 is left out and falls inside);
// near the top of the 32-bit range the smallest key comes down instead. Cuantas is kept within
// 1 and MaximoDeClaves.
Pedido Ajustado(Pedido pedido);

// Cuantas distinct keys of the (adjusted) range, in the order asked for: a uniform random choice,
// shuffled, or sorted up or down. The same semilla gives the same keys.
std::vector<std::int32_t> Claves(const Pedido& pedido, std::uint64_t semilla);

// Inserts e as the AVL window's Insertar does and repairs the tree as its Balancear does after that
// insertion (AVL::BalancearTras with e as the last element inserted), in one pass down and up the
// search path: the tree, in balance before, is in balance after, and is the same tree those two
// commands give. The Factor of every node on the path is kept true on the way, so a tree built by
// this alone has every Factor right. e must not be in the tree.
void InsertarBalanceando(AVL::Arbol& raiz, std::int32_t e);

// Builds a tree by inserting the keys one by one with insertar (a function that takes the tree's
// link and a key), telling avanzar how many keys are in after each batch of them; once avanzar
// says stop, the tree built so far is released and nothing is returned.
template<class Arbol, class Insertar>
std::optional<Arbol> Construir(const std::vector<std::int32_t>& claves, Insertar&& insertar,
                               const std::function<bool(std::size_t)>& avanzar)
{
    constexpr std::size_t Tanda = 4096;
    Arbol arbol;
    for (std::size_t i = 0; i < claves.size(); ++i) {
        insertar(arbol, claves[i]);
        if ((i + 1) % Tanda == 0 && avanzar && !avanzar(i + 1))
            return std::nullopt;
    }
    return arbol;
}

} // namespace AlAzar
