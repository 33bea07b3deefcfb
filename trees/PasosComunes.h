#pragma once

#include "trees/Avisos.h"

#include <cstdint>
#include <string>

// What the steps of every kind of tree say alike.
namespace PasosComunes {

inline std::string Num(std::int32_t e)
{
    return std::to_string(e);
}

inline std::string Comparacion(std::int32_t e, std::int32_t info)
{
    return "Comparo " + Num(e) + " con " + Num(info)
        + (e < info ? ": es menor, sigo por la izquierda" : ": es mayor, sigo por la derecha");
}

// The messages of a command run for its steps go nowhere: the window's own run shows them.
inline const Avisos Callar = [](const std::string&) {};

} // namespace PasosComunes
