/*
 * Drives the real windows through their menu actions and checks what is left afterwards:
 * visibility, the tree, the title and the files on disk. Answers to dialogs are queued in a
 * Dialogos, and the moment to leave is armed in a Momento, before the command that needs them is
 * triggered, because the checks follow directly after trigger() returns. The tests share the main
 * window and one temporary folder, so those that close the main window show it again at their end.
 * The last two tests leave timing aside: one fires random commands and checks the order of the
 * tree, the other opens files and compares the window with the reader.
 */
#include "Dialogos.h"
#include "Prueba.h"
#include "app/Animacion.h"
#include "app/Aplicacion.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/Arboles.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <optional>

// The main window under hostile use: leaving it in the middle of a sweep or an animation, commands
// fired in quick succession, and every file a student might open.
class PruebaRobustez : public QObject
{
    Q_OBJECT

    TForm1* ventana = Form1;
    Alumno alumno{Form1};
    // Shared by the save tests, so file names are built from the row's tag to keep rows apart. The
    // folder is deleted with this object.
    QTemporaryDir carpeta;

    // QVERIFY returns only from this helper when it fails; the calling test goes on to its next
    // line.
    void Mostrar()
    {
        ventana->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
    }

private slots:
    void initTestCase() { Mostrar(); }

    void leavingDuringTheSaveSweepWritesNothing_data()
    {
        QTest::addColumn<bool>("conSalir");
        QTest::newRow("barra de título") << false;
        QTest::newRow("Alt+X y Sí") << true;
    }

