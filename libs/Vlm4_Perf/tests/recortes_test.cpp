// Clipping of two profile lines and of a slope line, checked on small lines,
// on long lines against shapely's intersection, and the previews that draw them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <random>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "common/registro.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "platform/gdi/gdi.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

namespace {

// A polyline in the form the clipping takes it: n points, distance in d and height in h, counted
// from index 1.
struct Linea {
    std::int32_t n = 0;
    VArray<double> d, h;
};

Linea linea(std::initializer_list<std::pair<double, double>> p) {
    Linea l;
    l.n = static_cast<std::int32_t>(p.size());
    l.d.ReDim(l.n);
    l.h.ReDim(l.n);
    // The n pairs go to indexes 1 to n. Index 0 belongs to no point, so code reading a Linea has
    // to start at 1.
    std::size_t i = 1;
    for (auto [d, h] : p) {
        l.d[i] = d;
        l.h[i] = h;
        ++i;
    }
    return l;
}

// The reference is flat at height 0, so the height of a recorded crossing must be 0 whatever the
// cut line looks like.
TEST(Recortes, DosPerfiles) {
    c_Perfil1 p;
    const Linea ref = linea({{0, 0}, {100, 0}});
    struct Caso {
        Linea corte;
        // The values expected after the call. A puntos of 0 means that a line with no crossing
        // comes back empty, unlike a line with one crossing, which keeps its points.
        std::int32_t cortes, puntos, nSpf;
    } casos[] = {
        // Crossings on segments 3 and 5 of six points: crossing, points 3, 4, crossing.
        {linea({{0, 5}, {10, 5}, {20, 5}, {30, -5}, {40, -5}, {50, 5}}), 2, 4, 0},
        // Five crossings: three areas beyond the first.
        {linea({{5, 1}, {10, -1}, {15, 1}, {20, -1}, {25, 1}, {30, -1}}), 5, 9, 3},
        // No crossing, even lengthened.
        {linea({{0, 5}, {100, 6}}), 0, 0, 0},
    };
    for (auto& c : casos) {
        // The clipping rewrites the count and arrays it is given, so each case works on copies and
        // ref stays fit for the next one.
        Linea r = ref, l = c.corte;
        T_Perfiles P2;
        P2.nSpf = 7;  // what an earlier clipping left
        std::int32_t cortes = 0;
        // In the first case the line falls through 0 at 25 and rises through it at 45; with the
        // points at 30 and 40 that makes 4. In the second the crossings are 7.5, 12.5, 17.5, 22.5
        // and 27.5, with four points between them: 5 + 4 = 9, and nSpf is 5 - 2 = 3.
        p.Recorta_dos_polis(r.n, r.d, r.h, l.n, l.d, l.h, cortes, P2);
        EXPECT_EQ(cortes, c.cortes);
        EXPECT_EQ(P2.Cortes.n, c.cortes);
        EXPECT_EQ(l.n, c.puntos);
        EXPECT_EQ(P2.Ptos, c.puntos);
        EXPECT_EQ(P2.nSpf, c.nSpf);
        EXPECT_FALSE(P2.Error);
        EXPECT_EQ(r.d, ref.d);
        for (std::int32_t k = 1; k <= c.cortes; ++k) EXPECT_NEAR(P2.Cortes.Cota[static_cast<std::size_t>(k)], 0, 1e-6);
    }
    // Two crossings: the cut line runs from the first to the second.
    Linea r = ref, l = casos[0].corte;
    T_Perfiles P2;
    std::int32_t cortes = 0;
    l = linea({{0, 5}, {10, 5}, {20, 5}, {30, -5}, {40, -5}, {50, 5}});
    p.Recorta_dos_polis(r.n, r.d, r.h, l.n, l.d, l.h, cortes, P2);
    // An assertion that stops the test, because indexes 1 to 4 are read next.
    ASSERT_EQ(l.n, 4);
    EXPECT_NEAR(l.d[1], 25, 1e-6);
    // Points inside the cut must come through unchanged, so they are compared exactly; the two
    // ends are computed crossings and get a tolerance.
    EXPECT_EQ(l.d[2], 30);
    EXPECT_EQ(l.d[3], 40);
    EXPECT_NEAR(l.d[4], 45, 1e-6);

    // One crossing: recorded, and the line comes back as given.
    const Linea una = linea({{10, 5}, {20, -5}, {30, -6}});
    l = una;
    // Record and counter start afresh, so the single crossing below cannot be left over from the
    // two-crossing run.
    P2 = T_Perfiles{};
    cortes = 0;
    p.Recorta_dos_polis(r.n, r.d, r.h, l.n, l.d, l.h, cortes, P2);
    EXPECT_EQ(cortes, 1);
    ASSERT_EQ(P2.Cortes.n, 1);
    ASSERT_GE(P2.Cortes.Dist.UBound(), 1);
    // From (10, 5) to (20, -5) the height reaches 0 halfway, at 15.
    EXPECT_NEAR(P2.Cortes.Dist[1], 15, 1e-6);
    EXPECT_EQ(l.d, una.d);
    EXPECT_EQ(l.h, una.h);
    // One crossing bounds no stretch, so the record holds no cut points even though l still has
    // its three.
    EXPECT_EQ(P2.Ptos, 0);
}

// The terrain rises 0.2 per unit from (0, 100), and all three slope lines lie on h = d + 85.
// Setting 100 + 0.2d = d + 85 gives d = 18.75 and h = 103.75, hence the same end point in each
// case.
TEST(Recortes, Talud) {
    c_Perfil1 p;
    const Linea terreno = linea({{-50, 100}, {0, 100}, {50, 110}});
    struct Caso {
        Linea talud;
        std::int32_t cortes, puntos;
        double x, y;
    } casos[] = {
        {linea({{5, 90}, {10, 95}, {20, 105}}), 1, 3, 18.75, 103.75},  // crosses on its second segment
        {linea({{5, 90}, {20, 105}}), 1, 2, 18.75, 103.75},             // on its first
        {linea({{5, 90}, {6, 91}}), 1, 2, 18.75, 103.75},               // short: on the prolongation
    };
    for (auto& c : casos) {
        Linea t = terreno, l = c.talud;
        T_Perfiles P2;
        std::int32_t cortes = 0;
        p.Recorta_Talud(t.n, t.d, t.h, l.n, l.d, l.h, cortes, P2);
        EXPECT_EQ(cortes, c.cortes);
        // The crossing takes the place of the last point, or becomes the new end of a short line,
        // so the count stays that of the line given. It must hold before l.n is used as an index.
        ASSERT_EQ(l.n, c.puntos);
        EXPECT_NEAR(l.d[static_cast<std::size_t>(l.n)], c.x, 1e-6);
        EXPECT_NEAR(l.h[static_cast<std::size_t>(l.n)], c.y, 1e-6);
        EXPECT_EQ(P2.Ptos, c.puntos);
        EXPECT_EQ(P2.Cortes.n, 1);
    }
    // Never meeting the terrain: the caller's line is not moved.
    const Linea lejos = linea({{5, 90}, {5.5, 80}});
    Linea t = terreno, l = lejos;
    T_Perfiles P2;
    // A marker value: finding 9 afterwards shows that a call without a crossing leaves the
    // record's count alone.
    P2.Ptos = 9;
    std::int32_t cortes = 0;
    // This line drops 20 per unit, so going on past its last point leads away from the terrain.
    // Drawn backwards it would meet it near d = 4.46; a result of 0 crossings shows that only the
    // forward prolongation counts.
    p.Recorta_Talud(t.n, t.d, t.h, l.n, l.d, l.h, cortes, P2);
    EXPECT_EQ(cortes, 0);
    EXPECT_EQ(l.d, lejos.d);
    EXPECT_EQ(l.h, lejos.h);
    EXPECT_EQ(P2.Ptos, 9);
}

// Long lines: every crossing the clipping records is one shapely finds.
TEST(Recortes, LineasLargasComoShapely) {
    if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "no python3";
    // The seed is fixed so that a failure can be repeated with the same lines.
    std::mt19937 g(7);
    std::uniform_real_distribution<double> ruido(-1, 1);
    const std::int32_t n = 20000;
    Linea ref, corte;
    ref.n = corte.n = n;
    ref.d.ReDim(n);
    ref.h.ReDim(n);
    corte.d.ReDim(n);
    corte.h.ReDim(n);
    // Both lines step by 0.5, but the second is shifted by 0.173, so their vertices never share a
    // distance. The two waves differ slightly in frequency and drift apart, which spreads
    // crossings along the whole length, and the noise adds close groups of them.
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ref.d[k] = i * 0.5;
        ref.h[k] = 100 + std::sin(i * 0.01) * 3 + ruido(g) * 0.05;
        corte.d[k] = i * 0.5 + 0.173;
        corte.h[k] = 100 + std::sin(i * 0.0123) * 3 + ruido(g) * 0.05;
    }
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("vlm_recortes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner block closes the file, and so flushes it, before the script reads it.
        std::ofstream f(dir / "lineas.txt");
        // The classic locale gives a decimal point and no digit grouping, which Python's float
        // needs.
        f.imbue(std::locale::classic());
        // Seventeen significant digits bring a double back exactly, so both sides intersect the
        // same lines.
        f.precision(17);
        for (const Linea* l : {&ref, &corte}) {
            f << l->n << "\n";
            for (std::int32_t i = 1; i <= l->n; ++i)
                f << l->d[static_cast<std::size_t>(i)] << " " << l->h[static_cast<std::size_t>(i)] << "\n";
        }
    }
    {
        std::ofstream s(dir / "corta.py");
        // Status 3 is kept for a missing shapely, so that the test can skip in that case and still
        // fail on other errors. The script reads a count followed by that many pairs, twice, and
        // prints one crossing per line.
        s << "import sys\ntry:\n from shapely.geometry import LineString\nexcept ImportError:\n sys.exit(3)\n"
             "t=open(sys.argv[1]).read().split()\nv=[float(x) for x in t]\nls=[]\nk=0\n"
             "for _ in range(2):\n n=int(v[k]);k+=1\n ls.append(LineString([(v[k+2*i],v[k+2*i+1]) for i in range(n)]));k+=2*n\n"
             "r=ls[0].intersection(ls[1])\npts=getattr(r,'geoms',[r])\n"
             "for p in pts:\n print(repr(p.x),repr(p.y))\n";
    }
    std::vector<std::pair<double, double>> esperados;
    const auto py = vlm::test::ejecuta({"/usr/bin/python3", (dir / "corta.py").string(), (dir / "lineas.txt").string()},
                                       vlm::test::opciones().sin_errores());
    std::istringstream salida(py.salida);
    for (std::string linea; std::getline(salida, linea);) {
        const char* renglon = linea.c_str();
        const char* fin = renglon + linea.size();
        double x = 0, y = 0;
        // from_chars ignores the locale and stops at the space that print puts between the
        // numbers; the second read starts one character further on.
        auto r = std::from_chars(renglon, fin, x);
        if (r.ec != std::errc{}) break;
        r = std::from_chars(r.ptr + 1, fin, y);
        if (r.ec != std::errc{}) break;
        esperados.emplace_back(x, y);
    }
    // Removed before the skip and the assertions below, since they leave the test early.
    std::filesystem::remove_all(dir);
    if (py.estado == 3) GTEST_SKIP() << "shapely not available";
    ASSERT_EQ(py.estado, 0);
    // With an empty list the matching loop would pass without comparing anything.
    ASSERT_GT(esperados.size(), 4u);
    std::sort(esperados.begin(), esperados.end());

