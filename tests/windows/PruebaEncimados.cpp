// Large trees pile nodes on each other in the default layout, and a pile is drawn as one. Each
// window's drawing of a tree of 131,071 nodes is rendered twice into an image the size of a paint
// box, through the paint box's own surfaces: once with every node drawn with its own calls, once as
// the windows draw it. At 100 % at the top and at the middle leaf, and at the zoom of "Todo el
// Arbol", the two pictures may differ only in the darkness of some antialiased edges.

#include "ArbolesDePrueba.h"
#include "app/CajaDibujo.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"
#include "trees/DibujosDeVentana.h"
#include "trees/LienzoVisible.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using namespace ArbolesDePrueba;

const QSize Caja(1600, 1000);

// Keys of six digits, as a class's trees have them.
std::vector<int> PorSiete(std::vector<int> elementos)
{
    for (int& e : elementos)
        e *= 7;
    return elementos;
}

// A surface that draws every node with its own calls.
class LienzoSinPilas : public LienzoQt
{
public:
    using LienzoQt::LienzoQt;
    bool DibujaPilas() const override { return false; }
};

struct Arboles
{
    Arbin::Arbol Ordenado;
    AVL::Arbol Balanceado;
};

Arboles& ArbolesDe(bool completo)
{
    static Arboles arboles[2];
    Arboles& a = arboles[completo ? 1 : 0];
    if (!a.Ordenado) {
        const std::vector<int> claves = PorSiete(completo ? Completo(17) : Desordenados(1, (1 << 17) - 1, 1));
        a.Ordenado = Construir<Arbin>(claves);
        a.Balanceado = Construir<AVL>(claves);
        AVL::Balanceado(a.Balanceado.get());
    }
    return a;
}

using Dibujo = std::function<void(Lienzo&, Posiciones)>;

Dibujo DibujoDe(const QString& ventana, bool completo, Disposicion d)
{
    Arboles& a = ArbolesDe(completo);
    const DibujosDeVentana::Medida caja{Caja.width(), Caja.height()};
    if (ventana == QLatin1String("Principal"))
        return [=, &a](Lienzo& l, Posiciones p) { DibujosDeVentana::ArbolOrdenado(l, a.Ordenado.get(), caja, d, p); };
    return [=, &a](Lienzo& l, Posiciones p) { DibujosDeVentana::ArbolAVL(l, a.Balanceado.get(), caja, true, d, p); };
}

// The node of the middle of the tree, in order, and its picture's place.
template<class N>
QRect HojaDelMedio(const N* arbol)
{
    std::vector<const N*> enOrden;
    std::vector<const N*> pila;
    for (const N* p = arbol; p || !pila.empty();) {
        for (; p; p = p->Izq.get())
            pila.push_back(p);
        p = pila.back();
        pila.pop_back();
        enOrden.push_back(p);
        p = p->Der.get();
    }
    const N* medio = enOrden[enOrden.size() / 2];
    while (medio->Izq || medio->Der)
        medio = medio->Izq ? medio->Izq.get() : medio->Der.get();
    return QRect(medio->X, medio->Y, 32, 32);
}

// The drawing where the box's view stands, into an image the size of the box at the ratio dpr.
template<class L>
QImage Pintar(CajaDibujo& caja, const Dibujo& dibujo, qreal dpr)
{
    QImage imagen(Caja * dpr, QImage::Format_ARGB32_Premultiplied);
    imagen.setDevicePixelRatio(dpr);
    {
        L lienzo(imagen, caja, Caja);
        lienzo.Borrar();
        lienzo.EnDibujo();
        LienzoVisible visible(lienzo, caja.Visible(), caja.Zoom());
        dibujo(visible, Posiciones::Guardadas);
    }
    return imagen;
}

} // namespace

