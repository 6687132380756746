// Measures on the terrain model: cut and fill under a polyline against an
// independent computation (shapely clips each triangle, the plane split is a
// half-plane intersection), 2D and 3D surfaces against numpy's cross
// products, the volume report and the polyline measures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <locale>
#include <memory>
#include <sstream>

#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/terrain/medidas.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

namespace vlm::terreno {
namespace {

using namespace prueba;
using Triple = std::array<std::int32_t, 3>;

// The reference: every triangle clipped at the polygon by shapely (GEOS),
// each piece cut by the half-plane where the triangle's plane is above the
// comparison plane; the integral of a linear height over a polygon is its
// area times the height at its centroid.
const char* const Referencia = R"(
import sys, numpy as np
from shapely.geometry import Polygon
d = open(sys.argv[1]).read().split('\n')
n = int(d[0]); P = np.array([[float(v) for v in d[1 + i].split()] for i in range(n)])
m = int(d[1 + n]); T = np.array([[int(v) for v in d[2 + n + i].split()] for i in range(m)])
k = int(d[2 + n + m]); G = Polygon([[float(v) for v in d[3 + n + m + i].split()] for i in range(k)])
H = float(d[3 + n + m + k])
cut = fill = area = 0.0
for a, b, c in T:
    A, B, C = P[a], P[b], P[c]
    M = np.array([[A[0], A[1], 1], [B[0], B[1], 1], [C[0], C[1], 1]])
    ga, gb, gc = np.linalg.solve(M, np.array([A[2], B[2], C[2]]) - H)
    piece = Polygon([A[:2], B[:2], C[:2]]).intersection(G)
    if piece.area <= 0: continue
    area += piece.area
    g = np.hypot(ga, gb)
    def integral(geom):
        s = 0.0
        for q in getattr(geom, 'geoms', [geom]):
            if q.area > 0: s += q.area * (ga * q.centroid.x + gb * q.centroid.y + gc)
        return s
    if g == 0:
        v = piece.area * gc
        if v > 0: cut += v
        else: fill += v
        continue
    u = np.array([ga, gb]) / g; t = np.array([-u[1], u[0]]); p0 = -gc / g * u; L = 1e6
    up = Polygon([p0 - L * t, p0 + L * t, p0 + L * t + L * u, p0 - L * t + L * u])
    dn = Polygon([p0 - L * t, p0 + L * t, p0 + L * t - L * u, p0 - L * t - L * u])
    cut += integral(piece.intersection(up)); fill += integral(piece.intersection(dn))
U = P[T[:, 1]] - P[T[:, 0]]; V = P[T[:, 2]] - P[T[:, 0]]
N = np.cross(U, V)
print('%.12e %.12e %.12e %.12e %.12e' % (cut, fill, area, np.abs(N[:, 2]).sum() / 2, np.linalg.norm(N, axis=1).sum() / 2))
)";

// Each test starts from an empty drawing, with scripted answers standing in for the user: answers
// are queued in guion before a call, and the prompts, boxes and messages it recorded are checked
// afterwards.
class Medidas : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir carpeta;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    void SetUp() override {
        dibujo_vacio();
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
    }
    void TearDown() override {
        // The scripted service is uninstalled while guion, which it was built on, still exists;
        // the model and the services are reset after that.
        inst.reset();
        Reinicia_MDT();
        vlm::Servicios_Reinicia();
    }
    // A wavy surface on survey-sized coordinates: n x n points, the squares
    // split by alternating diagonals.
    static void superficie(int n) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                // The ripple in x depends on the row alone and the one in y on the column alone,
                // so neighbours in a row stay exactly 3.7 apart in x and neighbours in a column
                // 4.1 apart in y. The heights stay between 97 and about 104.2 for n = 24, which
                // the comparison planes of the test rely on.
                const double x = 431200.0 + 3.7 * i + 0.4 * std::sin(j * 1.3), y = 4581300.0 + 4.1 * j + 0.3 * std::cos(i * 0.7);
                pon_punto(x, y, 100 + 3 * std::sin(i * 0.45) * std::cos(j * 0.35) + 0.05 * i);
            }
        std::vector<Triple> t;
        for (int j = 0; j + 1 < n; ++j)
            for (int i = 0; i + 1 < n; ++i) {
                // Corners of one square: a and b on row j, c and d above them on row j + 1. With n
                // = 24 the first square is 1, 2, 25, 26. Odd squares are cut along a-d and even
                // ones along b-c, and all four triangles run counter-clockwise.
                const int a = 1 + i + n * j, b = a + 1, c = a + n, d = c + 1;
                if ((i + j) % 2) {
                    t.push_back({a, b, d});
                    t.push_back({a, d, c});
                } else {
                    t.push_back({a, b, c});
                    t.push_back({b, d, c});
                }
            }
        pon_triangulos(t);
    }
};

