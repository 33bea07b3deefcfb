/*
 * Turns tree commands into lists of steps in Spanish, each a sentence with the nodes it speaks of,
 * for ordered binary, AVL, 2-3 and syntax trees. Searches, counts and the walks down to a place
 * read the caller's tree without changing it, and their steps hold plain pointers into it, so that
 * tree must stay alive and unaltered while the steps are in use. AVL insertion, deletion and
 * balancing, and the building of a syntax tree, also run the real command on a tree kept in
 * Copias; later steps name that copy by index and mark its nodes. A Camino of left and right turns
 * links both halves: it is found in the tree before the command and followed again in the copy
 * after it. The wording repeats the decisions of the commands themselves, so a change in how a
 * command chooses a branch or a replacement has to be made here too.
 */
#include "trees/Pasos.h"

#include "trees/A123.h"
#include "trees/Avisos.h"
#include "trees/Avl.h"
#include "trees/Lista.h"
#include "trees/Registros.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

std::string Num(std::int32_t e)
{
    return std::to_string(e);
}

// Appends one step. copia is the index in pasos.Copias of the tree the nodes belong to; -1 means
// that they belong to the tree the caller passed in, or that the step shows no copy.
template<class Nodo, class Copia>
void Anotar(Pasos<Nodo, Copia>& pasos, std::string texto, std::vector<const Nodo*> nodos = {}, int copia = -1)
{
    pasos.Lista.push_back({std::move(texto), std::move(nodos), copia});
}

// The ordered binary trees (Arbin, AVL).

std::string Comparacion(std::int32_t e, std::int32_t info)
{
    // Equality has to be ruled out first, since an equal value would be reported as greater.
    // Comparacion(30, 40) reads "Comparo 30 con 40: es menor, sigo por la izquierda".
    return "Comparo " + Num(e) + " con " + Num(info)
        + (e < info ? ": es menor, sigo por la izquierda" : ": es mayor, sigo por la derecha");
}

// Uses the same test as Comparacion, so the sentence and the branch taken agree. nodo must not be
// null; the result is null where the branch is empty.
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
        // An empty way is a success: the new node's place is the root itself. It differs from
        // nullopt, on which InsertarAVL stops without making a copy.
        return Camino{};
    }
    Camino camino;
    const Nodo* p = raiz;
    while (true) {
        // Tested before the comparison step, because Comparacion and Hijo would both send an equal
        // value to the right.
        if (e == p->Info) {
            Anotar(pasos, "El " + Num(e) + " ya está en el árbol", {p});
            return std::nullopt;
        }
        Anotar(pasos, Comparacion(e, p->Info), {p});
        // One entry for each node compared. Inserting 40 under 50, whose left child is 30, records
        // true at 50 and false at 30; the way {true, false} leads to the empty place at level 3.
        camino.push_back(e < p->Info);
        const Nodo* siguiente = Hijo(p, e);
        // Leaves before p advances, so p is still the future parent, which the messages below name
        // and mark.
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
        // The comparisons already noted stay in the list. The caller learns from nullopt that the
        // tree will not change.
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
        // Goes down to e, or to the empty place where it would be. After a replacement the same
        // loop looks for the element that moved up, and camino keeps growing from the root.
        while (p && e != p->Info) {
            Anotar(pasos, Comparacion(e, p->Info), {p});
            camino.push_back(e < p->Info);
            p = Hijo(p, e);
        }
        if (!p) {
            // Only an absent e, in a tree whose order holds: the element that moved up is always there.
            Anotar(pasos, "El " + Num(e) + (anidada ? " no está en ese subárbol" : " no está en el árbol"));
            // In the nested case a value has already been replaced higher up, so the tree did
            // change and the way is returned; an absent e at the outset changes nothing and gives
            // nullopt.
            return anidada ? std::optional<Camino>(camino) : std::nullopt;
        }
        if (!p->Izq && !p->Der) {
            Anotar(pasos, "El " + Num(e) + " es una hoja: se quita del árbol", {p});
            // The way ends at the place the leaf leaves empty. Seguir copes with that: it collects
            // the ancestors and returns null.
            return camino;
        }
        if (p->Der) {
            const Nodo* menor = p->Der.get();
            // The smallest element of an ordered subtree is its leftmost node, which may still
            // have a right child. The outer loop then treats that node like any other deletion.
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
            // Changed only after both steps above have quoted the old e. Deleting 50 whose right
            // child is 70, with 60 as a leaf to its left: e becomes 60, the way takes false to
            // reach 70, the comparison with 70 adds true, and 60 goes as a leaf.
            e = menor->Info;
            camino.push_back(false);
            p = p->Der.get();
            anidada = true;
            continue;
        }
        // Neither a leaf nor a node with a right child, so Izq is not null here. The way ends at
        // the place the left child moves into, which makes that child the first node whose factor
        // is looked at afterwards.
        Anotar(pasos, "El " + Num(e) + " solo tiene hijo izquierdo: el " + Num(p->Izq->Info) + " ocupa su lugar",
               {p, p->Izq.get()});
        return camino;
    }
}

