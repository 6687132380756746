#include "app/core/entities/recortar.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <locale>
#include <memory>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "app/core/entities/tests/fixture_dibujo.h"
#include "app/core/servicios/proceso.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "vlm_test/programa.h"

using vlm::test_dibujo::Dibujo;

namespace {

class Recorte : public Dibujo {
protected:
    static int punto(double x, double y, double z = 0, const char* codigo = "", int capa = 1) {
        auto& p = Dibujo_Actual.Pt;
        const int n = ++p.nPtos;
        p.Nmb.ReDimPreserve(n); p.X.ReDimPreserve(n); p.Y.ReDimPreserve(n); p.z.ReDimPreserve(n);
        p.Codigo.ReDimPreserve(n); p.Inform.ReDimPreserve(n); p.CapaP.ReDimPreserve(n);
        p.X[n] = x, p.Y[n] = y, p.z[n] = z, p.Codigo[n] = codigo, p.CapaP[n] = static_cast<std::int16_t>(capa);
        p.Inform[n] = "Inf" + std::to_string(n);
        return n;
    }
    static int linea(std::initializer_list<std::pair<double, double>> v, int capa = 1) {
        auto& c = Dibujo_Actual.Cn;
        c.NoPoli++;
        c.Cn.ReDimPreserve(c.NoPoli);
        auto& r = c.Cn[c.NoPoli];
        r.nVer = static_cast<int>(v.size());
        r.Ver.ReDim(r.nVer);
        int k = 0;
        for (auto [x, y] : v) r.Ver[++k] = punto(x, y, 0, "", capa);
        r.Capa = capa;
        return c.NoPoli;
    }
    // The square (x0, 0) - (x0 + 10, 10), closed, at height z.
    static int cuadrado(double x0 = 0, double z = 0) {
        auto& c = Dibujo_Actual.Cn;
        const int a = punto(x0, 0, z), b = punto(x0 + 10, 0, z), e = punto(x0 + 10, 10, z), f = punto(x0, 10, z);
        c.NoPoli++;
        c.Cn.ReDimPreserve(c.NoPoli);
        auto& r = c.Cn[c.NoPoli];
        r.nVer = 5;
        r.Ver.ReDim(5);
        r.Ver[1] = a, r.Ver[2] = b, r.Ver[3] = e, r.Ver[4] = f, r.Ver[5] = a;
        r.Capa = 1;
        return c.NoPoli;
    }
    static double longitud(int pol) {
        const auto& d = Dibujo_Actual;
        const auto& r = d.Cn.Cn[pol];
        double l = 0;
        for (int k = 2; k <= r.nVer; ++k)
            l += std::hypot(d.Pt.X[r.Ver[k]] - d.Pt.X[r.Ver[k - 1]], d.Pt.Y[r.Ver[k]] - d.Pt.Y[r.Ver[k - 1]]);
        return l;
    }
    // The polyline whose first vertex lies at (x, y); 0 when none.
    static int empieza_en(double x, double y) {
        const auto& d = Dibujo_Actual;
        for (int i = 1; i <= d.Cn.NoPoli; ++i) {
            const int v = d.Cn.Cn[i].Ver[1];
            if (std::fabs(d.Pt.X[v] - x) < 1e-9 && std::fabs(d.Pt.Y[v] - y) < 1e-9) return i;
        }
        return 0;
    }
};

TEST_F(Recorte, CasosDeUnCuadrado) {
    for (double x0 : {0.0, 32500000.0}) {  // zone-prefixed eastings too
        vlm::Estado_Reinicia();
        puntos(0, 2);
        Dibujo_Actual.Cp.Capas[2].activa = VFalse;
        const int borde = punto(x0 + 10, 5.002, 7, "BORDE");  // a survey point on the outline
        const int dentro_apagado = punto(x0 + 5, 9, 0, "", 2);
        const int clip = cuadrado(x0);
        linea({{x0 - 5, 5}, {x0 + 15, 5}});           // crosses twice
        linea({{x0 + 2, 2}, {x0 + 3, 3}});            // wholly inside
        linea({{x0 + 20, 0}, {x0 + 30, 0}});          // wholly outside
        linea({{x0 - 5, -5}, {x0 + 5, 5}});           // through the outline's corner
        linea({{x0 - 5, 7}, {x0 + 15, 7}}, 2);        // layer off
        std::int32_t p = clip, nuevo = 0;
        Recorta_Elimina_Interior_Pol(p, false, &nuevo);
        ASSERT_TRUE(informes.empty()) << informes.front();
        auto& d = Dibujo_Actual;
        EXPECT_EQ(p, d.Cn.NoPoli);
        // Kept: the two outside stretches of the crossing line, the outside
        // line, the corner line's outside part, the line on the layer off.
        const int a = empieza_en(x0 - 5, 5), b = empieza_en(x0 + 10, 5.002);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0) << "the second piece starts at the reused survey point";
        EXPECT_NEAR(longitud(a), 5, 1e-9);
        EXPECT_NEAR(longitud(b), 5, 0.01);
        EXPECT_GT(empieza_en(x0 + 20, 0), 0);
        EXPECT_GT(empieza_en(x0 - 5, 7), 0);
        const int esquina = empieza_en(x0 - 5, -5);
        ASSERT_GT(esquina, 0);
        EXPECT_NEAR(longitud(esquina), std::hypot(5, 5), 1e-9);
        EXPECT_EQ(d.Cn.NoPoli, 6);  // clip + 5 pieces; the inside line is gone
        EXPECT_EQ(empieza_en(x0 + 2, 2), 0);
        // The survey point keeps its code and description; the point on the layer off stays.
        bool visto = false;
        for (int i = 1; i <= d.Pt.nPtos; ++i) {
            if (d.Pt.Codigo[i] == "BORDE") {
                visto = true;
                EXPECT_EQ(d.Pt.Inform[i], "Inf" + std::to_string(borde));
            }
            EXPECT_NE(d.Pt.Codigo[i], "borrar-i");
        }
        EXPECT_TRUE(visto);
        (void)dentro_apagado;
        EXPECT_EQ(std::count(d.Pt.X.begin() + 1, d.Pt.X.end(), x0 + 5), 1);  // (x0+5, 9) on the layer off
        // The clipping polyline passes through the new crossing (-5,5)-(0,5) at (x0, 5).
        const auto& c = d.Cn.Cn[nuevo];
        ASSERT_EQ(c.Ver[1], c.Ver[c.nVer]);
        bool pasa = false;
        for (int k = 1; k <= c.nVer; ++k)
            if (d.Pt.X[c.Ver[k]] == x0 && std::fabs(d.Pt.Y[c.Ver[k]] - 5) < 1e-9) {
                pasa = true;
                EXPECT_EQ(d.Pt.Codigo[c.Ver[k]], "Rec");
                EXPECT_EQ(d.Pt.Inform[c.Ver[k]], "Recortado");
            }
        EXPECT_TRUE(pasa);
        EXPECT_EQ(c.nVer, 6);  // the reused survey point is not inserted
    }
}

TEST_F(Recorte, NoCerradaYVariante3D) {
    puntos(0, 1);
    const int abierta = linea({{0, 0}, {10, 0}, {10, 10}});
    std::int32_t p = abierta;
    Recorta_Elimina_Interior_Pol(p, false);
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "La polilinea nº 1 no está cerrada ");
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);

    vlm::Estado_Reinicia();
    puntos(0, 1);
    const int clip = cuadrado(0, 100);
    linea({{-5, 5}, {15, 5}});
    p = clip;
    Recorta_Elimina_Interior_Pol(p, true);
    const auto& d = Dibujo_Actual;
    const int a = empieza_en(-5, 5);
    ASSERT_GT(a, 0);
    const auto& r = d.Cn.Cn[a];
    EXPECT_EQ(d.Pt.z[r.Ver[r.nVer]], 100);  // the crossing's height on the clipping polyline
}

TEST_F(Recorte, UnAbortoDejaElDibujoComoEstaba) {
    puntos(0, 1);
    const int clip = cuadrado();
    for (int i = 0; i < 300; ++i) linea({{-5, 0.01 * i + 1}, {15, 0.01 * i + 1}});
    const auto pt = Dibujo_Actual.Pt;
    const auto cn = Dibujo_Actual.Cn;
    int preguntas = 0, finales = 0;
    vlm::servicio_proceso().Pregunta_Abortar = [&](const std::string&, long, long) { return ++preguntas == 3; };
    vlm::servicio_proceso().Finaliza = [&] { ++finales; };
    std::int32_t p = clip;
    Recorta_Elimina_Interior_Pol(p, false);
    EXPECT_EQ(preguntas, 3);
    EXPECT_EQ(finales, 1);  // the busy state ends on the abort too
    EXPECT_TRUE(Dibujo_Actual.Pt == pt);
    EXPECT_TRUE(Dibujo_Actual.Cn == cn);
}

// The random polylines of data/recorte_shapely.py, whose shapely difference
// leaves 49484.877241 m in 676 stretches (also 32 500 000 m east).
TEST_F(Recorte, ComoShapelyEnPolilineasAlAzar) {
    for (double off : {0.0, 32500000.0}) {
        vlm::Estado_Reinicia();
        puntos(0, 1);
        std::uint64_t estado = 12345;
        auto azar = [&] {
            estado = (estado * 1103515245 + 12345) % 2147483648ull;
            return static_cast<double>(estado) / 2147483648.0;
        };
        const std::pair<double, double> contorno[] = {{0, 0},    {40, -10}, {100, 0}, {110, 50},
                                                      {100, 100}, {50, 80},  {0, 100}, {-10, 50}};
        auto& c = Dibujo_Actual.Cn;
        c.NoPoli = 1;
        c.Cn.ReDim(1);
        c.Cn[1].nVer = 9;
        c.Cn[1].Ver.ReDim(9);
        for (int k = 0; k < 8; ++k) c.Cn[1].Ver[k + 1] = punto(contorno[k].first + off, contorno[k].second);
        c.Cn[1].Ver[9] = c.Cn[1].Ver[1];
        c.Cn[1].Capa = 1;
        for (int i = 0; i < 300; ++i) {
            double x[4], y[4];
            for (int k = 0; k < 4; ++k) x[k] = off + azar() * 200 - 50, y[k] = azar() * 200 - 50;
            linea({{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}, {x[3], y[3]}});
        }
        std::int32_t p = 1, nuevo = 0;
        Recorta_Elimina_Interior_Pol(p, false, &nuevo);
        ASSERT_TRUE(informes.empty());
        EXPECT_EQ(nuevo, 1);
        double total = 0;
        for (int i = 2; i <= Dibujo_Actual.Cn.NoPoli; ++i) total += longitud(i);
        EXPECT_NEAR(total, 49484.877241, 0.01) << off;  // crossings within 1 cm of an end snap to it
        EXPECT_EQ(Dibujo_Actual.Cn.NoPoli - 1, 676) << off;
    }
}

