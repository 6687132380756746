// The terrain model on the plan view: the record checks, the face store, the
// colour bands cut along the class levels, and the fast contour lines
// counted level by level against a direct count.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "app/core/model/limpieza.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/render/caras_color.h"
#include "app/render/colores_cota.h"
#include "app/render/comprobaciones.h"
#include "app/render/curvado_color.h"
#include "app/render/curvado_rapido.h"
#include "app/render/estado_planta.h"
#include "app/render/geometria_vista.h"
#include "app/render/salida.h"
#include "app/render/tests/comun.h"
#include "platform/gdi/gdi_qt.h"

namespace {

using namespace vlm::render;
namespace gdi = vlm::platform;

struct Pt {
    double x, y, z;
};

class Terreno : public vlm::test_render::Render {
protected:
    void SetUp() override {
        Render::SetUp();
        Estado_Planta_Reinicia();
        Caras.Vacia();
        Paleta_Actual = t_Paleta{};
        Marcas_Limpieza = "00000000";
    }
    void TearDown() override {
        Estado_Planta_Reinicia();
        Caras.Vacia();
        Paleta_Actual = t_Paleta{};
        Render::TearDown();
    }
    void modelo(const std::vector<Pt>& ps, const std::vector<std::array<std::int32_t, 3>>& ts) {
        auto& P = Dibujo_Actual.Pt;
        vlm::test_modelo::pon_puntos(P, static_cast<int>(ps.size()));
        for (std::size_t i = 0; i < ps.size(); ++i) P.X[i + 1] = ps[i].x, P.Y[i + 1] = ps[i].y, P.z[i + 1] = ps[i].z;
        vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 1);
        vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, ts);
    }
    std::vector<const gdi::Trazo*> de(const std::string& orden) const {
        std::vector<const gdi::Trazo*> r;
        for (const auto& t : area.trazos)
            if (t.orden == orden) r.push_back(&t);
        return r;
    }
};

double area_cara(const t_Cara& c) {
    double a = 0;
    for (int i = 0; i < 4; ++i) a += c.X[i] * c.Y[(i + 1) % 4] - c.X[(i + 1) % 4] * c.Y[i];
    return std::fabs(a) / 2;
}

TEST_F(Terreno, TriangleAndTextChecksMarkWithoutChanging) {
    modelo({{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}, {0, 2, 3}, {1, 2, 9}});
    struct { std::int32_t t; bool fuera; bool marca; } casos[] = {
        {0, false, false}, {1, false, true}, {2, false, true}, {3, true, true}, {-1, true, true},
    };
    for (const auto& c : casos) {
        Marcas_Limpieza = "00000000";
        EXPECT_EQ(Triangulo_Comprueba(c.t), c.fuera) << c.t;
        EXPECT_EQ(Marcas_Limpieza, c.marca ? "00010000" : "00000000") << c.t;
    }
    std::int32_t a, b, v;
    EXPECT_TRUE(Triangulo_Vertices(0, a, b, v));
    EXPECT_FALSE(Triangulo_Vertices(2, a, b, v));
    EXPECT_EQ(Dibujo_Actual.Tr.V3[2], 9);  // the record is left as it was

    auto& T = Dibujo_Actual.TeX;
    vlm::test_modelo::pon_textos(T, {"a", "b", "", "d", "e"});
    T.TeX[1].Alto = 1;
    T.TeX[2].Alto = 0;
    T.TeX[3].Alto = 1;
    T.TeX[4].Alto = 1, T.TeX[4].CAP = 0;
    T.TeX[5].Alto = 1, T.TeX[5].CAP = 2;
    for (int i = 1; i <= 5; ++i) {
        Marcas_Limpieza = "10000000";  // a flag set earlier stays
        EXPECT_FALSE(Texto_Comprueba(i));
        EXPECT_EQ(Marcas_Limpieza, i == 1 ? "10000000" : "10100000") << i;
    }
}