// Follows camino from raiz and returns the node at its end, or null if that place is empty. nodos,
// when given, receives the nodes passed from the root down, including the last one if it exists.
// With {true} and a root whose left child is gone, it gets the root alone and the result is null.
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
    // An empty subtree has height 0 and adds no step, which makes a leaf 1 + max(0, 0) = 1. For 50
    // with just a left leaf 30, the steps are 30 with height 1 and then 50 with 1 + max(1, 0) = 2.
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
    // Raised after both subtrees are done, so "llevo" is the node's position in postorder, while
    // peso concerns its own subtree. For 50 with leaves 30 and 70, 30 is number 1, 70 is number 2,
    // and 50 weighs 1 + 1 + 1 = 3 and is number 3.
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
    // nodo must not be null: Completo checks the root, and the recursion below is reached only
    // with both children present.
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
    // The && stops the walk at the first node with a single child, so the step that explains the
    // failure is the last one in the list.
    return DescribirCompleto(pasos, nodo->Izq.get()) && DescribirCompleto(pasos, nodo->Der.get());
}

// Notes the leaves from left to right and adds them to hojas, which the caller sets to zero. The
// tree is not altered while it is walked, so a parent about to lose both children is not taken for
// a leaf.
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

// The AVL tree.

using MapaAVL = std::unordered_map<const AVL*, AVL*>;

// A deep copy of every field; mapa, when given, gets each node's copy.
AVL::Arbol CopiarAVL(const AVL* nodo, MapaAVL* mapa = nullptr)
{
    if (!nodo)
        return nullptr;
    auto copia = std::make_unique<AVL>();
    copia->Info = nodo->Info;
    copia->Factor = nodo->Factor;
    copia->Cursor = nodo->Cursor;
    copia->X = nodo->X;
    copia->Y = nodo->Y;
    // The raw pointer stays good after the copy is returned: moving the unique_ptr passes on
    // ownership and leaves the node where it is.
    if (mapa)
        (*mapa)[nodo] = copia.get();
    copia->Izq = CopiarAVL(nodo->Izq.get(), mapa);
    copia->Der = CopiarAVL(nodo->Der.get(), mapa);
    return copia;
}

// The subtree's height, or -1 when a node in it is out of balance.
std::int32_t AlturaEnBalance(const AVL* nodo)
{
    if (!nodo)
        return 0;
    const std::int32_t izq = AlturaEnBalance(nodo->Izq.get());
    // Once the left side has failed, the right one is not walked. Failure has to be negative
    // because 0 is the valid height of an empty subtree.
    const std::int32_t der = izq < 0 ? -1 : AlturaEnBalance(nodo->Der.get());
    if (der < 0 || !AVL::EnBalance(izq - der))
        return -1;
    return 1 + std::max(izq, der);
}

// Works from heights alone, neither reading nor writing Factor, so it can judge a copy without
// disturbing the factors it shows. An empty tree counts as balanced.
bool Balanceado(const AVL* raiz)
{
    return AlturaEnBalance(raiz) >= 0;
}

// The factor of every node on the way, from the deepest up, in the working copy.
void DescribirFactores(Pasos<AVL>& pasos, int copia, const Camino& camino)
{
    std::vector<const AVL*> nodos;
    Seguir<AVL>(pasos.Copias[static_cast<std::size_t>(copia)].get(), camino, &nodos);
    // Seguir collects from the root down, and the steps go the other way, from the place of the
    // change towards the root, as the repair does.
    for (auto it = nodos.rbegin(); it != nodos.rend(); ++it) {
        // The copy is the steps' own: its Factor fields may be brought up to date.
        const std::int32_t factor = AVL::FactorBalance(const_cast<AVL*>(*it));
        Anotar(pasos,
               "El " + Num((*it)->Info) + " tiene factor " + Num(factor)
                   + (AVL::EnBalance(factor) ? "" : ": está desbalanceado"),
               {*it}, copia);
    }
}

