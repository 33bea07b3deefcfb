#include "A123Form.h"

#include "Acciones.h"
#include "ui_A123Form.h"

TForm6::TForm6(QWidget* padre)
    : VentanaArbol(padre)
    , ui(std::make_unique<Ui::TForm6>())
{
    ui->setupUi(this);
    PrepararServicios(ui->Salir, QStringLiteral("Confirma que Desea Regresar?"), ui->ProgressBar);
    PrepararAcciones(this);
    setWindowTitle(QStringLiteral("Arboles 123 - Nuevo123.a13"));
}

TForm6::~TForm6() = default;

void TForm6::LiberarArbol() { }
