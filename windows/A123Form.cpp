#include "A123Form.h"

#include "Acciones.h"
#include "Anclaje.h"
#include "Animacion.h"
#include "Arboles.h"
#include "CajaDibujo.h"
#include "Conversion.h"
#include "Mensajes.h"
#include "Pedir.h"
#include "Ventanas.h"
#include "ui_A123Form.h"

#include <QDir>
#include <string>

namespace {

// Design sizes: the area between toolbar and status bar, and the drawing panel inside it.
constexpr QSize DisenoCentral{792, 472};
constexpr QSize DisenoPanel1{772, 328};
// The size of the fish pictures, one per key; the layout of the tree is measured in it.
constexpr int TamanoImagen = 32;

const QString Titulo = QStringLiteral("Arboles 123");
const QString TituloNuevo = QStringLiteral("Arboles 123 - Nuevo123.a13");

void MostrarAviso(const std::string& texto)
{
    MostrarMensaje(QString::fromStdString(texto));
}

} // namespace

TForm6::TForm6(QWidget* padre)
    : VentanaArbol(padre)
    , ui(std::make_unique<Ui::TForm6>())
{
    ui->setupUi(this);
    Anclar(ui->Panel1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, DisenoCentral);
    Anclar(ui->PaintBox1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, DisenoPanel1);
    Anclar(ui->Button1, Qt::LeftEdge | Qt::BottomEdge, DisenoPanel1);

    // Inorden, Preorden and Postorden have no command in this window: they stay disabled.
    Conectar(ui->Animar, [this] { animacion->AnimarExecute(); });
    Conectar(ui->Nuevo, [this] { NuevoExecute(); });
    Conectar(ui->Abrir, [this] { AbrirExecute(); });
    Conectar(ui->Guardar, [this] { GuardarExecute(); });
    Conectar(ui->Insertar, [this] { InsertarExecute(); });
    Conectar(ui->Buscar, [this] { BuscarExecute(); });
    Conectar(ui->Eliminar, [this] { EliminarExecute(); });
    Conectar(ui->DestruirArbol, [this] { DestruirArbolExecute(); });
    Conectar(ui->Mayor, [this] { MayorExecute(); });
    Conectar(ui->Menor, [this] { MenorExecute(); });
    Conectar(ui->Dibujar, [this] { DibujarExecute(); });
    PrepararServicios(ui->Salir, QStringLiteral("Confirma que Desea Regresar?"), ui->ProgressBar);
    PrepararAcciones(this);

    ui->PaintBox1->FijarImagen(Imagen::Nodo, QStringLiteral(":/imagenes/nodo_pez.png"));
    ui->PaintBox1->FijarImagen(Imagen::Resaltado, QStringLiteral(":/imagenes/nodo_pez_resaltado.png"));
    ui->Image1->setPixmap(ImagenTransparente(QStringLiteral(":/imagenes/figura.png"), devicePixelRatioF()));
    ui->Image4->setPixmap(ImagenTransparente(QStringLiteral(":/imagenes/proyectil.png"), devicePixelRatioF()));
    connect(ui->PaintBox1, &CajaDibujo::Redibujar, this, [this] { Proteger([this] { DibujarExecute(); }); });

    const QString directorio = Form1 ? Form1->Directorio : QString();
    animacion = new Animacion(ui->Image1, ui->Image4, ui->Button1, directorio, this);
    animacion->DestinoX = ui->PaintBox1->x() + ui->PaintBox1->width() / 2 + 16;
    animacion->DestinoY = 32;
    connect(animacion, &Animacion::FiguraCambiada, this, [this] { Proteger([this] { DibujarExecute(); }); });
    setWindowTitle(TituloNuevo);
    setWindowState(Qt::WindowMaximized);

    const QString archivos = directorio + QDir::toNativeSeparators(QStringLiteral("Archivos/"));
    const QString filtro = QStringLiteral("Arboles 123 (*.a13)");
    OpenDialog1 = CrearDialogo(QStringLiteral("OpenDialog1"), false, QStringLiteral("Abrir Arbol 123 ..."), filtro,
                               QStringLiteral("a13"), QStringLiteral("Arbol123"), archivos);
    SaveDialog1 = CrearDialogo(QStringLiteral("SaveDialog1"), true, QStringLiteral("Guardar Arbol 123 Como ..."),
                               filtro, QStringLiteral("a13"), QStringLiteral("Arbol123"), archivos);
}

