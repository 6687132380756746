#include "common/hilos.h"

#include <algorithm>
#include <chrono>

namespace vlm {

int hilos_de_calculo(int pedidos) {
    if (pedidos > 0) return pedidos;
    const int n = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(n, 1, kHilosMax);
}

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

}  // namespace vlm
