#include "Dialogos.h"
#include "Prueba.h"
#include "app/CajaDibujo.h"
#include "app/MenuVer.h"
#include "windows/AVLForm.h"
#include "windows/Arboles.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTransform>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

// The Ver menu as a student uses it in the main window: zooming, scrolling a tall tree, a search
// and a deletion far down, exporting the drawing; and in the AVL window, a new visit starting over.

namespace {

// Two pictures of the same size whose pixels differ by a few levels at most in any channel.
bool CasiIguales(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    constexpr int Tolerancia = 8;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > Tolerancia || std::abs(qGreen(p) - qGreen(q)) > Tolerancia
                || std::abs(qBlue(p) - qBlue(q)) > Tolerancia)
                return false;
        }
    }
    return true;
}

QScrollBar* Barra(const QWidget* ventana, Qt::Orientation orientacion)
{
    for (QScrollBar* barra : Caja(ventana)->findChildren<QScrollBar*>()) {
        if (barra->orientation() == orientacion)
            return barra;
    }
    return nullptr;
}

// What an exported SVG holds: the pictures it defines (by id), the pictures its <use> elements
// draw (by the id they name) and its texts, or the reader's error.
struct Svg
{
    QStringList Definidas;
    QStringList Usadas;
    QStringList Textos;
    QString Error;
};

Svg LeerSvg(const QString& archivo)
{
    Svg svg;
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        svg.Error = QStringLiteral("cannot read ") + archivo;
        return svg;
    }
    const QString xlink = QStringLiteral("http://www.w3.org/1999/xlink");
    QXmlStreamReader lector(&f);
    QStringList abiertos;
    while (!lector.atEnd()) {
        const auto paso = lector.readNext();
        if (paso == QXmlStreamReader::EndElement) {
            abiertos.removeLast();
            continue;
        }
        if (paso != QXmlStreamReader::StartElement)
            continue;
        const QString nombre = lector.name().toString();
        if (nombre == QLatin1String("image")) {
            // A picture is only defined, never drawn by itself.
            if (abiertos.isEmpty() || abiertos.back() != QLatin1String("defs"))
                svg.Error = QStringLiteral("an image outside <defs>");
            svg.Definidas << lector.attributes().value(QStringLiteral("id")).toString();
        } else if (nombre == QLatin1String("use")) {
            svg.Usadas << lector.attributes().value(xlink, QStringLiteral("href")).toString().mid(1);
        } else if (nombre == QLatin1String("text")) {
            svg.Textos << lector.readElementText();
            continue; // read to its end
        }
        abiertos << nombre;
    }
    if (lector.hasError())
        svg.Error = lector.errorString();
    return svg;
}

// Presses "Cancelar" in the export's progress dialog as soon as it shows, and notes what it showed.
class CancelarAvance : public QObject
{
public:
    CancelarAvance() { qApp->installEventFilter(this); }
    ~CancelarAvance() override { qApp->removeEventFilter(this); }

    QStringList Vistos; // title, text and button of each progress dialog shown

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* avance = qobject_cast<QProgressDialog*>(objeto);
        if (!avance || evento->type() != QEvent::Show)
            return false;
        auto* boton = avance->findChild<QPushButton*>();
        Vistos << avance->windowTitle() + QStringLiteral(": ") + avance->labelText() + QStringLiteral(" [")
                + (boton ? boton->text() : QString()) + QStringLiteral("]");
        // The dialog shows from within the export, which lets it have its events as it goes on.
        if (boton)
            QTimer::singleShot(0, boton, [boton] { boton->click(); });
        return false;
    }
};

// The export's progress dialog shows at once while it lives.
struct SinEsperaDelAvance
{
    int antes = MenuVer::EsperaDelAvance();
    SinEsperaDelAvance() { MenuVer::FijarEsperaDelAvance(0); }
    ~SinEsperaDelAvance() { MenuVer::FijarEsperaDelAvance(antes); }
};

} // namespace

class PruebaVista : public QObject
{
    Q_OBJECT

    TForm1* ventana = Form1;
    Alumno alumno{Form1};
    QTemporaryDir carpeta;

    CajaDibujo* caja() const { return Caja(ventana); }

