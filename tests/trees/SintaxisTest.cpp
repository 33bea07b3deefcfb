/*
 * Runs the path of a typed arithmetic text under GoogleTest: the text becomes a linked list of
 * one-character tokens, the list is checked, built into an expression tree plus a search tree of
 * its letters, and both are then evaluated and drawn. Expresion bundles the steps up to the build,
 * and small printers turn trees into strings so that whole shapes can be compared at once. Armar
 * is also compared with LecturaPasoAPaso, a slow reference reader, on pseudo-random texts; the two
 * share one list and its cursor, so they run one after the other. Evaluation reads letter values
 * from the table, so Asignar has to come first, or a letter counts as 0. Drawing is judged by the
 * calls that LienzoGrabador records.
 */
#include "LienzoGrabador.h"
#include "trees/Arbin.h"
#include "trees/Arbsin.h"
#include "trees/Lista.h"
#include "trees/Registros.h"
#include "trees/Tabsim.h"

#include <algorithm>
#include <array>
#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Trazos = std::vector<std::string>;

bool Verificar(const std::string& texto)
{
    auto lista = Lista::Cargar(texto);
    return Lista::Verificar(*lista);
}

// What the syntax window does with a typed text: check it, then build it into a fresh table.
struct Expresion
{
    explicit Expresion(const std::string& texto)
        : lista(Lista::Cargar(texto))
    {
        // The order matters: Armable is asked only about a text the checker accepted. When either
        // refuses, arbol stays null and tabla empty, which is why tests assert armable before they
        // look into the tree.
        armable = Lista::Verificar(*lista) && ArbSin::Armable(*lista) == ArbSin::Armado::Posible;
        if (armable)
            arbol = ArbSin::Armar(*lista, 0, tabla, [this](const std::string& m) { avisos.push_back(m); });
    }

    std::unique_ptr<Lista> lista;
    bool armable = false;
    ArbSin::Arbol arbol;
    TabSim::Tabla tabla;
    std::vector<std::string> avisos;
};

// The tree in prefix form: operators as + - * /, leaves as their digit or letter.
std::string Prefijo(const ArbSin* nodo)
{
    // A missing operand prints as nothing, so this form cannot show which side is absent;
    // Estructura marks the gap and is used where broken trees are compared.
    if (!nodo)
        return "";
    switch (nodo->Tipo) {
    case ArbSin::Suma:
        return "+" + Prefijo(nodo->Izq.get()) + Prefijo(nodo->Der.get());
    case ArbSin::Resta:
        return "-" + Prefijo(nodo->Izq.get()) + Prefijo(nodo->Der.get());
    case ArbSin::Multiplicacion:
        return "*" + Prefijo(nodo->Izq.get()) + Prefijo(nodo->Der.get());
    case ArbSin::Division:
        return "/" + Prefijo(nodo->Izq.get()) + Prefijo(nodo->Der.get());
    // Info holds the character code in a variable, but the numeric value in a digit leaf, hence
    // the two conversions.
    case ArbSin::Variable:
        return std::string(1, static_cast<char>(nodo->Info));
    default:
        return std::to_string(nodo->Info);
    }
}

// The table as "letter(left)(right)" in preorder, e.g. "b(a)(c)".
std::string Forma(const TabSim* nodo)
{
    if (!nodo)
        return "";
    std::string forma(1, nodo->Info);
    // Both pairs of parentheses are written as soon as one child exists, so a lone right child,
    // "a()(b)", differs from a lone left one, "a(b)()".
    if (nodo->Izq || nodo->Der)
        forma += "(" + Forma(nodo->Izq.get()) + ")(" + Forma(nodo->Der.get()) + ")";
    return forma;
}

// ---------------------------------------------------------------------------------------------
// The token list and the checker

TEST(Lista, OneTokenPerCharacterLinkedBothWaysUpToTheFirstZero)
{
    // The explicit length 7 carries the zero and the x into the string; without it the literal
    // would end at the zero and the test would prove nothing. Five tokens are expected, so loading
    // stops at the zero.
    auto lista = Lista::Cargar(std::string("(a+b)\0x", 7));
    ASSERT_EQ(lista->Cantidad, 5);
    // Loading leaves the cursor unset; Posicionar is what places it.
    EXPECT_EQ(lista->Actual, nullptr);
    std::string adelante;
    const Nodo* anterior = nullptr;
    // Walks the forward links and checks each back link against the node just left. After the loop
    // anterior is the last node, or null for an empty list, and must equal Ultimo.
    for (const Nodo* n = lista->Primero.get(); n; n = n->Siguiente.get()) {
        EXPECT_EQ(n->Anterior, anterior);
        adelante += n->Info;
        anterior = n;
    }
    EXPECT_EQ(adelante, "(a+b)");
    EXPECT_EQ(lista->Ultimo, anterior);

    // Positions count from 0, so in "(a+b)" position 2 is the plus. The call also moves Actual
    // there, and position 5, equal to Cantidad, is already past the end.
    EXPECT_EQ(Lista::Posicionar(*lista, 2)->Info, '+');
    EXPECT_EQ(lista->Actual->Info, '+');
    EXPECT_EQ(Lista::Posicionar(*lista, 5), nullptr);

    auto vacia = Lista::Cargar("");
    EXPECT_EQ(vacia->Primero, nullptr);
    EXPECT_EQ(vacia->Ultimo, nullptr);
    EXPECT_EQ(vacia->Cantidad, 0);
}

