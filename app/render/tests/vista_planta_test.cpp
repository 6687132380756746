// The view transforms, the extents and the fit to them, and the points and
// origin mark painted into an offscreen picture.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/core/model/extension_dibujo.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/limpieza.h"
#include "app/render/teselas_planta.h"
#include "app/render/tests/comun.h"
#include "app/render/triangulos.h"
#include "app/render/vista_3d.h"
#include "app/render/vista_planta.h"
#include "platform/gdi/gdi_qt.h"

namespace {

using vlm::render::Dibuja_Puntos_1;
using vlm::render::MaximosyMinimos;
using vlm::test_modelo::pon_capas;
using vlm::test_modelo::pon_puntos;
using vlm::test_modelo::pon_textos;
using vlm::test_modelo::pon_triangulos;

class Vista : public vlm::test_render::Render {
protected:
    void capas(int n) {
        pon_capas(Dibujo_Actual.Cp, n);
        for (int i = 0; i <= n; ++i) Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(i)].activa = VTrue;
        muestra(1, 1, 1, 1);
    }
    // The drawing's display switches: points, polylines, texts, triangles.
    static void muestra(int puntos, int polis, int textos, int triangulos) {
        auto& D = Dibujo_Actual;
        D.Pun.DibujaPtos = puntos, D.Pols.DibujaPol = polis, D.Pun.posNum = textos;
        D.Tri.DibujarTrianulos = triangulos, D.Tri.DibujarCurvado = 0;
    }
};

TEST_F(Vista, TransformsFloorClampAndOverflow) {
    auto& z = Dibujo_Actual.Zm;
    z.EE = 2, z.Ox = 10, z.oY = 20, z.DrawY = 300, z.Def_Vert = 1;
    struct { double X; std::int32_t px; } xs[] = {
        {10, 0}, {10 + 2.5 * 2, 2}, {10 - 0.5 * 2, -1}, {10 + 40000.0 * 2, 32000},
        {10 - 40000.0 * 2, -32000}, {10 + 32000.0 * 2, 32000}, {10 + 32001.0 * 2, 32000},
        {10 + 5e9 * 2, 0}, {10 - 5e9 * 2, 0},
    };
    for (const auto& c : xs) EXPECT_EQ(vlm::Pantalla_X(c.X), c.px) << c.X;
    EXPECT_EQ(vlm::Pantalla_Y(20), 300);
    EXPECT_EQ(vlm::Pantalla_Y(20 + 1e12), 0);  // beyond 32 bits: 0, not the clamp
    EXPECT_EQ(vlm::Pantalla_Y(20 - 40000.0 * 2), 32000);
    const std::int32_t uno = 300 - vlm::Pantalla_Y(20 + 20);
    z.Def_Vert = 2;
    EXPECT_EQ(300 - vlm::Pantalla_Y(20 + 20), 2 * uno);
    z.EE = 0;
    EXPECT_EQ(vlm::Pantalla_X(123), 0);
    EXPECT_EQ(vlm::Pantalla_Y(123), 0);
}

struct Caso_Extension {
    const char* clase;
    double MinX, MaxX, MinY, MaxY, LonX, LonY, Ox, oY;
};

// A look at the extents writes nothing: a drawing without layers keeps none.
TEST_F(Vista, EmptyDrawingGetsTheDefaultWindowAndNoLayer) {
    const Caso_Extension casos[] = {
        {"PLANTA", -5, 60, -5, 30, 71.5, 38.5, -8.25, -6.75},
        {"SECCION", -10, 10, -2, 6, 22, 8.8, -11, -2.4},
    };
    for (const auto& c : casos) {
        vlm::Estado_Reinicia();
        Dibujos.D[1].CLASE = c.clase;
        MaximosyMinimos();
        const auto& z = Dibujo_Actual.Zm;
        SCOPED_TRACE(c.clase);
        EXPECT_DOUBLE_EQ(z.MinX, c.MinX);
        EXPECT_DOUBLE_EQ(z.MaxX, c.MaxX);
        EXPECT_DOUBLE_EQ(z.MinY, c.MinY);
        EXPECT_DOUBLE_EQ(z.MaxY, c.MaxY);
        EXPECT_NEAR(z.LonX, c.LonX, 1e-9);
        EXPECT_NEAR(z.LonY, c.LonY, 1e-9);
        EXPECT_NEAR(z.Ox, c.Ox, 1e-9);
        EXPECT_NEAR(z.oY, c.oY, 1e-9);
        EXPECT_TRUE(es_cierto(z.PasaMaxMin));
        EXPECT_EQ(Dibujo_Actual.Cp.nocap, 0);
    }
}

