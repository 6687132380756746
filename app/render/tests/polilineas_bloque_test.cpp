// The block buffer's polylines: codes, colours, repairs of the buffer, the
// block extents, the sheet's margins; the current drawing never changes.
#include "app/render/polilineas_bloque.h"

#include "app/render/polilineas.h"
#include "app/render/tests/comun.h"

namespace gdi = vlm::platform;
using vlm::test_modelo::polilinea;

namespace {

// Two different colours, so that a recorded stroke or fill shows whether it took the insertion
// colour or the layer's.
constexpr std::int32_t kInsercion = 255, kCapa = 0x00AA00;

// The buffer holds a square of side 100 as points 1 to 4 and its centre as point 5, so {1, 2, 3,
// 4, 1} is the closed outline.
class Bloque : public vlm::test_render::Render {
protected:
    void SetUp() override {
        Render::SetUp();
        auto& P = Dibujo_Bloque.Pt;
        vlm::test_modelo::pon_puntos(P, 5);
        const double xy[5][2] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}, {150, 150}};
        for (int k = 0; k < 5; ++k) P.X[k + 1] = xy[k][0], P.Y[k + 1] = xy[k][1];
        vlm::test_modelo::pon_capas(Dibujo_Bloque.Cp, 2);
        for (int c = 1; c <= 2; ++c) {
            Dibujo_Bloque.Cp.Capas[c].activa = VTrue;
            Dibujo_Bloque.Cp.Capas[c].Color = kCapa;
        }
        // A black background matters to the fills: one of the same colour would not show, and the
        // colour test relies on that case.
        area.BackColor = 0;
        Sin_Rellenos = false;
        // A current drawing that a block must leave alone.
        vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 3);
        // These polylines carry codes -1 and -2 and use point numbers that the buffer has too, so
        // painting from the wrong drawing would show up against the copies taken below.
        vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2, 3}, -1), polilinea({1, 2}, -2)});
        vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 1);
        antes = Dibujo_Actual.Cn;
        antes_pt = Dibujo_Actual.Pt;
    }
    void TearDown() override {
        Sin_Rellenos = false;
        Render::TearDown();
    }
    u_Conexiones antes;
    u_Puntos antes_pt;
    // Colour and mode are fresh locals on each call, so whatever the painter may write to them
    // does not reach the next call. A marco of -1 asks for the sheet's margins.
    void pinta(std::int16_t marco = 0) {
        std::int32_t color = kInsercion;
        std::int16_t modo = 0;
        Dibuja_Polilinea_Bloque(area, color, modo, marco);
    }
    // Polylines count from 1, and Ver[0] holds the code, with the vertices after it.
    udt_Conexion& pol(int i = 1) { return Dibujo_Bloque.Cn.Cn[static_cast<std::size_t>(i)]; }
    // The pointer leads into area.trazos, so it is good only until the strokes are cleared or more
    // are recorded.
    const gdi::Trazo* primera(const std::string& orden) const {
        for (const auto& t : area.trazos)
            if (t.orden == orden) return &t;
        return nullptr;
    }
};

}  // namespace

