/*
 * Checks that deleting selected points, polylines, texts and triangles leaves the shared drawing
 * consistent. A test fills Dibujo_Actual through fixture helpers, marks entries in the Sel_ lists
 * with sel, and calls borra or one of the polyline deletion functions. It then compares counts,
 * renumbered vertices and corners, and the fixture's records of error reports and redraws. Points,
 * polylines and texts count from 1 with slot 0 kept, while triangles count from 0 and NoTri holds
 * the last index, so NoTri 0 can mean one triangle.
 */
#include "app/core/entities/borrar.h"
#include "app/core/entities/precondiciones.h"

#include "app/core/entities/tests/fixture_dibujo.h"

using vlm::test_dibujo::Dibujo;

namespace {

class BorrarTest : public Dibujo {
protected:
    // These are passed to Sel_elimina as variables because the call can write to them: a test
    // below starts with tri at 1 and finds it 0 afterwards. A test that calls borra twice
    // therefore hands the second call whatever the first one left.
    std::int32_t pun = 1, pol = 1, tex = 1, tri = 1;
    bool redibuja = false;
    void borra() { Sel_elimina(pun, pol, tex, tri, redibuja); }
};

TEST_F(BorrarTest, NadaSeleccionadoNoCambiaNada) {
    puntos(3);
    const auto antes = Dibujo_Actual.Pt;
    // Raised beforehand so that the call is asked for a redraw; redibujos staying at 0 then shows
    // that an empty selection stops short of drawing.
    redibuja = true;
    borra();
    EXPECT_EQ(Dibujo_Actual.Pt, antes);
    EXPECT_EQ(redibujos, 0);
    EXPECT_TRUE(informes.empty());
}

// Points 1..5, polyline 1-2-3-4, triangles (1,2,5) and (2,3,4): deleting 3.
TEST_F(BorrarTest, PuntoRenumeraPolilineasYTriangulos) {
    puntos(5);
    polilinea({1, 2, 3, 4});
    triangulos({{1, 2, 5}, {2, 3, 4}});
    // A nonzero curve count is planted here so that the 0 expected after the deletion has to come
    // from the call.
    Dibujo_Actual.Cv.NoCurvas = 4;
    Dibujo_Actual.Cv.Cv.ReDim(4);
    sel(Dibujo_Actual.Sel_Pun, {3});
    borra();
    ASSERT_TRUE(informes.empty()) << informes[0];
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
    EXPECT_EQ(nombres(), (std::vector<std::string>{"P1", "P2", "P4", "P5"}));
    EXPECT_EQ(Dibujo_Actual.Pt.Inform[3], "I4");  // descriptions stay with their points
    EXPECT_EQ(Dibujo_Actual.Pt.X.size(), 5u);
    // Without point 3 the polyline is 1-2-4, and old point 4 is now number 3.
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3}));
    // One triangle is left, at index 0: (2,3,4) lost a corner, and (1,2,5) became (1,2,4) because
    // point 5 moved down one place.
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0);
    EXPECT_EQ(triangulo(0), (std::array<int, 3>{1, 2, 4}));
    EXPECT_EQ(Dibujo_Actual.Cv.NoCurvas, 0);
    EXPECT_EQ(tri, 0);
    EXPECT_EQ(Dibujo_Actual.Sel_Pun.n, 0);
}

// A model of a single triangle is a model: its corners follow the
// renumbered points, and a deleted corner takes the triangle with it.
TEST_F(BorrarTest, UnSoloTrianguloSigueASusPuntos) {
    // Deleting point 1 shifts corners 2, 4, 5 to 1, 3, 4. Deleting point 4 removes a corner and so
    // the triangle. NoTri is 0 in both cases, so MDT_Existe is what tells one triangle from none.
    for (auto [borrado, queda] : {std::pair{1, true}, std::pair{4, false}}) {
        puntos(5);
        triangulos({{2, 4, 5}});
        sel(Dibujo_Actual.Sel_Pun, {borrado});
        borra();
        ASSERT_TRUE(informes.empty()) << informes[0];
        EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0) << borrado;
        EXPECT_EQ(MDT_Existe(), queda) << borrado;
        if (queda) { EXPECT_EQ(triangulo(0), (std::array<int, 3>{1, 3, 4})); }
    }
}

