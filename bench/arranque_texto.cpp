// The minimal program with one line of text: what showing any text at all costs, the font database
// above all. Not a goal; it tells how much of the start-up is the toolkit's floor. It too ends right
// after its main window's first paint, the text painted.

#include "PrimeraPintura.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    new PrimeraPintura(aplicacion);
    QMainWindow ventana;
    ventana.setCentralWidget(new QLabel(QStringLiteral("Quelmira")));
    ventana.showMaximized();
    return aplicacion.exec();
}
