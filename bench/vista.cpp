// The tree windows' commands on a large tree, as the student runs them once the input box has
// answered: each window made as the program makes it, shown with a paint box of 1600 x 800 at 100 %,
// holding a tree of 131,071 nodes, complete or typed in a random order. Insertion, deletion and
// search run the window's own code and its full redraw; "Todo el Arbol" is the Ver menu's action.
// Each command is undone outside the timed part, so every round meets the same tree.
//
// Besides: the default layout's redraw against a bare QPainter loop making the calls that the
// window's visible-part surface passes on; how many drawing calls go out at 100 % as the tree
// grows; and the time per node of working out the positions alone, through a surface that sees
// nothing.

#include "CajaDeMedida.h"
#include "EnPantalla.h"
#include "SinAnimacion.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "app/PasoAPaso.h"
#include "app/Reloj.h"
#include "grabadora.h"
#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"
#include "trees/DibujosDeVentana.h"
#include "trees/Figuras.h"
#include "trees/LienzoVisible.h"
#include "trees/Memoria.h"
#include "trees/Pasos.h"
#include "trees/Rasgos.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QSize>
#include <QTemporaryDir>
#include <QTimer>
#include <QTransform>
#include <QWheelEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The trees of the commands: 2^17 - 1 nodes, the first complete binary tree above 100,000.
constexpr int NodosGrandes = (1 << 17) - 1;
// Keys are multiples of this, so that one more is never in a tree.
constexpr std::int32_t Paso = 7;

const Avisos Callado = [](const std::string&) {};

enum class Forma
{
    Completo, // every level full but the last, which fills from the left
    Aleatorio // the keys typed in a random order
};

const char* Nombre(Forma forma)
{
    return forma == Forma::Completo ? "completo" : "aleatorio";
}

const char* Nombre(Disposicion disposicion)
{
    switch (disposicion) {
    case Disposicion::Normal:
        return "normal";
    case Disposicion::Repartida:
        return "repartida";
    case Disposicion::Compacta:
        break;
    }
    return "compacta";
}

// The windows, with what their commands run after the input box within reach.
template<class Formulario>
struct Abierta : Formulario
{
    using Formulario::ActualizarDatos;
    using Formulario::Arbol;
    using Formulario::comparaciones_;
    using Formulario::DibujarArbol;
    using Formulario::DibujarSinBorrar;
    using Formulario::Quitar;
    using Formulario::QuitarMarca;
    using Formulario::Resaltar;
    using Formulario::ZonaDe;
};

// Each window: its node class, its pictures, its insertion, its drawing (as its constructor hands
// it to the paint box, with the marks) and its search. The windows with node pictures insert,
// search and find a node's place alike.
template<class N, class Forma>
struct ConImagenes
{
    using Nodo = N;
    using Ventana = Abierta<Forma>;
    static typename N::Arbol Insertar(typename N::Arbol raiz, std::int32_t e, const Avisos& avisos)
    {
        return N::Insertar(std::move(raiz), e, avisos);
    }
    // What the Buscar command shows before its input box: the tree drawn again over what is seen.
    static void AntesDeBuscar(Ventana& ventana) { ventana.DibujarSinBorrar(); }
    static QRect Zona(const Ventana& ventana, const Nodo& nodo) { return ventana.ZonaDe(nodo); }
};

struct Principal : ConImagenes<Arbin, TForm1>
{
    static constexpr const char* Nombre = "Principal";
    static const Dibujos* Imagenes() { return &Frutas; }
    static QSize Dibujar(Lienzo& lienzo, Arbin* arbol, QSize tamano, Disposicion disposicion)
    {
        return DibujarArbolOrdenado(lienzo, arbol, tamano, disposicion);
    }
};

struct Balanceado : ConImagenes<AVL, TForm4>
{
    static constexpr const char* Nombre = "AVL";
    static const Dibujos* Imagenes() { return &Criaturas; }
    static QSize Dibujar(Lienzo& lienzo, AVL* arbol, QSize tamano, Disposicion disposicion)
    {
        return DibujarArbolAVL(lienzo, arbol, tamano, true, disposicion);
    }
};

struct Ventana123 : ConImagenes<A123, TForm6>
{
    static constexpr const char* Nombre = "A123";
    static const Dibujos* Imagenes() { return &Peces; }
    static QSize Dibujar(Lienzo& lienzo, A123* arbol, QSize tamano, Disposicion disposicion)
    {
        return DibujarArbol123(lienzo, arbol, tamano, disposicion);
    }
};

// The parent-linked window inserts with its own insertion, draws no pictures and has no animation;
// its search draws the whole tree again without the last mark, then scrolls the record into view and
// marks it.
struct Padre
{
    static constexpr const char* Nombre = "Padre";
    using Nodo = Arbin;
    using Ventana = Abierta<TForm3>;
    static const Dibujos* Imagenes() { return nullptr; }
    static Arbin::Arbol Insertar(Arbin::Arbol raiz, std::int32_t e, const Avisos& avisos)
    {
        return Arbin::InsertarConPadre(std::move(raiz), nullptr, e, avisos);
    }
    static QSize Dibujar(Lienzo& lienzo, Arbin* arbol, QSize tamano, Disposicion disposicion)
    {
        return DibujarArbolConPadre(lienzo, arbol, tamano, disposicion);
    }
    // A record: four cells in a row.
    static QRect Zona(const Ventana&, const Arbin& nodo)
    {
        return QRect(nodo.X, nodo.Y, 4 * DibujosDeVentana::Celda, DibujosDeVentana::Celda);
    }
    static void AntesDeBuscar(Ventana& ventana) { ventana.QuitarMarca(); }
};

// Buscar once the input box has answered, as BuscarElemento runs it with Paso a Paso off, up to
// its answer's box, which is left out: the comparisons counted for the data panel, then the found
// node scrolled into view and the highlight drawn on it (Resaltar).
template<class V>
void Buscar(typename V::Ventana& ventana, std::int32_t e)
{
    if constexpr (Rasgos<typename V::Nodo>::Ordenado) {
        ventana.comparaciones_ = Figuras::AlBuscar(ventana.Arbol.get(), e);
        ventana.ActualizarDatos();
    }
    ventana.Resaltar(e);
}

// The keys, in the order they are typed.

