// Terrain-model triangles on the drawing area: filled by style and by the
// layer of the enclosing polyline, as a wireframe, culled, erased, on the PDF.
#include "app/render/triangulos.h"

#include <map>
#include <set>
#include <utility>

#include "app/core/model/limpieza.h"
#include "app/render/capas_triangulos.h"
#include "app/render/geometria_vista.h"
#include "app/render/paleta.h"
#include "app/render/tests/comun.h"
#include "platform/gdi/gdi_qt.h"

namespace gdi = vlm::platform;
using vlm::render::Triangulos_Vista;

namespace {

constexpr std::int32_t rgb(int r, int g, int b) { return gdi::RGB(r, g, b); }

class Triangulos : public vlm::test_render::Render {
protected:
    gdi::Superficie_Imagen img{400, 300};

    void SetUp() override {
        Render::SetUp();
        vlm::render::Triangulos_Vista_Reinicia();
        vlm::render::Paleta_Clases = vlm::render::Paleta_Pasos = 0;
        vlm::render::Paleta_Actual = {};
        vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 3);
        for (int i = 0; i <= 3; ++i) Dibujo_Actual.Cp.Capas[i].activa = VTrue;
    }
    void TearDown() override {
        vlm::render::Triangulos_Vista_Reinicia();
        Render::TearDown();
    }
    // A 200 x 200 square around a centre point, in four triangles: on screen
    // x 0..200, y 100..300 (one unit per pixel, y up from the bottom).
    void cuatro(std::array<double, 5> z = {10, 20, 30, 40, 25}) {
        auto& P = Dibujo_Actual.Pt;
        vlm::test_modelo::pon_puntos(P, 5);
        const double xy[5][2] = {{0, 0}, {200, 0}, {200, 200}, {0, 200}, {100, 100}};
        for (int k = 0; k < 5; ++k) {
            P.X[k + 1] = xy[k][0];
            P.Y[k + 1] = xy[k][1];
            P.z[k + 1] = z[static_cast<std::size_t>(k)];
        }
        vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}});
        Dibujo_Actual.Tri.DibujarTrianulos = 1;
    }
    // The pixel at each triangle's centroid.
    std::array<std::int32_t, 4> centros(const gdi::Superficie& s) const {
        return {s.GetPixel(100, 267), s.GetPixel(167, 200), s.GetPixel(100, 133), s.GetPixel(33, 200)};
    }
    void dibuja(gdi::Superficie& s, std::int16_t modo = 0) {
        std::int32_t n = 0;
        vlm::render::Dibuja_Triangulos(s, n, modo);
    }
};

}  // namespace

TEST_F(Triangulos, EachStyleFillsByItsRule) {
    // Heights 10..36 (step 2 over the 13 classes of the default rainbow).
    // Height classes count down from 36: mid-ranges 17.5, 25, 30.5, 23 give
    // 9.25, 5.5, 2.75, 6.5, that is classes 9, 6, 3, 6 (halves to even).
    // Earthwork classes count up from 10 in the warm scheme (the range holds
    // no 0; 17 classes, step 26 / 17): 4.9, 9.8, 13.4, 8.5 give 5, 10, 13, 8.
    const std::int32_t verde = rgb(0, 255, 0);
    struct Caso {
        std::int16_t estilo;
        std::array<std::int32_t, 4> esperado;
    } casos[] = {
        {2, {verde, verde, verde, verde}},
        {4, {rgb(0, 255, 1), rgb(254, 255, 0), rgb(255, 1, 0), rgb(254, 255, 0)}},
        {3, {rgb(255, 34, 0), rgb(255, 199, 0), rgb(255, 255, 34), rgb(255, 133, 0)}},
    };
    for (const auto& c : casos) {
        cuatro({10, 20, 30, 36, 25});
        img.Cls();
        Dibujo_Actual.Tri.EstiloTriangulos = c.estilo;
        dibuja(img);
        EXPECT_EQ(centros(img), c.esperado) << "style " << c.estilo;
        EXPECT_EQ(img.DrawMode, gdi::vbCopyPen);
    }
    EXPECT_TRUE(informes.empty());
}

