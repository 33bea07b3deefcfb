#include "app/MenuVer.h"

#include "app/ArchivoDeArbol.h"
#include "app/CajaDibujo.h"
#include "app/DialogoArchivo.h"
#include "app/LienzoSvg.h"
#include "app/Marcos.h"
#include "app/Mensajes.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

class QWidget;

namespace {

int esperaDelAvance = 500;

// Counts the drawing calls (lines, rectangles, ellipses, pictures, texts) of a drawing on its way to
// another surface. Counting only, it passes on the settings, the pen's moves and the measures, but
// no drawing call: a first run gives the number of calls the drawing will make. Drawing, it passes
// everything on and tells avisar how many calls are done after every thousandth of total; once
// avisar says stop, no more drawing calls pass, and the drawing runs to its end drawing nothing.
class LienzoContado final : public Lienzo
{
public:
    explicit LienzoContado(Lienzo& destino)
        : destino_(destino)
    { }
    LienzoContado(Lienzo& destino, long long total, std::function<bool(long long)> avisar)
        : destino_(destino)
        , dibujar_(true)
        , cada_(std::max(1LL, total / 1000))
        , siguiente_(cada_)
        , avisar_(std::move(avisar))
    { }

    long long Llamadas() const { return llamadas_; }

    int Ancho() const override { return destino_.Ancho(); }
    int Alto() const override { return destino_.Alto(); }
    Color ColorFondo() const override { return destino_.ColorFondo(); }
    void ColorPluma(Color color) override { destino_.ColorPluma(color); }
    void AnchoPluma(int ancho) override { destino_.AnchoPluma(ancho); }
    void ColorBrocha(Color color) override { destino_.ColorBrocha(color); }
    void Brocha(EstiloBrocha estilo) override { destino_.Brocha(estilo); }
    void FuentePixeles(int alto) override { destino_.FuentePixeles(alto); }
    void FuentePuntos(int puntos) override { destino_.FuentePuntos(puntos); }
    void Negrita(bool negrita) override { destino_.Negrita(negrita); }
    void MoverA(int x, int y) override { destino_.MoverA(x, y); }
    void LineaA(int x, int y) override
    {
        if (Contar())
            destino_.LineaA(x, y);
    }
    void Rectangulo(int x1, int y1, int x2, int y2) override
    {
        if (Contar())
            destino_.Rectangulo(x1, y1, x2, y2);
    }
    void Elipse(int x1, int y1, int x2, int y2) override
    {
        if (Contar())
            destino_.Elipse(x1, y1, x2, y2);
    }
    void Dibujo(Imagen imagen, int x, int y) override
    {
        if (Contar())
            destino_.Dibujo(imagen, x, y);
    }
    void Texto(int x, int y, const std::string& texto) override
    {
        if (Contar())
            destino_.Texto(x, y, texto);
    }
    int AnchoTexto(const std::string& texto) const override { return destino_.AnchoTexto(texto); }
    Zona Visible() const override { return destino_.Visible(); }

private:
    // Whether the call now counted is to be drawn.
    bool Contar()
    {
        ++llamadas_;
        if (!dibujar_)
            return false;
        if (llamadas_ >= siguiente_) {
            siguiente_ += cada_;
            if (!avisar_(llamadas_))
                dibujar_ = false;
        }
        return dibujar_;
    }

    Lienzo& destino_;
    bool dibujar_ = false;
    long long llamadas_ = 0;
    long long cada_ = 1;
    long long siguiente_ = 1;
    std::function<bool(long long)> avisar_;
};

// The folder of the latest export of the run, where the next export dialog starts; none before.
QString carpetaDeExportacion;

// The start of every drawing exported: the whole area white, as the paper a drawing is shown on
// (the window's grey stays on the screen).
void Borrar(Lienzo& lienzo)
{
    const Color fondo = Blanco;
    lienzo.ColorPluma(fondo);
    lienzo.ColorBrocha(fondo);
    lienzo.Brocha(EstiloBrocha::Solida);
    lienzo.Rectangulo(0, 0, lienzo.Ancho(), lienzo.Alto());
}

} // namespace

// The progress of an export: the dialog shows once the export has run for EsperaDelAvance and
// looks set to run on (QProgressDialog's minimum duration), and blocks the window while it shows.
class MenuVer::Avance
{
public:
    static constexpr int Pasos = 1000;

    explicit Avance(QWidget* ventana)
        : dialogo_(QStringLiteral("Exportando el dibujo..."), QStringLiteral("Cancelar"), 0, Pasos, ventana)
    {
        dialogo_.setObjectName(QStringLiteral("ExportarAvance"));
        dialogo_.setWindowTitle(QStringLiteral("Exportar Dibujo"));
        dialogo_.setWindowModality(Qt::WindowModal);
        dialogo_.setAutoReset(false);
        dialogo_.setAutoClose(false);
        MarcoDeDialogo(&dialogo_);
        dialogo_.setMinimumDuration(EsperaDelAvance());
        // The dialog's clock starts here.
        dialogo_.setValue(0);
        reloj_.start();
    }

