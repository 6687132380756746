#pragma once
// The road of every command chosen in the menus, the icon buttons, the
// shortcut keys and the command box: a command number as decimal text handed
// to the dispatcher. The dispatcher (the command engine) installs itself
// here at start-up; until then, and in tests without one, a choice is
// dropped.
#include <functional>
#include <string>

namespace vlm::ordenes {

using Despachador = std::function<void(const std::string& numero)>;

// Installs the dispatcher (empty: none) and returns the previous one.
Despachador Pon_Despachador(Despachador d);
// Hands a command number to the dispatcher.
void Orden_Ejecuta(const std::string& numero);

}  // namespace vlm::ordenes
