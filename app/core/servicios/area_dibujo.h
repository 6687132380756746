#pragma once
// What the view, the command box, the step hints and the tool-window openers
// ask of the drawing area and the main window around it, which fill them at
// start-up. Empty hooks skip.
#include <cstdint>
#include <functional>
#include <string>

namespace vlm {

// What the view asks of the window around it: the key handler the pan
// relays call (the command engine's), the menu page turned by the wheel over
// the daz bar, the pointer of the area. Empty hooks skip.
struct Servicios_Vista_Dibujo {
    std::function<void(std::int16_t codigo, std::int16_t shift)> Tecla_Abajo;
    std::function<void(std::int16_t pagina)> Menu_Pagina_Abre;
    std::function<void(std::int32_t cursor)> Puntero_Pon;  // 0 default, 1 hand, 2 zoom+, 3 zoom-, 4 window
    std::function<void()> Informacion_Oculta;               // FraInf hidden, timerInf stopped
    std::function<void()> Dos_Puntos_Redibuja;              // two-point feedback on the new view
};

}  // namespace vlm

namespace vlm::ordenes {

// What the hint shows, provided by the drawing area.
struct Pista {
    std::function<void(const std::string&)> Caption;       // labInforma's caption
    std::function<bool(const std::string&)> Imagen_Carga;  // icon file into picImagen; false: not loaded
    std::function<void()> Imagen_Quita;                     // picImagen without picture
    std::function<void()> Fuera_de_Vista;                   // hint above the drawing area until placed
};

// What the command box needs of the drawing area and the engine.
struct Servicios_Caja {
    std::function<std::int32_t(double)> Pantalla_X, Pantalla_Y;  // world to drawing-area pixels
    std::function<void(int boton, int mayus, float x, float y)> draw_MouseMove, draw_MouseUp;
    std::function<void(std::int16_t)> Orden_Anula;   // cancel the running command
    std::function<void()> Informacion_Oculta;         // hide FraInf and stop its timer
    std::function<void(const std::string& prompt)> Comando_Enciende;  // the strip shows a prompt
};

// The library windows behind the openers, installed at start-up by the
// libraries that hold them. An unset one tells the user the window is not
// in this build and changes nothing.
struct Ventanas_Herramientas {
    std::function<void(std::int16_t& numero)> Comando;  // command finder: the number picked, 0 for none
    std::function<void()> Registro;                     // settings reset window
    // Resources window: "F12", the path of an example picked, or "".
    std::function<std::string(std::int16_t conectado)> Recursos;
    std::function<void(const std::string& ruta)> Abre_Obra;  // opens a work file and redraws
    std::function<void()> A_Configuracion;                   // interface configuration window
    std::function<void()> A_Propiedades_rapidas;             // quick-properties window
    std::function<std::int16_t()> Conectado;                 // the program-wide connection flag
};

}  // namespace vlm::ordenes