// The complete 2-3 tree of n nodes with two keys each, in level order (node i's children are
// 3i + 1 to 3i + 3): its two keys in turn. A node's first key starts it below its parent, which is
// full already, and its second fills it.
void NumerarTernario(int i, int n, std::int32_t& siguiente, std::vector<std::int32_t>& claves)
{
    if (i >= n)
        return;
    const auto k = static_cast<std::size_t>(2 * i);
    NumerarTernario(3 * i + 1, n, siguiente, claves);
    claves[k] = Paso * siguiente++;
    NumerarTernario(3 * i + 2, n, siguiente, claves);
    claves[k + 1] = Paso * siguiente++;
    NumerarTernario(3 * i + 3, n, siguiente, claves);
}

std::vector<std::int32_t> CompletoTernario(int n)
{
    std::vector<std::int32_t> claves(2 * static_cast<std::size_t>(n));
    std::int32_t siguiente = 0;
    NumerarTernario(0, n, siguiente, claves);
    return claves;
}

// 0, Paso, 2 Paso, ... in a random order, the same on every run.
std::vector<std::int32_t> Desordenados(int n)
{
    std::vector<std::int32_t> claves(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        claves[static_cast<std::size_t>(i)] = Paso * i;
    std::mt19937 azar(7);
    std::shuffle(claves.begin(), claves.end(), azar);
    return claves;
}

// The AVL window keeps its tree in balance: the student balances after every insertion that breaks
// it. A random tree of that window is built so, with the rotations of the tree class; while it is
// built, each node's Factor holds its height.
std::int32_t AlturaGuardada(const AVL* nodo)
{
    return nodo ? nodo->Factor : 0;
}

void GuardarAltura(AVL* nodo)
{
    nodo->Factor = 1 + std::max(AlturaGuardada(nodo->Izq.get()), AlturaGuardada(nodo->Der.get()));
}

AVL::Arbol InsertarEquilibrando(AVL::Arbol nodo, std::int32_t e)
{
    if (!nodo) {
        nodo = std::make_unique<AVL>();
        nodo->Info = e;
        nodo->Factor = 1;
        return nodo;
    }
    if (e < nodo->Info)
        nodo->Izq = InsertarEquilibrando(std::move(nodo->Izq), e);
    else
        nodo->Der = InsertarEquilibrando(std::move(nodo->Der), e);
    GuardarAltura(nodo.get());
    // The rotation the command's repair would choose (AVL::GiroPara), from the heights kept here.
    const auto factorDe = [](const AVL* n) { return AlturaGuardada(n->Izq.get()) - AlturaGuardada(n->Der.get()); };
    const std::int32_t factor = factorDe(nodo.get());
    if (factor > 1 || factor < -1) {
        const AVL* hijo = factor > 1 ? nodo->Izq.get() : nodo->Der.get();
        nodo = AVL::Girar(std::move(nodo), AVL::GiroPara(factor, factorDe(hijo)));
        GuardarAltura(nodo->Izq.get());
        GuardarAltura(nodo->Der.get());
        GuardarAltura(nodo.get());
    }
    return nodo;
}

// Whether typing e into the 2-3 tree makes a node: its path runs through full nodes to an empty
// place. (A node with one key takes e; built by insertions alone, such a node has no children.)
bool CreaNodo(const A123* nodo, std::int32_t e)
{
    while (nodo && nodo->TieneDosClaves())
        nodo = e < nodo->Info1 ? nodo->Izq.get() : e < nodo->Info2 ? nodo->Centro.get() : nodo->Der.get();
    return !nodo;
}

// The tree of n nodes of a window, of the given shape, typed in with the window's insertion.
template<class V>
typename V::Nodo::Arbol Construir(Forma forma, int n)
{
    typename V::Nodo::Arbol arbol;
    if constexpr (std::is_same_v<typename V::Nodo, A123>) {
        if (forma == Forma::Completo) {
            for (std::int32_t e : CompletoTernario(n))
                arbol = V::Insertar(std::move(arbol), e, Callado);
        } else {
            // Some keys fill a node, others start one: they go in until there are n nodes.
            int nodos = 0;
            for (std::int32_t e : Desordenados(3 * n)) {
                if (nodos == n)
                    break;
                nodos += CreaNodo(arbol.get(), e) ? 1 : 0;
                arbol = V::Insertar(std::move(arbol), e, Callado);
            }
        }
    } else {
        const bool equilibrar = std::is_same_v<typename V::Nodo, AVL> && forma == Forma::Aleatorio;
        for (std::int32_t e : forma == Forma::Completo ? CompletoBinario(n, Paso) : Desordenados(n)) {
            if constexpr (std::is_same_v<typename V::Nodo, AVL>) {
                if (equilibrar) {
                    arbol = InsertarEquilibrando(std::move(arbol), e);
                    continue;
                }
            }
            arbol = V::Insertar(std::move(arbol), e, Callado);
        }
        if constexpr (std::is_same_v<typename V::Nodo, AVL>)
            AVL::Balanceado(arbol.get()); // every Factor as the window's check leaves it
    }
    // A large random tree reaches the student from a file or from Árbol al Azar, both of which lay
    // its nodes out in preorder.
    if (forma == Forma::Aleatorio)
        arbol = EnPreorden(std::move(arbol));
    return arbol;
}

// Each tree is built once and kept until the program ends.
template<class V>
typename V::Nodo::Arbol& Arbol(Forma forma, int n)
{
    static std::map<std::pair<Forma, int>, typename V::Nodo::Arbol> arboles;
    auto encontrado = arboles.find({forma, n});
    if (encontrado == arboles.end())
        encontrado = arboles.emplace(std::pair(forma, n), Construir<V>(forma, n)).first;
    return encontrado->second;
}

int Nodos(const Arbin* nodo)
{
    return nodo ? 1 + Nodos(nodo->Izq.get()) + Nodos(nodo->Der.get()) : 0;
}

int Nodos(const AVL* nodo)
{
    return nodo ? 1 + Nodos(nodo->Izq.get()) + Nodos(nodo->Der.get()) : 0;
}

int Nodos(const A123* nodo)
{
    return nodo ? 1 + Nodos(nodo->Izq.get()) + Nodos(nodo->Centro.get()) + Nodos(nodo->Der.get()) : 0;
}

// The tree's keys and shape in one number, to tell that a benchmark left the tree as it found it.
std::uint64_t Mezclar(std::uint64_t h, std::uint64_t valor)
{
    return (h ^ valor) * 0x100000001b3u;
}

std::uint64_t Huella(const Arbin* nodo)
{
    return nodo ? Mezclar(Mezclar(Mezclar(1, static_cast<std::uint32_t>(nodo->Info)), Huella(nodo->Izq.get())),
                          Huella(nodo->Der.get()))
                : 0;
}

std::uint64_t Huella(const AVL* nodo)
{
    return nodo ? Mezclar(Mezclar(Mezclar(1, static_cast<std::uint32_t>(nodo->Info)), Huella(nodo->Izq.get())),
                          Huella(nodo->Der.get()))
                : 0;
}

std::uint64_t Huella(const A123* nodo)
{
    if (!nodo)
        return 0;
    std::uint64_t h
        = Mezclar(Mezclar(1, static_cast<std::uint32_t>(nodo->Info1)), static_cast<std::uint32_t>(nodo->Info2));
    for (const A123* hijo : {nodo->Izq.get(), nodo->Centro.get(), nodo->Der.get()})
        h = Mezclar(h, Huella(hijo));
    return h;
}

// The keys of the leaves, in inorder; for the 2-3 tree, the first key of each leaf.
void Hojas(const Arbin* nodo, std::vector<std::int32_t>& hojas)
{
    if (!nodo)
        return;
    Hojas(nodo->Izq.get(), hojas);
    if (!nodo->Izq && !nodo->Der)
        hojas.push_back(nodo->Info);
    Hojas(nodo->Der.get(), hojas);
}

void Hojas(const AVL* nodo, std::vector<std::int32_t>& hojas)
{
    if (!nodo)
        return;
    Hojas(nodo->Izq.get(), hojas);
    if (!nodo->Izq && !nodo->Der)
        hojas.push_back(nodo->Info);
    Hojas(nodo->Der.get(), hojas);
}

void Hojas(const A123* nodo, std::vector<std::int32_t>& hojas)
{
    if (!nodo)
        return;
    Hojas(nodo->Izq.get(), hojas);
    if (!nodo->Izq && !nodo->Centro && !nodo->Der)
        hojas.push_back(nodo->Info1);
    Hojas(nodo->Centro.get(), hojas);
    Hojas(nodo->Der.get(), hojas);
}

// The leaf in the middle of the tree's inorder: far below the view at 100 % in either layout, and
// far to its right in the spread-out one. Deleting it and typing it again gives back the same tree.
template<class Nodo>
std::int32_t HojaDelMedio(const Nodo* arbol)
{
    std::vector<std::int32_t> hojas;
    Hojas(arbol, hojas);
    return hojas[hojas.size() / 2];
}

// A key that is not in the tree, beside the middle leaf: it goes in below that leaf (in the 2-3
// tree, into it or below it), and deleting it gives back the same tree.
template<class Nodo>
std::int32_t NuevaDelMedio(const Nodo* arbol)
{
    return HojaDelMedio(arbol) + 1;
}

// The window of each kind, made as the program makes it and shown maximised, as it opens; then
// made as large as a paint box of 1600 x 800 needs (a maximised window takes any size). The windows
// live until the program ends.
template<class V>
typename V::Ventana& VentanaDe()
{
    static typename V::Ventana* ventana = [] {
        auto* nueva = new typename V::Ventana;
        MostrarConCajaDeMedida(*nueva);
        return nueva;
    }();
    return *ventana;
}

template<class V>
CajaDibujo& CajaDe()
{
    return *VentanaDe<V>().template findChild<CajaDibujo*>(QStringLiteral("PaintBox1"));
}

// The window with a tree of its own in it while a benchmark runs, laid out as asked, at 100 % and
// at the top, freshly drawn; the tree goes back to its store afterwards.
template<class V>
class ConArbol
{
public:
    ConArbol(benchmark::State& estado, Forma forma, Disposicion disposicion, int n = NodosGrandes)
        : estado_(estado)
        , ventana_(VentanaDe<V>())
        , guardado_(Arbol<V>(forma, n))
        , huella_(Huella(guardado_.get()))
    {
        std::swap(ventana_.Arbol, guardado_);
        if (CajaDe<V>().size() != TamanoCaja)
            estado.SkipWithError("the paint box could not be made 1600 x 800");
        ventana_.template findChild<QAction*>(QStringLiteral("RepartirSinEncimar"))
            ->setChecked(disposicion == Disposicion::Repartida);
        ventana_.template findChild<QAction*>(QStringLiteral("ArbolCompacto"))
            ->setChecked(disposicion == Disposicion::Compacta);
        Restablecer();
        estado.counters["nodos"] = Nodos(ventana_.Arbol.get());
    }
    ~ConArbol()
    {
        if (Huella(ventana_.Arbol.get()) != huella_)
            estado_.SkipWithError("the tree did not come back as it was");
        std::swap(ventana_.Arbol, guardado_);
        ventana_.DibujarArbol();
        QCoreApplication::processEvents();
    }
    ConArbol(const ConArbol&) = delete;
    ConArbol& operator=(const ConArbol&) = delete;

    typename V::Ventana& Ventana() { return ventana_; }
    typename V::Nodo* Raiz() { return ventana_.Arbol.get(); }

    // Back to 100 % at the top, the tree drawn afresh and shown, as after any command.
    void Restablecer()
    {
        CajaDe<V>().RestablecerVista();
        ventana_.DibujarArbol();
        QCoreApplication::processEvents();
        PintarYMostrar(CajaDe<V>());
    }

private:
    benchmark::State& estado_;
    typename V::Ventana& ventana_;
    typename V::Nodo::Arbol& guardado_;
    std::uint64_t huella_;
};

// Every command below is timed until what it drew is on screen: the paint box painted and flushed
// (and under an X server, processed by it), as EnPantalla.h does.
template<class V>
void EnPantalla()
{
    PintarYMostrar(CajaDe<V>());
}

// Insertar with the element typed: the insertion, then the full redraw, on screen. The untimed part
// deletes it.
template<class V>
void BM_VistaInsertar(benchmark::State& estado, Forma forma, Disposicion disposicion)
{
    ConArbol<V> con(estado, forma, disposicion);
    const std::int32_t e = NuevaDelMedio(con.Raiz());
    auto& ventana = con.Ventana();
    for (auto _ : estado) {
        ventana.InsertarElemento(e, &V::Insertar);
        EnPantalla<V>();
        estado.PauseTiming();
        ventana.Arbol = V::Nodo::Eliminar(std::move(ventana.Arbol), e);
        QCoreApplication::processEvents();
        estado.ResumeTiming();
    }
}

// Eliminar with the element typed, as EliminarElemento runs it: the node brought into view to aim
// the animation (the scroll and its redraw), the animation's wait skipped (SinAnimacion), the window
// kept aside for Deshacer, the deletion, the full redraw, on screen. The untimed part types the
// element in again and takes the view back to the top.
template<class V>
void BM_VistaEliminar(benchmark::State& estado, Forma forma, Disposicion disposicion)
{
    ConArbol<V> con(estado, forma, disposicion);
    const std::int32_t e = HojaDelMedio(con.Raiz());
    auto& ventana = con.Ventana();
    SinAnimacion sin(ventana);
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        ventana.EliminarElemento(e);
        EnPantalla<V>();
        const qint64 total = reloj.nsecsElapsed();
        estado.SetIterationTime(static_cast<double>(total - sin.Excluido()) / 1e9);
        ventana.Arbol = V::Insertar(std::move(ventana.Arbol), e, Callado);
        con.Restablecer();
    }
    estado.counters["animaciones_saltadas"] = sin.Saltadas();
}

