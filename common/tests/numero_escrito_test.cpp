#include "common/numero_escrito.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <optional>

namespace {

// The user's locale for the length of a test.
struct Con_Locale {
    QLocale antes;
    explicit Con_Locale(const QLocale& l) { QLocale::setDefault(l); }
    ~Con_Locale() { QLocale::setDefault(antes); }
};

}  // namespace

// Each text is a number read whole, or none: the values are the numbers as
// written, worked by hand, never a prefix of the text.
TEST(Numero_Escrito, SeLeeEnteroONoSeLee) {
    const struct Caso {
        const char* texto;
        std::optional<double> es, en;  // under Spanish and English locales
    } casos[] = {
        {"12,5", 12.5, 12.5},
        {"12.5", 12.5, 12.5},
        {" -0,125\t", -0.125, -0.125},
        {"+4", 4.0, 4.0},
        {"1e3", 1000.0, 1000.0},
        {"-3.5E2", -350.0, -350.0},
        {".5", 0.5, 0.5},
        // One mark is a decimal mark, whichever it is: as every box reads it.
        {"1.234", 1.234, 1.234},
        {"1,234", 1.234, 1.234},
        // A spreadsheet's copy with group separators, in the user's locale.
        {"700.000,5", 700000.5, std::nullopt},
        {"4.400.000,25", 4400000.25, std::nullopt},
        {"1.234,5", 1234.5, std::nullopt},
        {"-1.234.567", -1234567.0, std::nullopt},
        {"700,000.5", std::nullopt, 700000.5},
        {"4,400,000.25", std::nullopt, 4400000.25},
        // Never a prefix, never an empty 0.
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"5 5", std::nullopt, std::nullopt},
        {"3-4", std::nullopt, std::nullopt},
        {"--3", std::nullopt, std::nullopt},
        {"+-3", std::nullopt, std::nullopt},
        {"-+3", std::nullopt, std::nullopt},
        {"1e+-3", std::nullopt, std::nullopt},
        {"1,2,3", std::nullopt, std::nullopt},
        {"1.5.5", std::nullopt, std::nullopt},
        {"1.23.456,5", std::nullopt, std::nullopt},   // a group of two
        {"1234.567,5", std::nullopt, std::nullopt},   // a head of four
        {"1.234,5,6", std::nullopt, std::nullopt},
        {"1E", std::nullopt, std::nullopt},
        {"1E400", std::nullopt, std::nullopt},
        {"&H10", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
    };
    for (const auto& [locale, es] : {std::pair{QLocale(QLocale::Spanish, QLocale::Spain), true},
                                     std::pair{QLocale(QLocale::English, QLocale::UnitedStates), false}}) {
        Con_Locale l(locale);
        for (const Caso& c : casos) {
            const std::optional<double> esperado = es ? c.es : c.en;
            const std::optional<double> visto = vlm::Numero_Escrito(c.texto);
            ASSERT_EQ(visto.has_value(), esperado.has_value()) << '"' << c.texto << "\" " << es;
            if (esperado) { EXPECT_DOUBLE_EQ(*visto, *esperado) << '"' << c.texto << "\" " << es; }
        }
    }
}

TEST(Numero_Escrito, EnteroDe32Bits) {
    EXPECT_TRUE(vlm::Es_Entero(15005));
    EXPECT_TRUE(vlm::Es_Entero(-2147483647.0));
    EXPECT_FALSE(vlm::Es_Entero(1500.5));
    EXPECT_FALSE(vlm::Es_Entero(2147483648.0));
}
