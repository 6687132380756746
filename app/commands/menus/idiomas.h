#pragma once
// The languages of the interface: the language files of the program folder
// (one line per command number or menu group: "|"-separated fields, id in
// field 2, caption in 3, help text in 4; Windows-1252), the translation of
// the main window's menu table from one of them, and the language choice
// that stores the code and translates.
//
// A file of any length is read whole and a bad line is skipped alone; the
// menu table is rewritten only after the whole file was read.
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_menuO1/menu_tabla.h"

namespace vlm::idiomas {

struct Linea_Idioma {
    std::string id, Texto, Ayuda;  // UTF-8
};

// The usable lines of a language file's text (already UTF-8), in file order.
// Group ids "10000".."25000" become "1000".."16000".
std::vector<Linea_Idioma> Lineas_Idioma(const std::vector<std::string>& lineas);

// Reads a language file (Windows-1252, CR LF or LF). False with failure 53
// when it does not exist, 75 when it cannot be read.
bool Lee_Idioma(const std::string& fichero, std::vector<Linea_Idioma>& tabla, vlm::menu::Fallo& fallo);

// Rewrites group titles, entry captions and help texts of `menu` from the
// table; an entry with no line keeps its caption and gets one "** " before
// its help text.
void Aplica_Idioma(const std::vector<Linea_Idioma>& tabla, T_menu01& menu);

// The marker of an entry that the language file does not translate.
inline constexpr const char* Marca_Sin_Traducir = "** ";

struct Idioma {
    const char* codigo;   // "ES", "IN", "IT", "PT", "FR", "AL"
    const char* fichero;  // file name in the program folder
    std::int32_t bandera; // command whose icon is the flag and that loads it
};
const std::vector<Idioma>& Idiomas();
// The language of a code (compared exactly); nullptr when none.
const Idioma* Busca_Idioma(const std::string& codigo);

}  // namespace vlm::idiomas

// Translates `menu` from the language file `Fich` (bare name) of the program
// folder. A missing file shows "No está el archivo del idioma seleccionado "
// + Fich and changes nothing; any other failure goes to the error report.
void Traduce_Menu(T_menu01& menu, const std::string& Fich);

// What the language choice shows besides the menu table: the main window
// gives these when it has them (tests and start-up before the window leave
// them empty).
struct Vista_Idioma {
    virtual ~Vista_Idioma() = default;
    // The language button shows the flag: icon file of command `numero`.
    virtual void Bandera(std::int32_t numero, const std::string& icono) = 0;
    // Places the frame after the tabs and refreshes the horizontal icon bar.
    virtual void Tras_Traducir() = 0;
};

// Applies a language code: flag on the language button (from the command
// table), the code stored as "Configuaracion"/"Idioma", and the menu table
// translated from the code's file. A code not in the table is stored too
// and its translation fails and is reported (no file name).
void Idioma_Pon(const std::string& codigo, T_menu01& menu, Vista_Idioma* vista = nullptr);
