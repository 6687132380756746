// The polylines of the drawing by their type code, on a recording surface, on
// a real image (pixel probes) and on a PDF page read back by poppler; the
// extraction to screen points.
#include "app/core/servicios/proceso.h"
#include "app/render/polilineas.h"

#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "app/core/entities/vista3d.h"
#include "app/core/model/limpieza.h"
#include "app/render/polilineas_marcas.h"
#include "app/render/tests/comun.h"
#include "platform/gdi/gdi_qt.h"
#include "vlm_test/programa.h"

namespace gdi = vlm::platform;
using vlm::test_modelo::polilinea;

namespace {

constexpr std::int32_t kNegro = 0, kRojo = 0xFF, kAzul = 0xFF0000, kBlanco = 0xFFFFFF;

class Polilineas : public vlm::test_render::Render {
protected:
    void SetUp() override {
        Render::SetUp();
        Sin_Rellenos = false;
        Ver_Vertices = Ver_Sentido = 0;
        // The square (100, 100)-(200, 200) of the world is pixels 100..200
        // on both axes (y down from 300); point 5 is its centre.
        auto& P = Dibujo_Actual.Pt;
        vlm::test_modelo::pon_puntos(P, 5);
        const double xy[5][2] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}, {150, 150}};
        for (int k = 0; k < 5; ++k) P.X[k + 1] = xy[k][0], P.Y[k + 1] = xy[k][1];
        vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 2);
        Dibujo_Actual.Cp.Capas[1].activa = VTrue;
        Dibujo_Actual.Cp.Capas[1].Color = kRojo;
        Dibujo_Actual.Cp.Capas[2].activa = VFalse;
        Dibujo_Actual.Capa_Actual = 1;
        area.BackColor = kNegro;
    }
    void TearDown() override {
        Sin_Rellenos = false;
        Render::TearDown();
    }
    void una(udt_Conexion c) { vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {std::move(c)}); }
    udt_Conexion& pol(int i = 1) { return Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(i)]; }
    int regiones(const gdi::Superficie_Grabadora& s) const { return s.Cuenta("region"); }
    const gdi::Trazo* primera(const gdi::Superficie_Grabadora& s, const std::string& orden) const {
        for (const auto& t : s.trazos)
            if (t.orden == orden) return &t;
        return nullptr;
    }
};

const std::vector<std::int32_t> kCerrado = {1, 2, 3, 4, 1};

}  // namespace

