#include "app/Marcos.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

void MarcoDeDialogo(QWidget* dialogo)
{
    const Qt::WindowFlags otrosBotones = Qt::WindowMinMaxButtonsHint | Qt::WindowFullscreenButtonHint
        | Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint;
    // CustomizeWindowHint: Qt adds no buttons of its own choice to the ones named here.
    dialogo->setWindowFlags((dialogo->windowFlags() & ~(otrosBotones | Qt::WindowType_Mask)) | Qt::Dialog
                            | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint);
}

int AnchoParaTitulo(const QWidget* ventana, const QString& titulo)
{
    // The platform theme's title-bar font where it names one, else the application's font.
    QFont letra = QApplication::font("QMdiSubWindowTitleBar");
    letra.setBold(true);
    const QFontMetrics medida(letra, ventana);
    // Title-bar buttons are square, as tall as the bar.
    const int boton
        = std::max(ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, ventana), medida.height());
    // The icon, minimise, maximise and close, and one more for the margins around the title.
    constexpr int Botones = 5;
    return medida.horizontalAdvance(titulo) + Botones * boton;
}
