#include "Arboles123.h"
#include "trees/A123.h"
#include "trees/Instantanea.h"
#include "trees/Pasos.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The steps of the 2-3 window's commands against the commands themselves: random trees built by the
// window's own insertion, then random insertions, searches and deletions, each recorded and run.

namespace {

const Avisos Callar = [](const std::string&) {};

bool Contiene(const A123* raiz, const A123* buscado)
{
    if (!raiz)
        return false;
    return raiz == buscado || Contiene(raiz->Izq.get(), buscado) || Contiene(raiz->Centro.get(), buscado)
        || Contiene(raiz->Der.get(), buscado);
}

// The keys in preorder, and the shape without them.
void Claves(const A123* nodo, std::vector<std::int32_t>& claves)
{
    if (!nodo)
        return;
    claves.push_back(nodo->Info1);
    if (nodo->TieneDosClaves())
        claves.push_back(nodo->Info2);
    Claves(nodo->Izq.get(), claves);
    Claves(nodo->Centro.get(), claves);
    Claves(nodo->Der.get(), claves);
}

std::vector<std::int32_t> Claves(const A123* nodo)
{
    std::vector<std::int32_t> claves;
    Claves(nodo, claves);
    return claves;
}

std::vector<std::int32_t> Ordenadas(const A123* nodo)
{
    std::vector<std::int32_t> claves = Claves(nodo);
    std::sort(claves.begin(), claves.end());
    return claves;
}

void Silueta(const A123* nodo, std::string& texto)
{
    if (!nodo) {
        texto += '.';
        return;
    }
    texto += nodo->TieneDosClaves() ? "(2" : "(1";
    Silueta(nodo->Izq.get(), texto);
    Silueta(nodo->Centro.get(), texto);
    Silueta(nodo->Der.get(), texto);
    texto += ')';
}

std::string Silueta(const A123* nodo)
{
    std::string texto;
    Silueta(nodo, texto);
    return texto;
}

A123::Arbol Copia(const A123* raiz)
{
    return Instantanea::A123De(Instantanea::Guardar(raiz));
}

const A123* Mostrado(const Pasos<A123>& pasos, int copia, const A123* original)
{
    return copia < 0 ? original : pasos.Copias[static_cast<std::size_t>(copia)].get();
}

int ClavesDe(const A123& nodo)
{
    return nodo.TieneDosClaves() ? 2 : 1;
}

// The keys a search for e compares from nodo on, each once (equality included), and the nodes on
// its way; the node found, if any.
struct Busqueda
{
    std::vector<const A123*> Camino; // the nodes passed, not the one found
    const A123* Hallado = nullptr;
    int Comparaciones = 0;
};

Busqueda Buscar(const A123* nodo, std::int32_t e)
{
    Busqueda busqueda;
    for (; nodo; nodo = A123::Rama(*nodo, e).get()) {
        if (nodo->EsClave(e)) {
            busqueda.Hallado = nodo;
            busqueda.Comparaciones += e == nodo->Info1 ? 1 : 2;
            break;
        }
        busqueda.Camino.push_back(nodo);
        busqueda.Comparaciones += ClavesDe(*nodo);
    }
    return busqueda;
}

// The keys an insertion compares: down as a search, but a node of one key takes e unless e is
// smaller and the node kept a left child.
int ComparacionesAlInsertar(const A123* nodo, std::int32_t e)
{
    int comparaciones = 0;
    while (nodo) {
        if (nodo->EsClave(e))
            return comparaciones + (e == nodo->Info1 ? 1 : 2);
        comparaciones += ClavesDe(*nodo);
        if (!nodo->TieneDosClaves() && !(e < nodo->Info1 && nodo->Izq))
            break;
        nodo = A123::Rama(*nodo, e).get();
    }
    return comparaciones;
}

// The keys a deletion compares: the search for e, then the one for the neighbour that takes its
// place, in the neighbour's subtree.
int ComparacionesAlEliminar(const A123* nodo, std::int32_t e)
{
    const Busqueda busqueda = Buscar(nodo, e);
    const A123* hallado = busqueda.Hallado;
    if (!hallado)
        return busqueda.Comparaciones;
    if (e == hallado->Info1) {
        if (hallado->Centro)
            return busqueda.Comparaciones
                + ComparacionesAlEliminar(hallado->Centro.get(), A123::Menor(hallado->Centro.get(), 0));
        if (hallado->Der)
            return busqueda.Comparaciones
                + ComparacionesAlEliminar(hallado->Der.get(), A123::Menor(hallado->Der.get(), 0));
        return busqueda.Comparaciones;
    }
    if (hallado->Der)
        return busqueda.Comparaciones + ComparacionesAlEliminar(hallado->Der.get(), A123::Menor(hallado->Der.get(), 0));
    if (hallado->Centro)
        return busqueda.Comparaciones
            + ComparacionesAlEliminar(hallado->Centro.get(), A123::Mayor(hallado->Centro.get(), 0));
    return busqueda.Comparaciones;
}

std::string Total(int comparaciones)
{
    return "En total: "
        + (comparaciones == 1 ? std::string("1 comparación") : std::to_string(comparaciones) + " comparaciones");
}

enum class Orden
{
    Insertar,
    Buscar,
    Eliminar
};

// What holds for the steps of every command over arbol: every step's tree is a real one and its
// marks lie in it; steps that change nothing share the tree before them, and every other step's
// tree differs from the one before by exactly its action; the last tree is the command's result;
// the last step gives the total.
void Comprobar(const Pasos<A123>& pasos, const A123* arbol, const A123* resultado, int comparaciones)
{
    ASSERT_FALSE(pasos.Lista.empty());
    int anterior = -1;
    for (std::size_t i = 0; i < pasos.Lista.size(); ++i) {
        const auto& paso = pasos.Lista[i];
        SCOPED_TRACE(paso.Texto);
        ASSERT_GE(paso.Copia, -1);
        ASSERT_LT(paso.Copia, static_cast<int>(pasos.Copias.size()));
        const A123* antes = Mostrado(pasos, anterior, arbol);
        const A123* ahora = Mostrado(pasos, paso.Copia, arbol);
        for (const A123* nodo : paso.Nodos)
            EXPECT_TRUE(Contiene(ahora, nodo));
        if (paso.Vacio) {
            EXPECT_EQ(paso.Hecho == Efecto::Quita, paso.Copia >= 0);
            if (paso.VacioDe) {
                EXPECT_TRUE(Contiene(ahora, paso.VacioDe));
                EXPECT_FALSE(A123::Hijo(*paso.VacioDe, paso.Rama));
            } else {
                EXPECT_FALSE(ahora);
            }
        }
        switch (paso.Hecho) {
        case Efecto::Ninguno:
            EXPECT_EQ(paso.Copia, anterior);
            break;
        case Efecto::Creacion: {
            // One key more, in the node marked: one that had one key, or a new node.
            EXPECT_NE(paso.Copia, anterior);
            const std::vector<std::int32_t> viejas = Ordenadas(antes);
            const std::vector<std::int32_t> nuevas = Ordenadas(ahora);
            ASSERT_EQ(nuevas.size(), viejas.size() + 1);
            std::vector<std::int32_t> nueva;
            std::set_difference(nuevas.begin(), nuevas.end(), viejas.begin(), viejas.end(), std::back_inserter(nueva));
            ASSERT_EQ(nueva.size(), 1u);
            ASSERT_EQ(paso.Nodos.size(), 1u);
            EXPECT_TRUE(paso.Nodos[0]->EsClave(nueva[0]));
            break;
        }
        case Efecto::Quita: {
            // One key fewer, wherever it was.
            EXPECT_NE(paso.Copia, anterior);
            const std::vector<std::int32_t> viejas = Ordenadas(antes);
            const std::vector<std::int32_t> nuevas = Ordenadas(ahora);
            ASSERT_EQ(nuevas.size() + 1, viejas.size());
            EXPECT_TRUE(std::includes(viejas.begin(), viejas.end(), nuevas.begin(), nuevas.end()));
            break;
        }
        case Efecto::Sobrescritura: {
            // The same shape, one key changed; the node marked first holds it, the second (when it is
            // another) the neighbour it came from.
            EXPECT_NE(paso.Copia, anterior);
            EXPECT_EQ(Silueta(ahora), Silueta(antes));
            const std::vector<std::int32_t> viejas = Claves(antes);
            const std::vector<std::int32_t> nuevas = Claves(ahora);
            ASSERT_EQ(viejas.size(), nuevas.size());
            std::size_t distintas = 0;
            std::int32_t valor = 0;
            for (std::size_t k = 0; k < viejas.size(); ++k) {
                if (viejas[k] != nuevas[k]) {
                    ++distintas;
                    valor = nuevas[k];
                }
            }
            EXPECT_EQ(distintas, 1u);
            ASSERT_FALSE(paso.Nodos.empty());
            EXPECT_TRUE(paso.Nodos[0]->EsClave(valor));
            if (paso.Nodos.size() > 1) {
                EXPECT_TRUE(paso.Nodos[1]->EsClave(valor));
            }
            break;
        }
        case Efecto::Rotacion:
            ADD_FAILURE() << "a 2-3 tree never rotates";
            break;
        }
        anterior = paso.Copia;
    }
    EXPECT_EQ(Instantanea::Guardar(Mostrado(pasos, anterior, arbol)), Instantanea::Guardar(resultado));
    EXPECT_TRUE(pasos.Lista.back().Texto.ends_with(". " + Total(comparaciones))) << pasos.Lista.back().Texto;
    for (std::size_t i = 0; i + 1 < pasos.Lista.size(); ++i)
        EXPECT_EQ(pasos.Lista[i].Texto.find("En total"), std::string::npos) << pasos.Lista[i].Texto;
}

// Seeds' trees of a few dozen keys, the commands' keys drawn from the same range so that about
// half are in the tree.
void Ejercitar(unsigned semilla, std::vector<std::string>& textos)
{
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> clave(0, 99);
    A123::Arbol arbol;
    for (int k = 0; k < 40; ++k)
        arbol = A123::Insertar(std::move(arbol), clave(azar), Callar);
    std::uniform_int_distribution<int> orden(0, 2);
    for (int k = 0; k < 400; ++k) {
        const std::int32_t e = clave(azar);
        const Orden comando = static_cast<Orden>(orden(azar));
        SCOPED_TRACE("orden " + std::to_string(static_cast<int>(comando)) + " del " + std::to_string(e) + " en "
                     + Arboles123::Forma(arbol.get()));
        if (comando == Orden::Buscar) {
            const Pasos<A123> pasos = PasosDe::Buscar(arbol.get(), e);
            for (const auto& paso : pasos.Lista)
                textos.push_back(paso.Texto);
            const Busqueda real = Buscar(arbol.get(), e);
            ASSERT_NO_FATAL_FAILURE(Comprobar(pasos, arbol.get(), arbol.get(), real.Comparaciones));
            EXPECT_TRUE(pasos.Copias.empty());
            // One step for each node passed, marking it, then the answer.
            ASSERT_EQ(pasos.Lista.size(), real.Camino.size() + 1);
            for (std::size_t i = 0; i < real.Camino.size(); ++i)
                EXPECT_EQ(pasos.Lista[i].Nodos, std::vector<const A123*>{real.Camino[i]});
            const auto& ultimo = pasos.Lista.back();
            if (real.Hallado) {
                EXPECT_EQ(ultimo.Nodos, std::vector<const A123*>{real.Hallado});
                EXPECT_FALSE(ultimo.Vacio);
            } else {
                EXPECT_TRUE(ultimo.Vacio);
                EXPECT_EQ(ultimo.VacioDe, real.Camino.empty() ? nullptr : real.Camino.back());
                if (ultimo.VacioDe) {
                    EXPECT_EQ(ultimo.Rama, Rasgos<A123>::LadoDe(*ultimo.VacioDe, e));
                }
            }
            continue;
        }
        A123::Arbol resultado = Copia(arbol.get());
        Pasos<A123> pasos;
        int comparaciones = 0;
        if (comando == Orden::Insertar) {
            pasos = PasosDe::Insertar(arbol.get(), e);
            comparaciones = ComparacionesAlInsertar(arbol.get(), e);
            resultado = A123::Insertar(std::move(resultado), e, Callar);
        } else {
            pasos = PasosDe::Eliminar(arbol.get(), e);
            comparaciones = ComparacionesAlEliminar(arbol.get(), e);
            resultado = A123::Eliminar(std::move(resultado), e);
        }
        ASSERT_NO_FATAL_FAILURE(Comprobar(pasos, arbol.get(), resultado.get(), comparaciones));
        for (const auto& paso : pasos.Lista)
            textos.push_back(paso.Texto);
        const bool cambia = Instantanea::Guardar(resultado.get()) != Instantanea::Guardar(arbol.get());
        EXPECT_EQ(pasos.Copias.empty(), !cambia);
        if (comando == Orden::Insertar && cambia) {
            // The last step marks the node that took the key, in the tree after the insertion.
            const auto& ultimo = pasos.Lista.back();
            EXPECT_EQ(ultimo.Hecho, Efecto::Creacion);
            ASSERT_EQ(ultimo.Nodos.size(), 1u);
            EXPECT_TRUE(ultimo.Nodos[0]->EsClave(e));
            EXPECT_EQ(ultimo.Copia, static_cast<int>(pasos.Copias.size()) - 1);
        }
        arbol = std::move(resultado);
    }
}

TEST(Pasos123Azar, EveryStepShowsTheTreeItsAlgorithmLeft)
{
    std::vector<std::string> textos;
    for (unsigned semilla : {1u, 7u, 42u, 2024u, 31337u})
        Ejercitar(semilla, textos);
    // Every way the commands go came up.
    for (const char* parte :
         {"sigo por la izquierda", "sigo por el centro", "sigo por la derecha", "ya está en el árbol",
          "Se crea el nodo", "tiene una sola clave", "va en un nodo nuevo, hijo izquierdo",
          "va en un nodo nuevo, hijo del centro", "va en un nodo nuevo, hijo derecho", "está en el árbol",
          "no está en el árbol", "Sin el", "está solo en una hoja", "ocupa su lugar", "toma el valor", "en lugar del",
          "Ahora elimino", "mayor de su subárbol"}) {
        EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [parte](const std::string& texto) {
            return texto.find(parte) != std::string::npos;
        })) << parte;
    }
}

