/*
 * Turns points into triangles within one call of Calcula_Triangulos_Tradicional, which filters,
 * sorts and slightly turns the points, lets triangula() grow the mesh and hands back the caller's
 * own point indices. The growth starts with Primer_Triangulo, then offers unused points to open
 * sides through Prueba_Lado, which stores what it accepts through Agrega_Triangulo. These methods
 * share the member tables, whose first ntri_ entries are in use, and read the circle that
 * inCircle0 leaves in cx_, cy_ and r_. Param_Dibujo1 comes first when a bar or a drawing is
 * wanted. An abort leaves the loops as an exception.
 */
#include "libs/Vlm4_Trilat/c_triangulos1.h"

#include <algorithm>
#include <cmath>

#include "common/errores.h"
#include "libs/Vlm4_Geo/cgeo_Geometria1.h"
#include "libs/Vlm4_Geo/cgeo_Matrices1.h"
#include "libs/Vlm4_Geo/entorno.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "libs/Vlm4_Trilat/m_dibuja.h"
#include "libs/Vlm4_Trilat/m_sys.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi.h"
#include "platform/progress/progreso.h"

namespace {
// The repeated-point remover drives a progress object of the geometry
// library: this hands it the triangulation's bar.
class Barra_Geo : public vlm::geo::IProgreso {
public:
    // The calls below use the pointer unchecked. The object is also built when there is no bar,
    // but then a null is handed to the remover in its place.
    explicit Barra_Geo(vlm::platform::BarraProgreso* b) : b_(b) {}
    void Visible(bool v) override { b_->set_Visible(v); }
    void Min(std::int32_t v) override { b_->set_min(v); }
    void max(std::int32_t v) override { b_->set_max(v); }
    void Value(std::int32_t v) override { b_->set_Value(v); }

private:
    vlm::platform::BarraProgreso* b_;
};

// Str() of a whole number: a leading blank for the sign.
std::string str(std::int64_t v) { return (v >= 0 ? " " : "") + std::to_string(v); }

// Ends a triangulation from inside its loops.
struct Fin_Triangulacion {
    bool por_ajuste;  // the abort setting (else the abort flag)
};
}  // namespace

void c_Triangulos1::Param_Dibujo1(double oX1, double oY1, double EE1, double altoY, vlm::platform::Superficie* Draww,
                                  vlm::platform::BarraProgreso* Progreso, Texto_Progreso TT, bool pasa) {
    // The drawing settings live in a context outside this object, so a later call from another
    // object replaces them. The bar and the surface are kept as plain pointers and must outlive
    // the calculation.
    auto& c = vlm::trilat::Contexto_Dibujo();
    c.oX1 = oX1, c.oY1 = oY1, c.EE1 = EE1, c.altoY = altoY;
    tt_ = std::move(TT);
    c.Draww = Draww;
    progreso_ = Progreso;
    pasa_ = pasa;
}

// With the flag at zero, the next calculation keeps points of height 0.
void c_Triangulos1::Anula() { vlm::trilat::Sin_Cota_Cero() = 0; }

