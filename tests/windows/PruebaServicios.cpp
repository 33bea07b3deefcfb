/*
 * Tests what the windows have in common: being built at first showing, the status panels and their
 * clock, the progress sweep, the exit and return questions, the help viewer and the About window.
 * A test first tells a Dialogos which box or window to expect and what to do with it, then gives
 * the command, and afterwards asks Cumplido() whether it all happened. The tests work on the
 * program's global forms and run in the order they are declared, so state carries over: a check
 * that a window is not built yet has to run before anything that builds it.
 */
#include "Dialogos.h"
#include "Prueba.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "app/VisorAyuda.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/Acercade.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <set>

namespace {

// The resting text of panel 8; the sweep test overwrites it and expects it back.
const QString PresioneF1 = QStringLiteral("Presione F1 si necesita Ayuda");

// Sends a move with no button held straight to the widget, without touching the real pointer.
// sendEvent() delivers at once, so the caller can check the effect on the next line.
void Mover(QWidget* sobre)
{
    QMouseEvent movimiento(QEvent::MouseMove, QPointF(5, 5), sobre->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(sobre, &movimiento);
}

// The clock panel's time: hours, minutes and seconds, in the user's long format.
bool EsHora(const QString& texto)
{
    // The AM/PM part is optional and may have dots and a space: "14:05:07", "9:05:07 PM" and
    // "9:05:07 p. m." match, while "9:05" does not. Ranges are not checked, only the form, which
    // is enough to tell a time from the start-up text "hh:mm:ss tt".
    static const QRegularExpression hora(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d( [AaPp]\\.? ?[Mm]\\.?)?$"));
    return hora.match(texto).hasMatch();
}

// Reads the colour from the palette instead of the drawn pixels, so the answer does not depend on
// fonts or on a repaint having happened.
QColor ColorDe(QLabel* etiqueta)
{
    return etiqueta->palette().color(QPalette::WindowText);
}

} // namespace

class PruebaServicios : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests, which open the remaining windows from a visible main
    // window.
    void initTestCase()
    {
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void aTreeWindowIsBuiltWhenTheChooserFirstOpensIt_data()
    {
        // Each row ties a radio button of the chooser to the window it opens and that window's
        // caption. The static_casts are needed because Qt Test compares the type of each value
        // with that of its column, and the forms are of derived types.
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<VentanaArbol*>("otra");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("padre") << "RadioButton1" << static_cast<VentanaArbol*>(Form3)
                               << "Quelmira Encadenados al Padre";
        QTest::newRow("AVL") << "RadioButton2" << static_cast<VentanaArbol*>(Form4)
                             << "Quelmira Balanceados AVL - Nuevoavl.avl";
        QTest::newRow("sintaxis") << "RadioButton3" << static_cast<VentanaArbol*>(Form5)
                                  << "Arbol de Sintaxis - Nuevo.ars";
        QTest::newRow("2-3") << "RadioButton4" << static_cast<VentanaArbol*>(Form6) << "Arboles 123 - Nuevo123.a13";
    }

    // Start-up makes the tree windows with their captions and window state only; the first opening
    // builds the rest, with the date and the time in the clock panels at once, and later openings
    // show the same parts again.
    void aTreeWindowIsBuiltWhenTheChooserFirstOpensIt()
    {
        QFETCH(QString, opcion);
        QFETCH(VentanaArbol*, otra);
        QFETCH(QString, titulo);
        // Holds only while nothing has opened this window, which is why this test is declared
        // before the ones that open or build tree windows.
        QVERIFY(!otra->Construida());
        QVERIFY(!otra->findChild<QStatusBar*>());
        QVERIFY(!Caja(otra));
        QCOMPARE(otra->windowTitle(), titulo);
        QVERIFY(otra->windowState() & Qt::WindowMaximized);

        const QString hoy = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        // The first pass builds the window and the second reuses it. The counts of one below would
        // become two if the second opening built the parts again.
        for (int vez = 0; vez < 2; ++vez) {
            QStringList paneles;
            bool maximizada = false;
            Dialogos dialogos;
            // Registered before the command, because the window is opened, read and closed before
            // trigger() returns. The callback only collects values: a failing QCOMPARE inside it
            // would leave the callback, not the test.
            dialogos.EnVentana(titulo, [&](QWidget* abierta) {
                for (int i = 0; i < 9; ++i)
                    paneles << otra->TextoPanel(i);
                maximizada = abierta->isMaximized();
                abierta->close();
            });
            Form1->findChild<QRadioButton*>(opcion)->setChecked(true);
            Accion(Form1, "Tipos")->trigger();
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
            QVERIFY(otra->Construida());
            QVERIFY(maximizada);
            // Exactly nine shows that the callback ran once in this pass, and makes the indexing
            // below valid.
            QCOMPARE(paneles.size(), 9);
            QCOMPARE(paneles[0], "Fecha");
            QCOMPARE(paneles[1], hoy);
            QVERIFY2(EsHora(paneles[4]), qPrintable(paneles[4]));
            QCOMPARE(paneles[8], PresioneF1);
            // Built once: one status bar, one set of panels, one paint box.
            QCOMPARE(otra->findChildren<QStatusBar*>().size(), 1);
            QCOMPARE(otra->findChildren<QLabel*>("Panel1").size(), 1);
            QCOMPARE(otra->findChildren<CajaDibujo*>().size(), 1);
            QVERIFY(Form1->isVisible());
        }
        // Leaves the chooser on the same button whichever row has run, so later tests do not
        // depend on the last row.
        Form1->findChild<QRadioButton*>("RadioButton4")->setChecked(true);
    }

    // Start-up makes the About window with its caption, frame and size only. Its first showing,
    // from the main window's F5 or a tree window's command, builds its form and picture once, and
    // every showing after it looks the same: the same labels where the form puts them, the
    // picture, and the focus on "Aceptar".
    void theAboutWindowIsBuiltWhenFirstShown()
    {
        // Needs a Form2 that has not been shown yet, so this test has to stay ahead of the later
        // one that builds it for its labels.
        QVERIFY(!Form2->Construida());
        QVERIFY(Form2->findChildren<QWidget*>().isEmpty());
        QCOMPARE(Form2->objectName(), "TForm2");
        QCOMPARE(Form2->windowTitle(), "Acerca de... Quelmira");
        QCOMPARE(Form2->size(), QSize(492, 323));

        // One snapshot per showing, taken while the window is open and compared after the last
        // one. The flags start false, so a missing picture or label counts as a failure.
        struct Vista
        {
            QString Titulo;
            QSize Tamano;
            QStringList Etiquetas; // name, text and place of every label
            bool ConImagen = false;
            bool Enfocado = false;
        };
        QList<Vista> vistas;
        // The two ways of opening alternate, so each is used both before and after the other. The
        // list type is written out because the forms have different classes and a bare brace list
        // could not be deduced.
        for (QWidget* desde : std::initializer_list<QWidget*>{Form1, Form3, Form1, Form3}) {
            Dialogos dialogos;
            dialogos.EnVentana("Acerca de... Quelmira", [&](QWidget* acercade) {
                Vista vista;
                vista.Titulo = acercade->windowTitle();
                vista.Tamano = acercade->size();
                for (QLabel* etiqueta : acercade->findChildren<QLabel*>())
                    vista.Etiquetas << QStringLiteral("%1 '%2' %3,%4 %5x%6")
                                           .arg(etiqueta->objectName(), etiqueta->text())
                                           .arg(etiqueta->x())
                                           .arg(etiqueta->y())
                                           .arg(etiqueta->width())
                                           .arg(etiqueta->height());
                auto* imagen = acercade->findChild<QLabel*>("Image1");
                vista.ConImagen = imagen && !imagen->pixmap().isNull();
                auto* aceptar = acercade->findChild<QLabel*>("Label5");
                // Focus can arrive some time after the window shows, so it is waited for. The null
                // test comes first, since the lambda dereferences the label.
                vista.Enfocado = aceptar && QTest::qWaitFor([&] { return aceptar->hasFocus(); });
                vistas << vista;
                acercade->close();
            });
            // A key press needs the active window, hence Activar() before F5. The tree window's
            // command is triggered directly and needs no activation, but the window has to be
            // built for it to be found.
            if (desde == Form1) {
                QVERIFY(Activar(Form1));
                QTest::keyClick(Form1, Qt::Key_F5);
            } else {
                Accion(Construida(desde), "Acercade")->trigger();
            }
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
            QVERIFY(Form2->Construida());
            QVERIFY(!Form2->isVisible());
        }
        // Guards the loop: with an empty list it would run no check at all and still pass.
        QCOMPARE(vistas.size(), 4);
        for (const Vista& vista : vistas) {
            QCOMPARE(vista.Titulo, "Acerca de... Quelmira");
            QCOMPARE(vista.Tamano, QSize(492, 323));
            QCOMPARE(vista.Etiquetas.size(), 6); // the picture and five texts, built once
            QCOMPARE(vista.Etiquetas, vistas.first().Etiquetas);
            QVERIFY(vista.ConImagen);
            QVERIFY(vista.Enfocado);
        }
    }

    void statusBarShowsItsPanelsAndTheClockRuns()
    {
        // No event loop runs between the constructor and the reads below, so no timer can have
        // replaced the start-up texts yet.
        TForm1 nueva; // a fresh main window, built as start-up builds it, before its clock's first tick
        const QStringList antes{"Fecha", "dd/mm/yy", "", "Hora", "hh:mm:ss tt", "", "", "", PresioneF1};
        for (int i = 0; i < antes.size(); ++i)
            QCOMPARE(nueva.TextoPanel(i), antes[i]);
        QCOMPARE(nueva.findChild<QLabel*>("Panel6")->sizeHint().width(), 220); // when the bar has room

        const QString hoy = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        // Waits for the first tick to put the date in place of "dd/mm/yy". The time is then read
        // without another wait, which relies on the same tick setting both panels.
        QTRY_COMPARE_WITH_TIMEOUT(nueva.TextoPanel(1), hoy, 1500);
        QVERIFY2(EsHora(nueva.TextoPanel(4)), qPrintable(nueva.TextoPanel(4)));

        // Every tree window's clock runs once it is built, also while the window is hidden.
        for (VentanaArbol* oculta : std::initializer_list<VentanaArbol*>{Form3, Form4, Form5, Form6}) {
            Construida(oculta);
            QVERIFY(!oculta->isVisible());
            const QString ahora = oculta->TextoPanel(4);
            // Only a change is asked for, not a given time. The panel shows seconds, so 2.5
            // seconds leave room for a late tick.
            QTRY_VERIFY_WITH_TIMEOUT(oculta->TextoPanel(4) != ahora, 2500);
        }
    }

    // A window needs nothing but what it is given: each one built alone opens, draws its empty tree
    // and closes.
    void everyTreeWindowCanBeBuiltAlone()
    {
        // Takes each window as a temporary that lives until its call ends, so one is destroyed
        // before the next is built. The word "template" is required because the type of ventana is
        // a template parameter here.
        const auto probar = [](auto&& ventana, const QString& titulo) {
            ventana.showMaximized();
            QVERIFY(QTest::qWaitForWindowExposed(&ventana));
            QCOMPARE(ventana.windowTitle(), titulo);
            QVERIFY(!ventana.template findChild<CajaDibujo*>("PaintBox1")->Imagen().isNull());
            ventana.close();
            QVERIFY(!ventana.isVisible());
        };
        probar(TForm1(), "Quelmira - Nuevo.arb");
        probar(TForm3(), "Quelmira Encadenados al Padre");
        probar(TForm4(), "Quelmira Balanceados AVL - Nuevoavl.avl");
        probar(TForm5(), "Arbol de Sintaxis - Nuevo.ars");
        probar(TForm6(), "Arboles 123 - Nuevo123.a13");
        // Closing a separate TForm1 and the other windows built here must not hide or close the
        // program's own main window.
        QVERIFY(Form1->isVisible());
    }

    void sweepRunsFromZeroToOneHundredAndPutsThePanelsBack()
    {
        // A text other than the resting one, so that finding PresioneF1 afterwards proves that the
        // sweep put it back.
        Form1->FijarPanel(8, QStringLiteral("Guardando Archivo..."));
        auto* barra = Form1->findChild<QProgressBar*>("ProgressBar1");
        QVERIFY(barra && !barra->isVisible());
        std::set<QString> vistos;
        bool barraVisible = false;
        QTimer observador;
        // A zero-interval timer fires whenever events are processed, so it samples the panel and
        // the bar while trigger() is still running the sweep. A set is enough, since the same
        // percentage may be seen many times.
        connect(&observador, &QTimer::timeout, [&] {
            vistos.insert(Form1->TextoPanel(7));
            barraVisible = barraVisible || barra->isVisible();
        });
        observador.start(0);
        Accion(Form1, "ProgressBar")->trigger();
        observador.stop();
        QVERIFY(barraVisible);
        QVERIFY(vistos.count("0 %") && vistos.count("1 %") && vistos.count("100 %"));
        // The bar's maximum is 101, but the panel must stop at "100 %".
        QVERIFY(!vistos.count("101 %"));
        QCOMPARE(Form1->TextoPanel(7), "");
        QCOMPARE(Form1->TextoPanel(8), PresioneF1);
        QVERIFY(!barra->isVisible());
        QCOMPARE(barra->value(), 0);
        QCOMPARE(barra->maximum(), 101);
    }

    void answeringNoToTheExitQuestionChangesNothing()
    {
        // Gives the window a tree that a wrong exit would release. It is left in place and is the
        // tree the next test expects to see gone.
        Alumno(Form1).Insertar(5);
        QSignalSpy cerrada(Form1, &VentanaArbol::Cerrada);
        Dialogos dialogos;
        dialogos.Responder("Quelmira", "Confirma que Desea Salir?", QMessageBox::No);
        QVERIFY(Activar(Form1));
        QTest::keyClick(Form1, Qt::Key_X, Qt::AltModifier);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(Form1->isVisible());
        QVERIFY(Form1->Raiz());
        QCOMPARE(cerrada.count(), 0);
    }

    void answeringYesClosesTheMainWindowAndReleasesItsTree()
    {
        QSignalSpy cerrada(Form1, &VentanaArbol::Cerrada);
        Dialogos dialogos;
        dialogos.Responder("Quelmira", "Confirma que Desea Salir?", QMessageBox::Yes);
        Accion(Form1, "Salir")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        // One signal for one close: a second would show that closing ran twice.
        QCOMPARE(cerrada.count(), 1); // what ends the program
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Form1->Raiz());
        // The tests that follow start from a visible main window, so it is opened again here.
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void anotherWindowReturnsToTheMainWindow_data()
    {
        // The window's own command asks before returning, while the title bar's close goes back at
        // once.
        QTest::addColumn<bool>("porSuOrden");
        QTest::newRow("Regresar y Sí") << true;
        QTest::newRow("barra de título, sin preguntar") << false;
    }

    void anotherWindowReturnsToTheMainWindow()
    {
        QFETCH(bool, porSuOrden);
        Dialogos dialogos;
        bool principalOculta = false;
        // "Salir" is queued with a zero timer so that this callback has ended before the question
        // opens. Closing directly asks nothing and can be done here.
        dialogos.EnVentana("Arboles 123 - Nuevo123.a13", [&](QWidget* otra) {
            principalOculta = !Form1->isVisible();
            if (porSuOrden)
                QTimer::singleShot(0, otra, [otra] { Accion(otra, "Salir")->trigger(); });
            else
                otra->close();
        });
        // Expected after the window, in the order in which they appear. In the title bar row no
        // answer is prepared, as no question should come.
        if (porSuOrden)
            dialogos.Responder("Quelmira", "Confirma que Desea Regresar?", QMessageBox::Yes);
        Accion(Form1, "Arbol123")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(principalOculta);
        QVERIFY(!Form6->isVisible());
        QVERIFY(Form1->isVisible());
    }

    void helpOpensTheContentsPageAndReportsAMissingFile()
    {
        Accion(Form1, "Contenido")->trigger();
        VisorAyuda& visor = Aplicacion::Ayuda();
        QVERIFY(visor.isVisible());
        auto* navegador = visor.findChild<QTextBrowser*>("Navegador");
        QVERIFY(navegador->source().toLocalFile().endsWith("AYUDA/VELUNDRA.HLP"));
        QCOMPARE(navegador->documentTitle(), "Ayuda de Quelmira");
        QVERIFY(navegador->toPlainText().contains("Tipos de Arboles"));

        // A path that cannot be read must replace the page already shown with a message that names
        // the path.
        visor.MostrarContenido(QStringLiteral("/no/existe/VELUNDRA.HLP"));
        QVERIFY(navegador->toPlainText().contains("No se puede mostrar la ayuda"));
        QVERIFY(navegador->toPlainText().contains("/no/existe/VELUNDRA.HLP"));
        visor.close();
    }

    void aboutWindowsAcceptLabelActsLikeALink()
    {
        // Built without being shown, so that the labels can be found before the first opening.
        auto* aceptar = Construida(Form2)->findChild<QLabel*>("Label5");
        auto* imagen = Form2->findChild<QLabel*>("Image1");
        const QColor normal = Form2->palette().color(QPalette::WindowText);
        const QColor granate(128, 0, 0);
        QCOMPARE(Form2->windowTitle(), "Acerca de... Quelmira");
        QCOMPARE(Form2->size(), QSize(492, 323));
        QCOMPARE(Form2->findChild<QLabel*>("Label1")->text(), "\" Quelmira\"");

        Dialogos dialogos;
        // The colour follows the pointer: dark red over the label, and the window's own text
        // colour once the pointer is over the picture. The last move leaves it dark red for the
        // close.
        dialogos.EnVentana("Acerca de... Quelmira", [&](QWidget* acercade) {
            Mover(aceptar);
            QCOMPARE(ColorDe(aceptar), granate);
            Mover(imagen);
            QCOMPARE(ColorDe(aceptar), normal);
            Mover(aceptar);
            acercade->close(); // the title bar's close keeps the colour
        });
        QVERIFY(Activar(Form1));
        QTest::keyClick(Form1, Qt::Key_F5);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(!Form2->isVisible());
        QCOMPARE(ColorDe(aceptar), granate);

        // The second opening still has the colour left by the first. Clicking the label, unlike
        // the title bar, closes the window and also restores the normal colour.
        dialogos.EnVentana("Acerca de... Quelmira", [&](QWidget*) {
            QCOMPARE(ColorDe(aceptar), granate);
            QTest::mouseClick(aceptar, Qt::LeftButton);
        });
        Accion(Form1, "Acercade")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(!Form2->isVisible());
        QCOMPARE(ColorDe(aceptar), normal);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included after its
// definition; without it the meta-object is undefined and the program does not link.
QUELMIRA_PRUEBA(PruebaServicios)

#include "PruebaServicios.moc"
