#include "Dialogos.h"
#include "Prueba.h"
#include "SoloLectura.h"
#include "app/Aplicacion.h"
#include "app/CarpetaArboles.h"
#include "app/DialogoArchivo.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <memory>

// The program run from its installed place (this test sits in a folder with the install mark and the
// sample trees) by a student whose home cannot be written: the student's own folder cannot be made
// there. Then the home can be written, and the folder is made.

namespace {

// The student's session as the program finds it when it starts: a home where nothing can be made
// (for root too: a read-only file system), with the documents folder that a Spanish desktop names
// in user-dirs.dirs, kept in a configuration folder of its own.
class Sesion
{
public:
    Sesion()
        : casa_(QDir(raiz_.path()).filePath(QStringLiteral("casa de la estudiante")))
    {
        const QString configuracion = QDir(raiz_.path()).filePath(QStringLiteral("configuracion"));
        QDir().mkpath(configuracion);
        QFile dirs(QDir(configuracion).filePath(QStringLiteral("user-dirs.dirs")));
        if (!dirs.open(QIODevice::WriteOnly) || dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n") < 0)
            error_ = QStringLiteral("cannot write user-dirs.dirs");
        dirs.close();
        qputenv("HOME", QFile::encodeName(casa_));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuracion));
        soloLectura_ = std::make_unique<SoloLectura>(casa_);
        if (!soloLectura_->Error().empty())
            error_ = QString::fromStdString(soloLectura_->Error());
    }

    QString Casa() const { return QDir(casa_).absolutePath(); }
    // The student's own folder, as the message names it.
    QString Propia() const { return QDir::toNativeSeparators(casa_ + QStringLiteral("/Documentos/Quelmira")); }
    QString Error() const { return error_; }
    // The home can be written from now on.
    void Liberar() { soloLectura_.reset(); }

private:
    QTemporaryDir raiz_;
    QString casa_;
    QString error_;
    std::unique_ptr<SoloLectura> soloLectura_; // last: the home is given back before it is removed
};

Sesion* sesion = nullptr;

const QString NoSePudoCrear = QStringLiteral("No se pudo crear la carpeta %1: elija en el diálogo dónde guardar los "
                                             "árboles");

} // namespace

class PruebaCarpetaPropia : public QObject
{
    Q_OBJECT

    // The folder each file dialog started in, in order.
    QStringList carpetas_;

