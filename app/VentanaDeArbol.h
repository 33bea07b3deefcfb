#pragma once

#include "app/Ajustes.h"
#include "app/Animacion.h"
#include "app/CajaDibujo.h"
#include "app/Conversion.h"
#include "app/DialogoArchivo.h"
#include "app/Herramientas.h"
#include "app/Historial.h"
#include "app/Mensajes.h"
#include "app/PasoAPaso.h"
#include "app/Pedir.h"
#include "app/VentanaConVista.h"
#include "trees/AlAzar.h"
#include "trees/Alcance.h"
#include "trees/Cambios.h"
#include "trees/Figuras.h"
#include "trees/Memoria.h"
#include "trees/Pasos.h"
#include "trees/Rasgos.h"

#include <QSet>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

class QAction;

// A tree window over the node class Nodo: it owns the tree (Arbol), shows it through the window's
// drawing (its PintarArbol), keeps its history, and carries the commands that the tree windows
// share, so that each is written once. A window states its form, its texts, its drawing and what
// it does differently (VentanaConVista holds what does not depend on the node class).
template<class Nodo>
class VentanaDeArbol : public VentanaConVista
{
public:
    const Nodo* Raiz() const { return Arbol.get(); }

protected:
    using Arbol_t = typename Nodo::Arbol;
    using Insercion = Cambios::Insercion<Nodo>;
    // A deletion the window may run instead of the node class's own (the 2-3 window's balanced
    // tree).
    using Eliminacion = Arbol_t (*)(Arbol_t, std::int32_t);

    explicit VentanaDeArbol(QWidget* padre)
        : VentanaConVista(padre)
    { }

    // The tree that the drawing shows: the window's own, or the working copy of the step shown.
    Nodo* ArbolMostrado() const { return mostrandoCopia_ ? mostrado_ : Arbol.get(); }
    // The syntax window's table that goes with the tree shown.
    TabSim* TablaMostrada(TabSim* propia) const { return mostrandoCopia_ ? tablaMostrada_ : propia; }

    // When "Paso a Paso" is on, records the steps of the command orden names with describir (a
    // Pasos of PasosDe: the command's own algorithm run on a working copy) and plays them on the
    // drawing, each with its tree and marks; the player may go back and forth. Returns false when
    // the window closed meanwhile: the command must then stop.
    template<class Describir>
    bool MostrarPasos(const QString& orden, Describir&& describir)
    {
        if (!pasos_ || !pasos_->Activo())
            return true;
        auto pasos = std::make_shared<decltype(describir())>(describir());
        vista_->OlvidarMarca();
        const bool seguir = pasos_->Reproducir(
            orden, static_cast<int>(pasos->Lista.size()),
            [pasos](int i) { return QString::fromStdString(pasos->TextoDe(static_cast<std::size_t>(i))); },
            [this, pasos](int i) { MostrarPaso(*pasos, static_cast<std::size_t>(i)); });
        DejarDeMostrarPasos();
        // The log may still read the texts; the trees are not needed any more.
        pasos->Copias.clear();
        for (auto& paso : pasos->Lista) {
            paso.Nodos.clear();
            paso.VacioDe = nullptr;
            paso.Valores.clear();
        }
        if (seguir)
            Repintar();
        return seguir;
    }

    // The part of the drawing a ring around a node of the step shown goes round: its picture and
    // its label below it.
    virtual QRect ZonaDeMarca(const Nodo& nodo) const
    {
        const QRect imagen = ZonaDe(nodo);
        // The label's font is half a picture high (larger with Letra Grande); a digit is about
        // two thirds as wide as it is high.
        const int alto = static_cast<int>(imagen.height() / 2 * Ajustes::Programa().FactorDeLetra());
        const auto debajo = [&imagen, alto](int x, std::int32_t clave) {
            return QRect(x, imagen.bottom() + 3, Alcance::Caracteres(clave) * alto * 2 / 3, Alcance::AltoDeLinea(alto));
        };
        if constexpr (Rasgos<Nodo>::Ordenado) {
            return imagen.united(debajo(nodo.X + imagen.width() / 4, nodo.Info));
        } else if constexpr (requires { nodo.Info2; }) {
            // A 2-3 node's keys, each below its picture.
            QRect zona = imagen.united(debajo(nodo.X + imagen.height() / 4, nodo.Info1));
            if (nodo.TieneDosClaves())
                zona = zona.united(debajo(nodo.X + Nodo::SegundaImagen + imagen.height() / 4, nodo.Info2));
            return zona;
        }
        return imagen;
    }

    // What the step shown draws over the tree besides its rings (the syntax window's values).
    virtual void DibujarPaso(Lienzo& /*lienzo*/) const { }

