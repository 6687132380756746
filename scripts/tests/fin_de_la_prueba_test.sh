#!/usr/bin/env bash
# A test that ends its process before its run does (_exit, exit, even with
# status 0) fails, under ctest as the tests' CMake helper adds it and in the
# one-process run of scripts/un_proceso.sh; a test GoogleTest skips, a death
# test and a test that runs its own program again as a child still pass.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
. "$raiz/scripts/cmake_configura.sh"
# A folder named with a blank, an accent and a quote, the temporary folder
# of everything it runs: the configure step and the runs take any name.
# It is made in a plainly named temporary folder: CMake reads a ';' in a
# build's path as a list separator, whatever quoting it is given.
tmp="$(TMPDIR=/tmp mktemp -d -t "fin de l'año ñ.XXXXXX")"
export TMPDIR="$tmp"
trap 'rm -rf "$tmp"' EXIT

cat > "$tmp/prueba.cpp" <<'CPP'
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <string>
#include "vlm_test/programa.h"
TEST(Bien, Pasa) { EXPECT_EQ(1 + 1, 2); }
TEST(Bien, SeSalta) { GTEST_SKIP() << "le falta lo que necesita"; }
TEST(Bien, UnaMuerteEsperada) { EXPECT_EXIT(_exit(3), ::testing::ExitedWithCode(3), ""); }
TEST(Bien, SuProgramaOtraVezComoHijo) {
    EXPECT_EQ(vlm::test::ejecuta({"/proc/self/exe", "--gtest_filter=Bien.Pasa"}).estado, 0);
}
TEST(Corta, SaleConUnderscoreExit) { _exit(0); }
TEST(Corta, SaleConExit) { std::exit(0); }
CPP
cat > "$tmp/CMakeLists.txt" <<CMK
cmake_minimum_required(VERSION 3.25)
project(fin_de_la_prueba CXX)
enable_testing()
set(CMAKE_CXX_STANDARD 20)
find_package(GTest REQUIRED)
include(GoogleTest)
include("$raiz/cmake/Velmora.cmake")
set(VLM_BUILD_TESTS ON)
add_library(vlm_testing STATIC "$raiz/testing/programa.cpp")
target_include_directories(vlm_testing PUBLIC "$raiz/testing/include")
target_link_libraries(vlm_testing PUBLIC GTest::gtest_main)
vlm_add_tests(prueba_fin SOURCES prueba.cpp LIBS)
CMK
cmake_configura -S "$tmp" -B "$tmp/b" -G Ninja >/dev/null
cmake --build "$tmp/b" >/dev/null
falla=0
salida=$(ctest --test-dir "$tmp/b" --no-tests=error -j 4 2>&1) || true
for t in Bien.Pasa Bien.UnaMuerteEsperada Bien.SuProgramaOtraVezComoHijo; do
  grep -qE "Test +#[0-9]+: $t \.* +Passed" <<<"$salida" || { echo "ctest: $t does not pass"; falla=1; }
done
grep -qE "Test +#[0-9]+: Bien.SeSalta \.*\*+Skipped" <<<"$salida" || { echo "ctest: Bien.SeSalta is not skipped"; falla=1; }
for t in Corta.SaleConUnderscoreExit Corta.SaleConExit; do
  grep -qE "Test +#[0-9]+: $t \.*\*+Failed" <<<"$salida" || { echo "ctest: $t, which ends its process early, does not fail"; falla=1; }
done
if [ "$falla" -ne 0 ]; then echo "$salida"; exit 1; fi

# The one-process run: cut short by either test, whole without them.
if bash "$raiz/scripts/un_proceso.sh" "$tmp/b/prueba_fin" >"$tmp/un.log" 2>&1; then
  cat "$tmp/un.log"; echo "un_proceso.sh passes a run that a test ended early"; exit 1
fi
grep -q "ended before its summary" "$tmp/un.log" || { cat "$tmp/un.log"; echo "un_proceso.sh does not say why it failed"; exit 1; }
bash "$raiz/scripts/un_proceso.sh" "$tmp/b/prueba_fin" --gtest_filter='Bien.*' >"$tmp/un.log" 2>&1 ||
  { cat "$tmp/un.log"; echo "un_proceso.sh fails a whole run"; exit 1; }
echo "ok"
