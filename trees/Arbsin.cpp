#include "trees/Arbsin.h"

#include "trees/Alcance.h"
#include "trees/Lienzo.h"
#include "trees/Lista.h"
#include "trees/Registros.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t Ninguno = -1;

// The characters of the list's tokens, in order.
std::vector<char> Caracteres(const Lista& lista)
{
    std::vector<char> tokens;
    tokens.reserve(static_cast<std::size_t>(std::max<std::int32_t>(lista.Cantidad, 0)));
    for (const Nodo* t = lista.Primero.get(); t; t = t->Siguiente.get())
        tokens.push_back(t->Info);
    return tokens;
}

// For every "(" of the tokens, the index of its group's operator as the reading finds it, or Ninguno
// where its search would run off the end. The search from k stops at the first j > k whose token is
// no parenthesis and that lies one level inside k: with p(i) the depth before token i,
// p(j) = p(k) + 1. One sweep from the end answers every "(": proximo holds, by depth (shifted by
// the number of tokens, so never negative), the nearest token to the right that is no parenthesis.
std::vector<std::int32_t> OperadoresDeGrupos(const std::vector<char>& tokens)
{
    const std::size_t n = tokens.size();
    std::size_t p = n; // the depth after the last token, shifted by n
    for (char c : tokens) {
        if (c == '(')
            ++p;
        else if (c == ')')
            --p;
    }
    std::vector<std::int32_t> operador(n, Ninguno);
    std::vector<std::int32_t> proximo(2 * n + 2, Ninguno);
    for (std::size_t i = n; i-- > 0;) {
        // Step p back over token i: it becomes the depth before it.
        const char c = tokens[i];
        if (c == '(') {
            --p;
            operador[i] = proximo[p + 1];
        } else if (c == ')') {
            ++p;
        } else {
            proximo[p] = static_cast<std::int32_t>(i);
        }
    }
    return operador;
}

// One build of a list: what it reads, what it writes to, and how much it may still do. The tokens
// are read by index and each group's operator is looked up, so a build takes time linear in the
// list's length.
struct Obra
{
    const std::vector<char>& tokens;
    const std::vector<std::int32_t>& operador;
    TabSim::Tabla& tabla;
    const Avisos& avisos;
    std::int32_t nodosLibres; // at most one node per token
    const std::function<void(const ArbSin::Lectura&)>& leido;
    const ArbSin::Arbol& raiz; // the tree being built
    bool completa = true; // false once a reading failed; nothing more is built then

    void Fallar(std::int32_t k, ArbSin::Armado por)
    {
        completa = false;
        if (leido)
            leido({k, k, nullptr, por, raiz.get()});
    }
};

// Builds the subtree whose text starts at token k into enlace, an empty link of the tree being built
// (its root, or a child of a node already hung in it), so that the whole tree stands in place
// whenever the listener hears.
void Construir(Obra& obra, ArbSin::Arbol& enlace, std::int32_t k, int profundidad)
{
    const auto n = static_cast<std::int32_t>(obra.tokens.size());
    if (!obra.completa || n == 0)
        return;
    const bool hayToken = k >= 0 && k < n;
    if (!hayToken || obra.nodosLibres == 0 || profundidad > Registros::ProfundidadMaxima) {
        obra.Fallar(k, hayToken && obra.nodosLibres > 0 ? ArbSin::Armado::Profundo : ArbSin::Armado::Incompleto);
        return;
    }
    std::int32_t j = k;
    char c = obra.tokens[static_cast<std::size_t>(j)];
    if (c == '(') {
        // The group's operator: the first character that is no parenthesis, one level inside.
        j = obra.operador[static_cast<std::size_t>(k)];
        if (j == Ninguno) {
            obra.Fallar(k, ArbSin::Armado::Incompleto);
            return;
        }
        c = obra.tokens[static_cast<std::size_t>(j)];
        // A one-character left operand: the operator follows it.
        if (EsDigito(c) || EsLetra(c)) {
            if (++j == n) {
                obra.Fallar(k, ArbSin::Armado::Incompleto);
                return;
            }
            c = obra.tokens[static_cast<std::size_t>(j)];
        }
    }

    --obra.nodosLibres;
    enlace = std::make_unique<ArbSin>();
    ArbSin& nodo = *enlace;
    bool operador = false;
    if (EsDigito(c)) {
        nodo.Tipo = ArbSin::Numero;
        nodo.Info = c - '0';
    } else if (EsLetra(c)) {
        nodo.Tipo = ArbSin::Variable;
        nodo.Info = c;
        obra.tabla = TabSim::Insertar(std::move(obra.tabla), c, obra.avisos);
    } else {
        operador = true;
        switch (c) {
        case '*':
            nodo.Tipo = ArbSin::Multiplicacion;
            break;
        case '+':
            nodo.Tipo = ArbSin::Suma;
            break;
        case '-':
            nodo.Tipo = ArbSin::Resta;
            break;
        case '/':
            nodo.Tipo = ArbSin::Division;
            break;
        default:
            break; // any other character stays a Numero worth 0, with operands all the same
        }
    }
    if (obra.leido)
        obra.leido({k, j, &nodo, ArbSin::Armado::Posible, obra.raiz.get()});
    if (operador) {
        Construir(obra, nodo.Izq, k + 1, profundidad + 1);
        Construir(obra, nodo.Der, j + 1, profundidad + 1);
    }
}

