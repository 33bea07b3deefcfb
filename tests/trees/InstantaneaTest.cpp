/*
 * Trees of five kinds go through Instantanea::Guardar, which turns a tree into a string of bytes,
 * and come back through the function of their kind. The cases are tables of factories: a test
 * calls one to get its original, and ComprobarCopia keeps, restores and compares it, keeps the
 * copy again and hands the copy back. MismoArbol walks both trees side by side and leaves the
 * fields to an overload of Diferencia, so shape is checked in one place and fields per kind. Where
 * a kind has a file format of its own, ComprobarArchivo also compares the two files. The test owns
 * both trees and gives them to Liberar at the end. Smaller tests check that the built cases hold
 * the shapes and factors they are there for.
 */
#include "trees/Instantanea.h"

#include "Arboles123.h"
#include "ArbolesDePrueba.h"
#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Arbsin.h"
#include "trees/Avl.h"
#include "trees/Lista.h"
#include "trees/Registros.h"
#include "trees/Tabsim.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using ArbolesDePrueba::Completo;
using ArbolesDePrueba::Construir;
using ArbolesDePrueba::ConstruirConPadre;
using ArbolesDePrueba::Desordenados;
using ArbolesDePrueba::Serie;
using ArbolesDePrueba::Zigzag;

// The chain cases have this many levels, the deepest a tree file may go, so they sit exactly on
// the bound.
constexpr int Profundidad = Registros::ProfundidadMaxima;

// Insertions and Armar want somewhere to send their notices; this drops them.
const Avisos Callar = [](const std::string&) {};

// What each kind of node takes in a kept tree: one byte of marks and its fields.
template<class N>
constexpr std::size_t BytesPorNodo = 0;
// The primary value 0 is no real size: a kind left without its own line here would fail the size
// check in ComprobarCopia as soon as its tree took a byte.
template<>
constexpr std::size_t BytesPorNodo<Arbin> = 1 + 4; // Info
// Factor takes its full four bytes, since FactoresCualesquiera stores values far outside -1 to 1
// and wants them back.
template<>
constexpr std::size_t BytesPorNodo<AVL> = 1 + 4 + 4; // Info, Factor
// A node with one key takes the same 9 bytes, its empty Info2 included.
template<>
constexpr std::size_t BytesPorNodo<A123> = 1 + 4 + 4; // Info1, Info2
template<>
constexpr std::size_t BytesPorNodo<ArbSin> = 1 + 4 + 4; // Tipo, Info
// Six bytes a node, so the table of all 256 codes is kept in 1536 bytes.
template<>
constexpr std::size_t BytesPorNodo<TabSim> = 1 + 1 + 4; // Info, Valor

// Picks the restoring function from the node type at compile time, which lets ComprobarCopia be
// written once for the five kinds. The last branch takes whatever was not named before it.
template<class N>
std::unique_ptr<N> Restaurar(const std::string& bytes)
{
    // A plain if would not compile: every branch would be instantiated, and a pointer to one kind
    // of node does not convert to a pointer to another.
    if constexpr (std::is_same_v<N, Arbin>)
        return Instantanea::ArbinDe(bytes);
    else if constexpr (std::is_same_v<N, AVL>)
        return Instantanea::AVLDe(bytes);
    else if constexpr (std::is_same_v<N, A123>)
        return Instantanea::A123De(bytes);
    else if constexpr (std::is_same_v<N, ArbSin>)
        return Instantanea::ArbSinDe(bytes);
    else
        return Instantanea::TabSimDe(bytes);
}

// Hands the tree to its own Destruir and stores what that returns, so the variable can be given a
// new tree afterwards, as the undo test does.
template<class N>
void Liberar(std::unique_ptr<N>& arbol)
{
    arbol = N::Destruir(std::move(arbol));
}

// A node's children, in the order of its links.
template<class N>
std::vector<const N*> Hijos(const N& nodo)
{
    // The position in this list is the digit MismoArbol adds to a path, and it pairs the children
    // of the two trees by that position. Missing children stay in the list as nulls.
    return {nodo.Izq.get(), nodo.Der.get()};
}

// Without this specialisation the general version would compile for A123 and leave out Centro, so
// whole middle subtrees would be neither counted nor compared.
template<>
std::vector<const A123*> Hijos(const A123& nodo)
{
    return {nodo.Izq.get(), nodo.Centro.get(), nodo.Der.get()};
}

// Counts with a stack of its own instead of recursion, so a chain at the depth bound costs no call
// depth. An empty tree gives 0.
template<class N>
std::size_t Nodos(const N* raiz)
{
    std::size_t cuenta = 0;
    std::vector<const N*> pendientes{raiz};
    while (!pendientes.empty()) {
        const N* nodo = pendientes.back();
        pendientes.pop_back();
        // Null children, and a null root, are pushed without a check and dropped here.
        if (!nodo)
            continue;
        ++cuenta;
        for (const N* hijo : Hijos(*nodo))
            pendientes.push_back(hijo);
    }
    return cuenta;
}

// The number of nodes on the longest way down: 0 for an empty tree, 1 for a lone root, 3 for a
// chain of three. Each stack entry carries its own level, since the order of visits does not tell
// it.
template<class N>
int Niveles(const N* raiz)
{
    int niveles = 0;
    std::vector<std::pair<const N*, int>> pendientes{{raiz, 1}};
    while (!pendientes.empty()) {
        // Taken by value, because pop_back destroys the entry and a reference to it would dangle.
        const auto [nodo, nivel] = pendientes.back();
        pendientes.pop_back();
        if (!nodo)
            continue;
        niveles = std::max(niveles, nivel);
        for (const N* hijo : Hijos(*nodo))
            pendientes.push_back({hijo, nivel + 1});
    }
    return niveles;
}

