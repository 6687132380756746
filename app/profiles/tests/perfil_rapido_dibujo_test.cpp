// The quick profile window's drawing on a recording surface: the frame and
// its round grid, the labels, the profile line, the band's points by colour
// mode, the segments and the statistics text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/core/model/estado.h"
#include "app/profiles/perfil_rapido_dibujo.h"
#include "common/errores.h"
#include "platform/gdi/gdi.h"

namespace {

using namespace vlm::perfiles;
using vlm::platform::RGB;
using vlm::platform::Superficie_Grabadora;

constexpr std::int32_t kGris = RGB(192, 192, 192), kCian = RGB(0, 255, 255), kVerde = RGB(0, 255, 0);

// Fills from index 1, so arr({30, 120}) puts 30 at [1] and 120 at [2].
VArray<double> arr(std::initializer_list<double> v) {
    VArray<double> a;
    a.ReDim(static_cast<std::int32_t>(v.size()));
    std::int32_t i = 1;
    for (double x : v) a[static_cast<std::size_t>(i++)] = x;
    return a;
}

// Ct1 is taken from the distances alone, so d and z must have the same length.
Perfil_Ventana perfil(std::initializer_list<double> d, std::initializer_list<double> z) {
    Perfil_Ventana v;
    v.dx1 = arr(d);
    v.Ze1 = arr(z);
    v.Ct1 = static_cast<std::int32_t>(d.size());
    return v;
}

std::set<std::string> textos(const Superficie_Grabadora& s) {
    std::set<std::string> t;
    for (const auto& x : s.trazos)
        if (x.orden == "texto") t.insert(x.texto);
    return t;
}

// Grid lines by colour: the user coordinate of each vertical (x) or
// horizontal (y) line, rounded to 1e-6.
std::set<double> lineas(const Superficie_Grabadora& s, const Perfil_Ventana& v, bool verticales, std::int32_t color) {
    // Pixels go back to user coordinates through v.Marco, so v must already have been drawn on s.
    // The rounding lets the sets be compared exactly with literals such as 20 or 49.6.
    std::set<double> r;
    for (const auto& x : s.trazos) {
        if (x.orden != "lineas" || x.estilo.pluma.color != color || x.puntos.size() != 2) continue;
        const auto& a = x.puntos[0];
        const auto& b = x.puntos[1];
        if (verticales && std::abs(a.x - b.x) < 1e-9)
            r.insert(std::round(Pixel_a_Marco_X(v.Marco, s.ScaleWidth(), a.x) * 1e6) / 1e6);
        if (!verticales && std::abs(a.y - b.y) < 1e-9)
            r.insert(std::round(Pixel_a_Marco_Y(v.Marco, s.ScaleHeight(), a.y) * 1e6) / 1e6);
    }
    return r;
}

// Errors reported while drawing are gathered in errores. The handler captures this, so TearDown
// must replace it before the fixture is destroyed.
struct Dibujo : ::testing::Test {
    std::vector<std::string> errores;
    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { errores.push_back(m); });
    }
    void TearDown() override { vlm::set_informe_errores({}); }
};