std::int32_t Envolver(std::uint32_t bits)
{
    return static_cast<std::int32_t>(bits); // modulo 2^32 since C++20
}

} // namespace

ArbSin::Armado ArbSin::Armable(const Lista& lista)
{
    const std::vector<char> tokens = Caracteres(lista);
    const std::size_t n = tokens.size();
    const std::vector<std::int32_t> operador = OperadoresDeGrupos(tokens);

    // The nodes Construir would make, each with its first token and its level. The order of the
    // walk does not change the answer: whether every node can be read, how many there are and how
    // deep they go.
    struct Pendiente
    {
        std::size_t k;
        std::size_t nivel;
    };
    std::vector<Pendiente> pendientes;
    if (n > 0)
        pendientes.push_back({0, 1});
    std::size_t nodos = 0;
    std::size_t niveles = 0;
    while (!pendientes.empty()) {
        const Pendiente pendiente = pendientes.back();
        pendientes.pop_back();
        if (pendiente.k >= n || ++nodos > n)
            return Armado::Incompleto;
        niveles = std::max(niveles, pendiente.nivel);
        std::size_t j = pendiente.k;
        if (tokens[j] == '(') {
            if (operador[j] == Ninguno)
                return Armado::Incompleto;
            j = static_cast<std::size_t>(operador[j]);
            // A one-character left operand: the operator follows it.
            if ((EsDigito(tokens[j]) || EsLetra(tokens[j])) && ++j >= n)
                return Armado::Incompleto;
        }
        if (EsDigito(tokens[j]) || EsLetra(tokens[j]))
            continue; // a leaf
        pendientes.push_back({j + 1, pendiente.nivel + 1});
        pendientes.push_back({pendiente.k + 1, pendiente.nivel + 1});
    }
    return niveles > static_cast<std::size_t>(Registros::ProfundidadMaxima) ? Armado::Profundo : Armado::Posible;
}

ArbSin::Arbol ArbSin::Armar(const Lista& lista, std::int32_t k, TabSim::Tabla& tabla, const Avisos& avisos,
                            const std::function<void(const Lectura&)>& leido)
{
    const std::vector<char> tokens = Caracteres(lista);
    const std::vector<std::int32_t> operador = OperadoresDeGrupos(tokens);
    Arbol raiz;
    Obra obra{tokens, operador, tabla, avisos, lista.Cantidad, leido, raiz};
    Construir(obra, raiz, k, 1);
    return raiz;
}

std::int32_t ArbSin::Evaluar(const ArbSin* nodo, const TabSim* tabla)
{
    Testigo callado;
    return Evaluar(nodo, tabla, callado);
}

