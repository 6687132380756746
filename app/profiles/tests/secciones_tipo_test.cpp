// Typical sections of a small store made ready for the box-cut: equal
// vertex counts on each side with filler points, the filler points removed
// again without the user's selection.
#include "app/profiles/secciones_tipo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/tests/fixture_secciones.h"

namespace {

using vlm::test_modelo::pon_almacen;

struct Secciones : vlm::test_modelo::Almacen_Secciones {
    void SetUp() override {
        Almacen_Secciones::SetUp();
        Sec_Tipo_Igualadas = 0;
    }
    // The X and codes of polyline p of drawing i, in vertex order.
    static std::vector<std::pair<double, std::string>> vertices(std::int32_t i, std::int32_t p) {
        M_Dibujo_Pon(i, true);
        const auto& d = Dibujo_Actual;
        const auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
        std::vector<std::pair<double, std::string>> r;
        for (std::int32_t k = 1; k <= c.nVer; ++k) {
            const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)]);
            r.emplace_back(d.Pt.X[q], d.Pt.Codigo[q]);
        }
        return r;
    }
};

TEST_F(Secciones, IgualaLosVerticesConPuntosDeRelleno) {
    pon_almacen({{"PLANTA", "Planta"}, {"SECCION", "A"}, {"SECCION", "B"}});
    const std::int32_t a = pon(2, {{-5, 0}, {-3, 1}, {3, 1}, {5, 0}}, -500);
    const std::int32_t b = pon(3, {{9, 0}, {8, 3}, {6, 1}, {2, 1}, {-2, 1}, {-4, 1}, {-6, 0}}, -500);  // drawn right to left
    M_Dibujo_Pon(1, true);
    Sec_Tipo_Iguala_Vertices();
    EXPECT_TRUE(informes.empty());
    EXPECT_EQ(Sec_Tipo_Igualadas, -1);
    EXPECT_EQ(Dibujos.a, 1);
    using V = std::vector<std::pair<double, std::string>>;
    // A: 2 left and 2 right; B: 3 left and 4 right after its ordering.
    const V va = vertices(2, a);
    ASSERT_EQ(va.size(), 7u);
    EXPECT_EQ(va[0].first, -5);
    EXPECT_EQ(va[1].first, -3);
    EXPECT_NEAR(va[2].first, -2.999, 1e-12);
    EXPECT_EQ(va[2].second, "Ins-1");
    EXPECT_NEAR(va[3].first, 2.998, 1e-12);
    EXPECT_EQ(va[3].second, "Ins-2");
    EXPECT_NEAR(va[4].first, 2.999, 1e-12);
    EXPECT_EQ(va[4].second, "Ins-1");
    EXPECT_EQ(va[5].first, 3);
    EXPECT_EQ(va[6].first, 5);
    EXPECT_EQ(vertices(3, b).size(), 7u);  // the longest, left as it is but ordered
    EXPECT_EQ(vertices(3, b).front().first, -6);

    // One section alone: flagged, nothing padded.
    pon_almacen({{"SECCION", "C"}});
    const std::int32_t c = pon(1, {{-5, 0}, {-3, 1}, {3, 1}, {5, 0}}, -500);
    Sec_Tipo_Iguala_Vertices();
    EXPECT_EQ(Sec_Tipo_Igualadas, -1);
    EXPECT_EQ(vertices(1, c).size(), 4u);
}

TEST_F(Secciones, QuitaLosRellenosSinLaSeleccionDelUsuario) {
    pon_almacen({{"SECCION", "A"}, {"PLANTA", "Planta"}});
    const std::int32_t a = pon(1, {{-5, 0}, {-3, 1}, {-2.9, 1}, {-2.8, 1}, {3, 1}, {5, 0}}, -500,
                               {.codigos = {"", "", "Ins-1", "xIns-7", "ins-2", ""}});
    M_Dibujo_Pon(1, true);
    // The user had the axis-side point of the left edge selected.
    auto& s = Dibujo_Actual.Sel_Pun;
    s.L.ReDim(1);
    s.n = 1;
    s.L[1] = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(a)].Ver[2];
    Haz_Dibujo_Actual();
    M_Dibujo_Pon(2, true);
    Sec_Tipo_Quita_Ins();
    EXPECT_TRUE(informes.empty());
    EXPECT_EQ(Dibujos.a, 2);
    const auto v = vertices(1, a);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[1].first, -3);  // the selected point stays
    EXPECT_EQ(v[2].second, "ins-2");
}

}  // namespace
