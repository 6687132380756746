#pragma once
// Shortcut keys: key presses of the main window turned into command numbers
// through the shortcut texts of the command table.
//
// One-character shortcuts match the character the key stands for: a letter
// key its upper-case letter (so "L" is the L key and "l" never matches
// here), any other key the character typed. F-keys, the numeric keypad, the
// navigation block with Insert and Delete and the modifiers never match a
// one-character shortcut, so F2 is not "q", keypad 1 is not "a" and Delete is
// not ".". Key names ("Ctrl+A", "Mayus+F5", "F3") are matched without regard
// to letter case; keypad and navigation keys have no name.
#include <cstdint>
#include <string>

// key code and the typed character (UTF-8, may be empty). When a command was
// run, the key code comes back 0.
void Teclas_rápidas(std::int16_t& codigo, const std::string& caracter = {});
// The command number (decimal text) whose shortcut names the key with the
// shift state (1 Shift, 2 Ctrl, 4 Alt; two or more give no name); "0" when none.
std::string Tecla_Nombre(std::int16_t codigo, std::int16_t mayus);

namespace vlm::ordenes {
// The key name Tecla_Nombre matches, upper-cased ("CTRL+A", "F5"); empty for none.
std::string Nombre_de_Tecla(int codigo, int mayus);
}  // namespace vlm::ordenes
