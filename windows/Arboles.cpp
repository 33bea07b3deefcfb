#include "Arboles.h"

#include "A123Form.h"
#include "AVLForm.h"
#include "Acciones.h"
#include "Anclaje.h"
#include "Animacion.h"
#include "ArbSinForm.h"
#include "CajaDibujo.h"
#include "Conversion.h"
#include "Examen.h"
#include "Mensajes.h"
#include "Pedir.h"
#include "Ventanas.h"
#include "ui_Arboles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <string>

namespace {

// Design sizes: the area between toolbar and status bar, and the drawing panel inside it.
constexpr QSize DisenoCentral{792, 472};
constexpr QSize DisenoPanel1{772, 328};
// The node picture's height in the design; half of it is the unit of the tree's layout.
constexpr int AltoImagenNodo = 32;

void MostrarAviso(const std::string& texto)
{
    MostrarMensaje(QString::fromStdString(texto));
}

QString Numero(std::int32_t n)
{
    return QString::number(n);
}

} // namespace

TForm1::TForm1(QWidget* padre)
    : VentanaArbol(padre)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    Anclar(ui->Panel1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, DisenoCentral);
    Anclar(ui->PaintBox1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, DisenoPanel1);
    Anclar(ui->Button1, Qt::LeftEdge | Qt::BottomEdge, DisenoPanel1);

    Conectar(ui->Animar, [this] { animacion->AnimarExecute(); });
    Conectar(ui->Nuevo, [this] { NuevoExecute(); });
    Conectar(ui->Guardar, [this] { GuardarExecute(); });
    Conectar(ui->Abrir, [this] { AbrirExecute(); });
    Conectar(ui->Inorden, [this] { InordenExecute(); });
    Conectar(ui->Preorden, [this] { PreordenExecute(); });
    Conectar(ui->Postorden, [this] { PostordenExecute(); });
    Conectar(ui->Insertar, [this] { InsertarExecute(); });
    Conectar(ui->InsertarIterativo, [this] { InsertarIterativoExecute(); });
    Conectar(ui->Buscar, [this] { BuscarExecute(); });
    Conectar(ui->Dibujar, [this] { DibujarExecute(); });
    Conectar(ui->BuscarIterativo, [this] { BuscarIterativoExecute(); });
    Conectar(ui->Eliminar, [this] { EliminarExecute(); });
    Conectar(ui->Altura, [this] { AlturaExecute(); });
    Conectar(ui->Peso, [this] { PesoExecute(); });
    Conectar(ui->Menor, [this] { MenorExecute(); });
    Conectar(ui->Mayor, [this] { MayorExecute(); });
    Conectar(ui->Completo, [this] { CompletoExecute(); });
    Conectar(ui->DestruirArbol, [this] { DestruirArbolExecute(); });
    Conectar(ui->EliminarHojas, [this] { EliminarHojasExecute(); });
    Conectar(ui->EncPadre, [this] { EncPadreExecute(); });
    Conectar(ui->BalanceadoAVL, [this] { BalanceadoAVLExecute(); });
    Conectar(ui->ArbolSintaxis, [this] { ArbolSintaxisExecute(); });
    Conectar(ui->Arbol123, [this] { Arbol123Execute(); });
    Conectar(ui->Tipos, [this] { TiposExecute(); });
    PrepararServicios(ui->Salir, QStringLiteral("Confirma que Desea Salir?"), ui->ProgressBar);
    PrepararAcciones(this);

    ui->PaintBox1->FijarImagen(Imagen::Nodo, QStringLiteral(":/imagenes/nodo_fruta.png"));
    ui->PaintBox1->FijarImagen(Imagen::Resaltado, QStringLiteral(":/imagenes/nodo_fruta_resaltado.png"));
    ui->Image1->setPixmap(ImagenTransparente(QStringLiteral(":/imagenes/figura.png"), devicePixelRatioF()));
    ui->Image4->setPixmap(ImagenTransparente(QStringLiteral(":/imagenes/proyectil.png"), devicePixelRatioF()));
    connect(ui->PaintBox1, &CajaDibujo::Redibujar, this, [this] { Proteger([this] { DibujarExecute(); }); });

    Aplicacion = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    Directorio = QDir::toNativeSeparators(QFileInfo(Aplicacion).absolutePath() + QLatin1Char('/'));
    animacion = new Animacion(ui->Image1, ui->Image4, ui->Button1, Directorio, this);
    animacion->DestinoX = ui->PaintBox1->x() + ui->PaintBox1->width() / 2 + 16;
    animacion->DestinoY = 32;
    connect(animacion, &Animacion::FiguraCambiada, this, [this] { Proteger([this] { DibujarExecute(); }); });
    setWindowTitle(QStringLiteral("Quelmira - Nuevo.arb"));

    const QString archivos = Directorio + QDir::toNativeSeparators(QStringLiteral("Archivos/"));
    const QString filtro = QStringLiteral("Quelmira (*.arb)");
    OpenDialog1 = CrearDialogo(QStringLiteral("OpenDialog1"), false, QStringLiteral("Abrir Arbol Binario Ordenado ..."),
                               filtro, QStringLiteral("arb"), QStringLiteral("Arbol"), archivos);
    SaveDialog1
        = CrearDialogo(QStringLiteral("SaveDialog1"), true, QStringLiteral("Guardar Arbol Binario Ordenado Como ..."),
                       filtro, QStringLiteral("arb"), QStringLiteral("Arbol"), archivos);
}