// Finds the centre as the crossing of two perpendicular bisectors. For (0,0), (1,0), (1,1) the
// centre is (0.5, 0.5) and r² is 0.5; the fourth corner (0,1) gives 0.5 + 0.0001, not below 0.5,
// so points on the circle do not count as inside.
bool c_Triangulos1::inCircle0(double Xp, double Yp, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                              bool) {
    const double e = 0.0001;
    auto degenerado = [&] {
        // The huge radius is the signal for "no circle": it exceeds the limits of 10000 and 1000
        // that the callers set, so a flat triple is never accepted.
        cx_ = 0, cy_ = 0, r_ = 100000;
        return false;
    };
    if ((std::fabs(Y1 - Y2) < e && std::fabs(Y2 - Y3) < e && std::fabs(Y1 - Y3) < e) ||
        (std::fabs(X1 - X2) < e && std::fabs(X2 - X3) < e && std::fabs(X1 - X3) < e))
        return degenerado();
    // A level side has a vertical bisector whose slope would divide by zero, so the centre's X is
    // taken as the middle of that side and only the other bisector is used.
    if (std::fabs(Y2 - Y1) < e) {
        const double m2 = -(X3 - X2) / (Y3 - Y2), mx2 = (X2 + X3) / 2, my2 = (Y2 + Y3) / 2;
        cx_ = (X1 + X2) / 2;
        cy_ = (cx_ - mx2) * m2 + my2;
    } else if (std::fabs(Y3 - Y2) < e) {
        const double m1 = -(X2 - X1) / (Y2 - Y1), mx1 = (X1 + X2) / 2, my1 = (Y1 + Y2) / 2;
        cx_ = (X2 + X3) / 2;
        cy_ = (cx_ - mx1) * m1 + my1;
    } else {
        const double m1 = -(X2 - X1) / (Y2 - Y1), m2 = -(X3 - X2) / (Y3 - Y2);
        const double mx1 = (X1 + X2) / 2, my1 = (Y1 + Y2) / 2, mx2 = (X2 + X3) / 2, my2 = (Y2 + Y3) / 2;
        if (m1 == m2) return degenerado();
        cx_ = (m1 * mx1 - m2 * mx2 + my2 - my1) / (m1 - m2);
        cy_ = (cx_ - mx1) * m1 + my1;
    }
    r_ = std::sqrt((X2 - cx_) * (X2 - cx_) + (Y2 - cy_) * (Y2 - cy_));
    const double dx = Xp - cx_, dy = Yp - cy_;
    return dx * dx + dy * dy + tol_ < r_ * r_;
}

// Makes room before a write at indice, growing in blocks of about 500. Resizing can move lados_,
// so no reference into it may be held across a call that adds a triangle.
void c_Triangulos1::crece(std::size_t indice) {
    if (indice + 10 > t1_.size()) {
        const std::size_t n = indice + 501;
        t1_.resize(n), t2_.resize(n), t3_.resize(n), quitado_.resize(n, 0);
    }
    if (indice + 10 > lados_.size()) lados_.resize(indice + 501);
}

// c is the newly attached point and a-b the side it grew from. Storing at ntri_ without raising it
// is deliberate for the search below: the caller raises it afterwards, so the neighbour search
// does not meet the new triangle itself.
void c_Triangulos1::Agrega_Triangulo(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t cuenta) {
    std::int32_t v[3] = {a, b, c};
    // Ascending order gives each side one spelling, so neighbours compare directly. It also puts
    // the leftmost point first and the rightmost last, which the window in triangula() relies on.
    std::sort(v, v + 3);
    const std::size_t k = static_cast<std::size_t>(ntri_);
    crece(k);
    t1_[k] = v[0], t2_[k] = v[1], t3_[k] = v[2];
    quitado_[k] = 0;
    lados_[k] = {};
    if (k > 0) {
        Lados_Triangulo& l = lados_[k];
        // The side opposite c is the one grown across, so it is born closed. With a=4, b=9, c=6
        // the sorted triple is 4, 6, 9 and side 4-9 is s13. The other two can only have a
        // neighbour if this point already made a triangle, hence the test on cuenta.
        if (c == v[0]) {
            l.s23 = true;
            if (cuenta > 1) l.s12 = Cierra_Lado_Vecino(v[0], v[1]), l.s13 = Cierra_Lado_Vecino(v[0], v[2]);
        } else if (c == v[1]) {
            l.s13 = true;
            if (cuenta > 1) l.s12 = Cierra_Lado_Vecino(v[0], v[1]), l.s23 = Cierra_Lado_Vecino(v[1], v[2]);
        } else {
            l.s12 = true;
            if (cuenta > 1) l.s13 = Cierra_Lado_Vecino(v[0], v[2]), l.s23 = Cierra_Lado_Vecino(v[1], v[2]);
        }
    }
}

