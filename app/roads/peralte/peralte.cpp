#include "app/roads/peralte/peralte.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>

#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/ranura_cero.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/terrain/medidas.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"

namespace vlm::roads {

namespace {

constexpr const char* kSeccion = "Clotoide";

bool tiene(const std::string& s, const char* t) { return s.find(t) != std::string::npos; }

// The text of a setting when it reads as a number, else the key's default.
double numero_o(const char* clave, double defecto) {
    const std::string t = Trim(R_Lee_un_dato_en_Win("Velmora", kSeccion, clave, S_FM0(defecto, 2)));
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) ++i;
    if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return defecto;
    return S_Val(t);
}

const T_Texto* texto_120() {
    for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(j)];
        if (d.CLASE == "DATOS1") return d.TeX.TeX.UBound() >= 120 ? &d.TeX.TeX[120] : nullptr;
    }
    return nullptr;
}

std::int32_t redondo(double v) { return static_cast<std::int32_t>(std::lround(v)); }

// Singular point i (1-based) of the computed axis.
struct Singulares {
    const std::vector<double>& pk;
    const std::vector<std::string>& rot;
    std::int32_t n() const { return static_cast<std::int32_t>(std::min(pk.size(), rot.size())); }
    double SP(std::int32_t i) const { return pk.at(static_cast<std::size_t>(i - 1)); }
    const std::string& L(std::int32_t i) const {
        static const std::string vacio;
        return i >= 1 && i <= n() ? rot[static_cast<std::size_t>(i - 1)] : vacio;
    }
};

std::string informe_ultimo;

// What the superelevation lists were built from: they are rebuilt only when
// the axis or the parameters changed.
struct Hecho {
    bool valido = false;
    std::vector<double> pk;
    std::vector<std::string> rot;
    T_Peralte_Parametros P;
    std::size_t vertices = 0;
    bool cerrado = false;
};
Hecho& hecho() {
    static Hecho h;
    return h;
}

bool aplica(const T_Peralte_Parametros& P) { return P.Aplicar != 0 && P.p > P.b; }

// A curve without clothoids turns the platform over one fixed transition:
// its part on the straight and its part inside the arc. The sections are
// built with it and the report prints it; the stored "Distancia de
// transición" (text 120 X3) builds nothing, so the two never disagree.
constexpr double kTransicion_Recta = 9, kTransicion_Curva = 21;
constexpr double kTransicion = kTransicion_Recta + kTransicion_Curva;

using Paso = Paso_Transicion;
using Transiciones = std::vector<Punto_Transicion>;  // 1-based, element 0 unused

// A curve that starts within the drawing's precision of the end of the one
// before meets it, as the axis judges it.
std::vector<double> juntas(std::vector<double> sing_pk, const std::vector<std::string>& rot) {
    for (std::size_t i = 1; i < sing_pk.size() && i < rot.size(); ++i)
        if (tiene(rot[i], "T.E.") && tiene(rot[i - 1], "T.S.") && std::fabs(sing_pk[i] - sing_pk[i - 1]) <= kMilimetro)
            sing_pk[i] = sing_pk[i - 1];
    return sing_pk;
}

// The share of full superelevation along one rotation, a straight line:
// f0 at x0, changing by pendiente per metre.
struct Recta {
    double x0 = 0, f0 = 0, pendiente = 0;
    double en(double x) const { return f0 + pendiente * (x - x0); }
};

// The rotation an Entrada starts (rising) or a Salida ends (falling).
Recta recta_de(const Punto_Transicion& t) {
    const double r = 1 / std::max(t.largo, 1e-9);
    return {t.pk, t.f, t.paso == Paso::Entrada ? r : -r};
}

// A run of transition points of one turn, from its Entrada to its Salida
// (or to the end of the axis when the last curve runs to it), through the
// joints where two arcs of that turn meet or share a short straight. The
// share of full superelevation along it is the lowest of: the full one, the
// entry's rising line, the exit's falling line and, at each shared
// straight, the higher of the exit's and the next entry's lines. So an arc
// too short for its two transitions turns up only until the exit must turn
// down at its own rate: they meet inside the arc, at mid-arc for a lone
// plain arc, below the full superelevation.
struct Cadena {
    std::int32_t i0 = 0, i1 = 0;
    std::vector<Recta> subida, bajada;  // the entry's and the exit's, if any
    std::vector<std::pair<Recta, Recta>> valles;
    double en(double x) const {
        double f = 1;
        for (const auto& r : subida) f = std::min(f, r.en(x));
        for (const auto& r : bajada) f = std::min(f, r.en(x));
        for (const auto& [s, e] : valles) f = std::min(f, std::max(s.en(x), e.en(x)));
        return f;
    }
    // The chainages where the share bends, from the first point to the last.
    std::vector<double> esquinas(const Transiciones& T) const {
        const double lo = T[static_cast<std::size_t>(i0)].pk, hi = T[static_cast<std::size_t>(i1)].pk;
        std::vector<double> xs;
        for (std::int32_t i = i0; i <= i1; ++i) xs.push_back(T[static_cast<std::size_t>(i)].pk);
        std::vector<Recta> r(subida.begin(), subida.end());
        r.insert(r.end(), bajada.begin(), bajada.end());
        for (const auto& [s, e] : valles) {
            r.push_back(s);
            r.push_back(e);
        }
        r.push_back({lo, 1, 0});
        for (std::size_t a = 0; a < r.size(); ++a)
            for (std::size_t c = a + 1; c < r.size(); ++c) {
                const double dp = r[a].pendiente - r[c].pendiente;
                if (dp == 0) continue;
                const double x = (r[c].en(0) - r[a].en(0)) / dp;
                if (x > lo && x < hi) xs.push_back(x);
            }
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        return xs;
    }
};

// The run that starts at the Entrada i0.
Cadena cadena_de(const Transiciones& T, std::int32_t i0) {
    const auto m = static_cast<std::int32_t>(T.size()) - 1;
    Cadena c;
    c.i0 = i0;
    c.subida.push_back(recta_de(T[static_cast<std::size_t>(i0)]));
    std::int32_t i = i0 + 1;
    for (; i <= m; ++i) {
        const auto& t = T[static_cast<std::size_t>(i)];
        if (t.paso == Paso::Punto) break;
        if (t.paso != Paso::Salida) continue;
        const bool sigue = i + 1 <= m && T[static_cast<std::size_t>(i + 1)].paso == Paso::Entrada && t.f > 0 &&
                           T[static_cast<std::size_t>(i + 1)].pk == t.pk && T[static_cast<std::size_t>(i + 1)].izq == t.izq;
        if (!sigue) {
            c.bajada.push_back(recta_de(t));
            break;
        }
        c.valles.push_back({recta_de(t), recta_de(T[static_cast<std::size_t>(i + 1)])});
        ++i;
    }
    c.i1 = std::min(i, m);
    return c;
}

