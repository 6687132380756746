// The profile band drawn under small hand-made longitudinal drawings: the
// frame and its titles, the columns of figures, the stations of the terrain
// and grade bands, the diagrams brought under the frame, and the
// exaggeration of what lies above the datum.
#include "app/profiles/guitarra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/servicios.h"
#include "app/profiles/seccion_tipo.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace {

// Fixture that gives every test one empty drawing with a single layer, scripted message boxes and
// a list of reported errors. Several tests call SetUp again inside a loop, so it has to work as a
// full reset in mid-test as well as at the start: points, polylines and texts are numbered from 1
// again for each case.
struct Banda : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    std::vector<std::string> informes;

    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::Servicios_Reinicia();
        inst.reset();
        // The old installer is released on the line before because a plain assignment would
        // construct the new one while the old one was still alive, and destroy the old one last.
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
        guion.cajas.llamadas.clear();
        informes.clear();
        // Errors reported by the code under test land in informes instead of being shown, so a
        // test can ask for an empty list or count them. The callback holds this fixture's address,
        // which is why TearDown replaces it before the fixture goes away.
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
        auto& d = Dibujo_Actual;
        // With one layer in the drawing, the layers that the band adds are numbered from 2, and
        // the layer numbers expected by the tests count on that.
        d.Cp.nocap = 1;
        d.Cp.Capas.ReDim(1);
        d.Cp.Capas[1].Nombre = "Terreno";
        d.Cp.Capas[1].activa = VTrue;
        d.Capa_Actual = 1;
    }
    void TearDown() override {
        vlm::set_informe_errores({});
        inst.reset();
        vlm::Servicios_Reinicia();
        vlm::Estado_Reinicia();
    }

    // A polyline through the points (x, y), named as given, on layer 1.
    static std::int32_t linea(const std::vector<std::pair<double, double>>& v, std::int32_t tipo = 0,
                              const std::vector<std::string>& nombres = {}) {
        // VArray is filled from 1 here, hence k + 1. Punto_crea appends, so right after the call
        // nPtos is the number of the new point. Names may be fewer than points; the rest are left
        // blank.
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(v.size()));
        for (std::size_t k = 0; k < v.size(); ++k) {
            Punto_crea(k < nombres.size() ? nombres[k] : "", v[k].first, v[k].second, 0, "", 1);
            l[k + 1] = Dibujo_Actual.Pt.nPtos;
        }
        Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        // Slot 0 of Ver holds the polyline's type code (-300 and -400 for terrain and grade, -101
        // and -103 for diagrams, 0 for none); the vertices start at slot 1.
        Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)].Ver[0] = tipo;
        return Dibujo_Actual.Cn.NoPoli;
    }
    // Finds the first text that matches exactly, or null. The pointer looks into the drawing's own
    // array, so use it before adding more texts.
    static const T_Texto* texto(const std::string& t, std::size_t desde = 1) {
        const auto& x = Dibujo_Actual.TeX;
        for (std::size_t k = desde; k <= static_cast<std::size_t>(x.NoTex); ++k)
            if (x.TeX[k].Text == t) return &x.TeX[k];
        return nullptr;
    }
    // The texts of one row of the columns (by its Y), in order.
    static std::vector<std::string> fila(double y) {
        // Angle -100 marks the figures of the columns. The filter matters in the name row: the
        // title "Perfil Nº" sits at the same Y as the names, 54 text heights below the datum, and
        // must not be counted among them.
        std::vector<std::string> r;
        const auto& x = Dibujo_Actual.TeX;
        for (std::size_t k = 1; k <= static_cast<std::size_t>(x.NoTex); ++k)
            if (x.TeX[k].Angl == -100 && std::fabs(x.TeX[k].Y1 - y) < 1e-9) r.push_back(x.TeX[k].Text);
        return r;
    }
    // Takes a point number, not a position in a polyline: callers pass Ver[k], which is already a
    // point number.
    static double Xp(std::int32_t q) { return Dibujo_Actual.Pt.X[static_cast<std::size_t>(q)]; }
    static double Yp(std::int32_t q) { return Dibujo_Actual.Pt.Y[static_cast<std::size_t>(q)]; }
};

