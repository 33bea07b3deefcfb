#include "trees/Avl.h"

#include "trees/Alcance.h"
#include "trees/Lienzo.h"
#include "trees/OrdenBinario.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// One walk of Balancear over the tree that arbol owns. Each subtree is repaired through the link
// that holds it, so the whole tree stands in place whenever the testigo hears of a step.
class Pasada
{
public:
    Pasada(const AVL::Arbol& arbol, std::int32_t e, AVL::Testigo* testigo)
        : arbol_(arbol)
        , e_(e)
        , testigo_(testigo)
    { }

    // The search path of e, from the deepest node up.
    void Camino(AVL::Arbol& enlace)
    {
        // Also ends the descent when e is absent; the nodes passed on the way down are still
        // checked as the calls return.
        if (!enlace)
            return;
        if (e_ < enlace->Info)
            Camino(enlace->Izq);
        else if (e_ > enlace->Info)
            Camino(enlace->Der);
        // Runs after the recursive call, so the subtree below is already repaired when this node's
        // height difference is taken. When e is found, its own node is checked first and nothing
        // beneath it is visited.
        Rotar(enlace);
    }

    // The left subtree, the node, then the right subtree of whatever root the node's rotation left.
    void Todo(AVL::Arbol& enlace)
    {
        if (!enlace)
            return;
        Todo(enlace->Izq);
        Rotar(enlace);
        // Rotar may have put another node in enlace, so Der is read afresh. After a right rotation
        // the old node hangs on this side and is visited again; after a left rotation it hangs in
        // Izq and is not.
        Todo(enlace->Der);
    }

private:
    // The child's factor is computed (and stored) afresh, and only for a node out of balance. A
    // double rotation is made as its two single ones, each through the link that holds its subtree,
    // so the tree between them stands whole too; the result is Girar's.
    void Rotar(AVL::Arbol& enlace)
    {
        AVL* nodo = enlace.get();
        const std::int32_t factor = AVL::FactorBalance(nodo);
        if (AVL::EnBalance(factor))
            return;
        AVL* hijo = factor > 1 ? nodo->Izq.get() : nodo->Der.get();
        const AVL::Giro giro = AVL::GiroPara(factor, AVL::FactorBalance(hijo));
        if (testigo_)
            testigo_->Desbalanceado(arbol_.get(), *nodo, *hijo, giro);
        switch (giro) {
        case AVL::Giro::Izquierda:
        case AVL::Giro::Derecha:
            Simple(enlace, giro);
            break;
        case AVL::Giro::IzquierdaDerecha:
            Simple(enlace->Izq, AVL::Giro::Izquierda);
            Simple(enlace, AVL::Giro::Derecha);
            break;
        case AVL::Giro::DerechaIzquierda:
            Simple(enlace->Der, AVL::Giro::Derecha);
            Simple(enlace, AVL::Giro::Izquierda);
            break;
        case AVL::Giro::Ninguno:
            break;
        }
    }

    // RotarIzquierda or RotarDerecha on the subtree enlace holds, which has the child that rises.
    void Simple(AVL::Arbol& enlace, AVL::Giro sentido)
    {
        const bool izquierda = sentido == AVL::Giro::Izquierda;
        if (testigo_)
            testigo_->Rotando(arbol_.get(), *enlace, sentido);
        AVL& anterior = *enlace;
        enlace = izquierda ? AVL::RotarIzquierda(std::move(enlace)) : AVL::RotarDerecha(std::move(enlace));
        if (testigo_)
            testigo_->Rotado(arbol_.get(), *enlace, anterior, izquierda ? anterior.Der.get() : anterior.Izq.get());
    }

    // Refers to the very root link that Balancear passes to the walk, so a rotation at the root
    // shows here at once.
    const AVL::Arbol& arbol_;
    std::int32_t e_;
    AVL::Testigo* testigo_;
};

// Balancear on the link that holds the tree.
void BalancearEn(AVL::Arbol& raiz, std::int32_t e, std::int32_t modo, AVL::Testigo* testigo)
{
    if (!raiz)
        return;
    if (testigo) {
        // Where the walk starts: along e's path, its deepest node; over the whole tree, the root.
        const AVL* desde = raiz.get();
        if (modo == 1) {
            for (const AVL* p = desde; p; p = e < p->Info ? p->Izq.get() : (e > p->Info ? p->Der.get() : nullptr))
                desde = p;
        }
        testigo->Recorrido(raiz.get(), modo, *desde);
    }
    Pasada pasada(raiz, e, testigo);
    if (modo == 1)
        pasada.Camino(raiz);
    else
        pasada.Todo(raiz);
}

void BalancearTrasEn(AVL::Arbol& raiz, std::int32_t ultimoElemento, std::int32_t ultimaOperacion, AVL::Testigo* testigo)
{
    BalancearEn(raiz, ultimoElemento, ultimaOperacion, testigo);
    if (ultimaOperacion == 1 && !AVL::Balanceado(raiz.get()))
        BalancearEn(raiz, ultimoElemento, 0, testigo);
}

} // namespace

