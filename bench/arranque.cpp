// The program's start-up, exactly as main runs it, ended as soon as the main window is shown and
// the event loop has nothing left to do.

#include "Aplicacion.h"
#include "Ventanas.h"

#include <QTimer>

int main(int argc, char* argv[])
{
    Aplicacion aplicacion(argc, argv);
    QTimer::singleShot(0, &aplicacion, &QCoreApplication::quit);
    return aplicacion.Ejecutar<Ventanas>();
}
