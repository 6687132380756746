/*
 * Turns a window drawn on the view into additions to the current drawing's selection lists, for an
 * upright rectangle or a rotated one whose corners sit in one shared object. Sel_Ventana and
 * Ventana_captura_girada run a pass, report its failures and then have marks drawn. Each pass
 * takes polylines, points, texts and triangles in that order; except for the points, it unpacks
 * the list into flags indexed by entity and writes it back only if something new was taken.
 * Ventana_Girada_Pon must fill the corners before the rotated pass, which does nothing while K1
 * equals K2. Both passes leave their progress in Paso_Ventana for the error report.
 */
#include "app/commands/seleccion/ventana_seleccion.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/seleccion/lista_seleccion.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/util/topografia.h"
#include "app/render/vista_3d_control.h"
#include "app/terrain/edicion_mdt.h"
#include "common/errores.h"

namespace vlm::seleccion {

// One instance serves the whole program, so the corners stay as Ventana_Girada_Pon last left them
// and a second capture without a new call reuses them.
t_Ventana_Girada& Ventana_Girada() {
    static t_Ventana_Girada v;
    return v;
}

// Example: P1 (0,0), P2 (10,0), P3 (4,3) give L2 = 100 and t = 0.4, so the foot is (4,0), v is
// (0,3) and the corners are (0,0), (0,3), (10,3), (10,0). A P3 on the base line makes v zero and
// K1 equal to K2, the case the capture functions test for.
void Ventana_Girada_Pon(double X1, double Y1, double X2, double Y2, double X3, double Y3) {
    const double dx = X2 - X1, dy = Y2 - Y1, L2 = dx * dx + dy * dy;
    // With P1 equal to P2 there is no direction to project on; t = 0 avoids the division by zero
    // and v becomes P3 - P1.
    const double t = L2 > 0 ? ((X3 - X1) * dx + (Y3 - Y1) * dy) / L2 : 0;
    const double vx = X3 - (X1 + t * dx), vy = Y3 - (Y1 + t * dy);
    auto& v = Ventana_Girada();
    v.X[1] = X1, v.Y[1] = Y1;
    v.X[2] = X1 + vx, v.Y[2] = Y1 + vy;
    v.X[3] = X2 + vx, v.Y[3] = Y2 + vy;
    v.X[4] = X2, v.Y[4] = Y2;
}

namespace {

using std::size_t;
// Model indices are signed 32-bit; callers check the range first, since a negative value would
// turn into a huge size_t here.
size_t z(std::int32_t i) { return static_cast<size_t>(i); }

[[noreturn]] void fuera() { throw vlm::VbError(9, "Subscript out of range"); }

// Step label of the failure report.
long Paso_Ventana = 0;

// An index outside the layer table throws error 9 instead of counting as off, so callers that want
// to tolerate a bad layer must correct it before the call.
bool capa_encendida(const t_Dibujo_Actual& d, std::int32_t c) {
    if (c < 0 || c > d.Cp.Capas.UBound()) fuera();
    return es_cierto(d.Cp.Capas[z(c)].activa);
}

// Slot i stands for entity i and slot 0 is spare, hence n + 1 flags. The current list is loaded
// first, so what was already selected survives when the flags are written back. A list that
// Marca_Lista refuses ends the pass with error 9.
std::vector<char> marcas_de(const t_Lista_Sel& s, std::int32_t n) {
    std::vector<char> m(z(std::max(0, n)) + 1, 0);
    if (!Marca_Lista(s, m)) fuera();
    return m;
}

// Leading numeric part of a text's kind; 0 for none.
int tipo_texto(const std::string& t) {
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        // Stops a long run of digits before v can overflow: at most 100000 enters the
        // multiplication, giving 1000009 at the largest.
        if (v > 100000) break;
    }
    return v;
}

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx), so "Año" is four bytes
// but three characters. Counting bytes would make accented texts too long in the window test.
std::size_t caracteres(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

struct Rect {
    double XL, XR, YB, YT;
    // Strict on all four sides: a point exactly on an edge is outside, and a rectangle of zero
    // width or height contains nothing.
    bool dentro(double x, double y) const { return XL < x && x < XR && YB < y && y < YT; }
};

}  // namespace

