// Clipping of a profile line against another (two terrain profiles) and of a
// slope line at the terrain, and the previews that draw them. Longitudinal
// lines run to 10^5-10^6 points and are monotone in chainage, so the
// reference segments a segment can cross are found by binary search over
// the reference chainages; the pairs are still tested in the order of the
// full scan (segment of the cut line outer, reference segment inner), so the
// result is the one the full scan gives.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/cgeo_Geometria1.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/escala_marco.h"
#include "libs/Vlm4_Perf/interno.h"
#include "platform/gdi/gdi.h"

using vlm::perf::detail::en;

namespace {

// GDI keeps red in the low byte, then green, then blue: 65280 = 255 * 256 is green, and 16776960
// adds 255 * 65536 of blue to it, which gives cyan.
constexpr std::int32_t kVerde = 65280;
constexpr std::int32_t kRojo = 255;
constexpr std::int32_t kCian = 16776960;
// The crossing test accepts up to 0.005 past a segment's ends; a chainage
// margin well above it never leaves out a pair that test would accept.
constexpr double kHolgura = 0.02;

// Reference segments (2..Ct) whose chainage range can meet [a, b].
class Candidatos {
public:
    // The order of dx is checked once here, so dx must outlive the object and keep its values
    // while recorre is in use. Equal neighbouring chainages (a vertical step) still count as
    // monotone; a single decrease or a NaN makes recorre fall back to the full scan. With Ct below
    // 2 there is no segment to offer.
    Candidatos(std::int32_t Ct, const VArray<double>& dx) : Ct_(Ct), dx_(dx) {
        if (Ct < 2) return;
        if (Ct > dx.UBound()) vlm::perf::detail::fuera_de_intervalo();
        monotona_ = true;
        for (std::int32_t j = 2; j <= Ct && monotona_; ++j)
            monotona_ = dx[static_cast<std::size_t>(j)] >= dx[static_cast<std::size_t>(j - 1)];
    }
    // Calls f(j) for the candidates in ascending j; f returning true stops.
    template <class F>
    void recorre(double a, double b, F&& f) const {
        if (Ct_ < 2) return;
        std::int32_t j0 = 2, j1 = Ct_;
        if (monotona_) {
            const double lo = std::min(a, b) - kHolgura, hi = std::max(a, b) + kHolgura;
            // Taking the address of entry 0 makes the pointer offset equal to the 1-based index.
            // For chainages 0, 10, 20, 30 and the range [12, 18], lo = 11.98 gives j0 = 3 and hi =
            // 18.02 gives j1 = 3, so only the segment from 10 to 20 is tested.
            const double* d = &dx_[0];
            // First j with dx(j) >= lo; last j with dx(j-1) <= hi.
            j0 = std::max<std::int32_t>(2, static_cast<std::int32_t>(std::lower_bound(d + 1, d + Ct_ + 1, lo) - d));
            // With hi past the last chainage upper_bound gives Ct_ + 1, hence the cut to Ct_. A
            // range wholly before or after the reference leaves j0 above j1, and the loop does not
            // run.
            j1 = std::min<std::int32_t>(Ct_, static_cast<std::int32_t>(std::upper_bound(d + 1, d + Ct_ + 1, hi) - d));
        }
        for (std::int32_t j = j0; j <= j1; ++j)
            if (f(j)) return;
    }

private:
    std::int32_t Ct_;
    const VArray<double>& dx_;
    bool monotona_ = false;
};

// Stores a crossing at the 1-based place n and makes n the count. The arrays grow but never shrink
// here, so earlier crossings stay; n must rise one by one from 1 to leave no gaps. Codg only gets
// room, not a value.
void registra_corte(T_Perfiles& P2, std::int32_t n, double X, double Y) {
    P2.Cortes.n = n;
    P2.Cortes.Dist.ReDimPreserve(std::max(n, P2.Cortes.Dist.UBound()));
    P2.Cortes.Cota.ReDimPreserve(std::max(n, P2.Cortes.Cota.UBound()));
    P2.Cortes.Codg.ReDimPreserve(std::max(n, P2.Cortes.Codg.UBound()));
    P2.Cortes.Dist[static_cast<std::size_t>(n)] = X;
    P2.Cortes.Cota[static_cast<std::size_t>(n)] = Y;
}

using vlm::perf::detail::Escala;
using vlm::perf::detail::max_min;

void linea(vlm::platform::Superficie& l, const Escala& e, std::int32_t n, const VArray<double>& d,
           const VArray<double>& h, std::int32_t color) {
    if (n < 2) return;
    std::vector<vlm::platform::POINTAPI> p;
    p.reserve(static_cast<std::size_t>(n));
    // The points run from last to first. Clamping comes before lround because a point far outside
    // the frame could exceed the 32-bit range: a scaled value of 3e12 becomes 1e6.
    for (std::int32_t i = n; i >= 1; --i)
        p.push_back({static_cast<std::int32_t>(std::lround(std::clamp(e.x(en(d, i)), -1e6, 1e6))),
                     static_cast<std::int32_t>(std::lround(std::clamp(e.y(en(h, i)), -1e6, 1e6)))});
    const std::int32_t antes = l.ForeColor;
    l.ForeColor = color;
    l.Polyline(p.data(), static_cast<std::int32_t>(p.size()));
    l.ForeColor = antes;
}

}  // namespace

