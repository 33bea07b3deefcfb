/*
 * Turns real durations into scaled waits; at 0.5, 5 ms rounds to 3.
 */
#include "app/Reloj.h"

#include <algorithm>
#include <cmath>

namespace {

double escala = 1.0;

} // namespace

int Reloj::Duracion(int real)
{
    return std::max(0, static_cast<int>(std::lround(real * escala)));
}

void Reloj::FijarEscala(double nueva)
{
    escala = std::max(0.0, nueva);
}