// What each code draws, on the recording surface: the hatch style of every
// hatch code, solid fills, outlines only, widths and the repairs of codes
// that do not fit their polyline.
TEST_F(Polilineas, EachTypeCodeDrawsItsOwnWay) {
    struct Caso {
        std::int32_t codigo;
        std::vector<std::int32_t> ver;
        bool sin_rellenos;
        int regiones;            // region fills on the view
        std::int32_t trama;      // hatch style of the fill, -1 solid
        int lineas;              // open strokes
        int arcos;
        std::int32_t ancho;      // pen width of the first stroke (0: not checked)
        std::int32_t codigo_despues;
    };
    const std::vector<Caso> casos = {
        {0, kCerrado, false, 0, -1, 1, 0, 1, 0},
        {-50, kCerrado, false, 1, gdi::HS_FDIAGONAL, 1, 0, 0, -50},
        {-51, kCerrado, false, 1, gdi::HS_BDIAGONAL, 1, 0, 0, -51},
        {-52, kCerrado, false, 1, gdi::HS_HORIZONTAL, 1, 0, 0, -52},
        {-53, kCerrado, false, 1, gdi::HS_VERTICAL, 1, 0, 0, -53},
        {-54, kCerrado, false, 1, gdi::HS_CROSS, 1, 0, 0, -54},
        {-55, kCerrado, false, 1, gdi::HS_DIAGCROSS, 2, 0, 0, -55},
        {-60, kCerrado, false, 1, -1, 1, 0, 0, -60},
        {-52, kCerrado, true, 0, -1, 1, 0, 1, -52},
        {-60, kCerrado, true, 0, -1, 1, 0, 1, -60},
        {-71, kCerrado, true, 0, -1, 1, 0, 0, -71},
        {-200, kCerrado, false, 0, -1, 1, 0, 3, -200},
        {-200, {1, 2, 3, 4}, false, 0, -1, 1, 0, 1, 0},   // an open perimeter is a plain line
        {-100, kCerrado, false, 0, -1, 1, 0, 3, -100},
        {-300, kCerrado, false, 0, -1, 1, 0, 3, -300},
        {3, {1, 2, 3, 4}, false, 0, -1, 1, 0, 1, 0},      // an arc of four vertices is a plain line
        {3, {1, 5, 2}, false, 0, -1, 0, 1, 0, 3},
        {3, {1, 5, 3}, false, 0, -1, 1, 0, 0, 3},          // aligned: the straight path
        {2, {5, 1}, false, 0, -1, 0, 1, 0, 2},
        {2, {5, 1, 2}, false, 0, -1, 1, 0, 1, 0},
        {101, kCerrado, false, 0, -1, 0, 0, 0, 101},      // pipes are not drawn on the plan
        {-700, {1, 2, 3, 4}, false, 0, -1, 2, 0, 6, -500}, // two inner strokes, 6 then 3 wide
        {-601, kCerrado, false, 0, -1, 3, 0, 1, -601},    // triple dashed
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("code " + std::to_string(c.codigo) + (c.sin_rellenos ? " without fills" : ""));
        una(polilinea(c.ver, c.codigo));
        Sin_Rellenos = c.sin_rellenos;
        area.Borra_Trazos();
        Dibuja_Polilinea1(area, 0, 0);
        EXPECT_EQ(regiones(area), c.regiones);
        if (c.regiones > 0) {
            const auto* r = primera(area, "region");
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->estilo.brocha.estilo, c.trama < 0 ? gdi::BS_SOLID : gdi::BS_HATCHED);
            if (c.trama >= 0) { EXPECT_EQ(r->estilo.brocha.trama, c.trama); }
            EXPECT_EQ(r->a0, gdi::WINDING);
        }
        EXPECT_EQ(area.Cuenta("lineas"), c.lineas);
        EXPECT_EQ(area.Cuenta("arco"), c.arcos);
        if (c.ancho > 0) {
            const auto* l = primera(area, "lineas");
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->estilo.pluma.ancho, c.ancho);
        }
        EXPECT_EQ(pol().Ver[0], c.codigo_despues);
        EXPECT_TRUE(informes.empty());
    }
}

// The same kinds on a real image: a hatch leaves gaps, a solid fills, and
// with fills off only the outline shows.
TEST_F(Polilineas, PixelProbesOfStrokesHatchesAndFills) {
    gdi::Superficie_Imagen img(400, 300);
    img.BackColor = kNegro;
    vlm::servicio_vista().draw = &img;
    const auto interior = [&] {
        int n = 0;
        for (int y = 110; y < 190; ++y)
            for (int x = 110; x < 190; ++x) n += img.GetPixel(x, y) != kNegro;
        return n / 6400.0;
    };
    struct Caso {
        std::int32_t codigo;
        bool sin_rellenos;
        double minimo, maximo;   // share of the interior painted
    };
    for (const Caso c : {Caso{0, false, 0, 0}, Caso{-52, false, 0.05, 0.5}, Caso{-54, false, 0.05, 0.6},
                         Caso{-60, false, 1, 1}, Caso{-60, true, 0, 0}, Caso{-71, false, 1, 1}}) {
        SCOPED_TRACE(c.codigo);
        una(polilinea(kCerrado, c.codigo));
        Sin_Rellenos = c.sin_rellenos;
        img.Cls();
        Dibuja_Polilinea1(img, 0, 0);
        const double r = interior();
        EXPECT_GE(r, c.minimo);
        EXPECT_LE(r, c.maximo);
        // The outline in the layer's colour on the bottom edge.
        EXPECT_EQ(img.GetPixel(150, 200), kRojo);
    }
    // Horizontal hatch: whole rows painted, whole rows left.
    una(polilinea(kCerrado, -52));
    Sin_Rellenos = false;
    img.Cls();
    Dibuja_Polilinea1(img, 0, 0);
    int llenas = 0, vacias = 0;
    for (int y = 110; y < 190; ++y) {
        int n = 0;
        for (int x = 110; x < 190; ++x) n += img.GetPixel(x, y) == kRojo;
        llenas += n == 80;
        vacias += n == 0;
    }
    EXPECT_GT(llenas, 5);
    EXPECT_GT(vacias, 40);
    // A polyline of its own colour is drawn in it; on a black background a
    // black layer shows white, and a fill in the background's colour grey.
    Dibujo_Actual.Cp.Capas[1].Color = kNegro;
    una(polilinea({1, 2, 3}, 0));
    img.Cls();
    Dibuja_Polilinea1(img, 0, 0);
    EXPECT_EQ(img.GetPixel(150, 200), kBlanco);
    una(polilinea(kCerrado, -60));
    img.Cls();
    Dibuja_Polilinea1(img, 0, 0);
    EXPECT_EQ(img.GetPixel(150, 150), 0x808080);
    una(polilinea({1, 2, 3}, 0));
    pol().col = kAzul;
    img.Cls();
    Dibuja_Polilinea1(img, 0, 0);
    EXPECT_EQ(img.GetPixel(150, 200), kAzul);
}