    // The window as it stands, kept aside for the history: its tree, its caption and what the
    // window keeps besides (GuardarEstado).
    Historial::Estado EstadoActual() const
    {
        std::string extra;
        Historial::Estado estado = EstadoDeLaVentana(extra);
        estado.Arbol = Cambios::Entero(static_cast<const Nodo*>(Arbol.get()), std::move(extra));
        return estado;
    }

    // Records a change that has just happened to the tree, with the window as it was before it.
    void Registrar(Historial::Orden que, Historial::Estado antes, std::int32_t clave = 0)
    {
        // The comparisons shown are those of the latest change, if it was one that compares.
        if (que != Historial::Orden::Insertar && que != Historial::Orden::Eliminar)
            comparaciones_.reset();
        historial_->Registrar({que, clave, std::move(antes)},
                              Cambios::Presupuesto(static_cast<const Nodo*>(Arbol.get())));
    }

    // The window before e is deleted from it: where only the subtree of e's node changes, that
    // subtree is what is kept (Cambios::AntesDeEliminar).
    Historial::Estado EstadoParaEliminar(std::int32_t e) const
    {
        std::string extra;
        Historial::Estado estado = EstadoDeLaVentana(extra);
        estado.Arbol = Cambios::AntesDeEliminar(static_cast<const Nodo*>(Arbol.get()), e, std::move(extra));
        return estado;
    }

    // The shared commands that a window offers as they are (nullptr for those it has not, or has
    // a command of its own for).
    struct Comandos
    {
        QAction* Nuevo = nullptr;
        QAction* Abrir = nullptr;
        QAction* Guardar = nullptr;
        QAction* Insertar = nullptr;
        QAction* Buscar = nullptr;
        QAction* Eliminar = nullptr;
        QAction* DestruirArbol = nullptr;
        QAction* EliminarHojas = nullptr;
        QAction* Inorden = nullptr;
        QAction* Preorden = nullptr;
        QAction* Postorden = nullptr;
        QAction* Altura = nullptr;
        QAction* Peso = nullptr;
        QAction* Menor = nullptr;
        QAction* Mayor = nullptr;
        QAction* Completo = nullptr;
    };

    void ConectarComandos(const Comandos& c)
    {
        const auto conectar = [](QAction* accion, auto comando) {
            if (accion)
                Conectar(accion, comando);
        };
        conectar(c.Nuevo, [this] { NuevoArbol(); });
        conectar(c.DestruirArbol, [this] { DestruirArbol(); });
        if constexpr (requires { Nodo::Abrir; }) {
            conectar(c.Abrir, [this] { AbrirArbol(); });
            conectar(c.Guardar, [this] { GuardarArbol(); });
        }
        if constexpr (requires { Nodo::Insertar; }) {
            conectar(c.Insertar, [this] { Insertar(); });
            conectar(c.Buscar, [this] { BuscarResaltando(); });
            PermitirMientrasEspera(c.Buscar);
            conectar(c.Eliminar, [this] { Eliminar(); });
            if constexpr (Rasgos<Nodo>::Ordenado) {
                conectar(c.Menor, [this] {
                    if (MostrarPasos(QStringLiteral("Menor"), [this] { return PasosDe::Menor(Raiz()); }))
                        Medida("El numero menor en el arbol es: ", Nodo::Menor(Arbol.get(), 0));
                });
                conectar(c.Mayor, [this] {
                    if (MostrarPasos(QStringLiteral("Mayor"), [this] { return PasosDe::Mayor(Raiz()); }))
                        Medida("El numero mayor en el arbol es: ", Nodo::Mayor(Arbol.get(), 0));
                });
            } else {
                conectar(c.Menor, [this] { Medida("El numero menor en el arbol es: ", Nodo::Menor(Arbol.get(), 0)); });
                conectar(c.Mayor, [this] { Medida("El numero mayor en el arbol es: ", Nodo::Mayor(Arbol.get(), 0)); });
            }
        }
        if constexpr (requires { Nodo::Inorden; }) {
            conectar(c.EliminarHojas, [this] { EliminarHojas(); });
            conectar(c.Inorden, [this] { Recorrer(0, &Nodo::Inorden); });
            conectar(c.Preorden, [this] { Recorrer(1, &Nodo::Preorden); });
            conectar(c.Postorden, [this] { Recorrer(2, &Nodo::Postorden); });
            conectar(c.Altura, [this] {
                if (MostrarPasos(QStringLiteral("Altura"), [this] { return PasosDe::Altura(Raiz()); }))
                    Medida("La altura del arbol es: ", Nodo::Altura(Arbol.get()));
            });
            conectar(c.Peso, [this] {
                if (MostrarPasos(QStringLiteral("Peso"), [this] { return PasosDe::Peso(Raiz()); }))
                    Medida("El peso del arbol es: ", Nodo::Peso(Arbol.get()));
            });
            conectar(c.Completo, [this] {
                if (!MostrarPasos(QStringLiteral("Completo"), [this] { return PasosDe::Completo(Raiz()); }))
                    return;
                MostrarMensaje(Nodo::Completo(Arbol.get()) ? QStringLiteral("El arbol es completo")
                                                           : QStringLiteral("El arbol no es completo"));
            });
        }
    }

