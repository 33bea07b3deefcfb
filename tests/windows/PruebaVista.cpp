#include "AVLForm.h"
#include "Arboles.h"
#include "CajaDibujo.h"
#include "Dialogos.h"
#include "MenuVer.h"
#include "Prueba.h"

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

// The Ver menu as a student uses it in the main window: zooming, scrolling a tall tree, a search
// and a deletion far down, exporting the drawing; and in the AVL window, a new visit starting over.

namespace {

const QString TituloAbrir = QStringLiteral("Abrir Arbol Binario Ordenado ...");

QScrollBar* Barra(const QWidget* ventana, Qt::Orientation orientacion)
{
    for (QScrollBar* barra : Caja(ventana)->findChildren<QScrollBar*>()) {
        if (barra->orientation() == orientacion)
            return barra;
    }
    return nullptr;
}

} // namespace

class PruebaVista : public QObject
{
    Q_OBJECT

    TForm1* ventana = Form1;
    Alumno alumno{Form1};
    QTemporaryDir carpeta;

    CajaDibujo* caja() const { return Caja(ventana); }

    // A right-hand chain of largo levels, elements 0 to largo - 1, opened from a file.
    void AbrirCadena(int largo)
    {
        const QString archivo = carpeta.filePath(QStringLiteral("cadena%1.arb").arg(largo));
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const std::string bytes = ArbolesDePrueba::Cadena(largo);
        f.write(bytes.data(), qint64(bytes.size()));
        f.close();
        alumno.Abrir(TituloAbrir, archivo);
    }

    const Arbin* Nodo(int elemento) const
    {
        const Arbin* nodo = ventana->Raiz();
        while (nodo && nodo->Info != elemento)
            nodo = elemento < nodo->Info ? nodo->Izq.get() : nodo->Der.get();
        return nodo;
    }

    void Ver(const char* accion) { alumno.Accion(QLatin1String(accion))->trigger(); }

private slots:
    void init()
    {
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
        alumno.Construir({});
        Ver("TamanoNormal");
        Barra(ventana, Qt::Vertical)->setValue(0);
    }

