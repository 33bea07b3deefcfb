/*
 * Runs a window for AVL trees in which balancing is a command of its own. Inserting, deleting and
 * saving first ask AVL::Balanceado and are refused with a message while the tree is out of
 * balance. AntesDeCambiar notes the element and kind of a change in UltimoElemento and
 * UltimaOperacion, and BalancearAVLExecute later hands both to the step display and to the repair.
 * The pair is saved and restored with history states, so it stays matched to the tree. Painting
 * reads two checkable menu items to decide what is written beside the nodes.
 */
#include "windows/AVLForm.h"

#include "app/Acciones.h"
#include "app/Conversion.h"
#include "app/Mensajes.h"
#include "app/MenuVer.h"
#include "app/Pedir.h"
#include "trees/DibujosDeVentana.h"
#include "trees/Pasos.h"
#include "ui_AVLForm.h"

#include <QMenu>
#include <optional>
#include <string>
#include <utility>

class QWidget;

namespace {

const QString Titulo = QStringLiteral("Quelmira Balanceados AVL");
const QString TituloNuevo = QStringLiteral("Quelmira Balanceados AVL - Nuevoavl.avl");

QString Numero(std::int32_t n)
{
    return QString::number(n);
}

} // namespace

TForm4::TForm4(QWidget* padre)
    : VentanaDeArbol(padre)
{
    setObjectName(QStringLiteral("TForm4"));
    FijarTituloNuevo(TituloNuevo);
    setWindowState(Qt::WindowMaximized);
}

void TForm4::ConstruirVentana()
{
    ui = std::make_unique<Ui::TForm4>();
    ui->setupUi(this);

    PrepararDibujo(ui->PaintBox1, ui->DibujarAVL);
    // In Ver, right after the data panel's item, off at start; either draws the tree again.
    QMenu* ver = vista_->Menu().Menu();
    const QList<QAction*> items = ver->actions();
    // The new items go before the one that follows the data panel's. If that item is the last, say
    // index 2 of 3, value(3) gives null and insertAction then appends at the end.
    QAction* despues = items.value(items.indexOf(datos_->Accion()) + 1);
    // Both calls insert before the same action, so the items appear in the order of the calls:
    // factors, then heights. The references captured here are used only during this function; the
    // connected lambda keeps just this.
    const auto anotacion = [&](const char* nombre, const QString& texto) {
        auto* accion = new QAction(texto, this);
        accion->setObjectName(QLatin1String(nombre));
        accion->setCheckable(true);
        ver->insertAction(despues, accion);
        addAction(accion);
        PermitirMientrasEspera(accion);
        // toggled reports changes made by code as well as by the user, so the drawing follows the
        // check mark however it was set.
        connect(accion, &QAction::toggled, this, [this] { Proteger([this] { DibujarArbol(); }); });
        return accion;
    };
    mostrarFactores_ = anotacion("MostrarFactores", QStringLiteral("Mostrar &Factores"));
    mostrarAlturas_ = anotacion("MostrarAlturas", QStringLiteral("Mostrar Alt&uras"));
    PrepararImagenes(QStringLiteral(":/imagenes/nodo_figura.png"),
                     QStringLiteral(":/imagenes/nodo_figura_resaltado.png"));
    PrepararAnimacion(ui->Image1, ui->Image4, ui->Button1, ui->AnimarAVL);
    PrepararRecorridos(ui->Edit1, ui->Edit2, ui->Edit3);
    const QString filtro = QStringLiteral("Arboles Binarios Balanceados AVL (*.avl)");
    PrepararArchivos({Titulo, filtro, QStringLiteral("avl"), QStringLiteral("Arbolavl"),
                      QStringLiteral("Abrir Arbol Binario Balanceado AVL ..."),
                      QStringLiteral("Guardar Arbol Binario Balanceado AVL Como ...")});

    // The tree read is not tested for balance: it is shown with its marking. Saving, inserting and
    // deleting are refused while the tree is out of balance.
    ConectarComandos({.Nuevo = ui->NuevoAVL,
                      .Abrir = ui->AbrirAVL,
                      .Buscar = ui->BuscarAVL,
                      .DestruirArbol = ui->DestruirArbolAVL,
                      .EliminarHojas = ui->EliminarHojasAVL,
                      .Inorden = ui->InordenAVL,
                      .Preorden = ui->PreordenAVL,
                      .Postorden = ui->PostordenAVL,
                      .Altura = ui->AlturaAVL,
                      .Peso = ui->PesoAVL,
                      .Menor = ui->MenorAVL,
                      .Mayor = ui->MayorAVL,
                      .Completo = ui->CompletoAVL});
    // Saving, inserting and deleting are connected apart from the commands above because each has
    // to pass the balance test first.
    Conectar(ui->GuardarAVL, [this] { GuardarAVLExecute(); });
    Conectar(ui->InsertarAVL, [this] { InsertarAVLExecute(); });
    PrepararHerramientas(ui->InsertarAVL, &AVL::Insertar);
    Conectar(ui->EliminarAVL, [this] { EliminarAVLExecute(); });
    Conectar(ui->FactorBalanceAVL, [this] { FactorBalanceAVLExecute(); });
    Conectar(ui->BalancearAVL, [this] { BalancearAVLExecute(); });
    Conectar(ui->VerToolBarAVL, [this] { VerToolBarAVLExecute(); });
    FijarPaginaDeAyuda(QStringLiteral("avl.html"));
    PrepararServicios(ui->SalirAVL, QStringLiteral("Confirma que Desea Regresar?"), ui->ProgressBarAVL);
    PrepararAcciones(this,
                     {{ui->ItemAbrir, ui->AbrirAVL},
                      {ui->ItemGuardar, ui->GuardarAVL},
                      {ui->ItemRegresar, ui->SalirAVL},
                      {ui->ItemDestruirArbol, ui->DestruirArbolAVL},
                      {ui->ItemEliminarHojas, ui->EliminarHojasAVL},
                      {ui->ItemGrande, ui->VerToolBarAVL},
                      {ui->ItemPequena, ui->VerToolBarAVL},
                      {ui->ItemAcercade, ui->Acercade},
                      {ui->BotonInorden, ui->InordenAVL},
                      {ui->BotonPreorden, ui->PreordenAVL},
                      {ui->BotonPostorden, ui->PostordenAVL},
                      {ui->BotonRegresar, ui->SalirAVL},
                      {ui->Button2, ui->BalancearAVL},
                      {ui->Button1, ui->AnimarAVL}});
    // Both items run the same command, but each keeps a check mark of its own: the toolbar shown.
    ui->ItemGrande->setCheckable(true);
    ui->ItemPequena->setCheckable(true);
    // The starting marks; from then on VerToolBarAVLExecute sets both whenever it runs.
    ui->ItemGrande->setChecked(true);
    ui->ItemPequena->setChecked(false);
}

