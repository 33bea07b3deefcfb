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