TEST_F(Terreno, FaceStoreSplitsThePentagonAndClosesTheTriangle) {
    const double X[7] = {0, 1, 1, 0, -1, 0, 0}, Y[7] = {0, 0, 1, 1, 0.5, 0, 0}, Z[7] = {1, 2, 3, 4, 5, 1, 0};
    Guarda_TRI(X, Y, Z, 6, 255);
    ASSERT_EQ(Caras.Caras_N(), 2);
    EXPECT_DOUBLE_EQ(Caras[2].X[1], 0);  // P3
    EXPECT_DOUBLE_EQ(Caras[2].Y[2], 0.5);  // P4
    EXPECT_DOUBLE_EQ(Caras[2].Z[3], 1);  // P0 again
    Guarda_TRI(X, Y, Z, 4, 0xFF00);
    ASSERT_EQ(Caras.Caras_N(), 3);
    EXPECT_DOUBLE_EQ(Caras[3].X[3], Caras[3].X[0]);
    EXPECT_DOUBLE_EQ(Caras[3].Z[3], Caras[3].Z[0]);
    EXPECT_EQ(Caras[3].Color, 0xFF00);
    Guarda_TRI(X, Y, Z, 7, 1);
    Guarda_TRI(X, Y, Z, 3, 1);
    EXPECT_EQ(Caras.Caras_N(), 3);
}

// A triangle crossed below and above its middle vertex, and one lying in a
// single band, with the height palette of 16 classes over 0.5..16.5 (s = 1).
TEST_F(Terreno, BandPiecesOfATwoTriangleModel) {
    modelo({{0, 0, 0.5}, {100, 0, 2.5}, {0, 100, 4.5}, {200, 0, 16.2}, {200, 100, 16.3}, {150, 100, 16.5}},
           {{1, 2, 3}, {4, 5, 6}});
    Dibujo_Actual.Tri.Contorno = 2;
    Estado_Planta.Captura_Caras = true;
    Guarda_TRI(std::array<double, 7>{}.data(), std::array<double, 7>{}.data(), std::array<double, 7>{}.data(), 4, 1);
    Dibujo_Curvado_Color1(area, 0);
    EXPECT_EQ(Paleta_Actual.N, 16);
    // Triangle 0: bottom, quadrilateral, pentagon (two regions), quadrilateral,
    // daz triangle; triangle 1: one whole fill.
    const auto r = de("poligono");
    ASSERT_EQ(r.size(), 7u);
    const std::size_t puntos[] = {4, 5, 5, 4, 5, 4, 4};
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i]->puntos.size(), puntos[i]) << i;
    EXPECT_EQ(Estado_Planta.Curvas_Segmentos, 4);
    // The earlier face was dropped; the pieces cover the triangle exactly.
    ASSERT_EQ(Caras.Caras_N(), 7);
    double suma = 0;
    for (int i = 1; i <= 6; ++i) suma += area_cara(Caras[i]);
    EXPECT_NEAR(suma, 5000, 1e-6);
    // The pentagon's corners lie on the levels 2 and 3 and at the middle vertex.
    EXPECT_DOUBLE_EQ(Caras[3].Z[0], 3);
    EXPECT_DOUBLE_EQ(Caras[3].Z[2], 2);
    EXPECT_DOUBLE_EQ(Caras[4].Z[2], 2.5);
    // Colours: each piece by its level; the single band by its upper level 17.
    EXPECT_EQ(Caras[1].Color, Color_Cota_en_Rango(1, 16.5, 0.5));
    EXPECT_EQ(Caras[6].Color, Color_Cota_en_Rango(5, 16.5, 0.5));
    EXPECT_EQ(Caras[7].Color, Paleta_Actual.Colores[16]);
    EXPECT_EQ(r[6]->estilo.brocha.color, Paleta_Actual.Colores[16]);
}