    // paso steps of Pasos done; whether to go on. Once the dialog shows, the events wait here.
    bool Fijar(int paso)
    {
        dialogo_.setValue(std::clamp(paso, 0, Pasos - 1));
        return !Cancelado();
    }

    // Between the pieces of a part whose progress is not known (the PNG being encoded): the dialog
    // is kept alive, and shows once its time has come; whether to go on.
    bool Atender()
    {
        if (reloj_.elapsed() >= 50) {
            reloj_.restart();
            // Until the dialog shows, the window is not blocked: nothing the student does reaches it.
            QCoreApplication::processEvents(dialogo_.isVisible() ? QEventLoop::AllEvents
                                                                 : QEventLoop::ExcludeUserInputEvents);
        }
        return !Cancelado();
    }

    bool Cancelado() const { return dialogo_.wasCanceled(); }

private:
    QProgressDialog dialogo_;
    QElapsedTimer reloj_;
};

namespace {

// The file as the PNG writer sees it: each piece is passed on, and the progress dialog is kept alive
// in between; once the export is cancelled, writing fails, which stops the writer.
template<class Avance>
class SalidaAtendida final : public QIODevice
{
public:
    SalidaAtendida(QIODevice& destino, Avance& avance)
        : destino_(destino)
        , avance_(avance)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* datos, qint64 largo) override
    {
        if (!avance_.Atender())
            return -1;
        return destino_.write(datos, largo);
    }

private:
    QIODevice& destino_;
    Avance& avance_;
};

} // namespace

int MenuVer::EsperaDelAvance()
{
    return esperaDelAvance;
}

void MenuVer::FijarEsperaDelAvance(int milisegundos)
{
    esperaDelAvance = milisegundos;
}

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
    compactar_ = accion("ArbolCompacto", QStringLiteral("Árbol &Compacto"), {}, [this] { emit DisposicionCambiada(); });
    compactar_->setCheckable(true);
    // One layout at a time; neither checked is the usual one.
    auto* disposiciones = new QActionGroup(this);
    disposiciones->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    disposiciones->addAction(repartir_);
    disposiciones->addAction(compactar_);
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
    if (repartir_->isChecked())
        return Disposicion::Repartida;
    if (compactar_->isChecked())
        return Disposicion::Compacta;
    return Disposicion::Normal;
}

void MenuVer::Restablecer()
{
    repartir_->setChecked(false);
    compactar_->setChecked(false);
    caja_->RestablecerVista();
}

QSize MenuVer::Extension()
{
    // The window's last redraw used the layout now chosen: its size is the drawing's.
    return caja_->Extension().expandedTo(QSize(1, 1));
}

MenuVer::Exportacion MenuVer::Exportar(const QString& archivo)
{
    return archivo.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? ExportarSvg(archivo) : ExportarPng(archivo);
}

bool MenuVer::DibujarConAvance(Lienzo& lienzo, Lienzo& ensayo, Avance& avance, int hasta, bool borrar)
{
    // Counted first, with nothing drawn, so that the progress is the share of the calls drawn.
    const Disposicion disposicion = DisposicionElegida();
    LienzoContado contar(ensayo);
    if (borrar)
        Borrar(contar);
    dibujo_(contar, disposicion);
    const long long total = std::max(1LL, contar.Llamadas());

    LienzoContado dibujar(lienzo, total, [&avance, hasta, total](long long hechas) {
        return avance.Fijar(static_cast<int>(hechas * hasta / total));
    });
    if (borrar)
        Borrar(dibujar);
    dibujo_(dibujar, disposicion);
    return !avance.Cancelado();
}

MenuVer::Exportacion MenuVer::ExportarSvg(const QString& archivo)
{
    const QSize extension = Extension();
    QSaveFile destino(archivo);
    if (!destino.open(QIODevice::WriteOnly))
        return Exportacion::Fallida;
    Avance avance(ventana_);
    LienzoSvg lienzo(destino, *caja_, extension, ventana_->windowTitle());
    QBuffer nada;
    nada.open(QIODevice::WriteOnly);
    LienzoSvg ensayo(nada, *caja_, extension, QString());
    if (!DibujarConAvance(lienzo, ensayo, avance, Avance::Pasos)) {
        destino.cancelWriting();
        return Exportacion::Cancelada;
    }
    if (!lienzo.Terminar() || !ConfirmarArchivo(destino))
        return Exportacion::Fallida;
    return Exportacion::Escrita;
}

