#pragma once

#include "app/Animacion.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "app/CarpetaArboles.h"
#include "app/Descripcion.h"
#include "app/DialogoArchivo.h"
#include "app/Historial.h"
#include "app/Mensajes.h"
#include "app/MenuVer.h"
#include "app/PasoAPaso.h"
#include "app/Pedir.h"
#include "app/VentanaArbol.h"
#include "trees/Instantanea.h"
#include "trees/LienzoVisible.h"
#include "trees/Pasos.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QShowEvent>
#include <QSize>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

class QAbstractButton;
class QAction;

// A tree window over the node class Nodo: it owns the tree (Arbol), shows it on its paint box
// through the window's drawing function, and carries the commands that the tree windows share, so
// that each is written once. A window states its form, its texts, its drawing and what it does
// differently; it calls the Preparar functions in its ConstruirVentana before PrepararServicios.
template<class Nodo>
class VentanaDeArbol : public VentanaArbol
{
public:
    const Nodo* Raiz() const { return Arbol.get(); }
    // The deletion animation, in the windows that play it.
    Animacion& Animacion1() const { return *animacion_; }

protected:
    using Arbol_t = typename Nodo::Arbol;
    // The window's drawing of its tree on a surface the size of the paint box. With marcas it adds
    // what marks the tree (the AVL window's subtree out of balance); the search draws the tree alone.
    // With Posiciones::Guardadas it may skip the layout (see Posiciones); a drawing may always lay out.
    using Dibujo = std::function<QSize(Lienzo&, QSize, bool marcas, Disposicion, Posiciones)>;
    using Insercion = Arbol_t (*)(Arbol_t, std::int32_t, const Avisos&);

    explicit VentanaDeArbol(QWidget* padre)
        : VentanaArbol(padre)
    { }