TEST_F(Dibujo, UnPerfilDe100mEntre50y60LlevaSuMarcoSuRejillaYSusDatos) {
    auto v = perfil({0, 25, 50, 75, 100}, {50, 60, 55, 52, 58});
    Superficie_Grabadora s(1200, 400);
    T_Perfiles rapido;
    Dibuja(v, s, rapido);
    ASSERT_TRUE(errores.empty());
    // Heights run from 50 to 60, and a quarter of that range, 2.5, is added above and below: 47.5
    // to 62.5, 15 in all. The outer frame leaves 0.3 more above (62.8) and 1.5 more below (46),
    // while its right edge is the length plus a twentieth, 100 + 5.
    EXPECT_DOUBLE_EQ(v.Cota_Sup, 62.5);
    EXPECT_DOUBLE_EQ(v.Cota_Inf, 47.5);
    EXPECT_DOUBLE_EQ(v.Alto_Marco, 15);
    EXPECT_NEAR(v.Marco.izq, -5.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(v.Marco.dcha, 105);
    EXPECT_DOUBLE_EQ(v.Marco.arriba, 62.8);
    EXPECT_DOUBLE_EQ(v.Marco.abajo, 46);
    EXPECT_EQ(lineas(s, v, true, kGris), (std::set<double>{0, 20, 40, 60, 80, 100}));
    // The inner lines are the multiples of 5; 47.5 and 62.5 are the limits themselves, drawn
    // though they are off that step.
    EXPECT_EQ(lineas(s, v, false, kGris), (std::set<double>{47.5, 50, 55, 60, 62.5}));
    const auto t = textos(s);
    // Height labels end in two blanks and distance labels in none, which tells 60.000 in height
    // from 60.000 along the profile.
    for (const char* e : {"0.000", "20.000", "40.000", "60.000", "80.000", "100.000", "47.500  ", "50.000  ",
                          "55.000  ", "60.000  ", "62.500  "})
        EXPECT_TRUE(t.count(e)) << e;
    // The profile line: cyan, three pixels wide, one stroke per segment.
    int cian = 0;
    for (const auto& x : s.trazos)
        if (x.orden == "lineas" && x.estilo.pluma.color == kCian) {
            ++cian;
            EXPECT_EQ(x.estilo.pluma.ancho, 3);
        }
    EXPECT_EQ(cian, 4);
    // Desnivel is highest less lowest, 60 - 50 = 10, not the difference between the ends, which
    // would be 58 - 50 = 8.
    EXPECT_EQ(v.Estadistica,
              "\r\n  Vertices =5\r\n  Longitud=100.000m.  Desnivel=10.000\r\n  Z máxima=60.000   Z mínima=50.000");
}

TEST_F(Dibujo, ElSegundoRedibujoRotulaConDosDecimalesYTrazaEnVerde) {
    auto v = perfil({0, 25, 50, 75, 100}, {50, 60, 55, 52, 58});
    Superficie_Grabadora s(1200, 400);
    T_Perfiles rapido;
    Dibuja1(v, s, rapido);
    ASSERT_TRUE(errores.empty());
    const auto t = textos(s);
    EXPECT_TRUE(t.count("100.00"));
    EXPECT_TRUE(t.count("47.50  "));
    EXPECT_FALSE(t.count("100.000"));
    int verde = 0;
    for (const auto& x : s.trazos)
        if (x.orden == "lineas" && x.estilo.pluma.color == kVerde) {
            ++verde;
            EXPECT_EQ(x.estilo.pluma.ancho, 2);
        }
    EXPECT_EQ(verde, 4);
}

// On a picture of a few hundred pixels the twentieth of the length beyond
// the profile's end is narrower than the height labels that start there:
// the right edge goes out until the widest label ends on it, the other three
// edges and the labels' places stay, and a wide picture keeps the margin.
TEST_F(Dibujo, LosRotulosDeCotaCabenEnteros) {
    // uno picks Dibuja1 over Dibuja, and ensancha says whether the right edge must go beyond the
    // usual 100 + 5.
    struct Caso {
        bool uno;
        int ancho;
        bool ensancha;
    } casos[] = {{false, 500, true}, {true, 500, true}, {false, 300, true}, {true, 300, true}, {false, 1200, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.uno) + " " + std::to_string(c.ancho));
        auto v = perfil({0, 25, 50, 75, 100}, {650, 660, 655, 652, 658});
        Superficie_Grabadora s(c.ancho, 300);
        T_Perfiles rapido;
        if (c.uno) Dibuja1(v, s, rapido);
        else Dibuja(v, s, rapido);
        ASSERT_TRUE(errores.empty());
        EXPECT_NEAR(v.Marco.izq, -5.0 / 3, 1e-9);
        EXPECT_DOUBLE_EQ(v.Marco.arriba, 662.8);
        EXPECT_DOUBLE_EQ(v.Marco.abajo, 646);
        if (c.ensancha) {
            EXPECT_GT(v.Marco.dcha, 105);
        } else {
            EXPECT_DOUBLE_EQ(v.Marco.dcha, 105);
        }
        // Where the end line is drawn, in pixels: the height labels start there.
        const double fin = Marco_a_Pixel_X(v.Marco, c.ancho, 100);
        double derecha = 0;
        int de_cota = 0;
        for (const auto& x : s.trazos) {
            if (x.orden != "texto") continue;
            // What draws of it: its trailing blanks leave no ink.
            const double borde = x.puntos[0].x + s.TextWidth(x.texto.substr(0, x.texto.find_last_not_of(' ') + 1));
            EXPECT_LE(borde, c.ancho + 1e-6) << x.texto;
            derecha = std::max(derecha, borde);
            if (x.texto.size() > 2 && x.texto.substr(x.texto.size() - 2) == "  ") {
                ++de_cota;
                EXPECT_NEAR(x.puntos[0].x, fin, 1e-9) << x.texto;
            }
        }
        EXPECT_EQ(de_cota, 5);  // 647.500, 650, 655, 660 and 662.500
        if (c.ensancha) {
            // The widest label ends on the picture's edge itself, so the frame grew just as far as
            // needed.
            EXPECT_NEAR(derecha, c.ancho, 1e-6);
        }
    }
}

