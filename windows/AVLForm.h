#pragma once

#include "VentanaArbol.h"

#include <memory>

namespace Ui {
class TForm4;
}

class TForm4 : public VentanaArbol
{
    Q_OBJECT

public:
    explicit TForm4(QWidget* padre = nullptr);
    ~TForm4() override;

protected:
    void LiberarArbol() override;

private:
    std::unique_ptr<Ui::TForm4> ui;
};
