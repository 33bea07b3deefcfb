#pragma once

#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Arbsin.h"
#include "trees/Avl.h"
#include "trees/Tabsim.h"

#include <string>

// A tree kept aside in a few bytes per node, to be given back exactly as it was: its shape, its
// keys and every field that a command or the drawing reads (an AVL node's Factor, a parent-linked
// node's Padre, a symbol's value). Node positions and record numbers are not kept: the next
// drawing and the next save set them. Nodes are written in preorder with no recursion deeper than
// the tree's own, so any tree the program holds can be kept.
namespace Instantanea {

std::string Guardar(const Arbin* raiz);
std::string Guardar(const AVL* raiz);
std::string Guardar(const A123* raiz);
std::string Guardar(const ArbSin* raiz);
std::string Guardar(const TabSim* raiz);

// The tree that Guardar kept, whole. Given only what Guardar wrote.
Arbin::Arbol ArbinDe(const std::string& bytes);
AVL::Arbol AVLDe(const std::string& bytes);
A123::Arbol A123De(const std::string& bytes);
ArbSin::Arbol ArbSinDe(const std::string& bytes);
TabSim::Tabla TabSimDe(const std::string& bytes);

} // namespace Instantanea
