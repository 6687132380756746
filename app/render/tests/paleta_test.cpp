// The terrain colour palette, its lookups, the triangle colour rules and the
// CAD colour numbers.
#include "app/render/paleta.h"

#include <algorithm>

#include "app/core/model/propiedades.h"
#include "app/render/colores_triangulos.h"
#include "app/render/geometria_vista.h"
#include "app/render/tests/comun.h"

namespace gdi = vlm::platform;
using namespace vlm::render;

namespace {

// Red sits in the low byte, so rgb(255, 0, 0) is 255 as a number.
constexpr std::int32_t rgb(int r, int g, int b) { return gdi::RGB(r, g, b); }

class Paleta : public vlm::test_render::Render {
protected:
    void SetUp() override {
        Render::SetUp();
        // Zero in both means that no density was chosen. With the table emptied too, no test
        // depends on the palette an earlier one left.
        Paleta_Clases = Paleta_Pasos = 0;
        Paleta_Actual = {};
    }
};

}  // namespace

// Each scheme fills N + 2 entries, classes 0 to N + 1, hence the "- 2" below: rainbow at x8 has 10
// entries and N = 8. The table itself has 301 entries whatever the scheme, so its size does not
// tell how many are in use.
TEST_F(Paleta, SchemeSizesForEveryDensity) {
    const char* densidades[] = {"x8", "x16", "x32", "x64", "x128", "x256"};
    struct Esquema {
        const char* nombre;
        void (*crea)();
        int entradas[6];
    } esquemas[] = {
        {"rainbow", Paleta_Colores_Crea, {10, 15, 25, 45, 85, 160}},
        {"reds", Paleta_Rojos, {4, 6, 10, 18, 35, 68}},
        {"blues", Paleta_Azules, {4, 6, 10, 18, 35, 68}},
        {"warm", Paleta_Calidos, {9, 19, 35, 74, 147, 294}},
        {"cool", Paleta_Frios, {11, 17, 29, 53, 102, 199}},
        {"red and blue", Paleta_Rojo_Azul, {6, 10, 18, 35, 69, 136}},
    };
    for (const auto& e : esquemas)
        for (int d = 0; d < 6; ++d) {
            Paleta_Densidad(densidades[d]);
            e.crea();
            EXPECT_EQ(Paleta_Actual.N, e.entradas[d] - 2) << e.nombre << " " << densidades[d];
            EXPECT_EQ(Paleta_Actual.Colores.size(), 301u);
        }
}

// The class value is 256 divided by the number in the text: x8 gives 32, x256 gives 1. An empty or
// unknown text gets the same pair as x16.
TEST_F(Paleta, DensityChoicesAndTheDefault) {
    struct {
        const char* texto;
        std::int32_t clases, pasos;
    } casos[] = {{"x8", 32, 100}, {"x16", 16, 50}, {"x32", 8, 25}, {"x64", 4, 12},
                 {"x128", 2, 6},  {"x256", 1, 3},  {"", 16, 50},   {"x512", 16, 50}};
    for (const auto& c : casos) {
        Paleta_Densidad(c.texto);
        EXPECT_EQ(Paleta_Clases, c.clases) << c.texto;
        EXPECT_EQ(Paleta_Pasos, c.pasos) << c.texto;
    }
    // Unset, a builder takes 16 and 50; a lone 0 class count becomes 1.
    Paleta_Clases = Paleta_Pasos = 0;
    Paleta_Rojos();
    EXPECT_EQ(Paleta_Clases, 16);
    EXPECT_EQ(Paleta_Pasos, 50);
    // Only the class count is cleared here while the steps stay at 50, so this is not the unset
    // state and the default 16 is not taken.
    Paleta_Clases = 0;
    Paleta_Rojos();
    EXPECT_EQ(Paleta_Clases, 1);
}

