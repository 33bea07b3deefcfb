#include "app/ArchivoDeArbol.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names whose bytes do not survive Qt's text, by the text that shows them.
QHash<QString, QByteArray>& NombresRecordados()
{
    static QHash<QString, QByteArray> nombres;
    return nombres;
}

// A descriptor closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    { }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Numero() const { return fd_; }

private:
    int fd_;
};

bool EsArchivoComun(int fd)
{
    struct stat datos = {};
    return ::fstat(fd, &datos) == 0 && S_ISREG(datos.st_mode);
}

} // namespace

QString NombreDelSistema(const QByteArray& dado)
{
    // Whole, so that it names the same file wherever the program goes.
    QByteArray nativo = dado;
    if (!nativo.isEmpty() && !nativo.startsWith('/')) {
        std::string carpeta(4096, '\0');
        while (!::getcwd(carpeta.data(), carpeta.size()) && errno == ERANGE)
            carpeta.resize(carpeta.size() * 2);
        nativo = QByteArray(carpeta.c_str()) + '/' + nativo;
    }
    const QString nombre = QFile::decodeName(nativo);
    if (QFile::encodeName(nombre) != nativo)
        NombresRecordados().insert(nombre, nativo);
    return nombre;
}

QByteArray NombreParaElSistema(const QString& archivo)
{
    const auto recordado = NombresRecordados().constFind(archivo);
    return recordado != NombresRecordados().cend() ? *recordado : QFile::encodeName(archivo);
}

std::optional<QByteArray> LeerArchivoDeArbol(const QString& archivo)
{
    const QByteArray nombre = NombreParaElSistema(archivo);
    // Opening a FIFO for reading waits for a writer, unless it is opened without waiting; a device
    // is refused before anything is read from it.
    Descriptor fd(::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Numero() < 0 || !EsArchivoComun(fd.Numero()))
        return std::nullopt;
    // A regular file is read as usual from here on.
    const int banderas = ::fcntl(fd.Numero(), F_GETFL);
    if (banderas < 0 || ::fcntl(fd.Numero(), F_SETFL, banderas & ~O_NONBLOCK) < 0)
        return std::nullopt;
    QByteArray contenido;
    char bloque[64 * 1024];
    for (;;) {
        const ssize_t leidos = ::read(fd.Numero(), bloque, sizeof bloque);
        if (leidos < 0 && errno == EINTR)
            continue;
        if (leidos < 0)
            return std::nullopt;
        if (leidos == 0)
            return contenido;
        // A file that grows past the limit while it is read is refused too.
        if (contenido.size() + leidos > TamanoMaximoDeArchivo)
            return std::nullopt;
        contenido.append(bloque, static_cast<qsizetype>(leidos));
    }
}

Escritura EscribirArchivoDeArbol(const QString& archivo, const std::string& bytes)
{
    QSaveFile destino(archivo);
    if (!destino.open(QIODevice::WriteOnly))
        return Escritura::NoSeAbrio;
    const auto tamano = static_cast<qint64>(bytes.size());
    if (destino.write(bytes.data(), tamano) != tamano || !ConfirmarArchivo(destino))
        return Escritura::NoSeGuardo;
    return Escritura::Hecha;
}

bool ConfirmarArchivo(QSaveFile& destino)
{
    // The file buffers what it is given: a full disk shows only when the buffer goes out, so it is
    // flushed and checked, then put on the disk, before the commit replaces the old file. A save
    // given up here leaves no file behind.
    if (!destino.flush() || ::fsync(destino.handle()) != 0 || !destino.commit())
        return false;
    // The new name is on the disk once the folder that holds it is.
    const QByteArray carpeta = QFile::encodeName(QFileInfo(destino.fileName()).absolutePath());
    const Descriptor fd(::open(carpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Numero() >= 0)
        ::fsync(fd.Numero());
    return true;
}
