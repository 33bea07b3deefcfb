#include "ArbSinForm.h"

#include "Acciones.h"
#include "ui_ArbSinForm.h"

TForm5::TForm5(QWidget* padre)
    : VentanaArbol(padre)
    , ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    PrepararServicios(ui->Salir, QStringLiteral("Confirma que Desea Regresar?"), ui->ProgressBar);
    PrepararAcciones(this);
    setWindowTitle(QStringLiteral("Arbol de Sintaxis - Nuevo.ars"));
}

TForm5::~TForm5() = default;

void TForm5::VaciarExpresion()
{
    ui->Edit1->clear();
    ui->Edit2->clear();
}

void TForm5::LiberarArbol() { }
