/*
 * Keeps one process-wide edition label in a function-local static, built on first use.
 */
#include "app/core/util/enlace.h"

#include <utility>

namespace vlm {
namespace {
std::string& edicion() {
    static std::string e = "2026";
    return e;
}
}  // namespace

std::string Edicion() { return edicion(); }
void set_Edicion(std::string e) { edicion() = std::move(e); }

}  // namespace vlm