TEST_F(Bloque, CodesWidthsAndRepairsOfTheBuffer) {
    // One polyline per case: its code and vertices, the strokes expected, and in despues the code
    // left in the buffer, since painting may rewrite it.
    struct Caso {
        std::int32_t codigo;
        std::vector<std::int32_t> ver;
        bool sin_rellenos;
        int lineas, regiones, arcos;
        std::int32_t ancho;       // width of the first stroke (0: unchecked)
        std::int32_t despues;
    };
    // A code that does not suit its vertices is repaired to 0, a plain line: -200 needs a closed
    // outline, so {1, 2, 3, 4} loses it and {1, 2, 3, 1} keeps it. Code 2 is an arc with two
    // vertices, but with three it becomes a line. Code -700 turns into -500, and -601 draws
    // nothing and stays. Code -55 drops to 0 only when fills are on; without them it is stroked
    // and kept.
    const std::vector<Caso> casos = {
        {-700, {1, 2, 3}, false, 1, 0, 0, 3, -500},
        {-200, {1, 2, 3, 4}, false, 1, 0, 0, 1, 0},
        {-200, {1, 2, 3, 1}, false, 1, 0, 0, 2, -200},
        {-601, {1, 2}, false, 0, 0, 0, 0, -601},
        {2, {5, 1, 2}, false, 1, 0, 0, 1, 0},
        {3, {1, 2, 3, 4}, false, 1, 0, 0, 1, 0},
        {2, {5, 1}, false, 0, 0, 1, 0, 2},
        {-52, {1, 2, 3, 4, 1}, false, 1, 1, 0, 0, -52},
        {-55, {1, 2, 3, 4, 1}, false, 1, 1, 0, 0, 0},
        {-55, {1, 2, 3, 4, 1}, true, 1, 0, 0, 0, -55},
        {-60, {1, 2, 3, 4, 1}, true, 1, 0, 0, 0, -60},
        {-71, {1, 2, 3, 4, 1}, true, 1, 0, 0, 0, -71},
        {-1, {1, 2, 3}, false, 1, 0, 0, 0, -1},
        {-2, {1, 2, 3}, false, 1, 0, 0, 0, -2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo) + (c.sin_rellenos ? " without fills" : ""));
        // The buffer is built anew for each case because the painter changes the codes in it.
        vlm::test_modelo::pon_polis(Dibujo_Bloque.Cn, {polilinea(c.ver, c.codigo)});
        Sin_Rellenos = c.sin_rellenos;
        area.Borra_Trazos();
        pinta();
        EXPECT_EQ(area.Cuenta("lineas"), c.lineas);
        EXPECT_EQ(area.Cuenta("region"), c.regiones);
        EXPECT_EQ(area.Cuenta("arco"), c.arcos);
        if (c.ancho > 0) {
            const auto* l = primera("lineas");
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->estilo.pluma.ancho, c.ancho);
        }
        EXPECT_EQ(pol().Ver[0], c.despues);
        // Strokes of width 2 and 3 must not leak out: the area's pen width is 1 after every case.
        EXPECT_EQ(area.DrawWidth, 1);
    }
    // Codes -1 and -2 are stroked from the buffer: the current drawing's
    // polylines and points of the same numbers are untouched.
    EXPECT_EQ(Dibujo_Actual.Cn, antes);
    EXPECT_EQ(Dibujo_Actual.Pt, antes_pt);
    EXPECT_TRUE(informes.empty());
}

TEST_F(Bloque, ColoursOfStrokesAndFills) {
    // One layer: no own colour takes the insertion colour, the fill the layer's.
    vlm::test_modelo::pon_capas(Dibujo_Bloque.Cp, 1);
    Dibujo_Bloque.Cp.Capas[1].activa = VTrue;
    Dibujo_Bloque.Cp.Capas[1].Color = kCapa;
    vlm::test_modelo::pon_polis(Dibujo_Bloque.Cn, {polilinea({1, 2}, 0), polilinea({1, 2, 3, 1}, -60)});
    pol(2).col = 0xFFFFFF;  // white is taken as no own colour
    pinta();
    const auto* l = primera("lineas");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->estilo.pluma.color, kInsercion);
    const auto* r = primera("region");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->estilo.brocha.color, kCapa);
    // A fill in the area's background is grey; a black hatch the insertion colour.
    Dibujo_Bloque.Cp.Capas[1].Color = 0;
    vlm::test_modelo::pon_polis(Dibujo_Bloque.Cn, {polilinea({1, 2, 3, 1}, -60), polilinea({1, 2, 3, 1}, -54)});
    area.Borra_Trazos();
    pinta();
    std::vector<const gdi::Trazo*> rs;
    for (const auto& t : area.trazos)
        if (t.orden == "region") rs.push_back(&t);
    // Regions are recorded in polyline order, so rs[0] is the solid fill -60 and rs[1] the hatch
    // -54.
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_EQ(rs[0]->estilo.brocha.color, 0x808080);
    EXPECT_EQ(rs[1]->estilo.brocha.color, kInsercion);
}

