#include "Arbsin.h"

#include "Registros.h"

#include <limits>
#include <string>
#include <utility>

namespace {

// One build of a list: what it writes to, and how much it may still do.
struct Obra
{
    Lista& lista;
    TabSim::Tabla& tabla;
    const Avisos& avisos;
    std::int32_t nodosLibres; // at most one node per token
    bool completa = true; // false once a reading failed; nothing more is built then
};

// Moves the cursor to the next token; false past the end.
bool Avanzar(Lista& lista, std::int32_t& j, char& c)
{
    lista.Actual = lista.Actual ? lista.Actual->Siguiente.get() : nullptr;
    if (!lista.Actual)
        return false;
    ++j;
    c = lista.Actual->Info;
    return true;
}

ArbSin::Arbol Construir(Obra& obra, std::int32_t k, int profundidad)
{
    if (!obra.completa || !obra.lista.Primero)
        return nullptr;
    const Nodo* token = Lista::Posicionar(obra.lista, k);
    if (!token || obra.nodosLibres == 0 || profundidad > Registros::ProfundidadMaxima) {
        obra.completa = false;
        return nullptr;
    }
    char c = token->Info;
    std::int32_t j = k;
    if (c == '(') {
        // The group's operator: the first character that is no parenthesis, one level inside.
        int s = 0;
        do {
            if (c == '(')
                ++s;
            else if (c == ')')
                --s;
            if (!Avanzar(obra.lista, j, c)) {
                obra.completa = false;
                return nullptr;
            }
        } while (s != 1 || c == '(' || c == ')');
        // A one-character left operand: the operator follows it.
        if ((EsDigito(c) || EsLetra(c)) && !Avanzar(obra.lista, j, c)) {
            obra.completa = false;
            return nullptr;
        }
    }

    --obra.nodosLibres;
    auto nodo = std::make_unique<ArbSin>();
    if (EsDigito(c)) {
        nodo->Tipo = ArbSin::Numero;
        nodo->Info = c - '0';
        return nodo;
    }
    if (EsLetra(c)) {
        nodo->Tipo = ArbSin::Variable;
        nodo->Info = c;
        obra.tabla = TabSim::Insertar(std::move(obra.tabla), c, obra.avisos);
        return nodo;
    }
    switch (c) {
    case '*':
        nodo->Tipo = ArbSin::Multiplicacion;
        break;
    case '+':
        nodo->Tipo = ArbSin::Suma;
        break;
    case '-':
        nodo->Tipo = ArbSin::Resta;
        break;
    case '/':
        nodo->Tipo = ArbSin::Division;
        break;
    default:
        break; // any other character stays a Numero worth 0
    }
    nodo->Izq = Construir(obra, k + 1, profundidad + 1);
    nodo->Der = Construir(obra, j + 1, profundidad + 1);
    return nodo;
}

std::int32_t Envolver(std::uint32_t bits)
{
    return static_cast<std::int32_t>(bits); // modulo 2^32 since C++20
}

} // namespace

bool ArbSin::Armable(Lista& lista)
{
    TabSim::Tabla borrador;
    const Avisos callar = [](const std::string&) {};
    Obra obra{lista, borrador, callar, lista.Cantidad};
    Arbol arbol = Construir(obra, 0, 1);
    arbol = Destruir(std::move(arbol));
    borrador = TabSim::Destruir(std::move(borrador));
    return obra.completa;
}

ArbSin::Arbol ArbSin::Armar(Lista& lista, std::int32_t k, TabSim::Tabla& tabla, const Avisos& avisos)
{
    Obra obra{lista, tabla, avisos, lista.Cantidad};
    return Construir(obra, k, 1);
}

std::int32_t ArbSin::Evaluar(const ArbSin* nodo, const TabSim* tabla)
{
    if (!nodo)
        return 0;
    switch (nodo->Tipo) {
    case Suma:
    case Resta:
    case Multiplicacion:
    case Division: {
        const std::int32_t izq = Evaluar(nodo->Izq.get(), tabla);
        const std::int32_t der = Evaluar(nodo->Der.get(), tabla);
        const auto a = static_cast<std::uint32_t>(izq);
        const auto b = static_cast<std::uint32_t>(der);
        if (nodo->Tipo == Suma)
            return Envolver(a + b);
        if (nodo->Tipo == Resta)
            return Envolver(a - b);
        if (nodo->Tipo == Multiplicacion)
            return Envolver(a * b);
        if (der == 0)
            throw ErrorEvaluacion(MensajeDivisionPorCero);
        if (izq == std::numeric_limits<std::int32_t>::min() && der == -1)
            throw ErrorEvaluacion(MensajeDesbordamiento);
        return izq / der;
    }
    case Numero:
        return nodo->Info;
    case Variable:
        return TabSim::Buscar(tabla, static_cast<char>(nodo->Info));
    default:
        return 0;
    }
}

ArbSin::Arbol ArbSin::Destruir(Arbol raiz)
{
    if (raiz) {
        raiz->Izq = Destruir(std::move(raiz->Izq));
        raiz->Der = Destruir(std::move(raiz->Der));
    }
    return nullptr;
}

namespace {

struct Etiqueta
{
    std::string Texto;
    int Puntos;
    int X;
    int Y;
};

// The label of a node drawn at (x, y) with circles of diameter 2b.
Etiqueta EtiquetaDe(const ArbSin& nodo, int x, int y, int b)
{
    switch (nodo.Tipo) {
    case ArbSin::Suma:
        return {"+", 16, x + b / 2, y + b / 3};
    case ArbSin::Resta:
        return {"-", 24, x + b / 2, y - b / 2 + 2};
    case ArbSin::Multiplicacion:
        return {"*", 24, x + b / 2, y + b / 3};
    case ArbSin::Division:
        return {"/", 12, x + b / 2 + 4, y + b / 3};
    case ArbSin::Variable:
        return {std::string(1, static_cast<char>(nodo.Info)), 10, x + b / 2, y + b / 2};
    default:
        return {std::to_string(nodo.Info), 10, x + b / 2, y + b / 2};
    }
}

} // namespace

void ArbSin::Dibujar(ArbSin* nodo, int x, int y, int b, int c, Lienzo& lienzo)
{
    if (!nodo)
        return;
    nodo->X = x;
    nodo->Y = y;
    const int h = c / 2;
    const int y2 = y + 4 * b; // the children's row
    // From the node's centre to its children's centres; the circles cover the ends.
    if (nodo->Izq) {
        lienzo.MoverA(x + b, y + b);
        lienzo.LineaA(x + b - h, y2 + b);
    }
    if (nodo->Der) {
        lienzo.MoverA(x + b, y + b);
        lienzo.LineaA(x + b + h, y2 + b);
    }
    lienzo.ColorPluma(Negro);
    lienzo.ColorBrocha(Blanco);
    lienzo.Brocha(EstiloBrocha::Solida);
    lienzo.Elipse(x, y, x + 2 * b, y + 2 * b);
    lienzo.Brocha(EstiloBrocha::Transparente);
    const Etiqueta etiqueta = EtiquetaDe(*nodo, x, y, b);
    lienzo.FuentePuntos(etiqueta.Puntos);
    lienzo.Texto(etiqueta.X, etiqueta.Y, etiqueta.Texto);
    Dibujar(nodo->Izq.get(), x - h, y2, b, h, lienzo);
    Dibujar(nodo->Der.get(), x + h, y2, b, h, lienzo);
}
