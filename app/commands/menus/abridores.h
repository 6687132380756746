#pragma once
// The main window's openers of library windows: the command finder (F12;
// the command picked runs through the dispatcher), the settings reset
// (Ctrl+F12), the resources window (F1; an example project picked there
// opens), and the command library's configuration and quick-properties
// windows (commands 9890 and 1892).
#include <cstdint>
#include <functional>
#include <string>
#include "app/core/servicios/area_dibujo.h"

namespace vlm::ordenes {

Ventanas_Herramientas& ventanas_herramientas();

// What the resources window's answer asks for.
enum class Respuesta_Recursos { Nada, Buscador, Abre };
Respuesta_Recursos Interpreta_Recursos(const std::string& respuesta);

inline constexpr const char* Aviso_Sin_Ventana = "Esta ventana no está disponible en esta versión de Velmora.";

}  // namespace vlm::ordenes

// Finder: a command picked runs; closed without a choice, nothing is
// dispatched (the last command stays the last command).
void Buscador_Ordenes();
void Registro_Borra_Abre();
// Resources: "F12" opens the finder; an answer of five characters or more
// that names an existing file opens it as the project and redraws.
void Recursos();
void Configuración();
void Propiedades_rápidas();
