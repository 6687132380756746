#pragma once
// The interface colour scheme (settings area "Colores": 32-bit screen colours,
// red in the low byte, stored as decimal text), read by the menu bar and the
// icon buttons when they are created. Each key is read on its own: a missing
// or non-numeric value falls back to that key's default only.
#include <cstdint>
#include <string_view>

namespace vlm {

struct Esquema_Colores {
    std::int32_t Menu = 8355711;
    std::int32_t Texto = 8388608;
    std::int32_t Fondo = 12566463;
    std::int32_t Señalado = 16776960;
    std::int32_t Fijado = 4227327;
    std::int32_t Bordes = 16711680;
};

// One key of "Velmora Colores", or `por_defecto`.
std::int32_t Lee_Color_Interfaz(std::string_view clave, std::int32_t por_defecto);
// The six keys, in the order "Menu", "Texto", "Fondo", "Señalado", "Fijado", "Bordes".
Esquema_Colores Lee_Esquema_Colores();

}  // namespace vlm
