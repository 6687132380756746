#pragma once
// The click codes of the lateral entity panel: each switches one display
// switch of the current drawing and names what must be drawn again, or
// opens the display dialog of its kind. The codes 9100 to 9900 that no other
// command takes come here from the dispatcher. Qt-free.
#include <string>

namespace vlm::ventana {

enum class Lat_Redibujo {
    Todo, Polilineas, Textos, Puntos, Reja, Curvado,
    Dialogo_Puntos, Propiedades_Polilineas, Dialogo_Mdt, Dialogo_Curvas, Dialogo_Textos, Dialogo_Reja
};

// Applies one click code to the switches; a code it does not know changes
// nothing and asks for the whole drawing.
Lat_Redibujo Ejecuta_Lat(const std::string& codigo);

// The whole click: the switch, the panel's refresh, then the redraw or the
// dialog.
void Lateral_Orden(const std::string& codigo);

// Registers the panel's codes with the dispatcher.
void Instala_Lateral_Ordenes();

}  // namespace vlm::ventana
