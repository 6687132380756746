#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/commands/menus/intercambio.h"
#include "common/intercambio.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "vlm_test/support.h"

using vlm::Diccionario_Intercambio;

namespace {

struct Intercambio : ::testing::Test {
    vlm::test::TempDir carpeta;
    void SetUp() override {
        vlm::set_carpeta_programa(carpeta.str());
        vlm::ordenes::Intercambio_Reinicia();
    }
    void TearDown() override {
        vlm::set_carpeta_programa("");
        vlm::ordenes::Intercambio_Reinicia();
    }
    void fichero(const std::string& bytes) {
        std::ofstream(carpeta.path() / "INTERCAMBIO.TXT", std::ios::binary) << bytes;
    }
};

}  // namespace

TEST(DiccionarioIntercambio, ParesEnAmbosSentidosSinMirarMayusculas) {
    Diccionario_Intercambio d;
    d.Aplica({"1201|ArcAbre", "abc | 1300 ", "sin separador", "", "|", "1400|", "|1500", "1600|X1|tercero",
              "1700|P", "1700|Q", "  1800 | Ñandú  "});
    struct Caso {
        const char* codigo;
        const char* partner;  // nullptr: none
    };
    const Caso casos[] = {
        {"1201", "ArcAbre"}, {"ARCABRE", "1201"}, {" arcabre ", "1201"},  // mixed case kept; any case finds it
        {"1300", "ABC"},     {"Abc", "1300"},                           // A upper-cased, B kept
        {"1400", ""},        {"1500", ""},                              // an empty partner is stored
        {"1600", "X1"},      {"x1", "1600"},     {"tercero", nullptr},  // a third field is ignored
        {"1700", "Q"},       {"P", "1700"},      {"Q", "1700"},         // the later line wins; both reverses stay
        {"ñandú", "1800"},   {"1800", "Ñandú"},                        // accented letters compare upper-cased
        {"sin separador", nullptr},
    };
    for (const Caso& c : casos) {
        const std::string* p = d.Busca(c.codigo);
        if (!c.partner) { EXPECT_EQ(p, nullptr) << c.codigo; }
        else {
            ASSERT_NE(p, nullptr) << c.codigo;
            EXPECT_EQ(*p, c.partner) << c.codigo;
        }
    }
    EXPECT_EQ(d.Busca(""), nullptr);  // "|" stores nothing
}

TEST_F(Intercambio, BuscarYMostrarLeeElFicheroUnaVezYSinParejaDevuelveElNumero) {
    fichero("1201|ARC02\r\n2000|Tex\xe9\r1300|abc\n");  // CR LF, CR alone, LF; Windows-1252
    EXPECT_EQ(BuscarYMostrar("1201"), "ARC02");
    EXPECT_EQ(BuscarYMostrar(" 1201"), "ARC02");  // the tooltips pass a leading blank
    EXPECT_EQ(BuscarYMostrar("2000"), "Texé");
    EXPECT_EQ(BuscarYMostrar("TEXÉ"), "2000");
    EXPECT_EQ(BuscarYMostrar("ABC"), "1300");
    EXPECT_EQ(BuscarYMostrar("4315"), " 4315");
    EXPECT_EQ(BuscarYMostrar("-5"), "-5");
    // No partner and no number: the code as given, never a failure that
    // stops a guide.
    EXPECT_EQ(BuscarYMostrar("zz"), "zz");
    EXPECT_EQ(BuscarYMostrar(""), "");
    // Read once: later changes are not seen until the table is reset.
    fichero("1201|OTRO\r\n");
    EXPECT_EQ(BuscarYMostrar("1201"), "ARC02");
    vlm::ordenes::Intercambio_Reinicia();
    EXPECT_EQ(BuscarYMostrar("1201"), "OTRO");
}

TEST_F(Intercambio, SinFicheroTodoCodigoEsSuNumero) {
    EXPECT_EQ(BuscarYMostrar("1201"), " 1201");
    EXPECT_EQ(BuscarYMostrar("8031"), " 8031");
}

TEST(IntercambioDelPrograma, CadaOrdenDelMenuTieneSuReferenciaYVuelve) {
    vlm::set_carpeta_programa(VLM_RECURSOS);
    vlm::ordenes::Intercambio_Reinicia();
    EXPECT_EQ(BuscarYMostrar("1101"), "ARC01");
    EXPECT_EQ(BuscarYMostrar("arc01"), "1101");
    EXPECT_EQ(BuscarYMostrar("8031").substr(0, 3), "AYU");
    vlm::set_carpeta_programa("");
    vlm::ordenes::Intercambio_Reinicia();
}

// A reference given to two commands would turn back into only one of them,
// so every pair of the shipped file must come back both ways.
TEST(IntercambioDelPrograma, CadaReferenciaEsDeUnaSolaOrden) {
    vlm::set_carpeta_programa(VLM_RECURSOS);
    vlm::ordenes::Intercambio_Reinicia();
    std::ifstream f(vlm::ordenes::Fichero_Intercambio(), std::ios::binary);
    ASSERT_TRUE(f);
    std::string linea;
    int pares = 0;
    while (std::getline(f, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        const auto barra = linea.find('|');
        if (barra == std::string::npos) continue;
        const std::string numero = linea.substr(0, barra), codigo = linea.substr(barra + 1);
        SCOPED_TRACE(linea);
        EXPECT_EQ(BuscarYMostrar(numero), codigo);
        EXPECT_EQ(BuscarYMostrar(codigo), numero);
        ++pares;
    }
    EXPECT_GT(pares, 100);
    vlm::set_carpeta_programa("");
    vlm::ordenes::Intercambio_Reinicia();
}
