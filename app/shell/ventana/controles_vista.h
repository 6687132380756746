#pragma once
// The display controls of the main window and what their events change: the
// label height list, the point size slider, the polyline widening slider,
// the vertical exaggeration slider of profiles (all cross-sections at once)
// and the pick of the colour map's centre height. Qt-free; the widgets hand
// their values here.
#include <cstdint>
#include <functional>
#include <string>

// Extra width of the polylines in pixels, read by the polyline renderer.
extern std::int16_t Pol_Ensanche;

// Label height typed or chosen ("," or "." decimals): posCta in millimetres.
// A click redraws; a typed change redraws unless the drawing is a plan.
void cmbEscala_Click(const std::string& texto);
void cmbEscala_Change(const std::string& texto);
// Point size: a smaller size redraws all, a larger one only paints the
// points again over the image (unless posNom is 1).
void Slider1_MouseUp(std::int32_t v);
// Polyline widening: wider paints the polylines again, otherwise redraws.
void SliderFoto_Change(std::int32_t v);
// Vertical exaggeration of the current longitudinal profile, or of every
// cross-section ("PERFIL") of the project, each fitted and stored back; the
// drawing current before is current again.
void Slider2_Change(std::int32_t v);
// Raised while Slider2_Change passes over every cross-section.
extern bool Perfiles_En_Curso;
// The slider value of a text of the vertical-exaggeration list ("EV: x5" is
// 5): the number right after the first "x", or from the first character
// when there is none; no number reads 0; the nearest whole number.
std::int32_t Combo1_Valor(const std::string& texto);
// A choice in the vertical-exaggeration list: the slider's change handler
// applies its value, except while a pass over the profiles runs (that pass
// writes the list's text itself). False when ignored.
bool Combo1_Click(const std::string& texto);
// The terrain height at the world point becomes the colour map's centre;
// outside the terrain model a message says so and nothing changes.
void Color_medio_MDT(double X, double Y);

// The side panel's point controls are servicio_vista().Puntos_Controles.
// The label height list's neighbour of a typed height: "+" the next larger,
// "-" the next smaller entry, written in the shortest form; an end of the
// list or a height not in the list stays as it is (the text returned).
std::string Escala_Lista_Paso(const std::string& texto, const std::string& paso);
// Commands 9123 ("+") and 9124 ("-"): one step of the label height (real
// size display, posCód 1) or of the point size in pixels, then the redraw.
// Nothing while points are not drawn.
void Puntos_Tamaño_Paso(const std::string& paso);
// Registers 9123 and 9124 with the dispatcher.
void Instala_Ordenes_Tamaño_Puntos();