// ---- Clipping of two profiles ----------------------------------------------------

void c_Perfil1::Recorta_dos_polis(std::int32_t& Ct, VArray<double>& dx, VArray<double>& Ze, std::int32_t& Ct1,
                                  VArray<double>& dx1, VArray<double>& Ze1, std::int32_t& Cortes, T_Perfiles& P2) {
    // dx1 and Ze1 are the line that is cut, dx and Ze the reference. A first pass counts the
    // crossings into K, a second one gathers the part between the first and the last. Cortes must
    // come in as 0, since the first pass adds to it. Two or more crossings replace the line by
    // that part, one leaves it whole, and none leaves it empty with Ct1 = 0.
    try {
        std::vector<double> kd, kz;
        bool dentro = false;
        double x0 = 0, y0 = 0, xn = 0, yn = 0;
        cgeo_Geometria1 geo;
        // Areas are counted per clipping, not over the record's life.
        P2.nSpf = 0;
        const Candidatos cand(Ct, dx);
        auto cruza = [&](std::int32_t i, std::int32_t j, double& X, double& Y) {
            bool c = false;
            geo.GR_Se_cortan_2_rectas(dx1[static_cast<std::size_t>(i - 1)], Ze1[static_cast<std::size_t>(i - 1)],
                                      dx1[static_cast<std::size_t>(i)], Ze1[static_cast<std::size_t>(i)],
                                      dx[static_cast<std::size_t>(j - 1)], Ze[static_cast<std::size_t>(j - 1)],
                                      dx[static_cast<std::size_t>(j)], Ze[static_cast<std::size_t>(j)], X, Y, c);
            return c;
        };
        if (Ct1 >= 2) {
            if (Ct1 > dx1.UBound() || Ct1 > Ze1.UBound() || Ct > Ze.UBound()) vlm::perf::detail::fuera_de_intervalo();
            x0 = dx1[1];
            y0 = Ze1[1];
            xn = dx1[static_cast<std::size_t>(Ct1)];
            yn = Ze1[static_cast<std::size_t>(Ct1)];
            double a = 0, d = 0;
            geo.GR_AngDist_de_1Recta(dx1[1], Ze1[1], dx1[2], Ze1[2], a, d);
            // The first point moves 1000 outwards in place, and the last one does so below, so a
            // line that stops short of the reference can still cross it. This must precede both
            // passes, which read the chainage ranges from dx1. The given ends were saved above
            // because the single-crossing case puts them back.
            geo.GR_XY_de_AngDist(dx1[1], Ze1[1], a - 200, 1000, dx1[1], Ze1[1]);
            const auto u = static_cast<std::size_t>(Ct1);
            geo.GR_AngDist_de_1Recta(dx1[u - 1], Ze1[u - 1], dx1[u], Ze1[u], a, d);
            geo.GR_XY_de_AngDist(dx1[u], Ze1[u], a, 1000, dx1[u], Ze1[u]);
            for (std::int32_t i = 2; i <= Ct1; ++i)
                cand.recorre(dx1[static_cast<std::size_t>(i - 1)], dx1[static_cast<std::size_t>(i)], [&](std::int32_t j) {
                    double X = 0, Y = 0;
                    if (cruza(i, j, X, Y)) ++Cortes;
                    // Returning false keeps recorre going, because one segment may cross the
                    // reference several times.
                    return false;
                });
        }
        const std::int32_t K = Cortes;
        double x1c = 0, y1c = 0;
        if (K >= 2) {
            Cortes = 0;
            for (std::int32_t i = 2; i <= Ct1; ++i) {
                cand.recorre(dx1[static_cast<std::size_t>(i - 1)], dx1[static_cast<std::size_t>(i)], [&](std::int32_t j) {
                    double X = 0, Y = 0;
                    if (!cruza(i, j, X, Y)) return false;
                    // Cortes still holds the number of earlier crossings here, so nSpf grows from
                    // the third one on and ends at K - 2: 0 for two crossings, 2 for four.
                    if (Cortes > 1) ++P2.nSpf;
                    kd.push_back(X);
                    kz.push_back(Y);
                    ++Cortes;
                    dentro = true;
                    registra_corte(P2, Cortes, X, Y);
                    return false;
                });
                // Leaving before the vertex is added makes the clipped line end on the last
                // crossing. Segment i joins points i - 1 and i: with five points, crossing A in
                // segment 2 and crossing B in segment 4, the result is A, point 2, point 3, B, so
                // k = 4.
                if (Cortes == K) break;
                if (dentro) {
                    kd.push_back(dx1[static_cast<std::size_t>(i)]);
                    kz.push_back(Ze1[static_cast<std::size_t>(i)]);
                }
            }
        } else if (K == 1) {
            // The single crossing is recorded, so a reader of entry 1 finds it.
            for (std::int32_t i = 2; i <= Ct1; ++i) {
                bool hallado = false;
                cand.recorre(dx1[static_cast<std::size_t>(i - 1)], dx1[static_cast<std::size_t>(i)], [&](std::int32_t j) {
                    // Returning true stops the scan, so x1c and y1c keep this crossing and no
                    // later pair overwrites them.
                    hallado = cruza(i, j, x1c, y1c);
                    return hallado;
                });
                if (hallado) {
                    registra_corte(P2, 1, x1c, y1c);
                    break;
                }
            }
        }
        if (Cortes == 0) kd.clear();
        P2.Cortes.n = Cortes;
        // One crossing encloses no piece, so the lengthened ends are put back and P2.Pk, P2.Ct and
        // P2.Ptos stay as they were.
        if (Cortes == 1) {
            dx1[1] = x0;
            Ze1[1] = y0;
            dx1[static_cast<std::size_t>(Ct1)] = xn;
            Ze1[static_cast<std::size_t>(Ct1)] = yn;
            return;
        }
        const auto k = static_cast<std::int32_t>(kd.size());
        if (Cortes == 0) kz.clear();
        // ReDim also drops the lengthened ends. Without a crossing k is 0, and P2 receives an
        // empty line with Ptos = 0 and Error = false.
        dx1.ReDim(k);
        Ze1.ReDim(k);
        for (std::int32_t i = 1; i <= k; ++i) {
            dx1[static_cast<std::size_t>(i)] = kd[static_cast<std::size_t>(i - 1)];
            Ze1[static_cast<std::size_t>(i)] = kz[static_cast<std::size_t>(i - 1)];
        }
        Ct1 = k;
        P2.Error = false;
        P2.Ptos = Ct1;
        P2.Pk = dx1;
        P2.Ct = Ze1;
    } catch (...) {
        // The exception stops here, so the caller sees only the report; whatever had been written
        // to the arguments by then stays.
        vlm::perf::detail::informa("*Recorta_dos_polis - Error nº ");
    }
}

