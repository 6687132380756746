#pragma once
// Zoom to the extents of every drawing of the project: each drawing of the
// kinds taken is made current, fitted and stored back with its new view; the
// drawing current before is current again at the end. Qt-free.
#include <cstdint>

// Cross-sections only: -1 takes only "PERFIL" drawings; 0 the plans,
// profiles, sections, blocks, longitudinal profiles and sheets.
void Zoom_Perfiles(std::int16_t solo_perfiles);