// The zoom to extents and the stored drawing's extent (the PDF series' page
// scale) take one box: points, and each text by its insertion point, its
// top and its end. Boxes worked by hand (0.7 of the height per character).
TEST_F(Vista, LaExtensionDelZoomYLaDelDibujoSonLaMisma) {
    struct Texto_Caso {
        const char* texto;
        double X, Y, alto, angulo;
    };
    struct Caso {
        const char* nombre;
        std::vector<std::array<double, 2>> puntos;
        std::vector<Texto_Caso> textos;
        double MinX, MaxX, MinY, MaxY;
    } casos[] = {
        {"puntos", {{10, 20}, {-4, 7}, {3, 50}}, {}, -4, 10, 7, 50},
        {"un texto", {}, {{"ABCD", 1000, 2000, 2, 0}}, 1000, 1005.6, 2000, 2002},
        {"texto girado", {}, {{"ABCD", 1000, 2000, 2, 300}}, 998, 1000, 2000, 2005.6},
        {"puntos y texto", {{0, 0}, {1, 1}}, {{"AB", 10, 10, 1, 0}}, 0, 11.4, 0, 11},
        {"lejos del origen", {{500000, 4500000}, {500100, 4500050}}, {{"Cota 812", 500100, 4500050, 3, 0}},
         500000, 500116.8, 4500000, 4500053},
        {"a un cuarto de vuelta", {}, {{"AB", 0, 0, 1, 100}}, 0, 1, -1.4, 0},
        {"a media vuelta", {}, {{"AB", 0, 0, 1, 200}}, -1.4, 0, -1, 0},
        {"una letra en UTM", {}, {{"A", 500000, 4500000, 2, 0}}, 500000, 500001.4, 4500000, 4500002},
        {"un texto en blanco no cuenta", {{0, 0}, {1, 1}}, {{"   ", 50, 50, 1, 0}}, 0, 1, 0, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        vlm::Estado_Reinicia();
        capas(1);
        auto& D = Dibujo_Actual;
        pon_puntos(D.Pt, static_cast<int>(c.puntos.size()));
        for (std::size_t i = 0; i < c.puntos.size(); ++i) D.Pt.X[i + 1] = c.puntos[i][0], D.Pt.Y[i + 1] = c.puntos[i][1];
        std::vector<std::string> xs;
        for (const auto& t : c.textos) xs.push_back(t.texto);
        pon_textos(D.TeX, xs);
        for (std::size_t i = 0; i < c.textos.size(); ++i) {
            auto& t = D.TeX.TeX[i + 1];
            t.X1 = c.textos[i].X, t.Y1 = c.textos[i].Y, t.Alto = c.textos[i].alto, t.Angl = c.textos[i].angulo;
        }
        u_Velmora1 r;
        // A stored drawing, not the current one: its own layers and switches.
        r.Pt = D.Pt, r.TeX = D.TeX, r.Cp = D.Cp;
        r.Pr.Pun = D.Pun, r.Pr.Pols = D.Pols, r.Pr.Tri = D.Tri;
        const Caja_Dibujo d = vlm::render::Extension_Dibujo(r);
        ASSERT_TRUE(d.hay);
        MaximosyMinimos(false, false, true);
        const auto& z = D.Zm;
        const double tol = 1e-6;
        EXPECT_NEAR(d.MinX, c.MinX, tol);
        EXPECT_NEAR(d.MaxX, c.MaxX, tol);
        EXPECT_NEAR(d.MinY, c.MinY, tol);
        EXPECT_NEAR(d.MaxY, c.MaxY, tol);
        EXPECT_NEAR(z.MinX, c.MinX, tol);
        EXPECT_NEAR(z.MaxX, c.MaxX, tol);
        EXPECT_NEAR(z.MinY, c.MinY, tol);
        EXPECT_NEAR(z.MaxY, c.MaxY, tol);
    }
}

// Each kind of curve record spans its curve, the same for the zoom and for a
// stored drawing: a circle by a diameter's ends (type 4), through three
// points (type 5), an arc counter-clockwise and the same arc given the
// other way round (type 3). Radius 10 about (100, 200); boxes by hand.
TEST_F(Vista, UnArcoOUnCirculoCuentaPorSuCurva) {
    const double r = 10, c = 100, d = 200, h = r * std::sqrt(0.5);
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        std::vector<std::array<double, 2>> puntos;
        double MinX, MaxX, MinY, MaxY;
    } casos[] = {
        {"diametro", 4, {{c - h, d - h}, {c + h, d + h}}, c - r, c + r, d - r, d + r},
        {"tres puntos", 5, {{c + r, d}, {c, d + r}, {c - h, d - h}}, c - r, c + r, d - r, d + r},
        // From 45 degrees through 180 to 315: past 90, 180 and 270, not 0.
        {"arco", 3, {{c + h, d + h}, {c - r, d}, {c + h, d - h}}, c - r, c + h, d - r, d + r},
        {"arco al reves", 3, {{c + h, d - h}, {c - r, d}, {c + h, d + h}}, c - r, c + h, d - r, d + r},
        // From 45 through 20 to -45: only 0 is passed.
        {"arco corto", 3, {{c + h, d + h}, {c + r * std::cos(M_PI / 9), d + r * std::sin(M_PI / 9)}, {c + h, d - h}},
         c + h, c + r, d - h, d + h},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        vlm::Estado_Reinicia();
        capas(1);
        auto& D = Dibujo_Actual;
        const int n = static_cast<int>(k.puntos.size());
        pon_puntos(D.Pt, n);
        std::vector<std::int32_t> ver;
        for (int i = 1; i <= n; ++i) {
            D.Pt.X[i] = k.puntos[static_cast<std::size_t>(i - 1)][0], D.Pt.Y[i] = k.puntos[static_cast<std::size_t>(i - 1)][1];
            ver.push_back(i);
        }
        vlm::test_modelo::pon_polis(D.Cn, {vlm::test_modelo::polilinea(ver, k.tipo)});
        u_Velmora1 s;
        s.Pt = D.Pt, s.Cn = D.Cn, s.Cp = D.Cp;
        s.Pr.Pun = D.Pun, s.Pr.Pols = D.Pols, s.Pr.Tri = D.Tri;
        const Caja_Dibujo e = vlm::render::Extension_Dibujo(s);
        MaximosyMinimos(false, false, true);
        const auto& z = D.Zm;
        for (const auto& [MinX, MaxX, MinY, MaxY] :
             {std::array<double, 4>{e.MinX, e.MaxX, e.MinY, e.MaxY}, std::array<double, 4>{z.MinX, z.MaxX, z.MinY, z.MaxY}}) {
            EXPECT_NEAR(MinX, k.MinX, 1e-9);
            EXPECT_NEAR(MaxX, k.MaxX, 1e-9);
            EXPECT_NEAR(MinY, k.MinY, 1e-9);
            EXPECT_NEAR(MaxY, k.MaxY, 1e-9);
        }
    }
}