// ---- Clipping of a slope line --------------------------------------------------

void c_Perfil1::Recorta_Talud(std::int32_t& Ct, VArray<double>& dx, VArray<double>& Ze, std::int32_t& Ct1,
                              VArray<double>& dx1, VArray<double>& Ze1, std::int32_t& Cortes, T_Perfiles& P2) {
    try {
        // Keeps the slope line from its first point to its first crossing with the reference and
        // drops the rest. Only the last segment is lengthened, so the crossing may lie beyond the
        // given end. Cortes must come in as 0, because the loop stops when it reaches 1. A line of
        // fewer than two points returns untouched.
        if (Ct1 < 2) return;
        if (Ct1 > dx1.UBound() || Ct1 > Ze1.UBound() || Ct > Ze.UBound()) vlm::perf::detail::fuera_de_intervalo();
        cgeo_Geometria1 geo;
        const auto u = static_cast<std::size_t>(Ct1);
        const double xn = dx1[u], yn = Ze1[u];
        double a = 0, d = 0;
        geo.GR_AngDist_de_1Recta(dx1[u - 1], Ze1[u - 1], dx1[u], Ze1[u], a, d);
        geo.GR_XY_de_AngDist(dx1[u], Ze1[u], a, 1000, dx1[u], Ze1[u]);
        const Candidatos cand(Ct, dx);
        const std::int32_t n = Ct1;
        double X = 0, Y = 0;
        for (std::int32_t i = 2; i <= n; ++i) {
            bool hallado = false;
            cand.recorre(dx1[static_cast<std::size_t>(i - 1)], dx1[static_cast<std::size_t>(i)], [&](std::int32_t j) {
                bool c = false;
                geo.GR_Se_cortan_2_rectas(dx1[static_cast<std::size_t>(i - 1)], Ze1[static_cast<std::size_t>(i - 1)],
                                          dx1[static_cast<std::size_t>(i)], Ze1[static_cast<std::size_t>(i)],
                                          dx[static_cast<std::size_t>(j - 1)], Ze[static_cast<std::size_t>(j - 1)],
                                          dx[static_cast<std::size_t>(j)], Ze[static_cast<std::size_t>(j)], X, Y, c);
                hallado = c;
                return c;
            });
            if (hallado) {
                // The end of the crossed segment becomes the crossing itself. With four points and
                // the crossing in segment 3, points 1, 2 and the crossing remain and Ct1 = 3. The
                // lengthened end does not survive: it is overwritten here or cut off by
                // ReDimPreserve below.
                ++Cortes;
                Ct1 = i;
                dx1[static_cast<std::size_t>(i)] = X;
                Ze1[static_cast<std::size_t>(i)] = Y;
            }
            if (Cortes == 1) break;
        }
        if (Cortes == 0) {
            // Nothing crossed: the caller's line comes back as it was given.
            dx1[u] = xn;
            Ze1[u] = yn;
            return;
        }
        registra_corte(P2, Cortes, X, Y);
        dx1.ReDimPreserve(Ct1);
        Ze1.ReDimPreserve(Ct1);
        P2.Error = false;
        P2.Ptos = Ct1;
        P2.Pk = dx1;
        P2.Ct = Ze1;
    } catch (...) {
        vlm::perf::detail::informa("*Recorta_Talud - Error nº ");
    }
}