// Buscar once its input box has answered (Buscar above): the middle leaf, which the search scrolls
// to, up to its mark on screen. Before each round, what the command draws before its box; after it,
// the view back at the top and the tree drawn afresh.
template<class V>
void BM_VistaBuscar(benchmark::State& estado, Forma forma, Disposicion disposicion)
{
    ConArbol<V> con(estado, forma, disposicion);
    const std::int32_t e = HojaDelMedio(con.Raiz());
    for (auto _ : estado) {
        estado.PauseTiming();
        V::AntesDeBuscar(con.Ventana());
        QCoreApplication::processEvents();
        EnPantalla<V>();
        estado.ResumeTiming();
        Buscar<V>(con.Ventana(), e);
        EnPantalla<V>();
        estado.PauseTiming();
        con.Restablecer();
        estado.ResumeTiming();
    }
}

// What the window's drawing passes on to the paint box as the box's view now stands: its calls
// through the visible-part surface, recorded.
template<class V>
void GrabarArbol(Grabadora& grabada, typename V::Nodo* arbol, Disposicion disposicion)
{
    CajaDibujo& caja = CajaDe<V>();
    LienzoVisible visible(grabada, caja.Visible(), caja.Zoom());
    V::Dibujar(visible, arbol, caja.size(), disposicion);
}

