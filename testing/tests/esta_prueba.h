#pragma once
// One test of this very binary in a child process: an argument vector, no
// shell, without what ctest hands the parent run (ejecuta leaves that out),
// with `entorno` added ("NAME=value"). Gives what the child printed, its
// errors included.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vlm_test/programa.h"

namespace vlm::test {

inline std::string lee_entero(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::string corre_esta_prueba(const std::string& filtro, std::vector<std::string> args = {},
                                     const std::vector<std::string>& entorno = {}) {
    args.insert(args.begin(), {"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=" + filtro});
    auto o = opciones();
    for (const auto& e : entorno) o.entorno(e);
    return ejecuta(args, o).salida;
}

}  // namespace vlm::test
