#pragma once
// The one key table of the program: Qt keys and modifiers to the system's key
// codes (letters 65-90, digits 48-57, keypad 96-111, F1-F24 112-135, Esc 27,
// Enter 13, the navigation block 33-46, punctuation 186-222) and shift bits
// (1 Shift, 2 Ctrl, 4 Alt). Every key handler of the program goes through it.
#include <string>

class QKeyEvent;

namespace vlm::platform {

namespace vk {
inline constexpr int Retroceso = 8, Tab = 9, Intro = 13, Mayus = 16, Control = 17, Alt = 18, Esc = 27,
                     Espacio = 32, RePag = 33, AvPag = 34, Fin = 35, Inicio = 36, Izquierda = 37, Arriba = 38,
                     Derecha = 39, Abajo = 40, Insertar = 45, Suprimir = 46, Numerico0 = 96, Numerico9 = 105,
                     Multiplica = 106, Suma = 107, Resta = 109, Decimal = 110, Divide = 111, F1 = 112, F12 = 123,
                     F24 = 135;
}
namespace mayus {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

struct Tecla {
    int codigo = 0;       // the system's key code; 0 for a key it has none for
    int mayus = 0;        // shift bits
    std::string texto;    // the character typed (UTF-8), empty for none
};

// Key code of a Qt key (Qt::Key value); `numerico` tells that it came from
// the numeric keypad.
int Codigo_Tecla(int qt_key, bool numerico);
// Shift bits of Qt keyboard modifiers (Qt::KeyboardModifiers as an int).
int Estado_Mayus(int qt_modificadores);
// Both, and the typed text, of a key event.
Tecla Tecla_de(const QKeyEvent& e);

// True for the keys that never stand for a typed character: F-keys, the
// numeric keypad, the navigation block with Insert and Delete, the modifiers.
bool Es_Tecla_de_Control(int codigo);

// The printable character a key code stands for on its own, upper-cased
// letters, digits and the punctuation keys (US layout); empty for any other.
std::string Caracter_de_Codigo(int codigo);

}  // namespace vlm::platform
