// The user's settings file (<config>/Velmora/Velmora.ini, an INI file anyone
// can edit), as the settings store reads it: every section and key listed
// and read back; then a value written, which rewrites the file, and the file
// read again holds every section, key and value it held before; and so once
// more over the file as the store wrote it.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "fuzz/comun.h"
#include "platform/settings/settings.h"

namespace {
using Contenido = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;
constexpr const char* APP = "Velmora";
constexpr const char* SECCION = "Velmora Fuzz";

bool es_la_nuestra(const std::string& s) {
    return std::equal(s.begin(), s.end(), SECCION, SECCION + std::char_traits<char>::length(SECCION),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

Contenido lee_todo() {
    Contenido c;
    for (const std::string& s : vlm::platform::settings_sections(APP)) {
        if (es_la_nuestra(s)) continue;
        auto claves = vlm::platform::settings_all(APP, s);
        for (const auto& [k, v] : claves) {
            VLM_FUZZ_CUMPLE(!k.empty());
            VLM_FUZZ_CUMPLE(vlm::platform::settings_get(APP, s, k).has_value());
        }
        // A section with no key the store can reach holds nothing to keep:
        // QSettings may write a hand-edited "[a/b" with its key-less line
        // under another name.
        if (!claves.empty()) c.emplace_back(s, std::move(claves));
    }
    return c;
}

// Every write a new stamp: the store reads the file again only when it changed.
void pon_fichero(const std::string& ruta, std::string_view bytes) {
    static long vez = 0;
    std::ofstream(ruta, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::filesystem::last_write_time(ruta, std::filesystem::file_time_type(std::chrono::seconds(++vez)));
}

// Every key of `a` is in `b`, under the same section and with the same value.
bool contenido_en(const Contenido& a, const Contenido& b) {
    for (const auto& seccion : a) {
        auto it = std::find_if(b.begin(), b.end(), [&](const auto& x) { return x.first == seccion.first; });
        if (it == b.end()) return false;
        for (const auto& kv : seccion.second)
            if (std::find(it->second.begin(), it->second.end(), kv) == it->second.end()) return false;
    }
    return true;
}

// Writes one value, which rewrites the file, and reads the file again.
Contenido escribe_y_relee(const std::string& ruta, const char* valor) {
    vlm::platform::settings_save(APP, SECCION, "Clave", valor);
    std::ifstream f(ruta, std::ios::binary);
    const std::string escrito((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    pon_fichero(ruta, escrito);
    VLM_FUZZ_CUMPLE(vlm::platform::settings_get(APP, SECCION, "clave") == std::optional<std::string>(valor));
    return lee_todo();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static const std::string ruta = [] {
        const std::string c = vlm::fuzz::carpeta_temporal() + "/config";
        std::filesystem::create_directories(c + "/Velmora");
        setenv("XDG_CONFIG_HOME", c.c_str(), 1);
        return vlm::platform::settings_file(APP).string();
    }();
    pon_fichero(ruta, vlm::fuzz::bytes_de(datos, n));
    const Contenido antes = lee_todo();
    // No write loses anything the file held: neither the first, over the
    // hand-edited file, nor the next, over the file as the store wrote it.
    // More may come out (QSettings brings out, over one write or two, a key
    // that a malformed line hid, such as "/a/b" before any section).
    const Contenido una = escribe_y_relee(ruta, "valor");
    VLM_FUZZ_CUMPLE(contenido_en(antes, una));
    VLM_FUZZ_CUMPLE(contenido_en(una, escribe_y_relee(ruta, "otro")));
    return 0;
}
