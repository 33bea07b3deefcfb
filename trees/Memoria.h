#pragma once

#include <memory>
#include <utility>
#include <vector>

// Where a tree's nodes lie in memory. A tree built key by key has its nodes scattered in the order
// the keys came; the walks that every command makes (preorder, the drawing's layout, the searches
// from the root) run fastest over nodes laid out one after the other in preorder, as the file
// readers allocate them.

// Moves every node of the tree into a fresh allocation, in preorder, and returns the tree's root:
// the same tree, every field kept (elements, drawn positions, records, factors), the children
// links pointing at the new nodes and every parent link that pointed at a node's old place
// pointing at its new one (the root's parent link is kept as it is). The old nodes are released
// only once all the new ones are made, so the allocator cannot hand their places back to the walk.
// Works for every node class with Izq and Der links (and Centro, Padre where it has them); walks
// without recursion, so any depth will do.
template<class N>
std::unique_ptr<N> EnPreorden(std::unique_ptr<N> raiz)
{
    if (!raiz)
        return raiz;
    std::vector<std::unique_ptr<N>> viejos;
    std::vector<std::unique_ptr<N>*> pendientes;
    // Each pending link holds an old node: the node moves into a new one, which takes the link's
    // place; its children are pending in turn, the left one first.
    const auto mudar = [&viejos, &pendientes](std::unique_ptr<N>& enlace) {
        N* viejo = enlace.get();
        auto nuevo = std::make_unique<N>(std::move(*viejo));
        // (A node with no parent link has nothing to adopt.)
        const auto adoptar = [&](std::unique_ptr<N>& hijo) {
            if constexpr (requires { hijo->Padre; }) {
                if (hijo && hijo->Padre == viejo)
                    hijo->Padre = nuevo.get();
            }
        };
        adoptar(nuevo->Izq);
        if constexpr (requires { nuevo->Centro; })
            adoptar(nuevo->Centro);
        adoptar(nuevo->Der);
        viejos.push_back(std::exchange(enlace, std::move(nuevo)));
        N& hecho = *enlace;
        if (hecho.Der)
            pendientes.push_back(&hecho.Der);
        if constexpr (requires { hecho.Centro; }) {
            if (hecho.Centro)
                pendientes.push_back(&hecho.Centro);
        }
        if (hecho.Izq)
            pendientes.push_back(&hecho.Izq);
    };
    mudar(raiz);
    while (!pendientes.empty()) {
        std::unique_ptr<N>* enlace = pendientes.back();
        pendientes.pop_back();
        mudar(*enlace);
    }
    // The old nodes are empty shells by now: their links were moved out.
    viejos.clear();
    return raiz;
}
