#include "app/DialogoArchivo.h"

#include "app/CarpetaArboles.h"
#include "app/Marcos.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>

DialogoArchivo::DialogoArchivo(QWidget* ventana, const QString& nombre, bool guardar, const QString& titulo,
                               const QString& filtro, const QString& extension, const QString& primerNombre,
                               const QString& carpeta)
    : QObject(ventana)
    , ventana_(ventana)
    , nombre_(nombre)
    , guardar_(guardar)
    , titulo_(titulo)
    , filtro_(filtro)
    , extension_(extension)
    , primerNombre_(primerNombre)
    , carpeta_(carpeta)
{
    setObjectName(nombre);
}

QFileDialog& DialogoArchivo::Dialogo()
{
    if (!dialogo_) {
        const QString primera = PrepararCarpetaDeArboles(carpeta_);
        dialogo_ = new QFileDialog(ventana_, titulo_, primera, filtro_);
        dialogo_->setObjectName(nombre_);
        MarcoDeDialogo(dialogo_);
        dialogo_->setOption(QFileDialog::DontUseNativeDialog);
        dialogo_->setAcceptMode(guardar_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // A name typed for a file that does not exist is taken too: opening it then says it cannot.
        dialogo_->setFileMode(QFileDialog::AnyFile);
        dialogo_->setDefaultSuffix(extension_);
        dialogo_->selectFile(primerNombre_);
    }
    return *dialogo_;
}

QString DialogoArchivo::Elegir()
{
    QFileDialog& dialogo = Dialogo();
    const int respuesta = dialogo.exec();
    // Return pressed while the name field offers a completion accepts the dialog but leaves the
    // completion list on screen, holding the keyboard.
    for (QCompleter* completar : dialogo.findChildren<QCompleter*>())
        completar->popup()->hide();
    if (respuesta != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialogo.selectedFiles().constFirst());
}
