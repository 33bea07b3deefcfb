#pragma once

#include "Arboles123.h"
#include "ArbolesDePrueba.h"
#include "Dialogos.h"
#include "trees/Arbin.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>

class CajaDibujo;
class QAction;
class QLineEdit;
class QToolBar;

// What the window tests share: a window's parts by their design names, what its paint box shows,
// its commands run through the boxes they open, the tree files, and the deletion animation as the
// student sees it play.

// The parts of a window, by the names its design gives them.
QAction* Accion(const QWidget* ventana, const QString& nombre);
CajaDibujo* Caja(const QWidget* ventana);
QLineEdit* Campo(const QWidget* ventana, const char* nombre);
template<class T>
T* Hijo(const QWidget* ventana, const char* nombre)
{
    return ventana->findChild<T*>(QLatin1String(nombre));
}

// A toolbar's buttons as the student sees them: their captions, with "|" for a separator; their
// hints; whether each can be pressed.
QStringList Botones(const QToolBar* barra);
QStringList Sugerencias(const QToolBar* barra);
QList<bool> Activos(const QToolBar* barra);

// The colour the paint box shows at a point of its logical coordinates.
QRgb Pixel(const QWidget* ventana, int x, int y);
// The paint box's paper.
QRgb Papel(const QWidget* ventana);
// The colour at the centre of a picture of the program's resources, as ":/imagenes/nodo_pez.png".
QRgb ColorDe(const char* recurso);
// The colour at the centre of a node's picture as drawn, or of the picture dx further right (a 2-3
// node's second key).
template<class Nodo>
QRgb ColorEnNodo(const QWidget* ventana, const Nodo* nodo, int dx = 0)
{
    return Pixel(ventana, nodo->X + dx + 16, nodo->Y + 16);
}

// Runs the command; every box that dialogos expects must have appeared and been answered.
void Ejecutar(QAction* accion, Dialogos& dialogos);

// A tree window driven as a student drives it: each command through the boxes it opens. The
// commands it runs by itself carry the window's suffix in their names, as "InsertarAVL" does.
class Alumno
{
public:
    explicit Alumno(QWidget* ventana, const QString& sufijo = QString());

    QAction* Accion(const QString& nombre) const { return ::Accion(ventana_, nombre); }
    void Ejecutar(const QString& accion, Dialogos& dialogos) const { ::Ejecutar(Accion(accion), dialogos); }

    // Each text or element typed into the insertion box in turn.
    void Insertar(const QString& texto) const;
    void Insertar(int elemento) const { Insertar(QString::number(elemento)); }
    void Insertar(const QList<int>& elementos) const;
    void Insertar(std::initializer_list<int> elementos) const { Insertar(QList<int>(elementos)); }
    // A new tree, then the elements inserted.
    void Construir(const QList<int>& elementos) const;
    void Eliminar(int elemento) const;
    // The path typed into the command's file dialog, whose title is given.
    void Guardar(const QString& titulo, const QString& ruta) const;
    void Abrir(const QString& titulo, const QString& ruta) const;

private:
    QString Propia(const char* nombre) const { return QLatin1String(nombre) + sufijo_; }

    QWidget* ventana_;
    QString sufijo_;
};

// Files: Leer gives "(missing)" for a file that cannot be read.
QByteArray Leer(const QString& ruta);
void Escribir(const QString& ruta, const QByteArray& bytes);
// The records of a tree file, as ArbolesDePrueba::Archivo and Archivo123 build them.
inline QByteArray Bytes(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes);
}

// The trees as text: the ordered tree's preorder as its field shows it, and the shapes of
// ArbolesDePrueba and Arboles123.
QString Preorden(const Arbin* arbol);
QString Forma(const A123* arbol);
template<class Nodo>
QString Forma(const Nodo* arbol)
{
    return QString::fromStdString(ArbolesDePrueba::Forma(arbol));
}

// The deletion animation of a window as the student sees it play, tick by tick, from the making of
// this record until it goes: how often the timer ticked, where the projectile flew and where the
// figure stood when it set off.
class Vuelo : public QObject
{
public:
    explicit Vuelo(QWidget* ventana);

    int Ticks = 0;
    bool ProyectilVisto = false;
    int AlturaProyectil = -1; // its top while it flew
    int UltimaX = -1; // its left edge the last time it was seen
    int AlturaFiguraAlLanzar = -1;

    // Whether the projectile flew until it reached x: it was last seen less than one step short.
    bool Alcanzo(int x) const { return ProyectilVisto && UltimaX < x && x <= UltimaX + 10; }
    QString Informe() const;
};

// Presses the window's "Animar" button and waits for the animation to end.
void PulsarAnimar(QWidget* ventana);

// A moment of a wait the window plays, and what the student does then: once the sweep has gone
// past porcentaje, or once the deletion animation's projectile is in the air, accion runs, once,
// from the event loop as a student's command comes. The moment is found from the bar and the
// animation's timer, not from the clock, so it comes at the same point at any speed of the waits.
// It passes unused when this record goes.
class Momento : public QObject
{
public:
    static constexpr int EnElAire = -1;

    // porcentaje: a percentage of the sweep, or EnElAire.
    Momento(QWidget* ventana, int porcentaje, std::function<void()> accion);

    bool Llegado = false;
};
