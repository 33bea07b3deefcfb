#include "Dialogos.h"
#include "Prueba.h"
#include "app/Animacion.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "windows/AVLForm.h"
#include "windows/Arboles.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <utility>

namespace {

const QString Titulo = QStringLiteral("Quelmira");
const QString TituloNuevo = QStringLiteral("Quelmira Balanceados AVL - Nuevoavl.avl");
const QString TituloAbrir = QStringLiteral("Abrir Arbol Binario Balanceado AVL ...");
const QString YaBalanceado = QStringLiteral("No necesita balancear el arbol. El arbol ya está balanceado");

using ArbolesDePrueba::Archivo;

// Balancear is handed the element and the kind (insertion or deletion) of the last of those
// commands. On a tree the student built the path of the last insertion and the walk over the whole
// tree repair alike; on a tree opened from a file they differ, and show what the window remembers:
// this right chain 6, 7, 8, 9, 10 is repaired at once along the path of an element of 8 or more,
// and by the walk over the whole tree (or along the path of a smaller element) only one step.
const QByteArray Cadena = Bytes(Archivo({{6, -1, 1}, {7, -1, 2}, {8, -1, 3}, {9, -1, 4}, {10, -1, -1}}));
const QString PorElCamino = QStringLiteral("7(6,9(8,10))");
const QString PorTodoElArbol = QStringLiteral("6(-,7(-,9(8,10)))");

} // namespace

class PruebaAVL : public QObject
{
    Q_OBJECT

    TForm4* ventana = Form4;
    Alumno alumno{Form4, QStringLiteral("AVL")};
    QTemporaryDir carpeta;

    static QRgb Figura() { return ColorDe(":/imagenes/nodo_figura.png"); }
    static QRgb Resaltado() { return ColorDe(":/imagenes/nodo_figura_resaltado.png"); }

    // The colour at every node of the tree, in preorder: "n" for the node picture, "r" for the highlight.
    QString Colores(const AVL* a)
    {
        if (!a)
            return QString();
        const QRgb color = ColorEnNodo(ventana, a);
        const QString propio = color == Figura() ? "n" : color == Resaltado() ? "r" : "?";
        return propio + Colores(a->Izq.get()) + Colores(a->Der.get());
    }

    void Balancear()
    {
        Dialogos dialogos;
        alumno.Ejecutar("BalancearAVL", dialogos);
    }

    // What one Balancear makes of the chain opened from a file; then a new, empty tree. No other
    // Dialogos may live meanwhile: it would take the file dialog.
    QString ReparacionDeLaCadena()
    {
        const QString archivo = carpeta.filePath("cadena.avl");
        Escribir(archivo, Cadena);
        alumno.Abrir(TituloAbrir, archivo);
        if (Forma(ventana->Raiz()) != "6(-,7(-,8(-,9(-,10))))")
            return "not opened: " + Forma(ventana->Raiz());
        Balancear();
        const QString forma = Forma(ventana->Raiz());
        alumno.Accion("NuevoAVL")->trigger();
        return forma;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        QVERIFY(Figura() != Resaltado());
        QCOMPARE(ventana->windowTitle(), TituloNuevo);
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
        QVERIFY(ventana->isMaximized());
    }

    void init()
    {
        QVERIFY(Activar(ventana));
        alumno.Construir({});
    }

    // Before any deletion aims it, the button fires at the design's target, (402, 32) on the
    // drawing panel, whatever the window's size.
    void theAnimateButtonFiresAtTheDesignsTarget()
    {
        Vuelo vuelo(ventana);
        PulsarAnimar(ventana);
        QVERIFY2(vuelo.Alcanzo(402), qPrintable(vuelo.Informe()));
        QCOMPARE(vuelo.AlturaProyectil, 32 + 8);
    }

