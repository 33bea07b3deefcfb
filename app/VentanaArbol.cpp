#include "VentanaArbol.h"

#include "Mensajes.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>

namespace {
QPointer<QWidget> ventanaPrincipal;
}

VentanaArbol::VentanaArbol(QWidget* padre)
    : QMainWindow(padre)
{ }

void VentanaArbol::MostrarModal()
{
    setWindowModality(Qt::ApplicationModal);
    QEventLoop espera;
    connect(this, &VentanaArbol::Cerrada, &espera, &QEventLoop::quit);
    show();
    espera.exec();
}

void VentanaArbol::FijarPrincipal(QWidget* principal)
{
    ventanaPrincipal = principal;
}

QWidget* VentanaArbol::Principal()
{
    return ventanaPrincipal;
}

void VentanaArbol::closeEvent(QCloseEvent* evento)
{
    Proteger([this] { FormClose(); });
    evento->accept();
    emit Cerrada();
}