TEST_F(Triangulos, NothingIsTouchedWhenHiddenAndNoFillBelowStyleTwo) {
    cuatro();
    Dibujo_Actual.Tri.DibujarTrianulos = 0;
    area.DrawMode = gdi::vbXorPen;
    std::int32_t n = 0;
    vlm::render::Dibuja_Triangulos(area, n, 0);
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_EQ(area.DrawMode, gdi::vbXorPen);
    // Style 0 or 1: nothing filled or outlined.
    Dibujo_Actual.Tri.DibujarTrianulos = 1;
    Dibujo_Actual.Tri.EstiloTriangulos = 1;
    Dibujo_Actual.Tri.ContornoCol = 1;
    vlm::render::Dibuja_Triangulos(area, n, 0);
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_EQ(area.DrawMode, gdi::vbCopyPen);
    EXPECT_EQ(Dibujo_Actual.Tri.ColorTriangulos, 0);  // the default line colour is drawn, never written back
}

TEST_F(Triangulos, CulledBeyondFiftyPixelsButAllGoToThePdf) {
    auto& P = Dibujo_Actual.Pt;
    vlm::test_modelo::pon_puntos(P, 6);
    // Triangle 0 at x = -50 (kept), triangle 1 at x = -51 (culled), 2 straddling.
    const double xy[6][2] = {{-50, 10}, {-50, 20}, {-51, 30}, {-51, 40}, {-10, 50}, {100, 60}};
    for (int k = 0; k < 6; ++k) P.X[k + 1] = xy[k][0], P.Y[k + 1] = xy[k][1];
    vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 1}, {3, 4, 3}, {5, 6, 5}});
    Dibujo_Actual.Tri.DibujarTrianulos = 1;
    Dibujo_Actual.Tri.EstiloTriangulos = 2;
    std::int32_t n = 0;
    vlm::render::Dibuja_Triangulos(area, n, 0);
    EXPECT_EQ(area.Cuenta("region"), 2);
    // Far beyond the right edge: not on screen, but on the PDF page.
    P.X[5] = P.X[6] = 5000;
    area.Borra_Trazos();
    gdi::Superficie_Grabadora papel(800, 600);
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    vlm::render::Dibuja_Triangulos(area, n, 0);
    EXPECT_EQ(area.Cuenta("region"), 3);  // nothing is culled during the PDF output
    EXPECT_EQ(papel.Cuenta("region"), 3);
    Pdf_Salida.ON = false;
    hdcSalida = nullptr;
    EXPECT_EQ(gdi::Objetos_Gdi_Vivos(), 0);
}

TEST_F(Triangulos, ListModeTwoErasesWhatModeOneDrew) {
    cuatro();
    Dibujo_Actual.Tri.EstiloTriangulos = 2;
    Dibujo_Actual.Tri.ContornoCol = 1;
    auto& S = Triangulos_Vista;
    S.Tri_Lista.ReDim(1);
    S.Tri_Lista[1] = 2;
    S.Tri_Lista_N = 1;
    dibuja(img, 1);
    EXPECT_EQ(centros(img)[2], rgb(0, 255, 0));
    EXPECT_EQ(centros(img)[0], img.BackColor);  // only the listed triangle
    dibuja(img, 2);
    EXPECT_EQ(centros(img)[2], img.BackColor);
    EXPECT_EQ(img.GetPixel(100, 100), img.BackColor);  // its outline too
}

TEST_F(Triangulos, ABadVertexIsSkippedAndFlaggedAndTheRestIsDrawn) {
    cuatro();
    Dibujo_Actual.Tr.V2[1] = 99;
    Dibujo_Actual.Tri.EstiloTriangulos = 2;
    dibuja(img);
    const auto p = centros(img);
    EXPECT_EQ(p[0], rgb(0, 255, 0));
    EXPECT_EQ(p[1], img.BackColor);
    EXPECT_EQ(p[2], rgb(0, 255, 0));
    EXPECT_EQ(p[3], rgb(0, 255, 0));
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_MDT));
    EXPECT_TRUE(informes.empty());
    // A listed index beyond the model ends the list pass; those before stay.
    auto& S = Triangulos_Vista;
    S.Tri_Lista.ReDim(3);
    S.Tri_Lista[1] = 0, S.Tri_Lista[2] = 7, S.Tri_Lista[3] = 2;
    S.Tri_Lista_N = 3;
    area.Borra_Trazos();
    std::int32_t n = 0;
    vlm::render::Dibuja_Triangulos(area, n, 1);
    EXPECT_EQ(area.Cuenta("region"), 1);
}

TEST_F(Triangulos, ColoursAreRecordedForTheCadExport) {
    cuatro();
    Dibujo_Actual.Tri.EstiloTriangulos = 2;
    auto& S = Triangulos_Vista;
    S.Tri_Color_Guardar = true;
    S.Tri_Color_Export.ReDim(3);
    dibuja(area);
    for (int t = 0; t <= 3; ++t) EXPECT_EQ(S.Tri_Color_Export[t], 7) << t;  // green is not in the CAD table
    EXPECT_EQ(S.Tri_Color_Capa.UBound(), 3);
}