    // A tree file of the main window, opened as its Abrir command opens the file its dialog gives.
    void AbrirArbol(const QString& nombre, const std::string& bytes)
    {
        const QString archivo = carpeta.filePath(nombre);
        Escribir(archivo, Bytes(bytes));
        QVERIFY(ventana->AbrirArchivo(archivo));
    }
    // A right-hand chain of largo levels, elements 0 to largo - 1, opened from a file.
    void AbrirCadena(int largo)
    {
        AbrirArbol(QStringLiteral("cadena%1.arb").arg(largo), ArbolesDePrueba::Cadena(largo));
    }
    // The complete tree of niveles levels, elements 1 to 2^niveles - 1, opened from a file.
    void AbrirCompleto(int niveles)
    {
        auto arbol = ArbolesDePrueba::Construir<Arbin>(ArbolesDePrueba::Completo(niveles));
        AbrirArbol(QStringLiteral("completo%1.arb").arg(niveles), ArbolesDePrueba::Guardar(arbol.get()));
    }

    void Repartir(bool repartir)
    {
        if (alumno.Accion("RepartirSinEncimar")->isChecked() != repartir)
            Ver("RepartirSinEncimar");
    }

    // The Exportar Dibujo command, the file named in its dialog, and the message it must show, if any.
    void Exportar(const QString& archivo, const QString& mensaje = QString())
    {
        Dialogos dialogos;
        dialogos.Archivo(QStringLiteral("Exportar Dibujo"), archivo);
        if (!mensaje.isEmpty())
            dialogos.Aceptar(QStringLiteral("Quelmira"), mensaje);
        Ejecutar(alumno.Accion("ExportarDibujo"), dialogos);
    }

