#pragma once
// The dispatcher's branches for the commands of languages, help and guides:
// 1851-1856 load a language, 8001 the calculator, 8011 the tips window, 8016
// the help, 8031 and 8032 the command guides, 9890 and 1892 the
// configuration and quick-properties windows. The command engine calls it
// with the main window's menu table, bar and language view.
#include <string>

#include "libs/Vlm4_menuO1/menu_tabla.h"

class Menu01;
struct Vista_Idioma;

namespace vlm::ordenes {

struct Contexto_Lenguas {
    T_menu01* menu = nullptr;  // the main window's copy of the menu table
    Menu01* barra = nullptr;
    Vista_Idioma* vista = nullptr;
};

// Runs the command when it is one of these; false for any other number (and
// for the guides and languages without a menu table).
bool Ejecuta_Orden_Lenguas(int numero, const Contexto_Lenguas& c);

}  // namespace vlm::ordenes
