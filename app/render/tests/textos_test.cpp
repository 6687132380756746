// The texts of the plan view: the frame of one text (checks, modes and
// colours, the font step), the kinds (leaders, dimensions, background,
// frame, grid, scale, 3D mark), multi-line blocks, the lone label writer and
// the text layer; on the recording surface, on an image (pixel probes) and
// on a real PDF page read back by poppler.
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/core/model/limpieza.h"
#include "app/core/servicios/proceso.h"
#include "app/core/util/topografia.h"
#include "app/render/tests/comun.h"
#include "app/render/textos.h"
#include "platform/gdi/gdi_qt.h"
#include "vlm_test/programa.h"

namespace gdi = vlm::platform;

namespace {

struct Linea_Dxf {
    double x1, y1, x2, y2;
    std::int32_t capa;
};

class TextoBase : public vlm::test_render::Render {
protected:
    std::vector<Linea_Dxf> dxf_lineas;
    std::vector<std::array<double, 6>> dxf_solidos;
    std::vector<std::int32_t> dxf_capas_solidos;

    void SetUp() override {
        Render::SetUp();
        vlm::render::Instala_Textos();
        auto& z = Dibujo_Actual.Zm;
        z.EE = 0.1;  // ten pixels a unit
        vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 5);
        for (auto& c : Dibujo_Actual.Cp.Capas) c.activa = VTrue;
        Dibujo_Actual.Capa_Actual = 1;
        Dibujo_Actual.Tri.EstiloCurvas = 1;
        Dibujo_Actual.Tri.DibujarCurvado = 1;
        auto& sr = vlm::render::servicios_render();
        sr.Dxf_Guarda_Linea = [this](double a, double b, double c, double d, std::int32_t k) {
            dxf_lineas.push_back({a, b, c, d, k});
        };
        sr.Dxf_Guarda_Solido = [this](double a, double b, double c, double d, double e, double f, std::int32_t k) {
            dxf_solidos.push_back({a, b, c, d, e, f});
            dxf_capas_solidos.push_back(k);
        };
    }
    void TearDown() override {
        gdi::Fuentes_Compartidas_Borra();
        Render::TearDown();
    }

    // Text 1 of the drawing (the table 0..1), also in the scratch record 0,
    // which is the one drawn: a stored text is drawn from a copy, so only
    // the scratch record shows what the kind derives.
    T_Texto& pon(const std::string& texto, const std::string& tipo = "0", double alto = 1, double X = 10,
                 double Y = 10) {
        auto& tx = Dibujo_Actual.TeX;
        tx.NoTex = 1;
        tx.TeX.ReDim(1);
        T_Texto& t = tx.TeX[1];
        t.Text = texto;
        t.Tipo = tipo;
        t.Alto = alto;
        t.X1 = X;
        t.Y1 = Y;
        t.CAP = 1;
        t.estilo = "Arial";
        tx.TeX[0] = t;
        return tx.TeX[0];
    }
    T_Texto& t1() { return Dibujo_Actual.TeX.TeX[0]; }
    void dibuja(std::int32_t i = 0, std::int32_t modo = 1) { Dibuja_1_texto(i, modo); }

    std::vector<const gdi::Trazo*> de(const std::string& orden) const {
        std::vector<const gdi::Trazo*> r;
        for (auto& t : area.trazos)
            if (t.orden == orden) r.push_back(&t);
        return r;
    }
    static gdi::PuntoD px(double X, double Y) {
        return {double(vlm::Pantalla_X(X + Insercion.X)), double(vlm::Pantalla_Y(Y + Insercion.Y))};
    }
    // A recorded point is the view point of (X, Y), within the pixel's rounding.
    static void en(const gdi::PuntoD& p, double X, double Y, const char* que = "") {
        const gdi::PuntoD e = px(X, Y);
        EXPECT_NEAR(p.x, e.x, 1.01) << que;
        EXPECT_NEAR(p.y, e.y, 1.01) << que;
    }
    // The system's grads factor is rounded: results agree to about 1e-9.
    static void cerca(double a, double b, const char* que = "") { EXPECT_NEAR(a, b, 1e-7) << que; }
};

using TextoUno = TextoBase;
using TextoClases = TextoBase;
using TextoCapa = TextoBase;
using TextoSolo = TextoBase;

// What a reader prints, its errors left out.
std::string salida_de(const std::vector<std::string>& orden) {
    return vlm::test::ejecuta(orden, vlm::test::opciones().sin_errores()).salida;
}

}  // namespace

TEST(EscapamientoTexto, QuarterTurnsAreNudged) {
    const struct {
        double angulo;
        std::int32_t esperado;
    } casos[] = {{0, 3601}, {100, 2701}, {200, 1801}, {300, 901}, {-100, 4500}, {400, 0}, {50, 3150},
                 {0.1, 3599}, {100.1, 2699}, {0.05, 3601}};
    for (auto& c : casos) EXPECT_EQ(Escapamiento_Texto(c.angulo), c.esperado) << c.angulo;
}

// ---- The frame of one text ---------------------------------------------------

TEST_F(TextoUno, EntryChecks) {
    pon("ABC");
    dibuja(2);   // beyond NoTex
    dibuja(-1);
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_TRUE(informes.empty());

    // Height 0: nothing, but the pen width is set.
    t1().Alto = 0;
    area.DrawWidth = 4;
    dibuja();
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_EQ(area.DrawWidth, 1);

    // A contour label only while both contour switches are on.
    t1().Alto = 1;
    t1().JustV = 1;
    Dibujo_Actual.Tri.EstiloCurvas = 0;
    dibuja();
    EXPECT_TRUE(area.trazos.empty());
    Dibujo_Actual.Tri.EstiloCurvas = 1;
    Dibujo_Actual.Tri.DibujarCurvado = 0;
    dibuja();
    EXPECT_TRUE(area.trazos.empty());
    Dibujo_Actual.Tri.DibujarCurvado = 1;
    dibuja();
    EXPECT_EQ(de("texto").size(), 1u);

    // Index 0 is the scratch record, drawn even while the table is empty.
    area.Borra_Trazos();
    Dibujo_Actual.TeX = u_Texto{};
    dibuja(0);  // undimensioned: dimensioned to element 0, which has no height
    EXPECT_EQ(Dibujo_Actual.TeX.TeX.UBound(), 0);
    auto& cero = Dibujo_Actual.TeX.TeX[0];
    cero = T_Texto{};
    cero.Text = "cero", cero.CAP = 1, cero.X1 = 1, cero.Y1 = 1, cero.Alto = 1;
    dibuja(0);
    ASSERT_EQ(de("texto").size(), 1u);
    EXPECT_EQ(de("texto")[0]->texto, "cero");
}

