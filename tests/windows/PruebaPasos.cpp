#include "Dialogos.h"
#include "Prueba.h"
#include "app/Animacion.h"
#include "app/CajaDibujo.h"
#include "windows/AVLForm.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// "Paso a Paso" as a student uses it: the steps of a command shown one by one before its result,
// the speeds, F6 and Escape, the commands that wait meanwhile, and leaving the window mid-steps.

namespace {

// What the strip says at each step of a command run in Manual mode, the step counter of the status
// bar, and what the window looked like then; each step is answered with F6 (Siguiente Paso), or
// with Escape once `hasta` steps have been seen.
class Observador : public QObject
{
public:
    Observador(VentanaArbol* ventana, int hasta = -1)
        : ventana_(ventana)
        , hasta_(hasta)
    {
        connect(&reloj_, &QTimer::timeout, this, [this] { Mirar(); });
        reloj_.start(5);
    }

    QStringList Textos;
    QStringList Paneles;
    QList<bool> InsertarActivo;
    QList<bool> BuscarActivo;
    QList<bool> DeshacerActivo;
    std::function<void()> EnCadaPaso;

private:
    void Mirar()
    {
        auto* franja = ventana_->findChild<QLabel*>(QStringLiteral("FranjaPasos"));
        // Not while a box asks something over the window.
        if (!franja || !franja->isVisible() || qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            return;
        const QString panel = ventana_->TextoPanel(VentanaArbol::PanelMensajes);
        if (!Paneles.isEmpty() && Paneles.constLast() == panel)
            return;
        Textos << franja->text();
        Paneles << panel;
        for (auto [lista, nombre] : {std::pair{&InsertarActivo, "Insertar"}, std::pair{&BuscarActivo, "Buscar"},
                                     std::pair{&DeshacerActivo, "Deshacer"}}) {
            QAction* accion = nullptr;
            for (QAction* a : ventana_->actions()) {
                if (a->objectName().startsWith(QLatin1String(nombre)) && !a->objectName().contains("Iterativo"))
                    accion = a;
            }
            *lista << (accion && accion->isEnabled());
        }
        if (EnCadaPaso)
            EnCadaPaso();
        const bool terminar = hasta_ >= 0 && Textos.size() >= hasta_;
        Accion(ventana_, terminar ? QStringLiteral("TerminarPasos") : QStringLiteral("SiguientePaso"))->trigger();
    }

    VentanaArbol* ventana_;
    int hasta_;
    QTimer reloj_;
};

void Elegir(QWidget* ventana, const char* velocidad, bool pasoAPaso = true)
{
    QAction* activar = Accion(ventana, QStringLiteral("PasoAPaso"));
    activar->setChecked(pasoAPaso);
    Accion(ventana, QLatin1String("Velocidad") + QLatin1String(velocidad))->setChecked(true);
}

} // namespace

class PruebaPasos : public QObject
{
    Q_OBJECT

    Alumno principal{Form1};

    static QLabel* Franja(QWidget* ventana) { return ventana->findChild<QLabel*>(QStringLiteral("FranjaPasos")); }

private slots:
    void init()
    {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Elegir(Form1, "Normal", false);
        principal.Construir({50, 30, 70, 20, 40});
    }

