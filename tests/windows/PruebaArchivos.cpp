#include "Dialogos.h"
#include "Prueba.h"
#include "app/Aplicacion.h"
#include "app/ArchivoDeArbol.h"
#include "app/CajaDibujo.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

using ArbolesDePrueba::Archivo;

const QByteArray Arbol538 = Bytes(Archivo({{5, 1, 2}, {3, -1, -1}, {8, -1, -1}}));

// A tree window that keeps its tree in files, as the file tests reach it.
struct ConArchivos
{
    VentanaArbol* Ventana;
    QString Sufijo; // of its commands' names
    QString Titulo; // its caption: this, " - " and the file's name
    QString TituloNuevo;
    QString TituloAbrir;
    QString TituloGuardar;
    QString Filtro;
    QString Propuesto; // the name the dialogs propose
    std::function<QString()> Arbol; // its tree as text: the preorder, or the shape
    QString Vacio; // the empty tree as Arbol gives it

    QString Extension() const { return QFileInfo(Propuesto).suffix(); }
};

ConArchivos Principal()
{
    return {Form1,
            QString(),
            "Quelmira",
            "Quelmira - Nuevo.arb",
            TituloAbrir,
            TituloGuardar,
            "Quelmira (*.arb)",
            "Arbol.arb",
            [] { return Preorden(Form1->Raiz()); },
            ""};
}

ConArchivos Balanceado()
{
    return {Form4,
            "AVL",
            "Quelmira Balanceados AVL",
            "Quelmira Balanceados AVL - Nuevoavl.avl",
            "Abrir Arbol Binario Balanceado AVL ...",
            "Guardar Arbol Binario Balanceado AVL Como ...",
            "Arboles Binarios Balanceados AVL (*.avl)",
            "Arbolavl.avl",
            [] { return Forma(Form4->Raiz()); },
            "-"};
}

ConArchivos DosTres()
{
    return {Form6,
            QString(),
            "Arboles 123",
            "Arboles 123 - Nuevo123.a13",
            "Abrir Arbol 123 ...",
            "Guardar Arbol 123 Como ...",
            "Arboles 123 (*.a13)",
            "Arbol123.a13",
            [] { return Forma(Form6->Raiz()); },
            ""};
}

} // namespace

Q_DECLARE_METATYPE(Disco)
Q_DECLARE_METATYPE(ConArchivos)

class PruebaArchivos : public QObject
{
    Q_OBJECT

    TForm1* ventana = Form1;
    Alumno alumno{Form1};
    QTemporaryDir carpeta;

    QString Ruta(const QString& nombre) { return carpeta.filePath(nombre); }

    // The window shown, maximised and active, as the student has it in front of them.
    static void Mostrar(const ConArchivos& v)
    {
        v.Ventana->showMaximized();
        QVERIFY(Activar(v.Ventana));
    }

    static void Ventanas()
    {
        QTest::addColumn<ConArchivos>("ventana");
        QTest::newRow("principal") << Principal();
        QTest::newRow("AVL") << Balanceado();
        QTest::newRow("2-3") << DosTres();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        ventana->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
    }

    // Only the main window stays on screen between tests.
    void cleanup()
    {
        for (QWidget* otra : std::initializer_list<QWidget*>{Form4, Form6}) {
            otra->hide();
            // As a window shown modally once is left; shown again as a test shows it, it is a plain window.
            otra->setWindowModality(Qt::NonModal);
        }
    }

    void dialogsStartInTheProgramsTreeFolder_data()
    {
        QTest::addColumn<ConArchivos>("ventana");
        QTest::addColumn<bool>("guardar");
        for (const auto& [nombre, ventana] :
             {std::pair{"principal", Principal()}, {"AVL", Balanceado()}, {"2-3", DosTres()}}) {
            QTest::addRow("%s, abrir", nombre) << ventana << false;
            QTest::addRow("%s, guardar", nombre) << ventana << true;
        }
    }