// Where an arc is too short for its two transitions (its Pleno after its
// Fin_Pleno), both points move to where the share peaks between them; then
// the points of each run are put in chainage order and take the share they
// hold.
void encuentros(Transiciones& T) {
    const auto m = static_cast<std::int32_t>(T.size()) - 1;
    for (std::int32_t i0 = 1; i0 <= m; ++i0) {
        if (T[static_cast<std::size_t>(i0)].paso != Paso::Entrada) continue;
        const Cadena c = cadena_de(T, i0);
        const auto esquinas = c.esquinas(T);
        for (std::int32_t a = c.i0 + 1; a + 1 < c.i1 + 1; ++a) {
            auto& re = T[static_cast<std::size_t>(a)];
            auto& rs = T[static_cast<std::size_t>(a + 1)];
            if (re.paso != Paso::Pleno || rs.paso != Paso::Fin_Pleno || re.pk <= rs.pk) continue;
            // Between the points that stay: the entry before, the exit after.
            double fijo0 = T[static_cast<std::size_t>(c.i0)].pk, fijo1 = T[static_cast<std::size_t>(c.i1)].pk;
            for (std::int32_t i = a - 1; i >= c.i0; --i)
                if (T[static_cast<std::size_t>(i)].paso == Paso::Entrada || T[static_cast<std::size_t>(i)].paso == Paso::Salida) {
                    fijo0 = T[static_cast<std::size_t>(i)].pk;
                    break;
                }
            for (std::int32_t i = a + 2; i <= c.i1; ++i)
                if (T[static_cast<std::size_t>(i)].paso != Paso::Pleno && T[static_cast<std::size_t>(i)].paso != Paso::Fin_Pleno) {
                    fijo1 = T[static_cast<std::size_t>(i)].pk;
                    break;
                }
            const double lo = std::max(rs.pk, fijo0), hi = std::min(re.pk, fijo1), medio = (lo + hi) / 2;
            double mejor = medio, f = c.en(medio);
            for (const double x : esquinas)
                if (x >= lo && x <= hi) {
                    const double g = c.en(x);
                    if (g > f + 1e-12 || (g > f - 1e-12 && std::fabs(x - medio) < std::fabs(mejor - medio))) {
                        mejor = x;
                        f = g;
                    }
                }
            re.pk = rs.pk = mejor;
        }
        // Where a short arc meets the one before, the full superelevation
        // of that one ends no later than the short arc's peak.
        for (std::int32_t i = c.i1 - 1; i > c.i0; --i) {
            auto& t = T[static_cast<std::size_t>(i)];
            const auto& u = T[static_cast<std::size_t>(i + 1)];
            if ((t.paso == Paso::Pleno || t.paso == Paso::Fin_Pleno) &&
                (u.paso == Paso::Pleno || u.paso == Paso::Fin_Pleno))
                t.pk = std::min(t.pk, u.pk);
        }
        for (std::int32_t i = c.i0 + 1; i < c.i1; ++i) {
            auto& t = T[static_cast<std::size_t>(i)];
            if (t.paso != Paso::Pleno && t.paso != Paso::Fin_Pleno) continue;
            t.pk = std::max(t.pk, T[static_cast<std::size_t>(i - 1)].pk);
            t.f = c.en(t.pk);
        }
        i0 = c.i1;
    }
}

// The transition points of the singular points (pk, rot); a clothoid group
// that runs past the last point throws.
Transiciones transiciones(const std::vector<double>& pk, const std::vector<std::string>& rot) {
    const std::vector<double> sing_pk = juntas(pk, rot);
    const Singulares sp{sing_pk, rot};
    const std::int32_t n = sp.n();
    Transiciones T{Punto_Transicion{}};
    if (n == 0) return T;
    constexpr double a = kTransicion_Recta, c = kTransicion_Curva;
    auto ultimo = [&] { return T.back().pk; };
    auto pon = [&](double x, Paso paso, bool izq, std::string rotulo, double f = 0, double largo = 0) {
        T.push_back({x, paso, izq, f, largo, std::move(rotulo)});
    };
    // The metres a rotation takes to full superelevation, from the part of
    // it that lies between its two points.
    auto largo = [](double tramo, double f) { return f < 1 ? tramo / (1 - f) : tramo; };
    pon(sp.SP(1), Paso::Punto, false, "");
    auto circular = [&](std::int32_t i) { return tiene(sp.L(i), "T.E.") && tiene(sp.L(i + 1), "T.S."); };
    auto derecha = [&](std::int32_t i) { return tiene(sp.L(i), "DCHA"); };
    std::int32_t k = 2;
    while (k <= n - 1) {
        const bool izq = !derecha(k);
        if (circular(k)) {
            // Where the curve before ends on this one's entry, or the next
            // starts on its exit, there is no straight for the 9 m part of
            // the transition: it lies inside the arc; two arcs turning the
            // same way keep their full superelevation across the joint.
            const bool tras_curva = k >= 3 && tiene(sp.L(k - 1), "T.S.");
            const bool ante_curva = k + 2 <= n && tiene(sp.L(k + 2), "T.E.");
            const bool junta_antes = tras_curva && sp.SP(k - 1) == sp.SP(k);
            const bool junta_despues = ante_curva && sp.SP(k + 2) == sp.SP(k + 1);
            const bool misma_antes = tras_curva && k >= 4 && circular(k - 2) && derecha(k - 2) == derecha(k);
            const bool misma_despues = ante_curva && circular(k + 2) && derecha(k + 2) == derecha(k);
            const bool seguida_antes = junta_antes && misma_antes;
            const bool seguida_despues = junta_despues && misma_despues;
            // Between two arcs of one turn closer than both run-outs need
            // (9 m each) the full superelevation is left and reached that
            // much nearer the straight, so the platform turns at the rate
            // of its transitions and never further than the straight
            // takes it: down to the crown with 18 m, not at all where the
            // arcs meet.
            auto cerca = [&](bool misma, double hueco) { return misma ? std::min(1.0, hueco / (2 * a)) : 1.0; };
            const double l_antes = cerca(misma_antes, tras_curva ? sp.SP(k) - sp.SP(k - 1) : 0);
            const double l_despues = cerca(misma_despues, ante_curva ? sp.SP(k + 2) - sp.SP(k + 1) : 0);
            double ent, re, rs, f_ent = 0;
            if (seguida_antes) {
                ent = re = sp.SP(k);
            } else if (junta_antes) {
                ent = sp.SP(k);
                re = sp.SP(k) + c;
            } else if (sp.SP(k) - ultimo() >= a) {
                ent = sp.SP(k) - a;
                re = sp.SP(k) + c;
            } else if (tras_curva) {
                // Close behind a curve the entry starts where that
                // curve's exit ended and keeps its place inside the arc.
                ent = ultimo();
                re = sp.SP(k) + c * l_antes;
                f_ent = 1 - l_antes;
            } else {
                // Close after the start of the axis the transition keeps
                // its place and length and the axis starts part-way
                // through it, so the superelevation does not hang on how
                // short the first straight is.
                ent = ultimo();
                re = sp.SP(k) + c;
                f_ent = std::clamp((ultimo() - (sp.SP(k) - a)) / (a + c), 0.0, 1.0);
            }
            if (seguida_despues) rs = sp.SP(k + 1);
            else rs = sp.SP(k + 1) - c * l_despues;
            if (!seguida_antes) pon(ent, Paso::Entrada, izq, "", f_ent, largo(re - ent, f_ent));
            pon(re, Paso::Pleno, izq, sp.L(k), 1);
            pon(rs, Paso::Fin_Pleno, izq, sp.L(k + 1), 1);
            if (k + 1 >= n) {
                ++k;
                continue;
            }
            if (!seguida_despues) {
                double sal = sp.SP(k + 2) - rs >= a ? sp.SP(k + 1) + a : (sp.SP(k + 1) + sp.SP(k + 2)) / 2;
                // The exit stops half-way to a curve that follows close behind.
                if (tiene(sp.L(k + 2), "T.E.")) sal = std::min(sal, (sp.SP(k + 1) + sp.SP(k + 2)) / 2);
                if (sal > sp.SP(n)) sal = sp.SP(n);
                const double f_sal = 1 - l_despues;
                pon(sal, Paso::Salida, izq, "", f_sal, largo(sal - rs, f_sal));
            }
            k += 2;
        } else {
            if (k + 3 > n) throw vlm::VbError(9, "Subscript out of range");
            pon(sp.SP(k), Paso::Entrada, izq, sp.L(k), 0, sp.SP(k + 1) - sp.SP(k));
            pon(sp.SP(k + 1), Paso::Pleno, izq, sp.L(k + 1), 1);
            pon(sp.SP(k + 2), Paso::Fin_Pleno, izq, sp.L(k + 2), 1);
            pon(sp.SP(k + 3), Paso::Salida, izq, sp.L(k + 3), 0, sp.SP(k + 3) - sp.SP(k + 2));
            k += 4;
        }
    }
    pon(sp.SP(n), Paso::Punto, false, sp.L(n));
    encuentros(T);
    return T;
}

