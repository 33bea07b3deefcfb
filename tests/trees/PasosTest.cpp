/*
 * Compares what PasosDe tells about a command, step by step, with tables written out by hand, and
 * compares the trees it ends on with those the commands themselves leave. A table row is built
 * into a tree, the tree and the row's element go to PasosDe, and Ver turns the resulting steps
 * into plain Visto values that can be compared and printed. Steps point into the tree they were
 * given or into the copies kept beside them, so Ver has to run while both are still alive and
 * before a command consumes the tree. Further tests use random trees, repairs with many rotations
 * and chains at the depth limit, where the outcome is checked against a run of the real command.
 */
#include "trees/Pasos.h"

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
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// A step as the student sees it: its text, the keys of the nodes it marks and the tree it shows.
struct Visto
{
    std::string Texto;
    // Keys stand in the order the step lists its nodes, and repeats are kept. In
    // eliminar_con_dos_hijos a step expects "35" twice: the node that has just taken the value 35
    // and the leaf that still holds it.
    std::vector<std::string> Marcados;
    // Index into the Copias of the steps, or -1 when the step shows the tree the command was
    // given. Table rows that leave the number out therefore expect -1.
    int Copia = -1;

    // Compares text, marks and copy number, which lets EXPECT_EQ compare whole vectors of steps at
    // once.
    bool operator==(const Visto&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Visto. Without it a failed comparison would print the raw bytes of the steps instead of their
// contents.
void PrintTo(const Visto& paso, std::ostream* salida)
{
    *salida << "{\"" << paso.Texto << "\", {";
    // A semicolon follows every key, which keeps a 2-3 node of two keys apart from two marked
    // nodes: "40 50;" is one mark, "40;50;" is two.
    for (const std::string& clave : paso.Marcados)
        *salida << clave << ";";
    *salida << "}, " << paso.Copia << "}";
}

std::string Clave(const Arbin* nodo)
{
    return std::to_string(nodo->Info);
}

std::string Clave(const AVL* nodo)
{
    return std::to_string(nodo->Info);
}

// Two keys are joined by one blank, as in "40 50", and a node with one key gives just that key, as
// in "45". The second key is read only after TieneDosClaves says that there is one.
std::string Clave(const A123* nodo)
{
    return std::to_string(nodo->Info1) + (nodo->TieneDosClaves() ? " " + std::to_string(nodo->Info2) : "");
}

// An operator gives its sign, whatever its Info holds. A variable keeps its character in Info, so
// 'a' gives "a", while the default case prints Info as a number: the 3 of (a*3) gives "3".
std::string Clave(const ArbSin* nodo)
{
    switch (nodo->Tipo) {
    case ArbSin::Suma:
        return "+";
    case ArbSin::Resta:
        return "-";
    case ArbSin::Multiplicacion:
        return "*";
    case ArbSin::Division:
        return "/";
    case ArbSin::Variable:
        return std::string(1, static_cast<char>(nodo->Info));
    default:
        return std::to_string(nodo->Info);
    }
}

// Looks for the node by its address, not by its key. A copy holds the same keys as the tree it was
// made from, so comparing keys would accept a mark that points into the wrong one of the two.
template<class Nodo>
bool Contiene(const Nodo* raiz, const Nodo* buscado)
{
    if (!raiz)
        return false;
    return raiz == buscado || Contiene(raiz->Izq.get(), buscado) || Contiene(raiz->Der.get(), buscado);
}

// For A123 this plain overload is chosen over the template, which would pass over the nodes below
// Centro and report marks there as lying outside the tree.
bool Contiene(const A123* raiz, const A123* buscado)
{
    if (!raiz)
        return false;
    return raiz == buscado || Contiene(raiz->Izq.get(), buscado) || Contiene(raiz->Centro.get(), buscado)
        || Contiene(raiz->Der.get(), buscado);
}

// Together with the overload below it gives Ver one way to reach the root of a copy, whether the
// copy is a bare tree or a tree kept with its symbol table.
template<class Nodo>
const Nodo* RaizDe(const std::unique_ptr<Nodo>& copia)
{
    return copia.get();
}

// The symbol table in the copy plays no part in Ver; the test for Armar compares it on its own.
const ArbSin* RaizDe(const CopiaSintaxis& copia)
{
    return copia.Arbol.get();
}

// The steps as seen; every marked node must lie in the tree its step shows.
template<class Nodo, class Copia>
std::vector<Visto> Ver(const Pasos<Nodo, Copia>& pasos, const Nodo* arbol)
{
    std::vector<Visto> vistos;
    for (const auto& paso : pasos.Lista) {
        // These two checks hold the copy number between -1 and the last index of Copias. With two
        // copies, the numbers -1, 0 and 1 pass and 2 is reported together with the text of the
        // step.
        EXPECT_GE(paso.Copia, -1) << paso.Texto;
        EXPECT_LT(paso.Copia, static_cast<int>(pasos.Copias.size())) << paso.Texto;
        // The tree to search is chosen step by step, since one list can begin on the given tree
        // and go on to its copies: deleting 20 from Base shows -1 for three steps and copy 0 for
        // the last.
        const Nodo* mostrado = paso.Copia < 0 ? arbol : RaizDe(pasos.Copias[static_cast<std::size_t>(paso.Copia)]);
        Visto visto{paso.Texto, {}, paso.Copia};
        for (const Nodo* nodo : paso.Nodos) {
            // A step that shows copy 1 has to mark nodes of copy 1. A pointer left over from the
            // given tree or from an earlier copy is reported here even if its key is the expected
            // one.
            EXPECT_TRUE(Contiene(mostrado, nodo)) << paso.Texto;
            visto.Marcados.push_back(Clave(nodo));
        }
        vistos.push_back(std::move(visto));
    }
    return vistos;
}

// The ordered binary trees, Arbin and AVL alike.

enum class Orden
{
    Insertar,
    Buscar,
    Eliminar,
    // From here down the commands take no element. Their table rows hold 0 in that place and
    // Ejecutar does not pass it on.
    EliminarHojas,
    Altura,
    Peso,
    Completo
};

struct CasoBinario
{
    // Put into the trace of the test, so that a failure tells which row it belongs to.
    const char* Nombre;
    std::vector<int> Elementos; // inserted in this order
    Orden Comando;
    // The element to insert, find or delete. The rows for leaves, height, weight and completeness
    // write 0, which is not used.
    std::int32_t Elemento;
    std::vector<Visto> Esperados;
};

// 50(30(20,40(35,-)),70)
const std::vector<int> Base = {50, 30, 70, 20, 40, 35};

// A change brings a new copy number and later steps keep it until the next change. Deleting 30
// from Base starts on the given tree, shows copy 0 once the node holds 35, and copy 1 once the old
// leaf 35 is gone. Its 4 comparisons are 30 with 50, 30 with 30, 35 with 40 and 35 with 35: a
// match counts too, though it has no step of its own. Base has to be defined above this table,
// since objects at this level are initialised in the order they are written.
const std::vector<CasoBinario> CasosBinarios = {
    {"insertar_a_la_izquierda",
     Base,
     Orden::Insertar,
     33,
     {{"Comparo 33 con 50: es menor, sigo por la izquierda", {"50"}},
      {"Comparo 33 con 30: es mayor, sigo por la derecha", {"30"}},
      {"Comparo 33 con 40: es menor, sigo por la izquierda", {"40"}},
      {"Comparo 33 con 35: es menor, sigo por la izquierda", {"35"}},
      {"Aquí no hay nodo: el 33 va a la izquierda del 35", {"35"}},
      {"El 33 queda como hijo izquierdo del 35. En total: 4 comparaciones", {"33"}, 0}}},
    {"insertar_a_la_derecha",
     Base,
     Orden::Insertar,
     80,
     {{"Comparo 80 con 50: es mayor, sigo por la derecha", {"50"}},
      {"Comparo 80 con 70: es mayor, sigo por la derecha", {"70"}},
      {"Aquí no hay nodo: el 80 va a la derecha del 70", {"70"}},
      {"El 80 queda como hijo derecho del 70. En total: 2 comparaciones", {"80"}, 0}}},
    {"insertar_repetido",
     Base,
     Orden::Insertar,
     40,
     {{"Comparo 40 con 50: es menor, sigo por la izquierda", {"50"}},
      {"Comparo 40 con 30: es mayor, sigo por la derecha", {"30"}},
      {"El 40 ya está en el árbol. En total: 3 comparaciones", {"40"}}}},
    {"insertar_en_el_vacio",
     {},
     Orden::Insertar,
     45,
     {{"El árbol está vacío: el 45 será la raíz", {}},
      {"El 45 es la raíz del árbol. En total: 0 comparaciones", {"45"}, 0}}},
    {"buscar_presente",
     Base,
     Orden::Buscar,
     35,
     {{"Comparo 35 con 50: es menor, sigo por la izquierda", {"50"}},
      {"Comparo 35 con 30: es mayor, sigo por la derecha", {"30"}},
      {"Comparo 35 con 40: es menor, sigo por la izquierda", {"40"}},
      {"El 35 está en el árbol. En total: 4 comparaciones", {"35"}}}},
    {"buscar_ausente",
     Base,
     Orden::Buscar,
     45,
     {{"Comparo 45 con 50: es menor, sigo por la izquierda", {"50"}},
      {"Comparo 45 con 30: es mayor, sigo por la derecha", {"30"}},
      {"Comparo 45 con 40: es mayor, sigo por la derecha", {"40"}},
      {"El 45 no está en el árbol: su lugar, a la derecha del 40, está vacío. En total: 3 comparaciones", {"40"}}}},
    {"buscar_en_el_vacio",
     {},
     Orden::Buscar,
     45,
     {{"El árbol está vacío: el 45 no está en el árbol. En total: 0 comparaciones", {}}}},
    {"eliminar_hoja",
     Base,
     Orden::Eliminar,
     20,
     {{"Comparo 20 con 50: es menor, sigo por la izquierda", {"50"}},
      {"Comparo 20 con 30: es menor, sigo por la izquierda", {"30"}},
      {"El 20 es una hoja: se quita del árbol", {"20"}},
      {"Sin el 20, el 30 queda sin hijo izquierdo. En total: 3 comparaciones", {"30"}, 0}}},
    // The right subtree decides even when there is a left one too.
    {"eliminar_con_dos_hijos",
     Base,
     Orden::Eliminar,
     30,
     {{"Comparo 30 con 50: es menor, sigo por la izquierda", {"50"}},
      {"El 30 tiene hijo derecho: lo reemplaza el menor de su subárbol derecho, el 35", {"30", "35"}},
      {"El nodo del 30 toma el valor 35; ahora elimino el 35 de su subárbol derecho", {"35", "35"}, 0},
      {"Comparo 35 con 40: es menor, sigo por la izquierda", {"40"}, 0},
      {"El 35 es una hoja: se quita del árbol", {"35"}, 0},
      {"Sin el 35, el 40 queda sin hijo izquierdo. En total: 4 comparaciones", {"40"}, 1}}},
    // The successor lies two steps left of the right child.
    {"eliminar_con_sucesor_hondo",
     {50, 30, 70, 20, 40, 35, 33},
     Orden::Eliminar,
     30,
     {{"Comparo 30 con 50: es menor, sigo por la izquierda", {"50"}},
      {"El 30 tiene hijo derecho: lo reemplaza el menor de su subárbol derecho, el 33", {"30", "33"}},
      {"El nodo del 30 toma el valor 33; ahora elimino el 33 de su subárbol derecho", {"33", "33"}, 0},
      {"Comparo 33 con 40: es menor, sigo por la izquierda", {"40"}, 0},
      {"Comparo 33 con 35: es menor, sigo por la izquierda", {"35"}, 0},
      {"El 33 es una hoja: se quita del árbol", {"33"}, 0},
      {"Sin el 33, el 35 queda sin hijo izquierdo. En total: 5 comparaciones", {"35"}, 1}}},
    {"eliminar_con_solo_hijo_derecho",
     {50, 70, 80},
     Orden::Eliminar,
     50,
     {{"El 50 tiene hijo derecho: lo reemplaza el menor de su subárbol derecho, el 70", {"50", "70"}},
      {"El nodo del 50 toma el valor 70; ahora elimino el 70 de su subárbol derecho", {"70", "70"}, 0},
      {"El 70 tiene hijo derecho: lo reemplaza el menor de su subárbol derecho, el 80", {"70", "80"}, 0},
      {"El nodo del 70 toma el valor 80; ahora elimino el 80 de su subárbol derecho", {"80", "80"}, 1},
      {"El 80 es una hoja: se quita del árbol", {"80"}, 1},
      {"Sin la hoja del 80, el nodo que tomó su valor queda sin hijo derecho. En total: 3 comparaciones", {"80"}, 2}}},
    {"eliminar_cuyo_sucesor_tiene_hijo_derecho",
     {50, 30, 20, 40, 35, 37},
     Orden::Eliminar,
     30,
     {{"Comparo 30 con 50: es menor, sigo por la izquierda", {"50"}},
      {"El 30 tiene hijo derecho: lo reemplaza el menor de su subárbol derecho, el 35", {"30", "35"}},
      {"El nodo del 30 toma el valor 35; ahora elimino el 35 de su subárbol derecho", {"35", "35"}, 0},
      {"Comparo 35 con 40: es menor, sigo por la izquierda", {"40"}, 0},
      {"El 35 tiene hijo derecho: lo reemplaza el menor de su subárbol derecho, el 37", {"35", "37"}, 0},
      {"El nodo del 35 toma el valor 37; ahora elimino el 37 de su subárbol derecho", {"37", "37"}, 1},
      {"El 37 es una hoja: se quita del árbol", {"37"}, 1},
      {"Sin la hoja del 37, el nodo que tomó su valor queda sin hijo derecho. En total: 5 comparaciones", {"37"}, 2}}},
    {"eliminar_con_solo_hijo_izquierdo",
     Base,
     Orden::Eliminar,
     40,
     {{"Comparo 40 con 50: es menor, sigo por la izquierda", {"50"}},
      {"Comparo 40 con 30: es mayor, sigo por la derecha", {"30"}},
      {"El 40 solo tiene hijo izquierdo: el 35 ocupa su lugar", {"40", "35"}},
      {"El 35 ya ocupa el lugar del 40. En total: 3 comparaciones", {"35"}, 0}}},
    {"eliminar_ausente",
     Base,
     Orden::Eliminar,
     75,
     {{"Comparo 75 con 50: es mayor, sigo por la derecha", {"50"}},
      {"Comparo 75 con 70: es mayor, sigo por la derecha", {"70"}},
      {"El 75 no está en el árbol: su lugar, a la derecha del 70, está vacío. En total: 2 comparaciones", {"70"}}}},
    {"eliminar_en_el_vacio",
     {},
     Orden::Eliminar,
     45,
     {{"El árbol está vacío: el 45 no está en el árbol. En total: 0 comparaciones", {}}}},
    // Only the leaves there were: the 40 becomes one, and stays.
    {"eliminar_hojas",
     Base,
     Orden::EliminarHojas,
     0,
     {{"El 20 es una hoja: se quita", {"20"}},
      {"Sin el 20, el 30 queda sin hijo izquierdo", {"30"}, 0},
      {"El 35 es una hoja: se quita", {"35"}, 0},
      {"Sin el 35, el 40 queda sin hijo izquierdo", {"40"}, 1},
      {"El 70 es una hoja: se quita", {"70"}, 1},
      {"Sin el 70, el 50 queda sin hijo derecho", {"50"}, 2},
      {"Se quitan 3 hojas. En total: 6 nodos visitados", {}, 2}}},
    {"eliminar_hojas_de_la_raiz_sola",
     {5},
     Orden::EliminarHojas,
     0,
     {{"El 5 es una hoja: se quita", {"5"}},
      {"Sin el 5, el árbol queda vacío", {}, 0},
      {"Se quita 1 hoja. En total: 1 nodo visitado", {}, 0}}},
    {"altura",
     {2, 1, 3, 4},
     Orden::Altura,
     0,
     {{"El 1 es una hoja: su altura es 1", {"1"}},
      {"El 4 es una hoja: su altura es 1", {"4"}},
      {"El 3 tiene altura 2: uno más que la mayor altura de sus subárboles (0 a la izquierda, 1 a la derecha)", {"3"}},
      {"El 2 tiene altura 3: uno más que la mayor altura de sus subárboles (1 a la izquierda, 2 a la derecha)", {"2"}},
      {"La altura del árbol es 3. En total: 4 nodos visitados", {"2"}}}},
    {"altura_del_vacio",
     {},
     Orden::Altura,
     0,
     {{"El árbol está vacío: su altura es 0. En total: 0 nodos visitados", {}}}},
    {"peso",
     {2, 1, 3, 4},
     Orden::Peso,
     0,
     {{"Cuento el 1: es una hoja, 1 nodo; llevo 1", {"1"}},
      {"Cuento el 4: es una hoja, 1 nodo; llevo 2", {"4"}},
      {"Cuento el 3: su subárbol tiene 0 + 1 + 1 = 2 nodos; llevo 3", {"3"}},
      {"Cuento el 2: su subárbol tiene 1 + 2 + 1 = 4 nodos; llevo 4", {"2"}},
      {"El árbol tiene 4 nodos. En total: 4 nodos visitados", {}}}},
    {"completo",
     {2, 1, 3},
     Orden::Completo,
     0,
     {{"El 2 tiene dos hijos: miro su subárbol izquierdo y luego el derecho", {"2", "1", "3"}},
      {"El 1 es una hoja", {"1"}},
      {"El 3 es una hoja", {"3"}},
      {"Cada nodo tiene dos hijos o ninguno: el árbol es completo. En total: 3 nodos visitados", {}}}},
    // The left subtree fails, and the right one is never looked at.
    {"no_completo",
     {4, 2, 6, 1, 5, 7},
     Orden::Completo,
     0,
     {{"El 4 tiene dos hijos: miro su subárbol izquierdo y luego el derecho", {"4", "2", "6"}},
      {"El 2 tiene un solo hijo: el árbol no es completo. En total: 2 nodos visitados", {"2"}}}},
    {"completo_del_vacio",
     {},
     Orden::Completo,
     0,
     {{"El árbol está vacío: no es completo. En total: 0 nodos visitados", {}}}},
};

// Lets one table serve both kinds of tree: the node type selects the overload of PasosDe. All the
// calls return the same Pasos<Nodo>, whether the command would change the tree or just look at it.
template<class Nodo>
Pasos<Nodo> Ejecutar(Orden comando, const Nodo* arbol, std::int32_t e)
{
    switch (comando) {
    case Orden::Insertar:
        return PasosDe::Insertar(arbol, e);
    case Orden::Buscar:
        return PasosDe::Buscar(arbol, e);
    case Orden::Eliminar:
        return PasosDe::Eliminar(arbol, e);
    case Orden::EliminarHojas:
        return PasosDe::EliminarHojas(arbol);
    case Orden::Altura:
        return PasosDe::Altura(arbol);
    case Orden::Peso:
        return PasosDe::Peso(arbol);
    case Orden::Completo:
        return PasosDe::Completo(arbol);
    }
    // Reached only with a value that is none of the enumerators. The empty list it returns matches
    // no row of the table, because every row expects at least one step.
    return {};
}

// The fixture holds nothing. It exists because typed tests need a class template to be run once
// for each node type.
template<class Nodo>
class PasosBinarios : public testing::Test
{
};

using NodosBinarios = testing::Types<Arbin, AVL>;
// Runs the same rows, and so the same texts, for Arbin and AVL. This works because the AVL trees
// are built and changed here without balancing: {50, 70, 80} stays a chain to the right, as
// deleting the 50 from it expects.
TYPED_TEST_SUITE(PasosBinarios, NodosBinarios);

// To cover a new case of the ordered trees, add a row to CasosBinarios. The check is an EXPECT, so
// a row that fails does not keep the following ones from running.
TYPED_TEST(PasosBinarios, EachCommandIsDescribedStepByStep)
{
    for (const CasoBinario& caso : CasosBinarios) {
        SCOPED_TRACE(caso.Nombre);
        // Must outlive the steps made from it, whose marks point into this tree wherever the copy
        // number is -1.
        const auto arbol = ArbolesDePrueba::Construir<TypeParam>(caso.Elementos);
        const Pasos<TypeParam> pasos = Ejecutar<TypeParam>(caso.Comando, arbol.get(), caso.Elemento);
        EXPECT_EQ(Ver(pasos, arbol.get()), caso.Esperados);
    }
}

// The AVL window.

enum class OrdenAVL
{
    Insertar,
    Eliminar,
    Balancear
};

// One row for the AVL window. The tree is made from Elementos and then Eliminados; Comando decides
// which call is described, and Operacion is read just for Balancear.
struct CasoAVL
{
    const char* Nombre;
    std::vector<int> Elementos;
    std::vector<int> Eliminados; // deleted after the insertions, plainly
    OrdenAVL Comando;
    std::int32_t Elemento; // for Balancear, the last element
    // With 1 the repair starts along the path of Elemento, as after an insertion; with 0 it walks
    // the whole tree, as after a deletion. The rows for Insertar and Eliminar carry a value too,
    // but it is not passed on.
    std::int32_t Operacion; // for Balancear, the last operation
    std::vector<Visto> Esperados;
};

// Makes a tree that may be out of balance, since neither the insertions nor the deletions are
// followed by a repair. Calling it twice with the same lists gives two separate equal trees, which
// the test needs because BalancearTras consumes the one it is given.
AVL::Arbol ConstruirAVL(const std::vector<int>& elementos, const std::vector<int>& eliminados)
{
    AVL::Arbol arbol = ArbolesDePrueba::Construir<AVL>(elementos);
    // Eliminar takes the tree over and hands back its root, which may be another node or none, so
    // the result has to be stored again after each deletion.
    for (int e : eliminados)
        arbol = AVL::Eliminar(std::move(arbol), e);
    return arbol;
}

// Shape, elements and the Factor each node holds.
std::string Estado(const AVL* nodo)
{
    // An absent child is written too. Without the "-" a node with just a left child and one with
    // just a right child would give the same text.
    if (!nodo)
        return "-";
    // The tree 2 with children 1 and 3, all in balance, gives 2[0](1[0](-,-),3[0](-,-)). Equal
    // texts therefore mean equal shape, keys and factors, so the tests can compare two trees by
    // comparing two strings.
    return std::to_string(nodo->Info) + "[" + std::to_string(nodo->Factor) + "](" + Estado(nodo->Izq.get()) + ","
        + Estado(nodo->Der.get()) + ")";
}

// Shared by the steps of a repair that walks the whole tree from the start and of one that does so
// after the path was not enough. It must be defined before CasosAVL, whose initialisation reads
// it.
const std::string Recorrido
    = "recorro todo el árbol: en cada nodo, primero su subárbol izquierdo, luego el nodo y después su derecho";

// The factor is the height of the left subtree less that of the right: inserting 10 below 30 and
// 20 gives the 30 a factor of 2 - 0 = 2. A repair starts on copy 0, the tree before any rotation,
// and every rotation shown adds a copy, so a double rotation ends on copy 2. A node whose heavier
// child is out of balance as well is reported but not rotated: with {5, 3, 8, 9, 10} the 5 and the
// 8 both have -2, and rotating the 8 is enough for both.
const std::vector<CasoAVL> CasosAVL = {
    {"insertar",
     {30, 20},
     {},
     OrdenAVL::Insertar,
     10,
     1,
     {{"Comparo 10 con 30: es menor, sigo por la izquierda", {"30"}},
      {"Comparo 10 con 20: es menor, sigo por la izquierda", {"20"}},
      {"Aquí no hay nodo: el 10 va a la izquierda del 20", {"20"}},
      {"El 10 queda como hijo izquierdo del 20", {"10"}, 0},
      {"El 10 tiene factor de balance 0", {"10"}, 0},
      {"El 20 tiene factor de balance 1", {"20"}, 0},
      {"El 30 tiene factor de balance 2: está desbalanceado. En total: 2 comparaciones", {"30"}, 0}}},
    {"insertar_en_el_vacio",
     {},
     {},
     OrdenAVL::Insertar,
     7,
     1,
     {{"El árbol está vacío: el 7 será la raíz", {}},
      {"El 7 es la raíz del árbol", {"7"}, 0},
      {"El 7 tiene factor de balance 0. En total: 0 comparaciones", {"7"}, 0}}},
    {"insertar_repetido",
     {30},
     {},
     OrdenAVL::Insertar,
     30,
     1,
     {{"El 30 ya está en el árbol. En total: 1 comparación", {"30"}}}},
    {"eliminar_hoja",
     {20, 10, 30, 40},
     {},
     OrdenAVL::Eliminar,
     10,
     0,
     {{"Comparo 10 con 20: es menor, sigo por la izquierda", {"20"}},
      {"El 10 es una hoja: se quita del árbol", {"10"}},
      {"Sin el 10, el 20 queda sin hijo izquierdo", {"20"}, 0},
      {"El 20 tiene factor de balance -2: está desbalanceado. En total: 2 comparaciones", {"20"}, 0}}},
    // The path runs on to where the element that moved up was taken out.
    {"eliminar_con_sucesor",
     {20, 10, 30, 25},
     {},
     OrdenAVL::Eliminar,
     20,
     0,
     {{"El 20 tiene hijo derecho: lo reemplaza el menor de su subárbol derecho, el 25", {"20", "25"}},
      {"El nodo del 20 toma el valor 25; ahora elimino el 25 de su subárbol derecho", {"25", "25"}, 0},
      {"Comparo 25 con 30: es menor, sigo por la izquierda", {"30"}, 0},
      {"El 25 es una hoja: se quita del árbol", {"25"}, 0},
      {"Sin el 25, el 30 queda sin hijo izquierdo", {"30"}, 1},
      {"El 30 tiene factor de balance 0", {"30"}, 1},
      {"El 25 tiene factor de balance 0. En total: 3 comparaciones", {"25"}, 1}}},
    {"eliminar_con_solo_hijo_izquierdo",
     {20, 10, 30, 5},
     {},
     OrdenAVL::Eliminar,
     10,
     0,
     {{"Comparo 10 con 20: es menor, sigo por la izquierda", {"20"}},
      {"El 10 solo tiene hijo izquierdo: el 5 ocupa su lugar", {"10", "5"}},
      {"El 5 ya ocupa el lugar del 10", {"5"}, 0},
      {"El 5 tiene factor de balance 0", {"5"}, 0},
      {"El 20 tiene factor de balance 0. En total: 2 comparaciones", {"20"}, 0}}},
    {"eliminar_la_raiz_sola",
     {5},
     {},
     OrdenAVL::Eliminar,
     5,
     0,
     {{"El 5 es una hoja: se quita del árbol", {"5"}},
      {"Sin el 5, el árbol queda vacío. En total: 1 comparación", {}, 0}}},
    {"eliminar_ausente",
     {5},
     {},
     OrdenAVL::Eliminar,
     6,
     0,
     {{"Comparo 6 con 5: es mayor, sigo por la derecha", {"5"}},
      {"El 6 no está en el árbol: su lugar, a la derecha del 5, está vacío. En total: 1 comparación", {"5"}}}},
    {"balancear_1_2_3",
     {1, 2, 3},
     {},
     OrdenAVL::Balancear,
     3,
     1,
     {{"Balanceo por el camino del 3, desde abajo hacia la raíz", {"3"}, 0},
      {"El 1 está desbalanceado (factor -2); su hijo derecho tiene factor -1: rotación simple a la izquierda sobre "
       "el 1",
       {"1", "2"},
       0},
      {"Después de la rotación: el 2 ocupa el lugar del 1", {"2", "1"}, 1},
      {"El árbol queda balanceado. En total: 1 rotación", {}, 1}}},
    {"rotacion_simple_a_la_derecha",
     {3, 2, 1},
     {},
     OrdenAVL::Balancear,
     1,
     1,
     {{"Balanceo por el camino del 1, desde abajo hacia la raíz", {"1"}, 0},
      {"El 3 está desbalanceado (factor 2); su hijo izquierdo tiene factor 1: rotación simple a la derecha sobre el 3",
       {"3", "2"},
       0},
      {"Después de la rotación: el 2 ocupa el lugar del 3", {"2", "3"}, 1},
      {"El árbol queda balanceado. En total: 1 rotación", {}, 1}}},
    {"rotacion_doble_izquierda_derecha",
     {3, 1, 2},
     {},
     OrdenAVL::Balancear,
     2,
     1,
     {{"Balanceo por el camino del 2, desde abajo hacia la raíz", {"2"}, 0},
      {"El 3 está desbalanceado (factor 2); su hijo izquierdo tiene factor -1: rotación doble izquierda-derecha "
       "sobre el 3 (primero a la izquierda sobre el 1)",
       {"3", "1"},
       0},
      {"Después de la primera rotación (a la izquierda sobre el 1): el 2 ocupa el lugar del 1", {"2", "1"}, 1},
      {"Después de la segunda rotación (a la derecha sobre el 3): el 2 ocupa el lugar del 3", {"2", "3"}, 2},
      {"El árbol queda balanceado. En total: 2 rotaciones", {}, 2}}},
    {"rotacion_doble_derecha_izquierda",
     {1, 3, 2},
     {},
     OrdenAVL::Balancear,
     2,
     1,
     {{"Balanceo por el camino del 2, desde abajo hacia la raíz", {"2"}, 0},
      {"El 1 está desbalanceado (factor -2); su hijo derecho tiene factor 1: rotación doble derecha-izquierda "
       "sobre el 1 (primero a la derecha sobre el 3)",
       {"1", "3"},
       0},
      {"Después de la primera rotación (a la derecha sobre el 3): el 2 ocupa el lugar del 3", {"2", "3"}, 1},
      {"Después de la segunda rotación (a la izquierda sobre el 1): el 2 ocupa el lugar del 1", {"2", "1"}, 2},
      {"El árbol queda balanceado. En total: 2 rotaciones", {}, 2}}},
    {"tras_eliminar_recorre_todo",
     {2, 1, 3, 4},
     {1},
     OrdenAVL::Balancear,
     1,
     0,
     {{"Para balancear " + Recorrido, {"2"}, 0},
      {"El 2 está desbalanceado (factor -2); su hijo derecho tiene factor -1: rotación simple a la izquierda sobre "
       "el 2",
       {"2", "3"},
       0},
      {"Después de la rotación: el 3 ocupa el lugar del 2", {"3", "2"}, 1},
      {"El árbol queda balanceado. En total: 1 rotación", {}, 1}}},
    // The path of 3 reaches only the root, whose heavier child is out of balance too: the walk over
    // the whole tree then rotates that child.
    {"el_camino_no_basta",
     {5, 3, 8, 9, 10},
     {},
     OrdenAVL::Balancear,
     3,
     1,
     {{"Balanceo por el camino del 3, desde abajo hacia la raíz", {"3"}, 0},
      {"El 5 está desbalanceado (factor -2); su hijo derecho tiene factor -2, también fuera de balance: aquí no roto",
       {"5", "8"},
       0},
      {"El camino del 3 no basta: " + Recorrido, {"5"}, 0},
      {"El 5 está desbalanceado (factor -2); su hijo derecho tiene factor -2, también fuera de balance: aquí no roto",
       {"5", "8"},
       0},
      {"El 8 está desbalanceado (factor -2); su hijo derecho tiene factor -1: rotación simple a la izquierda sobre "
       "el 8",
       {"8", "9"},
       0},
      {"Después de la rotación: el 9 ocupa el lugar del 8", {"9", "8"}, 1},
      {"El árbol queda balanceado. En total: 1 rotación", {}, 1}}},
    // One walk over the whole tree rotates the 8, but leaves the 1 above it out of balance.
    {"queda_por_balancear",
     {1, 0, 5, 8, 9, 10},
     {},
     OrdenAVL::Balancear,
     0,
     0,
     {{"Para balancear " + Recorrido, {"1"}, 0},
      {"El 1 está desbalanceado (factor -3); su hijo derecho tiene factor -3, también fuera de balance: aquí no roto",
       {"1", "5"},
       0},
      {"El 5 está desbalanceado (factor -3); su hijo derecho tiene factor -2, también fuera de balance: aquí no roto",
       {"5", "8"},
       0},
      {"El 8 está desbalanceado (factor -2); su hijo derecho tiene factor -1: rotación simple a la izquierda sobre "
       "el 8",
       {"8", "9"},
       0},
      {"Después de la rotación: el 9 ocupa el lugar del 8", {"9", "8"}, 1},
      {"El árbol sigue desbalanceado: pulse Balancear otra vez para seguir la reparación. En total: 1 rotación",
       {},
       1}}},
    // The 45 passes from the 40, which rises, to the 50.
    {"un_subarbol_cambia_de_padre",
     {50, 40, 60, 30, 45, 20},
     {},
     OrdenAVL::Balancear,
     20,
     1,
     {{"Balanceo por el camino del 20, desde abajo hacia la raíz", {"20"}, 0},
      {"El 50 está desbalanceado (factor 2); su hijo izquierdo tiene factor 1: rotación simple a la derecha sobre el "
       "50",
       {"50", "40"},
       0},
      {"Después de la rotación: el 45 pasa a ser hijo izquierdo del 50", {"45", "50"}, 1},
      {"El árbol queda balanceado. En total: 1 rotación", {}, 1}}},
    // The middle tree of a double rotation is the chain 30-20-10.
    {"la_cadena_entre_las_dos_rotaciones",
     {30, 10, 20},
     {},
     OrdenAVL::Balancear,
     20,
     1,
     {{"Balanceo por el camino del 20, desde abajo hacia la raíz", {"20"}, 0},
      {"El 30 está desbalanceado (factor 2); su hijo izquierdo tiene factor -1: rotación doble izquierda-derecha "
       "sobre el 30 (primero a la izquierda sobre el 10)",
       {"30", "10"},
       0},
      {"Después de la primera rotación (a la izquierda sobre el 10): el 20 ocupa el lugar del 10", {"20", "10"}, 1},
      {"Después de la segunda rotación (a la derecha sobre el 30): el 20 ocupa el lugar del 30", {"20", "30"}, 2},
      {"El árbol queda balanceado. En total: 2 rotaciones", {}, 2}}},
    {"doble_con_subarboles_que_cambian_de_padre",
     {50, 20, 60, 10, 30, 25, 35},
     {},
     OrdenAVL::Balancear,
     25,
     1,
     {{"Balanceo por el camino del 25, desde abajo hacia la raíz", {"25"}, 0},
      {"El 50 está desbalanceado (factor 2); su hijo izquierdo tiene factor -1: rotación doble izquierda-derecha "
       "sobre el 50 (primero a la izquierda sobre el 20)",
       {"50", "20"},
       0},
      {"Después de la primera rotación (a la izquierda sobre el 20): el 25 pasa a ser hijo derecho del 20",
       {"25", "20"},
       1},
      {"Después de la segunda rotación (a la derecha sobre el 50): el 35 pasa a ser hijo izquierdo del 50",
       {"35", "50"},
       2},
      {"El árbol queda balanceado. En total: 2 rotaciones", {}, 2}}},
    {"ya_balanceado",
     {2, 1, 3},
     {},
     OrdenAVL::Balancear,
     3,
     1,
     {{"El árbol ya está balanceado: no hace falta rotar", {}}}},
};

// Beyond the texts, this test checks that describing a command leaves the given tree as it was,
// and that a described repair ends on the tree the real repair produces.
TEST(PasosAVL, EachCommandIsDescribedStepByStep)
{
    for (const CasoAVL& caso : CasosAVL) {
        SCOPED_TRACE(caso.Nombre);
        const AVL::Arbol arbol = ConstruirAVL(caso.Elementos, caso.Eliminados);
        // Taken before any steps are made, to be compared with the state afterwards. It includes
        // the factors, so a description that recomputed them in the given tree would be noticed as
        // well.
        const std::string antes = Estado(arbol.get());
        Pasos<AVL> pasos;
        // Insertar and Eliminar have calls of their own for this window, because their steps go on
        // to report the factors on the way back up, which the shared calls tested above do not.
        switch (caso.Comando) {
        case OrdenAVL::Insertar:
            pasos = PasosDe::InsertarAVL(arbol.get(), caso.Elemento);
            break;
        case OrdenAVL::Eliminar:
            pasos = PasosDe::EliminarAVL(arbol.get(), caso.Elemento);
            break;
        case OrdenAVL::Balancear:
            pasos = PasosDe::Balancear(arbol.get(), caso.Elemento, caso.Operacion);
            break;
        }
        EXPECT_EQ(Ver(pasos, arbol.get()), caso.Esperados);
        EXPECT_EQ(Estado(arbol.get()), antes) << "the window's tree is only looked at";
        // A tree that is already in balance gives one step and no copy, as in the row
        // ya_balanceado, so there would be no last copy to compare.
        if (caso.Comando == OrdenAVL::Balancear && !pasos.Copias.empty()) {
            // As the window runs the command: the check first, which leaves factors of its own.
            AVL::Arbol real = ConstruirAVL(caso.Elementos, caso.Eliminados);
            // Not just a precondition: the call also sets factors in the tree, and the comparison
            // below includes them. Leaving it out could make the two trees differ in factors
            // though their shape is the same.
            ASSERT_FALSE(AVL::Balanceado(real.get()));
            real = AVL::BalancearTras(std::move(real), caso.Elemento, caso.Operacion);
            // Compares the whole tree, not just the marked nodes, so a subtree lost or hung on the
            // wrong side by a described rotation shows up here.
            EXPECT_EQ(Estado(pasos.Copias.back().get()), Estado(real.get()));
        }
    }
}

// The last copy is the tree the window's Balancear leaves, factors included, on trees of every
// shape: built without balancing, and kept in balance as the window keeps them, then changed once.
TEST(PasosAVL, BalancearEndsWithTheTreeTheCommandLeaves)
{
    // The fixed seed repeats the same 400 trees on every run. The standard fixes the output of
    // mt19937, and taking remainders instead of using a distribution keeps the numbers the same
    // with any standard library. Adding or removing one call to azar changes all the trees after
    // it.
    std::mt19937 azar(2024);
    for (int prueba = 0; prueba < 400; ++prueba) {
        SCOPED_TRACE(prueba);
        // Between 1 and 40 elements. At least one is needed, because elementos.back() is read
        // further down.
        const int cantidad = 1 + static_cast<int>(azar() % 40);
        // Even rounds insert without any repair and can reach shapes far out of balance; odd
        // rounds repair after every insertion and then make one more change.
        const bool mantenido = prueba % 2 == 1;
        std::vector<int> elementos;
        // Values from 0 to 99 can repeat. A repeated one adds no node, so the tree may have fewer
        // nodes than the list has elements.
        for (int k = 0; k < cantidad; ++k)
            elementos.push_back(static_cast<int>(azar() % 100));
        AVL::Arbol arbol;
        for (int e : elementos) {
            arbol = AVL::Insertar(std::move(arbol), e, [](const std::string&) {});
            // The check comes before the repair, the same order in which the tree is treated when
            // the two results are compared below.
            if (mantenido && !AVL::Balanceado(arbol.get()))
                arbol = AVL::BalancearTras(std::move(arbol), e, 1);
        }
        // In the even rounds these stand as they are: the last inserted element with either kind
        // of operation, so both the path and the whole walk are tried on trees that were not kept
        // in balance.
        std::int32_t e = elementos.back();
        std::int32_t operacion = static_cast<std::int32_t>(azar() % 2);
        // Picks an element that was inserted before and has not been deleted, so the deletion does
        // find a node. If the tree held a single node it is empty afterwards, and the comparison
        // goes on with an empty tree.
        if (mantenido && operacion == 0) {
            e = elementos[azar() % elementos.size()];
            arbol = AVL::Eliminar(std::move(arbol), e);
        } else if (mantenido) {
            // This may draw an element that is already there. The tree then stays as it was, in
            // balance or not, and the branch below deals with both.
            e = static_cast<int>(azar() % 100);
            arbol = AVL::Insertar(std::move(arbol), e, [](const std::string&) {});
        }
        // Both start from the same tree, factors and all.
        const std::string bytes = ArbolesDePrueba::Guardar(arbol.get());
        // Saving once and opening twice gives two trees that share no node. They are needed
        // because one is described while the other is changed by the check and the repair.
        arbol = *ArbolesDePrueba::Abrir<AVL>(bytes);
        AVL::Arbol otro = *ArbolesDePrueba::Abrir<AVL>(bytes);

        const Pasos<AVL> pasos = PasosDe::Balancear(arbol.get(), e, operacion);
        // Called for the checks inside it, that marks lie in the tree shown and copy numbers are
        // in range. The list it returns is not needed, since there is no table for random trees.
        Ver(pasos, arbol.get());
        // Decides which result is expected and also prepares the factors in otro, so it has to run
        // before BalancearTras. A tree found in balance must have produced no copies, and the
        // round ends there.
        if (AVL::Balanceado(otro.get())) {
            EXPECT_TRUE(pasos.Copias.empty());
            continue;
        }
        const AVL::Arbol real = AVL::BalancearTras(std::move(otro), e, operacion);
        ASSERT_FALSE(pasos.Copias.empty());
        EXPECT_EQ(Estado(pasos.Copias.back().get()), Estado(real.get()));
        // The last step must show the last copy. If it showed an earlier one, the tree compared
        // above would be right but the student would end on another.
        EXPECT_EQ(pasos.Lista.back().Copia, static_cast<int>(pasos.Copias.size()) - 1);
    }
}

// A complete tree, its first leaves each with a chain of two below it: one walk makes a rotation
// per chain. The first are shown, each with its tree; the rest are made and counted, and the tree
// still ends as the command leaves it.
TEST(PasosAVL, AManyRotationsRepairShowsTheFirstAndCountsTheRest)
{
    // Handed to BalancearTras, which reports its rotations to it. This gives the true number of
    // rotations independently of the texts under test.
    struct Contador : AVL::Testigo
    {
        int Rotaciones = 0;
        // Counts the call and ignores which nodes took part, so the parameters stay unnamed.
        void Rotado(const AVL*, const AVL&, const AVL&, const AVL*) override { ++Rotaciones; }
    };
    struct Caso
    {
        int Niveles;
        // How many leaves get a chain. Eight levels have 2^7 = 128 leaves, so the second case uses
        // them all and the number cannot be raised without adding levels.
        int Cadenas;
    };
    for (const Caso& caso : {Caso{8, 70}, Caso{8, 128}}) {
        SCOPED_TRACE(caso.Cadenas);
        std::vector<int> elementos;
        // Multiplying by 4 leaves three free keys between neighbours, room for the two keys of a
        // chain without disturbing the order of the complete tree.
        for (int e : ArbolesDePrueba::Completo(caso.Niveles))
            elementos.push_back(4 * e);
        // The leaves have the odd elements, so 70 chains use 1, 3, ..., 139. For the leaf 1, whose
        // key is 4, the keys 5 and 6 go down its right side: 4 gets the factor -2, and one simple
        // rotation puts 5 in its place with 4 and 6 as children.
        for (int hoja = 1; hoja < 2 * caso.Cadenas; hoja += 2) {
            elementos.push_back(4 * hoja + 1);
            elementos.push_back(4 * hoja + 2);
        }
        const AVL::Arbol arbol = ArbolesDePrueba::Construir<AVL>(elementos);
        // Operation 0 asks for the walk over the whole tree, so the element 0, which is not in it,
        // names no path.
        const Pasos<AVL> pasos = PasosDe::Balancear(arbol.get(), 0, 0);
        Ver(pasos, arbol.get());
        // The bound lies below the rotations of both cases, 70 and 128, so neither can keep a copy
        // for every rotation and both have to reach the step that sums up the rest.
        EXPECT_LE(pasos.Copias.size(), 65u);
        AVL::Arbol real = ArbolesDePrueba::Construir<AVL>(elementos);
        // Checks that the chains did put the tree out of balance, and sets the factors that the
        // repair starts from, as in the tests above.
        ASSERT_FALSE(AVL::Balanceado(real.get()));
        Contador contador;
        real = AVL::BalancearTras(std::move(real), 0, 0, &contador);
        // Confirms that the tree was built as intended, one simple rotation for each chain, before
        // the texts are measured against that number.
        ASSERT_EQ(contador.Rotaciones, caso.Cadenas);
        // Counts the rotations described one by one. The chains call for simple rotations, each
        // with one step that begins in this way; the step that sums up the rest begins otherwise
        // and is not counted.
        const auto mostradas = std::count_if(pasos.Lista.begin(), pasos.Lista.end(),
                                             [](const auto& paso) { return paso.Texto.starts_with("Después de"); });
        // This and the next check make sure that the case tests what it is for: a fair number of
        // rotations are shown and at least one is left to be counted.
        ASSERT_GT(mostradas, 10);
        ASSERT_LT(mostradas, caso.Cadenas);
        ASSERT_GE(pasos.Lista.size(), 2u);
        // The step before the last gives the rotations not shown one by one. If 60 of 70 were
        // shown, it would have to say 10 more.
        EXPECT_EQ(pasos.Lista[pasos.Lista.size() - 2].Texto,
                  "Hago " + std::to_string(caso.Cadenas - mostradas) + " rotaciones más; así queda el árbol");
        // The last copy includes the rotations that were just counted, so the tree shown at the
        // end is the repaired one and not the state where the detailed steps stopped.
        EXPECT_EQ(Estado(pasos.Copias.back().get()), Estado(real.get()));
        // The total covers shown and summed rotations alike, and so equals the number of chains.
        EXPECT_EQ(pasos.Lista.back().Texto,
                  "El árbol queda balanceado. En total: " + std::to_string(caso.Cadenas) + " rotaciones");
    }
}

// The 2-3 window.

enum class Orden123
{
    Insertar,
    Buscar,
    Eliminar
};

// One row for the 2-3 window, with the same parts as the AVL rows except the kind of the last
// operation, which this tree has no use for.
struct Caso123
{
    const char* Nombre;
    std::vector<int> Elementos;
    // Deleting first gives shapes that insertions alone do not: {40, 50, 30} without the 50 leaves
    // a node with the single key 40 that still has 30 as its left child.
    std::vector<int> Eliminados;
    Orden123 Comando;
    std::int32_t Elemento;
    std::vector<Visto> Esperados;
};

// [40 50]([30 35]([20],,),[43 45],[55 60])
const std::vector<int> Base123 = {40, 50, 45, 30, 60, 35, 20, 55, 43};

// A node of two keys counts two comparisons unless the element equals the first key, which counts
// one. Looking for 36 passes [40 50] and [30 35], 2 + 2 = 4; deleting 40 stops at the first key
// and then finds 43 as the first key below, 1 + 1 = 2. When another key moves up, a copy shows the
// node with its new value and a later copy the tree without the old one. Inserting -1 is refused
// before any comparison, because the tree uses that value for an empty place.
const std::vector<Caso123> Casos123 = {
    {"insertar_en_un_nodo_de_una_clave",
     {40, 50, 45},
     {},
     Orden123::Insertar,
     47,
     {{"Comparo 47 con 40 y 50: está entre los dos, sigo por el centro", {"40 50"}},
      {"El nodo del 45 tiene una sola clave: el 47 entra en él, después del 45. En total: 3 comparaciones",
       {"45 47"},
       0}}},
    {"insertar_delante_en_un_nodo_de_una_clave",
     {40, 50, 45},
     {},
     Orden123::Insertar,
     44,
     {{"Comparo 44 con 40 y 50: está entre los dos, sigo por el centro", {"40 50"}},
      {"El nodo del 45 tiene una sola clave: el 44 entra en él, antes del 45. En total: 3 comparaciones",
       {"44 45"},
       0}}},
    {"insertar_en_un_nodo_nuevo",
     {40, 50},
     {},
     Orden123::Insertar,
     60,
     {{"Comparo 60 con 40 y 50: es mayor que el 50, sigo por la derecha", {"40 50"}},
      {"Aquí no hay nodo: el 60 va en un nodo nuevo, hijo derecho del nodo [40 50]", {}},
      {"Se crea el nodo [60]. En total: 2 comparaciones", {"60"}, 0}}},
    // A node of one key that kept its left child sends a smaller key down to it.
    {"insertar_bajo_un_nodo_que_perdio_su_clave",
     {40, 50, 30},
     {50},
     Orden123::Insertar,
     20,
     {{"Comparo 20 con 40: es menor, sigo por la izquierda", {"40"}},
      {"El nodo del 30 tiene una sola clave: el 20 entra en él, antes del 30. En total: 2 comparaciones",
       {"20 30"},
       0}}},
    {"insertar_repetido",
     {40, 50},
     {},
     Orden123::Insertar,
     50,
     {{"El 50 ya está en el árbol. En total: 2 comparaciones", {"40 50"}}}},
    {"insertar_en_el_vacio",
     {},
     {},
     Orden123::Insertar,
     8,
     {{"El árbol está vacío: el 8 será la raíz", {}}, {"Se crea el nodo [8]. En total: 0 comparaciones", {"8"}, 0}}},
    {"insertar_menos_uno",
     {40},
     {},
     Orden123::Insertar,
     -1,
     {{"El -1 no se puede insertar: el árbol lo usa para marcar un lugar vacío. En total: 0 comparaciones", {}}}},
    {"buscar_presente",
     Base123,
     {},
     Orden123::Buscar,
     43,
     {{"Comparo 43 con 40 y 50: está entre los dos, sigo por el centro", {"40 50"}},
      {"El 43 está en el árbol. En total: 3 comparaciones", {"43 45"}}}},
    {"buscar_ausente",
     Base123,
     {},
     Orden123::Buscar,
     36,
     {{"Comparo 36 con 40 y 50: es menor que el 40, sigo por la izquierda", {"40 50"}},
      {"Comparo 36 con 30 y 35: es mayor que el 35, sigo por la derecha", {"30 35"}},
      {"El 36 no está en el árbol. En total: 4 comparaciones", {}}}},
    {"eliminar_primera_de_una_hoja",
     Base123,
     {},
     Orden123::Eliminar,
     43,
     {{"Comparo 43 con 40 y 50: está entre los dos, sigo por el centro", {"40 50"}},
      {"El 43 sale de su nodo, que se queda con el 45", {"43 45"}},
      {"Sin el 43, el nodo queda [45]. En total: 3 comparaciones", {"45"}, 0}}},
    {"eliminar_segunda_de_una_hoja",
     Base123,
     {},
     Orden123::Eliminar,
     60,
     {{"Comparo 60 con 40 y 50: es mayor que el 50, sigo por la derecha", {"40 50"}},
      {"El 60 sale de su nodo, que se queda con el 55", {"55 60"}},
      {"Sin el 60, el nodo queda [55]. En total: 4 comparaciones", {"55"}, 0}}},
    {"eliminar_hoja_de_una_clave",
     Base123,
     {},
     Orden123::Eliminar,
     20,
     {{"Comparo 20 con 40 y 50: es menor que el 40, sigo por la izquierda", {"40 50"}},
      {"Comparo 20 con 30 y 35: es menor que el 30, sigo por la izquierda", {"30 35"}},
      {"El 20 está solo en una hoja: el nodo se quita del árbol", {"20"}},
      {"Se quita el nodo [20]. En total: 5 comparaciones", {}, 0}}},
    {"eliminar_primera_con_subarbol_central",
     Base123,
     {},
     Orden123::Eliminar,
     40,
     {{"El 40 tiene subárbol central: lo reemplaza el menor de ese subárbol, el 43", {"40 50", "43 45"}},
      {"El nodo [40 50] toma el valor 43; ahora elimino el 43 de su subárbol central", {"43 50", "43 45"}, 0},
      {"El 43 sale de su nodo, que se queda con el 45", {"43 45"}, 0},
      {"Sin el 43, el nodo queda [45]. En total: 2 comparaciones", {"45"}, 1}}},
    {"eliminar_segunda_con_subarbol_derecho",
     Base123,
     {},
     Orden123::Eliminar,
     50,
     {{"El 50 tiene subárbol derecho: lo reemplaza el menor de ese subárbol, el 55", {"40 50", "55 60"}},
      {"El nodo [40 50] toma el valor 55; ahora elimino el 55 de su subárbol derecho", {"40 55", "55 60"}, 0},
      {"El 55 sale de su nodo, que se queda con el 60", {"55 60"}, 0},
      {"Sin el 55, el nodo queda [60]. En total: 3 comparaciones", {"60"}, 1}}},
    {"eliminar_primera_sin_central_con_derecho",
     {40, 50, 45, 60},
     {45},
     Orden123::Eliminar,
     40,
     {{"El 40 no tiene subárbol central pero sí derecho: el 50 pasa a su lugar y el menor del subárbol derecho, el 60, "
       "al del 50",
       {"40 50", "60"}},
      {"El nodo [40 50] toma el valor 60 en lugar del 50", {"40 60", "60"}, 0},
      {"El nodo [40 60] toma el valor 50 en lugar del 40", {"50 60"}, 1},
      {"Ahora elimino el 60 del subárbol derecho", {"50 60"}, 1},
      {"El 60 está solo en una hoja: el nodo se quita del árbol", {"60"}, 1},
      {"Se quita el nodo [60]. En total: 2 comparaciones", {}, 2}}},
    {"eliminar_segunda_sin_derecho_con_central",
     {40, 50, 45, 43, 60},
     {60},
     Orden123::Eliminar,
     50,
     {{"El 50 no tiene subárbol derecho: lo reemplaza el mayor de su subárbol central, el 45", {"40 50", "43 45"}},
      {"El nodo [40 50] toma el valor 45; ahora elimino el 45 de su subárbol central", {"40 45", "43 45"}, 0},
      {"El 45 sale de su nodo, que se queda con el 43", {"43 45"}, 0},
      {"Sin el 45, el nodo queda [43]. En total: 4 comparaciones", {"43"}, 1}}},
    // The neighbour that moves up lies two levels below the subtree's top: [45 47]([43 44]([41],,),,).
    {"eliminar_primera_con_menor_hondo_en_el_centro",
     {40, 50, 45, 47, 43, 44, 41},
     {},
     Orden123::Eliminar,
     40,
     {{"El 40 tiene subárbol central: lo reemplaza el menor de ese subárbol, el 41", {"40 50", "41"}},
      {"El nodo [40 50] toma el valor 41; ahora elimino el 41 de su subárbol central", {"41 50", "41"}, 0},
      {"Comparo 41 con 45 y 47: es menor que el 45, sigo por la izquierda", {"45 47"}, 0},
      {"Comparo 41 con 43 y 44: es menor que el 43, sigo por la izquierda", {"43 44"}, 0},
      {"El 41 está solo en una hoja: el nodo se quita del árbol", {"41"}, 0},
      {"Se quita el nodo [41]. En total: 6 comparaciones", {}, 1}}},
    // [60 70]([55 57]([52],,),,) on the right.
    {"eliminar_segunda_con_menor_hondo_a_la_derecha",
     {40, 50, 60, 70, 55, 57, 52},
     {},
     Orden123::Eliminar,
     50,
     {{"El 50 tiene subárbol derecho: lo reemplaza el menor de ese subárbol, el 52", {"40 50", "52"}},
      {"El nodo [40 50] toma el valor 52; ahora elimino el 52 de su subárbol derecho", {"40 52", "52"}, 0},
      {"Comparo 52 con 60 y 70: es menor que el 60, sigo por la izquierda", {"60 70"}, 0},
      {"Comparo 52 con 55 y 57: es menor que el 55, sigo por la izquierda", {"55 57"}, 0},
      {"El 52 está solo en una hoja: el nodo se quita del árbol", {"52"}, 0},
      {"Se quita el nodo [52]. En total: 7 comparaciones", {}, 1}}},
    {"eliminar_primera_sin_central_con_menor_hondo_a_la_derecha",
     {40, 50, 60, 70, 55, 57, 52},
     {},
     Orden123::Eliminar,
     40,
     {{"El 40 no tiene subárbol central pero sí derecho: el 50 pasa a su lugar y el menor del subárbol derecho, el 52, "
       "al del 50",
       {"40 50", "52"}},
      {"El nodo [40 50] toma el valor 52 en lugar del 50", {"40 52", "52"}, 0},
      {"El nodo [40 52] toma el valor 50 en lugar del 40", {"50 52"}, 1},
      {"Ahora elimino el 52 del subárbol derecho", {"50 52"}, 1},
      {"Comparo 52 con 60 y 70: es menor que el 60, sigo por la izquierda", {"60 70"}, 1},
      {"Comparo 52 con 55 y 57: es menor que el 55, sigo por la izquierda", {"55 57"}, 1},
      {"El 52 está solo en una hoja: el nodo se quita del árbol", {"52"}, 1},
      {"Se quita el nodo [52]. En total: 6 comparaciones", {}, 2}}},
    // [43 45](,,[46 47](,,[48])) in the centre, and no right subtree.
    {"eliminar_segunda_con_mayor_hondo_en_el_centro",
     {40, 50, 43, 45, 46, 47, 48},
     {},
     Orden123::Eliminar,
     50,
     {{"El 50 no tiene subárbol derecho: lo reemplaza el mayor de su subárbol central, el 48", {"40 50", "48"}},
      {"El nodo [40 50] toma el valor 48; ahora elimino el 48 de su subárbol central", {"40 48", "48"}, 0},
      {"Comparo 48 con 43 y 45: es mayor que el 45, sigo por la derecha", {"43 45"}, 0},
      {"Comparo 48 con 46 y 47: es mayor que el 47, sigo por la derecha", {"46 47"}, 0},
      {"El 48 está solo en una hoja: el nodo se quita del árbol", {"48"}, 0},
      {"Se quita el nodo [48]. En total: 7 comparaciones", {}, 1}}},
    {"eliminar_unica_con_hijo_izquierdo",
     {40, 50, 30},
     {50},
     Orden123::Eliminar,
     40,
     {{"El 40 solo tiene hijo izquierdo: ese hijo ocupa el lugar de su nodo", {"40", "30"}},
      {"Se quita el nodo [40]: el nodo [30] ocupa su lugar. En total: 1 comparación", {"30"}, 0}}},
    {"eliminar_primera_con_solo_hijo_izquierdo",
     {40, 50, 30},
     {},
     Orden123::Eliminar,
     40,
     {{"El 40 sale de su nodo, que se queda con el 50 y su hijo izquierdo", {"40 50"}},
      {"Sin el 40, el nodo queda [50]. En total: 1 comparación", {"50"}, 0}}},
    {"eliminar_segunda_con_solo_hijo_izquierdo",
     {40, 50, 30},
     {},
     Orden123::Eliminar,
     50,
     {{"El 50 sale de su nodo, que se queda con el 40 y su hijo izquierdo", {"40 50"}},
      {"Sin el 50, el nodo queda [40]. En total: 2 comparaciones", {"40"}, 0}}},
    {"eliminar_ausente",
     Base123,
     {},
     Orden123::Eliminar,
     36,
     {{"Comparo 36 con 40 y 50: es menor que el 40, sigo por la izquierda", {"40 50"}},
      {"Comparo 36 con 30 y 35: es mayor que el 35, sigo por la derecha", {"30 35"}},
      {"El 36 no está en el árbol. En total: 4 comparaciones", {}}}},
    {"eliminar_en_el_vacio",
     {},
     {},
     Orden123::Eliminar,
     36,
     {{"El árbol está vacío: el 36 no está en el árbol. En total: 0 comparaciones", {}}}},
};

// The marks are whole nodes, so the expected strings change with the copy: a step on copy 0 marks
// "43 50" where the step before it, on the given tree, marked "40 50".
TEST(Pasos123, EachCommandIsDescribedStepByStep)
{
    for (const Caso123& caso : Casos123) {
        SCOPED_TRACE(caso.Nombre);
        // Kept alive until Ver has run, and not const because the deletions below replace it.
        A123::Arbol arbol = Arboles123::Construir(caso.Elementos);
        for (int e : caso.Eliminados)
            arbol = A123::Eliminar(std::move(arbol), e);
        Pasos<A123> pasos;
        switch (caso.Comando) {
        case Orden123::Insertar:
            pasos = PasosDe::Insertar(arbol.get(), caso.Elemento);
            break;
        case Orden123::Buscar:
            pasos = PasosDe::Buscar(arbol.get(), caso.Elemento);
            break;
        case Orden123::Eliminar:
            pasos = PasosDe::Eliminar(arbol.get(), caso.Elemento);
            break;
        }
        EXPECT_EQ(Ver(pasos, arbol.get()), caso.Esperados);
    }
}

// How deep an insertion may go: the steps refuse one exactly where the command does, a new node
// being allowed on the deepest level a file holds and never below it.

constexpr int Fondo = Registros::ProfundidadMaxima;

// A 2-3 tree file of a chain of nodes with two keys, each the right child of the one before: keys
// 10, 20, ..., 20 * largo.
std::string CadenaDeDosClaves(int largo)
{
    // Written as records and not made by insertions, so the chain gets exactly the requested
    // number of levels.
    std::string bytes;
    // Record k holds the keys 20k+10 and 20k+20 and names record k+1 as its right child; the last
    // one has -1 there. The two -1 in the middle leave its other children empty. With largo 2 the
    // nodes are [10 20] and [30 40].
    for (int k = 0; k < largo; ++k)
        bytes += ArbolesDePrueba::Registro(20 * k + 10, -1, -1, 20 * k + 20, k + 1 < largo ? k + 1 : -1);
    return bytes;
}

struct CasoProfundo
{
    const char* Nombre;
    std::string Archivo; // the tree
    // These must go in without any message; one that is refused fails the test.
    std::vector<int> Antes; // inserted into it first
    std::int32_t Elemento;
    // Whether the element would need a node below the deepest level allowed. The steps and the
    // command are both held to this one answer.
    bool Rechazado;
};

// Asks the same question twice on the same tree, first of the steps and then of the command, and
// expects the same answer. The node type is named by the caller, and the function that describes
// the insertion is passed in, since AVL uses InsertarAVL where the others use Insertar.
template<class Nodo, class Describir>
void ProbarProfundidad(const std::vector<CasoProfundo>& casos, Describir describir)
{
    for (const CasoProfundo& caso : casos) {
        SCOPED_TRACE(caso.Nombre);
        std::optional<typename Nodo::Arbol> leido = ArbolesDePrueba::Abrir<Nodo>(caso.Archivo);
        // A file that could not be opened ends the function here, before the empty optional is
        // read.
        ASSERT_TRUE(leido.has_value());
        typename Nodo::Arbol arbol = std::move(*leido);
        // The callback turns any message into a failure, so a refused preparation cannot go
        // unnoticed and leave the test on another tree than the row describes.
        for (int e : caso.Antes)
            arbol = Nodo::Insertar(std::move(arbol), e, [](const std::string& texto) { FAIL() << texto; });
        // The steps have to be made before the real insertion, which takes the tree over and may
        // add the very node whose place is being asked about.
        const Pasos<Nodo> pasos = describir(arbol.get(), caso.Elemento);
        // The refusal is recognised by this part of the text, in whichever step it stands. If the
        // wording in the steps changes, this search has to change with it, or the rows expecting a
        // refusal fail.
        const bool enPasos = std::any_of(pasos.Lista.begin(), pasos.Lista.end(), [](const auto& paso) {
            return paso.Texto.find(": no se inserta") != std::string::npos;
        });
        std::vector<std::string> avisos;
        arbol = Nodo::Insertar(std::move(arbol), caso.Elemento,
                               [&avisos](const std::string& texto) { avisos.push_back(texto); });
        // A refusal has to give exactly one message, the one about depth, and an accepted
        // insertion none. Any other complaint of the command fails the row as well.
        EXPECT_EQ(avisos, caso.Rechazado ? std::vector<std::string>{MensajeProfundidad} : std::vector<std::string>{});
        EXPECT_EQ(enPasos, caso.Rechazado);
    }
}

// Chains of Fondo levels and of one level less; elements 0 .. largo - 1 down the right.
const std::vector<CasoProfundo> CasosProfundosBinarios = {
    {"below the deepest level", ArbolesDePrueba::Cadena(Fondo), {}, Fondo, true},
    {"on the deepest level", ArbolesDePrueba::Cadena(Fondo - 1), {}, Fondo - 1, false},
    {"high up in a deep tree", ArbolesDePrueba::Cadena(Fondo), {}, -1, false},
};

TEST(PasosProfundos, TheOrderedTreesRefuseWhereTheCommandRefuses)
{
    // Fondo goes to the right of the last element, Fondo - 1, and would lie on level Fondo + 1:
    // refused. In the chain one level shorter, the element Fondo - 1 lands on level Fondo itself:
    // accepted. The -1 goes to the left of the 0 at the root, on level 2, which shows that a deep
    // tree still takes elements higher up.
    ProbarProfundidad<Arbin>(CasosProfundosBinarios,
                             [](const Arbin* arbol, std::int32_t e) { return PasosDe::Insertar(arbol, e); });
}

TEST(PasosProfundos, TheAvlTreeRefusesWhereTheCommandRefuses)
{
    // Uses the same chains with the call for the AVL window, which adds steps about the factors. A
    // chain is far out of balance, but nothing here asks for a repair.
    ProbarProfundidad<AVL>(CasosProfundosBinarios,
                           [](const AVL* arbol, std::int32_t e) { return PasosDe::InsertarAVL(arbol, e); });
}

// Down the right through nodes with two keys; and down the left through nodes of one key that kept
// a left child (keys largo .. 1), whose last node is given its second key first.
TEST(PasosProfundos, The123TreeRefusesWhereTheCommandRefuses)
{
    // The first chain ends in the key 20 * Fondo, so 20 * Fondo + 10 needs a node one level too
    // deep. On the left, the last node has the single key 1: without the 0 inserted first, -5
    // would enter that node and no new one would be needed. With [0 1] full, -5 has to go below
    // it. The element is -5 because -1 is refused for a reason of its own.
    ProbarProfundidad<A123>(
        {
            {"below the deepest level, on the right", CadenaDeDosClaves(Fondo), {}, 20 * Fondo + 10, true},
            {"on the deepest level, on the right", CadenaDeDosClaves(Fondo - 1), {}, 20 * Fondo - 10, false},
            {"below the deepest level, on the left", ArbolesDePrueba::Cadena123(Fondo), {0}, -5, true},
            {"on the deepest level, on the left", ArbolesDePrueba::Cadena123(Fondo - 1), {0}, -5, false},
            {"high up in a deep tree", CadenaDeDosClaves(Fondo), {}, 5, false},
        },
        [](const A123* arbol, std::int32_t e) { return PasosDe::Insertar(arbol, e); });
}

// The syntax window.

struct CasoArmar
{
    const char* Nombre;
    std::string Expresion;
    std::vector<Visto> Esperados;
};

// Positions in the texts count from 1: in (a+b) the sign is at 3 and the operands at 2 and 4. An
// operator's node is made before its operands, and every reading step adds one node and one copy,
// so ((a*3)-a) ends on copy 4 with five nodes. The closing step shows the last copy again. An
// expression that gives no node still has a copy 0, with an empty tree and no marks.
const std::vector<CasoArmar> CasosArmar = {
    {"suma",
     "(a+b)",
     {{"Leo «(» (posición 1) y busco el operador de su grupo: «+» (posición 3): nodo de suma; su operando izquierdo "
       "empieza en la posición 2 y el derecho en la 4",
       {"+"},
       0},
      {"Leo «a» (posición 2): una variable, hoja del árbol; la a entra en la tabla", {"a"}, 1},
      {"Leo «b» (posición 4): una variable, hoja del árbol; la b entra en la tabla", {"b"}, 2},
      {"El árbol está armado", {"+"}, 2}}},
    {"grupos_anidados",
     "((a*3)-a)",
     {{"Leo «(» (posición 1) y busco el operador de su grupo: «-» (posición 7): nodo de resta; su operando izquierdo "
       "empieza en la posición 2 y el derecho en la 8",
       {"-"},
       0},
      {"Leo «(» (posición 2) y busco el operador de su grupo: «*» (posición 4): nodo de multiplicación; su operando "
       "izquierdo empieza en la posición 3 y el derecho en la 5",
       {"*"},
       1},
      {"Leo «a» (posición 3): una variable, hoja del árbol; la a entra en la tabla", {"a"}, 2},
      {"Leo «3» (posición 5): un número, hoja del árbol", {"3"}, 3},
      {"Leo «a» (posición 8): una variable, hoja del árbol; la a ya está en la tabla", {"a"}, 4},
      {"El árbol está armado", {"-"}, 4}}},
    {"incompleta",
     "(a",
     {{"Falta texto para el operando que empieza en la posición 1: el árbol queda a medio armar", {}, 0}}},
    {"vacia", "", {{"La expresión está vacía: no hay árbol que armar", {}, 0}}},
};

// The nodes in the order Armar makes them.
void Preorden(const ArbSin* nodo, std::vector<const ArbSin*>& nodos)
{
    if (!nodo)
        return;
    // The node goes in before its subtrees. The caller relies on this order: the last entry is
    // then the node made last, as long as Armar makes an operator first, then its left operand and
    // then its right one.
    nodos.push_back(nodo);
    Preorden(nodo->Izq.get(), nodos);
    Preorden(nodo->Der.get(), nodos);
}

std::string Prefijo(const ArbSin* nodo)
{
    // The expression ((a*3)-a) gives "-*a3a". An absent node adds nothing, so an empty tree gives
    // the empty string.
    return nodo ? Clave(nodo) + Prefijo(nodo->Izq.get()) + Prefijo(nodo->Der.get()) : "";
}

// The table's letters, in order.
std::string Letras(const TabSim* nodo)
{
    // Goes left, node, right, so the letters come out in the order of the table: "ab" for (a+b).
    // The values of the variables are left out, since Armar only enters the letters.
    return nodo ? Letras(nodo->Izq.get()) + nodo->Info + Letras(nodo->Der.get()) : "";
}

TEST(PasosSintaxis, ArmarReadsTheTokensAndMakesOneNodeEach)
{
    for (const CasoArmar& caso : CasosArmar) {
        SCOPED_TRACE(caso.Nombre);
        const auto lista = Lista::Cargar(caso.Expresion);
        const Pasos<ArbSin, CopiaSintaxis> pasos = PasosDe::Armar(*lista);
        // There is no tree on the window yet, hence the null pointer: a step that marked a node
        // without naming a copy would fail in Ver. The template arguments are written out because
        // a bare nullptr gives no node type, and the extra parentheses keep their comma from
        // splitting the arguments of the macro.
        EXPECT_EQ((Ver<ArbSin, CopiaSintaxis>(pasos, nullptr)), caso.Esperados);

        // The last copy is what Armar builds, table included; each reading step marks the node it
        // made, the last one made in its copy.
        TabSim::Tabla tabla;
        // Armar fills tabla while it builds, so the table can be compared only after this call.
        // The callback drops the messages, which the expression "(a" may cause.
        const ArbSin::Arbol real = ArbSin::Armar(*lista, 0, tabla, [](const std::string&) {});
        ASSERT_FALSE(pasos.Copias.empty());
        EXPECT_EQ(Prefijo(pasos.Copias.back().Arbol.get()), Prefijo(real.get()));
        EXPECT_EQ(Letras(pasos.Copias.back().Tabla.get()), Letras(tabla.get()));
        for (const auto& paso : pasos.Lista) {
            // Steps that begin otherwise make no node: the closing one marks the root, and those
            // for missing text or an empty expression mark nothing.
            if (!paso.Texto.starts_with("Leo "))
                continue;
            std::vector<const ArbSin*> hechos;
            Preorden(pasos.Copias.at(static_cast<std::size_t>(paso.Copia)).Arbol.get(), hechos);
            // Compares addresses within the copy the step shows. In ((a*3)-a) the two nodes for a
            // have the same key, so the table of keys alone could not tell whether the right one
            // is marked.
            EXPECT_EQ(paso.Nodos, std::vector<const ArbSin*>{hechos.back()}) << paso.Texto;
        }
    }
}

struct CasoEvaluar
{
    const char* Nombre;
    std::string Expresion;
    // Values given to the variables before evaluating. Every variable used in an expression of the
    // table has one here.
    std::vector<std::pair<char, std::int32_t>> Valores;
    std::vector<Visto> Esperados;
};

// Operands come before their operator. A number gets no step but counts as visited: (7/2) has two
// steps and 3 nodes. Sums wrap round in 32 bits, so 2147483647 + 1 gives -2147483648, and
// quotients lose their fraction. A division by zero, or one whose result does not fit, ends the
// list without a total. The lowest value is written as -2147483647 - 1 because 2147483648 by
// itself is too large for a 32-bit int.
const std::vector<CasoEvaluar> CasosEvaluar = {
    {"operandos_antes_que_el_operador",
     "((a*3)-b)",
     {{'a', 5}, {'b', 7}},
     {{"La variable a vale 5", {"a"}},
      {"5 * 3 = 15", {"*", "a", "3"}},
      {"La variable b vale 7", {"b"}},
      {"15 - 7 = 8", {"-", "*", "b"}},
      {"La expresión vale 8. En total: 5 nodos visitados", {"-"}}}},
    {"operando_negativo",
     "(3-(a*2))",
     {{'a', 4}},
     {{"La variable a vale 4", {"a"}},
      {"4 * 2 = 8", {"*", "a", "2"}},
      {"3 - 8 = -5", {"-", "3", "*"}},
      {"La expresión vale -5. En total: 5 nodos visitados", {"-"}}}},
    {"la_suma_da_la_vuelta",
     "(a+1)",
     {{'a', 2147483647}},
     {{"La variable a vale 2147483647", {"a"}},
      {"2147483647 + 1 = -2147483648", {"+", "a", "1"}},
      {"La expresión vale -2147483648. En total: 3 nodos visitados", {"+"}}}},
    {"cociente_truncado",
     "(7/2)",
     {},
     {{"7 / 2 = 3", {"/", "7", "2"}}, {"La expresión vale 3. En total: 3 nodos visitados", {"/"}}}},
    {"division_por_cero",
     "((8/0)+a)",
     {{'a', 1}},
     {{"8 / 0: división por cero; la evaluación se detiene", {"/", "8", "0"}}}},
    {"cociente_que_no_cabe",
     "(a/b)",
     {{'a', -2147483647 - 1}, {'b', -1}},
     {{"La variable a vale -2147483648", {"a"}},
      {"La variable b vale -1", {"b"}},
      {"-2147483648 / (-1): el cociente no cabe en 32 bits; la evaluación se detiene", {"/", "a", "b"}}}},
};

// Order matters in the body: Armar enters the letters in the table, then the values are assigned
// to them, and only then can the steps of the evaluation be made.
TEST(PasosSintaxis, EvaluarGivesEachOperationInTheOrderItIsComputed)
{
    for (const CasoEvaluar& caso : CasosEvaluar) {
        SCOPED_TRACE(caso.Nombre);
        const auto lista = Lista::Cargar(caso.Expresion);
        // An expression that cannot be built whole would give a tree with operands missing, and
        // its steps would say nothing about the row, so the test ends here.
        ASSERT_EQ(ArbSin::Armable(*lista), ArbSin::Armado::Posible);
        TabSim::Tabla tabla;
        const ArbSin::Arbol arbol = ArbSin::Armar(*lista, 0, tabla, [](const std::string&) {});
        for (const auto& [letra, valor] : caso.Valores)
            TabSim::Asignar(tabla.get(), letra, valor);
        const Pasos<ArbSin, CopiaSintaxis> pasos = PasosDe::Evaluar(arbol.get(), tabla.get());
        EXPECT_EQ(Ver(pasos, arbol.get()), caso.Esperados);
        // Evaluating does not change the tree, so no copies are needed and all the steps show the
        // given one.
        EXPECT_TRUE(pasos.Copias.empty());
    }
}

TEST(PasosSintaxis, EvaluarTheEmptyTree)
{
    const Pasos<ArbSin, CopiaSintaxis> pasos = PasosDe::Evaluar(nullptr, nullptr);
    // The cast gives the null pointer a type, without which the node type could not be deduced
    // from both arguments. The expected list has one step and, unlike the other evaluations that
    // finish, no count of visited nodes. The parentheses around it keep the commas inside the
    // braces from being taken as separators by the macro.
    EXPECT_EQ(Ver(pasos, static_cast<const ArbSin*>(nullptr)),
              (std::vector<Visto>{{"El árbol está vacío: vale 0", {}}}));
}

} // namespace