TEST_F(TextoUno, PenColourOfEachMode) {
    area.BackColor = gdi::RGB(10, 20, 30);
    Dibujo_Actual.Cp.Capas[1].Color = 0x00AA00;
    Dibujo_Actual.Cp.Capas[2].Color = 0xFF0000;  // QBColor(9)
    Dibujo_Bloque.Cp = Dibujo_Actual.Cp;
    Dibujo_Bloque.Cp.Capas[1].Color = 0x0000AA;
    const struct {
        std::int32_t modo, color;
        std::int16_t capa;
        std::int32_t pluma;
    } casos[] = {
        {1, 0, 1, 0x00AA00},       {1, 1, 1, 0x00AA00},        {1, -5, 1, 0x00AA00},  {1, 0x123456, 1, 0x123456},
        {0, 0, 1, 0x808080},       {0, 1, 1, 0x808080},        {0, 0x800000, 1, 0xFF0000}, {0, 77, 1, 77},
        {-1, 0, 1, 0x0000AA},      {-8, 0, 1, 0x00AA00},       {-8, 0x123456, 1, 0x123456},
        {3, 0x123456, 1, gdi::RGB(10, 20, 30)}, {5, 0, 1, 0xC0C0C0}, {11, 0, 1, 0x800000}, {12, 0, 1, 0x800000},
        {15, 0x445566, 1, 0x445566}, {16, 0x445566, 1, 0x00AA00}, {4, 0, 1, 0xFF0000},  {4, 0, 2, 0x800000},
        {1, 0, 0, 0x00AA00},       // layer 0: the current layer
        {1, 0, 7, 0x00AA00},       // beyond nocap: the current layer
    };
    for (auto& c : casos) {
        area.Borra_Trazos();
        area.DrawMode = gdi::vbCopyPen;
        T_Texto& t = pon("X");
        t.Color = c.color;
        t.CAP = c.capa;
        dibuja(0, c.modo);
        EXPECT_EQ(area.ForeColor, c.pluma) << "mode " << c.modo << " colour " << c.color;
        if (c.modo != 6) {
            ASSERT_EQ(de("texto").size(), 1u) << c.modo;
            EXPECT_EQ(de("texto")[0]->color, c.pluma) << c.modo;
        }
    }
    EXPECT_EQ(area.DrawMode, gdi::vbCopyPen);
    dibuja(0, 5);
    EXPECT_EQ(area.DrawMode, gdi::vbXorPen);  // mode 5 leaves XOR on
    EXPECT_TRUE(informes.empty());
}

TEST_F(TextoUno, ContrastExceptWhenErasing) {
    const struct {
        std::int32_t fondo, capa_color, modo, pluma;
    } casos[] = {
        {0, 0, 1, 0xFFFFFF},             // black on black: white
        {0xFFFFFF, 0xFFFFFF, 1, 0},      // white on white: black
        {0, 0x303430, 1, 0xFFFFFF},      // the dark grey on black: white
        {0xFFFFFF, 0x303430, 1, 0x303430},
        {0, 0x123456, 3, 0},             // erasing on black paints black
        {0xFFFFFF, 0x123456, 3, 0xFFFFFF},
    };
    for (auto& c : casos) {
        area.BackColor = c.fondo;
        Dibujo_Actual.Cp.Capas[1].Color = c.capa_color;
        pon("X");
        dibuja(0, c.modo);
        EXPECT_EQ(area.ForeColor, c.pluma) << c.fondo << " " << c.capa_color << " " << c.modo;
    }
}

TEST_F(TextoUno, ModeMinusSevenCarriesAColour) {
    Dibujo_Bloque.Cp = Dibujo_Actual.Cp;
    T_Texto& t = pon("X");
    t.Anch_R = -255.4;
    std::int32_t i = 0, modo = -7;
    Dibuja_1_texto(i, modo);
    EXPECT_EQ(area.ForeColor, 255);
    EXPECT_EQ(modo, 1);
}

TEST_F(TextoUno, FontStep) {
    // Cell 1.6 x Alto / EE pixels; Courier New for a record without a face.
    T_Texto& t = pon("Hola");
    t.estilo = "";
    t.Angl = 100;
    dibuja();
    ASSERT_EQ(de("texto").size(), 1u);
    const gdi::Trazo& x = *de("texto")[0];
    EXPECT_EQ(x.estilo_texto.fuente.lfHeight, 16);
    EXPECT_EQ(x.estilo_texto.fuente.lfEscapement, 2701);
    EXPECT_EQ(x.estilo_texto.fuente.lfFaceName, "Courier New");
    EXPECT_EQ(t1().estilo, "Courier New");
    EXPECT_EQ(x.estilo_texto.modo_fondo, gdi::TRANSPARENT);
    // The area's own font is selected again afterwards (and after measuring).
    EXPECT_EQ(area.estilo_texto_actual().fuente.lfFaceName, area.FontName);
    Texto_Ancho("Hola", 1, "Arial");
    EXPECT_EQ(area.estilo_texto_actual().fuente.lfFaceName, area.FontName);
    // Leading blanks of a face are not part of it.
    area.Borra_Trazos();
    t1().estilo = "  Arial";
    dibuja();
    EXPECT_EQ(de("texto")[0]->estilo_texto.fuente.lfFaceName, "Arial");

    // The cut at 5000 pixels, the short line below one pixel.
    const struct {
        double h;  // pixels
        int textos, lineas;
        std::int32_t lfHeight;
    } casos[] = {{5000, 0, 0, 0}, {4999.9, 1, 0, 5000}, {1.5, 1, 0, 2}, {0.5, 0, 1, 0}, {0.25, 0, 1, 0}};
    for (auto& c : casos) {
        area.Borra_Trazos();
        T_Texto& u = pon("Hola");
        u.Alto = c.h * 0.1 / 1.6;
        Dxf_Texto_X = -1;
        dibuja();
        EXPECT_EQ(int(de("texto").size()), c.textos) << c.h;
        EXPECT_EQ(int(de("lineas").size()), c.lineas) << c.h;
        if (c.textos) { EXPECT_EQ(de("texto")[0]->estilo_texto.fuente.lfHeight, c.lfHeight) << c.h; }
        if (c.h >= 5000) { EXPECT_EQ(Dxf_Texto_X, -1); }  // untouched
        else EXPECT_EQ(Dxf_Texto_X, 10);
        if (c.lineas) {
            // Along the baseline from the text's point, h drawing units long.
            const auto& l = *de("lineas")[0];
            en(l.puntos[0], 10, 10);
            en(l.puntos[1], 10 + c.h, 10);
        }
    }
}

