#include "Arboles123.h"
#include "ArbolesDePrueba.h"
#include "trees/A123.h"
#include "trees/Registros.h"
#include "trees/Tipocursor123.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// The 2-3 tree's files as it writes them. What every reader refuses or takes is in LectoresTest.cpp.

namespace {

using Arbol = A123::Arbol;
using Arboles123::Construir;
using Arboles123::Forma;

using ArbolesDePrueba::Abrir;
using ArbolesDePrueba::Cadena123;
using ArbolesDePrueba::Guardar;
using ArbolesDePrueba::Hex;
using ArbolesDePrueba::Registro;

// Outside code never sees a 2-3 record as a plain one, so it cannot write or read one as 12 bytes.
static_assert(std::is_final_v<TipoCursor123>);
static_assert(!std::is_convertible_v<TipoCursor123&, TipoCursor&>);
static_assert(!std::is_convertible_v<TipoCursor123*, const TipoCursor*>);
static_assert(!std::is_constructible_v<TipoCursor, const TipoCursor123&>);

TEST(TipoCursor123, IsTheInheritedRecordFollowedByTheSecondKeyAndTheRightChild)
{
    TipoCursor123 nuevo;
    EXPECT_EQ(nuevo.DarInfo(), 0);
    EXPECT_EQ(nuevo.DarIzq(), -1);
    EXPECT_EQ(nuevo.DarDer(), -1);
    EXPECT_EQ(nuevo.DarInfo2(), 0);
    EXPECT_EQ(nuevo.DarDer2(), -1);

    TipoCursor123 registro;
    registro.FijarInfo(-2);
    registro.FijarIzq(1);
    registro.FijarDer(2);
    registro.FijarInfo2(300);
    registro.FijarDer2(3);
    std::ostringstream salida;
    registro.Escribir(salida);
    EXPECT_EQ(Hex(salida.str()), "FE FF FF FF 01 00 00 00 02 00 00 00 2C 01 00 00 03 00 00 00");
    TipoCursor123 leido;
    leido.Leer(salida.str().data());
    EXPECT_EQ(leido.DarInfo2(), 300);
    EXPECT_EQ(leido.DarDer2(), 3);
    EXPECT_EQ(leido.DarDer(), 2);
}

TEST(A123Guardar, WritesTheExampleTreeAsItsHundredBytes)
{
    Arbol arbol = Construir({50, 30, 70, 40, 20, 60, 80, 10});
    const std::string bytes = Guardar(arbol.get());
    const std::string esperado = Registro(30, 1, 2, 50, 3) + Registro(10, -1, -1, 20, -1) + Registro(40, -1, -1, -1, -1)
        + Registro(60, -1, -1, 70, 4) + Registro(80, -1, -1, -1, -1);
    ASSERT_EQ(bytes.size(), 100u);
    EXPECT_EQ(Hex(bytes), Hex(esperado));
    EXPECT_EQ(Hex(bytes.substr(0, 20)), "1E 00 00 00 01 00 00 00 02 00 00 00 32 00 00 00 03 00 00 00");
    EXPECT_EQ(arbol->Der->Der->Cursor, 4);
}

class A123IdaYVuelta : public testing::TestWithParam<std::vector<int>>
{
};

TEST_P(A123IdaYVuelta, ATreeReadsBackWithTheSameKeysInTheSamePlaces)
{
    Arbol arbol = Construir(GetParam());
    const std::string bytes = Guardar(arbol.get());
    auto leido = Abrir<A123>(bytes);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Forma(leido->get()), Forma(arbol.get()));
    EXPECT_EQ(Guardar(leido->get()), bytes);
}

INSTANTIATE_TEST_SUITE_P(Casos, A123IdaYVuelta,
                         testing::Values(std::vector<int>{}, std::vector<int>{7}, std::vector<int>{1, 2, 3, 4, 5},
                                         std::vector<int>{10, 20, 15, 12, 30, 5, 25, 2147483647, -2147483647 - 1},
                                         std::vector<int>{50, 30, 70, 40, 20, 60, 80, 10}));

TEST(A123Guardar, TheEmptyTreeIsTheEmptyFileAndOneKeyHasMinusOneAtByte12)
{
    EXPECT_EQ(Guardar<A123>(nullptr), "");
    Arbol uno = Construir({5});
    EXPECT_EQ(Hex(Guardar(uno.get())), "05 00 00 00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
}

// The deepest tree a file may hold opens, and the program's recursive walks survive it.
TEST(A123Abrir, TheDeepestAllowedTreeOpensAndCanBeWalked)
{
    auto leido = Abrir<A123>(Cadena123(Registros::ProfundidadMaxima));
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Guardar(leido->get()), Cadena123(Registros::ProfundidadMaxima));
    EXPECT_EQ(A123::Menor(leido->get(), 0), 1);
    *leido = A123::Eliminar(std::move(*leido), 1);
    *leido = A123::Destruir(std::move(*leido));
    EXPECT_FALSE(*leido);
}

// Whatever the insertions build, the program opens again: keys whose new node would hang deeper
// than a file may hold are refused, and the tree saved at the bound reads back as it was. Chains
// down the left, middle and right children.
TEST(A123Guardar, ATreeGrownToTheBoundOpensAgain)
{
    using ArbolesDePrueba::Serie;
    for (const std::vector<int>& elementos :
         {Serie(1, 9000, 1), Serie(9000, 8500, -1), ArbolesDePrueba::Zigzag(8400)}) {
        std::vector<std::string> avisos;
        Arbol arbol = Construir(elementos, &avisos);
        ASSERT_EQ(Arboles123::Niveles(arbol.get()), Registros::ProfundidadMaxima);
        EXPECT_FALSE(avisos.empty());
        const std::string bytes = Guardar(arbol.get());
        auto leido = Abrir<A123>(bytes);
        ASSERT_TRUE(leido.has_value());
        EXPECT_EQ(Forma(leido->get()), Forma(arbol.get()));
        EXPECT_EQ(Guardar(leido->get()), bytes);
    }
}

} // namespace
