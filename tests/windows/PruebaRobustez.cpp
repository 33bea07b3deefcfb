#include "Animacion.h"
#include "Aplicacion.h"
#include "Arboles.h"
#include "Dialogos.h"
#include "Prueba.h"
#include "Ventanas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The main window under hostile use: leaving it in the middle of a sweep or an animation, commands
// fired in quick succession, and every file a student might open.
class PruebaRobustez : public QObject
{
    Q_OBJECT

    TForm1* ventana = nullptr;
    QTemporaryDir carpeta;

    QAction* Accion(const QString& nombre) { return ventana->findChild<QAction*>(nombre); }

    void Mostrar()
    {
        ventana->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
    }

    void Llenar()
    {
        Dialogos dialogos;
        for (int e : {50, 25, 75, 12})
            dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", QString::number(e));
        for (int i = 0; i < 4; ++i)
            Accion("Insertar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
    }

private slots:
    void initTestCase()
    {
        ventana = Form1;
        Mostrar();
    }

    void leavingDuringTheSaveSweepWritesNothing_data()
    {
        QTest::addColumn<bool>("conSalir");
        QTest::newRow("barra de título") << false;
        QTest::newRow("Alt+X y Sí") << true;
    }

    void leavingDuringTheSaveSweepWritesNothing()
    {
        QFETCH(bool, conSalir);
        Llenar();
        const QString archivo = carpeta.filePath(QStringLiteral("%1.arb").arg(QTest::currentDataTag()));
        Dialogos dialogos;
        dialogos.Archivo("Guardar Arbol Binario Ordenado Como ...", archivo);
        if (conSalir)
            dialogos.Responder("Quelmira", "Confirma que Desea Salir?", QMessageBox::Yes);
        // As soon as the sweep shows, the student leaves.
        QTimer vigia;
        auto* barra = ventana->findChild<QProgressBar*>("ProgressBar1");
        connect(&vigia, &QTimer::timeout, ventana, [&] {
            if (!barra->isVisible() || barra->value() < 20)
                return;
            vigia.stop();
            if (conSalir)
                Accion("Salir")->trigger();
            else
                ventana->close();
        });
        vigia.start(5);
        Accion("Guardar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(!ventana->isVisible());
        QVERIFY(!ventana->Raiz());
        QVERIFY(!QFile::exists(archivo));
        Mostrar();
    }

    void leavingDuringTheDeletionAnimationEndsCleanly()
    {
        Llenar();
        QTimer::singleShot(400, ventana, [this] {
            QVERIFY(ventana->Animacion1().Activa());
            ventana->close();
        });
        Dialogos dialogos;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "75");
        Accion("Eliminar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(!ventana->Raiz());
        QVERIFY(!ventana->Animacion1().Activa());
        Mostrar();
    }

    void aHundredCommandsInQuickSuccession()
    {
        const QStringList comandos{"Insertar",
                                   "InsertarIterativo",
                                   "Eliminar",
                                   "Buscar",
                                   "BuscarIterativo",
                                   "Inorden",
                                   "Preorden",
                                   "Postorden",
                                   "Altura",
                                   "Peso",
                                   "Menor",
                                   "Mayor",
                                   "Completo",
                                   "EliminarHojas",
                                   "Dibujar",
                                   "Animar",
                                   "Nuevo"};
        QRandomGenerator azar(1221);
        Dialogos dialogos;
        for (int i = 0; i < 100; ++i) {
            dialogos.ResponderCualquiera(QString::number(azar.bounded(-20, 20)));
            Accion(comandos[static_cast<int>(azar.bounded(comandos.size()))])->trigger();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!ventana->Animacion1().Activa(), 5000);
        QVERIFY(ventana->isVisible());
        // The tree is still an ordered tree: its inorder runs upwards.
        std::string texto;
        Arbin::Inorden(ventana->Raiz(), texto);
        QStringList elementos = QString::fromStdString(texto).split(" , ", Qt::SkipEmptyParts);
        for (int i = 1; i < elementos.size(); ++i)
            QVERIFY(elementos[i - 1].toInt() < elementos[i].toInt());
    }

    void everySampleAndEveryDamagedFileOpensOrIsRefused()
    {
        QStringList archivos;
        for (const QString& carpetaArchivos :
             {ventana->Directorio + "Archivos", QStringLiteral(QUELMIRA_SEMILLAS "/arb")}) {
            for (const QString& nombre : QDir(carpetaArchivos).entryList({"*.arb"}, QDir::Files))
                archivos << QDir(carpetaArchivos).filePath(nombre);
        }
        QVERIFY(archivos.size() > 8);
        for (const QString& archivo : archivos) {
            Dialogos dialogos;
            dialogos.Archivo("Abrir Arbol Binario Ordenado ...", archivo);
            dialogos.ResponderCualquiera(QStringLiteral("0")); // the refusal of a damaged file
            Accion("Abrir")->trigger();
            QVERIFY2(dialogos.Cumplido(), qPrintable(archivo + ": " + dialogos.Informe()));
            QVERIFY(ventana->windowTitle().endsWith(QDir::toNativeSeparators(archivo)));
        }
    }
};

QUELMIRA_PRUEBA(PruebaRobustez)

#include "PruebaRobustez.moc"
