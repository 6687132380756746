#pragma once
// The main window's side of the random-points toolbar (command 2152): the
// drawing replaced by each generated set, and the terrain model and contours
// run when the toolbar asks for them.
#include <cstdint>
#include <string>
#include <vector>

// Asks before the drawing's data go, then shows the toolbar (a second call
// while it is shown closes it).
void Puntos_aleatorios();

// The current drawing becomes the n points given (lists 1..n): contours,
// model, texts and polylines go; points drawn coloured by height; the view
// fitted to them.
void PtosAlea_GeneraPtosAleat1(std::int32_t nPtos, const std::vector<double>& X, const std::vector<double>& Y,
                               const std::vector<double>& Z, const std::vector<std::int16_t>& Cp);
// "Mdt", "Curv" or "Todo": the model, the contours or both; each asks its
// parameters the first time only.
void PtosAlea_OpcionElegida(const std::string& Name);
