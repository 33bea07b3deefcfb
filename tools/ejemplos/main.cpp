// Writes the sample trees that come with the program, with the program's own Guardar:
//     quelmira-ejemplos <folder>
// The same trees give the same bytes on every run.

#include "trees/Arbin.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Ejemplo
{
    const char* Archivo;
    std::vector<int> Elementos; // in the order a student would type them
};

const Ejemplo Ejemplos[] = {
    // Fifteen nodes, every inner node with two children: "El arbol es completo".
    {"Completo.arb", {8, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15}},
    // Typed in ascending order: a chain as high as it is heavy.
    {"Ascendente.arb", {1, 2, 3, 4, 5, 6, 7, 8}},
    // Deletion of a leaf (20), of a node with a left child only (30 after 20 goes), and of nodes
    // with two children whose successor lies deeper (50, 70).
    {"Para eliminar.arb", {50, 30, 70, 20, 40, 60, 85, 35, 45, 65, 80, 90, 62}},
    // Negative elements and both ends of the range.
    {"Negativos.arb", {0, -50, 50, -2147483648, -7, 7, 2147483647}},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string carpeta = argv[1];
    for (const Ejemplo& ejemplo : Ejemplos) {
        Arbin::Arbol arbol;
        for (int e : ejemplo.Elementos)
            arbol = Arbin::Insertar(std::move(arbol), e, [](const std::string&) {});
        std::int32_t contador = 0;
        Arbin::Numerar(arbol.get(), contador);
        std::ofstream archivo(carpeta + "/" + ejemplo.Archivo, std::ios::binary | std::ios::trunc);
        Arbin::Guardar(arbol.get(), archivo);
        if (!archivo.flush()) {
            std::fprintf(stderr, "cannot write %s\n", ejemplo.Archivo);
            return 1;
        }
        arbol = Arbin::Destruir(std::move(arbol));
    }
    return 0;
}
