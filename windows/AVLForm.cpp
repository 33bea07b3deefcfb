#include "AVLForm.h"

#include "Acciones.h"
#include "Anclaje.h"
#include "Animacion.h"
#include "Arboles.h"
#include "CajaDibujo.h"
#include "Conversion.h"
#include "Mensajes.h"
#include "Pedir.h"
#include "Ventanas.h"
#include "ui_AVLForm.h"

#include <QDir>
#include <string>

namespace {

// Design sizes: the area between the large toolbar and the status bar, and the drawing panel.
constexpr QSize DisenoCentral{792, 472};
constexpr QSize DisenoPanel1{772, 328};

const QString Titulo = QStringLiteral("Quelmira Balanceados AVL");
const QString TituloNuevo = QStringLiteral("Quelmira Balanceados AVL - Nuevoavl.avl");

void MostrarAviso(const std::string& texto)
{
    MostrarMensaje(QString::fromStdString(texto));
}

QString Numero(std::int32_t n)
{
    return QString::number(n);
}

} // namespace

TForm4::TForm4(QWidget* padre)
    : VentanaArbol(padre)
    , ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    setWindowState(windowState() | Qt::WindowMaximized);
    Anclar(ui->Panel1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, DisenoCentral);
    Anclar(ui->PaintBox1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, DisenoPanel1);
    Anclar(ui->Button1, Qt::LeftEdge | Qt::BottomEdge, DisenoPanel1);

    Conectar(ui->AnimarAVL, [this] { animacion->AnimarExecute(); });
    Conectar(ui->NuevoAVL, [this] { NuevoAVLExecute(); });
    Conectar(ui->AbrirAVL, [this] { AbrirAVLExecute(); });
    Conectar(ui->GuardarAVL, [this] { GuardarAVLExecute(); });
    Conectar(ui->InordenAVL, [this] { InordenAVLExecute(); });
    Conectar(ui->PreordenAVL, [this] { PreordenAVLExecute(); });
    Conectar(ui->PostordenAVL, [this] { PostordenAVLExecute(); });
    Conectar(ui->InsertarAVL, [this] { InsertarAVLExecute(); });
    Conectar(ui->BuscarAVL, [this] { BuscarAVLExecute(); });
    Conectar(ui->EliminarAVL, [this] { EliminarAVLExecute(); });
    Conectar(ui->AlturaAVL, [this] { AlturaAVLExecute(); });
    Conectar(ui->CompletoAVL, [this] { CompletoAVLExecute(); });
    Conectar(ui->DestruirArbolAVL, [this] { DestruirArbolAVLExecute(); });
    Conectar(ui->EliminarHojasAVL, [this] { EliminarHojasAVLExecute(); });
    Conectar(ui->FactorBalanceAVL, [this] { FactorBalanceAVLExecute(); });
    Conectar(ui->MayorAVL, [this] { MayorAVLExecute(); });
    Conectar(ui->MenorAVL, [this] { MenorAVLExecute(); });
    Conectar(ui->PesoAVL, [this] { PesoAVLExecute(); });
    Conectar(ui->BalancearAVL, [this] { BalancearAVLExecute(); });
    Conectar(ui->VerToolBarAVL, [this] { VerToolBarAVLExecute(); });
    Conectar(ui->DibujarAVL, [this] { DibujarAVLExecute(); });
    PrepararServicios(ui->SalirAVL, QStringLiteral("Confirma que Desea Regresar?"), ui->ProgressBarAVL);
    PrepararAcciones(this);
    // Both items run the same command, but each keeps a check mark of its own: the toolbar shown.
    ui->ItemGrande->setCheckable(true);
    ui->ItemPequena->setCheckable(true);
    ui->ItemGrande->setChecked(true);
    ui->ItemPequena->setChecked(false);

    ui->PaintBox1->FijarImagen(Imagen::Nodo, QStringLiteral(":/imagenes/nodo_figura.png"));
    ui->PaintBox1->FijarImagen(Imagen::Resaltado, QStringLiteral(":/imagenes/nodo_figura_resaltado.png"));
    ui->Image1->setPixmap(ImagenTransparente(QStringLiteral(":/imagenes/figura.png"), devicePixelRatioF()));
    ui->Image4->setPixmap(ImagenTransparente(QStringLiteral(":/imagenes/proyectil.png"), devicePixelRatioF()));
    connect(ui->PaintBox1, &CajaDibujo::Redibujar, this, [this] { Proteger([this] { DibujarAVLExecute(); }); });

    const QString directorio = Form1->Directorio;
    animacion = new Animacion(ui->Image1, ui->Image4, ui->Button1, directorio, this);
    animacion->DestinoX = ui->PaintBox1->x() + ui->PaintBox1->width() / 2 + 16;
    animacion->DestinoY = 32;
    connect(animacion, &Animacion::FiguraCambiada, this, [this] { Proteger([this] { DibujarAVLExecute(); }); });
    setWindowTitle(TituloNuevo);

    const QString archivos = directorio + QDir::toNativeSeparators(QStringLiteral("Archivos/"));
    const QString filtro = QStringLiteral("Arboles Binarios Balanceados AVL (*.avl)");
    OpenDialog1
        = CrearDialogo(QStringLiteral("OpenDialog1"), false, QStringLiteral("Abrir Arbol Binario Balanceado AVL ..."),
                       filtro, QStringLiteral("avl"), QStringLiteral("Arbolavl"), archivos);
    SaveDialog1 = CrearDialogo(QStringLiteral("SaveDialog1"), true,
                               QStringLiteral("Guardar Arbol Binario Balanceado AVL Como ..."), filtro,
                               QStringLiteral("avl"), QStringLiteral("Arbolavl"), archivos);
}