// Handed to the real commands when they run for the sake of a copy: what they report is dropped,
// and the reader gets just the steps.
const Avisos Callar = [](const std::string&) {};

// Starts in lower case because Recorrido appends it to two different openings.
const std::string RecorroTodo
    = "recorro todo el árbol: en cada nodo, primero su subárbol izquierdo, luego el nodo y después su derecho";

// AVL::BalancearTras as it goes, over a working copy. Each rotation is shown with the tree before
// it and after it, while the copies stay within a budget; the rest are made and counted, and the
// last copy is always the tree as the command leaves it.
class Balanceo : public AVL::Testigo
{
public:
    // pasos is held by reference and has to outlive this object. limite is the number of copies
    // against which Detallar weighs showing another rotation.
    Balanceo(Pasos<AVL>& pasos, std::int32_t ultimoElemento, std::size_t limite)
        : pasos_(pasos)
        , ultimoElemento_(ultimoElemento)
        , limite_(limite)
    { }

    // The second walk is the one over the whole tree after an insertion's path.
    void Recorrido(const AVL* arbol, std::int32_t modo) override
    {
        // The counter tells the first walk from a later one. Only the later one takes a copy,
        // since rotations of the first walk may have changed the tree without being shown.
        if (recorridos_++ > 0) {
            const int copia = Copia(arbol);
            Anotar(pasos_, "El camino del " + Num(ultimoElemento_) + " no basta: " + RecorroTodo, {}, copia);
        } else if (modo == 1) {
            Anotar(pasos_, "Balanceo por el camino del " + Num(ultimoElemento_) + ", desde abajo hacia la raíz");
        } else {
            Anotar(pasos_, "Para balancear " + RecorroTodo);
        }
    }

    // Decides once whether there is room to show this rotation and leaves the answer in detallar_,
    // where Rotado finds it. That way the step before a rotation and the step after it are both
    // shown or both left out.
    void Desbalanceado(const AVL* arbol, const AVL& nodo, const AVL& hijo, AVL::Giro giro) override
    {
        detallar_ = Detallar();
        if (!detallar_)
            return;
        // Factors are the left height minus the right one, so a factor of 2 leans left and hijo is
        // the left child; -2 leans right. The text relies on nodo.Factor being up to date when
        // this is called.
        const bool porIzquierda = nodo.Factor > 1;
        const std::string inicio = "El " + Num(nodo.Info) + " está desbalanceado (factor " + Num(nodo.Factor)
            + "); su hijo " + (porIzquierda ? "izquierdo" : "derecho") + " tiene factor " + Num(hijo.Factor);
        std::string texto;
        switch (giro) {
        case AVL::Giro::Izquierda:
            texto = ": rotación simple a la izquierda sobre el " + Num(nodo.Info);
            break;
        case AVL::Giro::Derecha:
            texto = ": rotación simple a la derecha sobre el " + Num(nodo.Info);
            break;
        case AVL::Giro::IzquierdaDerecha:
            texto = ": rotación doble izquierda-derecha sobre el " + Num(nodo.Info)
                + " (primero a la izquierda sobre el " + Num(hijo.Info) + ")";
            break;
        case AVL::Giro::DerechaIzquierda:
            texto = ": rotación doble derecha-izquierda sobre el " + Num(nodo.Info) + " (primero a la derecha sobre el "
                + Num(hijo.Info) + ")";
            break;
        // Nothing is rotated here, and hechas_ is not touched. If this is all that happens,
        // Balancear ends up reporting that there was no rotation to make.
        case AVL::Giro::Ninguno:
            texto = ", también fuera de balance: aquí no roto";
            break;
        }
        // Has to run before the EnCopia calls below: it may make a new copy and refill mapa_, and
        // the nodes marked must belong to the copy whose index goes into the step.
        const int copia = Copia(arbol);
        Anotar(pasos_, inicio + texto, {EnCopia(&nodo), EnCopia(&hijo)}, copia);
    }

    void Rotado(const AVL* arbol, const AVL& nuevo, const AVL& anterior) override
    {
        // The working tree has just changed, so the last copy is out of date. Without this Copia
        // would hand back the tree from before the rotation for the step that shows it afterwards.
        alDia_ = false;
        ++hechas_;
        if (!detallar_) {
            // A rotation without room is counted but not copied. alDia_ stays false, so whoever
            // next asks for a copy gets a fresh one with this change in it.
            ++calladas_;
            return;
        }
        const int copia = Copia(arbol);
        Anotar(pasos_, "Después de la rotación: el " + Num(nuevo.Info) + " ocupa el lugar del " + Num(anterior.Info),
               {EnCopia(&nuevo), EnCopia(&anterior)}, copia);
    }

