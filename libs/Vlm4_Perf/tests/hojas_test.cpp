// The drawing half of the profile service: working drawing builders, canvas
// transforms, the error log, the quick previews and the profile sheets.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/registro.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/entorno.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/gdi/gdi.h"
#include "vlm_test/support.h"

namespace {

// The first value goes to slot 0, so arr({0, 9, 8, 7}) is an array of three elements, 1 to 3.
VArray<std::int32_t> arr(std::initializer_list<std::int32_t> v) {
    VArray<std::int32_t> a;
    a.assign(v);
    return a;
}

// Fills the samples from 1 to Ptos and nothing else. YMin, YMax, Izq and the grid steps stay at 0,
// so a test that builds a sheet depending on them must set them itself.
T_Perfiles perfil(std::initializer_list<std::pair<double, double>> puntos) {
    T_Perfiles P;
    P.Ptos = static_cast<std::int32_t>(puntos.size());
    P.Pk.ReDim(P.Ptos);
    P.Ct.ReDim(P.Ptos);
    std::size_t i = 1;
    for (auto [d, h] : puntos) {
        P.Pk[i] = d;
        P.Ct[i] = h;
        ++i;
    }
    return P;
}

TEST(Constructores, CapasPuntosPolilineasYTextos) {
    c_Perfil1 p;
    // Called before any layer exists, so the text lands on layer 0.
    p.Crea_Texto_Perfil("cero", 1, 2, 100, 0.5);
    EXPECT_EQ(p.TeX[1].CAP, 0);  // the text builder takes the current layer as it is
    p.Capas_crea_como_principal("Eje", true, 255, 3);
    EXPECT_EQ(p.nocap, 1);
    EXPECT_EQ(p.Caprincipal, 1);
    EXPECT_EQ(p.Capas.UBound(), 1);
    EXPECT_EQ(p.Capas[1].Nombre, "Eje");
    EXPECT_EQ(p.Capas[1].tiplin, 3);
    // Each call appends two points and the polyline that joins them; the second one therefore owns
    // points 3 and 4.
    p.Crea_Puntos_Trasversal(0, 0, 10, 0);
    p.Crea_Puntos_Trasversal(0, 5, 10, 5);
    ASSERT_EQ(p.nPtos, 4);
    ASSERT_EQ(p.NoPoli, 2);
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(p.Codigo[i], "/");
    EXPECT_EQ(p.Cn[2].Ver.UBound(), 2);
    EXPECT_EQ(p.Cn[2].Ver[0], 0);
    EXPECT_EQ(p.Cn[2].Ver[1], 3);
    EXPECT_EQ(p.Cn[2].Ver[2], 4);
    EXPECT_EQ(p.Cn[2].Capa, 1);

    VArray<std::int32_t> org, r;
    org.assign({0, 7, 8, 9});
    c_Perfil1::Invierte_Matriz(3, org, r, 1);
    // With the last argument 1, elements 1 to n are turned round and slot 0 stays where it is.
    // Without it the array is copied as it is, and a count of 0 leaves slot 0 alone.
    EXPECT_EQ(r, arr({0, 9, 8, 7}));
    c_Perfil1::Invierte_Matriz(3, org, r);
    EXPECT_EQ(r, org);
    c_Perfil1::Invierte_Matriz(0, org, r, 1);
    EXPECT_EQ(r.UBound(), 0);

    p.Lista_Dibujos_añade(p.Sacar());
    p.Lista_Dibujos_añade(u_Velmora1{});
    // Drawings are counted from 1. Adding an empty second one must leave the four points of the
    // first untouched.
    EXPECT_EQ(p.ListaDibujos.N, 2);
    EXPECT_EQ(p.ListaDibujos.a, 0);
    EXPECT_EQ(p.ListaDibujos.D[1].Entidades().Pt.nPtos, 4);
}

TEST(Servicio, SacarDevuelveElRegistroEntero) {
    u_Velmora1 r;
    r.CLASE = "PERFIL";
    r.Nombre = "PK 10";
    r.Cb.Pk = 10;
    r.OT = "texto";
    // -1 stands for no triangles. A 0 would mean a model of one triangle in slot 0, which this
    // record does not have.
    r.Tr.NoTri = -1;
    r.Cp.nocap = 2;
    r.Cp.Caprincipal = 2;
    r.Cp.Capas.ReDim(2);
    c_Perfil1 p;
    p.Meter(r);
    // Comparing whole records catches a field that Meter or Sacar forgets, provided it was given a
    // value other than its default above.
    EXPECT_EQ(p.Sacar(), r);  // the current layer, kind, name, header and text come back
}

TEST(Servicio, TransformacionesDeLienzo) {
    c_Perfil1 p;
    auto& zm = p.Parametros.Zm;
    // Origin 0 and both scales 1 make canvas units equal to drawing units, so the table shows the
    // rounding and the limits alone.
    zm.Ox = 0;
    zm.oY = 0;
    zm.EE = 1;
    zm.Def_Vert = 1;
    zm.DrawY = 100.5;
    EXPECT_EQ(p.YDrw(0), 100);  // half to even
    zm.DrawY = 0;
    // X goes down to the whole number below (2.7 gives 2, -2.2 gives -3) while Y goes to the
    // nearest (3 and -2). Both are held within -32000 and 32000, even for 1e300, which would not
    // fit the integer result.
    struct Caso {
        double x;
        std::int32_t canvas, canvas_y;  // X at x; Y (downwards) at -x
    } casos[] = {{40000, 32000, 32000}, {-40000, -32000, -32000}, {32000, 32000, 32000}, {32001, 32000, 32000},
                 {2.7, 2, 3},           {-2.2, -3, -2},           {1e300, 32000, 32000}};
    for (auto c : casos) {
        EXPECT_EQ(p.XDrw(c.x), c.canvas) << c.x;
        EXPECT_EQ(p.YDrw(-c.x), c.canvas_y) << c.x;
    }
    // A scale of 0 must yield 0 on both axes and not a division by zero.
    zm.EE = 0;
    EXPECT_EQ(p.XDrw(5), 0);
    EXPECT_EQ(p.YDrw(5), 0);
}

TEST(Servicio, TextosDeNumerosRedondeanComoSeLeen) {
    // Halves move away from zero (2.5 gives 3, -2.5 gives -3), and 1.005 gives 1.01 although its
    // binary value lies slightly below. The width counts the integer part: 6 plus the point and 2
    // decimals makes 9 characters. A longer number is not cut, decimals stop at 15, and a result
    // of zero loses its minus sign.
    struct Caso {
        double v;
        std::int16_t dec, ancho;
        const char* texto;
    } casos[] = {{2.5, 0, 0, "3"},         {-2.5, 0, 0, "-3"},       {3.14159, 2, 6, "     3.14"},
                 {1234.5, 1, 3, "1234.5"}, {1.005, 2, 0, "1.01"},    {9.995, 2, 0, "10.00"},
                 {0.5, 20, 0, "0.500000000000000"}, {-0.0004, 3, 0, "0.000"}};
    for (auto c : casos) EXPECT_EQ(c_Perfil1::Num_Texto_Perfil(c.v, c.dec, c.ancho), c.texto) << c.v;
    // The text form accepts a decimal comma and reads text that is no number as 0.
    EXPECT_EQ(c_Perfil1::Num_Texto_Perfil(std::string("12,5"), 2, 0), "12.50");
    EXPECT_EQ(c_Perfil1::Num_Texto_Perfil(std::string("abc"), 1, 0), "0.0");
}

TEST(Servicio, ElRegistroDeErroresEsUnAnilloYUnLoteMuestraUnaVez) {
    vlm::test::FreshProfile perfil_usuario;
    vlm::platform::DialogosGuionados dialogos;
    vlm::platform::DialogosGuionados::Instala instala(dialogos);
    vlm::perf::Error_Registra_Perfil("*uno", "", "Vlm4_Perf", true);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Numero", ""), "1");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Lugar 1", ""), "*uno");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Error 1", ""), "Vlm4_Perf");
    // Slot 100 is the last of the ring: the next report goes to slot 1 over the oldest text, and
    // slot 101 is never created.
    R_Grabar_un_dato_en_Win("Velmora", "Errores", "Numero", std::string_view("100"));
    vlm::perf::Error_Registra_Perfil("*otra vuelta", "", "t", true);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Numero", ""), "1");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Lugar 1", ""), "*otra vuelta");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Lugar 101", "ninguno"), "ninguno");
    // A counter that is no number does not stop the logging; the report goes to slot 0.
    R_Grabar_un_dato_en_Win("Velmora", "Errores", "Numero", std::string_view("x"));
    vlm::perf::Error_Registra_Perfil("*raro", "", "t", true);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Lugar 0", ""), "*raro");
    EXPECT_EQ(dialogos.llamadas.size(), 3u);
    {
        // While this object lives, reports are written to the log but show no box. The single box
        // appears when the scope closes, so the count is checked once inside and once after.
        vlm::perf::Lote_Errores_Perfil lote;
        for (int i = 0; i < 50; ++i) vlm::perf::Error_Registra_Perfil("*estación", "", "t", true);
        EXPECT_EQ(dialogos.llamadas.size(), 3u);
    }
    ASSERT_EQ(dialogos.llamadas.size(), 4u);
    // Of the 50 reports the box leaves 40 to a count, so ten are spelled out. The log itself
    // received all 50, as its counter shows.
    EXPECT_NE(dialogos.llamadas[3].prompt.find("(40 más)"), std::string::npos);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Numero", ""), "50");
}

