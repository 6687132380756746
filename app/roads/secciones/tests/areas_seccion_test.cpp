// The cut and fill between two section lines against shapely's measure of
// the regions between them, over lines that cross many times, touch, share
// stretches, cross at vertices and cover different offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "app/roads/secciones/areas_seccion.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::secciones;

struct Caso {
    std::string nombre;
    Linea_Seccion primera, segunda;
};

// Deterministic lines that cross many times: the first on a 4 m grid with
// whole heights, the second every 2 m and never within 0.5 m of the first
// at a vertex, so no stretch between them is a sliver that the measure
// leaves out on purpose.
Caso zigzag(unsigned semilla, int tramos) {
    unsigned s = semilla;
    auto azar = [&s](int n) {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 16) % static_cast<unsigned>(n));
    };
    Caso c{"al azar " + std::to_string(semilla), {}, {}};
    for (int i = 0; i <= tramos; ++i) c.primera.push_back({4.0 * i, 100.0 + azar(6)});
    auto altura = [&c](double x) {
        const auto i = static_cast<std::size_t>(std::min(x / 4, static_cast<double>(c.primera.size() - 2)));
        const auto& a = c.primera[i];
        const auto& b = c.primera[i + 1];
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    };
    for (int j = 0; j <= 2 * tramos; ++j) {
        const double g = (azar(2) ? 1 : -1) * (0.5 + azar(5));
        c.segunda.push_back({2.0 * j, altura(2.0 * j) + g});
    }
    return c;
}

TEST(AreasEntreLineas, SonLasDeShapelyEntreLasDosLineas) {
    std::vector<Caso> casos = {
        {"varios cruces", {{0, 10}, {20, 10}}, {{0, 12}, {4, 8}, {8, 13}, {12, 7}, {16, 11}, {20, 9}}},
        {"cruce en vértices de ambas", {{0, 10}, {5, 10}, {10, 10}}, {{0, 12}, {5, 10}, {10, 7}}},
        {"se tocan en un vértice", {{0, 10}, {5, 10}, {10, 10}}, {{0, 7}, {5, 10}, {10, 6}}},
        {"se tocan y cambian de lado", {{-6, 5}, {0, 5}, {6, 5}}, {{-6, 8}, {-3, 7}, {0, 5}, {3, 2}, {6, 4}}},
        {"tramo compartido", {{0, 10}, {4, 11}, {8, 11}, {12, 10}}, {{0, 13}, {4, 11}, {8, 11}, {12, 7}}},
        {"tramos compartidos y cruce", {{0, 0}, {2, 1}, {4, 1}, {6, 0}, {8, 0}, {10, 2}},
         {{0, 2}, {2, 1}, {4, 1}, {6, 3}, {8, 0}, {10, -1}}},
        {"la segunda empieza después", {{-20, 10}, {0, 10}, {20, 10}}, {{-10, 10}, {-8, 8}, {8, 8}, {10, 10}}},
        {"la segunda acaba antes", {{-10, 3}, {0, 1}, {10, 4}, {30, 2}}, {{-15, 0}, {5, 5}, {12, 0}}},
        {"sección en trinchera", {{-15, 106}, {-5, 104}, {5, 103}, {15, 101}},
         {{-11, 106.5}, {-5, 100.5}, {-4.5, 100}, {4.5, 100}, {5, 100.5}, {9, 104.5}}},
        {"recta e inclinada", {{-5, 10}, {5, 10}}, {{-5, 12}, {5, 8}}},
    };
    for (unsigned k = 1; k <= 6; ++k) casos.push_back(zigzag(k, 10 + 7 * static_cast<int>(k)));

    vlm::test::TempDir carpeta;
    const auto entrada = (carpeta.path() / "casos.txt").string();
    {
        std::ofstream f(entrada);
        f.imbue(std::locale::classic());
        f.precision(17);
        for (const auto& c : casos) {
            for (const auto& p : c.primera) f << p.x << " " << p.y << " ";
            f << "|";
            for (const auto& p : c.segunda) f << " " << p.x << " " << p.y;
            f << "\n";
        }
    }
    std::istringstream r(vlm::test::salida_de_programa({"/usr/bin/python3", VLM_DATOS "/areas_shapely.py", entrada}));
    r.imbue(std::locale::classic());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        double desmonte = 0, terraplen = 0;
        ASSERT_TRUE(r >> desmonte >> terraplen) << "python3 with shapely is needed";
        const auto a = Areas_Entre_Lineas(c.primera, c.segunda);
        EXPECT_NEAR(a.desmonte, desmonte, 1e-9 * std::max(1.0, desmonte));
        EXPECT_NEAR(a.terraplen, terraplen, 1e-9 * std::max(1.0, terraplen));
        // The same lines drawn from right to left measure the same.
        Linea_Seccion p(c.primera.rbegin(), c.primera.rend()), s(c.segunda.rbegin(), c.segunda.rend());
        const auto b = Areas_Entre_Lineas(p, s);
        EXPECT_NEAR(b.desmonte, desmonte, 1e-9 * std::max(1.0, desmonte));
        EXPECT_NEAR(b.terraplen, terraplen, 1e-9 * std::max(1.0, terraplen));
    }
}

}  // namespace
