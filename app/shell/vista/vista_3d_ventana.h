#pragma once
// The drawing area's side of the 3D view: the orbit ring and its four
// handles, the three axes with their captions and the orbit centre marker,
// kept as a model in pixels (placed by the view's hooks) that the drawing
// area paints over its image, as the pointer aids are; and the latch of a
// toolbar button by its command (the 3D view's and the scale overlays').
#include <functional>
#include <string>

#include "app/core/servicios/vista.h"

class QPainter;
class QWidget;

namespace vlm::barras {
class Botones_IcoN;
}

namespace vlm {

struct t_Indicadores_3D {
    t_Ejes_3D Ejes;         // LinX, LinY, LinZ and their captions (Visible), SapeLupa's place
    t_Anillo_3D Anillo;     // Shape3 and the handles Shape4
    bool Lupa_Visible = false;   // SapeLupa, the orbit centre marker
};
extern t_Indicadores_3D Indicadores_3D;

// Fills the view hooks of the axes, the ring and the centre marker, and the
// marker's showing on an orbit drag; `area` is repainted on each change.
void Instala_Indicadores_3D(QWidget* area);
// Fills the button latch hooks of the 3D view and of the scale overlays:
// `engancha(codigo, si)` latches or releases the buttons of the command.
void Instala_Botones_Engancha(std::function<void(const std::string&, bool)> engancha);
// Latches (si) or releases the buttons of `barra` that run command `codigo`
// (their `Infomacion`; `NumeroI` is the place in the menu table).
void Botones_Engancha(barras::Botones_IcoN& barra, const std::string& codigo, bool si);
// The 3D switch buttons of `barra` (those of 8803 or 8861) follow the view:
// on, kind 15 "Cerrar 3D" running "8861"; off, kind 15 "Abrir 3D" "8803".
void Botones_3D_Rotula(barras::Botones_IcoN& barra, bool activa);
// Paints the shown indicators (the drawing area's paint, over the image).
void Pinta_Indicadores_3D(QPainter& p);
void Indicadores_3D_Reinicia();

}  // namespace vlm
