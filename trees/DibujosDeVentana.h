#pragma once

#include "trees/Lienzo.h"

#include <cstdint>
#include <string>

struct A123;
struct AVL;
struct ArbSin;
struct Arbin;
struct TabSim;

// The whole drawing of each tree window, on a surface laid out for a paint box of the given size:
// the window's own pen, brush and font, then its tree, in the layout asked for. Each returns the
// size of everything it drew at 100 %, from the origin to the right and bottom of the lowest and
// rightmost picture, line or label, with a margin: in the default layout as wide as the paint box
// (what lies beyond it is cut off), in the spread-out and the compact layout as wide as the tree
// and its start. Those two start right of the box's reserved column, and centre a drawing narrower
// than the box. Every node keeps the position it was drawn at, so searches and the animation find it.
namespace DibujosDeVentana {

struct Medida
{
    int Ancho = 0;
    int Alto = 0;
    // Of a paint box: how wide a column along its left edge the spread-out and the compact layout
    // leave clear of nodes (where the deletion animation's figure stands). 0 in a drawing's size.
    int Reservado = 0;

    friend constexpr bool operator==(Medida, Medida) = default;
};

// Around a spread-out drawing, and below the lowest label of any drawing.
inline constexpr int Margen = 16;

// The side of a cell of the parent-linked window's records, which are four cells wide and one high.
inline constexpr int Celda = 32;

// The main window's ordered tree: fruit pictures with their elements below them; in the default
// layout the root at the top centre and each level's spread half the one above.
Medida ArbolOrdenado(Lienzo& lienzo, Arbin* arbol, Medida caja, Disposicion disposicion,
                     Posiciones posiciones = Posiciones::Calcular);

// What the AVL drawing writes beside each node, in small type on its label's line, right of its
// picture: its balance factor (the height of its left subtree minus that of its right one, with its
// sign: "+1", "0", "-2") and its height in levels ("h3").
struct AnotacionesAVL
{
    bool Factores = false;
    bool Alturas = false;

    bool Alguna() const { return Factores || Alturas; }
};

// The text written beside a node of that factor and height.
std::string TextoDeAnotacion(AnotacionesAVL anotaciones, int factor, int altura);

// The AVL window's tree, drawn as the ordered tree, and with marcarDesbalance the first subtree out
// of balance in the highlight picture; then the annotations asked for. With none, nothing is added.
Medida ArbolAVL(Lienzo& lienzo, AVL* arbol, Medida caja, bool marcarDesbalance, Disposicion disposicion,
                Posiciones posiciones = Posiciones::Calcular, AnotacionesAVL anotaciones = {});

// The 2-3 window's tree: a fish picture for every key, the key below it; in the default layout the
// root at the top centre and each level's offset a third of the one above, spread out the leaves
// side by side and every node centred over its children.
Medida Arbol123(Lienzo& lienzo, A123* arbol, Medida caja, Disposicion disposicion,
                Posiciones posiciones = Posiciones::Calcular);

// The parent-linked window's tree: records of four 32-pixel cells with the links to the children
// and up to the parents; in the default layout the root's record at the top centre and each
// level's spread half the one above, spread out a column for every record in inorder.
Medida ArbolConPadre(Lienzo& lienzo, Arbin* arbol, Medida caja, Disposicion disposicion,
                     Posiciones posiciones = Posiciones::Calcular);
// Marks the element cell of e's record where ArbolConPadre last drew it, in either layout.
bool BuscarConPadre(Lienzo& lienzo, const Arbin* arbol, std::int32_t e);

// The syntax window's drawing: the titles "Arbol de Sintáxis" and "Tabla de Símbolos", the line
// between them, the tree in circles below the first and the symbol table in boxes of two cells below
// the second. In the default layout each takes half the paint box (the line in its middle, from top
// to bottom) and each level halves its spread; spread out both have a column for every node, the
// table to the right of everything the tree draws, each under its title, the line between them.
Medida Sintaxis(Lienzo& lienzo, ArbSin* arbol, TabSim* tabla, Medida caja, Disposicion disposicion);

} // namespace DibujosDeVentana