// T is the law the superelevation is read from (on a closed axis, the list
// continued a turn each way); the report's chainage, text and share lists
// hold the points of T that lie on the axis, from its start (sp0) to its end
// (spn, labelled rot_n), so that what the report prints is the law the
// sections take.
void pon_transiciones(T_Peraltes& s, Transiciones T, double sp0, double spn, const std::string& rot_n) {
    s.PK.assign(1, 0);
    s.X.assign(1, "");
    s.F.assign(1, 0);
    auto pon = [&](const Punto_Transicion& t) {
        s.PK.push_back(t.pk);
        s.X.push_back(t.texto());
        s.F.push_back(t.f);
    };
    const bool continuada = T.size() > 1 && T[1].pk < sp0;
    if (!continuada) {
        for (std::size_t i = 1; i < T.size(); ++i) pon(T[i]);
    } else {
        pon(Punto_Transicion{sp0, Paso::Punto, false, 0, 0, ""});
        for (std::size_t i = 2; i + 1 < T.size(); ++i)
            if (T[i].paso != Paso::Punto && T[i].pk >= sp0 && T[i].pk <= spn) pon(T[i]);
        pon(Punto_Transicion{spn, Paso::Punto, false, 0, 0, rot_n});
    }
    s.T = std::move(T);
}

struct Punto_Lista {
    double pk, izq, dch;
};

