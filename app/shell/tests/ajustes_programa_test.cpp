// The settings reset window as the user opens it (Ctrl+F12): it removes the
// program's own settings after the confirmation, and nothing else.
#include <QPushButton>
#include <QTest>

#include <filesystem>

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
    ps::settings_save("Otra", "Seccion", "Clave", "queda");
    guion.cajas.llamadas.clear();
    guion.cajas.respuestas = {ps::resp::No, ps::resp::Yes};
    bool visto = false;
    vlm::test::responde<frmRegistro>(
        [&](frmRegistro& f) {
            visto = true;
            // "No" keeps everything and the window.
            QTest::mouseClick(f.cmdBorrar, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(ps::settings_get("Velmora", "Velmora Solido", "Altura").value_or(""), "7");
            QTest::mouseClick(f.cmdBorrar, Qt::LeftButton);
        },
        [&] { QTest::keyClick(w.get(), Qt::Key_F12, Qt::ControlModifier); });
    ASSERT_TRUE(visto);
    EXPECT_TRUE(mensaje_visto("Se han eliminado 1 clave(s) del Registro relacionadas con Velmora."));
    EXPECT_TRUE(ps::settings_sections("Velmora").empty());
    EXPECT_EQ(ps::settings_get("Otra", "Seccion", "Clave").value_or(""), "queda");
    EXPECT_TRUE(std::filesystem::exists(obra));  // the user's work stays
}

}  // namespace
