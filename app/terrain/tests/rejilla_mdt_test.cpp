// The terrain grid: its lattice, its cell rules checked against the cells
// the nodes close, the command on small models (heights on the plane, the
// target drawing, refusals, the user's stop), the model's vertices to a
// layer and the height-comparison listing.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/terrain/comparacion_cotas.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/rejilla_mdt.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "app/terrain/vertices_mdt.h"
#include "platform/dialogs/dialogos_guion.h"
#include "common/registro.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

namespace vlm::terreno {
namespace {

using namespace prueba;
using vlm::platform::DialogosGuionados;

// The frame starts at the multiple of the cell at or below the minimum and ends at the first node
// strictly past the maximum. From -7.5 to 3 with cell 5, floor(-1.5) = -2 puts x0 at -10, and
// nodes -10, -5, 0, 5 make 4 columns. A maximum lying on a node still gets one more column: 0 to
// 10 by 2.5 runs to 12.5, which makes 6.
TEST(Rejilla_Marco, OrigenFlooredToTheCellAndOneCellBeyondTheMaxima) {
    struct Caso {
        double min, max, paso, x0;
        std::int32_t columnas;
    };
    for (const Caso& c : {Caso{12.3, 27.9, 5, 10, 5}, Caso{-7.5, 3, 5, -10, 4}, Caso{0, 3, 5, 0, 2},
                          Caso{0, 10, 2.5, 0, 6}, Caso{-0.1, 0.1, 0.1, -0.1, 4}}) {
        Rejilla g;
        std::int64_t n = 0;
        ASSERT_TRUE(Rejilla_Marco(c.min, 0, c.max, 1, c.paso, kMalla_Nodos_Max, g, n)) << c.min;
        EXPECT_DOUBLE_EQ(g.x0, c.x0) << c.min;
        EXPECT_EQ(g.columnas, c.columnas) << c.min << " " << c.max;
        // M carries a spare place at both ends of each direction, so looking up the neighbours of
        // a node on the lattice's edge stays inside the array.
        EXPECT_EQ(g.M.size(), std::size_t(g.columnas + 2) * std::size_t(g.filas + 2));
    }
}

TEST(Rejilla_Marco, RefusesCellsThatCannotMakeAGridInsteadOfLooping) {
    Rejilla g;
    std::int64_t n = 0;
    // NaN compares false with everything, so a check like paso <= 0 would let it through, and
    // HUGE_VAL is positive and would pass it too. Both need a refusal of their own.
    for (double paso : {0.0, -5.0, std::nan(""), HUGE_VAL}) EXPECT_FALSE(Rejilla_Marco(0, 0, 10, 10, paso, 1000, g, n));
    // Too many nodes: 10 km square at 1 m.
    EXPECT_FALSE(Rejilla_Marco(0, 0, 10000, 10000, 1, kMalla_Nodos_Max, g, n));
    // The call fails but still reports in n how many nodes it would have needed, here some 100
    // million.
    EXPECT_GT(n, kMalla_Nodos_Max);
    // A cell below the coordinates' resolution: the sum x + cell never moves.
    const auto t0 = std::chrono::steady_clock::now();
    // Doubles near 4.0e6 are about 4.7e-10 apart, so adding 1e-12 rounds back to the same value.
    EXPECT_FALSE(Rejilla_Marco(4.0e6, 4.0e6, 4.0e6 + 1, 4.0e6 + 1, 1e-12, kMalla_Nodos_Max, g, n));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(30));
    // The same g went through the refusals above, so an empty M shows that none of them sized the
    // table.
    EXPECT_TRUE(g.M.empty());
}

// The nodes of a mask over an n x n lattice (columns and rows 1..n).
Rejilla rejilla_de(int n, const std::vector<char>& dentro) {
    // Coordinates are set equal to the lattice indices, so a cell has side 1 and half a cell has
    // area 0.5, the figures the triangle test relies on.
    Rejilla g;
    g.columnas = g.filas = n;
    g.M.assign(std::size_t(n + 2) * std::size_t(n + 2), 0);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (dentro[std::size_t((c - 1) * n + (r - 1))]) {
                // Numbers start at 1 because 0 in M means "no node here"; slot 0 of X and Y is
                // therefore unused. With n = 3, column 2 row 1 is read from dentro[3] and stored
                // in M[2 * 5 + 1] = M[11].
                ++g.n;
                g.M[std::size_t(c) * std::size_t(n + 2) + std::size_t(r)] = g.n;
                g.X.resize(std::size_t(g.n) + 1);
                g.Y.resize(std::size_t(g.n) + 1);
                g.X[std::size_t(g.n)] = c;
                g.Y[std::size_t(g.n)] = r;
            }
    return g;
}

// Checks the triangles by geometry and not against a fixed list, so either diagonal of a cell is
// accepted. Lattices run from 2 x 2 to 8 x 8; the first three are full and the rest have random
// holes, drawn from a fixed seed.
TEST(Rejilla_Triangulos, EveryClosedCellCoveredOnceAndNothingOutsideTheNodes) {
    std::mt19937 gen(54);
    for (int prueba = 0; prueba < 60; ++prueba) {
        const int n = 2 + prueba % 7;
        std::vector<char> dentro(std::size_t(n * n), 1);
        const double hueco = prueba < 3 ? 0 : 0.25;  // the first ones full
        // Draws lie in [0, 1), so a hueco of 0 keeps every node and 0.25 drops about a quarter of
        // them.
        for (auto& d : dentro) d = std::uniform_real_distribution<>(0, 1)(gen) >= hueco;
        const Rejilla g = rejilla_de(n, dentro);
        std::vector<std::array<std::int32_t, 3>> tri;
        ASSERT_TRUE(Rejilla_Triangulos(g, tri, {}));
        double area = 0;
        for (const auto& t : tri) {
            // Corners are node numbers, not lattice places, so 0 would mean a triangle was hung on
            // an absent node. ASSERT stops here because the lines below index X and Y with them.
            for (int k : {0, 1, 2}) ASSERT_TRUE(t[k] >= 1 && t[k] <= g.n);
            const double ax = g.X[t[0]], ay = g.Y[t[0]], bx = g.X[t[1]], by = g.Y[t[1]], cx = g.X[t[2]],
                         cy = g.Y[t[2]];
            // Half a cell, corners on neighbouring lattice places.
            EXPECT_DOUBLE_EQ(std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / 2, 0.5);
            area += 0.5;
        }
        // Samples inside each cell: covered exactly once when its four
        // corners are nodes, at most once otherwise.
        std::int32_t cerradas = 0;
        for (int c = 1; c < n; ++c)
            for (int r = 1; r < n; ++r) {
                const bool cerrada = g.nodo(c, r) && g.nodo(c + 1, r) && g.nodo(c, r + 1) && g.nodo(c + 1, r + 1);
                cerradas += cerrada;
                // The five offsets avoid the cell's sides and both of its diagonals, since a
                // sample on an edge would count for neither triangle. Whichever diagonal cuts the
                // cell, both halves hold at least one sample.
                for (auto [u, v] : {std::pair{0.3, 0.2}, {0.7, 0.2}, {0.2, 0.7}, {0.8, 0.6}, {0.45, 0.5}}) {
                    const double x = c + u, y = r + v;
                    int veces = 0;
                    for (const auto& t : tri) {
                        const double ax = g.X[t[0]], ay = g.Y[t[0]], bx = g.X[t[1]], by = g.Y[t[1]],
                                     cx = g.X[t[2]], cy = g.Y[t[2]];
                        const double d1 = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
                        const double d2 = (cx - bx) * (y - by) - (cy - by) * (x - bx);
                        const double d3 = (ax - cx) * (y - cy) - (ay - cy) * (x - cx);
                        // The three cross products share a sign when the sample is strictly
                        // inside; both signs are accepted, so the winding of the triangle does not
                        // matter.
                        if ((d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0)) ++veces;
                    }
                    if (cerrada) { EXPECT_EQ(veces, 1) << "cell " << c << "," << r << " case " << prueba; }
                    else EXPECT_LE(veces, 1) << "cell " << c << "," << r << " case " << prueba;
                }
            }
        // At least, not exactly: a cell with three nodes is not closed but may still carry one
        // triangle, which adds 0.5 beyond the closed cells.
        EXPECT_GE(area, cerradas * 1.0);
        // A full lattice has (n - 1) x (n - 1) closed cells of two triangles: 2, 8 and 18 for n =
        // 2, 3 and 4.
        if (hueco == 0) { EXPECT_EQ(tri.size(), std::size_t(2 * (n - 1) * (n - 1))); }
    }
}

// Shared ground for the commands that work on the current drawing: an empty drawing registered as
// the plan "Planta 1", with scripted dialogs in place so that a message is recorded in
// guion.llamadas. The drawings are global state, so SetUp rebuilds them and TearDown resets the
// model and services for the next test.
class Malla_Orden : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    // Must stay declared before inst: members are destroyed in reverse order, so the installation
    // made over guion ends while guion still exists.
    DialogosGuionados guion;
    std::unique_ptr<DialogosGuionados::Instala> inst;
    void SetUp() override {
        dibujo_vacio();
        inst = std::make_unique<DialogosGuionados::Instala>(guion);
        Dibujos.D[1].CLASE = "PLANTA";
        Dibujos.D[1].Nombre = "Planta 1";
    }
    void TearDown() override {
        Reinicia_MDT();
        vlm::Servicios_Reinicia();
    }
    // Linear interpolation reproduces a plane exactly, so the expected height of a grid node is
    // known whichever triangle it falls in.
    static double plano(double x, double y) { return 100 + 0.5 * x + 0.25 * y; }
    // A square 0..20 of two triangles on the plane, and a point off it.
    static void cuadrado() {
        // The corners get heights 100, 110, 115 and 105. The loose fifth point is at height 7,
        // where the plane would give 137.5, so a height drawn from it would stand out.
        for (auto [x, y] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 20.0}, {0.0, 20.0}}) pon_punto(x, y, plano(x, y));
        pon_punto(50, 50, 7);
        pon_triangulos({{1, 2, 3}, {1, 3, 4}});
    }
};

