// The selection lists, select all and the polyline builders, the window and
// crossing rules and the rotated window, over small drawings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/seleccion/lista_seleccion.h"
#include "app/commands/seleccion/ordenes_seleccion.h"
#include "app/commands/seleccion/ventana_seleccion.h"
#include "app/core/entities/tests/fixture_dibujo.h"
#include "app/core/servicios/proceso.h"

namespace {

using namespace vlm::seleccion;

std::vector<int> lista(const t_Lista_Sel& s) {
    std::vector<int> r;
    for (int k = 1; k <= s.n; ++k) r.push_back(s.L[static_cast<std::size_t>(k)]);
    return r;
}

class Seleccion : public vlm::test_dibujo::Dibujo {
protected:
    std::vector<std::string> panel_log;
    void SetUp() override {
        Dibujo::SetUp();
        Seleccion_Reinicia();
        vlm::ordenes::Interaccion_Reinicia();
        panel() = {[this] { panel_log.push_back("Mostrar"); }, [this] { panel_log.push_back("Limpia"); }};
        // Points 1..6 on a line x = k, y = 10k; polylines 1 (1-2-3) and 2 (3-4); layer 2 off.
        puntos(6, 2);
        Dibujo_Actual.Cp.Capas[2].activa = VFalse;
        polilinea({1, 2, 3});
        polilinea({3, 4});
        auto& d = Dibujo_Actual;
        d.Pun.DibujaPtos = 1;
        d.Pols.DibujaPol = 1;
        d.Pun.posNum = 1;
        d.Tri.DibujarTrianulos = 1;
    }
    void TearDown() override {
        panel() = {};
        Dibujo::TearDown();
    }
};

TEST_F(Seleccion, PickingAPolylineTakesItOnceWithItsVertexPointsAscending) {
    auto& d = Dibujo_Actual;
    sel(d.Sel_Pun, {5, 3});
    d.Pol_Cursor = 1;
    Sel_Pol_Añade();
    d.Pol_Cursor = 1;
    Sel_Pol_Añade();  // twice: still one entry
    EXPECT_EQ(lista(d.Sel_Pol), (std::vector<int>{1}));
    EXPECT_EQ(lista(d.Sel_Pun), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(panel_log.front(), "Mostrar");
    // During a command, or beyond the polyline count, nothing changes.
    vlm::ordenes::interaccion().Orden_Actual = "Unir";
    d.Pol_Cursor = 2;
    Sel_Pol_Añade();
    vlm::ordenes::interaccion().Orden_Actual.clear();
    d.Pol_Cursor = 9;
    Sel_Pol_Añade();
    EXPECT_EQ(lista(d.Sel_Pol), (std::vector<int>{1}));
}

TEST_F(Seleccion, ABadPolylineInTheListLeavesThePointsAsTheyWere) {
    auto& d = Dibujo_Actual;
    sel(d.Sel_Pol, {1, 7});
    sel(d.Sel_Pun, {6});
    d.Pol_Cursor = 1;
    Saca_S_pun_de_S_pol();
    EXPECT_EQ(d.Pol_Cursor, 0);
    EXPECT_EQ(lista(d.Sel_Pun), (std::vector<int>{6}));
}

TEST_F(Seleccion, SelectAllTakesWhatIsShownOnLayersThatAreOn) {
    auto& d = Dibujo_Actual;
    d.Pt.CapaP[4] = 2;            // point 4 on the layer that is off
    d.Cn.Cn[2].Capa = 2;          // so is polyline 2
    textos(2);
    d.TeX.TeX[2].CAP = 2;         // texts are taken whatever their layer
    triangulos({{1, 2, 3}, {2, 3, 4}});
    Seleccionar_todo();
    EXPECT_EQ(lista(d.Sel_Pol), (std::vector<int>{1}));
    EXPECT_EQ(lista(d.Sel_Pun), (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(lista(d.Sel_Tex), (std::vector<int>{1, 2}));
    EXPECT_EQ(lista(d.Sel_Tri), (std::vector<int>{1}));
    // Hidden polylines keep their list; no model leaves the triangles empty.
    d.Pols.DibujaPol = 0;
    sel(d.Sel_Pol, {2});
    d.Tr.NoTri = -1;
    Seleccionar_todo();
    EXPECT_EQ(lista(d.Sel_Pol), (std::vector<int>{2}));
    EXPECT_TRUE(lista(d.Sel_Tri).empty());
}

// A list built from a test of each entity, in one range and by ranges on
// the workers: ascending, exactly sized, and a new generation each time.
TEST_F(Seleccion, AListFromATestIsAscendingInOneRangeOrMany) {
    for (const int n : {0, 1, 1000, 200003})
        for (const int paso : {1, 3, n + 1}) {
            SCOPED_TRACE(testing::Message() << n << " " << paso);
            t_Lista_Sel s;
            sel(s, {7, 7, 9});
            const auto g = Generacion_Seleccion();
            Lista_de(s, n, [paso](std::int32_t i) { return i % paso == 0; });
            std::vector<int> esperada;
            for (int i = 1; i <= n; ++i)
                if (i % paso == 0) esperada.push_back(i);
            EXPECT_EQ(lista(s), esperada);
            EXPECT_EQ(s.L.UBound(), s.n);
            EXPECT_EQ(Generacion_Seleccion(), g + 1);
        }
}

TEST_F(Seleccion, TheLayerAndRangeBuildersAddNoRepeats) {
    auto& d = Dibujo_Actual;
    polilinea({4, 5});
    sel(d.Sel_Pol, {1});
    sel(d.Sel_Pun, {3});
    Sel_Añade_Pol_de_Capa(1, false, false);  // all three share layer 1
    EXPECT_EQ(lista(d.Sel_Pol), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lista(d.Sel_Pun), (std::vector<int>{1, 2, 3, 4, 5}));
    Sel_Añade_Polis_desde(2, true);
    EXPECT_EQ(lista(d.Sel_Pol), (std::vector<int>{2, 3}));
    EXPECT_EQ(lista(d.Sel_Pun), (std::vector<int>{3, 4, 5}));
    Sel_Añade_Polis_desde(9, true);
    EXPECT_TRUE(lista(d.Sel_Pol).empty());
    // The platform's layer by name: another layer of the same name counts.
    d.Cp.Capas[2].Nombre = "C1";
    d.Cn.Cn[3].Capa = 2;
    Sel_Añade_Polis_Plataf(1);
    EXPECT_EQ(lista(d.Sel_Pol), (std::vector<int>{2, 3}));
}

TEST_F(Seleccion, ThePanelFollowsTheSelectionNotOnlyItsCounts) {
    auto& d = Dibujo_Actual;
    sel(d.Sel_Pun, {1});
    Seleccion_Cambia();
    MOSTRAR_PROPIEDADES();
    EXPECT_EQ(panel_log, (std::vector<std::string>{"Mostrar"}));
    // One point replaced by another: same counts, a new generation.
    sel(d.Sel_Pun, {2});
    Seleccion_Cambia();
    MOSTRAR_PROPIEDADES();
    EXPECT_EQ(panel_log.size(), 2u);
    MOSTRAR_PROPIEDADES();
    EXPECT_EQ(panel_log.size(), 2u);
    // Triangles alone: the panel is cleared.
    sel(d.Sel_Pun, {});
    sel(d.Sel_Tri, {1});
    MOSTRAR_PROPIEDADES();
    EXPECT_EQ(panel_log.back(), "Limpia");
}

TEST_F(Seleccion, PointMarkHalfSizes) {
    const std::pair<int, int> casos[] = {{0, 5}, {2, 5}, {3, 4}, {5, 4}, {6, 5}, {7, 6}};
    for (auto [tamaño, h] : casos) EXPECT_EQ(Lado_Marca_Punto(tamaño), h) << tamaño;
}

// Window and crossing cases on points 1..6 at (k, 10k).
struct Caso {
    const char* nombre;
    double X1, Y1, X2, Y2;
    std::vector<int> pol, pun;
};

TEST_F(Seleccion, WindowAndCrossingRules) {
    const Caso casos[] = {
        // Rightwards around points 1..3: polyline 1 whole; 3-4 partly inside.
        {"ventana", 0.5, 5, 3.5, 35, {1}, {1, 2, 3}},
        // Leftwards over point 4 only: polyline 2 by its vertex 4, and its
        // vertex points join.
        {"cruce", 4.5, 35, 3.5, 45, {2}, {3, 4}},
        // A vertex exactly on the edge is outside; a point on it is taken.
        {"borde", 1, 5, 3.5, 35, {}, {1, 2, 3}},
        // Zero width: no vertex strictly inside; the point on the line is.
        {"ancho cero", 2, 0, 2, 100, {}, {2}},
        {"mismo punto", 2, 20, 2, 20, {}, {}},
    };
    for (const Caso& c : casos) {
        auto& d = Dibujo_Actual;
        sel(d.Sel_Pol, {});
        sel(d.Sel_Pun, {});
        Sel_Ventana(c.X1, c.Y1, c.X2, c.Y2);
        EXPECT_EQ(lista(d.Sel_Pol), c.pol) << c.nombre;
        EXPECT_EQ(lista(d.Sel_Pun), c.pun) << c.nombre;
    }
    EXPECT_TRUE(informes.empty());
}

TEST_F(Seleccion, TextsByTheirKindAndTrianglesByTheirCorners) {
    auto& d = Dibujo_Actual;
    textos(3);
    auto& T = d.TeX.TeX;
    // A label of kind 7 far to the right whose test segment is the vertical
    // at X3 = 2.5; a contour label; an empty text, all by points 2..3.
    T[1].Tipo = "7", T[1].X1 = 100, T[1].Y1 = 15, T[1].X2 = 100, T[1].Y2 = 25, T[1].X3 = 2.5;
    T[2].JustV = 1, T[2].X1 = 2.5, T[2].Y1 = 20, T[2].X2 = 2.6, T[2].Y2 = 20, T[2].Tipo = "5";
    T[3].Text.clear(), T[3].X1 = 2.5, T[3].Y1 = 20;
    for (int k = 1; k <= 3; ++k) T[static_cast<std::size_t>(k)].CAP = 1;
    d.Tri.DibujarCurvado = 0;
    triangulos({{0, 0, 0}, {1, 2, 3}, {3, 4, 5}});
    struct Caso {
        const char* nombre;
        double X1, Y1, X2, Y2;
        std::vector<int> tex, tri;
    } casos[] = {
        {"ventana", 2, 10, 3, 30, {}, {}},
        // Points 2 and 3 lie on its edges: no triangle corner is inside.
        {"cruce", 3, 30, 2, 10, {1}, {}},
        {"cruce sobre el 4", 4.5, 45, 3.5, 35, {}, {2}},
        {"ventana amplia", 0.5, 5, 3.5, 35, {}, {1}},
    };
    for (const Caso& c : casos) {
        sel(d.Sel_Tex, {});
        sel(d.Sel_Tri, {});
        Sel_Ventana(c.X1, c.Y1, c.X2, c.Y2);
        EXPECT_EQ(lista(d.Sel_Tex), c.tex) << c.nombre;
        EXPECT_EQ(lista(d.Sel_Tri), c.tri) << c.nombre;
    }
    // With contours shown the label is taken too.
    d.Tri.DibujarCurvado = 1;
    Sel_Ventana(3, 30, 2, 10);
    EXPECT_EQ(lista(d.Sel_Tex), (std::vector<int>{1, 2}));
}

TEST_F(Seleccion, TheWindowWritesNothingIntoTheDrawing) {
    auto& d = Dibujo_Actual;
    d.Cn.Cn[1].Capa = 0;  // tested as the last layer, left on 0
    textos(1);
    auto& t = d.TeX.TeX[1];
    t.CAP = 7;  // beyond the layers: tested as the last one
    t.X1 = 1.5, t.Y1 = 15, t.X2 = 99, t.Y2 = 99, t.Alto = 1;
    d.Cp.Capas[2].activa = VTrue;
    const auto antes = d.TeX.TeX[1];
    Sel_Ventana(0.5, 5, 3.5, 35);
    EXPECT_EQ(d.Cn.Cn[1].Capa, 0);
    EXPECT_EQ(d.TeX.TeX[1].CAP, 7);
    EXPECT_EQ(d.TeX.TeX[1].X2, antes.X2);
    // Its second point, recomputed for the test, lies inside: taken.
    EXPECT_EQ(lista(d.Sel_Tex), (std::vector<int>{1}));
    EXPECT_EQ(lista(d.Sel_Pol), (std::vector<int>{1}));
}

TEST_F(Seleccion, AnEntryBeyondItsKindCancelsTheWholeSelection) {
    auto& d = Dibujo_Actual;
    sel(d.Sel_Pol, {1, 9});
    Sel_Ventana(0.5, 5, 3.5, 35);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Sel_Ventana  en 101 - Error nº 9", 0), 0u) << informes[0];
    EXPECT_EQ(d.Sel_Pol.n, 0);
}

TEST_F(Seleccion, TheRotatedWindowCornersAndCapture) {
    Ventana_Girada_Pon(0, 0, 10, 0, 3, 4);
    const auto& v = Ventana_Girada();
    EXPECT_DOUBLE_EQ(v.X[2], 0);
    EXPECT_DOUBLE_EQ(v.Y[2], 4);
    EXPECT_DOUBLE_EQ(v.X[3], 10);
    EXPECT_DOUBLE_EQ(v.Y[3], 4);
    // A slanted window beside the points' line reaching points 1..3 only.
    Ventana_Girada_Pon(0.5, 6, 3.5, 36, 5, 20);
    std::vector<std::string> ocupado;
    auto& pr = vlm::servicio_proceso();
    pr.Inicia = [&](const std::string& t, int) { ocupado.push_back(t); };
    pr.Finaliza = [&] { ocupado.push_back("fin"); };
    Ventana_captura_girada();
    auto& d = Dibujo_Actual;
    EXPECT_EQ(lista(d.Sel_Pun), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lista(d.Sel_Pol), (std::vector<int>{1}));
    EXPECT_EQ(ocupado, (std::vector<std::string>{"Captura Ventana Girada", "fin"}));
    // A failure ends the busy state too.
    ocupado.clear();
    sel(d.Sel_Pol, {});
    d.Cn.Cn[1].Capa = 9;
    Ventana_captura_girada();
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Ventana captura girada en 11", 0), 0u) << informes[0];
    EXPECT_EQ(ocupado.back(), "fin");
}

}  // namespace