// Both lists' points between the exit at transition point k and the entry
// at k + 1 when their run-outs overlap (none when they do not). Each
// transition is a straight line of its own rate in each half, continued past
// its crown point: p over its length on the outer half, p - b on the inner.
// Two curves of one turn: the outer half is the higher of the exit's falling
// line, the entry's rising one and the crown; the inner keeps the crown.
// Reverse curves: the exit's outer half falls on until it meets the entry's
// inner line, and the entry's outer half rises from the exit's inner line,
// so the platform turns through the plane section at the rate of the
// transitions instead of stepping by the crown where they meet.
// On reverse curves the inner half of each curve is also held at least as
// high as the other curve's outer line (suelo1 for the first, suelo2 for
// the second), so that where an arc too short for its transitions peaks
// inside the joint's reach the half runs on into the joint without a step.
// Across the joint itself the same holds for the reverse joints on either
// side (antes for the first curve, despues for the second): a short arc
// between two reverse curves keeps both floors all along.
struct Suelos {
    std::function<double(double)> primera, segunda;
    std::vector<double> quiebros;  // where they bend
};
std::vector<Punto_Lista> entre_curvas(const Transiciones& T, double b, double p, std::int32_t k, Suelos* suelos = nullptr,
                                      const Suelos* antes = nullptr, const Suelos* despues = nullptr) {
    const auto m = static_cast<std::int32_t>(T.size()) - 1;
    auto PK = [&](std::int32_t i) { return T[static_cast<std::size_t>(i)].pk; };
    const auto& ts = T[static_cast<std::size_t>(k)];
    const auto& te = T[static_cast<std::size_t>(k + 1)];
    const double a = PK(k), e = PK(k + 1);
    const double rs = PK(k - 1), re = k + 2 <= m ? PK(k + 2) : e;
    constexpr double kCorto = 1e-9;
    const double L1 = std::max(ts.largo, kCorto), L2 = std::max(te.largo, kCorto);
    const double l1 = b * L1 / p, l2 = b * L2 / p;
    if (a + l1 <= e - l2) return {};
    if (e < a) return {};
    const bool izq1 = ts.izq, izq2 = te.izq;
    // Each transition's lines, continued.
    auto sale_ext = [&](double x) { return p * (a - x) / L1; };
    auto sale_int = [&](double x) { return -b - (p - b) * (a - x) / L1; };
    auto entra_ext = [&](double x) { return p * (x - e) / L2; };
    auto entra_int = [&](double x) { return -b - (p - b) * (x - e) / L2; };
    // Outer half of the first curve is the right one on a curve to the left.
    auto exterior1 = [&](int lado) { return (lado == 1) == izq1; };
    std::vector<double> xs{a, e};
    auto cruce = [&](auto f, auto g, double desde, double hasta) {
        const double d0 = f(desde) - g(desde), d1 = f(hasta) - g(hasta);
        if ((d0 > 0 && d1 < 0) || (d0 < 0 && d1 > 0)) xs.push_back(desde + (hasta - desde) * d0 / (d0 - d1));
    };
    // Reverse curves: the exit's outer line falls on until it meets the
    // entry's inner one (or the crown, on a long straight), the entry's
    // outer one rises from the exit's inner line. Where one transition is
    // longer than the other and the straight together, its line is held by
    // the other's mirrored, so that it still leaves or reaches the full
    // superelevation where the other curve's arc ends or starts.
    const double hueco = e - a;
    const bool tope_o = L1 > L2 + hueco, tope_i = L2 > L1 + hueco;
    auto so = [&](double x) { return tope_o ? std::min(sale_ext(x), -entra_ext(x)) : sale_ext(x); };
    auto si = [&](double x) { return tope_i ? std::min(entra_ext(x), -sale_ext(x)) : entra_ext(x); };
    if (suelos && izq1 != izq2) {
        suelos->primera = [=](double x) {
            const double ee = p * (x - e) / L2;
            return tope_i ? std::min(ee, -p * (a - x) / L1) : ee;
        };
        suelos->segunda = [=](double x) {
            const double se = p * (a - x) / L1;
            return tope_o ? std::min(se, -p * (x - e) / L2) : se;
        };
        // The mirrored lines meet the others where their sum is nil.
        const double r1 = p / L1, r2 = p / L2;
        suelos->quiebros = {(r2 * e + r1 * a) / (r1 + r2)};
    }
    const auto suelo1 = antes && antes->segunda ? antes->segunda : std::function<double(double)>{};
    const auto suelo2 = despues && despues->primera ? despues->primera : std::function<double(double)>{};
    auto o1 = [&](double x) {
        const double v = std::max(so(x), std::min(entra_int(x), -b));
        return suelo2 ? std::max(v, suelo2(x)) : v;
    };
    auto i1 = [&](double x) {
        const double v = std::max(si(x), std::min(sale_int(x), -b));
        return suelo1 ? std::max(v, suelo1(x)) : v;
    };
    std::function<double(int, double)> h;
    double desde = a, hasta = e;
    if (izq1 == izq2) {
        h = [&](int lado, double x) {
            if (!exterior1(lado)) return -b;
            return std::max({sale_ext(x), entra_ext(x), -b});
        };
        xs.push_back(std::min(a + l1, e));
        xs.push_back(std::max(e - l2, a));
        cruce(sale_ext, entra_ext, a, e);
    } else {
        desde = rs;
        hasta = re;
        h = [&](int lado, double x) { return exterior1(lado) ? o1(x) : i1(x); };
        // The corners: wherever two of the lines cross.
        const std::function<double(double)> lineas[] = {
            sale_ext, sale_int, entra_ext, entra_int, [&](double x) { return -sale_ext(x); },
            [&](double x) { return -entra_ext(x); }, [&](double) { return -b; }};
        for (std::size_t i = 0; i < std::size(lineas); ++i)
            for (std::size_t j = i + 1; j < std::size(lineas); ++j) cruce(lineas[i], lineas[j], rs, re);
        xs.push_back(a + l1);
        xs.push_back(e - l2);
        // The neighbours' floors bend at their own corners and cross the
        // lines between the corners found so far, where all are straight.
        for (const auto* s : {antes, despues})
            if (s) xs.insert(xs.end(), s->quiebros.begin(), s->quiebros.end());
        std::sort(xs.begin(), xs.end());
        const std::vector<double> tramos = xs;
        for (const auto& suelo : {suelo1, suelo2}) {
            if (!suelo) continue;
            for (std::size_t t = 1; t < tramos.size(); ++t) {
                const double x0 = std::max(tramos[t - 1], rs), x1 = std::min(tramos[t], re);
                if (x1 <= x0) continue;
                for (const auto& l : lineas) cruce(suelo, l, x0, x1);
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Punto_Lista> r;
    for (const double x : xs)
        if (x >= desde && x <= hasta && (izq1 == izq2 || (x > rs && x < re))) r.push_back({x, h(0, x), h(1, x)});
    return r;
}


// The points of both lists between a and c (each end taken or not) where
// the run c turns the platform: p times the share on the outer half, the
// crown less (p - b) times it on the inner.
void pon_cadena(const Transiciones& T, const Cadena& c, double b, double p, double desde, bool con_desde, double hasta,
                bool con_hasta, const std::vector<const Suelos*>& suelos, std::vector<Punto_Lista>& r) {
    const bool izq = T[static_cast<std::size_t>(c.i0)].izq;
    auto interior = [&](double x) {
        double v = -b - (p - b) * c.en(x);
        for (std::size_t i = 0; i < suelos.size(); ++i)
            if (suelos[i]) v = std::max(v, i == 0 ? suelos[i]->primera(x) : suelos[i]->segunda(x));
        return v;
    };
    std::vector<double> xs = c.esquinas(T);
    for (const auto* s : suelos)
        if (s) xs.insert(xs.end(), s->quiebros.begin(), s->quiebros.end());
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // Where the floor crosses the chain's inner line between two corners.
    const std::size_t n = xs.size();
    for (std::size_t i = 1; i < n; ++i) {
        const double x0 = xs[i - 1], x1 = xs[i];
        auto d = [&](double x) { return -b - (p - b) * c.en(x) - interior(x); };
        const double d0 = d(x0), d1 = d(x1);
        if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) xs.push_back(x0 + (x1 - x0) * d0 / (d0 - d1));
    }
    std::sort(xs.begin(), xs.end());
    std::vector<Punto_Lista> q;
    std::vector<bool> propio;  // a transition point's own chainage
    for (const double x : xs) {
        if (x < desde || (x == desde && !con_desde) || x > hasta || (x == hasta && !con_hasta)) continue;
        if (x < T[static_cast<std::size_t>(c.i0)].pk || x > T[static_cast<std::size_t>(c.i1)].pk) continue;
        const double ext = p * c.en(x), in = interior(x);
        q.push_back(izq ? Punto_Lista{x, in, ext} : Punto_Lista{x, ext, in});
        bool es = false;
        for (std::int32_t i = c.i0; i <= c.i1 && !es; ++i) es = T[static_cast<std::size_t>(i)].pk == x;
        propio.push_back(es);
    }
    // A crossing where neither half bends adds nothing to the lists.
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (!propio[i] && i > 0 && i + 1 < q.size()) {
            const auto &a = q[i - 1], &m = q[i], &z = q[i + 1];
            auto recta = [&](double va, double vm, double vz) {
                return std::fabs(va + (vz - va) * (m.pk - a.pk) / (z.pk - a.pk) - vm) <= 1e-12;
            };
            if (z.pk > a.pk && recta(a.izq, m.izq, z.izq) && recta(a.dch, m.dch, z.dch)) {
                q.erase(q.begin() + static_cast<std::ptrdiff_t>(i));
                propio.erase(propio.begin() + static_cast<std::ptrdiff_t>(i));
                --i;
                continue;
            }
        }
    }
    r.insert(r.end(), q.begin(), q.end());
}

// Both superelevation lists from the transition points T: the crown on the
// straights, each run of one turn by its share, the run-out of each crown
// point over b L / p on the straight (L the length of its rotation) and,
// where an exit and the next entry come close, the joint between them.
std::vector<Punto_Lista> listas(const Transiciones& T, double b, double p) {
    const auto m = static_cast<std::int32_t>(T.size()) - 1;
    std::vector<Punto_Lista> r;
    if (m < 1) return r;
    auto t = [&](std::int32_t i) -> const Punto_Transicion& { return T[static_cast<std::size_t>(i)]; };
    // Where the axis starts inside the first transition, that transition's
    // point gives the value at the start; else the start is on the normal
    // crown, where the run-out of the first curve does not reach it (where
    // it does, the list is cut at the start).
    if (!(m >= 2 && t(2).pk == t(1).pk && t(2).paso == Paso::Entrada && t(2).f > 0)) r.push_back({t(1).pk, -b, -b});
    double desde = -HUGE_VAL;  // where the joint before left the next run
    bool con_desde = true;
    Suelos anterior;  // the reverse joint before, if any
    for (std::int32_t k = 2; k <= m; ++k) {
        const auto& e = t(k);
        if (e.paso != Paso::Entrada) {
            // The end of the axis (or a point no run holds) is on the crown.
            if (e.pk > desde || (e.pk == desde && con_desde)) r.push_back({e.pk, -b, -b});
            continue;
        }
        const Cadena c = cadena_de(T, k);
        const auto& s = t(c.i1);
        if (con_desde && desde == -HUGE_VAL && e.f == 0) r.push_back({e.pk - b * e.largo / p, -b, -b});
        std::vector<Punto_Lista> junta;
        Suelos siguiente;
        if (s.paso == Paso::Salida && c.i1 + 1 <= m && t(c.i1 + 1).paso == Paso::Entrada) {
            // The joint after the next run, whose floor holds that run's
            // inner half across this joint too.
            Suelos despues;
            const Cadena c2 = cadena_de(T, c.i1 + 1);
            if (t(c2.i1).paso == Paso::Salida && c2.i1 + 1 <= m && t(c2.i1 + 1).paso == Paso::Entrada)
                entre_curvas(T, b, p, c2.i1, &despues);
            junta = entre_curvas(T, b, p, c.i1, &siguiente, anterior.segunda ? &anterior : nullptr,
                                 despues.primera ? &despues : nullptr);
        }
        const std::vector<const Suelos*> suelos{siguiente.primera ? &siguiente : nullptr,
                                                anterior.segunda ? &anterior : nullptr};
        if (junta.empty()) {
            pon_cadena(T, c, b, p, desde, con_desde, HUGE_VAL, true, suelos, r);
            if (s.paso == Paso::Salida && s.f == 0) r.push_back({s.pk + b * s.largo / p, -b, -b});
            desde = -HUGE_VAL;
            con_desde = true;
        } else if (s.izq == t(c.i1 + 1).izq) {
            // One turn: the joint holds the straight, from this exit to the
            // next entry.
            pon_cadena(T, c, b, p, desde, con_desde, s.pk, false, suelos, r);
            r.insert(r.end(), junta.begin(), junta.end());
            desde = t(c.i1 + 1).pk;
            con_desde = false;
        } else {
            // Reverse curves: the joint runs from this curve's full (or
            // highest) superelevation to the next one's.
            pon_cadena(T, c, b, p, desde, con_desde, t(c.i1 - 1).pk, true, suelos, r);
            r.insert(r.end(), junta.begin(), junta.end());
            desde = c.i1 + 2 <= m ? t(c.i1 + 2).pk : t(c.i1 + 1).pk;
            con_desde = true;
        }
        anterior = std::move(siguiente);
        k = c.i1;
    }
    return r;
}

// The side of the curve whose transitions hold x: -1 left, 0 right; where
// an exit ends on the next entry the point is the next curve's. Nothing
// outside the curves.
bool lado_en(const Transiciones& T, double x, std::int16_t& lado) {
    const auto m = static_cast<std::int32_t>(T.size()) - 1;
    for (std::int32_t i = 2; i <= m; ++i) {
        if (T[static_cast<std::size_t>(i)].paso != Paso::Entrada) continue;
        std::int32_t j = i + 1;
        while (j < m && T[static_cast<std::size_t>(j)].paso != Paso::Salida) ++j;
        const double desde = T[static_cast<std::size_t>(i)].pk, hasta = T[static_cast<std::size_t>(std::min(j, m))].pk;
        const bool cede = x == hasta && j + 1 <= m && T[static_cast<std::size_t>(j + 1)].paso == Paso::Entrada &&
                          T[static_cast<std::size_t>(j + 1)].pk == x;
        if (desde <= x && x <= hasta && !cede) {
            // A run through arcs that meet takes the side of the arc at x.
            std::int32_t q = i;
            for (std::int32_t u = i; u <= j && u <= m && T[static_cast<std::size_t>(u)].pk <= x; ++u) q = u;
            lado = T[static_cast<std::size_t>(q)].izq ? -1 : 0;
            return true;
        }
        i = j;
    }
    return false;
}

}  // namespace

