// The shortcut list, the colour scheme and its files, the quick-properties
// switches, over a fresh settings store.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "libs/Vlm4_cmd/herramientas.h"
#include "vlm_test/support.h"

using namespace vlm::cmd;

namespace {

TEST(Teclas_Rapidas, NombresYLista) {
    const auto t = Nombres_Teclas();
    // One blank entry, 4 x 26 letters and 4 x 10 function keys.
    ASSERT_EQ(t.size(), 145u);
    EXPECT_EQ(t[0], "   ");
    EXPECT_EQ(t[1], "A");
    EXPECT_EQ(t[27], "Mayús+A");
    EXPECT_EQ(t[104], "Alt+Z");
    EXPECT_EQ(t[105], "F1");
    EXPECT_EQ(t[144], "Alt+F10");

    VArray<std::string> inf, key;
    inf.ReDim(6);
    key.ReDim(6);
    const char* n[] = {"", "1000", "1010", "1011", "1711", "2000", "205"};
    for (int i = 1; i <= 6; ++i) inf[i] = n[i];
    key[3] = "Ctrl+A";
    // Entry 2 ("1010") falls to the fourth-character rule and entry 4 ("1711") is never listed,
    // which leaves 1, 3, 5 and 6. The results hold table indices, not positions in the list.
    const auto l = Lista_Comandos(6, inf, key, false);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].indice, 1);
    EXPECT_TRUE(l[0].grupo);
    EXPECT_EQ(l[1].indice, 3);
    EXPECT_FALSE(l[1].grupo);
    EXPECT_EQ(l[2].indice, 5);
    EXPECT_TRUE(l[2].grupo);
    EXPECT_EQ(l[3].indice, 6);  // three characters: no fourth to be "0"
    const auto solo = Lista_Comandos(6, inf, key, true);
    // Entry 6 has no key and drops out; entries 1 and 5 stay as group heads, and entry 3 for its
    // "Ctrl+A".
    EXPECT_EQ(solo.size(), 3u);
    EXPECT_TRUE(Lista_Comandos(0, inf, key, false).empty());
}

TEST(Colores_Interfaz, DefectosGuardadoYFicheros) {
    vlm::test::FreshProfile perfil;
    EXPECT_EQ(Lee_Colores(), kColores_Defecto);
    Colores c = kColores_Restaurar;
    // Both built-in schemes have 0 for the screen, so a different value is needed to show that
    // this slot is stored and imported.
    c[Pantalla] = 255;
    Graba_Colores(c);
    EXPECT_EQ(Lee_Colores(), c);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Colores", "FondoIco", ""), "14737632");

    // The sixth number is the background, 12566463, and not the border default, 16711680.
    EXPECT_EQ(Colores_a_Texto(kColores_Defecto),
              "Colores Velmora\r\n8355711\r\n8388608\r\n12566463\r\n16776960\r\n4227327\r\n12566463\r\n0\r\n");
    // Export, then import over other colours: six come back; the borders stay.
    vlm::test::TempDir d;
    const std::string ruta = (d.path() / "Defecto.col").string();
    Exporta_Colores(ruta, c);
    Colores otra = kColores_Defecto;
    Importa_Colores(ruta, otra);
    for (int h : {Menu, Texto, Fondo, Señalado, Fijado, Pantalla}) EXPECT_EQ(otra[h], c[h]) << h;
    EXPECT_EQ(otra[Bordes], kColores_Defecto[Bordes]);
    // A screen line of 0 leaves the screen as it was; blanks around a value.
    Colores p = kColores_Defecto;
    p[Pantalla] = 99;
    // Bare LF line ends and a padded value are accepted. The sixth value, 6, is skipped, so the
    // background keeps the 3 from its own line.
    Texto_a_Colores("Colores Velmora\n 1 \n2\n3\n4\n5\n6\n0\n", p);
    EXPECT_EQ(p[Menu], 1);
    EXPECT_EQ(p[Pantalla], 99);
    EXPECT_EQ(p[Fondo], 3);
    // Another file, a short one: refused, nothing changes.
    Colores q = kColores_Defecto;
    EXPECT_THROW(Texto_a_Colores("Otra cosa\r\n1\r\n", q), No_Es_Col);
    // The header is right here but only three of the eight lines exist, so the line count is what
    // refuses it.
    EXPECT_THROW(Texto_a_Colores("Colores Velmora\r\n1\r\n2\r\n", q), vlm::VbError);
    EXPECT_EQ(q, kColores_Defecto);
}

TEST(Propiedades_Rapidas, FijasGrisesYGuardadoInmediato) {
    vlm::test::FreshProfile perfil;
    // With an empty store even the fixed boxes read 1; box 4 becomes 2 only once it is written
    // below.
    for (const auto e : Lee_Propiedades()) EXPECT_EQ(e, 1);
    EXPECT_EQ(Graba_Propiedad(4, 1), 2);
    EXPECT_EQ(Graba_Propiedad(12, 1), 1);
    EXPECT_EQ(Graba_Propiedad(12, 0), 0);
    const auto l = Lee_Propiedades();
    EXPECT_EQ(l[4], 2);
    EXPECT_EQ(l[12], 0);
    // The 0 is really in the store as text, and not a default: a missing key would give the empty
    // string here.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Propiedades rápidas", "12", ""), "0");
}

}  // namespace
