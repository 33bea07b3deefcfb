#pragma once

#include "app/DatosDelArbol.h"
#include "app/Historial.h"
#include "app/VentanaArbol.h"
#include "app/VistaDeArbol.h"
#include "trees/Lienzo.h"

#include <QList>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class Animacion;
class CajaDibujo;
class DialogoArchivo;
class PasoAPaso;
class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QShowEvent;
class QWidget;

// What a tree window has that does not depend on its node class (VentanaDeArbol adds what does):
// its drawing's view with the Ver menu, the steps' player, the Editar menu's history, the node
// pictures, the deletion animation, the file commands' texts and dialogs, and the traversal fields.
// A window calls the Preparar functions in its ConstruirVentana before PrepararServicios.
class VentanaConVista : public VentanaArbol, protected VistaDeArbol::Dibujante
{
public:
    // The deletion animation, in the windows that play it.
    Animacion& Animacion1() const { return *animacion_; }

protected:
    explicit VentanaConVista(QWidget* padre);
    ~VentanaConVista() override;

    // The paint box and how the tree is drawn on it (the window's PintarArbol); every full redraw
    // starts with a clean box. The window's Dibujar command, if it has one, redraws. The box is a
    // view of the drawing, which the Ver menu zooms and lays out. The steps' player and the
    // history come with it.
    void PrepararDibujo(CajaDibujo* caja, QAction* dibujar);

    // The node pictures of a window that draws them.
    void PrepararImagenes(const QString& nodo, const QString& resaltado);

    // The deletion animation: its figure and projectile on the drawing panel, the button and the
    // command that start it by hand. The figure is part of every full redraw.
    void PrepararAnimacion(QLabel* figura, QLabel* proyectil, QAbstractButton* boton, QAction* animar);

    // What the file commands say and ask: the window's title (the caption is it, " - " and the
    // file's name); the dialogs' filter, extension, first name and titles. The dialogs start in the
    // folder of the student's trees (CarpetaArboles.h).
    struct Archivos
    {
        QString Titulo;
        QString Filtro;
        QString Extension;
        QString Nombre;
        QString TituloAbrir;
        QString TituloGuardar;
    };

    void PrepararArchivos(const Archivos& archivos);

    // The tools that build many keys at once: "Árbol al &Azar..." after a separator at the end of
    // the Editar menu, running alAzar, and "Insertar &Varios..." after the item of insertar in the
    // menu that holds it, running varios.
    void PrepararHerramientas(QAction* insertar, std::function<void()> alAzar, std::function<void()> varios);

    // The three traversal fields, which the file commands empty.
    void PrepararRecorridos(QLineEdit* inorden, QLineEdit* preorden, QLineEdit* postorden);
    // The field of a traversal (0 Inorden, 1 Preorden, 2 Postorden) shows texto.
    void MostrarRecorrido(int campo, const std::string& texto);
    void VaciarRecorridos();

    // The full redraw: the box cleared, the animation's figure, the tree laid out afresh. A search's
    // mark goes. Every change to the tree is followed by it.
    void DibujarArbol() override;
    // The full redraw without the latest search's mark, the tree unchanged.
    void QuitarMarca();
    // What the view shows, drawn again; the tree is laid out only if it changed, or the layout or
    // the box's size did, since it last was.
    void Repintar();
    // The tree may have changed: the next drawing lays it out.
    void Recolocar();
    Disposicion DisposicionElegida() const;
    // The tree drawn again over what the box shows, as the view shows it, without clearing first.
    void DibujarSinBorrar();
    // Scrolls the part zona of the drawing into view, if there is one, then draws marca over the
    // tree; a mark drawn is drawn again whenever the view is repainted, until the next full redraw.
    bool Marcar(std::optional<QRect> zona, std::function<bool(Lienzo&)> marca);
    // Where a node's picture stands in the drawing, its top-left corner at (x, y).
    QRect ZonaDeImagen(int x, int y) const;
    // How wide a column along the box's left edge the spread-out and the compact layout leave clear:
    // the animation's figure stands there, in the windows that have it.
    int ColumnaReservada() const;

    // Each visit starts at 100 %, at the top, in the usual layout.
    void showEvent(QShowEvent* evento) override;

    // What the window keeps besides its tree and caption, and gives back with them: the AVL
    // window's last element and operation in estado, what goes with a tree kept whole in extra
    // (given back only when the tree came back whole: none otherwise).
    virtual void GuardarEstado(Historial::Estado&, std::string& /*extra*/) const { }
    virtual void DevolverEstado(const Historial::Estado&, const std::string* /*extra*/) { }
    // The window without its tree: its caption and what it keeps besides, with what goes with its
    // tree should that be kept whole in extra.
    Historial::Estado EstadoDeLaVentana(std::string& extra) const;
    // Deshacer (or Rehacer): the window goes to the other side of its latest change (or of the
    // latest one taken back).
    virtual void Volver(bool deshacer) = 0;

    static void Medida(const char* texto, std::int32_t valor);

    // The rows of the data panel for the window's tree as it stands (DatosDelArbol), asked for
    // only while the panel shows.
    virtual QList<DatosDelArbol::Fila> FigurasDelArbol() const { return {}; }
    // The data panel shows the figures afresh; every full redraw runs it.
    void ActualizarDatos();
    // The comparisons of the latest search, insertion or deletion, shown on the data panel until
    // another command changes the tree (none before the first).
    std::optional<long long> comparaciones_;

    DialogoArchivo* OpenDialog1 = nullptr;
    DialogoArchivo* SaveDialog1 = nullptr;
    CajaDibujo* caja_ = nullptr;
    Animacion* animacion_ = nullptr; // holds DestinoX and DestinoY
    Archivos archivos_;
    PasoAPaso* pasos_ = nullptr;
    Historial* historial_ = nullptr;
    DatosDelArbol* datos_ = nullptr;
    std::unique_ptr<VistaDeArbol> vista_;

private:
    QList<QLineEdit*> recorridos_;
    mutable QString titulo_; // the caption the latest change kept
};