// Five legs of three entries, each moving one component by 125 per entry: blue falls 254, 129, 4,
// then green rises 1, 126, 251, and so on. The 15 entries give N = 13.
TEST_F(Paleta, TheDefaultRainbow) {
    Paleta_Colores_Crea();
    const std::int32_t esperado[] = {rgb(255, 0, 254), rgb(255, 0, 129), rgb(255, 0, 4),   rgb(255, 1, 0),
                                     rgb(255, 126, 0), rgb(255, 251, 0), rgb(254, 255, 0), rgb(129, 255, 0),
                                     rgb(4, 255, 0),   rgb(0, 255, 1),   rgb(0, 255, 126), rgb(0, 255, 251),
                                     rgb(0, 254, 255), rgb(0, 129, 255), rgb(0, 4, 255)};
    ASSERT_EQ(Paleta_Actual.N, 13);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Paleta_Actual.Colores[i], esperado[i]) << i;
    // A narrower scheme leaves the entries beyond it as they were.
    Paleta_Rojos();
    // At this density the reds write 6 entries, so entry 14 still holds the rainbow's last blue.
    // Code that reads past N + 1 would get colours of an earlier scheme.
    EXPECT_EQ(Paleta_Actual.Colores[14], rgb(0, 4, 255));
}

TEST_F(Paleta, HeightsToColours) {
    Paleta_Colores_Crea();
    // The rainbow has N = 13 and the range is 13 units, so the class is simply the height less
    // 100: 113 falls in class 13 and 100 in class 0.
    auto& Z = Dibujo_Actual.Zm;
    Z.MaxZ = 113;
    Z.MinZ = 100;  // step 1
    const auto& C = Paleta_Actual.Colores;
    EXPECT_EQ(Color_por_Cota(113), C[13]);
    EXPECT_EQ(Color_por_Cota(100), C[0]);
    EXPECT_EQ(Color_por_Cota(0), 0xFFFFFF);           // a point without height
    EXPECT_EQ(Color_por_Cota(114), C[14]);            // class N + 1 is still the scheme's
    EXPECT_EQ(Color_por_Cota(115), 0xFFFFFF);         // two steps above: white
    EXPECT_EQ(Color_por_Cota(99), C[0]);              // below the range: the lowest class,
    EXPECT_EQ(Color_por_Cota(98), C[0]);              // never that of a height above it
    // Here 0 lies inside the given range of -10 to 10 and gets a colour; the rule that 0 means no
    // height does not hold for this call.
    EXPECT_NE(Color_por_Cota_Rango(0, 10, -10), 0xFFFFFF);
    Z.MaxZ = Z.MinZ = 100;                             // no range: classes of whole units
    EXPECT_EQ(Color_por_Cota(103), C[3]);
}

// A class includes its lower limit: 70 is still 250, while 69.9 drops to 225. Slopes from 0 up to
// 0.5 give 60, and a negative one has its own shade, 50.
TEST_F(Paleta, SlopeClasses) {
    struct {
        double p;
        int g;
    } casos[] = {{150, 250}, {70, 250}, {69.9, 225}, {52, 225}, {32, 205}, {20, 180}, {12, 160},
                 {8, 140},   {5, 120},  {2.5, 100},  {0.5, 80},  {0.49, 60}, {0, 60},   {-1, 50}};
    for (const auto& c : casos) EXPECT_EQ(Color_por_Pendiente(c.p), rgb(0, c.g, 0)) << c.p;
    std::string texto;
    std::int32_t color = 0;
    // The legend row takes the colour of its lower limit: 2.5 gives green 100, whereas 5 would
    // give 120.
    Texto_Clase_Pendiente(2.5, 5, texto, color);
    EXPECT_EQ(texto, "de  2.50000  a  5.00000");
    EXPECT_EQ(color, rgb(0, 100, 0));
}

// Neighbouring colours can share a number: (255, 63, 0) and (255, 60, 0) are both 20. The number 7
// is also the answer for colours without a match, pure green among them, and for the negative
// value -1.
TEST_F(Paleta, CadColourNumbers) {
    struct {
        std::int32_t color;
        std::int16_t numero;
    } casos[] = {{rgb(255, 255, 0), 2},  {rgb(255, 63, 0), 20},  {rgb(255, 60, 0), 20}, {rgb(64, 129, 0), 74},
                 {rgb(0, 0, 79), 18},    {rgb(48, 52, 48), 250}, {rgb(1, 2, 3), 7},     {rgb(0, 255, 0), 7},
                 {rgb(255, 0, 255), 210}, {-1, 7}};
    for (const auto& c : casos) EXPECT_EQ(Vcadd(c.color), c.numero) << c.color;
}

