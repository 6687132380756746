#include "app/render/servicios_render.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/render/bloques.h"
#include "app/render/captura_dxf.h"
#include "app/render/polilineas.h"
#include "app/render/flechas.h"
#include "app/render/salida.h"
#include "app/render/vista_planta.h"

namespace gdi = vlm::platform;

namespace vlm::render {

namespace {

Servicios_Render por_defecto() {
    Servicios_Render s;
    s.MaximosyMinimos = MaximosyMinimos_Puntos;
    s.Dibuja_Tril_Todos = Tril_Bloque_Basico;
    s.Dibuja_Polilinea_Bloque = Polilinea_Bloque_Basica;
    s.Dibuja_Texto_Bloque = Texto_Bloque_Basico;
    s.Dxf_Guarda_Linea = ::Dxf_Guarda_Linea;
    s.Dxf_Guarda_Solido = ::Dxf_Guarda_Solido;
    return s;
}

// Pixel point of buffer point i moved by the insertion offset; false when
// the buffer has no such point.
bool pixel_bloque(std::int32_t i, gdi::POINTAPI& p) {
    const auto& P = Dibujo_Bloque.Pt;
    if (i < 0 || i > P.X.UBound() || i > P.Y.UBound()) return false;
    p.x = Pantalla_X(P.X[static_cast<std::size_t>(i)] + Insercion.X);
    p.y = Pantalla_Y(P.Y[static_cast<std::size_t>(i)] + Insercion.Y);
    return true;
}

void trazo(gdi::Superficie& caja, const Puntos_Salida& p, std::int32_t color) {
    if (p.size() < 2) return;
    const gdi::HPEN pl = gdi::CreatePen(gdi::PS_SOLID, caja.DrawWidth, color);
    const gdi::HGDIOBJ previa = caja.SelectObject(pl);
    caja.Polyline(p.data(), static_cast<std::int32_t>(p.size()));
    caja.SelectObject(previa);
    gdi::DeleteObject(pl);
    if (Pdf_Salida.ON) Api_Polilinea(p, static_cast<std::int32_t>(p.size()), color, 0);
}

}  // namespace

Servicios_Render& servicios_render() {
    static Servicios_Render s = por_defecto();
    return s;
}
void Servicios_Render_Reinicia() { servicios_render() = por_defecto(); }

void MaximosyMinimos_Puntos() {
    const auto& P = Dibujo_Actual.Pt;
    auto& Zm = Dibujo_Actual.Zm;
    const std::int32_t n = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
    bool primero = true;
    for (std::int32_t i = 1; i <= n; ++i) {
        const double x = P.X[static_cast<std::size_t>(i)], y = P.Y[static_cast<std::size_t>(i)];
        if (primero) {
            Zm.MaxX = Zm.MinX = x;
            Zm.MaxY = Zm.MinY = y;
            primero = false;
            continue;
        }
        Zm.MaxX = std::max(Zm.MaxX, x);
        Zm.MinX = std::min(Zm.MinX, x);
        Zm.MaxY = std::max(Zm.MaxY, y);
        Zm.MinY = std::min(Zm.MinY, y);
    }
}

void Tril_Bloque_Basico(gdi::Superficie& caja) {
    const auto& T = Dibujo_Bloque.Tr;
    const std::int32_t n = std::min({T.NoTri, T.V1.UBound(), T.V2.UBound(), T.V3.UBound()});
    for (std::int32_t t = 0; t <= n; ++t) {
        gdi::POINTAPI a, b, c;
        const auto k = static_cast<std::size_t>(t);
        if (!pixel_bloque(T.V1[k], a) || !pixel_bloque(T.V2[k], b) || !pixel_bloque(T.V3[k], c)) continue;
        trazo(caja, {a, b, c, a}, 65280);
    }
}

void Polilinea_Bloque_Basica(gdi::Superficie& caja, std::int32_t color, std::int16_t, bool hoja) {
    const auto& C = Dibujo_Bloque.Cn;
    const std::int32_t n = std::min(C.NoPoli, C.Cn.UBound());
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto& pol = C.Cn[static_cast<std::size_t>(i)];
        const std::int32_t capa = pol.Capa;
        const auto& capas = Dibujo_Bloque.Cp.Capas;
        if (capa >= 0 && capa <= capas.UBound() && !es_cierto(capas[static_cast<std::size_t>(capa)].activa)) continue;
        Puntos_Salida p;
        p.reserve(static_cast<std::size_t>(std::max(pol.nVer, 0)));
        for (std::int32_t k = 1; k <= pol.nVer && k <= pol.Ver.UBound(); ++k) {
            gdi::POINTAPI q;
            if (pixel_bloque(pol.Ver[static_cast<std::size_t>(k)], q)) p.push_back(q);
        }
        trazo(caja, p, color);
    }
    if (!hoja) return;
    // The sheet's panels hide what lies under them; their twelve corner
    // points then leave the count again.
    auto& P = Dibujo_Bloque.Pt;
    const std::int32_t base = P.nPtos - 12;
    if (base < 0) return;
    for (int r = 0; r < 3; ++r) {
        Puntos_Salida q(4);
        bool bien = true;
        for (int j = 0; j < 4; ++j) bien = pixel_bloque(base + 1 + 4 * r + j, q[static_cast<std::size_t>(j)]) && bien;
        if (!bien) continue;
        const gdi::HRGN rg = gdi::CreatePolygonRgn(q.data(), 4, gdi::WINDING);
        const gdi::HBRUSH b = gdi::CreateSolidBrush(caja.BackColor);
        if (rg) caja.FillRgn(rg, b);
        gdi::DeleteObject(b);
        if (rg) gdi::DeleteObject(rg);
        if (Pdf_Salida.ON) Api_Poligono_Relleno(q, 4, Blanco_Papel, gdi::WINDING);
    }
    P.nPtos = base;
}