    // The files in the test's folder that are not trees.
    QStringList Exportados() const
    {
        return QDir(carpeta.path()).entryList({QStringLiteral("*.svg*"), QStringLiteral("*.png*")}, QDir::Files);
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
        Repartir(false);
        Ver("TamanoNormal");
        Barra(ventana, Qt::Vertical)->setValue(0);
        for (const QString& archivo : Exportados())
            QFile::remove(carpeta.filePath(archivo));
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

    // The drawing is kept as it was drawn and copied as the view moves: wherever the view goes, by
    // the bars or the wheel, at any zoom, the box shows what drawing it afresh there shows (but for
    // a shade in the antialiased edges of lines, which the painter clips where each part of the
    // drawing kept ends); and a change to the tree or the zoom shows the new drawing, not the kept
    // one.
    void theViewShowsWhatAFreshDrawingShowsWhereverItMoves()
    {
        AbrirCompleto(7);
        Repartir(true);
        auto* vertical = Barra(ventana, Qt::Vertical);
        auto* horizontal = Barra(ventana, Qt::Horizontal);
        const auto comprobar = [&](const char* donde) {
            const QImage mostrada = caja()->Imagen().copy();
            Ver("Dibujar");
            QVERIFY2(CasiIguales(mostrada, caja()->Imagen()), donde);
        };
        for (const char* zoom : {"TamanoNormal", "Acercar", "Acercar"}) {
            Ver(zoom);
            QVERIFY(horizontal->isVisible() && vertical->isVisible());
            // Back and forth over the drawing, the same places seen again from their copies.
            for (int vuelta = 0; vuelta < 2; ++vuelta) {
                for (int x : {0, 1, horizontal->maximum() / 3, 0, horizontal->maximum()}) {
                    horizontal->setValue(x);
                    for (int y : {0, 7, vertical->maximum() / 2, vertical->maximum()}) {
                        vertical->setValue(y);
                        comprobar(zoom);
                    }
                }
            }
            QWheelEvent rueda(QPointF(10, 10), caja()->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            const int antes = vertical->value();
            QApplication::sendEvent(caja(), &rueda);
            QVERIFY(vertical->value() < antes);
            comprobar("rueda");
        }
        // A new node shows where the kept drawing had none.
        horizontal->setValue(horizontal->maximum());
        vertical->setValue(0);
        const QImage antes = caja()->Imagen().copy();
        alumno.Insertar("1000");
        QVERIFY(caja()->Imagen() != antes);
        comprobar("tras insertar");
        // Waiting past the moment the view rests draws the tiles round the view ahead; they too
        // show what a fresh drawing does once scrolled to.
        QTest::qWait(300);
        vertical->setValue(vertical->maximum());
        comprobar("anticipado");
    }

    // On an image, labels are written from their glyphs as shaped once, not through the text
    // layout each time: they must come out pixel for pixel as the painter writes the same text, in
    // the drawings' fonts, with Letra Grande's factor, at the screen's pixel ratio and at a zoom.
    void labelsWrittenFromTheirGlyphsLookAsThePainterWritesThem()
    {
        const qreal proporcion = caja()->devicePixelRatioF();
        const QStringList textos{"0", "7", "-2147483648", "1234567890", "-5", "h3", "+1 h12", "-2 h4", "Arbol"};
        struct Letra
        {
            int Alto;
            bool Negrita;
            double Factor;
        };
        for (const Letra letra : {Letra{16, true, 1.0}, Letra{10, false, 1.0}, Letra{16, true, 1.5}}) {
            for (const double zoom : {1.0, 0.71, 1.25}) {
                const QSize tamano(400, 60 * textos.size());
                QImage nuestra(tamano * proporcion, QImage::Format_ARGB32_Premultiplied);
                nuestra.setDevicePixelRatio(proporcion);
                nuestra.fill(Qt::transparent);
                QImage pintada = nuestra.copy();
                {
                    LienzoQt lienzo(nuestra, *caja(), tamano, letra.Factor);
                    lienzo.EnZona(QPoint(), tamano, zoom);
                    lienzo.FuentePixeles(letra.Alto);
                    lienzo.Negrita(letra.Negrita);
                    lienzo.Brocha(EstiloBrocha::Transparente);
                    for (int i = 0; i < textos.size(); ++i)
                        lienzo.Texto(3 + i, 5 + 50 * i, textos[i].toStdString());
                }
                {
                    QPainter pintor(&pintada);
                    pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                          | QPainter::SmoothPixmapTransform);
                    pintor.setTransform(QTransform::fromScale(zoom, zoom));
                    QFont fuente = caja()->font();
                    fuente.setPixelSize(static_cast<int>(std::lround(letra.Alto * letra.Factor)));
                    fuente.setBold(letra.Negrita);
                    pintor.setFont(fuente);
                    pintor.setPen(caja()->palette().color(QPalette::WindowText));
                    for (int i = 0; i < textos.size(); ++i)
                        pintor.drawText(QRect(3 + i, 5 + 50 * i, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                        textos[i]);
                }
                QVERIFY2(nuestra == pintada, qPrintable(QStringLiteral("%1 px, zoom %2").arg(letra.Alto).arg(zoom)));
            }
        }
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

    // One definition of the node picture, drawn by a <use> for every node, and every key as a text,
    // in little room per node.
    void theExportedSvgDefinesThePictureOnceAndUsesItForEveryNode_data()
    {
        QTest::addColumn<bool>("repartida");
        QTest::newRow("default layout") << false;
        QTest::newRow("spread out") << true;
    }
    void theExportedSvgDefinesThePictureOnceAndUsesItForEveryNode()
    {
        QFETCH(bool, repartida);
        constexpr int Niveles = 11;
        constexpr int Nodos = (1 << Niveles) - 1;
        AbrirCompleto(Niveles);
        Repartir(repartida);
        const QString archivo = carpeta.filePath(QStringLiteral("completo.svg"));
        Exportar(archivo);

        const Svg svg = LeerSvg(archivo);
        QVERIFY2(svg.Error.isEmpty(), qPrintable(svg.Error));
        QCOMPARE(svg.Definidas.size(), 1);
        QCOMPARE(svg.Usadas.size(), Nodos);
        QCOMPARE(svg.Usadas.count(svg.Definidas.front()), Nodos);
        QStringList claves;
        for (int e = 1; e <= Nodos; ++e)
            claves << QString::number(e);
        QStringList textos = svg.Textos;
        std::sort(textos.begin(), textos.end());
        std::sort(claves.begin(), claves.end());
        QCOMPARE(textos, claves);
        const qint64 tamano = QFileInfo(archivo).size();
        QVERIFY2(tamano < 200 * Nodos, qPrintable(QStringLiteral("%1 bytes a node").arg(double(tamano) / Nodos)));
    }

    // Drawn by Qt's own SVG renderer at the PNG's size, the SVG shows what the PNG shows: the same
    // pictures where the nodes stand, the same lines and labels but for antialiased edges.
    void theExportedSvgShowsWhatThePngShows()
    {
        alumno.Construir({50, 30, 70, 20, 40});
        const QString svg = carpeta.filePath(QStringLiteral("dibujo.svg"));
        const QString png = carpeta.filePath(QStringLiteral("dibujo.png"));
        Exportar(svg);
        Exportar(png);
        const QImage esperada = QImage(png).convertToFormat(QImage::Format_ARGB32);
        QSvgRenderer lector(svg);
        QVERIFY(lector.isValid());
        QCOMPARE(lector.viewBox(), QRect(QPoint(0, 0), caja()->Extension()));
        QImage dibujada(esperada.size(), QImage::Format_ARGB32);
        dibujada.fill(Qt::transparent);
        {
            QPainter pintor(&dibujada);
            lector.render(&pintor);
        }
        const qreal proporcion = caja()->devicePixelRatioF();
        const QRgb fruta = ColorDe(":/imagenes/nodo_fruta.png");
        for (int e : {50, 30, 70, 20, 40}) {
            const Arbin* nodo = Nodo(e);
            const QPoint centro = ((QPointF(nodo->X, nodo->Y) + QPointF(16, 16)) * proporcion).toPoint();
            QCOMPARE(dibujada.pixel(centro), fruta);
        }
        int distintos = 0;
        for (int y = 0; y < esperada.height(); ++y) {
            for (int x = 0; x < esperada.width(); ++x) {
                const QRgb a = esperada.pixel(x, y);
                const QRgb b = dibujada.pixel(x, y);
                if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))})
                    > 64)
                    ++distintos;
            }
        }
        QVERIFY2(distintos * 200 < esperada.width() * esperada.height(),
                 qPrintable(QStringLiteral("%1 pixels differ").arg(distintos)));
    }

    // "Cancelar" in the progress dialog leaves the folder as it was: an old file whole, no new one,
    // nothing half written.
    void cancellingAnExportLeavesNoFile_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("existia");
        QTest::newRow("svg over an old file") << "dibujo.svg" << true;
        QTest::newRow("png over an old file") << "dibujo.png" << true;
        QTest::newRow("new svg") << "nuevo.svg" << false;
        QTest::newRow("new png") << "nuevo.png" << false;
    }
    void cancellingAnExportLeavesNoFile()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, existia);
        AbrirCompleto(11);
        const QString archivo = carpeta.filePath(nombre);
        const QByteArray viejo("el dibujo de antes");
        if (existia)
            Escribir(archivo, viejo);
        MenuVer* menu = ventana->findChild<MenuVer*>();
        QVERIFY(menu);
        SinEsperaDelAvance sinEspera;
        CancelarAvance cancelar;
        QCOMPARE(menu->Exportar(archivo), MenuVer::Exportacion::Cancelada);
        QCOMPARE(cancelar.Vistos, QStringList{"Exportar Dibujo: Exportando el dibujo... [Cancelar]"});
        QCOMPARE(Exportados(), existia ? QStringList{nombre} : QStringList{});
        if (existia)
            QCOMPARE(Leer(archivo), viejo);
    }

    // A drawing so long and narrow that a PNG small enough would be a thin strip is not written.
    void aTooElongatedDrawingIsNoPng_data()
    {
        QTest::addColumn<bool>("cadena");
        QTest::addColumn<bool>("repartida");
        QTest::newRow("a deep chain, tall") << true << false;
        QTest::newRow("a complete tree spread out, wide") << false << true;
    }
    void aTooElongatedDrawingIsNoPng()
    {
        QFETCH(bool, cadena);
        QFETCH(bool, repartida);
        if (cadena)
            AbrirCadena(4096);
        else
            AbrirCompleto(13);
        Repartir(repartida);
        Exportar(carpeta.filePath(QStringLiteral("alargado.png")),
                 QStringLiteral("El dibujo es demasiado alargado para una imagen PNG: expórtelo como SVG"));
        QCOMPARE(Exportados(), QStringList{});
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