TEST_F(Paleta, EarthworkSchemeByTheRangeAndTheKey) {
    auto& Z = Dibujo_Actual.Zm;
    struct {
        double min, max;
        const char* tierras;
        std::int32_t primero;
    } casos[] = {
        {-2, 3, "", rgb(255, 0, 0)},        // red and blue
        {1, 5, "1", rgb(255, 0, 0)},        // red shades
        {1, 5, "", rgb(255, 0, 130)},       // warm
        {-5, -1, "1", rgb(0, 0, 255)},      // blue shades
        {-5, -1, "", rgb(1, 255, 255)},     // cool
    };
    // The key is read from the name of layer 0, so an empty key in the table becomes "Tierras 0".
    // A range with heights on both sides of 0 takes two colours; a one-sided range takes plain
    // shades with key "1" and the warm or cool scheme otherwise. The first entry is enough to tell
    // the schemes apart.
    for (const auto& c : casos) {
        Z.MinZ = c.min;
        Z.MaxZ = c.max;
        Dibujo_Actual.Cp.Capas.ReDim(0);
        Dibujo_Actual.Cp.Capas[0].Nombre = std::string("Tierras ") + (c.tierras[0] ? c.tierras : "0");
        Paleta_Tierras();
        EXPECT_EQ(Paleta_Actual.Colores[0], c.primero) << c.min << " " << c.tierras;
    }
    // With a reference height the red-and-blue scheme starts with blue.
    Dibujos.D[Dibujos.a].Cb.ZEje = 7;
    Paleta_Rojo_Azul();
    EXPECT_EQ(Paleta_Actual.Colores[0], rgb(0, 0, 255));
}

TEST_F(Paleta, TriangleRules) {
    // The middle of the extremes, (10 + 20) / 2 = 15, and not the mean of the three heights, which
    // is 14.
    EXPECT_EQ(Cota_Media_Extremos(10, 12, 20), 15);
    EXPECT_EQ(Cota_Media_Extremos(3, 3, 3), 3);
    EXPECT_EQ(Color_Triangulo_Fijo(123), 65280);
    // MaxZ 100, MinZ 0 over 16 classes: step 6.25.
    Paleta_Actual.N = 16;
    Paleta_Actual.Colores.assign(301, 0);
    // Every entry holds its own index plus 1000, so a returned colour names the class that was
    // looked up.
    for (int i = 0; i < 301; ++i) Paleta_Actual.Colores[static_cast<std::size_t>(i)] = 1000 + i;
    auto& P = Dibujo_Actual.Pt;
    vlm::test_modelo::pon_puntos(P, 3);
    vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}});
    Dibujo_Actual.Zm.MaxZ = 100;
    Dibujo_Actual.Zm.MinZ = 0;
    struct {
        double m;
        std::int32_t por_cota, tierras;
    } casos[] = {{84.375, 1002, 1014}, {90.625, 1002, 1014}, {100, 1000, 1016}, {0, 1016, 1000},
                 {120, 1000, 0xFFFFFF}, {-20, 0xFFFFFF, 1000}};
    // The two rules count from opposite ends. For 84.375 the first takes (100 - 84.375) / 6.25 =
    // 2.5, which goes to the even class 2; the other takes 84.375 / 6.25 = 13.5, which goes to 14.
    // A class below 0 is held at 0, but one too high is white: 120 gives -3.2 and 19.2, so 1000
    // for the first rule and white for the other.
    for (const auto& c : casos) {
        P.z[1] = P.z[2] = P.z[3] = c.m;
        EXPECT_EQ(Color_Triangulo_por_Cota(0), c.por_cota) << c.m;
        EXPECT_EQ(Color_Triangulo_Tierras(0), c.tierras) << c.m;
    }
    // A triangle that is not one of points: the earthwork rule's failure colour.
    Dibujo_Actual.Tr.V3[0] = 9;
    EXPECT_EQ(Color_Triangulo_Tierras(0), rgb(0, 50, 0));
}

