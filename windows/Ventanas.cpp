#include "Ventanas.h"

#include "A123Form.h"
#include "AVLForm.h"
#include "Acercade.h"
#include "Aplicacion.h"
#include "ArbSinForm.h"
#include "Arboles.h"
#include "Examen.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;

namespace {

template<class Ventana>
Ventana* Crear(std::unique_ptr<Ventana>& dueno, Ventana*& global)
{
    dueno = std::make_unique<Ventana>();
    global = dueno.get();
    return global;
}

} // namespace

Ventanas::Ventanas()
{
    VentanaArbol::FijarPrincipal(Crear(form1_, Form1));
    VentanaArbol::FijarAcercade(Crear(form2_, Form2));
    Crear(form3_, Form3);
    Crear(form4_, Form4);
    Crear(form5_, Form5);
    Crear(form6_, Form6);
}

Ventanas::~Ventanas()
{
    Form6 = nullptr;
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

QWidget* Ventanas::Principal() const
{
    return form1_.get();
}

int EjecutarQuelmira(int& argc, char** argv)
{
    Aplicacion aplicacion(argc, argv);
    return aplicacion.Ejecutar<Ventanas>();
}
