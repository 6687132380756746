#pragma once
// Integrity repair of the current drawing. A routine that meets an
// inconsistent entity array sets its position in Marcas_Limpieza to "1"
// instead of failing; the repairs run later in one place and set it back.
#include <cstdint>

#include "app/core/model/estado.h"

namespace vlm {
// Positions (1-based) of the repair marks.
inline constexpr int Marca_Puntos = 1, Marca_Polis = 2, Marca_Textos = 3, Marca_MDT = 4, Marca_Sel = 5,
                     Marca_Capas = 6;
// Sets position pos of Marcas_Limpieza to "1" (an empty or short text is
// first brought to "00000000").
void Marca_Pon(int pos);
bool Marca_Puesta(int pos);
// Runs the repairs whose marks are "1" in the order layers, points,
// polylines, texts, terrain model, selection; a fault of one does not stop
// the others. Used on cancelling a command and before painting.
void Limpia_Marcadas();
}  // namespace vlm

void Limpia_Puntos();
void Limpia_Polis();
// True when a polyline names a point the drawing lacks, its Ver is shorter
// than nVer or it has no vertex: what a reader would trip on. A repeated
// vertex or a lone one is no damage: a section's region polyline and a
// sheet's marks hold them, and a reader finds no segment there.
bool Polis_Dañadas();
// Limpia_Polis, only on a drawing with a damaged polyline: switching to a
// sound drawing, starting a command or the repairs a redraw flagged leave its
// polylines as stored (and the polylines' flag cleared).
void Limpia_Polis_Dañadas();
void Limpia_Textos();
// Drops the triangles with a corner that names no point or two equal
// corners. hilos: threads of the scan (0: every core, 1: this one alone).
void Limpia_MDT(int hilos = 0);
void Limpia_Sel();
void Limpia_Capas();
// The repairs every command starts from (damaged polylines, terrain model,
// points, layers): a drawing just loaded gets them too, so that the first command
// finds nothing to change and a repair never reads as the user's work.
void Limpia_Dibujo();
// True when a polyline of type code `tipo` with at least 2 vertices exists;
// marks polylines whose Ver is shorter than nVer.
bool Polis_Comprueba(std::int32_t tipo);
// The contour style of a drawing whose contours were computed (Param.Hecho)
// over a model it still has: the stored lines where it holds them; without
// them the quick contours of the model stand in (EstiloCurvas 1). Chosen on
// loading and again when a repair drops the lines.
void Estilo_Curvas_Elige();
// Unfolds EstiloTriangulos (s*10+5 = style s with coloured triangles) and
// keeps it in 0..4.
void Estilo_Triangulos_Separa();
