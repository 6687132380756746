// The converter against LAS files written by an independent writer
// (escribe_las.py, after the public ASPRS layout): every point back with its
// coordinates to the file's scale, its class and colour; lying, cut and
// foreign files refused without a text file left behind.
#include "platform/lidar/las_texto.h"
#include "platform/lidar/laz_descompresor.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <locale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace {

using vlm::lidar::Opciones_Conversion;

struct P {
    double x, y, z;
    int c, r, g, b;
};

const std::vector<P> kPuntos = {
    {451234.567, 4612345.678, 612.345, 2, 65535, 0, 0},
    {451300.001, 4612400.009, 598.999, 6, 0, 0, 65535},
    {451250.125, 4612350.875, 605.5, 5, 25600, 51200, 12800},
    {451299.999, 4612345.001, 640.0, 12, 256, 512, 768},
    {451234.5, 4612399.5, 601.25, 1, 1, 2, 3},
};

std::string escribe(const std::filesystem::path& ruta, int menor, int formato, const std::string& escala,
                     const std::string& desp, const std::string& extra = "", const std::vector<P>& pts = kPuntos) {
    const std::string entrada = ruta.string() + ".pts";
    {
        std::ofstream f(entrada);
        f.imbue(std::locale::classic());
        f.precision(12);
        for (const auto& p : pts) f << p.x << ' ' << p.y << ' ' << p.z << ' ' << p.c << ' ' << p.r << ' ' << p.g << ' ' << p.b << '\n';
    }
    const auto r = vlm::test::ejecuta(vlm::test::junta({"/usr/bin/python3", VLM_TEST_DATA "/escribe_las.py", ruta.string(),
                                                         std::to_string(menor), std::to_string(formato), escala, desp},
                                                        vlm::test::palabras(extra)),
                                      vlm::test::opciones().entrada(entrada));
    EXPECT_EQ(r.estado, 0) << ruta << "\n" << r.salida;
    return ruta.string();
}

std::vector<std::string> lineas(const std::string& ruta) {
    std::ifstream f(ruta);
    std::vector<std::string> v;
    for (std::string l; std::getline(f, l);) v.push_back(l);
    return v;
}

Opciones_Conversion opciones(const std::string& in, const std::string& out) {
    Opciones_Conversion o;
    EXPECT_EQ(vlm::lidar::Lee_Argumentos({"-i", in, "-o", out, "-scale_rgb_down", "-parse", "xyzcRGB", "-header", "pound"}, o), "");
    return o;
}

bool tiene_color(int f) { return f == 2 || f == 3 || f == 5 || f == 7 || f == 8 || f == 10; }

TEST(Conversor_Las, CadaPuntoVuelveConSusCoordenadasClaseYColor) {
    struct Caso {
        int menor, formato;
        const char *escala, *desp;
        double sx, sy, sz;
    };
    const Caso casos[] = {
        {2, 0, "0.01,0.01,0.01", "450000,4600000,0", 0.01, 0.01, 0.01},
        {2, 1, "0.001,0.001,0.001", "400000,4000000,0", 0.001, 0.001, 0.001},
        {2, 2, "0.001,0.01,0.1", "451000.5,4612000.25,500", 0.001, 0.01, 0.1},
        {2, 3, "0.01,0.01,0.001", "-1000,-2000,-300", 0.01, 0.01, 0.001},
        {4, 1, "0.001,0.001,0.001", "451000,4612000,0", 0.001, 0.001, 0.001},
        {4, 6, "0.01,0.01,0.01", "451000,4612000,0", 0.01, 0.01, 0.01},
        {4, 7, "0.001,0.001,0.001", "451000,4612000,600", 0.001, 0.001, 0.001},
        {4, 8, "0.0025,0.0025,0.01", "451234,4612345,0", 0.0025, 0.0025, 0.01},
    };
    vlm::test::TempDir t;
    for (const auto& k : casos) {
        SCOPED_TRACE("1." + std::to_string(k.menor) + " formato " + std::to_string(k.formato));
        const auto las = escribe(t.path() / ("f" + std::to_string(k.menor) + std::to_string(k.formato) + ".las"), k.menor,
                                 k.formato, k.escala, k.desp);
        const std::string txt = las + ".txt";
        ASSERT_EQ(vlm::lidar::Convierte(opciones(las, txt)), "");
        const auto l = lineas(txt);
        ASSERT_EQ(l.size(), 19 + kPuntos.size());
        for (std::size_t i = 0; i < 19; ++i) EXPECT_EQ(l[i][0], '#') << i;
        // The count is read from a line longer than 30 characters, the only
        // ones whose value the header's readers take.
        EXPECT_GT(l[13].size(), 30u) << l[13];
        EXPECT_EQ(std::stoul(l[13].substr(29)), kPuntos.size());
        for (std::size_t i = 0; i < kPuntos.size(); ++i) {
            const P& p = kPuntos[i];
            std::istringstream s(l[19 + i]);
            s.imbue(std::locale::classic());
            double x, y, z;
            int c, r, g, b;
            ASSERT_TRUE(s >> x >> y >> z >> c >> r >> g >> b) << l[19 + i];
            EXPECT_NEAR(x, p.x, k.sx / 2 + 1e-9) << l[19 + i];
            EXPECT_NEAR(y, p.y, k.sy / 2 + 1e-9);
            EXPECT_NEAR(z, p.z, k.sz / 2 + 1e-9);
            // Printed to the scale: the text's number is the stored one.
            EXPECT_NEAR(std::remainder(x - std::stod(std::string(k.desp).substr(0, std::string(k.desp).find(','))), k.sx), 0,
                        1e-6);
            EXPECT_EQ(c, p.c);
            if (tiene_color(k.formato)) { EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{p.r >> 8, p.g >> 8, p.b >> 8})); }
            else EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 0, 0}));
        }
        // The extents the header block gives are those the file's header holds.
        std::istringstream mn(l[17].substr(29)), mx(l[18].substr(29));
        mn.imbue(std::locale::classic());
        mx.imbue(std::locale::classic());
        double a, b, c, d, e, f;
        mn >> a >> b >> c;
        mx >> d >> e >> f;
        EXPECT_NEAR(a, 451234.5, k.sx);
        EXPECT_NEAR(e, 4612400.009, k.sy);
    }
}

TEST(Conversor_Las, FicherosRotosOMentirososSeRechazanSinDejarTexto) {
    struct Caso {
        const char* nombre;
        int menor, formato;
        const char *escala, *extra;
        const char* motivo;
    };
    const Caso casos[] = {
        {"anuncia_de_mas", 2, 3, "0.01,0.01,0.01", "--anuncia 6", "más puntos"},
        {"anuncia_de_mas_14", 4, 7, "0.01,0.01,0.01", "--anuncia 1000000", "más puntos"},
        {"cortado", 2, 1, "0.01,0.01,0.01", "--corta 7", "más puntos"},
        {"firma", 2, 0, "0.01,0.01,0.01", "--firma LASX", "firma"},
        {"escala_cero", 2, 0, "0,0.01,0.01", "", "escala"},
        {"escala_negativa", 4, 6, "0.01,-0.01,0.01", "", "escala"},
        {"escala_nan", 2, 2, "0.01,0.01,nan", "", "escala"},
        {"desplazamiento_enorme", 4, 7, "0.01,0.01,0.01", "--desp 1e300,0,0", "desplazamiento"},
    };
    vlm::test::TempDir t;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const auto las = escribe(t.path() / (std::string(k.nombre) + ".las"), k.menor, k.formato, k.escala, "0,0,0", k.extra);
        const std::string txt = las + ".txt";
        const std::string e = vlm::lidar::Convierte(opciones(las, txt));
        EXPECT_NE(e.find(k.motivo), std::string::npos) << e;
        EXPECT_FALSE(std::filesystem::exists(txt));
        EXPECT_FALSE(std::filesystem::exists(txt + ".tmp"));
    }
    // An empty file and a header cut short.
    for (const char* contenido : {"", "LASF\1\2"}) {
        const std::string las = (t.path() / "vacio.las").string();
        std::ofstream(las, std::ios::binary) << contenido;
        const std::string e = vlm::lidar::Convierte(opciones(las, las + ".txt"));
        EXPECT_FALSE(e.empty());
        EXPECT_FALSE(std::filesystem::exists(las + ".txt"));
    }
}

TEST(Conversor_Las, ClasesVentanaYFusionComoLaOrdenLasPide) {
    vlm::test::TempDir t;
    const auto a = escribe(t.path() / "a.las", 2, 3, "0.001,0.001,0.001", "451000,4612000,0");
    const auto b = escribe(t.path() / "b.las", 4, 7, "0.001,0.001,0.001", "451000,4612000,0", "",
                           {{451260, 4612360, 700, 2, 0, 0, 0}});
    const std::string txt = (t.path() / "m.txt").string();
    Opciones_Conversion o;
    ASSERT_EQ(vlm::lidar::Lee_Argumentos({"-i", a, b, "-merged", "-o", txt, "-inside", "451240.000", "4612340.000",
                                          "451300.000", "4612390.000", "-scale_rgb_down", "-keep_class", "0", "1", "2",
                                          "3", "4", "5", "6", "8", "-parse", "xyzcRGB", "-header", "pound"},
                                         o),
              "");
    ASSERT_EQ(vlm::lidar::Convierte(o), "");
    const auto l = lineas(txt);
    EXPECT_EQ(std::stoul(l[13].substr(29)), 6u);  // the headers' counts summed
    EXPECT_EQ(l[18].substr(29).substr(l[18].substr(29).rfind(' ') + 1), "700.000");
    // Inside the window and of the classes kept: the third point of a, b's point.
    ASSERT_EQ(l.size(), 19u + 2);
    EXPECT_EQ(l[19], "451250.125 4612350.875 605.500 5 100 200 50");
    EXPECT_EQ(l[20], "451260.000 4612360.000 700.000 2 0 0 0");
}

// The points' lines, byte for byte, against an independent reader that
// prints the same sums with correctly rounded formatting: scales of 0 to 9
// decimals, coordinates either side of zero, and sums too large for a
// shortcut through integers.
TEST(Conversor_Las, LasLineasDeLosPuntosSonLasDeUnLectorIndependiente) {
    struct Caso {
        int formato;
        const char *escala, *desp, *decimales;
        bool solo_cerca;  // the scale holds only metres about the offsets
    };
    const Caso casos[] = {
        {3, "0.01,0.01,0.001", "451000,4612000,0", "2,2,3", false},
        {1, "1,0.5,0.25", "451000,4612000,600", "0,1,2", false},
        {0, "0.0001,0.00001,0.000001", "0,0,0", "4,5,6", false},
        {2, "0.001,0.001,0.001", "-451000,-4612000,-600", "3,3,3", false},
        {7, "0.000000001,0.0000001,0.0025", "451000,4612000,600", "9,7,4", true},
        {8, "0.001,0.0001,0.01", "4000000000,-3000000000,100000000", "3,4,2", false},
    };
    vlm::test::TempDir t;
    int k = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.escala) + " " + c.desp);
        // Points about the offsets (about zero on both sides with offsets
        // 0): a few millimetres and metres away, and the sample survey's.
        double o[3] = {0, 0, 0};
        const char* q = c.desp;
        for (double& v : o) q = std::from_chars(q, q + std::strlen(q), v).ptr + 1;
        std::vector<P> estos;
        for (double v : {-0.004, -0.0005, 0.0, 0.003, -1.25, 1.999}) estos.push_back({o[0] + v, o[1] - v, o[2] + v / 3, 2, 0, 0, 0});
        if (!c.solo_cerca)
            for (P p : kPuntos) {
                p.x += o[0] - 451000, p.y += o[1] - 4612000, p.z += o[2] - 600;
                estos.push_back(p);
            }
        const auto las = escribe(t.path() / ("b" + std::to_string(k++) + ".las"), c.formato >= 6 ? 4 : 2, c.formato, c.escala, c.desp, "", estos);
        const std::string txt = las + ".txt", ref = las + ".ref";
        ASSERT_EQ(vlm::lidar::Convierte(opciones(las, txt)), "");
        ASSERT_EQ(vlm::test::ejecuta(vlm::test::junta({"/usr/bin/python3", VLM_TEST_DATA "/lee_las.py", las},
                                                       vlm::test::palabras(c.decimales)),
                                     vlm::test::opciones().a_fichero(ref))
                      .estado,
                  0);
        auto l = lineas(txt);
        const auto r = lineas(ref);
        ASSERT_EQ(l.size(), 19 + estos.size());
        l.erase(l.begin(), l.begin() + 19);
        EXPECT_EQ(l, r);
    }
}

