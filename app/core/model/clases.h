#pragma once
// Drawing classes and the housekeeping of the drawings store.
#include <string>
#include <string_view>

#include "app/core/model/estado.h"

namespace vlm {
// Class words of CLASE.
inline constexpr std::string_view Clase_Planta = "PLANTA", Clase_Longitudinal = "LONGITUDINAL",
                                  Clase_Seccion = "SECCION", Clase_Perfil = "PERFIL", Clase_Planos = "PLANOS",
                                  Clase_Bloque = "BLOQUE", Clase_Otros = "OTROS", Clase_Datos = "DATOS",
                                  Clase_Datos1 = "DATOS1", Clase_Reserva = "*";
// Folder key of the project tree for a class ("PTL", "LON", "SEC", "PER",
// "PLN", "BLQ", "OTR", "DAT"); empty for the data record, the placeholder
// and unclassed records.
std::string_view Clave_Carpeta(std::string_view clase);
// Position 0..5 of the classes counted in Numeros_de_Dibujos (PLANTA,
// LONGITUDINAL, SECCION, PERFIL, PLANOS, OTROS); -1 for the others.
int Indice_Clase(std::string_view clase);
}  // namespace vlm

// Fills Numeros_de_Dibujos; an empty store is reset to one plan, unclassed
// records named "OTRO..." become "OTROS".
void m_Numeros_de_Dibujos();
// Finds or appends the project data record ("DATOS1") and sets Indice_Datos1;
// it always ends with 1000 point and 1000 text slots. For a writer: a reader
// takes Halla_Datos1.
void Busca_Datos1(const std::string& nombre);
// Sets Indice_Datos1 to the project data record as it stands (0 when there is
// none) and writes nothing: opening a file or reading its data never grows or
// adds the record a save would write. A reader checks the slot it reads.
void Halla_Datos1();
// Drops surplus "DATOS1" records and empty unclassed ones; a follows its
// drawing (or goes to the last regular drawing, which is loaded).
void Limpia_Dibujos();
// Repairs an empty or inconsistent store before the view is drawn: an empty
// store becomes one empty drawing (N = 1); a current index or count beyond
// the records is brought back into range, keeping every drawing.
void Dibujos_Comprueba();
