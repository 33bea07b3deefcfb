#include "app/VentanaArbol.h"

#include "app/Aplicacion.h"
#include "app/ArchivoDeArbol.h"
#include "app/DialogoArchivo.h"
#include "app/Marcos.h"
#include "app/Mensajes.h"
#include "app/Reloj.h"
#include "app/VisorAyuda.h"
#include "trees/Registros.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace {

const QString PresioneF1 = QStringLiteral("Presione F1 si necesita Ayuda");

struct Panel
{
    const char* Texto;
    int Ancho;
    Qt::Alignment Alineacion;
};

constexpr Qt::Alignment Centro = Qt::AlignCenter;
constexpr Qt::Alignment Izquierda = Qt::AlignLeft | Qt::AlignVCenter;

const Panel Paneles[] = {
    {"Fecha", 45, Centro},
    {"dd/mm/yy", 70, Centro},
    {"", 50, Izquierda},
    {"Hora", 40, Centro},
    {"hh:mm:ss tt", 90, Centro},
    {"", 50, Izquierda},
    {"", 220, Izquierda}, // the sweep's bar lies over it
    {"", 50, Centro}, // the sweep's percentage
    {"Presione F1 si necesita Ayuda", 160, Centro},
};
constexpr int PanelFecha = 1;
constexpr int PanelHora = 4;
constexpr int PanelBarra = 6;
constexpr int PanelPorcentaje = 7;
constexpr int PanelMensaje = VentanaArbol::PanelMensajes;

// A status-bar panel: its design width while the bar has room for it. With less room (the window
// at its design size, in a font wider than the design's) the empty panels give way first, and a
// panel never gets narrower than its text.
class PanelEstado : public QLabel
{
public:
    PanelEstado(const QString& texto, int ancho, QWidget* padre)
        : QLabel(texto, padre)
        , ancho_(ancho)
    { }

    QSize sizeHint() const override
    {
        const QSize texto = QLabel::sizeHint();
        return {std::max(texto.width(), ancho_), texto.height()};
    }

    QSize minimumSizeHint() const override
    {
        const QSize texto = QLabel::minimumSizeHint();
        return text().isEmpty() ? QSize(0, texto.height()) : texto;
    }

private:
    int ancho_;
};

// The user's long time format: hours, minutes and seconds, without a time zone.
QString FormatoHoraLarga(const QLocale& idioma)
{
    static const QRegularExpression zona(QStringLiteral("\\s*\\(?\\bt+\\b\\)?"));
    return idioma.timeFormat(QLocale::LongFormat).remove(zona).trimmed();
}

} // namespace

VentanaArbol::VentanaArbol(QWidget* padre)
    : QMainWindow(padre)
{ }

VentanaArbol::~VentanaArbol() = default;

void VentanaArbol::ConstruirUnaVez()
{
    construida_ = true;
    // The window keeps the caption and the state it was given when it was made, or since: the form
    // sets its designer's caption, and the form's size ends a hidden window's maximised state.
    const QString titulo = windowTitle();
    const Qt::WindowStates estado = windowState();
    ConstruirVentana();
    if (!titulo.isEmpty())
        setWindowTitle(titulo);
    setWindowState(estado);
}

void VentanaArbol::Construir()
{
    if (construida_)
        return;
    ConstruirUnaVez();
    Timer1Timer();
}

void VentanaArbol::ConstruirAlEmpezar()
{
    if (!construida_)
        ConstruirUnaVez();
}

void VentanaArbol::setVisible(bool visible)
{
    if (visible)
        Construir();
    QMainWindow::setVisible(visible);
}

void VentanaArbol::FijarTituloNuevo(const QString& titulo)
{
    tituloNuevo_ = titulo;
    NuevoTitulo();
}

void VentanaArbol::NuevoTitulo()
{
    if (!tituloNuevo_.isEmpty())
        setWindowTitle(tituloNuevo_);
}

void VentanaArbol::EmpezarVisita()
{
    NuevoTitulo();
}

void VentanaArbol::MostrarModal()
{
    EmpezarVisita();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop espera;
    connect(this, &VentanaArbol::Cerrada, &espera, &QEventLoop::quit);
    show();
    // The help viewer stays usable over this window, whether it is open already or opened later.
    if (VisorAyuda* visor = Aplicacion::AyudaHecha())
        visor->SeguirVentanaModal();
    espera.exec();
    if (VisorAyuda* visor = Aplicacion::AyudaHecha())
        visor->SeguirVentanaModal();
}

void VentanaArbol::FijarVecinas(QWidget* principal, QDialog* acercade)
{
    principal_ = principal;
    acercade_ = acercade;
}

QString VentanaArbol::TextoPanel(int panel) const
{
    return paneles_.value(panel) ? paneles_[panel]->text() : QString();
}

void VentanaArbol::FijarPanel(int panel, const QString& texto)
{
    Construir();
    if (QLabel* etiqueta = paneles_.value(panel))
        etiqueta->setText(texto);
}

