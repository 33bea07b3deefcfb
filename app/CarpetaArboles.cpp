#include "CarpetaArboles.h"

#include "Aplicacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString Junto(const QString& programa)
{
    return programa + QStringLiteral("Archivos") + QDir::separator();
}

} // namespace

QString ElegirCarpetaDeArboles(const QString& programa, const QString& documentos)
{
    const QString junto = Junto(programa);
    const QFileInfo archivos(junto);
    const QFileInfo donde = archivos.exists() ? archivos : QFileInfo(programa);
    if ((donde.isDir() && donde.isWritable()) || documentos.isEmpty())
        return junto;
    return QDir::toNativeSeparators(QDir(documentos).filePath(QStringLiteral("Quelmira"))) + QDir::separator();
}

QString CarpetaDeArboles()
{
    return ElegirCarpetaDeArboles(Aplicacion::Carpeta(),
                                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

bool CrearCarpetaPropia(const QString& carpeta, const QString& ejemplos)
{
    const QDir destino(carpeta);
    if (destino.exists())
        return true;
    if (!QDir().mkpath(carpeta))
        return false;
    const QDir origen(ejemplos);
    for (const QString& nombre : origen.entryList(QDir::Files, QDir::Name)) {
        const QString copia = destino.filePath(nombre);
        // A copy keeps the permissions of the installed file, which only the system may write.
        if (QFile::copy(origen.filePath(nombre), copia))
            QFile::setPermissions(copia, QFile::permissions(copia) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    return true;
}

void PrepararCarpetaDeArboles(const QString& carpeta)
{
    const QString junto = Junto(Aplicacion::Carpeta());
    if (carpeta != junto && carpeta == CarpetaDeArboles())
        CrearCarpetaPropia(carpeta, junto);
}
