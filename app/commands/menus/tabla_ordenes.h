#pragma once
// The command table: one entry per menu group (group x 1000), per drop-down
// entry that is not a separator and per sub-menu entry, with its caption,
// group title, help text and shortcut text, built from the main window's copy
// of the menu table. Everything that needs a command's texts looks them up
// here by number. The table grows with the menu table (no fixed slot count);
// a rebuild after a change of language rewrites the entries in place and
// keeps the icon bar flags.
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_menuO1/menu_tabla.h"
#include "types/records.h"

struct T_Etiqueta {
    std::string Imagen;  // picture file of the entry; slot 0 the default picture
    std::int32_t Numero = 0;
    std::string Grupo;
    std::string Texto;
    std::string Ayuda;
    VBool EnBarraH = VFalse;
    VBool EnBarraV = VFalse;
    std::string Tecla;
};

// Slots 0..NEtiquetas; slot 0 holds no command.
extern std::vector<T_Etiqueta> Etiquetas;
extern std::int32_t NEtiquetas;

// Builds the table from the menu table, or rebuilds it in place when it was
// built before. With NoGif true the pictures are left as they were. The
// registered commands the menu does not list follow the menu's entries
// (Etiquetas_Completa).
void Menu_Etiquetas(const T_menu01& menu, bool NoGif);

// The group of the table's entries that no menu lists.
inline constexpr const char* Grupo_Otras_Ordenes = "Otras órdenes";
// Appends the registered commands the table does not hold yet, in number
// order, with the caption and help of the language file in use (the number
// itself when the file has no line for it), under Grupo_Otras_Ordenes. The
// shortcut list and the user-bar editor call it before they show the
// table, so a command registered after the menu was built is there too.
void Etiquetas_Completa();

// Full path of a command's icon: Gif/<texto>.gif, else Gif/<texto>p.gif, else
// Gif/1000.gif (unchecked); p first and "1000p.gif" when Grande is false.
std::string Icono_Fichero(const std::string& texto, bool Grande);

namespace vlm::ordenes {
// The first entry (from slot 1) with that number; nullptr when none.
const T_Etiqueta* Busca_Etiqueta(std::int32_t numero);
// The default picture of slot 0 (the main window's hidden picture).
void Pon_Imagen_Defecto(const std::string& ruta);
// Empties the table (tests).
void Etiquetas_Reinicia();
}  // namespace vlm::ordenes
