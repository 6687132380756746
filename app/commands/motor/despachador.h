#pragma once
// The dispatcher frame every command number runs in: count and log, status
// panel, undo level, repairs of the entity arrays, busy mark, the command's
// branch, then autosave and the report of errors the libraries logged.
//
// Busy is a nesting depth: a branch may run another command (a nested call
// runs its own frame), but only the outermost call lets events through
// before it starts, clears the busy mark, autosaves and reports the
// libraries' errors, so an autosave never catches a half-changed drawing.
// An error in a branch is reported and the busy mark is cleared all the
// same, so the drawing area keeps answering clicks.
//
// Branches are registered by the command tables, with a flag telling
// whether the command changes the drawing: only those take an undo level
// (pans, zooms, help and web pages do not push the edit history out).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vlm::ordenes {

enum class Modifica : bool { No = false, Si = true };

// Exact code; a later registration of the same code replaces the earlier.
// An empty branch is a code the dispatcher knows that runs only its common
// steps: no command of its own to offer.
void Registra_Rama(const std::string& codigo, std::function<void()> rama, Modifica modifica);
// Every code that sorts between desde and hasta (text order), tried after
// the exact codes, in the order registered; first match wins.
void Registra_Rango(const std::string& desde, const std::string& hasta, std::function<void(const std::string&)> rama,
                    Modifica modifica);
void Ramas_Reinicia();
bool Hay_Rama(const std::string& codigo);
// The exact codes with a routine of their own, in text order; the ranges as
// (desde, hasta) in the order registered.
std::vector<std::string> Ramas_Exactas();
std::vector<std::pair<std::string, std::string>> Rangos_Registrados();

// The frame (installed as the dispatcher by Instala_Motor_Ordenes).
void Despacha_Orden(const std::string& codigo);

// Leaves the running branch at once: no autosave, no library-error report.
[[noreturn]] void Salida_Inmediata();
// 3D commands: leaves as Salida_Inmediata when the drawing has no points;
// otherwise switches the 3D view on when it is off.
void Vista_3D_Asegura();

// -1 semantics of the busy mark: a command of the dispatcher runs.
bool Orden_En_Curso();
// A dispatched command that changes the drawing is running (its branch is
// below the caller): a redraw now is that command's, showing what it made.
bool Orden_Modifica_En_Curso();
int Profundidad_Ordenes();
// The step label of the innermost running frame (for its error message).
void Paso_Orden(const std::string& paso);

// The codes that never record an undo level, whatever their branch says.
bool Sin_Deshacer(const std::string& codigo);

// The dispatcher, the cancel's share of the engine, the command box's hand-
// over and the command service installed; the built-in branches (keys that
// change data) registered.
void Instala_Motor_Ordenes();
// Everything back to start (tests): interaction state, branches, steps,
// facade, dispatcher removed.
void Motor_Reinicia();

}  // namespace vlm::ordenes

// The command log in the settings (area "Errores").
void Orden_Registra(const std::string& codigo, const std::string& texto);
