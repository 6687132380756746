#include "app/commands/motor/despacho.h"

#include <utility>

namespace vlm::ordenes {

namespace {
Despachador& actual() {
    static Despachador d;
    return d;
}
}  // namespace

Despachador Pon_Despachador(Despachador d) { return std::exchange(actual(), std::move(d)); }

void Orden_Ejecuta(const std::string& numero) {
    // A copy: the dispatcher may replace itself while it runs.
    Despachador d = actual();
    if (d) d(numero);
}

}  // namespace vlm::ordenes