    void theStudentSeesTheImbalanceThenRepairsIt()
    {
        alumno.Construir({1, 2, 3});
        QCOMPARE(Forma(ventana->Raiz()), "1(-,2(-,3))");
        QCOMPARE(Colores(ventana->Raiz()), "rrr"); // the root is the first node out of balance

        Dialogos dialogos;
        dialogos.Aceptar(Titulo, "El Factor de Balance del arbol es: -2");
        dialogos.Aceptar(Titulo, "No se pueden insertar elementos en el arbol. El arbol no está balanceado");
        alumno.Accion("FactorBalanceAVL")->trigger();
        alumno.Ejecutar("InsertarAVL", dialogos); // no input box is shown

        Balancear();
        QCOMPARE(Forma(ventana->Raiz()), "2(1,3)");
        QCOMPARE(Colores(ventana->Raiz()), "nnn");
        dialogos.Aceptar(Titulo, YaBalanceado);
        QTest::mouseClick(Hijo<QPushButton>(ventana, "Button2"), Qt::LeftButton);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Hijo<QPushButton>(ventana, "Button2")->text(), "&Balancear");
    }

    void whileOutOfBalanceChangesAndSavingAreRefused_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("insertar") << "InsertarAVL"
                                  << "No se pueden insertar elementos en el arbol. El arbol no está balanceado";
        QTest::newRow("eliminar") << "EliminarAVL"
                                  << "No se pueden eliminar elementos del arbol. El arbol no está balanceado";
        QTest::newRow("guardar") << "GuardarAVL"
                                 << "No se puede guardar el arbol. El arbol no está balanceado";
    }

    // A refused command is no insertion or deletion: Balancear still follows the last insertion.
    void whileOutOfBalanceChangesAndSavingAreRefused()
    {
        QFETCH(QString, accion);
        QFETCH(QString, mensaje);
        alumno.Construir({8, 9, 10});
        {
            Dialogos dialogos;
            dialogos.Aceptar(Titulo, mensaje);
            alumno.Ejecutar(accion, dialogos);
        }
        QCOMPARE(Forma(ventana->Raiz()), "8(-,9(-,10))");
        QCOMPARE(ReparacionDeLaCadena(), PorElCamino);
    }

    void aDeletionPlaysTheAnimationAndIsRepairedOverTheWholeTree()
    {
        alumno.Construir({13, 12, 14, 11});
        const AVL* catorce = ventana->Raiz()->Der.get();
        const QPoint lugar(catorce->X, catorce->Y);
        Vuelo vuelo(ventana);
        alumno.Eliminar(14);
        QVERIFY2(vuelo.Alcanzo(lugar.x()), qPrintable(vuelo.Informe()));
        QCOMPARE(vuelo.AlturaProyectil, lugar.y() + 8);
        QCOMPARE(Forma(ventana->Raiz()), "13(12(11,-),-)");
        QCOMPARE(Colores(ventana->Raiz()), "rrr");
        Balancear();
        QCOMPARE(Forma(ventana->Raiz()), "12(11,13)");
        QCOMPARE(Colores(ventana->Raiz()), "nnn");
        QCOMPARE(ReparacionDeLaCadena(), PorTodoElArbol);
    }

    // An insertion or a deletion taken back gives back the tree and what Balancear is handed, the
    // element and the kind of the command before it; done again, the tree and the state after it,
    // so that Balancear then repairs along the path of the change done again.
    void anInsertionOrADeletionIsTakenBackWithTheWindowsState_data()
    {
        QTest::addColumn<QList<int>>("claves");
        QTest::addColumn<int>("antes"); // deleted before the change, if not 0
        QTest::addColumn<bool>("insertar");
        QTest::addColumn<int>("elemento");
        QTest::addColumn<QString>("formaAntes");
        QTest::addColumn<QString>("formaDespues");
        QTest::addColumn<QString>("balanceada");
        QTest::newRow("insertion") << QList<int>{50, 30, 70} << 70 << true << 20 << "50(30,-)"
                                   << "50(30(20,-),-)"
                                   << "30(20,50)";
        QTest::newRow("deletion") << QList<int>{50, 30, 70, 20} << 0 << false << 70 << "50(30(20,-),70)"
                                  << "50(30(20,-),-)"
                                  << "30(20,50)";
    }

    void anInsertionOrADeletionIsTakenBackWithTheWindowsState()
    {
        QFETCH(QList<int>, claves);
        QFETCH(int, antes);
        QFETCH(bool, insertar);
        QFETCH(int, elemento);
        QFETCH(QString, formaAntes);
        QFETCH(QString, formaDespues);
        QFETCH(QString, balanceada);
        alumno.Construir(claves);
        if (antes)
            alumno.Eliminar(antes);
        const std::pair<int, int> estadoAntes{ventana->UltimoElemento, ventana->UltimaOperacion};
        QCOMPARE(Forma(ventana->Raiz()), formaAntes);
        if (insertar)
            alumno.Insertar(elemento);
        else
            alumno.Eliminar(elemento);
        const std::pair<int, int> estadoDespues{elemento, insertar ? 1 : 0};
        QCOMPARE(Forma(ventana->Raiz()), formaDespues);
        QCOMPARE((std::pair<int, int>{ventana->UltimoElemento, ventana->UltimaOperacion}), estadoDespues);
        const QString nombre = (insertar ? QStringLiteral("Insertar %1") : QStringLiteral("Eliminar %1")).arg(elemento);
        QCOMPARE(alumno.Accion("Deshacer")->text(), "&Deshacer " + nombre);

        alumno.Accion("Deshacer")->trigger();
        QCOMPARE(Forma(ventana->Raiz()), formaAntes);
        QCOMPARE((std::pair<int, int>{ventana->UltimoElemento, ventana->UltimaOperacion}), estadoAntes);
        QCOMPARE(alumno.Accion("Rehacer")->text(), "&Rehacer " + nombre);

        alumno.Accion("Rehacer")->trigger();
        QCOMPARE(Forma(ventana->Raiz()), formaDespues);
        QCOMPARE((std::pair<int, int>{ventana->UltimoElemento, ventana->UltimaOperacion}), estadoDespues);
        Balancear();
        QCOMPARE(Forma(ventana->Raiz()), balanceada);
    }

    // Insertions after deletions: the repair follows the path of the last element inserted, not of
    // one before it nor of the last deletion.
    void afterInsertionsTheRepairFollowsTheLastElementsPath()
    {
        alumno.Construir({2, 1, 3});
        alumno.Eliminar(1);
        alumno.Eliminar(3);
        QCOMPARE(Forma(ventana->Raiz()), "2");
        alumno.Insertar(3);
        alumno.Insertar(8);
        Balancear();
        QCOMPARE(Forma(ventana->Raiz()), "3(2,8)");
        QCOMPARE(ReparacionDeLaCadena(), PorElCamino);
    }

    void theBookkeepingOfCommandsThatStopEarly()
    {
        alumno.Construir({5});
        // Deleting an absent element is a deletion: no animation, no message, but it counts.
        QSignalSpy pasos(ventana->Animacion1().Timer2, &QTimer::timeout);
        alumno.Eliminar(9);
        QVERIFY(pasos.isEmpty());
        {
            Dialogos dialogos;
            dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "abc");
            dialogos.Error(Titulo, "'abc' is not a valid integer value.");
            alumno.Ejecutar("EliminarAVL", dialogos);
        }
        QCOMPARE(Forma(ventana->Raiz()), "5");
        QCOMPARE(ReparacionDeLaCadena(), PorTodoElArbol);

        // An insertion counts as soon as a text is typed, before it is converted; its element stays
        // the deletion's 9.
        {
            Dialogos dialogos;
            dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "abc");
            dialogos.Error(Titulo, "'abc' is not a valid integer value.");
            alumno.Ejecutar("InsertarAVL", dialogos);
        }
        QVERIFY(!ventana->Raiz());
        QCOMPARE(ReparacionDeLaCadena(), PorElCamino);

        {
            Dialogos dialogos;
            dialogos.Cancelar("Insertar Elemento", "Digite elemento a insertar");
            alumno.Ejecutar("InsertarAVL", dialogos);
            dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "9");
            alumno.Ejecutar("EliminarAVL", dialogos);
            dialogos.Cancelar("Insertar Elemento", "Digite elemento a insertar");
            alumno.Ejecutar("InsertarAVL", dialogos);
        }
        QVERIFY(!ventana->Raiz());
        QCOMPARE(ReparacionDeLaCadena(), PorTodoElArbol);
    }

    void searchingCoversTheMarkingAndHighlightsOnlyTheFoundNode()
    {
        alumno.Construir({1, 2, 3});
        QCOMPARE(Colores(ventana->Raiz()), "rrr");
        Dialogos dialogos;
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "$2");
        dialogos.Aceptar(Titulo, "El elemento '$2' se encontró en el árbol");
        alumno.Ejecutar("BuscarAVL", dialogos);
        QCOMPARE(Colores(ventana->Raiz()), "nrn");

        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "7");
        dialogos.Aceptar(Titulo, "El elemento '7' no se encontró en el árbol");
        alumno.Ejecutar("BuscarAVL", dialogos);
        QCOMPARE(Colores(ventana->Raiz()), "nnn");

        // The full redraw brings the marking back.
        QVERIFY(Activar(ventana));
        QTest::keyClick(ventana, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(Colores(ventana->Raiz()), "rrr");
    }

    // What Balancear is handed comes from the doing halves themselves, whoever calls them; a deletion
    // of an element not in the tree notes it too.
    void insertionAndDeletionNoteTheirElementForBalancear()
    {
        alumno.Construir({3});
        ventana->InsertarElemento(5);
        QCOMPARE(std::pair(ventana->UltimoElemento, ventana->UltimaOperacion), std::pair(5, 1));
        ventana->EliminarElemento(9); // not there: no animation
        QCOMPARE(std::pair(ventana->UltimoElemento, ventana->UltimaOperacion), std::pair(9, 0));
        QCOMPARE(Forma(ventana->Raiz()), "3(-,5)");
    }

    // The doing halves refuse what the commands refuse: out of balance, the tree takes no insertion
    // and loses no element, whoever calls them, and says so as the commands do.
    void theDoingHalvesRefuseAnUnbalancedTree()
    {
        alumno.Construir({3, 5, 7});
        QVERIFY(!AVL::Balanceado(const_cast<AVL*>(ventana->Raiz())));
        Dialogos dialogos;
        dialogos.Aceptar(Titulo, "No se pueden insertar elementos en el arbol. El arbol no está balanceado");
        ventana->InsertarElemento(9);
        dialogos.Aceptar(Titulo, "No se pueden eliminar elementos del arbol. El arbol no está balanceado");
        ventana->EliminarElemento(7);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Forma(ventana->Raiz()), "3(-,5(-,7))");
        QCOMPARE(std::pair(ventana->UltimoElemento, ventana->UltimaOperacion), std::pair(7, 1));
    }

    void leavesAndDestructionWorkAlsoOutOfBalance()
    {
        alumno.Construir({1, 2, 3});
        alumno.Accion("InordenAVL")->trigger();
        Dialogos dialogos;
        dialogos.Aceptar(Titulo, "Las Hojas del arbol fueron eliminadas");
        alumno.Ejecutar("EliminarHojasAVL", dialogos);
        QCOMPARE(Forma(ventana->Raiz()), "1(-,2)");
        QCOMPARE(Colores(ventana->Raiz()), "nn");
        dialogos.Aceptar(Titulo, "El arbol ha sido destruido");
        alumno.Ejecutar("DestruirArbolAVL", dialogos);
        QVERIFY(!ventana->Raiz());
        QCOMPARE(Hijo<QLineEdit>(ventana, "Edit1")->text(), "1 , 2 , 3 , ");
    }

    void aTreeOutOfBalanceFromAFileIsMarkedAndCanBeRepaired()
    {
        // 10's left subtree 1(-,2(-,3)) is out of balance, off the path of the last insertion.
        const QString archivo = carpeta.filePath("desbalanceado.avl");
        Escribir(
            archivo,
            Bytes(Archivo({{10, 1, 4}, {1, -1, 2}, {2, -1, 3}, {3, -1, -1}, {20, 5, 6}, {15, -1, -1}, {30, -1, -1}})));
        alumno.Construir({25});
        alumno.Abrir(TituloAbrir, archivo);
        QCOMPARE(Colores(ventana->Raiz()), "nrrrnnn");
        Balancear();
        QCOMPARE(Forma(ventana->Raiz()), "10(2(1,3),20(15,30))");
        QCOMPARE(Colores(ventana->Raiz()), "nnnnnnn");
    }

    void eitherToolbarItemSwapsTheToolbarsAndThePanelsStay()
    {
        auto* grande = Hijo<QToolBar>(ventana, "ToolBar2");
        auto* pequena = Hijo<QToolBar>(ventana, "ToolBar1");
        auto* itemGrande = alumno.Accion("ItemGrande");
        auto* itemPequena = alumno.Accion("ItemPequena");
        QCOMPARE(itemPequena->text(), "&Pequeña");
        QVERIFY(grande->isVisible() && !pequena->isVisible());
        QVERIFY(itemGrande->isChecked() && !itemPequena->isChecked());
        QCOMPARE(
            Sugerencias(grande),
            (QStringList{"Nuevo", "Abrir", "Guardar", "Recorrido Inorden", "Recorrido Preorden", "Recorrido Postorden",
                         "Insertar", "Buscar", "Eliminar", "Ayuda", "Acercade", "Regresar"}));
        QCOMPARE(Sugerencias(pequena),
                 (QStringList{"Nuevo", "Abrir", "Guardar", "Inorden", "Preorden", "Postorden", "Insertar", "Buscar",
                              "Eliminar", "Ayuda", "Acercade", "Regresar"}));
        QCOMPARE(pequena->iconSize(), QSize(16, 16));
        QCOMPARE(pequena->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // Each toolbar shows its own pictures at its size, at the window's pixel ratio, also where
        // one command serves both.
        const auto imagenes = [this](const QToolBar* barra) {
            QList<QImage> vistas;
            for (const QAction* accion : barra->actions()) {
                if (!accion->isSeparator())
                    vistas << accion->icon().pixmap(barra->iconSize(), ventana->devicePixelRatio()).toImage();
            }
            return vistas;
        };
        const auto dibujos = [this](const char* carpeta, const QStringList& nombres, int lado) {
            QList<QImage> vistas;
            for (const QString& nombre : nombres)
                vistas << QIcon(QStringLiteral(":/imagenes/%1/%2.png").arg(carpeta, nombre))
                              .pixmap(QSize(lado, lado), ventana->devicePixelRatio())
                              .toImage();
            return vistas;
        };
        QCOMPARE(imagenes(grande),
                 dibujos("herramientas",
                         {"nuevo", "abrir", "guardar", "inorden", "preorden", "postorden", "insertar", "buscar",
                          "eliminar", "ayuda", "acercade", "regresar"},
                         32));
        QCOMPARE(imagenes(pequena),
                 dibujos("pequenas",
                         {"nuevo", "abrir", "guardar", "recorrido", "recorrido", "recorrido", "insertar", "buscar",
                          "eliminar", "ayuda", "acercade", "regresar"},
                         16));

        // The central area rises when the small toolbar is shown; the panels stay where they were.
        auto* panel = Hijo<QFrame>(ventana, "Panel1");
        const auto Lugar = [&] { return std::pair(panel->mapTo(ventana, QPoint(0, 0)), panel->height()); };
        const auto lugar = Lugar();
        const int arriba = ventana->centralWidget()->y();
        for (QAction* item : {itemGrande, itemPequena, itemPequena}) {
            const bool eraGrande = grande->isVisible();
            item->trigger();
            QCOMPARE(grande->isVisible(), !eraGrande);
            QCOMPARE(pequena->isVisible(), eraGrande);
            QCOMPARE(itemGrande->isChecked(), !eraGrande);
            QCOMPARE(itemPequena->isChecked(), eraGrande);
            QCOMPARE(ventana->toolBarArea(pequena), Qt::TopToolBarArea);
            QTRY_COMPARE(ventana->centralWidget()->y() < arriba, eraGrande);
            QTRY_COMPARE(Lugar(), lugar);
        }
        itemGrande->trigger();
        QVERIFY(grande->isVisible());
    }

    void menusOfTheWindow()
    {
        QStringList titulos;
        for (QAction* menu : Hijo<QMenuBar>(ventana, "MainMenu1")->actions())
            titulos << menu->text();
        QCOMPARE(titulos, (QStringList{"&Archivo", "&Editar", "A&rboles", "&Opciones", "&Ver", "Ay&uda"}));
        QCOMPARE(alumno.Accion("ItemRegresar")->text(), "&Regresar\tAlt+X");
        QCOMPARE(alumno.Accion("ItemGuardar")->text(), "&Guardar...\tF2");
        // The redraw and the sweep have no item; every command has its handler. What steps
        // forward or back, pauses, ends the steps, undoes or redoes waits for something to do.
        const QStringList esperan{"SiguientePaso", "PasoAnterior", "PrimerPaso", "PausarPasos",
                                  "TerminarPasos", "Deshacer",     "Rehacer"};
        for (QAction* accion : ventana->actions())
            QVERIFY2(accion->isEnabled() || esperan.contains(accion->objectName()), qPrintable(accion->objectName()));
    }

    // Last: it closes the window.
    void reopenedFromTheMainWindowTheTreeIsGoneAndTheFieldsStay()
    {
        alumno.Construir({2, 1});
        alumno.Accion("InordenAVL")->trigger();
        ventana->setWindowTitle("Quelmira Balanceados AVL - otro.avl");
        ventana->close();
        QVERIFY(!ventana->Raiz());
        QVERIFY(Form1->isVisible());

        Dialogos dialogos;
        bool vacio = false;
        QString recorrido;
        dialogos.EnVentana(TituloNuevo, [&](QWidget* otra) {
            vacio = !ventana->Raiz();
            recorrido = Hijo<QLineEdit>(ventana, "Edit1")->text();
            otra->close();
        });
        Form1->findChild<QAction*>("BalanceadoAVL")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(vacio);
        QCOMPARE(recorrido, "1 , 2 , ");
        QVERIFY(Form1->isVisible());
    }
};

QUELMIRA_PRUEBA(PruebaAVL)

#include "PruebaAVL.moc"
