#include "AVLForm.h"
#include "Animacion.h"
#include "Aplicacion.h"
#include "Arboles.h"
#include "CajaDibujo.h"
#include "DialogoArchivo.h"
#include "Dialogos.h"
#include "Prueba.h"
#include "Ventanas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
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
const QString TituloGuardar = QStringLiteral("Guardar Arbol Binario Balanceado AVL Como ...");
const QString TituloAbrir = QStringLiteral("Abrir Arbol Binario Balanceado AVL ...");
const QString YaBalanceado = QStringLiteral("No necesita balancear el arbol. El arbol ya está balanceado");

// The shape of a tree: "2(1,3)", "1(-,2)" for a missing left child, a leaf as its element.
QString Forma(const AVL* a)
{
    if (!a)
        return "-";
    if (!a->Izq && !a->Der)
        return QString::number(a->Info);
    return QStringLiteral("%1(%2,%3)").arg(a->Info).arg(Forma(a->Izq.get()), Forma(a->Der.get()));
}

QByteArray Archivo(std::initializer_list<std::array<qint32, 3>> registros)
{
    QByteArray bytes;
    for (const auto& registro : registros) {
        for (qint32 campo : registro) {
            for (int i = 0; i < 4; ++i)
                bytes.append(static_cast<char>((static_cast<quint32>(campo) >> (8 * i)) & 0xFF));
        }
    }
    return bytes;
}

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(missing)");
}

void Escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.write(bytes);
}

QStringList Sugerencias(QToolBar* barra)
{
    QStringList sugerencias;
    for (QAction* boton : barra->actions()) {
        if (!boton->isSeparator())
            sugerencias << boton->toolTip();
    }
    return sugerencias;
}

} // namespace

class PruebaAVL : public QObject
{
    Q_OBJECT

    TForm4* ventana = nullptr;
    QTemporaryDir carpeta;

    QAction* Accion(const char* nombre) { return ventana->findChild<QAction*>(QLatin1String(nombre)); }
    template<class T>
    T* Hijo(const char* nombre)
    {
        return ventana->findChild<T*>(QLatin1String(nombre));
    }
    CajaDibujo* Caja() { return Hijo<CajaDibujo>("PaintBox1"); }

    QRgb ColorEnNodo(const AVL* nodo)
    {
        const QImage& imagen = Caja()->Imagen();
        const qreal dpr = imagen.devicePixelRatio();
        return imagen.pixel(qRound((nodo->X + 16) * dpr), qRound((nodo->Y + 16) * dpr));
    }
    static QRgb ColorDe(const char* recurso) { return QImage(QLatin1String(recurso)).pixel(16, 16); }
    QRgb Figura() { return ColorDe(":/imagenes/nodo_figura.png"); }
    QRgb Resaltado() { return ColorDe(":/imagenes/nodo_figura_resaltado.png"); }

    // The colour at every node of the tree, in preorder: "n" for the node picture, "r" for the highlight.
    QString Colores(const AVL* a)
    {
        if (!a)
            return QString();
        const QRgb color = ColorEnNodo(a);
        const QString propio = color == Figura() ? "n" : color == Resaltado() ? "r" : "?";
        return propio + Colores(a->Izq.get()) + Colores(a->Der.get());
    }

    void Ejecutar(const char* accion, Dialogos& dialogos)
    {
        Accion(accion)->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
    }

    void Insertar(int e)
    {
        Dialogos dialogos;
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", QString::number(e));
        Ejecutar("InsertarAVL", dialogos);
    }

    void Eliminar(int e)
    {
        Dialogos dialogos;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", QString::number(e));
        Ejecutar("EliminarAVL", dialogos);
    }

    void Balancear()
    {
        Dialogos dialogos;
        Ejecutar("BalancearAVL", dialogos);
    }

    void Construir(std::initializer_list<int> elementos)
    {
        Accion("NuevoAVL")->trigger();
        for (int e : elementos)
            Insertar(e);
    }

    void Guardar(const QString& ruta)
    {
        Dialogos dialogos;
        dialogos.Archivo(TituloGuardar, ruta);
        Ejecutar("GuardarAVL", dialogos);
    }

    void Abrir(const QString& ruta)
    {
        Dialogos dialogos;
        dialogos.Archivo(TituloAbrir, ruta);
        Ejecutar("AbrirAVL", dialogos);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        ventana = Form4;
        QVERIFY(Figura() != Resaltado());
        // The design's animation target, before the window is laid out.
        QCOMPARE(ventana->Animacion1().DestinoX, 402);
        QCOMPARE(ventana->Animacion1().DestinoY, 32);
        QCOMPARE(ventana->windowTitle(), TituloNuevo);
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
        QVERIFY(ventana->isMaximized());
    }

