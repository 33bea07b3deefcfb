/*
 * Tells a drawing in words by running it on a surface that keeps its texts by height, then joining
 * them into numbered levels.
 */
#include "app/Descripcion.h"

#include "trees/LienzoMudo.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Lienzo;

namespace {

// Writes down every text and where it starts; draws nothing.
class LienzoDeTextos final : public LienzoMudo
{
public:
    std::map<int, std::vector<std::pair<int, std::string>>> PorAltura;

    // A level is one exact y: texts at y 10 and y 11 fall in two levels.
    void Texto(int x, int y, const std::string& texto) override { PorAltura[y].emplace_back(x, texto); }
};

} // namespace

QString DescribirDibujo(const std::function<void(Lienzo&)>& dibujar)
{
    LienzoDeTextos textos;
    dibujar(textos);
    if (textos.PorAltura.empty())
        return QStringLiteral("El dibujo está vacío.");
    QStringList niveles;
    for (auto& [altura, fila] : textos.PorAltura) {
        std::sort(fila.begin(), fila.end());
        QStringList palabras;
        for (const auto& [x, texto] : fila)
            palabras << QString::fromStdString(texto);
        // The texts go in with the last arg, so a "%1" inside one is not replaced.
        niveles << QStringLiteral("Nivel %1: %2.").arg(niveles.size() + 1).arg(palabras.join(QStringLiteral(", ")));
    }
    return niveles.join(QLatin1Char(' '));
}