TEST_F(Dibujo, UnPerfilLlanoTieneUnMetroDeMarcoYRejillaDeVeinteCentimetros) {
    auto v = perfil({0, 10}, {50, 50});
    Superficie_Grabadora s(600, 300);
    T_Perfiles rapido;
    Dibuja(v, s, rapido);
    // With no range to take a quarter of, the frame reaches half a metre on each side of 50, which
    // keeps its height above zero. The 0.2 grid gives 49.6 to 50.4, and the two limits are added
    // to it.
    EXPECT_DOUBLE_EQ(v.Cota_Sup, 50.5);
    EXPECT_DOUBLE_EQ(v.Cota_Inf, 49.5);
    EXPECT_EQ(lineas(s, v, false, kGris), (std::set<double>{49.5, 49.6, 49.8, 50, 50.2, 50.4, 50.5}));
    EXPECT_NE(v.Estadistica.find("Desnivel=0.000"), std::string::npos);
}

TEST_F(Dibujo, SinLongitudOSinVerticesSoloSeBorraLaImagenYCambianLosDatos) {
    // The first profile has two vertices only 0.0005 apart, the second a single one. Each is taken
    // by copy because drawing writes into it.
    for (auto v : {perfil({5, 5.0005}, {10, 12}), perfil({5}, {10})}) {
        Superficie_Grabadora s;
        T_Perfiles rapido;
        Dibuja(v, s, rapido);
        auto grises = [&] {
            int n = 0;
            for (const auto& x : s.trazos) n += x.orden == "lineas" && x.estilo.pluma.color == kGris;
            return n;
        };
        EXPECT_EQ(grises(), 0);
        EXPECT_EQ(s.Cuenta("texto"), 0);
        EXPECT_GE(s.Cuenta("cls"), 1);
        EXPECT_NE(v.Estadistica.find("  Vertices =" + std::to_string(v.Ct1)), std::string::npos);
        Dibuja1(v, s, rapido);
        EXPECT_EQ(grises(), 0);
    }
    EXPECT_TRUE(errores.empty());
}

