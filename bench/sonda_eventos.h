#pragma once
// The longest wait of the interface thread's events while a command runs:
// another thread posts one every 2 ms, stamped; each one's delay until the
// interface thread handled it is kept by its post time.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace vlm::bench {

struct Sonda_Eventos : QObject {
    using reloj = std::chrono::steady_clock;
    struct Marca {
        reloj::time_point enviada;
        double espera_ms;
    };
    static constexpr QEvent::Type kTipo = QEvent::Type(QEvent::User + 72);
    struct Evento : QEvent {
        reloj::time_point t = reloj::now();
        Evento() : QEvent(kTipo) {}
    };
    std::vector<Marca> marcas;
    std::atomic<bool> sigue{true};
    std::thread hilo;
    Sonda_Eventos() {
        hilo = std::thread([this] {
            while (sigue) {
                QCoreApplication::postEvent(this, new Evento);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~Sonda_Eventos() override {
        sigue = false;
        hilo.join();
        QCoreApplication::removePostedEvents(this, kTipo);
    }
    bool event(QEvent* e) override {
        if (e->type() != kTipo) return QObject::event(e);
        const auto t = static_cast<Evento*>(e)->t;
        marcas.push_back({t, std::chrono::duration<double, std::milli>(reloj::now() - t).count()});
        return true;
    }
    // The longest wait of the events posted from `desde` to `hasta`.
    double mayor(reloj::time_point desde, reloj::time_point hasta) const {
        double m = 0;
        for (const auto& x : marcas)
            if (x.enviada >= desde && x.enviada <= hasta) m = std::max(m, x.espera_ms);
        return m;
    }
};

}  // namespace vlm::bench
