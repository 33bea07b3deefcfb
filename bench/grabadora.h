#pragma once

// What the redraw benchmarks share: the windows' node pictures, and a surface that records what a
// drawing asks for as the calls a plain QPainter program would make, with the loop that replays
// them straight to a QPainter, the baseline of every redraw.

#include "app/CajaDibujo.h"
#include "trees/Lienzo.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The pictures of one window: its node, its highlighted node.
struct Dibujos
{
    QString Nodo;
    QString Resaltado;
};

inline const Dibujos Frutas{QStringLiteral(":/imagenes/nodo_fruta.png"),
                            QStringLiteral(":/imagenes/nodo_fruta_resaltado.png")};
inline const Dibujos Criaturas{QStringLiteral(":/imagenes/nodo_figura.png"),
                               QStringLiteral(":/imagenes/nodo_figura_resaltado.png")};
inline const Dibujos Peces{QStringLiteral(":/imagenes/nodo_pez.png"),
                           QStringLiteral(":/imagenes/nodo_pez_resaltado.png")};

// The bare loop's calls, in order, each with the pen, brush or font it needs already resolved.
struct Llamada
{
    enum Clase
    {
        Pluma,
        Brocha,
        Fuente,
        Vista,
        Linea,
        Rectangulo,
        Elipse,
        Pixmap,
        FondoTexto,
        Texto
    } Tipo;
    QRect Zona; // a line runs from its top-left to its bottom-right corner
    int Indice = 0; // into the pens, brushes, fonts, views or pictures
    QString Cadena;
};

// Records what a drawing asks of the surface as the calls a plain QPainter program would make.
class Grabadora : public Lienzo
{
public:
    std::vector<Llamada> Llamadas;
    std::vector<QPen> Plumas;
    std::vector<QBrush> Brochas;
    std::vector<QFont> Fuentes;
    std::vector<QTransform> Vistas;
    std::vector<QPixmap> Pixmaps;

    // dibujos: the window's node pictures, if it draws them; tamano: the paint box's size.
    Grabadora(const Dibujos* dibujos, QSize tamano)
        : tamano_(tamano)
        , texto_(QApplication::palette().color(QPalette::WindowText))
    {
        if (dibujos) {
            Pixmaps.push_back(ImagenTransparente(dibujos->Nodo, 1.0));
            Pixmaps.push_back(ImagenTransparente(dibujos->Resaltado, 1.0));
        }
    }

    int Ancho() const override { return tamano_.width(); }
    int Alto() const override { return tamano_.height(); }
    Color ColorFondo() const override
    {
        const QColor fondo = QApplication::palette().color(QPalette::Window);
        return Color{static_cast<std::uint8_t>(fondo.red()), static_cast<std::uint8_t>(fondo.green()),
                     static_cast<std::uint8_t>(fondo.blue())};
    }
    void ColorPluma(Color c) override { pluma_.setColor(QColor(c.Rojo, c.Verde, c.Azul)); }
    void AnchoPluma(int ancho) override { pluma_.setWidth(ancho); }
    void ColorBrocha(Color c) override { colorBrocha_ = QColor(c.Rojo, c.Verde, c.Azul); }
    void Brocha(EstiloBrocha estilo) override { solida_ = estilo == EstiloBrocha::Solida; }
    void FuentePixeles(int alto) override { fuente_.setPixelSize(alto); }
    void FuentePuntos(int puntos) override { fuente_.setPixelSize(puntos * 96 / 72); }
    void Negrita(bool negrita) override { fuente_.setBold(negrita); }
    void MoverA(int x, int y) override { posicion_ = QPoint(x, y); }
    void LineaA(int x, int y) override
    {
        UsarPluma(pluma_);
        Llamadas.push_back({Llamada::Linea, QRect(posicion_, QPoint(x, y)), 0, {}});
        posicion_ = QPoint(x, y);
    }
    void Rectangulo(int x1, int y1, int x2, int y2) override
    {
        UsarPluma(pluma_);
        UsarBrocha();
        Llamadas.push_back({Llamada::Rectangulo, QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), 0, {}});
    }
    void Elipse(int x1, int y1, int x2, int y2) override
    {
        UsarPluma(pluma_);
        UsarBrocha();
        Llamadas.push_back({Llamada::Elipse, QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), 0, {}});
    }
    void Dibujo(Imagen imagen, int x, int y) override
    {
        Llamadas.push_back({Llamada::Pixmap, QRect(x, y, 0, 0), imagen == Imagen::Nodo ? 0 : 1, {}});
    }
    int AnchoTexto(const std::string& t) const override
    {
        return QFontMetrics(fuente_).horizontalAdvance(QString::fromStdString(t));
    }
    void Texto(int x, int y, const std::string& t) override
    {
        // Text takes only the pen's colour, the window's text colour.
        if (plumaActual_ < 0 || Plumas[static_cast<std::size_t>(plumaActual_)].color() != texto_)
            UsarPluma(QPen(texto_));
        UsarFuente();
        const QString cadena = QString::fromStdString(t);
        if (solida_)
            Llamadas.push_back({Llamada::FondoTexto, QRect(x, y, 0, 0), Indice(Brochas, QBrush(colorBrocha_)), cadena});
        Llamadas.push_back({Llamada::Texto, QRect(x, y, 0, 0), 0, cadena});
    }

    void DibujarPixmap(const QPixmap& pixmap, int x, int y)
    {
        auto igual = [&pixmap](const QPixmap& otro) { return otro.cacheKey() == pixmap.cacheKey(); };
        auto encontrado = std::find_if(Pixmaps.begin(), Pixmaps.end(), igual);
        if (encontrado == Pixmaps.end())
            encontrado = Pixmaps.insert(Pixmaps.end(), pixmap);
        Llamadas.push_back({Llamada::Pixmap, QRect(x, y, 0, 0), static_cast<int>(encontrado - Pixmaps.begin()), {}});
    }
    // From here on the calls are in a drawing's coordinates, seen through vista (a zoom and a
    // scrolling), as a paint box's surface sees them once it is told so.
    void Ver(const QTransform& vista) { Llamadas.push_back({Llamada::Vista, {}, Indice(Vistas, vista), {}}); }
    // A new painter: the calls start afresh, while the drawing state stays with the surface, as it
    // stays with a paint box from one redraw to the next.
    void Empezar()
    {
        Llamadas.clear();
        plumaActual_ = brochaActual_ = fuenteActual_ = -1;
    }
    void Borrar()
    {
        ColorPluma(ColorFondo());
        ColorBrocha(ColorFondo());
        Brocha(EstiloBrocha::Solida);
        Rectangulo(0, 0, Ancho(), Alto());
    }

