#pragma once
// The plan axis of a linear work as plain records: its parameter set, the
// dense samples along the axis, the table of its elements (straights, arcs,
// clothoids) with their LandXML attribute texts, the labels along it and its
// singular points. Everything here is computed from the axis polyline's
// vertices and codes and the parameters; nothing depends on what the view
// shows, and nothing is written back into the user's points.
//
// Azimuths are grads clockwise from north (app/core/util/topografia.h);
// radii are signed, positive to the left.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::roads {

// The parameter set of the linear work (stored in the project data record
// and in the settings section "Velmora Clotoide", see parametros_obra.h).
struct T_Parametros_Obra {
    std::string Talud_Desmonte_Iz = "1/2", Talud_Desmonte_Dc = "1/2";
    std::string Talud_Terraplen_Iz = "2/1", Talud_Terraplen_Dc = "2/1";
    double Desplazada_Dcha = 3, Desplazada_Izq = 3;
    double Cr_Ancho_Izq = 0, Cr_Ancho_Dcha = 0;
    double Pte_Desmonte_Iz = 2, Pte_Terraplen_Iz = 0.5, Pte_Desmonte_Dc = 2, Pte_Terraplen_Dc = 0.5;
    double PK_Origen = 0;
    double Intervalo = 20;
    double Altura = 1;
    std::int32_t Color_Texto = 65535, Color_Tex_Esp = 255;
    double Ancho_Izq = 30, Ancho_Drc = 30;
    double Altura_Esp = 1;
    std::string Etiq_Tras = "1", Etiq_Esp = "1", Etiq_Vert = "1", Dibujar_Trans = "1";
    std::int32_t Color_Espec = 65535, Color_Eje = 65280;
    // 1: cross-section lines also at the singular points ("Trasv_pSing").
    std::int32_t Trasv_Singulares = 1;
    // Curve kind of the linear works ("Tipo"); 4 asks for no end labels.
    std::int32_t Tipo_Acuerdo = 1;
    bool operator==(const T_Parametros_Obra&) const = default;
};

// Smallest station interval any writer accepts: below it the stations would
// crowd the axis with samples (and 0 would divide by zero).
inline constexpr double kIntervalo_Minimo = 0.5;

// The drawing's precision: coordinates are typed to the millimetre, so
// lengths closer than this are one where the axis judges them (a station on
// its interval, a curve starting where the one before ends, tangents that
// fill their leg).
inline constexpr double kMilimetro = 0.001;

// One sample of the axis.
struct Muestra_Eje {
    double Eje_X = 0, Eje_Y = 0;
    double Izq_X = 0, Izq_Y = 0, Dch_X = 0, Dch_Y = 0;
    double Izq_Z = 0, Eje_Z = 0, Dch_Z = 0;
    double Eje_PK = 0;
    // Azimuth of the direction of travel minus 200 grads.
    double Eje_Dir = 0;
    std::string Eje_Rotulo;
    bool Eje_Marca = false;
    bool operator==(const Muestra_Eje&) const = default;
};

// One element in the order of travel.
struct Elemento_Eje {
    double Ele_X1 = 0, Ele_Y1 = 0, Ele_XM = 0, Ele_YM = 0, Ele_X2 = 0, Ele_Y2 = 0;
    double Ele_XC = 0, Ele_YC = 0;
    double Ele_Long = 0;
    double Ele_Radio = 0;  // 0 for a straight
    std::string Ele_Tipo;  // "Recta", "Arco", "ClotoideE", "ClotoideS"
    std::string Ele_Atrib;  // LandXML attributes, each preceded by one blank
    // Azimuth of travel at the start and at the end, and the chainage of the start.
    double Ele_Az1 = 0, Ele_Az2 = 0, Ele_PK = 0;
    bool operator==(const Elemento_Eje&) const = default;
};

// A label of the axis ("#" separates its lines).
struct Texto_Eje {
    std::string Tex_Texto;
    double Tex_X = 0, Tex_Y = 0, Tex_Ang = 0, Tex_Alto = 0;
    std::int32_t Tex_Color = 0, Tex_Tipo = 0;
    double Tex_X2 = 0, Tex_Y2 = 0;
    bool operator==(const Texto_Eje&) const = default;
};

struct Vertice_Eje {
    double X = 0, Y = 0, Z = 0;
    std::string Codigo;
    bool operator==(const Vertice_Eje&) const = default;
};