TEST(Conversor_Las, UnLazDaLosMismosPuntosQueSuGemeloLas) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    for (int formato : {0, 1, 2, 3}) {
        SCOPED_TRACE(formato);
        const std::string f = std::to_string(formato);
        const auto las = escribe(t.path() / ("g" + f + ".las"), 2, formato, "0.001,0.001,0.001", "451000,4612000,0");
        const auto laz = escribe(t.path() / ("g" + f + ".laz"), 2, formato, "0.001,0.001,0.001", "451000,4612000,0",
                                 "--laz 1");
        // Through the converter program, as the import runs it.
        for (const auto& in : {las, laz}) {
            const auto r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", in, "-o", in + ".txt", "-scale_rgb_down"});
            ASSERT_EQ(r.estado, 0) << in << "\n" << r.salida;
        }
        auto a = lineas(las + ".txt"), b = lineas(laz + ".txt");
        ASSERT_EQ(a.size(), 19 + kPuntos.size());
        // The header block tells the other record layout; the points are the same.
        EXPECT_EQ(std::vector<std::string>(a.begin() + 19, a.end()), std::vector<std::string>(b.begin() + 19, b.end()));
        EXPECT_EQ(a[13], b[13]);
        EXPECT_EQ(a[17], b[17]);
        EXPECT_EQ(a[18], b[18]);
        // No decompressed copy is left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.path()), {}), 6 * (formato + 1));
    }
}

// A LAZ as LiDAR software writes it, chunks of 50 000 points compressed
// (escribe_laz, after the public LASzip format), against its LAS twin: the
// same points in the same order, every chunk whole, the last one short; a
// header announcing fewer points than the chunks hold gives the announced
// and says so; the part done is told as it goes. Chunks of a few points and
// of a thousand, which the converter decodes many at once, give the same;
// none of these needs the decompressor under Node.
TEST(Conversor_Las, UnLazDeBloquesGrandesDaLosMismosPuntosQueSuGemeloLas) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    // Scan lines across a tile, heights, classes and colours changing as they go.
    std::vector<P> pts;
    for (int k = 0; k < 150'001; ++k)
        pts.push_back({451000 + (k % 977) * 0.731 + 0.001 * (k % 7), 4612000 + (k / 977) * 0.413,
                       600 + (k % 311) * 0.057 - (k % 13) * 0.5, k % 17 ? 2 : 5 + k % 3, (k * 37) % 65536,
                       (k * 11) % 65536, k % 29 ? 1000 : 65535});
    // Argument vectors, no shell: the temporary folder's name reaches them whole.
    const std::string sin_node = (t.path() / "no hay node").string();
    auto convierte = [&](const std::string& in, std::string& dicho) {
        const auto r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", in, "-o", in + ".txt", "-parse", "xyzcRGB", "-node", sin_node});
        dicho = r.salida;
        return r.estado;
    };
    const auto en_laz = [&](const std::string& las, const std::string& laz, const char* bloque = "50000") {
        const auto r = vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, bloque});
        EXPECT_EQ(r.estado, 0) << r.salida;
        return laz;
    };
    const struct {
        int formato;
        const char* bloque;
    } casos[] = {{0, "50000"}, {1, "50000"}, {2, "50000"}, {3, "50000"}, {1, "7"}, {3, "7"}, {3, "1000"}};
    for (const auto& caso : casos) {
        const int formato = caso.formato;
        SCOPED_TRACE(std::to_string(formato) + " " + caso.bloque);
        const std::string f = std::to_string(formato) + "_" + caso.bloque;
        const auto las = escribe(t.path() / ("g" + f + ".las"), 2, formato, "0.001,0.001,0.001", "451000,4612000,0", "", pts);
        const auto laz = en_laz(las, (t.path() / ("g" + f + ".laz")).string(), caso.bloque);
        std::string dicho;
        ASSERT_EQ(convierte(las, dicho), 0) << dicho;
        ASSERT_EQ(convierte(laz, dicho), 0) << dicho;
        auto a = lineas(las + ".txt"), b = lineas(laz + ".txt");
        ASSERT_EQ(a.size(), 19 + pts.size());
        ASSERT_EQ(b.size(), a.size());
        EXPECT_TRUE(std::equal(a.begin() + 19, a.end(), b.begin() + 19)) << "the first point that differs: "
            << std::mismatch(a.begin() + 19, a.end(), b.begin() + 19).first - a.begin() - 19;
        EXPECT_EQ(a[13], b[13]);
        EXPECT_EQ(dicho.find("aviso"), std::string::npos) << dicho;
        // The part done, told in more steps than its start and end.
        std::istringstream e(dicho);
        int pasos = 0, ultimo = -1;
        for (std::string l; std::getline(e, l);)
            if (l.rfind("las2txt: progreso: ", 0) == 0) {
                const int v = std::stoi(l.substr(19));
                EXPECT_GE(v, ultimo) << dicho;
                ultimo = v, ++pasos;
            }
        EXPECT_GT(pasos, 4) << dicho;
        EXPECT_EQ(ultimo, 100) << dicho;
    }
    // The header announcing fewer than its four chunks hold, more than three.
    const auto las = escribe(t.path() / "m.las", 2, 1, "0.001,0.001,0.001", "451000,4612000,0", "", pts);
    const auto laz = en_laz(las, (t.path() / "m.laz").string());
    {
        std::fstream f(laz, std::ios::in | std::ios::out | std::ios::binary);
        const std::uint32_t anuncia = 150'000;
        f.seekp(107);
        f.write(reinterpret_cast<const char*>(&anuncia), sizeof anuncia);
    }
    std::string dicho;
    ASSERT_EQ(convierte(las, dicho), 0) << dicho;
    ASSERT_EQ(convierte(laz, dicho), 0) << dicho;
    EXPECT_NE(dicho.find("las2txt: aviso: " + laz +
                         ": la cabecera anuncia 150000 puntos y el fichero tiene 150001; se leen los 150000 anunciados\n"),
              std::string::npos) << dicho;
    const auto a = lineas(las + ".txt"), b = lineas(laz + ".txt");
    ASSERT_EQ(b.size(), 19 + 150'000u);
    EXPECT_TRUE(std::equal(b.begin() + 19, b.end(), a.begin() + 19));
    for (const auto& e : std::filesystem::directory_iterator(t.path()))
        EXPECT_EQ(e.path().string().find(".laz0"), std::string::npos) << e.path();
}

TEST(Conversor_Las, ElProgramaTerminaMalCuandoNoConvierte) {
    vlm::test::TempDir t;
    const auto las = escribe(t.path() / "a.las", 2, 0, "0.01,0.01,0.01", "0,0,0", "--anuncia 9");
    const std::string txt = (t.path() / "a.txt").string();
    EXPECT_NE(vlm::test::ejecuta({VLM_LAS2TXT, "-i", las, "-o", txt}, vlm::test::opciones().sin_errores()).estado, 0);
    EXPECT_FALSE(std::filesystem::exists(txt));
    // A LAZ whose compressed points are not LASzip data: the decoder fails,
    // and so does the conversion.
    const auto laz = escribe(t.path() / "b.las", 2, 3, "0.01,0.01,0.01", "0,0,0");
    {
        std::fstream f(laz, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(104);
        f.put(static_cast<char>(3 | 0x80));
    }
    EXPECT_NE(vlm::test::ejecuta({VLM_LAS2TXT, "-i", laz, "-o", txt}, vlm::test::opciones().sin_errores()).estado, 0);
    EXPECT_FALSE(std::filesystem::exists(txt));
}

// A LAZ whose table of blocks counts more blocks than the file can hold
// (each holds a point): refused with that reason before the decoder, which
// would try to make room for them all and abort.
TEST(Conversor_Las, UnLazConMasBloquesDeLosQueCabenSeRechazaConSuRazon) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const auto laz = escribe(t.path() / "c.laz", 2, 1, "0.01,0.01,0.01", "0,0,0", "--laz 1");
    {
        std::fstream f(laz, std::ios::in | std::ios::out | std::ios::binary);
        auto lee = [&](std::streamoff en, auto& v) {
            f.seekg(en);
            f.read(reinterpret_cast<char*>(&v), sizeof v);
        };
        std::uint32_t puntos = 0;
        std::int64_t tabla = 0;
        lee(96, puntos);
        lee(puntos, tabla);
        ASSERT_GT(tabla, static_cast<std::int64_t>(puntos));
        const std::uint32_t bloques = 153747456;
        f.seekp(tabla + 4);
        f.write(reinterpret_cast<const char*>(&bloques), sizeof bloques);
    }
    const std::string txt = (t.path() / "c.txt").string(), err = (t.path() / "c.err").string();
    EXPECT_NE(vlm::test::ejecuta({VLM_LAS2TXT, "-i", laz, "-o", txt}, vlm::test::opciones().errores(err)).estado, 0);
    EXPECT_FALSE(std::filesystem::exists(txt));
    std::ifstream e(err);
    const std::string dicho{std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>()};
    EXPECT_NE(dicho.find("la tabla de bloques del fichero LAZ anuncia 153747456 bloques"), std::string::npos) << dicho;
}

