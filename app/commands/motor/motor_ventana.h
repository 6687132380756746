#pragma once
// The command engine's one accessor to the services of its providers (the
// main window, the drawing view, the selection, the editing tools, the
// terrain model, the linear works): the hooks themselves are declared in
// app/core/servicios/, each with its provider.
#include "app/core/servicios/motor.h"

namespace vlm::ordenes {

using Entrada_Menu = vlm::Entrada_Menu;
using Menu_Modelo = vlm::Menu_Modelo;
using Fachada_Motor = vlm::Fachada_Motor;

inline Fachada_Motor& fachada() { return vlm::fachada_motor(); }

}  // namespace vlm::ordenes
