#pragma once
// The repeated-points window's work, without Qt: the copies it keeps, the
// search it runs and how it writes the result back into the caller's arrays.
#include <cstdint>
#include <optional>
#include <string>

#include "libs/Vlm4_Geo/entorno.h"
#include "types/varray.h"

namespace vlm::geo {

struct Pts_Repet_Datos {
    std::int32_t nPtos = 0;
    VArray<double> X, Y, Z;
    VArray<std::string> codigo, Nombre;
    VArray<std::int16_t> CapaP;
    VArray<std::int32_t> Indice;
    bool Aviso = false;
    double Precision = 0;
    // Result of the search: 0 groups means no result.
    std::int32_t nGrupos = 0;
    VArray<std::int32_t> Conservar, NuevoIndice;
};

// The precision typed in the window, read whole ("," or "." as the decimal
// separator); nothing when the text is no number.
std::optional<double> Pts_Repet_Precision(const std::string& texto);
// Runs the 2D search (highest point of a group stays) or the 3D one (lowest
// position stays). A precision of 0 searches at 0.0002. False when the
// search failed (already reported) or found nothing to keep.
bool Pts_Repet_Buscar(Pts_Repet_Datos& d, bool tres_d, double precision, IProgreso* progreso);
// "Hay N puntos repetidos".
std::string Pts_Repet_Texto_Resultado(const Pts_Repet_Datos& d);
// Compacts the caller's arrays to one point per group and gives Indice1 the
// map from every old position to its new one.
void Pts_Repet_Aplicar(const Pts_Repet_Datos& d, std::int32_t& nPtos1, VArray<double>& X1,
                       VArray<double>& Y1, VArray<double>& Z1, VArray<std::string>& codigo1,
                       VArray<std::string>& Nombre1, VArray<std::int16_t>& CapaP1,
                       VArray<std::int32_t>& Indice1);

}  // namespace vlm::geo
