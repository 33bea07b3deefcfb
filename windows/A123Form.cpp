/*
 * Runs a window that edits 2-3 trees in a plain or a balanced mode. The base window does the
 * common work, while the code here chooses, by balanceado_, which insertion and deletion functions
 * it is given. FijarModo is the one method that writes that flag, and it brings the tools, the
 * menu's check mark and the caption into line with it. The mode is stored in history states and
 * restored from them, and opening a file can turn it off.
 */
#include "windows/A123Form.h"

#include "app/Acciones.h"
#include "app/Marcos.h"
#include "app/Mensajes.h"
#include "trees/A123Balanceado.h"
#include "trees/DibujosDeVentana.h"
#include "ui_A123Form.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <utility>

class QWidget;

namespace {

const QString TituloNuevo = QStringLiteral("Arboles 123 - Nuevo123.a13");
const QString SufijoBalanceado = QStringLiteral(" (balanceado)");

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
    // Abrir, Insertar and Eliminar follow the mode.
    ConectarComandos({.Nuevo = ui->Nuevo,
                      .Guardar = ui->Guardar,
                      .Buscar = ui->Buscar,
                      .DestruirArbol = ui->DestruirArbol,
                      .Menor = ui->Menor,
                      .Mayor = ui->Mayor});
    // Connected by hand so that this class's AbrirArchivo, with its balance check, is the one that
    // runs. An empty path opens nothing.
    Conectar(ui->Abrir, [this] {
        const QString archivo = OpenDialog1->Elegir();
        if (!archivo.isEmpty())
            AbrirArchivo(archivo);
    });
    // The mode is read each time the command runs, so a change of mode needs no new connection.
    Conectar(ui->Insertar, [this] { Insertar(balanceado_ ? &A123Balanceado::Insertar : &A123::Insertar); });
    Conectar(ui->Eliminar, [this] { Eliminar(balanceado_ ? &A123Balanceado::Eliminar : &A123::Eliminar); });
    // triggered is emitted when the user chooses the item, not by setChecked. FijarModo can
    // therefore set the check mark without coming back into CambiarModo.
    connect(ui->Balanceado, &QAction::triggered, this, [this](bool encendido) { CambiarModo(encendido); });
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

// Defined here because destroying the unique_ptr needs the complete Ui::TForm6, which the header
// only declares.
TForm6::~TForm6() = default;

void TForm6::EmpezarVisita()
{
    FijarModo(false);
    VentanaDeArbol::EmpezarVisita();
}

// A title set by other code may lack the suffix, so it is corrected after each title change. The
// correction raises this event once more; by then the suffix matches the mode and AjustarTitulo
// does nothing, which ends the recursion.
void TForm6::changeEvent(QEvent* evento)
{
    VentanaDeArbol::changeEvent(evento);
    if (evento->type() == QEvent::WindowTitleChange)
        AjustarTitulo();
}

void TForm6::AjustarTitulo()
{
    const QString titulo = windowTitle();
    const bool conSufijo = titulo.endsWith(SufijoBalanceado);
    if (balanceado_ && !conSufijo)
        setWindowTitle(titulo + SufijoBalanceado);
    else if (!balanceado_ && conSufijo)
        setWindowTitle(titulo.chopped(SufijoBalanceado.size()));
}

void TForm6::FijarModo(bool balanceado)
{
    balanceado_ = balanceado;
    FijarInsercionDeHerramientas(balanceado ? &A123Balanceado::Insertar : &A123::Insertar);
    // ui is null until ConstruirVentana has run.
    if (ui)
        ui->Balanceado->setChecked(balanceado);
    AjustarTitulo();
}

void TForm6::CambiarModo(bool encendido)
{
    // Turning the mode off keeps the tree as it is, and with no tree there is nothing to rebuild,
    // so neither case asks or records a change.
    if (!encendido || !Arbol) {
        FijarModo(encendido);
        return;
    }
    QMessageBox pregunta(QMessageBox::Question, QApplication::applicationName(),
                         QStringLiteral("¿Construir un árbol 2-3 balanceado con las mismas claves?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    MarcoDeDialogo(&pregunta);
    pregunta.setDefaultButton(QMessageBox::Yes);
    pregunta.setEscapeButton(QMessageBox::No);
    if (pregunta.exec() != QMessageBox::Yes) {
        // Qt has already checked the item by the time triggered arrives, so a refusal has to
        // uncheck it again.
        FijarModo(false);
        return;
    }
    // Taken while the old tree and the old mode are still in place, since this is what undoing
    // must bring back.
    Historial::Estado antes = EstadoActual();
    // Construir reads the old tree through a plain pointer, so that tree may be destroyed only
    // afterwards.
    A123::Arbol balanceado = A123Balanceado::Construir(Arbol.get());
    Arbol = A123::Destruir(std::move(Arbol));
    Arbol = std::move(balanceado);
    FijarModo(true);
    Registrar(Historial::Orden::Balancear, std::move(antes));
    DibujarArbol();
}

bool TForm6::AbrirArchivo(const QString& ruta)
{
    if (!VentanaDeArbol::AbrirArchivo(ruta))
        return false;
    // Tested after loading, because the check needs the new tree. The result stays true: the file
    // is open, only the mode has changed.
    if (balanceado_ && !A123Balanceado::EsValido(Arbol.get())) {
        FijarModo(false);
        MostrarMensaje(QStringLiteral("El archivo no contiene un árbol 2-3 balanceado: se abre sin balancear"));
    }
    return true;
}

void TForm6::GuardarEstado(Historial::Estado& estado, std::string& /*extra*/) const
{
    estado.Operacion = balanceado_ ? 1 : 0;
}

void TForm6::DevolverEstado(const Historial::Estado& estado, const std::string* /*extra*/)
{
    // Going through FijarModo makes the menu, caption and tools follow the restored mode. A value
    // other than 1 means the plain mode.
    FijarModo(estado.Operacion == 1);
}

QRect TForm6::ZonaDe(const A123& nodo) const
{
    // A node with two keys shows the second picture beside the first.
    const QRect primera = VentanaDeArbol::ZonaDe(nodo);
    // The union also covers any gap between the pictures: a zone 32 wide at x = 100, shifted by
    // 40, gives one from 100 to 172.
    return nodo.TieneDosClaves() ? primera.united(primera.translated(A123::SegundaImagen, 0)) : primera;
}

QSize DibujarArbol123(Lienzo& lienzo, A123* arbol, QSize tamano, Disposicion disposicion, Posiciones posiciones,
                      int reservado)
{
    const auto medida = DibujosDeVentana::Arbol123(lienzo, arbol, {tamano.width(), tamano.height(), reservado},
                                                   disposicion, posiciones);
    return {medida.Ancho, medida.Alto};
}
