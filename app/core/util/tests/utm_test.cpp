// UTM: the system's own cases, and PROJ's cs2cs (WGS84) as the yardstick over
// a grid of zones 29 to 31, both hemispheres, up to 3 degrees from the
// central meridian.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/util/utm.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

namespace {

TEST(Utm, CasosDelSistema) {
    double X, Y, lon, lat;
    Geo_a_UTM(-3, 40, X, Y, 30);
    EXPECT_NEAR(X, 500000, 1e-6);
    EXPECT_NEAR(Y, 4427757.21, 0.01);
    UTM_a_Geo(X, Y, lon, lat, 30);
    EXPECT_NEAR(lon, -3, 1e-8);
    EXPECT_NEAR(lat, 40, 1e-8);

    Geo_a_UTM(-58.4, -34.6, X, Y, 0);  // zone 21 from the longitude
    EXPECT_NEAR(X, 371624.54, 0.01);
    EXPECT_NEAR(Y, 6170423.25, 0.01);
    UTM_a_Geo(X, Y, lon, lat, -21);
    // "About 1E-8": the closed series leaves 1.8E-8 degrees here (2 mm).
    EXPECT_NEAR(lon, -58.4, 3e-8);
    EXPECT_NEAR(lat, -34.6, 3e-8);

    // Zone 0: -3.7 is zone 30, 0.5 zone 31 (central meridians -3 and 3).
    double X30, Y30;
    Geo_a_UTM(-3.7, 41, X, Y, 0);
    Geo_a_UTM(-3.7, 41, X30, Y30, 30);
    EXPECT_EQ(X, X30);
    Geo_a_UTM(0.5, 41, X, Y, 0);
    Geo_a_UTM(0.5, 41, X30, Y30, 31);
    EXPECT_EQ(X, X30);

    // The equator is north; -0.0 counts as north.
    Geo_a_UTM(-2, 0, X, Y, 30);
    EXPECT_NEAR(Y, 0, 1e-6);
    Geo_a_UTM(-2, -0.0, X, Y, 30);
    EXPECT_NEAR(Y, 0, 1e-6);

    // Inputs are values: the caller's variables do not change.
    double lam = -3, phi = -40, x = 500000, y = 5572242.78;
    Geo_a_UTM(lam, phi, X, Y, 30);
    UTM_a_Geo(x, y, lon, lat, -30);
    EXPECT_EQ(lam, -3);
    EXPECT_EQ(phi, -40);
    EXPECT_EQ(x, 500000);
    EXPECT_EQ(y, 5572242.78);

    // 90 degrees from the central meridian the logarithm fails: no throw, no NaN.
    Geo_a_UTM(87, 0, X, Y, 30);
    EXPECT_TRUE(std::isfinite(X));
    EXPECT_TRUE(std::isfinite(Y));
}

// A coordinate that is no number gives no position (NaN both ways), never
// invented coordinates; and no undefined conversion of it to a zone.
TEST(Utm, SinNumeroNoDaCoordenadas) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct {
        double lon, lat;
        std::int16_t zona;
    } geo[] = {{nan, 40, 0}, {nan, 40, 30}, {inf, 40, 0}, {-inf, 40, 30}, {-3, nan, 30},
               {-3, inf, 0},  {-3, -inf, 30}, {nan, nan, 0}, {1e300, 40, 0}, {-1e9, 40, 0}};
    for (const auto& c : geo) {
        double X = 1, Y = 1;
        Geo_a_UTM(c.lon, c.lat, X, Y, c.zona);
        EXPECT_TRUE(std::isnan(X) && std::isnan(Y)) << c.lon << " " << c.lat << " zona " << c.zona << ": " << X << " " << Y;
    }
    struct {
        double X, Y;
        std::int16_t zona;
    } utm[] = {{nan, 4427757.21, 30}, {500000, nan, 30}, {inf, 4427757.21, -30}, {500000, -inf, 30}};
    for (const auto& c : utm) {
        double lon = 1, lat = 1;
        UTM_a_Geo(c.X, c.Y, lon, lat, c.zona);
        EXPECT_TRUE(std::isnan(lon) && std::isnan(lat)) << c.X << " " << c.Y << ": " << lon << " " << lat;
    }
}

struct Punto {
    int zona;
    double lon, lat;
};

