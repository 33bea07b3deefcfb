#include "trees/DibujosDeVentana.h"

#include "trees/A123.h"
#include "trees/Alcance.h"
#include "trees/Arbin.h"
#include "trees/Arbsin.h"
#include "trees/Avl.h"
#include "trees/Columnas.h"
#include "trees/Compacto.h"
#include "trees/Tabsim.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace {

using DibujosDeVentana::Medida;

// Half the side of the ordered trees' node picture, the unit of their layout: levels 4r apart,
// labels r pixels high.
constexpr int R = Alcance::LadoImagen / 2;

// The bottom of a drawing whose lowest level, of niveles, stands at y + paso * (niveles - 1) and
// reaches abajo further down, with the margin below it; 0 for no level at all.
int Fondo(int niveles, int y, int paso, int abajo)
{
    return niveles == 0 ? 0 : y + paso * (niveles - 1) + abajo + DibujosDeVentana::Margen;
}

// How far below a node picture's top its label ends, in the ordered trees.
constexpr int BajoEtiqueta = 2 * R + 2 + Alcance::AltoDeLinea(R);

// Where a spread-out or compact drawing ancho wide starts in the box: centred when it fits between
// the margins, never left of the reserved column and a margin.
int Inicio(Medida caja, int ancho)
{
    return std::max(caja.Reservado + DibujosDeVentana::Margen, (caja.Ancho - ancho) / 2);
}

// Every node of the subtree dx further right.
template<class N>
void Mover(N* nodo, int dx)
{
    for (; nodo; nodo = nodo->Der.get()) {
        nodo->X += dx;
        Mover(nodo->Izq.get(), dx);
        if constexpr (requires { nodo->Centro; })
            Mover(nodo->Centro.get(), dx);
    }
}

// The width of the decimal form of a whole number in the surface's current font, by its number of
// characters: measured once for each, as wide as that many digits or a minus and one digit fewer.
class AnchosDeCifras
{
public:
    explicit AnchosDeCifras(const Lienzo& lienzo)
    {
        for (int c = 1; c < static_cast<int>(anchos_.size()); ++c) {
            // A minus and one digit fewer, as many characters.
            std::string negativo(static_cast<std::size_t>(c), '0');
            negativo.front() = '-';
            anchos_[c] = std::max(lienzo.AnchoTexto(std::string(c, '0')), lienzo.AnchoTexto(negativo));
        }
    }
    int operator()(std::int32_t e) const { return anchos_[Alcance::Caracteres(e)]; }

private:
    std::array<int, 12> anchos_{};
};

// The ordered and the AVL tree: the same pictures, labels and layouts.
template<class Nodo>
Medida DibujarArbolBinario(Lienzo& lienzo, Nodo* arbol, Medida caja, Disposicion disposicion, Posiciones posiciones)
{
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(R);
    lienzo.Negrita(true);
    const bool enOrden = disposicion != Disposicion::Compacta;
    if (posiciones == Posiciones::Guardadas) {
        Nodo::DibujarColocado(arbol, R, lienzo, enOrden);
        return {};
    }
    int inicio = 0;
    int ancho = 0;
    int niveles = 0;
    switch (disposicion) {
    case Disposicion::Normal:
        niveles = Nodo::Dibujar(arbol, caja.Ancho / 2 - R, 2 * R, R, caja.Ancho / 2, lienzo);
        return {caja.Ancho, Fondo(niveles, 2 * R, 4 * R, BajoEtiqueta)};
    case Disposicion::Repartida: {
        // Columns as wide as a picture or the widest label, whichever is wider, and a gap.
        const auto columnaPara
            = [&lienzo](std::int32_t e) { return std::max(2 * R, R / 2 + Columnas::AnchoDeCifras(lienzo, e)) + R / 2; };
        const Columnas::Reparto reparto = Columnas::RepartirPorValores(
            arbol, 0, 2 * R, 4 * R, [](const Nodo& n) { return n.Info; }, columnaPara);
        niveles = reparto.Niveles;
        if (reparto.Columnas > 0)
            ancho = (reparto.Columnas - 1) * reparto.Columna + reparto.Columna - R / 2;
        inicio = Inicio(caja, ancho);
        Mover(arbol, inicio);
        break;
    }
    case Disposicion::Compacta: {
        // Each node as wide as its picture or its label, whichever is wider; nodes of a level at
        // least a gap apart, a lone child half a picture and a gap to its side.
        const AnchosDeCifras cifras(lienzo);
        const Compacto::Forma forma = Compacto::Colocar(
            arbol,
            [&](int a) {
                inicio = Inicio(caja, a);
                return inicio;
            },
            2 * R, 4 * R, R / 2, (2 * R + R / 2) / 2, Compacto::HijosBinarios<Nodo>,
            [&cifras](const Nodo& n) { return std::max(2 * R, R / 2 + cifras(n.Info)); },
            [](const Nodo&) { return R; });
        ancho = forma.Ancho;
        niveles = forma.Niveles;
        break;
    }
    }
    Nodo::DibujarColocado(arbol, R, lienzo, enOrden);
    if (!arbol)
        return {};
    return {inicio + ancho + DibujosDeVentana::Margen, Fondo(niveles, 2 * R, 4 * R, BajoEtiqueta)};
}