// Polylines that meet the outline of the square (0,0)-(10,10) without
// crossing it, against data/recorte_casos_shapely.py: what is left and in
// how many polylines. "Shares" puts the square's own corner points in the
// polyline where it passes them, as neighbouring parcels do.
TEST_F(Recorte, ComoShapelyDondeTocaElContornoSinCruzarlo) {
    const struct {
        const char* nombre;
        std::vector<std::pair<double, double>> v;
        bool comparte;
        double largo;
        int polilineas;
    } casos[] = {
        {"vecina", {{10, 0}, {15, 0}, {15, 10}, {10, 10}, {10, 0}}, true, 20, 1},
        {"vecina propia", {{10, 0}, {15, 0}, {15, 10}, {10, 10}, {10, 0}}, false, 20, 1},
        {"toca", {{12, 2}, {10, 5}, {12, 8}}, false, 7.211103, 1},
        {"esquina", {{-2, 2}, {0, 0}, {2, -2}}, false, 5.656854, 1},
        {"esquina compartida", {{-2, 2}, {0, 0}, {2, -2}}, true, 5.656854, 1},
        {"diagonal", {{-2, -2}, {12, 12}}, false, 5.656854, 2},
        {"solape", {{-2, 0}, {4, 0}, {4, -2}}, false, 4, 2},
        {"lado", {{-2, 10}, {12, 10}}, false, 4, 2},
        {"cuerda", {{0, 0}, {5, 4}, {10, 10}}, true, 0, 0},
        {"dentro y fuera", {{5, 5}, {10, 5}, {10, 8}, {14, 8}}, false, 4, 1},
    };
    for (const auto& k : casos) {
        vlm::Estado_Reinicia();
        puntos(0, 1);
        const int clip = cuadrado();
        auto& d = Dibujo_Actual;
        const int l = ++d.Cn.NoPoli;
        d.Cn.Cn.ReDimPreserve(l);
        auto& r = d.Cn.Cn[l];
        r.nVer = static_cast<int>(k.v.size());
        r.Ver.ReDim(r.nVer);
        r.Capa = 1;
        for (int j = 0; j < r.nVer; ++j) {
            const auto [x, y] = k.v[static_cast<std::size_t>(j)];
            int q = 0;
            for (int c = 1; k.comparte && c <= 4; ++c) {
                const int e = d.Cn.Cn[clip].Ver[c];
                if (d.Pt.X[e] == x && d.Pt.Y[e] == y) q = e;
            }
            d.Cn.Cn[l].Ver[j + 1] = q ? q : punto(x, y);
        }
        std::int32_t p = clip, nuevo = 0;
        Recorta_Elimina_Interior_Pol(p, false, &nuevo);
        ASSERT_TRUE(informes.empty()) << k.nombre;
        EXPECT_EQ(nuevo, 1) << k.nombre;
        EXPECT_EQ(d.Cn.NoPoli - 1, k.polilineas) << k.nombre;
        double total = 0;
        for (int i = 2; i <= d.Cn.NoPoli; ++i) total += longitud(i);
        EXPECT_NEAR(total, k.largo, 1e-6) << k.nombre;
        EXPECT_NEAR(longitud(nuevo), 40, 1e-9) << k.nombre;  // the square itself stays whole
    }
}

// A vertex given twice in the clipping polyline: the crossing on the edge
// after it goes after both copies, with no spur back along the edge.
TEST_F(Recorte, UnVerticeRepetidoDeLaRecortadoraNoDejaEspolon) {
    puntos(0, 1);
    const int clip = cuadrado();
    auto& d = Dibujo_Actual;
    {
        auto& r = d.Cn.Cn[clip];
        const std::vector<int> v(r.Ver.begin() + 1, r.Ver.end());
        r.nVer = 6;
        r.Ver.ReDim(6);
        r.Ver[1] = v[0], r.Ver[2] = v[1], r.Ver[3] = v[1], r.Ver[4] = v[2], r.Ver[5] = v[3], r.Ver[6] = v[4];
    }
    linea({{5, 3}, {15, 3}});  // crosses the right side, the edge leaving the repeated (10, 0)
    std::int32_t p = clip, nuevo = 0;
    Recorta_Elimina_Interior_Pol(p, false, &nuevo);
    ASSERT_TRUE(informes.empty());
    const auto& c = d.Cn.Cn[nuevo];
    ASSERT_EQ(c.nVer, 7);
    EXPECT_NEAR(longitud(nuevo), 40, 1e-9);
    EXPECT_EQ(d.Pt.X[c.Ver[4]], 10);
    EXPECT_NEAR(d.Pt.Y[c.Ver[4]], 3, 1e-9);
    EXPECT_EQ(d.Pt.Codigo[c.Ver[4]], "Rec");
}

// Arc and circle records (a circle by centre and point, by a diameter, by
// three points, an arc by three points) clipped by the rectangle
// (10,-5)-(30,5), near the origin and 700 km east, 4400 km north. The true
// circle of radius 20 about (0, 0) meets the rectangle at (sqrt(375), +-5):
// what is left runs along the curve (its vertices within the chord's sag of
// 10 grads, 0.062 m, of the circle) and ends there; its length is the arc's
// (the circle less 2 asin(1/4) at the centre, the quarter from north to east
// less asin(1/4)) to the chords' 0.1 %. No record keeps a type code its
// vertex count does not fit, and a circle wholly outside stays a record.
TEST_F(Recorte, ArcosYCirculosSeRecortanPorSuCurva) {
    const double R = 20, x5 = std::sqrt(375.0), giro = std::asin(0.25);
    const double q = R / std::sqrt(2.0);
    struct Caso {
        const char* nombre;
        int tipo;
        std::vector<std::pair<double, double>> definicion;
        double largo;                                  // left outside, along the curve
        std::vector<std::pair<double, double>> extremos;  // the ends of what is left
    };
    const double dos_pi = 2 * std::acos(-1.0);
    const std::vector<Caso> casos = {
        {"centre and point", 2, {{0, 0}, {20, 0}}, R * (dos_pi - 2 * giro), {{x5, 5}, {x5, -5}}},
        {"diameter", 4, {{-20, 0}, {20, 0}}, R * (dos_pi - 2 * giro), {{x5, 5}, {x5, -5}}},
        {"three points", 5, {{0, 20}, {20, 0}, {0, -20}}, R * (dos_pi - 2 * giro), {{x5, 5}, {x5, -5}}},
        {"arc", 3, {{0, 20}, {q, q}, {20, 0}}, R * (dos_pi / 4 - giro), {{0, 20}, {x5, 5}}},
        {"arc drawn backwards", 3, {{20, 0}, {q, q}, {0, 20}}, R * (dos_pi / 4 - giro), {{0, 20}, {x5, 5}}},
    };
    for (const double lejos : {0.0, 1.0})
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + (lejos ? " far" : ""));
            const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
            vlm::Estado_Reinicia();
            puntos(0, 1);
            std::vector<std::pair<double, double>> def;
            for (auto [x, y] : c.definicion) def.push_back({X0 + x, Y0 + y});
            auto& d = Dibujo_Actual;
            int curva = 0;
            if (def.size() == 2) curva = linea({def[0], def[1]});
            else curva = linea({def[0], def[1], def[2]});
            d.Cn.Cn[curva].Ver[0] = c.tipo;
            const int fuera = linea({{X0 + 100, Y0 + 100}, {X0 + 110, Y0 + 100}});  // a circle far from the outline
            d.Cn.Cn[fuera].Ver[0] = 2;
            const int rect = linea({{X0 + 10, Y0 - 5}, {X0 + 30, Y0 - 5}, {X0 + 30, Y0 + 5}, {X0 + 10, Y0 + 5}});
            auto& r = d.Cn.Cn[rect];
            r.nVer = 5;
            r.Ver.ReDimPreserve(5);
            r.Ver[5] = r.Ver[1];
            std::int32_t p = rect, nuevo = 0;
            Recorta_Elimina_Interior_Pol(p, false, &nuevo);
            ASSERT_TRUE(informes.empty()) << informes.front();
            double largo = 0;
            std::vector<std::pair<double, double>> extremos;
            int registros = 0;
            for (int i = 1; i <= d.Cn.NoPoli; ++i) {
                if (i == nuevo) continue;
                const auto& l = d.Cn.Cn[i];
                const int t = l.Ver[0];
                if (t >= 2 && t <= 5) {
                    ++registros;
                    EXPECT_EQ(l.nVer, t == 2 || t == 4 ? 2 : 3) << "type " << t;
                    EXPECT_DOUBLE_EQ(d.Pt.X[l.Ver[1]], X0 + 100);  // the one far away
                    continue;
                }
                largo += longitud(i);
                for (int k = 1; k <= l.nVer; ++k) {
                    const double x = d.Pt.X[l.Ver[k]] - X0, y = d.Pt.Y[l.Ver[k]] - Y0;
                    EXPECT_NEAR(std::hypot(x, y), R, 0.062) << k;
                    EXPECT_FALSE(x > 10 + 1e-6 && std::fabs(y) < 5 - 1e-6) << "inside at " << x << " " << y;
                }
                const auto& P0 = d.Pt;
                const bool cerrada = l.Ver[1] == l.Ver[l.nVer];
                if (!cerrada)
                    for (int k : {1, l.nVer}) extremos.push_back({P0.X[l.Ver[k]] - X0, P0.Y[l.Ver[k]] - Y0});
            }
            EXPECT_EQ(registros, 1);
            EXPECT_NEAR(largo, c.largo, 0.002 * c.largo);
            // What is left is one line, in pieces meeting end to end where
            // a closed curve started; its free ends are where the curve
            // meets the outline (on the outline itself, within the sag along it).
            for (std::size_t i = 0; i < extremos.size(); ++i)
                for (std::size_t j = i + 1; j < extremos.size(); ++j)
                    if (std::hypot(extremos[i].first - extremos[j].first, extremos[i].second - extremos[j].second) < 1e-9) {
                        extremos.erase(extremos.begin() + static_cast<std::ptrdiff_t>(j));
                        extremos.erase(extremos.begin() + static_cast<std::ptrdiff_t>(i));
                        i = static_cast<std::size_t>(-1);
                        break;
                    }
            ASSERT_EQ(extremos.size(), c.extremos.size());
            for (auto [x, y] : c.extremos) {
                double mejor = 1e300;
                for (auto [a, b] : extremos) mejor = std::min(mejor, std::hypot(a - x, b - y));
                EXPECT_LT(mejor, 0.062) << x << " " << y;
            }
        }
}

// A circle record is a closed outline: a line at distance h from its
// centre keeps what lies outside the circle, ending on the chord's ends
// (x = ±sqrt(R² - h²)), swept across h = R; the points inside go, the
// circle keeps its defining points (a centre too) and its record.
TEST_F(Recorte, UnCirculoRecortaPorSuCurva) {
    const double R = 20;
    struct Tipo { int tipo; std::vector<std::pair<double, double>> def; };
    const std::vector<Tipo> tipos = {
        {2, {{0, 0}, {20, 0}}}, {4, {{-20, 0}, {20, 0}}}, {5, {{0, 20}, {20, 0}, {0, -20}}}};
    for (const double lejos : {0.0, 1.0})
        for (const Tipo& c : tipos)
            for (const double h : {0.0, 7.5, 19.0, 19.999, 20.001, 25.0}) {
                SCOPED_TRACE("type " + std::to_string(c.tipo) + " h " + std::to_string(h) + (lejos ? " far" : ""));
                const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
                vlm::Estado_Reinicia();
                puntos(0, 1);
                auto& d = Dibujo_Actual;
                int circulo = 0;
                if (c.def.size() == 2)
                    circulo = linea({{X0 + c.def[0].first, Y0 + c.def[0].second}, {X0 + c.def[1].first, Y0 + c.def[1].second}});
                else
                    circulo = linea({{X0 + c.def[0].first, Y0 + c.def[0].second},
                                     {X0 + c.def[1].first, Y0 + c.def[1].second},
                                     {X0 + c.def[2].first, Y0 + c.def[2].second}});
                d.Cn.Cn[circulo].Ver[0] = c.tipo;
                const udt_Conexion registro = d.Cn.Cn[circulo];
                const int cruza = linea({{X0 - 30, Y0 + h}, {X0 + 30, Y0 + h}});
                const int dentro = punto(X0 + 3, Y0 - 4);
                const int fuera = punto(X0 + 18, Y0 - 18);
                std::int32_t p = circulo;
                Recorta_Elimina_Interior_Pol(p, false);
                ASSERT_TRUE(informes.empty()) << informes.front();
                const std::vector<double> cortes = h < R ? std::vector<double>{-std::sqrt(R * R - h * h), std::sqrt(R * R - h * h)}
                                                       : std::vector<double>{};
                // The circle: its record as it was.
                int registros = 0;
                std::vector<std::pair<double, double>> tramos;  // each line's x from, x to
                for (int i = 1; i <= d.Cn.NoPoli; ++i) {
                    const auto& l = d.Cn.Cn[i];
                    if (l.Ver[0] == c.tipo) {
                        ++registros;
                        ASSERT_EQ(l.nVer, registro.nVer);
                        for (int k = 1; k <= l.nVer; ++k) {
                            EXPECT_DOUBLE_EQ(d.Pt.X[l.Ver[k]], d.Pt.X[registro.Ver[k]]);
                            EXPECT_DOUBLE_EQ(d.Pt.Y[l.Ver[k]], d.Pt.Y[registro.Ver[k]]);
                        }
                        continue;
                    }
                    ASSERT_EQ(l.nVer, 2) << i;
                    double a = d.Pt.X[l.Ver[1]] - X0, b = d.Pt.X[l.Ver[2]] - X0;
                    EXPECT_NEAR(d.Pt.Y[l.Ver[1]] - Y0, h, 1e-6);
                    EXPECT_NEAR(d.Pt.Y[l.Ver[2]] - Y0, h, 1e-6);
                    tramos.push_back({std::min(a, b), std::max(a, b)});
                }
                EXPECT_EQ(registros, 1);
                std::sort(tramos.begin(), tramos.end());
                if (cortes.empty()) {
                    ASSERT_EQ(tramos.size(), 1u);
                    EXPECT_DOUBLE_EQ(tramos[0].first, -30);
                    EXPECT_DOUBLE_EQ(tramos[0].second, 30);
                } else {
                    ASSERT_EQ(tramos.size(), 2u);
                    EXPECT_NEAR(tramos[0].first, -30, 1e-9);
                    EXPECT_NEAR(tramos[0].second, cortes[0], 1e-6);
                    EXPECT_NEAR(tramos[1].first, cortes[1], 1e-6);
                    EXPECT_NEAR(tramos[1].second, 30, 1e-9);
                }
                (void)cruza;
                // The loose point inside went, the one outside stayed.
                int quedan_dentro = 0, quedan_fuera = 0;
                for (int g = 1; g <= d.Pt.nPtos; ++g) {
                    if (d.Pt.X[g] == X0 + 3 && d.Pt.Y[g] == Y0 - 4) ++quedan_dentro;
                    if (d.Pt.X[g] == X0 + 18 && d.Pt.Y[g] == Y0 - 18) ++quedan_fuera;
                }
                (void)dentro, (void)fuera;
                EXPECT_EQ(quedan_dentro, 0);
                EXPECT_EQ(quedan_fuera, 1);
            }
}

