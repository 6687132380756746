#pragma once
// The menu table: groups of the menu bar, the entries of each drop-down panel
// and of their sub-menus, with captions, command numbers, shortcut texts,
// icon styles and the panel sizes in twips; and its reader from the menu
// definition file ("Menu 2025.txt", Windows-1252, one line per group, entry,
// separator or sub-menu entry).
//
// Sizes and positions are kept in 32-bit fields and summed in 64 bits, so a
// long group or a long caption never overflows; the file's line count is not
// capped. A damaged file (an entry with no group to hold it, a line longer
// than kLargoMaximoLinea, a size beyond the 32-bit fields) is refused as a
// whole: the caller gets false and keeps its previous table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "types/records.h"

struct T_SubMenu01 {
    std::string Imagen;  // picture file; left empty by the reader
    std::string Texto;
    std::string Info;    // command number, columns 2 to 5 of the line
    VBool Bloq = VFalse;
    std::int16_t Tipo = 0;   // 3 for an entry, 0 in the placeholder
    std::int32_t Rur = 0;    // top inside the sub-menu panel
    std::string key;
    std::string Ayuda;
    std::int16_t Icono = 0;  // 0 normal, 1 large, 2 with text
};

struct T_Boton01 {
    std::string Imagen;
    std::string Texto;
    std::string Info;        // command number; "-" for a separator
    VBool Bloq = VFalse;
    std::int16_t Tipo = 0;   // 0 placeholder, 3 command, 4 opens a sub-menu, 7 separator
    std::int32_t Rur = 0;    // top inside the drop-down panel
    std::string key;
    std::int32_t NumSub = 0;
    std::int32_t AnchoB = 0;
    std::int32_t AnchoSb = 0;
    std::int32_t AltoSb = 0;
    std::vector<T_SubMenu01> SubMn;  // 0..NumSub for kind 4, else empty
    std::string Ayuda;
    std::int16_t Icono = 0;
};

struct T_Form01 {
    std::int32_t Nub = 0;
    std::string Nombre;
    std::int32_t AnchoB = 0;
    std::int32_t Ancho = 0;
    std::int32_t alto = 0;
    std::vector<T_Boton01> Bt;  // 0..Nub, element 0 the placeholder
};

struct T_menu01 {
    std::int32_t NuF = 0;
    std::vector<T_Form01> Frm;  // 0..NuF, element 0 empty
};

namespace vlm::menu {

// The longest line a menu file may hold, in bytes: a caption of that many
// characters already makes a panel some 80 inches wide.
inline constexpr std::size_t kLargoMaximoLinea = 1024;

// A failure while reading or building: the system's number and description.
struct Fallo {
    std::int32_t numero = 0;
    std::string descripcion;
};

// Builds a table from the file's lines (already in UTF-8, one character per
// column). On a damaged file returns false with the failure in `fallo` (9
// for an entry with no place, 6 for a line or a size too large) and leaves
// `tabla` as built so far.
bool Construye(const std::vector<std::string>& lineas, T_menu01& tabla, Fallo& fallo);

// Reads the file (Windows-1252, CR LF or LF) into UTF-8 lines. False with
// failure 53 when it does not exist, 75 when it cannot be read.
bool Lee_Lineas(const std::string& fichero, std::vector<std::string>& lineas, Fallo& fallo);

// Both steps; `tabla` is replaced only when the whole file was read and
// built.
bool Lee_Menu(const std::string& fichero, T_menu01& tabla, Fallo& fallo);

// The message the main window shows when the menu file is missing or
// damaged; it then ends.
inline constexpr std::string_view Aviso_Reinstala = "Reinstala Velmora original, faltan ficheros.";

}  // namespace vlm::menu