    // The paint box and how the tree is drawn on it; every full redraw starts with a clean box.
    // The window's Dibujar command, if it has one, redraws. The box is a view of the drawing, which
    // the Ver menu zooms and lays out.
    void PrepararDibujo(CajaDibujo* caja, Dibujo dibujo, QAction* dibujar)
    {
        caja_ = caja;
        dibujo_ = std::move(dibujo);
        // The form's layout keeps the box 2 pixels inside its panel's outer edge, whatever the
        // width of the frame the style draws.
        caja_->parentWidget()->setAttribute(Qt::WA_LayoutOnEntireRect);
        connect(caja_, &CajaDibujo::Redibujar, this, [this] { Proteger([this] { DibujarArbol(); }); });
        connect(caja_, &CajaDibujo::VistaCambiada, this, [this] { Proteger([this] { Repintar(); }); });
        if (dibujar)
            Conectar(dibujar, [this] { DibujarArbol(); });
        vista_ = new MenuVer(
            this, caja_,
            [this](Lienzo& lienzo, Disposicion disposicion) { return DibujoCompleto(lienzo, disposicion); },
            CarpetaDeArboles());
        connect(vista_, &MenuVer::DisposicionCambiada, this, [this] { Proteger([this] { Repintar(); }); });
        caja_->FijarDescripcion([this] {
            return DescribirDibujo([this](Lienzo& lienzo) { DibujoCompleto(lienzo, DisposicionElegida()); });
        });
        pasos_ = new PasoAPaso(this, vista_->Menu(), caja_);
        historial_ = new Historial(this);
        connect(historial_, &Historial::Deshacer, this, [this] { Proteger([this] { Volver(true); }); });
        connect(historial_, &Historial::Rehacer, this, [this] { Proteger([this] { Volver(false); }); });
        // A window's history lasts for one visit; the main window's, while the program runs.
        connect(this, &VentanaArbol::Cerrada, historial_, &Historial::Vaciar);
    }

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
        encima_ = {};
        const bool seguir = pasos_->Reproducir(static_cast<int>(pasos.Lista.size()), [this, &pasos](int i) {
            const auto& paso = pasos.Lista[static_cast<std::size_t>(i)];
            MostrarCopia(paso.Copia >= 0 ? &pasos.Copias[static_cast<std::size_t>(paso.Copia)] : nullptr);
            marcados_ = paso.Nodos;
            Repintar();
            return QString::fromStdString(paso.Texto);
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
        Historial::Estado estado = EstadoDeLaVentana();
        auto copia = std::make_shared<Historial::Estado::Copia>();
        copia->Arbol = Instantanea::Guardar(static_cast<const Nodo*>(Arbol.get()));
        GuardarEstado(estado, copia->Extra);
        estado.Datos = std::move(copia);
        return estado;
    }

    // Records a change that has just happened to the tree, with the window as it was before it.
    void Registrar(Historial::Orden que, Historial::Estado antes, std::int32_t clave = 0)
    {
        historial_->Registrar({que, clave, std::move(antes)}, Presupuesto());
    }

    // The window before e is deleted from it. In an ordered tree only the subtree of e's node
    // changes: that subtree is what is kept, with the place it hangs from (the whole tree when e is
    // at the root).
    Historial::Estado EstadoParaEliminar(std::int32_t e) const
    {
        if constexpr (PorRamas) {
            const Nodo* padre = nullptr;
            const Nodo* nodo = Arbol.get();
            std::uint8_t lado = 0;
            while (nodo && !EsClave(*nodo, e)) {
                padre = nodo;
                lado = LadoDe(*nodo, e);
                nodo = Hijo(*nodo, lado).get();
            }
            if (padre && nodo)
                return EstadoDeSubarbol(*padre, lado);
        }
        return EstadoActual();
    }

    // What the window keeps besides its tree and caption, and gives back with them: the AVL
    // window's last element and operation in estado, what goes with a tree kept whole in extra.
    virtual void GuardarEstado(Historial::Estado&, std::string& /*extra*/) const { }
    virtual void DevolverEstado(const Historial::Estado&, const std::string& /*extra*/) { }

    // The node pictures of a window that draws them.
    void PrepararImagenes(const QString& nodo, const QString& resaltado)
    {
        caja_->FijarImagen(Imagen::Nodo, nodo);
        caja_->FijarImagen(Imagen::Resaltado, resaltado);
    }

    // The deletion animation: its figure and projectile on the drawing panel, the button and the
    // command that start it by hand. The figure is part of every full redraw.
    void PrepararAnimacion(QLabel* figura, QLabel* proyectil, QAbstractButton* boton, QAction* animar)
    {
        figura->setPixmap(ImagenTransparente(QStringLiteral(":/imagenes/figura.png"), devicePixelRatioF()));
        proyectil->setPixmap(ImagenTransparente(QStringLiteral(":/imagenes/proyectil.png"), devicePixelRatioF()));
        animacion_ = new Animacion(figura, proyectil, boton, Aplicacion::Carpeta(), this);
        // Until a deletion aims it, the figure fires 16 pixels past the middle of the paint box as
        // designed: 768 wide, 2 pixels inside its panel.
        constexpr int AnchoCajaDiseno = 768;
        animacion_->DestinoX = 2 + AnchoCajaDiseno / 2 + 16;
        animacion_->DestinoY = 32;
        connect(animacion_, &Animacion::FiguraCambiada, this, [this] { Proteger([this] { DibujarArbol(); }); });
        Conectar(animar, [this] { animacion_->AnimarExecute(); });
    }

    // What the file commands say and ask: the window's title (the caption is it, " - " and the
    // file's name); the dialogs' filter, extension, first name and titles. The dialogs start in the
    // folder of the student's trees (CarpetaArboles.h).
    struct Archivos
    {
        QString Titulo;
        QString Filtro;
        QString Extension;
        QString Nombre;
        QString TituloAbrir;
        QString TituloGuardar;
    };

    void PrepararArchivos(const Archivos& archivos)
    {
        archivos_ = archivos;
        const QString carpeta = CarpetaDeArboles();
        OpenDialog1 = CrearDialogo(QStringLiteral("OpenDialog1"), false, archivos.TituloAbrir, archivos.Filtro,
                                   archivos.Extension, archivos.Nombre, carpeta);
        SaveDialog1 = CrearDialogo(QStringLiteral("SaveDialog1"), true, archivos.TituloGuardar, archivos.Filtro,
                                   archivos.Extension, archivos.Nombre, carpeta);
    }

    // The three traversal fields, which the file commands empty.
    void PrepararRecorridos(QLineEdit* inorden, QLineEdit* preorden, QLineEdit* postorden)
    {
        recorridos_ = {inorden, preorden, postorden};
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
        colocacion_.reset();
    }

    // The full redraw: the box cleared, the animation's figure, the tree laid out afresh. A search's
    // mark goes. Every change to the tree is followed by it.
    void DibujarArbol() override
    {
        colocacion_.reset();
        QuitarMarca();
    }

    // The full redraw without the latest search's mark, the tree unchanged.
    void QuitarMarca()
    {
        encima_ = {};
        Repintar();
    }

    // What the view shows, drawn again: the full redraw, then the mark of the latest search, which
    // stays through scrolling and zooming until the next full redraw. The tree is laid out only if
    // it changed, or the layout or the box's size did, since it last was.
    void Repintar()
    {
        QSize extension;
        {
            LienzoQt lienzo(*caja_);
            lienzo.Borrar();
            if (animacion_)
                animacion_->PintarFigura(lienzo);
            lienzo.EnDibujo();
            LienzoVisible visible(lienzo, caja_->Visible(), caja_->Zoom());
            extension = DibujarEn(visible, true, DisposicionElegida());
            if (encima_)
                encima_(visible);
            DibujarMarcasDePaso(visible);
        }
        // A smaller drawing may leave the view past its end: the box then asks for this again.
        caja_->FijarExtension(extension);
        caja_->DescripcionCambiada();
    }

    Disposicion DisposicionElegida() const { return vista_ ? vista_->DisposicionElegida() : Disposicion::Normal; }

    // The tree with its marking, laid out as given, on a surface the size of the paint box at 100 %.
    QSize DibujoCompleto(Lienzo& lienzo, Disposicion disposicion) { return DibujarEn(lienzo, true, disposicion); }

    // The tree drawn again over what the box shows, as the view shows it, without clearing first.
    void DibujarSinBorrar()
    {
        LienzoQt lienzo(*caja_);
        lienzo.EnDibujo();
        LienzoVisible visible(lienzo, caja_->Visible(), caja_->Zoom());
        DibujarEn(visible, false, DisposicionElegida());
    }

    // Scrolls the part zona of the drawing into view, if there is one, then draws marca over the
    // tree; a mark drawn is drawn again whenever the view is repainted, until the next full redraw.
    bool Marcar(std::optional<QRect> zona, std::function<bool(Lienzo&)> marca)
    {
        if (zona)
            caja_->MostrarZona(*zona);
        bool marcado = false;
        {
            LienzoQt lienzo(*caja_);
            lienzo.EnDibujo();
            LienzoVisible visible(lienzo, caja_->Visible(), caja_->Zoom());
            marcado = marca(visible);
        }
        if (marcado)
            encima_ = [marca](Lienzo& lienzo) { marca(lienzo); };
        return marcado;
    }

    // Where a node's picture stands in the drawing.
    virtual QRect ZonaDe(const Nodo& nodo) const
    {
        const QSize lado = caja_->TamanoImagen(Imagen::Nodo);
        return QRect(QPoint(nodo.X, nodo.Y), lado.isEmpty() ? QSize(32, 32) : lado);
    }

    // Each visit starts at 100 %, at the top, in the usual layout.
    void showEvent(QShowEvent* evento) override
    {
        VentanaArbol::showEvent(evento);
        if (vista_ && !evento->spontaneous()
            && (caja_->Zoom() != 1.0 || caja_->Desplazamiento() != QPoint()
                || DisposicionElegida() != Disposicion::Normal)) {
            vista_->Restablecer();
            Repintar();
        }
    }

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
        if (!MostrarPasos([this, e] {
                if constexpr (std::is_same_v<Nodo, AVL>)
                    return PasosDe::InsertarAVL(Arbol.get(), e);
                else
                    return PasosDe::Insertar(static_cast<const Nodo*>(Arbol.get()), e);
            }))
            return;
        // In an ordered tree the new element is a leaf: taking it out gives the tree back.
        const bool estaba = Nodo::BuscarNodo(Arbol.get(), e) != nullptr;
        Historial::Estado previo = Ordenado ? EstadoDeLaVentana() : EstadoActual();
        if (Ordenado) {
            previo.Como = Historial::Estado::Forma::SinHoja;
            previo.Clave = e;
        }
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
        if (!MostrarPasos([this, e] {
                if constexpr (std::is_same_v<Nodo, AVL>)
                    return PasosDe::EliminarAVL(Arbol.get(), e);
                else
                    return PasosDe::Eliminar(static_cast<const Nodo*>(Arbol.get()), e);
            }))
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
        recorridos_.value(campo)->setText(QString::fromStdString(texto));
    }

