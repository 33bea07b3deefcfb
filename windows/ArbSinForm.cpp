#include "windows/ArbSinForm.h"

#include "app/Acciones.h"
#include "app/Conversion.h"
#include "app/Mensajes.h"
#include "trees/Cambios.h"
#include "trees/DibujosDeVentana.h"
#include "trees/Instantanea.h"
#include "trees/Lista.h"
#include "trees/Pasos.h"
#include "trees/Registros.h"
#include "ui_ArbSinForm.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

class QWidget;

namespace {

const QString Incorrecta = QStringLiteral("La expresión digitada es incorecta\n\n"
                                          "Verifique los paréntesis y quite los espacios en blanco");
// For a correct expression whose tree would be deeper than any tree of the program may be.
const QString Honda = QStringLiteral("La expresión tiene demasiados niveles de paréntesis: el árbol no puede "
                                     "tener más de %1 niveles")
                          .arg(Registros::ProfundidadMaxima);

// The typed text as the 8-bit characters the reader works on: Latin-1, and a character outside it
// as the substitute byte, which belongs to no class of the checker.
std::string Latin1(const QString& texto)
{
    std::string bytes;
    for (const char32_t c : texto.toUcs4())
        bytes.push_back(c <= 0xFF ? static_cast<char>(c) : '\x1A');
    return bytes;
}

void MostrarAviso(const std::string& texto)
{
    MostrarMensaje(QString::fromStdString(texto));
}

// The design places each field right after its label, with room for the label in the design's
// small font. Where the user's font needs more, the field starts later and keeps its right edge.
void DejarLugar(QLabel* etiqueta, QLineEdit* campo)
{
    const int necesario = etiqueta->x() + etiqueta->sizeHint().width() + 2;
    etiqueta->resize(std::max(etiqueta->width(), etiqueta->sizeHint().width()), etiqueta->height());
    if (campo->x() >= necesario)
        return;
    const QRect diseno = campo->geometry();
    campo->setGeometry(QRect(QPoint(necesario, diseno.top()), diseno.bottomRight()));
}

} // namespace

TForm5::TForm5(QWidget* padre)
    : VentanaDeArbol(padre)
{
    setObjectName(QStringLiteral("TForm5"));
    FijarTituloNuevo(QStringLiteral("Arbol de Sintaxis - Nuevo.ars"));
    setWindowState(Qt::WindowMaximized);
}

void TForm5::ConstruirVentana()
{
    ui = std::make_unique<Ui::TForm5>();
    ui->setupUi(this);
    DejarLugar(ui->Label3, ui->Edit1);
    DejarLugar(ui->Label4, ui->Edit2);
    DejarLugar(ui->Label1, ui->Edit3);
    DejarLugar(ui->Label5, ui->Edit4);

    PrepararDibujo(ui->PaintBox1, ui->Dibujar);
    Conectar(ui->ArmarArbol, [this] { ArmarArbolExecute(); });
    Conectar(ui->EvaluarExpresion, [this] { EvaluarExpresionExecute(); });
    Conectar(ui->Asignar, [this] { AsignarExecute(); });
    ConectarComandos({.DestruirArbol = ui->DestruirArbol});
    FijarPaginaDeAyuda(QStringLiteral("sintaxis.html"));
    PrepararServicios(ui->Salir, QStringLiteral("Confirma que Desea Regresar?"), ui->ProgressBar);
    PrepararAcciones(this,
                     {{ui->ItemRegresar, ui->Salir},
                      {ui->ItemDestruirArbol, ui->DestruirArbol},
                      {ui->ItemDibujar, ui->Dibujar},
                      {ui->ItemAcercade, ui->Acercade},
                      {ui->BotonArmar, ui->ArmarArbol},
                      {ui->BotonEvaluar, ui->EvaluarExpresion},
                      {ui->BotonSalir, ui->Salir},
                      {ui->Button1, ui->ArmarArbol},
                      {ui->Button2, ui->EvaluarExpresion},
                      {ui->Button3, ui->Asignar}});
    // The menu's own items that stand for no command: enabled, and choosing them does nothing.
    for (QAction* item :
         {ui->ItemNuevo, ui->ItemAbrir, ui->ItemGuardar, ui->ItemInorden, ui->ItemPreorden, ui->ItemPostorden})
        item->setEnabled(true);
}

// Small drawings: always laid out afresh.
QSize TForm5::PintarArbol(Lienzo& lienzo, QSize tamano, bool, Disposicion disposicion, Posiciones)
{
    return DibujarSintaxis(lienzo, ArbolMostrado(), TablaMostrada(Tabla.get()), tamano, disposicion);
}

TForm5::~TForm5() = default;