QSize TForm4::PintarArbol(Lienzo& lienzo, QSize tamano, bool marcas, Disposicion disposicion, Posiciones posiciones)
{
    // The two actions are null until ConstruirVentana creates them; a drawing made before that has
    // no annotations.
    const DibujosDeVentana::AnotacionesAVL anotaciones{mostrarFactores_ && mostrarFactores_->isChecked(),
                                                       mostrarAlturas_ && mostrarAlturas_->isChecked()};
    return DibujarArbolAVL(lienzo, ArbolMostrado(), tamano, marcas, disposicion, posiciones, ColumnaReservada(),
                           anotaciones);
}

// Defined here because the header only declares Ui::TForm4, and the unique_ptr needs the complete
// type to delete it.
TForm4::~TForm4() = default;

void TForm4::GuardarAVLExecute()
{
    if (!AVL::Balanceado(Arbol.get())) {
        MostrarMensaje(QStringLiteral("No se puede guardar el arbol. El arbol no está balanceado"));
        return;
    }
    GuardarArbol();
}

void TForm4::InsertarAVLExecute()
{
    // Tested before asking, so nobody types a number only to have it refused.
    if (!PuedeCambiar(Historial::Orden::Insertar))
        return;
    std::optional<Elemento> e;
    try {
        e = PedirParaInsertar(this);
    } catch (const ErrorConversion&) {
        // A typed text makes this the last insertion even when it is not a number; its element
        // stays the one before.
        UltimaOperacion = 1;
        // Thrown on, so the caller still learns of the failed conversion. If 7 was deleted and
        // "abc" is then typed, the noted pair becomes 7 and 1.
        throw;
    }
    // With no element given, neither the tree nor the noted pair changes.
    if (e)
        InsertarElemento(e->Valor, &AVL::Insertar);
}

void TForm4::EliminarAVLExecute()
{
    if (PuedeCambiar(Historial::Orden::Eliminar))
        Eliminar();
}

