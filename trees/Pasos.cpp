/*
 * Tells the operations of an ordered binary tree as a list of written steps, with the nodes each
 * step marks. A function in PasosDe builds a Grabadora and a Narrador bound to it, then runs the
 * matching OrdenBinario algorithm with the Narrador as listener, so the real algorithm drives the
 * story and its hooks turn events into steps. Commands that change the tree run on the recorder's
 * working copy, while queries walk the caller's tree directly. Any concluding step must be noted
 * before Cerrar, which adds the total to the last text, and Terminar comes last and yields the
 * Pasos. The AVL variants also add the balance factors along the path the narrator collected.
 */
#include "trees/Pasos.h"

#include "trees/Arbin.h"
#include "trees/Avl.h"
#include "trees/Grabadora.h"
#include "trees/OrdenBinario.h"
#include "trees/PasosComunes.h"
#include "trees/Registros.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace PasosComunes;

// "En total: 1 comparación", "En total: 4 comparaciones".
std::string Total(std::size_t n, const char* uno, const char* varios)
{
    // The singular is for exactly 1, so zero takes the plural: "En total: 0 comparaciones".
    return "En total: " + std::to_string(n) + " " + (n == 1 ? uno : varios);
}

std::string Comparaciones(std::size_t n)
{
    return Total(n, "comparación", "comparaciones");
}

std::string Visitados(std::size_t n)
{
    return Total(n, "nodo visitado", "nodos visitados");
}

// The orders the steps of an ordered tree tell.
enum class Orden
{
    // The hooks are shared, and this value picks their wording. Recorrido serves all three
    // traversals. Medido treats whatever is not Altura as Peso, and Visitado stays silent for
    // orders without a case, so a new order needs its branches there.
    Buscar,
    Insertar,
    Eliminar,
    EliminarHojas,
    Altura,
    Peso,
    Completo,
    Recorrido,
    Menor,
    Mayor
};

// Hears an ordered tree's operation (OrdenBinario's listener) and tells its steps to a recorder.
template<class Nodo>
class Narrador : public OrdenBinario::Callado
{
public:
    // Keeps a reference, so the recorder must outlive the narrator. Each command builds a fresh
    // narrator because the counters and the path are never reset.
    Narrador(Grabadora<Nodo>& grabadora, Orden orden)
        : g_(grabadora)
        , orden_(orden)
    { }

    void Comparado(const Nodo& nodo, std::int32_t e)
    {
        // Counts the comparison and adds the node to the way down. Creado and AnotarFactores rely
        // on these calls arriving from the top down, one per level.
        ++comparaciones_;
        camino_.push_back(&nodo);
        g_.Anotar(Comparacion(e, nodo.Info), {&nodo});
    }

    void Encontrado(const Nodo& nodo)
    {
        // Finding the element costs a comparison too, but the node stays off camino_: a removal
        // may destroy it, and the path is dereferenced afterwards. When eliminating, nothing is
        // told here, because Hoja, UnHijo or Sucesor describe the node found.
        ++comparaciones_;
        if (orden_ == Orden::Buscar)
            g_.Anotar("El " + Num(nodo.Info) + " está en el árbol", {&nodo});
        else if (orden_ == Orden::Insertar)
            g_.Anotar("El " + Num(nodo.Info) + " ya está en el árbol", {&nodo});
    }

    void Vacio(const Nodo* padre, std::int32_t e)
    {
        // The test of padre comes first, so an empty tree never reads a parent and falls to Izq.
        // With e = 7 under a parent 5 the empty place is on the right; with e = 3 it is on the
        // left.
        const Lado lado = padre && e > padre->Info ? Lado::Der : Lado::Izq;
        std::vector<const Nodo*> marcados;
        if (padre)
            marcados.push_back(padre);
        // Without a parent the whole tree is empty, so the text names no neighbour and no node is
        // marked. The same event means "goes here" for an insertion and "is not here" for a search
        // or a removal.
        if (!padre) {
            g_.AnotarVacio(orden_ == Orden::Insertar ? "El árbol está vacío: el " + Num(e) + " será la raíz"
                                                     : "El árbol está vacío: el " + Num(e) + " no está en el árbol",
                           nullptr, lado);
        } else if (orden_ == Orden::Insertar) {
            g_.AnotarVacio("Aquí no hay nodo: el " + Num(e)
                               + (lado == Lado::Izq ? " va a la izquierda del " : " va a la derecha del ")
                               + Num(padre->Info),
                           padre, lado, std::move(marcados));
        } else {
            g_.AnotarVacio("El " + Num(e) + " no está en el árbol: su lugar, "
                               + (lado == Lado::Izq ? "a la izquierda del " : "a la derecha del ") + Num(padre->Info)
                               + ", está vacío",
                           padre, lado, std::move(marcados));
        }
    }

