#pragma once
// The 17 title-block values of drawing sheets: kept in the settings
// ("Velmora Cajetin", "Texto1".."Texto17") and in texts 51..67 of the project
// data record (text 50's CAP = 17 marks a project with values of its own);
// the filling of a sheet-format block's texts, and the dialogs that edit them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace vlm {

using Valores_Cajetin = std::array<std::string, 18>;  // 1..17, element 0 unused

// Today as "d mmm yyyy" (Spanish month abbreviations, as the program's texts).
std::string Fecha_Cajetin();
// Loading for editing: defaults, the project's values or the settings for
// the numbers in `cuales`, "-" shown empty, value 10 today.
Valores_Cajetin Cajetin_Carga(std::initializer_list<int> cuales);
Valores_Cajetin Cajetin_Carga_Todos();
// Storing accepted values (empty stored as "-") for the numbers in `cuales`;
// sets the project's marker.
void Cajetin_Guarda(const Valores_Cajetin& v, std::initializer_list<int> cuales);

// The table editor of a sheet format's attributes (count, labels, values
// edited in place); true when accepted. Installed by the texts library's
// owner; unset, the table is not shown.
using Editor_Atributos = std::function<bool(int n, Valores_Cajetin& etiquetas, Valores_Cajetin& valores)>;
void set_editor_atributos(Editor_Atributos e);

}  // namespace vlm

// Writes the title-block values into the sheet-format block: the record at
// `bloque` (0: the last record of the store when called), kept as the target
// even when the project data record has to be appended first.
void Formato_Atributos(const std::string& Escala, std::int32_t bloque = 0);

// Plan-sheet dialog: Escala comes back empty when not accepted; rows 14..17
// are left out with Sin_Hojas.
void Propiedades_Cajetin_Plano(std::string& Escala, bool Sin_Hojas);
// PDF dialog: Respuesta comes back empty when not accepted; only the eight
// values shown are stored.
void Propiedades_Cajetin(std::string& Respuesta);
// Attribute table of an inserted sheet format (the current drawing).
void Propiedades_Cajetin1();
