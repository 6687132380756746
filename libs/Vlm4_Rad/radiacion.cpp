/*
 * Computes coordinates row by row from field observations, and converts angles between grads and
 * the other two units. Radiacion1 first indexes the known points, then walks the rows in order,
 * carrying the current station's coordinates and its orientation correction from one row to the
 * next. Each finished row enters the index of targets, so later rows can stand on it; reordering
 * the rows can therefore change the results. The angle converters work apart from it, since the
 * rows must already hold grads.
 */
#include "libs/Vlm4_Rad/radiacion.h"

#include <cmath>
#include <unordered_map>

#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"

namespace vlm::rad {

namespace {
constexpr double kPi = 3.14159265358;  // the value the computation has always used
constexpr double kR = 6378000.0;
// About 1/3240: 3600 seconds, one degree, give 1.1111 grads.
constexpr double kFactor_Grados = 636619.7724 / 206264.8062 / 10000;  // grads per second of arc

double signo(double v) { return v < 0 ? -1.0 : 1.0; }
}  // namespace

double Sexagesimal_a_Centesimal(double v) {
    // D.MMSS read by its digits as written with 8 decimals: minutes the first
    // two, seconds times 100 the next four, the rest ignored.
    const std::string t = S_FM0(std::fabs(v), 8, 0);
    // 23.4735 becomes "23.47350000": 23 degrees, 47 minutes, 3500 / 100 = 35 seconds, so 85655
    // seconds or 26.4367 grads.
    const auto punto = t.find('.');
    const std::string entero = t.substr(0, punto);
    const std::string dec = punto == std::string::npos ? std::string(8, '0') : t.substr(punto + 1);
    const double grados = S_Val(entero);
    const double minutos = S_Val(dec.substr(0, 2));
    const double segundos = S_Val(dec.substr(2, 4)) / 100;
    return signo(v) * (grados * 3600 + minutos * 60 + segundos) * kFactor_Grados;
}

double Centesimal_a_Sexagesimal(double g) {
    // Whole seconds, their fraction dropped; a millionth of a second of
    // slack so that 9.45 degrees is 9 27 00 and not 9 26 59 by the binary
    // form of 0.45.
    const double s = std::floor(std::fabs(g) * 90 / 100 * 3600 + 1e-6);
    const double D = std::floor(s / 3600);
    const double M = std::floor((s - D * 3600) / 60);
    const double S = s - D * 3600 - M * 60;
    return signo(g) * (D + M / 100 + S / 10000);
}

double A_Centesimal(double v, std::int32_t tipo) {
    switch (tipo) {
        case 1: return Sexagesimal_a_Centesimal(v);
        case 2: return v * 400 / 360;
        default: return v;
    }
}

double De_Centesimal(double g, std::int32_t tipo) {
    switch (tipo) {
        case 1: return Centesimal_a_Sexagesimal(g);
        case 2: return g * 360 / 400;
        default: return g;
    }
}

double Factor_UTM(double Xs) {
    const double d = (Xs - 500000) / 1000000;
    return 0.9996 * (1 + 0.012325 * d * d);
}

void Radiacion1(Libreta& l, VArray<std::int32_t>& estado, const std::string& tipo, double factor) {
    const double rho = kPi / 200;
    const double a = factor == 0 ? 1.0 : factor;
    const std::int32_t N = l.N;
    estado.ReDim(N);
    l.Faltan.ReDim(N);
    l.Resultados.ReDim(N);
    l.M = 0;
    cgeo_Algorismos1 geo;
    // First match of each name among the known points, and among the targets
    // of the rows already computed: the linear scans' answers, found at once.
    std::unordered_map<std::string, std::int32_t> conocidos, visados;
    // emplace keeps the first entry of a repeated name. The maps hold row indexes, not
    // coordinates.
    for (std::int32_t i = 1; i <= l.P && i <= l.Conocidos.UBound(); ++i) conocidos.emplace(l.Conocidos[i].Nombre, i);
    auto busca = [&](const std::string& nombre, double& x, double& y, double& z) -> int {
        if (auto it = conocidos.find(nombre); it != conocidos.end()) {
            const auto& p = l.Conocidos[it->second];
            x = p.X, y = p.Y, z = p.Z;
            return 0;
        }
        if (auto it = visados.find(nombre); it != visados.end()) {
            const auto& p = l.Resultados[it->second];
            x = p.X, y = p.Y, z = p.Z;
            return 2;
        }
        // x, y and z stay untouched here, so the caller must reset them itself.
        return 1;
    };
    std::string anterior, actual;
    double Xs = 0, Ys = 0, Zs = 0, delta = 0;
    std::int32_t estado_anterior = 0;
    const int t = static_cast<int>(S_Val(tipo));
    for (std::int32_t i = 1; i <= N; ++i) {
        const T_Observacion& o = l.Obs[i];
        if (o.Estacion != anterior) {
            estado_anterior = busca(o.Estacion, Xs, Ys, Zs);
            if (estado_anterior == 1) {
                Xs = Ys = Zs = 0;
                // At most one entry per row, so N places are enough. A missing station that
                // returns in a later block is listed again.
                ++l.M;
                l.Faltan[l.M].Nombre = o.Estacion;
            }
            anterior = o.Estacion;
        }
        estado[i] = estado_anterior;
        const double k = t == 4 ? Factor_UTM(Xs) : 1.0;
        const double Hz = S_Val(o.Horz);
        bool referencia = false;
        // True on the first row of a block only; the rows after it reuse delta.
        if (o.Estacion != actual) {
            actual = o.Estacion;
            double x = 0, y = 0, z = 0;
            if (busca(o.Visado, x, y, z) != 1) {
                referencia = true;
                double Az = 0, dist = 0;
                geo.recta_Angulo_y_Dist(Xs, Ys, x, y, Az, dist);
                // With the reference at azimuth 0 and read as 50, delta is -50, and a later
                // reading of 150 gives azimuth 100, due east.
                delta = Az - Hz;
                if (delta > 400) delta -= 400;
            } else {
                delta = 0;
            }
        }
        double V = S_Val(o.Vert);
        const double D = S_Val(o.Dist), Hm = S_Val(o.H_mira), Ha = S_Val(o.H_apar);
        // A second-face reading of 300 becomes 100. Types 2 and 3 carry a height in V, not an
        // angle, and must not be folded.
        if ((t == 0 || t == 1 || t == 4 || t == 5) && V > 200) V = 400 - V;
        double A = delta + Hz;
        if (A > 400) A -= 400;
        // Runs after the fold, so a reading of 400 also ends as 100, horizontal.
        if ((t == 0 || t == 1 || t == 4 || t == 5) && V == 0) V = 100;
        double Dh = D, dz = 0;
        switch (t) {
            case 0:
                // The factor scales the horizontal distance alone, not the height difference.
                Dh = D * std::sin(V * rho) * a;
                dz = Ha - Hm + D * std::cos(V * rho);
                break;
            case 1:
                dz = Ha - Hm + D / std::tan(V * rho);
                break;
            case 2: dz = Ha - Hm + V; break;
            // Zs is added back below, so Z comes out as V itself; the instrument and target
            // heights play no part.
            case 3: dz = V - Zs; break;
            case 4: {
                const double h = D * std::cos(V * rho);
                // Squared horizontal distance, reduced for the elevation of both ends over the
                // radius kR.
                const double r = (D * D - h * h) / ((1 + Zs / kR) * (1 + (Zs + h) / kR));
                // Written as a negation so that NaN is caught too.
                if (!(r >= 0)) throw VbError(5, "Invalid procedure call or argument");
                Dh = k * std::sqrt(r);
                dz = Ha - Hm + h;
                break;
            }
            case 5:
                Dh = D * std::sin(V * rho) * std::sin(V * rho);
                dz = Ha - Hm + D * std::cos(V * rho) * std::sin(V * rho);
                break;
            default: break;
        }
        T_Punto_Radiado& r = l.Resultados[i];
        const double X = Xs + Dh * std::sin(A * rho), Y = Ys + Dh * std::cos(A * rho), Z = Zs + dz;
        // Tested before the row's result is written, though estado and Faltan may already be
        // updated for this row.
        if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z)) throw VbError(6, "Overflow");
        r.Nombre = o.Visado;
        r.X = X;
        r.Y = Y;
        r.Z = Z;
        r.Desorientacion = delta;
        r.Codigo = o.Codigo;
        r.Referencia = referencia ? -1 : 0;
        // Entered last, so a row cannot find its own target; the first row to sight a name keeps
        // it.
        visados.emplace(o.Visado, i);
    }
}

}  // namespace vlm::rad
