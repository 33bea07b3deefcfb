#include "Dialogos.h"
#include "Prueba.h"
#include "app/Historial.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <malloc.h>
#include <numeric>
#include <random>
#include <sstream>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of the heap in use (its runtime exports it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Deshacer and Rehacer as a student uses them: each change taken back gives the tree back byte for
// byte (as its saved file shows) with the window's state, and done again gives the tree after it.

namespace {

const QString TituloGuardar = QStringLiteral("Guardar Arbol Binario Ordenado Como ...");
const QString TituloAbrir = QStringLiteral("Abrir Arbol Binario Ordenado ...");

// The heap in use, as the allocator counts it: the sanitizers' allocator, where it replaces the C
// library's, keeps counts of its own.
std::size_t MemoriaEnUso()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

QString TextoDe(QWidget* ventana, const char* accion)
{
    return Accion(ventana, QLatin1String(accion))->text();
}

} // namespace

class PruebaDeshacer : public QObject
{
    Q_OBJECT

    Alumno alumno{Form1};
    QTemporaryDir carpeta;
    int guardados = 0;

    // The main window's tree as its saved file holds it.
    QByteArray Archivo()
    {
        const QString ruta = carpeta.filePath(QStringLiteral("foto%1.arb").arg(guardados++));
        const QString titulo = Form1->windowTitle();
        alumno.Guardar(TituloGuardar, ruta);
        // Saving is no change: the caption it sets is put back for the comparisons.
        Form1->setWindowTitle(titulo);
        return Leer(ruta);
    }

    void Deshacer() { Accion(Form1, "Deshacer")->trigger(); }
    void Rehacer() { Accion(Form1, "Rehacer")->trigger(); }

private slots:
    void init()
    {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        alumno.Construir({50, 30, 70, 20, 40, 60, 80, 35});
    }

    void theEditMenuComesAfterTheFileMenu()
    {
        QStringList menus;
        for (QAction* menu : Form1->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus.mid(0, 2), (QStringList{"&Archivo", "&Editar"}));
        QCOMPARE(Accion(Form1, "Deshacer")->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(Accion(Form1, "Rehacer")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        // The parent-linked window has no Archivo menu: Editar comes first.
        QCOMPARE(Construida(Form3)->findChild<QMenuBar*>()->actions().first()->text(), QStringLiteral("&Editar"));
    }

    void eachChangeIsTakenBackAndDoneAgain_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("texto"); // typed into the box it opens, if it opens one
        QTest::newRow("insert a leaf") << "Insertar 45"
                                       << "Insertar"
                                       << "45";
        QTest::newRow("insert iteratively") << "Insertar 10"
                                            << "InsertarIterativo"
                                            << "10";
        QTest::newRow("delete a leaf") << "Eliminar 20"
                                       << "Eliminar"
                                       << "20";
        QTest::newRow("delete with a right child") << "Eliminar 30"
                                                   << "Eliminar"
                                                   << "30";
        QTest::newRow("delete the root") << "Eliminar 50"
                                         << "Eliminar"
                                         << "50";
        QTest::newRow("delete the leaves") << "Eliminar Hojas"
                                           << "EliminarHojas"
                                           << "";
        QTest::newRow("destroy") << "Destruir Arbol"
                                 << "DestruirArbol"
                                 << "";
        QTest::newRow("new") << "Nuevo"
                             << "Nuevo"
                             << "";
    }

    void eachChangeIsTakenBackAndDoneAgain()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, accion);
        QFETCH(QString, texto);
        Form1->setWindowTitle(QStringLiteral("Quelmira - antes.arb"));
        const QByteArray antes = Archivo();
        const QString tituloAntes = Form1->windowTitle();
        {
            Dialogos dialogos;
            if (accion.startsWith("Insertar"))
                dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", texto);
            else if (accion == "Eliminar")
                dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", texto);
            else if (accion == "DestruirArbol")
                dialogos.Aceptar("Quelmira", "El arbol ha sido destruido");
            else if (accion == "EliminarHojas")
                dialogos.Aceptar("Quelmira", "Las Hojas del arbol fueron eliminadas");
            Ejecutar(Accion(Form1, accion), dialogos);
        }
        QTRY_COMPARE(TextoDe(Form1, "Deshacer"), "&Deshacer " + nombre);
        const QByteArray despues = Archivo();
        const QString tituloDespues = Form1->windowTitle();
        QVERIFY(despues != antes);