// How the fields of a copy's node differ from those of the original's, empty when they agree.
// padre and padreCopia are the nodes that hold them.
std::string Diferencia(const Arbin& original, const Arbin& copia, const Arbin* padre, const Arbin* padreCopia)
{
    std::ostringstream texto;
    if (copia.Info != original.Info)
        texto << "Info " << copia.Info << " instead of " << original.Info << "; ";
    // The copy's Padre is its own parent where the original's was, and empty otherwise.
    const Arbin* padreEsperado = original.Padre && original.Padre == padre ? padreCopia : nullptr;
    // For the root padre is null, so the copy's Padre must be empty whatever the original's held.
    // Below it, a Padre that points to a grandparent must also come back empty, and one that
    // points to the real parent must become the copy's own node, not the original's.
    if (copia.Padre != padreEsperado)
        texto << "Padre " << (copia.Padre ? "set" : "empty") << " where " << (padreEsperado ? "its parent" : "empty")
              << " was expected; ";
    return texto.str();
}

// The two unnamed parents are there so that MismoArbol can call the same four arguments for every
// kind; only Arbin has a link to check with them.
std::string Diferencia(const AVL& original, const AVL& copia, const AVL*, const AVL*)
{
    std::ostringstream texto;
    if (copia.Info != original.Info)
        texto << "Info " << copia.Info << " instead of " << original.Info << "; ";
    if (copia.Factor != original.Factor)
        texto << "Factor " << copia.Factor << " instead of " << original.Factor << "; ";
    return texto.str();
}

// Info2 is compared on one-key nodes too, so the mark of an empty key has to survive as it was.
std::string Diferencia(const A123& original, const A123& copia, const A123*, const A123*)
{
    std::ostringstream texto;
    if (copia.Info1 != original.Info1)
        texto << "Info1 " << copia.Info1 << " instead of " << original.Info1 << "; ";
    if (copia.Info2 != original.Info2)
        texto << "Info2 " << copia.Info2 << " instead of " << original.Info2 << "; ";
    return texto.str();
}

// The fields are compared as raw numbers, with no regard to whether they make sense in an
// expression; CamposCualesquiera depends on that.
std::string Diferencia(const ArbSin& original, const ArbSin& copia, const ArbSin*, const ArbSin*)
{
    std::ostringstream texto;
    if (copia.Tipo != original.Tipo)
        texto << "Tipo " << copia.Tipo << " instead of " << original.Tipo << "; ";
    if (copia.Info != original.Info)
        texto << "Info " << copia.Info << " instead of " << original.Info << "; ";
    return texto.str();
}

std::string Diferencia(const TabSim& original, const TabSim& copia, const TabSim*, const TabSim*)
{
    std::ostringstream texto;
    // Info is printed as a number because the codes run from 0 to 255 and many of them have no
    // readable character.
    if (copia.Info != original.Info)
        texto << "Info " << int(copia.Info) << " instead of " << int(original.Info) << "; ";
    if (copia.Valor != original.Valor)
        texto << "Valor " << copia.Valor << " instead of " << original.Valor << "; ";
    return texto.str();
}

// Whether copia has original's shape and, node by node, its fields, in nodes of its own. A node is
// named by its path from the root: "" the root, "0" its first child, "02" that child's third.
template<class N>
testing::AssertionResult MismoArbol(const N* original, const N* copia)
{
    // One place in both trees. Either node may be null, and the parents travel along because a
    // node cannot be asked for its real parent: Arbin's Padre is itself under test.
    struct Par
    {
        const N* Original;
        const N* Copia;
        const N* Padre;
        const N* PadreCopia;
        std::string Camino;
    };
    std::vector<Par> pendientes{{original, copia, nullptr, nullptr, ""}};
    while (!pendientes.empty()) {
        // Moved out before the pop, since the entry dies with it and the loop pushes new ones
        // further down.
        const Par par = std::move(pendientes.back());
        pendientes.pop_back();
        // Both sides empty is agreement. Past this line, a null on one side means that the shapes
        // differ, and past the next test both nodes can be read.
        if (!par.Original && !par.Copia)
            continue;
        if (!par.Original || !par.Copia)
            return testing::AssertionFailure()
                << "node \"" << par.Camino << "\" " << (par.Copia ? "is in the copy only" : "is missing from the copy");
        // A node shared by the two trees would agree with itself in every field, so this has to be
        // asked separately.
        if (par.Original == par.Copia)
            return testing::AssertionFailure() << "node \"" << par.Camino << "\" is the original's own";
        const std::string diferencia = Diferencia(*par.Original, *par.Copia, par.Padre, par.PadreCopia);
        if (!diferencia.empty())
            return testing::AssertionFailure() << "node \"" << par.Camino << "\": " << diferencia;
        const auto hijos = Hijos(*par.Original);
        const auto hijosCopia = Hijos(*par.Copia);
        // Children are pushed even when null, which is how a link present in one tree alone is
        // noticed. Both lists have the same length because the nodes are of the same type.
        for (std::size_t i = 0; i < hijos.size(); ++i)
            pendientes.push_back({hijos[i], hijosCopia[i], par.Original, par.Copia, par.Camino + std::to_string(i)});
    }
    return testing::AssertionSuccess();
}

