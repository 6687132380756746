#pragma once
// The main window's key handler (it sees every key first) and the handlers
// of the drawing area's context menu. Keys are the system's key codes with
// the shift bits 1 Shift, 2 Ctrl, 4 Alt (platform/teclas maps Qt's keys).
//
// Keys that change data (the superelevation keys A, D, Z and the E57 import
// key Q) run through the dispatcher, with its undo level and repairs; the
// key that forces an error report (Ctrl+Q) exists only in debug builds.
#include <cstdint>
#include <string>
#include <vector>

// On return a key code of 0 means the key was used; shift 15 means the key
// only ended a zoom or hand tool. `caracter` is the character the key typed
// (UTF-8, may be empty), for the quick keys.
void Form_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift, const std::string& caracter = {});

namespace vlm::ordenes {

// The key number of the built-in table: the code, x100 with Ctrl alone.
std::int32_t Numero_Tecla(std::int32_t codigo, std::int32_t mayus);
// Codes of the dispatcher the superelevation keys run.
inline constexpr const char* Orden_Peralte_AD = "5141";  // A, D: both sides
inline constexpr const char* Orden_Peralte_Z = "5142";   // Z
inline constexpr const char* Orden_E57 = "1428";         // Q: E57 point cloud

// A key of the built-in table that hands a command number to the
// dispatcher: its key number (Numero_Tecla), the shift state it needs (-1:
// any the table lets through) and the number.
struct Tecla_Orden {
    std::int32_t tecla;
    std::int32_t mayus;
    const char* orden;
};
const std::vector<Tecla_Orden>& Teclas_Ordenes();

// A context-menu entry chosen (its design name); false when it has no
// handler here.
bool Menu_Raton_Elige(const std::string& nombre);

// Esc's step for a window selection whose first corner is set: the corner
// and its rectangle dropped, whatever command waits. False when none was set.
bool Ventana_Seleccion_Suelta();

// Registers the branches of the keys that change data.
void Registra_Ramas_Teclas();

}  // namespace vlm::ordenes
