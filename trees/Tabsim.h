#pragma once

#include "trees/Avisos.h"

#include <cstdint>
#include <memory>

class Lienzo;

// The symbol table of the syntax tree: an ordered binary tree with one node per variable, keyed by
// the variable's letter (ordered by character code, so "A" < "Z" < "a"), holding its value.
// No letter occurs twice. Operations follow the subtree-root convention of Arbin.
struct TabSim
{
    using Tabla = std::unique_ptr<TabSim>;

    char Info = 0;
    std::int32_t Valor = 0; // 0 until assigned
    Tabla Izq;
    Tabla Der;
    std::int32_t X = 0; // top-left corner of the node's box as last drawn
    std::int32_t Y = 0;

    // Adds the letter with value 0; shows "No se pueden insertar elementos repetidos en el arbol"
    // through avisos, and changes nothing, when it is already there.
    static Tabla Insertar(Tabla raiz, char letra, const Avisos& avisos);
    // The letter's value, or 0 when the letter is not in the table.
    static std::int32_t Buscar(const TabSim* raiz, char letra);
    // Sets the letter's value; a letter that is not in the table is left out (the table never grows).
    static void Asignar(TabSim* raiz, char letra, std::int32_t valor);
    // Always returns the empty table.
    static Tabla Destruir(Tabla raiz);

    // Draws the table as boxes of two cells, b wide and b high each (the letter, the value), with the
    // root's box at top-left (x, y) and horizontal spread d; stores X and Y in every node. Uses the
    // pen width and font the caller has set.
    static void Dibujar(TabSim* nodo, int x, int y, int b, int d, Lienzo& lienzo);
    // Draws the table as Dibujar does, at the positions its nodes hold (those of another layout).
    // Boxes that cannot touch the surface's visible part are left out, settings included.
    static void DibujarColocado(const TabSim* nodo, int b, Lienzo& lienzo);
    // How wide, from its X, the widest box of the table draws with its letter and value, in the
    // surface's current font.
    static int AnchoDeCaja(const TabSim* raiz, int b, const Lienzo& lienzo);
};
