#pragma once
// The dispatcher's branches of the selection's move, copy and mirrors, and
// of the polyline and terrain commands that pick
// one entity and hand it to their click step: the intersection of
// polylines under its second number, the outline of the terrain model, the
// translation of a polyline, the points inside a polyline, the intersection
// of two lines, the deletion of the triangle nearest a click and the
// parallels to a picked segment.
//
// A command whose click step the program does not hold yet says so and
// starts nothing, so its menu entry never leaves the user waiting on clicks
// that do nothing.
#include <string>

namespace vlm::ordenes {

void Instala_Ordenes_Transformaciones();

// Starts the command through Iniciar unless no route holds its click step
// (with `pick_de_un_clic`, unless the one-click route holds none: the pick
// that opens a two-point step); then the message and false.
bool Inicia_Si_Hay_Paso(const char* filtro, const std::string& nombre, const char* pick, const char* primera,
                        const char* segunda, bool pick_de_un_clic = false);

}  // namespace vlm::ordenes
