/*
 * Holds the process-wide progress bar, null until set; the setter returns the one replaced.
 */
#include "platform/progress/progreso.h"

#include <atomic>

namespace vlm::platform {
namespace {
std::atomic<BarraProgreso*> actual{nullptr};
}

BarraProgreso* barra_progreso() { return actual.load(); }
BarraProgreso* set_barra_progreso(BarraProgreso* b) { return actual.exchange(b); }

}  // namespace vlm::platform