// A LAZ whose header announces more points than its blocks (of one point
// each) hold gives the points there are, none made of what follows the last
// block, and says so with both counts; one that announces fewer gives the
// announced and says how many the file holds. Of blocks of more points, a
// count past all of them is refused.
TEST(Conversor_Las, UnLazQueAnunciaOtraCuentaDaLosPuntosQueTieneYLoDice) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    std::vector<P> pts;
    for (int k = 0; k < 25; ++k)
        pts.push_back({451000 + 1.5 * k + 0.125, 4612000 + 2.25 * k + 0.5, 600 + 0.125 * k, k % 3 ? 2 : 6, 0, 0, 0});
    const auto las = escribe(t.path() / "g.las", 2, 1, "0.001,0.001,0.001", "451000,4612000,0", "", pts);
    auto convierte = [&](const std::string& in, std::string& dicho) {
        const std::string err = in + ".err";
        const int r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", in, "-o", in + ".txt"}, vlm::test::opciones().errores(err)).estado;
        std::ifstream e(err);
        dicho.assign(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
        return r;
    };
    std::string dicho;
    ASSERT_EQ(convierte(las, dicho), 0) << dicho;
    const auto todos = lineas(las + ".txt");
    ASSERT_EQ(todos.size(), 19 + pts.size());
    const struct {
        int anuncia;
        std::size_t leidos;
        std::string aviso;
    } casos[] = {
        {50, 25, "la cabecera anuncia 50 puntos y el fichero tiene 25; se leen los 25 que hay"},
        {26, 25, "la cabecera anuncia 26 puntos y el fichero tiene 25; se leen los 25 que hay"},
        {24, 24, "la cabecera anuncia 24 puntos y el fichero tiene 25; se leen los 24 anunciados"},
        {10, 10, "la cabecera anuncia 10 puntos y el fichero tiene 25; se leen los 10 anunciados"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.anuncia);
        const auto laz = escribe(t.path() / ("a" + std::to_string(c.anuncia) + ".laz"), 2, 1, "0.001,0.001,0.001",
                                 "451000,4612000,0", "--laz 1 --anuncia " + std::to_string(c.anuncia), pts);
        ASSERT_EQ(convierte(laz, dicho), 0) << dicho;
        EXPECT_NE(dicho.find("las2txt: aviso: " + laz + ": " + c.aviso + "\n"), std::string::npos) << dicho;
        const auto b = lineas(laz + ".txt");
        ASSERT_EQ(b.size(), 19 + c.leidos);
        EXPECT_EQ(b[13], "# number of point records:   " + std::to_string(c.leidos));
        // The file's own points, in its order: none of the decoder's making.
        EXPECT_EQ(std::vector<std::string>(b.begin() + 19, b.end()),
                  std::vector<std::string>(todos.begin() + 19, todos.begin() + 19 + static_cast<std::ptrdiff_t>(c.leidos)));
    }
    // Blocks of ten points said in the LASzip record: 25 blocks hold 250 at most.
    const auto diez = escribe(t.path() / "d.laz", 2, 1, "0.001,0.001,0.001", "451000,4612000,0", "--laz 1 --anuncia 251", pts);
    {
        std::fstream f(diez, std::ios::in | std::ios::out | std::ios::binary);
        const std::string datos{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        const auto vlr = datos.find("laszip encoded");
        ASSERT_NE(vlr, std::string::npos);
        const std::uint32_t puntos_bloque = 10;
        f.seekp(static_cast<std::streamoff>(vlr - 2 + 54 + 12));
        f.write(reinterpret_cast<const char*>(&puntos_bloque), sizeof puntos_bloque);
    }
    EXPECT_NE(convierte(diez, dicho), 0);
    EXPECT_NE(dicho.find("la cabecera anuncia 251 puntos y el fichero tiene como mucho 250 (25 bloques de 10)"),
              std::string::npos) << dicho;
    EXPECT_FALSE(std::filesystem::exists(diez + ".txt"));
    // No decompressed copy nor its notes are left behind.
    for (const auto& e : std::filesystem::directory_iterator(t.path()))
        EXPECT_EQ(e.path().string().find(".laz0"), std::string::npos) << e.path();
}

// The header's count set to `n` (the one of LAS 1.4 where the file is 1.4).
void pon_cuenta(const std::string& laz, std::uint64_t n) {
    std::fstream f(laz, std::ios::in | std::ios::out | std::ios::binary);
    char menor = 0;
    f.seekg(25);
    f.get(menor);
    if (menor >= 4) {
        f.seekp(247);
        f.write(reinterpret_cast<const char*>(&n), sizeof n);
    } else {
        const auto n32 = static_cast<std::uint32_t>(n);
        f.seekp(107);
        f.write(reinterpret_cast<const char*>(&n32), sizeof n32);
    }
}

// 1 065 points of a survey, written as LAS 1.2 format 3 or LAS 1.4 format 6.
// A LAZ whose chunks hold 1 065 points, its header announcing them, one
// more, one less and twice as many: the points read and what is said.
struct Cuenta_Anunciada {
    std::uint64_t anuncia;
    std::size_t leidos;
    std::string aviso;
};
const Cuenta_Anunciada kCuentas1065[] = {
    {1065, 1065, ""},
    {1066, 1065, "la cabecera anuncia 1066 puntos y el fichero tiene 1065; se leen los 1065 que hay"},
    {1064, 1064, "la cabecera anuncia 1064 puntos y el fichero tiene 1065; se leen los 1064 anunciados"},
    {2130, 1065, "la cabecera anuncia 2130 puntos y el fichero tiene 1065; se leen los 1065 que hay"},
};

std::vector<P> puntos_de_vuelo(std::size_t n) {
    std::vector<P> pts;
    for (std::size_t k = 0; k < n; ++k)
        pts.push_back({451000 + static_cast<double>(k % 97) * 0.731, 4612000 + static_cast<double>(k / 97) * 0.413,
                       560 + static_cast<double>(k % 311) * 0.057, k % 5 ? 2 : 6, static_cast<int>(k * 37 % 65536), 0, 0});
    return pts;
}

// A LAZ whose header announces another count than its chunks hold gives the
// points there are (the LAS twin's, in its order) when it announces more,
// the announced when fewer, and says both counts; on every chunk layout and
// both decoders: chunks of a fixed count (of one point, of 100, one of
// 50 000 holding fewer, one of 20 000 000, more than memory would hold
// decoded, holding fewer) that the converter decodes itself, with no Node to
// run, and chunks of varying counts, which only the decoder under Node reads.
TEST(Conversor_Las, UnLazDaLosPuntosQueTienenSusBloquesDigaLoQueDigaSuCabecera) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const std::size_t kN = 1065;
    const auto pts = puntos_de_vuelo(kN);
    const std::string sin_node = (t.path() / "no hay node").string();
    const struct {
        const char* bloque;
        bool propio;  // read by the converter's own decoder
    } disposiciones[] = {{"1", true},  {"100", true},  {"50000", true},     {"20000000", true},
                         {"v1", false}, {"v100", false}, {"v50000", false}};
    const auto& cuentas = kCuentas1065;
    for (const int formato : {3, 6}) {
        const std::string f = std::to_string(formato);
        const auto las = escribe(t.path() / ("g" + f + ".las"), formato >= 6 ? 4 : 2, formato, "0.001,0.001,0.001",
                                 "451000,4612000,0", "", pts);
        auto r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", las, "-o", las + ".txt", "-parse", "xyzcRGB"});
        ASSERT_EQ(r.estado, 0) << r.salida;
        const auto gemelo = lineas(las + ".txt");
        ASSERT_EQ(gemelo.size(), 19 + kN);
        for (const auto& d : disposiciones)
            for (const auto& c : cuentas) {
                const std::string nombre = "g" + f + "_" + d.bloque + "_" + std::to_string(c.anuncia) + ".laz";
                SCOPED_TRACE(nombre);
                const std::string laz = (t.path() / nombre).string();
                r = vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, d.bloque});
                ASSERT_EQ(r.estado, 0) << r.salida;
                pon_cuenta(laz, c.anuncia);
                // The converter's own decoder needs no Node; the other one does.
                r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", laz, "-o", laz + ".txt", "-parse", "xyzcRGB", "-node", sin_node});
                ASSERT_EQ(r.estado == 0, d.propio) << r.salida;
                if (!d.propio) {
                    EXPECT_FALSE(std::filesystem::exists(laz + ".txt"));
                    r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", laz, "-o", laz + ".txt", "-parse", "xyzcRGB"});
                    ASSERT_EQ(r.estado, 0) << r.salida;
                }
                if (c.aviso.empty()) EXPECT_EQ(r.salida.find("aviso"), std::string::npos) << r.salida;
                else EXPECT_NE(r.salida.find("las2txt: aviso: " + laz + ": " + c.aviso + "\n"), std::string::npos) << r.salida;
                const auto b = lineas(laz + ".txt");
                ASSERT_EQ(b.size(), 19 + c.leidos);
                EXPECT_EQ(b[13], "# number of point records:   " + std::to_string(c.leidos));
                EXPECT_TRUE(std::equal(b.begin() + 19, b.end(), gemelo.begin() + 19)) << "the first point that differs: "
                    << std::mismatch(b.begin() + 19, b.end(), gemelo.begin() + 19).first - b.begin() - 19;
                std::filesystem::remove(laz + ".txt");
            }
    }
}

std::string contenido(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void escribe_bytes(const std::string& ruta, const std::string& b) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc).write(b.data(), static_cast<std::streamsize>(b.size()));
}

template <class T>
T en(const std::string& b, std::size_t o) {
    T v;
    std::memcpy(&v, b.data() + o, sizeof v);
    return v;
}
template <class T>
void pon_en(std::string& b, std::size_t o, T v) {
    std::memcpy(b.data() + o, &v, sizeof v);
}

// A damaged LAZ is refused, its chunk named, and no text is left: a chunk's
// bytes changed (of fixed counts, which the converter decodes itself, of
// formats 3 and 6, and of varying counts, which the decoder under Node
// reads: a point outside the header's box or past the chunk's bytes gives
// it away), a LASzip record that cannot be read, a table outside the file
// (which the decoder under Node would abort on, refused before it too).
TEST(Conversor_Las, UnLazDanadoSeRechazaNombrandoSuBloque) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const auto pts = puntos_de_vuelo(1065);
    const auto convierte = [&](const std::string& laz) {
        const auto r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", laz, "-o", laz + ".txt", "-parse", "xyzcRGB"});
        EXPECT_NE(r.estado, 0) << r.salida;
        EXPECT_FALSE(std::filesystem::exists(laz + ".txt"));
        return r.salida;
    };
    for (const int formato : {3, 6})
        for (const std::string bloque : {"100", "v100"}) {
            const std::string f = std::to_string(formato) + "_" + bloque;
            SCOPED_TRACE(f);
            const int menor = formato >= 6 ? 4 : 2;
            const auto las = escribe(t.path() / ("g" + f + ".las"), menor, formato, "0.001,0.001,0.001", "451000,4612000,0", "", pts);
            // The chunks before the third, as a file of their points alone ends
            // them: its table lies where the third chunk begins in the whole file.
            const auto dos = escribe(t.path() / ("d" + f + ".las"), menor, formato, "0.001,0.001,0.001", "451000,4612000,0", "",
                                     std::vector<P>(pts.begin(), pts.begin() + (bloque == "100" ? 200 : 163)));
            const std::string laz = (t.path() / ("g" + f + ".laz")).string(), laz_dos = (t.path() / ("d" + f + ".laz")).string();
            ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, bloque}).estado, 0);
            ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, dos, laz_dos, bloque}).estado, 0);
            std::string b = contenido(laz);
            const std::string bd = contenido(laz_dos);
            const auto tercero = static_cast<std::size_t>(en<std::int64_t>(bd, en<std::uint32_t>(bd, 96)));
            const auto puntos = en<std::uint32_t>(b, 96);
            ASSERT_TRUE(b.compare(puntos + 8, tercero - puntos - 8, bd, puntos + 8, tercero - puntos - 8) == 0);
            // The third chunk's first point, which LASzip stores whole, moved 100 km away.
            {
                std::string lejos = b;
                pon_en<std::int32_t>(lejos, tercero, en<std::int32_t>(lejos, tercero) + 100'000'000);
                escribe_bytes(laz, lejos);
                const std::string dicho = convierte(laz);
                EXPECT_NE(dicho.find("las2txt: " + laz + ": el fichero LAZ está dañado: el bloque 3 da puntos fuera de la caja de la cabecera\n"),
                          std::string::npos) << dicho;
            }
            // Past the first point (and, of layers, their counts) a few bytes of the coded points.
            const std::size_t largo = formato == 3 ? 34 : 30, desde = tercero + largo + (formato == 6 ? 4 + 36 : 0) + 6;
            for (std::size_t k = 0; k < 6; ++k) b[desde + k] = static_cast<char>(b[desde + k] ^ 0x5a);
            escribe_bytes(laz, b);
            const std::string dicho = convierte(laz);
            const bool de_node = dicho.find("el fichero LAZ está dañado: el descompresor no puede leerlo") != std::string::npos;
            EXPECT_TRUE(dicho.find(laz + ": el fichero LAZ está dañado: el bloque 3 ") != std::string::npos ||
                        (bloque[0] == 'v' && de_node))
                << dicho;
        }
    const auto las = escribe(t.path() / "r.las", 2, 3, "0.001,0.001,0.001", "451000,4612000,0", "", pts);
    const std::string laz = (t.path() / "r.laz").string();
    ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, "100"}).estado, 0);
    const std::string sano = contenido(laz);
    const auto registro = sano.find("laszip encoded") - 2;
    ASSERT_NE(registro, std::string::npos - 2);
    const auto inicio = en<std::uint32_t>(sano, 96);
    struct Caso {
        const char* nombre;
        std::function<void(std::string&)> daña;
        std::string razon;
    };
    const Caso casos[] = {
        {"registro_0", [&](std::string& b) { pon_en<std::uint16_t>(b, registro + 20, 0), pon_en<std::uint32_t>(b, 107, 1066); },
         "el registro LASzip del fichero LAZ está dañado"},
        {"registro_corto", [&](std::string& b) { pon_en<std::uint16_t>(b, registro + 54 + 32, 9); },
         "el registro LASzip del fichero LAZ está dañado"},
        {"items_de_otro_largo", [&](std::string& b) { pon_en<std::uint16_t>(b, registro + 54 + 34 + 2, 22); },
         "el registro LASzip del fichero LAZ está dañado"},
        {"tabla_fuera", [&](std::string& b) { pon_en<std::int64_t>(b, inicio, static_cast<std::int64_t>(b.size()) + 100); },
         "la tabla de bloques del fichero LAZ está fuera del fichero"},
        {"tabla_antes", [&](std::string& b) { pon_en<std::int64_t>(b, inicio, 12); },
         "la tabla de bloques del fichero LAZ está fuera del fichero"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string b = sano;
        c.daña(b);
        const std::string roto = (t.path() / (std::string(c.nombre) + ".laz")).string();
        escribe_bytes(roto, b);
        const std::string dicho = convierte(roto);
        EXPECT_NE(dicho.find(roto + ": " + c.razon + "\n"), std::string::npos) << dicho;
    }
    // The decoder under Node, run on such a file by itself, refuses it before its decoder opens it.
    std::string b = sano;
    pon_en<std::int64_t>(b, inicio, static_cast<std::int64_t>(b.size()) + 100);
    const std::string fuera = (t.path() / "fuera.laz").string();
    escribe_bytes(fuera, b);
    const auto r = vlm::test::ejecuta({"node", VLM_LAZ_GUION, fuera, fuera + ".las", VLM_LAZ_MODULOS});
    EXPECT_EQ(r.estado, 1) << r.salida;
    EXPECT_NE(r.salida.find("laz_a_las: la tabla de bloques del fichero LAZ está fuera del fichero\n"), std::string::npos) << r.salida;
}