// The list modes of a drag draw a few triangles at every step: no status
// text and no progress bar; the whole model shows both.
TEST_F(Terreno, ADragStepShowsNoStatusNorBar) {
    std::vector<std::string> etiquetas;
    int barras = 0;
    vlm::servicio_ventana().Etiqueta = [&](int, const std::string& t) {
        if (!t.empty()) etiquetas.push_back(t);
    };
    vlm::servicio_proceso().Progreso = [&](int, int, int, bool visible) { barras += visible ? 1 : 0; };
    modelo({{0, 0, 0.5}, {100, 0, 2.5}, {0, 100, 4.5}, {200, 0, 1}, {200, 100, 2}, {150, 100, 3}}, {{1, 2, 3}, {4, 5, 6}});
    Dibujo_Actual.Tri.Contorno = 2;
    Estado_Planta.Triangulos_Lista_N = 1;
    Estado_Planta.Triangulos_Lista.ReDim(1);
    Estado_Planta.Triangulos_Lista[1] = 1;
    for (std::int16_t modo : {1, 2}) {
        Dibujo_Curvado_Color1(area, modo);
        EXPECT_TRUE(etiquetas.empty()) << modo << ": " << etiquetas.front();
        EXPECT_EQ(barras, 0) << modo;
    }
    EXPECT_GT(area.Cuenta("poligono"), 0);
    Dibujo_Curvado_Color1(area, 0);
    ASSERT_FALSE(etiquetas.empty());
    EXPECT_EQ(etiquetas.front(), "Dibujando Curvado...");
    EXPECT_GT(barras, 0);
    vlm::servicio_ventana().Etiqueta = nullptr;
    vlm::servicio_proceso().Progreso = nullptr;
}

TEST_F(Terreno, BandEdgeCases) {
    // One triangle is a model (NoTri 0); none is not.
    modelo({{0, 0, 0.5}, {100, 0, 2.5}, {0, 100, 4.5}}, {{1, 2, 3}});
    Dibujo_Actual.Tri.Contorno = 2;
    Dibujo_Curvado_Color1(area, 0);
    EXPECT_GT(area.Cuenta("poligono"), 0);
    area.Borra_Trazos();
    Dibujo_Actual.Tr.NoTri = -1;
    Dibujo_Curvado_Color1(area, 0);
    EXPECT_EQ(area.trazos.size(), 0u);

    // Mode 2 paints the listed triangles whole in the background colour.
    modelo({{0, 0, 0.5}, {100, 0, 2.5}, {0, 100, 4.5}, {200, 0, 1}, {200, 100, 2}, {150, 100, 3}}, {{1, 2, 3}, {4, 5, 6}});
    Estado_Planta.Triangulos_Lista_N = 2;
    Estado_Planta.Triangulos_Lista.ReDim(2);
    Estado_Planta.Triangulos_Lista[1] = 1;
    Estado_Planta.Triangulos_Lista[2] = 7;  // not in the model: passed over
    area.BackColor = 0x123456;
    area.Borra_Trazos();
    Dibujo_Curvado_Color1(area, 2);
    ASSERT_EQ(area.Cuenta("poligono"), 1);
    EXPECT_EQ(de("poligono")[0]->estilo.brocha.color, 0x123456);
    EXPECT_DOUBLE_EQ(de("poligono")[0]->puntos[0].x, 200);

    // A flat triangle at the drawing's reference elevation has its own colour.
    Dibujos.D[1].Cb.ZEje = 2.005;
    modelo({{0, 0, 2}, {100, 0, 2.01}, {0, 100, 2.0}, {200, 0, 10}, {200, 100, 20}, {150, 100, 30}}, {{1, 2, 3}});
    area.Borra_Trazos();
    Dibujo_Curvado_Color1(area, 0);
    ASSERT_EQ(area.Cuenta("poligono"), 1);
    EXPECT_EQ(de("poligono")[0]->estilo.brocha.color, gdi::RGB(64, 129, 0));

    // A bad vertex number is marked and skipped; the good triangle is drawn.
    Dibujos.D[1].Cb.ZEje = 0;
    modelo({{0, 0, 0.49}, {100, 0, 0.5}, {0, 100, 0.505}}, {{1, 2, 0}, {1, 2, 3}});  // one band
    area.Borra_Trazos();
    Dibujo_Curvado_Color1(area, 0);
    EXPECT_EQ(area.Cuenta("poligono"), 1);
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_MDT));
    EXPECT_EQ(Dibujo_Actual.Tr.V3[0], 0);

    // A zero-size area draws nothing.
    gdi::Superficie_Grabadora nada{0, 0};
    Dibujo_Curvado_Color1(nada, 0);
    EXPECT_EQ(nada.trazos.size(), 0u);
}

