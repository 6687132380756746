/*
 * Draws contour lines by cutting the terrain triangles at each level, with no stored geometry.
 * Dibuja_Curvado_Rapido loads a Curvas with intervals, colours and pens, then fills two arrays
 * indexed by point: pixel positions and lifted heights. Each triangle then passes through
 * validos.Vertices, posicion, cruza and segmento, which paints one straight piece. The arrays
 * outlive the call and list mode refreshes only the listed vertices, so they must be filled before
 * a triangle is cut, and only for the points it uses.
 */
#include "app/render/curvado_rapido.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/render/colores_cota.h"
#include "app/render/comprobaciones.h"
#include "app/render/estado_planta.h"
#include "app/render/geometria_vista.h"
#include "app/render/salida.h"

namespace gdi = vlm::platform;

namespace vlm::render {

namespace {

// Ties go to the even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::int32_t N(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

struct Curvas {
    gdi::Superficie& caja;
    std::int32_t modo;
    double e = 1, M = 5;
    std::int32_t Xmax = 0, Ymax = 0;
    std::int32_t color_fina = 0, color_maestra = 0;
    std::int64_t segmentos = 0;
    bool tres_d_fondo = false;
    // The two pens of the call, selected only when the style changes.
    gdi::HPEN pluma[2] = {0, 0};
    std::int32_t pluma_color[2] = {0, 0};
    // Index of the selected pen; -1 until the first segment, which also means previa holds nothing
    // to restore.
    int actual = -1;
    gdi::HGDIOBJ previa = 0;
    // Kept from call to call: a drag's list mode, at every pointer move,
    // fills only its triangles' vertices instead of sizing them afresh.
    Pixeles_Puntos& pix = pixeles_compartidos();
    Triangulos_Validos validos{};
    // Heights lifted off the levels, once per point.
    std::vector<double>& z_nivel = niveles_compartidos();

    static Pixeles_Puntos& pixeles_compartidos() {
        static Pixeles_Puntos p;
        return p;
    }
    static std::vector<double>& niveles_compartidos() {
        static std::vector<double> z;
        return z;
    }
    double nivel(std::int32_t i) const {
        // With e = 1 a vertex at 12 becomes 12.001, so level 12 passes just below it. An edge
        // lying flat at 12 is then not crossed by that level, and cruza never has to treat a level
        // that runs along an edge.
        double z = Dibujo_Actual.Pt.z[static_cast<std::size_t>(i)];
        // No level passes exactly through a vertex.
        if (z / e - std::floor(z / e) < 0.002) z += 0.001;
        return z;
    }
    void eleva() {
        const auto& P = Dibujo_Actual.Pt;
        const std::int32_t n = std::max(0, std::min(validos.np, P.z.UBound()));
        // Points count from 1, so entry 0 is only padding. The resize keeps old values, which the
        // loop overwrites.
        z_nivel.resize(static_cast<std::size_t>(n) + 1);
        for (std::int32_t i = 1; i <= n; ++i) z_nivel[static_cast<std::size_t>(i)] = nivel(i);
    }
    // Only the vertices of the listed triangles.
    void eleva_lista(const std::vector<std::int32_t>& puntos) {
        const auto& P = Dibujo_Actual.Pt;
        const std::int32_t n = std::max(0, std::min(validos.np, P.z.UBound()));
        z_nivel.resize(static_cast<std::size_t>(n) + 1);
        // A vertex shared by several triangles comes up more than once; nivel starts from the
        // stored height each time, so it is not lifted twice.
        for (const std::int32_t i : puntos)
            if (i >= 1 && i <= n) z_nivel[static_cast<std::size_t>(i)] = nivel(i);
    }

    ~Curvas() {
        // GDI does not allow a selected pen to be deleted, so the earlier object goes back first.
        // If no segment was drawn, nothing was selected and there is nothing to restore.
        if (actual >= 0) caja.SelectObject(previa);
        for (auto p : pluma)
            if (p) gdi::DeleteObject(p);
    }

    // Needs modo and both colours already set. The pens belong to this object and are deleted in
    // its destructor.
    void prepara_plumas() {
        const std::int32_t fondo = caja.BackColor;
        const bool blancas = Dibujo_Actual.Tri.Contorno > 0;
        pluma_color[0] = modo == 2 ? fondo : blancas ? 0xFFFFFF : color_fina;
        pluma_color[1] = modo == 2 ? fondo : blancas ? 0xFFFFFF : color_maestra;
        pluma[0] = gdi::CreatePen(gdi::PS_SOLID, 1, pluma_color[0]);
        pluma[1] = gdi::CreatePen(gdi::PS_SOLID, 2, pluma_color[1]);
    }

