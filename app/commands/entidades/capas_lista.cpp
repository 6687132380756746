#include "app/commands/entidades/capas_lista.h"

#include <string>

#include "app/core/model/arrastre.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"

namespace {

bool es_capa(std::int32_t n) {
    const auto& cp = Dibujo_Actual.Cp;
    return n >= 1 && n <= cp.nocap && n <= cp.Capas.UBound();
}

}  // namespace

void Capa_Renombra(std::int32_t& n) {
    if (!es_capa(n)) return;
    auto& capa = Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(n)];
    std::string preset = capa.Nombre;
    std::string titulo = "Renombrar capa";
    const std::string r = Pide_Texto(preset, titulo);
    if (r.empty()) return;
    capa.Nombre = r;
    bool b = false;
    CAPAS_ACTUALIZA(b);
}