TForm4::~TForm4() = default;

void TForm4::LiberarArbol()
{
    Arbol = AVL::Destruir(std::move(Arbol));
}

void TForm4::NuevoAVLExecute()
{
    Arbol = AVL::Destruir(std::move(Arbol));
    setWindowTitle(TituloNuevo);
    VaciarRecorridos();
    DibujarAVLExecute();
}

void TForm4::GuardarAVLExecute()
{
    if (!AVL::Balanceado(Arbol.get())) {
        MostrarMensaje(QStringLiteral("No se puede guardar el arbol. El arbol no está balanceado"));
        return;
    }
    GuardarArbol(*SaveDialog1, Titulo, Arbol);
}

// The tree read is not tested for balance: it is shown with its marking.
void TForm4::AbrirAVLExecute()
{
    if (!AbrirArbol(*OpenDialog1, Titulo, Arbol))
        return;
    VaciarRecorridos();
    DibujarAVLExecute();
}

void TForm4::VaciarRecorridos()
{
    ui->Edit1->clear();
    ui->Edit2->clear();
    ui->Edit3->clear();
}

void TForm4::InordenAVLExecute()
{
    MostrarRecorrido(ui->Edit1, &AVL::Inorden, Arbol.get());
}

void TForm4::PreordenAVLExecute()
{
    MostrarRecorrido(ui->Edit2, &AVL::Preorden, Arbol.get());
}

void TForm4::PostordenAVLExecute()
{
    MostrarRecorrido(ui->Edit3, &AVL::Postorden, Arbol.get());
}

void TForm4::InsertarAVLExecute()
{
    if (!AVL::Balanceado(Arbol.get())) {
        MostrarMensaje(QStringLiteral("No se pueden insertar elementos en el arbol. El arbol no está balanceado"));
        return;
    }
    std::optional<Elemento> e;
    try {
        e = PedirParaInsertar(this);
    } catch (const ErrorConversion&) {
        // A typed text makes this the last insertion even when it is not a number; its element
        // stays the one before.
        UltimaOperacion = 1;
        throw;
    }
    if (!e)
        return;
    UltimaOperacion = 1;
    UltimoElemento = e->Valor;
    Arbol = AVL::Insertar(std::move(Arbol), e->Valor, MostrarAviso);
    DibujarAVLExecute();
}

void TForm4::BuscarAVLExecute()
{
    BuscarEnDibujo(
        *ui->PaintBox1, [this](Lienzo& lienzo) { DibujarSinBorrar(lienzo); },
        [this](std::int32_t e, Lienzo& lienzo) { return AVL::Buscar(Arbol.get(), e, lienzo); });
}

void TForm4::EliminarAVLExecute()
{
    if (!AVL::Balanceado(Arbol.get())) {
        MostrarMensaje(QStringLiteral("No se pueden eliminar elementos del arbol. El arbol no está balanceado"));
        return;
    }
    const auto e = PedirParaEliminar(this);
    if (!e)
        return;
    NodoDestino = AVL::BuscarNodo(Arbol.get(), e->Valor);
    if (NodoDestino) {
        // The position is copied before the wait: the tree may change meanwhile.
        const std::int32_t x = NodoDestino->X;
        const std::int32_t y = NodoDestino->Y;
        NodoDestino = nullptr;
        animacion->ApuntarYEsperar(x, y);
    }
    UltimaOperacion = 0;
    UltimoElemento = ConvertirEntero(e->Tecleado.toStdString());
    Arbol = AVL::Eliminar(std::move(Arbol), UltimoElemento);
    DibujarAVLExecute();
}