// A stored drawing whose switches show nothing (a template never opened)
// shows nothing opened; inserted as a block (a format's sheet) it draws
// its lines and texts on layers that are on, and spans them.
TEST_F(Vista, UnDibujoInsertadoComoBloqueNoMiraSusInterruptores) {
    capas(2);
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    u_Velmora1 s;
    s.Cp = Dibujo_Actual.Cp;
    pon_puntos(s.Pt, 3);  // X 1..3, Y 10..30
    vlm::test_modelo::pon_polis(s.Cn, {vlm::test_modelo::polilinea({1, 2})});
    pon_textos(s.TeX, {"AB", "OCULTO EN SU CAPA"});
    s.TeX.TeX[1].X1 = 50, s.TeX.TeX[1].Y1 = 60, s.TeX.TeX[1].Alto = 1, s.TeX.TeX[1].CAP = 1;
    s.TeX.TeX[2].X1 = -500, s.TeX.TeX[2].Y1 = 60, s.TeX.TeX[2].Alto = 1, s.TeX.TeX[2].CAP = 2;
    s.Pr = u_Parametros{};
    EXPECT_FALSE(vlm::render::Extension_Dibujo(s).hay);
    const Caja_Dibujo b = vlm::render::Extension_Dibujo(s, vlm::render::Dibujo_Como::Bloque);
    ASSERT_TRUE(b.hay);
    EXPECT_DOUBLE_EQ(b.MinX, 1);
    EXPECT_DOUBLE_EQ(b.MaxX, 51.4);
    EXPECT_DOUBLE_EQ(b.MinY, 10);
    EXPECT_DOUBLE_EQ(b.MaxY, 61);
}

TEST_F(Vista, OnePointTextsAndTriangles) {
    capas(1);
    pon_puntos(Dibujo_Actual.Pt, 1);
    Dibujo_Actual.Pt.X[1] = 1000, Dibujo_Actual.Pt.Y[1] = 2000;
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea({1, 1})});
    MaximosyMinimos();
    auto& z = Dibujo_Actual.Zm;
    EXPECT_DOUBLE_EQ(z.MinX, 950);
    EXPECT_DOUBLE_EQ(z.MaxX, 1050);
    EXPECT_DOUBLE_EQ(z.MinY, 1970);
    EXPECT_DOUBLE_EQ(z.MaxY, 2030);
    // A text's box still widens it.
    pon_textos(Dibujo_Actual.TeX, {"lejos"});
    Dibujo_Actual.TeX.TeX[1].X1 = -9000;
    Dibujo_Actual.TeX.TeX[1].Y1 = 2000;
    MaximosyMinimos();
    EXPECT_DOUBLE_EQ(z.MinX, -9000);

    // "ABC" of height 2 at the origin: Y 0..2, X widened to 3 * 2 * 0.7.
    vlm::Estado_Reinicia();
    capas(1);
    pon_textos(Dibujo_Actual.TeX, {"ABC"});
    auto& t = Dibujo_Actual.TeX.TeX[1];
    t.X1 = 0, t.Y1 = 0, t.Alto = 2, t.Angl = 0;
    Dibujo_Actual.Pt.nPtos = 0;
    pon_puntos(Dibujo_Actual.Pt, 0);
    MaximosyMinimos();
    EXPECT_DOUBLE_EQ(z.MinX, 0);
    EXPECT_NEAR(z.MaxX, 4.2, 1e-9);
    EXPECT_NEAR(z.MaxY, 2, 1e-9);
    EXPECT_NEAR(z.MinY, 0, 1e-9);

    // Triangle vertices outside 1..nPtos never pull the extents to (0, 0).
    vlm::Estado_Reinicia();
    capas(1);
    pon_puntos(Dibujo_Actual.Pt, 3);
    for (int k = 1; k <= 3; ++k) Dibujo_Actual.Pt.X[k] += 500, Dibujo_Actual.Pt.Y[k] += 500;
    pon_triangulos(Dibujo_Actual.Tr, {{0, 1, 2}, {1, 2, 9}, {1, 2, 3}});
    MaximosyMinimos();
    EXPECT_DOUBLE_EQ(z.MinX, 501);
    EXPECT_DOUBLE_EQ(z.MinY, 510);
}