// ---- Previews -------------------------------------------------------------------------

void c_Perfil1::Revit_Dibuja(std::int32_t L, const VArray<double>& X1a, const VArray<double>& Y1a,
                             const VArray<double>& X2a, const VArray<double>& Y2a, const VArray<std::int32_t>& Col,
                             const VArray<std::int32_t>&, Lienzo* Dperf) {
    try {
        if (!Dperf) return;
        if (L < 1) {
            Dperf->Cls();
            return;
        }
        double maY1 = 0, miY1 = 0, maY2 = 0, miY2 = 0, maX1 = 0, miX1 = 0, maX2 = 0, miX2 = 0;
        max_min(Y1a, maY1, miY1);
        max_min(Y2a, maY2, miY2);
        max_min(X1a, maX1, miX1);
        max_min(X2a, maX2, miX2);
        if (maX1 == miX1 && maX2 == miX2) return;
        const double E = std::max(maX1, maX2), S = std::min(miX1, miX2);
        double Hmax = std::max(maY1, maY2), Hmin = std::min(miY1, miY2);
        if (std::abs(E - S) < 0.001) {
            Dperf->Cls();
            return;
        }
        // A flat drawing has no height to scale by, so it gets one unit around its level: 100
        // becomes 99.5 to 100.5.
        if (std::abs(Hmax - Hmin) < 0.001) {
            Hmax += 0.5;
            Hmin -= 0.5;
        }
        Marco = Marco_Vista(S, E, Hmin, Hmax);
        const Escala e{Marco, Dperf->ScaleWidth(), Dperf->ScaleHeight()};
        vlm::platform::Lote_Superficie lote(*Dperf);
        Dperf->Cls();
        Dperf->DrawWidth = 2;
        for (std::int32_t i = 1; i <= L; ++i)
            Dperf->Line(e.x(en(X1a, i)), e.y(en(Y1a, i)), e.x(en(X2a, i)), e.y(en(Y2a, i)), en(Col, i));
        Dperf->Refresh();
    } catch (...) {
        vlm::perf::detail::informa("Revit_Dibuja - Error nº ");
    }
}

