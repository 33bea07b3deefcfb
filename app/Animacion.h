#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <cstdint>

class LienzoQt;
class QAbstractButton;
class QLabel;
class QTimer;

// The deletion animation: the figure plays its ten frames, moves to the target's height at the
// fourth, and launches the projectile, which flies 10 pixels a tick until its left edge reaches
// DestinoX; then everything is back at rest.
// Positions are in the drawing panel's coordinates; the targets come from a node's drawn position.
class Animacion : public QObject
{
    Q_OBJECT

public:
    // figura and proyectil stand on the drawing panel; boton starts the animation by hand and is
    // disabled while it runs. Frames are read from directorio + "Animacion/Figura<n>.bmp".
    Animacion(QLabel* figura, QLabel* proyectil, QAbstractButton* boton, const QString& directorio, QObject* padre);

    std::int32_t DestinoX = 0;
    std::int32_t DestinoY = 32;

    void AnimarExecute();
    bool Activa() const;
    // Aims at a node's drawn position, plays the animation and returns when it is over; the window
    // keeps painting and taking commands meanwhile.
    void ApuntarYEsperar(std::int32_t x, std::int32_t y);

    // Paints the figure's current picture where it stands, in the coordinates of the paint box,
    // which lies 2 pixels inside the drawing panel. Every full redraw does so after clearing.
    void PintarFigura(LienzoQt& lienzo) const;
    // Where PintarFigura paints the figure, in the box's coordinates.
    QRect ZonaDeFigura() const;
    // Where the column the figure moves up and down in ends on the right, in the box's coordinates.
    int FinDeColumna() const;

    QTimer* Timer2;

signals:
    // The figure changed its picture or its place: the drawing shows the figure, so it is redrawn.
    void FiguraCambiada();

private:
    void Timer2Timer();
    void CargarCuadro(int n);
    void Terminar();

    QLabel* figura_;
    QLabel* proyectil_;
    QAbstractButton* boton_;
    QString directorio_;
    int cuadro_ = 0; // the figure's next frame, 1 to 10; 11 launches the projectile; 0 when done
    bool vuela_ = false; // the projectile advances on every tick
};
