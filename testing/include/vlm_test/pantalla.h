#pragma once
// The offscreen screen a Qt test binary runs on: a configuration file of
// Qt's offscreen platform, named by a binary that needs a screen of its own
// size through a namespace-scope Pantalla_de_Prueba (set before main runs);
// empty, the platform's default screen. With it, the scale of a high-DPI
// desktop (Qt's scale factor, "1.5"); empty, none. The shared Qt test main
// reads both.
#include <string>

namespace vlm::test {

std::string& pantalla_offscreen();
std::string& escala_pantalla();

struct Pantalla_de_Prueba {
    explicit Pantalla_de_Prueba(const char* configuracion, const char* escala = "") {
        pantalla_offscreen() = configuracion;
        escala_pantalla() = escala;
    }
};

}  // namespace vlm::test