    void Profundo(const Nodo* padre, std::int32_t e)
    {
        // Ends an insertion that would go too deep. creado_ stays false, so no balance factors are
        // told for a tree that did not change.
        std::vector<const Nodo*> marcados;
        if (padre)
            marcados.push_back(padre);
        g_.Anotar("El " + Num(e) + " quedaría a más de " + Num(Registros::ProfundidadMaxima)
                      + " niveles de la raíz: no se inserta",
                  std::move(marcados));
    }

    void Cambiando() { g_.AntesDeCambiar(); }

    void Creado(const Nodo& nodo)
    {
        // The new node is pushed first, so its parent is the entry just before it. Inserting 7
        // below 5 and 8 gives the path 5, 8, 7: the parent is 8, and 7 < 8 makes it the left
        // child. A path of one entry means the new node is the root.
        creado_ = true;
        camino_.push_back(&nodo);
        const Nodo* padre = camino_.size() > 1 ? camino_[camino_.size() - 2] : nullptr;
        g_.Anotar(padre ? "El " + Num(nodo.Info) + " queda como hijo "
                          + (nodo.Info < padre->Info ? "izquierdo" : "derecho") + " del " + Num(padre->Info)
                        : "El " + Num(nodo.Info) + " es la raíz del árbol",
                  {&nodo}, Efecto::Creacion);
    }

    void Hoja(const Nodo& nodo)
    {
        // The element is saved now because Quitado tells its step once the node has gone and
        // receives no reference to it.
        quitado_ = nodo.Info;
        g_.Anotar(
            "El " + Num(nodo.Info)
                + (orden_ == Orden::EliminarHojas ? " es una hoja: se quita" : " es una hoja: se quita del árbol"),
            {&nodo});
    }

    void UnHijo(const Nodo& nodo, const Nodo& hijo)
    {
        // As in Hoja, the element is kept for Quitado, which will name it beside the child that
        // moves up.
        quitado_ = nodo.Info;
        g_.Anotar("El " + Num(nodo.Info) + " solo tiene hijo izquierdo: el " + Num(hijo.Info) + " ocupa su lugar",
                  {&nodo, &hijo});
    }

    void Sucesor(const Nodo& nodo, const Nodo& sucesor)
    {
        // quitado_ is left alone because this node stays in the tree and just changes its value.
        // The element that goes is set later, when the successor is itself removed as a leaf or as
        // a node with one child.
        g_.Anotar("El " + Num(nodo.Info) + " tiene hijo derecho: lo reemplaza el menor de su subárbol derecho, el "
                      + Num(sucesor.Info),
                  {&nodo, &sucesor});
    }

    void Sobrescrito(const Nodo& nodo, std::int32_t antes, const Nodo& sucesor)
    {
        // The overwritten node joins the path here, since Encontrado left it out; the removal then
        // goes on into its right subtree, so the path stays in order from parent to child.
        // nodo.Info already holds the new value, which is why the old one comes separately in
        // antes.
        camino_.push_back(&nodo);
        g_.Anotar("El nodo del " + Num(antes) + " toma el valor " + Num(nodo.Info) + "; ahora elimino el "
                      + Num(nodo.Info) + " de su subárbol derecho",
                  {&nodo, &sucesor}, Efecto::Sobrescritura);
    }