    void LiberarArbol() override
    {
        DejarDeMostrarPasos();
        Arbol = Nodo::Destruir(std::move(Arbol));
        Recolocar();
    }

    // The comparisons an insertion of e is about to make, in the trees that count them.
    std::optional<long long> ComparacionesAlInsertar(std::int32_t e)
    {
        if constexpr (Rasgos<Nodo>::Ordenado)
            return Figuras::AlInsertar(Arbol.get(), e);
        else
            return std::nullopt;
    }

    // The data panel's rows: in the 2-3 tree its keys, nodes and levels against the fewest levels
    // its keys could fill; in the ordered trees the nodes, the height against the least height
    // they could have, the leaves and the latest comparisons; in the syntax tree what applies.
    QList<DatosDelArbol::Fila> FigurasDelArbol() const override
    {
        const Figuras::DelArbol f = Figuras::Contar(static_cast<const Nodo*>(Arbol.get()));
        const auto fila = [](const char* clave, const char* nombre, long long valor) {
            return DatosDelArbol::Fila{QLatin1String(clave), QString::fromUtf8(nombre), QString::number(valor)};
        };
        QList<DatosDelArbol::Fila> filas;
        if constexpr (requires(const Nodo& n) { n.Info2; }) {
            filas << fila("Claves", "Claves", f.Claves) << fila("Nodos", "Nodos", f.Nodos)
                  << fila("Niveles", "Niveles", f.Altura)
                  << fila("NivelesMinimos", "Niveles mínimos posibles", Figuras::AlturaMinima(f.Claves, 2));
        } else {
            filas << fila("Nodos", "Nodos", f.Nodos) << fila("Altura", "Altura", f.Altura);
            if constexpr (Rasgos<Nodo>::Ordenado)
                filas << fila("AlturaMinima", "Altura mínima posible", Figuras::AlturaMinima(f.Nodos));
            filas << fila("Hojas", "Hojas", f.Hojas);
            if (comparaciones_)
                filas << fila("Comparaciones", "Comparaciones de la última operación", *comparaciones_);
        }
        return filas;
    }

    // Where a node's picture stands in the drawing.
    virtual QRect ZonaDe(const Nodo& nodo) const { return ZonaDeImagen(nodo.X, nodo.Y); }

    // Nuevo: an empty tree under the new file's caption.
    void NuevoArbol()
    {
        std::optional<Historial::Estado> antes;
        if (Arbol)
            antes = EstadoActual();
        Arbol = Nodo::Destruir(std::move(Arbol));
        NuevoTitulo();
        if (antes)
            Registrar(Historial::Orden::Nuevo, std::move(*antes));
        VaciarRecorridos();
        DibujarArbol();
    }

    // The Abrir command: the dialog, then the file opened.
    void AbrirArbol()
    {
        const QString archivo = OpenDialog1->Elegir();
        if (!archivo.isEmpty())
            AbrirArchivo(archivo);
    }

    // The Guardar command: the dialog, then the file written.
    void GuardarArbol()
    {
        const QString archivo = SaveDialog1->Elegir();
        if (!archivo.isEmpty())
            GuardarArchivo(archivo);
    }

    // "Árbol al Azar..." and "Insertar Varios...", whose keys go in with insercion, the window's
    // own insertion (the AVL window's random tree balances besides, key by key).
    void PrepararHerramientas(QAction* insertar, Insercion insercion)
    {
        insercionVarios_ = insercion;
        VentanaConVista::PrepararHerramientas(
            insertar, [this] { PedirArbolAlAzar(); }, [this] { InsertarVarios(); });
    }

    // Whether the window's insertion keeps the tree balanced, so that keys in order make no chain
    // (the AVL window; the 2-3 window in its balanced mode).
    virtual bool SeBalancea() const { return Balancea; }

    // The insertion Insertar Varios and Árbol al Azar use from now on.
    void FijarInsercionDeHerramientas(Insercion insercion) { insercionVarios_ = insercion; }

    // The Árbol al Azar command: the dialog, then the tree built.
    void PedirArbolAlAzar()
    {
        if (const auto pedido = ::PedirArbolAlAzar(this, !SeBalancea(), std::is_same_v<Nodo, A123>))
            ArbolAlAzar(*pedido, std::random_device{}());
    }

