/*
 * Works out the per-user folders and the file names inside them. The base is an absolute XDG
 * folder, else one under HOME, else the system's temporary folder; examples and spreadsheets go in
 * subfolders of the data folder. The two folder functions return their path even when the folder
 * could not be made, so the failure shows when a file is opened there.
 */
#include "common/carpetas.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace vlm {

std::string Carpeta_Datos_Usuario() {
    namespace fs = std::filesystem;
    fs::path base;
    // A relative XDG_DATA_HOME is invalid by the standard and ignored.
    if (const char* d = std::getenv("XDG_DATA_HOME"); d && *d == '/') base = d;
    else if (const char* h = std::getenv("HOME"); h && *h) base = fs::path(h) / ".local" / "share";
    else base = fs::temp_directory_path();
    const fs::path carpeta = base / "Velmora";
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    return carpeta.string();
}

std::string Carpeta_Cache_Usuario() {
    namespace fs = std::filesystem;
    fs::path base;
    if (const char* d = std::getenv("XDG_CACHE_HOME"); d && *d == '/') base = d;
    else if (const char* h = std::getenv("HOME"); h && *h) base = fs::path(h) / ".cache";
    else base = fs::temp_directory_path();
    const fs::path carpeta = base / "Velmora";
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    return carpeta.string();
}

std::string Copia_Ejemplo_Usuario(const std::string& ejemplo) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path origen = fs::path(ejemplo);
    if (!fs::is_regular_file(origen, ec)) return {};
    const fs::path carpeta = fs::path(Carpeta_Datos_Usuario()) / "Ejemplos";
    const fs::path copia = carpeta / origen.filename();
    if (fs::is_regular_file(copia, ec)) return copia.string();
    fs::create_directories(carpeta, ec);
    // Copied beside its place and renamed: never a half-written example.
    const fs::path parcial = fs::path(copia).concat(".parcial");
    fs::copy_file(origen, parcial, fs::copy_options::overwrite_existing, ec);
    // The shipped file may be read-only; the user's copy is theirs to save.
    if (!ec) fs::permissions(parcial, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    // Both names are in the same folder, so the rename stays on one filesystem and puts the
    // finished file in place in one step.
    if (!ec) fs::rename(parcial, copia, ec);
    // Each step above runs only while ec is clear, so the first failure skips the rest and ends
    // here.
    if (ec) {
        fs::remove(parcial, ec);
        return {};
    }
    return copia.string();
}

std::string Ruta_Hoja_Usuario(const std::string& prefijo) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(Carpeta_Datos_Usuario()) / "Hojas";
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::time_t t = std::time(nullptr);
    char fecha[32];
    std::tm tm{};
    localtime_r(&t, &tm);
    std::strftime(fecha, sizeof fecha, "%Y%m%d_%H%M%S", &tm);
    // Names made within the same second differ only in n: with _1 and _2 present, _3 is returned.
    // Nothing is created here, so a name counts as taken only once its file has been written.
    for (int n = 1;; ++n) {
        fs::path p = dir / (prefijo + "_" + std::string(fecha) + "_" + std::to_string(n) + ".xlsx");
        if (!fs::exists(p, ec)) return p.string();
    }
}

}  // namespace vlm