// A record whose curve is nowhere inside the outline, though its defining
// points are a line across it: a circle by centre and point about the
// outline (its centre inside, its radius crossing), a circle through three
// points about it (two of its chords crossing), an arc bulging past it (its
// chords crossing). Each stays as drawn, the same points, centre and all; a
// loose point inside still goes.
TEST_F(Recorte, UnaCurvaQueNoEntraEnElContornoQuedaEntera) {
    struct Caso {
        const char* nombre;
        int tipo;
        std::vector<std::pair<double, double>> definicion, contorno;
    };
    const std::vector<Caso> casos = {
        {"circle about it", 2, {{0, 0}, {20, 0}}, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}},
        {"three-point circle about it", 5, {{0, 20}, {20, 0}, {0, -20}}, {{-10, -14}, {14, -14}, {14, 14}, {-10, 14}}},
        // About (0, -40), radius 50: 9.75 high at x = +-5, its chords 8.33.
        {"arc over it", 3, {{-30, 0}, {0, 10}, {30, 0}}, {{-5, -5}, {5, -5}, {5, 9}, {-5, 9}}},
    };
    for (const double lejos : {0.0, 1.0})
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(k.nombre) + (lejos ? " far" : ""));
            const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
            vlm::Estado_Reinicia();
            puntos(0, 1);
            auto& d = Dibujo_Actual;
            auto& c = d.Cn;
            c.NoPoli = 1;
            c.Cn.ReDim(1);
            c.Cn[1].nVer = static_cast<int>(k.definicion.size());
            c.Cn[1].Ver.ReDim(c.Cn[1].nVer);
            c.Cn[1].Capa = 1;
            for (std::size_t i = 0; i < k.definicion.size(); ++i)
                c.Cn[1].Ver[i + 1] = punto(X0 + k.definicion[i].first, Y0 + k.definicion[i].second);
            c.Cn[1].Ver[0] = k.tipo;
            punto(X0 + 1, Y0 + 1);  // loose, inside
            const auto& v = k.contorno;
            const int rect = linea({{X0 + v[0].first, Y0 + v[0].second}, {X0 + v[1].first, Y0 + v[1].second},
                                    {X0 + v[2].first, Y0 + v[2].second}, {X0 + v[3].first, Y0 + v[3].second}});
            auto& r = c.Cn[rect];
            r.nVer = 5;
            r.Ver.ReDimPreserve(5);
            r.Ver[5] = r.Ver[1];
            std::int32_t p = rect, nuevo = 0;
            Recorta_Elimina_Interior_Pol(p, false, &nuevo);
            ASSERT_TRUE(informes.empty()) << informes.front();
            EXPECT_EQ(c.NoPoli, 2);
            if (c.NoPoli != 2) continue;
            const auto& e = c.Cn[nuevo == 1 ? 2 : 1];
            EXPECT_EQ(e.Ver[0], k.tipo);
            EXPECT_EQ(e.nVer, static_cast<int>(k.definicion.size()));
            if (e.nVer != static_cast<int>(k.definicion.size())) continue;
            for (std::size_t i = 0; i < k.definicion.size(); ++i) {
                EXPECT_DOUBLE_EQ(d.Pt.X[e.Ver[i + 1]], X0 + k.definicion[i].first) << i;
                EXPECT_DOUBLE_EQ(d.Pt.Y[e.Ver[i + 1]], Y0 + k.definicion[i].second) << i;
            }
            EXPECT_EQ(d.Pt.nPtos, static_cast<int>(k.definicion.size()) + 4);
            for (int q = 1; q <= d.Pt.nPtos; ++q)
                EXPECT_FALSE(d.Pt.X[q] == X0 + 1 && d.Pt.Y[q] == Y0 + 1) << q;
        }
}

// ---- Trimming -------------------------------------------------------------------

// A pick on the line or 1 to 3 pixels off it (0.45 m a pixel), either side,
// near the origin and far from it: the new ends are where the cutting line
// crosses the polyline (worked by hand), on the polyline. The cutting lines
// run oblique, so a crossing looked for from the click lands off the line.
TEST_F(Recorte, RecortarPorUnClicJuntoALaLinea) {
    for (const double lejos : {0.0, 1.0})
        for (const double fuera : {0.0, 0.45, -0.45, 0.9, -0.9, 1.35, -1.35}) {
            SCOPED_TRACE(std::to_string(fuera) + (lejos ? " far" : ""));
            const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
            vlm::Estado_Reinicia();
            puntos(0, 1);
            const int P = linea({{X0, Y0}, {X0 + 30, Y0}});
            // y = 2 (x - 5) and y = -2 (x - 25): across the line at x 5 and 25.
            const int B = linea({{X0 + 2.5, Y0 - 5}, {X0 + 7.5, Y0 + 5}, {X0 + 22.5, Y0 + 5}, {X0 + 27.5, Y0 - 5}});
            Recortar(B, P, X0 + 12, Y0 + fuera, 1);
            const auto& d = Dibujo_Actual;
            ASSERT_EQ(d.Cn.NoPoli, 3);
            const auto& a = d.Cn.Cn[P];
            const auto& b = d.Cn.Cn[3];
            ASSERT_EQ(a.nVer, 2);
            ASSERT_EQ(b.nVer, 2);
            EXPECT_NEAR(d.Pt.X[a.Ver[2]] - X0, 5, 1e-6);
            EXPECT_NEAR(d.Pt.Y[a.Ver[2]] - Y0, 0, 1e-6);
            EXPECT_NEAR(d.Pt.X[b.Ver[1]] - X0, 25, 1e-6);
            EXPECT_NEAR(d.Pt.Y[b.Ver[1]] - Y0, 0, 1e-6);
        }
}

// An arc record trimmed, and a circle record cutting: each along its curve.
// The circle of radius 10 about (0, 0) meets the line y = 6 at x = +-8; the
// quarter arc from north to east of radius 10 about (0, 0) meets x = 6 at
// y = 8. The sag of a 10-grad chord at radius 10 is 0.031 m.
TEST_F(Recorte, RecortarUnArcoOConUnCirculo) {
    const double q = 10 / std::sqrt(2.0);
    {
        vlm::Estado_Reinicia();
        puntos(0, 1);
        const int P = linea({{-20, 6}, {20, 6}});
        const int B = linea({{0, 0}, {10, 0}});
        Dibujo_Actual.Cn.Cn[B].Ver[0] = 2;
        Recortar(B, P, 1, 6, 1);
        const auto& d = Dibujo_Actual;
        ASSERT_EQ(d.Cn.NoPoli, 3);
        EXPECT_NEAR(d.Pt.X[d.Cn.Cn[P].Ver[2]], -8, 0.031);
        EXPECT_NEAR(d.Pt.X[d.Cn.Cn[3].Ver[1]], 8, 0.031);
        // The cutting circle stays the record it was.
        EXPECT_EQ(d.Cn.Cn[B].Ver[0], 2);
        EXPECT_EQ(d.Cn.Cn[B].nVer, 2);
    }
    {
        vlm::Estado_Reinicia();
        puntos(0, 1);
        const int P = linea({{0, 10}, {q, q}, {10, 0}});
        Dibujo_Actual.Cn.Cn[P].Ver[0] = 3;
        const int B = linea({{6, -20}, {6, 20}});
        // A pick on the curve near its north end, west of the cut.
        Recortar(B, P, 10 * std::sin(0.2), 10 * std::cos(0.2), 1);
        const auto& d = Dibujo_Actual;
        const auto& r = d.Cn.Cn[P];
        EXPECT_EQ(r.Ver[0], 0);
        ASSERT_GE(r.nVer, 2);
        EXPECT_NEAR(d.Pt.X[r.Ver[1]], 6, 1e-6);
        EXPECT_NEAR(d.Pt.Y[r.Ver[1]], 8, 0.031);
        EXPECT_NEAR(d.Pt.X[r.Ver[r.nVer]], 10, 1e-9);
        EXPECT_NEAR(d.Pt.Y[r.Ver[r.nVer]], 0, 1e-9);
        for (int k = 1; k <= r.nVer; ++k)
            EXPECT_NEAR(std::hypot(d.Pt.X[r.Ver[k]], d.Pt.Y[r.Ver[k]]), 10, 0.031) << k;
    }
    {
        // A cutting line the arc never meets: nothing cut, the arc stays its record.
        vlm::Estado_Reinicia();
        puntos(0, 1);
        const int P = linea({{0, 10}, {q, q}, {10, 0}});
        Dibujo_Actual.Cn.Cn[P].Ver[0] = 3;
        const int B = linea({{20, -20}, {20, 20}});
        const int n0 = Dibujo_Actual.Pt.nPtos;
        Recortar(B, P, q, q, 1);
        EXPECT_EQ(Dibujo_Actual.Cn.Cn[P].Ver[0], 3);
        EXPECT_EQ(Dibujo_Actual.Cn.Cn[P].nVer, 3);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n0);
    }
}

