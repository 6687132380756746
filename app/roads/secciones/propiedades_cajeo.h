#pragma once
// The box-cut properties of a linear work's typical section: the four side
// slopes ("H/V", texts 100 to 103 of the project data record), the topsoil
// clearing depth and the superelevation parameters (text 120 and the
// settings "Velmora Clotoide"), loaded and edited in the property list
// "Parámetro de Cajeo:".
#include <cstdint>
#include <string>

#include "app/roads/peralte/peralte.h"

namespace vlm::secciones {

struct Parametros_Cajeo {
    // Fill left, cut left, fill right, cut right, as the record holds them.
    std::string Terraplen_Iz = "2/1", Desmonte_Iz = "1/2", Terraplen_Dc = "2/1", Desmonte_Dc = "1/2";
    // The rest as a new project has them: those the superelevation computes with.
    double Desbroce = vlm::roads::T_Peralte_Parametros{}.Desbroce;
    std::int32_t Aplicar_Peralte = vlm::roads::T_Peralte_Parametros{}.Aplicar;
    double Peralte = vlm::roads::T_Peralte_Parametros{}.p, Bombeo = vlm::roads::T_Peralte_Parametros{}.b,
           Sobreancho = vlm::roads::T_Peralte_Parametros{}.W;
    std::int32_t Sobreancho_Dbl = vlm::roads::T_Peralte_Parametros{}.Sobreancho_Dbl;
    double Transicion = vlm::roads::T_Peralte_Parametros{}.T;
    std::int32_t Singulares = vlm::roads::T_Peralte_Parametros{}.Trasv_pSing;
    bool operator==(const Parametros_Cajeo&) const = default;
};

// The parameters as stored: the slopes from the record (a text shorter than
// 3 characters gives its default), the rest from text 120 once it holds
// values, else the settings.
Parametros_Cajeo Parametros_Cajeo_Lee();
// Stores them as given: the slopes in texts 100 to 103, the rest in text 120
// (marked as holding values), and all in the settings.
void Parametros_Cajeo_Graba(const Parametros_Cajeo& p);

// Shows the property list with the stored values; a slope its "H/V" check
// rejects (with its own message) opens the list again as typed. Accepted
// with changes: stored in the record and the settings, true. Cancelled or
// closed unchanged: nothing stored, false. A superelevation above 15 % is
// stored as 15 after "Peralte máximo de 15%".
// With `solo_carga` nothing is shown: the project data record is made sure
// of and the stored slopes and superelevation and clearing values are
// loaded into the linear work's state, which true then says.
// Errors: "Taludes_Propiedades - Error nº ".
bool Taludes_Propiedades(bool solo_carga = false);

// The results of a linear work's box-cut, settings of "Velmora Seccion
// Tipo" but for the slopes (texts 100 to 103) and the label height (Alto of
// text 103, 0 read as 0.5).
struct Resultados_Cajeo {
    std::string Terraplen_Iz = "2/1", Desmonte_Iz = "1/2", Terraplen_Dc = "2/1", Desmonte_Dc = "1/2";
    std::string Capa_Replanteo = "Replanteo";   // layer of the setting-out plan
    std::string Nombre_Movimientos = "Volumen";  // not empty: the volume document is named by the axis
    double Altura_Rotulacion = 0.5;             // labels in the cross-sections, m
    std::int32_t Color_Desmonte = 255, Color_Terraplen = 65280;
    bool Relleno = true;  // cut and fill areas drawn filled
    bool operator==(const Resultados_Cajeo&) const = default;
};
Resultados_Cajeo Resultados_Cajeo_Lee();

// The list "Cajear Obra Lineal:" with the stored results; slopes checked as
// in Taludes_Propiedades, an empty setting-out layer refused with "El nombre
// de la capa no es correcto" and nothing stored. True when stored.
// Errors: "Sec_Tipo_Obra_Lineal <step> - Error nº ".
bool Sec_Tipo_Obra_Lineal();

}  // namespace vlm::secciones
