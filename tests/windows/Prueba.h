#pragma once

#include "Aplicacion.h"
#include "Ventanas.h"

#include <QTest>
#include <QWidget>

// A window test runs with the program's application object and its six windows, made as start-up
// makes them, under the offscreen platform.
#define QUELMIRA_PRUEBA(Clase)                                                                                         \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        Aplicacion aplicacion(argc, argv);                                                                             \
        Ventanas ventanas;                                                                                             \
        Clase prueba;                                                                                                  \
        return QTest::qExec(&prueba, argc, argv);                                                                      \
    }

// Shortcuts reach the active window only, and the offscreen platform does not hand activation back
// when a box closes, as a desktop does: a test makes the window active before it presses keys.
inline bool Activar(QWidget* ventana)
{
    ventana->activateWindow();
    return QTest::qWaitForWindowActive(ventana);
}
