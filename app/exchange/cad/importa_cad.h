#pragma once
// Reading from the CAD into the project. On Linux the CAD's drawing is a
// DXF file the CAD saved: each command asks for one, which joins the CAD
// session's open documents (opened again, it replaces its earlier reading)
// and becomes the active one; a damaged file is refused with a message and
// the project stays as it was.
#include <string>

namespace vlm::cad_lectura {

// Command 7301: one line, point or polyline picked in a preview of the
// drawing, added to the current drawing.
void Importar_de_Autocad();

// Commands 7302 to 7305 and 7311: "Dibujo" the active document's blocks and
// model space before the project's drawings, "Todo" every open document
// after them, "Seleccion" the entities chosen by layer and kind, "Bloques"
// the block definitions after the project's drawings, "Analiza" the
// statistics report alone.
void Importar_Dibujo_de_Cad(const std::string& modo);

// Command 7312: the guide on reading DWG drawings through the CAD program,
// "lee_dwg_con_velmora_desde_zwcad.pdf" of the program folder, opened in the
// desktop's viewer; when it is not there or cannot be opened, the same
// document at the maker's web address.
void PDF_Muestra();

// The guide's file in the program folder.
std::string Guia_Dwg();

// Command 7313: the blocks of the drawing exploded (asked first: the
// CAD drawing keeps the explode and only its layer "PUNTOS" stays on) and
// what then lies on "PUNTOS" made the current drawing.
void Autocad_Bloques_descompon();

// Closes every document of the CAD session.
void Sesion_Cierra();

}  // namespace vlm::cad_lectura