TEST_F(Banda, CabeceraMarcoFilasYTitulos) {
    auto& d = Dibujo_Actual;
    Texto_cabecera(0, 250, 100, 0.5, 1);
    // Six points for the frame and two for each of the six row lines make 18, so the separator of
    // the title column has to reuse points of the frame. The eight polylines are the frame, that
    // separator and the six lines; the eight texts are the datum label and seven titles.
    EXPECT_EQ(d.Pt.nPtos, 18);
    ASSERT_EQ(d.Cn.NoPoli, 8);
    ASSERT_EQ(d.TeX.NoTex, 8);
    // The frame P6 P1 P2 P3 P4 P5 P6: X -21.5 .. 251, Y 99 .. 72.
    const auto& marco = d.Cn.Cn[1];
    ASSERT_EQ(marco.nVer, 7);
    EXPECT_EQ(marco.Ver[1], marco.Ver[7]);
    // Every offset is a multiple of the text height H = 0.5: the left edge is 43H before the start
    // (0 - 21.5), the right edge 2H past the end (250 + 1), the top 2H under the datum (99) and
    // the bottom 56H under it (72).
    EXPECT_DOUBLE_EQ(Xp(marco.Ver[2]), -21.5);
    EXPECT_DOUBLE_EQ(Yp(marco.Ver[2]), 99);
    EXPECT_DOUBLE_EQ(Xp(marco.Ver[4]), 251);
    EXPECT_DOUBLE_EQ(Yp(marco.Ver[5]), 72);
    EXPECT_DOUBLE_EQ(Xp(d.Cn.Cn[2].Ver[1]), -1);  // the title column's separator
    // Rows are 8H high, 4 units here, and start 50H below the datum: 100 - 25 = 75, then 79, 83
    // and so on up to 95.
    const double lineas[] = {75, 79, 83, 87, 91, 95};
    for (int k = 0; k < 6; ++k) {
        const auto& c = d.Cn.Cn[static_cast<std::size_t>(3 + k)];
        EXPECT_DOUBLE_EQ(Yp(c.Ver[1]), lineas[k]);
        EXPECT_DOUBLE_EQ(Xp(c.Ver[1]), 251);
        EXPECT_DOUBLE_EQ(Xp(c.Ver[2]), -21.5);
    }
    const T_Texto* pc = texto("PC=100.00");
    ASSERT_TRUE(pc);
    EXPECT_DOUBLE_EQ(pc->X1, -5);
    EXPECT_DOUBLE_EQ(pc->Y1, 100.1);
    EXPECT_DOUBLE_EQ(pc->Alto, 0.5);
    EXPECT_EQ(pc->estilo, "ROMANS");
    const std::pair<const char*, double> titulos[] = {
        {"Perfil Nº", 73},        {"Distáncias a Origen", 76}, {"Distáncias Parciales", 80},
        {"Cotas de Terreno", 84}, {"Cotas de Rasante", 88},    {"Cotas Rojas Terraplen", 96},
        {"Cotas Rojas Desmonte", 92}};
    for (const auto& [t, y] : titulos) {
        const T_Texto* r = texto(t);
        ASSERT_TRUE(r) << t;
        EXPECT_DOUBLE_EQ(r->X1, -20.75);
        EXPECT_DOUBLE_EQ(r->Y1, y) << t;
        EXPECT_DOUBLE_EQ(r->Alto, 1);
        EXPECT_EQ(r->CAP, 1);
    }
    // The diagram titles depend on what the drawing holds: without a diagram polyline the header
    // leaves them out.
    EXPECT_FALSE(texto("Diagrama de Curvatura"));
    EXPECT_EQ(d.Capa_Actual, 3);  // the diagram placer's layer stays current
}

