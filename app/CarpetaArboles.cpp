/*
 * Works out which folder the tree dialogs start in and makes it ready when a dialog needs it. The
 * choice looks at the program folder, the documents folder and the installed mark, and changes
 * nothing on disk. Preparing is the step that writes: it repeats the choice to recognise the
 * student's own folder, creates and fills it if missing, and falls back to the home or root folder
 * when that fails.
 */
#include "app/CarpetaArboles.h"

#include "app/Aplicacion.h"
#include "app/Mensajes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

namespace {

// A folder's name as the dialogs take it: native separators, ending in exactly one.
QString ConSeparador(const QString& carpeta)
{
    const QString limpia = QDir::toNativeSeparators(QDir::cleanPath(carpeta));
    // cleanPath drops a trailing separator except on the root, so "/" must not get a second one.
    return limpia.endsWith(QDir::separator()) ? limpia : limpia + QDir::separator();
}

QString Junto(const QString& programa)
{
    return programa + QStringLiteral("Archivos") + QDir::separator();
}

} // namespace

bool ProgramaInstalado(const QString& programa)
{
    return QFileInfo(programa + QLatin1String(MarcaDeInstalado)).isFile();
}

QString ElegirCarpetaDeArboles(const QString& programa, const QString& documentos, bool instalado)
{
    const QString junto = Junto(programa);
    if (!instalado) {
        const QFileInfo archivos(junto);
        // While "Archivos" is missing, the program's folder is tested in its place; a plain file
        // of that name fails isDir.
        const QFileInfo donde = archivos.exists() ? archivos : QFileInfo(programa);
        if ((donde.isDir() && donde.isWritable()) || documentos.isEmpty())
            return junto;
    }
    const QString base = documentos.isEmpty() ? QDir::homePath() : documentos;
    return ConSeparador(QDir(base).filePath(QStringLiteral("Quelmira")));
}

QString CarpetaDeArboles()
{
    const QString programa = Aplicacion::Carpeta();
    return ElegirCarpetaDeArboles(programa, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                  ProgramaInstalado(programa));
}

QString CarpetaDeReserva(const QString& casa)
{
    const QFileInfo info(casa);
    if (!casa.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable())
        return ConSeparador(info.absoluteFilePath());
    return ConSeparador(QDir::rootPath());
}

bool CrearCarpetaPropia(const QString& carpeta, const QString& ejemplos)
{
    const QDir destino(carpeta);
    if (destino.exists())
        return true;
    if (!QDir().mkpath(carpeta))
        return false;
    const QDir origen(ejemplos);
    // Only files directly in ejemplos are copied; one that fails to copy is skipped and the result
    // is still true.
    for (const QString& nombre : origen.entryList(QDir::Files, QDir::Name)) {
        const QString copia = destino.filePath(nombre);
        // A copy keeps the permissions of the installed file, which only the system may write.
        if (QFile::copy(origen.filePath(nombre), copia))
            QFile::setPermissions(copia, QFile::permissions(copia) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    return true;
}

QString PrepararCarpetaDeArboles(const QString& carpeta)
{
    const QString junto = Junto(Aplicacion::Carpeta());
    // Compared as text, so carpeta must be spelled exactly as CarpetaDeArboles returns it; any
    // other folder goes back unprepared.
    if (carpeta == junto || carpeta != CarpetaDeArboles())
        return carpeta;
    // An existing folder counts as created even when read-only, so writing is tested apart.
    if (CrearCarpetaPropia(carpeta, junto) && QFileInfo(carpeta).isWritable())
        return carpeta;
    // Said once in the run: every later dialog starts in the same place without asking again.
    static bool dicho = false;
    if (!std::exchange(dicho, true)) {
        MostrarMensaje(QStringLiteral("No se pudo crear la carpeta %1: elija en el diálogo dónde guardar los árboles")
                           .arg(QDir::toNativeSeparators(QDir::cleanPath(carpeta))));
    }
    return CarpetaDeReserva(QDir::homePath());
}
