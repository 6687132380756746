#pragma once
// Loading an interface language: the language choice before and after the
// command table is rebuilt from the translated menu table, the tab titles
// of the menu bar, and the code kept as the user's language. Run at
// start-up with the stored code and by the commands 1851-1856.
#include <string>

#include "libs/Vlm4_menuO1/menu_tabla.h"

class Menu01;
struct Vista_Idioma;

namespace vlm::ordenes {
// The stored language ("Preferencias"/"Idioma"), "ES" when none.
std::string Idioma_Guardado();
// The code a language command loads (1851 "ES" ... 1856 "AL"); "" for any
// other number.
std::string Idioma_De_Orden(int numero);
}  // namespace vlm::ordenes

// Titles the tabs of `barra` from the group titles of `menu` (as many tabs as
// the bar has). Reports "Menu_Principal en <i> - Error nº ..." and stops at
// that group on a failure.
void Menu_Principal(const T_menu01& menu, Menu01* barra);

// Choice, tab titles, command table rebuilt, choice again, code stored (only
// after everything before it ran). A failure of the choice is reported as
// "Cargando Tradución - Error nº ..." and the code is not stored.
void Carga_Treducc(const std::string& codigo, T_menu01& menu, Menu01* barra, Vista_Idioma* vista);
