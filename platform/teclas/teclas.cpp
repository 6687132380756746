/*
 * Turns Qt key events into numeric key codes, and those codes into characters. Tecla_de joins the
 * results of Codigo_Tecla and Estado_Mayus with the event's text, while Es_Tecla_de_Control and
 * Caracter_de_Codigo need only the code. Nothing here keeps state, but the functions share one
 * numbering, so a code changed in one has to be changed in the others.
 */
#include "platform/teclas/teclas.h"

#include <QKeyEvent>

namespace vlm::platform {

int Codigo_Tecla(int k, bool numerico) {
    // The keypad goes first because Qt gives its keys the same values as the main block's: Key_5
    // is 96 + 5 = 101 here but 48 + 5 = 53 below.
    if (numerico) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9) return vk::Numerico0 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return vk::Multiplica;
        case Qt::Key_Plus: return vk::Suma;
        case Qt::Key_Minus: return vk::Resta;
        case Qt::Key_Period:
        case Qt::Key_Comma: return vk::Decimal;
        case Qt::Key_Slash: return vk::Divide;
        case Qt::Key_Enter: return vk::Intro;
        default: break;  // keypad navigation keys: as the main block's
        }
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 48 + (k - Qt::Key_0);
    // F3 gives 112 + 2 = 114. Qt's function keys above F24 fall through to 0.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vk::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vk::Retroceso;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the code stays 9 and only the shift bit tells them apart.
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Intro;
    case Qt::Key_Shift: return vk::Mayus;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return vk::Alt;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return vk::Esc;
    case Qt::Key_Space: return vk::Espacio;
    case Qt::Key_PageUp: return vk::RePag;
    case Qt::Key_PageDown: return vk::AvPag;
    case Qt::Key_End: return vk::Fin;
    case Qt::Key_Home: return vk::Inicio;
    case Qt::Key_Left: return vk::Izquierda;
    case Qt::Key_Up: return vk::Arriba;
    case Qt::Key_Right: return vk::Derecha;
    case Qt::Key_Down: return vk::Abajo;
    case Qt::Key_Insert: return vk::Insertar;
    case Qt::Key_Delete: return vk::Suprimir;
    // Punctuation: the key's own code whatever the shift state gives.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
    case Qt::Key_Ntilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // Shifted digits of the main block.
    case Qt::Key_Exclam: return 49;
    // Shift+2 on a US layout arrives as Key_At and gives 50, the code of the 2 key.
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    // Reached only from the main block, as the keypad's asterisk has already returned 106.
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_ParenRight: return 48;
    default: return 0;
    }
}

int Estado_Mayus(int m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= mayus::Shift;
    if (m & Qt::ControlModifier) s |= mayus::Ctrl;
    if (m & Qt::AltModifier) s |= mayus::Alt;
    return s;
}

Tecla Tecla_de(const QKeyEvent& e) {
    Tecla t;
    t.codigo = Codigo_Tecla(e.key(), e.modifiers() & Qt::KeypadModifier);
    t.mayus = Estado_Mayus(static_cast<int>(e.modifiers()));
    QString s = e.text();
    // Ctrl combinations and keys such as Esc can carry a control character as text; the print test
    // leaves texto empty for them.
    if (!s.isEmpty() && s.at(0).isPrint()) t.texto = s.toStdString();
    return t;
}

bool Es_Tecla_de_Control(int c) {
    // The ranges rely on the numbering: 33 to 46 starts just after the space (32), which therefore
    // counts as a typed character.
    return (c >= vk::F1 && c <= vk::F24) || (c >= vk::Numerico0 && c <= vk::Divide) ||
           (c >= vk::RePag && c <= vk::Suprimir) || c == vk::Mayus || c == vk::Control || c == vk::Alt ||
           c == vk::Esc || c == vk::Intro || c == vk::Tab || c == vk::Retroceso || c == 19 || c == 20;
}

std::string Caracter_de_Codigo(int c) {
    // These codes equal their ASCII characters, so 65 gives "A". Keypad codes must stay out: 97,
    // the keypad's 1, would come out as "a".
    if ((c >= 65 && c <= 90) || (c >= 48 && c <= 57) || c == vk::Espacio) return std::string(1, static_cast<char>(c));
    switch (c) {
    case 186: return ";";
    case 187: return "=";
    case 188: return ",";
    case 189: return "-";
    case 190: return ".";
    case 191: return "/";
    case 192: return "`";
    case 219: return "[";
    case 220: return "\\";
    case 221: return "]";
    case 222: return "'";
    default: return {};
    }
}

}  // namespace vlm::platform
