/*
 * Tests the window behind Form3 by driving its actions, menus, toolbar and keys, then comparing
 * its tree and the pixels of its paint box with what is expected. The tests share that one window
 * and one Alumno that types into it, so init() closes and reopens the window before each test to
 * drop the previous tree. Record positions are computed from the box's current width, and the
 * colour predicates judge single pixels there. Box answers are queued in a Dialogos before the
 * command runs, and Cumplido() then tells whether the queued script was met. The last test must
 * stay last, because it opens the window through the main form and leaves it modal.
 */
#include "Dialogos.h"
#include "Prueba.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <functional>

namespace {

const QString Titulo = QStringLiteral("Quelmira");
const QString TituloVentana = QStringLiteral("Quelmira Encadenados al Padre");

bool EsGranate(QRgb c)
{
    // Margins instead of exact values let slightly blended pixels through: (128, 0, 0) passes,
    // black fails on red and white fails on green.
    return qRed(c) > 90 && qGreen(c) < 50 && qBlue(c) < 50;
}

bool EsNegro(QRgb c)
{
    // Cannot hold together with EsGranate, which needs red above 90; a mid grey such as (128, 128,
    // 128) fails both.
    return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}

bool EsBlanco(QRgb c)
{
    // Exact on purpose, unlike the other two: one blended or tinted pixel is not white, so a
    // negated test means anything but pure white.
    return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}

// A record's place in the drawing: cells of 32, the root's record 16 below the top and centred.
struct Registro
{
    int X;
    int Y;
};

} // namespace

class PruebaPadre : public QObject
{
    Q_OBJECT

    TForm3* ventana = Form3;
    // Form3 is read here and in the field above when the test object is constructed, so the forms
    // must exist by then.
    Alumno alumno{Form3, QStringLiteral("Padre")};

    // Whether some pixel of column x between y0 and y1 passes the test (for antialiased lines).
    bool HayEnColumna(int x, int y0, int y1, const std::function<bool(QRgb)>& es)
    {
        // Both ends are included, and an empty range (y0 above y1) gives false.
        for (int y = y0; y <= y1; ++y) {
            if (es(Pixel(ventana, x, y)))
                return true;
        }
        return false;
    }

    // Half of the four cells, 4 * 32 / 2 = 64, is taken off the centre: in a box 800 wide the root
    // starts at X = 336. The width is read on each call, so the result follows the box's size.
    Registro Raiz() { return {Caja(ventana)->width() / 2 - 64, 16}; }
    // A quarter of the width to the side and 64 lower than the root: with a width of 800, X = 336
    // - 200 = 136.
    Registro Izquierdo() { return {Raiz().X - Caja(ventana)->width() / 4, 80}; }
    Registro Derecho() { return {Raiz().X + Caja(ventana)->width() / 4, 80}; }

    // The four cells of a record are white away from its lines and its text.
    bool EstaDibujado(Registro r)
    {
        // One sample in each cell, near a corner: offsets 4, 36, 68 and 124 across. The second is
        // taken near the bottom, at 28, and the others near the top, at 4.
        return EsBlanco(Pixel(ventana, r.X + 4, r.Y + 4)) && EsBlanco(Pixel(ventana, r.X + 32 + 4, r.Y + 28))
            && EsBlanco(Pixel(ventana, r.X + 64 + 4, r.Y + 4)) && EsBlanco(Pixel(ventana, r.X + 96 + 28, r.Y + 4));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ventana);
        // The last test checks that the main window hides and comes back, which needs it on screen
        // first.
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    // Each test starts with the window open and its tree empty, as closing it leaves it.
    void init()
    {
        ventana->close();
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
        QVERIFY(!ventana->Raiz());
        // Key presses sent by the tests reach shortcuts only in an active window.
        QVERIFY(Activar(ventana));
    }

    void cleanupTestCase() { ventana->close(); }

