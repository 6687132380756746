#pragma once
// Which hooks of each table are filled, by name: what the running program
// can say of its own installation (the test over the installed program reads
// it; nothing else depends on it).
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vlm {

struct Gancho {
    std::string nombre;
    bool lleno = false;
};
struct Tabla_Ganchos {
    std::string tabla;  // the table's type, as declared ("Servicio_Vista")
    std::vector<Gancho> ganchos;
};
using Lista_Tablas = std::vector<Tabla_Ganchos>;

// A hook is filled when it holds a target; a registry of hooks, when it
// holds one entry.
template <class F>
bool Gancho_Lleno(const std::function<F>& f) {
    return static_cast<bool>(f);
}
template <class K, class F>
bool Gancho_Lleno(const std::map<K, std::function<F>>& m) {
    return !m.empty();
}

// Every table of app/core/servicios as it stands now.
Lista_Tablas Ganchos_Servicios();

}  // namespace vlm

// One row of a listing: the member's name and whether it is filled.
#define VLM_GANCHO(s, m) ::vlm::Gancho{#m, ::vlm::Gancho_Lleno((s).m)}
