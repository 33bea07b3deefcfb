/*
 * Holds the tree readers behind Nodo::Abrir to a plain reference, by turning both results into
 * text. Comparar takes the bytes of a file and asks EsperadoBinario or Esperado123 for the
 * expected shape; these run Referencia::Comprobar over the records and then follow the links from
 * record 0. Leido opens the same bytes with the reader under test and writes its tree in the same
 * notation. An empty optional stands for a refused file on both sides, so one equality covers
 * verdict and shape. The tests feed this comparison with hand-made tables and with random ones.
 */
#include "Arboles123.h"
#include "ArbolesDePrueba.h"
#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"
#include "trees/Registros.h"
#include "trees/Tipocursor.h"
#include "trees/Tipocursor123.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <type_traits>
#include <vector>

// The readers build the tree in one pass over the records. Here they are held to a reader that takes
// the slow, obvious road: the whole file first, then every link checked, then the tree built by
// following the links from record 0. Both must give the same tree or both refuse, on damaged files
// and on random link tables, from a stream that can seek and from one that cannot.

namespace {

using namespace ArbolesDePrueba;

// The obvious reader: checks first, builds after.
struct Referencia
{
    // These members are filled by position in EsperadoBinario and Esperado123, so their order must
    // match the braces there.
    std::size_t Tamano;
    std::size_t Aridad;
    bool (*Admisible)(const char* registro);
    std::vector<std::int32_t> (*Enlaces)(const char* registro);

