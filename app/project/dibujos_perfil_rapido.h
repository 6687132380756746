#pragma once
// Drawings built from the quick profile: its samples (distance along the
// line, terrain height) and, after a profile with width, the band points
// beside the line. Crea_Perfil fills the drawing just added and made
// current; Crea_Perfil_W appends a whole drawing to the store and leaves the
// current one as it was. Both end with "Se ha creado con exito el dibujo de ".
#include <cstdint>
#include <optional>
#include <string>

#include "types/records.h"
#include "types/varray.h"

namespace vlm {

// What the builders read, arrays from 1.
struct Muestras_Perfil {
    std::int32_t n = 0;                 // samples
    const VArray<double>* Dis = nullptr;
    const VArray<double>* Cota = nullptr;
    std::int32_t b = 0;                 // band points; 0 when none
    const VArray<double>* Ancho_Dis = nullptr;
    const VArray<double>* Ancho_Ach = nullptr;
    const VArray<double>* Ancho_Cota = nullptr;
};

// The record Crea_Perfil_W appends for the kind "Lon", "Tra" or "Pla"
// (`k` numbers its name); nullopt for another kind. Band points only go
// into a plan strip.
std::optional<u_Velmora1> Registro_Perfil_Rapido(const std::string& tipo, const Muestras_Perfil& m, std::int32_t k);

}  // namespace vlm

// Samples as points (X the distance, Y the height) joined by one polyline in
// the current drawing, points and polylines shown, the view framed.
void Crea_Perfil(const std::string& tipo, const vlm::Muestras_Perfil& m);
// A new "LONGITUDINAL", "PERFIL" or "PLANTA" drawing appended to the store.
void Crea_Perfil_W(const std::string& tipo, const vlm::Muestras_Perfil& m);
