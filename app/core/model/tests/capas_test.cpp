#include "app/core/model/capas.h"
#include "app/core/model/tests/fixture_modelo.h"

using namespace vlm::test_modelo;

namespace {

// Layers named as given (1..n), one point on each listed layer, one polyline
// and one text on the layers given for them.
void pon_capas(const std::vector<std::string>& nombres, const std::vector<int>& puntos, const std::vector<int>& polis = {},
               const std::vector<int>& textos = {}) {
    auto& d = Dibujo_Actual;
    d.Cp.nocap = static_cast<std::int32_t>(nombres.size());
    d.Cp.Capas.ReDim(d.Cp.nocap);
    d.Cp.Capas[0].Nombre = "propiedades";
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        d.Cp.Capas[i + 1] = udt_capa{nombres[i], VTrue, static_cast<std::int32_t>(100 + i), 0, 0};
    }
    vlm::test_modelo::pon_puntos(d.Pt, static_cast<int>(puntos.size()));
    for (std::size_t i = 0; i < puntos.size(); ++i) d.Pt.CapaP[i + 1] = static_cast<std::int16_t>(puntos[i]);
    std::vector<udt_Conexion> ps;
    for (int c : polis) ps.push_back(vlm::test_modelo::polilinea({1}, 0, c));
    vlm::test_modelo::pon_polis(d.Cn, ps);
    d.TeX.NoTex = static_cast<std::int32_t>(textos.size());
    d.TeX.TeX.ReDim(d.TeX.NoTex);
    for (std::size_t i = 0; i < textos.size(); ++i) d.TeX.TeX[i + 1].CAP = static_cast<std::int16_t>(textos[i]);
}

std::vector<std::string> nombres_capas() {
    std::vector<std::string> v;
    for (std::int32_t i = 1; i <= Dibujo_Actual.Cp.nocap; ++i) v.push_back(Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(i)].Nombre);
    return v;
}

struct Vista : vlm::Vista_Capas {
    std::vector<vlm::Item_Capa> items;
    std::string principal;
    std::int32_t color_texto = 0;
    void Limpia() override { items.clear(); }
    void Añade(const vlm::Item_Capa& i) override { items.push_back(i); }
    void Capa_Principal(const std::string& n, std::int32_t ct, std::int32_t) override {
        principal = n;
        color_texto = ct;
    }
};

}  // namespace

using Capas_Modelo = Modelo;

TEST_F(Capas_Modelo, MergeSameNamesRenumbersEntitiesAndCurrentLayer) {
    pon_capas({"A", "B", "A", "C", "B"}, {1, 2, 3, 4, 5}, {3, 4}, {5});
    Dibujo_Actual.Capa_Actual = 4;
    bool callado = true;
    Capas_Agrupar_iguales(callado);
    EXPECT_EQ(nombres_capas(), (std::vector<std::string>{"A", "B", "C"}));
    const auto& p = Dibujo_Actual.Pt.CapaP;
    EXPECT_EQ((std::vector<std::int16_t>{p[1], p[2], p[3], p[4], p[5]}), (std::vector<std::int16_t>{1, 2, 1, 3, 2}));
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Capa, 1);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[2].Capa, 3);
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[1].CAP, 2);
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 3);  // old layer 4 "C"
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[0].Nombre, "propiedades");
    EXPECT_TRUE(guion.cajas.llamadas.empty());
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].col, 0);
}

TEST_F(Capas_Modelo, MergeAnsweredYesKeepsColoursAndCancelChangesNothing) {
    pon_capas({"A", "A"}, {1, 2}, {2}, {2});
    Dibujo_Actual.TeX.TeX[1].Color = 7;
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    bool callado = false;
    Capas_Agrupar_iguales(callado);
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt.rfind("Se han agruparan1 capas con el mismo nombre\r\n\r\n", 0), 0u);
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[1].Color, 101);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].col, 101);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 1);
    pon_capas({"A", "A"}, {1, 2});
    guion.cajas.respuestas.push_back(vlm::platform::resp::Cancel);
    Capas_Agrupar_iguales(callado);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 2);
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[2], 2);
}

TEST_F(Capas_Modelo, DeleteEmptyLayers) {
    pon_capas({"a", "b", "c", "d"}, {3, 3}, {3}, {3});
    Dibujo_Actual.Capa_Actual = 3;
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    bool inter = true, sin = true;
    Capas_eliminar_vacias(inter, sin);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "Hay 3 capas vacias.\r\n¿ Quieres eliminarlas ?");
    EXPECT_EQ(nombres_capas(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[1], 1);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Capa, 1);
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[1].CAP, 1);
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 1);
    // Every layer empty: nothing is deleted.
    pon_capas({"a", "b"}, {});
    inter = false;
    Capas_eliminar_vacias(inter, sin);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 2);
}

