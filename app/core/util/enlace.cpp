#include "app/core/util/enlace.h"

#include <utility>

namespace vlm {
namespace {
std::function<EstadoPrograma()>& proveedor() {
    static std::function<EstadoPrograma()> p;
    return p;
}
std::string& edicion() {
    static std::string e = "2026";
    return e;
}
}  // namespace

void set_proveedor_estado(std::function<EstadoPrograma()> p) { proveedor() = std::move(p); }

EstadoPrograma estado_programa() {
    if (proveedor()) return proveedor()();
    return {};
}

std::string Edicion() { return edicion(); }
void set_Edicion(std::string e) { edicion() = std::move(e); }

}  // namespace vlm