// A LAZ of a point format neither decoder reads (wave packets: 4, 5, 9 and
// 10) is refused by its format, nothing converted: the LAZ of the format
// without them given the LASzip item of wave packets (WAVEPACKET13 of
// version 2, or WAVEPACKET14 of version 3) and the record it makes.
TEST(Conversor_Las, UnLazDeOndasSeRechazaPorSuFormato) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const auto pts = puntos_de_vuelo(300);
    const struct {
        int formato, sin_ondas;
        std::uint16_t item, version;
    } casos[] = {{4, 1, 9, 2}, {5, 3, 9, 2}, {9, 6, 13, 3}, {10, 8, 13, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formato);
        const std::string f = std::to_string(c.formato);
        const auto las = escribe(t.path() / ("o" + f + ".las"), c.sin_ondas >= 6 ? 4 : 2, c.sin_ondas, "0.001,0.001,0.001",
                                 "451000,4612000,0", "", pts);
        const std::string laz = (t.path() / ("o" + f + ".laz")).string();
        ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, "100"}).estado, 0);
        std::string b = contenido(laz);
        const auto registro = b.find("laszip encoded") - 2;
        const auto items = en<std::uint16_t>(b, registro + 54 + 32);
        const std::size_t tras = registro + 54 + 34 + 6 * std::size_t{items};
        std::string item(6, '\0');
        pon_en<std::uint16_t>(item, 0, c.item), pon_en<std::uint16_t>(item, 2, 29), pon_en<std::uint16_t>(item, 4, c.version);
        b.insert(tras, item);
        pon_en<std::uint16_t>(b, registro + 54 + 32, static_cast<std::uint16_t>(items + 1));
        pon_en<std::uint16_t>(b, registro + 20, static_cast<std::uint16_t>(en<std::uint16_t>(b, registro + 20) + 6));
        const auto inicio = en<std::uint32_t>(b, 96) + 6;
        pon_en<std::uint32_t>(b, 96, inicio);
        pon_en<std::int64_t>(b, inicio, en<std::int64_t>(b, inicio) + 6);
        b[104] = static_cast<char>(0x80 | c.formato);
        pon_en<std::uint16_t>(b, 105, static_cast<std::uint16_t>(en<std::uint16_t>(b, 105) + 29));
        escribe_bytes(laz, b);
        const auto r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", laz, "-o", laz + ".txt", "-parse", "xyzcRGB"});
        EXPECT_NE(r.estado, 0);
        EXPECT_NE(r.salida.find("las2txt: " + laz + ": formato de punto " + f + " no admitido\n"), std::string::npos) << r.salida;
        EXPECT_FALSE(std::filesystem::exists(laz + ".txt"));
    }
}

// A signal the program catches while it waits (its handler installed
// without restart) does not lose the child's exit code.
TEST(Conversor_Las, UnaSenalDuranteLaEsperaNoPierdeElCodigoDelHijo) {
    struct sigaction nueva {}, vieja {};
    nueva.sa_handler = [](int) {};
    sigemptyset(&nueva.sa_mask);
    nueva.sa_flags = 0;
    ASSERT_EQ(sigaction(SIGUSR1, &nueva, &vieja), 0);
    // The signal comes to the waiting thread from one of this test's own, while the child still runs.
    const pthread_t espera = ::pthread_self();
    std::thread senal([espera] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::pthread_kill(espera, SIGUSR1);
    });
    const int r = vlm::lidar::Ejecuta_Programa(
        {"/usr/bin/python3", "-c", "import sys, time; time.sleep(0.4); sys.exit(3)"});
    senal.join();
    sigaction(SIGUSR1, &vieja, nullptr);
    EXPECT_EQ(r, 3);
}

}  // namespace

