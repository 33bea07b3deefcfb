#pragma once

#include <functional>
#include <string>

// What a tree operation shows to the user (the duplicate-element message). The caller decides how:
// the windows show a message box and return once the user has read it; tests record the texts.
using Avisos = std::function<void(const std::string& texto)>;

// What every tree says when asked to insert an element it already holds.
inline constexpr const char* MensajeRepetido = "No se pueden insertar elementos repetidos en el arbol";