    void Quitado(const Nodo* padre, Lado lado, const Nodo* lugar)
    {
        // lugar is the child that took the vacant place, or null when a leaf went. It joins the
        // path because its own factor belongs to the AVL window.
        ++quitados_;
        const std::string hijo = lado == Lado::Izq ? "izquierdo" : "derecho";
        if (lugar)
            camino_.push_back(lugar);
        // The second case covers a successor that hung directly from the overwritten node.
        // Removing 5 whose right child is the leaf 8 turns the 5 into 8 and then takes away the
        // leaf, so parent and removed element are both 8; the general wording would say that
        // without the 8 the 8 loses a child. With neither lugar nor padre, the root was the last
        // node.
        if (lugar)
            g_.Anotar("El " + Num(lugar->Info) + " ya ocupa el lugar del " + Num(quitado_), {lugar}, Efecto::Quita);
        else if (padre && padre->Info == quitado_)
            g_.Anotar("Sin la hoja del " + Num(quitado_) + ", el nodo que tomó su valor queda sin hijo " + hijo,
                      {padre}, Efecto::Quita);
        else if (padre)
            g_.Anotar("Sin el " + Num(quitado_) + ", el " + Num(padre->Info) + " queda sin hijo " + hijo, {padre},
                      Efecto::Quita);
        else
            g_.Anotar("Sin el " + Num(quitado_) + ", el árbol queda vacío", {}, Efecto::Quita);
    }

    void Visitado(const Nodo& nodo)
    {
        // Shares visitados_ with Medido, so an algorithm that reported a node through both hooks
        // would count it twice.
        ++visitados_;
        switch (orden_) {
        case Orden::Recorrido: {
            // The element enters the sequence before the step is noted, so Visitados includes the
            // node being visited: the third visit gets 3.
            g_.Secuencia().push_back(nodo.Info);
            auto& paso = g_.Anotar("Visito el " + Num(nodo.Info), {&nodo});
            paso.Visitados = static_cast<int>(g_.Secuencia().size());
            break;
        }
        case Orden::Completo:
            // Exactly one child is the case that breaks completeness. That text already gives the
            // verdict, so Completo adds no closing step after it.
            if (!nodo.Izq && !nodo.Der)
                g_.Anotar("El " + Num(nodo.Info) + " es una hoja", {&nodo});
            else if (!nodo.Izq || !nodo.Der)
                g_.Anotar("El " + Num(nodo.Info) + " tiene un solo hijo: el árbol no es completo", {&nodo});
            else
                g_.Anotar("El " + Num(nodo.Info) + " tiene dos hijos: miro su subárbol izquierdo y luego el derecho",
                          {&nodo, nodo.Izq.get(), nodo.Der.get()});
            break;
        case Orden::Menor:
            g_.Anotar(nodo.Izq ? "El " + Num(nodo.Info) + " tiene hijo izquierdo: sigo por él"
                               : "El " + Num(nodo.Info) + " no tiene hijo izquierdo: es el menor",
                      {&nodo});
            break;
        case Orden::Mayor:
            g_.Anotar(nodo.Der ? "El " + Num(nodo.Info) + " tiene hijo derecho: sigo por él"
                               : "El " + Num(nodo.Info) + " no tiene hijo derecho: es el mayor",
                      {&nodo});
            break;
        // Other orders still count the node above but tell no step for it.
        default:
            break;
        }
    }

    void Medido(const Nodo& nodo, std::int32_t izq, std::int32_t der, std::int32_t valor)
    {
        // izq and der are the results of the two subtrees and valor that of the node, so children
        // are reported before their parent.
        ++visitados_;
        const bool hoja = !nodo.Izq && !nodo.Der;
        if (orden_ == Orden::Altura) {
            // With subtree heights 2 and 1 the node is told as height 3, one more than the larger.
            g_.Anotar(hoja ? "El " + Num(nodo.Info) + " es una hoja: su altura es 1"
                           : "El " + Num(nodo.Info) + " tiene altura " + Num(valor)
                              + ": uno más que la mayor altura de sus subárboles (" + Num(izq) + " a la izquierda, "
                              + Num(der) + " a la derecha)",
                      {&nodo});
        } else {
            // The running count already includes this node and may exceed its own subtree's
            // weight, since it also covers nodes counted earlier elsewhere. Subtrees of 2 and 1
            // nodes read as "2 + 1 + 1 = 4 nodos", whatever llevo says.
            const std::string llevo = "; llevo " + Num(visitados_);
            g_.Anotar(hoja ? "Cuento el " + Num(nodo.Info) + ": es una hoja, 1 nodo" + llevo
                           : "Cuento el " + Num(nodo.Info) + ": su subárbol tiene " + Num(izq) + " + " + Num(der)
                              + " + 1 = " + Num(valor) + " nodos" + llevo,
                      {&nodo});
        }
    }