// Computes the same volumes and surfaces twice, here and in the Python script, from one model
// written to a text file. The planes at 100 and 101.3 pass through the surface; the one at 90 lies
// below all of it, so everything there is cut and the fill must be 0.
TEST_F(Medidas, DesmonteTerraplenYSuperficiesContraLaReferencia) {
    superficie(24);
    // A non-convex outline cutting through triangles, part of it outside the model.
    const double ox = 431200.0, oy = 4581300.0;
    // Offsets from (ox, oy), with the first corner not repeated at the end. The model spans about
    // 85.1 by 94.3, so the corners at y = 101.0 and x = -8.0 fall outside it, and the area there
    // must count nothing.
    const std::vector<std::array<double, 2>> g = {{5.3, 3.1}, {61.7, 8.9}, {70.2, 40.4}, {38.1, 30.3},
                                                  {30.6, 75.8}, {12.4, 101.0}, {-8.0, 44.4}};
    std::vector<double> xs, ys;
    for (const auto& p : g) xs.push_back(ox + p[0]), ys.push_back(oy + p[1]);
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    for (const double plano : {100.0, 101.3, 90.0}) {
        SCOPED_TRACE(plano);
        const std::string fichero = (carpeta.path() / "modelo.txt").string();
        {
            // The inner block closes the file, and so flushes it, before the script reads it.
            std::ofstream f(fichero);
            // The script splits on blanks and parses with float, so the numbers need a decimal
            // point and no digit grouping whatever the global locale is.
            f.imbue(std::locale::classic());
            // 17 significant digits bring a double back unchanged, so rounding in the file adds
            // nothing to the differences measured below.
            f.precision(17);
            f << P.nPtos << "\n";
            // The script gets coordinates relative to the origin, which keeps its plane equations
            // well conditioned, while Volumen_en_Poligono works on the full survey-sized values.
            // Volumes and areas do not change with the shift.
            for (std::int32_t i = 1; i <= P.nPtos; ++i) f << P.X[i] - ox << " " << P.Y[i] - oy << " " << P.z[i] << "\n";
            f << T.NoTri + 1 << "\n";
            // Triangle slots already start at 0, but the point numbers in them start at 1; the
            // script's arrays start at 0, hence the - 1.
            for (std::int32_t i = 0; i <= T.NoTri; ++i) f << T.V1[i] - 1 << " " << T.V2[i] - 1 << " " << T.V3[i] - 1 << "\n";
            f << g.size() << "\n";
            for (const auto& p : g) f << p[0] << " " << p[1] << "\n";
            f << plano << "\n";
        }
        const std::string guion_py = (carpeta.path() / "ref.py").string();
        // The temporary stream is destroyed at the end of this statement, so the script is
        // complete on disk before Python starts.
        std::ofstream(guion_py) << Referencia;
        std::istringstream r(
            vlm::test::ejecuta({"/usr/bin/python3", guion_py, fichero}, vlm::test::opciones().sin_errores()).salida);
        r.imbue(std::locale::classic());
        double cut = 0, fill = 0, area = 0, a2 = 0, a3 = 0;
        // If the script stops early its output holds fewer than five numbers, an extraction fails
        // and the test ends here instead of comparing zeros.
        ASSERT_TRUE(r >> cut >> fill >> area >> a2 >> a3) << "python3 with shapely and numpy is needed";
        const auto v = Volumen_en_Poligono(xs.data(), ys.data(), xs.size(), plano);
        // The tolerance is relative, with a floor of 1e-6 for volumes under 1, which the fill at
        // plane 90 needs because its reference is 0.
        EXPECT_NEAR(v.desmonte, cut, 1e-6 * std::max(1.0, std::fabs(cut)));
        EXPECT_NEAR(v.terraplen, fill, 1e-6 * std::max(1.0, std::fabs(fill)));
        EXPECT_NEAR(v.area, area, 1e-6 * area);
        // These sums cover the whole model, not the outline, and do not depend on the plane. No
        // clipping is involved, so the tolerance can be much tighter than for the volumes.
        double s2 = 0, s3 = 0;
        for (std::int32_t i = 0; i <= T.NoTri; ++i) {
            double x, y;
            Areas_Triangulo(i, x, y);
            s2 += x, s3 += y;
        }
        EXPECT_NEAR(s2, a2, 1e-9 * a2);
        EXPECT_NEAR(s3, a3, 1e-9 * a3);
    }
}