void Ventana_Selecciona(double X1, double Y1, double X2, double Y2, std::vector<std::int32_t>* a_marcar) {
    auto& d = Dibujo_Actual;
    const vlm::render::Proyeccion_Prestada prestada;  // the coordinates the view shows
    Paso_Ventana = 0;
    if (X1 == X2 && Y1 == Y2) return;
    const Rect r{std::min(X1, X2), std::max(X1, X2), std::min(Y1, Y2), std::max(Y1, Y2)};
    // The order of the X values alone decides the mode, so X1 and X2 must arrive as drawn and not
    // sorted. Equal X values count as crossing.
    const bool cruce = X1 >= X2;
    const auto& P = d.Pt;
    // Highest point index that both coordinate arrays can serve, even if the stored count is
    // larger; never negative.
    const std::int32_t np = std::max(0, std::min({P.nPtos, P.X.UBound(), P.Y.UBound()}));
    const std::int32_t nocap = d.Cp.nocap;
    // Returns false and leaves x and y unset for an index outside 0..np, so the result has to be
    // tested before the coordinates are read.
    auto punto = [&](std::int32_t q, double& x, double& y) {
        if (q < 0 || q > np) return false;
        x = P.X[z(q)];
        y = P.Y[z(q)];
        return true;
    };

    // Polylines.
    if (d.Pols.DibujaPol != 0 && d.Cn.NoPoli > 0) {
        Paso_Ventana = 101;
        auto mpl = marcas_de(d.Sel_Pol, std::min(d.Cn.NoPoli, d.Cn.Cn.UBound()));
        Paso_Ventana = 104;
        auto mp = marcas_de(d.Sel_Pun, np);
        bool tomada = false, vertices = false;
        Paso_Ventana = 111;
        for (std::int32_t i = 1; i < static_cast<std::int32_t>(mpl.size()); ++i) {
            Paso_Ventana = 1501;
            // A polyline already selected is skipped whole, so its vertices add nothing to the
            // point list either.
            if (mpl[z(i)]) continue;
            const auto& c = d.Cn.Cn[z(i)];
            Paso_Ventana = 1502;
            // Layer 0 and layers above nocap are tested as nocap. With nocap = 8, a polyline on
            // layer 0 or 12 follows the switch of layer 8; a negative layer is not corrected and
            // throws.
            const std::int32_t capa = (c.Capa == 0 || c.Capa > nocap) ? nocap : c.Capa;
            if (!capa_encendida(d, capa)) continue;
            const std::int32_t nv = std::min(c.nVer, c.Ver.UBound());
            if (cruce) {
                // The step carries the polyline number: a failure at polyline 37 is reported as
                // 120037 in crossing mode and 130037 in window mode.
                Paso_Ventana = 120000 + i;
                for (std::int32_t k = 1; k <= nv; ++k) {
                    double x, y;
                    if (punto(c.Ver[z(k)], x, y) && r.dentro(x, y)) {
                        mpl[z(i)] = 1;
                        tomada = true;
                        break;
                    }
                }
            } else {
                Paso_Ventana = 130000 + i;
                std::int32_t dentro = 0;
                for (std::int32_t k = 1; k <= nv; ++k) {
                    double x, y;
                    const std::int32_t q = c.Ver[z(k)];
                    if (punto(q, x, y) && r.dentro(x, y)) {
                        ++dentro;
                        // Vertices inside join the point selection even when their polyline is not
                        // taken. The flag records only new ones, so an unchanged point list is not
                        // rewritten.
                        if (!mp[z(q)]) vertices = true;
                        mp[z(q)] = 1;
                    }
                }
                // Compared with the declared nVer and not with the clipped nv, so a polyline whose
                // vertex array is shorter than its count is not taken on the part that could be
                // read.
                if (dentro == c.nVer) {
                    mpl[z(i)] = 1;
                    tomada = true;
                }
            }
            // Later stages of this pass set no step of their own, so a failure in points, texts or
            // triangles is reported with the last value left here, or 0 if the polylines were not
            // visited.
            Paso_Ventana = 15;
        }
        if (tomada) Lista_de_Marcas(d.Sel_Pol, mpl);
        if (!cruce && vertices) Lista_de_Marcas(d.Sel_Pun, mp);
    }

    // Points: displayed, on a layer that is on, edges included; the terrain's window test marks them.
    if (np > 0) Selecciona_Puntos_Ventana(r.XL, r.YB, r.XR, r.YT, true, a_marcar);

    // Texts.
    if (d.Pun.posNum == 1 && d.TeX.NoTex > 0) {
        const std::int32_t nt = std::min(d.TeX.NoTex, d.TeX.TeX.UBound());
        auto mt = marcas_de(d.Sel_Tex, nt);
        bool tomado = false;
        for (std::int32_t i = 1; i <= nt; ++i) {
            const T_Texto& t = d.TeX.TeX[z(i)];
            const std::int32_t capa = t.CAP > nocap ? nocap : t.CAP;
            // Texts with JustV equal to 1 can be taken only while DibujarCurvado is on.
            if (t.JustV == 1 && d.Tri.DibujarCurvado == 0) continue;
            if (t.Text.empty() || !capa_encendida(d, capa)) continue;
            const int tipo = tipo_texto(t.Tipo);
            // Below kind 5 the stored second point is replaced by an estimate from the text's
            // length: Alto 2 and four characters give 0.7 * 2 * 4 = 5.6 from X1, Y1. From kind 5
            // on, X2 and Y2 are used as stored.
            double x2 = t.X2, y2 = t.Y2;
            if (tipo < 5)
                Polar_a_XY(t.X1, t.Y1, t.Angl + 100, 0.7 * t.Alto * static_cast<double>(caracteres(t.Text)), x2, y2);
            // S and E are the ends of the line tested in crossing mode. They start on the two
            // reference points; kind 5 shifts them by the distance of the third point, kind 6 puts
            // both at height Y3 and kind 7 both at X3.
            double Sx = t.X1, Sy = t.Y1, Ex = x2, Ey = y2;
            if (tipo == 5) {
                const double dd = Distancia_Punto_Segmento(t.X3, t.Y3, t.X1, t.Y1, x2, y2);
                Segmento_Desplazado(t.X1, t.Y1, x2, y2, Sx, Sy, Ex, Ey, dd);
            } else if (tipo == 6) {
                Sx = t.X1, Sy = t.Y3, Ex = x2, Ey = t.Y3;
            } else if (tipo == 7) {
                Sx = t.X3, Sy = t.Y1, Ex = t.X3, Ey = y2;
            }
            bool toma;
            if (!cruce) {
                // Window mode looks only at the two reference points; the shifted line plays no
                // part.
                toma = r.dentro(t.X1, t.Y1) && r.dentro(x2, y2);
            } else {
                toma = r.dentro(t.X1, t.Y1) || r.dentro(x2, y2) ||
                       (Sx > r.XL && Ex < r.XR && Sy > r.YB && Ey < r.YT) ||
                       (r.XL < Sx && Sx < r.XR && Sy > r.YB && Ey < r.YT);
            }
            if (toma && !mt[z(i)]) {
                mt[z(i)] = 1;
                tomado = true;
            }
        }
        if (tomado) Lista_de_Marcas(d.Sel_Tex, mt);
    }

    // Triangles.
    const auto& T = d.Tri;
    // Triangles can be taken while they are drawn themselves, or while contours are drawn with
    // both a style and an interval above zero.
    const bool mdt_visible = T.DibujarTrianulos == 1 || (T.DibujarCurvado == 1 && T.EstiloCurvas > 0 && T.Contorno > 0);
    const auto& R = d.Tr;
    if (R.NoTri >= 1 && mdt_visible) {
        const std::int32_t n = std::min({R.NoTri, R.V1.UBound(), R.V2.UBound(), R.V3.UBound()});
        std::vector<char> mt(z(n) + 1, 0);
        // Earlier members carried only when they fit.
        if (d.Sel_Tri.n >= 1 && d.Sel_Tri.n <= R.NoTri)
            for (std::int32_t k = 1; k <= std::min(d.Sel_Tri.n, d.Sel_Tri.L.UBound()); ++k) {
                const std::int32_t t = d.Sel_Tri.L[z(k)];
                if (t >= 1 && t <= n) mt[z(t)] = 1;
            }
        bool tomado = false;
        for (std::int32_t i = 1; i <= n; ++i) {
            if (mt[z(i)]) continue;
            int dentro = 0;
            for (std::int32_t q : {R.V1[z(i)], R.V2[z(i)], R.V3[z(i)]}) {
                double x, y;
                // Unlike a polyline vertex, which is passed over, a triangle corner outside the
                // point table stops the pass with error 9.
                if (!punto(q, x, y)) fuera();
                dentro += r.dentro(x, y) ? 1 : 0;
            }
            // One corner inside is enough when crossing; otherwise all three are needed. A
            // triangle that covers the window with no corner in it is not taken.
            if (cruce ? dentro > 0 : dentro == 3) {
                mt[z(i)] = 1;
                tomado = true;
            }
        }
        if (tomado) Lista_de_Marcas(d.Sel_Tri, mt);
    }
}

