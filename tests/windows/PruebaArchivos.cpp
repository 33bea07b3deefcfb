#include "Aplicacion.h"
#include "Arboles.h"
#include "Dialogos.h"
#include "Prueba.h"
#include "Ventanas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString Titulo = QStringLiteral("Quelmira");
const QString TituloGuardar = QStringLiteral("Guardar Arbol Binario Ordenado Como ...");
const QString TituloAbrir = QStringLiteral("Abrir Arbol Binario Ordenado ...");
const QString NoSePudoAbrir = QStringLiteral("No se pudo abrir el archivo");
const QString NoSePudoGuardar = QStringLiteral("No se pudo guardar el archivo");

enum class Disco
{
    Libre,
    Lleno,
    SoloLectura
};

// A small file system mounted over a folder for one test and unmounted after it, so that a full
// disk and a read-only folder are real (a permission alone does not stop the superuser). Mounting
// needs the superuser; where it fails, Error says why, and the test skips (fails where
// QUELMIRA_SIN_OMITIR is set, as CI sets it).
class Montaje
{
public:
    explicit Montaje(const QString& carpeta)
        : carpeta_(carpeta)
    {
        montado_ = Ejecutar({"mount", "-t", "tmpfs", "-o", "size=256k", "quelmira-prueba", carpeta_});
    }
    ~Montaje()
    {
        if (montado_)
            Ejecutar({"umount", carpeta_});
    }
    Montaje(const Montaje&) = delete;
    Montaje& operator=(const Montaje&) = delete;

    bool Montado() const { return montado_; }
    QString Error() const { return QStringLiteral("cannot mount a small file system here: ") + error_; }

    // Writes a file of the given name until the file system has no room left.
    bool Llenar(const QString& nombre)
    {
        QFile relleno(QDir(carpeta_).filePath(nombre));
        if (!relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray bloque(4096, 'x');
        while (relleno.write(bloque) > 0) { }
        while (relleno.write(bloque.left(1)) > 0) { }
        return true;
    }

    bool SoloLectura() { return Ejecutar({"mount", "-o", "remount,ro", carpeta_}); }

private:
    bool Ejecutar(QStringList orden)
    {
        QProcess proceso;
        proceso.setProcessChannelMode(QProcess::MergedChannels);
        const QString programa = orden.takeFirst();
        proceso.start(programa, orden);
        const bool bien
            = proceso.waitForFinished(10000) && proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0;
        if (!bien)
            error_ = programa + QStringLiteral(": ") + QString::fromLocal8Bit(proceso.readAll()).trimmed()
                + proceso.errorString();
        return bien;
    }

    QString carpeta_;
    bool montado_ = false;
    QString error_;
};

QString Preorden(const Arbin* a)
{
    std::string texto;
    Arbin::Preorden(a, texto);
    return QString::fromStdString(texto);
}

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(missing)");
}

void Escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.write(bytes);
}

const QByteArray Arbol538 = QByteArray::fromHex("050000000100000002000000"
                                                "03000000ffffffffffffffff"
                                                "08000000ffffffffffffffff");

} // namespace

Q_DECLARE_METATYPE(Disco)

class PruebaArchivos : public QObject
{
    Q_OBJECT

    TForm1* ventana = nullptr;
    QTemporaryDir carpeta;

    QAction* Accion(const char* nombre) { return ventana->findChild<QAction*>(QLatin1String(nombre)); }
    QString Ruta(const QString& nombre) { return carpeta.filePath(nombre); }

    void Ejecutar(const char* accion, Dialogos& dialogos)
    {
        Accion(accion)->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
    }

    void Construir(std::initializer_list<int> elementos)
    {
        Accion("Nuevo")->trigger();
        for (int e : elementos) {
            Dialogos dialogos;
            dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", QString::number(e));
            Ejecutar("Insertar", dialogos);
        }
    }

    void Guardar(const QString& ruta)
    {
        Dialogos dialogos;
        dialogos.Archivo(TituloGuardar, ruta);
        Ejecutar("Guardar", dialogos);
    }

    void Abrir(const QString& ruta)
    {
        Dialogos dialogos;
        dialogos.Archivo(TituloAbrir, ruta);
        Ejecutar("Abrir", dialogos);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        ventana = Form1;
        ventana->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
    }

