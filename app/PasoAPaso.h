#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QActionGroup;
class QEvent;
class QEventLoop;
class QLabel;
class QMenu;
class QRect;
class QTimer;
class QToolButton;
class QWidget;
class VentanaArbol;

// Step-by-step playback of a window's commands, set from its Ver menu: "Paso a Paso" (off at
// start), the speed ("Lenta", "Normal", "Rápida", "Manual"), "Siguiente Paso" (F6), "Paso Anterior"
// (Shift+F6), the log of the steps ("Mostrar los Pasos") and "Letra Grande"; F7 pauses or continues
// and Escape ends the steps at once. While steps play, a strip along the bottom of the drawing area
// says what each step does, a row of controls beside it goes back and forth, the status bar's message
// panel counts the steps, and the window's commands wait, but for those kept usable (the searches,
// the view, help, About and leaving the window). Paso a Paso, its speed and Letra Grande are the
// program's (Ajustes.h): the same in every window; the log belongs to the window's visit.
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

    // The items go at the end of menu; the strip, the controls and the log stand over area (the
    // paint box), as its children, so the box keeps its size.
    PasoAPaso(VentanaArbol* ventana, QMenu* menu, QWidget* area);
    ~PasoAPaso() override;

    // Whether a command should show its steps: "Paso a Paso" is on and no steps are playing.
    bool Activo() const;
    bool Reproduciendo() const { return reproduciendo_; }
    Velocidad VelocidadElegida() const;
    // The pause after each step at a speed, in milliseconds; none in Manual, which waits for F6.
    static int Pausa(Velocidad velocidad);

    // Plays a command's recorded steps. orden names the command for the log ("Insertar 42",
    // "Inorden"). texto(i): the plain explanation of step i (asked for any i, any number of times,
    // lazily, also once the steps are over, while the log lists the command: texto keeps what it
    // reads); mostrar(i): puts step i's tree and marks on the drawing (called for any i, in any
    // order). Steps go forward after the speed's pause unless paused, or with Siguiente Paso; back
    // with Paso Anterior, Primer Paso or a click in the log; advancing past the last step or
    // Terminar los Pasos ends them. Returns false when the window closed meanwhile (its tree is gone
    // and the command must not go on), true otherwise.
    bool Reproducir(const QString& orden, int cuantos, std::function<QString(int)> texto,
                    std::function<void(int)> mostrar);

    // The log steps aside from zona (in the drawing area's coordinates) when it covers it and the
    // view cannot move it clear: to the area's other side, if it is clear there.
    void Apartar(const QRect& zona);

    // The program's "Letra Grande": 1.0, or 1.5 for a projector. Ajustes::LetraGrandeCambiada tells
    // when it changes.
    static double FactorDeLetra();

    // The step shown (from 0), -1 while none plays; whether automatic advance is paused.
    int PasoActual() const { return paso_; }
    bool Pausado() const { return pausado_; }

    // A panel over the area that the log, when it shows, leaves room for: the log ends above it
    // while it shows.
    void DejarSitioDebajo(QWidget* panel);

    // An explanation as the strip shows it, in rich text: the text escaped, each integer (a key,
    // possibly negative) in bold.
    static QString ConNumerosEnNegrita(const QString& texto);

signals:
    // Step paso is on the drawing, with its explanation on the strip.
    void PasoMostrado(int paso);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    class Franja;
    class Modelo;
    class Lista;

    void CrearControles();
    void CrearRegistro();
    void Mostrar(int paso);
    void Pedir(int paso, bool pausar);
    void Esperar();
    void Programar();
    void Seguir();
    void Suspender(bool suspender);
    void ActualizarControles();
    void AplicarLetra();
    void Colocar();
    void ColocarRegistro();
    int Fondo() const;
    int Derecha() const;

    VentanaArbol* ventana_;
    QWidget* area_;
    QAction* activar_;
    QActionGroup* velocidades_;
    QAction* siguiente_;
    QAction* anterior_;
    QAction* primero_;
    QAction* pausar_;
    QAction* terminar_;
    QAction* mostrarRegistro_;
    QAction* letraGrande_;
    // The area's children: they may go before this object does.
    QPointer<Franja> franja_;
    QPointer<QWidget> controles_;
    QPointer<QLabel> cuenta_;
    QPointer<QToolButton> botonPausar_;
    QPointer<QWidget> registro_;
    QPointer<QWidget> tituloRegistro_;
    QPointer<Lista> lista_;
    QPointer<QWidget> debajo_;
    Modelo* modelo_;
    QTimer* pausa_;
    QEventLoop* espera_ = nullptr;
    int paso_ = -1;
    int cuantos_ = 0;
    int pedido_ = -1; // the step to show next
    bool pendiente_ = false; // whether pedido_ was asked for since the step showed
    bool reproduciendo_ = false;
    bool pausado_ = false;
    bool sinPausas_ = false;
    bool cerrada_ = false;
    bool registroMovido_ = false;
    QPoint agarre_; // where the log's title bar was taken, from the panel's corner
};
