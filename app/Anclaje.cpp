/*
 * Repositions a child widget whenever its parent is resized. Each Ancla stores the child's design
 * rectangle and its right and bottom margins, then works out every new rectangle from those and
 * not from the current one, so repeated resizes do not add up errors. The child needs its parent
 * and its design geometry before Anclar is called.
 */
#include "Anclaje.h"

#include <QEvent>
#include <QWidget>

namespace {

class Ancla : public QObject
{
public:
    // QRect::right() is the last pixel inside, hence the extra 1: in a parent 400 wide, a child at
    // 300 with width 80 ends at 379 and keeps a margin of 20.
    Ancla(QWidget* hijo, Qt::Edges bordes, QSize disenoPadre)
        : QObject(hijo)
        , hijo_(hijo)
        , bordes_(bordes)
        , diseno_(hijo->geometry())
        , derecha_(disenoPadre.width() - diseno_.right() - 1)
        , abajo_(disenoPadre.height() - diseno_.bottom() - 1)
    {
        // Until the parent gets its first size (at the latest when it is shown) the design stands.
        hijo->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == hijo_->parentWidget() && evento->type() == QEvent::Resize)
            Ajustar(hijo_->parentWidget()->size());
        return QObject::eventFilter(objeto, evento);
    }

private:
    void Ajustar(QSize padre)
    {
        QRect r = diseno_;
        if (bordes_ & Qt::RightEdge) {
            const int derecha = padre.width() - derecha_;
            if (bordes_ & Qt::LeftEdge)
                r.setRight(derecha - 1);
            else
                r.moveRight(derecha - 1);
        }
        if (bordes_ & Qt::BottomEdge) {
            const int abajo = padre.height() - abajo_;
            if (bordes_ & Qt::TopEdge)
                r.setBottom(abajo - 1);
            else
                r.moveBottom(abajo - 1);
        }
        hijo_->setGeometry(r);
    }

    QWidget* hijo_;
    Qt::Edges bordes_;
    QRect diseno_;
    int derecha_;
    int abajo_;
};

} // namespace

void Anclar(QWidget* hijo, Qt::Edges bordes, QSize disenoPadre)
{
    // The child owns the Ancla and deletes it with itself.
    new Ancla(hijo, bordes, disenoPadre);
}
