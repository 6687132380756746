#pragma once
// The main program's side of the profile library: the long-lived profile
// service the main window creates when it loads and keeps until it closes,
// and the insertion of a polyline of the current drawing into its terrain
// model as a break line, through a profile service of its own.
#include <cstdint>
#include <string>

#include "libs/Vlm4_Perf/t_perfiles.h"
#include "types/records.h"

class c_Perfil1;

namespace vlm::perfiles {

// The main window's profile service; created by Instala_Perfiles.
c_Perfil1& Perfil_Servicio();
// Creates the service and gives the profile library the program's event pump.
void Instala_Perfiles();
// Releases the service (the window's close, tests); forgets the last hand-over.
void Desinstala_Perfiles();

// The one record every quick profile fills and the quick profile window draws
// from (its segments, extents and listing), and the second one of the
// two-terrain cross-sections.
T_Perfiles& Perfil_Rapido_Datos();
T_Perfiles& Perfil_Rapido_Datos2();

// The samples of the current quick profile and the band points of the last
// profile with width, as the quick profile commands leave them and the
// window's drawing builders read them. Arrays run from 1 to their count.
struct Perfil_Rapido_Muestras {
    std::string Perfil_Texto;  // listing; empty when there is no profile
    std::int32_t Perfil_nPtos = 0;
    VArray<double> Perfil_Dis, Perfil_Cota;  // distance along the line, terrain height
    std::int32_t Ancho_Ptos = 0;             // band points; 0 when none
    VArray<std::int32_t> Ancho_nP1;          // drawing point of each
    VArray<double> Ancho_Dis, Ancho_Ach, Ancho_Cota;  // distance, signed offset, height
};
Perfil_Rapido_Muestras& Perfil_Rapido_Estado();

}  // namespace vlm::perfiles

// Hands the current points and triangles to the main window's profile service,
// unless the model is the one handed over last (same counts) and has sides.
// The flag is not read.
void Perfil_mete_MDT(VBool& sin_mdt);
// Hands the whole current drawing to the service (contours included) and has
// it prepare its terrain lines unless sin_mdt is true. Shows "Calculando ...".
void Perfil_mete(VBool& sin_mdt);
// The current drawing's points and the model's sides handed to a profile
// service (the main window's or one made for a run), for its sections.
void Perfil_Entrega_Terreno(c_Perfil1& servicio);

// Builds the current drawing's terrain model from the points indices(1..n):
// a point takes part when its layer is on and values(j) is not above 1. The
// triangles are written over the model only when three or more take part.
void Triangulate(std::int32_t& n, const VArray<std::int32_t>& indices, const VArray<double>& values);

// Inserts polyline p of the current drawing into its terrain model: the
// drawing is stored, handed to a fresh profile service as a record, the
// polyline inserted (draped on the model when proyectar is true) and the
// record loaded back as the current drawing. The status line shows
// "Insertando perímetro... " meanwhile.
void MDT_inserta_pol(std::int32_t p, VBool& proyectar);