// The modes: one polyline, the highlight, hidden layers, the selection and
// numbers out of range; the model keeps its colours and counts.
TEST_F(Polilineas, ModesAndWhatTheModelKeeps) {
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2}, 0, 1), polilinea({2, 3}, 0, 2),
                                                   polilinea({3, 4}, 0, 0), polilinea({4}, 0, 1)});
    // Mode 0: shown layers only, one-vertex polylines skipped; a polyline on
    // layer 0 goes to the current layer.
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 2);
    EXPECT_EQ(pol(3).Capa, 1);
    // One polyline whatever its layer; numbers beyond the table draw nothing.
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 0, 2);
    EXPECT_EQ(area.Cuenta("lineas"), 1);
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 0, 5);
    Dibuja_Polilinea1(area, 0, -5);
    EXPECT_EQ(area.Cuenta("lineas"), 0);
    // The highlight is white and 3 wide, and the own colour stays.
    pol(1).col = 0x123456;
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 0, -1);
    ASSERT_EQ(area.Cuenta("lineas"), 1);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, kBlanco);
    EXPECT_EQ(area.trazos[0].estilo.pluma.ancho, 3);
    EXPECT_EQ(pol(1).col, 0x123456);
    // The selection, in its order, until an abort is asked.
    auto& S = Dibujo_Actual.Sel_Pol;
    S.n = 2;
    S.L.ReDim(2);
    S.L[1] = 3, S.L[2] = 1;
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 3, 0);
    ASSERT_EQ(area.Cuenta("lineas"), 2);
    EXPECT_EQ(area.trazos[0].puntos[0].x, 200);  // polyline 3 starts at point 3
    int preguntas = 0;
    vlm::servicio_proceso().Aborto_Pedido = [&] { return ++preguntas > 2; };  // before the loop, before each
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 3, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 1);
    // An empty drawing leaves the pen as it was.
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {});
    area.DrawWidth = 7;
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(area.DrawWidth, 7);
    EXPECT_TRUE(informes.empty());
}

TEST_F(Polilineas, BadVerticesAreLeftOutAndMarkedNeverCut) {
    // A solid whose third vertex names no point keeps its count; the fill
    // uses the first two and the repair is asked for.
    una(polilinea({1, 2, 9, 4}, -60));
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(pol().nVer, 4);
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_Polis));
    // A plain polyline drops the bad vertex and draws the others.
    Marcas_Limpieza = "00000000";
    una(polilinea({1, 0, 2, 3, 4, 1}, 0));
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 0, 0);
    ASSERT_EQ(area.Cuenta("lineas"), 1);
    EXPECT_EQ(area.trazos[0].puntos.size(), 5u);
    EXPECT_EQ(pol().nVer, 6);
    EXPECT_EQ(Vertices_Dibujados, 5);
    // A vertex list shorter than its count is skipped and marked, unreported.
    pol().nVer = 9;
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 0);
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_Polis));
    EXPECT_TRUE(informes.empty());
}