TEST_F(Banda, ColumnaConCotaRojaEnSuFila) {
    struct Caso {
        double terreno, rasante;
        const char* desmonte;  // "" none
        const char* terraplen;
    };
    // The difference is terrain minus grade. 11.234 - 10 gives 1.23 in the cut row and 8.766 - 10
    // gives 1.23, without its sign, in the fill row. A difference of 0.004 would print as 0.00, so
    // neither row gets a figure, just as when both heights are equal.
    const Caso casos[] = {
        {11.234, 10, "   1.23", ""}, {8.766, 10, "", "   1.23"}, {10.004, 10, "", ""}, {10, 10, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.terreno);
        // Texts and points are emptied by hand so that each column starts again at text 1 and
        // point 1, the numbers read below.
        Dibujo_Actual.TeX = u_Texto{};
        Dibujo_Actual.Pt.nPtos = 0;
        Guitarra_Columna_Rasante("P1", 40, 12.5, c.terreno, c.rasante, c.terreno - c.rasante, 100, 0.5, 1, 0);
        const auto& t = Dibujo_Actual.TeX;
        ASSERT_GE(t.NoTex, 5);
        EXPECT_EQ(t.TeX[1].Text, "P1");
        EXPECT_DOUBLE_EQ(t.TeX[1].X1, 40.25);
        EXPECT_DOUBLE_EQ(t.TeX[1].Y1, 73);
        EXPECT_EQ(t.TeX[1].Angl, -100);
        EXPECT_EQ(t.TeX[1].estilo, "Simplex");
        // Each figure stands 1H above the lower line of its row: the distance to origin at 49H
        // below the datum, the partial distance at 41H, terrain at 33H, grade at 25H, cut at 17H
        // and fill at 9H. Figures are padded to seven characters, so the blanks count in the
        // comparison.
        EXPECT_EQ(fila(100 - 49 * 0.5), std::vector<std::string>{"  40.00"});
        EXPECT_EQ(fila(100 - 41 * 0.5), std::vector<std::string>{"  12.50"});
        EXPECT_EQ(fila(100 - 25 * 0.5), std::vector<std::string>{"  10.00"});
        EXPECT_EQ(fila(100 - 17 * 0.5), *c.desmonte ? std::vector<std::string>{c.desmonte} : std::vector<std::string>{});
        EXPECT_EQ(fila(100 - 9 * 0.5), *c.terraplen ? std::vector<std::string>{c.terraplen} : std::vector<std::string>{});
        // The column point, a construction vertex below the label.
        ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 1);
        EXPECT_DOUBLE_EQ(Xp(1), 40);
        EXPECT_DOUBLE_EQ(Yp(1), 73.5);
        EXPECT_EQ(Dibujo_Actual.Pt.Codigo[1], "/");
    }
}

TEST_F(Banda, DiagramasBajanYUnPuntoCompartidoSeMueveUnaVez) {
    auto& d = Dibujo_Actual;
    // An arbitrary value that is neither 0 nor 1, to tell "left alone" from "set to no".
    double hay = 7;
    Guitarra_Diagramas(-10, -20, hay, 1);
    EXPECT_EQ(hay, 7);  // without diagrams: untouched
    EXPECT_EQ(d.Capa_Actual, 3);

    // Two superelevation polylines share their middle point.
    const std::int32_t a = linea({{0, 5}, {50, 6}}, -101);
    const std::int32_t inicio = d.Cn.Cn[static_cast<std::size_t>(a)].Ver[1];
    const std::int32_t compartido = d.Cn.Cn[static_cast<std::size_t>(a)].Ver[2];
    // -103: the shared point and a third one, coded.
    Punto_crea("", 100, 4, 0, "-P", 1);
    const std::int32_t tercero = d.Pt.nPtos;
    VArray<std::int32_t> l;
    l.ReDim(2);
    l[1] = compartido;
    l[2] = tercero;
    // This polyline shares a point number with the first one, not just a position, so moving the
    // vertices of both in turn would shift that point twice.
    Pol_crea_Indices(2, l);
    d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Ver[0] = -103;
    const std::int32_t textos = d.TeX.NoTex;
    hay = 0;
    Guitarra_Diagramas(-10, 42, hay, 1);
    EXPECT_EQ(hay, 1);
    // The first vertex of the -101 polyline goes to the requested height, 5 to 42, and the same
    // shift of 37 applies to the others. The shared point ends at 6 + 37 = 43; moved once per
    // polyline it would be at 80.
    EXPECT_DOUBLE_EQ(Yp(inicio), 42);  // raised by 37
    EXPECT_DOUBLE_EQ(Yp(compartido), 43);
    EXPECT_DOUBLE_EQ(Yp(tercero), 41);
    // The -103 vertices get their distance, the coded one its code (no height for "-").
    ASSERT_EQ(d.TeX.NoTex, textos + 3);
    EXPECT_EQ(d.TeX.TeX[static_cast<std::size_t>(textos + 1)].Text, "50.000");
    EXPECT_EQ(d.TeX.TeX[static_cast<std::size_t>(textos + 1)].Angl, 300);
    EXPECT_EQ(d.TeX.TeX[static_cast<std::size_t>(textos + 3)].Text, " -P");
    EXPECT_EQ(d.TeX.TeX[static_cast<std::size_t>(textos + 3)].Alto, 0);
    // The header then writes both diagram titles.
    Texto_cabecera(0, 100, 100, 1, 1);
    EXPECT_TRUE(texto("Diagrama de Curvatura"));
    EXPECT_TRUE(texto("Diagrama de Peraltes"));
}