// What the display switches hide does not count: points (while the drawing
// has polylines or texts), polylines, texts, and the terrain model unless
// its triangles or contours are shown.
TEST_F(Vista, HiddenKindsDoNotWidenTheExtents) {
    capas(1);
    pon_puntos(Dibujo_Actual.Pt, 4);  // (k, 10k), k = 1..4
    auto& P = Dibujo_Actual.Pt;
    P.X[4] = 900, P.Y[4] = 900;       // only in the polyline and the triangle
    P.CapaP[4] = 2;
    pon_capas(Dibujo_Actual.Cp, 2);
    Dibujo_Actual.Cp.Capas[1].activa = VTrue;
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;  // point 4 alone is on a layer that is off
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea({1, 4})});
    Dibujo_Actual.Cn.Cn[1].Capa = 1;
    pon_textos(Dibujo_Actual.TeX, {"T"});
    auto& t = Dibujo_Actual.TeX.TeX[1];
    t.X1 = -500, t.Y1 = -500, t.Alto = 1, t.Angl = 0, t.CAP = 1;
    pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}, {2, 3, 4}});
    const struct {
        int puntos, polis, textos, triangulos;
        double MinX, MaxX;
    } casos[] = {
        {1, 0, 0, 0, 1, 3},       // the points on layers that are on
        {0, 1, 0, 0, 1, 900},     // the polyline's vertices only
        {0, 0, 1, 0, -500, -499.3},  // the text's box
        {0, 0, 0, 1, 1, 900},     // the model's vertices
        {1, 0, 1, 0, -500, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.puntos << c.polis << c.textos << c.triangulos);
        muestra(c.puntos, c.polis, c.textos, c.triangulos);
        auto& z = Dibujo_Actual.Zm;
        z.MinX = z.MaxX = 12345;  // whatever the last call left
        MaximosyMinimos();
        EXPECT_NEAR(z.MinX, c.MinX, 1e-9);
        EXPECT_NEAR(z.MaxX, c.MaxX, 1e-9);
    }
    // The model counts while only its contours are shown.
    muestra(0, 0, 0, 0);
    Dibujo_Actual.Tri.DibujarCurvado = 1;
    MaximosyMinimos();
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Zm.MaxX, 900);
}

// A large drawing's extents are counted in ranges on the threads (and the
// model's corners skipped once every point counted): the same box as the
// one pass, bit for bit, on a drawing cut into many ranges. Points k at
// (k, 10k, 100 + k); a model that reaches a point the layers hide.
TEST_F(Vista, ExtentsInRangesMatchOnePass) {
    auto& teselas = vlm::render::Teselas_Planta;
    const auto antes = teselas;
    teselas.Umbral = 1;
    constexpr int n = 5000;
    struct Caso {
        const char* que;
        int puntos;     // the points' display switch (polylines present)
        int capa_off;   // the point whose layer is off (0 none)
        int sin_capa;   // a point with no layer (0 none)
        int mal;        // a triangle with a corner that is no point (-1 none)
        bool con_uno;   // a last triangle on point 1: the model reaches every point
        double MinX, MaxX, MinY, MaxY, MinZ, MaxZ;
    };
    const Caso casos[] = {
        {"all points", 1, 0, 0, -1, false, 1, n, 10, 10 * n, 101, 100 + n},
        {"last point's layer off: the model reaches it", 1, n, 0, -1, false, 1, n, 10, 10 * n, 101, 100 + n - 1},
        {"points hidden: the model alone, heights of its first corner", 0, 0, 0, -1, false, 2, n, 20, 10 * n, 102, 102},
        {"first triangle has no point: the next sets the heights", 0, 0, 0, 0, false, 2, n, 20, 10 * n, 103, 103},
        {"a point without layer", 1, 0, 7, -1, false, 1, n, 10, 10 * n, 101, 100 + n},
        {"points hidden, the model on every point", 0, 0, 0, -1, true, 1, n, 10, 10 * n, 102, 102},
        {"point 1 only in a triangle with no point", 0, 0, 0, 0, true, 2, n, 20, 10 * n, 102, 102},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        vlm::Estado_Reinicia();
        capas(2);
        pon_puntos(Dibujo_Actual.Pt, n);
        auto& P = Dibujo_Actual.Pt;
        if (c.capa_off) P.CapaP[c.capa_off] = 2, Dibujo_Actual.Cp.Capas[2].activa = VFalse;
        if (c.sin_capa) P.CapaP[c.sin_capa] = 0;
        std::vector<std::array<std::int32_t, 3>> t;
        for (int k = 2; k + 1 <= n; ++k) t.push_back({k, k + 1, k == 2 ? 2 : k - 1});
        if (c.con_uno) t.push_back({1, 2, 3});
        if (c.mal >= 0) t[static_cast<std::size_t>(c.mal == 0 && c.con_uno ? t.size() - 1 : c.mal)][1] = n + 1;
        pon_triangulos(Dibujo_Actual.Tr, t);
        // A polyline, not shown, makes the points' switch count.
        vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea({1, 1})});
        muestra(c.puntos, 0, 0, 1);
        auto& z = Dibujo_Actual.Zm;
        double una[6], trozos[6];
        for (bool en_trozos : {false, true}) {
            teselas.Extension_en_Trozos = en_trozos;
            Marcas_Limpieza = "00000000";
            z = u_Zoom1{};
            MaximosyMinimos();
            double* r = en_trozos ? trozos : una;
            r[0] = z.MinX, r[1] = z.MaxX, r[2] = z.MinY, r[3] = z.MaxY, r[4] = z.MinZ, r[5] = z.MaxZ;
            EXPECT_EQ(vlm::Marca_Puesta(vlm::Marca_Puntos), c.sin_capa != 0) << en_trozos;
        }
        EXPECT_EQ(0, std::memcmp(una, trozos, sizeof una));
        EXPECT_EQ(z.MinX, c.MinX);
        EXPECT_EQ(z.MaxX, c.MaxX);
        EXPECT_EQ(z.MinY, c.MinY);
        EXPECT_EQ(z.MaxY, c.MaxY);
        EXPECT_EQ(z.MinZ, c.MinZ);
        EXPECT_EQ(z.MaxZ, c.MaxZ);
    }
    // A coordinate that is not a number: whatever the order makes of it, the same.
    for (const int k : {1, 2, 2500}) {
        SCOPED_TRACE(k);
        vlm::Estado_Reinicia();
        capas(1);
        pon_puntos(Dibujo_Actual.Pt, n);
        Dibujo_Actual.Pt.X[k] = std::nan("");
        pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}, {n - 2, n - 1, n}});
        for (const int puntos : {0, 1}) {
            muestra(puntos, 1, 0, 1);
            vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea({1, 1})});
            double r[2][6];
            for (bool en_trozos : {false, true}) {
                teselas.Extension_en_Trozos = en_trozos;
                auto& z = Dibujo_Actual.Zm;
                z = u_Zoom1{};
                MaximosyMinimos();
                double* q = r[en_trozos];
                q[0] = z.MinX, q[1] = z.MaxX, q[2] = z.MinY, q[3] = z.MaxY, q[4] = z.MinZ, q[5] = z.MaxZ;
            }
            EXPECT_EQ(0, std::memcmp(r[0], r[1], sizeof r[0])) << puntos;
        }
    }
    teselas = antes;
}

