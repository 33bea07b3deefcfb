// The main window's full redraw of complete trees, through the drawing surface, against a bare loop
// that issues the same line, picture and text calls straight to a QPainter on an image of the same
// size. Both run under the offscreen platform.

#include "Aplicacion.h"
#include "Arbin.h"
#include "CajaDibujo.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int Ancho = 1600;
constexpr int Alto = 800;

// A complete tree of 2^niveles - 1 nodes, inserted level by level.
Arbin::Arbol ArbolCompleto(int niveles)
{
    Arbin::Arbol arbol;
    const int n = (1 << niveles) - 1;
    for (int paso = (n + 1) / 2; paso >= 1; paso /= 2)
        for (int e = paso; e <= n; e += 2 * paso)
            arbol = Arbin::Insertar(std::move(arbol), e, [](const std::string&) {});
    return arbol;
}

CajaDibujo& Caja()
{
    static CajaDibujo* caja = [] {
        auto* nueva = new CajaDibujo;
        nueva->resize(Ancho, Alto);
        nueva->FijarImagen(Imagen::Nodo, QStringLiteral(":/imagenes/nodo_fruta.png"));
        nueva->FijarImagen(Imagen::Resaltado, QStringLiteral(":/imagenes/nodo_fruta_resaltado.png"));
        return nueva;
    }();
    return *caja;
}

void Redibujar(LienzoQt& lienzo, Arbin* arbol, const QPixmap& figura)
{
    const int r = 16;
    lienzo.Borrar();
    lienzo.DibujarPixmap(figura, 18, 8);
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(r);
    lienzo.Negrita(true);
    Arbin::Dibujar(arbol, Ancho / 2 - r, 2 * r, r, Ancho / 2, lienzo);
}

void BM_RedibujarPrincipal(benchmark::State& estado)
{
    auto arbol = ArbolCompleto(static_cast<int>(estado.range(0)));
    const QPixmap figura = ImagenTransparente(QStringLiteral(":/imagenes/figura.png"), 1.0);
    for (auto _ : estado) {
        LienzoQt lienzo(Caja());
        Redibujar(lienzo, arbol.get(), figura);
    }
    estado.counters["nodos"] = Arbin::Peso(arbol.get());
}
BENCHMARK(BM_RedibujarPrincipal)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

// The calls the surface makes, written down once, then replayed straight to a QPainter.
struct Llamada
{
    enum Clase { Linea, Dibujo, Texto } Tipo;
    int X1, Y1, X2, Y2;
    QString Cadena;
};

class Anotador : public Lienzo
{
public:
    std::vector<Llamada> Llamadas;
    int Ancho() const override { return ::Ancho; }
    int Alto() const override { return ::Alto; }
    Color ColorFondo() const override { return {}; }
    void ColorPluma(Color) override {}
    void AnchoPluma(int) override {}
    void ColorBrocha(Color) override {}
    void Brocha(EstiloBrocha) override {}
    void FuentePixeles(int) override {}
    void FuentePuntos(int) override {}
    void Negrita(bool) override {}
    void MoverA(int x, int y) override { x_ = x, y_ = y; }
    void LineaA(int x, int y) override { Llamadas.push_back({Llamada::Linea, x_, y_, x, y, {}}); }
    void Rectangulo(int, int, int, int) override {}
    void Elipse(int, int, int, int) override {}
    void Dibujo(Imagen, int x, int y) override { Llamadas.push_back({Llamada::Dibujo, x, y, 0, 0, {}}); }
    void Texto(int x, int y, const std::string& t) override
    {
        Llamadas.push_back({Llamada::Texto, x, y, 0, 0, QString::fromStdString(t)});
    }

private:
    int x_ = 0;
    int y_ = 0;
};

void BM_RedibujarBase(benchmark::State& estado)
{
    auto arbol = ArbolCompleto(static_cast<int>(estado.range(0)));
    Anotador anotador;
    Arbin::Dibujar(arbol.get(), Ancho / 2 - 16, 32, 16, Ancho / 2, anotador);
    QImage imagen(Ancho, Alto, QImage::Format_ARGB32_Premultiplied);
    const QPixmap nodo = ImagenTransparente(QStringLiteral(":/imagenes/nodo_fruta.png"), 1.0);
    const QPixmap figura = ImagenTransparente(QStringLiteral(":/imagenes/figura.png"), 1.0);
    QFont fuente;
    fuente.setPixelSize(16);
    fuente.setBold(true);
    constexpr int Forma = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    for (auto _ : estado) {
        QPainter p(&imagen);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.setPen(QColor(240, 240, 240));
        p.setBrush(QColor(240, 240, 240));
        p.drawRect(0, 0, Ancho - 1, Alto - 1);
        p.drawPixmap(18, 8, figura);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.setFont(fuente);
        for (const Llamada& l : anotador.Llamadas) {
            switch (l.Tipo) {
            case Llamada::Linea:
                p.drawLine(l.X1, l.Y1, l.X2, l.Y2);
                break;
            case Llamada::Dibujo:
                p.drawPixmap(l.X1, l.Y1, nodo);
                break;
            case Llamada::Texto:
                p.setPen(Qt::black);
                p.drawText(QRect(l.X1, l.Y1, 0, 0), Forma, l.Cadena);
                p.setPen(QPen(Qt::black, 2));
                break;
            }
        }
    }
}
BENCHMARK(BM_RedibujarBase)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
