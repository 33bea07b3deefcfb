#include "trees/Pasos.h"

#include "trees/A123.h"
#include "trees/Avisos.h"
#include "trees/Avl.h"
#include "trees/Instantanea.h"
#include "trees/Lista.h"
#include "trees/PasosComunes.h"
#include "trees/Registros.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

using namespace PasosComunes;

template<class Nodo, class Copia>
void Anotar(Pasos<Nodo, Copia>& pasos, std::string texto, std::vector<const Nodo*> nodos = {}, int copia = -1)
{
    typename Pasos<Nodo, Copia>::Paso paso;
    paso.Texto = std::move(texto);
    paso.Nodos = std::move(nodos);
    paso.Copia = copia;
    pasos.Lista.push_back(std::move(paso));
}

// The ordered binary trees (Arbin, AVL).

template<class Nodo>
const Nodo* Hijo(const Nodo* nodo, std::int32_t e)
{
    return e < nodo->Info ? nodo->Izq.get() : nodo->Der.get();
}

// A way from the root: true for each step to the left, false to the right.
using Camino = std::vector<bool>;

// The steps of OrdenBinario::Insertar; the way to the new node's place, or nothing when e is refused.
template<class Nodo>
std::optional<Camino> DescribirInsercion(Pasos<Nodo>& pasos, const Nodo* raiz, std::int32_t e)
{
    if (!raiz) {
        Anotar(pasos, "El árbol está vacío: el " + Num(e) + " será la raíz");
        return Camino{};
    }
    Camino camino;
    const Nodo* p = raiz;
    while (true) {
        if (e == p->Info) {
            Anotar(pasos, "El " + Num(e) + " ya está en el árbol", {p});
            return std::nullopt;
        }
        Anotar(pasos, Comparacion(e, p->Info), {p});
        camino.push_back(e < p->Info);
        const Nodo* siguiente = Hijo(p, e);
        if (!siguiente)
            break;
        p = siguiente;
    }
    // The new node stands one level below the last one compared, the root being level 1.
    if (!Registros::NivelAdmisible(static_cast<int>(camino.size()) + 1)) {
        Anotar(pasos,
               "El " + Num(e) + " quedaría a más de " + Num(Registros::ProfundidadMaxima)
                   + " niveles de la raíz: no se inserta",
               {p});
        return std::nullopt;
    }
    Anotar(pasos,
           "Aquí no hay nodo: el " + Num(e) + (e < p->Info ? " va a la izquierda del " : " va a la derecha del ")
               + Num(p->Info),
           {p});
    return camino;
}

// The steps of OrdenBinario::Eliminar: the node found is a leaf, which goes; or it has a right
// child, and takes the smallest element of its right subtree, which is then deleted there (so on,
// down the right subtrees); or it has only a left child, which takes its place. The way to where a
// node leaves the tree, or nothing when e is absent.
template<class Nodo>
std::optional<Camino> DescribirEliminacion(Pasos<Nodo>& pasos, const Nodo* raiz, std::int32_t e)
{
    if (!raiz) {
        Anotar(pasos, "El árbol está vacío: el " + Num(e) + " no está en el árbol");
        return std::nullopt;
    }
    Camino camino;
    const Nodo* p = raiz;
    bool anidada = false; // deleting the element that moved up into a node above
    while (true) {
        while (p && e != p->Info) {
            Anotar(pasos, Comparacion(e, p->Info), {p});
            camino.push_back(e < p->Info);
            p = Hijo(p, e);
        }
        if (!p) {
            // Only an absent e, in a tree whose order holds: the element that moved up is always there.
            Anotar(pasos, "El " + Num(e) + (anidada ? " no está en ese subárbol" : " no está en el árbol"));
            return anidada ? std::optional<Camino>(camino) : std::nullopt;
        }
        if (!p->Izq && !p->Der) {
            Anotar(pasos, "El " + Num(e) + " es una hoja: se quita del árbol", {p});
            return camino;
        }
        if (p->Der) {
            const Nodo* menor = p->Der.get();
            while (menor->Izq)
                menor = menor->Izq.get();
            Anotar(pasos,
                   "El " + Num(e) + " tiene hijo derecho: lo reemplaza el menor de su subárbol derecho, el "
                       + Num(menor->Info),
                   {p, menor});
            Anotar(pasos,
                   "El " + Num(e) + " toma el valor " + Num(menor->Info) + "; ahora elimino el " + Num(menor->Info)
                       + " de su subárbol derecho",
                   {p});
            e = menor->Info;
            camino.push_back(false);
            p = p->Der.get();
            anidada = true;
            continue;
        }
        Anotar(pasos, "El " + Num(e) + " solo tiene hijo izquierdo: el " + Num(p->Izq->Info) + " ocupa su lugar",
               {p, p->Izq.get()});
        return camino;
    }
}

template<class Nodo>
const Nodo* Seguir(const Nodo* raiz, const Camino& camino, std::vector<const Nodo*>* nodos)
{
    const Nodo* p = raiz;
    for (bool izquierda : camino) {
        if (!p)
            break;
        if (nodos)
            nodos->push_back(p);
        p = izquierda ? p->Izq.get() : p->Der.get();
    }
    if (p && nodos)
        nodos->push_back(p);
    return p;
}

