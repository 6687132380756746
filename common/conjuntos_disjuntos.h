#pragma once
// Disjoint sets of the items 0..n-1 (union-find): which items end up in one
// group once pairs of them are joined. A set is named by its smallest item,
// so groups numbered by their names come in the order of their first items,
// whatever the order the pairs were joined in.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace vlm {

class Conjuntos_Disjuntos {
public:
    explicit Conjuntos_Disjuntos(std::size_t n) : raiz_(n) { std::iota(raiz_.begin(), raiz_.end(), std::int32_t{0}); }

    // The smallest item of i's set; the path there is halved on the way.
    std::int32_t busca(std::int32_t i) {
        while (raiz_[std::size_t(i)] != i) i = raiz_[std::size_t(i)] = raiz_[std::size_t(raiz_[std::size_t(i)])];
        return i;
    }
    // Joins the sets of a and b.
    void une(std::int32_t a, std::int32_t b) {
        const std::int32_t ra = busca(a), rb = busca(b);
        if (ra != rb) raiz_[std::size_t(std::max(ra, rb))] = std::min(ra, rb);
    }

private:
    std::vector<std::int32_t> raiz_;
};

}  // namespace vlm
