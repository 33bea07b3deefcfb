#pragma once

#include "Soporte.h"
#include "app/Ajustes.h"
#include "app/Aplicacion.h"
#include "app/Reloj.h"
#include "app/VentanaArbol.h"
#include "windows/Acercade.h"
#include "windows/Ventanas.h"

#include <QTest>
#include <QWidget>

// The program's six windows as the tests reach them; set while a test runs.
inline TForm1* Form1 = nullptr;
inline TForm2* Form2 = nullptr;
inline TForm3* Form3 = nullptr;
inline TForm4* Form4 = nullptr;
inline TForm5* Form5 = nullptr;
inline TForm6* Form6 = nullptr;
// All six, as start-up holds them.
inline Ventanas* LasVentanas = nullptr;

// A window test runs with the program's application object and its six windows, made as start-up
// makes them, under the offscreen platform, with the sweep, the animation and the steps' pauses
// as short as the event loop allows (a test that needs the real durations sets them itself), and
// the program's settings as every run starts with them (Ajustes.h). A test that sets the student's
// session up first (its home, say) calls EjecutarPrueba from a main of its own.
template<class Clase>
int EjecutarPrueba(int argc, char** argv)
{
    Aplicacion aplicacion(argc, argv);
    Reloj::FijarEscala(0);
    Ajustes::Programa().Restablecer();
    Ventanas ventanas;
    LasVentanas = &ventanas;
    Form1 = ventanas.Form1();
    Form2 = ventanas.Form2();
    Form3 = ventanas.Form3();
    Form4 = ventanas.Form4();
    Form5 = ventanas.Form5();
    Form6 = ventanas.Form6();
    Clase prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#define QUELMIRA_PRUEBA(Clase)                                                                                         \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        return EjecutarPrueba<Clase>(argc, argv);                                                                      \
    }

// A tree window and the About window build their forms when first shown (VentanaArbol::Construir,
// TForm2::Construir); a test that looks into a window that may not have been shown yet builds it
// first, as that showing would.
inline QWidget* Construida(QWidget* ventana)
{
    if (auto* arbol = qobject_cast<VentanaArbol*>(ventana))
        arbol->Construir();
    else if (auto* acercade = qobject_cast<TForm2*>(ventana))
        acercade->Construir();
    return ventana;
}

// Shortcuts reach the active window only, and the offscreen platform does not hand activation back
// when a box closes, as a desktop does: a test makes the window active before it presses keys.
inline bool Activar(QWidget* ventana)
{
    ventana->activateWindow();
    return QTest::qWaitForWindowActive(ventana);
}
