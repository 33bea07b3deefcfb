#pragma once

#include "trees/Pasos.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Records the steps of a command as its own algorithm tells them. A command that only looks runs on
// the window's tree itself, and its steps show that tree. A command that changes the tree runs on
// a working copy (Trabajo): before each change the algorithm calls AntesDeCambiar, and the steps
// told since the last change get the tree as it stood for them, with their marks moved onto it.
// The tree before the first change is the window's tree; the last one is the working copy itself,
// the command's result. Steps that leave the tree alone share its copy.
//
// Every copy is of the whole tree: past a budget of copied nodes, the steps up to the next change
// show no tree of their own and no marks, and share the next tree.
template<class Nodo>
class Grabadora
{
public:
    using Arbol = typename Nodo::Arbol;
    using Lista = Pasos<Nodo>;
    using Paso = typename Lista::Paso;

    // Steps over raiz itself, which the command does not change.
    explicit Grabadora(const Nodo* raiz)
        : original_(raiz)
    { }

    // Steps over a working copy of raiz, which the command changes.
    struct SobreCopia
    {
    };
    Grabadora(const Nodo* raiz, SobreCopia)
        : original_(raiz)
        , trabajo_(Copiar(raiz, nullptr))
        , conCopia_(true)
    {
        copiados_ = Contar(raiz);
    }

    // The working copy, for the command to run on (only over a copy).
    Arbol& Trabajo() { return trabajo_; }
    const Nodo* Original() const { return original_; }

    // A step over the tree as it stands now; nodos are nodes of it.
    Paso& Anotar(std::string texto, std::vector<const Nodo*> nodos = {}, Efecto hecho = Efecto::Ninguno)
    {
        Paso paso;
        paso.Texto = std::move(texto);
        paso.Nodos = std::move(nodos);
        paso.Hecho = hecho;
        pasos_.Lista.push_back(std::move(paso));
        return pasos_.Lista.back();
    }

    // A step that ends at the empty place of padre's link rama (padre null: the empty tree).
    Paso& AnotarVacio(std::string texto, const Nodo* padre, Lado rama, std::vector<const Nodo*> nodos = {})
    {
        Paso& paso = Anotar(std::move(texto), std::move(nodos));
        paso.Vacio = true;
        paso.VacioDe = padre;
        paso.Rama = rama;
        return paso;
    }

    // The last step told (there must be one).
    Paso& Ultimo() { return pasos_.Lista.back(); }
    bool Vacia() const { return pasos_.Lista.empty(); }
    std::vector<std::int32_t>& Secuencia() { return pasos_.Secuencia; }

    // The working copy is about to change: the steps told since the last change show it as it
    // stands now.
    void AntesDeCambiar()
    {
        if (desde_ < pasos_.Lista.size())
            Fijar();
        cambiado_ = true;
    }

    // The steps, once the command is over: the last ones show the working copy as it left it.
    Lista Terminar()
    {
        if (conCopia_ && cambiado_) {
            pasos_.Copias.push_back(std::move(trabajo_));
            const int copia = static_cast<int>(pasos_.Copias.size()) - 1;
            for (std::size_t i = desde_; i < pasos_.Lista.size(); ++i)
                pasos_.Lista[i].Copia = copia;
        } else if (conCopia_ && desde_ < pasos_.Lista.size()) {
            Fijar();
        }
        desde_ = pasos_.Lista.size();
        return std::move(pasos_);
    }

    // The nodes copied whole, beyond which the steps share trees.
    static constexpr std::size_t Presupuesto = 1'000'000;

private:
    using Mapa = std::unordered_map<const Nodo*, const Nodo*>;

    static std::size_t Contar(const Nodo* nodo)
    {
        std::size_t n = 0;
        std::vector<const Nodo*> pila;
        if (nodo)
            pila.push_back(nodo);
        while (!pila.empty()) {
            const Nodo* p = pila.back();
            pila.pop_back();
            ++n;
            ParaCadaHijo(*p, [&pila](const Nodo& hijo) { pila.push_back(&hijo); });
        }
        return n;
    }

    // The children of a node, left to right.
    template<class F>
    static void ParaCadaHijo(const Nodo& nodo, F&& f)
    {
        if (nodo.Izq)
            f(*nodo.Izq);
        if constexpr (requires { nodo.Centro; }) {
            if (nodo.Centro)
                f(*nodo.Centro);
        }
        if (nodo.Der)
            f(*nodo.Der);
    }

