// The settings reset window as the user opens it (Ctrl+F12): it removes the
// program's own settings after the confirmation, those its libraries keep
// under names of their own too, and nothing else.
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/shell/tests/programa_comun.h"
#include "libs/Cmdfindr/C_Comandos_Rf.h"
#include "platform/settings/settings.h"
#include "vlm_test/modal.h"

namespace {

using Ajustes = Programa_Fixture;
namespace ps = vlm::platform;

TEST_F(Ajustes, ElBorradoDeAjustesQuitaSoloLosDelPrograma) {
    ps::settings_save("Velmora", "Velmora Solido", "Altura", "7");
    ps::settings_save("Velmora", "Buscador", "Buscar", "ARC01");
    // A grid's column formats, kept under its window's title.
    ps::settings_save("Vlm4_Varios Capas", "*.cap", "Datos", "True");
    // Another program's settings beside the program's folder: not its to remove.
    const auto ajeno = perfil.root() / "config" / "Otra" / "Otra.ini";
    std::filesystem::create_directories(ajeno.parent_path());
    std::ofstream(ajeno, std::ios::binary) << "[Seccion]\nClave=queda\n";
    guion.cajas.llamadas.clear();
    guion.cajas.respuestas = {ps::resp::No, ps::resp::Yes};
    bool visto = false;
    vlm::test::responde<frmRegistro>(
        [&](frmRegistro& f) {
            visto = true;
            // "No" keeps everything and the window.
            vlm::test::clic(f.cmdBorrar, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(ps::settings_get("Velmora", "Velmora Solido", "Altura").value_or(""), "7");
            vlm::test::clic(f.cmdBorrar, Qt::LeftButton);
        },
        [&] { QTest::keyClick(w.get(), Qt::Key_F12, Qt::ControlModifier); });
    ASSERT_TRUE(visto);
    EXPECT_TRUE(mensaje_visto("Se han eliminado 1 clave(s) del Registro relacionadas con Velmora."));
    EXPECT_TRUE(ps::settings_sections("Velmora").empty());
    EXPECT_TRUE(ps::settings_sections("Vlm4_Varios Capas").empty());
    std::ifstream f(ajeno, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "[Seccion]\nClave=queda\n");
    EXPECT_TRUE(std::filesystem::exists(obra));  // the user's work stays
}

}  // namespace
