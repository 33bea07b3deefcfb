/*
 * Turns runs of the 2-3 tree algorithms into the steps a student reads, in Spanish, each marking
 * the nodes it concerns. Every command builds a Grabadora, wraps a narrator around it and runs
 * A123's or A123Balanceado's own algorithm, which calls the narrator back as it goes. Calls made
 * before a change save names and keys that the calls after it put into words, so their order
 * matters. The narrator also adds up the keys compared, and Terminar appends that total to the
 * last step before handing the steps over.
 */
#include "trees/A123.h"
#include "trees/A123Balanceado.h"
#include "trees/Grabadora.h"
#include "trees/Pasos.h"
#include "trees/PasosComunes.h"
#include "trees/Registros.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace PasosComunes;

// A node by its keys: "[40]", "[40 50]".
std::string Nombre(const A123& nodo)
{
    // Info2 is read only when the node has two keys, so a one-key node never shows what its second
    // place holds.
    return "[" + Num(nodo.Info1) + (nodo.TieneDosClaves() ? " " + Num(nodo.Info2) : "") + "]";
}

// Where a new node goes: "hijo izquierdo del nodo [40 50]".
std::string HijoDe(const A123& padre, Lado rama)
{
    const char* hijo = rama == Lado::Izq ? "hijo izquierdo" : rama == Lado::Centro ? "hijo del centro" : "hijo derecho";
    return std::string(hijo) + " del nodo " + Nombre(padre);
}

std::string Subarbol(Lado rama)
{
    return rama == Lado::Centro ? "subárbol central" : rama == Lado::Izq ? "subárbol izquierdo" : "subárbol derecho";
}

std::string Total(int comparaciones)
{
    // Only 1 takes the singular; 0, as when the key is refused before any comparison, gives "0
    // comparaciones".
    return ". En total: " + (comparaciones == 1 ? std::string("1 comparación") : Num(comparaciones) + " comparaciones");
}

// The command being told: the same event needs other words, or none, depending on it. The balanced
// commands use these values too.
enum class Comando
{
    Insertar,
    Buscar,
    Eliminar
};

// Tells the steps of A123's own insertion, search or deletion as it runs (an A123::Testigo), to
// the recorder, and counts the keys compared.
class Narrador
{
public:
    Narrador(Grabadora<A123>& grabadora, Comando comando, std::int32_t e)
        : g_(grabadora)
        , comando_(comando)
        , e_(e)
    { }

    int Comparaciones() const { return comparaciones_; }

    // Adds the number of keys the algorithm reports, so a node can count for one comparison or for
    // two.
    void Comparado(const A123& /*nodo*/, std::int32_t /*e*/, int claves) { comparaciones_ += claves; }

    // A deletion adds no step here: Quitando or Vecino, or Sucesor in the balanced tree, names the
    // key when telling what happens to it.
    void Encontrado(const A123& nodo, std::int32_t e)
    {
        if (comando_ == Comando::Insertar)
            g_.Anotar("El " + Num(e) + " ya está en el árbol", {&nodo});
        else if (comando_ == Comando::Buscar)
            g_.Anotar("El " + Num(e) + " está en el árbol", {&nodo});
    }

    // The way on from nodo, the comparisons that chose it.
    void Bajando(const A123& nodo, Lado rama)
    {
        // With one key the comparison alone settles the way, so rama is not needed. The key named
        // is e_ and not the command's original one, because after Siguiendo the way down looks for
        // the neighbour's value.
        if (!nodo.TieneDosClaves()) {
            g_.Anotar(Comparacion(e_, nodo.Info1), {&nodo});
            return;
        }
        const std::string comparo = "Comparo " + Num(e_) + " con " + Num(nodo.Info1) + " y " + Num(nodo.Info2);
        if (rama == Lado::Izq)
            g_.Anotar(comparo + ": es menor que el " + Num(nodo.Info1) + ", sigo por la izquierda", {&nodo});
        else if (rama == Lado::Centro)
            g_.Anotar(comparo + ": está entre los dos, sigo por el centro", {&nodo});
        else
            g_.Anotar(comparo + ": es mayor que el " + Num(nodo.Info2) + ", sigo por la derecha", {&nodo});
    }

