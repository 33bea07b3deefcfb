#include "Examen.h"

#include "Acciones.h"
#include "Anclaje.h"
#include "CajaDibujo.h"
#include "Mensajes.h"
#include "Pedir.h"
#include "ui_Examen.h"

#include <string>

namespace {

// The area between toolbar and status bar in the design, which the paint box fills.
constexpr QSize DisenoCentral{792, 472};
// The side of a record's cell; records are four cells wide and their rows 2 cells apart.
constexpr int Celda = 32;

int RaizX(int ancho)
{
    return ancho / 2 - 2 * Celda;
}
constexpr int RaizY = Celda / 2;

void MostrarAviso(const std::string& texto)
{
    MostrarMensaje(QString::fromStdString(texto));
}

} // namespace

TForm3::TForm3(QWidget* padre)
    : VentanaArbol(padre)
    , ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    Anclar(ui->PaintBox1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, DisenoCentral);

    Conectar(ui->InsertarPadre, [this] { InsertarPadreExecute(); });
    Conectar(ui->BuscarPadre, [this] { BuscarPadreExecute(); });
    Conectar(ui->EliminarPadre, [this] { EliminarPadreExecute(); });
    Conectar(ui->DibujarPadre, [this] { DibujarPadreExecute(); });
    PrepararServicios(ui->SalirPadre, QStringLiteral("Confirma que Desea Regresar?"), nullptr);
    PrepararAcciones(this);

    connect(ui->PaintBox1, &CajaDibujo::Redibujar, this, [this] { Proteger([this] { DibujarPadreExecute(); }); });
    setWindowState(Qt::WindowMaximized);
}

TForm3::~TForm3() = default;

void TForm3::LiberarArbol()
{
    Arbol = Arbin::Destruir(std::move(Arbol));
}

void TForm3::InsertarPadreExecute()
{
    const auto e = PedirParaInsertar(this);
    if (!e)
        return;
    Arbol = Arbin::InsertarConPadre(std::move(Arbol), nullptr, e->Valor, MostrarAviso);
    DibujarPadreExecute();
}

void TForm3::BuscarPadreExecute()
{
    // Only the latest search shows its mark.
    DibujarPadreExecute();
    const auto e = PedirParaBuscar(this);
    if (!e)
        return;
    bool encontrado = false;
    {
        LienzoQt lienzo(*ui->PaintBox1);
        const int w = lienzo.Ancho();
        encontrado = Arbin::BuscarConPadre(Arbol.get(), e->Valor, RaizX(w), RaizY, Celda, w / 2, lienzo);
    }
    MostrarResultadoBusqueda(encontrado, e->Tecleado);
}

void TForm3::EliminarPadreExecute()
{
    const auto e = PedirParaEliminar(this);
    if (!e)
        return;
    Arbol = Arbin::Eliminar(std::move(Arbol), e->Valor);
    DibujarPadreExecute();
}

void TForm3::DibujarPadreExecute()
{
    LienzoQt lienzo(*ui->PaintBox1);
    const int w = lienzo.Ancho();
    lienzo.Borrar();
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(Celda / 2);
    lienzo.Negrita(true);
    Arbin::DibujarConPadre(Arbol.get(), RaizX(w), RaizY, Celda, w / 2, Arbin::LadoRaiz, lienzo);
}
