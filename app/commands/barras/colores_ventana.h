#pragma once
// The interface colours: the main window painted once at start-up from the
// theme of the settings area "Colores" (Menu, Texto, Fondo, Señalado,
// Bordes; the icon buttons and the menu bar read it themselves), and any
// other window painted with the theme's background and text colours. The
// window's controls are found by their object names (an element of a control
// array is named with its index appended, "LabXYZ0"); a control the window
// does not have is passed over.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/colores_interfaz.h"

class QWidget;

// The "Texto" colour read at start-up; the layers list paints the main
// layer's label with it.
extern std::int32_t Color_Texto_Interfaz;

// Paints the main window (its controls by name) and sets up the side
// panel's tab and header buttons IcoM1(0..7).
void Cambia_colores(QWidget& ventana);
// The theme's background and text colours on a window and all its
// controls; text boxes left alone with Respeta_Textos; controls named
// "IcoN1..." keep their own colours; buttons take only the background.
void Colores_Formulario(QWidget& Formulario, bool Respeta_Textos);

namespace vlm::barras {

// The final colours of one control of the main window (absent: unchanged).
struct Pintura {
    std::string control;
    std::optional<std::int32_t> fondo, texto;
};
// What Cambia_colores paints, in order, for a theme.
std::vector<Pintura> Pinturas_Ventana(const vlm::Esquema_Colores& e);

// The two colours Colores_Formulario uses: a stored 0 or an unreadable text
// becomes the system's button face (&H8000000F) or button text
// (&H80000012).
struct Colores_Formulario_T {
    std::int32_t texto = 0, fondo = 0;
};
Colores_Formulario_T Lee_Colores_Formulario();

inline constexpr std::int32_t Sistema_Cara_Boton = static_cast<std::int32_t>(0x8000000F);
inline constexpr std::int32_t Sistema_Texto_Boton = static_cast<std::int32_t>(0x80000012);

}  // namespace vlm::barras