TEST_F(Banda, TerrenoPorVerticesConNombres) {
    auto& d = Dibujo_Actual;
    std::int32_t p = linea({{0, 105}, {12.5, 110}, {30, 103}}, 0, {"", "PK-3", ""});
    double PC = 100, H = 0, DV = 0, E = 0;
    std::int16_t todos = 1, nombres = 1;
    Guitarra_Terreno(p, PC, H, DV, E, todos, nombres);
    EXPECT_TRUE(informes.empty());
    EXPECT_EQ(H, 1);  // written back
    EXPECT_EQ(DV, 1);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap)].Nombre, "Guitarra");
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap)].Color, 16777215);
    // With nombres set, a vertex shows its point's name, and one without a name gets P and its
    // order number. Partial distances run from the previous column: 30 - 12.5 = 17.5.
    EXPECT_EQ(fila(100 - 54), (std::vector<std::string>{"P1", "PK-3", "P3"}));
    EXPECT_EQ(fila(100 - 41), (std::vector<std::string>{"   0.00", "  12.50", "  17.50"}));
    EXPECT_EQ(fila(100 - 33), (std::vector<std::string>{" 105.00", " 110.00", " 103.00"}));
    EXPECT_TRUE(fila(100 - 25).empty());  // no grade in a terrain band
}

