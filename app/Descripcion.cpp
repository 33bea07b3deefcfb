#include "Descripcion.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes down every text and where it starts; draws nothing.
class LienzoDeTextos final : public Lienzo
{
public:
    std::map<int, std::vector<std::pair<int, std::string>>> PorAltura;

    int Ancho() const override { return 0; }
    int Alto() const override { return 0; }
    Color ColorFondo() const override { return Blanco; }
    void ColorPluma(Color) override { }
    void AnchoPluma(int) override { }
    void ColorBrocha(Color) override { }
    void Brocha(EstiloBrocha) override { }
    void FuentePixeles(int) override { }
    void FuentePuntos(int) override { }
    void Negrita(bool) override { }
    void MoverA(int, int) override { }
    void LineaA(int, int) override { }
    void Rectangulo(int, int, int, int) override { }
    void Elipse(int, int, int, int) override { }
    void Dibujo(Imagen, int, int) override { }
    void Texto(int x, int y, const std::string& texto) override { PorAltura[y].emplace_back(x, texto); }
    int AnchoTexto(const std::string& texto) const override { return 8 * static_cast<int>(texto.size()); }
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
        niveles << QStringLiteral("Nivel %1: %2.").arg(niveles.size() + 1).arg(palabras.join(QStringLiteral(", ")));
    }
    return niveles.join(QLatin1Char(' '));
}
