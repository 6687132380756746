// The E57 converter the import runs as a child process: "-v -i in.e57 -o
// out.las" has the E57 reader under Node write the cloud as a LAS file, and
// a non-zero exit with its message on standard error when it cannot.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/lidar/las_texto.h"

int main(int argc, char** argv) {
    std::string entrada, salida;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-i" && i + 1 < argc) entrada = argv[++i];
        else if (a == "-o" && i + 1 < argc) salida = argv[++i];
        else if (a != "-v") {
            std::fprintf(stderr, "e572las: opción desconocida: %s\n", a.c_str());
            return 1;
        }
    }
    if (entrada.empty() || salida.empty()) {
        std::fprintf(stderr, "e572las: uso: e572las -v -i entrada.e57 -o salida.las\n");
        return 1;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(entrada, ec)) {
        std::fprintf(stderr, "e572las: no existe %s\n", entrada.c_str());
        return 1;
    }
    const int r = vlm::lidar::Ejecuta_Programa({"node", vlm::lidar::Junto_Al_Programa("e57_a_las.mjs", VLM_E57_GUION), entrada,
                                                  salida, vlm::lidar::Junto_Al_Programa("node_modules", VLM_E57_MODULOS)});
    if (r != 0 || !std::filesystem::is_regular_file(salida, ec)) {
        std::fprintf(stderr, "e572las: no se ha podido leer el fichero E57 %s\n", entrada.c_str());
        return 1;
    }
    return 0;
}
