#pragma once
// The main window's menu step at start-up: the menu definition file of the
// program folder read into the menu bar, the window's copy of the menu
// table, the tab titles and the command table. A missing or damaged file
// stops the start with the reinstall message: the program never runs on a
// half-built menu.
#include <string>

#include "libs/Vlm4_menuO1/menu_tabla.h"

class Menu01;

namespace vlm::ordenes {

// The menu definition file: "Menu 2025.txt" in the program folder.
std::string Fichero_Menu();

// Reads the file into `barra`, copies the table into `menu`, titles the tabs
// and builds the command table. False after showing the reinstall message
// and the path; the caller then ends the program.
bool Menus_Inicia(Menu01& barra, T_menu01& menu);

}  // namespace vlm::ordenes
