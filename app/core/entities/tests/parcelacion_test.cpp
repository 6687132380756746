// The parcel division against an independent polygon library (shapely):
// every parcel has its area and the parcels tile the outline, for convex,
// concave and re-entrant outlines, far from the origin as well.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <locale>
#include <iomanip>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/entities/parcelacion.h"
#include "vlm_test/programa.h"

namespace {

using vlm::parcelas::Divide;
using vlm::parcelas::Division;
using vlm::parcelas::Peticion;

struct Contorno {
    std::vector<double> x, y;
};

Contorno desplazado(Contorno c, double dx, double dy) {
    for (auto& v : c.x) v += dx;
    for (auto& v : c.y) v += dy;
    return c;
}

std::string num(double v) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o.precision(17);
    o << v;
    return o.str();
}

// Python text of the parcel's pieces, each a shapely polygon.
std::string geometria(const Contorno& c, const Division& d, std::size_t k) {
    std::string s = "[";
    for (const auto& anillo : d.parcelas[k]) {
        s += "Polygon([";
        for (const auto& v : anillo) {
            const double X = v.esquina >= 0 ? c.x[static_cast<std::size_t>(v.esquina)] : d.cruces[static_cast<std::size_t>(v.cruce)].X;
            const double Y = v.esquina >= 0 ? c.y[static_cast<std::size_t>(v.esquina)] : d.cruces[static_cast<std::size_t>(v.cruce)].Y;
            s += "(" + num(X) + "," + num(Y) + "),";
        }
        s += "]),";
    }
    return s + "]";
}

// shapely's answers: each parcel's area, whether every piece is a valid
// simple polygon, the area of (union xor outline) and the largest area of
// a pairwise intersection.
struct Oraculo {
    std::vector<double> areas;
    int validas = 0;
    double diferencia = -1, solape = -1;
};

// Python text that prints shapely's answers for one division.
std::string caso_py(const Contorno& c, const Division& d) {
    std::string py = "P=Polygon([";
    for (std::size_t i = 0; i < c.x.size(); ++i) py += "(" + num(c.x[i]) + "," + num(c.y[i]) + "),";
    py += "])\nL=[";
    for (std::size_t k = 0; k < d.parcelas.size(); ++k) py += geometria(c, d, k) + ",\n";
    // Each piece is checked on its own: a union would mend a spike.
    py += "]\n"
          "V=all(g.is_valid and len(g.exterior.coords) == len(set(g.exterior.coords)) + 1 for p in L for g in p)\n"
          "L=[unary_union(p) for p in L]\n"
          "print(len(L), *['%.9f' % g.area for g in L])\n"
          "print(V and all(g.geom_type in ('Polygon','MultiPolygon') for g in L) and 1 or 0)\n"
          "print('%.12f' % unary_union(L).symmetric_difference(P).area)\n"
          "print('%.12f' % max([0.0]+[L[i].intersection(L[j]).area for i in range(len(L)) for j in range(i+1,len(L))]))\n";
    return py;
}

// shapely's answers for many divisions, in one run of Python.
std::vector<Oraculo> pregunta(const std::vector<std::pair<const Contorno*, const Division*>>& casos) {
    std::string py = "from shapely.geometry import Polygon\nfrom shapely.ops import unary_union\n";
    for (const auto& [c, d] : casos) py += caso_py(*c, *d);
    const std::string guion = ::testing::TempDir() + "parcelas_" + std::to_string(::getpid()) + ".py";
    {
        std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(guion.c_str(), "w"), std::fclose);
        std::fputs(py.c_str(), f.get());
    }
    const std::string salida =
        vlm::test::ejecuta({"/usr/bin/python3", guion}, vlm::test::opciones().sin_errores()).salida;
    std::remove(guion.c_str());
    std::istringstream r(salida);
    r.imbue(std::locale::classic());
    std::vector<Oraculo> v(casos.size());
    for (auto& o : v) {
        std::size_t n = 0;
        if (!(r >> n)) break;
        o.areas.resize(n);
        for (auto& a : o.areas) r >> a;
        r >> o.validas >> o.diferencia >> o.solape;
    }
    return v;
}