    void VaciarRecorridos()
    {
        for (QLineEdit* campo : recorridos_)
            campo->clear();
    }

    Arbol_t Arbol;
    DialogoArchivo* OpenDialog1 = nullptr;
    DialogoArchivo* SaveDialog1 = nullptr;

private:
    static void Medida(const char* texto, std::int32_t valor)
    {
        MostrarMensaje(QString::fromUtf8(texto) + QString::number(valor));
    }

    void MostrarCopia(const Arbol_t* copia)
    {
        colocacion_.reset();
        mostrandoCopia_ = copia != nullptr;
        mostrado_ = copia ? copia->get() : nullptr;
    }

    void MostrarCopia(const CopiaSintaxis* copia)
    {
        colocacion_.reset();
        mostrandoCopia_ = copia != nullptr;
        mostrado_ = copia ? copia->Arbol.get() : nullptr;
        tablaMostrada_ = copia ? copia->Tabla.get() : nullptr;
    }

    // The window's own tree is shown again, laid out afresh.
    void DejarDeMostrarPasos()
    {
        colocacion_.reset();
        mostrandoCopia_ = false;
        mostrado_ = nullptr;
        tablaMostrada_ = nullptr;
        marcados_.clear();
    }

    // The mark of a step: a thick ring around each node it concerns, unlike the search's picture.
    void DibujarMarcasDePaso(Lienzo& lienzo) const
    {
        if (marcados_.empty())
            return;
        constexpr Color Anillo{0, 102, 204};
        lienzo.ColorPluma(Anillo);
        lienzo.AnchoPluma(4);
        lienzo.Brocha(EstiloBrocha::Transparente);
        for (const Nodo* nodo : marcados_) {
            const QRect zona = ZonaDe(*nodo).adjusted(-7, -7, 7, 7);
            lienzo.Elipse(zona.left(), zona.top(), zona.right() + 1, zona.bottom() + 1);
        }
    }