void c_Perfil1::dos_perfiles(bool talud, std::int32_t& Cortes, T_Perfiles& P2, const T_Perfiles& P1, Lienzo* Dperf) {
    if (!Dperf) return;
    std::int32_t n = P1.Ptos, m = P2.Ptos;
    // The clippers change the arrays and counts they are handed, so they get copies and P1 stays
    // as it is. Afterwards m, d2 and h2 hold the clipped line.
    VArray<double> d1 = P1.Pk, h1 = P1.Ct, d2 = P2.Pk, h2 = P2.Ct;
    if (n < 2) {
        Dperf->Cls();
        return;
    }
    if (talud) Recorta_Talud(n, d1, h1, m, d2, h2, Cortes, P2);
    else Recorta_dos_polis(n, d1, h1, m, d2, h2, Cortes, P2);
    // One crossing is enough to cut a slope line, while a profile needs two to enclose a piece.
    // Below that number only P1 is drawn, and P2.YMax and P2.YMin keep their old values.
    const bool segundo = Cortes >= (talud ? 1 : 2);
    double Hmax = 0, Hmin = 0;
    max_min(h1, Hmax, Hmin);
    double S = en(d1, 1), E = en(d1, n);
    if (segundo) {
        double ma = 0, mi = 0;
        max_min(h2, ma, mi);
        P2.YMax = ma;
        P2.YMin = mi;
        Hmax = std::max(Hmax, ma);
        Hmin = std::min(Hmin, mi);
        S = std::min(S, en(d2, 1));
        E = std::max(E, en(d2, m));
    }
    Marco = Marco_Vista(S, E, Hmin, Hmax);
    const Escala e{Marco, Dperf->ScaleWidth(), Dperf->ScaleHeight()};
    vlm::platform::Lote_Superficie lote(*Dperf);
    Dperf->Cls();
    Dperf->DrawWidth = 1;
    // Drawn before the green line, which therefore covers it where the two coincide; the cyan
    // points go on top of both.
    if (segundo) linea(*Dperf, e, m, d2, h2, kRojo);
    linea(*Dperf, e, n, d1, h1, kVerde);
    Dperf->DrawWidth = 2;
    Dperf->ForeColor = kCian;
    for (std::int32_t i = 1; i <= n; ++i) Dperf->PSet(e.x(en(d1, i)), e.y(en(h1, i)));
    if (segundo)
        for (std::int32_t i = 1; i <= m; ++i) Dperf->PSet(e.x(en(d2, i)), e.y(en(h2, i)));
    Dperf->Refresh();
}

// The local count starts at 0, as the clipper needs; the number of crossings reaches the caller
// through P2.Cortes.n.
void c_Perfil1::Dibuja_Dos_Perfiles_Inters(T_Perfiles& P2, T_Perfiles& P1, Lienzo* Dperf) {
    std::int32_t cortes = 0;
    dos_perfiles(false, cortes, P2, P1, Dperf);
}

// The clipper counts on from the caller's Cortes, so it must be 0 before each call; 1 on return
// means that the slope line met the terrain.
void c_Perfil1::Dibuja_Perfiles_y_Talud(std::int32_t& Cortes, T_Perfiles& P2, T_Perfiles& P1, Lienzo* Dperf) {
    try {
        dos_perfiles(true, Cortes, P2, P1, Dperf);
    } catch (...) {
        vlm::perf::detail::informa("*Dibuja_Perfiles_y_Talud - Error nº ");
    }
}

// ---- Two profiles in the colours of the settings ------------------------------------

