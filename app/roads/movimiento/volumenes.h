#pragma once
// Earthwork volumes of a road's axis by average end areas: each pair of
// neighbouring cross-sections gives (A1 + A2) / 2 × their distance of cut,
// fill and topsoil, with running totals, and the listing
// "VOLÚMENES DE TIERRA - EJE " put into the axis's volume document.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::movimiento {

// Areas of one cross-section (m²) at its station.
struct Areas_Perfil {
    double Pk = 0, Desmonte = 0, Terraplen = 0, Vegetal = 0;
};

// One row of the listing: areas (to 2 decimals), the distance to the
// previous section, the volumes of that stretch (to 3 decimals) and the
// running totals.
struct Fila_Volumen {
    Areas_Perfil A;
    double Distancia = 0;
    double V_Desmonte = 0, V_Terraplen = 0, V_Vegetal = 0;
    double T_Desmonte = 0, T_Terraplen = 0, T_Vegetal = 0;
};

// The rows of sections taken in chainage order (a store out of order would
// give negative distances); the first row has no volume.
std::vector<Fila_Volumen> Volumenes_Areas_Medias(std::vector<Areas_Perfil> perfiles);

// The whole listing text (CR LF lines) of axis eje of length longitud; the
// topsoil columns only with a clearing depth.
std::string Listado_Volumenes(const std::vector<Fila_Volumen>& filas, std::int32_t eje, double longitud,
                              const std::string& talud_desmonte, const std::string& talud_terraplen,
                              bool con_vegetal);

// What Volumen_Seccion_Tipo leaves: totals, signed difference fill - cut,
// the summary text and the store index of the document (0 when none).
struct Resultado_Volumenes {
    double Desmonte = 0, Terraplen = 0, Vegetal = 0, Diferencia = 0;
    std::int32_t Documento = 0;
    std::int32_t Perfiles = 0;
    std::string Resumen;
};

// The volumes of the current axis's cross-sections ("PERFIL" drawings whose
// header CLASE is the axis; cut and fill areas from the header, the topsoil
// area from its Otro text when clearing). Unless sin_documento, the listing
// goes into the document "Volúmenes Eje " + axis (replaced when it exists;
// nombre names a new one when not empty). The slope line and the summary go
// into texts 11 and 121 of the project data record when it has texts.
// Errors: "Volumen Seccion Tipo - Error nº ".
Resultado_Volumenes Volumen_Seccion_Tipo(bool sin_documento, const std::string& nombre = "");

}  // namespace vlm::movimiento
