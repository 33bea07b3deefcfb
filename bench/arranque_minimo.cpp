// The smallest Qt Widgets program that does what start-up must: one maximised main window, shown,
// then quit once the event loop is idle.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QMainWindow ventana;
    ventana.showMaximized();
    QTimer::singleShot(0, &aplicacion, &QCoreApplication::quit);
    return aplicacion.exec();
}