TEST_F(TextoUno, PlainTextStandsOnItsPoint) {
    // Cell daz 0.8 x 1.6 x Alto / Def_Vert above the point.
    pon("Hola", "0", 1, 10, 10);
    dibuja();
    en(de("texto")[0]->puntos[0], 10, 11.28);
    // Turned a quarter: the daz lies along azimuth Angl.
    area.Borra_Trazos();
    t1().Angl = 100;
    dibuja();
    en(de("texto")[0]->puntos[0], 11.28, 10);
    // A stored exaggeration of 2 halves the lift.
    area.Borra_Trazos();
    t1().Angl = 0;
    Dibujo_Actual.Zm.Def_Vert = 2;
    dibuja();
    EXPECT_EQ(de("texto")[0]->puntos[0].y, vlm::Pantalla_Y(10.64));
    // The display offset moves it.
    area.Borra_Trazos();
    Dibujo_Actual.Zm.Def_Vert = 1;
    Insercion.X = 5;
    Insercion.Y = -2;
    dibuja();
    en(de("texto")[0]->puntos[0], 10, 11.28);  // px() adds the offset
    EXPECT_EQ(Dxf_Texto_X, 15);
    EXPECT_EQ(Dxf_Texto_Y, 8);
}

TEST_F(TextoUno, ModeSixDrawsSymbolsButNoCharacters) {
    T_Texto& t = pon("x", "3");
    t.Angl = 0;
    dibuja(0, 6);
    EXPECT_TRUE(de("texto").empty());
    EXPECT_EQ(de("lineas").size(), 2u);  // leader and underline
    EXPECT_EQ(de("region").size(), 1u);  // arrowhead
}

TEST_F(TextoUno, MultiLineBlock) {
    T_Texto& t = pon("AAAA#BB", "0", 1, 0, 0);
    t.Angl = 0;
    Dibujo_Actual.Zm.Ox = -5;
    Dibujo_Actual.Zm.oY = -5;
    vlm::render::servicios_render().Captura_Dxf = true;
    const double W = Texto_Ancho("AAAA", 1, "Arial") + 1.5;
    dibuja();
    const auto tx = de("texto");
    ASSERT_EQ(tx.size(), 2u);
    // The last line lowest, 1.8 above the point; the first at 3.1.
    EXPECT_EQ(tx[0]->texto, "BB");
    en(tx[0]->puntos[0], 0, 1.8);
    EXPECT_EQ(tx[1]->texto, "AAAA");
    en(tx[1]->puntos[0], 0, 3.1);
    // The frame: bottom, left, right, daz.
    const auto l = de("lineas");
    ASSERT_EQ(l.size(), 4u);
    en(l[0]->puntos[0], 0, 0);
    en(l[0]->puntos[1], W, 0);
    en(l[1]->puntos[1], 0, 3.1);
    en(l[2]->puntos[1], W, 3.1);
    en(l[3]->puntos[0], 0, 3.1);
    en(l[3]->puntos[1], W, 3.1);
    ASSERT_EQ(dxf_lineas.size(), 4u);
    cerca(dxf_lineas[3].y1, 3.1);
    cerca(dxf_lineas[0].x2, W);
    for (auto& d : dxf_lineas) EXPECT_EQ(d.capa, 1);

    // In a longitudinal drawing both spacings are divided by Def_Vert.
    area.Borra_Trazos();
    dxf_lineas.clear();
    Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE = "LONGITUDINAL";
    Dibujo_Actual.Zm.Def_Vert = 10;
    Dibujo_Actual.Zm.EE = 0.01;
    dibuja();
    ASSERT_EQ(dxf_lineas.size(), 4u);
    cerca(dxf_lineas[0].x2, Texto_Ancho("AAAA", 1, "Arial") + 0.15, "W");
    cerca(dxf_lineas[3].y1, 0.31, "daz");

    // An empty last line still takes the lowest place; no "#": no frame.
    area.Borra_Trazos();
    dxf_lineas.clear();
    Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE = "PLANTA";
    Dibujo_Actual.Zm.Def_Vert = 1;
    Dibujo_Actual.Zm.EE = 0.1;
    t1().Text = "A#";
    dibuja();
    ASSERT_EQ(de("texto").size(), 2u);
    EXPECT_EQ(de("texto")[1]->texto, "A");
    en(de("texto")[1]->puntos[0], 0, 3.1);
    area.Borra_Trazos();
    dxf_lineas.clear();
    t1().Text = "A";
    dibuja();
    EXPECT_TRUE(de("lineas").empty());
    EXPECT_TRUE(dxf_lineas.empty());
}