    void segmento(double lev, double x1, double y1, double x2, double y2) {
        // A level is a master when it lies within 0.001 of a multiple of M, which absorbs the
        // rounding built up by repeated additions of e. With M = 5, 9.9999999 gives m = 10 and is
        // a master; 12 also gives 10 and is not.
        const double m = std::floor((lev + 0.001) / M) * M;
        const int k = (lev - 0.001 < m && m < lev + 0.001) ? 1 : 0;
        if (k != actual) {
            const gdi::HGDIOBJ p = caja.SelectObject(pluma[k]);
            // Only the first selection returns the surface's own pen; later ones return the other
            // pen of this pair.
            if (actual < 0) previa = p;
            actual = k;
            caja.ForeColor = pluma_color[k];
            caja.DrawWidth = k + 1;
        }
        const gdi::POINTAPI p[2] = {{N(x1), N(y1)}, {N(x2), N(y2)}};
        caja.Polyline(p, 2);
        ++segmentos;
        if (Pdf_Salida.ON) Api_Polilinea({p[0], p[1]}, 2, pluma_color[k], k + 1);
    }

    // Screen positions of the three vertices; false when the triangle lies
    // wholly beyond one side of the area widened by 50 pixels.
    bool posicion(std::int32_t a, std::int32_t b, std::int32_t c, double (&sx)[3], double (&sy)[3]) const {
        const std::int32_t v[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            const auto q = static_cast<std::size_t>(v[i]);
            sx[i] = pix.x[q];
            sy[i] = pix.y[q];
        }
        // The PDF output takes triangles outside the window too.
        if (Pdf_Salida.ON) return true;
        // All three vertices must be beyond the same side. With a width of 800, Xmax is 850: x
        // values 860, 870 and 900 drop the triangle, while 840, 870 and 900 keep it.
        return !(std::all_of(sx, sx + 3, [](double q) { return q < -50; }) ||
                 std::all_of(sx, sx + 3, [&](double q) { return q > Xmax; }) ||
                 std::all_of(sy, sy + 3, [](double q) { return q < -50; }) ||
                 std::all_of(sy, sy + 3, [&](double q) { return q > Ymax; }));
    }

