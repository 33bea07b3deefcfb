#include "trees/A123.h"
#include "trees/Pasos.h"
#include "trees/PasosComunes.h"
#include "trees/Registros.h"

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

// The 2-3 tree.

// The node's keys in words: "nodo del 40", "nodo del 40 y el 50".
std::string NodoDe(const A123& nodo)
{
    return "nodo del " + Num(nodo.Info1) + (nodo.TieneDosClaves() ? " y el " + Num(nodo.Info2) : "");
}

// The comparisons of a search for e (not a key of the node) and the child it goes on into, as
// A123's own searches choose it.
const A123* Rama(Pasos<A123>& pasos, const A123* nodo, std::int32_t e)
{
    if (!nodo->TieneDosClaves()) {
        Anotar(pasos, Comparacion(e, nodo->Info1), {nodo});
        return e < nodo->Info1 ? nodo->Izq.get() : nodo->Der.get();
    }
    const std::string comparo = "Comparo " + Num(e) + " con " + Num(nodo->Info1) + " y " + Num(nodo->Info2);
    if (e < nodo->Info1) {
        Anotar(pasos, comparo + ": es menor que el " + Num(nodo->Info1) + ", sigo por la izquierda", {nodo});
        return nodo->Izq.get();
    }
    if (e < nodo->Info2) {
        Anotar(pasos, comparo + ": está entre los dos, sigo por el centro", {nodo});
        return nodo->Centro.get();
    }
    Anotar(pasos, comparo + ": es mayor que el " + Num(nodo->Info2) + ", sigo por la derecha", {nodo});
    return nodo->Der.get();
}

std::string LugarDe(const A123& nodo, std::int32_t e)
{
    if (e < nodo.Info1)
        return "a la izquierda del ";
    if (nodo.TieneDosClaves() && e < nodo.Info2)
        return "en el centro del ";
    return "a la derecha del ";
}

// The node holding the smallest key of the subtree, as A123::Menor finds it.
const A123* NodoMenor(const A123* nodo)
{
    while (nodo->Izq)
        nodo = nodo->Izq.get();
    return nodo;
}

// The node holding the largest key of the subtree, as A123::Mayor finds it, and that key.
std::pair<const A123*, std::int32_t> NodoMayor(const A123* nodo)
{
    while (nodo->TieneDosClaves() && nodo->Der)
        nodo = nodo->Der.get();
    return {nodo, nodo->TieneDosClaves() ? nodo->Info2 : nodo->Info1};
}

// The steps of A123::Eliminar in the subtree nodo; anidada when e is the neighbour that moved up.
void DescribirEliminacion123(Pasos<A123>& pasos, const A123* nodo, std::int32_t e, bool anidada)
{
    while (nodo) {
        if (e == nodo->Info1) {
            const std::string clave = "El " + Num(e);
            if (nodo->EsHoja()) {
                if (nodo->TieneDosClaves())
                    Anotar(pasos, clave + " sale de su nodo, que se queda con el " + Num(nodo->Info2), {nodo});
                else
                    Anotar(pasos, clave + " está solo en una hoja: el nodo se quita del árbol", {nodo});
                return;
            }
            if (nodo->Centro) {
                const A123* menor = NodoMenor(nodo->Centro.get());
                Anotar(pasos,
                       clave + " tiene subárbol central: lo reemplaza el menor de ese subárbol, el "
                           + Num(menor->Info1),
                       {nodo, menor});
                Anotar(pasos,
                       clave + " toma el valor " + Num(menor->Info1) + "; ahora elimino el " + Num(menor->Info1)
                           + " del subárbol central",
                       {nodo});
                e = menor->Info1;
                nodo = nodo->Centro.get();
                anidada = true;
                continue;
            }
            if (nodo->Der) {
                const A123* menor = NodoMenor(nodo->Der.get());
                Anotar(pasos,
                       clave + " no tiene subárbol central pero sí derecho: el " + Num(nodo->Info2)
                           + " pasa a su lugar y el menor del subárbol derecho, el " + Num(menor->Info1) + ", al del "
                           + Num(nodo->Info2),
                       {nodo, menor});
                Anotar(pasos, "Ahora elimino el " + Num(menor->Info1) + " del subárbol derecho", {nodo});
                e = menor->Info1;
                nodo = nodo->Der.get();
                anidada = true;
                continue;
            }
            if (nodo->TieneDosClaves())
                Anotar(pasos,
                       clave + " sale de su nodo, que se queda con el " + Num(nodo->Info2) + " y su hijo izquierdo",
                       {nodo});
            else
                Anotar(pasos, clave + " solo tiene hijo izquierdo: ese hijo ocupa el lugar de su nodo",
                       {nodo, nodo->Izq.get()});
            return;
        }
        if (nodo->TieneDosClaves() && e == nodo->Info2) {
            const std::string clave = "El " + Num(e);
            if (nodo->Der) {
                const A123* menor = NodoMenor(nodo->Der.get());
                Anotar(pasos,
                       clave + " tiene subárbol derecho: lo reemplaza el menor de ese subárbol, el "
                           + Num(menor->Info1),
                       {nodo, menor});
                Anotar(pasos,
                       clave + " toma el valor " + Num(menor->Info1) + "; ahora elimino el " + Num(menor->Info1)
                           + " del subárbol derecho",
                       {nodo});
                e = menor->Info1;
                nodo = nodo->Der.get();
                anidada = true;
                continue;
            }
            if (nodo->Centro) {
                const auto [mayor, m] = NodoMayor(nodo->Centro.get());
                Anotar(pasos,
                       clave + " no tiene subárbol derecho: lo reemplaza el mayor de su subárbol central, el " + Num(m),
                       {nodo, mayor});
                Anotar(pasos,
                       clave + " toma el valor " + Num(m) + "; ahora elimino el " + Num(m) + " del subárbol central",
                       {nodo});
                e = m;
                nodo = nodo->Centro.get();
                anidada = true;
                continue;
            }
            Anotar(pasos,
                   clave + " sale de su nodo, que se queda con el " + Num(nodo->Info1)
                       + (nodo->EsHoja() ? "" : " y su hijo izquierdo"),
                   {nodo});
            return;
        }
        nodo = Rama(pasos, nodo, e);
    }
    Anotar(pasos, "El " + Num(e) + (anidada ? " no está en ese subárbol" : " no está en el árbol"));
}

} // namespace

