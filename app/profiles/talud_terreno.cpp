/*
 * Finds the foot or head of a side slope by reducing the problem to a vertical plane.
 * Perfil_Direccion cuts the terrain along a plan direction into a profile of distances and
 * heights, which Perfil_Rapido1 gathers from the model's edges. Biseccion_Corte_Cercano intersects
 * a fill line and a cut line with that profile, chooses one, and turns its distance back into plan
 * coordinates.
 */
#include "app/profiles/talud_terreno.h"

#include <cmath>

#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/terrain/bordes.h"
#include "app/terrain/mdt.h"
#include "common/errores.h"

namespace {

// Used for the plan probe and also for the slope lines, where it is measured along the slope: at
// 1.5 horizontal to 1 vertical a line reaches about 8320 m out, short of the profile's end.
constexpr double kSonda = 10000;
constexpr std::int32_t kBloque = 1000;

// Samples count from 1. Both arrays grow together by a block, and Dx's bound stands for both, so
// they must keep the same size.
void añade(std::int32_t& Ct, VArray<double>& Dx, VArray<double>& Cz, double d, double z) {
    ++Ct;
    if (Ct > Dx.UBound()) {
        Dx.ReDimPreserve(Dx.UBound() + kBloque);
        Cz.ReDimPreserve(Cz.UBound() + kBloque);
    }
    Dx[static_cast<std::size_t>(Ct)] = d;
    Cz[static_cast<std::size_t>(Ct)] = z;
}

}  // namespace

void Cambia_Valores(double& a, double& b) { std::swap(a, b); }

void Ordena_sin_Repetir(std::int32_t& Ct, VArray<double>& Dx, VArray<double>& Cz) {
    Perfil_Ordena_sin_Repetir(Ct, Dx, Cz, false);
}

void Perfil_Rapido1(double& X1, double& Y1, double& X2, double& Y2, std::int32_t& Ct, VArray<double>& Dx,
                    VArray<double>& Cz) {
    Ct = 0;
    Dx.ReDim(kBloque);
    Cz.ReDim(kBloque);
    vlm::Atrapa("Perfil Rápido1 - Error nº ", [&] {
        std::int16_t fuera = 0;
        double z = MDT_Cota_en_XY(X1, Y1, fuera);
        if (fuera == 0) añade(Ct, Dx, Cz, 0, z);
        // Done after the height at P1 is taken, and on the caller's own variables, since X1 and Y1
        // are references: with X1 = X2 = 500 the caller gets X1 back as 500.0001.
        if (std::fabs(X1 - X2) < 0.0001) X1 += 0.0001;
        if (std::fabs(Y1 - Y2) < 0.0001) Y1 += 0.0001;
        const auto& P = Dibujo_Actual.Pt;
        std::int32_t n = 0;
        VArray<std::int32_t> R1, R2;
        MDT_Rectas_Optimizadas(n, R1, R2);
        // Crossings are added in the order of the edges, not along the segment, so the list makes
        // sense only after the sort at the end. A segment through a shared vertex can meet several
        // edges at one spot; the repeats go in that sort too.
        for (std::int32_t k = 1; k <= n; ++k) {
            const auto a = static_cast<std::size_t>(R1[static_cast<std::size_t>(k)]),
                       b = static_cast<std::size_t>(R2[static_cast<std::size_t>(k)]);
            double x = 0, y = 0;
            if (!Cruce_Segmentos(X1, Y1, X2, Y2, P.X[a], P.Y[a], P.X[b], P.Y[b], x, y)) continue;
            añade(Ct, Dx, Cz, Distancia_2P(X1, Y1, x, y),
                  Cota_Interpola_Segmento(P.X[a], P.Y[a], P.z[a], P.X[b], P.Y[b], P.z[b], x, y));
        }
        fuera = 0;
        z = MDT_Cota_en_XY(X2, Y2, fuera);
        if (fuera == 0) añade(Ct, Dx, Cz, Distancia_2P(X1, Y1, X2, Y2), z);
    }, &vlm::informe_errores);
    // Outside the guard, so samples gathered before an error are still trimmed and sorted. Ct may
    // be 0 when the segment misses the model.
    Dx.ReDimPreserve(Ct);
    Cz.ReDimPreserve(Ct);
    Ordena_sin_Repetir(Ct, Dx, Cz);
}

// The coordinates come by value, so the nudge in Perfil_Rapido1 does not reach the caller.
void Perfil_Direccion(double X, double Y, double XD, double YD, std::int32_t& Ct, VArray<double>& Dx,
                      VArray<double>& Cz) {
    double x2 = 0, y2 = 0;
    Polar_a_XY(X, Y, Acimut_2P(X, Y, XD, YD), kSonda, x2, y2);
    Perfil_Rapido1(X, Y, x2, y2, Ct, Dx, Cz);
}

void Biseccion_Corte_Cercano(double X, double Y, double Z, double& XD, double& YD, double& ZR, double& TaludD,
                             double& TaludT, std::int16_t& Lado) {
    std::int32_t Ct = 0;
    VArray<double> Dx, Cz;
    Perfil_Direccion(X, Y, XD, YD, Ct, Dx, Cz);
    // A slope line in the profile plane (distance as x, height as y) and its
    // first meeting with the profile.
    auto talud = [&](double h, double v, bool& encontrado, double& d, double& z, double& hueco) {
        double xf = 0, yf = 0;
        Polar_a_XY(0, Z, Acimut_2P(0, Z, h, Z + v), kSonda, xf, yf);
        encontrado = false;
        d = 0;
        z = Z;
        hueco = 0;
        // Without terrain both lines report distance 0, height Z and no gap; the result is then
        // the edge point itself, with Lado 0.
        if (Ct < 1) return;
        Primer_Corte_Segmento_Pol(0, Z, xf, yf, Ct, Dx, Cz, encontrado, d, z, hueco);
    };
    bool enT = false, enD = false;
    double dT = 0, zT = 0, gT = 0, dD = 0, zD = 0, gD = 0;
    talud(TaludT, -1, enT, dT, zT, gT);
    talud(TaludD, +1, enD, dD, zD, gD);
    // Later tests override earlier ones: the gaps decide only when neither line meets the terrain,
    // and the distances only when both do. Fill at 12 m and cut at 340 m gives fill. Equal
    // distances go to fill, equal gaps to cut.
    bool terraplen = gT < gD;
    if (enT) terraplen = true;
    if (enD) terraplen = false;
    if (enT && enD) terraplen = dT <= dD;
    Lado = terraplen ? -1 : 0;
    const double d = terraplen ? dT : dD;
    ZR = terraplen ? zT : zD;
    // Taken before the next call, which overwrites XD and YD, the very point that gives the
    // direction.
    const double az = Acimut_2P(X, Y, XD, YD);
    Polar_a_XY(X, Y, az, d, XD, YD);
}
