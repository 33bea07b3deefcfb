#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;

// The help viewer: the help file's pages in a window of their own, with back, forward and contents.
// A file that is missing or cannot be read is reported in the viewer itself.
class VisorAyuda : public QWidget
{
    Q_OBJECT

public:
    explicit VisorAyuda(QWidget* padre = nullptr);

    // Shows the contents page of the help file at archivo.
    void MostrarContenido(const QString& archivo);

private:
    void Abrir(const QUrl& direccion);

    QTextBrowser* navegador_;
    QToolButton* atras_;
    QToolButton* adelante_;
    QString archivo_;
};