// The side of a key's picture in the 2-3 tree: levels 3 sides apart, labels 16 pixels high below
// the pictures.
constexpr int Lado123 = Alcance::LadoImagen;
constexpr int BajoEtiqueta123 = Lado123 + 2 + Alcance::AltoDeLinea(16);

// The parent-linked records' rows stand two cells apart, the root's a half cell below the top;
// labels are half a cell high.
using DibujosDeVentana::Celda;
constexpr int RaizYConPadre = Celda / 2;

// The syntax drawing: circles 2r wide with their labels, levels 4r apart, the tree's root 41 from
// the top; boxes of two b-wide cells, levels 3b apart, the table's root as high; the titles above.
constexpr int RSintaxis = 16;
constexpr int BCaja = 24;
constexpr int RaizYSintaxis = 41;
constexpr int TitulosY = 6;
const std::string TituloArbol = "Arbol de Sintáxis";
const std::string TituloTabla = "Tabla de Símbolos";
// How far below a circle's top its lowest label (a 24-point "*") can end.
constexpr int BajoNodoSintaxis = RSintaxis / 3 + Alcance::AltoDeLinea(Alcance::PixelesDePuntos(24));

// The bottom of the syntax drawing, given the levels of its tree.
int FondoSintaxis(int nivelesArbol, const TabSim* tabla)
{
    return std::max(Fondo(nivelesArbol, RaizYSintaxis, 4 * RSintaxis, BajoNodoSintaxis),
                    Fondo(Columnas::Niveles(tabla), RaizYSintaxis, 3 * BCaja, BCaja));
}

// The AVL annotations: small type, on the label's line, just right of the picture.
constexpr int LetraDeAnotacion = 10;

// Writes each node's annotation where it can touch visible, the font set only once one is written
// (and put back as the tree's drawing leaves it); every node's height is worked out, in one pass.
// With derecha, also how far right the annotations can reach, estimated from above as the culling
// does, so that the drawing makes the same calls whether it measures or not. Returns the subtree's
// height.
int AnotarEn(const AVL* nodo, DibujosDeVentana::AnotacionesAVL anotaciones, const Zona& visible, Lienzo& lienzo,
             bool& escrito, int* derecha)
{
    if (!nodo)
        return 0;
    const int izq = AnotarEn(nodo->Izq.get(), anotaciones, visible, lienzo, escrito, derecha);
    const int der = AnotarEn(nodo->Der.get(), anotaciones, visible, lienzo, escrito, derecha);
    const int altura = 1 + std::max(izq, der);
    const int x = nodo->X + 2 * R + 2;
    const int y = nodo->Y + 2 * R + 2;
    const std::string texto = DibujosDeVentana::TextoDeAnotacion(anotaciones, izq - der, altura);
    const Zona caja = Alcance::CajaDeTexto(x, y, static_cast<int>(texto.size()), LetraDeAnotacion);
    if (derecha)
        *derecha = std::max(*derecha, caja.X2);
    if (caja.Toca(visible)) {
        if (!escrito) {
            lienzo.FuentePixeles(LetraDeAnotacion);
            lienzo.Negrita(false);
            lienzo.Brocha(EstiloBrocha::Transparente);
            escrito = true;
        }
        lienzo.Texto(x, y, texto);
    }
    return altura;
}

