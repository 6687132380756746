#pragma once
// The offscreen screen a Qt test binary runs on: a configuration file of
// Qt's offscreen platform, named by a binary that needs a screen of its own
// size through a namespace-scope Pantalla_de_Prueba (set before main runs);
// empty, the platform's default screen. The shared Qt test main reads it.
#include <string>

namespace vlm::test {

std::string& pantalla_offscreen();

struct Pantalla_de_Prueba {
    explicit Pantalla_de_Prueba(const char* configuracion) { pantalla_offscreen() = configuracion; }
};

}  // namespace vlm::test
