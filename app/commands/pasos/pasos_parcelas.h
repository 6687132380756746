#pragma once
// The parcel division of a picked closed polyline: into parts of equal area
// ("ParcelacionDiv", 5413) or into parcels of a given area ("ParcelacionPar",
// 5414), each parcel a new closed polyline on the parcel layer, labelled with
// its area.
#include <cstdint>
#include <vector>

namespace vlm::ordenes {

// Divides polyline pol by cuts parallel (or perpendicular) to its side from
// point pA to point pB, asking the parameters in the panel of equal parts
// (partes >= 1) or by area (partes < 1). Out: the polyline count before the
// division (untouched when nothing was divided), the labels' azimuth and
// height; with parcela_de, the parcel number (from 1, in sweep order) of
// each polyline made, in order: a parcel a cut leaves in pieces is one
// number over several polylines. Errors: "Parcela Poli en <stage> - Error nº ".
void Parcela_Poli(std::int32_t pol, std::int32_t pA, std::int32_t pB, std::int32_t& partes,
                  std::int32_t& polilineas_antes, double& azimut, double& alto,
                  std::vector<std::int32_t>* parcela_de = nullptr);

void Instala_Pasos_Parcelas();

}  // namespace vlm::ordenes