    // The window without its tree: its caption and what it keeps besides.
    Historial::Estado EstadoDeLaVentana() const
    {
        Historial::Estado estado;
        // The same caption kept once: the changes share its text.
        if (windowTitle() != titulo_)
            titulo_ = windowTitle();
        estado.Titulo = titulo_;
        std::string nada;
        GuardarEstado(estado, nada);
        return estado;
    }

    // The ordered binary trees, whose keys decide every node's place.
    static constexpr bool Ordenado = requires(Nodo n)
    {
        n.Info;
        n.Izq;
        n.Der;
        Nodo::Eliminar;
    };
    // The trees whose deletion changes only the subtree of the node that holds the key.
    static constexpr bool PorRamas = Ordenado || std::is_same_v<Nodo, A123>;

    static bool EsClave(const Nodo& nodo, std::int32_t e)
    {
        if constexpr (std::is_same_v<Nodo, A123>)
            return e == nodo.Info1 || (nodo.TieneDosClaves() && e == nodo.Info2);
        else
            return e == nodo.Info;
    }

    // The link of nodo a search for e goes on into: 1 its Izq, 2 its Der, 3 its Centro.
    static std::uint8_t LadoDe(const Nodo& nodo, std::int32_t e)
    {
        if constexpr (std::is_same_v<Nodo, A123>) {
            const auto& rama = A123::Rama(nodo, e);
            return &rama == &nodo.Izq ? 1 : &rama == &nodo.Der ? 2 : 3;
        } else {
            return e < nodo.Info ? 1 : 2;
        }
    }

