/*
 * Runs the main window around one ordered binary tree: it ties the form's actions to tree
 * operations and opens the other tree windows. ConstruirVentana makes the form and hands its
 * widgets and actions to the VentanaDeArbol base; from then on control arrives through the
 * connected lambdas. Searching and drawing work on the tree the base holds. The four windows it
 * opens are borrowed pointers, so FijarVentanasDeArbol has to run before a command that opens one.
 */
#include "windows/Arboles.h"

#include "app/Acciones.h"
#include "app/Aplicacion.h"
#include "app/Mensajes.h"
#include "app/Pedir.h"
#include "app/VentanaArbol.h"
#include "trees/DibujosDeVentana.h"
#include "trees/Pasos.h"
#include "ui_Arboles.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/ArbSinForm.h"
#include "windows/Examen.h"

#include <QCoreApplication>
#include <QDir>
#include <optional>

class QWidget;

TForm1::TForm1(QWidget* padre)
    : VentanaDeArbol(padre)
{
    setObjectName(QStringLiteral("TForm1"));
    FijarTituloNuevo(QStringLiteral("Quelmira - Nuevo.arb"));
    Aplicacion = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    // The global Aplicacion, not the QString member of the same name set just above.
    Directorio = ::Aplicacion::Carpeta();
    // The main window is the first thing the student sees: it is built with the program.
    ConstruirAlEmpezar();
}

void TForm1::ConstruirVentana()
{
    ui = std::make_unique<Ui::TForm1>();
    // setupUi creates the widgets and actions that the rest of this method passes on, so it has to
    // come first.
    ui->setupUi(this);

    PrepararDibujo(ui->PaintBox1, ui->Dibujar);
    PrepararImagenes(QStringLiteral(":/imagenes/nodo_fruta.png"),
                     QStringLiteral(":/imagenes/nodo_fruta_resaltado.png"));
    PrepararAnimacion(ui->Image1, ui->Image4, ui->Button1, ui->Animar);
    PrepararRecorridos(ui->Edit1, ui->Edit2, ui->Edit3);
    PrepararArchivos({QStringLiteral("Quelmira"), QStringLiteral("Quelmira (*.arb)"), QStringLiteral("arb"),
                      QStringLiteral("Arbol"), QStringLiteral("Abrir Arbol Binario Ordenado ..."),
                      QStringLiteral("Guardar Arbol Binario Ordenado Como ...")});

    // Designated initialisers must keep the order in which the struct declares its members; a
    // member left out takes its default.
    ConectarComandos({.Nuevo = ui->Nuevo,
                      .Abrir = ui->Abrir,
                      .Guardar = ui->Guardar,
                      .Insertar = ui->Insertar,
                      .Buscar = ui->Buscar,
                      .Eliminar = ui->Eliminar,
                      .DestruirArbol = ui->DestruirArbol,
                      .EliminarHojas = ui->EliminarHojas,
                      .Inorden = ui->Inorden,
                      .Preorden = ui->Preorden,
                      .Postorden = ui->Postorden,
                      .Altura = ui->Altura,
                      .Peso = ui->Peso,
                      .Menor = ui->Menor,
                      .Mayor = ui->Mayor,
                      .Completo = ui->Completo});
    // Shares the base's Insertar with the ordinary insertion and differs in the tree function
    // passed.
    Conectar(ui->InsertarIterativo, [this] { Insertar(&Arbin::InsertarIterativo); });
    PrepararHerramientas(ui->Insertar, &Arbin::Insertar);
    Conectar(ui->BuscarIterativo, [this] { BuscarIterativoExecute(); });
    PermitirMientrasEspera(ui->BuscarIterativo);
    Conectar(ui->EncPadre, [this] { EncPadreExecute(); });
    Conectar(ui->BalanceadoAVL, [this] { BalanceadoAVLExecute(); });
    Conectar(ui->ArbolSintaxis, [this] { ArbolSintaxisExecute(); });
    Conectar(ui->Arbol123, [this] { Arbol123Execute(); });
    Conectar(ui->Tipos, [this] { TiposExecute(); });
    FijarPaginaDeAyuda(QStringLiteral("principal.html"));
    PrepararServicios(ui->Salir, QStringLiteral("Confirma que Desea Salir?"), ui->ProgressBar);
    PrepararAcciones(this,
                     {{ui->ItemAbrir, ui->Abrir},
                      {ui->ItemGuardar, ui->Guardar},
                      {ui->ItemDestruirArbol, ui->DestruirArbol},
                      {ui->ItemEliminarHojas, ui->EliminarHojas},
                      {ui->ItemDibujar, ui->Dibujar},
                      {ui->ItemAcercade, ui->Acercade},
                      {ui->Button2, ui->Tipos},
                      {ui->Button1, ui->Animar}});
}

