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
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

const QString Titulo = QStringLiteral("Quelmira");
const QString TituloGuardar = QStringLiteral("Guardar Arbol Binario Ordenado Como ...");
const QString TituloAbrir = QStringLiteral("Abrir Arbol Binario Ordenado ...");
const QString NoSePudoAbrir = QStringLiteral("No se pudo abrir el archivo");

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

    void aFailedSaveLeavesTheOldFileWhole()
    {
        if (::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        QTemporaryDir soloLectura;
        const QString archivo = soloLectura.filePath("viejo.arb");
        Escribir(archivo, Arbol538);
        QFile::setPermissions(soloLectura.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Construir({9});
        Dialogos dialogos;
        dialogos.Archivo(TituloGuardar, archivo);
        dialogos.EnVentana(TituloGuardar, [](QWidget* pregunta) {
            qobject_cast<QMessageBox*>(pregunta)->button(QMessageBox::Yes)->click();
        });
        dialogos.Aceptar(Titulo, NoSePudoAbrir);
        Ejecutar("Guardar", dialogos);
        QFile::setPermissions(soloLectura.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(Leer(archivo), Arbol538);
    }
};

QUELMIRA_PRUEBA(PruebaArchivos)

#include "PruebaArchivos.moc"