// Runs cs2cs over the points of one zone and hemisphere.
std::vector<std::pair<double, double>> cs2cs(const std::vector<Punto>& pts, int zona, bool sur, bool inversa,
                                             const std::vector<std::pair<double, double>>& xy) {
    vlm::test::TempDir dir;
    std::string in = (dir.path() / "in.txt").string(), out = (dir.path() / "out.txt").string();
    {
        std::ofstream f(in);
        f.imbue(std::locale::classic());  // the test runs under a decimal-comma locale
        f.precision(17);
        if (!inversa)
            for (const auto& p : pts) f << p.lon << ' ' << p.lat << '\n';
        else
            for (const auto& p : xy) f << p.first << ' ' << p.second << '\n';
    }
    std::string utm = "+proj=utm +zone=" + std::to_string(zona) + (sur ? " +south" : "") + " +datum=WGS84";
    std::string geo = "+proj=longlat +datum=WGS84";
    const auto orden = vlm::test::junta(
        vlm::test::palabras("cs2cs -f %.10f " + (inversa ? utm + " +to " + geo : geo + " +to " + utm)), {in});
    std::vector<std::pair<double, double>> r;
    const auto o = vlm::test::opciones().a_fichero(out).sin_errores().entorno("LC_ALL=C");
    if (vlm::test::ejecuta(orden, o).estado != 0) return r;
    std::ifstream f(out);
    std::string linea;
    while (std::getline(f, linea)) {
        std::istringstream s(linea);
        s.imbue(std::locale::classic());
        double a, b;
        if (s >> a >> b) r.emplace_back(a, b);
    }
    return r;
}

TEST(Utm, FrenteAProjEnUnaMalla) {
    // The yardstick must be there (scripts/setup.sh installs proj-bin): a
    // skipped comparison would hold nothing.
    ASSERT_TRUE(vlm::test::hay_programa("cs2cs")) << "cs2cs (Debian proj-bin) is needed";
    // Worst differences found against PROJ 9.1 over this grid (0.5 degree
    // steps, latitudes 0.5 to 70 in both hemispheres, zones 29-31, up to 3
    // degrees either side of the central meridian), always at the 3 degree
    // edge: forward 0.0217 m (easting or northing); inverse 1.99E-7 degrees.
    // The closed series truncates there; the tolerances hold those figures.
    constexpr double kToleranciaM = 0.022;
    constexpr double kToleranciaGrados = 2.0e-7;
    double peor_m = 0, peor_g = 0;
    for (int zona = 29; zona <= 31; ++zona) {
        double lc = 6.0 * zona - 183;
        for (int sur = 0; sur <= 1; ++sur) {
            std::vector<Punto> pts;
            for (double dl = -3; dl <= 3.0001; dl += 0.5)
                for (double lat = 0.5; lat <= 70.0001; lat += 0.5) pts.push_back({zona, lc + dl, sur ? -lat : lat});
            auto ref = cs2cs(pts, zona, sur, false, {});
            ASSERT_EQ(ref.size(), pts.size());
            std::vector<std::pair<double, double>> nuestros;
            for (std::size_t i = 0; i < pts.size(); ++i) {
                double X, Y;
                Geo_a_UTM(pts[i].lon, pts[i].lat, X, Y, static_cast<std::int16_t>(zona));
                double d = std::max(std::fabs(X - ref[i].first), std::fabs(Y - ref[i].second));
                peor_m = std::max(peor_m, d);
                EXPECT_LT(d, kToleranciaM) << "zona " << zona << " " << pts[i].lon << " " << pts[i].lat;
                nuestros.emplace_back(ref[i]);
            }
            auto geo = cs2cs(pts, zona, sur, true, nuestros);
            ASSERT_EQ(geo.size(), pts.size());
            for (std::size_t i = 0; i < pts.size(); ++i) {
                double lon, lat;
                UTM_a_Geo(nuestros[i].first, nuestros[i].second, lon, lat,
                          static_cast<std::int16_t>(sur ? -zona : zona));
                double d = std::max(std::fabs(lon - geo[i].first), std::fabs(lat - geo[i].second));
                peor_g = std::max(peor_g, d);
                EXPECT_LT(d, kToleranciaGrados) << "zona " << zona << " " << pts[i].lon << " " << pts[i].lat;
            }
        }
    }
    std::printf("UTM frente a PROJ: peor %.5f m, %.3e grados\n", peor_m, peor_g);
}

}  // namespace
