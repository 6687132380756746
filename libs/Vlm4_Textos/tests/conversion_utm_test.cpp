// The coordinate windows' conversions: the figures the system gives, and
// PROJ's cs2cs as the yardstick (Debian proj-bin), both hemispheres.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "common/utm_serie.h"
#include "libs/Vlm4_Textos/conversion_utm.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

using namespace vlm::textos;

namespace {

TEST(Conversion_Utm, CifrasDelSistemaYVueltas) {
    // Madrid, zone 30: WGS 84 forward (geographic window) and the same point
    // on International 1924 (the ellipsoid of the UTM window).
    double X, Y, lon, lat;
    GE_Geogr_Utm(-3.7038, 40.4168, X, Y, 30);
    EXPECT_NEAR(X, 440290.458, 0.0005);
    EXPECT_NEAR(Y, 4474257.382, 0.0005);  // cs2cs +proj=utm +zone=30 +datum=WGS84
    vlm::utm::Serie_a_UTM(vlm::utm::kHayford, kPi_Utm, -3.7038, 40.4168, 30, X, Y);
    EXPECT_NEAR(X, 440287.752, 0.0005);
    EXPECT_NEAR(Y, 4474334.601, 0.0005);
    GE_Utm_Geogr(X, Y, lon, lat, 30);
    EXPECT_NEAR(lon, -3.7038, 1e-7);
    EXPECT_NEAR(lat, 40.4168, 1e-7);

    // Central meridian: X is 500000 exactly; west of it, below, and back west.
    GE_Geogr_Utm(3, 41, X, Y, 31);
    EXPECT_DOUBLE_EQ(X, 500000);
    GE_Geogr_Utm(-4, 41, X, Y, 30);
    EXPECT_LT(X, 500000);
    GE_Utm_Geogr(X, Y, lon, lat, 30);
    EXPECT_LT(lon, -3);

    // Zone 0 has its meridian at -183.
    GE_Geogr_Utm(-183, 10, X, Y, 0);
    EXPECT_NEAR(X, 500000, 1e-6);
}

TEST(Conversion_Utm, ElSurLlevaSuFalsoNorteEnLasDosDirecciones) {
    double X, Y, lon, lat;
    // A northing of about 7 000 000 in a southern zone is in the south.
    GE_Utm_Geogr(300000, 7000000, lon, lat, 23, true);
    EXPECT_LT(lat, -26);
    EXPECT_GT(lat, -28);
    // Forward in the south gives a positive northing, and back again.
    GE_Geogr_Utm(-43.2, -22.9, X, Y, 23, true);
    EXPECT_GT(Y, 7000000);
    EXPECT_LT(Y, 8000000);
    // Without the southern flag the series alone gives the negative northing.
    double Xn, Yn;
    GE_Geogr_Utm(-43.2, -22.9, Xn, Yn, 23);
    EXPECT_NEAR(Y - Yn, kFalso_Norte_Sur, 1e-6);
    EXPECT_DOUBLE_EQ(X, Xn);
}

TEST(Conversion_Utm, ListaDeHusosYNombresDeCapa) {
    const auto l = Carga_Husos();
    ASSERT_EQ(l.size(), 122u);
    EXPECT_EQ(l.front(), "Huso 0 N");
    EXPECT_EQ(l[30], kHuso_Inicial);
    EXPECT_EQ(l[61], "Huso 0 S");
    EXPECT_EQ(l.back(), "Huso 60 S");
    const struct {
        const char* texto;
        int numero;
        bool sur;
    } husos[] = {{"Huso 30 N", 30, false}, {"Huso 31 S", 31, true}, {"Huso 7 N", 7, false}, {"Huso", 0, false},
                 {"Huso 12", 12, false}};
    for (const auto& h : husos) {
        const Huso r = Huso_de_Texto(h.texto);
        EXPECT_EQ(r.numero, h.numero) << h.texto;
        EXPECT_EQ(r.sur, h.sur) << h.texto;
    }
    EXPECT_EQ(Huso_de_Longitud(-3.7), 30);
    EXPECT_EQ(Huso_de_Longitud(0.5), 31);
    EXPECT_EQ(Huso_de_Longitud(-180), 1);
    EXPECT_EQ(Huso_de_Longitud(179.9), 60);

    bool cambiado = false;
    EXPECT_EQ(Limpia_Nombre_Capa("Puntos_1", cambiado), "Puntos_1");
    EXPECT_FALSE(cambiado);
    EXPECT_EQ(Limpia_Nombre_Capa("", cambiado), "Puntos_");
    EXPECT_FALSE(cambiado);
    EXPECT_EQ(Limpia_Nombre_Capa("Vías 2", cambiado), "V_as_2");
    EXPECT_TRUE(cambiado);

    EXPECT_EQ(Lista_Perdidas(0, 0, 5), ",MDT");
    EXPECT_EQ(Lista_Perdidas(2, 1, 5), "polilineas,MDT,curvado ");
    EXPECT_EQ(Lista_Perdidas(0, 0, 0), "");
}

// cs2cs over a list of pairs; "+ellps=" names the ellipsoid.
std::vector<std::pair<double, double>> cs2cs(const std::string& desde, const std::string& hasta,
                                             const std::vector<std::pair<double, double>>& entrada) {
    vlm::test::TempDir dir;
    const std::string in = (dir.path() / "in.txt").string(), out = (dir.path() / "out.txt").string();
    {
        std::ofstream f(in);
        f.imbue(std::locale::classic());
        f.precision(17);
        for (const auto& p : entrada) f << p.first << ' ' << p.second << '\n';
    }
    const auto orden = vlm::test::junta(vlm::test::palabras("cs2cs -f %.10f " + desde + " +to " + hasta), {in});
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

// 1000 points in each hemisphere, up to 3 degrees from the central meridian:
// forward on WGS 84 (the geographic window, the series the KML files use)
// within a micrometre of PROJ and inverse on International 1924 (the UTM
// window) within 3e-7 degrees; the round trip on
// one ellipsoid within 1e-7 degrees.
TEST(Conversion_Utm, FrenteAProjEnLosDosHemisferios) {
    ASSERT_TRUE(vlm::test::hay_programa("cs2cs")) << "cs2cs (Debian proj-bin) is needed";
    const int zona = 30;
    const double lc = 6.0 * zona - 183;
    double peor_m = 0, peor_g = 0, peor_vuelta = 0;
    for (const bool sur : {false, true}) {
        std::vector<std::pair<double, double>> geo;
        for (int i = 0; i < 1000; ++i) {
            const double dl = -3 + 6.0 * ((i * 37) % 1000) / 999.0;
            const double lat = 0.5 + 69.5 * ((i * 61) % 1000) / 999.0;
            geo.emplace_back(lc + dl, sur ? -lat : lat);
        }
        const std::string utm = "+proj=utm +zone=30" + std::string(sur ? " +south" : "");
        const auto ref = cs2cs("+proj=longlat +ellps=WGS84", utm + " +ellps=WGS84", geo);
        ASSERT_EQ(ref.size(), geo.size());
        std::vector<std::pair<double, double>> rejilla;
        for (std::size_t i = 0; i < geo.size(); ++i) {
            double X, Y;
            GE_Geogr_Utm(geo[i].first, geo[i].second, X, Y, zona, sur);
            const double d = std::max(std::fabs(X - ref[i].first), std::fabs(Y - ref[i].second));
            peor_m = std::max(peor_m, d);
            EXPECT_LT(d, 1e-6) << geo[i].first << " " << geo[i].second;
            rejilla.push_back(ref[i]);
        }
        const auto inv = cs2cs(utm + " +ellps=intl", "+proj=longlat +ellps=intl", rejilla);
        ASSERT_EQ(inv.size(), rejilla.size());
        for (std::size_t i = 0; i < rejilla.size(); ++i) {
            double lon, lat;
            GE_Utm_Geogr(rejilla[i].first, rejilla[i].second, lon, lat, zona, sur);
            const double d = std::max(std::fabs(lon - inv[i].first), std::fabs(lat - inv[i].second));
            peor_g = std::max(peor_g, d);
            EXPECT_LT(d, 3e-7) << rejilla[i].first << " " << rejilla[i].second;
            // The round trip on International 1924.
            double X, Y, lon2, lat2;
            vlm::utm::Serie_a_UTM(vlm::utm::kHayford, kPi_Utm, lon, lat, zona, X, Y);
            if (sur) Y += kFalso_Norte_Sur;
            GE_Utm_Geogr(X, Y, lon2, lat2, zona, sur);
            const double v = std::max(std::fabs(lon2 - lon), std::fabs(lat2 - lat));
            peor_vuelta = std::max(peor_vuelta, v);
            EXPECT_LT(v, 1e-7);
        }
    }
    std::printf("frente a PROJ: peor %.4f m, %.2e grados; vuelta %.2e grados\n", peor_m, peor_g, peor_vuelta);
}

}  // namespace
