#pragma once
// Parabolic vertical curves of a grade line. A grade line is a polyline of a
// longitudinal drawing whose vertex points have X the chainage and Y the
// height. At an inner vertex V with incoming grade g1 and outgoing grade g2
// (m/m) a curve of length L runs from the entry tangent point at V.X - L/2
// to the exit one at V.X + L/2, and at s metres from its start
//   z(s) = z0 + g1 s + (g2 - g1) s^2 / (2 L),
// z0 being the straight's height at the entry point. Its Kv is L / |g2 - g1|
// (metres of curve per unit change of grade), signed positive for a sag
// (g2 > g1) and negative for a crest; the tangent length is L/2 and the
// external ordinate at the vertex |g2 - g1| L / 8.
//
// The vertex points carry their Kv as the code "Kv= " and the number; it is
// read back whatever the case of "KV=" and with or without the blank.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::rasante {

// The curve of an inner vertex: its signed Kv, length, tangent length and
// external ordinate, and its tangent points.
struct Acuerdo {
    double Kv = 0, L = 0, T = 0, d = 0;
    double X_TE = 0, Z_TE = 0, X_TS = 0, Z_TS = 0;
};

// The curve at vertex V (x, z) between the grades g1 and g2 for a length L
// (no curve when L <= 0 or the grades are equal).
Acuerdo Acuerdo_en_Vertice(double x, double z, double g1, double g2, double L);
// Height of that curve at abscissa X (within X_TE .. X_TS).
double Cota_en_Acuerdo(const Acuerdo& a, double g1, double X);

// The computed trace of a grade line (1-based, element 0 empty): the first
// vertex, the points of each curve every step from its entry to its exit
// tangent point ("T.S." its first point, "T.E." its last, "/" between), the
// last vertex; and one label per vertex.
struct Traza {
    std::vector<double> X, Y;
    std::vector<std::string> Rotulo;
    std::vector<std::string> Rotulo_Vertice;
    std::int32_t m() const { return X.empty() ? 0 : static_cast<std::int32_t>(X.size()) - 1; }
};

// The grade line of vertices VX, VY (1..n) with a curve at each inner
// vertex. Modo 1: Kv holds Kv values (their size taken); modo 2: curve
// lengths. An inner element 0 becomes the default length, 0.8 of the
// shorter chainage interval beside the vertex (with por_defecto false an
// element 0 is no curve). On return each inner element
// holds the signed Kv of its curve (0 where the grades are equal); the ends
// are not touched. A step of 0 or less samples every metre.
// Errors: "Acuerdos Parabolicos - Error nº " (the trace is left empty).
Traza Acuerdos_Parabolicos(std::int16_t modo, const std::vector<double>& VX, const std::vector<double>& VY,
                           std::vector<double>& Kv, double paso, bool por_defecto = true);

// The Kv of a vertex code: the number after "KV=" (any case), blanks before
// it skipped; 0 when there is none or it is not above 0.
double Lee_KV(const std::string& codigo);

// What the last drawing of a parabolic-curve polyline computed: its trace,
// for the band and the other grade-line tools.
struct Curvas_Verticales_Estado {
    std::int32_t Pol = 0;
    Traza traza;
};
Curvas_Verticales_Estado& Curvas_Verticales();
void Curvas_Verticales_Reinicia();

// The vertical curves of polyline n of the current drawing. Kv_de_Codigos
// reads the Kv table from the vertices' codes first (ends 0). With
// Crear_Nueva false (mode 2 unless the table came from the codes): the
// vertices with a curve get the code "Kv= " and |Kv| with 2 decimals, the
// trace is kept in Curvas_Verticales and returned, and the polyline gets the
// code -2 ("Acuerdo Parabólico"); the view draws the trace. With Crear_Nueva
// true (mode 1): a new last polyline through new points along the trace on
// the current layer (1 when it was 0), and polyline n becomes plain (0).
// A step of 0 or less becomes 1 and is written back.
// Errors: "Ajustar_Kv en <step> - Error nº "; polyline n is then plain.
Traza Ajustar_Kv(std::int32_t n, bool Crear_Nueva, double& paso, std::vector<double>& Kv, bool Kv_de_Codigos);

// The curves of grade polyline Ras from its vertices' "Kv=" codes (the ends
// and vertices without one have none), sampled every metre: the trace with
// its point names and vertex labels, or an empty trace when no vertex has a
// Kv.
Traza Calcula_KV_Rasante(std::int32_t Ras);

// Height of grade polyline Ras at abscissa X following the curves of its
// vertices' "Kv=" codes; straight between them. Zt is not used.
double Kv_Ras(double X, std::int32_t Ras, double Zt);

}  // namespace vlm::rasante
