// The LiDAR import without windows: command text, header, lines, class
// rows and layers, the spacing filter, the region and the import pass.
#include "libs/Vlm4_Laz/laz_lectura.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "vlm_test/support.h"

namespace {

using namespace vlm::laz;

TEST(Laz_Lectura, PonMilesAgrupaDeTresEnTres) {
    const std::pair<const char*, const char*> casos[] = {
        {"7", " 7"}, {"1234", " 1.234"}, {"123456", " 123.456"}, {"1234567", " 1.234.567"},
        {"", " "}, {"1234567890123456789", " "}, {"123456789012345678", " 123.456.789.012.345.678"}};
    for (auto [v, r] : casos) EXPECT_EQ(Pon_miles(std::string_view(v)), r) << v;
    EXPECT_EQ(Pon_miles(std::int64_t{37000}), " 37.000");
}

TEST(Laz_Lectura, NombreDelTextoYOrdenDelConversor) {
    EXPECT_EQ(Nombre_Txt("/d/nube.laz", 1, 3), "/d/nube_3.TXT");
    EXPECT_EQ(Nombre_Txt("/d/a.las", 3, 0), "/d/a_M3.TXT");
    EXPECT_EQ(Nombre_Txt("/d/a.las", 1, 0), "/d/a.TXT");
    const std::string v = Clausula_Ventana(3, 1.5, 2, 3.25, 4);
    EXPECT_EQ(v, " -inside 1.500 2.000 3.250 4.000 ");
    EXPECT_EQ(Comando_Las2txt(Lista_Entrada({"/d/nube.laz"}), false, "/d/nube_3.TXT", v),
              "las2txt -i \"/d/nube.laz\" -o \"/d/nube_3.TXT\" -inside 1.500 2.000 3.250 4.000  -scale_rgb_down "
              "-keep_class 0 1 2 3 4 5 6 8 -parse xyzcRGB -header pound");
    EXPECT_EQ(Lista_Entrada({"/d", "a.las", "b.las", "c.las"}), "\"/d/a.las\" \"/d/b.las\" \"/d/c.las\" ");
    EXPECT_EQ(Clausula_Ventana(0, 1, 2, 3, 4), "");
    // The same run as an argument vector: a path with quotes, "$" or a
    // backquote stays one argument.
    const auto a = Argumentos_Las2txt({"/d/a \"$x`.las"}, "/d/a.TXT", 1, 0, 0, 1, 1);
    ASSERT_GE(a.size(), 3u);
    EXPECT_EQ(a[1], "/d/a \"$x`.las");
    EXPECT_EQ(a[5], "0.000");
}

std::string fichero(const vlm::test::TempDir& t, const std::string& nombre, const std::string& texto) {
    const std::string r = (t.path() / nombre).string();
    std::ofstream(r, std::ios::binary) << texto;
    return r;
}

std::string cabecera(const std::string& linea14, const std::string& min, const std::string& max) {
    std::string s;
    for (int i = 1; i <= 19; ++i) {
        std::string l = "# linea " + std::to_string(i);
        l.resize(29, ' ');
        if (i == 13) l += "99";
        else if (i == 14) l = linea14;
        else if (i == 18) l += min;
        else if (i == 19) l += max;
        else l += "valor de relleno";
        s += l + "\n";
    }
    return s;
}

TEST(Laz_Lectura, CabeceraLineas14_18_19) {
    vlm::test::TempDir t;
    Cabecera_Txt c;
    ASSERT_TRUE(Lee_Cabecera_Txt(fichero(t, "a.TXT", cabecera("# number of point records:   1234", "1.5 2,5 3", "10 20 30")), c));
    EXPECT_EQ(c.Npuntos_Cabecera, 1234);
    EXPECT_EQ((std::vector<double>{c.Xmin, c.Ymin, c.Zmin, c.Xmax, c.Ymax, c.Zmax}),
              (std::vector<double>{1.5, 2.5, 3, 10, 20, 30}));
    // Line 14 of 30 characters or fewer keeps line 13's value.
    ASSERT_TRUE(Lee_Cabecera_Txt(fichero(t, "b.TXT", cabecera("# corta", "0 0 0", "1 1 1")), c));
    EXPECT_EQ(c.Npuntos_Cabecera, 99);
    EXPECT_FALSE(Lee_Cabecera_Txt((t.path() / "no.TXT").string(), c));
}

TEST(Laz_Lectura, LineasFilasYCodigos) {
    struct Caso {
        const char* linea;
        bool dato;
        int fila;
        std::int32_t color;
    };
    const Caso casos[] = {
        {"1 2 3 12 0 0 0", true, 11, 0},       {"1 2 3 10 0 0 0", true, 10, 0},
        {"1 2 3 11 0 0 0", true, 10, 0},       {"1 2 3 13 0 0 0", true, 10, 0},
        {"1 2 3 2 255 0 0", true, 2, 255},     {"1 2 3 6 0 0 255", true, 6, 16711680},
        {"1 2 3 0 300 0 0", true, 0, 255},     {"# comentario", false, 0, 0},
        {"   ", false, 0, 0},                  {"1 2 3 99999999 7", true, 10, 7},  // short and huge: read, not fatal
        {"1,5 2 3 4 1 1 1", true, 4, 65793},
    };
    for (const auto& k : casos) {
        Punto_Txt p;
        EXPECT_EQ(Lee_Linea_Txt(k.linea, p), k.dato) << k.linea;
        if (!k.dato) continue;
        EXPECT_EQ(p.fila, k.fila) << k.linea;
        EXPECT_EQ(p.R + 256 * p.G + 65536 * p.B, k.color) << k.linea;
    }
}

TEST(Laz_Lectura, FiltroDeEspaciado) {
    Filtro_Espaciado f(1.0, 100, 200);
    // 0.5 and 1.5 fall in cells 0 and 2 (halves to even): both kept.
    EXPECT_TRUE(f.Filtra(100.5, 200));
    EXPECT_TRUE(f.Filtra(101.5, 200));
    EXPECT_FALSE(f.Filtra(100.2, 200.1));  // cell 0 again: the first one stays
    // Far beyond ten thousand cells the points are thinned, not lost.
    EXPECT_TRUE(f.Filtra(100 + 25000.0, 200));
    EXPECT_FALSE(f.Filtra(100 + 25000.2, 200));
    EXPECT_TRUE(f.Filtra(100 - 3.0, 200));
    // With the cloud's far corner the cells inside are a grid: the same
    // answers, inside the corners and outside them.
    Filtro_Espaciado g(1.0, 100, 200, 150, 260);
    EXPECT_TRUE(g.Filtra(100.5, 200));
    EXPECT_TRUE(g.Filtra(101.5, 200));
    EXPECT_FALSE(g.Filtra(100.2, 200.1));
    EXPECT_TRUE(g.Filtra(150.4, 260.4));   // the far corner's cell
    EXPECT_FALSE(g.Filtra(149.6, 259.6));
    EXPECT_TRUE(g.Filtra(100 + 25000.0, 200));
    EXPECT_FALSE(g.Filtra(100 + 25000.2, 200));
    EXPECT_TRUE(g.Filtra(100 - 3.0, 200));
    EXPECT_FALSE(g.Filtra(100 - 3.2, 200));
    EXPECT_TRUE(g.Filtra(120, 260.6));     // one row past the corner: the hash
    EXPECT_FALSE(g.Filtra(120.1, 261.4));
    // Random points: the grid keeps exactly the points the hash keeps.
    {
        Filtro_Espaciado h(0.7, 10, 20), r(0.7, 10, 20, 60, 50);
        std::uint64_t s = 12345;
        for (int k = 0; k < 20000; ++k) {
            s = s * 6364136223846793005ull + 1442695040888963407ull;
            const double x = 8 + 54.0 * static_cast<double>(s >> 11) / 9007199254740992.0;
            s = s * 6364136223846793005ull + 1442695040888963407ull;
            const double y = 18 + 34.0 * static_cast<double>(s >> 11) / 9007199254740992.0;
            ASSERT_EQ(h.Filtra(x, y), r.Filtra(x, y)) << k;
        }
    }
    // No spacing (the box still holds no number): every point is kept.
    Filtro_Espaciado cero(0, 0, 0);
    EXPECT_TRUE(cero.Filtra(1, 1));
    EXPECT_TRUE(cero.Filtra(1, 1));
}

TEST(Laz_Lectura, RegionPorPoligono) {
    // An L-shaped polygon, and a bow-tie that the non-zero rule fills whole.
    const Region l({0, 10, 10, 5, 5, 0}, {0, 0, 5, 5, 10, 10});
    const std::tuple<double, double, bool> casos[] = {{1, 1, true}, {9, 4, true}, {2, 9, true}, {8, 8, false}, {-1, 1, false}, {11, 1, false}};
    for (auto [x, y, d] : casos) EXPECT_EQ(l.Dentro(x, y), d) << x << "," << y;
    EXPECT_TRUE(Region().Dentro(1e9, 1e9));
}

TEST(Laz_Lectura, CapasDeClaseYPasadaDeImportacion) {
    vlm::test::TempDir t;
    const std::string txt = fichero(t, "a.TXT", cabecera("# n:                          6", "0 0 0", "10 10 5") +
                                                    "1 1 1 2 10 20 30\n"
                                                    "# otro comentario\n"
                                                    "1.2 1.1 2 2 0 0 0\n"  // same 1 m cell: thinned
                                                    "5 5 3 6 255 0 0\n"
                                                    "\n"
                                                    "9 9 4 3 0 0 0\n"      // class not ticked
                                                    "8 1 5 6 0 0 255\n"
                                                    "2 8 1 2 1 2 3\n");
    Seleccion s;
    s.filas[2] = s.filas[6] = true;
    s.equi = 1;
    s.region = Region({0, 6, 6, 0}, {0, 0, 9, 9});  // leaves (8,1) out
    Buffer_Laz b;
    std::array<std::int64_t, kFilas> cuenta{};
    const auto r = Importa_Txt(txt, s, b, cuenta);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.datos, 6);
    ASSERT_EQ(b.Laz_Nptos(), 3);
    EXPECT_EQ(b.X, (std::vector<double>{1, 5, 2}));
    EXPECT_EQ(b.Color, (std::vector<std::int32_t>{10 + 256 * 20 + 65536 * 30, 255, 1 + 256 * 2 + 65536 * 3}));
    EXPECT_EQ(cuenta[2], 3);
    EXPECT_EQ(cuenta[3], 1);
    Crea_Capas_LAZ(b);
    EXPECT_EQ(b.CpNmb, (std::vector<std::string>{"Laz_Terreno", "Laz_Edificios"}));
    EXPECT_EQ(b.CpCol, (std::vector<std::int32_t>{16711935, 255}));
    EXPECT_EQ(b.Capa, (std::vector<std::int16_t>{1, 2, 1}));
    // Classes 10, 11 and 15 all go to one layer.
    Buffer_Laz c;
    c.Capa = {11, 11, 11};
    c.X = c.Y = c.Z = {0, 0, 0};
    Crea_Capas_LAZ(c);
    EXPECT_EQ(c.CpNmb, (std::vector<std::string>{"Laz_Reservados"}));
    EXPECT_EQ(c.Capa, (std::vector<std::int16_t>{1, 1, 1}));
    // A pass stopped half-way brings nothing in.
    Buffer_Laz d;
    std::string largo = cabecera("# n:                          1", "0 0 0", "1 1 1");
    for (int i = 0; i < 2 * kCada; ++i) largo += "0.5 0.5 0 2 0 0 0\n";
    Seleccion todo;
    todo.filas.fill(true);
    const auto p = Importa_Txt(fichero(t, "b.TXT", largo), todo, d, cuenta, [](std::int64_t) { return false; });
    EXPECT_TRUE(p.parado);
    EXPECT_EQ(d.Laz_Nptos(), 0);
}

