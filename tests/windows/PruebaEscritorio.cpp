#include "Dialogos.h"
#include "Prueba.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "app/VisorAyuda.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <optional>

// What a student meets on a real desktop and the plain tests did not show: the drawings at the
// pixel ratio the test runs with (it runs at 1, 1.5 and 2), a tree window opened again after its
// tree was released, and the help viewer over the tree windows, which are modal.

namespace {

// One tree window: how to reach it, fill it and leave it.
struct Ventana
{
    std::function<VentanaArbol*()> Dar;
    const char* Abrir; // the main window's command that shows it; none for the main window itself
    QString Titulo; // its caption when it opens
    std::function<void(VentanaArbol*)> Construir; // a small tree with three nodes
    const char* Salir;
    QString Pregunta;
    const char* Dibujar; // its full redraw
    // The root's picture and its drawn position, in the windows that draw pictures.
    std::function<std::optional<QPoint>()> PosicionRaiz;
    const char* ImagenNodo;
};

// Inserts 50, 30 and 70 through the window's own insertion command, named with its suffix.
std::function<void(VentanaArbol*)> Insertando(const char* sufijo)
{
    return [sufijo](VentanaArbol* ventana) { Alumno(ventana, QLatin1String(sufijo)).Insertar({50, 30, 70}); };
}

template<class Nodo>
std::optional<QPoint> Posicion(const Nodo* raiz)
{
    return raiz ? std::optional<QPoint>(QPoint(raiz->X, raiz->Y)) : std::nullopt;
}

const QString Regresar = QStringLiteral("Confirma que Desea Regresar?");

Ventana Principal()
{
    return {[] { return Form1; },
            nullptr,
            QStringLiteral("Quelmira - Nuevo.arb"),
            Insertando(""),
            "Salir",
            QStringLiteral("Confirma que Desea Salir?"),
            "Dibujar",
            [] { return Posicion(Form1->Raiz()); },
            ":/imagenes/nodo_fruta.png"};
}

Ventana Padre()
{
    return {[] { return Form3; },
            "EncPadre",
            QStringLiteral("Quelmira Encadenados al Padre"),
            Insertando("Padre"),
            "SalirPadre",
            Regresar,
            "DibujarPadre",
            [] { return std::optional<QPoint>(); },
            nullptr};
}

Ventana Balanceado()
{
    return {[] { return Form4; },
            "BalanceadoAVL",
            QStringLiteral("Quelmira Balanceados AVL - Nuevoavl.avl"),
            Insertando("AVL"),
            "SalirAVL",
            Regresar,
            "DibujarAVL",
            [] { return Posicion(Form4->Raiz()); },
            ":/imagenes/nodo_figura.png"};
}

Ventana Sintaxis()
{
    return {[] { return Form5; },
            "ArbolSintaxis",
            QStringLiteral("Arbol de Sintaxis - Nuevo.ars"),
            [](VentanaArbol* ventana) {
                ventana->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("((a+b)*c)"));
                Accion(ventana, "ArmarArbol")->trigger();
            },
            "Salir",
            Regresar,
            "Dibujar",
            [] { return std::optional<QPoint>(); },
            nullptr};
}

Ventana DosTres()
{
    return {[] { return Form6; },
            "Arbol123",
            QStringLiteral("Arboles 123 - Nuevo123.a13"),
            Insertando(""),
            "Salir",
            Regresar,
            "Dibujar",
            [] { return Posicion(Form6->Raiz()); },
            ":/imagenes/nodo_pez.png"};
}

bool Parecidos(QRgb a, QRgb b, int tolerancia)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerancia && qAbs(qGreen(a) - qGreen(b)) <= tolerancia
        && qAbs(qBlue(a) - qBlue(b)) <= tolerancia;
}

QString Nombre(QRgb c)
{
    return QColor(c).name();
}

