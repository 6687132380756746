// Disjoint sets: after any joins, every item names the smallest item it is
// linked to through the pairs, as a plain walk over the pairs finds.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "common/conjuntos_disjuntos.h"

namespace {

// The smallest item each item reaches through the pairs: a flood from every
// item in turn (the first item of a group reaches it before any other).
std::vector<std::int32_t> menores_por_recorrido(std::size_t n, const std::vector<std::pair<std::int32_t, std::int32_t>>& pares) {
    std::vector<std::vector<std::int32_t>> junto(n);
    for (const auto& [a, b] : pares) junto[std::size_t(a)].push_back(b), junto[std::size_t(b)].push_back(a);
    std::vector<std::int32_t> menor(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        if (menor[i] >= 0) continue;
        std::vector<std::int32_t> pila{std::int32_t(i)};
        menor[i] = std::int32_t(i);
        while (!pila.empty()) {
            const std::int32_t u = pila.back();
            pila.pop_back();
            for (const std::int32_t w : junto[std::size_t(u)])
                if (menor[std::size_t(w)] < 0) menor[std::size_t(w)] = std::int32_t(i), pila.push_back(w);
        }
    }
    return menor;
}

TEST(ConjuntosDisjuntos, CadaElementoNombraElMenorDeSuGrupo) {
    struct Caso {
        const char* nombre;
        std::size_t n;
        std::vector<std::pair<std::int32_t, std::int32_t>> pares;
    };
    std::vector<Caso> casos = {
        {"sin pares", 6, {}},
        {"uno solo", 1, {{0, 0}}},
        // Joined from the top down, so the larger item is named first.
        {"una cadena de arriba abajo", 8, {{7, 6}, {6, 5}, {5, 4}, {4, 3}, {3, 2}, {2, 1}, {1, 0}}},
        {"dos grupos y sueltos", 10, {{9, 4}, {4, 8}, {2, 6}, {6, 2}, {8, 9}}},
    };
    // Many pairs at random over a thousand items: long paths to halve.
    Caso azar{"al azar", 1000, {}};
    std::uint32_t g = 99;
    const auto sig = [&] { return std::int32_t((g = g * 1103515245u + 12345u) >> 8) % 1000; };
    for (int k = 0; k < 700; ++k) azar.pares.push_back({sig(), sig()});
    casos.push_back(azar);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vlm::Conjuntos_Disjuntos d(c.n);
        for (const auto& [a, b] : c.pares) d.une(a, b);
        const std::vector<std::int32_t> esperado = menores_por_recorrido(c.n, c.pares);
        std::vector<std::int32_t> visto(c.n);
        for (std::size_t i = 0; i < c.n; ++i) visto[i] = d.busca(std::int32_t(i));
        EXPECT_EQ(visto, esperado);
    }
}

}  // namespace
