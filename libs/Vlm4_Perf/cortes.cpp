// Cuts of lines with the ground: the ground along a ray, the first crossing
// of a line with a ground profile, the foot of a side slope, every crossing
// of a 3D segment with the ground, and the foot of a perpendicular on a 3D
// line. The ground comes from the silent quick profile over the edge list.
#include <cmath>
#include <cstdint>
#include <string>

#include "libs/Vlm4_Geo/cgeo_Geometria1.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/interno.h"

using vlm::perf::detail::dist;
using vlm::perf::detail::en;

// Samples the ground along a line as distances dx and heights Cz, entries 1 to Ct, and intersects
// lines with that profile in the distance-height plane. Here the ray keeps its start and direction
// but is stretched to a length of 10000, so a slope can meet ground beyond the given end. Talud
// takes this profile once, tries both slopes on it through Corte_recta_terreno, and converts the
// chosen distance back to plan coordinates. cortes_recta instead samples just the segment, while
// Perpen_1P_a_1R works in plan and needs no profile.
void c_Perfil1::Perfil_2P(double& Xe, double& Ye, double& xf, double& yf, std::int32_t& Ct, VArray<double>& dx,
                          VArray<double>& Cz) {
    cgeo_Geometria1 g;
    double a = 0, L = 0, fx = 0, fy = 0;
    g.GR_AngDist_de_1Recta(Xe, Ye, xf, yf, a, L);
    g.GR_XY_de_AngDist(Xe, Ye, a, 10000, fx, fy);
    double x1 = Xe, y1 = Ye;
    std::string lista;
    Perfil_rapido1(x1, y1, fx, fy, nullptr, lista, Ct, dx, Cz, true);
}

// Takes the first crossing in sample order, so the samples must run outwards from the start. Corte
// is written only inside the loop: with fewer than two samples it keeps the value the caller gave
// it.
void c_Perfil1::Corte_recta_terreno(double& Xe, double& Ye, double& xf, double& yf, std::int32_t& Ct,
                                    VArray<double>& dx, VArray<double>& Cz, bool& Corte, double& xc, double& yc,
                                    double& Df) {
    cgeo_Geometria1 g;
    for (std::int32_t k = 2; k <= Ct; ++k) {
        double x = 0, y = 0;
        bool corta = false;
        g.GR_Se_cortan_2_rectas(Xe, Ye, xf, yf, en(dx, k - 1), en(Cz, k - 1), en(dx, k), en(Cz, k), x, y, corta);
        Corte = corta;
        if (corta) {
            xc = x;
            yc = y;
            Df = 0;
            return;
        }
    }
    if (Ct < 1) {
        // No ground at all: the line's own end, with no gap to measure.
        xc = xf;
        yc = yf;
        Df = 0;
        return;
    }
    bool paralelas = false;
    const double gx = en(dx, Ct), gz = en(Cz, Ct);
    // With no crossing, the line is carried to the vertical through the last sample, and Df is the
    // height left between them. A line from (0, 10) through (100, 20) reaches 30 at distance 200;
    // if the ground there is 25, Df is 5.
    g.GR_Intersec_2_Rectas(Xe, Ye, xf, yf, gx, gz, gx, gz + 10000, xc, yc, paralelas);
    Df = std::abs(gz - yc);
}

// On entry xf, yf give only the direction of the slope; on return they hold its foot, with Zf as
// its height.
void c_Perfil1::Talud(double Xe, double Ye, double Ze, double& xf, double& yf, double& Zf, double& TDesmon,
                      double& TTerrapl, bool& Terr) {
    std::int32_t Ct = 0;
    VArray<double> dx, Cz;
    Perfil_2P(Xe, Ye, xf, yf, Ct, dx, Cz);
    auto linea = [&](double t, double sentido, bool& corte, double& xc, double& yc, double& df) {
        const double n = std::sqrt(t * t + 1);
        double x0 = 0, y0 = Ze, x1 = 10000 * t / n, y1 = Ze + sentido * 10000 / n;
        // Needed because a profile of fewer than two samples leaves corte unset.
        corte = false;
        Corte_recta_terreno(x0, y0, x1, y1, Ct, dx, Cz, corte, xc, yc, df);
    };
    bool cT = false, cD = false;
    double xT = 0, yT = 0, dT = 0, xD = 0, yD = 0, dD = 0;
    linea(TTerrapl, -1, cT, xT, yT, dT);
    linea(TDesmon, +1, cD, xD, yD, dD);
    cgeo_Geometria1 g;
    auto toma = [&](double pk, double h, bool terr) {
        double a = 0, L = 0;
        // The direction is read from xf, yf before the next call overwrites them with the foot.
        g.GR_AngDist_de_1Recta(Xe, Ye, xf, yf, a, L);
        g.GR_XY_de_AngDist(Xe, Ye, a, pk, xf, yf);
        Zf = h;
        Terr = terr;
    };
    // When neither slope meets the ground, the one ending nearer to it is taken, and a tie goes to
    // TDesmon. With no samples both gaps are 0, so the result is the far end of the rising line,
    // with Terr false.
    if (!cT && !cD) {
        if (dT < dD)
            toma(xT, yT, true);
        else
            toma(xD, yD, false);
    }
    if (cT) toma(xT, yT, true);
    // Runs after the TTerrapl case on purpose of order: if both slopes cut, this foot and Terr
    // false replace the other.
    if (cD) toma(xD, yD, false);
}