AVL::Arbol AVL::Insertar(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    return OrdenBinario::Insertar<AVL>(std::move(raiz), e, avisos);
}

AVL* AVL::BuscarNodo(AVL* raiz, std::int32_t e)
{
    return OrdenBinario::BuscarNodo(raiz, e);
}

AVL::Arbol AVL::Eliminar(Arbol raiz, std::int32_t e)
{
    return OrdenBinario::Eliminar<AVL>(std::move(raiz), e);
}

AVL* AVL::Reemplazar(AVL* raiz, std::int32_t a, std::int32_t b)
{
    return OrdenBinario::Reemplazar(raiz, a, b);
}

std::int32_t AVL::Menor(const AVL* raiz, std::int32_t v)
{
    return OrdenBinario::Menor(raiz, v);
}

std::int32_t AVL::Mayor(const AVL* raiz, std::int32_t v)
{
    return OrdenBinario::Mayor(raiz, v);
}

std::int32_t AVL::Peso(const AVL* raiz)
{
    return OrdenBinario::Peso(raiz);
}

std::int32_t AVL::Altura(const AVL* raiz)
{
    return OrdenBinario::Altura(raiz);
}

bool AVL::Completo(const AVL* raiz)
{
    return OrdenBinario::Completo(raiz);
}

AVL::Arbol AVL::Destruir(Arbol raiz)
{
    return OrdenBinario::Destruir<AVL>(std::move(raiz));
}

AVL::Arbol AVL::EliminarHojas(Arbol raiz)
{
    return OrdenBinario::EliminarHojas<AVL>(std::move(raiz));
}

void AVL::Inorden(const AVL* raiz, std::string& texto)
{
    OrdenBinario::Inorden(raiz, texto);
}

void AVL::Preorden(const AVL* raiz, std::string& texto)
{
    OrdenBinario::Preorden(raiz, texto);
}

void AVL::Postorden(const AVL* raiz, std::string& texto)
{
    OrdenBinario::Postorden(raiz, texto);
}

std::int32_t AVL::FactorBalance(AVL* raiz)
{
    if (!raiz)
        return 0;
    // Both heights are measured anew on each call, so the stored Factor is never an input, and a
    // stale one does no harm.
    raiz->Factor = Altura(raiz->Izq.get()) - Altura(raiz->Der.get());
    return raiz->Factor;
}

namespace {

// The subtree's height, or none once a node out of balance is found. Every node reached, in
// postorder, has its factor worked out as FactorBalance does, up to the first out of balance; the
// heights come up from the children, so the walk visits every node once.
std::optional<std::int32_t> AlturaEnBalance(AVL* nodo)
{
    if (!nodo)
        return 0;
    const std::optional<std::int32_t> izq = AlturaEnBalance(nodo->Izq.get());
    if (!izq)
        return std::nullopt;
    const std::optional<std::int32_t> der = AlturaEnBalance(nodo->Der.get());
    if (!der)
        return std::nullopt;
    nodo->Factor = *izq - *der;
    if (!AVL::EnBalance(nodo->Factor))
        return std::nullopt;
    return 1 + std::max(*izq, *der);
}

} // namespace

bool AVL::Balanceado(AVL* raiz)
{
    return AlturaEnBalance(raiz).has_value();
}

AVL::Arbol AVL::RotarIzquierda(Arbol raiz)
{
    if (!raiz || !raiz->Der)
        return raiz;
    Arbol r = std::move(raiz->Der);
    // The middle subtree must leave r->Izq before raiz goes in there, or that assignment would
    // destroy it. Its elements lie between the two nodes, so the order holds: 1 with right child 2
    // and grandchild 3 becomes 2 over 1 and 3.
    raiz->Der = std::move(r->Izq);
    r->Izq = std::move(raiz);
    return r;
}

AVL::Arbol AVL::RotarDerecha(Arbol raiz)
{
    if (!raiz || !raiz->Izq)
        return raiz;
    Arbol l = std::move(raiz->Izq);
    raiz->Izq = std::move(l->Der);
    l->Der = std::move(raiz);
    return l;
}

AVL::Arbol AVL::RotarIzquierdaDerecha(Arbol raiz)
{
    if (!raiz)
        return nullptr;
    // Turns the bent shape into a straight one first: for 3 with left child 1, whose right child
    // is 2, the left child becomes 2 over 1, and the right rotation then gives 2 over 1 and 3.
    raiz->Izq = RotarIzquierda(std::move(raiz->Izq));
    return RotarDerecha(std::move(raiz));
}

AVL::Arbol AVL::RotarDerechaIzquierda(Arbol raiz)
{
    if (!raiz)
        return nullptr;
    raiz->Der = RotarDerecha(std::move(raiz->Der));
    return RotarIzquierda(std::move(raiz));
}

