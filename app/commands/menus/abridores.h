#pragma once
// The main window's openers of library windows: the command finder (F12;
// the command picked runs through the dispatcher), the settings reset
// (Ctrl+F12), the resources window (F1; an example project picked there
// opens), and the command library's configuration and quick-properties
// windows (commands 9890 and 1892).
#include <cstdint>
#include <functional>
#include <string>

namespace vlm::ordenes {

// The library windows behind the openers, installed at start-up by the
// libraries that hold them. An unset one tells the user the window is not
// in this build and changes nothing.
struct Ventanas_Herramientas {
    std::function<void(std::int16_t& numero)> Comando;  // command finder: the number picked, 0 for none
    std::function<void()> Registro;                     // settings reset window
    // Resources window: "F12", the path of an example picked, or "".
    std::function<std::string(std::int16_t conectado)> Recursos;
    std::function<void(const std::string& ruta)> Abre_Obra;  // opens a work file and redraws
    std::function<void()> A_Configuracion;                   // interface configuration window
    std::function<void()> A_Propiedades_rapidas;             // quick-properties window
    std::function<std::int16_t()> Conectado;                 // the program-wide connection flag
};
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
