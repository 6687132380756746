/*
 * Paints the polylines held in Dibujo_Bloque, shifted by Insercion, on a given surface.
 * Dibuja_Polilinea_Bloque checks layer and array bounds before it passes a polyline to una, which
 * picks a stroke, hatch, fill, circle or arc from the code in Ver[0]. Apart from figura, the
 * painters first call lista for the screen points, then draw them and, while Pdf_Salida.ON, send
 * the same shape to the page. The points sit in one shared buffer and the pen settings stay on the
 * surface between polylines, so the order of calls matters. Repairs of codes and vertex counts are
 * written back, so they affect later passes too.
 */
#include "app/render/polilineas_bloque.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/render/caras_3d.h"
#include "app/render/circulos_puntos.h"
#include "app/render/polilineas.h"
#include "app/render/salida.h"
#include "common/errores.h"

namespace gdi = vlm::platform;
using vlm::Pantalla_X;
using vlm::Pantalla_Y;

namespace {

constexpr std::int32_t kBlanco = 0xFFFFFF, kGris = 0x808080;

// One point list serves every polyline; each call of lista overwrites it, so its points must be
// used before the next call.
Puntos_Salida& buffer() {
    static Puntos_Salida b;
    return b;
}

// The context of one pass. It holds the surface and the point list by reference, so it must not
// outlive them; the insertion colour is a copy.
struct Bloque {
    gdi::Superficie& caja;
    std::int32_t insercion;
    Puntos_Salida& pts;

    // The screen points up to the first vertex that names no point of the
    // buffer (stored as the buffer's vertex count, a repair of its own).
    std::int32_t lista(udt_Conexion& pol, bool extiende) {
        const auto& P = Dibujo_Bloque.Pt;
        // The smallest of the declared count and both array bounds, so an index from 1 to nP can
        // be read in X and in Y.
        const std::int32_t nP = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
        pts.resize(static_cast<std::size_t>(std::max(pol.nVer, 0)));
        const double dx = Insercion.X, dy = Insercion.Y;
        double* E = Transitorio.Extension_Bloques;  // max X, min X, max Y, min Y
        std::int32_t k = 0;
        for (std::int32_t v = 1; v <= pol.nVer; ++v) {
            const std::int32_t p = pol.Ver[static_cast<std::size_t>(v)];
            // With nVer = 5 and Ver[3] = 0, two points are kept and nVer becomes 2. A bad first
            // vertex leaves nVer at 0, and the caller then skips that polyline in later passes.
            if (p > nP || p < 1) {
                pol.nVer = v - 1;
                break;
            }
            const double X = P.X[static_cast<std::size_t>(p)] + dx, Y = P.Y[static_cast<std::size_t>(p)] + dy;
            pts[static_cast<std::size_t>(k++)] = {Pantalla_X(X), Pantalla_Y(Y)};
            if (!extiende) continue;
            // Four zeros stand for no extent yet, so the first point sets both ends: (100, 50)
            // gives 100, 100, 50, 50, and a following (80, 70) gives 100, 80, 70, 50. Without this
            // the origin would count as part of the extent.
            if (E[0] == 0 && E[1] == 0 && E[2] == 0 && E[3] == 0) {
                E[0] = E[1] = X;
                E[2] = E[3] = Y;
            } else {
                E[0] = std::max(E[0], X);
                E[1] = std::min(E[1], X);
                E[2] = std::max(E[2], Y);
                E[3] = std::min(E[3], Y);
            }
        }
        // Cuts the list to the points really written, since it was sized for every vertex and a
        // bad one may have ended the loop early.
        pts.resize(static_cast<std::size_t>(k));
        return k;
    }