// Each node owns the next one, so a release that let every node destroy its successor would nest
// two million calls deep. The explicit reset makes the release happen inside the test body.
TEST(Lista, AVeryLongTextIsReleasedWithoutExhaustingTheStack)
{
    auto lista = Lista::Cargar(std::string(2'000'000, '('));
    EXPECT_EQ(lista->Cantidad, 2'000'000);
    EXPECT_FALSE(Lista::Verificar(*lista));
    lista.reset();
}

struct Caso
{
    const char* Texto;
    bool Aceptado;
};

class Verificador : public testing::TestWithParam<Caso>
{
};

TEST_P(Verificador, AnswersAsItsRulesSay)
{
    EXPECT_EQ(Verificar(GetParam().Texto), GetParam().Aceptado) << GetParam().Texto;
}

// The table pins the checker's real answers, which are looser than a grammar in some places and
// stricter in others. "(a)" and "())(" pass although no tree can be built from them, while
// "(a+(b*c))" is refused even though "((a+b)*(c-d))" passes. Text after the balanced end still
// counts: "(a+b)%" is accepted, "(a+b)x" is not.
INSTANTIATE_TEST_SUITE_P(Textos, Verificador,
                         testing::Values(Caso{"", false}, Caso{"(a+b)", true}, Caso{"(7*3)", true}, Caso{"(A-a)", true},
                                         Caso{"((8/3)-(2*x))", true}, Caso{"((b*c)+a)", true}, Caso{"(a*a)", true},
                                         Caso{"(a+b).", true}, Caso{"a+b", false}, Caso{"7", false},
                                         Caso{"(a+b", false}, Caso{"(a+b))", false}, Caso{"(a+b+c)", false},
                                         Caso{"(12+3)", false}, Caso{"(+a)", false}, Caso{"(a+)", false},
                                         Caso{"(a+", false}, Caso{"(a+b)+c", false}, Caso{"(a+b)x", false},
                                         Caso{"(a+(b*c))", false}, Caso{"(a +b)", false},
                                         // and around the rules' edges
                                         Caso{"((a+b)*(c-d))", true}, Caso{"(a+b)(c*d)", true}, Caso{"(a\t+b)", false},
                                         Caso{"(a+b)\r", false}, Caso{"(a+b)%", true}, Caso{"(\xe9+b)", false},
                                         Caso{"(a+\xe9)", false}, Caso{"(a+b)\xe9", true}, Caso{"(a)", true},
                                         Caso{"())(", true}, Caso{"((a+b))", true}));

// The edges of the character classes, and the characters just outside them: the classes decide
// what the checker takes for an operand.
TEST(Lista, DigitsAndLettersEndExactlyAtTheirEdges)
{
    struct Clase
    {
        char Caracter;
        bool Digito;
        bool Letra;
    };
    for (const Clase& c : {
             Clase{'0', true, false},
             Clase{'9', true, false},
             Clase{'/', false, false},
             Clase{':', false, false},
             Clase{'A', false, true},
             Clase{'Z', false, true},
             Clase{'@', false, false},
             Clase{'[', false, false},
             Clase{'a', false, true},
             Clase{'z', false, true},
             Clase{'`', false, false},
             Clase{'{', false, false},
         }) {
        EXPECT_EQ(EsDigito(c.Caracter), c.Digito) << c.Caracter;
        EXPECT_EQ(EsLetra(c.Caracter), c.Letra) << c.Caracter;
        // Puts the character in the place of a left operand, so '9' gives "(9*b)", which is
        // accepted, and ':' gives "(:*b)", which is refused. The std::string around the first
        // literal makes + join text instead of moving a pointer.
        EXPECT_EQ(Verificar(std::string("(") + c.Caracter + "*b)"), c.Digito || c.Letra) << c.Caracter;
    }
}

// ---------------------------------------------------------------------------------------------
// Building

TEST(Armar, OperatorsAreInnerNodesLeavesEnterTheTableInTheOrderTheyAreBuilt)
{
    struct Esperado
    {
        const char* Texto;
        const char* Arbol;
        const char* Tabla;
    };
    // Letters enter the table in build order, left operand first, and the table does not
    // rebalance. "((b*c)+a)" inserts b, c, a and gives "b(a)(c)"; "((a+b)*(c-d))" inserts a, b, c,
    // d in rising order and becomes a chain to the right.
    for (const Esperado& e : {
             Esperado{"(a+b)", "+ab", "a()(b)"},
             Esperado{"((b*c)+a)", "+*bca", "b(a)(c)"},
             Esperado{"(7*3)", "*73", ""},
             Esperado{"((8/3)-(2*x))", "-/83*2x", "x"},
             Esperado{"((a+b)*(c-d))", "*+ab-cd", "a()(b()(c()(d)))"},
             Esperado{"(A-a)", "-Aa", "A()(a)"},
             // trailing characters after the balanced expression are never read
             Esperado{"(a+b).", "+ab", "a()(b)"},
             Esperado{"(a+b)(c*d)", "+ab", "a()(b)"},
         }) {
        Expresion x(e.Texto);
        ASSERT_TRUE(x.armable) << e.Texto;
        EXPECT_EQ(Prefijo(x.arbol.get()), e.Arbol) << e.Texto;
        EXPECT_EQ(Forma(x.tabla.get()), e.Tabla) << e.Texto;
        EXPECT_TRUE(x.avisos.empty()) << e.Texto;
    }
    Expresion suma("(a+b)");
    EXPECT_EQ(suma.arbol->Tipo, ArbSin::Suma);
    EXPECT_EQ(suma.arbol->Izq->Tipo, ArbSin::Variable);
    EXPECT_EQ(suma.arbol->Izq->Info, 'a');
    EXPECT_EQ(suma.arbol->Izq->Izq, nullptr);
}

