#pragma once
// What a click on a tab of the menu bar does: open the group's drop-down,
// or switch the horizontal icon bar to that group. The bar follows one group
// while it is not pinned; a click on the group it already shows, or any
// click while it is pinned, opens the drop-down instead.
#include <cstdint>

namespace vlm::barras {

enum class Clic_Pestaña {
    Desplegable,          // a drop-down was open: open this tab's; the pin button untouched
    Desplegable_Fijando,  // open the drop-down and latch the pin button (look 1)
    Cambia_Grupo,         // mark the tab, lay its icons on the bar, pin button look 13
};

// desplegado_abierto: a drop-down is shown; grupo: the tab clicked;
// grupo_mostrado: the group the bar shows; barra_fija: 1 while pinned.
Clic_Pestaña Menu011_Clic_Decide(bool desplegado_abierto, int grupo, int grupo_mostrado, int barra_fija);

// Looks of the pin button (Ico2 element 63) after a click.
inline constexpr std::int16_t Look_Fijado = 1;
inline constexpr std::int16_t Look_Menu = 13;

}  // namespace vlm::barras