    void leavingDuringTheSaveSweepWritesNothing()
    {
        QFETCH(bool, conSalir);
        alumno.Insertar({50, 25, 75, 12});
        const QString archivo = carpeta.filePath(QStringLiteral("%1.arb").arg(QTest::currentDataTag()));
        Dialogos dialogos;
        dialogos.Archivo("Guardar Arbol Binario Ordenado Como ...", archivo);
        // Only the Salir row expects a question; closing by the title bar is expected to ask
        // nothing.
        if (conSalir)
            dialogos.Responder("Quelmira", "Confirma que Desea Salir?", QMessageBox::Yes);
        // Once the sweep is under way, the student leaves.
        const Momento momento(ventana, 20, [&] {
            if (conSalir)
                alumno.Accion("Salir")->trigger();
            else
                ventana->close();
        });
        // The save must start, be interrupted and unwind within this call, since the next lines
        // already look at the outcome.
        alumno.Accion("Guardar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(momento.Llegado);
        QVERIFY(!ventana->isVisible());
        QVERIFY(!ventana->Raiz());
        QVERIFY(!QFile::exists(archivo));
        Mostrar();
    }

    void leavingDuringTheDeletionAnimationEndsCleanly()
    {
        alumno.Insertar({50, 25, 75, 12});
        // Starts false and is set only inside the callback, so the check below proves both that
        // the callback ran and that the animation was active then. It is read before close(),
        // which is expected to stop the animation.
        bool duranteLaAnimacion = false;
        const Momento momento(ventana, Momento::EnElAire, [&] {
            duranteLaAnimacion = ventana->Animacion1().Activa();
            ventana->close();
        });
        Dialogos dialogos;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "75");
        alumno.Accion("Eliminar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(duranteLaAnimacion);
        QVERIFY(!ventana->Raiz());
        QVERIFY(!ventana->Animacion1().Activa());
        Mostrar();
    }

    // The AVL and 2-3 windows, left by the title bar or by their return command while a save sweeps
    // or a deletion's animation plays: the main window comes back, no file is written, nothing
    // dangles.
    void otherWindowsLeftMidSweepOrMidAnimation_data()
    {
        QTest::addColumn<QString>("abrir");
        QTest::addColumn<QString>("titulo");
        // Appended to the action names: "Insertar" becomes "InsertarAVL" in the AVL window and
        // stays "Insertar" in the other.
        QTest::addColumn<QString>("sufijo");
        QTest::addColumn<QString>("tituloGuardar");
        QTest::addColumn<bool>("durante_barrido");
        QTest::addColumn<bool>("regresar");
        const QString avl = QStringLiteral("Quelmira Balanceados AVL - Nuevoavl.avl");
        const QString a123 = QStringLiteral("Arboles 123 - Nuevo123.a13");
        const QString gavl = QStringLiteral("Guardar Arbol Binario Balanceado AVL Como ...");
        const QString g123 = QStringLiteral("Guardar Arbol 123 Como ...");
        QTest::newRow("avl barrido cierre") << "BalanceadoAVL" << avl << "AVL" << gavl << true << false;
        QTest::newRow("avl barrido regresar") << "BalanceadoAVL" << avl << "AVL" << gavl << true << true;
        QTest::newRow("avl animacion cierre") << "BalanceadoAVL" << avl << "AVL" << gavl << false << false;
        QTest::newRow("123 barrido cierre") << "Arbol123" << a123 << "" << g123 << true << false;
        QTest::newRow("123 animacion regresar") << "Arbol123" << a123 << "" << g123 << false << true;
    }

    void otherWindowsLeftMidSweepOrMidAnimation()
    {
        QFETCH(QString, abrir);
        QFETCH(QString, titulo);
        QFETCH(QString, sufijo);
        QFETCH(QString, tituloGuardar);
        QFETCH(bool, durante_barrido);
        QFETCH(bool, regresar);
        // The "otra-" prefix lets the final check find a leftover file by pattern, whatever
        // extension it may have been given.
        const QString archivo = carpeta.filePath(QStringLiteral("otra-%1").arg(QTest::currentDataTag()));
        // The cast gives both branches of the conditional a common type, as Form4 and Form6 point
        // to different classes.
        VentanaArbol* otra = abrir == "BalanceadoAVL" ? static_cast<VentanaArbol*>(Form4) : Form6;
        const auto accion
            = [otra, &sufijo](const char* nombre) { return Accion(otra, QLatin1String(nombre) + sufijo); };

        // The moment to leave: the sweep is under way, or the projectile is in the air.
        std::optional<Momento> momento;
        Dialogos dialogos;
        dialogos.EnVentana(titulo, [&](QWidget*) {
            // Runs from the event loop, after the EnVentana handler has returned. The lambdas
            // capture locals by reference, so the work must be over before this test function
            // ends.
            QTimer::singleShot(0, otra, [&] {
                for (int i = 0; i < 3; ++i)
                    accion("Insertar")->trigger();
                // Armed after the three insertions, so it concerns the save or deletion that
                // follows. The optional lets it be built here and still be read once the window is
                // gone.
                momento.emplace(otra, durante_barrido ? 20 : Momento::EnElAire, [&] {
                    if (regresar)
                        accion("Salir")->trigger();
                    else
                        otra->close();
                });
                accion(durante_barrido ? "Guardar" : "Eliminar")->trigger();
            });
        });
        for (const char* e : {"20", "10", "30"})
            dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", e);
        if (durante_barrido)
            dialogos.Archivo(tituloGuardar, archivo);
        else
            dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "30");
        if (regresar)
            dialogos.Responder("Quelmira", "Confirma que Desea Regresar?", QMessageBox::Yes);

        alumno.Accion(abrir)->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        // An empty optional means the commands never got as far as arming the moment; testing it
        // first avoids reading through it.
        QVERIFY(momento && momento->Llegado);
        QVERIFY(!otra->isVisible());
        QVERIFY(ventana->isVisible());
        QVERIFY(QDir(carpeta.path()).entryList({"otra-*"}).isEmpty());
        QTRY_VERIFY(!(abrir == "BalanceadoAVL" ? Form4->Animacion1() : Form6->Animacion1()).Activa());
        // The negation sits inside each branch, so both give a bool whatever the two root pointer
        // types are.
        QVERIFY(abrir == "BalanceadoAVL" ? !Form4->Raiz() : !Form6->Raiz());
    }