TEST_F(Banda, TerrenoCadaEquidistanciaTerminaUnaVezEnElFinal) {
    struct Caso {
        double fin, E;
        std::vector<std::string> distancias;
    };
    // The end of the terrain closes the band whether or not it falls on a step: 25 is added after
    // 20, while 30 is already a station and must not appear twice. With 1.4 the last step is 7 x
    // 1.4 = 9.8, followed by 10; repeated sums of 1.4 are not exact in binary.
    const std::vector<Caso> casos = {
        {25, 10, {"   0.00", "  10.00", "  20.00", "  25.00"}},
        {30, 10, {"   0.00", "  10.00", "  20.00", "  30.00"}},
        {10, 1.4, {"   0.00", "   1.40", "   2.80", "   4.20", "   5.60", "   7.00", "   8.40", "   9.80", "  10.00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.E);
        SetUp();
        std::int32_t p = linea({{0, 100}, {c.fin, 100 + c.fin}});
        double PC = 90, H = 1, DV = 1, E = c.E;
        std::int16_t todos = 0, nombres = 0;
        Guitarra_Terreno(p, PC, H, DV, E, todos, nombres);
        EXPECT_EQ(fila(90 - 49), c.distancias);
        // Heights along the terrain; the band's points stay at the datum.
        const auto t = fila(90 - 33);
        ASSERT_EQ(t.size(), c.distancias.size());
        // The terrain rises one for one from 100, so the last height is 100 plus the length, for
        // instance 125.00 at 25.
        EXPECT_EQ(t.back(), S_FM0(100 + c.fin, 2, 4));
    }
}

TEST_F(Banda, TerrenoRechazaUnaEquidistanciaSinSentido) {
    struct Caso {
        double E;
        std::int16_t todos;
        bool dibuja;
    };
    const Caso casos[] = {{0.5, 1, false}, {0.5, 0, false}, {0, 0, false}, {-3, 0, false}, {0, 1, true}, {1, 0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.E);
        SetUp();
        std::int32_t p = linea({{0, 100}, {20, 101}});
        const std::int32_t textos = Dibujo_Actual.TeX.NoTex;
        double PC = 90, H = 1, DV = 1, E = c.E;
        std::int16_t nombres = 0, todos = c.todos;
        Guitarra_Terreno(p, PC, H, DV, E, todos, nombres);
        EXPECT_EQ(Dibujo_Actual.TeX.NoTex > textos, c.dibuja);
        EXPECT_EQ(guion.cajas.llamadas.empty(), c.dibuja);
        if (!c.dibuja) {
            // The number in the message keeps a leading blank in place of the sign when it is not
            // negative, so -3 comes without the blank.
            EXPECT_EQ(guion.cajas.llamadas.back().prompt,
                      "la equidistacia debe der mayor de un metro <" + std::string(c.E >= 0 ? " " : "") +
                          vlm::texto_de(c.E) + ")>");
            EXPECT_EQ(guion.cajas.llamadas.back().title, "Guitarra:");
            // The refusal comes before anything is created, so a rejected call leaves the drawing
            // with its single layer.
            EXPECT_EQ(Dibujo_Actual.Cp.nocap, 1);  // no band layer either
        }
    }
    SetUp();
    std::int32_t p = 5;
    double PC = 90, H = 1, DV = 1, E = 10;
    std::int16_t todos = 0, nombres = 0;
    Guitarra_Terreno(p, PC, H, DV, E, todos, nombres);
    // A polyline number beyond the last one ends in a message that gives the count, 0 in this
    // empty drawing, and the number asked for.
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Hay  0y has puesto la nº 5");
}

TEST_F(Banda, ExageraLoQueQuedaSobreElPlano) {
    auto& d = Dibujo_Actual;
    std::int32_t p = linea({{0, 110}, {20, 95}});
    double PC = 100, H = 1, DV = 5, E = 0;
    std::int16_t todos = 1, nombres = 0;
    Guitarra_Terreno(p, PC, H, DV, E, todos, nombres);
    // Only the drawn Y is stretched, by DV = 5 from the datum: 100 + (110 - 100) x 5 = 150. The
    // true height stays in z, so it can still be read after the drawing is deformed.
    EXPECT_DOUBLE_EQ(Yp(1), 150);  // PC + 10 goes to PC + 50
    EXPECT_DOUBLE_EQ(d.Pt.z[1], 110);
    EXPECT_DOUBLE_EQ(Yp(2), 95);  // below the datum: kept
    EXPECT_DOUBLE_EQ(d.Pt.z[2], 95);
    // A band point: the frame's daz-left corner at PC - 2H.
    EXPECT_DOUBLE_EQ(Yp(3), 98);
    EXPECT_DOUBLE_EQ(d.Pt.z[3], 98);
}

TEST_F(Banda, TerrenoEquidistanteEnNuevaPolilinea) {
    auto& d = Dibujo_Actual;
    const std::int32_t p = linea({{100, 10}, {112, 22}});
    // The spacing is measured in X, not along the line: on this 45 degree slope, 5 along the line
    // would advance only about 3.54 in X. The end vertex at 112 is added although the last step is
    // short.
    ASSERT_TRUE(Pol_crea_Terreno_Equid(p, 5));
    ASSERT_EQ(d.Cn.NoPoli, 2);
    const auto& c = d.Cn.Cn[2];
    ASSERT_EQ(c.nVer, 4);
    const double x[] = {100, 105, 110, 112};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(Xp(c.Ver[k + 1]), x[k]);
        EXPECT_DOUBLE_EQ(Yp(c.Ver[k + 1]), x[k] - 90);
    }
    // No spacing: the vertices themselves.
    ASSERT_TRUE(Pol_crea_Terreno_Equid(p, 0));
    EXPECT_EQ(d.Cn.Cn[3].nVer, 2);
    // There are three polylines by now, so 9 does not exist: the call returns false and reports
    // one error.
    EXPECT_FALSE(Pol_crea_Terreno_Equid(9, 5));
    EXPECT_EQ(informes.size(), 1u);
}

TEST_F(Banda, RasanteCotaEnX) {
    const std::int32_t r = linea({{100, 50}, {200, 52}, {300, 50}});
    // Outside the line the end segments are prolonged: at X = 50 the first slope of 0.02 gives 50
    // - 1 = 49, and at 350 the last one gives 49 too.
    const std::pair<double, double> casos[] = {{100, 50}, {150, 51}, {250, 51}, {50, 49}, {350, 49}};
    for (auto [x, z] : casos) EXPECT_NEAR(Rasante_Cota_en_X(x, r, 0), z, 1e-12) << x;
    // A vertical segment has no single height at an X; the result is 0 instead of a division by
    // zero.
    const std::int32_t v = linea({{10, 1}, {10, 5}});
    EXPECT_EQ(Rasante_Cota_en_X(20, v, 0), 0);
}

TEST_F(Banda, RasanteSobreTerrenoRemuestreado) {
    auto& d = Dibujo_Actual;
    std::int32_t t = linea({{100, 51}, {200, 51}}, -300);
    // The grade drawn from right to left, on a layer of its own.
    std::int32_t r = linea({{200, 52}, {100, 50}}, -400);
    d.Cp.nocap = 3;
    d.Cp.Capas.ReDimPreserve(3);
    d.Cp.Capas[2].Nombre = "Rasante";
    d.Cp.Capas[3].Nombre = "Otra";
    d.Cn.Cn[static_cast<std::size_t>(r)].Capa = 2;
    // Set by hand because the vertex labels are placed from the drawing's top: 52 + 3H = 55.
    d.Zm.MaxY = 52;
    double PC = 40, H = 1, DV = 1, E = 50;
    Guitarra_Rasante(t, r, PC, H, DV, E);
    EXPECT_TRUE(informes.empty()) << (informes.empty() ? "" : informes[0]);
    EXPECT_EQ(fila(40 - 49), (std::vector<std::string>{" 100.00", " 150.00", " 200.00"}));
    EXPECT_EQ(fila(40 - 25), (std::vector<std::string>{"  50.00", "  51.00", "  52.00"}));
    // Terrain is level at 51 and the grade goes from 50 to 52: cut of 1 at 100, nothing at 150
    // where they meet, fill of 1 at 200.
    EXPECT_EQ(fila(40 - 17), (std::vector<std::string>{"   1.00"}));  // terrain above the grade
    EXPECT_EQ(fila(40 - 9), (std::vector<std::string>{"   1.00"}));   // below it
    // Vertex 1 is the leftmost one, with the slope to the next.
    const T_Texto* v1 = texto(" V- 1# PK  = 0+100# Cota= 50.000# Pte = 2.00000");
    ASSERT_TRUE(v1);
    EXPECT_EQ(v1->Tipo, "1");
    EXPECT_DOUBLE_EQ(v1->Y1, 55);  // 3H above the drawing's daz
    EXPECT_DOUBLE_EQ(v1->X3, 100);
    EXPECT_TRUE(texto(" V- 2# PK  = 0+200# Cota= 52.000"));
    // The resampled line is gone and nothing keeps a terrain or grade code.
    for (std::int32_t p = 1; p <= d.Cn.NoPoli; ++p) EXPECT_EQ(d.Cn.Cn[static_cast<std::size_t>(p)].Ver[0], 0);
    EXPECT_EQ(d.Cn.Cn[2].nVer, 2);
    EXPECT_EQ(d.Cn.Cn[3].nVer, 7);  // the frame follows the two lines
    // Red lines: at or above the grade on the grade's layer, below it on
    // the resampled line's (the band layer).
    std::vector<std::int32_t> capas_rojas;
    // A red line is picked out by its shape: two vertices with the same X, both above the datum
    // and with a blank code. The height condition leaves out the title column's separator, which
    // is vertical too but lies below the datum. Station 150 counts although terrain and grade are
    // both 51 there, so three layers are expected.
    for (std::int32_t p = 1; p <= d.Cn.NoPoli; ++p) {
        const auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
        if (c.nVer == 2 && Xp(c.Ver[1]) == Xp(c.Ver[2]) && Yp(c.Ver[1]) > PC && Yp(c.Ver[2]) > PC &&
            Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(c.Ver[1])] == "")
            capas_rojas.push_back(c.Capa);
    }
    EXPECT_EQ(capas_rojas, (std::vector<std::int32_t>{2, 2, 4}));
}

