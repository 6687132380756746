#pragma once
// The small panel at the upper right of the drawing area that tells where
// the linear work stands in the current drawing: the typical section with
// its slopes in a section drawing, the grade line chosen (or an invitation to
// choose one) in a longitudinal, the volumes or the isolated platform in a
// plan. Qt-free: what the panel shows; panel_obra_qt.h puts it on the frame.
#include <cstdint>
#include <string>

namespace vlm::roads {

struct Panel_Obra {
    bool visible = false;
    bool invita = false;     // background colour 9 (an invitation), else red
    std::string titulo, texto;
    double ancho = 0, alto = 0, margen = 0;  // twips
    std::int32_t iconos = 0;                 // 0 none, 1 the first, 2 both, 3 the second alone
};

// "ST" while the panel invites to pick the typical section, "LG" the grade
// line, empty otherwise; the full redraw empties it first.
std::string& Pdef_Modo();
// Plan drawings: the volumes panel open, and compact (only "Volumenes").
bool& Pdef_Abierto();
bool& Pdef_Compacto();

// True when a drawing of the store has exactly that name.
bool Dibujo_Nombre_Hay(const std::string& nombre);

// What the panel shows for the current drawing (sets Pdef_Modo when it invites).
Panel_Obra FRA_Pdef_Calcula();

// The panel's second button out of a plan: after the user's OK the typical
// section's reference line (a section drawing) or the grade line chosen for
// the box-cut (any other) becomes an ordinary polyline again.
void Seleccion_Rasante_Anula();

// Whether the volume summary of the project's data record (slot 121,
// "Volúmenes Eje n (k Perf.)...") measured the sections of work n. When the
// work's sections are made anew the summary of the old ones is dropped: a
// figure on screen belongs to the sections on screen.
bool Resumen_Volumenes_Es_De(const std::string& resumen, std::int32_t n);
void Resumen_Volumenes_Olvida(std::int32_t n);

}  // namespace vlm::roads
