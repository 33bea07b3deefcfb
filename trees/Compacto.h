#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

// The compact layout of a tree: every subtree as narrow as it can be without two nodes of a level
// overlapping, its children's subtrees pushed together level by level, and every node centred over
// its first and last child (a lone first child stands a little to its parent's left, a lone last
// child to its right, a lone middle one straight below). The subtrees are measured from the leaves
// up by their outlines, the leftmost and rightmost edge on each of their levels; joining two
// subtrees costs the levels of the shallower one, so a whole tree takes time in proportion to its
// nodes. Both walks recurse as deep as the tree is high, no deeper.
//
// For any node class with a drawn position X, Y; hijos(nodo) gives its children in order in a
// std::array (absent ones null), ancho(nodo) how far right of its X its drawing reaches, centro(nodo)
// where its centre stands right of its X.
namespace Compacto {

struct Forma
{
    int Ancho = 0; // from the leftmost to the rightmost edge of any node
    int Niveles = 0;
};

template<class N, class Hijos, class Ancho, class Centro>
class Compactador
{
public:
    Compactador(Hijos hijos, Ancho ancho, Centro centro, int separacion, int inclinacion)
        : hijos_(std::move(hijos))
        , ancho_(std::move(ancho))
        , centro_(std::move(centro))
        , separacion_(separacion)
        , inclinacion_(inclinacion)
    { }

    // Stores in every node its position: the root's level at y, every level paso below the one
    // above, the leftmost edge of the drawing at inicio(ancho), ancho the drawing's width.
    template<class Inicio>
    Forma Colocar(N* raiz, Inicio inicio, int y, int paso)
    {
        if (!raiz)
            return {};
        Contorno contorno = Medir(raiz);
        int izquierda = INT_MAX;
        int derecha = INT_MIN;
        for (int d = 0; d < contorno.Alto(); ++d) {
            izquierda = std::min(izquierda, contorno.Izq(d));
            derecha = std::max(derecha, contorno.Der(d));
        }
        raiz->X = inicio(derecha - izquierda) - izquierda;
        Situar(raiz, y, paso);
        return {derecha - izquierda, contorno.Alto()};
    }

private:
    // A subtree's outline, relative to its root's X: the edges of each level, the deepest first, so
    // that a parent adds its own level at the end; each side with a bias added to all its values, so
    // that the whole side moves at once.
    struct Contorno
    {
        std::vector<int> Izquierdos;
        std::vector<int> Derechos;
        int SesgoIzq = 0;
        int SesgoDer = 0;

        int Alto() const { return static_cast<int>(Izquierdos.size()); }
        std::size_t Indice(int d) const { return Izquierdos.size() - 1 - static_cast<std::size_t>(d); }
        int Izq(int d) const { return Izquierdos[Indice(d)] + SesgoIzq; }
        int Der(int d) const { return Derechos[Indice(d)] + SesgoDer; }
        void FijarIzq(int d, int v) { Izquierdos[Indice(d)] = v - SesgoIzq; }
        void FijarDer(int d, int v) { Derechos[Indice(d)] = v - SesgoDer; }
    };

    std::vector<int> Tomar()
    {
        if (libres_.empty())
            return {};
        std::vector<int> v = std::move(libres_.back());
        libres_.pop_back();
        return v;
    }

    void Devolver(std::vector<int>& v)
    {
        v.clear();
        libres_.push_back(std::move(v));
    }

    // The outline of junto, the children placed so far, takes in that of otro, moved desplazamiento
    // to the right: where one is deeper, its edges go on below the other's.
    void Juntar(Contorno& junto, Contorno& otro, int desplazamiento)
    {
        otro.SesgoIzq += desplazamiento;
        otro.SesgoDer += desplazamiento;
        const int alto = junto.Alto();
        const int altoOtro = otro.Alto();
        if (altoOtro > alto) {
            for (int d = 0; d < alto; ++d)
                otro.FijarIzq(d, junto.Izq(d));
            std::swap(junto.Izquierdos, otro.Izquierdos);
            junto.SesgoIzq = otro.SesgoIzq;
            std::swap(junto.Derechos, otro.Derechos);
            junto.SesgoDer = otro.SesgoDer;
        } else {
            for (int d = 0; d < altoOtro; ++d)
                junto.FijarDer(d, otro.Der(d));
        }
        Devolver(otro.Izquierdos);
        Devolver(otro.Derechos);
    }

