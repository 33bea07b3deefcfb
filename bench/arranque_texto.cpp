// The minimal program with one line of text: what showing any text at all costs, the font database
// above all. Not a goal; it tells how much of the start-up is the toolkit's floor.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QMainWindow ventana;
    ventana.setCentralWidget(new QLabel(QStringLiteral("Quelmira")));
    ventana.showMaximized();
    QTimer::singleShot(0, &aplicacion, &QCoreApplication::quit);
    return aplicacion.exec();
}