    c_Perfil1 p;
    T_Perfiles P2;
    std::int32_t cortes = 0;
    Linea r = ref, l = corte;
    p.Recorta_dos_polis(r.n, r.d, r.h, l.n, l.d, l.h, cortes, P2);
    std::vector<std::pair<double, double>> hallados;
    for (std::int32_t k = 1; k <= P2.Cortes.n; ++k)
        hallados.emplace_back(P2.Cortes.Dist[static_cast<std::size_t>(k)], P2.Cortes.Cota[static_cast<std::size_t>(k)]);
    // Only this copy is sorted. P2.Cortes keeps the order of recording, which the last two checks
    // rely on.
    std::sort(hallados.begin(), hallados.end());
    // Every crossing shapely finds is recorded; the others are the crossing
    // test's own allowance of 0.005 past a segment's end, so they stand at a
    // vertex (a near miss there, or one crossing found on both segments).
    std::vector<bool> usado(hallados.size(), false);
    for (const auto& e : esperados) {
        const auto it = std::find_if(hallados.begin(), hallados.end(), [&](const auto& h) {
            return std::abs(h.first - e.first) < 1e-6 && std::abs(h.second - e.second) < 1e-6;
        });
        ASSERT_NE(it, hallados.end()) << e.first;
        // Only the first match is marked. A second record of the same crossing stays unmarked and
        // has to pass the vertex check below.
        usado[static_cast<std::size_t>(it - hallados.begin())] = true;
    }
    for (std::size_t k = 0; k < hallados.size(); ++k) {
        if (usado[k]) continue;
        const double x = hallados[k].first;
        // Distance from x to the nearest vertex of each line: multiples of 0.5 for ref, the same
        // plus 0.173 for corte. For x = 10.671 the first is 0.171 and the second 0.002, so the
        // smaller one passes the 0.01 limit.
        const double a_ref = std::abs(x - 0.5 * std::round(x / 0.5));
        const double a_corte = std::abs(x - 0.173 - 0.5 * std::round((x - 0.173) / 0.5));
        EXPECT_LT(std::min(a_ref, a_corte), 0.01) << x;
    }
    // Bounds the extra records too, so that a flood of near misses at vertices does not go
    // unnoticed.
    EXPECT_LT(hallados.size(), esperados.size() + 20);
    // The cut line runs from the first crossing found to the last.
    EXPECT_EQ(l.d[1], P2.Cortes.Dist[1]);
    EXPECT_EQ(l.d[static_cast<std::size_t>(l.n)], P2.Cortes.Dist[static_cast<std::size_t>(P2.Cortes.n)]);
}

