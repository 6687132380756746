#pragma once
// The dialog of the heights taken from texts ("Cotas de Textos"): the offset
// from a point to its height text, as the user's example measured it, and the
// tolerance of the search, confirmed or typed by the user.
#include <cstdint>

// DesfaseX/DesfaseY in: the measured offsets; out: the accepted ones.
// The tolerance offered is a tenth of the drawing's first text's height
// (the remembered "T" of "Cotas" when that text has no height); the
// accepted one is remembered. Cancelado becomes -1 on a cancel, the offsets unchanged.
void Cotas_a_Textos(double& DesfaseX, double& DesfaseY, double& Tolerancia, std::int16_t& Cancelado);
