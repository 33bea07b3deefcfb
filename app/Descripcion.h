#pragma once

#include <QString>
#include <functional>

class Lienzo;

// A drawing told in words, for screen readers: its texts level by level, from the top down and
// left to right within a level, as "Nivel 1: 50. Nivel 2: 30, 70." The drawing runs on a surface
// that only writes its texts down, so nothing is painted.
QString DescribirDibujo(const std::function<void(Lienzo&)>& dibujar);