TEST_F(TextoUno, OneFontForManyTexts) {
    const int vivos = gdi::Objetos_Gdi_Vivos();
    auto& tx = Dibujo_Actual.TeX;
    tx.NoTex = 200;
    tx.TeX.ReDim(200);
    for (int i = 1; i <= 200; ++i) {
        tx.TeX[i] = T_Texto{};
        tx.TeX[i].Text = "T" + std::to_string(i);
        tx.TeX[i].Alto = i % 2 ? 1 : 2;
        tx.TeX[i].CAP = 1;
        tx.TeX[i].X1 = i;
        tx.TeX[i].Y1 = i;
    }
    gdi::Fuentes_Compartidas_Borra();
    Dibuja_Textos();
    EXPECT_EQ(Textos_Dibujados, 200);
    EXPECT_EQ(area.Cuenta("texto"), 200);
    EXPECT_EQ(gdi::Fuentes_Compartidas(), 2);  // two sizes, one face, one angle
    EXPECT_EQ(gdi::Objetos_Gdi_Vivos(), vivos);
}

// ---- Leaders -------------------------------------------------------------------

// A stored text is drawn from a copy: what its kind derives (a leader's
// underline end, a dimension's measured text and angle, an empty face)
// shows in what is drawn and stays off the record; the scratch record 0
// is given it.
TEST_F(TextoClases, AStoredTextIsDrawnFromACopyAndTheScratchRecordGetsWhatItsKindDerives) {
    const struct {
        const char* tipo;
        const char* estilo;
    } casos[] = {{"3", "Arial"}, {"1", "Arial"}, {"5", "Arial"}, {"8", "Arial"}, {"0", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        area.Borra_Trazos();
        pon("12", c.tipo, 1, 0, 0);
        auto& tx = Dibujo_Actual.TeX;
        tx.TeX[1].estilo = tx.TeX[0].estilo = c.estilo;
        tx.TeX[1].X2 = tx.TeX[0].X2 = 4;
        tx.TeX[1].Y2 = tx.TeX[0].Y2 = 3;
        const T_Texto antes = tx.TeX[1];
        dibuja(1, 1);
        EXPECT_EQ(tx.TeX[1], antes);
        EXPECT_FALSE(de("texto").empty());
        dibuja(0, 1);
        EXPECT_FALSE(tx.TeX[0] == antes);
    }
}

TEST_F(TextoClases, LeaderKindThreeWritesTheUnderlineEnd) {
    T_Texto& t = pon("ABCD", "3", 1, 0, 0);
    Dibujo_Actual.Zm.Ox = -5;
    Dibujo_Actual.Zm.oY = -5;
    const double w = Texto_Ancho("ABCD", 1, "Arial");
    dibuja();
    cerca(t1().X2, 3 + w, "X2");
    cerca(t1().Y2, 0);
    (void)t;
    // Leader from the tip to the underline's start, then the underline.
    const auto l = de("lineas");
    ASSERT_EQ(l.size(), 2u);
    en(l[0]->puntos[0], 0, 0);
    en(l[0]->puntos[1], 3, 0);
    en(l[1]->puntos[1], 3 + w, 0);
    // The arrowhead: point at the tip, back corners 1 away at azimuths 90 and 110.
    const auto r = de("region");
    ASSERT_EQ(r.size(), 1u);
    double X = 0, Y = 0;
    Polar_a_XY(0, 0, 90, 1, X, Y);
    en(r[0]->puntos[1], X, Y, "A1");
    Polar_a_XY(0, 0, 110, 1, X, Y);
    en(r[0]->puntos[2], X, Y, "A2");
    // The text: 1/0.6 above the underline's start.
    en(de("texto")[0]->puntos[0], 3, 1 / 0.6);
    cerca(Dxf_Texto_X, 3);
    cerca(Dxf_Texto_Y, 0.1);
}

TEST_F(TextoClases, LeaderKindOne) {
    T_Texto& t = pon("ABCD", "1", 1, 0, 0);
    t.X3 = -4;
    t.Y3 = -3;
    vlm::render::servicios_render().Captura_Dxf = true;
    const double w = Texto_Ancho("ABCD", 1, "Arial");
    dibuja();
    cerca(t1().X2, w);
    // The export moves the underline 0.1 x Alto down, on the view too.
    ASSERT_EQ(dxf_lineas.size(), 2u);
    ASSERT_EQ(dxf_solidos.size(), 1u);
    cerca(dxf_lineas[1].y1, -0.1);
    cerca(dxf_lineas[1].x2, w);
    cerca(dxf_solidos[0][0], -4);
    // The leader's captured part starts at the arrow's back.
    const double mx = (dxf_solidos[0][2] + dxf_solidos[0][4]) / 2;
    cerca(dxf_lineas[0].x1, mx);
    EXPECT_EQ(dxf_capas_solidos[0], 1);

    // A tip beyond the end of the text: the leader goes to the end.
    area.Borra_Trazos();
    vlm::render::servicios_render().Captura_Dxf = false;
    t1().X3 = w + 5;
    t1().Y3 = -3;
    dibuja();
    en(de("lineas")[0]->puntos[1], w, 0);

    // Exaggerated drawing: a vertical text's underline is a fifth as long, an
    // upright one's text and DXF point are lifted a fifth; no arrowhead fill.
    area.Borra_Trazos();
    Dibujo_Actual.Zm.Def_Vert = 5;
    t1().Angl = 100;
    dibuja();
    double az = 0, d = 0;
    Distancia_Acimut_2P(0, 0, t1().X2, t1().Y2, az, d);
    cerca(d, w / 5, "fifth");
    EXPECT_TRUE(de("region").empty());
    t1().Angl = 100.0001;
    dibuja();
    Distancia_Acimut_2P(0, 0, t1().X2, t1().Y2, az, d);
    cerca(d, w, "not vertical");
    t1().Angl = 0;
    dibuja();
    cerca(Dxf_Texto_Y, 0.1 / 5);
}

TEST_F(TextoClases, LeaderOfABlockAttachesToItsFrame) {
    T_Texto& t = pon("AA#B", "1", 1, 0, 0);
    t.X3 = -3;
    t.Y3 = -3;
    Dibujo_Actual.Zm.Ox = -5;
    Dibujo_Actual.Zm.oY = -5;
    dibuja();
    const auto l = de("lineas");
    ASSERT_EQ(l.size(), 6u);  // four sides, leader, underline
    en(l[4]->puntos[0], -3, -3);
    en(l[4]->puntos[1], 0, 0);
    en(l[5]->puntos[1], Texto_Ancho("AA", 1, "Arial") + 1.5, 0);
}

// ---- Dimensions --------------------------------------------------------------

TEST_F(TextoClases, AlignedDimension) {
    T_Texto& t = pon("", "5", 1, 0, 0);
    t.X2 = 3;
    t.Y2 = 4;
    t.X3 = 1.5;
    t.Y3 = 2;  // on the segment
    t.Anch_R = 99;
    vlm::render::servicios_render().Captura_Dxf = true;
    dibuja();
    EXPECT_EQ(t1().Text, "5.00");
    cerca(t1().Angl, Acimut_2P(0, 0, 3, 4) - 100);
    EXPECT_EQ(t1().Anch_R, 99);  // line on the segment: not written
    EXPECT_EQ(dxf_lineas.size(), 3u);
    EXPECT_EQ(dxf_solidos.size(), 2u);
    // Extension lines Alto / 3 long on the side of a - 100, from the points.
    double X = 0, Y = 0;
    Polar_a_XY(0, 0, Acimut_2P(0, 0, 3, 4) - 100, 1.0 / 3, X, Y);
    cerca(dxf_lineas[1].x1, 0);
    cerca(dxf_lineas[1].x2, X);
    cerca(dxf_lineas[1].y2, Y);
}

TEST_F(TextoClases, ArrowsInsideOrOutside) {
    const double w = Texto_Ancho("10.00", 1, "Arial");
    ASSERT_LT(2 + w, 10);
    ASSERT_GT(2 + Texto_Ancho("4.00", 1, "Arial"), 4);
    vlm::render::servicios_render().Captura_Dxf = true;
    Dibujo_Actual.Zm.Ox = -10;
    Dibujo_Actual.Zm.oY = -10;
    for (double L : {10.0, 4.0}) {
        area.Borra_Trazos();
        dxf_lineas.clear();
        dxf_solidos.clear();
        T_Texto& t = pon("", "5", 1, 0, 0);
        t.X2 = L;
        t.Y2 = 0;
        t.X3 = L / 2;
        t.Y3 = 2;
        dibuja();
        const bool dentro = L == 10;
        // The dimension line 2 above, from 1 inside each end or 1.5 beyond it.
        const auto& linea = dxf_lineas[0];
        cerca(linea.y1, 2);
        cerca(linea.x1, dentro ? 1 : -1.5);
        cerca(linea.x2, dentro ? L - 1 : L + 1.5);
        // The copy keeps its arrowheads inside (back corners at 1 and L - 1).
        cerca(dxf_solidos[0][0], 1);
        cerca(dxf_solidos[0][4], 0);
        // On the view an outside arrowhead opens outwards: back at -1.
        const auto r = de("region");
        ASSERT_EQ(r.size(), 2u);
        en(r[0]->puntos[0], dentro ? 1 : -1, 2 - 1.0 / 6);
        en(r[0]->puntos[2], 0, 2);
        // Text position written back 2.1 above the measured line... and the
        // extension lines from Alto/2 off the points to Alto/3 past the line.
        cerca(t1().long_T, 2.1);
        cerca(dxf_lineas[1].y1, 0.5);
        cerca(dxf_lineas[1].y2, 2 + 1.0 / 3);
    }
    // The offset is the distance to the segment: a point beyond its end.
    dxf_lineas.clear();
    T_Texto& t = pon("", "5", 1, 0, 0);
    t.X2 = 10;
    t.X3 = 13;
    t.Y3 = 4;
    dibuja();
    cerca(dxf_lineas[0].y1, 5);
}

TEST_F(TextoClases, HorizontalAndVerticalDimensions) {
    T_Texto& t = pon("old", "6", 1, 10, 0);
    t.X2 = 2.5;
    t.Y2 = 0;
    t.Y3 = 3;
    t.Angl = 50;
    dibuja();
    EXPECT_EQ(t1().Text, "7.50");
    EXPECT_EQ(t1().Angl, 0);
    const double w = Texto_Ancho("7.50", 1, "Arial");
    cerca(t1().Anch_R, 2.5 + (7.5 - w) / 2);
    cerca(t1().long_T, 3.1);

    // X1 = X2: 0.00, arrows outside, centred on X2.
    t1().X2 = 10;
    vlm::render::servicios_render().Captura_Dxf = true;
    dibuja();
    EXPECT_EQ(t1().Text, "0.00");
    cerca(t1().Anch_R, 10 - Texto_Ancho("0.00", 1, "Arial") / 2);
    EXPECT_EQ(dxf_lineas.size(), 3u);

    // Vertical, first point above: K1 below Y1, text from Y2 + s.
    dxf_lineas.clear();
    dxf_solidos.clear();
    T_Texto& v = pon("", "7", 1, 0, 10);
    v.X2 = 0;
    v.Y2 = 0;
    v.X3 = -3;
    dibuja();
    EXPECT_EQ(t1().Text, "10.00");
    EXPECT_EQ(t1().Angl, -100);
    cerca(dxf_lineas[0].y1, 9);   // K1
    cerca(dxf_lineas[0].y2, 1);   // K2
    cerca(t1().Anch_R, -3.1);
    cerca(t1().long_T, (10 - Texto_Ancho("10.00", 1, "Arial")) / 2);
    // Extension lines Alto/2 past the line (on the side of -X).
    cerca(dxf_lineas[1].x2, -3.5);

    // Line between the points: E1 below and E2 above it.
    dxf_lineas.clear();
    T_Texto& m = pon("", "6", 1, 0, 0);
    m.X2 = 10;
    m.Y2 = 10;
    m.Y3 = 5;
    dibuja();
    cerca(dxf_lineas[1].y2, 5.5);
    cerca(dxf_lineas[2].y2, 4.5);
}

TEST_F(TextoClases, AngularDimension) {
    Dibujo_Actual.Zm.Ox = -5;
    Dibujo_Actual.Zm.oY = -5;
    vlm::render::servicios_render().Captura_Dxf = true;
    // Chord east: Angl 0, centred on M and raised 1.6.
    T_Texto& t = pon("90g", "8", 1, 0, 1);
    t.X2 = 1;
    t.Y2 = 0;
    t.X3 = std::sqrt(0.5);
    t.Y3 = std::sqrt(0.5);
    dibuja();
    const double a = Acimut_2P(0, 1, 1, 0);  // 150: east of south-east
    cerca(t1().Angl, a - 100);
    double X = 0, Y = 0;
    Polar_a_XY(t.X3, t.Y3, a, -3 * 0.65 / 2, X, Y);
    Polar_a_XY(X, Y, a - 100, 1.6, X, Y);
    cerca(t1().Anch_R, X);
    cerca(t1().long_T, Y);
    cerca(Dxf_Texto_X, X);
    EXPECT_EQ(dxf_lineas.size(), 2u);
    EXPECT_EQ(dxf_solidos.size(), 2u);
    EXPECT_EQ(area.Cuenta("arco"), 1);
    EXPECT_EQ(area.Cuenta("region"), 2);
    // The arrowhead at P (0, 1) lies west of it, the one at E (1, 0) south.
    cerca(dxf_solidos[0][0], 0);
    EXPECT_LT(dxf_solidos[0][2], 0);
    EXPECT_LT(dxf_solidos[1][3], 0);

    // Chord pointing west: Angl 400, not raised.
    T_Texto& o = pon("ab", "8", 1, 1, 0);
    o.X2 = -1;
    o.Y2 = 0;
    o.X3 = 0;
    o.Y3 = 1;
    dibuja();
    cerca(t1().Angl, 400);
    cerca(t1().Anch_R, -0.65);  // reads east from there, centred on M
    cerca(t1().long_T, 1);

    // Middle point on the chord: the text alone, nothing at the origin.
    area.Borra_Trazos();
    dxf_lineas.clear();
    dxf_solidos.clear();
    T_Texto& g = pon("x", "8", 1, 0, 0);
    g.X2 = 4;
    g.X3 = 2;
    dibuja();
    EXPECT_EQ(de("texto").size(), 1u);
    EXPECT_TRUE(de("region").empty());
    EXPECT_TRUE(de("lineas").empty());
    EXPECT_TRUE(de("arco").empty());
    EXPECT_TRUE(dxf_lineas.empty());
    EXPECT_TRUE(dxf_solidos.empty());
    EXPECT_TRUE(informes.empty());
}

// ---- Background, frame, grid, scale, 3D mark ---------------------------------------

TEST_F(TextoClases, BackgroundBoxAndFramedText) {
    // Kind 9 and a plain text of Color 1 stand their whole cell on the point.
    for (auto [tipo, color, alto] : {std::tuple{"9", 0, 1.6}, std::tuple{"0", 1, 1.6}, std::tuple{"0", 0, 1.28}}) {
        area.Borra_Trazos();
        T_Texto& t = pon("Hola", tipo, 1, 10, 10);
        t.Color = color;
        dibuja();
        en(de("texto")[0]->puntos[0], 10, 10 + alto, tipo);
        EXPECT_EQ(int(de("region").size()), alto == 1.6 ? 1 : 0) << tipo;
    }
    // Kind 15: a level frame around turned characters, centred on X1.
    area.Borra_Trazos();
    T_Texto& f = pon("Hola", "15", 1, 10, 10);
    f.Angl = 100;
    dibuja();
    const double w = Texto_Ancho("Hola", 1, "Arial") + 0.1;
    const auto l = de("lineas");
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0]->puntos[0].y, l[0]->puntos[1].y);  // level
    en(l[0]->puntos[0], 10 - w / 2 - 1, 9);
    en(l[0]->puntos[1], 10 + w / 2 + 1.0 / 3, 9);
    en(l[1]->puntos[0], 10 - w / 2 - 1, 11);
    EXPECT_EQ(de("texto")[0]->estilo_texto.fuente.lfEscapement, 2701);
    en(de("texto")[0]->puntos[0], 10 - w / 2, 10.7);
}

