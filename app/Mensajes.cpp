/*
 * Shows the program's modal message boxes, all through Mostrar, which blocks until the box is
 * closed; errors first pass through TextoDeError.
 */
#include "app/Mensajes.h"

#include "app/Marcos.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void Mostrar(QMessageBox::Icon icono, const QString& texto)
{
    QMessageBox caja(icono, QApplication::applicationName(), texto, QMessageBox::Ok, QApplication::activeWindow());
    // Has to come before exec, which shows the box.
    MarcoDeDialogo(&caja);
    caja.exec();
}

} // namespace

void MostrarMensaje(const QString& texto)
{
    Mostrar(QMessageBox::NoIcon, texto);
}

void MostrarError(const QString& mensaje)
{
    Mostrar(QMessageBox::Critical, TextoDeError(mensaje));
}

void MostrarResultadoBusqueda(bool encontrado, const QString& tecleado)
{
    MostrarMensaje(encontrado ? QStringLiteral("El elemento '%1' se encontró en el árbol").arg(tecleado)
                              : QStringLiteral("El elemento '%1' no se encontró en el árbol").arg(tecleado));
}

QString TextoDeError(const QString& mensaje)
{
    // The empty check guards back(). "Clave" gains a stop because 'e' sorts after '.', while
    // "Clave." and "(Clave)" stay unchanged.
    if (!mensaje.isEmpty() && mensaje.back() > QLatin1Char('.'))
        return mensaje + QLatin1Char('.');
    return mensaje;
}
