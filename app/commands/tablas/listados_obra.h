#pragma once
// The listings of a linear work's design: the plan alignment of the current
// axis with its stationing (5511), its grade line with the elevations of its
// cross-sections (5512), the typical sections (5516), the earthwork volumes
// from the cut and fill areas of the cross-sections (5517) and the volumes
// of the materials of the typical sections (5518). Each asks its outputs and
// writes the document drawing and/or the PDF pages; a work without the data a
// listing needs is told what is missing and nothing is written.
#include <cstdint>
#include <string>
#include <vector>

#include "app/commands/tablas/listados_terreno.h"

// The commands, todos -1 in print-all mode.
void Listado_Eje_Alzado_Obra(std::int16_t todos);
void Listado_Eje_Alzado(std::int16_t todos);
void Listado_Secciones_Tipo(std::int16_t todos);
void Listado_volumenes(std::int16_t todos);
// callado other than 0: no check, message or dialog, no PDF; the document is made.
void Listados_Materiales(std::int16_t todos, std::int16_t callado);

// The materials summary of the last materials listing, for the linear work's report.
extern std::string Materiales_Resumen;

namespace vlm::listados {

// A polyline of a stored drawing: the drawing's store index and the polyline's.
struct Polilinea_Almacen {
    std::int32_t dibujo = 0, polilinea = 0;
    explicit operator bool() const { return dibujo > 0; }
};

// The plan alignment of axis n: its axis polyline (-(3000 + n)) in the last
// plan drawing holding one, else the older alignment kinds (-601, -603).
Polilinea_Almacen Alineacion_Planta(std::int32_t n);
// The grade line of axis n: a -400 polyline of the longitudinal "Rasante Eje n",
// else the older alignment kinds (-401, -403) of any longitudinal drawing.
Polilinea_Almacen Rasante_Alzado(std::int32_t n);

// The label fields of an alignment vertex: the number after the first "=" of
// its code, and the three "word=number" parts of its name split at "/"; each
// 3 decimals, width 8, empty when missing.
struct Rotulos_Vertice {
    std::string codigo, tangente, desarrollo, angulo;
};
Rotulos_Vertice Rotulos_De(const std::string& codigo, const std::string& nombre);

// The curve of each vertex of a computed plan axis, as its listing shows it:
// tangent length, development (clothoids and arc) and deflection in grads;
// has false where the vertex takes no curve.
struct Curva_Vertice {
    bool hay = false;
    double tangente = 0, desarrollo = 0, angulo = 0;
};
std::vector<Curva_Vertice> Curvas_Del_Eje(const Polilinea_Almacen& p, std::int32_t eje, double* longitud = nullptr);

// The earthwork listing's text from the sections (sorted by chainage first):
// slopes as the listing names them, the axis length, and the clearing layout
// when desbroce is not 0 (its areas read only when it is above 0).
Listado Texto_Volumenes(std::vector<Perfil_Listado> p, std::int32_t eje, double longitud,
                        const std::string& talud_desmonte, const std::string& talud_terraplen, double desbroce);

// The materials of the typical sections and their volumes along the axis.
struct Material {
    std::string entrada;          // the layer's name without "V_", padded with 15 blanks
    std::vector<double> area;     // per section, by chainage
    double total = 0;
};
struct Materiales_Obra {
    std::vector<Material> materiales;
    std::vector<double> pk;       // chainages of the axis's sections, ascending
    std::int32_t secciones_tipo = 0;
};
Materiales_Obra Mide_Materiales(std::int32_t eje);

// Installs the five listings behind the listings service and their commands.
void Instala_Listados_Obra();

}  // namespace vlm::listados
