#pragma once

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <utility>

// The deletion animation's wait, skipped. The animation starts by disabling its button, just
// before its timer starts; that moment is noted, and a call queued on the event loop stops the
// timer before its first tick and enables the button again, so the wait of ApuntarYEsperar ends
// in its first turn of the event loop and the figure has not moved (no frame was played). From that
// moment to the queued call is what the animation would take: it is left out of the time.
class SinAnimacion : public QObject
{
public:
    explicit SinAnimacion(QWidget& ventana)
        : boton_(ventana.findChild<QAbstractButton*>(QStringLiteral("Button1")))
        , temporizador_(ventana.findChild<QTimer*>(QStringLiteral("Timer2")))
    {
        if (boton_ && temporizador_)
            boton_->installEventFilter(this);
    }
    ~SinAnimacion() override
    {
        if (boton_)
            boton_->removeEventFilter(this);
    }
    SinAnimacion(const SinAnimacion&) = delete;
    SinAnimacion& operator=(const SinAnimacion&) = delete;

    // The nanoseconds left out since the last call, and how many animations were skipped.
    qint64 Excluido() { return std::exchange(excluido_, 0); }
    int Saltadas() const { return saltadas_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == boton_ && evento->type() == QEvent::EnabledChange && !boton_->isEnabled()) {
            espera_.start();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (temporizador_->isActive()) {
                        temporizador_->stop();
                        boton_->setEnabled(true);
                        ++saltadas_;
                    }
                    excluido_ += espera_.nsecsElapsed();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QAbstractButton* boton_;
    QTimer* temporizador_;
    QElapsedTimer espera_;
    qint64 excluido_ = 0;
    int saltadas_ = 0;
};
