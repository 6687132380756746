#pragma once
// The program's composition root: every provider of every service and of the
// command engine's facade is installed here, once, in the order they build on
// each other. main() calls it, and so do the program's tests, so what a test
// sees is what the user gets.
#include <memory>

#include "app/core/servicios/ganchos.h"

class F_vlm;

namespace vlm {

class Estado_Ventana_Qt;

// What the installation keeps alive while the window lives.
struct Programa_Instalado {
    std::unique_ptr<Estado_Ventana_Qt> estado;  // status strip, progress bar, pointers of the busy state
    Programa_Instalado();
    Programa_Instalado(Programa_Instalado&&) noexcept;
    Programa_Instalado& operator=(Programa_Instalado&&) noexcept;
    ~Programa_Instalado();
};

// Installs the services of the program around the main window w (created,
// not loaded yet). The window's load installs what needs its widgets.
Programa_Instalado Instala_Programa(F_vlm& w);

// Every table of hooks of the program (the services and the engine's tables
// kept in the shell, the commands and the renderers), each hook by name with
// whether it is filled now.
Lista_Tablas Ganchos_Programa();

}  // namespace vlm