TEST_F(Polilineas, MovingPreviewAndItsErasingPass) {
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2}, 0, 1), polilinea({2, 3}, 0, 1)});
    Dibujo_Actual.Cp.Capas[1].grosor = 1;
    Arrastre_Polilineas.n = 2;
    Arrastre_Polilineas.L.ReDim(2);
    Arrastre_Polilineas.L[1] = 2, Arrastre_Polilineas.L[2] = 7;  // 7 is no polyline
    Arrastre_Segmentos.n = 1;
    Arrastre_Segmentos.Inicio.ReDim(1), Arrastre_Segmentos.Fin.ReDim(1), Arrastre_Segmentos.Capa.ReDim(1);
    Arrastre_Segmentos.Inicio[1] = 3, Arrastre_Segmentos.Fin[1] = 4, Arrastre_Segmentos.Capa[1] = 1;
    Arrastre_Punto_Base = 5;
    Dibuja_Polilinea1(area, -3, 0);
    ASSERT_EQ(area.Cuenta("lineas"), 2);
    EXPECT_EQ(area.trazos[0].estilo.pluma.ancho, 3);  // 2 wider than its layer
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, kRojo);
    EXPECT_EQ(area.Cuenta("poligono"), 1);            // the base-point marker erased
    // An unset width is drawn 1 wide: its preview is as wide as a layer of 1.
    Dibujo_Actual.Cp.Capas[1].grosor = 0;
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, -3, 0);
    ASSERT_GE(area.Cuenta("lineas"), 1);
    EXPECT_EQ(area.trazos[0].estilo.pluma.ancho, 3);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].grosor, 0);
    Dibujo_Actual.Cp.Capas[1].grosor = 1;
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 2, 0);
    for (const auto& t : area.trazos)
        if (t.orden == "lineas") { EXPECT_EQ(t.estilo.pluma.color, area.BackColor); }
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].grosor, 1);
    Arrastre_Polilineas = {};
    Arrastre_Segmentos = {};
    Arrastre_Punto_Base = 0;
}

TEST_F(Polilineas, PlanAxesMarkTheirTangentPoints) {
    auto& P = Dibujo_Actual.Pt;
    P.Codigo[2] = "TE";
    P.Nmb[3] = "P-T.S.";
    una(polilinea({1, 2, 3, 4}, -600));
    Dibuja_Polilinea1(area, 0, 0);
    // Ends, the TE code and the T.S. name: four vertices, two circles each.
    EXPECT_EQ(area.Cuenta("elipse"), 8);
    ASSERT_GE(area.Cuenta("lineas"), 2);
    EXPECT_EQ(area.trazos[0].estilo.pluma.ancho, 6);
    EXPECT_EQ(area.trazos[1].estilo.pluma.ancho, 3);
    EXPECT_EQ(area.trazos[1].estilo.pluma.color, kBlanco);  // red layer: the second pass is white
}

TEST_F(Polilineas, ExtractionPullsFarVerticesIn) {
    auto& P = Dibujo_Actual.Pt;
    std::vector<gdi::POINTAPI> q;
    // Point 1 at pixel (100, 100); point 2 on the same row at x 100000.
    P.X[1] = 100, P.Y[1] = 200, P.X[2] = 100000, P.Y[2] = 200;
    una(polilinea({1, 2}, 0));
    ASSERT_EQ(vlm::render::Pol_Saca(pol(), q, 1), 2);
    EXPECT_EQ(q[0].x, 100);
    EXPECT_EQ(q[0].y, 100);
    EXPECT_EQ(q[1].x, 32000);
    EXPECT_EQ(q[1].y, 100);
    // A far first vertex is pulled to 32000 pixels from the second.
    P.X[1] = -100000;
    P.X[2] = 100;
    ASSERT_EQ(vlm::render::Pol_Saca(pol(), q, 1), 2);
    EXPECT_EQ(q[0].x, 100 - 32000);
    EXPECT_EQ(q[0].y, 100);
    // Along a slope the pulled point keeps the segment's direction.
    P.X[1] = 100, P.Y[1] = 200, P.X[2] = 100100, P.Y[2] = 200 - 100000;
    ASSERT_EQ(vlm::render::Pol_Saca(pol(), q, 1), 2);
    EXPECT_NEAR(q[1].x - 100, 32000 / std::sqrt(2.0), 1.5);
    EXPECT_NEAR(q[1].y - 100, 32000 / std::sqrt(2.0), 1.5);
    // Two consecutive far vertices: the second is only clamped.
    P.X[3] = 500000, P.Y[3] = -400000;
    una(polilinea({1, 2, 3}, 0));
    ASSERT_EQ(vlm::render::Pol_Saca(pol(), q, 1), 3);
    EXPECT_EQ(q[2].x, 32000);
    EXPECT_EQ(q[2].y, 32000);
    // Bad indices are left out; the count is the caller's, nVer is kept.
    una(polilinea({1, 0, 3, 99, 4}, 0));
    EXPECT_EQ(vlm::render::Pol_Saca(pol(), q, 1), 3);
    EXPECT_EQ(pol().nVer, 5);
    // With the display offset the points move with it.
    P.X[1] = 100, P.Y[1] = 200;
    una(polilinea({1}, 0));
    Insercion.X = 5, Insercion.Y = -5;
    vlm::render::Pol_Saca(pol(), q, 1);
    EXPECT_EQ(q[0].x, 105);
    EXPECT_EQ(q[0].y, 105);
    // A zero scale leaves the buffer as it was.
    Dibujo_Actual.Zm.EE = 0;
    EXPECT_EQ(vlm::render::Pol_Saca(pol(), q, 1), 0);
    EXPECT_EQ(q.size(), 1u);
}

