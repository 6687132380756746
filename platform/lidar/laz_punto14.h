#pragma once
// The chunks of the point formats 6 to 8 of LAS 1.4 as LASzip's layered
// compression holds them: items POINT14, RGB14 and RGBNIR14 of version 3,
// each field of a chunk's points in a layer of its own with its own
// arithmetic coder, and the points predicted from the last one of their
// scanner channel.
#include <memory>

#include "platform/lidar/laz_decodificador.h"

namespace vlm::lidar::laz {

// A thread's decoder of the layered chunks of point format `formato` (6, 7 or 8).
std::unique_ptr<Bloques> Bloques_Capas(int formato);

}  // namespace vlm::lidar::laz