// Postorder, as OrdenBinario::Altura computes it; the subtree's height.
template<class Nodo>
std::int32_t DescribirAltura(Pasos<Nodo>& pasos, const Nodo* nodo)
{
    if (!nodo)
        return 0;
    const std::int32_t izq = DescribirAltura(pasos, nodo->Izq.get());
    const std::int32_t der = DescribirAltura(pasos, nodo->Der.get());
    const std::int32_t altura = 1 + std::max(izq, der);
    if (!nodo->Izq && !nodo->Der)
        Anotar(pasos, "El " + Num(nodo->Info) + " es una hoja: su altura es 1", {nodo});
    else
        Anotar(pasos,
               "El " + Num(nodo->Info) + " tiene altura " + Num(altura) + ": uno más que la mayor de sus subárboles ("
                   + Num(izq) + " a la izquierda, " + Num(der) + " a la derecha)",
               {nodo});
    return altura;
}

// Postorder, as OrdenBinario::Peso counts: each node after its subtrees. The subtree's weight;
// contados runs on over the whole tree.
template<class Nodo>
std::int32_t DescribirPeso(Pasos<Nodo>& pasos, const Nodo* nodo, std::int32_t& contados)
{
    if (!nodo)
        return 0;
    const std::int32_t izq = DescribirPeso(pasos, nodo->Izq.get(), contados);
    const std::int32_t der = DescribirPeso(pasos, nodo->Der.get(), contados);
    const std::int32_t peso = izq + der + 1;
    ++contados;
    if (!nodo->Izq && !nodo->Der)
        Anotar(pasos, "Cuento el " + Num(nodo->Info) + ": es una hoja, 1 nodo; llevo " + Num(contados), {nodo});
    else
        Anotar(pasos,
               "Cuento el " + Num(nodo->Info) + ": su subárbol tiene " + Num(izq) + " + " + Num(der)
                   + " + 1 = " + Num(peso) + " nodos; llevo " + Num(contados),
               {nodo});
    return peso;
}

// As OrdenBinario::Completo: the node, then its left subtree, and its right one only when the left
// one is complete.
template<class Nodo>
bool DescribirCompleto(Pasos<Nodo>& pasos, const Nodo* nodo)
{
    if (!nodo->Izq && !nodo->Der) {
        Anotar(pasos, "El " + Num(nodo->Info) + " es una hoja", {nodo});
        return true;
    }
    if (!nodo->Izq || !nodo->Der) {
        Anotar(pasos, "El " + Num(nodo->Info) + " tiene un solo hijo: el árbol no es completo", {nodo});
        return false;
    }
    Anotar(pasos, "El " + Num(nodo->Info) + " tiene dos hijos: miro su subárbol izquierdo y luego el derecho",
           {nodo, nodo->Izq.get(), nodo->Der.get()});
    return DescribirCompleto(pasos, nodo->Izq.get()) && DescribirCompleto(pasos, nodo->Der.get());
}

template<class Nodo>
void DescribirHojas(Pasos<Nodo>& pasos, const Nodo* nodo, std::int32_t& hojas)
{
    if (!nodo)
        return;
    if (!nodo->Izq && !nodo->Der) {
        ++hojas;
        Anotar(pasos, "El " + Num(nodo->Info) + " es una hoja: se quita", {nodo});
        return;
    }
    DescribirHojas(pasos, nodo->Izq.get(), hojas);
    DescribirHojas(pasos, nodo->Der.get(), hojas);
}

// The factor of every node on the way, from the deepest up, in the working copy.
void DescribirFactores(Pasos<AVL>& pasos, int copia, const Camino& camino)
{
    std::vector<const AVL*> nodos;
    Seguir<AVL>(pasos.Copias[static_cast<std::size_t>(copia)].get(), camino, &nodos);
    for (auto it = nodos.rbegin(); it != nodos.rend(); ++it) {
        // The copy is the steps' own: its Factor fields may be brought up to date.
        const std::int32_t factor = AVL::FactorBalance(const_cast<AVL*>(*it));
        Anotar(pasos,
               "El " + Num((*it)->Info) + " tiene factor " + Num(factor)
                   + (AVL::EnBalance(factor) ? "" : ": está desbalanceado"),
               {*it}, copia);
    }
}

} // namespace

