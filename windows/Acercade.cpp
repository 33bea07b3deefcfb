#include "Acercade.h"

#include "ui_Acercade.h"

TForm2::TForm2(QWidget* padre)
    : QDialog(padre)
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
}

TForm2::~TForm2() = default;