namespace {

// A colour of the settings area "Transv. Terreno"; a text that is no number
// gives the default.
std::int32_t color_de(const char* clave, std::int32_t por_defecto) {
    const std::string t = vlm::Trim(R_Lee_un_dato_en_Win("Velmora", "Transv. Terreno", clave, por_defecto));
    if (t.find_first_of("0123456789") == std::string::npos) return por_defecto;
    const double v = std::nearbyint(S_Val(t));
    // The largest value of three colour bytes is 16777215, so 16777216 already gives the default.
    // A NaN fails the comparison and gives it too.
    return v >= 0 && v <= 16777215 ? static_cast<std::int32_t>(v) : por_defecto;
}

}  // namespace

void c_Perfil1::Dibuja_Dos_Perfiles(T_Perfiles& P1, T_Perfiles& P2, Lienzo* Dperf) {
    try {
        const bool d1 = P1.Ptos >= 2, d2 = P2.Ptos >= 2;
        // A profile of fewer than two points is marked empty in the caller's own record, even when
        // there is no canvas.
        if (!d1) P1.Ptos = 0;
        if (!d2) P2.Ptos = 0;
        if (!Dperf) return;
        if (!d1 && !d2) {
            Dperf->Cls();
            return;
        }
        double ma1 = 0, mi1 = 0, ma2 = 0, mi2 = 0;
        if (d1) max_min(P1.Ct, ma1, mi1);
        if (d2) max_min(P2.Ct, ma2, mi2);
        // A missing profile borrows the other's heights. Left at 0 they would stretch the range:
        // with only P2, between 100 and 120, the frame would reach down to 0.
        if (!d1) ma1 = ma2, mi1 = mi2;
        if (!d2) ma2 = ma1, mi2 = mi1;
        double Zmax = std::max(ma1, ma2);
        const double Zmin = std::min(mi1, mi2);
        const std::int32_t N1 = P1.Ptos, N2 = P2.Ptos;
        double Xi = 0, Xf = 0;
        if (d1 && d2) {
            Xi = std::min(en(P1.Pk, 1), en(P2.Pk, 1));
            Xf = std::max(en(P1.Pk, N1), en(P2.Pk, N2));
        } else if (d1) {
            Xi = en(P1.Pk, 1);
            Xf = en(P1.Pk, N1);
        } else {
            Xi = en(P2.Pk, 1);
            Xf = en(P2.Pk, N2);
        }
        const double Dx = (Xf - Xi) / 10, Dz = (Zmax - Zmin) / 20;
        if (Dx == 0 || Dz == 0) return;
        if (Zmin > Zmax - 0.001 && Zmin < Zmax + 0.001) Zmax = Zmin + 1;
        // The frame is left, top, right, bottom. For chainages 0 to 100 and heights 100 to 120, Dx
        // = 10 and Dz = 1 give -2, 121, 110.8 and 97.5, so the widest margins are at the right and
        // below.
        Marco = {Xi - 0.2 * Dx, Zmax + Dz, Xf + 1.08 * Dx, Zmin - 2.5 * Dz};
        const Escala e{Marco, Dperf->ScaleWidth(), Dperf->ScaleHeight()};
        vlm::platform::Lote_Superficie lote(*Dperf);
        Dperf->Cls();
        Dperf->DrawWidth = 1;
        // The colours are read at each drawing, so a changed setting shows at the next one. P2
        // takes the initial colour and P1 the final one, drawn last and so on top.
        const std::int32_t inicial = color_de("Color Terreno Inicial", 65280);
        const std::int32_t final_ = color_de("Color Terreno Final", 255);
        if (d2) linea(*Dperf, e, N2, P2.Pk, P2.Ct, inicial);
        if (d1) linea(*Dperf, e, N1, P1.Pk, P1.Ct, final_);
        Dperf->DrawWidth = 2;
        Dperf->ForeColor = kCian;
        if (d1)
            for (std::int32_t i = 1; i <= N1; ++i) Dperf->PSet(e.x(en(P1.Pk, i)), e.y(en(P1.Ct, i)));
        if (d2)
            for (std::int32_t i = 1; i <= N2; ++i) Dperf->PSet(e.x(en(P2.Pk, i)), e.y(en(P2.Ct, i)));
        Dperf->Refresh();
    } catch (...) {
        vlm::perf::detail::informa("*Dibuja_Dos_Perfiles - Error nº ");
    }
}
