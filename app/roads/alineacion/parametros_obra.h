#pragma once
// The linear work in hand and its parameter set, as the project data record
// ("DATOS1", text slots 100-109) and the settings section "Velmora Clotoide"
// hold it. The record wins when it holds a station interval; else the
// settings (the last values used) fill the set. Numbers are read the same
// whatever the locale.
#include "app/roads/alineacion/eje.h"

namespace vlm::roads {

// The one linear work of the program (axis number, parameters, computed
// axis); its number is the project's current linear work, which opening a
// work file sets back to 1.
T_Obra& Obra_Actual();
// Makes linear work n the current one.
void Obra_Numero_Pon(std::int32_t n);
// Back to a fresh linear work (a new project, the tests).
void Obra_Reinicia();

// Loads the whole parameter set into o.P from the record and the settings.
// The record is only read here: loading never changes the project.
void Clo_Propiedades_Taludes(T_Obra& o);
// Stores the parameter set into the record (created when missing, slots
// 105-109) and the settings, as the dialogs do when accepted.
void Clo_Datos_Guarda(const T_Parametros_Obra& p);

// The side slopes the sections of the current linear work are built with
// (its record's, loaded into it as Clo_Propiedades_Taludes does), as a
// listing names them: "H/V", or "izq= H/V dch= H/V" when the sides differ.
struct Taludes_Nombrados {
    std::string desmonte, terraplen;
};
Taludes_Nombrados Taludes_De_Las_Secciones();

// V/H ratio of an "H/V" slope text; -1 when it is no valid slope.
double Talud_Razon(const std::string& hv);

}  // namespace vlm::roads
