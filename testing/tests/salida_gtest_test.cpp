// GoogleTest's own report in plain numbers, whatever locale the code under
// test runs in: a failure's line and a trace's as an editor jumps to them,
// times as decimals with a point in the XML file.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <sstream>
#include <string>
#include <thread>

#include "esta_prueba.h"
#include "vlm_test/support.h"

namespace {

TEST(Salida_GoogleTest, LineasYTiemposEnCifrasLlanas) {
    // The locale of the tests, as the code under test sees it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "no decimal-comma locale on this machine";
    std::ostringstream s;
    s << 0.5;
    EXPECT_EQ(s.str(), "0,5") << "the C++ locale lost its decimal comma";

    const vlm::test::TempDir dir;
    const auto xml = dir.path() / "informe.xml";
    const std::string salida = vlm::test::corre_esta_prueba("Salida_GoogleTest.DISABLED_FallaEnUnaLineaAlta",
                                                            {"--gtest_output=xml:" + xml.string()});
    EXPECT_NE(salida.find("salida_gtest_test.cpp:1268: Failure"), std::string::npos) << salida;
    EXPECT_NE(salida.find("salida_gtest_test.cpp:1267: traza"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("1.26"), std::string::npos) << salida;
    const std::string x = vlm::test::lee_entero(xml);
    ASSERT_NE(x.find("time=\""), std::string::npos) << x;
    for (std::size_t i = x.find("time=\""); i != std::string::npos; i = x.find("time=\"", i + 1)) {
        const std::string valor = x.substr(i + 6, x.find('"', i + 6) - i - 6);
        EXPECT_EQ(valor.find(','), std::string::npos) << valor;
    }
    EXPECT_NE(x.find("salida_gtest_test.cpp:1268"), std::string::npos) << x;
}

// The child's failing test, its line past a thousand (last in the file:
// the lines after it are renumbered).
TEST(Salida_GoogleTest, DISABLED_FallaEnUnaLineaAlta) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a time with decimals in the XML file
#line 1267
    SCOPED_TRACE("traza");
    ADD_FAILURE() << "fallo a propósito";
}

}  // namespace
