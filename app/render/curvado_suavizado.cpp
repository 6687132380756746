#include "app/render/curvado_suavizado.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "common/errores.h"
#include "app/render/colores_cota.h"
#include "app/render/curvado_color.h"
#include "app/render/paleta.h"
#include "app/render/estado_planta.h"
#include "app/render/geometria_vista.h"
#include "app/render/salida.h"
#include "app/render/teselas_planta.h"

namespace gdi = vlm::platform;

namespace vlm::render {

namespace {

void dibuja(gdi::Superficie& caja, std::string& paso) {
    auto& D = Dibujo_Actual;
    auto& T = D.Tri;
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
    if (T.ColorMaestras == 0) T.ColorMaestras = 0xC0BCC0;
    if (T.ColorFinas == 0) T.ColorFinas = 0xBCFF;
    Lote_Superficie lote(caja);
    Ritmo_Dibujo ritmo(caja, "", 0, 1);
    std::int64_t vertices = 0;
    std::int32_t dibujadas = 0;
    const std::int32_t n = std::min(C.NoCurvas, C.Cv.UBound());
    const double dx = Estado_Planta.Arrastre_DX, dy = Estado_Planta.Arrastre_DY;
    paso = "8a";
    // The lines are turned to pixels on the workers a batch at a time (the
    // same positions, line by line) and painted here in their order.
    constexpr std::int64_t kVertices_Tanda = std::int64_t{1} << 21;
    std::vector<std::vector<gdi::POINTAPI>> tanda;
    bool parar = false;
    for (std::int32_t j0 = 1; j0 <= n && !parar;) {
        std::int32_t j1 = j0;
        for (std::int64_t v = 0; j1 <= n && (j1 == j0 || v < kVertices_Tanda); ++j1)
            v += std::max<std::int32_t>(0, std::min(C.Cv[static_cast<std::size_t>(j1)].nVer,
                                                    C.Cv[static_cast<std::size_t>(j1)].Ver.UBound()));
        const std::size_t m = static_cast<std::size_t>(j1 - j0);
        if (tanda.size() < m) tanda.resize(m);
        En_Trozos(m, Trozos_de(m), [&](std::size_t i0, std::size_t i1, std::size_t) {
            for (std::size_t i = i0; i < i1; ++i) {
                const auto& L = C.Cv[static_cast<std::size_t>(j0) + i];
                const std::int32_t nv = std::min(L.nVer, L.Ver.UBound());
                auto& p = tanda[i];
                if (nv <= 1) continue;
                // The whole line, its last segment too (a closed line closes).
                p.resize(static_cast<std::size_t>(nv) + 1);
                for (std::int32_t k = 0; k <= nv; ++k) {
                    const auto& v = L.Ver[static_cast<std::size_t>(k)];
                    p[static_cast<std::size_t>(k)] = {vlm::Pantalla_X(v.X + dx), vlm::Pantalla_Y(v.Y + dy)};
                }
            }
        });
        for (std::int32_t j = j0; j < j1; ++j) {
            const auto& L = C.Cv[static_cast<std::size_t>(j)];
            auto& p = tanda[static_cast<std::size_t>(j - j0)];
            const bool maestra = es_cierto(L.Maest);
            caja.DrawWidth = maestra ? 2 : 1;
            paso = "8b";
            const std::int32_t nv = std::min(L.nVer, L.Ver.UBound());
            if (T.Contorno > 0) caja.ForeColor = 0xFFFFFF;
            else if (T.Contorno == 0) caja.ForeColor = L.Ver.UBound() >= 0 ? Color_por_Cota_Rango(L.Ver[0].z, zmax, zmin) : 0xFFFFFF;
            else caja.ForeColor = maestra ? T.ColorMaestras : T.ColorFinas;
            if (nv > 1) {
                paso = "14a";
                vertices += L.nVer;
                // The same pixels without the repeated ones, most of a
                // smoothed line's at full extent.
                const std::size_t np = Pdf_Salida.ON ? p.size() : gdi::Sin_Repetidos(p.data(), p.size());
                caja.Polyline(p.data(), static_cast<std::int32_t>(np));
                ++dibujadas;
                paso = "14b";
                if (Pdf_Salida.ON) Api_Polilinea(p, nv + 1, caja.ForeColor, caja.DrawWidth);
            }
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
    Estado_Planta.Curvado_N_Vertices = static_cast<std::int32_t>(std::min<std::int64_t>(vertices, INT32_MAX));
    caja.Refresh();
}

}  // namespace

void Dibuja_Curvado_Suavizado(gdi::Superficie& caja) {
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
            if (D.Tri.DibujarCurvado == 0 && D.Tri.Contorno == 0 && D.Tri.EstiloCurvas == 0) return;
            Estado_Planta.Curvado_N_Lineas = 0;
            const auto& C = D.Cv;
            if (C.NoCurvas == 0) return;
            std::int64_t suma = 0;
            const std::int32_t n = std::min(C.NoCurvas, C.Cv.UBound());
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
            if (auto* d = servicio_vista().draw) Dibujo_Curvado_Color1(*d, modo);
        },
        vlm::Informe_Central);
}

}  // namespace vlm::render
