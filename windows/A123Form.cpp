#include "windows/A123Form.h"

#include "app/Acciones.h"
#include "trees/DibujosDeVentana.h"
#include "ui_A123Form.h"

class QWidget;

namespace {

const QString TituloNuevo = QStringLiteral("Arboles 123 - Nuevo123.a13");

} // namespace

TForm6::TForm6(QWidget* padre)
    : VentanaDeArbol(padre)
{
    setObjectName(QStringLiteral("TForm6"));
    FijarTituloNuevo(TituloNuevo);
    setWindowState(Qt::WindowMaximized);
}

void TForm6::ConstruirVentana()
{
    ui = std::make_unique<Ui::TForm6>();
    ui->setupUi(this);

    PrepararDibujo(ui->PaintBox1, ui->Dibujar);
    PrepararImagenes(QStringLiteral(":/imagenes/nodo_pez.png"), QStringLiteral(":/imagenes/nodo_pez_resaltado.png"));
    PrepararAnimacion(ui->Image1, ui->Image4, ui->Button1, ui->Animar);
    // Inorden, Preorden and Postorden have no command in this window: they stay disabled, and their
    // fields are emptied by the file commands only.
    PrepararRecorridos(ui->Edit1, ui->Edit2, ui->Edit3);
    PrepararArchivos({QStringLiteral("Arboles 123"), QStringLiteral("Arboles 123 (*.a13)"), QStringLiteral("a13"),
                      QStringLiteral("Arbol123"), QStringLiteral("Abrir Arbol 123 ..."),
                      QStringLiteral("Guardar Arbol 123 Como ...")});

    // The deletion aims at the node's first picture, whichever key goes.
    ConectarComandos({.Nuevo = ui->Nuevo,
                      .Abrir = ui->Abrir,
                      .Guardar = ui->Guardar,
                      .Insertar = ui->Insertar,
                      .Buscar = ui->Buscar,
                      .Eliminar = ui->Eliminar,
                      .DestruirArbol = ui->DestruirArbol,
                      .Menor = ui->Menor,
                      .Mayor = ui->Mayor});
    PrepararHerramientas(ui->Insertar, &A123::Insertar);
    FijarPaginaDeAyuda(QStringLiteral("arbol123.html"));
    PrepararServicios(ui->Salir, QStringLiteral("Confirma que Desea Regresar?"), ui->ProgressBar);
    PrepararAcciones(this,
                     {{ui->ItemDestruirArbol, ui->DestruirArbol},
                      {ui->ItemAcercade, ui->Acercade},
                      {ui->BotonSalir, ui->Salir},
                      {ui->Button1, ui->Animar}});
}

QSize TForm6::PintarArbol(Lienzo& lienzo, QSize tamano, bool, Disposicion disposicion, Posiciones posiciones)
{
    return DibujarArbol123(lienzo, ArbolMostrado(), tamano, disposicion, posiciones, ColumnaReservada());
}

TForm6::~TForm6() = default;

QRect TForm6::ZonaDe(const A123& nodo) const
{
    // A node with two keys shows the second picture beside the first.
    const QRect primera = VentanaDeArbol::ZonaDe(nodo);
    return nodo.TieneDosClaves() ? primera.united(primera.translated(A123::SegundaImagen, 0)) : primera;
}

QSize DibujarArbol123(Lienzo& lienzo, A123* arbol, QSize tamano, Disposicion disposicion, Posiciones posiciones,
                      int reservado)
{
    const auto medida = DibujosDeVentana::Arbol123(lienzo, arbol, {tamano.width(), tamano.height(), reservado},
                                                   disposicion, posiciones);
    return {medida.Ancho, medida.Alto};
}