// Fills off: a 3D solid shows only its outline on the view and is still
// filled on the PDF page; a hatch is outlined on both.
TEST_F(Polilineas, FillsOffKeepThePdfSolid) {
    gdi::Superficie_Grabadora papel(400, 300);
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    Sin_Rellenos = true;
    una(polilinea(kCerrado, -71));
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(area.Cuenta("region"), 0);
    EXPECT_EQ(papel.Cuenta("region"), 1);
    papel.Borra_Trazos();
    una(polilinea(kCerrado, -54));
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(papel.Cuenta("region"), 0);
    EXPECT_EQ(papel.Cuenta("lineas"), 1);
    EXPECT_EQ(pol().Ver[0], -54);
}

// Grade lines, sections and linear works hand their own parts to the
// profile and road painters; without them the axes are still stroked.
TEST_F(Polilineas, SpecialPartsGoToTheirPainters) {
    std::vector<std::pair<std::int32_t, std::int16_t>> llamadas;
    bool propia = false;
    vlm::render::servicios_render().Polilinea_Especial = [&](gdi::Superficie&, std::int32_t p, std::int16_t t,
                                                             std::int16_t) {
        llamadas.push_back({p, t});
        return propia;
    };
    for (const std::int32_t codigo : {-400, -2, -401, -500, -3001, -3200}) {
        una(polilinea({1, 2, 3, 4}, codigo));
        llamadas.clear();
        Dibuja_Polilinea1(area, 0, 0);
        ASSERT_EQ(llamadas.size(), 1u) << codigo;
        EXPECT_EQ(llamadas[0].second, codigo);
    }
    // A linear-work axis drawn by its painter is not stroked again.
    propia = true;
    una(polilinea({1, 2, 3}, -3200));
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 0);
    vlm::render::servicios_render().Polilinea_Especial = nullptr;
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 1);
}

TEST_F(Polilineas, PhotoSliderWidensStrokes) {
    una(polilinea({1, 2}, 0));
    Dibujo_Actual.Cp.Capas[1].grosor = 2;
    Foto_Visible = true;
    SliderFoto = 3;
    Dibuja_Polilinea1(area, 0, 0);
    Foto_Visible = false;
    SliderFoto = 0;
    ASSERT_EQ(area.Cuenta("lineas"), 1);
    EXPECT_EQ(area.trazos[0].estilo.pluma.ancho, 6);
}