    // The Insertar Varios command: the window's refusal first, as Insertar's; the box, then the keys.
    void InsertarVarios()
    {
        if (!PuedeCambiar(Historial::Orden::Insertar))
            return;
        if (const auto elementos = PedirVarios(this))
            InsertarVarios(*elementos);
    }

    using VentanaArbol::AbrirArchivo;
    using VentanaArbol::GuardarArchivo;

public:
    // Abrir once ruta (a file's full name) is chosen: the sweep, the caption, the reading and its
    // messages. The file becomes the tree only when it was read whole, and the old tree is released
    // then; a file refused leaves the tree as it was. Returns whether the file became the tree.
    bool AbrirArchivo(const QString& ruta)
    {
        Historial::Estado antes = EstadoActual();
        const bool leido = AbrirArchivo(ruta, archivos_.Titulo, [this](std::istream& archivo) {
            auto leido = Nodo::Abrir(archivo);
            if (!leido)
                return false;
            Arbol = Nodo::Destruir(std::move(Arbol));
            Arbol = std::move(*leido);
            return true;
        });
        if (!leido)
            return false;
        Registrar(Historial::Orden::Abrir, std::move(antes));
        VaciarRecorridos();
        DibujarArbol();
        // The tree opened shows its root, wherever the layout puts it.
        if (Raiz())
            vista_->Llevar(ZonaDe(*Raiz()));
        return true;
    }

    // Guardar once ruta is chosen: the tree numbered and written as it stands once the sweep is
    // over. Returns whether the file was written.
    bool GuardarArchivo(const QString& ruta)
    {
        return GuardarArchivo(ruta, archivos_.Titulo, [this](std::ostream& archivo) {
            std::int32_t contador = 0;
            Nodo::Numerar(Arbol.get(), contador);
            Nodo::Guardar(Arbol.get(), archivo);
        });
    }

    // Inserts e with the given insertion (the duplicate and depth messages shown) and redraws;
    // with "Paso a Paso", its steps first.
    void InsertarElemento(std::int32_t e, Insercion insertar = &Nodo::Insertar)
    {
        if (!PuedeCambiar(Historial::Orden::Insertar))
            return;
        if (!MostrarPasos(QStringLiteral("Insertar %1").arg(e),
                          [this, e, insertar] { return PasosDeInsertar(e, insertar); }))
            return;
        const bool estaba = Nodo::BuscarNodo(Arbol.get(), e) != nullptr;
        const std::optional<long long> comparaciones = ComparacionesAlInsertar(e);
        std::string extra;
        Historial::Estado previo = EstadoDeLaVentana(extra);
        previo.Arbol = Cambios::AntesDeInsertar(static_cast<const Nodo*>(Arbol.get()), e, std::move(extra));
        AntesDeCambiar(Historial::Orden::Insertar, e);
        Arbol = insertar(std::move(Arbol), e,
                         [](const std::string& texto) { MostrarMensaje(QString::fromStdString(texto)); });
        if (!estaba && Nodo::BuscarNodo(Arbol.get(), e)) {
            reinsertar_ = insertar;
            Registrar(Historial::Orden::Insertar, std::move(previo), e);
        }
        comparaciones_ = comparaciones;
        DibujarArbol();
    }

    // Árbol al Azar once the dialog has answered: the keys of pedido (drawn with semilla) inserted
    // in their order into a tree of their own with the window's insertion, its nodes then laid out
    // in preorder (EnPreorden); that tree replaces the window's as one change, under the new file's
    // caption. A build that takes a while shows its progress; cancelled, it leaves the tree as it
    // was. Returns whether the tree was replaced.
    bool ArbolAlAzar(const AlAzar::Pedido& pedido, std::uint64_t semilla)
    {
        const std::vector<std::int32_t> claves = AlAzar::Claves(pedido, semilla);
        std::optional<Arbol_t> nuevo;
        {
            AvanceAlAzar avance(this, claves.size());
            const std::function<bool(std::size_t)> avanzar
                = [&avance](std::size_t hechas) { return avance.Fijar(hechas); };
            if constexpr (Balancea) {
                nuevo = AlAzar::Construir<Arbol_t>(
                    claves, [](Arbol_t& arbol, std::int32_t e) { AlAzar::InsertarBalanceando(arbol, e); }, avanzar);
            } else {
                const Insercion insertar = insercionVarios_ ? insercionVarios_ : &Nodo::Insertar;
                // The keys are distinct and the chains short enough: no insertion is refused.
                const Avisos avisos = [](const std::string& texto) { MostrarMensaje(QString::fromStdString(texto)); };
                nuevo = AlAzar::Construir<Arbol_t>(
                    claves,
                    [insertar, &avisos](Arbol_t& arbol, std::int32_t e) {
                        arbol = insertar(std::move(arbol), e, avisos);
                    },
                    avanzar);
            }
            if (!nuevo)
                return false;
            *nuevo = EnPreorden(std::move(*nuevo));
        }
        Historial::Estado antes = EstadoActual();
        // The AVL window's Balancear then has the last key as the last insertion's.
        if (!claves.empty())
            AntesDeCambiar(Historial::Orden::Insertar, claves.back());
        Arbol = Nodo::Destruir(std::move(Arbol));
        Arbol = std::move(*nuevo);
        NuevoTitulo();
        Registrar(Historial::Orden::ArbolAlAzar, std::move(antes));
        VaciarRecorridos();
        DibujarArbol();
        if (Raiz())
            vista_->Llevar(ZonaDe(*Raiz()));
        return true;
    }