TEST_F(Paleta, ShadingByTilt) {
    std::int32_t c = 0;
    // Flat: unchanged; 0 is pure red, written back.
    EXPECT_EQ(En3D_Sombra_Triangulo(0, 0, 5, 1, 0, 5, 0, 1, 5, c, 1), 255);
    EXPECT_EQ(c, 255);
    // A 45 degree plane (z = x) keeps 1 / sqrt(2) of each component.
    c = rgb(200, 100, 0);
    Vista_3D.Exagera = 1;
    // 200 / 1.4142 = 141.4 and 100 / 1.4142 = 70.7, each rounded to the nearest whole: 141 and 71.
    EXPECT_EQ(En3D_Sombra_Triangulo(0, 0, 0, 1, 0, 1, 0, 1, 0, c, 1), rgb(141, 71, 0));
    // Degenerate: black.
    EXPECT_EQ(En3D_Sombra_Triangulo(0, 0, 0, 1, 1, 0, 2, 2, 0, c, 1), 0);
}

TEST_F(Paleta, LegendsListTheirClasses) {
    Dibujo_Actual.Zm.MaxZ = 109;
    Dibujo_Actual.Zm.MinZ = 100;
    // Records the rows while the window is up.
    struct Registro : vlm::Servicio_Guionado {
        std::vector<std::string> titulos;
        std::vector<std::vector<std::string>> filas;
        std::vector<std::vector<std::int32_t>> colores;
        // Copies labels and colours out of the request, then hands it to the scripted service for
        // the answer. Rows count from 1, and the loop stops at the smaller of the announced count
        // and the array's upper bound.
        vlm::Cierre Propiedades(const vlm::Peticion_Prop& p) override {
            titulos.push_back(p.titulo);
            filas.emplace_back();
            colores.emplace_back();
            for (std::int32_t i = 1; i <= p.nfilas && i <= p.filas->UBound(); ++i) {
                filas.back().push_back((*p.filas)[static_cast<std::size_t>(i)].Label);
                colores.back().push_back((*p.filas)[static_cast<std::size_t>(i)].Color);
            }
            return vlm::Servicio_Guionado::Propiedades(p);
        }
    } r;
    // Declared after r and so destroyed before it: the service is never left pointing at a dead
    // recorder.
    vlm::Servicio_Guionado::Instala instala_registro(r);
    auto& titulos = r.titulos;
    auto& filas = r.filas;
    Coloree_MDT();
    Color_por_pte_MDT();
    ASSERT_EQ(titulos.size(), 2u);
    EXPECT_EQ(titulos[0], "MDT en color rojo por cotas:");
    EXPECT_EQ(titulos[1], "MDT: color por pendientes:");
    // One row per whole unit from 109 down to 100. The first and last are the limits of the range
    // and carry three decimals; those between are whole numbers.
    ASSERT_EQ(filas[0].size(), 10u);
    // The numbers in a field of 10 (the padding is the shared formatter's).
    auto sin_blancos = [](std::string t) {
        t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
        return t;
    };
    EXPECT_EQ(sin_blancos(filas[0][0]), "Z=109.000");
    EXPECT_EQ(sin_blancos(filas[0][1]), "Z=108");
    EXPECT_EQ(sin_blancos(filas[0][9]), "Z=100.000");
    // Measured on the raw label, blanks included, since the comparisons above strip the padding
    // and would not notice a change of width.
    EXPECT_EQ(filas[0][0].size(), 4u + 10 + 4);
    ASSERT_EQ(filas[1].size(), 10u);
    EXPECT_EQ(filas[1][0], "de  70.00000  a  100.00000");
    EXPECT_EQ(filas[1][9], "de  0.00000  a  0.50000");
    EXPECT_EQ(r.colores[1][0], rgb(0, 250, 0));
    // Nothing in this test builds a palette, so the table read here is the one the legend left.
    // The highest row, at MaxZ, is class N = 13.
    EXPECT_EQ(r.colores[0][0], Paleta_Actual.Colores[13]);  // the top of the rainbow
    EXPECT_TRUE(informes.empty());
}