// Needs p < q. Closes the side in the neighbour that holds it and returns true so that the new
// triangle closes its own copy; false leaves the side open for growth.
bool c_Triangulos1::Cierra_Lado_Vecino(std::int32_t p, std::int32_t q) {
    for (std::int32_t j = ventana_; j < ntri_; ++j) {
        Lados_Triangulo& l = lados_[j];
        if (l.fin) continue;
        if (t1_[j] == p && t2_[j] == q) return l.s12 = true;
        if (t1_[j] == p && t3_[j] == q) return l.s13 = true;
        if (t2_[j] == p && t3_[j] == q) return l.s23 = true;
    }
    return false;
}

bool c_Triangulos1::Triangulo_Largo(std::int32_t a, std::int32_t b, std::int32_t c) const {
    auto d = [&](std::int32_t p, std::int32_t q) { return std::hypot(wp_[p].X - wp_[q].X, wp_[p].Y - wp_[q].Y); };
    const double l[3] = {d(a, b), d(b, c), d(c, a)};
    for (double x : l)
        if (x == 0 || x > DistMaxR) return true;
    return false;
}

void c_Triangulos1::Revisa_Triangulo(std::int32_t t) {
    const std::int32_t a = t1_[t], b = t2_[t], c = t3_[t];
    // A triangle that is too long is only marked: it stays in the table so the front can go on
    // growing from its sides, and is left out when the result is written.
    if (Triangulo_Largo(a, b, c)) quitado_[t] = 1;
    else if (formacion_)
        vlm::trilat::Dibuja_Triangulo(wp_[a].X, wp_[a].Y, wp_[b].X, wp_[b].Y, wp_[c].X, wp_[c].Y);
}

// While growing, a true flag means a closed side. Readers of Lados() expect true for an open one,
// so this must run once, after the growth has ended.
void c_Triangulos1::Invierte_Lados() {
    for (std::int32_t t = 0; t < ntri_; ++t) {
        Lados_Triangulo& l = lados_[t];
        l.s12 = !l.s12, l.s13 = !l.s13, l.s23 = !l.s23;
    }
}

void c_Triangulos1::progreso(std::int32_t punto) {
    if (tt_) tt_(str(punto) + " de" + str(deptos_));
    // paso_ is n / 100 + 1, which keeps the value under 100: with 250 points it is 3, and point
    // 249 shows 83.
    if (progreso_) progreso_->set_Value(static_cast<double>(punto) / paso_);
    vlm::trilat::Atiende_Eventos();
    if (vlm::trilat::Aborto_Pedido()) throw Fin_Triangulacion{true};
}

// Takes the first point with a later neighbour nearer than DistMax, pairs it with the nearest, and
// looks for a third whose circle is empty. Needs at least three points, because the fallback uses
// 0, 1 and 2.
void c_Triangulos1::Primer_Triangulo() {
    const std::int32_t n = deptos_;
    auto dist = [&](std::int32_t p, std::int32_t q) { return std::hypot(wp_[p].X - wp_[q].X, wp_[p].Y - wp_[q].Y); };
    std::int32_t K = 0, cerca = 0;
    for (K = 0; K < n; ++K) {
        double mejor = DistMax;
        // Zero can stand for "none" because candidates start at K + 1, so index 0 is never one.
        cerca = 0;
        for (std::int32_t o = K + 1; o < n; ++o) {
            const double d = dist(K, o);
            if (d < DistMax && d < mejor) mejor = d, cerca = o;
        }
        if (cerca > 0) break;
    }
    if (K >= n) K = n - 1;
    bool hecho = false;
    for (std::int32_t c = K + 1; c < n && cerca > 0 && !hecho; ++c) {
        if (c == cerca) continue;
        // Called only for the centre and radius; the tested point (0, 0) and the returned value do
        // not matter.
        inCircle0(0, 0, wp_[K].X, wp_[K].Y, wp_[cerca].X, wp_[cerca].Y, wp_[c].X, wp_[c].Y);
        bool falla = false;
        for (std::int32_t b = K + 1; b < n; ++b) {
            // Points come in order of X, so the rest lie further right still.
            if (wp_[b].X > wp_[c].X + DistMax) break;
            if (b == cerca) continue;
            const double dx = cx_ - wp_[b].X, dy = cy_ - wp_[b].Y;
            if (r_ * r_ > dx * dx + dy * dy + tol_) {
                falla = true;
                break;
            }
        }
        if (!falla && r_ < 10000) {
            usado_[K] = usado_[cerca] = usado_[c] = 1;
            Agrega_Triangulo(K, c, cerca, 0);
            ntri_ = 1;
            Revisa_Triangulo(0);
            hecho = true;
        }
    }
    if (!hecho) {
        if (!pasa_) vlm::platform::dialogos().MsgBox("NO ENCUENTRO TRIANGULOS..", vlm::platform::msg::OK, "");
        usado_[0] = usado_[1] = usado_[2] = 1;
        Agrega_Triangulo(0, 1, 2, 0);
        ntri_ = 1;
        Revisa_Triangulo(0);
    }
    cuantos_ = 0;
}

