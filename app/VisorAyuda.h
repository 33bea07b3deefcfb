#pragma once

#include <QWidget>

class QShowEvent;
class QTextBrowser;
class QToolButton;
class QUrl;

// The help viewer: the help file's pages in a window of their own, with back, forward and contents.
// A file that is missing or cannot be read is reported in the viewer itself.
class VisorAyuda : public QWidget
{
    Q_OBJECT

public:
    explicit VisorAyuda(QWidget* padre = nullptr);

    // Shows the contents page of the help file at archivo, in front of the program's windows.
    void MostrarContenido(const QString& archivo);
    // Shows pagina, a page in the folder of the help file at archivo, whose contents page the
    // viewer's Contenido keeps showing.
    void MostrarPagina(const QString& archivo, const QString& pagina);

    // A modal window blocks every other window but its transients: the viewer becomes the
    // transient of the window that is modal now (of none when none is), so that it takes keys and
    // clicks over it and the window manager keeps it in front of it. Run whenever a modal tree
    // window opens or closes.
    void SeguirVentanaModal();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Abrir(const QUrl& direccion);

    QTextBrowser* navegador_;
    QToolButton* atras_;
    QToolButton* adelante_;
    QString archivo_;
};
