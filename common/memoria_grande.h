#pragma once
// Huge pages for large arrays, where the system gives them on request. An
// array of hundreds of megabytes filled or read at random (a mesh being
// built, the points in another order, a build's temporaries) then takes far
// fewer page faults when first written and when handed back, and misses the
// address cache far less often. Advice only: results never depend on it.
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/hilos.h"

namespace vlm {

inline constexpr std::size_t kPaginaGrande = std::size_t(1) << 21;

// Asks for huge pages over the whole huge pages inside [p, p + bytes);
// worth it before they are first written.
inline void paginas_grandes(const void* p, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t m = kPaginaGrande - 1;
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t desde = (a + m) & ~m, hasta = (a + bytes) & ~m;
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

// Writes zeros over [p, p + bytes) on `partes` threads, in whole huge pages
// each: the first write of fresh memory costs the system a fault and a
// clearing per page, several times the write itself, and that cost is then
// paid on every core at once instead of on the calling thread alone.
void estrena_en_hilos(void* p, std::size_t bytes, int partes);

// v with n copies of `valor` (its old contents dropped). Fresh room, when it
// needs some, is asked in huge pages and first written on `partes` threads;
// the fill itself then runs over memory already in place.
template <class V>
void llena_en_hilos(V& v, std::size_t n, const typename V::value_type& valor, int partes) {
    using T = typename V::value_type;
    static_assert(std::is_trivially_copyable_v<T>);
    if (v.capacity() < n) {
        V().swap(v);
        v.reserve(n);
        const std::size_t bytes = n * sizeof(T);
        if (bytes >= 2 * kPaginaGrande) {
            paginas_grandes(v.data(), bytes);
            estrena_en_hilos(v.data(), bytes, partes);
        }
    }
    v.assign(n, valor);
}

// llena_en_hilos over several arrays of one length at once, each on its
// share of the threads: the fill after their first writes is a pass on one
// thread for each array, so the arrays' passes run side by side.
template <class V>
void llena_a_la_vez(std::initializer_list<V*> vs, std::size_t n, const typename V::value_type& valor, int partes) {
    const std::vector<V*> v(vs);
    const int k = std::max(int(v.size()), 1);
    en_tramos(v.size(), partes > 1 ? k : 1, [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t i = i0; i < i1; ++i) llena_en_hilos(*v[i], n, valor, std::max(partes / k, 1));
    });
}

namespace memoria_grande {
// Where a large block is got, and so where it goes back once freed.
enum class Origen {
    // The heap, from one huge page up, in huge pages unless asked
    // otherwise: freed, the room stays in the malloc arena of the thread
    // that held it, ready for the next block asked there.
    monton,
    // Mapped apart from the heap, in ordinary pages, from kAparteDesde up:
    // freed, its pages go back to the system at once. For a worker's
    // buffers, whose freed heap room would stay resident in each worker's
    // arena up to the command's end.
    aparte,
};
inline constexpr std::size_t kAparteDesde = std::size_t(1) << 16;  // bytes

inline constexpr std::size_t desde(Origen origen) {
    return origen == Origen::aparte ? kAparteDesde : kPaginaGrande;
}

// Storage aligned to huge pages and asked in them, for blocks of one huge
// page or more; smaller ones as usual. With `en_grandes` false a large
// block is got in ordinary pages, still from the heap `devuelve` frees it
// to, so either kind goes back the same way. With Origen::aparte the
// block is mapped apart instead, and `en_grandes` does not apply.
inline void* pide(std::size_t bytes, bool en_grandes = true, Origen origen = Origen::monton) {
    if (bytes < desde(origen)) return ::operator new(bytes);
    void* p;
    if (origen == Origen::aparte) {
        p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) p = nullptr;
    } else if (en_grandes) {
        const std::size_t total = (bytes + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
        p = std::aligned_alloc(kPaginaGrande, total);
        if (p) paginas_grandes(p, total);
    } else {
        p = std::malloc(bytes);
    }
    if (!p) throw std::bad_alloc();
    return p;
}
// Gives back a block got with pide(bytes, ·, origen).
inline void devuelve(void* p, std::size_t bytes, Origen origen = Origen::monton) noexcept {
    if (bytes < desde(origen)) ::operator delete(p);
    else if (origen == Origen::aparte) ::munmap(p, bytes);
    else std::free(p);
}
}  // namespace memoria_grande

// An allocator for std::vector over that storage, its large blocks got
// from `O`. A vector sized with it value-initialises its elements as usual;
// with `Inicia` false it leaves the elements a resize adds unset: for arrays
// of plain values that grow or are used again and are then written whole on
// threads, where the value-initialising pass std::vector makes first would
// run on one thread.
template <class T, bool Inicia = true, memoria_grande::Origen O = memoria_grande::Origen::monton>
struct Memoria_Grande {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = Memoria_Grande<U, Inicia, O>;
    };
    Memoria_Grande() = default;
    template <class U>
    Memoria_Grande(const Memoria_Grande<U, Inicia, O>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(memoria_grande::pide(n * sizeof(T), true, O)); }
    void deallocate(T* p, std::size_t n) noexcept { memoria_grande::devuelve(p, n * sizeof(T), O); }
    template <class U>
        requires(!Inicia)
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
        requires(!Inicia)
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <class U>
    bool operator==(const Memoria_Grande<U, Inicia, O>&) const { return true; }
};
template <class T>
using Vector_Sin_Iniciar = std::vector<T, Memoria_Grande<T, false>>;

// An array of n elements that are not initialised (every one is written
// before it is read), over that storage.
template <class T>
struct Libera_Grande {
    std::size_t n = 0;
    void operator()(T* p) const noexcept { memoria_grande::devuelve(p, n * sizeof(T)); }
};
template <class T>
using Bloque = std::unique_ptr<T[], Libera_Grande<T>>;
// `en_grandes` false: the same block in ordinary pages (a setting that
// turns huge pages off, or a reference to measure them against).
template <class T>
Bloque<T> bloque_grande(std::size_t n, bool en_grandes = true) {
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);
    return Bloque<T>(static_cast<T*>(memoria_grande::pide(n * sizeof(T), en_grandes)), Libera_Grande<T>{n});
}

}  // namespace vlm