Oraculo pregunta(const Contorno& c, const Division& d) { return pregunta({{&c, &d}}).front(); }

struct Caso {
    const char* nombre;
    Contorno c;
    Peticion p;
    std::size_t parcelas;  // expected number of parcels
};

Peticion iguales(std::int32_t N, double az, bool desde_minimo = true) {
    Peticion p;
    p.N = N, p.azimut = az, p.desde_minimo = desde_minimo;
    return p;
}
Peticion por_area(std::int32_t N, double A, double az) {
    Peticion p;
    p.por_area = true, p.N = N, p.A = A, p.azimut = az;
    return p;
}

TEST(Parcelacion, CadaParcelaTieneSuSuperficieYTodasCubrenElContorno) {
    const Contorno cuadrado{{0, 100, 100, 0}, {0, 0, 100, 100}};
    const Contorno cuadrilatero{{3.5, 81.25, 120.75, 10.125}, {-4.5, 7.75, 66.5, 90.25}};
    // Concave, with the cuts meeting it twice.
    const Contorno ele{{0, 60, 60, 20, 20, 0}, {0, 0, 20, 20, 80, 80}};
    // Re-entrant: the cuts across the notch meet it four times, so the
    // parcels there fall in two pieces.
    const Contorno u{{0, 90, 90, 60, 60, 30, 30, 0}, {0, 0, 70, 70, 25, 25, 70, 70}};
    // Clockwise, with a corner exactly on the middle cut.
    const Contorno rombo{{0, -50, 0, 50}, {-50, 0, 50, 0}};
    // Twelve corners, concave on three sides.
    const Contorno doce{{0, 40, 40, 55, 55, 90, 90, 70, 70, 30, 30, 0}, {0, 0, 15, 15, 0, 0, 60, 60, 40, 40, 60, 60}};
    const Caso casos[] = {
        {"cuadrado, 4 partes", cuadrado, iguales(4, 0), 4},
        // The second cut runs through the re-entrant corner and along the side above it.
        {"ele por su esquina", ele, iguales(3, 0), 3},
        {"ele por su esquina, de través", ele, iguales(2, 100), 2},
        {"ele a 25", ele, iguales(5, 25), 5},
        {"ele a 150", ele, iguales(7, 150), 7},
        {"u a 50", u, iguales(6, 50), 6},
        {"u a 300", u, iguales(4, 300), 4},
        {"u por el fondo de la muesca", u, iguales(2, 100, false), 2},
        {"doce esquinas", doce, iguales(6, 0), 6},
        {"doce esquinas a 100", doce, iguales(5, 100), 5},
        {"doce esquinas a 33", doce, iguales(8, 33), 8},
        {"cuadrado, de derecha a izquierda", cuadrado, iguales(4, 0, false), 4},
        {"cuadrado perpendicular", cuadrado, iguales(3, 100), 3},
        {"cuadrilátero en UTM", desplazado(cuadrilatero, 512345.678, 4712345.321), iguales(5, 37.5), 5},
        {"ele", ele, iguales(4, 0), 4},
        {"ele oblicua", ele, iguales(6, 61.2), 6},
        {"u", u, iguales(5, 0), 5},
        {"u por su base", u, iguales(3, 100), 3},
        {"rombo horario", rombo, iguales(2, 0), 2},
        {"por área con resto", cuadrilatero, por_area(3, 1500, 12), 4},
        {"por área, todo cabe", cuadrado, por_area(10, 2500, 0), 4},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const Division d = Divide(k.c.x, k.c.y, k.p);
        ASSERT_TRUE(d.completa);
        ASSERT_EQ(d.parcelas.size(), k.parcelas);
        const double total = vlm::parcelas::Area_Anillo(k.c.x, k.c.y);
        const double objetivo = k.p.por_area ? k.p.A : total / k.p.N;
        const Oraculo o = pregunta(k.c, d);
        ASSERT_EQ(o.areas.size(), d.parcelas.size()) << "python3 with shapely is needed";
        EXPECT_EQ(o.validas, 1);
        EXPECT_LT(o.diferencia, 1e-6);
        EXPECT_LT(o.solape, 1e-6);
        for (std::size_t i = 0; i + 1 < o.areas.size(); ++i) {
            EXPECT_NEAR(o.areas[i], objetivo, 1e-4) << i;
            EXPECT_NEAR(d.areas[i], o.areas[i], 1e-4) << i;
        }
        if (!k.p.por_area) {
            EXPECT_NEAR(o.areas.back(), objetivo, 1e-4);
        }
        // Every crossing lies on its cut: one line per cut number.
        for (const auto& c : d.cruces) EXPECT_GE(c.corte, 1);
    }
}

