/*
 * Checks that c_Error hands its texts to the installed window and returns its answer, and that it
 * answers false when none is installed.
 */
#include <gtest/gtest.h>

#include "platform/errorwin/ventana_error_guion.h"

TEST(VentanaError, c_ErrorPasaLosTextosYDevuelveLaEleccion) {
    using namespace vlm::platform;
    VentanaErrorGuionada g;
    g.respuestas = {true, false};
    VentanaErrorGuionada::Instala i(g);
    bool r = false;
    c_Error().A_Error("Lugar", "Donde", r, " v1.2.600", "Disculpa", "Ventajas", "Orden");
    EXPECT_TRUE(r);
    c_Error().A_Error("L", "D", r, "", "", "", "");
    EXPECT_FALSE(r);
    ASSERT_EQ(g.llamadas.size(), 2u);
    EXPECT_EQ(g.llamadas[0].lugar, "Lugar");
    EXPECT_EQ(g.llamadas[0].donde, "Donde");
    EXPECT_EQ(g.llamadas[0].version, " v1.2.600");
    EXPECT_EQ(g.llamadas[0].orden, "Orden");
}

TEST(VentanaError, SinPantallaContestaCancelarSinEsperar) {
    // Starts true, so the check below proves that A_Error wrote the answer.
    bool r = true;
    c_Error().A_Error("L", "D", r, "", "", "", "");
    EXPECT_FALSE(r);
}
