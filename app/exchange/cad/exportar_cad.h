#pragma once
// The CAD link of the main program on this system: the project sent to the
// CAD (command 7201) through the bridge, whose CAD is an in-memory drawing
// saved as DXF and opened in the desktop's DXF program (LibreCAD unless the
// options window names another), started with an argument list, never
// through a shell. The CAD releases of the list are Windows programs: choosing
// one says so, and the drawing still goes out as DXF.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vlm::cad {
class c_ZCad26x64;
}

namespace vlm::cad_enlace {

// The text the user is told when a release of the list is chosen.
std::string Aviso_Version(const std::string& version);

// A new bridge for the release: the DXF one and every release of the table
// with a build get this system's bridge; sin_puente is set, and no bridge
// made, for a release without a build or a name outside the table.
std::unique_ptr<vlm::cad::c_ZCad26x64> Cad_Nuevo_Puente(const std::string& version, bool& sin_puente);

// What the user is told when the DXF program is not on this system.
std::string Programa_Dxf_Falta(const std::string& programa);

// Sends the project to the CAD: the bridge's options window, then the file
// to save and the DXF program that opens it.
void Exportar_Cad();

// The lines and filled arrowheads the current drawing's texts draw, as the
// DXF capture records them, written to "Flechas.txt" in the user's data
// folder (the program folder is read-only once installed): a first line
// with both counts, then one line per segment (layer, X1, Y1, X2, Y2) and
// one per triangle (layer, X1, Y1 .. X3, Y3), fields in columns of 14, CR LF.
// The capture is left as filled. Returns the file's path, empty on failure.
std::string FlechasyLineas();

// Sends the current quick profile to the CAD: a 3D polyline from the point
// the user types, chainage along X and height along Y; then the file.
void Exportar_Perfil();

// Polyline n of the current drawing sent to the CAD (command 7202): the
// whole drawing goes to the bridge, which draws that one polyline on its
// layer; then the file and the DXF program, as the project's export.
void Exportar_Polilinea(std::int32_t n);

// Opens the DXF file in the program; false, with the message naming what to
// install, when the program is not on this system.
bool Abre_En_Programa_Dxf(const std::string& ruta, const std::string& programa, const std::string& titulo);

// The CAD link service (the release test and the DXF program found); `version` gives the release the
// user chose (the status bar's list).
void Instala_Enlace_Cad(std::function<std::string()> version);

}  // namespace vlm::cad_enlace
