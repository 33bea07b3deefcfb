#pragma once

#include <QDialog>
#include <memory>

class QEvent;
class QObject;
class QShowEvent;
class QWidget;

namespace Ui {
class TForm2;
}

// The About window: a picture with the program's title, version and credits over it, and "Aceptar",
// a label that behaves like a link: maroon under the mouse, and a click closes the window. For the
// keyboard and screen readers it is a button too: it takes the focus, and Enter and Space press it.
// The window opens at the same place on the screen every time and asks for a close button only.
//
// As the tree windows other than the main one, it is made at start-up with its object name, caption,
// frame and size only; its form and picture are built the first time it is shown.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* padre = nullptr);
    ~TForm2() override;

    // Builds the window's form, the first time only. Showing the window runs it first; so may
    // anything that reaches into the form before.
    void Construir();
    bool Construida() const { return ui != nullptr; }

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void Label5MouseMove();
    void Image1MouseMove();
    void Label5Click();
    void ColorDeAceptar(const QColor& color);

    std::unique_ptr<Ui::TForm2> ui;
};
