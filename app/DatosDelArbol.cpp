/*
 * Keeps a small panel of figures standing over a drawing area and in step with what surrounds it.
 * The checkable action holds the on/off state: toggling it fills, shows and places the panel.
 * Actualizar asks the callback for the rows, makes new labels only when the set of rows differs,
 * and ends in Colocar. Colocar works out the position from the area's scroll bars and named
 * siblings, and eventFilter calls it again when one of those changes. The siblings are looked up
 * once, in the constructor, so they must already be children of the area by then to be watched.
 */
#include "app/DatosDelArbol.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPalette>
#include <QScrollBar>
#include <algorithm>

namespace {

// The distance from the area's edges and from the log.
constexpr int Separacion = 4;

} // namespace

DatosDelArbol::DatosDelArbol(QMainWindow* ventana, QMenu* menu, QAction* antes, QWidget* area, Figuras figuras)
    : QObject(ventana)
    , area_(area)
    , figuras_(std::move(figuras))
{
    menu->insertSeparator(antes);
    mostrar_ = new QAction(QStringLiteral("&Datos del Árbol"), ventana);
    mostrar_->setObjectName(QStringLiteral("DatosDelArbol"));
    mostrar_->setCheckable(true);
    menu->insertAction(antes, mostrar_);
    ventana->addAction(mostrar_);

    panel_ = new QFrame(area);
    panel_->setObjectName(QStringLiteral("PanelDatos"));
    panel_->setAccessibleName(QStringLiteral("Datos del Árbol"));
    panel_->setFrameShape(QFrame::StyledPanel);
    // A child widget paints no background of its own by default, so without this the drawing would
    // show through between the labels.
    panel_->setAutoFillBackground(true);
    QPalette colores = panel_->palette();
    colores.setColor(QPalette::Window, QColor(240, 248, 255));
    colores.setColor(QPalette::WindowText, Qt::black);
    panel_->setPalette(colores);
    QFont letra = QApplication::font();
    // A font whose size was set in pixels answers -1 here and is left as it is. Otherwise 9 points
    // become 8, and 7.5 stop at 7.
    if (letra.pointSizeF() > 0)
        letra.setPointSizeF(std::max(7.0, letra.pointSizeF() - 1));
    panel_->setFont(letra);
    filas_ = new QGridLayout(panel_);
    filas_->setContentsMargins(6, 3, 6, 3);
    filas_->setHorizontalSpacing(8);
    filas_->setVerticalSpacing(1);
    panel_->hide();

    area->installEventFilter(this);
    for (QScrollBar* barra : area->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        barra->installEventFilter(this);
    // What stands over the area with the panel: the steps' log, their strip and controls.
    for (const char* nombre : {"RegistroPasos", "FranjaPasos", "ControlesPasos"}) {
        if (QWidget* otro = area->findChild<QWidget*>(QLatin1String(nombre), Qt::FindDirectChildrenOnly))
            otro->installEventFilter(this);
    }

    connect(mostrar_, &QAction::toggled, this, [this](bool mostrar) {
        // The panel is the area's child and goes with it, while this object belongs to the window;
        // the QPointer turns null in between.
        if (!panel_)
            return;
        // The action is already checked when toggled arrives, so Actualizar does its work. The
        // panel is still hidden, though, and the Colocar at its end returns at once; that is why
        // it is called again below, after the panel shows.
        if (mostrar)
            Actualizar();
        panel_->setVisible(mostrar);
        if (mostrar)
            Colocar();
    });
}

QWidget* DatosDelArbol::Panel() const
{
    return panel_;
}

bool DatosDelArbol::Mostrado() const
{
    return mostrar_->isChecked();
}

void DatosDelArbol::Actualizar()
{
    if (!panel_ || !Mostrado())
        return;
    const QList<Fila> nuevas = figuras_();
    // Only keys and names are compared: when just the values change, the labels stay and get new
    // text.
    bool mismas = nuevas.size() == mostradas_.size();
    for (qsizetype i = 0; mismas && i < nuevas.size(); ++i)
        mismas = nuevas[i].Clave == mostradas_[i].Clave && nuevas[i].Nombre == mostradas_[i].Nombre;
    if (!mismas) {
        // Other rows: the labels made afresh.
        while (QLayoutItem* item = filas_->takeAt(0)) {
            // takeAt hands over the item alone, and deleting the item does not delete its label,
            // so both go here.
            delete item->widget();
            delete item;
        }
        // These pointers now lead to deleted labels, and the loop below needs etiquetas_[i] to be
        // the value of row i.
        etiquetas_.clear();
        for (qsizetype i = 0; i < nuevas.size(); ++i) {
            const int fila = static_cast<int>(i);
            auto* nombre = new QLabel(nuevas[i].Nombre + QLatin1Char(':'), panel_);
            auto* valor = new QLabel(panel_);
            valor->setObjectName(QStringLiteral("Dato") + nuevas[i].Clave);
            valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            valor->setTextFormat(Qt::PlainText);
            nombre->setBuddy(valor);
            filas_->addWidget(nombre, fila, 0);
            filas_->addWidget(valor, fila, 1);
            etiquetas_ << valor;
        }
    }
    for (qsizetype i = 0; i < nuevas.size(); ++i) {
        QLabel* valor = etiquetas_[i];
        const QString leido = nuevas[i].Nombre + QStringLiteral(": ") + nuevas[i].Valor;
        // Rows that read the same are not touched, so only real changes reach the screen and the
        // screen reader.
        if (valor->text() != nuevas[i].Valor || valor->accessibleName() != leido) {
            valor->setText(nuevas[i].Valor);
            valor->setAccessibleName(leido);
        }
    }
    mostradas_ = nuevas;
    panel_->adjustSize();
    // A longer value widens the panel, which must then move left to keep its distance from the
    // right edge.
    Colocar();
}

void DatosDelArbol::Colocar()
{
    if (!panel_ || !panel_->isVisible())
        return;
    // Inside the scroll bars that stand over the area's edges, above the steps' strip and controls.
    int derecha = area_->width();
    int fondo = area_->height();
    for (const QScrollBar* barra : area_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (!barra->isVisible())
            continue;
        if (barra->orientation() == Qt::Vertical)
            derecha = std::min(derecha, barra->x());
        else
            fondo = std::min(fondo, barra->y());
    }
    for (const char* nombre : {"FranjaPasos", "ControlesPasos"}) {
        const QWidget* otro = area_->findChild<QWidget*>(QLatin1String(nombre), Qt::FindDirectChildrenOnly);
        // A strip or control counts only if it reaches the columns the panel takes. With derecha
        // at 800 and a panel 120 wide, one whose right edge is at 676 or beyond raises the bottom;
        // one that ends at 500 does not.
        if (otro && otro->isVisible() && otro->geometry().right() >= derecha - panel_->width() - Separacion)
            fondo = std::min(fondo, otro->y());
    }
    const QSize tamano = panel_->sizeHint();
    const QWidget* registro = area_->findChild<QWidget*>(QStringLiteral("RegistroPasos"), Qt::FindDirectChildrenOnly);
    const bool debajo = registro && registro->isVisible();
    const int x = std::max(0, derecha - tamano.width() - Separacion);
    // With the log visible, a fondo of 600 and a height of 80 give 516. In an area too small for
    // the panel, the 0 keeps its top-left corner in sight and lets the rest be cut.
    const int y = debajo ? std::max(0, fondo - tamano.height() - Separacion) : Separacion;
    const QRect zona(x, y, tamano.width(), tamano.height());
    if (panel_->geometry() != zona)
        panel_->setGeometry(zona);
    panel_->raise();
}

bool DatosDelArbol::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        // Colocar moves and resizes the panel, so the panel's own events must not lead back to it.
        if (objeto != panel_)
            Colocar();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}
