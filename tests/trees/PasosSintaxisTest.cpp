// The syntax window's steps checked against the real Armar and Evaluar, on many random expressions.

#include "trees/Arbsin.h"
#include "trees/Instantanea.h"
#include "trees/Lista.h"
#include "trees/Pasos.h"
#include "trees/Registros.h"
#include "trees/Tabsim.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using PasosSintaxis = Pasos<ArbSin, CopiaSintaxis>;

const Avisos Callar = [](const std::string&) {};

// A fully parenthesised expression of at most the given levels, over a few letters (so that some
// repeat) and digits (0 included, for divisions by zero).
std::string Bien(std::mt19937& azar, int niveles)
{
    const std::string hojas = "abcxy0123456789";
    const std::string operadores = "+-*/";
    if (niveles <= 1 || std::uniform_int_distribution<int>(0, 3)(azar) == 0)
        return std::string(1, hojas[std::uniform_int_distribution<std::size_t>(0, hojas.size() - 1)(azar)]);
    const std::string izq = Bien(azar, niveles - 1);
    const char operador = operadores[std::uniform_int_distribution<std::size_t>(0, operadores.size() - 1)(azar)];
    return "(" + izq + operador + Bien(azar, niveles - 1) + ")";
}

// A well-formed expression spoilt at one place (a character left out, put in or changed, or the
// text cut short), or plain noise.
std::string Mal(std::mt19937& azar)
{
    const std::string ruido = "((()))ab7+*-/.";
    const auto caracter = [&] { return ruido[std::uniform_int_distribution<std::size_t>(0, ruido.size() - 1)(azar)]; };
    std::string texto = Bien(azar, 5);
    const auto en = std::uniform_int_distribution<std::size_t>(0, texto.size() - 1)(azar);
    switch (std::uniform_int_distribution<int>(0, 4)(azar)) {
    case 0:
        texto.erase(en, 1);
        break;
    case 1:
        texto.insert(texto.begin() + static_cast<std::ptrdiff_t>(en), caracter());
        break;
    case 2:
        texto[en] = caracter();
        break;
    case 3:
        texto.resize(en);
        break;
    default:
        texto.clear();
        for (int n = std::uniform_int_distribution<int>(1, 20)(azar); n > 0; --n)
            texto += caracter();
        break;
    }
    return texto;
}

std::vector<std::string> Expresiones(unsigned semilla, int cuantas)
{
    std::mt19937 azar(semilla);
    std::vector<std::string> textos;
    for (int i = 0; i < cuantas; ++i)
        textos.push_back(i % 2 ? Mal(azar) : Bien(azar, std::uniform_int_distribution<int>(1, 6)(azar)));
    return textos;
}

void Preorden(const ArbSin* nodo, std::vector<const ArbSin*>& nodos)
{
    if (!nodo)
        return;
    nodos.push_back(nodo);
    Preorden(nodo->Izq.get(), nodos);
    Preorden(nodo->Der.get(), nodos);
}

std::vector<const ArbSin*> Preorden(const ArbSin* raiz)
{
    std::vector<const ArbSin*> nodos;
    Preorden(raiz, nodos);
    return nodos;
}

std::string Letras(const TabSim* nodo)
{
    return nodo ? Letras(nodo->Izq.get()) + nodo->Info + Letras(nodo->Der.get()) : "";
}