    // Sorts the vertices by height, so the edge from 0 to 2 is met by every level in the triangle.
    // The other end of the segment lies on edge 0-1 below the middle vertex and on edge 1-2 above
    // it. For heights 10.3, 12.6 and 14.2 with e = 1, levels 11 and 12 use the first pair and 13
    // and 14 the second. X and Y are reordered in place.
    void cruza(std::int32_t a, std::int32_t b, std::int32_t c, double (&X)[3], double (&Y)[3]) {
        double Z[3] = {z_nivel[static_cast<std::size_t>(a)], z_nivel[static_cast<std::size_t>(b)],
                       z_nivel[static_cast<std::size_t>(c)]};
        auto cambia = [&](int i, int j) {
            if (Z[i] > Z[j]) std::swap(Z[i], Z[j]), std::swap(X[i], X[j]), std::swap(Y[i], Y[j]);
        };
        cambia(0, 1);
        cambia(0, 2);
        cambia(1, 2);
        // Filling the triangle with the background before its own lines hides what earlier
        // triangles left beneath it in the 3D view.
        if (tres_d_fondo) {
            const gdi::POINTAPI t[4] = {{N(X[0]), N(Y[0])}, {N(X[1]), N(Y[1])}, {N(X[2]), N(Y[2])}, {N(X[0]), N(Y[0])}};
            const gdi::HRGN rg = gdi::CreatePolygonRgn(t, 4, gdi::WINDING);
            const gdi::HBRUSH br = gdi::CreateSolidBrush(caja.BackColor);
            if (rg) caja.FillRgn(rg, br);
            gdi::DeleteObject(br);
            if (rg) gdi::DeleteObject(rg);
            if (Pdf_Salida.ON) Api_Poligono_Relleno({t[0], t[1], t[2]}, 3, caja.BackColor, 1);
        }
        const double q13 = Z[0] - Z[2];
        double L = std::floor(Z[0] / e) * e;
        // Limits the loop: a span of over 1000 intervals abandons the triangle.
        if (std::fabs(L - Z[1]) / e > 1000) return;
        for (double lev = L; lev <= Z[1]; lev += e) {
            // The half-open range gives a level equal to Z[1] to the second pass only. It also
            // proves Z[0] < Z[1], so neither division below meets a zero, even in a flat triangle.
            if (!(Z[0] <= lev && lev < Z[1])) continue;
            // p and q are the weights of the lowest vertex. From 10.5 to 14.5 at level 11.5, p =
            // -3 / -4 = 0.75, so the point lies a quarter of the way up the edge.
            const double p = (lev - Z[1]) / (Z[0] - Z[1]), q = (lev - Z[2]) / q13;
            segmento(lev, X[1] + (X[0] - X[1]) * p, Y[1] + (Y[0] - Y[1]) * p, X[2] + (X[0] - X[2]) * q,
                     Y[2] + (Y[0] - Y[2]) * q);
        }
        // Starts again at or below the middle height; the test in the loop skips levels the first
        // pass has covered.
        L = std::floor(Z[1] / e) * e;
        if (std::fabs(L - Z[2]) / e > 1000) return;
        for (double lev = L; lev <= Z[2]; lev += e) {
            if (!(Z[1] <= lev && lev < Z[2])) continue;
            const double p = (lev - Z[2]) / (Z[1] - Z[2]), q = (lev - Z[2]) / q13;
            segmento(lev, X[2] + (X[1] - X[2]) * p, Y[2] + (Y[1] - Y[2]) * p, X[2] + (X[0] - X[2]) * q,
                     Y[2] + (Y[0] - Y[2]) * q);
        }
    }
};

}  // namespace

void Dibuja_Curvado_Rapido(gdi::Superficie& caja, std::int32_t modo) {
    auto& D = Dibujo_Actual;
    auto& T = D.Tri;
    if (D.Tr.NoTri < 0) return;  // triangles run 0..NoTri: 0 is a model of one
    if (Vista_3D.ON && T.Contorno > 0) return;
    if (caja.ScaleWidth() <= 0 || caja.ScaleHeight() <= 0) return;
    Lote_Superficie lote(caja);
    // Declared after lote, so it is destroyed first and the pen is restored while the batch still
    // exists.
    Curvas c{caja, modo};
    c.Xmax = N(caja.ScaleWidth() + 50);
    c.Ymax = N(caja.ScaleHeight() + 50);
    // A zero interval falls back to 1, and to 5 for the masters, which keeps zero out of the
    // divisions by e and M.
    c.e = T.EquidFinas == 0 ? 1.0 : T.EquidFinas;
    c.M = T.EquidMaestras == 0 ? 5.0 : T.EquidMaestras;
    c.color_fina = vlm::Color_Finas_Mostrado(T);
    c.color_maestra = vlm::Color_Maestras_Mostrado(T);
    if (T.Contorno == 0 && Paleta_Actual.N == 0) Paleta_Construye(true);
    c.tres_d_fondo = Vista_3D.ON && T.Contorno == 0;
    c.prepara_plumas();
    if (modo != 0) {
        const auto& E = Estado_Planta;
        std::vector<std::int32_t> vertices;
        const std::int32_t n = std::min(E.Triangulos_Lista_N, E.Triangulos_Lista.UBound());
        for (std::int32_t j = 1; j <= n; ++j) {
            std::int32_t a, b, v3;
            // Triangles refused here are refused again in triangulo, so their unfilled vertices
            // are not read.
            if (c.validos.Vertices(E.Triangulos_Lista[static_cast<std::size_t>(j)], a, b, v3))
                vertices.insert(vertices.end(), {a, b, v3});
        }
        c.pix.Calcula(vertices);
        c.eleva_lista(vertices);
    } else {
        c.pix.Calcula();
        c.eleva();
    }
    // False ends the whole pass; true means carry on, even when this triangle was skipped. ritmo
    // is null in list mode, whose loop does its own asking.
    auto triangulo = [&](std::int32_t t, Ritmo_Dibujo* ritmo) -> bool {
        std::int32_t a, b, v3;
        if (!c.validos.Vertices(t, a, b, v3)) {
            if (t < 0 || t > D.Tr.NoTri) return false;  // the list or loop ends
            return true;  // marked; the rest is drawn
        }
        double X[3], Y[3];
        if (!c.posicion(a, b, v3, X, Y)) return true;
        if (ritmo && ritmo->Paso(t)) return false;
        c.cruza(a, b, v3, X, Y);
        return true;
    };
    if (modo != 0) {
        const auto& E = Estado_Planta;
        const std::int32_t n = std::min(E.Triangulos_Lista_N, E.Triangulos_Lista.UBound());
        Ritmo_Dibujo ritmo(caja, "", n, std::max(n, 1));  // asked every 100 triangles
        for (std::int32_t j = 1; j <= n; ++j) {
            if (!triangulo(E.Triangulos_Lista[static_cast<std::size_t>(j)], nullptr)) break;
            if (j % 100 == 0 && ritmo.Paso(j)) break;
        }
    } else {
        Ritmo_Dibujo ritmo(caja, "Dibujando Curvado...", D.Tr.NoTri, 500);
        for (std::int32_t t = 0; t <= D.Tr.NoTri; ++t)
            if (!triangulo(t, &ritmo)) break;
        caja.Refresh();
    }
    // Also reached after an interrupted pass, so the count covers the segments drawn until then.
    Estado_Planta.Curvas_Segmentos = static_cast<std::int32_t>(std::min<std::int64_t>(c.segmentos, INT32_MAX));
    if (auto& f = servicio_proceso().Atiende_Mensajes) f();
    // segmento may have left the width at 2.
    caja.DrawWidth = 1;
}

}  // namespace vlm::render
