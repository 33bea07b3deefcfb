/*
 * Runs the figure and its projectile from a single timer, whose ticks first step through the
 * frames and then carry the flight. AnimarExecute starts the timer and Terminar stops it, so the
 * timer's active state is what tells whether an animation runs. ApuntarYEsperar sets the target
 * first, because the ticks read it, and then waits on that state.
 */
#include "app/Animacion.h"

#include "app/CajaDibujo.h"
#include "app/Mensajes.h"
#include "app/Reloj.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <algorithm>

Animacion::Animacion(QLabel* figura, QLabel* proyectil, QAbstractButton* boton, const QString& directorio,
                     QObject* padre)
    : QObject(padre)
    , Timer2(new QTimer(this))
    , figura_(figura)
    , proyectil_(proyectil)
    , boton_(boton)
    , directorio_(directorio)
{
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(Reloj::Duracion(Reloj::CuadroDeAnimacion));
    connect(Timer2, &QTimer::timeout, this, [this] { Proteger([this] { Timer2Timer(); }); });
}

bool Animacion::Activa() const
{
    return Timer2->isActive();
}

void Animacion::AnimarExecute()
{
    boton_->setEnabled(false);
    Timer2->start(Reloj::Duracion(Reloj::CuadroDeAnimacion));
    cuadro_ = 1;
    vuela_ = true;
}

void Animacion::ApuntarYEsperar(std::int32_t x, std::int32_t y)
{
    DestinoX = x;
    DestinoY = y;
    AnimarExecute();
    // A nested event loop: it sleeps until an event comes and ends once a tick has reached
    // Terminar, which stops the timer.
    while (Timer2->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Animacion::PintarFigura(LienzoQt& lienzo) const
{
    lienzo.DibujarPixmap(figura_->pixmap(), figura_->x() - 2, figura_->y() - 2);
}

int Animacion::FinDeColumna() const
{
    return figura_->x() - 2 + std::max(figura_->width(), ZonaDeFigura().width());
}

QRect Animacion::ZonaDeFigura() const
{
    return QRect(QPoint(figura_->x() - 2, figura_->y() - 2), figura_->pixmap().deviceIndependentSize().toSize());
}

void Animacion::Timer2Timer()
{
    // The projectile advances during the frames too, still hidden: from 100, where Terminar leaves
    // it, ten ticks bring it to 200, and the eleventh shows it and moves it to 210.
    if (cuadro_ >= 1 && cuadro_ <= 10) {
        CargarCuadro(cuadro_);
        ++cuadro_;
        if (cuadro_ == 5) {
            // With DestinoY at 32 the projectile goes to 40 and the figure to 10, the height at
            // which Terminar leaves it.
            proyectil_->move(proyectil_->x(), DestinoY + 8);
            figura_->move(figura_->x(), proyectil_->y() - 30);
        }
        emit FiguraCambiada();
    } else if (cuadro_ > 10) {
        Timer2->setInterval(Reloj::Duracion(Reloj::VueloDeAnimacion));
        vuela_ = true;
        proyectil_->show();
        proyectil_->raise();
        cuadro_ = 0;
    }

    if (!vuela_)
        return;
    proyectil_->move(proyectil_->x() + 10, proyectil_->y());
    if (proyectil_->x() >= DestinoX)
        Terminar();
}

void Animacion::Terminar()
{
    figura_->move(figura_->x(), 10);
    CargarCuadro(1);
    Timer2->setInterval(Reloj::Duracion(Reloj::CuadroDeAnimacion));
    Timer2->stop();
    boton_->setEnabled(true);
    vuela_ = false;
    proyectil_->hide();
    proyectil_->move(100, proyectil_->y());
    emit FiguraCambiada();
}

// A frame that is missing or unreadable leaves the figure's picture as it was; the animation goes on.
void Animacion::CargarCuadro(int n)
{
    const QString archivo = directorio_ + QDir::toNativeSeparators(QStringLiteral("Animacion/Figura%1.bmp").arg(n));
    const QPixmap cuadro = ImagenTransparente(archivo, figura_->devicePixelRatioF());
    if (!cuadro.isNull())
        figura_->setPixmap(cuadro);
}