// Checks every step of Armar on texto against the real build; returns the steps.
void RevisarArmar(const std::string& texto)
{
    SCOPED_TRACE(texto);
    const auto lista = Lista::Cargar(texto);
    const auto n = static_cast<int>(texto.size());
    const PasosSintaxis pasos = PasosDe::Armar(*lista);
    TabSim::Tabla tabla;
    const ArbSin::Arbol real = ArbSin::Armar(*lista, 0, tabla, Callar);
    const std::vector<const ArbSin*> realEnOrden = Preorden(real.get());
    ASSERT_FALSE(pasos.Lista.empty());
    ASSERT_FALSE(pasos.Copias.empty());

    const auto copiaDe = [&pasos](const PasosSintaxis::Paso& paso) -> const CopiaSintaxis& {
        return pasos.Copias.at(static_cast<std::size_t>(paso.Copia));
    };
    std::size_t hechos = 0;
    std::string letrasAntes;
    int copiaAntes = -1;
    for (std::size_t i = 0; i < pasos.Lista.size(); ++i) {
        const PasosSintaxis::Paso& paso = pasos.Lista[i];
        SCOPED_TRACE(paso.Texto);
        ASSERT_GE(paso.Copia, 0);
        const CopiaSintaxis& copia = copiaDe(paso);
        const std::vector<const ArbSin*> enOrden = Preorden(copia.Arbol.get());
        if (!texto.empty()) {
            // The characters read lie in the text.
            ASSERT_GE(paso.LeidoDesde, 0);
            ASSERT_GE(paso.LeidoCuantos, 0);
            ASSERT_LE(paso.LeidoDesde + paso.LeidoCuantos, n);
        }
        const bool ultimo = i + 1 == pasos.Lista.size();
        if (paso.Hecho != Efecto::Creacion) {
            // Only the last step makes nothing: the built tree, or a reading that failed.
            ASSERT_TRUE(ultimo);
            if (i > 0) {
                EXPECT_EQ(paso.Copia, copiaAntes);
            }
            break;
        }
        ++hechos;
        // One node more than the step before, the node just made: the last in preorder, since
        // Armar makes them in preorder; the tree so far is the start of the real one.
        ASSERT_EQ(enOrden.size(), hechos);
        EXPECT_NE(paso.Copia, copiaAntes);
        ASSERT_EQ(paso.Nodos.size(), 1u);
        EXPECT_EQ(paso.Nodos[0], enOrden.back());
        ASSERT_LE(hechos, realEnOrden.size());
        for (std::size_t j = 0; j < hechos; ++j) {
            EXPECT_EQ(enOrden[j]->Tipo, realEnOrden[j]->Tipo);
            EXPECT_EQ(enOrden[j]->Info, realEnOrden[j]->Info);
        }
        // The table grows by the variable just read, if it is new.
        const std::string letras = Letras(copia.Tabla.get());
        const ArbSin& nuevo = *paso.Nodos[0];
        if (nuevo.Tipo == ArbSin::Variable && letrasAntes.find(static_cast<char>(nuevo.Info)) == std::string::npos)
            EXPECT_EQ(letras.size(), letrasAntes.size() + 1);
        else
            EXPECT_EQ(letras, letrasAntes);
        EXPECT_NE(letras.find(static_cast<char>(nuevo.Info)) != std::string::npos, nuevo.Tipo != ArbSin::Variable);
        letrasAntes = letras;
        // The selection starts at the token quoted and ends at the one that decides the node.
        ASSERT_GE(paso.LeidoCuantos, 1);
        const std::string primero = "Leo «" + texto.substr(static_cast<std::size_t>(paso.LeidoDesde), 1) + "»";
        EXPECT_TRUE(paso.Texto.starts_with(primero));
        if (paso.LeidoCuantos > 1) {
            EXPECT_NE(paso.Texto.find(
                          "grupo: «"
                          + texto.substr(static_cast<std::size_t>(paso.LeidoDesde + paso.LeidoCuantos - 1), 1) + "»"),
                      std::string::npos);
        }
        copiaAntes = paso.Copia;
        ASSERT_FALSE(ultimo);
    }

    // The last tree and table are the real build's, and the steps end where it stopped.
    const PasosSintaxis::Paso& ultimo = pasos.Lista.back();
    EXPECT_EQ(Instantanea::Guardar(copiaDe(ultimo).Arbol.get()), Instantanea::Guardar(real.get()));
    EXPECT_EQ(Instantanea::Guardar(copiaDe(ultimo).Tabla.get()), Instantanea::Guardar(tabla.get()));
    EXPECT_EQ(hechos, realEnOrden.size());
    const ArbSin::Armado armado = ArbSin::Armable(*lista);
    if (texto.empty()) {
        EXPECT_EQ(ultimo.Texto, "La expresión está vacía: no hay árbol que armar");
    } else if (armado == ArbSin::Armado::Posible) {
        EXPECT_EQ(ultimo.Texto, "El árbol está armado");
        EXPECT_EQ(ultimo.Nodos, std::vector<const ArbSin*>{copiaDe(ultimo).Arbol.get()});
        EXPECT_EQ(ultimo.LeidoDesde, 0);
        EXPECT_EQ(ultimo.LeidoCuantos, n);
    } else {
        EXPECT_TRUE(ultimo.Texto.ends_with("queda a medio armar"));
        EXPECT_TRUE(ultimo.Nodos.empty());
    }
}