// The drawing calls among those recorded: lines, rectangles, ellipses, pictures and texts.
double LlamadasDeDibujo(const Grabadora& grabada)
{
    return static_cast<double>(std::count_if(grabada.Llamadas.begin(), grabada.Llamadas.end(),
                                             [](const Llamada& l) { return l.Tipo >= Llamada::Linea; }));
}

// The view of the drawing as the paint box's surface sets it: the zoom, then the scrolling.
QTransform VistaDe(const CajaDibujo& caja)
{
    const QPoint d = caja.Desplazamiento();
    return QTransform(caja.Zoom(), 0, 0, caja.Zoom(), -d.x(), -d.y());
}

// The full redraw, recorded: the box cleared, the animation's figure where it stands, the view,
// then the window's drawing as above.
template<class V>
void GrabarRedibujo(Grabadora& grabada, typename V::Nodo* arbol, Disposicion disposicion)
{
    grabada.Borrar();
    if (auto* figura = VentanaDe<V>().template findChild<QLabel*>(QStringLiteral("Image1")))
        grabada.DibujarPixmap(figura->pixmap(), figura->x() - 2, figura->y() - 2);
    grabada.Ver(VistaDe(CajaDe<V>()));
    GrabarArbol<V>(grabada, arbol, disposicion);
}

// The bare loop of a redraw: its calls recorded twice (the second time with the state the first
// one left, as a paint box keeps it from one redraw to the next), then replayed straight to a
// QPainter on an image the size of the paint box.
template<class Grabar>
void MedirBase(benchmark::State& estado, const Dibujos* imagenes, Grabar grabar)
{
    Grabadora grabada(imagenes, TamanoCaja);
    grabar(grabada);
    grabada.Empezar();
    grabar(grabada);
    QImage imagen(TamanoCaja, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : estado)
        Reproducir(grabada, imagen);
    estado.counters["llamadas"] = LlamadasDeDibujo(grabada);
}

// Where the view stands: at the top, as the window opens, or where a search of the middle leaf
// scrolls it.
enum class Vista
{
    Arriba,
    Medio
};

template<class V>
void Ver(ConArbol<V>& con, Vista vista)
{
    if (vista == Vista::Medio)
        CajaDe<V>().MostrarZona(V::Zona(con.Ventana(), *V::Nodo::BuscarNodo(con.Raiz(), HojaDelMedio(con.Raiz()))));
}

// The full redraw in the default layout, as every command ends.
template<class V>
void BM_VistaRedibujar(benchmark::State& estado, Forma forma, Vista vista)
{
    ConArbol<V> con(estado, forma, Disposicion::Normal);
    Ver(con, vista);
    for (auto _ : estado)
        con.Ventana().DibujarArbol();
}

template<class V>
void BM_VistaRedibujarBase(benchmark::State& estado, Forma forma, Vista vista)
{
    ConArbol<V> con(estado, forma, Disposicion::Normal);
    Ver(con, vista);
    MedirBase(estado, V::Imagenes(),
              [&](Grabadora& grabada) { GrabarRedibujo<V>(grabada, con.Raiz(), Disposicion::Normal); });
}

// A Ver menu's action that changes the zoom, triggered, until the drawing at the new zoom is on
// screen; the untimed part takes the view back to 100 % at the top.
template<class V>
void MedirAccionDeVer(benchmark::State& estado, Forma forma, Disposicion disposicion, const QString& accion, int n)
{
    ConArbol<V> con(estado, forma, disposicion, n);
    QAction* ver = con.Ventana().template findChild<QAction*>(accion);
    for (auto _ : estado) {
        ver->trigger();
        EnPantalla<V>();
        estado.PauseTiming();
        estado.counters["zoom"] = CajaDe<V>().Zoom();
        con.Restablecer();
        estado.ResumeTiming();
    }
}

