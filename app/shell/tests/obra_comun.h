#pragma once
// What the linear-work program tests share: a start with no work and no axis
// in hand, the linear-works command run with its dialog typed into as a user
// does, what they read back of the sections and of the terrain model, and
// the curves of an axis worked out by hand.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Visor1/c_visor1.h"
#include "vlm_test/modal.h"
#include "vlm_test/teclea.h"

// The program with no linear work in hand and no axis remembered from an
// earlier test.
struct Obra_Lineal_Fixture : Programa_Fixture {
    using Programa_Fixture::Programa_Fixture;
    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        vlm::roads::Obra_Reinicia();
        vlm::roads::Ejes_Olvida();
    }
};

// The linear-works command on the axis picked at (x, y), created with the
// section interval and the widths to the left and right typed into the
// dialog's boxes.
inline void crea_obra_tecleada(F_vlm& w, double x, double y, const char* intervalo, const char* izquierda,
                               const char* derecha) {
    Programa_Fixture::orden("5106");
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            for (auto [k, t] : {std::pair{0, intervalo}, std::pair{2, izquierda}, std::pair{3, derecha}}) {
                f.txtGeo[k]->selectAll();
                QTest::keyClicks(f.txtGeo[k], t);
            }
            f.IcoN1[9]->click();
        },
        [&] { clic(w, x, y); });
}

// The first polyline of the current drawing whose first vertex word is `tipo`.
inline std::int32_t polilinea_de_tipo(std::int32_t tipo) {
    const auto& C = Dibujo_Actual.Cn;
    for (std::int32_t i = 1; i <= C.NoPoli; ++i)
        if (C.Cn[static_cast<std::size_t>(i)].Ver[0] == tipo) return i;
    return 0;
}

// The middle of the first segment of polyline `pol`, where a pick finds it.
inline std::pair<double, double> medio_del_primer_tramo(std::int32_t pol) {
    const auto& p = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
    const auto& P = Dibujo_Actual.Pt;
    const auto a = static_cast<std::size_t>(p.Ver[1]), b = static_cast<std::size_t>(p.Ver[2]);
    return {(P.X[a] + P.X[b]) / 2, (P.Y[a] + P.Y[b]) / 2};
}

inline std::int32_t dibujo_llamado(const std::string& nombre) {
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == nombre) return i;
    return 0;
}

// The linear work on the road example's axis, its dialog typed into: a
// section every 20 m, 30 m to each side.
inline void obra_en_el_eje_del_ejemplo(F_vlm& w) {
    vlm::roads::Obra_Reinicia();
    vlm::roads::Ejes_Olvida();
    const std::int32_t eje = polilinea_de_tipo(-3001);
    ASSERT_GT(eje, 0) << "the road example has no axis";
    const auto [x, y] = medio_del_primer_tramo(eje);
    crea_obra_tecleada(w, x, y, "20", "30", "30");
    ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
}

// "Movimiento de tierras" (5113) with the typical section file `galeria`
// typed into its box, then "Crear".
inline void movimiento_de_tierras_con(const std::string& galeria) {
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            ASSERT_TRUE(f.FraSeccTipo->isVisibleTo(&f));
            f.Combo1_1->lineEdit()->selectAll();
            vlm::test::teclea(f.Combo1_1->lineEdit(), QString::fromStdString(galeria));
            f.IcoN1[5]->click();
        },
        [] { Programa_Fixture::orden("5113"); });
}

// The earthworks of the work on the road example's axis with the shipped
// gallery's typical section "Camino rural", as the tutorial writes it,
// relative to the program folder. The one run places it, makes the first
// grade line, boxes the sections, lists the volumes and draws the
// setting-out plan.
inline void movimiento_de_tierras_tecleado(F_vlm& w) {
    obra_en_el_eje_del_ejemplo(w);
    if (::testing::Test::HasFatalFailure()) return;
    movimiento_de_tierras_con("Secciones Tipo/Camino rural.vel");
    ASSERT_GT(dibujo_llamado("Rasante Eje 1"), 0);
    ASSERT_GT(dibujo_llamado("Replanteo Eje 1"), 0) << "no setting-out plan";
}

