#include "app/ArchivoDeArbol.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class ArchivoDeArbolTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(carpeta.isValid()); }

    QString Ruta(const char* nombre) const { return carpeta.filePath(QString::fromUtf8(nombre)); }

    QTemporaryDir carpeta;
};

void Escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    ASSERT_EQ(archivo.write(bytes), bytes.size());
}

// Only a regular file is read; whatever else a name may lead to is refused at once, without
// waiting for a writer that never comes or reading a device that never ends.
TEST_F(ArchivoDeArbolTest, OnlyARegularFileIsRead)
{
    const QByteArray bytes("\x05\0\0\0\xff\xff\xff\xff\xff\xff\xff\xff", 12);
    Escribir(Ruta("arbol.arb"), bytes);
    ASSERT_EQ(mkfifo(QFile::encodeName(Ruta("fifo.arb")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("carpeta.arb"));
    // A socket bound to a name in the folder.
    const int enchufe = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un direccion = {};
    direccion.sun_family = AF_UNIX;
    const QByteArray nombreEnchufe = QFile::encodeName(Ruta("enchufe.arb"));
    ASSERT_LT(static_cast<std::size_t>(nombreEnchufe.size()), sizeof direccion.sun_path);
    std::copy(nombreEnchufe.begin(), nombreEnchufe.end(), direccion.sun_path);
    ASSERT_EQ(bind(enchufe, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);

    const struct
    {
        const char* Nombre;
        const char* Destino; // a link to it, when given
        bool Leido;
    } casos[] = {
        {"arbol.arb", nullptr, true},        {"enlace al arbol.arb", "arbol.arb", true},
        {"fifo.arb", nullptr, false},        {"enlace a la fifo.arb", "fifo.arb", false},
        {"carpeta.arb", nullptr, false},     {"enlace a la carpeta.arb", "carpeta.arb", false},
        {"enchufe.arb", nullptr, false},     {"cero.arb", "/dev/zero", false},
        {"azar.avl", "/dev/urandom", false}, {"nulo.a13", "/dev/null", false},
        {"no existe.arb", nullptr, false},   {"enlace roto.arb", "no existe.arb", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nombre);
        if (caso.Destino) {
            ASSERT_TRUE(QFile::link(caso.Destino[0] == '/' ? QString::fromUtf8(caso.Destino) : Ruta(caso.Destino),
                                    Ruta(caso.Nombre)));
        }
        const auto leido = LeerArchivoDeArbol(Ruta(caso.Nombre));
        EXPECT_EQ(leido.has_value(), caso.Leido);
        if (leido && caso.Leido) {
            EXPECT_EQ(*leido, bytes);
        }
    }
    close(enchufe);
}

// The size limit holds whatever the file says: one byte past it is refused.
TEST_F(ArchivoDeArbolTest, AFileOverTheLimitIsRefused)
{
    for (const qint64 tamano : {TamanoMaximoDeArchivo, TamanoMaximoDeArchivo + 1}) {
        QFile archivo(Ruta("grande.arb"));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        ASSERT_TRUE(archivo.resize(tamano));
        archivo.close();
        const auto leido = LeerArchivoDeArbol(archivo.fileName());
        EXPECT_EQ(leido.has_value(), tamano == TamanoMaximoDeArchivo) << tamano;
    }
}

// A name whose bytes are not UTF-8 reads the very file the system named, relative names too.
TEST_F(ArchivoDeArbolTest, ANameThatIsNotUtf8IsRead)
{
    const QByteArray carpetaNativa = QFile::encodeName(carpeta.path());
    const QByteArray nombre("\xc1rbol de \xe9sta clase.arb"); // Latin-1
    const QByteArray bytes("\x07\0\0\0\xff\xff\xff\xff\xff\xff\xff\xff", 12);
    const int fd = open((carpetaNativa + '/' + nombre).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
    close(fd);

    const QString completo = NombreDelSistema(carpetaNativa + '/' + nombre);
    EXPECT_TRUE(completo.endsWith(QStringLiteral(".arb")));
    EXPECT_EQ(LeerArchivoDeArbol(completo), bytes);

    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(carpeta.path()));
    const QString relativo = NombreDelSistema(nombre);
    QDir::setCurrent(antes);
    EXPECT_TRUE(relativo.startsWith(carpeta.path() + '/')) << relativo.toStdString();
    EXPECT_EQ(LeerArchivoDeArbol(relativo), bytes);
    unlink((carpetaNativa + '/' + nombre).constData());
    // A name Qt's text holds is as it was given.
    EXPECT_EQ(NombreDelSistema("/tmp/Árbol.arb"), QStringLiteral("/tmp/Árbol.arb"));
}

// A save puts the new file on the disk before it takes the old one's place, and the folder after;
// seen in the calls the program makes, as strace lists them.
TEST_F(ArchivoDeArbolTest, ASaveReachesTheDiskBeforeItReplacesTheOldFile)
{
    if (const char* archivo = std::getenv("QUELMIRA_ESCRIBIR_EN")) {
        // The run that strace follows.
        EXPECT_EQ(EscribirArchivoDeArbol(QString::fromLocal8Bit(archivo), "nuevo"), Escritura::Hecha);
        return;
    }
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) {
        if (std::getenv("QUELMIRA_SIN_OMITIR"))
            FAIL() << "strace is missing";
        GTEST_SKIP() << "strace is missing";
    }
    const QString destino = Ruta("tarea.arb");
    Escribir(destino, "viejo");
    const QString registro = Ruta("llamadas.txt");
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QUELMIRA_ESCRIBIR_EN"), destino);
    // The leak checker of a sanitizer build cannot run under strace.
    const QString asan = entorno.value(QStringLiteral("ASAN_OPTIONS"));
    entorno.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
    proceso.setProcessEnvironment(entorno);
    const QString programa = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    proceso.start(strace,
                  QStringList{"-ff", "-qq", "-e", "trace=openat,fsync,fdatasync,rename,renameat,renameat2,linkat", "-o",
                              registro, programa,
                              "--gtest_filter=ArchivoDeArbolTest.ASaveReachesTheDiskBeforeItReplacesTheOldFile"});
    ASSERT_TRUE(proceso.waitForFinished(60000));
    ASSERT_EQ(proceso.exitCode(), 0) << proceso.readAllStandardError().toStdString();

    // One list of calls for each thread (strace splits a call that another thread interrupts over two
    // lines otherwise); the save runs in one of them.
    const QString nombre = QRegularExpression::escape(carpeta.path());
    const QRegularExpression abierto("openat\\(.*\"(" + nombre + "(/[^\"]*)?)\", ([A-Z_|]+).*= (\\d+)$");
    const QRegularExpression sincronizado("^f(?:data)?sync\\((\\d+)");
    const QRegularExpression renombrado("(?:rename(?:at2?)?|linkat)\\(.*\"" + nombre + "/tarea\\.arb\"");
    QStringList orden;
    const QStringList hilos = QDir(carpeta.path()).entryList({QStringLiteral("llamadas.txt.*")}, QDir::Files);
    ASSERT_FALSE(hilos.isEmpty());
    for (const QString& hilo : hilos) {
        QFile llamadas(carpeta.filePath(hilo));
        ASSERT_TRUE(llamadas.open(QIODevice::ReadOnly));
        // The descriptors of the new file (made in the folder, with or without a name of its own) and
        // of the folder, then the order of the calls on them.
        QString temporal;
        QString carpetaFd;
        QStringList enElHilo;
        for (const QString& linea : QString::fromLocal8Bit(llamadas.readAll()).split('\n')) {
            if (const auto m = abierto.match(linea); m.hasMatch()) {
                // A number closed and given again names the latest file opened.
                if (m.captured(3).contains("O_DIRECTORY")) {
                    carpetaFd = m.captured(4);
                    if (temporal == carpetaFd)
                        temporal.clear();
                } else if (m.captured(1) != destino) {
                    temporal = m.captured(4);
                    if (carpetaFd == temporal)
                        carpetaFd.clear();
                }
            } else if (const auto m = sincronizado.match(linea); m.hasMatch()) {
                const QString cual = m.captured(1) == temporal ? "el archivo nuevo"
                    : m.captured(1) == carpetaFd               ? "la carpeta"
                                                               : "otro";
                if (enElHilo.isEmpty() || enElHilo.constLast() != cual)
                    enElHilo << cual;
            } else if (renombrado.match(linea).hasMatch()
                       && (enElHilo.isEmpty() || enElHilo.constLast() != "reemplazo")) {
                enElHilo << "reemplazo";
            }
        }
        enElHilo.removeAll("otro");
        if (enElHilo.contains("reemplazo"))
            orden << enElHilo;
    }
    EXPECT_EQ(orden.join(", ").toStdString(), "el archivo nuevo, reemplazo, la carpeta");
    EXPECT_EQ(QFile(destino).size(), 5);
}

} // namespace
