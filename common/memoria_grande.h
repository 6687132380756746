#pragma once
// Huge pages for large arrays, where the system gives them on request. An
// array of hundreds of megabytes filled or read at random (a mesh being
// built, the points in another order) then takes far fewer page faults and
// misses the address cache far less often. Advice only: the memory is the
// caller's, from wherever it came.
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace vlm {

// Asks for huge pages over the whole 2 MiB pages inside [p, p + bytes);
// worth it before they are first written.
inline void paginas_grandes(const void* p, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kPagina = std::uintptr_t(1) << 21;
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t desde = (a + kPagina - 1) & ~(kPagina - 1), hasta = (a + bytes) & ~(kPagina - 1);
    if (hasta > desde) ::madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_HUGEPAGE);
#else
    (void)p, (void)bytes;
#endif
}

// v.reserve(n), the new room in huge pages.
template <class V>
void reserva_grande(V& v, std::size_t n) {
    v.reserve(n);
    paginas_grandes(v.data(), v.capacity() * sizeof(*v.data()));
}

}  // namespace vlm
