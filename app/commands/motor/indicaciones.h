#pragma once
// Prompts of interactive commands: the hint beside the pointer (the command's
// icon and a label with its caption or the prompt of its step) and the
// pending prompt of the next step. The prompt texts are fixed Spanish texts.
#include <cstdint>
#include <functional>
#include <string>
#include "app/core/servicios/area_dibujo.h"

namespace vlm::ordenes {

// Installs the hint (empty members do nothing) and returns the previous one.
Pista Pon_Pista(Pista p);

// The prompt of a first-step or a second-step code; empty when it is no code.
std::string Indicacion_Primera(const std::string& codigo);
std::string Indicacion_Segunda(const std::string& codigo);

}  // namespace vlm::ordenes

// Fills the hint for a command: its caption (number looked up in the command
// table), its icon, the prompt of the first code (opening the command box for
// "1" and "1S") and the pending prompt from the second code. On return first
// holds the last prompt resolved. A missing icon shows no picture and the
// prompts go on.
void Etiqueta_Ico(std::int32_t numero, std::string& first, const std::string& second);