// A vertex whose curve did not fit (the view marks it).
struct Vertice_Rechazado {
    double X = 0, Y = 0;
    std::int32_t Vertice = 0;
    bool operator==(const Vertice_Rechazado&) const = default;
};

// The linear work in hand: its axis number, its parameters and its computed axis.
struct T_Obra {
    std::int32_t Numero = 1;
    T_Parametros_Obra P;
    std::vector<Muestra_Eje> Eje;
    std::vector<Vertice_Eje> Ver;
    std::vector<Elemento_Eje> Ele;
    std::vector<Texto_Eje> Tex;
    std::vector<double> Sing_PK;
    std::vector<std::string> Sing_Rotulo;
    std::vector<Vertice_Rechazado> Rechazados;
    double PK_Final = 0;
    // The axis returns to its first vertex.
    bool Cerrado = false;
    // Distance walked since the last vertex label was placed.
    double Distancia_Rotulos = 0;
    bool Obra_Calculada = false;
    bool operator==(const T_Obra&) const = default;
};

// ---- Clothoid geometry ------------------------------------------------

// Point at arc length l of the clothoid of parameter A² = R·L in its local
// frame (x along the main tangent, y to the inside), by the Fresnel
// integrals summed until their terms vanish (the four-term series loses
// millimetres beyond a 45° turn).
void Clotoide_Local(double l, double A2, double& x, double& y);

// The end quantities of a clothoid of length L into a circle of radius R.
struct Geometria_Clotoide {
    double tau = 0;  // tangent angle, radians
    double Xc = 0, Yc = 0, Xm = 0, dR = 0, T_corta = 0, T_larga = 0;
};
Geometria_Clotoide Clotoide_Geometria(double R, double L);

// ---- Vertex values and labels ----------------------------------------

// Reads "R=" and "L=" from the words of a vertex's code (blank separated);
// a later word overrides an earlier one; negative values become 0; keys
// absent keep the incoming value.
void Vertice_Valores(const std::string& Texto, double& R, double& L);
// The code with its "R=" and "L=" words replaced (removed when the value is
// below 0), every other word kept as it was.
std::string Vertice_Codigo_Con(const std::string& Texto, double R, double L);

// Appends a label to the axis's special texts.
void Texto_Especial(T_Obra& o, const std::string& Texto, double X, double Y, double Ang, double Alto,
                    std::int32_t Color, std::int32_t Tipo, double X2, double Y2);

// ---- The elements -------------------------------------------------------

// A straight from P1 to P2 starting at chainage PK; returns its length.
double Cl_Recta(T_Obra& o, double X1, double Y1, double X2, double Y2, bool Final, double PK, bool Rotular,
                std::int32_t Vertice);

// Tangent length of the curve R, L at V between V1 and V2; 0 (and R = L = 0,
// the vertex recorded as refused) when it does not fit: the clothoids turn
// more than the deflection, or the tangent overruns a straight (`Usado` is
// what the previous curve took of the incoming one, `Usado_Salida` what the
// next one takes of the outgoing one). Labels the vertex.
double Clotoide_TANG(T_Obra& o, double& R, double& L, double V1x, double V1y, double Vx, double Vy, double V2x,
                     double V2y, double Usado, std::int32_t Vertice, double Avance, double Usado_Salida = 0);

// Samples the clothoid-arc-clothoid curve at V into the axis, from TE at
// chainage PK; PK comes back at TS.
void Clotoide_HAZ(T_Obra& o, double R, double L, double V1x, double V1y, double Vx, double Vy, double V2x,
                  double V2y, double& TEx, double& TEy, double& TSx, double& TSy, double& PK, std::int32_t Vertice);

// ---- The axis -----------------------------------------------------------

// Type codes of axes: -3000 - k (k 0..99) and -3200 (plain alignment).
bool Es_Tipo_Eje(std::int32_t tipo);

// The whole axis from its vertices (closed: first and last are the same
// point), for a polyline of type code `tipo`. Fills samples, elements,
// labels, singular points and PK_Final (origin + length); `completo` also
// keeps the vertex copy.
void Clo_Calcula(T_Obra& o, const std::vector<Vertice_Eje>& v, bool cerrado, std::int32_t tipo, bool completo);

}  // namespace vlm::roads
