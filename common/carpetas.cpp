#include "common/carpetas.h"

#include <cstdlib>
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

}  // namespace vlm