    // The first walk, from the leaves up: leaves in every child's X its offset from its parent's X.
    Contorno Medir(N* nodo)
    {
        auto hijos = hijos_(*nodo);
        constexpr int Ranuras = static_cast<int>(std::tuple_size_v<decltype(hijos)>);
        Contorno junto;
        int cuantos = 0;
        int ranura = 0; // of the last child
        int centroPrimero = 0;
        int centroUltimo = 0;
        for (int k = 0; k < Ranuras; ++k) {
            N* hijo = hijos[static_cast<std::size_t>(k)];
            if (!hijo)
                continue;
            Contorno contorno = Medir(hijo);
            int desplazamiento = 0;
            if (cuantos == 0) {
                junto = std::move(contorno);
            } else {
                desplazamiento = INT_MIN;
                const int comunes = std::min(junto.Alto(), contorno.Alto());
                for (int d = 0; d < comunes; ++d)
                    desplazamiento = std::max(desplazamiento, junto.Der(d) + separacion_ - contorno.Izq(d));
                Juntar(junto, contorno, desplazamiento);
            }
            hijo->X = desplazamiento;
            centroUltimo = desplazamiento + centro_(*hijo);
            if (cuantos == 0)
                centroPrimero = centroUltimo;
            ranura = k;
            ++cuantos;
        }
        if (cuantos == 0) {
            junto.Izquierdos = Tomar();
            junto.Derechos = Tomar();
        } else {
            int centro = 0;
            if (cuantos > 1)
                centro = Mitad(centroPrimero + centroUltimo);
            else if (ranura == 0)
                centro = centroPrimero + inclinacion_;
            else if (ranura == Ranuras - 1)
                centro = centroPrimero - inclinacion_;
            else
                centro = centroPrimero;
            // From the first child's X to this node's.
            const int x = centro - centro_(*nodo);
            for (N* hijo : hijos) {
                if (hijo)
                    hijo->X -= x;
            }
            junto.SesgoIzq -= x;
            junto.SesgoDer -= x;
        }
        junto.Izquierdos.push_back(-junto.SesgoIzq);
        junto.Derechos.push_back(ancho_(*nodo) - junto.SesgoDer);
        return junto;
    }

    // Rounded down, negative or not.
    static int Mitad(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

    // The second walk, from the root down: every child's offset becomes its place.
    void Situar(N* nodo, int y, int paso)
    {
        nodo->Y = y;
        for (N* hijo : hijos_(*nodo)) {
            if (hijo) {
                hijo->X += nodo->X;
                Situar(hijo, y + paso, paso);
            }
        }
    }

    Hijos hijos_;
    Ancho ancho_;
    Centro centro_;
    int separacion_;
    int inclinacion_;
    std::vector<std::vector<int>> libres_; // emptied outlines, kept for their room
};

// Lays out the tree at raiz as the class above says; the leftmost edge at inicio(ancho) for a
// drawing ancho wide, the root at y, the levels paso apart. separacion is the least gap between two nodes of a level;
// inclinacion how far a lone first or last child's centre stands from its parent's.
template<class N, class Inicio, class Hijos, class Ancho, class Centro>
Forma Colocar(N* raiz, Inicio inicio, int y, int paso, int separacion, int inclinacion, Hijos hijos, Ancho ancho,
              Centro centro)
{
    Compactador<N, Hijos, Ancho, Centro> compactador(std::move(hijos), std::move(ancho), std::move(centro), separacion,
                                                     inclinacion);
    return compactador.Colocar(raiz, inicio, y, paso);
}

// For the binary trees: children Izq and Der.
template<class N>
std::array<N*, 2> HijosBinarios(N& nodo)
{
    return {nodo.Izq.get(), nodo.Der.get()};
}

} // namespace Compacto