    // Insertar Varios once the box has answered: each element converted as Insertar converts it and
    // inserted in turn as InsertarElemento inserts it (with "Paso a Paso", its steps first), all of
    // them one change. A key already in the tree is passed over, and one message at the end names
    // those passed over, each once. The first element that is not a whole number ends the list with the
    // conversion's error, the keys before it inserted; a window that refuses an insertion (the AVL
    // window once a key has left its tree out of balance) ends it with its refusal.
    // From how many keys on Insertar Varios lays the tree's nodes out in preorder afterwards.
    static constexpr std::size_t VariosEnBloque = 256;

    void InsertarVarios(const QStringList& elementos)
    {
        std::vector<std::int32_t> claves;
        std::optional<ErrorConversion> error;
        for (const QString& texto : elementos) {
            try {
                claves.push_back(ConvertirEntero(texto.toStdString()));
            } catch (const ErrorConversion& fallo) {
                error = fallo;
                break;
            }
        }
        const Insercion insertar = insercionVarios_ ? insercionVarios_ : &Nodo::Insertar;
        std::optional<Historial::Estado> antes;
        bool cambiado = false;
        std::size_t insertadas = 0;
        QStringList estaban;
        QSet<std::int32_t> nombradas; // the keys estaban names
        for (const std::int32_t e : claves) {
            if (!PuedeCambiar(Historial::Orden::Insertar))
                break;
            if (Nodo::BuscarNodo(Arbol.get(), e)) {
                if (!nombradas.contains(e)) {
                    nombradas.insert(e);
                    estaban << QString::number(e);
                }
                continue;
            }
            if (!MostrarPasos(QStringLiteral("Insertar %1").arg(e),
                              [this, e, insertar] { return PasosDeInsertar(e, insertar); }))
                return;
            if (!antes)
                antes = EstadoActual();
            AntesDeCambiar(Historial::Orden::Insertar, e);
            Arbol = insertar(std::move(Arbol), e,
                             [](const std::string& texto) { MostrarMensaje(QString::fromStdString(texto)); });
            if (Nodo::BuscarNodo(Arbol.get(), e)) {
                cambiado = true;
                ++insertadas;
            }
            // Between the keys' steps the tree is drawn as it grows; without steps, once at the end.
            if (pasos_ && pasos_->Activo())
                DibujarArbol();
        }
        // A long list makes a tree in bulk: its nodes laid out in preorder, as an opened tree's are.
        if (insertadas >= VariosEnBloque)
            Arbol = EnPreorden(std::move(Arbol));
        if (cambiado)
            Registrar(Historial::Orden::InsertarVarios, std::move(*antes));
        DibujarArbol();
        if (!estaban.isEmpty())
            MostrarMensaje(QStringLiteral("Ya estaban en el árbol: ") + estaban.join(QStringLiteral(", ")));
        if (error)
            throw *error;
    }

    // Buscar once the element is typed: with "Paso a Paso", its steps; then the highlight where the
    // element is drawn (Resaltar), and the answer, quoting the element as typed.
    void BuscarElemento(const Elemento& e)
    {
        const std::int32_t valor = e.Valor;
        if (!MostrarPasos(QStringLiteral("Buscar %1").arg(valor),
                          [this, valor] { return PasosDe::Buscar(Raiz(), valor); }))
            return;
        if constexpr (Rasgos<Nodo>::Ordenado) {
            comparaciones_ = Figuras::AlBuscar(Arbol.get(), valor);
            ActualizarDatos();
        }
        // While another command's steps show a tree of their own, the window's tree is not the one
        // drawn: the answer comes without the mark.
        const bool hallado = pasos_ && pasos_->Reproduciendo() && mostrandoCopia_
            ? Nodo::BuscarNodo(Arbol.get(), valor) != nullptr
            : Resaltar(valor);
        MostrarResultadoBusqueda(hallado, e.Tecleado);
    }