TEST(Armar, ARepeatedVariableIsAnnouncedOnceAndStaysOneEntry)
{
    Expresion x("(a*a)");
    // The message is spelled out here rather than taken from a constant, so a change in its
    // wording fails this test.
    EXPECT_EQ(x.avisos, std::vector<std::string>{"No se pueden insertar elementos repetidos en el arbol"});
    EXPECT_EQ(Prefijo(x.arbol.get()), "*aa");
    EXPECT_EQ(Forma(x.tabla.get()), "a");
    // Both leaves look their value up in the single entry for a, so one assignment is enough: 5 *
    // 5 = 25.
    TabSim::Asignar(x.tabla.get(), 'a', 5);
    EXPECT_EQ(ArbSin::Evaluar(x.arbol.get(), x.tabla.get()), 25);
}

// ((...((a+b)+b)...)+b): a left-nested expression of the given number of operations, whose tree
// has one level more.
std::string Anidada(int operaciones, char operando = 'b')
{
    // For 3 operations this starts as "(((a+b)" and the loop adds "+b)" twice, giving
    // "(((a+b)+b)+b)", whose tree has 4 levels. The count must be at least 1, since the first
    // operation is written in any case.
    std::string texto = std::string(static_cast<std::size_t>(operaciones), '(') + "a+" + operando + ")";
    for (int i = 1; i < operaciones; ++i)
        texto += std::string("+") + operando + ")";
    return texto;
}

// Counts nodes on the longest path: an empty tree is 0 and a single leaf is 1, the same scale as
// Registros::ProfundidadMaxima.
std::int32_t Niveles(const ArbSin* nodo)
{
    return nodo ? 1 + std::max(Niveles(nodo->Izq.get()), Niveles(nodo->Der.get())) : 0;
}

// Texts that the checker lets through but that hold no whole tree: building one would need a
// token past the end, or more nodes than the text has characters.
TEST(Armar, TextsTheCheckerAcceptsButThatHoldNoTreeAreNotArmable)
{
    // Opening and closing parentheses balance overall, 43 of each, so the checker accepts the text
    // although the depth falls far below zero in the middle. It is meant to provoke a build that
    // reads the same tokens again and again, which the limit on nodes must stop.
    std::string explosivo = "((a+b)+)" + std::string(40, ')') + "(a+b)" + std::string(40, '(');
    for (const std::string& texto : {std::string("(a)"), std::string("((a+b))"), std::string("())("), std::string("()"),
                                     std::string("(a+(b))"), explosivo}) {
        auto lista = Lista::Cargar(texto);
        ASSERT_TRUE(Lista::Verificar(*lista)) << texto;
        EXPECT_EQ(ArbSin::Armable(*lista), ArbSin::Armado::Incompleto) << texto;
        // Asked anyway, the build stops short of the end.
        TabSim::Tabla tabla;
        ArbSin::Arbol arbol = ArbSin::Armar(*lista, 0, tabla, [](const std::string&) {});
    }
    Expresion honda(Anidada(1000));
    ASSERT_TRUE(honda.armable);
    TabSim::Asignar(honda.tabla.get(), 'a', 1);
    TabSim::Asignar(honda.tabla.get(), 'b', 2);
    // One a worth 1 and a thousand b worth 2 add up to 2001. The first b creates the entry, so the
    // remaining 999 are announced as repeated.
    EXPECT_EQ(ArbSin::Evaluar(honda.arbol.get(), honda.tabla.get()), 1 + 2 * 1000);
    EXPECT_EQ(honda.avisos.size(), 999u); // b, once for every further occurrence
}