    // The way down ended where there is no node. An insertion says where the new node goes, while
    // a search or deletion says the key is missing; padre is null only when the tree itself is
    // empty.
    void Vacio(const A123* padre, Lado rama, std::int32_t e)
    {
        if (comando_ == Comando::Insertar) {
            if (!padre)
                g_.AnotarVacio("El árbol está vacío: el " + Num(e) + " será la raíz", nullptr, rama);
            else
                g_.AnotarVacio("Aquí no hay nodo: el " + Num(e) + " va en un nodo nuevo, " + HijoDe(*padre, rama),
                               padre, rama);
        } else if (!padre) {
            g_.AnotarVacio("El árbol está vacío: el " + Num(e) + " no está en el árbol", nullptr, rama);
        } else {
            // Once a neighbour's value has moved up, only a subtree is being searched, and that
            // value does stand higher in the tree, so the text must not deny the whole tree.
            g_.AnotarVacio("El " + Num(e) + (anidada_ ? " no está en ese subárbol" : " no está en el árbol"), padre,
                           rama);
        }
    }

    void Profundo(const A123* padre, Lado /*rama*/, std::int32_t e)
    {
        g_.Anotar("El " + Num(e) + " quedaría a más de " + Num(Registros::ProfundidadMaxima)
                      + " niveles de la raíz: no se inserta",
                  {padre});
    }

    void Cambiando() { g_.AntesDeCambiar(); }

    void Puesta(const A123& nodo, std::int32_t e)
    {
        // The node already holds both keys here, so the other one is whichever is not e. Inserting
        // 40 beside 50 leaves [40 50]: e is Info1, otra is 50, and the text says the 40 enters
        // before the 50.
        const std::int32_t otra = e == nodo.Info1 ? nodo.Info2 : nodo.Info1;
        g_.Anotar("El nodo del " + Num(otra) + " tiene una sola clave: el " + Num(e)
                      + (e < otra ? " entra en él, antes del " : " entra en él, después del ") + Num(otra),
                  {&nodo}, Efecto::Creacion);
    }

    void Creado(const A123& nodo, const A123* /*padre*/, Lado /*rama*/)
    {
        g_.Anotar("Se crea el nodo " + Nombre(nodo), {&nodo}, Efecto::Creacion);
    }

    void Quitando(const A123& nodo, std::int32_t clave)
    {
        // Saved now because NodoQuitado and HijoEnSuLugar speak of this node without receiving it.
        nombre_ = Nombre(nodo);
        const std::string texto = "El " + Num(clave);
        if (nodo.TieneDosClaves()) {
            const std::int32_t otra = clave == nodo.Info1 ? nodo.Info2 : nodo.Info1;
            g_.Anotar(texto + " sale de su nodo, que se queda con el " + Num(otra)
                          + (nodo.EsHoja() ? "" : " y su hijo izquierdo"),
                      {&nodo});
        } else if (nodo.EsHoja()) {
            g_.Anotar(texto + " está solo en una hoja: el nodo se quita del árbol", {&nodo});
        } else {
            g_.Anotar(texto + " solo tiene hijo izquierdo: ese hijo ocupa el lugar de su nodo",
                      {&nodo, nodo.Izq.get()});
        }
    }

