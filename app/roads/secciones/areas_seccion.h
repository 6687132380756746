#pragma once
// Cut and fill between the initial and the final terrain line of a
// cross-section, in section coordinates (x the offset from the axis, y the
// height). Qt-free.
#include <vector>

namespace vlm::secciones {

struct Punto_Seccion {
    double x = 0, y = 0;
};
using Linea_Seccion = std::vector<Punto_Seccion>;

struct Areas_Seccion {
    double desmonte = 0;   // the final terrain below the initial one
    double terraplen = 0;  // the final terrain above the initial one
    // The outline of every stretch of cut and of fill (closing vertex implied),
    // the initial line forward and the final line back.
    std::vector<Linea_Seccion> recintos_desmonte, recintos_terraplen;
};

// Measured over the offsets both lines cover; each line is read in order of
// offset (non-finite vertices left out). A line of fewer than two vertices
// measures nothing. A stretch of cut or fill no more than 0.01 m thick or
// under 0.01 m2 is neither counted nor outlined.
Areas_Seccion Areas_Entre_Lineas(const Linea_Seccion& inicial, const Linea_Seccion& final_);

}  // namespace vlm::secciones