TEST_F(Medidas, ElInformeDelVolumenConservaSuFormato) {
    // A flat model at 5 m over the square 0..20; the polyline is the square
    // 5..15 (its test points would take whole triangles across the outline).
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) pon_punto(10.0 * i, 10.0 * j, 5);
    pon_triangulos({{1, 2, 5}, {1, 5, 4}, {2, 3, 6}, {2, 6, 5}, {4, 5, 8}, {4, 8, 7}, {5, 6, 9}, {5, 9, 8}});
    // Points 10 to 13 belong to no triangle; they only carry the outline, whose sides cut across
    // the model's triangles.
    const std::int32_t a = pon_punto(5, 5), b = pon_punto(15, 5), c = pon_punto(15, 15), d = pon_punto(5, 15);
    for (int k = 0; k < 6; ++k) pon_polilinea({a, b});  // the measured polyline is number 7
    const std::int32_t pol = pon_polilinea({a, b, c, d, a});
    ASSERT_EQ(pol, 7);
    // The plane is a global that supplies the suggested value, so it is set here for the prompt to
    // show 0.00 whatever ran before.
    Plano_Comparacion = 0;
    guion.imputs.push_back({"3", vlm::Cierre::Aceptar});
    std::string informe;
    Volumen_de_una_Polilinea(pol, informe);
    ASSERT_EQ(guion.imputs_pedidos.size(), 1u);
    EXPECT_EQ(guion.imputs_pedidos[0].first, "0.00");
    EXPECT_EQ(guion.imputs_pedidos[0].second, "Volumen: Plano de Comparación");
    // One row of the report: label, value with d decimals in width w, and unit, separated by tabs
    // and ended by CR LF.
    const auto fila = [](const char* e, double v, int d, int w, const char* u) {
        return std::string(e) + "\t" + S_FM0(v, d, w) + "\t" + u + "\r\n";
    };
    // The outline is 10 x 10 = 100 m2 and the ground lies 5 - 3 = 2 m above the plane, so all 200
    // m3 are cut and the fill is 0.
    std::string esperado = "Polilínea nº       7\r\n" + fila("Superficie real            =", 100, 2, 15, " m2") +
                           fila("Superficie por triangulos  =", 100, 2, 15, " m2") +
                           fila("Error de superficie        =", 0, 2, 15, " m2") +
                           fila("Plano de comparación       =", 3, 2, 15, " m") + "\r\n" +
                           fila("VOLUMEN TOTAL              =", 200, 3, 14, " m3") +
                           fila("VOLUMEN EN DESMONTE        =", 200, 3, 14, " m3") +
                           fila("VOLUMEN EN TERRAPLEN       =", 0, 3, 14, " m3");
    // The report has no line end after its last row, so the final CR LF is taken off.
    esperado.resize(esperado.size() - 2);
    EXPECT_EQ(informe, esperado);
    EXPECT_EQ(Plano_Comparacion, 3);
    // Cancel at the plane: no report, the plane stays for the next run.
    guion.imputs.push_back({"", vlm::Cierre::Cancelar});
    // Emptied first, so that finding it empty afterwards shows the cancelled run wrote nothing.
    informe.clear();
    Volumen_de_una_Polilinea(pol, informe);
    EXPECT_TRUE(informe.empty());
    EXPECT_EQ(guion.imputs_pedidos.back().first, "3.00");
    // An open polyline is refused.
    const std::int32_t abierta = pon_polilinea({a, b, c});
    Volumen_de_una_Polilinea(abierta, informe);
    EXPECT_TRUE(informe.empty());
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "La polilinea nº8 no está cerrada ");
}

