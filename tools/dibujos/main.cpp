// Draws every picture Quelmira ships with: the node pictures, the toolbar and window icons,
// the About background and the animation frames. Everything is made of vector shapes (no
// text, no fonts), so the output is the same byte for byte on every run and each @2x
// picture is drawn, not enlarged.
//
// Usage: quelmira-dibujos <data folder>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace {

// Palette shared by every picture.
const QColor kTinta(0x2E, 0x2A, 0x3F); // soft dark outline
const QColor kBlanco(0xFF, 0xFF, 0xFF);
const QColor kAmarillo(0xFF, 0xD2, 0x3F);
const QColor kDorado(0xFF, 0xB6, 0x27);
const QColor kNaranja(0xFF, 0x8C, 0x1A);
const QColor kRojo(0xE6, 0x39, 0x46);
const QColor kCoral(0xFF, 0x6B, 0x6B);
const QColor kVerde(0x6C, 0xC0, 0x4A);
const QColor kVerdeVivo(0x4C, 0xB9, 0x44);
const QColor kVerdeHoja(0x4F, 0xA8, 0x3D);
const QColor kAzul(0x3A, 0x86, 0xFF);
const QColor kCeleste(0xCD, 0xEF, 0xFB);
const QColor kTurquesa(0x2A, 0xB3, 0xA3);
const QColor kTurquesaOscuro(0x1F, 0x8F, 0x83);
const QColor kMorado(0x8E, 0x6C, 0xD9);
const QColor kChaqueta(0x7B, 0x61, 0xC9);
const QColor kChaquetaOscura(0x65, 0x4E, 0xAE);
const QColor kPantalon(0x3D, 0x5A, 0x98);
const QColor kPantalonOscuro(0x33, 0x4C, 0x84);
const QColor kCafe(0x8D, 0x5A, 0x3B);
const QColor kCafeClaro(0xC9, 0x8A, 0x4B);
const QColor kPelo(0x7A, 0x4A, 0x2A);
const QColor kPiel(0xF7, 0xC9, 0xA0);
const QColor kRosa(0xF5, 0x9A, 0x9A);
const QColor kBufanda(0xF2, 0x5C, 0x3B);
const QColor kGrisAzul(0xD9, 0xE1, 0xEA);
const QColor kPizarra(0x5B, 0x6C, 0x8F);

// Grounds of the keyed pictures: the program turns the colour of the lower-left pixel transparent.
const QColor kFondoNodo(0x00, 0xFF, 0xFF);
// The figure, its frames and the projectile are blended onto this grey, so their soft edges
// already contain it and would show a fringe on another ground.
const QColor kFondoFigura(0xF0, 0xF0, 0xF0);

using Dibujo = std::function<void(QPainter&)>;

