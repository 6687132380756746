#pragma once
// What the quick profile window ("Perfil  rápido:") keeps of the last profile
// it was given, and how it draws it into its picture: a frame fitted to the
// data with a round grid and labelled axes, the band's points along the
// profile, the profile line, the segments of an approximate profile and a
// statistics text. The picture is a plain surface in pixels; the frame's user
// coordinates (distance across, height up) map onto it with the profile
// library's own frame, so what the library and the window draw agree.
#include <cstdint>
#include <functional>
#include <string>

#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/t_perfiles.h"
#include "types/varray.h"

namespace vlm::platform {
class Superficie;
}

namespace vlm::perfiles {

using Marco_Perfil = c_Perfil1::Marco_Perfil;

// The window's copies of the profile and the band, arrays from 1.
struct Perfil_Ventana {
    std::int32_t Ct1 = 0;          // vertices of the profile
    VArray<double> dx1, Ze1;       // distance along the line (ascending) and height
    double X1a = 0, Y1a = 0, X2A = 0, Y2A = 0;  // plan ends of the line
    std::int32_t Polia = 0;        // polyline it runs along; 0 the straight line
    std::int32_t Puntos = 0;       // added points
    VArray<std::int32_t> nP1;      // their indices among the drawing's points
    VArray<double> Dis, Cota, Ach; // distance, height drawn, band offset (kept, not drawn)
    std::int32_t Modo_Color = 3;   // 1 layer, 2 and 4 height, 3 code, 5 none
    // Results of the last frame.
    double Cota_Maxima = 0, Cota_Minima = 0, Cota_Sup = 0, Cota_Inf = 0, Longitud = 0, Alto_Marco = 0;
    Marco_Perfil Marco;            // the picture's user coordinates
    bool Con_Marco = false;        // a frame has been set since the window loaded
    std::string Estadistica = "Datos:";  // the statistics label
};

// The pixel of a user point in the frame, and back, on a picture ancho × alto.
double Marco_a_Pixel_X(const Marco_Perfil& m, double ancho, double u);
double Marco_a_Pixel_Y(const Marco_Perfil& m, double alto, double v);
double Pixel_a_Marco_X(const Marco_Perfil& m, double ancho, double px);
double Pixel_a_Marco_Y(const Marco_Perfil& m, double alto, double py);

// The colour of a height in the current palette (empty: white).
using Color_de_Cota = std::function<std::int32_t(double)>;

// Colour of an added point in the colour mode; -1 when the mode draws none.
// `z`, `codigo` and `color_capa` are the point's.
std::int32_t Color_Punto_Perfil(std::int32_t modo, double z, const std::string& codigo, std::int32_t color_capa,
                                std::int32_t color_fijo, const Color_de_Cota& por_cota);

// The two redraws: Dibuja after a plain hand-over, a resize or the colour
// button; Dibuja1 after a hand-over with the quick-profile record, whose
// segments fit the frame (their extents are written into it). Each traps its
// own errors and reports them centrally; the points of the band are read
// from the current drawing.
void Dibuja(Perfil_Ventana& v, platform::Superficie& s, const T_Perfiles& rapido, const Color_de_Cota& por_cota = {});
void Dibuja1(Perfil_Ventana& v, platform::Superficie& s, T_Perfiles& rapido, const Color_de_Cota& por_cota = {});

// The frames: true when they failed (the redraw then stops).
bool Cabecera(Perfil_Ventana& v, platform::Superficie& s);
bool Cabecera1(Perfil_Ventana& v, platform::Superficie& s, T_Perfiles& rapido);

// The four lines of the statistics label.
std::string Texto_Estadistica(const Perfil_Ventana& v);

}  // namespace vlm::perfiles
