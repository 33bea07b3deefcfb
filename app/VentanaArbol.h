#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

class QAction;
class QDialog;
class CajaDibujo;
class DialogoArchivo;
class Lienzo;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;

// What every tree window shares: the status bar with its nine panels and the clock, the progress
// sweep of the file commands, help, About, the confirmed exit or return, the close that releases the
// tree, and being shown modally. A window states only its differences: its form, its commands, its
// exit action and confirmation text, and what LiberarArbol releases.
class VentanaArbol : public QMainWindow
{
    Q_OBJECT

public:
    explicit VentanaArbol(QWidget* padre = nullptr);
    ~VentanaArbol() override;

    // Shows the window and returns once it has closed; the rest of the program waits meanwhile.
    void MostrarModal();

    // The window this one gives way to and that comes back when it closes (none for the main
    // window itself), and the About window it shows. Set once the program's windows exist.
    void FijarVecinas(QWidget* principal, QDialog* acercade);

    // Status-bar panels, numbered from 0; the last one shows the window's messages.
    static constexpr int PanelMensajes = 8;
    QString TextoPanel(int panel) const;
    void FijarPanel(int panel, const QString& texto);

    // The progress sweep that the open and save commands play before they touch the file: 101 steps
    // from "0 %" to "100 %", the window kept alive in between. Returns when it is over.
    void ProgressBarExecute();

    // Whether an action is one that the window keeps usable whatever it is doing: help, About and
    // leaving the window.
    bool SiempreUsable(const QAction* accion) const;

signals:
    void Cerrada();

protected:
    // Builds the shared services once the window's form is loaded. salir is the exit or return
    // action, confirmacion its question; barrido the sweep's action, if the window has one.
    void PrepararServicios(QAction* salir, const QString& confirmacion, QAction* barrido);

    // A file dialog of the window (see DialogoArchivo), parented to it.
    DialogoArchivo* CrearDialogo(const QString& nombre, bool guardar, const QString& titulo, const QString& filtro,
                                 const QString& extension, const QString& primerNombre, const QString& carpeta);

    // The save command: the dialog, the status message and the sweep, the caption (titulo + " - " +
    // the file's name), then the file, written whole or not at all. A save that fails leaves an
    // existing file as it was and says so. Returns whether the file was written.
    bool GuardarArchivo(DialogoArchivo& dialogo, const QString& titulo,
                        const std::function<void(std::ostream&)>& escribir);
    // The open command, in the same order; leer builds the new tree from the file and gives false
    // when it refuses the file, which is reported, and the window's tree stays as it was.
    bool AbrirArchivo(DialogoArchivo& dialogo, const QString& titulo, const std::function<bool(std::istream&)>& leer);

    // Releases the window's tree (and whatever else the window owns that goes with it).
    virtual void LiberarArbol() = 0;
    // The window's full redraw of its tree.
    virtual void DibujarArbol() = 0;

    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Timer1Timer();
    void ContenidoExecute();
    void AcercadeExecute();
    void SalirExecute();
    void FormClose();
    // Fixed at the design size while the window is neither maximised nor minimised; free otherwise.
    void AjustarBorde();
    // Every release of the tree goes through here: the paint box keeps its picture while the
    // window is hidden, so it is drawn empty at once, and the next opening shows no old tree.
    void LiberarYBorrar();

    // The design's client area; the menu bar comes on top of it.
    static constexpr int AnchoDiseno = 792;
    static constexpr int AltoDiseno = 554;

    QPointer<QWidget> principal_;
    QPointer<QDialog> acercade_;
    QString confirmacion_;
    QAction* salir_ = nullptr;
    QSize tamanoDiseno_;
    QList<QLabel*> paneles_;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;
};
