#pragma once

// Ends a start-up benchmark right after its main window's first paint: the window and everything in
// it painted once, as the user first sees it, and nothing later. Installed on the application
// before the event loop runs; a program whose window never paints ends with status 1 after ten
// seconds rather than hang the benchmark.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

class PrimeraPintura : public QObject
{
public:
    explicit PrimeraPintura(QApplication& aplicacion)
        : QObject(&aplicacion)
    {
        aplicacion.installEventFilter(this);
        QTimer::singleShot(10'000, &aplicacion, [] { QCoreApplication::exit(1); });
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && !pintada_) {
            const auto* ventana = qobject_cast<QMainWindow*>(objeto);
            if (ventana && ventana->isWindow()) {
                // The children are painted in the same pass, after their window: the quit is
                // queued, so it runs once the whole window is painted and flushed.
                pintada_ = true;
                QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool pintada_ = false;
};
