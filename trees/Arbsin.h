#pragma once

#include "trees/Avisos.h"
#include "trees/Tabsim.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

class Lienzo;
struct Lista;
template<class Nodo>
struct Rasgos;

// An evaluation that cannot give a 32-bit result: a division by zero, or the smallest 32-bit
// number divided by -1. The message is the program's own Spanish text for the user.
class ErrorEvaluacion : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A node of the syntax tree of a fully parenthesised expression: operators are inner nodes with two
// operands, one-digit numbers and one-letter variables are leaves. Operations follow the
// subtree-root convention of Arbin.
struct ArbSin
{
    using Arbol = std::unique_ptr<ArbSin>;

    // The kinds of node, the values of Tipo.
    static constexpr std::int32_t Suma = 0;
    static constexpr std::int32_t Resta = 1;
    static constexpr std::int32_t Multiplicacion = 2;
    static constexpr std::int32_t Division = 3;
    static constexpr std::int32_t Numero = 4;
    static constexpr std::int32_t Variable = 5;

    std::int32_t Tipo = Numero;
    std::int32_t Info = 0; // Numero: the digit's value; Variable: the letter's character code
    Arbol Izq;
    Arbol Der;
    std::int32_t X = 0; // top-left corner of the node's circle as last drawn
    std::int32_t Y = 0;

    // What Armable finds about a list.
    enum class Armado
    {
        Posible, // Armar builds the whole tree
        Incompleto, // the reading needs a token past the end, or more nodes than there are tokens
        Profundo, // the whole tree can be read, but it has more than Registros::ProfundidadMaxima levels
    };

    // Whether Armar builds the whole tree of a list from index 0: it never needs a token past the
    // end of the list, makes at most one node per token and goes no deeper than
    // Registros::ProfundidadMaxima. Some lists that Verificar accepts, such as (a), ((a+b)) or ())(,
    // are Incompleto; a list that is only too deep is Profundo. Takes time linear in the list's
    // length and no recursion, so a list of any length and depth is answered; touches no table,
    // shows nothing and leaves the cursor alone.
    static Armado Armable(const Lista& lista);

    // Builds the subtree whose text starts at token k (from 0), entering every variable it meets into
    // tabla (the repetition message goes through avisos, once per further occurrence). Left operands
    // are built before right ones. For a list that Armable refuses it stops where the reading would
    // fail and gives a partial tree; it never reads past the end of the list. Takes time linear in
    // the list's length and leaves the cursor alone; recurses as deep as the tree it builds, at most
    // Registros::ProfundidadMaxima levels.
    //
    // leido, if given, hears of every reading as it happens: each node once it is made, its fields
    // set, hung from its parent and its variable entered into the table (before its operands are
    // read), with the token its reading starts at and the token that decides the node (a group's
    // operator, or the token itself); and a reading that fails, with no node and why. Whenever it
    // hears, the tree built so far stands whole from Raiz, and tabla holds every variable met so far.
    struct Lectura
    {
        std::int32_t Inicio = 0;
        std::int32_t Decide = 0;
        const ArbSin* Hecho = nullptr; // none for a reading that failed
        Armado Falla = Armado::Posible; // Incompleto or Profundo when it failed
        const ArbSin* Raiz = nullptr; // the tree built so far (none when nothing is built yet)
    };
    static Arbol Armar(const Lista& lista, std::int32_t k, TabSim::Tabla& tabla, const Avisos& avisos,
                       const std::function<void(const Lectura&)>& leido = {});

    // The subtree's value in 32-bit arithmetic: sums, differences and products wrap modulo 2^32,
    // quotients are truncated toward zero, variables take their value in tabla (0 when absent), the
    // empty tree is worth 0. The left operand is evaluated first. Throws ErrorEvaluacion.
    static std::int32_t Evaluar(const ArbSin* nodo, const TabSim* tabla);

    // What Evaluar tells whoever watches it, as it goes: a listener that hears nothing. A listener
    // of one's own hides the events it wants to hear (Evaluar takes it as a template argument, so
    // this one costs nothing).
    struct Testigo
    {
        // The value of nodo's subtree, just computed: every node whose value is taken, leaves
        // included, once its operands (if it reads them) have been heard of.
        void Evaluado(const ArbSin& /*nodo*/, std::int32_t /*valor*/) { }
        // nodo's operation cannot be done on its operands' values: Evaluar throws right after.
        void Fallido(const ArbSin& /*nodo*/, std::int32_t /*izq*/, std::int32_t /*der*/) { }
    };
    // Evaluar, telling testigo what it computes.
    template<class T>
    static std::int32_t Evaluar(const ArbSin* nodo, const TabSim* tabla, T& testigo);
    // One operation of Evaluar (tipo Suma to Division) on its operands' values. Throws ErrorEvaluacion.
    static std::int32_t Operar(std::int32_t tipo, std::int32_t izq, std::int32_t der);

    // Always returns the empty tree.
    static Arbol Destruir(Arbol raiz);

    // Draws the subtree as circles of diameter 2r with their labels (r half the picture's size), the
    // root's circle at top-left (x, y), horizontal spread d; stores X and Y in every node. Uses the
    // pen width and font the caller has set; leaves the font at the size of the last label. Returns
    // the number of levels drawn.
    static std::int32_t Dibujar(ArbSin* nodo, int x, int y, int r, int d, Lienzo& lienzo);
    // Draws the subtree as Dibujar does, at the positions its nodes hold (those of another layout, in
    // which too every child stands below its parent). Nodes that cannot touch the surface's visible
    // part are left out, settings included.
    static void DibujarColocado(const ArbSin* nodo, int r, Lienzo& lienzo);
    // How wide, from its X, the widest node of the tree draws: its circle, or its label in the label's
    // own font and place. Measures each kind of label the tree holds once, setting the fonts it
    // needs; the font is left at the last of them.
    static int AnchoDeNodo(const ArbSin* raiz, int r, Lienzo& lienzo);
};

// A syntax tree has no keys: every change to it is kept whole.
template<>
struct Rasgos<ArbSin>
{
    static constexpr bool Ordenado = false;
    static constexpr bool PorRamas = false;
};

inline constexpr const char* MensajeDivisionPorCero = "División por cero";
inline constexpr const char* MensajeDesbordamiento = "Desbordamiento en la división: el cociente no cabe en 32 bits";

template<class T>
std::int32_t ArbSin::Evaluar(const ArbSin* nodo, const TabSim* tabla, T& testigo)
{
    if (!nodo)
        return 0;
    std::int32_t valor = 0;
    switch (nodo->Tipo) {
    case Suma:
    case Resta:
    case Multiplicacion:
    case Division: {
        const std::int32_t izq = Evaluar(nodo->Izq.get(), tabla, testigo);
        const std::int32_t der = Evaluar(nodo->Der.get(), tabla, testigo);
        try {
            valor = Operar(nodo->Tipo, izq, der);
        } catch (const ErrorEvaluacion&) {
            testigo.Fallido(*nodo, izq, der);
            throw;
        }
        break;
    }
    case Numero:
        valor = nodo->Info;
        break;
    case Variable:
        valor = TabSim::Buscar(tabla, static_cast<char>(nodo->Info));
        break;
    default:
        break;
    }
    testigo.Evaluado(*nodo, valor);
    return valor;
}
