#include "trees/Instantanea.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The bytes of a kept tree: its nodes in preorder, each one byte of marks followed by its fields,
// every whole number as 4 little-endian bytes (two's complement). The marks' low bits say which
// children follow (bit i for the node's i-th link: Izq, Der; Izq, Centro, Der for the 2-3 tree);
// a parent-linked node's two bits above them say what its Padre was. The empty tree is no bytes.
//
// Both directions walk the tree with a stack of their own, so the only depth they need is the
// stack's memory.
namespace Instantanea {
namespace {

// How an Arbin node's Padre stood, in the marks above the two child bits.
constexpr unsigned PadreVacio = 0u << 2;
constexpr unsigned PadreReal = 1u << 2; // the node whose Izq or Der holds it
// Neither: a root given a parent from outside the tree, or a link left behind. The copy has no node
// it could point to, so it is given back empty.
constexpr unsigned PadreAjeno = 2u << 2;
constexpr unsigned MascaraPadre = 3u << 2;

// A node's links in the order of the marks' bits: pointers to its unique_ptr members, const for a
// const node.
template<class N>
auto Hijos(N& nodo)
{
    return std::array{&nodo.Izq, &nodo.Der};
}

template<class N>
requires requires(N& nodo)
{
    nodo.Centro;
}
auto Hijos(N& nodo)
{
    return std::array{&nodo.Izq, &nodo.Centro, &nodo.Der};
}

void EscribirEntero(std::string& bytes, std::int32_t valor)
{
    const auto bits = static_cast<std::uint32_t>(valor);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFFu));
}

// Reads the bytes in order. Past their end it gives zeros, so a short string cannot make it read
// outside it.
class Lector
{
public:
    explicit Lector(const std::string& bytes)
        : Bytes(bytes)
    { }

    bool Quedan() const { return Posicion < Bytes.size(); }

    unsigned char Byte() { return Posicion < Bytes.size() ? static_cast<unsigned char>(Bytes[Posicion++]) : 0; }

    std::int32_t Entero()
    {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return static_cast<std::int32_t>(bits);
    }

private:
    const std::string& Bytes;
    std::size_t Posicion = 0;
};

// Writes the tree in preorder. Marcas(node, parent) gives the marks beyond the child bits,
// Campos(bytes, node) appends the node's fields.
template<class N, class FnMarcas, class FnCampos>
std::string GuardarArbol(const N* raiz, FnMarcas Marcas, FnCampos Campos)
{
    std::string bytes;
    struct Pendiente
    {
        const N* Nodo;
        const N* Padre;
    };
    std::vector<Pendiente> pendientes;
    if (raiz)
        pendientes.push_back({raiz, nullptr});
    while (!pendientes.empty()) {
        const Pendiente p = pendientes.back();
        pendientes.pop_back();
        const auto hijos = Hijos(*p.Nodo);
        unsigned marcas = Marcas(*p.Nodo, p.Padre);
        for (std::size_t i = 0; i < hijos.size(); ++i)
            if (*hijos[i])
                marcas |= 1u << i;
        bytes.push_back(static_cast<char>(marcas));
        Campos(bytes, *p.Nodo);
        // The first child on top, so that it is written next.
        for (std::size_t i = hijos.size(); i-- > 0;)
            if (*hijos[i])
                pendientes.push_back({hijos[i]->get(), p.Nodo});
    }
    return bytes;
}

// Builds the tree GuardarArbol wrote. Campos(lector, node) reads the node's fields;
// Enlazar(node, marks, parent) sets what the marks beyond the child bits say.
template<class N, class FnCampos, class FnEnlazar>
std::unique_ptr<N> LeerArbol(const std::string& bytes, FnCampos Campos, FnEnlazar Enlazar)
{
    std::unique_ptr<N> raiz;
    struct Lugar
    {
        std::unique_ptr<N>* Destino; // the link the next node goes into
        N* Padre;
    };
    std::vector<Lugar> lugares;
    if (!bytes.empty())
        lugares.push_back({&raiz, nullptr});
    Lector lector(bytes);
    while (!lugares.empty() && lector.Quedan()) {
        const Lugar lugar = lugares.back();
        lugares.pop_back();
        const unsigned marcas = lector.Byte();
        *lugar.Destino = std::make_unique<N>();
        N& nodo = **lugar.Destino;
        Campos(lector, nodo);
        Enlazar(nodo, marcas, lugar.Padre);
        const auto hijos = Hijos(nodo);
        for (std::size_t i = hijos.size(); i-- > 0;)
            if (marcas & (1u << i))
                lugares.push_back({hijos[i], &nodo});
    }
    return raiz;
}

