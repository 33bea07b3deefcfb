// Feeds any text to the expression reader and the syntax tree. Whatever the checker and Armable
// let through must build a whole tree of at most one node per character whose variables are all in an
// ordered table without repeats, and that evaluates, draws and is released; a list they refuse must
// still be safe to build. Nothing may read past the end of the list.
// Built as a libFuzzer target where the compiler supports it (the "fuzz" preset), and run over the
// seed files as an ordinary test everywhere.

#include "trees/Arbsin.h"
#include "trees/LienzoMudo.h"
#include "trees/Lista.h"
#include "trees/Tabsim.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Exigir(bool condicion)
{
    if (!condicion)
        std::abort();
}

std::int32_t Nodos(const ArbSin* nodo, std::int32_t& variables)
{
    if (!nodo)
        return 0;
    if (nodo->Tipo == ArbSin::Variable) {
        Exigir(EsLetra(static_cast<char>(nodo->Info)) && !nodo->Izq && !nodo->Der);
        ++variables;
    }
    return 1 + Nodos(nodo->Izq.get(), variables) + Nodos(nodo->Der.get(), variables);
}

// No operation lacks an operand: a reading that failed would have left one out.
bool Entero(const ArbSin* nodo)
{
    if (!nodo)
        return true;
    if (nodo->Tipo >= ArbSin::Suma && nodo->Tipo <= ArbSin::Division && (!nodo->Izq || !nodo->Der))
        return false;
    return Entero(nodo->Izq.get()) && Entero(nodo->Der.get());
}

bool Contiene(const TabSim* tabla, char letra)
{
    for (; tabla; tabla = static_cast<unsigned char>(letra) < static_cast<unsigned char>(tabla->Info)
             ? tabla->Izq.get()
             : tabla->Der.get()) {
        if (tabla->Info == letra)
            return true;
    }
    return false;
}

void Variables(const ArbSin* nodo, const TabSim* tabla)
{
    if (!nodo)
        return;
    if (nodo->Tipo == ArbSin::Variable)
        Exigir(Contiene(tabla, static_cast<char>(nodo->Info)));
    Variables(nodo->Izq.get(), tabla);
    Variables(nodo->Der.get(), tabla);
}

// Ordered strictly between bajo and alto (exclusive, as character codes); counts the entries.
std::int32_t Entradas(const TabSim* tabla, int bajo, int alto)
{
    if (!tabla)
        return 0;
    const int codigo = static_cast<unsigned char>(tabla->Info);
    Exigir(bajo < codigo && codigo < alto && EsLetra(tabla->Info) && tabla->Valor == 0);
    return 1 + Entradas(tabla->Izq.get(), bajo, codigo) + Entradas(tabla->Der.get(), codigo, alto);
}

// Gives the variables values taken from the text itself, so that evaluation meets large numbers,
// zeros and the overflowing quotient.
void Asignar(TabSim* tabla, const std::uint8_t* datos, std::size_t tamano, std::size_t& i)
{
    if (!tabla)
        return;
    const std::int32_t valores[] = {0, 1, -1, 2, INT32_MAX, INT32_MIN, 65536, -7};
    TabSim::Asignar(tabla, tabla->Info, valores[tamano ? datos[i++ % tamano] % 8 : 0]);
    Asignar(tabla->Izq.get(), datos, tamano, i);
    Asignar(tabla->Der.get(), datos, tamano, i);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    auto lista = Lista::Cargar(texto);
    Exigir(static_cast<std::size_t>(lista->Cantidad) == std::strlen(texto.c_str()));
    if (!Lista::Verificar(*lista))
        return 0;
    Exigir(lista->Primero->Info == '(');

    TabSim::Tabla tabla;
    std::int32_t repetidos = 0;
    const bool armable = ArbSin::Armable(*lista) == ArbSin::Armado::Posible;
    ArbSin::Arbol arbol = ArbSin::Armar(*lista, 0, tabla, [&repetidos](const std::string&) { ++repetidos; });
    if (armable) {
        Exigir(Entero(arbol.get()));
        std::int32_t variables = 0;
        Exigir(Nodos(arbol.get(), variables) <= lista->Cantidad);
        Variables(arbol.get(), tabla.get());
        Exigir(Entradas(tabla.get(), -1, 256) + repetidos == variables);
        std::size_t i = 0;
        Asignar(tabla.get(), datos, tamano, i);
        try {
            ArbSin::Evaluar(arbol.get(), tabla.get());
        } catch (const ErrorEvaluacion&) { }
        LienzoMudo lienzo;
        ArbSin::Dibujar(arbol.get(), 176, 41, 16, 192, lienzo);
        TabSim::Dibujar(tabla.get(), 552, 41, 24, 192, lienzo);
    }
    arbol = ArbSin::Destruir(std::move(arbol));
    tabla = TabSim::Destruir(std::move(tabla));
    return 0;
}
