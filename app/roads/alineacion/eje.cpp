#include "app/roads/alineacion/eje.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/core/util/textos_valor.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"

namespace vlm::roads {

namespace {

// Point at distance D from P1 towards P2, along the segment itself.
void hacia_punto(double X1, double Y1, double X2, double Y2, double D, double& X, double& Y) {
    const double d = std::hypot(X2 - X1, Y2 - Y1);
    const double f = d > 0 ? D / d : 0;
    X = X1 + (X2 - X1) * f;
    Y = Y1 + (Y2 - Y1) * f;
}

// Clothoid lengths at or below this are no clothoid (a plain arc).
constexpr double kSinClotoide = 1e-8;
// Chainages closer than this are the same station.
constexpr double kMismoPK = 1e-9;

struct Punto {
    double X = 0, Y = 0;
};

// Unit vector of travel along azimuth az, and the unit normal to its left.
Punto hacia(double az) { return {std::sin(az * kGradARad), std::cos(az * kGradARad)}; }
Punto izquierda(double az) { return {-std::cos(az * kGradARad), std::sin(az * kGradARad)}; }
Punto mas(Punto p, Punto d, double k) { return {p.X + d.X * k, p.Y + d.Y * k}; }

double acimut(double X1, double Y1, double X2, double Y2) {
    double az = 0, D = 0;
    Acimut_y_Distancia(X1, Y1, X2, Y2, az, D);
    return az;
}
double distancia(double X1, double Y1, double X2, double Y2) { return std::hypot(X2 - X1, Y2 - Y1); }

// Turn from az_in to az_out in (-200, 200]: positive turns clockwise (right).
double giro(double az_in, double az_out) {
    double d = std::fmod(az_out - az_in, 400.0);
    if (d <= -200) d += 400;
    if (d > 200) d -= 400;
    return d;
}

// First sampled distance from an element start at chainage PK so that
// PK + first is a multiple of s.
double primero(double PK, double s) { return s - (PK - std::floor(PK / s) * s); }

std::string n_texto(std::int32_t n) { return std::to_string(n); }

// A sample inside an element: its distance from the element's start and its chainage.
struct Paso {
    double d, pk;
};

// The samples strictly inside an element of length Len that starts at
// chainage PK: the drawing's points every `paso` metres of chainage and a
// station at every multiple of the interval, in order. A station stands at
// its multiple exactly, whatever the rounding of the geometry before it, and
// takes the place of a drawing point at the same chainage.
std::vector<Paso> pasos_dentro(double PK, double Len, double paso, double intervalo) {
    std::vector<Paso> r;
    const double f = primero(PK, paso);
    for (std::int64_t k = 0;; ++k) {
        const double d = f + static_cast<double>(k) * paso;
        if (d >= Len - kMismoPK) break;
        if (d > kMismoPK) r.push_back({d, PK + d});
    }
    std::vector<Paso> e;
    for (auto m = static_cast<std::int64_t>(std::floor(PK / intervalo));; ++m) {
        const double pk = static_cast<double>(m) * intervalo, d = pk - PK;
        if (d >= Len - kMismoPK) break;
        if (d > kMismoPK) e.push_back({d, pk});
    }
    // A drawing point that a station's section would claim (within a
    // millimetre of its multiple) gives way to the station.
    std::erase_if(r, [&, j = std::size_t{0}](const Paso& q) mutable {
        while (j < e.size() && e[j].pk < q.pk - kMilimetro) ++j;
        return j < e.size() && std::fabs(q.pk - e[j].pk) <= kMilimetro;
    });
    std::vector<Paso> t;
    t.reserve(r.size() + e.size());
    std::size_t i = 0, j = 0;
    while (i < r.size() || j < e.size()) {
        if (j < e.size() && (i == r.size() || e[j].d <= r[i].d + kMismoPK)) {
            if (i < r.size() && std::fabs(e[j].d - r[i].d) <= kMismoPK) ++i;
            t.push_back(e[j++]);
        } else {
            t.push_back(r[i++]);
        }
    }
    return t;
}

void muestra(T_Obra& o, Punto p, double az, double PK, const std::string& rotulo = {}) {
    Muestra_Eje m;
    m.Eje_X = p.X;
    m.Eje_Y = p.Y;
    const Punto n = izquierda(az);
    m.Izq_X = p.X + n.X * o.P.Ancho_Izq;
    m.Izq_Y = p.Y + n.Y * o.P.Ancho_Izq;
    m.Dch_X = p.X - n.X * o.P.Ancho_Drc;
    m.Dch_Y = p.Y - n.Y * o.P.Ancho_Drc;
    m.Eje_PK = PK;
    m.Eje_Dir = az - 200;
    m.Eje_Rotulo = rotulo;
    o.Eje.push_back(std::move(m));
}

std::string attr(const char* nombre, const std::string& valor) {
    return std::string(" ") + nombre + "=\"" + valor + "\"";
}
std::string attr(const char* nombre, double valor, int decimales) {
    return attr(nombre, S_FM0(valor, decimales));
}
// Azimuth in degrees clockwise from north, brought into [0, 360).
double grados(double az) {
    double g = std::fmod(az * 360.0 / 400.0, 360.0);
    return g < 0 ? g + 360 : g;
}

std::string pk(double v) {
    std::int16_t ancho = 0;
    return PK_a_Texto(v, ancho);
}

bool etiq_esp(const T_Obra& o) { return S_Val(o.P.Etiq_Esp) == 1; }

// The curve at one vertex, in plan.
struct Curva {
    double R = 0, L = 0;
    double signo = 1;  // +1 turning left
    double az_in = 0, az_out = 0, giro_rad = 0;
    Geometria_Clotoide g;
    double A2 = 0, theta = 0, T = 0;
    Punto V, ui, uo, TE, TS, C;

