// Grade lines on the view, on a recording surface of one world unit per
// pixel: the curves of a parabolic-curve polyline in red, the vertex labels
// thinned to one per 135 pixels, and the grades of the long segments.
#include "app/render/rasante_vista.h"

#include <string>
#include <vector>

#include "app/render/polilineas.h"
#include "app/render/textos.h"
#include "app/render/tests/comun.h"
#include "app/roads/rasante/acuerdos_verticales.h"
#include "common/registro.h"
#include <cmath>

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
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[2], "Kv= 250");  // the redraw writes nothing back
}

}  // namespace

namespace {

class Taludes_Vista : public Rasante_Vista {
protected:
    void SetUp() override {
        Rasante_Vista::SetUp();
        vlm::render::Instala_Textos();  // the labels go through the text painter
        Dibujo_Actual.Zm.EE = 0.02;     // 0.2 units of text are 16 pixels
    }
    static void taludes(const char* di, const char* ti, const char* dd, const char* td) {
        R_Grabar_un_dato_en_Win("Velmora", "Seccion Tipo", "Talud desmonte Iz H/V", std::string_view(di));
        R_Grabar_un_dato_en_Win("Velmora", "Seccion Tipo", "Talud Terraplen Iz H/V", std::string_view(ti));
        R_Grabar_un_dato_en_Win("Velmora", "Seccion Tipo", "Talud desmonte Dc H/V", std::string_view(dd));
        R_Grabar_un_dato_en_Win("Velmora", "Seccion Tipo", "Talud Terraplen Dc H/V", std::string_view(td));
    }
    int punteadas() const {
        int n = 0;
        for (const auto& t : area.trazos)
            n += t.orden == "lineas" && t.estilo.pluma.estilo == vlm::platform::PS_DOT && t.estilo.pluma.color == 255 &&
                 t.estilo.pluma.ancho == 3;
        return n;
    }
};

// The four slopes are drawn from the platform edges to their ends 6 units
// along them, whichever end of the section is higher; the section's own
// points stay where they were built, on this redraw and the next.
TEST_F(Taludes_Vista, LosTaludesSeDibujanDesdeLosBordesYLaSeccionSeQuedaComoEra) {
    taludes("3/2", "3/2", "3/2", "3/2");
    const double y1s[] = {0, 1.5, 0}, yns[] = {0, 0, 0.5};
    const double u = 3 / std::sqrt(13.0), w = 2 / std::sqrt(13.0);  // the unit slope 3 across, 2 up
    // Cut and fill ends on each side, worked by hand.
    const double fin[4][2] = {{-5 - 6 * u, 1 + 6 * w}, {-5 - 6 * u, 1 - 6 * w}, {5 + 6 * u, 1 + 6 * w}, {5 + 6 * u, 1 - 6 * w}};
    for (std::size_t c = 0; c < 3; ++c) {
        area.Borra_Trazos();
        rasante({{-10, y1s[c]}, {-5, 1}, {5, 1}, {10, yns[c]}}, -500);
        const auto antes = Dibujo_Actual.Pt;
        Dibuja_Polilinea1(area, 0, 0);
        Dibuja_Polilinea1(area, 0, 0);
        EXPECT_EQ(Dibujo_Actual.Pt, antes) << "case " << c;
        std::vector<vlm::platform::PuntoD> extremos;
        for (const auto& t : area.trazos)
            if (t.orden == "lineas" && t.estilo.pluma.estilo == vlm::platform::PS_DOT && t.puntos.size() == 2)
                extremos.push_back(t.puntos[0]);
        ASSERT_EQ(extremos.size(), 8u) << "case " << c;  // four slopes, twice
        for (const auto& f : fin) {
            int n = 0;
            for (const auto& e : extremos)
                n += std::abs(e.x - vlm::Pantalla_X(f[0])) <= 1 && std::abs(e.y - vlm::Pantalla_Y(f[1])) <= 1;
            EXPECT_EQ(n, 2) << "case " << c << ", end " << f[0] << " " << f[1];
        }
    }
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(punteadas(), 4);
    EXPECT_EQ(empiezan("Talud Desmonte 3/2"), 2);
    EXPECT_EQ(empiezan("Talud Terraplen 3/2"), 2);
    int tres = 0, dos = 0;
    for (const auto& t : textos()) tres += t == "3", dos += t == "2";
    EXPECT_EQ(tres, 4);
    EXPECT_EQ(dos, 4);
}

TEST_F(Taludes_Vista, UnTaludMalEscritoSeDejaSinAviso) {
    taludes("1/2", "3/0", "1/2", "2/1");
    rasante({{-10, 0}, {-5, 1}, {5, 1}, {10, 0}}, -500);
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(punteadas(), 3);
    EXPECT_TRUE(guion.cajas.llamadas.empty());
    EXPECT_EQ(Dibujo_Actual.Pt.X[1], -10);  // its fill end stays where it was
    // Three vertices: no slopes at all.
    area.Borra_Trazos();
    rasante({{-5, 1}, {0, 1}, {5, 1}}, -500);
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(punteadas(), 0);
}

}  // namespace
