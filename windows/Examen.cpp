#include "Examen.h"

#include "Acciones.h"
#include "CajaDibujo.h"
#include "DibujosDeVentana.h"
#include "Mensajes.h"
#include "Pedir.h"
#include "ui_Examen.h"

#include <string>

TForm3::TForm3(QWidget* padre)
    : VentanaDeArbol(padre)
    , ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);

    PrepararDibujo(
        ui->PaintBox1,
        [this](Lienzo& lienzo, QSize tamano, bool, Disposicion disposicion) {
            return DibujarArbolConPadre(lienzo, Arbol.get(), tamano, disposicion);
        },
        ui->DibujarPadre);
    Conectar(ui->InsertarPadre, [this] { InsertarPadreExecute(); });
    Conectar(ui->BuscarPadre, [this] { BuscarPadreExecute(); });
    Conectar(ui->EliminarPadre, [this] { EliminarPadreExecute(); });
    PrepararServicios(ui->SalirPadre, QStringLiteral("Confirma que Desea Regresar?"), nullptr);
    PrepararAcciones(
        this,
        {{ui->ItemRegresar, ui->SalirPadre}, {ui->ItemContenido, ui->Contenido}, {ui->BotonRegresar, ui->SalirPadre}});
    setWindowState(Qt::WindowMaximized);
}

TForm3::~TForm3() = default;

void TForm3::InsertarPadreExecute()
{
    Insertar([](Arbin::Arbol raiz, std::int32_t e, const Avisos& avisos) {
        return Arbin::InsertarConPadre(std::move(raiz), nullptr, e, avisos);
    });
}

void TForm3::BuscarPadreExecute()
{
    // Only the latest search shows its mark.
    DibujarArbol();
    const auto e = PedirParaBuscar(this);
    if (!e)
        return;
    const std::int32_t valor = e->Valor;
    // The record is brought into view first: four cells in a row.
    std::optional<QRect> registro;
    if (const Arbin* nodo = Arbin::BuscarNodo(Arbol.get(), valor))
        registro = QRect(nodo->X, nodo->Y, 4 * DibujosDeVentana::Celda, DibujosDeVentana::Celda);
    const bool encontrado
        = Marcar(registro, [this, valor](Lienzo& lienzo) { return BuscarEnArbolConPadre(lienzo, Arbol.get(), valor); });
    MostrarResultadoBusqueda(encontrado, e->Tecleado);
}

void TForm3::EliminarPadreExecute()
{
    const auto e = PedirParaEliminar(this);
    if (!e)
        return;
    Arbol = Arbin::Eliminar(std::move(Arbol), e->Valor);
    DibujarArbol();
}

QSize DibujarArbolConPadre(Lienzo& lienzo, Arbin* arbol, QSize tamano, Disposicion disposicion)
{
    const auto medida = DibujosDeVentana::ArbolConPadre(lienzo, arbol, {tamano.width(), tamano.height()}, disposicion);
    return {medida.Ancho, medida.Alto};
}

bool BuscarEnArbolConPadre(Lienzo& lienzo, const Arbin* arbol, std::int32_t e)
{
    return DibujosDeVentana::BuscarConPadre(lienzo, arbol, e);
}
