/*
 * Tests the start of the menus through Menus_Inicia: with a missing or damaged menu file it must
 * fail with messages, and with the shipped one it must fill the menu bar, the command table and
 * the icons. Each test points the program folder at the fixture's temporary folder or at
 * VLM_RECURSOS. The fixture scripts the dialogs and empties the command table before and after a
 * test, since a count left over would turn the next build into a rebuild.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/menus/arranque_menus.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "platform/dialogs/dialogos_guion.h"

namespace fs = std::filesystem;
using namespace vlm::ordenes;

namespace {
struct Arranque : ::testing::Test {
    vlm::platform::DialogosGuionados d;
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> inst;
    // One folder per process: ctest runs the cases of this fixture side by side.
    fs::path carpeta = fs::temp_directory_path() / ("prog_menus-" + std::to_string(::getpid()));
    void SetUp() override {
        inst = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        Etiquetas_Reinicia();
        fs::create_directories(carpeta);
    }
    void TearDown() override {
        vlm::set_carpeta_programa("");
        Etiquetas_Reinicia();
        fs::remove_all(carpeta);
    }
};
}  // namespace

TEST_F(Arranque, FicheroQueFaltaODañadoDetieneElArranque) {
    vlm::set_carpeta_programa(carpeta.string());
    Menu01 barra;
    T_menu01 menu;
    EXPECT_FALSE(Menus_Inicia(barra, menu));
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].prompt, "Reinstala Velmora original, faltan ficheros.\n" + Fichero_Menu());

    std::ofstream(carpeta / "Menu 2025.txt", std::ios::binary) << "=1101 sin grupo\r\n*     A\r\n";
    // Forgets the first run's message, so the count below belongs to the damaged file.
    d.llamadas.clear();
    EXPECT_FALSE(Menus_Inicia(barra, menu));
    ASSERT_EQ(d.llamadas.size(), 2u);  // the reader's failure, then the reinstall message
    EXPECT_EQ(d.llamadas[1].prompt.rfind("Reinstala Velmora original", 0), 0u);
    // A failed start must leave no command table behind.
    EXPECT_EQ(NEtiquetas, 0);
}

TEST_F(Arranque, ElFicheroDelProgramaDaMenusTablaEIconos) {
    vlm::set_carpeta_programa(VLM_RECURSOS);
    Menu01 barra;
    T_menu01 menu;
    ASSERT_TRUE(Menus_Inicia(barra, menu));
    EXPECT_TRUE(d.llamadas.empty());
    EXPECT_EQ(barra.pestaña(1).caption, "  Archivo  ");
    EXPECT_EQ(barra.pestaña(14).caption, "   ?   ");
    const T_Etiqueta* abrir = Busca_Etiqueta(1201);
    ASSERT_NE(abrir, nullptr);
    EXPECT_EQ(abrir->Grupo, "Archivo");
    EXPECT_EQ(abrir->Tecla, "Ctrl+A");
    ASSERT_NE(Busca_Etiqueta(1851), nullptr);
    // For a sub-menu entry the parent's caption goes in front of its own.
    EXPECT_EQ(Busca_Etiqueta(1851)->Texto, "Idioma - Español");
    // Every command of the menu has its icon.
    for (std::int32_t i = 1; i <= NEtiquetas; ++i) {
        const T_Etiqueta& e = Etiquetas[static_cast<std::size_t>(i)];
        // Group entries such as 3000 need no icon. A command appended because no menu lists it has
        // a Grupo and is still checked, as is a sub-menu head with a number like 1850.
        if (e.Numero % 1000 == 0 && e.Grupo.empty() && e.Numero / 1000 <= menu.NuF) continue;  // groups
        // Icono_Fichero falls back to the small picture or to 1000.gif, so comparing with the
        // exact name is what reveals a missing icon.
        EXPECT_EQ(Icono_Fichero(std::to_string(e.Numero), true),
                  std::string(VLM_RECURSOS) + "/Gif/" + std::to_string(e.Numero) + ".gif");
    }
    Ico1 fila;
    fila.AnchoB = 3000;
    fila.Prop(3, "1201", "Abrir...", true, QPixmap(), "Ctrl+A");
    EXPECT_FALSE(fila.Imagen().isNull());
    IcoN icono;
    icono.Prop(0, "1202", "");
    EXPECT_FALSE(icono.Imagen().isNull());
    icono.Prop(0, "9999", "");  // no such icon: the fallback picture
    EXPECT_FALSE(icono.Imagen().isNull());
}

// A drop-down holds 28 lines, entries and separators alike: each group of
// the shipped menu fits in it, the longer runs going into sub-menus.
TEST_F(Arranque, CadaGrupoDelMenuCabeEnSuDesplegable) {
    vlm::set_carpeta_programa(VLM_RECURSOS);
    Menu01 barra;
    T_menu01 menu;
    ASSERT_TRUE(Menus_Inicia(barra, menu));
    // With no groups the loop would check nothing and pass.
    ASSERT_GT(menu.NuF, 0);
    for (std::int32_t g = 1; g <= menu.NuF; ++g) {
        const T_Form01& f = menu.Frm[static_cast<std::size_t>(g)];
        EXPECT_LE(f.Nub, 28) << f.Nombre;
    }
}