TEST_F(Malla_Orden, AGivenCellMakesTheNewDrawingMallaWithNodesOnThePlane) {
    cuadrado();
    Dibujo_Actual.Pun.RotNum = 1;
    Haz_Dibujo_Actual();
    // Set directly on the stored record, after Haz_Dibujo_Actual; the grid's new drawing is
    // expected to carry the same value.
    Dibujos.D[1].Cb.ZEje = 12.5;
    const u_Velmora1 antes = Dibujos.D[1];
    double paso = 5;
    VBool abortado = VFalse;
    Malla(paso, abortado);
    EXPECT_EQ(abortado, VFalse);
    // The command leaves the new drawing as the current one, so Dibujo_Actual below is the grid
    // and no longer the square.
    ASSERT_EQ(Dibujos.N, 2);
    EXPECT_EQ(Dibujos.a, 2);
    EXPECT_EQ(Malla_Dibujo, 2);
    EXPECT_EQ(Dibujos.D[2].Nombre, "Malla");
    EXPECT_EQ(Dibujos.D[2].CLASE, "PLANTA");
    EXPECT_EQ(Dibujos.D[2].Cb.ZEje, 12.5);
    // The source drawing's record is what was stored at the start.
    EXPECT_EQ(Dibujos.D[1].Entidades().Pt, antes.Pt);
    EXPECT_EQ(Dibujos.D[1].Entidades().Tr, antes.Tr);
    EXPECT_EQ(Dibujos.D[1].Cp, antes.Cp);
    const auto& D = Dibujo_Actual;
    // 0, 5 .. 20 in both directions inside the model: 25 nodes, 32 triangles.
    ASSERT_EQ(D.Pt.nPtos, 25);
    // NoTri is the index of the last triangle, counted from 0: 16 cells of two triangles give 32,
    // hence 31. Loops over triangles run up to and including NoTri.
    EXPECT_EQ(D.Tr.NoTri, 31);
    ASSERT_EQ(D.Cp.nocap, 1);
    EXPECT_EQ(D.Cp.Capas[1].Nombre, "Malla");
    EXPECT_EQ(D.Cp.Capas[1].Color, 256 * 255);
    for (std::int32_t i = 1; i <= 25; ++i) {
        EXPECT_NEAR(D.Pt.z[i], plano(D.Pt.X[i], D.Pt.Y[i]), 1e-9) << i;
        EXPECT_EQ(D.Pt.CapaP[i], 1);
        EXPECT_EQ(D.Pt.Nmb[i], "");
    }
    // Node numbers column by column: the first column is x = 0, y ascending.
    for (std::int32_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(D.Pt.X[i], 0);
        EXPECT_EQ(D.Pt.Y[i], 5.0 * (i - 1));
    }
    double area = 0;
    for (std::int32_t t = 0; t <= D.Tr.NoTri; ++t) {
        const auto a = std::size_t(D.Tr.V1[t]), b = std::size_t(D.Tr.V2[t]), c = std::size_t(D.Tr.V3[t]);
        area += std::fabs((D.Pt.X[b] - D.Pt.X[a]) * (D.Pt.Y[c] - D.Pt.Y[a]) -
                          (D.Pt.Y[b] - D.Pt.Y[a]) * (D.Pt.X[c] - D.Pt.X[a])) / 2;
    }
    // 32 triangles of 12.5 make the 20 x 20 square; a missing one would leave the sum short. The
    // areas are taken without sign, so winding plays no part.
    EXPECT_DOUBLE_EQ(area, 400);
    EXPECT_EQ(D.Pun.RotNum, 0);
    EXPECT_EQ(D.Tri.DibujarTrianulos, 1);
    // No dialog: the settings stay unwritten.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Malla", "Paso", std::string_view("none")), "none");
}

