#include "Examen.h"

#include "Acciones.h"
#include "CajaDibujo.h"
#include "Mensajes.h"
#include "Pedir.h"
#include "ui_Examen.h"

#include <string>

namespace {

// The side of a record's cell; records are four cells wide and their rows 2 cells apart.
constexpr int Celda = 32;

int RaizX(int ancho)
{
    return ancho / 2 - 2 * Celda;
}
constexpr int RaizY = Celda / 2;

} // namespace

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
    const bool encontrado = Marcar(std::nullopt, [this, valor](Lienzo& lienzo) {
        return BuscarEnArbolConPadre(lienzo, Arbol.get(), valor, ui->PaintBox1->size());
    });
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

QSize DibujarArbolConPadre(Lienzo& lienzo, const Arbin* arbol, QSize tamano, Disposicion disposicion)
{
    const int w = tamano.width();
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(Celda / 2);
    lienzo.Negrita(true);
    Arbin::DibujarConPadre(arbol, RaizX(w), RaizY, Celda, w / 2, Arbin::LadoRaiz, lienzo);
    (void)disposicion;
    return tamano;
}

bool BuscarEnArbolConPadre(Lienzo& lienzo, const Arbin* arbol, std::int32_t e, QSize tamano)
{
    const int w = tamano.width();
    return Arbin::BuscarConPadre(arbol, e, RaizX(w), RaizY, Celda, w / 2, lienzo);
}
