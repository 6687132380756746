/*
 * Keeps a three-entry list of recent work files in the settings. Ficheros_Registra makes the path
 * absolute first, because entries are compared as plain text, then reads the old list and writes
 * it back reordered.
 */
#include "app/core/model/recientes.h"

#include <filesystem>

#include "common/errores.h"
#include "common/registro.h"

namespace vlm {

bool Es_Ruta_Registrada(std::string_view v) {
    if (v.empty() || v[0] == '0') return false;
    if (v.size() >= 2 && v[1] == ':') return true;
    return v[0] == '/' || v[0] == '\\';
}

std::string Ruta_Absoluta(const std::string& ruta) {
    if (ruta.empty() || Es_Ruta_Registrada(ruta)) return ruta;
    std::error_code e;
    const std::filesystem::path p = std::filesystem::absolute(ruta, e);
    return e ? ruta : p.lexically_normal().string();
}

}  // namespace vlm

void Ficheros_Registra(const std::string& ruta_dada) {
    vlm::Atrapa("Ficheros_Registra en  - Error nº ", [&] {
        if (ruta_dada.empty()) return;
        const std::string ruta = vlm::Ruta_Absoluta(ruta_dada);
        std::string f[3];
        for (int i = 0; i < 3; ++i) {
            f[i] = R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad " + std::to_string(i + 1), "0");
            if (!vlm::Es_Ruta_Registrada(f[i])) f[i].clear();
        }
        if (ruta == f[0]) return;
        // The entry that moves to the head must not stay behind as a duplicate. From A, B, C,
        // registering B gives B, A, C, while registering C or a new D gives it, A, B.
        const std::string& tercero = ruta == f[1] ? f[2] : f[1];
        R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", ruta);
        R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 2", f[0]);
        R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 3", tercero);
    }, [](const std::string& m, const std::string& l) { vlm::informe_errores(m, l); });
}
