// The radiation computation on hand-computed cases over the six book types
// and the three angle units; the UTM scale factor against PROJ's proj -S.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>

#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Rad/radiacion.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

using namespace vlm::rad;

namespace {

constexpr double kRho = M_PI / 200;

// One station S (1000, 2000, 100) oriented on R (1000, 2100), bearing 0,
// read as Hz 50 grads; then one target at Hz 150 (azimuth 100, due east).
struct Caso {
    int tipo;
    double V;  // grads (or, for types 2 and 3, the height difference / elevation)
    double X, Y, Z;
};

Libreta libreta(int unidad, int tipo, double V) {
    Libreta l;
    l.P = 2;
    l.Conocidos.ReDim(2);
    l.Conocidos[1] = {"S", 1000, 2000, 100};
    l.Conocidos[2] = {"R", 1000, 2100, 0};
    l.N = 2;
    l.Obs.ReDim(2);
    const bool angulo_vertical = tipo != 2 && tipo != 3;
    // The typed values in the book's unit, converted to grads as the window does.
    auto tecleado = [&](double g) {
        switch (unidad) {
            case 1: {  // D.MMSS of a whole number of minutes
                const double d = g * 0.9;
                const double D = std::floor(d), M = std::round((d - D) * 60);
                return D + M / 100;
            }
            case 2: return g * 0.9;
            default: return g;
        }
    };
    auto a_grados = [&](double v) { return vlm::texto_de(A_Centesimal(tecleado(v), unidad)); };
    l.Obs[1] = {"S", "R", a_grados(50), a_grados(100), "100", "0", "0", ""};
    l.Obs[2] = {"S", "P", a_grados(150), angulo_vertical ? a_grados(V) : vlm::texto_de(V), "100", "1.5", "2", "cod"};
    return l;
}

TEST(Radiacion, SeisTiposYTresUnidades) {
    const double h90 = 100 * std::cos(90 * kRho), s90 = std::sin(90 * kRho);
    const double R = 6378000, k = Factor_UTM(1000);
    const double dh4 = k * std::sqrt((1e4 - h90 * h90) / ((1 + 100 / R) * (1 + (100 + h90) / R)));
    const Caso casos[] = {
        {0, 90, 1000 + 100 * s90, 2000, 100 - 0.5 + h90},
        {1, 90, 1100, 2000, 100 - 0.5 + 100 / std::tan(90 * kRho)},
        {2, 3.2, 1100, 2000, 100 - 0.5 + 3.2},
        {3, 120, 1100, 2000, 120},
        {4, 90, 1000 + dh4, 2000, 100 - 0.5 + h90},
        {5, 90, 1000 + 100 * s90 * s90, 2000, 100 - 0.5 + h90 * s90},
    };
    for (int unidad = 0; unidad <= 2; ++unidad)
        for (const Caso& c : casos) {
            Libreta l = libreta(unidad, c.tipo, c.V);
            VArray<std::int32_t> estado;
            Radiacion1(l, estado, std::to_string(c.tipo), 0);
            const auto& r = l.Resultados[2];
            EXPECT_NEAR(r.X, c.X, 1e-6) << "tipo " << c.tipo << " unidad " << unidad;
            EXPECT_NEAR(r.Y, c.Y, 1e-6) << "tipo " << c.tipo << " unidad " << unidad;
            EXPECT_NEAR(r.Z, c.Z, 1e-6) << "tipo " << c.tipo << " unidad " << unidad;
            EXPECT_NEAR(r.Desorientacion, -50, 1e-7);
            EXPECT_EQ(l.Resultados[1].Referencia, -1);
            EXPECT_EQ(r.Referencia, 0);
            EXPECT_EQ(r.Nombre, "P");
            EXPECT_EQ(r.Codigo, "cod");
            EXPECT_EQ(estado[1], 0);
        }
}

TEST(Radiacion, EstacionesColgadasPerdidasYLecturas) {
    Libreta l;
    l.P = 1;
    l.Conocidos.ReDim(1);
    l.Conocidos[1] = {"A", 0, 0, 10};
    l.N = 5;
    l.Obs.ReDim(5);
    // Type 0: A to B due north at 100 m, horizontal (V empty counts as 100).
    l.Obs[1] = {"A", "B", "0", "", "100", "0", "0", ""};
    // B is an earlier target: a hanging station (status 2); its first sight
    // is C, unknown: no orientation, its readings are azimuths.
    l.Obs[2] = {"B", "C", "100", "300", "50", "0", "0", ""};  // second face 300 = 100
    // Z nowhere: status 1, at (0, 0, 0), listed as missing.
    l.Obs[3] = {"Z", "D", "0", "100", "10", "0", "0", ""};
    l.Obs[4] = {"Z", "E", "0", "200", "10", "0", "0", ""};  // exactly 200 is not folded
    // Factor 2 doubles type 0 distances.
    l.Obs[5] = {"A", "F", "0", "100", "10", "0", "0", ""};
    VArray<std::int32_t> estado;
    Radiacion1(l, estado, "0", 2);
    EXPECT_NEAR(l.Resultados[1].Y, 200, 1e-6);  // 100 m doubled
    EXPECT_EQ(estado[2], 2);
    EXPECT_NEAR(l.Resultados[2].X, 100, 1e-6);
    EXPECT_NEAR(l.Resultados[2].Y, 200, 1e-6);
    EXPECT_EQ(l.Resultados[2].Referencia, 0);
    EXPECT_EQ(estado[3], 1);
    EXPECT_EQ(estado[4], 1);
    ASSERT_EQ(l.M, 1);
    EXPECT_EQ(l.Faltan[1].Nombre, "Z");
    EXPECT_NEAR(l.Resultados[4].Z, -10, 1e-6);
    // A again after Z: looked up and oriented once more on its first sight.
    EXPECT_EQ(estado[5], 0);
    EXPECT_EQ(l.Resultados[5].Referencia, 0);  // F is not known
}

TEST(Radiacion, UnidadesDeAngulo) {
    // The help's example: 23.4735 D.MMSS = 26.4367 grads = 23.7931 degrees.
    EXPECT_NEAR(Sexagesimal_a_Centesimal(23.4735), 26.4367, 5e-5);
    EXPECT_NEAR(De_Centesimal(Sexagesimal_a_Centesimal(23.4735), 2), 23.7931, 5e-5);
    // The sign is the whole angle's, both ways.
    EXPECT_NEAR(Sexagesimal_a_Centesimal(-1.3000), -1.5 / 0.9, 1e-9);
    EXPECT_NEAR(Centesimal_a_Sexagesimal(-1.5 / 0.9), -1.3, 1e-9);
    EXPECT_NEAR(Centesimal_a_Sexagesimal(-10.5), -9.27, 1e-9);  // -9.45 degrees is 9°27'
    EXPECT_NEAR(A_Centesimal(90, 2), 100, 1e-12);
    EXPECT_NEAR(De_Centesimal(100, 2), 90, 1e-12);
    EXPECT_DOUBLE_EQ(A_Centesimal(123.4, 0), 123.4);
}

TEST(Radiacion, ResultadoNoFinitoEsUnError) {
    Libreta l;
    l.N = 1;
    l.Obs.ReDim(1);
    l.Obs[1] = {"", "P", "0", "100", "1e308", "0", "0", ""};
    VArray<std::int32_t> estado;
    EXPECT_THROW(Radiacion1(l, estado, "0", 1e10), vlm::VbError);
}

// k = 0.9996 (1 + 0.012325 ((X - 500000) / 1e6)^2) against proj -S, inside
// the zone (up to 3 degrees from its meridian): the first term of the series
// holds k to its sixth digit there (5.8e-6 at the zone's edge).
TEST(Radiacion, FactorDeEscalaFrenteAProj) {
    ASSERT_TRUE(vlm::test::hay_programa("proj")) << "proj (Debian proj-bin) is needed";
    vlm::test::TempDir d;
    const std::string entrada = (d.path() / "lonlat.txt").string();
    for (double lon : {-3.7038, -6.0, -4.5, -1.2, 0.0, -3.0}) {
        char linea_lon[64];
        std::snprintf(linea_lon, sizeof linea_lon, "%.4f 40\n", lon);
        std::ofstream(entrada) << linea_lon;
        const auto r = vlm::test::ejecuta({"proj", "-S", "+proj=utm", "+zone=30", "+ellps=WGS84"},
                                          vlm::test::opciones().entrada(entrada).entorno("LC_ALL=C").sin_errores());
        ASSERT_EQ(r.estado, 0) << r.salida;
        const std::string linea = r.salida.substr(0, r.salida.find('\n'));
        ASSERT_FALSE(linea.empty());
        // The test runs under a decimal-comma locale: read in the C one.
        std::istringstream s(linea);
        s.imbue(std::locale::classic());
        double X = 0, Y = 0, k = 0;
        char menor = 0;
        ASSERT_TRUE(s >> X >> Y >> menor >> k) << linea;
        EXPECT_NEAR(Factor_UTM(X), k, 6e-6 * k) << lon;
    }
}

}  // namespace
