#pragma once
// What the linear-work program tests share: a start with no work and no axis
// in hand, the linear-works command run with its dialog typed into as a user
// does, what they read back of the sections and of the terrain model, and
// the curves of an axis worked out by hand.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Visor1/c_visor1.h"
#include "vlm_test/modal.h"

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
            f.cmdCrear->click();
        },
        [&] { clic(w, x, y); });
}

// A typical section of the gallery the program ships added to the project
// (5114): its row clicked in the gallery's list, then Aceptar.
inline void seccion_de_la_galeria(const char* nombre) {
    vlm::test::responde<f_Visor1>(
        [&](f_Visor1& f) {
            const auto l = f.List1->findItems(QString::fromUtf8(nombre), Qt::MatchContains);
            ASSERT_EQ(l.size(), 1) << nombre;
            QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, {}, f.List1->visualItemRect(l[0]).center());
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