TEST_F(Malla_Orden, TheCaptionWritesTheCellWithAPointAndTheTimeLabelFollows) {
    cuadrado();
    std::string titulo;
    // The lambda writes to a local of this test, so it must not be called once the test has
    // returned.
    vlm::servicio_proceso().Inicia = [&](const std::string& t, int) { titulo = t; };
    double paso = 2.5;
    VBool abortado = VFalse;
    Malla(paso, abortado);
    EXPECT_EQ(titulo, "Calculando Malla cada 2.5 metros");
    // rfind with position 0 tests for a prefix; the seconds that follow depend on the machine and
    // are left out.
    EXPECT_EQ(Etiqueta_Actual(3).rfind("Malla 0:00:", 0), 0u) << Etiqueta_Actual(3);
    // 20 / 2.5 + 1 = 9 nodes in each direction, 81 in total.
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 81);
}

// The first offer is "Malla-" plus the current drawing's name. The store is then walked once, and
// a PLANTA drawing holding the name on offer moves it to "Malla 1", then "Malla 2". In the last
// case "Malla 1" is passed while the offer is still "Malla-Planta 1"; the clash comes at the next
// drawing, and the result is "Malla 1". Drawings of another class do not count.
TEST_F(Malla_Orden, TheOfferedNameStepsPastPlanDrawingsOfThatNameInOnePass) {
    struct Caso {
        std::vector<std::pair<const char*, const char*>> otros;  // class, name after "Planta 1"
        const char* nombre;
    };
    for (const Caso& c : {Caso{{}, "Malla-Planta 1"},
                          Caso{{{"PLANTA", "Malla-Planta 1"}}, "Malla 1"},
                          Caso{{{"OTROS", "Malla-Planta 1"}}, "Malla-Planta 1"},
                          Caso{{{"PLANTA", "Malla-Planta 1"}, {"PLANTA", "Malla 1"}}, "Malla 2"},
                          // A clash earlier in the store is not looked for again.
                          Caso{{{"PLANTA", "Malla 1"}, {"PLANTA", "Malla-Planta 1"}}, "Malla 1"}}) {
        Dibujos.N = 1 + std::int32_t(c.otros.size());
        Dibujos.D.ReDimPreserve(Dibujos.N);
        for (std::size_t i = 0; i < c.otros.size(); ++i) {
            Dibujos.D[i + 2].CLASE = c.otros[i].first;
            Dibujos.D[i + 2].Nombre = c.otros[i].second;
        }
        // The offered name is built from the current drawing, so that has to be "Planta 1" in each
        // case.
        Dibujos.a = 1;
        EXPECT_EQ(Malla_Nombre_Defecto(), c.nombre) << c.otros.size();
    }
}