    // Directions from the coordinates themselves, so that the curve meets its
    // straights exactly; azimuths only for the headings it reports.
    Curva(double R_, double L_, double V1x, double V1y, double Vx, double Vy, double V2x, double V2y)
        : R(std::fabs(R_)), L(L_ > kSinClotoide ? L_ : 0), V{Vx, Vy} {
        az_in = acimut(V1x, V1y, Vx, Vy);
        az_out = acimut(Vx, Vy, V2x, V2y);
        ui = unidad(V1x, V1y, Vx, Vy);
        uo = unidad(Vx, Vy, V2x, V2y);
        const double cruz = ui.X * uo.Y - ui.Y * uo.X, punto = ui.X * uo.X + ui.Y * uo.Y;
        giro_rad = std::fabs(std::atan2(cruz, punto));
        signo = cruz >= 0 ? 1 : -1;
        g = Clotoide_Geometria(R, L);
        A2 = R * L;
        theta = giro_rad - 2 * g.tau;
        T = (R + g.dR) * std::tan(giro_rad / 2) + g.Xm;
        TE = mas(V, ui, -T);
        TS = mas(V, uo, T);
        C = mas(mas(TE, ui, g.Xm), normal(ui), signo * (R + g.dR));
    }
    static Punto unidad(double X1, double Y1, double X2, double Y2) {
        const double d = std::hypot(X2 - X1, Y2 - Y1);
        return d > 0 ? Punto{(X2 - X1) / d, (Y2 - Y1) / d} : Punto{0, 1};
    }
    static Punto normal(Punto u) { return {-u.Y, u.X}; }
    static Punto gira(Punto u, double a) {
        return {u.X * std::cos(a) - u.Y * std::sin(a), u.X * std::sin(a) + u.Y * std::cos(a)};
    }
    double giro_grad(double rad) const { return rad / kGradARad; }
    // Entry clothoid at arc length l from TE: point and heading.
    Punto entrada(double l, double& az) const {
        double x = l, y = 0;
        if (A2 > 0) Clotoide_Local(l, A2, x, y);
        az = az_in - signo * giro_grad(A2 > 0 ? l * l / (2 * A2) : 0);
        return mas(mas(TE, ui, x), normal(ui), signo * y);
    }
    // Exit clothoid at arc length l before TS.
    Punto salida(double l, double& az) const {
        double x = l, y = 0;
        if (A2 > 0) Clotoide_Local(l, A2, x, y);
        az = az_out + signo * giro_grad(A2 > 0 ? l * l / (2 * A2) : 0);
        return mas(mas(TS, uo, -x), normal(uo), signo * y);
    }
    // Arc at angle phi (radians) past SC.
    Punto arco(double phi, double& az) const {
        az = az_in - signo * giro_grad(g.tau + phi);
        return mas(C, normal(gira(ui, signo * (g.tau + phi))), -signo * R);
    }
    // Tangent direction at SC.
    Punto u_sc() const { return gira(ui, signo * g.tau); }
};

void etiqueta_vertice(T_Obra& o, double Vx, double Vy, double V1x, double V1y, double V2x, double V2y,
                      std::int32_t Vertice, double R, double L, double T, double Avance) {
    if (o.P.Etiq_Vert != "1") return;
    if (o.Distancia_Rotulos + Avance <= 5 * o.P.Altura_Esp) {
        o.Distancia_Rotulos += Avance;
        return;
    }
    o.Distancia_Rotulos = 0;
    // Away from the inside of the angle.
    Punto a = hacia(acimut(Vx, Vy, V1x, V1y)), b = hacia(acimut(Vx, Vy, V2x, V2y));
    Punto dentro{a.X + b.X, a.Y + b.Y};
    const double m = std::hypot(dentro.X, dentro.Y);
    if (m < 1e-12) dentro = izquierda(acimut(V1x, V1y, Vx, Vy));
    else dentro = {dentro.X / m, dentro.Y / m};
    const Punto p = mas({Vx, Vy}, dentro, -15 * o.P.Altura_Esp);
    std::string t = " Vértice " + n_texto(Vertice) + "# X = " + S_FM0(Vx, 3) + "# Y = " + S_FM0(Vy, 3);
    if (!(R <= 0 && L <= 1e-6)) {
        t += "# Radio = " + S_FM0(R, 3);
        if (L > kSinClotoide) t += "# Long  = " + S_FM0(L, 3);
        t += "# Tang  = " + S_FM0(T, 3);
    }
    Texto_Especial(o, t, p.X, p.Y, 0, o.P.Altura_Esp, o.P.Color_Tex_Esp, 1, Vx, Vy);
}

// Circular arc of the curve from SC (chainage PK); returns its length.
double Cl_Arco(T_Obra& o, const Curva& c, double PK, std::int32_t Vertice) {
    const double R = c.R, theta = std::max(0.0, c.theta);
    const double Dev = theta * R;
    const bool con_clotoides = c.L > kSinClotoide;
    const std::string izda = c.signo > 0 ? "IZDA." : "DCHA.";
    const std::string inicio = con_clotoides ? "R.E." : "- T.E. " + izda + n_texto(Vertice);
    const std::string fin = con_clotoides ? "R.S." : "- T.S. " + izda + n_texto(Vertice);
    double az = 0;
    const Punto SC = c.arco(0, az);
    const double az_sc = az;
    muestra(o, SC, az, PK, inicio);
    // The point first, then its heading: both come from one call.
    auto en_arco = [&](double phi, double pk_m, const std::string& rotulo = {}) {
        const Punto p = c.arco(phi, az);
        muestra(o, p, az, pk_m, rotulo);
    };
    bool medio = false;
    for (const auto& [d, pk_d] : pasos_dentro(PK, Dev, Dev < 10 ? 0.1 : 1, o.P.Intervalo)) {
        if (!medio && d > Dev / 2) {
            en_arco(theta / 2, PK + Dev / 2, "M.");
            medio = true;
        }
        en_arco(d / R, pk_d);
    }
    if (!medio) en_arco(theta / 2, PK + Dev / 2, "M.");
    const Punto CS = c.arco(theta, az);
    const double az_cs = az;
    muestra(o, CS, az, PK + Dev, fin);

    const double t = R * std::tan(theta / 2);
    const Punto I = mas(SC, c.u_sc(), t);
    if (etiq_esp(o)) {
        double az_m = 0;
        const Punto M = c.arco(theta / 2, az_m);
        const double hacia_centro = acimut(M.X, M.Y, c.C.X, c.C.Y);
        Punto pm{};
        Polar_a_XY(M.X, M.Y, hacia_centro + 200, 5 * o.P.Altura_Esp, pm.X, pm.Y);
        Texto_Especial(o, "M " + pk(PK + Dev / 2) + "  R=" + S_FM0(R, 2), pm.X, pm.Y, hacia_centro + 100,
                       o.P.Altura_Esp, o.P.Color_Tex_Esp, 1, M.X, M.Y);
        const double a_sc = acimut(SC.X, SC.Y, c.C.X, c.C.Y);
        Polar_a_XY(SC.X, SC.Y, a_sc + 200, 5 * o.P.Altura_Esp, pm.X, pm.Y);
        Texto_Especial(o, "RE " + pk(PK) + "  L=" + S_FM0(Dev, 2), pm.X, pm.Y, a_sc + 300, o.P.Altura_Esp,
                       o.P.Color_Tex_Esp, 1, SC.X, SC.Y);
        if (con_clotoides) {
            const double a_cs = acimut(CS.X, CS.Y, c.C.X, c.C.Y);
            Polar_a_XY(CS.X, CS.Y, a_cs + 200, 5 * o.P.Altura, pm.X, pm.Y);
            Texto_Especial(o, "CS " + pk(PK + Dev) + "  L=" + S_FM0(c.L, 2), pm.X, pm.Y, a_cs + 300,
                           o.P.Altura_Esp, o.P.Color_Tex_Esp, 1, CS.X, CS.Y);
        }
    }

    Elemento_Eje e;
    e.Ele_X1 = SC.X, e.Ele_Y1 = SC.Y, e.Ele_XM = I.X, e.Ele_YM = I.Y, e.Ele_X2 = CS.X, e.Ele_Y2 = CS.Y;
    e.Ele_XC = c.C.X, e.Ele_YC = c.C.Y;
    e.Ele_Long = Dev;
    e.Ele_Radio = c.signo * R;
    e.Ele_Tipo = "Arco";
    e.Ele_Az1 = az_sc, e.Ele_Az2 = az_cs, e.Ele_PK = PK;
    const double ext = R * (1 / std::cos(theta / 2) - 1), flecha = R * (1 - std::cos(theta / 2));
    e.Ele_Atrib = attr("chord", distancia(SC.X, SC.Y, CS.X, CS.Y), 8) + attr("crvType", std::string("arc")) +
                  attr("delta", theta / kGradARad * 360 / 400, 8) + attr("dirEnd", grados(az_cs), 8) +
                  attr("dirStart", grados(az_sc), 8) + attr("external", ext, 8) + attr("length", Dev, 8) +
                  attr("midOrd", flecha, 8) + attr("radius", R, 8) + attr("tangent", t, 8);
    o.Ele.push_back(std::move(e));
    return Dev;
}

std::string atributos_clotoide(const Geometria_Clotoide& g) {
    return attr("theta", g.tau * 360 / kDosPi, 11) + attr("totalY", g.Yc, 11) + attr("totalX", g.Xc, 11) +
           attr("tanLong", g.T_larga, 11) + attr("tanShort", g.T_corta, 11);
}

// Entry clothoid from TE at chainage PK.
void Cl_Clotoide_Entrada(T_Obra& o, const Curva& c, double PK, std::int32_t Vertice) {
    const double L = c.L;
    muestra(o, c.TE, c.az_in, PK, (c.signo > 0 ? "- T.E. IZDA." : "- T.E. DCHA.") + n_texto(Vertice));
    if (etiq_esp(o)) {
        Punto p{};
        const double a = acimut(c.V.X, c.V.Y, c.TE.X, c.TE.Y);
        Polar_a_XY(c.TE.X, c.TE.Y, a + 100, 5 * o.P.Altura_Esp, p.X, p.Y);
        Texto_Especial(o, "CE " + pk(PK) + "  L=" + S_FM0(L, 3), p.X, p.Y, a, o.P.Altura_Esp, o.P.Color_Tex_Esp, 1,
                       c.TE.X, c.TE.Y);
    }
    double az = 0;
    for (const auto& [l, pk_l] : pasos_dentro(PK, L, L < 10 ? 0.1 : 1, o.P.Intervalo)) {
        const Punto p = c.entrada(l, az);
        muestra(o, p, az, pk_l);
    }
    Elemento_Eje e;
    double az2 = 0;
    const Punto SC = c.entrada(L, az2);
    const Punto M = mas(c.TE, c.ui, c.g.T_larga);
    e.Ele_X1 = c.TE.X, e.Ele_Y1 = c.TE.Y, e.Ele_XM = M.X, e.Ele_YM = M.Y, e.Ele_X2 = SC.X, e.Ele_Y2 = SC.Y;
    e.Ele_Long = L;
    e.Ele_Radio = c.signo * c.R;
    e.Ele_Tipo = "ClotoideE";
    e.Ele_Atrib = atributos_clotoide(c.g);
    e.Ele_Az1 = c.az_in, e.Ele_Az2 = az2, e.Ele_PK = PK;
    o.Ele.push_back(std::move(e));
}

// Exit clothoid from CS (chainage PK) to TS.
void Cl_Clotoide_Salida(T_Obra& o, const Curva& c, double PK, std::int32_t Vertice) {
    const double L = c.L;
    if (!o.Eje.empty()) o.Eje.back().Eje_Rotulo = "R.S.";
    double az = 0;
    for (const auto& [d, pk_d] : pasos_dentro(PK, L, L < 10 ? 0.1 : 1, o.P.Intervalo)) {  // d from CS
        const Punto p = c.salida(L - d, az);
        muestra(o, p, az, pk_d);
    }
    // The right-hand mark has no point before the number.
    muestra(o, c.TS, c.az_out, PK + L, (c.signo > 0 ? "- T.S. IZDA." : "- T.S. DCHA") + n_texto(Vertice));
    Elemento_Eje e;
    double az1 = 0;
    const Punto CS = c.salida(L, az1);
    const Punto M = mas(c.TS, c.uo, -c.g.T_larga);
    e.Ele_X1 = CS.X, e.Ele_Y1 = CS.Y, e.Ele_XM = M.X, e.Ele_YM = M.Y, e.Ele_X2 = c.TS.X, e.Ele_Y2 = c.TS.Y;
    e.Ele_Long = L;
    e.Ele_Radio = c.signo * c.R;
    e.Ele_Tipo = "ClotoideS";
    e.Ele_Atrib = atributos_clotoide(c.g);
    e.Ele_Az1 = az1, e.Ele_Az2 = c.az_out, e.Ele_PK = PK;
    o.Ele.push_back(std::move(e));
}

bool marcada(const T_Obra& o, std::size_t i) {
    const auto& m = o.Eje[i];
    if (i == 0 || i + 1 == o.Eje.size()) return true;
    const double q = m.Eje_PK / o.P.Intervalo;
    if (std::fabs(q - std::round(q)) < 1e-9) return true;
    return m.Eje_Rotulo.size() > 3 && m.Eje_Rotulo != "M." && (o.P.Etiq_Esp == "1" || o.P.Trasv_Singulares == 1);
}

// What the drawing used to do only when the polylines were shown: merge
// equal chainages, the start sample, the station marks and their labels,
// the singular points. Every consumer needs them.
bool es_singular(const std::string& rotulo) { return !rotulo.empty() && rotulo != "M."; }

void completa(T_Obra& o, std::int32_t tipo, const Punto& inicio, double az_inicio) {
    auto& E = o.Eje;
    // The marks of the samples merged into the one kept at their chainage:
    // a curve that starts where the one before it ends still has its own
    // singular point there. A curve starting within the drawing's precision
    // of the end of the one before meets it too; the sample kept there
    // carries the mark of the curve that starts (whose superelevation it
    // takes), the end's mark goes before it.
    std::vector<std::vector<std::string>> juntas(E.size()), antes(E.size());
    auto tiene = [](const std::string& r, const char* t) { return r.find(t) != std::string::npos; };
    if (!E.empty()) {
        std::size_t k = 1;
        for (std::size_t j = 1; j < E.size(); ++j) {
            auto& q = E[k - 1];
            const double d = std::fabs(E[j].Eje_PK - q.Eje_PK);
            const bool tocan = d <= kMilimetro && tiene(q.Eje_Rotulo, "T.S.") && tiene(E[j].Eje_Rotulo, "T.E.");
            if (d <= kMismoPK || tocan) {
                if (tocan) {
                    antes[k - 1].push_back(std::move(q.Eje_Rotulo));
                    q.Eje_Rotulo = std::move(E[j].Eje_Rotulo);
                } else if (es_singular(E[j].Eje_Rotulo)) {
                    // A plain sample at a curve's end point is that point.
                    if (q.Eje_Rotulo.empty()) q.Eje_Rotulo = std::move(E[j].Eje_Rotulo);
                    else juntas[k - 1].push_back(std::move(E[j].Eje_Rotulo));
                }
                continue;
            }
            if (k != j) E[k] = std::move(E[j]);
            ++k;
        }
        E.resize(k);
        juntas.resize(k);
        antes.resize(k);
    }
    // A curve that starts within the drawing's precision of the start of the
    // axis meets it there (on a closed axis the start is where the last
    // curve ends), and the sample at the start carries its mark.
    if (!E.empty()) {
        const bool al_inicio = std::fabs(E.front().Eje_PK - o.P.PK_Origen) <= kMismoPK;
        const std::size_t c = al_inicio && E.size() > 1 ? 1 : 0;
        if (tiene(E[c].Eje_Rotulo, "T.E.") && std::fabs(E[c].Eje_PK - o.P.PK_Origen) <= kMilimetro) {
            T_Obra t;
            t.P = o.P;
            muestra(t, inicio, az_inicio, o.P.PK_Origen, E[c].Eje_Rotulo);
            for (auto& r : juntas[c]) juntas[0].push_back(std::move(r));
            for (auto& r : antes[c]) antes[0].push_back(std::move(r));
            if (c == 1) {
                E.erase(E.begin() + 1);
                juntas.erase(juntas.begin() + 1);
                antes.erase(antes.begin() + 1);
            }
            E.front() = t.Eje.front();
        }
    }
    if (E.empty() || std::fabs(E.front().Eje_PK - o.P.PK_Origen) > kMismoPK) {
        T_Obra t;
        t.P = o.P;
        muestra(t, inicio, az_inicio, o.P.PK_Origen);
        E.insert(E.begin(), t.Eje.front());
        juntas.insert(juntas.begin(), std::vector<std::string>{});
        antes.insert(antes.begin(), std::vector<std::string>{});
    }
    // A curve that ends within the drawing's precision of the end of the
    // axis meets it there, as one starting by the start does: the end keeps
    // its point and chainage and takes the curve's mark.
    if (const std::size_t n = E.size(); n > 2 && tiene(E[n - 2].Eje_Rotulo, "T.S.") &&
                                        !es_singular(E.back().Eje_Rotulo) &&
                                        std::fabs(E.back().Eje_PK - E[n - 2].Eje_PK) <= kMilimetro) {
        E.back().Eje_Rotulo = std::move(E[n - 2].Eje_Rotulo);
        for (auto& r : juntas.back()) juntas[n - 2].push_back(std::move(r));
        for (auto& r : antes.back()) antes[n - 2].push_back(std::move(r));
        juntas.back() = std::move(juntas[n - 2]);
        antes.back() = std::move(antes[n - 2]);
        E.erase(E.begin() + static_cast<std::ptrdiff_t>(n - 2));
        juntas.erase(juntas.begin() + static_cast<std::ptrdiff_t>(n - 2));
        antes.erase(antes.begin() + static_cast<std::ptrdiff_t>(n - 2));
    }
    // A curve ending on the last vertex keeps its mark among the singular points.
    if (E.size() > 1 && es_singular(E.back().Eje_Rotulo))
        juntas.back().insert(juntas.back().begin(), E.back().Eje_Rotulo);
    E.back().Eje_Rotulo = "FINAL";
    double limite = 0;
    for (std::size_t i = 0; i < E.size(); ++i) {
        E[i].Eje_Marca = marcada(o, i);
        if (!E[i].Eje_Marca || o.P.Etiq_Tras != "1") continue;
        const auto& m = E[i];
        const std::string t = pk(m.Eje_PK);
        if (tipo == -3200) {
            if (limite > m.Eje_PK) continue;
            const double previo = i == 0 ? 0 : E[i - 1].Eje_PK;
            limite = previo + 2 * o.P.Altura * static_cast<double>(t.size());
            double X = 0, Y = 0;
            Polar_a_XY(m.Izq_X, m.Izq_Y, m.Eje_Dir + 100, 0.6 * o.P.Altura, X, Y);
            Polar_a_XY(X, Y, m.Eje_Dir, (static_cast<double>(t.size()) / 2 - 0.5) * o.P.Altura, X, Y);
            Texto_Especial(o, t + " ", X, Y, m.Eje_Dir + 100, o.P.Altura, o.P.Color_Texto, 0, 0, 0);
        } else {
            Texto_Especial(o, t, m.Izq_X, m.Izq_Y, m.Eje_Dir, o.P.Altura, o.P.Color_Texto, 0, 0, 0);
        }
    }
    o.Sing_PK.clear();
    o.Sing_Rotulo.clear();
    auto pon = [&](double pk, const std::string& rotulo) {
        o.Sing_PK.push_back(pk);
        o.Sing_Rotulo.push_back(rotulo);
    };
    for (std::size_t i = 0; i < E.size(); ++i) {
        const bool ultimo = i + 1 == E.size();
        // The start of the axis comes first, also where a curve starts on it.
        if (i == 0 && (es_singular(E[0].Eje_Rotulo) || !antes[0].empty())) pon(E[0].Eje_PK, "");
        for (const auto& r : antes[i]) pon(E[i].Eje_PK, r);
        if (!ultimo && (i == 0 || es_singular(E[i].Eje_Rotulo))) pon(E[i].Eje_PK, E[i].Eje_Rotulo);
        for (const auto& r : juntas[i]) pon(E[i].Eje_PK, r);
        if (ultimo) pon(E[i].Eje_PK, E[i].Eje_Rotulo);
    }
}

}  // namespace

void Clotoide_Local(double l, double A2, double& x, double& y) {
    // x = l·Σ(-1)^n u^2n / ((4n+1)(2n)!), y = l·Σ(-1)^n u^(2n+1) / ((4n+3)(2n+1)!), u = l²/(2A²).
    const double u = l * l / (2 * A2);
    double termino = 1;  // u^k / k!
    double sx = 0, sy = 0;
    for (int k = 0; k < 200; ++k) {
        if (k > 0) termino *= u / k;
        const double signo = (k / 2) % 2 == 0 ? 1 : -1;
        const double t = signo * termino / (2 * k + 1);
        if (k % 2 == 0) sx += t;
        else sy += t;
        if (k > 4 && std::fabs(termino) < 1e-18) break;
    }
    x = l * sx;
    y = l * sy;
}

Geometria_Clotoide Clotoide_Geometria(double R, double L) {
    Geometria_Clotoide g;
    R = std::fabs(R);
    if (R <= 0 || L <= kSinClotoide) return g;
    g.tau = L / (2 * R);
    Clotoide_Local(L, R * L, g.Xc, g.Yc);
    g.Xm = g.Xc - R * std::sin(g.tau);
    g.dR = g.Yc + R * std::cos(g.tau) - R;
    g.T_corta = g.Yc / std::sin(g.tau);
    g.T_larga = g.Xc - g.T_corta * std::cos(g.tau);
    return g;
}

void Vertice_Valores(const std::string& Texto, double& R, double& L) {
    std::istringstream in(Texto);
    std::string w;
    bool alguna = false;
    while (in >> w) {
        alguna = true;
        if (auto p = w.find("R="); p != std::string::npos) R = S_Val(std::string_view(w).substr(p + 2));
        if (auto p = w.find("L="); p != std::string::npos) L = S_Val(std::string_view(w).substr(p + 2));
    }
    if (alguna) {
        if (R < 0) R = 0;
        if (L < 0) L = 0;
    }
}

std::string Vertice_Codigo_Con(const std::string& Texto, double R, double L) {
    std::istringstream in(Texto);
    std::string w, r;
    auto pon = [&r](const std::string& p) {
        if (!r.empty()) r += ' ';
        r += p;
    };
    while (in >> w)
        if (w.find("R=") == std::string::npos && w.find("L=") == std::string::npos) pon(w);
    if (R > 0) pon("R=" + S_FM0(R, 3));
    if (R > 0 && L > 0) pon("L=" + S_FM0(L, 3));
    return r;
}

void Texto_Especial(T_Obra& o, const std::string& Texto, double X, double Y, double Ang, double Alto,
                    std::int32_t Color, std::int32_t Tipo, double X2, double Y2) {
    o.Tex.push_back({Texto, X, Y, Ang, Alto, Color, Tipo, X2, Y2});
}

double Cl_Recta(T_Obra& o, double X1, double Y1, double X2, double Y2, bool Final, double PK, bool Rotular,
                std::int32_t Vertice) {
    double az = 0, D = 0;
    Acimut_y_Distancia(X1, Y1, X2, Y2, az, D);
    if (D == 0) az = o.Eje.empty() ? 0 : o.Eje.back().Eje_Dir + 200;
    // A station at every multiple of the interval from the start on, at its
    // multiple exactly; the end when the straight ends the axis.
    const double s = o.P.Intervalo;
    for (auto m = static_cast<std::int64_t>(std::ceil((PK - kMismoPK) / s));; ++m) {
        double pk_d = static_cast<double>(m) * s;
        double d = std::max(0.0, pk_d - PK);
        if (d > D) {
            if (!Final) break;
            d = D;
            pk_d = PK + D;
        }
        if (Vertice == 0 && d == D) break;
        const double f_d = D > 0 ? d / D : 0;
        muestra(o, {X1 + (X2 - X1) * f_d, Y1 + (Y2 - Y1) * f_d}, az, pk_d);
        if (d == D) break;
    }
    Punto p{};
    if (etiq_esp(o)) {
        Polar_a_XY(X1, Y1, az - 100, 5 * o.P.Altura_Esp, p.X, p.Y);
        Texto_Especial(o, pk(PK) + "  L=" + S_FM0(D, 2), p.X, p.Y, az + 200, o.P.Altura_Esp, o.P.Color_Tex_Esp, 1,
                       X1, Y1);
    }
    if (o.P.Etiq_Vert == "1" && Rotular) {
        Polar_a_XY(X1, Y1, az, -15 * o.P.Altura_Esp, p.X, p.Y);
        Texto_Especial(o, " Vértice 1# X = " + S_FM0(X1, 3) + "# Y = " + S_FM0(Y1, 3), p.X, p.Y, 0,
                       o.P.Altura_Esp, o.P.Color_Tex_Esp, 1, X1, Y1);
    }
    if (Final && o.P.Tipo_Acuerdo != 4 && Vertice >= 1) {
        if (o.P.Etiq_Vert == "1") {
            if (etiq_esp(o)) {
                Polar_a_XY(X2, Y2, az - 100, 5 * o.P.Altura_Esp, p.X, p.Y);
                Texto_Especial(o, pk(PK + D), p.X, p.Y, az + 200, o.P.Altura_Esp, o.P.Color_Tex_Esp, 1, X2, Y2);
            }
            Polar_a_XY(X2, Y2, az, 8 * o.P.Altura_Esp, p.X, p.Y);
            Texto_Especial(o, " Vértice " + n_texto(Vertice) + "# X = " + S_FM0(X2, 3) + "# Y = " + S_FM0(Y2, 3),
                           p.X, p.Y, 0, o.P.Altura_Esp, o.P.Color_Tex_Esp, 1, X2, Y2);
        }
        muestra(o, {X2, Y2}, az, PK + D);
    }
    Elemento_Eje e;
    e.Ele_X1 = X1, e.Ele_Y1 = Y1, e.Ele_XM = X2, e.Ele_YM = Y2, e.Ele_X2 = X2, e.Ele_Y2 = Y2;
    e.Ele_Long = D;
    e.Ele_Tipo = "Recta";
    e.Ele_Atrib = attr("dir", grados(az), 11) + attr("length", D, 11);
    e.Ele_Az1 = az, e.Ele_Az2 = az, e.Ele_PK = PK;
    o.Ele.push_back(std::move(e));
    return D;
}

double Clotoide_TANG(T_Obra& o, double& R, double& L, double V1x, double V1y, double Vx, double Vy, double V2x,
                     double V2y, double Usado, std::int32_t Vertice, double Avance, double Usado_Salida) {
    auto rechaza = [&] {
        o.Rechazados.push_back({Vx, Vy, Vertice});
        R = 0;
        L = 0;
        return 0.0;
    };
    if (R == 0 && L == 0) {
        etiqueta_vertice(o, Vx, Vy, V1x, V1y, V2x, V2y, Vertice, 0, 0, 0, Avance);
        return 0;
    }
    if (L == 0) L = kSinClotoide;
    // A clothoid without a radius has nothing to lead into.
    if (R == 0) return rechaza();
    R = std::fabs(R);
    const Curva c(R, L < 0 ? 0 : L, V1x, V1y, Vx, Vy, V2x, V2y);
    // The two clothoids may turn at most the whole deflection, and a reversal takes no curve.
    if (2 * c.g.tau > c.giro_rad || c.giro_rad >= 200 * kGradARad - 1e-12 || !std::isfinite(c.T)) return rechaza();
    double T = c.T;
    // Tangents that fill their leg within the drawing's precision fit.
    if (distancia(Vx, Vy, V1x, V1y) - Usado < T - kMilimetro ||
        T + Usado_Salida - kMilimetro > distancia(Vx, Vy, V2x, V2y)) {
        rechaza();
        T = 0;
    }
    etiqueta_vertice(o, Vx, Vy, V1x, V1y, V2x, V2y, Vertice, R, L, T, Avance);
    return T;
}

void Clotoide_HAZ(T_Obra& o, double R, double L, double V1x, double V1y, double Vx, double Vy, double V2x,
                  double V2y, double& TEx, double& TEy, double& TSx, double& TSy, double& PK, std::int32_t Vertice) {
    if (R == 0 && L == 0) return;
    if (L == 0 || L == 0.001) L = kSinClotoide;
    const Curva c(R, L, V1x, V1y, Vx, Vy, V2x, V2y);
    TEx = c.TE.X, TEy = c.TE.Y, TSx = c.TS.X, TSy = c.TS.Y;
    if (c.L > kSinClotoide) {
        Cl_Clotoide_Entrada(o, c, PK, Vertice);
        PK += c.L;
    }
    if (c.R > 0) PK += Cl_Arco(o, c, PK, Vertice);
    if (c.L > kSinClotoide) {
        Cl_Clotoide_Salida(o, c, PK, Vertice);
        PK += c.L;
    }
}

bool Es_Tipo_Eje(std::int32_t tipo) { return (tipo <= -3000 && tipo >= -3099) || tipo == -3200; }

void Clo_Calcula(T_Obra& o, const std::vector<Vertice_Eje>& v, bool cerrado, std::int32_t tipo, bool completo) {
    o.Eje.clear();
    o.Ele.clear();
    o.Tex.clear();
    o.Rechazados.clear();
    o.Sing_PK.clear();
    o.Sing_Rotulo.clear();
    o.PK_Final = o.P.PK_Origen;
    o.Cerrado = cerrado;
    if (completo) o.Ver = v;
    // The run's own widths and interval; the parameter set stays as it was.
    struct Repon {
        T_Obra& o;
        T_Parametros_Obra P;
        ~Repon() { o.P = P; }
    } repon{o, o.P};
    if (o.P.Intervalo < kIntervalo_Minimo) o.P.Intervalo = 20;
    if (!completo && tipo == -3200) {
        o.P.Ancho_Izq = std::max(o.P.Altura, o.P.Desplazada_Izq);
        o.P.Ancho_Drc = std::max(o.P.Altura, o.P.Desplazada_Dcha);
    }
    const std::size_t n = v.size();
    if (n < 2) return;
    auto X = [&](std::size_t i) { return v[i - 1].X; };
    auto Y = [&](std::size_t i) { return v[i - 1].Y; };
    double PK = o.P.PK_Origen;
    Punto inicio{X(1), Y(1)};
    double az_inicio = acimut(X(1), Y(1), X(2), Y(2));
    if (n == 2) {
        PK += Cl_Recta(o, X(1), Y(1), X(2), Y(2), true, PK, true, 2);
        o.PK_Final = PK;
        completa(o, tipo, inicio, az_inicio);
        return;
    }
    std::vector<double> R(n + 2, 0), L(n + 2, 0), T(n + 2, 0);
    for (std::size_t i = 2; i < n; ++i) Vertice_Valores(v[i - 1].Codigo, R[i], L[i]);
    if (cerrado) Vertice_Valores(v[0].Codigo, R[1], L[1]);
    for (std::size_t i = 3; i <= n; ++i) {
        const std::size_t k = i - 1;
        if (R[k] > 0 || L[k] > 0)
            T[k] = Clotoide_TANG(o, R[k], L[k], X(k - 1), Y(k - 1), X(k), Y(k), X(k + 1), Y(k + 1), T[k - 1],
                                 static_cast<std::int32_t>(k), distancia(X(k - 1), Y(k - 1), X(k), Y(k)));
    }
    if (cerrado && (R[1] > 0 || L[1] > 0)) {
        T[1] = Clotoide_TANG(o, R[1], L[1], X(n - 1), Y(n - 1), X(1), Y(1), X(2), Y(2), T[n - 1], 1, 0, T[2]);
        T[n] = T[1];
    }
    Punto P{};
    hacia_punto(X(1), Y(1), X(2), Y(2), T[1], P.X, P.Y);
    inicio = P;
    // The straight of the leg from vertex a to b between the tangents that
    // take its ends; none where they fill it (within the drawing's precision
    // they may overrun it).
    auto recta = [&](std::size_t a, std::size_t b, Punto& Ps, Punto& Pe) {
        hacia_punto(X(a), Y(a), X(b), Y(b), T[a], Ps.X, Ps.Y);
        hacia_punto(X(b), Y(b), X(a), Y(a), T[b], Pe.X, Pe.Y);
        if (T[a] + T[b] > distancia(X(a), Y(a), X(b), Y(b))) Pe = Ps;
    };
    for (std::size_t i = 3; i <= n; ++i) {
        const std::size_t k = i - 1;
        Punto Ps{}, Pe{};
        recta(k - 1, k, Ps, Pe);
        PK += Cl_Recta(o, Ps.X, Ps.Y, Pe.X, Pe.Y, n == 3, PK, i == 3, 0);
        if (T[k] > 0) {
            double a = 0, b = 0, c = 0, d = 0;
            Clotoide_HAZ(o, R[k], L[k], X(k - 1), Y(k - 1), X(k), Y(k), X(k + 1), Y(k + 1), a, b, c, d, PK,
                         static_cast<std::int32_t>(i - 2));
        } else {
            // A plain angle point: travel along the bisector, the section across it.
            const double az1 = acimut(X(k - 1), Y(k - 1), X(k), Y(k));
            const double az2 = acimut(X(k), Y(k), X(k + 1), Y(k + 1));
            muestra(o, {X(k), Y(k)}, az1 + giro(az1, az2) / 2, PK);
        }
    }
    Punto Ps{}, Pe{};
    recta(n - 1, n, Ps, Pe);
    PK += Cl_Recta(o, Ps.X, Ps.Y, Pe.X, Pe.Y, !cerrado, PK, false, static_cast<std::int32_t>(n));
    if (cerrado && T[1] > 0) {
        double a = 0, b = 0, c = 0, d = 0;
        Clotoide_HAZ(o, R[1], L[1], X(n - 1), Y(n - 1), X(1), Y(1), X(2), Y(2), a, b, c, d, PK,
                     static_cast<std::int32_t>(n));
    } else if (cerrado) {
        // No curve closes the axis: its end is the first vertex, reached
        // along the last leg, and the end station stands there.
        muestra(o, Pe, acimut(X(n - 1), Y(n - 1), X(n), Y(n)), PK);
    }
    o.PK_Final = PK;
    completa(o, tipo, inicio, az_inicio);
}

}  // namespace vlm::roads
