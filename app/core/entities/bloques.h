#pragma once
// Block insertions of the current drawing as data: the code an insertion
// point carries ("**" name ["/" scale ["/" rotation]]), the free name of a
// sheet-format block, the base point of a block drawing, and the repairs a
// drawing read from the CAD needs. Reading a code is Bloque_Codigo_Lee_Basico
// (app/core/model/interaccion.h).
#include <cstdint>
#include <string>
#include <vector>

namespace vlm {

// "**" + name; "/" scale when the rotation is 0 and the scale is not 1;
// "/" scale "/" rotation otherwise ("/1/" rotation for scale 1). Numbers
// with two decimals; a scale not above 0 counts as 1.
std::string Bloque_Codigo_Escribe(const std::string& nombre, double escala, double rotacion);

// Whether a point code inserts a block: it begins with "**".
bool Es_Codigo_Bloque(const std::string& codigo);

// The first point 1..nPtos lying exactly on the base point (X(0), Y(0));
// 0 when none or the drawing has no base slot.
std::int32_t Bloque_Punto_Base_Numero();

// "*" prefix "_" format "_E" scale "_" counter: the counter is raised before
// each name is formed until no drawing of kind "BLOQUE" bears that name.
std::string Bloque_Nombre_Libre(const std::string& prefijo, const std::string& formato,
                                const std::string& escala, std::int32_t& contador);

// The points 1..nPtos whose code begins with "**", in index order.
std::vector<std::int32_t> Puntos_Bloque();

// Every "," of a point code beginning with "**" becomes "." (codes read
// from the CAD with decimal commas).
void Arregla_Bloques();
// The current drawing has no points and no texts and the project holds
// exactly one drawing.
bool Dib_Vacio();

}  // namespace vlm