TEST_F(Terreno, BandsOnAPictureFollowThePalette) {
    gdi::Superficie_Imagen img{200, 200};
    img.BackColor = 0;
    img.Cls();
    auto& z = Dibujo_Actual.Zm;
    z.EE = 1, z.Ox = 0, z.oY = 0, z.DrawY = 200;
    // A slope rising with X from 0 to 16 over 160 pixels: one band each 10 px.
    modelo({{0, 0, 0.0}, {160, 0, 16}, {160, 200, 16}, {0, 200, 0.0}}, {{1, 2, 3}, {1, 3, 4}});
    Dibujo_Actual.Tri.Contorno = 2;
    Dibujo_Curvado_Color1(img, 0);
    for (int k : {1, 5, 12}) {
        const int x = 10 * k - 5;  // the middle of band k, whose upper level is k
        EXPECT_EQ(img.GetPixel(x, 100), Color_Cota_en_Rango(k, 16, 0)) << k;
    }
    EXPECT_EQ(img.GetPixel(180, 100), 0);  // beyond the model
}

// Heights rising with X only: every contour at level L is the straight line
// x = (L - 0.05) / 0.37, so the segments of each level are found by their
// column and counted against a direct count over the triangles.
TEST_F(Terreno, FastContourSegmentsPerLevelMatchADirectCount) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-0.3, 0.3);
    const int nx = 30, ny = 20;
    std::vector<Pt> ps;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double x = i * 10 + (i > 0 && i < nx - 1 ? 10 * u(gen) : 0), y = j * 10;
            ps.push_back({x, y, 0.37 * x + 0.05});
        }
    std::vector<std::array<std::int32_t, 3>> ts;
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            const std::int32_t a = j * nx + i + 1;
            ts.push_back({a, a + 1, a + nx + 1});
            ts.push_back({a, a + nx + 1, a + nx});
        }
    modelo(ps, ts);
    gdi::Superficie_Grabadora caja{400, 300};
    auto& T = Dibujo_Actual.Tri;
    T.EquidFinas = 2, T.EquidMaestras = 10;
    Dibuja_Curvado_Rapido(caja, 0);
    std::map<int, int> por_nivel, directo;
    int maestras = 0;
    for (const auto& t : caja.trazos) {
        if (t.orden != "lineas") continue;
        ASSERT_EQ(t.puntos.size(), 2u);
        const double x = (t.puntos[0].x + t.puntos[1].x) / 2;
        const int L = static_cast<int>(std::lround((0.37 * x + 0.05) / 2)) * 2;
        ++por_nivel[L];
        if (t.estilo.pluma.ancho == 2) {
            ++maestras;
            EXPECT_EQ(L % 10, 0);
            EXPECT_EQ(t.estilo.pluma.color, 12631232);
        } else {
            EXPECT_EQ(t.estilo.pluma.color, 48383);
        }
    }
    int total = 0;
    for (const auto& t : ts) {
        double zs[3];
        for (int k = 0; k < 3; ++k) {
            zs[k] = ps[static_cast<std::size_t>(t[static_cast<std::size_t>(k)] - 1)].z;
            if (zs[k] / 2 - std::floor(zs[k] / 2) < 0.002) zs[k] += 0.001;
        }
        const double lo = std::min({zs[0], zs[1], zs[2]}), hi = std::max({zs[0], zs[1], zs[2]});
        for (int L = 0; L <= 120; L += 2)
            if (lo <= L && L < hi) ++directo[L], ++total;
    }
    EXPECT_EQ(por_nivel, directo);
    EXPECT_EQ(Estado_Planta.Curvas_Segmentos, total);
    EXPECT_GT(maestras, 0);
    EXPECT_EQ(T.EquidFinas, 2);
}