TEST_F(TextoClases, GridAndScaleTexts) {
    int marcos = 0, escalas = 0;
    double esquina = 0;
    auto& sr = vlm::render::servicios_render();
    sr.Dibuja_Marco_Cuadricula = [&](double& X1, double&, double&, double&, double&, std::int32_t&, std::int32_t&) {
        ++marcos;
        esquina = X1;
        X1 = -99;  // the record keeps its own corners
    };
    sr.Dibuja_Escala_Grafica = [&](double&, double&, double&, double&, double&, std::int32_t&, std::int32_t&) {
        ++escalas;
    };
    pon("anything", "11", 1, 3, 4);
    dibuja(0, 6);
    EXPECT_EQ(t1().Text, "*Cuadricula*");
    EXPECT_EQ(marcos, 1);
    EXPECT_EQ(esquina, 3);
    EXPECT_EQ(t1().X1, 3);
    dibuja();
    EXPECT_EQ(marcos, 2);
    pon("x", "12");
    dibuja();
    EXPECT_EQ(t1().Text, "*Escala*");
    EXPECT_EQ(escalas, 1);
    EXPECT_TRUE(de("texto").empty());
}

TEST_F(TextoClases, MarkOfThe3DView) {
    vlm::render::servicios_render().Captura_Dxf = true;
    pon("P", "21", 1.4, 10, 20);
    dibuja();
    en(de("texto")[0]->puntos[0], 10, 21);
    ASSERT_EQ(dxf_lineas.size(), 2u);
    cerca(dxf_lineas[0].x1, 9);
    cerca(dxf_lineas[0].x2, 11);
    cerca(dxf_lineas[0].y1, 20);
    cerca(dxf_lineas[1].y1, 19);
    cerca(dxf_lineas[1].y2, 21);
    cerca(dxf_lineas[1].x1, 10);
    // In the 3D view the text goes where the projection puts it.
    Vista_3D.ON = true;
    Vista_3D.Ra = 0, Vista_3D.Desfase_Z = 0;  // the Z turn alone
    Vista_3D.Xc = 10;
    Vista_3D.Yc = 20;
    Vista_3D.Rc = 3.14159265358979323846 / 2;
    t1().X1 = 11;  // one east of the centre: turned a quarter, one north
    area.Borra_Trazos();
    dibuja();
    en(de("texto")[0]->puntos[0], 0, 1);
}