// cual: 0 side A-C (opposite B), 1 side B-C (opposite A), 2 side A-B (opposite C).
void c_Triangulos1::Prueba_Lado(std::int32_t m, std::int32_t E1, std::int32_t E2, std::int32_t O, std::int32_t i,
                                int cual) {
    const XYZ& P = wp_[i];
    const std::int32_t A = t1_[m], B = t2_[m], C = t3_[m];
    auto corta = [&](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
        return vlm::trilat::Corte_2Segmentos(wp_[a].X, wp_[a].Y, wp_[b].X, wp_[b].Y, wp_[c].X, wp_[c].Y, wp_[d].X,
                                             wp_[d].Y);
    };
    auto cortaP = [&](std::int32_t a, std::int32_t c, std::int32_t d) {
        return vlm::trilat::Corte_2Segmentos(wp_[a].X, wp_[a].Y, P.X, P.Y, wp_[c].X, wp_[c].Y, wp_[d].X, wp_[d].Y);
    };
    (void)corta;
    switch (cual) {
        // P must see the side from outside: if the line from either end to P cuts one of the
        // triangle's other sides, the new triangle would overlap this one.
        case 0:
            if (cortaP(A, B, C) || cortaP(C, B, A)) return;
            break;
        case 1:
            if (cortaP(B, A, C) || cortaP(C, A, B)) return;
            break;
        default:
            if (cortaP(A, B, C) || cortaP(B, A, C)) return;
            break;
    }
    if (inCircle0(wp_[O].X, wp_[O].Y, wp_[E1].X, wp_[E1].Y, wp_[E2].X, wp_[E2].Y, P.X, P.Y)) return;
    // The ends of the side and P itself are also visited, but they lie on the circle and the
    // tolerance keeps them from counting as inside.
    for (std::int32_t b = inicio_; b < deptos_; ++b) {
        if (wp_[b].X > P.X + DistMax) break;
        if (b == O) continue;
        const double dx = cx_ - wp_[b].X, dy = cy_ - wp_[b].Y;
        if (r_ * r_ > dx * dx + dy * dy + tol_) return;
    }
    // Limits flatness as well as size: a base of 100 with height 1 has radius 1250.5 and is
    // refused, while height 2 gives 626 and passes.
    if (r_ >= 1000) return;
    ++por_punto_;
    // The flag is set before the triangle is added, since adding may resize lados_ and leave this
    // reference dangling.
    Lados_Triangulo& l = lados_[m];
    if (cual == 0) l.s13 = true;
    else if (cual == 1) l.s23 = true;
    else l.s12 = true;
    Agrega_Triangulo(E1, E2, i, por_punto_);
    ++ntri_;
    usado_[i] = 1;
    Revisa_Triangulo(ntri_ - 1);
}