void TForm5::MostrarDatosDePaso(int leidoDesde, int leidoCuantos,
                                const std::vector<std::pair<const ArbSin*, std::int32_t>>& valores)
{
    valoresDePaso_ = valores;
    if (!ui)
        return;
    QLineEdit* campo = ui->Edit1;
    if (leidoDesde < 0) {
        campo->deselect();
        return;
    }
    // The steps count characters; the field counts UTF-16 units.
    const QString texto = campo->text();
    const auto unidad = [&texto](int caracter) {
        int i = 0;
        for (int k = 0; k < caracter && i < texto.size(); ++k)
            i += texto.at(i).isHighSurrogate() ? 2 : 1;
        return std::min<int>(i, static_cast<int>(texto.size()));
    };
    const int desde = unidad(leidoDesde);
    campo->setSelection(desde, unidad(leidoDesde + leidoCuantos) - desde);
}

void TForm5::DibujarPaso(Lienzo& lienzo) const
{
    if (valoresDePaso_.empty())
        return;
    lienzo.FuentePuntos(10);
    lienzo.Negrita(true);
    lienzo.ColorBrocha(Color{255, 248, 220});
    lienzo.Brocha(EstiloBrocha::Solida);
    // Right of the node, clear of a ring round it.
    for (const auto& [nodo, valor] : valoresDePaso_) {
        if (nodo)
            lienzo.Texto(nodo->X + 46, nodo->Y + 8, "= " + std::to_string(valor));
    }
    lienzo.Negrita(false);
    lienzo.Brocha(EstiloBrocha::Transparente);
}

void TForm5::EmpezarVisita()
{
    VentanaDeArbol::EmpezarVisita();
    Construir();
    ui->Edit1->clear();
    ui->Edit2->clear();
}

void TForm5::LiberarArbol()
{
    Tabla = TabSim::Destruir(std::move(Tabla));
    VentanaDeArbol::LiberarArbol();
}

void TForm5::ArmarArbolExecute()
{
    Expresion = Lista::Cargar(Latin1(ui->Edit1->text()));
    // Some texts pass the checker yet hold no tree; they are refused the same way, before anything
    // of the present tree and table is touched. A tree too deep is refused with its own words: its
    // parentheses are right.
    const ArbSin::Armado armado
        = Lista::Verificar(*Expresion) ? ArbSin::Armable(*Expresion) : ArbSin::Armado::Incompleto;
    if (armado != ArbSin::Armado::Posible) {
        MostrarMensaje(armado == ArbSin::Armado::Profundo ? Honda : Incorrecta);
        return;
    }
    if (!MostrarPasos(QStringLiteral("Armar"), [this] { return PasosDe::Armar(*Expresion); }))
        return;
    ui->Edit2->clear();
    ui->Edit3->clear();
    ui->Edit4->clear();
    Historial::Estado antes = EstadoActual();
    Tabla = TabSim::Destruir(std::move(Tabla));
    Arbol = ArbSin::Destruir(std::move(Arbol));
    Arbol = ArbSin::Armar(*Expresion, 0, Tabla, MostrarAviso);
    Registrar(Historial::Orden::Armar, std::move(antes));
    DibujarArbol();
}

void TForm5::EvaluarExpresionExecute()
{
    if (!MostrarPasos(QStringLiteral("Evaluar"), [this] { return PasosDe::Evaluar(Arbol.get(), Tabla.get()); }))
        return;
    // An evaluation that throws leaves the result field as it was.
    const std::int32_t valor = ArbSin::Evaluar(Arbol.get(), Tabla.get());
    ui->Edit2->clear();
    ui->Edit2->setText(QString::number(valor));
}

void TForm5::AsignarExecute()
{
    if (ui->Edit3->text().isEmpty() || ui->Edit4->text().isEmpty())
        return;
    const char letra = Latin1(ui->Edit3->text()).front();
    const std::int32_t valor = ConvertirEntero(ui->Edit4->text().toStdString());
    Historial::Estado antes = EstadoActual();
    TabSim::Asignar(Tabla.get(), letra, valor);
    // Recorded when the table changed: the letter is in it, with another value.
    if (Instantanea::Guardar(Tabla.get()) != *antes.Arbol.Extra())
        Registrar(Historial::Orden::Asignar, std::move(antes));
    DibujarArbol();
}

void TForm5::GuardarEstado(Historial::Estado&, std::string& extra) const
{
    extra = Instantanea::Guardar(Tabla.get());
}

void TForm5::DevolverEstado(const Historial::Estado&, const std::string* extra)
{
    // Only a tree kept whole has its table with it; the syntax window keeps no other kind.
    if (!extra)
        return;
    Tabla = TabSim::Destruir(std::move(Tabla));
    Tabla = Instantanea::TabSimDe(*extra);
}

QSize DibujarSintaxis(Lienzo& lienzo, ArbSin* arbol, TabSim* tabla, QSize tamano, Disposicion disposicion)
{
    const auto medida
        = DibujosDeVentana::Sintaxis(lienzo, arbol, tabla, {tamano.width(), tamano.height()}, disposicion);
    return {medida.Ancho, medida.Alto};
}