TEST_F(Banda, RasanteConAcuerdosVerticales) {
    auto& d = Dibujo_Actual;
    std::int32_t t = linea({{0, 100}, {200, 100}}, -300);
    std::int32_t r = linea({{0, 100}, {100, 102}, {200, 99}}, -400);
    d.Pt.Codigo[static_cast<std::size_t>(d.Cn.Cn[static_cast<std::size_t>(r)].Ver[2])] = "Kv= 2000";
    d.Zm.MaxY = 102;
    double PC = 90, H = 1, DV = 1, E = 50;
    Guitarra_Rasante(t, r, PC, H, DV, E);
    EXPECT_TRUE(informes.empty()) << (informes.empty() ? "" : informes[0]);
    // The columns follow the curve: 100 m long, from 50 to 150, 0.625 under its vertex.
    EXPECT_EQ(fila(90 - 25), (std::vector<std::string>{" 100.00", " 101.00", " 101.38", " 100.50", "  99.00"}));
    EXPECT_TRUE(texto(" V-2 # PK = 0+100 # ZV = 102.000 # Kv = 2000.000# T  = 50.000# d  = 0.625"));
    const T_Texto* te = texto("T.E.  PK= 0+050  ZR= 101.000");
    ASSERT_TRUE(te);
    EXPECT_DOUBLE_EQ(te->Angl, 300);
    EXPECT_DOUBLE_EQ(te->Y1, 101 + 3);
    EXPECT_TRUE(texto("T.S.  PK= 0+150  ZR= 100.500"));
    // The curved grade line itself, on layer 2.
    bool hay = false;
    for (std::int32_t p = 1; p <= d.Cn.NoPoli; ++p) {
        const auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
        // The vertex count tells the curved line from the grade as given, which has three
        // vertices.
        hay = hay || (c.nVer == 104 && c.Capa == 2);
    }
    EXPECT_TRUE(hay);
}

