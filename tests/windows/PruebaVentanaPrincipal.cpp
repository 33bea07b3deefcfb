/*
 * Drives the main window of the tree program through its menu actions, as a user would, and checks
 * the resulting tree, texts and pixels. The window and its tree are shared by all the tests, so
 * each starts from an emptied tree and builds its own by inserting elements in a given order. The
 * dialogs a command will meet are queued on a Dialogos before the command is triggered, because it
 * shows them before trigger() returns; Cumplido is asked afterwards. Tree shape is compared
 * through its preorder text, and drawing through the colour found at a node.
 */
#include "Dialogos.h"
#include "Prueba.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString Titulo = QStringLiteral("Quelmira");
// Shared by the recursive and the iterative insertion, which must refuse a repeated element with
// the same words.
const QString Repetido = QStringLiteral("No se pueden insertar elementos repetidos en el arbol");

} // namespace

class PruebaVentanaPrincipal : public QObject
{
    Q_OBJECT

    TForm1* ventana = Form1;
    // This and ventana are set from Form1 when the test object is constructed, so the form has to
    // exist by then.
    Alumno alumno{Form1};

    // Empties the tree with the program's own command. The message is expected even for a tree
    // that is already empty: init empties it, and a test's Construir does so again at once.
    void Vaciar()
    {
        Dialogos dialogos;
        dialogos.Aceptar(Titulo, "El arbol ha sido destruido");
        alumno.Ejecutar("DestruirArbol", dialogos);
    }

    // Destruction, unlike Nuevo, keeps the caption and the traversal fields.
    void Construir(const QList<int>& elementos)
    {
        Vaciar();
        // The order of the elements decides the shape: 5, 3, 8 puts 5 at the root with 3 on its
        // left and 8 on its right, while 3, 5, 8 would give a chain.
        alumno.Insertar(elementos);
    }

private slots:
    // Runs once, before the first test. A failure here makes Qt Test skip the others, so they can
    // use ventana without checking it. The window must be really exposed, since the drawing tests
    // depend on the box's final size.
    void initTestCase()
    {
        QVERIFY(ventana);
        ventana->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
    }

    // Runs before each test and before each row of a data-driven one. It resets the tree only: the
    // caption, the traversal fields and the checked radio button carry over from one test to the
    // next.
    void init()
    {
        QVERIFY(Activar(ventana));
        Construir({});
    }

