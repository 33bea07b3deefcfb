/*
 * Drives the real main window through its menu actions, then reads node positions, pixels and
 * widget geometry to check the result. The tests share one window, so init puts back an empty
 * tree, the usual layout and normal zoom before each of them. Node positions are looked up again
 * after every layout change, because a layout rewrites them in the live tree. Exports pass through
 * the file dialog and are read back from a temporary folder.
 */
#include "Dialogos.h"
#include "Prueba.h"
#include "app/CajaDibujo.h"
#include "trees/DibujosDeVentana.h"
#include "windows/Arboles.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <vector>

// The drawing's layouts in the main window: the spread-out and the compact one centred and clear of
// the animation's figure; the zoom shown over the box; exports on white, or on nothing.

class PruebaCompacto : public QObject
{
    Q_OBJECT

    TForm1* ventana = Form1;
    Alumno alumno{Form1};
    QTemporaryDir carpeta;

    CajaDibujo* caja() const { return Caja(ventana); }
    void Ver(const char* accion) { alumno.Accion(QLatin1String(accion))->trigger(); }

    // The layout chosen from the Ver menu; "" for the usual one.
    void Disponer(const char* accion)
    {
        // The state is read afresh on each pass, since checking one action unchecks the other.
        // From compact to spread, the first pass turns "RepartirSinEncimar" on and the second
        // finds "ArbolCompacto" already off. "" matches neither name, so both end up off.
        for (const char* otra : {"RepartirSinEncimar", "ArbolCompacto"}) {
            QAction* a = alumno.Accion(QLatin1String(otra));
            const bool marcar = qstrcmp(otra, accion) == 0;
            if (a->isChecked() != marcar)
                a->trigger();
        }
    }

    // Descends by the tree's order and gives null for an element that is not there; the callers
    // use the result unchecked, so they ask only for elements they inserted.
    const Arbin* Buscar(int e) const
    {
        const Arbin* n = ventana->Raiz();
        while (n && n->Info != e)
            n = e < n->Info ? n->Izq.get() : n->Der.get();
        return n;
    }

    std::vector<const Arbin*> Nodos() const
    {
        std::vector<const Arbin*> nodos;
        // An explicit stack instead of recursion. Null children are pushed too and skipped when
        // popped, so an empty tree gives an empty list.
        std::vector<const Arbin*> pendientes{ventana->Raiz()};
        while (!pendientes.empty()) {
            const Arbin* n = pendientes.back();
            pendientes.pop_back();
            if (!n)
                continue;
            nodos.push_back(n);
            pendientes.push_back(n->Izq.get());
            pendientes.push_back(n->Der.get());
        }
        return nodos;
    }

    // Where the figure's column ends, in the box.
    int FinDeFigura() const
    {
        const auto* figura = Hijo<QLabel>(ventana, "Image1");
        return figura->x() - 2 + figura->width();
    }

    // Exports through the dialog, ticking "Fondo transparente" as asked first.
    void Exportar(const QString& archivo, bool transparente)
    {
        Dialogos dialogos;
        dialogos.EnVentana(QStringLiteral("Exportar Dibujo"), [archivo, transparente](QWidget* widget) {
            auto* dialogo = qobject_cast<QFileDialog*>(widget);
            QVERIFY(dialogo);
            auto* fondo = dialogo->findChild<QCheckBox*>(QStringLiteral("FondoTransparente"));
            QVERIFY(fondo);
            QCOMPARE(fondo->text(), QStringLiteral("Fondo transparente"));
            fondo->setChecked(transparente);
            // Cleared before the name is typed, so that no selected entry competes with it.
            for (auto* vista : dialogo->findChildren<QAbstractItemView*>())
                vista->clearSelection();
            dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(archivo);
            // Accepting waits until this handler has returned to the dialog's event loop. The cast
            // is needed because QFileDialog declares accept() protected; the call is virtual, so
            // its own version still runs.
            QTimer::singleShot(0, dialogo, [dialogo] { static_cast<QDialog*>(dialogo)->accept(); });
        });
        Ejecutar(alumno.Accion("ExportarDibujo"), dialogos);
    }

private slots:
    void init()
    {
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
        alumno.Construir({});
        Disponer("");
        Ver("TamanoNormal");
    }

    void theLayoutsAreAChoiceOfThree()
    {
        Disponer("RepartirSinEncimar");
        Ver("ArbolCompacto");
        QVERIFY(alumno.Accion("ArbolCompacto")->isChecked());
        QVERIFY(!alumno.Accion("RepartirSinEncimar")->isChecked());
        // Triggering the checked layout unchecks it, which is the way back to the usual one.
        Ver("ArbolCompacto");
        QVERIFY(!alumno.Accion("ArbolCompacto")->isChecked());
        QVERIFY(!alumno.Accion("RepartirSinEncimar")->isChecked());
    }