namespace {

bool hay_node() { return vlm::test::hay_programa("node"); }

TEST(Conversor_E57, LaNubeE57VuelveComoLasConSusPuntosYColores) {
    if (!hay_node()) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const std::string e57 = (t.path() / "escaneo.e57").string(), las = (t.path() / "escaneo.las").string();
    // An independent writer of the public E57 layout, pages and checksums included.
    const std::string pts = "451000.125 4612000.5 600.25 200 100 50\n451010.5 4612010.25 601 10 20 30\n"
                            "-12.75 3.5 -0.001 255 0 0\n";
    std::ofstream(t.path() / "p.txt") << pts;
    ASSERT_EQ(vlm::test::ejecuta({"/usr/bin/python3", VLM_TEST_DATA "/escribe_e57.py", e57},
                                 vlm::test::opciones().entrada((t.path() / "p.txt").string()))
                  .estado,
              0);
    ASSERT_EQ(vlm::test::ejecuta({VLM_E572LAS, "-v", "-i", e57, "-o", las}).estado, 0);
    const std::string txt = las + ".txt";
    ASSERT_EQ(vlm::lidar::Convierte(opciones(las, txt)), "");
    const auto l = lineas(txt);
    ASSERT_EQ(l.size(), 19u + 3);
    // Y spreads over 4612 km: held in centimetres, the others in millimetres.
    EXPECT_EQ(l[19], "451000.125 4612000.50 600.250 0 200 100 50");
    EXPECT_EQ(l[20], "451010.500 4612010.25 601.000 0 10 20 30");
    EXPECT_EQ(l[21], "-12.750 3.50 -0.001 0 255 0 0");
    // A page whose checksum does not match, and a file that is not E57:
    // the converter fails and writes nothing.
    {
        std::fstream f(e57, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(60);
        f.put('\x55');
    }
    std::filesystem::remove(las);
    EXPECT_NE(vlm::test::ejecuta({VLM_E572LAS, "-v", "-i", e57, "-o", las}, vlm::test::opciones().sin_errores()).estado, 0);
    EXPECT_FALSE(std::filesystem::exists(las));
    std::ofstream(e57, std::ios::binary) << "no soy un E57";
    EXPECT_NE(vlm::test::ejecuta({VLM_E572LAS, "-v", "-i", e57, "-o", las}, vlm::test::opciones().sin_errores()).estado, 0);
    EXPECT_FALSE(std::filesystem::exists(las));
}

// A field the converter cannot read is named with what the file says of
// it: no type, a blank one, a type that holds no point values (as the file
// spells it), a range wider than an E57 integer. Nothing is written.
TEST(Conversor_E57, UnCampoQueNoSeLeeSeNombraConLoQueElFicheroDiceDeEl) {
    if (!hay_node()) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    struct Caso {
        std::vector<std::string> opcion;
        const char* dicho;
    };
    const Caso casos[] = {
        {{"--sin-tipo", "Red"}, "el campo colorRed del fichero E57 no dice de qué tipo es"},
        {{"--tipo", "Red:"}, "el campo colorRed del fichero E57 no dice de qué tipo es"},
        {{"--tipo", "Red:  "}, "el campo colorRed del fichero E57 no dice de qué tipo es"},
        {{"--tipo", "Green:String"}, "el campo colorGreen del fichero E57 es de un tipo que no se lee: String"},
        {{"--tipo", "Blue:Structure"}, "el campo colorBlue del fichero E57 es de un tipo que no se lee: Structure"},
        // 2^71: 72 bits a value.
        {{"--maximo", "Blue:2361183241434822606848"}, "el campo colorBlue del fichero E57 no es válido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcion[0] + " '" + c.opcion[1] + "'");
        vlm::test::TempDir t;
        const std::string e57 = (t.path() / "escaneo.e57").string(), las = (t.path() / "escaneo.las").string(),
                          err = (t.path() / "err.txt").string();
        std::ofstream(t.path() / "p.txt") << "1 2 3 4 5 6\n";
        ASSERT_EQ(vlm::test::ejecuta(vlm::test::junta({"/usr/bin/python3", VLM_TEST_DATA "/escribe_e57.py", e57},
                                                       c.opcion),
                                     vlm::test::opciones().entrada((t.path() / "p.txt").string()))
                      .estado,
                  0);
        EXPECT_NE(vlm::test::ejecuta({VLM_E572LAS, "-v", "-i", e57, "-o", las}, vlm::test::opciones().errores(err)).estado,
                  0);
        std::ifstream in(err);
        const std::string dicho((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(dicho.find(std::string("e572las: ") + c.dicho + "\n"), std::string::npos) << dicho;
        EXPECT_EQ(dicho.find("undefined"), std::string::npos) << dicho;
        EXPECT_FALSE(std::filesystem::exists(las));
    }
}

// Each scan is moved by its pose (here half a turn about Z and a
// translation), and spherical coordinates come back Cartesian.
TEST(Conversor_E57, LosPuntosVuelvenMovidosPorLaPoseDelEscaneo) {
    if (!hay_node()) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    struct Caso {
        const char *opciones, *puntos;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"--escala 0.001 --pose 0,0,0,1,100.5,-20.25,3", "1.25 2.5 -0.75 1 2 3\n-3 4.125 10 4 5 6\n",
         {"99.250 -22.750 2.250 0 1 2 3", "103.500 -24.375 13.000 0 4 5 6"}},
        // Integers of 31 to 44 bits, a packet a point, so that each value
        // straddles two packets.
        {"--escala 1e-9 --paquete 1 --pose 0,0,0,1,100.5,-20.25,3", "1.25 2.5 -0.75 1 2 3\n-3 4.125 10 4 5 6\n",
         {"99.250 -22.750 2.250 0 1 2 3", "103.500 -24.375 13.000 0 4 5 6"}},
        {"--escala 1e-12 --paquete 1 --pose 0,0,0,1,100.5,-20.25,3", "1.25 2.5 -0.75 1 2 3\n-3 4.125 10 4 5 6\n",
         {"99.250 -22.750 2.250 0 1 2 3", "103.500 -24.375 13.000 0 4 5 6"}},
        {"--esfericas 1 --pose 0,0,0,1,100.5,-20.25,3",
         "10 0 0 1 2 3\n10 1.5707963267948966 0 4 5 6\n5 0 1.5707963267948966 7 8 9\n",
         {"90.500 -20.250 3.000 0 1 2 3", "100.500 -30.250 3.000 0 4 5 6", "100.500 -20.250 8.000 0 7 8 9"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opciones);
        vlm::test::TempDir t;
        const std::string e57 = (t.path() / "e.e57").string(), las = (t.path() / "e.las").string();
        std::ofstream(t.path() / "p.txt") << c.puntos;
        ASSERT_EQ(vlm::test::ejecuta(vlm::test::junta({"/usr/bin/python3", VLM_TEST_DATA "/escribe_e57.py", e57},
                                                       vlm::test::palabras(c.opciones)),
                                     vlm::test::opciones().entrada((t.path() / "p.txt").string()))
                      .estado,
                  0);
        ASSERT_EQ(vlm::test::ejecuta({VLM_E572LAS, "-v", "-i", e57, "-o", las}).estado, 0);
        const std::string txt = las + ".txt";
        ASSERT_EQ(vlm::lidar::Convierte(opciones(las, txt)), "");
        const auto l = lineas(txt);
        ASSERT_EQ(l.size(), 19u + c.esperado.size());
        for (std::size_t i = 0; i < c.esperado.size(); ++i) EXPECT_EQ(l[19 + i], c.esperado[i]);
    }
}

// A scan of 120 000 points stored as bit-packed scaled integers (20, 19 and
// 17 bits) in packets of 997 points, so that values straddle packets, read
// with the converter's script heap held to 8 MB: a converter that held the
// cloud whole would run out of it; every point comes back to the millimetre.
// Then one page among the points is damaged.
TEST(Conversor_E57, UnaNubeDeMuchosPaquetesSeConvierteEnPocaMemoria) {
    if (!hay_node()) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const std::string e57 = (t.path() / "grande.e57").string(), las = (t.path() / "grande.las").string();
    const auto mm = [](std::int64_t v) {
        char b[32];
        std::snprintf(b, sizeof b, "%lld.%03lld", static_cast<long long>(v / 1000), static_cast<long long>(v % 1000));
        return std::string(b);
    };
    std::vector<std::string> esperado;
    {
        std::ofstream p(t.path() / "p.txt");
        std::uint64_t s = 88172645463325252ull;
        for (int i = 0; i < 120000; ++i) {
            s ^= s << 13, s ^= s >> 7, s ^= s << 17;
            const std::int64_t x = 451000000 + static_cast<std::int64_t>(s % 1000000);
            const std::int64_t y = 4612000000 + static_cast<std::int64_t>((s >> 20) % 500000);
            const std::int64_t z = 600000 + static_cast<std::int64_t>((s >> 40) % 77777);
            const int r = static_cast<int>(s >> 3 & 255), g = static_cast<int>(s >> 19 & 255),
                      b = static_cast<int>(s >> 35 & 255);
            const std::string c = " " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
            p << mm(x) << ' ' << mm(y) << ' ' << mm(z) << c << '\n';
            esperado.push_back(mm(x) + ' ' + mm(y) + ' ' + mm(z) + " 0" + c);
        }
    }
    ASSERT_EQ(vlm::test::ejecuta({"/usr/bin/python3", VLM_TEST_DATA "/escribe_e57.py", e57, "--paquete", "997", "--escala",
                                  "0.001"},
                                 vlm::test::opciones().entrada((t.path() / "p.txt").string()))
                  .estado,
              0);
    ASSERT_EQ(vlm::test::ejecuta({VLM_E572LAS, "-v", "-i", e57, "-o", las},
                                 vlm::test::opciones().entorno("NODE_OPTIONS=--max-old-space-size=8"))
                  .estado,
              0);
    const std::string txt = las + ".txt";
    ASSERT_EQ(vlm::lidar::Convierte(opciones(las, txt)), "");
    const auto l = lineas(txt);
    ASSERT_EQ(l.size(), 19u + esperado.size());
    int distintas = 0;
    for (std::size_t i = 0; i < esperado.size(); ++i)
        if (l[19 + i] != esperado[i] && ++distintas <= 5) ADD_FAILURE() << "point " << i << ": " << l[19 + i] << " != " << esperado[i];
    EXPECT_EQ(distintas, 0);
    // A page half way through the points damaged: the file is refused by
    // that page's number, and neither the LAS nor any part of it is left.
    const auto paginas = std::filesystem::file_size(e57) / 1024;
    {
        std::fstream f(e57, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(paginas / 2 * 1024 + 500));
        f.put('\x5a');
    }
    std::filesystem::remove(las);
    const std::string err = (t.path() / "err.txt").string();
    EXPECT_NE(vlm::test::ejecuta({VLM_E572LAS, "-v", "-i", e57, "-o", las}, vlm::test::opciones().errores(err)).estado,
              0);
    std::ifstream in(err);
    const std::string dicho((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(dicho.find("e572las: la página " + std::to_string(paginas / 2) + " del fichero E57 no pasa su suma de comprobación\n"),
              std::string::npos)
        << dicho;
    std::vector<std::string> quedan;
    for (const auto& e : std::filesystem::directory_iterator(t.path())) quedan.push_back(e.path().filename().string());
    std::sort(quedan.begin(), quedan.end());
    EXPECT_EQ(quedan, (std::vector<std::string>{"err.txt", "grande.e57", "grande.las.txt", "p.txt"}));
}

// A LAZ of the point formats 6 to 8 of LAS 1.4 as LiDAR software writes them,
// layered chunks (escribe_laz, after the public LASzip format), read back by
// the LASzip decoder the import runs (laz_a_las.js): every record as its
// LAS twin holds it, byte for byte, and the same text from the converter.
// The points of a flight of a scanner of four channels, at times of three
// flights' lines interleaved, returns of up to 15 with some missing, flags,
// classes, user data, angles, sources, colours and near infrared changing as
// they go; files of one chunk and of many, decoded whole or a chunk a thread.
// The converter's own decoder gives the same records, and the same text
// with no Node to run, its threads each taking chunks of one point, of a
// few or of many.
TEST(Conversor_Las, UnLazDeCapasDaLosMismosRegistrosQueSuGemeloLas) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const std::string sin_node = (t.path() / "no hay node").string();
    std::ostringstream pts;
    pts.imbue(std::locale::classic());
    pts.precision(17);
    std::size_t n = 0;
    double vuelo[3] = {302400.0, 312400.5, 322400.25};
    for (int pulso = 0; n < 120'003; ++pulso) {
        const int linea = pulso / 1500, k = pulso % 1500, ida = linea % 2;
        // Each line at the time its flight has reached, a pulse every 10 us, some skipped.
        double& tiempo = vuelo[linea % 3];
        tiempo += k == 0 ? 20.0 : (pulso % 17 ? 1e-5 : 3e-5);
        // Four channels in runs, and on every fifth line two interleaved a pulse each.
        const int canal = linea % 5 == 4 ? pulso % 2 : (pulso / 300) % 4;
        const int retornos = pulso % 211 == 0 ? 15 : pulso % 23 == 0 ? 7 : 1 + (pulso * 7) % 5 % 3;
        const double suelo = 600 + 0.01 * k + 0.3 * std::sin(pulso * 0.01);
        for (int r = 1; r <= retornos; ++r) {
            if (r == 2 && retornos > 2 && pulso % 11 == 0) continue;
            const bool ultimo = r == retornos;
            const double x = 451000 + (ida ? 1499 - k : k) * 0.5 + r * 0.013, y = 4612000 + linea * 0.9 + r * 0.007;
            const double z = ultimo ? suelo : suelo + 18.0 - r * 2.5 - (pulso % 13) * 0.1;
            const int clase = ultimo ? (pulso % 59 ? 2 : 7) : pulso % 31 == 0 ? 6 : pulso % 41 == 0 ? 64 + r : 3 + r % 3;
            const int banderas = (k > 1400 ? 8 : 0) | (pulso % 397 == 0 ? 4 : 0) | (pulso % 101 == 0 ? 1 : 0) | ida << 4 |
                                 (k == 0 || k == 1499 ? 32 : 0);
            const int gris = static_cast<int>(suelo * 97) % 65536;
            const int rojo = linea % 4 == 1 ? (pulso % 256) * 256 : (pulso * 37 + r) % 65536;
            const bool es_gris = pulso % 7 == 0;
            pts << x << ' ' << y << ' ' << z << ' ' << clase << ' ' << (es_gris ? gris : rojo) << ' '
                << (es_gris ? gris : (gris + 300 * r) % 65536) << ' ' << (es_gris ? gris : linea % 3 ? 1000 : 65535) << ' '
                << (ultimo ? 900 + pulso % 50 : 300 * r) << ' ' << r << ' ' << retornos << ' ' << banderas << ' ' << canal
                << ' ' << (pulso / 640) % 256 << ' ' << (k - 750) * 6 << ' ' << 10 + linea << ' ' << tiempo << ' '
                << (ultimo ? 20000 + k * 3 : 9000 + (pulso % 5) * 256) << '\n';
            ++n;
        }
    }
    const std::string todos = pts.str();
    // The first `cuantos` points' lines.
    const auto primeros = [&](std::size_t cuantos) {
        std::size_t o = 0;
        for (std::size_t i = 0; i < cuantos; ++i) o = todos.find('\n', o) + 1;
        return todos.substr(0, o);
    };
    const auto registros = [](const std::string& ruta) {
        std::ifstream f(ruta, std::ios::binary);
        const std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::uint32_t inicio = 0;
        if (b.size() >= 375) std::memcpy(&inicio, b.data() + 96, 4);
        return std::pair{b.substr(0, std::min<std::size_t>(b.size(), 375)), b.substr(std::min<std::size_t>(inicio, b.size()))};
    };
    struct Caso {
        std::size_t puntos;
        const char* bloque;
    };
    for (int formato : {6, 7, 8}) {
        const std::size_t largo = formato == 6 ? 30 : formato == 7 ? 36 : 38;
        for (const Caso& c : {Caso{1, "1"}, {1, "7"}, {1, "5000"}, {1, "50000"}, {3'000, "1"}, {3'000, "7"},
                              {60'000, "50000"}, {n, "7"}, {n, "5000"}, {n, "50000"}}) {
            const std::string f = std::to_string(formato) + "_" + std::to_string(c.puntos) + "_" + c.bloque;
            SCOPED_TRACE(f);
            const std::string txt = (t.path() / ("p" + f + ".txt")).string();
            std::ofstream(txt) << primeros(c.puntos);
            const std::string las = (t.path() / ("g" + f + ".las")).string(), laz = (t.path() / ("g" + f + ".laz")).string();
            // As LAS 1.4 asks of these formats: the coordinate system as WKT, and the bit that says so.
            auto r = vlm::test::ejecuta({"/usr/bin/python3", VLM_TEST_DATA "/escribe_las.py", las, "4", std::to_string(formato),
                                         "0.001,0.001,0.001", "451000,4612000,0", "--wkt",
                                         "PROJCS[\"ETRS89 / UTM zone 30N\",AUTHORITY[\"EPSG\",\"25830\"]]"},
                                        vlm::test::opciones().entrada(txt));
            ASSERT_EQ(r.estado, 0) << r.salida;
            r = vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, c.bloque});
            ASSERT_EQ(r.estado, 0) << r.salida;
            const std::string vuelta = (t.path() / ("d" + f + ".las")).string();
            r = vlm::test::ejecuta({"node", VLM_LAZ_GUION, laz, vuelta, VLM_LAZ_MODULOS});
            ASSERT_EQ(r.estado, 0) << r.salida;
            const auto [cab_las, de_las] = registros(las);
            const auto [cab_vuelta, de_vuelta] = registros(vuelta);
            ASSERT_EQ(de_las.size(), c.puntos * largo);
            ASSERT_EQ(de_vuelta.size(), de_las.size());
            const auto [a, b] = std::mismatch(de_las.begin(), de_las.end(), de_vuelta.begin());
            EXPECT_TRUE(a == de_las.end()) << "the first record that differs: " << static_cast<std::size_t>(a - de_las.begin()) / largo;
            {
                std::ifstream in(laz, std::ios::binary);
                const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                vlm::lidar::Cabecera_Las cl;
                ASSERT_EQ(vlm::lidar::Lee_Cabecera_Las(b, b.size(), cl), "");
                std::unique_ptr<vlm::lidar::Laz_Propio> propio;
                ASSERT_EQ(vlm::lidar::Laz_Propio::Abre(laz, cl, &propio), "");
                ASSERT_TRUE(propio);
                std::string leidos;
                ASSERT_EQ(propio->Recorre([&](const unsigned char* q, std::size_t m) {
                    leidos.append(reinterpret_cast<const char*>(q), m * largo);
                }),
                          "");
                ASSERT_EQ(leidos.size(), de_las.size());
                const auto [pa, pb] = std::mismatch(de_las.begin(), de_las.end(), leidos.begin());
                EXPECT_TRUE(pa == de_las.end()) << "the first record the converter's decoder reads otherwise: "
                                                << static_cast<std::size_t>(pa - de_las.begin()) / largo;
            }
            // The header of LAS 1.4 back as it was but for where the points begin (after the LASzip record).
            ASSERT_EQ(cab_vuelta.size(), 375u);
            EXPECT_EQ(cab_vuelta.substr(0, 96), cab_las.substr(0, 96));
            EXPECT_EQ(cab_vuelta.substr(104), cab_las.substr(104));
            for (const auto& in : {las, laz}) {
                r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", in, "-o", in + ".txt", "-parse", "xyzcRGB"});
                ASSERT_EQ(r.estado, 0) << r.salida;
            }
            const std::string propio = laz + ".propio.txt";
            r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", laz, "-o", propio, "-parse", "xyzcRGB", "-node", sin_node});
            ASSERT_EQ(r.estado, 0) << r.salida;
            const auto l_las = lineas(las + ".txt"), l_laz = lineas(laz + ".txt"), l_propio = lineas(propio);
            ASSERT_EQ(l_las.size(), 19 + c.puntos);
            EXPECT_TRUE(l_laz.size() == l_las.size() && std::equal(l_las.begin() + 19, l_las.end(), l_laz.begin() + 19));
            EXPECT_TRUE(l_propio == l_laz);
            for (const auto& g : {txt, las, laz, vuelta, las + ".txt", laz + ".txt", propio}) std::filesystem::remove(g);
        }
    }
}

// A LAZ of point format 8 whose records carry extra bytes past the format's
// (item BYTE14, a layer for each byte), as another writer's extra
// dimensions: the LASzip decoder under Node gives every record as its LAS
// twin holds it, extra bytes included, and the converter the twin's text,
// in one chunk and many, of a fixed count and of varying counts.
TEST(Conversor_Las, UnLazDeCapasConBytesDeMasDaLosRegistrosDeSuGemeloLas) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    std::ostringstream pts;
    pts.imbue(std::locale::classic());
    const std::size_t n = 3'001;
    // Colour, near infrared and the four channels changing as the points go.
    for (std::size_t k = 0; k < n; ++k)
        pts << 451000 + (k % 97) * 0.731 << ' ' << 4612000 + (k / 97) * 0.413 << ' ' << 560 + (k % 311) * 0.057 << ' '
            << (k % 5 ? 2 : 6) << ' ' << k * 37 % 65536 << ' ' << k * 101 % 65536 << ' ' << k * 7 % 65536 << ' '
            << 100 + k % 50 << " 1 1 0 " << (k / 40) % 4 << " 0 " << k % 60 << ' ' << k % 3 << ' ' << 1000 + k * 0.01
            << ' ' << k * 13 % 65536 << '\n';
    const std::string txt = (t.path() / "p.txt").string();
    std::ofstream(txt) << pts.str();
    for (const int extra : {1, 3}) {
        const std::size_t largo = 38 + static_cast<std::size_t>(extra);
        const std::string las = (t.path() / ("e" + std::to_string(extra) + ".las")).string();
        auto r = vlm::test::ejecuta({"/usr/bin/python3", VLM_TEST_DATA "/escribe_las.py", las, "4", "8", "0.001,0.001,0.001",
                                     "451000,4612000,0", "--extra", std::to_string(extra)},
                                    vlm::test::opciones().entrada(txt));
        ASSERT_EQ(r.estado, 0) << r.salida;
        ASSERT_EQ(vlm::test::ejecuta({VLM_LAS2TXT, "-i", las, "-o", las + ".txt", "-parse", "xyzcRGB"}).estado, 0);
        const auto l_las = lineas(las + ".txt");
        ASSERT_EQ(l_las.size(), 19 + n);
        for (const char* bloque : {"50000", "7", "100", "v60"}) {
            SCOPED_TRACE(std::to_string(extra) + " bytes, chunks " + bloque);
            const std::string laz = las + "." + bloque + ".laz", vuelta = laz + ".las";
            r = vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, bloque});
            ASSERT_EQ(r.estado, 0) << r.salida;
            r = vlm::test::ejecuta({"node", VLM_LAZ_GUION, laz, vuelta, VLM_LAZ_MODULOS});
            ASSERT_EQ(r.estado, 0) << r.salida;
            std::ifstream a(las, std::ios::binary), b(vuelta, std::ios::binary);
            const std::string de_las((std::istreambuf_iterator<char>(a)), {}), de_vuelta((std::istreambuf_iterator<char>(b)), {});
            std::uint32_t i_las = 0, i_vuelta = 0;
            ASSERT_GE(de_las.size(), 375u);
            ASSERT_GE(de_vuelta.size(), 375u);
            std::memcpy(&i_las, de_las.data() + 96, 4);
            std::memcpy(&i_vuelta, de_vuelta.data() + 96, 4);
            const std::string p_las = de_las.substr(i_las), p_vuelta = de_vuelta.substr(i_vuelta);
            ASSERT_EQ(p_las.size(), n * largo);
            ASSERT_EQ(p_vuelta.size(), p_las.size());
            const auto [x, y] = std::mismatch(p_las.begin(), p_las.end(), p_vuelta.begin());
            EXPECT_TRUE(x == p_las.end()) << "the first record that differs: "
                                          << static_cast<std::size_t>(x - p_las.begin()) / largo << ", its byte "
                                          << static_cast<std::size_t>(x - p_las.begin()) % largo;
            r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", laz, "-o", laz + ".txt", "-parse", "xyzcRGB"});
            ASSERT_EQ(r.estado, 0) << r.salida;
            const auto l_laz = lineas(laz + ".txt");
            EXPECT_TRUE(l_laz.size() == l_las.size() && std::equal(l_las.begin() + 19, l_las.end(), l_laz.begin() + 19));
        }
    }
}

// What las2txt says and whether it wrote its text.
struct Dicho {
    int estado;
    std::string salida;
};
Dicho a_texto(const std::string& in, const std::string& out, const std::string& node = "") {
    std::vector<std::string> a{VLM_LAS2TXT, "-i", in, "-o", out, "-parse", "xyzcRGB"};
    if (!node.empty()) a.insert(a.end(), {"-node", node});
    const auto r = vlm::test::ejecuta(a);
    return {r.estado, r.salida};
}

// A LAZ of LAS 1.4's layered compression whose chunk says one of its layers
// holds more bytes than the chunk has (the decoder would read past its
// memory) or fewer than it has (the layers after it would be decoded from
// other bytes, the points silently wrong). The file is refused as damaged, its chunk and sizes named, both by
// the decompressor and by las2txt (no text written), and never reaches the
// decoder. The layers are found here as LASzip lays a chunk out: the first
// record whole, the chunk's count, then four bytes a layer (nine of POINT14,
// two of RGBNIR14, one an extra byte).
TEST(Conversor_Las, UnaCapaQuePasaDeSuBloqueOQueEmpiezaComoNingunaSeRechazaDanada) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const std::string txt = (t.path() / "p.txt").string();
    {
        std::ofstream f(txt);
        f.imbue(std::locale::classic());
        for (std::size_t k = 0; k < 600; ++k)
            f << 451000 + (k % 97) * 0.731 << ' ' << 4612000 + (k / 97) * 0.413 << ' ' << 560 + (k % 311) * 0.057
              << " 2 " << k * 37 % 65536 << ' ' << k * 101 % 65536 << ' ' << k * 7 % 65536 << ' ' << 100 + k % 50
              << " 1 1 0 0 0 " << k % 60 << " 0 " << 1000 + k * 0.01 << ' ' << k * 13 % 65536 << '\n';
    }
    struct Caso {
        int extra;
        const char* bloque;
        int capa;  // of the layers' sizes in a chunk, from 0
        std::uint32_t mas;  // added to its size (modulo 2^32); 0: its first four bytes made all ones, which no coder starts from
    };
    // Chunks of 7 points and no extra bytes go to the decoder's threads, a
    // chunk each; the others are read whole.
    const Caso casos[] = {{3, "v60", 11, 1}, {3, "v60", 13, 0x7fffffff}, {3, "100", 12, 1u << 20},
                          {3, "100", 0, 1}, {0, "7", 3, 2}, {0, "7", 10, 1u << 24},
                          {3, "v60", 10, 0}, {3, "100", 13, 0}, {0, "7", 0, 0}, {0, "7", 9, 0},
                          // A layer a byte shorter than it is: the layers after it would be read from
                          // the wrong bytes. Of chunks of 300 the second is the last, which nothing
                          // after it gives away.
                          {3, "300", 4, 0xFFFFFFFFu}, {3, "300", 13, 0xFFFFFFFFu}, {0, "7", 4, 0xFFFFFFFFu},
                          {3, "v60", 12, 0xFFFFFFFEu}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.extra) + " bytes, chunks " + c.bloque + ", layer " + std::to_string(c.capa) +
                     " + " + std::to_string(c.mas));
        const std::string las = (t.path() / ("e" + std::to_string(c.extra) + ".las")).string();
        auto r = vlm::test::ejecuta({"/usr/bin/python3", VLM_TEST_DATA "/escribe_las.py", las, "4", "8", "0.001,0.001,0.001",
                                     "451000,4612000,0", "--extra", std::to_string(c.extra)},
                                    vlm::test::opciones().entrada(txt));
        ASSERT_EQ(r.estado, 0) << r.salida;
        const std::string laz = (t.path() / "d.laz").string();
        r = vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, c.bloque});
        ASSERT_EQ(r.estado, 0) << r.salida;
        std::string d;
        {
            std::ifstream f(laz, std::ios::binary);
            d.assign(std::istreambuf_iterator<char>(f), {});
        }
        const auto u32 = [&](std::size_t o) {
            std::uint32_t v = 0;
            std::memcpy(&v, d.data() + o, 4);
            return v;
        };
        const std::size_t inicio = u32(96), L = 38 + static_cast<std::size_t>(c.extra);
        const std::size_t capas = 9 + 2 + static_cast<std::size_t>(c.extra);
        // The second chunk: past the first's record, count, sizes and layers.
        std::size_t o = inicio + 8, suma = 0;
        for (std::size_t k = 0; k < capas; ++k) suma += u32(o + L + 4 + 4 * k);
        o += L + 4 + 4 * capas + suma;
        ASSERT_LT(o + L + 4 + 4 * capas, d.size());
        std::size_t suma2 = 0;
        for (std::size_t k = 0; k < capas; ++k) suma2 += u32(o + L + 4 + 4 * k);
        const std::size_t donde = o + L + 4 + 4 * static_cast<std::size_t>(c.capa);
        std::size_t capa_en = o + L + 4 + 4 * capas;
        for (int k = 0; k < c.capa; ++k) capa_en += u32(o + L + 4 + 4 * static_cast<std::size_t>(k));
        if (c.mas) {
            const std::uint32_t v = u32(donde) + c.mas;
            std::memcpy(d.data() + donde, &v, 4);
        } else {
            ASSERT_GE(u32(donde), 4u);
            std::memset(d.data() + capa_en, 0xFF, 4);
        }
        std::ofstream(laz, std::ios::binary | std::ios::trunc) << d;

        // What the chunk has after its sizes, worked from the sound file: the
        // layers' sum, as they filled it.
        const std::string dicho =
            "el fichero LAZ está dañado: el bloque 2 " +
            (c.mas ? "dice que sus capas tienen " + std::to_string(static_cast<std::uint32_t>(suma2 + c.mas)) + " bytes y tiene " + std::to_string(suma2)
                   : "tiene la capa " + std::to_string(c.capa + 1) + " dañada: empieza por un valor que ningún compresor escribe");
        const std::string fuera = laz + ".las";
        r = vlm::test::ejecuta({"node", VLM_LAZ_GUION, laz, fuera, VLM_LAZ_MODULOS});
        EXPECT_EQ(r.estado, 1) << r.salida;
        EXPECT_NE(r.salida.find("laz_a_las: " + dicho), std::string::npos)
            << r.salida;
        const auto texto = a_texto(laz, laz + ".txt");
        EXPECT_EQ(texto.estado, 1) << texto.salida;
        EXPECT_NE(texto.salida.find(dicho), std::string::npos)
            << texto.salida;
        EXPECT_FALSE(std::filesystem::exists(laz + ".txt"));
        std::filesystem::remove(fuera);
    }
}

