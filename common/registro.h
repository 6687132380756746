#pragma once
// Settings of the system (application "Velmora", section prefix + " " +
// area), window placement memory and the light error log ErrBox.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/texto.h"
#include "common/ventana.h"

// Removes the keys of that section whose names begin with `comienzo` (one
// key when it is a whole name and `solo_esa`). Failures are ignored.
void R_Borra_datos_en_Win(std::string_view prefijo, std::string_view area, std::string_view comienzo,
                          bool solo_esa = false);
// Writes the value's text form under section prefijo + " " + area. Numbers
// are written with "." (vlm::texto_de); truth values as "True"/"False".
// Failures are ignored.
void R_Grabar_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                             std::string_view valor);
template <class T>
    requires std::is_arithmetic_v<T>
void R_Grabar_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave, T valor) {
    if constexpr (std::is_same_v<T, bool>) R_Grabar_un_dato_en_Win(prefijo, area, clave, std::string_view(vlm::texto_de(valor)));
    else if constexpr (std::is_floating_point_v<T>) R_Grabar_un_dato_en_Win(prefijo, area, clave, std::string_view(vlm::texto_de(valor)));
    else R_Grabar_un_dato_en_Win(prefijo, area, clave, std::string_view(vlm::texto_de(static_cast<long long>(valor))));
}

// Writes several values (in their text form) under one section with one
// write of the file, for what is written together on every command.
// Failures are ignored.
void R_Grabar_datos_en_Win(std::string_view prefijo, std::string_view area,
                           const std::vector<std::pair<std::string, std::string>>& valores);

// What a refused write said ("No se puede escribir el fichero de
// configuración ..."), the first time a write of the settings file failed;
// empty otherwise. Each file's failure is handed out once, so the user is
// told once that the preferences are not kept.
std::string R_Fallo_Escritura();

// The stored text, or the default's text form when the key is missing; a
// stored "Falso" reads "False" and "Verdadero" reads "True". Empty text when
// the store fails.
std::string R_Lee_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                                 std::string_view por_defecto);
template <class T>
    requires std::is_arithmetic_v<T>
std::string R_Lee_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                                 T por_defecto) {
    std::string d;
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) d = vlm::texto_de(por_defecto);
    else d = vlm::texto_de(static_cast<long long>(por_defecto));
    return R_Lee_un_dato_en_Win(prefijo, area, clave, std::string_view(d));
}

// Window placement: keys "Estado", "Rur" (top), "Left", "Width", "Height" in
// twips, in the window's own section.
void R_Lee_tamaño_y_pos_Obj_en_Win(vlm::Ventana& ventana, std::string_view prefijo, std::string_view area,
                                   std::int16_t daz, std::int16_t left, std::int16_t width,
                                   std::int16_t height);
void R_Lee_tamaño_y_pos_Obj_en_Win1(vlm::Ventana& ventana, std::string_view prefijo, std::string_view area);
void R_Graba_tamaño_y_pos_Obj_en_Win(vlm::Ventana& ventana, std::string_view prefijo, std::string_view area);
void R_Graba_Pos_Form(vlm::Ventana& ventana, std::string_view prefijo, std::string_view area);
void R_Lee_Pos_Form(vlm::Ventana& ventana, std::string_view prefijo, std::string_view area);

// Shows prompt in a warning box captioned title and logs it in "Velmora
// Errores" ("Numero", "Lugar " + n, "Error " + n). `segundo` and `estilo`
// are not used. Never throws.
void ErrBox(const std::string& prompt, const std::string& segundo, const std::string& title,
            std::int16_t estilo) noexcept;
// ErrBox(mensaje, fuente, fuente, 0).
void ErrBox_Fuente(const std::string& mensaje, const std::string& fuente) noexcept;