// A tree for the table, made afresh for every test.
template<class N>
struct Caso
{
    // Becomes part of the test's name, so it has to be unique within its suite and made of
    // letters, digits and underscores, as googletest requires.
    const char* Nombre;
    // A function and not a tree, because googletest copies the parameters and a unique_ptr cannot
    // be copied.
    std::function<std::unique_ptr<N>()> Hacer;

    // googletest finds this by the type of its argument and prints the name in its messages;
    // otherwise it would dump the bytes of the struct.
    friend void PrintTo(const Caso& caso, std::ostream* salida) { *salida << caso.Nombre; }
};

// Passed to INSTANTIATE_TEST_SUITE_P in place of the default numbering, so a test ends in
// /RightChain and not in /3.
template<class N>
std::string NombreDelCaso(const testing::TestParamInfo<Caso<N>>& info)
{
    return info.param.Nombre;
}

// Whether two strings of bytes are the same; where they first differ, when they do not.
testing::AssertionResult MismosBytes(const std::string& obtenidos, const std::string& esperados)
{
    if (obtenidos == esperados)
        return testing::AssertionSuccess();
    // Stops at the end of the shorter string when one is the beginning of the other: for "ab" and
    // "abc" k is 2. substr accepts a position equal to the length and gives an empty string, so
    // the message below is valid in that case too.
    std::size_t k = 0;
    while (k < obtenidos.size() && k < esperados.size() && obtenidos[k] == esperados[k])
        ++k;
    return testing::AssertionFailure() << obtenidos.size() << " bytes where " << esperados.size()
                                       << " were expected, the first difference at byte " << k << ": "
                                       << ArbolesDePrueba::Hex(obtenidos.substr(k, 12)) << " instead of "
                                       << ArbolesDePrueba::Hex(esperados.substr(k, 12));
}

// Whether some node's Padre is neither its parent nor empty: the copy cannot point there, so it
// holds an empty Padre instead and is kept in other bytes.
bool TienePadresAjenos(const Arbin* raiz)
{
    std::vector<std::pair<const Arbin*, const Arbin*>> pendientes{{raiz, nullptr}};
    while (!pendientes.empty()) {
        const auto [nodo, padre] = pendientes.back();
        pendientes.pop_back();
        if (!nodo)
            continue;
        // The root is visited with a null parent, so a root with a Padre of any kind counts as
        // foreign; that is the tree ConRaizAjena makes.
        if (nodo->Padre && nodo->Padre != padre)
            return true;
        pendientes.push_back({nodo->Izq.get(), nodo});
        pendientes.push_back({nodo->Der.get(), nodo});
    }
    return false;
}

// The other kinds have no Padre to look at. For an Arbin the compiler prefers the plain function
// above to this template, so ComprobarCopia can call one name for all.
template<class N>
bool TienePadresAjenos(const N*)
{
    return false;
}

// What every kind of tree owes: a copy equal to the original field by field, in its own nodes, in
// BytesPorNodo bytes a node; the copy kept again gives the same bytes, or, where the original held
// a Padre the copy cannot, bytes that give the copy back again. Gives the copy.
template<class N>
std::unique_ptr<N> ComprobarCopia(const N* original)
{
    // A null original is a valid case: it gives no bytes, a null copy and zero nodes, and the
    // checks below hold without a special branch.
    const std::string bytes = Instantanea::Guardar(original);
    std::unique_ptr<N> copia = Restaurar<N>(bytes);
    // EXPECT and not ASSERT throughout, because ASSERT returns with no value and cannot be used in
    // a function that gives one back. A failure here therefore does not stop the later checks.
    EXPECT_TRUE(MismoArbol(original, copia.get()));
    // Ties the constants to real output: a thousand Arbin nodes must take exactly 5000 bytes, with
    // nothing before or after them.
    EXPECT_EQ(bytes.size(), BytesPorNodo<N> * Nodos(original));
    const std::string otraVez = Instantanea::Guardar(copia.get());
    if (TienePadresAjenos(original)) {
        // The bytes may differ but not their number, as a node takes the same room whatever its
        // Padre holds.
        EXPECT_EQ(otraVez.size(), bytes.size());
        // The first copy has lost the foreign links, so from it on nothing more can be lost: the
        // second copy must equal the first, Padre included, and give the very same bytes.
        std::unique_ptr<N> segunda = Restaurar<N>(otraVez);
        EXPECT_TRUE(MismoArbol(copia.get(), segunda.get()));
        EXPECT_TRUE(MismosBytes(Instantanea::Guardar(segunda.get()), otraVez));
        // The second copy ends here, while the first goes to the caller, who has to release it.
        Liberar(segunda);
    } else {
        EXPECT_TRUE(MismosBytes(otraVez, bytes));
    }
    return copia;
}

// Arbin, AVL and A123 also owe a copy that their own tree file cannot tell from the original.
template<class N>
void ComprobarArchivo(N* original, N* copia)
{
    const std::string archivo = ArbolesDePrueba::Guardar(original);
    // Keeps the comparison below from passing on two empty strings: a tree with a node must write
    // something, and an empty one nothing.
    EXPECT_EQ(archivo.empty(), original == nullptr);
    EXPECT_TRUE(MismosBytes(ArbolesDePrueba::Guardar(copia), archivo));
}