    // The last copy, once the repair is over: the tree as the command leaves it, with the factors
    // its last computations wrote (they change nothing else, so the copy may predate them).
    int Final(const AVL* arbol)
    {
        // Comes before the loop so that mapa_ pairs the working nodes with those of the last copy.
        // The loop reads the working nodes, which must therefore still be alive: call this while
        // the repaired tree is held.
        const int copia = Copia(arbol);
        for (const auto& [nodo, enCopia] : mapa_)
            enCopia->Factor = nodo->Factor;
        return copia;
    }
    int Calladas() const { return calladas_; }
    int Hechas() const { return hechas_; }

private:
    // Room for the copies before and after one more rotation, and the final one.
    bool Detallar() const { return pasos_.Copias.size() + (alDia_ ? 1 : 2) < limite_; }

    // The working tree as it stands, in a copy (the last one when nothing changed since).
    int Copia(const AVL* arbol)
    {
        if (!alDia_) {
            // The old pairs lead into an earlier copy and would mark the wrong tree. Steps already
            // noted are not affected, because their nodes belong to copies that stay in Copias,
            // and growth of that vector moves the owning pointers, not the nodes.
            mapa_.clear();
            pasos_.Copias.push_back(CopiarAVL(arbol, &mapa_));
            alDia_ = true;
        }
        return static_cast<int>(pasos_.Copias.size()) - 1;
    }

    // at throws std::out_of_range for a node that is not in the last copy, so both marked nodes
    // have to be part of the tree last given to Copia.
    const AVL* EnCopia(const AVL* nodo) const { return mapa_.at(nodo); }

    Pasos<AVL>& pasos_;
    std::int32_t ultimoElemento_;
    std::size_t limite_;
    // Whether the last copy still matches the shape of the working tree. It starts false because
    // no copy exists yet, Copia sets it and Rotado clears it.
    bool alDia_ = false;
    bool detallar_ = false; // whether the rotation under way is shown
    MapaAVL mapa_; // working node to its node in the last copy, while alDia_
    // Walks announced so far; beyond the first, Recorrido words the step as a continuation.
    int recorridos_ = 0;
    // Rotations made without steps of their own; they are included in hechas_ as well.
    int calladas_ = 0;
    int hechas_ = 0;
};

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
    // With one key the choice is between Izq and Der, and Centro plays no part. The result is null
    // where the child is missing, which tells callers that the search ends at this node.
    if (!nodo->TieneDosClaves()) {
        Anotar(pasos, Comparacion(e, nodo->Info1), {nodo});
        return e < nodo->Info1 ? nodo->Izq.get() : nodo->Der.get();
    }
    const std::string comparo = "Comparo " + Num(e) + " con " + Num(nodo->Info1) + " y " + Num(nodo->Info2);
    if (e < nodo->Info1) {
        Anotar(pasos, comparo + ": es menor que el " + Num(nodo->Info1) + ", sigo por la izquierda", {nodo});
        return nodo->Izq.get();
    }
    // e is already known to be greater than Info1 here. In a node with 40 and 60, 50 goes to
    // Centro, 30 to Izq and 70 to Der.
    if (e < nodo->Info2) {
        Anotar(pasos, comparo + ": está entre los dos, sigo por el centro", {nodo});
        return nodo->Centro.get();
    }
    Anotar(pasos, comparo + ": es mayor que el " + Num(nodo->Info2) + ", sigo por la derecha", {nodo});
    return nodo->Der.get();
}

// Names the same side Rama would choose, for a child that does not exist yet. It ends in "del " so
// that NodoDe can follow: "en el centro del nodo del 40 y el 60".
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
    // nodo must not be null. The smallest key is the Info1 of the node returned, which is the
    // field the callers read.
    while (nodo->Izq)
        nodo = nodo->Izq.get();
    return nodo;
}

// The node holding the largest key of the subtree, as A123::Mayor finds it, and that key.
std::pair<const A123*, std::int32_t> NodoMayor(const A123* nodo)
{
    // A node with one key ends the descent and gives Info1. A node with two keys but no right
    // child gives Info2, since in an ordered tree what hangs to its left or centre is smaller: 40
    // and 60 without Der give 60.
    while (nodo->TieneDosClaves() && nodo->Der)
        nodo = nodo->Der.get();
    return {nodo, nodo->TieneDosClaves() ? nodo->Info2 : nodo->Info1};
}

