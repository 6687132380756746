#pragma once
// Marking one polyline over the picture of the drawing area without a
// redraw: the normal mark of the polyline under the cursor (a white halo in
// the exclusive-or pen and the side of it under the cursor measured, with
// its small dimension), the selected mark (blue halo and grips), the focused
// mark (all exclusive-or, so a second call restores the picture) and the
// panel mark (grey halo). The whole polyline goes in one Polyline call per
// stroke. Qt-free: it draws on the view's surface; the side dimension is a
// model of overlay controls that the drawing area paints.
#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"

namespace vlm::cercania {

struct Control_Linea {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Visible = false;
    bool Punteada = false;
};
struct Control_Forma {
    double Left = 0, Top = 0, Width = 8, Height = 8;
    bool Visible = false;
};
struct Control_Etiqueta {
    std::string Caption;
    double Left = 0, Top = 0, Width = 0, Height = 13;
    bool Visible = false;
};

struct t_Marca_Polilinea {
    double Lado_Longitud = 0;   // plan length of the side under the cursor, metres; 0 none
    double Lado_Pendiente = 0;  // its slope dY / dX (0 for equal X)
    bool Acotar_Lado = true;    // settings "Status"/"Acotar Lado"
    Control_Forma ShpC[2];      // the tick marks (circles, inverting)
    Control_Linea LinC[3];      // the two extension lines and the dimension line (white, dotted)
    Control_Etiqueta labTxt;    // the length, white on black
};
extern t_Marca_Polilinea Marca_Pol;
void Marca_Pol_Reinicia();
// The side dimension hidden (every full redraw does it).
void Cota_Lado_Oculta();

// Marks polyline n in Modo_Señal 0, 3, 4 or 7 on the given surface (the
// view's when none). Sin_Acotar non-zero: no side dimension in mode 0.
void Polilinea_Señala(std::int32_t n, std::int16_t Modo_Señal, std::int16_t Sin_Acotar,
                      vlm::platform::Superficie* caja = nullptr);

// Width of the marks for a layer width and a type code (halves to even, at
// least 1, at least 3 for the terrain perimeter -200).
std::int32_t Ancho_Marca(float grosor, std::int32_t tipo);

// The command that deletes a clicked polyline with its points.
void Borra_Pol_y_Puntos_Inicia();
void Borra_Pol_y_Puntos(std::int32_t& n);

}  // namespace vlm::cercania
