#include "Dialogos.h"
#include "Prueba.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "app/MenuVer.h"
#include "app/VisorAyuda.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

const QString Titulo = QStringLiteral("Quelmira");
const QList<int> Ejemplo{50, 30, 70, 20, 40, 60, 80, 10};

// A tree window with the commands that change its tree, as the student runs them.
struct ConDatos
{
    VentanaArbol* Ventana;
    QString Sufijo; // of its commands' names
    int Eliminado; // the element the test deletes
};

// The data panel as a screen reader reads it: each value's accessible name, in order.
QStringList Leidas(QWidget* ventana)
{
    QStringList filas;
    auto* panel = ventana->findChild<QWidget*>(QStringLiteral("PanelDatos"));
    if (!panel || !panel->isVisible())
        return {QStringLiteral("(no panel)")};
    for (QLabel* valor : panel->findChildren<QLabel*>()) {
        if (!valor->objectName().startsWith(QLatin1String("Dato")))
            continue;
        QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(valor);
        filas << (accesible ? accesible->text(QAccessible::Name) : valor->accessibleName());
    }
    return filas;
}

// Binary rows: nodes, height, least height, leaves and, when given, the latest comparisons.
QStringList Binario(int nodos, int altura, int minima, int hojas, int comparaciones = -1)
{
    QStringList filas{QStringLiteral("Nodos: %1").arg(nodos), QStringLiteral("Altura: %1").arg(altura),
                      QStringLiteral("Altura mínima posible: %1").arg(minima), QStringLiteral("Hojas: %1").arg(hojas)};
    if (comparaciones >= 0)
        filas << QStringLiteral("Comparaciones de la última operación: %1").arg(comparaciones);
    return filas;
}

QStringList DosTres(int claves, int nodos, int niveles, int minimos)
{
    return {QStringLiteral("Claves: %1").arg(claves), QStringLiteral("Nodos: %1").arg(nodos),
            QStringLiteral("Niveles: %1").arg(niveles), QStringLiteral("Niveles mínimos posibles: %1").arg(minimos)};
}

void Buscar(const Alumno& alumno, const QString& sufijo, int e, bool encontrado)
{
    Dialogos dialogos;
    dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", QString::number(e));
    dialogos.Aceptar(Titulo,
                     QStringLiteral("El elemento '%1' %2 en el árbol")
                         .arg(e)
                         .arg(encontrado ? QStringLiteral("se encontró") : QStringLiteral("no se encontró")));
    alumno.Ejecutar("Buscar" + sufijo, dialogos);
    QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
}

} // namespace

Q_DECLARE_METATYPE(ConDatos)

class PruebaDatos : public QObject
{
    Q_OBJECT

    static void Mostrar(QWidget* ventana)
    {
        ventana->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
        QVERIFY(Activar(ventana));
    }