private:
    void UsarPluma(const QPen& pluma)
    {
        if (plumaActual_ >= 0 && Plumas[static_cast<std::size_t>(plumaActual_)] == pluma)
            return;
        plumaActual_ = Indice(Plumas, pluma);
        Llamadas.push_back({Llamada::Pluma, {}, plumaActual_, {}});
    }
    void UsarBrocha()
    {
        const QBrush brocha = solida_ ? QBrush(colorBrocha_) : QBrush(Qt::NoBrush);
        if (brochaActual_ >= 0 && Brochas[static_cast<std::size_t>(brochaActual_)] == brocha)
            return;
        brochaActual_ = Indice(Brochas, brocha);
        Llamadas.push_back({Llamada::Brocha, {}, brochaActual_, {}});
    }
    void UsarFuente()
    {
        if (fuenteActual_ >= 0 && Fuentes[static_cast<std::size_t>(fuenteActual_)] == fuente_)
            return;
        fuenteActual_ = Indice(Fuentes, fuente_);
        Llamadas.push_back({Llamada::Fuente, {}, fuenteActual_, {}});
    }
    template<class T>
    static int Indice(std::vector<T>& tabla, const T& valor)
    {
        for (std::size_t i = 0; i < tabla.size(); ++i)
            if (tabla[i] == valor)
                return static_cast<int>(i);
        tabla.push_back(valor);
        return static_cast<int>(tabla.size()) - 1;
    }

    QSize tamano_;
    QColor texto_;
    QPen pluma_{Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
    QColor colorBrocha_{Qt::white};
    bool solida_ = true;
    QFont fuente_;
    QPoint posicion_;
    int plumaActual_ = -1;
    int brochaActual_ = -1;
    int fuenteActual_ = -1;
};

// The bare loop: the recorded calls straight to a QPainter, with the surface's render hints.
inline void Reproducir(const Grabadora& grabada, QImage& imagen)
{
    constexpr int Forma = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    QPainter p(&imagen);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const Llamada& l : grabada.Llamadas) {
        const auto i = static_cast<std::size_t>(l.Indice);
        switch (l.Tipo) {
        case Llamada::Pluma:
            p.setPen(grabada.Plumas[i]);
            break;
        case Llamada::Brocha:
            p.setBrush(grabada.Brochas[i]);
            break;
        case Llamada::Fuente:
            p.setFont(grabada.Fuentes[i]);
            break;
        case Llamada::Vista:
            p.setTransform(grabada.Vistas[i]);
            break;
        case Llamada::Linea:
            p.drawLine(l.Zona.topLeft(), l.Zona.bottomRight());
            break;
        case Llamada::Rectangulo:
            p.drawRect(l.Zona);
            break;
        case Llamada::Elipse:
            p.drawEllipse(l.Zona);
            break;
        case Llamada::Pixmap:
            p.drawPixmap(l.Zona.topLeft(), grabada.Pixmaps[i]);
            break;
        case Llamada::FondoTexto:
            p.fillRect(p.fontMetrics().boundingRect(l.Zona, Forma, l.Cadena), grabada.Brochas[i]);
            break;
        case Llamada::Texto:
            p.drawText(l.Zona, Forma, l.Cadena);
            break;
        }
    }
}
