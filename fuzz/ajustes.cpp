// The user's settings file (<config>/Velmora/Velmora.ini, an INI file anyone
// can edit), as the settings store reads it: every section and key listed
// and read back; then a value written, after which the file starts with
// every byte it had (a write changes only its own key's line, and a new
// section goes at the end) and, read again, holds every section, key and
// value it held before; and so once more over the file as the store wrote
// it.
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

std::string lee_fichero(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

bool nombra_la_nuestra(const std::string& bytes) {
    std::string b = bytes;
    for (char& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return b.find("fuzz") != std::string::npos;
}

// Writes one value and reads the file again.
Contenido escribe_y_relee(const std::string& ruta, const char* valor) {
    const std::string antes = lee_fichero(ruta);
    vlm::platform::settings_save(APP, SECCION, "Clave", valor);
    const std::string escrito = lee_fichero(ruta);
    // Without a section of that name in it, the file keeps every byte it had.
    if (!nombra_la_nuestra(antes)) VLM_FUZZ_CUMPLE(escrito.compare(0, antes.size(), antes) == 0);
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
    const Contenido una = escribe_y_relee(ruta, "valor");
    VLM_FUZZ_CUMPLE(contenido_en(antes, una));
    VLM_FUZZ_CUMPLE(contenido_en(una, escribe_y_relee(ruta, "otro")));
    return 0;
}