    // The command's last words: its total, after the last step's text, or as a step of its own.
    void Cerrar(const std::string& total)
    {
        // Adding to the last text avoids an extra step, and the ". " supplies the full stop the
        // step texts leave out: "El árbol tiene 3 nodos. En total: 3 nodos visitados". Call it
        // once, after every other step, or the total lands in the middle of the story.
        if (g_.Vacia())
            g_.Anotar(total);
        else
            g_.Ultimo().Texto += ". " + total;
    }

    std::size_t ComparacionesHechas() const { return comparaciones_; }
    std::size_t NodosVisitados() const { return visitados_; }
    std::size_t Quitados() const { return quitados_; }
    bool HuboNodoNuevo() const { return creado_; }
    // The nodes of the working tree on the way down, the new node or the one overwritten last.
    const std::vector<const Nodo*>& Camino() const { return camino_; }

private:
    Grabadora<Nodo>& g_;
    Orden orden_;
    std::size_t comparaciones_ = 0;
    std::size_t visitados_ = 0;
    std::size_t quitados_ = 0;
    std::int32_t quitado_ = 0; // the element of the node going
    bool creado_ = false;
    // Not owned: these point into the tree being worked on and must stay alive until
    // AnotarFactores has read them.
    std::vector<const Nodo*> camino_;
};

template<class Nodo>
std::int32_t AlturaDe(const Nodo* nodo)
{
    // Measures without a narrator, so it adds neither steps nor visits to the story. It walks the
    // whole subtree, which is why AnotarFactores avoids calling it for a child already measured.
    return OrdenBinario::Altura(nodo);
}

// The AVL window: the factor of every node on the way, from the deepest up, in the tree as the
// command leaves it (worked out from the heights: the command writes no factor). Each node of the
// way is a child of the one before it, so a node's height comes from the height of its child on
// the way, worked out just before, and that of its other subtree: the whole costs one walk of the
// tree at most.
void AnotarFactores(Grabadora<AVL>& g, const std::vector<const AVL*>& camino)
{
    const AVL* debajo = nullptr; // the node of the way below this one, and its height
    std::int32_t alturaDebajo = 0;
    // Goes backwards because each height feeds the node above. Take a path 5, 8, 9 of right
    // children with no left ones: 9 has factor 0 and height 1, 8 has 0 - 1 = -1 and height 2, and
    // 5 has 0 - 2 = -2, which is out of balance.
    for (auto it = camino.rbegin(); it != camino.rend(); ++it) {
        const AVL& nodo = **it;
        // The child on the way is recognised by address. The deepest node has nothing below it in
        // the path, so both of its subtrees are measured.
        const auto altura = [&](const AVL* hijo) { return debajo && hijo == debajo ? alturaDebajo : AlturaDe(hijo); };
        const std::int32_t izq = altura(nodo.Izq.get());
        const std::int32_t der = altura(nodo.Der.get());
        // Updated after both heights are read, since the lambda captures these variables by
        // reference and must still see the values of the node below.
        debajo = &nodo;
        alturaDebajo = 1 + std::max(izq, der);
        // Left minus right: a negative factor means the right side is taller.
        const std::int32_t factor = izq - der;
        g.Anotar("El " + Num(nodo.Info) + " tiene factor de balance " + Num(factor)
                     + (AVL::EnBalance(factor) ? "" : ": está desbalanceado"),
                 {&nodo});
    }
}