// ---- The lone label writer ---------------------------------------------------------

TEST_F(TextoSolo, OverridesFaceAndCut) {
    auto& tx = Dibujo_Actual.TeX;
    tx.TeX.ReDim(0);
    T_Texto& t = tx.TeX[0];
    t.Text = "lbl";
    t.Alto = 1;
    t.Angl = 50;
    t.Tipo = "0";
    Texto_solo(0, 5, 5, 0, 0, 255, "", 0, 0, 0);
    EXPECT_EQ(t.Text, "lbl");
    EXPECT_EQ(t.Alto, 1);
    EXPECT_EQ(t.Angl, 50);
    EXPECT_EQ(t.Tipo, "0");
    EXPECT_EQ(t.estilo, "Arial");
    ASSERT_EQ(de("texto").size(), 1u);
    EXPECT_EQ(de("texto")[0]->color, 255);
    EXPECT_EQ(area.ForeColor, 255);
    en(de("texto")[0]->puntos[0], 5, 5);  // the cell's corner itself
    Texto_solo(0, 5, 5, 0, 0, 255, "nuevo", 2, 300, 11);
    EXPECT_EQ(t.Text, "nuevo");
    EXPECT_EQ(t.Alto, 2);
    EXPECT_EQ(t.Angl, 300);
    EXPECT_EQ(t.Tipo, "11");
    // h exactly 5000 is written, above is not.
    area.Borra_Trazos();
    Texto_solo(0, 5, 5, 0, 0, 255, "", 5000 * 0.1 / 1.6, 0, 0);
    EXPECT_EQ(de("texto").size(), 1u);
    area.Borra_Trazos();
    Texto_solo(0, 5, 5, 0, 0, 255, "", 5000.5 * 0.1 / 1.6, 0, 0);
    EXPECT_TRUE(de("texto").empty());
    // An index outside the table is reported.
    Texto_solo(3, 5, 5, 0, 0, 255, "", 0, 0, 0);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Texto_solo  - Error nº 9: ", 0), 0u) << informes[0];
}

