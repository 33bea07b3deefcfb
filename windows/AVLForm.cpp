#include "AVLForm.h"

#include "Acciones.h"
#include "ui_AVLForm.h"

TForm4::TForm4(QWidget* padre)
    : VentanaArbol(padre)
    , ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    PrepararServicios(ui->SalirAVL, QStringLiteral("Confirma que Desea Regresar?"), ui->ProgressBarAVL);
    PrepararAcciones(this);
    setWindowTitle(QStringLiteral("Quelmira Balanceados AVL - Nuevoavl.avl"));
}

TForm4::~TForm4() = default;

void TForm4::LiberarArbol() { }