// A tree deeper than the program's bound is told apart from a text that holds no tree: only a text
// whose every group is whole is too deep.
TEST(Armar, TooManyLevelsIsItsOwnRefusal)
{
    // This local type hides the Caso declared for the checker's parameters, within this test
    // alone.
    struct Caso
    {
        const char* Nombre;
        std::string Texto;
        bool Verificada; // what the checker says first
        ArbSin::Armado Armado;
    };
    const std::string profunda = Anidada(5000);
    // Anidada(n) has n + 1 levels, so ProfundidadMaxima - 1 operations just fit and one more does
    // not. A broken group outweighs excess depth: with "+(a))" appended, or the last "+b)" cut
    // off, the answer is Incompleto, not Profundo. Armable also works without the checker's
    // consent, as the case nested on the right shows.
    for (const Caso& caso : {
             Caso{"the deepest tree allowed", Anidada(Registros::ProfundidadMaxima - 1), true, ArbSin::Armado::Posible},
             Caso{"one level too many", Anidada(Registros::ProfundidadMaxima), true, ArbSin::Armado::Profundo},
             Caso{"far too deep", profunda, true, ArbSin::Armado::Profundo},
             Caso{"deep on the right", "(a+" + profunda + ")", false, ArbSin::Armado::Profundo},
             Caso{"too deep and with a broken group", "(" + profunda + "+(a))", true, ArbSin::Armado::Incompleto},
             Caso{"too deep and cut short", profunda.substr(0, profunda.size() - 3), false, ArbSin::Armado::Incompleto},
             Caso{"shallow and broken", "((a+b))", true, ArbSin::Armado::Incompleto},
             Caso{"shallow and whole", "((b*c)+a)", true, ArbSin::Armado::Posible},
         }) {
        auto lista = Lista::Cargar(caso.Texto);
        EXPECT_EQ(Lista::Verificar(*lista), caso.Verificada) << caso.Nombre;
        EXPECT_EQ(ArbSin::Armable(*lista), caso.Armado) << caso.Nombre;
        // Whatever the answer, asking for the tree is safe and stays within the bound.
        TabSim::Tabla tabla;
        ArbSin::Arbol arbol = ArbSin::Armar(*lista, 0, tabla, [](const std::string&) {});
        EXPECT_LE(Niveles(arbol.get()), Registros::ProfundidadMaxima) << caso.Nombre;
    }

    // The digit 1 as operand keeps a as the only letter, so the table has one entry and the sum is
    // 5 plus one for each operation.
    Expresion honda(Anidada(Registros::ProfundidadMaxima - 1, '1'));
    ASSERT_TRUE(honda.armable);
    EXPECT_EQ(Niveles(honda.arbol.get()), Registros::ProfundidadMaxima);
    TabSim::Asignar(honda.tabla.get(), 'a', 5);
    EXPECT_EQ(ArbSin::Evaluar(honda.arbol.get(), honda.tabla.get()), 5 + Registros::ProfundidadMaxima - 1);
    LienzoGrabador lienzo;
    ArbSin::Dibujar(honda.arbol.get(), 176, 41, 16, 192, lienzo);
    // Drawing stores positions in the nodes; a child's top edge lies 64 below its parent's, here
    // 41 + 64 = 105.
    EXPECT_EQ(honda.arbol->Izq->Y, 41 + 64);
}

// A tree is whole when every node that is not a digit or letter leaf has both operands; a build
// that failed on the way leaves one out (or the root, when it failed at once). Texts without the digit 0, so that a
// Numero worth 0 is always a node of some other character.
bool Entero(const ArbSin* nodo)
{
    // The node must not be null, so callers test the root first. A digit or letter is whole only
    // without children; any other node needs both. "(a.b)" therefore counts as whole: the point
    // becomes a Numero worth 0 with two leaves.
    if (nodo->Tipo == ArbSin::Variable || (nodo->Tipo == ArbSin::Numero && nodo->Info != 0))
        return !nodo->Izq && !nodo->Der;
    return nodo->Izq && nodo->Der && Entero(nodo->Izq.get()) && Entero(nodo->Der.get());
}

// Armable answers without building; what it answers must be what building finds.
TEST(Armar, ArmableSaysExactlyWhenTheBuildIsWhole)
{
    // A fixed seed makes the generator repeat its sequence, so a failing text turns up again on
    // the next run with the same library.
    std::mt19937 azar(5021);
    // Repeating parentheses raises their share of the texts, which makes nested and unbalanced
    // groups frequent. The digit 0 must stay out, because Entero takes a Numero worth 0 for an
    // inner node.
    const std::string alfabeto = "((())ab7+*.";
    std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
    std::uniform_int_distribution<int> largo(1, 14);
    int enteros = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string texto;
        for (int n = largo(azar); n > 0; --n)
            texto += alfabeto[letra(azar)];
        auto lista = Lista::Cargar(texto);
        const ArbSin::Armado armado = ArbSin::Armable(*lista);
        // Texts have at most 14 characters, and a build makes no more nodes than that, so the
        // depth bound should not come into play here.
        ASSERT_NE(armado, ArbSin::Armado::Profundo) << texto;
        TabSim::Tabla tabla;
        ArbSin::Arbol arbol = ArbSin::Armar(*lista, 0, tabla, [](const std::string&) {});
        // Posible must go with a tree that exists and is whole, and any other answer with a
        // missing or broken one; a disagreement in either direction fails.
        ASSERT_EQ(armado == ArbSin::Armado::Posible, arbol && Entero(arbol.get())) << texto;
        enteros += armado == ArbSin::Armado::Posible;
    }
    EXPECT_GT(enteros, 100); // the texts do reach both answers
}

// What a build reads, heard through Armar's listener: where each reading starts, the token that
// decides it, and whether it made a node or failed, and why.
struct Leido
{
    std::int32_t Inicio;
    std::int32_t Decide;
    bool Hecho;
    ArbSin::Armado Falla;

    // Compares member by member, which lets whole vectors of readings be compared in one
    // assertion, order included.
    friend bool operator==(const Leido&, const Leido&) = default;
};

