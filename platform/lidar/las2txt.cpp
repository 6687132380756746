// The LiDAR converter the import runs as a child process: the las2txt
// command line in, the text file out, and a non-zero exit with its message
// on standard error when the file cannot be converted whole; what the user
// should know of a conversion done is told there too, each line beginning
// "las2txt: aviso: ". As it goes it tells the part done, in hundredths, in
// lines "las2txt: progreso: N" (the LAZ decompressor it runs too).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/lidar/las_texto.h"

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    vlm::lidar::Opciones_Conversion o;
    std::string e = vlm::lidar::Lee_Argumentos(a, o);
    if (e.empty()) {
#ifdef VLM_LAZ_GUION
        if (o.guion_laz.empty()) o.guion_laz = vlm::lidar::Junto_Al_Programa("laz_a_las.js", VLM_LAZ_GUION);
        if (o.modulos_laz.empty()) o.modulos_laz = vlm::lidar::Junto_Al_Programa("node_modules", VLM_LAZ_MODULOS);
#endif
        o.avance = [](int v) {
            std::fprintf(stderr, "las2txt: progreso: %d\n", v);
            std::fflush(stderr);
        };
        std::vector<std::string> avisos;
        e = vlm::lidar::Convierte(o, &avisos);
        // Told on standard error, the conversion done: the import shows them.
        if (e.empty())
            for (const auto& a : avisos) std::fprintf(stderr, "las2txt: aviso: %s\n", a.c_str());
    }
    if (!e.empty()) {
        std::fprintf(stderr, "las2txt: %s\n", e.c_str());
        return 1;
    }
    return 0;
}
