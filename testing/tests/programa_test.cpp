// The child processes tests read their results with: a child that hangs is
// ended at its limit and named, one a signal ends is a failure that names it,
// and names left out of its environment (the test runner's always) do not
// reach it.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "vlm_test/programa.h"
#include "vlm_test/support.h"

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


TEST(Ejecuta, UnHijoMuertoPorUnaSenalEsUnFalloQueLaNombra) {
    // A checker that crashes must never read as one that found nothing wrong.
    for (const auto& [senal, nombre] : std::vector<std::pair<int, std::string>>{
             {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGKILL, "SIGKILL"}, {SIGTERM, "SIGTERM"}}) {
        const auto r = ejecuta({"/bin/sh", "-c", "echo antes; kill -s " + nombre.substr(3) + " $$"});
        EXPECT_NE(r.estado, 0) << nombre;
        EXPECT_EQ(r.estado, -1) << nombre;
        EXPECT_EQ(r.señal, senal) << nombre;
        EXPECT_FALSE(r.vencido) << nombre;
        EXPECT_NE(r.salida.find("antes\n"), std::string::npos) << r.salida;
        EXPECT_NE(r.salida.find("terminado por la señal " + nombre + "]"), std::string::npos) << r.salida;
    }
    // Its output sent to a file: the signal is still told.
    const auto f = ejecuta({"/bin/sh", "-c", "kill -s SEGV $$"}, opciones().a_fichero("/dev/null"));
    EXPECT_EQ(f.estado, -1);
    EXPECT_EQ(f.señal, SIGSEGV);
    EXPECT_NE(f.salida.find("SIGSEGV"), std::string::npos) << f.salida;
    // A normal end is no signal.
    const auto a = ejecuta({"/bin/sh", "-c", "exit 0"});
    EXPECT_EQ(a.estado, 0);
    EXPECT_EQ(a.señal, 0);
    EXPECT_EQ(a.salida, "");
}

TEST(Ejecuta, LoQueElEjecutorDaAlPadreNoLlegaAlHijo) {
    ::setenv("GTEST_FILTER", "Nada.*", 1);
    ::setenv("TEST_PREMATURE_EXIT_FILE", "/nada/fin", 1);
    ::setenv("XML_OUTPUT_FILE", "/nada/x.xml", 1);
    const auto r = ejecuta({"/usr/bin/env"});
    const auto puesto = ejecuta({"/usr/bin/env"}, opciones().entorno("GTEST_FILTER=Puesto.*"));
    ::unsetenv("GTEST_FILTER");
    ::unsetenv("TEST_PREMATURE_EXIT_FILE");
    ::unsetenv("XML_OUTPUT_FILE");
    EXPECT_EQ(r.estado, 0);
    for (const char* n : {"GTEST_", "TEST_PREMATURE_EXIT_FILE", "XML_OUTPUT_FILE"})
        EXPECT_EQ(r.salida.find(n), std::string::npos) << r.salida;
    // A test that means its child to have one says so.
    EXPECT_NE(puesto.salida.find("GTEST_FILTER=Puesto.*\n"), std::string::npos) << puesto.salida;
    const auto e = vlm::test::entorno_del_hijo();
    EXPECT_TRUE(std::find(e.begin(), e.end(), "PATH=" + std::string(std::getenv("PATH"))) != e.end());
}

// A run of this binary as the test runner starts one shard of it: three
// tests, the third of which (in shard 2 of 3) may start a child that is a
// test binary too, and may then end its process before its run ends.
TEST(DISABLED_Repartida, Primera) {}
TEST(DISABLED_Repartida, Segunda) {}
TEST(DISABLED_Repartida, Tercera) {
    std::printf("[tercera en marcha]\n");
    if (std::getenv("VLM_PRUEBA_CON_HIJO")) {
        const auto r = ejecuta({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                "--gtest_filter=DISABLED_HijoDeRepartida.Escribe"});
        EXPECT_EQ(r.estado, 0) << r.salida;
        EXPECT_NE(r.salida.find("[hijo en marcha]"), std::string::npos) << r.salida;
    }
    std::fflush(stdout);
    if (std::getenv("VLM_PRUEBA_CORTA")) std::_Exit(0);
}
TEST(DISABLED_HijoDeRepartida, Escribe) { std::printf("[hijo en marcha]\n"); }

TEST(Ejecuta, UnaRondaRepartidaYUnFinPrematuroIgualConHijoQueSin) {
    vlm::test::TempDir d;
    for (const bool corta : {false, true}) {
        for (const bool con_hijo : {false, true}) {
            const std::string caso = std::string(corta ? "cortada" : "entera") + (con_hijo ? ", con hijo" : ", sin hijo");
            const std::string marca = (d.path() / "fin_prematuro").string();
            { std::ofstream(marca) << ""; }
            // The cut run ends with _Exit, before its own temporary folders are removed: they go in d.
            auto o = opciones().entorno("GTEST_TOTAL_SHARDS=3").entorno("GTEST_SHARD_INDEX=2")
                         .entorno("TEST_PREMATURE_EXIT_FILE=" + marca).entorno("TMPDIR=" + d.path().string());
            if (con_hijo) o.entorno("VLM_PRUEBA_CON_HIJO=1");
            if (corta) o.entorno("VLM_PRUEBA_CORTA=1");
            const auto r = ejecuta({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                    "--gtest_filter=DISABLED_Repartida.*"}, o);
            EXPECT_EQ(r.estado, 0) << caso << "\n" << r.salida;
            // The shard runs the third test alone, its child its own one test.
            EXPECT_NE(r.salida.find("[tercera en marcha]"), std::string::npos) << caso << "\n" << r.salida;
            EXPECT_EQ(r.salida.find("RUN      ] DISABLED_Repartida.Primera"), std::string::npos) << caso << "\n" << r.salida;
            EXPECT_EQ(r.salida.find("Running 0 tests"), std::string::npos) << caso << "\n" << r.salida;
            // The file that tells the runner the run was cut short is left by a cut run, and by it alone.
            EXPECT_EQ(std::filesystem::exists(marca), corta) << caso << "\n" << r.salida;
            if (!corta) {
                EXPECT_NE(r.salida.find("[  PASSED  ] 1 test."), std::string::npos) << caso << "\n" << r.salida;
            }
            std::filesystem::remove(marca);
        }
    }
}

}  // namespace

namespace {
// The peak memory a converter's benchmark reports is the child's own: 200 MB it touched are
// there, the parent's are not.
TEST(Ejecuta, DaElPicoDeMemoriaDelHijo) {
    const auto r = ejecuta({"/usr/bin/python3", "-c", "b = bytearray(200 * 1024 * 1024)"});
    ASSERT_EQ(r.estado, 0) << r.salida;
    EXPECT_GT(r.pico_kb, 200L * 1024);
    EXPECT_LT(r.pico_kb, 400L * 1024);
    const auto poco = ejecuta({"/bin/true"});
    EXPECT_GT(poco.pico_kb, 0);
    EXPECT_LT(poco.pico_kb, 64L * 1024);
}
}  // namespace