// A clipping box that is on is what the view fits; one without width is
// switched off and the entities' extents fit again.
TEST_F(Vista, TheClippingBoxGivesTheWindow) {
    capas(1);
    pon_puntos(Dibujo_Actual.Pt, 3);
    auto& B = vlm::render::Caja_Recorte;
    B = {true, 100, 200, 50, 90, 0, 10};
    MaximosyMinimos();
    auto& z = Dibujo_Actual.Zm;
    EXPECT_NEAR(z.LonX, 110, 1e-9);
    EXPECT_NEAR(z.LonY, 44, 1e-9);
    EXPECT_NEAR(z.LonZ, 10, 1e-9);
    EXPECT_NEAR(z.Ox, 95, 1e-9);
    EXPECT_NEAR(z.oY, 48, 1e-9);
    B = {true, 100, 100, 50, 90, 0, 10};
    MaximosyMinimos();
    EXPECT_FALSE(B.Activa);
    EXPECT_NEAR(z.LonX, (3 - 1) * 1.1, 1e-9);
    B = {};
}

// In the 3D view the extents are the projected box of what it draws: texts
// and the photo keep their plan coordinates and have no place in it.
TEST_F(Vista, The3DViewFitsTheProjectedBoxNotTheTexts) {
    capas(1);
    pon_puntos(Dibujo_Actual.Pt, 3);
    auto& P = Dibujo_Actual.Pt;
    for (int k = 1; k <= 3; ++k) P.X[k] += 500000, P.Y[k] += 4000000;
    pon_textos(Dibujo_Actual.TeX, {"lejos"});
    auto& t = Dibujo_Actual.TeX.TeX[1];
    t.X1 = 0, t.Y1 = 0, t.Alto = 2, t.CAP = 1;
    T_Foto.Visible = true;
    T_Foto.X1 = -100, T_Foto.Y1 = 100, T_Foto.X2 = 100, T_Foto.Y2 = -100;
    Vista_3D.Activa = true;
    Vista_3D.Ra = Vista_3D.Rb = Vista_3D.Rc = Vista_3D.Desfase_Z = 0;  // the plan itself, about the centre
    Vista_3D.Exagera = 1;
    MaximosyMinimos();
    auto& z = Dibujo_Actual.Zm;
    // Points (500001..500003, 4000010..4000030) about the box's centre.
    EXPECT_NEAR(z.MinX, -1, 1e-6);
    EXPECT_NEAR(z.MaxX, 1, 1e-6);
    EXPECT_NEAR(z.MinY, -10, 1e-6);
    EXPECT_NEAR(z.MaxY, 10, 1e-6);
    EXPECT_NEAR(z.LonX, 2.2, 1e-6);
    EXPECT_NEAR(z.Ox, -1.1, 1e-6);
    EXPECT_NEAR(z.MinZ, 101, 1e-9);
    EXPECT_NEAR(z.MaxZ, 103, 1e-9);
    EXPECT_TRUE(T_Foto.Visible);  // the photo is not judged in 3D
    Vista_3D = {};
    T_Foto = {};
}

TEST_F(Vista, OutOfRangeLayerIsMarkedNotRewritten) {
    capas(2);
    pon_puntos(Dibujo_Actual.Pt, 2);
    Dibujo_Actual.Pt.CapaP[2] = 0;
    Dibujo_Actual.Pt.X[2] = 9999;
    Marcas_Limpieza = "00000000";
    MaximosyMinimos();
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[2], 0);
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_Puntos));
    EXPECT_LT(Dibujo_Actual.Zm.MaxX, 9999);
}

