#pragma once
// Window helpers shared by the dialog libraries' Qt windows: twips and
// pixels at the window's screen, keeping a restored window on a screen that
// exists, centring, and the screen colour as a QColor.
#include <QColor>
#include <cstdint>
#include <functional>
#include <string_view>

class QWidget;
class QSize;

namespace vlm::sis {

double twips_por_pixel(const QWidget* w);
int pixeles(const QWidget* w, double twips);
QColor qcolor_de(std::int32_t color);
std::int32_t color_de_qcolor(const QColor& c);

// Moves a window whose stored place lies off every screen (a screen since
// removed, a changed layout) back onto the nearest screen's available area.
void Ajusta_a_Pantallas(QWidget& w);
// Keeps the window on screen each time it is shown (its frame is known only
// then).
void Mantiene_en_Pantalla(QWidget& w);
// Centres the window's axis on its screen (horizontally, vertically or both).
void Centra(QWidget& w, bool horizontal, bool vertical);

// Every window the program opens, from now on, placed when it is shown as
// vlm::Sitio_Ventana says against `principal` (the main window) and its
// screen: inside the screen always, inside the main window where it fits,
// and a floating one below the desktop row `bajo_menus` gives (the bottom
// of the main window's menus and ribbon).
// Each window it shows also loses its minimise and maximise boxes where
// Sin_Minimizar_Ni_Maximizar says so (Quita_Minimizar_Y_Maximizar).
void Coloca_Ventanas(QWidget& principal, std::function<int()> bajo_menus);
// A window of fixed border (its size fixed, by its layout or its own, or
// marked fixed) or a tool window: it shows no minimise or maximise box.
bool Sin_Minimizar_Ni_Maximizar(const QWidget& w);
// Its flags told to the window system without those boxes, when it is such
// a window; the window's other boxes kept. It may be shown already.
void Quita_Minimizar_Y_Maximizar(QWidget& w);
// A window that cannot be made as small as `sitio` (its layout's least or a
// fixed size larger, or a window of placed controls larger than it): its
// contents go into a scroll area, a last row of buttons of a vertical layout
// kept below it in sight, and the window may then be made as small as
// needed. True when the window was changed.
bool Desplazable_Si_No_Cabe(QWidget& w, QSize sitio);
// A panel inside the main window kept, as vlm::Sitio_Ventana places it with
// `area` for its screen, inside `area` (its parent or a sibling: the drawing
// area below the menus and ribbon) whenever it is shown, moved or resized
// and whenever the area moves or changes size.
void Mantiene_en_Area(QWidget& panel, QWidget& area);

// R_Lee_Pos_Form, then centring on each axis whose stored (or default)
// position is exactly 100 twips, then Ajusta_a_Pantallas.
void Lee_Pos_Centrando(QWidget& w, std::string_view prefijo, std::string_view area);

}  // namespace vlm::sis
