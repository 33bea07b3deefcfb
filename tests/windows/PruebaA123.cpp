/*
 * Drives the 2-3 tree window through its own commands and checks what a user would see: captions,
 * menus, message boxes, node positions, pixel colours and the tree's shape as text. One window,
 * made before the test object, serves the whole run, so init empties its tree and cleanup puts the
 * modes back. A typical test builds a tree through alumno, queues the expected boxes in a
 * Dialogos, runs a command and compares Forma of the root. The order of the tests matters in two
 * places: the button's first target is checked before a deletion moves it, and the last test hides
 * the window.
 */
#include "Dialogos.h"
#include "Prueba.h"
#include "app/Animacion.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "windows/A123Form.h"
#include "windows/Arboles.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

const QString Titulo = QStringLiteral("Quelmira");
// The caption of an unsaved tree; the balanced mode adds " (balanceado)" to it, so a comparison
// with the bare text also shows that the mode is off.
const QString TituloNuevo = QStringLiteral("Arboles 123 - Nuevo123.a13");
const QString Repetido = QStringLiteral("No se pueden insertar elementos repetidos en el arbol");

// The order matters. By the window's own insertion 50 and 30 fill the root as [30 50], 70 opens
// the right child, 40 the centre and 20 the left; 60 joins 70, 80 goes below them and 10 joins 20.
// Forma writes this as [30 50]([10 20],[40],[60 70](,,[80])), the children being left, centre and
// right, with nothing between the commas for a missing one.
const QList<int> Ejemplo{50, 30, 70, 40, 20, 60, 80, 10};

// The colour a plain key must show, taken from the picture itself, so that a changed picture needs
// no new number here.
QRgb Pez()
{
    return ColorDe(":/imagenes/nodo_pez.png");
}

// The colour of the fish a search has found, read in the same way as the plain one.
QRgb PezVerde()
{
    return ColorDe(":/imagenes/nodo_pez_resaltado.png");
}

} // namespace

// The tests share one window, and a test that fails returns at the failing check, so whatever must
// be undone for the next test belongs in cleanup, which Qt Test runs after a failure too.
class PruebaA123 : public QObject
{
    Q_OBJECT

    TForm6* ventana = Form6;
    // Takes Form6 when the test object is constructed. EjecutarPrueba sets that pointer before it
    // makes the object; constructed earlier, alumno and ventana would hold null.
    Alumno alumno{Form6};

    // The colour on screen inside the picture of a node's first (0) or second (1) key.
    QRgb ColorEnClave(const A123* nodo, int clave) { return ColorEnNodo(ventana, nodo, 33 * clave); }

private slots:
    void initTestCase()
    {
        // The state and the caption are checked before the first showing, so they are what the
        // window's construction gave it.
        QVERIFY(ventana->windowState() & Qt::WindowMaximized);
        QCOMPARE(ventana->windowTitle(), TituloNuevo);
        ventana->showMaximized();
        // Later tests read pixels from the window, which needs it to be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
    }

    void init()
    {
        // Boxes closed by the test before may have left the window inactive, and it has to be
        // active for shortcuts.
        QVERIFY(Activar(ventana));
        alumno.Construir({});
    }

    // Every test starts with the window's own tree, without steps.
    void cleanup()
    {
        // The check is needed because trigger flips the item: without it, a test that ended in the
        // window's own mode would hand the balanced mode to the next one. Turning the mode off
        // asks no question, so no Dialogos is needed here.
        if (alumno.Accion("Balanceado")->isChecked())
            alumno.Accion("Balanceado")->trigger();
        // setChecked, unlike trigger, does nothing when the item already has that state, so no
        // check comes first.
        alumno.Accion("PasoAPaso")->setChecked(false);
        alumno.Accion("VelocidadNormal")->setChecked(true);
    }

