// The screen the program's tests run on: the smallest the program supports
// (1024 x 768), so that a window the program opens is clicked where that
// screen shows it. Set before main runs; the shared Qt test main reads it.
#include "vlm_test/pantalla.h"

namespace {
const vlm::test::Pantalla_de_Prueba pantalla(VLM_PANTALLA);
}  // namespace