// Judges the constants alone; it is ComprobarCopia that holds the real bytes to them.
TEST(InstantaneaTamano, EveryNodeTakesAFewBytes)
{
    EXPECT_LE(BytesPorNodo<Arbin>, 12u);
    EXPECT_LE(BytesPorNodo<AVL>, 12u);
    EXPECT_LE(BytesPorNodo<ArbSin>, 12u);
    EXPECT_LE(BytesPorNodo<TabSim>, 12u);
    EXPECT_LE(BytesPorNodo<A123>, 12u);
    // Strictly less than a third of the node in memory: for Arbin, 5 bytes kept means that sizeof
    // must be above 15.
    EXPECT_LT(BytesPorNodo<Arbin> * 3, sizeof(Arbin));
    EXPECT_LT(BytesPorNodo<AVL> * 3, sizeof(AVL));
    EXPECT_LT(BytesPorNodo<A123> * 3, sizeof(A123));
    EXPECT_LT(BytesPorNodo<ArbSin> * 3, sizeof(ArbSin));
    EXPECT_LT(BytesPorNodo<TabSim> * 3, sizeof(TabSim));
}

TEST(InstantaneaVacia, TheEmptyStringIsTheEmptyTree)
{
    // The casts say which kind of tree is empty, which a bare nullptr could not.
    EXPECT_EQ(Instantanea::Guardar(static_cast<const Arbin*>(nullptr)), "");
    EXPECT_EQ(Instantanea::Guardar(static_cast<const AVL*>(nullptr)), "");
    EXPECT_EQ(Instantanea::Guardar(static_cast<const A123*>(nullptr)), "");
    EXPECT_EQ(Instantanea::Guardar(static_cast<const ArbSin*>(nullptr)), "");
    EXPECT_EQ(Instantanea::Guardar(static_cast<const TabSim*>(nullptr)), "");
    EXPECT_EQ(Instantanea::ArbinDe(""), nullptr);
    EXPECT_EQ(Instantanea::AVLDe(""), nullptr);
    EXPECT_EQ(Instantanea::A123De(""), nullptr);
    EXPECT_EQ(Instantanea::ArbSinDe(""), nullptr);
    EXPECT_EQ(Instantanea::TabSimDe(""), nullptr);
}

// ---- Arbin ----

// Every node's Padre as given: a tree built by InsertarConPadre, then for node k in preorder Padre
// left as it is (k % 3 == 0), emptied (k % 3 == 1) or pointed at the root (k % 3 == 2), which is
// neither the parent of a node below the root's children nor empty.
Arbin::Arbol PadresMezclados(const std::vector<int>& elementos)
{
    // The list must not be empty, because the root is pushed and written to without a null check.
    Arbin::Arbol arbol = ConstruirConPadre<Arbin>(elementos);
    std::vector<Arbin*> pendientes{arbol.get()};
    // k counts the nodes as they leave the stack, so the root, k = 0, keeps its Padre, the next
    // node loses it and the one after points to the root.
    for (int k = 0; !pendientes.empty(); ++k) {
        Arbin* nodo = pendientes.back();
        pendientes.pop_back();
        if (k % 3 == 1)
            nodo->Padre = nullptr;
        else if (k % 3 == 2)
            nodo->Padre = arbol.get();
        // Right goes in first so that left comes out first, which makes the walk preorder. Nulls
        // are kept out because they would advance k and shift the pattern.
        for (Arbin* hijo : {nodo->Der.get(), nodo->Izq.get()})
            if (hijo)
                pendientes.push_back(hijo);
    }
    return arbol;
}

// Passes the same outside node as the parent on each insertion, so the finished tree's root has a
// Padre that belongs to no node of the tree.
Arbin::Arbol ConRaizAjena()
{
    // Static because the returned tree still points to it after this function has ended.
    static Arbin ajeno; // a node of no tree, standing for a parent the window does not pass
    Arbin::Arbol arbol;
    for (int e : Desordenados(0, 200, 3))
        arbol = Arbin::InsertarConPadre(std::move(arbol), &ajeno, e, Callar);
    return arbol;
}

// Removes 0, 3, 6 and so on to 999, 334 values, so that nodes are relinked. Nothing is assumed
// about the Padre Eliminar leaves behind: ComprobarCopia looks at the tree and chooses its branch
// by what it finds.
Arbin::Arbol ConPadreTrasEliminar()
{
    Arbin::Arbol arbol = ConstruirConPadre<Arbin>(Desordenados(0, 1000, 1, 5));
    for (int e = 0; e < 1000; e += 3)
        arbol = Arbin::Eliminar(std::move(arbol), e);
    return arbol;
}

// Empty because a test gets what it needs from GetParam; it exists to give the suite a name and a
// parameter type.
class InstantaneaArbin : public testing::TestWithParam<Caso<Arbin>>
{
};

// The original stays alive until both comparisons are done, since they read its nodes and its
// file.
TEST_P(InstantaneaArbin, GivesBackTheTreeExactly)
{
    Arbin::Arbol original = GetParam().Hacer();
    Arbin::Arbol copia = ComprobarCopia(original.get());
    ComprobarArchivo(original.get(), copia.get());
    Liberar(copia);
    Liberar(original);
}

