#pragma once
// A window's number boxes checked at "Aceptar": each is read whole, or the
// first that is not a number is named, takes the focus and the window stays
// open; never its prefix nor an empty 0. A box whose leading number is not
// the whole of it ("1.234,5" under Spanish) is rewritten as the number read
// ("1234.5"), so whoever reads it afterwards takes that number.
#include <initializer_list>
#include <utility>

class QLineEdit;
class QWidget;

namespace vlm::sis {

// Boxes disabled or hidden are skipped; `nombre` is the field as the user
// sees it.
bool Cajas_Con_Numero(QWidget& ventana, std::initializer_list<std::pair<QLineEdit*, const char*>> cajas);

}  // namespace vlm::sis