    // Returns 0 for "no own colour"; black and white both count as none, so they fall through to
    // the layer or insertion colour.
    std::int32_t propio(const udt_Conexion& pol) const { return pol.col != 0 && pol.col != kBlanco ? pol.col : 0; }
    std::int32_t color_trazo(const udt_Conexion& pol, const udt_capa& capa) const {
        if (const std::int32_t c = propio(pol)) return c;
        // The insertion colour applies only when the buffer has exactly one layer; with more, each
        // layer keeps its own.
        return Dibujo_Bloque.Cp.nocap == 1 ? insercion : capa.Color;
    }
    std::int32_t color_relleno(const udt_Conexion& pol, const udt_capa& capa) const {
        std::int32_t c = propio(pol) ? pol.col : capa.Color;
        // A fill in the background's colour could not be seen, so it turns grey.
        if (c == fondo_area()) c = kGris;
        return c;
    }
    std::int32_t fondo_area() const {
        const auto* d = vlm::servicio_vista().draw;
        return d ? d->BackColor : caja.BackColor;
    }

    // The only painter that asks lista to widen the extent. The caller sets DrawWidth beforehand,
    // because it is read here for the PDF copy as well.
    void trazo(udt_Conexion& pol, const udt_capa& capa) {
        const std::int32_t n = lista(pol, true);
        caja.ForeColor = color_trazo(pol, capa);
        caja.DrawStyle = capa.tiplin;
        if (n > 1) {
            caja.Polyline(pts.data(), n);
            if (Pdf_Salida.ON) Api_Polilinea(pts, n, caja.ForeColor, caja.DrawWidth);
        }
    }
    void ancho_trazo(udt_Conexion& pol, const udt_capa& capa, std::int32_t w) {
        caja.DrawWidth = w;
        trazo(pol, capa);
        // Back to 1, the width that the painters without a width of their own count on.
        caja.DrawWidth = 1;
    }
    // Frees the region it creates, while the brush stays the caller's to delete. When no region
    // can be made, nothing is filled and the caller still draws the outline.
    void rellena(std::int32_t n, gdi::HBRUSH b) {
        const gdi::HRGN r = gdi::CreatePolygonRgn(pts.data(), n, gdi::WINDING);
        if (r) {
            caja.FillRgn(r, b);
            gdi::DeleteObject(r);
        }
    }
    void trama(udt_Conexion& pol, const udt_capa& capa, std::int32_t estilo, bool plano) {
        const std::int32_t n = lista(pol, false);
        // Done after the points are taken and the case is chosen, so this pass still hatches; a
        // later pass over the same buffer finds code 0 and strokes the polyline.
        if (plano) pol.Ver[0] = 0;
        std::int32_t c = propio(pol) ? pol.col : capa.Color;
        if (c == 0) c = insercion;
        const gdi::HBRUSH b = gdi::CreateHatchBrush(estilo, c);
        rellena(n, b);
        if (n > 1) caja.Polyline(pts.data(), n);
        gdi::DeleteObject(b);
        if (Pdf_Salida.ON) Api_Poligono_Trama(pts, n, c, gdi::WINDING, estilo);
    }
    void solido(udt_Conexion& pol, const udt_capa& capa) {
        caja.DrawMode = gdi::vbCopyPen;
        const std::int32_t n = lista(pol, false);
        const std::int32_t c = color_relleno(pol, capa);
        const gdi::HBRUSH b = gdi::CreateSolidBrush(c);
        rellena(n, b);
        caja.DrawStyle = gdi::PS_SOLID;
        caja.ForeColor = c;
        if (n > 1) caja.Polyline(pts.data(), n);
        gdi::DeleteObject(b);
        if (Pdf_Salida.ON) Api_Poligono_Relleno(pts, n, c, gdi::WINDING);
    }
    // The index i goes to the shading routine, which gives the brush colour for the view. The PDF
    // page gets the unshaded colour, and gets it filled even when Sin_Rellenos leaves just the
    // outline on the view.
    void sombreado(udt_Conexion& pol, const udt_capa& capa, std::int32_t i) {
        caja.DrawMode = gdi::vbCopyPen;
        const std::int32_t n = lista(pol, false);
        const std::int32_t c = color_relleno(pol, capa);
        if (!Sin_Rellenos) {
            const gdi::HBRUSH b = gdi::CreateSolidBrush(En3D_colorr_Pol_Bloque(i, c, 2.0));
            rellena(n, b);
            gdi::DeleteObject(b);
        }
        caja.DrawStyle = gdi::PS_SOLID;
        if (n > 1) caja.Polyline(pts.data(), n);
        if (Pdf_Salida.ON) Api_Poligono_Relleno(pts, n, c, gdi::WINDING);
    }
    // Codes 2 and 3 with their vertex count; false when it does not fit.
    bool figura(udt_Conexion& pol, const udt_capa& capa, std::int16_t t) {
        const std::int32_t pide = t == 2 ? 2 : 3;
        if (pol.nVer != pide) {
            // A code 3 with five vertices, for example, loses its code and is stroked by una, now
            // and in later passes.
            pol.Ver[0] = 0;
            return false;
        }
        const auto& P = Dibujo_Bloque.Pt;
        const std::int32_t nP = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
        double x[3] = {}, y[3] = {};
        for (std::int32_t k = 0; k < pide; ++k) {
            const std::int32_t v = pol.Ver[static_cast<std::size_t>(k + 1)];
            // Returning true draws nothing and keeps the code: una must not fall back to a stroke,
            // which would cut nVer at the bad vertex.
            if (v < 1 || v > nP) return true;
            x[k] = P.X[static_cast<std::size_t>(v)];
            y[k] = P.Y[static_cast<std::size_t>(v)];
        }
        const std::int32_t c = color_trazo(pol, capa);
        caja.ForeColor = c;
        if (t == 2) Dibuja_Circulo_Centro(x[0], y[0], x[1], y[1], c, pol.Capa, caja);
        else Dibuja_Arco_3P(x[0], y[0], x[1], y[1], x[2], y[2], c, pol.Capa, caja);
        return true;
    }

