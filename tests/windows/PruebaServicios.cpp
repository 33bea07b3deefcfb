#include "A123Form.h"
#include "AVLForm.h"
#include "Acercade.h"
#include "Aplicacion.h"
#include "ArbSinForm.h"
#include "Arboles.h"
#include "CajaDibujo.h"
#include "Dialogos.h"
#include "Examen.h"
#include "Prueba.h"
#include "Ventanas.h"
#include "VisorAyuda.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <set>

namespace {

const QString PresioneF1 = QStringLiteral("Presione F1 si necesita Ayuda");

void Mover(QWidget* sobre)
{
    QMouseEvent movimiento(QEvent::MouseMove, QPointF(5, 5), sobre->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(sobre, &movimiento);
}

QColor ColorDe(QLabel* etiqueta)
{
    return etiqueta->palette().color(QPalette::WindowText);
}

} // namespace

class PruebaServicios : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void statusBarShowsItsPanelsAndTheClockRuns()
    {
        TForm3 nueva; // a fresh window, before its clock's first tick
        const QStringList antes{"Fecha", "dd/mm/yy", "", "Hora", "hh:mm:ss tt", "", "", "", PresioneF1};
        for (int i = 0; i < antes.size(); ++i)
            QCOMPARE(nueva.TextoPanel(i), antes[i]);
        QCOMPARE(nueva.findChild<QLabel*>("Panel6")->sizeHint().width(), 220); // when the bar has room

        const QString hoy = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        QTRY_COMPARE_WITH_TIMEOUT(nueva.TextoPanel(1), hoy, 1500);
        const QRegularExpression hora(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d( [AaPp]\\.? ?[Mm]\\.?)?$"));
        QVERIFY2(hora.match(nueva.TextoPanel(4)).hasMatch(), qPrintable(nueva.TextoPanel(4)));

        // Every tree window's clock runs, also while the window is hidden.
        for (VentanaArbol* oculta : std::initializer_list<VentanaArbol*>{Form3, Form4, Form5, Form6}) {
            QVERIFY(!oculta->isVisible());
            QTRY_COMPARE(oculta->TextoPanel(1), hoy);
        }
    }

    // A window needs nothing but what it is given: each one built alone opens, draws its empty tree
    // and closes.
    void everyTreeWindowCanBeBuiltAlone()
    {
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
        QVERIFY(Form1->isVisible());
    }

    void sweepRunsFromZeroToOneHundredAndPutsThePanelsBack()
    {
        Form1->FijarPanel(8, QStringLiteral("Guardando Archivo..."));
        auto* barra = Form1->findChild<QProgressBar*>("ProgressBar1");
        QVERIFY(barra && !barra->isVisible());
        std::set<QString> vistos;
        bool barraVisible = false;
        QTimer observador;
        connect(&observador, &QTimer::timeout, [&] {
            vistos.insert(Form1->TextoPanel(7));
            barraVisible = barraVisible || barra->isVisible();
        });
        observador.start(0);
        Accion(Form1, "ProgressBar")->trigger();
        observador.stop();
        QVERIFY(barraVisible);
        QVERIFY(vistos.count("0 %") && vistos.count("1 %") && vistos.count("100 %"));
        QVERIFY(!vistos.count("101 %"));
        QCOMPARE(Form1->TextoPanel(7), "");
        QCOMPARE(Form1->TextoPanel(8), PresioneF1);
        QVERIFY(!barra->isVisible());
        QCOMPARE(barra->value(), 0);
        QCOMPARE(barra->maximum(), 101);
    }

    void answeringNoToTheExitQuestionChangesNothing()
    {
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
        QCOMPARE(cerrada.count(), 1); // what ends the program
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Form1->Raiz());
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void anotherWindowReturnsToTheMainWindow_data()
    {
        QTest::addColumn<bool>("porSuOrden");
        QTest::newRow("Regresar y Sí") << true;
        QTest::newRow("barra de título, sin preguntar") << false;
    }

    void anotherWindowReturnsToTheMainWindow()
    {
        QFETCH(bool, porSuOrden);
        Dialogos dialogos;
        bool principalOculta = false;
        dialogos.EnVentana("Arboles 123 - Nuevo123.a13", [&](QWidget* otra) {
            principalOculta = !Form1->isVisible();
            if (porSuOrden)
                QTimer::singleShot(0, otra, [otra] { Accion(otra, "Salir")->trigger(); });
            else
                otra->close();
        });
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

        visor.MostrarContenido(QStringLiteral("/no/existe/VELUNDRA.HLP"));
        QVERIFY(navegador->toPlainText().contains("No se puede mostrar la ayuda"));
        QVERIFY(navegador->toPlainText().contains("/no/existe/VELUNDRA.HLP"));
        visor.close();
    }

    void aboutWindowsAcceptLabelActsLikeALink()
    {
        auto* aceptar = Form2->findChild<QLabel*>("Label5");
        auto* imagen = Form2->findChild<QLabel*>("Image1");
        const QColor normal = Form2->palette().color(QPalette::WindowText);
        const QColor granate(128, 0, 0);
        QCOMPARE(Form2->windowTitle(), "Acerca de... Quelmira");
        QCOMPARE(Form2->size(), QSize(492, 323));
        QCOMPARE(Form2->findChild<QLabel*>("Label1")->text(), "\" Quelmira\"");

        Dialogos dialogos;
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

QUELMIRA_PRUEBA(PruebaServicios)

#include "PruebaServicios.moc"