TForm1::~TForm1() = default;

void TForm1::LiberarArbol()
{
    Arbol = Arbin::Destruir(std::move(Arbol));
}

void TForm1::NuevoExecute()
{
    Arbol = Arbin::Destruir(std::move(Arbol));
    setWindowTitle(QStringLiteral("Quelmira - Nuevo.arb"));
    VaciarRecorridos();
    DibujarExecute();
}

void TForm1::GuardarExecute()
{
    GuardarArbol(*SaveDialog1, QStringLiteral("Quelmira"), Arbol);
}

void TForm1::AbrirExecute()
{
    if (!AbrirArbol(*OpenDialog1, QStringLiteral("Quelmira"), Arbol))
        return;
    VaciarRecorridos();
    DibujarExecute();
}

void TForm1::VaciarRecorridos()
{
    ui->Edit1->clear();
    ui->Edit2->clear();
    ui->Edit3->clear();
}

void TForm1::InordenExecute()
{
    MostrarRecorrido(ui->Edit1, &Arbin::Inorden, Arbol.get());
}

void TForm1::PreordenExecute()
{
    MostrarRecorrido(ui->Edit2, &Arbin::Preorden, Arbol.get());
}

void TForm1::PostordenExecute()
{
    MostrarRecorrido(ui->Edit3, &Arbin::Postorden, Arbol.get());
}

void TForm1::InsertarExecute()
{
    const auto e = PedirParaInsertar(this);
    if (!e)
        return;
    Arbol = Arbin::Insertar(std::move(Arbol), e->Valor, MostrarAviso);
    DibujarExecute();
}

void TForm1::InsertarIterativoExecute()
{
    const auto e = PedirParaInsertar(this);
    if (!e)
        return;
    Arbol = Arbin::InsertarIterativo(std::move(Arbol), e->Valor, MostrarAviso);
    DibujarExecute();
}

void TForm1::BuscarExecute()
{
    BuscarEnDibujo(
        *ui->PaintBox1, [this](Lienzo& lienzo) { DibujarSinBorrar(lienzo); },
        [this](std::int32_t e, Lienzo& lienzo) { return Arbin::Buscar(Arbol.get(), e, lienzo); });
}

void TForm1::BuscarIterativoExecute()
{
    const auto e = PedirParaBuscar(this);
    if (!e)
        return;
    MostrarResultadoBusqueda(Arbin::BuscarIterativo(Arbol.get(), e->Valor), e->Tecleado);
}

