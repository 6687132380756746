#pragma once
// The polyline record's own routines for the whole program: appending a
// record, a two-point line or a closed run of points; reading a polyline's
// vertex coordinates; appending a bare point; naming a type code; writing a
// vertex list in the compact "a - b" notation and reading it back (typed
// polylines and the vertex-list editor); taking a point out of the
// polylines (deleted or just removed from them); colours by layer or
// individual; opening and closing; deleting every polyline.
//
// A polyline is usable with 2 or more vertices and a closed one repeats its
// first point as its last vertex. Nothing here redraws unless it says so.
#include <cstdint>
#include <string>
#include <vector>

#include "types/varray.h"

// ---- Records -------------------------------------------------------------

// Appends a record of n zero vertex slots (type 0, colour 0); n below 2
// appends nothing. Layer capa when not 0, else the current layer (a current
// layer of 0 or above nocap first becoming nocap). Errors: "Poli_crea ".
void Poli_crea(std::int32_t n, std::int32_t capa);
// Appends the line a-b (nothing when a or b is above nPtos). A capa below 1
// or above nocap is replaced by the current layer, also in the caller's
// variable; a tipo of 1 or more is stored as the type code.
void Poli_crea_LINEA(std::int32_t& a, std::int32_t& b, std::int32_t& capa, std::int32_t& tipo);
// Appends the closed polyline primero, primero + 1, ..., ultimo, primero on
// the current layer (0 becomes 1).
void Pol_crea_de_Rango(std::int32_t& primero, std::int32_t& ultimo);
// Plan coordinates of polyline nPol's vertices in xx, yy(1..n), a vertex
// lying exactly on the one before it left out. Fewer than 2 left: n = 0 and
// nPol = 0 (no usable outline). Saca3 also copies the heights.
void Pol_Coordenadas_Saca(std::int32_t& nPol, std::int32_t& n, VArray<double>& xx, VArray<double>& yy);
void Pol_Coordenadas_Saca3(std::int32_t& nPol, std::int32_t& n, VArray<double>& xx, VArray<double>& yy,
                           VArray<double>& zz);
// Appends one point record as given (n is the caller's nPtos, increased);
// the layer is stored as it comes, 0 included.
void Punto_Añade(std::int32_t& n, const std::string& nombre, double x, double y, double z,
                 const std::string& codigo, const std::string& descripcion, std::int32_t capa);
// "<name>" of the type code of polyline nPol, "" for a code without a name.
std::string Poli_Tipo_Texto(std::int32_t nPol);
namespace vlm {
// The name of a type code ("" when it has none).
std::string Nombre_Tipo_Polilinea(std::int32_t codigo);
}  // namespace vlm

// ---- The compact vertex-list text ------------------------------------------

// The vertex list of polyline nPol with every run of three or more
// consecutive numbers written "first - last", each item followed by a blank
// ("1 - 4 1 "). An index beyond the polylines gives "" and sets nPol to 0.
std::string Poli_Reduce(std::int32_t& nPol);

namespace vlm {
// What reading a typed list gave: the vertices, or the message that refused it.
struct Lista_Vertices {
    std::vector<std::int32_t> vertices;  // consecutive equal numbers collapsed
    std::string mensaje;                 // empty when the list was accepted
    int estilo = 0;                      // the message box style of the refusal
    bool vacia = false;                  // the editor's text held no number at all
};
// The list of command 2215 (blanks required, "," or "." decimals).
Lista_Vertices Lista_Numeros_Crea(const std::string& texto, std::int32_t nPtos);
// The list of the vertex-list editor (a single number allowed, "." decimals,
// words that read as 0 ignored).
Lista_Vertices Lista_Numeros_Edita(const std::string& texto, std::int32_t nPtos);
}  // namespace vlm

// Command 2215's worker: asks the list (the text last typed is offered
// again), appends the polyline on layer capa and redraws the polylines.
void Polilínea_crea_por_número(std::int16_t capa);
// The vertex-list editor: shows the list of polyline nPol and applies the
// edited text.
void Pol_Vertices_Edita(std::int32_t nPol);
// Replaces the vertices of polyline nPol by the list in texto (type code 0);
// a refused list leaves the polyline as it was. texto is emptied when the
// list would leave fewer than 2 vertices.
void Polilínea_Vertices_por_número(std::int32_t& nPol, std::string& texto);

// ---- Points leaving polylines ------------------------------------------------

// Point p is being deleted: it leaves every vertex list, vertices above it
// move down by one, polylines left with fewer than 2 vertices go.
void Elimina_pto_de_Pol(std::int32_t& p);
// Point p leaves the polylines on layers that are on (the point stays);
// every polyline with fewer than 2 vertices goes.
void Quita_pto_de_Pol(std::int32_t p);
// Point q goes into the first segment of polyline p within 3 mm of it; with
// mantener 0 it takes the segment's height there.
void Pol_insertar_Pun(std::int32_t& p, std::int32_t& q, std::int16_t& mantener);

// ---- Colours, opening and closing, deleting all ----------------------------------

void Polilínea_colores_Por_Capa();
void Polis_Por_Capa_Sin_Aviso();
// avisa -1: checks and reports by message; any other value works silently.
void Poli_color_Individual(std::int16_t avisa);
// cerrar -1 closes (appends Ver(1)), any other value opens (drops the
// repeated last vertex); polylines of fewer than 3 vertices stay.
void Polilínea_Abrir_Cerrar(std::int32_t& nPol, std::int16_t cerrar);
// Asks, then deletes every polyline (and the polyline selection).
void Polilineas_Eliminar_Todas();
