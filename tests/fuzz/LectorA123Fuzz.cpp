// Feeds any bytes to the 2-3 tree file reader. Whatever it accepts must be a tree that the
// program's walks and commands survive and that saves and reads back to itself; whatever it refuses
// must leave nothing. Built as a libFuzzer target where the compiler supports it (the "fuzz"
// preset), and run over the seed files as an ordinary test everywhere.

#include "ArbolesDePrueba.h"
#include "trees/A123.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ArbolesDePrueba::Guardar;

void Exigir(bool condicion)
{
    if (!condicion)
        std::abort();
}

// Counts the nodes and collects the first key of each; a node with one key never has a middle
// child (a balanced tree's has a left and a right one).
std::size_t Recorrer(const A123* nodo, std::vector<std::int32_t>& claves)
{
    if (!nodo)
        return 0;
    Exigir(nodo->Info1 != A123::Vacio);
    Exigir(nodo->TieneDosClaves() || !nodo->Centro);
    claves.push_back(nodo->Info1);
    return 1 + Recorrer(nodo->Izq.get(), claves) + Recorrer(nodo->Centro.get(), claves)
        + Recorrer(nodo->Der.get(), claves);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    std::istringstream entrada(std::string(reinterpret_cast<const char*>(datos), tamano));
    auto arbol = A123::Abrir(entrada);
    if (!arbol)
        return 0;
    Exigir(tamano % 20 == 0);
    std::vector<std::int32_t> claves;
    const std::size_t nodos = Recorrer(arbol->get(), claves);
    const std::string guardado = Guardar(arbol->get());
    Exigir(guardado.size() == 20 * nodos);
    std::istringstream otra(guardado);
    auto releido = A123::Abrir(otra);
    Exigir(releido.has_value());
    Exigir(Guardar(releido->get()) == guardado);
    // The commands work on whatever was read, even where its keys are out of order.
    for (std::int32_t e : claves) {
        const auto siguiente = static_cast<std::int32_t>(static_cast<std::uint32_t>(e) + 1u);
        *arbol = A123::Insertar(std::move(*arbol), siguiente, [](const std::string&) {});
        *arbol = A123::Eliminar(std::move(*arbol), e);
    }
    std::vector<std::int32_t> despues;
    Recorrer(arbol->get(), despues);
    *arbol = A123::Destruir(std::move(*arbol));
    *releido = A123::Destruir(std::move(*releido));
    return 0;
}