TEST_F(Vista, ZoomToExtentsOfTheEmptyPlanAndTheBands) {
    vlm::platform::Superficie_Grabadora a(650, 350);
    vlm::servicio_vista().draw = &a;
    int redibujos = 0;
    vlm::servicio_vista().Dibuja_Entidades = [&] { ++redibujos; };
    auto& z = Dibujo_Actual.Zm;
    z.EE = 0;
    vlm::render::Zoom_Extensiones();
    EXPECT_NEAR(z.LonX, 71.5, 1e-9);
    EXPECT_NEAR(z.LonY, 38.5, 1e-9);
    EXPECT_NEAR(z.EE, 0.11, 1e-12);
    EXPECT_NEAR(z.Ox, -8.25, 1e-9);
    EXPECT_NEAR(z.oY, -6.75, 1e-9);
    EXPECT_EQ(redibujos, 1);

    // A section with its grade line keeps room for the annotation band.
    Dibujos.D[1].CLASE = "SECCION";
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea({}, -500)});
    vlm::render::Zoom_Extensiones();
    EXPECT_DOUBLE_EQ(z.DrawY, 350 + 185);

    // A zero-size area fits nothing and redraws nothing.
    const auto antes = z;
    vlm::platform::Superficie_Grabadora cero(0, 0);
    vlm::servicio_vista().draw = &cero;
    vlm::render::Zoom_Extensiones();
    EXPECT_EQ(z, antes);
    EXPECT_EQ(redibujos, 2);
}

// "Zoom extensiones" fits twice, each fit reading the extents before its
// scale (when the view was never fitted) and after it: on a large drawing
// each count is a pass over every point. The drawing does not change
// between them, so they are counted once, and the view is bit for bit the
// one the two fits give when each counts them itself: a view never fitted,
// one fitted before the points moved far, an exaggerated profile with its
// band, a section with its grade line, a clipping box, an empty drawing.
TEST_F(Vista, ZoomToExtentsCountsTheExtentsOnceForTheTwoFits) {
    vlm::platform::Superficie_Grabadora area(650, 350);
    int redibujos = 0;
    struct Caso {
        const char* que;
        const char* clase;
        int puntos;             // 1..n at (k, 10k, 100 + k), then moved by `lejos`
        double lejos, def_vert; // points moved after the last fit; exaggeration
        std::int32_t banda;     // polyline type on the points (0 none)
        bool recorte, sin_ajustar;
    };
    const Caso casos[] = {
        {"never fitted", "PLANTA", 40, 0, 1, 0, false, true},
        {"points moved far since the last fit", "PLANTA", 40, 5000, 1, 0, false, false},
        {"an exaggerated profile with its band", "LONGITUDINAL", 30, 0, 5, -400, false, true},
        {"a section with its grade line", "SECCION", 12, 0, 1, -500, false, false},
        {"a clipping box", "PLANTA", 40, 0, 1, 0, true, false},
        {"an empty drawing", "PLANTA", 0, 0, 1, 0, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        vlm::Estado_Reinicia();
        vlm::servicio_vista().draw = &area;
        vlm::servicio_vista().Dibuja_Entidades = [&] { ++redibujos; };
        Dibujos.D[1].CLASE = c.clase;
        capas(1);
        if (c.puntos > 0) pon_puntos(Dibujo_Actual.Pt, c.puntos);
        if (c.banda != 0) {
            std::vector<std::int32_t> v;
            for (int k = 1; k <= c.puntos; ++k) v.push_back(k);
            vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea(v, c.banda)});
        }
        auto& z = Dibujo_Actual.Zm;
        z.Def_Vert = c.def_vert;
        if (!c.sin_ajustar) vlm::render::Zoom_Calcula(2, true), vlm::render::Zoom_Calcula(2, true);
        auto& P = Dibujo_Actual.Pt;
        for (int k = 1; k <= c.puntos; ++k) P.X[k] += c.lejos, P.Y[k] -= c.lejos;
        if (c.recorte) vlm::render::Caja_Recorte = {true, 3, 17, 40, 90, 0, 0};
        const u_Zoom1 antes = z;
        // The two fits each counting the extents, without the redraw.
        vlm::render::Zoom_Calcula(2, true);
        vlm::render::Zoom_Calcula(2, true);
        const u_Zoom1 dos_fits = z;
        z = antes;
        redibujos = 0;
        const auto contadas = vlm::render::Extensiones_Contadas;
        vlm::render::Zoom_Extensiones();
        EXPECT_EQ(vlm::render::Extensiones_Contadas - contadas, 1);
        EXPECT_EQ(z, dos_fits);
        EXPECT_GT(z.EE, 0);
        EXPECT_EQ(redibujos, 1);
        // Counted anew the next time: the points moved again.
        for (int k = 1; k <= c.puntos; ++k) P.X[k] *= 2;
        vlm::render::Zoom_Extensiones();
        EXPECT_EQ(vlm::render::Extensiones_Contadas - contadas, 2);
        if (c.puntos > 0 && !c.recorte) {
            EXPECT_NE(z.LonX, dos_fits.LonX);
        }
        vlm::render::Caja_Recorte = {};
    }
}

