#pragma once
// Reading raster photos piecemeal: the size of an image file without
// decoding it, and one rectangle of it decoded straight at a lower
// resolution, so that a photo far larger than memory can be shown.
// Qt-free interface; the implementation is Qt's image reader.
#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"

namespace vlm::platform {

// Width and height in pixels; false when the file is not a readable image.
bool Imagen_Tamaño(const std::string& ruta, int32_t& ancho, int32_t& alto);
// The rectangle (x, y, w, h) of the image, in its pixels, delivered at
// ws × hs; decoders that can (JPEG) decode at the lower resolution directly.
// False (and `fuera` left empty) when the file cannot be read.
bool Imagen_Lee(const std::string& ruta, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ws, int32_t hs,
                Imagen_Rgb& fuera);

}  // namespace vlm::platform