namespace {

// The region test of the rotated window: hundredths of a metre from K1,
// taken to the integer at or below, non-zero winding over 64-bit integers.
class Region_Girada {
public:
    // The ring is closed by repeating K1 in slot 4, so edge k runs from slot k to k + 1 without a
    // special case. Measuring from K1 keeps the integers small when the drawing uses large map
    // coordinates.
    explicit Region_Girada(const t_Ventana_Girada& v) : x0_(v.X[1]), y0_(v.Y[1]) {
        for (int k = 0; k < 5; ++k) {
            const int j = k == 4 ? 1 : k + 1;
            px_[k] = celda(v.X[j] - x0_);
            py_[k] = celda(v.Y[j] - y0_);
        }
    }
    // With corners (0,0), (0,3), (10,3), (10,0), the point (4,1) becomes cell (400,100). The
    // rising edge at x = 0 gives c = -120000 and does not count; the falling edge at x = 10 gives
    // c = -180000 and takes w to -1, so the point is inside. Testing for non-zero accepts corners
    // in either turning direction.
    bool contiene(double x, double y) const {
        const std::int64_t X = celda(x - x0_), Y = celda(y - y0_);
        int w = 0;
        for (int k = 0; k < 4; ++k) {
            const std::int64_t ax = px_[k], ay = py_[k], bx = px_[k + 1], by = py_[k + 1];
            const std::int64_t c = (bx - ax) * (Y - ay) - (X - ax) * (by - ay);
            // Each edge includes its lower end and excludes its upper one, so a corner shared by
            // two edges is not counted twice and horizontal edges never count.
            if (ay <= Y) {
                if (by > Y && c > 0) ++w;
            } else if (by <= Y && c < 0) {
                --w;
            }
        }
        return w != 0;
    }

private:
    static std::int64_t celda(double v) {
        // Floor and not truncation, so cells are equally wide on both sides of zero: 1.239 gives
        // 123 and -0.001 gives -1.
        const double f = std::floor(v * 100);
        // Written as a negated comparison so that NaN lands here too; converting NaN or a value
        // beyond the integer range would be undefined.
        if (!(std::fabs(f) < 9e15)) return f < 0 ? -static_cast<std::int64_t>(9e15) : static_cast<std::int64_t>(9e15);
        return static_cast<std::int64_t>(f);
    }
    double x0_, y0_;
    std::int64_t px_[5], py_[5];
};

}  // namespace

