#pragma once

class QMainWindow;

// Finishes a window's actions after its form has been loaded and its handlers connected:
// - an item (menu entry or toolbar button) whose "accion" property names an action stands for that
//   action: it runs it, follows its enabled and checked state, shows the action's hint (or its own
//   "sugerencia" property), and a menu entry shows the action's shortcut;
// - an item's "icono" property names its picture, read only when it is first shown;
// - a button whose "accion" property names an action takes its caption and hint and runs it;
// - every action is made active in the whole window, so that its shortcut works from any control;
// - actions without a handler (Conectar) are disabled, and so are the items that stand for them;
// - the window's line edits let go of key sequences that an enabled action owns (a focused field
//   would otherwise keep Ctrl+A and Ctrl+E for itself).
void PrepararAcciones(QMainWindow* ventana);