// An insertion (OrdenBinario's InsertarEn or InsertarIterativoEn) told over a working copy, which
// insertar changes in place.
template<class Nodo, class Insertar>
Pasos<Nodo> GrabarInsercion(const Nodo* raiz, Insertar&& insertar, bool factores = false)
{
    Grabadora<Nodo> g(raiz, typename Grabadora<Nodo>::SobreCopia{});
    Narrador<Nodo> narrador(g, Orden::Insertar);
    insertar(g.Trabajo(), narrador);
    // AnotarFactores accepts just an AVL recorder, so this has to be discarded at compile time for
    // other nodes; for them factores has no effect. A duplicate or an element refused for depth
    // creates no node and gets no factors.
    if constexpr (std::is_same_v<Nodo, AVL>) {
        if (factores && narrador.HuboNodoNuevo())
            AnotarFactores(g, narrador.Camino());
    }
    // Comes after the factors, so that the total closes the last of them when there are any.
    narrador.Cerrar(Comparaciones(narrador.ComparacionesHechas()));
    return g.Terminar();
}

template<class Nodo>
Pasos<Nodo> GrabarEliminacion(const Nodo* raiz, std::int32_t e, bool factores = false)
{
    // The removal acts on the working copy, so the caller's raiz keeps its nodes.
    Grabadora<Nodo> g(raiz, typename Grabadora<Nodo>::SobreCopia{});
    Narrador<Nodo> narrador(g, Orden::Eliminar);
    // The cast gives the null parent a type, which a bare nullptr would not offer to template
    // deduction.
    OrdenBinario::EliminarEn(g.Trabajo(), static_cast<const Nodo*>(nullptr), e, narrador);
    if constexpr (std::is_same_v<Nodo, AVL>) {
        // An element that was not in the tree removes nothing, so there are no new factors to
        // tell.
        if (factores && narrador.Quitados() > 0)
            AnotarFactores(g, narrador.Camino());
    }
    narrador.Cerrar(Comparaciones(narrador.ComparacionesHechas()));
    return g.Terminar();
}

} // namespace

