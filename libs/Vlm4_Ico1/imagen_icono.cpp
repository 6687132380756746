/*
 * Builds an icon's picture path by probing the disk for two candidate names before settling on a
 * default.
 */
#include "libs/Vlm4_Ico1/imagen_icono.h"

#include <filesystem>

#include "libs/Vlm4_Sis/carpeta_programa.h"

namespace vlm::ico {

namespace {
bool existe(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}
}  // namespace

std::string Fichero_Imagen(const std::string& carpeta, const std::string& s, bool plain_primero) {
    std::string plain = carpeta + "/" + s + ".gif", p = carpeta + "/" + s + "p.gif";
    const std::string& a = plain_primero ? plain : p;
    const std::string& b = plain_primero ? p : plain;
    if (existe(a)) return a;
    if (existe(b)) return b;
    // The length test must come first, as substr(3) throws on stems under three characters;
    // "20100" leaves "00" and still gets the default.
    if (s.size() >= 4 && s.substr(3) == "0") return {};
    return carpeta + (plain_primero ? "/1000.gif" : "/1000p.gif");
}

std::string Carpeta_Gif() { return vlm::Carpeta_Programa() + "/Gif"; }

}  // namespace vlm::ico