TEST_F(BorrarTest, PolilineasQuePierdenVertices) {
    puntos(4);
    polilinea({1, 2});
    polilinea({1, 2, 3, 1});
    polilinea({3, 4}, -300);
    sel(Dibujo_Actual.Sel_Pun, {1});
    borra();
    // 1-2 keeps one vertex and goes; the closed 1-2-3-1 becomes 2-3 (1-2).
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2}));
    // Two vertices plus slot 0. Slot 0 is not a vertex: in the polyline 3-4 it carries -300, which
    // must survive the renumbering untouched.
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver.size(), 3u);
    EXPECT_EQ(vertices(2), (std::vector<int>{2, 3}));
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[2].Ver[0], -300);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn.size(), 3u);
}

TEST_F(BorrarTest, TodosLosPuntos) {
    puntos(3);
    polilinea({1, 2, 3});
    triangulos({{1, 2, 3}, {1, 2, 3}});
    textos(2);
    sel(Dibujo_Actual.Sel_Pun, {1, 2, 3});
    tex = 0;
    borra();
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 0);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0);
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 2);
    // Only the unused slot 0 remains in the coordinate array.
    EXPECT_EQ(Dibujo_Actual.Pt.X.size(), 1u);
}

// A polyline deleted with its points keeps the points that another polyline
// or a triangle still uses.
TEST_F(BorrarTest, PolilineaConSusPuntosRespetaLosCompartidos) {
    puntos(6);
    polilinea({1, 2, 3, 1});  // parcel A
    polilinea({2, 4, 5, 2});  // parcel B shares point 2
    triangulos({{3, 5, 6}, {4, 5, 6}, {1, 4, 6}});  // 3 is a terrain corner
    Elimina_polilínea(1);
    ASSERT_TRUE(informes.empty()) << informes[0];
    // 1 and 3 are terrain corners, 2 is parcel B's: every point stays.
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 6);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(vertices(1), (std::vector<int>{2, 4, 5, 2}));
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 2);
    EXPECT_EQ(redibujos, 1);
}

// Points 1 and 2 belong to the deleted polyline alone and go with it. Point 3 is also a vertex of
// 3-4-5, so it stays and that polyline becomes 1-2-3.
TEST_F(BorrarTest, PolilineaConSusPuntosBorraLosLibres) {
    puntos(5);
    polilinea({1, 2, 3, 1});
    polilinea({3, 4, 5});
    Elimina_polilínea(1);
    EXPECT_EQ(nombres(), (std::vector<std::string>{"P3", "P4", "P5"}));
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3}));
}

TEST_F(BorrarTest, PolilineaSinPuntos) {
    puntos(3);
    polilinea({1, 2});
    polilinea({2, 3});
    // Unlike Elimina_polilínea, this call leaves the points alone: point 1 stays although no
    // polyline uses it any more, so the vertices 2-3 need no renumbering.
    Elimina_polilinea_Segmento(1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(vertices(1), (std::vector<int>{2, 3}));
}

// Points and polylines selected together: the vertex points join the point
// selection and everything is renumbered.
TEST_F(BorrarTest, PolilineaYPuntosSeleccionados) {
    puntos(6);
    polilinea({1, 2});
    polilinea({3, 4, 5, 6});
    sel(Dibujo_Actual.Sel_Pol, {1});
    sel(Dibujo_Actual.Sel_Pun, {4});
    borra();
    // Points 1 and 2 come from the selected polyline and 4 from the point selection. The other
    // polyline, 3-4-5-6, loses 4 and is left with P3, P5 and P6 as 1-2-3.
    EXPECT_EQ(nombres(), (std::vector<std::string>{"P3", "P5", "P6"}));
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3}));
}

