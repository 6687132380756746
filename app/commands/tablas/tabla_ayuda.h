#pragma once
// The dispatcher's branches of the help group that the main window's own
// table leaves: the maker's web pages, the printer's page set-up and the
// news and compatibility notices. None of them changes the drawing.
namespace vlm::ordenes {

void Instala_Ordenes_Ayuda();

}  // namespace vlm::ordenes