// In the 3D view circles and arcs by points are chords between projected
// points of the true coordinates.
TEST_F(Polilineas, CirclesAndArcsInThe3DView) {
    Vista_3D = {};
    Vista_3D.Ra = 0, Vista_3D.Desfase_Z = 0;  // no turn
    Vista_3D.ON = true;
    Vista_3D.Exagera = 1;
    X_Planta = Dibujo_Actual.Pt.X;
    Y_Planta = Dibujo_Actual.Pt.Y;
    Z_Planta = Dibujo_Actual.Pt.z;
    for (const auto& [codigo, ver, cuerdas, color] :
         {std::tuple{2, std::vector<std::int32_t>{5, 1}, 20, kRojo}, std::tuple{4, std::vector<std::int32_t>{1, 3}, 20, kRojo},
          std::tuple{5, std::vector<std::int32_t>{1, 2, 3}, 20, kRojo}, std::tuple{3, std::vector<std::int32_t>{1, 5, 2}, 4, kRojo}}) {
        SCOPED_TRACE(codigo);
        una(polilinea(ver, codigo));
        pol().col = codigo == 5 ? kAzul : 0;  // circles through three points are red whatever their colour
        area.Borra_Trazos();
        Dibuja_Polilinea1(area, 0, 0);
        EXPECT_EQ(area.Cuenta("lineas"), cuerdas);
        EXPECT_EQ(area.Cuenta("arco"), 0);
        ASSERT_FALSE(area.trazos.empty());
        EXPECT_EQ(area.trazos[0].estilo.pluma.color, color);
    }
    // A circle of centre 5 through 1: every chord end 50 * sqrt 2 from (150, 150).
    una(polilinea({5, 1}, 2));
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 0, 0);
    for (const auto& t : area.trazos)
        EXPECT_NEAR(std::hypot(t.puntos[0].x - 150, t.puntos[0].y - 150), 50 * std::sqrt(2.0), 1.5);
    Vista_3D = {};
    X_Planta.Erase(), Y_Planta.Erase(), Z_Planta.Erase();
}

// Inside the safe range the points are those of the view's transforms.
TEST_F(Polilineas, ExtractionMatchesTheViewTransforms) {
    auto& P = Dibujo_Actual.Pt;
    auto& z = Dibujo_Actual.Zm;
    z.EE = 0.1, z.Ox = 0.05, z.oY = -0.7, z.Def_Vert = 3, z.DrawY = 300;
    Insercion.X = 0.3, Insercion.Y = -0.1;
    vlm::test_modelo::pon_puntos(P, 400);
    std::vector<std::int32_t> ver;
    for (int k = 1; k <= 400; ++k) {
        P.X[k] = 0.1 * k + 0.03 * (k % 7);
        P.Y[k] = 0.3 * (k % 11) - 0.1 * (k % 3);
        ver.push_back(k);
    }
    una(polilinea(ver, 0));
    std::vector<gdi::POINTAPI> q;
    ASSERT_EQ(vlm::render::Pol_Saca(pol(), q, 1), 400);
    for (int k = 1; k <= 400; ++k) {
        EXPECT_EQ(q[k - 1].x, vlm::Pantalla_X(P.X[k] + 0.3)) << k;
        EXPECT_EQ(q[k - 1].y, vlm::Pantalla_Y(P.Y[k] - 0.1)) << k;
    }
    Insercion = {};
}

// The PDF copy comes out at the same pixel places as the view.
TEST_F(Polilineas, PdfCopyOfFillsAndStrokes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string ruta = dir.filePath("polis.pdf").toStdString();
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {polilinea(kCerrado, -60), polilinea({1, 3}, 0)});
    Dibujo_Actual.Cp.Capas[1].Color = kAzul;
    pol(2).col = kRojo;
    Dibujo_Actual.Cp.Capas[1].grosor = 4;
    {
        // 96 device units per inch: one unit a pixel of the view.
        vlm::render::Salida_Pdf pdf(ruta, 150, 100, 96);
        ASSERT_TRUE(pdf.Valida());
        Api_Fondo_Rellena(Blanco_Papel);
        Dibuja_Polilinea1(area, 0, 0);
        EXPECT_TRUE(pdf.Termina());
    }
    const std::string png = dir.filePath("p").toStdString();
    vlm::test::ejecuta({"pdftoppm", "-r", "96", "-png", ruta, png});
    QImage img(QString::fromStdString(png + "-1.png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixelColor(120, 170), QColor(0, 0, 255));   // inside the fill, off the diagonal
    EXPECT_EQ(img.pixelColor(150, 150), QColor(255, 0, 0));   // the diagonal stroke
    EXPECT_EQ(img.pixelColor(50, 50), QColor(255, 255, 255));
}
