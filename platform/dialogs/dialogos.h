#pragma once
// Message and input boxes of the system, with the original's style bits and
// answer codes. Every box the program shows goes through the current
// `Dialogos`, so a test can answer them (see dialogos_guion.h).
#include <string>

namespace vlm::platform {

// Style bits: buttons (low 3 bits), icon (16..64), default button (256, 512).
namespace msg {
inline constexpr int OK = 0;
inline constexpr int OKCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
}  // namespace msg

// Answer codes.
namespace resp {
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace resp

class Dialogos {
public:
    virtual ~Dialogos() = default;
    // Shows prompt with the buttons and icon of style; returns the answer code.
    virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
    // Asks for a text; the empty text when the user cancels.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& default_text) = 0;
};

// The answer codes of the buttons a style shows, left to right (1 to 3).
int botones_de_estilo(int style, int out[3]);
// The code of the style's default button (what Enter answers).
int boton_por_defecto(int style);

// The process-wide dialog service. Unless one was set, a Qt one when a
// QApplication exists, otherwise one that writes to stderr and answers the
// default button (and the default text).
Dialogos& dialogos();
// Installs `d` (not owned; nullptr goes back to the built-in one) and returns
// the previous one set, or nullptr.
Dialogos* set_dialogos(Dialogos* d);

}  // namespace vlm::platform
