#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What the tree files share: whole numbers stored as 4 little-endian bytes (two's complement), the
// same on every machine, and the rules a reader holds a file to before it builds a tree from it.
namespace Registros {

// Deeper trees are refused: every recursive walk of the program (drawing, traversals, destruction)
// must survive the trees it reads.
inline constexpr int ProfundidadMaxima = 4096;

// Whether a node may stand at the given level, the root's being 1. Insertion keeps every tree within
// it, so whatever the program builds it can also open again.
inline constexpr bool NivelAdmisible(int nivel)
{
    return nivel <= ProfundidadMaxima;
}
// Larger files are refused rather than read into memory.
inline constexpr std::int64_t MaximoRegistros = 1'000'000;

void EscribirEntero(std::ostream& salida, std::int32_t valor);
std::int32_t LeerEntero(const char* bytes);

// The whole content of a file of records of the given size, or nothing when its length is not a
// whole number of records or there are too many of them.
std::optional<std::string> LeerTodo(std::istream& entrada, std::size_t tamanoRegistro);

// The links of a file are safe when every one is -1 (no child) or the number of a later record
// inside the file, no record is the child of two, and no record lies deeper below record 0 than
// ProfundidadMaxima levels. A written file always satisfies this; so no reading can loop, share a
// node or overflow the stack. The links of record k are enlaces[k * porRegistro] and the
// porRegistro - 1 that follow.
bool EnlacesSeguros(const std::vector<std::int32_t>& enlaces, std::size_t porRegistro);

} // namespace Registros
