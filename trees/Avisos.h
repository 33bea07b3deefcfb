#pragma once

#include "trees/Registros.h"

#include <functional>
#include <string>

// What a tree operation shows to the user (why an insertion was refused). The caller decides how:
// the windows show a message box and return once the user has read it; tests record the texts.
using Avisos = std::function<void(const std::string& texto)>;

// What every tree says when asked to insert an element it already holds.
inline constexpr const char* MensajeRepetido = "No se pueden insertar elementos repetidos en el arbol";

// What every tree says when an insertion would put a node deeper than Registros::ProfundidadMaxima
// levels (the root is level 1): the files could not hold the tree any more.
inline const std::string MensajeProfundidad = "No se puede insertar el elemento: el árbol no puede tener más de "
    + std::to_string(Registros::ProfundidadMaxima) + " niveles";
