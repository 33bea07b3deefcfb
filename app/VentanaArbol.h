#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <istream>

class DialogoArchivo;
class QAction;
class QCloseEvent;
class QDialog;
class QEvent;
class QLabel;
class QProgressBar;
class QTimer;
class QWidget;

// What every tree window shares: the status bar with its nine panels and the clock, the progress
// sweep of the file commands, help, About, the confirmed exit or return, the close that releases the
// tree, and being shown modally. A window states only its differences: its form, its commands, its
// exit action and confirmation text, and what LiberarArbol releases.
//
// A window is built in two steps. Its constructor gives it only its object name, its caption and
// its window state; its form, status bar and pictures (ConstruirVentana) are built once, by
// Construir, which showing the window runs first. The main window builds at once; the others wait
// until they are first shown, so that start-up does not pay for windows nobody has seen yet.
class VentanaArbol : public QMainWindow
{
    Q_OBJECT

public:
    explicit VentanaArbol(QWidget* padre = nullptr);
    ~VentanaArbol() override;

    // Builds the window's form, status bar and pictures, the first time only; the caption stays as
    // it was. A window built so after start-up shows the date and the time in its clock panels at
    // once. Showing the window runs it first; so may anything that reaches into the form before.
    void Construir();
    bool Construida() const { return construida_; }

    // Shows the window new (EmpezarVisita) and returns once it has closed; the rest of the program
    // waits meanwhile.
    void MostrarModal();

    // The window this one gives way to and that comes back when it closes (none for the main
    // window itself), and the About window it shows. Set once the program's windows exist.
    void FijarVecinas(QWidget* principal, QDialog* acercade);

    // Status-bar panels, numbered from 0 (none until the window is built); the last one shows the
    // window's messages.
    static constexpr int PanelMensajes = 8;
    QString TextoPanel(int panel) const;
    void FijarPanel(int panel, const QString& texto);

    // The progress sweep that the open and save commands play before they touch the file: 101 steps
    // from "0 %" to "100 %", the window kept alive in between. Returns when it is over.
    void ProgressBarExecute();

    // Whether an action is one that the window keeps usable whatever it is doing: help, About and
    // leaving the window.
    bool SiempreUsable(const QAction* accion) const;

    // While a command waits inside itself (the sweep, the steps), the commands that could change,
    // replace or save the tree are held off: every action of the window but those always usable and
    // those allowed here (the view, the searches). Holds nest; each Retener is ended by one Soltar.
    void Retener();
    void Soltar();
    bool Retenida() const { return retenciones_ > 0; }
    void PermitirMientrasEspera(QAction* accion);

    void setVisible(bool visible) override;

signals:
    void Cerrada();

protected:
    // The window's form and everything on it: the Preparar functions and PrepararServicios, in the
    // order the window needs. Runs once, from Construir.
    virtual void ConstruirVentana() = 0;
    // For the main window, which is built with the program: its form now, and its clock panels show
    // their placeholders until the clock's first tick, as every start-up does.
    void ConstruirAlEmpezar();

    // The caption of the window with a new tree: shown now, by NuevoTitulo, and whenever the
    // window opens again.
    void FijarTituloNuevo(const QString& titulo);
    void NuevoTitulo();
    // What the window starts afresh each time MostrarModal opens it, before it is shown: its caption
    // for a new tree, and what a window adds.
    virtual void EmpezarVisita();

    // The page of the help file that tells of this window ("avl.html"): its help menu, if it has
    // one, gets "Ayuda de esta Ventana" (Shift+F1), which opens it. Set before PrepararServicios.
    void FijarPaginaDeAyuda(const QString& pagina) { paginaDeAyuda_ = pagina; }

    // Builds the shared services once the window's form is loaded. salir is the exit or return
    // action, confirmacion its question; barrido the sweep's action, if the window has one.
    void PrepararServicios(QAction* salir, const QString& confirmacion, QAction* barrido);

    // A file dialog of the window (see DialogoArchivo), parented to it.
    DialogoArchivo* CrearDialogo(const QString& nombre, bool guardar, const QString& titulo, const QString& filtro,
                                 const QString& extension, const QString& primerNombre, const QString& carpeta);

    // The save command once archivo (a full name) is chosen: the status message and the sweep, the
    // caption (titulo + " - " + the file's name), then the file, written whole or not at all. A save
    // that fails leaves an existing file as it was and says so. Returns whether the file was written.
    bool GuardarArchivo(const QString& archivo, const QString& titulo,
                        const std::function<void(std::ostream&)>& escribir);
    // The open command once archivo is chosen, in the same order; leer builds the new tree from the
    // file and gives false when it refuses the file, which is reported, and the window's tree stays
    // as it was. The window must be on screen, as for the command itself.
    bool AbrirArchivo(const QString& archivo, const QString& titulo, const std::function<bool(std::istream&)>& leer);

    // Releases the window's tree (and whatever else the window owns that goes with it).
    virtual void LiberarArbol() = 0;
    // The window's full redraw of its tree.
    virtual void DibujarArbol() = 0;

    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Timer1Timer();
    void ContenidoExecute();
    void AyudaVentanaExecute();
    void AcercadeExecute();
    void SalirExecute();
    void FormClose();
    // While the window is neither maximised nor minimised, its design size is its smallest, and the
    // size it takes when restored (restaurada); maximised, it has no smallest size.
    void AjustarBorde(bool restaurada);
    // Every release of the tree goes through here: the paint box keeps its picture while the
    // window is hidden, so it is drawn empty at once, and the next opening shows no old tree.
    void LiberarYBorrar();

    // The design's client area; the menu bar comes on top of it.
    static constexpr int AnchoDiseno = 792;
    static constexpr int AltoDiseno = 554;

    void ConstruirUnaVez();

    bool construida_ = false;
    QPointer<QWidget> principal_;
    QPointer<QDialog> acercade_;
    QString confirmacion_;
    QString tituloNuevo_;
    QString paginaDeAyuda_;
    QAction* salir_ = nullptr;
    QSize tamanoDiseno_;
    QList<QLabel*> paneles_;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    int retenciones_ = 0;
    QList<QAction*> permitidas_;
    QList<QPointer<QAction>> retenidas_;
};