    void theViewMenuOffersTheStepsAfterASeparator()
    {
        QMenu* ver = Form1->findChild<QMenu*>(QStringLiteral("MenuVer"));
        QVERIFY(ver);
        QStringList items;
        for (QAction* item : ver->actions())
            items << (item->isSeparator() ? QStringLiteral("|") : item->text());
        QCOMPARE(items.mid(items.size() - 4), (QStringList{"|", "&Paso a Paso", "&Velocidad", "&Siguiente Paso"}));
        QMenu* velocidad = Form1->findChild<QMenu*>(QStringLiteral("MenuVelocidad"));
        QStringList velocidades;
        for (QAction* item : velocidad->actions())
            velocidades << item->text() + (item->isChecked() ? "*" : "");
        QCOMPARE(velocidades, (QStringList{"&Lenta", "&Normal*", "&Rápida", "&Manual"}));
        QCOMPARE(Accion(Form1, "SiguientePaso")->shortcut(), QKeySequence(Qt::Key_F6));
        QVERIFY(!Accion(Form1, "PasoAPaso")->isChecked());
        QCOMPARE(PasoAPaso::Pausa(PasoAPaso::Velocidad::Lenta), 1200);
        QCOMPARE(PasoAPaso::Pausa(PasoAPaso::Velocidad::Normal), 600);
        QCOMPARE(PasoAPaso::Pausa(PasoAPaso::Velocidad::Rapida), 200);
    }

    // Inserting 45 into 50, 30, 70, 20, 40: 50, then 30, then 40 in turn, then where 45 goes; the
    // tree changes only after the last step, and meanwhile only searches and the view are usable.
    void anInsertionShowsItsPathBeforeTheNewNode()
    {
        Elegir(Form1, "Manual");
        Observador observador(Form1);
        QStringList formas;
        QList<bool> anillos;
        observador.EnCadaPaso = [&] {
            formas << Preorden(Form1->Raiz());
            // The ring around the root, left of its picture.
            const Arbin* raiz = Form1->Raiz();
            bool anillo = false;
            for (int x = raiz->X - 30; x < raiz->X; ++x)
                anillo = anillo || Pixel(Form1, x, raiz->Y + 16) == qRgb(0, 102, 204);
            anillos << anillo;
        };
        principal.Insertar(45);
        QCOMPARE(observador.Textos,
                 (QStringList{
                     "Comparo 45 con 50: es menor, sigo por la izquierda",
                     "Comparo 45 con 30: es mayor, sigo por la derecha",
                     "Comparo 45 con 40: es mayor, sigo por la derecha",
                     "Aquí no hay nodo: el 45 va a la derecha del 40",
                     "El 45 queda como hijo derecho del 40. En total: 3 comparaciones",
                 }));
        QCOMPARE(observador.Paneles, (QStringList{"Paso 1", "Paso 2", "Paso 3", "Paso 4", "Paso 5"}));
        QCOMPARE(formas, QStringList(5, "50 , 30 , 20 , 40 , 70 , "));
        QCOMPARE(observador.InsertarActivo, QList<bool>(5, false));
        QCOMPARE(observador.BuscarActivo, QList<bool>(5, true));
        QCOMPARE(observador.DeshacerActivo, QList<bool>(5, false));
        QVERIFY(anillos.first());
        QVERIFY(!anillos.last());

        QCOMPARE(Preorden(Form1->Raiz()), QStringLiteral("50 , 30 , 20 , 40 , 45 , 70 , "));
        QVERIFY(!Franja(Form1)->isVisible());
        QCOMPARE(Form1->TextoPanel(VentanaArbol::PanelMensajes), QStringLiteral("Presione F1 si necesita Ayuda"));
        QVERIFY(Accion(Form1, "Insertar")->isEnabled());
        QVERIFY(Accion(Form1, "Deshacer")->isEnabled());
    }

    // The strip lies over the bottom of the paint box, which keeps its size.
    void theStripNeverResizesThePaintBox()
    {
        Elegir(Form1, "Manual");
        const QSize caja = Caja(Form1)->size();
        Observador observador(Form1);
        QList<QRect> franjas;
        observador.EnCadaPaso = [&] {
            QCOMPARE(Caja(Form1)->size(), caja);
            franjas << Franja(Form1)->geometry();
        };
        principal.Insertar(10);
        QVERIFY(!franjas.isEmpty());
        QCOMPARE(franjas.first().bottom(), caja.height() - 1);
        // Right of the animation's button, to the box's right edge.
        const QRect boton(Caja(Form1)->mapFromGlobal(Hijo<QWidget>(Form1, "Button1")->mapToGlobal(QPoint())),
                          Hijo<QWidget>(Form1, "Button1")->size());
        QVERIFY(!franjas.first().intersects(boton));
        QCOMPARE(franjas.first().right(), caja.width() - 1);
    }