TEST_F(Recorte, RecortarEntreDosCortesOUnoSolo) {
    puntos(0, 1);
    const int P = linea({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    const int B = linea({{5, -5}, {5, 5}, {25, 5}, {25, -5}});
    Recortar(B, P, 7, 0, 1);  // both sides crossed: split
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 3);
    const auto& d = Dibujo_Actual;
    auto xs = [&](int pol) {
        std::vector<double> r;
        for (int k = 1; k <= d.Cn.Cn[pol].nVer; ++k) r.push_back(d.Pt.X[d.Cn.Cn[pol].Ver[k]]);
        return r;
    };
    EXPECT_EQ(xs(P), (std::vector<double>{0, 5}));
    EXPECT_EQ(xs(3), (std::vector<double>{25, 30}));
    EXPECT_EQ(d.Cn.Cn[3].Ver[0], 0);
    EXPECT_EQ(d.Cn.Cn[3].Capa, d.Cn.Cn[P].Capa);
    // The point at 10 went; the one at 20 stays (only the first dropped vertex is looked at).
    EXPECT_EQ(std::count(d.Pt.X.begin() + 1, d.Pt.X.end(), 10.0), 0);
    EXPECT_EQ(std::count(d.Pt.X.begin() + 1, d.Pt.X.end(), 20.0), 1);
    // The cutting polyline is untouched and picking it does nothing.
    EXPECT_EQ(d.Cn.Cn[B].nVer, 4);
    Recortar(B, B, 5, 0, 1);
    EXPECT_EQ(d.Cn.Cn[B].nVer, 4);
}

TEST_F(Recorte, RecortarUnLado) {
    puntos(0, 1);
    const int P = linea({{0, 0}, {10, 0}, {20, 0}});
    const int B = linea({{5, -5}, {5, 5}});
    Recortar(B, P, 2, 0, 1);  // the crossing lies between the pick and the end
    const auto& d = Dibujo_Actual;
    const auto& r = d.Cn.Cn[P];
    ASSERT_EQ(r.nVer, 3);
    EXPECT_EQ(d.Pt.X[r.Ver[1]], 5);
    EXPECT_EQ(d.Pt.X[r.Ver[3]], 20);
    EXPECT_EQ(std::count(d.Pt.X.begin() + 1, d.Pt.X.end(), 0.0), 0);  // the first vertex's point went
}

TEST_F(Recorte, UnPuntoCompartidoNoSeBorra) {
    puntos(0, 1);
    const int P = linea({{0, 0}, {10, 0}});
    const int B = linea({{5, -5}, {5, 5}});
    const int otra = linea({{0, 0}, {0, 10}});
    Dibujo_Actual.Cn.Cn[otra].Ver[1] = Dibujo_Actual.Cn.Cn[P].Ver[1];  // shares (0, 0)
    const int antes = Dibujo_Actual.Pt.nPtos;
    Recortar(B, P, 2, 0, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes + 1);  // the crossing made, nothing deleted
    EXPECT_TRUE(Punto_en_Otra_Polilinea(P, Dibujo_Actual.Cn.Cn[otra].Ver[1]));
}

// Outlines whose boundary touches itself: two squares meeting at a corner,
// a bow-tie (its edges crossing), a square with a hole that touches its outer
// ring at a vertex. Lines across each swept over every vertex's height, and
// diagonals and verticals through the touching vertex, near the origin and
// 700 km east: what is left outside is shapely's difference of the line and
// the outline's valid area (its even-odd faces), by length and to a
// micrometre by Hausdorff distance.
TEST_F(Recorte, ContornosQueSeTocanASiMismosComoShapely) {
    using P2 = std::array<double, 2>;
    using Linea = std::vector<P2>;
    const std::vector<std::pair<const char*, Linea>> contornos = {
        {"corner", {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}, {0, 0}}},
        {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}},
        {"touching hole", {{0, 0}, {10, 0}, {5, 5}, {15, 5}, {10, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}},
    };
    // Lines across at heights between the vertices' and at 2 and 5 cm either
    // side of each vertex's height (within 5 mm a line runs along the
    // outline by the program's tolerance, and is not shapely's question).
    std::vector<Linea> lineas;
    for (const double y : {-1.0, 2.5, 7.5, 15.0, 21.0}) lineas.push_back({{-5, y}, {25, y}});
    for (const double y0 : {0.0, 5.0, 10.0, 20.0})
        for (const double e : {0.0, 0.02, -0.02, 0.05, -0.05}) lineas.push_back({{-5, y0 + e}, {25, y0 + e}});
    for (const Linea& l : std::vector<Linea>{{{-5, -5}, {25, 25}},    // through the corner and the bow-tie's middle
                                             {{0, 20}, {20, 0}},      // the other diagonal
                                             {{10, -5}, {10, 25}},    // the touching vertex's vertical
                                             {{5, -5}, {5, 25}}, {{10.02, -5}, {10.02, 25}}})
        lineas.push_back(l);
    auto num = [](double v) {
        std::ostringstream o;
        o.imbue(std::locale::classic());
        o.precision(17);
        o << v;
        return o.str();
    };
    auto py_lista = [&](const Linea& v) {
        std::string r = "[";
        for (const auto& p : v) r += "(" + num(p[0]) + "," + num(p[1]) + "),";
        return r + "]";
    };
    std::string py =
        "from shapely.geometry import Polygon, LineString, MultiLineString\n"
        "from shapely.validation import make_valid\n"
        "from shapely.ops import unary_union\n"
        "def area(o):\n"
        "    v = make_valid(Polygon(o))\n"
        "    partes = getattr(v, 'geoms', [v])\n"
        "    return unary_union([g for g in partes if g.geom_type in ('Polygon', 'MultiPolygon')])\n"
        "def caso(o, l, nuestras):\n"
        "    e = LineString(l).difference(area(o))\n"
        "    n = MultiLineString(nuestras) if nuestras else None\n"
        "    if e.is_empty or n is None: h = 0 if (e.is_empty and n is None) else 1e9\n"
        "    else: h = e.hausdorff_distance(n)\n"
        "    print('%.9f %.9f' % (e.length, h))\n";
    std::vector<std::string> nombres;
    std::vector<double> largos;
    for (const double lejos : {0.0, 1.0})
        for (const auto& [nombre, o] : contornos)
            for (const Linea& l : lineas) {
                const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
                vlm::Estado_Reinicia();
                puntos(0, 1);
                auto& d = Dibujo_Actual;
                // The outline's own points, shared where it touches itself.
                auto& c = d.Cn;
                c.NoPoli++;
                c.Cn.ReDimPreserve(c.NoPoli);
                const int contorno = c.NoPoli;
                auto& r = c.Cn[contorno];
                r.nVer = static_cast<int>(o.size());
                r.Ver.ReDim(r.nVer);
                for (std::size_t k = 0; k < o.size(); ++k) {
                    int q = 0;
                    for (std::size_t j = 0; j < k && q == 0; ++j)
                        if (o[j] == o[k]) q = r.Ver[j + 1];
                    r.Ver[k + 1] = q ? q : punto(X0 + o[k][0], Y0 + o[k][1]);
                }
                r.Capa = 1;
                linea({{X0 + l[0][0], Y0 + l[0][1]}, {X0 + l[1][0], Y0 + l[1][1]}});
                std::int32_t p = contorno, recortadora = 0;
                Recorta_Elimina_Interior_Pol(p, false, &recortadora);
                ASSERT_TRUE(informes.empty()) << informes.front();
                std::vector<Linea> nuestras;
                double largo = 0;
                for (int i = 1; i <= d.Cn.NoPoli; ++i) {
                    const auto& v = d.Cn.Cn[i];
                    if (v.nVer == 0) continue;
                    if (i == recortadora) continue;
                    Linea t;
                    for (int k = 1; k <= v.nVer; ++k) t.push_back({d.Pt.X[v.Ver[k]] - X0, d.Pt.Y[v.Ver[k]] - Y0});
                    for (std::size_t k = 1; k < t.size(); ++k) largo += std::hypot(t[k][0] - t[k - 1][0], t[k][1] - t[k - 1][1]);
                    nuestras.push_back(t);
                }
                std::string n = "[";
                for (const auto& t : nuestras) n += py_lista(t) + ",";
                py += "caso(" + py_lista(o) + "," + py_lista(l) + "," + n + "])\n";
                nombres.push_back(std::string(nombre) + " line (" + num(l[0][0]) + "," + num(l[0][1]) + ")-(" + num(l[1][0]) +
                                  "," + num(l[1][1]) + ")" + (lejos ? " far" : ""));
                largos.push_back(largo);
            }
    const std::string guion = ::testing::TempDir() + "contornos_" + std::to_string(::getpid()) + ".py";
    {
        std::unique_ptr<FILE, int (*)(FILE*)> a(std::fopen(guion.c_str(), "w"), std::fclose);
        std::fputs(py.c_str(), a.get());
    }
    const std::string salida = vlm::test::ejecuta({"/usr/bin/python3", guion}, vlm::test::opciones().sin_errores()).salida;
    std::remove(guion.c_str());
    std::istringstream e(salida);
    e.imbue(std::locale::classic());
    std::size_t i = 0;
    for (double largo = 0, h = 0; e >> largo >> h; ++i) {
        ASSERT_LT(i, nombres.size());
        EXPECT_NEAR(largos[i], largo, 1e-6) << nombres[i];
        EXPECT_LT(h, 1e-6) << nombres[i];
    }
    EXPECT_EQ(i, nombres.size()) << "python3 with shapely is needed\n" << salida;
}

// Trimming a line at an outline that touches itself (two squares meeting at
// a corner, a bow-tie, a hole touching its ring), the pick swept along the
// line, between each pair of crossings and at the bow-tie's middle: what is
// left is shapely's split of the line at the outline less the piece that
// holds the pick, by length to a micrometre. Lines across at 2 cm, 4 mm and
// 1 mm either side of each vertex's height (a sliver between the two
// crossings near a crossing vertex, picked; a pick within a centimetre of an
// outline's vertex once had the crossing beside it taken for the pick
// itself, and 10 m more went), diagonals and verticals near the touching
// vertex, near the origin and 700 km east.
TEST_F(Recorte, RecortarEnContornosQueSeTocanASiMismosComoShapely) {
    using P2 = std::array<double, 2>;
    using Linea = std::vector<P2>;
    const std::vector<std::pair<const char*, Linea>> contornos = {
        {"corner", {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}, {0, 0}}},
        {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}},
        {"touching hole", {{0, 0}, {10, 0}, {5, 5}, {15, 5}, {10, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}},
    };
    std::vector<Linea> lineas;
    for (const double y : {2.5, 7.5, 15.0}) lineas.push_back({{-5, y}, {25, y}});
    for (const double y0 : {0.0, 5.0, 10.0, 20.0})
        for (const double e : {0.02, -0.02, 0.004, -0.004, 0.001, -0.001}) lineas.push_back({{-5, y0 + e}, {25, y0 + e}});
    for (const Linea& l : std::vector<Linea>{{{-5, -5.5}, {25, 24.5}}, {{0, 20.5}, {20, 0.5}}, {{10.02, -5}, {10.02, 25}},
                                             {{4.35, -5}, {4.35, 25}}})
        lineas.push_back(l);
    auto num = [](double v) {
        std::ostringstream o;
        o.imbue(std::locale::classic());
        o.precision(17);
        o << v;
        return o.str();
    };
    auto py_lista = [&](const Linea& v) {
        std::string r = "[";
        for (const auto& p : v) r += "(" + num(p[0]) + "," + num(p[1]) + "),";
        return r + "]";
    };
    std::string py =
        "from shapely.geometry import LineString, Point\n"
        "from shapely.ops import split\n"
        "def caso(o, l, x, y):\n"
        "    partes = list(split(LineString(l), LineString(o)).geoms)\n"
        "    if len(partes) < 2: print('%.9f' % LineString(l).length); return\n"
        "    print('%.9f' % sum(g.length for g in partes if g.distance(Point(x, y)) > 1e-9))\n";
    std::vector<std::string> nombres;
    std::vector<double> largos, tolerancias;
    const double picos[] = {0.07, 0.19, 0.31, 1.0 / 3, 0.43, 0.52, 0.61, 0.73, 0.88, 0.97};
    for (const double lejos : {0.0, 1.0})
        for (const auto& [nombre, o] : contornos)
            for (const Linea& l : lineas)
                for (const double t : picos) {
                    const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
                    vlm::Estado_Reinicia();
                    puntos(0, 1);
                    auto& d = Dibujo_Actual;
                    auto& c = d.Cn;
                    c.NoPoli++;
                    c.Cn.ReDimPreserve(c.NoPoli);
                    const int B = c.NoPoli;
                    auto& r = c.Cn[B];
                    r.nVer = static_cast<int>(o.size());
                    r.Ver.ReDim(r.nVer);
                    for (std::size_t k = 0; k < o.size(); ++k) {
                        int q = 0;
                        for (std::size_t j = 0; j < k && q == 0; ++j)
                            if (o[j] == o[k]) q = r.Ver[j + 1];
                        r.Ver[k + 1] = q ? q : punto(X0 + o[k][0], Y0 + o[k][1]);
                    }
                    r.Capa = 1;
                    const int P = linea({{X0 + l[0][0], Y0 + l[0][1]}, {X0 + l[1][0], Y0 + l[1][1]}});
                    const double x = l[0][0] + t * (l[1][0] - l[0][0]), y = l[0][1] + t * (l[1][1] - l[0][1]);
                    Recortar(B, P, X0 + x, Y0 + y, 1);
                    ASSERT_TRUE(informes.empty()) << informes.front();
                    double largo = 0;
                    for (int i = 1; i <= d.Cn.NoPoli; ++i) {
                        if (i == B) continue;
                        const auto& v = d.Cn.Cn[i];
                        for (int k = 2; k <= v.nVer; ++k)
                            largo += std::hypot(d.Pt.X[v.Ver[k]] - d.Pt.X[v.Ver[k - 1]], d.Pt.Y[v.Ver[k]] - d.Pt.Y[v.Ver[k - 1]]);
                    }
                    py += "caso(" + py_lista(o) + "," + py_lista(l) + "," + num(x) + "," + num(y) + ")\n";
                    nombres.push_back(std::string(nombre) + " line (" + num(l[0][0]) + "," + num(l[0][1]) + ")-(" +
                                      num(l[1][0]) + "," + num(l[1][1]) + ") picked at " + num(t) + (lejos ? " far" : ""));
                    largos.push_back(largo);
                    // Crossings within a millimetre are one (the program's
                    // tolerance): 1 mm from a crossing vertex its sliver goes.
                    const bool milimetro = l[0][1] == l[1][1] && std::fabs(l[0][1] - std::round(l[0][1] / 5) * 5) < 0.0015;
                    tolerancias.push_back(milimetro ? 0.0015 : 1e-6);
                }
    const std::string guion = ::testing::TempDir() + "recortar_contornos_" + std::to_string(::getpid()) + ".py";
    {
        std::unique_ptr<FILE, int (*)(FILE*)> a(std::fopen(guion.c_str(), "w"), std::fclose);
        std::fputs(py.c_str(), a.get());
    }
    const std::string salida = vlm::test::ejecuta({"/usr/bin/python3", guion}, vlm::test::opciones().sin_errores()).salida;
    std::remove(guion.c_str());
    std::istringstream e(salida);
    e.imbue(std::locale::classic());
    std::size_t i = 0;
    for (double largo = 0; e >> largo; ++i) {
        ASSERT_LT(i, nombres.size());
        EXPECT_NEAR(largos[i], largo, tolerancias[i]) << nombres[i];
    }
    EXPECT_EQ(i, nombres.size()) << "python3 with shapely is needed\n" << salida;
}

