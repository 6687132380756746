#pragma once
// The point commands of the main window: the code and the name of a picked
// point (or the code of every selected point), the station mark of a name,
// a picked point shifted or copied by typed increments, deleting the points
// of an elevation interval, survey bases entered one after another.
// The interactive workers take the click in drawing coordinates.
#include <cstdint>
#include <string>

void Punto_Codigo_Cambia(double& x, double& y);
void Punto_Nombre_Cambia(double& x, double& y);
void Pto_Permuta_Estacion(double& x, double& y);
// nuevo -1 appends a shifted copy of the picked point; otherwise the picked
// point itself moves.
void Incrementar_puntos_nuevos(double& x, double& y, std::int16_t& nuevo);
// Command 2128.
void Eliminar_por_cotas();
// Command 2123: the points at elevation 0 on layers that are on deleted
// (references renumbered); the contour lines go when any point went.
void Quita_Puntos_Z0_Orden();
// Commands 2173 and 2175: the points whose code is (or holds) a typed text,
// on layers that are on, moved to a new layer switched off, or deleted;
// the number found is shown.
void Propiedades_Filtrado2D();
void Propiedades_Eliminar_Por_Codigo();
// Command 2119: the "Añadir Bases" list again after each base until cancelled.
void Bases_crear();

namespace vlm {
// A name's station mark switched: "" gives "+n"; a name with "@" loses every
// "@" and "+"; otherwise a leading "+" goes, or one is put in front.
std::string Nombre_Estacion_Permutado(const std::string& nombre, std::int32_t n);
}  // namespace vlm