// The LAZ at `laz` (its chunks holding 1 065 points), its header's count
// set to each of kCuentas1065, read on the converter's own decoder: the
// LAS twin's points up to those read, the count in the text's header, and
// what the user is told.
void lee_con_cada_cuenta(const std::string& laz, const std::vector<std::string>& gemelo, const std::string& sin_node) {
    for (const auto& c : kCuentas1065) {
        SCOPED_TRACE(laz + " " + std::to_string(c.anuncia));
        pon_cuenta(laz, c.anuncia);
        const auto r = a_texto(laz, laz + ".txt", sin_node);
        ASSERT_EQ(r.estado, 0) << r.salida;
        if (c.aviso.empty()) EXPECT_EQ(r.salida.find("aviso"), std::string::npos) << r.salida;
        else EXPECT_NE(r.salida.find("las2txt: aviso: " + laz + ": " + c.aviso + "\n"), std::string::npos) << r.salida;
        const auto b = lineas(laz + ".txt");
        ASSERT_EQ(b.size(), 19 + c.leidos);
        EXPECT_EQ(b[13], "# number of point records:   " + std::to_string(c.leidos));
        EXPECT_TRUE(std::equal(b.begin() + 19, b.end(), gemelo.begin() + 19));
        std::filesystem::remove(laz + ".txt");
    }
}

// A LAZ of chunks of varying counts whose chunk table is damaged (each byte
// of its coded counts and sizes changed in turn) is never read with the
// counts of the damaged table: it gives its LAS twin's points, as one whose
// table decodes the same, or it is refused with no text; a count the file
// does not have is never told.
TEST(Conversor_Las, UnaTablaDeBloquesVariablesDanadaNoDaOtraCuenta) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const std::size_t kN = 1065;
    const auto pts = puntos_de_vuelo(kN);
    for (const int formato : {3, 6}) {
        const std::string f = std::to_string(formato);
        const auto las = escribe(t.path() / ("t" + f + ".las"), formato >= 6 ? 4 : 2, formato, "0.001,0.001,0.001",
                                 "451000,4612000,0", "", pts);
        const std::string laz = (t.path() / ("t" + f + ".laz")).string();
        ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, "v100"}).estado, 0);
        auto r = a_texto(las, las + ".txt");
        ASSERT_EQ(r.estado, 0) << r.salida;
        const auto gemelo = lineas(las + ".txt");
        ASSERT_EQ(gemelo.size(), 19 + kN);
        const std::string sano = contenido(laz);
        const auto tabla = static_cast<std::size_t>(en<std::int64_t>(sano, en<std::uint32_t>(sano, 96)));
        ASSERT_LT(tabla + 8, sano.size());
        int rechazados = 0;
        for (std::size_t k = tabla + 8; k < sano.size(); ++k)
            for (const unsigned char x : {0x01, 0x40, 0xff}) {
                SCOPED_TRACE(f + ": byte " + std::to_string(k - tabla) + " of the table ^ " + std::to_string(x));
                std::string b = sano;
                b[k] = static_cast<char>(b[k] ^ x);
                const std::string roto = (t.path() / ("r" + f + ".laz")).string();
                escribe_bytes(roto, b);
                std::filesystem::remove(roto + ".txt");
                r = a_texto(roto, roto + ".txt");
                EXPECT_EQ(r.salida.find("el fichero tiene"), std::string::npos) << r.salida;
                if (r.estado != 0) {
                    ++rechazados;
                    EXPECT_FALSE(std::filesystem::exists(roto + ".txt"));
                    continue;
                }
                const auto v = lineas(roto + ".txt");
                ASSERT_EQ(v.size(), gemelo.size()) << r.salida;
                EXPECT_TRUE(std::equal(v.begin() + 19, v.end(), gemelo.begin() + 19));
            }
        EXPECT_GT(rechazados, 0);
    }
}