// A closed line cut by a circle keeps what lies outside as shapely keeps it:
// a circle record (types 2, 4, 5, starting at (20, 0)) or a closed square,
// cut by a circle record about its start, across from it or beside it, near
// the origin and 700 km east. Each piece outside is one line, however the
// ring was started: as many pieces as shapely's difference of the ring and
// the disc, merged at its nodes, and the length of the arc's chords within
// what the closed form R (2 pi - 2 acos((D² + R² - r²) / 2DR)) for two
// circles D apart allows them.
TEST_F(Recorte, UnaLineaCerradaCortadaPorUnCirculoQuedaEnUnaPiezaPorTramo) {
    const double pi = std::acos(-1.0);
    struct Cortador { double x, y, r; };
    const Cortador cortadores[] = {{-20, 0, 15}, {20, 0, 15}, {0, 20, 10}, {14, -14, 7}};
    std::string py =
        "import math\n"
        "from shapely.geometry import Point, LineString\n"
        "from shapely.ops import linemerge\n"
        "def caso(anillo, cx, cy, r):\n"
        "    e = LineString(anillo).difference(Point(cx, cy).buffer(r, 2048))\n"
        "    if not e.is_empty and e.geom_type == 'MultiLineString': e = linemerge(e)\n"
        "    print(0 if e.is_empty else len(getattr(e, 'geoms', [e])))\n";
    auto num = [](double v) {
        std::ostringstream o;
        o.imbue(std::locale::classic());
        o.precision(17);
        o << v;
        return o.str();
    };
    std::vector<std::string> nombres;
    std::vector<int> piezas;
    for (const double lejos : {0.0, 1.0})
        for (const int tipo : {0, 2, 4, 5})
            for (const Cortador& k : cortadores) {
                const std::string nombre = "type " + std::to_string(tipo) + " cut at (" + num(k.x) + "," + num(k.y) + ")" +
                                           (lejos ? " far" : "");
                SCOPED_TRACE(nombre);
                const double X0 = 700000 * lejos, Y0 = 4400000 * lejos, R = 20;
                vlm::Estado_Reinicia();
                puntos(0, 1);
                auto& d = Dibujo_Actual;
                std::string anillo = "[";
                int cortada = 0;
                if (tipo == 0) {
                    cortada = linea({{X0 + 20, Y0}, {X0 + 20, Y0 + 20}, {X0 - 20, Y0 + 20}, {X0 - 20, Y0 - 20}, {X0 + 20, Y0 - 20}});
                    auto& r = d.Cn.Cn[cortada];
                    r.nVer = 6;
                    r.Ver.ReDimPreserve(6);
                    r.Ver[6] = r.Ver[1];
                    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{20, 0}, {20, 20}, {-20, 20}, {-20, -20}, {20, -20}, {20, 0}})
                        anillo += "(" + num(x) + "," + num(y) + "),";
                } else {
                    if (tipo == 2) cortada = linea({{X0, Y0}, {X0 + R, Y0}});
                    else if (tipo == 4) cortada = linea({{X0 + R, Y0}, {X0 - R, Y0}});
                    else cortada = linea({{X0 + R, Y0}, {X0, Y0 + R}, {X0 - R, Y0}});
                    d.Cn.Cn[cortada].Ver[0] = tipo;
                    for (int j = 0; j <= 8192; ++j)  // closed on its very first point
                        anillo += "(" + num(R * std::cos(2 * pi * (j % 8192) / 8192)) + "," +
                                  num(R * std::sin(2 * pi * (j % 8192) / 8192)) + "),";
                }
                anillo += "]";
                const int cortador = linea({{X0 + k.x, Y0 + k.y}, {X0 + k.x + k.r, Y0 + k.y}});
                d.Cn.Cn[cortador].Ver[0] = 2;
                std::int32_t p = cortador, recortadora = 0;
                Recorta_Elimina_Interior_Pol(p, false, &recortadora);
                ASSERT_TRUE(informes.empty()) << informes.front();
                int n = 0;
                double largo = 0;
                for (int i = 1; i <= d.Cn.NoPoli; ++i) {
                    const auto& v = d.Cn.Cn[i];
                    if (i == recortadora || v.nVer < 2) continue;
                    ++n;
                    for (int j = 2; j <= v.nVer; ++j)
                        largo += std::hypot(d.Pt.X[v.Ver[j]] - d.Pt.X[v.Ver[j - 1]], d.Pt.Y[v.Ver[j]] - d.Pt.Y[v.Ver[j - 1]]);
                }
                if (tipo != 0) {
                    // The cut circle is the vertex polyline of its 10-grad
                    // chords, each shorter than its arc by the factor sin x / x.
                    const double D = std::hypot(k.x, k.y), x = pi / 40;
                    const double arco = R * (2 * pi - 2 * std::acos((D * D + R * R - k.r * k.r) / (2 * D * R)));
                    EXPECT_LE(largo, arco);
                    EXPECT_GE(largo, arco * std::sin(x) / x - 0.05);
                }
                py += "caso(" + anillo + "," + num(k.x) + "," + num(k.y) + "," + num(k.r) + ")\n";
                nombres.push_back(nombre);
                piezas.push_back(n);
            }
    const std::string guion = ::testing::TempDir() + "cerradas_" + std::to_string(::getpid()) + ".py";
    {
        std::unique_ptr<FILE, int (*)(FILE*)> a(std::fopen(guion.c_str(), "w"), std::fclose);
        std::fputs(py.c_str(), a.get());
    }
    const std::string salida = vlm::test::ejecuta({"/usr/bin/python3", guion}, vlm::test::opciones().sin_errores()).salida;
    std::remove(guion.c_str());
    std::istringstream e(salida);
    std::size_t i = 0;
    for (int n = 0; e >> n; ++i) {
        ASSERT_LT(i, nombres.size());
        EXPECT_EQ(piezas[i], n) << nombres[i];
    }
    EXPECT_EQ(i, nombres.size()) << "python3 with shapely is needed\n" << salida;
}

// A line running within 5 mm along an L-shaped outline's edge, from its
// outer corner (0, 10) to its inner one (10, 10), above it, on it or below
// it: it is on the outline there, and what is left outside is the 5 m
// before the corner and the 5 m past (20, y), worked by hand, near the origin
// and far from it. A stretch judged by its midpoint alone, near the edge,
// took the 5 m before the corner inside with it.
TEST_F(Recorte, UnaLineaQueDejaElContornoEnUnaEsquina) {
    for (const double lejos : {0.0, 1.0})
        for (const double e : {-0.004, -1e-7, 0.0, 1e-7, 0.004}) {
            SCOPED_TRACE(std::to_string(e) + (lejos ? " far" : ""));
            const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
            vlm::Estado_Reinicia();
            puntos(0, 1);
            auto& d = Dibujo_Actual;
            const int l = linea({{X0, Y0}, {X0 + 20, Y0}, {X0 + 20, Y0 + 20}, {X0 + 10, Y0 + 20}, {X0 + 10, Y0 + 10},
                                 {X0, Y0 + 10}});
            auto& r = d.Cn.Cn[l];
            r.nVer = 7;
            r.Ver.ReDimPreserve(7);
            r.Ver[7] = r.Ver[1];
            linea({{X0 - 5, Y0 + 10 + e}, {X0 + 25, Y0 + 10 + e}});
            std::int32_t p = l, recortadora = 0;
            Recorta_Elimina_Interior_Pol(p, false, &recortadora);
            ASSERT_TRUE(informes.empty()) << informes.front();
            std::vector<std::pair<double, double>> tramos;
            for (int i = 1; i <= d.Cn.NoPoli; ++i) {
                if (i == recortadora) continue;
                const auto& v = d.Cn.Cn[i];
                tramos.push_back({d.Pt.X[v.Ver[1]] - X0, d.Pt.X[v.Ver[v.nVer]] - X0});
                if (tramos.back().first > tramos.back().second) std::swap(tramos.back().first, tramos.back().second);
            }
            std::sort(tramos.begin(), tramos.end());
            ASSERT_EQ(tramos.size(), 2u);
            EXPECT_NEAR(tramos[0].first, -5, 1e-9);
            EXPECT_NEAR(tramos[0].second, 0, 0.005);
            EXPECT_NEAR(tramos[1].first, 20, 0.005);
            EXPECT_NEAR(tramos[1].second, 25, 1e-9);
        }
}

// The exact inside test of the filed edges against the library's plain
// non-zero winding test: a star of 400 edges that winds twice round its
// middle, points at random and on its vertices, near and far.
TEST(AristasRejilla, DentroComoElDevanadoDelPoligono) {
    namespace pred = vlm::geo::pred;
    std::uint64_t estado = 99;
    auto azar = [&] {
        estado = (estado * 1103515245 + 12345) % 2147483648ull;
        return static_cast<double>(estado) / 2147483648.0;
    };
    for (const double lejos : {0.0, 1.0}) {
        const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
        std::vector<double> x, y, z;
        for (int k = 0; k <= 400; ++k) {
            const double a = 2 * 2 * std::acos(-1.0) * (k % 400) / 400, r = 50 + 30 * std::sin(7 * a) * (k % 2 ? 1 : 0.5) + (k % 400 >= 200 ? 8 : 0);
            x.push_back(X0 + r * std::cos(a)), y.push_back(Y0 + r * std::sin(a)), z.push_back(0);
        }
        const vlm::Aristas_Rejilla aristas(x, y, z);
        int dentro = 0, fuera = 0, borde = 0;
        for (int i = 0; i < 4000; ++i) {
            double px = X0 + azar() * 200 - 100, py = Y0 + azar() * 200 - 100;
            if (i % 10 == 0) px = x[static_cast<std::size_t>(i / 10) % 400], py = y[static_cast<std::size_t>(i / 10) % 400];
            const auto e = pred::punto_en_poligono(x.data(), y.data(), x.size() - 1, px, py);
            const int esperado = e == pred::Posicion::Borde ? 2 : e == pred::Posicion::Dentro ? 1 : 0;
            ASSERT_EQ(aristas.Dentro(px, py), esperado) << px - X0 << " " << py - Y0;
            (esperado == 2 ? borde : esperado == 1 ? dentro : fuera)++;
        }
        EXPECT_GT(dentro, 100);
        EXPECT_GT(fuera, 100);
        EXPECT_GE(borde, 400);
    }
}

