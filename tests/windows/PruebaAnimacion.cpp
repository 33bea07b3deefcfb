#include "Dialogos.h"
#include "Prueba.h"
#include "app/Animacion.h"
#include "app/Aplicacion.h"
#include "app/Reloj.h"
#include "windows/Arboles.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class PruebaAnimacion : public QObject
{
    Q_OBJECT

    TForm1* ventana = Form1;
    Alumno alumno{Form1};
    QLabel* figura = nullptr;
    QLabel* proyectil = nullptr;
    QPushButton* boton = nullptr;

    Animacion& Animar() { return ventana->Animacion1(); }

    void VerificarEnReposo()
    {
        QVERIFY(!Animar().Activa());
        QCOMPARE(Animar().Timer2->interval(), Reloj::Duracion(Reloj::CuadroDeAnimacion));
        QVERIFY(!proyectil->isVisible());
        QCOMPARE(proyectil->x(), 100);
        QCOMPARE(figura->y(), 10);
        QCOMPARE(figura->x(), 20);
        QVERIFY(boton->isEnabled());
    }

private slots:
    void initTestCase()
    {
        figura = Hijo<QLabel>(ventana, "Image1");
        proyectil = Hijo<QLabel>(ventana, "Image4");
        boton = Hijo<QPushButton>(ventana, "Button1");
        QVERIFY(figura && proyectil && boton);
        ventana->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
    }

    // The design's target, (402, 32) on the drawing panel, whatever the window's size; played again
    // from rest, the animation is the same.
    void theButtonPlaysTheWholeAnimationAtTheDefaultTarget()
    {
        QCOMPARE(boton->text(), "Animar");
        for (int vez = 1; vez <= 2; ++vez) {
            VerificarEnReposo();
            Vuelo vuelo(ventana);
            QTest::mouseClick(boton, Qt::LeftButton);
            QVERIFY(Animar().Activa());
            QVERIFY(!boton->isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(!Animar().Activa(), 5000);
            QVERIFY(vuelo.ProyectilVisto);
            QCOMPARE(vuelo.AlturaProyectil, 32 + 8);
            QCOMPARE(vuelo.AlturaFiguraAlLanzar, 10);
            QCOMPARE(vuelo.UltimaX, 400); // the last position before it reached 402
            // 10 frame ticks, the launch, then 10 pixels a tick from 210 to 410.
            QCOMPARE(vuelo.Ticks, 11 + 20);
            VerificarEnReposo();
        }
    }

    void aTargetNearTheLeftEndsDuringTheFrames()
    {
        Vuelo vuelo(ventana);
        Animar().ApuntarYEsperar(150, 96);
        QCOMPARE(vuelo.Ticks, 5);
        QVERIFY(!vuelo.ProyectilVisto);
        VerificarEnReposo();
        QCOMPARE(proyectil->y(), 104); // set at the fourth tick, not put back
    }

    void deletingAPresentElementWaitsForTheAnimation()
    {
        alumno.Construir({50, 25, 75});
        const QPoint lugar(ventana->Raiz()->Der->X, ventana->Raiz()->Der->Y);
        Vuelo vuelo(ventana);
        alumno.Eliminar(75);
        QVERIFY(vuelo.Ticks >= 5);
        // Aimed at the node: the projectile flew at its height until it reached its column.
        QVERIFY2(vuelo.Alcanzo(lugar.x()), qPrintable(vuelo.Informe()));
        QCOMPARE(vuelo.AlturaProyectil, lugar.y() + 8);
        QCOMPARE(Preorden(ventana->Raiz()), "50 , 25 , ");
        VerificarEnReposo();

        // An absent element plays nothing and keeps the target: the button fires there.
        Vuelo nada(ventana);
        alumno.Eliminar(99);
        QCOMPARE(nada.Ticks, 0);
        Vuelo otraVez(ventana);
        PulsarAnimar(ventana);
        QVERIFY2(otraVez.Alcanzo(lugar.x()), qPrintable(otraVez.Informe()));
        QCOMPARE(otraVez.AlturaProyectil, lugar.y() + 8);
    }

    void theTreeMayChangeWhileTheDeletionWaits()
    {
        alumno.Construir({50, 25, 75});
        // While the projectile flies, another command destroys the tree the deletion was aimed at.
        bool duranteLaAnimacion = false;
        const Momento momento(ventana, Momento::EnElAire, [this, &duranteLaAnimacion] {
            duranteLaAnimacion = Animar().Activa();
            alumno.Accion("DestruirArbol")->trigger();
        });
        Dialogos dialogos;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "75");
        dialogos.Aceptar("Quelmira", "El arbol ha sido destruido");
        alumno.Ejecutar("Eliminar", dialogos);
        QVERIFY(duranteLaAnimacion);
        QVERIFY(!ventana->Raiz());
        VerificarEnReposo();
    }

    // At the program's own speeds, which every other window test shortens: the frames tick at
    // their interval and the flight at its own, the sweep shows every percentage in turn, and each
    // step at "Rápida" pauses for that speed's time.
    void theProgramsOwnSpeedsPlayEveryTickInTurn()
    {
        Reloj::FijarEscala(1);
        const auto rapido = qScopeGuard([] { Reloj::FijarEscala(0); });

        // The design's target, as the button fires at it from rest.
        Animar().DestinoX = 402;
        Animar().DestinoY = 32;
        QList<int> intervalos;
        const auto mirar = connect(Animar().Timer2, &QTimer::timeout, this,
                                   [this, &intervalos] { intervalos << Animar().Timer2->interval(); });
        QTest::mouseClick(boton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!Animar().Activa(), 10000);
        disconnect(mirar);
        // 10 frames, then the launch and 19 moves, then back at rest.
        QCOMPARE(intervalos, QList<int>(10, 100) + QList<int>(20, 10) + QList<int>{100});

        QStringList porcentajes; // the status bar's panel 7
        auto* barra = ventana->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        // Each step of the bar, as it moves on from the percentage the panel shows.
        const auto barrer = connect(barra, &QProgressBar::valueChanged, this, [this, &porcentajes](int valor) {
            if (valor > 0)
                porcentajes << ventana->TextoPanel(7);
        });
        alumno.Accion("ProgressBar")->trigger();
        disconnect(barrer);
        QStringList esperados;
        for (int i = 0; i <= 100; ++i)
            esperados << QStringLiteral("%1 %").arg(i);
        QCOMPARE(porcentajes, esperados);

        alumno.Construir({50, 25, 75});
        Accion(ventana, "PasoAPaso")->setChecked(true);
        Accion(ventana, "VelocidadRapida")->setChecked(true);
        const auto* pausa = ventana->findChild<QTimer*>(QStringLiteral("PausaPasos"));
        QList<int> pausas;
        const auto pausar = connect(pausa, &QTimer::timeout, this, [&pausas, pausa] { pausas << pausa->interval(); });
        alumno.Insertar(60);
        disconnect(pausar);
        Accion(ventana, "PasoAPaso")->setChecked(false);
        Accion(ventana, "VelocidadNormal")->setChecked(true);
        QCOMPARE(pausas, QList<int>(4, 200));
        QCOMPARE(Preorden(ventana->Raiz()), "50 , 25 , 75 , 60 , ");
    }

    void missingFramesDoNotStopTheAnimation()
    {
        QTemporaryDir vacia;
        QLabel otraFigura;
        QLabel otroProyectil;
        QPushButton otroBoton;
        otraFigura.setPixmap(QPixmap(70, 90));
        const qint64 antes = otraFigura.pixmap().cacheKey();
        Animacion sinCuadros(&otraFigura, &otroProyectil, &otroBoton, vacia.path() + "/", nullptr);
        sinCuadros.ApuntarYEsperar(250, 32);
        QVERIFY(!sinCuadros.Activa());
        QCOMPARE(otraFigura.pixmap().cacheKey(), antes);
        QVERIFY(otroBoton.isEnabled());
    }
};

QUELMIRA_PRUEBA(PruebaAnimacion)

#include "PruebaAnimacion.moc"
