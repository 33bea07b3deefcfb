/*
 * Creates the six windows, links them and starts the program, with or without a tree file.
 * EjecutarQuelmira takes the file name from the arguments and has Aplicacion build Ventanas;
 * AbrirAlEmpezar then picks the window by extension. The windows hold plain pointers to one
 * another, while Ventanas owns them all.
 */
#include "windows/Ventanas.h"

#include "app/Aplicacion.h"
#include "app/ArchivoDeArbol.h"
#include "app/Mensajes.h"
#include "app/VentanaArbol.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/Acercade.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

Ventanas::Ventanas()
    : form1_(std::make_unique<TForm1>())
    , form2_(std::make_unique<TForm2>())
    , form3_(std::make_unique<TForm3>())
    , form4_(std::make_unique<TForm4>())
    , form5_(std::make_unique<TForm5>())
    , form6_(std::make_unique<TForm6>())
{
    // The main window gets no window to return to, only the About window.
    form1_->FijarVecinas(nullptr, form2_.get());
    for (VentanaArbol* ventana :
         std::initializer_list<VentanaArbol*>{form3_.get(), form4_.get(), form5_.get(), form6_.get()})
        ventana->FijarVecinas(form1_.get(), form2_.get());
    form1_->FijarVentanasDeArbol(form3_.get(), form4_.get(), form5_.get(), form6_.get());
}

// Members are destroyed in reverse order, so form1_, which the others point to, goes last.
Ventanas::~Ventanas() = default;

QWidget* Ventanas::Principal() const
{
    return form1_.get();
}

// The suffix is what follows the last dot, in lower case, so "notas.2.AVL" counts as "avl".
void Ventanas::AbrirAlEmpezar(const QString& archivo)
{
    const QFileInfo info(archivo);
    const QString nombre = QDir::toNativeSeparators(info.absoluteFilePath());
    const QString extension = info.suffix().toLower();
    // Another window opens the file once it is on screen, inside its modal display.
    const auto abrirEn = [this, &nombre](auto* ventana) {
        // Queued before DarPasoA, which blocks until the window closes; the timer fires inside the
        // modal event loop. The lambda copies nombre because it runs later.
        QTimer::singleShot(0, ventana,
                           [ventana, nombre] { Proteger([ventana, nombre] { ventana->AbrirArchivo(nombre); }); });
        form1_->DarPasoA(*ventana);
    };
    if (extension == QLatin1String("arb"))
        form1_->AbrirArchivo(nombre);
    else if (extension == QLatin1String("avl"))
        abrirEn(form4_.get());
    else if (extension == QLatin1String("a13"))
        abrirEn(form6_.get());
    else
        MostrarMensaje(QStringLiteral("No se puede abrir '%1': Quelmira abre árboles binarios ordenados (.arb), "
                                      "árboles AVL (.avl) y árboles 2-3 (.a13)")
                           .arg(archivo));
}

int EjecutarQuelmira(int& argc, char** argv)
{
    // The arguments are the student's, never Qt's options: Qt would take a file named "-reverse" or
    // "-style=x.arb" for one of its own and drop it. Qt gets the program's name alone.
    const QString archivo = argc > 1 ? NombreDelSistema(QByteArray(argv[1])) : QString();
    // Qt keeps a reference to this count, so it is declared before aplicacion and outlives it.
    int soloElPrograma = 1;
    Aplicacion aplicacion(soloElPrograma, argv);
    if (archivo.isEmpty())
        return aplicacion.Ejecutar<Ventanas>();
    return aplicacion.Ejecutar<Ventanas>([&archivo](Ventanas& ventanas) { ventanas.AbrirAlEmpezar(archivo); });
}