// A line passing a crossing vertex of the outline (the bow-tie's middle, the
// point where a hole touches its ring) at 20 mm down to 1 mm, either side,
// across and at 30 and 90 degrees, near the origin and 700 km east: the
// length kept outside follows shapely's difference of the line and the
// outline's area. The sliver between the two crossings beside the vertex is
// a stretch outside; from 7 mm on it is kept whole. Nearer, it may go with
// the outline only once both its ends and its middle lie within the 5 mm of
// one edge, or its crossings within the 5 mm of one point (they are one
// point then): no more than the span between the crossings changes, and from
// one distance to the next the kept length moves as shapely's does, within
// those spans.
TEST_F(Recorte, UnaAstillaJuntoAUnVerticeDeCruceQuedaFuera) {
    using P2 = std::array<double, 2>;
    using Linea = std::vector<P2>;
    struct Vertice {
        const char* nombre;
        Linea o;
        P2 v;
    };
    const std::vector<Vertice> vertices = {
        {"bow-tie middle", {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}, {5, 5}},
        {"touching hole", {{0, 0}, {10, 0}, {5, 5}, {15, 5}, {10, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}, {10, 0}},
    };
    const std::vector<double> distancias = {0.020, 0.010, 0.007, 0.005, 0.004, 0.003, 0.002, 0.001};
    const double pi = std::acos(-1.0);
    auto num = [](double v) {
        std::ostringstream o;
        o.imbue(std::locale::classic());
        o.precision(17);
        o << v;
        return o.str();
    };
    auto py_lista = [&](const Linea& v) {
        std::string r = "[";
        for (const auto& p : v) r += "(" + num(p[0]) + "," + num(p[1]) + "),";
        return r + "]";
    };
    std::string py =
        "from shapely.geometry import Polygon, LineString\n"
        "from shapely.validation import make_valid\n"
        "from shapely.ops import unary_union\n"
        "def area(o):\n"
        "    v = make_valid(Polygon(o))\n"
        "    partes = getattr(v, 'geoms', [v])\n"
        "    return unary_union([g for g in partes if g.geom_type in ('Polygon', 'MultiPolygon')])\n"
        "def caso(o, l):\n"
        "    print('%.9f' % LineString(l).difference(area(o)).length)\n";
    struct Caso {
        std::string nombre;
        double distancia, largo;
        bool primero;  // the first of a sweep over the distance
        bool oblicua;  // the 30-degree line
    };
    std::vector<Caso> casos;
    for (const double lejos : {0.0, 1.0})
        for (const Vertice& w : vertices)
            for (const double grados : {0.0, 30.0, 90.0})
                for (const double lado : {1.0, -1.0})
                    for (const double e : distancias) {
                        const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
                        const double ux = std::cos(grados * pi / 180), uy = std::sin(grados * pi / 180);
                        const double cx = w.v[0] - uy * lado * e, cy = w.v[1] + ux * lado * e;
                        const Linea l = {{cx - 15 * ux, cy - 15 * uy}, {cx + 15 * ux, cy + 15 * uy}};
                        vlm::Estado_Reinicia();
                        puntos(0, 1);
                        auto& d = Dibujo_Actual;
                        auto& c = d.Cn;
                        c.NoPoli++;
                        c.Cn.ReDimPreserve(c.NoPoli);
                        const int contorno = c.NoPoli;
                        auto& r = c.Cn[contorno];
                        r.nVer = static_cast<int>(w.o.size());
                        r.Ver.ReDim(r.nVer);
                        for (std::size_t k = 0; k < w.o.size(); ++k) {
                            int q = 0;
                            for (std::size_t j = 0; j < k && q == 0; ++j)
                                if (w.o[j] == w.o[k]) q = r.Ver[j + 1];
                            r.Ver[k + 1] = q ? q : punto(X0 + w.o[k][0], Y0 + w.o[k][1]);
                        }
                        r.Capa = 1;
                        linea({{X0 + l[0][0], Y0 + l[0][1]}, {X0 + l[1][0], Y0 + l[1][1]}});
                        std::int32_t p = contorno, recortadora = 0;
                        Recorta_Elimina_Interior_Pol(p, false, &recortadora);
                        ASSERT_TRUE(informes.empty()) << informes.front();
                        double largo = 0;
                        for (int i = 1; i <= d.Cn.NoPoli; ++i) {
                            const auto& v = d.Cn.Cn[i];
                            if (i == recortadora) continue;
                            for (int k = 2; k <= v.nVer; ++k)
                                largo += std::hypot(d.Pt.X[v.Ver[k]] - d.Pt.X[v.Ver[k - 1]], d.Pt.Y[v.Ver[k]] - d.Pt.Y[v.Ver[k - 1]]);
                        }
                        py += "caso(" + py_lista(w.o) + "," + py_lista(l) + ")\n";
                        casos.push_back({std::string(w.nombre) + " at " + num(grados) + " deg, " + num(lado * e * 1000) + " mm" +
                                             (lejos ? " far" : ""),
                                         e, largo, e == distancias.front(), grados == 30});
                    }
    const std::string guion = ::testing::TempDir() + "astillas_" + std::to_string(::getpid()) + ".py";
    {
        std::unique_ptr<FILE, int (*)(FILE*)> a(std::fopen(guion.c_str(), "w"), std::fclose);
        std::fputs(py.c_str(), a.get());
    }
    const std::string salida = vlm::test::ejecuta({"/usr/bin/python3", guion}, vlm::test::opciones().sin_errores()).salida;
    std::remove(guion.c_str());
    std::istringstream e(salida);
    e.imbue(std::locale::classic());
    // The span between the sliver's two crossings, the most that may change:
    // e / sin 15 + e / sin 75 for the 30-degree line, 2 e across.
    auto tramo = [&](const Caso& k) {
        if (k.distancia >= 0.007) return 1e-6;
        return (k.oblicua ? 1 / std::sin(15 * pi / 180) + 1 / std::sin(75 * pi / 180) : 2.0) * k.distancia + 1e-6;
    };
    std::size_t i = 0;
    double anterior = 0, anterior_shapely = 0, tramo_anterior = 0;
    for (double largo = 0; e >> largo; ++i) {
        ASSERT_LT(i, casos.size());
        const Caso& k = casos[i];
        EXPECT_LT(std::fabs(largo - k.largo), tramo(k)) << k.nombre;
        if (!k.primero) {
            EXPECT_LT(std::fabs((k.largo - anterior) - (largo - anterior_shapely)), tramo(k) + tramo_anterior) << k.nombre << ": a jump";
        }
        anterior = k.largo, anterior_shapely = largo, tramo_anterior = tramo(k);
    }
    EXPECT_EQ(i, casos.size()) << "python3 with shapely is needed\n" << salida;
}

// The same sliver beside the bow-tie's middle, 50 mm down to 3 mm above or
// below it, on a line with a vertex of its own in the sliver (at its middle
// or off it): outside lie the line's two ends and the sliver, 20 m + 2 e by
// hand. Where the line's vertex lies more than the 5 mm of the outline's
// edges, nothing of the sliver may go; nearer, the stretch from that vertex
// may go with the outline, no more than the sliver.
TEST_F(Recorte, UnaAstillaConUnVerticeDeLaLineaQuedaFuera) {
    for (const double lejos : {0.0, 1.0})
        for (const double lado : {1.0, -1.0})
            for (const double desvio : {0.0, 0.3, -0.3, 0.77})
                for (const double e : {0.05, 0.03, 0.02, 0.015, 0.012, 0.01, 0.008, 0.007, 0.006, 0.005, 0.004, 0.003}) {
                    const double X0 = 700000 * lejos, Y0 = 4400000 * lejos, y = 5 + lado * e;
                    vlm::Estado_Reinicia();
                    puntos(0, 1);
                    auto& d = Dibujo_Actual;
                    auto& c = d.Cn;
                    c.NoPoli++;
                    c.Cn.ReDimPreserve(c.NoPoli);
                    const int contorno = c.NoPoli;
                    auto& r = c.Cn[contorno];
                    r.nVer = 5;
                    r.Ver.ReDim(5);
                    r.Ver[1] = punto(X0, Y0), r.Ver[2] = punto(X0 + 10, Y0 + 10), r.Ver[3] = punto(X0 + 10, Y0);
                    r.Ver[4] = punto(X0, Y0 + 10), r.Ver[5] = r.Ver[1];
                    r.Capa = 1;
                    const double xv = 5 + desvio * e;
                    linea({{X0 - 10, Y0 + y}, {X0 + xv, Y0 + y}, {X0 + 20, Y0 + y}});
                    std::int32_t p = contorno, recortadora = 0;
                    Recorta_Elimina_Interior_Pol(p, false, &recortadora);
                    ASSERT_TRUE(informes.empty()) << informes.front();
                    double largo = 0;
                    for (int i = 1; i <= d.Cn.NoPoli; ++i) {
                        if (i == recortadora) continue;
                        const auto& v = d.Cn.Cn[i];
                        for (int k = 2; k <= v.nVer; ++k)
                            largo += std::hypot(d.Pt.X[v.Ver[k]] - d.Pt.X[v.Ver[k - 1]], d.Pt.Y[v.Ver[k]] - d.Pt.Y[v.Ver[k - 1]]);
                    }
                    // The vertex's distance from the nearer of the two diagonals.
                    const double al_borde = std::min(std::fabs(xv - y), std::fabs(xv + y - 10)) / std::sqrt(2.0);
                    const std::string quien = std::to_string(lado * e * 1000) + " mm, vertex " + std::to_string(desvio) +
                                              " e from the middle" + (lejos ? ", far" : "");
                    if (al_borde > 0.005) {
                        EXPECT_NEAR(largo, 20 + 2 * e, 1e-6) << quien;
                    } else {
                        EXPECT_GE(largo, 20 - 1e-6) << quien;
                        EXPECT_LE(largo, 20 + 2 * e + 1e-6) << quien;
                    }
                }
}

// A straight line 19 m from a circle's centre (radius 20), with a vertex of
// its own 1-50 mm outside or inside the rim near where it crosses it, along
// several angles, for each kind of circle record, near the origin and far
// from it, and for the circle drawn as a polyline: what is kept is the
// line's length outside the circle, from shapely. A vertex within the
// tolerance of the rim took the whole stretch beyond it, clearly outside,
// away with it; the tip of a V touching the rim from outside went, and a
// chord replaced its arms.
TEST_F(Recorte, UnVerticeJuntoAlBordeDelCirculoNoSeLlevaElTramoDeFuera) {
    const double pi = std::acos(-1.0), R = 20;
    auto num = [](double v) {
        std::ostringstream o;
        o.imbue(std::locale::classic());
        o.precision(17);
        o << v;
        return o.str();
    };
    std::string py =
        "from shapely.geometry import Point, LineString\n"
        "c = Point(0, 0).buffer(20, 4096)\n"
        "t = Point(0, 0).buffer(20.005, 4096)\n"
        "s = Point(0, 0).buffer(19.99, 4096)\n"
        "u = Point(0, 0).buffer(19.995, 4096)\n"
        "def caso(*v):\n"
        "    l = LineString(list(zip(v[::2], v[1::2])))\n"
        "    print(repr(l.difference(c).length), repr(l.difference(t).length), repr(l.difference(s).length), repr(l.difference(u).length))\n";
    std::vector<std::string> nombres;
    std::vector<double> largos;
    std::vector<int> tipos;
    for (const double lejos : {0.0, 1.0})
        for (const int tipo : {0, 2, 4, 5})
            for (const double angulo : {0.0, 37.0, 101.0, 200.0, 263.0, 331.0})
                for (const double mm : {-50.0, -20.0, -10.0, -5.0, -2.2, -1.0, 1.0, 2.2, 3.0, 5.0, 10.0, 20.0, 50.0})
                    for (const bool pico : {false, true}) {
                    const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
                    // The vertex V at R + mm along the angle (in grads), the
                    // line through it 19 m from the centre; or V the tip of a
                    // V whose arms run away from the circle (touching it from
                    // outside, or crossing the rim twice from a tip inside).
                    const double a = angulo * pi / 200, rho = R + mm / 1000, phi = std::asin(19 / rho);
                    const double vx = rho * std::cos(a), vy = rho * std::sin(a);
                    const double ux = std::cos(a + phi), uy = std::sin(a + phi);
                    const double rx = std::cos(a), ry = std::sin(a), tx = -ry, ty = rx;
                    const double ax = pico ? vx + 5 * rx - 10 * tx : vx - 36 * ux, ay = pico ? vy + 5 * ry - 10 * ty : vy - 36 * uy;
                    const double bx = pico ? vx + 5 * rx + 10 * tx : vx + 24 * ux, by = pico ? vy + 5 * ry + 10 * ty : vy + 24 * uy;
                    const std::string nombre = "type " + std::to_string(tipo) + ", " + num(mm) + " mm at " + num(angulo) +
                                               " g" + (pico ? ", tip" : "") + (lejos ? ", far" : "");
                    SCOPED_TRACE(nombre);
                    vlm::Estado_Reinicia();
                    puntos(0, 1);
                    auto& d = Dibujo_Actual;
                    int circulo = 0;
                    if (tipo == 0) {
                        // The circle as a closed polyline of 4096 sides (within 6 um of it).
                        circulo = linea({{X0 + R, Y0}, {X0 + R, Y0}});
                        auto& r = d.Cn.Cn[circulo];
                        r.nVer = 4097;
                        r.Ver.ReDimPreserve(4097);
                        for (int j = 1; j < 4096; ++j)
                            r.Ver[j + 1] = punto(X0 + R * std::cos(2 * pi * j / 4096), Y0 + R * std::sin(2 * pi * j / 4096));
                        r.Ver[4097] = r.Ver[1];
                    } else if (tipo == 2) {
                        circulo = linea({{X0, Y0}, {X0 + R, Y0}});
                    } else if (tipo == 4) {
                        circulo = linea({{X0 + R, Y0}, {X0 - R, Y0}});
                    } else {
                        circulo = linea({{X0 + R, Y0}, {X0, Y0 + R}, {X0 - R, Y0}});
                    }
                    d.Cn.Cn[circulo].Ver[0] = tipo;
                    linea({{X0 + ax, Y0 + ay}, {X0 + vx, Y0 + vy}, {X0 + bx, Y0 + by}});
                    std::int32_t p = circulo, recortadora = 0;
                    Recorta_Elimina_Interior_Pol(p, false, &recortadora);
                    ASSERT_TRUE(informes.empty()) << informes.front();
                    double largo = 0;
                    for (int i = 1; i <= d.Cn.NoPoli; ++i) {
                        if (i == recortadora) continue;
                        const auto& v = d.Cn.Cn[i];
                        for (int k = 2; k <= v.nVer; ++k)
                            largo += std::hypot(d.Pt.X[v.Ver[k]] - d.Pt.X[v.Ver[k - 1]], d.Pt.Y[v.Ver[k]] - d.Pt.Y[v.Ver[k - 1]]);
                    }
                    py += "caso(" + num(ax) + "," + num(ay) + "," + num(vx) + "," + num(vy) + "," + num(bx) + "," + num(by) + ")\n";
                    nombres.push_back(nombre);
                    largos.push_back(largo);
                    tipos.push_back(tipo);
                    }
    const std::string guion = ::testing::TempDir() + "vertice_junto_al_circulo_" + std::to_string(::getpid()) + ".py";
    {
        std::unique_ptr<FILE, int (*)(FILE*)> a(std::fopen(guion.c_str(), "w"), std::fclose);
        std::fputs(py.c_str(), a.get());
    }
    const std::string salida = vlm::test::ejecuta({"/usr/bin/python3", guion}, vlm::test::opciones().sin_errores()).salida;
    std::remove(guion.c_str());
    std::istringstream e(salida);
    e.imbue(std::locale::classic());
    std::size_t i = 0;
    for (double esperado = 0, fuera_de_la_tolerancia = 0, fuera_del_centimetro = 0, dentro_de_la_tolerancia = 0;
         e >> esperado >> fuera_de_la_tolerancia >> fuera_del_centimetro >> dentro_de_la_tolerancia; ++i) {
        ASSERT_LT(i, nombres.size());
        // Lost at most a centimetre, or what lies within the 5 mm tolerance
        // of the rim (a stretch along it goes with the circle); gained at
        // most what lies within the tolerance inside it, where a vertex just
        // inside counts as on the rim, or by a polyline outline what lies
        // within the centimetre a line vertex snaps to its corners across.
        EXPECT_GE(largos[i], std::min(esperado - 0.01, fuera_de_la_tolerancia - 1e-6)) << nombres[i];
        EXPECT_LE(largos[i], (tipos[i] == 0 ? fuera_del_centimetro : dentro_de_la_tolerancia) + 1e-6) << nombres[i];
    }
    EXPECT_EQ(i, nombres.size()) << "python3 with shapely is needed\n" << salida;
}

// ---- Regions ----------------------------------------------------------------------

// The random lines of data/region_shapely.py; the areas are those of the
// outlines of shapely's polygonize faces that hold each click.
TEST_F(Recorte, RegionComoPolygonizeDeShapely) {
    puntos(0, 2);
    std::uint64_t estado = 777;
    auto azar = [&] {
        estado = (estado * 1103515245 + 12345) % 2147483648ull;
        return static_cast<double>(estado) / 2147483648.0;
    };
    for (int i = 0; i < 40; ++i) {
        const double a = azar() * 100, b = azar() * 100, c = azar() * 100, e = azar() * 100;
        linea({{a, b}, {c, e}});
    }
    linea({{40, 40}, {60, 60}}, 2);  // on a layer that is off: no part
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    const struct {
        double x, y, area;
    } casos[] = {{50, 50, 70.018672}, {30, 60, 66.630039}, {70, 20, 81.068685}, {10, 90, 0}, {-10, -10, 0}};
    for (const auto& k : casos) {
        const int n0 = Dibujo_Actual.Pt.nPtos;
        const int r = Contorno(k.x, k.y);
        const auto& d = Dibujo_Actual;
        if (k.area == 0) {
            EXPECT_EQ(r, 0) << k.x;
            EXPECT_EQ(d.Pt.nPtos, n0);
            EXPECT_EQ(guion.cajas.llamadas.back().prompt, "No encuentro una región cerrada desde el punto indicado");
            continue;
        }
        ASSERT_GT(r, 0) << k.x;
        const auto& c = d.Cn.Cn[r];
        EXPECT_EQ(c.Ver[0], -54);
        EXPECT_EQ(c.Ver[1], c.Ver[c.nVer]);
        double a = 0;
        for (int i = 1; i < c.nVer; ++i)
            a += d.Pt.X[c.Ver[i]] * d.Pt.Y[c.Ver[i + 1]] - d.Pt.X[c.Ver[i + 1]] * d.Pt.Y[c.Ver[i]];
        EXPECT_NEAR(std::fabs(a) / 2, k.area, 1e-6) << k.x;
        // Every point made for the search and kept is a region vertex.
        std::set<int> v(c.Ver.begin() + 1, c.Ver.end());
        for (int q = n0 + 1; q <= d.Pt.nPtos; ++q) {
            EXPECT_TRUE(v.count(q)) << q;
            EXPECT_EQ(d.Pt.Codigo[q], "X");
        }
    }
    EXPECT_TRUE(informes.empty());
}

// Lines overlapping along a stretch or meeting at points of their own at
// the same place (each line here has its own points), against
// data/region_casos_shapely.py: the area and the vertex count of the face.
TEST_F(Recorte, RegionConLineasSolapadasYPuntosCoincidentesComoShapely) {
    using Linea = std::vector<std::pair<double, double>>;
    const struct {
        const char* nombre;
        std::vector<Linea> lineas;
        double x, y, area;
        int vertices;
    } casos[] = {
        {"solape", {{{0, 0}, {7, 0}}, {{3, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}}, 5, 5, 100, 7},
        {"coincidentes", {{{0, 0}, {10, 0}, {10, 10}}, {{10, 10}, {0, 10}, {0, 0}}}, 5, 5, 100, 5},
        {"dentro", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{2, 0}, {6, 0}}, {{0, 4}, {0, 14}, {5, 14}, {5, 10}}},
         5, 5, 100, 9},
        {"dentro", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{2, 0}, {6, 0}}, {{0, 4}, {0, 14}, {5, 14}, {5, 10}}},
         2, 12, 20, 5},
    };
    for (const auto& k : casos) {
        vlm::Estado_Reinicia();
        puntos(0, 1);
        auto& c = Dibujo_Actual.Cn;
        for (const auto& l : k.lineas) {
            c.NoPoli++;
            c.Cn.ReDimPreserve(c.NoPoli);
            auto& r = c.Cn[c.NoPoli];
            r.nVer = static_cast<int>(l.size());
            r.Ver.ReDim(r.nVer);
            r.Capa = 1;
            for (int j = 0; j < r.nVer; ++j) c.Cn[c.NoPoli].Ver[j + 1] = punto(l[j].first, l[j].second);
        }
        const int r = Contorno(k.x, k.y);
        EXPECT_GT(r, 0) << k.nombre;
        if (r <= 0) continue;
        const auto& d = Dibujo_Actual;
        const auto& g = d.Cn.Cn[r];
        EXPECT_EQ(g.nVer, k.vertices) << k.nombre;
        EXPECT_EQ(g.Ver[1], g.Ver[g.nVer]) << k.nombre;
        double a = 0;
        std::set<std::pair<double, double>> sitios;
        for (int i = 1; i < g.nVer; ++i) {
            a += d.Pt.X[g.Ver[i]] * d.Pt.Y[g.Ver[i + 1]] - d.Pt.X[g.Ver[i + 1]] * d.Pt.Y[g.Ver[i]];
            sitios.insert({d.Pt.X[g.Ver[i]], d.Pt.Y[g.Ver[i]]});
        }
        EXPECT_NEAR(std::fabs(a) / 2, k.area, 1e-9) << k.nombre;
        EXPECT_EQ(static_cast<int>(sitios.size()), g.nVer - 1) << k.nombre;  // no place twice
    }
    EXPECT_TRUE(informes.empty());
}