void Texto_Bloque_Basico(gdi::Superficie& caja, const T_Texto& t) {
    const double EE = Dibujo_Actual.Zm.EE;
    if (EE <= 0 || t.Text.empty()) return;
    gdi::LOGFONT lf;
    lf.lfHeight = static_cast<std::int32_t>(std::nearbyint(1.6 * t.Alto / EE));
    if (lf.lfHeight < 1) return;
    // Angl is counter-clockwise in grads; escapement in tenths of a degree.
    lf.lfEscapement = static_cast<std::int32_t>(std::nearbyint(-t.Angl * 9));
    lf.lfFaceName = t.estilo.empty() ? "Arial" : t.estilo;
    const std::int32_t x = Pantalla_X(t.X1 + Insercion.X), y = Pantalla_Y(t.Y1 + Insercion.Y);
    const gdi::HFONT f = gdi::CreateFontIndirectA(lf);
    const gdi::HGDIOBJ previa = caja.SelectObject(f);
    caja.SetBkMode(gdi::TRANSPARENT);
    caja.TextOutA(x, y, t.Text);
    caja.SelectObject(previa);
    if (Pdf_Salida.ON) Api_Texto(t.Text, x, y, caja.ForeColor, f);
    gdi::DeleteObject(f);
}

void Instala_Primitivas() {
    auto& sm = servicio_vista();
    sm.Bloq_pinta = [](gdi::Superficie& caja, double X0, double Y0, double Z0, std::int32_t color, bool hoja) {
        Bloq_pinta(caja, X0, Y0, Z0, color, hoja);
    };
    // nullptr is the view itself; without one there is nothing to paint on.
    sm.Dibuja_Flechas_Pendiente = [](gdi::Superficie* caja, std::int16_t modo) {
        if (!caja) caja = servicio_vista().draw;
        if (caja) Dibuja_Flechas_Pendiente(*caja, modo);
    };
    Instala_Vista_Planta();  // points, zoom to extents, full extents
    Instala_Polilineas();    // the polylines, of the drawing and of blocks
}

}  // namespace vlm::render