    // Answers a file dialog: notes its folder and cancels it.
    std::function<void(QWidget*)> Anotar()
    {
        return [this](QWidget* widget) {
            auto* dialogo = qobject_cast<QFileDialog*>(widget);
            carpetas_ << (dialogo ? QDir(dialogo->directory()).absolutePath() : QStringLiteral("(not a file dialog)"));
            if (dialogo)
                dialogo->reject();
            else
                widget->close();
        };
    }

private slots:
    void initTestCase()
    {
        if (!sesion->Error().isEmpty()) {
            if (qEnvironmentVariableIsSet("QUELMIRA_SIN_OMITIR"))
                QFAIL(qPrintable(sesion->Error()));
            QSKIP(qPrintable(sesion->Error()));
        }
        QVERIFY(ProgramaInstalado(Aplicacion::Carpeta()));
        // Nobody, root included, can make the student's own folder.
        QVERIFY(!QDir().mkpath(sesion->Propia()));
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    // F4, the first file dialog of the run: the plain message box names the folder that could not
    // be made, then the dialog starts in the home, not in the working directory. Pressed again, the
    // dialog comes without the message.
    void theFirstDialogSaysOnceThatTheOwnFolderCannotBeMade()
    {
        for (const bool primera : {true, false}) {
            Dialogos dialogos;
            if (primera)
                dialogos.Aceptar(QStringLiteral("Quelmira"), NoSePudoCrear.arg(sesion->Propia()));
            dialogos.EnVentana(QStringLiteral("Abrir Arbol Binario Ordenado ..."), Anotar());
            // The dialog closed last may still hold the focus, and a window whose dialog has it
            // counts as active: the keys would go to the dialog.
            QVERIFY(Activar(Form1));
            QTRY_VERIFY(QApplication::activeWindow() == Form1);
            QTest::keyClick(Form1, Qt::Key_F4);
            QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        }
        QCOMPARE(carpetas_, QStringList(2, sesion->Casa()));
        QVERIFY(QDir(sesion->Casa()) != QDir::current());
    }

    // Every other file dialog of every window (open, save, and the Ver menu's export) starts in the
    // home as well, and none says it again.
    void everyOtherFileDialogStartsInTheHomeWithoutTheMessage()
    {
        carpetas_.clear();
        Dialogos dialogos;
        QStringList vistos;
        for (QWidget* ventana : std::initializer_list<QWidget*>{Form1, Form3, Form4, Form5, Form6}) {
            dialogos.EnVentana(QStringLiteral("Exportar Dibujo"), Anotar());
            QAction* exportar = Accion(Construida(ventana), QStringLiteral("ExportarDibujo"));
            QVERIFY(exportar);
            exportar->trigger();
            for (DialogoArchivo* archivo : ventana->findChildren<DialogoArchivo*>()) {
                if (archivo->objectName() != QStringLiteral("ExportarDialog"))
                    carpetas_ << QDir(archivo->Dialogo().directory()).absolutePath();
                vistos << QLatin1String(ventana->metaObject()->className()) + QLatin1Char('/') + archivo->objectName();
            }
        }
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        vistos.sort();
        QCOMPARE(
            vistos,
            QStringList({"TForm1/ExportarDialog", "TForm1/OpenDialog1", "TForm1/SaveDialog1", "TForm3/ExportarDialog",
                         "TForm4/ExportarDialog", "TForm4/OpenDialog1", "TForm4/SaveDialog1", "TForm5/ExportarDialog",
                         "TForm6/ExportarDialog", "TForm6/OpenDialog1", "TForm6/SaveDialog1"}));
        QCOMPARE(carpetas_, QStringList(vistos.size(), sesion->Casa()));
    }

    // Once the home can be written, the file dialog of a window made afresh, as in the program's next
    // run (a dialog made before keeps its folder), makes the student's own folder with a copy of every
    // sample tree beside the program, and starts in it.
    void onceTheHomeCanBeWrittenTheOwnFolderIsMadeWithTheSampleTrees()
    {
        sesion->Liberar();
        QVERIFY(!QFileInfo::exists(sesion->Propia()));
        const QDir muestras(Aplicacion::Carpeta() + QStringLiteral("Archivos"));
        const QStringList nombres = muestras.entryList(QDir::Files, QDir::Name);
        QVERIFY2(nombres.contains(QStringLiteral("Completo.arb")), qPrintable(nombres.join(", ")));

        TForm1 ventana;
        ventana.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        carpetas_.clear();
        Dialogos dialogos;
        dialogos.EnVentana(QStringLiteral("Abrir Arbol Binario Ordenado ..."), Anotar());
        QVERIFY(Activar(&ventana));
        QTRY_VERIFY(QApplication::activeWindow() == &ventana);
        QTest::keyClick(&ventana, Qt::Key_F4);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        const QDir propia(sesion->Propia());
        QCOMPARE(carpetas_, QStringList{propia.absolutePath()});
        QCOMPARE(propia.entryList(QDir::Files, QDir::Name), nombres);
        for (const QString& nombre : nombres)
            QCOMPARE(Leer(propia.filePath(nombre)), Leer(muestras.filePath(nombre)));
    }
};

int main(int argc, char** argv)
{
    // Set up before the program starts, as a desktop session is.
    Sesion estaSesion;
    sesion = &estaSesion;
    return EjecutarPrueba<PruebaCarpetaPropia>(argc, argv);
}

#include "PruebaCarpetaPropia.moc"