TEST(Recortes, VistasDeSegmentosYDePerfiles) {
    vlm::platform::Superficie_Grabadora lienzo(600, 400);
    c_Perfil1 p;
    VArray<double> X1, Y1, X2, Y2;
    VArray<std::int32_t> col, cap;
    // The first value of each array only fills index 0; the two segments are at 1 and 2.
    X1.assign({0, 0, 10});
    Y1.assign({0, 10, 20});
    X2.assign({0, 10, 30});
    Y2.assign({0, 20, 5});
    col.assign({0, 255, 65535});
    cap.assign({0, 4, 9});
    p.Revit_Dibuja(2, X1, Y1, X2, Y2, col, cap, &lienzo);
    // The segments span 0 to 30 by 5 to 20. The expected frame adds 0.02 of the width on the left
    // (0.6), 0.108 on the right (3.24), 0.05 of the height above (0.75) and 0.125 below (1.875).
    EXPECT_DOUBLE_EQ(p.Marco.izq, -0.6);
    EXPECT_DOUBLE_EQ(p.Marco.arriba, 20.75);
    EXPECT_DOUBLE_EQ(p.Marco.dcha, 33.24);
    EXPECT_DOUBLE_EQ(p.Marco.abajo, 3.125);
    EXPECT_EQ(lienzo.Cuenta("lineas"), 2);
    // One segment start and end each: the canvas keeps what it showed.
    lienzo.Borra_Trazos();
    X1.assign({0, 5});
    X2.assign({0, 9});
    p.Revit_Dibuja(1, X1, Y1, X2, Y2, col, cap, &lienzo);
    EXPECT_TRUE(lienzo.trazos.empty());

    // Two profiles crossing twice: the second is drawn and its range written.
    T_Perfiles P1, P2;
    const Linea a = linea({{0, 100}, {50, 100}, {100, 100}});
    const Linea b = linea({{10, 95}, {30, 105}, {60, 105}, {80, 95}});
    P1.Ptos = a.n;
    P1.Pk = a.d;
    P1.Ct = a.h;
    P2.Ptos = b.n;
    P2.Pk = b.d;
    P2.Ct = b.h;
    lienzo.Borra_Trazos();
    // The first argument is the profile that gets cut. Here b crosses the flat line at 20 and 70.
    p.Dibuja_Dos_Perfiles_Inters(P2, P1, &lienzo);
    EXPECT_EQ(P2.Cortes.n, 2);
    EXPECT_DOUBLE_EQ(P2.YMax, 105);
    // The lowest height is 100, not the 95 of b's ends: the range is that of the stretch between
    // the crossings.
    EXPECT_DOUBLE_EQ(P2.YMin, 100);
    EXPECT_EQ(lienzo.Cuenta("lineas"), 2);
    // One circle for each of P1's three points and one for each point P2 has after the call.
    EXPECT_EQ(lienzo.Cuenta("elipse"), 3 + P2.Ptos);
}

}  // namespace

