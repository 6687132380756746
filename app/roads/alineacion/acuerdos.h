#pragma once
// Curves for every interior vertex of a polyline at once: sizes proposed from
// its geometry (the shorter leg and the corner's half angle) and from the
// codes already present, the user's choice, and the "R="/"L=" words written
// into the vertex codes. The polyline becomes an alignment unless it already
// is a linear work's axis. Qt-free: the dialog (acuerdos_qt.h) only edits a
// Seleccion_Acuerdos.
#include <cstdint>
#include <vector>

namespace vlm::roads {

struct Vertice_Acuerdo {
    std::int32_t punto = 0;  // index of its point in the current drawing
    double A = 0;            // half the shorter leg
    double theta = 0;        // half the corner angle, radians
    double R_propio = 0, L_propio = 0;  // what its code says
};

// The curve kind: 0 clothoids, 1 circular, 2 none; the options: 0 the
// recommended maximum sizes, 1 the sizes given. -1 in Rad1, Longitud1 or
// RadC: each vertex keeps its own.
struct Seleccion_Acuerdos {
    std::int32_t Tipo1 = 0, Opciones1 = 0;
    double Rad1 = 100000, Longitud1 = 100000, RadC = 100000;
    double Intervalo = 20, Altura = 1, Desplazada_Izq = 3, Desplazada_Dcha = 3;
    double HRec = 0;
};

struct Propuesta_Acuerdos {
    std::vector<Vertice_Acuerdo> v;  // interior vertices in order
    Seleccion_Acuerdos s;            // what the dialog opens with
};

// The proposal for polyline pol of the current drawing (no interior vertex:
// an empty list). Tipo1 comes as 1 (the codes are circular), 3 (they hold
// clothoids), 2 (no corner) or 0; the parameters from the parameter set,
// the interval at least 20.
Propuesta_Acuerdos Clo_Convierte_Propone(std::int32_t pol);
// Radius and length per interior vertex for a choice.
std::vector<std::pair<double, double>> Acuerdos_Tamanos(const Propuesta_Acuerdos& p, const Seleccion_Acuerdos& s);
// Writes the curves into the vertex codes (their other words kept), the
// interval, heights and offsets into the parameter set, and makes the
// polyline an alignment unless it is a linear work's axis.
void Clo_Convierte_Aplica(std::int32_t pol, const Propuesta_Acuerdos& p, const Seleccion_Acuerdos& s);

}  // namespace vlm::roads
