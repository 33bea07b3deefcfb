#pragma once

#include <initializer_list>
#include <variant>

class QAbstractButton;
class QAction;
class QMainWindow;

// An item that runs a command under a caption of its own: a menu entry ("&Abrir..." for Abrir), a
// toolbar entry whose picture or hint is not its command's, or a push button.
struct Representante
{
    std::variant<QAction*, QAbstractButton*> item;
    QAction* comando;
};

// Finishes a window's actions once its form is loaded:
// - every action is made active in the whole window, so that its shortcut works from any control;
// - an action's "icono" property names its picture, read only when it is first shown, and only
//   toolbars show it (the menus have no pictures); "iconoPequeno", if it has one, names the picture
//   it shows at 16 x 16, on a small toolbar;
// - each representative runs its command and follows its enabled and checked state; a menu entry
//   shows the command's shortcut, a push button takes the command's caption and hint;
// - the window's line edits let go of key sequences that an enabled action owns (a focused field
//   would otherwise keep Ctrl+A and Ctrl+E for itself).
// Commands that have no handler are disabled in the form itself.
void PrepararAcciones(QMainWindow* ventana, std::initializer_list<Representante> representantes = {});
