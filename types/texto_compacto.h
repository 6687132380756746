#pragma once
// A text of the point arrays (name, code, information) in 8 bytes: up to 7
// bytes held inline, a longer text in a block of its own. A survey holds
// three per point and nearly all are short, so a std::string each (32 bytes
// of header) was most of what an opened survey kept in memory. It reads as a
// std::string_view and converts to std::string, so readers of the texts keep
// their code; the bytes are the same UTF-8 a std::string held (embedded NULs
// included), which is why it has no c_str().
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "types/varray.h"

static_assert(std::endian::native == std::endian::little, "the inline bytes follow the tag byte");

class Texto_Compacto {
public:
    static constexpr std::size_t npos = std::string_view::npos;
    static constexpr std::size_t kEnLinea = 7;  // longest text held without a block

    constexpr Texto_Compacto() noexcept = default;
    Texto_Compacto(std::string_view s) { pon(s); }
    Texto_Compacto(const std::string& s) { pon(s); }
    Texto_Compacto(const char* s) { pon(std::string_view(s)); }
    Texto_Compacto(const Texto_Compacto& o) {
        if (o.en_linea()) w_ = o.w_;
        else pon(o.vista());
    }
    Texto_Compacto(Texto_Compacto&& o) noexcept : w_(std::exchange(o.w_, 0)) {}
    ~Texto_Compacto() { libera(); }

    Texto_Compacto& operator=(const Texto_Compacto& o) {
        if (this != &o) asigna(o.vista());
        return *this;
    }
    Texto_Compacto& operator=(Texto_Compacto&& o) noexcept {
        if (this != &o) {
            libera();
            w_ = std::exchange(o.w_, 0);
        }
        return *this;
    }
    Texto_Compacto& operator=(std::string_view s) { return asigna(s); }
    Texto_Compacto& operator=(const std::string& s) { return asigna(s); }
    Texto_Compacto& operator=(const char* s) { return asigna(std::string_view(s)); }
    Texto_Compacto& assign(std::string_view s) { return asigna(s); }
    Texto_Compacto& assign(std::size_t n, char c) { return asigna(std::string(n, c)); }
    Texto_Compacto& append(std::string_view s) { return *this += s; }

    std::size_t size() const noexcept {
        if (en_linea()) return static_cast<std::size_t>((w_ & 0xFF) >> 1);
        return w_ ? bloque()->n : 0;
    }
    std::size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept {
        if (en_linea()) return reinterpret_cast<const char*>(&w_) + 1;
        return w_ ? bloque()->d : "";
    }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char operator[](std::size_t i) const noexcept { return data()[i]; }
    char front() const noexcept { return data()[0]; }
    char back() const noexcept { return data()[size() - 1]; }
    void clear() noexcept {
        libera();
        w_ = 0;
    }

    std::string_view vista() const noexcept { return {data(), size()}; }
    std::string str() const { return std::string(vista()); }
    operator std::string_view() const noexcept { return vista(); }
    operator std::string() const { return str(); }

    std::size_t find(std::string_view s, std::size_t pos = 0) const noexcept { return vista().find(s, pos); }
    std::size_t find(char c, std::size_t pos = 0) const noexcept { return vista().find(c, pos); }
    std::size_t rfind(std::string_view s, std::size_t pos = npos) const noexcept { return vista().rfind(s, pos); }
    std::size_t rfind(char c, std::size_t pos = npos) const noexcept { return vista().rfind(c, pos); }
    std::size_t find_first_of(std::string_view s, std::size_t pos = 0) const noexcept {
        return vista().find_first_of(s, pos);
    }
    std::size_t find_first_not_of(std::string_view s, std::size_t pos = 0) const noexcept {
        return vista().find_first_not_of(s, pos);
    }
    bool starts_with(std::string_view s) const noexcept { return vista().starts_with(s); }
    bool ends_with(std::string_view s) const noexcept { return vista().ends_with(s); }
    int compare(std::string_view s) const noexcept { return vista().compare(s); }
    // As std::string::substr: throws std::out_of_range past the end.
    std::string substr(std::size_t pos = 0, std::size_t n = npos) const { return std::string(vista().substr(pos, n)); }

    Texto_Compacto& operator+=(std::string_view s) {
        std::string t = str();
        t.append(s);
        return asigna(t);
    }
    Texto_Compacto& operator+=(char c) { return *this += std::string_view(&c, 1); }
    void push_back(char c) { *this += c; }

    void swap(Texto_Compacto& o) noexcept { std::swap(w_, o.w_); }
    friend void swap(Texto_Compacto& a, Texto_Compacto& b) noexcept { a.swap(b); }

