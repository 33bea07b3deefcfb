#pragma once

#include "trees/Avisos.h"
#include "trees/Registros.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Trees and tree files as the tests make them: a tree built by insertion, a binary tree's shape and
// traversals as text, the records of the files built field by field, and a tree saved or opened
// through its node class's own Guardar and Abrir. Plain C++: the window tests use it too.
namespace ArbolesDePrueba {

// The tree that inserting the elements in this order builds; the messages go to avisos when given.
template<class Nodo>
typename Nodo::Arbol Construir(const std::vector<int>& elementos, std::vector<std::string>* avisos = nullptr)
{
    const Avisos anotar = [avisos](const std::string& texto) {
        if (avisos)
            avisos->push_back(texto);
    };
    typename Nodo::Arbol arbol;
    for (int e : elementos)
        arbol = Nodo::Insertar(std::move(arbol), e, anotar);
    return arbol;
}

// The parent-linked tree that inserting the elements in this order builds (InsertarConPadre, the
// root's parent empty); repeated elements are left out without a word.
template<class Nodo>
typename Nodo::Arbol ConstruirConPadre(const std::vector<int>& elementos)
{
    typename Nodo::Arbol arbol;
    for (int e : elementos)
        arbol = Nodo::InsertarConPadre(std::move(arbol), nullptr, e, [](const std::string&) {});
    return arbol;
}

// A syntax tree (Nodo is ArbSin) whose variables are the letters, from left to right, joined by the
// four operators in turn: two halves at every operator, as balanced as can be, or with enCadena each
// operator's left operand the tree of all the letters before its right one, (((a+b)-c)*d)...
template<class Nodo>
typename Nodo::Arbol ExpresionDeLetras(const std::string& letras, bool enCadena = false)
{
    if (letras.empty())
        return nullptr;
    auto nodo = std::make_unique<Nodo>();
    if (letras.size() == 1) {
        nodo->Tipo = Nodo::Variable;
        nodo->Info = static_cast<unsigned char>(letras[0]);
        return nodo;
    }
    const std::size_t mitad = enCadena ? letras.size() - 1 : letras.size() / 2;
    nodo->Tipo = static_cast<std::int32_t>(letras.size() % 4); // Suma, Resta, Multiplicacion, Division
    nodo->Izq = ExpresionDeLetras<Nodo>(letras.substr(0, mitad), enCadena);
    nodo->Der = ExpresionDeLetras<Nodo>(letras.substr(mitad), enCadena);
    return nodo;
}

// The symbol table (Simbolos is TabSim) that entering the letters in this order builds, the k-th
// letter entered worth valores[k % valores.size()].
template<class Simbolos>
typename Simbolos::Tabla TablaDeLetras(const std::string& letras, const std::vector<std::int32_t>& valores = {0})
{
    typename Simbolos::Tabla tabla;
    for (char letra : letras)
        tabla = Simbolos::Insertar(std::move(tabla), letra, [](const std::string&) {});
    for (std::size_t k = 0; k < letras.size(); ++k)
        Simbolos::Asignar(tabla.get(), letras[k], valores[k % valores.size()]);
    return tabla;
}

// start, start + step, ...: count elements.
inline std::vector<int> Serie(int inicio, int cantidad, int paso)
{
    std::vector<int> elementos;
    for (int k = 0; k < cantidad; ++k)
        elementos.push_back(inicio + k * paso);
    return elementos;
}

// 0, 99999, 2, 99997, ...: each element on the other side of all before it, so that inserted in
// this order they make a tree as deep as it has elements.
inline std::vector<int> Zigzag(int cantidad)
{
    std::vector<int> elementos;
    for (int k = 0; k < cantidad; ++k)
        elementos.push_back(k % 2 ? 100000 - k : k);
    return elementos;
}

// The shape of a binary tree: "2(1,3)", "1(-,2)" for a missing left child, a leaf as its element,
// "-" for the empty tree.
template<class Nodo>
std::string Forma(const Nodo* a)
{
    if (!a)
        return "-";
    if (!a->Izq && !a->Der)
        return std::to_string(a->Info);
    return std::to_string(a->Info) + "(" + ArbolesDePrueba::Forma(a->Izq.get()) + ","
        + ArbolesDePrueba::Forma(a->Der.get()) + ")";
}

template<class Nodo>
std::string Preorden(const Nodo* a)
{
    std::string texto;
    Nodo::Preorden(a, texto);
    return texto;
}

template<class Nodo>
std::string Inorden(const Nodo* a)
{
    std::string texto;
    Nodo::Inorden(a, texto);
    return texto;
}

// A record of the binary trees' files (.arb, .avl): element, left record, right record; -1 for no
// child.
inline std::string Registro(std::int32_t info, std::int32_t izq, std::int32_t der)
{
    std::ostringstream bytes;
    for (std::int32_t campo : {info, izq, der})
        Registros::EscribirEntero(bytes, campo);
    return bytes.str();
}

// A record of the 2-3 trees' files (.a13): first key, left, middle, second key (-1 for none), right.
inline std::string Registro(std::int32_t info, std::int32_t izq, std::int32_t centro, std::int32_t info2,
                            std::int32_t der)
{
    std::ostringstream bytes;
    for (std::int32_t campo : {info, izq, centro, info2, der})
        Registros::EscribirEntero(bytes, campo);
    return bytes.str();
}

// Records one after another, as a file holds them: Archivo({{5, 1, 2}, {3, -1, -1}, {8, -1, -1}}).
inline std::string Archivo(std::initializer_list<std::array<std::int32_t, 3>> registros)
{
    std::string bytes;
    for (const auto& [info, izq, der] : registros)
        bytes += Registro(info, izq, der);
    return bytes;
}

inline std::string Archivo123(std::initializer_list<std::array<std::int32_t, 5>> registros)
{
    std::string bytes;
    for (const auto& [info, izq, centro, info2, der] : registros)
        bytes += Registro(info, izq, centro, info2, der);
    return bytes;
}

// A binary tree file of largo records, each the right child of the one before: a tree of largo
// levels, elements 0, 1, ...
inline std::string Cadena(int largo)
{
    std::string bytes;
    for (int k = 0; k < largo; ++k)
        bytes += Registro(k, -1, k + 1 < largo ? k + 1 : -1);
    return bytes;
}

// A 2-3 tree file of largo records, each the left child of the one before: keys largo, ..., 1.
inline std::string Cadena123(int largo)
{
    std::string bytes;
    for (int k = 0; k < largo; ++k)
        bytes += Registro(largo - k, k + 1 < largo ? k + 1 : -1, -1, -1, -1);
    return bytes;
}

// 1, 2, ..., 2^niveles - 1 in the order that makes them a complete tree of that many levels: the
// root's element, then each level's from left to right.
inline std::vector<int> Completo(int niveles)
{
    const int ultimo = (1 << niveles) - 1;
    std::vector<int> elementos;
    for (int nivel = 0; nivel < niveles; ++nivel) {
        const int paso = 1 << (niveles - nivel); // between two elements of this level
        for (int e = paso / 2; e <= ultimo; e += paso)
            elementos.push_back(e);
    }
    return elementos;
}

// The elements of Serie(inicio, cantidad, paso) in an order that looks random, the same on every run
// and every platform (a shuffle driven by a linear congruential generator of its own, which the
// standard library's distributions are not).
inline std::vector<int> Desordenados(int inicio, int cantidad, int paso, std::uint32_t semilla = 17)
{
    std::vector<int> elementos = Serie(inicio, cantidad, paso);
    std::uint64_t estado = semilla;
    for (std::size_t k = elementos.size(); k > 1; --k) {
        estado = estado * 6364136223846793005u + 1442695040888963407u;
        std::swap(elementos[k - 1], elementos[(estado >> 33) % k]);
    }
    return elementos;
}

// "05 00 00 00 FF ...": bytes as a failing comparison should show them.
inline std::string Hex(const std::string& bytes)
{
    static const char* cifras = "0123456789ABCDEF";
    std::string texto;
    for (unsigned char b : bytes) {
        if (!texto.empty())
            texto += ' ';
        texto += cifras[b >> 4];
        texto += cifras[b & 15];
    }
    return texto;
}

// The file the window writes for the tree: its records numbered, then saved.
template<class Nodo>
std::string Guardar(Nodo* arbol)
{
    std::int32_t contador = 0;
    Nodo::Numerar(arbol, contador);
    std::ostringstream archivo;
    Nodo::Guardar(arbol, archivo);
    return archivo.str();
}

template<class Nodo>
std::optional<typename Nodo::Arbol> Abrir(const std::string& bytes)
{
    std::istringstream archivo(bytes);
    return Nodo::Abrir(archivo);
}

} // namespace ArbolesDePrueba