TEST_F(TextoSolo, LinesStackedAndFramed) {
    auto& tx = Dibujo_Actual.TeX;
    tx.TeX.ReDim(0);
    T_Texto& t = tx.TeX[0];
    t.Alto = 1;
    Dibujo_Actual.Zm.Ox = -10;
    Dibujo_Actual.Zm.oY = -10;
    for (double d : {0.0, 3.0}) {
        area.Borra_Trazos();
        Insercion.X = d;
        Insercion.Y = -d;
        Texto_solo(0, 0, 0, 0, 0, 255, "A#B", 0, 0, 0);
        const auto x = de("texto");
        ASSERT_EQ(x.size(), 2u);
        EXPECT_EQ(x[0]->texto, "B");
        en(x[0]->puntos[0], 0, 1.8);
        EXPECT_EQ(x[1]->texto, "A");
        en(x[1]->puntos[0], 0, 3.1);
        const double W = Texto_Ancho("A", 1, "Arial") + 1.5;
        cerca(t.X2, W);
        const auto l = de("lineas");
        ASSERT_EQ(l.size(), 4u);
        en(l[3]->puntos[0], 0, 3.1);
        en(l[3]->puntos[1], W, 3.1);
        const auto c = de("elipse");
        ASSERT_EQ(c.size(), 1u);
        const gdi::PuntoD centro{(c[0]->puntos[0].x + c[0]->puntos[1].x) / 2,
                                 (c[0]->puntos[0].y + c[0]->puntos[1].y) / 2};
        en(centro, 0, 0);
    }
}

// ---- The text layer ----------------------------------------------------------------

TEST_F(TextoCapa, LayersAndCounts) {
    auto& tx = Dibujo_Actual.TeX;
    vlm::test_modelo::pon_textos(tx, {"a", "b", "c"});
    for (int i = 1; i <= 3; ++i) tx.TeX[i].Alto = 1;
    tx.TeX[2].CAP = 7;   // beyond nocap 5: becomes 5
    tx.TeX[3].CAP = 3;
    Dibujo_Actual.Cp.Capas[3].activa = VFalse;
    Dibuja_Textos();
    EXPECT_EQ(tx.TeX[2].CAP, 5);
    EXPECT_EQ(Textos_Dibujados, 2);
    EXPECT_EQ(area.Cuenta("texto"), 2);
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_Textos));  // the layer 7 text was flagged
}