// A typical section of the gallery the program ships added to the project
// (5114): its row clicked in the gallery's list, then Aceptar.
inline void seccion_de_la_galeria(const char* nombre) {
    vlm::test::responde<f_Visor1>(
        [&](f_Visor1& f) {
            const auto l = f.List1->findItems(QString::fromUtf8(nombre), Qt::MatchContains);
            ASSERT_EQ(l.size(), 1) << nombre;
            vlm::test::clic(f.List1->viewport(), Qt::LeftButton, {}, f.List1->visualItemRect(l[0]).center());
            f.CmdAceptar->click();
        },
        [] { Programa_Fixture::orden("5114"); });
}

// The sections of an axis, in the store's order.
inline std::vector<const u_Velmora1*> secciones_del_eje(std::int32_t eje) {
    std::vector<const u_Velmora1*> r;
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        const auto& s = Dibujos.D[static_cast<std::size_t>(i)];
        if (s.CLASE == "PERFIL" && s.Cb.CLASE == eje) r.push_back(&s);
    }
    return r;
}

// Terrain height at a plan point from the current drawing's triangles, by
// plane interpolation in the triangle that holds it; none outside the model.
inline std::optional<double> cota_del_terreno(double x, double y) {
    const auto& d = Dibujo_Actual;
    for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t) {
        const std::int32_t a = d.Tr.V1[t], b = d.Tr.V2[t], c = d.Tr.V3[t];
        const double ax = d.Pt.X[a], ay = d.Pt.Y[a], bx = d.Pt.X[b], by = d.Pt.Y[b], cx = d.Pt.X[c],
                     cy = d.Pt.Y[c];
        const double den = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy);
        if (std::abs(den) < 1e-12) continue;
        const double l1 = ((by - cy) * (x - cx) + (cx - bx) * (y - cy)) / den;
        const double l2 = ((cy - ay) * (x - cx) + (ax - cx) * (y - cy)) / den;
        const double l3 = 1 - l1 - l2;
        if (l1 >= -1e-9 && l2 >= -1e-9 && l3 >= -1e-9) return l1 * d.Pt.z[a] + l2 * d.Pt.z[b] + l3 * d.Pt.z[c];
    }
    return std::nullopt;
}

// The curve at a vertex as a road designer works it out by hand: the
// deflection from the straights, the clothoid's end point by its series.
struct Curva {
    double T = 0, Dev = 0, angulo = 0;
};
inline Curva curva(double ax, double ay, double bx, double by, double cx, double cy, double R, double L) {
    const double ix = bx - ax, iy = by - ay, ox = cx - bx, oy = cy - by;
    const double d = std::fabs(std::atan2(ix * oy - iy * ox, ix * ox + iy * oy));
    Curva c;
    c.angulo = d * 200 / std::numbers::pi;
    if (L == 0) {
        c.T = R * std::tan(d / 2);
        c.Dev = R * d;
        return c;
    }
    const double A2 = R * L, tau = L / (2 * R);
    const double x = L - std::pow(L, 5) / (40 * A2 * A2) + std::pow(L, 9) / (3456 * std::pow(A2, 4));
    const double y = std::pow(L, 3) / (6 * A2) - std::pow(L, 7) / (336 * std::pow(A2, 3));
    const double dR = y - R * (1 - std::cos(tau)), Xm = x - R * std::sin(tau);
    c.T = (R + dR) * std::tan(d / 2) + Xm;
    c.Dev = 2 * L + R * (d - 2 * tau);
    return c;
}

