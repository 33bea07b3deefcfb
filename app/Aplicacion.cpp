#include "Aplicacion.h"

#include "Mensajes.h"
#include "VentanaArbol.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

namespace {
QString archivoAyuda;
}

Aplicacion::Aplicacion(int& argc, char** argv)
    : QApplication(argc, argv)
{
    const QString carpeta = QDir::toNativeSeparators(applicationDirPath() + QLatin1Char('/'));
    setApplicationName(QStringLiteral("Quelmira"));
    archivoAyuda = carpeta + QDir::toNativeSeparators(QStringLiteral("AYUDA/VELUNDRA.HLP"));
    setQuitOnLastWindowClosed(false);

    auto* traduccion = new QTranslator(this);
    if (traduccion->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traduccion);
}

Aplicacion::~Aplicacion() = default;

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

int Aplicacion::Ejecutar(QWidget* principal)
{
    if (auto* ventana = qobject_cast<VentanaArbol*>(principal))
        connect(ventana, &VentanaArbol::Cerrada, this, &QApplication::quit);
    principal->showMaximized();
    exec();
    return 0;
}

void Aplicacion::MostrarExcepcion()
{
    Proteger([] { throw; });
}