std::string Punto_Transicion::texto() const {
    const char* pre = "";
    switch (paso) {
        case Paso::Punto: return rotulo;
        case Paso::Entrada: pre = "Ent "; break;
        case Paso::Pleno: pre = "R.E "; break;
        case Paso::Fin_Pleno: pre = "R.S "; break;
        case Paso::Salida: pre = "Sal "; break;
    }
    return std::string(pre) + (izq ? "-Izq " : "-Dch ") + rotulo;
}

T_Peraltes& Peraltes() {
    static T_Peraltes s;
    return s;
}

void Peraltes_Reinicia() {
    Peraltes() = T_Peraltes{};
    hecho() = Hecho{};
    informe_ultimo.clear();
}

void Clo_Propiedades_Peralte(bool) {
    auto& P = Peraltes().P;
    vlm::Atrapa("Clo_Propiedades_Peralte - Error nº ", [&] {
        const T_Texto* t = texto_120();
        if (t && t->X1 == -1) {
            P.Aplicar = redondo(t->Alto);
            P.p = std::fabs(t->Y1);
            P.b = std::fabs(t->X2);
            P.W = std::fabs(t->Y2);
            P.T = t->X3;
            P.Sobreancho_Dbl = redondo(t->Y3);
            P.Trasv_pSing = t->CAP;
            P.Desbroce = t->Anch_R;
        } else {
            if (P.Aplicar == 0) P.Aplicar = redondo(numero_o("Peralte_SiNo", 1));
            P.p = numero_o("Peralte", 8);
            P.b = numero_o("Bombeo", 2);
            P.W = numero_o("Sobreancho", 1.5);
            P.Sobreancho_Dbl = redondo(numero_o("Sobreancho_Dbl", 0));
            P.T = numero_o("Trancision", 30);
            P.Trasv_pSing = redondo(numero_o("Trasv_pSing", 1));
            P.Desbroce = numero_o("Desbroce", 0.30);
        }
        if (P.p > 15) P.p = 15;
    }, vlm::informe_errores);
}

namespace {

// The lists read at x as the sections read them: each side crosses its list
// at x, the last segment across winning; a side the lists do not cross
// keeps its value. The side of the curve where a curve holds x.
void lee_ley(const T_Peraltes& s, double x, std::int16_t& lado, double& izq, double& dch) {
    auto lee = [&](const std::vector<double>& PKl, const std::vector<double>& Vl, double& salida) {
        for (std::int32_t j = 2; j <= s.n_p; ++j) {
            const auto a = static_cast<std::size_t>(j - 1), c = static_cast<std::size_t>(j);
            double X = 0, Y = 0;
            if (Cruce_Segmentos(PKl[a], Vl[a], PKl[c], Vl[c], x, -100, x, 100, X, Y)) salida = Y;
        }
    };
    lee(s.PK_Izq, s.V_Izq, izq);
    lee(s.PK_Dch, s.V_Dch, dch);
    if (aplica(s.P)) lado_en(s.T, x, lado);
}

// A list cut to the axis, lo to hi: a run-out that would start before the
// axis or end after it is cut where the axis ends, at the value it has
// there.
void recorta(std::vector<double>& PKl, std::vector<double>& Vl, double lo, double hi) {
    const std::size_t n = PKl.size() - 1;
    if (n < 2) return;
    bool antes = false, despues = false;
    for (std::size_t j = 2; j <= n; ++j) antes = antes || PKl[j] < lo;
    for (std::size_t j = 1; j < n; ++j) despues = despues || PKl[j] > hi;
    if (!antes && !despues) return;
    // The first point (the walk's value at the start) and the last make no
    // part of the law where points of the list lie beyond them.
    const std::size_t j0 = antes && PKl[1] >= lo ? 2 : 1, j1 = despues && PKl[n] <= hi ? n - 1 : n;
    if (j1 <= j0) return;
    auto valor = [&](double x, bool desde_la_derecha) {
        double r = x <= PKl[j0] ? Vl[j0] : Vl[j1];
        for (std::size_t j = j0 + 1; j <= j1; ++j) {
            const double x0 = PKl[j - 1], x1 = PKl[j];
            if (x0 > x1 || x < x0 || x > x1) continue;
            r = x1 > x0 ? Vl[j - 1] + (Vl[j] - Vl[j - 1]) * (x - x0) / (x1 - x0) : (desde_la_derecha ? Vl[j] : Vl[j - 1]);
            if (!desde_la_derecha) return r;
        }
        return r;
    };
    std::vector<double> P{0, lo}, V{0, valor(lo, true)};
    for (std::size_t j = j0; j <= j1; ++j)
        if (PKl[j] > lo && PKl[j] < hi) {
            P.push_back(PKl[j]);
            V.push_back(Vl[j]);
        }
    P.push_back(hi);
    V.push_back(valor(hi, false));
    PKl = std::move(P);
    Vl = std::move(V);
}

// The singular points of a closed axis continued a turn each way: the last
// curve before the start and the first after the end, so the start is a
// joint like any other.
void continua_cerrado(const T_Obra& o, std::vector<double>& pk, std::vector<std::string>& rot) {
    const std::size_t n = std::min(o.Sing_PK.size(), o.Sing_Rotulo.size());
    pk.clear();
    rot.clear();
    if (n < 3) return;
    const double largo = o.Sing_PK[n - 1] - o.Sing_PK[0];
    // The first curve: from the first T.E. to its T.S.; the last: from the
    // last T.E. to the end.
    std::size_t p0 = 0, p1 = 0, u0 = 0;
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (tiene(o.Sing_Rotulo[i], "T.E.")) {
            if (p0 == 0) p0 = i;
            u0 = i;
        }
    if (p0 == 0) return;
    for (p1 = p0; p1 + 1 < n && !tiene(o.Sing_Rotulo[p1], "T.S."); ++p1) {}
    std::size_t u1 = n - 2;
    while (u1 > u0 && !tiene(o.Sing_Rotulo[u1], "T.S.")) --u1;
    auto pon = [&](double x, const std::string& r) {
        pk.push_back(x);
        rot.push_back(r);
    };
    constexpr double kMargen = 100;
    pon(o.Sing_PK[u0] - largo - kMargen, "");
    for (std::size_t i = u0; i <= u1; ++i) pon(o.Sing_PK[i] - largo, o.Sing_Rotulo[i]);
    for (std::size_t i = 1; i + 1 < n; ++i) pon(o.Sing_PK[i], o.Sing_Rotulo[i]);
    for (std::size_t i = p0; i <= p1; ++i) pon(o.Sing_PK[i] + largo, o.Sing_Rotulo[i]);
    pon(pk.back() + kMargen, "FINAL");
}


// Rebuilds the superelevation lists from the transition points in hand
// (from the singular points continued a turn each way on a closed axis),
// when the axis or the parameters changed.
void pon_listas(T_Peraltes& s) {
    if (s.P.p == 0 || !(s.P.p > s.P.b) || s.P.Aplicar == 0) return;
    const auto& o = Obra_Actual();
    auto& h = hecho();
    if (h.valido && h.P == s.P && h.pk == o.Sing_PK && h.rot == o.Sing_Rotulo && h.vertices == o.Ver.size() &&
        h.cerrado == o.Cerrado)
        return;
    s.n_p = 0;
    s.PK_Izq = s.V_Izq = s.PK_Dch = s.V_Dch = {0};
    h = Hecho{true, o.Sing_PK, o.Sing_Rotulo, s.P, o.Ver.size(), o.Cerrado};
    if (o.Ver.size() == 2 || s.m() < 1) return;
    const auto puntos = listas(s.T, s.P.b, s.P.p);
    std::vector<double> PKl[2], Vl[2];
    for (int l = 0; l < 2; ++l) {
        PKl[l] = Vl[l] = {0};
        for (const auto& q : puntos) {
            PKl[l].push_back(q.pk);
            Vl[l].push_back(l == 0 ? q.izq : q.dch);
        }
    }
    const double lo = s.PK[1], hi = s.PK[static_cast<std::size_t>(s.m())];
    for (int l = 0; l < 2; ++l) recorta(PKl[l], Vl[l], lo, hi);
    s.PK_Izq = std::move(PKl[0]);
    s.V_Izq = std::move(Vl[0]);
    s.PK_Dch = std::move(PKl[1]);
    s.V_Dch = std::move(Vl[1]);
    // Both lists have the same count.
    for (auto [P, V] : {std::pair{&s.PK_Izq, &s.V_Izq}, std::pair{&s.PK_Dch, &s.V_Dch}})
        while (P->size() < std::max(s.PK_Izq.size(), s.PK_Dch.size())) {
            P->push_back(P->back());
            V->push_back(V->back());
        }
    s.n_p = static_cast<std::int32_t>(s.PK_Izq.size()) - 1;
}

}  // namespace