std::int32_t ArbSin::Operar(std::int32_t tipo, std::int32_t izq, std::int32_t der)
{
    const auto a = static_cast<std::uint32_t>(izq);
    const auto b = static_cast<std::uint32_t>(der);
    if (tipo == Suma)
        return Envolver(a + b);
    if (tipo == Resta)
        return Envolver(a - b);
    if (tipo == Multiplicacion)
        return Envolver(a * b);
    if (der == 0)
        throw ErrorEvaluacion(MensajeDivisionPorCero);
    if (izq == std::numeric_limits<std::int32_t>::min() && der == -1)
        throw ErrorEvaluacion(MensajeDesbordamiento);
    return izq / der;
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

// The label of a node drawn at (x, y) with circles of diameter 2r.
Etiqueta EtiquetaDe(const ArbSin& nodo, int x, int y, int r)
{
    switch (nodo.Tipo) {
    case ArbSin::Suma:
        return {"+", 16, x + r / 2, y + r / 3};
    case ArbSin::Resta:
        return {"-", 24, x + r / 2, y - r / 2 + 2};
    case ArbSin::Multiplicacion:
        return {"*", 24, x + r / 2, y + r / 3};
    case ArbSin::Division:
        return {"/", 12, x + r / 2 + 4, y + r / 3};
    case ArbSin::Variable:
        return {std::string(1, static_cast<char>(nodo.Info)), 10, x + r / 2, y + r / 2};
    default:
        return {std::to_string(nodo.Info), 10, x + r / 2, y + r / 2};
    }
}

// Stores the default layout's positions: children half the spread to either side, 4r lower, the
// spread halved at every level. Returns the number of levels.
std::int32_t Colocar(ArbSin* nodo, int x, int y, int r, int d)
{
    if (!nodo)
        return 0;
    nodo->X = x;
    nodo->Y = y;
    const int h = d / 2;
    const std::int32_t izq = Colocar(nodo->Izq.get(), x - h, y + 4 * r, r, h);
    const std::int32_t der = Colocar(nodo->Der.get(), x + h, y + 4 * r, r, h);
    return 1 + std::max(izq, der);
}

// Everything a node's drawing can touch: its circle, its label (wherever its kind puts it) and its
// lines to its children.
Zona AlcanceDeNodo(const ArbSin& nodo, int r)
{
    const int x = nodo.X;
    const int y = nodo.Y;
    const int caracteres = nodo.Tipo == ArbSin::Numero ? Alcance::Caracteres(nodo.Info) : 1;
    Zona alcance = Alcance::Juntar(Alcance::CajaDeLinea(x, y, x + 2 * r, y + 2 * r),
                                   Alcance::CajaDeEtiqueta(x + r / 2, y - r / 2 + 2, caracteres));
    alcance = Alcance::Juntar(alcance, Alcance::CajaDeEtiqueta(x + r / 2 + 4, y + r / 2, caracteres));
    for (const ArbSin* hijo : {nodo.Izq.get(), nodo.Der.get()}) {
        if (hijo)
            alcance = Alcance::Juntar(alcance, Alcance::CajaDeLinea(x + r, y + r, hijo->X + r, hijo->Y + r));
    }
    return alcance;
}

// A node whose drawing cannot touch visible makes no call at all, settings included.
void DibujarColocadoEn(const ArbSin* nodo, int r, const Zona& visible, Lienzo& lienzo)
{
    // In both layouts children stand below their parents: a node far enough below the visible part
    // that not even its tallest label can reach up into it has its whole subtree below as well.
    if (!nodo || nodo->Y - r - Alcance::AltoMaximoDeEtiqueta - Alcance::AnchoMaximoDePluma >= visible.Y2)
        return;
    if (AlcanceDeNodo(*nodo, r).Toca(visible)) {
        const int x = nodo->X;
        const int y = nodo->Y;
        // From the node's centre to its children's centres; the circles cover the ends.
        for (const ArbSin* hijo : {nodo->Izq.get(), nodo->Der.get()}) {
            if (hijo) {
                lienzo.MoverA(x + r, y + r);
                lienzo.LineaA(hijo->X + r, hijo->Y + r);
            }
        }
        lienzo.ColorPluma(Negro);
        lienzo.ColorBrocha(Blanco);
        lienzo.Brocha(EstiloBrocha::Solida);
        lienzo.Elipse(x, y, x + 2 * r, y + 2 * r);
        lienzo.Brocha(EstiloBrocha::Transparente);
        const Etiqueta etiqueta = EtiquetaDe(*nodo, x, y, r);
        lienzo.FuentePuntos(etiqueta.Puntos);
        lienzo.Texto(etiqueta.X, etiqueta.Y, etiqueta.Texto);
    }
    DibujarColocadoEn(nodo->Izq.get(), r, visible, lienzo);
    DibujarColocadoEn(nodo->Der.get(), r, visible, lienzo);
}

// What labels a tree holds: the kinds of its nodes, the letters of its variables and its longest
// number.
struct Etiquetas
{
    std::array<bool, 6> Tipos{};
    std::bitset<256> Letras;
    std::int32_t Numero = 0;
    bool ConNumero = false;
};

void Reunir(const ArbSin* nodo, Etiquetas& etiquetas)
{
    if (!nodo)
        return;
    if (nodo->Tipo == ArbSin::Variable) {
        etiquetas.Letras.set(static_cast<unsigned char>(nodo->Info));
    } else if (nodo->Tipo >= ArbSin::Suma && nodo->Tipo <= ArbSin::Division) {
        etiquetas.Tipos[static_cast<std::size_t>(nodo->Tipo)] = true;
    } else if (!etiquetas.ConNumero || Alcance::Caracteres(nodo->Info) > Alcance::Caracteres(etiquetas.Numero)) {
        etiquetas.Numero = nodo->Info; // a number, or a kind drawn as one
        etiquetas.ConNumero = true;
    }
    Reunir(nodo->Izq.get(), etiquetas);
    Reunir(nodo->Der.get(), etiquetas);
}

} // namespace

