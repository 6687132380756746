#include "app/commands/barras/estilos_iconos.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/commands/barras/ficheros_barras.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

using namespace vlm::barras;

namespace {
struct Estilos : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir programa;
    void SetUp() override {
        vlm::set_carpeta_programa(programa.str());
        Estilos_Reinicia();
        vlm::ordenes::Etiquetas_Reinicia();
    }
    void TearDown() override {
        vlm::set_carpeta_programa("");
        Estilos_Reinicia();
        vlm::ordenes::Etiquetas_Reinicia();
    }
};
}  // namespace

TEST(FicheroEstilos, SeLeePartiendoPorElBlanco) {
    // Numbers of any length come back as written; free entries and lines
    // without a command above 0 are skipped; a comma ends an item.
    struct Caso {
        const char* linea;
        std::int32_t orden;
        std::int16_t tipo;
    };
    const Caso casos[] = {{"1821 2", 1821, 2}, {"12011 2", 12011, 2}, {"999 1", 999, 1},
                          {"1821 12", 1821, 12}, {" 4310  1 ", 4310, 1}, {"5101", 5101, 0},
                          {"6101 -1", 6101, -1}};
    for (const Caso& c : casos) {
        const auto t = Lee_Estilos(std::string("0 0\r\n") + c.linea + "\r\n-5 1\r\nabc 2\r\n");
        EXPECT_EQ(t[1].Orden, c.orden) << c.linea;
        EXPECT_EQ(t[1].Tipo, c.tipo) << c.linea;
        EXPECT_EQ(t[2].Orden, 0) << c.linea;
    }
    const auto t = Lee_Estilos("1201 1,1202 2\r\n");
    EXPECT_EQ(t[1].Orden, 1201);
    EXPECT_EQ(t[2].Orden, 1202);
    EXPECT_EQ(t[2].Tipo, 2);
    // More than 701 valid lines: the first 701 are kept.
    std::string largo;
    for (int i = 1; i <= 710; ++i) largo += std::to_string(1000 + i) + " 1\r\n";
    EXPECT_EQ(Lee_Estilos(largo)[701].Orden, 1701);
}

TEST_F(Estilos, GuardarYLeerDevuelveLaTablaEnSuOrden) {
    // All free: 701 lines "0 0".
    ASSERT_TRUE(Iconos_Guarda());
    const std::string f = Fichero_Usuario(Fichero_Estilos);
    std::string esperado;
    for (int i = 0; i < 701; ++i) esperado += "0 0\r\n";
    EXPECT_EQ(vlm::Lee_Fichero_Entero(f), esperado);
    // A style per command: its entry, else the first free one; the same
    // command again changes its entry.
    EXPECT_TRUE(Estilo_Pon(1821, 2));
    EXPECT_TRUE(Estilo_Pon(12011, 1));
    EXPECT_TRUE(Estilo_Pon(999, 1));
    EXPECT_TRUE(Estilo_Pon(1821, 1));
    ASSERT_TRUE(Iconos_Guarda());
    const std::string t = vlm::Lee_Fichero_Entero(f);
    EXPECT_EQ(t.substr(0, 24), "1821 1\r\n12011 1\r\n999 1\r\n");
    Estilos_Reinicia();
    Iconos_Lee();
    EXPECT_EQ(Iconos_Tipo[1].Orden, 1821);
    EXPECT_EQ(Iconos_Tipo[2].Orden, 12011);
    EXPECT_EQ(Ico_Tipo("1821"), 1);
    EXPECT_EQ(Ico_Tipo("12011"), 1);
    EXPECT_EQ(Ico_Tipo("999"), 1);
    EXPECT_EQ(Ico_Tipo("4444"), 0);
    EXPECT_EQ(Ico_Tipo("0"), 0);
    // A full table stores nothing more.
    for (int i = 4; i <= 701; ++i) Iconos_Tipo[static_cast<std::size_t>(i)] = {3000 + i, 0};
    EXPECT_FALSE(Estilo_Pon(8888, 2));
    EXPECT_EQ(Ico_Tipo("8888"), 0);
}

TEST_F(Estilos, ElFicheroDelProgramaSirveHastaQueElUsuarioTieneElSuyo) {
    std::ofstream(Fichero_Programa(Fichero_Estilos), std::ios::binary) << "1821 2\r\n1821 1\r\n0 0\r\n";
    Iconos_Lee();
    // Two lines for one command: both stored, the first wins.
    EXPECT_EQ(Iconos_Tipo[2].Orden, 1821);
    EXPECT_EQ(Ico_Tipo("1821"), 2);
    // Missing file: the table stays as it was.
    vlm::set_carpeta_programa((programa.path() / "no").string());
    Iconos_Lee();
    EXPECT_EQ(Ico_Tipo("1821"), 2);
}

TEST_F(Estilos, EtiquetaDeUnaOrden) {
    EXPECT_EQ(Orden_Etiqueta("1201"), "");
    Etiquetas.resize(3);
    Etiquetas[1].Numero = 1201;
    Etiquetas[1].Texto = "  abrir...  ";
    Etiquetas[2].Numero = 1202;
    Etiquetas[2].Texto = "guardar";
    NEtiquetas = 2;
    EXPECT_EQ(Orden_Etiqueta("1201"), "abrir...");
    EXPECT_EQ(Orden_Etiqueta("1202"), "guardar");
    EXPECT_EQ(Orden_Etiqueta("1203"), "");
}
