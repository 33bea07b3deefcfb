#pragma once

// Ends a start-up benchmark right after its main window's first paint: the window and everything in
// it painted once, as the user first sees it, and nothing later. Installed on the application
// before the event loop runs; a program whose window never paints ends with status 1 after ten
// seconds rather than hang the benchmark.
//
// When the environment holds QUELMIRA_INICIO_NS, a stamp of the monotonic clock taken just before
// the process was started, the program writes to its standard output, once its window is painted
// and flushed (and under an X server, the server has processed it), the line
// "primera_pintura_ms <milliseconds since that stamp>": start-up to the first paint, without what
// the process does after it (the quit, the font set-up a bare program makes on its way out).

#include "EnPantalla.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>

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
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [] {
                        EsperarAlServidor();
                        Anotar();
                        QCoreApplication::quit();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    static void Anotar()
    {
        bool hay = false;
        const qint64 inicio = qgetenv("QUELMIRA_INICIO_NS").toLongLong(&hay);
        if (!hay)
            return;
        const auto ahora
            = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                  .count();
        std::printf("primera_pintura_ms %.3f\n", static_cast<double>(ahora - inicio) / 1e6);
        std::fflush(stdout);
    }

    bool pintada_ = false;
};