        Campo(Form1, "Edit1")->setText("1 , 2 , ");
        Deshacer();
        QCOMPARE(Archivo(), antes);
        QCOMPARE(Form1->windowTitle(), tituloAntes);
        QCOMPARE(Campo(Form1, "Edit1")->text(), QString());
        QCOMPARE(TextoDe(Form1, "Rehacer"), "&Rehacer " + nombre);

        Rehacer();
        QCOMPARE(Archivo(), despues);
        QCOMPARE(Form1->windowTitle(), tituloDespues);
        QCOMPARE(TextoDe(Form1, "Deshacer"), "&Deshacer " + nombre);
        QVERIFY(!Accion(Form1, "Rehacer")->isEnabled());
    }

    // Opening a file replaces the tree: undone, the old tree and caption come back; done again,
    // the file's tree.
    void openingIsTakenBack()
    {
        const QByteArray antes = Archivo();
        const QString ruta = carpeta.filePath("otro.arb");
        Escribir(ruta, Bytes(ArbolesDePrueba::Cadena(3)));
        alumno.Abrir(TituloAbrir, ruta);
        const QString titulo = Form1->windowTitle();
        QCOMPARE(TextoDe(Form1, "Deshacer"), QStringLiteral("&Deshacer Abrir"));
        Deshacer();
        QCOMPARE(Archivo(), antes);
        Rehacer();
        QCOMPARE(Form1->windowTitle(), titulo);
        QCOMPARE(Preorden(Form1->Raiz()), QStringLiteral("0 , 1 , 2 , "));
    }

    // What changes nothing is not recorded: a repeated element, one that is not there.
    void aRefusedChangeRecordsNothing()
    {
        const QString ultimo = TextoDe(Form1, "Deshacer");
        {
            Dialogos repetido;
            repetido.Escribir("Insertar Elemento", "Digite elemento a insertar", "50");
            repetido.Aceptar("Quelmira", "No se pueden insertar elementos repetidos en el arbol");
            Ejecutar(Accion(Form1, "Insertar"), repetido);
        }
        alumno.Eliminar(99);
        QCOMPARE(TextoDe(Form1, "Deshacer"), ultimo);
    }

    // 101 changes keep the latest 100: a tree a class builds fits far below the memory floor.
    void aHundredChangesAreKept()
    {
        const auto* historial = Form1->findChild<Historial*>();
        QVERIFY(historial);
        alumno.Construir({});
        for (int e = 1; e <= 101; ++e)
            alumno.Insertar(e % 2 ? e : -e);
        QCOMPARE(historial->Hechos(), Historial::Maximo);
        QCOMPARE(TextoDe(Form1, "Deshacer"), QStringLiteral("&Deshacer Insertar 101"));
        for (int deshechos = 1; deshechos <= Historial::Maximo; ++deshechos) {
            Deshacer();
            QCOMPARE(historial->Deshechos(), deshechos);
        }
        QVERIFY(!Accion(Form1, "Deshacer")->isEnabled());
        QCOMPARE(Preorden(Form1->Raiz()), QStringLiteral("1 , "));
        // All of them are done again, oldest first.
        for (int e = 2; e <= 101; ++e) {
            QVERIFY2(Accion(Form1, "Rehacer")->isEnabled(), qPrintable(QString::number(e)));
            QCOMPARE(TextoDe(Form1, "Rehacer"), QStringLiteral("&Rehacer Insertar %1").arg(e % 2 ? e : -e));
            Rehacer();
        }
        QVERIFY(!Accion(Form1, "Rehacer")->isEnabled());
        QCOMPARE(historial->Hechos(), Historial::Maximo);
        QCOMPARE(Arbin::Peso(Form1->Raiz()), 101);
    }

    // Rehacer does again the change taken back last, and a new change leaves nothing to do again.
    void rehacerDoesTheLatestChangeTakenBackAndANewChangeEndsIt()
    {
        alumno.Construir({});
        alumno.Insertar({1, 2, 3});
        Deshacer();
        Deshacer();
        QCOMPARE(TextoDe(Form1, "Rehacer"), QStringLiteral("&Rehacer Insertar 2"));
        Rehacer();
        QCOMPARE(Preorden(Form1->Raiz()), QStringLiteral("1 , 2 , "));
        QCOMPARE(TextoDe(Form1, "Rehacer"), QStringLiteral("&Rehacer Insertar 3"));
        alumno.Insertar(9);
        QVERIFY(!Accion(Form1, "Rehacer")->isEnabled());
        QCOMPARE(TextoDe(Form1, "Rehacer"), QStringLiteral("&Rehacer"));
        QCOMPARE(Form1->findChild<Historial*>()->Deshechos(), 0);
        Rehacer();
        QCOMPARE(Preorden(Form1->Raiz()), QStringLiteral("1 , 2 , 9 , "));
    }

    // Past the floor the oldest change goes first, the latest stays; taking changes back while the
    // tree shrinks to nothing drops none of what can be done again.
    void memoryLimitsTheHistoryOnlyPastItsFloor()
    {
        QMainWindow ventana;
        Historial historial(&ventana);
        constexpr std::size_t MiB = std::size_t{1} << 20;
        const auto grande = [] {
            Historial::Cambio cambio;
            auto copia = std::make_shared<Cambios::Copia>();
            copia->Arbol.assign(MiB, 'x');
            cambio.Otro.Arbol.Datos = std::move(copia);
            return cambio;
        };
        for (int i = 0; i < 24; ++i)
            historial.Registrar(grande(), 0);
        QCOMPARE(historial.Hechos(), 15);
        // A larger tree's budget holds more.
        for (int i = 0; i < 24; ++i)
            historial.Registrar(grande(), 40 * MiB);
        QCOMPARE(historial.Hechos(), 39);
        // Each change taken back is kept to do again; what gives way is the oldest to take back.
        int deshechos = 0;
        while (auto cambio = historial.ParaDeshacer()) {
            historial.Deshecho(std::move(*cambio), 0);
            QCOMPARE(historial.Deshechos(), ++deshechos);
        }
        QVERIFY(deshechos >= 15);
        for (int i = 0; i < deshechos; ++i) {
            auto cambio = historial.ParaRehacer();
            QVERIFY(cambio);
            historial.Rehecho(std::move(*cambio), 0);
        }
        QCOMPARE(historial.Hechos(), deshechos);
        // Even a change larger than the floor is kept, as the latest.
        Historial::Cambio enorme;
        auto copia = std::make_shared<Cambios::Copia>();
        copia->Arbol.assign(Historial::Piso + MiB, 'x');
        enorme.Otro.Arbol.Datos = std::move(copia);
        historial.Registrar(std::move(enorme), 0);
        QCOMPARE(historial.Hechos(), 1);
        QCOMPARE(historial.Deshechos(), 0);
    }

    // What the floor holds: each change that keeps a mebibyte, whether in its tree's copy, in what
    // goes with the copy or in its own caption, counts it; a caption the change before shares
    // counts once (the caption itself was there before). The changes kept are the latest ones.
    void theFloorHoldsWhatTheChangesReallyKeep_data()
    {
        QTest::addColumn<QString>("grande"); // the part of each change that is large
        QTest::addColumn<int>("guardados");
        QTest::newRow("tree copy") << "arbol" << 15;
        QTest::newRow("what goes with the copy") << "extra" << 15;
        QTest::newRow("own caption") << "titulo" << 15;
        QTest::newRow("shared caption") << "compartido" << 24;
    }

    void theFloorHoldsWhatTheChangesReallyKeep()
    {
        QFETCH(QString, grande);
        QFETCH(int, guardados);
        constexpr std::size_t MiB = std::size_t{1} << 20;
        QMainWindow ventana;
        Historial historial(&ventana);
        const auto memoria = MemoriaEnUso;
        const QString compartido(static_cast<qsizetype>(MiB / sizeof(QChar)), QChar('t'));
        const auto cambio = [&](int i) {
            Historial::Cambio cambio;
            cambio.Clave = i;
            auto copia = std::make_shared<Cambios::Copia>();
            if (grande == "arbol")
                copia->Arbol.assign(MiB, 'x');
            else if (grande == "extra")
                copia->Extra.assign(MiB, 'x');
            cambio.Otro.Arbol.Datos = std::move(copia);
            if (grande == "titulo")
                cambio.Otro.Titulo = QString(static_cast<qsizetype>(MiB / sizeof(QChar)), QChar('a' + i));
            else if (grande == "compartido")
                cambio.Otro.Titulo = compartido;
            return cambio;
        };
        // What the history says it holds is what it holds, as the allocator counts it: here a
        // budget large enough for every change, so that nothing is freed in between.
        {
            QMainWindow otra;
            Historial medido(&otra);
            const std::size_t antes = memoria();
            for (int i = 0; i < 8; ++i)
                medido.Registrar(cambio(i), 64 * MiB);
            const std::size_t real = memoria() - antes + (grande == "compartido" ? MiB : 0);
            QCOMPARE(medido.Hechos(), 8);
            QVERIFY2(medido.Bytes() + MiB / 8 > real && real + MiB / 8 > medido.Bytes(),
                     qPrintable(QStringLiteral("%1 != %2").arg(medido.Bytes()).arg(real)));
        }
        for (int i = 0; i < 24; ++i)
            historial.Registrar(cambio(i), 0);
        QList<int> claves;
        while (auto cambio = historial.ParaDeshacer())
            claves.prepend(cambio->Clave);
        QList<int> ultimas;
        for (int i = 24 - guardados; i < 24; ++i)
            ultimas << i;
        QCOMPARE(claves, ultimas);
    }

    // Every insertion of a tree a class builds is taken back, one by one, to the empty tree, and
    // done again to the same file.
    void insertionsAreTakenBackToTheEmptyTree_data()
    {
        QTest::addColumn<QWidget*>("ventana");
        QTest::addColumn<QString>("sufijo");
        QTest::addColumn<QString>("guardar"); // the save dialog's title
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QList<int>>("claves");
        QTest::newRow("2-3") << static_cast<QWidget*>(Form6) << QString() << "Guardar Arbol 123 Como ..."
                             << ".a13" << QList<int>{50, 30, 70, 40, 20, 60, 80, 10, 90};
        QTest::newRow("AVL") << static_cast<QWidget*>(Form4) << "AVL"
                             << "Guardar Arbol Binario Balanceado AVL Como ..."
                             << ".avl" << QList<int>{50, 30, 70, 20, 40, 60, 80};
        QList<int> veinte;
        for (int e = 0; e < 20; ++e)
            veinte << (e * 37) % 101;
        QTest::newRow("main") << static_cast<QWidget*>(Form1) << QString() << TituloGuardar << ".arb" << veinte;
    }

    void insertionsAreTakenBackToTheEmptyTree()
    {
        QFETCH(QWidget*, ventana);
        QFETCH(QString, sufijo);
        QFETCH(QString, guardar);
        QFETCH(QString, extension);
        QFETCH(QList<int>, claves);
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
        Alumno arbol(ventana, sufijo);
        arbol.Construir({});
        auto* historial = ventana->findChild<Historial*>();
        historial->Vaciar();
        arbol.Insertar(claves);
        const auto archivo = [&](const QString& nombre) {
            const QString ruta = carpeta.filePath(nombre + extension);
            arbol.Guardar(guardar, ruta);
            return Leer(ruta);
        };
        const QByteArray lleno = archivo(QStringLiteral("lleno%1").arg(guardados++));
        for (qsizetype i = claves.size(); i > 0; --i) {
            QVERIFY2(Accion(ventana, "Deshacer")->isEnabled(), qPrintable(QString::number(i)));
            QCOMPARE(TextoDe(ventana, "Deshacer"), QStringLiteral("&Deshacer Insertar %1").arg(claves[i - 1]));
            Accion(ventana, "Deshacer")->trigger();
        }
        QVERIFY(!Accion(ventana, "Deshacer")->isEnabled());
        QCOMPARE(historial->Deshechos(), claves.size());
        for (qsizetype i = 0; i < claves.size(); ++i)
            Accion(ventana, "Rehacer")->trigger();
        QVERIFY(!Accion(ventana, "Rehacer")->isEnabled());
        QCOMPARE(archivo(QStringLiteral("otra vez%1").arg(guardados++)), lleno);
        if (ventana != Form1)
            ventana->close();
    }

    // On a large tree memory limits the history: while 100 changes that each keep the whole tree
    // are recorded, what the program holds grows by no more than the cap, as the allocator counts it.
    void aLargeTreesHistoryStaysUnderTheCap()
    {
        constexpr int Nodos = 100000;
        std::vector<std::int32_t> claves(Nodos);
        std::iota(claves.begin(), claves.end(), 0);
        std::shuffle(claves.begin(), claves.end(), std::mt19937(7));
        Arbin::Arbol grande;
        for (std::int32_t e : claves)
            grande = Arbin::Insertar(std::move(grande), e, [](const std::string&) {});
        std::int32_t numero = 0;
        Arbin::Numerar(grande.get(), numero);
        std::ostringstream bytes;
        Arbin::Guardar(grande.get(), bytes);
        grande = Arbin::Destruir(std::move(grande));
        const QString ruta = carpeta.filePath("grande.arb");
        Escribir(ruta, Bytes(bytes.str()));
        alumno.Abrir(TituloAbrir, ruta);
        QCOMPARE(Arbin::Peso(Form1->Raiz()), Nodos);

        auto* historial = Form1->findChild<Historial*>();
        historial->Vaciar();
        const std::size_t tope = std::max(Historial::Piso, 2 * std::size_t{Nodos} * sizeof(Arbin));
        const std::size_t antes = MemoriaEnUso();
        std::size_t mayor = 0;
        // Nuevo keeps the whole tree; taken back, the tree comes back for the next one, and an
        // insertion in between leaves nothing to do again.
        for (int i = 0; i < 50; ++i) {
            Accion(Form1, "Nuevo")->trigger();
            Deshacer();
            alumno.Insertar(Nodos + i);
            mayor = std::max(mayor, MemoriaEnUso());
        }
        QCOMPARE(historial->Deshechos(), 0);
        QVERIFY2(mayor - antes <= tope, qPrintable(QStringLiteral("%1 > %2").arg(mayor - antes).arg(tope)));
        // The cap was met: the oldest copies went.
        QVERIFY(historial->Hechos() < 100);
        historial->Vaciar();
        alumno.Construir({50, 30, 70, 20, 40, 60, 80, 35});
    }

    // In the 2-3 window each kind of deletion taken back gives the same file again, and done again
    // the same file as the deletion.
    void aTwoThreeDeletionIsTakenBack()
    {
        Form6->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form6));
        Alumno arbol(Form6);
        const auto archivo = [&] {
            const QString ruta = carpeta.filePath(QStringLiteral("foto%1.a13").arg(guardados++));
            const QString titulo = Form6->windowTitle();
            arbol.Guardar(QStringLiteral("Guardar Arbol 123 Como ..."), ruta);
            Form6->setWindowTitle(titulo);
            return Leer(ruta);
        };
        for (int e : {50, 20, 35, 95, 5, 40}) {
            arbol.Construir({50, 20, 80, 35, 10, 60, 95, 5, 40, 70, 90, 15, 30});
            const QByteArray antes = archivo();
            arbol.Eliminar(e);
            const QByteArray despues = archivo();
            QVERIFY2(despues != antes, qPrintable(QString::number(e)));
            Accion(Form6, "Deshacer")->trigger();
            QVERIFY2(archivo() == antes, qPrintable(QString::number(e)));
            Accion(Form6, "Rehacer")->trigger();
            QVERIFY2(archivo() == despues, qPrintable(QString::number(e)));
        }
        Form6->close();
    }

    // In the parent-linked window a deletion taken back gives the records their links up again.
    void theParentLinksComeBack()
    {
        Form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        Alumno padre(Form3, "Padre");
        padre.Insertar({50, 30, 70, 20, 40, 35});
        padre.Eliminar(30);
        Accion(Form3, "Deshacer")->trigger();
        const Arbin* raiz = Form3->Raiz();
        QCOMPARE(Forma(raiz), QStringLiteral("50(30(20,40(35,-)),70)"));
        const Arbin* treinta = raiz->Izq.get();
        QCOMPARE(treinta->Padre, raiz);
        QCOMPARE(treinta->Der->Padre, treinta);
        QCOMPARE(treinta->Der->Izq->Padre, treinta->Der.get());
        Accion(Form3, "Rehacer")->trigger();
        QCOMPARE(Forma(Form3->Raiz()), QStringLiteral("50(35(20,40),70)"));
        QCOMPARE(Form3->Raiz()->Izq->Padre, Form3->Raiz());
        Form3->close();
    }

    // In the syntax window, a field with typing to take back keeps Ctrl+Z for itself; once it has
    // none, Ctrl+Z takes back the window's latest change.
    void ctrlZInAFieldEditsItsText()
    {
        Form5->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
        QLineEdit* expresion = Campo(Form5, "Edit1");
        expresion->setText("((a+b)*(c-d))");
        Accion(Form5, "ArmarArbol")->trigger();
        QVERIFY(Form5->Raiz());
        QVERIFY(Activar(Form5));
        expresion->setFocus();
        expresion->end(false);
        QTest::keyClicks(expresion, "xy");
        QTest::keySequence(expresion, QKeySequence("Ctrl+Z"));
        QCOMPARE(expresion->text(), QStringLiteral("((a+b)*(c-d))"));
        QVERIFY(Form5->Raiz());
        // Both keys of Rehacer do the typing again, whichever one the platform knows.
        for (const char* rehacer : {"Ctrl+Y", "Ctrl+Shift+Z"}) {
            QTest::keySequence(expresion, QKeySequence(rehacer));
            QCOMPARE(expresion->text(), QStringLiteral("((a+b)*(c-d))xy"));
            QTest::keySequence(expresion, QKeySequence("Ctrl+Z"));
            QCOMPARE(expresion->text(), QStringLiteral("((a+b)*(c-d))"));
        }
        QVERIFY(Form5->Raiz());
        while (expresion->isUndoAvailable())
            expresion->undo();
        QTest::keySequence(expresion, QKeySequence("Ctrl+Z"));
        QVERIFY(!Form5->Raiz());
        Form5->close();
    }

    // In the AVL window: Balancear taken back gives back the tree and the last element and
    // operation, and Balancear again gives the same tree as before.
    void balancingIsTakenBackWithTheWindowsState()
    {
        QString balanceado;
        QString deshecho;
        QString otraVez;
        std::pair<int, int> estado;
        Dialogos dialogos;
        dialogos.EnVentana("Quelmira Balanceados AVL - Nuevoavl.avl", [&](QWidget* ventana) {
            Alumno avl(ventana, "AVL");
            avl.Construir({1, 2, 3});
            Accion(ventana, "BalancearAVL")->trigger();
            balanceado = Forma(Form4->Raiz());
            Form4->UltimoElemento = 77;
            Form4->UltimaOperacion = 0;
            Accion(ventana, "Deshacer")->trigger();
            deshecho = Forma(Form4->Raiz());
            estado = {Form4->UltimoElemento, Form4->UltimaOperacion};
            Accion(ventana, "BalancearAVL")->trigger();
            otraVez = Forma(Form4->Raiz());
            ventana->close();
        });
        Ejecutar(Accion(Form1, "BalanceadoAVL"), dialogos);
        QCOMPARE(estado, (std::pair<int, int>{3, 1}));
        QVERIFY(deshecho != balanceado);
        QCOMPARE(otraVez, balanceado);
        // The visit's history went with the visit.
        QVERIFY(!Accion(Form4, "Deshacer")->isEnabled());
    }

    // In the syntax window, Armar taken back gives back the tree with its table, and the fields
    // keep what was typed; every change goes back to the empty window and comes again.
    void buildingAnExpressionIsTakenBack()
    {
        QStringList pasos;
        QString campo;
        const auto tabla = [] {
            QString texto;
            const std::function<void(const ArbSin*)> preorden = [&](const ArbSin* nodo) {
                if (!nodo)
                    return;
                texto += nodo->Tipo == ArbSin::Variable ? QChar(nodo->Info) : QChar("+-*/"[nodo->Tipo]);
                preorden(nodo->Izq.get());
                preorden(nodo->Der.get());
            };
            preorden(Form5->Raiz());
            for (const TabSim* t = Form5->RaizTabla(); t; t = t->Der.get())
                texto += QString(" %1=%2").arg(QChar(t->Info)).arg(t->Valor);
            return texto;
        };
        Dialogos dialogos;
        dialogos.EnVentana("Arbol de Sintaxis - Nuevo.ars", [&](QWidget* ventana) {
            Campo(ventana, "Edit1")->setText("(a+b)");
            Accion(ventana, "ArmarArbol")->trigger();
            Campo(ventana, "Edit3")->setText("a");
            Campo(ventana, "Edit4")->setText("5");
            Accion(ventana, "Asignar")->trigger();
            Campo(ventana, "Edit1")->setText("(c*d)");
            Accion(ventana, "ArmarArbol")->trigger();
            const QString ultimo = tabla();
            while (Accion(ventana, "Deshacer")->isEnabled()) {
                Accion(ventana, "Deshacer")->trigger();
                pasos << tabla();
            }
            campo = Campo(ventana, "Edit1")->text();
            while (Accion(ventana, "Rehacer")->isEnabled())
                Accion(ventana, "Rehacer")->trigger();
            pasos << (tabla() == ultimo ? QStringLiteral("otra vez") : tabla());
            ventana->close();
        });
        Ejecutar(Accion(Form1, "ArbolSintaxis"), dialogos);
        QCOMPARE(pasos, (QStringList{"+ab a=5 b=0", "+ab a=0 b=0", "", "otra vez"}));
        QCOMPARE(campo, QStringLiteral("(c*d)"));
    }
};

QUELMIRA_PRUEBA(PruebaDeshacer)
#include "PruebaDeshacer.moc"