// Rectilinear outlines whose sides lie on the cuts at the right angles:
// a cut running along collinear sides leaves no spike of no width and no
// corner twice; each parcel is a valid ring and they tile the outline. At
// the origin, axis-aligned, a corner on a cut lies on it exactly; turned
// (the cuts turned with them) and moved to survey coordinates, it lies a
// rounding off it.
TEST(Parcelacion, LosCortesALoLargoDeLadosAlineadosDejanAnillosValidos) {
    const Contorno te{{20, 40, 40, 60, 60, 0, 0, 20}, {0, 0, 30, 30, 50, 50, 30, 30}};
    const Contorno escalera{{0, 30, 30, 20, 20, 10, 10, 0}, {0, 0, 10, 10, 20, 20, 30, 30}};
    // Two notches on one line: the cut through them runs along four sides.
    const Contorno peine{{0, 50, 50, 40, 40, 30, 30, 20, 20, 10, 10, 0}, {0, 0, 40, 40, 20, 20, 40, 40, 20, 20, 40, 40}};
    const Contorno cruz{{10, 20, 20, 30, 30, 20, 20, 10, 10, 0, 0, 10}, {0, 0, 10, 10, 20, 20, 30, 30, 20, 20, 10, 10}};
    struct Figura {
        const char* nombre;
        Contorno c;
    };
    const Figura figuras[] = {{"te", te}, {"escalera", escalera}, {"peine", peine}, {"cruz", cruz}};
    // The outline turned clockwise by `giro` gon about the origin and moved
    // by (dx, dy): a side of azimuth a then has azimuth a + giro.
    struct Colocacion {
        double giro, dx, dy;
    };
    const Colocacion colocaciones[] = {
        {0, 0, 0}, {13.7, 438500, 4475200}, {37, 438500, 4475200}, {61.3, 438500, 4475200}, {150.1, 438500, 4475200}};
    auto colocada = [](const Contorno& c, const Colocacion& k) {
        const double g = k.giro * M_PI / 200, cs = std::cos(g), sn = std::sin(g);
        Contorno r = c;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            r.x[i] = c.x[i] * cs + c.y[i] * sn + k.dx;
            r.y[i] = -c.x[i] * sn + c.y[i] * cs + k.dy;
        }
        return r;
    };
    const double azimuts[] = {0, 50, 100, 150, 200, 300};
    const std::int32_t partes[] = {2, 3, 6};
    struct Caso {
        std::string nombre;
        Contorno c;
        std::int32_t N;
        Division d;
    };
    std::vector<Caso> casos;
    for (const auto& f : figuras)
        for (const auto& k : colocaciones) {
            const Contorno c = colocada(f.c, k);
            for (const double az : azimuts)
                for (const std::int32_t N : partes)
                    for (const bool desde_minimo : {true, false}) {
                        std::ostringstream n;
                        n.imbue(std::locale::classic());
                        n << std::fixed << std::setprecision(1) << f.nombre << " giro " << k.giro << " en " << k.dx << " " << k.dy << " az " << az << " N " << N
                          << " desde_minimo " << desde_minimo;
                        casos.push_back({n.str(), c, N, Divide(c.x, c.y, iguales(N, std::fmod(az + k.giro, 400), desde_minimo))});
                    }
        }
    std::vector<std::pair<const Contorno*, const Division*>> preguntas;
    for (const auto& k : casos) preguntas.emplace_back(&k.c, &k.d);
    const std::vector<Oraculo> oraculos = pregunta(preguntas);
    ASSERT_EQ(oraculos.size(), casos.size());
    for (std::size_t j = 0; j < casos.size(); ++j) {
        const auto& k = casos[j];
        const Oraculo& o = oraculos[j];
        SCOPED_TRACE(k.nombre);
        ASSERT_TRUE(k.d.completa);
        ASSERT_EQ(k.d.parcelas.size(), static_cast<std::size_t>(k.N));
        const double objetivo = vlm::parcelas::Area_Anillo(k.c.x, k.c.y) / k.N;
        ASSERT_EQ(o.areas.size(), k.d.parcelas.size()) << "python3 with shapely is needed";
        EXPECT_EQ(o.validas, 1);
        EXPECT_LT(o.diferencia, 1e-6);
        EXPECT_LT(o.solape, 1e-6);
        for (std::size_t i = 0; i < o.areas.size(); ++i) EXPECT_NEAR(o.areas[i], objetivo, 1e-4) << i;
    }
}

