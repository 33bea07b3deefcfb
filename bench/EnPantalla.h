#pragma once

// The end of every timed command of the tree windows: what the student sees is on screen. The paint
// box is repainted at once (QWidget::repaint: everything the window has pending is painted with it
// and its backing store flushed to the window system), then, under an X server, one round trip
// to it: the reply comes only after the server has processed every request before it, the image
// put among them. Offscreen the flush is a copy within the process and no round trip is needed.
//
// The start-up programs use EsperarAlServidor alone, after their first paint.

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

#ifdef QUELMIRA_XCB
#include <xcb/xcb.h>
#endif

// A round trip to the X server the application paints on, if it paints on one.
inline void EsperarAlServidor()
{
#ifdef QUELMIRA_XCB
    // (The offscreen platform answers for the X11 interface too, without a connection.)
    static xcb_connection_t* const conexion = [] {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return QGuiApplication::platformName() == QLatin1String("xcb") && x11 ? x11->connection() : nullptr;
    }();
    if (conexion)
        std::free(xcb_get_input_focus_reply(conexion, xcb_get_input_focus(conexion), nullptr));
#endif
}

// The paint box (or any widget of the window) painted now with what the window has pending,
// flushed, and on screen.
inline void PintarYMostrar(QWidget& caja)
{
    caja.repaint();
    EsperarAlServidor();
}
