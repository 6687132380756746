// The entity panel's click codes: which switch each sets and which redraw
// follows, over sequences of clicks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/render/triangulos.h"
#include "app/shell/ventana/lateral_ordenes.h"
#include "app/render/polilineas_marcas.h"

namespace {

using vlm::ventana::Ejecuta_Lat;
using R = vlm::ventana::Lat_Redibujo;

// The clicks write to globals such as Dibujo_Actual, so the state is reset before and after each
// test and no switch left on reaches the next one.
struct Lateral_Ordenes : ::testing::Test {
    void SetUp() override { vlm::Estado_Reinicia(); }
    void TearDown() override { vlm::Estado_Reinicia(); }
};

TEST_F(Lateral_Ordenes, FillStylesAndBandsExcludeEachOther) {
    // A reference to the global, so each check below reads what the last click wrote.
    auto& T = Dibujo_Actual.Tri;
    EXPECT_EQ(Ejecuta_Lat("9321"), R::Todo);
    EXPECT_EQ(T.EstiloTriangulos, 2);
    // Picking a fill style also switches the triangles on.
    EXPECT_EQ(T.DibujarTrianulos, 1);
    Ejecuta_Lat("9321");
    EXPECT_EQ(T.EstiloTriangulos, 0);  // twice: back to none
    // Style 2 again, so that 9421 has a fill to clear when it sets Contorno.
    Ejecuta_Lat("9321");
    Ejecuta_Lat("9421");
    EXPECT_EQ(T.Contorno, 1);
    EXPECT_EQ(T.EstiloTriangulos, 0);
    // The other direction: a fill chosen while Contorno is 1 puts it back to 0.
    Ejecuta_Lat("9323");
    EXPECT_EQ(T.EstiloTriangulos, 4);
    EXPECT_EQ(T.Contorno, 0);
}

TEST_F(Lateral_Ordenes, EachCodeSetsItsSwitchAndNamesItsRedraw) {
    auto& d = Dibujo_Actual;
    struct Caso {
        const char* codigo;
        R redibujo;
        // Run after the click. Rows that just return true check the redraw alone.
        std::function<bool()> hecho;
    };
    // The 4315 row needs a model without triangles, and NoCurvas at 0 still holds for the first
    // 9412 click after the table.
    d.Tr.NoTri = -1;
    d.Cv.NoCurvas = 0;
    const std::vector<Caso> casos = {
        {"9101", R::Todo, [&] { return d.Pun.DibujaPtos == 1; }},
        {"9101", R::Todo, [&] { return d.Pun.DibujaPtos == 0; }},
        {"9113", R::Puntos, [&] { return d.Pun.EstiloColor == 3; }},
        {"9142", R::Todo, [&] { return d.Pun.RotNom == 1 && d.Pun.DibujaPtos == 1 && d.Pun.posNom == 1; }},
        {"9122", R::Todo, [&] { return d.Pun.posCód == 1; }},
        {"9201", R::Polilineas, [&] { return d.Pols.DibujaPol == 1; }},
        {"9201", R::Todo, [&] { return d.Pols.DibujaPol == 0; }},
        {"9301", R::Todo, [&] { return d.Tri.DibujarTrianulos == 1 && d.Tri.ContornoCol == 1; }},
        {"4315", R::Todo, [&] { return d.Tri.DibujaCentroT == 0; }},  // no triangles: stays off
        {"9501", R::Textos, [&] { return d.Pun.posNum == 1; }},
        {"9501", R::Todo, [&] { return d.Pun.posNum == 0; }},
        {"9551", R::Todo, [&] { return d.Mostrar_Bloques == 0; }},  // no blocks: off
        {"9601", R::Reja, [&] { return d.Cua.DibujarCuadricula == 1; }},
        {"9401", R::Todo, [&] { return d.Tri.DibujarCurvado == 1 && d.Tri.EstiloCurvas == 1; }},
        {"2144", R::Dialogo_Puntos, [] { return true; }},
        {"2743", R::Dialogo_Curvas, [] { return true; }},
        {"9611", R::Dialogo_Reja, [] { return true; }},
        {"9151", R::Todo, [] { return true; }},
        {"9204", R::Polilineas, [] { return Ver_Sentido == -1 && Ver_Vertices == 0; }},
        {"9204", R::Todo, [] { return Ver_Sentido == 0; }},
        {"9203", R::Polilineas, [] { return Ver_Vertices == -1 && Ver_Sentido == 0; }},
        {"9203", R::Todo, [] { return Ver_Vertices == 0; }},
        {"9324", R::Todo, [&] { return vlm::render::Triangulos_Vista.MDT_Color_Pol && d.Tri.DibujarTrianulos == 1; }},
        {"9324", R::Todo, [&] { return !vlm::render::Triangulos_Vista.MDT_Color_Pol; }},
    };
    for (const auto& c : casos) {
        // The click happens inside this check, so it must come before hecho().
        EXPECT_EQ(Ejecuta_Lat(c.codigo), c.redibujo) << c.codigo;
        EXPECT_TRUE(c.hecho()) << c.codigo;
    }
    // With fill style 2 or more, switching triangles on leaves the lines alone.
    d.Tri.DibujarTrianulos = 0, d.Tri.ContornoCol = 0, d.Tri.EstiloTriangulos = 3;
    Ejecuta_Lat("9301");
    // The 9301 row of the table set this to 1; with style 3 it keeps its 0.
    EXPECT_EQ(d.Tri.ContornoCol, 0);
    // The smoothed contours on a model without contour lines compute them,
    // also when the click switches the method off.
    d.Tr.NoTri = 5;
    d.Tri.EstiloCurvas = 2;
    // EstiloCurvas goes from 2 to 0, yet the answer is Curvado because NoCurvas is 0 and NoTri is
    // 5.
    EXPECT_EQ(Ejecuta_Lat("9412"), R::Curvado);
    EXPECT_EQ(d.Tri.EstiloCurvas, 0);
    d.Cv.NoCurvas = 3;
    EXPECT_EQ(Ejecuta_Lat("9412"), R::Todo);
    EXPECT_EQ(d.Tri.EstiloCurvas, 2);
    // Shading switches back and forth.
    const bool s = vlm::render::Triangulos_Vista.MDT_Sombreado;
    Ejecuta_Lat("4319");
    // Compared with the value read before the click, so the check holds whichever way shading
    // started.
    EXPECT_NE(vlm::render::Triangulos_Vista.MDT_Sombreado, s);
}

}  // namespace