// A square of side 100 cut north-south into 4: the cuts lie at x = 25, 50,
// 75 counted from the west (first order) or from the east; two crossings
// per cut, named in cut order.
TEST(Parcelacion, ElOrdenEligeDesdeQueLadoEmpiezan) {
    const Contorno c{{0, 100, 100, 0}, {0, 0, 100, 100}};
    for (bool desde_minimo : {true, false}) {
        const Division d = Divide(c.x, c.y, iguales(4, 0, desde_minimo));
        ASSERT_EQ(d.cruces.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            const double x = 25.0 * static_cast<double>(i / 2 + 1);
            EXPECT_NEAR(d.cruces[i].X, desde_minimo ? x : 100 - x, 1e-9) << i;
            EXPECT_EQ(d.cruces[i].corte, static_cast<std::int32_t>(i / 2 + 1));
        }
    }
}

// With one step allowed the search cannot meet the area: it says so, and
// what it gives back still covers the outline (one parcel).
TEST(Parcelacion, ElTopeDePasosDiceQueNoSeAlcanza) {
    const Contorno c{{0, 90, 90, 60, 60, 30, 30, 0}, {0, 0, 70, 70, 25, 25, 70, 70}};
    Peticion p = iguales(3, 0);
    p.tope_pasos = 1;
    const Division d = Divide(c.x, c.y, p);
    EXPECT_FALSE(d.completa);
    ASSERT_EQ(d.parcelas.size(), 1u);
    EXPECT_NEAR(d.areas[0], vlm::parcelas::Area_Anillo(c.x, c.y), 1e-9);
    EXPECT_LE(d.pasos, 1);
}

TEST(Parcelacion, PeticionesImposiblesSeRechazan) {
    const Contorno c{{0, 10, 10, 0}, {0, 0, 10, 10}};
    const Contorno linea{{0, 5, 10}, {0, 5, 10}};
    EXPECT_THROW(Divide(c.x, c.y, iguales(0, 0)), std::invalid_argument);
    EXPECT_THROW(Divide(c.x, c.y, por_area(2, 0, 0)), std::invalid_argument);
    EXPECT_THROW(Divide(linea.x, linea.y, iguales(2, 0)), std::invalid_argument);
    // One part: the outline itself, no cut.
    const Division d = Divide(c.x, c.y, iguales(1, 0));
    EXPECT_EQ(d.parcelas.size(), 1u);
    EXPECT_TRUE(d.cruces.empty());
}

}  // namespace
