/*
 * Supplies the table of drawing callbacks with its defaults, the basic painters behind some of
 * them, and the installation of the hooks through which the application reaches the renderers. The
 * table is built on first use, can be altered through the reference servicios_render returns, and
 * goes back to the defaults on a reset. The block painters read Dibujo_Bloque, shift its points by
 * Insercion in world units and convert them to pixels. They draw on the surface they are given and
 * repeat the figure through the Api_ functions while Pdf_Salida.ON is set.
 */
#include "app/render/servicios_render.h"
#include "app/render/foto_raster.h"

#include "app/render/vista_3d_control.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/render/bloques.h"
#include "app/render/colores_triangulos.h"
#include "app/render/captura_dxf.h"
#include "app/render/polilineas.h"
#include "app/render/flechas.h"
#include "app/render/geometria_vista.h"
#include "app/render/paleta.h"
#include "app/render/terreno_vista.h"
#include "app/render/tril_bloque.h"
#include "app/render/salida.h"
#include "app/render/seccion_tipo_eje.h"
#include "app/render/textos.h"
#include "app/render/vista_planta.h"
#include "app/core/servicios/reinicio.h"

namespace gdi = vlm::platform;

namespace vlm::render {

namespace {

Servicios_Render por_defecto() {
    Servicios_Render s;
    // Its callers mean where the drawing is on the plan (a sheet's scale,
    // a photo's fit), the 3D view shown or not: the zoom's one count.
    s.MaximosyMinimos = MaximosyMinimos_Planta;
    s.Dibuja_Textos = ::Dibuja_Textos;
    s.Dibuja_Tril_Todos = Tril_Bloque_Basico;
    s.Dibuja_Polilinea_Bloque = Polilinea_Bloque_Basica;
    s.Dibuja_Texto_Bloque = Texto_Bloque_Basico;
    s.Dibuja_Tril_Todos = Dibuja_Tril_Todos;
    s.Color_Triangulo_por_Cota = Color_Triangulo_por_Cota;
    s.Color_por_Cota = Color_por_Cota;
    // The second point lies on the circle: centre (0, 0) and point (3, 4) give radius 5. A radius
    // above 10000 draws nothing.
    s.Dibuja_Circulo_Centro = [](double Xc, double Yc, double X, double Y, std::int32_t color, std::int32_t ancho,
                                 gdi::Superficie& caja, std::int16_t) {
        const double R = std::hypot(X - Xc, Y - Yc);
        if (R <= 10000) Circulo_Basico(Xc, Yc, R, color, ancho, caja);
    };
    // The two points are the ends of a diameter: (0, 0) and (6, 8) give centre (3, 4) and radius
    // 5.
    s.Dibuja_Circulo_2P = [](double X1, double Y1, double X2, double Y2, std::int32_t color, std::int32_t ancho,
                             gdi::Superficie& caja, std::int16_t) {
        Circulo_Basico((X1 + X2) / 2, (Y1 + Y2) / 2, std::hypot(X2 - X1, Y2 - Y1) / 2, color, ancho, caja);
    };
    s.Dibuja_Circulo_3P = [](double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int32_t color,
                             std::int32_t ancho, gdi::Superficie& caja, std::int16_t) {
        double Xc = 0, Yc = 0, R = 0;
        Circulo_3P_Centro(Xc, Yc, X1, Y1, X2, Y2, X3, Y3, R);
        if (R < 100000) Circulo_Basico(Xc, Yc, R, color, ancho, caja);  // aligned points: no circle
    };
    s.Pinta_Triangulo_Relleno = Triangulo_Relleno_Basico;
    s.Dibuja_Arco_3P = Arco_3P_Basico;
    s.En3D_Proyecta = En3D_Proyecta_Basico;
    s.Dxf_Guarda_Linea = ::Dxf_Guarda_Linea;
    s.Dxf_Guarda_Solido = ::Dxf_Guarda_Solido;
    return s;
}

// Pixel point of buffer point i moved by the insertion offset; false when
// the buffer has no such point.
bool pixel_bloque(std::int32_t i, gdi::POINTAPI& p) {
    const auto& P = Dibujo_Bloque.Pt;
    // X and Y are checked separately, since the point is read from both arrays.
    if (i < 0 || i > P.X.UBound() || i > P.Y.UBound()) return false;
    // The offset is added before the conversion, so a block keeps its place in the drawing at
    // every zoom.
    p.x = Pantalla_X(P.X[static_cast<std::size_t>(i)] + Insercion.X);
    p.y = Pantalla_Y(P.Y[static_cast<std::size_t>(i)] + Insercion.Y);
    return true;
}

// Strokes an open line one DrawWidth wide; a caller that wants it closed repeats the first point.
// Fewer than two points draw nothing, on the view or on the output.
void trazo(gdi::Superficie& caja, const Puntos_Salida& p, std::int32_t color) {
    if (p.size() < 2) return;
    const gdi::HPEN pl = gdi::CreatePen(gdi::PS_SOLID, caja.DrawWidth, color);
    const gdi::HGDIOBJ previa = caja.SelectObject(pl);
    caja.Polyline(p.data(), static_cast<std::int32_t>(p.size()));
    // The pen must leave the surface before it can be deleted.
    caja.SelectObject(previa);
    gdi::DeleteObject(pl);
    if (Pdf_Salida.ON) Api_Polilinea(p, static_cast<std::int32_t>(p.size()), color, 0);
}

}  // namespace

Servicios_Render& servicios_render() {
    // Built inside the function, so code that runs while other statics are being initialised
    // already finds a complete table.
    static Servicios_Render s = por_defecto();
    return s;
}
// Assigns into the same object: references taken earlier stay valid and see the defaults, and
// replaced entries are lost.
void Servicios_Render_Reinicia() { servicios_render() = por_defecto(); }

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Servicios_Render_Reinicia);
}  // namespace

