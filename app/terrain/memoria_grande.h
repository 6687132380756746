#pragma once
// Storage for the large arrays of the terrain routines, asked of the system
// in huge pages where it gives them on request. With the usual small pages a
// build's hundreds of megabytes of temporaries cost one fault per 4 KiB when
// first written and as much again to hand back when freed, on the thread
// that frees them; random reads over them also miss the address cache far
// more often.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

#include <sys/mman.h>

namespace vlm::terreno {

namespace memoria_grande {
inline constexpr std::size_t kGrande = std::size_t(1) << 21;  // a huge page
inline void* pide(std::size_t bytes) {
    if (bytes < kGrande) return ::operator new(bytes);
    const std::size_t total = (bytes + kGrande - 1) / kGrande * kGrande;
    void* p = std::aligned_alloc(kGrande, total);
    if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(p, total, MADV_HUGEPAGE);
#endif
    return p;
}
inline void devuelve(void* p, std::size_t bytes) noexcept {
    if (bytes < kGrande) ::operator delete(p);
    else std::free(p);
}
}  // namespace memoria_grande

// A vector of the usual kind about to be filled whole (its contents are
// dropped): storage for n elements, its untouched pages asked in huge pages.
template <class V>
void reserva_en_paginas_grandes(V& v, std::size_t n) {
    if (v.capacity() >= n) return;
    V().swap(v);
    v.reserve(n);
    const std::size_t bytes = n * sizeof(typename V::value_type);
    if (bytes < 2 * memoria_grande::kGrande) return;
    const auto p = reinterpret_cast<std::uintptr_t>(v.data()), m = std::uintptr_t(memoria_grande::kGrande - 1);
    const std::uintptr_t a = (p + m) & ~m, e = (p + bytes) & ~m;
#ifdef MADV_HUGEPAGE
    if (e > a) ::madvise(reinterpret_cast<void*>(a), e - a, MADV_HUGEPAGE);
#endif
}

// An allocator for std::vector over that storage; a vector sized with it
// value-initialises its elements as usual.
template <class T>
struct Memoria_Grande {
    using value_type = T;
    Memoria_Grande() = default;
    template <class U>
    Memoria_Grande(const Memoria_Grande<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(memoria_grande::pide(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { memoria_grande::devuelve(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Memoria_Grande<U>&) const { return true; }
};

// An array of n elements that are not initialised (every one is written
// before it is read), over that storage.
template <class T>
struct Libera_Grande {
    std::size_t n = 0;
    void operator()(T* p) const noexcept { memoria_grande::devuelve(p, n * sizeof(T)); }
};
template <class T>
using Bloque = std::unique_ptr<T[], Libera_Grande<T>>;
template <class T>
Bloque<T> bloque_grande(std::size_t n) {
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);
    return Bloque<T>(static_cast<T*>(memoria_grande::pide(n * sizeof(T))), Libera_Grande<T>{n});
}

}  // namespace vlm::terreno
