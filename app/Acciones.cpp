#include "Acciones.h"

#include <QAbstractButton>
#include <QAction>
#include <QIcon>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <optional>

namespace {

// Lets the window's actions win over the line edits' own key bindings.
class AtajosDeLaVentana : public QObject
{
public:
    explicit AtajosDeLaVentana(QWidget* ventana)
        : QObject(ventana)
        , ventana_(ventana)
    { }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::ShortcutOverride && PerteneceAUnaAccion(*static_cast<QKeyEvent*>(evento))) {
            evento->ignore();
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool PerteneceAUnaAccion(const QKeyEvent& tecla) const
    {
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

// An icon read from its file the first time it is shown: the windows that are not on screen yet
// (all but the main one at start) cost nothing for their pictures.
class IconoDiferido : public QIconEngine
{
public:
    explicit IconoDiferido(const QString& recurso)
        : recurso_(recurso)
    { }

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override
    {
        Icono().paint(pintor, rect, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return Icono().pixmap(tamano, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado, qreal escala) override
    {
        return Icono().pixmap(tamano, escala, modo, estado);
    }
    QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return Icono().actualSize(tamano, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        return Icono().availableSizes(modo, estado);
    }
    QIconEngine* clone() const override { return new IconoDiferido(recurso_); }

private:
    QIcon& Icono()
    {
        if (!icono_)
            icono_ = QIcon(recurso_);
        return *icono_;
    }

    QString recurso_;
    std::optional<QIcon> icono_;
};

bool EstaEnUnMenu(const QAction* item)
{
    for (const QObject* objeto : item->associatedObjects()) {
        if (qobject_cast<const QMenu*>(objeto))
            return true;
    }
    return false;
}

void Enlazar(QAction* item, QAction* accion)
{
    if (EstaEnUnMenu(item) && !accion->shortcut().isEmpty())
        item->setText(item->text() + QLatin1Char('\t') + accion->shortcut().toString(QKeySequence::NativeText));
    const QString sugerencia = item->property("sugerencia").toString();
    item->setToolTip(sugerencia.isEmpty() ? accion->toolTip() : sugerencia);
    item->setCheckable(accion->isCheckable());
    const auto seguir = [item, accion] {
        item->setEnabled(accion->isEnabled());
        item->setChecked(accion->isChecked());
    };
    seguir();
    QObject::connect(accion, &QAction::changed, item, seguir);
    QObject::connect(item, &QAction::triggered, accion, [accion] { accion->trigger(); });
}

void Enlazar(QAbstractButton* boton, QAction* accion)
{
    boton->setText(accion->iconText());
    boton->setToolTip(accion->toolTip());
    const auto seguir = [boton, accion] { boton->setEnabled(accion->isEnabled()); };
    seguir();
    QObject::connect(accion, &QAction::changed, boton, seguir);
    QObject::connect(boton, &QAbstractButton::clicked, accion, [accion] { accion->trigger(); });
}

} // namespace

void PrepararAcciones(QMainWindow* ventana)
{
    const auto todas = ventana->findChildren<QAction*>(Qt::FindDirectChildrenOnly);
    for (QAction* accion : todas) {
        const QString nombre = accion->property("accion").toString();
        if (!nombre.isEmpty() || accion->menu())
            continue;
        if (!accion->property("conComando").toBool())
            accion->setEnabled(false);
        ventana->addAction(accion);
    }
    for (QAction* item : todas) {
        const QString icono = item->property("icono").toString();
        if (!icono.isEmpty())
            item->setIcon(QIcon(new IconoDiferido(icono)));
        const QString nombre = item->property("accion").toString();
        if (nombre.isEmpty())
            continue;
        if (QAction* accion = ventana->findChild<QAction*>(nombre))
            Enlazar(item, accion);
    }
    for (QAbstractButton* boton : ventana->findChildren<QAbstractButton*>()) {
        const QString nombre = boton->property("accion").toString();
        if (QAction* accion = nombre.isEmpty() ? nullptr : ventana->findChild<QAction*>(nombre))
            Enlazar(boton, accion);
    }
    for (QToolBar* barra : ventana->findChildren<QToolBar*>()) {
        for (QToolButton* boton : barra->findChildren<QToolButton*>())
            boton->setMinimumSize(barra->iconSize().width() > 16 ? QSize(56, 56) : QSize(0, 0));
    }
    auto* atajos = new AtajosDeLaVentana(ventana);
    for (QLineEdit* campo : ventana->findChildren<QLineEdit*>())
        campo->installEventFilter(atajos);
}
