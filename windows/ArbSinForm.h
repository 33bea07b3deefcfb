#pragma once

#include "VentanaArbol.h"

#include <memory>

namespace Ui {
class TForm5;
}

class TForm5 : public VentanaArbol
{
    Q_OBJECT

public:
    explicit TForm5(QWidget* padre = nullptr);
    ~TForm5() override;

    // Empties the expression fields; the main window does so before it opens this window.
    void VaciarExpresion();

protected:
    void LiberarArbol() override;

private:
    std::unique_ptr<Ui::TForm5> ui;
};
