// The traverse adjustment: the system's two examples to the millimetre, a
// third traverse against an independent least-squares solve (numpy, same
// weights), and every degenerate case refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <locale>
#include <sstream>

#include "common/errores.h"
#include "libs/Vlm4_cmd/minimos_cuadrados.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

using namespace vlm::cmd;

namespace {

std::vector<Lado> lados(const std::vector<double>& az, const std::vector<double>& d) {
    std::vector<Lado> l;
    const auto n = static_cast<std::int32_t>(az.size());
    const auto nombres = Nombres_Lados(n, true, true);
    for (std::size_t i = 0; i < az.size(); ++i)
        l.push_back({i < nombres.size() ? nombres[i].first : "", i < nombres.size() ? nombres[i].second : "", az[i], d[i]});
    return l;
}

TEST(Minimos_Cuadrados, EjemploUnoAlMilimetro) {
    const auto r = Calcula_Minimos_Cuadrados(
        lados({0, 45, 110.55, 168.6833, 259.7, 305.9}, {500, 848.6, 854.4, 1019.8, 1118, 656.8}), true, 0, 0);
    EXPECT_NEAR(r.SumaDX, -31.819, 5e-4);
    EXPECT_NEAR(r.SumaDY, -14.609, 5e-4);
    EXPECT_NEAR(r.A, 0.0073277, 5e-8);
    EXPECT_NEAR(r.B, 0.0121246, 5e-8);
    const double X[] = {0.000, 608.304, 1415.361, 1614.516, 529.096, 0};
    const double Y[] = {503.664, 1111.968, 809.419, -185.747, -383.002, 0};
    const double Dc[] = {503.664, 860.272, 861.902, 1014.899, 1103.198, 653.171};
    ASSERT_EQ(r.lados.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(r.lados[i].X, X[i], 5e-4) << i;
        EXPECT_NEAR(r.lados[i].Y, Y[i], 5e-4) << i;
        EXPECT_NEAR(r.lados[i].Dc, Dc[i], 5e-4) << i;
    }
    EXPECT_EQ(r.lados[5].V, "A");
    EXPECT_NEAR(r.SumaAX, 0, 5e-4);
    EXPECT_NEAR(r.SumaAY, 0, 5e-4);
    // Each correction lies along its own side: the azimuths keep their value.
    for (const auto& t : r.lados) EXPECT_NEAR(std::atan2(t.AX, t.AY), std::atan2(t.Ax, t.Ay), 1e-12);
}

TEST(Minimos_Cuadrados, EjemploDosUnidadesYCierreExacto) {
    const auto r = Calcula_Minimos_Cuadrados(lados({0, 90, 180, 269.9167}, {10, 10, 9.98, 10}), true, 0, 0);
    EXPECT_NEAR(r.lados[0].X, 0.000, 5e-4);
    EXPECT_NEAR(r.lados[0].Y, 9.997, 5e-4);
    EXPECT_NEAR(r.lados[3].X, 0, 1e-9);
    EXPECT_NEAR(r.lados[3].Y, 0, 1e-9);
    // 100 grads and 90 degrees both point east; a square closes as it is.
    const auto g = Calcula_Minimos_Cuadrados(lados({0, 100, 200, 300}, {10, 10, 10, 10}), false, 5, 5);
    EXPECT_NEAR(g.lados[0].Ay, 10, 1e-9);
    EXPECT_NEAR(g.lados[1].Ay, 0, 1e-9);
    EXPECT_NEAR(g.A, 0, 1e-9);
    EXPECT_NEAR(g.B, 0, 1e-9);
    EXPECT_NEAR(g.lados[3].X, 5, 1e-9);
}

TEST(Minimos_Cuadrados, CasosDegeneradosSeRechazan) {
    // Distance 0 in the third side: the first two keep their increments.
    const auto c = Calcula_Minimos_Cuadrados(lados({0, 90, 180, 270}, {10, 10, 0, 10}), true, 0, 0);
    EXPECT_EQ(c.Lado_Cero, 3);
    ASSERT_EQ(c.lados.size(), 2u);
    EXPECT_NEAR(c.lados[1].Ax, 10, 1e-9);
    // All sides on one line; a negative distance; a distance too large.
    EXPECT_THROW(Calcula_Minimos_Cuadrados(lados({0, 180, 0}, {10, 20, 10}), true, 0, 0), vlm::VbError);
    EXPECT_THROW(Calcula_Minimos_Cuadrados(lados({0, 90, 180}, {10, -10, 10}), true, 0, 0), vlm::VbError);
    EXPECT_THROW(Calcula_Minimos_Cuadrados(lados({0, 90, 180}, {1e300, 1e300, 10}), true, 0, 0), vlm::VbError);
    // An open traverse needs its end station.
    EXPECT_THROW(Calcula_Minimos_Cuadrados(lados({0, 90, 180}, {10, 10, 10}), true, 0, 0, false), Sin_Fin);
    // Fewer than three sides: nothing.
    EXPECT_TRUE(Calcula_Minimos_Cuadrados(lados({0, 90}, {10, 10}), true, 0, 0).lados.empty());
}

TEST(Minimos_Cuadrados, AbiertaCierraEnSuEstacionFinal) {
    const auto r = Calcula_Minimos_Cuadrados(lados({10, 80, 30}, {100, 120, 90}), true, 1000, 2000, false,
                                             Fin{1000 + 270.1, 2000 + 200.4});
    EXPECT_NEAR(r.lados.back().X, 1270.1, 1e-9);
    EXPECT_NEAR(r.lados.back().Y, 2200.4, 1e-9);
}

TEST(Minimos_Cuadrados, NombresDeLosLados) {
    using P = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Nombres_Lados(4, false, true), (P{{"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "1"}}));
    EXPECT_EQ(Nombres_Lados(4, false, false).back(), (std::pair<std::string, std::string>{"4", "5"}));
    EXPECT_EQ(Nombres_Lados(6, true, true).front(), (std::pair<std::string, std::string>{"A", "B"}));
    EXPECT_EQ(Nombres_Lados(28, true, true)[26], (std::pair<std::string, std::string>{"AA", "AB"}));
}

// A second traverse against an independent solve: minimise sum(dl^2 / D)
// under the two closing conditions sum(dl (dX, dY) / D) = -w, by Lagrange
// multipliers in numpy; the stations must agree to 1e-6 m.
TEST(Minimos_Cuadrados, FrenteAUnaSolucionIndependienteConNumpy) {
    ASSERT_EQ(vlm::test::ejecuta({"/usr/bin/python3", "-c", "import numpy"}).estado, 0) << "python3-numpy is needed";
    const std::vector<double> az = {12.5, 97.25, 160.75, 233.4, 301.1, 355.55};
    const std::vector<double> d = {312.45, 401.2, 288.9, 350.05, 377.7, 190.3};
    const auto r = Calcula_Minimos_Cuadrados(lados(az, d), false, 500, 800);
    vlm::test::TempDir dir;
    const std::string py = (dir.path() / "mc.py").string();
    std::ofstream(py) << R"(import numpy as np
az=np.array([12.5,97.25,160.75,233.4,301.1,355.55]); d=np.array([312.45,401.2,288.9,350.05,377.7,190.3])
k=3.14159265358/200; dx=d*np.sin(az*k); dy=d*np.cos(az*k)
# the correction of each side's length: dl, moving the side by dl*(dx,dy)/d
B=np.vstack([dx/d,dy/d]); W=np.diag(1/d); w=np.array([dx.sum(),dy.sum()])
dl=np.linalg.inv(W)@B.T@np.linalg.solve(B@np.linalg.inv(W)@B.T,-w)
X=500+np.cumsum(dx+dl*dx/d); Y=800+np.cumsum(dy+dl*dy/d)
print(' '.join('%.9f %.9f'%(a,b) for a,b in zip(X,Y)))
)";
    const std::string salida = vlm::test::ejecuta({"/usr/bin/python3", py}, vlm::test::opciones().sin_errores()).salida;
    std::istringstream s(salida);
    s.imbue(std::locale::classic());
    for (std::size_t i = 0; i < 6; ++i) {
        double X = 0, Y = 0;
        ASSERT_TRUE(s >> X >> Y) << salida;
        EXPECT_NEAR(r.lados[i].X, X, 1e-6) << i;
        EXPECT_NEAR(r.lados[i].Y, Y, 1e-6) << i;
    }
}

}  // namespace
