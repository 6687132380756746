// Fresh arrays first written on threads: every element holds the value,
// whatever the size, the threads and the start of the room.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/memoria_grande.h"

TEST(MemoriaGrande, LlenaEnHilosDejaElValorEnCadaElemento) {
    // Below one huge page, across several with a tail, and the same vector
    // again with room enough (no fresh room) and with more (fresh room).
    for (const std::size_t n : {std::size_t(10), std::size_t(1) << 19, (std::size_t(3) << 20) + 12345}) {
        for (const int partes : {1, 3, 8}) {
            std::vector<std::int32_t> v(5, 7);
            vlm::llena_en_hilos(v, n, -1, partes);
            ASSERT_EQ(v.size(), n);
            EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](std::int32_t x) { return x == -1; })) << n << " " << partes;
            vlm::llena_en_hilos(v, n / 2, 4, partes);
            ASSERT_EQ(v.size(), n / 2);
            EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](std::int32_t x) { return x == 4; }));
            vlm::llena_en_hilos(v, 2 * n, 0, partes);
            ASSERT_EQ(v.size(), 2 * n);
            EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](std::int32_t x) { return x == 0; }));
        }
    }
}

TEST(MemoriaGrande, LlenaALaVezDejaElValorEnCadaArray) {
    // One, two and three arrays of other sizes and room, below one huge page
    // and across several, on one thread and on more.
    for (const std::size_t n : {std::size_t(10), (std::size_t(3) << 20) + 12345}) {
        for (const int partes : {1, 2, 8}) {
            std::vector<double> a(5, 7.0), b, c(2 * n + 1, 3.0);
            const std::vector<std::vector<double>*> todos = {&a, &b, &c};
            for (std::size_t k = 1; k <= todos.size(); ++k) {
                if (k == 1) vlm::llena_a_la_vez({&a}, n, -1.5, partes);
                if (k == 2) vlm::llena_a_la_vez({&a, &b}, n, -1.5, partes);
                if (k == 3) vlm::llena_a_la_vez({&a, &b, &c}, n, -1.5, partes);
                for (std::size_t i = 0; i < k; ++i) {
                    const auto& v = *todos[i];
                    ASSERT_EQ(v.size(), n) << k << " " << i;
                    EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](double x) { return x == -1.5; }))
                        << n << " " << partes << " " << k << " " << i;
                }
                for (auto* v : todos) v->assign(4, 9.0);
            }
        }
    }
}

TEST(MemoriaGrande, EstrenaEnHilosEscribeCerosDeExtremoAExtremo) {
    // A block that starts and ends off the huge pages' edges, with guards
    // beside it that must stay as they are.
    const std::size_t n = (std::size_t(5) << 20) + 777;
    std::vector<unsigned char> b(n + 2 * 4096 + 3, 0xAB);
    unsigned char* p = b.data() + 4096 + 3;
    vlm::estrena_en_hilos(p, n, 6);
    EXPECT_TRUE(std::all_of(p, p + n, [](unsigned char c) { return c == 0; }));
    EXPECT_TRUE(std::all_of(b.data(), p, [](unsigned char c) { return c == 0xAB; }));
    EXPECT_TRUE(std::all_of(p + n, b.data() + b.size(), [](unsigned char c) { return c == 0xAB; }));
}

TEST(MemoriaGrande, BloquesEnPaginasGrandesYComunesSeDevuelvenComoSePidieron) {
    // Either kind, below one huge page and past several: every element holds
    // what was written, a block in huge pages starts on one, and each goes
    // back the way it was got (the sanitised build finds a mismatch).
    struct Caso {
        std::size_t n;
        bool en_grandes;
    };
    const std::size_t grande = (std::size_t(3) << 20) + 12345;
    for (const Caso c : {Caso{10, true}, Caso{10, false}, Caso{grande, true}, Caso{grande, false}}) {
        auto b = vlm::bloque_grande<std::int32_t>(c.n, c.en_grandes);
        ASSERT_NE(b.get(), nullptr);
        for (std::size_t k = 0; k < c.n; ++k) b[k] = std::int32_t(k * 7);
        bool iguales = true;
        for (std::size_t k = 0; k < c.n; ++k) iguales = iguales && b[k] == std::int32_t(k * 7);
        EXPECT_TRUE(iguales) << c.n << " " << c.en_grandes;
        if (c.en_grandes && c.n * sizeof(std::int32_t) >= vlm::kPaginaGrande) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.get()) % vlm::kPaginaGrande, 0u);
        }
        b.reset();
    }
}

namespace {
// Whether every page of [p, p + bytes) is in the process's resident set:
// false once one of them went back to the system (mincore answers ENOMEM
// for pages no longer mapped). The address as a number: the block it named
// may be given back already.
bool residente(std::uintptr_t p, std::size_t bytes) {
    const std::size_t pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t a = p / pagina * pagina;
    const std::size_t n = (p + bytes - a + pagina - 1) / pagina;
    std::vector<unsigned char> v(n);
    if (::mincore(reinterpret_cast<void*>(a), n * pagina, v.data()) != 0) return false;
    return std::all_of(v.begin(), v.end(), [](unsigned char c) { return (c & 1) != 0; });
}
}  // namespace

TEST(MemoriaGrande, UnBloqueMapadoAparteVuelveAlSistemaAlDevolverlo) {
    // From the smallest block mapped apart up to several huge pages: once
    // given back, its pages are no longer the process's. (Heap room of 96 KB
    // would stay, below the heap's own threshold for mapping a block apart.)
    using vlm::memoria_grande::Origen;
    const std::size_t tallas[] = {vlm::memoria_grande::kAparteDesde, std::size_t(96) << 10,
                                  (std::size_t(3) << 20) + 12345};
    for (const std::size_t bytes : tallas) {
        void* p = vlm::memoria_grande::pide(bytes, true, Origen::aparte);
        std::memset(p, 0x5A, bytes);
        const auto sitio = reinterpret_cast<std::uintptr_t>(p);
        const bool antes = residente(sitio, bytes);
        vlm::memoria_grande::devuelve(p, bytes, Origen::aparte);
        const bool despues = residente(sitio, bytes);
        EXPECT_TRUE(antes) << bytes;
        EXPECT_FALSE(despues) << bytes;
    }
    // Below that size, from the heap as usual: its page stays.
    void* chico = vlm::memoria_grande::pide(100, true, Origen::aparte);
    std::memset(chico, 0x5A, 100);
    const auto sitio = reinterpret_cast<std::uintptr_t>(chico);
    vlm::memoria_grande::devuelve(chico, 100, Origen::aparte);
    EXPECT_TRUE(residente(sitio, 1));
    // The same through a vector's allocator that takes the mode.
    std::uintptr_t datos;
    std::size_t bytes;
    {
        std::vector<std::int32_t, vlm::Memoria_Grande<std::int32_t, true, Origen::aparte>> v(std::size_t(24) << 10, 3);
        datos = reinterpret_cast<std::uintptr_t>(v.data());
        bytes = v.capacity() * sizeof(std::int32_t);
        EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](std::int32_t x) { return x == 3; }));
    }
    EXPECT_FALSE(residente(datos, bytes));
}
