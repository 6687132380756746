#pragma once
// The CAD link of the main program on this system: the project sent to the
// CAD (command 7201) through the bridge, whose CAD is an in-memory drawing
// saved as DXF and opened in the desktop's DXF program (LibreCAD unless the
// options window names another), started with an argument list, never
// through a shell. The CAD releases of the list are Windows programs: choosing
// one says so, and the drawing still goes out as DXF.
#include <functional>
#include <string>

namespace vlm::cad_enlace {

// The text the user is told when a release of the list is chosen.
std::string Aviso_Version(const std::string& version);

// Sends the project to the CAD: the bridge's options window, then the file
// to save and the DXF program that opens it.
void Exportar_Cad();

// Sends the current quick profile to the CAD: a 3D polyline from the point
// the user types, chainage along X and height along Y; then the file.
void Exportar_Perfil();

// Opens the DXF file in the program; false, with the message naming what to
// install, when the program is not on this system.
bool Abre_En_Programa_Dxf(const std::string& ruta, const std::string& programa, const std::string& titulo);

// The CAD link service (the release test and the DXF program found); `version` gives the release the
// user chose (the status bar's list).
void Instala_Enlace_Cad(std::function<std::string()> version);

}  // namespace vlm::cad_enlace