// A circle record of radius 10 about the origin (by centre and point, by a
// diameter, through three points) split by the line y = 0, near the origin
// and far from it: the region above is the half disc, pi 100 / 2 to the
// chords' 0.5 %, its vertices on the circle within a 10-grad chord's sag
// (0.031 m) or on the line; the circle stays the record it was, and only
// the region's own points are added. A radius of a circle by centre and
// point is no line of the drawing: a click beside it finds the same face.
TEST_F(Recorte, RegionLimitadaPorUnCirculo) {
    const double pi = std::acos(-1.0);
    struct Caso {
        int tipo;
        std::vector<std::pair<double, double>> def;
    };
    for (const double lejos : {0.0, 1.0})
        for (const Caso& c : {Caso{2, {{0, 0}, {0, 10}}}, Caso{4, {{-10, 0}, {10, 0}}},
                              Caso{5, {{0, 10}, {10, 0}, {0, -10}}}}) {
            SCOPED_TRACE(std::to_string(c.tipo) + (lejos ? " far" : ""));
            const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
            vlm::Estado_Reinicia();
            puntos(0, 1);
            std::vector<std::pair<double, double>> def;
            for (auto [x, y] : c.def) def.push_back({X0 + x, Y0 + y});
            const int k = def.size() == 2 ? linea({def[0], def[1]}) : linea({def[0], def[1], def[2]});
            auto& d = Dibujo_Actual;
            d.Cn.Cn[k].Ver[0] = c.tipo;
            linea({{X0 - 20, Y0}, {X0 + 20, Y0}});
            const int n0 = d.Pt.nPtos;
            const int r = Contorno(X0 + 1, Y0 + 4);
            ASSERT_GT(r, 0);
            const auto& g = d.Cn.Cn[r];
            double area = 0;
            for (int i = 1; i < g.nVer; ++i) {
                const double ax = d.Pt.X[g.Ver[i]] - X0, ay = d.Pt.Y[g.Ver[i]] - Y0;
                const double bx = d.Pt.X[g.Ver[i + 1]] - X0, by = d.Pt.Y[g.Ver[i + 1]] - Y0;
                area += ax * by - bx * ay;
                EXPECT_TRUE(std::fabs(ay) < 1e-6 || std::fabs(std::hypot(ax, ay) - 10) < 0.031) << ax << " " << ay;
                EXPECT_GT(ay, -1e-6);
            }
            EXPECT_NEAR(std::fabs(area) / 2, pi * 50, 0.005 * pi * 50);
            EXPECT_EQ(d.Cn.Cn[k].Ver[0], c.tipo);
            EXPECT_EQ(d.Cn.Cn[k].nVer, static_cast<int>(c.def.size()));
            for (int q = n0 + 1; q <= d.Pt.nPtos; ++q) {
                bool en_region = false;
                for (int i = 1; i <= g.nVer; ++i) en_region = en_region || g.Ver[i] == q;
                EXPECT_TRUE(en_region) << "point " << q << " left over";
            }
        }
}

