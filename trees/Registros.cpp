#include "Registros.h"

#include <iterator>

namespace Registros {

void EscribirEntero(std::ostream& salida, std::int32_t valor)
{
    const auto bits = static_cast<std::uint32_t>(valor);
    const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                           static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
    salida.write(bytes, sizeof bytes);
}

std::int32_t LeerEntero(const char* bytes)
{
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(bits);
}

std::optional<std::string> LeerTodo(std::istream& entrada, std::size_t tamanoRegistro)
{
    const std::size_t limite = static_cast<std::size_t>(MaximoRegistros) * tamanoRegistro;
    std::string contenido;
    char bloque[4096];
    while (entrada.read(bloque, sizeof bloque) || entrada.gcount() > 0) {
        contenido.append(bloque, static_cast<std::size_t>(entrada.gcount()));
        if (contenido.size() > limite)
            return std::nullopt;
    }
    if (entrada.bad() || contenido.size() % tamanoRegistro != 0)
        return std::nullopt;
    return contenido;
}

bool EnlacesSeguros(const std::vector<std::int32_t>& enlaces, std::size_t porRegistro)
{
    const std::size_t n = porRegistro ? enlaces.size() / porRegistro : 0;
    // Links only point forward, so a record's depth is known before its children are looked at.
    std::vector<int> profundidad(n, 0);
    std::vector<bool> esHijo(n, false);
    if (n > 0)
        profundidad[0] = 1;
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t i = k * porRegistro; i < (k + 1) * porRegistro; ++i) {
            const std::int32_t hijo = enlaces[i];
            if (hijo == -1)
                continue;
            if (hijo < 0 || static_cast<std::size_t>(hijo) <= k || static_cast<std::size_t>(hijo) >= n
                || esHijo[static_cast<std::size_t>(hijo)])
                return false;
            const auto h = static_cast<std::size_t>(hijo);
            esHijo[h] = true;
            if (profundidad[k] > 0) {
                profundidad[h] = profundidad[k] + 1;
                if (profundidad[h] > ProfundidadMaxima)
                    return false;
            }
        }
    }
    return true;
}

} // namespace Registros
