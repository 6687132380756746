/*
 * Runs commands by number through Ejecuta_Orden_Lenguas and checks which numbers it accepts and
 * what some of them do. Scripted dialogs and a recording shell stand in for the real ones, so the
 * checks read captured prompts, titles and opened paths. The calls share one menu, the stored
 * settings and the dialog log, so their order matters.
 */
#include <gtest/gtest.h>

#include "app/commands/menus/abridores.h"
#include "app/commands/menus/ayuda.h"
#include "app/commands/menus/guia_ordenes.h"
#include "app/commands/menus/intercambio.h"
#include "app/commands/menus/ordenes_lenguas.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/shell/shell_grabador.h"
#include "vlm_test/support.h"

using namespace vlm::ordenes;

TEST(OrdenesLenguas, CadaNumeroLlegaASuRutinaYLosDemasNo) {
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados d;
    vlm::platform::DialogosGuionados::Instala di(d);
    vlm::platform::ShellGrabador shell;
    vlm::platform::ShellGrabador::Instala si(shell);
    std::vector<std::string> informes;
    vlm::set_informe_errores([&](const std::string& m, const std::string&) { informes.push_back(m); });
    vlm::set_carpeta_programa(VLM_RECURSOS);
    Intercambio_Reinicia();
    Etiquetas_Reinicia();
    ventanas_herramientas() = {};
    T_menu01 menu;
    vlm::menu::Fallo f;
    ASSERT_TRUE(vlm::menu::Lee_Menu(std::string(VLM_RECURSOS) + "/Menu 2025.txt", menu, f));
    Menu_Etiquetas(menu, true);
    const Contexto_Lenguas c{&menu, nullptr, nullptr};

    // The context points at the local menu, so the change of language shows in it at once: the
    // first group is retitled to File.
    EXPECT_TRUE(Ejecuta_Orden_Lenguas(1854, c));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Idioma", "?"), "IN");
    EXPECT_EQ(menu.Frm[1].Nombre, "File");
    EXPECT_TRUE(Ejecuta_Orden_Lenguas(8016, c));
    EXPECT_TRUE(Ejecuta_Orden_Lenguas(8032, c));
    ASSERT_EQ(shell.abiertos, (std::vector<std::string>{Fichero_Ayuda(), Fichero_Guia_Texto()}));
    d.respuestas = {vlm::platform::resp::Cancel};
    EXPECT_TRUE(Ejecuta_Orden_Lenguas(8031, c));
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].title, " Velmora 2026 ? Exportar a Word");
    EXPECT_TRUE(Ejecuta_Orden_Lenguas(9890, c));
    EXPECT_TRUE(Ejecuta_Orden_Lenguas(1892, c));
    EXPECT_EQ(d.llamadas.back().prompt, Aviso_Sin_Ventana);
    // A calculator the system lacks is said plainly, not reported as a fault.
    R_Grabar_un_dato_en_Win("Velmora", "Opciones", "Calculadora", std::string_view("/no/hay/calculadora"));
    EXPECT_TRUE(Ejecuta_Orden_Lenguas(8001, c));
    EXPECT_EQ(d.llamadas.back().prompt,
              "No se puede abrir la calculadora \"/no/hay/calculadora\": no está instalada en el sistema.");
    for (int n : {0, 1701, 1850, 1857, 8002})
        EXPECT_FALSE(Ejecuta_Orden_Lenguas(n, c)) << n;
    // 8031 was accepted above with a menu in the context; with an empty context the same number
    // returns false.
    EXPECT_FALSE(Ejecuta_Orden_Lenguas(8031, Contexto_Lenguas{}));
    EXPECT_FALSE(Ejecuta_Orden_Lenguas(1851, Contexto_Lenguas{}));
    // The message operand is evaluated just when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(informes.empty()) << informes.front();
    Etiquetas_Reinicia();
    Intercambio_Reinicia();
    vlm::set_carpeta_programa("");
    // The reporter holds a reference to the local informes, so it must not stay installed once the
    // test returns.
    vlm::set_informe_errores({});
}