TEST(PasosDeArmar, GrowTheRealTreeNodeByNode)
{
    int enteros = 0;
    int fallidos = 0;
    for (const unsigned semilla : {11u, 4242u, 90001u}) {
        for (const std::string& texto : Expresiones(semilla, 400)) {
            RevisarArmar(texto);
            if (HasFatalFailure())
                return;
            const auto lista = Lista::Cargar(texto);
            (ArbSin::Armable(*lista) == ArbSin::Armado::Posible ? enteros : fallidos) += 1;
        }
    }
    // Both kinds of ending are reached.
    EXPECT_GT(enteros, 400);
    EXPECT_GT(fallidos, 250);
}

TEST(PasosDeArmar, FixedEndings)
{
    for (const std::string texto : {"", "a", "(a", "(a+", "((a+b)*(c-d))", "(a)", "(1+2))))", "(((("})
        RevisarArmar(texto);
}

// ((...((a+b)+b)...)+b), as deep as a tree may be, or one level more.
std::string Anidada(int operaciones)
{
    std::string texto = std::string(static_cast<std::size_t>(operaciones), '(') + "a+b)";
    for (int i = 1; i < operaciones; ++i)
        texto += "+b)";
    return texto;
}

// Past the nodes the steps may copy, they show the built tree itself, their marks in it.
TEST(PasosDeArmar, AVeryLargeTreeEndsOnTheBuiltTree)
{
    for (const int operaciones : {Registros::ProfundidadMaxima - 1, Registros::ProfundidadMaxima}) {
        const std::string texto = Anidada(operaciones);
        const auto lista = Lista::Cargar(texto);
        const PasosSintaxis pasos = PasosDe::Armar(*lista);
        TabSim::Tabla tabla;
        const ArbSin::Arbol real = ArbSin::Armar(*lista, 0, tabla, Callar);
        ASSERT_FALSE(pasos.Lista.empty());
        const CopiaSintaxis& ultima = pasos.Copias.at(static_cast<std::size_t>(pasos.Lista.back().Copia));
        EXPECT_EQ(Instantanea::Guardar(ultima.Arbol.get()), Instantanea::Guardar(real.get()));
        EXPECT_EQ(Instantanea::Guardar(ultima.Tabla.get()), Instantanea::Guardar(tabla.get()));
        std::vector<std::unordered_set<const ArbSin*>> nodosDe;
        for (const CopiaSintaxis& copia : pasos.Copias) {
            const std::vector<const ArbSin*> nodos = Preorden(copia.Arbol.get());
            nodosDe.emplace_back(nodos.begin(), nodos.end());
        }
        for (const auto& paso : pasos.Lista) {
            for (const ArbSin* nodo : paso.Nodos)
                ASSERT_TRUE(nodosDe.at(static_cast<std::size_t>(paso.Copia)).contains(nodo)) << paso.Texto;
        }
        EXPECT_EQ(pasos.Lista.back().Texto,
                  operaciones < Registros::ProfundidadMaxima ? "El árbol está armado"
                                                             : "El árbol pasaría de "
                          + std::to_string(Registros::ProfundidadMaxima) + " niveles: queda a medio armar");
    }
}

// The nodes Evaluar takes the value of: an operator's operands, but not those of a node of any
// other kind (a Numero made of another character keeps its operands unread). Only numbers are
// left out when soloConValor.
std::size_t Visitados(const ArbSin* nodo, bool soloConValor = false)
{
    if (!nodo)
        return 0;
    if (nodo->Tipo < ArbSin::Suma || nodo->Tipo > ArbSin::Division)
        return soloConValor && nodo->Tipo == ArbSin::Numero ? 0 : 1;
    return 1 + Visitados(nodo->Izq.get(), soloConValor) + Visitados(nodo->Der.get(), soloConValor);
}

bool Falla(const ArbSin* nodo, const TabSim* tabla)
{
    try {
        ArbSin::Evaluar(nodo, tabla);
        return false;
    } catch (const ErrorEvaluacion&) {
        return true;
    }
}