// Triangles selected in the same call as points go too, remapped.
TEST_F(BorrarTest, TriangulosSeleccionadosConPuntos) {
    puntos(6);
    triangulos({{1, 2, 3}, {2, 3, 4}, {4, 5, 6}, {3, 4, 5}});
    sel(Dibujo_Actual.Sel_Pun, {1});
    // Triangle selections use indexes from 0 that refer to the list before the deletion. Index 2
    // must still mean (4,5,6) even though (1,2,3) goes too, with its point 1.
    sel(Dibujo_Actual.Sel_Tri, {2});  // (4,5,6)
    borra();
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    EXPECT_EQ(triangulo(0), (std::array<int, 3>{1, 2, 3}));  // old (2,3,4)
    EXPECT_EQ(triangulo(1), (std::array<int, 3>{2, 3, 4}));  // old (3,4,5)
}

TEST_F(BorrarTest, TextosYTriangulos) {
    puntos(4);
    textos(4);
    triangulos({{1, 2, 3}, {2, 3, 4}, {1, 3, 4}});
    sel(Dibujo_Actual.Sel_Tex, {2, 4});
    sel(Dibujo_Actual.Sel_Tri, {0, 2});
    borra();
    ASSERT_EQ(Dibujo_Actual.TeX.NoTex, 2);
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[1].Text, "T1");
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[2].Text, "T3");
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0);
    EXPECT_EQ(triangulo(0), (std::array<int, 3>{2, 3, 4}));
    sel(Dibujo_Actual.Sel_Tri, {0});
    borra();
    // NoTri reads 0 before and after the last triangle goes, so this count alone does not show the
    // deletion.
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0);
}

TEST_F(BorrarTest, RedibujaEnDibujoDeSoloPuntos) {
    struct Caso {
        const char* codigo;
        bool esperado;
    };
    for (const Caso c : {Caso{"X", true}, Caso{"**B", false}, Caso{"##", false}}) {
        SCOPED_TRACE(c.codigo);
        puntos(3);
        Dibujo_Actual.Pt.Codigo[2] = c.codigo;
        sel(Dibujo_Actual.Sel_Pun, {2});
        // Both records are reset on each pass because borra changes them; otherwise a result from
        // the previous code could satisfy the checks.
        redibuja = false;
        puntos_dibujados.clear();
        borra();
        EXPECT_EQ(redibuja, c.esperado);
        EXPECT_EQ(puntos_dibujados, std::vector<int>{4});
    }
}

TEST_F(BorrarTest, SeleccionDePolilineasMayorQueNoPoli) {
    puntos(3);
    polilinea({1, 2});
    // The list holds two entries for a single polyline. The polyline selection then has no effect,
    // while the selected point 3 is still deleted.
    sel(Dibujo_Actual.Sel_Pol, {1, 1});
    sel(Dibujo_Actual.Sel_Pun, {3});
    borra();
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 2);
}

TEST_F(BorrarTest, IndiceFueraDeRangoSeInformaConSuPaso) {
    puntos(3);
    // Number 7 is past the three points. The failure must be reported once and leave the points,
    // the selection and the redraw request as they were.
    sel(Dibujo_Actual.Sel_Pun, {7});
    redibuja = true;
    borra();
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0], "Sel_elimina 1 en 15 - Error nº 9: Subscript out of range");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_EQ(Dibujo_Actual.Sel_Pun.n, 1);  // not cancelled
    EXPECT_EQ(redibujos, 0);
    EXPECT_TRUE(redibuja);
}

TEST_F(BorrarTest, VistaTresDCompactaLasCoordenadasDePlanta) {
    puntos(3);
    Vista_3D.ON = true;
    X_Planta.ReDim(3); Y_Planta.ReDim(3); Z_Planta.ReDim(3);
    // Each plan coordinate carries its point number, so after point 1 goes the values 1002 and
    // 1003 show that the array moved down in step with the points.
    for (int k = 1; k <= 3; ++k) X_Planta[k] = 1000 + k;
    sel(Dibujo_Actual.Sel_Pun, {1});
    borra();
    ASSERT_EQ(X_Planta.size(), 3u);
    EXPECT_EQ(X_Planta[1], 1002);
    EXPECT_EQ(X_Planta[2], 1003);
}

}  // namespace
