#include "Arboles123.h"
#include "trees/A123.h"
#include "trees/A123Balanceado.h"
#include "trees/Instantanea.h"
#include "trees/Pasos.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

// The steps of the balanced tree's insertion and deletion against the commands themselves: random
// trees built balanced, then random insertions and deletions, each recorded and run.

namespace {

const Avisos Callar = [](const std::string&) {};

bool Contiene(const A123* raiz, const A123* buscado)
{
    if (!raiz)
        return false;
    return raiz == buscado || Contiene(raiz->Izq.get(), buscado) || Contiene(raiz->Centro.get(), buscado)
        || Contiene(raiz->Der.get(), buscado);
}

// The keys in order of the drawing, left to right.
void EnOrden(const A123* nodo, std::vector<std::int32_t>& claves)
{
    if (!nodo)
        return;
    EnOrden(nodo->Izq.get(), claves);
    claves.push_back(nodo->Info1);
    EnOrden(nodo->Centro.get(), claves);
    if (nodo->TieneDosClaves())
        claves.push_back(nodo->Info2);
    EnOrden(nodo->Der.get(), claves);
}

std::vector<std::int32_t> EnOrden(const A123* nodo)
{
    std::vector<std::int32_t> claves;
    EnOrden(nodo, claves);
    return claves;
}

A123::Arbol Copia(const A123* raiz)
{
    return Instantanea::A123De(Instantanea::Guardar(raiz));
}

const A123* Mostrado(const Pasos<A123>& pasos, int copia, const A123* original)
{
    return copia < 0 ? original : pasos.Copias[static_cast<std::size_t>(copia)].get();
}

// The keys a search for e compares, each once, equality included. In a balanced tree the way
// down of an insertion and of a deletion is the search's (an insertion ends at the leaf, where a
// search ends too), and the successor is found without comparing.
int ComparacionesDeBusqueda(const A123* nodo, std::int32_t e)
{
    int comparaciones = 0;
    for (; nodo; nodo = A123::Rama(*nodo, e).get()) {
        if (nodo->EsClave(e))
            return comparaciones + (e == nodo->Info1 ? 1 : 2);
        comparaciones += nodo->TieneDosClaves() ? 2 : 1;
    }
    return comparaciones;
}

std::string Total(int comparaciones)
{
    return "En total: "
        + (comparaciones == 1 ? std::string("1 comparación") : std::to_string(comparaciones) + " comparaciones");
}

// What holds for the steps of a balanced command over arbol: every step's tree is a real one and
// its marks lie in it; steps that change nothing share the tree before them; every tree shown reads
// in order and holds only keys of the tree before the command and e; a step that puts a key in
// adds at most one, one that takes a key out removes at most one, one that overwrites keeps their
// number; the last tree is the command's result; only the last step gives the total.
void Comprobar(const Pasos<A123>& pasos, const A123* arbol, std::int32_t e, const A123* resultado, int comparaciones)
{
    ASSERT_FALSE(pasos.Lista.empty());
    std::vector<std::int32_t> posibles = EnOrden(arbol);
    posibles.push_back(e);
    std::sort(posibles.begin(), posibles.end());
    int anterior = -1;
    for (const auto& paso : pasos.Lista) {
        SCOPED_TRACE(paso.Texto);
        ASSERT_GE(paso.Copia, -1);
        ASSERT_LT(paso.Copia, static_cast<int>(pasos.Copias.size()));
        const A123* antes = Mostrado(pasos, anterior, arbol);
        const A123* ahora = Mostrado(pasos, paso.Copia, arbol);
        for (const A123* nodo : paso.Nodos) {
            ASSERT_TRUE(nodo);
            EXPECT_TRUE(Contiene(ahora, nodo));
        }
        if (paso.Vacio && paso.VacioDe) {
            EXPECT_TRUE(Contiene(ahora, paso.VacioDe));
            EXPECT_FALSE(A123::Hijo(*paso.VacioDe, paso.Rama));
        }
        const std::vector<std::int32_t> viejas = EnOrden(antes);
        const std::vector<std::int32_t> nuevas = EnOrden(ahora);
        // A key overwritten by its successor stands twice until the leaf loses it.
        EXPECT_TRUE(std::is_sorted(nuevas.begin(), nuevas.end())) << Arboles123::Forma(ahora);
        for (std::int32_t clave : nuevas)
            EXPECT_TRUE(std::binary_search(posibles.begin(), posibles.end(), clave)) << clave;
        switch (paso.Hecho) {
        case Efecto::Ninguno:
            EXPECT_EQ(paso.Copia, anterior);
            break;
        case Efecto::Creacion:
            EXPECT_NE(paso.Copia, anterior);
            EXPECT_GE(nuevas.size(), viejas.size());
            EXPECT_LE(nuevas.size(), viejas.size() + 1);
            break;
        case Efecto::Quita:
            EXPECT_NE(paso.Copia, anterior);
            EXPECT_LE(nuevas.size(), viejas.size());
            EXPECT_GE(nuevas.size() + 1, viejas.size());
            break;
        case Efecto::Sobrescritura:
            EXPECT_NE(paso.Copia, anterior);
            EXPECT_EQ(nuevas.size(), viejas.size());
            break;
        case Efecto::Rotacion:
            ADD_FAILURE() << "a 2-3 tree never rotates";
            break;
        }
        anterior = paso.Copia;
    }
    const A123* ultimo = Mostrado(pasos, anterior, arbol);
    EXPECT_EQ(Instantanea::Guardar(ultimo), Instantanea::Guardar(resultado))
        << Arboles123::Forma(ultimo) << " / " << Arboles123::Forma(resultado);
    EXPECT_TRUE(pasos.Lista.back().Texto.ends_with(". " + Total(comparaciones))) << pasos.Lista.back().Texto;
    for (std::size_t i = 0; i + 1 < pasos.Lista.size(); ++i)
        EXPECT_EQ(pasos.Lista[i].Texto.find("En total"), std::string::npos) << pasos.Lista[i].Texto;
}

// Each seed's tree of a few dozen keys, the commands' keys drawn from the same range so that about
// half are in the tree.
void Ejercitar(unsigned semilla, int claves, std::vector<std::string>& textos)
{
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> clave(0, 2 * claves);
    A123::Arbol arbol;
    for (int k = 0; k < claves; ++k)
        arbol = A123Balanceado::Insertar(std::move(arbol), clave(azar), Callar);
    ASSERT_TRUE(A123Balanceado::EsValido(arbol.get()));
    std::bernoulli_distribution insertar(0.5);
    for (int k = 0; k < 400; ++k) {
        const std::int32_t e = clave(azar);
        const bool esInsercion = insertar(azar);
        SCOPED_TRACE(std::string(esInsercion ? "insertar " : "eliminar ") + std::to_string(e) + " en "
                     + Arboles123::Forma(arbol.get()));
        A123::Arbol resultado = Copia(arbol.get());
        const Pasos<A123> pasos
            = esInsercion ? PasosDe::InsertarBalanceado(arbol.get(), e) : PasosDe::EliminarBalanceado(arbol.get(), e);
        resultado = esInsercion ? A123Balanceado::Insertar(std::move(resultado), e, Callar)
                                : A123Balanceado::Eliminar(std::move(resultado), e);
        ASSERT_NO_FATAL_FAILURE(
            Comprobar(pasos, arbol.get(), e, resultado.get(), ComparacionesDeBusqueda(arbol.get(), e)));
        for (const auto& paso : pasos.Lista)
            textos.push_back(paso.Texto);
        const bool cambia = Instantanea::Guardar(resultado.get()) != Instantanea::Guardar(arbol.get());
        EXPECT_EQ(pasos.Copias.empty(), !cambia);
        // A change ends on the tree after it.
        if (cambia) {
            EXPECT_EQ(pasos.Lista.back().Copia, static_cast<int>(pasos.Copias.size()) - 1);
        }
        ASSERT_TRUE(A123Balanceado::EsValido(resultado.get())) << Arboles123::Forma(resultado.get());
        arbol = std::move(resultado);
    }
}

TEST(Pasos123BalanceadoAzar, EveryStepShowsTheTreeItsAlgorithmLeft)
{
    std::vector<std::string> textos;
    for (unsigned semilla : {3u, 11u, 42u, 2024u})
        Ejercitar(semilla, 40, textos);
    // Small trees too, which grow and shrink at the root.
    for (unsigned semilla : {5u, 17u, 99u})
        Ejercitar(semilla, 4, textos);
    // Every way the commands go came up.
    for (const char* parte :
         {"Se crea el nodo", "es una hoja y el", "queda con tres claves: se divide", "sube a su padre",
          "sube a una raíz nueva; el árbol crece un nivel", "que tenía una sola clave: queda", "ya está en el árbol",
          "no está en el árbol", "está en un nodo interno: lo reemplaza su sucesor", "toma el valor",
          "le falta un hijo", "tiene dos claves y presta una", "tiene una sola clave: se une con el",
          "el árbol baja un nivel", "ocupa su lugar", "el árbol queda vacío"}) {
        EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [parte](const std::string& texto) {
            return texto.find(parte) != std::string::npos;
        })) << parte;
    }
}

