/*
 * Builds menus from lines of text, turns them into the global command table and checks its
 * numbering, texts, lookup and growth; a separate test checks how an icon's file is chosen. Group
 * titles and entries take slots in menu order, starting at 1. The table outlives a test, so the
 * fixture clears it before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/commands/menus/tabla_ordenes.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"

namespace {
T_menu01 menu(const std::vector<std::string>& L) {
    T_menu01 t;
    vlm::menu::Fallo f;
    EXPECT_TRUE(vlm::menu::Construye(L, t, f));
    return t;
}

struct TablaOrdenes : ::testing::Test {
    void SetUp() override { vlm::ordenes::Etiquetas_Reinicia(); }
    void TearDown() override { vlm::ordenes::Etiquetas_Reinicia(); }
};
}  // namespace

TEST_F(TablaOrdenes, GruposEntradasYSubmenus) {
    T_menu01 m = menu({"*  99 Archivo", "=1101 nuevo;N", ".", "=1201 abrir;Ctrl+A", "*     Ver", "+2100 zoom",
                       "-2101      ventana;W", "-2102      todo", "*     Tercero", "=xx   sin número"});
    vlm::ordenes::Pon_Imagen_Defecto("defecto.gif");
    Menu_Etiquetas(m, false);
    // Three group titles and six entries give 9; the "." line takes no slot, and slot 0 brings the
    // size to 10.
    ASSERT_EQ(NEtiquetas, 9);
    ASSERT_EQ(Etiquetas.size(), 10u);
    // A group's number is its position times 1000, so the 99 in the first line shows up nowhere.
    // Sub-entries carry their opener's text in front, as in "Zoom - Ventana", and an entry whose
    // number cannot be read gets 0.
    struct {
        int numero;
        const char *texto, *grupo, *tecla;
    } esperadas[] = {{1000, "Archivo", "", ""},       {1101, "Nuevo", "Archivo", "N"},
                     {1201, "Abrir", "Archivo", "Ctrl+A"}, {2000, "Ver", "", ""},
                     {2100, "Zoom", "", ""},           {2101, "Zoom - Ventana", "Ver", "W"},
                     {2102, "Zoom - Todo", "Ver", ""}, {3000, "Tercero", "", ""},
                     {0, "Sin número", "Tercero", ""}};
    for (int i = 0; i < 9; ++i) {
        const T_Etiqueta& e = Etiquetas[static_cast<std::size_t>(i + 1)];
        EXPECT_EQ(e.Numero, esperadas[i].numero) << i;
        EXPECT_EQ(e.Texto, esperadas[i].texto) << i;
        EXPECT_EQ(e.Grupo, esperadas[i].grupo) << i;
        EXPECT_EQ(e.Tecla, esperadas[i].tecla) << i;
    }
    EXPECT_EQ(Etiquetas[0].Numero, 0);
    EXPECT_EQ(Etiquetas[0].Imagen, "defecto.gif");
    EXPECT_EQ(vlm::ordenes::Busca_Etiqueta(0)->Texto, "Sin número");  // slot 0 is never found
    EXPECT_EQ(vlm::ordenes::Busca_Etiqueta(4444), nullptr);

    // A rebuild after a change of language keeps the count and the icon bar flags.
    Etiquetas[2].EnBarraH = VTrue;
    // The group's title takes slot 1, so its first entry, Bt[1], is slot 2.
    m.Frm[1].Bt[1].Texto = "New";
    m.Frm[1].Bt[1].Ayuda = "Empieza un proyecto";
    Menu_Etiquetas(m, false);
    EXPECT_EQ(NEtiquetas, 9);
    EXPECT_EQ(Etiquetas[2].Texto, "New");
    EXPECT_EQ(Etiquetas[2].Ayuda, "Empieza un proyecto");
    EXPECT_EQ(Etiquetas[2].EnBarraH, VTrue);
}

TEST_F(TablaOrdenes, CreceSinTope) {
    // 40 groups of 20 commands: more than the original's 700 slots and group
    // numbers beyond 16 bits.
    std::vector<std::string> L;
    for (int g = 0; g < 40; ++g) {
        L.push_back("*     G" + std::to_string(g));
        for (int i = 0; i < 20; ++i) L.push_back("=" + std::to_string(1000 + i) + " orden");
    }
    Menu_Etiquetas(menu(L), false);
    EXPECT_EQ(NEtiquetas, 40 * 21);
    // A title and its 20 entries take 21 slots, so the 40th title sits at 39 * 21 + 1 = 820 with
    // number 40 * 1000.
    EXPECT_EQ(Etiquetas[static_cast<std::size_t>(39 * 21 + 1)].Numero, 40000);
}

TEST_F(TablaOrdenes, IconoFichero) {
    namespace fs = std::filesystem;
    fs::path d = fs::temp_directory_path() / "prog_icono";
    fs::create_directories(d / "Gif");
    std::ofstream(d / "Gif" / "12p.gif") << "x";
    std::ofstream(d / "Gif" / "4315.gif") << "x";
    vlm::set_carpeta_programa(d.string());
    std::string gif = d.string() + "/Gif/";
    EXPECT_EQ(Icono_Fichero("12", true), gif + "12p.gif");
    // There is no 4315p.gif, so the name without the p is the fallback.
    EXPECT_EQ(Icono_Fichero("4315", true), gif + "4315.gif");
    EXPECT_EQ(Icono_Fichero("4315", false), gif + "4315.gif");
    // With no icon for 13 the result is a 1000 name, returned even though the test creates no such
    // file. Here true gives the name without the p.
    EXPECT_EQ(Icono_Fichero("13", true), gif + "1000.gif");
    EXPECT_EQ(Icono_Fichero("13", false), gif + "1000p.gif");
    vlm::set_carpeta_programa("");
    fs::remove_all(d);
}
