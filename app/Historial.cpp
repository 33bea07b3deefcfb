/*
 * Holds the changes made to a window's tree as two stacks, and shows the top of each in the Editar
 * menu. The menu actions only emit signals. The window answers by taking a change out with
 * ParaDeshacer or ParaRehacer, swapping its state with the one inside, and handing it back through
 * Deshecho or Rehecho, which push it on the opposite stack. Between those two calls the change is
 * in neither stack and the menu still shows the earlier state.
 */
#include "app/Historial.h"

#include "app/Mensajes.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

QString Historial::Cambio::Nombre() const
{
    switch (Que) {
    case Orden::Insertar:
        return QStringLiteral("Insertar %1").arg(Clave);
    case Orden::Eliminar:
        return QStringLiteral("Eliminar %1").arg(Clave);
    case Orden::DestruirArbol:
        return QStringLiteral("Destruir Arbol");
    case Orden::EliminarHojas:
        return QStringLiteral("Eliminar Hojas");
    case Orden::Abrir:
        return QStringLiteral("Abrir");
    case Orden::Nuevo:
        return QStringLiteral("Nuevo");
    case Orden::Balancear:
        return QStringLiteral("Balancear");
    case Orden::Armar:
        return QStringLiteral("Armar");
    case Orden::Asignar:
        return QStringLiteral("Asignar");
    case Orden::ArbolAlAzar:
        return QStringLiteral("Árbol al Azar");
    case Orden::InsertarVarios:
        return QStringLiteral("Insertar Varios");
    }
    return QString();
}

Historial::Historial(QMainWindow* ventana)
    : QObject(ventana)
{
    menu_ = new QMenu(QStringLiteral("&Editar"), ventana);
    QMenu* menu = menu_;
    menu->setObjectName(QStringLiteral("MenuEditar"));
    deshacer_ = new QAction(QStringLiteral("&Deshacer"), ventana);
    deshacer_->setObjectName(QStringLiteral("Deshacer"));
    deshacer_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    rehacer_ = new QAction(QStringLiteral("&Rehacer"), ventana);
    rehacer_->setObjectName(QStringLiteral("Rehacer"));
    rehacer_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Slots connected directly to the signal run inside Conectar's guard, so what they throw ends
    // in the error box.
    Conectar(deshacer_, [this] { emit Deshacer(); });
    Conectar(rehacer_, [this] { emit Rehacer(); });
    for (QAction* accion : {deshacer_, rehacer_}) {
        menu->addAction(accion);
        ventana->addAction(accion);
    }

    QMenuBar* barra = ventana->menuBar();
    const QList<QAction*> menus = barra->actions();
    QAction* despues = menus.isEmpty() ? nullptr : menus.constFirst();
    for (int i = 0; i < menus.size(); ++i) {
        // With &Archivo last, value(i + 1) is out of range and gives null, which makes insertMenu
        // append. Without an &Archivo, despues stays the first menu.
        if (menus[i]->text() == QLatin1String("&Archivo"))
            despues = menus.value(i + 1);
    }
    barra->insertMenu(despues, menu);
    Actualizar();
}

void Historial::Registrar(Cambio cambio, std::size_t presupuesto)
{
    // Cleared before trimming, so the discarded changes don't count against the budget.
    deshechos_.clear();
    hechos_.push_back(std::move(cambio));
    Recortar(presupuesto, true);
    Actualizar();
}

std::optional<Historial::Cambio> Historial::ParaDeshacer()
{
    if (hechos_.empty())
        return std::nullopt;
    Cambio cambio = std::move(hechos_.back());
    hechos_.pop_back();
    return cambio;
}

std::optional<Historial::Cambio> Historial::ParaRehacer()
{
    if (deshechos_.empty())
        return std::nullopt;
    Cambio cambio = std::move(deshechos_.back());
    deshechos_.pop_back();
    return cambio;
}

void Historial::Deshecho(Cambio cambio, std::size_t presupuesto)
{
    deshechos_.push_back(std::move(cambio));
    // With false, trimming stops once a single change is left to take back, even if the history is
    // still over its limit.
    Recortar(presupuesto, false);
    Actualizar();
}

void Historial::Rehecho(Cambio cambio, std::size_t presupuesto)
{
    hechos_.push_back(std::move(cambio));
    Recortar(presupuesto, true);
    Actualizar();
}

void Historial::Vaciar()
{
    hechos_.clear();
    deshechos_.clear();
    Actualizar();
}

std::size_t Historial::Bytes() const
{
    std::size_t bytes = 0;
    const QString* titulo = nullptr;
    for (const auto* lista : {&hechos_, &deshechos_}) {
        bytes += lista->size() * sizeof(Cambio);
        for (const Cambio& cambio : *lista) {
            // Only neighbours are compared, the last of hechos_ with the first of deshechos_
            // included: captions A, A, B, A, where the A's share their text, count A twice.
            if (!titulo || !cambio.Otro.Titulo.isSharedWith(*titulo))
                bytes += static_cast<std::size_t>(cambio.Otro.Titulo.capacity()) * sizeof(QChar);
            titulo = &cambio.Otro.Titulo;
            if (const auto& copia = cambio.Otro.Arbol.Datos)
                bytes += sizeof(*copia) + copia->Arbol.capacity() + copia->Extra.capacity();
        }
    }
    return bytes;
}

void Historial::Recortar(std::size_t presupuesto, bool tambienRehacer)
{
    while (static_cast<int>(hechos_.size()) > Maximo)
        hechos_.pop_front();
    while (static_cast<int>(deshechos_.size()) > Maximo)
        deshechos_.pop_front();
    // The change furthest from the present tree goes first: the oldest one, then what can be done
    // again; the one nearest the present stays.
    const std::size_t limite = std::max(Piso, presupuesto);
    // The front of deshechos_ was undone first, so it is the furthest ahead of the present tree.
    // With 3 done and 2 undone and the limit still exceeded, two done changes go, then, if
    // allowed, the undone ones from the front; the last change left stays however large it is.
    while (Bytes() > limite && hechos_.size() + deshechos_.size() > 1) {
        if (hechos_.size() > 1 || (deshechos_.empty() && !hechos_.empty()))
            hechos_.pop_front();
        else if (tambienRehacer)
            deshechos_.pop_front();
        else
            break;
    }
}

// Must run after each update of the stacks: the labels are copies of the names at their backs,
// such as "&Deshacer Insertar 45".
void Historial::Actualizar()
{
    deshacer_->setEnabled(!hechos_.empty());
    deshacer_->setText(hechos_.empty() ? QStringLiteral("&Deshacer")
                                       : QStringLiteral("&Deshacer ") + hechos_.back().Nombre());
    rehacer_->setEnabled(!deshechos_.empty());
    rehacer_->setText(deshechos_.empty() ? QStringLiteral("&Rehacer")
                                         : QStringLiteral("&Rehacer ") + deshechos_.back().Nombre());
}
