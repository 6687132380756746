/*
 * Reads the copy id from the two places that carry it: the tail of the selection file and the
 * clipboard text. Both functions look for Marca_Id_Sel and answer an empty string when they find
 * no id, so two equal answers prove the same copy only when they are not empty.
 */
#include "app/core/model/seleccion_id.h"

#include <algorithm>
#include <fstream>

namespace vlm {

std::string Sel_Id_de_Fichero(const std::string& ruta) {
    // Only the tail: the record before it may be hundreds of megabytes.
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return {};
    f.seekg(0, std::ios::end);
    const std::streamoff n = f.tellg();
    if (n < 0) return {};
    const std::streamoff cola = std::min<std::streamoff>(n, 64);
    std::string t(static_cast<std::size_t>(cola), '\0');
    f.seekg(n - cola);
    f.read(t.data(), cola);
    const auto k = t.rfind(Marca_Id_Sel);
    if (k == std::string::npos) return {};
    const std::string id = t.substr(k + Marca_Id_Sel.size());
    // The id has to end the file: one more byte behind the 16 lower-case digits makes the size 17
    // and the answer empty.
    return id.size() == 16 && id.find_first_not_of("0123456789abcdef") == std::string::npos ? id : std::string();
}

std::string Sel_Id_de_Portapapeles(const std::string& t, const std::string& edicion) {
    if (t.find("Velmora " + edicion) == std::string::npos) return {};
    const auto k = t.find(Marca_Id_Sel);
    if (k == std::string::npos) return {};
    const auto fin = t.find_first_of("\r\n", k);
    const std::size_t desde = k + Marca_Id_Sel.size();
    return t.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
}

}  // namespace vlm