    void init()
    {
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana));
        Construir({});
    }

    void theStudentSeesTheImbalanceThenRepairsIt()
    {
        Construir({1, 2, 3});
        QCOMPARE(Forma(ventana->Raiz()), "1(-,2(-,3))");
        QCOMPARE(Colores(ventana->Raiz()), "rrr"); // the root is the first node out of balance
        QCOMPARE(ventana->UltimaOperacion, 1);
        QCOMPARE(ventana->UltimoElemento, 3);

        Dialogos dialogos;
        dialogos.Aceptar(Titulo, "El Factor de Balance del arbol es: -2");
        dialogos.Aceptar(Titulo, "No se pueden insertar elementos en el arbol. El arbol no está balanceado");
        Accion("FactorBalanceAVL")->trigger();
        Ejecutar("InsertarAVL", dialogos); // no input box is shown

        Balancear();
        QCOMPARE(Forma(ventana->Raiz()), "2(1,3)");
        QCOMPARE(Colores(ventana->Raiz()), "nnn");
        dialogos.Aceptar(Titulo, YaBalanceado);
        QTest::mouseClick(Hijo<QPushButton>("Button2"), Qt::LeftButton);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Hijo<QPushButton>("Button2")->text(), "&Balancear");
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

    void whileOutOfBalanceChangesAndSavingAreRefused()
    {
        QFETCH(QString, accion);
        QFETCH(QString, mensaje);
        Construir({3, 2, 1});
        Dialogos dialogos;
        dialogos.Aceptar(Titulo, mensaje);
        Ejecutar(qPrintable(accion), dialogos);
        QCOMPARE(Forma(ventana->Raiz()), "3(2(1,-),-)");
        QCOMPARE(ventana->UltimoElemento, 1);
        QCOMPARE(ventana->UltimaOperacion, 1);
    }

    void aDeletionPlaysTheAnimationAndIsRepairedOverTheWholeTree()
    {
        Construir({2, 1, 3, 4});
        const AVL* uno = ventana->Raiz()->Izq.get();
        const int x = uno->X;
        QSignalSpy pasos(ventana->Animacion1().Timer2, &QTimer::timeout);
        Eliminar(1);
        QVERIFY(!pasos.isEmpty());
        QCOMPARE(ventana->Animacion1().DestinoX, x);
        QCOMPARE(Forma(ventana->Raiz()), "2(-,3(-,4))");
        QCOMPARE(Colores(ventana->Raiz()), "rrr");
        QCOMPARE(ventana->UltimaOperacion, 0);
        QCOMPARE(ventana->UltimoElemento, 1);
        Balancear();
        QCOMPARE(Forma(ventana->Raiz()), "3(2,4)");
        QCOMPARE(Colores(ventana->Raiz()), "nnn");
    }

    void afterInsertionsTheRepairFollowsTheLastElementsPath()
    {
        Construir({2, 1, 3});
        Eliminar(1);
        Eliminar(3);
        QCOMPARE(Forma(ventana->Raiz()), "2");
        Insertar(3);
        Insertar(4);
        QCOMPARE(ventana->UltimaOperacion, 1);
        QCOMPARE(ventana->UltimoElemento, 4);
        Balancear();
        QCOMPARE(Forma(ventana->Raiz()), "3(2,4)");
    }

    void theBookkeepingOfCommandsThatStopEarly()
    {
        Construir({5});
        // Deleting an absent element is a deletion: no animation, no message, but it counts.
        QSignalSpy pasos(ventana->Animacion1().Timer2, &QTimer::timeout);
        Eliminar(9);
        QVERIFY(pasos.isEmpty());
        QCOMPARE(ventana->UltimaOperacion, 0);
        QCOMPARE(ventana->UltimoElemento, 9);

        Dialogos dialogos;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "abc");
        dialogos.Error(Titulo, "'abc' is not a valid integer value.");
        Ejecutar("EliminarAVL", dialogos);
        QCOMPARE(ventana->UltimaOperacion, 0);

        // An insertion counts as soon as a text is typed, before it is converted.
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "abc");
        dialogos.Error(Titulo, "'abc' is not a valid integer value.");
        Ejecutar("InsertarAVL", dialogos);
        QCOMPARE(ventana->UltimaOperacion, 1);
        QCOMPARE(ventana->UltimoElemento, 9);

        dialogos.Cancelar("Insertar Elemento", "Digite elemento a insertar");
        Ejecutar("InsertarAVL", dialogos);
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "9");
        Ejecutar("EliminarAVL", dialogos);
        dialogos.Cancelar("Insertar Elemento", "Digite elemento a insertar");
        Ejecutar("InsertarAVL", dialogos);
        QCOMPARE(ventana->UltimaOperacion, 0);
        QCOMPARE(Forma(ventana->Raiz()), "5");
    }

    void searchingCoversTheMarkingAndHighlightsOnlyTheFoundNode()
    {
        Construir({1, 2, 3});
        QCOMPARE(Colores(ventana->Raiz()), "rrr");
        Dialogos dialogos;
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "$2");
        dialogos.Aceptar(Titulo, "El elemento '$2' se encontró en el árbol");
        Ejecutar("BuscarAVL", dialogos);
        QCOMPARE(Colores(ventana->Raiz()), "nrn");

        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "7");
        dialogos.Aceptar(Titulo, "El elemento '7' no se encontró en el árbol");
        Ejecutar("BuscarAVL", dialogos);
        QCOMPARE(Colores(ventana->Raiz()), "nnn");

        // The full redraw brings the marking back.
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana));
        QTest::keyClick(ventana, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(Colores(ventana->Raiz()), "rrr");
    }

    void measuresShowTheirMessages_data()
    {
        QTest::addColumn<QList<int>>("elementos");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("mensaje");
        const QList<int> arbol{5, 3, 8, 1};
        QTest::newRow("altura") << arbol << "AlturaAVL"
                                << "La altura del arbol es: 3";
        QTest::newRow("peso") << arbol << "PesoAVL"
                              << "El peso del arbol es: 4";
        QTest::newRow("menor") << arbol << "MenorAVL"
                               << "El numero menor en el arbol es: 1";
        QTest::newRow("mayor") << arbol << "MayorAVL"
                               << "El numero mayor en el arbol es: 8";
        QTest::newRow("factor") << arbol << "FactorBalanceAVL"
                                << "El Factor de Balance del arbol es: 1";
        QTest::newRow("completo") << QList<int>{5, 3, 8} << "CompletoAVL"
                                  << "El arbol es completo";
        QTest::newRow("no completo") << arbol << "CompletoAVL"
                                     << "El arbol no es completo";
        QTest::newRow("factor vacio") << QList<int>{} << "FactorBalanceAVL"
                                      << "El Factor de Balance del arbol es: 0";
        QTest::newRow("menor vacio") << QList<int>{} << "MenorAVL"
                                     << "El numero menor en el arbol es: 0";
        QTest::newRow("hojas") << QList<int>{} << "EliminarHojasAVL"
                               << "Las Hojas del arbol fueron eliminadas";
    }

    void measuresShowTheirMessages()
    {
        QFETCH(QList<int>, elementos);
        QFETCH(QString, accion);
        QFETCH(QString, mensaje);
        Accion("NuevoAVL")->trigger();
        for (int e : elementos)
            Insertar(e);
        Dialogos dialogos;
        dialogos.Aceptar(Titulo, mensaje);
        Ejecutar(qPrintable(accion), dialogos);
    }

    void leavesAndDestructionWorkAlsoOutOfBalance()
    {
        Construir({1, 2, 3});
        Accion("InordenAVL")->trigger();
        Dialogos dialogos;
        dialogos.Aceptar(Titulo, "Las Hojas del arbol fueron eliminadas");
        Ejecutar("EliminarHojasAVL", dialogos);
        QCOMPARE(Forma(ventana->Raiz()), "1(-,2)");
        QCOMPARE(Colores(ventana->Raiz()), "nn");
        dialogos.Aceptar(Titulo, "El arbol ha sido destruido");
        Ejecutar("DestruirArbolAVL", dialogos);
        QVERIFY(!ventana->Raiz());
        QCOMPARE(Hijo<QLineEdit>("Edit1")->text(), "1 , 2 , 3 , ");
    }

    void dialogsOfferTheAvlFilesOfTheProgramsFolder()
    {
        for (const char* nombre : {"OpenDialog1", "SaveDialog1"}) {
            auto* dialogo = &Hijo<DialogoArchivo>(nombre)->Dialogo();
            QVERIFY(dialogo);
            QCOMPARE(QDir(dialogo->directory()).absolutePath(), QDir(Form1->Directorio + "Archivos").absolutePath());
            QCOMPARE(dialogo->nameFilters(), QStringList{"Arboles Binarios Balanceados AVL (*.avl)"});
            QCOMPARE(dialogo->defaultSuffix(), "avl");
        }
        QCOMPARE(Hijo<DialogoArchivo>("OpenDialog1")->Dialogo().windowTitle(), TituloAbrir);
        QCOMPARE(Hijo<DialogoArchivo>("SaveDialog1")->Dialogo().windowTitle(), TituloGuardar);
    }

    void savesTheRecordsAndOpensThemBack()
    {
        Construir({2, 1, 3});
        Guardar(carpeta.filePath("Arbolavl"));
        const QString archivo = carpeta.filePath("Arbolavl.avl"); // the extension is added
        QCOMPARE(Leer(archivo), Archivo({{2, 1, 2}, {1, -1, -1}, {3, -1, -1}}));
        QCOMPARE(ventana->windowTitle(), "Quelmira Balanceados AVL - " + QDir::toNativeSeparators(archivo));

        Accion("PreordenAVL")->trigger();
        Accion("NuevoAVL")->trigger();
        QCOMPARE(ventana->windowTitle(), TituloNuevo);
        QCOMPARE(Hijo<QLineEdit>("Edit2")->text(), "");
        Accion("PreordenAVL")->trigger();
        Abrir(archivo);
        QCOMPARE(Forma(ventana->Raiz()), "2(1,3)");
        QCOMPARE(Hijo<QLineEdit>("Edit2")->text(), "");
        QCOMPARE(ventana->Raiz()->Y, 32); // drawn

        Construir({});
        Guardar(carpeta.filePath("vacio.avl"));
        QCOMPARE(Leer(carpeta.filePath("vacio.avl")), QByteArray());
        Construir({4});
        Abrir(carpeta.filePath("vacio.avl"));
        QVERIFY(!ventana->Raiz());
    }

    void aDamagedOrMissingFileIsRefusedAndTheTreeStays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncado") << Archivo({{2, 1, -1}, {1, -1, -1}}).left(23);
        QTest::newRow("enlace hacia atras") << Archivo({{2, 1, -1}, {1, 0, -1}});
        QTest::newRow("enlace fuera") << Archivo({{2, -1, 1}});
        QTest::newRow("no existe") << QByteArray();
    }

    void aDamagedOrMissingFileIsRefusedAndTheTreeStays()
    {
        QFETCH(QByteArray, bytes);
        const QString archivo = carpeta.filePath(QStringLiteral("%1.avl").arg(QTest::currentDataTag()));
        if (!bytes.isEmpty())
            Escribir(archivo, bytes);
        Construir({7, 2});
        Dialogos dialogos;
        dialogos.Archivo(TituloAbrir, archivo);
        dialogos.Aceptar(Titulo, "No se pudo abrir el archivo");
        Ejecutar("AbrirAVL", dialogos);
        QCOMPARE(Forma(ventana->Raiz()), "7(2,-)");
        QCOMPARE(ventana->windowTitle(), "Quelmira Balanceados AVL - " + QDir::toNativeSeparators(archivo));
    }

    void aTreeOutOfBalanceFromAFileIsMarkedAndCanBeRepaired()
    {
        // 10's left subtree 1(-,2(-,3)) is out of balance, off the path of the last insertion.
        const QString archivo = carpeta.filePath("desbalanceado.avl");
        Escribir(archivo,
                 Archivo({{10, 1, 4}, {1, -1, 2}, {2, -1, 3}, {3, -1, -1}, {20, 5, 6}, {15, -1, -1}, {30, -1, -1}}));
        Construir({25});
        Abrir(archivo);
        QCOMPARE(Colores(ventana->Raiz()), "nrrrnnn");
        Balancear();
        QCOMPARE(Forma(ventana->Raiz()), "10(2(1,3),20(15,30))");
        QCOMPARE(Colores(ventana->Raiz()), "nnnnnnn");
    }

    void eitherToolbarItemSwapsTheToolbarsAndThePanelsStay()
    {
        auto* grande = Hijo<QToolBar>("ToolBar2");
        auto* pequena = Hijo<QToolBar>("ToolBar1");
        auto* itemGrande = Accion("ItemGrande");
        auto* itemPequena = Accion("ItemPequena");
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

        // The central area rises when the small toolbar is shown; the panels stay where they were.
        auto* panel = Hijo<QFrame>("Panel1");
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
        for (QAction* menu : Hijo<QMenuBar>("MainMenu1")->actions())
            titulos << menu->text();
        QCOMPARE(titulos, (QStringList{"&Archivo", "A&rboles", "&Opciones", "Ay&uda"}));
        QCOMPARE(Accion("ItemRegresar")->text(), "&Regresar\tAlt+X");
        QCOMPARE(Accion("ItemGuardar")->text(), "&Guardar...\tF2");
        // The redraw and the sweep have no item; every command has its handler.
        for (QAction* accion : ventana->actions())
            QVERIFY2(accion->isEnabled(), qPrintable(accion->objectName()));
    }

    // Last: it closes the window.
    void reopenedFromTheMainWindowTheTreeIsGoneAndTheFieldsStay()
    {
        Construir({2, 1});
        Accion("InordenAVL")->trigger();
        ventana->setWindowTitle("Quelmira Balanceados AVL - otro.avl");
        ventana->close();
        QVERIFY(!ventana->Raiz());
        QVERIFY(Form1->isVisible());

        Dialogos dialogos;
        bool vacio = false;
        QString recorrido;
        dialogos.EnVentana(TituloNuevo, [&](QWidget* otra) {
            vacio = !ventana->Raiz();
            recorrido = Hijo<QLineEdit>("Edit1")->text();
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
