/*
 * Paints marks directly on a surface the caller gives, and copies the view's image to its backing
 * box and back. The base-point marks start from point 0 of the drawing and keep their pixel size
 * at any zoom. The contour highlight relies on the exclusive-or pen, so it can be removed without
 * a redraw as long as the view has not changed.
 */
#include "app/shell/vista/marcas_vista.h"

#include <algorithm>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "app/shell/vista/vista_zoom.h"

namespace gdi = vlm::platform;

std::int32_t Curva_Resaltada = 0;

namespace {

void marca(gdi::Superficie& caja, double X, double Y) {
    // Whole pixels are taken once, so that circle and cross share the same centre.
    const auto sx = static_cast<std::int16_t>(vlm::Pantalla_X(X));
    const auto sy = static_cast<std::int16_t>(vlm::Pantalla_Y(Y));
    caja.ForeColor = gdi::RGB(255, 0, 0);
    caja.Circle(sx, sy, 15);
    const gdi::POINTAPI a[2] = {{sx - 30, sy - 30}, {sx + 30, sy + 30}};
    const gdi::POINTAPI b[2] = {{sx - 30, sy + 30}, {sx + 30, sy - 30}};
    caja.Polyline(a, 2);
    caja.Polyline(b, 2);
}

// Returns false, leaving X and Y untouched, when the point arrays are empty.
bool punto_cero(double& X, double& Y) {
    const auto& P = Dibujo_Actual.Pt;
    if (P.X.UBound() < 0 || P.Y.UBound() < 0) return false;
    X = P.X[0], Y = P.Y[0];
    return true;
}

}  // namespace

void Dibuja_InsertaBloq(gdi::Superficie& caja) {
    double X = 0, Y = 0;
    try {
        if (punto_cero(X, Y)) marca(caja, X, Y);
    } catch (...) {
    }
}

void Dibuja_Insertar(gdi::Superficie& caja) {
    try {
        double X = 0, Y = 0;
        if (!punto_cero(X, Y)) return;
        // The offset is added in drawing units before the conversion to pixels, so it scales with
        // the zoom.
        marca(caja, X + Estado_Vista.Desplazamiento_Bloque[0], Y + Estado_Vista.Desplazamiento_Bloque[1]);
    } catch (const std::exception& e) {
        vlm::Informe_Central(std::string("Dibuja_Insertar - Error nº 5: ") + e.what(), "F_vlm");
    }
}

void Dibuja_1_Curva(gdi::Superficie& caja, std::int32_t n) {
    try {
        const auto& Cv = Dibujo_Actual.Cv;
        // Contours count from 1; a number outside the count or the array is ignored.
        if (Cv.NoCurvas <= 0 || n < 1 || n > Cv.NoCurvas || n > Cv.Cv.UBound()) return;
        const auto& c = Cv.Cv[static_cast<std::size_t>(n)];
        const std::int16_t modo = caja.DrawMode;
        caja.DrawMode = gdi::vbXorPen;
        const bool maestra = c.Maest != 0;
        const std::int32_t color = maestra ? Cv.Param.color_m : Cv.Param.color_F;
        if (c.nVer > 0) {
            // The vertex count is limited to what the array holds, from index 0: nVer 120 with an
            // upper bound of 99 gives 100.
            const std::int32_t nv = std::min(c.nVer, c.Ver.UBound() + 1);
            std::vector<gdi::POINTAPI> p(static_cast<std::size_t>(nv));
            for (std::int32_t k = 0; k < nv; ++k) {
                const auto& v = c.Ver[static_cast<std::size_t>(k)];
                p[static_cast<std::size_t>(k)] = {vlm::Pantalla_X(v.X), vlm::Pantalla_Y(v.Y)};
            }
            // Two strokes of different widths leave a hollow double line.
            for (const std::int32_t ancho : {maestra ? 2 : 1, maestra ? 4 : 3}) {
                // The wide stroke cancels the narrow one where they overlap: 4 over 2, or 3 over
                // 1, leaves one pixel on each side.
                const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, ancho, color);
                const gdi::HGDIOBJ previa = caja.SelectObject(pen);
                caja.Polyline(p.data(), nv);
                // The pen must be out of the surface before it is deleted, as GDI requires.
                caja.SelectObject(previa);
                gdi::DeleteObject(pen);
            }
        }
        caja.DrawMode = modo;
        Curva_Resaltada = n;
    } catch (const std::exception& e) {
        vlm::Informe_Central(std::string("Dibuja 1 curva - Error nº 5: ") + e.what(), "F_vlm");
    }
}

void Dibujo_copia_1() {
    auto& v = vlm::servicio_vista();
    if (v.draw && v.imagen) gdi::BitBlt(*v.imagen, 0, 0, v.draw->Ancho(), v.draw->Alto(), *v.draw, 0, 0, gdi::SRCCOPY);
}

void Dibujo_repon_1() {
    auto& v = vlm::servicio_vista();
    if (v.draw && v.imagen) {
        // Uses the backing box's size; the refresh then shows the restored image.
        gdi::BitBlt(*v.draw, 0, 0, v.imagen->Ancho(), v.imagen->Alto(), *v.imagen, 0, 0, gdi::SRCCOPY);
        v.draw->Refresh();
    }
}