    // Eliminar once the element is typed: with "Paso a Paso", its steps; in a window with the
    // animation, the animation aimed at the element's node where it is drawn and waited for; then
    // the element removed (Quitar).
    void EliminarElemento(std::int32_t e, Eliminacion eliminar = &Nodo::Eliminar)
    {
        if (!PuedeCambiar(Historial::Orden::Eliminar))
            return;
        // The animation aims at the node while the drawing still shows it: before the steps,
        // which end with the tree without it.
        const Nodo* NodoDestino = Nodo::BuscarNodo(Arbol.get(), e);
        if (NodoDestino && animacion_) {
            // The node is brought into view and aimed at where the box shows it. The position is
            // taken before the wait: the tree may change meanwhile.
            vista_->Llevar(ZonaDe(*NodoDestino));
            const QPoint destino = caja_->EnCaja(QPoint(NodoDestino->X, NodoDestino->Y));
            animacion_->ApuntarYEsperar(destino.x(), destino.y());
            // The student may have left the window meanwhile: its tree is gone, and no steps play.
            if (!isVisible())
                return;
        }
        if (!MostrarPasos(QStringLiteral("Eliminar %1").arg(e),
                          [this, e, eliminar] { return PasosDeEliminar(Raiz(), e, eliminar); }))
            return;
        Quitar(e, eliminar);
    }

protected:
    // Whether the tree may take an insertion or a deletion now; a window that refuses one says why.
    // The commands ask it before their input box, and the doing halves again before they act.
    virtual bool PuedeCambiar(Historial::Orden /*orden*/) { return true; }

    // Runs once the window as it was is kept for the history, just before an insertion or a
    // deletion of e changes the tree, whether e is there or not.
    virtual void AntesDeCambiar(Historial::Orden /*orden*/, std::int32_t /*e*/) { }

    // The Insertar command: asks, then inserts.
    void Insertar(Insercion insertar = &Nodo::Insertar)
    {
        if (const auto e = PedirParaInsertar(this))
            InsertarElemento(e->Valor, insertar);
    }

    // The Buscar command: the tree drawn again, the element asked for, then searched for.
    void BuscarResaltando()
    {
        DibujarSinBorrar();
        if (const auto e = PedirParaBuscar(this))
            BuscarElemento(*e);
    }

    // The Eliminar command: asks, then deletes.
    void Eliminar(Eliminacion eliminar = &Nodo::Eliminar)
    {
        if (const auto e = PedirParaEliminar(this))
            EliminarElemento(e->Valor, eliminar);
    }

    // The search's mark: e's node scrolled into view, if it is there, and the highlight picture
    // where it is drawn, until the next full redraw. Whether e was found.
    virtual bool Resaltar(std::int32_t e)
    {
        if constexpr (requires { Nodo::Insertar; }) {
            const Nodo* nodo = Nodo::BuscarNodo(Arbol.get(), e);
            return Marcar(nodo ? std::optional(ZonaDe(*nodo)) : std::nullopt,
                          [this, e](Lienzo& lienzo) { return Nodo::Buscar(Arbol.get(), e, lienzo); });
        } else {
            return false;
        }
    }

    // The deletion once the animation is over: e removed, recorded only when it was there to go,
    // and the full redraw. A deletion other than the node class's own may change the tree beyond
    // e's subtree: the whole tree is kept for it.
    void Quitar(std::int32_t e, Eliminacion eliminar = &Nodo::Eliminar)
    {
        std::optional<Historial::Estado> previo;
        if (Nodo::BuscarNodo(Arbol.get(), e))
            previo = eliminar == &Nodo::Eliminar ? EstadoParaEliminar(e) : EstadoActual();
        std::optional<long long> comparaciones;
        if constexpr (Rasgos<Nodo>::Ordenado)
            comparaciones = Figuras::AlEliminar(Arbol.get(), e);
        AntesDeCambiar(Historial::Orden::Eliminar, e);
        Arbol = eliminar(std::move(Arbol), e);
        if (previo)
            Registrar(Historial::Orden::Eliminar, std::move(*previo), e);
        comparaciones_ = comparaciones;
        DibujarArbol();
    }

    void DestruirArbol()
    {
        std::optional<Historial::Estado> previo;
        if (Arbol)
            previo = EstadoActual();
        Arbol = Nodo::Destruir(std::move(Arbol));
        if (previo)
            Registrar(Historial::Orden::DestruirArbol, std::move(*previo));
        DibujarArbol();
        MostrarMensaje(QStringLiteral("El arbol ha sido destruido"));
    }