void TForm4::AlturaAVLExecute()
{
    MostrarMensaje(QStringLiteral("La altura del arbol es: ") + Numero(AVL::Altura(Arbol.get())));
}

void TForm4::CompletoAVLExecute()
{
    MostrarMensaje(AVL::Completo(Arbol.get()) ? QStringLiteral("El arbol es completo")
                                              : QStringLiteral("El arbol no es completo"));
}

void TForm4::DestruirArbolAVLExecute()
{
    Arbol = AVL::Destruir(std::move(Arbol));
    DibujarAVLExecute();
    MostrarMensaje(QStringLiteral("El arbol ha sido destruido"));
}

void TForm4::EliminarHojasAVLExecute()
{
    Arbol = AVL::EliminarHojas(std::move(Arbol));
    DibujarAVLExecute();
    MostrarMensaje(QStringLiteral("Las Hojas del arbol fueron eliminadas"));
}

void TForm4::FactorBalanceAVLExecute()
{
    MostrarMensaje(QStringLiteral("El Factor de Balance del arbol es: ") + Numero(AVL::FactorBalance(Arbol.get())));
}

void TForm4::MayorAVLExecute()
{
    MostrarMensaje(QStringLiteral("El numero mayor en el arbol es: ") + Numero(AVL::Mayor(Arbol.get(), 0)));
}

void TForm4::MenorAVLExecute()
{
    MostrarMensaje(QStringLiteral("El numero menor en el arbol es: ") + Numero(AVL::Menor(Arbol.get(), 0)));
}

void TForm4::PesoAVLExecute()
{
    MostrarMensaje(QStringLiteral("El peso del arbol es: ") + Numero(AVL::Peso(Arbol.get())));
}

void TForm4::BalancearAVLExecute()
{
    if (AVL::Balanceado(Arbol.get())) {
        MostrarMensaje(QStringLiteral("No necesita balancear el arbol. El arbol ya está balanceado"));
        return;
    }
    Arbol = AVL::Balancear(std::move(Arbol), UltimoElemento, UltimaOperacion);
    // After an insertion its path holds every node out of balance, and one walk repairs them. When
    // it does not (a tree opened from a file), the path may never reach the imbalance: the whole
    // tree is walked too, so that running the command again always gets on with the repair.
    if (UltimaOperacion == 1 && !AVL::Balanceado(Arbol.get()))
        Arbol = AVL::Balancear(std::move(Arbol), UltimoElemento, 0);
    DibujarAVLExecute();
}

// Swaps the large and the small toolbar, whichever item was chosen. The panels keep their place:
// the room the small toolbar leaves free stays empty.
void TForm4::VerToolBarAVLExecute()
{
    addToolBar(Qt::TopToolBarArea, ui->ToolBar1);
    const bool grande = ui->ToolBar2->isHidden();
    ui->ItemGrande->setChecked(grande);
    ui->ToolBar2->setVisible(grande);
    ui->ItemPequena->setChecked(!grande);
    ui->ToolBar1->setVisible(!grande);
    const int libre = grande ? 0 : ui->ToolBar2->sizeHint().height() - ui->ToolBar1->sizeHint().height();
    ui->Distancia->setContentsMargins(0, libre, 0, 0);
}

void TForm4::DibujarAVLExecute()
{
    LienzoQt lienzo(*ui->PaintBox1);
    const int w = lienzo.Ancho();
    lienzo.Borrar();
    animacion->PintarFigura(lienzo);
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(16);
    lienzo.Negrita(true);
    AVL::Dibujar(Arbol.get(), w / 2 - 16, 32, 16, w / 2, lienzo);
    bool marcado = false;
    AVL::MarcarDesbalanceado(Arbol.get(), marcado, lienzo);
}

// Draws the tree over the picture as it stands, with the surface's current pen and font: it
// refreshes every node's position and paints an earlier highlight and the marking over.
void TForm4::DibujarSinBorrar(Lienzo& lienzo)
{
    const int w = lienzo.Ancho();
    AVL::Dibujar(Arbol.get(), w / 2 - 16, 32, 16, w / 2, lienzo);
}