// The axis of a polyline with curves at its vertices, worked out here on
// its own: the straights between the tangent points, each clothoid by
// integrating its heading l^2 / (2 A^2) numerically (Simpson's rule), each
// circle by turning its first point about the centre. Chainage 0 at the
// first vertex.
struct Vertice_Mano {
    double x, y, R, L;
};
class Eje_a_Mano {
public:
    struct Pose {
        double x = 0, y = 0, ux = 0, uy = 1;  // the point and the unit vector of travel
        // Azimuth of travel in grads, clockwise from north, in [0, 400).
        double acimut() const {
            const double a = std::atan2(ux, uy) * 200 / std::numbers::pi;
            return a < 0 ? a + 400 : a;
        }
        // The point at `d` to the left of the axis (negative: to the right).
        std::pair<double, double> a_la_izquierda(double d) const { return {x - uy * d, y + ux * d}; }
    };

    explicit Eje_a_Mano(const std::vector<Vertice_Mano>& v) {
        double pk = 0;
        V2 desde{v[0].x, v[0].y};
        for (std::size_t k = 1; k + 1 < v.size(); ++k) {
            const V2 a{v[k - 1].x, v[k - 1].y}, b{v[k].x, v[k].y}, c{v[k + 1].x, v[k + 1].y};
            Curva_Mano cv;
            cv.ui = unidad(a, b), cv.uo = unidad(b, c);
            const double cruz = cv.ui.x * cv.uo.y - cv.ui.y * cv.uo.x, punto = cv.ui.x * cv.uo.x + cv.ui.y * cv.uo.y;
            const double giro = std::fabs(std::atan2(cruz, punto));
            cv.s = cruz >= 0 ? 1 : -1;
            cv.R = v[k].R, cv.L = v[k].L;
            double xm = 0, dR = 0, tau = 0;
            if (cv.L > 0) {
                const V2 f = local(cv.L, cv.R * cv.L);
                tau = cv.L / (2 * cv.R);
                dR = f.y - cv.R * (1 - std::cos(tau));
                xm = f.x - cv.R * std::sin(tau);
            }
            const double T = (cv.R + dR) * std::tan(giro / 2) + xm;
            cv.TE = mas(b, cv.ui, -T), cv.TS = mas(b, cv.uo, T);
            cv.C = mas(mas(cv.TE, cv.ui, xm), izquierda(cv.ui), cv.s * (cv.R + dR));
            cv.SC = cv.L > 0 ? sobre_entrada(cv, cv.L) : cv.TE;
            cv.arco = cv.R * (giro - 2 * tau);
            rectas_.push_back({pk, desde, cv.ui, std::hypot(cv.TE.x - desde.x, cv.TE.y - desde.y)});
            pk += rectas_.back().largo;
            cv.pk_te = pk;
            pk += 2 * cv.L + cv.arco;
            curvas_.push_back(cv);
            desde = cv.TS;
        }
        const V2 fin{v.back().x, v.back().y};
        rectas_.push_back({pk, desde, unidad(desde, fin), std::hypot(fin.x - desde.x, fin.y - desde.y)});
        final_ = pk + rectas_.back().largo;
    }
    double final() const { return final_; }
    // The chainages of each curve's T.E., R.E., R.S. and T.S.
    std::vector<double> singulares() const {
        std::vector<double> r;
        for (const auto& c : curvas_) r.insert(r.end(), {c.pk_te, c.pk_te + c.L, c.pk_te + c.L + c.arco, c.pk_te + 2 * c.L + c.arco});
        return r;
    }
    Pose en(double pk) const {
        for (std::size_t k = 0; k < curvas_.size(); ++k) {
            const auto& c = curvas_[k];
            if (pk < c.pk_te) return en_recta(rectas_[k], pk);
            const double l = pk - c.pk_te;
            if (l <= c.L) {
                const V2 p = sobre_entrada(c, l);
                return {p.x, p.y, gira(c.ui, c.s * l * l / (2 * c.R * c.L)).x, gira(c.ui, c.s * l * l / (2 * c.R * c.L)).y};
            }
            if (l <= c.L + c.arco) {
                const double phi = c.s * (l - c.L) / c.R;
                const V2 r = gira({c.SC.x - c.C.x, c.SC.y - c.C.y}, phi);
                const V2 u = gira(c.ui, c.s * (c.L / (2 * c.R)) + phi);
                return {c.C.x + r.x, c.C.y + r.y, u.x, u.y};
            }
            if (l <= 2 * c.L + c.arco) {
                const double q = 2 * c.L + c.arco - l;  // before TS
                const V2 f = local(q, c.R * c.L);
                const V2 p = mas(mas(c.TS, c.uo, -f.x), izquierda(c.uo), c.s * f.y);
                const V2 u = gira(c.uo, -c.s * q * q / (2 * c.R * c.L));
                return {p.x, p.y, u.x, u.y};
            }
        }
        return en_recta(rectas_.back(), pk);
    }

private:
    struct V2 {
        double x = 0, y = 0;
    };
    struct Recta {
        double pk;
        V2 desde, u;
        double largo;
    };
    struct Curva_Mano {
        V2 ui, uo, TE, TS, C, SC;
        double s = 1, R = 0, L = 0, arco = 0, pk_te = 0;
    };
    static V2 unidad(V2 a, V2 b) {
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        return {(b.x - a.x) / d, (b.y - a.y) / d};
    }
    static V2 mas(V2 p, V2 u, double k) { return {p.x + u.x * k, p.y + u.y * k}; }
    static V2 izquierda(V2 u) { return {-u.y, u.x}; }
    static V2 gira(V2 u, double a) {
        return {u.x * std::cos(a) - u.y * std::sin(a), u.x * std::sin(a) + u.y * std::cos(a)};
    }
    // The clothoid of parameter A2 in its own frame at arc length l.
    static V2 local(double l, double A2) {
        constexpr int n = 4000;
        const double h = l / n;
        V2 r;
        for (int i = 0; i <= n; ++i) {
            const double t = i * h, w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2), a = t * t / (2 * A2);
            r.x += w * std::cos(a), r.y += w * std::sin(a);
        }
        return {r.x * h / 3, r.y * h / 3};
    }
    static V2 sobre_entrada(const Curva_Mano& c, double l) {
        const V2 f = local(l, c.R * c.L);
        return mas(mas(c.TE, c.ui, f.x), izquierda(c.ui), c.s * f.y);
    }
    static Pose en_recta(const Recta& r, double pk) {
        const V2 p = mas(r.desde, r.u, pk - r.pk);
        return {p.x, p.y, r.u.x, r.u.y};
    }
    std::vector<Recta> rectas_;
    std::vector<Curva_Mano> curvas_;
    double final_ = 0;
};