// The tree with its shape in full: "(label left,right)", an empty child as "-".
std::string Estructura(const ArbSin* nodo)
{
    if (!nodo)
        return "-";
    // Type and value are printed as raw numbers, so even nodes made from unexpected characters can
    // be told apart, as can a missing left child from a missing right one.
    return "(" + std::to_string(nodo->Tipo) + ":" + std::to_string(nodo->Info) + " " + Estructura(nodo->Izq.get()) + ","
        + Estructura(nodo->Der.get()) + ")";
}

// The build read token by token, as its rules state it: the cursor placed on the reading's first
// token from the head of the list, and a group's operator searched for from its "(" onwards,
// counting parentheses. Slow, and plainly right.
struct LecturaPasoAPaso
{
    // These are references to the caller's objects, which must outlive the reader. Leer moves the
    // list's cursor, so nothing else may depend on Actual during a reading.
    Lista& lista;
    TabSim::Tabla& tabla;
    std::vector<std::string>& avisos;
    std::vector<Leido>& leidos;
    // Nodes that may still be made, starting at the token count. It bounds the work: an operator
    // outside a group reads both operands from the same next token, so without a limit the
    // readings could double at every level.
    std::int32_t libres;
    // Turns false at the first failure and stays so. Later calls of Leer then return null without
    // recording anything, so at most one failure appears in leidos, as its last entry. Nodes
    // already made are kept with their missing children.
    bool completa = true;

    ArbSin::Arbol Fallar(std::int32_t k, ArbSin::Armado por)
    {
        // A failed reading has no deciding token, so its start is recorded in both positions.
        completa = false;
        leidos.push_back({k, k, false, por});
        return nullptr;
    }

    ArbSin::Arbol Leer(std::int32_t k, int nivel)
    {
        // An empty list is no failure: the result is null but completa stays true, in line with
        // Armable answering Posible for such a list.
        if (!completa || !lista.Primero)
            return nullptr;
        const Nodo* token = Lista::Posicionar(lista, k);
        // Three limits meet here, and their order decides the reason. A missing token or a used-up
        // node count means Incompleto even when the level is also too deep; Profundo is given only
        // if a token and a free node were still there. The root is read at level 1, so a tree may
        // have exactly ProfundidadMaxima levels.
        if (!token || libres == 0 || nivel > Registros::ProfundidadMaxima)
            return Fallar(k, token && libres > 0 ? ArbSin::Armado::Profundo : ArbSin::Armado::Incompleto);
        char c = token->Info;
        std::int32_t j = k;
        // Moves the cursor, j and c together. At the end of the list it returns false with j and c
        // unchanged and Actual null, so the caller must give up.
        const auto avanzar = [&] {
            lista.Actual = lista.Actual->Siguiente.get();
            if (!lista.Actual)
                return false;
            ++j;
            c = lista.Actual->Info;
            return true;
        };
        if (c == '(') {
            int s = 0;
            // Stops at the first token at depth 1 that is no parenthesis. In "((b*c)+a)" the depth
            // goes to 2, returns to 1 at the inner ")", and the search ends on the plus, j = 6. In
            // "(a+b)" it ends at once on the a, j = 1.
            do {
                if (c == '(')
                    ++s;
                else if (c == ')')
                    --s;
                if (!avanzar())
                    return Fallar(k, ArbSin::Armado::Incompleto);
            } while (s != 1 || c == '(' || c == ')');
            // Skips a single left operand to reach the operator: in "(a+b)" j goes from 1 to 2.
            // What follows need not be an operator: "(ab)" makes the whole group a leaf for b, and
            // in "(a)" the closing parenthesis becomes an inner node whose right reading runs past
            // the end.
            if ((EsDigito(c) || EsLetra(c)) && !avanzar())
                return Fallar(k, ArbSin::Armado::Incompleto);
        }
        --libres;
        auto nodo = std::make_unique<ArbSin>();
        // Recorded before the operands are read, so leidos lists parents ahead of their children,
        // the order Armar's listener must match.
        leidos.push_back({k, j, true, ArbSin::Armado::Posible});
        if (EsDigito(c)) {
            nodo->Info = c - '0';
            return nodo;
        }
        if (EsLetra(c)) {
            nodo->Tipo = ArbSin::Variable;
            nodo->Info = c;
            // The table is handed over and taken back because Insertar returns the root, which is
            // new when the table was empty.
            tabla = TabSim::Insertar(std::move(tabla), c, [this](const std::string& m) { avisos.push_back(m); });
            return nodo;
        }
        const std::string operadores = "+-*/";
        // The position in the string selects the type at the same position in the array, so both
        // must keep the same order. Any other character keeps the node's default type and still
        // reads two operands.
        if (const auto i = operadores.find(c); i != std::string::npos)
            nodo->Tipo = std::array{ArbSin::Suma, ArbSin::Resta, ArbSin::Multiplicacion, ArbSin::Division}[i];
        // The left operand must come first, since that fixes the order of table insertions,
        // announcements and readings. It moves the shared cursor, but j is local to this call and
        // the right reading places the cursor anew. Without a group j equals k, so both operands
        // start at the same token.
        nodo->Izq = Leer(k + 1, nivel + 1);
        nodo->Der = Leer(j + 1, nivel + 1);
        return nodo;
    }
};