// The steps of A123::Eliminar in the subtree nodo; anidada when e is the neighbour that moved up.
void DescribirEliminacion123(Pasos<A123>& pasos, const A123* nodo, std::int32_t e, bool anidada)
{
    // Each turn either goes down one child or replaces a key and goes on with the replacement
    // inside the subtree it came from. The tree itself is not changed; that is enough, because a
    // replacement touches a node above the subtree still to be walked.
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
            // The central subtree holds the keys between Info1 and Info2, so its smallest is the
            // next one after Info1 and keeps the node in order.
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
            // With nothing between the two keys, the next one after Info1 is Info2, and the gap it
            // leaves is filled from the right. Deleting 40 from a node with 40 and 60, whose right
            // subtree starts at 70, leaves 60 and 70 in the node, and 70 is then deleted below.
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
        // The check for two keys comes first so that the unused Info2 of a one-key node is not
        // taken for a match.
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
            // Without larger keys below, Info2 is replaced by the key just before it. Deleting 60
            // from a node with 40 and 60, whose central subtree goes up to 55, leaves 40 and 55,
            // and 55 is then deleted from the centre.
            if (nodo->Centro) {
                const auto [mayor, m] = NodoMayor(nodo->Centro.get());
                Anotar(pasos,
                       clave + " no tiene subárbol derecho: lo reemplaza el mayor de su subárbol central, el " + Num(m),
                       {nodo, mayor});
                Anotar(pasos,
                       clave + " toma el valor " + Num(m) + "; ahora elimino el " + Num(m) + " del subárbol central",
                       {nodo});
                // As in the other replacements, e changes after both steps have been noted; clave
                // was built beforehand and still names the old key.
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
        // e is not a key of this node, as Rama requires. A null result ends the loop and leads to
        // the step that says e is absent.
        nodo = Rama(pasos, nodo, e);
    }
    Anotar(pasos, "El " + Num(e) + (anidada ? " no está en ese subárbol" : " no está en el árbol"));
}

// The syntax tree.

// A character of the typed text (Latin-1) in UTF-8.
std::string Utf8(char c)
{
    // The conversion to unsigned matters where char is signed: a letter above 0x7F would be
    // negative and pass for ASCII. Latin-1 ends at 0xFF, so two bytes are enough: 0xF1 gives 0xC0
    // | 3 = 0xC3 and 0x80 | 0x31 = 0xB1.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80)
        return std::string(1, c);
    return {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F))};
}

// A token as the steps quote it.
std::string Caracter(char c)
{
    return "«" + Utf8(c) + "»";
}

std::string Operacion(std::int32_t tipo)
{
    switch (tipo) {
    case ArbSin::Suma:
        return "suma";
    case ArbSin::Resta:
        return "resta";
    case ArbSin::Multiplicacion:
        return "multiplicación";
    case ArbSin::Division:
        return "división";
    default:
        return "";
    }
}

// Whatever is not one of the first three comes out as a division, so this is meant for the four
// operator types, the only ones DescribirEvaluacion passes.
std::string Signo(std::int32_t tipo)
{
    switch (tipo) {
    case ArbSin::Suma:
        return "+";
    case ArbSin::Resta:
        return "-";
    case ArbSin::Multiplicacion:
        return "*";
    default:
        return "/";
    }
}

// A right operand below zero is written in parentheses: 5 - (-2).
std::string Operando(std::int32_t v)
{
    return v < 0 ? "(" + Num(v) + ")" : Num(v);
}

using PasosSintaxis = Pasos<ArbSin, CopiaSintaxis>;

