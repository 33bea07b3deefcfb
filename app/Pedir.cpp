#include "app/Pedir.h"

#include "app/Conversion.h"
#include "app/Marcos.h"

#include <QBoxLayout>
#include <QInputDialog>

namespace {

// As wide as the title bar needs to show the whole title, which a window manager cuts otherwise,
// and of a fixed size: a larger box would only show a wider field.
void Dimensionar(QInputDialog& caja)
{
    caja.adjustSize(); // lays the box out
    const int ancho = AnchoParaTitulo(&caja, caja.windowTitle());
    if (auto* disposicion = qobject_cast<QBoxLayout*>(caja.layout())) {
        const QMargins margenes = disposicion->contentsMargins();
        disposicion->addStrut(ancho - margenes.left() - margenes.right());
        disposicion->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        caja.setMinimumWidth(ancho);
    }
}

} // namespace

std::optional<Elemento> PedirElemento(QWidget* ventana, const QString& titulo, const QString& indicacion)
{
    QInputDialog caja(ventana);
    caja.setObjectName(QStringLiteral("CajaEntrada"));
    MarcoDeDialogo(&caja);
    caja.setWindowTitle(titulo);
    caja.setLabelText(indicacion);
    caja.setTextValue(QString());
    Dimensionar(caja);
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
