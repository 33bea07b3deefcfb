#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QActionGroup;
class QEvent;
class QEventLoop;
class QLabel;
class QMenu;
class QString;
class QTimer;
class QWidget;
class VentanaArbol;

// Step-by-step playback of a window's commands, set from its Ver menu: "Paso a Paso" (off at
// start), the speed ("Lenta", "Normal", "Rápida", "Manual") and "Siguiente Paso" (F6); Escape ends
// the steps at once. While steps play, a strip along the bottom of the drawing area says what each
// step does, the status bar's message panel counts the steps, and the window's commands wait, but
// for those kept usable (the searches, the view, help, About and leaving the window). What is set
// here belongs to the window and lasts until the program ends.
class PasoAPaso : public QObject
{
    Q_OBJECT

public:
    enum class Velocidad
    {
        Lenta,
        Normal,
        Rapida,
        Manual
    };

    // The items go at the end of menu; the strip runs along the bottom of area (the paint box),
    // over it, so the box keeps its size.
    PasoAPaso(VentanaArbol* ventana, QMenu* menu, QWidget* area);

    // Whether a command should show its steps: "Paso a Paso" is on and no steps are playing.
    bool Activo() const;
    bool Reproduciendo() const { return reproduciendo_; }
    Velocidad VelocidadElegida() const;
    // The pause after each step at a speed, in milliseconds; none in Manual, which waits for F6.
    static int Pausa(Velocidad velocidad);

    // Plays cuantos steps: mostrar(i) shows step i on the drawing and gives its explanation; after
    // each comes the speed's pause, or Siguiente Paso. Escape shows no more steps. Returns false when
    // the window closed meanwhile (its tree is gone and the command must not go on), true otherwise.
    bool Reproducir(int cuantos, const std::function<QString(int)>& mostrar);
    bool Reproducir(const QString& orden, int cuantos, std::function<QString(int)> texto,
                    std::function<void(int)> mostrar);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ColocarFranja();
    void Esperar();
    void Seguir();
    void Suspender(bool suspender);

    VentanaArbol* ventana_;
    QWidget* area_;
    QAction* activar_;
    QActionGroup* velocidades_;
    QAction* siguiente_;
    QAction* terminar_;
    QPointer<QLabel> franja_; // the box's child: it may go before this object does
    QTimer* pausa_;
    QEventLoop* espera_ = nullptr;
    bool reproduciendo_ = false;
    bool sinPausas_ = false;
    bool cerrada_ = false;
};