    // Looks at the state the program starts in, so it stands first: Qt Test runs the slots in the
    // order they are declared, and later tests write the fields and open the other windows.
    void startsWithTheNewFileCaptionAndTheFoldersOfTheProgram()
    {
        QCOMPARE(ventana->windowTitle(), "Quelmira - Nuevo.arb");
        QVERIFY(ventana->Directorio.endsWith(QLatin1Char('/')));
        QVERIFY(!ventana->Directorio.endsWith(QLatin1String("//")));
        QCOMPARE(ventana->Aplicacion, QCoreApplication::applicationFilePath());
        QVERIFY(ventana->findChild<QRadioButton*>("RadioButton4")->isChecked());
        // The casts give the braced list one element type, without which the loop could not deduce
        // it.
        for (QWidget* otra : {static_cast<QWidget*>(Form3), static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form5),
                              static_cast<QWidget*>(Form6)})
            QVERIFY(!otra->isVisible());
        QCOMPARE(Form3->windowTitle(), "Quelmira Encadenados al Padre");
    }

    void insertsAndShowsTheThreeTraversals()
    {
        Construir({5, 3, 8});
        alumno.Accion("Inorden")->trigger();
        alumno.Accion("Preorden")->trigger();
        alumno.Accion("Postorden")->trigger();
        QCOMPARE(Campo(ventana, "Edit1")->text(), "3 , 5 , 8 , ");
        QCOMPARE(Campo(ventana, "Edit2")->text(), "5 , 3 , 8 , ");
        QCOMPARE(Campo(ventana, "Edit3")->text(), "3 , 8 , 5 , ");

        // The fields keep the old traversal until it is run again, also after destruction.
        alumno.Insertar("1");
        // A fresh inorder would now read 1 , 3 , 5 , 8 , so the old text shows that inserting does
        // not refresh the field.
        QCOMPARE(Campo(ventana, "Edit1")->text(), "3 , 5 , 8 , ");
        Vaciar();
        QCOMPARE(Campo(ventana, "Edit2")->text(), "5 , 3 , 8 , ");
    }

    void bothInsertionsRefuseARepeatedElement_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::newRow("recursiva") << "Insertar";
        QTest::newRow("iterativa") << "InsertarIterativo";
    }

    void bothInsertionsRefuseARepeatedElement()
    {
        QFETCH(QString, accion);
        Construir({7});
        Dialogos dialogos;
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "7");
        dialogos.Aceptar(Titulo, Repetido);
        alumno.Accion(accion)->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Preorden(ventana->Raiz()), "7 , ");

        // A refusal must not block the next insertion. $A is read as hexadecimal, so 10 goes to
        // the right of 7.
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "$A");
        alumno.Accion(accion)->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Preorden(ventana->Raiz()), "7 , 10 , ");
    }

    void textThatIsNotANumberStopsTheCommandWithTheErrorBox()
    {
        Construir({5});
        Dialogos dialogos;
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "abc");
        dialogos.Error(Titulo, "'abc' is not a valid integer value.");
        alumno.Accion("Insertar")->trigger();
        // This text is all digits but exceeds 2147483647, the largest 32-bit int, and must give
        // the same error as letters do.
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "99999999999");
        dialogos.Error(Titulo, "'99999999999' is not a valid integer value.");
        alumno.Accion("Eliminar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Preorden(ventana->Raiz()), "5 , ");
    }

    // No message box is queued for any of the three commands, only their input dialogs. Empty text
    // counts as a cancel here, not as an invalid number.
    void cancelOrEmptyTextEndsTheCommandSilently()
    {
        Construir({5});
        Dialogos dialogos;
        dialogos.Cancelar("Insertar Elemento", "Digite elemento a insertar");
        alumno.Accion("Insertar")->trigger();
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "");
        alumno.Accion("Eliminar")->trigger();
        dialogos.Cancelar("Buscar Elemento", "Digite elemento a buscar");
        alumno.Accion("BuscarIterativo")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Preorden(ventana->Raiz()), "5 , ");
    }

    // The value is compared as a number but quoted as text: $10 finds 16 yet is shown as $10, and
    // the space before 17 is accepted and kept in the message.
    void iterativeSearchQuotesTheTextAsTyped()
    {
        Construir({16});
        Dialogos dialogos;
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "$10");
        dialogos.Aceptar(Titulo, "El elemento '$10' se encontró en el árbol");
        alumno.Accion("BuscarIterativo")->trigger();
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", " 17");
        dialogos.Aceptar(Titulo, "El elemento ' 17' no se encontró en el árbol");
        alumno.Accion("BuscarIterativo")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
    }

    void deletesPresentElementsAndIgnoresAbsentOnes()
    {
        Construir({5, 3, 8});
        Dialogos dialogos;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "4");
        alumno.Accion("Eliminar")->trigger();
        QCOMPARE(Preorden(ventana->Raiz()), "5 , 3 , 8 , ");
        // Deletes a root with two children. The result has 8 on top with 3 on its left, so the
        // replacement came from the right subtree; taking it from the left would give 3 , 8 ,.
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "5");
        alumno.Accion("Eliminar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Preorden(ventana->Raiz()), "8 , 3 , ");
    }

    // The leaves are 1 and 8. Node 3 becomes a leaf only once 1 has gone and must stay, so the
    // command makes a single pass.
    void deletesTheLeaves()
    {
        Construir({5, 3, 8, 1});
        Dialogos dialogos;
        dialogos.Aceptar(Titulo, "Las Hojas del arbol fueron eliminadas");
        alumno.Accion("EliminarHojas")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Preorden(ventana->Raiz()), "5 , 3 , ");
    }

    void shortcutsWinOverAFocusedField()
    {
        Construir({5, 3});
        // Known text for the select-all checks further down; it is not produced by a traversal
        // here.
        Campo(ventana, "Edit1")->setText("3 , 5 , ");
        QVERIFY(Activar(ventana));
        Campo(ventana, "Edit1")->setFocus();
        QTRY_VERIFY(Campo(ventana, "Edit1")->hasFocus());
        Dialogos dialogos;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "3");
        QTest::keyClick(Campo(ventana, "Edit1"), Qt::Key_E, Qt::ControlModifier);
        // The offscreen platform does not hand activation back when a box closes; a desktop does.
        QVERIFY(Activar(ventana));
        QTRY_VERIFY(Campo(ventana, "Edit1")->hasFocus());
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "9");
        QTest::keyClick(Campo(ventana, "Edit1"), Qt::Key_I, Qt::ControlModifier);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Preorden(ventana->Raiz()), "5 , 9 , ");
        // Keys that no command owns stay with the field; a command that owns one (here select-all,
        // which a line edit claims on every platform) takes it.
        QVERIFY(Activar(ventana));
        QTest::keyClick(Campo(ventana, "Edit1"), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(Campo(ventana, "Edit1")->selectedText(), "3 , 5 , ");
        // Clears the selection so that the last comparison can tell whether the field also acted
        // on the second Ctrl+A.
        Campo(ventana, "Edit1")->deselect();
        QAction todo(QStringLiteral("Todo"));
        todo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        int veces = 0;
        connect(&todo, &QAction::triggered, [&veces] { ++veces; });
        ventana->addAction(&todo);
        QTest::keyClick(Campo(ventana, "Edit1"), Qt::Key_A, Qt::ControlModifier);
        // The action is a local object, so it is taken off the window before the checks, which may
        // return early.
        ventana->removeAction(&todo);
        QCOMPARE(veces, 1);
        QCOMPARE(Campo(ventana, "Edit1")->selectedText(), "");
    }

    void drawsTheTreeAfterEveryChangeAndReLaysItOnResize()
    {
        Construir({5, 3, 8});
        const Arbin* raiz = ventana->Raiz();
        const int w = Caja(ventana)->width();
        // The root's left edge lies half a node (16) left of the middle, and its child a quarter
        // of the width further left. With w = 1000 the root is at 484 and the child at 234.
        QCOMPARE(raiz->X, w / 2 - 16);
        QCOMPARE(raiz->Y, 32);
        QCOMPARE(raiz->Izq->X, w / 2 - 16 - w / 4);
        QCOMPARE(ColorEnNodo(ventana, raiz), ColorDe(":/imagenes/nodo_fruta.png"));
        QCOMPARE(Caja(ventana)->Imagen().deviceIndependentSize().toSize(), Caja(ventana)->size());

        ventana->showNormal();
        ventana->resize(900, 600);
        // Resizing takes effect through events, hence the retrying comparison. raiz still points
        // to the same node, because a new layout only changes the coordinates. The next check
        // makes sure the width did change, or this one would prove nothing.
        QTRY_COMPARE(raiz->X, Caja(ventana)->width() / 2 - 16);
        QVERIFY(Caja(ventana)->width() != w);
        QCOMPARE(ColorEnNodo(ventana, raiz), ColorDe(":/imagenes/nodo_fruta.png"));
        ventana->showMaximized();
        QTRY_COMPARE(raiz->X, Caja(ventana)->width() / 2 - 16);
    }

    void searchHighlightsTheFoundNodeUntilTheNextDrawing()
    {
        Construir({20, 16, 30});
        const Arbin* dieciseis = ventana->Raiz()->Izq.get();
        const QRgb fruta = ColorDe(":/imagenes/nodo_fruta.png");
        const QRgb resaltado = ColorDe(":/imagenes/nodo_fruta_resaltado.png");
        // If both pictures had the same colour at the sampled point, the comparisons below could
        // not tell a highlight from a plain node.
        QVERIFY(fruta != resaltado);

        Dialogos dialogos;
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "$10");
        dialogos.Aceptar(Titulo, "El elemento '$10' se encontró en el árbol");
        alumno.Accion("Buscar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(ColorEnNodo(ventana, dieciseis), resaltado);
        QCOMPARE(ColorEnNodo(ventana, ventana->Raiz()), fruta);
        QCOMPARE(ColorEnNodo(ventana, ventana->Raiz()->Der.get()), fruta);

        // The next search first draws the tree over the picture, which covers the highlight.
        dialogos.Cancelar("Buscar Elemento", "Digite elemento a buscar");
        alumno.Accion("Buscar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(ColorEnNodo(ventana, dieciseis), fruta);

        // A failed search must highlight nothing, not even the nodes it passed on its way.
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "17");
        dialogos.Aceptar(Titulo, "El elemento '17' no se encontró en el árbol");
        alumno.Accion("Buscar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        for (const Arbin* nodo : {ventana->Raiz(), dieciseis})
            QCOMPARE(ColorEnNodo(ventana, nodo), fruta);
    }

    void aChangeOfTheTreeRemovesTheHighlight()
    {
        Construir({20, 16, 30});
        {
            Dialogos dialogos;
            dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "30");
            dialogos.Aceptar(Titulo, "El elemento '30' se encontró en el árbol");
            alumno.Accion("Buscar")->trigger();
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        }
        QCOMPARE(ColorEnNodo(ventana, ventana->Raiz()->Der.get()), ColorDe(":/imagenes/nodo_fruta_resaltado.png"));
        // 1 goes below 16, so 30 is still the root's right child and the same node is sampled
        // before and after.
        alumno.Insertar("1");
        QCOMPARE(ColorEnNodo(ventana, ventana->Raiz()->Der.get()), ColorDe(":/imagenes/nodo_fruta.png"));
    }

    void anEmptyTreeShowsOnlyTheBackgroundAndTheFigure()
    {
        Construir({});
        // Scaled to the box's size so that the coordinates below hold at any device pixel ratio.
        const QImage imagen = Caja(ventana)->Imagen().scaled(Caja(ventana)->size());
        const QRgb fondo = Caja(ventana)->palette().color(QPalette::Window).rgb();
        // The centre of a root would be here: left edge w / 2 - 16 and top 32, plus 16 each way.
        QCOMPARE(imagen.pixel(Caja(ventana)->width() / 2, 48), fondo);
        // The figure stands at (20, 10) on the panel, that is (18, 8) on the drawing.
        int pintados = 0;
        for (int y = 8; y < 98; ++y)
            for (int x = 18; x < 88; ++x)
                pintados += imagen.pixel(x, y) != fondo;
        // The area scanned is 70 by 90, or 6300 pixels; the threshold asks for a clearly visible
        // figure without fixing its exact pixels.
        QVERIFY(pintados > 500);
    }

    void menuItemsWithTheirOwnCaptionRunTheirAction()
    {
        auto* menus = ventana->findChild<QMenuBar*>("MainMenu1");
        QStringList titulos;
        for (QAction* menu : menus->actions())
            titulos << menu->text();
        QCOMPARE(titulos, (QStringList{"&Archivo", "&Editar", "A&rboles", "&Ver", "Ay&uda"}));

        Construir({5, 3, 8, 1});
        // The menu entry is an action of its own with its own caption, so it is triggered directly
        // and must leave the same tree as the EliminarHojas action.
        auto* item = ventana->findChild<QAction*>("ItemEliminarHojas");
        QCOMPARE(item->text(), "E&liminar Hojas");
        Dialogos dialogos;
        dialogos.Aceptar(Titulo, "Las Hojas del arbol fueron eliminadas");
        item->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Preorden(ventana->Raiz()), "5 , 3 , ");
        QCOMPARE(ventana->findChild<QAction*>("ItemAbrir")->text(), "&Abrir...\tF4");
    }

    void chooserOpensTheCheckedWindowAndClosingItBringsTheMainWindowBack_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("arbol 123") << "RadioButton4"
                                   << "Arboles 123 - Nuevo123.a13";
        QTest::newRow("padre") << "RadioButton1"
                               << "Quelmira Encadenados al Padre";
        QTest::newRow("avl") << "RadioButton2"
                             << "Quelmira Balanceados AVL - Nuevoavl.avl";
        QTest::newRow("sintaxis") << "RadioButton3"
                                  << "Arbol de Sintaxis - Nuevo.ars";
    }

    void chooserOpensTheCheckedWindowAndClosingItBringsTheMainWindowBack()
    {
        QFETCH(QString, radio);
        QFETCH(QString, titulo);
        ventana->findChild<QRadioButton*>(radio)->setChecked(true);
        bool principalOculta = false;
        Dialogos dialogos;
        // Runs while the other window is open. The main window's visibility has to be noted here,
        // because by the time the click returns it is shown again. Closing the other window is
        // what lets the click return.
        dialogos.EnVentana(titulo, [&](QWidget* otra) {
            principalOculta = !ventana->isVisible();
            otra->close();
        });
        QTest::mouseClick(ventana->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(principalOculta);
        QVERIFY(ventana->isVisible());
        // Puts back the choice the program starts with, since init does not.
        ventana->findChild<QRadioButton*>("RadioButton4")->setChecked(true);
    }
};

QUELMIRA_PRUEBA(PruebaVentanaPrincipal)

#include "PruebaVentanaPrincipal.moc"