// ---- Previews ------------------------------------------------------------------------

struct Vista : ::testing::Test {
    vlm::platform::Superficie_Grabadora lienzo{1000, 500};
    c_Perfil1 p;
};

TEST_F(Vista, PerfilRapidoUnaLineaYSusPuntos) {
    T_Perfiles P = perfil({{0, 10}, {50, 30}, {100, 20}});
    p.Dibuja_Perfil_rapido(P.Ptos, P.Pk, P.Ct, &lienzo);
    // The margins are shares of the span, here 100 wide and 20 high: 2% on the left, 10.8% on the
    // right, 5% above (30 + 1 = 31) and 12.5% below (10 - 2.5 = 7.5).
    EXPECT_DOUBLE_EQ(p.Marco.izq, -2);
    EXPECT_DOUBLE_EQ(p.Marco.arriba, 31);
    EXPECT_DOUBLE_EQ(p.Marco.dcha, 110.8);
    EXPECT_DOUBLE_EQ(p.Marco.abajo, 7.5);
    EXPECT_EQ(lienzo.Cuenta("lineas"), 1);
    EXPECT_EQ(lienzo.Cuenta("elipse"), 3);  // dots of width 2
    const auto& l = lienzo.trazos[1];
    ASSERT_EQ(l.orden, "lineas");
    EXPECT_EQ(l.puntos.size(), 3u);
    EXPECT_EQ(l.estilo.pluma.color, 65280);
    // The last point is drawn first; (100, 20) sits at x = 102/112.8 of the width.
    EXPECT_NEAR(l.puntos[0].x, 102 / 112.8 * 1000, 1);
    // Canvas Y grows downwards from the top of the frame: 11 of the 23.5 units of height, so about
    // 234 of 500.
    EXPECT_NEAR(l.puntos[0].y, (31 - 20) / 23.5 * 500, 1);
    EXPECT_EQ(lienzo.ForeColor, 16776960);

    // Flat: the heights open by half a metre each way.
    T_Perfiles F = perfil({{0, 100}, {100, 100}});
    // With no height span the range becomes 99.5 to 100.5, and the same shares of 1 m give 100.55
    // and 99.375.
    p.Dibuja_Perfil_rapido(F.Ptos, F.Pk, F.Ct, &lienzo);
    EXPECT_DOUBLE_EQ(p.Marco.arriba, 100.55);
    EXPECT_DOUBLE_EQ(p.Marco.abajo, 99.375);
    // One point, or a span under a millimetre: only cleared.
    for (T_Perfiles c : {perfil({{0, 5}}), perfil({{0, 5}, {0.0005, 7}})}) {
        lienzo.Borra_Trazos();
        p.Dibuja_Perfil_rapido(c.Ptos, c.Pk, c.Ct, &lienzo);
        ASSERT_EQ(lienzo.trazos.size(), 1u);
        EXPECT_EQ(lienzo.trazos[0].orden, "cls");
    }
}

