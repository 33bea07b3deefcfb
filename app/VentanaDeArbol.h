#pragma once

#include "app/Animacion.h"
#include "app/CajaDibujo.h"
#include "app/DialogoArchivo.h"
#include "app/Historial.h"
#include "app/Mensajes.h"
#include "app/PasoAPaso.h"
#include "app/Pedir.h"
#include "app/VentanaConVista.h"
#include "trees/Cambios.h"
#include "trees/Pasos.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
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

    explicit VentanaDeArbol(QWidget* padre)
        : VentanaConVista(padre)
    { }

    // The tree that the drawing shows: the window's own, or the working copy of the step shown.
    Nodo* ArbolMostrado() const { return mostrandoCopia_ ? mostrado_ : Arbol.get(); }
    // The syntax window's table that goes with the tree shown.
    TabSim* TablaMostrada(TabSim* propia) const { return mostrandoCopia_ ? tablaMostrada_ : propia; }

    // When "Paso a Paso" is on, plays the steps that describir gives (a Pasos of PasosDe) on the
    // drawing. Returns false when the window closed meanwhile: the command must then stop.
    template<class Describir>
    bool MostrarPasos(Describir&& describir)
    {
        if (!pasos_ || !pasos_->Activo())
            return true;
        auto pasos = describir();
        vista_->OlvidarMarca();
        const bool seguir = pasos_->Reproducir(
            QString(), static_cast<int>(pasos.Lista.size()),
            [&pasos](int i) { return QString::fromStdString(pasos.Lista[static_cast<std::size_t>(i)].Texto); },
            [this, &pasos](int i) {
                const auto& paso = pasos.Lista[static_cast<std::size_t>(i)];
                MostrarCopia(paso.Copia >= 0 ? &pasos.Copias[static_cast<std::size_t>(paso.Copia)] : nullptr);
                marcados_ = paso.Nodos;
                Repintar();
            });
        DejarDeMostrarPasos();
        if (seguir)
            Repintar();
        return seguir;
    }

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
            conectar(c.Menor, [this] { Medida("El numero menor en el arbol es: ", Nodo::Menor(Arbol.get(), 0)); });
            conectar(c.Mayor, [this] { Medida("El numero mayor en el arbol es: ", Nodo::Mayor(Arbol.get(), 0)); });
        }
        if constexpr (requires { Nodo::Inorden; }) {
            conectar(c.EliminarHojas, [this] { EliminarHojas(); });
            conectar(c.Inorden, [this] { Recorrer(0, &Nodo::Inorden); });
            conectar(c.Preorden, [this] { Recorrer(1, &Nodo::Preorden); });
            conectar(c.Postorden, [this] { Recorrer(2, &Nodo::Postorden); });
            conectar(c.Altura, [this] {
                if (MostrarPasos([this] { return PasosDe::Altura(static_cast<const Nodo*>(Arbol.get())); }))
                    Medida("La altura del arbol es: ", Nodo::Altura(Arbol.get()));
            });
            conectar(c.Peso, [this] {
                if (MostrarPasos([this] { return PasosDe::Peso(static_cast<const Nodo*>(Arbol.get())); }))
                    Medida("El peso del arbol es: ", Nodo::Peso(Arbol.get()));
            });
            conectar(c.Completo, [this] {
                if (!MostrarPasos([this] { return PasosDe::Completo(static_cast<const Nodo*>(Arbol.get())); }))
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
        if (!MostrarPasos([this, e] { return PasosDeInsertar(static_cast<const Nodo*>(Arbol.get()), e); }))
            return;
        const bool estaba = Nodo::BuscarNodo(Arbol.get(), e) != nullptr;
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
        DibujarArbol();
    }

    // Buscar once the element is typed: with "Paso a Paso", its steps; then the highlight where the
    // element is drawn (Resaltar), and the answer, quoting the element as typed.
    void BuscarElemento(const Elemento& e)
    {
        const std::int32_t valor = e.Valor;
        if (!MostrarPasos([this, valor] { return PasosDe::Buscar(static_cast<const Nodo*>(Arbol.get()), valor); }))
            return;
        MostrarResultadoBusqueda(Resaltar(valor), e.Tecleado);
    }

    // Eliminar once the element is typed: with "Paso a Paso", its steps; in a window with the
    // animation, the animation aimed at the element's node where it is drawn and waited for; then
    // the element removed (Quitar).
    void EliminarElemento(std::int32_t e)
    {
        if (!PuedeCambiar(Historial::Orden::Eliminar))
            return;
        if (!MostrarPasos([this, e] { return PasosDeEliminar(static_cast<const Nodo*>(Arbol.get()), e); }))
            return;
        const Nodo* NodoDestino = Nodo::BuscarNodo(Arbol.get(), e);
        if (NodoDestino && animacion_) {
            // The node is brought into view and aimed at where the box shows it. The position is
            // taken before the wait: the tree may change meanwhile.
            caja_->MostrarZona(ZonaDe(*NodoDestino));
            const QPoint destino = caja_->EnCaja(QPoint(NodoDestino->X, NodoDestino->Y));
            animacion_->ApuntarYEsperar(destino.x(), destino.y());
        }
        Quitar(e);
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
    void Eliminar()
    {
        if (const auto e = PedirParaEliminar(this))
            EliminarElemento(e->Valor);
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
    // and the full redraw.
    void Quitar(std::int32_t e)
    {
        std::optional<Historial::Estado> previo;
        if (Nodo::BuscarNodo(Arbol.get(), e))
            previo = EstadoParaEliminar(e);
        AntesDeCambiar(Historial::Orden::Eliminar, e);
        Arbol = Nodo::Eliminar(std::move(Arbol), e);
        if (previo)
            Registrar(Historial::Orden::Eliminar, std::move(*previo), e);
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
        if (!MostrarPasos([this] { return PasosDe::EliminarHojas(static_cast<const Nodo*>(Arbol.get())); }))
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
    }

    std::vector<QRect> ZonasDePaso() const override
    {
        std::vector<QRect> zonas;
        zonas.reserve(marcados_.size());
        for (const Nodo* nodo : marcados_)
            zonas.push_back(ZonaDe(*nodo));
        return zonas;
    }

    // The steps of an insertion and of a deletion; the AVL tree's also show the balance factors.
    static auto PasosDeInsertar(const AVL* raiz, std::int32_t e) { return PasosDe::InsertarAVL(raiz, e); }
    static auto PasosDeEliminar(const AVL* raiz, std::int32_t e) { return PasosDe::EliminarAVL(raiz, e); }
    template<class N>
    static auto PasosDeInsertar(const N* raiz, std::int32_t e)
    {
        return PasosDe::Insertar(raiz, e);
    }
    template<class N>
    static auto PasosDeEliminar(const N* raiz, std::int32_t e)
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
        VaciarRecorridos();
        DibujarArbol();
    }

    Insercion reinsertar_ = nullptr; // the insertion that an insertion taken back does again
    bool mostrandoCopia_ = false; // a step shows a working copy: mostrado_ (and tablaMostrada_)
    Nodo* mostrado_ = nullptr;
    TabSim* tablaMostrada_ = nullptr;
    std::vector<const Nodo*> marcados_; // the nodes the step shown concerns
};
