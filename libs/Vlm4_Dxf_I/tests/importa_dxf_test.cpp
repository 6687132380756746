// Records read into drawings: layers chosen by name, every vertex a point,
// inserts as coded points, faces as triangles, and the copy-out members.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Dxf_I/c_Dxf_Ip1.h"
#include "libs/Vlm4_Dxf_I/lector_dxf.h"
#include "libs/Vlm4_Dxf_I/progreso_dxf.h"

namespace {

using namespace vlm::dxf;
// Wide enough for expected values written with seven decimals, such as 7.0710678.
constexpr double kTol = 1e-7;

Dxf_Leido lee_texto(const std::string& t) {
    Dxf_Leido L;
    Lee_Texto_Dxf(t, L);
    return L;
}
// Wraps entities in the smallest file the tests need. The text must begin with an entity's own "0"
// pair and end in a line break, since the closing pairs are joined straight on.
std::string dxf(const std::string& entidades) {
    return "0\nSECTION\n2\nENTITIES\n" + entidades + "0\nENDSEC\n0\nEOF\n";
}
// An empty scale or turn leaves its groups out altogether, so the reader has to supply the
// default. A given scale is written for both X and Y, which keeps the insert equal in plan.
std::string inserta(const char* nombre, const char* escala, const char* giro) {
    std::string s = std::string("0\nINSERT\n8\nA\n2\n") + nombre + "\n10\n1\n20\n2\n30\n0\n";
    if (*escala) s += std::string("41\n") + escala + "\n42\n" + escala + "\n";
    if (*giro) s += std::string("50\n") + giro + "\n";
    return s;
}

// A closed polyline closes on its first point: no point of its own for the
// closing vertex, which the import would then ask about as a repeated one.
TEST(Convierte_Dibujo, UnaPolilineaCerradaCierraEnSuPrimerPunto) {
    // Flag 70 is 1 for closed in the first polyline and 9 in the second, that is 1 for closed plus
    // 8 for 3D, so its vertices carry heights of their own.
    const Dxf_Leido L = lee_texto(dxf("0\nLWPOLYLINE\n8\nA\n70\n1\n10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n3\n"
                                      "0\nPOLYLINE\n8\nA\n66\n1\n70\n9\n0\nVERTEX\n10\n0\n20\n0\n30\n5\n"
                                      "0\nVERTEX\n10\n1\n20\n0\n30\n6\n0\nVERTEX\n10\n1\n20\n1\n30\n7\n0\nSEQEND\n"));
    c_Dxf_Ip1 c;
    c.Convierte_Dibujo(L.Dib[1], {}, false);
    const u_Velmora1& d = c.Dibujo();
    // Three points for each of the two polylines; the closing vertices add none.
    EXPECT_EQ(d.Pt.nPtos, 6);
    ASSERT_EQ(d.Cn.NoPoli, 2);
    for (std::size_t i = 1; i <= 2; ++i) {
        const auto& p = d.Cn.Cn[i];
        // Four vertices over three points: the last repeats the number of the first, not just its
        // coordinates.
        ASSERT_EQ(p.nVer, 4) << i;
        EXPECT_EQ(p.Ver[4], p.Ver[1]) << i;
    }
    // The closing vertex leads to the first point's height, 5, and not to the 7 of the vertex
    // before it.
    EXPECT_NEAR(d.Pt.z[static_cast<std::size_t>(d.Cn.Cn[2].Ver[4])], 5, kTol);
}

TEST(Convierte_Dibujo, InsercionesArcosYCirculosComoPuntos) {
    const Dxf_Leido L = lee_texto(dxf(inserta("B1", "", "") + inserta("B1", "2.5", "") + inserta("B1", "", "90") +
                                      inserta("B1", "2", "90") +
                                      "0\nARC\n8\nA\n10\n0\n20\n0\n40\n10\n50\n0\n51\n90\n"
                                      "0\nARC\n8\nA\n10\n0\n20\n0\n40\n10\n50\n0\n51\n270\n"
                                      "0\nCIRCLE\n8\nA\n10\n100\n20\n200\n30\n10\n40\n5\n"));
    c_Dxf_Ip1 c;
    c.Convierte_Dibujo(L.Dib[1], {}, false);
    const u_Velmora1& d = c.Dibujo();
    // The scale and the turn have two decimals, and a turn without a scale keeps the empty place
    // between its slashes. The file's degrees run counter-clockwise and the code's grads
    // clockwise: 90 degrees are -100 grads, written 300.00.
    const char* codigos[] = {"**B1", "**B1/2.50", "**B1//300.00", "**B1/2.00/300.00"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(d.Pt.Codigo[i + 1], codigos[i]) << i;
    ASSERT_EQ(d.Cn.NoPoli, 3);
    // The circle comes first although it is last in the file: its centre, then the point due north
    // at one radius, 200 + 5 = 205. An arc gives its start, middle and end: from 0 to 90 degrees
    // the middle is at 45, from 0 to 270 at 135, hence the negative X.
    const struct {
        std::int32_t pol, vertice;
        double x, y;
    } vertices[] = {{1, 1, 100, 200}, {1, 2, 100, 205}, {2, 1, 10, 0}, {2, 2, 7.0710678, 7.0710678},
                    {2, 3, 0, 10}, {3, 2, -7.0710678, 7.0710678}};
    for (const auto& v : vertices) {
        const auto& p = d.Cn.Cn[static_cast<std::size_t>(v.pol)];
        // A vertex holds a point number, so its coordinates are looked up among the drawing's
        // points.
        const auto k = static_cast<std::size_t>(p.Ver[static_cast<std::size_t>(v.vertice)]);
        EXPECT_NEAR(d.Pt.X[k], v.x, kTol) << v.pol << "/" << v.vertice;
        EXPECT_NEAR(d.Pt.Y[k], v.y, kTol) << v.pol << "/" << v.vertice;
    }
    // Place 0 of Ver holds the kind of figure, 2 for a circle and 3 for an arc; point numbers
    // start at place 1.
    EXPECT_EQ(d.Cn.Cn[1].Ver[0], 2);
    EXPECT_EQ(d.Cn.Cn[2].Ver[0], 3);
}

TEST(Convierte_Dibujo, LasCapasDejadasFueraQuitanSusEntidadesTextosYCarasIncluidos) {
    const Dxf_Leido L = lee_texto(dxf(
        "0\nPOINT\n8\nUNO\n10\n1\n0\nPOINT\n8\nDOS\n10\n2\n0\nPOINT\n8\nTRES\n10\n3\n"
        "0\nTEXT\n8\nDOS\n1\nfuera\n0\nTEXT\n8\nTRES\n1\ndentro\n"
        "0\n3DFACE\n8\nDOS\n10\n0\n20\n0\n11\n1\n21\n0\n12\n1\n22\n1\n13\n1\n23\n1\n"
        "0\n3DFACE\n8\nTRES\n10\n0\n20\n0\n30\n7\n11\n1\n21\n0\n12\n1\n22\n1\n13\n0\n23\n1\n"));
    c_Dxf_Ip1 c;
    // With DOS out the remaining layers are numbered afresh: TRES, third in the file, becomes
    // layer 2, and its points and texts must carry the new number.
    c.Convierte_Dibujo(L.Dib[1], {"DOS"}, true);
    const u_Velmora1& d = c.Dibujo();
    ASSERT_EQ(d.Cp.nocap, 2);
    EXPECT_EQ(d.Cp.Capas[2].Nombre, "TRES");
    ASSERT_GE(d.Pt.nPtos, 2);
    EXPECT_EQ(d.Pt.X[2], 3);
    EXPECT_EQ(d.Pt.CapaP[2], 2);
    ASSERT_EQ(d.TeX.NoTex, 1);
    EXPECT_EQ(d.TeX.TeX[1].Text, "dentro");
    EXPECT_EQ(d.TeX.TeX[1].CAP, 2);
    // The quadrilateral on TRES: two triangles, its points on TRES.
    ASSERT_EQ(d.Tr.NoTri, 1);
    // Triangles count from 0 and NoTri is the last index, so 1 means two triangles, both from the
    // face on TRES.
    const auto v = static_cast<std::size_t>(d.Tr.V1[0]);
    EXPECT_EQ(d.Pt.z[v], 7);
    EXPECT_EQ(d.Pt.CapaP[v], 2);
    // The two POINTs left, plus three corners for each of the two triangles: corners shared by
    // both are not merged.
    EXPECT_EQ(d.Pt.nPtos, 2 + 6);
}

TEST(Convierte_Dibujo, UnaPolilineaMarcadaComoSolidoORayadoEsUnRelleno) {
    const std::string pol = "0\nLWPOLYLINE\n8\nA\n62\n1\n70\n1\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n";
    // A mark is an INSERT that follows its polyline and carries the word in a 1000 group; the
    // second has no 1001 group before it and still counts. The last polyline has no mark after it
    // and stays a plain one.
    const Dxf_Leido L = lee_texto(dxf(pol + "0\nINSERT\n2\nB\n1001\nVLM\n1000\nSOLID\n" + pol +
                                      "0\nINSERT\n2\nB\n1000\nHATCH\n" + pol));
    c_Dxf_Ip1 c;
    c.Convierte_Dibujo(L.Dib[1], {}, false);
    const u_Velmora1& d = c.Dibujo();
    ASSERT_EQ(d.Cn.NoPoli, 3);
    // SOLID gives kind -61 and HATCH -51, both with colour 0; the unmarked polyline keeps its red,
    // held in the low byte.
    const struct {
        std::int32_t tipo, col;
    } esperado[] = {{-61, 0}, {-51, 0}, {0, 0x0000FF}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.Cn.Cn[i + 1].Ver[0], esperado[i].tipo) << i;
        EXPECT_EQ(d.Cn.Cn[i + 1].col, esperado[i].col) << i;
    }
    EXPECT_EQ(d.Cn.Cn[1].nVer, 4);
}

TEST(Convierte_Dibujo, MasCapasDeLasQueCabenEnElDibujoSeRechazan) {
    std::string e;
    // Runs from C0 to C32767, which makes 32768 layers, one more than the 16-bit signed layer
    // number of a point can reach.
    for (int i = 0; i <= 32767; ++i) e += "0\nPOINT\n8\nC" + std::to_string(i) + "\n";
    const Dxf_Leido L = lee_texto(dxf(e));
    ASSERT_EQ(L.Dib[1].N_cap(), 32768);
    c_Dxf_Ip1 c;
    EXPECT_THROW(c.Convierte_Dibujo(L.Dib[1], {}, false), vlm::VbError);
    // One left out, and the rest fit.
    EXPECT_NO_THROW(c.Convierte_Dibujo(L.Dib[1], {"C0"}, false));
    // The last point sits on the highest layer number that fits. The same object is used after the
    // rejection, so a failed conversion must not spoil the next.
    EXPECT_EQ(c.Dibujo().Pt.CapaP[32767], 32767);
}

TEST(Leer_DXF1, SinFicheroOConFicheroQueFaltaNoDaDibujos) {
    for (const std::string& f : {std::string(), std::string("/no/existe.dxf")}) {
        c_Dxf_Ip1 c;
        bool salir = false, pdf = false;
        std::string caption = "Lee DXF";
        double altura = 0;
        u_Velmora2 d;
        // A marker value: still 7 afterwards, it shows that the caller's drawings were not
        // touched.
        d.N = 7;
        c.Leer_DXF1(f, salir, caption, {}, {}, d, pdf, altura);
        EXPECT_TRUE(salir) << f;
        EXPECT_EQ(caption, "Lee DXF");
        EXPECT_EQ(d.N, 7);
    }
}

TEST(Progreso_Pasos, PasosYMaximo) {
    // The stride is the whole quotient plus one, and the bar's maximum is the steps used plus one:
    // 5001 over 15 gives 333 + 1 = 334 and a maximum of 16. A small total cuts the steps, 20 to 6
    // for 50, and a total of 0 still gets one step, so nothing divides by zero.
    const struct {
        std::int64_t total;
        std::int32_t pasos, pasos_usados;
        std::int64_t por_paso;
        std::int32_t max;
    } casos[] = {{5001, 15, 15, 334, 16}, {500000, 100, 100, 5001, 101}, {50, 20, 6, 9, 7}, {0, 0, 1, 1, 2},
                 {4000000000LL, 100, 100, 40000001, 101}};
    for (const auto& c : casos) {
        std::int32_t max = -1;
        Barra_Dxf b;
        b.Rango = [&](std::int32_t, std::int32_t m) { max = m; };
        // A copy, because the function writes back the number of steps it really used.
        std::int32_t pasos = c.pasos;
        EXPECT_EQ(Progreso_Pasos(c.total, pasos, b), c.por_paso) << c.total;
        EXPECT_EQ(pasos, c.pasos_usados) << c.total;
        EXPECT_EQ(max, c.max) << c.total;
    }
}

TEST(Saca_y_Añade_Datos, DesplazaCapasVerticesYTriangulos) {
    // Coordinates not given are read as 0: the line runs from the origin to (1, 0) and the face
    // has three distinct corners, so the drawing brings 2 + 3 = 5 points and one triangle.
    const Dxf_Leido L = lee_texto(dxf("0\nLINE\n8\nA\n11\n1\n0\n3DFACE\n8\nB\n11\n1\n12\n1\n22\n1\n"));
    c_Dxf_Ip1 c;
    c.Convierte_Dibujo(L.Dib[1], {}, true);
    // The caller already has 10 points and 4 layers. Its ntri of 0 is a last index, so it also has
    // one triangle, and the arrays below are sized to match before the call.
    std::int32_t np = 10, npol = 0, ncap = 4, ntri = 0, col = 0;
    VArray<double> x, y, z;
    VArray<std::string> cd, nm, inf;
    VArray<std::int16_t> cp;
    VArray<udt_Conexion> pol;
    VArray<udt_capa> capas;
    VArray<std::int32_t> b1, b2, b3;
    for (auto* a : {&x, &y, &z}) a->ReDim(10);
    cp.ReDim(10);
    capas.ReDim(4);
    b1.ReDim(0);
    b2.ReDim(0);
    b3.ReDim(0);
    c.Saca_y_Añade_Datos(np, x, y, z, cd, nm, inf, cp, npol, pol, ncap, capas, ntri, b1, b2, b3, col);
    EXPECT_EQ(ncap, 6);
    EXPECT_EQ(np, 15);
    ASSERT_EQ(npol, 1);
    // Numbers shift by what the caller had: point 1 becomes 11 and layer 1 becomes 5.
    EXPECT_EQ(pol[1].Ver[1], 11);
    EXPECT_EQ(pol[1].Capa, 5);
    EXPECT_EQ(cp[11], 5);
    // The caller's triangle 0 stays; the drawing's triangle 0 follows it.
    ASSERT_EQ(ntri, 1);
    // The face's points come after the line's two, so its first corner is 3 + 10 = 13, on layer 2
    // + 4 = 6.
    EXPECT_EQ(b1[1], 13);
    EXPECT_EQ(cp[13], 6);
}

TEST(Azimut, DireccionDesdeElNorte) {
    // Rounded to nine decimals, some 4e-10 above pi; even at 7/4 of it the error stays under the
    // 1e-9 allowed.
    const double pi = 3.141592654;
    // The angle is in radians and grows clockwise, so east is pi / 2 and west 3 pi / 2, without
    // negative values. A null displacement has no direction and gives 0.
    const struct {
        double dx, dy, a;
    } casos[] = {{0, 1, 0}, {1, 1, pi / 4}, {1, 0, pi / 2}, {0, -1, pi}, {-1, 0, 3 * pi / 2}, {-1, 1, 7 * pi / 4}, {0, 0, 0}};
    for (const auto& c : casos) EXPECT_NEAR(c_Dxf_Ip1::Azimut(c.dx, c.dy), c.a, 1e-9) << c.dx << "," << c.dy;
}

}  // namespace