TEST_F(Malla_Orden, NodesOfAHoleGetNoPointAndTheirCellsNoTriangle) {
    // Two squares 0..10 and 20..30 side by side with the gap 10..20 empty.
    std::vector<std::array<std::int32_t, 3>> t;
    for (double x0 : {0.0, 20.0}) {
        const std::int32_t a = pon_punto(x0, 0, 1), b = pon_punto(x0 + 10, 0, 2), c = pon_punto(x0 + 10, 10, 3),
                           d = pon_punto(x0, 10, 4);
        t.push_back({a, b, c});
        t.push_back({a, c, d});
    }
    // The grid spans both squares, so the column x = 15 exists in the lattice but falls on no
    // triangle.
    pon_triangulos(t);
    double paso = 5;
    VBool abortado = VFalse;
    Malla(paso, abortado);
    const auto& D = Dibujo_Actual;
    // x = 0, 5, 10 and 20, 25, 30 with y = 0, 5, 10: 18 nodes.
    ASSERT_EQ(D.Pt.nPtos, 18);
    for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) EXPECT_TRUE(D.Pt.X[i] <= 10 || D.Pt.X[i] >= 20) << D.Pt.X[i];
    // Each square's 4 cells get 2 triangles; nothing bridges the gap.
    EXPECT_EQ(D.Tr.NoTri, 15);
    for (std::int32_t t = 0; t <= D.Tr.NoTri; ++t) {
        const double xs[] = {D.Pt.X[D.Tr.V1[t]], D.Pt.X[D.Tr.V2[t]], D.Pt.X[D.Tr.V3[t]]};
        // A triangle joining x = 10 to x = 20 would be 10 wide; one inside a single cell is 5
        // wide.
        EXPECT_LE(*std::max_element(xs, xs + 3) - *std::min_element(xs, xs + 3), 5);
    }
}