QSize TForm1::PintarArbol(Lienzo& lienzo, QSize tamano, bool, Disposicion disposicion, Posiciones posiciones)
{
    return DibujarArbolOrdenado(lienzo, ArbolMostrado(), tamano, disposicion, posiciones, ColumnaReservada());
}

// Defined here, where ui_Arboles.h makes Ui::TForm1 a complete type; the header only declares it,
// and unique_ptr needs the full type to delete it.
TForm1::~TForm1() = default;

// Stores the pointers without owning them; Ventanas holds the windows. They are null until this
// call, and the tree-type commands dereference them unchecked.
void TForm1::FijarVentanasDeArbol(TForm3* padre, TForm4* avl, TForm5* sintaxis, TForm6* arbol123)
{
    Form3 = padre;
    Form4 = avl;
    Form5 = sintaxis;
    Form6 = arbol123;
}

void TForm1::DarPasoA(VentanaArbol& ventana)
{
    hide();
    ventana.MostrarModal();
}

// Giving up the request or the steps returns before the count or the result changes. The steps'
// lambda refers to the local e, so it may run only while this method does.
void TForm1::BuscarIterativoExecute()
{
    const auto e = PedirParaBuscar(this);
    if (!e)
        return;
    if (!MostrarPasos(QStringLiteral("Buscar Iterativo %1").arg(e->Valor),
                      [this, &e] { return PasosDe::Buscar(Raiz(), e->Valor); }))
        return;
    // The same comparisons as the search that finds the node.
    comparaciones_ = Figuras::AlBuscar(Arbol.get(), e->Valor);
    // Comes after the count is stored, so that the refreshed data can include it.
    ActualizarDatos();
    MostrarResultadoBusqueda(Arbin::BuscarIterativo(Arbol.get(), e->Valor), e->Tecleado);
}

void TForm1::EncPadreExecute()
{
    DarPasoA(*Form3);
}

void TForm1::BalanceadoAVLExecute()
{
    DarPasoA(*Form4);
}

void TForm1::ArbolSintaxisExecute()
{
    DarPasoA(*Form5);
}

void TForm1::Arbol123Execute()
{
    DarPasoA(*Form6);
}

// Runs the same methods as the separate commands. With RadioButton3 checked, for example,
// ArbolSintaxisExecute passes Form5 to DarPasoA, which hides this window and shows that one. With
// no button checked nothing happens.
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

// Translates between Qt's sizes and the drawing code's own: a tamano of 800 by 600 with reservado
// 40 goes in as {800, 600, 40}, and the measured Ancho and Alto come back as a QSize.
QSize DibujarArbolOrdenado(Lienzo& lienzo, Arbin* arbol, QSize tamano, Disposicion disposicion, Posiciones posiciones,
                           int reservado)
{
    const auto medida = DibujosDeVentana::ArbolOrdenado(lienzo, arbol, {tamano.width(), tamano.height(), reservado},
                                                        disposicion, posiciones);
    return {medida.Ancho, medida.Alto};
}
