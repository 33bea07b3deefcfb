#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <optional>

class QProgressDialog;
class QWidget;
namespace AlAzar {
struct Pedido;
} // namespace AlAzar

// The Editar menu's "Árbol al Azar..." asks in a dialog of that title: "Número de claves:" (1 to
// 1,000,000), "Clave menor:", "Clave mayor:" and "Orden:" ("Al azar", "Ascendente", "Descendente").
// A range that holds fewer keys than asked grows as soon as the number or a key is entered
// (AlAzar::Ajustado). In a window whose tree does not balance (enCadena), an ordered sequence takes
// at most AlAzar::MaximoEnCadena keys, as the dialog says beside the number. sinMenosUno leaves -1
// out of the range. Cancel gives nothing.
std::optional<AlAzar::Pedido> PedirArbolAlAzar(QWidget* ventana, bool enCadena, bool sinMenosUno);

// The progress of building a random tree of total keys: a dialog "Árbol al Azar" with "Cancelar"
// that shows once the build has run for MenuVer::EsperaDelAvance and looks set to run on, and
// blocks the window while it shows.
class AvanceAlAzar
{
public:
    AvanceAlAzar(QWidget* ventana, std::size_t total);
    ~AvanceAlAzar();

    // hechas keys of total are in; whether to go on.
    bool Fijar(std::size_t hechas);

private:
    std::unique_ptr<QProgressDialog> dialogo_;
    std::size_t total_;
};

// "Insertar Varios...": one input box of that title, "Escriba los elementos, separados por espacios
// o comas"; the elements typed, as typed, in their order. Cancel or a text with no element gives
// nothing.
std::optional<QStringList> PedirVarios(QWidget* ventana);
// The elements of a text: what lies between spaces and commas, in its order.
QStringList Separar(const QString& texto);
