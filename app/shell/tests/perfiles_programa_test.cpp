// The profile commands over the terrain model through the installed program:
// from the command number and a click on the drawing to the changed model.
#include <QApplication>
#include <QMouseEvent>

#include <set>
#include <utility>

#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

using Programa = Programa_Fixture;

TEST_F(Programa, UnaPolilineaSeñaladaEntraEnElMDTComoLineaDeRotura) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("2654"));
    ASSERT_TRUE(w->Paneles && w->Paneles->Habilitada);
    EXPECT_TRUE(w->Paneles->Habilitada("2654"));  // "insertar línea de rotura" is not greyed
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    auto& d = Dibujo_Actual;
    ASSERT_GT(d.Tr.NoTri, 0);
    auto lados_del_modelo = [&] {
        std::set<std::pair<int, int>> l;
        for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t) {
            const int v[3] = {d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]};
            for (int i = 0; i < 3; ++i) l.insert(std::minmax(v[i], v[(i + 1) % 3]));
        }
        return l;
    };
    // The user's polyline joins two model points far apart, across the model.
    const auto antes = lados_del_modelo();
    const std::int32_t a0 = d.Tr.V1[0];
    std::int32_t b0 = a0;
    for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t)
        for (std::int32_t v : {d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]})
            if (std::hypot(d.Pt.X[v] - d.Pt.X[a0], d.Pt.Y[v] - d.Pt.Y[a0]) >
                std::hypot(d.Pt.X[b0] - d.Pt.X[a0], d.Pt.Y[b0] - d.Pt.Y[a0]))
                b0 = v;
    ASSERT_FALSE(antes.count(std::minmax(a0, b0)));
    const std::int32_t pol = ++d.Cn.NoPoli, k = 2;
    d.Cn.Cn.ReDimPreserve(pol);
    d.Cn.Cn[pol].nVer = 2;
    d.Cn.Cn[pol].Ver.assign({0, a0, b0});
    d.Cn.Cn[pol].Capa = d.Capa_Actual;
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    ASSERT_GT(pol, 0);
    const std::int32_t triangulos = d.Tr.NoTri, vertices = d.Cn.Cn[pol].nVer;
    orden("2654");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Mdt_ins_Pol_rotura");
    // The user points at the middle of that segment and clicks.
    const auto a = d.Cn.Cn[pol].Ver[k - 1], b = d.Cn.Cn[pol].Ver[k];
    const double xm = (d.Pt.X[a] + d.Pt.X[b]) / 2, ym = (d.Pt.Y[a] + d.Pt.Y[b]) / 2;
    auto* area = w->draw;
    const QPoint p(vlm::Pantalla_X(xm), vlm::Pantalla_Y(ym));
    auto raton = [&](QEvent::Type t, Qt::MouseButton boton, Qt::MouseButtons botones) {
        QMouseEvent e(t, p, area->mapToGlobal(p), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    };
    raton(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(vlm::ordenes::interaccion().Pol_Resaltada, pol);  // the pick marks it
    raton(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    raton(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    // The polyline now runs along model edges: new points where it crossed.
    const auto& c = d.Cn.Cn[pol];
    EXPECT_GT(c.nVer, vertices);
    EXPECT_GT(d.Tr.NoTri, triangulos);
    const auto lados = lados_del_modelo();
    std::int32_t sobre = 0;
    for (std::int32_t j = 2; j <= c.nVer; ++j) sobre += lados.count(std::minmax(c.Ver[j - 1], c.Ver[j])) > 0;
    EXPECT_EQ(sobre, c.nVer - 1);
    // The drawing keeps its kind and name, and the command waits for the next polyline.
    EXPECT_EQ(Dibujos.D[Dibujos.a].CLASE, "PLANTA");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Mdt_ins_Pol_rotura");
}

}  // namespace
