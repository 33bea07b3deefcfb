/*
 * Finishes a loaded window by tying its actions to the controls that show or run them.
 * PrepararAcciones first notes which actions merely stand for a command, so that only the others
 * join the window's own list; it then links each representative to its command through
 * Representar, and last puts one shared event filter on the line edits. State goes from command to
 * representative through QAction::changed, and activation comes back through trigger(). The filter
 * looks at the window's list on each key, so it follows actions as they are enabled and disabled.
 */
#include "app/Acciones.h"

#include "app/IconoDiferido.h"

#include <QAbstractButton>
#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace {

// Lets the window's actions win over the line edits' own key bindings.
class AtajosDeLaVentana : public QObject
{
public:
    explicit AtajosDeLaVentana(QWidget* ventana)
        : QObject(ventana)
        , ventana_(ventana)
    { }

    // Qt offers a key first as ShortcutOverride: accepting it means the field wants the key and a
    // KeyPress follows, while leaving it ignored lets the shortcuts have it. Returning true in
    // both cases keeps the line edit from giving its own answer.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::ShortcutOverride && evento->type() != QEvent::KeyPress)
            return QObject::eventFilter(objeto, evento);
        // The cast holds because both event types let through above are delivered as QKeyEvent.
        const auto& tecla = *static_cast<QKeyEvent*>(evento);
        auto* campo = qobject_cast<QLineEdit*>(objeto);
        const Edicion edicion = campo ? EdicionDe(*campo, tecla) : Edicion::Ninguna;
        if (evento->type() == QEvent::ShortcutOverride) {
            if (edicion != Edicion::Ninguna) {
                evento->accept(); // the field keeps the keys: no shortcut fires
                return true;
            }
            if (PerteneceAUnaAccion(tecla)) {
                evento->ignore();
                return true;
            }
        } else if (edicion != Edicion::Ninguna && !EsDeLaPlataforma(tecla)) {
            // A key the field itself does not know for this (Ctrl+Y where the platform redoes
            // with Ctrl+Shift+Z): it is done here.
            if (edicion == Edicion::Deshacer)
                campo->undo();
            else
                campo->redo();
            // The press ends here, so the field does not handle the same key a second time.
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    enum class Edicion
    {
        Ninguna,
        Deshacer,
        Rehacer
    };

    // A field with typing to take back or do again keeps the keys that do so for itself: Ctrl+Z,
    // and Ctrl+Y or Ctrl+Shift+Z, besides the platform's own.
    static Edicion EdicionDe(const QLineEdit& campo, const QKeyEvent& tecla)
    {
        if (campo.isReadOnly())
            return Edicion::Ninguna;
        const QKeyCombination combinacion = tecla.keyCombination();
        const bool deshacer = tecla.matches(QKeySequence::Undo) || combinacion == (Qt::CTRL | Qt::Key_Z);
        const bool rehacer = tecla.matches(QKeySequence::Redo) || combinacion == (Qt::CTRL | Qt::Key_Y)
            || combinacion == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        // What the field can do now decides: with nothing to undo, Ctrl+Z gives Ninguna, and an
        // enabled window action that owns it may run.
        if (deshacer && campo.isUndoAvailable())
            return Edicion::Deshacer;
        if (rehacer && campo.isRedoAvailable())
            return Edicion::Rehacer;
        return Edicion::Ninguna;
    }

    static bool EsDeLaPlataforma(const QKeyEvent& tecla)
    {
        return tecla.matches(QKeySequence::Undo) || tecla.matches(QKeySequence::Redo);
    }

    bool PerteneceAUnaAccion(const QKeyEvent& tecla) const
    {
        // The keypad flag is taken out so that a key on the numeric pad equals a shortcut written
        // without it. Sequences are compared whole, so a shortcut of several strokes does not
        // match its first one.
        const QKeySequence secuencia(tecla.keyCombination().key()
                                     | (tecla.modifiers() & ~Qt::KeypadModifier & Qt::KeyboardModifierMask));
        for (const QAction* accion : ventana_->actions()) {
            if (accion->isEnabled() && accion->shortcuts().contains(secuencia))
                return true;
        }
        return false;
    }

    QWidget* ventana_;
};

bool EstaEnUnMenu(const QAction* item)
{
    for (const QObject* objeto : item->associatedObjects()) {
        if (qobject_cast<const QMenu*>(objeto))
            return true;
    }
    return false;
}

// The shortcut is only text after a tab, which a menu sets in its shortcut column: "&Abrir..."
// with Ctrl+O becomes "&Abrir...", tab, "Ctrl+O". Being appended, it needs this to run once per
// item.
void Representar(QAction* item, QAction* comando)
{
    if (EstaEnUnMenu(item) && !comando->shortcut().isEmpty())
        item->setText(item->text() + QLatin1Char('\t') + comando->shortcut().toString(QKeySequence::NativeText));
    item->setCheckable(comando->isCheckable());
    // An item of a command without a check mark keeps its own (the AVL window's toolbar choice),
    // also when the command is held off and back.
    const auto seguir = [item, comando] {
        item->setEnabled(comando->isEnabled());
        if (comando->isCheckable())
            item->setChecked(comando->isChecked());
    };
    // The first call copies the present state, since changed reports only later changes.
    seguir();
    QObject::connect(comando, &QAction::changed, item, seguir);
    // A checkable item has already flipped itself when triggered arrives; the command then flips
    // too, and seguir sets the item to the command's state. setChecked does not emit triggered, so
    // this does not loop.
    QObject::connect(item, &QAction::triggered, comando, [comando] { comando->trigger(); });
}

// Caption and hint are copied once, here; afterwards only the enabled state follows the command.
void Representar(QAbstractButton* boton, QAction* comando)
{
    boton->setText(comando->iconText());
    boton->setToolTip(comando->toolTip());
    const auto seguir = [boton, comando] { boton->setEnabled(comando->isEnabled()); };
    seguir();
    QObject::connect(comando, &QAction::changed, boton, seguir);
    QObject::connect(boton, &QAbstractButton::clicked, comando, [comando] { comando->trigger(); });
}

} // namespace