    // Relies on the caller having checked that nVer is at least 2 and that Ver reaches nVer; the
    // closing test of code -200 reads Ver[nVer] directly.
    void una(std::int32_t i, udt_Conexion& pol, const udt_capa& capa) {
        caja.ForeColor = capa.Color;
        if (pol.Ver[0] == -700) pol.Ver[0] = -500;
        const std::int32_t codigo = pol.Ver[0];
        // A code that does not fit 16 bits becomes 0, a plain stroke. A bare cast would turn 70000
        // into 4464 and could hit another case by chance.
        std::int16_t t = codigo >= -32768 && codigo <= 32767 ? static_cast<std::int16_t>(codigo) : 0;
        // Changes the local copy only, so the fill returns once the switch is off.
        if (Sin_Rellenos && std::abs(t) >= 50 && std::abs(t) <= 69) t = 0;
        switch (t) {
        case -200: {
            // Closed means that the first and last vertices name the same point, not just equal
            // coordinates. An open perimeter loses its code and is stroked 1 pixel wide.
            const bool cerrada = pol.Ver[1] == pol.Ver[static_cast<std::size_t>(pol.nVer)];
            if (!cerrada) pol.Ver[0] = 0;
            ancho_trazo(pol, capa, cerrada ? 2 : 1);
            break;
        }
        case -100: ancho_trazo(pol, capa, 3); break;
        case -300: ancho_trazo(pol, capa, 2); break;
        case -400: case -500: ancho_trazo(pol, capa, 3); break;
        case -600: case -603: ancho_trazo(pol, capa, 4); break;
        case -601: break;
        case -50: trama(pol, capa, gdi::HS_FDIAGONAL, false); break;
        case -51: trama(pol, capa, gdi::HS_BDIAGONAL, false); break;
        case -52: trama(pol, capa, gdi::HS_HORIZONTAL, false); break;
        case -53: trama(pol, capa, gdi::HS_VERTICAL, false); break;
        case -54: trama(pol, capa, gdi::HS_CROSS, false); break;
        case -55: trama(pol, capa, gdi::HS_DIAGCROSS, true); break;
        case -60: case -61: case -63: solido(pol, capa); break;
        case -71: sombreado(pol, capa, i); break;
        case 2: case 3:
            if (!figura(pol, capa, t)) trazo(pol, capa);
            break;
        default:
            // Codes -2 and -1 too: their curve labels and fillets are made
            // from the current drawing, which a block must not touch.
            trazo(pol, capa);
            break;
        }
    }