// A region clicked inside an outline that touches itself (two squares
// meeting at a corner, a bow-tie, a hole touching its ring), drawn either
// way round, with a vertex given twice, near the origin and far from it:
// the region is shapely's polygonize face holding the click (none for a
// click outside or on a line): its area, the click covered by the region's
// ring, nothing of either outside the other, and the ring closed. Beside a
// hole pinched to the ring at one point the face is the ring less the hole
// (375 m2, not the outer ring's 400); the corner outline's two faces are
// both 100 m2, so only the click tells them apart.
TEST_F(Recorte, RegionesEnContornosQueSeTocanASiMismosComoShapely) {
    using P2 = std::array<double, 2>;
    using Linea = std::vector<P2>;
    const std::vector<std::pair<const char*, Linea>> contornos = {
        {"corner", {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}, {0, 0}}},
        {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}},
        {"touching hole", {{0, 0}, {10, 0}, {5, 5}, {15, 5}, {10, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}},
        {"two holes at one point", {{0, 0}, {10, 0}, {5, 5}, {8, 5}, {10, 0}, {12, 5}, {15, 5}, {10, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}},
        {"hole touching at two points", {{0, 0}, {10, 0}, {14, 6}, {20, 10}, {20, 0}, {10, 0}, {12, 10}, {20, 10}, {20, 20}, {0, 20}, {0, 0}}},
        {"figure touching from outside", {{0, 0}, {20, 0}, {20, 20}, {10, 20}, {5, 25}, {15, 25}, {10, 20}, {0, 20}, {0, 0}}},
        {"hole touching a hole touching the ring",
         {{0, 0}, {10, 0}, {4, 8}, {10, 8}, {8, 12}, {12, 12}, {10, 8}, {16, 8}, {10, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}},
    };
    const std::vector<P2> clics = {{3, 5}, {15, 15}, {8, 3}, {2, 5}, {10, 2}, {11, 15}, {3, 1}, {-3, 4}, {10, 1}, {18, 2}, {14, 7}, {10, 23}, {10, 11}};
    auto num = [](double v) {
        std::ostringstream o;
        o.imbue(std::locale::classic());
        o.precision(17);
        o << v;
        return o.str();
    };
    auto py_lista = [&](const Linea& v) {
        std::string r = "[";
        for (const auto& p : v) r += "(" + num(p[0]) + "," + num(p[1]) + "),";
        return r + "]";
    };
    // Per case: the face's area, whether our ring covers the click, the area
    // of the symmetric difference of our region and the face.
    std::string py =
        "from shapely.geometry import LineString, Point, Polygon\n"
        "from shapely.ops import polygonize, unary_union\n"
        "from shapely.validation import make_valid\n"
        "def caso(o, x, y, nuestra):\n"
        "    caras = [f for f in polygonize(unary_union(LineString(o))) if f.contains(Point(x, y))]\n"
        "    r = make_valid(Polygon(nuestra)) if nuestra else None\n"
        "    cubre = 1 if r is not None and r.covers(Point(x, y)) else 0\n"
        "    if caras and r is not None: dif = caras[0].symmetric_difference(r).area\n"
        "    else: dif = 0 if not caras and r is None else 1e9\n"
        "    print('%.9f %d %.9f' % (caras[0].area if caras else 0, cubre, dif))\n";
    std::vector<std::string> nombres;
    std::vector<double> areas;
    std::vector<char> hay;
    for (const double lejos : {0.0, 1.0})
        for (const auto& [nombre, forma] : contornos)
            for (const bool al_reves : {false, true})
                for (const int repetido : {0, 1, 2})  // a vertex given twice: its own point, or another at its place
                    for (const P2& k : clics) {
                        Linea o = forma;
                        if (al_reves) std::reverse(o.begin(), o.end());
                        if (repetido) o.insert(o.begin() + 2, o[2]);
                        const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
                        vlm::Estado_Reinicia();
                        puntos(0, 1);
                        auto& d = Dibujo_Actual;
                        // The outline's own points, shared where it touches itself.
                        auto& c = d.Cn;
                        c.NoPoli++;
                        c.Cn.ReDimPreserve(c.NoPoli);
                        auto& r = c.Cn[c.NoPoli];
                        r.nVer = static_cast<int>(o.size());
                        r.Ver.ReDim(r.nVer);
                        for (std::size_t q = 0; q < o.size(); ++q) {
                            int v = 0;
                            for (std::size_t j = 0; j < q && v == 0; ++j)
                                if (o[j] == o[q] && !(repetido == 2 && j + 1 == q)) v = r.Ver[j + 1];
                            r.Ver[q + 1] = v ? v : punto(X0 + o[q][0], Y0 + o[q][1]);
                        }
                        r.Capa = 1;
                        const int g = Contorno(X0 + k[0], Y0 + k[1]);
                        const std::string quien = std::string(nombre) + (al_reves ? " reversed" : "") +
                                                  (repetido ? repetido == 1 ? " repeated" : " twin point" : "") + " click (" +
                                                  num(k[0]) + "," + num(k[1]) + ")" + (lejos ? " far" : "");
                        double a = 0;
                        Linea nuestra;
                        if (g > 0) {
                            const auto& v = d.Cn.Cn[g];
                            EXPECT_EQ(v.Ver[1], v.Ver[v.nVer]) << quien;
                            for (int i = 1; i <= v.nVer; ++i) nuestra.push_back({d.Pt.X[v.Ver[i]] - X0, d.Pt.Y[v.Ver[i]] - Y0});
                            for (std::size_t i = 0; i + 1 < nuestra.size(); ++i)
                                a += nuestra[i][0] * nuestra[i + 1][1] - nuestra[i + 1][0] * nuestra[i][1];
                            a = std::fabs(a) / 2;
                        }
                        py += "caso(" + py_lista(o) + "," + num(k[0]) + "," + num(k[1]) + "," + py_lista(nuestra) + ")\n";
                        nombres.push_back(quien);
                        areas.push_back(a);
                        hay.push_back(g > 0);
                    }
    const std::string guion = ::testing::TempDir() + "regiones_" + std::to_string(::getpid()) + ".py";
    {
        std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(guion.c_str(), "w"), std::fclose);
        std::fputs(py.c_str(), f.get());
    }
    const std::string salida = vlm::test::ejecuta({"/usr/bin/python3", guion}, vlm::test::opciones().sin_errores()).salida;
    std::remove(guion.c_str());
    std::istringstream e(salida);
    e.imbue(std::locale::classic());
    std::size_t i = 0;
    int cubre = 0;
    for (double area = 0, dif = 0; e >> area >> cubre >> dif; ++i) {
        ASSERT_LT(i, nombres.size());
        EXPECT_NEAR(areas[i], area, 1e-6) << nombres[i];
        EXPECT_EQ(hay[i], area > 0) << nombres[i];
        if (hay[i]) {
            EXPECT_EQ(cubre, 1) << nombres[i] << ": the region does not hold the click";
        }
        EXPECT_LT(dif, 1e-6) << nombres[i];
    }
    EXPECT_EQ(i, nombres.size()) << "python3 with shapely is needed\n" << salida;
}

TEST_F(Recorte, RegionDeUnaFiguraCerradaUsaSusPuntos) {
    puntos(0, 1);
    const int clip = cuadrado();
    const int esquina = Dibujo_Actual.Cn.Cn[clip].Ver[1];
    Dibujo_Actual.Pt.Codigo[esquina] = "MURO";
    linea({{5, 10}, {5, 15}});  // a dangling line touching the top: no part of the face
    const int n0 = Dibujo_Actual.Pt.nPtos;
    const int r = Contorno(3, 3);
    ASSERT_GT(r, 0);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[r].nVer, 6);  // the touching line's end splits the top side
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n0);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[esquina], "MURO");  // survey codes stay
}

TEST_F(Recorte, RegionSinElPuenteAUnaFiguraInterior) {
    puntos(0, 1);
    cuadrado();
    auto& c = Dibujo_Actual.Cn;
    const int a = punto(4, 4), b = punto(6, 4), e = punto(6, 6), f = punto(4, 6);
    c.NoPoli++;
    c.Cn.ReDimPreserve(c.NoPoli);
    c.Cn[c.NoPoli].nVer = 5;
    c.Cn[c.NoPoli].Ver.ReDim(5);
    c.Cn[c.NoPoli].Ver[1] = a, c.Cn[c.NoPoli].Ver[2] = b, c.Cn[c.NoPoli].Ver[3] = e, c.Cn[c.NoPoli].Ver[4] = f;
    c.Cn[c.NoPoli].Ver[5] = a;
    c.Cn[c.NoPoli].Capa = 1;
    linea({{0, 5}, {4, 5}});  // the bridge from the outline to the inner square
    const int r = Contorno(2, 2);
    ASSERT_GT(r, 0);
    // The outline of polygonize's face: the outer square split where the bridge meets it.
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[r].nVer, 6);
    const int dentro = Contorno(5, 5);
    ASSERT_GT(dentro, 0);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[dentro].nVer, 6);  // the inner square, split where the bridge meets it
}

// A triangle drawn apart, pinched to the square's left side at (0, 5): the
// region clicked beside it is the square less the triangle (100 - 3 m2), one
// ring that runs into (0, 5), round the triangle and out again; the region
// clicked inside it is the triangle. The lines seen, not the polylines that
// draw them, make the face.
TEST_F(Recorte, RegionJuntoAUnaFiguraQueTocaElContornoEnUnPuntoLaDejaFuera) {
    puntos(0, 1);
    cuadrado();
    const int t = linea({{0, 5}, {3, 4}, {3, 6}, {0, 5}});
    auto& tr = Dibujo_Actual.Cn.Cn[t];
    tr.Ver[4] = tr.Ver[1];
    const int pellizco = tr.Ver[1];
    const auto& d = Dibujo_Actual;
    auto area = [&](int r) {
        const auto& c = d.Cn.Cn[r];
        double a = 0;
        for (int k = 1; k < c.nVer; ++k)
            a += d.Pt.X[c.Ver[k]] * d.Pt.Y[c.Ver[k + 1]] - d.Pt.X[c.Ver[k + 1]] * d.Pt.Y[c.Ver[k]];
        return std::fabs(a) / 2;
    };
    const int r = Contorno(6, 5);
    ASSERT_GT(r, 0);
    const auto& c = d.Cn.Cn[r];
    EXPECT_EQ(c.nVer, 9);  // four corners, (0, 5) in and out, the triangle's two others, closed
    EXPECT_EQ(c.Ver[1], c.Ver[c.nVer]);
    EXPECT_EQ(std::count(c.Ver.begin() + 1, c.Ver.begin() + c.nVer, pellizco), 2);
    EXPECT_NEAR(area(r), 97, 1e-9);
    const int dentro = Contorno(2, 5);
    ASSERT_GT(dentro, 0);
    EXPECT_EQ(d.Cn.Cn[dentro].nVer, 4);
    EXPECT_NEAR(area(dentro), 3, 1e-9);
}

}  // namespace
