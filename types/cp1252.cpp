/*
 * Converts text between the one-byte code page and UTF-8, one character at a time and with no
 * state kept between calls. Both directions share one table for bytes 0x80 to 0x9F: decoding
 * indexes it, encoding searches it. Bad input never throws; encoding puts "?" and goes on.
 */
#include "types/cp1252.h"

#include <cstdint>

namespace vlm {
namespace {

// Unicode of bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t kAlto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes at most three bytes, enough for its callers, whose largest value is the table's 0x2122.
void pon_utf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The table search also returns the undefined bytes to themselves: 0x0081 sits at index 1 and
// gives 0x81.
char a_byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kAlto[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string cp1252_a_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        if (b < 0x80) out.push_back(static_cast<char>(b));
        else if (b < 0xA0) pon_utf8(kAlto[b - 0x80], out);
        else pon_utf8(b, out);
    }
    return out;
}

void utf8_a_cp1252_append(std::string_view s, std::string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        unsigned char b = *p;
        if (b < 0x80) { out.push_back(static_cast<char>(b)); ++p; continue; }
        int n = (b >= 0xF0 && b < 0xF8) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC0) ? 1 : -1;
        // A sequence cut short by the end of the text costs one "?" for its lead byte; the bytes
        // after it are then examined on their own.
        if (n < 0 || end - p <= n) { out.push_back('?'); ++p; continue; }
        // Keeps the lead byte's payload bits. For E2 82 AC, n is 2 and c goes 0x2, 0x82, 0x20AC,
        // which a_byte turns into 0x80.
        char32_t c = b & (0x3F >> n);
        bool ok = true;
        for (int k = 1; k <= n; ++k) {
            if ((p[k] & 0xC0) != 0x80) { ok = false; break; }
            c = (c << 6) | (p[k] & 0x3F);
        }
        if (!ok) { out.push_back('?'); ++p; continue; }
        out.push_back(a_byte(c));
        p += n + 1;
    }
}

std::string utf8_a_cp1252(std::string_view s) {
    std::string out;
    // Enough room for the whole result, since each byte put out consumes at least one of s.
    out.reserve(s.size());
    utf8_a_cp1252_append(s, out);
    return out;
}

}  // namespace vlm