// "Todo el Arbol": the zoom at which the whole drawing fits, and the redraw at it.
template<class V>
void BM_VistaTodoElArbol(benchmark::State& estado, Forma forma, Disposicion disposicion, int n)
{
    MedirAccionDeVer<V>(estado, forma, disposicion, QStringLiteral("TodoElArbol"), n);
}

// Its bare loop: the calls of the redraw at that zoom.
template<class V>
void BM_VistaTodoElArbolBase(benchmark::State& estado, Forma forma, Disposicion disposicion)
{
    ConArbol<V> con(estado, forma, disposicion);
    con.Ventana().template findChild<QAction*>(QStringLiteral("TodoElArbol"))->trigger();
    MedirBase(estado, V::Imagenes(), [&](Grabadora& grabada) { GrabarRedibujo<V>(grabada, con.Raiz(), disposicion); });
    estado.counters["zoom"] = CajaDe<V>().Zoom();
}

// The drawing calls that go out to the paint box at 100 % for a tree of n nodes, the view where
// it stands; and with the pen, brush and font changes.
template<class V>
void BM_VistaLlamadas(benchmark::State& estado, Forma forma, Disposicion disposicion, Vista vista, int n)
{
    ConArbol<V> con(estado, forma, disposicion, n);
    Ver(con, vista);
    double llamadas = 0;
    double todas = 0;
    for (auto _ : estado) {
        Grabadora grabada(V::Imagenes(), TamanoCaja);
        GrabarArbol<V>(grabada, con.Raiz(), disposicion);
        llamadas = LlamadasDeDibujo(grabada);
        todas = static_cast<double>(grabada.Llamadas.size());
    }
    estado.counters["llamadas"] = llamadas;
    estado.counters["con_ajustes"] = todas;
}

// The window's drawing through a surface whose visible part lies far away from the drawing: every
// position is worked out, no call goes out.
template<class V>
void BM_VistaPosiciones(benchmark::State& estado, Forma forma, Disposicion disposicion, int n)
{
    auto& arbol = Arbol<V>(forma, n);
    constexpr int Lejos = INT_MIN / 2;
    CajaDibujo& caja = CajaDe<V>();
    for (auto _ : estado) {
        LienzoQt lienzo(caja);
        LienzoVisible nada(lienzo, Zona{Lejos, Lejos, Lejos + 1, Lejos + 1}, 1.0);
        benchmark::DoNotOptimize(V::Dibujar(nada, arbol.get(), TamanoCaja, disposicion));
    }
    estado.counters["nodos"] = Nodos(arbol.get());
}

const char* Nombre(Vista vista)
{
    return vista == Vista::Arriba ? "arriba" : "medio";
}

// Paso a Paso: the steps of a command recorded as the window records them before it shows the
// first one, its own algorithm run with a recording listener (on a working copy when the command
// changes the tree), on the window's tree of 131,071 nodes. The steps are thrown away outside the
// timed part.
template<class Grabar>
void MedirPasos(benchmark::State& estado, Grabar grabar)
{
    using Grabados = decltype(grabar());
    double pasos = 0;
    double copias = 0;
    for (auto _ : estado) {
        Grabados grabados = grabar();
        estado.PauseTiming();
        pasos = static_cast<double>(grabados.Lista.size());
        copias = static_cast<double>(grabados.Copias.size());
        grabados = Grabados();
        estado.ResumeTiming();
    }
    estado.counters["pasos"] = pasos;
    estado.counters["copias"] = copias;
}

// The key of the deepest node of the binary tree that admite takes; of several as deep, the middle
// one in inorder.
template<class Nodo, class Admite>
void Hondos(const Nodo* nodo, int nivel, Admite& admite, int& hondo, std::vector<std::int32_t>& claves)
{
    if (!nodo)
        return;
    Hondos(nodo->Izq.get(), nivel + 1, admite, hondo, claves);
    if (admite(*nodo) && nivel >= hondo) {
        if (nivel > hondo)
            claves.clear();
        hondo = nivel;
        claves.push_back(nodo->Info);
    }
    Hondos(nodo->Der.get(), nivel + 1, admite, hondo, claves);
}

template<class Nodo, class Admite>
std::int32_t MasHondo(const Nodo* raiz, Admite admite)
{
    int hondo = 0;
    std::vector<std::int32_t> claves;
    Hondos(raiz, 1, admite, hondo, claves);
    return claves[claves.size() / 2];
}

// A key deep in the tree: the deepest node's, which a search goes down the longest way to.
template<class Nodo>
std::int32_t Hondo(const Nodo* raiz)
{
    return MasHondo(raiz, [](const Nodo&) { return true; });
}

// The deepest node with two children: deleting it takes its successor's key.
template<class Nodo>
std::int32_t HondoConDosHijos(const Nodo* raiz)
{
    return MasHondo(raiz, [](const Nodo& nodo) { return nodo.Izq && nodo.Der; });
}

// The 2-3 tree: the first key of the deepest node with children; of several as deep, the middle
// one in inorder. Deleting it takes a key from a leaf below it.
void HondosInternos(const A123* nodo, int nivel, int& hondo, std::vector<std::int32_t>& claves)
{
    if (!nodo || !nodo->Izq)
        return;
    HondosInternos(nodo->Izq.get(), nivel + 1, hondo, claves);
    if (nivel >= hondo) {
        if (nivel > hondo)
            claves.clear();
        hondo = nivel;
        claves.push_back(nodo->Info1);
    }
    HondosInternos(nodo->Centro.get(), nivel + 1, hondo, claves);
    HondosInternos(nodo->Der.get(), nivel + 1, hondo, claves);
}

std::int32_t InternoHondo(const A123* raiz)
{
    int hondo = 0;
    std::vector<std::int32_t> claves;
    HondosInternos(raiz, 1, hondo, claves);
    return claves[claves.size() / 2];
}

// The ordered binary tree of the main window: an insertion beside the middle leaf, the deletion
// of the deepest node with two children, the search for the deepest key, the inorder traversal.
void BM_PasosInsertar(benchmark::State& estado, Forma forma)
{
    const Arbin* raiz = Arbol<Principal>(forma, NodosGrandes).get();
    const std::int32_t e = NuevaDelMedio(raiz);
    MedirPasos(estado, [&] { return PasosDe::Insertar(raiz, e); });
}