// A pass over a cloud of hundreds of thousands of lines: every point to the
// caller in the file's order, comments, blanks and CR LF endings among
// them, and the progress asked every kCada lines with the points before it
// already handed over and none after a stop.
TEST(Laz_Lectura, PasadaLargaEnOrdenYParadaExacta) {
    vlm::test::TempDir t;
    std::string largo;
    const int n = 11 * kCada + 321;
    for (int i = 1; i <= n; ++i) {
        if (i % 1000 == 0) largo += "# comentario\n";
        if (i % 777 == 0) largo += "\r\n";
        largo += std::to_string(i) + ".25 " + std::to_string(-i) + " " + std::to_string(i % 97) + " 2 1 2 3" +
                 (i % 5 ? "\n" : "\r\n");
    }
    const std::string txt = fichero(t, "largo.TXT", largo);
    struct Caso {
        std::int64_t parar_en;  // the progress count answered false (0: never)
    };
    for (const Caso c : {Caso{0}, Caso{kCada}, Caso{8 * kCada}, Caso{9 * kCada}}) {
        SCOPED_TRACE(c.parar_en);
        std::vector<double> x;
        std::vector<std::int64_t> vistos_al_avance;
        const auto r = Recorre_Txt(
            txt, [&](const Punto_Txt& p) { x.push_back(p.X); },
            [&](std::int64_t lineas) {
                vistos_al_avance.push_back(static_cast<std::int64_t>(x.size()));
                return lineas != c.parar_en;
            });
        EXPECT_FALSE(r.error);
        EXPECT_EQ(r.parado, c.parar_en != 0);
        // Each point is line i's, in order.
        bool en_orden = true;
        for (std::size_t i = 0; i < x.size() && en_orden; ++i) en_orden = x[i] == double(i + 1) + 0.25;
        EXPECT_TRUE(en_orden);
        EXPECT_EQ(r.datos, static_cast<std::int64_t>(x.size()));
        if (c.parar_en == 0) {
            EXPECT_EQ(x.size(), static_cast<std::size_t>(n));
        } else {
            // Stopped at the line counted parar_en: the data lines before it, not one more.
            EXPECT_EQ(r.lineas, c.parar_en);
            ASSERT_FALSE(vistos_al_avance.empty());
            EXPECT_EQ(vistos_al_avance.back(), static_cast<std::int64_t>(x.size()));
            EXPECT_LT(x.size(), static_cast<std::size_t>(c.parar_en));
        }
    }
}

