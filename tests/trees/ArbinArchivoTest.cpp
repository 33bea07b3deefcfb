#include "Arbin.h"
#include "Registros.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Arbol = Arbin::Arbol;

Arbol Construir(const std::vector<int>& elementos)
{
    Arbol arbol;
    for (int e : elementos)
        arbol = Arbin::Insertar(std::move(arbol), e, [](const std::string&) {});
    return arbol;
}

std::string Guardar(Arbin* arbol)
{
    std::int32_t contador = 0;
    Arbin::Numerar(arbol, contador);
    std::ostringstream archivo;
    Arbin::Guardar(arbol, archivo);
    return archivo.str();
}

std::optional<Arbol> Abrir(const std::string& bytes)
{
    std::istringstream archivo(bytes);
    return Arbin::Abrir(archivo);
}

// A record as the file holds it.
std::string Registro(std::int32_t info, std::int32_t izq, std::int32_t der)
{
    std::ostringstream bytes;
    for (std::int32_t campo : {info, izq, der})
        Registros::EscribirEntero(bytes, campo);
    return bytes.str();
}

std::string Preorden(const Arbin* a)
{
    std::string texto;
    Arbin::Preorden(a, texto);
    return texto;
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
    Arbol arbol = Construir(GetParam().Elementos);
    const std::string bytes = Guardar(arbol.get());
    EXPECT_EQ(Hex(bytes), GetParam().Bytes);

    auto leido = Abrir(bytes);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Preorden(leido->get()), Preorden(arbol.get()));
    EXPECT_EQ(Guardar(leido->get()), bytes);
}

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

TEST(Abrir, AnEmptyFileIsTheEmptyTree)
{
    auto leido = Abrir("");
    ASSERT_TRUE(leido.has_value());
    EXPECT_FALSE(*leido);
}

TEST(Abrir, RecordsOutOfPreorderOpenAsTheirLinksDescribe)
{
    const std::string bytes = Registro(5, 2, 1) + Registro(8, -1, -1) + Registro(3, -1, -1);
    auto leido = Abrir(bytes);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Preorden(leido->get()), "5 , 3 , 8 , ");
}

TEST(Abrir, RecordsNoLinkReachesAreLeftOut)
{
    auto leido = Abrir(Registro(5, -1, -1) + Registro(9, -1, -1));
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Preorden(leido->get()), "5 , ");
}

std::string Cadena(int largo)
{
    std::string bytes;
    for (int k = 0; k < largo; ++k)
        bytes += Registro(k, -1, k + 1 < largo ? k + 1 : -1);
    return bytes;
}

struct Danado
{
    const char* Nombre;
    std::string Bytes;
};

class ArchivosDanados : public testing::TestWithParam<Danado>
{
};

TEST_P(ArchivosDanados, AreRefusedWhole)
{
    EXPECT_FALSE(Abrir(GetParam().Bytes).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivosDanados,
    testing::Values(Danado{"truncado", Registro(5, 1, -1) + Registro(3, -1, -1).substr(0, 11)},
                    Danado{"un byte de mas", Registro(5, -1, -1) + "x"}, Danado{"menos de un registro", "abc"},
                    Danado{"enlace hacia atras", Registro(5, 1, -1) + Registro(3, 0, -1)},
                    Danado{"enlace a si mismo", Registro(5, 0, -1)},
                    Danado{"enlace fuera del archivo", Registro(5, -1, 1)},
                    Danado{"enlace negativo", Registro(5, -2, -1) + Registro(3, -1, -1)},
                    Danado{"hijo compartido", Registro(5, 1, 1) + Registro(3, -1, -1)},
                    Danado{"hijo de dos padres", Registro(5, 1, 2) + Registro(3, -1, 2) + Registro(4, -1, -1)},
                    Danado{"demasiado profundo", Cadena(Registros::ProfundidadMaxima + 1)}),
    [](const testing::TestParamInfo<Danado>& info) {
        std::string nombre = info.param.Nombre;
        for (char& c : nombre)
            c = c == ' ' ? '_' : c;
        return nombre;
    });

// The deepest tree a file may hold opens, and the program's recursive walks survive it.
TEST(Abrir, TheDeepestAllowedTreeOpensAndCanBeWalked)
{
    auto leido = Abrir(Cadena(Registros::ProfundidadMaxima));
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Arbin::Altura(leido->get()), Registros::ProfundidadMaxima);
    EXPECT_EQ(Guardar(leido->get()), Cadena(Registros::ProfundidadMaxima));
    std::string texto;
    Arbin::Postorden(leido->get(), texto);
    *leido = Arbin::EliminarHojas(std::move(*leido));
    *leido = Arbin::Destruir(std::move(*leido));
    EXPECT_FALSE(*leido);
}

using Insercion = Arbol (*)(Arbol, std::int32_t, const Avisos&);

Arbol InsertarConPadre(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    return Arbin::InsertarConPadre(std::move(raiz), nullptr, e, avisos);
}

// Whatever the insertions build, the program opens again: elements that would go deeper than a
// file may hold are refused, and the tree saved at the bound reads back as it was.
struct Crecimiento
{
    const char* Nombre;
    std::vector<int> Elementos;
};

std::vector<int> Zigzag(int largo)
{
    std::vector<int> elementos;
    for (int k = 0; k < largo; ++k)
        elementos.push_back(k % 2 ? 100000 - k : k);
    return elementos;
}

std::vector<int> Desde(int primero, int largo, int paso)
{
    std::vector<int> elementos;
    for (int k = 0; k < largo; ++k)
        elementos.push_back(primero + k * paso);
    return elementos;
}

class ArbolesAlLimite : public testing::TestWithParam<std::tuple<Insercion, Crecimiento>>
{
};

TEST_P(ArbolesAlLimite, SaveAndOpenAgain)
{
    const auto& [insertar, crecimiento] = GetParam();
    int rechazos = 0;
    Arbol arbol;
    for (int e : crecimiento.Elementos)
        arbol = insertar(std::move(arbol), e, [&rechazos](const std::string&) { ++rechazos; });
    ASSERT_EQ(Arbin::Altura(arbol.get()), Registros::ProfundidadMaxima);
    EXPECT_EQ(rechazos, static_cast<int>(crecimiento.Elementos.size()) - Arbin::Peso(arbol.get()));

    const std::string bytes = Guardar(arbol.get());
    auto leido = Abrir(bytes);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(Preorden(leido->get()), Preorden(arbol.get()));
    EXPECT_EQ(Guardar(leido->get()), bytes);
}

INSTANTIATE_TEST_SUITE_P(Casos, ArbolesAlLimite,
                         testing::Combine(testing::Values(&Arbin::Insertar, &Arbin::InsertarIterativo,
                                                          &InsertarConPadre),
                                          testing::Values(Crecimiento{"ascendente", Desde(1, 5000, 1)},
                                                          Crecimiento{"descendente", Desde(5000, 4500, -1)},
                                                          Crecimiento{"zigzag", Zigzag(4200)})),
                         [](const testing::TestParamInfo<std::tuple<Insercion, Crecimiento>>& info) {
                             const Insercion insertar = std::get<0>(info.param);
                             const char* clase = insertar == &Arbin::Insertar ? "Insertar"
                                 : insertar == &Arbin::InsertarIterativo      ? "InsertarIterativo"
                                                                              : "InsertarConPadre";
                             return std::string(clase) + "_" + std::get<1>(info.param).Nombre;
                         });

} // namespace