    void dialogsStartInTheProgramsTreeFolder_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("abrir") << "Abrir" << TituloAbrir;
        QTest::newRow("guardar") << "Guardar" << TituloGuardar;
    }

    void dialogsStartInTheProgramsTreeFolder()
    {
        QFETCH(QString, accion);
        QFETCH(QString, titulo);
        const QString caption = ventana->windowTitle();
        Dialogos dialogos;
        dialogos.EnVentana(titulo, [this](QWidget* widget) {
            auto* dialogo = qobject_cast<QFileDialog*>(widget);
            QVERIFY(dialogo);
            QCOMPARE(QDir(dialogo->directory()).absolutePath(), QDir(ventana->Directorio + "Archivos").absolutePath());
            QCOMPARE(dialogo->nameFilters(), QStringList{"Quelmira (*.arb)"});
            QCOMPARE(dialogo->defaultSuffix(), "arb");
            QCOMPARE(dialogo->selectedFiles().value(0), QDir(dialogo->directory()).filePath("Arbol.arb"));
            QVERIFY(!dialogo->testOption(QFileDialog::DontConfirmOverwrite));
            dialogo->reject();
        });
        Accion(qPrintable(accion))->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(ventana->windowTitle(), caption); // cancelled: nothing happens
        // The sample trees come with the program.
        QVERIFY(QFile::exists(ventana->Directorio + "Archivos/Completo.arb"));
    }

    void savesTheRecordsAndOpensThemBack()
    {
        Construir({5, 3, 8});
        Guardar(Ruta("Arbol538"));
        const QString archivo = Ruta("Arbol538.arb"); // the extension is added
        QCOMPARE(Leer(archivo), Arbol538);
        QCOMPARE(ventana->windowTitle(), "Quelmira - " + QDir::toNativeSeparators(archivo));
        QCOMPARE(ventana->TextoPanel(8), "Presione F1 si necesita Ayuda");

        Accion("Inorden")->trigger();
        QKeySequence nuevo(Qt::Key_F3);
        QCOMPARE(Accion("Nuevo")->shortcut(), nuevo);
        Accion("Nuevo")->trigger();
        QCOMPARE(ventana->windowTitle(), "Quelmira - Nuevo.arb");
        QVERIFY(!ventana->Raiz());
        QCOMPARE(ventana->findChild<QLineEdit*>("Edit1")->text(), "");

        Abrir(archivo);
        QCOMPARE(Preorden(ventana->Raiz()), "5 , 3 , 8 , ");
        QCOMPARE(ventana->windowTitle(), "Quelmira - " + QDir::toNativeSeparators(archivo));
        QCOMPARE(ventana->Raiz()->Y, 32); // drawn

        // Saving what was opened gives the same bytes; the existing file is replaced after asking.
        Dialogos dialogos;
        dialogos.Archivo(TituloGuardar, archivo);
        dialogos.EnVentana(TituloGuardar, [](QWidget* pregunta) {
            auto* caja = qobject_cast<QMessageBox*>(pregunta);
            QVERIFY(caja);
            caja->button(QMessageBox::Yes)->click();
        });
        Ejecutar("Guardar", dialogos);
        QCOMPARE(Leer(archivo), Arbol538);
    }

    void theEmptyTreeIsAnEmptyFileAndOpensEmpty()
    {
        Construir({});
        Guardar(Ruta("vacio.arb"));
        QCOMPARE(Leer(Ruta("vacio.arb")), QByteArray());
        Construir({4});
        Abrir(Ruta("vacio.arb"));
        QVERIFY(!ventana->Raiz());
    }

    void aDamagedOrMissingFileIsRefusedAndTheTreeStays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncado") << Arbol538.left(35);
        QTest::newRow("enlace hacia atras") << QByteArray::fromHex("05000000ffffffff0000000"
                                                                   "0");
        QTest::newRow("enlace fuera") << QByteArray::fromHex("0500000001000000ffffffff");
        QTest::newRow("no existe") << QByteArray();
    }

    void aDamagedOrMissingFileIsRefusedAndTheTreeStays()
    {
        QFETCH(QByteArray, bytes);
        const QString archivo = Ruta(QStringLiteral("%1.arb").arg(QTest::currentDataTag()));
        if (!bytes.isEmpty())
            Escribir(archivo, bytes);
        Construir({7, 2});
        Dialogos dialogos;
        dialogos.Archivo(TituloAbrir, archivo);
        dialogos.Aceptar(Titulo, NoSePudoAbrir);
        Ejecutar("Abrir", dialogos);
        QCOMPARE(Preorden(ventana->Raiz()), "7 , 2 , ");
        QCOMPARE(ventana->windowTitle(), "Quelmira - " + QDir::toNativeSeparators(archivo));
    }

    void aSaveThatCannotBeWrittenSaysSo()
    {
        Construir({1});
        Dialogos dialogos;
        dialogos.Archivo(TituloGuardar, QStringLiteral("/proc/quelmira-prueba.arb"));
        dialogos.Aceptar(Titulo, NoSePudoAbrir);
        Ejecutar("Guardar", dialogos);
    }

    void aFailedSaveSaysSoAndLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<Disco>("disco");
        QTest::addColumn<QString>("nombre"); // as typed in the dialog
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sobrescribir con el disco lleno") << Disco::Lleno << "viejo.arb" << NoSePudoGuardar;
        QTest::newRow("nombre nuevo con el disco lleno") << Disco::Lleno << "nuevo.arb" << NoSePudoGuardar;
        QTest::newRow("carpeta de solo lectura") << Disco::SoloLectura << "viejo.arb" << NoSePudoAbrir;
        QTest::newRow("nombre nuevo en solo lectura") << Disco::SoloLectura << "nuevo.arb" << NoSePudoAbrir;
        // The dialog walks into a folder whose name is typed: the folder takes the name while the
        // sweep plays, after the dialog has closed.
        QTest::newRow("el nombre de una carpeta") << Disco::Libre << "nuevo.arb" << NoSePudoAbrir;
    }

    // On a small file system of the test's own: the old file keeps every byte, the message says
    // what went wrong, and no new or temporary file is left behind.
    void aFailedSaveSaysSoAndLeavesTheOldFileWhole()
    {
        QFETCH(Disco, disco);
        QFETCH(QString, nombre);
        QFETCH(QString, mensaje);
        QTemporaryDir punto;
        Montaje montaje(punto.path());
        if (!montaje.Montado()) {
            if (qEnvironmentVariableIsSet("QUELMIRA_SIN_OMITIR"))
                QFAIL(qPrintable(montaje.Error()));
            QSKIP(qPrintable(montaje.Error()));
        }
        const QDir carpeta(punto.path());
        Escribir(carpeta.filePath("viejo.arb"), Arbol538);
        QStringList antes{"viejo.arb"};
        QTimer vigia;
        if (disco == Disco::Lleno) {
            QVERIFY(montaje.Llenar("relleno"));
            antes << "relleno";
        } else if (disco == Disco::SoloLectura) {
            QVERIFY(montaje.SoloLectura());
        } else {
            antes << nombre;
            connect(&vigia, &QTimer::timeout, this, [&] {
                if (ventana->TextoPanel(8) == "Guardando Archivo..." && carpeta.mkdir(nombre))
                    vigia.stop();
            });
            vigia.start(5);
        }

        Construir({9, 4, 12});
        Dialogos dialogos;
        dialogos.Archivo(TituloGuardar, carpeta.filePath(nombre));
        if (nombre == "viejo.arb") {
            dialogos.EnVentana(TituloGuardar, [](QWidget* pregunta) {
                qobject_cast<QMessageBox*>(pregunta)->button(QMessageBox::Yes)->click();
            });
        }
        dialogos.Aceptar(Titulo, mensaje);
        Ejecutar("Guardar", dialogos);

        QCOMPARE(Leer(carpeta.filePath("viejo.arb")), Arbol538);
        antes.sort();
        QCOMPARE(carpeta.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), antes);
        QVERIFY(Preorden(ventana->Raiz()) == "9 , 4 , 12 , "); // the tree on screen stays
    }
};

QUELMIRA_PRUEBA(PruebaArchivos)

#include "PruebaArchivos.moc"
