/*
 * Feeds byte strings to the file readers and compares the outcome with an expected shape or a
 * refusal. A Lector hides the node type behind a function pointer and a Caso holds the bytes with
 * the expected result, so one test body serves both file formats. The two instantiations at the
 * end of each table pair readers with the cases written in their format.
 */
#include "Arboles123.h"
#include "ArbolesDePrueba.h"
#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"
#include "trees/Registros.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

// Every file reader holds a file to the same rules: a file that breaks one is refused whole, and a
// valid file opens as its links describe, wherever its records stand. The ordered tree and the AVL
// tree share one format, so each of its cases runs against both readers.

namespace {

using namespace ArbolesDePrueba;

// A reader as the tests see it: the shape of the tree it opened, or nothing when it refused.
struct Lector
{
    const char* Nombre;
    std::optional<std::string> (*Leer)(const std::string& bytes);

    friend void PrintTo(const Lector& lector, std::ostream* salida) { *salida << lector.Nombre; }
};

// An empty file counts as opened: it gives "-", not nullopt, so the check is on the optional and
// not on the tree inside it.
template<class Nodo>
std::optional<std::string> LeerBinario(const std::string& bytes)
{
    auto leido = Abrir<Nodo>(bytes);
    if (!leido)
        return std::nullopt;
    return Forma(leido->get());
}

// An empty tree has the shape "" here, which as a filled optional still differs from a refusal.
std::optional<std::string> Leer123(const std::string& bytes)
{
    auto leido = Abrir<A123>(bytes);
    if (!leido)
        return std::nullopt;
    return Arboles123::Forma(leido->get());
}

const Lector Binarios[] = {{"Arbin", &LeerBinario<Arbin>}, {"AVL", &LeerBinario<AVL>}};
const Lector DeArboles123[] = {{"A123", &Leer123}};

struct Caso
{
    const char* Nombre;
    std::string Bytes;
    std::optional<std::string> Forma; // of the tree opened, or Rechazado

    // GoogleTest finds this by argument-dependent lookup and shows the name instead of the raw
    // record bytes.
    friend void PrintTo(const Caso& caso, std::ostream* salida) { *salida << caso.Nombre; }
};

const std::optional<std::string> Rechazado; // the reader refuses the file

class Lectura : public testing::TestWithParam<std::tuple<Lector, Caso>>
{
};

TEST_P(Lectura, RefusesADamagedFileWholeAndOpensAValidOneAsItsLinksDescribe)
{
    const auto& [lector, caso] = GetParam();
    EXPECT_EQ(lector.Leer(caso.Bytes), caso.Forma);
}

// GoogleTest takes only letters, digits and underscores in a test name, and no duplicates: "AVL"
// with "fuera de preorden" becomes "AVL_fuera_de_preorden". Only spaces are replaced, so a case
// name must hold no other punctuation or accents.
std::string NombreDeCaso(const testing::TestParamInfo<std::tuple<Lector, Caso>>& info)
{
    std::string nombre = std::string(std::get<0>(info.param).Nombre) + "_" + std::get<1>(info.param).Nombre;
    for (char& c : nombre)
        c = c == ' ' ? '_' : c;
    return nombre;
}

// A record is key, left, right; links are record indexes from 0, and -1 means no child. In "fuera
// de preorden" record 0 has left 2 (key 3) and right 1 (key 8), hence "5(3,8)". The unbalanced
// chain must open in the AVL reader too.
const Caso CasosBinarios[] = {
    {"vacio", "", "-"},
    {"fuera de preorden", Archivo({{5, 2, 1}, {8, -1, -1}, {3, -1, -1}}), "5(3,8)"},
    {"registros sin enlace", Archivo({{5, -1, -1}, {9, -1, -1}}), "5"},
    {"desbalanceado", Archivo({{1, -1, 1}, {2, -1, 2}, {3, -1, -1}}), "1(-,2(-,3))"},
    {"truncado", Registro(5, 1, -1) + Registro(3, -1, -1).substr(0, 11), Rechazado},
    {"un byte de mas", Registro(5, -1, -1) + "x", Rechazado},
    {"menos de un registro", "abc", Rechazado},
    {"enlace hacia atras", Archivo({{5, 1, -1}, {3, 0, -1}}), Rechazado},
    {"enlace a si mismo", Archivo({{5, 0, -1}}), Rechazado},
    {"enlace fuera del archivo", Archivo({{5, -1, 1}}), Rechazado},
    {"enlace negativo", Archivo({{5, -2, -1}, {3, -1, -1}}), Rechazado},
    {"hijo compartido", Archivo({{5, 1, 1}, {3, -1, -1}}), Rechazado},
    {"hijo de dos padres", Archivo({{5, 1, 2}, {3, -1, 2}, {4, -1, -1}}), Rechazado},
    {"demasiado profundo", Cadena(Registros::ProfundidadMaxima + 1), Rechazado},
};

INSTANTIATE_TEST_SUITE_P(Binarios, Lectura,
                         testing::Combine(testing::ValuesIn(Binarios), testing::ValuesIn(CasosBinarios)), NombreDeCaso);

// Must stay above Casos123, whose initialisers read it.
const std::string Hoja = Registro(3, -1, -1, -1, -1);

// A record is key, left, centre, second key, right. {10, 3, 1, 20, 2} takes keys 5, 15 and 30 from
// records 3, 1 and 2, and the unlinked 99 is ignored. A second key of -1 marks a one-key node,
// which may have a right child but no centre one.
const Caso Casos123[] = {
    {"vacio", "", ""},
    {"enlaces en cualquier orden y registros sobrantes",
     Archivo123(
         {{10, 3, 1, 20, 2}, {15, -1, -1, -1, -1}, {30, -1, -1, -1, -1}, {5, -1, -1, -1, -1}, {99, -1, -1, -1, -1}}),
     "[10 20]([5],[15],[30])"},
    {"truncado", Registro(5, 1, -1, 8, -1) + Hoja.substr(0, 19), Rechazado},
    {"un byte de mas", Hoja + "x", Rechazado},
    {"menos de un registro", Hoja.substr(0, 12), Rechazado},
    {"izquierdo hacia atras", Registro(5, 1, -1, 8, -1) + Registro(3, 0, -1, -1, -1), Rechazado},
    {"centro a si mismo", Registro(5, -1, 0, 8, -1), Rechazado},
    {"derecho fuera del archivo", Registro(5, -1, -1, 8, 1), Rechazado},
    {"enlace negativo", Registro(5, -2, -1, 8, -1) + Hoja, Rechazado},
    {"hijo compartido", Registro(5, -1, 1, 8, 1) + Hoja, Rechazado},
    {"hijo de dos padres", Registro(5, 1, 2, 8, -1) + Registro(3, 2, -1, -1, -1) + Hoja, Rechazado},
    {"demasiado profundo", Cadena123(Registros::ProfundidadMaxima + 1), Rechazado},
    {"clave menos uno", Registro(-1, -1, -1, 8, -1), Rechazado},
    {"una clave con hijo del centro", Registro(5, -1, 1, -1, -1) + Hoja, Rechazado},
    {"una clave con hijo derecho", Registro(5, -1, -1, -1, 1) + Registro(9, -1, -1, -1, -1), "[5](,,[9])"},
};

INSTANTIATE_TEST_SUITE_P(Arboles123, Lectura,
                         testing::Combine(testing::ValuesIn(DeArboles123), testing::ValuesIn(Casos123)), NombreDeCaso);

} // namespace