namespace PasosDe {

Pasos<A123> Insertar(const A123* raiz, std::int32_t e)
{
    Pasos<A123> pasos;
    if (e == A123::Vacio) {
        Anotar(pasos, std::string("El -1 no se puede insertar: el árbol lo usa para marcar un lugar vacío"));
        return pasos;
    }
    if (!raiz) {
        Anotar(pasos, "El árbol está vacío: el " + Num(e) + " será la raíz");
        return pasos;
    }
    const A123* p = raiz;
    int nivel = 1; // of p
    while (true) {
        if (!p->TieneDosClaves()) {
            if (e == p->Info1) {
                Anotar(pasos, "El " + Num(e) + " ya está en el árbol", {p});
                return pasos;
            }
            if (e < p->Info1 && p->Izq) {
                Anotar(pasos, Comparacion(e, p->Info1), {p});
                p = p->Izq.get();
                ++nivel;
                continue;
            }
            Anotar(pasos,
                   "El nodo del " + Num(p->Info1) + " tiene una sola clave: el " + Num(e)
                       + (e < p->Info1 ? " entra en él, antes del " : " entra en él, después del ") + Num(p->Info1),
                   {p});
            return pasos;
        }
        if (p->EsClave(e)) {
            Anotar(pasos, "El " + Num(e) + " ya está en el árbol", {p});
            return pasos;
        }
        const A123* siguiente = Rama(pasos, p, e);
        if (!siguiente)
            break;
        p = siguiente;
        ++nivel;
    }
    if (!Registros::NivelAdmisible(nivel + 1)) {
        Anotar(pasos,
               "El " + Num(e) + " quedaría a más de " + Num(Registros::ProfundidadMaxima)
                   + " niveles de la raíz: no se inserta",
               {p});
        return pasos;
    }
    Anotar(pasos, "Aquí no hay nodo: el " + Num(e) + " va en un nodo nuevo, " + LugarDe(*p, e) + NodoDe(*p), {p});
    return pasos;
}

Pasos<A123> Buscar(const A123* raiz, std::int32_t e)
{
    Pasos<A123> pasos;
    if (!raiz) {
        Anotar(pasos, "El árbol está vacío: el " + Num(e) + " no está en el árbol");
        return pasos;
    }
    const A123* p = raiz;
    while (p && !p->EsClave(e))
        p = Rama(pasos, p, e);
    if (p)
        Anotar(pasos, "El " + Num(e) + " está en el árbol", {p});
    else
        Anotar(pasos, "El " + Num(e) + " no está en el árbol");
    return pasos;
}

Pasos<A123> Eliminar(const A123* raiz, std::int32_t e)
{
    Pasos<A123> pasos;
    if (!raiz) {
        Anotar(pasos, "El árbol está vacío: el " + Num(e) + " no está en el árbol");
        return pasos;
    }
    DescribirEliminacion123(pasos, raiz, e, false);
    return pasos;
}

} // namespace PasosDe