// Armar finds every group's operator in a table made in one sweep over the tokens; the table must
// give what the search from the "(" gives, on any text and from any first token: depths that go
// below zero, groups that never close, text past the balanced end, trees too deep.
TEST(Armar, BuildsWhatTheTokenByTokenReadingBuilds)
{
    // The first pair lies on either side of the depth bound, and the third is broken on the right
    // after a deep left part. Starting at 13 skips the 13 tokens of "((a+b)*(c-d))" and reads the
    // second expression. The last text takes the depth below zero before its real group.
    std::vector<std::pair<std::string, std::int32_t>> casos = {
        {Anidada(Registros::ProfundidadMaxima - 1, '1'), 0},
        {Anidada(Registros::ProfundidadMaxima, '1'), 0},
        {"(" + Anidada(300) + "+(a))", 0},
        {"((a+b)*(c-d))((e/f)-g)", 0},
        {"((a+b)*(c-d))((e/f)-g)", 13},
        {"())(((a+b)-c)", 0},
    };
    std::mt19937 azar(7411);
    const std::string alfabeto = "((()))ab7+*-.";
    std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
    std::uniform_int_distribution<int> largo(1, 40);
    for (int i = 0; i < 20000; ++i) {
        std::string texto;
        for (int n = largo(azar); n > 0; --n)
            texto += alfabeto[letra(azar)];
        // Mostly from the first token, as the window reads; sometimes from any, or just past the end.
        const auto k
            = static_cast<std::int32_t>(i % 4 ? 0 : std::uniform_int_distribution<std::size_t>(0, texto.size())(azar));
        casos.emplace_back(texto, k);
    }
    int enteros = 0;
    for (const auto& [texto, k] : casos) {
        auto lista = Lista::Cargar(texto);
        TabSim::Tabla tabla;
        std::vector<std::string> avisos;
        std::vector<Leido> leidos;
        ArbSin::Arbol arbol = ArbSin::Armar(
            *lista, k, tabla, [&avisos](const std::string& m) { avisos.push_back(m); },
            [&leidos](const ArbSin::Lectura& l) {
                // Reduces the node pointer to whether a node was made, because the two builds
                // create different nodes and addresses could not match.
                leidos.push_back({l.Inicio, l.Decide, l.Hecho != nullptr, l.Falla});
            });

        TabSim::Tabla tablaEsperada;
        std::vector<std::string> avisosEsperados;
        std::vector<Leido> leidosEsperados;
        // Starts after Armar has finished, on the same list but with its own table and logs. The
        // node limit is the list's token count, and the root is at level 1.
        LecturaPasoAPaso paso{*lista, tablaEsperada, avisosEsperados, leidosEsperados, lista->Cantidad};
        const ArbSin::Arbol esperado = paso.Leer(k, 1);

        ASSERT_EQ(Estructura(arbol.get()), Estructura(esperado.get())) << texto << " from " << k;
        ASSERT_EQ(Forma(tabla.get()), Forma(tablaEsperada.get())) << texto << " from " << k;
        ASSERT_EQ(avisos, avisosEsperados) << texto << " from " << k;
        ASSERT_EQ(leidos, leidosEsperados) << texto << " from " << k;
        // Counts the builds that ended whole, so that the comparison cannot pass on failed
        // readings alone.
        enteros += paso.completa && arbol;
    }
    EXPECT_GT(enteros, 1000); // the texts reach whole trees too
}

TEST(Armar, AnEmptyListGivesTheEmptyTree)
{
    Lista vacia;
    TabSim::Tabla tabla;
    EXPECT_EQ(ArbSin::Armar(vacia, 0, tabla, [](const std::string&) {}), nullptr);
    // Posible here does not promise a root: there is nothing to build, and Armar returns null.
    EXPECT_EQ(ArbSin::Armable(vacia), ArbSin::Armado::Posible);
}

// ---------------------------------------------------------------------------------------------
// Evaluation

struct Evaluacion
{
    const char* Texto;
    std::vector<std::pair<char, std::int32_t>> Valores;
    std::int32_t Resultado;
};

// The fixture adds nothing but the parameter. Its instances run under the name Casos/Evaluar, so
// the plain tests of suite Evaluar stay separate from them.
class Evaluar : public testing::TestWithParam<Evaluacion>
{
};

TEST_P(Evaluar, WholeNumberArithmeticThatWraps)
{
    Expresion x(GetParam().Texto);
    ASSERT_TRUE(x.armable);
    // Letters not listed keep the value 0 they got on insertion, so "(A-a)" with a = 4 gives 0 - 4
    // = -4.
    for (const auto& [letra, valor] : GetParam().Valores)
        TabSim::Asignar(x.tabla.get(), letra, valor);
    EXPECT_EQ(ArbSin::Evaluar(x.arbol.get(), x.tabla.get()), GetParam().Resultado);
}