bool TForm4::PuedeCambiar(Historial::Orden orden)
{
    if (AVL::Balanceado(Arbol.get()))
        return true;
    // Any order other than Insertar gets the wording for deletions.
    MostrarMensaje(orden == Historial::Orden::Insertar
                       ? QStringLiteral("No se pueden insertar elementos en el arbol. El arbol no está balanceado")
                       : QStringLiteral("No se pueden eliminar elementos del arbol. El arbol no está balanceado"));
    return false;
}

void TForm4::FactorBalanceAVLExecute()
{
    MostrarMensaje(QStringLiteral("El Factor de Balance del arbol es: ") + Numero(AVL::FactorBalance(Arbol.get())));
}

void TForm4::BalancearAVLExecute()
{
    if (AVL::Balanceado(Arbol.get())) {
        MostrarMensaje(QStringLiteral("No necesita balancear el arbol. El arbol ya está balanceado"));
        return;
    }
    // The steps are worked out from the tree before it changes, with the same element and kind
    // that the repair receives. When MostrarPasos returns false the command ends here, with the
    // tree and the history untouched.
    if (!MostrarPasos(QStringLiteral("Balancear"),
                      [this] { return PasosDe::Balancear(Arbol.get(), UltimoElemento, UltimaOperacion); }))
        return;
    // Must come before the move below, which empties Arbol.
    Historial::Estado antes = EstadoActual();
    // The tree is handed over whole and the result stored back, since rebalancing can put another
    // node at the root.
    Arbol = AVL::BalancearTras(std::move(Arbol), UltimoElemento, UltimaOperacion);
    Registrar(Historial::Orden::Balancear, std::move(antes));
    DibujarArbol();
}

void TForm4::AntesDeCambiar(Historial::Orden orden, std::int32_t e)
{
    // Inserting 15 leaves 15 and 1; deleting 15 leaves 15 and 0. BalancearTras depends on this
    // coding.
    UltimaOperacion = orden == Historial::Orden::Insertar ? 1 : 0;
    UltimoElemento = e;
}

void TForm4::GuardarEstado(Historial::Estado& estado, std::string&) const
{
    // Without these two fields, a tree brought back from the history could be balanced with the
    // element and kind of a later change.
    estado.Elemento = UltimoElemento;
    estado.Operacion = UltimaOperacion;
}

void TForm4::DevolverEstado(const Historial::Estado& estado, const std::string*)
{
    UltimoElemento = estado.Elemento;
    UltimaOperacion = estado.Operacion;
}

// Swaps the large and the small toolbar, whichever item was chosen. The panels keep their place:
// the room the small toolbar leaves free stays empty.
void TForm4::VerToolBarAVLExecute()
{
    addToolBar(Qt::TopToolBarArea, ui->ToolBar1);
    // grande is the state to switch to: the large toolbar returns if it is hidden now. isHidden
    // tells whether the toolbar itself was hidden, whereas isVisible would also be false while the
    // window is not shown.
    const bool grande = ui->ToolBar2->isHidden();
    // Both marks are set explicitly because Qt has already flipped the chosen item's own, which
    // would otherwise lose its mark when chosen twice.
    ui->ItemGrande->setChecked(grande);
    ui->ToolBar2->setVisible(grande);
    ui->ItemPequena->setChecked(!grande);
    ui->ToolBar1->setVisible(!grande);
    // With height hints of 60 for the large toolbar and 36 for the small one, the small one gets a
    // top margin of 24 below it, and the large one 0.
    const int libre = grande ? 0 : ui->ToolBar2->sizeHint().height() - ui->ToolBar1->sizeHint().height();
    ui->Distancia->setContentsMargins(0, libre, 0, 0);
}

QSize DibujarArbolAVL(Lienzo& lienzo, AVL* arbol, QSize tamano, bool marcarDesbalance, Disposicion disposicion,
                      Posiciones posiciones, int reservado, DibujosDeVentana::AnotacionesAVL anotaciones)
{
    // The last size field passes on the width reserved along the left edge; the measure that comes
    // back is converted to a QSize for the window.
    const auto medida = DibujosDeVentana::ArbolAVL(lienzo, arbol, {tamano.width(), tamano.height(), reservado},
                                                   marcarDesbalance, disposicion, posiciones, anotaciones);
    return {medida.Ancho, medida.Alto};
}
