// A test binary leaves nothing in the temporary folder: its profile goes at
// exit, and a death test's child (the binary run again, ending on purpose)
// keeps its parent's profile instead of making one it would leave behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace {

TEST(DISABLED_Perfil_Hijo, TerminaEnUnaPruebaDeMuerte) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(7), ::testing::ExitedWithCode(7), "");
}

TEST(Perfil, UnaPruebaDeMuerteNoDejaNadaEnElTemporal) {
    vlm::test::TempDir tmp;
    const auto r = vlm::test::ejecuta(
        {"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_Perfil_Hijo.*"},
        vlm::test::opciones().entorno("TMPDIR=" + tmp.str()));
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_NE(r.salida.find("[  PASSED  ] 1 test"), std::string::npos) << r.salida;
    std::string restos;
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.path()))
        restos += std::filesystem::relative(e.path(), tmp.path()).string() + "\n";
    EXPECT_EQ(restos, "") << r.salida;
}

}  // namespace
