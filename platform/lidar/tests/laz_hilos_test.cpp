// The converter's threads on a LAZ of many more tasks than its ring of
// slots holds: decoded on two threads and on every core the process may
// use, the text is its LAS twin's line for line. A thread that wrote over a
// slot the reader has not read yet gives other lines.
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <string>
#include <vector>

#include "common/nucleos.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace {

// The converter decodes this many points a task at most, in whole chunks:
// chunks of a little over half of it make a task each, the most tasks a
// cloud of that size can give.
constexpr std::uint64_t kPuntosTarea = 16384;
constexpr std::uint64_t kBloque = kPuntosTarea / 2 + 1;

std::string texto_de(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lineas_de(const std::string& t) {
    std::vector<std::string> v;
    for (std::size_t a = 0; a < t.size();) {
        const std::size_t e = std::min(t.find('\n', a), t.size());
        v.push_back(t.substr(a, e - a));
        a = e + 1;
    }
    return v;
}

// While it lives, this thread (and the programs it starts) runs on the
// first `n` of the cores it may use; all of them again at its end.
struct En_Nucleos {
    cpu_set_t antes;
    explicit En_Nucleos(int n) {
        CPU_ZERO(&antes);
        sched_getaffinity(0, sizeof antes, &antes);
        cpu_set_t pocos;
        CPU_ZERO(&pocos);
        for (int c = 0, puestos = 0; c < CPU_SETSIZE && puestos < n; ++c)
            if (CPU_ISSET(c, &antes)) CPU_SET(c, &pocos), ++puestos;
        EXPECT_EQ(sched_setaffinity(0, sizeof pocos, &pocos), 0);
    }
    ~En_Nucleos() { sched_setaffinity(0, sizeof antes, &antes); }
    En_Nucleos(const En_Nucleos&) = delete;
    En_Nucleos& operator=(const En_Nucleos&) = delete;
};

}  // namespace