void PrepararAcciones(QMainWindow* ventana, std::initializer_list<Representante> representantes)
{
    QSet<const QAction*> itemsQueRepresentan;
    for (const Representante& r : representantes) {
        // get_if gives null for a push button, so only actions enter the set.
        if (auto* const* item = std::get_if<QAction*>(&r.item))
            itemsQueRepresentan << *item;
    }
    for (QAction* accion : ventana->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        const QString icono = accion->property("icono").toString();
        if (!icono.isEmpty()) {
            const QString pequeno = accion->property("iconoPequeno").toString();
            std::function<QIcon()> hacerPequeno;
            if (!pequeno.isEmpty())
                hacerPequeno = [pequeno] { return QIcon(pequeno); };
            accion->setIcon(QIcon(new IconoDiferido([icono] { return QIcon(icono); }, hacerPequeno)));
            accion->setIconVisibleInMenu(false);
        }
        // Being in the window's list gives an action its window-wide shortcut and lets
        // PerteneceAUnaAccion find it. Submenu openers and representatives stay out.
        if (!accion->menu() && !itemsQueRepresentan.contains(accion))
            ventana->addAction(accion);
    }
    for (const Representante& r : representantes)
        std::visit([&r](auto* item) { Representar(item, r.comando); }, r.item);
    for (QToolBar* barra : ventana->findChildren<QToolBar*>()) {
        // Icons wider than 16 pixels get buttons of at least 56 x 56; at 16 or less, the 0 x 0
        // minimum leaves the size to the layout.
        for (QToolButton* boton : barra->findChildren<QToolButton*>())
            boton->setMinimumSize(barra->iconSize().width() > 16 ? QSize(56, 56) : QSize(0, 0));
    }
    // The window owns the filter. Only line edits that exist at this point receive it.
    auto* atajos = new AtajosDeLaVentana(ventana);
    for (QLineEdit* campo : ventana->findChildren<QLineEdit*>())
        campo->installEventFilter(atajos);
}
