#pragma once
// The earthwork between two terrain models from their cross-sections: the
// average-end-area volumes of consecutive sections, with running totals, and
// the fixed-column listing "Volumen entre dos MDT". Qt-free.
#include <string>
#include <vector>

namespace vlm::dos_mdt {

// One measured cross-section, in walking order.
struct Seccion_Medida {
    std::string nombre;
    double pk = 0;
    double desmonte = 0, terraplen = 0;  // cut and fill areas
};

struct Fila_Volumen {
    double distancia = 0;                // to the section measured before (0 for the first)
    double desmonte = 0, terraplen = 0;  // volumes of the interval ending here
};

struct Listado_Volumen {
    std::vector<Fila_Volumen> filas;
    double total_desmonte = 0, total_terraplen = 0;
    std::string texto;  // lines joined by CR LF
};

// Each interval runs from the previous measured section to the next; its
// volumes are the mean of the two areas times the chainage difference.
Listado_Volumen Volumen_Entre_Secciones(const std::vector<Seccion_Medida>& secciones);

}  // namespace vlm::dos_mdt
