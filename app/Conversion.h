#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A text typed where a whole number was asked for, which does not read as one.
class ErrorConversion : public std::runtime_error
{
public:
    explicit ErrorConversion(const std::string& tecleado);
};

// Reads a signed 32-bit whole number the way the program's number fields always have: blanks
// before it, an optional sign, then decimal digits or "$" and hexadecimal digits, nothing after.
// Decimal must lie in the 32-bit range; hexadecimal may use all 32 bits ("$FFFFFFFF" is -1).
// Throws ErrorConversion("'texto' is not a valid integer value") otherwise.
std::int32_t ConvertirEntero(const std::string& texto);
