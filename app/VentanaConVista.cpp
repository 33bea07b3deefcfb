#include "app/VentanaConVista.h"

#include "app/Ajustes.h"
#include "app/Animacion.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "app/CarpetaArboles.h"
#include "app/Descripcion.h"
#include "app/Mensajes.h"
#include "app/MenuVer.h"
#include "app/PasoAPaso.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QStringList>
#include <utility>

VentanaConVista::VentanaConVista(QWidget* padre)
    : VentanaArbol(padre)
{ }

VentanaConVista::~VentanaConVista()
{
    // The paint box and the Ver menu, children of the window, outlive the view by a moment: nothing
    // they do then may reach it.
    if (caja_) {
        disconnect(caja_, nullptr, this, nullptr);
        // The description function captures the window and reads vista_ when it is called, so it
        // is emptied along with the connections.
        caja_->FijarDescripcion({});
    }
    if (vista_)
        disconnect(&vista_->Menu(), nullptr, this, nullptr);
}

void VentanaConVista::PrepararDibujo(CajaDibujo* caja, QAction* dibujar)
{
    caja_ = caja;
    // The form's layout keeps the box 2 pixels inside its panel's outer edge, whatever the
    // width of the frame the style draws.
    caja_->parentWidget()->setAttribute(Qt::WA_LayoutOnEntireRect);
    connect(caja_, &CajaDibujo::Redibujar, this, [this] { Proteger([this] { DibujarArbol(); }); });
    connect(caja_, &CajaDibujo::VistaCambiada, this, [this] { Proteger([this] { Repintar(); }); });
    if (dibujar)
        Conectar(dibujar, [this] { DibujarArbol(); });
    VistaDeArbol::Dibujante& dibujante = *this;
    vista_ = std::make_unique<VistaDeArbol>(dibujante, *this, *caja_, CarpetaDeArboles());
    connect(&vista_->Menu(), &MenuVer::DisposicionCambiada, this, [this] { Proteger([this] { Repintar(); }); });
    caja_->FijarDescripcion([this] {
        return DescribirDibujo([this](Lienzo& lienzo) { vista_->DibujoCompleto(lienzo, DisposicionElegida()); });
    });
    QMenu* ver = vista_->Menu().Menu();
    const qsizetype antesDePasos = ver->actions().size();
    pasos_ = new PasoAPaso(this, ver, caja_);
    // The panel's item goes before the steps' items; the panel knows the steps' log over the box.
    datos_
        = new DatosDelArbol(this, ver, ver->actions().value(antesDePasos), caja_, [this] { return FigurasDelArbol(); });
    pasos_->DejarSitioDebajo(datos_->Panel());
    PermitirMientrasEspera(datos_->Accion());
    connect(this, &VentanaArbol::Cerrada, this, [this] { comparaciones_.reset(); });
    // Letra Grande changes the node labels of every window at once.
    connect(&Ajustes::Programa(), &Ajustes::LetraGrandeCambiada, this, [this] { Proteger([this] { Repintar(); }); });
    historial_ = new Historial(this);
    connect(historial_, &Historial::Deshacer, this, [this] { Proteger([this] { Volver(true); }); });
    connect(historial_, &Historial::Rehacer, this, [this] { Proteger([this] { Volver(false); }); });
    // A window's history lasts for one visit; the main window's, while the program runs.
    connect(this, &VentanaArbol::Cerrada, historial_, &Historial::Vaciar);
}

void VentanaConVista::PrepararImagenes(const QString& nodo, const QString& resaltado)
{
    caja_->FijarImagen(Imagen::Nodo, nodo);
    caja_->FijarImagen(Imagen::Resaltado, resaltado);
}

void VentanaConVista::PrepararAnimacion(QLabel* figura, QLabel* proyectil, QAbstractButton* boton, QAction* animar)
{
    figura->setPixmap(ImagenTransparente(QStringLiteral(":/imagenes/figura.png"), devicePixelRatioF()));
    proyectil->setPixmap(ImagenTransparente(QStringLiteral(":/imagenes/proyectil.png"), devicePixelRatioF()));
    animacion_ = new Animacion(figura, proyectil, boton, Aplicacion::Carpeta(), this);
    if (vista_)
        vista_->FijarAnimacion(animacion_);
    // Until a deletion aims it, the figure fires 16 pixels past the middle of the paint box as
    // designed: 768 wide, 2 pixels inside its panel.
    constexpr int AnchoCajaDiseno = 768;
    animacion_->DestinoX = 2 + AnchoCajaDiseno / 2 + 16;
    animacion_->DestinoY = 32;
    // The figure is drawn over the box as every redraw starts; the tree has not changed, and its
    // drawing is shown again as it was kept. The search's mark goes, as with any full redraw.
    connect(animacion_, &Animacion::FiguraCambiada, this, [this] { Proteger([this] { QuitarMarca(); }); });
    Conectar(animar, [this] { animacion_->AnimarExecute(); });
}

void VentanaConVista::PrepararArchivos(const Archivos& archivos)
{
    // Kept whole because the open and save commands read Titulo from it later.
    archivos_ = archivos;
    const QString carpeta = CarpetaDeArboles();
    OpenDialog1 = CrearDialogo(QStringLiteral("OpenDialog1"), false, archivos.TituloAbrir, archivos.Filtro,
                               archivos.Extension, archivos.Nombre, carpeta);
    SaveDialog1 = CrearDialogo(QStringLiteral("SaveDialog1"), true, archivos.TituloGuardar, archivos.Filtro,
                               archivos.Extension, archivos.Nombre, carpeta);
}

