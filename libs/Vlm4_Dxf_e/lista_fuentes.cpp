/*
 * Turns the flat field sequence into name and file pairs, and searches them in list order.
 */
#include "libs/Vlm4_Dxf_e/lista_fuentes.h"

#include "common/errores.h"
#include "common/texto.h"

namespace vlm::dxf {

void Lee_Pares_Fuentes(std::string_view texto, Pares_Fuentes& lista) {
    const auto items = Items_Secuenciales(texto);
    for (std::size_t i = 0; i < items.size(); i += 2) {
        // The limit counts pairs already in the list before this call.
        if (lista.size() >= 500) throw VbError(9, "Subíndice fuera del intervalo");
        std::string nombre = items[i];
        if (nombre.size() < 2) throw VbError(5, "Llamada a procedimiento o argumento no válido");
        // Two bytes go before the trim: "Arial##" gives "Arial", and a two-byte name becomes
        // empty.
        nombre = Trim(nombre.substr(0, nombre.size() - 2));
        lista.emplace_back(nombre, i + 1 < items.size() ? items[i + 1] : std::string());
    }
}

std::string Fichero_De_Fuente(const Pares_Fuentes& lista, std::string_view nombre) {
    for (const auto& [n, fichero] : lista)
        if (n == nombre) return Trim(fichero);
    return {};
}

}  // namespace vlm::dxf
