#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

class QEvent;
class QObject;
class QWidget;
class VisorAyuda;

// The application object: its title ("Quelmira", the caption of every message and error box),
// the help file's path, Qt's Spanish texts for the standard dialogs, and the last guard that shows
// an exception escaping an event handler in the error box instead of letting it unwind into Qt.
class Aplicacion : public QApplication
{
public:
    Aplicacion(int& argc, char** argv);
    ~Aplicacion() override;

    // The program's folder, where the folders it reads sit: the executable's, ending in a separator.
    static QString Carpeta();
    static QString ArchivoAyuda();
    // The program's one help viewer, made on first use; AyudaHecha gives it only once it is made.
    static VisorAyuda& Ayuda();
    static VisorAyuda* AyudaHecha();

    bool notify(QObject* receptor, QEvent* evento) override;

    // Builds the windows (the first one is the main window) and runs the event loop until the main
    // window closes; empezar, given the windows, runs once the main window is on screen. Whatever
    // start-up throws is shown in the error box. Always returns 0.
    template<class Ventanas>
    int Ejecutar(const std::function<void(Ventanas&)>& empezar = {})
    {
        try {
            auto ventanas = std::make_unique<Ventanas>();
            return Ejecutar(ventanas->Principal(), empezar ? [&] { empezar(*ventanas); } : std::function<void()>());
        } catch (...) {
            MostrarExcepcion();
        }
        return 0;
    }

private:
    int Ejecutar(QWidget* principal, const std::function<void()>& empezar);
    static void MostrarExcepcion();

    std::unique_ptr<VisorAyuda> ayuda_;
};