    void commandsHaveTheirCaptionsHintsAndShortcuts_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("sugerencia");
        QTest::addColumn<QString>("atajo");
        QTest::addColumn<bool>("activa");
        // One row for each action: its object name, caption, hint, shortcut and whether it is
        // enabled. The hint may differ from the caption, as with Contenido, whose hint is Ayuda.
        const struct
        {
            const char *Accion, *Texto, *Sugerencia, *Atajo;
            bool Activa;
        } filas[] = {
            {"Nuevo", "&Nuevo", "Nuevo", "F3", true},
            {"Abrir", "&Abrir", "Abrir", "F4", true},
            {"Guardar", "&Guardar", "Guardar", "F2", true},
            {"Salir", "&Salir", "Salir", "Alt+X", true},
            {"Inorden", "&Inorden", "Recorrido Inorden", "", false},
            {"Preorden", "&Preorden", "Recorrido Preorden", "", false},
            {"Postorden", "P&ostorden", "Recorrido Postorden", "", false},
            {"Insertar", "&Insertar", "Insertar", "Ctrl+I", true},
            {"Buscar", "&Buscar", "Buscar", "Ctrl+B", true},
            {"Eliminar", "&Eliminar", "Eliminar", "Ctrl+E", true},
            {"Contenido", "&Contenido", "Ayuda", "F1", true},
            {"Acercade", "&Acercade", "Acercade", "F5", true},
            {"Animar", "&Animar", "Animar", "", true},
            {"DestruirArbol", "&DestruirArbol", "Destruir Arbol", "", true},
            {"Mayor", "&Mayor", "Mayor", "", true},
            {"Menor", "Me&nor", "Menor", "", true},
            {"Dibujar", "Dib&ujar", "Dibujar", "", true},
        };
        // The action's name is also the row's name, so a failure says which command is wrong.
        for (const auto& f : filas)
            QTest::newRow(f.Accion) << f.Accion << f.Texto << f.Sugerencia << f.Atajo << f.Activa;
    }

    void commandsHaveTheirCaptionsHintsAndShortcuts()
    {
        QFETCH(QString, accion);
        QFETCH(QString, texto);
        QFETCH(QString, sugerencia);
        QFETCH(QString, atajo);
        QFETCH(bool, activa);
        QAction* a = alumno.Accion(accion);
        // Stops the row when no action has that name, before the pointer is used.
        QVERIFY(a);
        QCOMPARE(a->text(), texto);
        QCOMPARE(a->toolTip(), sugerencia);
        // An empty text makes an empty key sequence, so the rows with "" check that the action has
        // no shortcut.
        QCOMPARE(a->shortcut(), QKeySequence(atajo));
        QCOMPARE(a->isEnabled(), activa);
    }

    void toolbarAndMenusOfferTheCommandsWithTheTraversalsGreyed()
    {
        auto* barra = ventana->findChild<QToolBar*>("ToolBar2");
        // The bars in the text stand for the separators, so the grouping of the buttons is checked
        // along with their order.
        QCOMPARE(Botones(barra).join(' '),
                 "Nuevo Abrir Guardar | Inorden Preorden Postorden | Insertar Buscar Eliminar | "
                 "Ayuda Acercade | Regresar");
        QCOMPARE(
            Sugerencias(barra),
            (QStringList{"Nuevo", "Abrir", "Guardar", "Recorrido Inorden", "Recorrido Preorden", "Recorrido Postorden",
                         "Insertar", "Buscar", "Eliminar", "Ayuda", "Acercade", "Regresar"}));
        // The three false values are the traversals, at positions four to six, the same places
        // they have in the two lists above.
        QCOMPARE(Activos(barra),
                 (QList<bool>{true, true, true, false, false, false, true, true, true, true, true, true}));

        QStringList menus;
        // Flattens a menu into lines that carry the whole path, such as "&Ver > &Velocidad >
        // &Lenta". It is a std::function because it calls itself by name for submenus. Separators
        // are left out and a disabled item gets " (off)" at its end.
        std::function<void(QMenu*, const QString&)> recorrer = [&](QMenu* menu, const QString& ruta) {
            for (QAction* item : menu->actions()) {
                if (item->menu())
                    recorrer(item->menu(), ruta + item->menu()->title() + " > ");
                else if (!item->isSeparator())
                    menus << ruta + item->text() + (item->isEnabled() ? "" : " (off)");
            }
        };
        for (QAction* menu : ventana->findChild<QMenuBar*>("MainMenu1")->actions())
            recorrer(menu->menu(), menu->text() + " > ");
        // The texts include the mnemonic marks. The last item differs from the Acercade action's
        // own caption: it has dots, and F5 after a tab, which Qt menus show in the shortcut
        // column.
        const QStringList esperado{
            "&Archivo > &Nuevo",
            "&Archivo > &Abrir",
            "&Archivo > &Guardar",
            "&Archivo > &Salir",
            "&Editar > &Deshacer (off)",
            "&Editar > &Rehacer (off)",
            "&Editar > Árbol al &Azar...",
            "A&rboles > &Recorridos > &Inorden (off)",
            "A&rboles > &Recorridos > &Preorden (off)",
            "A&rboles > &Recorridos > P&ostorden (off)",
            "A&rboles > &Algoritmos > &Insertar",
            "A&rboles > &Algoritmos > Insertar &Varios...",
            "A&rboles > &Algoritmos > &Buscar",
            "A&rboles > &Algoritmos > &Eliminar",
            "A&rboles > &Algoritmos > &Destruir Arbol",
            "A&rboles > &Algoritmos > Dib&ujar",
            "A&rboles > &Algoritmos > Árbol 2-3 Ba&lanceado",
            "&Ver > &Acercar",
            "&Ver > A&lejar",
            "&Ver > Tamaño &Normal",
            "&Ver > &Todo el Arbol",
            "&Ver > &Repartir sin Encimar",
            "&Ver > Árbol &Compacto",
            "&Ver > &Exportar Dibujo...",
            "&Ver > &Imprimir Dibujo...",
            "&Ver > &Datos del Árbol",
            "&Ver > &Paso a Paso",
            "&Ver > &Velocidad > &Lenta",
            "&Ver > &Velocidad > &Normal",
            "&Ver > &Velocidad > &Rápida",
            "&Ver > &Velocidad > &Manual",
            "&Ver > &Siguiente Paso (off)",
            "&Ver > Paso Anteri&or (off)",
            "&Ver > &Mostrar los Pasos",
            "&Ver > Letra &Grande",
            "Ay&uda > &Contenido",
            "Ay&uda > Ayuda de esta &Ventana",
            "Ay&uda > &Acercade...\tF5",
        };
        // The whole list is compared, so an item that is added, moved or disabled needs its line
        // changed above.
        QCOMPARE(menus, esperado);

        // Mayor and Menor exist, but no menu item, button or key reaches them.
        for (const char* nombre : {"Mayor", "Menor"}) {
            // The window is the single object the action was added to; a menu or a tool button
            // would appear in this list as well.
            QCOMPARE(alumno.Accion(nombre)->associatedObjects(), QObjectList{static_cast<QObject*>(ventana)});
            QVERIFY(alumno.Accion(nombre)->shortcut().isEmpty());
        }
        QCOMPARE(ventana->findChild<QPushButton*>("Button1")->text(), "Animar");
    }

    // Before any deletion aims it, the button fires at the design's target, (402, 32) on the
    // drawing panel, whatever the window's size.
    void theAnimateButtonFiresAtTheDesignsTarget()
    {
        // Qt Test runs the slots in the order they are declared, so this test has to stay ahead of
        // those that delete: a deletion leaves its own target behind for the button, as
        // deletionAimsTheAnimationAtTheNodesFirstFish checks.
        Vuelo vuelo(ventana);
        PulsarAnimar(ventana);
        QVERIFY2(vuelo.Alcanzo(402), qPrintable(vuelo.Informe()));
        // The projectile flies 8 pixels below the target's Y; the deletion test uses the same
        // offset.
        QCOMPARE(vuelo.AlturaProyectil, 32 + 8);
    }

    // The balanced tree's item: off at start, the caption's suffix, the textbook's splits and merge, the mode kept by
    // Nuevo and taken back by Deshacer.
    void theBalancedItemAsksRebuildsAndSplitsAndMerges()
    {
        QAction* item = alumno.Accion("Balanceado");
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        QVERIFY(!ventana->Balanceado());
        // On with an empty tree: no question. Nuevo keeps the mode.
        item->trigger();
        // No Dialogos is waiting here, as the rebuild question belongs to a tree that has keys.
        QVERIFY(item->isChecked());
        alumno.Construir({10, 20, 30});
        QVERIFY(item->isChecked());
        QCOMPARE(ventana->windowTitle(), TituloNuevo + " (balanceado)");
        // 10 and 20 share a leaf; 30 makes three keys, so the leaf splits and the middle one, 20,
        // rises to a new root. A node with one key has its children at left and right, which
        // leaves the centre empty.
        QCOMPARE(Forma(ventana->Raiz()), "[20]([10],,[30])");
        alumno.Insertar({40, 50});
        // 40 joins 30. With 50 that leaf holds 30, 40 and 50, and its middle key 40 rises beside
        // 20.
        QCOMPARE(Forma(ventana->Raiz()), "[20 40]([10],[30],[50])");
        alumno.Eliminar(10);
        // Without 10 the left leaf is empty and its sibling [30] has no key to spare, so 20 comes
        // down to join it. The root keeps 40, with two children.
        QCOMPARE(Forma(ventana->Raiz()), "[40]([20 30],,[50])");
        // Each balanced change is one step back, the whole tree as it was.
        alumno.Accion("Deshacer")->trigger();
        QCOMPARE(Forma(ventana->Raiz()), "[20 40]([10],[30],[50])");
        alumno.Accion("Deshacer")->trigger();
        // The second step back takes away the 50 and with it the split it caused; 40 is again
        // beside 30.
        QCOMPARE(Forma(ventana->Raiz()), "[20]([10],,[30 40])");
        alumno.Accion("Rehacer")->trigger();
        alumno.Accion("Rehacer")->trigger();
        // Two steps forward repeat the insertion of 50 and the deletion of 10, each with its split
        // or merge.
        QCOMPARE(Forma(ventana->Raiz()), "[40]([20 30],,[50])");
        QVERIFY(item->isChecked());

        // Turned off, the tree stays and the window's own insertion goes on.
        item->trigger();
        // The tree is not empty now, yet no question comes: the rebuild is asked about when the
        // mode is turned on.
        QVERIFY(!item->isChecked());
        QCOMPARE(ventana->windowTitle(), TituloNuevo);
        alumno.Insertar(60);
        QCOMPARE(Forma(ventana->Raiz()), "[40]([20 30],,[50 60])");
    }

    // Turned on over a tree, the item asks: Sí rebuilds the same keys balanced, one step that
    // Deshacer takes back together with the mode; No leaves the item off and the tree untouched.
    void theRebuildQuestionAnsweredYesAndNo_data()
    {
        QTest::addColumn<int>("boton");
        // The buttons travel as int, the type Dialogos::Responder takes.
        QTest::newRow("Sí") << int(QMessageBox::Yes);
        QTest::newRow("No") << int(QMessageBox::No);
    }

    void theRebuildQuestionAnsweredYesAndNo()
    {
        QFETCH(int, boton);
        // The shape Ejemplo has by the window's own insertion, out of balance because 80 lies one
        // level below the other leaves.
        const QString propio = QStringLiteral("[30 50]([10 20],[40],[60 70](,,[80]))");
        alumno.Construir(Ejemplo);
        QCOMPARE(Forma(ventana->Raiz()), propio);
        QAction* item = alumno.Accion("Balanceado");
        QAction* deshacer = alumno.Accion("Deshacer");
        QAction* rehacer = alumno.Accion("Rehacer");

        {
            // Gone before the next command, whose boxes it would take.
            Dialogos dialogos;
            dialogos.Responder(Titulo, QStringLiteral("¿Construir un árbol 2-3 balanceado con las mismas claves?"),
                               boton);
            Ejecutar(item, dialogos);
        }
        // The question box took the activation, and the offscreen platform does not give it back.
        QVERIFY(Activar(ventana));
        if (boton == QMessageBox::No) {
            QVERIFY(!item->isChecked());
            QVERIFY(!ventana->Balanceado());
            QCOMPARE(ventana->windowTitle(), TituloNuevo);
            QCOMPARE(Forma(ventana->Raiz()), propio);
            // No step was recorded: Deshacer takes back the last insertion.
            deshacer->trigger();
            // 10 was the last key put in, so it is the one that disappears. Had the answer No
            // recorded a step, this first Deshacer would have left the 10 in place.
            QCOMPARE(Forma(ventana->Raiz()), "[30 50]([20],[40],[60 70](,,[80]))");
            rehacer->trigger();
            // Still the window's own insertion.
            alumno.Insertar(90);
            // 90 goes right past [30 50] and [60 70] and fills the free place beside 80.
            QCOMPARE(Forma(ventana->Raiz()), "[30 50]([10 20],[40],[60 70](,,[80 90]))");
            return;
        }
        QVERIFY(item->isChecked());
        QVERIFY(ventana->Balanceado());
        QCOMPARE(ventana->windowTitle(), TituloNuevo + " (balanceado)");
        // The keys put in in increasing order: 10 to 80 split the leaves twice and the root once.
        QCOMPARE(Forma(ventana->Raiz()), "[40]([20]([10],,[30]),,[60]([50],,[70 80]))");
        // One step back gives the old tree and turns the item off.
        deshacer->trigger();
        // The mode is part of the step: the item, the window's flag and the caption must go back
        // together with the tree.
        QVERIFY(!item->isChecked());
        QVERIFY(!ventana->Balanceado());
        QCOMPARE(ventana->windowTitle(), TituloNuevo);
        QCOMPARE(Forma(ventana->Raiz()), propio);
        // Rehacer brings the balanced tree and its mode back.
        rehacer->trigger();
        QVERIFY(item->isChecked());
        QCOMPARE(ventana->windowTitle(), TituloNuevo + " (balanceado)");
        QCOMPARE(Forma(ventana->Raiz()), "[40]([20]([10],,[30]),,[60]([50],,[70 80]))");
        // Goes back once more after Rehacer, to show that the step can be taken in both directions
        // repeatedly.
        deshacer->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(Forma(ventana->Raiz()), propio);
    }

    // A balanced tree's file opens as it is in either mode; a tree out of balance opened in the
    // balanced mode turns the mode off, and says so.
    void filesOpenInEitherMode()
    {
        // The folder and the files saved in it are deleted when this object goes out of scope at
        // the end of the test.
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        QAction* item = alumno.Accion("Balanceado");
        // Turned on while the tree is still empty, so that the seven keys go in balanced and no
        // question is asked.
        item->trigger();
        alumno.Insertar({10, 20, 30, 40, 50, 60, 70});
        const QString balanceado = carpeta.filePath("balanceado.a13");
        alumno.Guardar("Guardar Arbol 123 Como ...", balanceado);
        // The suffix follows the file's path in the caption; it tells the mode and is not part of
        // the file name.
        QCOMPARE(ventana->windowTitle(), "Arboles 123 - " + balanceado + " (balanceado)");
        item->trigger();
        alumno.Construir({});
        alumno.Abrir("Abrir Arbol 123 ...", balanceado);
        // Opened with the mode off, the file keeps its balanced shape, and the caption below has
        // no suffix.
        QCOMPARE(Forma(ventana->Raiz()), "[40]([20]([10],,[30]),,[60]([50],,[70]))");
        QCOMPARE(ventana->windowTitle(), "Arboles 123 - " + balanceado);
        // The window's own insertion keeps the order in a node with one key and a right child.
        alumno.Insertar(80);
        // 80 passes [40] and [60], though each has a free second place, and joins 70 in the leaf.
        // Put beside 40 it would come before the whole right subtree in the order.
        QVERIFY(ventana->Raiz()->Der->Der->EsClave(80));

        // The mode is off here, so Ejemplo takes the window's own shape, the unbalanced file that
        // the last part needs.
        alumno.Construir(Ejemplo);
        const QString propio = carpeta.filePath("propio.a13");
        alumno.Guardar("Guardar Arbol 123 Como ...", propio);
        alumno.Construir({});
        // The tree was emptied just before, which keeps the rebuild question from appearing.
        item->trigger();
        alumno.Abrir("Abrir Arbol 123 ...", balanceado);
        QVERIFY(item->isChecked());
        QCOMPARE(Forma(ventana->Raiz()), "[40]([20]([10],,[30]),,[60]([50],,[70]))");
        Dialogos dialogos;
        dialogos.Archivo("Abrir Arbol 123 ...", propio);
        // Queued after the file dialog because the notice comes once the file has been chosen;
        // Dialogos answers in the order of the calls.
        dialogos.Aceptar(Titulo, "El archivo no contiene un árbol 2-3 balanceado: se abre sin balancear");
        Ejecutar(alumno.Accion("Abrir"), dialogos);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        // Opening turned the mode off by itself, and the tree is shown exactly as it was saved.
        QVERIFY(!item->isChecked());
        QCOMPARE(ventana->windowTitle(), "Arboles 123 - " + propio);
        QCOMPARE(Forma(ventana->Raiz()), "[30 50]([10 20],[40],[60 70](,,[80]))");
    }

    // With Paso a Paso, a split and a merge are steps of their own, with the totals.
    void stepsOfASplitAndAMerge()
    {
        QAction* item = alumno.Accion("Balanceado");
        item->trigger();
        // Gives [20]([10],,[30 50]): the next 40 finds a full leaf and a parent with room, so
        // there is one split and it stops at the root.
        alumno.Insertar({10, 20, 30, 50});
        alumno.Accion("PasoAPaso")->setChecked(true);
        alumno.Accion("VelocidadRapida")->setChecked(true);
        auto* lista = ventana->findChild<QListView*>("ListaPasos");
        QVERIFY(lista);
        // Reads the list of steps from its model at the moment of the call, one step to a line, so
        // each command's steps are fetched right after it.
        const auto filas = [lista] {
            QStringList textos;
            for (int fila = 0; fila < lista->model()->rowCount(); ++fila)
                textos << lista->model()->index(fila, 0).data().toString();
            return textos.join("\n");
        };
        alumno.Insertar(40);
        const QString insercion = filas();
        QVERIFY2(insercion.contains("El nodo [30 50] recibe el 40 y queda con tres claves: se divide y el 40 sube "
                                    "a su padre"),
                 qPrintable(insercion));
        QVERIFY2(insercion.contains("El 40 entra en su padre, el nodo del 20, que tenía una sola clave: queda [20 40]"),
                 qPrintable(insercion));
        // The three are 20 in the root, then 30 and 50 in the leaf, the keys that 40 meets on its
        // way down.
        QVERIFY2(insercion.contains("En total: 3 comparaciones"), qPrintable(insercion));
        alumno.Eliminar(10);
        const QString eliminacion = filas();
        // Here the parent has two keys, [20 40]; it gives up 20 and stays with 40, so the merge
        // does not go further up.
        QVERIFY2(eliminacion.contains("El hermano [30] tiene una sola clave: se une con el 20, que baja del padre "
                                      "[20 40], y queda el nodo [20 30]"),
                 qPrintable(eliminacion));
        alumno.Accion("PasoAPaso")->setChecked(false);
        alumno.Accion("VelocidadNormal")->setChecked(true);
        QCOMPARE(Forma(ventana->Raiz()), "[40]([20 30],,[50])");
        item->trigger();
    }

    void keysFillNodesTwoAtATimeAndEveryKeyIsAFish()
    {
        alumno.Construir(Ejemplo);
        QCOMPARE(Forma(ventana->Raiz()), "[30 50]([10 20],[40],[60 70](,,[80]))");
        const A123* raiz = ventana->Raiz();
        const int w = Caja(ventana)->width();
        // The positions follow the panel's width: at a width of 800 the root stands at 368 and its
        // left child at 368 - 200 = 168. The centre child is straight below its parent, and a
        // level is 96 pixels high, from 32 to 128.
        QCOMPARE(raiz->X, w / 2 - 32);
        QCOMPARE(raiz->Y, 32);
        QCOMPARE(raiz->Centro->X, raiz->X);
        QCOMPARE(raiz->Centro->Y, 128);
        QCOMPARE(raiz->Izq->X, w / 2 - 32 - w / 4);
        QCOMPARE(ColorEnClave(raiz, 0), Pez());
        QCOMPARE(ColorEnClave(raiz, 1), Pez());
        QCOMPARE(ColorEnClave(raiz->Centro.get(), 0), Pez());
        // A node with one key shows one fish.
        QCOMPARE(ColorEnClave(raiz->Centro.get(), 1), Papel(ventana));

        alumno.Construir({1, 2, 3, 4, 5});
        // Increasing keys go right as soon as a node is full, so the tree grows as a chain: the
        // window's own insertion does not balance.
        QCOMPARE(Forma(ventana->Raiz()), "[1 2](,,[3 4](,,[5]))");
    }

    void repeatedElementsAndMinusOneAreRefused()
    {
        alumno.Construir({5});
        Dialogos dialogos;
        // The root has a single key at this point and no message follows. Once 9 has filled it,
        // the same kind of repetition is answered with a box, as the third insertion shows.
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "5"); // silently
        alumno.Ejecutar("Insertar", dialogos);
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "9");
        alumno.Ejecutar("Insertar", dialogos);
        // The dollar sign marks a hexadecimal number, so this is the 9 already in the tree,
        // written another way.
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "$9");
        dialogos.Aceptar(Titulo, Repetido);
        alumno.Ejecutar("Insertar", dialogos);
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "-1");
        dialogos.Aceptar(Titulo, "No se puede insertar el -1: el arbol 123 lo usa para marcar un lugar vacio");
        alumno.Ejecutar("Insertar", dialogos);
        QCOMPARE(Forma(ventana->Raiz()), "[5 9]");
    }

    void cancelEmptyTextAndNonNumbersChangeNothing()
    {
        alumno.Construir({5, 3});
        Dialogos dialogos;
        dialogos.Cancelar("Insertar Elemento", "Digite elemento a insertar");
        alumno.Ejecutar("Insertar", dialogos);
        // An empty text accepted with OK is treated like Cancel: no error box is expected.
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "");
        alumno.Ejecutar("Eliminar", dialogos);
        dialogos.Cancelar("Buscar Elemento", "Digite elemento a buscar");
        alumno.Ejecutar("Buscar", dialogos);
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "abc");
        dialogos.Error(Titulo, "'abc' is not a valid integer value.");
        alumno.Ejecutar("Insertar", dialogos);
        // Digits alone, but too large for a 32-bit integer, so the same error comes as for
        // letters.
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "99999999999");
        dialogos.Error(Titulo, "'99999999999' is not a valid integer value.");
        alumno.Ejecutar("Eliminar", dialogos);
        // 5 was put in first; the node keeps its two keys in increasing order.
        QCOMPARE(Forma(ventana->Raiz()), "[3 5]");
    }

    void searchTurnsTheFoundFishGreenUntilTheNextDrawing_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("nodo"); // l, c, r: the path from the root
        QTest::addColumn<int>("clave");
        QTest::newRow("primera de la raiz") << "30"
                                            << "" << 0;
        QTest::newRow("segunda de la raiz") << "50"
                                            << "" << 1;
        // Hexadecimal 14 is 20, the second key of [10 20]. The row below types a leading space,
        // which the number may have.
        QTest::newRow("segunda a la izquierda") << "$14"
                                                << "l" << 1;
        QTest::newRow("en el centro") << " 40"
                                      << "c" << 0;
        QTest::newRow("abajo a la derecha") << "80"
                                            << "rr" << 0;
    }

    void searchTurnsTheFoundFishGreenUntilTheNextDrawing()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, nodo);
        QFETCH(int, clave);
        alumno.Construir(Ejemplo);
        const A123* encontrado = ventana->Raiz();
        // Follows the path from the root: "rr" goes to [60 70] and from there to [80], while an
        // empty path stays at the root.
        for (QChar paso : nodo)
            encontrado = paso == 'l' ? encontrado->Izq.get()
                : paso == 'c'        ? encontrado->Centro.get()
                                     : encontrado->Der.get();
        // If both pictures had the same colour at the sampled point, the comparisons below would
        // prove nothing.
        QVERIFY(PezVerde() != Pez());

        Dialogos dialogos;
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", tecleado);
        // The message repeats the text as typed, with its dollar sign or space, and not the number
        // it stands for.
        dialogos.Aceptar(Titulo, "El elemento '" + tecleado + "' se encontró en el árbol");
        alumno.Ejecutar("Buscar", dialogos);
        QCOMPARE(ColorEnClave(encontrado, clave), PezVerde());
        // The highlight belongs to one key, so the other fish of the same node keeps its plain
        // colour.
        if (encontrado->TieneDosClaves())
            QCOMPARE(ColorEnClave(encontrado, 1 - clave), Pez());
        // The centre node [40] serves as the control: it must stay plain except in the row that
        // looks for 40 itself.
        QCOMPARE(ColorEnClave(ventana->Raiz()->Centro.get(), 0),
                 encontrado == ventana->Raiz()->Centro.get() ? PezVerde() : Pez());

        // The next search first draws the tree over the picture, which covers the highlight.
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "45");
        dialogos.Aceptar(Titulo, "El elemento '45' no se encontró en el árbol");
        alumno.Ejecutar("Buscar", dialogos);
        QCOMPARE(ColorEnClave(encontrado, clave), Pez());
    }

    void aChangeOfTheTreeRemovesTheHighlight()
    {
        alumno.Construir({10, 20});
        Dialogos dialogos;
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "20");
        dialogos.Aceptar(Titulo, "El elemento '20' se encontró en el árbol");
        alumno.Ejecutar("Buscar", dialogos);
        QCOMPARE(ColorEnClave(ventana->Raiz(), 1), PezVerde());
        // Dibujar leaves the keys as they are; drawing the tree again is enough to cover the green
        // fish.
        alumno.Accion("Dibujar")->trigger();
        QCOMPARE(ColorEnClave(ventana->Raiz(), 1), Pez());
    }

    void deletionAimsTheAnimationAtTheNodesFirstFish_data()
    {
        QTest::addColumn<QString>("eliminado");
        QTest::addColumn<QString>("despues");
        // Without 60, 70 moves to the first place and 80 comes up from the right child to fill the
        // second. In the other row 80 takes the place of 70 directly. Both times the emptied child
        // disappears.
        QTest::newRow("primera") << "60"
                                 << "[30 50]([10 20],[40],[70 80])";
        QTest::newRow("segunda") << "70"
                                 << "[30 50]([10 20],[40],[60 80])";
    }

    void deletionAimsTheAnimationAtTheNodesFirstFish()
    {
        QFETCH(QString, eliminado);
        QFETCH(QString, despues);
        alumno.Construir(Ejemplo);
        const A123* nodo = ventana->Raiz()->Der.get();
        // The position is copied before the deletion, which changes the node and may move it; the
        // checks after it use the copy.
        const QPoint lugar(nodo->X, nodo->Y);
        QCOMPARE(lugar.y(), 128);
        Vuelo vuelo(ventana);
        Dialogos dialogos;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", eliminado);
        alumno.Ejecutar("Eliminar", dialogos);
        QVERIFY(vuelo.Ticks > 10);
        // At the first fish: the second one stands 33 pixels further right.
        QVERIFY2(vuelo.Alcanzo(lugar.x()), qPrintable(vuelo.Informe()));
        QCOMPARE(vuelo.AlturaProyectil, lugar.y() + 8);
        // The command comes back after the flight has ended, so the tree can be compared at once.
        QVERIFY(!ventana->Animacion1().Activa());
        QCOMPARE(Forma(ventana->Raiz()), despues);

        // An absent element plays nothing, says nothing and keeps the tree; the button still fires
        // where the last deletion aimed.
        Vuelo nada(ventana);
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "65");
        alumno.Ejecutar("Eliminar", dialogos);
        QCOMPARE(nada.Ticks, 0);
        QCOMPARE(Forma(ventana->Raiz()), despues);
        Vuelo otraVez(ventana);
        PulsarAnimar(ventana);
        QVERIFY2(otraVez.Alcanzo(lugar.x()), qPrintable(otraVez.Informe()));
        QCOMPARE(otraVez.AlturaProyectil, lugar.y() + 8);
    }

    void destroyKeepsTheCaptionAndNewStartsAgain()
    {
        alumno.Construir({5, 3});
        // A caption and a field text that the window would not set by itself, so the checks below
        // can tell keeping them from resetting them.
        ventana->setWindowTitle("Arboles 123 - otro.a13");
        Campo(ventana, "Edit2")->setText("x");
        {
            Dialogos dialogos;
            dialogos.Aceptar(Titulo, "El arbol ha sido destruido");
            alumno.Ejecutar("DestruirArbol", dialogos);
        }
        QVERIFY(!ventana->Raiz());
        QCOMPARE(ventana->windowTitle(), "Arboles 123 - otro.a13");
        QCOMPARE(Campo(ventana, "Edit2")->text(), "x");

        alumno.Construir({5});
        Campo(ventana, "Edit1")->setText("x");
        alumno.Accion("Nuevo")->trigger();
        QVERIFY(!ventana->Raiz());
        QCOMPARE(ventana->windowTitle(), TituloNuevo);
        // Nuevo clears the three fields and the caption, where DestruirArbol left both alone.
        for (const char* campo : {"Edit1", "Edit2", "Edit3"})
            QCOMPARE(Campo(ventana, campo)->text(), "");
    }

    // Last: it hides this window and shows it again through the main window.
    void theMainWindowsDefaultChoiceOpensThisWindowAndClosingReleasesTheTree()
    {
        ventana->hide();
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        // The main window's button opens the chosen tree, and this choice is the one already
        // marked at start.
        QVERIFY(Form1->findChild<QRadioButton*>("RadioButton4")->isChecked());
        bool abierta = false;
        QString forma;
        Dialogos dialogos;
        // The expectations are queued before the click, because the click does not return until
        // this window has been closed again.
        dialogos.EnVentana(TituloNuevo, [&](QWidget*) {
            abierta = !Form1->isVisible();
            // Put off to the event loop so that the answer to the window ends first; then the
            // input box that Insertar opens can be met by the next expectation. The captured
            // locals are still alive, as the click below is waiting.
            QTimer::singleShot(0, ventana, [&] {
                alumno.Accion("Insertar")->trigger(); // answered by the next expectation
                // Read before the close, since closing empties the tree, as the last checks
                // confirm.
                forma = Forma(ventana->Raiz());
                ventana->close();
            });
        });
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "8");
        QTest::mouseClick(Form1->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(abierta);
        QCOMPARE(forma, "[8]");
        QVERIFY(!ventana->isVisible());
        QVERIFY(!ventana->Raiz());
        QVERIFY(Form1->isVisible());
    }
};

// Expands to main, which makes the application and the six windows before the test object. The
// .moc file has to be included after it because the class with Q_OBJECT is defined in a source
// file and not in a header.
QUELMIRA_PRUEBA(PruebaA123)

#include "PruebaA123.moc"
