#pragma once
// Parabolic vertical curves of a grade line. A grade line is a polyline of a
// longitudinal drawing whose vertex points have X the chainage and Y the
// height. At an inner vertex V with incoming grade i1 and outgoing grade i2
// (m/m) and theta = i1 - i2 (positive at a crest), a symmetric parabola of
// horizontal length L runs from the tangent entry at V.X - L/2 to the
// tangent exit at V.X + L/2, and at x metres from its entry
//   z(x) = Z_TE + i1 x + c x^2,   c = -1 / (2 Kv),   Z_TE = ZV - L i1 / 2.
// Its Kv = L / theta is signed: positive for a crest, negative for a sag;
// the tangent length is L/2 and the external (vertex to curve) theta^2 Kv / 8.
//
// The vertex points carry their Kv as the code "Kv= " and the number; it is
// read back whatever the case of "KV=" and with or without the blank.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vlm::rasante {

// The curve of an inner vertex: its signed Kv, length, tangent length and
// external, the incoming grade and the coefficient of the parabola, and its
// tangent points.
struct Acuerdo {
    double Kv = 0, L = 0, T = 0, d = 0;
    double i1 = 0, c = 0;
    double X_TE = 0, Z_TE = 0, X_TS = 0, Z_TS = 0;
};

// The curve at vertex V (x, z) between the grades g1 and g2 for a length L;
// no curve (the two straights meeting at the vertex) when L <= 0 or the
// grades are equal.
Acuerdo Acuerdo_en_Vertice(double x, double z, double g1, double g2, double L);
// Height of that curve at abscissa X (the straight of g1 through its entry
// point beyond it).
double Cota_en_Acuerdo(const Acuerdo& a, double X);

// The curve at vertex V between P and N as the mode reads its parameter:
// 1 Kv (taken with the sign of theta, so a Kv handed back signed reads the
// same), 2 the length L, 3 the external d; another mode, or equal grades,
// no curve. A parameter of exactly 0 first becomes 0.8 of the shorter
// chainage interval beside V, whatever the mode (with por_defecto false it
// stays 0: no curve). A curve longer than L_maxima is cut to it, its Kv
// with it.
Acuerdo Acuerdo_de_Parametro(std::int16_t modo, double PKP, double ZP, double PKV, double ZV, double PKN, double ZN,
                             double& parametro, bool por_defecto = true,
                             double L_maxima = std::numeric_limits<double>::infinity());

// One curve appended to the point lists PK, Z, marcas (1-based, element 0
// unused): from the tangent entry every `paso` metres while within the
// curve ("T.E." the first, "/" the others), then its tangent exit ("T.S."),
// also when the last step fell on it. The parameter comes back as the
// signed Kv used; rotulo is the vertex label " V-n # PK = ... # ZV = ...
// # Kv = ...# T  = ...# d  = ..." (3 decimals, d the external). A step of
// 0 or less is taken as 1 m. Errors: "Acuerdo_Parabolico - Error nº ".
void Acuerdo_Parabolico(std::int32_t vertice, std::int16_t modo, double PKP, double ZP, double PKV, double ZV,
                        double PKN, double ZN, double& parametro, std::vector<std::string>& marcas, double paso,
                        std::vector<double>& PK, std::vector<double>& Z, std::string& rotulo);

// The whole grade line of vertices PK, Z (1..n, n their upper bound): the
// first vertex, each inner vertex's curve in order, the last vertex, into
// the point lists (np points, element 0 unused), and one label per vertex.
// An empty parameter list counts as all 0. A curve reaches at most half way
// to another inner vertex (two curves never overlap; toward an end vertex it
// is not limited), its Kv cut with it. On return each inner parameter
// holds the signed Kv used; the ends are not touched. por_defecto false:
// a vertex of parameter 0 has no curve. Errors: "Acuerdos Parabolicos -
// Error nº " (the lists keep what was produced before).
void Acuerdos_Parabolicos(std::int16_t modo, std::int32_t& n, const std::vector<double>& PK,
                          const std::vector<double>& Z, std::vector<double>& parametros, std::int32_t& np,
                          std::vector<double>& PK_Puntos, std::vector<double>& Z_Puntos,
                          std::vector<std::string>& marcas, double paso, std::vector<std::string>& rotulos,
                          bool por_defecto = true);

// The computed trace of a grade line (1-based, element 0 empty): the points
// and marks of Acuerdos_Parabolicos and its vertex labels.
struct Traza {
    std::vector<double> X, Y;
    std::vector<std::string> Rotulo;
    std::vector<std::string> Rotulo_Vertice;
    std::int32_t m() const { return X.empty() ? 0 : static_cast<std::int32_t>(X.size()) - 1; }
};

// Acuerdos_Parabolicos of the vertices VX, VY (1..n) gathered as a trace.
Traza Traza_Acuerdos(std::int16_t modo, const std::vector<double>& VX, const std::vector<double>& VY,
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

// What the view draws of parabolic-curve polyline n of the current drawing:
// the curves of its vertices' "Kv=" codes (a vertex without one takes the
// default), every `paso` metres, kept in Curvas_Verticales. Nothing of the
// drawing is written. Errors reach the caller.
Traza Traza_Kv_Vista(std::int32_t n, double paso);

// The vertices of polyline n whose "Kv=" code does not fit between its
// neighbours, one line each ("V-3: Kv= 20000 no cabe, se dibuja con Kv=
// 7500"); empty when every curve fits.
std::string Kv_Que_No_Caben(std::int32_t n);

// The curves of grade polyline Ras from its vertices' "Kv=" codes (the ends
// and vertices without one have none), sampled every metre: the trace with
// its point names and vertex labels, or an empty trace when no vertex has a
// Kv.
Traza Calcula_KV_Rasante(std::int32_t Ras);

// Height at x of the grade line through the vertices X, Z (0-based, in
// chainage order): inner vertex i with kv[i] above 0 has its parabola
// (reaching at most half way to another inner vertex, as in
// Acuerdos_Parabolicos),
// straight grades between them, the end grades extended; 0 without vertices.
double Cota_con_Acuerdos(const std::vector<double>& X, const std::vector<double>& Z, const std::vector<double>& kv,
                         double x);

// Height of grade polyline Ras at abscissa X following the curves of its
// vertices' "Kv=" codes; straight between them. Zt is not used.
double Kv_Ras(double X, std::int32_t Ras, double Zt);

}  // namespace vlm::rasante
