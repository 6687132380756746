#pragma once
// What the process has spent so far, all its threads together: CPU time and
// the page faults that took no read from disk (mostly fresh memory being
// cleared by the system on its first write). Differences of two readings
// say where a multi-threaded step spends its CPU.
#include <sys/resource.h>

#include <cstdint>

namespace vlm {

struct Uso_Proceso {
    double cpu = 0;            // user + system seconds
    double sistema = 0;        // of which the system's
    std::int64_t fallos = 0;   // minor page faults
};
inline Uso_Proceso operator-(const Uso_Proceso& a, const Uso_Proceso& b) {
    return {a.cpu - b.cpu, a.sistema - b.sistema, a.fallos - b.fallos};
}
inline Uso_Proceso& operator+=(Uso_Proceso& a, const Uso_Proceso& b) {
    a.cpu += b.cpu, a.sistema += b.sistema, a.fallos += b.fallos;
    return a;
}

inline Uso_Proceso uso_proceso() {
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return {};
    const auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return {s(u.ru_utime) + s(u.ru_stime), s(u.ru_stime), std::int64_t(u.ru_minflt)};
}

}  // namespace vlm