// The value of the subtree as ArbSin::Evaluar computes it: operands first, the left one before the
// right one, and each operator's arithmetic done by ArbSin::Evaluar itself on the two values. False
// once an operation fails; its step says why.
bool DescribirEvaluacion(PasosSintaxis& pasos, const ArbSin* nodo, const TabSim* tabla, std::int32_t& valor)
{
    // Set before anything else, so that a missing operand, as in a half-built tree, is worth 0 and
    // so is a node of a type not handled below.
    valor = 0;
    if (!nodo)
        return true;
    switch (nodo->Tipo) {
    case ArbSin::Suma:
    case ArbSin::Resta:
    case ArbSin::Multiplicacion:
    case ArbSin::Division: {
        std::int32_t izq = 0;
        std::int32_t der = 0;
        // The || keeps the right operand from being evaluated once the left one has failed, so the
        // step with the failure stays the last one.
        if (!DescribirEvaluacion(pasos, nodo->Izq.get(), tabla, izq)
            || !DescribirEvaluacion(pasos, nodo->Der.get(), tabla, der))
            return false;
        std::vector<const ArbSin*> marcados{nodo};
        // A missing child takes part in the sum as 0 but cannot be marked, so only the ones that
        // exist are added.
        for (const ArbSin* hijo : {nodo->Izq.get(), nodo->Der.get()}) {
            if (hijo)
                marcados.push_back(hijo);
        }
        // A throwaway tree of one operator and two operands, so that the arithmetic and its
        // failures are those of the real evaluation. Only Info is set in the operands, which
        // relies on a default ArbSin being evaluated as a number. With 7 and -2 under a
        // subtraction, cuenta is "7 - (-2)" and valor 9.
        ArbSin operacion;
        operacion.Tipo = nodo->Tipo;
        operacion.Izq = std::make_unique<ArbSin>();
        operacion.Izq->Info = izq;
        operacion.Der = std::make_unique<ArbSin>();
        operacion.Der->Info = der;
        const std::string cuenta = Num(izq) + " " + Signo(nodo->Tipo) + " " + Operando(der);
        try {
            // The operands are already plain values, so no symbol table is needed.
            valor = ArbSin::Evaluar(&operacion, nullptr);
        } catch (const ErrorEvaluacion&) {
            // The two failures are told apart by the divisor. The one that is not by zero is
            // -2147483648 / -1, whose result, 2147483648, is one more than 32 bits with sign can
            // hold.
            Anotar(pasos,
                   cuenta
                       + (der == 0 ? ": división por cero; la evaluación se detiene"
                                   : ": el cociente no cabe en 32 bits; la evaluación se detiene"),
                   std::move(marcados));
            return false;
        }
        Anotar(pasos, cuenta + " = " + Num(valor), std::move(marcados));
        return true;
    }
    case ArbSin::Numero:
        // No step of its own: the number is seen in the step of the operator that uses it.
        valor = nodo->Info;
        return true;
    case ArbSin::Variable: {
        // In a variable node Info holds the letter's character code, which is the key looked up in
        // the table.
        const char letra = static_cast<char>(nodo->Info);
        valor = TabSim::Buscar(tabla, letra);
        Anotar(pasos, Utf8(letra) + " vale " + Num(valor), {nodo});
        return true;
    }
    default:
        return true;
    }
}

} // namespace

namespace PasosDe {

template<class Nodo>
Pasos<Nodo> Insertar(const Nodo* raiz, std::int32_t e)
{
    Pasos<Nodo> pasos;
    // The way is not needed here: the steps stop at the new node's place and no copy is made.
    // InsertarAVL is the variant that goes on to show the resulting tree.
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
    // The null test comes first, as the walk ends either on e or past the last node; p tells the
    // two apart afterwards.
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
    // The count covers the leaves of the tree as it stands, including the root when it is alone.
    Anotar(pasos, hojas == 1 ? std::string("Se quita 1 hoja") : "Se quitan " + Num(hojas) + " hojas");
    return pasos;
}

template<class Nodo>
Pasos<Nodo> Altura(const Nodo* raiz)
{
    Pasos<Nodo> pasos;
    // For an empty tree this returns 0 without noting anything, so the closing step is then the
    // only one, and it marks no node.
    const std::int32_t altura = DescribirAltura(pasos, raiz);
    Anotar(pasos, (raiz ? "La altura del árbol es " : "El árbol está vacío: su altura es ") + Num(altura),
           raiz ? std::vector<const Nodo*>{raiz} : std::vector<const Nodo*>{});
    return pasos;
}

template<class Nodo>
Pasos<Nodo> Peso(const Nodo* raiz)
{
    Pasos<Nodo> pasos;
    // Shared by the whole recursion; when it ends, contados and peso are equal.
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
    // There is no closing step for an incomplete tree: DescribirCompleto has already ended with
    // the node that has a single child.
    if (!raiz)
        Anotar(pasos, std::string("El árbol está vacío: no es completo"));
    else if (DescribirCompleto(pasos, raiz))
        Anotar(pasos, std::string("Cada nodo tiene dos hijos o ninguno: el árbol es completo"));
    return pasos;
}

// The template bodies live in this source file, so other units can link only to the instances
// listed here. Another tree type needs its own seven lines.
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
    // These steps mark nodes of the caller's tree, and those below mark nodes of copy 0. Without a
    // way the insertion was refused and no copy is made.
    const std::optional<Camino> camino = DescribirInsercion(pasos, raiz, e);
    if (!camino)
        return pasos;
    pasos.Copias.push_back(AVL::Insertar(CopiarAVL(raiz), e, Callar));
    // The way was found before the insertion and is followed in the result, which works as long as
    // AVL::Insertar hangs the new node in that place without rotating. For a tree that was empty
    // the way is empty too, and this is the new root.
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
    pasos.Copias.push_back(AVL::Eliminar(CopiarAVL(raiz), e));
    // Deleting the only node leaves a null tree in Copias. The step still refers to copy 0, so
    // whoever shows it has to accept an empty copy.
    if (!pasos.Copias[0]) {
        Anotar(pasos, "Sin el " + Num(e) + " el árbol queda vacío", {}, 0);
        return pasos;
    }
    Anotar(pasos, "Así queda el árbol sin el " + Num(e), {}, 0);
    // The way leads to where a node left the tree, so the factors visited are those of its
    // ancestors and of the child that took its place, if there is one.
    DescribirFactores(pasos, 0, *camino);
    return pasos;
}

