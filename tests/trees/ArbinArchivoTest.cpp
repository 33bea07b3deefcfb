/*
 * Saves ordered trees built from given elements, compares the files with bytes written out by
 * hand, and opens them again to check shape and bytes. A second test goes the other way, from the
 * bytes of a chain at the depth limit to a tree that is measured, saved, walked and destroyed.
 */
#include "ArbolesDePrueba.h"
#include "trees/Arbin.h"
#include "trees/Registros.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The ordered tree's files as it writes them. What every reader refuses or takes is in
// LectoresTest.cpp.

namespace {

using namespace ArbolesDePrueba;

struct CasoArchivo
{
    std::vector<int> Elementos;
    std::string Bytes;
};

class ArchivosEscritos : public testing::TestWithParam<CasoArchivo>
{
};

TEST_P(ArchivosEscritos, AreTheRecordsByteForByteAndReadBackToTheSameFile)
{
    Arbin::Arbol arbol = Construir<Arbin>(GetParam().Elementos);
    const std::string bytes = Guardar(arbol.get());
    EXPECT_EQ(Hex(bytes), GetParam().Bytes);

    auto leido = Abrir<Arbin>(bytes);
    // The empty file must open too: it gives an optional that holds an empty tree, which is not
    // the same as no value.
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Forma(leido->get()), Forma(arbol.get()));
    EXPECT_EQ(Guardar(leido->get()), bytes);
}

// A record is twelve bytes, three little-endian 32-bit values: the element, then the record
// numbers of the left and right child, FF FF FF FF meaning no child. In {5, 3, 8} the root is
// record 0 and its links 1 and 2 lead to 3 and 8. The element -1 has the same bytes as a missing
// link, so only the position tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivosEscritos,
    testing::Values(CasoArchivo{{}, ""},
                    CasoArchivo{{5, 3, 8},
                                "05 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 FF FF FF FF FF FF FF FF "
                                "08 00 00 00 FF FF FF FF FF FF FF FF"},
                    CasoArchivo{{-1}, "FF FF FF FF FF FF FF FF FF FF FF FF"},
                    CasoArchivo{{1, 2, 3},
                                "01 00 00 00 FF FF FF FF 01 00 00 00 02 00 00 00 FF FF FF FF 02 00 00 00 "
                                "03 00 00 00 FF FF FF FF FF FF FF FF"},
                    CasoArchivo{{3, 2, 1},
                                "03 00 00 00 01 00 00 00 FF FF FF FF 02 00 00 00 02 00 00 00 FF FF FF FF "
                                "01 00 00 00 FF FF FF FF FF FF FF FF"},
                    CasoArchivo{{-2147483647 - 1}, "00 00 00 80 FF FF FF FF FF FF FF FF"}));

// The deepest tree a file may hold opens, and the program's recursive walks survive it.
TEST(Abrir, TheDeepestAllowedTreeOpensAndCanBeWalked)
{
    auto leido = Abrir<Arbin>(Cadena(Registros::ProfundidadMaxima));
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Arbin::Altura(leido->get()), Registros::ProfundidadMaxima);
    EXPECT_EQ(Guardar(leido->get()), Cadena(Registros::ProfundidadMaxima));
    std::string texto;
    Arbin::Postorden(leido->get(), texto);
    *leido = Arbin::EliminarHojas(std::move(*leido));
    *leido = Arbin::Destruir(std::move(*leido));
    EXPECT_FALSE(*leido);
}

} // namespace