void Ventana_Girada_Selecciona() {
    auto& d = Dibujo_Actual;
    const auto& v = Ventana_Girada();
    Paso_Ventana = 0;
    if (v.X[1] == v.X[2] && v.Y[1] == v.Y[2]) return;
    const Region_Girada g(v);
    const vlm::render::Proyeccion_Prestada prestada;
    const auto& P = d.Pt;
    const std::int32_t np = std::max(0, std::min({P.nPtos, P.X.UBound(), P.Y.UBound()}));
    const std::int32_t nocap = d.Cp.nocap;
    Paso_Ventana = 10;
    if (d.Pols.DibujaPol != 0 && d.Cn.NoPoli > 0) {
        Paso_Ventana = 11;
        auto m = marcas_de(d.Sel_Pol, std::min(d.Cn.NoPoli, d.Cn.Cn.UBound()));
        bool tomada = false;
        for (std::int32_t i = 1; i < static_cast<std::int32_t>(m.size()); ++i) {
            if (m[z(i)]) continue;
            const auto& c = d.Cn.Cn[z(i)];
            // The layer index is used as stored here, without the correction to nocap made for the
            // upright window, so one outside the table throws.
            if (!capa_encendida(d, c.Capa)) continue;
            Paso_Ventana = 130000 + i;
            std::int32_t dentro = 0;
            for (std::int32_t k = 1; k <= std::min(c.nVer, c.Ver.UBound()); ++k) {
                const std::int32_t q = c.Ver[z(k)];
                if (q < 0 || q > np) fuera();
                dentro += g.contiene(P.X[z(q)], P.Y[z(q)]) ? 1 : 0;
            }
            // There is no crossing mode for the rotated window: each vertex has to lie inside.
            if (dentro == c.nVer) {
                m[z(i)] = 1;
                tomada = true;
            }
            Paso_Ventana = 15;
        }
        if (tomada) Lista_de_Marcas(d.Sel_Pol, m);
    }
    Paso_Ventana = 20;
    if (np > 0) {
        // The corners move from slots 1..4 to 0..3 for the point routine.
        const double Xv[4] = {v.X[1], v.X[2], v.X[3], v.X[4]};
        const double Yv[4] = {v.Y[1], v.Y[2], v.Y[3], v.Y[4]};
        Selecciona_Puntos_VentanaG(Xv, Yv, true, false);
    }
    Paso_Ventana = 30;
    if (d.Pun.posNum == 1 && d.TeX.NoTex > 0) {
        Paso_Ventana = 31;
        const std::int32_t nt = std::min(d.TeX.NoTex, d.TeX.TeX.UBound());
        auto m = marcas_de(d.Sel_Tex, nt);
        bool tomado = false;
        Paso_Ventana = 32;
        for (std::int32_t i = 1; i <= nt; ++i) {
            const T_Texto& t = d.TeX.TeX[z(i)];
            const std::int32_t capa = t.CAP > nocap ? nocap : t.CAP;
            // A text is judged by its first reference point alone; length, kind and JustV do not
            // matter here.
            if (capa_encendida(d, capa) && g.contiene(t.X1, t.Y1) && !m[z(i)]) {
                m[z(i)] = 1;
                tomado = true;
            }
        }
        if (tomado) Lista_de_Marcas(d.Sel_Tex, m);
    }
    Paso_Ventana = 40;
    const auto& R = d.Tr;
    if (R.NoTri >= 1 && (d.Tri.DibujarTrianulos != 0 || d.Tri.DibujarCurvado != 0)) {
        const std::int32_t n = std::min({R.NoTri, R.V1.UBound(), R.V2.UBound(), R.V3.UBound()});
        std::vector<char> m(z(n) + 1, 0);
        for (std::int32_t k = 1; k <= std::min(d.Sel_Tri.n, d.Sel_Tri.L.UBound()); ++k) {
            const std::int32_t t = d.Sel_Tri.L[z(k)];
            if (t >= 0 && t <= n) m[z(t)] = 1;
        }
        bool tomado = false;
        Paso_Ventana = 41;
        for (std::int32_t i = 1; i <= n; ++i) {
            if (m[z(i)]) continue;
            const std::int32_t a = R.V1[z(i)], b = R.V2[z(i)], c = R.V3[z(i)];
            if (a < 0 || a > np || b < 0 || b > np || c < 0 || c > np) fuera();
            // The triangle is judged by one point, halfway between the first corner and the middle
            // of the opposite side. For x values 0, 8 and 4 that is (0 + 6) / 2 = 3. It lies
            // within the triangle, so a triangle taken may still reach beyond the window.
            const double x = (P.X[z(a)] + (P.X[z(b)] + P.X[z(c)]) / 2) / 2;
            const double y = (P.Y[z(a)] + (P.Y[z(b)] + P.Y[z(c)]) / 2) / 2;
            if (g.contiene(x, y)) {
                m[z(i)] = 1;
                tomado = true;
            }
        }
        Paso_Ventana = 43;
        if (tomado) Lista_de_Marcas(d.Sel_Tri, m);
    }
}

}  // namespace vlm::seleccion

