#include "platform/gdi/imagen_raster.h"

#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QList>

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
    const bool recorta = x != 0 || y != 0 || w != s.width() || h != s.height();
    const bool escala = ws != w || hs != h;
    // The cut and the reduction are asked of the format's reader where it
    // does them itself; otherwise they are done here on the decoded picture,
    // in the same order and the same way. A palette picture's pixels may
    // name colours its palette lacks (a cut-short file leaves them unset),
    // and Qt's scaling looks them up unchecked: the palette is completed
    // first, so the reduction never runs on the raw decoded picture.
    const bool corta_el_lector = recorta && r.supportsOption(QImageIOHandler::ClipRect);
    const bool escala_el_lector =
        escala && r.supportsOption(QImageIOHandler::ScaledSize) && (!recorta || corta_el_lector);
    if (corta_el_lector) r.setClipRect(QRect(x, y, w, h));
    if (escala_el_lector) r.setScaledSize(QSize(ws, hs));
    // What is delivered is bounded by the request, not by the file.
    r.setAllocationLimit(std::max(256, static_cast<int>((static_cast<qint64>(ws) * hs * 4) >> 20) + 16));
    QImage im = r.read();
    if (im.isNull()) return false;
    if (im.format() == QImage::Format_Indexed8 || im.format() == QImage::Format_Mono ||
        im.format() == QImage::Format_MonoLSB) {
        // An empty palette is Qt's grey ramp or black and white: left so.
        const qsizetype n = im.format() == QImage::Format_Indexed8 ? 256 : 2;
        QList<QRgb> paleta = im.colorTable();
        if (!paleta.isEmpty() && paleta.size() < n) {
            paleta.resize(n, qRgb(0, 0, 0));
            im.setColorTable(paleta);
        }
    }
    if (recorta && !corta_el_lector) im = im.copy(QRect(x, y, w, h));
    if (escala && !escala_el_lector) im = im.scaled(QSize(ws, hs), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
