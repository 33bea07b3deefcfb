/*
 * Finds a window's parts by object name and drives them the way the window tests need. An Alumno
 * method first tells a Dialogos which box to expect and what to answer, then passes it with the
 * action to Ejecutar, which triggers the action and checks that the whole script was used up.
 * Pixel, Botones and the other readers only look at the window's present state. Vuelo and Momento
 * hook into the window's timer or progress bar when constructed, so they have to exist before the
 * animation or sweep they follow begins.
 */
#include "Soporte.h"

#include "app/CajaDibujo.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <utility>

QAction* Accion(const QWidget* ventana, const QString& nombre)
{
    // Gives null when no action bears the name; Ejecutar turns that into a test failure before it
    // triggers anything.
    return ventana->findChild<QAction*>(nombre);
}

CajaDibujo* Caja(const QWidget* ventana)
{
    return ventana->findChild<CajaDibujo*>(QStringLiteral("PaintBox1"));
}

QLineEdit* Campo(const QWidget* ventana, const char* nombre)
{
    return Hijo<QLineEdit>(ventana, nombre);
}

QRgb Pixel(const QWidget* ventana, int x, int y)
{
    const QImage& imagen = Caja(ventana)->Imagen();
    const qreal dpr = imagen.devicePixelRatio();
    // The image holds device pixels: at a ratio of 2, logical point (26, 16) is read at (52, 32).
    return imagen.pixel(qRound(x * dpr), qRound(y * dpr));
}

QRgb Papel(const QWidget* ventana)
{
    return Caja(ventana)->palette().color(QPalette::Window).rgb();
}

namespace {

template<class Dato>
QList<Dato> PorBoton(const QToolBar* barra, Dato (*dato)(const QToolButton*))
{
    QList<Dato> datos;
    for (QAction* item : barra->actions()) {
        // Separators are left out here, so an index counts buttons only, whereas Botones keeps a
        // "|" entry for each.
        if (!item->isSeparator())
            datos << dato(qobject_cast<QToolButton*>(barra->widgetForAction(item)));
    }
    return datos;
}

} // namespace

QStringList Botones(const QToolBar* barra)
{
    QStringList textos;
    for (QAction* item : barra->actions()) {
        textos << (item->isSeparator() ? QStringLiteral("|")
                                       : qobject_cast<QToolButton*>(barra->widgetForAction(item))->text());
    }
    return textos;
}

QStringList Sugerencias(const QToolBar* barra)
{
    return PorBoton<QString>(barra, [](const QToolButton* boton) { return boton->toolTip(); });
}

QList<bool> Activos(const QToolBar* barra)
{
    return PorBoton<bool>(barra, [](const QToolButton* boton) { return boton->isEnabled(); });
}

QRgb ColorDe(const char* recurso)
{
    return QImage(QLatin1String(recurso)).pixel(16, 16);
}

void Ejecutar(QAction* accion, Dialogos& dialogos)
{
    QVERIFY(accion);
    accion->trigger();
    // Read as soon as trigger() returns, so the boxes must have been answered by then. A failed
    // check leaves only this function; the calling test runs on with the failure recorded.
    QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
}

Alumno::Alumno(QWidget* ventana, const QString& sufijo)
    : ventana_(ventana)
    , sufijo_(sufijo)
{ }

void Alumno::Insertar(const QString& texto) const
{
    Dialogos dialogos;
    dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", texto);
    // With the suffix "AVL" this looks up "InsertarAVL".
    Ejecutar(Propia("Insertar"), dialogos);
}

void Alumno::Insertar(const QList<int>& elementos) const
{
    for (int e : elementos)
        Insertar(QString::number(e));
}

void Alumno::Construir(const QList<int>& elementos) const
{
    Accion(Propia("Nuevo"))->trigger();
    Insertar(elementos);
}

void Alumno::Eliminar(int elemento) const
{
    Dialogos dialogos;
    dialogos.Escribir("Eliminar Elemento", "Digite elemento a eliminar", QString::number(elemento));
    Ejecutar(Propia("Eliminar"), dialogos);
}

void Alumno::Guardar(const QString& titulo, const QString& ruta) const
{
    Dialogos dialogos;
    dialogos.Archivo(titulo, ruta);
    Ejecutar(Propia("Guardar"), dialogos);
}

void Alumno::Abrir(const QString& titulo, const QString& ruta) const
{
    Dialogos dialogos;
    dialogos.Archivo(titulo, ruta);
    Ejecutar(Propia("Abrir"), dialogos);
}

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    // An existing empty file gives an empty array, which keeps it distinct from "(missing)".
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(missing)");
}

void Escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    QCOMPARE(archivo.write(bytes), bytes.size());
}

QString Preorden(const Arbin* arbol)
{
    return QString::fromStdString(ArbolesDePrueba::Preorden(arbol));
}

QString Forma(const A123* arbol)
{
    return QString::fromStdString(Arboles123::Forma(arbol));
}

Vuelo::Vuelo(QWidget* ventana)
{
    auto* figura = Hijo<QLabel>(ventana, "Image1");
    auto* proyectil = Hijo<QLabel>(ventana, "Image4");
    auto* reloj = ventana->findChild<QTimer*>(QStringLiteral("Timer2"));
    // After the animation's own handler, so that each tick is seen as it left the picture.
    connect(reloj, &QTimer::timeout, this, [this, figura, proyectil] {
        ++Ticks;
        if (!proyectil->isVisible())
            return;
        // Tested before ProyectilVisto is set, so the figure's height is taken on the first tick
        // that shows the projectile and kept from then on.
        if (!ProyectilVisto)
            AlturaFiguraAlLanzar = figura->y();
        ProyectilVisto = true;
        AlturaProyectil = proyectil->y();
        UltimaX = proyectil->x();
    });
}

QString Vuelo::Informe() const
{
    return QStringLiteral("%1 ticks, projectile %2 last at x %3, y %4")
        .arg(Ticks)
        .arg(ProyectilVisto ? "seen" : "never seen")
        .arg(UltimaX)
        .arg(AlturaProyectil);
}

void PulsarAnimar(QWidget* ventana)
{
    QTest::mouseClick(Hijo<QPushButton>(ventana, "Button1"), Qt::LeftButton);
    const auto* reloj = ventana->findChild<QTimer*>(QStringLiteral("Timer2"));
    // The wait runs the event loop, which lets Timer2 tick; the test fails if it is still active
    // after five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!reloj->isActive(), 5000);
}

Momento::Momento(QWidget* ventana, int porcentaje, std::function<void()> accion)
{
    const auto llegar = [this, ventana, accion = std::move(accion)] {
        // exchange returns the old value, so only the first arrival gets through although the
        // signals go on coming.
        if (std::exchange(Llegado, true))
            return;
        // Queued, so accion starts after the handlers of the current signal have returned; with
        // ventana as context it is dropped if the window is destroyed first.
        QTimer::singleShot(0, ventana, accion);
    };
    if (porcentaje == EnElAire) {
        auto* proyectil = Hijo<QLabel>(ventana, "Image4");
        connect(ventana->findChild<QTimer*>(QStringLiteral("Timer2")), &QTimer::timeout, this, [=] {
            if (proyectil->isVisible())
                llegar();
        });
    } else {
        connect(ventana->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")), &QProgressBar::valueChanged, this,
                [=](int valor) {
                    // Strictly greater: for 50, a step to 50 does nothing and the next value above
                    // it counts.
                    if (valor > porcentaje)
                        llegar();
                });
    }
}
