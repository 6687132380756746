#pragma once
// The fingerprint of a project's work, for telling whether it changed since
// it was saved. Held in memory only, never stored in a file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vlm {

// A 64-bit hash of bytes given in pieces, the same however the bytes are
// cut into pieces. Four lanes of eight bytes each take a 32-byte block, so
// the multiplications of a block do not wait on each other.
class Huella {
public:
    void mete(std::string_view s) {
        // An empty piece adds nothing; its data may be null, which memcpy
        // must never be given.
        if (s.empty()) return;
        total_ += s.size();
        const char* p = s.data();
        std::size_t n = s.size();
        if (llenos_) {
            const std::size_t k = std::min<std::size_t>(n, sizeof bloque_ - llenos_);
            std::memcpy(bloque_ + llenos_, p, k);
            llenos_ += static_cast<unsigned>(k), p += k, n -= k;
            if (llenos_ < sizeof bloque_) return;
            mezcla(bloque_);
            llenos_ = 0;
        }
        for (; n >= sizeof bloque_; p += sizeof bloque_, n -= sizeof bloque_) mezcla(p);
        std::memcpy(bloque_, p, n);
        llenos_ = static_cast<unsigned>(n);
    }
    std::uint64_t fin() const {
        Huella c = *this;
        std::memset(c.bloque_ + c.llenos_, 0, sizeof bloque_ - c.llenos_);
        c.mezcla(c.bloque_);
        std::uint64_t h = c.total_;
        for (std::uint64_t l : c.h_) h = mezcla1(h, l);
        return h;
    }

private:
    static std::uint64_t mezcla1(std::uint64_t h, std::uint64_t x) {
        h = (h ^ x) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 29);
    }
    void mezcla(const char* b) {
        for (unsigned k = 0; k < 4; ++k) {
            std::uint64_t x;
            std::memcpy(&x, b + 8 * k, 8);
            h_[k] = mezcla1(h_[k], x);
        }
    }
    std::uint64_t h_[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                           0x082EFA98EC4E6C89ull};
    std::uint64_t total_ = 0;
    char bloque_[32];
    unsigned llenos_ = 0;  // bytes gathered in bloque_
};

}  // namespace vlm
