#pragma once
// The public colour-picker class: set the fields, call ColorShow, read the
// three results.
#include <cstdint>
#include <string>

#include "libs/Vlm4_Sis/selector_color.h"

class c_Color {
public:
    std::string titulo;
    std::string NumColorPreSeleccVb;  // decimal digits of a screen colour
    bool PorCapa = false;
    std::int32_t NumColorPorCapaPreSeleccVb = 0;
    bool Expandircolores = false;  // kept, not read: the picker always opens expanded
    std::int32_t NumColorElegiVB = 0;
    std::int32_t NumColorAutocad = 0;
    std::string NomColorAutocad;

    // Shows the picker modally. Accepted: the chosen colour, its CAD number and
    // the text that named it; cancelled: the preselection, its number and its
    // name. A preselection that is not a number shows the library's error box
    // and leaves the results as they were.
    void ColorShow();

    // Data binding members: they keep nothing.
    void* DataSource() const { return nullptr; }
    void SetDataSource(void*) {}
    std::string DataMember() const { return {}; }
    void SetDataMember(const std::string&) {}
};

namespace vlm::sis {
// Runs the picker (the dialog service's answer or the window) over a prepared
// selector; true when accepted.
bool Ejecuta_Selector(Selector_Color& s, const std::string& titulo, std::int32_t preseleccion,
                      bool por_capa, std::int32_t color_capa);
}  // namespace vlm::sis
