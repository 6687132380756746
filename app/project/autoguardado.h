#pragma once
#include <string>
// Autosave and recovery. Every few minutes of work the whole project is
// written to this instance's copy in the per-user data folder; a clean close
// deletes it, so a copy found at start-up means the last run ended badly.

// The minute tick of the main window's clock.
void timerAutoG_Timer();
// Runs a due autosave when the program is idle (after a command).
void Guardadolo();
// Writes the autosave copy.
void Autoguardado_Graba();
// Command 1204: the interval dialog.
void Autoguardado_Intervalo();
// The recovery offer (command 1102 and the start-up).
void Leer_Bak();
// The compatibility notice after a run that did not close cleanly.
void Aviso_compativilidad();

namespace vlm {
// At a clean close: deletes this instance's copy and a recovered one.
void Autoguardado_Cierre();
// After the project was saved to ruta: the copies go as at a clean close
// (the file holds the work; the clock copies later work again), and ruta is
// the name a later recovery gives.
void Autoguardado_Guardado(const std::string& ruta);
// The newest copy of an earlier run that ended badly, or empty.
std::string Autoguardado_Huerfano();
// Removes the copies of earlier runs that ended badly but `salvo`.
void Autoguardado_Quita_Huerfanos(const std::string& salvo);
}  // namespace vlm