void c_Triangulos1::triangula() {
    std::fill(usado_.begin(), usado_.end(), 0);
    Primer_Triangulo();
    ventana_ = 0, inicio_ = 0;
    std::int64_t pasadas = 0;
    std::int32_t mas_alto = 0, t = 0;
    const std::int32_t cada = paso_ / 10 + 1;
    // Each pass ends at the first point that gets attached, and a new one starts, so points passed
    // over earlier are offered the new sides. A full pass that adds nothing leaves t equal to
    // ntri_ and ends the loop.
    while (t < ntri_) {
        ++pasadas;
        if (aborta_) throw Fin_Triangulacion{false};
        if (pasadas % cada == 0) progreso(cuantos_);
        t = ntri_;
        const std::int32_t desde = inicio_, hasta = deptos_ - 1;
        for (std::int32_t i = desde; i <= hasta; ++i) {
            if (i > mas_alto) {
                mas_alto = i;
                if (i % paso_ == 0) progreso(i);
            }
            if (usado_[i]) continue;
            const XYZ& P = wp_[i];
            por_punto_ = 0;
            cuantos_ = i;
            // The upper bound is fixed here, so triangles this point creates are not offered to
            // the same point.
            const std::int32_t m0 = ventana_, m1 = ntri_ - 1;
            for (std::int32_t m = m0; m <= m1; ++m) {
                if (lados_[m].fin) continue;
                const std::int32_t A = t1_[m], B = t2_[m], C = t3_[m];
                // C is the triangle's last point in X order. With DistMax 100, a point at X 350
                // passes over a triangle ending at 250 and moves the window's start up to it.
                if (P.X - DistMax >= wp_[C].X) {
                    ventana_ = std::max(ventana_, m);
                    inicio_ = A;
                    continue;
                }
                // A closed side already has a triangle on each side: growing
                // across it again would overlap them, so only open sides are
                // tried, whatever the point's distance.
                if (!lados_[m].s13) Prueba_Lado(m, A, C, B, i, 0);
                if (!lados_[m].s23) Prueba_Lado(m, B, C, A, i, 1);
                if (!lados_[m].s12) Prueba_Lado(m, A, B, C, i, 2);
                const Lados_Triangulo& l = lados_[m];
                if (l.s12 && l.s13 && l.s23) lados_[m].fin = true;
            }
            if (usado_[i]) break;
        }
    }
}

