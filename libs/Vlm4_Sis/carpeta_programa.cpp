/*
 * Finds the program folder by trying sources in a fixed order and returning the first that
 * answers.
 */
#include "libs/Vlm4_Sis/carpeta_programa.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vlm {

namespace {
// Function-local, so it is built on first use whatever order other statics start in.
std::string& fijada() {
    static std::string c;
    return c;
}
}  // namespace

void set_carpeta_programa(const std::string& carpeta) { fijada() = carpeta; }

std::string Carpeta_Programa() {
    namespace fs = std::filesystem;
    if (const char* e = std::getenv("VELMORA_PROGRAMA"); e && *e) return e;
    if (!fijada().empty()) return fijada();
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Only a folder that holds TIPOFDAY.txt is accepted here; the environment's folder and the set
    // one are returned without looking at the disk.
    if (!ec) {
        // An installed program (cmake --install) keeps its folder in the
        // prefix's share/velmora, beside bin/.
        for (fs::path c : {exe.parent_path() / "resources", exe.parent_path().parent_path() / "resources",
                           exe.parent_path().parent_path() / "share" / "velmora"})
            if (fs::is_regular_file(c / "TIPOFDAY.txt", ec)) return c.string();
    }
#ifdef VLM_RECURSOS_FUENTE
    return VLM_RECURSOS_FUENTE;
#else
    return exe.parent_path().string();
#endif
}

}  // namespace vlm