    // Escape ends the steps at once; the command still finishes.
    void escapeFinishesTheCommand()
    {
        Elegir(Form1, "Manual");
        Observador observador(Form1, 1);
        principal.Insertar(45);
        QCOMPARE(observador.Textos.size(), 1);
        QCOMPARE(Preorden(Form1->Raiz()), QStringLiteral("50 , 30 , 20 , 40 , 45 , 70 , "));
    }

    // In Manual the steps wait for Siguiente Paso, however long it takes: no pause is under way to
    // move them on, and the events due meanwhile leave the first step showing.
    void manualWaitsForTheNextStep()
    {
        Elegir(Form1, "Manual");
        Observador observador(Form1);
        const auto* pausa = Form1->findChild<QTimer*>(QStringLiteral("PausaPasos"));
        QVERIFY(pausa);
        QStringList tras;
        QList<bool> enPausa;
        observador.EnCadaPaso = [&] {
            enPausa << pausa->isActive();
            if (tras.isEmpty()) {
                for (int i = 0; i < 10; ++i)
                    QCoreApplication::processEvents();
                tras << Form1->TextoPanel(VentanaArbol::PanelMensajes);
            }
        };
        principal.Insertar(45);
        QCOMPARE(tras, QStringList{"Paso 1"});
        QCOMPARE(enPausa, QList<bool>(5, false));
        QCOMPARE(observador.Paneles.size(), 5);
    }

    // With a speed, the steps go on by themselves, one pause after each.
    void aSpeedPlaysTheStepsByItself()
    {
        Elegir(Form1, "Rapida");
        QSignalSpy pausas(Form1->findChild<QTimer*>(QStringLiteral("PausaPasos")), &QTimer::timeout);
        principal.Insertar(45);
        QCOMPARE(pausas.count(), 5);
        QCOMPARE(Preorden(Form1->Raiz()), QStringLiteral("50 , 30 , 20 , 40 , 45 , 70 , "));
    }

    // Siguiente Paso (F6) can be chosen only while steps play: before the first command with steps
    // and once they are over, its item is greyed.
    void theNextStepIsUsableOnlyWhileStepsPlay()
    {
        QAction* siguiente = Accion(Form1, "SiguientePaso");
        QVERIFY(!siguiente->isEnabled());
        Elegir(Form1, "Manual");
        QVERIFY(!siguiente->isEnabled());
        Observador observador(Form1);
        QList<bool> activo;
        observador.EnCadaPaso = [&] { activo << siguiente->isEnabled(); };
        principal.Insertar(45);
        QCOMPARE(activo, QList<bool>(5, true));
        QVERIFY(!siguiente->isEnabled());
    }

    // A zoom while the steps wait makes the box's horizontal scroll bar come, and then go: the strip
    // stands above the bar while it shows and is back at the box's bottom once it goes.
    void theStripFollowsAScrollBarThatComesOrGoes()
    {
        Elegir(Form1, "Manual");
        Observador observador(Form1);
        const auto* barra = [] {
            for (const QScrollBar* b : Caja(Form1)->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
                if (b->orientation() == Qt::Horizontal)
                    return b;
            }
            return static_cast<const QScrollBar*>(nullptr);
        }();
        QVERIFY(barra);
        const int fondo = Caja(Form1)->height() - 1;
        QList<int> bajos; // the strip's bottom: at the start, with the bar, once it went
        int arribaDeLaBarra = -1;
        observador.EnCadaPaso = [&] {
            if (!bajos.isEmpty())
                return;
            bajos << Franja(Form1)->geometry().bottom();
            for (int i = 0; i < 8 && !barra->isVisible(); ++i)
                Accion(Form1, "Acercar")->trigger();
            arribaDeLaBarra = barra->isVisible() ? barra->y() - 1 : -2;
            bajos << Franja(Form1)->geometry().bottom();
            Accion(Form1, "TamanoNormal")->trigger();
            bajos << (barra->isVisible() ? -2 : Franja(Form1)->geometry().bottom());
        };
        principal.Insertar(45);
        QCOMPARE(bajos, (QList<int>{fondo, arribaDeLaBarra, fondo}));
        QVERIFY(arribaDeLaBarra > 0);
    }

