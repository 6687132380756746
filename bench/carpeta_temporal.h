#pragma once
// The folder a benchmark writes its files in: one of the run's own, made in
// the system's temporary directory at its first use and removed with all it
// holds when the process ends, so two runs (or two benchmarks at once) never
// share a file and none is left behind.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vlm::bench {

inline const std::filesystem::path& Carpeta_Temporal() {
    struct Carpeta {
        std::filesystem::path ruta;
        Carpeta() {
            std::string plantilla = (std::filesystem::temp_directory_path() / "velmora_bench_XXXXXX").string();
            if (!mkdtemp(plantilla.data())) {
                std::perror(plantilla.c_str());
                std::abort();
            }
            ruta = plantilla;
        }
        ~Carpeta() {
            std::error_code e;
            std::filesystem::remove_all(ruta, e);
        }
    };
    static const Carpeta c;
    return c.ruta;
}

// Where the large inputs a benchmark generates go: VLM_BENCH_CARPETA when
// the user names one (kept there for the next run and the reference scripts),
// else the run's own folder.
inline std::string Carpeta_Datos() {
    const char* c = std::getenv("VLM_BENCH_CARPETA");
    return c && *c ? std::string(c) : Carpeta_Temporal().string();
}

}  // namespace vlm::bench
