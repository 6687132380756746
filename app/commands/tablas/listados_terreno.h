#pragma once
// The terrain listings of the current axis, read from its cross-section
// drawings: the terrain longitudinal (5514), the terrain cross-sections
// (5513) and the composite longitudinal of terrain and grade (5515). Each
// asks its outputs and writes the document drawing and/or the PDF pages.
#include <cstdint>
#include <string>
#include <vector>

#include "app/commands/tablas/listados.h"

// The commands, todos -1 in print-all mode.
void Listado_longitudinal(std::int16_t todos);
void Listado_Terreno(std::int16_t todos);
void Listado__Guitarra(std::int16_t todos);

namespace vlm::listados {

// What a listing reads of one cross-section.
struct Perfil_Listado {
    std::string nombre;
    double pk = 0, z_eje = 0, z_rasante = 0;
    std::vector<std::pair<double, double>> terreno;  // the first polyline's vertices: distance, elevation
    bool con_polilinea = false;
    double desmonte = 0, terraplen = 0;  // cut and fill areas
    std::string otro;                    // the clearing area, as text
    double x_eje = 0, y_eje = 0;         // plan point of the axis
};

// The listings' texts, for axis `eje`, from the sections in the order given.
Listado Texto_Longitudinal_Terreno(const std::vector<Perfil_Listado>& p, std::int32_t eje, const std::string& sub);
Listado Texto_Perfiles_Terreno(const std::vector<Perfil_Listado>& p, std::int32_t eje, const std::string& sub);
// Sorted by chainage first, so that partial distances never run backwards.
Listado Texto_Guitarra(std::vector<Perfil_Listado> p, std::int32_t eje, const std::string& sub);

// The cross-sections of the current axis, in store order.
std::vector<Perfil_Listado> Perfiles_Del_Eje();

// Installs the three writers behind the listings service and their commands.
void Instala_Listados_Terreno();

}  // namespace vlm::listados