TEST_F(Vista, PerfilConSegmentosEscribeSusExtremos) {
    // One sample alone would draw nothing, but the segment supplies the span. The extents cover
    // both: X from the sample at 0 to 60, heights from 5 to 15, both taken from the segment.
    T_Perfiles P = perfil({{0, 10}});
    P.Lin = 1;
    P.X1.assign({0, 20});
    P.Y1.assign({0, 5});
    P.X2.assign({0, 60});
    P.Y2.assign({0, 15});
    P.Col.assign({0, 255});
    p.Dibuja_Perfil_rapido0(P.Ptos, P.Pk, P.Ct, &lienzo, P);
    EXPECT_EQ(P.maX, 60);
    EXPECT_EQ(P.miX, 0);
    EXPECT_EQ(P.maY, 15);
    EXPECT_EQ(P.miY, 5);
    EXPECT_DOUBLE_EQ(p.Marco.izq, -1.2);
    EXPECT_DOUBLE_EQ(p.Marco.arriba, 15.5);
    EXPECT_DOUBLE_EQ(p.Marco.dcha, 66.48);
    EXPECT_DOUBLE_EQ(p.Marco.abajo, 3.75);
    EXPECT_EQ(lienzo.BackColor, 64);
    EXPECT_EQ(lienzo.Cuenta("elipse"), 1);
    // Segments are drawn after the ground, so the last stroke is the segment in its own colour.
    ASSERT_EQ(lienzo.trazos.back().orden, "lineas");
    EXPECT_EQ(lienzo.trazos.back().estilo.pluma.color, 255);

    // Without points or segments the record keeps its extents.
    T_Perfiles V;
    V.maX = 7;
    p.Dibuja_Perfil_rapido0(0, V.Pk, V.Ct, &lienzo, V);
    EXPECT_EQ(V.maX, 7);
}

TEST_F(Vista, UnFalloSeInformaConSuTexto) {
    // A reported failure also goes to the error log in the settings, so the test works on a fresh
    // set.
    vlm::test::FreshProfile perfil_usuario;
    vlm::platform::DialogosGuionados dialogos;
    vlm::platform::DialogosGuionados::Instala instala(dialogos);
    T_Perfiles P = perfil({{0, 1}, {5, 2}});
    // Asks for 4 samples where there are 2. The failure is caught inside and turned into one
    // message instead of reaching the caller.
    p.Dibuja_Perfil_rapido(4, P.Pk, P.Ct, &lienzo);  // arrays shorter than the count
    ASSERT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_EQ(dialogos.llamadas[0].prompt.rfind("Dibuja_Perfil_rapido  - Error nº 9", 0), 0u);
}

// ---- Sheets -------------------------------------------------------------------------------

