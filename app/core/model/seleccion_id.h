#pragma once
// The copy id that ties the selection file "Sel.vpp" to the clipboard's text
// of the copy of the program that wrote both: behind the file's record and
// in the text, after the marker. Plain text work, read by the paste and by
// the fuzz target of these two tails.
#include <string>
#include <string_view>

namespace vlm {

// Opens the copy's id in the clipboard report and behind the record in the file.
inline constexpr std::string_view Marca_Id_Sel = "Copia nº ";

// The id behind the record of a selection file; empty when it has none.
std::string Sel_Id_de_Fichero(const std::string& ruta);
// The copy id a copy of the program of edition `edicion` put on the
// clipboard with its text; empty when the text is none of ours or names no id.
std::string Sel_Id_de_Portapapeles(const std::string& texto, const std::string& edicion);

}  // namespace vlm