using namespace vlm::seleccion;

void Sel_Ventana(double X1, double Y1, double X2, double Y2) {
    try {
        if (X1 == X2 && Y1 == Y2) return;
        // The points' marks drawn at once for all of them, in tiles when many.
        std::vector<std::int32_t> a_marcar;
        // The point indices are collected during the pass and marked afterwards in one call; a
        // failure in the pass therefore leaves before any of them is marked.
        Ventana_Selecciona(X1, Y1, X2, Y2, &a_marcar);
        Sel_Marcas_Ventana(a_marcar);
        const auto& d = Dibujo_Actual;
        if (d.Sel_Pol.n > 0) Sel_Pol_señala();
        if (d.Sel_Pun.n > 0) Sel_punt_señala();
        if (d.Sel_Tex.n > 0) Sel_Tex_señala();
        if (d.Sel_Tri.n > 0) Sel_Tri_senala();
        Saca_S_pun_de_S_pol();
        MOSTRAR_PROPIEDADES();
    } catch (...) {
        vlm::informe_errores(vlm::mensaje_de_error("Sel_Ventana  en " + std::to_string(Paso_Ventana) + " - Error nº ",
                                                   vlm::error_de(std::current_exception())),
                             "F_vlm");
        // Cancelling may fail as well; its exception is swallowed so that the properties panel is
        // still refreshed.
        try {
            Sel_Anula();
        } catch (...) {
        }
        MOSTRAR_PROPIEDADES();
    }
}