    void aHundredCommandsInQuickSuccession()
    {
        const QStringList comandos{"Insertar",
                                   "InsertarIterativo",
                                   "Eliminar",
                                   "Buscar",
                                   "BuscarIterativo",
                                   "Inorden",
                                   "Preorden",
                                   "Postorden",
                                   "Altura",
                                   "Peso",
                                   "Menor",
                                   "Mayor",
                                   "Completo",
                                   "EliminarHojas",
                                   "Dibujar",
                                   "Animar",
                                   "Nuevo"};
        // The fixed seed repeats the same commands and numbers on each run, so a failure can be
        // reproduced.
        QRandomGenerator azar(1221);
        Dialogos dialogos;
        for (int i = 0; i < 100; ++i) {
            // bounded() leaves out its upper limit, so values run from -20 to 19. With so few of
            // them, repeated insertions and searches for absent elements are to be expected.
            dialogos.ResponderCualquiera(QString::number(azar.bounded(-20, 20)));
            alumno.Accion(comandos[static_cast<int>(azar.bounded(comandos.size()))])->trigger();
        }
        // An animation may still be playing after the last command, so it gets up to five seconds
        // to finish before the tree is read.
        QTRY_VERIFY_WITH_TIMEOUT(!ventana->Animacion1().Activa(), 5000);
        QVERIFY(ventana->isVisible());
        // The tree is still an ordered tree: its inorder runs upwards.
        std::string texto;
        Arbin::Inorden(ventana->Raiz(), texto);
        // A text such as "-3 , 5 , " gives "-3" and "5"; the empty piece after the last separator
        // is dropped. The strict comparison below also rejects duplicates, while an empty or
        // one-element tree passes without a comparison.
        QStringList elementos = QString::fromStdString(texto).split(" , ", Qt::SkipEmptyParts);
        for (int i = 1; i < elementos.size(); ++i)
            QVERIFY(elementos[i - 1].toInt() < elementos[i].toInt());
    }

    void everySampleAndEveryDamagedFileOpensOrIsRefused()
    {
        QStringList archivos;
        for (const QString& carpetaArchivos :
             {ventana->Directorio + "Archivos", QStringLiteral(QUELMIRA_SEMILLAS "/arb")}) {
            for (const QString& nombre : QDir(carpetaArchivos).entryList({"*.arb"}, QDir::Files))
                archivos << QDir(carpetaArchivos).filePath(nombre);
        }
        // Guards against a wrong folder: with an empty list the loop below would check nothing and
        // still pass.
        QVERIFY(archivos.size() > 8);
        for (const QString& archivo : archivos) {
            // Whether the reader takes the file decides what the student sees.
            std::ifstream bytes(archivo.toStdString(), std::ios::binary);
            // The window is held to the reader's own verdict, so this shows that the two agree,
            // not that the verdict is right.
            const bool valido = Arbin::Abrir(bytes).has_value();
            Dialogos dialogos;
            dialogos.Archivo("Abrir Arbol Binario Ordenado ...", archivo);
            if (!valido)
                dialogos.Aceptar("Quelmira", "No se pudo abrir el archivo");
            alumno.Accion("Abrir")->trigger();
            QVERIFY2(dialogos.Cumplido(), qPrintable(archivo + ": " + dialogos.Informe()));
            // Checked for refused files too: the title is expected to end with the chosen path in
            // both cases.
            QVERIFY2(ventana->windowTitle().endsWith(QDir::toNativeSeparators(archivo)),
                     qPrintable(ventana->windowTitle() + " / " + archivo));
        }
    }
};

QUELMIRA_PRUEBA(PruebaRobustez)

#include "PruebaRobustez.moc"
