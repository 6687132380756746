#pragma once
// State and services of the project files: the main window's variables that
// the work-file commands, the autosave and the undo levels keep, and what
// they ask of the main window and the other subsystems (replaceable hooks
// whose defaults do nothing harmful, so the commands run headless).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/carpetas.h"
#include "types/records.h"

namespace vlm {

struct Servicios_Proyecto {
    // Busy state of long operations: caption and flag (-1 cancels the
    // running command first); end.
    std::function<void(const std::string&, int)> Inicia;
    std::function<void()> Finaliza;
    // The read state of file operations (progress bar shown, menus off).
    std::function<void(bool)> Lectura;
    // Progress bar: minimum, maximum, value, shown.
    std::function<void(int, int, int, bool)> Progreso;
    // True when the user asked to stop the running process.
    std::function<bool(const std::string&, long, long)> Pregunta_Abortar;
    // Lets the window process waiting events.
    std::function<void()> DoEvents;
    // Redraw of the view, 3D view off, profile window hidden.
    std::function<void()> Redibuja;
    std::function<void()> Dibuja_3D_desactiva;
    std::function<void()> Oculta_Perfil;
    // Undo status controls: "X" label, undo icon, redo icon.
    std::function<void(bool)> Etiqueta_Deshacer;
    std::function<void(bool, bool)> Iconos_Deshacer;
    // The autosave's information label (shown with a text, hidden with "").
    std::function<void(const std::string&)> Informa;
    // Autosave interval dialog: the interval in and out (600 = "Desactivar").
    std::function<void(int&)> Autoguardado_Propiedades;
    // True while the program is busy in a way the autosave must wait for (a
    // long operation with its progress bar, a redraw).
    std::function<bool()> Pregunta_Ocupado;
    // Switches the minute clock of the autosave off for the rest of the run.
    std::function<void()> Reloj_Autoguardado_Para;
    // Compatibility notice window.
    std::function<void()> Compativilidad;
    // Prepares the empty drawing of a new project (one layer "Puntos", view
    // and tree refreshed); without it the least reset is done here.
    std::function<void(bool)> Inicia_Fichero_Vacio;
};

Servicios_Proyecto& servicios_proyecto();

}  // namespace vlm

// The main window's variables kept by these commands.
struct t_Estado_Proyecto {
    std::string Carpeta_Trabajo;   // folder of the current work file
    bool Cargando_Dibujo = false;  // a work file is being loaded
    bool Sin_Redibujar = false;    // the redraw stops after its first steps
    std::int32_t Obra_Actual = 1;  // current linear work
    bool Obra_Lineal_Visible = false;  // the plan view's linear-work overlay

    // Autosave.
    std::int16_t Minutos_Autoguardado = 1;
    std::int16_t Minutos_Contados = 0;
    bool Autoguardado_Pendiente = false;
    std::int32_t Contador_Redibujos = 10;
    std::int32_t Redibujos_Guardados = 0;
    bool Autoguardando = false;
    bool Aviso_Autoguardado_Dado = false;  // a failed autosave was told once

    // Undo.
    std::array<u_Velmora1, 21> Niveles_Deshacer{};
    std::int32_t Nivel_Deshacer = 0;
    std::int32_t Nivel_Maximo = 1;
    bool Aviso_Deshacer_Dado = false;  // "undo is off for this size" was told
};

extern t_Estado_Proyecto Estado_Proyecto;

namespace vlm {



// Back to the start-up state with the default services (tests).
void Proyecto_Reinicia();

// The project path carried by the main window's title: the text from its
// 15th character on, trimmed ("Velmora 2026 : /obra/plano.vel").
std::string Ruta_del_Titulo();
// Title "Velmora " + edition + sep + path (sep " : " after a save, ": " else).
void Pon_Titulo(const std::string& sep, const std::string& ruta);

// The program folder (where a new project "Dibujo_1" lives until saved).
std::string Carpeta_del_Programa();

// True when `ruta` lies in the program folder (a project with no saved file).
bool En_Carpeta_Programa(const std::string& ruta);

// The autosave copy of this running instance, in the per-user data folder.
std::string Ruta_Autoguardado();

}  // namespace vlm
