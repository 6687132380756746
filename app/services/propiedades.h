#pragma once
// Display-property dialogs of the program (grid, terrain model, contours,
// autosave interval) and the maker's web pages. Each fills one property
// list (c_Prop1) from the current drawing or the preferences and writes the
// accepted values back.
#include <cstdint>
#include <string>

// Lowered when a grid, terrain-model or contour dialog closes, raised again
// when it was accepted; the side panel redraws after an accepted one.
extern bool Propiedades_Aceptadas;
// Layer and label height of a created grid ("Velmora Cuadricula").
extern std::string& Cuadricula_Capa;
extern double& Cuadricula_Altura;

void Crear_cuadricula();
void Propiedades_cuadricula();
void Propiedades_MDT();
void Propiedades_Curvado();

// minutos: the interval shown; on acceptance the chosen one, 0 for
// " Desactivar" (the autosave off). A stored interval the list does not
// hold is offered as an entry of its own and kept when accepted unchanged.
void Autoguardado_Propiedades(std::int32_t& minutos);

// The maker's pages in the default browser. Addresses are settings of
// "Velmora Web" ("Foro", "Videos", "Videos2", "Donacion", "Web"); only an
// http or https address is opened.
void A_Foro();
void A_Videos();
void A_Videos2();
void A_Donacion();
void A_Web();

namespace vlm {
// True for an address that may go to the shell: http:// or https:// with a
// host, no blanks or control characters.
bool Direccion_Web_Valida(const std::string& url);
}  // namespace vlm
