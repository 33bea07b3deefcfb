#include "Dialogos.h"
#include "Prueba.h"
#include "Version.h"
#include "app/DialogoArchivo.h"
#include "app/Mensajes.h"
#include "app/Pedir.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/Acercade.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>

// What the window manager shows of the program's windows: the boxes' titles whole, no minimise or
// maximise button on any box or dialog, and the About window at its place, its texts whole.

namespace {

// What a title bar needs for the whole title, measured apart from the program: the title in bold,
// a margin a line of text wide on either side of it, and the icon and three buttons, each a line
// of text tall with a border around it, and square.
int AnchoMinimo(const QString& titulo)
{
    QFont letra = QApplication::font();
    letra.setBold(true);
    const QFontMetrics medida(letra);
    const int boton = medida.height() + 4;
    return medida.horizontalAdvance(titulo) + 2 * medida.height() + 4 * boton;
}

// What is wrong with the frame a window asks for, if anything: it must be a dialog with a title
// and a close button, and ask for no minimise, maximise or full-screen button.
QString FaltasDelMarco(const QWidget* ventana)
{
    const Qt::WindowFlags marca = ventana->windowFlags();
    QStringList faltas;
    if (ventana->windowType() != Qt::Dialog)
        faltas << QStringLiteral("not a dialog");
    if (!(marca & Qt::WindowTitleHint))
        faltas << QStringLiteral("no title");
    if (!(marca & Qt::WindowCloseButtonHint))
        faltas << QStringLiteral("no close button");
    if (marca & Qt::WindowMinimizeButtonHint)
        faltas << QStringLiteral("a minimise button");
    if (marca & Qt::WindowMaximizeButtonHint)
        faltas << QStringLiteral("a maximise button");
    if (marca & Qt::WindowFullscreenButtonHint)
        faltas << QStringLiteral("a full-screen button");
    return faltas.join(QStringLiteral(", "));
}

// Closes a box without choosing anything: No where it asks, else Cancel or its only button.
void Descartar(QWidget* caja)
{
    if (auto* pregunta = qobject_cast<QMessageBox*>(caja); pregunta && pregunta->button(QMessageBox::No))
        pregunta->button(QMessageBox::No)->click();
    else
        static_cast<QDialog*>(caja)->reject();
}

} // namespace