TEST_F(Capas_Modelo, DeleteRefusesOutOfRangeLayersBeforeChangingAnything) {
    pon_capas({"a", "b"}, {2, 9});
    bool inter = false, sin = true;
    Capas_eliminar_vacias(inter, sin);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Capas eliminar vacias - Error nº 9", 0), 0u);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 2);
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[1], 2);
}

TEST_F(Capas_Modelo, ListRefreshFillsItemsCountsAndTooltip) {
    Vista v;
    vlm::servicio_ventana().capas = &v;
    pon_capas({"A", "B"}, std::vector<int>(12, 1), {1, 1, 1}, {1, 1});
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    Dibujo_Actual.Capa_Actual = 2;
    Vista_Estado.Capa_Aplicada = 1;
    Dibujo_Actual.Cp.Capas[1].tiplin = 2;
    bool b = false;
    // The applied layer's points, polylines and texts are all hidden.
    Dibujo_Actual.Pun.DibujaPtos = 0, Dibujo_Actual.Pols.DibujaPol = 0, Dibujo_Actual.Pun.posNum = 0;
    CAPAS_ACTUALIZA(b);
    EXPECT_FALSE(b);
    Dibujo_Actual.Pols.DibujaPol = 1;
    CAPAS_ACTUALIZA(b);
    EXPECT_TRUE(b);
    ASSERT_EQ(v.items.size(), 2u);
    EXPECT_EQ(v.items[0].tooltip, "Pun=12  Pol=3Tex=2");
    EXPECT_EQ(v.items[0].icono, 35);
    EXPECT_EQ(v.items[1].icono, 33);
    EXPECT_EQ(v.items[1].tooltip, "Capa vacía");
    EXPECT_EQ(v.items[1].sub[1], "");
    // The swatch is a line in the layer's style, never a glyph of a font the system may lack.
    EXPECT_EQ(v.items[0].sub[0], "");
    EXPECT_EQ(v.items[0].tiplin, 2);
    EXPECT_EQ(Cuentas_Capas[1].Polis, 3);
    EXPECT_EQ(v.principal, "B");
    EXPECT_EQ(v.color_texto, 255);
    // No layer: "Puntos" in yellow, current.
    pon_capas({}, {});
    CAPAS_ACTUALIZA(b);
    ASSERT_EQ(v.items.size(), 1u);
    EXPECT_EQ(v.items[0].nombre, "Puntos");
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].Color, 65535);
    EXPECT_EQ(v.items[0].icono, 36);
}

// A survey's points are counted per layer in ranges: every point is counted
// once, on its own layer, whatever range it falls in; layer numbers out of
// the table (negative, beyond nocap) count nowhere, 0 is not shown.
TEST_F(Capas_Modelo, ListRefreshCountsEveryPointOfASurvey) {
    Vista v;
    vlm::servicio_ventana().capas = &v;
    const int n = 200'003;
    std::vector<int> capas(n);
    for (int i = 1; i <= n; ++i) capas[static_cast<std::size_t>(i - 1)] = i % 6 - 1;  // -1 .. 4 in turn
    pon_capas({"A", "B", "C"}, capas);
    bool b = false;
    CAPAS_ACTUALIZA(b);
    // Points i of 1..n with i % 6 == r, for r of 1..5: (n - r) / 6 + 1.
    for (int capa = 1; capa <= 3; ++capa) {
        const int r = capa + 1;
        EXPECT_EQ(Cuentas_Capas[static_cast<std::size_t>(capa)].Puntos, (n - r) / 6 + 1) << capa;
    }
    EXPECT_EQ(Cuentas_Capas[0].Puntos, 0);
    ASSERT_EQ(v.items.size(), 3u);
    EXPECT_EQ(v.items[2].sub[1], std::to_string((n - 4) / 6 + 1));
}

// The refresh clears the pending mark, so the view does not rebuild the list
// again on every redraw; a negative current layer is reported (error 9), not
// read from the table, and leaves the mark for the next refresh.
TEST_F(Capas_Modelo, ListRefreshClearsThePendingMarkAndRefusesANegativeLayer) {
    Vista v;
    vlm::servicio_ventana().capas = &v;
    pon_capas({"A", "B"}, {1, 2});
    Dibujo_Actual.Capa_Actual = 2;
    Capas_Lista_Pendiente = true;
    bool b = false;
    CAPAS_ACTUALIZA(b);
    EXPECT_FALSE(Capas_Lista_Pendiente);
    EXPECT_TRUE(informes.empty());
    Dibujo_Actual.Capa_Actual = -1;
    Capas_Lista_Pendiente = true;
    CAPAS_ACTUALIZA(b);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0], "CAPAS_ACTUALIZA en  - Error nº 9: Subscript out of range");
    EXPECT_TRUE(Capas_Lista_Pendiente);
    EXPECT_EQ(v.items.size(), 2u);
}