    // Tells which value will replace a key that has subtrees beside it; rama is the subtree where
    // that neighbour lies. The order of the tests matters: the second is reached only when Info1
    // goes and the neighbour is not in the central subtree, and the last two then tell the other
    // cases by rama alone.
    void Vecino(const A123& nodo, std::int32_t clave, const A123& vecino, std::int32_t valor, Lado rama)
    {
        nombre_ = Nombre(nodo);
        const std::string texto = "El " + Num(clave);
        doble_ = false;
        if (clave == nodo.Info1 && rama == Lado::Centro) {
            g_.Anotar(texto + " tiene subárbol central: lo reemplaza el menor de ese subárbol, el " + Num(valor),
                      {&nodo, &vecino});
        } else if (clave == nodo.Info1 && nodo.TieneDosClaves()) {
            // Info2 takes the neighbour's value, then moves to Info1.
            doble_ = true;
            // For example, deleting 40 from [40 50] with 60 as the smallest on the right leaves
            // [50 60]: two overwrites, which doble_ makes Sobrescrito and Siguiendo word
            // differently.
            g_.Anotar(texto + " no tiene subárbol central pero sí derecho: el " + Num(nodo.Info2)
                          + " pasa a su lugar y el menor del subárbol derecho, el " + Num(valor) + ", al del "
                          + Num(nodo.Info2),
                      {&nodo, &vecino});
        } else if (rama == Lado::Der) {
            g_.Anotar(texto + " tiene subárbol derecho: lo reemplaza el menor de ese subárbol, el " + Num(valor),
                      {&nodo, &vecino});
        } else {
            g_.Anotar(texto + " no tiene subárbol derecho: lo reemplaza el mayor de su subárbol central, el "
                          + Num(valor),
                      {&nodo, &vecino});
        }
    }

    void Sobrescrito(const A123& nodo, std::int32_t antes, std::int32_t despues, const A123& vecino)
    {
        std::vector<const A123*> marcados{&nodo};
        // When a key moves within its own node, source and target are the same node, which must be
        // marked once.
        if (&vecino != &nodo)
            marcados.push_back(&vecino);
        g_.Anotar("El nodo " + nombre_ + " toma el valor " + Num(despues)
                      + (doble_ ? " en lugar del " + Num(antes) : ""),
                  std::move(marcados), Efecto::Sobrescritura);
        // A double move overwrites the node twice, so the second step has to name it as the first
        // one left it.
        nombre_ = Nombre(nodo);
    }

    // After a single overwrite the announcement is joined to that step, so it must still be the
    // last one recorded; after a double move it gets a step of its own. From here on the texts
    // speak of valor, the key now sought below.
    void Siguiendo(const A123& nodo, std::int32_t valor, Lado rama)
    {
        if (doble_)
            g_.Anotar("Ahora elimino el " + Num(valor) + " del " + Subarbol(rama), {&nodo});
        else
            g_.Ultimo().Texto += "; ahora elimino el " + Num(valor) + " de su " + Subarbol(rama);
        e_ = valor;
        anidada_ = true;
        doble_ = false;
    }

    void ClaveQuitada(const A123& nodo, std::int32_t clave)
    {
        g_.Anotar("Sin el " + Num(clave) + ", el nodo queda " + Nombre(nodo), {&nodo}, Efecto::Quita);
    }

    void NodoQuitado(const A123* padre, Lado rama, std::int32_t /*clave*/)
    {
        // The node is gone, so the step marks the empty place under padre and uses the name kept
        // by Quitando. The effect is set on the step that AnotarVacio returns.
        g_.AnotarVacio("Se quita el nodo " + nombre_, padre, rama).Hecho = Efecto::Quita;
    }

    void HijoEnSuLugar(const A123* /*padre*/, Lado /*rama*/, const A123& hijo)
    {
        g_.Anotar("Se quita el nodo " + nombre_ + ": el nodo " + Nombre(hijo) + " ocupa su lugar", {&hijo},
                  Efecto::Quita);
    }

protected:
    Grabadora<A123>& g_;
    Comando comando_;
    std::int32_t e_; // the key sought: e, then the neighbour that moved up
    int comparaciones_ = 0;
    bool anidada_ = false; // deleting the neighbour that moved up
    bool doble_ = false; // both keys of a node move: Info2 takes the neighbour's value, Info1 Info2's
    std::string nombre_; // the node that changes, by its keys before the change
};

// Tells the steps of the balanced tree's insertion and deletion (an A123Balanceado::Testigo): the
// way down as the window's own tree tells it, then each split, borrow and merge with the tree
// after it.
class NarradorBalanceado : public Narrador
{
public:
    using Narrador::Narrador;

    // Hides Narrador's Creado, which takes three parameters; nothing here is virtual, so a call
    // picks its version by the narrator's static type.
    void Creado(const A123& nodo) { g_.Anotar("Se crea el nodo " + Nombre(nodo), {&nodo}, Efecto::Creacion); }

