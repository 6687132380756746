#pragma once
// Worker threads for computations on large data (terrain model, contours).
// The interface thread starts them, keeps answering progress and abort while
// it waits, and takes their results; workers never touch the interface.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <type_traits>
#include <vector>

namespace vlm {

// The most worker threads a computation uses unless told: one per core up to
// here. Past it the shares of work (strips, ranges) grow too thin for what
// each costs in memory and joining.
inline constexpr int kHilosMax = 32;

// Threads a computation may use: `pedidos` when above 0, otherwise the
// machine's cores, at most kHilosMax; never fewer than 1.
int hilos_de_calculo(int pedidos = 0);

// f(desde, hasta, tramo) over `partes` consecutive ranges of [0, n), each on
// a thread of its own (on this thread when partes is 1), joined before it
// returns. For short steps that report no progress.
void en_tramos(std::size_t n, int partes, const std::function<void(std::size_t, std::size_t, int)>& f);

// Each entry of v becomes the sum of those before it (the first 0), and the
// sum of them all is returned: counts by key turned into where each key's
// items start. In `partes` ranges on threads, one for every 65 536 entries
// at the most (fewer would not pay for their thread): each range's total,
// then each range counted on from the totals of those before it. `copia`,
// when given (as long as v), gets the same sums in the same pass.
template <class T>
T suma_previa(std::span<T> v, int partes, std::span<T> copia = {}) {
    static_assert(std::is_integral_v<T>);
    const std::size_t n = v.size();
    const std::size_t p = std::min<std::size_t>(std::size_t(partes > 1 ? partes : 1), n / 65536 + 1);
    std::vector<T> total(p + 1, T(0));
    if (p > 1)
        en_tramos(n, int(p), [&](std::size_t i0, std::size_t i1, int k) {
            T t = 0;
            for (std::size_t i = i0; i < i1; ++i) t += v[i];
            total[std::size_t(k) + 1] = t;
        });
    for (std::size_t k = 1; k <= p; ++k) total[k] += total[k - 1];
    en_tramos(n, int(p), [&](std::size_t i0, std::size_t i1, int k) {
        T s = total[std::size_t(k)];
        for (std::size_t i = i0; i < i1; ++i) {
            const T c = v[i];
            v[i] = s;
            if (!copia.empty()) copia[i] = s;
            s += c;
        }
        if (std::size_t(k) + 1 == p) total[p] = s;
    });
    return total[p];
}

// f(desde, hasta, trozo) over [0, n) cut into `trozos` consecutive ranges
// (numbered in order), taken by this thread and by up to hilos - 1 kept
// workers as each comes free: no thread is started per call, and a worker
// woken late finds the work taken, so a busy machine never holds the call
// for a thread it has not run yet. A call from inside a range runs here, in
// order. Returns once every range is done, rethrowing the first exception
// one threw.
void en_trozos(std::size_t n, std::size_t trozos, int hilos,
               const std::function<void(std::size_t, std::size_t, std::size_t)>& f);
// Ranges for en_trozos of a short pass over n elements on every core: one
// below about 30 000, where waking the workers costs more than the pass.
std::size_t trozos_de_pasada(std::size_t n);

// Drops this hold of `p` on a kept thread of its own, in the order given:
// the last hold of a large gathering hands its memory back there (tens of
// milliseconds for hundreds of megabytes) instead of on the interface
// thread. What p holds must be safe to destroy on another thread.
void suelta_aparte(std::shared_ptr<const void> p);

// Runs `trabajo` on a worker while this thread waits in turns: `turno(parado)`
// is called every 15 ms while the work runs, and once after it has ended
// when not yet stopped. Its first true sets `parar` (unless the work had
// ended); after that it is still called, with `parado` true, its answer
// unread. True when it answered true. The work's exception is thrown here.
bool trabaja_por_turnos(const std::function<void()>& trabajo, std::atomic<bool>& parar,
                        const std::function<bool(bool parado)>& turno);

// n workers running f(0) .. f(n-1), joined at the latest when destroyed.
class Hilos_de_Trabajo {
public:
    Hilos_de_Trabajo(int n, std::function<void(int)> f);
    ~Hilos_de_Trabajo();
    Hilos_de_Trabajo(const Hilos_de_Trabajo&) = delete;
    Hilos_de_Trabajo& operator=(const Hilos_de_Trabajo&) = delete;

    // Waits at most `ms` milliseconds; true once every worker has ended.
    bool espera(int ms);
    // Joins every worker and rethrows the first exception one of them threw.
    void termina();

private:
    std::mutex m_;
    std::condition_variable cv_;
    int vivos_ = 0;
    std::exception_ptr error_;
    std::vector<std::thread> hilos_;
};

}  // namespace vlm
