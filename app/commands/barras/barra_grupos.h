#pragma once
// The menu-group view of the horizontal bar: one button per command of a
// menu group, in menu order, each in the command's icon style; a sub-menu
// becomes a block of buttons with its caption under it, set off by
// separators. When the group does not fit the room (drawing area plus side
// panel), the captions are shortened in steps of five characters and at
// last dropped; at the starting limit (20) they read whole. The group is always displayed with the caption limit that
// was measured last (20 first, then lower), so what is shown is what fitted.
// No window events are let through during a layout, and a layout asked for
// while one runs is refused, so the button array is never laid out twice at
// once.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/commands/barras/botones.h"
#include "libs/Vlm4_menuO1/menu_tabla.h"

namespace vlm::barras {

class Barra_Grupos {
public:
    // Caption limit of each group (0..18); the window's load sets 1..16 to 20.
    std::array<std::int16_t, 19> Iconos_Texto_Max{};
    // The group the bar was last laid out for.
    std::int16_t Grupo_Iconos = 0;
    // Set at the end of the first layout.
    bool Primera_Hecha = false;
    // The button whose right edge the fit test measures (the last placed).
    int Boton_Referencia = 0;

    // Lays out `grupo` (0 taken as 1) in `b`. `alto_barra`: the bar's height
    // (below 100 the bar is hidden and left alone); `sitio`: the room, in
    // twips. Pass 0 measures, fits and displays; 1 and 2 are its own
    // re-measuring and display passes. Errors are reported as "Menu_iconos "
    // + step + " - Error nº ..." and stop that pass.
    void Menu_iconos(std::int16_t grupo, std::int16_t pase, Botones& b, const T_menu01& menu, int alto_barra,
                     const std::function<std::int64_t()>& sitio);

private:
    // One pass; false when it stopped (hidden bar or an error).
    bool pasada(std::int16_t grupo, std::int16_t pase, Botones& b, const T_menu01& menu, int alto_barra);
    bool ocupado_ = false;
};

// The first `n` characters (not bytes) of a UTF-8 text.
std::string Primeros_Caracteres(const std::string& s, int n);

}  // namespace vlm::barras
