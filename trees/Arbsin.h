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
    // leido, if given, hears of every reading as it happens: each node as it is made (before its
    // operands), with the token its reading starts at and the token that decides the node (a
    // group's operator, or the token itself); and a reading that fails, with no node and why.
    struct Lectura
    {
        std::int32_t Inicio = 0;
        std::int32_t Decide = 0;
        const ArbSin* Hecho = nullptr; // none for a reading that failed
        Armado Falla = Armado::Posible; // Incompleto or Profundo when it failed
    };
    static Arbol Armar(const Lista& lista, std::int32_t k, TabSim::Tabla& tabla, const Avisos& avisos,
                       const std::function<void(const Lectura&)>& leido = {});

    // The subtree's value in 32-bit arithmetic: sums, differences and products wrap modulo 2^32,
    // quotients are truncated toward zero, variables take their value in tabla (0 when absent), the
    // empty tree is worth 0. The left operand is evaluated first. Throws ErrorEvaluacion.
    static std::int32_t Evaluar(const ArbSin* nodo, const TabSim* tabla);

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
