#include "CarpetaArboles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// A folder that the user running the tests cannot write, as an installed program's folder is. A
// permission alone does not stop the superuser: as root an empty read-only file system is mounted
// over it for the test's time. Error says why that failed; the test then skips (fails in CI, where
// QUELMIRA_SIN_OMITIR is set).
class SoloLectura
{
public:
    explicit SoloLectura(const QString& carpeta)
        : carpeta_(QFile::encodeName(carpeta).toStdString())
    {
        QDir().mkpath(carpeta);
        if (geteuid() == 0) {
            montado_ = mount("quelmira-prueba", carpeta_.c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0;
            if (!montado_)
                error_ = std::string("cannot mount a read-only file system here: ") + std::strerror(errno);
        } else if (!QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner)) {
            error_ = "cannot take the write permission away";
        }
    }
    ~SoloLectura()
    {
        if (montado_)
            umount2(carpeta_.c_str(), 0);
        else
            QFile::setPermissions(QFile::decodeName(carpeta_.c_str()),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    SoloLectura(const SoloLectura&) = delete;
    SoloLectura& operator=(const SoloLectura&) = delete;

    const std::string& Error() const { return error_; }

private:
    std::string carpeta_;
    bool montado_ = false;
    std::string error_;
};

#define REQUERIR_SOLO_LECTURA(soloLectura)                                                                             \
    if (!(soloLectura).Error().empty()) {                                                                              \
        if (std::getenv("QUELMIRA_SIN_OMITIR"))                                                                        \
            FAIL() << (soloLectura).Error();                                                                           \
        GTEST_SKIP() << (soloLectura).Error();                                                                         \
    }

QString Con(const QString& carpeta)
{
    return QDir::toNativeSeparators(carpeta) + QDir::separator();
}

void Escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    ASSERT_EQ(archivo.write(bytes), bytes.size());
}

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(missing)");
}

} // namespace

// Where the dialogs start, for a program folder as a build, a copy or an installation leaves it.
TEST(CarpetaDeArboles, BesideTheProgramWhileItCanBeWrittenElseTheStudentsOwn)
{
    enum class Archivos
    {
        Escribible,
        SoloLectura,
        Falta, // in a program folder that can be written
        FaltaEnSoloLectura, // in one that cannot
    };
    const struct
    {
        const char* Caso;
        Archivos Estado;
        bool ConDocumentos;
        bool Propia; // the student's own folder, or the one beside the program
    } casos[] = {
        {"a build, or a copy in the home", Archivos::Escribible, true, false},
        {"an installed program", Archivos::SoloLectura, true, true},
        {"a copy without sample trees", Archivos::Falta, true, false},
        {"an installation without sample trees", Archivos::FaltaEnSoloLectura, true, true},
        {"no documents folder known", Archivos::SoloLectura, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        QTemporaryDir raiz;
        ASSERT_TRUE(raiz.isValid());
        const QString programa = raiz.filePath("programa con espacios y eñe");
        ASSERT_TRUE(QDir().mkpath(programa));
        std::unique_ptr<SoloLectura> protegida;
        if (caso.Estado == Archivos::Escribible || caso.Estado == Archivos::SoloLectura) {
            ASSERT_TRUE(QDir(programa).mkdir("Archivos"));
        }
        if (caso.Estado == Archivos::SoloLectura)
            protegida = std::make_unique<SoloLectura>(programa + "/Archivos");
        if (caso.Estado == Archivos::FaltaEnSoloLectura)
            protegida = std::make_unique<SoloLectura>(programa);
        if (protegida) {
            REQUERIR_SOLO_LECTURA(*protegida);
        }
        const QString documentos = caso.ConDocumentos ? raiz.filePath("Documentos") : QString();

        const QString elegida = ElegirCarpetaDeArboles(Con(programa), documentos);

        EXPECT_EQ(elegida.toStdString(),
                  (caso.Propia ? Con(documentos + "/Quelmira") : Con(programa + "/Archivos")).toStdString());
        // Choosing makes nothing.
        EXPECT_FALSE(QFileInfo::exists(raiz.filePath("Documentos")));
    }
}

// The student's own folder is made with a copy of every sample tree, which the student can change
// although the installed ones are read-only; the documents folder is made too if it is missing.
TEST(CarpetaDeArboles, TheOwnFolderIsMadeWithCopiesOfTheSamplesTheStudentCanWrite)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QDir ejemplos(raiz.filePath("Archivos"));
    ASSERT_TRUE(QDir().mkpath(ejemplos.path()));
    const struct
    {
        const char* Nombre;
        QByteArray Bytes;
    } muestras[] = {
        {"Completo.arb", QByteArray("\x05\0\0\0\xff\xff\xff\xff\xff\xff\xff\xff", 12)},
        {"Para eliminar.arb", QByteArray(24, '\x01')},
        {"Vacio.avl", QByteArray()},
    };
    for (const auto& muestra : muestras) {
        Escribir(ejemplos.filePath(muestra.Nombre), muestra.Bytes);
        QFile::setPermissions(ejemplos.filePath(muestra.Nombre), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    }
    const QString propia = Con(raiz.filePath("Documentos/Quelmira"));

    ASSERT_TRUE(CrearCarpetaPropia(propia, ejemplos.path()));

    QStringList nombres;
    for (const auto& muestra : muestras) {
        const QString copia = QDir(propia).filePath(muestra.Nombre);
        EXPECT_EQ(Leer(copia), muestra.Bytes) << muestra.Nombre;
        EXPECT_TRUE(QFile::permissions(copia) & QFileDevice::WriteOwner) << muestra.Nombre;
        nombres << muestra.Nombre;
    }
    EXPECT_EQ(QDir(propia).entryList(QDir::Files, QDir::Name), nombres);

    // Made once: what the student deleted or changed there stays so.
    ASSERT_TRUE(QFile::remove(QDir(propia).filePath("Completo.arb")));
    Escribir(QDir(propia).filePath("Vacio.avl"), "mio");
    ASSERT_TRUE(CrearCarpetaPropia(propia, ejemplos.path()));
    EXPECT_FALSE(QFile::exists(QDir(propia).filePath("Completo.arb")));
    EXPECT_EQ(Leer(QDir(propia).filePath("Vacio.avl")), QByteArray("mio"));
}

// A folder that cannot be made is only reported: the dialog then opens elsewhere.
TEST(CarpetaDeArboles, AnOwnFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    SoloLectura documentos(raiz.filePath("Documentos"));
    REQUERIR_SOLO_LECTURA(documentos);
    EXPECT_FALSE(CrearCarpetaPropia(Con(raiz.filePath("Documentos/Quelmira")), raiz.filePath("Archivos")));
    EXPECT_FALSE(QFileInfo::exists(raiz.filePath("Documentos/Quelmira")));
}
