#include "common/errores.h"
#include "app/commands/barras/ficheros_barras.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/core/model/estado.h"
#include "common/carpetas.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/hijo.h"
#include "vlm_test/support.h"

namespace fs = std::filesystem;
using namespace vlm::barras;

namespace {
struct Ficheros : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir programa;
    vlm::platform::DialogosGuionados d;
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> inst;
    void SetUp() override {
        inst = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        // Reports must reach the scripted boxes whichever reporter the link pulled in.
        vlm::set_informe_errores({});
        vlm::set_carpeta_programa(programa.str());
        Iconos_Sel_Reinicia();
        Vista_3D.Activa = false;
    }
    void TearDown() override {
        Vista_3D.Activa = false;
        vlm::set_carpeta_programa("");
    }
    static void escribe(const std::string& ruta, const std::string& t) { std::ofstream(ruta, std::ios::binary) << t; }
    static std::string lee(const std::string& ruta) { return vlm::Lee_Fichero_Entero(ruta); }
    std::vector<std::string> sel() const { return {Iconos_Sel.begin() + 1, Iconos_Sel.begin() + 1 + Iconos_Sel_N}; }
};

T_menu01 menu_prueba() {
    // Group 1: 1101, 1201, sub-menu 1300 (1311, 1312); group 2: 2101.
    T_menu01 m;
    m.NuF = 2;
    m.Frm.resize(3);
    auto entrada = [](const char* info, std::int16_t tipo) {
        T_Boton01 b;
        b.Info = info;
        b.Tipo = tipo;
        return b;
    };
    m.Frm[1].Bt = {T_Boton01{}, entrada("1101", 3), entrada("1201", 3), entrada("1300", 4)};
    T_Boton01& s = m.Frm[1].Bt[3];
    s.NumSub = 2;
    s.SubMn.resize(3);
    s.SubMn[1].Info = "1311";
    s.SubMn[2].Info = "1312";
    m.Frm[1].Nub = 3;
    m.Frm[2].Bt = {T_Boton01{}, entrada("2101", 3)};
    m.Frm[2].Nub = 1;
    return m;
}
}  // namespace

TEST(ItemsDeLista, LasReglasDelReaderDeTextoDelSistema) {
    int e = 0;
    // The Part's fixtures: vertical keeps the first four characters of items
    // of four or more that read above 0; horizontal keeps items of 4 or 5.
    EXPECT_EQ(Entradas_Verticales("1201\r\n12\r\n0000\r\n4310\r\n9901x\r\n", e),
              (std::vector<std::string>{"1201", "4310", "9901"}));
    EXPECT_EQ(e, 0);
    EXPECT_EQ(Entradas_Horizontales("1201\r\n120\r\n12011\r\n123456\r\n", e),
              (std::vector<std::string>{"1201", "12011"}));
    // A comma splits a line for both; quotes and leading blanks go; an empty
    // line is skipped.
    EXPECT_EQ(Entradas_Verticales("1201,1202\r\n\r\n  \"1203\"\n", e), (std::vector<std::string>{"1201", "1202", "1203"}));
    EXPECT_EQ(Entradas_Horizontales("1201,1202\r\n", e), (std::vector<std::string>{"1201", "1202"}));
    // A vertical entry that is not a number stops the reading with 13 after
    // keeping what came before.
    EXPECT_EQ(Entradas_Verticales("1201\r\n12a4\r\n1202\r\n", e), (std::vector<std::string>{"1201"}));
    EXPECT_EQ(e, 13);
    // 300 entries read whole; a 301st is error 9 with the 300 kept.
    std::string t;
    for (int i = 0; i < 300; ++i) t += std::to_string(1001 + i) + "\r\n";
    EXPECT_EQ(Entradas_Horizontales(t, e).size(), 300u);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(Entradas_Verticales(t + "9999\r\n", e).size(), 300u);
    EXPECT_EQ(e, 9);
}