class PruebaMarcos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    // Runs first: the About window's first showing is part of what it checks.
    void aboutOpensAtItsPlaceEveryTime()
    {
        QList<QPoint> vistas;
        for (const QPoint movida : {QPoint(20, 30), QPoint(600, 10)}) {
            Dialogos dialogos;
            dialogos.EnVentana("Acerca de... Quelmira", [&](QWidget* acercade) {
                vistas << acercade->frameGeometry().topLeft();
                acercade->move(movida); // the student drags it away before closing it
                acercade->close();
            });
            Accion(Form1, "Acercade")->trigger();
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        }
        QCOMPARE(vistas, (QList<QPoint>{QPoint(270, 190), QPoint(270, 190)}));
    }

    void aboutHasAFixedSizeAndNoMinimiseOrMaximise()
    {
        QCOMPARE(FaltasDelMarco(Form2), QString());
        QCOMPARE(Form2->minimumSize(), QSize(492, 323));
        QCOMPARE(Form2->maximumSize(), QSize(492, 323));
    }

    // Every tree window shows the same About window, which stands over the one showing it: transient
    // for that window, it is minimised with it rather than alone, leaving it blocked on the screen.
    void aboutIsTransientForTheWindowShowingIt()
    {
        for (VentanaArbol* desde : std::initializer_list<VentanaArbol*>{Form1, Form3, Form1, Form4}) {
            if (desde != Form1) {
                desde->show();
                QVERIFY(QTest::qWaitForWindowExposed(desde));
            }
            const QWindow* duena = nullptr;
            Dialogos dialogos;
            dialogos.EnVentana("Acerca de... Quelmira", [&](QWidget* acercade) {
                duena = acercade->windowHandle() ? acercade->windowHandle()->transientParent() : nullptr;
                acercade->close();
            });
            Accion(desde, "Acercade")->trigger();
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
            QVERIFY2(duena && duena == desde->windowHandle(),
                     qPrintable(QStringLiteral("shown from %1, transient for %2")
                                    .arg(desde->objectName(), duena ? duena->objectName() : QStringLiteral("none"))));
            if (desde != Form1)
                desde->close();
        }
    }

    void aboutLabelsShowTheirWholeTextWhereTheFormPutsThem_data()
    {
        // Where each label sits in the form: the left-aligned one by its left edge, the centred
        // ones by their centre, in twice its coordinates so that half pixels stay exact.
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("centrada");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("y");
        QTest::newRow("título") << "Label1" << true << 2 * 250 + 213 << 20;
        QTest::newRow("primer crédito") << "Label2" << true << 2 * 265 + 184 << 50;
        QTest::newRow("versión") << "Label4" << true << 2 * 311 + 92 << 70;
        QTest::newRow("tercer crédito") << "Label3" << true << 2 * 267 + 179 << 90;
        QTest::newRow("Aceptar") << "Label5" << false << 2 * 420 << 295;
    }

    void aboutLabelsShowTheirWholeTextWhereTheFormPutsThem()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, centrada);
        QFETCH(int, x2);
        QFETCH(int, y);
        auto* etiqueta = Construida(Form2)->findChild<QLabel*>(nombre);
        QVERIFY(etiqueta);
        const QRect lugar = etiqueta->geometry();
        const QSize necesita = etiqueta->sizeHint();
        QVERIFY2(lugar.width() >= necesita.width() && lugar.height() >= necesita.height(),
                 qPrintable(QStringLiteral("'%1' needs %2 x %3 and has %4 x %5")
                                .arg(etiqueta->text())
                                .arg(necesita.width())
                                .arg(necesita.height())
                                .arg(lugar.width())
                                .arg(lugar.height())));
        QCOMPARE(lugar.top(), y);
        if (centrada)
            QVERIFY2(std::abs(2 * lugar.left() + lugar.width() - x2) <= 1,
                     qPrintable(nombre + " moved off its centre"));
        else
            QCOMPARE(2 * lugar.left(), x2);
        QVERIFY(QRect(QPoint(0, 0), Form2->size()).contains(etiqueta->mapTo(Form2, QPoint(0, 0))));
        QVERIFY(QRect(QPoint(0, 0), Form2->size()).contains(etiqueta->mapTo(Form2, etiqueta->rect().bottomRight())));
    }

    void aboutShowsTheProgramsOneVersion()
    {
        const QString version = QStringLiteral(QUELMIRA_VERSION);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+(\\+\\d+)?$")).match(version).hasMatch(),
                 qPrintable(version));
        QCOMPARE(Construida(Form2)->findChild<QLabel*>("Label4")->text(), QStringLiteral("Versión ") + version);
    }

    void inputBoxesAreWideEnoughForTheirTitlesAndOfFixedSize()
    {
        const struct
        {
            std::function<std::optional<Elemento>(QWidget*)> Pedir;
            QString Titulo;
            QString Indicacion;
        } casos[] = {
            {PedirParaInsertar, "Insertar Elemento", "Digite elemento a insertar"},
            {PedirParaBuscar, "Buscar Elemento", "Digite elemento a buscar"},
            {PedirParaEliminar, "Eliminar Elemento", "Digite elemento a eliminar"},
        };
        for (const auto& caso : casos) {
            QString indicacion;
            int ancho = 0;
            QSize minimo, maximo;
            Dialogos dialogos;
            dialogos.EnVentana(caso.Titulo, [&](QWidget* caja) {
                if (auto* entrada = qobject_cast<QInputDialog*>(caja))
                    indicacion = entrada->labelText();
                ancho = caja->frameGeometry().width();
                minimo = caja->minimumSize();
                maximo = caja->maximumSize();
                Descartar(caja);
            });
            QVERIFY(!caso.Pedir(Form1));
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
            QCOMPARE(indicacion, caso.Indicacion);
            QVERIFY2(ancho >= AnchoMinimo(caso.Titulo),
                     qPrintable(QStringLiteral("'%1': %2 wide, the title bar needs %3")
                                    .arg(caso.Titulo)
                                    .arg(ancho)
                                    .arg(AnchoMinimo(caso.Titulo))));
            QCOMPARE(minimo, maximo);
        }
    }

    void boxesAndDialogsAskForNoMinimiseOrMaximise()
    {
        // The boxes a command opens, seen while they are on screen.
        const struct
        {
            const char* Caso;
            QString Titulo;
            std::function<void()> Abrir;
        } cajas[] = {
            {"message", "Quelmira", [] { MostrarMensaje(QStringLiteral("El elemento '7' se encontró en el árbol")); }},
            {"error", "Quelmira", [] { MostrarError(QStringLiteral("'x' is not a valid integer value")); }},
            {"input", "Buscar Elemento", [] { PedirParaBuscar(Form1); }},
            {"exit question", "Quelmira", [] { Accion(Form1, "Salir")->trigger(); }},
        };
        for (const auto& caja : cajas) {
            QString faltas = QStringLiteral("never shown");
            Dialogos dialogos;
            dialogos.EnVentana(caja.Titulo, [&](QWidget* abierta) {
                faltas = FaltasDelMarco(abierta);
                Descartar(abierta);
            });
            caja.Abrir();
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
            QVERIFY2(faltas.isEmpty(), qPrintable(QStringLiteral("%1 box: %2").arg(caja.Caso, faltas)));
        }
        QVERIFY(Form1->isVisible()); // the exit question was answered No

        // Every tree window's file dialogs, as they are built.
        int vistos = 0;
        for (QWidget* ventana : std::initializer_list<QWidget*>{Form1, Form3, Form4, Form5, Form6}) {
            for (DialogoArchivo* archivo : Construida(ventana)->findChildren<DialogoArchivo*>()) {
                QFileDialog& dialogo = archivo->Dialogo();
                QVERIFY2(FaltasDelMarco(&dialogo).isEmpty(),
                         qPrintable(dialogo.windowTitle() + QStringLiteral(": ") + FaltasDelMarco(&dialogo)));
                ++vistos;
            }
        }
        QCOMPARE(vistos, 2 * 3); // an open and a save dialog in each window with tree files
    }
};

QUELMIRA_PRUEBA(PruebaMarcos)

#include "PruebaMarcos.moc"