Pasos<AVL> Balancear(const AVL* raiz, std::int32_t ultimoElemento, std::int32_t ultimaOperacion)
{
    Pasos<AVL> pasos;
    // The repair takes ownership of the tree it works on, so it is given this copy and the
    // caller's tree keeps its shape.
    AVL::Arbol arbol = CopiarAVL(raiz);
    if (AVL::Balanceado(arbol.get())) {
        Anotar(pasos, std::string("El árbol ya está balanceado: no hace falta rotar"));
        return pasos;
    }
    // Every copy is a copy of the whole tree: a large one is shown in fewer of them.
    const std::int32_t peso = std::max<std::int32_t>(1, AVL::Peso(arbol.get()));
    // The copies together stay near four million nodes, within 4 and 64 copies: 1000 nodes give
    // 4000, cut to 64; 100000 give 40; 2000000 give 2, raised to 4. With a limit of 4, if each
    // rotation is announced once and done once, the first takes two copies, the second one more,
    // and the third is only counted because 3 + 1 < 4 fails.
    const std::size_t limite = static_cast<std::size_t>(std::clamp<std::int32_t>(4'000'000 / peso, 4, 64));
    Balanceo balanceo(pasos, ultimoElemento, limite);
    // The tree returned is kept in arbol because Final reads its nodes through the pairs stored in
    // balanceo.
    arbol = AVL::BalancearTras(std::move(arbol), ultimoElemento, ultimaOperacion, &balanceo);
    const int antes = static_cast<int>(pasos.Copias.size());
    const int copia = balanceo.Final(arbol.get());
    // Decided from the rotations made, not from the copies: a step about a node that could not be
    // rotated also leaves a copy behind.
    if (balanceo.Hechas() == 0)
        Anotar(pasos, std::string("No hay rotación que hacer"), {}, copia);
    else if (balanceo.Calladas() > 0)
        Anotar(pasos,
               "Hago " + Num(balanceo.Calladas()) + (balanceo.Calladas() == 1 ? " rotación más" : " rotaciones más")
                   + "; así queda el árbol",
               {}, copia);
    else if (copia >= antes)
        Anotar(pasos, std::string("Así queda el árbol"), {}, copia);
    // Looked at without touching the copy's factors, which stay as the command leaves them.
    if (Balanceado(pasos.Copias.back().get()))
        Anotar(pasos, std::string("El árbol queda balanceado"), {}, copia);
    else
        Anotar(pasos, std::string("El árbol sigue desbalanceado: balancear otra vez sigue la reparación"), {}, copia);
    return pasos;
}