    // The records' bytes, or nothing when the rules of the file refuse it.
    std::optional<std::string> Comprobar(const std::string& bytes) const
    {
        // A partial last record refuses the file: 23 bytes with records of 12 leave 11 over. Zero
        // bytes pass, as an empty tree.
        if (bytes.size() % Tamano != 0 || bytes.size() / Tamano > static_cast<std::size_t>(Registros::MaximoRegistros))
            return std::nullopt;
        const std::size_t n = bytes.size() / Tamano;
        // Depth counted from record 0, which has 1; a 0 marks a record that no path from record 0
        // has reached.
        std::vector<int> profundidad(n, 0);
        // Set by a link from any record, reached or not, so an orphan that shares a child with the
        // tree refuses the file too.
        std::vector<bool> esHijo(n, false);
        if (n > 0)
            profundidad[0] = 1;
        // One ascending pass is enough because accepted links only point forward: every possible
        // parent of k comes before k, so profundidad[k] is final when its own links are looked at.
        for (std::size_t k = 0; k < n; ++k) {
            const char* registro = bytes.data() + k * Tamano;
            if (!Admisible(registro))
                return std::nullopt;
            for (const std::int32_t hijo : Enlaces(registro)) {
                if (hijo == -1)
                    continue;
                // The order of the tests matters: negatives go before the casts, and the upper
                // bound before esHijo is indexed. Requiring hijo > k also rules out cycles, which
                // lets the recursive builders below end. With links 1 and 1 in record 0, the first
                // marks record 1 and the second is refused.
                if (hijo < 0 || static_cast<std::size_t>(hijo) <= k || static_cast<std::size_t>(hijo) >= n
                    || esHijo[static_cast<std::size_t>(hijo)])
                    return std::nullopt;
                const auto h = static_cast<std::size_t>(hijo);
                esHijo[h] = true;
                // Orphans keep depth 0 and pass none on, so the bound applies only to what record
                // 0 reaches. A chain of exactly ProfundidadMaxima records passes and one more is
                // refused.
                if (profundidad[k] > 0) {
                    profundidad[h] = profundidad[k] + 1;
                    if (profundidad[h] > Registros::ProfundidadMaxima)
                        return std::nullopt;
                }
            }
        }
        return bytes;
    }
};

// Binary records have no rule about their keys, so even a record made only of 0xff bytes, with key
// -1 and both links -1, is admissible.
bool Siempre(const char*)
{
    return true;
}

std::vector<std::int32_t> EnlacesBinarios(const char* registro)
{
    TipoCursor r;
    r.Leer(registro);
    return {r.DarIzq(), r.DarDer()};
}

// The first key must be present, and a record without a second key may not have a centre child.
// This is asked of every record, including those record 0 does not reach.
bool Admisible123(const char* registro)
{
    TipoCursor123 r;
    r.Leer(registro);
    if (r.DarInfo() == A123::Vacio)
        return false;
    return r.DarInfo2() != A123::Vacio || r.DarDer() == -1;
}

// DarDer gives the centre link and DarDer2 the right one, as Construir123 places them.
std::vector<std::int32_t> Enlaces123(const char* registro)
{
    TipoCursor123 r;
    r.Leer(registro);
    return {r.DarIzq(), r.DarDer(), r.DarDer2()};
}

// The shape the obvious reader gives: "-" for an empty subtree, Info(left,right) otherwise, as
// ArbolesDePrueba::Forma writes it.
std::string FormaBinaria(const std::string& bytes, std::int32_t k)
{
    // Needs bytes that Comprobar has accepted: the links are followed unchecked, and the recursion
    // goes no deeper than ProfundidadMaxima.
    if (k == -1)
        return "-";
    TipoCursor r;
    r.Leer(bytes.data() + static_cast<std::size_t>(k) * TipoCursor::Tamano);
    if (r.DarIzq() == -1 && r.DarDer() == -1)
        return std::to_string(r.DarInfo());
    return std::to_string(r.DarInfo()) + "(" + FormaBinaria(bytes, r.DarIzq()) + "," + FormaBinaria(bytes, r.DarDer())
        + ")";
}

// The obvious reader's 2-3 tree, built node by node and written out by the tests' own Forma.
A123::Arbol Construir123(const std::string& bytes, std::int32_t k)
{
    // As with FormaBinaria, only for bytes already accepted by Comprobar, since k is used as an
    // offset without a check.
    if (k == -1)
        return nullptr;
    TipoCursor123 r;
    r.Leer(bytes.data() + static_cast<std::size_t>(k) * TipoCursor123::Tamano);
    auto nodo = std::make_unique<A123>();
    nodo->Info1 = r.DarInfo();
    nodo->Info2 = r.DarInfo2();
    nodo->Izq = Construir123(bytes, r.DarIzq());
    nodo->Centro = Construir123(bytes, r.DarDer());
    nodo->Der = Construir123(bytes, r.DarDer2());
    return nodo;
}

std::optional<std::string> EsperadoBinario(const std::string& bytes)
{
    const auto comprobado = Referencia{TipoCursor::Tamano, 2, &Siempre, &EnlacesBinarios}.Comprobar(bytes);
    if (!comprobado)
        return std::nullopt;
    // No bytes means no record 0 to read, so the empty tree is written here. It is an accepted
    // result, distinct from nullopt.
    return bytes.empty() ? "-" : FormaBinaria(bytes, 0);
}

std::optional<std::string> Esperado123(const std::string& bytes)
{
    const auto comprobado = Referencia{TipoCursor123::Tamano, 3, &Admisible123, &Enlaces123}.Comprobar(bytes);
    if (!comprobado)
        return std::nullopt;
    auto arbol = bytes.empty() ? nullptr : Construir123(bytes, 0);
    const std::string forma = Arboles123::Forma(arbol.get());
    // The shape has to be taken before this, since the tree is handed over to Destruir.
    arbol = A123::Destruir(std::move(arbol));
    return forma;
}

// A stream over bytes that cannot seek or tell its position, as a pipe would be.
class SinPosicion : public std::streambuf
{
public:
    // The get area covers the whole text and points into bytes_, the object's own copy, so the
    // caller's string need not outlive it. Seeking is not overridden, and std::streambuf's default
    // reports failure.
    explicit SinPosicion(const std::string& bytes)
        : bytes_(bytes)
    {
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

private:
    std::string bytes_;
};

// Opens the stream with Nodo's reader and returns the shape of the tree, or nullopt when the
// reader refuses. The tree is released through Nodo::Destruir once its shape is written.
template<class Nodo>
std::optional<std::string> Leido(std::istream& entrada)
{
    auto leido = Nodo::Abrir(entrada);
    if (!leido)
        return std::nullopt;
    std::string forma;
    if constexpr (std::is_same_v<Nodo, A123>)
        forma = Arboles123::Forma(leido->get());
    else
        forma = Forma(leido->get());
    *leido = Nodo::Destruir(std::move(*leido));
    return forma;
}

// Every reader of the format, from both kinds of stream, against the obvious reader.
void Comparar(const std::string& bytes, bool de123, const std::string& nombre)
{
    std::istringstream conPosicion(bytes);
    SinPosicion buffer(bytes);
    std::istream sinPosicion(&buffer);
    if (de123) {
        const auto esperado = Esperado123(bytes);
        EXPECT_EQ(Leido<A123>(conPosicion), esperado) << nombre;
        EXPECT_EQ(Leido<A123>(sinPosicion), esperado) << nombre << " (a stream that cannot seek)";
        return;
    }
    const auto esperado = EsperadoBinario(bytes);
    EXPECT_EQ(Leido<Arbin>(conPosicion), esperado) << nombre;
    // The first read has consumed conPosicion, so AVL gets a fresh stream. It must give the same
    // shape as Arbin, which means that opening a file may not rebalance the tree.
    std::istringstream otra(bytes);
    EXPECT_EQ(Leido<AVL>(otra), esperado) << nombre << " (AVL)";
    EXPECT_EQ(Leido<Arbin>(sinPosicion), esperado) << nombre << " (a stream that cannot seek)";
}

// Orphan records deeper than the bound below record 0 do not count: only what record 0 reaches does.
std::string CadenaHuerfana(int largo)
{
    // Record 0 is a leaf, so the chain in records 1 to largo hangs from nothing. With largo 3 the
    // right links are 2, 3 and -1.
    std::string bytes = Registro(-5, -1, -1);
    for (int k = 1; k <= largo; ++k)
        bytes += Registro(k, -1, k < largo ? k + 1 : -1);
    return bytes;
}

TEST(LectorDeUnaPasada, AgreesWithTheObviousReaderOnDamagedFiles)
{
    // A leaf of 12 bytes. In the table, links out of preorder are accepted: {5, 2, 1} takes record
    // 2 as left child and record 1 as right, giving 5(3,8). Unreached records are left out of the
    // shape, but their links must still be valid.
    const std::string hoja = Registro(3, -1, -1);
    const struct
    {
        const char* Nombre;
        std::string Bytes;
    } binarios[] = {
        {"vacio", ""},
        {"un registro", hoja},
        {"fuera de preorden", Archivo({{5, 2, 1}, {8, -1, -1}, {3, -1, -1}})},
        {"registros sin enlace", Archivo({{5, -1, -1}, {9, -1, -1}})},
        {"huerfano con hijo", Archivo({{5, -1, -1}, {9, 2, -1}, {7, -1, -1}})},
        {"huerfano que comparte hijo", Archivo({{5, -1, 2}, {9, 2, -1}, {7, -1, -1}})},
        {"huerfano con enlace hacia atras", Archivo({{5, -1, -1}, {9, 0, -1}})},
        {"huerfano con enlace fuera", Archivo({{5, -1, -1}, {9, -1, 7}})},
        {"truncado", Registro(5, 1, -1) + hoja.substr(0, 11)},
        {"un byte de mas", hoja + "x"},
        {"enlace hacia atras", Archivo({{5, 1, -1}, {3, 0, -1}})},
        {"enlace a si mismo", Archivo({{5, 0, -1}})},
        {"enlace fuera del archivo", Archivo({{5, -1, 1}})},
        {"enlace muy lejos", Archivo({{5, -1, 2'000'000'000}})},
        {"enlace negativo", Archivo({{5, -2, -1}, {3, -1, -1}})},
        {"hijo compartido", Archivo({{5, 1, 1}, {3, -1, -1}})},
        {"hijo de dos padres", Archivo({{5, 1, 2}, {3, -1, 2}, {4, -1, -1}})},
        {"tan profundo como se puede", Cadena(Registros::ProfundidadMaxima)},
        {"demasiado profundo", Cadena(Registros::ProfundidadMaxima + 1)},
        {"cadena huerfana muy honda", CadenaHuerfana(Registros::ProfundidadMaxima + 10)},
        {"el mayor numero de registros",
         std::string(12 * static_cast<std::size_t>(Registros::MaximoRegistros), '\xff')},
        {"un registro de mas", std::string(12 * static_cast<std::size_t>(Registros::MaximoRegistros + 1), '\xff')},
        {"mas de un bloque", Cadena(3) + std::string(12 * 9000, '\xff') + Registro(1, -1, -1)},
    };
    for (const auto& caso : binarios)
        Comparar(caso.Bytes, false, caso.Nombre);

    // Records of 20 bytes: first key, left link, centre link, second key, right link. The root
    // {10, 3, 1, 20, 2} therefore has 5 on the left, 15 in the centre and 30 on the right, and
    // record 4 is left out.
    const std::string hoja123 = Registro(3, -1, -1, -1, -1);
    const struct
    {
        const char* Nombre;
        std::string Bytes;
    } de123[] = {
        {"vacio", ""},
        {"enlaces en cualquier orden y registros sobrantes",
         Archivo123({{10, 3, 1, 20, 2},
                     {15, -1, -1, -1, -1},
                     {30, -1, -1, -1, -1},
                     {5, -1, -1, -1, -1},
                     {99, -1, -1, -1, -1}})},
        {"truncado", Registro(5, 1, -1, 8, -1) + hoja123.substr(0, 19)},
        {"izquierdo hacia atras", Registro(5, 1, -1, 8, -1) + Registro(3, 0, -1, -1, -1)},
        {"derecho fuera del archivo", Registro(5, -1, -1, 8, 1)},
        {"hijo compartido", Registro(5, -1, 1, 8, 1) + hoja123},
        {"demasiado profundo", Cadena123(Registros::ProfundidadMaxima + 1)},
        {"tan profundo como se puede", Cadena123(Registros::ProfundidadMaxima)},
        {"clave menos uno", Registro(-1, -1, -1, 8, -1)},
        {"huerfano con clave menos uno", hoja123 + Registro(-1, -1, -1, 8, -1)},
        {"una clave con hijo del centro", Registro(5, -1, 1, -1, -1) + hoja123},
    };
    for (const auto& caso : de123)
        Comparar(caso.Bytes, true, caso.Nombre);
}

// Random tables of up to 40 records: most links forward and unshared, as a written file has them,
// some -1, and now and then one that breaks a rule (backward, to itself, shared, beyond the end).
TEST(LectorDeUnaPasada, AgreesWithTheObviousReaderOnRandomLinkTables)
{
    // A fixed seed, so that a failing table comes up again under the same number with the same
    // standard library.
    std::mt19937 azar(18);
    int aceptados = 0;
    for (int vez = 0; vez < 3000; ++vez) {
        const bool de123 = vez % 3 == 2;
        const int n = std::uniform_int_distribution<int>(0, 40)(azar);
        const int aridad = de123 ? 3 : 2;
        std::vector<bool> usado(static_cast<std::size_t>(n), false);
        std::string bytes;
        for (int k = 0; k < n; ++k) {
            std::vector<std::int32_t> enlaces;
            for (int i = 0; i < aridad; ++i) {
                // One throw decides each link: 0 to 44 points forward, 45 to 96 gives -1, and 97,
                // 98 and 99 each break a rule. The last record has nothing ahead of it, so its low
                // throws give -1 as well.
                const int dado = std::uniform_int_distribution<int>(0, 99)(azar);
                std::int32_t hijo = -1;
                if (dado < 45 && k + 1 < n) {
                    hijo = std::uniform_int_distribution<int>(k + 1, n - 1)(azar);
                    // A child already taken is kept only on throws 0 to 2, which leaves a few
                    // shared links; otherwise the link is dropped.
                    if (usado[static_cast<std::size_t>(hijo)] && dado > 2)
                        hijo = -1;
                } else if (dado == 97) {
                    hijo = std::uniform_int_distribution<int>(0, k)(azar);
                } else if (dado == 98) {
                    // Starts at n itself, the first index past the end, to try the edge of the
                    // range check.
                    hijo = n + std::uniform_int_distribution<int>(0, 2)(azar);
                } else if (dado == 99) {
                    hijo = -2;
                }
                // Links outside the table have no entry in usado and must not index it.
                if (hijo >= 0 && hijo < n)
                    usado[static_cast<std::size_t>(hijo)] = true;
                enlaces.push_back(hijo);
            }
            const std::int32_t info = std::uniform_int_distribution<int>(-3, 50)(azar);
            if (de123) {
                // About one record in ten has a single key, and is then refused if its centre link
                // is not -1. A first key of -1 becomes 0 in the next line, since it alone would
                // refuse the table.
                const std::int32_t info2 = std::uniform_int_distribution<int>(0, 9)(azar) == 0 ? -1 : info + 100;
                bytes += Registro(info == -1 ? 0 : info, enlaces[0], enlaces[1], info2, enlaces[2]);
            } else {
                bytes += Registro(info, enlaces[0], enlaces[1]);
            }
        }
        // One table in 50, 60 in all, ends in a stray byte and must be refused whatever its links
        // are.
        if (vez % 50 == 49)
            bytes += "x";
        aceptados += (de123 ? Esperado123(bytes) : EsperadoBinario(bytes)).has_value();
        Comparar(bytes, de123, "tabla " + std::to_string(vez));
    }
    // The tables are worth something only when both outcomes are common.
    EXPECT_GT(aceptados, 600);
    // Together the two bounds ask for more than 20% and less than 80% of the 3000 tables to be
    // accepted.
    EXPECT_LT(aceptados, 2400);
}

} // namespace