    void EliminarHojas()
    {
        if (!MostrarPasos(QStringLiteral("Eliminar Hojas"), [this] { return PasosDe::EliminarHojas(Raiz()); }))
            return;
        std::optional<Historial::Estado> previo;
        if (Arbol)
            previo = EstadoActual();
        Arbol = Nodo::EliminarHojas(std::move(Arbol));
        if (previo)
            Registrar(Historial::Orden::EliminarHojas, std::move(*previo));
        DibujarArbol();
        MostrarMensaje(QStringLiteral("Las Hojas del arbol fueron eliminadas"));
    }

    // A traversal command: its field (0 Inorden, 1 Preorden, 2 Postorden) shows what it writes, from
    // an empty text.
    void Recorrer(int campo, void (*recorrido)(const Nodo*, std::string&))
    {
        if constexpr (Rasgos<Nodo>::Ordenado) {
            static const QString Nombres[]
                = {QStringLiteral("Inorden"), QStringLiteral("Preorden"), QStringLiteral("Postorden")};
            if (!MostrarPasos(Nombres[campo], [this, campo] { return PasosDe::Recorrido(Raiz(), campo); }))
                return;
        }
        std::string texto;
        recorrido(Arbol.get(), texto);
        MostrarRecorrido(campo, texto);
    }

    Arbol_t Arbol;

private:
    void MostrarCopia(const Arbol_t* copia)
    {
        Recolocar();
        mostrandoCopia_ = copia != nullptr;
        mostrado_ = copia ? copia->get() : nullptr;
    }

    void MostrarCopia(const CopiaSintaxis* copia)
    {
        Recolocar();
        mostrandoCopia_ = copia != nullptr;
        mostrado_ = copia ? copia->Arbol.get() : nullptr;
        tablaMostrada_ = copia ? copia->Tabla.get() : nullptr;
    }

    // The window's own tree is shown again, laid out afresh.
    void DejarDeMostrarPasos()
    {
        Recolocar();
        mostrandoCopia_ = false;
        mostrado_ = nullptr;
        tablaMostrada_ = nullptr;
        marcados_.clear();
        vacio_.reset();
        MostrarDatosDePaso(-1, 0, {});
    }

    std::vector<QRect> ZonasDePaso() const override
    {
        std::vector<QRect> zonas;
        zonas.reserve(marcados_.size());
        for (const Nodo* nodo : marcados_)
            zonas.push_back(ZonaDeMarca(*nodo));
        return zonas;
    }

    std::optional<QRect> ZonaVaciaDePaso() const override
    {
        if (!vacio_)
            return std::nullopt;
        return LugarVacio(*vacio_->first, vacio_->second);
    }

    void DibujarSobrePaso(Lienzo& lienzo) const override { DibujarPaso(lienzo); }
    bool SinNodos() const override { return ArbolMostrado() == nullptr; }

    // Where a child at the link lado of padre would be drawn: where its sibling stands, mirrored,
    // or one picture aside and two below.
    QRect LugarVacio(const Nodo& padre, Lado lado) const
    {
        const QRect zona = ZonaDe(padre);
        const Nodo* hermano = nullptr;
        if constexpr (requires { padre.Centro; }) {
            if (lado == Lado::Centro)
                return zona.translated(0, 2 * zona.height());
        }
        hermano = lado == Lado::Izq ? padre.Der.get() : padre.Izq.get();
        const int signo = lado == Lado::Izq ? -1 : 1;
        if (hermano) {
            const QRect otro = ZonaDe(*hermano);
            const int dx = std::abs(otro.center().x() - zona.center().x());
            return QRect(QPoint(zona.center().x() + signo * dx - zona.width() / 2, otro.top()), zona.size());
        }
        return zona.translated(signo * zona.width(), 2 * zona.height());
    }

    // Step i of pasos on the drawing: its tree, its rings, then the view brought to them.
    template<class P>
    void MostrarPaso(const P& pasos, std::size_t i)
    {
        const auto& paso = pasos.Lista[i];
        MostrarCopia(paso.Copia >= 0 ? &pasos.Copias[static_cast<std::size_t>(paso.Copia)] : nullptr);
        marcados_ = paso.Nodos;
        vacio_.reset();
        if (paso.Vacio && paso.VacioDe)
            vacio_.emplace(paso.VacioDe, paso.Rama);
        MostrarDatosDePaso(paso.LeidoDesde, paso.LeidoCuantos, paso.Valores);
        Repintar();
        std::optional<QRect> zona = ZonaVaciaDePaso();
        for (const Nodo* nodo : marcados_)
            zona = zona ? zona->united(ZonaDeMarca(*nodo)) : ZonaDeMarca(*nodo);
        if (zona) {
            const QRect alrededor = zona->adjusted(-12, -12, 12, 12);
            vista_->Centrar(alrededor);
            // Where the view cannot bring the rings clear of the log, the log steps aside.
            if (pasos_)
                pasos_->Apartar(QRect(caja_->EnCaja(alrededor.topLeft()), caja_->EnCaja(alrededor.bottomRight())));
        }
    }

