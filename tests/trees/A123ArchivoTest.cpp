#include "A123.h"
#include "Arboles123.h"
#include "Registros.h"
#include "Tipocursor123.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Arbol = A123::Arbol;
using Arboles123::Construir;
using Arboles123::Forma;

std::string Guardar(A123* arbol)
{
    std::int32_t contador = 0;
    A123::Numerar(arbol, contador);
    std::ostringstream archivo;
    A123::Guardar(arbol, archivo);
    return archivo.str();
}

std::optional<Arbol> Abrir(const std::string& bytes)
{
    std::istringstream archivo(bytes);
    return A123::Abrir(archivo);
}

// A record as the file holds it: first key, left, middle, second key, right.
std::string Registro(std::int32_t info, std::int32_t izq, std::int32_t centro, std::int32_t info2, std::int32_t der)
{
    std::ostringstream bytes;
    for (std::int32_t campo : {info, izq, centro, info2, der})
        Registros::EscribirEntero(bytes, campo);
    return bytes.str();
}

std::string Hex(const std::string& bytes)
{
    static const char* cifras = "0123456789ABCDEF";
    std::string texto;
    for (unsigned char b : bytes) {
        if (!texto.empty())
            texto += ' ';
        texto += cifras[b >> 4];
        texto += cifras[b & 15];
    }
    return texto;
}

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
    auto leido = Abrir(bytes);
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
    EXPECT_EQ(Guardar(nullptr), "");
    Arbol uno = Construir({5});
    EXPECT_EQ(Hex(Guardar(uno.get())), "05 00 00 00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
}

TEST(A123Abrir, AnEmptyFileIsTheEmptyTree)
{
    auto leido = Abrir("");
    ASSERT_TRUE(leido.has_value());
    EXPECT_FALSE(*leido);
}

TEST(A123Abrir, FollowsTheLinksWhereverTheRecordsStandAndLeavesOutTheRest)
{
    const std::string bytes = Registro(10, 3, 1, 20, 2) + Registro(15, -1, -1, -1, -1) + Registro(30, -1, -1, -1, -1)
        + Registro(5, -1, -1, -1, -1) + Registro(99, -1, -1, -1, -1);
    auto leido = Abrir(bytes);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Forma(leido->get()), "[10 20]([5],[15],[30])");
}

std::string Cadena(int largo)
{
    std::string bytes;
    for (int k = 0; k < largo; ++k)
        bytes += Registro(largo - k, k + 1 < largo ? k + 1 : -1, -1, -1, -1);
    return bytes;
}

struct Danado
{
    const char* Nombre;
    std::string Bytes;
};

class A123ArchivosDanados : public testing::TestWithParam<Danado>
{
};

TEST_P(A123ArchivosDanados, AreRefusedWhole)
{
    EXPECT_FALSE(Abrir(GetParam().Bytes).has_value());
}

const std::string Hoja = Registro(3, -1, -1, -1, -1);

INSTANTIATE_TEST_SUITE_P(
    Casos, A123ArchivosDanados,
    testing::Values(Danado{"truncado", Registro(5, 1, -1, 8, -1) + Hoja.substr(0, 19)},
                    Danado{"un byte de mas", Hoja + "x"}, Danado{"menos de un registro", Hoja.substr(0, 12)},
                    Danado{"izquierdo hacia atras", Registro(5, 1, -1, 8, -1) + Registro(3, 0, -1, -1, -1)},
                    Danado{"centro a si mismo", Registro(5, -1, 0, 8, -1)},
                    Danado{"derecho fuera del archivo", Registro(5, -1, -1, 8, 1)},
                    Danado{"enlace negativo", Registro(5, -2, -1, 8, -1) + Hoja},
                    Danado{"hijo compartido", Registro(5, -1, 1, 8, 1) + Hoja},
                    Danado{"hijo de dos padres", Registro(5, 1, 2, 8, -1) + Registro(3, 2, -1, -1, -1) + Hoja},
                    Danado{"demasiado profundo", Cadena(Registros::ProfundidadMaxima + 1)},
                    Danado{"clave menos uno", Registro(-1, -1, -1, 8, -1)},
                    Danado{"una clave con hijo del centro", Registro(5, -1, 1, -1, -1) + Hoja},
                    Danado{"una clave con hijo derecho", Registro(5, -1, -1, -1, 1) + Registro(9, -1, -1, -1, -1)}),
    [](const testing::TestParamInfo<Danado>& info) {
        std::string nombre = info.param.Nombre;
        for (char& c : nombre)
            c = c == ' ' ? '_' : c;
        return nombre;
    });

// The deepest tree a file may hold opens, and the program's recursive walks survive it.
TEST(A123Abrir, TheDeepestAllowedTreeOpensAndCanBeWalked)
{
    auto leido = Abrir(Cadena(Registros::ProfundidadMaxima));
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Guardar(leido->get()), Cadena(Registros::ProfundidadMaxima));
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
    using Arboles123::Serie;
    std::vector<int> zigzag;
    for (int k = 0; k < 8400; ++k)
        zigzag.push_back(k % 2 ? 100000 - k : k);
    for (const std::vector<int>& elementos : {Serie(1, 9000, 1), Serie(9000, 8500, -1), zigzag}) {
        std::vector<std::string> avisos;
        Arbol arbol = Construir(elementos, &avisos);
        ASSERT_EQ(Arboles123::Niveles(arbol.get()), Registros::ProfundidadMaxima);
        EXPECT_FALSE(avisos.empty());
        const std::string bytes = Guardar(arbol.get());
        auto leido = Abrir(bytes);
        ASSERT_TRUE(leido.has_value());
        EXPECT_EQ(Forma(leido->get()), Forma(arbol.get()));
        EXPECT_EQ(Guardar(leido->get()), bytes);
    }
}

} // namespace
