/*
 * Asks the user, in modal dialogs, what to put in a tree, and shows how far the building has come;
 * no tree is touched here. PedirArbolAlAzar gathers a request whose fields correct each other
 * through AlAzar::Ajustado while they are edited, and PedirVarios splits typed text with Separar.
 * Both return nullopt when the user cancels, so the caller has nothing to undo. AvanceAlAzar is
 * made before the work starts, is told through Fijar how many keys are done, and answers whether
 * to go on.
 */
#include "app/Herramientas.h"

#include "app/Marcos.h"
#include "app/MenuVer.h"
#include "trees/AlAzar.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

// The progress bar's steps: totals are scaled to these, so a std::size_t never has to fit the
// dialog's int range.
constexpr int Pasos = 1000;

QSpinBox* Numero(QWidget* padre, const char* nombre, int menor, int mayor, int valor)
{
    auto* caja = new QSpinBox(padre);
    caja->setObjectName(QLatin1String(nombre));
    // The range goes before the value: a new QSpinBox ends at 99, and setValue would cut a larger
    // number to that.
    caja->setRange(menor, mayor);
    caja->setValue(valor);
    // The range is put right once a number is entered, not at every digit typed.
    caja->setKeyboardTracking(false);
    return caja;
}

} // namespace

// enCadena says that ordered keys would make a chain, which lowers the number allowed; sinMenosUno
// only travels on in the request.
std::optional<AlAzar::Pedido> PedirArbolAlAzar(QWidget* ventana, bool enCadena, bool sinMenosUno)
{
    constexpr int MenorEntero = std::numeric_limits<int>::min();
    constexpr int MayorEntero = std::numeric_limits<int>::max();
    const AlAzar::Pedido inicial;

    // The dialog lives on the stack and owns the widgets made below, so the raw pointers hold
    // until the function returns.
    QDialog dialogo(ventana);
    dialogo.setObjectName(QStringLiteral("DialogoAlAzar"));
    dialogo.setWindowTitle(QStringLiteral("Árbol al Azar"));
    MarcoDeDialogo(&dialogo);

    auto* cuantas = Numero(&dialogo, "NumeroDeClaves", 1, AlAzar::MaximoDeClaves, inicial.Cuantas);
    auto* limite = new QLabel(&dialogo);
    limite->setObjectName(QStringLiteral("LimiteDeClaves"));
    auto* menor = Numero(&dialogo, "ClaveMenor", MenorEntero, MayorEntero, inicial.Menor);
    auto* mayor = Numero(&dialogo, "ClaveMayor", MenorEntero, MayorEntero, inicial.Mayor);
    auto* orden = new QComboBox(&dialogo);
    orden->setObjectName(QStringLiteral("Orden"));
    // The position in this list is cast to AlAzar::Orden in pedido, so the items must keep the
    // order of that enumeration.
    orden->addItems({QStringLiteral("Al azar"), QStringLiteral("Ascendente"), QStringLiteral("Descendente")});

    auto* fila = new QHBoxLayout;
    fila->addWidget(cuantas);
    fila->addWidget(limite);
    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Número de claves:"), fila);
    formulario->addRow(QStringLiteral("Clave menor:"), menor);
    formulario->addRow(QStringLiteral("Clave mayor:"), mayor);
    formulario->addRow(QStringLiteral("Orden:"), orden);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    auto* todo = new QVBoxLayout(&dialogo);
    todo->addLayout(formulario);
    todo->addWidget(botones);

    const auto pedido = [&] {
        AlAzar::Pedido p;
        p.Cuantas = cuantas->value();
        p.Menor = menor->value();
        p.Mayor = mayor->value();
        p.Como = static_cast<AlAzar::Orden>(orden->currentIndex());
        p.SinMenosUno = sinMenosUno;
        return p;
    };
    // A range too small for the keys grows to hold them.
    const auto ajustar = [&] {
        const AlAzar::Pedido ajustado = AlAzar::Ajustado(pedido());
        // Without the blockers, setting the lower key would call ajustar again while the upper one
        // still has its old value, and a half-written range would be adjusted.
        const QSignalBlocker sinAvisoMenor(menor);
        const QSignalBlocker sinAvisoMayor(mayor);
        menor->setValue(ajustado.Menor);
        mayor->setValue(ajustado.Mayor);
    };
    // An ordered sequence makes a chain where the tree does not balance: no more keys than its depth allows.
    const auto limitar = [&] {
        const bool enOrden = orden->currentIndex() != static_cast<int>(AlAzar::Orden::AlAzar);
        // Lowering the maximum also cuts a larger number already entered; going back to a random
        // order raises the limit but does not bring that number back.
        cuantas->setMaximum(enCadena && enOrden ? AlAzar::MaximoEnCadena : AlAzar::MaximoDeClaves);
        ajustar();
    };
    if (enCadena)
        limite->setText(
            QStringLiteral("(en orden, %1 como máximo: el árbol es una cadena)").arg(AlAzar::MaximoEnCadena));
    else
        limite->hide();
    QObject::connect(cuantas, &QSpinBox::valueChanged, &dialogo, ajustar);
    QObject::connect(menor, &QSpinBox::valueChanged, &dialogo, ajustar);
    QObject::connect(mayor, &QSpinBox::valueChanged, &dialogo, ajustar);
    QObject::connect(orden, &QComboBox::currentIndexChanged, &dialogo, limitar);
    // The starting values were set before the connections were made, so no signal has adjusted
    // them yet.
    ajustar();

    dialogo.setMinimumWidth(AnchoParaTitulo(&dialogo, dialogo.windowTitle()));
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    // A number typed and not yet entered counts as entered.
    cuantas->interpretText();
    menor->interpretText();
    mayor->interpretText();
    // Adjusted once more, so that what is returned does not depend on which signals came while the
    // last numbers were read.
    return AlAzar::Ajustado(pedido());
}

