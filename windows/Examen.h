#pragma once

#include "VentanaArbol.h"

#include <memory>

namespace Ui {
class TForm3;
}

class TForm3 : public VentanaArbol
{
    Q_OBJECT

public:
    explicit TForm3(QWidget* padre = nullptr);
    ~TForm3() override;

protected:
    void LiberarArbol() override;

private:
    std::unique_ptr<Ui::TForm3> ui;
};