    // Whether the text lives in a block of its own (for tests of the boundary).
    bool en_bloque() const noexcept { return !en_linea() && w_ != 0; }

    // A text of at most kEnLinea bytes as one word, for the file's reader
    // and writer to move 8 bytes at once: its bytes in the low bytes of `b`,
    // zeros above them, and its length in `n`. False for a text in a block.
    bool en_palabra(std::uint64_t& b, std::size_t& n) const noexcept {
        if (w_ == 0) {
            b = 0, n = 0;
            return true;
        }
        if (!en_linea()) return false;
        b = w_ >> 8, n = static_cast<std::size_t>((w_ & 0xFF) >> 1);
        return true;
    }
    // The text of the n <= kEnLinea low bytes of `b`, whose bytes above
    // them are zero.
    void pon_palabra(std::uint64_t b, std::size_t n) noexcept {
        libera();
        w_ = n == 0 ? 0 : (b << 8) | (static_cast<std::uint64_t>(n) << 1) | 1;
    }

private:
    // A longer text: its length and bytes, then a NUL.
    struct Bloque {
        std::size_t n;
        char d[1];
    };
    // The lowest byte tags an inline text with its low bit ((length << 1) | 1,
    // bytes after it); otherwise the word is a block's address (aligned, so
    // even) or 0 for the empty text.
    bool en_linea() const noexcept { return (w_ & 1) != 0; }
    const Bloque* bloque() const noexcept { return reinterpret_cast<const Bloque*>(static_cast<std::uintptr_t>(w_)); }
    void pon(std::string_view s) {
        const std::size_t n = s.size();
        if (n == 0) {
            w_ = 0;
        } else if (n <= kEnLinea) {
            std::uint64_t w = (static_cast<std::uint64_t>(n) << 1) | 1;
            std::memcpy(reinterpret_cast<char*>(&w) + 1, s.data(), n);
            w_ = w;
        } else {
            auto* b = static_cast<Bloque*>(::operator new(offsetof(Bloque, d) + n + 1));
            b->n = n;
            std::memcpy(b->d, s.data(), n);
            b->d[n] = '\0';
            w_ = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(b));
        }
    }
    void libera() noexcept {
        if (en_bloque()) ::operator delete(const_cast<Bloque*>(bloque()));
    }
    // Built apart first: s may be a view of this very text.
    Texto_Compacto& asigna(std::string_view s) {
        Texto_Compacto t(s);
        swap(t);
        return *this;
    }

    std::uint64_t w_ = 0;
};
static_assert(sizeof(Texto_Compacto) == 8);

namespace texto_compacto_detalle {
template <class A, class B>
concept Con_Compacto = (std::is_same_v<A, Texto_Compacto> || std::is_same_v<B, Texto_Compacto>) &&
                       std::is_convertible_v<const A&, std::string_view> &&
                       std::is_convertible_v<const B&, std::string_view>;
}

// Compared and joined as the texts they hold, with each other and with any
// std::string, std::string_view or literal.
template <class A, class B>
    requires texto_compacto_detalle::Con_Compacto<A, B>
bool operator==(const A& a, const B& b) noexcept {
    return std::string_view(a) == std::string_view(b);
}
template <class A, class B>
    requires texto_compacto_detalle::Con_Compacto<A, B>
std::strong_ordering operator<=>(const A& a, const B& b) noexcept {
    return std::string_view(a) <=> std::string_view(b);
}
template <class A, class B>
    requires texto_compacto_detalle::Con_Compacto<A, B>
std::string operator+(const A& a, const B& b) {
    const std::string_view x(a), y(b);
    std::string r;
    r.reserve(x.size() + y.size());
    r.append(x).append(y);
    return r;
}
inline std::string operator+(const Texto_Compacto& a, char c) {
    std::string r(a.vista());
    r.push_back(c);
    return r;
}
inline std::string operator+(char c, const Texto_Compacto& a) {
    std::string r(1, c);
    r.append(a.vista());
    return r;
}
inline std::ostream& operator<<(std::ostream& o, const Texto_Compacto& t) { return o << t.vista(); }

// The libraries' arrays of texts and the points' pass into each other.
template <>
struct VArray_Convierte<std::string, Texto_Compacto> : std::true_type {};
template <>
struct VArray_Convierte<Texto_Compacto, std::string> : std::true_type {};

template <>
struct std::hash<Texto_Compacto> {
    std::size_t operator()(const Texto_Compacto& t) const noexcept { return std::hash<std::string_view>{}(t.vista()); }
};
