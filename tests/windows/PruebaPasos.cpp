#include "Dialogos.h"
#include "Prueba.h"
#include "app/Ajustes.h"
#include "app/Animacion.h"
#include "app/CajaDibujo.h"
#include "app/PasoAPaso.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"

#include <QClipboard>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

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

PasoAPaso* Reproductor(const QWidget* ventana)
{
    return ventana->findChild<PasoAPaso*>();
}

QListView* ListaPasos(const QWidget* ventana)
{
    return Hijo<QListView>(ventana, "ListaPasos");
}

QStringList Filas(const QListView* lista)
{
    QStringList filas;
    for (int fila = 0; fila < lista->model()->rowCount(); ++fila)
        filas << lista->model()->index(fila, 0).data().toString();
    return filas;
}

// A key as the student presses it, the window active (a box that closed may have left it not).
void Tecla(QWidget* ventana, Qt::Key tecla, Qt::KeyboardModifiers modificadores = {})
{
    QVERIFY(Activar(ventana));
    QTest::keyClick(ventana, tecla, modificadores);
}

// Runs a script as the steps play: at each step shown, en(paso) runs from the event loop, once the
// player waits, as a student's key or click comes; it also sees what the window then shows.
class Guion : public QObject
{
public:
    Guion(QWidget* ventana, std::function<void(int)> en)
        : ventana_(ventana)
    {
        connect(Reproductor(ventana), &PasoAPaso::PasoMostrado, this, [this, en = std::move(en)](int paso) {
            Mostrados << paso;
            Imagenes << Caja(ventana_)->Imagen().copy();
            QTimer::singleShot(0, this, [en, paso] { en(paso); });
        });
    }