TEST_F(Banda, RasanteConSeccionesPorPkSinRepetidos) {
    Dibujos.N = 5;
    Dibujos.D.ReDim(5);
    // Out of order and with chainage 10 twice, so the band has to sort them and drop the repeated
    // one. The first section found at 10 wins: height 2 is expected, not 9.
    const std::pair<double, double> secciones[] = {{20, 3}, {0, 1}, {10, 2}, {10, 9}};
    for (int k = 0; k < 4; ++k) {
        auto& r = Dibujos.D[static_cast<std::size_t>(k + 2)];
        r.CLASE = "PERFIL";
        r.Cb.CLASE = 1;
        r.Cb.Pk = secciones[k].first;
        r.Cb.ZEje = secciones[k].second;
    }
    Dibujos.D[1].CLASE = "LONGITUDINAL";
    std::int32_t t = linea({{0, 0}, {50, 0}});
    std::int32_t r = linea({{0, 1}, {50, 1}});
    double PC = 0, H = 1, DV = 1, E = 10;
    Guitarra_Rasante(t, r, PC, H, DV, E);
    // The sections replace both the spacing and the terrain line: stations stop at 20 although the
    // line reaches 50, and the terrain heights come from ZEje, not from the line at 0.
    EXPECT_EQ(fila(0 - 49), (std::vector<std::string>{"   0.00", "  10.00", "  20.00"}));
    EXPECT_EQ(fila(0 - 33), (std::vector<std::string>{"   1.00", "   2.00", "   3.00"}));
}

TEST_F(Banda, DeformacionEnSuTextoSinTocarOtros) {
    auto& d = Dibujo_Actual;
    // Ten earlier texts push the header's eight to 11 to 18 and the deformation text to 19. In an
    // empty drawing it would be number 9, so T9 and T10 show whether a fixed position is being
    // overwritten.
    for (int k = 1; k <= 10; ++k) Crea_Texto("T" + std::to_string(k), k, 0, 0, 1, "", 0, 0);
    Texto_cabecera(0, 100, 100, 1, 1);
    vlm::perfiles::Guitarra_Deformacion_Pon(5);
    ASSERT_EQ(d.TeX.NoTex, 19);
    EXPECT_EQ(d.TeX.TeX[9].Text, "T9");
    EXPECT_EQ(d.TeX.TeX[10].Text, "T10");
    const T_Texto& t = d.TeX.TeX[19];
    EXPECT_EQ(t.Text, "Deformación Vertical = 5");
    EXPECT_DOUBLE_EQ(t.X1, -41.5);
    EXPECT_DOUBLE_EQ(t.Y1, 100.2);
    // A second band rewrites the same text.
    vlm::perfiles::Guitarra_Deformacion_Pon(2.5);
    EXPECT_EQ(d.TeX.NoTex, 19);
    EXPECT_EQ(d.TeX.TeX[19].Text, "Deformación Vertical = 2.5");
}

