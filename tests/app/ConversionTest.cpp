/*
 * Runs ConvertirEntero over two tables of texts: those in the first must give the paired number,
 * those in the second must throw ErrorConversion with a message that quotes the text as typed.
 * Each table entry becomes a test of its own.
 */
#include "app/Conversion.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Aceptado
{
    const char* Texto;
    std::int32_t Valor;
};

class ConversionAceptada : public testing::TestWithParam<Aceptado>
{
};

TEST_P(ConversionAceptada, GivesTheNumber)
{
    EXPECT_EQ(ConvertirEntero(GetParam().Texto), GetParam().Valor);
}

// '$' starts a hexadecimal number whose digits may fill all 32 bits, so $FFFFFFFF gives -1,
// whereas decimal 2147483648 is out of range and must throw.
INSTANTIATE_TEST_SUITE_P(Textos, ConversionAceptada,
                         testing::Values(Aceptado{"7", 7}, Aceptado{"-12", -12}, Aceptado{"+5", 5},
                                         Aceptado{"   42", 42}, Aceptado{"007", 7}, Aceptado{"$10", 16},
                                         Aceptado{"$ff", 255}, Aceptado{"-$10", -16}, Aceptado{"  $7FFFFFFF", INT_MAX},
                                         Aceptado{"$FFFFFFFF", -1}, Aceptado{"$80000000", INT_MIN},
                                         Aceptado{"2147483647", INT_MAX}, Aceptado{"-2147483648", INT_MIN},
                                         Aceptado{"00000000000000000000001", 1}));

class ConversionRechazada : public testing::TestWithParam<const char*>
{
};

TEST_P(ConversionRechazada, ThrowsWithTheTypedText)
{
    const std::string texto = GetParam();
    try {
        ConvertirEntero(texto);
        ADD_FAILURE() << "accepted '" << texto << "'";
    } catch (const ErrorConversion& error) {
        EXPECT_EQ(std::string(error.what()), "'" + texto + "' is not a valid integer value");
    }
}

// Spaces may stand in front but not behind: "   42" is taken, while "12 " and a leading tab are
// refused.
INSTANTIATE_TEST_SUITE_P(Textos, ConversionRechazada,
                         testing::Values("abc", " ", "-", "+", "$", "-$", "12 ", "1 2", "1.5", "1e3", "0x10", "--1",
                                         "+-1", "$G", "2147483648", "-2147483649", "99999999999999999999", "$100000000",
                                         "\t5", "５", "ñ"));

} // namespace
