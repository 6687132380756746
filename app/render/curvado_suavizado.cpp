/*
 * Paints the stored contour polylines, in contrast to cutting triangles on each redraw. dibuja
 * takes the lines in batches: it measures them, converts their vertices to pixels in parallel,
 * then paints them one by one in stored order. Its step label paso is shared with
 * Dibuja_Curvado_Suavizado, which puts it in the error report. The other two functions count the
 * stored vertices without drawing, and pass the colour-band painting to the current view surface.
 */
#include "app/render/curvado_suavizado.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "app/render/colores_cota.h"
#include "app/render/curvado_color.h"
#include "app/render/estado_planta.h"
#include "app/render/geometria_vista.h"
#include "app/render/paleta.h"
#include "app/render/salida.h"
#include "app/render/teselas_planta.h"
#include "common/errores.h"

namespace gdi = vlm::platform;

namespace vlm::render {

namespace {

// paso is updated before each stage, so after an exception it still names the last one reached.
void dibuja(gdi::Superficie& caja, std::string& paso) {
    auto& D = Dibujo_Actual;
    const auto& T = D.Tri;
    const auto& C = D.Cv;
    paso = "1";
    if (C.NoCurvas == 0 || D.Tr.NoTri < 0) return;
    if (Vista_3D.ON && T.Contorno > 0) return;
    if (D.Tr.V1.UBound() < 0) return;
    if (caja.ScaleWidth() <= 0 || caja.ScaleHeight() <= 0) return;
    paso = "2";
    double zmax = 0, zmin = 0;
    Rango_Alturas_MDT(zmax, zmin);
    paso = "5";
    if (T.Contorno == 0 && Paleta_Actual.N == 0) Paleta_Construye(true);
    paso = "8";
    const std::int32_t color_maestras = vlm::Color_Maestras_Mostrado(T), color_finas = vlm::Color_Finas_Mostrado(T);
    Lote_Superficie lote(caja);
    Ritmo_Dibujo ritmo(caja, "", 0, 1);
    std::int64_t vertices = 0;
    std::int32_t dibujadas = 0;
    const std::int32_t n = std::min(C.NoCurvas, C.Cv.UBound());
    // The drag offset is in model units and is added before the conversion to pixels.
    const double dx = Estado_Planta.Arrastre_DX, dy = Estado_Planta.Arrastre_DY;
    paso = "8a";
    // The lines are turned to pixels on the workers a batch at a time (the
    // same positions, line by line) and painted here in their order. The
    // batch is one array, line after line (line i from desde[i]), kept from
    // batch to batch: a vector a line, grown on each worker, leaves the heap
    // scattered with freed room as large as the batch several times over.
    constexpr std::int64_t kVertices_Tanda = std::int64_t{1} << 21;
    std::vector<gdi::POINTAPI> tanda;
    std::vector<std::size_t> desde;
    bool parar = false;
    // Vertices run from 0 to the value returned, so a line with nv = 4 has five points. The clamp
    // keeps a count larger than its array from reading past the end.
    const auto vertices_de = [&](std::int32_t j) {
        const auto& L = C.Cv[static_cast<std::size_t>(j)];
        return std::max<std::int32_t>(0, std::min(L.nVer, L.Ver.UBound()));
    };
    for (std::int32_t j0 = 1; j0 <= n && !parar;) {
        std::int32_t j1 = j0;
        desde.assign(1, 0);
        // The first line is taken whatever its size, so a line above the limit forms its own batch
        // and the outer loop still advances. Lines of 1,500,000 and 1,000,000 go together: the
        // total is tested before a line is added, so a batch can pass the limit by part of its
        // last line.
        for (std::int64_t v = 0; j1 <= n && (j1 == j0 || v < kVertices_Tanda); ++j1) {
            const std::int32_t nv = vertices_de(j1);
            v += nv;
            // The whole line, its last segment too (a closed line closes).
            desde.push_back(desde.back() + (nv > 1 ? static_cast<std::size_t>(nv) + 1 : 0));
        }
        const std::size_t m = static_cast<std::size_t>(j1 - j0);
        // Grown to the exact batch, the old room let go first: doubling would
        // hold both arrays at once, at the command's peak.
        if (tanda.capacity() < desde.back()) std::vector<gdi::POINTAPI>().swap(tanda);
        tanda.resize(desde.back());
        // Each worker writes only between desde[i] and desde[i + 1] of its own lines, so the
        // shared array needs no lock. It must not be resized until they finish.
        En_Trozos(m, Trozos_de(m), [&](std::size_t i0, std::size_t i1, std::size_t) {
            for (std::size_t i = i0; i < i1; ++i) {
                const auto& L = C.Cv[static_cast<std::size_t>(j0) + i];
                gdi::POINTAPI* p = tanda.data() + desde[i];
                const std::size_t np = desde[i + 1] - desde[i];
                for (std::size_t k = 0; k < np; ++k) {
                    const auto& v = L.Ver[k];
                    p[k] = {vlm::Pantalla_X(v.X + dx), vlm::Pantalla_Y(v.Y + dy)};
                }
            }
        });
        for (std::int32_t j = j0; j < j1; ++j) {
            const auto& L = C.Cv[static_cast<std::size_t>(j)];
            const std::size_t i = static_cast<std::size_t>(j - j0);
            gdi::POINTAPI* p = tanda.data() + desde[i];
            const std::size_t np0 = desde[i + 1] - desde[i];
            const bool maestra = es_cierto(L.Maest);
            caja.DrawWidth = maestra ? 2 : 1;
            paso = "8b";
            const std::int32_t nv = std::min(L.nVer, L.Ver.UBound());
            // Positive Contorno paints white, zero takes the colour from the height of the line's
            // first vertex, and negative uses the fine and master colours.
            if (T.Contorno > 0) caja.ForeColor = 0xFFFFFF;
            else if (T.Contorno == 0) caja.ForeColor = L.Ver.UBound() >= 0 ? Color_por_Cota_Rango(L.Ver[0].z, zmax, zmin) : 0xFFFFFF;
            else caja.ForeColor = maestra ? color_maestras : color_finas;
            if (nv > 1) {
                paso = "14a";
                vertices += L.nVer;
                // The same pixels without the repeated ones, most of a
                // smoothed line's at full extent.
                const std::size_t np = Pdf_Salida.ON ? np0 : gdi::Sin_Repetidos(p, np0);
                caja.Polyline(p, static_cast<std::int32_t>(np));
                ++dibujadas;
                paso = "14b";
                if (Pdf_Salida.ON) Api_Polilinea(Puntos_Salida(p, p + np0), nv + 1, caja.ForeColor, caja.DrawWidth);
            }
            // Zero passes this test too, so the first question can come before a line has been
            // drawn. parar carries the stop out to the batch loop.
            if (dibujadas % 100 == 0 && ritmo.Paso(0)) {
                parar = true;
                break;
            }
        }
        j0 = j1;
    }
    paso = "14c";
    caja.DrawWidth = 1;
    Estado_Planta.Curvado_N_Lineas = C.NoCurvas;
    // Adds up only the lines drawn before any stop, while the line count above is the model's
    // total. The sum is kept in 64 bits and capped on storing.
    Estado_Planta.Curvado_N_Vertices = static_cast<std::int32_t>(std::min<std::int64_t>(vertices, INT32_MAX));
    caja.Refresh();
}

}  // namespace

void Dibuja_Curvado_Suavizado(gdi::Superficie& caja) {
    // Declared outside the try so that the handler can still read it.
    std::string paso = "1";
    try {
        dibuja(caja, paso);
    } catch (...) {
        vlm::detail::informa_seguro(vlm::Informe_Central, "Dibuja curvado " + paso + " - Error nº ",
                                    std::current_exception());
    }
}

void Curvado_Numero_Vertices() {
    vlm::Atrapa(
        "Curvado_Numero_Vertices - Error nº ",
        [] {
            const auto& D = Dibujo_Actual;
            // With all three settings at zero the earlier counts stay as they were.
            if (D.Tri.DibujarCurvado == 0 && D.Tri.Contorno == 0 && D.Tri.EstiloCurvas == 0) return;
            Estado_Planta.Curvado_N_Lineas = 0;
            const auto& C = D.Cv;
            if (C.NoCurvas == 0) return;
            std::int64_t suma = 0;
            const std::int32_t n = std::min(C.NoCurvas, C.Cv.UBound());
            // Sums the stored counts as they are, including lines too short for dibuja to paint.
            for (std::int32_t j = 1; j <= n; ++j) suma += C.Cv[static_cast<std::size_t>(j)].nVer;
            Estado_Planta.Curvado_N_Lineas = C.NoCurvas;
            Estado_Planta.Curvado_N_Vertices = static_cast<std::int32_t>(std::min<std::int64_t>(suma, INT32_MAX));
        },
        vlm::Informe_Central);
}

void Dibuja_Curvado_Color(std::int16_t modo) {
    vlm::Atrapa(
        "Dibuja_Curvado_Color - Error nº ",
        [modo] {
            // Without a current drawing surface nothing is done.
            if (auto* d = servicio_vista().draw) Dibujo_Curvado_Color1(*d, modo);
        },
        vlm::Informe_Central);
}

}  // namespace vlm::render