TForm6::~TForm6() = default;

void TForm6::LiberarArbol()
{
    Arbol = A123::Destruir(std::move(Arbol));
}

void TForm6::NuevoExecute()
{
    Arbol = A123::Destruir(std::move(Arbol));
    setWindowTitle(TituloNuevo);
    VaciarRecorridos();
    DibujarExecute();
}

void TForm6::AbrirExecute()
{
    if (!AbrirArbol(*OpenDialog1, Titulo, Arbol))
        return;
    VaciarRecorridos();
    DibujarExecute();
}

void TForm6::GuardarExecute()
{
    GuardarArbol(*SaveDialog1, Titulo, Arbol);
}

void TForm6::VaciarRecorridos()
{
    ui->Edit1->clear();
    ui->Edit2->clear();
    ui->Edit3->clear();
}

void TForm6::InsertarExecute()
{
    const auto e = PedirParaInsertar(this);
    if (!e)
        return;
    Arbol = A123::Insertar(std::move(Arbol), e->Valor, MostrarAviso);
    DibujarExecute();
}

void TForm6::BuscarExecute()
{
    BuscarEnDibujo(
        *ui->PaintBox1, [this](Lienzo& lienzo) { DibujarSinBorrar(lienzo); },
        [this](std::int32_t e, Lienzo& lienzo) { return A123::Buscar(Arbol.get(), e, lienzo); });
}

void TForm6::EliminarExecute()
{
    const auto e = PedirParaEliminar(this);
    if (!e)
        return;
    NodoDestino = A123::BuscarNodo(Arbol.get(), e->Valor);
    if (NodoDestino) {
        // Aimed at the node's first picture, whichever key goes. The position is copied before the
        // wait: the tree may change meanwhile.
        const std::int32_t x = NodoDestino->X;
        const std::int32_t y = NodoDestino->Y;
        NodoDestino = nullptr;
        animacion->ApuntarYEsperar(x, y);
    }
    Arbol = A123::Eliminar(std::move(Arbol), ConvertirEntero(e->Tecleado.toStdString()));
    DibujarExecute();
}

void TForm6::DestruirArbolExecute()
{
    Arbol = A123::Destruir(std::move(Arbol));
    DibujarExecute();
    MostrarMensaje(QStringLiteral("El arbol ha sido destruido"));
}

void TForm6::MayorExecute()
{
    MostrarMensaje(QStringLiteral("El numero mayor en el arbol es: ") + QString::number(A123::Mayor(Arbol.get(), 0)));
}

void TForm6::MenorExecute()
{
    MostrarMensaje(QStringLiteral("El numero menor en el arbol es: ") + QString::number(A123::Menor(Arbol.get(), 0)));
}

void TForm6::DibujarExecute()
{
    LienzoQt lienzo(*ui->PaintBox1);
    lienzo.Borrar();
    animacion->PintarFigura(lienzo);
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(16);
    lienzo.Negrita(true);
    DibujarSinBorrar(lienzo);
}

// Draws the tree over the picture as it stands, with the surface's current pen and font: it
// refreshes every node's position and paints an earlier highlight over.
void TForm6::DibujarSinBorrar(Lienzo& lienzo)
{
    const int w = lienzo.Ancho();
    A123::Dibujar(Arbol.get(), w / 2 - TamanoImagen, TamanoImagen, TamanoImagen, w / 2, lienzo);
}
