#include "trees/Arbsin.h"
#include "trees/Lista.h"
#include "trees/Pasos.h"
#include "trees/PasosComunes.h"
#include "trees/Registros.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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

// The syntax tree.

// A character of the typed text (Latin-1) in UTF-8.
std::string Utf8(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80)
        return std::string(1, c);
    return {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F))};
}

// A token as the steps quote it.
std::string Caracter(char c)
{
    return "«" + Utf8(c) + "»";
}

std::string Operacion(std::int32_t tipo)
{
    switch (tipo) {
    case ArbSin::Suma:
        return "suma";
    case ArbSin::Resta:
        return "resta";
    case ArbSin::Multiplicacion:
        return "multiplicación";
    case ArbSin::Division:
        return "división";
    default:
        return "";
    }
}

std::string Signo(std::int32_t tipo)
{
    switch (tipo) {
    case ArbSin::Suma:
        return "+";
    case ArbSin::Resta:
        return "-";
    case ArbSin::Multiplicacion:
        return "*";
    default:
        return "/";
    }
}

// A right operand below zero is written in parentheses: 5 - (-2).
std::string Operando(std::int32_t v)
{
    if (v >= 0)
        return Num(v);
    std::string texto(1, '(');
    texto += Num(v);
    texto += ')';
    return texto;
}

using PasosSintaxis = Pasos<ArbSin, CopiaSintaxis>;
using Paso = PasosSintaxis::Paso;

// The nodes and table entries copied for the steps, beyond which the steps share the built tree.
constexpr std::size_t Presupuesto = 2'000'000;

// A copy of the subtree (its kinds and values; the drawing sets positions); marcado, when it is one
// of the subtree's nodes, gets its copy in copiaDe.
ArbSin::Arbol CopiarArbol(const ArbSin* nodo, const ArbSin* marcado, const ArbSin*& copiaDe, std::size_t& nodos)
{
    if (!nodo)
        return nullptr;
    auto copia = std::make_unique<ArbSin>();
    copia->Tipo = nodo->Tipo;
    copia->Info = nodo->Info;
    if (nodo == marcado)
        copiaDe = copia.get();
    ++nodos;
    copia->Izq = CopiarArbol(nodo->Izq.get(), marcado, copiaDe, nodos);
    copia->Der = CopiarArbol(nodo->Der.get(), marcado, copiaDe, nodos);
    return copia;
}

TabSim::Tabla CopiarTabla(const TabSim* nodo, std::size_t& nodos)
{
    if (!nodo)
        return nullptr;
    auto copia = std::make_unique<TabSim>();
    copia->Info = nodo->Info;
    copia->Valor = nodo->Valor;
    ++nodos;
    copia->Izq = CopiarTabla(nodo->Izq.get(), nodos);
    copia->Der = CopiarTabla(nodo->Der.get(), nodos);
    return copia;
}

// What Evaluar tells, as steps over the window's tree: each variable read and each operation done,
// with every value computed so far beside its node.
struct TestigoDeEvaluacion : ArbSin::Testigo
{
    PasosSintaxis& pasos;
    std::vector<std::pair<const ArbSin*, std::int32_t>> valores; // operators and variables, in order
    std::size_t visitados = 0;
    std::size_t guardados = 0; // values held by the steps so far

    explicit TestigoDeEvaluacion(PasosSintaxis& p)
        : pasos(p)
    { }

    // Every value so far, while they fit; past that, only the step's own.
    Paso& Anotar(std::string texto, std::vector<const ArbSin*> nodos, bool conPropio)
    {
        Paso paso;
        paso.Texto = std::move(texto);
        paso.Nodos = std::move(nodos);
        if (guardados + valores.size() <= Presupuesto) {
            paso.Valores = valores;
            guardados += valores.size();
        } else if (conPropio) {
            paso.Valores.push_back(valores.back());
        }
        pasos.Lista.push_back(std::move(paso));
        return pasos.Lista.back();
    }

    static std::vector<const ArbSin*> ConOperandos(const ArbSin& nodo)
    {
        std::vector<const ArbSin*> marcados{&nodo};
        for (const ArbSin* hijo : {nodo.Izq.get(), nodo.Der.get()}) {
            if (hijo)
                marcados.push_back(hijo);
        }
        return marcados;
    }

