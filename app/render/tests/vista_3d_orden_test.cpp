// The 3D view's painting order: terrain triangles by depth keys, solids
// among themselves; and the slope shading the renderers fill them with.
#include "app/render/vista_3d_orden.h"

#include <cmath>

#include "app/render/colores_triangulos.h"
#include "app/render/teselas_planta.h"
#include "app/render/tests/comun.h"

namespace {

using vlm::render::En3d_Sort;

class Orden3D : public vlm::test_render::Render {
protected:
    void SetUp() override {
        Render::SetUp();
        vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 2, "Capa");
        for (int i = 0; i <= 2; ++i) Dibujo_Actual.Cp.Capas[i].activa = VTrue;
    }
    void TearDown() override {
        Vista_3D = {};
        vlm::render::Teselas_Planta = {};
        Render::TearDown();
    }
    // Points (x, y, z) from 1; one triangle per three points, in order.
    void modelo(const std::vector<std::array<double, 3>>& p) {
        auto& P = Dibujo_Actual.Pt;
        vlm::test_modelo::pon_puntos(P, int(p.size()));
        for (std::size_t i = 0; i < p.size(); ++i) {
            P.X[i + 1] = p[i][0];
            P.Y[i + 1] = p[i][1];
            P.z[i + 1] = p[i][2];
        }
        auto& T = Dibujo_Actual.Tr;
        T.NoTri = std::int32_t(p.size() / 3) - 1;
        T.V1.ReDim(T.NoTri);
        T.V2.ReDim(T.NoTri);
        T.V3.ReDim(T.NoTri);
        for (std::int32_t t = 0; t <= T.NoTri; ++t) T.V1[t] = 3 * t + 1, T.V2[t] = 3 * t + 2, T.V3[t] = 3 * t + 3;
    }
    static std::vector<std::int32_t> primeros() {
        std::vector<std::int32_t> v;
        for (std::int32_t t = 0; t <= Dibujo_Actual.Tr.NoTri; ++t) v.push_back(Dibujo_Actual.Tr.V1[t]);
        return v;
    }
};

TEST_F(Orden3D, LaAlturaMandaYAIgualAlturaElMasLejanoVaPrimero) {
    // Screen reference: the pixel of (0, -100). Triangle 1 (points 1-3) high
    // and near it; triangle 2 low and far; triangle 3 as low, nearer.
    modelo({{0, -90, 10.02}, {1, -90, 10.02}, {0, -89, 10.02},
            {300, 200, 10}, {301, 200, 10}, {300, 201, 10},
            {50, -50, 10}, {51, -50, 10}, {50, -49, 10}});
    Vista_3D.Activa = false;
    En3d_Sort();
    EXPECT_EQ(primeros(), (std::vector<std::int32_t>{1, 4, 7}));  // the view off: nothing moves
    Vista_3D.Activa = true;
    Dibujo_Actual.Sel_Tri.n = 1;
    Dibujo_Actual.Sel_Tri.L.ReDim(1);
    Dibujo_Actual.Sel_Tri.L[1] = 0;
    En3d_Sort();
    EXPECT_EQ(primeros(), (std::vector<std::int32_t>{4, 7, 1}));
    EXPECT_EQ(Dibujo_Actual.Sel_Tri.L[1], 2);  // the selection follows its triangle
    EXPECT_EQ(Dibujo_Actual.Tr.V1.UBound(), 2);
}