TEST_F(Banda, PlantillaDeIzquierdaADerecha) {
    struct Caso {
        std::vector<std::pair<double, double>> v;
        std::int16_t comprobar;
        double primera_x;
        bool valida;
        std::size_t mensajes;
    };
    // The first and last cases come drawn from right to left and are turned round. The second
    // starts and ends at X = 5, so turning it changes nothing. The third already runs left to
    // right, yet is refused under comprobar -1; with comprobar 0 even two vertices are accepted.
    const std::vector<Caso> casos = {
        {{{5, 0}, {2, 0}, {-2, 0}, {-5, 0}}, -1, -5, true, 0},
        {{{5, 0}, {0, 1}, {5, 0}}, -1, 5, false, 2},
        {{{-5, 0}, {0, 1}, {5, 0}}, -1, -5, false, 1},
        {{{5, 0}, {-5, 0}}, 0, -5, true, 0},
    };
    for (const auto& c : casos) {
        SetUp();
        guion.cajas.llamadas.clear();
        std::int32_t p = linea(c.v);
        Pol_ordena_Izq_Dch(p, c.comprobar);
        EXPECT_DOUBLE_EQ(Xp(Dibujo_Actual.Cn.Cn[1].Ver[1]), c.primera_x);
        // Refusal is signalled by setting the caller's number to 0. The polyline itself stays in
        // the drawing, which is why the line above reads it as number 1 and not through p.
        EXPECT_EQ(p != 0, c.valida);
        EXPECT_EQ(guion.cajas.llamadas.size(), c.mensajes);
    }
}

TEST_F(Banda, ParedesVerticalesQuitadas) {
    struct Caso {
        std::vector<double> x;
        std::vector<double> despues;
        long long movidos;
    };
    // Each point of a vertical run moves 0.003 further right than the one before, counted from the
    // run's first point, which stays: 2, 2.003, 2.006. At most four points move per run, so the
    // sixth point at 4 keeps its X. Runs are independent and move right on either side of the
    // axis.
    const std::vector<Caso> casos = {
        {{1.0, 2.0, 2.0, 2.0}, {1.0, 2.0, 2.003, 2.006}, 2},
        {{0, 4, 4, 4, 4, 4, 4}, {0, 4, 4.003, 4.006, 4.009, 4.012, 4}, 4},
        {{-5, -1, 0, 5}, {-5, -1, 0, 5}, 0},
        {{-5, 3, 3, -2, -2, 5}, {-5, 3, 3.003, -2, -1.997, 5}, 2},
    };
    for (const auto& c : casos) {
        SetUp();
        guion.cajas.llamadas.clear();
        std::vector<std::pair<double, double>> v;
        for (double x : c.x) v.push_back({x, 0});
        const std::int32_t p = linea(v);
        Pol_quita_paderes(p);
        const auto& l = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)];
        for (std::size_t k = 0; k < c.x.size(); ++k) EXPECT_NEAR(Xp(l.Ver[k + 1]), c.despues[k], 1e-12) << k;
        if (c.movidos == 0) {
            EXPECT_TRUE(guion.cajas.llamadas.empty());
            continue;
        }
        ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
        EXPECT_EQ(guion.cajas.llamadas[0].title, "Cajear sección tipo");
        EXPECT_EQ(guion.cajas.llamadas[0].prompt,
                  "La poliínea de rasante de la Sección Tipo no puede tener paderes verticales.\r\nSe han movido " +
                      std::to_string(c.movidos) + " puntos de la pared 3 milímetros en X");
    }
    // One point used by two vertices in a row, and again later: the run ends.
    SetUp();
    std::int32_t p = linea({{-5, 0}, {1, 0}, {5, 0}});
    auto& l = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)];
    // Three consecutive vertices now refer to one point. Moving it would carry all three along and
    // leave them still on one vertical, so its X has to stay at 1.
    const std::int32_t a = l.Ver[2];
    l.Ver.ReDimPreserve(5);
    l.Ver[3] = a;
    l.Ver[4] = a;
    l.nVer = 5;
    Punto_crea("", 5, 0, 0, "", 1);
    l.Ver[5] = Dibujo_Actual.Pt.nPtos;
    Pol_quita_paderes(p);
    EXPECT_EQ(Xp(a), 1);
    EXPECT_TRUE(informes.empty());
}

TEST(Texto_PK, KilometrosYMetros) {
    // The decimals appear when the chainage itself is not whole, even if they print as zeros:
    // 1234.0004 gives .000, while 1000 has none. Rounding to millimetres comes before the split
    // into kilometres and metres, so 999.9996 becomes 1+000.000 and not 0+1000.000.
    const std::pair<double, const char*> casos[] = {
        {0, "PK 0+000"},          {1000, "PK 1+000"},           {999.5, "PK 0+999.500"},
        {1234.5, "PK 1+234.500"}, {12345.678, "PK 12+345.678"}, {105.25, "PK 0+105.250"},
        {1234.0004, "PK 1+234.000"}, {999.9996, "PK 1+000.000"},
    };
    for (auto [pk, t] : casos) EXPECT_EQ(Texto_PK(pk), t) << pk;
}

}  // namespace