    // The sheet's four margins hide what lies under them.
    void margenes() {
        const auto& P = Dibujo_Bloque.Pt;
        // The frame is the last twelve points, and the table holds their places 1 to 12. With
        // nPtos = 40, base is 28 and the first margin runs through points 29, 32, 38, 37 and 29
        // again, as k % 4 returns to the first corner.
        const std::int32_t base = P.nPtos - 12;
        if (base < 0 || P.nPtos > std::min(P.X.UBound(), P.Y.UBound()))
            throw vlm::VbError(9, "Subscript out of range");
        static constexpr int cuadros[4][4] = {{1, 4, 10, 9}, {2, 6, 5, 9}, {11, 12, 2, 3}, {7, 3, 10, 8}};
        auto* area = vlm::servicio_vista().draw;
        for (const auto& q : cuadros) {
            Puntos_Salida l(5);
            for (int k = 0; k < 5; ++k) {
                const auto p = static_cast<std::size_t>(base + q[k % 4]);
                l[static_cast<std::size_t>(k)] = {Pantalla_X(P.X[p] + Insercion.X), Pantalla_Y(P.Y[p] + Insercion.Y)};
            }
            if (area) area->DrawWidth = 1;
            caja.DrawMode = gdi::vbCopyPen;
            const gdi::HBRUSH b = gdi::CreateSolidBrush(area ? area->BackColor : caja.BackColor);
            const gdi::HRGN r = gdi::CreatePolygonRgn(l.data(), 5, gdi::WINDING);
            if (r) {
                caja.FillRgn(r, b);
                gdi::DeleteObject(r);
            }
            gdi::DeleteObject(b);
            if (Pdf_Salida.ON) Api_Poligono_Solido(l, 5, -kBlanco, gdi::WINDING);
        }
    }
};

}  // namespace

void Dibuja_Polilinea_Bloque(gdi::Superficie& caja, std::int32_t& color, std::int16_t&, std::int16_t& marco) {
    try {
        auto& C = Dibujo_Bloque.Cn;
        if (C.NoPoli == 0) return;
        caja.DrawMode = gdi::vbCopyPen;
        caja.ForeColor = color;
        caja.DrawWidth = 1;
        Bloque b{caja, color, buffer()};
        // Before the polylines, so that the fills do not cover them.
        if (marco == -1) b.margenes();
        const auto& capas = Dibujo_Bloque.Cp.Capas;
        const std::int32_t n = std::min(C.NoPoli, C.Cn.UBound());
        for (std::int32_t i = 1; i <= n; ++i) {
            auto& pol = C.Cn[static_cast<std::size_t>(i)];
            // Layer 0 is accepted here. An index outside the table ends the whole pass through the
            // catch below, and the polylines after it are not drawn.
            if (pol.Capa < 0 || pol.Capa > capas.UBound()) throw vlm::VbError(9, "Subscript out of range");
            const auto& capa = capas[static_cast<std::size_t>(pol.Capa)];
            if (capa.activa == VFalse || pol.nVer <= 1) continue;
            // Keeps the reads of Ver up to nVer in lista and una within the array.
            if (pol.Ver.UBound() < pol.nVer) throw vlm::VbError(9, "Subscript out of range");
            b.una(i, pol, capa);
        }
        // Code -71 or a styled layer may have been the last one drawn, so the surface is handed
        // back with a thin solid pen.
        caja.DrawWidth = 1;
        caja.DrawStyle = gdi::PS_SOLID;
    } catch (...) {
        vlm::informe_errores(
            vlm::mensaje_de_error("Dibuja polilínea Bloque - Error nº ", vlm::error_de(std::current_exception())),
            "Dibuja_Polilinea_Bloque");
    }
}