namespace PasosDe {

template<class Nodo>
Pasos<Nodo> Insertar(const Nodo* raiz, std::int32_t e)
{
    // Tells no balance factors, even for an AVL; InsertarAVL is the variant that asks for them.
    // The lambda lets GrabarInsercion share the recording among the different insertion
    // algorithms.
    return GrabarInsercion(raiz, [e](typename Nodo::Arbol& arbol, Narrador<Nodo>& narrador) {
        OrdenBinario::InsertarEn(arbol, static_cast<Nodo*>(nullptr), false, e, Callar, 1, narrador);
    });
}

Pasos<Arbin> InsertarIterativo(const Arbin* raiz, std::int32_t e)
{
    // Same recording as Insertar, but driven by the iterative algorithm, so the steps follow its
    // own order of events.
    return GrabarInsercion(raiz, [e](Arbin::Arbol& arbol, Narrador<Arbin>& narrador) {
        OrdenBinario::InsertarIterativoEn(arbol, e, Callar, narrador);
    });
}

Pasos<Arbin> InsertarConPadre(const Arbin* raiz, std::int32_t e)
{
    return GrabarInsercion(raiz, [e](Arbin::Arbol& arbol, Narrador<Arbin>& narrador) {
        // Differs from Insertar in the third argument, true here and false there.
        OrdenBinario::InsertarEn(arbol, static_cast<Arbin*>(nullptr), true, e, Callar, 1, narrador);
    });
}

template<class Nodo>
Pasos<Nodo> Buscar(const Nodo* raiz, std::int32_t e)
{
    // No SobreCopia: a query leaves the tree alone, so its steps are told over the caller's own
    // nodes.
    Grabadora<Nodo> g(raiz);
    Narrador<Nodo> narrador(g, Orden::Buscar);
    // The cast is there to pass a Nodo* to BuscarNodo. The tree belongs to a caller who handed it
    // over as const, so nothing on this route may write to it. The result is dropped, because the
    // narrator has already told the outcome.
    OrdenBinario::BuscarNodo(const_cast<Nodo*>(raiz), e, narrador);
    narrador.Cerrar(Comparaciones(narrador.ComparacionesHechas()));
    return g.Terminar();
}

template<class Nodo>
Pasos<Nodo> Eliminar(const Nodo* raiz, std::int32_t e)
{
    // Leaves factores at false, so an AVL gets the plain removal; EliminarAVL passes true.
    return GrabarEliminacion(raiz, e);
}

template<class Nodo>
Pasos<Nodo> EliminarHojas(const Nodo* raiz)
{
    Grabadora<Nodo> g(raiz, typename Grabadora<Nodo>::SobreCopia{});
    Narrador<Nodo> narrador(g, Orden::EliminarHojas);
    OrdenBinario::EliminarHojasEn(g.Trabajo(), static_cast<const Nodo*>(nullptr), narrador);
    // Each leaf taken away reaches Quitado once, so its counter is the number of leaves.
    const std::size_t hojas = narrador.Quitados();
    // Tests the original root and not the working copy: a tree of one node is emptied by the
    // command, yet it did have a leaf to remove.
    if (!raiz)
        g.Anotar("El árbol está vacío: no hay hojas que quitar");
    else
        g.Anotar(hojas == 1 ? std::string("Se quita 1 hoja")
                            : "Se quitan " + Num(static_cast<std::int32_t>(hojas)) + " hojas");
    narrador.Cerrar(Visitados(narrador.NodosVisitados()));
    return g.Terminar();
}

template<class Nodo>
Pasos<Nodo> Altura(const Nodo* raiz)
{
    Grabadora<Nodo> g(raiz);
    Narrador<Nodo> narrador(g, Orden::Altura);
    const std::int32_t altura = OrdenBinario::Altura(raiz, narrador);
    // The conclusion marks the root, whose height is the tree's. An empty tree marks nothing,
    // which keeps a null pointer out of the list.
    g.Anotar((raiz ? "La altura del árbol es " : "El árbol está vacío: su altura es ") + Num(altura),
             raiz ? std::vector<const Nodo*>{raiz} : std::vector<const Nodo*>{});
    narrador.Cerrar(Visitados(narrador.NodosVisitados()));
    return g.Terminar();
}

template<class Nodo>
Pasos<Nodo> Peso(const Nodo* raiz)
{
    Grabadora<Nodo> g(raiz);
    Narrador<Nodo> narrador(g, Orden::Peso);
    const std::int32_t peso = OrdenBinario::Peso(raiz, narrador);
    // The conclusion gives the weight the algorithm returned, while Cerrar adds the narrator's own
    // count of visits.
    if (!raiz)
        g.Anotar("El árbol está vacío: no tiene nodos");
    else
        g.Anotar(peso == 1 ? std::string("El árbol tiene 1 nodo") : "El árbol tiene " + Num(peso) + " nodos");
    narrador.Cerrar(Visitados(narrador.NodosVisitados()));
    return g.Terminar();
}

template<class Nodo>
Pasos<Nodo> Completo(const Nodo* raiz)
{
    Grabadora<Nodo> g(raiz);
    Narrador<Nodo> narrador(g, Orden::Completo);
    // An empty tree is declared not complete without running the algorithm. A false result adds no
    // step here, because the node with a single child has already told why, and the total is
    // joined to that text.
    if (!raiz)
        g.Anotar("El árbol está vacío: no es completo");
    else if (OrdenBinario::Completo(raiz, narrador))
        g.Anotar("Cada nodo tiene dos hijos o ninguno: el árbol es completo");
    narrador.Cerrar(Visitados(narrador.NodosVisitados()));
    return g.Terminar();
}

template<class Nodo>
Pasos<Nodo> Recorrido(const Nodo* raiz, int orden)
{
    static const char* const Nombres[] = {"Inorden", "Preorden", "Postorden"};
    // 0 is inorder, 1 preorder and 2 postorder. The clamp keeps the index inside the array
    // whatever the caller sends.
    const char* nombre = Nombres[std::clamp(orden, 0, 2)];
    Grabadora<Nodo> g(raiz);
    Narrador<Nodo> narrador(g, Orden::Recorrido);
    // The walks need a string to write to; the steps come from the narrator, so its contents are
    // not used here.
    std::string texto;
    if (orden == 0)
        OrdenBinario::Inorden(raiz, texto, narrador);
    else if (orden == 1)
        OrdenBinario::Preorden(raiz, texto, narrador);
    else
        OrdenBinario::Postorden(raiz, texto, narrador);
    if (!raiz)
        g.Anotar("El árbol está vacío: el recorrido no visita ningún nodo");
    else if (orden == 0)
        g.Anotar("Recorrido terminado: el inorden da las claves de menor a mayor");
    else
        g.Anotar(std::string("Recorrido terminado: ")
                 + (orden == 1 ? "cada nodo antes que sus subárboles" : "cada nodo después de sus subárboles"));
    narrador.Cerrar(Visitados(narrador.NodosVisitados()));
    Pasos<Nodo> pasos = g.Terminar();
    // Set on the finished result because the label belongs to the Pasos and not to any step. It
    // heads the sequence visited so far.
    pasos.Rotulo = std::string(nombre) + " hasta aquí";
    return pasos;
}

// Menor and Mayor: the walk down one edge.
template<class Nodo, class Bajar>
Pasos<Nodo> GrabarBorde(const Nodo* raiz, Orden orden, Bajar&& bajar, const char* vacio)
{
    // bajar runs the walk with this narrator, and its Visitado calls tell each node. On the left
    // edge 5, 3, 1 the steps go on from 5 and 3 and stop at 1, with three nodes visited. An empty
    // tree gets the caller's text vacio instead.
    Grabadora<Nodo> g(raiz);
    Narrador<Nodo> narrador(g, orden);
    bajar(narrador);
    if (!raiz)
        g.Anotar(vacio);
    narrador.Cerrar(Visitados(narrador.NodosVisitados()));
    return g.Terminar();
}

template<class Nodo>
Pasos<Nodo> Menor(const Nodo* raiz)
{
    // The value found is not needed: the last node visited already tells that it is the least.
    return GrabarBorde(
        raiz, Orden::Menor, [raiz](Narrador<Nodo>& n) { OrdenBinario::Menor(raiz, 0, n); },
        "El árbol está vacío: no tiene menor");
}

template<class Nodo>
Pasos<Nodo> Mayor(const Nodo* raiz)
{
    // Mirror of Menor, going down the right edge.
    return GrabarBorde(
        raiz, Orden::Mayor, [raiz](Narrador<Nodo>& n) { OrdenBinario::Mayor(raiz, 0, n); },
        "El árbol está vacío: no tiene mayor");
}

// The template bodies live in this source file, so other files can link just the instantiations
// listed here. A new public template needs a line in the macro, and a new kind of ordered node
// needs its own use of it.
#define QUELMIRA_PASOS_ORDENADOS(N)                                                                                    \
    template Pasos<N> Insertar<N>(const N*, std::int32_t);                                                             \
    template Pasos<N> Buscar<N>(const N*, std::int32_t);                                                               \
    template Pasos<N> Eliminar<N>(const N*, std::int32_t);                                                             \
    template Pasos<N> EliminarHojas<N>(const N*);                                                                      \
    template Pasos<N> Altura<N>(const N*);                                                                             \
    template Pasos<N> Peso<N>(const N*);                                                                               \
    template Pasos<N> Completo<N>(const N*);                                                                           \
    template Pasos<N> Recorrido<N>(const N*, int);                                                                     \
    template Pasos<N> Menor<N>(const N*);                                                                              \
    template Pasos<N> Mayor<N>(const N*);
QUELMIRA_PASOS_ORDENADOS(Arbin)
QUELMIRA_PASOS_ORDENADOS(AVL)
#undef QUELMIRA_PASOS_ORDENADOS

Pasos<AVL> InsertarAVL(const AVL* raiz, std::int32_t e)
{
    // Runs the same insertion as Insertar; the final true adds the factors from the new node up to
    // the root.
    return GrabarInsercion(
        raiz,
        [e](AVL::Arbol& arbol, Narrador<AVL>& narrador) {
            OrdenBinario::InsertarEn(arbol, static_cast<AVL*>(nullptr), false, e, Callar, 1, narrador);
        },
        true);
}

Pasos<AVL> EliminarAVL(const AVL* raiz, std::int32_t e)
{
    // The factors start at the deepest surviving node of the path, which is the child that moved
    // up if there was one.
    return GrabarEliminacion(raiz, e, true);
}

} // namespace PasosDe