    // Every field but the children; a parent link points into the copy (padre, the copy's parent).
    static void CopiarCampos(const Nodo& de, Nodo& a, Nodo* padre)
    {
        if constexpr (requires { de.Info1; }) {
            a.Info1 = de.Info1;
            a.Info2 = de.Info2;
        } else {
            a.Info = de.Info;
        }
        if constexpr (requires { de.Factor; })
            a.Factor = de.Factor;
        if constexpr (requires { de.Tipo; })
            a.Tipo = de.Tipo;
        if constexpr (requires { de.Padre; })
            a.Padre = de.Padre ? padre : nullptr;
        if constexpr (requires { de.Cursor; })
            a.Cursor = de.Cursor;
        a.X = de.X;
        a.Y = de.Y;
    }

    // A copy of the subtree; the nodes of it that mapa holds get their copies there.
    static Arbol Copiar(const Nodo* nodo, Mapa* mapa, Nodo* padre = nullptr)
    {
        if (!nodo)
            return nullptr;
        auto copia = std::make_unique<Nodo>();
        CopiarCampos(*nodo, *copia, padre);
        if (mapa) {
            if (auto buscado = mapa->find(nodo); buscado != mapa->end())
                buscado->second = copia.get();
        }
        copia->Izq = Copiar(nodo->Izq.get(), mapa, copia.get());
        if constexpr (requires { nodo->Centro; })
            copia->Centro = Copiar(nodo->Centro.get(), mapa, copia.get());
        copia->Der = Copiar(nodo->Der.get(), mapa, copia.get());
        return copia;
    }

    // Walks two trees of the same shape together: the nodes of de that mapa holds get their
    // counterparts in a.
    static void Emparejar(const Nodo* de, const Nodo* a, Mapa& mapa, std::size_t& faltan)
    {
        if (!de || !a || faltan == 0)
            return;
        if (auto buscado = mapa.find(de); buscado != mapa.end()) {
            buscado->second = a;
            --faltan;
        }
        Emparejar(de->Izq.get(), a->Izq.get(), mapa, faltan);
        if constexpr (requires { de->Centro; })
            Emparejar(de->Centro.get(), a->Centro.get(), mapa, faltan);
        Emparejar(de->Der.get(), a->Der.get(), mapa, faltan);
    }

    // The steps since the last change get the working copy as it stands: the window's tree before
    // the first change, a copy after it.
    void Fijar()
    {
        if (!conCopia_) {
            desde_ = pasos_.Lista.size();
            return;
        }
        // A copy is needed once the tree has changed. Once the budget is spent, it stays spent: no
        // more counting, no more copies. (The steps before the first change need no copy.)
        std::size_t nodos = 0;
        if (cambiado_ && !agotado_) {
            nodos = Contar(trabajo_.get());
            agotado_ = copiados_ + nodos > Presupuesto;
        }
        if (cambiado_ && agotado_) {
            // Past the budget: no tree of their own, no marks; they show the next tree (the last
            // one). Each step loses its marks once.
            for (std::size_t i = std::max(desde_, limpios_); i < pasos_.Lista.size(); ++i) {
                Paso& paso = pasos_.Lista[i];
                paso.Nodos.clear();
                paso.Vacio = false;
                paso.VacioDe = nullptr;
                paso.Valores.clear();
            }
            limpios_ = pasos_.Lista.size();
            return;
        }
        Mapa mapa;
        for (std::size_t i = desde_; i < pasos_.Lista.size(); ++i) {
            const Paso& paso = pasos_.Lista[i];
            for (const Nodo* nodo : paso.Nodos)
                mapa.emplace(nodo, nullptr);
            if (paso.VacioDe)
                mapa.emplace(paso.VacioDe, nullptr);
            for (const auto& valor : paso.Valores)
                mapa.emplace(valor.first, nullptr);
        }
        int copia = -1;
        if (cambiado_) {
            pasos_.Copias.push_back(Copiar(trabajo_.get(), &mapa));
            copia = static_cast<int>(pasos_.Copias.size()) - 1;
            copiados_ += nodos;
        } else {
            std::size_t faltan = mapa.size();
            Emparejar(trabajo_.get(), original_, mapa, faltan);
        }
        const auto en = [&mapa](const Nodo* nodo) { return nodo ? mapa.at(nodo) : nullptr; };
        for (std::size_t i = desde_; i < pasos_.Lista.size(); ++i) {
            Paso& paso = pasos_.Lista[i];
            paso.Copia = copia;
            for (const Nodo*& nodo : paso.Nodos)
                nodo = en(nodo);
            paso.VacioDe = en(paso.VacioDe);
            for (auto& valor : paso.Valores)
                valor.first = en(valor.first);
        }
        desde_ = pasos_.Lista.size();
    }

    const Nodo* original_;
    Arbol trabajo_;
    bool conCopia_ = false;
    bool cambiado_ = false; // the working copy has changed since it was made
    std::size_t desde_ = 0; // the first step told since the last change
    std::size_t copiados_ = 0;
    bool agotado_ = false; // the budget of copied nodes is spent
    std::size_t limpios_ = 0; // the steps before this one have lost their marks past the budget
    Lista pasos_;
};
