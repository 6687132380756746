#pragma once
// Storing the current drawing into its record of the store and loading a
// record into the current drawing. The entity arrays (points, triangles,
// polylines, texts, contour lines: nearly all the bytes of a survey) are lent by record a
// to the current drawing rather than copied (see Pon_Indice); the other
// parts are compared and only what differs is copied, into storage already
// there, so storing an unchanged drawing costs a comparison.
// A store writes record a only: Dibujo_Recibido keeps the stored record's
// heading (class, name, title block, layers, parameters, OT) but none of its
// entities, so the drawing is not held a third time.
#include <cstdint>

#include "app/core/model/estado.h"
#include "types/persist.h"

// Stores the current drawing into record a (full form). When a names no
// record, the drawing is appended as a new record (a follows it) and the
// fault is reported, so no edit is lost. True when stored.
bool Velmora_Haz();
// Velmora_Haz with every error ignored.
void Haz_Dibujo_Actual();
// Quick store for the undo levels: the drawing as the full store writes it,
// contour lines included, without reading the document text box.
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
    // in Debug builds for a record that keeps its own copy; a lent record is
    // the drawing itself.
    Guardado,
    // The current drawing is not kept as such: the load that follows
    // replaces it (a walk over drawings, a reload, the current record
    // removed, a failed store). Its arrays go back to record a, edits made
    // since the last store included; a caller that must drop edits keeps
    // its own copy of the record (undo's levels, Deja_de_Prestar).
    Descarta,
    // The index follows the records, not the drawing: records removed or
    // moved around the current one, a new record made for the current
    // drawing, or the store itself rebuilt (new project, a file opened).
    Sigue,
};
// Every change of the current index goes through here. Record a lends its
// entity arrays (points, triangles, polylines, texts, contour lines) to the current drawing:
// a load moves them into the drawing and marks the record lent, a store of
// the drawing into its lent record has nothing to copy, and loading another
// record gives them back first. So the current drawing and its record are
// one copy. Since the lent arrays are the drawing's, edits made after the
// last store stay with record a when the index leaves it: a Descarta keeps
// them rather than dropping them (the callers that must drop them keep their
// own copy, as undo does with its levels).
void Pon_Indice(std::int32_t n, Cambio c);
// The entities of record i: the current drawing's while the record is lent.
// Empty parts when i names no record.
Entidades_Ref Entidades_de(std::int32_t i);
namespace modelo {
// The lent record gets its arrays back from the current drawing (moved, the
// drawing left without entities), before the drawing is cleared or
// replaced. Nothing when no record is lent.
void Devuelve_Prestamo();
// Record a lends its arrays to the current drawing, which must show what
// the record holds (a record just loaded or copied into the store): any
// other lent record gets its arrays back first.
void Presta_Registro_Actual();
// The lent record takes a copy of the current drawing's arrays and stops
// lending: edits made to the drawing from here on are dropped by the next
// load, as a drawing shown for a moment (a sheet with its title block) needs.
// The one place a drawing is held twice, and only until that load.
void Deja_de_Prestar();
// The record of the store lent to the current drawing, or null.
u_Velmora1* Registro_Prestado();
// The store put back as `copia` holds it (a copy taken right after the
// current drawing was stored), record copia.a loaded as the current drawing:
// what a command cancelled or stopped half way leaves. The tree is the
// caller's to refresh.
void Repon_Almacen(u_Velmora2 copia);
}  // namespace modelo
// The record the stores of the current drawing write: record a, or, when a
// names no record, Dibujo_Recibido. Read it right after a store for the
// drawing as stored (its entities through Entidades(): record a lends them).
u_Velmora1& Registro_Guardado();
// Switching drawings: Haz_Dibujo_Actual, a = n and Velmora_Lee1(false);
// the arrays go back to the record they were lent by and record n lends its
// own, so nothing is copied. Result of the load (false, with nothing
// changed, when n names no record).
bool Haz_y_Lee(std::int32_t n);
// a and b hold the same work: equal but for the view (Vista_Neutra).
bool Mismo_Trabajo(const u_Velmora1& a, const u_Velmora1& b);
// EstiloTriangulos as stored: style*10+5 with coloured triangles.
std::int16_t Estilo_Triangulos_Pliega(std::int16_t estilo, bool color);
// The contour colours a drawing is drawn and offered with. A stored 0 (a
// drawing that never chose its own: a profile, a block, a sheet) is drawn in
// the default colours and stays 0 in the drawing, so looking at it changes
// nothing a save writes.
std::int32_t Color_Finas_Mostrado(const T_Mdt& t);
std::int32_t Color_Maestras_Mostrado(const T_Mdt& t);
// The same for the triangles' sides: an unset 0 is drawn light green.
std::int32_t Color_Triangulos_Mostrado(const T_Mdt& t);
}  // namespace vlm