    static std::string Cuenta(const ArbSin& nodo, std::int32_t izq, std::int32_t der)
    {
        return Num(izq) + " " + Signo(nodo.Tipo) + " " + Operando(der);
    }

    // The value an operand was given (an empty operand is worth 0).
    std::int32_t ValorDe(const ArbSin* operando) const { return operando ? valorDe.at(operando) : 0; }

    void Evaluado(const ArbSin& nodo, std::int32_t valor)
    {
        ++visitados;
        switch (nodo.Tipo) {
        case ArbSin::Suma:
        case ArbSin::Resta:
        case ArbSin::Multiplicacion:
        case ArbSin::Division: {
            const std::int32_t izq = ValorDe(nodo.Izq.get());
            const std::int32_t der = ValorDe(nodo.Der.get());
            Olvidar(nodo);
            valorDe[&nodo] = valor;
            valores.emplace_back(&nodo, valor);
            Anotar(Cuenta(nodo, izq, der) + " = " + Num(valor), ConOperandos(nodo), true);
            break;
        }
        case ArbSin::Variable:
            valorDe[&nodo] = valor;
            valores.emplace_back(&nodo, valor);
            Anotar("La variable " + Utf8(static_cast<char>(nodo.Info)) + " vale " + Num(valor), {&nodo}, true);
            break;
        default:
            valorDe[&nodo] = valor; // a number is its own label: no step
            break;
        }
    }

    void Fallido(const ArbSin& nodo, std::int32_t izq, std::int32_t der)
    {
        Anotar(Cuenta(nodo, izq, der)
                   + (der == 0 ? ": división por cero; la evaluación se detiene"
                               : ": el cociente no cabe en 32 bits; la evaluación se detiene"),
               ConOperandos(nodo), false);
    }

    // The values of the operands of nodo, no longer needed once nodo has its own: what is kept is
    // only what an operator still waiting for an operand will ask.
    void Olvidar(const ArbSin& nodo)
    {
        for (const ArbSin* hijo : {nodo.Izq.get(), nodo.Der.get()}) {
            if (hijo)
                valorDe.erase(hijo);
        }
    }

    std::unordered_map<const ArbSin*, std::int32_t> valorDe;
};

std::string Total(std::size_t visitados)
{
    return visitados == 1 ? std::string("En total: 1 nodo visitado")
                          : "En total: " + std::to_string(visitados) + " nodos visitados";
}

} // namespace