void BM_PasosEliminar(benchmark::State& estado, Forma forma)
{
    const Arbin* raiz = Arbol<Principal>(forma, NodosGrandes).get();
    const std::int32_t e = HondoConDosHijos(raiz);
    MedirPasos(estado, [&] { return PasosDe::Eliminar(raiz, e); });
}

void BM_PasosBuscar(benchmark::State& estado, Forma forma)
{
    const Arbin* raiz = Arbol<Principal>(forma, NodosGrandes).get();
    const std::int32_t e = Hondo(raiz);
    MedirPasos(estado, [&] { return PasosDe::Buscar(raiz, e); });
}

void BM_PasosInorden(benchmark::State& estado, Forma forma)
{
    const Arbin* raiz = Arbol<Principal>(forma, NodosGrandes).get();
    MedirPasos(estado, [&] { return PasosDe::Recorrido(raiz, 0); });
}

// The AVL window: an insertion beside the middle leaf, with the factors along its path.
void BM_PasosInsertarAVL(benchmark::State& estado, Forma forma)
{
    const AVL* raiz = Arbol<Balanceado>(forma, NodosGrandes).get();
    const std::int32_t e = NuevaDelMedio(raiz);
    MedirPasos(estado, [&] { return PasosDe::InsertarAVL(raiz, e); });
}

// Balancear after the insertion that breaks the balance: one or two keys below the middle leaf, as
// the window takes them (it refuses an insertion into a tree out of balance), then the window's
// check, which leaves every Factor as Balancear finds it. The keys go again afterwards.
void BM_PasosBalancear(benchmark::State& estado, Forma forma)
{
    AVL::Arbol& arbol = Arbol<Balanceado>(forma, NodosGrandes);
    const std::uint64_t huella = Huella(arbol.get());
    const std::int32_t hoja = HojaDelMedio(arbol.get());
    std::vector<std::int32_t> puestas;
    for (std::int32_t e : {hoja + 1, hoja + 2}) {
        if (!AVL::Balanceado(arbol.get()))
            break;
        arbol = AVL::Insertar(std::move(arbol), e, Callado);
        puestas.push_back(e);
    }
    if (AVL::Balanceado(arbol.get()))
        estado.SkipWithError("the tree should be out of balance");
    const std::int32_t ultimo = puestas.back();
    MedirPasos(estado, [&] { return PasosDe::Balancear(arbol.get(), ultimo, 1); });
    for (auto e = puestas.rbegin(); e != puestas.rend(); ++e)
        arbol = AVL::Eliminar(std::move(arbol), *e);
    AVL::Balanceado(arbol.get());
    if (Huella(arbol.get()) != huella)
        estado.SkipWithError("the tree did not come back as it was");
}

// The 2-3 window: an insertion beside the middle leaf, the deletion of a key of the deepest node
// with children.
void BM_PasosInsertar123(benchmark::State& estado, Forma forma)
{
    const A123* raiz = Arbol<Ventana123>(forma, NodosGrandes).get();
    const std::int32_t e = NuevaDelMedio(raiz);
    MedirPasos(estado, [&] { return PasosDe::Insertar(raiz, e); });
}

void BM_PasosEliminar123(benchmark::State& estado, Forma forma)
{
    const A123* raiz = Arbol<Ventana123>(forma, NodosGrandes).get();
    const std::int32_t e = InternoHondo(raiz);
    MedirPasos(estado, [&] { return PasosDe::Eliminar(raiz, e); });
}

// Paso a Paso as the student goes back and forth: in the window with its tree of 131,071 nodes and
// "Repartir sin Encimar", an insertion's steps in Manual; from one step shown, Paso Anterior or
// Siguiente Paso in turn, each timed from the command to the step's tree and rings painted (the
// events processed). The time of one such move, averaged over a playback's moves.
template<class V>
void BM_PasosIr(benchmark::State& estado, Forma forma)
{
    ConArbol<V> con(estado, forma, Disposicion::Repartida);
    const std::int32_t e = NuevaDelMedio(con.Raiz());
    auto& ventana = con.Ventana();
    const auto accion
        = [&ventana](const char* nombre) { return ventana.template findChild<QAction*>(QLatin1String(nombre)); };
    accion("PasoAPaso")->setChecked(true);
    accion("VelocidadManual")->setChecked(true);
    auto* pasos = ventana.template findChild<PasoAPaso*>();
    constexpr int Idas = 16;
    for (auto _ : estado) {
        QElapsedTimer reloj;
        qint64 total = 0;
        int idas = 0;
        const auto seguir = QObject::connect(pasos, &PasoAPaso::PasoMostrado, &ventana, [&](int paso) {
            QTimer::singleShot(0, &ventana, [&, paso] {
                // The step's paint comes with the events this timer's turn follows.
                QCoreApplication::processEvents();
                EnPantalla<V>();
                if (idas > 0)
                    total += reloj.nsecsElapsed();
                if (idas++ == Idas) {
                    accion("TerminarPasos")->trigger();
                    return;
                }
                reloj.start();
                accion(paso > 0 ? "PasoAnterior" : "SiguientePaso")->trigger();
            });
        });
        ventana.InsertarElemento(e, &V::Insertar);
        QObject::disconnect(seguir);
        estado.SetIterationTime(static_cast<double>(total) / 1e9 / Idas);
        ventana.Arbol = V::Nodo::Eliminar(std::move(ventana.Arbol), e);
        QCoreApplication::processEvents();
    }
    accion("PasoAPaso")->setChecked(false);
    accion("VelocidadNormal")->setChecked(true);
}

// The deepest leaf: the middle one of the deepest in inorder (every leaf of the 2-3 tree is as
// deep: the middle leaf).
template<class Nodo>
std::int32_t HojaHonda(const Nodo* raiz)
{
    if constexpr (std::is_same_v<Nodo, A123>)
        return HojaDelMedio(raiz);
    else
        return Hondo(raiz);
}

// A zoom step: the Ver menu's Acercar or Alejar from 100 % at the top, on screen. The untimed part
// takes the view back.
template<class V>
void BM_VistaZoom(benchmark::State& estado, Forma forma, Disposicion disposicion, bool acercar, int n)
{
    MedirAccionDeVer<V>(estado, forma, disposicion, acercar ? QStringLiteral("Acercar") : QStringLiteral("Alejar"), n);
}