// A LAZ of another writer's items, extra bytes after the format's (BYTE of
// version 2) or an item of no bytes, gives the points its chunks hold
// whatever its header says, on the converter's own decoder (no Node to
// run), the last chunk's count read from its bytes: one chunk of 50 000
// holding 1 065, and three of 400. The records written are those the
// decoder under Node (laz-perf) decodes.
TEST(Conversor_Las, UnLazConBytesDeMasDaLosPuntosQueTienenSusBloques) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const std::size_t kN = 1065;
    const auto pts = puntos_de_vuelo(kN);
    const std::string sin_node = (t.path() / "no hay node").string();
    for (const int formato : {1, 3})
        for (const std::size_t extra : {27, 0}) {
            const std::string f = std::to_string(formato) + "_" + std::to_string(extra);
            const auto las = escribe(t.path() / ("e" + f + ".las"), 2, formato, "0.001,0.001,0.001", "451000,4612000,0",
                                     extra ? "--extra " + std::to_string(extra) : "", pts);
            auto r = a_texto(las, las + ".txt");
            ASSERT_EQ(r.estado, 0) << r.salida;
            const auto gemelo = lineas(las + ".txt");
            ASSERT_EQ(gemelo.size(), 19 + kN);
            const std::string registros_las = contenido(las).substr(en<std::uint32_t>(contenido(las), 96));
            for (const char* bloque : {"50000", "400"}) {
                const std::string laz = (t.path() / ("e" + f + "_" + bloque + ".laz")).string();
                std::vector<std::string> w{VLM_ESCRIBE_LAZ, las, laz, bloque};
                if (extra == 0) w.push_back("cero");
                ASSERT_EQ(vlm::test::ejecuta(w).estado, 0);
                // The independent decode: laz-perf's records are the LAS's.
                const std::string vuelta = laz + ".vuelta.las";
                ASSERT_EQ(vlm::test::ejecuta({"node", VLM_LAZ_GUION, laz, vuelta, VLM_LAZ_MODULOS, "--puntos=1065"}).estado, 0);
                const std::string v = contenido(vuelta);
                EXPECT_TRUE(v.substr(en<std::uint32_t>(v, 96)) == registros_las) << laz;
                lee_con_cada_cuenta(laz, gemelo, sin_node);
            }
        }
}

// Points of every field a LAZ's items code, each varying as surveys do:
// intensities, returns, flags, user data, scan angles either side of zero,
// point sources, colours brightening and darkening byte by byte, and GPS
// times in runs of the same, at steady steps, some steps many times the
// last, going back, and jumping by more than 32 bits can hold.
std::string puntos_con_todo(std::size_t n) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o.precision(17);
    double t = 305000.25;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t r = k % 4 + 1;
        if (k % 53 == 0) t += 5e6;
        else if (k % 17 == 0) t -= 0.0031;
        else if (k % 11 == 0) t += 0.37;
        else if (k % 3 != 0) t += 0.0000125 * static_cast<double>(1 + k % 7 / 6);
        const int c = static_cast<int>((k * 2654435761u) % 65536), d = static_cast<int>(65535 - k * 91 % 65536);
        o << 451000 + static_cast<double>(k % 97) * 0.731 + (k % 13 == 0 ? 40.0 : 0.0) << ' '
          << 4612000 + static_cast<double>(k / 97) * 0.413 << ' ' << 560 + static_cast<double>(k % 311) * 0.057 << ' '
          << (k % 5 ? 2 : 6 + k % 3) << ' ' << c << ' ' << d << ' ' << (k % 9 ? c : 0) << ' ' << 100 + k * 7 % 900 << ' '
          << r << ' ' << 4 << ' ' << (k % 23 == 0 ? 16 + 32 : k % 7 == 0 ? 16 : 0) << ' ' << 0 << ' ' << k / 100 % 4
          << ' ' << static_cast<int>(k % 61) - 30 << ' ' << 7 + k / 400 << ' ' << t << '\n';
    }
    return o.str();
}

// A LAZ of items of version 1 (POINT10, GPSTIME11, RGB12, BYTE) gives the
// points its chunks hold whatever its header says, the last chunk's count
// read from its bytes, the true count said: formats 0 to 3, with and
// without extra bytes, in one chunk of 50 000 holding 1 065, one of 1 065
// (full), chunks of 400 (the last not full) and of 213 (the last full),
// announcing 1 065, one more, one less and twice as many. The records are
// those written (the LAS twin's lines); laz-rs, an independent decoder,
// gives the same point and time fields of the records without extra bytes.
// It gives no second opinion on the rest: each colour's high byte it
// decodes onto the last point's (no darker byte comes out of it, whatever
// was written), and extra bytes of version 1 it decodes otherwise or fails on.
TEST(Conversor_Las, UnLazDeItemsDeVersion1DaLosPuntosQueTienenSusBloques) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const std::size_t kN = 1065;
    const std::string sin_node = (t.path() / "no hay node").string();
    const std::string entrada = (t.path() / "puntos.txt").string();
    {
        std::ofstream(entrada) << puntos_con_todo(kN);
    }
    // The second decoder is the tests' own package (scripts/setup.sh installs it);
    // without it the rest is still checked, and the test then says what it missed.
    const bool con_laz_rs = std::filesystem::exists(VLM_LAZ_RS_MODULOS "/@loaders.gl/las/package.json");
    for (const int formato : {0, 1, 2, 3})
        for (const std::size_t extra : {0, 27}) {
            const std::string f = std::to_string(formato) + "_" + std::to_string(extra);
            const std::string las = (t.path() / ("v" + f + ".las")).string();
            std::vector<std::string> e{"/usr/bin/python3", VLM_TEST_DATA "/escribe_las.py", las, "2", std::to_string(formato),
                                       "0.001,0.001,0.001", "451000,4612000,0"};
            if (extra) e.insert(e.end(), {"--extra", std::to_string(extra)});
            ASSERT_EQ(vlm::test::ejecuta(e, vlm::test::opciones().entrada(entrada)).estado, 0);
            auto r = a_texto(las, las + ".txt");
            ASSERT_EQ(r.estado, 0) << r.salida;
            const auto gemelo = lineas(las + ".txt");
            ASSERT_EQ(gemelo.size(), 19 + kN);
            const std::string registros = contenido(las).substr(en<std::uint32_t>(contenido(las), 96));
            const std::size_t largo = registros.size() / kN, propios = formato == 1 || formato == 3 ? 28 : 20;
            for (const char* bloque : {"50000", "1065", "400", "213"}) {
                const std::string laz = (t.path() / ("v" + f + "_" + bloque + ".laz")).string();
                ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, bloque, "v1"}).estado, 0);
                if (extra == 0 && con_laz_rs) {
                    const std::string vuelta = laz + ".registros";
                    const auto rs = vlm::test::ejecuta(
                        {"node", VLM_TEST_DATA "/lee_laz_rs.mjs", laz, std::to_string(kN), vuelta, VLM_LAZ_RS_MODULOS});
                    ASSERT_EQ(rs.estado, 0) << laz << "\n" << rs.salida;
                    const std::string v = contenido(vuelta);
                    ASSERT_EQ(v.size(), registros.size());
                    for (std::size_t i = 0; i < kN; ++i)
                        ASSERT_EQ(v.substr(i * largo, propios), registros.substr(i * largo, propios)) << laz << " point " << i;
                }
                lee_con_cada_cuenta(laz, gemelo, sin_node);
            }
        }
    if (!con_laz_rs)
        GTEST_SKIP() << "laz-rs is not installed in " VLM_LAZ_RS_MODULOS
                        " (scripts/setup.sh installs it): the records were not read back by a second decoder";
}

// LAZ files merged into one text, each of one chunk (decoded on the
// reading thread, one after the other) of the same point format but
// another record or other items: each is decoded as its own record says,
// and the text is the LAS twins' merged.
TEST(Conversor_Las, LazDeUnFormatoYOtroRegistroSeFusionanCadaUnoConElSuyo) {
    vlm::test::TempDir t;
    const std::string sin_node = (t.path() / "no hay node").string();
    const std::string entrada = (t.path() / "puntos.txt").string();
    {
        std::ofstream(entrada) << puntos_con_todo(500);
    }
    // A file's name, its extra bytes and whether its items are of version 1.
    const struct {
        std::string nombre;
        int extra;
        bool v1;
    } ficheros[] = {{"a", 0, false}, {"b", 27, false}, {"c", 0, true}, {"d", 27, true}, {"e", 5, false}};
    std::vector<std::string> las, laz;
    for (const auto& f : ficheros) {
        las.push_back((t.path() / (f.nombre + ".las")).string());
        std::vector<std::string> e{"/usr/bin/python3", VLM_TEST_DATA "/escribe_las.py", las.back(), "2", "3",
                                   "0.001,0.001,0.001", "451000,4612000,0"};
        if (f.extra) e.insert(e.end(), {"--extra", std::to_string(f.extra)});
        ASSERT_EQ(vlm::test::ejecuta(e, vlm::test::opciones().entrada(entrada)).estado, 0);
        laz.push_back((t.path() / (f.nombre + ".laz")).string());
        std::vector<std::string> w{VLM_ESCRIBE_LAZ, las.back(), laz.back()};
        if (f.v1) w.insert(w.end(), {"50000", "v1"});
        ASSERT_EQ(vlm::test::ejecuta(w).estado, 0);
    }
    const auto fusiona = [&](const std::vector<std::string>& de, const std::string& a) {
        std::vector<std::string> v{VLM_LAS2TXT, "-i"};
        v.insert(v.end(), de.begin(), de.end());
        v.insert(v.end(), {"-merged", "-o", a, "-parse", "xyzcRGB", "-node", sin_node});
        const auto r = vlm::test::ejecuta(v);
        EXPECT_EQ(r.estado, 0) << r.salida;
        auto l = lineas(a);
        l.erase(l.begin(), l.begin() + std::min<std::size_t>(19, l.size()));
        return l;
    };
    const auto gemelo = fusiona(las, (t.path() / "las.txt").string());
    ASSERT_EQ(gemelo.size(), 500 * std::size(ficheros));
    EXPECT_EQ(fusiona(laz, (t.path() / "laz.txt").string()), gemelo);
}

// A last chunk whose final points are alike (each costs its coder almost
// no byte) may end after more than one count. The header's count is read
// when it is one of them, silently; else no point of the file is lost (the
// most that fit its bytes and the header's box, of which those past the
// file's own are its last point again) and the user is told the counts that
// fit and the count read. Tails of 1 000, 200 and 10 alike points of 2 000,
// one chunk of 50 000, formats 0, 1, 3 and 6; the LAS twin's lines.
TEST(Conversor_Las, UnUltimoBloqueDeCuentaDudosaNoPierdeNiEligeCallandoPuntos) {
    vlm::test::TempDir t;
    const std::string sin_node = (t.path() / "no hay node").string();
    const std::size_t kN = 2000;
    for (const std::size_t cola : {1000, 200, 10})
        for (const int formato : {0, 1, 3, 6}) {
            auto pts = puntos_de_vuelo(kN - cola);
            pts.resize(kN, pts.back());
            const std::string f = std::to_string(cola) + "_" + std::to_string(formato);
            const auto las = escribe(t.path() / ("c" + f + ".las"), formato >= 6 ? 4 : 2, formato, "0.001,0.001,0.001",
                                     "451000,4612000,0", "", pts);
            auto r = a_texto(las, las + ".txt");
            ASSERT_EQ(r.estado, 0) << r.salida;
            const auto gemelo = lineas(las + ".txt");
            ASSERT_EQ(gemelo.size(), 19 + kN);
            const std::string laz = (t.path() / ("c" + f + ".laz")).string();
            ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, "50000"}).estado, 0);
            for (const std::uint64_t anuncia : {kN, kN + 1, kN - 1, 2 * kN}) {
                SCOPED_TRACE(f + " " + std::to_string(anuncia));
                pon_cuenta(laz, anuncia);
                r = a_texto(laz, laz + ".txt", sin_node);
                ASSERT_EQ(r.estado, 0) << r.salida;
                const auto b = lineas(laz + ".txt");
                ASSERT_GE(b.size(), 19u);
                const std::size_t leidos = b.size() - 19;
                EXPECT_EQ(b[13], "# number of point records:   " + std::to_string(leidos));
                // Not one of the file's points lost, unless the header announces fewer.
                EXPECT_GE(leidos, std::min<std::uint64_t>(anuncia, kN));
                if (anuncia == kN) {
                    EXPECT_EQ(leidos, kN);
                }
                // The file's own points in its order (past them, what its last bytes also decode to).
                for (std::size_t i = 0; i < std::min(leidos, kN); ++i) ASSERT_EQ(b[19 + i], gemelo[19 + i]) << "point " << i;
                const std::string dice = "las2txt: aviso: " + laz + ": la cabecera anuncia " + std::to_string(anuncia) +
                                         " puntos y el fichero tiene ";
                const auto donde = r.salida.find(dice);
                // Silent only when the header's count is read; when it is not, or
                // is not one that fits (of a header that announces fewer), said.
                if (leidos != anuncia) {
                    EXPECT_NE(donde, std::string::npos) << r.salida;
                }
                if (donde != std::string::npos) {
                    const std::string resto = r.salida.substr(donde + dice.size(), r.salida.find('\n', donde) - donde - dice.size());
                    EXPECT_NE(resto.find("; se leen los " + std::to_string(leidos) + " "), std::string::npos) << resto;
                    // Of more than one count, the range holds the file's own and the one read.
                    if (resto.rfind("de ", 0) == 0) {
                        const auto de = std::stoull(resto.substr(3)), a = std::stoull(resto.substr(resto.find(" a ") + 3));
                        EXPECT_LE(de, kN);
                        EXPECT_GE(a, std::max<std::uint64_t>(kN, leidos));
                        EXPECT_LT(de, a);
                    }
                } else {
                    EXPECT_EQ(leidos, anuncia);
                    EXPECT_EQ(r.salida.find("aviso"), std::string::npos) << r.salida;
                }
                std::filesystem::remove(laz + ".txt");
            }
        }
}

