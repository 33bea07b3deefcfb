#include "trees/Alcance.h"

namespace Alcance {

bool TocaSegmento(const Zona& zona, int x1, int y1, int x2, int y2, int ancho)
{
    // The pen reaches half its width beyond the segment, and a little more where it is smoothed.
    const Zona alcanzada = Ensanchar(zona, std::max(ancho, 1) / 2 + 1);
    if (!Caja(x1, y1, x2, y2).Toca(alcanzada))
        return false;
    // Clip the segment to the widened zone (Liang and Barsky): it touches the zone when some part of
    // it is left.
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(x1) - alcanzada.X1, static_cast<double>(alcanzada.X2) - x1,
                         static_cast<double>(y1) - alcanzada.Y1, static_cast<double>(alcanzada.Y2) - y1};
    double desde = 0;
    double hasta = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            desde = std::max(desde, t);
        else
            hasta = std::min(hasta, t);
        if (desde > hasta)
            return false;
    }
    return true;
}

} // namespace Alcance
