#pragma once
// LiDAR clouds into the project: a LAZ or LAS file, whole or clipped to a
// closed polyline of the current drawing, becomes a new plan drawing with
// one layer per class of the points kept in the preview window.
#include <cstdint>
#include <string>

// The cloud at `ruta` (empty: the user chooses it) clipped to polyline `pol`
// (0: the whole cloud). Nothing changes when no point comes back.
void Laz_Pol(std::string& ruta, std::int32_t& pol);

// The E57 cloud at `ruta` (empty: the user chooses it) converted beside
// itself and imported as Laz_Pol imports the whole cloud.
void E57(std::string& ruta);

// The status line after an import: the points that came in, of the points
// of the ticked classes, and the spacing of the filter (0: none).
std::string Resumen_Importacion_Lidar(std::int64_t importados, std::int64_t marcados, double espaciado);

namespace vlm::topografia {
// 1421 (a picked closed polyline), 1422 (the whole cloud) and 1428 (E57,
// also the Q key) with the hook it runs.
void Instala_Ordenes_Lidar();
}  // namespace vlm::topografia
