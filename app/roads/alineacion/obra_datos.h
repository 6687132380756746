#pragma once
// What the linear-works dialog edits, apart from its widgets: the axes of the
// drawing to choose from, the curve kind, the labels and the cross-section
// geometry. Filled from the current work, checked, and stored only when the
// dialog is accepted; the driver then makes the polyline the work's axis.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::roads {

struct Entrada_Eje {
    std::int32_t numero = 0, pol = 0;
    std::string texto;  // "Eje n ->   <end chainage> m", "  <Activo> " on the current one
};

struct Datos_Obra {
    std::int32_t Numero = 1;  // the axis the work is on
    std::int32_t pol = 0;     // its polyline
    std::vector<Entrada_Eje> Ejes;
    std::int32_t Tipo_Acuerdo = 1;  // 1 clothoids, 2 circular, 0 none
    bool Curvas_Fijas = false;      // a straight axis: no curve kind to choose
    bool Rotular = true;
    double Altura = 1;
    double Intervalo = 20, PK_Origen = 0, Ancho_Izq = 30, Ancho_Drc = 30;
    bool Trasv_Singulares = true;
    // The cross-section sheets: the accumulated areas and volumes written on
    // each section, and the data band under it ("Volúmenes", "Guitarra").
    bool Secc_Volumenes = false, Secc_Guitarra = false;
    // The text height of the cross-section sheets' labels ("AlturaR").
    double Altura_Perfiles = 1;
    // Earthwork mode only: the typical-sections work file and whether the
    // superelevation is applied, and whether the modified terrain follows.
    std::string Seccion_Tipo_Fichero;
    bool Aplicar_Peraltes = true;
    bool Terreno_Modificado = false;
};

// The entries of the curve-kind list, in order (kind 1, 2, 0).
extern const char* const kTipos_Acuerdo[3];

// The dialog's values for polyline pol (an axis or the polyline to become one).
Datos_Obra Obra_Datos_Carga(std::int32_t pol);
// Empty when the values can be stored, else what is wrong.
std::string Obra_Datos_Valida(const Datos_Obra& d);
// Stores the values into the current work, the project data record and the settings.
void Obra_Datos_Guarda(const Datos_Obra& d);

// Lowest axis number 1..98 not carried by a polyline of the current drawing;
// 0 when all are taken.
std::int32_t Eje_Numero_Libre();

// The type code of a platform's axis: its linear work is built on it
// without turning it into a numbered axis.
constexpr std::int32_t kEje_Plataforma = -4001;

// The driver: the vertex codes by the curve kind (none: their "R="/"L="
// words go), the polyline given the work's axis number (a new free one
// unless it is an axis already; a platform's axis keeps its code and its
// work takes a free number), the axis computed into Obra_Actual. False
// when no number is left (said) or pol is no polyline.
bool Clo_Obra_Lineal(std::int32_t pol);

}  // namespace vlm::roads