    template<class N>
    static auto Hijo(N& nodo, std::uint8_t lado) -> decltype((nodo.Izq))
    {
        if constexpr (requires { nodo.Centro; }) {
            if (lado == 3)
                return nodo.Centro;
        }
        return lado == 1 ? nodo.Izq : nodo.Der;
    }

    // A key that finds the node again while its subtree is what changes.
    static std::int32_t ClaveDe(const Nodo& nodo)
    {
        if constexpr (std::is_same_v<Nodo, A123>)
            return nodo.Info1;
        else
            return nodo.Info;
    }

    // The window with the subtree on one side of padre kept whole.
    Historial::Estado EstadoDeSubarbol(const Nodo& padre, std::uint8_t lado) const
    {
        Historial::Estado estado = EstadoDeLaVentana();
        estado.Como = Historial::Estado::Forma::Subarbol;
        estado.Padre = ClaveDe(padre);
        estado.Lado = lado;
        const Nodo* subarbol = Hijo(padre, lado).get();
        if constexpr (requires { subarbol->Padre; })
            estado.ConPadre = subarbol && subarbol->Padre == &padre;
        auto copia = std::make_shared<Historial::Estado::Copia>();
        copia->Arbol = Instantanea::Guardar(subarbol);
        estado.Datos = std::move(copia);
        return estado;
    }

    static Arbol_t DeInstantanea(const std::string& bytes)
    {
        if constexpr (std::is_same_v<Nodo, Arbin>)
            return Instantanea::ArbinDe(bytes);
        else if constexpr (std::is_same_v<Nodo, AVL>)
            return Instantanea::AVLDe(bytes);
        else if constexpr (std::is_same_v<Nodo, A123>)
            return Instantanea::A123De(bytes);
        else
            return Instantanea::ArbSinDe(bytes);
    }

    static std::size_t Nodos(const Nodo* nodo)
    {
        if (!nodo)
            return 0;
        std::size_t n = 1 + Nodos(nodo->Izq.get()) + Nodos(nodo->Der.get());
        if constexpr (requires { nodo->Centro; })
            n += Nodos(nodo->Centro.get());
        return n;
    }

    // Past its floor, the history holds no more than twice the tree's nodes' worth.
    std::size_t Presupuesto() const { return 2 * std::max<std::size_t>(1, Nodos(Arbol.get())) * sizeof(Nodo); }