// One notch of the mouse wheel over the paint box (an angle of 120, as a mouse's notch gives): with
// the view at the top, down; with the view at the deepest leaf, up, after the view has rested for
// 300 ms. Scrolling is a copy of what is drawn at the present zoom; the untimed part turns the
// wheel back by one notch.
template<class V>
void BM_VistaRueda(benchmark::State& estado, Forma forma, Disposicion disposicion, bool honda)
{
    ConArbol<V> con(estado, forma, disposicion);
    CajaDibujo& caja = CajaDe<V>();
    if (honda) {
        caja.MostrarZona(V::Zona(con.Ventana(), *V::Nodo::BuscarNodo(con.Raiz(), HojaHonda(con.Raiz()))));
        QCoreApplication::processEvents();
        EnPantalla<V>();
    }
    const auto girar = [&caja](int angulo) {
        const QPointF centro = QRectF(caja.rect()).center();
        QWheelEvent rueda(centro, caja.mapToGlobal(centro), QPoint(), QPoint(0, angulo), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&caja, &rueda);
    };
    const int angulo = honda ? 120 : -120;
    const QPoint antes = caja.Desplazamiento();
    // The view rests a moment first, as a student's does before turning the wheel: the window draws
    // the tiles round what it shows then, and the notch shows them.
    QElapsedTimer reposo;
    reposo.start();
    while (reposo.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (auto _ : estado) {
        girar(angulo);
        EnPantalla<V>();
        estado.PauseTiming();
        if (caja.Desplazamiento() == antes)
            estado.SkipWithError("the wheel did not scroll");
        girar(-angulo);
        QCoreApplication::processEvents();
        EnPantalla<V>();
        estado.ResumeTiming();
    }
    estado.counters["pixeles"] = std::abs(antes.y() - [&] {
        girar(angulo);
        const int y = caja.Desplazamiento().y();
        girar(-angulo);
        return y;
    }());
}

// Deshacer of a deletion (the middle leaf, deleted as Quitar deletes it in the untimed part): the
// Editar menu's action, the subtree given back, the full redraw, on screen.
template<class V>
void BM_VistaDeshacer(benchmark::State& estado, Forma forma, Disposicion disposicion)
{
    ConArbol<V> con(estado, forma, disposicion);
    const std::int32_t e = HojaDelMedio(con.Raiz());
    auto& ventana = con.Ventana();
    QAction* deshacer = ventana.template findChild<QAction*>(QStringLiteral("Deshacer"));
    for (auto _ : estado) {
        estado.PauseTiming();
        ventana.Quitar(e);
        QCoreApplication::processEvents();
        EnPantalla<V>();
        if (!deshacer->isEnabled())
            estado.SkipWithError("Deshacer is not offered after the deletion");
        estado.ResumeTiming();
        deshacer->trigger();
        EnPantalla<V>();
    }
}

// The start of Paso a Paso: an insertion with Paso a Paso on (speed Manual, so that the player waits
// on the first step), from the command to its first step painted on screen: the steps recorded, the
// player's controls and log shown, the step's tree and rings drawn. Then the steps are ended (the
// insertion goes in) and the untimed part deletes the element.
template<class V>
void BM_PasosEmpezar(benchmark::State& estado, Forma forma, Disposicion disposicion)
{
    ConArbol<V> con(estado, forma, disposicion);
    const std::int32_t e = NuevaDelMedio(con.Raiz());
    auto& ventana = con.Ventana();
    const auto accion
        = [&ventana](const char* nombre) { return ventana.template findChild<QAction*>(QLatin1String(nombre)); };
    accion("PasoAPaso")->setChecked(true);
    accion("VelocidadManual")->setChecked(true);
    auto* pasos = ventana.template findChild<PasoAPaso*>();
    for (auto _ : estado) {
        QElapsedTimer reloj;
        qint64 hasta = -1;
        const auto primero = QObject::connect(pasos, &PasoAPaso::PasoMostrado, &ventana, [&](int) {
            if (hasta >= 0)
                return;
            EnPantalla<V>();
            hasta = reloj.nsecsElapsed();
            QTimer::singleShot(0, &ventana, [&] { accion("TerminarPasos")->trigger(); });
        });
        reloj.start();
        ventana.InsertarElemento(e, &V::Insertar);
        QObject::disconnect(primero);
        if (hasta < 0)
            estado.SkipWithError("no step was shown");
        estado.SetIterationTime(static_cast<double>(hasta) / 1e9);
        ventana.Arbol = V::Nodo::Eliminar(std::move(ventana.Arbol), e);
        con.Restablecer();
    }
    accion("PasoAPaso")->setChecked(false);
    accion("VelocidadNormal")->setChecked(true);
}

// Opening a file of n nodes in the main window (the tree of the given shape, saved as the window
// saves it): from the end of the sweep (the caption set, just before the reading builds the tree)
// to the first drawing on screen: the tree built from the file's bytes, the old one released, the
// change recorded, the full redraw, the root brought into view. The file's bytes are read before the
// sweep, and the sweep's own wait runs at the scale of the window tests (Reloj); neither is timed.
template<class V>
void BM_VistaAbrir(benchmark::State& estado, Forma forma, Disposicion disposicion, int n)
{
    ConArbol<V> con(estado, forma, disposicion, n);
    auto& ventana = con.Ventana();
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("arbol.arb"));
    {
        std::ofstream archivo(ruta.toStdString(), std::ios::binary);
        std::int32_t contador = 0;
        V::Nodo::Numerar(con.Raiz(), contador);
        V::Nodo::Guardar(con.Raiz(), archivo);
    }
    // The end of the sweep: the window's caption changes just after it.
    struct Titulo : QObject
    {
        QElapsedTimer reloj;
        bool eventFilter(QObject*, QEvent* evento) override
        {
            if (evento->type() == QEvent::WindowTitleChange)
                reloj.start();
            return false;
        }
    } titulo;
    ventana.installEventFilter(&titulo);
    Reloj::FijarEscala(0);
    for (auto _ : estado) {
        ventana.setWindowTitle(QString());
        titulo.reloj.invalidate();
        if (!ventana.AbrirArchivo(ruta))
            estado.SkipWithError("the file was not opened");
        EnPantalla<V>();
        if (!titulo.reloj.isValid())
            estado.SkipWithError("the sweep's end was not seen");
        estado.SetIterationTime(static_cast<double>(titulo.reloj.nsecsElapsed()) / 1e9);
        con.Restablecer();
    }
    Reloj::FijarEscala(1);
    ventana.removeEventFilter(&titulo);
}