// Grads between two azimuths, the short way round.
inline double entre_acimuts(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 400.0);
    return std::min(d, 400 - d);
}

// Every station of the work in hand and every section of its axis against
// the axis worked out by hand (`origen` the survey's origin): the point and
// its heading, and the ends of the section line at the widths `izq`, `dch`.
inline void estaciones_como_a_mano(const Eje_a_Mano& a, double x0, double y0, double izq, double dch,
                                   std::int32_t eje) {
    constexpr double kPos = 1e-6, kAz = 1e-6;
    const auto& o = vlm::roads::Obra_Actual();
    ASSERT_GT(o.Eje.size(), 20u);
    for (const auto& m : o.Eje) {
        SCOPED_TRACE("station " + std::to_string(m.Eje_PK));
        const auto p = a.en(m.Eje_PK);
        EXPECT_NEAR(m.Eje_X, x0 + p.x, kPos);
        EXPECT_NEAR(m.Eje_Y, y0 + p.y, kPos);
        EXPECT_LT(entre_acimuts(m.Eje_Dir + 200, p.acimut()), kAz) << m.Eje_Dir + 200 << " " << p.acimut();
        const auto [xi, yi] = p.a_la_izquierda(izq);
        const auto [xd, yd] = p.a_la_izquierda(-dch);
        EXPECT_NEAR(m.Izq_X, x0 + xi, kPos);
        EXPECT_NEAR(m.Izq_Y, y0 + yi, kPos);
        EXPECT_NEAR(m.Dch_X, x0 + xd, kPos);
        EXPECT_NEAR(m.Dch_Y, y0 + yd, kPos);
    }
    const auto s = secciones_del_eje(eje);
    ASSERT_GT(s.size(), 20u);
    for (const auto* q : s) {
        SCOPED_TRACE(q->Nombre);
        const auto p = a.en(q->Cb.Pk);
        const auto [xi, yi] = p.a_la_izquierda(izq);
        const auto [xd, yd] = p.a_la_izquierda(-dch);
        EXPECT_NEAR(q->Cb.Xeje, x0 + p.x, kPos);
        EXPECT_NEAR(q->Cb.Yeje, y0 + p.y, kPos);
        EXPECT_NEAR(q->Cb.XIzq, x0 + xi, kPos);
        EXPECT_NEAR(q->Cb.YIzq, y0 + yi, kPos);
        EXPECT_NEAR(q->Cb.XDch, x0 + xd, kPos);
        EXPECT_NEAR(q->Cb.YDrh, y0 + yd, kPos);
    }
}

