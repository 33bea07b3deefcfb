#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

class QSaveFile;

// Reading and writing the tree files, as the system sees them.

// No tree file of the program comes near this size; a larger one is refused unread.
inline constexpr qint64 TamanoMaximoDeArchivo = 64 * 1024 * 1024;

// The bytes of a tree file, or nothing when it cannot be read: only a regular file (or a link to
// one) is read, never a device, a FIFO, a socket or a folder, and never more than the size limit,
// whatever the file says of its size. Never waits for a writer or a device.
std::optional<QByteArray> LeerArchivoDeArbol(const QString& archivo);

// Writes bytes as the whole file: into a new file beside it, flushed to the disk, which then takes
// the old one's place, and the folder flushed after. A write that fails leaves an old file whole
// and no new file behind; it says whether the file could not even be made, or not be written.
enum class Escritura
{
    Hecha,
    NoSeAbrio,
    NoSeGuardo
};
Escritura EscribirArchivoDeArbol(const QString& archivo, const std::string& bytes);

// Ends a file written through a QSaveFile as a tree file's save ends (the exported drawings too):
// what it buffers flushed and checked, the new file put on the disk, then in the old one's place,
// and the folder flushed after. False when any of it fails, leaving no new file behind.
bool ConfirmarArchivo(QSaveFile& destino);

// A name the system gave (the command line's), made whole against the working folder, as the
// program shows it. Qt's strings cannot hold every byte a file name may have; a name they cannot
// is remembered, so that reading the name shown reads the very file the system named.
QString NombreDelSistema(const QByteArray& nativo);
// The name as the system spells it: the bytes remembered for it, or its usual encoding.
QByteArray NombreParaElSistema(const QString& archivo);