TEST_F(Bloque, ExtentsGrowWithStrokesOnlyAndBadVerticesCut) {
    // The order is highest X, lowest X, highest Y, lowest Y, with the insertion point added. Four
    // zeros stand for no extents yet; taken as real limits they would hold the lowest X at 0
    // instead of 1100.
    double* E = Transitorio.Extension_Bloques;
    for (int k = 0; k < 4; ++k) E[k] = 0;
    Insercion.X = 1000, Insercion.Y = 0;
    vlm::test_modelo::pon_polis(Dibujo_Bloque.Cn,
                                {polilinea({1, 2, 9, 4, 5}, 0), polilinea({1, 3, 4, 1}, -60), polilinea({5, 3}, 2)});
    pinta();
    // Point 9 does not exist, so the first polyline keeps only points 1 and 2: X from 100 to 200
    // plus 1000, Y at 100. The fill and the arc both use point 3, at Y = 200, and the highest Y
    // stays 100, so neither of them counts.
    EXPECT_EQ(E[0], 1200);
    EXPECT_EQ(E[1], 1100);
    EXPECT_EQ(E[2], 100);
    EXPECT_EQ(E[3], 100);
    EXPECT_EQ(pol(1).nVer, 2);  // the buffer's own count is cut at the bad vertex
    // The insertion point is global and would shift the extents of later tests.
    Insercion = {};
}

TEST_F(Bloque, EmptyBufferAndSheetMargins) {
    vlm::test_modelo::pon_polis(Dibujo_Bloque.Cn, {});
    area.DrawWidth = 5;
    // With no polylines the painter leaves before it draws the margins or touches the pen width,
    // even when the frame is asked for.
    pinta(-1);
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_EQ(area.DrawWidth, 5);
    // Twelve frame points after the block's own: four margins filled with
    // the background before any polyline.
    auto& P = Dibujo_Bloque.Pt;
    // 5 points of the block and 12 of the frame make 17; the frame is taken from the end of the
    // list.
    vlm::test_modelo::pon_puntos(P, 17);
    vlm::test_modelo::pon_polis(Dibujo_Bloque.Cn, {polilinea({1, 2}, 0)});
    area.BackColor = 0x123456;
    pinta(-1);
    ASSERT_GE(area.trazos.size(), 5u);
    // The order counts: a margin filled after the lines would cover them.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(area.trazos[static_cast<std::size_t>(k)].orden, "region");
        EXPECT_EQ(area.trazos[static_cast<std::size_t>(k)].estilo.brocha.color, 0x123456);
        EXPECT_EQ(area.trazos[static_cast<std::size_t>(k)].puntos.size(), 5u);
    }
    EXPECT_EQ(area.trazos[4].orden, "lineas");
    // The frame points are read and left in the buffer, so the same block can be painted again.
    EXPECT_EQ(P.nPtos, 17);
    // Fewer than twelve points: the failure is reported once.
    vlm::test_modelo::pon_puntos(P, 5);
    pinta(-1);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Dibuja polilínea Bloque - Error nº 9", 0), 0u) << informes[0];
}

TEST_F(Bloque, InstalledBehindTheBlockPainter) {
    vlm::render::Instala_Polilineas();
    vlm::test_modelo::pon_polis(Dibujo_Bloque.Cn, {polilinea({1, 2, 3, 4, 1}, -53)});
    // Goes through the service table and not the function itself, so it fails if the installation
    // does not connect the painter. The closed outline with code -53 must arrive as a vertical
    // hatch.
    vlm::render::servicios_render().Dibuja_Polilinea_Bloque(area, kInsercion, 0, false);
    const auto* r = primera("region");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->estilo.brocha.trama, gdi::HS_VERTICAL);
}
