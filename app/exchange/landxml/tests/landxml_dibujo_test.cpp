// The document made of a drawing: every point with its index as id, the
// triangles (a single one too), breaklines only from polylines of layers
// that are on and whose first vertex has a height, one group per layer.
#include "app/exchange/landxml/landxml_dibujo.h"

#include <gtest/gtest.h>

namespace {

TEST(LandXML_Dibujo, SuperficieRoturasYGruposDelDibujo) {
    t_Dibujo_Actual d;
    d.Pt.nPtos = 3;
    for (auto* v : {&d.Pt.X, &d.Pt.Y, &d.Pt.z}) v->ReDim(3);
    for (auto* v : {&d.Pt.Nmb, &d.Pt.Codigo, &d.Pt.Inform}) v->ReDim(3);
    d.Pt.CapaP.ReDim(3);
    const double p[3][3] = {{10, 20, 0}, {30, 40, 5}, {50, 60, 6}};
    for (std::size_t i = 1; i <= 3; ++i) {
        d.Pt.X[i] = p[i - 1][0], d.Pt.Y[i] = p[i - 1][1], d.Pt.z[i] = p[i - 1][2];
        d.Pt.Nmb[i] = "P" + std::to_string(i);
        d.Pt.CapaP[i] = static_cast<std::int16_t>(i == 3 ? 2 : 1);
    }
    d.Pt.Codigo[2] = "árbol";
    d.Cp.nocap = 2;
    d.Cp.Capas.ReDim(2);
    d.Cp.Capas[1] = {"Encendida", VTrue, 0, 0, 0};
    d.Cp.Capas[2] = {"Apagada", VFalse, 0, 0, 0};
    struct Pol {
        std::vector<std::int32_t> v;
        std::int32_t capa;
    };
    const std::vector<Pol> pols = {{{2, 3}, 1}, {{1, 2, 3}, 1}, {{2, 3}, 2}, {{3, 1}, 1}};
    d.Cn.NoPoli = static_cast<std::int32_t>(pols.size());
    d.Cn.Cn.ReDim(d.Cn.NoPoli);
    for (std::size_t k = 1; k <= pols.size(); ++k) {
        auto& c = d.Cn.Cn[k];
        c.nVer = static_cast<std::int32_t>(pols[k - 1].v.size());
        c.Ver.ReDim(c.nVer);
        for (std::size_t j = 0; j < pols[k - 1].v.size(); ++j) c.Ver[j + 1] = pols[k - 1].v[j];
        c.Capa = pols[k - 1].capa;
    }
    d.Tr.NoTri = 0;
    for (auto* v : {&d.Tr.V1, &d.Tr.V2, &d.Tr.V3}) v->ReDim(0);
    d.Tr.V1[0] = 1, d.Tr.V2[0] = 2, d.Tr.V3[0] = 3;

    const auto doc = vlm::landxml::Documento_de_Dibujo(d, "Obra");
    const auto& s = doc.superficie;
    ASSERT_EQ(s.puntos.size(), 3u);
    EXPECT_EQ(s.puntos[1].id, "2");
    EXPECT_EQ(s.puntos[1].p, (vlm::landxml::Punto3{40, 30, 5}));  // northing before easting
    EXPECT_EQ(s.caras, (std::vector<std::array<std::int32_t, 3>>{{0, 1, 2}}));
    std::vector<std::string> roturas;
    for (const auto& b : s.roturas) roturas.push_back(b.desc);
    EXPECT_EQ(roturas, (std::vector<std::string>{"Pol N1", "Pol N4"}));
    ASSERT_EQ(doc.grupos.size(), 2u);
    EXPECT_EQ(doc.grupos[0].nombre, "Encendida");
    ASSERT_EQ(doc.grupos[0].puntos.size(), 2u);
    EXPECT_EQ(doc.grupos[0].puntos[1].codigo, "árbol");
    EXPECT_EQ(doc.grupos[0].puntos[1].oid, "2");
    EXPECT_EQ(doc.grupos[1].nombre, "Apagada");
    EXPECT_EQ(doc.grupos[1].puntos[0].nombre, "P3");
    EXPECT_TRUE(doc.alineaciones.empty());
}

}  // namespace