TEST_F(Malla_Orden, TooSmallACellIsRefusedWithAMessageAndNothingChanges) {
    cuadrado();
    Haz_Dibujo_Actual();
    // Malla appends a layer to the source drawing while it works, so the layer table is compared
    // as a whole to show that a refusal leaves no trace of it.
    const auto antes = Dibujo_Actual.Cp;
    // The 20 m square alone would need about 20001 x 20001 nodes, some 400 million, against the
    // limit of 10 million quoted in the message.
    double paso = 0.001;
    VBool abortado = VFalse;
    Malla(paso, abortado);
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_NE(guion.llamadas[0].prompt.find("10000000 nodos"), std::string::npos) << guion.llamadas[0].prompt;
    EXPECT_EQ(guion.llamadas[0].title, "Malla:");
    EXPECT_EQ(Dibujos.N, 1);
    EXPECT_EQ(Dibujo_Actual.Cp, antes);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 5);
    EXPECT_EQ(abortado, VTrue) << "a caller working on the grid's drawing stops";
    EXPECT_EQ(Malla_Dibujo, 0);
}

TEST_F(Malla_Orden, WithoutAModelTheGridSaysSoAndDoesNothing) {
    pon_punto(0, 0);
    double paso = 5;
    VBool abortado = VFalse;
    Malla(paso, abortado);
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_EQ(guion.llamadas[0].prompt, "No hay MDT creado");
    EXPECT_EQ(Dibujos.N, 1);
    // The test drawing starts with two layers, so 2 means that no working layer was added before
    // the model was found to be absent.
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 2);
}