AVL::Giro AVL::GiroPara(std::int32_t factor, std::int32_t factorHijo)
{
    if (factor > 1) {
        // A level child also takes the single rotation: factors 2 and 0 become 1 for the old node
        // and -1 for the new root.
        if (factorHijo == 1 || factorHijo == 0)
            return Giro::Derecha;
        if (factorHijo == -1)
            return Giro::IzquierdaDerecha;
    } else if (factor < -1) {
        if (factorHijo == -1 || factorHijo == 0)
            return Giro::Izquierda;
        if (factorHijo == 1)
            return Giro::DerechaIzquierda;
    }
    // Reached for a factor from -1 to 1, and for a child factor such as 2 or -2.
    return Giro::Ninguno;
}

AVL::Arbol AVL::Girar(Arbol raiz, Giro giro)
{
    switch (giro) {
    case Giro::Izquierda:
        return RotarIzquierda(std::move(raiz));
    case Giro::Derecha:
        return RotarDerecha(std::move(raiz));
    case Giro::IzquierdaDerecha:
        return RotarIzquierdaDerecha(std::move(raiz));
    case Giro::DerechaIzquierda:
        return RotarDerechaIzquierda(std::move(raiz));
    case Giro::Ninguno:
        break;
    }
    return raiz;
}

AVL::Arbol AVL::Balancear(Arbol raiz, std::int32_t e, std::int32_t modo, Testigo* testigo)
{
    BalancearEn(raiz, e, modo, testigo);
    return raiz;
}

AVL::Arbol AVL::BalancearTras(Arbol raiz, std::int32_t ultimoElemento, std::int32_t ultimaOperacion, Testigo* testigo)
{
    BalancearTrasEn(raiz, ultimoElemento, ultimaOperacion, testigo);
    return raiz;
}

void AVL::BalancearTras(Arbol& raiz, std::int32_t ultimoElemento, std::int32_t ultimaOperacion, Testigo& testigo)
{
    BalancearTrasEn(raiz, ultimoElemento, ultimaOperacion, &testigo);
}

std::int32_t AVL::Dibujar(AVL* raiz, int x, int y, int r, int d, Lienzo& lienzo)
{
    return OrdenBinario::Dibujar(raiz, x, y, r, d, lienzo);
}

void AVL::DibujarColocado(const AVL* raiz, int r, Lienzo& lienzo, bool enOrden)
{
    OrdenBinario::DibujarColocado(raiz, r, lienzo, enOrden);
}

bool AVL::Buscar(const AVL* raiz, std::int32_t e, Lienzo& lienzo)
{
    return OrdenBinario::Buscar(raiz, e, lienzo);
}

namespace {

// The subtree's height, once marcado is clear. In postorder the first node that Balanceado finds
// out of balance is the first whose own factor is out of range: every node before it had its whole
// subtree in balance.
std::int32_t MarcarPrimeroDesbalanceado(AVL* nodo, bool& marcado, Lienzo& lienzo)
{
    if (!nodo || marcado)
        return 0;
    const std::int32_t izq = MarcarPrimeroDesbalanceado(nodo->Izq.get(), marcado, lienzo);
    const std::int32_t der = MarcarPrimeroDesbalanceado(nodo->Der.get(), marcado, lienzo);
    // Once a node is marked the returned heights mean nothing, so the ancestors leave before using
    // them and keep their old Factor.
    if (marcado)
        return 0;
    nodo->Factor = izq - der;
    if (!AVL::EnBalance(nodo->Factor)) {
        AVL::MarcarSubarbol(nodo, lienzo);
        marcado = true;
    }
    return 1 + std::max(izq, der);
}

void MarcarSubarbolEn(const AVL* nodo, const Zona& visible, Lienzo& lienzo)
{
    if (!nodo)
        return;
    if (Alcance::CajaDeImagen(nodo->X, nodo->Y).Toca(visible))
        lienzo.Dibujo(Imagen::Resaltado, nodo->X, nodo->Y);
    // The children are visited even when this node is out of view, since they may still be
    // visible.
    MarcarSubarbolEn(nodo->Izq.get(), visible, lienzo);
    MarcarSubarbolEn(nodo->Der.get(), visible, lienzo);
}

} // namespace

void AVL::MarcarDesbalanceado(AVL* raiz, bool& marcado, Lienzo& lienzo)
{
    MarcarPrimeroDesbalanceado(raiz, marcado, lienzo);
}

void AVL::MarcarSubarbol(const AVL* raiz, Lienzo& lienzo)
{
    MarcarSubarbolEn(raiz, lienzo.Visible(), lienzo);
}

void AVL::Numerar(AVL* raiz, std::int32_t& contador)
{
    OrdenBinario::Numerar(raiz, contador);
}

void AVL::Guardar(const AVL* raiz, std::ostream& archivo)
{
    OrdenBinario::Guardar(raiz, archivo);
}

std::optional<AVL::Arbol> AVL::Abrir(std::istream& archivo)
{
    return OrdenBinario::Abrir<AVL>(archivo);
}
