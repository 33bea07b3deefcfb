#include "trees/DibujosDeVentana.h"

#include "trees/A123.h"
#include "trees/Alcance.h"
#include "trees/Arbin.h"
#include "trees/Arbsin.h"
#include "trees/Avl.h"
#include "trees/Columnas.h"
#include "trees/Tabsim.h"

#include <algorithm>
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

// The ordered and the AVL tree: the same pictures, labels and layouts.
template<class Nodo>
Medida DibujarArbolBinario(Lienzo& lienzo, Nodo* arbol, Medida caja, Disposicion disposicion, Posiciones posiciones)
{
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(R);
    lienzo.Negrita(true);
    if (posiciones == Posiciones::Guardadas) {
        Nodo::DibujarColocado(arbol, R, lienzo);
        return {};
    }
    if (disposicion == Disposicion::Normal) {
        const int niveles = Nodo::Dibujar(arbol, caja.Ancho / 2 - R, 2 * R, R, caja.Ancho / 2, lienzo);
        return {caja.Ancho, Fondo(niveles, 2 * R, 4 * R, BajoEtiqueta)};
    }
    // Columns as wide as a picture or the widest label, whichever is wider, and a gap.
    const auto columnaPara
        = [&lienzo](std::int32_t e) { return std::max(2 * R, R / 2 + Columnas::AnchoDeCifras(lienzo, e)) + R / 2; };
    const Columnas::Reparto reparto = Columnas::RepartirPorValores(
        arbol, DibujosDeVentana::Margen, 2 * R, 4 * R, [](const Nodo& n) { return n.Info; }, columnaPara);
    Nodo::DibujarColocado(arbol, R, lienzo);
    if (reparto.Columnas == 0)
        return {};
    const int ancho = reparto.Columna - R / 2;
    return {DibujosDeVentana::Margen + (reparto.Columnas - 1) * reparto.Columna + ancho + DibujosDeVentana::Margen,
            Fondo(reparto.Niveles, 2 * R, 4 * R, BajoEtiqueta)};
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
    if (anotaciones.Factores)
        texto = (factor > 0 ? "+" : "") + std::to_string(factor);
    if (anotaciones.Alturas)
        texto += (texto.empty() ? "h" : " h") + std::to_string(altura);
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
        // Spread out, the drawing is as wide as what it holds: the annotations of the rightmost
        // nodes included.
        int derecha = 0;
        const bool medir = disposicion == Disposicion::Repartida && medida.Ancho > 0;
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
    if (posiciones == Posiciones::Guardadas) {
        A123::DibujarColocado(arbol, Lado123, lienzo);
        return {};
    }
    if (disposicion == Disposicion::Normal) {
        const int niveles = A123::Dibujar(arbol, caja.Ancho / 2 - Lado123, Lado123, Lado123, caja.Ancho / 2, lienzo);
        return {caja.Ancho, Fondo(niveles, Lado123, 3 * Lado123, BajoEtiqueta123)};
    }
    // Nodes half a picture apart.
    const A123::Franja franja = A123::Repartir(
        arbol, Margen, Lado123, Lado123, [&lienzo](std::int32_t e) { return Columnas::AnchoDeCifras(lienzo, e); },
        Lado123 / 2);
    A123::DibujarColocado(arbol, Lado123, lienzo);
    if (franja.Ancho == 0)
        return {};
    return {Margen + franja.Ancho + Margen, Fondo(franja.Niveles, Lado123, 3 * Lado123, BajoEtiqueta123)};
}

Medida ArbolConPadre(Lienzo& lienzo, Arbin* arbol, Medida caja, Disposicion disposicion, Posiciones posiciones)
{
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(Celda / 2);
    lienzo.Negrita(true);
    if (posiciones == Posiciones::Guardadas) {
        Arbin::DibujarColocadoConPadre(arbol, Celda, lienzo);
        return {};
    }
    int niveles = 0;
    Medida medida;
    if (disposicion == Disposicion::Normal) {
        niveles = Arbin::ColocarConPadre(arbol, caja.Ancho / 2 - 2 * Celda, RaizYConPadre, Celda, caja.Ancho / 2);
        medida.Ancho = caja.Ancho;
    } else {
        // Columns as wide as a record or the widest element written in one, and half a cell apart.
        const auto columnaPara = [&lienzo](std::int32_t e) {
            return std::max(4 * Celda, Celda + Celda / 4 + Columnas::AnchoDeCifras(lienzo, e)) + Celda / 2;
        };
        const Columnas::Reparto reparto = Columnas::RepartirPorValores(
            arbol, Margen, RaizYConPadre, 4 * (Celda / 2), [](const Arbin& n) { return n.Info; }, columnaPara);
        niveles = reparto.Niveles;
        if (reparto.Columnas > 0)
            medida.Ancho = Margen + (reparto.Columnas - 1) * reparto.Columna + reparto.Columna - Celda / 2 + Margen;
    }
    Arbin::DibujarColocadoConPadre(arbol, Celda, lienzo);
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
    const int nodos = Columnas::Contar(arbol);
    const int cajas = Columnas::Contar(tabla);
    const int anchoArbol = nodos == 0 ? 0 : (nodos - 1) * columnaNodo + anchoNodo;
    const int anchoTabla = cajas == 0 ? 0 : (cajas - 1) * columnaCaja + anchoCaja;
    const int tituloArbol = lienzo.AnchoTexto(TituloArbol);
    const int tituloTabla = lienzo.AnchoTexto(TituloTabla);

    // Each part as wide as its title or its tree, whichever is wider, the narrower one centred in it.
    const int parteArbol = std::max(anchoArbol, tituloArbol);
    const int parteTabla = std::max(anchoTabla, tituloTabla);
    const int linea = Margen + parteArbol + Margen;
    const int inicioTabla = linea + Margen;
    const int niveles
        = Columnas::Repartir(arbol, Margen + (parteArbol - anchoArbol) / 2, RaizYSintaxis, 4 * RSintaxis, columnaNodo)
              .Niveles;
    Columnas::Repartir(tabla, inicioTabla + (parteTabla - anchoTabla) / 2, RaizYSintaxis, 3 * BCaja, columnaCaja);
    const Medida medida{inicioTabla + parteTabla + Margen, std::max(caja.Alto, FondoSintaxis(niveles, tabla))};

    lienzo.Texto(Margen + (parteArbol - tituloArbol) / 2, TitulosY, TituloArbol);
    lienzo.Texto(inicioTabla + (parteTabla - tituloTabla) / 2, TitulosY, TituloTabla);
    lienzo.MoverA(linea, 0);
    lienzo.LineaA(linea, medida.Alto);
    ArbSin::DibujarColocado(arbol, RSintaxis, lienzo);
    lienzo.FuentePuntos(10);
    TabSim::DibujarColocado(tabla, BCaja, lienzo);
    return medida;
}

} // namespace DibujosDeVentana
