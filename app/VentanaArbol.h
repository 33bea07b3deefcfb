#pragma once

#include <QMainWindow>

// What every tree window shares. A window states only its differences: its form, its commands,
// and what its close releases (FormClose).
class VentanaArbol : public QMainWindow
{
    Q_OBJECT

public:
    explicit VentanaArbol(QWidget* padre = nullptr);

    // Shows the window and returns once it has closed; the rest of the program waits meanwhile.
    void MostrarModal();

    // The window that the other tree windows give way to, and that comes back when they close.
    static void FijarPrincipal(QWidget* principal);
    static QWidget* Principal();

signals:
    void Cerrada();

protected:
    // Runs whenever the window closes, by its exit or return command or by its title bar;
    // it releases the window's tree. It never cancels the close.
    virtual void FormClose() = 0;

    void closeEvent(QCloseEvent* evento) override;
};