    void Hoja(const A123& nodo, std::int32_t e)
    {
        const std::string comparo = nodo.TieneDosClaves()
            ? "Comparo " + Num(e) + " con " + Num(nodo.Info1) + " y " + Num(nodo.Info2)
            : "Comparo " + Num(e) + " con " + Num(nodo.Info1);
        g_.Anotar(comparo + ": el nodo " + Nombre(nodo) + " es una hoja y el " + Num(e) + " va en ella", {&nodo});
    }

    // Adds no step: it keeps the node's name and both keys until Dividido, when the node no longer
    // has its old form.
    void Dividiendo(const A123& nodo, std::int32_t e, std::int32_t medio)
    {
        nombre_ = Nombre(nodo);
        recibido_ = e;
        medio_ = medio;
    }

    // For example, [40 50] receives 60 and 50 goes up: subido is [50] with [40] and [60] as
    // children, and all three are marked. A null padre means that subido is the new root.
    void Dividido(const A123& subido, const A123* padre)
    {
        const std::string texto = "El nodo " + nombre_ + " recibe el " + Num(recibido_)
            + " y queda con tres claves: se divide y el " + Num(medio_)
            + (padre ? " sube a su padre" : " sube a una raíz nueva; el árbol crece un nivel");
        g_.Anotar(texto, {&subido, subido.Izq.get(), subido.Der.get()}, Efecto::Creacion);
    }

    void Subida(const A123& nodo, std::int32_t e, Lado /*rama*/)
    {
        const std::int32_t otra = e == nodo.Info1 ? nodo.Info2 : nodo.Info1;
        g_.Anotar("El " + Num(e) + " entra en su padre, el nodo del " + Num(otra) + ", que tenía una sola clave: queda "
                      + Nombre(nodo),
                  {&nodo}, Efecto::Creacion);
    }

    void HojaQuitada(const A123* padre, Lado rama, std::int32_t clave)
    {
        // Without a parent the leaf was the whole tree. The name is built from clave because the
        // leaf held that key alone.
        if (!padre) {
            g_.AnotarVacio("Se quita el nodo [" + Num(clave) + "]: el árbol queda vacío", nullptr, rama).Hecho
                = Efecto::Quita;
            return;
        }
        g_.AnotarVacio("Se quita el nodo [" + Num(clave) + "]: al nodo " + Nombre(*padre) + " le falta un hijo", padre,
                       rama)
            .Hecho
            = Efecto::Quita;
    }

    void Sucesor(const A123& nodo, std::int32_t clave, const A123& hoja, std::int32_t valor, Lado rama)
    {
        nombre_ = Nombre(nodo);
        g_.Anotar("El " + Num(clave) + " está en un nodo interno: lo reemplaza su sucesor, el menor de su "
                      + Subarbol(rama) + ", el " + Num(valor) + ", que está en una hoja",
                  {&nodo, &hoja});
    }

    void Sobrescrito(const A123& nodo, std::int32_t /*antes*/, std::int32_t despues, const A123& hoja)
    {
        g_.Anotar("El nodo " + nombre_ + " toma el valor " + Num(despues) + "; ahora elimino el " + Num(despues)
                      + " de la hoja " + Nombre(hoja),
                  {&nodo, &hoja}, Efecto::Sobrescritura);
        // Does here what Siguiendo does for the plain tree, as the same step already announces the
        // deletion in the leaf.
        e_ = despues;
        anidada_ = true;
    }

    // The sibling's name must be taken while it still has both keys. With parent [50] and sibling
    // [60 70], 60 goes up and 50 comes down, yet Prestado still says [60 70].
    void Prestando(const A123& /*padre*/, Lado /*corto*/, const A123& hermano) { nombre_ = Nombre(hermano); }

    void Prestado(const A123& padre, const A123& recibe, const A123& hermano, std::int32_t baja, std::int32_t sube)
    {
        g_.Anotar("El hermano " + nombre_ + " tiene dos claves y presta una: el " + Num(sube) + " sube al padre y el "
                      + Num(baja) + " baja de él al nodo " + Nombre(recibe),
                  {&padre, &recibe, &hermano}, Efecto::Sobrescritura);
    }

