// GoogleTest's own report in plain numbers, whatever locale the code under
// test runs in: a failure's line and a trace's as an editor jumps to them,
// times as decimals with a point in the XML file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "vlm_test/support.h"

extern char** environ;

namespace {

std::string lee(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// This very binary on one test, its report and XML file kept: an argument
// vector, no shell, without what ctest hands the parent run.
std::string informe_de(const std::string& filtro, const std::filesystem::path& xml) {
    const vlm::test::TempDir dir;
    const std::string salida = (dir.path() / "salida.txt").string();
    std::vector<std::string> args = {"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=" + filtro,
                                     "--gtest_output=xml:" + xml.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        bool fuera = false;
        for (const char* n : {"TEST_PREMATURE_EXIT_FILE=", "GTEST_", "XML_OUTPUT_FILE="})
            fuera = fuera || v.starts_with(n);
        if (!fuera) env.push_back(*e);
    }
    env.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&acciones, 1, 2);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&acciones);
    if (r != 0) return "posix_spawn: " + std::string(std::strerror(r));
    int estado = 0;
    waitpid(pid, &estado, 0);
    return lee(salida);
}

TEST(Salida_GoogleTest, LineasYTiemposEnCifrasLlanas) {
    // The locale of the tests, as the code under test sees it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "no decimal-comma locale on this machine";
    std::ostringstream s;
    s << 0.5;
    EXPECT_EQ(s.str(), "0,5") << "the C++ locale lost its decimal comma";

    const vlm::test::TempDir dir;
    const auto xml = dir.path() / "informe.xml";
    const std::string salida = informe_de("Salida_GoogleTest.DISABLED_FallaEnUnaLineaAlta", xml);
    EXPECT_NE(salida.find("salida_gtest_test.cpp:1268: Failure"), std::string::npos) << salida;
    EXPECT_NE(salida.find("salida_gtest_test.cpp:1267: traza"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("1.26"), std::string::npos) << salida;
    const std::string x = lee(xml);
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