    // A small tree stands in the middle of the box; a wide one starts right of the figure; the
    // default layout stays as it was.
    void theSpreadAndCompactDrawingsAreCentredAndClearOfTheFigure()
    {
        alumno.Construir({50, 30, 70});
        const int ancho = caja()->width();
        for (const char* disposicion : {"RepartirSinEncimar", "ArbolCompacto"}) {
            Disponer(disposicion);
            const int izquierda = Buscar(30)->X;
            const int derecha = Buscar(70)->X + 32;
            // Equal margins mean izquierda = ancho - derecha, so the sum is the width: in a box of
            // 600, 30 at 250 and 70 at 318 give 250 + 350. A shift of one pixel changes the sum by
            // two, hence the tolerance.
            QVERIFY2(std::abs((izquierda + derecha) - ancho) <= 2, disposicion);
        }
        QList<int> muchos;
        // 37 and 61 share no factor, so the 60 remainders are all different and none is zero: 37,
        // 13, 50 and so on. No element is repeated, and they arrive out of order.
        for (int e = 1; e <= 60; ++e)
            muchos << -1000000000 - (e * 37) % 61;
        alumno.Construir(muchos);
        for (const char* disposicion : {"RepartirSinEncimar", "ArbolCompacto"}) {
            Disponer(disposicion);
            int izquierda = INT_MAX;
            for (const Arbin* n : Nodos())
                izquierda = std::min(izquierda, n->X);
            // The left edge is fixed by the figure only when the drawing is wider than the box, so
            // that is made sure of first.
            QVERIFY2(caja()->Extension().width() > caja()->width(), disposicion);
            QCOMPARE(izquierda, FinDeFigura() + DibujosDeVentana::Margen);
        }
        Disponer("");
        // Half of the 32-pixel node is taken off, so the root's middle is the box's: in a width of
        // 600, X is 284.
        QCOMPARE(ventana->Raiz()->X, caja()->width() / 2 - 16);
    }

    void theZoomShowsOverTheTopRightCornerAndStaysClearOfTheLog()
    {
        alumno.Construir({50, 30, 70});
        const QSize tamano = caja()->size();
        QWidget* etiqueta = caja()->findChild<QWidget*>(QStringLiteral("EtiquetaZoom"));
        QVERIFY(etiqueta);
        QVERIFY(!etiqueta->isVisible());
        Ver("Acercar");
        QVERIFY(etiqueta->isVisible());
        QCOMPARE(static_cast<EtiquetaDeZoom*>(etiqueta)->Texto(), QStringLiteral("125 %"));
        QVERIFY(etiqueta->geometry().top() < 10);
        QVERIFY(caja()->width() - etiqueta->geometry().right() < 30);
        QCOMPARE(caja()->size(), tamano);
        // Something over the corner, as the steps' log stands: the label moves left of it.
        QWidget encima(caja());
        // In a box 600 wide this covers 400 to 595. No events are processed between show() and the
        // checks, so the label has to move at once.
        encima.setGeometry(caja()->width() - 200, 4, 196, 300);
        encima.show();
        QVERIFY(!etiqueta->geometry().intersects(encima.geometry()));
        QVERIFY(etiqueta->geometry().right() < encima.x());
        encima.hide();
        QVERIFY(caja()->width() - etiqueta->geometry().right() < 30);
        Ver("TamanoNormal");
        QVERIFY(!etiqueta->isVisible());
    }

    // Exports are on white, not on the window's grey; a PNG may leave its background out; the next
    // export dialog starts where the last export went.
    void exportsAreWhiteOrTransparentAndTheDialogRemembersTheFolder()
    {
        alumno.Construir({50, 30, 70});
        Disponer("ArbolCompacto");
        QDir(carpeta.path()).mkdir(QStringLiteral("diapositivas"));
        const QString dentro = carpeta.filePath(QStringLiteral("diapositivas"));
        const QString png = dentro + QStringLiteral("/blanco.png");
        Exportar(png, false);
        const QImage blanca(png);
        QVERIFY(!blanca.isNull());
        QCOMPARE(QColor(blanca.pixel(1, 1)), QColor(Qt::white));
        // QColor built from a pixel drops its alpha, so opacity needs a check of its own.
        QCOMPARE(qAlpha(blanca.pixel(1, 1)), 255);

        const QString svg = dentro + QStringLiteral("/blanco.svg");
        Exportar(svg, false);
        QSvgRenderer lector(svg);
        QVERIFY(lector.isValid());
        QImage dibujada(caja()->Extension(), QImage::Format_ARGB32);
        // Starting from transparent, an SVG without a background would leave alpha 0 here instead
        // of white.
        dibujada.fill(Qt::transparent);
        {
            // The scope ends the painter before the image's pixels are read.
            QPainter pintor(&dibujada);
            lector.render(&pintor);
        }
        QCOMPARE(dibujada.pixel(1, 1), qRgb(255, 255, 255));

        const QString transparente = dentro + QStringLiteral("/transparente.png");
        Exportar(transparente, true);
        const QImage sinFondo(transparente);
        QVERIFY(sinFondo.hasAlphaChannel());
        QCOMPARE(qAlpha(sinFondo.pixel(1, 1)), 0);
        // The nodes are still there.
        const Arbin* raiz = ventana->Raiz();
        const qreal proporcion = caja()->devicePixelRatioF();
        // The PNG is in device pixels: a root at 284,20 has its centre at 300,36, which is pixel
        // 450,54 at a ratio of 1.5.
        QCOMPARE(qAlpha(sinFondo.pixel(((QPointF(raiz->X, raiz->Y) + QPointF(16, 16)) * proporcion).toPoint())), 255);

        Dialogos dialogos;
        QString carpetaVista;
        // This dialog is only looked at and then rejected, so the folder it shows comes from the
        // export before.
        dialogos.EnVentana(QStringLiteral("Exportar Dibujo"), [&carpetaVista](QWidget* widget) {
            auto* dialogo = qobject_cast<QFileDialog*>(widget);
            carpetaVista = dialogo->directory().absolutePath();
            QTimer::singleShot(0, dialogo, [dialogo] { dialogo->reject(); });
        });
        Ejecutar(alumno.Accion("ExportarDibujo"), dialogos);
        QCOMPARE(carpetaVista, QDir(dentro).absolutePath());
    }
};

QUELMIRA_PRUEBA(PruebaCompacto)
#include "PruebaCompacto.moc"
