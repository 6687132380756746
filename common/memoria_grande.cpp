/*
 * Zeroes a block on several threads: the caller writes the bytes before the first huge-page
 * boundary, then en_tramos shares out the rest.
 */
#include "common/memoria_grande.h"

#include <algorithm>
#include <cstring>

#include "common/hilos.h"

namespace vlm {

void estrena_en_hilos(void* p, std::size_t bytes, int partes) {
    if (bytes == 0) return;
    auto* c = static_cast<unsigned char*>(p);
    // Cuts on huge-page boundaries, so no two threads fault the same page.
    const auto a = reinterpret_cast<std::uintptr_t>(c);
    const std::uintptr_t m = kPaginaGrande - 1;
    const std::size_t cabeza = std::min(bytes, std::size_t(((a + m) & ~m) - a));
    // A 5.5 MiB block starting 1 MiB before a boundary has cabeza 1 MiB and paginas 3, the last
    // one partial and cut short by the min below.
    const std::size_t paginas = (bytes - cabeza + m) / kPaginaGrande;
    const int P = std::clamp<int>(partes, 1, int(std::max<std::size_t>(paginas, 1)));
    std::memset(c, 0, cabeza);
    en_tramos(paginas, P, [&](std::size_t d, std::size_t h, int) {
        const std::size_t i0 = cabeza + d * kPaginaGrande, i1 = std::min(bytes, cabeza + h * kPaginaGrande);
        if (i1 > i0) std::memset(c + i0, 0, i1 - i0);
    });
}

}  // namespace vlm