TEST_F(Medidas, UnTrianguloQueCruzaElPlanoSeParteEnDesmonteYTerraplen) {
    // One triangle rising from 0 to 2 towards x = 10, a plane at 1: the part
    // above the plane is the triangle x > 5 (area 12.5, a third of a metre
    // above it on average); the rest is fill.
    pon_punto(0, 0, 0), pon_punto(10, 0, 2), pon_punto(0, 10, 0);
    pon_punto(20, 20, 0);
    // The second triangle shares only the hypotenuse with the first and lies beyond the outline,
    // so it must add nothing to the 50 m2.
    pon_triangulos({{1, 2, 3}, {2, 4, 3}});
    // The outline covers the first triangle only (up to its hypotenuse).
    const double gx[] = {-1, 10, 0, -1}, gy[] = {-1, 0, 10, 10};
    const auto v = Volumen_en_Poligono(gx, gy, 4, 1);
    EXPECT_NEAR(v.area, 50, 1e-9);
    EXPECT_NEAR(v.desmonte, 12.5 / 3, 1e-9);
    // Fill is negative. The mean height is 2/3, so the net volume is 50 x (2/3 - 1) = -16.67;
    // taking away the cut of 4.17 leaves -20.83.
    EXPECT_NEAR(v.terraplen, 50 * (2.0 / 3 - 1) - 12.5 / 3, 1e-9 * 50);
    EXPECT_NEAR(v.desmonte + v.terraplen, 50 * (2.0 / 3 - 1), 1e-9);
}

TEST_F(Medidas, SuperficiesDelMDTYDeUnaPolilinea) {
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 1; ++i) pon_punto(10.0 * i, 10.0 * j, 7);
    pon_triangulos({{1, 2, 4}, {1, 4, 3}});
    int pintados = 0;
    // The callback runs once for each triangle, two here. The model is flat, so its 2D and 3D
    // surfaces are both 100 and the difference is 0.
    Superficie_3D_del_MDT([&](std::int32_t) { ++pintados; });
    EXPECT_EQ(pintados, 2);
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Superficie 3D del MDT:");
    EXPECT_EQ(guion.mensajes[0].mensaje, "Superficie en 2D =" + S_FM0(100.0, 2, 10) + " m2\r\nSuperficie en 3D =" +
                                             S_FM0(100.0, 2, 10) + " m2\r\nDiferencia       =" + S_FM0(0.0, 2, 10) +
                                             " m2");
    // A polyline along the model's edges: no error, no window.
    const std::int32_t pol = pon_polilinea({1, 2, 4, 3, 1});
    std::string texto;
    Superficie_3D_MDT(pol, texto);
    EXPECT_EQ(texto, "Supef 3D= " + S_FM0(100.0, 2, 10) + " m2");
    EXPECT_EQ(guion.mensajes.size(), 1u);
    // A sliver of no width counts 0 and does not stop the run.
    pon_punto(5, 0, 7);
    // Appends a third triangle in place, keeping the first two. Point 5 lies on the side between
    // points 1 and 2, so the triangle 1, 5, 2 has no area.
    Dibujo_Actual.Tr.NoTri = 2;
    Dibujo_Actual.Tr.V1.ReDimPreserve(2), Dibujo_Actual.Tr.V2.ReDimPreserve(2), Dibujo_Actual.Tr.V3.ReDimPreserve(2);
    Dibujo_Actual.Tr.V1[2] = 1, Dibujo_Actual.Tr.V2[2] = 5, Dibujo_Actual.Tr.V3[2] = 2;
    Superficie_3D_del_MDT();
    ASSERT_EQ(guion.mensajes.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this checks just the
    // first line of the message.
    EXPECT_EQ(guion.mensajes[1].mensaje.rfind("Superficie en 2D =" + S_FM0(100.0, 2, 10) + " m2\r\n", 0), 0u);
}

