// Seeded random cross-check of the segment and point-in-polygon predicates
// against GEOS (Debian's python3-shapely), an independent implementation.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"
#include "libs/Vlm4_Geo/cgeo_api1.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "testing/include/vlm_test/support.h"
#include "vlm_test/programa.h"

namespace {

// Without a precision, to_chars writes the shortest text that reads back as the same double. Both
// sides thus judge identical coordinates; a stream's default six digits would shift them.
std::string num(double v) {
    char b[64];
    auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

// The system's Python with shapely, or empty when it is not installed.
std::string python_con_shapely() {
    for (const char* py : {"/usr/bin/python3", "python3"}) {
        // Status 0 shows both that the interpreter runs and that it can import the module. The
        // first candidate to pass is used.
        if (vlm::test::ejecuta({py, "-c", "import shapely"}).estado == 0) return py;
    }
    return {};
}

// Passes the cases to the script through a file and reads back one integer per case, in the same
// order. An empty result means no interpreter or a failed run, and the caller skips the test on
// it.
std::vector<int> pregunta_a_geos(const std::string& entrada) {
    const std::string py = python_con_shapely();
    if (py.empty()) return {};
    vlm::test::TempDir dir;
    const std::string in = dir.str() + "/casos.txt", out = dir.str() + "/respuestas.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Python opens it.
    std::ofstream(in) << entrada;
    if (vlm::test::ejecuta({py, VLM_TEST_DATA "/geos_ref.py", in, out}).estado != 0) return {};
    std::ifstream f(out);
    std::vector<int> r;
    for (int v; f >> v;) r.push_back(v);
    return r;
}

// Two segments, as x and y of each end in turn, in the order in which they are written out and
// passed to Se_cruzan_2lineas.
struct Seg {
    double v[8];
};
// A polygon without a repeated closing vertex, and the point to be located in it.
struct Pol {
    std::vector<double> x, y;
    double px, py;
};

}  // namespace

TEST(ReferenciaGeos, SegmentosYPuntoEnPoligono) {
    // The fixed seed makes a failing case number reproducible with the same standard library.
    std::mt19937_64 g(20261218);
    std::vector<Seg> segs;
    std::uniform_int_distribution<int> pequeno(0, 6);
    std::uniform_real_distribution<double> real(-100, 100);
    for (int k = 0; k < 3000; ++k) {
        Seg s;
        // Half on a small integer grid, where touching, collinear and
        // degenerate cases are frequent; half anywhere.
        for (double& c : s.v) c = k % 2 ? pequeno(g) : real(g);
        segs.push_back(s);
    }
    std::vector<Pol> pols;
    std::uniform_int_distribution<int> cm(-5000, 5000);
    std::uniform_real_distribution<double> ang(0, 2 * M_PI);
    for (int k = 0; k < 1500; ++k) {
        // A star-shaped polygon on the centimetre grid around a centre.
        const int n = 3 + k % 10;
        const double cx = cm(g) / 100.0, cy = cm(g) / 100.0;
        std::vector<double> a(n);
        for (double& t : a) t = ang(g);
        // Going round the centre by rising angle keeps the outline from crossing itself before
        // rounding; unsorted angles would tangle it.
        std::sort(a.begin(), a.end());
        Pol p;
        for (double t : a) {
            // Radii run from 1 to 21, as the absolute value of real(g) is at most 100.
            const double r = 1 + std::abs(real(g)) / 5;
            p.x.push_back(std::round((cx + r * std::cos(t)) * 100) / 100);
            p.y.push_back(std::round((cy + r * std::sin(t)) * 100) / 100);
        }
        // The point lies within about 20 of the centre on each axis, comparable to the radii, so
        // it can fall on either side of the outline.
        p.px = std::round((cx + real(g) / 5) * 100) / 100;
        p.py = std::round((cy + real(g) / 5) * 100) / 100;
        pols.push_back(p);
    }

    // Segments go first and polygons after them. The answers carry no labels, so polygon k is
    // later found at segs.size() + k.
    std::ostringstream in;
    for (const auto& s : segs) {
        in << "S";
        for (double c : s.v) in << ' ' << num(c);
        in << '\n';
    }
    for (const auto& p : pols) {
        in << "P " << p.x.size();
        for (std::size_t i = 0; i < p.x.size(); ++i) in << ' ' << num(p.x[i]) << ' ' << num(p.y[i]);
        in << ' ' << num(p.px) << ' ' << num(p.py) << '\n';
    }
    const auto r = pregunta_a_geos(in.str());
    if (r.empty()) GTEST_SKIP() << "python3-shapely (GEOS) is not installed";
    // Answers are matched by position alone, so a missing one would shift those after it.
    ASSERT_EQ(r.size(), segs.size() + pols.size());

    cgeo_Algorismos1 alg;
    int tocan = 0;
    for (std::size_t k = 0; k < segs.size(); ++k) {
        const double* v = segs[k].v;
        const bool geos = r[k] == 1;
        tocan += geos;
        EXPECT_EQ(alg.Se_cruzan_2lineas(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), geos)
            << "segments " << k;
    }
    EXPECT_GT(tocan, 300);  // the sample holds both answers in number

    cgeo_api1 api;
    int comparados = 0;
    for (std::size_t k = 0; k < pols.size(); ++k) {
        const int geos = r[segs.size() + k];
        if (geos < 0) continue;  // on the boundary, or not a valid polygon
        ++comparados;
        const auto& p = pols[k];
        VArray<double> x, y;
        // One element more than the vertices, because Pto_in_Poligono is given a closed ring: a
        // triangle is passed as 4 points, the last equal to the first.
        x.ReDim(static_cast<std::int32_t>(p.x.size()) + 1);
        y.ReDim(static_cast<std::int32_t>(p.x.size()) + 1);
        for (std::size_t i = 0; i < p.x.size(); ++i) {
            x[i + 1] = p.x[i];
            y[i + 1] = p.y[i];
        }
        x[p.x.size() + 1] = p.x[0];
        y[p.x.size() + 1] = p.y[0];
        EXPECT_EQ(api.Pto_in_Poligono(x, y, x.UBound(), p.px, p.py), geos == 1) << "polygon " << k;
        // This predicate takes the open vertex list and closes it itself, so both forms of input
        // are checked against the same answer.
        const auto pos = vlm::geo::pred::punto_en_poligono(p.x.data(), p.y.data(), p.x.size(),
                                                           p.px, p.py);
        EXPECT_EQ(pos == vlm::geo::pred::Posicion::Dentro, geos == 1) << "polygon " << k;
    }
    // Guards against a run in which most polygons were passed over and the loop compared almost
    // nothing.
    EXPECT_GT(comparados, 1000);
}