void VentanaArbol::PrepararServicios(QAction* salir, const QString& confirmacion, QAction* barrido)
{
    confirmacion_ = confirmacion;
    salir_ = salir;

    QStatusBar* barra = statusBar();
    barra->setSizeGripEnabled(false);
    barra->setFixedHeight(22);
    for (int i = 0; i < static_cast<int>(std::size(Paneles)); ++i) {
        auto* etiqueta = new PanelEstado(QString::fromUtf8(Paneles[i].Texto), Paneles[i].Ancho, barra);
        etiqueta->setObjectName(QStringLiteral("Panel%1").arg(i));
        etiqueta->setAlignment(Paneles[i].Alineacion);
        // A framed label with no indent of its own measures an "x" for one at every size hint and
        // every paint. The indent moves only text set against a side, and the panels set to the
        // left never show a text: an indent of 0 leaves every panel as it was, without measuring.
        etiqueta->setIndent(0);
        etiqueta->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // The message panel takes whatever room the bar has over.
        barra->addWidget(etiqueta, i == PanelMensaje ? 1 : 0);
        paneles_ << etiqueta;
    }

    // The bar lies over its panel, 1 pixel inside either end (218 wide in the design's 220).
    ProgressBar1 = new QProgressBar(paneles_[PanelBarra]);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 101);
    ProgressBar1->setTextVisible(false);
    auto* sobrePanel = new QHBoxLayout(paneles_[PanelBarra]);
    sobrePanel->setContentsMargins(1, 0, 1, 0);
    sobrePanel->addWidget(ProgressBar1);
    ProgressBar1->hide();

    // The window opens at its design size, the smallest it gets; it may be maximised.
    const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    tamanoDiseno_ = QSize(AnchoDiseno, AltoDiseno + menu);
    AjustarBorde(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Proteger([this] { Timer1Timer(); }); });
    Timer1->start();

    if (auto* contenido = findChild<QAction*>(QStringLiteral("Contenido")))
        Conectar(contenido, [this] { ContenidoExecute(); });
    auto* menuAyuda = findChild<QMenu*>(QStringLiteral("MenuAyuda"));
    if (menuAyuda && !paginaDeAyuda_.isEmpty()) {
        // Right after the contents.
        const QList<QAction*> items = menuAyuda->actions();
        const auto contenido = std::find_if(items.begin(), items.end(), [](const QAction* item) {
            return item->objectName().endsWith(QLatin1String("Contenido"));
        });
        QAction* antes = contenido != items.end() && contenido + 1 != items.end() ? *(contenido + 1) : nullptr;
        auto* ayudaVentana = new QAction(QStringLiteral("Ayuda de esta &Ventana"), this);
        ayudaVentana->setObjectName(QStringLiteral("AyudaVentana"));
        ayudaVentana->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
        menuAyuda->insertAction(antes, ayudaVentana);
        addAction(ayudaVentana);
        Conectar(ayudaVentana, [this] { AyudaVentanaExecute(); });
    }
    if (auto* acercade = findChild<QAction*>(QStringLiteral("Acercade")))
        Conectar(acercade, [this] { AcercadeExecute(); });
    Conectar(salir, [this] { SalirExecute(); });
    if (barrido)
        Conectar(barrido, [this] { ProgressBarExecute(); });
}

bool VentanaArbol::SiempreUsable(const QAction* accion) const
{
    return accion == salir_ || accion->objectName() == QLatin1String("Contenido")
        || accion->objectName() == QLatin1String("AyudaVentana") || accion->objectName() == QLatin1String("Acercade");
}

void VentanaArbol::PermitirMientrasEspera(QAction* accion)
{
    if (accion && !permitidas_.contains(accion))
        permitidas_ << accion;
}

void VentanaArbol::Retener()
{
    if (retenciones_++ > 0)
        return;
    for (QAction* accion : actions()) {
        if (accion->isEnabled() && !permitidas_.contains(accion) && !SiempreUsable(accion)) {
            accion->setEnabled(false);
            retenidas_ << accion;
        }
    }
}

void VentanaArbol::Soltar()
{
    if (retenciones_ == 0 || --retenciones_ > 0)
        return;
    for (const QPointer<QAction>& accion : std::as_const(retenidas_)) {
        if (accion)
            accion->setEnabled(true);
    }
    retenidas_.clear();
}

void VentanaArbol::AjustarBorde(bool restaurada)
{
    // A window whose smallest and largest sizes are equal gets no maximise from an X11 window
    // manager (openbox, among others): the restored window may grow instead, from its design size.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMinimumSize(0, 0);
    } else if (!(windowState() & Qt::WindowMinimized)) {
        setMinimumSize(tamanoDiseno_);
        if (restaurada)
            resize(tamanoDiseno_);
    }
}

void VentanaArbol::changeEvent(QEvent* evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange && tamanoDiseno_.isValid()) {
        const Qt::WindowStates antes = static_cast<QWindowStateChangeEvent*>(evento)->oldState();
        AjustarBorde(antes & (Qt::WindowMaximized | Qt::WindowFullScreen));
    }
}