void c_Triangulos1::Calcula_Triangulos_Tradicional(std::int32_t nPt, const VArray<double>& X, const VArray<double>& Y,
                                                   const VArray<double>& Z, const VArray<VBool>& Actic,
                                                   std::int32_t& nTri, VArray<std::int32_t>& Vt1,
                                                   VArray<std::int32_t>& Vt2, VArray<std::int32_t>& Vt3,
                                                   std::int32_t&, VArray<std::int32_t>&, VArray<std::int32_t>&,
                                                   double& distan) {
    namespace msg = vlm::platform::msg;
    try {
        auto sin_puntos = [] {
            vlm::platform::dialogos().MsgBox("No hay puntos para triangular", msg::Critical, "Triangulacion:");
        };
        if (nPt < 3) return sin_puntos();
        // 1. Selection.
        VArray<double> x, y, z;
        VArray<std::int32_t> indice;
        x.ReDim(nPt), y.ReDim(nPt), z.ReDim(nPt), indice.ReDim(nPt);
        std::int32_t k = 0;
        const bool sin_cero = vlm::trilat::Sin_Cota_Cero() != 0;
        for (std::int32_t i = 1; i <= nPt; ++i) {
            if (Actic.vec().at(i) != VTrue) continue;  // exactly true
            // Height 0 is compared exactly, and only when the flag asks for it.
            if (sin_cero && Z.vec().at(i) == 0) continue;
            ++k;
            x[k] = X.vec().at(i), y[k] = Y.vec().at(i), z[k] = Z.vec().at(i), indice[k] = i;
        }
        if (k < 3) return sin_puntos();
        x.ReDimPreserve(k), y.ReDimPreserve(k), z.ReDimPreserve(k), indice.ReDimPreserve(k);
        // 2. Repeated points, order by X.
        std::int32_t n = k;
        {
            cgeo_Matrices1 mat;
            Barra_Geo barra(progreso_);
            mat.Quita_Puntos_Repetidos_XYZ_con_indice1(n, x, y, z, indice, progreso_ ? &barra : nullptr, 0.02, false);
        }
        if (n < 3) return;
        // 3. Working points, turned 0.05 grads clockwise about the first.
        deptos_ = n;
        tol_ = 0.0001;
        wp_.assign(static_cast<std::size_t>(n), XYZ{});
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t c = indice[i + 1];
            // Coordinates are read again from the caller's arrays through indice, and n keeps the
            // caller's index. The turn below therefore affects only these copies, never the
            // result.
            wp_[i] = {X.vec().at(c), Y.vec().at(c), Z.vec().at(c), c};
        }
        if (auto* s = vlm::trilat::Contexto_Dibujo().Draww) s->DrawMode = vlm::platform::vbCopyPen, s->AutoRedraw = false;
        {
            cgeo_Geometria1 geo;
            const double x0 = wp_[0].X, y0 = wp_[0].Y;
            for (std::int32_t i = 1; i < n; ++i) {
                double ang = 0, d = 0;
                geo.GR_AngDist_de_1Recta(x0, y0, wp_[i].X, wp_[i].Y, ang, d);
                // Turning keeps all distances but breaks ties: two points 100 apart on a level
                // line end up about 0.08 apart in Y, so regular grids give fewer level sides.
                geo.GR_XY_de_AngDist(x0, y0, ang + 0.05, d, wp_[i].X, wp_[i].Y);
            }
        }
        // 4. Set-up.
        t1_.assign(501, 0), t2_.assign(501, 0), t3_.assign(501, 0);
        quitado_.assign(501, 0);
        lados_.assign(501, Lados_Triangulo{});
        usado_.assign(static_cast<std::size_t>(n), 0);
        ntri_ = 0;
        const std::int32_t paso = n / 100 + 1;
        // Reached from 3,276,700 points on, where the step becomes 32768; the error ends in the
        // message box at the bottom.
        if (paso > 32767) throw vlm::VbError(6, "Desbordamiento", vlm::trilat::kLibreria);
        paso_ = paso;
        if (progreso_) progreso_->set_max(100), progreso_->set_Value(0), progreso_->set_Visible(true);
        if (auto* s = vlm::trilat::Contexto_Dibujo().Draww) {
            s->AutoRedraw = false;
            if (formacion_) s->ForeColor = color_;
        }
        // 5, 6.
        try {
            triangula();
        } catch (const Fin_Triangulacion& f) {
            // Only the abort setting writes -2. Vt1 to Vt3 have not been touched yet at this
            // point.
            if (f.por_ajuste) nTri = -2;
            t1_.clear(), t2_.clear(), t3_.clear();
            return;
        }
        Invierte_Lados();
        if (formacion_)
            if (auto* s = vlm::trilat::Contexto_Dibujo().Draww) s->AutoRedraw = true;
        // 7. Result.
        Vt1.ReDim(ntri_), Vt2.ReDim(ntri_), Vt3.ReDim(ntri_);
        std::int32_t j = -1;
        for (std::int32_t t = 0; t < ntri_; ++t) {
            if (quitado_[t]) continue;
            ++j;
            Vt1[j] = wp_[t1_[t]].n, Vt2[j] = wp_[t2_[t]].n, Vt3[j] = wp_[t3_[t]].n;
        }
        // nTri is the last index used, not a count: five triangles with one removed fill 0 to 3
        // and give 3. One triangle and none both give 0.
        nTri = j;
        if (j < 1) nTri = 0;
        else Vt1.ReDimPreserve(j), Vt2.ReDimPreserve(j), Vt3.ReDimPreserve(j);
        n_contornos_ = 0;
        // distan is written only here, as a sign that nTri is below the number of points used;
        // otherwise the caller's value stays.
        if (deptos_ > nTri) distan = -1;
        // lados_ is kept for Lados(). It is indexed by triangles as built, removed ones included,
        // so its positions differ from those of Vt1 once one has been left out.
        t1_.clear(), t2_.clear(), t3_.clear();
        if (progreso_) progreso_->set_Visible(false);
    } catch (...) {
        // No exception gets past this call: errors from the steps above are shown to the user and
        // the bar is hidden.
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        vlm::trilat::ErrBox("*Calcula triangulos Tradicional - Error nº " + str(e.numero) + ":" + e.descripcion, "16",
                            e.fuente, true);
        if (progreso_) progreso_->set_Visible(false);
    }
}
