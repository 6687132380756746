/*
 * Times vlm::Lee_Rejilla_ASC on a 1000 x 1000 grid held in memory, beside a bare std::from_chars
 * pass over the same numbers. Both read the one text that texto() builds on its first call and
 * keeps, and both report bytes per second over its full size, so the rates compare directly.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "app/core/model/rejilla_asc.h"

namespace {

std::string rejilla(int n) {
    std::string t = "ncols " + std::to_string(n) + "\nnrows " + std::to_string(n) +
                    "\nxllcorner 440000\nyllcorner 4470000\ncellsize 5\nNODATA_value -9999\n";
    // A cell takes at most 7 bytes (three digits, point, two decimals, separator), so 8 leave
    // room.
    t.reserve(t.size() + static_cast<std::size_t>(n) * n * 8);
    for (int f = 0; f < n; ++f) {
        for (int c = 0; c < n; ++c) {
            t += std::to_string(600 + (f * 7 + c * 3) % 400) + "." + std::to_string((f + c) % 100);
            t += c + 1 < n ? ' ' : '\n';
        }
    }
    return t;
}

const std::string& texto() {
    static const std::string t = rejilla(1000);
    return t;
}

void BM_Lee_Rejilla_ASC(benchmark::State& s) {
    for (auto _ : s) {
        auto g = vlm::Lee_Rejilla_ASC(texto());
        benchmark::DoNotOptimize(g.valores.data());
    }
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * texto().size()));
}
BENCHMARK(BM_Lee_Rejilla_ASC)->Unit(benchmark::kMillisecond);

// Reference: numbers only, no header, no checks.
void BM_Referencia_from_chars(benchmark::State& s) {
    const std::string& t = texto();
    for (auto _ : s) {
        // Skips the five characters of -9999 and its newline.
        const char* p = t.data() + t.find("-9999") + 6;
        const char* e = t.data() + t.size();
        double suma = 0, v = 0;
        while (p < e) {
            while (p < e && (*p == ' ' || *p == '\n')) ++p;
            auto r = std::from_chars(p, e, v);
            // After the last newline p equals e, nothing is consumed and the loop ends here.
            if (r.ptr == p) break;
            suma += v;
            p = r.ptr;
        }
        benchmark::DoNotOptimize(suma);
    }
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * t.size()));
}
BENCHMARK(BM_Referencia_from_chars)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
