#include "windows/Acercade.h"

#include "Version.h"
#include "app/Marcos.h"
#include "ui_Acercade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

namespace {

const QColor Granate(128, 0, 0);

// Where the window opens, each time it is shown: the top-left corner of its frame on the screen.
const QPoint Posicion(270, 190);

// Widens a label that its text does not fit, keeping it where the form puts it: a centred label
// grows on both sides, any other to the right.
void AjustarAlTexto(QLabel* etiqueta)
{
    const QSize necesita = etiqueta->sizeHint();
    QRect lugar = etiqueta->geometry();
    const int falta = necesita.width() - lugar.width();
    if (falta > 0 && (etiqueta->alignment() & Qt::AlignHCenter))
        lugar.adjust(-falta / 2, 0, falta - falta / 2, 0);
    else if (falta > 0)
        lugar.setWidth(necesita.width());
    lugar.setHeight(std::max(lugar.height(), necesita.height()));
    etiqueta->setGeometry(lugar);
}

// "Aceptar" is a label that acts as a button: screen readers are told it is one, and can press it
// as the keyboard does.
class AceptarAccesible : public QAccessibleWidget
{
public:
    explicit AceptarAccesible(QWidget* etiqueta)
        : QAccessibleWidget(etiqueta, QAccessible::Button)
    { }

    QString text(QAccessible::Text clase) const override
    {
        if (clase == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(clase);
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& accion) override
    {
        if (accion != pressAction())
            return QAccessibleWidget::doAction(accion);
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &tecla);
    }
};

QAccessibleInterface* AccesoAAceptar(const QString& clase, QObject* objeto)
{
    auto* etiqueta = qobject_cast<QLabel*>(objeto);
    if (clase == QLatin1String("QLabel") && etiqueta && etiqueta->objectName() == QLatin1String("Label5")
        && qobject_cast<TForm2*>(etiqueta->window()))
        return new AceptarAccesible(etiqueta);
    return nullptr;
}

} // namespace

TForm2::TForm2(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    // Before the form is built: an interface, once made for the label, is kept.
    static const bool accesible = (QAccessible::installFactory(AccesoAAceptar), true);
    (void)accesible;
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Acerca de... Quelmira"));
    MarcoDeDialogo(this);
    setFixedSize(492, 323);
}

void TForm2::Construir()
{
    if (ui)
        return;
    ui = std::make_unique<Ui::TForm2>();
    ui->setupUi(this);
    // The program's one version, the build's: project()'s and the number of commits.
    ui->Label4->setText(ui->Label4->text().arg(QStringLiteral(QUELMIRA_VERSION)));
    // The labels' font: a plain sans serif at 10 points (13 pixels), bold.
    QFont letra = font();
    letra.setPixelSize(13);
    letra.setBold(true);
    for (QLabel* etiqueta : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5}) {
        etiqueta->setFont(letra);
        etiqueta->setAttribute(Qt::WA_TranslucentBackground);
        AjustarAlTexto(etiqueta);
    }
    for (QWidget* fuente : {static_cast<QWidget*>(ui->Image1), static_cast<QWidget*>(ui->Label5)}) {
        fuente->setMouseTracking(true);
        fuente->installEventFilter(this);
    }
}

TForm2::~TForm2() = default;

bool TForm2::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseMove) {
        if (objeto == ui->Label5)
            Label5MouseMove();
        else if (objeto == ui->Image1)
            Image1MouseMove();
    } else if (objeto == ui->Label5 && evento->type() == QEvent::MouseButtonRelease
               && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        Label5Click();
        return true;
    } else if (objeto == ui->Label5 && evento->type() == QEvent::KeyPress) {
        // "Aceptar" takes the focus, and Enter and Space press it, as they press a button.
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            Label5Click();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TForm2::setVisible(bool visible)
{
    // A dialog that has not been moved opens centred over its parent; this one has its own place.
    // Once the window has been shown, move() places the client area, with the frame's border
    // converted to logical pixels: at a scale of 2 a one-pixel border is half a pixel, and the
    // frame lands a pixel off. Asking for the frame's position as well lets the window manager
    // put the frame itself exactly there.
    if (visible)
        Construir();
    const bool abrir = visible && !isVisible();
    if (abrir)
        move(Posicion);
    QDialog::setVisible(visible);
    if (abrir && windowHandle())
        windowHandle()->setFramePosition(Posicion);
}

// The picture is read when the window is first shown, not while the program starts.
void TForm2::showEvent(QShowEvent* evento)
{
    if (ui->Image1->pixmap().isNull())
        ui->Image1->setPixmap(
            QIcon(QStringLiteral(":/imagenes/acercade.png")).pixmap(ui->Image1->size(), devicePixelRatioF()));
    QDialog::showEvent(evento);
}

void TForm2::Label5MouseMove()
{
    ColorDeAceptar(Granate);
}

void TForm2::Image1MouseMove()
{
    ColorDeAceptar(palette().color(QPalette::WindowText));
}

void TForm2::Label5Click()
{
    close();
    ColorDeAceptar(palette().color(QPalette::WindowText));
}

void TForm2::ColorDeAceptar(const QColor& color)
{
    QPalette paleta = ui->Label5->palette();
    paleta.setColor(QPalette::WindowText, color);
    ui->Label5->setPalette(paleta);
}