namespace PasosDe {

template<class Nodo>
Pasos<Nodo> Insertar(const Nodo* raiz, std::int32_t e)
{
    Pasos<Nodo> pasos;
    DescribirInsercion(pasos, raiz, e);
    return pasos;
}

template<class Nodo>
Pasos<Nodo> Buscar(const Nodo* raiz, std::int32_t e)
{
    Pasos<Nodo> pasos;
    if (!raiz) {
        Anotar(pasos, "El árbol está vacío: el " + Num(e) + " no está en el árbol");
        return pasos;
    }
    const Nodo* p = raiz;
    while (p && e != p->Info) {
        Anotar(pasos, Comparacion(e, p->Info), {p});
        p = Hijo(p, e);
    }
    if (p)
        Anotar(pasos, "El " + Num(e) + " está en el árbol", {p});
    else
        Anotar(pasos, "El " + Num(e) + " no está en el árbol");
    return pasos;
}

template<class Nodo>
Pasos<Nodo> Eliminar(const Nodo* raiz, std::int32_t e)
{
    Pasos<Nodo> pasos;
    DescribirEliminacion(pasos, raiz, e);
    return pasos;
}

template<class Nodo>
Pasos<Nodo> EliminarHojas(const Nodo* raiz)
{
    Pasos<Nodo> pasos;
    if (!raiz) {
        Anotar(pasos, std::string("El árbol está vacío: no hay hojas que quitar"));
        return pasos;
    }
    std::int32_t hojas = 0;
    DescribirHojas(pasos, raiz, hojas);
    Anotar(pasos, hojas == 1 ? std::string("Se quita 1 hoja") : "Se quitan " + Num(hojas) + " hojas");
    return pasos;
}

template<class Nodo>
Pasos<Nodo> Altura(const Nodo* raiz)
{
    Pasos<Nodo> pasos;
    const std::int32_t altura = DescribirAltura(pasos, raiz);
    Anotar(pasos, (raiz ? "La altura del árbol es " : "El árbol está vacío: su altura es ") + Num(altura),
           raiz ? std::vector<const Nodo*>{raiz} : std::vector<const Nodo*>{});
    return pasos;
}

template<class Nodo>
Pasos<Nodo> Peso(const Nodo* raiz)
{
    Pasos<Nodo> pasos;
    std::int32_t contados = 0;
    const std::int32_t peso = DescribirPeso(pasos, raiz, contados);
    if (!raiz)
        Anotar(pasos, std::string("El árbol está vacío: no tiene nodos"));
    else
        Anotar(pasos, peso == 1 ? std::string("El árbol tiene 1 nodo") : "El árbol tiene " + Num(peso) + " nodos");
    return pasos;
}

template<class Nodo>
Pasos<Nodo> Completo(const Nodo* raiz)
{
    Pasos<Nodo> pasos;
    if (!raiz)
        Anotar(pasos, std::string("El árbol está vacío: no es completo"));
    else if (DescribirCompleto(pasos, raiz))
        Anotar(pasos, std::string("Cada nodo tiene dos hijos o ninguno: el árbol es completo"));
    return pasos;
}

template Pasos<Arbin> Insertar<Arbin>(const Arbin*, std::int32_t);
template Pasos<Arbin> Buscar<Arbin>(const Arbin*, std::int32_t);
template Pasos<Arbin> Eliminar<Arbin>(const Arbin*, std::int32_t);
template Pasos<Arbin> EliminarHojas<Arbin>(const Arbin*);
template Pasos<Arbin> Altura<Arbin>(const Arbin*);
template Pasos<Arbin> Peso<Arbin>(const Arbin*);
template Pasos<Arbin> Completo<Arbin>(const Arbin*);
template Pasos<AVL> Insertar<AVL>(const AVL*, std::int32_t);
template Pasos<AVL> Buscar<AVL>(const AVL*, std::int32_t);
template Pasos<AVL> Eliminar<AVL>(const AVL*, std::int32_t);
template Pasos<AVL> EliminarHojas<AVL>(const AVL*);
template Pasos<AVL> Altura<AVL>(const AVL*);
template Pasos<AVL> Peso<AVL>(const AVL*);
template Pasos<AVL> Completo<AVL>(const AVL*);

Pasos<AVL> InsertarAVL(const AVL* raiz, std::int32_t e)
{
    Pasos<AVL> pasos;
    const std::optional<Camino> camino = DescribirInsercion(pasos, raiz, e);
    if (!camino)
        return pasos;
    pasos.Copias.push_back(AVL::Insertar(Instantanea::AVLDe(Instantanea::Guardar(raiz)), e, Callar));
    const AVL* nuevo = Seguir<AVL>(pasos.Copias[0].get(), *camino, nullptr);
    Anotar(pasos, "Así queda el árbol con el " + Num(e), {nuevo}, 0);
    DescribirFactores(pasos, 0, *camino);
    return pasos;
}

Pasos<AVL> EliminarAVL(const AVL* raiz, std::int32_t e)
{
    Pasos<AVL> pasos;
    const std::optional<Camino> camino = DescribirEliminacion(pasos, raiz, e);
    if (!camino)
        return pasos;
    pasos.Copias.push_back(AVL::Eliminar(Instantanea::AVLDe(Instantanea::Guardar(raiz)), e));
    if (!pasos.Copias[0]) {
        Anotar(pasos, "Sin el " + Num(e) + " el árbol queda vacío", {}, 0);
        return pasos;
    }
    Anotar(pasos, "Así queda el árbol sin el " + Num(e), {}, 0);
    DescribirFactores(pasos, 0, *camino);
    return pasos;
}

} // namespace PasosDe