    void offersItsCommandsInTheMenuAndTheToolbar()
    {
        QCOMPARE(ventana->windowTitle(), TituloVentana);
        QVERIFY(ventana->windowState() & Qt::WindowMaximized);
        // Menu texts carry the shortcut after a tab, in the platform's own notation, so the
        // expected text is built with NativeText and not written out.
        const auto atajo = [](const char* teclas) {
            return QLatin1Char('\t') + QKeySequence(QLatin1String(teclas)).toString(QKeySequence::NativeText);
        };
        const auto textos = [](const QList<QAction*>& acciones) {
            QStringList lista;
            for (const QAction* a : acciones)
                lista << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return lista;
        };
        const QList<QAction*> menus = ventana->findChild<QMenuBar*>("MainMenu1")->actions();
        // The order matters below too, where menus are picked by index: 1 is &Algoritmos and 3 is
        // A&yuda.
        QCOMPARE(textos(menus), (QStringList{"&Editar", "&Algoritmos", "&Ver", "A&yuda"}));
        // The commands themselves stand in the menu, which shows their shortcuts; an item with a
        // caption of its own writes its command's shortcut behind it.
        QCOMPARE(textos(menus[1]->menu()->actions()),
                 (QStringList{"&Insertar", "Insertar &Varios...", "&Buscar", "&Eliminar", "-",
                              "&Regresar" + atajo("Alt+X")}));
        QCOMPARE(textos(menus[3]->menu()->actions()),
                 (QStringList{"&Contenido" + atajo("F1"), "Ayuda de esta &Ventana", "&Acercade"}));
        QCOMPARE(alumno.Accion("InsertarPadre")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QCOMPARE(alumno.Accion("BuscarPadre")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        QCOMPARE(alumno.Accion("EliminarPadre")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));

        auto* barra = Hijo<QToolBar>(ventana, "ToolBar2");
        QCOMPARE(Botones(barra),
                 (QStringList{"Insertar", "Buscar", "Eliminar", "|", "Ayuda", "Acercade", "|", "Regresar"}));
        QCOMPARE(Sugerencias(barra), (QStringList{"Insertar", "Buscar", "Eliminar", "Ayuda", "Acercade", "Regresar"}));
        QCOMPARE(alumno.Accion("SalirPadre")->toolTip(), "Salir");

        // Redrawing has a shortcut and nothing else.
        QCOMPARE(alumno.Accion("DibujarPadre")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(alumno.Accion("DibujarPadre")->isEnabled());
        // A menu or toolbar holding the action would be listed here as well, so finding the window
        // alone shows that no other widget offers it.
        for (const QObject* objeto : alumno.Accion("DibujarPadre")->associatedObjects())
            QCOMPARE(objeto, ventana);
    }

    void drawsLinkedRecordsWithMaroonLinksUpToTheParents()
    {
        // In this order 50 becomes the root, 30 its left child and 70 its right one.
        alumno.Insertar({50, 30, 70});
        const Registro raiz = Raiz();
        const Registro izq = Izquierdo();
        const Registro der = Derecho();
        for (Registro r : {raiz, izq, der})
            QVERIFY(EstaDibujado(r));
        // The root's stub, straight down from its parent cell.
        QVERIFY(EsGranate(Pixel(ventana, raiz.X + 80 - 1, raiz.Y + 40)));
        // The stub is two pixels wide, columns 79 and 80 of the record. It is sampled 8 below the
        // record's bottom edge and is gone by 20 below it.
        QVERIFY(EsGranate(Pixel(ventana, raiz.X + 80, raiz.Y + 40)));
        QVERIFY(!EsGranate(Pixel(ventana, raiz.X + 80, raiz.Y + 52)));
        // Halfway along each line, in the gap between the rows.
        const auto medio = [](int a, int b) { return (a + b) / 2; };
        // The gap between the rows runs from y = 48 to 80. With a width of 800 this scans column
        // (216 + 368) / 2 = 292 in the lower part of the gap, where the maroon line to the parent
        // passes; the black line to the left child is looked for higher up, in column (352 + 184)
        // / 2 = 268.
        QVERIFY(HayEnColumna(medio(izq.X + 80, raiz.X + 32), 68, 76, EsGranate));
        QVERIFY(HayEnColumna(medio(der.X + 80, raiz.X + 96), 68, 76, EsGranate));
        QVERIFY(HayEnColumna(medio(raiz.X + 16, izq.X + 48), 52, 60, EsNegro));
        QVERIFY(HayEnColumna(medio(raiz.X + 112, der.X + 48), 52, 60, EsNegro));
        // The children have no stub of their own.
        QVERIFY(!EsGranate(Pixel(ventana, izq.X + 80, izq.Y + 40)));
    }

    void deletingTheRootWithOnlyALeftChildDrawsThatChildAsTheRoot()
    {
        alumno.Insertar({50, 30});
        QVERIFY(EstaDibujado(Izquierdo()));
        Dialogos dialogos;
        // trigger() runs the command before returning, so its box must have an answer waiting.
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "50");
        alumno.Accion("EliminarPadre")->trigger();
        // 99 is not in the tree: the command asks for the element, no further box is expected and
        // the tree stays as the first deletion left it.
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "99");
        alumno.Accion("EliminarPadre")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Preorden(ventana->Raiz()), "30 , ");
        // The promoted child must not keep pointing at the node just deleted.
        QCOMPARE(ventana->Raiz()->Padre, nullptr);
        QVERIFY(EstaDibujado(Raiz()));
        QVERIFY(EsGranate(Pixel(ventana, Raiz().X + 80, Raiz().Y + 40)));
        // The child's old place no longer shows a record's white cells, so the redraw cleared it.
        QVERIFY(!EsBlanco(Pixel(ventana, Izquierdo().X + 4, Izquierdo().Y + 4)));
    }

    void aRepeatedElementIsRefused()
    {
        alumno.Insertar({30});
        Dialogos dialogos;
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "30");
        dialogos.Aceptar(Titulo, "No se pueden insertar elementos repetidos en el arbol");
        alumno.Accion("InsertarPadre")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Preorden(ventana->Raiz()), "30 , ");
        QVERIFY(EstaDibujado(Raiz()));
    }

    void searchQuotesTheTextAndMarksTheFoundNodeUntilTheNextRedraw()
    {
        alumno.Insertar({50, 30, 70});
        // A deep copy, so that later drawing in the box cannot change the picture used for
        // comparison.
        const QImage antes = Caja(ventana)->Imagen().copy();
        // Samples the second cell 3 pixels from its left edge at half height, a point that is
        // maroon only in a marked record.
        const auto marcado = [this](Registro r) { return EsGranate(Pixel(ventana, r.X + 32 + 3, r.Y + 16)); };
        QVERIFY(!marcado(Izquierdo()));

        Dialogos dialogos;
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "30");
        dialogos.Aceptar(Titulo, "El elemento '30' se encontró en el árbol");
        alumno.Accion("BuscarPadre")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(marcado(Izquierdo()));
        QVERIFY(!marcado(Raiz()) && !marcado(Derecho()));

        // The next search takes the earlier mark away, found or not.
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "-5");
        dialogos.Aceptar(Titulo, "El elemento '-5' no se encontró en el árbol");
        alumno.Accion("BuscarPadre")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        // Comparing the whole picture shows that the mark went and that nothing else changed.
        QCOMPARE(Caja(ventana)->Imagen(), antes);

        // A leading $ makes the number hexadecimal: $46 is 4 * 16 + 6 = 70, the right child. The
        // message still quotes the text as typed.
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "$46");
        dialogos.Aceptar(Titulo, "El elemento '$46' se encontró en el árbol");
        alumno.Accion("BuscarPadre")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(marcado(Derecho()));
        QCOMPARE(Preorden(ventana->Raiz()), "50 , 30 , 70 , ");

        QVERIFY(Activar(ventana));
        QTest::keyClick(ventana, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(Caja(ventana)->Imagen(), antes);
    }

    // Qt Test runs the test of the same name once per row, so the three commands share one set of
    // checks.
    void badTextStopsACommandAndCancelEndsIt_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("indicacion");
        QTest::newRow("insertar") << "InsertarPadre"
                                  << "Insertar Elemento"
                                  << "Digite elemento a insertar";
        QTest::newRow("buscar") << "BuscarPadre"
                                << "Buscar Elemento"
                                << "Digite elemento a buscar";
        QTest::newRow("eliminar") << "EliminarPadre"
                                  << "Eliminar Elemento"
                                  << "Digite elemento a eliminar";
    }

    void badTextStopsACommandAndCancelEndsIt()
    {
        QFETCH(QString, accion);
        QFETCH(QString, titulo);
        QFETCH(QString, indicacion);
        alumno.Insertar({5});
        Dialogos dialogos;
        dialogos.Escribir(titulo, indicacion, "abc");
        dialogos.Error(Titulo, "'abc' is not a valid integer value.");
        alumno.Accion(accion)->trigger();
        // All digits, yet above 2147483647, the largest 32-bit integer, so it is refused with the
        // same message as letters.
        dialogos.Escribir(titulo, indicacion, "5000000000");
        dialogos.Error(Titulo, "'5000000000' is not a valid integer value.");
        alumno.Accion(accion)->trigger();
        dialogos.Cancelar(titulo, indicacion);
        alumno.Accion(accion)->trigger();
        // Empty text ends the command as Cancel does, with no error box.
        dialogos.Escribir(titulo, indicacion, "");
        alumno.Accion(accion)->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        // Still only the 5: none of the four attempts inserted or deleted anything.
        QCOMPARE(Preorden(ventana->Raiz()), "5 , ");
        QVERIFY(EstaDibujado(Raiz()));
    }

    // Last: showing the window modally leaves it modal.
    void theMainWindowOpensItAndEveryOpeningStartsEmpty()
    {
        ventana->close();
        QVERIFY(!ventana->isVisible());
        bool principalOculta = false;
        Dialogos dialogos;
        // The opening command returns only once the modal window closes, so what happens inside
        // must be arranged beforehand and run from the window's own event loop.
        dialogos.EnVentana(TituloVentana, [&](QWidget*) {
            // Once the box has been handled, so that the boxes of these commands are answered.
            QTimer::singleShot(0, ventana, [&] {
                principalOculta = !Form1->isVisible();
                alumno.Accion("InsertarPadre")->trigger();
                alumno.Accion("InsertarPadre")->trigger();
                QVERIFY(EstaDibujado(Izquierdo()));
                ventana->close(); // the title bar's button asks nothing
            });
        });
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "50");
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "30");
        // Returns after the close() above, which is why the flag filled in there can be read just
        // below.
        Form1->findChild<QAction*>("EncPadre")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(principalOculta);
        QVERIFY(Form1->isVisible());
        QVERIFY(!ventana->Raiz());

        bool vacia = false;
        dialogos.EnVentana(TituloVentana, [&](QWidget*) {
            QTimer::singleShot(0, ventana, [&] {
                // Besides the null root, the places where 50 and 30 stood in the previous visit
                // must show no white cell, so no old drawing is left.
                vacia = !ventana->Raiz() && !EsBlanco(Pixel(ventana, Raiz().X + 4, Raiz().Y + 4))
                    && !EsBlanco(Pixel(ventana, Izquierdo().X + 4, Izquierdo().Y + 4));
                alumno.Accion("InsertarPadre")->trigger();
                QVERIFY(Activar(ventana));
                // The first answer queued is No, so Alt+X must leave the window open with its 5;
                // the menu item then gets Yes and closes it.
                QTest::keyClick(ventana, Qt::Key_X, Qt::AltModifier);
                QVERIFY(ventana->isVisible() && ventana->Raiz());
                alumno.Accion("ItemRegresar")->trigger();
            });
        });
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "5");
        dialogos.Responder(Titulo, "Confirma que Desea Regresar?", QMessageBox::No);
        dialogos.Responder(Titulo, "Confirma que Desea Regresar?", QMessageBox::Yes);
        // The second opening goes by the main form's other route, a radio button and then a push
        // button, and must start just as empty.
        Form1->findChild<QRadioButton*>("RadioButton1")->setChecked(true);
        QTest::mouseClick(Form1->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(vacia);
        QVERIFY(!ventana->isVisible());
        QVERIFY(Form1->isVisible());
        QVERIFY(!ventana->Raiz());
    }
};

QUELMIRA_PRUEBA(PruebaPadre)

#include "PruebaPadre.moc"
