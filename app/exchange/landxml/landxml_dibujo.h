#pragma once
// LandXML and the plan drawing: the document made of the current drawing
// (its surface, breaklines and points by layer), the document taken into the
// current drawing, and the file menu's import and export commands.
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/exchange/landxml/landxml.h"

namespace vlm::landxml {

// The surface named `nombre` with every point (its index as id), the
// triangles and the 3D polylines of layers that are on as breaklines; one
// point group per layer with the points' names and codes. Alignments are
// not made here.
Documento Documento_de_Dibujo(const t_Dibujo_Actual& d, const std::string& nombre);

// The plan axes of the current drawing, element by element as the axis
// computation gives them, in the order of the polylines: the axis of the
// current linear work and the plan alignments (-3200), on layers that are
// on; the axes of other works stay out.
std::vector<Alineacion> Alineaciones_de_Ejes();

// Into the current drawing, which the caller has cleared: the surface's
// points on the layer "Puntos" (renamed, coded and moved to their group's
// layer when a group holds them), its triangles, the groups' other points,
// and each alignment as its element points on "Ptos_Especiales" and one
// axis in plan on "Alineacion".
void Dibujo_de_Documento(const Documento& doc);

}  // namespace vlm::landxml

namespace vlm {
// The open dialog "Leer fichero XML:"; `nombre` the name offered, then the
// path chosen ("" when cancelled).
void XML_lee(std::string& nombre);
// Command 1424: a LandXML file into a plan drawing of the project. A file
// that cannot be read is refused with a message and changes nothing; false
// then and when the file dialog was left.
bool Leer_XML();
// Command 1425: the current drawing written as a LandXML file, with its
// plan axes.
void Graba_XML();
}  // namespace vlm