TEST(Hojas, LongitudinalConSegmentosEnLasCapasCopiadas) {
    T_Perfiles P = perfil({{0, 100}, {20, 102}, {40, 101}});
    P.Lin = 1;
    P.X1.assign({0, 5});
    P.Y1.assign({0, 100});
    P.X2.assign({0, 15});
    P.Y2.assign({0, 103});
    P.Cap.assign({0, 2});
    P.CuaH = 5;
    // The segment is on the caller's layer 2. Layer 1 of the sheet is the terrain, so the caller's
    // layers move up by one and this becomes layer 3.
    P.CuaV = 1;
    VArray<udt_capa> capas;
    capas.ReDim(2);
    capas[2] = udt_capa{"Edificio", VTrue, 255, 2, 3.5f};
    c_Perfil1 p;
    const u_Velmora1 d = p.M_Longitudinal(P, "Longitudinales", capas);
    EXPECT_EQ(d.CLASE, "LONG");
    EXPECT_EQ(d.Nombre, "Longitudinales");
    ASSERT_EQ(d.Pt.nPtos, 5);
    // Points 1 to 3 are the ground samples; the ends of the segment follow as 4 and 5.
    EXPECT_EQ(d.Pt.X[4], 5);
    EXPECT_EQ(d.Pt.Y[5], 103);
    EXPECT_EQ(d.Pt.CapaP[4], 3);
    ASSERT_EQ(d.Cn.NoPoli, 2);
    EXPECT_EQ(d.Cn.Cn[1].Ver, arr({0, 1, 2, 3}));
    // Slot 0 of this vertex list holds 71 and is no vertex; the vertices begin at slot 1.
    EXPECT_EQ(d.Cn.Cn[2].Ver, arr({71, 4, 5}));
    EXPECT_EQ(d.Cn.Cn[2].Capa, 3);
    EXPECT_EQ(d.Cp.nocap, 3);
    EXPECT_EQ(d.Cp.Capas[1], (udt_capa{"terreno", VTrue, 65280, 0, 0}));
    EXPECT_EQ(d.Cp.Capas[3], (udt_capa{"Edificio", VTrue, 255, 2, 0}));  // width not copied
    // The sheet gets ten times the record's steps: 5 gives 50 and 1 gives 10. The sheet of two
    // profiles below takes its step unchanged.
    EXPECT_EQ(d.Pr.Cua.IntervH, 50);
    EXPECT_EQ(d.Pr.Cua.IntervV, 10);
    EXPECT_EQ(d.TeX.NoTex, 0);

    P.Lin = 0;
    const u_Velmora1 s = p.M_Longitudinal(P, "L", capas);
    EXPECT_EQ(s.Cn.NoPoli, 1);
    EXPECT_EQ(s.Cp.nocap, 1);
    // Without segments one layer is in use but the array keeps its size, so nocap and not the
    // upper bound tells how many layers count.
    EXPECT_EQ(s.Cp.Capas.UBound(), 3);
    P.Ptos = 0;
    // No samples: an empty record, not a sheet without lines.
    EXPECT_EQ(p.M_Longitudinal(P, "L", capas), u_Velmora1{});
}

// A section with its samples from 12 left of the axis to 10 right, matching Izq and Dch. No sample
// lies on the axis; the nearest two are equally far, at -0.5 and 0.5, with heights 96 and 97.
T_Perfiles seccion() {
    T_Perfiles P = perfil({{-12, 95}, {-0.5, 96}, {0.5, 97}, {10, 97.4}});
    P.YMin = 95;
    P.YMax = 97.4;
    P.eHrot = 0.6;
    P.Izq = 12;
    P.Dch = 10;
    P.CuaH = 5;
    P.CuaV = 1;
    P.CuaCol = 16711680;
    P.S = {100, 200, 96.3, 90, 200, 110, 200};
    return P;
}

TEST(Hojas, RejillaDelPerfilTransversal) {
    T_Perfiles P = seccion();
    P.YMin = 92;  // datum: 92 - (0 + 1) = 91
    c_Perfil1 p;
    ASSERT_EQ(c_Perfil1::Datum_Perfil(P), 91);
    const u_Velmora1 d = p.M_perfil_añade(P, "PK 10");
    // 3 own lines and texts, then 8 horizontal (92 .. 99) and 7 vertical.
    ASSERT_EQ(d.Cn.NoPoli, 3 + 8 + 7);
    ASSERT_EQ(d.TeX.NoTex, 3 + 8 + 7);
    // The 8 own points are the 4 samples plus two for each of the other two lines. The 15 grid
    // lines add two points apiece.
    ASSERT_EQ(d.Pt.nPtos, 8 + 2 * 15);
    EXPECT_EQ(d.Pt.X.UBound(), d.Pt.nPtos);  // sized to the counts, no margins
    std::vector<std::string> rotulos;
    for (std::int32_t i = 4; i <= d.TeX.NoTex; ++i) rotulos.push_back(d.TeX.TeX[static_cast<std::size_t>(i)].Text);
    // Labels follow the order of drawing: heights upwards, then the left end, the steps going left
    // from the axis, the steps from 0 to the right, and the right end. 10 appears twice because
    // the last step falls on the end.
    EXPECT_EQ(rotulos, (std::vector<std::string>{"92", "93", "94", "95", "96", "97", "98", "99", "-12", "-5", "-10",
                                                 "0.00", "5", "10", "10"}));
    // Text 12 is the first vertical line's label (3 own + 8 heights + 1). It stands half a text
    // height, 0.3, above the top grid line at 99.
    const T_Texto& v = d.TeX.TeX[12];
    EXPECT_EQ(v.Angl, -100);
    EXPECT_DOUBLE_EQ(v.Y1, 99 + 0.3);
    EXPECT_DOUBLE_EQ(v.Alto, 0.4);
    // The first grid line follows the three own ones and runs the full width, from the left end to
    // the right end.
    const udt_Conexion& l = d.Cn.Cn[4];
    EXPECT_EQ(l.Capa, 2);
    EXPECT_EQ(d.Pt.Codigo[static_cast<std::size_t>(l.Ver[1])], "/");
    EXPECT_EQ(d.Pt.X[static_cast<std::size_t>(l.Ver[1])], -12);
    EXPECT_EQ(d.Pt.X[static_cast<std::size_t>(l.Ver[2])], 10);
}