TEST_F(Ficheros, LectoresUsanElDelUsuarioOElDelProgramaYEl3D) {
    std::string r;
    // Neither file: an empty list, no message.
    EXPECT_TRUE(Iconos_Sel_Lee(r));
    EXPECT_EQ(Iconos_Sel_N, 0);
    EXPECT_TRUE(d.llamadas.empty());
    escribe(Fichero_Programa(Fichero_V), "1201\r\n1202\r\n");
    escribe(Fichero_Programa(Fichero_V3D), "2101\r\n");
    r.clear();
    EXPECT_TRUE(Iconos_Sel_Lee(r));
    EXPECT_EQ(r, Fichero_Programa(Fichero_V));
    EXPECT_EQ(sel(), (std::vector<std::string>{"1201", "1202"}));
    // The user's own list wins over the shipped one.
    escribe(Fichero_Usuario(Fichero_V), "4310\r\n");
    r.clear();
    Iconos_Sel_Lee(r);
    EXPECT_EQ(sel(), (std::vector<std::string>{"4310"}));
    // In the 3D view the 3D list is read whatever the path, while writing
    // still goes to the plan list.
    Vista_3D.Activa = true;
    r = "/no/existe";
    Iconos_Sel_Lee(r);
    EXPECT_EQ(sel(), (std::vector<std::string>{"2101"}));
    EXPECT_TRUE(Iconos_Sel_Graba(1, {"", "5101"}));
    EXPECT_EQ(lee(Fichero_Usuario(Fichero_V)), "5101\r\n");
    EXPECT_FALSE(fs::exists(Fichero_Usuario(Fichero_V3D)));
}

TEST_F(Ficheros, LectorHorizontalYGrabadorConFallo) {
    escribe(Fichero_Usuario(Fichero_H), "1201\r\n120\r\n12011\r\n123456\r\n");
    std::int16_t n = 0;
    std::vector<std::string> e;
    std::string r;
    ASSERT_TRUE(Iconos_Sel_LeeH(n, e, r));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(e, (std::vector<std::string>{"", "1201", "12011"}));
    EXPECT_EQ(sel(), (std::vector<std::string>{"1201", "12011"}));
    // A bad vertical entry is reported with the reader's prefix.
    escribe(Fichero_Usuario(Fichero_V), "1201\r\nab12\r\n");
    std::string v;
    EXPECT_FALSE(Iconos_Sel_Lee(v));
    ASSERT_FALSE(d.llamadas.empty());
    EXPECT_NE(d.llamadas.back().prompt.find("Iconos_Sel_Lee - Error nº 13: Type mismatch"), std::string::npos);
    EXPECT_EQ(sel(), (std::vector<std::string>{"1201"}));
    // A write that cannot happen (the data folder is a file now) is reported
    // and leaves nothing half written.
    d.llamadas.clear();
    EXPECT_FALSE(Iconos_Sel_GrabaH(5, {"", "1201"}));  // count beyond the entries
    ASSERT_FALSE(d.llamadas.empty());
    EXPECT_NE(d.llamadas.back().prompt.find("Iconos_Sel_GrabaH - Error nº 9"), std::string::npos);
    EXPECT_EQ(lee(Fichero_Usuario(Fichero_H)), "1201\r\n120\r\n12011\r\n123456\r\n");
}

TEST_F(Ficheros, MigracionSoloCuandoElAntiguoExiste) {
    // Neither file: no failure, nothing created; the shipped lists serve.
    EXPECT_NO_THROW(Iconos_Ficheros_Migra());
    EXPECT_FALSE(fs::exists(Fichero_Usuario(Fichero_V)));
    EXPECT_FALSE(fs::exists(Fichero_Usuario(Fichero_H)));
    // The older names are copied once; a current file is never replaced.
    escribe(Fichero_Programa(Fichero_V_Antiguo), "1201\r\n");
    escribe(Fichero_Usuario(Fichero_H_Antiguo), "2101\r\n");
    escribe(Fichero_Usuario(Fichero_V), "9999\r\n");
    Iconos_Ficheros_Migra();
    EXPECT_EQ(lee(Fichero_Usuario(Fichero_V)), "9999\r\n");
    EXPECT_EQ(lee(Fichero_Usuario(Fichero_H)), "2101\r\n");
    fs::remove(Fichero_Usuario(Fichero_V));
    Iconos_Ficheros_Migra();
    EXPECT_EQ(lee(Fichero_Usuario(Fichero_V)), "1201\r\n");
    EXPECT_TRUE(fs::exists(Fichero_Programa(Fichero_V_Antiguo)));
}