// The side slopes a volumes listing names ("Talud en Desmonte ... y Talud en
// Terraplén ...", each "H/V" or "izq= H/V dch= H/V") against those the
// boxed sections of axis eje were built with: the end sides of every placed
// section (-505), H/V read off their ends, cut where the terrain end stands
// above the platform edge. Returns how many ends were of cut and of fill.
inline std::array<std::size_t, 2> taludes_como_las_secciones(const std::string& listado, std::int32_t eje) {
    std::array<std::size_t, 2> medidas{0, 0};
    auto razon = [](const std::string& hv) {
        const auto b = hv.find('/');
        return b == std::string::npos ? -1.0 : S_Val(hv.substr(0, b)) / S_Val(hv.substr(b + 1));
    };
    // Left and right H/V of "Desmonte" (0) and "Terraplén" (1).
    std::array<std::array<double, 2>, 2> hv{};
    const std::string claves[] = {"Talud en Desmonte ", " y Talud en Terraplén "};
    const auto a = listado.find(claves[0]), b = listado.find(claves[1], a), fin = listado.find("\r\n", b);
    EXPECT_NE(a, std::string::npos) << listado;
    EXPECT_NE(b, std::string::npos) << listado;
    if (a == std::string::npos || b == std::string::npos) return medidas;
    const std::string textos[] = {listado.substr(a + claves[0].size(), b - a - claves[0].size()),
                                  listado.substr(b + claves[1].size(), fin - b - claves[1].size())};
    for (int k = 0; k < 2; ++k) {
        const std::string& t = textos[k];
        const auto d = t.find(" dch= ");
        if (t.rfind("izq= ", 0) == 0 && d != std::string::npos)
            hv[static_cast<std::size_t>(k)] = {razon(t.substr(5, d - 5)), razon(t.substr(d + 6))};
        else
            hv[static_cast<std::size_t>(k)] = {razon(t), razon(t)};
    }
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        const auto& s = Dibujos.D[static_cast<std::size_t>(i)];
        if (s.CLASE != "PERFIL" || s.Cb.Eje() != eje) continue;
        const Entidades_Ref e = vlm::Entidades_de(i);
        for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
            const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
            if (c.Ver[0] != -505 || c.nVer < 3) continue;
            // Ends: (terrain end, platform edge) on the left, then on the right.
            const std::pair<std::int32_t, std::int32_t> lados[] = {{1, 2}, {c.nVer, c.nVer - 1}};
            for (std::size_t l = 0; l < 2; ++l) {
                const auto p = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(lados[l].first)]);
                const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(lados[l].second)]);
                const double dy = e.Pt.Y[p] - e.Pt.Y[q];
                if (dy == 0) continue;
                const std::size_t clase = dy > 0 ? 0 : 1;
                EXPECT_NEAR(std::abs((e.Pt.X[p] - e.Pt.X[q]) / dy), hv[clase][l], 1e-6)
                    << s.Nombre << (clase ? " fill " : " cut ") << (l ? "right" : "left") << ": " << textos[clase];
                ++medidas[clase];
            }
        }
    }
    return medidas;
}
