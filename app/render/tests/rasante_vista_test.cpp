// Grade lines on the view, on a recording surface of one world unit per
// pixel: the curves of a parabolic-curve polyline in red, the vertex labels
// thinned to one per 135 pixels, and the grades of the long segments.
#include "app/render/rasante_vista.h"

#include <string>
#include <vector>

#include "app/render/polilineas.h"
#include "app/render/tests/comun.h"
#include "app/roads/rasante/acuerdos_verticales.h"

namespace {

class Rasante_Vista : public vlm::test_render::Render {
protected:
    void SetUp() override {
        Render::SetUp();
        vlm::render::Instala_Rasante_Vista();
        vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 3);
        for (int c = 1; c <= 3; ++c) Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(c)].activa = VTrue;
        Dibujo_Actual.Capa_Actual = 1;
    }
    void TearDown() override {
        vlm::rasante::Curvas_Verticales_Reinicia();
        Render::TearDown();
    }
    // A grade line of code tipo through (x, y) with the codes given.
    void rasante(const std::vector<std::pair<double, double>>& v, std::int32_t tipo,
                 const std::vector<std::string>& codigos = {}) {
        auto& P = Dibujo_Actual.Pt;
        vlm::test_modelo::pon_puntos(P, static_cast<int>(v.size()));
        std::vector<std::int32_t> ver;
        for (std::size_t k = 0; k < v.size(); ++k) {
            P.X[k + 1] = v[k].first;
            P.Y[k + 1] = v[k].second;
            P.Codigo[k + 1] = k < codigos.size() ? codigos[k] : "";
            ver.push_back(static_cast<std::int32_t>(k + 1));
        }
        vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea(ver, tipo)});
    }
    std::vector<std::string> textos() const {
        std::vector<std::string> r;
        for (const auto& t : area.trazos)
            if (t.orden == "texto") r.push_back(t.texto);
        return r;
    }
    // The 2-pixel circles at the curves' tangent points.
    int circulos() const {
        int n = 0;
        for (const auto& t : area.trazos)
            n += t.orden == "elipse" && t.puntos.size() == 2 && t.puntos[1].x - t.puntos[0].x == 4;
        return n;
    }
    int empiezan(const std::string& p) const {
        int n = 0;
        for (const auto& t : textos()) n += t.rfind(p, 0) == 0;
        return n;
    }
};

TEST_F(Rasante_Vista, RotulosDeVerticesYPendientes) {
    // Vertex 2 lies 100 px after vertex 1: no label; vertex 4 is coded "/".
    rasante({{10, 100}, {110, 120}, {300, 110}, {480, 150}, {500, 150}, {520, 140}}, -400,
            {"", "", "", "/", "", ""});
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(empiezan(" V- 1"), 1);
    EXPECT_EQ(empiezan(" V- 2"), 0);
    EXPECT_EQ(empiezan(" V- 3"), 1);
    EXPECT_EQ(empiezan(" V- 4"), 0);
    EXPECT_EQ(empiezan(" V- 5"), 1);  // 135 px after vertex 3, the last labelled
    EXPECT_EQ(empiezan(" V- 6"), 1);  // the last always
    // Grades only on segments over 54 px: 100, 190 and 180 px long.
    std::vector<std::string> pendientes;
    for (const auto& t : textos())
        if (!t.empty() && t.back() == '%') pendientes.push_back(t);
    EXPECT_EQ(pendientes, (std::vector<std::string>{"20.00%", "-5.26%", "22.22%"}));
    EXPECT_EQ(circulos(), 0);  // no curves, no tangent-point circles

    // A grade alignment gets its grades alone.
    area.Borra_Trazos();
    Dibujo_Actual.Cn.Cn[1].Ver[0] = -401;
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(empiezan(" V-"), 0);
    EXPECT_EQ(empiezan("20.00%"), 1);
}

TEST_F(Rasante_Vista, CurvasEnRojoConSusPuntosDeTangencia) {
    rasante({{0, 100}, {100, 140}, {200, 100}}, -2, {"", "Kv= 250", ""});
    Dibuja_Polilinea1(area, 0, 0);
    const vlm::platform::Trazo* roja = nullptr;
    for (const auto& t : area.trazos)
        if (t.orden == "lineas" && t.estilo.pluma.color == 255 && t.estilo.pluma.ancho == 4) roja = &t;
    ASSERT_NE(roja, nullptr);
    // Kv 250 over a change of grade of 0.8: one curve from end to end, sampled every half unit.
    EXPECT_GT(roja->puntos.size(), 100u);
    EXPECT_EQ(empiezan("T.S. ZR= "), 1);
    EXPECT_EQ(empiezan("T.E. ZR= "), 1);
    EXPECT_EQ(circulos(), 2);
    // The vertex labels are the curve table's; vertex 2 is too close to be labelled.
    EXPECT_EQ(empiezan(" V-1 "), 1);
    EXPECT_EQ(empiezan(" V-2 "), 0);
    EXPECT_EQ(empiezan(" V-3 "), 1);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[2], "Kv= 250.00");
}

}  // namespace