TEST_F(Triangulos, WireframeDrawsEveryEdgeOnce) {
    cuatro();
    vlm::render::Dibuja_Triangulos_Lineas(area, 0);
    using Tramo = std::pair<std::pair<int, int>, std::pair<int, int>>;
    std::multiset<Tramo> tramos;
    for (const auto& t : area.trazos) {
        ASSERT_EQ(t.orden, "lineas");
        EXPECT_EQ(t.estilo.pluma.color, 65280);
        for (std::size_t i = 1; i < t.puntos.size(); ++i) {
            std::pair<int, int> a{int(t.puntos[i - 1].x), int(t.puntos[i - 1].y)}, b{int(t.puntos[i].x), int(t.puntos[i].y)};
            tramos.insert({std::min(a, b), std::max(a, b)});
        }
    }
    // Four sides and four spokes, none twice.
    EXPECT_EQ(tramos.size(), 8u);
    EXPECT_EQ(std::set<Tramo>(tramos.begin(), tramos.end()).size(), 8u);
    // Mode 2 paints the listed edges in the background; the clipping box
    // leaves out a triangle lying wholly below its floor.
    area.Borra_Trazos();
    auto& S = Triangulos_Vista;
    S.Tri_Lista.ReDim(2);
    S.Tri_Lista[1] = 0, S.Tri_Lista[2] = 2;
    S.Tri_Lista_N = 2;
    vlm::render::Caja_Recorte = {true, -1000, 1000, -1000, 1000, 26, 1000};
    vlm::render::Dibuja_Triangulos_Lineas(area, 2);
    ASSERT_EQ(area.trazos.size(), 1u);  // triangle 0 (10, 20, 25) is below 26
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, area.BackColor);
    EXPECT_EQ(area.trazos[0].puntos.size(), 4u);
}

// Triangles run from 0: a model of one triangle (NoTri 0) is filled and
// outlined like any other.
TEST_F(Triangulos, AOneTriangleModelIsFilledAndOutlined) {
    cuatro();
    vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 5}});
    ASSERT_EQ(Dibujo_Actual.Tr.NoTri, 0);
    Dibujo_Actual.Tri.EstiloTriangulos = 2;
    dibuja(img);
    EXPECT_EQ(img.GetPixel(100, 267), rgb(0, 255, 0));  // its centroid
    EXPECT_NE(img.GetPixel(167, 200), rgb(0, 255, 0));  // where no triangle is
    vlm::render::Dibuja_Triangulos_Lineas(area, 0);
    ASSERT_EQ(area.trazos.size(), 1u);
    EXPECT_EQ(area.trazos[0].puntos.size(), 4u);
}

TEST_F(Triangulos, WireframeOffScreenGoesToThePdf) {
    cuatro();
    for (int k = 1; k <= 5; ++k) Dibujo_Actual.Pt.X[k] += 3000;
    gdi::Superficie_Grabadora papel(800, 600);
    hdcSalida = &papel;
    vlm::render::Dibuja_Triangulos_Lineas(area, 0);
    EXPECT_TRUE(area.trazos.empty());
    Pdf_Salida.ON = true;
    vlm::render::Dibuja_Triangulos_Lineas(area, 0);
    EXPECT_FALSE(area.trazos.empty());
    EXPECT_EQ(papel.Cuenta("lineas"), area.Cuenta("lineas"));
    Pdf_Salida.ON = false;
    hdcSalida = nullptr;
}

// Colouring by the layer of the enclosing polyline: a 10 x 10 grid of flat
// cells, 20 units each, with parcel A (layer 2, the whole grid) holding
// parcel B (layer 3, 60..140).
class Parcelas : public Triangulos {
protected:
    static std::int32_t id(int i, int j) { return j * 11 + i + 1; }
    void rejilla(double lado = 20) {
        auto& P = Dibujo_Actual.Pt;
        vlm::test_modelo::pon_puntos(P, 121);
        for (int j = 0; j <= 10; ++j)
            for (int i = 0; i <= 10; ++i) {
                P.X[id(i, j)] = i * lado;
                P.Y[id(i, j)] = j * lado;
                P.z[id(i, j)] = 50;
            }
        std::vector<std::array<std::int32_t, 3>> ts;
        for (int j = 0; j < 10; ++j)
            for (int i = 0; i < 10; ++i) {
                ts.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1)});
                ts.push_back({id(i, j), id(i + 1, j + 1), id(i, j + 1)});
            }
        vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, ts);
        Dibujos.D[Dibujos.a].CLASE = "PLANTA";
        auto& C = Dibujo_Actual.Cp;
        C.Capas[2].Color = rgb(255, 0, 0);
        C.Capas[3].Color = rgb(0, 0, 255);
        // An open line first, then B before A: the order must not matter.
        vlm::test_modelo::pon_polis(Dibujo_Actual.Cn,
                                    {vlm::test_modelo::polilinea({id(0, 0), id(5, 5)}, 0, 1),
                                     vlm::test_modelo::polilinea({id(3, 3), id(7, 3), id(7, 7), id(3, 7), id(3, 3)}, 0, 3),
                                     vlm::test_modelo::polilinea({id(0, 0), id(10, 0), id(10, 10), id(0, 10), id(0, 0)}, 0, 2)});
        Triangulos_Vista.MDT_Color_Pol = true;
        Triangulos_Vista.MDT_Color_Pol_Recalcula = true;
    }
};

