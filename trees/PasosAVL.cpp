#include "trees/Avl.h"
#include "trees/Pasos.h"
#include "trees/PasosComunes.h"

#include <algorithm>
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
    const std::int32_t der = izq < 0 ? -1 : AlturaEnBalance(nodo->Der.get());
    if (der < 0 || !AVL::EnBalance(izq - der))
        return -1;
    return 1 + std::max(izq, der);
}

bool Balanceado(const AVL* raiz)
{
    return AlturaEnBalance(raiz) >= 0;
}

const std::string RecorroTodo
    = "recorro todo el árbol: en cada nodo, primero su subárbol izquierdo, luego el nodo y después su derecho";

// AVL::BalancearTras as it goes, over a working copy. Each rotation is shown with the tree before
// it and after it, while the copies stay within a budget; the rest are made and counted, and the
// last copy is always the tree as the command leaves it.
class Balanceo : public AVL::Testigo
{
public:
    Balanceo(Pasos<AVL>& pasos, std::int32_t ultimoElemento, std::size_t limite)
        : pasos_(pasos)
        , ultimoElemento_(ultimoElemento)
        , limite_(limite)
    { }

    // The second walk is the one over the whole tree after an insertion's path.
    void Recorrido(const AVL* arbol, std::int32_t modo) override
    {
        if (recorridos_++ > 0) {
            const int copia = Copia(arbol);
            Anotar(pasos_, "El camino del " + Num(ultimoElemento_) + " no basta: " + RecorroTodo, {}, copia);
        } else if (modo == 1) {
            Anotar(pasos_, "Balanceo por el camino del " + Num(ultimoElemento_) + ", desde abajo hacia la raíz");
        } else {
            Anotar(pasos_, "Para balancear " + RecorroTodo);
        }
    }

    void Desbalanceado(const AVL* arbol, const AVL& nodo, const AVL& hijo, AVL::Giro giro) override
    {
        detallar_ = Detallar();
        if (!detallar_)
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
        const int copia = Copia(arbol);
        Anotar(pasos_, inicio + texto, {EnCopia(&nodo), EnCopia(&hijo)}, copia);
    }

    void Rotado(const AVL* arbol, const AVL& nuevo, const AVL& anterior) override
    {
        alDia_ = false;
        ++hechas_;
        if (!detallar_) {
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
            mapa_.clear();
            pasos_.Copias.push_back(CopiarAVL(arbol, &mapa_));
            alDia_ = true;
        }
        return static_cast<int>(pasos_.Copias.size()) - 1;
    }

    const AVL* EnCopia(const AVL* nodo) const { return mapa_.at(nodo); }

    Pasos<AVL>& pasos_;
    std::int32_t ultimoElemento_;
    std::size_t limite_;
    bool alDia_ = false;
    bool detallar_ = false; // whether the rotation under way is shown
    MapaAVL mapa_; // working node to its node in the last copy, while alDia_
    int recorridos_ = 0;
    int calladas_ = 0;
    int hechas_ = 0;
};

} // namespace

namespace PasosDe {

Pasos<AVL> Balancear(const AVL* raiz, std::int32_t ultimoElemento, std::int32_t ultimaOperacion)
{
    Pasos<AVL> pasos;
    AVL::Arbol arbol = CopiarAVL(raiz);
    if (AVL::Balanceado(arbol.get())) {
        Anotar(pasos, std::string("El árbol ya está balanceado: no hace falta rotar"));
        return pasos;
    }
    // Every copy is a copy of the whole tree: a large one is shown in fewer of them.
    const std::int32_t peso = std::max<std::int32_t>(1, AVL::Peso(arbol.get()));
    const std::size_t limite = static_cast<std::size_t>(std::clamp<std::int32_t>(4'000'000 / peso, 4, 64));
    Balanceo balanceo(pasos, ultimoElemento, limite);
    arbol = AVL::BalancearTras(std::move(arbol), ultimoElemento, ultimaOperacion, &balanceo);
    const int antes = static_cast<int>(pasos.Copias.size());
    const int copia = balanceo.Final(arbol.get());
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

} // namespace PasosDe
