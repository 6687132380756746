#include "app/commands/motor/pasos_raton.h"

#include <map>
#include <utility>

namespace vlm::ordenes {
namespace {

struct Fila {
    int grupo = 0;
    Paso paso;
};
std::map<std::pair<Ruta, std::string>, Fila>& filas() {
    static std::map<std::pair<Ruta, std::string>, Fila> f;
    return f;
}

}  // namespace

bool Registra_Paso(Ruta ruta, const std::string& nombre, Paso paso, int grupo) {
    auto [i, nueva] = filas().try_emplace({ruta, nombre}, Fila{grupo, paso});
    if (nueva) return true;
    // A table of an earlier group keeps the name; an earlier row of the
    // same group too.
    if (grupo < i->second.grupo) {
        i->second = Fila{grupo, std::move(paso)};
        return true;
    }
    return false;
}

bool Ejecuta_Paso(Ruta ruta, const std::string& nombre, Clic& clic) {
    auto i = filas().find({ruta, nombre});
    if (i == filas().end() || !i->second.paso) return false;
    Paso p = i->second.paso;  // a step may register or reset rows
    p(clic);
    return true;
}

bool Hay_Paso(Ruta ruta, const std::string& nombre) { return filas().count({ruta, nombre}) > 0; }

void Pasos_Reinicia() { filas().clear(); }

}  // namespace vlm::ordenes