namespace {

TEST(Recortes, DosPerfilesEnLosColoresGuardados) {
    vlm::test::FreshProfile perfil_usuario;
    // Stored before drawing, because the drawing must pick this colour up from the settings; the
    // other profile's colour is not set here.
    R_Grabar_un_dato_en_Win("Velmora", "Transv. Terreno", "Color Terreno Final", std::string_view("1234"));
    vlm::platform::Superficie_Grabadora lienzo(600, 400);
    c_Perfil1 p;
    T_Perfiles P1, P2;
    const Linea a = linea({{0, 100}, {50, 120}}), b = linea({{10, 110}, {40, 105}, {80, 101}});
    P1.Ptos = a.n;
    P1.Pk = a.d;
    P1.Ct = a.h;
    P2.Ptos = b.n;
    P2.Pk = b.d;
    P2.Ct = b.h;
    p.Dibuja_Dos_Perfiles(P1, P2, &lienzo);
    // The frame takes in both profiles, 0 to 80 by 100 to 120, with the margins of the segment
    // view: 0.02 of 80 is 1.6 on the left.
    EXPECT_DOUBLE_EQ(p.Marco.izq, -1.6);
    EXPECT_DOUBLE_EQ(p.Marco.dcha, 88.64);
    EXPECT_DOUBLE_EQ(p.Marco.arriba, 121);
    EXPECT_DOUBLE_EQ(p.Marco.abajo, 97.5);
    ASSERT_EQ(lienzo.Cuenta("lineas"), 2);
    EXPECT_EQ(lienzo.trazos[1].estilo.pluma.color, 65280);  // P2, the initial terrain, first
    EXPECT_EQ(lienzo.trazos[2].estilo.pluma.color, 1234);
    EXPECT_EQ(lienzo.Cuenta("elipse"), 5);
    // One point in P1: only P2 is drawn and P1 comes back empty.
    P1.Ptos = 1;
    lienzo.Borra_Trazos();
    p.Dibuja_Dos_Perfiles(P1, P2, &lienzo);
    EXPECT_EQ(P1.Ptos, 0);
    EXPECT_EQ(lienzo.Cuenta("lineas"), 1);
    // With P1 gone the frame covers P2 alone, 10 to 80: the left margin is 0.02 of 70, or 1.4.
    EXPECT_DOUBLE_EQ(p.Marco.izq, 10 - 0.2 * 7);
}

}  // namespace