// The points of a whole pass kept and walked again: the same points in the
// same order, the same counts and the same exact stop as a pass over the
// text, without reading the text again (it is rewritten in between); a
// stopped pass keeps nothing, so the next one reads the text.
TEST(Laz_Lectura, LaNubeDeUnaPasadaEnteraSirveLaSiguienteSinReleerElTexto) {
    vlm::test::TempDir t;
    const int n = 3 * kCada + 17;
    std::string texto = cabecera("# n:                          1", "0 0 0", "1 1 1");
    for (int i = 1; i <= n; ++i) {
        if (i % 500 == 0) texto += "# comentario\n\n";
        texto += std::to_string(i) + ".5 " + std::to_string(-i) + ".25 " + std::to_string(i % 89) + " " +
                 std::to_string(i % 13) + " " + std::to_string(i % 256) + " " + std::to_string(i * 7 % 256) + " " +
                 std::to_string(i * 11 % 300) + "\n";
    }
    const std::string txt = fichero(t, "nube.TXT", texto);
    struct Visto {
        std::vector<Punto_Txt> p;
        std::vector<std::int64_t> avances;
        Informe_Pasada r;
    };
    const auto pasa = [&](Nube_Txt* nube, std::int64_t parar_en) {
        Visto v;
        v.r = Recorre_Txt(txt, [&](const Punto_Txt& p) { v.p.push_back(p); },
                          [&](std::int64_t l) {
                              v.avances.push_back(l);
                              return l != parar_en;
                          }, nube);
        return v;
    };
    const auto iguales = [](const Visto& a, const Visto& b) {
        EXPECT_EQ(a.r.datos, b.r.datos);
        EXPECT_EQ(a.r.parado, b.r.parado);
        EXPECT_EQ(a.r.error, b.r.error);
        ASSERT_EQ(a.p.size(), b.p.size());
        for (std::size_t i = 0; i < a.p.size(); ++i) {
            const Punto_Txt &x = a.p[i], &y = b.p[i];
            ASSERT_TRUE(x.X == y.X && x.Y == y.Y && x.Z == y.Z && x.fila == y.fila && x.R == y.R && x.G == y.G &&
                        x.B == y.B) << "point " << i;
        }
    };
    const Visto leido = pasa(nullptr, 0);
    ASSERT_EQ(leido.r.datos, n);
    Nube_Txt nube;
    nube.previstos = 1;  // room for one: the rest grows as read
    iguales(pasa(&nube, 0), leido);
    ASSERT_TRUE(nube.entera);
    EXPECT_EQ(nube.lineas, leido.r.lineas);
    // The text changed on disk: the kept points still answer.
    fichero(t, "nube.TXT", cabecera("# n:                          1", "0 0 0", "1 1 1") + "9 9 9 2 0 0 0\n");
    struct Caso {
        std::int64_t parar_en;  // 0: never
    };
    for (const Caso c : {Caso{0}, Caso{kCada}, Caso{3 * kCada}}) {
        SCOPED_TRACE(c.parar_en);
        const Visto v = pasa(&nube, c.parar_en);
        EXPECT_TRUE(nube.entera);  // a stopped walk over the kept points keeps them
        EXPECT_EQ(v.r.parado, c.parar_en != 0);
        if (c.parar_en == 0) {
            iguales(v, leido);
            EXPECT_EQ(v.r.lineas, leido.r.lineas);
            EXPECT_EQ(v.avances.size(), static_cast<std::size_t>(n / kCada));
        } else {
            // Stopped at its count: the points before it, not one more.
            EXPECT_EQ(v.r.lineas, c.parar_en);
            EXPECT_EQ(v.p.size(), static_cast<std::size_t>(c.parar_en - 1));
            EXPECT_EQ(v.avances.back(), c.parar_en);
        }
    }
    // The import pass over the kept points gives the buffer the text gives.
    Seleccion s;
    s.filas[2] = s.filas[6] = s.filas[10] = true;
    s.equi = 40;
    s.region = Region({0, 30000, 30000, 0}, {-30000, -30000, 0, 0});
    Buffer_Laz de_nube, de_texto;
    std::array<std::int64_t, kFilas> c1{}, c2{};
    EXPECT_FALSE(Importa_Txt(txt, s, de_nube, c1, {}, {}, &nube).error);
    fichero(t, "nube.TXT", texto);
    EXPECT_FALSE(Importa_Txt(txt, s, de_texto, c2, {}, {}).error);
    ASSERT_GT(de_texto.Laz_Nptos(), 100);
    EXPECT_EQ(de_nube.X, de_texto.X);
    EXPECT_EQ(de_nube.Y, de_texto.Y);
    EXPECT_EQ(de_nube.Z, de_texto.Z);
    EXPECT_EQ(de_nube.Color, de_texto.Color);
    EXPECT_EQ(de_nube.Capa, de_texto.Capa);
    EXPECT_EQ(c1, c2);
    // A stopped pass keeps nothing: the next reads the text.
    Nube_Txt parada;
    EXPECT_TRUE(pasa(&parada, kCada).r.parado);
    EXPECT_FALSE(parada.entera);
    EXPECT_EQ(parada.size(), 0u);
    iguales(pasa(&parada, 0), leido);
    EXPECT_TRUE(parada.entera);
}

}  // namespace