// The chains have one child per node, one on each side, so the marks must tell left from right.
// The cases with Parents in their name are built with InsertarConPadre, and RootWithAForeignParent
// is sure to take the branch of ComprobarCopia for foreign links.
INSTANTIATE_TEST_SUITE_P(
    Casos, InstantaneaArbin,
    testing::Values(
        Caso<Arbin>{"Empty", [] { return Arbin::Arbol(); }},
        Caso<Arbin>{"OneNode", [] { return Construir<Arbin>({42}); }},
        Caso<Arbin>{"ExtremeElements",
                    [] {
                        // The four bytes of 0x01020304 all differ, so a wrong byte order would
                        // show, and the negative values and both limits would show a lost sign or
                        // a field cut short.
                        return Construir<Arbin>({0, INT_MIN, INT_MAX, -1, 1, -256, 255, 0x01020304, -0x01020304});
                    }},
        Caso<Arbin>{"RightChain", [] { return Construir<Arbin>(Serie(0, Profundidad, 1)); }},
        Caso<Arbin>{"LeftChain", [] { return Construir<Arbin>(Serie(Profundidad, Profundidad, -1)); }},
        Caso<Arbin>{"Zigzag", [] { return Construir<Arbin>(Zigzag(1000)); }},
        Caso<Arbin>{"Complete", [] { return Construir<Arbin>(Completo(10)); }},
        Caso<Arbin>{"Random1000", [] { return Construir<Arbin>(Desordenados(-500000, 1000, 1000)); }},
        Caso<Arbin>{"ParentsRandom1000", [] { return ConstruirConPadre<Arbin>(Desordenados(-500000, 1000, 1000)); }},
        Caso<Arbin>{"ParentsRightChain", [] { return ConstruirConPadre<Arbin>(Serie(0, Profundidad, 1)); }},
        Caso<Arbin>{"ParentsLeftChain", [] { return ConstruirConPadre<Arbin>(Serie(Profundidad, Profundidad, -1)); }},
        Caso<Arbin>{"ParentsComplete", [] { return ConstruirConPadre<Arbin>(Completo(10)); }},
        Caso<Arbin>{"ParentsAfterDeletions", ConPadreTrasEliminar},
        Caso<Arbin>{"ParentsMixed", [] { return PadresMezclados(Desordenados(0, 1000, 1, 9)); }},
        Caso<Arbin>{"RootWithAForeignParent", ConRaizAjena}),
    NombreDelCaso<Arbin>);

// In this order 30 and 70 become the root's children and 20 the left child of 30, so two levels of
// links are looked at by address.
TEST(InstantaneaArbinPadre, TheCopysParentsAreItsOwnNodes)
{
    Arbin::Arbol original = ConstruirConPadre<Arbin>({50, 30, 70, 20});
    const Arbin::Arbol copia = Instantanea::ArbinDe(Instantanea::Guardar(original.get()));
    // ASSERT because the lines below follow these pointers.
    ASSERT_TRUE(copia && copia->Izq && copia->Der && copia->Izq->Izq);
    EXPECT_EQ(copia->Padre, nullptr);
    EXPECT_EQ(copia->Izq->Padre, copia.get());
    EXPECT_EQ(copia->Der->Padre, copia.get());
    // The grandchild tells a link to the real parent from one that merely points to the root.
    EXPECT_EQ(copia->Izq->Izq->Padre, copia->Izq.get());
}

TEST(InstantaneaArbinPadre, AForeignParentComesBackEmpty)
{
    Arbin::Arbol arbol = ConRaizAjena();
    // Without a foreign Padre in the original, the empty one in the copy would prove nothing.
    ASSERT_NE(arbol->Padre, nullptr);
    const Arbin::Arbol copia = Instantanea::ArbinDe(Instantanea::Guardar(arbol.get()));
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->Padre, nullptr);
    ASSERT_TRUE(copia->Izq || copia->Der);
    // The shape depends on the shuffled order, so the child is taken from whichever side has one.
    // Emptying the root's Padre must not empty its children's.
    const Arbin* hijo = copia->Izq ? copia->Izq.get() : copia->Der.get();
    EXPECT_EQ(hijo->Padre, copia.get());
}

// What undo relies on: the kept bytes owe nothing to the tree, which may change or go.
TEST(InstantaneaArbinDeshacer, TheKeptTreeOutlivesItsChanges)
{
    Arbin::Arbol arbol = ConstruirConPadre<Arbin>(Desordenados(0, 300, 2));
    // The shape and the order are noted as text before any change, because the tree they describe
    // is gone by the time of the comparison.
    const std::string preorden = ArbolesDePrueba::Preorden(arbol.get());
    const std::string forma = ArbolesDePrueba::Forma(arbol.get());
    const std::string bytes = Instantanea::Guardar(arbol.get());
    // Takes out 0, 4, 8 and so on to 596; with the insertion after it and Liberar, the tree is
    // changed in both ways and then destroyed before the bytes are used.
    for (int e = 0; e < 600; e += 4)
        arbol = Arbin::Eliminar(std::move(arbol), e);
    arbol = Arbin::InsertarConPadre(std::move(arbol), nullptr, 1001, Callar);
    Liberar(arbol);
    arbol = Instantanea::ArbinDe(bytes);
    EXPECT_EQ(ArbolesDePrueba::Preorden(arbol.get()), preorden);
    EXPECT_EQ(ArbolesDePrueba::Forma(arbol.get()), forma);
    EXPECT_EQ(Instantanea::Guardar(arbol.get()), bytes);
    Liberar(arbol);
}

// ---- AVL ----

// The tree of the elements, repaired until in balance; every node then holds a fresh factor.
AVL::Arbol Balanceado(const std::vector<int>& elementos)
{
    AVL::Arbol arbol = Construir<AVL>(elementos);
    // The test runs again after each round, so the loop ends on a pass that has refreshed the
    // factors. The limit of 100 rounds stops a repair that does not settle; the tree then comes
    // back as it is, and the ASSERT in TheCasesHoldTheFactorsTheyClaim would show it for that
    // list.
    for (int vuelta = 0; vuelta < 100 && !AVL::Balanceado(arbol.get()); ++vuelta)
        arbol = AVL::Balancear(std::move(arbol), 0, 0);
    return arbol;
}