// The totals count each key compared once, equality included: a node passed counts its keys, the
// node found 1 when e is its first key and 2 when its second.
TEST(Pasos123Azar, TotalsCountEveryKeyCompared)
{
    // [40 50]([30 35]([20],,),[43 45],[55 60])
    const A123::Arbol arbol = Arboles123::Construir({40, 50, 45, 30, 60, 35, 20, 55, 43});
    struct Caso
    {
        Orden Comando;
        std::int32_t Elemento;
        int Comparaciones;
    };
    for (const Caso& caso : std::vector<Caso>{
             {Orden::Buscar, 40, 1},
             {Orden::Buscar, 50, 2},
             {Orden::Buscar, 45, 4},
             {Orden::Buscar, 20, 5},
             {Orden::Buscar, 99, 4},
             {Orden::Insertar, 25, 5},
             {Orden::Insertar, 50, 2},
             {Orden::Eliminar, 40, 2}, // 40, then 43 at the top of the middle subtree
             {Orden::Eliminar, 30, 3},
             {Orden::Eliminar, 1, 5},
         }) {
        SCOPED_TRACE(std::to_string(static_cast<int>(caso.Comando)) + " " + std::to_string(caso.Elemento));
        const Pasos<A123> pasos = caso.Comando == Orden::Buscar ? PasosDe::Buscar(arbol.get(), caso.Elemento)
            : caso.Comando == Orden::Insertar                   ? PasosDe::Insertar(arbol.get(), caso.Elemento)
                                                                : PasosDe::Eliminar(arbol.get(), caso.Elemento);
        ASSERT_FALSE(pasos.Lista.empty());
        EXPECT_TRUE(pasos.Lista.back().Texto.ends_with(". " + Total(caso.Comparaciones))) << pasos.Lista.back().Texto;
    }
    EXPECT_TRUE(PasosDe::Buscar(nullptr, 5).Lista.back().Texto.ends_with(". En total: 0 comparaciones"));
    EXPECT_TRUE(PasosDe::Buscar(arbol.get(), 40).Lista.back().Texto.ends_with(". En total: 1 comparación"));
}

} // namespace
