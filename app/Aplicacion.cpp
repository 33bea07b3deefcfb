#include "Aplicacion.h"

#include "Mensajes.h"
#include "VentanaArbol.h"
#include "VisorAyuda.h"

#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <exception>

namespace {
QString archivoAyuda;
}

Aplicacion::Aplicacion(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The pictures live in a static library; make sure they are linked in and registered.
    Q_INIT_RESOURCE(imagenes);
    const QString carpeta = Carpeta();
    setApplicationName(QStringLiteral("Quelmira"));
    setApplicationVersion(QStringLiteral(QUELMIRA_VERSION));
    archivoAyuda = carpeta + QDir::toNativeSeparators(QStringLiteral("AYUDA/VELUNDRA.HLP"));
    setQuitOnLastWindowClosed(false);

    // The sizes a title bar and a task switcher show; the desktop's menus take the installed theme's.
    QIcon icono;
    for (int lado : {16, 24, 32, 48, 64})
        icono.addFile(QStringLiteral(":/imagenes/icono/icono-%1.png").arg(lado), QSize(lado, lado));
    setWindowIcon(icono);

    auto* traduccion = new QTranslator(this);
    if (traduccion->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traduccion);
}

Aplicacion::~Aplicacion() = default;

VisorAyuda& Aplicacion::Ayuda()
{
    auto* aplicacion = static_cast<Aplicacion*>(instance());
    if (!aplicacion->ayuda_)
        aplicacion->ayuda_ = std::make_unique<VisorAyuda>();
    return *aplicacion->ayuda_;
}

VisorAyuda* Aplicacion::AyudaHecha()
{
    return static_cast<Aplicacion*>(instance())->ayuda_.get();
}

QString Aplicacion::Carpeta()
{
    return QDir::toNativeSeparators(applicationDirPath() + QLatin1Char('/'));
}

QString Aplicacion::ArchivoAyuda()
{
    return archivoAyuda;
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        MostrarExcepcion();
    }
    return false;
}

int Aplicacion::Ejecutar(QWidget* principal, const std::function<void()>& empezar)
{
    if (auto* ventana = qobject_cast<VentanaArbol*>(principal))
        connect(ventana, &VentanaArbol::Cerrada, this, &QApplication::quit);
    principal->showMaximized();
    // From inside the event loop, as a command runs: it may open a window of its own and wait.
    if (empezar)
        QTimer::singleShot(0, principal, [empezar] { Proteger(empezar); });
    exec();
    return 0;
}

void Aplicacion::MostrarExcepcion()
{
    Proteger([] { throw; });
}
