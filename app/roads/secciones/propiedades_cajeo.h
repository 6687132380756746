#pragma once
// The box-cut properties of a linear work's typical section: the four side
// slopes ("H/V", texts 100 to 103 of the project data record), the topsoil
// clearing depth and the superelevation parameters (text 120 and the
// settings "Velmora Clotoide"), loaded and edited in the property list
// "Parámetro de Cajeo:".
#include <cstdint>
#include <string>

namespace vlm::secciones {

struct Parametros_Cajeo {
    // Fill left, cut left, fill right, cut right, as the record holds them.
    std::string Terraplen_Iz = "2/1", Desmonte_Iz = "1/2", Terraplen_Dc = "2/1", Desmonte_Dc = "1/2";
    double Desbroce = 0.3;
    std::int32_t Aplicar_Peralte = 0;
    double Peralte = 0, Bombeo = 0, Sobreancho = 0;
    std::int32_t Sobreancho_Dbl = 0;
    double Transicion = 0;
    std::int32_t Singulares = 0;
    bool operator==(const Parametros_Cajeo&) const = default;
};

// The parameters as stored: the slopes from the record (a text shorter than
// 3 characters gives its default), the rest from text 120 once it holds
// values, else the settings.
Parametros_Cajeo Parametros_Cajeo_Lee();

// Shows the property list with the stored values; a slope its "H/V" check
// rejects (with its own message) opens the list again as typed. Accepted
// with changes: stored in the record and the settings, true. Cancelled or
// closed unchanged: nothing stored, false. A superelevation above 15 % is
// stored as 15 after "Peralte máximo de 15%".
// Errors: "Taludes_Propiedades - Error nº ".
bool Taludes_Propiedades();

}  // namespace vlm::secciones