TEST(PasosDeEvaluar, TellTheRealValuesAsTheyAreComputed)
{
    const std::vector<std::int32_t> valores
        = {0, 1, -1, 2, 7, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
    int completas = 0;
    int fallidas = 0;
    for (const unsigned semilla : {3u, 777u, 65537u}) {
        std::mt19937 azar(semilla);
        for (const std::string& texto : Expresiones(semilla, 400)) {
            const auto lista = Lista::Cargar(texto);
            if (texto.empty() || ArbSin::Armable(*lista) != ArbSin::Armado::Posible)
                continue;
            SCOPED_TRACE(texto);
            TabSim::Tabla tabla;
            const ArbSin::Arbol arbol = ArbSin::Armar(*lista, 0, tabla, Callar);
            for (const char letra : std::string("abcxy"))
                TabSim::Asignar(tabla.get(), letra,
                                valores[std::uniform_int_distribution<std::size_t>(0, valores.size() - 1)(azar)]);
            const PasosSintaxis pasos = PasosDe::Evaluar(arbol.get(), tabla.get());
            ASSERT_FALSE(pasos.Lista.empty());
            EXPECT_TRUE(pasos.Copias.empty());
            const std::vector<const ArbSin*> nodos = Preorden(arbol.get());
            const std::unordered_set<const ArbSin*> enElArbol(nodos.begin(), nodos.end());

            const bool falla = Falla(arbol.get(), tabla.get());
            const std::vector<std::pair<const ArbSin*, std::int32_t>>* antes = nullptr;
            for (std::size_t i = 0; i < pasos.Lista.size(); ++i) {
                const auto& paso = pasos.Lista[i];
                SCOPED_TRACE(paso.Texto);
                const bool ultimo = i + 1 == pasos.Lista.size();
                EXPECT_EQ(paso.Copia, -1);
                ASSERT_FALSE(paso.Nodos.empty());
                for (const ArbSin* nodo : paso.Nodos)
                    ASSERT_TRUE(enElArbol.contains(nodo));
                // Every value so far, each the real value of its node's subtree.
                for (const auto& [nodo, valor] : paso.Valores) {
                    ASSERT_TRUE(enElArbol.contains(nodo));
                    EXPECT_EQ(valor, ArbSin::Evaluar(nodo, tabla.get()));
                }
                const bool fallido = paso.Texto.ends_with("la evaluación se detiene");
                if (fallido) {
                    // The first operation that fails: its operands do not.
                    ASSERT_TRUE(ultimo);
                    EXPECT_TRUE(falla);
                    EXPECT_TRUE(Falla(paso.Nodos[0], tabla.get()));
                    for (const ArbSin* operando : {paso.Nodos[0]->Izq.get(), paso.Nodos[0]->Der.get()})
                        EXPECT_FALSE(Falla(operando, tabla.get()));
                    ASSERT_TRUE(antes || paso.Valores.empty());
                    EXPECT_EQ(paso.Valores, antes ? *antes : paso.Valores);
                } else if (!ultimo) {
                    // One value more, the step's own node's.
                    const std::size_t previos = antes ? antes->size() : 0;
                    ASSERT_EQ(paso.Valores.size(), previos + 1);
                    EXPECT_TRUE(std::equal(paso.Valores.begin(), paso.Valores.end() - 1,
                                           antes ? antes->begin() : paso.Valores.begin()));
                    EXPECT_EQ(paso.Valores.back().first, paso.Nodos[0]);
                    if (paso.Nodos[0]->Tipo == ArbSin::Variable) {
                        EXPECT_EQ(paso.Texto,
                                  "La variable " + std::string(1, static_cast<char>(paso.Nodos[0]->Info)) + " vale "
                                      + std::to_string(paso.Valores.back().second));
                    }
                } else {
                    ASSERT_FALSE(falla);
                    const std::size_t visitados = Visitados(arbol.get());
                    EXPECT_EQ(paso.Texto,
                              "La expresión vale " + std::to_string(ArbSin::Evaluar(arbol.get(), tabla.get()))
                                  + ". En total: " + std::to_string(visitados)
                                  + (visitados == 1 ? " nodo visitado" : " nodos visitados"));
                    EXPECT_EQ(paso.Nodos, std::vector<const ArbSin*>{arbol.get()});
                    EXPECT_EQ(paso.Valores, antes ? *antes : paso.Valores);
                    // Every operator and variable has its value at the end.
                    EXPECT_EQ(paso.Valores.size(), Visitados(arbol.get(), true));
                }
                antes = &paso.Valores;
            }
            (falla ? fallidas : completas) += 1;
        }
    }
    EXPECT_GT(completas, 200);
    EXPECT_GT(fallidas, 20);
}

} // namespace