// With a grid, the datum is a multiple of the vertical step and lies below the lowest ground:
// 101.7 with step 5 gives 90. Its label has no decimals when the value is whole and two when it is
// not, as 88.50 shows.
TEST(Hojas, PerfilTransversalSuDatumTextosYCapas) {
    struct Caso {
        double ymin, h, cuaV, cuaH, datum;
        const char* rotulo;
    } casos[] = {
        {101.7, 2.5, 5, 10, 90, "90"},
        {-3.2, 1, 2, 10, -8, "-8"},  // floor: never above the lowest ground
        {-3.2, 1, 0, 10, -4, "-4"},
        {88.9, 0.5, 1, 10, 87, "87"},
        {89.2, 0.2, 0.5, 10, 88.5, "88.50"},
    };
    for (auto c : casos) {
        T_Perfiles P = seccion();
        P.YMin = c.ymin;
        P.eHrot = c.h;
        P.CuaV = c.cuaV;
        P.CuaH = c.cuaH;
        c_Perfil1 p;
        const u_Velmora1 d = p.M_perfil_añade(P, "PK 10");
        EXPECT_EQ(d.Pt.Y[0], c.datum) << c.ymin;
        EXPECT_EQ(d.TeX.TeX[3].Text, c.rotulo) << c.ymin;
    }
    T_Perfiles P = seccion();
    // A vertical step of 0 means no grid, which leaves the three own lines.
    P.CuaV = 0;
    // An axis height of 0 counts as not given: the builder takes it from the samples and writes it
    // into the caller's P, while the sheet's header keeps the 0.
    P.S.Ze = 0;
    c_Perfil1 p;
    const u_Velmora1 d = p.M_perfil_añade(P, "PK 10");
    EXPECT_EQ(d.CLASE, "PERF");
    EXPECT_EQ(d.Cn.NoPoli, 3);
    EXPECT_EQ(d.Cn.Cn[1].Ver[0], -300);
    EXPECT_EQ(d.Cn.Cn[1].nVer, 4);
    EXPECT_EQ(d.Cp.Capas[2], (udt_capa{"Cuadricula", VTrue, 16711680, 1, 0}));
    EXPECT_EQ(d.Cp.Capas[3].Nombre, "Eje");
    EXPECT_EQ(d.Cb.ZEje, 0);      // the header keeps the value given
    EXPECT_EQ(P.S.Ze, 96);        // the first of the two nearest the axis
    EXPECT_EQ(d.TeX.TeX[2].Text, "96.000");
    EXPECT_EQ(d.TeX.TeX[2].Tipo, "1");
    EXPECT_EQ(d.TeX.TeX[1].Text, "PK 10");
    // The title stands two text heights left of the axis, 2 x 0.6 = 1.2, and the axis line ends
    // the same distance above the highest ground.
    EXPECT_DOUBLE_EQ(d.TeX.TeX[1].X1, -1.2);
    EXPECT_EQ(d.Pt.Y[d.Pt.nPtos], 97.4 + 1.2);
    EXPECT_EQ(d.Cb.XIzq, 90);
}

TEST(Hojas, UnaRejillaGrandeCabeYUnaAbsurdaSeRechaza) {
    vlm::test::FreshProfile perfil_usuario;
    vlm::platform::DialogosGuionados dialogos;
    vlm::platform::DialogosGuionados::Instala instala(dialogos);
    T_Perfiles P = seccion();
    P.Izq = P.Dch = 50;
    P.CuaH = P.CuaV = 0.1;  // a thousand vertical lines: past the old margins
    c_Perfil1 p;
    const u_Velmora1 d = p.M_perfil_añade(P, "PK 0");
    EXPECT_GT(d.Cn.NoPoli, 1000);
    EXPECT_TRUE(dialogos.llamadas.empty());
    // 100 m at a micron would need a hundred million lines. The builder reports an overflow once
    // and returns an empty record instead of a partial sheet.
    P.CuaH = 1e-6;
    EXPECT_EQ(p.M_perfil_añade(P, "PK 0"), u_Velmora1{});
    ASSERT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_EQ(dialogos.llamadas[0].prompt, "*M_perfil_añade - Error nº 6: Overflow");
    EXPECT_EQ(dialogos.llamadas[0].title, "Vlm4_Perf Haz VEL");
}

}  // namespace

// ---- Area and lengths of a polyline ------------------------------------------------

namespace {

// Builds a service whose polyline 1 joins the given vertices in order, all with the same name.
// Repeating the first coordinates at the end makes it closed.
c_Perfil1 con_polilinea(std::initializer_list<std::array<double, 3>> v, const char* nombre = "") {
    c_Perfil1 p;
    p.Capas_crea_como_principal("P", true, 0, 0);
    udt_Conexion c;
    c.nVer = static_cast<std::int32_t>(v.size());
    c.Ver.ReDim(c.nVer);
    std::int32_t i = 0;
    for (const auto& q : v) {
        p.Punto_crea(nombre, q[0], q[1], q[2], "", 0);
        // i is raised before use, so slot 0 of the vertex list stays unused.
        c.Ver[static_cast<std::size_t>(++i)] = p.nPtos;
    }
    p.NoPoli = 1;
    p.Cn.ReDim(1);
    p.Cn[1] = c;
    return p;
}

}  // namespace

