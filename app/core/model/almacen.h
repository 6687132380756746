#pragma once
// Storing the current drawing into its record of the store and loading a
// record into the current drawing. Stores and loads compare array by array
// and copy only what differs, into storage already there, so storing an
// unchanged drawing or reloading the record just stored costs a comparison.
// A store writes record a only: Dibujo_Recibido keeps the stored record's
// heading (class, name, title block, layers, parameters, OT) but none of its
// entities, so the drawing is not held a third time.
#include <cstdint>

#include "app/core/model/estado.h"

// Stores the current drawing into record a (full form). When a names no
// record, the drawing is appended as a new record (a follows it) and the
// fault is reported, so no edit is lost. True when stored.
bool Velmora_Haz();
// Velmora_Haz with every error ignored.
void Haz_Dibujo_Actual();
// Quick store for the undo levels: no contour lines, their parameters kept.
bool Velmora_Haz_rapido();
// Loads record a (0..N) into the current drawing; unless keep, the current
// drawing is cleared first and the view controls are updated.
bool Velmora_Lee1(bool keep);
// Loads the older single-drawing record Dibujo_Antiguo.
bool Velmora_Lee();

namespace vlm {
// What a change of the current index means for the drawing on screen.
// Record a holds the drawing as last stored, the current drawing what the
// user sees; each change says which of the two stands for drawing a.
enum class Cambio : std::uint8_t {
    // The current drawing is what record a holds (stored just before, or
    // loaded and not edited since): leaving record a loses nothing. Checked
    // in Debug builds.
    Guardado,
    // What the current drawing holds is not kept: the load that follows
    // replaces it, and record a keeps the drawing as last stored, dropping
    // edits made since (a walk over drawings, a reload, the current record
    // removed, a failed store).
    Descarta,
    // The index follows the records, not the drawing: records removed or
    // moved around the current one, a new record made for the current
    // drawing, or the store itself rebuilt (new project, a file opened).
    Sigue,
};
// Every change of the current index goes through here.
void Pon_Indice(std::int32_t n, Cambio c);
// The record the stores of the current drawing write: record a, or, when a
// names no record, Dibujo_Recibido. Read it right after a store for the
// drawing as stored.
u_Velmora1& Registro_Guardado();
// Switching drawings: the same as Haz_Dibujo_Actual, a = n and
// Velmora_Lee1(false), but the current drawing's arrays are handed to
// record a instead of copied, since the load replaces them. Result of the
// load (false, with nothing changed, when n names no record).
bool Haz_y_Lee(std::int32_t n);
// The view of a drawing (position, scale, extents, the drawing area's size)
// is no work: these leave it out. Vista_Neutra keeps only the vertical
// exaggeration, which the user sets for the drawing.
u_Zoom1 Vista_Neutra(const u_Zoom1& z);
// a and b hold the same work: equal but for the view.
bool Mismo_Trabajo(const u_Velmora1& a, const u_Velmora1& b);
// EstiloTriangulos as stored: style*10+5 with coloured triangles.
std::int16_t Estilo_Triangulos_Pliega(std::int16_t estilo, bool color);
}  // namespace vlm
