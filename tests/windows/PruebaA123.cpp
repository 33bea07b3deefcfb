#include "A123Form.h"
#include "Animacion.h"
#include "Aplicacion.h"
#include "Arboles.h"
#include "CajaDibujo.h"
#include "DialogoArchivo.h"
#include "Dialogos.h"
#include "Prueba.h"
#include "Registros.h"
#include "Ventanas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <sstream>

namespace {

const QString Titulo = QStringLiteral("Quelmira");
const QString TituloNuevo = QStringLiteral("Arboles 123 - Nuevo123.a13");
const QString TituloGuardar = QStringLiteral("Guardar Arbol 123 Como ...");
const QString TituloAbrir = QStringLiteral("Abrir Arbol 123 ...");
const QString NoSePudoAbrir = QStringLiteral("No se pudo abrir el archivo");
const QString Repetido = QStringLiteral("No se pueden insertar elementos repetidos en el arbol");

const QList<int> Ejemplo{50, 30, 70, 40, 20, 60, 80, 10};

// "[30 50]([10 20],[40],[60 70](,,[80]))": keys, then the left, middle and right subtrees.
QString Forma(const A123* nodo)
{
    if (!nodo)
        return QString();
    QString texto = QStringLiteral("[%1").arg(nodo->Info1);
    if (nodo->TieneDosClaves())
        texto += QStringLiteral(" %1").arg(nodo->Info2);
    texto += QLatin1Char(']');
    if (nodo->Izq || nodo->Centro || nodo->Der)
        texto += QStringLiteral("(%1,%2,%3)")
                     .arg(Forma(nodo->Izq.get()), Forma(nodo->Centro.get()), Forma(nodo->Der.get()));
    return texto;
}

QByteArray Registro(std::int32_t info, std::int32_t izq, std::int32_t centro, std::int32_t info2, std::int32_t der)
{
    std::ostringstream bytes;
    for (std::int32_t campo : {info, izq, centro, info2, der})
        Registros::EscribirEntero(bytes, campo);
    return QByteArray::fromStdString(bytes.str());
}

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(missing)");
}

} // namespace

class PruebaA123 : public QObject
{
    Q_OBJECT

    TForm6* ventana = nullptr;
    QTemporaryDir carpeta;

    QAction* Accion(const char* nombre) { return ventana->findChild<QAction*>(QLatin1String(nombre)); }
    CajaDibujo* Caja() { return ventana->findChild<CajaDibujo*>("PaintBox1"); }
    QLineEdit* Campo(const char* nombre) { return ventana->findChild<QLineEdit*>(QLatin1String(nombre)); }

    // The colour on screen inside the picture of a node's first (0) or second (1) key.
    QRgb ColorEnClave(const A123* nodo, int clave)
    {
        const QImage& imagen = Caja()->Imagen();
        const qreal dpr = imagen.devicePixelRatio();
        return imagen.pixel(qRound((nodo->X + 33 * clave + 16) * dpr), qRound((nodo->Y + 16) * dpr));
    }
    static QRgb ColorDe(const char* recurso) { return QImage(QLatin1String(recurso)).pixel(16, 16); }
    static QRgb Pez() { return ColorDe(":/imagenes/nodo_pez.png"); }
    static QRgb PezVerde() { return ColorDe(":/imagenes/nodo_pez_resaltado.png"); }

    void Ejecutar(const char* accion, Dialogos& dialogos)
    {
        Accion(accion)->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
    }

    void Construir(const QList<int>& elementos)
    {
        Accion("Nuevo")->trigger();
        for (int e : elementos) {
            Dialogos dialogos;
            dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", QString::number(e));
            Ejecutar("Insertar", dialogos);
        }
    }

    void Guardar(const QString& ruta)
    {
        Dialogos dialogos;
        dialogos.Archivo(TituloGuardar, ruta);
        Ejecutar("Guardar", dialogos);
    }

    void Abrir(const QString& ruta)
    {
        Dialogos dialogos;
        dialogos.Archivo(TituloAbrir, ruta);
        Ejecutar("Abrir", dialogos);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        ventana = Form6;
        QVERIFY(ventana->windowState() & Qt::WindowMaximized);
        QCOMPARE(ventana->windowTitle(), TituloNuevo);
        QCOMPARE(ventana->Animacion1().DestinoX, 402);
        QCOMPARE(ventana->Animacion1().DestinoY, 32);
        ventana->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
    }