void Anotar(const AVL* raiz, DibujosDeVentana::AnotacionesAVL anotaciones, const Zona& visible, Lienzo& lienzo,
            int* derecha = nullptr)
{
    bool escrito = false;
    AnotarEn(raiz, anotaciones, visible, lienzo, escrito, derecha);
    if (escrito) {
        lienzo.FuentePixeles(R);
        lienzo.Negrita(true);
    }
}

} // namespace

namespace DibujosDeVentana {

Medida ArbolOrdenado(Lienzo& lienzo, Arbin* arbol, Medida caja, Disposicion disposicion, Posiciones posiciones)
{
    return DibujarArbolBinario(lienzo, arbol, caja, disposicion, posiciones);
}

std::string TextoDeAnotacion(AnotacionesAVL anotaciones, int factor, int altura)
{
    std::string texto;
    if (anotaciones.Factores) {
        if (factor > 0)
            texto += '+';
        texto += std::to_string(factor);
    }
    if (anotaciones.Alturas) {
        if (!texto.empty())
            texto += ' ';
        texto += 'h';
        texto += std::to_string(altura);
    }
    return texto;
}

Medida ArbolAVL(Lienzo& lienzo, AVL* arbol, Medida caja, bool marcarDesbalance, Disposicion disposicion,
                Posiciones posiciones, AnotacionesAVL anotaciones)
{
    Medida medida = DibujarArbolBinario(lienzo, arbol, caja, disposicion, posiciones);
    if (marcarDesbalance) {
        bool marcado = false;
        AVL::MarcarDesbalanceado(arbol, marcado, lienzo);
    }
    if (anotaciones.Alguna()) {
        // Spread out or compact, the drawing is as wide as what it holds: the annotations of the
        // rightmost nodes included.
        int derecha = 0;
        const bool medir = disposicion != Disposicion::Normal && medida.Ancho > 0;
        Anotar(arbol, anotaciones, lienzo.Visible(), lienzo, medir ? &derecha : nullptr);
        if (medir)
            medida.Ancho = std::max(medida.Ancho, derecha + Margen);
    }
    return medida;
}

Medida Arbol123(Lienzo& lienzo, A123* arbol, Medida caja, Disposicion disposicion, Posiciones posiciones)
{
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(16);
    lienzo.Negrita(true);
    const bool enOrden = disposicion != Disposicion::Compacta;
    if (posiciones == Posiciones::Guardadas) {
        A123::DibujarColocado(arbol, Lado123, lienzo, enOrden);
        return {};
    }
    const auto anchoEtiqueta = [&lienzo](std::int32_t e) { return Columnas::AnchoDeCifras(lienzo, e); };
    A123::Franja franja;
    int inicio = 0;
    switch (disposicion) {
    case Disposicion::Normal: {
        const int niveles = A123::Dibujar(arbol, caja.Ancho / 2 - Lado123, Lado123, Lado123, caja.Ancho / 2, lienzo);
        return {caja.Ancho, Fondo(niveles, Lado123, 3 * Lado123, BajoEtiqueta123)};
    }
    case Disposicion::Repartida:
        // Nodes half a picture apart.
        franja = A123::Repartir(arbol, 0, Lado123, Lado123, anchoEtiqueta, Lado123 / 2);
        inicio = Inicio(caja, franja.Ancho);
        Mover(arbol, inicio);
        break;
    case Disposicion::Compacta:
        franja = A123::Compactar(
            arbol,
            [&](int ancho) {
                inicio = Inicio(caja, ancho);
                return inicio;
            },
            Lado123, Lado123, anchoEtiqueta, Lado123 / 2);
        break;
    }
    A123::DibujarColocado(arbol, Lado123, lienzo, enOrden);
    if (franja.Ancho == 0)
        return {};
    return {inicio + franja.Ancho + Margen, Fondo(franja.Niveles, Lado123, 3 * Lado123, BajoEtiqueta123)};
}

Medida ArbolConPadre(Lienzo& lienzo, Arbin* arbol, Medida caja, Disposicion disposicion, Posiciones posiciones)
{
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(Celda / 2);
    lienzo.Negrita(true);
    const bool enOrden = disposicion != Disposicion::Compacta;
    if (posiciones == Posiciones::Guardadas) {
        Arbin::DibujarColocadoConPadre(arbol, Celda, lienzo, enOrden);
        return {};
    }
    int niveles = 0;
    Medida medida;
    switch (disposicion) {
    case Disposicion::Normal:
        niveles = Arbin::ColocarConPadre(arbol, caja.Ancho / 2 - 2 * Celda, RaizYConPadre, Celda, caja.Ancho / 2);
        medida.Ancho = caja.Ancho;
        break;
    case Disposicion::Repartida: {
        // Columns as wide as a record or the widest element written in one, and half a cell apart.
        const auto columnaPara = [&lienzo](std::int32_t e) {
            return std::max(4 * Celda, Celda + Celda / 4 + Columnas::AnchoDeCifras(lienzo, e)) + Celda / 2;
        };
        const Columnas::Reparto reparto = Columnas::RepartirPorValores(
            arbol, 0, RaizYConPadre, 4 * (Celda / 2), [](const Arbin& n) { return n.Info; }, columnaPara);
        niveles = reparto.Niveles;
        if (reparto.Columnas > 0) {
            const int ancho = (reparto.Columnas - 1) * reparto.Columna + reparto.Columna - Celda / 2;
            const int inicio = Inicio(caja, ancho);
            Mover(arbol, inicio);
            medida.Ancho = inicio + ancho + Margen;
        }
        break;
    }
    case Disposicion::Compacta: {
        // Each record as wide as itself or its element, whichever is wider, records of a level half
        // a cell apart, a lone child half a record and that gap to its side.
        const AnchosDeCifras cifras(lienzo);
        int inicio = 0;
        const Compacto::Forma forma = Compacto::Colocar(
            arbol,
            [&](int ancho) {
                inicio = Inicio(caja, ancho);
                return inicio;
            },
            RaizYConPadre, 4 * (Celda / 2), Celda / 2, (4 * Celda + Celda / 2) / 2, Compacto::HijosBinarios<Arbin>,
            [&cifras](const Arbin& n) { return std::max(4 * Celda, Celda + Celda / 4 + cifras(n.Info)); },
            [](const Arbin&) { return 2 * Celda; });
        niveles = forma.Niveles;
        if (arbol)
            medida.Ancho = inicio + forma.Ancho + Margen;
        break;
    }
    }
    Arbin::DibujarColocadoConPadre(arbol, Celda, lienzo, enOrden);
    // The lowest records, or the root's stub half a cell below its record.
    if (niveles > 0)
        medida.Alto = Fondo(niveles, RaizYConPadre, 4 * (Celda / 2), niveles == 1 ? Celda + Celda / 2 : Celda);
    return medida;
}

bool BuscarConPadre(Lienzo& lienzo, const Arbin* arbol, std::int32_t e)
{
    return Arbin::BuscarColocadoConPadre(arbol, e, Celda, lienzo);
}

Medida Sintaxis(Lienzo& lienzo, ArbSin* arbol, TabSim* tabla, Medida caja, Disposicion disposicion)
{
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePuntos(10);
    lienzo.Negrita(true);
    if (disposicion == Disposicion::Normal) {
        const int w = caja.Ancho;
        lienzo.Texto(160, TitulosY, TituloArbol);
        lienzo.Texto(540, TitulosY, TituloTabla);
        lienzo.MoverA(w / 2, 0);
        lienzo.LineaA(w / 2, caja.Alto);
        const int niveles = ArbSin::Dibujar(arbol, w / 4 - RSintaxis, RaizYSintaxis, RSintaxis, w / 4, lienzo);
        lienzo.FuentePuntos(10);
        TabSim::Dibujar(tabla, 3 * w / 4 - BCaja, RaizYSintaxis, BCaja, w / 4, lienzo);
        return {w, std::max(caja.Alto, FondoSintaxis(niveles, tabla))};
    }

    // Every width measured once, in the fonts it is drawn in.
    const int anchoNodo = ArbSin::AnchoDeNodo(arbol, RSintaxis, lienzo);
    lienzo.FuentePuntos(10);
    const int anchoCaja = TabSim::AnchoDeCaja(tabla, BCaja, lienzo);
    const int columnaNodo = anchoNodo + RSintaxis / 2;
    const int columnaCaja = anchoCaja + BCaja / 2;
    // Both laid out from 0 first, then moved into their parts.
    int anchoArbol = 0;
    int anchoTabla = 0;
    int niveles = 0;
    if (disposicion == Disposicion::Repartida) {
        const int nodos = Columnas::Contar(arbol);
        const int cajas = Columnas::Contar(tabla);
        anchoArbol = nodos == 0 ? 0 : (nodos - 1) * columnaNodo + anchoNodo;
        anchoTabla = cajas == 0 ? 0 : (cajas - 1) * columnaCaja + anchoCaja;
        niveles = Columnas::Repartir(arbol, 0, RaizYSintaxis, 4 * RSintaxis, columnaNodo).Niveles;
        Columnas::Repartir(tabla, 0, RaizYSintaxis, 3 * BCaja, columnaCaja);
    } else {
        const auto desde = [](int) { return 0; };
        const Compacto::Forma formaArbol = Compacto::Colocar(
            arbol, desde, RaizYSintaxis, 4 * RSintaxis, RSintaxis / 2, columnaNodo / 2, Compacto::HijosBinarios<ArbSin>,
            [anchoNodo](const ArbSin&) { return anchoNodo; }, [](const ArbSin&) { return RSintaxis; });
        const Compacto::Forma formaTabla = Compacto::Colocar(
            tabla, desde, RaizYSintaxis, 3 * BCaja, BCaja / 2, columnaCaja / 2, Compacto::HijosBinarios<TabSim>,
            [anchoCaja](const TabSim&) { return anchoCaja; }, [](const TabSim&) { return BCaja; });
        anchoArbol = formaArbol.Ancho;
        anchoTabla = formaTabla.Ancho;
        niveles = formaArbol.Niveles;
    }
    const int tituloArbol = lienzo.AnchoTexto(TituloArbol);
    const int tituloTabla = lienzo.AnchoTexto(TituloTabla);

    // Each part as wide as its title or its tree, whichever is wider, the narrower one centred in it;
    // the whole centred in a box wider than it.
    const int parteArbol = std::max(anchoArbol, tituloArbol);
    const int parteTabla = std::max(anchoTabla, tituloTabla);
    const int total = Margen + parteArbol + Margen + Margen + parteTabla + Margen;
    const int inicio = std::max(0, (caja.Ancho - total) / 2);
    const int linea = inicio + Margen + parteArbol + Margen;
    const int inicioTabla = linea + Margen;
    Mover(arbol, inicio + Margen + (parteArbol - anchoArbol) / 2);
    Mover(tabla, inicioTabla + (parteTabla - anchoTabla) / 2);
    const Medida medida{inicio + total, std::max(caja.Alto, FondoSintaxis(niveles, tabla))};

    lienzo.Texto(inicio + Margen + (parteArbol - tituloArbol) / 2, TitulosY, TituloArbol);
    lienzo.Texto(inicioTabla + (parteTabla - tituloTabla) / 2, TitulosY, TituloTabla);
    lienzo.MoverA(linea, 0);
    lienzo.LineaA(linea, medida.Alto);
    ArbSin::DibujarColocado(arbol, RSintaxis, lienzo);
    lienzo.FuentePuntos(10);
    TabSim::DibujarColocado(tabla, BCaja, lienzo);
    return medida;
}

} // namespace DibujosDeVentana