// Division drops the fraction towards zero, so -7 / 2 is -3. Sums and products wrap at 32 bits:
// 65536 * 65536 is 2 to the 32nd and leaves 0, and INT_MIN * -1 comes back as INT_MIN.
INSTANTIATE_TEST_SUITE_P(Casos, Evaluar,
                         testing::Values(Evaluacion{"((8/3)-(2*x))", {{'x', 1}}, 0},
                                         Evaluacion{"((8/3)-(2*x))", {{'x', -2}}, 6}, Evaluacion{"(7/2)", {}, 3},
                                         Evaluacion{"(a/b)", {{'a', -7}, {'b', 2}}, -3},
                                         Evaluacion{"(a/b)", {{'a', 7}, {'b', -2}}, -3},
                                         Evaluacion{"(a+1)", {{'a', INT_MAX}}, INT_MIN},
                                         Evaluacion{"(a-1)", {{'a', INT_MIN}}, INT_MAX},
                                         Evaluacion{"(a*b)", {{'a', 65536}, {'b', 65536}}, 0},
                                         Evaluacion{"(a*b)", {{'a', INT_MIN}, {'b', -1}}, INT_MIN},
                                         Evaluacion{"(a/b)", {{'a', INT_MIN}, {'b', 1}}, INT_MIN},
                                         Evaluacion{"((a+b)*(c-d))", {{'a', 1}, {'b', 2}, {'c', 5}, {'d', 3}}, 6},
                                         Evaluacion{"(A-a)", {{'a', 4}}, -4}, //
                                         Evaluacion{"(a+b)", {}, 0}));

TEST(Evaluar, DivisionByZeroAndTheOverflowingQuotientThrow)
{
    Expresion x("(a/b)");
    ASSERT_TRUE(x.armable);
    struct Falla
    {
        std::int32_t a, b;
        const char* mensaje;
    };
    // INT_MIN / -1 would be 2147483648, one more than the type holds, so unlike the products it
    // throws, with a message of its own. Zero over zero counts as division by zero.
    for (const Falla& f : {Falla{5, 0, MensajeDivisionPorCero}, Falla{0, 0, MensajeDivisionPorCero},
                           Falla{INT_MIN, -1, MensajeDesbordamiento}}) {
        TabSim::Asignar(x.tabla.get(), 'a', f.a);
        TabSim::Asignar(x.tabla.get(), 'b', f.b);
        // Caught by hand because the message is compared too; the line after the call is reached
        // only when nothing was thrown.
        try {
            ArbSin::Evaluar(x.arbol.get(), x.tabla.get());
            ADD_FAILURE() << f.a << " / " << f.b << " did not throw";
        } catch (const ErrorEvaluacion& error) {
            EXPECT_STREQ(error.what(), f.mensaje);
        }
    }
    // Unassigned letters are 0, so the innermost a/b divides by zero and the error has to travel
    // up through the sum and the product.
    Expresion profunda("(((a/b)+c)*2)");
    EXPECT_THROW(ArbSin::Evaluar(profunda.arbol.get(), profunda.tabla.get()), ErrorEvaluacion);
    EXPECT_EQ(ArbSin::Evaluar(nullptr, nullptr), 0);
}

// ---------------------------------------------------------------------------------------------
// The symbol table

