#pragma once
// The curve choice for the vertices of an alignment, asked in the alignment
// editors' dialog "Alineaciones": kind (clothoids, circular, none),
// recommended maximum sizes or the sizes typed, and the station interval,
// label height and offset lines. What it was given changes only on
// "Aceptar" with a choice that can be used.
#include <optional>
#include <string>

#include "app/roads/alineacion/acuerdos.h"

namespace vlm::roads {

// The typed number ("," or "." as decimal point); "*VARIOS*" is -1; nothing
// for a text that is no number.
std::optional<double> Acuerdos_Valor(const std::string& texto);
// The text a value is shown with (-1: "*VARIOS*").
std::string Acuerdos_Texto(double v);
// Empty when the choice can be used, else what is wrong with it.
std::string Acuerdos_Valida(const Seleccion_Acuerdos& s);

// Shows the choice; true and the choice in s when accepted and usable (else
// what is wrong is told), s untouched otherwise.
bool a_Seleccion(Seleccion_Acuerdos& s);

}  // namespace vlm::roads