    QList<int> Mostrados;
    QList<QImage> Imagenes;

private:
    QWidget* ventana_;
};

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
        QCOMPARE(items.mid(items.size() - 8),
                 (QStringList{"|", "&Paso a Paso", "&Velocidad", "&Siguiente Paso", "Paso Anteri&or", "|",
                              "&Mostrar los Pasos", "Letra &Grande"}));
        QMenu* velocidad = Form1->findChild<QMenu*>(QStringLiteral("MenuVelocidad"));
        QStringList velocidades;
        for (QAction* item : velocidad->actions())
            velocidades << item->text() + (item->isChecked() ? "*" : "");
        QCOMPARE(velocidades, (QStringList{"&Lenta", "&Normal*", "&Rápida", "&Manual"}));
        QCOMPARE(Accion(Form1, "SiguientePaso")->shortcut(), QKeySequence(Qt::Key_F6));
        QCOMPARE(Accion(Form1, "PasoAnterior")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F6));
        QCOMPARE(Accion(Form1, "PausarPasos")->shortcut(), QKeySequence(Qt::Key_F7));
        QCOMPARE(Accion(Form1, "TerminarPasos")->shortcut(), QKeySequence(Qt::Key_Escape));
        QVERIFY(Accion(Form1, "MostrarPasos")->isCheckable());
        QVERIFY(!Accion(Form1, "LetraGrande")->isChecked());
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
        QList<QRect> controles;
        QList<QRect> registros;
        observador.EnCadaPaso = [&] {
            QCOMPARE(Caja(Form1)->size(), caja);
            franjas << Franja(Form1)->geometry();
            controles << Hijo<QWidget>(Form1, "ControlesPasos")->geometry();
            registros << Hijo<QWidget>(Form1, "RegistroPasos")->geometry();
        };
        principal.Insertar(10);
        QVERIFY(!franjas.isEmpty());
        QCOMPARE(franjas.first().bottom(), caja.height() - 1);
        // Right of the animation's button, to the box's right edge.
        const QRect boton(Caja(Form1)->mapFromGlobal(Hijo<QWidget>(Form1, "Button1")->mapToGlobal(QPoint())),
                          Hijo<QWidget>(Form1, "Button1")->size());
        QVERIFY(!franjas.first().intersects(boton));
        // The controls take the rest of the bottom edge, beside the strip.
        QCOMPARE(controles.first().left(), franjas.first().right() + 1);
        QCOMPARE(controles.first().right(), caja.width() - 1);
        QCOMPARE(controles.first().bottom(), caja.height() - 1);
        // The log, over the right part, stays above them.
        QVERIFY(registros.first().bottom() < controles.first().top());
        QVERIFY(registros.first().left() > caja.width() / 2);
        QCOMPARE(Caja(Form1)->size(), caja);
    }

    // The log floats over the drawing: showing it, dragging it by its title bar (never out of the
    // area) and closing it leave the box's size and its drawing as they were.
    void theLogNeverChangesThePaintBox()
    {
        QAction* mostrar = Accion(Form1, "MostrarPasos");
        mostrar->setChecked(false);
        auto* registro = Hijo<QFrame>(Form1, "RegistroPasos");
        QVERIFY(!registro->isVisible());
        const QSize caja = Caja(Form1)->size();
        const QImage dibujo = Caja(Form1)->Imagen().copy();
        // Turning Paso a Paso on brings the log, over the right part of the box.
        Elegir(Form1, "Manual");
        QVERIFY(mostrar->isChecked());
        QVERIFY(registro->isVisible());
        QCOMPARE(registro->parentWidget(), Caja(Form1));
        QVERIFY(registro->geometry().left() > caja.width() / 2);
        QVERIFY(QRect(QPoint(), caja).contains(registro->geometry()));
        QCOMPARE(Caja(Form1)->size(), caja);

        auto* titulo = Hijo<QWidget>(Form1, "TituloPasos");
        const auto arrastrar = [&](QPoint desde, QPoint hasta) {
            const QPoint global = titulo->mapToGlobal(desde);
            QMouseEvent pulsar(QEvent::MouseButtonPress, desde, global, Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(titulo, &pulsar);
            QMouseEvent mover(QEvent::MouseMove, desde + hasta, global + hasta, Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(titulo, &mover);
            QMouseEvent soltar(QEvent::MouseButtonRelease, desde + hasta, global + hasta, Qt::LeftButton, Qt::NoButton,
                               {});
            QApplication::sendEvent(titulo, &soltar);
        };
        const QPoint antes = registro->pos();
        // As high as the area lets it be, it goes down only to the area's bottom edge.
        arrastrar(QPoint(10, 5), QPoint(-200, 40));
        QCOMPARE(registro->x(), antes.x() - 200);
        QCOMPARE(registro->geometry().bottom(), caja.height() - 1);
        arrastrar(QPoint(10, 5), QPoint(-5000, -5000));
        QCOMPARE(registro->pos(), QPoint(0, 0));
        QCOMPARE(Caja(Form1)->size(), caja);
        QVERIFY(Caja(Form1)->Imagen() == dibujo);

        // Its close button unchecks the menu item; the item shows it again where it was.
        QTest::mouseClick(Hijo<QToolButton>(Form1, "CerrarPasos"), Qt::LeftButton);
        QVERIFY(!mostrar->isChecked());
        QVERIFY(!registro->isVisible());
        mostrar->trigger();
        QVERIFY(registro->isVisible());
        QCOMPARE(registro->pos(), QPoint(0, 0));
        QCOMPARE(Caja(Form1)->size(), caja);
        QVERIFY(Caja(Form1)->Imagen() == dibujo);
    }

    // The controls show only while steps play, and go forward, back, to the first step and to the
    // end; going back shows that step's drawing again, exactly as it was.
    void theControlsGoBackAndForth()
    {
        Elegir(Form1, "Manual");
        QVERIFY(Activar(Form1));
        auto* controles = Hijo<QWidget>(Form1, "ControlesPasos");
        QVERIFY(!controles->isVisible());
        const auto boton = [](const char* nombre) { return Hijo<QToolButton>(Form1, nombre); };
        QStringList nombres;
        for (const QToolButton* b : controles->findChildren<QToolButton*>())
            nombres << b->accessibleName() + "/" + b->toolTip();
        QCOMPARE(nombres,
                 (QStringList{"Primer Paso/Primer Paso", "Paso Anterior/Paso Anterior", "Pausar/Pausar",
                              "Siguiente Paso/Siguiente Paso", "Terminar los Pasos/Terminar los Pasos"}));
        QStringList cuentas;
        QList<bool> visibles;
        QList<bool> atras;
        // From each step: what the student does next.
        const QList<std::function<void()>> hacer{
            [] { Tecla(Form1, Qt::Key_F6); }, // 0 -> 1
            [] { Tecla(Form1, Qt::Key_F6); }, // 1 -> 2
            [] { Tecla(Form1, Qt::Key_F6, Qt::ShiftModifier); }, // 2 -> 1
            [&] { QTest::mouseClick(boton("BotonPasoAnterior"), Qt::LeftButton); }, // 1 -> 0
            [&] { QTest::mouseClick(boton("BotonSiguientePaso"), Qt::LeftButton); }, // 0 -> 1
            [&] { QTest::mouseClick(boton("BotonSiguientePaso"), Qt::LeftButton); }, // 1 -> 2
            [&] { QTest::mouseClick(boton("BotonPrimerPaso"), Qt::LeftButton); }, // 2 -> 0
            [&] { QTest::mouseClick(boton("BotonTerminarPasos"), Qt::LeftButton); }, // the end
        };
        int hecho = 0;
        Guion guion(Form1, [&](int) {
            cuentas << Hijo<QLabel>(Form1, "CuentaPasos")->text();
            visibles << controles->isVisible();
            atras << boton("BotonPasoAnterior")->isEnabled();
            if (hecho < hacer.size())
                hacer[hecho++]();
        });
        principal.Insertar(45);
        QCOMPARE(guion.Mostrados, (QList<int>{0, 1, 2, 1, 0, 1, 2, 0}));
        QCOMPARE(cuentas,
                 (QStringList{"Paso 1 de 5", "Paso 2 de 5", "Paso 3 de 5", "Paso 2 de 5", "Paso 1 de 5", "Paso 2 de 5",
                              "Paso 3 de 5", "Paso 1 de 5"}));
        QCOMPARE(visibles, QList<bool>(8, true));
        QCOMPARE(atras, (QList<bool>{false, true, true, true, false, true, true, false}));
        // Each step's drawing, shown again, is the one it had: its tree and its rings.
        QVERIFY(guion.Imagenes[3] == guion.Imagenes[1]);
        QVERIFY(guion.Imagenes[4] == guion.Imagenes[0]);
        QVERIFY(guion.Imagenes[7] == guion.Imagenes[0]);
        QVERIFY(guion.Imagenes[1] != guion.Imagenes[2]);
        QVERIFY(!controles->isVisible());
        QCOMPARE(Preorden(Form1->Raiz()), QStringLiteral("50 , 30 , 20 , 40 , 45 , 70 , "));
    }

    void pausingStopsTheSteps_data()
    {
        QTest::addColumn<int>("en");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QList<int>>("mostrados");
        QTest::newRow("pause") << 1 << "BotonPausarPasos" << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("back") << 2 << "BotonPasoAnterior" << QList<int>{0, 1, 2, 1, 2, 3, 4};
    }

    // At a speed, pausing (or going back) stops the steps at the one shown: no pause is under way
    // and, whatever comes meanwhile, the step stays; F7 goes on to the end.
    void pausingStopsTheSteps()
    {
        QFETCH(int, en);
        QFETCH(QString, boton);
        QFETCH(QList<int>, mostrados);
        Elegir(Form1, "Normal");
        PasoAPaso* pasos = Reproductor(Form1);
        const auto* pausa = Form1->findChild<QTimer*>(QStringLiteral("PausaPasos"));
        QStringList pausados;
        bool hecho = false;
        // As the step shows, before its pause starts.
        const auto parar = connect(pasos, &PasoAPaso::PasoMostrado, this, [&](int paso) {
            if (hecho || paso != en)
                return;
            hecho = true;
            QTest::mouseClick(Form1->findChild<QToolButton*>(boton), Qt::LeftButton);
            QTimer::singleShot(0, Form1, [&] {
                for (int i = 0; i < 10; ++i)
                    QCoreApplication::processEvents();
                pausados << QString::number(pasos->PasoActual()) + (pausa->isActive() ? " timer" : "")
                        + (pasos->Pausado() ? " paused " : " ")
                        + Hijo<QToolButton>(Form1, "BotonPausarPasos")->toolTip() + "/"
                        + Accion(Form1, "PausarPasos")->text();
                Tecla(Form1, Qt::Key_F7);
            });
        });
        Guion guion(Form1, [](int) {});
        principal.Insertar(45);
        disconnect(parar);
        QCOMPARE(guion.Mostrados, mostrados);
        QCOMPARE(pausados, QStringList{QStringLiteral("1") + " paused Continuar/Continuar"});
        QCOMPARE(Accion(Form1, "PausarPasos")->text(), QStringLiteral("Pausar"));
    }

    // The log lists the steps of each command of the visit, numbered under its name, the step shown
    // selected; a click on one of the command playing goes to it; Ctrl+C copies the selected rows,
    // or all of them when none is.
    void theLogListsTheStepsAndGoesToOne()
    {
        Elegir(Form1, "Manual");
        QListView* lista = ListaPasos(Form1);
        QVERIFY(lista->uniformItemSizes());
        const int antes = lista->model()->rowCount();
        QStringList filas;
        QList<int> actuales;
        QStringList copias;
        int hecho = 0;
        Guion guion(Form1, [&](int) {
            actuales << lista->currentIndex().row() - antes;
            QVERIFY(lista->selectionModel()->isSelected(lista->currentIndex()));
            switch (hecho++) {
            case 0: {
                filas = Filas(lista).mid(antes);
                const QModelIndex tercero = lista->model()->index(antes + 3, 0);
                lista->scrollTo(tercero);
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(tercero).center());
                break;
            }
            case 1:
                lista->selectionModel()->clearSelection();
                for (int fila : {antes + 1, antes + 2})
                    lista->selectionModel()->select(lista->model()->index(fila, 0), QItemSelectionModel::Select);
                QTest::keyClick(lista, Qt::Key_C, Qt::ControlModifier);
                copias << QApplication::clipboard()->text();
                Accion(Form1, "TerminarPasos")->trigger();
                break;
            }
        });
        principal.Insertar(45);
        QCOMPARE(guion.Mostrados, (QList<int>{0, 2}));
        QCOMPARE(actuales, (QList<int>{1, 3}));
        QCOMPARE(filas.mid(1),
                 (QStringList{"1. Comparo 45 con 50: es menor, sigo por la izquierda",
                              "2. Comparo 45 con 30: es mayor, sigo por la derecha",
                              "3. Comparo 45 con 40: es mayor, sigo por la derecha",
                              "4. Aquí no hay nodo: el 45 va a la derecha del 40",
                              "5. El 45 queda como hijo derecho del 40. En total: 3 comparaciones"}));
        QVERIFY(!filas.first().isEmpty() && !filas.first().front().isDigit());
        QCOMPARE(copias,
                 QStringList{"1. Comparo 45 con 50: es menor, sigo por la izquierda\n"
                             "2. Comparo 45 con 30: es mayor, sigo por la derecha\n"});

        // The next command is listed after it, which keeps its steps.
        Elegir(Form1, "Rapida");
        principal.Insertar(10);
        const QStringList todas = Filas(lista);
        QCOMPARE(todas.mid(antes, 6), filas);
        QVERIFY(todas.size() > antes + 7);
        QCOMPARE(todas.constLast(),
                 QStringLiteral("5. El 10 queda como hijo izquierdo del 20. En total: 3 comparaciones"));
        lista->selectionModel()->clearSelection();
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), todas.join('\n') + '\n');
    }

    // A long command's log is a model asked only for the rows it shows: the player asks for no
    // more texts than a screenful while the steps play.
    void aLongLogAsksOnlyForWhatItShows()
    {
        Form6->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form6));
        Elegir(Form6, "Manual");
        PasoAPaso* pasos = Reproductor(Form6);
        constexpr int Cuantos = 131071;
        int pedidos = 0;
        int mostrados = 0;
        int filas = -1;
        QTimer::singleShot(0, Form6, [&] {
            filas = ListaPasos(Form6)->model()->rowCount();
            QTest::mouseClick(Hijo<QToolButton>(Form6, "BotonTerminarPasos"), Qt::LeftButton);
        });
        const bool seguir = pasos->Reproducir(
            QStringLiteral("Inorden"), Cuantos,
            [&](int i) {
                ++pedidos;
                return QStringLiteral("Visito el %1").arg(i);
            },
            [&](int) { ++mostrados; });
        QVERIFY(seguir);
        QCOMPARE(filas, Cuantos + 1);
        QCOMPARE(mostrados, 1);
        QVERIFY2(pedidos < Cuantos + 500, qPrintable(QString::number(pedidos)));
        Elegir(Form6, "Normal", false);
        Form6->close();
        QCOMPARE(ListaPasos(Form6)->model()->rowCount(), 0);
    }

    void theStripBoldsTheNumbers_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("rico");
        QTest::newRow("keys") << "Comparo 45 con -3: es mayor"
                              << "Comparo <b>45</b> con <b>-3</b>: es mayor";
        QTest::newRow("operations") << "3 - 1 = 2, (3-1)"
                                    << "<b>3</b> - <b>1</b> = <b>2</b>, (<b>3</b>-<b>1</b>)";
        QTest::newRow("escaped") << "<b>7</b> & A123 \"x\""
                                 << "&lt;b&gt;<b>7</b>&lt;/b&gt; &amp; A123 &quot;x&quot;";
        QTest::newRow("factor") << "factor -2; hijo -1:"
                                << "factor <b>-2</b>; hijo <b>-1</b>:";
    }

    // The strip's rich text: escaped first, then each integer in bold.
    void theStripBoldsTheNumbers()
    {
        QFETCH(QString, texto);
        QFETCH(QString, rico);
        QCOMPARE(PasoAPaso::ConNumerosEnNegrita(texto), rico);
    }

    // Letra Grande and Paso a Paso with its speed are the program's: set in one window, they hold in
    // every other, open or opened later. Letra Grande makes the explanation, the log and the node
    // labels half as large again, without moving a node.
    void theSettingsHoldInEveryWindow()
    {
        QLabel* franja = Franja(Form1);
        const double normal = franja->font().pointSizeF();
        QVERIFY(normal >= 12);
        QVERIFY(normal > QApplication::font().pointSizeF());
        const double lista = ListaPasos(Form1)->font().pointSizeF();
        const QImage antes = Caja(Form1)->Imagen().copy();
        const QPoint raiz(Form1->Raiz()->X, Form1->Raiz()->Y);

        Accion(Form1, "LetraGrande")->trigger();
        Elegir(Form1, "Rapida");
        QCOMPARE(PasoAPaso::FactorDeLetra(), 1.5);
        QCOMPARE(franja->font().pointSizeF(), normal * 1.5);
        QCOMPARE(ListaPasos(Form1)->font().pointSizeF(), lista * 1.5);
        QVERIFY(Caja(Form1)->Imagen() != antes);
        QCOMPARE(QPoint(Form1->Raiz()->X, Form1->Raiz()->Y), raiz);

        for (QWidget* ventana : std::initializer_list<QWidget*>{Form4, Form6}) {
            Construida(ventana);
            QVERIFY(Accion(ventana, "LetraGrande")->isChecked());
            QVERIFY(Accion(ventana, "PasoAPaso")->isChecked());
            QVERIFY(Accion(ventana, "VelocidadRapida")->isChecked());
            QVERIFY(Accion(ventana, "MostrarPasos")->isChecked());
            QCOMPARE(Franja(ventana)->font().pointSizeF(), normal * 1.5);
        }
        // Back from another window.
        Accion(Form6, "LetraGrande")->trigger();
        Accion(Form6, "VelocidadManual")->setChecked(true);
        Accion(Form6, "PasoAPaso")->setChecked(false);
        QVERIFY(!Accion(Form1, "LetraGrande")->isChecked());
        QVERIFY(Accion(Form1, "VelocidadManual")->isChecked());
        QVERIFY(!Accion(Form1, "PasoAPaso")->isChecked());
        QCOMPARE(franja->font().pointSizeF(), normal);
        QVERIFY(Caja(Form1)->Imagen() == antes);
        Ajustes::Programa().Restablecer();
        QVERIFY(Accion(Form4, "VelocidadNormal")->isChecked());
    }

    // Every item of every Ver menu has an access letter of its own.
    void theViewMenusAccessLettersAreUnique()
    {
        for (QWidget* ventana : std::initializer_list<QWidget*>{Form1, Form3, Form4, Form5, Form6}) {
            auto* ver = Construida(ventana)->findChild<QMenu*>(QStringLiteral("MenuVer"));
            QVERIFY(ver);
            QStringList letras;
            for (const QAction* item : ver->actions()) {
                if (item->isSeparator())
                    continue;
                const QString texto = item->text();
                const qsizetype y = texto.indexOf('&');
                QVERIFY2(y >= 0 && y + 1 < texto.size(), qPrintable(texto));
                const QString letra = texto.mid(y + 1, 1).toLower();
                QVERIFY2(!letras.contains(letra), qPrintable(ventana->objectName() + ": " + texto));
                letras << letra;
            }
            // The AVL window's shows the factors and the heights besides.
            QCOMPARE(letras.size(), ventana == Form4 ? 17 : 15);
        }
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
        QList<QRect> franjas;
        QList<QRect> controles;
        observador.EnCadaPaso = [&] {
            formas << Forma(Form4->Raiz());
            franjas << Franja(Form4)->geometry();
            controles << Hijo<QWidget>(Form4, "ControlesPasos")->geometry();
        };
        Accion(Form4, "BalancearAVL")->trigger();
        const QStringList& textos = observador.Textos;
        // The rotation's long explanation takes two lines: the strip grows upwards, over the box.
        const qsizetype rotacion = textos.indexOf(QRegularExpression("El 1 está desbalanceado.*"));
        QVERIFY(rotacion >= 0);
        QVERIFY(franjas[rotacion].height() > controles[rotacion].height());
        QCOMPARE(franjas[rotacion].bottom(), controles[rotacion].bottom());
        QCOMPARE(franjas[rotacion].bottom(), Caja(Form4)->height() - 1);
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
        // The next visit does not find the steps' count in the status bar.
        QCOMPARE(Form4->TextoPanel(VentanaArbol::PanelMensajes), QStringLiteral("Presione F1 si necesita Ayuda"));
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
