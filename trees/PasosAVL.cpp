#include "trees/Avl.h"
#include "trees/Grabadora.h"
#include "trees/Pasos.h"
#include "trees/PasosComunes.h"

#include <algorithm>
#include <utility>

namespace {

using namespace PasosComunes;

// The subtree's height, or -1 when a node in it is out of balance.
std::int32_t AlturaEnBalance(const AVL* nodo)
{
    if (!nodo)
        return 0;
    const std::int32_t izq = AlturaEnBalance(nodo->Izq.get());
    const std::int32_t der = izq < 0 ? -1 : AlturaEnBalance(nodo->Der.get());
    if (der < 0 || !AVL::EnBalance(izq - der))
        return -1;
    return 1 + std::max(izq, der);
}

// Looked at without touching the Factor fields, which stay as the command leaves them.
bool Balanceado(const AVL* raiz)
{
    return AlturaEnBalance(raiz) >= 0;
}

const std::string RecorroTodo
    = "recorro todo el árbol: en cada nodo, primero su subárbol izquierdo, luego el nodo y después su derecho";

std::string Rotaciones(int n)
{
    return Num(n) + (n == 1 ? " rotación" : " rotaciones");
}

// AVL::BalancearTras as it runs on the recorder's working copy. Every single rotation is a step of
// its own (a double rotation two, its middle tree shown), while the copies of the whole tree it
// takes stay within a budget; past it the rest of the repair is made untold and counted. The walks
// write Factor fields as they go: each tree shown holds them as the repair has written them by the
// next rotation (the last one, as the command leaves them).
class Balanceo : public AVL::Testigo
{
public:
    Balanceo(Grabadora<AVL>& grabadora, std::int32_t ultimoElemento, int limite)
        : g_(grabadora)
        , ultimoElemento_(ultimoElemento)
        , limite_(limite)
    { }

    // The second walk is the one over the whole tree after an insertion's path.
    void Recorrido(const AVL* /*arbol*/, std::int32_t modo, const AVL& desde) override
    {
        if (recorridos_++ > 0) {
            if (!callado_ && Cabe(0))
                Anotar("El camino del " + Num(ultimoElemento_) + " no basta: " + RecorroTodo, {&desde});
            return;
        }
        // From here on the working copy has Factor fields of its own.
        Cambio();
        if (modo == 1)
            Anotar("Balanceo por el camino del " + Num(ultimoElemento_) + ", desde abajo hacia la raíz", {&desde});
        else
            Anotar("Para balancear " + RecorroTodo, {&desde});
    }

    void Desbalanceado(const AVL* /*arbol*/, const AVL& nodo, const AVL& hijo, AVL::Giro giro) override
    {
        const bool doble = giro == AVL::Giro::IzquierdaDerecha || giro == AVL::Giro::DerechaIzquierda;
        simples_ = giro == AVL::Giro::Ninguno ? 0 : (doble ? 2 : 1);
        vuelta_ = 0;
        callado_ = callado_ || !Cabe(simples_);
        if (callado_)
            return;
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
        case AVL::Giro::Ninguno:
            texto = ", también fuera de balance: aquí no roto";
            break;
        }
        Anotar(inicio + texto, {&nodo, &hijo});
    }

    void Rotando(const AVL* /*arbol*/, const AVL& /*nodo*/, AVL::Giro sentido) override
    {
        sentido_ = sentido;
        Cambio();
    }

