/*
 * Runs the polyline properties dialog on scripted answers and checks the rows it showed and what
 * it left in the drawing. Each test puts points and a polyline into the shared Dibujo_Actual,
 * queues an answer in guion and then calls Propiedades_Polilíneas1. The answer must be queued
 * before the call that uses it.
 */
#include "app/core/entities/polilineas_propiedades.h"

#include "app/core/entities/tests/fixture_dibujo.h"

using vlm::test_dibujo::Dibujo;

namespace {

class PropiedadesPol : public Dibujo {
protected:
    // Keys are the dialog's row numbers, the same indices as in filas_vistas; a row left out
    // counts as not touched by the user.
    void acepta(std::map<int, std::int32_t> elegidos, std::map<int, std::int32_t> colores = {},
                std::map<int, std::string> textos = {}) {
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.elegidos = std::move(elegidos);
        r.colores = std::move(colores);
        r.textos = std::move(textos);
        guion.propiedades.push_back(r);
    }
};

TEST_F(PropiedadesPol, LasFilasDelDialogo) {
    puntos(4, 2);
    // Corners (0,0), (10,0), (10,10), (0,10): a square of side 10, hence the 100 m2 and 40 m
    // below.
    for (int i = 1; i <= 4; ++i) punto_en(i, i == 2 || i == 3 ? 10 : 0, i >= 3 ? 10 : 0, i);
    Dibujo_Actual.Pt.CapaP[1] = 2;
    std::int32_t p = polilinea({1, 2, 3, 4, 1}, -603);
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    Propiedades_Polilíneas1(p);
    ASSERT_EQ(guion.filas_vistas.size(), 1u);
    const auto& f = guion.filas_vistas[0];
    EXPECT_EQ(f[2].ItemDefecto, 11);  // -603 opens as "Eje en Planta"
    EXPECT_EQ(f[4].Text, "5");
    EXPECT_NE(f[6].Text.find("100.00 m2"), std::string::npos);
    EXPECT_NE(f[7].Text.find("40.000 m"), std::string::npos);
    EXPECT_EQ(f[15].ItemDefecto, 1);  // closed
    EXPECT_EQ(f[16].Label, "Pasar 2ptos a su capa");  // the closing point counts twice
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], -603);  // cancelled: untouched
}

TEST_F(PropiedadesPol, UnTipoSinFilaSeConservaAlCambiarElColor) {
    puntos(3);
    for (int codigo : {-3012, -4001, -71, -401, 150, -603}) {
        // Emptying the table makes each new polyline number 1 again, which the checks read.
        Dibujo_Actual.Cn = {};
        std::int32_t p = polilinea({1, 2, 3}, codigo);
        // Row 2, the kind, is left unanswered, so the code must survive; row 12 item 2 takes the
        // colour from row 13.
        acepta({{12, 2}}, {{13, 255}});
        Propiedades_Polilíneas1(p);
        EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], codigo);
        EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].col, 255);
    }
    // Choosing a kind stores its code.
    std::int32_t p = 1;
    acepta({{2, 7}, {12, 1}});
    Propiedades_Polilíneas1(p);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], -100);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].col, 0);
}

TEST_F(PropiedadesPol, PerimetroDelMDTSoloCerradaYLuegoSeCierra) {
    puntos(3, 2);
    std::int32_t p = polilinea({1, 2, 3}, 150, 0);
    // Kind and closing come in one answer: the kind is judged while the polyline is still open.
    acepta({{2, 8}, {15, 1}});
    Propiedades_Polilíneas1(p);
    const auto& c = Dibujo_Actual.Cn.Cn[1];
    EXPECT_EQ(c.Ver[0], 0);  // the pipe code went (above 7), the perimeter was refused
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3, 1}));  // then closed
    EXPECT_EQ(c.Capa, 1);  // layer 0 opened as the first layer
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "La polilínea no está cerrada");
    // The same kind is accepted now, as the ring ends on its first point.
    acepta({{2, 8}});
    Propiedades_Polilíneas1(p);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], -200);
}

TEST_F(PropiedadesPol, PuntosASuCapaYAbrir) {
    puntos(3, 2);
    std::int32_t p = polilinea({1, 2, 3, 1}, 0, 2);
    // Row 15 item 2 opens the ring by dropping the repeated last vertex.
    acepta({{10, 2}, {15, 2}}, {}, {{16, "Si"}});
    Propiedades_Polilíneas1(p);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3}));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Dibujo_Actual.Pt.CapaP[i], 2);
}

}  // namespace
