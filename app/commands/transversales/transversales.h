#pragma once
// Cross-sections of the terrain model along a plan axis: the sections every
// so many metres with the longitudinal of the axis (command 4205), and one
// section where the user clicks on the axis (command 4208). Each section is
// a drawing of kind "PERFIL" named "PK " and its chainage, with its line and
// label in the plan on the layer "Perfiles". The run's parameters stay in
// the plan's property string, so the next run on it offers them again.
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Perf/t_perfiles.h"

// The sections along polyline poli of the current drawing (command 4205).
// poli comes back -1 after a completed run and after the user declined to
// delete the sections made before; it keeps the axis index (or -1, as the
// deletion left it) when the run stops early.
void Perfil_Transversales_1MDT(std::int32_t& poli);

// One section at the spot (xr, yr) picked on the segment that starts at
// vertex n_v1 (from 1) of polyline poli; the spot is projected onto the
// segment. Refused with a message outside a plan drawing.
void Inserta_Transversal_por_PK(std::int32_t poli, std::int32_t n_v1, double xr, double yr);

// One section at distance dist along polyline poli, measured from its first
// vertex in stored order; the chainage follows the walking direction (from
// the last vertex with "Invertir Eje").
void Transversales_Pk(std::int32_t poli, double dist);

// Deletes the cross-section drawings of the current axis: after the question
// unless callado; cancelado comes back true when the user declines. The plan
// drawing is current again afterwards and poli becomes -1 (polyline indices
// may have moved with the reload).
void Perfiles_Elimina(std::int32_t& poli, bool& cancelado, bool callado);

namespace vlm::transversales {

// A station of a linear work whose section is to be cut: its chainage, the
// azimuth of travel, the axis point and the section-line ends, and the name
// of its drawing.
struct Estacion_Seccion {
    double pk = 0, az = 0;
    double Xe = 0, Ye = 0, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::string nombre;
};

// The cross-sections of axis `eje` of the linear works at the stations E,
// Izq and Dch wide, across the current drawing's terrain model: a section
// that reaches both sides of the axis becomes a drawing "PERFIL" with header
// class eje and chainage pk. The axis's earlier sections are replaced only
// once the new set is cut, so a failed run leaves the old set; the stations
// whose section found no terrain across the axis are named in one message
// after the run. The count of
// sections made; 0 and nothing done without a terrain model.
std::int32_t Transversales_Estaciones(const std::vector<Estacion_Seccion>& E, double Izq, double Dch,
                                      std::int32_t eje);

// The values a run stored in the plan's property string ("P_Hch" = "Si")
// copied into the settings area "Transv. Terreno", where the dialog takes
// its defaults from. Nothing when the plan has no stored run.
void Ajustes_de_Dibujo();
// The run's parameters into the plan's property string, only the command's
// own keys replaced.
void Guarda_en_Dibujo(const T_Perfiles& P, double alto_planta, std::int32_t poli);

}  // namespace vlm::transversales

namespace vlm::ordenes {
// Commands 4205 and 4208 and their click steps.
void Instala_Ordenes_Transversales();
}  // namespace vlm::ordenes