    // Deleting step by step: the animation fires at the node first, while the drawing still shows
    // it; then the steps play, the figure at rest, ending with the tree without the node, which
    // the window's tree then becomes.
    void aDeletionPlaysTheAnimationThenItsSteps()
    {
        Elegir(Form1, "Manual");
        const Arbin* nodo = Form1->Raiz()->Izq->Der.get(); // 40
        QCOMPARE(nodo->Info, 40);
        const QPoint lugar = Caja(Form1)->EnCaja(QPoint(nodo->X, nodo->Y));
        Observador observador(Form1);
        QStringList formas;
        QList<bool> animando;
        observador.EnCadaPaso = [&] {
            formas << Preorden(Form1->Raiz());
            animando << Form1->Animacion1().Activa();
        };
        // At each tick of the animation: how many steps had been seen, whether the strip was gone,
        // and the tree.
        QList<qsizetype> pasosVistos;
        QList<bool> sinFranja;
        QStringList formasAlAnimar;
        const auto mirar = connect(Form1->Animacion1().Timer2, &QTimer::timeout, this, [&] {
            pasosVistos << observador.Textos.size();
            sinFranja << !Franja(Form1)->isVisible();
            formasAlAnimar << Preorden(Form1->Raiz());
        });
        Vuelo vuelo(Form1);
        principal.Eliminar(40);
        disconnect(mirar);
        QVERIFY(!observador.Textos.isEmpty());
        QCOMPARE(formas, QStringList(observador.Textos.size(), "50 , 30 , 20 , 40 , 70 , "));
        QCOMPARE(animando, QList<bool>(observador.Textos.size(), false));
        QVERIFY(vuelo.Ticks > 0);
        QCOMPARE(pasosVistos, QList<qsizetype>(vuelo.Ticks, 0));
        QCOMPARE(sinFranja, QList<bool>(vuelo.Ticks, true));
        QCOMPARE(formasAlAnimar, QStringList(vuelo.Ticks, "50 , 30 , 20 , 40 , 70 , "));
        QVERIFY2(vuelo.Alcanzo(lugar.x()), qPrintable(vuelo.Informe()));
        QCOMPARE(vuelo.AlturaProyectil, lugar.y() + 8);
        QCOMPARE(Preorden(Form1->Raiz()), QStringLiteral("50 , 30 , 20 , 70 , "));
        QVERIFY(!Form1->Animacion1().Activa());
    }

    // With the option off, no strip and no counter.
    void withTheOptionOffNothingPauses()
    {
        Observador observador(Form1);
        principal.Insertar(45);
        Dialogos dialogos;
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "45");
        dialogos.Aceptar("Quelmira", "El elemento '45' se encontró en el árbol");
        Ejecutar(Accion(Form1, "Buscar"), dialogos);
        QVERIFY(observador.Textos.isEmpty());
    }

