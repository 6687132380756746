// The child processes tests read their results with: a child that hangs is
// ended at its limit and named, and names left out of its environment do not
// reach it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "vlm_test/programa.h"

namespace {

using vlm::test::ejecuta;
using vlm::test::opciones;

TEST(Ejecuta, UnHijoQueNoAcabaSeTerminaEnSuLimiteYLoDice) {
    // What it wrote before hanging is kept; its own exit status is not made up.
    const auto r = ejecuta({"/bin/sh", "-c", "echo antes; exec sleep 300"}, opciones().limite(1));
    EXPECT_TRUE(r.vencido);
    EXPECT_EQ(r.estado, -1);
    EXPECT_NE(r.salida.find("antes"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("sin acabar a los 1 s"), std::string::npos) << r.salida;
    // The same bound when its output goes to a file and nothing is read from it.
    const auto f = ejecuta({"/bin/sleep", "300"}, opciones().limite(1).a_fichero("/dev/null").sin_errores());
    EXPECT_TRUE(f.vencido);
    EXPECT_EQ(f.estado, -1);

    const auto a = ejecuta({"/bin/sh", "-c", "echo listo; exit 3"}, opciones().limite(60));
    EXPECT_FALSE(a.vencido);
    EXPECT_EQ(a.estado, 3);
    EXPECT_EQ(a.salida, "listo\n");
}

TEST(Ejecuta, ElEntornoDelHijoSinLosNombresQuitadosYConLosPuestos) {
    ::setenv("VLM_PRUEBA_FUERA", "1", 1);
    ::setenv("VLM_PRUEBA_QUEDA", "2", 1);
    const auto r = ejecuta({"/usr/bin/env"}, opciones().sin_entorno("VLM_PRUEBA_FUERA=").entorno("VLM_PRUEBA_PUESTA=3")
                                                 .entorno("VLM_PRUEBA_QUEDA=4"));
    ::unsetenv("VLM_PRUEBA_FUERA");
    ::unsetenv("VLM_PRUEBA_QUEDA");
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida.find("VLM_PRUEBA_FUERA"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("VLM_PRUEBA_PUESTA=3\n"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("VLM_PRUEBA_QUEDA=4\n"), std::string::npos) << r.salida;
    EXPECT_EQ(r.salida.find("VLM_PRUEBA_QUEDA=2"), std::string::npos) << r.salida;
}

}  // namespace