TEST(Informe, SuperficieYLongitudes) {
    // The plan length ignores heights, the real one does not: raising one corner of the square by
    // 3 m turns two sides of 10 into the square root of 109 while area and plan length stay at 100
    // and 40. A single vertex gives three zeros.
    struct Caso {
        std::vector<std::array<double, 3>> v;
        double area, plana, real;
    } casos[] = {
        {{{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}, {0, 0, 5}}, 100, 40, 40},
        {{{0, 0, 0}, {10, 0, 0}, {10, 10, 3}, {0, 10, 0}, {0, 0, 0}}, 100, 40, 20 + 2 * std::sqrt(109.0)},
        // Open lines: no area, even when the ends share one coordinate.
        {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 0, 30, 30},
        {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 12, 0}}, 0, 20 + std::sqrt(29.0), 20 + std::sqrt(29.0)},
        {{{3, 4, 0}}, 0, 0, 0},
    };
    for (const auto& c : casos) {
        c_Perfil1 p;
        p.Capas_crea_como_principal("P", true, 0, 0);
        udt_Conexion pol;
        pol.nVer = static_cast<std::int32_t>(c.v.size());
        pol.Ver.ReDim(pol.nVer);
        for (std::size_t i = 0; i < c.v.size(); ++i) {
            p.Punto_crea("", c.v[i][0], c.v[i][1], c.v[i][2], "", 0);
            pol.Ver[i + 1] = p.nPtos;
        }
        p.NoPoli = 1;
        p.Cn.ReDim(1);
        p.Cn[1] = pol;
        // Starting from 9 shows that the zeros expected for open lines are written and not simply
        // left over.
        double s = 9, h = 9, g = 9;
        p.Polili_Superfic_y_long1(1, s, h, g);
        EXPECT_DOUBLE_EQ(s, c.area) << c.v.size();
        EXPECT_DOUBLE_EQ(h, c.plana) << c.v.size();
        EXPECT_DOUBLE_EQ(g, c.real) << c.v.size();
    }
}

TEST(Informe, TablaDeVertices) {
    c_Perfil1 p = con_polilinea({{0, 0, 1}, {0, 10, 2}}, "abc");
    p.Nmb[2] = "doce letras!";
    // Earlier text in the argument must be replaced, not added to.
    std::string t = "previo";
    double s = 0, h = 0, g = 0;
    p.Polili_Superfic_y_long1(1, s, h, g, t, true);
    // The first row has no azimuth because no side arrives at it. The side from (0,0) to (0,10)
    // points along +Y, which is azimuth 0.
    const std::string esperado =
        "   Nº \t       X      \t       Y      \t       Z      \t    Nombre   \t  D.Parcial \t   D.Origen  \t   Azimut \r\n"
        " _____\t _____________\t _____________\t _____________\t  ___________\t ___________\t ____________\t __________\r\n"
        "     1\t         0.000\t         0.000\t         1.000         \tabc\t       0.000\t        0.000\r\n"
        "     2\t         0.000\t        10.000\t         2.000  \tdoce letras!\t      10.000\t       10.000\t     0.0000\r\n";
    EXPECT_EQ(t, esperado);
    // No vertices: the report, all results 0.
    vlm::test::FreshProfile perfil_usuario;
    vlm::platform::DialogosGuionados dialogos;
    vlm::platform::DialogosGuionados::Instala instala(dialogos);
    p.Cn[1].nVer = 0;
    p.Cn[1].Ver.ReDim(0);
    // The three results start at 5, so a sum of 0 shows that the failed call cleared them.
    s = h = g = 5;
    p.Polili_Superfic_y_long1(1, s, h, g);
    EXPECT_EQ(s + h + g, 0);
    ASSERT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_EQ(dialogos.llamadas[0].prompt.rfind("*Polilínea superficie y perímetro - Error nº 9", 0), 0u);
}

TEST(Hojas, LongitudinalDeDosPerfiles) {
    T_Perfiles a = perfil({{0, 10}, {5, 11}, {9, 12}, {12, 11}}), b = perfil({{0, 20}, {4, 21}, {8, 22}});
    a.CuaH = 7;
    b.CuaH = 99;
    c_Perfil1 p;
    // b supplies points 1 to 3 and polyline 1; a follows with points 4 to 7 on layer 2. The grid
    // step still comes from the first argument: 7, not 99.
    const u_Velmora1 d = p.M_Longitudinales_añade(a, b, "Dos");
    EXPECT_EQ(d.CLASE, "LONG");
    ASSERT_EQ(d.Pt.nPtos, 7);
    EXPECT_EQ(d.Pt.Y[1], 20);  // the second argument's line first
    EXPECT_EQ(d.Pt.CapaP[4], 2);
    EXPECT_EQ(d.Cn.Cn[1].Ver, arr({0, 1, 2, 3}));
    EXPECT_EQ(d.Cn.Cn[2].Ver, arr({0, 4, 5, 6, 7}));
    EXPECT_EQ(d.Cn.Cn[2].Capa, 2);
    EXPECT_EQ(d.Cp.Capas[2].Nombre, "terreno_2");
    EXPECT_EQ(d.Cp.Capas[4], (udt_capa{"Eje", VTrue, 16777215, 1, 0}));
    EXPECT_EQ(d.Pr.Cua.IntervH, 7);
    b.Ptos = 0;
    const u_Velmora1 s = p.M_Longitudinales_añade(a, b, "Uno");
    // An empty second profile keeps its polyline, without vertices, so the other one is still
    // number 2 on layer 2.
    EXPECT_EQ(s.Cn.Cn[1].nVer, 0);
    EXPECT_EQ(s.Cn.Cn[2].Ver, arr({0, 1, 2, 3, 4}));
    a.Ptos = 1;
    // One sample in the first profile is too few for a sheet, and the result is an empty record.
    EXPECT_EQ(p.M_Longitudinales_añade(a, b, "Nada"), u_Velmora1{});
}