// A survey of alike points (a flat roof scanned at rest, a grid of one
// height) costs a LAZ almost no bytes: 50 000 of them in one chunk fit in
// well under a byte each. Its points are read all the same, on the
// converter's own decoder, of version 2 and 1 and of layered chunks, the
// header announcing them or one more; 50 001 is more than its chunk holds.
TEST(Conversor_Las, UnLazDePuntosIgualesQueOcupanCasiNadaDaTodosSusPuntos) {
    vlm::test::TempDir t;
    const std::string sin_node = (t.path() / "no hay node").string();
    const std::size_t kN = 50000;
    const std::vector<P> pts(kN, P{451010.5, 4612010.25, 561.75, 2, 4000, 0, 0});
    for (const auto& [formato, v1] : {std::pair{0, false}, {0, true}, {1, true}, {3, false}, {6, false}}) {
        const std::string f = std::to_string(formato) + (v1 ? "v1" : "");
        const auto las = escribe(t.path() / ("i" + f + ".las"), formato >= 6 ? 4 : 2, formato, "0.001,0.001,0.001",
                                 "451000,4612000,0", "", pts);
        auto r = a_texto(las, las + ".txt");
        ASSERT_EQ(r.estado, 0) << r.salida;
        const auto gemelo = lineas(las + ".txt");
        ASSERT_EQ(gemelo.size(), 19 + kN);
        const std::string laz = (t.path() / ("i" + f + ".laz")).string();
        std::vector<std::string> w{VLM_ESCRIBE_LAZ, las, laz, "50000"};
        if (v1) w.push_back("v1");
        ASSERT_EQ(vlm::test::ejecuta(w).estado, 0);
        ASSERT_LT(std::filesystem::file_size(laz), kN / 8) << f;
        for (const std::uint64_t anuncia : {kN, kN + 1}) {
            SCOPED_TRACE(f + " " + std::to_string(anuncia));
            pon_cuenta(laz, anuncia);
            r = a_texto(laz, laz + ".txt", sin_node);
            ASSERT_EQ(r.estado, 0) << r.salida;
            const auto b = lineas(laz + ".txt");
            ASSERT_EQ(b.size(), gemelo.size());
            EXPECT_EQ(b[13], "# number of point records:   50000");
            EXPECT_TRUE(std::equal(b.begin() + 19, b.end(), gemelo.begin() + 19));
            if (anuncia == kN) EXPECT_EQ(r.salida.find("aviso"), std::string::npos) << r.salida;
            // Its last points may cost no byte: the file holds 50 000 or a range up to them.
            else EXPECT_TRUE(r.salida.find(": la cabecera anuncia 50001 puntos y el fichero tiene ") != std::string::npos &&
                             r.salida.find("50000; se leen los 50000 que hay\n") != std::string::npos) << r.salida;
            std::filesystem::remove(laz + ".txt");
        }
    }
}

// A LAS whose points end before the file does (extended records after
// them, of LAS 1.4, or waveform data, of 1.3) is counted up to where they
// end: a header that announces one more is refused, both counts said, and
// no text is left; its own count reads the twin's points. A LAZ of 1.4
// with extended records, decompressed under Node, still reads whole.
TEST(Conversor_Las, UnLasSeCuentaHastaDondeAcabanSusPuntos) {
    if (!vlm::test::hay_programa("node")) GTEST_SKIP() << "Node is not installed (scripts/setup.sh installs it)";
    vlm::test::TempDir t;
    const std::size_t kN = 1000;
    const auto pts = puntos_de_vuelo(kN);
    // Bytes after the points: an extended record (its 60-byte header and a
    // body), or waveform data, longer than a point record.
    const std::string tras(60 + 240, '\x5a');
    const auto con_tras = [&](const std::string& de, const std::string& a, bool ondas, bool registro = false) {
        std::string b = contenido(de);
        // Of a LAZ, the record is announced where the file ends (its decoder under Node reads no further):
        // none there, or one real record, as every COPC file has after its chunk table.
        if (b[104] & 0x80) {
            pon_en<std::uint64_t>(b, 235, b.size());
            if (!registro) return escribe_bytes(a, b);
            pon_en<std::uint32_t>(b, 243, 1);
            // Reserved, user "copc", record 1000, 240 bytes after its header, a description.
            std::string r(60, '\0');
            r.replace(2, 4, "copc");
            pon_en<std::uint16_t>(r, 18, 1000);
            pon_en<std::uint64_t>(r, 20, 240);
            r.replace(28, 9, "jerarquia");
            return escribe_bytes(a, b + r + std::string(240, '\x5a'));
        }
        if (ondas) {
            // LAS 1.2 made 1.3: the header's eight bytes more, the waveform's start among them.
            b.insert(227, std::string(8, '\0'));
            b[25] = 3;
            pon_en<std::uint16_t>(b, 94, 235);
            pon_en<std::uint32_t>(b, 96, en<std::uint32_t>(b, 96) + 8);
            pon_en<std::uint16_t>(b, 6, static_cast<std::uint16_t>(en<std::uint16_t>(b, 6) | 2));
            pon_en<std::uint64_t>(b, 227, b.size());
        } else {
            pon_en<std::uint64_t>(b, 235, b.size());
            pon_en<std::uint32_t>(b, 243, 1);
        }
        escribe_bytes(a, b + tras);
    };
    const auto las14 = escribe(t.path() / "v14.las", 4, 6, "0.001,0.001,0.001", "451000,4612000,0", "", pts);
    const auto las12 = escribe(t.path() / "v12.las", 2, 1, "0.001,0.001,0.001", "451000,4612000,0", "", pts);
    const std::string laz14 = (t.path() / "v14.laz").string();
    ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las14, laz14, "v100"}).estado, 0);
    const struct {
        std::string de;
        bool ondas, registro = false;
    } casos[] = {{las14, false}, {las12, true}, {laz14, false}, {laz14, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.de + (c.registro ? " with one extended record" : ""));
        auto r = a_texto(c.de, c.de + ".txt");
        ASSERT_EQ(r.estado, 0) << r.salida;
        const auto gemelo = lineas(c.de + ".txt");
        ASSERT_EQ(gemelo.size(), 19 + kN);
        const std::string con =
            c.de + (c.registro ? ".registro" : ".tras") + std::filesystem::path(c.de).extension().string();
        con_tras(c.de, con, c.ondas, c.registro);
        r = a_texto(con, con + ".txt");
        ASSERT_EQ(r.estado, 0) << r.salida;
        const auto b = lineas(con + ".txt");
        ASSERT_EQ(b.size(), gemelo.size());
        EXPECT_TRUE(std::equal(b.begin() + 19, b.end(), gemelo.begin() + 19));
        EXPECT_EQ(r.salida.find("aviso"), std::string::npos) << r.salida;
        if (c.de == laz14) continue;
        std::filesystem::remove(con + ".txt");
        pon_cuenta(con, kN + 1);
        r = a_texto(con, con + ".txt");
        EXPECT_NE(r.estado, 0);
        EXPECT_NE(r.salida.find("las2txt: " + con +
                                ": la cabecera anuncia más puntos de los que hay en el fichero (anuncia 1001 y tiene 1000)\n"),
                  std::string::npos)
            << r.salida;
        EXPECT_FALSE(std::filesystem::exists(con + ".txt"));
    }
}

// A start of the extended records or of the waveform data that a writer
// left stale ends no points: extended records announced at zero count, or a
// waveform start before the points. A LAS 1.4 of 1 000 points (30 bytes
// each) and 300 bytes after them: its count is still read whole, and a
// count of one more is refused against the true end where one is given.
TEST(Conversor_Las, UnComienzoViejoDeRegistrosExtendidosNoCortaLosPuntos) {
    vlm::test::TempDir t;
    const std::size_t kN = 1000;
    const auto las = escribe(t.path() / "v14.las", 4, 6, "0.001,0.001,0.001", "451000,4612000,0", "", puntos_de_vuelo(kN));
    auto r = a_texto(las, las + ".txt");
    ASSERT_EQ(r.estado, 0) << r.salida;
    const auto gemelo = lineas(las + ".txt");
    ASSERT_EQ(gemelo.size(), 19 + kN);
    const std::string b0 = contenido(las) + std::string(300, '\x5a');
    const std::uint64_t inicio = en<std::uint32_t>(b0, 96), fin = inicio + 30 * kN;
    const struct {
        const char* caso;
        std::uint64_t ondas, evlr;
        std::uint32_t n_evlr;
        // What a count of one more gives: refused against this end, or read as the header's 1 001 (0).
        std::uint64_t tiene;
    } casos[] = {
        {"registros extendidos sin ninguno, en medio de los puntos", 0, inicio + 30 * 500, 0, 0},
        {"registros extendidos sin ninguno, antes de los puntos", 0, 100, 0, 0},
        {"ondas antes de los puntos, registro extendido tras ellos", 100, fin, 1, kN},
        {"ondas a cero, registro extendido tras ellos", 0, fin, 1, kN},
        {"ondas tras los puntos, registros extendidos sin ninguno", fin, inicio + 30 * 10, 0, kN},
        // Some writers set the start to the points' end with no record after them.
        {"registros extendidos sin ninguno, justo tras los puntos", 0, fin, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::string b = b0;
        pon_en<std::uint64_t>(b, 227, c.ondas);
        pon_en<std::uint64_t>(b, 235, c.evlr);
        pon_en<std::uint32_t>(b, 243, c.n_evlr);
        const std::string f = (t.path() / "viejo.las").string();
        escribe_bytes(f, b);
        r = a_texto(f, f + ".txt");
        ASSERT_EQ(r.estado, 0) << r.salida;
        // A start that agrees with the header's count ends the points it counts: nothing to say.
        if (c.evlr == fin) {
            EXPECT_EQ(r.salida.find("aviso"), std::string::npos) << r.salida;
        }
        const auto l = lineas(f + ".txt");
        ASSERT_EQ(l.size(), gemelo.size());
        EXPECT_TRUE(std::equal(l.begin() + 19, l.end(), gemelo.begin() + 19));
        std::filesystem::remove(f + ".txt");
        pon_cuenta(f, kN + 1);
        r = a_texto(f, f + ".txt");
        if (c.tiene) {
            EXPECT_NE(r.estado, 0);
            EXPECT_NE(r.salida.find(": la cabecera anuncia más puntos de los que hay en el fichero (anuncia 1001 y tiene " +
                                    std::to_string(c.tiene) + ")\n"),
                      std::string::npos)
                << r.salida;
            EXPECT_FALSE(std::filesystem::exists(f + ".txt"));
        } else {
            // The 300 bytes past the points hold ten records more: a LAS cannot tell them from points.
            ASSERT_EQ(r.estado, 0) << r.salida;
            EXPECT_EQ(lineas(f + ".txt").size(), gemelo.size() + 1);
        }
        std::filesystem::remove(f + ".txt");
    }
}

// A LAZ whose points are compressed one after the other, not in chunks,
// is refused by its compression, which neither decoder reads.
TEST(Conversor_Las, UnLazDePuntosSeguidosSeRechazaPorSuCompresion) {
    vlm::test::TempDir t;
    const auto las = escribe(t.path() / "s.las", 2, 3, "0.001,0.001,0.001", "451000,4612000,0", "", puntos_de_vuelo(300));
    const std::string laz = (t.path() / "s.laz").string();
    ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, "p"}).estado, 0);
    const auto r = a_texto(laz, laz + ".txt");
    EXPECT_NE(r.estado, 0);
    EXPECT_NE(r.salida.find("las2txt: " + laz + ": compresión punto a punto no admitida\n"), std::string::npos) << r.salida;
    EXPECT_FALSE(std::filesystem::exists(laz + ".txt"));
}

}  // namespace