    static void Panel(QWidget* ventana, bool mostrar)
    {
        QAction* datos = Accion(ventana, "DatosDelArbol");
        QVERIFY(datos);
        if (datos->isChecked() != mostrar)
            datos->trigger();
    }

private slots:
    void initTestCase()
    {
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanup()
    {
        for (QWidget* otra : std::initializer_list<QWidget*>{Form3, Form4, Form5, Form6}) {
            if (auto* arbol = qobject_cast<VentanaArbol*>(otra); arbol && arbol->Construida())
                Panel(otra, false);
            otra->hide();
            otra->setWindowModality(Qt::NonModal);
        }
        Panel(Form1, false);
        if (QAction* pasos = Accion(Form1, "MostrarPasos"); pasos->isChecked())
            pasos->trigger();
    }

    void theItemIsOffAtStartAndHasALetterOfItsOwn()
    {
        for (QWidget* ventana : std::initializer_list<QWidget*>{Form1, Form3, Form4, Form5, Form6}) {
            QAction* datos = Accion(Construida(ventana), "DatosDelArbol");
            QVERIFY(datos);
            QCOMPARE(datos->text(), QStringLiteral("&Datos del Árbol"));
            QVERIFY(datos->isCheckable());
            QVERIFY(!datos->isChecked());
            QVERIFY(!ventana->findChild<QWidget*>(QStringLiteral("PanelDatos"))->isVisible());
        }
    }

    void theFiguresFollowEveryKindOfChange_data()
    {
        QTest::addColumn<ConDatos>("ventana");
        QTest::addColumn<QList<QStringList>>("esperado");
        // Built from Ejemplo: 50(30(20(10),40),70(60,80)); then a search for 10 (4 comparisons), 45
        // inserted below 40 (3), 50 deleted (3: found at the root, then 70 and 60 on the way to its
        // successor), the deletion taken back (no comparisons then) and a new tree.
        const QList<QStringList> binario{Binario(8, 4, 4, 4, 3), Binario(8, 4, 4, 4, 4), Binario(9, 4, 4, 4, 3),
                                         Binario(8, 4, 4, 3, 3), Binario(9, 4, 4, 4),    Binario(0, 0, 0, 0)};
        QTest::newRow("principal") << ConDatos{Form1, QString(), 50} << binario;
        QTest::newRow("padre") << ConDatos{Form3, QStringLiteral("Padre"), 50} << binario;
        QTest::newRow("AVL") << ConDatos{Form4, QStringLiteral("AVL"), 50} << binario;
        // [30 50]([10 20],[40],[60 70](,,[80])): 45 joins 40; 80 goes with its node and level.
        QTest::newRow("2-3") << ConDatos{Form6, QString(), 80}
                             << QList<QStringList>{DosTres(8, 5, 3, 2), DosTres(8, 5, 3, 2), DosTres(9, 5, 3, 3),
                                                   DosTres(8, 4, 2, 2), DosTres(9, 5, 3, 3), DosTres(0, 0, 0, 0)};
    }

    // The panel reads the tree after each kind of change, and while it is off asks nothing.
    void theFiguresFollowEveryKindOfChange()
    {
        QFETCH(ConDatos, ventana);
        QFETCH(QList<QStringList>, esperado);
        VentanaArbol* w = ventana.Ventana;
        Mostrar(w);
        const Alumno alumno(w, ventana.Sufijo);
        // The parent-linked window has no Nuevo: its visit starts with an empty tree.
        QAction* nuevo = alumno.Accion("Nuevo" + ventana.Sufijo);
        if (nuevo)
            alumno.Construir(Ejemplo);
        else
            alumno.Insertar(Ejemplo);
        // Off, nothing is shown; on, the tree as it stands, with the latest insertion's comparisons.
        auto* panel = w->findChild<QWidget*>(QStringLiteral("PanelDatos"));
        QVERIFY(panel->findChildren<QLabel*>().isEmpty());
        const QSize caja = Caja(w)->size();
        Panel(w, true);
        QCOMPARE(Leidas(w), esperado[0]);
        QCOMPARE(Caja(w)->size(), caja);
        Buscar(alumno, ventana.Sufijo, 10, true);
        QCOMPARE(Leidas(w), esperado[1]);
        alumno.Insertar(45);
        QCOMPARE(Leidas(w), esperado[2]);
        alumno.Eliminar(ventana.Eliminado);
        QCOMPARE(Leidas(w), esperado[3]);
        Accion(w, "Deshacer")->trigger();
        QCOMPARE(Leidas(w), esperado[4]);
        if (nuevo) {
            nuevo->trigger();
            QCOMPARE(Leidas(w), esperado[5]);
        }
    }

    // The syntax window shows what applies to an expression's tree.
    void theSyntaxWindowCountsItsTree()
    {
        Mostrar(Form5);
        Panel(Form5, true);
        QCOMPARE(Leidas(Form5), (QStringList{"Nodos: 0", "Altura: 0", "Hojas: 0"}));
        Campo(Form5, "Edit1")->setText("((a+b)*c)");
        QTest::mouseClick(Form5->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QCOMPARE(Leidas(Form5), (QStringList{"Nodos: 5", "Altura: 3", "Hojas: 3"}));
    }

    // Over the box's top-right corner, the box keeping its size; below the steps' log while it
    // shows, which then ends above it.
    void thePanelFloatsOverTheCornerAndBelowTheLog()
    {
        Mostrar(Form1);
        CajaDibujo* caja = Caja(Form1);
        const QSize antes = caja->size();
        Panel(Form1, true);
        auto* panel = Form1->findChild<QWidget*>(QStringLiteral("PanelDatos"));
        QCOMPARE(panel->parentWidget(), caja);
        QCOMPARE(caja->size(), antes);
        QVERIFY2(panel->y() <= 8 && panel->geometry().right() >= caja->width() - 30 && panel->x() > caja->width() / 2,
                 qPrintable(QStringLiteral("%1,%2").arg(panel->x()).arg(panel->y())));
        QVERIFY(caja->rect().contains(panel->geometry()));

        Accion(Form1, "MostrarPasos")->trigger();
        auto* registro = Form1->findChild<QWidget*>(QStringLiteral("RegistroPasos"));
        QVERIFY(registro->isVisible());
        QTRY_VERIFY2(
            registro->geometry().bottom() < panel->y(),
            qPrintable(
                QStringLiteral("log ends %1, panel starts %2").arg(registro->geometry().bottom()).arg(panel->y())));
        QVERIFY(caja->rect().contains(panel->geometry()));
        QCOMPARE(caja->size(), antes);
        // The log gone, the panel goes back up.
        Accion(Form1, "MostrarPasos")->trigger();
        QTRY_VERIFY(panel->y() <= 8);
    }

    // Mostrar Factores and Mostrar Alturas write each node's factor and height beside it, in the
    // drawing and its description, in both layouts and in the export; off, nothing is added.
    void theAvlWindowShowsFactorsAndHeights()
    {
        Mostrar(Form4);
        const Alumno alumno(Form4, QStringLiteral("AVL"));
        alumno.Construir({50, 30, 70, 20});
        QAction* factores = Accion(Form4, "MostrarFactores");
        QAction* alturas = Accion(Form4, "MostrarAlturas");
        QVERIFY(factores && alturas);
        QCOMPARE(factores->text(), QStringLiteral("Mostrar &Factores"));
        QCOMPARE(alturas->text(), QStringLiteral("Mostrar Alt&uras"));
        QVERIFY(!factores->isChecked() && !alturas->isChecked());
        CajaDibujo* caja = Caja(Form4);
        const QString sinNada = caja->Descripcion();
        QCOMPARE(sinNada, "Nivel 1: 50. Nivel 2: 30, 70. Nivel 3: 20.");
        const QImage limpia = caja->Imagen().copy();

        factores->trigger();
        QCOMPARE(caja->Descripcion(), "Nivel 1: 50, +1. Nivel 2: 30, +1, 70, 0. Nivel 3: 20, 0.");
        QVERIFY(caja->Imagen() != limpia);
        // Right of the root's picture, on its label's line: dark pixels where there were none.
        const AVL* raiz = Form4->Raiz();
        bool escrito = false;
        for (int x = raiz->X + 34; x < raiz->X + 50 && !escrito; ++x)
            for (int y = raiz->Y + 34; y < raiz->Y + 46 && !escrito; ++y)
                escrito = qGray(Pixel(Form4, x, y)) < 100
                    && qGray(limpia.pixel((QPointF(x, y) * limpia.devicePixelRatio()).toPoint())) > 200;
        QVERIFY(escrito);
        alturas->trigger();
        QCOMPARE(caja->Descripcion(), "Nivel 1: 50, +1 h3. Nivel 2: 30, +1 h2, 70, 0 h1. Nivel 3: 20, 0 h1.");
        factores->trigger();
        QCOMPARE(caja->Descripcion(), "Nivel 1: 50, h3. Nivel 2: 30, h2, 70, h1. Nivel 3: 20, h1.");
        factores->trigger();

        // Spread out, the same texts.
        Accion(Form4, "RepartirSinEncimar")->trigger();
        QCOMPARE(caja->Descripcion(), "Nivel 1: 50, +1 h3. Nivel 2: 30, +1 h2, 70, 0 h1. Nivel 3: 20, 0 h1.");
        // And in the exported drawing.
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath("avl.svg");
        auto* ver = Form4->findChild<MenuVer*>();
        QVERIFY(ver);
        QCOMPARE(ver->Exportar(archivo), MenuVer::Exportacion::Escrita);
        const QByteArray svg = Leer(archivo);
        QVERIFY(svg.contains("+1 h2"));
        Accion(Form4, "RepartirSinEncimar")->trigger();

        // Both off: the drawing as it was.
        factores->trigger();
        alturas->trigger();
        QCOMPARE(caja->Descripcion(), sinNada);
        QCOMPARE(caja->Imagen(), limpia);
    }

    void theWindowsHelpOpensItsOwnPage_data()
    {
        QTest::addColumn<QWidget*>("ventana");
        QTest::addColumn<QString>("pagina");
        QTest::newRow("principal") << static_cast<QWidget*>(Form1) << "principal.html";
        QTest::newRow("padre") << static_cast<QWidget*>(Form3) << "padre.html";
        QTest::newRow("AVL") << static_cast<QWidget*>(Form4) << "avl.html";
        QTest::newRow("sintaxis") << static_cast<QWidget*>(Form5) << "sintaxis.html";
        QTest::newRow("2-3") << static_cast<QWidget*>(Form6) << "arbol123.html";
    }

    // Shift+F1 opens the window's page; F1 and the viewer's Contenido, the contents.
    void theWindowsHelpOpensItsOwnPage()
    {
        QFETCH(QWidget*, ventana);
        QFETCH(QString, pagina);
        Mostrar(ventana);
        QAction* ayuda = Accion(ventana, "AyudaVentana");
        QVERIFY(ayuda);
        QCOMPARE(ayuda->text(), QStringLiteral("Ayuda de esta &Ventana"));
        QCOMPARE(ayuda->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
        auto* menu = ventana->findChild<QMenu*>(QStringLiteral("MenuAyuda"));
        QVERIFY(menu->actions().contains(ayuda));
        QTest::keyClick(ventana, Qt::Key_F1, Qt::ShiftModifier);
        VisorAyuda& visor = Aplicacion::Ayuda();
        auto* navegador = visor.findChild<QTextBrowser*>("Navegador");
        QTRY_VERIFY(visor.isVisible());
        QCOMPARE(navegador->source().fileName(), pagina);
        QVERIFY2(!navegador->toPlainText().contains("No se puede mostrar"), qPrintable(navegador->toPlainText()));
        visor.findChild<QToolButton*>("Contenido")->click();
        QCOMPARE(navegador->source().fileName(), "VELUNDRA.HLP");
        ayuda->trigger();
        QCOMPARE(navegador->source().fileName(), pagina);
        QVERIFY(Activar(ventana));
        QTest::keyClick(ventana, Qt::Key_F1);
        QCOMPARE(navegador->source().fileName(), "VELUNDRA.HLP");
        visor.hide();
    }
};

QUELMIRA_PRUEBA(PruebaDatos)
#include "PruebaDatos.moc"
