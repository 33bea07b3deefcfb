#pragma once

// How long the program's own waits last: the progress sweep, the deletion animation's ticks and the
// pauses between steps all take their durations from here. The program runs at the real durations;
// the window tests make them near zero, so that what a student waits for costs them nothing. Every
// wait still goes through the event loop, so the same ticks, frames and steps happen in the same
// order at any scale.
namespace Reloj {

// The real durations, in milliseconds.
inline constexpr int PorcentajeDelBarrido = 5; // between two percentages of the sweep
inline constexpr int BarridoCompleto = 20; // the full bar, before it goes
inline constexpr int CuadroDeAnimacion = 100; // between the animation's frames
inline constexpr int VueloDeAnimacion = 10; // between two moves of the projectile

// A real duration as the program waits it now: scaled, never negative.
int Duracion(int real);

// The scale of every wait: 1 (the default) is real time; 0 makes each wait as short as one pass
// of the event loop.
void FijarEscala(double escala);

} // namespace Reloj