TEST(Hojas, PerfilConTrazasBim) {
    T_Perfiles P = seccion();
    P.YMin = 101.7;
    P.YMax = 103;
    P.eHrot = 2.5;
    P.CuaV = 0;  // no grid: datum 101 - 3
    VArray<udt_capa> capas;
    capas.ReDim(2);
    capas[1].Color = 4444;
    capas[2].Color = 5555;
    VArray<double> X1, Y1, X2, Y2;
    // Two segments, (-3,104)-(3,101) and (2,102)-(4,100.5). Their lowest and highest ends pass the
    // 101.7 and 103 of the ground, so the call widens the range in the caller's record.
    X1.assign({0, -3, 2});
    Y1.assign({0, 104, 102});
    X2.assign({0, 3, 4});
    Y2.assign({0, 101, 100.5});
    VArray<std::int32_t> col, cap = arr({0, 1, 2});
    c_Perfil1 p;
    const u_Velmora1 d = p.M_perfil_Revit_añade(P, "PK 20", capas, 2, X1, Y1, X2, Y2, col, 2, cap);
    EXPECT_EQ(P.YMin, 100.5);  // widened to the segments
    EXPECT_EQ(P.YMax, 104);
    // The datum is worked out after the widening: from 100.5, not from the 101.7 set above.
    EXPECT_EQ(d.Pt.Y[0], 100 - 3);
    ASSERT_EQ(d.Pt.nPtos, 8 + 4);
    EXPECT_EQ(d.Pt.CapaP[9], 4);
    EXPECT_EQ(d.Pt.CapaP[12], 5);
    ASSERT_EQ(d.Cn.NoPoli, 5);
    // The starts of the segments come before their ends, so the first segment joins points 9 and
    // 11, not 9 and 10.
    EXPECT_EQ(d.Cn.Cn[4].Ver, arr({-72, 9, 11}));
    // The colour list passed is empty: the colours come from the caller's layers, by the layer
    // number of the segment.
    EXPECT_EQ(d.Cn.Cn[4].col, 4444);
    EXPECT_EQ(d.Cn.Cn[5].col, 5555);
    EXPECT_EQ(d.Cn.Cn[5].Capa, 4);
    // As in the longitudinal sheet, the count of layers in use is below the array's upper bound.
    EXPECT_EQ(d.Cp.nocap, 4);
    EXPECT_EQ(d.Cp.Capas.UBound(), 5);
    EXPECT_EQ(d.Cp.Capas[4], (udt_capa{"BIM", VTrue, 255, 0, 0}));
    EXPECT_EQ(d.Pt.Y[8], 104 + 5);  // the axis reaches the widened top

    // Without a ground profile the segments still make a sheet.
    T_Perfiles V = seccion();
    V.Ptos = 0;
    const u_Velmora1 s = p.M_perfil_Revit_añade(V, "PK 30", capas, 2, X1, Y1, X2, Y2, col, 2, cap);
    // The ground polyline keeps its place with no vertices, just the mark in slot 0.
    EXPECT_EQ(s.Cn.Cn[1].Ver, arr({-300}));
    // A segment on a layer the caller does not have: the report and an empty sheet.
    vlm::test::FreshProfile perfil_usuario;
    vlm::platform::DialogosGuionados dialogos;
    vlm::platform::DialogosGuionados::Instala instala(dialogos);
    cap = arr({0, 1, 7});
    EXPECT_EQ(p.M_perfil_Revit_añade(V, "PK 40", capas, 2, X1, Y1, X2, Y2, col, 2, cap), u_Velmora1{});
    ASSERT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_EQ(dialogos.llamadas[0].prompt.rfind("*M_perfil_Revit_añade - Error nº 9", 0), 0u);
}

TEST(Hojas, VerticesDeLosExtremosDeDosTerrenos) {
    T_Perfiles t1 = perfil({{-20, 100}, {0, 101}, {20, 100}});
    T_Perfiles t2 = perfil({{-30, 90}, {-20, 92}, {-10, 94}, {0, 96}, {10, 94}, {20, 92}, {30, 90}});
    // Terrain 2 runs 10 m past both ends of terrain 1, so it gains a vertex 3 mm inside each end,
    // at -19.997 and 19.997, with the height read on its own line: 92 plus 0.003 times the slope
    // 0.2. Terrain 1 is not changed.
    c_Perfil1::Vertices_Extremos(t1, t2);
    ASSERT_EQ(t2.Ptos, 9);
    EXPECT_NEAR(t2.Pk[3], -19.997, 1e-9);
    EXPECT_NEAR(t2.Ct[3], 92 + 0.003 * 0.2, 1e-9);
    EXPECT_NEAR(t2.Pk[7], 19.997, 1e-9);
    EXPECT_EQ(t1.Ptos, 3);
    // 0.02 m or less beyond the end: nothing.
    T_Perfiles a = perfil({{-20, 1}, {20, 1}}), b = perfil({{-20.015, 1}, {20, 1}});
    c_Perfil1::Vertices_Extremos(a, b);
    EXPECT_EQ(b.Ptos, 2);
}

