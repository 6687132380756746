#pragma once
// The linear works' interactive steps (superelevation, singular points), as
// the command engine asks for them. Installed by the linear works; an empty
// hook skips its step.
#include <cstdint>
#include <functional>
#include <string>

namespace vlm {

struct Servicio_Obra_Lineal {
    std::function<void(std::int32_t, std::int16_t, double, double, std::int32_t, std::int32_t)> Clo_Peralte_Haz;
    std::function<void()> Clo_Peraltes_Pinta;  // the superelevation diagram in a new longitudinal drawing
    std::function<void()> Peralte_Demo;        // the superelevation previewed on the typical section shown
    // The typical section's box-cut properties dialog; true when the user stored changes. With its
    // flag only the stored values are loaded, without the dialog. Road sections.
    std::function<bool(bool solo_carga)> Taludes_Propiedades;
    std::function<void(std::int32_t, std::int32_t)> Clo_Ver_Ptos_Singul;
    // Box-cuts the typical sections into the current axis's cross-sections and lists the volumes
    // (summary out, grade with Kv, quiet); installed by the earthworks.
    std::function<void(std::string&, std::int16_t, std::int16_t)> Clo_Cajeo;
    // Builds the linear work of axis polyline pol whole (cross-sections, longitudinal drawing, box-cut
    // when it has its typical sections); false when it could not. Installed by the linear works.
    std::function<bool(std::int32_t pol)> Clo_CREAR;
};

Servicio_Obra_Lineal& servicio_obra_lineal();

}  // namespace vlm