// A complete tree whose factors are whatever the field can hold.
AVL::Arbol FactoresCualesquiera()
{
    AVL::Arbol arbol = Construir<AVL>(Completo(7));
    // These do not match the heights of the tree, so a restore that worked the factors out again,
    // instead of reading them, would fail.
    const std::int32_t factores[] = {INT_MIN, INT_MAX, -1, 0, 1, -2, 2, 0x7F00FF80, -12345};
    std::vector<AVL*> pendientes{arbol.get()};
    for (std::size_t k = 0; !pendientes.empty(); ++k) {
        AVL* nodo = pendientes.back();
        pendientes.pop_back();
        // The nine values go round in preorder: the root and the tenth node both get INT_MIN.
        nodo->Factor = factores[k % std::size(factores)];
        for (AVL* hijo : {nodo->Der.get(), nodo->Izq.get()})
            if (hijo)
                pendientes.push_back(hijo);
    }
    return arbol;
}

// Out of balance, with the factors Balanceado gives the nodes it reaches before it stops.
AVL::Arbol FueraDeBalance()
{
    AVL::Arbol arbol = Construir<AVL>(Desordenados(0, 500, 1, 3));
    // A rising run added by plain insertion hangs as a chain on the right, which brings the root's
    // factor below -1.
    for (int e : Serie(1000, 50, 1))
        arbol = AVL::Insertar(std::move(arbol), e, Callar);
    // The answers are dropped; the calls are made for what they leave in the nodes, and a later
    // test reads the root's Factor.
    AVL::Balanceado(arbol.get());
    AVL::FactorBalance(arbol.get());
    return arbol;
}

class InstantaneaAVL : public testing::TestWithParam<Caso<AVL>>
{
};

TEST_P(InstantaneaAVL, GivesBackTheTreeExactly)
{
    AVL::Arbol original = GetParam().Hacer();
    AVL::Arbol copia = ComprobarCopia(original.get());
    ComprobarArchivo(original.get(), copia.get());
    Liberar(copia);
    Liberar(original);
}

// The chains and Random1000 come straight from insertion, while Complete and BalancedWithFactors
// have gone through the balance test that writes the factors. AnyFactor alone goes beyond what
// balancing can produce.
INSTANTIATE_TEST_SUITE_P(
    Casos, InstantaneaAVL,
    testing::Values(Caso<AVL>{"Empty", [] { return AVL::Arbol(); }},
                    Caso<AVL>{"OneNode", [] { return Construir<AVL>({-7}); }},
                    Caso<AVL>{"RightChain", [] { return Construir<AVL>(Serie(0, Profundidad, 1)); }},
                    Caso<AVL>{"LeftChain", [] { return Construir<AVL>(Serie(Profundidad, Profundidad, -1)); }},
                    Caso<AVL>{"Complete", [] { return Balanceado(Completo(10)); }},
                    Caso<AVL>{"Random1000", [] { return Construir<AVL>(Desordenados(-500000, 1000, 1000)); }},
                    Caso<AVL>{"BalancedWithFactors", [] { return Balanceado(Desordenados(0, 1000, 1, 11)); }},
                    Caso<AVL>{"OutOfBalance", FueraDeBalance}, Caso<AVL>{"AnyFactor", FactoresCualesquiera}),
    NombreDelCaso<AVL>);

// Guards the cases above: if the balanced tree held nothing but zeros, a copy that lost Factor
// would still pass.
TEST(InstantaneaAVLFactores, TheCasesHoldTheFactorsTheyClaim)
{
    AVL::Arbol balanceado = Balanceado(Desordenados(0, 1000, 1, 11));
    ASSERT_TRUE(AVL::Balanceado(balanceado.get()));
    std::vector<std::int32_t> vistos;
    std::vector<const AVL*> pendientes{balanceado.get()};
    while (!pendientes.empty()) {
        const AVL* nodo = pendientes.back();
        pendientes.pop_back();
        // A linear search is enough, as a balanced tree has three different factors at most.
        if (std::find(vistos.begin(), vistos.end(), nodo->Factor) == vistos.end())
            vistos.push_back(nodo->Factor);
        for (const AVL* hijo : Hijos(*nodo))
            if (hijo)
                pendientes.push_back(hijo);
    }
    std::sort(vistos.begin(), vistos.end());
    EXPECT_EQ(vistos, (std::vector<std::int32_t>{-1, 0, 1}));
    AVL::Arbol fuera = FueraDeBalance();
    EXPECT_FALSE(AVL::Balanceado(fuera.get()));
    EXPECT_LT(fuera->Factor, -1);
}

// ---- A123 ----

A123::Arbol TrasEliminar()
{
    // Deletes 1, 7, 13 and so on below 2000, so that the copy is also tried on nodes that Eliminar
    // has rearranged.
    A123::Arbol arbol = Arboles123::Construir(Desordenados(1, 1000, 2, 7));
    for (int e = 1; e < 2000; e += 6)
        arbol = A123::Eliminar(std::move(arbol), e);
    return arbol;
}

// Read from a file because insertion fills a node's second key before it opens a child, so it
// cannot give a chain of one-key nodes.
A123::Arbol CadenaAbierta()
{
    auto arbol = ArbolesDePrueba::Abrir<A123>(ArbolesDePrueba::Cadena123(Profundidad));
    // A refused file gives an empty tree, on which the copy check would pass with nothing to
    // compare; the test on Niveles below catches that, with 0 levels.
    return arbol ? std::move(*arbol) : nullptr;
}

class InstantaneaA123 : public testing::TestWithParam<Caso<A123>>
{
};