    void Uniendo(const A123& padre, Lado /*corto*/, const A123& hermano)
    {
        nombre_ = Nombre(hermano);
        padreUnido_ = Nombre(padre);
    }

    // With parent [50] and sibling [70], 50 comes down and the node becomes [50 70]. The parent is
    // then empty (vaciado): if it was the root the tree loses a level, otherwise the merged node
    // takes its place. A parent that keeps a key adds nothing to the text, and raiz is not looked
    // at.
    void Unido(const A123& unido, std::int32_t baja, bool vaciado, bool raiz)
    {
        std::string texto = "El hermano " + nombre_ + " tiene una sola clave: se une con el " + Num(baja)
            + ", que baja del padre " + padreUnido_ + ", y queda el nodo " + Nombre(unido);
        if (vaciado && raiz)
            texto += "; la raíz se queda sin claves y se quita: el árbol baja un nivel";
        else if (vaciado)
            texto += "; el padre se queda sin claves y el nodo " + Nombre(unido) + " ocupa su lugar";
        g_.Anotar(std::move(texto), {&unido}, Efecto::Quita);
    }

private:
    std::int32_t recibido_ = 0; // the key a full node receives
    std::int32_t medio_ = 0; // the key it sends up
    std::string padreUnido_; // the parent whose key comes down in a merge
};

// The steps recorded, the last one ending with the total.
Pasos<A123> Terminar(Grabadora<A123>& g, const Narrador& narrador)
{
    // Needs at least one step recorded, since the total is added to the last one's text.
    g.Ultimo().Texto += Total(narrador.Comparaciones());
    return g.Terminar();
}

} // namespace

namespace PasosDe {

Pasos<A123> Insertar(const A123* raiz, std::int32_t e)
{
    Grabadora<A123> g(raiz, Grabadora<A123>::SobreCopia{});
    Narrador narrador(g, Comando::Insertar, e);
    const Avisos avisos = [&g](const std::string& texto) {
        // Only this notice becomes a step; a key already present or too deep has its own step in
        // Encontrado or Profundo.
        if (texto == MensajeMenosUno)
            g.Anotar("El -1 no se puede insertar: el árbol lo usa para marcar un lugar vacío");
    };
    A123::InsertarEn(g.Trabajo(), e, avisos, narrador);
    return Terminar(g, narrador);
}

Pasos<A123> Buscar(const A123* raiz, std::int32_t e)
{
    // A search changes nothing, so no working copy is asked for and the marked nodes are those of
    // raiz's own tree.
    Grabadora<A123> g(raiz);
    Narrador narrador(g, Comando::Buscar, e);
    A123::BuscarNodoEn(raiz, e, narrador);
    return Terminar(g, narrador);
}

Pasos<A123> Eliminar(const A123* raiz, std::int32_t e)
{
    Grabadora<A123> g(raiz, Grabadora<A123>::SobreCopia{});
    Narrador narrador(g, Comando::Eliminar, e);
    // Takes no notices: a missing key is told by Vacio.
    A123::EliminarEn(g.Trabajo(), e, narrador);
    return Terminar(g, narrador);
}

Pasos<A123> InsertarBalanceado(const A123* raiz, std::int32_t e)
{
    Grabadora<A123> g(raiz, Grabadora<A123>::SobreCopia{});
    NarradorBalanceado narrador(g, Comando::Insertar, e);
    const Avisos avisos = [&g](const std::string& texto) {
        if (texto == MensajeMenosUno)
            g.Anotar("El -1 no se puede insertar: el árbol lo usa para marcar un lugar vacío");
    };
    // The algorithm gets the NarradorBalanceado itself, while Terminar can take it as a plain
    // Narrador because it only reads the count.
    A123Balanceado::InsertarEn(g.Trabajo(), e, avisos, narrador);
    return Terminar(g, narrador);
}

Pasos<A123> EliminarBalanceado(const A123* raiz, std::int32_t e)
{
    Grabadora<A123> g(raiz, Grabadora<A123>::SobreCopia{});
    NarradorBalanceado narrador(g, Comando::Eliminar, e);
    A123Balanceado::EliminarEn(g.Trabajo(), e, narrador);
    return Terminar(g, narrador);
}

} // namespace PasosDe
