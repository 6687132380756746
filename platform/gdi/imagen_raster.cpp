#include "platform/gdi/imagen_raster.h"

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace vlm::platform {

bool Imagen_Tamaño(const std::string& ruta, int32_t& ancho, int32_t& alto) {
    QImageReader r(QString::fromStdString(ruta));
    const QSize s = r.size();
    if (!s.isValid() || s.isEmpty()) return false;
    ancho = s.width();
    alto = s.height();
    return true;
}

bool Imagen_Lee(const std::string& ruta, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ws, int32_t hs,
                Imagen_Rgb& fuera) {
    fuera = Imagen_Rgb{};
    if (w <= 0 || h <= 0 || ws <= 0 || hs <= 0) return false;
    QImageReader r(QString::fromStdString(ruta));
    const QSize s = r.size();
    if (!s.isValid()) return false;
    // The whole image at its own size is the only read that needs no option.
    if (x != 0 || y != 0 || w != s.width() || h != s.height()) r.setClipRect(QRect(x, y, w, h));
    if (ws != w || hs != h) r.setScaledSize(QSize(ws, hs));
    // What is delivered is bounded by the request, not by the file.
    r.setAllocationLimit(std::max(256, static_cast<int>((static_cast<qint64>(ws) * hs * 4) >> 20) + 16));
    QImage im = r.read();
    if (im.isNull()) return false;
    if (im.format() != QImage::Format_RGB32) im = im.convertToFormat(QImage::Format_RGB32);
    fuera.ancho = im.width();
    fuera.alto = im.height();
    fuera.px.resize(static_cast<std::size_t>(fuera.ancho) * fuera.alto);
    for (int f = 0; f < fuera.alto; ++f)
        std::memcpy(fuera.px.data() + static_cast<std::size_t>(f) * fuera.ancho, im.constScanLine(f),
                    static_cast<std::size_t>(fuera.ancho) * 4);
    return true;
}

}  // namespace vlm::platform
