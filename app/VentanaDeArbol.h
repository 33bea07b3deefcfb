#pragma once

#include "Animacion.h"
#include "Aplicacion.h"
#include "CajaDibujo.h"
#include "CarpetaArboles.h"
#include "Conversion.h"
#include "Descripcion.h"
#include "DialogoArchivo.h"
#include "LienzoVisible.h"
#include "Mensajes.h"
#include "MenuVer.h"
#include "Pedir.h"
#include "VentanaArbol.h"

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

class QAbstractButton;
class QAction;

// A tree window over the node class Nodo: it owns the tree (Arbol), shows it on its paint box
// through the window's drawing function, and carries the commands that the tree windows share, so
// that each is written once. A window states its form, its texts, its drawing and what it does
// differently; it calls the Preparar functions in its constructor before PrepararServicios.
template<class Nodo>
class VentanaDeArbol : public VentanaArbol
{
public:
    const Nodo* Raiz() const { return Arbol.get(); }
    // The deletion animation, in the windows that play it.
    Animacion& Animacion1() const { return *animacion_; }

    // Runs the window's Abrir command as its shortcut does, with archivo (a full name) taken as
    // the dialog's answer: the sweep, the caption, the reading and its messages. A file named when
    // the program starts is opened so. The window must be on screen, as for the command itself.
    void AbrirSinDialogo(const QString& archivo)
    {
        if (!abrir_ || !OpenDialog1)
            return;
        OpenDialog1->ElegirSinPreguntar(archivo);
        abrir_->trigger();
        OpenDialog1->ElegirSinPreguntar(QString());
    }

protected:
    using Arbol_t = typename Nodo::Arbol;
    // The window's drawing of its tree on a surface the size of the paint box. With marcas it adds
    // what marks the tree (the AVL window's subtree out of balance); the search draws the tree alone.
    using Dibujo = std::function<QSize(Lienzo&, QSize, bool marcas, Disposicion)>;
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
    }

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
    // file's name) and its caption for a new tree; the dialogs' filter, extension, first name and
    // titles. The dialogs start in the folder of the student's trees (CarpetaArboles.h).
    struct Archivos
    {
        QString Titulo;
        QString TituloNuevo;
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
            abrir_ = c.Abrir;
            conectar(c.Guardar, [this] { GuardarArbol(); });
        }
        if constexpr (requires { Nodo::Insertar; }) {
            conectar(c.Insertar, [this] { Insertar(); });
            conectar(c.Buscar, [this] { BuscarResaltando(); });
            conectar(c.Eliminar, [this] { EliminarConAnimacion(); });
            conectar(c.Menor, [this] { Medida("El numero menor en el arbol es: ", Nodo::Menor(Arbol.get(), 0)); });
            conectar(c.Mayor, [this] { Medida("El numero mayor en el arbol es: ", Nodo::Mayor(Arbol.get(), 0)); });
        }
        if constexpr (requires { Nodo::Inorden; }) {
            conectar(c.EliminarHojas, [this] { EliminarHojas(); });
            conectar(c.Inorden, [this] { Recorrer(0, &Nodo::Inorden); });
            conectar(c.Preorden, [this] { Recorrer(1, &Nodo::Preorden); });
            conectar(c.Postorden, [this] { Recorrer(2, &Nodo::Postorden); });
            conectar(c.Altura, [this] { Medida("La altura del arbol es: ", Nodo::Altura(Arbol.get())); });
            conectar(c.Peso, [this] { Medida("El peso del arbol es: ", Nodo::Peso(Arbol.get())); });
            conectar(c.Completo, [this] {
                MostrarMensaje(Nodo::Completo(Arbol.get()) ? QStringLiteral("El arbol es completo")
                                                           : QStringLiteral("El arbol no es completo"));
            });
        }
    }

    void LiberarArbol() override { Arbol = Nodo::Destruir(std::move(Arbol)); }

    // The full redraw: the box cleared, the animation's figure, the tree. A search's mark goes.
    void DibujarArbol() override
    {
        encima_ = {};
        Repintar();
    }

    // What the view shows, drawn again: the full redraw, then the mark of the latest search, which
    // stays through scrolling and zooming until the next full redraw.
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
            extension = DibujoCompleto(visible, DisposicionElegida());
            if (encima_)
                encima_(visible);
        }
        // A smaller drawing may leave the view past its end: the box then asks for this again.
        caja_->FijarExtension(extension);
        caja_->DescripcionCambiada();
    }

    Disposicion DisposicionElegida() const { return vista_ ? vista_->DisposicionElegida() : Disposicion::Normal; }

    // The tree with its marking, laid out as given, on a surface the size of the paint box at 100 %.
    QSize DibujoCompleto(Lienzo& lienzo, Disposicion disposicion)
    {
        return dibujo_(lienzo, caja_->size(), true, disposicion);
    }

    // The tree drawn again over what the box shows, as the view shows it, without clearing first.
    void DibujarSinBorrar()
    {
        LienzoQt lienzo(*caja_);
        lienzo.EnDibujo();
        LienzoVisible visible(lienzo, caja_->Visible(), caja_->Zoom());
        dibujo_(visible, caja_->size(), false, DisposicionElegida());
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
    QRect ZonaDe(const Nodo& nodo) const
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
        Arbol = Nodo::Destruir(std::move(Arbol));
        setWindowTitle(archivos_.TituloNuevo);
        VaciarRecorridos();
        DibujarArbol();
    }

    // Abrir: the file becomes the tree only when it was read whole, and the old tree is released
    // then; a file refused leaves the tree as it was.
    void AbrirArbol()
    {
        const bool leido = AbrirArchivo(*OpenDialog1, archivos_.Titulo, [this](std::istream& archivo) {
            auto leido = Nodo::Abrir(archivo);
            if (!leido)
                return false;
            Arbol = Nodo::Destruir(std::move(Arbol));
            Arbol = std::move(*leido);
            return true;
        });
        if (!leido)
            return;
        VaciarRecorridos();
        DibujarArbol();
    }

    // Guardar: the tree numbered and written as it stands once the sweep is over.
    void GuardarArbol()
    {
        GuardarArchivo(*SaveDialog1, archivos_.Titulo, [this](std::ostream& archivo) {
            std::int32_t contador = 0;
            Nodo::Numerar(Arbol.get(), contador);
            Nodo::Guardar(Arbol.get(), archivo);
        });
    }

    // Inserts e with the given insertion (the duplicate and depth messages shown) and redraws.
    void InsertarElemento(std::int32_t e, Insercion insertar = &Nodo::Insertar)
    {
        Arbol = insertar(std::move(Arbol), e,
                         [](const std::string& texto) { MostrarMensaje(QString::fromStdString(texto)); });
        DibujarArbol();
    }

    // The Insertar command: asks, then inserts.
    void Insertar(Insercion insertar = &Nodo::Insertar)
    {
        if (const auto e = PedirParaInsertar(this))
            InsertarElemento(e->Valor, insertar);
    }

    // The Buscar command: the tree drawn again, the element asked for, and the highlight picture
    // where the element is drawn (scrolled into view first), until the next drawing.
    void BuscarResaltando()
    {
        DibujarSinBorrar();
        const auto e = PedirParaBuscar(this);
        if (!e)
            return;
        const std::int32_t valor = e->Valor;
        const Nodo* nodo = Nodo::BuscarNodo(Arbol.get(), valor);
        const bool encontrado
            = Marcar(nodo ? std::optional(ZonaDe(*nodo)) : std::nullopt,
                     [this, valor](Lienzo& lienzo) { return Nodo::Buscar(Arbol.get(), valor, lienzo); });
        MostrarResultadoBusqueda(encontrado, e->Tecleado);
    }

    // The Eliminar command: asks, aims the animation at the element's node where it is drawn and
    // waits for it, then removes the element (as the text converts once the animation is over) and
    // redraws. antes runs just before the removal, with the element.
    void EliminarConAnimacion(const std::function<void(std::int32_t)>& antes = {})
    {
        const auto e = PedirParaEliminar(this);
        if (!e)
            return;
        if (const Nodo* NodoDestino = Nodo::BuscarNodo(Arbol.get(), e->Valor)) {
            // The node is brought into view and aimed at where the box shows it. The position is
            // taken before the wait: the tree may change meanwhile.
            caja_->MostrarZona(ZonaDe(*NodoDestino));
            const QPoint destino = caja_->EnCaja(QPoint(NodoDestino->X, NodoDestino->Y));
            animacion_->ApuntarYEsperar(destino.x(), destino.y());
        }
        const std::int32_t valor = ConvertirEntero(e->Tecleado.toStdString());
        if (antes)
            antes(valor);
        Arbol = Nodo::Eliminar(std::move(Arbol), valor);
        DibujarArbol();
    }

    void DestruirArbol()
    {
        Arbol = Nodo::Destruir(std::move(Arbol));
        DibujarArbol();
        MostrarMensaje(QStringLiteral("El arbol ha sido destruido"));
    }

    void EliminarHojas()
    {
        Arbol = Nodo::EliminarHojas(std::move(Arbol));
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

    CajaDibujo* caja_ = nullptr;
    Dibujo dibujo_;
    MenuVer* vista_ = nullptr;
    std::function<void(Lienzo&)> encima_; // the mark drawn over the tree
    Animacion* animacion_ = nullptr; // holds DestinoX and DestinoY
    Archivos archivos_;
    QList<QLineEdit*> recorridos_;
    QAction* abrir_ = nullptr;
};