    void theMenuStandsBeforeHelpWithItsKeys()
    {
        QStringList menus;
        for (QAction* menu : ventana->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus.mid(menus.size() - 2), (QStringList{"&Ver", "Ay&uda"}));
        QCOMPARE(alumno.Accion("Acercar")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}));
        QCOMPARE(alumno.Accion("Alejar")->shortcut(), QKeySequence("Ctrl+-"));
        QCOMPARE(alumno.Accion("TamanoNormal")->shortcut(), QKeySequence("Ctrl+0"));
        QCOMPARE(alumno.Accion("ImprimirDibujo")->shortcut(), QKeySequence("Ctrl+P"));
        QVERIFY(alumno.Accion("RepartirSinEncimar")->isCheckable());
        QVERIFY(!alumno.Accion("RepartirSinEncimar")->isChecked());
    }

    void zoomStepsStopAtTheirLimits()
    {
        QList<double> pasos;
        for (int i = 0; i < 7; ++i) {
            Ver("Acercar");
            pasos << caja()->Zoom();
        }
        QCOMPARE(pasos, (QList<double>{1.25, 1.5, 2.0, 3.0, 4.0, 4.0, 4.0}));
        Ver("TamanoNormal");
        pasos.clear();
        for (int i = 0; i < 6; ++i) {
            Ver("Alejar");
            pasos << caja()->Zoom();
        }
        QCOMPARE(pasos, (QList<double>{0.75, 0.5, 0.25, 0.1, 0.1, 0.1}));
    }

    // The bars show only while the drawing at the zoom passes the box, and never take from the
    // width the drawing is laid out to: the root stays at the middle of the whole box.
    void scrollBarsAppearOnlyWhenNeeded()
    {
        auto* vertical = Barra(ventana, Qt::Vertical);
        auto* horizontal = Barra(ventana, Qt::Horizontal);
        alumno.Construir({50, 30, 70});
        QVERIFY(!vertical->isVisible() && !horizontal->isVisible());
        const int raizX = ventana->Raiz()->X;
        QCOMPARE(raizX, caja()->width() / 2 - 16);

        AbrirCadena(12);
        QVERIFY(vertical->isVisible());
        QVERIFY(!horizontal->isVisible());
        QCOMPARE(ventana->Raiz()->X, raizX);
        QCOMPARE(vertical->maximum(), caja()->Extension().height() - caja()->height());

        Ver("Acercar");
        QVERIFY(horizontal->isVisible());
        Ver("TodoElArbol");
        QVERIFY(caja()->Zoom() < 1.0);
        QVERIFY(!vertical->isVisible() && !horizontal->isVisible());
        QVERIFY(caja()->Extension().height() * caja()->Zoom() <= caja()->height());
    }

    void theKeysScrollOnceTheBoxHasTheFocus()
    {
        AbrirCadena(12);
        auto* vertical = Barra(ventana, Qt::Vertical);
        QVERIFY(Activar(ventana));
        QTest::mouseClick(caja(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(caja()->hasFocus());
        QTest::keyClick(caja(), Qt::Key_End);
        QCOMPARE(vertical->value(), vertical->maximum());
        QTest::keyClick(caja(), Qt::Key_Home);
        QCOMPARE(vertical->value(), 0);
        QTest::keyClick(caja(), Qt::Key_PageDown);
        QCOMPARE(vertical->value(), std::min(vertical->maximum(), caja()->height()));
        QTest::keyClick(caja(), Qt::Key_Down);
        QVERIFY(vertical->value() > std::min(vertical->maximum() - 1, caja()->height()) - 1);
    }

    // The node far down is brought into view, highlighted, and the highlight is there again after
    // scrolling away and back.
    void aSearchScrollsToTheNodeAndItsHighlightSurvivesScrolling()
    {
        AbrirCadena(12);
        Dialogos dialogos;
        dialogos.Escribir(QStringLiteral("Buscar Elemento"), QStringLiteral("Digite elemento a buscar"),
                          QStringLiteral("11"));
        dialogos.Aceptar(QStringLiteral("Quelmira"), QStringLiteral("El elemento '11' se encontró en el árbol"));
        Ejecutar(alumno.Accion("Buscar"), dialogos);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));

        const Arbin* nodo = Nodo(11);
        const QPoint enCaja = caja()->EnCaja(QPoint(nodo->X, nodo->Y));
        // Far down the right-hand chain: scrolled down to it (the default layout is as wide as the
        // box, so it does not scroll sideways).
        QVERIFY(Barra(ventana, Qt::Vertical)->value() > 0);
        QVERIFY(enCaja.y() >= 0 && enCaja.y() + 32 <= caja()->height());
        const QRgb resaltado = ColorDe(":/imagenes/nodo_fruta_resaltado.png");
        QCOMPARE(Pixel(ventana, enCaja.x() + 16, enCaja.y() + 16), resaltado);

        auto* vertical = Barra(ventana, Qt::Vertical);
        const int abajo = vertical->value();
        vertical->setValue(0);
        vertical->setValue(abajo);
        QCOMPARE(Pixel(ventana, enCaja.x() + 16, enCaja.y() + 16), resaltado);
        // Drawing again after a change takes the mark away.
        Ver("Dibujar");
        QVERIFY(Pixel(ventana, enCaja.x() + 16, enCaja.y() + 16) != resaltado);
    }

    // Zoomed in and scrolled down, the projectile flies to the node as the box shows it.
    void theAnimationAimsAtTheNodeAsSeen()
    {
        AbrirCadena(8);
        Ver("Acercar");
        Ver("Acercar");
        const Arbin* nodo = Nodo(7);
        const QPoint antes = caja()->EnCaja(QPoint(nodo->X, nodo->Y));
        QVERIFY(antes.y() > caja()->height());

        Vuelo vuelo(ventana);
        Dialogos dialogos;
        dialogos.Escribir(QStringLiteral("Eliminar Elemento"), QStringLiteral("Digite elemento a eliminar"),
                          QStringLiteral("7"));
        // Where the box shows the node while the animation plays, before the node goes.
        std::optional<QPoint> enCaja;
        auto* reloj = ventana->findChild<QTimer*>(QStringLiteral("Timer2"));
        const auto mirar = connect(reloj, &QTimer::timeout, this, [&] {
            if (!enCaja)
                enCaja = caja()->EnCaja(QPoint(nodo->X, nodo->Y));
        });
        alumno.Ejecutar(QStringLiteral("Eliminar"), dialogos);
        disconnect(mirar);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(enCaja);
        QVERIFY(enCaja->y() >= 0 && enCaja->y() < caja()->height());
        QVERIFY2(vuelo.Alcanzo(enCaja->x()), qPrintable(vuelo.Informe()));
        QCOMPARE(vuelo.AlturaProyectil, enCaja->y() + 8);
    }

    void theExportedSvgHoldsOneLabelPerKey()
    {
        alumno.Construir({50, 30, 70, 20, 40});
        const QString archivo = carpeta.filePath(QStringLiteral("dibujo.svg"));
        Dialogos dialogos;
        dialogos.Archivo(QStringLiteral("Exportar Dibujo"), archivo);
        Ejecutar(alumno.Accion("ExportarDibujo"), dialogos);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QFile svg(archivo);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(svg.readAll());
        QVERIFY(texto.startsWith(QStringLiteral("<?xml")));
        for (const char* clave : {"50", "30", "70", "20", "40"})
            QCOMPARE(texto.count(QStringLiteral(">%1</text>").arg(QLatin1String(clave))), 1);
    }

    void theExportedPngIsTheDrawingAtThePixelRatioAndCapped()
    {
        alumno.Construir({50, 30, 70});
        const QString archivo = carpeta.filePath(QStringLiteral("dibujo.png"));
        {
            Dialogos dialogos;
            dialogos.Archivo(QStringLiteral("Exportar Dibujo"), archivo);
            Ejecutar(alumno.Accion("ExportarDibujo"), dialogos);
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        }
        const qreal proporcion = caja()->devicePixelRatioF();
        QCOMPARE(QImage(archivo).size(), (QSizeF(caja()->Extension()) * proporcion).toSize());

        // 300 levels of 64 pixels pass the largest side a PNG may have.
        AbrirCadena(300);
        const QString grande = carpeta.filePath(QStringLiteral("grande.png"));
        Dialogos reducido;
        reducido.Archivo(QStringLiteral("Exportar Dibujo"), grande);
        reducido.Aceptar(QStringLiteral("Quelmira"),
                         QStringLiteral("El dibujo es más grande de lo que cabe en una imagen PNG: se guardó "
                                        "reducido para que ningún lado pase de 16384 pixeles"));
        Ejecutar(alumno.Accion("ExportarDibujo"), reducido);
        QVERIFY2(reducido.Cumplido(), qPrintable(reducido.Informe()));
        const QSize lado = QImage(grande).size();
        QCOMPARE(std::max(lado.width(), lado.height()), MenuVer::LadoMaximoPng);
    }

    void aFailedExportSaysSo()
    {
        Dialogos dialogos;
        dialogos.Archivo(QStringLiteral("Exportar Dibujo"), carpeta.filePath(QStringLiteral("no/existe/dibujo.png")));
        dialogos.Aceptar(QStringLiteral("Quelmira"), QStringLiteral("No se pudo guardar el archivo"));
        Ejecutar(alumno.Accion("ExportarDibujo"), dialogos);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
    }

    // A screen reader finds the drawing as a picture and reads its keys level by level.
    void theDrawingIsDescribedToScreenReaders()
    {
        QAccessibleInterface* dibujo = QAccessible::queryAccessibleInterface(caja());
        QVERIFY(dibujo);
        QCOMPARE(dibujo->role(), QAccessible::Graphic);
        QCOMPARE(dibujo->text(QAccessible::Description), "El dibujo está vacío.");
        alumno.Construir({50, 30, 70, 20});
        QCOMPARE(dibujo->text(QAccessible::Description), "Nivel 1: 50. Nivel 2: 30, 70. Nivel 3: 20.");
    }

    // Zoom, scrolling and layout belong to one visit of a window.
    void aWindowOpenedAgainStartsAtNormalSize()
    {
        ventana->hide();
        Form4->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
        Accion(Form4, QStringLiteral("Acercar"))->trigger();
        Accion(Form4, QStringLiteral("RepartirSinEncimar"))->trigger();
        QCOMPARE(Caja(Form4)->Zoom(), 1.25);
        Form4->hide();
        Form4->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
        QCOMPARE(Caja(Form4)->Zoom(), 1.0);
        QVERIFY(!Accion(Form4, QStringLiteral("RepartirSinEncimar"))->isChecked());
        Form4->hide();
    }
};

QUELMIRA_PRUEBA(PruebaVista)
#include "PruebaVista.moc"
