#pragma once
// Key texts: the form in which the main window compares a key with the
// shortcuts of the command table. A key text is the shift state as one
// decimal digit (1 Shift, 2 Ctrl, 4 Alt, summed) followed by the key: for
// F1 to F12 its number ("05" is F5, "012" is F12, "2S" is Ctrl+S), for any
// other key the character it stands for. A digit key's character is
// preceded by "#" ("0#5" is the 5 key), so that no digit ever reads as the
// function key of that number.
#include <string>

namespace vlm::ordenes {

// The key text of a key code with its shift bits; empty for the modifiers,
// Pause and Caps Lock (16 to 20), the keypad, the navigation block, Space,
// and keys that stand for no character.
std::string Tecla_Texto(int codigo, int mayus);

// The key text of a shortcut as the command table writes it ("Ctrl+S",
// "Mayus+F5", "Alt+X", "F3", "L", "5", ","), letters in either case, one
// modifier at most; empty when it names no key.
std::string Atajo_Texto(const std::string& nombre);

// True when a key pressed while a text box has the focus belongs to the box
// and is not looked up: any key without a modifier, but Esc, which always
// cancels, and F12, the command finder from anywhere in the window.
bool Tecla_Para_Caja(int codigo, int mayus);

}  // namespace vlm::ordenes
