#pragma once
// The drawing's raster photo in the plan view: loading it with its world
// file (or a provisional placement fitted to the drawing), showing and
// hiding it, re-centring it, turning it by steps, and painting it under the
// entities. The placement lives in T_Foto (foto_mundo.h).
//
// The photo is never decoded whole: the painter reads only the part the
// view shows, at the resolution the zoom needs (a power-of-two reduction),
// keeps one piece per zoom level and paints it through one transform, turn
// included, so a 20000 × 20000 photo costs a few screens of memory.
#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"

// Command 6021 and the reload of a drawing whose photo is pending.
void Foto_Ráster_Inserta();
// Loads the image file (size and overview); false when it cannot be read.
bool Foto_Mete(const std::string& ruta);
// Finds and reads the world file of the photo; estado as the status of the
// search (0 found, 1 none, 2 no folder).
void Foto(const std::string& ruta, std::int16_t& estado);
// Writes the placement under the given world-file name.
void Foto_Duplica_Datos(const std::string& ruta);
// A placement that fits the photo's width to the drawing's extents when the
// data are unusable; otherwise the world file is written again.
void Foto_Provisional();
// Command 6033 (asks first), 6022.
void Foto_Centra();
void Foto_Ráster_activa();
// The angle reduced as the turn keeps it (above 400 less 400, at most three
// times); the turn itself is painted by the transform.
void Foto_Rota(double& angulo);
// Rotacion += incremento about the daz-left corner; world file; redraw.
void Foto_Gira(double incremento);
// Paints the photo into the surface (the view by default).
void Foto_Pinta(vlm::platform::Superficie& caja);
void Foto_Pinta();

namespace vlm::render {

// The photo step of the redraw installed (servicio_vista().Foto_Pinta).
void Instala_Foto();
// Pieces read so far and the bytes they hold (benchmarks, tests).
struct Foto_Cache_Estado {
    int lecturas = 0;
    std::size_t bytes = 0;
    int nivel = -1;  // reduction 2^nivel of the last paint
};
Foto_Cache_Estado Foto_Cache();
void Foto_Cache_Vacia();

}  // namespace vlm::render