void TForm1::EliminarExecute()
{
    const auto e = PedirParaEliminar(this);
    if (!e)
        return;
    NodoDestino = Arbin::BuscarNodo(Arbol.get(), e->Valor);
    if (NodoDestino) {
        // The position is copied before the wait: the tree may change meanwhile.
        const std::int32_t x = NodoDestino->X;
        const std::int32_t y = NodoDestino->Y;
        NodoDestino = nullptr;
        animacion->ApuntarYEsperar(x, y);
    }
    Arbol = Arbin::Eliminar(std::move(Arbol), ConvertirEntero(e->Tecleado.toStdString()));
    DibujarExecute();
}

void TForm1::AlturaExecute()
{
    MostrarMensaje(QStringLiteral("La altura del arbol es: ") + Numero(Arbin::Altura(Arbol.get())));
}

void TForm1::PesoExecute()
{
    MostrarMensaje(QStringLiteral("El peso del arbol es: ") + Numero(Arbin::Peso(Arbol.get())));
}

void TForm1::MenorExecute()
{
    MostrarMensaje(QStringLiteral("El numero menor en el arbol es: ") + Numero(Arbin::Menor(Arbol.get(), 0)));
}

void TForm1::MayorExecute()
{
    MostrarMensaje(QStringLiteral("El numero mayor en el arbol es: ") + Numero(Arbin::Mayor(Arbol.get(), 0)));
}

void TForm1::CompletoExecute()
{
    MostrarMensaje(Arbin::Completo(Arbol.get()) ? QStringLiteral("El arbol es completo")
                                                : QStringLiteral("El arbol no es completo"));
}

void TForm1::DestruirArbolExecute()
{
    Arbol = Arbin::Destruir(std::move(Arbol));
    DibujarExecute();
    MostrarMensaje(QStringLiteral("El arbol ha sido destruido"));
}

void TForm1::EliminarHojasExecute()
{
    Arbol = Arbin::EliminarHojas(std::move(Arbol));
    DibujarExecute();
    MostrarMensaje(QStringLiteral("Las Hojas del arbol fueron eliminadas"));
}

void TForm1::EncPadreExecute()
{
    hide();
    Form3->MostrarModal();
}

void TForm1::BalanceadoAVLExecute()
{
    hide();
    Form4->setWindowTitle(QStringLiteral("Quelmira Balanceados AVL - Nuevoavl.avl"));
    Form4->MostrarModal();
}

void TForm1::ArbolSintaxisExecute()
{
    hide();
    Form5->setWindowTitle(QStringLiteral("Arbol de Sintaxis - Nuevo.ars"));
    Form5->VaciarExpresion();
    Form5->MostrarModal();
}

void TForm1::Arbol123Execute()
{
    hide();
    Form6->setWindowTitle(QStringLiteral("Arboles 123 - Nuevo123.a13"));
    Form6->MostrarModal();
}

void TForm1::TiposExecute()
{
    if (ui->RadioButton1->isChecked())
        EncPadreExecute();
    else if (ui->RadioButton2->isChecked())
        BalanceadoAVLExecute();
    else if (ui->RadioButton3->isChecked())
        ArbolSintaxisExecute();
    else if (ui->RadioButton4->isChecked())
        Arbol123Execute();
}

void TForm1::DibujarExecute()
{
    LienzoQt lienzo(*ui->PaintBox1);
    const int r = AltoImagenNodo / 2;
    const int w = lienzo.Ancho();
    lienzo.Borrar();
    animacion->PintarFigura(lienzo);
    lienzo.ColorPluma(Negro);
    lienzo.AnchoPluma(2);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.FuentePixeles(r);
    lienzo.Negrita(true);
    Arbin::Dibujar(Arbol.get(), w / 2 - r, 2 * r, r, w / 2, lienzo);
}

// Draws the tree over the picture as it stands, with the surface's current pen and font: it
// refreshes every node's position and paints an earlier highlight over.
void TForm1::DibujarSinBorrar(Lienzo& lienzo)
{
    const int w = lienzo.Ancho();
    Arbin::Dibujar(Arbol.get(), w / 2 - 16, 32, 16, w / 2, lienzo);
}