TEST_P(InstantaneaA123, GivesBackTheTreeExactly)
{
    A123::Arbol original = GetParam().Hacer();
    A123::Arbol copia = ComprobarCopia(original.get());
    ComprobarArchivo(original.get(), copia.get());
    Liberar(copia);
    Liberar(original);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InstantaneaA123,
    testing::Values(Caso<A123>{"Empty", [] { return A123::Arbol(); }},
                    Caso<A123>{"OneKey", [] { return Arboles123::Construir({5}); }},
                    Caso<A123>{"TwoKeys",
                               [] {
                                   // The smaller key comes second, so 9 has to move to Info2 and
                                   // the node becomes [5 9].
                                   return Arboles123::Construir({9, 5});
                               }},
                    Caso<A123>{"OneAndTwoKeys",
                               [] {
                                   return Arboles123::Construir({50, 30, 70, 20, 40, 60, 80, 10});
                               }},
                    Caso<A123>{"ExtremeKeys",
                               [] {
                                   // -2 stands among the keys and -1 does not, because -1 marks an
                                   // empty key.
                                   return Arboles123::Construir({0, INT_MIN, INT_MAX, -2, 1, 256});
                               }},
                    Caso<A123>{"RightChain", [] { return Arboles123::Construir(Serie(1, 2 * Profundidad, 1)); }},
                    Caso<A123>{"LeftChain",
                               [] { return Arboles123::Construir(Serie(2 * Profundidad, 2 * Profundidad, -1)); }},
                    Caso<A123>{"OneKeyChainFromAFile", CadenaAbierta},
                    Caso<A123>{"Random1000", [] { return Arboles123::Construir(Desordenados(-500000, 1000, 1000)); }},
                    Caso<A123>{"AfterDeletions", TrasEliminar}),
    NombreDelCaso<A123>);

TEST(InstantaneaA123Casos, TheCasesHoldWhatTheyClaim)
{
    A123::Arbol mezcla = Arboles123::Construir({50, 30, 70, 20, 40, 60, 80, 10});
    // 50 and 30 fill the root, 70 opens the right child, 20 the left and 40 the centre. 60 joins
    // 70, 80 is above both and opens their right child, and 10 joins 20. So the tree has nodes of
    // one and two keys, and an inner node with two empty links before its child.
    EXPECT_EQ(Arboles123::Forma(mezcla.get()), "[30 50]([10 20],[40],[60 70](,,[80]))");
    // Two keys fit in a node, so twice Profundidad keys in order make a chain of Profundidad
    // levels.
    A123::Arbol derecha = Arboles123::Construir(Serie(1, 2 * Profundidad, 1));
    EXPECT_EQ(Niveles(derecha.get()), Profundidad);
    A123::Arbol izquierda = Arboles123::Construir(Serie(2 * Profundidad, 2 * Profundidad, -1));
    EXPECT_EQ(Niveles(izquierda.get()), Profundidad);
    A123::Arbol abierta = CadenaAbierta();
    EXPECT_EQ(Niveles(abierta.get()), Profundidad);
    Liberar(mezcla);
    Liberar(derecha);
    Liberar(izquierda);
    Liberar(abierta);
}

// ---- ArbSin ----

// The tree the syntax window builds for a typed text.
ArbSin::Arbol DeTexto(const std::string& texto)
{
    auto lista = Lista::Cargar(texto);
    // A text that is refused gives an empty tree, which would pass the copy test unnoticed;
    // TheExpressionsAreBuilt is there to rule that out.
    if (!Lista::Verificar(*lista) || ArbSin::Armable(*lista) != ArbSin::Armado::Posible)
        return nullptr;
    // Armar wants a table to work with. The tests need the tree alone, so the table is destroyed
    // here.
    TabSim::Tabla tabla;
    ArbSin::Arbol arbol = ArbSin::Armar(*lista, 0, tabla, Callar);
    tabla = TabSim::Destruir(std::move(tabla));
    return arbol;
}

std::string Letras(std::size_t cantidad)
{
    std::string letras;
    // Goes a, B, c, D and so on to Z, then starts again. 26 is even, so a position keeps its case
    // on every round and 26 different characters are used.
    for (std::size_t k = 0; k < cantidad; ++k)
        letras += static_cast<char>((k % 2 ? 'A' : 'a') + k % 26);
    return letras;
}

// Fields no expression gives, kept all the same.
ArbSin::Arbol CamposCualesquiera()
{
    // The root has a right child and no left one, so the marks must keep a gap in the first link.
    // The odd values of Tipo and Info must come back as they are.
    auto raiz = std::make_unique<ArbSin>();
    raiz->Tipo = 77;
    raiz->Info = INT_MIN;
    raiz->Der = std::make_unique<ArbSin>();
    raiz->Der->Tipo = -1;
    raiz->Der->Info = 0x01020304;
    return raiz;
}

class InstantaneaArbSin : public testing::TestWithParam<Caso<ArbSin>>
{
};

// There is no file comparison here, as this kind of tree has no file of its own to compare.
TEST_P(InstantaneaArbSin, GivesBackTheTreeExactly)
{
    ArbSin::Arbol original = GetParam().Hacer();
    ArbSin::Arbol copia = ComprobarCopia(original.get());
    Liberar(copia);
    Liberar(original);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InstantaneaArbSin,
    testing::Values(
        Caso<ArbSin>{"Empty", [] { return ArbSin::Arbol(); }},
        Caso<ArbSin>{"OneDigit",
                     [] {
                         // Tipo keeps the value the class gives a new node; the copy has to return
                         // that too.
                         auto hoja = std::make_unique<ArbSin>();
                         hoja->Info = 7;
                         return hoja;
                     }},
        Caso<ArbSin>{"DigitsAndVariable", [] { return DeTexto("((8/3)-(2*x))"); }},
        Caso<ArbSin>{"FourVariables", [] { return DeTexto("((a+b)*(c-d))"); }},
        Caso<ArbSin>{"LeftDeep", [] { return DeTexto("(((a/b)+c)*2)"); }},
        Caso<ArbSin>{"Balanced1000Letters", [] { return ArbolesDePrueba::ExpresionDeLetras<ArbSin>(Letras(1000)); }},
        Caso<ArbSin>{"Chain", [] { return ArbolesDePrueba::ExpresionDeLetras<ArbSin>(Letras(Profundidad), true); }},
        Caso<ArbSin>{"AnyFields", CamposCualesquiera}),
    NombreDelCaso<ArbSin>);