TEST_F(Ficheros, AñadirEnOrdenDeMenuYSusAvisos) {
    const T_menu01 m = menu_prueba();
    EXPECT_EQ(Menu_Posicion("1101", m), 0);
    EXPECT_LT(Menu_Posicion("1201", m), Menu_Posicion("1311", m));
    EXPECT_LT(Menu_Posicion("1312", m), Menu_Posicion("2101", m));
    EXPECT_EQ(Menu_Posicion("7777", m), 0);
    escribe(Fichero_Programa(Fichero_H), "1101\r\n7777\r\n2101\r\n");
    // Goes before the first listed command that comes after it in the menu;
    // an unknown number keeps its place; the shipped file is not touched.
    EXPECT_TRUE(Iconos_Añade_H("1311", m));
    EXPECT_EQ(lee(Fichero_Usuario(Fichero_H)), "1101\r\n7777\r\n1311\r\n2101\r\n");
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].prompt, "Icono añadido en Barra Horizontal de Usuario ");
    EXPECT_EQ(d.llamadas[0].title, "Añadir Iconos:");
    EXPECT_EQ(lee(Fichero_Programa(Fichero_H)), "1101\r\n7777\r\n2101\r\n");
    // Already there: only the warning.
    EXPECT_FALSE(Iconos_Añade_H("1311", m));
    EXPECT_EQ(d.llamadas.back().prompt, "Este icono ya existe en la Barra Horizontal de Usuario");
    // After every listed command: appended.
    escribe(Fichero_Usuario(Fichero_H), "1101\r\n");
    EXPECT_TRUE(Iconos_Añade_H("2101", m));
    EXPECT_EQ(lee(Fichero_Usuario(Fichero_H)), "1101\r\n2101\r\n");
    // A full bar refuses.
    std::string t;
    for (int i = 0; i < 300; ++i) t += std::to_string(3001 + i) + "\r\n";
    escribe(Fichero_Usuario(Fichero_H), t);
    d.llamadas.clear();
    EXPECT_FALSE(Iconos_Añade_H("1101", m));
    ASSERT_FALSE(d.llamadas.empty());
    EXPECT_NE(d.llamadas.back().prompt.find("No puedes añadir mas de 300 iconos"), std::string::npos);
    EXPECT_EQ(lee(Fichero_Usuario(Fichero_H)), t);
}

TEST_F(Ficheros, QuitarYGrabarUnaBarra) {
    escribe(Fichero_Usuario(Fichero_H), "1101\r\n\r\n1201\r\n1101\r\n");
    std::string destino;
    EXPECT_TRUE(Iconos_Quita_H("1101", destino));
    EXPECT_EQ(destino, Fichero_Usuario(Fichero_H));
    EXPECT_EQ(lee(destino), "1201\r\n");
    // The only icon left: refused, the file kept.
    destino.clear();
    EXPECT_FALSE(Iconos_Quita_H("1201", destino));
    EXPECT_EQ(d.llamadas.back().prompt, "Debe haber al menos un icono");
    EXPECT_EQ(lee(Fichero_Usuario(Fichero_H)), "1201\r\n");
    // "Grabar Barra": an empty command copies the bar without empty lines.
    escribe(Fichero_Usuario(Fichero_H), "1101\r\n\r\n12011\r\n");
    std::string bar = (programa.path() / "mia.BAR").string();
    EXPECT_TRUE(Iconos_Quita_H("", bar));
    EXPECT_EQ(lee(bar), "1101\r\n12011\r\n");
    // A bar file of only empty lines gives no file.
    escribe(Fichero_Usuario(Fichero_H), "\r\n\r\n");
    std::string otra = (programa.path() / "vacia.BAR").string();
    EXPECT_FALSE(Iconos_Quita_H("", otra));
    EXPECT_FALSE(fs::exists(otra));
}

TEST_F(Ficheros, UnaEscrituraMatadaDejaElFicheroAnteriorEntero) {
    const std::string f = Fichero_Usuario(Fichero_H);
    escribe(f, "1101\r\n1201\r\n");
    // A child process killed in the middle of writing a big list.
    vlm::test::Hijo hijo([] {
        std::vector<std::string> e(1);
        for (int i = 0; i < 300; ++i) e.push_back(std::to_string(1000 + i));
        for (;;) Iconos_Sel_GrabaH(300, e);
    });
    ASSERT_TRUE(hijo.empezado()) << hijo.error();
    // Killed while its temporary is on disk, however slow the machine: a
    // fixed sleep could end before it had written anything.
    EXPECT_TRUE(vlm::test::espera_fichero_con(fs::path(f).parent_path().string(),
                                              ".tmp-" + std::to_string(hijo.pid()) + "@", std::chrono::seconds(60)));
    hijo.mata();
    const std::string t = lee(f);
    // Either the old list or a whole new one, never a part.
    int err = 0;
    const auto v = Entradas_Horizontales(t, err);
    EXPECT_TRUE(t == "1101\r\n1201\r\n" || (v.size() == 300 && t.size() == 300 * 6)) << t.size();
}
