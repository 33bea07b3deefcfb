#pragma once

class QString;
class QWidget;

// The frame that every box and dialog of the program asks the window manager for: a dialog's title
// bar with its window menu and its close button, and no minimise or maximise button (a minimised
// modal box leaves the window under it blocked, and no box shows more when it is larger). Keeps the
// dialog's other flags, the fixed-size hint among them. Call it before the dialog is shown.
void MarcoDeDialogo(QWidget* dialogo);

// The narrowest width, in the widget's device-independent pixels, at which a title bar shows the
// whole title: the title in the title bar's font, taken bold as most window managers draw it, and
// room for the icon and the buttons beside it. Some window managers give a dialog minimise and
// maximise whatever it asks for, so the room counts them too.
int AnchoParaTitulo(const QWidget* ventana, const QString& titulo);