TEST_F(Malla_Orden, AStopInEitherPhaseRestoresTheSourceDrawing) {
    // Phase 1 asks every 1/300 of the nodes; phase 3 every column.
    for (int parar_en : {1, 1000}) {
        // Each round needs its own empty drawing, because cuadrado appends to the current one and
        // the counts below assume 5 points and 2 triangles.
        dibujo_vacio();
        Dibujos.D[1].CLASE = "PLANTA";
        Dibujos.D[1].Nombre = "Planta 1";
        cuadrado();
        Haz_Dibujo_Actual();
        const u_Velmora1 antes = Dibujos.D[1];
        int preguntas = 0;
        bool en_triangulos = false;
        vlm::servicio_proceso().Pregunta_Abortar = [&](const std::string& t, long, long) {
            ++preguntas;
            // The phase is recognised by its exact text, including the trailing space.
            if (t == "Calculando malla ") en_triangulos = true;
            return parar_en == 1 ? true : t == "Calculando malla ";
        };
        double paso = 1;
        VBool abortado = VFalse;
        Malla(paso, abortado);
        // The hook refers to variables of this loop body, so it is removed before they go out of
        // scope.
        vlm::servicio_proceso().Pregunta_Abortar = nullptr;
        EXPECT_EQ(abortado, VTrue);
        EXPECT_EQ(en_triangulos, parar_en != 1);
        EXPECT_EQ(Dibujos.N, 1);
        EXPECT_EQ(Dibujos.a, 1);
        EXPECT_EQ(Malla_Dibujo, 0);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 5);
        EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
        EXPECT_EQ(Dibujo_Actual.Cp.nocap, 2) << "the white layer appended at the start is gone";
        EXPECT_EQ(Dibujos.D[1].Entidades().Pt, antes.Pt);
        EXPECT_EQ(Dibujos.D[1].Entidades().Tr, antes.Tr);
    }
}

// The six triangles name 18 corners but just 7 different points: the centre occurs six times and
// each rim point twice. The count in the message must therefore come from distinct points.
TEST_F(Malla_Orden, VerticesGoToANewLayerEachCountedOnce) {
    // A hexagon fan: the centre shared by six triangles; point 8 on no triangle.
    const std::int32_t c = pon_punto(0, 0);
    std::vector<std::int32_t> v;
    for (int k = 0; k < 6; ++k) v.push_back(pon_punto(std::cos(k * M_PI / 3), std::sin(k * M_PI / 3)));
    const std::int32_t suelto = pon_punto(9, 9);
    std::vector<std::array<std::int32_t, 3>> t;
    for (int k = 0; k < 6; ++k) t.push_back({c, v[k], v[(k + 1) % 6]});
    pon_triangulos(t);
    // The second round shows that a layer of the same name is not reused: the layers go from 2 to
    // 3 and then to 4, and the vertices move to the newest.
    for (int vez = 1; vez <= 2; ++vez) {
        Vertices_MDT_a_Capa();
        const auto& D = Dibujo_Actual;
        ASSERT_EQ(D.Cp.nocap, 2 + vez);
        EXPECT_EQ(D.Cp.Capas[std::size_t(D.Cp.nocap)].Nombre, "Puntos_MDT");
        EXPECT_EQ(D.Cp.Capas[std::size_t(D.Cp.nocap)].Color, 256 * 255);
        for (std::int32_t i = 1; i <= 7; ++i) EXPECT_EQ(D.Pt.CapaP[i], D.Cp.nocap);
        EXPECT_EQ(D.Pt.CapaP[suelto], 1);
        EXPECT_EQ(D.Pt.Nmb[1], "1");
        ASSERT_EQ(guion.llamadas.size(), std::size_t(vez));
        EXPECT_EQ(guion.llamadas.back().prompt, "Se han pasado 7 vértices del MDT a la capa <Vertices_MDT>");
        EXPECT_EQ(guion.llamadas.back().title, "Vertices del MDT a capa:");
    }
    // Without a model: the message, no layer.
    Dibujo_Actual.Tr.NoTri = -1;
    Vertices_MDT_a_Capa();
    EXPECT_EQ(guion.llamadas.back().prompt, "No hay MDT creado");
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 4);
}

