#pragma once

#include "Lienzo.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

class CajaDibujo;
class DialogoArchivo;
class QAction;
class QMainWindow;
class QMenu;
class QPrinter;

// The Ver menu of a window with a drawing, placed just before its help menu: zoom in and out
// (Ctrl++ or Ctrl+=, Ctrl+-), 100 % (Ctrl+0), the whole tree in view, the layout without overlaps,
// and the whole drawing exported as a PNG or SVG file or printed (Ctrl+P). What the menu sets
// belongs to the window's visit: Restablecer brings back 100 %, the top and the usual layout.
class MenuVer : public QObject
{
    Q_OBJECT

public:
    // Draws the window's whole tree (without the animation's figure or a search's mark) at 100 %,
    // laid out as given, and returns the drawing's size.
    using DibujoCompleto = std::function<QSize(Lienzo&, Disposicion)>;

    MenuVer(QMainWindow* ventana, CajaDibujo* caja, DibujoCompleto dibujo, const QString& carpeta);

    Disposicion DisposicionElegida() const;
    // The menu itself, for what other parts of the window add to it.
    QMenu* Menu() const { return menu_; }
    void Restablecer();

    // The whole drawing into a file, as the export writes it; false if it could not be written.
    // reducida says whether a PNG had to be made smaller than the drawing.
    bool Exportar(const QString& archivo, bool* reducida = nullptr);
    // The whole drawing on the printer's page, scaled to fit it.
    void Imprimir(QPrinter& impresora);

    // The largest side of an exported PNG, in pixels.
    static constexpr int LadoMaximoPng = 16384;

signals:
    // The layout changed: the window draws its tree again, laid out the new way.
    void DisposicionCambiada();

private:
    void ExportarDibujo();
    void ImprimirDibujo();
    QSize Extension();

    QMainWindow* ventana_;
    CajaDibujo* caja_;
    DibujoCompleto dibujo_;
    QString carpeta_;
    QMenu* menu_;
    QAction* repartir_;
    DialogoArchivo* exportar_ = nullptr;
};
