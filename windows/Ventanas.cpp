#include "windows/Ventanas.h"

#include "app/Aplicacion.h"
#include "app/ArchivoDeArbol.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/Acercade.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"

Ventanas::Ventanas()
    : form1_(std::make_unique<TForm1>())
    , form2_(std::make_unique<TForm2>())
    , form3_(std::make_unique<TForm3>())
    , form4_(std::make_unique<TForm4>())
    , form5_(std::make_unique<TForm5>())
    , form6_(std::make_unique<TForm6>())
{
    form1_->FijarVecinas(nullptr, form2_.get());
    for (VentanaArbol* ventana :
         std::initializer_list<VentanaArbol*>{form3_.get(), form4_.get(), form5_.get(), form6_.get()})
        ventana->FijarVecinas(form1_.get(), form2_.get());
    form1_->FijarVentanasDeArbol(form3_.get(), form4_.get(), form5_.get(), form6_.get());
}

Ventanas::~Ventanas() = default;

QWidget* Ventanas::Principal() const
{
    return form1_.get();
}

int EjecutarQuelmira(int& argc, char** argv)
{
    // The arguments are the student's, never Qt's options: Qt would take a file named "-reverse" or
    // "-style=x.arb" for one of its own and drop it. Qt gets the program's name alone.
    const QString archivo = argc > 1 ? NombreDelSistema(QByteArray(argv[1])) : QString();
    int soloElPrograma = 1;
    Aplicacion aplicacion(soloElPrograma, argv);
    if (archivo.isEmpty())
        return aplicacion.Ejecutar<Ventanas>();
    return aplicacion.Ejecutar<Ventanas>([&archivo](Ventanas& ventanas) { ventanas.Form1()->AbrirAlEmpezar(archivo); });
}