TEST_F(Parcelas, NestedParcelsColourTheInnerInsideAndTheOuterBetween) {
    rejilla();
    const auto antes = Dibujo_Actual.Cn;
    std::int32_t n = 0;
    vlm::render::Dibuja_Triangulos(img, n, 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(vlm::render::Pol_Orden_Area, (std::vector<std::int32_t>{3, 2}));
    EXPECT_EQ(Dibujo_Actual.Cn, antes);  // the drawing's polylines keep their order
    EXPECT_FALSE(Triangulos_Vista.MDT_Color_Pol_Recalcula);
    // Flat cells shade to their own colour.
    EXPECT_EQ(img.GetPixel(100, 200), rgb(0, 0, 255));  // world (100, 100), inside B
    EXPECT_EQ(img.GetPixel(30, 270), rgb(255, 0, 0));   // world (30, 30), between
    EXPECT_EQ(img.GetPixel(250, 200), img.BackColor);   // outside the grid
    // Every triangle: layer 3 when its test point is inside B, else 2.
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    for (int t = 0; t <= T.NoTri; ++t) {
        const double x = ((P.X[T.V2[t]] + P.X[T.V3[t]]) / 2 + P.X[T.V1[t]]) / 2;
        const double y = ((P.Y[T.V2[t]] + P.Y[T.V3[t]]) / 2 + P.Y[T.V1[t]]) / 2;
        const bool en_B = x >= 60 && x <= 140 && y >= 60 && y <= 140;
        EXPECT_EQ(Dibujo_Actual.Capa_Tri[t], en_B ? 3 : 2) << t;
    }
    EXPECT_TRUE(informes.empty());
}

TEST_F(Parcelas, ParcelsBeyondTwoHundredFifteenHectaresWork) {
    rejilla(200);  // 2 km x 2 km: A is 400 ha, B 64 ha
    std::int32_t n = 0;
    vlm::render::MDT_Tri_Capa_Calcula(n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(Dibujo_Actual.Capa_Tri[0], 2);
    EXPECT_EQ(Dibujo_Actual.Capa_Tri[2 * (5 * 10 + 5)], 3);
    EXPECT_TRUE(informes.empty());
}

TEST_F(Parcelas, WhatDoesNotQualifyColoursNothing) {
    rejilla();
    auto& C = Dibujo_Actual.Cn.Cn;
    C[2].Ver[0] = -200;                          // B is the terrain perimeter
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;  // A's layer is off
    std::int32_t n = 0;
    vlm::render::MDT_Tri_Capa_Calcula(n);
    EXPECT_EQ(n, 0);
    for (int t = 0; t <= Dibujo_Actual.Tr.NoTri; ++t) EXPECT_EQ(Dibujo_Actual.Capa_Tri[t], 0);
    // A closed polyline sharing no vertex with the model colours nothing.
    rejilla();
    auto& P = Dibujo_Actual.Pt;
    vlm::test_modelo::pon_puntos(P, 125);
    rejilla();
    P.nPtos = 125;
    P.X.ReDimPreserve(125), P.Y.ReDimPreserve(125), P.z.ReDimPreserve(125), P.CapaP.ReDimPreserve(125);
    const double c[4][2] = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
    for (int k = 0; k < 4; ++k) P.X[122 + k] = c[k][0], P.Y[122 + k] = c[k][1], P.z[122 + k] = 50;
    Dibujo_Actual.Cn.Cn[2] = vlm::test_modelo::polilinea({122, 123, 124, 125, 122}, 0, 3);
    Dibujo_Actual.Cn.Cn[3].Capa = 1;
    vlm::render::MDT_Tri_Capa_Calcula(n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(Dibujo_Actual.Capa_Tri[2 * (5 * 10 + 5)], 1);  // the big one only
    // A kind other than a plan changes nothing.
    Dibujos.D[Dibujos.a].CLASE = "LONGITUDINAL";
    vlm::render::Pol_Orden_Area = {9};
    vlm::render::Colores_MDT_Pol_Calcula();
    EXPECT_EQ(vlm::render::Pol_Orden_Area, (std::vector<std::int32_t>{9}));
}

TEST_F(Parcelas, AreaOrderLivesInTheIndexAndTheSlotsStay) {
    // Three squares in slots 2, 5 and 9 of 10, 30 and 20 square units.
    rejilla();
    auto& P = Dibujo_Actual.Pt;
    const int n0 = P.nPtos;
    std::vector<udt_Conexion> ps(9, vlm::test_modelo::polilinea({id(0, 0), id(1, 1)}));
    auto cuadro = [&](double lado) {
        const int b = P.nPtos;
        P.nPtos += 4;
        P.X.ReDimPreserve(P.nPtos), P.Y.ReDimPreserve(P.nPtos), P.z.ReDimPreserve(P.nPtos),
            P.CapaP.ReDimPreserve(P.nPtos);
        const double c[4][2] = {{0, 0}, {lado, 0}, {lado, lado}, {0, lado}};
        for (int k = 0; k < 4; ++k) P.X[b + 1 + k] = c[k][0] + 500, P.Y[b + 1 + k] = c[k][1], P.CapaP[b + 1 + k] = 1;
        return vlm::test_modelo::polilinea({b + 1, b + 2, b + 3, b + 4, b + 1}, 0, 1);
    };
    ps[1] = cuadro(std::sqrt(10.0));
    ps[4] = cuadro(std::sqrt(30.0));
    ps[8] = cuadro(std::sqrt(20.0));
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, ps);
    const auto antes = Dibujo_Actual.Cn;
    vlm::render::Colores_MDT_Pol_Calcula();
    EXPECT_EQ(vlm::render::Pol_Orden_Area, (std::vector<std::int32_t>{5, 9, 2}));
    EXPECT_EQ(Dibujo_Actual.Cn, antes);
    EXPECT_GT(P.nPtos, n0);
}

TEST_F(Parcelas, ClosedMeansTheSamePlaceNotTheSamePoint) {
    rejilla();
    auto& P = Dibujo_Actual.Pt;
    P.X[id(2, 0)] = P.X[id(0, 0)], P.Y[id(2, 0)] = P.Y[id(0, 0)];
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea({id(0, 0), id(1, 1), id(2, 0)}),
                                                   vlm::test_modelo::polilinea({id(0, 0)}),
                                                   vlm::test_modelo::polilinea({id(0, 0), id(1, 1)})});
    EXPECT_TRUE(vlm::render::Pol_Cerrada(1));
    EXPECT_TRUE(vlm::render::Pol_Cerrada(2));  // one vertex: closed, too short to colour
    EXPECT_FALSE(vlm::render::Pol_Cerrada(3));
    P.z[id(2, 0)] += 0.001;
    EXPECT_FALSE(vlm::render::Pol_Cerrada(1));
    EXPECT_FALSE(vlm::render::Pol_Cerrada(0));
}

TEST_F(Parcelas, ALayerWithoutColourPaintsRedOverAllAndNothingInTheList) {
    rejilla();
    Dibujo_Actual.Cp.Capas[2].Color = rgb(0, 255, 0);
    Dibujo_Actual.Cp.Capas[3].Color = 0;
    std::int32_t n = 0;
    vlm::render::Dibuja_Triangulos(img, n, 0);
    EXPECT_EQ(img.GetPixel(100, 200), rgb(255, 0, 0));  // shading reads 0 as pure red
    EXPECT_EQ(img.GetPixel(30, 270), rgb(0, 255, 0));
    // The list pass takes the layer colour unshaded: 0 paints nothing.
    img.Cls();
    auto& S = Triangulos_Vista;
    S.Tri_Lista.ReDim(2);
    S.Tri_Lista[1] = 2 * (5 * 10 + 5);  // inside B
    S.Tri_Lista[2] = 0;                 // between
    S.Tri_Lista_N = 2;
    vlm::render::Dibuja_Triangulos(img, n, 1);
    EXPECT_EQ(img.GetPixel(100, 200), img.BackColor);
    EXPECT_EQ(img.GetPixel(13, 293), rgb(0, 255, 0));
}
