#pragma once
// One test of this very binary in a child process: an argument vector, no
// shell, without what ctest hands the parent run, with `entorno` added
// ("NAME=value"). Gives what the child printed, its errors included.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "vlm_test/support.h"

extern char** environ;

namespace vlm::test {

inline std::string lee_entero(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::string corre_esta_prueba(const std::string& filtro, std::vector<std::string> args = {},
                                     std::vector<std::string> entorno = {}) {
    const TempDir dir;
    const std::string salida = (dir.path() / "salida.txt").string();
    args.insert(args.begin(), {"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=" + filtro});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        bool fuera = false;
        for (const char* n : {"TEST_PREMATURE_EXIT_FILE=", "GTEST_", "XML_OUTPUT_FILE="})
            fuera = fuera || v.starts_with(n);
        for (const auto& n : entorno) fuera = fuera || v.starts_with(n.substr(0, n.find('=') + 1));
        if (!fuera) env.push_back(*e);
    }
    for (auto& n : entorno) env.push_back(n.data());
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
    return lee_entero(salida);
}

}  // namespace vlm::test
