#include "Pedir.h"

#include "Conversion.h"

#include <QInputDialog>

std::optional<Elemento> PedirElemento(QWidget* ventana, const QString& titulo, const QString& indicacion)
{
    QInputDialog caja(ventana);
    caja.setObjectName(QStringLiteral("CajaEntrada"));
    caja.setWindowTitle(titulo);
    caja.setLabelText(indicacion);
    caja.setTextValue(QString());
    if (caja.exec() != QDialog::Accepted || caja.textValue().isEmpty())
        return std::nullopt;
    const QString tecleado = caja.textValue();
    return Elemento{tecleado, ConvertirEntero(tecleado.toStdString())};
}

std::optional<Elemento> PedirParaInsertar(QWidget* ventana)
{
    return PedirElemento(ventana, QStringLiteral("Insertar Elemento"), QStringLiteral("Digite elemento a insertar"));
}

std::optional<Elemento> PedirParaBuscar(QWidget* ventana)
{
    return PedirElemento(ventana, QStringLiteral("Buscar Elemento"), QStringLiteral("Digite elemento a buscar"));
}

std::optional<Elemento> PedirParaEliminar(QWidget* ventana)
{
    return PedirElemento(ventana, QStringLiteral("Eliminar Elemento"), QStringLiteral("Digite elemento a eliminar"));
}
