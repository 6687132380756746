#pragma once
// What the benchmarks read of the process's memory: the heap in use, and
// the resident size with its peak since the peak was last reset; and of
// the machine's, what is free, so that a size that would not fit is
// skipped rather than run.
#include <malloc.h>

#include <cstdio>
#include <string>

namespace vlm::bench {

// Heap bytes in use, the large blocks the allocator maps apart included.
inline long long Heap_En_Uso() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
}

struct Residente {
    long long actual = 0, pico = 0;  // VmRSS and VmHWM, in bytes
};
inline Residente Memoria_Residente() {
    Residente r;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char linea[256];
        long long kb = 0;
        while (std::fgets(linea, sizeof linea, f)) {
            if (std::sscanf(linea, "VmRSS: %lld", &kb) == 1) r.actual = kb * 1024;
            if (std::sscanf(linea, "VmHWM: %lld", &kb) == 1) r.pico = kb * 1024;
        }
        std::fclose(f);
    }
    return r;
}
// The resident peak starts again from the current size.
inline void Reinicia_Pico_Residente() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// MemAvailable of the machine, in bytes (0 when it cannot be read).
inline double Memoria_Libre() {
    double libre = 0;
    if (std::FILE* f = std::fopen("/proc/meminfo", "r")) {
        char linea[256];
        double kb = 0;
        while (std::fgets(linea, sizeof linea, f))
            if (std::sscanf(linea, "MemAvailable: %lf", &kb) == 1) libre = kb * 1024;
        std::fclose(f);
    }
    return libre;
}

// A benchmark of a size whose memory is not free is skipped, not run:
// true (the state told it "needs N GB free" and its loop run empty) when
// fewer than `necesita` bytes are available.
template <class Estado>
bool Salta_Sin_Memoria(Estado& st, double necesita) {
    if (Memoria_Libre() >= necesita) return false;
    st.SkipWithError(("needs " + std::to_string(int(necesita / 1e9)) + " GB free").c_str());
    for (auto _ : st) {
    }
    return true;
}

}  // namespace vlm::bench