TEST_F(TextoCapa, PdfCopyFromTheScratchRecordInItsOwnColour) {
    gdi::Superficie_Grabadora papel(2000, 2000);
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    auto& tx = Dibujo_Actual.TeX;
    vlm::test_modelo::pon_textos(tx, {"own", "layer", "dim"});
    for (int i = 1; i <= 3; ++i) tx.TeX[i].Alto = 1;
    tx.TeX[1].Color = 0x123456;
    Dibujo_Actual.Cp.Capas[1].Color = 0x00AA00;
    tx.TeX[3].Tipo = "5";
    tx.TeX[3].X2 = 3;
    tx.TeX[3].Y2 = 4;
    const u_Texto antes = tx;
    Textos_Dibujados = 7;
    Dibuja_Textos();
    EXPECT_EQ(Textos_Dibujados, 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(tx.TeX[i], antes.TeX[i]) << i;
    EXPECT_EQ(tx.TeX[0], antes.TeX[0]);  // nor is slot 0 written
    std::vector<const gdi::Trazo*> textos;
    for (auto& t : papel.trazos)
        if (t.orden == "texto") textos.push_back(&t);
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_EQ(textos[2]->texto, "5.00");  // the copy was measured
    EXPECT_EQ(textos[0]->color, 0x123456);
    EXPECT_EQ(textos[1]->color, 0x00AA00);
    // The same view position as on the drawing area.
    EXPECT_EQ(textos[0]->puntos[0].x, de("texto")[0]->puntos[0].x);
    EXPECT_EQ(textos[0]->puntos[0].y, de("texto")[0]->puntos[0].y);
    EXPECT_EQ(papel.Cuenta("region"), 2);  // the dimension's arrowheads
}

TEST_F(TextoCapa, SelectionTurned) {
    auto& tx = Dibujo_Actual.TeX;
    vlm::test_modelo::pon_textos(tx, {"a", "b", "c"});
    for (int i = 1; i <= 3; ++i) tx.TeX[i].Alto = 1;
    auto& sel = Dibujo_Actual.Sel_Tex;
    sel.n = 2;
    sel.L.ReDim(2);
    sel.L[1] = 1;
    sel.L[2] = 3;
    Dibuja_Textos_Seleccion(area, 10, false);
    EXPECT_EQ(Textos_Dibujados, 2);
    ASSERT_EQ(area.Cuenta("texto"), 2);
    EXPECT_EQ(area.trazos[0].estilo_texto.fuente.lfEscapement, Escapamiento_Texto(-10));
    EXPECT_EQ(tx.TeX[1].Angl, 0);
    Dibuja_Textos_Seleccion(area, 10, true);
    EXPECT_EQ(tx.TeX[1].Angl, -10);
    EXPECT_EQ(tx.TeX[2].Angl, 0);
    // The view drag through the service: unturned.
    area.Borra_Trazos();
    vlm::servicio_vista().Dibuja_Textos_Seleccion(area);
    EXPECT_EQ(area.Cuenta("texto"), 2);
    // An abort asked: nothing, and the count stays.
    vlm::servicio_proceso().Aborto_Pedido = [] { return true; };
    area.Borra_Trazos();
    Dibuja_Textos_Seleccion(area, 10, true);
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_EQ(Textos_Dibujados, 2);
    EXPECT_EQ(tx.TeX[1].Angl, -10);
}

// ---- Pixels and a real PDF ----------------------------------------------------------

TEST_F(TextoClases, PixelsOfATurnedTextAndOfArrowheads) {
    gdi::Superficie_Imagen img(400, 300);
    img.BackColor = 0xFFFFFF;
    img.Cls();
    vlm::servicio_vista().draw = &img;
    // "IIIIIIII" turned a quarter (reading down the screen) from (20, 25).
    T_Texto& t = pon("IIIIIIIIII", "0", 3, 20, 25);
    t.Angl = 100;
    t.Color = 255;
    dibuja();
    // Its ink lies below and right of the cell's corner, in a column
    // narrower than it is long.
    const int x0 = vlm::Pantalla_X(20 + 0.8 * 1.6 * 3), y0 = vlm::Pantalla_Y(25);
    int xmin = 9999, xmax = -1, ymin = 9999, ymax = -1;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (img.GetPixel(x, y) != 0xFFFFFF) {
                xmin = std::min(xmin, x);
                xmax = std::max(xmax, x);
                ymin = std::min(ymin, y);
                ymax = std::max(ymax, y);
            }
    ASSERT_LE(xmin, xmax) << "nothing drawn";
    EXPECT_GT(ymax - ymin, 2 * (xmax - xmin));
    EXPECT_GE(ymin, y0 - 2);
    EXPECT_LE(xmax, x0 + 1);
    EXPECT_GE(xmin, x0 - 48 - 1);

    // A dimension's arrowhead is filled at its point's side.
    img.Cls();
    T_Texto& d = pon("", "6", 1, 2, 5);
    d.X2 = 30;
    d.Y2 = 5;
    d.Y3 = 10;
    d.Color = 0;
    dibuja();
    // Inside the arrowhead near D1 = (2, 10), 0.3 along towards K1.
    EXPECT_NE(img.GetPixel(vlm::Pantalla_X(2.5), vlm::Pantalla_Y(10)), 0xFFFFFF);
    EXPECT_NE(img.GetPixel(vlm::Pantalla_X(29.5), vlm::Pantalla_Y(10)), 0xFFFFFF);
    // Beside the arrowhead, off the line, stays white.
    EXPECT_EQ(img.GetPixel(vlm::Pantalla_X(2.5), vlm::Pantalla_Y(10.5)), 0xFFFFFF);
    vlm::servicio_vista().draw = &area;
}

TEST_F(TextoCapa, TextsReachARealPdfPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string ruta = dir.filePath("textos.pdf").toStdString();
    auto& tx = Dibujo_Actual.TeX;
    vlm::test_modelo::pon_textos(tx, {"Parcela norte", "dim", "Linea#Segunda"});
    for (int i = 1; i <= 3; ++i) {
        tx.TeX[i].Alto = 2;
        tx.TeX[i].X1 = 10;
        tx.TeX[i].Y1 = 10.0 * i;
    }
    tx.TeX[2].Tipo = "5";
    tx.TeX[2].X2 = 15;
    tx.TeX[2].Y2 = 20;
    Dibujo_Actual.Zm.DrawY = 1000;
    {
        vlm::render::Salida_Pdf pdf(ruta, 210, 297, 300);
        ASSERT_TRUE(pdf.Valida());
        Dibuja_Textos();
        ASSERT_TRUE(pdf.Termina());
    }
    const std::string texto = salida_de({"pdftotext", ruta, "-"});
    EXPECT_NE(texto.find("Parcela norte"), std::string::npos) << texto;
    EXPECT_NE(texto.find("5.00"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Segunda"), std::string::npos) << texto;
    EXPECT_EQ(tx.TeX[2].Text, "dim");
}
