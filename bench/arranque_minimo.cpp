// The smallest Qt Widgets program that does what start-up must: one maximised main window, shown,
// then quit right after its first paint.

#include "PrimeraPintura.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    new PrimeraPintura(aplicacion);
    QMainWindow ventana;
    ventana.showMaximized();
    return aplicacion.exec();
}