template<class V>
void Registrar()
{
    const auto registrar = [](const std::string& nombre, auto medir, auto... argumentos) {
        return benchmark::RegisterBenchmark(nombre.c_str(), medir, argumentos...)->Unit(benchmark::kMillisecond);
    };
    const Disposicion disposiciones[] = {Disposicion::Normal, Disposicion::Repartida, Disposicion::Compacta};
    for (Forma forma : {Forma::Completo, Forma::Aleatorio}) {
        const std::string f = std::string("/") + V::Nombre + "/" + Nombre(forma);
        for (Disposicion d : {Disposicion::Normal, Disposicion::Repartida}) {
            const std::string fd = f + "/" + Nombre(d);
            for (int n : {NodosGrandes, 1'000'000})
                registrar("BM_VistaPosiciones" + fd + "/" + std::to_string(n), BM_VistaPosiciones<V>, forma, d, n);
            // A count, the same every time.
            for (Vista vista : {Vista::Arriba, Vista::Medio})
                for (int n : {1023, 16383, NodosGrandes})
                    registrar("BM_VistaLlamadas" + fd + "/" + Nombre(vista) + "/" + std::to_string(n),
                              BM_VistaLlamadas<V>, forma, d, vista, n)
                        ->Iterations(1)
                        ->Repetitions(1);
        }
        // The commands, in every layout.
        for (Disposicion d : disposiciones) {
            const std::string fd = f + "/" + Nombre(d);
            registrar("BM_VistaInsertar" + fd, BM_VistaInsertar<V>, forma, d);
            registrar("BM_VistaEliminar" + fd, BM_VistaEliminar<V>, forma, d)->UseManualTime();
            registrar("BM_VistaBuscar" + fd, BM_VistaBuscar<V>, forma, d);
            registrar("BM_VistaDeshacer" + fd, BM_VistaDeshacer<V>, forma, d);
            registrar("BM_VistaTodoElArbol" + fd, BM_VistaTodoElArbol<V>, forma, d, NodosGrandes);
            registrar("BM_VistaTodoElArbolBase" + fd, BM_VistaTodoElArbolBase<V>, forma, d);
            registrar("BM_VistaZoom" + fd + "/acercar", BM_VistaZoom<V>, forma, d, true, NodosGrandes);
            registrar("BM_VistaZoom" + fd + "/alejar", BM_VistaZoom<V>, forma, d, false, NodosGrandes);
            registrar("BM_VistaRueda" + fd + "/arriba", BM_VistaRueda<V>, forma, d, false);
            registrar("BM_VistaRueda" + fd + "/honda", BM_VistaRueda<V>, forma, d, true);
            registrar("BM_PasosEmpezar" + fd, BM_PasosEmpezar<V>, forma, d)->UseManualTime();
        }
        registrar("BM_VistaRedibujar" + f + "/arriba", BM_VistaRedibujar<V>, forma, Vista::Arriba);
        registrar("BM_VistaRedibujarBase" + f + "/arriba", BM_VistaRedibujarBase<V>, forma, Vista::Arriba);
        // For reference, and long: a few repetitions.
        registrar("BM_VistaRedibujar" + f + "/medio", BM_VistaRedibujar<V>, forma, Vista::Medio)->Repetitions(3);
        registrar("BM_VistaRedibujarBase" + f + "/medio", BM_VistaRedibujarBase<V>, forma, Vista::Medio)
            ->Repetitions(3);
    }
}

// The main window at 1,000,000 nodes: opening a file, a zoom step and "Todo el Arbol". Long: a
// few repetitions.
void RegistrarMillon()
{
    constexpr int Millon = 1'000'000;
    for (Forma forma : {Forma::Completo, Forma::Aleatorio}) {
        for (Disposicion d : {Disposicion::Normal, Disposicion::Repartida}) {
            const std::string fd = std::string("/Principal/") + Nombre(forma) + "/" + Nombre(d) + "/1000000";
            const auto registrar = [](const std::string& nombre, auto medir, auto... argumentos) {
                return benchmark::RegisterBenchmark(nombre.c_str(), medir, argumentos...)
                    ->Unit(benchmark::kMillisecond)
                    ->Repetitions(3);
            };
            registrar("BM_VistaAbrir" + fd, BM_VistaAbrir<Principal>, forma, d, Millon)->UseManualTime();
            registrar("BM_VistaZoom" + fd, BM_VistaZoom<Principal>, forma, d, true, Millon);
            registrar("BM_VistaTodoElArbol" + fd, BM_VistaTodoElArbol<Principal>, forma, d, Millon);
        }
    }
}

void RegistrarPasos()
{
    for (Forma forma : {Forma::Completo, Forma::Aleatorio}) {
        benchmark::RegisterBenchmark((std::string("BM_PasosIr/Principal/") + Nombre(forma)).c_str(),
                                     BM_PasosIr<Principal>, forma)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark((std::string("BM_PasosIr/AVL/") + Nombre(forma)).c_str(), BM_PasosIr<Balanceado>,
                                     forma)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    const std::pair<const char*, void (*)(benchmark::State&, Forma)> comandos[] = {
        {"BM_PasosInsertar/Principal", BM_PasosInsertar}, {"BM_PasosEliminar/Principal", BM_PasosEliminar},
        {"BM_PasosBuscar/Principal", BM_PasosBuscar},     {"BM_PasosInorden/Principal", BM_PasosInorden},
        {"BM_PasosInsertar/AVL", BM_PasosInsertarAVL},    {"BM_PasosBalancear/AVL", BM_PasosBalancear},
        {"BM_PasosInsertar/A123", BM_PasosInsertar123},   {"BM_PasosEliminar/A123", BM_PasosEliminar123},
    };
    for (const auto& [nombre, medir] : comandos)
        for (Forma forma : {Forma::Completo, Forma::Aleatorio})
            benchmark::RegisterBenchmark((std::string(nombre) + "/" + Nombre(forma)).c_str(), medir, forma)
                ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless told otherwise: bench/informe.py runs these under an Xvfb of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion aplicacion(argc, argv);
    Registrar<Principal>();
    Registrar<Balanceado>();
    Registrar<Ventana123>();
    Registrar<Padre>();
    RegistrarPasos();
    RegistrarMillon();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