TEST_F(Orden3D, UnTrianguloQuedaComoEstaYLosSolidosSeOrdenanEntreSi) {
    modelo({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
    Vista_3D.Activa = true;
    En3d_Sort();
    EXPECT_EQ(primeros(), (std::vector<std::int32_t>{1}));
    // Three solids: far, near, and one on a layer that is off (not moved).
    auto& P = Dibujo_Actual.Pt;
    vlm::test_modelo::pon_puntos(P, 6);
    const double xy[6][2] = {{390, 290}, {392, 290}, {200, 150}, {202, 150}, {0, 0}, {2, 0}};
    for (int i = 0; i < 6; ++i) P.X[i + 1] = xy[i][0], P.Y[i + 1] = xy[i][1], P.z[i + 1] = 0;
    auto& C = Dibujo_Actual.Cn;
    C.NoPoli = 3;
    C.Cn.ReDim(3);
    for (int i = 1; i <= 3; ++i) {
        auto& c = C.Cn[i];
        c.nVer = 2;
        c.Ver.ReDim(2);
        c.Ver[0] = -71;
        c.Ver[1] = 2 * i - 1;
        c.Ver[2] = 2 * i;
        c.Capa = i == 3 ? 2 : 1;
    }
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    Vista_3D.Activa = false;
    vlm::render::En3d_Sort_Solido();
    // Nearer to the middle pixel (200, 150) first.
    EXPECT_EQ(C.Cn[1].Ver[1], 3);
    EXPECT_EQ(C.Cn[2].Ver[1], 1);
    EXPECT_EQ(C.Cn[3].Ver[1], 5);
}

// A large model is sorted on threads, in ranges merged pairwise: the order,
// the selection and the layers per slot are those of the one sort, also
// where many keys are equal (flat rows, heights in steps) and a range
// boundary falls among them, and with a triangle on no point.
TEST_F(Orden3D, EnHilosElMismoOrdenQueEnUnHilo) {
    constexpr int lado = 40;
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    vlm::test_modelo::pon_puntos(P, lado * lado);
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i) {
            const auto k = std::size_t(j * lado + i + 1);
            P.X[k] = i;
            P.Y[k] = j;
            P.z[k] = j < lado / 2 ? 5 : std::floor((i + j) / 7.0);
        }
    std::vector<std::array<std::int32_t, 3>> ts;
    for (int j = 0; j + 1 < lado; ++j)
        for (int i = 0; i + 1 < lado; ++i) {
            const std::int32_t a = j * lado + i + 1;
            ts.push_back({a, a + 1, a + lado + 1});
            ts.push_back({a, a + lado + 1, a + lado});
        }
    ts[100][1] = lado * lado + 9;
    auto& Z = D.Zm;
    Z.EE = 0.1, Z.Ox = -2, Z.oY = -2, Z.DrawY = 420, Z.Def_Vert = 1;
    Vista_3D.Activa = true;
    const auto nt = std::int32_t(ts.size());
    struct Resultado {
        std::vector<std::int32_t> v, capas;
        std::int32_t sel;
    };
    auto ordena = [&](std::int64_t umbral, int hilos) {
        vlm::test_modelo::pon_triangulos(D.Tr, ts);
        D.Capa_Tri.ReDim(nt);
        for (std::int32_t t = 0; t < nt; ++t) D.Capa_Tri[std::size_t(t) + 1] = 1 + t % 5;
        D.Sel_Tri.n = 1;
        D.Sel_Tri.L.ReDim(1);
        D.Sel_Tri.L[1] = 777;
        vlm::render::Teselas_Planta.Umbral = umbral;
        vlm::render::Teselas_Planta.Hilos = hilos;
        En3d_Sort();
        Resultado r;
        for (std::int32_t t = 0; t < nt; ++t)
            for (const auto* V : {&D.Tr.V1, &D.Tr.V2, &D.Tr.V3}) r.v.push_back((*V)[std::size_t(t)]);
        for (std::int32_t t = 0; t <= nt; ++t) r.capas.push_back(D.Capa_Tri[std::size_t(t)]);
        r.sel = D.Sel_Tri.L[1];
        return r;
    };
    const Resultado uno = ordena(std::int64_t{1} << 40, 1);
    EXPECT_NE(uno.v[0], 1);  // the sort moved the triangles
    for (const int hilos : {2, 3, 5, 8}) {
        const Resultado varios = ordena(1, hilos);
        EXPECT_EQ(varios.v, uno.v) << hilos;
        EXPECT_EQ(varios.capas, uno.capas) << hilos;
        EXPECT_EQ(varios.sel, uno.sel) << hilos;
    }
}

TEST_F(Orden3D, ElSombreadoOscureceSegunLaPendiente) {
    struct Caso {
        double dz;     // rise per metre in X
        double factor;
        std::int32_t rojo;
    } casos[] = {{0, 1, 255}, {1, 1, 180}, {1, 2, 114}};
    vlm::render::En3D_Exagera() = 1;
    for (const auto& c : casos) {
        std::int32_t color = 255;
        EXPECT_EQ(vlm::render::En3D_Sombra_Triangulo(0, 0, 0, 1, 0, c.dz, 0, 1, 0, color, c.factor), c.rojo)
            << c.dz << " " << c.factor;
    }
    std::int32_t negro = 0;  // a base colour of 0 is pure red, written back
    EXPECT_EQ(vlm::render::En3D_Sombra_Triangulo(0, 0, 0, 1, 0, 0, 0, 1, 0, negro, 1), 255);
    EXPECT_EQ(negro, 255);
}

}  // namespace