// The totals of a few commands worked out by hand on [40]([20]([10],,[30]),,[60]([50],,[70 80])).
TEST(Pasos123BalanceadoAzar, TotalsCountEveryKeyCompared)
{
    A123::Arbol arbol;
    for (int clave : {10, 20, 30, 40, 50, 60, 70, 80})
        arbol = A123Balanceado::Insertar(std::move(arbol), clave, Callar);
    ASSERT_EQ(Arboles123::Forma(arbol.get()), "[40]([20]([10],,[30]),,[60]([50],,[70 80]))");
    struct Caso
    {
        bool Insertar;
        std::int32_t Elemento;
        int Comparaciones;
    };
    for (const Caso& caso : std::vector<Caso>{
             {true, 90, 4}, // 40, 60, then 70 and 80 in the leaf, which splits
             {true, 25, 3},
             {true, 40, 1},
             {true, 80, 4},
             {false, 40, 1}, // in the root; its successor is found without comparing
             {false, 80, 4},
             {false, 10, 3},
             {false, 45, 3},
         }) {
        SCOPED_TRACE(std::to_string(caso.Elemento));
        const Pasos<A123> pasos = caso.Insertar ? PasosDe::InsertarBalanceado(arbol.get(), caso.Elemento)
                                                : PasosDe::EliminarBalanceado(arbol.get(), caso.Elemento);
        ASSERT_FALSE(pasos.Lista.empty());
        EXPECT_TRUE(pasos.Lista.back().Texto.ends_with(". " + Total(caso.Comparaciones))) << pasos.Lista.back().Texto;
        EXPECT_EQ(ComparacionesDeBusqueda(arbol.get(), caso.Elemento), caso.Comparaciones);
    }
}

} // namespace