// An exaggerated longitudinal profile with its grade line, its data band not
// shown: the fit puts every point of it inside the area, on areas whose
// width or height decides the scale.
TEST_F(Vista, ElPerfilExageradoSinBandaQuedaDentroDelArea) {
    struct Caso {
        int ancho, alto;
        double largo, desnivel;  // the profile's length and its rise
    };
    const Caso casos[] = {{655, 512, 400, 24}, {655, 512, 78, 26}, {900, 300, 400, 60}, {400, 700, 40, 30}};
    vlm::servicio_vista().Dibuja_Entidades = [] {};
    capas(1);
    Dibujos.D[1].CLASE = "LONGITUDINAL";
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto) + " " + std::to_string(c.largo));
        vlm::platform::Superficie_Grabadora area(c.ancho, c.alto);
        vlm::servicio_vista().draw = &area;
        auto& P = Dibujo_Actual.Pt;
        pon_puntos(P, 3);
        const double xs[] = {0, c.largo / 2, c.largo}, ys[] = {640, 640 + c.desnivel, 640 + c.desnivel / 3};
        for (int k = 1; k <= 3; ++k) P.X[k] = xs[k - 1], P.Y[k] = ys[k - 1];
        vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea({1, 2, 3}, -400)});
        auto& z = Dibujo_Actual.Zm;
        z.Def_Vert = 5;
        z.EE = 0;
        vlm::render::Zoom_Extensiones();
        ASSERT_DOUBLE_EQ(z.DrawY, c.alto + 335);
        // Where the height decides the scale, the lowest point lies on the
        // bottom edge (the fit starts the window at the lowest Y): one row
        // past it is the edge itself.
        for (int k = 1; k <= 3; ++k) {
            EXPECT_GE(vlm::Pantalla_X(P.X[k]), 0) << k;
            EXPECT_LE(vlm::Pantalla_X(P.X[k]), c.ancho) << k;
            EXPECT_GE(vlm::Pantalla_Y(P.Y[k]), 0) << k;
            EXPECT_LE(vlm::Pantalla_Y(P.Y[k]), c.alto + 1) << k;
        }
    }
}

// Points painted into a picture: colours by mode, "/" left out, the origin
// mark on dark and light backgrounds.
class Pintura : public Vista {
protected:
    vlm::platform::Superficie_Imagen img{200, 200};
    void SetUp() override {
        Vista::SetUp();
        img.BackColor = 0;
        img.Cls();
        auto& z = Dibujo_Actual.Zm;
        z.EE = 1, z.Ox = 0, z.oY = 0, z.DrawY = 200, z.Def_Vert = 1;
        capas(2);
        Dibujo_Actual.Cp.Capas[1].Color = 0x0000FF;  // red
        Dibujo_Actual.Cp.Capas[2].Color = 0x00FF00;  // green
        pon_puntos(Dibujo_Actual.Pt, 3);
        auto& P = Dibujo_Actual.Pt;
        P.X[1] = 40, P.Y[1] = 160;
        P.X[2] = 100, P.Y[2] = 100, P.CapaP[2] = 2;
        P.X[3] = 160, P.Y[3] = 40, P.Codigo[3] = "/";
        auto& Pun = Dibujo_Actual.Pun;
        Pun.DibujaPtos = 1, Pun.EstiloColor = 1, Pun.Tamaño = 4, Pun.posNom = 0;
    }
    // Any pixel of `color` within r of the point's pixel.
    bool hay(std::int32_t x, std::int32_t y, std::int32_t color, int r = 4) {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (img.GetPixel(x + dx, y + dy) == color) return true;
        return false;
    }
    bool vacio(std::int32_t x, std::int32_t y, int r = 6) {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (img.GetPixel(x + dx, y + dy) != img.BackColor) return false;
        return true;
    }
};

TEST_F(Pintura, LayerAndFixedColoursAndSlashSkipped) {
    Dibuja_Puntos_1(img, 0);
    EXPECT_TRUE(hay(40, 40, 0x0000FF));
    EXPECT_TRUE(hay(100, 100, 0x00FF00));
    EXPECT_TRUE(vacio(160, 160));  // code "/"
    EXPECT_EQ(vlm::render::Puntos_Visibles, 3);

    img.Cls();
    Dibujo_Actual.Pun.EstiloColor = 3;
    Dibujo_Actual.Pun.ColorFijo = 0xFF0000;
    Dibujo_Actual.Pt.Codigo[2] = "C65535";  // a colour in the code
    Dibuja_Puntos_1(img, 0);
    EXPECT_TRUE(hay(40, 40, 0xFF0000));
    EXPECT_TRUE(hay(100, 100, 0x00FFFF));
    EXPECT_FALSE(hay(40, 40, 0x0000FF));
}

TEST_F(Pintura, HiddenLayersKindsAndSwitches) {
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    Dibuja_Puntos_1(img, 0);
    EXPECT_TRUE(hay(40, 40, 0x0000FF));
    EXPECT_TRUE(vacio(100, 100));

    img.Cls();
    Dibuja_Puntos_1(img, 0, 1);  // only layer 1
    Dibujo_Actual.Cp.Capas[2].activa = VTrue;
    EXPECT_TRUE(hay(40, 40, 0x0000FF));
    EXPECT_TRUE(vacio(100, 100));

    img.Cls();
    Dibuja_Puntos_1(img, 7);  // the last point, here the "/" one
    EXPECT_TRUE(vacio(40, 40));
    EXPECT_TRUE(vacio(160, 160));

    img.Cls();
    vlm::render::Punto_Actual = 2;
    Dibuja_Puntos_1(img, 1);
    EXPECT_TRUE(vacio(40, 40));
    EXPECT_TRUE(hay(100, 100, 0x00FF00));
    Dibuja_Puntos_1(img, 2);  // erased again
    EXPECT_TRUE(vacio(100, 100));

    img.Cls();
    Dibujo_Actual.Pun.DibujaPtos = 0;
    Dibuja_Puntos_1(img, 0);
    EXPECT_TRUE(vacio(40, 40));
    Dibuja_Puntos_1(img, -3);  // drawn even with the points off
    EXPECT_TRUE(hay(100, 100, 0x00FF00));
}

