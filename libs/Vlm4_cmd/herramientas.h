#pragma once
// The command tools' logic: the shortcut list, the interface colour scheme
// with its "*.col" files, and the quick-properties switches, all in the
// settings store (application "Velmora") where the main program reads them.
#include <array>
#include <stdexcept>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "types/varray.h"

namespace vlm::cmd {

// ---- Shortcut list ----
// The 145 key names of the "Tecla" column: three blanks, A-Z, then with
// "Mayús+", "Ctrl+" and "Alt+", then F1-F10 plain and with the three.
std::vector<std::string> Nombres_Teclas();

struct Fila_Comando {
    std::int32_t indice = 0;  // entry of the command table, 1..Np
    bool grupo = false;       // a group head ("...000"), listed in green
};
// The commands listed, in table order: never 1711, 1712 and 1713; group heads;
// others unless their fourth character is "0". With `solo_con_teclas`, only
// group heads and commands whose key is not blank.
std::vector<Fila_Comando> Lista_Comandos(std::int32_t Np, const VArray<std::string>& TInf,
                                         const VArray<std::string>& TKey, bool solo_con_teclas);

// ---- Interface colours ----
// The seven slots, in the order of their buttons.
enum Hueco : int { Menu = 0, Texto, Fondo, Señalado, Fijado, Bordes, Pantalla };
using Colores = std::array<std::int32_t, 7>;
inline constexpr std::array<const char*, 7> kClaves_Color = {"Menu", "Texto", "Fondo", "Señalado",
                                                             "Fijado", "Bordes", "Pantalla"};
inline constexpr Colores kColores_Defecto = {8355711, 8388608, 12566463, 16776960, 4227327, 16711680, 0};
inline constexpr Colores kColores_Restaurar = {4210752, 16777215, 8421504, 12632256, 16761024, 16777215, 0};
inline constexpr std::int32_t kFondo_Icono = 14737632;
inline constexpr const char* kCabecera_Col = "Colores Velmora";

// Each slot from "Velmora Colores", or its default.
Colores Lee_Colores();
// The seven slots and "FondoIco", in that order.
void Graba_Colores(const Colores& c);

// The "*.col" text: the header and seven lines (menu, text, background,
// hovered, pinned, the bordered icon's fill = the background, screen), CR LF.
std::string Colores_a_Texto(const Colores& c);
// Reads a scheme over `c`: a line above 0 sets its slot, 0 or below keeps it;
// line 7 (the bordered icon's fill) always takes the background. Throws
// No_Es_Col for another first line and vlm::VbError 62 for a text of fewer
// than eight lines.
class No_Es_Col : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
void Texto_a_Colores(std::string_view texto, Colores& c);
// Written through a temporary file renamed over the target.
void Exporta_Colores(const std::string& ruta, const Colores& c);
void Importa_Colores(const std::string& ruta, Colores& c);

// ---- Quick properties ----
inline constexpr int kCasillas = 27;
// The boxes that always go back to grey (2).
bool Casilla_Fija(int indice);
// States 0..26 from "Velmora Propiedades rápidas" (a missing key reads 1).
std::array<std::int16_t, kCasillas> Lee_Propiedades();
// A click: a fixed box becomes 2; the state is stored at once; returns it.
std::int16_t Graba_Propiedad(int indice, std::int16_t estado);

}  // namespace vlm::cmd
