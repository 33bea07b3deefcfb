#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QEvent;
class QFrame;
class QGridLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QWidget;

// "Datos del Árbol" in the Ver menu (off at start): a small panel over the top-right corner of the
// drawing area with the tree's figures, one row each, a name and its value. It stands over the area
// as its child, so the area keeps its size; while the steps' log shows, it goes to the bottom of the
// right side, below the log, and the log ends above it. The figures are asked for only while the
// panel shows: a window's commands cost nothing more while it is off. Each value is a label whose
// accessible name is its row read whole ("Nodos: 15"), so a screen reader reads it.
class DatosDelArbol : public QObject
{
    Q_OBJECT

public:
    struct Fila
    {
        QString Clave; // the value label's object name: "Dato" and this
        QString Nombre; // "Nodos"
        QString Valor; // "15"
    };
    using Figuras = std::function<QList<Fila>()>;

    // The item goes into menu, after a separator, before antes (at the end for none); the panel
    // stands over area. Made once the steps' player stands over area.
    DatosDelArbol(QMainWindow* ventana, QMenu* menu, QAction* antes, QWidget* area, Figuras figuras);

    QWidget* Panel() const;

    QAction* Accion() const { return mostrar_; }
    bool Mostrado() const;
    // The figures asked for again and shown, when the panel shows.
    void Actualizar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Colocar();

    QWidget* area_;
    Figuras figuras_;
    QAction* mostrar_;
    QPointer<QFrame> panel_;
    QGridLayout* filas_ = nullptr;
    QList<Fila> mostradas_;
    QList<QLabel*> etiquetas_;
};