Pasos<A123> Insertar(const A123* raiz, std::int32_t e)
{
    Pasos<A123> pasos;
    // Refused before looking at the tree, since a key equal to the marker could not be told from
    // an empty place.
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
            // A node with one key is left only towards an existing left child. In the other cases
            // e joins the node itself, so no level is added and the depth check further down is
            // not needed.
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
        // Has to come before Rama, which expects a value that is not a key of the node.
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
    // nivel is the level of p, the node where the search ended, and the new node would hang one
    // below it: from level 3 it would stand at level 4.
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
    // EsClave is tested before each call to Rama, whose comparisons assume that e is not in the
    // node. A null p means the search fell off the tree.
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

Pasos<ArbSin, CopiaSintaxis> Armar(const ::Lista& expresion)
{
    PasosSintaxis pasos;
    // Armar says what it reads as it goes.
    std::vector<char> tokens;
    // The readings refer to tokens by index, and the expression is a linked list, so its
    // characters are copied where they can be reached directly.
    for (const Nodo* t = expresion.Primero.get(); t; t = t->Siguiente.get())
        tokens.push_back(t->Info);
    std::vector<ArbSin::Lectura> lecturas;
    CopiaSintaxis obra;
    // The real command builds the tree and fills the table, while the callback keeps its readings
    // in order. They are turned into steps afterwards, once the tree they point into has its place
    // in Copias.
    obra.Arbol = ArbSin::Armar(expresion, 0, obra.Tabla, Callar,
                               [&lecturas](const ArbSin::Lectura& lectura) { lecturas.push_back(lectura); });
    // The nodes held in lecturas remain good: moving obra hands over the tree without relocating
    // its nodes.
    pasos.Copias.push_back(std::move(obra));
    if (tokens.empty()) {
        Anotar(pasos, std::string("La expresión está vacía: no hay árbol que armar"), {}, 0);
        return pasos;
    }

    // Token indexes start at 0 and the positions shown to the reader at 1.
    const auto posicion = [](std::int32_t k) { return Num(k + 1); };
    // One flag for each value of an unsigned char, to tell the first appearance of a variable from
    // the later ones.
    std::vector<bool> enTabla(256, false);
    for (const ArbSin::Lectura& lectura : lecturas) {
        const std::int32_t k = lectura.Inicio;
        // A reading without a node is where the building stopped. Its step closes the list, and
        // copy 0 shows the tree as far as it got.
        if (!lectura.Hecho) {
            Anotar(pasos,
                   lectura.Falla == ArbSin::Armado::Profundo
                       ? "El árbol pasaría de " + Num(Registros::ProfundidadMaxima) + " niveles: queda a medio armar"
                       : "Falta texto para el operando que empieza en la posición " + posicion(k)
                           + ": el árbol queda a medio armar",
                   {}, 0);
            return pasos;
        }
        // The token at Decide settles what the node is. For a group it is the operator found
        // further on, not the token at k where the reading starts.
        const char c = tokens[static_cast<std::size_t>(lectura.Decide)];
        std::string texto = "Leo " + Caracter(tokens[static_cast<std::size_t>(k)]) + " (posición " + posicion(k) + ")";
        if (lectura.Decide != k)
            texto
                += " y busco el operador de su grupo: " + Caracter(c) + " (posición " + posicion(lectura.Decide) + ")";
        std::vector<const ArbSin*> marcados{lectura.Hecho};
        if (EsDigito(c)) {
            Anotar(pasos, texto + ": un número, hoja del árbol", std::move(marcados), 0);
        } else if (EsLetra(c)) {
            // Used as an index into enTabla; a plain char might be negative for letters above
            // 0x7F.
            const auto letra = static_cast<unsigned char>(c);
            const std::string tabla = enTabla[letra] ? " ya está en la tabla" : " entra en la tabla";
            enTabla[letra] = true;
            Anotar(pasos, texto + ": una variable, hoja del árbol; la " + std::string(1, c) + tabla,
                   std::move(marcados), 0);
        } else {
            // Taken from the node built, not from the character: a token that is no operator
            // leaves a node of type Numero. With k = 0 and Decide = 2, the operands are said to
            // start at positions 2 and 4.
            const std::int32_t tipo = lectura.Hecho->Tipo;
            Anotar(pasos,
                   texto
                       + (tipo == ArbSin::Numero ? std::string(": no es un operador, hace un nodo que vale 0")
                                                 : ": nodo de " + Operacion(tipo))
                       + "; su operando izquierdo empieza en la posición " + posicion(k + 1) + " y el derecho en la "
                       + posicion(lectura.Decide + 1),
                   std::move(marcados), 0);
        }
    }
    Anotar(pasos, std::string("El árbol está armado"), {pasos.Copias[0].Arbol.get()}, 0);
    return pasos;
}

Pasos<ArbSin, CopiaSintaxis> Evaluar(const ArbSin* raiz, const TabSim* tabla)
{
    PasosSintaxis pasos;
    if (!raiz) {
        Anotar(pasos, std::string("El árbol está vacío: vale 0"));
        return pasos;
    }
    std::int32_t valor = 0;
    // When an operation fails, its own step already says why, so no final value is added.
    if (DescribirEvaluacion(pasos, raiz, tabla, valor))
        Anotar(pasos, "La expresión vale " + Num(valor), {raiz});
    return pasos;
}

} // namespace PasosDe
