#pragma once

#include "VentanaArbol.h"

#include <memory>

namespace Ui {
class TForm6;
}

class TForm6 : public VentanaArbol
{
    Q_OBJECT

public:
    explicit TForm6(QWidget* padre = nullptr);
    ~TForm6() override;

protected:
    void LiberarArbol() override;

private:
    std::unique_ptr<Ui::TForm6> ui;
};
