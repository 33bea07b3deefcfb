#pragma once

#include "trees/Lienzo.h"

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
// (Ctrl++ or Ctrl+=, Ctrl+-), 100 % (Ctrl+0), the whole tree in view, the layouts (the usual one,
// spread out without overlaps, compact), and the whole drawing exported as a PNG or SVG file or
// printed (Ctrl+P); each export dialog starts in the folder of the run's latest export. What the menu sets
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

    // How an export ended.
    enum class Exportacion
    {
        Escrita,
        Reducida, // a PNG written smaller than the drawing, so that no side passes LadoMaximoPng
        Alargada, // no PNG written: made that small, its short side would fall under LadoMinimoPng
        Cancelada, // stopped from its progress dialog: nothing written
        Fallida // the file could not be written
    };
    // The whole drawing into a file, as the export writes it: SVG for a name ending in ".svg", PNG
    // otherwise, on a white background (a PNG's transparent when the export dialog asks for it). The
    // file is replaced only by a complete one. An export that takes longer than
    // EsperaDelAvance shows its progress in a dialog whose "Cancelar" stops it.
    Exportacion Exportar(const QString& archivo);
    // The whole drawing on the printer's page, scaled to fit it, centred.
    void Imprimir(QPrinter& impresora);

    // The largest side of an exported PNG, and the shortest one it may be left with when it has to
    // be made smaller, in pixels.
    static constexpr int LadoMaximoPng = 16384;
    static constexpr int LadoMinimoPng = 64;

    // How long an export runs before its progress dialog shows, in milliseconds: half a second,
    // unless a test makes it none.
    static int EsperaDelAvance();
    static void FijarEsperaDelAvance(int milisegundos);

signals:
    // The layout changed: the window draws its tree again, laid out the new way.
    void DisposicionCambiada();

private:
    class Avance;

    void ExportarDibujo();
    void ImprimirDibujo();
    QSize Extension();
    Exportacion ExportarSvg(const QString& archivo);
    Exportacion ExportarPng(const QString& archivo);
    // The whole drawing on lienzo, cleared first, the progress taken up to hasta (of Avance's
    // steps) as it goes; false once cancelled. The calls are counted first on ensayo, a surface
    // like lienzo that nothing is drawn on, so that lienzo starts the drawing as it was made.
    bool DibujarConAvance(Lienzo& lienzo, Lienzo& ensayo, Avance& avance, int hasta, bool borrar = true);

    QMainWindow* ventana_;
    CajaDibujo* caja_;
    DibujoCompleto dibujo_;
    QString carpeta_;
    QMenu* menu_;
    QAction* repartir_;
    QAction* compactar_;
    DialogoArchivo* exportar_ = nullptr;
    bool fondoTransparente_ = false; // as the export dialog's "Fondo transparente" is
};