class PruebaEncimados : public QObject
{
    Q_OBJECT

private slots:
    void aPileLooksAsItsNodesDrawnOneByOne_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<bool>("completo");
        QTest::addColumn<qreal>("dpr");
        for (const char* ventana : {"Principal", "AVL"}) {
            for (bool completo : {true, false})
                QTest::addRow("%s/%s", ventana, completo ? "completo" : "aleatorio")
                    << QString::fromLatin1(ventana) << completo << qreal(1);
        }
        QTest::addRow("Principal/completo/x2") << QStringLiteral("Principal") << true << qreal(2);
    }

    void aPileLooksAsItsNodesDrawnOneByOne()
    {
        QFETCH(QString, ventana);
        QFETCH(bool, completo);
        QFETCH(qreal, dpr);
        const Dibujo dibujo = DibujoDe(ventana, completo, Disposicion::Normal);
        CajaDibujo caja;
        caja.resize(Caja);
        const bool principal = ventana == QLatin1String("Principal");
        caja.FijarImagen(Imagen::Nodo,
                         principal ? QStringLiteral(":/imagenes/nodo_fruta.png")
                                   : QStringLiteral(":/imagenes/nodo_figura.png"));
        // Laid out as a window lays out, measuring its labels in the box's font, seeing nothing.
        QSize extension;
        {
            QImage nada(Caja, QImage::Format_ARGB32_Premultiplied);
            LienzoQt lienzo(nada, caja, Caja);
            LienzoVisible lejos(lienzo, Zona{-1000000, -1000000, -999999, -999999}, 1.0);
            DibujosDeVentana::Medida medida;
            const DibujosDeVentana::Medida tamano{Caja.width(), Caja.height()};
            Arboles& a = ArbolesDe(completo);
            medida = principal
                ? DibujosDeVentana::ArbolOrdenado(lejos, a.Ordenado.get(), tamano, Disposicion::Normal)
                : DibujosDeVentana::ArbolAVL(lejos, a.Balanceado.get(), tamano, true, Disposicion::Normal);
            extension = QSize(medida.Ancho, medida.Alto);
        }
        caja.FijarExtension(extension);
        const QRect hoja = principal ? HojaDelMedio(ArbolesDe(completo).Ordenado.get())
                                     : HojaDelMedio(ArbolesDe(completo).Balanceado.get());
        for (const char* vista : {"arriba", "medio", "todo"}) {
            if (vista[0] == 'a')
                caja.RestablecerVista();
            else if (vista[0] == 'm')
                caja.MostrarZona(hoja);
            else
                caja.AjustarAlDibujo();
            const QImage uno = Pintar<LienzoSinPilas>(caja, dibujo, dpr);
            const QImage pila = Pintar<LienzoQt>(caja, dibujo, dpr);
            // Blends made in another order may round a level apart: a pixel differs by more.
            constexpr int Redondeo = 2;
            long long distintos = 0;
            std::array<long long, 5> masDe{}; // by more than 4, 8, 16, 32 and 64
            int peor = 0;
            for (int y = 0; y < uno.height(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(uno.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(pila.constScanLine(y));
                for (int x = 0; x < uno.width(); ++x) {
                    const int diferencia
                        = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
                    distintos += diferencia > Redondeo ? 1 : 0;
                    for (std::size_t k = 0; k < masDe.size(); ++k)
                        masDe[k] += diferencia > (4 << k) ? 1 : 0;
                    peor = std::max(peor, diferencia);
                }
            }
            qInfo("%s: by more than 4, 8, 16, 32, 64: %lld, %lld, %lld, %lld, %lld", vista, masDe[0], masDe[1],
                  masDe[2], masDe[3], masDe[4]);
            const double parte = double(distintos) / (double(uno.width()) * uno.height());
            if (qEnvironmentVariableIsSet("QUELMIRA_GUARDAR_PIXELES")) {
                const QString base = ventana + (completo ? "-c-" : "-a-") + QString::number(dpr) + "-" + vista;
                uno.save(base + "-uno.png");
                pila.save(base + "-pila.png");
            }
            qInfo("%s: %lld pixels differ (%.3f %%), at most by %d, zoom %g", vista, distintos, 100 * parte, peor,
                  caja.Zoom());
            QVERIFY2(parte <= 0.005 && peor <= 64, vista);
        }
    }
};

QTEST_MAIN(PruebaEncimados)
#include "PruebaEncimados.moc"
