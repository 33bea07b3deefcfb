#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMainWindow;

// The changes a window's tree went through, to take back and do again: its Editar menu, with
// "Deshacer" (Ctrl+Z) and "Rehacer" (Ctrl+Y, Ctrl+Shift+Z) naming the change they take back or do
// again. Each change keeps the window as it was on its other side, in few bytes: the tree as a
// compact copy (Instantanea, a few bytes per node), or, for an insertion into an ordered tree,
// only the key, since taking the new leaf out gives the tree back exactly. The latest Maximo changes
// are kept; memory limits them only past a floor: the history holds no more than the larger of Piso
// and the budget the window gives (twice its tree's nodes' worth), and only then does the oldest
// change go first. The latest change is always kept, so the last command can be taken back, and
// taking a change back never drops what can be done again.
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
        Asignar
    };

    // The window on one side of a change.
    struct Estado
    {
        enum class Forma : std::uint8_t
        {
            Arbol, // the tree is the one kept in Datos (a compact copy)
            SinHoja, // the tree is the present one with the leaf Clave taken out
            ConHoja, // the tree is the present one with Clave inserted
            // The present tree with the subtree in one place replaced by the one kept in Datos: the
            // place below the node of key Padre, on its Lado (1 its Izq, 2 its Der). A deletion from
            // an ordered tree changes nothing outside the subtree of the node that goes.
            Subarbol
        };
        // A tree kept whole, and what else of the window goes with it (the syntax window's table).
        struct Copia
        {
            std::string Arbol;
            std::string Extra;
        };
        Forma Como = Forma::Arbol;
        std::int32_t Clave = 0;
        std::int32_t Elemento = 0; // the AVL window's last element and operation
        std::int32_t Operacion = 0;
        std::int32_t Padre = 0;
        std::uint8_t Lado = 0;
        bool ConPadre = false; // the subtree's root had its parent link set
        QString Titulo;
        std::shared_ptr<const Copia> Datos;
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

    QAction* deshacer_;
    QAction* rehacer_;
    std::deque<Cambio> hechos_;
    std::deque<Cambio> deshechos_;
};