// Straight-line blend of each channel, alpha included: t = 0 gives a, t = 1 gives b. A red of 230
// mixed with white at 0.35 becomes 230 + 25 * 0.35, about 239.
QColor mezcla(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// The colour comes in by value, so the shared palette constants keep their own alpha. alfa runs
// from 0, invisible, to 255, opaque.
QColor conAlfa(QColor c, int alfa)
{
    c.setAlpha(alfa);
    return c;
}

QPen lapiz(const QColor& color, qreal ancho)
{
    // Round caps reach half the width past both ends of a line. The cuff in brazoFigura depends on
    // this: it is a line of almost no length that shows only as its caps.
    return QPen(color, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath circulo(QPointF centro, qreal radio)
{
    QPainterPath camino;
    camino.addEllipse(centro, radio, radio);
    return camino;
}

QPainterPath elipse(QPointF centro, qreal rx, qreal ry)
{
    QPainterPath camino;
    camino.addEllipse(centro, rx, ry);
    return camino;
}

QPainterPath rectangulo(qreal x, qreal y, qreal ancho, qreal alto, qreal radio = 0)
{
    QPainterPath camino;
    if (radio > 0)
        camino.addRoundedRect(QRectF(x, y, ancho, alto), radio, radio);
    else
        camino.addRect(QRectF(x, y, ancho, alto));
    return camino;
}

// Joins the points in order and closes the last to the first, so a stroke goes all the way round.
// linea does the same but stays open and ends in two round caps.
QPainterPath poligono(std::initializer_list<QPointF> puntos)
{
    QPainterPath camino;
    bool primero = true;
    for (const QPointF& punto : puntos) {
        if (primero)
            camino.moveTo(punto);
        else
            camino.lineTo(punto);
        primero = false;
    }
    camino.closeSubpath();
    return camino;
}

QPainterPath linea(std::initializer_list<QPointF> puntos)
{
    QPainterPath camino;
    bool primero = true;
    for (const QPointF& punto : puntos) {
        if (primero)
            camino.moveTo(punto);
        else
            camino.lineTo(punto);
        primero = false;
    }
    return camino;
}

// A filled shape with the dark outline. A crisp fill is drawn aliased, so its colour never
// reaches past the outline: shapes whose colour changes between a picture and its highlight
// use it, which keeps every pixel outside them identical in both pictures.
void pieza(QPainter& p, const QPainterPath& forma, const QColor& relleno, qreal grosor, bool nitida = false)
{
    // The hint is switched back on before the stroke and stays on afterwards, which is the state
    // pintar starts with. The stroke comes after the fill and is centred on the edge: with grosor
    // 1.6, 0.8 covers the rim of the fill and 0.8 lies outside it.
    p.setRenderHint(QPainter::Antialiasing, !nitida);
    p.fillPath(forma, relleno);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.strokePath(forma, lapiz(kTinta, grosor));
}

// A thick rounded stroke with the outline around it: arms, branches, stems, tree edges.
void trazo(QPainter& p, const QPainterPath& camino, const QColor& color, qreal ancho, qreal grosor)
{
    // The outline is a wider dark stroke underneath. For ancho 2.0 and grosor 1.2 it is 4.4 wide,
    // and 1.2 of it shows on each side once the coloured stroke is laid on top.
    p.strokePath(camino, lapiz(kTinta, ancho + 2 * grosor));
    p.strokePath(camino, lapiz(color, ancho));
}

void mancha(QPainter& p, const QPainterPath& forma, const QColor& color)
{
    p.fillPath(forma, color);
}

// Four-pointed sparkle.
QPainterPath destello(QPointF c, qreal r)
{
    // The control points sit close to the centre, which draws the four sides inwards. Halfway
    // between two tips the edge is only 0.39 * r away on each axis, where a straight side would be
    // at 0.5 * r. A larger factor makes the star fatter.
    const qreal k = r * 0.28;
    QPainterPath camino;
    camino.moveTo(c.x(), c.y() - r);
    camino.quadTo(c.x() + k, c.y() - k, c.x() + r, c.y());
    camino.quadTo(c.x() + k, c.y() + k, c.x(), c.y() + r);
    camino.quadTo(c.x() - k, c.y() + k, c.x() - r, c.y());
    camino.quadTo(c.x() - k, c.y() - k, c.x(), c.y() - r);
    camino.closeSubpath();
    return camino;
}

// ---------------------------------------------------------------------------------------------
// Node pictures, 32 x 32 on cyan. Each takes the body colour, so the normal picture and the
// highlighted one come from the same shapes.

void nodoFruta(QPainter& p, const QColor& cuerpo)
{
    QPainterPath manzana;
    manzana.moveTo(16, 10.5);
    manzana.cubicTo(20, 7, 28, 8, 28, 17.5);
    manzana.cubicTo(28, 25, 23.5, 29.5, 20.5, 29.5);
    manzana.cubicTo(18.8, 29.5, 17.6, 28.6, 16, 28.6);
    manzana.cubicTo(14.4, 28.6, 13.2, 29.5, 11.5, 29.5);
    manzana.cubicTo(8.5, 29.5, 4, 25, 4, 17.5);
    manzana.cubicTo(4, 8, 12, 7, 16, 10.5);
    manzana.closeSubpath();
    // Crisp because cuerpo differs between the normal picture and its highlight; the stem and leaf
    // below keep their colours in both, so they can have smooth fills. The shade and shine are
    // translucent and therefore tint whichever body colour lies under them.
    pieza(p, manzana, cuerpo, 1.6, true);

    // Soft shade on the right and a shine on the left.
    QPainterPath sombra;
    sombra.moveTo(25.5, 14);
    sombra.cubicTo(27, 20, 24, 26.5, 19.5, 27.5);
    sombra.cubicTo(23, 24.5, 25, 20, 25.5, 14);
    mancha(p, sombra, conAlfa(kTinta, 45));
    p.save();
    p.translate(9.6, 15.2);
    p.rotate(25);
    mancha(p, elipse({0, 0}, 1.8, 3.4), conAlfa(kBlanco, 190));
    p.restore();
    mancha(p, circulo({10.4, 21.2}, 0.9), conAlfa(kBlanco, 150));

    QPainterPath rabo;
    rabo.moveTo(15.8, 11);
    rabo.quadTo(15.6, 6.5, 17.8, 3.6);
    trazo(p, rabo, kCafe, 2.0, 1.2);

    QPainterPath hoja;
    hoja.moveTo(17.6, 7.4);
    hoja.quadTo(19.5, 1.6, 27.2, 3.2);
    hoja.quadTo(24.2, 9.4, 17.6, 7.4);
    hoja.closeSubpath();
    pieza(p, hoja, kVerdeHoja, 1.3);
    p.strokePath(linea({{18.8, 6.9}, {24.8, 4.2}}), lapiz(conAlfa(kTinta, 150), 0.8));
}

void nodoFigura(QPainter& p, const QColor& cuerpo)
{
    // Antennae with yellow tips.
    for (const qreal lado : {-1.0, 1.0}) {
        // lado mirrors the shape about the middle line x = 16: the antenna's foot is at 12.5 for
        // -1 and at 19.5 for 1.
        QPainterPath antena;
        antena.moveTo(16 + lado * 3.5, 8);
        antena.quadTo(16 + lado * 5, 4.5, 16 + lado * 7.5, 3.8);
        p.strokePath(antena, lapiz(kTinta, 1.4));
        pieza(p, circulo({16 + lado * 7.8, 3.8}, 1.9), kAmarillo, 1.2);
    }

    // Feet and arms first, the body's outline then closes over them.
    pieza(p, elipse({11.2, 28}, 3.6, 2.2), cuerpo, 1.4, true);
    pieza(p, elipse({20.8, 28}, 3.6, 2.2), cuerpo, 1.4, true);
    for (const qreal lado : {-1.0, 1.0}) {
        p.save();
        p.translate(16 + lado * 9.6, 19.2);
        // Positive angles turn clockwise, so multiplying by lado mirrors the tilt: on both sides
        // the upper end of the arm leans in to the body and the lower end swings out.
        p.rotate(lado * -28);
        pieza(p, elipse({0, 0}, 2.2, 4.2), cuerpo, 1.4, true);
        p.restore();
    }

    QPainterPath cuerpoFigura;
    cuerpoFigura.moveTo(16, 6.5);
    cuerpoFigura.cubicTo(22.6, 6.5, 25.4, 11.5, 25.4, 17.8);
    cuerpoFigura.cubicTo(25.4, 24, 21.8, 27.6, 16, 27.6);
    cuerpoFigura.cubicTo(10.2, 27.6, 6.6, 24, 6.6, 17.8);
    cuerpoFigura.cubicTo(6.6, 11.5, 9.4, 6.5, 16, 6.5);
    cuerpoFigura.closeSubpath();
    pieza(p, cuerpoFigura, cuerpo, 1.6, true);

    // Lighter belly, face.
    mancha(p, elipse({16, 22.6}, 5.2, 3.6), mezcla(cuerpo, kBlanco, 0.35));
    // Pupil and shine are shifted to the right by the same amount in both eyes, so the two look in
    // one direction; mirroring the shift would make the figure squint.
    for (const qreal x : {12.6, 19.4}) {
        pieza(p, elipse({x, 14.6}, 2.7, 3.1), kBlanco, 1.1);
        mancha(p, circulo({x + 0.6, 15.2}, 1.45), kTinta);
        mancha(p, circulo({x + 1.1, 14.5}, 0.55), kBlanco);
    }
    mancha(p, elipse({9.4, 19.2}, 1.5, 1.0), conAlfa(kRosa, 200));
    mancha(p, elipse({22.6, 19.2}, 1.5, 1.0), conAlfa(kRosa, 200));
    QPainterPath boca;
    boca.moveTo(13.4, 19.2);
    boca.quadTo(16, 22, 18.6, 19.2);
    p.strokePath(boca, lapiz(kTinta, 1.2));
}

void nodoPez(QPainter& p, const QColor& cuerpo)
{
    // Taken from cuerpo rather than fixed, so the highlighted fish gets fins in its own darker
    // shade. Any detail derived this way follows the body colour without further arguments.
    const QColor aleta = cuerpo.darker(120);

    QPainterPath cola;
    cola.moveTo(21.5, 16);
    cola.lineTo(29.6, 8.6);
    cola.quadTo(27.2, 16, 29.6, 23.4);
    cola.closeSubpath();
    // Tail and fins are drawn before the body so that it hides their roots: the tail starts at x =
    // 21.5 while the body reaches to 23.6.
    pieza(p, cola, aleta, 1.5, true);

    QPainterPath dorsal;
    dorsal.moveTo(9.5, 10.5);
    dorsal.quadTo(14, 4, 20.5, 7.4);
    dorsal.lineTo(18.5, 11.5);
    dorsal.closeSubpath();
    pieza(p, dorsal, aleta, 1.4, true);

    QPainterPath ventral;
    ventral.moveTo(12.5, 21.5);
    ventral.quadTo(14.5, 26.8, 19.2, 25.4);
    ventral.lineTo(17.5, 21);
    ventral.closeSubpath();
    pieza(p, ventral, aleta, 1.4, true);

    QPainterPath pez;
    pez.moveTo(2.4, 16);
    pez.cubicTo(4, 9.2, 12, 7.4, 17.5, 9.6);
    pez.cubicTo(21, 11, 23.2, 13.8, 23.6, 16);
    pez.cubicTo(23.2, 18.2, 21, 21, 17.5, 22.4);
    pez.cubicTo(12, 24.6, 4, 22.8, 2.4, 16);
    pez.closeSubpath();
    pieza(p, pez, cuerpo, 1.6, true);

    // Belly, stripe, gill and side fin.
    QPainterPath panza;
    panza.moveTo(5, 18.2);
    panza.cubicTo(9, 22.6, 16, 22.6, 21.5, 18.6);
    panza.cubicTo(16, 20.4, 9, 20.6, 5, 18.2);
    // The belly and the stripe are opaque mixes with white, and both stay inside the body's
    // outline. Painted earlier, the body's fill would cover them.
    mancha(p, panza, mezcla(cuerpo, kBlanco, 0.4));
    QPainterPath franja;
    franja.moveTo(15, 10.2);
    franja.quadTo(17.6, 16, 15.4, 21.6);
    p.strokePath(franja, lapiz(mezcla(cuerpo, kBlanco, 0.45), 2.2));
    QPainterPath agalla;
    agalla.moveTo(10.6, 11.4);
    agalla.quadTo(12.6, 16, 10.8, 20.4);
    p.strokePath(agalla, lapiz(conAlfa(kTinta, 200), 1.1));
    QPainterPath lateral;
    lateral.moveTo(13.4, 16.6);
    lateral.quadTo(17, 14.6, 19.2, 16.8);
    lateral.quadTo(16.6, 19.4, 13.4, 16.6);
    mancha(p, lateral, aleta);
    p.strokePath(lateral, lapiz(conAlfa(kTinta, 150), 0.8));

    pieza(p, circulo({7.0, 13.8}, 2.5), kBlanco, 1.1);
    mancha(p, circulo({6.5, 14.0}, 1.3), kTinta);
    mancha(p, circulo({6.0, 13.3}, 0.5), kBlanco);
    QPainterPath boca;
    boca.moveTo(2.9, 17.3);
    boca.quadTo(4.4, 18.2, 5.6, 17.4);
    p.strokePath(boca, lapiz(kTinta, 1.0));
}

// ---------------------------------------------------------------------------------------------
// The animation figure, 70 x 90, facing right. One pose per frame; frame 1 is the rest pose
// and is also the standalone picture.

struct Pose
{
    // Hand positions are targets in picture coordinates and do not lean with the upper body. A
    // target beyond the arm's length is shortened by codo when the arm is drawn. The throw frames
    // fill this struct by position, so the order of its fields matters.
    QPointF manoAtras; // far hand
    QPointF manoFrente; // near hand
    qreal inclinacion = 0; // upper body lean in degrees, positive leans forward
    qreal hombroAtras = 0; // how far the far shoulder swings forward
    qreal hombroFrente = 0;
    QPointF brillo; // energy ball between the hands
    // Zero means that there is no ball to draw; the rest pose and the last frame rely on it.
    qreal radioBrillo = 0;
    int chispas = 0;
    // Replaces the ball by a star and a halo at the same place, still sized by radioBrillo.
    bool destelloFinal = false;
    bool bocaAbierta = false;
    bool codoAtrasAbajo = false; // far elbow points down instead of back
};

const std::vector<Pose>& poses()
{
    // Built once, on the first call, and shared by all callers, who get it read-only. Index i
    // becomes frame i + 1, so v[0] is the rest pose and ends up in Figura1.bmp.
    static const std::vector<Pose> lista = [] {
        std::vector<Pose> v(10);
        // Rest.
        v[0].manoAtras = {23, 64};
        v[0].manoFrente = {44, 64.5};
        // Drawing the arms back, the glow gathering at the back hip between the hands.
        const struct
        {
            QPointF bola;
            qreal radio, inclinacion, hombro;
            int chispas;
        } carga[] = {{{27, 56.5}, 2.2, -1.5, -0.5, 0},
                     {{24.5, 56}, 3.4, -3, -1.5, 0},
                     {{22, 55}, 4.8, -4.5, -2.5, 2},
                     {{20.5, 54}, 6.2, -6, -3, 4}};
        for (int i = 0; i < 4; ++i) {
            // Entry i of the table fills pose i + 1, which leaves the rest pose alone. The hands
            // are placed from the ball, one above and one below it: for the last entry, ball
            // (20.5, 54) and radius 6.2, the far hand goes to (21, 45.4) and the near one to (22,
            // 62.4). A bigger ball therefore spreads them by itself.
            Pose& pose = v[i + 1];
            pose.brillo = carga[i].bola;
            pose.radioBrillo = carga[i].radio;
            pose.manoAtras = carga[i].bola + QPointF(0.5, -(carga[i].radio + 2.4));
            pose.manoFrente = carga[i].bola + QPointF(1.5, carga[i].radio + 2.2);
            pose.inclinacion = carga[i].inclinacion;
            pose.hombroFrente = carga[i].hombro;
            pose.chispas = carga[i].chispas;
            pose.codoAtrasAbajo = true;
        }
        // The throw.
        v[5] = {{37, 48}, {39.5, 59}, 0, 2, -0.5, {39, 53.5}, 6.2, 3, false, true};
        // Values go by the order of Pose's fields: far hand, near hand, lean 2, far shoulder 4,
        // near shoulder 0, ball at (50, 48) with radius 5.8, two sparks, no final star, mouth
        // open. A field added in the middle of Pose would shift everything after it.
        v[6] = {{47, 43}, {49.5, 53}, 2, 4, 0, {50, 48}, 5.8, 2, false, true};
        v[7] = {{54.5, 40}, {57, 48}, 4, 5, 0.5, {58.5, 44}, 5.0, 0, false, true};
        // Follow-through, the ball already gone.
        v[8] = {{58, 39.5}, {60, 46}, 5, 5, 0.5, {64.5, 43}, 2.6, 0, true, true};
        v[9] = {{58.5, 40.5}, {60, 46.5}, 4, 5, 0.5, {}, 0, 0, false, false};
        return v;
    }();
    return lista;
}

// Elbow of a two-bone arm reaching for 'mano'; a hand out of reach is pulled in.
QPointF codo(QPointF hombro, QPointF& mano, qreal brazo, qreal antebrazo, qreal lado)
{
    // Works on the triangle of shoulder, elbow and hand, whose three sides are known. The hand is
    // a reference because a distant one is moved: with bones of 12 and 11.5 the limit is 23.45, so
    // a hand 30 away is brought back along the same direction to 23.45. The 0.05 kept in reserve
    // leaves the arm very slightly bent.
    const QPointF d = mano - hombro;
    qreal largo = std::hypot(d.x(), d.y());
    const qreal maximo = brazo + antebrazo - 0.05;
    if (largo > maximo) {
        mano = hombro + d * (maximo / largo);
        largo = maximo;
    }
    // A hand exactly on the shoulder would otherwise divide by zero in the next step.
    largo = std::max(largo, 0.5);
    const qreal base = std::atan2(d.y(), d.x());
    // The law of cosines gives the angle at the shoulder between the line to the hand and the
    // upper arm. At full reach it is about 0.998, a bend of under 4 degrees. The clamp keeps acos
    // defined when the hand is nearer than the two bones can fold.
    const qreal coseno = (brazo * brazo + largo * largo - antebrazo * antebrazo) / (2 * brazo * largo);
    // lado chooses between the two mirrored solutions. With y pointing down, a hand straight below
    // the shoulder has a base of 90 degrees; adding to it moves the elbow to the left, behind this
    // right-facing figure, and subtracting moves it to the front.
    const qreal angulo = base + lado * std::acos(std::clamp(coseno, -1.0, 1.0));
    return hombro + QPointF(std::cos(angulo), std::sin(angulo)) * brazo;
}

void brazoFigura(QPainter& p, QPointF hombro, QPointF mano, bool codoAbajo = false)
{
    // Must come before anything uses mano: codo may pull it in, and the sleeve, cuff and hand all
    // have to meet at the corrected point. mano is this function's own copy, so the pose is not
    // altered.
    const QPointF articulacion = codo(hombro, mano, 12.0, 11.5, codoAbajo ? -1.0 : 1.0);
    QPainterPath manga;
    manga.moveTo(hombro);
    manga.lineTo(articulacion);
    manga.lineTo(mano);
    trazo(p, manga, kChaqueta, 6.0, 1.4);
    // Cuff just before the hand.
    const QPointF dir = articulacion - mano;
    // The lower bound keeps the divisions below finite if elbow and hand coincide.
    const qreal largo = std::max(std::hypot(dir.x(), dir.y()), 0.01);
    const QPointF puno = mano + dir * (3.0 / largo);
    p.strokePath(linea({puno, puno + dir * (0.01 / largo)}), lapiz(kChaquetaOscura, 5.4));
    pieza(p, circulo(mano, 3.4), kPiel, 1.4);
}

void brilloEnergia(QPainter& p, QPointF c, qreal r, int chispas)
{
    // The halo reaches 1.7 times the radius and fades to nothing at its rim, so it has no visible
    // edge. The solid core is painted over its middle.
    QRadialGradient halo(c, r * 1.7);
    halo.setColorAt(0.0, conAlfa(kAmarillo, 170));
    halo.setColorAt(0.55, conAlfa(kDorado, 90));
    halo.setColorAt(1.0, conAlfa(kDorado, 0));
    p.fillPath(circulo(c, r * 1.7), halo);
    QRadialGradient nucleo(c, r);
    nucleo.setColorAt(0.0, QColor(0xFF, 0xFF, 0xF4));
    nucleo.setColorAt(0.45, QColor(0xFF, 0xF1, 0x9A));
    nucleo.setColorAt(0.8, kAmarillo);
    nucleo.setColorAt(1.0, kDorado);
    p.fillPath(circulo(c, r), nucleo);
    // The outline thins with the ball so that it does not swallow a small one: radius 2.2 gets
    // 0.66, while from radius 4 upwards it stays at 1.2.
    p.strokePath(circulo(c, r), lapiz(QColor(0xF0, 0x8A, 0x1A), std::min(1.2, r * 0.3)));
    static const QPointF lugares[] = {{1.5, -1.35}, {-1.45, 1.2}, {1.25, 1.45}, {-1.3, -1.4}};
    // Limited to the four places in the table. The places are multiples of the radius, which keeps
    // the sparks outside the rim of a ball of any size, and their own size alternates between two
    // values.
    for (int i = 0; i < std::min(chispas, 4); ++i) {
        const QPointF punto = c + lugares[i] * r;
        const qreal tam = 1.6 + 0.5 * (i % 2);
        pieza(p, destello(punto, tam + 0.6), kAmarillo, 0.7);
    }
}

// Paints from back to front: far arm, legs, leaning upper body, near arm, glow. The order alone
// decides what hides what, so moving a block changes which parts lie on top.
void dibujarFigura(QPainter& p, const Pose& pose)
{
    const QPointF cadera(35, 64);
    QTransform torso;
    // Turns about the hip at (35, 64) instead of the picture's corner. The shoulders are mapped
    // here because the arms are drawn outside this transform: in the pose with lean -6 the near
    // shoulder starts at (37, 43) and lands near (34.8, 42.9).
    torso.translate(cadera.x(), cadera.y());
    torso.rotate(pose.inclinacion);
    torso.translate(-cadera.x(), -cadera.y());
    const QPointF hombroAtras = torso.map(QPointF(29 + pose.hombroAtras, 43));
    const QPointF hombroFrente = torso.map(QPointF(40 + pose.hombroFrente, 43));

    // Far arm behind everything.
    brazoFigura(p, hombroAtras, pose.manoAtras, pose.codoAtrasAbajo);

    // Legs and shoes stay put in every frame.
    pieza(p, rectangulo(26, 60, 7.5, 24, 2.5), kPantalonOscuro, 1.4);
    pieza(p, rectangulo(35.5, 60, 7.5, 24, 2.5), kPantalon, 1.4);
    for (const qreal x : {24.0, 35.0}) {
        QPainterPath zapato;
        zapato.moveTo(x + 1, 88);
        zapato.lineTo(x + 11.5, 88);
        zapato.quadTo(x + 13.5, 88, x + 13, 86);
        zapato.quadTo(x + 12, 82.4, x + 7.5, 82);
        zapato.lineTo(x + 2.5, 82);
        zapato.quadTo(x, 82, x, 85);
        zapato.lineTo(x, 87);
        zapato.quadTo(x, 88, x + 1, 88);
        zapato.closeSubpath();
        pieza(p, zapato, kCafe, 1.4);
        p.strokePath(linea({{x + 1.2, 86.3}, {x + 12, 86.3}}), lapiz(kCafeClaro, 1.1));
    }

    p.save();
    // The true combines the lean with the transform already on the painter. Without it the scale
    // of the @2x picture, and the shift and scale used in the About scene, would be thrown away.
    p.setTransform(torso, true);

    // Jacket.
    QPainterPath chaqueta;
    chaqueta.moveTo(28, 38.5);
    chaqueta.lineTo(42, 38.5);
    chaqueta.quadTo(46, 38.5, 46.6, 43.5);
    chaqueta.lineTo(47.6, 61);
    chaqueta.quadTo(47.8, 65, 44, 65);
    chaqueta.lineTo(26, 65);
    chaqueta.quadTo(22.2, 65, 22.4, 61);
    chaqueta.lineTo(23.4, 43.5);
    chaqueta.quadTo(24, 38.5, 28, 38.5);
    chaqueta.closeSubpath();
    pieza(p, chaqueta, kChaqueta, 1.4);
    p.save();
    // The clip gives the hem band the jacket's rounded corners. The band paints over the inner
    // half of the outline there, which is why the outline is stroked again once the clip is gone.
    p.setClipPath(chaqueta);
    mancha(p, rectangulo(20, 60.5, 30, 6), kChaquetaOscura);
    p.restore();
    p.strokePath(chaqueta, lapiz(kTinta, 1.4));
    p.strokePath(linea({{39.5, 41}, {40.2, 60.5}}), lapiz(kChaquetaOscura, 1.2));
    pieza(p, circulo({43.6, 47}, 2.3), kAmarillo, 1.0);

    // Scarf: the band, the tail hanging at the back.
    QPainterPath cola;
    cola.moveTo(26.5, 38);
    cola.lineTo(31, 39.5);
    cola.lineTo(28.2, 51);
    cola.lineTo(22.2, 49.2);
    cola.closeSubpath();
    pieza(p, cola, kBufanda, 1.3);
    p.strokePath(linea({{23.4, 47.4}, {28.6, 49.0}}), lapiz(kAmarillo, 1.2));
    pieza(p, rectangulo(24.5, 34.6, 21.5, 6.2, 3.1), kBufanda, 1.4);
    p.strokePath(linea({{31, 35.6}, {31, 39.8}}), lapiz(conAlfa(kTinta, 90), 1.0));

    // Head.
    pieza(p, circulo({35, 24}, 12.5), kPiel, 1.4);
    pieza(p, circulo({24.8, 27}, 2.8), kPiel, 1.2);
    p.strokePath(linea({{24.4, 26}, {25.4, 28}}), lapiz(conAlfa(kTinta, 140), 0.9));
    // Fringe under the cap.
    QPainterPath pelo;
    pelo.moveTo(36.5, 18);
    pelo.lineTo(47.2, 18.5);
    pelo.quadTo(47.6, 21.4, 46.2, 23.2);
    pelo.lineTo(44.4, 20.4);
    pelo.lineTo(42.8, 23.6);
    pelo.lineTo(41.2, 20.6);
    pelo.lineTo(39.2, 23);
    pelo.lineTo(38.4, 20.2);
    pelo.closeSubpath();
    // The fringe and the hair at the nape have flat tops that the cap's band covers later; drawn
    // after the cap they would lie over it.
    pieza(p, pelo, kPelo, 1.2);
    QPainterPath nuca;
    nuca.moveTo(22.6, 19);
    nuca.lineTo(29, 19);
    nuca.lineTo(27.2, 22.6);
    nuca.lineTo(25.6, 21);
    nuca.lineTo(23.2, 23.4);
    nuca.quadTo(22.4, 21, 22.6, 19);
    nuca.closeSubpath();
    pieza(p, nuca, kPelo, 1.2);

    // Face, looking ahead.
    for (const qreal x : {40.6, 46.0}) {
        mancha(p, elipse({x, 26.4}, 1.55, 2.3), kTinta);
        mancha(p, circulo({x + 0.5, 25.5}, 0.6), kBlanco);
    }
    mancha(p, elipse({37.2, 30.6}, 2.4, 1.5), conAlfa(kRosa, 210));
    if (pose.bocaAbierta) {
        pieza(p, elipse({44.4, 31.6}, 1.9, 1.6), QColor(0xB8, 0x3B, 0x4A), 1.0);
    } else {
        QPainterPath boca;
        boca.moveTo(41.6, 30.6);
        boca.quadTo(44, 33.4, 46.6, 30.4);
        p.strokePath(boca, lapiz(kTinta, 1.2));
    }

    // Knitted cap with a pompom, pushed back a little.
    p.save();
    // Turns the cap by -8 degrees about the centre of the head, (35, 24), so that it slides along
    // the skull instead of drifting off it. This sits inside the torso's transform, hence the
    // separate save and restore.
    p.translate(35, 24);
    p.rotate(-8);
    p.translate(-35, -24);
    pieza(p, circulo({34, 6.8}, 3.9), kAmarillo, 1.3);
    QPainterPath copa;
    copa.moveTo(22.2, 18);
    copa.cubicTo(22, 11, 27.5, 8.2, 35, 8.2);
    copa.cubicTo(42.5, 8.2, 48, 11, 47.8, 18);
    copa.closeSubpath();
    pieza(p, copa, kTurquesa, 1.4);
    p.strokePath(linea({{29, 10}, {28.2, 16}}), lapiz(kTurquesaOscuro, 1.1));
    p.strokePath(linea({{35, 9}, {35, 16}}), lapiz(kTurquesaOscuro, 1.1));
    p.strokePath(linea({{41, 10}, {41.8, 16}}), lapiz(kTurquesaOscuro, 1.1));
    pieza(p, rectangulo(21, 15.6, 28, 5.2, 2.6), kTurquesaOscuro, 1.4);
    p.restore();

    p.restore();

    // Drawn after the torso's transform has been restored: hombroFrente was already leaned by
    // torso.map, and drawing it under the transform would lean it twice.
    brazoFigura(p, hombroFrente, pose.manoFrente);

    // At most one of the two effects appears. destelloFinal wins, and a pose with radius 0 and no
    // final star gets nothing.
    if (pose.radioBrillo > 0 && !pose.destelloFinal)
        brilloEnergia(p, pose.brillo, pose.radioBrillo, pose.chispas);
    if (pose.destelloFinal) {
        // A last spark where the ball left the hands.
        QRadialGradient halo(pose.brillo, pose.radioBrillo * 2);
        // Full strength at the centre and transparent at twice the radius, so with radius 2.6 the
        // glow ends 5.2 away without an edge.
        halo.setColorAt(0, conAlfa(kAmarillo, 200));
        halo.setColorAt(1, conAlfa(kAmarillo, 0));
        p.fillPath(circulo(pose.brillo, pose.radioBrillo * 2), halo);
        pieza(p, destello(pose.brillo, pose.radioBrillo + 1), kAmarillo, 0.8);
    }
}

void dibujarProyectil(QPainter& p)
{
    const QPointF c(19.5, 10);
    // Trail.
    const struct
    {
        qreal y, desde, grueso;
        int alfa;
    } rayas[] = {{6.2, 5.5, 1.8, 150}, {10, 1.8, 2.6, 220}, {13.8, 6.5, 1.8, 150}};
    for (const auto& raya : rayas) {
        // Each streak grows from invisible at its left end to full strength at the ball's centre.
        // The line stops 2 units short of that centre, where the ball painted afterwards covers
        // its round cap.
        QLinearGradient estela(raya.desde, 0, c.x(), 0);
        estela.setColorAt(0, conAlfa(kDorado, 0));
        estela.setColorAt(1, conAlfa(kNaranja, raya.alfa));
        p.setPen(QPen(QBrush(estela), raya.grueso, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(raya.desde, raya.y), QPointF(c.x() - 2, raya.y));
    }
    p.setPen(Qt::NoPen);
    brilloEnergia(p, c, 5.6, 0);
    const QPainterPath chispa = destello({c.x() + 0.4, c.y()}, 3.8);
    mancha(p, chispa, kBlanco);
    p.strokePath(chispa, lapiz(QColor(0xF0, 0x8A, 0x1A), 0.6));
}

// ---------------------------------------------------------------------------------------------
// Window icon: a tree of nodes and edges.

void arbolIcono(QPainter& p, int tam)
{
    // Coordinates are given on a 64-unit square and scaled by u; for 32 pixels u is 0.5, so the
    // root's radius of 8.5 becomes 4.25.
    const qreal u = tam / 64.0;
    struct Nodo
    {
        qreal x, y, r;
        QColor color;
    };
    std::vector<Nodo> nodos;
    std::vector<std::pair<int, int>> aristas;
    // Seven nodes would run together in the smallest icons, so below 32 pixels the tree has only
    // three, drawn larger. The indices in aristas refer to nodos and must change together with it.
    if (tam >= 32) {
        nodos
            = {{32, 11, 8.5, kDorado},     {17.5, 31, 7.2, kVerde},  {46.5, 31, 7.2, kAzul},    {9, 52.5, 6.4, kCoral},
               {25, 52.5, 6.4, kAmarillo}, {39, 52.5, 6.4, kMorado}, {55, 52.5, 6.4, kTurquesa}};
        aristas = {{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}};
    } else {
        nodos = {{32, 15, 13, kDorado}, {15, 47, 12, kVerde}, {49, 47, 12, kAzul}};
        aristas = {{0, 1}, {0, 2}};
    }
    // The lower bounds keep lines visible at small sizes. At 32 pixels the outline would be 0.9
    // and is raised to 1.0, while at 16 the coarser factor 4.0 gives exactly 1.0.
    const qreal grosor = std::max(1.0, (tam >= 32 ? 1.8 : 4.0) * u);
    const qreal ancho = std::max(1.2, (tam >= 32 ? 3.2 : 6.0) * u);
    // Edges run from centre to centre, so they must be painted before the nodes that hide their
    // ends.
    for (const auto& [a, b] : aristas) {
        trazo(p, linea({{nodos[a].x * u, nodos[a].y * u}, {nodos[b].x * u, nodos[b].y * u}}), kCafe, ancho, grosor);
    }
    for (const Nodo& nodo : nodos) {
        const QPointF c(nodo.x * u, nodo.y * u);
        pieza(p, circulo(c, nodo.r * u), nodo.color, grosor);
        if (tam >= 24) {
            const qreal r = nodo.r * u;
            mancha(p, elipse(c + QPointF(-r * 0.35, -r * 0.38), r * 0.32, r * 0.22), conAlfa(kBlanco, 170));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Toolbar pictures, 32 x 32.

constexpr qreal kLinea = 1.5;

void paginaBlanca(QPainter& p, qreal x0, qreal y0, qreal x1, qreal y1, qreal doblez, qreal grosor)
{
    // The sheet has its upper right corner cut off diagonally by doblez, and the triangle painted
    // next fills the same corner as the turned-down flap. doblez has to be smaller than both sides
    // of the page.
    pieza(p, poligono({{x0, y0}, {x1 - doblez, y0}, {x1, y0 + doblez}, {x1, y1}, {x0, y1}}), kBlanco, grosor);
    pieza(p, poligono({{x1 - doblez, y0}, {x1 - doblez, y0 + doblez}, {x1, y0 + doblez}}), kGrisAzul, grosor);
}

// ---------------------------------------------------------------------------------------------
// Icons of the three kinds of tree file, as the file manager shows them: a page with a band and
// a small tree in the colours of the window that opens it (the fruit's gold for ".arb", the green
// figure's green for ".avl", the fish's orange for ".a13"). The 2-3 tree's nodes are two-key bars.

enum class TipoArchivo
{
    Arb,
    Avl,
    A123,
};

void iconoArchivo(QPainter& p, int tam, TipoArchivo tipo)
{
    const qreal u = tam / 64.0;
    auto q = [u](qreal x, qreal y) { return QPointF(x * u, y * u); };
    const bool chico = tam < 32;
    // As in arbolIcono, small sizes use a thicker share of the square and never go below one
    // pixel: at 24 the outline is 1.35, at 16 the computed 0.9 becomes 1.0.
    const qreal grosor = std::max(1.0, (chico ? 3.6 : 2.0) * u);
    const QColor color = tipo == TipoArchivo::Arb ? kDorado : tipo == TipoArchivo::Avl ? kVerde : kNaranja;

    // The page, with a band along its foot.
    const qreal x0 = 9, y0 = 2, x1 = 55, y1 = 62, doblez = 14;
    paginaBlanca(p, x0 * u, y0 * u, x1 * u, y1 * u, doblez * u, grosor);
    // Painted over the foot of the finished page, from 51 down to its lower edge at 62, with the
    // same outline so that the two borders coincide.
    pieza(p, poligono({q(x0, 51), q(x1, 51), q(x1, y1), q(x0, y1)}), color, grosor);

    // The tree: a root and its children, and below the ".arb" and ".avl" ones a third level, leaning
    // to one side in the ordered tree and even in the balanced one.
    struct Nodo
    {
        qreal x, y;
    };
    std::vector<Nodo> nodos;
    std::vector<std::pair<int, int>> aristas;
    // Tested before the type, so below 32 pixels all three kinds share one layout of three nodes
    // and differ only in colour and, for the 2-3 tree, in the shape of the nodes.
    if (chico) {
        nodos = {{30, 18}, {19, 40}, {41, 40}};
        aristas = {{0, 1}, {0, 2}};
    } else if (tipo == TipoArchivo::Arb) {
        nodos = {{30, 14}, {20, 29}, {40, 29}, {31, 43}};
        aristas = {{0, 1}, {0, 2}, {1, 3}};
    } else if (tipo == TipoArchivo::Avl) {
        nodos = {{30, 14}, {20, 29}, {40, 29}, {16, 43}, {28, 43}, {44, 43}};
        aristas = {{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 5}};
    } else {
        // One root with three children side by side. The last leaf, index 3, is the one drawn with
        // two keys below, so reordering this list would move the wide bar to another place.
        nodos = {{30, 15}, {15, 38}, {28, 38}, {43, 38}};
        aristas = {{0, 1}, {0, 2}, {0, 3}};
    }
    const qreal ancho = std::max(1.2, (chico ? 5.0 : 2.6) * u);
    for (const auto& [a, b] : aristas)
        trazo(p, linea({q(nodos[a].x, nodos[a].y), q(nodos[b].x, nodos[b].y)}), kCafe, ancho, grosor * 0.8);
    for (std::size_t i = 0; i < nodos.size(); ++i) {
        const QPointF c = q(nodos[i].x, nodos[i].y);
        if (tipo == TipoArchivo::A123) {
            // The root holds two keys, the leaves one or two.
            const bool dos = i == 0 || i == 3;
            // These are half sizes. At 64 pixels a two-key bar is 16 by 11 and a one-key bar 10 by
            // 11. Small icons use a single size, 20 by 16 units, which is 5 by 4 pixels at 16, and
            // have no room for the line between the keys.
            const qreal w = (chico ? 10 : (dos ? 8 : 5)) * u, h = (chico ? 8 : 5.5) * u;
            pieza(p, rectangulo(c.x() - w, c.y() - h, 2 * w, 2 * h, 2.5 * u), color, grosor);
            if (dos && !chico)
                p.strokePath(linea({c + QPointF(0, -h), c + QPointF(0, h)}), lapiz(kTinta, grosor));
        } else {
            const qreal r = (chico ? 9.5 : (i == 0 ? 7.2 : 6)) * u;
            pieza(p, circulo(c, r), color, grosor);
            if (!chico)
                mancha(p, elipse(c + QPointF(-r * 0.35, -r * 0.38), r * 0.32, r * 0.22), conAlfa(kBlanco, 170));
        }
    }
}

void grandeNuevo(QPainter& p)
{
    paginaBlanca(p, 6.5, 3, 24.5, 29, 6.5, kLinea);
    p.strokePath(linea({{10, 14}, {20.5, 14}}), lapiz(kGrisAzul, 1.4));
    p.strokePath(linea({{10, 18}, {17, 18}}), lapiz(kGrisAzul, 1.4));
    pieza(p, destello({24.5, 24.5}, 6.2), kAmarillo, 1.2);
}

void carpeta(QPainter& p, qreal s, qreal grosor, bool hoja)
{
    // s maps the 32-unit design to the wanted size, 0.5 for the 16-pixel version. grosor is passed
    // apart from it because a line scaled by the same factor would become too thin.
    auto q = [s](qreal x, qreal y) { return QPointF(x * s, y * s); };
    pieza(p, poligono({q(2.5, 7.5), q(11, 7.5), q(13.5, 10.5), q(26.5, 10.5), q(26.5, 27), q(2.5, 27)}), kDorado,
          grosor);
    if (hoja)
        pieza(p, poligono({q(6, 13.5), q(22, 13.5), q(22, 20), q(6, 20)}), kBlanco, grosor * 0.8);
    // The front flap comes last so that it hides the lower part of the sheet, which then seems to
    // stand inside the folder.
    pieza(p, poligono({q(7.5, 15), q(30.5, 15), q(26.5, 27), q(2.5, 27)}), kAmarillo, grosor);
}

void grandeAbrir(QPainter& p)
{
    carpeta(p, 1.0, kLinea, true);
}

void disquete(QPainter& p, qreal s, qreal grosor, bool detalle)
{
    auto q = [s](qreal x, qreal y) { return QPointF(x * s, y * s); };
    pieza(p, poligono({q(4, 4), q(24, 4), q(28, 8), q(28, 28), q(4, 28)}), kAzul, grosor);
    pieza(p, poligono({q(9.5, 4), q(22, 4), q(22, 12), q(9.5, 12)}), kGrisAzul, grosor);
    pieza(p, rectangulo(17.5 * s, 5.8 * s, 2.8 * s, 4.4 * s), kPizarra, grosor * 0.6);
    pieza(p, poligono({q(8, 16.5), q(24, 16.5), q(24, 28), q(8, 28)}), kBlanco, grosor);
    // The two lines on the label are for the large picture only. Their widths are not scaled by s,
    // so they would be far too heavy at half size.
    if (detalle) {
        p.strokePath(linea({q(11, 20.5), q(21, 20.5)}), lapiz(kCeleste.darker(115), 1.3));
        p.strokePath(linea({q(11, 24), q(21, 24)}), lapiz(kCeleste.darker(115), 1.3));
    }
}

void grandeGuardar(QPainter& p)
{
    disquete(p, 1.0, kLinea, true);
}

// Little pips 1, 2 or 3 inside a node.
void pepitas(QPainter& p, QPointF c, int cuantas, qreal r, qreal d)
{
    // Anything other than 1 or 2 gives three pips. They are placed around c by d: with 2.4 the
    // triangle has its top 2.4 above the centre and its feet 2.16 to the sides and 1.44 below.
    std::vector<QPointF> puntos;
    if (cuantas == 1)
        puntos = {c};
    else if (cuantas == 2)
        puntos = {c + QPointF(-d, 0), c + QPointF(d, 0)};
    else
        puntos = {c + QPointF(0, -d), c + QPointF(-d * 0.9, d * 0.6), c + QPointF(d * 0.9, d * 0.6)};
    for (const QPointF& punto : puntos)
        mancha(p, circulo(punto, r), kTinta);
}

// Colours for the first, second and third node visited.
const QColor& colorTurno(int turno)
{
    static const QColor colores[] = {kVerde, kAmarillo, kCoral};
    // The clamp keeps the index inside the table, so 0 counts as the first turn and 5 as the
    // third. The reference stays valid because the table is static.
    return colores[std::clamp(turno, 1, 3) - 1];
}

// A three-node tree; each argument is that node's place in the visiting order.
void grandeRecorrido(QPainter& p, int raiz, int izquierdo, int derecho)
{
    const QPointF r(16, 8.2), a(8, 23.2), b(24, 23.2);
    trazo(p, linea({r, a}), kCafe, 2.2, 1.2);
    trazo(p, linea({r, b}), kCafe, 2.2, 1.2);
    const std::pair<QPointF, int> nodos[] = {{r, raiz}, {a, izquierdo}, {b, derecho}};
    for (const auto& [c, turno] : nodos) {
        // Colour and pips both come from turno, so the visiting order can be read from either and
        // the two cannot disagree.
        pieza(p, circulo(c, 6.4), colorTurno(turno), kLinea);
        pepitas(p, c, turno, 1.2, 2.4);
    }
}

void grandeInorden(QPainter& p)
{
    // Arguments are root, left, right. Inorder visits the left node first, the root second and the
    // right one third, hence 2, 1, 3; the other two traversals follow the same reading.
    grandeRecorrido(p, 2, 1, 3);
}
void grandePreorden(QPainter& p)
{
    grandeRecorrido(p, 1, 2, 3);
}
void grandePostorden(QPainter& p)
{
    grandeRecorrido(p, 3, 1, 2);
}

// Node with a short edge up to its parent, used by insert / delete.
void nodoConArista(QPainter& p, qreal s, qreal grosor)
{
    // The edge enters from the upper left and ends inside the circle, which is painted over it.
    // The lower right is left free for the badge that insert and delete add.
    trazo(p, linea({{4 * s, 3 * s}, {13 * s, 13 * s}}), kCafe, 2.4 * s, grosor * 0.85);
    pieza(p, circulo({13 * s, 13.5 * s}, 8 * s), kAzul, grosor);
    mancha(p, elipse({10.2 * s, 10.6 * s}, 2.6 * s, 1.8 * s), conAlfa(kBlanco, 170));
}

void insignia(QPainter& p, QPointF c, qreal r, const QColor& color, bool cruz, qreal grosor, qreal brazo, qreal ancho)
{
    pieza(p, circulo(c, r), color, grosor);
    // True draws a diagonal cross for deleting, false an upright plus for inserting. brazo is
    // measured along the axes, so a diagonal arm comes out 1.41 times as long; that is why delete
    // passes 2.9, about 4.1 along the diagonal, against 3.8 for insert.
    if (cruz) {
        p.strokePath(linea({c + QPointF(-brazo, -brazo), c + QPointF(brazo, brazo)}), lapiz(kBlanco, ancho));
        p.strokePath(linea({c + QPointF(-brazo, brazo), c + QPointF(brazo, -brazo)}), lapiz(kBlanco, ancho));
    } else {
        p.strokePath(linea({c + QPointF(-brazo, 0), c + QPointF(brazo, 0)}), lapiz(kBlanco, ancho));
        p.strokePath(linea({c + QPointF(0, -brazo), c + QPointF(0, brazo)}), lapiz(kBlanco, ancho));
    }
}

void grandeInsertar(QPainter& p)
{
    nodoConArista(p, 1.0, kLinea);
    insignia(p, {23.5, 23.5}, 7.2, kVerdeVivo, false, kLinea, 3.8, 2.6);
}

void grandeEliminar(QPainter& p)
{
    nodoConArista(p, 1.0, kLinea);
    insignia(p, {23.5, 23.5}, 7.2, kRojo, true, kLinea, 2.9, 2.6);
}

void lupa(QPainter& p, qreal s, qreal grosor, bool aristas)
{
    const QPointF c(12.5 * s, 12.5 * s);
    // The handle goes first because the lens and its rim have to cover its upper end.
    trazo(p, linea({{20 * s, 20 * s}, {28 * s, 28 * s}}), kCafe, 4.6 * s, grosor);
    pieza(p, circulo(c, 10 * s), kCeleste, grosor);
    if (aristas) {
        p.strokePath(linea({c, c + QPointF(-5.4 * s, 6.2 * s)}), lapiz(kCafe, 1.6 * s));
        p.strokePath(linea({c, c + QPointF(5.4 * s, 6.2 * s)}), lapiz(kCafe, 1.6 * s));
    }
    pieza(p, circulo(c, 4.6 * s), kAzul, grosor * 0.9);
    // Thick rim.
    p.strokePath(circulo(c, 10 * s), lapiz(kPizarra, 2.6 * s));
    // The rim is a band 2.6 wide centred on radius 10, so it spans 8.7 to 11.3. These two dark
    // circles, at 11.4 and 8.6, run along its outer and inner edges; changing the band's width
    // means moving them as well.
    p.strokePath(circulo(c, 11.4 * s), lapiz(kTinta, grosor * 0.8));
    p.strokePath(circulo(c, 8.6 * s), lapiz(kTinta, grosor * 0.6));
    QPainterPath brillo;
    // arcMoveTo puts the pen at the arc's starting point; otherwise arcTo would first draw a line
    // to it from the origin. Angles count anticlockwise from three o'clock, so 100 to 160 degrees
    // is the upper left of the glass.
    brillo.arcMoveTo(QRectF(c.x() - 6.6 * s, c.y() - 6.6 * s, 13.2 * s, 13.2 * s), 100);
    brillo.arcTo(QRectF(c.x() - 6.6 * s, c.y() - 6.6 * s, 13.2 * s, 13.2 * s), 100, 60);
    p.strokePath(brillo, lapiz(conAlfa(kBlanco, 220), 1.6 * s));
}

void grandeBuscar(QPainter& p)
{
    lupa(p, 1.0, kLinea, true);
}

// Question mark in a circle.
void ayuda(QPainter& p, qreal s, qreal grosor, qreal trazoSigno)
{
    const QPointF c(16 * s, 16 * s);
    pieza(p, circulo(c, 13.5 * s), kAzul, grosor);
    mancha(p, elipse({10.4 * s, 9.6 * s}, 3.6 * s, 2.2 * s), conAlfa(kBlanco, 90));
    QPainterPath signo;
    const QRectF arco(11.2 * s, 7.0 * s, 9.6 * s, 9.6 * s);
    signo.arcMoveTo(arco, 170);
    // Starts at the left, just above the middle, and sweeps 225 degrees clockwise over the top to
    // the lower right. The curve after it leads back to the middle line and down to y = 19, above
    // the dot at 24.2.
    signo.arcTo(arco, 170, -225);
    signo.quadTo(16 * s, 16.6 * s, 16 * s, 19 * s);
    p.strokePath(signo, lapiz(kBlanco, trazoSigno * s));
    mancha(p, circulo({16 * s, 24.2 * s}, trazoSigno * 0.62 * s), kBlanco);
}

// Letter i in a circle.
void informacion(QPainter& p, qreal s, qreal grosor, qreal trazoSigno)
{
    const QPointF c(16 * s, 16 * s);
    pieza(p, circulo(c, 13.5 * s), kTurquesa, grosor);
    mancha(p, elipse({10.4 * s, 9.6 * s}, 3.6 * s, 2.2 * s), conAlfa(kBlanco, 90));
    mancha(p, circulo({16 * s, 8.8 * s}, trazoSigno * 0.62 * s), kBlanco);
    // The first line draws the small serif and the stem in one stroke so that their corner is
    // joined; the thinner line below it is the foot.
    p.strokePath(linea({{13.6 * s, 13.6 * s}, {16 * s, 13.6 * s}, {16 * s, 23.4 * s}}), lapiz(kBlanco, trazoSigno * s));
    p.strokePath(linea({{13.2 * s, 23.6 * s}, {19 * s, 23.6 * s}}), lapiz(kBlanco, trazoSigno * 0.8 * s));
}

void grandeAyuda(QPainter& p)
{
    ayuda(p, 1.0, kLinea, 3.4);
}

void grandeAcercaDe(QPainter& p)
{
    informacion(p, 1.0, kLinea, 3.4);
}

void grandeSalir(QPainter& p)
{
    // Door frame, the door swung open, an arrow heading out.
    pieza(p, rectangulo(4, 3, 16, 26.5), QColor(0x4A, 0x3B, 0x5C), kLinea);
    pieza(p, poligono({{4, 3}, {13, 6}, {13, 31}, {4, 29.5}}), kCafeClaro, kLinea);
    pieza(p, circulo({11, 18}, 1.3), kAmarillo, 1.0);
    pieza(p, poligono({{13.5, 13.5}, {21.5, 13.5}, {21.5, 8.5}, {30, 16.5}, {21.5, 24.5}, {21.5, 19.5}, {13.5, 19.5}}),
          kVerdeVivo, kLinea);
}

void grandeRegresar(QPainter& p)
{
    QPainterPath curva;
    curva.moveTo(25, 27);
    curva.lineTo(25, 18);
    curva.cubicTo(25, 12, 21, 9.5, 16, 9.5);
    curva.lineTo(11, 9.5);
    trazo(p, curva, kNaranja, 4.6, kLinea);
    // The head lies over the end of the shaft: the shaft stops at x = 11, while the head extends
    // from 3 to 12.
    pieza(p, poligono({{12, 2.5}, {3, 9.5}, {12, 16.5}}), kNaranja, kLinea);
}

void grandeArmar(QPainter& p)
{
    // Shows an expression as a tree: a plus at the root, a multiplication sign at the left and, as
    // a contrast to these round operators, a square operand at the right.
    const QPointF r(16, 8.2), a(8, 23.2), b(24, 23.2);
    trazo(p, linea({r, a}), kCafe, 2.2, 1.2);
    trazo(p, linea({r, b}), kCafe, 2.2, 1.2);
    pieza(p, circulo(r, 6.6), kMorado, kLinea);
    p.strokePath(linea({r + QPointF(-3.4, 0), r + QPointF(3.4, 0)}), lapiz(kBlanco, 2.0));
    p.strokePath(linea({r + QPointF(0, -3.4), r + QPointF(0, 3.4)}), lapiz(kBlanco, 2.0));
    pieza(p, circulo(a, 6.4), kMorado, kLinea);
    p.strokePath(linea({a + QPointF(-2.5, -2.5), a + QPointF(2.5, 2.5)}), lapiz(kBlanco, 2.0));
    p.strokePath(linea({a + QPointF(-2.5, 2.5), a + QPointF(2.5, -2.5)}), lapiz(kBlanco, 2.0));
    // Operand leaf: a plain square token.
    pieza(p, rectangulo(b.x() - 5.6, b.y() - 5.6, 11.2, 11.2, 2.6), kAmarillo, kLinea);
    mancha(p, rectangulo(b.x() - 1.4, b.y() - 3.6, 2.8, 7.2, 1.2), kTinta);
}

void grandeEvaluar(QPainter& p)
{
    pieza(p, rectangulo(5.5, 2.5, 21, 27, 3.5), kPizarra, kLinea);
    pieza(p, rectangulo(8.5, 5.5, 15, 7.5, 1.5), QColor(0xCF, 0xF5, 0xC4), 1.2);
    p.strokePath(linea({{13.5, 7.9}, {18.5, 7.9}}), lapiz(kTinta, 1.4));
    p.strokePath(linea({{13.5, 10.6}, {18.5, 10.6}}), lapiz(kTinta, 1.4));
    for (int fila = 0; fila < 3; ++fila) {
        for (int col = 0; col < 3; ++col) {
            // Only the last key of the 3 by 3 grid is orange. It begins at (19, 24.4) and ends at
            // (23, 27.6), inside the case, whose edges are at 26.5 and 29.5; wider spacing would
            // soon push the grid over them.
            const bool igual = (fila == 2 && col == 2);
            const qreal x = 8.6 + col * 5.2;
            const qreal y = 15.4 + fila * 4.5;
            pieza(p, rectangulo(x, y, 4.0, 3.2, 1.0), igual ? kNaranja : kGrisAzul, 0.9);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Small toolbar pictures, 16 x 16: the same ideas with fewer details.

constexpr qreal kLineaChica = 1.0;

void chicaNuevo(QPainter& p)
{
    paginaBlanca(p, 3.5, 1.5, 12.5, 14.5, 3.5, kLineaChica);
    pieza(p, destello({12, 12}, 3.6), kAmarillo, 0.9);
}

void chicaAbrir(QPainter& p)
{
    carpeta(p, 0.5, kLineaChica, false);
}

void chicaGuardar(QPainter& p)
{
    disquete(p, 0.5, kLineaChica, false);
}

void chicaRecorrido(QPainter& p)
{
    const QPointF r(8, 4.2), a(4, 11.6), b(12, 11.6);
    // A single small picture stands for the traversals, in the left, root, right order. At this
    // size there are no pips, so the turn is told by colour alone.
    trazo(p, linea({r, a}), kCafe, 1.2, 0.8);
    trazo(p, linea({r, b}), kCafe, 1.2, 0.8);
    pieza(p, circulo(a, 3.2), colorTurno(1), kLineaChica);
    pieza(p, circulo(r, 3.2), colorTurno(2), kLineaChica);
    pieza(p, circulo(b, 3.2), colorTurno(3), kLineaChica);
}

void chicaInsertar(QPainter& p)
{
    nodoConArista(p, 0.5, kLineaChica);
    insignia(p, {12, 12}, 3.8, kVerdeVivo, false, kLineaChica, 2.0, 2.0);
}

void chicaEliminar(QPainter& p)
{
    nodoConArista(p, 0.5, kLineaChica);
    insignia(p, {12, 12}, 3.8, kRojo, true, kLineaChica, 1.6, 1.5);
}

void chicaBuscar(QPainter& p)
{
    lupa(p, 0.5, kLineaChica, false);
}

void chicaAyuda(QPainter& p)
{
    // The sign's width is scaled by 0.5 inside ayuda, so 4.0 ends up 2 pixels wide. The 3.4 of the
    // large picture would leave 1.7 here.
    ayuda(p, 0.5, kLineaChica, 4.0);
}

void chicaAcercaDe(QPainter& p)
{
    informacion(p, 0.5, kLineaChica, 4.0);
}

void chicaRegresar(QPainter& p)
{
    QPainterPath curva;
    curva.moveTo(12.5, 14);
    curva.lineTo(12.5, 9.5);
    curva.cubicTo(12.5, 6.8, 10.8, 5.5, 8.5, 5.5);
    curva.lineTo(6.5, 5.5);
    trazo(p, curva, kNaranja, 2.6, kLineaChica);
    pieza(p, poligono({{7.5, 1}, {1.5, 5.5}, {7.5, 10}}), kNaranja, kLineaChica);
}

// ---------------------------------------------------------------------------------------------
// About window background, 488 x 319. The right side stays light and empty for the title,
// the credits and the button.

void nube(QPainter& p, QPointF c, qreal s)
{
    QPainterPath forma;
    forma.addEllipse(c + QPointF(-22 * s, 2 * s), 14 * s, 10 * s);
    forma.addEllipse(c + QPointF(-6 * s, -8 * s), 16 * s, 14 * s);
    forma.addEllipse(c + QPointF(13 * s, -3 * s), 14 * s, 11 * s);
    forma.addEllipse(c + QPointF(26 * s, 4 * s), 10 * s, 8 * s);
    forma.addRoundedRect(QRectF(c.x() - 32 * s, c.y(), 66 * s, 12 * s), 6 * s, 6 * s);
    // The ellipses overlap, and the default odd-even rule would leave holes where they do. The
    // winding rule fills them, and simplified() then merges all the parts into one contour, so the
    // stroke follows only the outside of the cloud.
    forma.setFillRule(Qt::WindingFill);
    forma = forma.simplified();
    p.fillPath(forma, kBlanco);
    p.strokePath(forma, lapiz(QColor(0xA9, 0xD6, 0xEC), 1.6));
}

QPainterPath colina(qreal ancho, qreal alto, std::initializer_list<QPointF> cresta)
{
    QPainterPath forma;
    // Needs at least one point, since front() and back() are used without a test. The points are
    // expected from left to right.
    std::vector<QPointF> puntos(cresta);
    forma.moveTo(puntos.front().x(), alto);
    forma.lineTo(puntos.front());
    for (std::size_t i = 1; i < puntos.size(); ++i) {
        const QPointF& a = puntos[i - 1];
        const QPointF& b = puntos[i];
        // Both control points sit halfway across, each at the height of its own end, so the curve
        // is level at every crest point and neighbouring pieces join without a corner. Between (0,
        // 214) and (90, 196) they are (45, 214) and (45, 196).
        const qreal medio = (a.x() + b.x()) / 2;
        forma.cubicTo(medio, a.y(), medio, b.y(), b.x(), b.y());
    }
    forma.lineTo(puntos.back().x(), alto);
    forma.lineTo(ancho, alto);
    forma.closeSubpath();
    return forma;
}

// A tree growing from 'base' whose branches form a binary tree with a node at every fork
// and every tip.
void arbolGrafo(QPainter& p, QPointF base, qreal escala, int niveles, int semilla)
{
    static const QColor frutos[] = {kDorado, kCoral, kAmarillo, kMorado, kVerdeVivo, kAzul, kNaranja, kTurquesa};
    struct Nodo
    {
        QPointF c;
        qreal r;
        QColor color;
    };
    std::vector<Nodo> nodos;
    std::vector<std::pair<QPointF, QPointF>> ramas;
    std::vector<qreal> anchos;
    // The trunk ends 52 units above the base, scaled, and this first fork is where the recursion
    // starts.
    const QPointF raiz = base + QPointF(0, -52 * escala);
    ramas.push_back({base, raiz});
    anchos.push_back(9 * escala);
    int contador = semilla;
    // Adds a node at desde and, unless it is a tip, two branches that each recurse. It only
    // collects: with niveles 3 it gathers 15 nodes and 15 branches, the trunk included. A
    // std::function is used so that the lambda can call itself.
    std::function<void(QPointF, qreal, qreal, int)> crecer = [&](QPointF desde, qreal angulo, qreal largo, int nivel) {
        // semilla only shifts where the colours start, which makes trees of the same shape look
        // different. The radius shrinks by 1.7 a level: 11.5, 9.8, 8.1, 6.4. From level 7 on it
        // would be negative.
        nodos.push_back({desde, (11.5 - 1.7 * nivel) * escala, frutos[contador++ % 8]});
        if (nivel >= niveles)
            return;
        for (const qreal lado : {-1.0, 1.0}) {
            // The fork narrows as it climbs, 34 degrees to each side at level 0, then 30 and 26.
            // An angle of zero points straight up, which explains the sine for x and the negated
            // cosine for y.
            const qreal giro = angulo + lado * (34 - 4 * nivel) * std::numbers::pi / 180.0;
            const QPointF hasta = desde + QPointF(std::sin(giro), -std::cos(giro)) * largo;
            ramas.push_back({desde, hasta});
            anchos.push_back((6.5 - 1.6 * nivel) * escala);
            crecer(hasta, giro, largo * 0.72, nivel + 1);
        }
    };
    crecer(raiz, 0, 46 * escala, 0);
    // Shadow at the foot of the trunk.
    mancha(p, elipse(base + QPointF(0, 1), 16 * escala, 4 * escala), conAlfa(kTinta, 40));
    for (std::size_t i = 0; i < ramas.size(); ++i)
        trazo(p, linea({ramas[i].first, ramas[i].second}), kCafe, anchos[i], 1.6);
    // After all the branches, so that every fork is covered by its node.
    for (const Nodo& nodo : nodos) {
        pieza(p, circulo(nodo.c, nodo.r), nodo.color, 1.6);
        mancha(p, elipse(nodo.c + QPointF(-nodo.r * 0.35, -nodo.r * 0.4), nodo.r * 0.34, nodo.r * 0.22),
               conAlfa(kBlanco, 170));
    }
}

void flor(QPainter& p, QPointF c, const QColor& color)
{
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart on a circle of 2.4. With a radius of 1.8 they overlap their
        // neighbours and the yellow centre closes the gap in the middle.
        const qreal a = i * 72.0 * std::numbers::pi / 180.0;
        mancha(p, circulo(c + QPointF(std::cos(a), std::sin(a)) * 2.4, 1.8), color);
    }
    mancha(p, circulo(c, 1.5), kAmarillo);
}

void dibujarAcercaDe(QPainter& p)
{
    const qreal ancho = 488, alto = 319;
    // The gradient ends at y = 240; below that its last colour simply continues, and the hills
    // cover most of it.
    QLinearGradient cielo(0, 0, 0, 240);
    cielo.setColorAt(0, QColor(0xD4, 0xEE, 0xFA));
    cielo.setColorAt(1, QColor(0xF6, 0xFC, 0xFF));
    p.fillRect(QRectF(0, 0, ancho, alto), cielo);

    // Sun with short rays.
    const QPointF sol(58, 56);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart. The extra 15 degrees keep them off the horizontal and the
        // vertical. They begin 33 from the centre, clear of the disc of radius 26.
        const qreal a = (i * 30.0 + 15) * std::numbers::pi / 180.0;
        const QPointF dir(std::cos(a), std::sin(a));
        p.strokePath(linea({sol + dir * 33, sol + dir * 42}), lapiz(QColor(0xFF, 0xD9, 0x6A), 4));
    }
    QRadialGradient resplandor(sol, 44);
    resplandor.setColorAt(0.5, conAlfa(kAmarillo, 90));
    resplandor.setColorAt(1, conAlfa(kAmarillo, 0));
    p.fillPath(circulo(sol, 44), resplandor);
    p.fillPath(circulo(sol, 26), QColor(0xFF, 0xDE, 0x59));
    p.strokePath(circulo(sol, 26), lapiz(QColor(0xF4, 0xA8, 0x26), 2));

    nube(p, {170, 44}, 1.0);
    nube(p, {402, 160}, 0.8);
    nube(p, {292, 196}, 0.55);

    // Two birds far away.
    for (const QPointF& ave : {QPointF(196, 84), QPointF(214, 96)}) {
        QPainterPath alas;
        alas.moveTo(ave + QPointF(-6, -2));
        alas.quadTo(ave + QPointF(-3, -4), ave);
        alas.quadTo(ave + QPointF(3, -4), ave + QPointF(6, -2));
        p.strokePath(alas, lapiz(QColor(0x6B, 0x7A, 0x99), 1.6));
    }

    // Hills, back to front.
    const QPainterPath lejana
        = colina(ancho, alto, {{0, 214}, {90, 196}, {200, 216}, {310, 192}, {420, 210}, {488, 200}});
    p.fillPath(lejana, QColor(0xCD, 0xE9, 0xC0));
    p.strokePath(lejana, lapiz(QColor(0xA8, 0xCF, 0x98), 1.6));
    const QPainterPath media = colina(ancho, alto, {{0, 246}, {130, 236}, {260, 250}, {380, 226}, {488, 240}});
    p.fillPath(media, QColor(0xA9, 0xDA, 0x8F));
    p.strokePath(media, lapiz(QColor(0x84, 0xBF, 0x6B), 1.6));
    // The distant tree is painted between the middle and the front hill, at about a third of the
    // size of the large one, which gives the scene its depth.
    arbolGrafo(p, {356, 236}, 0.36, 2, 5);

    // The last crest point, y = 330, lies below the bottom edge at 319, so this hill slopes out of
    // the picture before the right side and leaves that corner to the meadow.
    const QPainterPath delantera = colina(ancho, alto, {{0, 262}, {120, 272}, {250, 276}, {330, 300}, {420, 330}});
    p.fillPath(delantera, QColor(0x7F, 0xC8, 0x5E));
    p.strokePath(delantera, lapiz(QColor(0x5E, 0xA8, 0x44), 1.8));
    // A light meadow in the lower right, where the button sits.
    QPainterPath prado;
    // The meadow goes 2 units past the bottom and right edges, so the outline along those sides
    // falls outside the picture and only the upper curve is seen.
    prado.moveTo(260, alto + 2);
    prado.cubicTo(300, 282, 380, 268, 490, 270);
    prado.lineTo(490, alto + 2);
    prado.closeSubpath();
    p.fillPath(prado, QColor(0xE6, 0xF5, 0xDA));
    p.strokePath(prado, lapiz(QColor(0xB9, 0xDE, 0xA4), 1.8));
    // A sandy path leading into it.
    QPainterPath sendero;
    sendero.moveTo(150, alto + 2);
    sendero.cubicTo(190, 300, 230, 292, 290, 290);
    sendero.lineTo(320, 288);
    sendero.cubicTo(270, 298, 230, 308, 210, alto + 2);
    sendero.closeSubpath();
    p.fillPath(sendero, QColor(0xF8, 0xEB, 0xC8));
    p.strokePath(sendero, lapiz(QColor(0xE0, 0xC9, 0x94), 1.4));

    arbolGrafo(p, {112, 276}, 1.0, 3, 0);
    arbolGrafo(p, {224, 280}, 0.6, 2, 3);

    for (const QPointF& punto : {QPointF(30, 296), QPointF(62, 306), QPointF(178, 284), QPointF(260, 268)})
        flor(p, punto, kBlanco);
    for (const QPointF& punto : {QPointF(44, 284), QPointF(150, 300), QPointF(270, 286)})
        flor(p, punto, kCoral);

    // Our explorer, waving from the path.
    p.save();
    p.translate(282, 218);
    p.scale(0.78, 0.78);
    // A copy, because poses() is shared with the animation frames. The new hand is 23.35 from the
    // shoulder at (40, 43), just under the arm's limit of 23.45, so the arm is raised almost
    // straight.
    Pose saludo = poses().front();
    saludo.manoFrente = {56, 26};
    dibujarFigura(p, saludo);
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Output.

enum class Fondo
{
    Transparente, // icons
    Recortado, // hard edges on a key colour: nothing of the ground blends into the figure
    Mezclado, // soft edges on a key colour that matches the window face
};

QImage pintar(QSize tam, int escala, const Dibujo& dibujo)
{
    // The drawing functions keep to logical units; the painter's scale turns them into pixels. For
    // a 70 by 90 picture at escala 2 the canvas is 140 by 180 and every shape is rendered at that
    // size. The transparent start lets componer decide later what lies beneath.
    QImage capa(tam * escala, QImage::Format_ARGB32_Premultiplied);
    capa.fill(Qt::transparent);
    QPainter p(&capa);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(escala, escala);
    dibujo(p);
    p.end();
    return capa;
}

QImage componer(const QImage& capa, Fondo fondo, const QColor& color)
{
    // color is not used in this case, which is why the callers pass an empty one.
    if (fondo == Fondo::Transparente)
        return capa.convertToFormat(QImage::Format_ARGB32);
    QImage salida(capa.size(), QImage::Format_RGB32);
    salida.fill(color);
    if (fondo == Fondo::Mezclado) {
        QPainter p(&salida);
        p.drawImage(0, 0, capa);
        return salida;
    }
    // Straight alpha is needed because a pixel's colour is copied without its transparency: in the
    // premultiplied form a half-covered pixel holds a darkened colour and would leave a dark
    // fringe.
    const QImage recta = capa.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < recta.height(); ++y) {
        const auto* origen = reinterpret_cast<const QRgb*>(recta.constScanLine(y));
        auto* destino = reinterpret_cast<QRgb*>(salida.scanLine(y));
        for (int x = 0; x < recta.width(); ++x) {
            // At least half covered means fully opaque, anything less leaves the ground colour.
            // Coverage 128 is copied and 127 is not, so no mixture of the two can appear and the
            // ground can be keyed out exactly.
            if (qAlpha(origen[x]) >= 128)
                destino[x] = origen[x] | 0xFF000000u;
        }
    }
    return salida;
}

class Escritor
{
public:
    explicit Escritor(const QDir& datos)
        : datos_(datos)
    { }

    bool bien() const { return bien_; }
    int escritos() const { return escritos_; }

    void guardar(QImage imagen, const QString& relativa, int escala, const char* formato)
    {
        // Every picture passes through here. A failure is reported and remembered, but the run
        // goes on with the next picture, so one run shows all the failures. imagen is a copy, so
        // setting its resolution leaves the caller's image as it was.
        const QString ruta = datos_.filePath(relativa);
        if (!QDir().mkpath(QFileInfo(ruta).absolutePath())) {
            std::fprintf(stderr, "quelmira-dibujos: cannot create the folder for %s\n", qPrintable(ruta));
            bien_ = false;
            return;
        }
        // Fixed resolution so the files never depend on the screen of the machine.
        imagen.setDotsPerMeterX(3780 * escala);
        // 3780 dots per metre is 96 to the inch. It doubles for an @2x picture, so both versions
        // state the same physical size.
        imagen.setDotsPerMeterY(3780 * escala);
        if (!imagen.save(ruta, formato)) {
            std::fprintf(stderr, "quelmira-dibujos: cannot write %s\n", qPrintable(ruta));
            bien_ = false;
            return;
        }
        ++escritos_;
    }

    // name.png and name@2x.png from the same drawing.
    void par(const QString& relativa, QSize tam, Fondo fondo, const QColor& color, const Dibujo& dibujo)
    {
        const QString base = relativa.chopped(4);
        for (const int escala : {1, 2}) {
            const QImage imagen = componer(pintar(tam, escala, dibujo), fondo, color);
            guardar(imagen, escala == 1 ? relativa : base + QStringLiteral("@2x.png"), escala, "PNG");
        }
    }

    // A node picture and its highlight: same shapes, two body colours. Where the outline is
    // thinner than a pixel a body pixel may touch the ground; that ground pixel turns dark in
    // both pictures, so the two keep one outline.
    void pareja(const QString& normal, const QString& resaltado, void (*dibujo)(QPainter&, const QColor&),
                const QColor& cuerpo, const QColor& cuerpoResaltado)
    {
        // rgb() has full alpha, like the pixels read from the RGB32 images below, so the two can
        // be compared directly.
        const QRgb fondo = kFondoNodo.rgb();
        for (const int escala : {1, 2}) {
            QImage a = componer(pintar({32, 32}, escala, [&](QPainter& p) { dibujo(p, cuerpo); }), Fondo::Recortado,
                                kFondoNodo);
            QImage b = componer(pintar({32, 32}, escala, [&](QPainter& p) { dibujo(p, cuerpoResaltado); }),
                                Fondo::Recortado, kFondoNodo);
            std::vector<QPoint> borde;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    // Equal pixels are outline, ground or details of fixed colour. Only those that
                    // differ depend on the body colour, and only they need a dark pixel between
                    // them and the ground.
                    if (a.pixel(x, y) == b.pixel(x, y))
                        continue;
                    for (const QPoint& paso : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint vecino = QPoint(x, y) + paso;
                        // valid() comes first because a neighbour may lie outside the image. Only
                        // the four direct neighbours are examined, not the diagonal ones. The same
                        // ground pixel can be listed more than once, which merely repaints it.
                        if (a.valid(vecino) && a.pixel(vecino) == fondo)
                            borde.push_back(vecino);
                    }
                }
            }
            for (const QPoint& punto : borde) {
                a.setPixel(punto, kTinta.rgb());
                b.setPixel(punto, kTinta.rgb());
            }
            const QString sufijo = escala == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
            guardar(a, normal.chopped(4) + sufijo, escala, "PNG");
            guardar(b, resaltado.chopped(4) + sufijo, escala, "PNG");
        }
    }

    void unico(const QString& relativa, QSize tam, const Dibujo& dibujo)
    {
        // No @2x companion here: the callers ask for each icon size on its own, so that each one
        // gets the detail that suits it.
        guardar(componer(pintar(tam, 1, dibujo), Fondo::Transparente, {}), relativa, 1, "PNG");
    }

    void cuadro(const QString& relativa, const Pose& pose)
    {
        const QImage imagen = componer(pintar({70, 90}, 1, [&](QPainter& p) { dibujarFigura(p, pose); }),
                                       Fondo::Mezclado, kFondoFigura);
        // The picture has been blended onto its ground by now, so dropping to three bytes a pixel
        // without alpha loses nothing.
        guardar(imagen.convertToFormat(QImage::Format_RGB888), relativa, 1, "BMP");
    }

    // Resource file listing every picture under imagenes/, sorted so it never changes by itself.
    void recursos()
    {
        const QDir carpeta(datos_.filePath(QStringLiteral("imagenes")));
        QStringList archivos;
        // Lists what is on the disk, not what this run wrote, so a PNG left from an earlier run is
        // included as well. It has to run after the pictures are saved. The animation frames and
        // the desktop icons live in other folders and stay out.
        QDirIterator it(carpeta.path(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            archivos << carpeta.relativeFilePath(it.next());
        // The iterator promises no particular order; sorting makes the file identical from one
        // machine to another.
        std::sort(archivos.begin(), archivos.end());
        // The paths are relative to imagenes/ and the prefix puts that folder back, so
        // herramientas/nuevo.png is reached as ":/imagenes/herramientas/nuevo.png".
        QByteArray texto = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/imagenes\">\n";
        for (const QString& archivo : archivos)
            texto += "        <file>" + archivo.toUtf8() + "</file>\n";
        texto += "    </qresource>\n</RCC>\n";
        QFile qrc(carpeta.filePath(QStringLiteral("imagenes.qrc")));
        // If opening fails the write is not attempted. A short write counts as a failure too, as a
        // cut-off list would not be valid XML.
        if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate) || qrc.write(texto) != texto.size()) {
            std::fprintf(stderr, "quelmira-dibujos: cannot write %s\n", qPrintable(qrc.fileName()));
            bien_ = false;
            return;
        }
        ++escritos_;
    }

private:
    QDir datos_;
    // Goes from true to false at the first failure and is never set back; main makes the exit code
    // from it.
    bool bien_ = true;
    int escritos_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    // Pictures only: no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it.
    QGuiApplication app(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    // The program's own name counts as the first argument. Exit code 2 stands for a wrong call, 1
    // for a run in which something could not be written, 0 for success.
    if (argumentos.size() != 2) {
        std::fprintf(stderr, "usage: quelmira-dibujos <data folder>\n");
        return 2;
    }
    const QDir datos(QFileInfo(argumentos.at(1)).absoluteFilePath());
    // Also false for a path that names an ordinary file. The data folder itself must exist; the
    // folders inside it are created by guardar as needed.
    if (!datos.exists()) {
        std::fprintf(stderr, "quelmira-dibujos: %s is not a folder\n", qPrintable(argumentos.at(1)));
        return 2;
    }

    Escritor w(datos);
    // The two colours are the normal body and the highlighted one, and both pictures of a pair are
    // made in the same call so that their outlines can be matched pixel by pixel.
    w.pareja("imagenes/nodo_fruta.png", "imagenes/nodo_fruta_resaltado.png", nodoFruta, kDorado, kRojo);
    w.pareja("imagenes/nodo_figura.png", "imagenes/nodo_figura_resaltado.png", nodoFigura, kVerde, kRojo);
    w.pareja("imagenes/nodo_pez.png", "imagenes/nodo_pez_resaltado.png", nodoPez, kNaranja, kVerdeVivo);

    w.par("imagenes/figura.png", {70, 90}, Fondo::Mezclado, kFondoFigura,
          [](QPainter& p) { dibujarFigura(p, poses().front()); });
    w.par("imagenes/proyectil.png", {29, 20}, Fondo::Mezclado, kFondoFigura, dibujarProyectil);
    w.par("imagenes/acercade.png", {488, 319}, Fondo::Mezclado, kBlanco, dibujarAcercaDe);

    // The layout is chosen for 64 in both versions; the @2x file is the same drawing on a canvas
    // twice as large, not the one meant for 128.
    w.par("imagenes/icono.png", {64, 64}, Fondo::Transparente, {}, [](QPainter& p) { arbolIcono(p, 64); });
    for (const int tam : {16, 24, 32, 48, 64, 128, 256}) {
        w.unico(QStringLiteral("imagenes/icono/icono-%1.png").arg(tam), {tam, tam},
                [tam](QPainter& p) { arbolIcono(p, tam); });
    }

    // Outside imagenes/: the program does not use them, only the desktop, where the package puts them.
    for (const auto& [nombre, tipo] :
         {std::pair{"arb", TipoArchivo::Arb}, {"avl", TipoArchivo::Avl}, {"a13", TipoArchivo::A123}}) {
        for (const int tam : {16, 24, 32, 48, 64, 128, 256}) {
            w.unico(QStringLiteral("escritorio/tipos/quelmira-%1-%2.png").arg(QLatin1String(nombre)).arg(tam),
                    {tam, tam}, [tam, tipo](QPainter& p) { iconoArchivo(p, tam, tipo); });
        }
    }

    const struct
    {
        const char* nombre;
        void (*dibujo)(QPainter&);
    } grandes[] = {{"nuevo", grandeNuevo},       {"abrir", grandeAbrir},       {"guardar", grandeGuardar},
                   {"inorden", grandeInorden},   {"preorden", grandePreorden}, {"postorden", grandePostorden},
                   {"insertar", grandeInsertar}, {"buscar", grandeBuscar},     {"eliminar", grandeEliminar},
                   {"ayuda", grandeAyuda},       {"acercade", grandeAcercaDe}, {"salir", grandeSalir},
                   {"regresar", grandeRegresar}, {"armar", grandeArmar},       {"evaluar", grandeEvaluar}};
    for (const auto& g : grandes) {
        w.par(QStringLiteral("imagenes/herramientas/%1.png").arg(QLatin1String(g.nombre)), {32, 32},
              Fondo::Transparente, {}, g.dibujo);
    }
    const struct
    {
        const char* nombre;
        void (*dibujo)(QPainter&);
    } chicas[] = {{"nuevo", chicaNuevo},         {"abrir", chicaAbrir},       {"guardar", chicaGuardar},
                  {"recorrido", chicaRecorrido}, {"insertar", chicaInsertar}, {"buscar", chicaBuscar},
                  {"eliminar", chicaEliminar},   {"ayuda", chicaAyuda},       {"acercade", chicaAcercaDe},
                  {"regresar", chicaRegresar}};
    for (const auto& c : chicas) {
        w.par(QStringLiteral("imagenes/pequenas/%1.png").arg(QLatin1String(c.nombre)), {16, 16}, Fondo::Transparente,
              {}, c.dibujo);
    }

    for (std::size_t i = 0; i < poses().size(); ++i)
        w.cuadro(QStringLiteral("Animacion/Figura%1.bmp").arg(i + 1), poses()[i]);

    // Last of all, since it reads the folder that the calls above have filled. Starting from an
    // empty folder it lists 77 pictures, and a run without failures counts 109 files, this list
    // included.
    w.recursos();
    std::printf("quelmira-dibujos: %d files written under %s\n", w.escritos(), qPrintable(argumentos.at(1)));
    return w.bien() ? 0 : 1;
}
