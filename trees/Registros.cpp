/*
 * Splits a number by shifts rather than copying its memory, so LeerEntero rebuilds it whatever the
 * machine's byte order.
 */
#include "trees/Registros.h"

namespace Registros {

void EscribirEntero(std::ostream& salida, std::int32_t valor)
{
    // Conversion is modulo 2^32: -2 becomes 0xFFFFFFFE, written as FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(valor);
    const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                           static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
    salida.write(bytes, sizeof bytes);
}

} // namespace Registros
