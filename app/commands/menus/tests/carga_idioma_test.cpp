/*
 * Tests a language change by Carga_Treducc: new captions in the menu bar and the command table,
 * the flag shown, and the code stored when nothing failed. Each fixture test starts from a fresh
 * settings profile and from menus that Menus_Inicia builds out of the shipped program folder. The
 * table is emptied before that, so it is a first build and the language change is the rebuild.
 * VistaPrueba records the flags and can throw to force the failure path.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/commands/menus/arranque_menus.h"
#include "app/commands/menus/carga_idioma.h"
#include "app/commands/menus/idiomas.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

using namespace vlm::ordenes;

namespace {

struct VistaPrueba : Vista_Idioma {
    std::vector<std::int32_t> banderas;
    bool falla = false;
    // Throws before recording, so a failed choice leaves banderas empty.
    void Bandera(std::int32_t n, const std::string&) override {
        if (falla) throw std::runtime_error("sin bandera");
        banderas.push_back(n);
    }
    void Tras_Traducir() override {}
};

struct CargaIdioma : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados d;
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> inst;
    std::vector<std::string> informes;
    Menu01 barra;
    T_menu01 menu;
    void SetUp() override {
        inst = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
        vlm::set_carpeta_programa(VLM_RECURSOS);
        Etiquetas_Reinicia();
        ASSERT_TRUE(Menus_Inicia(barra, menu));
    }
    void TearDown() override {
        Etiquetas_Reinicia();
        vlm::set_carpeta_programa("");
        vlm::set_informe_errores({});
    }
    std::string caption(int i) const { return barra.pestaña(i).caption; }
};

}  // namespace

TEST_F(CargaIdioma, CambiaPestañasTablaYGuardaElCodigo) {
    // The fresh profile holds no code yet, so this is the default.
    EXPECT_EQ(Idioma_Guardado(), "ES");
    EXPECT_EQ(caption(1), "  Archivo  ");
    VistaPrueba vista;
    Carga_Treducc("IN", menu, &barra, &vista);
    EXPECT_TRUE(informes.empty()) << informes.front();
    EXPECT_EQ(caption(1), "  File  ");
    ASSERT_NE(Busca_Etiqueta(1101), nullptr);
    EXPECT_EQ(Busca_Etiqueta(1101)->Texto, "New project");
    EXPECT_EQ(Busca_Etiqueta(1101)->Grupo, "File");
    // The flag before and after the rebuild; the code in both settings areas.
    EXPECT_EQ(vista.banderas, (std::vector<std::int32_t>{1854, 1854}));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Idioma", "?"), "IN");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Configuaracion", "Idioma", "?"), "IN");
    EXPECT_EQ(Idioma_Guardado(), "IN");
    // Back to Spanish by way of a menu command: 1851 maps to "ES". The table is rebuilt in place,
    // and 1101 must lose its English caption.
    Carga_Treducc(Idioma_De_Orden(1851), menu, &barra, &vista);
    EXPECT_EQ(caption(1), "  Archivo  ");
    EXPECT_EQ(Busca_Etiqueta(1101)->Texto, "Nuevo proyecto");
    EXPECT_EQ(Idioma_Guardado(), "ES");
}

TEST_F(CargaIdioma, UnFalloDeLaEleccionNoGuardaElCodigo) {
    VistaPrueba vista;
    vista.falla = true;
    Carga_Treducc("FR", menu, &barra, &vista);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0], "Cargando Tradución - Error nº 5: sin bandera");
    // Getting the default "nada" back shows that the key was not written.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Idioma", "nada"), "nada");
}

TEST(CargaIdiomaTabla, OrdenesDeIdiomaYMenuSinGrupos) {
    // 1850 and 1857 lie just outside the range of language commands and give no code.
    const std::pair<int, const char*> t[] = {{1851, "ES"}, {1852, "PT"}, {1853, "IT"}, {1854, "IN"},
                                             {1855, "FR"}, {1856, "AL"}, {1850, ""},   {1857, ""}};
    for (const auto& [n, c] : t) EXPECT_EQ(Idioma_De_Orden(n), c) << n;
    Menu01 barra;
    const std::string antes = barra.pestaña(1).caption;
    // A menu table without groups must leave the bar as it was rather than blank its tabs.
    Menu_Principal(T_menu01{}, &barra);
    EXPECT_EQ(barra.pestaña(1).caption, antes);
}
