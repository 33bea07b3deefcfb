// The program's start-up, exactly as main runs it, ended right after the main window's first paint.

#include "PrimeraPintura.h"
#include "app/Aplicacion.h"
#include "windows/Ventanas.h"

int main(int argc, char* argv[])
{
    Aplicacion aplicacion(argc, argv);
    new PrimeraPintura(aplicacion);
    return aplicacion.Ejecutar<Ventanas>();
}