void Tril_Bloque_Basico(gdi::Superficie& caja) {
    const auto& T = Dibujo_Bloque.Tr;
    // The smallest of the count and the three upper bounds limits the loop: NoTri 10 with V1
    // ending at 7 stops at triangle 7.
    const std::int32_t n = std::min({T.NoTri, T.V1.UBound(), T.V2.UBound(), T.V3.UBound()});
    for (std::int32_t t = 0; t <= n; ++t) {
        gdi::POINTAPI a, b, c;
        const auto k = static_cast<std::size_t>(t);
        // A triangle with a vertex outside the point buffer is skipped whole.
        if (!pixel_bloque(T.V1[k], a) || !pixel_bloque(T.V2[k], b) || !pixel_bloque(T.V3[k], c)) continue;
        trazo(caja, {a, b, c, a}, 65280);
    }
}

// Draws the block's polylines in one colour, whatever their own. With hoja it also blanks the
// three panels held in the last twelve points and removes those points from the block, so a second
// call with hoja would take twelve others.
void Polilinea_Bloque_Basica(gdi::Superficie& caja, std::int32_t color, std::int16_t, bool hoja) {
    const auto& C = Dibujo_Bloque.Cn;
    const std::int32_t n = std::min(C.NoPoli, C.Cn.UBound());
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto& pol = C.Cn[static_cast<std::size_t>(i)];
        const std::int32_t capa = pol.Capa;
        const auto& capas = Dibujo_Bloque.Cp.Capas;
        // A polyline is hidden only by an existing layer that is switched off; one whose layer
        // number is out of range is drawn.
        if (capa >= 0 && capa <= capas.UBound() && !es_cierto(capas[static_cast<std::size_t>(capa)].activa)) continue;
        Puntos_Salida p;
        p.reserve(static_cast<std::size_t>(std::max(pol.nVer, 0)));
        for (std::int32_t k = 1; k <= pol.nVer && k <= pol.Ver.UBound(); ++k) {
            gdi::POINTAPI q;
            // A vertex without a point is left out, and its neighbours are joined directly.
            if (pixel_bloque(pol.Ver[static_cast<std::size_t>(k)], q)) p.push_back(q);
        }
        trazo(caja, p, color);
    }
    if (!hoja) return;
    // The sheet's panels hide what lies under them; their twelve corner
    // points then leave the count again.
    auto& P = Dibujo_Bloque.Pt;
    // Points count from 1: with nPtos 20 the base is 8 and the panels use points 9 to 12, 13 to 16
    // and 17 to 20. With fewer than twelve points there are no panels.
    const std::int32_t base = P.nPtos - 12;
    if (base < 0) return;
    for (int r = 0; r < 3; ++r) {
        Puntos_Salida q(4);
        bool bien = true;
        // The conversion stands before the && so that it runs for all four corners; one missing
        // corner is enough to skip the panel.
        for (int j = 0; j < 4; ++j) bien = pixel_bloque(base + 1 + 4 * r + j, q[static_cast<std::size_t>(j)]) && bien;
        if (!bien) continue;
        const gdi::HRGN rg = gdi::CreatePolygonRgn(q.data(), 4, gdi::WINDING);
        const gdi::HBRUSH b = gdi::CreateSolidBrush(caja.BackColor);
        if (rg) caja.FillRgn(rg, b);
        gdi::DeleteObject(b);
        if (rg) gdi::DeleteObject(rg);
        // On the view a panel takes the background colour, on the output the white of the paper.
        if (Pdf_Salida.ON) Api_Poligono_Relleno(q, 4, Blanco_Papel, gdi::WINDING);
    }
    P.nPtos = base;
}

