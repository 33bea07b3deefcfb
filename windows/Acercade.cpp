#include "Acercade.h"

#include "ui_Acercade.h"

#include <QIcon>
#include <QMouseEvent>

namespace {
const QColor Granate(128, 0, 0);
}

TForm2::TForm2(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    setFixedSize(492, 323);
    // The labels' font: a plain sans serif at 10 points (13 pixels), bold.
    QFont letra = font();
    letra.setPixelSize(13);
    letra.setBold(true);
    for (QLabel* etiqueta : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5}) {
        etiqueta->setFont(letra);
        etiqueta->setAttribute(Qt::WA_TranslucentBackground);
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
    }
    return QDialog::eventFilter(objeto, evento);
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
