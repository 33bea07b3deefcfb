#include "Examen.h"

#include "Acciones.h"
#include "ui_Examen.h"

TForm3::TForm3(QWidget* padre)
    : VentanaArbol(padre)
    , ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    PrepararServicios(ui->SalirPadre, QStringLiteral("Confirma que Desea Regresar?"), nullptr);
    PrepararAcciones(this);
}

TForm3::~TForm3() = default;

void TForm3::LiberarArbol() { }