void Texto_Bloque_Basico(gdi::Superficie& caja, const T_Texto& t) {
    const double EE = Dibujo_Actual.Zm.EE;
    if (EE <= 0 || t.Text.empty()) return;
    gdi::LOGFONT lf;
    // The cell is 1.6 times the text height: Alto 0.3 at EE 0.02 gives 24 pixels. At EE 1 it gives
    // 0.48, which rounds to 0, and the text is too small to draw.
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
    // The same font serves the output, so it is deleted only after this call.
    if (Pdf_Salida.ON) Api_Texto(t.Text, x, y, caja.ForeColor, f);
    gdi::DeleteObject(f);
}

// Draws an outline only, in the surface's DrawStyle. The centre is moved by the insertion offset;
// the radius is not affected by it.
void Circulo_Basico(double Xc, double Yc, double R, std::int32_t color, std::int32_t ancho, gdi::Superficie& caja) {
    const double EE = Dibujo_Actual.Zm.EE;
    if (EE <= 0 || !std::isfinite(R)) return;
    const std::int32_t x = Pantalla_X(Xc + Insercion.X), y = Pantalla_Y(Yc + Insercion.Y);
    // Cut to whole pixels and limited to 32000, which keeps the box coordinates moderate: R 5 at
    // EE 0.1 gives 50, while R 10000 would give 100000 and is drawn as 32000.
    const std::int32_t r = static_cast<std::int32_t>(std::min(32000.0, R / EE));
    const gdi::HPEN pl = gdi::CreatePen(caja.DrawStyle, ancho, color);
    const gdi::HGDIOBJ previa = caja.SelectObject(pl);
    const gdi::HGDIOBJ nula = gdi::GetStockObject(gdi::NULL_BRUSH);
    // Ellipse also fills with the selected brush; the null brush leaves what lies inside the
    // circle visible.
    const gdi::HGDIOBJ brocha = caja.SelectObject(nula);
    caja.Ellipse(x - r, y - r, x + r, y + r);
    caja.Repon(brocha, nula);
    caja.Repon(previa, pl);
    gdi::DeleteObject(pl);
    if (Pdf_Salida.ON) Api_Elipse(x - r, y - r, x + r, y + r, color, ancho);
}

// Works in pixels, already converted by the caller. The vertices are references: with espejo 1 the
// caller's a and b come back reflected, while c, the apex, keeps its place.
void Triangulo_Relleno_Basico(gdi::Superficie& caja, gdi::POINTAPI& a, gdi::POINTAPI& b, gdi::POINTAPI& c,
                              std::int32_t color, std::int32_t modo, std::int16_t espejo) {
    if (Dibujo_Actual.Zm.Def_Vert > 1) return;
    if (a.x == b.x && a.y == b.y) return;
    if (espejo == 1) {
        // The base reflected through the apex.
        a = {2 * c.x - a.x, 2 * c.y - a.y};
        b = {2 * c.x - b.x, 2 * c.y - b.y};
        // The reflection also swaps left and right. With c (10, 10), a (4, 20) and b (16, 20)
        // become (16, 0) and (4, 0); after the swap a is again the left one.
        std::swap(a, b);
    }
    const gdi::POINTAPI p[3] = {a, b, c};
    const gdi::HRGN r = gdi::CreatePolygonRgn(p, 3, modo);
    const gdi::HBRUSH br = gdi::CreateSolidBrush(color);
    if (r) {
        caja.FillRgn(r, br);
        gdi::DeleteObject(r);
    }
    gdi::DeleteObject(br);
}