std::int32_t ArbSin::Dibujar(ArbSin* nodo, int x, int y, int r, int d, Lienzo& lienzo)
{
    const std::int32_t niveles = Colocar(nodo, x, y, r, d);
    DibujarColocado(nodo, r, lienzo);
    return niveles;
}

void ArbSin::DibujarColocado(const ArbSin* nodo, int r, Lienzo& lienzo)
{
    DibujarColocadoEn(nodo, r, lienzo.Visible(), lienzo);
}

int ArbSin::AnchoDeNodo(const ArbSin* raiz, int r, Lienzo& lienzo)
{
    Etiquetas etiquetas;
    Reunir(raiz, etiquetas);
    int ancho = 2 * r;
    // Each kind of label once, in its own font and at its own place (a node drawn at 0, 0).
    const auto medir = [&](const ArbSin& muestra) {
        const Etiqueta etiqueta = EtiquetaDe(muestra, 0, 0, r);
        lienzo.FuentePuntos(etiqueta.Puntos);
        ancho = std::max(ancho, etiqueta.X + lienzo.AnchoTexto(etiqueta.Texto));
    };
    ArbSin muestra;
    for (std::int32_t tipo = Suma; tipo <= Division; ++tipo) {
        if (etiquetas.Tipos[static_cast<std::size_t>(tipo)]) {
            muestra.Tipo = tipo;
            medir(muestra);
        }
    }
    muestra.Tipo = Variable;
    for (int letra = 0; letra < 256; ++letra) {
        if (etiquetas.Letras[static_cast<std::size_t>(letra)]) {
            muestra.Info = letra;
            medir(muestra);
        }
    }
    if (etiquetas.ConNumero) {
        // The longest number, and as many zeros, the digits being as wide as each other.
        muestra.Tipo = Numero;
        muestra.Info = etiquetas.Numero;
        medir(muestra);
        const Etiqueta etiqueta = EtiquetaDe(muestra, 0, 0, r);
        ancho = std::max(ancho, etiqueta.X + lienzo.AnchoTexto(std::string(etiqueta.Texto.size(), '0')));
    }
    return ancho;
}
