#pragma once
// What the fuzz targets share: the bytes handed to a reader that opens a
// path (one file per process, so parallel jobs never read each other's
// input) and a check that stops the run with its reason, so that a broken
// round trip is reported like a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vlm::fuzz {

inline std::string_view bytes_de(const std::uint8_t* datos, std::size_t n) {
    return {reinterpret_cast<const char*>(datos), n};
}

// A folder of this process under the temporary folder.
inline const std::string& carpeta_temporal() {
    static const std::string c = [] {
        const char* t = std::getenv("TMPDIR");
        std::filesystem::path p = std::filesystem::path(t && *t ? t : "/tmp") /
                                  ("vlm_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p.string();
    }();
    return c;
}

// Writes the input to `nombre` in the folder of this process; its path.
inline std::string escribe(const std::string& nombre, std::string_view bytes) {
    const std::string ruta = carpeta_temporal() + "/" + nombre;
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return ruta;
}

[[noreturn]] inline void falla(const char* que, const char* fichero, int linea) {
    std::fprintf(stderr, "%s:%d: no se cumple: %s\n", fichero, linea, que);
    std::abort();
}

}  // namespace vlm::fuzz

#define VLM_FUZZ_CUMPLE(c) ((c) ? (void)0 : vlm::fuzz::falla(#c, __FILE__, __LINE__))