TEST(Conversor_Laz_Hilos, MuchasVueltasDelAnilloDanElTextoDelGemeloLas) {
    vlm::test::TempDir t;
    const int todos = vlm::nucleos_del_proceso();
    // The ring holds two slots a core and two more; the cloud fills it
    // twice over on every core (600 000 points at least), and many more
    // times on two threads (three cores: one is the reader's).
    const std::uint64_t anillo = 2 * static_cast<std::uint64_t>(todos) + 2;
    const std::uint64_t n = std::clamp<std::uint64_t>(2 * anillo * kBloque + 1, 600'000, 1'600'000);
    {
        // Scan lines across a tile, heights, classes and colours changing
        // as they go.
        std::ofstream f(t.path() / "p.txt");
        f.imbue(std::locale::classic());
        f.setf(std::ios::fixed);
        f.precision(3);
        for (std::uint64_t k = 0; k < n; ++k)
            f << 451000 + (k % 1013) * 0.377 + 0.001 * (k % 7) << ' ' << 4612000 + (k / 1013) * 0.291 << ' '
              << 600 + (k % 331) * 0.043 - (k % 13) * 0.25 << ' ' << (k % 19 ? 2 : 3 + k % 4) << ' '
              << (k * 37) % 65536 << ' ' << (k * 11) % 65536 << ' ' << (k % 23 ? 1000 : 65535) << '\n';
    }
    const std::string las = (t.path() / "nube.las").string(), laz = (t.path() / "nube.laz").string();
    auto r = vlm::test::ejecuta({"/usr/bin/python3", VLM_TEST_DATA "/escribe_las.py", las, "2", "2", "0.001,0.001,0.001",
                                 "451000,4612000,0"},
                                vlm::test::opciones().entrada((t.path() / "p.txt").string()));
    ASSERT_EQ(r.estado, 0) << r.salida;
    std::filesystem::remove(t.path() / "p.txt");
    r = vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, std::to_string(kBloque)});
    ASSERT_EQ(r.estado, 0) << r.salida;
    // The decoder under Node is never the one at work here.
    const std::string sin_node = (t.path() / "no hay node").string();
    r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", las, "-o", las + ".txt", "-parse", "xyzcRGB", "-node", sin_node});
    ASSERT_EQ(r.estado, 0) << r.salida;
    const std::vector<std::string> gemelo = lineas_de(texto_de(las + ".txt"));
    ASSERT_EQ(gemelo.size(), 19 + n);

    struct Caso {
        const char* nombre;
        int nucleos;
    };
    std::vector<Caso> casos;
    if (todos >= 3) casos.push_back({"two threads", 3});
    casos.push_back({"every core", todos});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::uint64_t tareas = (n + kBloque - 1) / kBloque, huecos = 2 * static_cast<std::uint64_t>(c.nucleos) + 2;
        // The ring goes round more than once: slots are used again.
        EXPECT_GE(tareas, (n < 1'600'000 ? 2 : 1) * huecos) << tareas << " tasks, " << huecos << " slots";
        const std::string txt = laz + "." + std::to_string(c.nucleos) + ".txt";
        {
            const En_Nucleos en(c.nucleos);
            ASSERT_EQ(vlm::nucleos_del_proceso(), c.nucleos);
            r = vlm::test::ejecuta({VLM_LAS2TXT, "-i", laz, "-o", txt, "-parse", "xyzcRGB", "-node", sin_node});
        }
        ASSERT_EQ(r.estado, 0) << r.salida;
        const std::vector<std::string> b = lineas_de(texto_de(txt));
        std::filesystem::remove(txt);
        ASSERT_EQ(b.size(), gemelo.size());
        // The header's lines name the file's own layout; the count, and every point, are the twin's.
        EXPECT_EQ(b[13], gemelo[13]);
        std::size_t distintas = 0, primera = 0;
        for (std::size_t i = 19; i < b.size(); ++i)
            if (b[i] != gemelo[i] && distintas++ == 0) primera = i;
        EXPECT_EQ(distintas, 0u) << "the first line that differs: " << primera << "\n" << b[primera] << "\nagainst\n"
                                 << gemelo[primera];
    }
}

#include "platform/lidar/laz_punto14.h"

namespace {

// A chunk's decoder asked to give up leaves the chunk at its next question,
// a few thousand points on: the records past it are not written (a damaged
// file's claim of millions of points in a few hundred bytes is not decoded
// to its end once another chunk is known damaged). Each layered format, a
// chunk that claims 1.86 M points in 921 bytes, asked at once and never.
TEST(Bloques_Laz, UnBloqueQueDejaDeSeguirNoEscribeLoQueSigue) {
    namespace laz = vlm::lidar::laz;
    constexpr std::uint64_t n = 1860000, pregunta = laz::Bloques::kPuntosEntrePreguntas;
    std::vector<std::uint8_t> bytes(921);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 37 + 11);
    for (const auto& [formato, largo] : {std::pair{6, 30}, {7, 36}, {8, 38}}) {
        SCOPED_TRACE(formato);
        auto b = laz::Bloques_Capas(formato);
        std::vector<std::uint8_t> salida(n * largo, 0xA5);
        int preguntas = 0;
        const std::function<bool()> no = [&] { return ++preguntas, false; };
        EXPECT_EQ(b->bloque(bytes.data(), bytes.data() + bytes.size(), n, salida.data(), &no), pregunta);
        EXPECT_EQ(preguntas, 1);
        // Nothing written from the record at the question on.
        EXPECT_TRUE(std::all_of(salida.begin() + std::ptrdiff_t(pregunta * largo), salida.end(),
                                [](std::uint8_t v) { return v == 0xA5; }));
        // Unasked, the whole claim is decoded (the count is the chunk's own).
        const std::function<bool()> si = [] { return true; };
        EXPECT_EQ(b->bloque(bytes.data(), bytes.data() + bytes.size(), n, salida.data(), &si), n);
    }
}

}  // namespace
