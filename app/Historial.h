#pragma once

#include "trees/Cambios.h"

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

class QAction;
class QMainWindow;
class QMenu;

// The changes a window's tree went through, to take back and do again: its Editar menu, with
// "Deshacer" (Ctrl+Z) and "Rehacer" (Ctrl+Y, Ctrl+Shift+Z) naming the change they take back or do
// again. Each change keeps the window as it was on its other side, in few bytes (its tree as
// Cambios keeps it). The latest Maximo changes are kept; memory limits them only past a floor: the
// history holds no more than the larger of Piso and the budget the window gives (twice its tree's
// nodes' worth, Cambios::Presupuesto), and only then does the oldest change go first. The latest change is always kept,
// so the last command can be taken back, and taking a change back never drops what can be done again.
class Historial : public QObject
{
    Q_OBJECT

public:
    static constexpr int Maximo = 100;
    static constexpr std::size_t Piso = std::size_t{16} << 20;

    // What a change was, to name it in the menu: "Insertar 45", "Balancear".
    enum class Orden : std::uint8_t
    {
        Insertar,
        Eliminar,
        DestruirArbol,
        EliminarHojas,
        Abrir,
        Nuevo,
        Balancear,
        Armar,
        Asignar,
        ArbolAlAzar,
        InsertarVarios
    };

    // The window on one side of a change: its tree, its caption and what the window keeps besides.
    struct Estado
    {
        Cambios::Version Arbol;
        std::int32_t Elemento = 0; // the AVL window's last element and operation
        std::int32_t Operacion = 0;
        QString Titulo;
    };

    struct Cambio
    {
        Orden Que = Orden::Insertar;
        std::int32_t Clave = 0; // the element inserted or deleted
        Estado Otro; // the window on the change's other side

        QString Nombre() const;
    };

    // The Editar menu goes after the window's "&Archivo" menu, or first.
    explicit Historial(QMainWindow* ventana);

    // A change just made, with the window as it was before it; nothing can be done again after it.
    void Registrar(Cambio cambio, std::size_t presupuesto);
    // The change to take back (or do again), taken out of the history; the window goes to its
    // other side, puts there the side it left, and hands it back with Deshecho (or Rehecho).
    std::optional<Cambio> ParaDeshacer();
    std::optional<Cambio> ParaRehacer();
    void Deshecho(Cambio cambio, std::size_t presupuesto);
    void Rehecho(Cambio cambio, std::size_t presupuesto);
    void Vaciar();

    // The Editar menu, for the window's own items after Deshacer and Rehacer.
    QMenu* Menu() const { return menu_; }

    int Hechos() const { return static_cast<int>(hechos_.size()); }
    int Deshechos() const { return static_cast<int>(deshechos_.size()); }
    // The memory the history holds: its changes and the copies they keep. A caption shared with
    // the change before (Qt's strings share their text when copied) is counted once.
    std::size_t Bytes() const;

signals:
    void Deshacer();
    void Rehacer();

private:
    // Drops the oldest changes past Maximo, then while the history holds more than its limit; the
    // changes to do again are dropped only when tambienRehacer allows it.
    void Recortar(std::size_t presupuesto, bool tambienRehacer);
    void Actualizar();

    QMenu* menu_;
    QAction* deshacer_;
    QAction* rehacer_;
    std::deque<Cambio> hechos_;
    std::deque<Cambio> deshechos_;
};
