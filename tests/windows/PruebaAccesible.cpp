#include "Dialogos.h"
#include "Prueba.h"
#include "app/CajaDibujo.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/Acercade.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

QWidget* Ventana(const QString& nombre)
{
    for (QWidget* ventana : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
        if (ventana->objectName() == nombre)
            return Construida(ventana);
    }
    return nullptr;
}

QAccessibleInterface* Acceso(QObject* objeto)
{
    return QAccessible::queryAccessibleInterface(objeto);
}

} // namespace

// What a screen reader finds in the windows, through Qt's accessibility interface, the one that
// AT-SPI reads on a desktop.
class PruebaAccesible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void everyFieldIsNamedByItsLabel_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("nombre");
        for (const char* ventana : {"TForm1", "TForm4", "TForm6"}) {
            QTest::addRow("%s Inorden", ventana) << ventana << "Label2"
                                                 << "Edit1"
                                                 << "Inorden";
            QTest::addRow("%s Preorden", ventana) << ventana << "Label3"
                                                  << "Edit2"
                                                  << "Preorden";
            QTest::addRow("%s Postorden", ventana) << ventana << "Label4"
                                                   << "Edit3"
                                                   << "Postorden";
        }
        QTest::newRow("TForm5 Expresion") << "TForm5"
                                          << "Label3"
                                          << "Edit1"
                                          << "Expresion:";
        QTest::newRow("TForm5 Resultado") << "TForm5"
                                          << "Label4"
                                          << "Edit2"
                                          << "Resultado:";
        QTest::newRow("TForm5 Variable") << "TForm5"
                                         << "Label1"
                                         << "Edit3"
                                         << "Variable:";
        QTest::newRow("TForm5 Valor") << "TForm5"
                                      << "Label5"
                                      << "Edit4"
                                      << "Valor:";
    }

    // The field is its label's buddy (so a label with an access letter would give it the focus) and
    // takes the label's text as its name; the reader also learns which label labels it.
    void everyFieldIsNamedByItsLabel()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, etiqueta);
        QFETCH(QString, campo);
        QFETCH(QString, nombre);
        QWidget* w = Ventana(ventana);
        QVERIFY(w);
        auto* rotulo = w->findChild<QLabel*>(etiqueta);
        auto* edicion = w->findChild<QLineEdit*>(campo);
        QVERIFY(rotulo && edicion);
        QCOMPARE(rotulo->text(), nombre);
        QCOMPARE(rotulo->buddy(), edicion);
        QAccessibleInterface* acceso = Acceso(edicion);
        QVERIFY(acceso);
        QCOMPARE(acceso->role(), QAccessible::EditableText);
        QCOMPARE(acceso->text(QAccessible::Name), nombre);
        bool etiquetado = false;
        for (const auto& [otro, relacion] : acceso->relations(QAccessible::Label))
            etiquetado = etiquetado || otro->object() == rotulo;
        QVERIFY(etiquetado);
    }

    // No field, button or drawing of any window is read as a nameless thing: the toolbar buttons
    // take their commands' captions, the buttons bound to actions theirs.
    void noControlOfAnyWindowIsUnnamed()
    {
        QStringList sinNombre;
        int vistos = 0;
        for (QWidget* ventana : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
            for (QWidget* control : Construida(ventana)->findChildren<QWidget*>()) {
                const bool esControl = qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control)
                    || qobject_cast<CajaDibujo*>(control) || control->focusPolicy() != Qt::NoFocus;
                // Qt's own parts (a toolbar's overflow button, a scroll bar's arrows) are named by Qt.
                if (!esControl || control->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                ++vistos;
                QAccessibleInterface* acceso = Acceso(control);
                if (!acceso || acceso->text(QAccessible::Name).trimmed().isEmpty())
                    sinNombre << ventana->objectName() + "/" + control->objectName() + " ("
                            + control->metaObject()->className() + ")";
            }
        }
        QVERIFY(vistos > 60);
        QVERIFY2(sinNombre.isEmpty(), qPrintable(sinNombre.join(", ")));
    }

    void eachDrawingIsNamedByItsTreeKind_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("principal") << "TForm1"
                                   << "Árbol binario ordenado";
        QTest::newRow("padre") << "TForm3"
                               << "Árbol encadenado al padre";
        QTest::newRow("AVL") << "TForm4"
                             << "Árbol AVL";
        QTest::newRow("sintaxis") << "TForm5"
                                  << "Árbol de sintaxis";
        QTest::newRow("2-3") << "TForm6"
                             << "Árbol 2-3";
    }

    void eachDrawingIsNamedByItsTreeKind()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, nombre);
        QAccessibleInterface* acceso = Acceso(Caja(Ventana(ventana)));
        QVERIFY(acceso);
        QCOMPARE(acceso->text(QAccessible::Name), nombre);
    }

    void aboutWindowsAcceptTakesTheFocusAndPresses_data()
    {
        QTest::addColumn<int>("tecla"); // none: a screen reader's press
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter del teclado numerico") << int(Qt::Key_Enter);
        QTest::newRow("Espacio") << int(Qt::Key_Space);
        QTest::newRow("lector de pantalla") << 0;
    }

    // "Aceptar" keeps its look, a label in the window-text colour, but it is a button for the
    // keyboard, which gives it the focus when the window opens, and for a screen reader. Pressed,
    // it closes the window as a click does; another key does not.
    void aboutWindowsAcceptTakesTheFocusAndPresses()
    {
        QFETCH(int, tecla);
        auto* aceptar = Construida(Form2)->findChild<QLabel*>("Label5");
        QVERIFY(aceptar);
        const QColor normal = Form2->palette().color(QPalette::WindowText);
        bool enfocado = false;
        bool abiertoTrasOtraTecla = false;
        bool cerrado = false;
        QColor color;
        Dialogos dialogos;
        dialogos.EnVentana("Acerca de... Quelmira", [&](QWidget* acercade) {
            enfocado = QTest::qWaitFor([&] { return aceptar->hasFocus(); });
            color = aceptar->palette().color(QPalette::WindowText);
            QTest::keyClick(aceptar, Qt::Key_A);
            abiertoTrasOtraTecla = acercade->isVisible();
            if (tecla) {
                QTest::keyClick(aceptar, Qt::Key(tecla));
            } else if (QAccessibleInterface* acceso = Acceso(aceptar); acceso && acceso->actionInterface()) {
                acceso->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
            cerrado = !acercade->isVisible();
            if (!cerrado)
                acercade->close();
        });
        Accion(Form1, "Acercade")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(enfocado);
        QVERIFY(aceptar->focusPolicy() & Qt::TabFocus);
        QCOMPARE(color, normal);
        QVERIFY(abiertoTrasOtraTecla);
        QVERIFY(cerrado);
        QVERIFY(!Form2->isVisible());

        QAccessibleInterface* acceso = Acceso(aceptar);
        QVERIFY(acceso);
        QCOMPARE(acceso->role(), QAccessible::Button);
        QCOMPARE(acceso->text(QAccessible::Name), "Aceptar");
        QVERIFY(acceso->state().focusable);
    }

    // The strip that explains the steps is read by its name: at each step, the explanation it
    // shows, step after step and command after command.
    void theStepsStripIsNamedByTheStepItShows()
    {
        Alumno principal(Form1);
        principal.Construir({});
        Accion(Form1, "PasoAPaso")->setChecked(true);
        Accion(Form1, "VelocidadManual")->setChecked(true);
        auto* franja = Form1->findChild<QLabel*>("FranjaPasos");
        QVERIFY(franja);
        QStringList leidos; // what the strip showed and what a screen reader read, at each step
        QString panel;
        QTimer reloj;
        connect(&reloj, &QTimer::timeout, this, [&] {
            // Each step once, and not while the input box is still open.
            const QString ahora = Form1->TextoPanel(VentanaArbol::PanelMensajes);
            if (!franja->isVisible() || QApplication::activeModalWidget() || ahora == panel)
                return;
            panel = ahora;
            QAccessibleInterface* acceso = Acceso(franja);
            leidos << franja->text() + " | " + (acceso ? acceso->text(QAccessible::Name) : "(nothing)");
            Accion(Form1, "SiguientePaso")->trigger();
        });
        reloj.start(5);
        principal.Insertar(25);
        panel.clear();
        principal.Insertar(30);
        reloj.stop();
        Accion(Form1, "PasoAPaso")->setChecked(false);
        Accion(Form1, "VelocidadNormal")->setChecked(true);

        QCOMPARE(
            leidos,
            (QStringList{
                "El árbol está vacío: el 25 será la raíz | El árbol está vacío: el 25 será la raíz",
                "El 25 es la raíz del árbol. En total: 0 comparaciones | El 25 es la raíz del árbol. En total: 0 "
                "comparaciones",
                "Comparo 30 con 25: es mayor, sigo por la derecha | Comparo 30 con 25: es mayor, sigo por la derecha",
                "Aquí no hay nodo: el 30 va a la derecha del 25 | Aquí no hay nodo: el 30 va a la derecha del 25",
                "El 30 queda como hijo derecho del 25. En total: 1 comparación | El 30 queda como hijo derecho del 25. "
                "En total: 1 comparación",
            }));
        QAccessibleInterface* acceso = Acceso(franja);
        QCOMPARE(acceso->role(), QAccessible::StaticText);
        QCOMPARE(acceso->text(QAccessible::Description), "Paso a paso");
    }
};

QUELMIRA_PRUEBA(PruebaAccesible)

#include "PruebaAccesible.moc"