TEST(Comparacion_Listado, ColumnsAreOtherHeightOwnHeightAndTheirDifference) {
    // Z1 is the third value of an entry and Z2 the second, with the difference Z1 - Z2: 11.25 -
    // 10.5 = 0.75 and 99.5 - 100 = -0.5. The mean keeps the signs, (0.75 - 0.5) / 2 = 0.125; with
    // absolute values it would be 0.625.
    const std::string t = Comparacion_Listado({{4, 10.5, 11.25}, {17, 100, 99.5}});
    EXPECT_EQ(t,
              "  Nº\t  Punto\tZ1\t\tZ2\t\tDiferenc.\r\n"
              "1      \t4      \t11.250        \t10.500        \t0.750         \r\n"
              "2      \t17     \t99.500        \t100.000       \t-0.500        \r\n"
              "\r\nDiferencia media de Z =0.125");
}

}  // namespace
}  // namespace vlm::terreno

namespace vlm::terreno {
namespace {

std::string ejecuta(const std::vector<std::string>& orden) { return vlm::test::ejecuta(orden).salida; }
// A number as the tools read it, whatever the test's locale.
std::string c_num(double v) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    // 17 significant digits are enough for a double to survive the trip through text unchanged, so
    // both sides work on the same points.
    s.precision(17);
    s << v;
    return s.str();
}
bool hay(const char* programa) { return vlm::test::hay_programa(programa); }

// The node heights against gdal_grid's linear interpolation over the
// Delaunay triangulation of the same points (the model here is that
// triangulation too): equal wherever both give a height.
TEST_F(Malla_Orden, NodeHeightsEqualGdalGridLinearOnTheSamePoints) {
    if (!hay("gdal_grid") || !hay("gdal_translate")) GTEST_SKIP() << "gdal-bin missing";
    vlm::test::TempDir dir;
    std::mt19937 gen(5404);
    // Whole units let triangula work on integers while the drawing and the CSV get the same points
    // divided by 1e4.
    std::uniform_int_distribution<std::int32_t> u(0, 2000000);  // 0.1 mm units over 200 m
    std::vector<std::int32_t> xi, yi;
    std::string csv = "x,y,z\n";
    for (int i = 0; i < 400; ++i) {
        xi.push_back(u(gen));
        yi.push_back(u(gen));
        // The sine bends the surface, so a different triangulation or a wrong triangle changes the
        // height; on a plane it would go unnoticed.
        const double x = xi.back() / 1e4, y = yi.back() / 1e4, z = 50 + 10 * std::sin(x / 30) + 0.05 * y;
        pon_punto(x, y, z);
        csv += c_num(x) + "," + c_num(y) + "," + c_num(z) + "\n";
    }
    std::vector<std::int32_t> tri;
    ASSERT_TRUE(triangula(xi.data(), yi.data(), std::int32_t(xi.size()), tri));
    std::vector<std::array<std::int32_t, 3>> t;
    // triangula gives flat triples counted from 0, while the drawing's points start at 1, hence
    // the + 1.
    for (std::size_t k = 0; k + 2 < tri.size(); k += 3) t.push_back({tri[k] + 1, tri[k + 1] + 1, tri[k + 2] + 1});
    pon_triangulos(t);
    double paso = 7;
    VBool abortado = VFalse;
    Malla(paso, abortado);
    const auto& P = Dibujo_Actual.Pt;
    // Guards against a comparison that passes because there was hardly anything to compare.
    ASSERT_GT(P.nPtos, 500);
    // The reference raster's cell centres on the grid's nodes.
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (std::int32_t i = 1; i <= P.nPtos; ++i) {
        x0 = std::min(x0, P.X[i]), x1 = std::max(x1, P.X[i]);
        y0 = std::min(y0, P.Y[i]), y1 = std::max(y1, P.Y[i]);
    }
    // Rounded because the quotient may fall just short of a whole number; the + 1 counts nodes and
    // not gaps. From 0 to 196 by 7 there are 28 gaps and 29 nodes.
    const int nx = int(std::lround((x1 - x0) / paso)) + 1, ny = int(std::lround((y1 - y0) / paso)) + 1;
    const std::string d = dir.path().string();
    {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before gdal_grid reads it.
        std::ofstream(d + "/p.csv") << csv;
        std::ofstream(d + "/p.vrt") << "<OGRVRTDataSource><OGRVRTLayer name=\"p\">"
                                       // Beside the VRT: a folder name holding '&' is no XML.
                                       "<SrcDataSource relativeToVRT=\"1\">p.csv</SrcDataSource><GeometryType>wkbPoint</GeometryType>"
                                       "<GeometryField encoding=\"PointFromColumns\" x=\"x\" y=\"y\" z=\"z\"/>"
                                       "</OGRVRTLayer></OGRVRTDataSource>";
    }
    // The extent reaches half a cell past the outer nodes, since raster values belong to cell
    // centres. For nodes 0 to 196 it is -3.5 to 199.5, and 203 / 29 gives cells of 7 centred on
    // the nodes.
    std::string salida = ejecuta({"gdal_grid", "-q", "-a", "linear:nodata=-9999", "-ot", "Float64", "-zfield", "z", "-txe",
                                  c_num(x0 - paso / 2), c_num(x1 + paso / 2), "-tye", c_num(y0 - paso / 2),
                                  c_num(y1 + paso / 2), "-outsize", std::to_string(nx), std::to_string(ny), "-l", "p",
                                  d + "/p.vrt", d + "/r.tif"});
    salida += ejecuta({"gdal_translate", "-q", "-of", "XYZ", d + "/r.tif", d + "/r.xyz"});
    std::ifstream f(d + "/r.xyz");
    // Keyed by whole millimetres, because coordinates read back from text need not equal the
    // grid's doubles bit for bit. Nodes are 7 m apart, so two cannot share a key.
    std::map<std::pair<long, long>, double> ref;
    f.imbue(std::locale::classic());
    for (double x, y, z; f >> x >> y >> z;)
        if (z != -9999) ref[{std::lround(x * 1000), std::lround(y * 1000)}] = z;
    ASSERT_GT(ref.size(), 500u) << salida;
    std::int32_t comunes = 0;
    double peor = 0;
    for (std::int32_t i = 1; i <= P.nPtos; ++i) {
        const auto it = ref.find({std::lround(P.X[i] * 1000), std::lround(P.Y[i] * 1000)});
        if (it == ref.end()) continue;
        ++comunes;
        peor = std::max(peor, std::fabs(it->second - P.z[i]));
    }
    // Only nodes on the hull's edge may be in one and not the other.
    EXPECT_GT(comunes, P.nPtos * 95 / 100);
    EXPECT_GT(comunes, std::int32_t(ref.size()) * 95 / 100);
    EXPECT_LT(peor, 1e-5) << "worst of " << comunes << " nodes";
}

}  // namespace
}  // namespace vlm::terreno
