#pragma once
// The system clipboard as plain UTF-8 text. On X11 and Wayland the text lives
// as long as the program that put it there, so another copy of the program
// finds it only while this one runs.
#include <string>

namespace vlm::platform {

class Portapapeles {
public:
    virtual ~Portapapeles() = default;
    virtual void borra() = 0;
    virtual void pon_texto(const std::string& texto) = 0;
    virtual std::string texto() = 0;
};

// The process-wide clipboard: the one set with set_portapapeles, else the
// desktop's (which does nothing without a QGuiApplication).
Portapapeles& portapapeles();
Portapapeles* set_portapapeles(Portapapeles* p);

}  // namespace vlm::platform
