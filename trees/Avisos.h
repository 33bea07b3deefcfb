#pragma once

#include <functional>
#include <string>

// What a tree operation shows to the user (the duplicate-element message). The caller decides how:
// the windows show a message box and return once the user has read it; tests record the texts.
using Avisos = std::function<void(const std::string& texto)>;
