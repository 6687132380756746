/*
 * Asks the user for a file to open or save and remembers its folder for the next dialog. Both
 * operations go through one helper that builds the request and picks the starting folder. An
 * exception raised there counts as no choice. Opening then falls back on the default name and
 * tests that the file exists, while saving returns the chosen path untested.
 */
#include "libs/Vlm4_Ascii/archivo_ascii.h"

#include <filesystem>
#include <utility>

#include "common/registro.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/f_archivo.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"

namespace vlm::ascii {

namespace {
constexpr const char* kPrefijo = "Vlm_Ascii";
constexpr const char* kArea = "Ascii Directorio y Nombre";
constexpr const char* kClave = "Directorio Defecto";

std::string& carpeta_defecto() {
    static std::string c;
    return c;
}

std::string pide(const F_Archivo& f, const std::string& nombre, bool grabar) {
    Peticion_Fichero p;
    p.titulo = f.A_Titulo;
    p.filtro = f.A_Filtro_archivos;
    p.indice = f.A_Numero_de_Filtro_archivos;
    p.nombre = nombre;
    // The stored value is a folder with its final separator, so Carpeta_de gives it back whole.
    p.carpeta = Carpeta_de(R_Lee_un_dato_en_Win(kPrefijo, kArea, kClave, ""));
    if (p.carpeta.empty()) p.carpeta = carpeta_defecto().empty() ? sis::Carpeta_Ultima() : carpeta_defecto();
    p.grabar = grabar;
    return Fichero_Elige(p);
}
}  // namespace

void Pon_Carpeta_Defecto(std::string carpeta) { carpeta_defecto() = std::move(carpeta); }

// For "C:\datos\a.txt" the last separator is at index 8: the folder is "C:\datos\", and Nombre_de
// gives "a.txt".
std::string Carpeta_de(const std::string& ruta) {
    const auto p = ruta.find_last_of("/\\");
    return p == std::string::npos ? std::string() : ruta.substr(0, p + 1);
}
std::string Nombre_de(const std::string& ruta) {
    const auto p = ruta.find_last_of("/\\");
    return p == std::string::npos ? std::string() : ruta.substr(p + 1);
}

bool F_Existe_fichero(const std::string& nombre) {
    if (nombre.empty()) return false;
    std::error_code ec;
    // With the error code, a path that cannot be examined gives false instead of an exception; a
    // folder gives false too.
    return std::filesystem::is_regular_file(nombre, ec);
}

void F_Archivo::A_leer() {
    std::string r;
    try {
        r = pide(*this, A_nombre_por_defecto, false);
    } catch (...) {
        r.clear();
    }
    if (r.empty()) r = A_nombre_por_defecto;  // a cancel leaves the name as it was
    nombre_ = F_Existe_fichero(r) ? r : std::string();
    R_Grabar_un_dato_en_Win(kPrefijo, kArea, kClave, Carpeta_de(nombre_));
}

std::string F_Archivo::A_grabar() {
    try {
        nombre_ = pide(*this, A_nombre_por_defecto, true);
    } catch (...) {
        nombre_.clear();
    }
    // A cancelled save leaves the stored folder as it was.
    if (!nombre_.empty()) R_Grabar_un_dato_en_Win(kPrefijo, kArea, kClave, Carpeta_de(nombre_));
    return nombre_;
}

}  // namespace vlm::ascii
