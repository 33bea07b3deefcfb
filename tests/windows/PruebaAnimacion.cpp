#include "Animacion.h"
#include "Aplicacion.h"
#include "Arboles.h"
#include "Dialogos.h"
#include "Prueba.h"
#include "Ventanas.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QString Preorden(const Arbin* a)
{
    std::string texto;
    Arbin::Preorden(a, texto);
    return QString::fromStdString(texto);
}

// What the animation looked like after each of its ticks; it stops listening when it goes.
struct Registro : QObject
{
    int Ticks = 0;
    bool ProyectilVisto = false;
    int AlturaProyectil = -1;
    int AlturaFiguraAlLanzar = -1;
    int IzquierdaMaxima = 0;
};

} // namespace

class PruebaAnimacion : public QObject
{
    Q_OBJECT

    TForm1* ventana = nullptr;
    QLabel* figura = nullptr;
    QLabel* proyectil = nullptr;
    QPushButton* boton = nullptr;

    QAction* Accion(const char* nombre) { return ventana->findChild<QAction*>(QLatin1String(nombre)); }
    Animacion& Animar() { return ventana->Animacion1(); }

    std::unique_ptr<Registro> Observar()
    {
        auto registro = std::make_unique<Registro>();
        connect(Animar().Timer2, &QTimer::timeout, registro.get(), [this, r = registro.get()] {
            ++r->Ticks;
            if (proyectil->isVisible()) {
                if (!r->ProyectilVisto)
                    r->AlturaFiguraAlLanzar = figura->y();
                r->ProyectilVisto = true;
                r->AlturaProyectil = proyectil->y();
            }
            r->IzquierdaMaxima = std::max(r->IzquierdaMaxima, proyectil->x());
        });
        return registro;
    }

    void VerificarEnReposo()
    {
        QVERIFY(!Animar().Activa());
        QCOMPARE(Animar().Timer2->interval(), 100);
        QVERIFY(!proyectil->isVisible());
        QCOMPARE(proyectil->x(), 100);
        QCOMPARE(proyectil->property("Tag").toInt(), 0);
        QCOMPARE(figura->y(), 10);
        QCOMPARE(figura->x(), 20);
        QVERIFY(boton->isEnabled());
    }

    void Insertar(int e)
    {
        Dialogos dialogos;
        dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", QString::number(e));
        Accion("Insertar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
    }

private slots:
    void initTestCase()
    {
        ventana = Form1;
        figura = ventana->findChild<QLabel*>("Image1");
        proyectil = ventana->findChild<QLabel*>("Image4");
        boton = ventana->findChild<QPushButton*>("Button1");
        QVERIFY(figura && proyectil && boton);
        // The design's target, before the window is shown and laid out.
        QCOMPARE(Animar().DestinoX, 402);
        QCOMPARE(Animar().DestinoY, 32);
        ventana->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
    }

    void theButtonPlaysTheWholeAnimationAtTheDefaultTarget()
    {
        VerificarEnReposo();
        const auto registro = Observar();
        QCOMPARE(boton->text(), "Animar");
        QTest::mouseClick(boton, Qt::LeftButton);
        QVERIFY(Animar().Activa());
        QVERIFY(!boton->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!Animar().Activa(), 5000);
        QVERIFY(registro->ProyectilVisto);
        QCOMPARE(registro->AlturaProyectil, 40);
        QCOMPARE(registro->AlturaFiguraAlLanzar, 10);
        QCOMPARE(registro->IzquierdaMaxima, 400); // the last position before it reached 402
        // 10 frame ticks, the launch, then 10 pixels a tick from 210 to 410.
        QCOMPARE(registro->Ticks, 11 + 20);
        VerificarEnReposo();
    }

    void aTargetNearTheLeftEndsDuringTheFrames()
    {
        const auto registro = Observar();
        Animar().ApuntarYEsperar(150, 96);
        QCOMPARE(registro->Ticks, 5);
        QVERIFY(!registro->ProyectilVisto);
        VerificarEnReposo();
        QCOMPARE(proyectil->y(), 104); // set at the fourth tick, not put back
    }

    void deletingAPresentElementWaitsForTheAnimation()
    {
        Accion("Nuevo")->trigger();
        for (int e : {50, 25, 75})
            Insertar(e);
        const int columna = ventana->Raiz()->Izq->X;
        const auto registro = Observar();
        Dialogos dialogos;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "25");
        Accion("Eliminar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(registro->Ticks >= 5);
        QCOMPARE(Animar().DestinoX, columna); // aimed at the node's column
        QCOMPARE(Preorden(ventana->Raiz()), "50 , 75 , ");
        VerificarEnReposo();

        // An absent element plays nothing and keeps the target.
        const int destino = Animar().DestinoX;
        const auto otro = Observar();
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "99");
        Accion("Eliminar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(otro->Ticks, 0);
        QCOMPARE(Animar().DestinoX, destino);
    }

    void theTreeMayChangeWhileTheDeletionWaits()
    {
        Accion("Nuevo")->trigger();
        for (int e : {50, 25, 75})
            Insertar(e);
        // While the projectile flies, another command destroys the tree the deletion was aimed at.
        bool duranteLaAnimacion = false;
        QTimer::singleShot(300, this, [this, &duranteLaAnimacion] {
            duranteLaAnimacion = Animar().Activa();
            Accion("DestruirArbol")->trigger();
        });
        Dialogos dialogos;
        dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", "75");
        dialogos.Aceptar("Quelmira", "El arbol ha sido destruido");
        Accion("Eliminar")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(duranteLaAnimacion);
        QVERIFY(!ventana->Raiz());
        VerificarEnReposo();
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