void Clo_Ver_Ptos_Singul(bool mostrar, double& transicion) {
    const auto& o = Obra_Actual();
    if (std::min(o.Sing_PK.size(), o.Sing_Rotulo.size()) == 0) return;
    vlm::Atrapa("Clo_Ver_Ptos_Singul - Error nº ", [&] {
        transicion = kTransicion;
        std::string rep;
        const auto pk = juntas(o.Sing_PK, o.Sing_Rotulo);
        for (std::size_t i = 0; i < std::min(pk.size(), o.Sing_Rotulo.size()); ++i)
            rep += S_FM(pk[i], 3, 5) + " " + o.Sing_Rotulo[i] + "\r\n";
        auto& s = Peraltes();
        // A closed axis reads its law off the singular points continued a
        // turn each way, so a curve at its first vertex turns the same way
        // at its start as at its end.
        std::vector<double> cpk;
        std::vector<std::string> crot;
        if (o.Cerrado) continua_cerrado(o, cpk, crot);
        const std::size_t n = std::min(o.Sing_PK.size(), o.Sing_Rotulo.size());
        pon_transiciones(s, cpk.empty() ? transiciones(o.Sing_PK, o.Sing_Rotulo) : transiciones(cpk, crot),
                         o.Sing_PK[0], o.Sing_PK[n - 1], o.Sing_Rotulo[n - 1]);
        rep += "\r\nTransición " + std::to_string(static_cast<long>(kTransicion)) + "\r\n\r\n";
        for (std::int32_t j = 1; j <= s.m(); ++j) {
            const double d = j == 1 ? 0 : s.PK[static_cast<std::size_t>(j)] - s.PK[static_cast<std::size_t>(j - 1)];
            rep += S_FM(s.PK[static_cast<std::size_t>(j)], 3, 5) + " " + S_FM(d, 3, 5) + " " +
                   s.X[static_cast<std::size_t>(j)] + "\r\n";
        }
        rep += "\r\n";
        // Each cross-section's superelevation, as its section takes it.
        if (aplica(s.P)) pon_listas(s);
        for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j) {
            const auto& dib = Dibujos.D[static_cast<std::size_t>(j)];
            if (dib.CLASE != "PERFIL") continue;
            const double x = dib.Cb.Pk;
            std::int16_t lado = 0;
            double I = 0, D = 0;
            if (aplica(s.P)) {
                I = D = -s.P.b;
                lee_ley(s, x, lado, I, D);
            }
            if (I != 0 || D != 0)
                rep += S_FM(x, 3, 5) + " " + (lado == -1 ? "Izq" : "Dch") + S_FM(I, 3, 5) + S_FM(D, 3, 5) + "\r\n";
            else
                rep += S_FM(x, 3, 5) + "\r\n";
        }
        informe_ultimo = rep;
        if (mostrar) {
            std::string titulo = "P.Singulares";
            Muestra_Mensaje(rep, titulo);
        }
    }, vlm::informe_errores);
}

std::string Clo_Ver_Ptos_Singul_Informe() { return informe_ultimo; }

void Clo_Peralte_de_PK(double x, std::string& nota, std::int16_t& lado, double& izq, double& dch) {
    if (!aplica(Peraltes().P)) return;
    vlm::Atrapa("Clo_Peralte_de_PK - Error nº ", [&] {
        double t = 30;
        Clo_Ver_Ptos_Singul(false, t);
        Clo_Propiedades_Peralte(true);
        auto& s = Peraltes();
        if (!aplica(s.P)) return;
        pon_listas(s);
        double I = -s.P.b, D = -s.P.b;
        lee_ley(s, x, lado, I, D);
        izq = I;
        dch = D;
        nota = "Peralte " + S_FM(x, 3) + ": " + S_FM(I, 3) + " / " + S_FM(D, 3);
    }, vlm::informe_errores);
}

void Clo_Peraltes_Calcula() {
    auto& s = Peraltes();
    if (s.P.p == 0 || !(s.P.p > s.P.b)) return;
    vlm::Atrapa("Clo_Peraltes_Calcula - Error nº ", [&] {
        double t = 30;
        Clo_Ver_Ptos_Singul(false, t);
        pon_listas(s);
    }, vlm::informe_errores);
}

void Clo_Peralte(double x, std::string&, std::int16_t& lado, double& izq, double& dch) {
    auto& s = Peraltes();
    if (s.P.Aplicar == 0) return;
    vlm::Atrapa("Clo_Peralte - Error nº ", [&] {
        double t = 30;
        Clo_Ver_Ptos_Singul(false, t);
        Clo_Propiedades_Peralte(true);
        Clo_Peraltes_Calcula();
        lee_ley(s, x, lado, izq, dch);
    }, vlm::informe_errores);
}

