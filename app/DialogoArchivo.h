#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QFileDialog;
class QWidget;

// A window's file dialog, to open or to save trees: its title, its filter ("Quelmira (*.arb)"), the
// extension added to a name typed without one, the first file name and the first folder. Saving
// asks before it replaces a file. The dialog has no minimise or maximise button but can be resized,
// for long file names. The dialog itself is built the first time it is needed (building
// one costs more than the rest of a window) and then kept, so it remembers its last folder. The
// first folder is prepared then (PrepararCarpetaDeArboles): the student's own is made, or, when it
// cannot be, the dialog starts in the home folder after the first dialog of the run said so.
class DialogoArchivo : public QObject
{
    Q_OBJECT

public:
    DialogoArchivo(QWidget* ventana, const QString& nombre, bool guardar, const QString& titulo, const QString& filtro,
                   const QString& extension, const QString& primerNombre, const QString& carpeta);

    // Runs the dialog; the chosen file's full name, or nothing when it was cancelled.
    QString Elegir();

    QFileDialog& Dialogo();

private:
    QWidget* ventana_;
    QString nombre_;
    bool guardar_;
    QString titulo_;
    QString filtro_;
    QString extension_;
    QString primerNombre_;
    QString carpeta_;
    QPointer<QFileDialog> dialogo_;
};
