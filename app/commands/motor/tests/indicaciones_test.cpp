/*
 * Checks what Etiqueta_Ico makes of a command number and two step codes: the caption, the pending
 * prompt and the text sent to the command box. The fixture builds a menu with the single command
 * 2101 and swaps the hint and box services for callbacks that write into its own fields, so a test
 * reads the results there. The call can overwrite its second argument, which is why the tests set
 * `first` again before reusing it.
 */
#include <gtest/gtest.h>

#include "app/commands/motor/caja_ordenes.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/indicaciones.h"
#include "app/commands/menus/tabla_ordenes.h"

namespace {
struct Indicaciones : ::testing::Test {
    std::string caption, enciende;
    int quitadas = 0;
    // Read through `this` when the icon callback runs, so a test can change the answer between two
    // calls.
    bool hay_icono = true;
    vlm::ordenes::Pista previa;
    void SetUp() override {
        vlm::ordenes::Etiquetas_Reinicia();
        vlm::ordenes::Interaccion_Reinicia();
        T_menu01 m;
        vlm::menu::Fallo f;
        ASSERT_TRUE(vlm::menu::Construye({"*     A", "=2101  polilínea  "}, m, f));
        Menu_Etiquetas(m, false);
        // Pon_Pista hands back the hint it replaces. TearDown must restore it, because these
        // callbacks hold the fixture's address.
        previa = vlm::ordenes::Pon_Pista({[this](const std::string& c) { caption = c; },
                                           [this](const std::string&) { return hay_icono; },
                                           [this] { ++quitadas; }, {}});
        vlm::ordenes::servicios_caja().Comando_Enciende = [this](const std::string& p) { enciende = p; };
    }
    void TearDown() override {
        vlm::ordenes::Pon_Pista(previa);
        vlm::ordenes::servicios_caja().Comando_Enciende = nullptr;
        vlm::ordenes::Etiquetas_Reinicia();
    }
    std::string& pendiente() { return vlm::ordenes::interaccion().Indicacion_Pendiente; }
};
}  // namespace

TEST_F(Indicaciones, CaptionPromptsYPendiente) {
    std::string first;
    Etiqueta_Ico(2101, first, "");
    EXPECT_EQ(caption, "Polilínea    ");
    EXPECT_EQ(pendiente(), "Indica el segundo punto...");

    // The caption comes from the first code and the pending prompt from the second; `first` comes
    // back holding that prompt instead of "P1".
    first = "P1";
    Etiqueta_Ico(2101, first, "2N");
    EXPECT_EQ(caption, "Señala una polilínea...     ");
    EXPECT_EQ(pendiente(), "Señala su nueva posición...");
    EXPECT_EQ(first, "Señala su nueva posición...");

    first = "P1";
    Etiqueta_Ico(2101, first, "P1");  // not a second-step code
    EXPECT_EQ(pendiente(), "Señala una polilínea...");

    first = "1";
    Etiqueta_Ico(2101, first, "2");
    EXPECT_EQ(enciende, "Indica el primer punto...");
    // Emptied so that the next check proves that no new prompt reached the box, not that the old
    // one is still there.
    enciende.clear();
    first = "1P";
    Etiqueta_Ico(2101, first, "2");
    EXPECT_EQ(enciende, "");  // "1P" does not open the box
    first = "p1";
    Etiqueta_Ico(2101, first, "");
    EXPECT_EQ(caption, "p1     ");  // codes are case-sensitive
    EXPECT_EQ(vlm::ordenes::Indicacion_Primera("S1"), vlm::ordenes::Indicacion_Primera("1SE"));
}

TEST_F(Indicaciones, SinIconoLaIndicacionSigue) {
    hay_icono = false;
    std::string first = "T1";
    Etiqueta_Ico(2101, first, "");
    EXPECT_GE(quitadas, 1);
    EXPECT_EQ(caption, "Señala un texto...     ");
    EXPECT_EQ(pendiente(), "Indica el segundo punto...");
    EXPECT_EQ(vlm::ordenes::interaccion().Icono_Actual, "");

    // Unknown number: the earlier caption stays, no picture.
    hay_icono = true;
    // A marker text: if the unknown number wrote a caption, even an empty one, it would be lost.
    caption = "antes";
    first.clear();
    Etiqueta_Ico(9999, first, "");
    EXPECT_EQ(caption, "antes");
    EXPECT_EQ(vlm::ordenes::interaccion().Icono_Actual, "");

    // While the step is Pto_4 only the caption and the icon change.
    vlm::ordenes::interaccion().Orden_Actual = "Pto_4";
    pendiente() = "sigue";
    // Outside this step "P1" would give the caption "Señala una polilínea...". Here the menu name
    // is expected in spite of the code.
    first = "P1";
    Etiqueta_Ico(2101, first, "2");
    EXPECT_EQ(pendiente(), "sigue");
    EXPECT_EQ(caption, "Polilínea    ");
}
