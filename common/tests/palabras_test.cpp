// The word splitter, case by case.
#include <gtest/gtest.h>

#include "common/palabras.h"

// A comma closes a word, so two in a row leave an empty one between them, but a comma at the very
// end opens no further word: "A," gives one word and "A,," gives two. Quotes are taken off only
// when they enclose the whole word: "ab"c keeps both of its marks.
TEST(Palabras, CasosDelSeparador) {
    const struct {
        std::string texto;
        std::vector<std::string> palabras;
    } casos[] = {
        {"B1 V2", {"B1", "V2"}},
        {"  A   B  ", {"A", "B"}},
        {"A,,B", {"A", "", "B"}},
        {"A, ,B", {"A", "", "B"}},
        {"A ,B", {"A", "B"}},
        {"A , B", {"A", "B"}},
        {"A,", {"A"}},
        {"A,,", {"A", ""}},
        {",A", {"", "A"}},
        {" ,A", {"", "A"}},
        {",,A", {"", "", "A"}},
        {"\"x y\" z", {"x y", "z"}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"\"", {""}},
        {"5\"", {"5\""}},
        {"\"ab\"c", {"\"ab\"c"}},
        {"\",\",,A", {"", "", "", "A"}},
    };
    for (const auto& c : casos) {
        std::int32_t n = -1;
        VArray<std::string> w;
        S_Palabras(c.texto, n, w);
        ASSERT_EQ(n, static_cast<std::int32_t>(c.palabras.size())) << c.texto;
        ASSERT_EQ(w.UBound(), n) << c.texto;
        // Words are numbered from 1 and slot 0 stays empty, so w[k] is compared with palabras[k -
        // 1].
        EXPECT_EQ(w[0], "");
        for (std::int32_t k = 1; k <= n; ++k) EXPECT_EQ(w[k], c.palabras[k - 1]) << c.texto << " " << k;
    }
    // Blanks only: no word, and the array keeps what it held.
    VArray<std::string> w;
    w.assign({"", "previo"});
    // Starting at 7 shows that the count is really set to 0.
    std::int32_t n = 7;
    S_Palabras("   ", n, w);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(w[1], "previo");
}