TEST_F(Pintura, DamageIsMarkedAndTheModelKept) {
    auto& P = Dibujo_Actual.Pt;
    P.CapaP[1] = 7;  // beyond nocap
    Marcas_Limpieza = "00000000";
    const u_Puntos antes = P;
    const auto Pun = Dibujo_Actual.Pun;
    Dibujo_Actual.Pun.Tamaño = 0;
    Dibuja_Puntos_1(img, 0);
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_Puntos));
    EXPECT_TRUE(vacio(40, 40));
    EXPECT_TRUE(hay(100, 100, 0x00FF00));
    EXPECT_EQ(P, antes);
    EXPECT_EQ(Dibujo_Actual.Pun.Tamaño, 0);
    (void)Pun;

    vlm::platform::Superficie_Imagen cero(1, 1);
    cero.Redimensiona(0, 0);
    Dibuja_Puntos_1(cero, 0);  // nothing to draw on, nothing reported
    EXPECT_TRUE(informes.empty());
}

TEST_F(Pintura, BlackPointOnBlackIsContrasted) {
    Dibujo_Actual.Cp.Capas[1].Color = 0;
    Dibuja_Puntos_1(img, 0);
    EXPECT_TRUE(hay(40, 40, 0xFFFFFF));
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].Color, 0);  // the layer keeps its colour
}

TEST_F(Pintura, NameAboveElevationBelow) {
    auto& Pun = Dibujo_Actual.Pun;
    Pun.posNom = 1, Pun.RotNom = 1, Pun.RotCta = 1, Pun.RotNum = 0;
    Dibujo_Actual.Pt.Nmb[1] = "  N1 ";
    Dibujo_Actual.Cp.Capas[1].Color = 0xFF0000;  // a blue symbol, apart from the red elevation
    Dibuja_Puntos_1(img, 0);
    // Text is smoothed: a pixel near the colour counts.
    auto en = [&](int x0, int x1, int y0, int y1, std::int32_t c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const std::int32_t p = img.GetPixel(x, y);
                bool cerca = true;
                for (int s = 0; s < 24; s += 8) cerca = cerca && std::abs(((p >> s) & 255) - ((c >> s) & 255)) < 40;
                if (cerca) return true;
            }
        return false;
    };
    // Point 1 at pixel (40, 40): the yellow name above it, the red elevation
    // below, both to its right; nothing of them left of the point.
    EXPECT_TRUE(en(41, 90, 0, 39, 0x00FFFF));
    EXPECT_FALSE(en(41, 90, 41, 70, 0x00FFFF));
    EXPECT_TRUE(en(41, 140, 41, 75, 0x0000FF));
    EXPECT_FALSE(en(41, 140, 0, 39, 0x0000FF));
    EXPECT_FALSE(en(0, 36, 0, 70, 0x00FFFF));
}

TEST_F(Pintura, OriginMarkOnDarkAndLight) {
    auto& z = Dibujo_Actual.Zm;
    z.Ox = -20, z.oY = -20;  // origin at pixel (20, 180)
    vlm::render::Dibuja_Origen(img);
    EXPECT_EQ(img.GetPixel(20, 150), 0xFFFFFF);
    EXPECT_EQ(img.GetPixel(50, 180), 0xFFFFFF);
    img.BackColor = 0xFFFFFF;
    img.Cls();
    vlm::render::Dibuja_Origen(img);
    EXPECT_EQ(img.GetPixel(20, 150), 0x808080);
    EXPECT_EQ(img.GetPixel(50, 180), 0x808080);
    EXPECT_EQ(img.GetPixel(100, 100), 0xFFFFFF);
}

TEST_F(Pintura, PointMarkOnTheBackgroundTurnsGrey) {
    vlm::servicio_vista().draw = &img;
    img.BackColor = 0xFFFFFF;
    img.Cls();
    std::int32_t color = 0xFFFFFF;
    vlm::render::Marca_Punto(100, 100, color, 4);
    EXPECT_EQ(color, 0x808080);
    EXPECT_TRUE(hay(100, 100, 0x808080, 2));
    std::int32_t rojo = 0x0000FF;
    vlm::render::Marca_Punto(40, 160, rojo, 4);
    EXPECT_EQ(rojo, 0x0000FF);
    EXPECT_TRUE(hay(40, 40, 0x0000FF, 2));
}

TEST_F(Pintura, InstalledBehindTheViewService) {
    vlm::render::Instala_Vista_Planta();
    vlm::servicio_vista().draw = &img;
    vlm::servicio_vista().Dibuja_Puntos_1(nullptr, 0);
    EXPECT_TRUE(hay(40, 40, 0x0000FF));
    ASSERT_TRUE(vlm::servicio_vista().Zoom_Extensiones);
    ASSERT_TRUE(vlm::render::servicios_render().MaximosyMinimos);
}

}  // namespace