    // Deshacer (or Rehacer): the window goes to the other side of its latest change (or of the
    // latest one taken back), and keeps the side it leaves for the way back.
    void Volver(bool deshacer)
    {
        auto cambio = deshacer ? historial_->ParaDeshacer() : historial_->ParaRehacer();
        if (!cambio)
            return;
        // A change taken back or done again keeps the history within the budget of the larger
        // tree, the one before or after it: a tree that shrinks costs no change its place.
        const std::size_t presupuestoAntes = Presupuesto();
        using Forma = Historial::Estado::Forma;
        const Historial::Estado& ir = cambio->Otro;
        Historial::Estado dejado;
        if (ir.Como == Forma::Arbol) {
            dejado = EstadoActual();
            Arbol = Nodo::Destruir(std::move(Arbol));
            Arbol = DeInstantanea(ir.Datos->Arbol);
        } else if constexpr (PorRamas) {
            if (ir.Como == Forma::Subarbol) {
                Nodo* padre = Nodo::BuscarNodo(Arbol.get(), ir.Padre);
                dejado = EstadoDeSubarbol(*padre, ir.Lado);
                Arbol_t& lugar = Hijo(*padre, ir.Lado);
                lugar = Nodo::Destruir(std::move(lugar));
                lugar = DeInstantanea(ir.Datos->Arbol);
                if constexpr (requires { lugar->Padre; }) {
                    if (lugar && ir.ConPadre)
                        lugar->Padre = padre;
                }
            } else if constexpr (Ordenado) {
                dejado = EstadoDeLaVentana();
                dejado.Clave = ir.Clave;
                dejado.Como = ir.Como == Forma::SinHoja ? Forma::ConHoja : Forma::SinHoja;
                if (ir.Como == Forma::SinHoja)
                    Arbol = Nodo::Eliminar(std::move(Arbol), ir.Clave);
                else
                    Arbol = reinsertar_(std::move(Arbol), ir.Clave, [](const std::string&) {});
            }
        }
        setWindowTitle(ir.Titulo);
        DevolverEstado(ir, ir.Datos ? ir.Datos->Extra : std::string());
        cambio->Otro = std::move(dejado);
        const std::size_t presupuesto = std::max(presupuestoAntes, Presupuesto());
        if (deshacer)
            historial_->Deshecho(std::move(*cambio), presupuesto);
        else
            historial_->Rehecho(std::move(*cambio), presupuesto);
        VaciarRecorridos();
        DibujarArbol();
    }

    // The window's drawing on the box's size: the tree laid out, unless its nodes hold the positions
    // of this very layout; the size of the whole drawing at 100 %.
    QSize DibujarEn(Lienzo& lienzo, bool marcas, Disposicion disposicion)
    {
        const QSize tamano = caja_->size();
        if (colocacion_ && colocacion_->Tamano == tamano && colocacion_->Dispuesta == disposicion) {
            dibujo_(lienzo, tamano, marcas, disposicion, Posiciones::Guardadas);
            return colocacion_->Extension;
        }
        const QSize extension = dibujo_(lienzo, tamano, marcas, disposicion, Posiciones::Calcular);
        colocacion_ = Colocacion{tamano, disposicion, extension};
        return extension;
    }

    // The layout the nodes' positions come from: the box's size and the layout they were worked out
    // for, and the drawing's size then; none once the tree may have changed.
    struct Colocacion
    {
        QSize Tamano;
        Disposicion Dispuesta;
        QSize Extension;
    };

    CajaDibujo* caja_ = nullptr;
    Dibujo dibujo_;
    MenuVer* vista_ = nullptr;
    std::function<void(Lienzo&)> encima_; // the mark drawn over the tree
    std::optional<Colocacion> colocacion_;
    Animacion* animacion_ = nullptr; // holds DestinoX and DestinoY
    Archivos archivos_;
    QList<QLineEdit*> recorridos_;
    PasoAPaso* pasos_ = nullptr;
    Historial* historial_ = nullptr;
    Insercion reinsertar_ = nullptr; // the insertion that an insertion taken back does again
    mutable QString titulo_; // the caption the latest change kept
    bool mostrandoCopia_ = false; // a step shows a working copy: mostrado_ (and tablaMostrada_)
    Nodo* mostrado_ = nullptr;
    TabSim* tablaMostrada_ = nullptr;
    std::vector<const Nodo*> marcados_; // the nodes the step shown concerns
};