TEST(Color_Punto, CadaModoDaSuColor) {
    const std::int32_t fijo = 777, capa = 4444;
    auto por_cota = [](double z) { return static_cast<std::int32_t>(z * 10); };
    // Mode 1 gives the layer's colour, modes 2 and 4 go by height, and mode 3 reads the number
    // after a capital C. That number is rounded and what follows it ignored, so C12.6x gives 13;
    // C0, a bare C, a lower-case c or a letter after the C fall back on the fixed colour. In mode
    // 2 a height of 0 gives white, not por_cota's 0. Mode 5 gives -1, and no point is drawn.
    struct Caso {
        std::int32_t modo;
        double z;
        const char* codigo;
        std::int32_t esperado;
    } casos[] = {
        {1, 12, "C255", capa},       {2, 12, "", 120},           {4, 12, "", 120},
        {2, 0, "", RGB(255, 255, 255)}, {3, 1, "C255", 255},     {3, 1, "C0", fijo},
        {3, 1, "C", fijo},           {3, 1, "c255", fijo},       {3, 1, "CA", fijo},
        {3, 1, "C12.6x", 13},        {5, 1, "C255", -1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Color_Punto_Perfil(c.modo, c.z, c.codigo, capa, fijo, por_cota), c.esperado)
            << c.modo << " " << c.codigo;
}

TEST_F(Dibujo, LosPuntosDeLaBandaSeDibujanSoloDentroDelPerfilYEnCapasVisibles) {
    // The drawing reads layers and points from this global, so the test fills it directly: layer 1
    // on with its own colour, layer 2 off.
    auto& d = Dibujo_Actual;
    d.Cp.nocap = 2;
    d.Cp.Capas.ReDim(2);
    d.Cp.Capas[1].activa = VTrue;
    d.Cp.Capas[1].Color = 1234;
    d.Cp.Capas[2].activa = VFalse;
    d.Pt.nPtos = 3;
    for (auto* a : {&d.Pt.X, &d.Pt.Y, &d.Pt.z}) a->ReDim(3);
    d.Pt.Codigo.ReDim(3);
    d.Pt.CapaP.ReDim(3);
    d.Pt.CapaP[1] = 1;  // inside, layer on
    d.Pt.CapaP[2] = 1;  // beyond the profile's end
    d.Pt.CapaP[3] = 2;  // layer off
    auto v = perfil({0, 100}, {50, 60});
    // nP1 holds each band point's index in the drawing, while Dis and Cota hold its distance and
    // height at the same position. Point 2, at 120, lies past the profile's end at 100.
    v.Puntos = 3;
    v.nP1.ReDim(3);
    for (std::int32_t i = 1; i <= 3; ++i) v.nP1[static_cast<std::size_t>(i)] = i;
    v.Dis = arr({30, 120, 40});
    v.Cota = arr({55, 56, 57});
    v.Ach = arr({1, -1, 2});
    T_Perfiles rapido;
    // Each pair is the point size set in the drawing and the ellipse's width in pixels: 0 still
    // gives 2, and 4 gives 5.
    for (auto [tamaño, ancho] : {std::pair{0, 2}, std::pair{4, 5}}) {
        d.Pun.Tamaño = tamaño;
        for (auto [modo, puntos] : {std::pair{1, 1}, std::pair{5, 0}}) {
            v.Modo_Color = modo;
            Superficie_Grabadora s(500, 300);
            Dibuja(v, s, rapido);
            std::vector<const vlm::platform::Trazo*> p;
            for (const auto& x : s.trazos)
                if (x.orden == "elipse" && x.estilo.brocha.color == 1234) p.push_back(&x);
            ASSERT_EQ(static_cast<int>(p.size()), puntos);
            if (puntos) {
                EXPECT_NEAR(p[0]->puntos[1].x - p[0]->puntos[0].x, ancho, 1e-9);
                EXPECT_NEAR((p[0]->puntos[0].x + p[0]->puntos[1].x) / 2, Marco_a_Pixel_X(v.Marco, 500, 30), 1e-9);
            }
            // Every point counts, drawn or not; the frame takes them all in.
            EXPECT_EQ(v.Estadistica.rfind("  Ptos=3\r\n", 0), 0u);
            // The length reaches the farthest band point, 120, not the profile's own 100, although
            // that point is not drawn.
            EXPECT_DOUBLE_EQ(v.Longitud, 120);
        }
    }
    // A point whose index is no longer in the drawing is reported, step "5".
    v.nP1[2] = 99;
    Superficie_Grabadora s;
    Dibuja(v, s, rapido);
    // errores has been filling since SetUp, so a count of one also shows that the earlier drawings
    // reported nothing.
    ASSERT_EQ(errores.size(), 1u);
    // Only the start is compared: 9 is Visual Basic's number for a subscript out of range, and the
    // text after it is left open.
    EXPECT_EQ(errores[0].rfind("Dibuja Perfil rapido en 5 - Error nº 9: ", 0), 0u);
}

TEST_F(Dibujo, ElSegundoRedibujoSeAjustaALosSegmentosYElPrimeroNo) {
    auto v = perfil({0, 50}, {10, 12});
    T_Perfiles rapido;
    // One segment from (-20, 0) to (80, 20), which sticks out of the 0 to 50 profile at both ends
    // and beyond its heights.
    rapido.Lin = 1;
    rapido.X1 = arr({-20});
    rapido.Y1 = arr({0});
    rapido.X2 = arr({80});
    rapido.Y2 = arr({20});
    rapido.Col.ReDim(1);
    rapido.Col[1] = 255;
    Superficie_Grabadora s(500, 300);
    Dibuja1(v, s, rapido);
    ASSERT_TRUE(errores.empty());
    EXPECT_DOUBLE_EQ(rapido.miX, -20);
    EXPECT_DOUBLE_EQ(rapido.maX, 80);
    EXPECT_DOUBLE_EQ(rapido.miY, 0);
    EXPECT_DOUBLE_EQ(rapido.maY, 20);
    EXPECT_DOUBLE_EQ(v.Longitud, 102);  // 1 % beyond each end
    EXPECT_EQ(s.Cuenta("lineas") > 0, true);
    Dibuja(v, s, rapido);
    // Dibuja works the length out again from the profile, so nothing of the wider fit stays in v.
    EXPECT_DOUBLE_EQ(v.Longitud, 50);
    // The segment is still drawn, in red, whether it fits or not.
    int rojas = 0;
    for (const auto& x : s.trazos) rojas += x.orden == "lineas" && x.estilo.pluma.color == 255;
    EXPECT_GE(rojas, 2);
}

}  // namespace
