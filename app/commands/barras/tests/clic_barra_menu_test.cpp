#include <gtest/gtest.h>

#include "app/commands/barras/clic_barra_menu.h"

using namespace vlm::barras;

TEST(ClicPestaña, DesplegableOCambioDeGrupo) {
    struct Caso {
        bool abierto;
        int grupo, mostrado, fija;
        Clic_Pestaña esperado;
    };
    const Caso casos[] = {
        // A drop-down open: every tab opens its own, pinned or not.
        {true, 3, 5, 0, Clic_Pestaña::Desplegable},
        {true, 5, 5, 1, Clic_Pestaña::Desplegable},
        // The group already on the bar: its drop-down, pin button latched.
        {false, 5, 5, 0, Clic_Pestaña::Desplegable_Fijando},
        // Pinned: always the drop-down.
        {false, 3, 5, 1, Clic_Pestaña::Desplegable_Fijando},
        {false, 3, 5, -1, Clic_Pestaña::Desplegable_Fijando},
        // Not pinned, another group: the bar switches.
        {false, 3, 5, 0, Clic_Pestaña::Cambia_Grupo},
        {false, 1, 0, 0, Clic_Pestaña::Cambia_Grupo},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Menu011_Clic_Decide(c.abierto, c.grupo, c.mostrado, c.fija), c.esperado)
            << c.abierto << " " << c.grupo << " " << c.mostrado << " " << c.fija;
}
