#pragma once
// The light overlays of the drawing area that follow the mouse: the
// cross-hair, the window-pick rectangle, the rubber line of a two-point
// construction and the dynamic input boxes of distance and angle, kept as a
// model in pixels that the drawing area paints over its image (a redraw of
// the image leaves them where they are). Qt-free; the mouse handlers of the
// command engine decide where each one stands.
#include <cstdint>
#include <optional>
#include <string>

#include "types/records.h"

struct Linea_Superpuesta {
    std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Visible = false;
};
struct Caja_Superpuesta {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    std::int32_t FillColor = 0x4000;
    std::int16_t BorderStyle = 1;  // 1 solid, 3 dotted
    bool Visible = false;
};
struct Texto_Superpuesto {
    std::string Text;
    double Left = 0, Top = 0;
    bool Visible = false;
};

struct t_Superposiciones {
    Linea_Superpuesta LineH, LineV;  // the cross-hair (XOR, dash-dot-dot, width 2)
    Linea_Superpuesta lineTri1;      // the rubber line of the dynamic input (XOR, width 2)
    Linea_Superpuesta lineTri0, lineTri2;  // the other rubber lines of the join and triangle steps
    Caja_Superpuesta shaPol;         // the window-pick rectangle (XOR, filled)
    Texto_Superpuesto TxtDist{"Dist"}, txtAng{"Ang"};
};
extern t_Superposiciones Superposiciones;
// The window-pick record: X1, Y1 the first corner, X2, Y2 the pointer (world).
extern T_Ventana Ventana_Pick;

// Cross-hair of 101 pixels centred on (X, Y), 16-bit arithmetic.
void Cursor_Ver(std::int16_t X, std::int16_t Y);
// Whether the dynamic input is on: the command engine's read-out switch
// (Ver_Datos_Pol 0, "Polilinea"/"Ver datos"), the one state its icon, the
// polyline toolbar's button and the rubber line all read.
bool Entrada_Dinamica_Activa();
// Switches the dynamic input (Cambia) or applies the stored state.
void Entrada_Dinamica_Conmuta(bool Cambia);
// Records the state and redraws: hidden, the boxes and the rubber line go;
// shown, they wait for the rubber line to place them beside the pointer.
void Entrada_Dinamica_Muestra(bool Visible);
// Places the window-pick rectangle between the record's two corners: right
// to left (x1 >= x2, crossing) dark green dotted, left to right (inclusion)
// dark blue solid.
void Ventana_Rectangulo_Muestra();

// What a key typed in a dynamic input box asks for.
enum class Accion_Entrada { Escribe, Enter, Esc, Otra_Caja };
// KeyAscii in the distance box (angulo false) or the angle box: Enter sets
// the typed input complete (Etapa_Tecleo 2), Space moves to the other box
// (the key swallowed: KeyAscii 0), Esc cancels.
Accion_Entrada Entrada_Tecla(bool angulo, std::int16_t& KeyAscii);

// X or Y of point N of the current drawing; none outside the arrays.
std::optional<double> Punto_X_Lee(std::int32_t N);
std::optional<double> Punto_Y_Lee(std::int32_t N);

namespace vlm {
void Superposiciones_Reinicia();
}