    void Rotado(const AVL* /*arbol*/, const AVL& nuevo, const AVL& anterior, const AVL* movido) override
    {
        ++hechas_;
        ++vuelta_;
        if (callado_) {
            ++calladas_;
            return;
        }
        std::string texto = "Después de la ";
        if (simples_ == 2) {
            texto += std::string(vuelta_ == 1 ? "primera" : "segunda") + " rotación (a la "
                + (sentido_ == AVL::Giro::Izquierda ? "izquierda" : "derecha") + " sobre el " + Num(anterior.Info)
                + "): ";
        } else {
            texto += "rotación: ";
        }
        if (movido) {
            texto += "el " + Num(movido->Info) + " pasa a ser hijo "
                + (movido == anterior.Der.get() ? "derecho" : "izquierdo") + " del " + Num(anterior.Info);
            Anotar(std::move(texto), {movido, &anterior}, Efecto::Rotacion);
        } else {
            texto += "el " + Num(nuevo.Info) + " ocupa el lugar del " + Num(anterior.Info);
            Anotar(std::move(texto), {&nuevo, &anterior}, Efecto::Rotacion);
        }
    }

    int Calladas() const { return calladas_; }
    int Hechas() const { return hechas_; }

private:
    // Whether a step that leads to simples rotations shown still fits: the steps told since the
    // last change share one copy, made at the next change, and each rotation shown is followed by
    // a step of its own, which will need one.
    bool Cabe(int simples) const { return copias_ + 1 + simples <= limite_; }

    void Anotar(std::string texto, std::vector<const AVL*> nodos, Efecto hecho = Efecto::Ninguno)
    {
        g_.Anotar(std::move(texto), std::move(nodos), hecho);
        pendiente_ = true;
    }

    // The working copy is about to change: the steps told since the last change get their copy.
    void Cambio()
    {
        if (pendiente_)
            ++copias_;
        pendiente_ = false;
        g_.AntesDeCambiar();
    }

    Grabadora<AVL>& g_;
    std::int32_t ultimoElemento_;
    int limite_;
    int copias_ = 0; // copies of the whole tree the recorder has taken
    bool pendiente_ = false; // a step told since the last change
    bool callado_ = false; // past the budget: the rest is made untold
    int simples_ = 0; // the single rotations of the rotation under way
    int vuelta_ = 0; // of those, the ones made
    AVL::Giro sentido_ = AVL::Giro::Ninguno;
    int recorridos_ = 0;
    int calladas_ = 0;
    int hechas_ = 0;
};

} // namespace

namespace PasosDe {

Pasos<AVL> Balancear(const AVL* raiz, std::int32_t ultimoElemento, std::int32_t ultimaOperacion)
{
    Grabadora<AVL> g(raiz, Grabadora<AVL>::SobreCopia{});
    AVL::Arbol& arbol = g.Trabajo();
    // The window's own check, which writes Factor fields as it goes.
    if (AVL::Balanceado(arbol.get())) {
        g.Anotar("El árbol ya está balanceado: no hace falta rotar");
        return g.Terminar();
    }
    // Every copy is of the whole tree: a large tree is shown in fewer, half as many as the
    // recorder's budget would allow, so that its steps are ready in a few tens of milliseconds.
    const std::size_t peso = static_cast<std::size_t>(std::max<std::int32_t>(1, AVL::Peso(arbol.get())));
    const int limite = static_cast<int>(std::clamp<std::size_t>(Grabadora<AVL>::Presupuesto / 2 / peso, 4, 65)) - 1;
    Balanceo balanceo(g, ultimoElemento, limite);
    AVL::BalancearTras(arbol, ultimoElemento, ultimaOperacion, balanceo);
    if (balanceo.Hechas() == 0) {
        g.Anotar("No hay rotación que hacer");
        return g.Terminar();
    }
    if (balanceo.Calladas() > 0) {
        g.Anotar("Hago " + Rotaciones(balanceo.Calladas()) + " más; así queda el árbol", {}, Efecto::Rotacion);
    }
    const std::string total = ". En total: " + Rotaciones(balanceo.Hechas());
    if (Balanceado(arbol.get()))
        g.Anotar("El árbol queda balanceado" + total);
    else
        g.Anotar("El árbol sigue desbalanceado: pulse Balancear otra vez para seguir la reparación" + total);
    return g.Terminar();
}

} // namespace PasosDe