// The second point serves only to find the circle; the arc runs from the first point to the third.
// On caja it is drawn with the pen selected there.
void Arco_3P_Basico(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int32_t color,
                    std::int32_t, gdi::Superficie& caja, std::int16_t) {
    // Points this close to the middle one do not fix a circle.
    if (std::hypot(X1 - X2, Y1 - Y2) < 0.003 || std::hypot(X3 - X2, Y3 - Y2) < 0.003) return;
    double Xc = 0, Yc = 0, R = 0;
    Circulo_3P_Centro(Xc, Yc, X1, Y1, X2, Y2, X3, Y3, R);
    const double EE = Dibujo_Actual.Zm.EE;
    if (EE == 0) return;
    const std::int32_t r = static_cast<std::int32_t>(std::nearbyint(R / EE));
    if (r < 2) return;
    const double dx = Insercion.X, dy = Insercion.Y;
    const std::int32_t x1 = Pantalla_X(X1 + dx), y1 = Pantalla_Y(Y1 + dy), xc = Pantalla_X(Xc + dx),
                       yc = Pantalla_Y(Yc + dy), x3 = Pantalla_X(X3 + dx), y3 = Pantalla_Y(Y3 + dy);
    // GDI draws a full ellipse when start and end coincide, so an arc whose ends fall on nearly
    // the same pixel is left out.
    if (std::hypot(double(x1 - x3), double(y1 - y3)) < 2) return;
    caja.Arc(xc - r, yc - r, xc + r, yc + r, x1, y1, x3, y3);
    if (Pdf_Salida.ON) Api_Arco(xc + r, yc + r, xc - r, yc - r, x1, y1, x3, y3, color, 1);
}

// Parallel projection after turning by three angles in radians; no depth is returned and distance
// does not shrink anything. With all angles 0 it gives X = x and Y = y, and z has no effect; with
// only a at a quarter turn Y becomes -z.
void En3D_Proyecta_Basico(double x, double y, double z, double a, double b, double c, double& X, double& Y) {
    const double sA = std::sin(a), cA = std::cos(a), sB = std::sin(b), cB = std::cos(b), sC = std::sin(c),
                 cC = std::cos(c);
    X = (cC * cB + sC * sA * sB) * x + (cC * sA * sB - sC * cB) * y + cA * sB * z;
    Y = sC * cA * x + cC * cA * y - sA * z;
}

// Fills the view service's hooks and calls the installers of the other renderers. A hook set here
// replaces the one that was there.
void Instala_Primitivas() {
    auto& sm = servicio_vista();
    sm.Bloq_pinta = [](gdi::Superficie& caja, double X0, double Y0, double Z0, std::int32_t color, bool hoja) {
        Bloq_pinta(caja, X0, Y0, Z0, color, hoja);
    };
    // Secc_Tipo_eje writes the index back through its reference; here it changes only the lambda's
    // own copy, and the hook's caller does not see it.
    sm.Secc_Tipo_eje = [](std::int32_t d) { Secc_Tipo_eje(d); };
    // nullptr is the view itself; without one there is nothing to paint on.
    sm.Dibuja_Flechas_Pendiente = [](gdi::Superficie* caja, std::int16_t modo) {
        if (!caja) caja = servicio_vista().draw;
        if (caja) Dibuja_Flechas_Pendiente(*caja, modo);
    };
    Instala_Vista_Planta();  // points, zoom to extents, full extents
    Instala_Terreno_Vista();  // triangles, wireframe, 3D box options, drag preview
    Instala_Textos();        // single texts, the selection turned, the text layer
    Instala_Polilineas();    // the polylines, of the drawing and of blocks
    Instala_Vista_3D();      // leaving the 3D view before a drawing is switched
    Instala_Foto();          // the raster photo under the entities
    servicio_ordenes().Dxf_Captura_Termina = [] { Dxf_Captura_Termina(); };  // a cancel ends the capture
}

}  // namespace vlm::render