void Clo_Peraltes_Ordena() {
    const auto& o = Obra_Actual();
    const Singulares sp{o.Sing_PK, o.Sing_Rotulo};
    const std::int32_t n = sp.n();
    if (n == 0) return;
    auto& s = Peraltes();
    std::vector<double> PK{0, s.m() >= 1 ? s.PK[1] : sp.SP(1)}, V{0, 0};
    std::vector<std::string> R{"", s.m() >= 1 ? s.X[1] : std::string()};
    auto pon = [&](double pk, double v, const std::string& r) {
        PK.push_back(pk);
        V.push_back(v);
        R.push_back(r);
    };
    double lado = 0;
    for (std::int32_t g = 1; g <= n; ++g) {
        const std::string& L = sp.L(g);
        if (tiene(L, "IZD")) lado = -1;
        if (tiene(L, "DCH")) lado = 1;
        if (L.empty() || L == "INICIO" || L == "FINAL") {
            pon(sp.SP(g), 0, L);
            lado = 0;
        } else if (tiene(L, "T.E.")) {
            pon(sp.SP(g), 0, L);
            if (!tiene(sp.L(g + 1), "R.E")) pon(sp.SP(g), lado, L);
        } else if (tiene(L, "T.S.")) {
            if (g > 1 && tiene(sp.L(g - 1), "R.S")) {
                pon(sp.SP(g - 1), lado, L);
                pon(sp.SP(g), 0, L);
            } else {
                pon(sp.SP(g), lado, L);
                pon(sp.SP(g), 0, L);
            }
        } else {
            pon(sp.SP(g), lado, L);
        }
    }
    s.Cur_PK = std::move(PK);
    s.Cur_V = std::move(V);
    s.Cur_Rot = std::move(R);
}

std::string Abrevia_Singular(std::string r) {
    std::string t;
    for (char c : r)
        if (c != ' ' && c != '.') t += c;
    if (const auto q = t.find("IZDA"); q != std::string::npos) t = t.substr(0, q) + " Izda";
    if (const auto q = t.find("DCHA"); q != std::string::npos) t = t.substr(0, q) + " Dcha";
    return t;
}

void Clo_Peralte_Haz(bool gira, std::int16_t lado, double izq, double dch, double desplaza, bool bloque) {
    const auto& P = Peraltes().P;
    const double b = P.b, p = P.p, W = P.W;
    if (!aplica(P) || (izq == -b && dch == -b)) return;
    vlm::Atrapa("Clo_Peralte_Haz - Error nº ", [&] {
        const std::string tipo = std::string(gira ? "G" : "P") + (lado == -1 ? "I" : "D");
        if ((tipo == "PI" || tipo == "PD") && !bloque) {
            bool marcado = false;
            const auto& c = Dibujo_Actual.Pt.Codigo;
            for (std::int32_t k = 1; k <= Dibujo_Actual.Pt.nPtos && k <= c.UBound() && !marcado; ++k)
                marcado = c[static_cast<std::size_t>(k)] == "AnchoD" || c[static_cast<std::size_t>(k)] == "AnchoI";
            if (!marcado) Clo_Peraltes_Mira(false);
        }
        u_Puntos& Pt = bloque ? Dibujo_Bloque.Pt : Dibujo_Actual.Pt;
        const u_Conexiones& Cn = bloque ? Dibujo_Bloque.Cn : Dibujo_Actual.Cn;
        const bool con_seccion = Cn.NoPoli >= 1 && Cn.Cn.UBound() >= 1 &&
                                 std::min(Cn.Cn[1].nVer, Cn.Cn[1].Ver.UBound()) >= 3;
        // The keys pressed in a drawing that holds no section turn nothing;
        // a typical section without its outline is a fault of the caller.
        if (!con_seccion && !bloque) return;
        if (!con_seccion) throw vlm::VbError(9, "Subscript out of range");
        const auto& pol = Cn.Cn[1];
        const std::int32_t nv = std::min(pol.nVer, pol.Ver.UBound());
        auto pto = [&](std::int32_t v) {
            const std::int32_t k = pol.Ver[static_cast<std::size_t>(v)];
            if (k < 1 || k > Pt.X.UBound() || k > Pt.Y.UBound()) throw vlm::VbError(9, "Subscript out of range");
            return static_cast<std::size_t>(k);
        };
        const std::size_t SL = pto(2), EL = pto(3), SR = pto(nv - 1), ER = pto(nv - 2);
        const bool conL = Pt.X[EL] < 0, conR = Pt.X[ER] > 0;
        const double dxL = Pt.X[EL] - Pt.X[SL], dyL = Pt.Y[EL] - Pt.Y[SL];
        const double dxR = Pt.X[ER] - Pt.X[SR], dyR = Pt.Y[ER] - Pt.Y[SR];
        auto regla_T = [&](double& X, double& Y) {
            if (X > 0) {
                const double g = dch + b;
                double w = dch > 0 ? std::fabs(g / (b + p) * W) : std::fabs(W * g / (p - b));
                if (lado == -1 && P.Sobreancho_Dbl == 0) w = 0;
                X += w;
                Y = g * X / 100 + Y - b * w / 100;
            } else if (X < 0) {
                const double g = izq + b;
                double w = izq > 0 ? std::fabs(g / (b + p) * W) : std::fabs(W * g / (p - b));
                if (lado == 0 && P.Sobreancho_Dbl == 0) w = 0;
                X -= w;
                Y = std::fabs(X) * g / 100 + Y - b * w / 100;
            }
        };
        if (!bloque) {
            for (std::int32_t k = 1; k <= Pt.nPtos && k <= Pt.X.UBound() && k <= Pt.Y.UBound(); ++k)
                regla_T(Pt.X[static_cast<std::size_t>(k)], Pt.Y[static_cast<std::size_t>(k)]);
        } else {
            // A closed outline names its first point twice: it moves once.
            std::set<std::size_t> movidos;
            for (std::int32_t v = 1; v <= nv; ++v) {
                const std::size_t k = pto(v);
                if (!movidos.insert(k).second) continue;
                double& X = Pt.X[k];
                if (tipo == "PI") {
                    if (X < -0.1) X -= desplaza;
                } else if (tipo == "PD") {
                    if (X > 0.1) X += desplaza;
                } else {
                    regla_T(X, Pt.Y[k]);
                }
            }
        }
        if (conL) {
            Pt.X[SL] = Pt.X[EL] - dxL;
            Pt.Y[SL] = Pt.Y[EL] - dyL;
        }
        if (conR) {
            Pt.X[SR] = Pt.X[ER] - dxR;
            Pt.Y[SR] = Pt.Y[ER] - dyR;
        }
    }, vlm::informe_errores);
}