TEST(TabSim, LettersByCharacterCodeAssignOnlyWhatIsThere)
{
    TabSim::Tabla tabla;
    std::vector<std::string> avisos;
    const Avisos anotar = [&avisos](const std::string& m) { avisos.push_back(m); };
    // Looping over a std::string leaves out the literal's closing zero, which would otherwise be
    // inserted as a letter. By code A < a < b < c, so A goes left of b, c right, and a left of b
    // but right of A.
    for (char c : std::string("bAca"))
        tabla = TabSim::Insertar(std::move(tabla), c, anotar);
    EXPECT_EQ(Forma(tabla.get()), "b(A()(a))(c)");
    EXPECT_TRUE(avisos.empty());
    tabla = TabSim::Insertar(std::move(tabla), 'A', anotar);
    EXPECT_EQ(avisos, std::vector<std::string>{MensajeRepetido});

    TabSim::Asignar(tabla.get(), 'a', -9);
    // Assigning to a letter that is not in the table changes nothing and adds no entry; the shape
    // checked below is the same as before.
    TabSim::Asignar(tabla.get(), 'z', 4);
    TabSim::Asignar(tabla.get(), '\xe9', 4);
    EXPECT_EQ(TabSim::Buscar(tabla.get(), 'a'), -9);
    EXPECT_EQ(TabSim::Buscar(tabla.get(), 'A'), 0);
    EXPECT_EQ(TabSim::Buscar(tabla.get(), 'z'), 0);
    EXPECT_EQ(Forma(tabla.get()), "b(A()(a))(c)");
    EXPECT_EQ(TabSim::Buscar(nullptr, 'a'), 0);
    TabSim::Asignar(nullptr, 'a', 1);
    // Destruir takes the table over and returns an empty one.
    EXPECT_EQ(TabSim::Destruir(std::move(tabla)), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Drawing, with the window's layout for a paint box 768 wide

TEST(Dibujar, TreeCirclesWithLinesToTheChildrenAndLabels)
{
    Expresion x("(a+b)");
    LienzoGrabador lienzo;
    // The arguments are left edge, top, radius, spread and canvas. The root's centre is 176 + 16 =
    // 192, and the children's centres lie half the spread, 96, to either side. Each line ends at a
    // child's centre, 105 + 16 = 121.
    ArbSin::Dibujar(x.arbol.get(), 768 / 4 - 16, 41, 16, 768 / 4, lienzo);
    const Trazos esperado{
        "linea 192,57 -> 96,121", "linea 192,57 -> 288,121", "elipse 176,41 208,73",
        "texto 184,46 +",         "elipse 80,105 112,137",   "texto 88,113 a", //
        "elipse 272,105 304,137", "texto 280,113 b",
    };
    EXPECT_EQ(lienzo.Trazos(), esperado);
    EXPECT_EQ(x.arbol->X, 176);
    EXPECT_EQ(x.arbol->Y, 41);
    EXPECT_EQ(x.arbol->Der->X, 272);
    EXPECT_EQ(x.arbol->Der->Y, 105);
    // The full log shows what the strokes alone hide: the lines come before the filled circle,
    // which then covers their inner ends, and the brush turns transparent before the label is
    // written.
    const std::vector<std::string> raiz(lienzo.Llamadas.begin(), lienzo.Llamadas.begin() + 8);
    EXPECT_EQ(raiz,
              (Trazos{"linea 192,57 -> 96,121", "linea 192,57 -> 288,121", "pluma 0,0,0", "brocha 255,255,255",
                      "brocha solida", "elipse 176,41 208,73", "brocha transparente", "fuente 16pt"}));
}

TEST(Dibujar, EachKindHasItsLabelSizeAndPlace)
{
    struct Etiqueta
    {
        std::int32_t Tipo;
        std::int32_t Info;
        Trazos Final;
    };
    for (const Etiqueta& e : {
             Etiqueta{ArbSin::Suma, 0, {"fuente 16pt", "texto 108,205 +"}},
             Etiqueta{ArbSin::Resta, 0, {"fuente 24pt", "texto 108,194 -"}},
             Etiqueta{ArbSin::Multiplicacion, 0, {"fuente 24pt", "texto 108,205 *"}},
             Etiqueta{ArbSin::Division, 0, {"fuente 12pt", "texto 112,205 /"}},
             Etiqueta{ArbSin::Numero, 7, {"fuente 10pt", "texto 108,208 7"}},
             Etiqueta{ArbSin::Variable, 'Q', {"fuente 10pt", "texto 108,208 Q"}},
         }) {
        ArbSin nodo;
        nodo.Tipo = e.Tipo;
        nodo.Info = e.Info;
        LienzoGrabador lienzo;
        ArbSin::Dibujar(&nodo, 100, 200, 16, 50, lienzo);
        // The label comes last for a node without children, so the final two calls are its font
        // and its text. Size and offset vary by kind: the minus is set larger and 11 higher than
        // the plus.
        const Trazos final(lienzo.Llamadas.end() - 2, lienzo.Llamadas.end());
        EXPECT_EQ(final, e.Final) << e.Tipo;
    }
}

TEST(Dibujar, TableBoxesOfTwoCellsWithLetterAndValue)
{
    Expresion x("((b*c)+a)");
    TabSim::Asignar(x.tabla.get(), 'c', -12);
    LienzoGrabador lienzo;
    // A cell is 24 wide and a box has two, so the left edge 576 - 24 = 552 centres the box on 576.
    // Child boxes are centred 96 to either side, and their top is 72 lower, at 113. The letter
    // goes in the left cell, the value in the right.
    TabSim::Dibujar(x.tabla.get(), 3 * 768 / 4 - 24, 41, 24, 768 / 4, lienzo);
    const Trazos esperado{
        "linea 552,63 -> 480,113",
        "linea 600,63 -> 672,113",
        "rectangulo 552,41 600,65",
        "rectangulo 552,41 576,65",
        "texto 558,44 b",
        "texto 582,44 0", //
        "rectangulo 456,113 504,137",
        "rectangulo 456,113 480,137",
        "texto 462,116 a",
        "texto 486,116 0", //
        "rectangulo 648,113 696,137",
        "rectangulo 648,113 672,137",
        "texto 654,116 c",
        "texto 678,116 -12",
    };
    EXPECT_EQ(lienzo.Trazos(), esperado);
    EXPECT_EQ(x.tabla->Izq->X, 456);
    EXPECT_EQ(x.tabla->Der->Y, 113);
    // Skips the two lines and takes the seven calls that follow, up to the letter; the value's
    // text comes after them.
    const std::vector<std::string> caja(lienzo.Llamadas.begin() + 2, lienzo.Llamadas.begin() + 9);
    EXPECT_EQ(caja,
              (Trazos{"pluma 0,0,0", "brocha 255,255,255", "brocha solida", "rectangulo 552,41 600,65",
                      "rectangulo 552,41 576,65", "brocha transparente", "texto 558,44 b"}));
}

TEST(Dibujar, EmptyTreeAndTableDrawNothing)
{
    LienzoGrabador lienzo;
    ArbSin::Dibujar(nullptr, 0, 0, 16, 100, lienzo);
    TabSim::Dibujar(nullptr, 0, 0, 24, 100, lienzo);
    // Checks the full log rather than the strokes, so not even a pen or brush may be set for an
    // empty tree.
    EXPECT_TRUE(lienzo.Llamadas.empty());
}

} // namespace