    void init()
    {
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana));
        Construir({});
    }

    void commandsHaveTheirCaptionsHintsAndShortcuts_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("sugerencia");
        QTest::addColumn<QString>("atajo");
        QTest::addColumn<bool>("activa");
        const struct
        {
            const char *Accion, *Texto, *Categoria, *Sugerencia, *Atajo;
            bool Activa;
        } filas[] = {
            {"Nuevo", "&Nuevo", "Archivo", "Nuevo", "F3", true},
            {"Abrir", "&Abrir", "Archivo", "Abrir", "F4", true},
            {"Guardar", "&Guardar", "Archivo", "Guardar", "F2", true},
            {"Salir", "&Salir", "Archivo", "Salir", "Alt+X", true},
            {"Inorden", "&Inorden", "Recorridos", "Recorrido Inorden", "", false},
            {"Preorden", "&Preorden", "Recorridos", "Recorrido Preorden", "", false},
            {"Postorden", "P&ostorden", "Recorridos", "Recorrido Postorden", "", false},
            {"Insertar", "&Insertar", "Algoritmos", "Insertar", "Ctrl+I", true},
            {"Buscar", "&Buscar", "Algoritmos", "Buscar", "Ctrl+B", true},
            {"Eliminar", "&Eliminar", "Algoritmos", "Eliminar", "Ctrl+E", true},
            {"Contenido", "&Contenido", "Ayuda", "Ayuda", "F1", true},
            {"Acercade", "&Acercade", "Ayuda", "Acercade", "F5", true},
            {"Animar", "&Animar", "Varias", "Animar", "", true},
            {"DestruirArbol", "&DestruirArbol", "Algoritmos", "Destruir Arbol", "", true},
            {"Mayor", "&Mayor", "Algoritmos", "Mayor", "", true},
            {"Menor", "Me&nor", "Algoritmos", "Menor", "", true},
            {"Dibujar", "Dib&ujar", "Varias", "Dibujar", "", true},
        };
        for (const auto& f : filas)
            QTest::newRow(f.Accion) << f.Accion << f.Texto << f.Categoria << f.Sugerencia << f.Atajo << f.Activa;
    }

    void commandsHaveTheirCaptionsHintsAndShortcuts()
    {
        QFETCH(QString, accion);
        QFETCH(QString, texto);
        QFETCH(QString, categoria);
        QFETCH(QString, sugerencia);
        QFETCH(QString, atajo);
        QFETCH(bool, activa);
        QAction* a = Accion(qPrintable(accion));
        QVERIFY(a);
        QCOMPARE(a->text(), texto);
        QCOMPARE(a->property("categoria").toString(), categoria);
        QCOMPARE(a->toolTip(), sugerencia);
        QCOMPARE(a->shortcut(), QKeySequence(atajo));
        QCOMPARE(a->isEnabled(), activa);
    }

    void toolbarAndMenusOfferTheCommandsWithTheTraversalsGreyed()
    {
        auto* barra = ventana->findChild<QToolBar*>("ToolBar2");
        QStringList botones;
        for (QAction* item : barra->actions())
            botones << (item->isSeparator() ? QStringLiteral("|") : item->text());
        QCOMPARE(botones.join(' '),
                 "Nuevo Abrir Guardar | Inorden Preorden Postorden | Insertar Buscar Eliminar | "
                 "Ayuda Acercade | Regresar");
        QCOMPARE(ventana->findChild<QAction*>("BotonSalir")->toolTip(), "Regresar");
        QCOMPARE(ventana->findChild<QAction*>("BotonInorden")->toolTip(), "Recorrido Inorden");
        for (const char* recorrido : {"BotonInorden", "BotonPreorden", "BotonPostorden"}) {
            QAction* item = ventana->findChild<QAction*>(recorrido);
            QVERIFY(!item->isEnabled());
            QVERIFY(!barra->widgetForAction(item)->isEnabled());
        }

        QStringList menus;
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
        const QStringList esperado{
            "&Archivo > &Nuevo",
            "&Archivo > &Abrir",
            "&Archivo > &Guardar",
            "&Archivo > &Salir",
            "A&rboles > &Recorridos > &Inorden (off)",
            "A&rboles > &Recorridos > &Preorden (off)",
            "A&rboles > &Recorridos > P&ostorden (off)",
            "A&rboles > &Algoritmos > &Insertar",
            "A&rboles > &Algoritmos > &Buscar",
            "A&rboles > &Algoritmos > &Eliminar",
            "A&rboles > &Algoritmos > &Destruir Arbol",
            "A&rboles > &Algoritmos > Dib&ujar",
            "Ay&uda > &Contenido",
            "Ay&uda > &Acercade...\tF5",
        };
        QCOMPARE(menus, esperado);

        // Mayor and Menor exist, but no menu item, button or key reaches them.
        for (QAction* a : ventana->findChildren<QAction*>()) {
            const QString destino = a->property("accion").toString();
            QVERIFY(destino != "Mayor" && destino != "Menor");
        }
        for (const char* nombre : {"Mayor", "Menor"})
            QCOMPARE(Accion(nombre)->associatedObjects(), QObjectList{static_cast<QObject*>(ventana)});
        QCOMPARE(ventana->findChild<QPushButton*>("Button1")->text(), "Animar");
    }

    void keysFillNodesTwoAtATimeAndEveryKeyIsAFish()
    {
        Construir(Ejemplo);
        QCOMPARE(Forma(ventana->Raiz()), "[30 50]([10 20],[40],[60 70](,,[80]))");
        const A123* raiz = ventana->Raiz();
        const int w = Caja()->width();
        QCOMPARE(raiz->X, w / 2 - 32);
        QCOMPARE(raiz->Y, 32);
        QCOMPARE(raiz->Centro->X, raiz->X);
        QCOMPARE(raiz->Centro->Y, 128);
        QCOMPARE(raiz->Izq->X, w / 2 - 32 - w / 4);
        QCOMPARE(ColorEnClave(raiz, 0), Pez());
        QCOMPARE(ColorEnClave(raiz, 1), Pez());
        QCOMPARE(ColorEnClave(raiz->Centro.get(), 0), Pez());
        // A node with one key shows one fish.
        QCOMPARE(ColorEnClave(raiz->Centro.get(), 1), Caja()->palette().color(QPalette::Window).rgb());

        Construir({1, 2, 3, 4, 5});
        QCOMPARE(Forma(ventana->Raiz()), "[1 2](,,[3 4](,,[5]))");
    }

    void repeatedElementsAndMinusOneAreRefused()
    {
        Construir({5});
        Dialogos dialogos;
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "5"); // silently
        Ejecutar("Insertar", dialogos);
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "9");
        Ejecutar("Insertar", dialogos);
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "$9");
        dialogos.Aceptar(Titulo, Repetido);
        Ejecutar("Insertar", dialogos);
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "-1");
        dialogos.Aceptar(Titulo, "No se puede insertar el -1: el arbol 123 lo usa para marcar un lugar vacio");
        Ejecutar("Insertar", dialogos);
        QCOMPARE(Forma(ventana->Raiz()), "[5 9]");
    }

    void cancelEmptyTextAndNonNumbersChangeNothing()
    {
        Construir({5, 3});
        Dialogos dialogos;
        dialogos.Cancelar("Insertar Elemento", "Digite elemento a insertar");
        Ejecutar("Insertar", dialogos);
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "");
        Ejecutar("Eliminar", dialogos);
        dialogos.Cancelar("Buscar Elemento", "Digite elemento a buscar");
        Ejecutar("Buscar", dialogos);
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "abc");
        dialogos.Error(Titulo, "'abc' is not a valid integer value.");
        Ejecutar("Insertar", dialogos);
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "99999999999");
        dialogos.Error(Titulo, "'99999999999' is not a valid integer value.");
        Ejecutar("Eliminar", dialogos);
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
        Construir(Ejemplo);
        const A123* encontrado = ventana->Raiz();
        for (QChar paso : nodo)
            encontrado = paso == 'l' ? encontrado->Izq.get()
                : paso == 'c'        ? encontrado->Centro.get()
                                     : encontrado->Der.get();
        QVERIFY(PezVerde() != Pez());

        Dialogos dialogos;
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", tecleado);
        dialogos.Aceptar(Titulo, "El elemento '" + tecleado + "' se encontró en el árbol");
        Ejecutar("Buscar", dialogos);
        QCOMPARE(ColorEnClave(encontrado, clave), PezVerde());
        if (encontrado->TieneDosClaves())
            QCOMPARE(ColorEnClave(encontrado, 1 - clave), Pez());
        QCOMPARE(ColorEnClave(ventana->Raiz()->Centro.get(), 0),
                 encontrado == ventana->Raiz()->Centro.get() ? PezVerde() : Pez());

        // The next search first draws the tree over the picture, which covers the highlight.
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "45");
        dialogos.Aceptar(Titulo, "El elemento '45' no se encontró en el árbol");
        Ejecutar("Buscar", dialogos);
        QCOMPARE(ColorEnClave(encontrado, clave), Pez());
    }

    void aChangeOfTheTreeRemovesTheHighlight()
    {
        Construir({10, 20});
        Dialogos dialogos;
        dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "20");
        dialogos.Aceptar(Titulo, "El elemento '20' se encontró en el árbol");
        Ejecutar("Buscar", dialogos);
        QCOMPARE(ColorEnClave(ventana->Raiz(), 1), PezVerde());
        Accion("Dibujar")->trigger();
        QCOMPARE(ColorEnClave(ventana->Raiz(), 1), Pez());
    }

    void deletionAimsTheAnimationAtTheNodesFirstFish_data()
    {
        QTest::addColumn<QString>("eliminado");
        QTest::addColumn<QString>("despues");
        QTest::newRow("primera") << "60"
                                 << "[30 50]([10 20],[40],[70 80])";
        QTest::newRow("segunda") << "70"
                                 << "[30 50]([10 20],[40],[60 80])";
    }

    void deletionAimsTheAnimationAtTheNodesFirstFish()
    {
        QFETCH(QString, eliminado);
        QFETCH(QString, despues);
        Construir(Ejemplo);
        const int x = ventana->Raiz()->Der->X;
        ventana->Animacion1().DestinoX = 402;
        int ticks = 0;
        QMetaObject::Connection contar
            = connect(ventana->Animacion1().Timer2, &QTimer::timeout, this, [&ticks] { ++ticks; });
        Dialogos dialogos;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", eliminado);
        Ejecutar("Eliminar", dialogos);
        QVERIFY(ticks > 10);
        QCOMPARE(ventana->Animacion1().DestinoX, x);
        QCOMPARE(ventana->Animacion1().DestinoY, 128);
        QVERIFY(!ventana->Animacion1().Activa());
        QCOMPARE(Forma(ventana->Raiz()), despues);

        // An absent element plays nothing, says nothing and keeps the tree.
        ticks = 0;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "65");
        Ejecutar("Eliminar", dialogos);
        disconnect(contar);
        QCOMPARE(ticks, 0);
        QCOMPARE(ventana->Animacion1().DestinoX, x);
        QCOMPARE(Forma(ventana->Raiz()), despues);
    }

    void smallestAndLargestKeyHaveTheirMessages_data()
    {
        QTest::addColumn<QList<int>>("elementos");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("mayor") << Ejemplo << "Mayor"
                               << "El numero mayor en el arbol es: 80";
        QTest::newRow("menor") << Ejemplo << "Menor"
                               << "El numero menor en el arbol es: 10";
        QTest::newRow("negativos") << QList<int>{-5, -9} << "Mayor"
                                   << "El numero mayor en el arbol es: -5";
        QTest::newRow("mayor vacio") << QList<int>{} << "Mayor"
                                     << "El numero mayor en el arbol es: 0";
        QTest::newRow("menor vacio") << QList<int>{} << "Menor"
                                     << "El numero menor en el arbol es: 0";
    }

    void smallestAndLargestKeyHaveTheirMessages()
    {
        QFETCH(QList<int>, elementos);
        QFETCH(QString, accion);
        QFETCH(QString, mensaje);
        Construir(elementos);
        Dialogos dialogos;
        dialogos.Aceptar(Titulo, mensaje);
        Ejecutar(qPrintable(accion), dialogos);
    }

    void destroyKeepsTheCaptionAndNewStartsAgain()
    {
        Construir({5, 3});
        ventana->setWindowTitle("Arboles 123 - otro.a13");
        Campo("Edit2")->setText("x");
        {
            Dialogos dialogos;
            dialogos.Aceptar(Titulo, "El arbol ha sido destruido");
            Ejecutar("DestruirArbol", dialogos);
        }
        QVERIFY(!ventana->Raiz());
        QCOMPARE(ventana->windowTitle(), "Arboles 123 - otro.a13");
        QCOMPARE(Campo("Edit2")->text(), "x");

        Construir({5});
        Campo("Edit1")->setText("x");
        Accion("Nuevo")->trigger();
        QVERIFY(!ventana->Raiz());
        QCOMPARE(ventana->windowTitle(), TituloNuevo);
        for (const char* campo : {"Edit1", "Edit2", "Edit3"})
            QCOMPARE(Campo(campo)->text(), "");
    }

    void savesA13FilesAndOpensThemBack()
    {
        for (const char* nombre : {"OpenDialog1", "SaveDialog1"}) {
            auto* dialogo = &ventana->findChild<DialogoArchivo*>(nombre)->Dialogo();
            QVERIFY(dialogo);
            QCOMPARE(QDir(dialogo->directory()).absolutePath(), QDir(Form1->Directorio + "Archivos").absolutePath());
            QCOMPARE(dialogo->nameFilters(), QStringList{"Arboles 123 (*.a13)"});
            QCOMPARE(dialogo->defaultSuffix(), "a13");
        }
        QCOMPARE(ventana->findChild<DialogoArchivo*>("OpenDialog1")->Dialogo().windowTitle(), TituloAbrir);
        QCOMPARE(ventana->findChild<DialogoArchivo*>("SaveDialog1")->Dialogo().windowTitle(), TituloGuardar);

        Construir(Ejemplo);
        Guardar(carpeta.filePath("Ejemplo"));
        const QString archivo = QDir::toNativeSeparators(carpeta.filePath("Ejemplo.a13"));
        const QByteArray bytes = Leer(archivo);
        QCOMPARE(bytes,
                 Registro(30, 1, 2, 50, 3) + Registro(10, -1, -1, 20, -1) + Registro(40, -1, -1, -1, -1)
                     + Registro(60, -1, -1, 70, 4) + Registro(80, -1, -1, -1, -1));
        QCOMPARE(bytes.left(20).toHex(' ').toUpper(), "1E 00 00 00 01 00 00 00 02 00 00 00 32 00 00 00 03 00 00 00");
        QCOMPARE(ventana->windowTitle(), "Arboles 123 - " + archivo);
        QCOMPARE(ventana->TextoPanel(8), "Presione F1 si necesita Ayuda");

        Accion("Nuevo")->trigger();
        Abrir(archivo);
        QCOMPARE(Forma(ventana->Raiz()), "[30 50]([10 20],[40],[60 70](,,[80]))");
        QCOMPARE(ventana->windowTitle(), "Arboles 123 - " + archivo);
        QCOMPARE(ventana->Raiz()->Der->Y, 128); // drawn

        // The empty tree is the empty file, and opens empty.
        Accion("Nuevo")->trigger();
        Guardar(carpeta.filePath("vacio.a13"));
        QCOMPARE(Leer(carpeta.filePath("vacio.a13")), QByteArray());
        Construir({4});
        Abrir(carpeta.filePath("vacio.a13"));
        QVERIFY(!ventana->Raiz());
    }

    void aDamagedOrMissingFileIsRefusedAndTheTreeStays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncado") << (Registro(5, 1, -1, 8, -1) + Registro(3, -1, -1, -1, -1)).left(39);
        QTest::newRow("enlace hacia atras") << Registro(5, -1, 0, 8, -1);
        QTest::newRow("clave menos uno") << Registro(-1, -1, -1, -1, -1);
        QTest::newRow("no existe") << QByteArray();
    }

    void aDamagedOrMissingFileIsRefusedAndTheTreeStays()
    {
        QFETCH(QByteArray, bytes);
        const QString archivo
            = QDir::toNativeSeparators(carpeta.filePath(QStringLiteral("%1.a13").arg(QTest::currentDataTag())));
        if (!bytes.isEmpty()) {
            QFile escrito(archivo);
            QVERIFY(escrito.open(QIODevice::WriteOnly));
            escrito.write(bytes);
        }
        Construir({7, 2});
        Dialogos dialogos;
        dialogos.Archivo(TituloAbrir, archivo);
        dialogos.Aceptar(Titulo, NoSePudoAbrir);
        Ejecutar("Abrir", dialogos);
        QCOMPARE(Forma(ventana->Raiz()), "[2 7]");
        QCOMPARE(ventana->windowTitle(), "Arboles 123 - " + archivo);
    }

    // Last: it hides this window and shows it again through the main window.
    void theMainWindowsDefaultChoiceOpensThisWindowAndClosingReleasesTheTree()
    {
        ventana->hide();
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QVERIFY(Form1->findChild<QRadioButton*>("RadioButton4")->isChecked());
        bool abierta = false;
        QString forma;
        Dialogos dialogos;
        dialogos.EnVentana(TituloNuevo, [&](QWidget*) {
            abierta = !Form1->isVisible();
            QTimer::singleShot(0, ventana, [&] {
                Accion("Insertar")->trigger(); // answered by the next expectation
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

QUELMIRA_PRUEBA(PruebaA123)

#include "PruebaA123.moc"