    // What a step carries besides its tree and rings, for a window that shows it (the syntax
    // window: the characters read, the values computed).
    virtual void MostrarDatosDePaso(int /*leidoDesde*/, int /*leidoCuantos*/,
                                    const std::vector<std::pair<const Nodo*, std::int32_t>>& /*valores*/)
    { }

    // The steps of an insertion, told by the insertion the command runs, and of a deletion; the
    // AVL tree's also show the balance factors.
    auto PasosDeInsertar(std::int32_t e, Insercion insertar) const
    {
        if constexpr (std::is_same_v<Nodo, AVL>) {
            return PasosDe::InsertarAVL(Raiz(), e);
        } else if constexpr (std::is_same_v<Nodo, Arbin>) {
            if (insertar == &Arbin::InsertarIterativo)
                return PasosDe::InsertarIterativo(Raiz(), e);
            if (insertar != &Arbin::Insertar)
                return PasosDe::InsertarConPadre(Raiz(), e);
            return PasosDe::Insertar(Raiz(), e);
        } else if constexpr (std::is_same_v<Nodo, A123>) {
            if (insertar != &A123::Insertar)
                return PasosDe::InsertarBalanceado(Raiz(), e);
            return PasosDe::Insertar(Raiz(), e);
        } else {
            return PasosDe::Insertar(Raiz(), e);
        }
    }
    static auto PasosDeEliminar(const AVL* raiz, std::int32_t e, Eliminacion) { return PasosDe::EliminarAVL(raiz, e); }
    static auto PasosDeEliminar(const A123* raiz, std::int32_t e, Eliminacion eliminar)
    {
        return eliminar != &A123::Eliminar ? PasosDe::EliminarBalanceado(raiz, e) : PasosDe::Eliminar(raiz, e);
    }
    template<class N>
    static auto PasosDeEliminar(const N* raiz, std::int32_t e, Eliminacion)
    {
        return PasosDe::Eliminar(raiz, e);
    }

    // Deshacer (or Rehacer): the window goes to the other side of its latest change (or of the
    // latest one taken back), and keeps the side it leaves for the way back.
    void Volver(bool deshacer) override
    {
        auto cambio = deshacer ? historial_->ParaDeshacer() : historial_->ParaRehacer();
        if (!cambio)
            return;
        // A change taken back or done again keeps the history within the budget of the larger
        // tree, the one before or after it: a tree that shrinks costs no change its place.
        const std::size_t presupuestoAntes = Cambios::Presupuesto(static_cast<const Nodo*>(Arbol.get()));
        const Historial::Estado& ir = cambio->Otro;
        std::string extra;
        Historial::Estado dejado = EstadoDeLaVentana(extra);
        auto otro = Cambios::Aplicar(Arbol, ir.Arbol, std::move(extra), reinsertar_);
        if (!otro) {
            // The history does not fit the tree: the tree stays, and nothing is offered that
            // cannot be done.
            historial_->Vaciar();
            return;
        }
        dejado.Arbol = std::move(*otro);
        setWindowTitle(ir.Titulo);
        DevolverEstado(ir, ir.Arbol.Extra());
        cambio->Otro = std::move(dejado);
        const std::size_t presupuesto
            = std::max(presupuestoAntes, Cambios::Presupuesto(static_cast<const Nodo*>(Arbol.get())));
        if (deshacer)
            historial_->Deshecho(std::move(*cambio), presupuesto);
        else
            historial_->Rehecho(std::move(*cambio), presupuesto);
        comparaciones_.reset();
        VaciarRecorridos();
        DibujarArbol();
    }

    // Whether the window's tree stays in balance as the random tree is built.
    static constexpr bool Balancea = std::is_same_v<Nodo, AVL>;

    Insercion reinsertar_ = nullptr; // the insertion that an insertion taken back does again
    Insercion insercionVarios_ = nullptr; // the insertion of Insertar Varios and Árbol al Azar
    bool mostrandoCopia_ = false; // a step shows a working copy: mostrado_ (and tablaMostrada_)
    Nodo* mostrado_ = nullptr;
    TabSim* tablaMostrada_ = nullptr;
    std::vector<const Nodo*> marcados_; // the nodes the step shown concerns
    std::optional<std::pair<const Nodo*, Lado>> vacio_; // the empty place the step shown marks
};