MenuVer::Exportacion MenuVer::ExportarPng(const QString& archivo)
{
    // At the screen's pixel ratio, made smaller if a side would pass the largest a PNG should have.
    const QSize extension = Extension();
    const qreal proporcion = caja_->devicePixelRatioF();
    const QSizeF pixeles = QSizeF(extension) * proporcion;
    const qreal reducir = std::min({qreal(1), LadoMaximoPng / pixeles.width(), LadoMaximoPng / pixeles.height()});
    const QSize lados(std::max(1, int(std::floor(pixeles.width() * reducir))),
                      std::max(1, int(std::floor(pixeles.height() * reducir))));
    if (reducir < 1 && std::min(lados.width(), lados.height()) < LadoMinimoPng)
        return Exportacion::Alargada;
    QImage imagen(lados, QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull())
        return Exportacion::Fallida;
    imagen.fill(Qt::transparent);
    imagen.setDevicePixelRatio(proporcion * reducir);

    QSaveFile destino(archivo);
    if (!destino.open(QIODevice::WriteOnly))
        return Exportacion::Fallida;
    Avance avance(ventana_);
    bool dibujado = false;
    {
        LienzoQt lienzo(imagen, *caja_, extension);
        // Texts are measured as on the image itself.
        QImage punto(1, 1, imagen.format());
        punto.setDevicePixelRatio(imagen.devicePixelRatio());
        LienzoQt ensayo(punto, *caja_, extension);
        // The drawing takes most of the time; encoding the image, the rest.
        dibujado = DibujarConAvance(lienzo, ensayo, avance, Avance::Pasos * 9 / 10, !fondoTransparente_);
    }
    bool escrito = false;
    if (dibujado) {
        SalidaAtendida salida(destino, avance);
        escrito = imagen.save(&salida, "PNG");
    }
    if (avance.Cancelado()) {
        destino.cancelWriting();
        return Exportacion::Cancelada;
    }
    if (!escrito || !ConfirmarArchivo(destino))
        return Exportacion::Fallida;
    return reducir < 1 ? Exportacion::Reducida : Exportacion::Escrita;
}

void MenuVer::Imprimir(QPrinter& impresora)
{
    const QSize extension = Extension();
    const QRectF pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
    LienzoQt lienzo(impresora, *caja_, extension);
    const qreal escala = std::min(pagina.width() / extension.width(), pagina.height() / extension.height());
    // Centred on the page, whichever side the drawing fills.
    lienzo.Pintor().translate((pagina.width() - extension.width() * escala) / 2,
                              (pagina.height() - extension.height() * escala) / 2);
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
        // A name typed without an extension takes the one of the kind chosen; only a PNG can leave
        // its background transparent.
        QFileDialog& dialogo = exportar_->Dialogo();
        auto* transparente = new QCheckBox(QStringLiteral("Fondo transparente"), &dialogo);
        transparente->setObjectName(QStringLiteral("FondoTransparente"));
        transparente->setToolTip(QStringLiteral("La imagen PNG sin el fondo blanco, para ponerla sobre otro fondo"));
        if (auto* rejilla = qobject_cast<QGridLayout*>(dialogo.layout()))
            rejilla->addWidget(transparente, rejilla->rowCount(), 0, 1, rejilla->columnCount());
        connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo, transparente](const QString& filtro) {
            const bool svg = filtro.contains(QStringLiteral("*.svg"));
            dialogo.setDefaultSuffix(svg ? QStringLiteral("svg") : QStringLiteral("png"));
            transparente->setEnabled(!svg);
        });
        connect(transparente, &QCheckBox::toggled, this, [this](bool marcado) { fondoTransparente_ = marcado; });
    }
    if (!carpetaDeExportacion.isEmpty())
        exportar_->Dialogo().setDirectory(carpetaDeExportacion);
    const QString archivo = exportar_->Elegir();
    if (archivo.isEmpty())
        return;
    carpetaDeExportacion = QFileInfo(archivo).absolutePath();
    switch (Exportar(archivo)) {
    case Exportacion::Escrita:
    case Exportacion::Cancelada:
        break;
    case Exportacion::Reducida:
        MostrarMensaje(QStringLiteral("El dibujo es más grande de lo que cabe en una imagen PNG: se guardó reducido "
                                      "para que ningún lado pase de %1 pixeles")
                           .arg(LadoMaximoPng));
        break;
    case Exportacion::Alargada:
        MostrarMensaje(QStringLiteral("El dibujo es demasiado alargado para una imagen PNG: expórtelo como SVG"));
        break;
    case Exportacion::Fallida:
        MostrarMensaje(QStringLiteral("No se pudo guardar el archivo"));
        break;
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
