#pragma once
// The selection and the entity panels, as the command engine asks for them.
// Installed by the selection subsystem; an empty hook skips its step.
#include <cstdint>
#include <functional>
#include <string>

namespace vlm {
namespace platform {
class Superficie;
}

struct Servicio_Seleccion {
    std::function<void()> Seleccion_Inicia;     // free selection
    std::function<void(std::int32_t)> Sel_Pol_Añade;
    std::function<void(const std::string&)> Sel_Ventana;
    std::function<void()> Sel_Marcas;           // Sel_punt_señala and Sel_Pol_señala
    std::function<void()> Seleccionar_todo;
    std::function<void()> Editor_puntos_Sel;
    std::function<void(int, int, int, int, int)> Sel_elimina;
    std::function<void(std::int32_t, std::int32_t)> Punto_Informa;  // point quick information, count
    std::function<void(std::int32_t)> Informa_Poli;
    std::function<void(platform::Superficie*)> Seleccion_Dibuja;  // the marks after a full redraw (view's when null)
    std::function<void()> MOSTRAR_PROPIEDADES;  // the properties panel follows the selection
    std::function<bool(const std::string&)> Sel_Menu_Elige;  // copy and paste items of the area's menu, by name
};

Servicio_Seleccion& servicio_seleccion();

}  // namespace vlm