TEST(Hojas, PerfilDeDosTerrenos) {
    vlm::test::FreshProfile perfil_usuario;
    T_Perfiles t1 = perfil({{-10, 100}, {-5, 101}, {0, 102}, {5, 101}, {10, 100}});
    T_Perfiles t2 = perfil({{-10, 98}, {-6, 98.5}, {-3, 99}, {0, 99.5}, {3, 99}, {6, 98.5}, {10, 98}});
    t1.YMin = 100;
    t1.YMax = 102;
    t2.YMin = 98;
    t2.YMax = 99.5;
    t1.eHrot = 0.5;
    t1.Izq = t1.Dch = 10;
    t1.CuaH = 5;
    t1.CuaV = 1;
    t1.S.Ze = 102;
    t1.Error = true;
    c_Perfil1 p;
    const u_Velmora1 d = p.M_perfiles_añade(t1, t2, "PK 5");
    EXPECT_EQ(d.CLASE, "PERFIL");
    // Terrain 1 has five samples, so point 6 is the first of terrain 2 and lies on layer 2.
    EXPECT_EQ(d.Pt.CapaP[6], 2);
    EXPECT_EQ(d.Cn.Cn[2].Ver[1], 6);
    EXPECT_EQ(d.Cn.Cn[2].nVer, 7);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "terreno_1");
    EXPECT_EQ(d.Cp.Capas[2].Color, 255);  // the clipping failed
    EXPECT_EQ(d.Pt.Y[0], 97);             // 98 - (0 + 1), on the grid of 1
    EXPECT_EQ(d.TeX.TeX[2].Text, "PC=" + c_Perfil1::Num_Texto_Perfil(d.Pt.Y[0], 2, 0));
    // The grid on layer 5, labels with 2 decimals.
    ASSERT_GT(d.TeX.NoTex, 3);
    // Text 4 is the first grid label, after the three of the sheet itself.
    EXPECT_EQ(d.TeX.TeX[4].CAP, 5);
    EXPECT_EQ(d.TeX.TeX[4].Text.find('.') != std::string::npos, true);

    // The grid example: datum 95, zE 109.3, four horizontal and seven vertical lines.
    T_Perfiles g1 = perfil({{-12, 101.7}, {0, 105}, {10, 108.3}}), g2 = perfil({{-12, 102}, {10, 103}});
    g1.YMin = 101.7;
    g1.YMax = 108.3;
    g2.YMin = 102;
    g2.YMax = 103;
    g1.eHrot = 0.5;
    g1.Izq = 12;
    g1.Dch = 10;
    g1.CuaH = g1.CuaV = 5;
    const u_Velmora1 r = p.M_perfiles_añade(g1, g2, "PK 8");
    EXPECT_EQ(r.Pt.Y[0], 95);
    std::vector<std::string> rotulos;
    for (std::int32_t i = 4; i <= r.TeX.NoTex; ++i) rotulos.push_back(r.TeX.TeX[static_cast<std::size_t>(i)].Text);
    EXPECT_EQ(rotulos, (std::vector<std::string>{"100.00", "105.00", "110.00", "115.00", "-12.00", "-5.00", "-10.00",
                                                 "0.00", "5.00", "10.00", "10.00"}));
    int en_rejilla = 0;
    for (std::int32_t i = 1; i <= r.Pt.nPtos; ++i) en_rejilla += r.Pt.CapaP[static_cast<std::size_t>(i)] == 5;
    // Four horizontal and seven vertical lines with two points apiece make 22.
    EXPECT_EQ(en_rejilla, 22);

    // Two terrains of two points each at 250 m: the datum follows them, not 0.
    T_Perfiles a = perfil({{-5, 250}, {5, 251}}), b = perfil({{-5, 249}, {5, 250}});
    a.YMin = 250;
    a.YMax = 251;
    b.YMin = 249;
    b.YMax = 250;
    a.eHrot = 0.5;
    a.Izq = a.Dch = 5;
    a.CuaH = 5;
    a.CuaV = 1;
    const u_Velmora1 s = p.M_perfiles_añade(a, b, "PK 6");
    // A datum left at 0 would stretch the sheet over 250 m of empty height; more than four
    // polylines shows that the grid was drawn too.
    EXPECT_GT(s.Pt.Y[0], 240);
    EXPECT_GT(s.Cn.NoPoli, 4);
    // Terrain 1 alone keeps the capitalised names.
    T_Perfiles vacio;
    // A second terrain of one sample counts as absent, and the sheet is built with terrain 1
    // alone.
    vacio.Ptos = 1;
    EXPECT_EQ(p.M_perfiles_añade(a, vacio, "PK 7").Cp.Capas[1].Nombre, "Terreno_1");
}