// A total of 0 is taken as 1, since Fijar divides by it.
AvanceAlAzar::AvanceAlAzar(QWidget* ventana, std::size_t total)
    : dialogo_(std::make_unique<QProgressDialog>(QStringLiteral("Construyendo el árbol..."), QStringLiteral("Cancelar"),
                                                 0, Pasos, ventana))
    , total_(std::max<std::size_t>(total, 1))
{
    dialogo_->setObjectName(QStringLiteral("AlAzarAvance"));
    dialogo_->setWindowTitle(QStringLiteral("Árbol al Azar"));
    dialogo_->setWindowModality(Qt::WindowModal);
    // Left on, these two would reset and hide the dialog on reaching its maximum; it is to stay
    // until this object is destroyed.
    dialogo_->setAutoReset(false);
    dialogo_->setAutoClose(false);
    MarcoDeDialogo(dialogo_.get());
    dialogo_->setMinimumDuration(MenuVer::EsperaDelAvance());
    // The dialog's clock starts here.
    dialogo_->setValue(0);
}

// Defined where QProgressDialog is a complete type, which unique_ptr needs to delete it.
AvanceAlAzar::~AvanceAlAzar() = default;

bool AvanceAlAzar::Fijar(std::size_t hechas)
{
    // With a total of 50, 10 keys give step 200, and all 50 give 1000, cut to 999 so that the bar
    // never reaches its end while work may remain. With a total of 5000, 3 keys give 0, raised to
    // 1 below: the minimum would start the dialog's clock again.
    const auto paso = static_cast<int>(std::min<std::size_t>(hechas * Pasos / total_, Pasos - 1));
    // Once the dialog shows, the events wait here.
    dialogo_->setValue(std::max(paso, 1));
    // False once Cancel was pressed: the caller has to stop the work itself.
    return !dialogo_->wasCanceled();
}

std::optional<QStringList> PedirVarios(QWidget* ventana)
{
    QInputDialog caja(ventana);
    caja.setObjectName(QStringLiteral("CajaEntrada"));
    MarcoDeDialogo(&caja);
    caja.setWindowTitle(QStringLiteral("Insertar Varios"));
    caja.setLabelText(QStringLiteral("Escriba los elementos, separados por espacios o comas"));
    caja.setTextValue(QString());
    caja.setMinimumWidth(AnchoParaTitulo(&caja, caja.windowTitle()));
    if (caja.exec() != QDialog::Accepted)
        return std::nullopt;
    QStringList elementos = Separar(caja.textValue());
    // Text with separators alone, such as " , ", counts as cancelling, so a list that is returned
    // has at least one element.
    if (elementos.isEmpty())
        return std::nullopt;
    return elementos;
}

// A run of spaces and commas separates once, and empty pieces at the ends are dropped: " 3, 5,,8 "
// gives "3", "5" and "8". The pieces stay text; whether they are numbers is not looked at here.
QStringList Separar(const QString& texto)
{
    static const QRegularExpression separadores(QStringLiteral("[\\s,]+"));
    return texto.split(separadores, Qt::SkipEmptyParts);
}
