// The measured earthwork between two terrain lines of a cross-section, the
// average-end volumes with their listing, and where the sections of an axis
// fall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/roads/secciones/areas_seccion.h"
#include "app/commands/dos_mdt/listado_volumen.h"

namespace {

using namespace vlm::dos_mdt;
using namespace vlm::secciones;

double area_recinto(const Linea_Seccion& r) {
    double a = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto& p = r[i];
        const auto& q = r[(i + 1) % r.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) / 2;
}

TEST(AreasEntreLineas, CoincidenConLaDiferenciaDePoligonos) {
    // Expected: the regions under each line over the offsets both cover,
    // one taken from the other (python3-shapely, Polygon.difference).
    struct Caso {
        const char* nombre;
        Linea_Seccion inicial, final_;
        double desmonte, terraplen;
    };
    const std::vector<Caso> casos = {
        {"se cruzan", {{-10, 100}, {0, 102}, {10, 101}, {20, 99}},
         {{-12, 101}, {-5, 100}, {5, 103}, {15, 98}, {22, 100}}, 16.20098039215687, 6.558123249299712},
        {"vertices desordenados", {{20, 99}, {-10, 100}, {10, 101}, {0, 102}}, {{0, 98}, {10, 98}, {-10, 98}}, 65.0,
         0.0},
        {"dos vertices cada una", {{-5, 10}, {5, 10}}, {{-5, 12}, {5, 8}}, 5.0, 5.0},
        {"iguales", {{0, 1}, {4, 2}, {8, 1}}, {{0, 1}, {4, 2}, {8, 1}}, 0.0, 0.0},
        {"sin tramo comun", {{0, 1}, {4, 2}}, {{5, 1}, {9, 3}}, 0.0, 0.0},
        {"una sin vertices", {{0, 1}, {4, 2}, {8, 1}}, {}, 0.0, 0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto a = Areas_Entre_Lineas(c.inicial, c.final_);
        EXPECT_NEAR(a.desmonte, c.desmonte, 1e-9);
        EXPECT_NEAR(a.terraplen, c.terraplen, 1e-9);
        // The outlines drawn in the section enclose exactly what was measured.
        double d = 0, t = 0;
        for (const auto& r : a.recintos_desmonte) d += area_recinto(r);
        for (const auto& r : a.recintos_terraplen) t += area_recinto(r);
        EXPECT_NEAR(d, c.desmonte, 1e-9);
        EXPECT_NEAR(t, c.terraplen, 1e-9);
    }
    // Where the lines cross, one stretch of cut meets one of fill.
    const auto a = Areas_Entre_Lineas({{-5, 10}, {5, 10}}, {{-5, 12}, {5, 8}});
    ASSERT_EQ(a.recintos_desmonte.size(), 1u);
    ASSERT_EQ(a.recintos_terraplen.size(), 1u);
}

TEST(AreasEntreLineas, LasAstillasNoCuentan) {
    // A stretch of cut or fill no more than 0.01 m thick, or under 0.01 m2,
    // is neither counted nor outlined; the stretches beside it are.
    struct Caso {
        const char* nombre;
        Linea_Seccion final_;
        double desmonte, terraplen;
        std::size_t n_desmonte, n_terraplen;
    };
    const std::vector<Caso> casos = {
        // The final line dips 5 mm under the initial one at x = 5.
        {"delgada", {{0, 12}, {4, 12}, {5, 9.995}, {6, 12}, {10, 12}}, 0, 16 + 4 / 2.005, 0, 2},
        // It rises 0.5 m over it for 2 cm at x = 5: 0.0033 m2.
        {"pequeña", {{0, 9}, {4.99, 9}, {5, 10.5}, {5.01, 9}, {10, 9}}, 9.98 + 0.01 / 1.5, 0, 2, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto a = Areas_Entre_Lineas({{0, 10}, {10, 10}}, c.final_);
        EXPECT_NEAR(a.desmonte, c.desmonte, 1e-9);
        EXPECT_NEAR(a.terraplen, c.terraplen, 1e-9);
        EXPECT_EQ(a.recintos_desmonte.size(), c.n_desmonte);
        EXPECT_EQ(a.recintos_terraplen.size(), c.n_terraplen);
    }
}

TEST(VolumenEntreSecciones, ListadoDeColumnasFijas) {
    const auto l = Volumen_Entre_Secciones({{"PK 0+000", 0, 12.5, 3.25},
                                            {"PK 0+010", 10, 14.5, 1.75},
                                            {"Sección larga", 15, 0, 0}});
    const std::string esperado =
        "                           Volumen entre dos MDT\r\n"
        "\r\n"
        " Nº   Nombre         Distancia    Sup.Desm.    Sup.Terr.      Vol.Desm.      Vol.Terr.\r\n"
        "----  ----------     ---------    ---------    ---------      ---------      ---------\r\n"
        "   1  PK 0+000            0.00        12.50         3.25          0.000          0.000\r\n"
        "   2  PK 0+010           10.00        14.50         1.75        135.000         25.000\r\n"
        "   3  Sección larga           5.00         0.00         0.00         36.250          4.375\r\n"
        "                                                             -------------   ------------\r\n"
        "Totales                                                         171.250 m3      29.375 m3";
    EXPECT_EQ(l.texto, esperado);
    ASSERT_EQ(l.filas.size(), 3u);
    EXPECT_DOUBLE_EQ(l.filas[1].desmonte, 135.0);
    EXPECT_DOUBLE_EQ(l.filas[1].terraplen, 25.0);
    EXPECT_DOUBLE_EQ(l.total_desmonte, 171.25);
    EXPECT_DOUBLE_EQ(l.total_terraplen, 29.375);
}

TEST(VolumenEntreSecciones, SinSeccionesYConUnaSola) {
    const auto vacio = Volumen_Entre_Secciones({});
    EXPECT_EQ(vacio.texto.substr(vacio.texto.rfind("\r\n") + 2),
              "Totales                                                           0.000 m3       0.000 m3");
    EXPECT_EQ(std::count(vacio.texto.begin(), vacio.texto.end(), '\n'), 5);
    const auto una = Volumen_Entre_Secciones({{"PK 1+000", 1000, 7, 2}});
    EXPECT_NE(una.texto.find("   1  PK 1+000            0.00         7.00         2.00          0.000          0.000\r\n"),
              std::string::npos);
    EXPECT_EQ(una.total_desmonte, 0);
    // The distance runs from the section measured before, not from the
    // chainage order: a section walked backwards still counts its stretch.
    const auto atras = Volumen_Entre_Secciones({{"a", 30, 2, 0}, {"b", 20, 4, 0}});
    EXPECT_DOUBLE_EQ(atras.filas[1].distancia, 10);
    EXPECT_DOUBLE_EQ(atras.total_desmonte, 30);
}

}  // namespace