void VentanaArbol::Timer1Timer()
{
    const QLocale idioma;
    FijarPanel(PanelFecha, idioma.toString(QDate::currentDate(), QLocale::ShortFormat));
    FijarPanel(PanelHora, idioma.toString(QTime::currentTime(), FormatoHoraLarga(idioma)));
}

void VentanaArbol::ProgressBarExecute()
{
    Construir();
    // The sweep keeps the window alive, but what could change, replace or save the tree waits:
    // the file command that plays it works on the tree and the file as they were before.
    Retener();
    const auto soltar = qScopeGuard([this] { Soltar(); });
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(0);
    while (ProgressBar1->value() < ProgressBar1->maximum()) {
        FijarPanel(PanelPorcentaje, QString::number(ProgressBar1->value()) + QStringLiteral(" %"));
        QCoreApplication::processEvents();
        QThread::msleep(Reloj::Duracion(Reloj::PorcentajeDelBarrido));
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    }
    QThread::msleep(Reloj::Duracion(Reloj::BarridoCompleto));
    ProgressBar1->setValue(0);
    FijarPanel(PanelPorcentaje, QString());
    FijarPanel(PanelMensaje, PresioneF1);
    ProgressBar1->hide();
}

void VentanaArbol::ContenidoExecute()
{
    Aplicacion::Ayuda().MostrarContenido(Aplicacion::ArchivoAyuda());
}

void VentanaArbol::AyudaVentanaExecute()
{
    Aplicacion::Ayuda().MostrarPagina(Aplicacion::ArchivoAyuda(), paginaDeAyuda_);
}

void VentanaArbol::AcercadeExecute()
{
    if (!acercade_)
        return;
    // Every window shows the same About window: while it is shown it belongs to the window showing
    // it, as a message box does, so that it stays over that window and is minimised with it. It goes
    // back to no parent after, as the program's windows own it.
    acercade_->setParent(this, acercade_->windowFlags());
    acercade_->exec();
    if (acercade_)
        acercade_->setParent(nullptr, acercade_->windowFlags());
}

void VentanaArbol::SalirExecute()
{
    QMessageBox pregunta(QMessageBox::Question, QApplication::applicationName(), confirmacion_,
                         QMessageBox::Yes | QMessageBox::No, this);
    MarcoDeDialogo(&pregunta);
    pregunta.setDefaultButton(QMessageBox::Yes);
    pregunta.setEscapeButton(QMessageBox::No);
    if (pregunta.exec() != QMessageBox::Yes)
        return;
    if (principal_)
        principal_->show();
    LiberarYBorrar();
    close();
}

DialogoArchivo* VentanaArbol::CrearDialogo(const QString& nombre, bool guardar, const QString& titulo,
                                           const QString& filtro, const QString& extension, const QString& primerNombre,
                                           const QString& carpeta)
{
    return new DialogoArchivo(this, nombre, guardar, titulo, filtro, extension, primerNombre, carpeta);
}

bool VentanaArbol::GuardarArchivo(const QString& archivo, const QString& titulo,
                                  const std::function<void(std::ostream&)>& escribir)
{
    FijarPanel(PanelMensaje, QStringLiteral("Guardando Archivo..."));
    ProgressBarExecute();
    // The window was closed during the sweep (its tree is gone): nothing more to do.
    if (!isVisible())
        return false;
    setWindowTitle(titulo + QStringLiteral(" - ") + archivo);

    std::ostringstream bytes;
    escribir(bytes);
    switch (EscribirArchivoDeArbol(archivo, bytes.str())) {
    case Escritura::Hecha:
        return true;
    case Escritura::NoSeAbrio:
        MostrarMensaje(QStringLiteral("No se pudo abrir el archivo"));
        return false;
    case Escritura::NoSeGuardo:
        break;
    }
    MostrarMensaje(QStringLiteral("No se pudo guardar el archivo"));
    return false;
}

bool VentanaArbol::AbrirArchivo(const QString& archivo, const QString& titulo,
                                const std::function<bool(std::istream&)>& leer)
{
    // Read before the sweep, while no other command can have touched the file.
    const std::optional<QByteArray> contenido = LeerArchivoDeArbol(archivo);
    FijarPanel(PanelMensaje, QStringLiteral("Abriendo Archivo..."));
    ProgressBarExecute();
    if (!isVisible())
        return false;
    setWindowTitle(titulo + QStringLiteral(" - ") + archivo);

    bool leido = false;
    if (contenido) {
        Registros::EnMemoria enMemoria(contenido->constData(), static_cast<std::size_t>(contenido->size()));
        std::istream bytes(&enMemoria);
        leido = leer(bytes);
    }
    if (!leido)
        MostrarMensaje(QStringLiteral("No se pudo abrir el archivo"));
    return leido;
}

void VentanaArbol::LiberarYBorrar()
{
    LiberarArbol();
    // A window never built has no paint box, and nothing drawn on it.
    if (construida_)
        DibujarArbol();
}

void VentanaArbol::FormClose()
{
    LiberarYBorrar();
    if (principal_)
        principal_->show();
}

void VentanaArbol::closeEvent(QCloseEvent* evento)
{
    Proteger([this] { FormClose(); });
    evento->accept();
    emit Cerrada();
}
