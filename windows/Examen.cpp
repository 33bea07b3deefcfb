/*
 * Runs the window for an ordered tree whose nodes also link to their parents. ConstruirVentana
 * connects the form's actions to short handlers that rely on the VentanaDeArbol base for
 * inserting, searching and deleting. Resaltar and ZonaDe tell the base where a record lies and how
 * to mark it, using the positions stored in the nodes by the last drawing.
 */
#include "windows/Examen.h"

#include "app/Acciones.h"
#include "app/Mensajes.h"
#include "app/Pedir.h"
#include "trees/Avisos.h"
#include "trees/DibujosDeVentana.h"
#include "ui_Examen.h"

#include <optional>
#include <utility>

class QWidget;

namespace {

// The window's insertion: the root's parent is the empty one.
Arbin::Arbol InsertarConPadre(Arbin::Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    // The tree is moved in and the returned pointer owns it, so the caller must keep the result.
    return Arbin::InsertarConPadre(std::move(raiz), nullptr, e, avisos);
}

} // namespace

TForm3::TForm3(QWidget* padre)
    : VentanaDeArbol(padre)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Quelmira Encadenados al Padre"));
    setWindowState(Qt::WindowMaximized);
}

void TForm3::ConstruirVentana()
{
    ui = std::make_unique<Ui::TForm3>();
    ui->setupUi(this);

    PrepararDibujo(ui->PaintBox1, ui->DibujarPadre);
    Conectar(ui->InsertarPadre, [this] { InsertarPadreExecute(); });
    PrepararHerramientas(ui->InsertarPadre, &InsertarConPadre);
    Conectar(ui->BuscarPadre, [this] { BuscarPadreExecute(); });
    PermitirMientrasEspera(ui->BuscarPadre);
    Conectar(ui->EliminarPadre, [this] { Eliminar(); });
    FijarPaginaDeAyuda(QStringLiteral("padre.html"));
    // This window hands over no progress bar, hence the null pointer.
    PrepararServicios(ui->SalirPadre, QStringLiteral("Confirma que Desea Regresar?"), nullptr);
    PrepararAcciones(
        this,
        {{ui->ItemRegresar, ui->SalirPadre}, {ui->ItemContenido, ui->Contenido}, {ui->BotonRegresar, ui->SalirPadre}});
}

QSize TForm3::PintarArbol(Lienzo& lienzo, QSize tamano, bool, Disposicion disposicion, Posiciones posiciones)
{
    return DibujarArbolConPadre(lienzo, ArbolMostrado(), tamano, disposicion, posiciones);
}

// Ui::TForm3 is complete here, as deleting it through unique_ptr requires.
TForm3::~TForm3() = default;

void TForm3::InsertarPadreExecute()
{
    Insertar(&InsertarConPadre);
}

void TForm3::BuscarPadreExecute()
{
    // Only the latest search shows its mark.
    QuitarMarca();
    // The old mark is already gone by now, so cancelling the request leaves none.
    if (const auto e = PedirParaBuscar(this))
        BuscarElemento(*e);
}

bool TForm3::Resaltar(std::int32_t e)
{
    // The record is brought into view first.
    std::optional<QRect> registro;
    if (const Arbin* nodo = Arbin::BuscarNodo(Arbol.get(), e))
        registro = ZonaDe(*nodo);
    // registro stays empty when e is not in the tree. The lambda copies e and reads Arbol when it
    // runs, so it does not depend on this call's locals.
    return Marcar(registro, [this, e](Lienzo& lienzo) { return BuscarEnArbolConPadre(lienzo, Arbol.get(), e); });
}

// With 32-pixel cells, a node drawn at (100, 50) gives a rectangle 128 wide and 32 high from that
// corner.
QRect TForm3::ZonaDe(const Arbin& nodo) const
{
    // A record: four cells in a row.
    return QRect(nodo.X, nodo.Y, 4 * DibujosDeVentana::Celda, DibujosDeVentana::Celda);
}

QSize DibujarArbolConPadre(Lienzo& lienzo, Arbin* arbol, QSize tamano, Disposicion disposicion, Posiciones posiciones)
{
    const auto medida
        = DibujosDeVentana::ArbolConPadre(lienzo, arbol, {tamano.width(), tamano.height()}, disposicion, posiciones);
    return {medida.Ancho, medida.Alto};
}

bool BuscarEnArbolConPadre(Lienzo& lienzo, const Arbin* arbol, std::int32_t e)
{
    return DibujosDeVentana::BuscarConPadre(lienzo, arbol, e);
}