    void aSearchShowsItsComparisons_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<int>("elemento");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("found") << "Buscar" << 40 << "El elemento '40' se encontró en el árbol"
                               << QStringList{"Comparo 40 con 50: es menor, sigo por la izquierda",
                                              "Comparo 40 con 30: es mayor, sigo por la derecha"};
        QTest::newRow("iterative, not found")
            << "BuscarIterativo" << 75 << "El elemento '75' no se encontró en el árbol"
            << QStringList{"Comparo 75 con 50: es mayor, sigo por la derecha",
                           "Comparo 75 con 70: es mayor, sigo por la derecha"};
    }

    // Every comparison, then the answer (the texts' last lines are the trees' own; checked there).
    void aSearchShowsItsComparisons()
    {
        QFETCH(QString, accion);
        QFETCH(int, elemento);
        QFETCH(QString, mensaje);
        QFETCH(QStringList, textos);
        Elegir(Form1, "Manual");
        Observador observador(Form1);
        Dialogos dialogos;
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", QString::number(elemento));
        dialogos.Aceptar("Quelmira", mensaje);
        Ejecutar(Accion(Form1, accion), dialogos);
        QVERIFY(observador.Textos.size() > textos.size());
        QCOMPARE(observador.Textos.mid(0, textos.size()), textos);
    }

    // Balancear after inserting 1, 2 and 3 in the AVL window: the node out of balance and the
    // rotation, then the tree after it, before the window's tree is balanced.
    void balancingShowsTheRotationBeforeTheBalancedTree()
    {
        Form4->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
        Alumno avl(Form4, "AVL");
        avl.Construir({1, 2, 3});
        Elegir(Form4, "Manual");
        Observador observador(Form4);
        QStringList formas;
        observador.EnCadaPaso = [&] { formas << Forma(Form4->Raiz()); };
        Accion(Form4, "BalancearAVL")->trigger();
        const QStringList& textos = observador.Textos;
        QVERIFY2(textos.contains("El 1 está desbalanceado (factor -2); su hijo derecho tiene factor -1: "
                                 "rotación simple a la izquierda sobre el 1"),
                 qPrintable(textos.join('\n')));
        // The window's tree stays as it was until the steps are over.
        QCOMPARE(formas, QStringList(textos.size(), "1(-,2(-,3))"));
        QCOMPARE(Forma(Form4->Raiz()), QStringLiteral("2(1,3)"));
        Elegir(Form4, "Normal", false);
        Form4->close();
    }

    // Leaving the window while the steps wait ends them: the window's tree is released as always
    // and the command does not go on.
    void leavingTheWindowEndsTheSteps()
    {
        Form4->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
        Alumno avl(Form4, "AVL");
        avl.Construir({50, 30});
        Elegir(Form4, "Manual");
        bool cerrada = false;
        QTimer::singleShot(100, Form4, [&cerrada] {
            cerrada = Franja(Form4)->isVisible();
            Form4->close();
        });
        avl.Insertar(10);
        QVERIFY(cerrada);
        QVERIFY(!Form4->Raiz());
        QVERIFY(!Franja(Form4)->isVisible());
        QVERIFY(Accion(Form4, "InsertarAVL")->isEnabled());
        Elegir(Form4, "Normal", false);
    }

    // The syntax window evaluates step by step: each operator with its operands and its value,
    // the inner one first.
    void anEvaluationShowsEachOperation()
    {
        Form5->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
        Campo(Form5, "Edit1")->setText("((1+2)*(3-1))");
        Accion(Form5, "ArmarArbol")->trigger();
        Elegir(Form5, "Manual");
        Observador observador(Form5);
        Accion(Form5, "EvaluarExpresion")->trigger();
        const QString textos = observador.Textos.join('\n');
        QCOMPARE(Campo(Form5, "Edit2")->text(), QStringLiteral("6"));
        const qsizetype suma = textos.indexOf("1 + 2 = 3");
        const qsizetype resta = textos.indexOf("3 - 1 = 2");
        const qsizetype producto = textos.indexOf("3 * 2 = 6");
        QVERIFY2(suma >= 0 && suma < resta && resta < producto, qPrintable(textos));
        Elegir(Form5, "Normal", false);
        Form5->close();
    }
};

QUELMIRA_PRUEBA(PruebaPasos)
#include "PruebaPasos.moc"
