#include "trees/Arbsin.h"
#include "trees/Lista.h"
#include "trees/Pasos.h"
#include "trees/PasosComunes.h"
#include "trees/Registros.h"

#include <memory>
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
    return v < 0 ? "(" + Num(v) + ")" : Num(v);
}

using PasosSintaxis = Pasos<ArbSin, CopiaSintaxis>;

// The value of the subtree as ArbSin::Evaluar computes it: operands first, the left one before the
// right one, and each operator's arithmetic done by ArbSin::Evaluar itself on the two values. False
// once an operation fails; its step says why.
bool DescribirEvaluacion(PasosSintaxis& pasos, const ArbSin* nodo, const TabSim* tabla, std::int32_t& valor)
{
    valor = 0;
    if (!nodo)
        return true;
    switch (nodo->Tipo) {
    case ArbSin::Suma:
    case ArbSin::Resta:
    case ArbSin::Multiplicacion:
    case ArbSin::Division: {
        std::int32_t izq = 0;
        std::int32_t der = 0;
        if (!DescribirEvaluacion(pasos, nodo->Izq.get(), tabla, izq)
            || !DescribirEvaluacion(pasos, nodo->Der.get(), tabla, der))
            return false;
        std::vector<const ArbSin*> marcados{nodo};
        for (const ArbSin* hijo : {nodo->Izq.get(), nodo->Der.get()}) {
            if (hijo)
                marcados.push_back(hijo);
        }
        ArbSin operacion;
        operacion.Tipo = nodo->Tipo;
        operacion.Izq = std::make_unique<ArbSin>();
        operacion.Izq->Info = izq;
        operacion.Der = std::make_unique<ArbSin>();
        operacion.Der->Info = der;
        const std::string cuenta = Num(izq) + " " + Signo(nodo->Tipo) + " " + Operando(der);
        try {
            valor = ArbSin::Evaluar(&operacion, nullptr);
        } catch (const ErrorEvaluacion&) {
            Anotar(pasos,
                   cuenta
                       + (der == 0 ? ": división por cero; la evaluación se detiene"
                                   : ": el cociente no cabe en 32 bits; la evaluación se detiene"),
                   std::move(marcados));
            return false;
        }
        Anotar(pasos, cuenta + " = " + Num(valor), std::move(marcados));
        return true;
    }
    case ArbSin::Numero:
        valor = nodo->Info;
        return true;
    case ArbSin::Variable: {
        const char letra = static_cast<char>(nodo->Info);
        valor = TabSim::Buscar(tabla, letra);
        Anotar(pasos, Utf8(letra) + " vale " + Num(valor), {nodo});
        return true;
    }
    default:
        return true;
    }
}

} // namespace

namespace PasosDe {

Pasos<ArbSin, CopiaSintaxis> Armar(const ::Lista& expresion)
{
    PasosSintaxis pasos;
    // Armar says what it reads as it goes.
    std::vector<char> tokens;
    for (const Nodo* t = expresion.Primero.get(); t; t = t->Siguiente.get())
        tokens.push_back(t->Info);
    std::vector<ArbSin::Lectura> lecturas;
    CopiaSintaxis obra;
    obra.Arbol = ArbSin::Armar(expresion, 0, obra.Tabla, Callar,
                               [&lecturas](const ArbSin::Lectura& lectura) { lecturas.push_back(lectura); });
    pasos.Copias.push_back(std::move(obra));
    if (tokens.empty()) {
        Anotar(pasos, std::string("La expresión está vacía: no hay árbol que armar"), {}, 0);
        return pasos;
    }

    const auto posicion = [](std::int32_t k) { return Num(k + 1); };
    std::vector<bool> enTabla(256, false);
    for (const ArbSin::Lectura& lectura : lecturas) {
        const std::int32_t k = lectura.Inicio;
        if (!lectura.Hecho) {
            Anotar(pasos,
                   lectura.Falla == ArbSin::Armado::Profundo
                       ? "El árbol pasaría de " + Num(Registros::ProfundidadMaxima) + " niveles: queda a medio armar"
                       : "Falta texto para el operando que empieza en la posición " + posicion(k)
                           + ": el árbol queda a medio armar",
                   {}, 0);
            return pasos;
        }
        const char c = tokens[static_cast<std::size_t>(lectura.Decide)];
        std::string texto = "Leo " + Caracter(tokens[static_cast<std::size_t>(k)]) + " (posición " + posicion(k) + ")";
        if (lectura.Decide != k)
            texto
                += " y busco el operador de su grupo: " + Caracter(c) + " (posición " + posicion(lectura.Decide) + ")";
        std::vector<const ArbSin*> marcados{lectura.Hecho};
        if (EsDigito(c)) {
            Anotar(pasos, texto + ": un número, hoja del árbol", std::move(marcados), 0);
        } else if (EsLetra(c)) {
            const auto letra = static_cast<unsigned char>(c);
            const std::string tabla = enTabla[letra] ? " ya está en la tabla" : " entra en la tabla";
            enTabla[letra] = true;
            Anotar(pasos, texto + ": una variable, hoja del árbol; la " + std::string(1, c) + tabla,
                   std::move(marcados), 0);
        } else {
            const std::int32_t tipo = lectura.Hecho->Tipo;
            Anotar(pasos,
                   texto
                       + (tipo == ArbSin::Numero ? std::string(": no es un operador, hace un nodo que vale 0")
                                                 : ": nodo de " + Operacion(tipo))
                       + "; su operando izquierdo empieza en la posición " + posicion(k + 1) + " y el derecho en la "
                       + posicion(lectura.Decide + 1),
                   std::move(marcados), 0);
        }
    }
    Anotar(pasos, std::string("El árbol está armado"), {pasos.Copias[0].Arbol.get()}, 0);
    return pasos;
}

Pasos<ArbSin, CopiaSintaxis> Evaluar(const ArbSin* raiz, const TabSim* tabla)
{
    PasosSintaxis pasos;
    if (!raiz) {
        Anotar(pasos, std::string("El árbol está vacío: vale 0"));
        return pasos;
    }
    std::int32_t valor = 0;
    if (DescribirEvaluacion(pasos, raiz, tabla, valor))
        Anotar(pasos, "La expresión vale " + Num(valor), {raiz});
    return pasos;
}

} // namespace PasosDe