// Takes the corners in the order they were stored, which also settles window or crossing mode.
void Sel_Ventana() {
    const auto& st = vlm::ordenes::interaccion();
    Sel_Ventana(st.Ventana_X1, st.Ventana_Y1, st.Ventana_X2, st.Ventana_Y2);
}

void Ventana_captura_girada() {
    const auto& v = Ventana_Girada();
    if (v.X[1] == v.X[2] && v.Y[1] == v.Y[2]) return;
    auto& pr = vlm::servicio_proceso();
    // The busy state ends however the capture ends.
    struct Ocupado {
        vlm::Servicio_Proceso& pr;
        explicit Ocupado(vlm::Servicio_Proceso& p) : pr(p) {
            if (pr.Inicia) pr.Inicia("Captura Ventana Girada", 0);
        }
        // Runs on leaving the function, after the marks below are drawn, so they too fall within
        // the busy state.
        ~Ocupado() {
            if (pr.Finaliza) pr.Finaliza();
        }
    } ocupado(pr);
    try {
        // A failure is reported but the selection is not cancelled: lists written before it stay
        // and are marked below.
        Ventana_Girada_Selecciona();
    } catch (...) {
        vlm::informe_errores(vlm::mensaje_de_error("Ventana captura girada en " + std::to_string(Paso_Ventana) +
                                                       " - Error nº ",
                                                   vlm::error_de(std::current_exception())),
                             "F_vlm");
    }
    const auto& d = Dibujo_Actual;
    if (d.Sel_Pol.n > 0) Sel_Pol_señala();
    if (d.Sel_Tex.n > 0) Sel_Tex_señala();
    if (d.Sel_Tri.n > 0) Sel_Tri_senala();
}