TEST_F(Terreno, FastContourCases) {
    auto& T = Dibujo_Actual.Tri;
    auto segmentos = [&](std::vector<Pt> ps) {
        modelo(ps, {{1, 2, 3}});
        area.Borra_Trazos();
        Dibuja_Curvado_Rapido(area, 0);
        return de("lineas");
    };
    // Defaults: e = 1 and M = 5 used, the fields left at 0; the colours too:
    // a redraw writes nothing into the drawing.
    EXPECT_EQ(segmentos({{0, 0, 10}, {100, 0, 10}, {0, 100, 10}}).size(), 0u);  // flat
    EXPECT_EQ(T.EquidFinas, 0);
    EXPECT_EQ(T.ColorFinas, 0);
    EXPECT_EQ(T.ColorMaestras, 0);
    // 10 and 11 are lifted: only level 11, near the highest vertex.
    auto s = segmentos({{0, 0, 10}, {100, 0, 10.5}, {0, 100, 11}});
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0]->puntos[1].y, 300 - 100 * (11 - 10.001) / (11.001 - 10.001), 1);
    // More than 1000 levels in one half: nothing for that triangle.
    T.EquidFinas = 0.001;
    EXPECT_EQ(segmentos({{0, 0, 0}, {100, 0, 1.5}, {0, 100, 2}}).size(), 0u);
    // With the bands shown every line is white; master lines still wider.
    T.EquidFinas = 1;
    T.Contorno = 1;
    s = segmentos({{0, 0, 0.5}, {100, 0, 6.5}, {0, 100, 3.5}});
    ASSERT_EQ(s.size(), 6u);
    for (auto* t : s) EXPECT_EQ(t->estilo.pluma.color, 0xFFFFFF);
    EXPECT_EQ(std::count_if(s.begin(), s.end(), [](auto* t) { return t->estilo.pluma.ancho == 2; }), 1);
    // Mode 2 erases the listed triangles in the background colour.
    T.Contorno = 0;
    Estado_Planta.Triangulos_Lista_N = 1;
    Estado_Planta.Triangulos_Lista.ReDim(1);
    Estado_Planta.Triangulos_Lista[1] = 0;
    area.BackColor = 0x0A0B0C;
    area.Borra_Trazos();
    Dibuja_Curvado_Rapido(area, 2);
    ASSERT_EQ(de("lineas").size(), 6u);
    for (auto* t : de("lineas")) EXPECT_EQ(t->estilo.pluma.color, 0x0A0B0C);
    // No model: nothing.
    Dibujo_Actual.Tr.NoTri = -1;
    area.Borra_Trazos();
    Dibuja_Curvado_Rapido(area, 0);
    EXPECT_EQ(area.trazos.size(), 0u);
}

TEST_F(Terreno, PdfOutputRepeatsBandsAndContoursUnculled) {
    // The second triangle lies far beyond the area: on paper it is drawn too.
    modelo({{0, 0, 0.5}, {100, 0, 2.5}, {0, 100, 4.5}, {5000, 0, 0.5}, {5100, 0, 2.5}, {5000, 100, 4.5}},
           {{1, 2, 3}, {4, 5, 6}});
    Dibujo_Actual.Tri.Contorno = 2;
    gdi::Superficie_Grabadora papel{4000, 3000};
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    Dibujo_Curvado_Color1(area, 0);
    const int piezas = area.Cuenta("poligono");
    Dibujo_Actual.Tri.Contorno = 0;
    Dibuja_Curvado_Rapido(area, 0);
    hdcSalida = nullptr;
    Pdf_Salida.ON = false;
    EXPECT_EQ(papel.Cuenta("region"), piezas);
    EXPECT_EQ(papel.Cuenta("lineas"), area.Cuenta("lineas"));
    // Off the page too: both triangles, so twice the pieces of one.
    area.Borra_Trazos();
    Dibujo_Actual.Tri.Contorno = 2;
    Dibujo_Curvado_Color1(area, 0);
    EXPECT_EQ(2 * area.Cuenta("poligono"), piezas);
}

}  // namespace
