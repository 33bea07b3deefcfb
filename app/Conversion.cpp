/*
 * Reads typed text as a 32-bit whole number in one pass from left to right, throwing
 * ErrorConversion at the first thing that does not fit.
 */
#include "app/Conversion.h"

#include <cstddef>

ErrorConversion::ErrorConversion(const std::string& tecleado)
    : std::runtime_error("'" + tecleado + "' is not a valid integer value")
{ }

namespace {

int ValorDigito(char c, int base)
{
    int valor = -1;
    if (c >= '0' && c <= '9')
        valor = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
        valor = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
        valor = c - 'A' + 10;
    return valor;
}

} // namespace

std::int32_t ConvertirEntero(const std::string& texto)
{
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ')
        ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
        negativo = texto[i++] == '-';
    int base = 10;
    if (i < texto.size() && texto[i] == '$') {
        base = 16;
        ++i;
    }
    // Catches empty text, blanks alone, and a sign or "$" with no digit after it.
    if (i == texto.size())
        throw ErrorConversion(texto);

    // Decimal magnitudes go up to 2^31 (for the negative end), hexadecimal ones up to 2^32 - 1.
    const std::uint64_t limite = base == 10 ? (negativo ? 0x80000000ULL : 0x7FFFFFFFULL) : 0xFFFFFFFFULL;
    std::uint64_t magnitud = 0;
    for (; i < texto.size(); ++i) {
        const int digito = ValorDigito(texto[i], base);
        if (digito < 0)
            throw ErrorConversion(texto);
        magnitud = magnitud * static_cast<unsigned>(base) + static_cast<unsigned>(digito);
        // Tested after each digit, so magnitud is at most 2^32 - 1 before the next multiplication
        // and cannot overflow 64 bits.
        if (magnitud > limite)
            throw ErrorConversion(texto);
    }
    // Two's complement wrap, done in unsigned arithmetic.
    const std::uint32_t bits = static_cast<std::uint32_t>(negativo ? 0 - magnitud : magnitud);
    return static_cast<std::int32_t>(bits);
}