// The segment becomes a line from (0, Ze) to (D, Zf), D being its plan length. Hence xc holds
// distances from the start and yc heights, not plan coordinates. Read entries 1 to Cortes only:
// with no crossing the arrays are not touched and may hold earlier results.
void c_Perfil1::cortes_recta(double Xe, double Ye, double Ze, double xf, double yf, double Zf, std::int32_t& Cortes,
                             VArray<double>& xc, VArray<double>& yc) {
    Cortes = 0;
    const double D = dist(Xe, Ye, xf, yf);
    std::int32_t Ct = 0;
    VArray<double> dx, Cz;
    std::string lista;
    // Copies: neither the caller's segment nor the polyline's vertices move.
    double x1 = Xe, y1 = Ye, x2 = xf, y2 = yf;
    Perfil_rapido1(x1, y1, x2, y2, nullptr, lista, Ct, dx, Cz, true);
    cgeo_Geometria1 g;
    for (std::int32_t k = 2; k <= Ct; ++k) {
        double x = 0, y = 0;
        bool corta = false;
        g.GR_Se_cortan_2_rectas(0, Ze, D, Zf, en(dx, k - 1), en(Cz, k - 1), en(dx, k), en(Cz, k), x, y, corta);
        if (!corta) continue;
        ++Cortes;
        xc.ReDimPreserve(Cortes);
        yc.ReDimPreserve(Cortes);
        xc[static_cast<std::size_t>(Cortes)] = x;
        yc[static_cast<std::size_t>(Cortes)] = y;
    }
}

void c_Perfil1::Cortes_recta_terreno1(double& Xe, double& Ye, double& Ze, double& xf, double& yf, double& Zf,
                                      std::int32_t& Cortes, VArray<double>& xc, VArray<double>& yc, Lienzo*) {
    cortes_recta(Xe, Ye, Ze, xf, yf, Zf, Cortes, xc, yc);
}

void c_Perfil1::Cortes_recta_terreno(double& Xe, double& Ye, double& Ze, double& xf, double& yf, double& Zf,
                                     std::int32_t& Cortes, VArray<double>& xc, VArray<double>& yc) {
    cortes_recta(Xe, Ye, Ze, xf, yf, Zf, Cortes, xc, yc);
}

void c_Perfil1::Perpen_1P_a_1R(double& Px, double& Py, double& RX1, double& RY1, double& RZ1, double& RX2,
                               double& RY2, double& RZ2, double& XX, double& YY, double& ZZ, std::int32_t& Fuera) {
    cgeo_Geometria1 g;
    double a = 0, L = 0, q1x = 0, q1y = 0, q2x = 0, q2y = 0;
    g.GR_AngDist_de_1Recta(RX1, RY1, RX2, RY2, a, L);
    // A right angle is 100 in these angle units. The perpendicular reaches 10000 to both sides of
    // the point, so the line is met whichever side it lies on.
    g.GR_XY_de_AngDist(Px, Py, a - 100, 10000, q1x, q1y);
    g.GR_XY_de_AngDist(Px, Py, a + 100, 10000, q2x, q2y);
    bool paralelas = false;
    g.GR_Intersec_2_Rectas(RX1, RY1, RX2, RY2, q1x, q1y, q2x, q2y, XX, YY, paralelas);
    ZZ = Cota_en_Segmento(RX1, RY1, RZ1, RX2, RY2, RZ2, XX, YY);
    const double d1 = dist(RX1, RY1, XX, YY), d2 = dist(RX2, RY2, XX, YY);
    // Between the ends d1 + d2 equals L; beyond an end it exceeds L by twice the overshoot, so up
    // to about 0.001 past an end still counts as inside. With L = 10 and a foot 3 past the second
    // end, 13 + 3 is over 10 and Fuera is 2, the nearer end.
    if (d1 + d2 - 0.002 < L)
        Fuera = 0;
    else
        Fuera = d1 >= d2 ? 2 : 1;
}
