#include "app/CarpetaArboles.h"

#include "SoloLectura.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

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

// Where the dialogs start, for a program folder as a build, a copy or an installation leaves it. An
// installed program never starts in its own folder, even for root, who can write there.
TEST(CarpetaDeArboles, BesideTheProgramWhileItCanBeWrittenElseTheStudentsOwn)
{
    enum class Archivos
    {
        Escribible,
        SoloLectura,
        Falta, // in a program folder that can be written
        FaltaEnSoloLectura, // in one that cannot
    };
    enum class Elegida
    {
        Junto, // the "Archivos" folder beside the program
        Propia, // "Quelmira" in the documents folder
        PropiaEnCasa, // "Quelmira" in the home folder
    };
    const struct
    {
        const char* Caso;
        Archivos Estado;
        bool ConDocumentos;
        bool Instalado;
        Elegida Esperada;
    } casos[] = {
        {"a build, or a copy in the home", Archivos::Escribible, true, false, Elegida::Junto},
        {"a program folder the student cannot write", Archivos::SoloLectura, true, false, Elegida::Propia},
        {"a copy without sample trees", Archivos::Falta, true, false, Elegida::Junto},
        {"a read-only folder without sample trees", Archivos::FaltaEnSoloLectura, true, false, Elegida::Propia},
        {"no documents folder known", Archivos::SoloLectura, false, false, Elegida::Junto},
        {"installed, run by root, who can write there", Archivos::Escribible, true, true, Elegida::Propia},
        {"installed, run by a student", Archivos::SoloLectura, true, true, Elegida::Propia},
        {"installed without sample trees, run by root", Archivos::Falta, true, true, Elegida::Propia},
        {"installed, no documents folder known", Archivos::Escribible, false, true, Elegida::PropiaEnCasa},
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

        const QString elegida = ElegirCarpetaDeArboles(Con(programa), documentos, caso.Instalado);

        const QString esperada = caso.Esperada == Elegida::Junto ? Con(programa + "/Archivos")
            : caso.Esperada == Elegida::Propia                   ? Con(documentos + "/Quelmira")
                                                                 : Con(QDir::homePath() + "/Quelmira");
        EXPECT_EQ(elegida.toStdString(), esperada.toStdString());
        // Choosing makes nothing.
        EXPECT_FALSE(QFileInfo::exists(raiz.filePath("Documentos")));
        EXPECT_EQ(QDir(programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                  caso.Estado == Archivos::Escribible || caso.Estado == Archivos::SoloLectura ? 1 : 0);
    }
}

// The program runs from its installed place where the install rules left their mark beside it, and
// nowhere else: a build's program folder has none.
TEST(CarpetaDeArboles, InstalledWhereTheInstallRulesLeftTheirMark)
{
    enum class Marca
    {
        Archivo,
        Falta,
        Carpeta,
    };
    const struct
    {
        const char* Caso;
        Marca Estado;
        bool Instalado;
    } casos[] = {
        {"the installed program's folder", Marca::Archivo, true},
        {"a build's program folder", Marca::Falta, false},
        {"a folder named as the mark", Marca::Carpeta, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        QTemporaryDir raiz;
        ASSERT_TRUE(raiz.isValid());
        const QString programa = raiz.filePath("lib/quelmira");
        ASSERT_TRUE(QDir().mkpath(programa + "/Archivos"));
        if (caso.Estado == Marca::Archivo)
            Escribir(QDir(programa).filePath(MarcaDeInstalado), "instalado\n");
        if (caso.Estado == Marca::Carpeta) {
            ASSERT_TRUE(QDir(programa).mkdir(MarcaDeInstalado));
        }
        EXPECT_EQ(ProgramaInstalado(Con(programa)), caso.Instalado);
    }
}

// Where a dialog starts when the student's own folder cannot be used: a home that can be read, even
// one that cannot be written, else the root folder; never a relative name, which would be the
// working directory.
TEST(CarpetaDeArboles, WithoutTheOwnFolderTheDialogsStartInTheHomeElseTheRoot)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QString casa = raiz.filePath("casa de la estudiante");
    ASSERT_TRUE(QDir().mkpath(casa));
    Escribir(raiz.filePath("archivo"), "no es una carpeta");
    const QString bloqueada = raiz.filePath("bloqueada");
    SoloLectura soloLectura(bloqueada);
    REQUERIR_SOLO_LECTURA(soloLectura);
    const struct
    {
        const char* Caso;
        QString Casa;
        QString Esperada;
    } casos[] = {
        {"a home", casa, Con(casa)},
        {"a home given with a separator", casa + "/", Con(casa)},
        {"a read-only home", bloqueada, Con(bloqueada)},
        {"a home that does not exist", raiz.filePath("nadie"), QDir::rootPath()},
        {"a home that is a file", raiz.filePath("archivo"), QDir::rootPath()},
        {"no home", QString(), QDir::rootPath()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        EXPECT_EQ(CarpetaDeReserva(caso.Casa).toStdString(), caso.Esperada.toStdString());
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
