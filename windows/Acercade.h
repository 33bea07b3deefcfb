#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TForm2;
}

// The About window.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* padre = nullptr);
    ~TForm2() override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};
