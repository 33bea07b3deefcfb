// Feeds any bytes to the tree file readers. Whatever they accept must be a tree that the program's
// walks survive and that saves and reads back to itself; whatever they refuse must leave nothing.
// Built as a libFuzzer target where the compiler supports it (the "fuzz" preset), and run over the
// seed files as an ordinary test everywhere.

#include "ArbolesDePrueba.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using ArbolesDePrueba::Guardar;

void Exigir(bool condicion)
{
    if (!condicion)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    std::istringstream entrada(std::string(reinterpret_cast<const char*>(datos), tamano));
    auto arbol = Arbin::Abrir(entrada);

    // The ".avl" reader holds a file to the same rules. Balancing what it reads may take several
    // calls, and only rearranges: no element is lost, added or moved out of its in-order place.
    std::istringstream entradaAvl(std::string(reinterpret_cast<const char*>(datos), tamano));
    auto avl = AVL::Abrir(entradaAvl);
    Exigir(avl.has_value() == arbol.has_value());
    if (avl) {
        Exigir(Guardar(avl->get()) == Guardar(arbol->get()));
        std::string antes;
        AVL::Inorden(avl->get(), antes);
        for (int vez = 0; vez < 4 && !AVL::Balanceado(avl->get()); ++vez)
            *avl = AVL::Balancear(std::move(*avl), AVL::Mayor(avl->get(), 0), vez % 2);
        std::string despues;
        AVL::Inorden(avl->get(), despues);
        Exigir(despues == antes);
        *avl = AVL::Destruir(std::move(*avl));
    }
    if (!arbol)
        return 0;
    Exigir(tamano % 12 == 0);
    const std::string guardado = Guardar(arbol->get());
    Exigir(guardado.size() == 12 * static_cast<std::size_t>(Arbin::Peso(arbol->get())));
    std::istringstream otra(guardado);
    auto releido = Arbin::Abrir(otra);
    Exigir(releido.has_value());
    Exigir(Guardar(releido->get()) == guardado);
    std::string texto;
    Arbin::Inorden(arbol->get(), texto);
    *arbol = Arbin::EliminarHojas(std::move(*arbol));
    *arbol = Arbin::Destruir(std::move(*arbol));
    *releido = Arbin::Destruir(std::move(*releido));
    return 0;
}