TEST_F(Medidas, LongitudYAreaDePolilineasYCurvas) {
    const std::int32_t a = pon_punto(0, 0, 0), b = pon_punto(10, 0, 0), c = pon_punto(10, 10, 10), d = pon_punto(0, 10, 10);
    const std::int32_t e = pon_punto(1, 0, 0);
    const std::int32_t cuadrado = pon_polilinea({a, b, c, d, a});
    // Ends at e, 1 m from its start at a, so it counts as open and its area is 0.
    const std::int32_t abierta = pon_polilinea({a, b, c, d, e});
    const std::int32_t dos = pon_polilinea({a, b});
    EXPECT_DOUBLE_EQ(Poli_Longt(cuadrado), 40);
    EXPECT_DOUBLE_EQ(Poli_Cerrada(cuadrado, false), 100);
    EXPECT_DOUBLE_EQ(Poli_Cerrada(abierta, true), 0);
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "La polilínea no está cerrada");
    EXPECT_DOUBLE_EQ(Poli_Longt(0), 0);
    double A = -1, L2 = -1, L3 = -1;
    std::string t;
    Polili_Superfic_y_long1(cuadrado, A, L2, L3, t, false);
    EXPECT_DOUBLE_EQ(A, 100);
    EXPECT_DOUBLE_EQ(L2, 40);
    // In plan the four sides add up to 40. In 3D the sides b-c and d-a also climb or drop 10, so
    // each measures the square root of 200, giving about 48.28 in all.
    EXPECT_DOUBLE_EQ(L3, 20 + 2 * std::sqrt(200.0));
    Polili_Superfic_y_long1(dos, A, L2, L3, t, false);
    EXPECT_EQ(A, 0);
    EXPECT_EQ(L2, 10);
    // For the same two-vertex line this function gives length 0 where Polili_Superfic_y_long1
    // gives 10.
    Polilínea_superficie_y_perímetro(dos, A, L2, L3, t, false);
    EXPECT_EQ(L2, 0);
    // Contours: ends closer than 0.03 close the line.
    auto& Cv = Dibujo_Actual.Cv;
    Cv.NoCurvas = 2;
    Cv.Cv.ReDim(2);
    // The last vertex is off the first by f in both x and y. For 0.02 the straight gap is about
    // 0.028, under the limit; for 0.03 it is about 0.042, so that contour stays open.
    for (const auto& [k, f] : {std::pair{1, 0.02}, std::pair{2, 0.03}}) {
        auto& l = Cv.Cv[k];
        // For contours nVer is the last index and vertices start at 0, so 4 means five vertices; a
        // polyline's nVer counts vertices from slot 1.
        l.nVer = 4;
        l.Ver.ReDim(4);
        l.Ver.pon(0, {0, 0, 0}), l.Ver.pon(1, {10, 0, 0}), l.Ver.pon(2, {10, 10, 0}), l.Ver.pon(3, {0, 10, 0}), l.Ver.pon(4, {f, f, 0});
    }
    double P = 0;
    curva_superficie_y_perímetro(1, A, P, t, true);
    // The offset end trims a sliver from the square: the exact area of this ring is 99.9, which
    // the tolerance allows for.
    EXPECT_NEAR(A, 100, 0.2);
    EXPECT_EQ(t.rfind("   Nº \t       X      \t       Y      \t\r\n _____\t", 0), 0u);
    // Rows of the table are numbered from 1, so the vertex at index 4 is printed as 5.
    const std::string ultima = S_FM0(5.0, 0, 6) + "\t" + S_FM0(0.02, 3, 10) + "\t" + S_FM0(0.02, 3, 10) + "\t\r\n";
    EXPECT_EQ(t.substr(t.size() - ultima.size()), ultima);
    curva_superficie_y_perímetro(2, A, P, t, false);
    // A still held about 100 from the first contour, so the 0 shows that the open one overwrites
    // it.
    EXPECT_EQ(A, 0);
}

}  // namespace
}  // namespace vlm::terreno
