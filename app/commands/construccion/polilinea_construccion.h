#pragma once
// The polyline construction tool: the handlers of the construction
// toolbar's two events (a key, a typed coordinate), the workers behind the
// keys (undo of the last vertex, close, delete, sequential join, coordinate
// prompts), the click step that adds each segment, and the appenders of the
// polyline table it uses.
//
// The polyline being built is always the last of the table (Pol_Actual =
// NoPoli, or NoPoli + 1 while a first click has made a point and no record
// exists yet). Every vertex made from typed coordinates is a new point,
// recorded in the construction's own list (puntos_construccion.h), so undo
// and delete take only points this construction made.
#include <cstdint>
#include <string>

namespace vlm::ordenes {

struct Barra_Polilinea {
    bool Anula_Puntos = false;      // "AnulaPuntos" pressed: typed vertices get the code "/"
    std::string Ultima_Respuesta;   // last answer of the coordinate prompts (their default)
};
Barra_Polilinea& barra_polilinea();
void Barra_Polilinea_Reinicia();

// The toolbar's command line: "x,y" (or "x y") absolute, "@dx,dy" relative
// to the last vertex, "d<az" distance and azimuth from the last vertex,
// "@d<a" distance and the angle added to the last segment's azimuth (grads).
// False for anything else; tipo is the event's kind ("@ Absolutas", ...).
bool Polcrea_Linea_Lee(const std::string& texto, std::string& tipo, double& a, double& b);
// The line entered: read and handed to BPol_CreaPunto. A relative first
// entry (nothing picked yet) is refused with "La primera orden no puede ser
// realtiva"; text it cannot read gets a message. True when a vertex was added.
bool Polcrea_Linea(const std::string& texto);

// Registers the point-creation polyline step and fills the two-point input
// hook; called from Instala_Motor_Ordenes.
void Instala_Construccion_Polilineas();

}  // namespace vlm::ordenes

// The polyline table's appenders. Añade_puntos: pol 0 does nothing; a
// number beyond the table grows it with an empty record; an empty record
// gets q, r; otherwise, unless q = r, r is appended after q. The record
// takes the layer. The table is never shortened.
void Añade_puntos(std::int32_t pol, std::int32_t q, std::int32_t r, std::int32_t capa);
// The consecutive point numbers after p up to q (down when q < p) appended;
// an empty record starts with p.
void Añade_puntos_Secuencial(std::int32_t pol, std::int32_t p, std::int32_t q, std::int32_t capa);
// Adds the segment Dos_Ptos.P1 - p2 (or the sequential run) to Pol_Actual on
// the current layer (0 becomes 1) and redraws. Nothing while Pol_Actual is 0.
void Polilínea_haz(int flag);

// Toolbar key (case-sensitive): "Deshacer", "CierraPol", "Eliminar", "AbsXY",
// "RelXY", "AngDist", "AnulaPuntos", "terminar", "secuencia", "VerAngDist",
// "terminaPol".
void BPol_Tool(const std::string& Key);
// Typed coordinate: kind "@ Absolutas" (a = X, b = Y; 0, 0 included),
// "@ Relativas" (increments), "< Absolutas" (distance, azimuth), "<
// Relativas" (distance, angle added to the last segment's azimuth).
// Relative kinds without a base point and null moves add nothing.
void BPol_CreaPunto(const std::string& Tipo, double a, double b);
// Coordinate prompts: 0 absolute X Y [Z], 1 relative, 2 azimuth and
// distance. The loop ends on an empty (or cancelled) answer; an answer that
// is not two or three numbers is refused and asked again.
void Polilin_añade_pto_relativo(std::int16_t modo);
void Puntos_insertar_Pol(std::int16_t modo);
void Polilinea_Secuencial_Inicia();
void ePoli_elimina();
void ePoli_cierra();
void Polilín_quita_vertice();
