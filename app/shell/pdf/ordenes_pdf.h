#pragma once
// The printing rows of the command table: the view, the whole view and the
// sheet formats to PDF (1611 and 8868, 1614, 1613), the section sheets
// (1612 cross-sections, 1618 typical sections) and all the listings of a
// linear work (5519). None changes the drawing, so none takes an undo level.
namespace vlm::pdf {

// Registers the rows with the dispatcher and installs the listings' page
// printer (Instala_Salida_Pdf).
void Instala_Ordenes_Pdf();

}  // namespace vlm::pdf