void Clo_Peraltes_Mira(bool solo_mide) {
    vlm::Atrapa("Clo_Peraltes_Mira - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        auto& Pt = d.Pt;
        auto encendida = [&](std::int32_t capa) {
            const auto& c = d.Cp.Capas;
            return capa < 0 || capa > c.UBound() || es_cierto(c[static_cast<std::size_t>(capa)].activa);
        };
        auto valida = [&](std::int32_t j) {
            return j >= 1 && j <= d.Cn.NoPoli && j <= d.Cn.Cn.UBound();
        };
        auto X = [&](std::int32_t k) { return Pt.X[static_cast<std::size_t>(k)]; };
        double XL = -10000, XR = 10000;
        std::int32_t izq = 0, dch = 0;
        for (std::int32_t j = 1; valida(j); ++j) {
            const auto& c = d.Cn.Cn[static_cast<std::size_t>(j)];
            if (!encendida(c.Capa) || !(Poli_Cerrada(j, false) > 0)) continue;
            for (std::int32_t v = 2; v <= std::min(c.nVer, c.Ver.UBound()); ++v) {
                const std::int32_t a = c.Ver[static_cast<std::size_t>(v - 1)], bb = c.Ver[static_cast<std::size_t>(v)];
                auto prueba = [&](std::int32_t eje, std::int32_t otro) {
                    if (!(-0.01 < X(eje) && X(eje) < 0.01)) return;
                    if (X(otro) > 0 && X(otro) < XR) {
                        XR = X(otro);
                        dch = otro;
                    }
                    if (X(otro) <= 0 && X(otro) > XL) {
                        XL = X(otro);
                        izq = otro;
                    }
                };
                prueba(a, bb);
                prueba(bb, a);
            }
        }
        auto& s = Peraltes();
        s.XL = XL;
        s.XR = XR;
        if (solo_mide) return;
        for (std::int32_t k = 1; k <= Pt.nPtos && k <= Pt.Codigo.UBound(); ++k) {
            auto& cod = Pt.Codigo[static_cast<std::size_t>(k)];
            if (cod == "AnchoD" || cod == "AnchoI") cod.clear();
        }
        if (dch > 0) Pt.Codigo[static_cast<std::size_t>(dch)] = "AnchoD";
        if (izq > 0) Pt.Codigo[static_cast<std::size_t>(izq)] = "AnchoI";
        for (int pasada = 0; pasada < 3; ++pasada) {
            for (const double limite : {XL, XR}) {
                for (std::int32_t j = 1; valida(j); ++j) {
                    if (!encendida(d.Cn.Cn[static_cast<std::size_t>(j)].Capa)) continue;
                    const std::int32_t fin = d.Cn.Cn[static_cast<std::size_t>(j)].nVer;
                    for (std::int32_t v = 2; v <= fin; ++v) {
                        auto& c = d.Cn.Cn[static_cast<std::size_t>(j)];
                        if (v > c.nVer || v > c.Ver.UBound()) break;
                        const std::int32_t a = c.Ver[static_cast<std::size_t>(v - 1)], bb = c.Ver[static_cast<std::size_t>(v)];
                        if (!((X(a) < limite && X(bb) > limite) || (X(a) > limite && X(bb) < limite))) continue;
                        double x = 0, y = 0;
                        bool paralelas = false;
                        Interseccion_Segmentos(X(a), Pt.Y[static_cast<std::size_t>(a)], X(bb),
                                               Pt.Y[static_cast<std::size_t>(bb)], limite, -1000, limite, 1000, x, y,
                                               paralelas);
                        if (paralelas) continue;
                        Punto_crea("", x, y, 0, "", 0);
                        const std::int32_t nuevo = Pt.nPtos;
                        auto& cc = d.Cn.Cn[static_cast<std::size_t>(j)];
                        if (cc.Ver.UBound() < cc.nVer + 1) cc.Ver.ReDimPreserve(cc.nVer + 1);
                        for (std::int32_t q = cc.nVer; q >= v; --q)
                            cc.Ver[static_cast<std::size_t>(q + 1)] = cc.Ver[static_cast<std::size_t>(q)];
                        cc.Ver[static_cast<std::size_t>(v)] = nuevo;
                        ++cc.nVer;
                    }
                }
            }
        }
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    }, vlm::informe_errores);
}

void Clo_Pte_Máxima(bool crea_etiquetas, double& pte_dcha) {
    vlm::Atrapa("Clo_Pte_Máxima - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        const auto& P = d.Pt;
        auto cuenta = [&](const udt_Conexion& c) {
            const std::int32_t t = c.Ver.UBound() < 0 ? 0 : c.Ver[0];
            if (t == -500 || t == -505) return true;
            const auto& capas = d.Cp.Capas;
            if (c.Capa < 0 || c.Capa > capas.UBound()) return true;
            const auto& capa = capas[static_cast<std::size_t>(c.Capa)];
            for (const char* n : {"Terreno", "Desmonte", "Terraplen", "Desbroce", "Puntos"})
                if (capa.Nombre == n) return false;
            return es_cierto(capa.activa);
        };
        double Ymax = -50000, XL = 0, YL = 0, XR = 0, YR = 0;
        for (std::int32_t j = 1; j <= d.Cn.NoPoli && j <= d.Cn.Cn.UBound(); ++j) {
            const auto& c = d.Cn.Cn[static_cast<std::size_t>(j)];
            if (!cuenta(c)) continue;
            auto pt = [&](std::int32_t v) {
                const std::int32_t q = c.Ver[static_cast<std::size_t>(v)];
                if (q < 1 || q > P.X.UBound() || q > P.Y.UBound()) throw vlm::VbError(9, "Subscript out of range");
                return static_cast<std::size_t>(q);
            };
            for (std::int32_t v = 2; v <= c.nVer - 1 && v + 1 <= c.Ver.UBound(); ++v) {
                const auto k = pt(v);
                if (!(-0.01 < P.X[k] && P.X[k] < 0.01) || !(P.Y[k] > Ymax)) continue;
                Ymax = P.Y[k];
                // Each crown starts both sides afresh, so no side is left
                // from a lower candidate.
                XL = YL = XR = YR = 0;
                for (const auto q : {pt(v - 1), pt(v + 1)}) {
                    if (P.X[q] < 0) XL = P.X[q], YL = P.Y[q];
                    else if (P.X[q] > 0) XR = P.X[q], YR = P.Y[q];
                }
            }
        }
        if (Ymax == -50000 || XL == 0 || XR == 0) return;
        const double dv = d.Zm.Def_Vert == 0 ? 1 : d.Zm.Def_Vert;
        double H = 8 * d.Zm.EE;
        if (crea_etiquetas && d.TeX.NoTex >= 1 && d.TeX.TeX.UBound() >= 1 && d.TeX.TeX[1].Alto != 0)
            H = d.TeX.TeX[1].Alto / 2;
        auto etiqueta = [&](double S, double A, double X, double Y) {
            const std::string texto = S_FM0(-S, 2) + "%";
            if (crea_etiquetas) {
                Crea_Texto(texto, X, Y, A - 100, H, "", 0, 0);
                return;
            }
            // Drawn through slot 0, put back after: a redraw never writes the drawing.
            Ranura_Cero_Prestada prestada;
            auto& t = prestada.ranura();
            t = T_Texto{};
            t.Text = texto;
            t.CAP = 3;
            t.X1 = X;
            t.Y1 = Y;
            t.Angl = A - 100;
            t.Alto = H;
            t.Color = 16777215;
            t.Tipo = "0";
            if (auto& f = vlm::servicio_vista().Dibuja_1_texto) f(0, 1, 0);
        };
        const double dYL = Ymax - YL;
        etiqueta(-100 * dYL / XL, Acimut_2P(0, 0, -XL, dYL * dv), 0.8 * XL, Ymax - 0.8 * dYL + H);
        const double dYR = Ymax - YR, SR = 100 * dYR / XR;
        if (pte_dcha > 0) {
            pte_dcha = std::fabs(SR);
            return;
        }
        etiqueta(SR, Acimut_2P(0, 0, -XR, dYR * dv) + 200, XR / 2, Ymax - dYR / 2 + H);
    }, vlm::informe_errores);
}

void Clo_Bombeo(bool redibuja) {
    vlm::Atrapa("Clo_Bombeo - Error nº ", [&] {
        auto& b = Peraltes().P.b;
        b = 2;
        const std::int32_t antes = Dibujos.a;
        if (antes < 1 || antes > Dibujos.N) return;
        std::int32_t s = 0;
        for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound() && s == 0; ++j)
            if (Dibujos.D[static_cast<std::size_t>(j)].CLASE == "SECCION") s = j;
        if (s == 0) return;
        if (s != antes) M_Dibujo_Pon(s, true);
        double pte = b;
        Clo_Pte_Máxima(false, pte);
        b = pte;
        if (Dibujos.a != antes && antes >= 1 && antes <= Dibujos.N) M_Dibujo_Pon(antes, true);
        if (redibuja)
            if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    }, vlm::informe_errores);
}

void Peralte_Aplica_en_PK(double pk) {
    Clo_Propiedades_Peralte(true);
    const double b = Peraltes().P.b;
    std::string nota;
    std::int16_t lado = 0;
    double izq = -b, dch = -b;
    Clo_Peralte(pk, nota, lado, izq, dch);
    Clo_Peralte_Haz(true, lado, izq, dch, 0, false);
}

}  // namespace vlm::roads
