#pragma once
// The information tip of the drawing area and its informers: what lies under
// the pointer (a polyline, a point, a text, a contour line or a terrain
// triangle) written line by line into the tip, the tip sized and placed beside
// the pointer, and the hover pass that picks the entity on every mouse move
// through the view's picking indexes. Everything here only reads the drawing:
// a damaged entity is skipped, never repaired, on a mouse move. Positions of
// the tip's lines are twips, the frame's pixels of the drawing area. Qt-free:
// the window's frame shows the record (informacion_qt.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

struct t_Dibujo_Actual;

namespace vlm::informacion {

struct Linea {
    std::string Text;
    int Left = 150, Rur = 0;  // twips inside the frame
    bool Visible = false;
};

struct Tip {
    // LabI(0) is the title; LabI(5) the layer name beside the fixed "Capa"
    // label LabI(6) and its swatch.
    std::array<Linea, 9> LabI;
    bool ahaCap_Visible = false;
    std::int32_t ahaCap_Color = 0;
    int ahaCap_Rur = 0;
    bool LinInf_Visible = false;
    int LinInf_Y = 0;
    double Width = 0, Height = 0;  // pixels
    double Left = 0, Rur = 0;      // pixels of the drawing area
    bool Visible = false;
    bool Prop_Encontrada = false;  // something was informed by the current pass
    std::int32_t Curva_Señalada = 0;
    std::int32_t Pto_Informado = 0;
    std::int32_t Tri_Menu = -1;    // the triangle the context menu works on
    std::int32_t Tri_Debajo = -1;  // the triangle below, outlined in red
    std::int32_t Tri_Tocado = -1;  // the triangle outlined in light green
    std::string Coordenadas;       // LabXYZ(0)
    Tip();
};
Tip& tip();
void Tip_Reinicia();

// Width in twips of line i's text; the window puts its font's measure here.
using Medida = std::function<double(int i, const std::string& texto)>;
void Medida_Pon(Medida m);

// Line switch of the settings area "Propiedades rápidas" (keys "0" to "26",
// default on), read once; Lineas_Relee makes the next call read them again
// (the switch window calls it after writing them).
bool Linea_Activa(int clave);
void Lineas_Relee();

// The informers: each writes the tip's lines and sizes its frame.
void Punto_Informa(std::int32_t p, std::int32_t nDebajo);
void Informa_Poli(std::int32_t n);
void Informa_MDT(double Cota, std::int32_t t, double Pendiente, std::int32_t Debajo);
void Curva_Informa(std::int32_t n);
void Texto_Informa(std::int32_t t);

// Puts the sized frame beside the pointer pixel (Xs, Ys) in an area SW x SH.
void Tip_Coloca(double Xs, double Ys, double SW, double SH);

// The text whose hit segment passes within T of (X, Y), on a layer that is
// on; the last in index order wins; -1 none. Reads only.
std::int32_t Texto_Cercano(const t_Dibujo_Actual& d, double X, double Y, double T);
// The first contour whose height lies strictly within EquidFinas of Z and
// one of whose segments passes within T of (X, Y); 0 none.
std::int32_t Curva_Cercana_Cota(const t_Dibujo_Actual& d, double X, double Y, double Z, double T);

// One hover pass at the drawing position (X, Y), with the point the snap
// found for this move (0 or less none). Sizes of the drawing area in pixels.
void Propiedades_Rapidas(double X, double Y, std::int32_t PtoCercano, double SW, double SH);

}  // namespace vlm::informacion