template<class N>
unsigned SinMarcas(const N&, const N*)
{
    return 0;
}

template<class N>
void SinEnlaces(N&, unsigned, N*)
{ }

} // namespace

std::string Guardar(const Arbin* raiz)
{
    return GuardarArbol(
        raiz,
        [](const Arbin& nodo, const Arbin* padre) {
            if (!nodo.Padre)
                return PadreVacio;
            return nodo.Padre == padre ? PadreReal : PadreAjeno;
        },
        [](std::string& bytes, const Arbin& nodo) { EscribirEntero(bytes, nodo.Info); });
}

std::string Guardar(const AVL* raiz)
{
    return GuardarArbol(raiz, SinMarcas<AVL>, [](std::string& bytes, const AVL& nodo) {
        EscribirEntero(bytes, nodo.Info);
        EscribirEntero(bytes, nodo.Factor);
    });
}

std::string Guardar(const A123* raiz)
{
    return GuardarArbol(raiz, SinMarcas<A123>, [](std::string& bytes, const A123& nodo) {
        EscribirEntero(bytes, nodo.Info1);
        EscribirEntero(bytes, nodo.Info2);
    });
}

std::string Guardar(const ArbSin* raiz)
{
    return GuardarArbol(raiz, SinMarcas<ArbSin>, [](std::string& bytes, const ArbSin& nodo) {
        EscribirEntero(bytes, nodo.Tipo);
        EscribirEntero(bytes, nodo.Info);
    });
}

std::string Guardar(const TabSim* raiz)
{
    return GuardarArbol(raiz, SinMarcas<TabSim>, [](std::string& bytes, const TabSim& nodo) {
        bytes.push_back(nodo.Info);
        EscribirEntero(bytes, nodo.Valor);
    });
}

Arbin::Arbol ArbinDe(const std::string& bytes)
{
    return LeerArbol<Arbin>(
        bytes, [](Lector& lector, Arbin& nodo) { nodo.Info = lector.Entero(); },
        [](Arbin& nodo, unsigned marcas, Arbin* padre) {
            nodo.Padre = (marcas & MascaraPadre) == PadreReal ? padre : nullptr;
        });
}

AVL::Arbol AVLDe(const std::string& bytes)
{
    return LeerArbol<AVL>(
        bytes,
        [](Lector& lector, AVL& nodo) {
            nodo.Info = lector.Entero();
            nodo.Factor = lector.Entero();
        },
        SinEnlaces<AVL>);
}

A123::Arbol A123De(const std::string& bytes)
{
    return LeerArbol<A123>(
        bytes,
        [](Lector& lector, A123& nodo) {
            nodo.Info1 = lector.Entero();
            nodo.Info2 = lector.Entero();
        },
        SinEnlaces<A123>);
}

ArbSin::Arbol ArbSinDe(const std::string& bytes)
{
    return LeerArbol<ArbSin>(
        bytes,
        [](Lector& lector, ArbSin& nodo) {
            nodo.Tipo = lector.Entero();
            nodo.Info = lector.Entero();
        },
        SinEnlaces<ArbSin>);
}

TabSim::Tabla TabSimDe(const std::string& bytes)
{
    return LeerArbol<TabSim>(
        bytes,
        [](Lector& lector, TabSim& nodo) {
            nodo.Info = static_cast<char>(lector.Byte());
            nodo.Valor = lector.Entero();
        },
        SinEnlaces<TabSim>);
}

} // namespace Instantanea