    // The dialog offers the window's own files from the folder of sample trees beside the program,
    // proposes its own name and asks before a file is replaced; cancelled, nothing happens.
    void dialogsStartInTheProgramsTreeFolder()
    {
        QFETCH(ConArchivos, ventana);
        QFETCH(bool, guardar);
        Mostrar(ventana);
        const QString caption = ventana.Ventana->windowTitle();
        Dialogos dialogos;
        dialogos.EnVentana(guardar ? ventana.TituloGuardar : ventana.TituloAbrir, [&](QWidget* widget) {
            auto* dialogo = qobject_cast<QFileDialog*>(widget);
            QVERIFY(dialogo);
            QCOMPARE(QDir(dialogo->directory()).absolutePath(), QDir(Form1->Directorio + "Archivos").absolutePath());
            QCOMPARE(dialogo->nameFilters(), QStringList{ventana.Filtro});
            QCOMPARE(dialogo->defaultSuffix(), ventana.Extension());
            QCOMPARE(dialogo->selectedFiles().value(0), QDir(dialogo->directory()).filePath(ventana.Propuesto));
            QVERIFY(!dialogo->testOption(QFileDialog::DontConfirmOverwrite));
            dialogo->reject();
        });
        Alumno(ventana.Ventana, ventana.Sufijo).Ejecutar((guardar ? "Guardar" : "Abrir") + ventana.Sufijo, dialogos);
        QCOMPARE(ventana.Ventana->windowTitle(), caption);
        // The sample trees come with the program.
        QVERIFY(QFile::exists(Form1->Directorio + "Archivos/Completo.arb"));
    }

    void savesTheRecordsAndOpensThemBack_data()
    {
        QTest::addColumn<ConArchivos>("ventana");
        QTest::addColumn<QList<int>>("elementos");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("primero"); // the first record, byte by byte
        QTest::addColumn<QString>("arbol");
        QTest::newRow("principal") << Principal() << QList<int>{5, 3, 8} << Arbol538
                                   << QByteArray("05 00 00 00 01 00 00 00 02 00 00 00") << "5 , 3 , 8 , ";
        QTest::newRow("AVL") << Balanceado() << QList<int>{2, 1, 3}
                             << Bytes(Archivo({{2, 1, 2}, {1, -1, -1}, {3, -1, -1}}))
                             << QByteArray("02 00 00 00 01 00 00 00 02 00 00 00") << "2(1,3)";
        QTest::newRow("2-3") << DosTres() << QList<int>{50, 30, 70, 40, 20, 60, 80, 10}
                             << Bytes(ArbolesDePrueba::Archivo123({{30, 1, 2, 50, 3},
                                                                   {10, -1, -1, 20, -1},
                                                                   {40, -1, -1, -1, -1},
                                                                   {60, -1, -1, 70, 4},
                                                                   {80, -1, -1, -1, -1}}))
                             << QByteArray("1E 00 00 00 01 00 00 00 02 00 00 00 32 00 00 00 03 00 00 00")
                             << "[30 50]([10 20],[40],[60 70](,,[80]))";
    }

    void savesTheRecordsAndOpensThemBack()
    {
        QFETCH(ConArchivos, ventana);
        QFETCH(QList<int>, elementos);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, primero);
        QFETCH(QString, arbol);
        Mostrar(ventana);
        VentanaArbol* w = ventana.Ventana;
        const Alumno alumno(w, ventana.Sufijo);
        alumno.Construir(elementos);
        const QImage dibujado = Caja(w)->Imagen().copy();
        const QString nombre = QTest::currentDataTag();
        alumno.Guardar(ventana.TituloGuardar, Ruta(nombre));
        const QString archivo = Ruta(nombre + "." + ventana.Extension()); // the extension is added
        QCOMPARE(Leer(archivo), bytes);
        QCOMPARE(Leer(archivo).left((primero.size() + 1) / 3).toHex(' ').toUpper(), primero);
        QCOMPARE(w->windowTitle(), ventana.Titulo + " - " + QDir::toNativeSeparators(archivo));
        QCOMPARE(w->TextoPanel(8), "Presione F1 si necesita Ayuda");

