#pragma once
// State of the project files: the main window's variables that the
// work-file commands, the autosave and the undo levels keep. What they ask
// of the main window and the other subsystems is in the services
// (app/core/servicios).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/carpetas.h"
#include "types/records.h"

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
    std::int32_t Redibujos_Guardados = 0;  // the redraw count (Banderas) when the autosave last came due
    bool Autoguardando = false;
    bool Aviso_Autoguardado_Dado = false;  // a failed autosave was told once
    // A long command holds the autosave back from its start to every way out,
    // its dialogs included, so no copy catches its drawings half made.
    bool Autoguardado_Retenido = false;

    // Undo.
    std::array<u_Velmora1, 21> Niveles_Deshacer{};
    std::int32_t Nivel_Deshacer = 0;
    std::int32_t Nivel_Maximo = 1;
    // The drawing the levels were taken of (its place in the store, its kind
    // and name): a level is never put back into another drawing.
    std::int32_t Dibujo_Deshacer = -1;
    std::string Clase_Deshacer, Nombre_Deshacer;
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

// The program folder.
std::string Carpeta_del_Programa();

// True when `ruta` names no saved file of the user: a bare name (a new
// project has no path until it is saved) or a file of the program folder.
bool En_Carpeta_Programa(const std::string& ruta);

// The autosave copy of this running instance, in the per-user data folder:
// a name no copy has, whose lock (Cerrojo_de_Copia) this instance holds.
std::string Ruta_Autoguardado();
// A clean close: the lock beside this instance's copy goes with it (the
// copy itself was removed); a later call takes a name afresh.
void Suelta_Ruta_Autoguardado();
// The lock file beside a copy: held by the instance that writes the copy.
std::string Cerrojo_de_Copia(const std::string& copia);

}  // namespace vlm