TEST(InstantaneaArbSinCasos, TheExpressionsAreBuilt)
{
    for (const char* texto : {"((8/3)-(2*x))", "((a+b)*(c-d))", "(((a/b)+c)*2)"}) {
        ArbSin::Arbol arbol = DeTexto(texto);
        // Each text has three operators and four operands, which makes seven nodes; a refused text
        // would give 0.
        EXPECT_EQ(Nodos(arbol.get()), 7u) << texto;
        Liberar(arbol);
    }
}

// What undo relies on: the copy is worth what the expression was.
TEST(InstantaneaArbSinValor, TheCopyEvaluatesAsTheOriginal)
{
    TabSim::Tabla tabla = TabSim::Insertar(nullptr, 'x', Callar);
    TabSim::Asignar(tabla.get(), 'x', -5);
    ArbSin::Arbol original = DeTexto("((8/3)-(2*x))");
    ArbSin::Arbol copia = Instantanea::ArbSinDe(Instantanea::Guardar(original.get()));
    // With x = -5, 8/3 is 2 in whole numbers and 2*x is -10, so the result is 2 + 10 = 12. The
    // fixed number comes first because two evaluations that go wrong alike would still agree.
    EXPECT_EQ(ArbSin::Evaluar(copia.get(), tabla.get()), 12);
    EXPECT_EQ(ArbSin::Evaluar(copia.get(), tabla.get()), ArbSin::Evaluar(original.get(), tabla.get()));
    Liberar(copia);
    Liberar(original);
    Liberar(tabla);
}

// ---- TabSim ----

// A table of the characters with the codes in this order, the k-th worth valores[k % size].
TabSim::Tabla TablaDeCodigos(const std::vector<int>& codigos, const std::vector<std::int32_t>& valores)
{
    std::string letras;
    // Codes from 128 up turn negative where char is signed, and code 0 is kept as an ordinary
    // character, since std::string does not end at it.
    for (int c : codigos)
        letras += static_cast<char>(c);
    return ArbolesDePrueba::TablaDeLetras<TabSim>(letras, valores);
}

// Seven values for 256 codes: the list is gone through 36 times and four values more, so the
// limits and the negative numbers fall on many different nodes.
const std::vector<std::int32_t> Valores = {INT_MIN, -1, 0, 7, INT_MAX, 0x12345678, -0x00ABCDEF};

class InstantaneaTabSim : public testing::TestWithParam<Caso<TabSim>>
{
};

TEST_P(InstantaneaTabSim, GivesBackTheTableExactly)
{
    TabSim::Tabla original = GetParam().Hacer();
    TabSim::Tabla copia = ComprobarCopia(original.get());
    Liberar(copia);
    Liberar(original);
}

// Capital and small letters are mixed in one case to show that M and m stay separate entries. The
// last three cases put the same 256 codes in shuffled, rising and falling order, which changes the
// shape of the table but not its contents.
INSTANTIATE_TEST_SUITE_P(
    Casos, InstantaneaTabSim,
    testing::Values(Caso<TabSim>{"Empty", [] { return TabSim::Tabla(); }},
                    Caso<TabSim>{"OneLetter", [] { return ArbolesDePrueba::TablaDeLetras<TabSim>("x", {-3}); }},
                    Caso<TabSim>{"LettersWithValues",
                                 [] { return ArbolesDePrueba::TablaDeLetras<TabSim>("mdtaehkpswzMDTA", Valores); }},
                    Caso<TabSim>{"UnassignedLetters", [] { return ArbolesDePrueba::TablaDeLetras<TabSim>("qwerty"); }},
                    Caso<TabSim>{"EveryCode", [] { return TablaDeCodigos(Desordenados(0, 256, 1), Valores); }},
                    Caso<TabSim>{"RightChainOfCodes", [] { return TablaDeCodigos(Serie(0, 256, 1), Valores); }},
                    Caso<TabSim>{"LeftChainOfCodes", [] { return TablaDeCodigos(Serie(255, 256, -1), Valores); }}),
    NombreDelCaso<TabSim>);

TEST(InstantaneaTabSimValores, TheCopyAnswersEveryLetter)
{
    TabSim::Tabla original = TablaDeCodigos(Desordenados(0, 256, 1), Valores);
    // Shows that no two codes were taken for the same letter, which the searches below could not
    // tell.
    ASSERT_EQ(Nodos(original.get()), 256u);
    TabSim::Tabla copia = Instantanea::TabSimDe(Instantanea::Guardar(original.get()));
    for (int c = 0; c < 256; ++c) {
        const char letra = static_cast<char>(c);
        // The code is printed as a number, since the character itself may not be readable.
        EXPECT_EQ(TabSim::Buscar(copia.get(), letra), TabSim::Buscar(original.get(), letra)) << c;
    }
    Liberar(copia);
    Liberar(original);
}

} // namespace
