#include "MenuVer.h"

#include "CajaDibujo.h"
#include "DialogoArchivo.h"
#include "Marcos.h"
#include "Mensajes.h"

#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace {

bool Escribir(const QString& archivo, const std::function<bool(QIODevice&)>& escribir)
{
    QSaveFile destino(archivo);
    return destino.open(QIODevice::WriteOnly) && escribir(destino) && destino.flush() && destino.commit();
}

} // namespace

MenuVer::MenuVer(QMainWindow* ventana, CajaDibujo* caja, DibujoCompleto dibujo, const QString& carpeta)
    : QObject(ventana)
    , ventana_(ventana)
    , caja_(caja)
    , dibujo_(std::move(dibujo))
    , carpeta_(carpeta)
{
    menu_ = new QMenu(QStringLiteral("&Ver"), ventana);
    QMenu* menu = menu_;
    menu->setObjectName(QStringLiteral("MenuVer"));
    const auto accion = [&](const char* nombre, const QString& texto, QList<QKeySequence> teclas, auto hacer) {
        auto* a = new QAction(texto, ventana);
        a->setObjectName(QLatin1String(nombre));
        a->setShortcuts(teclas);
        Conectar(a, hacer);
        menu->addAction(a);
        ventana->addAction(a);
        return a;
    };
    const auto centro = [this] { return QPointF(caja_->width() / 2.0, caja_->height() / 2.0); };
    accion("Acercar", QStringLiteral("&Acercar"),
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           [this, centro] { caja_->FijarZoom(caja_->ZoomSiguiente(true), centro()); });
    accion("Alejar", QStringLiteral("A&lejar"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
           [this, centro] { caja_->FijarZoom(caja_->ZoomSiguiente(false), centro()); });
    accion("TamanoNormal", QStringLiteral("Tamaño &Normal"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
           [this, centro] { caja_->FijarZoom(1.0, centro()); });
    accion("TodoElArbol", QStringLiteral("&Todo el Arbol"), {}, [this] { caja_->AjustarAlDibujo(); });
    menu->addSeparator();
    repartir_ = accion("RepartirSinEncimar", QStringLiteral("&Repartir sin Encimar"), {},
                       [this] { emit DisposicionCambiada(); });
    repartir_->setCheckable(true);
    menu->addSeparator();
    accion("ExportarDibujo", QStringLiteral("&Exportar Dibujo..."), {}, [this] { ExportarDibujo(); });
    accion("ImprimirDibujo", QStringLiteral("&Imprimir Dibujo..."), {QKeySequence(Qt::CTRL | Qt::Key_P)},
           [this] { ImprimirDibujo(); });

    // Just before the help menu, the last one.
    QMenuBar* barra = ventana->menuBar();
    const QList<QAction*> menus = barra->actions();
    barra->insertMenu(menus.isEmpty() ? nullptr : menus.constLast(), menu);
}

Disposicion MenuVer::DisposicionElegida() const
{
    return repartir_->isChecked() ? Disposicion::Repartida : Disposicion::Normal;
}

void MenuVer::Restablecer()
{
    repartir_->setChecked(false);
    caja_->RestablecerVista();
}

QSize MenuVer::Extension()
{
    // The window's last redraw used the layout now chosen: its size is the drawing's.
    return caja_->Extension().expandedTo(QSize(1, 1));
}

bool MenuVer::Exportar(const QString& archivo, bool* reducida)
{
    const QSize extension = Extension();
    const Disposicion disposicion = DisposicionElegida();
    if (archivo.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QBuffer datos;
        QSvgGenerator svg;
        svg.setOutputDevice(&datos);
        svg.setSize(extension);
        svg.setViewBox(QRect(QPoint(0, 0), extension));
        svg.setTitle(ventana_->windowTitle());
        {
            LienzoQt lienzo(svg, *caja_, extension);
            lienzo.Borrar();
            dibujo_(lienzo, disposicion);
        }
        return Escribir(archivo, [&datos](QIODevice& destino) { return destino.write(datos.data()) == datos.size(); });
    }

    // At the screen's pixel ratio, made smaller if a side would pass the largest a PNG should have.
    const qreal proporcion = caja_->devicePixelRatioF();
    const QSizeF pixeles = QSizeF(extension) * proporcion;
    const qreal reducir = std::min({qreal(1), LadoMaximoPng / pixeles.width(), LadoMaximoPng / pixeles.height()});
    QImage imagen(std::max(1, int(std::floor(pixeles.width() * reducir))),
                  std::max(1, int(std::floor(pixeles.height() * reducir))), QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull())
        return false;
    imagen.setDevicePixelRatio(proporcion * reducir);
    {
        LienzoQt lienzo(imagen, *caja_, extension);
        lienzo.Borrar();
        dibujo_(lienzo, disposicion);
    }
    if (reducida)
        *reducida = reducir < 1;
    return Escribir(archivo, [&imagen](QIODevice& destino) { return imagen.save(&destino, "PNG"); });
}

void MenuVer::Imprimir(QPrinter& impresora)
{
    const QSize extension = Extension();
    const QRectF pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
    LienzoQt lienzo(impresora, *caja_, extension);
    const qreal escala = std::min(pagina.width() / extension.width(), pagina.height() / extension.height());
    lienzo.Pintor().scale(escala, escala);
    dibujo_(lienzo, DisposicionElegida());
}

void MenuVer::ExportarDibujo()
{
    if (!exportar_) {
        exportar_
            = new DialogoArchivo(ventana_, QStringLiteral("ExportarDialog"), true, QStringLiteral("Exportar Dibujo"),
                                 QStringLiteral("Imagen PNG (*.png);;Dibujo SVG (*.svg)"), QStringLiteral("png"),
                                 QStringLiteral("Dibujo"), carpeta_);
        // A name typed without an extension takes the one of the kind chosen.
        QFileDialog& dialogo = exportar_->Dialogo();
        connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString& filtro) {
            dialogo.setDefaultSuffix(filtro.contains(QStringLiteral("*.svg")) ? QStringLiteral("svg")
                                                                              : QStringLiteral("png"));
        });
    }
    const QString archivo = exportar_->Elegir();
    if (archivo.isEmpty())
        return;
    bool reducida = false;
    if (!Exportar(archivo, &reducida)) {
        MostrarMensaje(QStringLiteral("No se pudo guardar el archivo"));
        return;
    }
    if (reducida) {
        MostrarMensaje(QStringLiteral("El dibujo es más grande de lo que cabe en una imagen PNG: se guardó reducido "
                                      "para que ningún lado pase de %1 pixeles")
                           .arg(LadoMaximoPng));
    }
}

void MenuVer::ImprimirDibujo()
{
    QPrinter impresora(QPrinter::HighResolution);
    // A drawing wider than tall fills more of a page turned sideways.
    const QSize extension = Extension();
    if (extension.width() > extension.height())
        impresora.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialogo(&impresora, ventana_);
    dialogo.setObjectName(QStringLiteral("ImprimirDialog"));
    MarcoDeDialogo(&dialogo);
    if (dialogo.exec() == QDialog::Accepted)
        Imprimir(impresora);
}