void VentanaConVista::PrepararHerramientas(QAction* insertar, std::function<void()> alAzar,
                                           std::function<void()> varios)
{
    auto* arbolAlAzar = new QAction(QStringLiteral("Árbol al &Azar..."), this);
    arbolAlAzar->setObjectName(QStringLiteral("ArbolAlAzar"));
    arbolAlAzar->setStatusTip(QStringLiteral("Reemplaza el árbol por uno de claves al azar"));
    QMenu* editar = historial_->Menu();
    editar->addSeparator();
    editar->addAction(arbolAlAzar);
    Conectar(arbolAlAzar, std::move(alAzar));

    auto* insertarVarios = new QAction(QStringLiteral("Insertar &Varios..."), this);
    insertarVarios->setObjectName(QStringLiteral("InsertarVarios"));
    insertarVarios->setStatusTip(QStringLiteral("Inserta varios elementos, uno tras otro"));
    for (QMenu* menu : findChildren<QMenu*>()) {
        const QList<QAction*> items = menu->actions();
        const qsizetype donde = items.indexOf(insertar);
        if (donde >= 0) {
            menu->insertAction(items.value(donde + 1), insertarVarios);
            break;
        }
    }
    Conectar(insertarVarios, std::move(varios));
}

void VentanaConVista::PrepararRecorridos(QLineEdit* inorden, QLineEdit* preorden, QLineEdit* postorden)
{
    // The order is the numbering that MostrarRecorrido uses: 0, 1, 2.
    recorridos_ = {inorden, preorden, postorden};
}

void VentanaConVista::MostrarRecorrido(int campo, const std::string& texto)
{
    QLineEdit* destino = recorridos_.value(campo);
    const QString sucesion = QString::fromStdString(texto);
    destino->setText(sucesion);
    // The field is too narrow for a long sequence: its tip shows it whole, wrapped (the first
    // keys of a very long one, which no screen could hold).
    constexpr int MaximoEnLaAyuda = 1000;
    QStringList claves = sucesion.split(QStringLiteral(" , "), Qt::SkipEmptyParts);
    const qsizetype total = claves.size();
    QString ayuda;
    if (total > MaximoEnLaAyuda) {
        claves.resize(MaximoEnLaAyuda);
        ayuda = claves.join(QStringLiteral(", ")) + QStringLiteral(", … (%1 claves en total)").arg(total);
    } else {
        ayuda = claves.join(QStringLiteral(", "));
    }
    destino->setToolTip(ayuda.isEmpty() ? QString()
                                        : QStringLiteral("<qt>") + ayuda.toHtmlEscaped() + QStringLiteral("</qt>"));
}

void VentanaConVista::VaciarRecorridos()
{
    for (QLineEdit* campo : recorridos_) {
        campo->clear();
        campo->setToolTip(QString());
    }
}

void VentanaConVista::DibujarArbol()
{
    Recolocar();
    QuitarMarca();
    ActualizarDatos();
}

void VentanaConVista::ActualizarDatos()
{
    if (datos_)
        datos_->Actualizar();
}

void VentanaConVista::QuitarMarca()
{
    // Forgotten first, or the repaint would draw the mark again.
    vista_->OlvidarMarca();
    Repintar();
}

void VentanaConVista::Repintar()
{
    vista_->Repintar();
}

void VentanaConVista::Recolocar()
{
    // Before PrepararDibujo there is no view and so no layout to renew; the call then does
    // nothing.
    if (vista_)
        vista_->Recolocar();
}

Disposicion VentanaConVista::DisposicionElegida() const
{
    return vista_ ? vista_->DisposicionElegida() : Disposicion::Normal;
}

void VentanaConVista::DibujarSinBorrar()
{
    vista_->DibujarSinBorrar();
}

bool VentanaConVista::Marcar(std::optional<QRect> zona, std::function<bool(Lienzo&)> marca)
{
    return vista_->Marcar(zona, std::move(marca));
}

QRect VentanaConVista::ZonaDeImagen(int x, int y) const
{
    const QSize lado = caja_->TamanoImagen(Imagen::Nodo);
    // With no node picture loaded the zone falls back to 32 by 32 pixels: a node at (100, 40)
    // covers x 100 to 131 and y 40 to 71.
    return QRect(QPoint(x, y), lado.isEmpty() ? QSize(32, 32) : lado);
}

int VentanaConVista::ColumnaReservada() const
{
    return animacion_ ? animacion_->FinDeColumna() : 0;
}

void VentanaConVista::showEvent(QShowEvent* evento)
{
    VentanaArbol::showEvent(evento);
    // Spontaneous show events come from the window system, as when a minimised window is restored,
    // and keep the user's zoom and position. The view is reset and repainted only if something
    // differs from the defaults.
    if (vista_ && !evento->spontaneous()
        && (caja_->Zoom() != 1.0 || caja_->Desplazamiento() != QPoint()
            || DisposicionElegida() != Disposicion::Normal)) {
        vista_->Menu().Restablecer();
        Repintar();
    }
}

Historial::Estado VentanaConVista::EstadoDeLaVentana(std::string& extra) const
{
    Historial::Estado estado;
    // The same caption kept once: the changes share its text.
    if (windowTitle() != titulo_)
        titulo_ = windowTitle();
    // Only the caption and the window's extras are filled in here; the caller adds the tree, as
    // EstadoActual does.
    estado.Titulo = titulo_;
    GuardarEstado(estado, extra);
    return estado;
}

void VentanaConVista::Medida(const char* texto, std::int32_t valor)
{
    // The number follows the text directly, so the text brings its own final space: "La altura del
    // arbol es: " with 3 shows "La altura del arbol es: 3".
    MostrarMensaje(QString::fromUtf8(texto) + QString::number(valor));
}