// Where the first link of the page shown lies in the browser's viewport.
std::optional<QPoint> PrimerEnlace(QTextBrowser* navegador)
{
    for (QTextBlock bloque = navegador->document()->begin(); bloque.isValid(); bloque = bloque.next()) {
        for (auto parte = bloque.begin(); !parte.atEnd(); ++parte) {
            const QTextFragment fragmento = parte.fragment();
            if (fragmento.isValid() && !fragmento.charFormat().anchorHref().isEmpty()) {
                QTextCursor cursor(navegador->document());
                cursor.setPosition(fragmento.position() + 1);
                navegador->setTextCursor(cursor);
                navegador->ensureCursorVisible();
                return navegador->cursorRect(cursor).center();
            }
        }
    }
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(Ventana)

class PruebaEscritorio : public QObject
{
    Q_OBJECT

    // Shows the window as the student gets it: the main window maximised, another one opened from
    // the main window. en runs while it is shown; then the window is closed by its title bar.
    void EnVentana(const Ventana& v, const std::function<void(VentanaArbol*)>& en)
    {
        VentanaArbol* ventana = v.Dar();
        if (!v.Abrir) {
            QVERIFY(Activar(ventana));
            en(ventana);
            return;
        }
        Dialogos dialogos;
        dialogos.EnVentana(v.Titulo, [&](QWidget*) {
            QVERIFY(QTest::qWaitForWindowExposed(ventana));
            en(ventana);
            ventana->close();
        });
        Accion(Form1, v.Abrir)->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
    }

    // Shows the window alone, maximised, runs en and closes it by its title bar.
    void Mostrar(const Ventana& v, const std::function<void(VentanaArbol*)>& en)
    {
        VentanaArbol* ventana = v.Dar();
        ventana->showMaximized();
        QVERIFY(Activar(ventana));
        en(ventana);
        if (v.Abrir)
            ventana->close();
    }

    static void Filas()
    {
        QTest::addColumn<Ventana>("ventana");
        QTest::newRow("principal") << Principal();
        QTest::newRow("encadenado al padre") << Padre();
        QTest::newRow("AVL") << Balanceado();
        QTest::newRow("sintaxis") << Sintaxis();
        QTest::newRow("2-3") << DosTres();
    }

private slots:
    void initTestCase()
    {
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    // A test that failed half-way leaves no window behind for the next one.
    void cleanup()
    {
        for (QWidget* ventana : std::initializer_list<QWidget*>{Form3, Form4, Form5, Form6}) {
            if (ventana->isVisible())
                ventana->close();
        }
        if (VisorAyuda* visor = Aplicacion::AyudaHecha())
            visor->close();
        Form1->show();
    }

    void theDrawingFillsThePaintBoxSharply_data() { Filas(); }

    // What the paint box shows is its backing image, whole, at the screen's pixel ratio, with the
    // node picture where the node was drawn.
    void theDrawingFillsThePaintBoxSharply()
    {
        QFETCH(Ventana, ventana);
        Mostrar(ventana, [&](VentanaArbol* w) {
            ventana.Construir(w);
            CajaDibujo* caja = Caja(w);
            const qreal dpr = w->devicePixelRatioF();
            const QImage& fondo = caja->Imagen();
            QCOMPARE(fondo.devicePixelRatio(), dpr);
            QCOMPARE(fondo.size(), caja->size() * dpr);

            // The box's own painting, without the scroll bars that stand over it when the tree is
            // taller than the small screen of a high pixel ratio.
            QImage mostrada(caja->size() * dpr, QImage::Format_RGB32);
            mostrada.setDevicePixelRatio(dpr);
            caja->render(&mostrada, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            mostrada.setDevicePixelRatio(1);
            const QImage esperada = fondo.convertToFormat(QImage::Format_RGB32);
            QCOMPARE(mostrada.size(), esperada.size());
            const QRgb papel = caja->palette().color(QPalette::Window).rgb();
            const QPoint esquina((caja->width() - 3) * dpr, (caja->height() - 3) * dpr);
            QCOMPARE(Nombre(mostrada.pixel(esquina)), Nombre(papel));
            int distintos = 0;
            for (int y = 0; y < mostrada.height(); ++y) {
                for (int x = 0; x < mostrada.width(); ++x)
                    distintos += mostrada.pixel(x, y) != esperada.pixel(x, y);
            }
            QCOMPARE(distintos, 0);

            if (const auto raiz = ventana.PosicionRaiz()) {
                // The picture drawn alone on the paper at the same ratio, and its centre there.
                QImage muestra(QSize(32, 32) * dpr, QImage::Format_RGB32);
                muestra.setDevicePixelRatio(dpr);
                muestra.fill(papel);
                {
                    QPainter pintor(&muestra);
                    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
                    pintor.drawPixmap(0, 0, ImagenTransparente(QLatin1String(ventana.ImagenNodo), dpr));
                }
                const QRgb centro = muestra.pixel((QPointF(16, 16) * dpr).toPoint());
                QVERIFY(centro != papel);
                // At a fractional ratio the node's place may fall between device pixels.
                const QPoint donde = (QPointF(*raiz + QPoint(16, 16)) * dpr).toPoint();
                bool hallado = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx)
                        hallado = hallado || Parecidos(mostrada.pixel(donde + QPoint(dx, dy)), centro, 24);
                }
                QVERIFY2(hallado, qPrintable(Nombre(mostrada.pixel(donde)) + " vs " + Nombre(centro)));
            }
        });
    }

    void aRestoredWindowTakesItsDesignSizeAndCanBeMaximised_data() { Filas(); }

    // Left maximised, a window goes back to its design size (its client area 792 wide), the smallest
    // it may get, and nothing bounds it from above, so that the window manager can maximise it again;
    // the status bar fits in it without cutting the date, the time or the message. Enlarged by hand,
    // it still comes back to its design size the next time it is restored.
    void aRestoredWindowTakesItsDesignSizeAndCanBeMaximised()
    {
        QFETCH(Ventana, ventana);
        Mostrar(ventana, [&](VentanaArbol* w) {
            QVERIFY(w->isMaximized());
            QCOMPARE(w->maximumWidth(), QWIDGETSIZE_MAX);
            w->showNormal();
            QTRY_COMPARE(w->width(), 792);
            QCOMPARE(w->minimumSize(), w->size());
            QCOMPARE(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
            QCOMPARE(w->centralWidget()->geometry().bottom() + 1 + 22, w->height());
            QVERIFY(w->statusBar()->minimumSizeHint().width() <= 792);
            QTRY_COMPARE(w->statusBar()->width(), 792);
            for (int panel : {0, 1, 3, 4, 8}) {
                auto* etiqueta = w->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel));
                QVERIFY2(etiqueta->width() >= etiqueta->minimumSizeHint().width(), qPrintable(etiqueta->text()));
                QVERIFY(etiqueta->geometry().right() < 792);
            }
            const QSize diseno = w->size();
            w->resize(diseno + QSize(100, 50));
            QTRY_COMPARE(w->size(), diseno + QSize(100, 50));
            w->showMaximized();
            QTRY_VERIFY(w->isMaximized());
            QCOMPARE(w->minimumSize(), QSize(0, 0)); // a screen smaller than the design still holds it
            w->showNormal();
            QTRY_COMPARE(w->size(), diseno);
            w->showMaximized();
            QTRY_VERIFY(w->isMaximized());
        });
    }

    void aReopenedWindowShowsNoOldTree_data()
    {
        QTest::addColumn<Ventana>("ventana");
        QTest::addColumn<bool>("porSuOrden");
        for (const auto& [nombre, ventana] : {std::pair{"encadenado al padre", Padre()},
                                              {"AVL", Balanceado()},
                                              {"sintaxis", Sintaxis()},
                                              {"2-3", DosTres()}}) {
            QTest::addRow("%s, Regresar y Sí", nombre) << ventana << true;
            QTest::addRow("%s, barra de título", nombre) << ventana << false;
        }
    }

    // The paint box keeps its picture while the window is hidden: reopened, the window must show
    // the drawing of its empty tree, not the tree it released.
    void aReopenedWindowShowsNoOldTree()
    {
        QFETCH(Ventana, ventana);
        QFETCH(bool, porSuOrden);
        VentanaArbol* arbol = ventana.Dar();
        arbol->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(arbol));
        ventana.Construir(arbol);
        if (porSuOrden) {
            Dialogos dialogos;
            dialogos.Responder(QStringLiteral("Quelmira"), ventana.Pregunta, QMessageBox::Yes);
            Accion(arbol, ventana.Salir)->trigger();
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        } else {
            arbol->close();
        }
        QVERIFY(!arbol->isVisible());

        QImage mostrada;
        QImage vacia;
        EnVentana(ventana, [&](VentanaArbol* w) {
            mostrada = Caja(w)->Imagen().copy();
            Accion(w, ventana.Dibujar)->trigger();
            vacia = Caja(w)->Imagen().copy();
        });
        QVERIFY(!vacia.isNull());
        QVERIFY(mostrada == vacia);
    }

    void helpStaysUsableOverEveryTreeWindow_data()
    {
        QTest::addColumn<Ventana>("ventana");
        QTest::newRow("encadenado al padre") << Padre();
        QTest::newRow("AVL") << Balanceado();
        QTest::newRow("sintaxis") << Sintaxis();
        QTest::newRow("2-3") << DosTres();
    }

    // A modal window blocks input to the others: the viewer, opened before the tree window or from
    // it, must still take clicks and follow its links.
    void helpStaysUsableOverEveryTreeWindow()
    {
        QFETCH(Ventana, ventana);
        Accion(Form1, "Contenido")->trigger();
        VisorAyuda& visor = Aplicacion::Ayuda();
        QVERIFY(QTest::qWaitForWindowExposed(&visor));
        auto* navegador = visor.findChild<QTextBrowser*>(QStringLiteral("Navegador"));
        const QUrl contenido = navegador->source();

        const auto seguirEnlace = [&](const char* cuando) {
            const auto enlace = PrimerEnlace(navegador);
            QVERIFY(enlace);
            // Sent to the viewer's window as the window system does, where a modal window blocks it.
            const QPoint enVisor = navegador->viewport()->mapTo(&visor, *enlace);
            QTest::mouseClick(visor.windowHandle(), Qt::LeftButton, {}, enVisor);
            QTRY_VERIFY2(navegador->source() != contenido, cuando);
        };

        EnVentana(ventana, [&](VentanaArbol* w) {
            seguirEnlace("a viewer open before the window");
            Accion(w, "Contenido")->trigger();
            QVERIFY(visor.isVisible());
            QCOMPARE(navegador->source(), contenido);
            seguirEnlace("a viewer opened from the window");
        });
    }
};

QUELMIRA_PRUEBA(PruebaEscritorio)

#include "PruebaEscritorio.moc"
