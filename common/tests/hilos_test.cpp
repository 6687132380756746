// The kept threads of common/hilos: what suelta_aparte is given is dropped
// on a thread of its own, in the order given, and a hold kept elsewhere
// keeps it alive.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "common/hilos.h"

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

}  // namespace
