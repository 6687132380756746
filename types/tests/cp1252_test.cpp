/*
 * Checks the conversions between UTF-8 and Windows-1252 with known pairs, a round trip of every
 * byte value, and input that has no counterpart.
 */
#include <gtest/gtest.h>

#include "types/cp1252.h"

using namespace vlm;

TEST(Cp1252, ConvierteEnAmbosSentidos) {
    struct Caso { const char* utf8; std::string bytes; } casos[] = {
        {"abc", "abc"},
        {"Triangulación", "Triangulaci\xF3n"},
        {"Año ñ Ñ", "A\xF1o \xF1 \xD1"},
        {"€ “x” – …", "\x80 \x93x\x94 \x96 \x85"},
        {"Š Ÿ ž", "\x8A \x9F \x9E"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(utf8_a_cp1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(cp1252_a_utf8(c.bytes), c.utf8) << c.utf8;
    }
}

// Includes the five values Windows-1252 leaves undefined, such as 0x81: each needs its own UTF-8
// form to come back.
TEST(Cp1252, CualquierByteSobreviveIdaYVuelta) {
    std::string todos;
    for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8_a_cp1252(cp1252_a_utf8(todos)), todos);
}

TEST(Cp1252, LoQueNoCabeSeVuelveInterrogacion) {
    EXPECT_EQ(utf8_a_cp1252("x中y"), "x?y");
    // Four UTF-8 bytes but one character, hence a single question mark.
    EXPECT_EQ(utf8_a_cp1252("😀"), "?");
    // Malformed UTF-8: a lone continuation byte and a truncated sequence.
    EXPECT_EQ(utf8_a_cp1252(std::string("a\x80" "b")), "a?b");
    EXPECT_EQ(utf8_a_cp1252(std::string("a\xC3")), "a?");
}
