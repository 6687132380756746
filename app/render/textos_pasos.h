#pragma once
// The steps of drawing one text (textos.cpp, texto_fuente.cpp, cotas.cpp,
// textos_especiales.cpp share them): what the kind step computes for the
// font, output and symbol steps, and the strokes of the symbols on the view,
// on the PDF page and into the DXF capture. Internal to the text renderer.
#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"
#include "types/records.h"

namespace vlm::render::textos {

struct P {
    double x = 0, y = 0;
};

// One text being drawn.
struct Pasos {
    T_Texto* t = nullptr;
    std::int32_t capa = 0;         // the text's layer index (DXF capture)
    std::int32_t modo = 1;         // drawing mode
    std::int32_t pluma = 0;        // pen colour, after the contrast rule
    std::int32_t color_texto = 0;  // ColTexto: colour of the PDF copy
    std::string etiqueta;          // step reached, for the error message
    P salida;                      // output position (daz-left of the cell), world

    // Leaders ("1", "3"): tip, start and end of the underline, arrow corners.
    P T, Pi, E, A1, A2;
    // Linear dimensions ("5", "6", "7").
    P D1, D2, K1, K2, L1, L1b, L2, L2b, Q1, Q2, E1, E2;
    std::int32_t Flechas_Exteriores = 0;
    // Angular dimension ("8"): arc ends and middle, arrow corners, tails.
    P Pa, Ea, M, A3, A4, B1, B2, B3, B4;
    bool degenerada = false;       // middle point on the chord
    // The bottom of a multi-line block's frame, when it was drawn.
    bool bloque = false;
    P bloque_ini, bloque_fin;
};

// Pixel point of a world point moved by the display offset.
platform::POINTAPI vista(const P& p);
// The text's point at azimuth az (grads) and distance d from p.
P polar(const P& p, double az, double d);
double acimut(const P& a, const P& b);
double distancia(const P& a, const P& b);

// Strokes of the symbols: on the drawing area in its ForeColor (nothing
// without one), on the PDF page in the colour while the PDF output runs,
// into the DXF capture on the text's layer while it is on.
void linea(const P& a, const P& b);
void linea_pdf(const P& a, const P& b, std::int32_t color);
void linea_dxf(const P& a, const P& b, std::int32_t capa);
// A filled arrowhead (a, b base, c apex) in the pen colour; espejo 1 turns it.
void flecha(const P& a, const P& b, const P& c, std::int32_t color, std::int16_t espejo = 0);
void flecha_pdf(const P& a, const P& b, const P& c, std::int32_t color);
void flecha_dxf(const P& a, const P& b, const P& c, std::int32_t capa);
bool pdf();
bool dxf();

// The kind steps (before the font) and the symbol steps (after the output).
void Coloca_Guia(Pasos& s);            // "1", "3"
void Simbolos_Guia(Pasos& s);
void Coloca_Cota_Alineada(Pasos& s);   // "5"
void Coloca_Cota_HV(Pasos& s);         // "6", "7"
void Simbolos_Cota(Pasos& s);          // "5", "6", "7"
void Coloca_Cota_Angular(Pasos& s);    // "8"
void Simbolos_Cota_Angular(Pasos& s);
void Coloca_Fondo(Pasos& s);           // "9" and plain texts of Color 1
void Coloca_Enmarcado(Pasos& s);       // "15"
void Coloca_Cuadricula_Escala(Pasos& s);  // "11", "12"
void Simbolos_Cuadricula_Escala(Pasos& s);
void Coloca_3D(Pasos& s);              // "21"
void Simbolos_3D(Pasos& s);
void Coloca_Ordinario(Pasos& s);       // every other kind

// The font step and the output (texto_fuente.cpp): false when the text is
// too tall to be drawn at all (nothing further is drawn).
bool Fuente_y_Salida(Pasos& s);

}  // namespace vlm::render::textos
