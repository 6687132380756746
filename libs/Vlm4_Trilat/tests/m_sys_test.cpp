// The library's error log, its settings reader and the segment cut test.
#include <gtest/gtest.h>

#include <string>

#include "libs/Vlm4_Trilat/m_sys.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/settings/settings.h"

namespace {
using namespace vlm::trilat;
namespace ps = vlm::platform;

// Reads one key back from the section "Velmora " plus area. A missing key comes back as "<nada>",
// so a test can tell an entry that was never written from one stored empty.
std::string lee(const std::string& area, const std::string& clave) {
    return ps::settings_get("Velmora", "Velmora " + area, clave).value_or("<nada>");
}

class ErrBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Entry numbers continue from the stored Cantidad, and a stored Verlos turns boxes on, so
        // values left by an earlier test would change both the numbering and the silence the next
        // one expects.
        for (const char* a : {"Errores", "ErroresD", "ErroresF", "ErroresMenu", "ErroresPtos"})
            ps::settings_delete_section("Velmora", std::string("Velmora ") + a);
        previo_ = ps::set_dialogos(&cajas_);
    }
    // The earlier dialogs go back before cajas_ is destroyed with the fixture; otherwise the
    // platform would keep a pointer to a dead object.
    void TearDown() override { ps::set_dialogos(previo_); }
    ps::DialogosGuionados cajas_;
    ps::Dialogos* previo_ = nullptr;
};

TEST_F(ErrBoxTest, SilentCallWritesTheNextEntryInAllFiveSections) {
    // Cantidad alone sets the next number: with 3 stored the new entry is 4, though entries 1 to 3
    // do not exist.
    ps::settings_save("Velmora", "Velmora Errores", "Cantidad", "3");
    ps::settings_save("Velmora", "Velmora Errores", "CierraTiempo", "12:00");
    ErrBox("fallo uno", "16", "Vlm4_Trilat", true);
    EXPECT_TRUE(cajas_.llamadas.empty());
    EXPECT_EQ(lee("Errores", "Cantidad"), "4");
    EXPECT_EQ(lee("Errores", "4"), "*# fallo uno");
    EXPECT_EQ(lee("ErroresD", "4"), Version_Libreria() + " Vlm4_Trilat");
    EXPECT_EQ(lee("ErroresMenu", "4"), "*# Vlm4_Trilat");
    EXPECT_EQ(lee("ErroresPtos", "4"), "--");
    const std::string f = lee("ErroresF", "4");
    // The clock part varies, so only its length is checked. The assertion must stop the test on a
    // short text, because substr(19) throws when fewer than 19 characters are there.
    ASSERT_EQ(f.size(), std::string("yyyy-mm-dd HH:MM:SS T=12:00").size()) << f;
    EXPECT_EQ(f.substr(19), " T=12:00");
}

TEST_F(ErrBoxTest, VerlosShowsTheBoxAndDropsTheMarker) {
    ps::settings_save("Velmora", "Velmora Errores", "Verlos", "True");
    bool pasa = true;
    ErrBox("visible", "16", "Titulo", pasa);
    // With Verlos on, the call clears the caller's flag, which is why a variable is passed here
    // and not a literal.
    EXPECT_FALSE(pasa);
    ASSERT_EQ(cajas_.llamadas.size(), 1u);
    EXPECT_EQ(cajas_.llamadas[0].prompt, "visible");
    EXPECT_EQ(cajas_.llamadas[0].title, "Titulo");
    EXPECT_EQ(lee("Errores", "1"), "visible");
    EXPECT_EQ(lee("ErroresMenu", "1"), "Vlm4_Trilat");
}

TEST_F(ErrBoxTest, AFullLogKeepsTheLatestElevenInOrder) {
    for (int i = 1; i <= 14; ++i) ErrBox("e" + std::to_string(i), "16", "src", true);
    EXPECT_EQ(lee("Errores", "Cantidad"), "11");
    // Fourteen calls overflow the log by three, so e1 to e3 are gone and entry k holds e(k+3):
    // entry 1 is e4, entry 11 is e14.
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(lee("Errores", std::to_string(k)), "*# e" + std::to_string(k + 3));
    EXPECT_EQ(lee("Errores", "12"), "<nada>");
}

TEST(LectorTrilat, YesNoDefaultsReadTrueOrFalseAndOthersVerbatim) {
    ps::settings_save("Velmora", "MDT Prueba", "v", "Verdadero");
    ps::settings_save("Velmora", "MDT Prueba", "f", "Falso");
    ps::settings_save("Velmora", "MDT Prueba", "t", "True");
    EXPECT_EQ(R_Lee_un_dato_en_Win("MDT", "Prueba", "v", "False"), "True");
    EXPECT_EQ(R_Lee_un_dato_en_Win("MDT", "Prueba", "t", "False"), "True");
    EXPECT_EQ(R_Lee_un_dato_en_Win("MDT", "Prueba", "f", "True"), "False");
    EXPECT_EQ(R_Lee_un_dato_en_Win("MDT", "Prueba", "nada", "False"), "False");
    // The same stored "Verdadero" that read as "True" above comes back untouched, since the
    // default is now a number.
    EXPECT_EQ(R_Lee_un_dato_en_Win("MDT", "Prueba", "v", 5.0), "Verdadero");
    EXPECT_EQ(R_Lee_un_dato_en_Win("MDT", "Prueba", "nada", "7"), "7");
}

TEST(Corte2Segmentos, CasesAndSymmetry) {
    struct Caso {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool corta;
        const char* que;
    };
    // In the third row the lines meet at (2,2), beyond the first segment's end at (1,1), hence
    // false. The last row shows that true does not prove a shared point: collinear segments count
    // as cut even with a gap between them.
    const Caso casos[] = {
        {0, 0, 2, 2, 0, 2, 2, 0, true, "X crossing"},
        {0, 0, 1, 0, 1, 0, 1, 5, true, "common end point"},
        {0, 0, 1, 1, 2, 0, 2, 5, false, "ends on the other's extension, off its line"},
        {0, 0, 4, 0, 2, 0, 2, 3, true, "T contact on a horizontal segment"},
        {0, 0, 0, 4, -1, 2, 0, 2, true, "T contact on a vertical segment"},
        {0, 0, 1, 1, 3, 0, 4, 7, false, "apart"},
        {0, 0, 1, 1, 2, 2, 3, 3, true, "collinear and apart: both lines are the same"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Corte_2Segmentos(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.corta) << c.que;
        // The answer must not depend on which segment comes first, nor, in the next check, on the
        // direction in which both are drawn.
        EXPECT_EQ(Corte_2Segmentos(c.x3, c.y3, c.x4, c.y4, c.x1, c.y1, c.x2, c.y2), c.corta) << c.que;
        EXPECT_EQ(Corte_2Segmentos(c.x2, c.y2, c.x1, c.y1, c.x4, c.y4, c.x3, c.y3), c.corta) << c.que;
    }
}

}  // namespace