namespace PasosDe {

Pasos<ArbSin, CopiaSintaxis> Armar(const ::Lista& expresion)
{
    PasosSintaxis pasos;
    std::vector<char> tokens;
    for (const Nodo* t = expresion.Primero.get(); t; t = t->Siguiente.get())
        tokens.push_back(t->Info);
    const auto n = static_cast<std::int32_t>(tokens.size());
    const auto posicion = [](std::int32_t k) { return Num(k + 1); };
    const auto anotar = [&pasos](std::string texto, int desde, int cuantos) -> Paso& {
        Paso paso;
        paso.Texto = std::move(texto);
        paso.LeidoDesde = desde;
        paso.LeidoCuantos = cuantos;
        pasos.Lista.push_back(std::move(paso));
        return pasos.Lista.back();
    };

    // Each node as Armar makes it, on a copy of the tree and table built so far; past the budget,
    // the steps show the built tree itself (kept last among the copies) with their marks in it.
    std::vector<std::size_t> sobreElArmado;
    std::size_t copiados = 0;
    std::vector<bool> enTabla(256, false);
    CopiaSintaxis obra;
    const auto leido = [&](const ArbSin::Lectura& lectura) {
        const std::int32_t k = lectura.Inicio;
        if (!lectura.Hecho) {
            // Where the operand would start, to the end of the text; a tree too deep, its first character.
            const std::int32_t desde = std::min(k, n);
            const std::int32_t cuantos = lectura.Falla == ArbSin::Armado::Profundo ? 1 : n - desde;
            anotar(lectura.Falla == ArbSin::Armado::Profundo
                       ? "El árbol pasaría de " + Num(Registros::ProfundidadMaxima) + " niveles: queda a medio armar"
                       : "Falta texto para el operando que empieza en la posición " + posicion(k)
                           + ": el árbol queda a medio armar",
                   desde, cuantos);
            return;
        }
        const char c = tokens[static_cast<std::size_t>(lectura.Decide)];
        std::string texto = "Leo " + Caracter(tokens[static_cast<std::size_t>(k)]) + " (posición " + posicion(k) + ")";
        if (lectura.Decide != k)
            texto
                += " y busco el operador de su grupo: " + Caracter(c) + " (posición " + posicion(lectura.Decide) + ")";
        if (EsDigito(c)) {
            texto += ": un número, hoja del árbol";
        } else if (EsLetra(c)) {
            const auto letra = static_cast<unsigned char>(c);
            texto += ": una variable, hoja del árbol; la " + std::string(1, c)
                + (enTabla[letra] ? " ya está en la tabla" : " entra en la tabla");
            enTabla[letra] = true;
        } else {
            texto
                += (lectura.Hecho->Tipo == ArbSin::Numero ? std::string(": no es un operador, hace un nodo que vale 0")
                                                          : ": nodo de " + Operacion(lectura.Hecho->Tipo))
                + "; su operando izquierdo empieza en la posición " + posicion(k + 1) + " y el derecho en la "
                + posicion(lectura.Decide + 1);
        }
        Paso& paso = anotar(std::move(texto), k, lectura.Decide - k + 1);
        paso.Hecho = Efecto::Creacion;
        // The tree so far has one node per step told.
        const std::size_t nodos = pasos.Lista.size();
        constexpr std::size_t EntradasDeTabla = 256; // at most one per character
        if (sobreElArmado.empty() && copiados + nodos + EntradasDeTabla <= Presupuesto) {
            CopiaSintaxis copia;
            const ArbSin* marcado = nullptr;
            copia.Arbol = CopiarArbol(lectura.Raiz, lectura.Hecho, marcado, copiados);
            copia.Tabla = CopiarTabla(obra.Tabla.get(), copiados);
            paso.Nodos = {marcado};
            paso.Copia = static_cast<int>(pasos.Copias.size());
            pasos.Copias.push_back(std::move(copia));
        } else {
            paso.Nodos = {lectura.Hecho};
            sobreElArmado.push_back(pasos.Lista.size() - 1);
        }
    };
    obra.Arbol = ArbSin::Armar(expresion, 0, obra.Tabla, Callar, leido);

    // The last step shows the last tree told; a step that made nothing, the one before it.
    const auto ultimaCopia = [&pasos](Paso& paso) {
        if (pasos.Copias.empty())
            pasos.Copias.emplace_back();
        paso.Copia = static_cast<int>(pasos.Copias.size()) - 1;
    };
    if (!sobreElArmado.empty()) {
        pasos.Copias.push_back(std::move(obra));
        for (const std::size_t i : sobreElArmado)
            pasos.Lista[i].Copia = static_cast<int>(pasos.Copias.size()) - 1;
    }
    if (tokens.empty()) {
        ultimaCopia(anotar(std::string("La expresión está vacía: no hay árbol que armar"), -1, 0));
    } else if (!pasos.Lista.empty() && pasos.Lista.back().Hecho == Efecto::Ninguno) {
        ultimaCopia(pasos.Lista.back()); // a reading that failed ends the steps
    } else {
        Paso& armado = anotar(std::string("El árbol está armado"), 0, n);
        ultimaCopia(armado);
        armado.Nodos = {pasos.Copias.back().Arbol.get()};
    }
    return pasos;
}

Pasos<ArbSin, CopiaSintaxis> Evaluar(const ArbSin* raiz, const TabSim* tabla)
{
    PasosSintaxis pasos;
    if (!raiz) {
        Anotar(pasos, std::string("El árbol está vacío: vale 0"));
        return pasos;
    }
    TestigoDeEvaluacion testigo(pasos);
    std::int32_t valor = 0;
    try {
        valor = ArbSin::Evaluar(raiz, tabla, testigo);
    } catch (const ErrorEvaluacion&) {
        return pasos; // its step says why
    }
    Paso& ultimo = testigo.Anotar("La expresión vale " + Num(valor) + ". " + Total(testigo.visitados), {raiz}, false);
    ultimo.Valores = testigo.valores; // the last step holds every value, whatever the budget
    return pasos;
}

} // namespace PasosDe
