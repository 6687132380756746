/*
 * Runs work on threads in four ways: fresh threads joined per call, a kept crew taking numbered
 * ranges from a shared counter, one worker polled by its caller, and a queue whose thread drops
 * shared holds. A crew call publishes a Faena under the crew's mutex, takes ranges itself and
 * waits until all are counted done, so it finishes even if no worker wakes in time. The first
 * exception thrown on a work thread is kept and rethrown to the caller once the work has ended.
 */
#include "common/hilos.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

#include "common/nucleos.h"

namespace vlm {

namespace {

thread_local bool en_faena = false;  // this thread runs a range of en_trozos

// One call of en_trozos: the ranges not yet taken and those done.
struct Faena {
    const std::function<void(std::size_t, std::size_t, std::size_t)>* f = nullptr;  // read for ranges < trozos only
    std::size_t n = 0, trozos = 0;
    std::atomic<std::size_t> siguiente{0};
    std::atomic<int> cupo{0};  // workers that may still join
    std::mutex m;
    std::condition_variable cv;
    std::size_t hechos = 0;
    std::exception_ptr error;
    void corre() {
        for (;;) {
            // The shared counter hands each k to one thread, and runs past trozos by one for each
            // thread that leaves. With n = 10 and trozos = 4 the cuts fall at 0, 2, 5, 7 and 10,
            // without gap or overlap.
            const std::size_t k = siguiente.fetch_add(1);
            if (k >= trozos) return;
            std::exception_ptr e;
            try {
                (*f)(n * k / trozos, n * (k + 1) / trozos, k);
            } catch (...) {
                e = std::current_exception();
            }
            // A range that threw still counts as done; otherwise the wait in en_trozos would never
            // end.
            std::lock_guard<std::mutex> l(m);
            if (e && !error) error = e;
            if (++hechos == trozos) cv.notify_all();
        }
    }
};

// The kept workers: each wakes at every new call and helps while ranges remain.
class Cuadrilla {
public:
    void lanza(const std::shared_ptr<Faena>& f, int ayudantes) {
        {
            // A new worker blocks on m_ until this block ends, then finds turno_ above its own 0
            // and takes this job. The crew grows to the largest request and never shrinks.
            std::lock_guard<std::mutex> l(m_);
            while (static_cast<int>(hilos_.size()) < ayudantes) hilos_.emplace_back([this] { bucle(); });
            actual_ = f;
            ++turno_;
        }
        cv_.notify_all();
    }
    void suelta() {
        std::lock_guard<std::mutex> l(m_);
        actual_.reset();
    }
    ~Cuadrilla() {
        {
            std::lock_guard<std::mutex> l(m_);
            fin_ = true;
        }
        cv_.notify_all();
        for (auto& h : hilos_) h.join();
    }

private:
    void bucle() {
        std::uint64_t visto = 0;
        for (;;) {
            std::shared_ptr<Faena> f;
            {
                std::unique_lock<std::mutex> l(m_);
                // Comparing turn numbers keeps a call published while this worker was busy from
                // being missed; of several, it takes the latest only.
                cv_.wait(l, [&] { return fin_ || turno_ != visto; });
                if (fin_) return;
                visto = turno_;
                f = actual_;
            }
            // With cupo 2 and five workers the calls return 2, 1, 0, -1 and -2: two join, three go
            // back to wait. f is null when suelta has already dropped the job.
            if (f && f->cupo.fetch_sub(1) > 0) {
                en_faena = true;
                f->corre();
                en_faena = false;
            }
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::shared_ptr<Faena> actual_;
    std::uint64_t turno_ = 0;
    bool fin_ = false;
    std::vector<std::thread> hilos_;
};
Cuadrilla& cuadrilla() {
    static Cuadrilla c;
    return c;
}

// The thread that drops what suelta_aparte is given, started at the first.
class Sueltas {
public:
    void pon(std::shared_ptr<const void> p) {
        {
            std::lock_guard<std::mutex> l(m_);
            if (!hilo_.joinable()) hilo_ = std::thread([this] { bucle(); });
            cola_.push_back(std::move(p));
        }
        cv_.notify_one();
    }
    ~Sueltas() {
        {
            std::lock_guard<std::mutex> l(m_);
            fin_ = true;
        }
        cv_.notify_one();
        if (hilo_.joinable()) hilo_.join();
    }

private:
    void bucle() {
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            cv_.wait(l, [&] { return fin_ || !cola_.empty(); });
            if (cola_.empty()) return;  // ended, every hold dropped
            auto p = std::move(cola_.front());
            cola_.erase(cola_.begin());
            // Destroying what p holds can be slow, so it runs unlocked and pon can go on adding to
            // the queue.
            l.unlock();
            p.reset();
            l.lock();
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::shared_ptr<const void>> cola_;
    bool fin_ = false;
    std::thread hilo_;
};
Sueltas& sueltas() {
    static Sueltas s;
    return s;
}
}  // namespace

void suelta_aparte(std::shared_ptr<const void> p) {
    if (p) sueltas().pon(std::move(p));
}

int hilos_de_calculo(int pedidos) {
    if (pedidos > 0) return pedidos;
    return std::clamp(nucleos_del_proceso(), 1, kHilosMax);
}

// f is called for each part even when its range is empty: n = 2 with 4 parts gives [0,0), [0,1),
// [1,1) and [1,2).
void en_tramos(std::size_t n, int partes, const std::function<void(std::size_t, std::size_t, int)>& f) {
    partes = std::max(partes, 1);
    const auto p = static_cast<std::size_t>(partes);
    if (partes == 1) {
        f(0, n, 0);
        return;
    }
    Hilos_de_Trabajo h(partes, [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        f(n * k / p, n * (k + 1) / p, i);
    });
    h.termina();
}

void en_trozos(std::size_t n, std::size_t trozos, int hilos,
               const std::function<void(std::size_t, std::size_t, std::size_t)>& f) {
    trozos = std::min(trozos, n);
    if (trozos == 0) return;
    const int ayudantes = hilos - 1;
    if (trozos == 1 || ayudantes < 1 || en_faena) {
        // One range, one thread, or a call from inside a range: here, in order.
        for (std::size_t k = 0; k < trozos; ++k) f(n * k / trozos, n * (k + 1) / trozos, k);
        return;
    }
    auto faena = std::make_shared<Faena>();
    faena->f = &f;
    faena->n = n, faena->trozos = trozos;
    faena->cupo = ayudantes;
    auto& c = cuadrilla();
    c.lanza(faena, ayudantes);
    // This thread runs ranges too, so an en_trozos called from one must run in place instead of
    // replacing the crew's job.
    en_faena = true;
    faena->corre();
    en_faena = false;
    {
        std::unique_lock<std::mutex> l(faena->m);
        // Workers may still be inside their last ranges, using the caller's f, which must outlive
        // them. One arriving later draws a number past the end and never reads f.
        faena->cv.wait(l, [&] { return faena->hechos == faena->trozos; });
    }
    c.suelta();
    if (faena->error) std::rethrow_exception(faena->error);
}

std::size_t trozos_de_pasada(std::size_t n) {
    if (n < (std::size_t{1} << 15)) return 1;
    const auto h = static_cast<std::size_t>(hilos_de_calculo());
    // With h = 8, 100 000 elements give 6, raised to 8; 400 000 give 24; 1 000 000 give 61, cut to
    // 32.
    return std::clamp<std::size_t>(n / 16384, h, 4 * h);
}

Hilos_de_Trabajo::Hilos_de_Trabajo(int n, std::function<void(int)> f) {
    vivos_ = n;
    hilos_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        hilos_.emplace_back([this, f, i] {
            std::exception_ptr e;
            try {
                f(i);
            } catch (...) {
                e = std::current_exception();
            }
            std::lock_guard<std::mutex> l(m_);
            if (e && !error_) error_ = e;
            --vivos_;
            cv_.notify_all();
        });
    }
}

Hilos_de_Trabajo::~Hilos_de_Trabajo() {
    for (auto& h : hilos_)
        if (h.joinable()) h.join();
}

bool Hilos_de_Trabajo::espera(int ms) {
    std::unique_lock<std::mutex> l(m_);
    return cv_.wait_for(l, std::chrono::milliseconds(ms), [this] { return vivos_ == 0; });
}

void Hilos_de_Trabajo::termina() {
    for (auto& h : hilos_)
        if (h.joinable()) h.join();
    std::lock_guard<std::mutex> l(m_);
    if (error_) {
        const auto e = error_;
        error_ = nullptr;
        std::rethrow_exception(e);
    }
}

bool trabaja_por_turnos(const std::function<void()>& trabajo, std::atomic<bool>& parar,
                        const std::function<bool(bool parado)>& turno) {
    bool pedida = false;
    {
        Hilos_de_Trabajo h(1, [&](int) { trabajo(); });
        while (!h.espera(15)) {
            if (turno(pedida) && !pedida) {
                pedida = true;
                // Only a request: the loop keeps waiting until the work ends by itself.
                parar = true;
            }
        }
        h.termina();
    }
    return pedida || turno(false);
}

}  // namespace vlm