        // Nuevo empties the tree, the caption and the traversal fields; opening brings the tree back
        // drawn as it was, and runs no traversal.
        alumno.Accion("Preorden" + ventana.Sufijo)->trigger();
        QCOMPARE(alumno.Accion("Nuevo" + ventana.Sufijo)->shortcut(), QKeySequence(Qt::Key_F3));
        alumno.Accion("Nuevo" + ventana.Sufijo)->trigger();
        QCOMPARE(w->windowTitle(), ventana.TituloNuevo);
        QCOMPARE(ventana.Arbol(), ventana.Vacio);
        for (const char* campo : {"Edit1", "Edit2", "Edit3"})
            QCOMPARE(Campo(w, campo)->text(), "");
        alumno.Abrir(ventana.TituloAbrir, archivo);
        QCOMPARE(ventana.Arbol(), arbol);
        QCOMPARE(w->windowTitle(), ventana.Titulo + " - " + QDir::toNativeSeparators(archivo));
        QCOMPARE(Caja(w)->Imagen(), dibujado);
        QCOMPARE(Campo(w, "Edit2")->text(), "");

        // Saving what was opened gives the same bytes; the existing file is replaced after asking.
        Dialogos dialogos;
        dialogos.Archivo(ventana.TituloGuardar, archivo);
        dialogos.EnVentana(ventana.TituloGuardar, [](QWidget* pregunta) {
            auto* caja = qobject_cast<QMessageBox*>(pregunta);
            QVERIFY(caja);
            caja->button(QMessageBox::Yes)->click();
        });
        alumno.Ejecutar("Guardar" + ventana.Sufijo, dialogos);
        QCOMPARE(Leer(archivo), bytes);
    }

    void theEmptyTreeIsAnEmptyFileAndOpensEmpty_data() { Ventanas(); }

    void theEmptyTreeIsAnEmptyFileAndOpensEmpty()
    {
        QFETCH(ConArchivos, ventana);
        Mostrar(ventana);
        const Alumno alumno(ventana.Ventana, ventana.Sufijo);
        const QString archivo = Ruta(QTest::currentDataTag() + QStringLiteral("-vacio.") + ventana.Extension());
        alumno.Construir({});
        alumno.Guardar(ventana.TituloGuardar, archivo);
        QCOMPARE(Leer(archivo), QByteArray());
        alumno.Construir({4});
        alumno.Abrir(ventana.TituloAbrir, archivo);
        QCOMPARE(ventana.Arbol(), ventana.Vacio);
    }

    void aDamagedOrMissingFileIsRefusedAndTheTreeStays_data()
    {
        QTest::addColumn<ConArchivos>("ventana");
        QTest::addColumn<QByteArray>("bytes"); // none: there is no such file
        QTest::addColumn<QString>("arbol"); // 7 and 2 as the window shows them
        using ArbolesDePrueba::Archivo123;
        const struct
        {
            const char* Caso;
            ConArchivos Ventana;
            QByteArray Bytes;
            QString Arbol;
        } filas[] = {
            {"principal, truncado", Principal(), Arbol538.left(35), "7 , 2 , "},
            {"principal, enlace a si mismo", Principal(), Bytes(Archivo({{5, -1, 0}})), "7 , 2 , "},
            {"principal, enlace fuera", Principal(), Bytes(Archivo({{5, 1, -1}})), "7 , 2 , "},
            {"principal, no existe", Principal(), QByteArray(), "7 , 2 , "},
            {"AVL, truncado", Balanceado(), Bytes(Archivo({{2, 1, -1}, {1, -1, -1}})).left(23), "7(2,-)"},
            {"AVL, enlace hacia atras", Balanceado(), Bytes(Archivo({{2, 1, -1}, {1, 0, -1}})), "7(2,-)"},
            {"AVL, enlace fuera", Balanceado(), Bytes(Archivo({{2, -1, 1}})), "7(2,-)"},
            {"AVL, no existe", Balanceado(), QByteArray(), "7(2,-)"},
            {"2-3, truncado", DosTres(), Bytes(Archivo123({{5, 1, -1, 8, -1}, {3, -1, -1, -1, -1}})).left(39), "[2 7]"},
            {"2-3, enlace a si mismo", DosTres(), Bytes(Archivo123({{5, -1, 0, 8, -1}})), "[2 7]"},
            {"2-3, clave menos uno", DosTres(), Bytes(Archivo123({{-1, -1, -1, -1, -1}})), "[2 7]"},
            {"2-3, no existe", DosTres(), QByteArray(), "[2 7]"},
        };
        for (const auto& f : filas)
            QTest::newRow(f.Caso) << f.Ventana << f.Bytes << f.Arbol;
    }

    void aDamagedOrMissingFileIsRefusedAndTheTreeStays()
    {
        QFETCH(ConArchivos, ventana);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, arbol);
        Mostrar(ventana);
        const QString archivo = QDir::toNativeSeparators(
            Ruta(QString(QTest::currentDataTag()).replace(", ", "-").replace(' ', '_') + "." + ventana.Extension()));
        if (!bytes.isEmpty())
            Escribir(archivo, bytes);
        const Alumno alumno(ventana.Ventana, ventana.Sufijo);
        alumno.Construir({7, 2});
        const QImage antes = Caja(ventana.Ventana)->Imagen().copy();
        Dialogos dialogos;
        dialogos.Archivo(ventana.TituloAbrir, archivo);
        dialogos.Aceptar(Titulo, NoSePudoAbrir);
        alumno.Ejecutar("Abrir" + ventana.Sufijo, dialogos);
        QCOMPARE(ventana.Arbol(), arbol);
        QCOMPARE(Caja(ventana.Ventana)->Imagen(), antes);
        QCOMPARE(ventana.Ventana->windowTitle(), ventana.Titulo + " - " + archivo);
    }

    void aSaveThatCannotBeWrittenSaysSo()
    {
        alumno.Construir({1});
        Dialogos dialogos;
        dialogos.Archivo(TituloGuardar, QStringLiteral("/proc/quelmira-prueba.arb"));
        dialogos.Aceptar(Titulo, NoSePudoAbrir);
        alumno.Ejecutar("Guardar", dialogos);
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
        std::optional<Momento> momento;
        if (disco == Disco::Lleno) {
            QVERIFY(montaje.Llenar("relleno"));
            antes << "relleno";
        } else if (disco == Disco::SoloLectura) {
            QVERIFY(montaje.SoloLectura());
        } else {
            antes << nombre;
            momento.emplace(ventana, 20, [&] {
                QCOMPARE(ventana->TextoPanel(8), "Guardando Archivo...");
                QVERIFY(carpeta.mkdir(nombre));
            });
        }

        alumno.Construir({9, 4, 12});
        Dialogos dialogos;
        dialogos.Archivo(TituloGuardar, carpeta.filePath(nombre));
        if (nombre == "viejo.arb") {
            dialogos.EnVentana(TituloGuardar, [](QWidget* pregunta) {
                qobject_cast<QMessageBox*>(pregunta)->button(QMessageBox::Yes)->click();
            });
        }
        dialogos.Aceptar(Titulo, mensaje);
        alumno.Ejecutar("Guardar", dialogos);

        QCOMPARE(Leer(carpeta.filePath("viejo.arb")), Arbol538);
        antes.sort();
        QCOMPARE(carpeta.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), antes);
        QVERIFY(Preorden(ventana->Raiz()) == "9 , 4 , 12 , "); // the tree on screen stays
    }

    void aFileNamedAtStartOpensInTheWindowOfItsKind_data()
    {
        QTest::addColumn<ConArchivos>("ventana");
        QTest::addColumn<QString>("nombre"); // of the file, in the test's folder
        QTest::addColumn<QByteArray>("bytes"); // none: there is no such file
        QTest::addColumn<bool>("relativo"); // named from the current folder
        QTest::addColumn<QString>("arbol"); // the tree shown then; the empty one when the file is refused
        using ArbolesDePrueba::Archivo123;
        const QByteArray a13 = Bytes(Archivo123({{30, 1, 2, 50, -1}, {10, -1, -1, -1, -1}, {40, -1, -1, -1, -1}}));
        const struct
        {
            const char* Caso;
            ConArchivos Ventana;
            const char* Nombre;
            QByteArray Bytes;
            bool Relativo;
            const char* Arbol;
        } filas[] = {
            {"arb", Principal(), "Árbol de la clase.arb", Arbol538, false, "5 , 3 , 8 , "},
            {"arb relativo", Principal(), "relativo.arb", Arbol538, true, "5 , 3 , 8 , "},
            {"arb dañado", Principal(), "dañado.arb", Arbol538.left(30), false, ""},
            {"avl", Balanceado(), "tarea.avl", Bytes(Archivo({{2, 1, 2}, {1, -1, -1}, {3, -1, -1}})), false, "2(1,3)"},
            {"avl con mayusculas", Balanceado(), "TAREA.AVL", Bytes(Archivo({{4, -1, -1}})), false, "4"},
            {"avl que no existe", Balanceado(), "no existe.avl", QByteArray(), false, "-"},
            {"a13", DosTres(), "tarea.a13", a13, true, "[30 50]([10],[40],)"},
            {"a13 dañado", DosTres(), "dañado.a13", a13.left(50), false, ""},
        };
        for (const auto& f : filas)
            QTest::newRow(f.Caso) << f.Ventana << QString::fromUtf8(f.Nombre) << f.Bytes << f.Relativo
                                  << QString::fromUtf8(f.Arbol);
    }

    // As start-up runs it with the program's argument, once the main window is on screen with its
    // empty tree: the file's window shows it as its Abrir command shows a file the dialog gave, with
    // the sweep, the caption and the refusal of a damaged or missing file; the main window hides
    // meanwhile, and comes back when the other window closes.
    void aFileNamedAtStartOpensInTheWindowOfItsKind()
    {
        QFETCH(ConArchivos, ventana);
        QFETCH(QString, nombre);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, relativo);
        QFETCH(QString, arbol);
        const QString archivo = QDir::toNativeSeparators(Ruta(nombre));
        if (!bytes.isEmpty())
            Escribir(archivo, bytes);
        alumno.Construir({});
        ventana.Ventana->setWindowTitle(ventana.TituloNuevo);
        const QString antes = QDir::currentPath();
        if (relativo)
            QVERIFY(QDir::setCurrent(carpeta.path()));

        const bool otra = ventana.Ventana != Form1;
        const bool rechazado = arbol.isEmpty() || arbol == ventana.Vacio;
        const QString caption = ventana.Titulo + " - " + archivo;
        {
            Dialogos dialogos;
            if (otra) // The window as its tree-type command opens it, before the file is read.
                dialogos.EnVentana(ventana.TituloNuevo, [](QWidget*) {});
            if (rechazado)
                dialogos.Aceptar(Titulo, NoSePudoAbrir);
            // Another window is shown modally, so what it shows is seen from inside its display,
            // once the file is read and answered, and the window is closed then.
            struct
            {
                bool Visto = false;
                bool Visible = false;
                bool PrincipalVisible = false;
                QString Arbol;
                QString Panel;
            } visto;
            QTimer vigia;
            connect(&vigia, &QTimer::timeout, this, [&] {
                if (ventana.Ventana->windowTitle() != caption || !dialogos.Cumplido())
                    return;
                vigia.stop();
                visto = {true, ventana.Ventana->isVisible(), Form1->isVisible(), ventana.Arbol(),
                         ventana.Ventana->TextoPanel(8)};
                if (otra)
                    ventana.Ventana->close();
            });
            vigia.start(10);
            bool terminado = false;
            QTimer::singleShot(0, ventana.Ventana, [&] {
                LasVentanas->AbrirAlEmpezar(relativo ? nombre : archivo);
                terminado = true;
            });
            QTRY_VERIFY2(terminado && visto.Visto, qPrintable(dialogos.Informe()));
            QDir::setCurrent(antes);
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
            QVERIFY(visto.Visible);
            QCOMPARE(visto.PrincipalVisible, !otra);
            QCOMPARE(visto.Arbol, rechazado ? ventana.Vacio : arbol);
            QCOMPARE(visto.Panel, "Presione F1 si necesita Ayuda");
        }
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->windowTitle(), otra ? "Quelmira - Nuevo.arb" : caption);

        // The next Abrir shows its dialog again.
        Mostrar(ventana);
        Dialogos otraVez;
        otraVez.EnVentana(ventana.TituloAbrir, [](QWidget* dialogo) { static_cast<QDialog*>(dialogo)->reject(); });
        Alumno(ventana.Ventana, ventana.Sufijo).Ejecutar("Abrir" + ventana.Sufijo, otraVez);
    }

    void aSaveDuringAnOpensSweepWaits_data() { Ventanas(); }

    // F2 pressed while an opening's sweep plays, onto the very file being opened, as a hurried
    // student does: the commands that would change or save the tree wait until the file is read,
    // so the file and the tree read from it stay whole.
    void aSaveDuringAnOpensSweepWaits()
    {
        QFETCH(ConArchivos, ventana);
        Mostrar(ventana);
        VentanaArbol* w = ventana.Ventana;
        const Alumno alumno(w, ventana.Sufijo);
        const QString archivo = Ruta(QStringLiteral("tarea-%1.").arg(QTest::currentDataTag()) + ventana.Extension());
        alumno.Construir({5, 3, 8});
        alumno.Guardar(ventana.TituloGuardar, archivo);
        const QByteArray bytes = Leer(archivo);
        const QString arbol = ventana.Arbol();
        alumno.Construir({});

        QAction* guardar = alumno.Accion("Guardar" + ventana.Sufijo);
        QAction* insertar = alumno.Accion("Insertar" + ventana.Sufijo);
        bool pulsado = false;
        bool retenidos = false;
        const Momento momento(w, 20, [&] {
            if (w->TextoPanel(8) != "Abriendo Archivo...")
                return;
            pulsado = true;
            retenidos = !guardar->isEnabled() && !insertar->isEnabled()
                && alumno.Accion(QStringLiteral("Contenido"))->isEnabled();
            w->activateWindow();
            QTest::keyClick(w, Qt::Key_F2);
        });
        // Were F2 to run, its dialog would be answered with the file being opened.
        Dialogos dialogos;
        dialogos.Archivo(ventana.TituloAbrir, archivo);
        dialogos.ResponderCualquiera(QString());
        QTimer respuesta;
        connect(&respuesta, &QTimer::timeout, this, [&] {
            if (auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                dialogo && dialogo->windowTitle() == ventana.TituloGuardar) {
                dialogo->selectFile(archivo);
                QMetaObject::invokeMethod(dialogo, "accept", Qt::QueuedConnection);
            } else if (auto* pregunta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                       pregunta && pregunta->windowTitle() == ventana.TituloGuardar) {
                pregunta->button(QMessageBox::Yes)->click();
            }
        });
        respuesta.start(10);
        alumno.Ejecutar("Abrir" + ventana.Sufijo, dialogos);
        QVERIFY(pulsado);
        QCOMPARE(Leer(archivo), bytes);
        QCOMPARE(ventana.Arbol(), arbol);
        QVERIFY(retenidos);
        // Once the file is read, the commands are back.
        QVERIFY(guardar->isEnabled());
        QVERIFY(insertar->isEnabled());
    }

    void whatIsNoRegularFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<ConArchivos>("ventana");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("alEmpezar"); // named on the command line, or in the dialog
        const struct
        {
            const char* Caso;
            ConArchivos Ventana;
            const char* Nombre;
        } filas[] = {
            {"enlace a /dev/zero", Principal(), "cero.arb"},
            {"enlace a /dev/urandom", Balanceado(), "azar.avl"},
            {"fifo", Principal(), "fifo.arb"},
            {"enlace a una fifo", DosTres(), "fifo-enlace.a13"},
            {"carpeta", Principal(), "carpeta.arb"},
            {"enlace a una carpeta", Balanceado(), "carpeta-enlace.avl"},
        };
        for (const auto& f : filas) {
            // The dialog walks into a folder whose name is typed: only the command line names one.
            if (!QByteArray(f.Caso).contains("carpeta"))
                QTest::addRow("%s, F4", f.Caso) << f.Ventana << QString::fromUtf8(f.Nombre) << false;
            QTest::addRow("%s, al empezar", f.Caso) << f.Ventana << QString::fromUtf8(f.Nombre) << true;
        }
    }

    // A device, a FIFO or a folder under a tree file's name: "No se pudo abrir el archivo" once the
    // sweep is over, with nothing read from a device and no wait for a FIFO's writer; the tree stays.
    void whatIsNoRegularFileIsRefusedAtOnce()
    {
        QFETCH(ConArchivos, ventana);
        QFETCH(QString, nombre);
        QFETCH(bool, alEmpezar);
        const QDir aqui(carpeta.path());
        if (!aqui.exists("fifo.arb")) {
            QCOMPARE(mkfifo(QFile::encodeName(Ruta("fifo.arb")).constData(), 0600), 0);
            QVERIFY(QFile::link(Ruta("fifo.arb"), Ruta("fifo-enlace.a13")));
            QVERIFY(QFile::link("/dev/zero", Ruta("cero.arb")));
            QVERIFY(QFile::link("/dev/urandom", Ruta("azar.avl")));
            QVERIFY(aqui.mkdir("carpeta.arb"));
            QVERIFY(QFile::link(Ruta("carpeta.arb"), Ruta("carpeta-enlace.avl")));
        }
        const QString archivo = Ruta(nombre);
        const bool otra = ventana.Ventana != Form1;
        if (alEmpezar) {
            alumno.Construir({});
            Form1->setWindowTitle("Quelmira - Nuevo.arb");
            const QString antes = ventana.Arbol();
            Dialogos dialogos;
            QString visto;
            if (otra) {
                dialogos.EnVentana(ventana.TituloNuevo, [](QWidget*) {});
            }
            dialogos.Aceptar(Titulo, NoSePudoAbrir);
            QTimer vigia;
            connect(&vigia, &QTimer::timeout, this, [&] {
                if (!dialogos.Cumplido())
                    return;
                vigia.stop();
                visto = ventana.Arbol();
                if (otra)
                    ventana.Ventana->close();
            });
            vigia.start(10);
            bool terminado = false;
            QTimer::singleShot(0, ventana.Ventana, [&] {
                LasVentanas->AbrirAlEmpezar(archivo);
                terminado = true;
            });
            QTRY_VERIFY2_WITH_TIMEOUT(terminado && !visto.isNull(), qPrintable(dialogos.Informe()), 10000);
            QCOMPARE(visto, antes);
        } else {
            Mostrar(ventana);
            const Alumno alumno(ventana.Ventana, ventana.Sufijo);
            alumno.Construir({7});
            const QString arbol = ventana.Arbol();
            Dialogos dialogos;
            dialogos.Archivo(ventana.TituloAbrir, archivo);
            dialogos.Aceptar(Titulo, NoSePudoAbrir);
            alumno.Ejecutar("Abrir" + ventana.Sufijo, dialogos);
            QCOMPARE(ventana.Arbol(), arbol);
        }
    }

    // A name whose bytes are not UTF-8, as the system gives it on the command line, opens.
    void aNameThatIsNotUtf8OpensAtStart()
    {
        const QByteArray nativo = QFile::encodeName(carpeta.path()) + "/\xc1rbol de la \xfaltima clase.arb";
        {
            const int fd = ::open(nativo.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, Arbol538.constData(), std::size_t(Arbol538.size())), ssize_t(Arbol538.size()));
            ::close(fd);
        }
        alumno.Construir({});
        const QString archivo = NombreDelSistema(nativo);
        LasVentanas->AbrirAlEmpezar(archivo);
        ::unlink(nativo.constData());
        QCOMPARE(Preorden(Form1->Raiz()), QStringLiteral("5 , 3 , 8 , "));
        QCOMPARE(Form1->windowTitle(), "Quelmira - " + archivo);
    }

    // Any other file is named in a message that lists the three kinds; the main window stays as it
    // starts. Names that look like Qt's own options are files too.
    void aFileOfAnotherKindNamedAtStartIsNamedInAMessage()
    {
        alumno.Construir({});
        ventana->setWindowTitle("Quelmira - Nuevo.arb");
        for (const QString& nombre : {QStringLiteral("notas.txt"), QStringLiteral("-reverse"),
                                      QStringLiteral("sintaxis.ars"), carpeta.path()}) {
            Dialogos dialogos;
            dialogos.Aceptar(Titulo,
                             "No se puede abrir '" + nombre
                                 + "': Quelmira abre árboles binarios ordenados (.arb), árboles AVL (.avl) y "
                                   "árboles 2-3 (.a13)");
            LasVentanas->AbrirAlEmpezar(nombre);
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
            QCOMPARE(ventana->windowTitle(), "Quelmira - Nuevo.arb");
            QVERIFY(ventana->isVisible());
            for (QWidget* otra : std::initializer_list<QWidget*>{Form3, Form4, Form5, Form6})
                QVERIFY(!otra->isVisible());
        }
    }
};

QUELMIRA_PRUEBA(PruebaArchivos)

#include "PruebaArchivos.moc"
