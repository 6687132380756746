// The helpers of common/hilos: what suelta_aparte is given is dropped on a
// thread of its own, in the order given, and a hold kept elsewhere keeps it
// alive; the threads a computation may use; sums counted on threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "common/hilos.h"

#include <sched.h>

namespace {

struct Registro {
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::pair<int, std::thread::id>> soltados;  // which, and where
};

struct Pieza {
    Registro* r;
    int cual;
    ~Pieza() {
        std::lock_guard<std::mutex> l(r->m);
        r->soltados.emplace_back(cual, std::this_thread::get_id());
        r->cv.notify_all();
    }
};

TEST(Hilos, SueltaAparteDropsTheLastHoldOnItsOwnThreadInOrder) {
    Registro r;
    auto guardada = std::make_shared<Pieza>(&r, 0);
    auto otra = guardada;  // still held here: handing one hold over frees nothing
    vlm::suelta_aparte(std::move(guardada));
    vlm::suelta_aparte(std::make_shared<Pieza>(&r, 1));
    vlm::suelta_aparte(std::make_shared<Pieza>(&r, 2));
    vlm::suelta_aparte(nullptr);  // nothing to drop
    {
        std::unique_lock<std::mutex> l(r.m);
        // A guard of some seconds only keeps a fault from hanging the test.
        r.cv.wait_for(l, std::chrono::seconds(10), [&] { return r.soltados.size() >= 2; });
        ASSERT_EQ(r.soltados.size(), 2u);
        EXPECT_EQ(r.soltados[0].first, 1);
        EXPECT_EQ(r.soltados[1].first, 2);
        for (const auto& s : r.soltados) EXPECT_NE(s.second, std::this_thread::get_id());
    }
    otra.reset();  // the last hold, here
    std::lock_guard<std::mutex> l(r.m);
    ASSERT_EQ(r.soltados.size(), 3u);
    EXPECT_EQ(r.soltados[2].first, 0);
    EXPECT_EQ(r.soltados[2].second, std::this_thread::get_id());
}

// A process held to some of the machine's cores (taskset, a container's
// cpuset) computes on as many threads as it may run on, not on every core.
TEST(Hilos, LosHilosDeCalculoSonLosNucleosQueElProcesoPuedeUsar) {
    cpu_set_t antes;
    CPU_ZERO(&antes);
    ASSERT_EQ(sched_getaffinity(0, sizeof antes, &antes), 0);
    std::vector<int> mios;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &antes)) mios.push_back(c);
    EXPECT_EQ(vlm::hilos_de_calculo(), std::min<int>(int(mios.size()), vlm::kHilosMax));
    if (mios.size() < 2) GTEST_SKIP() << "one core: nothing to hold back";
    for (const std::size_t k : {std::size_t{1}, std::size_t{2}, mios.size() - 1}) {
        SCOPED_TRACE(k);
        cpu_set_t pocos;
        CPU_ZERO(&pocos);
        for (std::size_t i = 0; i < k; ++i) CPU_SET(mios[i], &pocos);
        ASSERT_EQ(sched_setaffinity(0, sizeof pocos, &pocos), 0);
        const int n = vlm::hilos_de_calculo();
        sched_setaffinity(0, sizeof antes, &antes);
        EXPECT_EQ(n, std::min<int>(int(k), vlm::kHilosMax));
    }
    EXPECT_EQ(vlm::hilos_de_calculo(7), 7);  // asked for: as asked
}

// Each entry becomes the sum of those before it, on threads as on one: the
// sums a plain loop gives, for no entries, one, fewer than threads, and
// ranges that do not divide evenly; the copy gets the same and the total
// comes back.
TEST(Hilos, SumaPreviaDaLasSumasDeUnBucleSencillo) {
    struct Caso {
        std::size_t n;
        int partes;
    };
    const std::size_t tramo = 65536;
    for (const Caso c : {Caso{0, 1}, Caso{0, 8}, Caso{1, 1}, Caso{1, 8}, Caso{5, 8}, Caso{2 * tramo - 1, 8},
                         Caso{3 * tramo + 17, 3}, Caso{3 * tramo + 17, 4}, Caso{(std::size_t(1) << 20) + 3, 15}}) {
        SCOPED_TRACE(std::to_string(c.n) + " entries, " + std::to_string(c.partes) + " parts");
        std::vector<std::int32_t> v(c.n);
        std::uint32_t g = 12345;
        for (auto& x : v) x = std::int32_t((g = g * 1103515245u + 12345u) >> 22);  // 0..1023
        std::vector<std::int32_t> esperado(c.n);
        std::int32_t s = 0;
        for (std::size_t i = 0; i < c.n; ++i) esperado[i] = s, s += v[i];
        std::vector<std::int32_t> copia(c.n, -1);
        EXPECT_EQ(vlm::suma_previa(std::span<std::int32_t>(v), c.partes, std::span<std::int32_t>(copia)), s);
        EXPECT_TRUE(v == esperado);
        EXPECT_TRUE(copia == esperado);
        // Unsigned counts, with no copy.
        std::vector<std::uint32_t> u(c.n, 3);
        EXPECT_EQ(vlm::suma_previa(std::span<std::uint32_t>(u), c.partes), std::uint32_t(3 * c.n));
        bool bien = true;
        for (std::size_t i = 0; i < c.n; ++i) bien = bien && u[i] == std::uint32_t(3 * i);
        EXPECT_TRUE(bien);
    }
}

}  // namespace
