/*
 * Checks how values, error reports, window positions and interface colours are written to the
 * settings store and read back. The tests write through the R_ functions or graba, then read the
 * keys again or let a restore function apply them to a VentanaFalsa, whose fields show what was
 * set. All but the last test open a FreshProfile before touching the store, and it has to live as
 * long as the test uses the keys. Tests that may raise an error box also install scripted dialogs,
 * which record the calls.
 */
#include "common/registro.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/dialogs/dialogos_guion.h"
#include "platform/settings/settings.h"
#include "vlm_test/support.h"

namespace {

// A window held in memory; `falla` makes every property access throw, as a
// window that cannot be moved does.
struct VentanaFalsa : vlm::Ventana {
    int estado = 0;
    // No restore tested here yields -1, so a field still at -1 afterwards was never set.
    double top = -1, left = -1, width = -1, height = -1;
    bool falla_lectura = false;
    int WindowState() const override { return estado; }
    void SetWindowState(int e) override { estado = e; }
    double Top() const override { revisa(); return top; }
    double Left() const override { revisa(); return left; }
    double Width() const override { revisa(); return width; }
    double Height() const override { revisa(); return height; }
    void SetTop(double v) override { top = v; }
    void SetLeft(double v) override { left = v; }
    void SetWidth(double v) override { width = v; }
    void SetHeight(double v) override { height = v; }
    // Only the four position and size reads go through this check. The setters and the window
    // state keep working, so a test can see the position that a failed save falls back to.
    void revisa() const { if (falla_lectura) throw std::runtime_error("no"); }
};

// Plants a text as it stands, so that a test can store what a numeric write would not produce,
// such as "mal" or "roto".
void graba(const char* pre, const char* area, const char* clave, const char* v) {
    R_Grabar_un_dato_en_Win(pre, area, clave, v);
}

}  // namespace

TEST(Registro, ReadWriteWrappers) {
    vlm::test::FreshProfile perfil;
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Color atributo numero", 255);
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Escala", 1.5);
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Rejilla", true);
    R_Grabar_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", std::string("50,5"));
    // The section name is the first argument, a space and the second, all under "Velmora". Code
    // that goes to the store directly must build the same name.
    EXPECT_EQ(vlm::platform::settings_get("Velmora", "Velmora Preferencias", "Color atributo numero"), "255");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Escala", 0), "1.5");  // "." whatever the locale
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Rejilla", false), "True");
    // Section and key are found whatever their case, accented capitals included.
    EXPECT_EQ(R_Lee_un_dato_en_Win("mdt", "TRIANGULACIÓN", "distacia maxima", ""), "50,5");
    // The text keeps its decimal comma in the store; S_Val is what turns "50,5" into 50.5.
    EXPECT_DOUBLE_EQ(S_Val(R_Lee_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", "")), 50.5);
    // Missing keys give the caller's default, in its text form.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Nada", "x"), "x");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Nada", 2.25), "2.25");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Nada", -7), "-7");
    // Stored Spanish truth values, exact spelling only.
    graba("Velmora", "Control", "a", "Verdadero");
    graba("Velmora", "Control", "b", "Falso");
    graba("Velmora", "Control", "c", "verdadero");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Control", "a", ""), "True");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Control", "b", ""), "False");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Control", "c", ""), "verdadero");
}

TEST(Registro, ErrBoxLogsEveryCall) {
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados guion;
    // The scripted dialogs must be installed before the first ErrBox, since the checks below count
    // on every call being recorded in guion.
    vlm::platform::DialogosGuionados::Instala instala(guion);
    ErrBox("uno", "x", "T1", 0);
    ErrBox("dos", "x", "T2", 0);
    ErrBox_Fuente("tres", "Vlm4_Geo");
    // The counter is also the number of the latest entry: three reports leave "Lugar 1" to "Lugar
    // 3" and the matching "Error" keys.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Numero", ""), "3");
    const char* lugares[] = {"uno", "dos", "tres"};
    const char* errores[] = {"T1", "T2", "Vlm4_Geo"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Lugar " + std::to_string(i + 1), ""), lugares[i]);
        EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Error " + std::to_string(i + 1), ""), errores[i]);
    }
    ASSERT_EQ(guion.llamadas.size(), 3u);
    EXPECT_EQ(guion.llamadas[0].style, vlm::platform::msg::Exclamation);
    EXPECT_EQ(guion.llamadas[2].title, "Vlm4_Geo");
    // A counter that does not read as a number counts as 0.
    graba("Velmora", "Errores", "Numero", "roto");
    ErrBox("cuatro", "", "T", 0);
    // Counting restarts at 0 + 1, so the new report takes entry 1 and replaces "uno" there.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Numero", ""), "1");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Lugar 1", ""), "cuatro");
}

TEST(Registro, FileNameHelpersReportThroughErrBox) {
    // Nothing in them fails in normal use; a name that is not valid UTF-8 still
    // splits without a report.
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados guion;
    vlm::platform::DialogosGuionados::Instala instala(guion);
    // The byte 0xFF cannot occur in valid UTF-8, and it must come back unchanged in the name.
    EXPECT_EQ(S_Extrae_Nombre_de_Ruta("C:\\x\\\xff.dxf"), "\xff.dxf");
    EXPECT_TRUE(guion.llamadas.empty());
}

TEST(Registro, RestoreSizeAndPosition) {
    vlm::test::FreshProfile perfil;
    VentanaFalsa v;
    R_Lee_tamaño_y_pos_Obj_en_Win(v, "PERFIL", "Pos", 2000, 1000, 8000, 4000);  // nothing stored: defaults
    EXPECT_EQ(v.top, 2000); EXPECT_EQ(v.left, 1000); EXPECT_EQ(v.width, 8000); EXPECT_EQ(v.height, 4000);

    // Top is stored under "Rur". A decimal comma is accepted, and 1234.5 lies halfway between two
    // integers, so it rounds to the even 1234.
    graba("PERFIL", "Pos", "Rur", "1234,5");  // Integer: half to even
    graba("PERFIL", "Pos", "Width", "9000.25");
    R_Lee_tamaño_y_pos_Obj_en_Win(v, "PERFIL", "Pos", 2000, 1000, 8000, 4000);
    // Width keeps its fraction, unlike top, and is compared in single precision.
    EXPECT_EQ(v.top, 1234); EXPECT_FLOAT_EQ(static_cast<float>(v.width), 9000.25f);

    // One unreadable value gives up the whole restore: "Rur" still holds a good 1234,5, yet top
    // and left both become 1000 and the size is not touched.
    graba("PERFIL", "Pos", "Left", "mal");
    VentanaFalsa w;
    R_Lee_tamaño_y_pos_Obj_en_Win(w, "PERFIL", "Pos", 2000, 1000, 8000, 4000);
    EXPECT_EQ(w.top, 1000); EXPECT_EQ(w.left, 1000); EXPECT_EQ(w.width, -1);

    // Minimised at save: only "Estado" = 1 is stored, which restores nothing.
    VentanaFalsa m;
    m.estado = 1;
    R_Graba_tamaño_y_pos_Obj_en_Win(m, "Fot Herramientas1", "Pos");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Fot Herramientas1", "Pos", "Estado", ""), "1");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Fot Herramientas1", "Pos", "Rur", "none"), "none");
    VentanaFalsa n;
    R_Lee_Pos_Form(n, "Fot Herramientas1", "Pos");
    EXPECT_EQ(n.estado, 0); EXPECT_EQ(n.top, -1); EXPECT_EQ(n.left, -1);

    graba("Fot Herramientas1", "Pos", "Estado", "2");
    // State 2 is applied to the window, but no position is set along with it.
    R_Lee_Pos_Form(n, "Fot Herramientas1", "Pos");
    EXPECT_EQ(n.estado, 2); EXPECT_EQ(n.top, -1);
}

TEST(Registro, MainWindowClampsAndOverflow) {
    vlm::test::FreshProfile perfil;
    struct Caso { const char* rur; double esperado; };
    // A position outside the accepted range is replaced by 100 rather than moved to the nearest
    // limit: 30000 gives 100, not 25000. Both -100 and 25000 are still accepted.
    const Caso casos[] = {{"30000", 100}, {"-150", 100}, {"-100", -100}, {"25000", 25000}, {"-25001", 100}};
    for (const auto& c : casos) {
        graba("Velmora 2026", "Inicio1", "Rur", c.rur);
        // A new window for each case keeps one result from hiding the next. "Left" is never stored
        // here, so left takes its default of 100.
        VentanaFalsa v;
        v.width = 9000; v.height = 6000;
        R_Lee_tamaño_y_pos_Obj_en_Win1(v, "Velmora 2026", "Inicio1");
        EXPECT_EQ(v.top, c.esperado) << c.rur;
        EXPECT_EQ(v.left, 100);
        EXPECT_EQ(v.width, 9000);  // current size is the default
    }
    graba("Velmora 2026", "Inicio1", "Rur", "500");
    // A width of 40000 makes the restore fail. The valid 500 for top is then dropped too: the
    // window goes to 1000, 1000 and its width stays at -1.
    graba("Velmora 2026", "Inicio1", "Width", "40000");
    VentanaFalsa v;
    R_Lee_tamaño_y_pos_Obj_en_Win1(v, "Velmora 2026", "Inicio1");
    EXPECT_EQ(v.top, 1000); EXPECT_EQ(v.left, 1000); EXPECT_EQ(v.width, -1);

    // Position only: same clamp, error gives 100, 100.
    graba("Barras", "Policrea", "Left", "99999");
    VentanaFalsa b;
    R_Lee_Pos_Form(b, "Barras", "Policrea");
    EXPECT_EQ(b.top, 100); EXPECT_EQ(b.left, 100);
    graba("Barras", "Policrea", "Rur", "x");
    // Set to 7 because both already hold 100 from the previous call, which would hide a restore
    // that did nothing.
    b.top = b.left = 7;
    R_Lee_Pos_Form(b, "Barras", "Policrea");
    EXPECT_EQ(b.top, 100); EXPECT_EQ(b.left, 100);
}

TEST(Registro, SaveWritesTwipsAndFailureMovesTheWindow) {
    vlm::test::FreshProfile perfil;
    VentanaFalsa v;
    v.top = 1500; v.left = 30; v.width = 8000.5; v.height = 4000;
    R_Graba_tamaño_y_pos_Obj_en_Win(v, "SEleccion", "Propiedades");
    EXPECT_EQ(R_Lee_un_dato_en_Win("SEleccion", "Propiedades", "Estado", ""), "0");
    EXPECT_EQ(R_Lee_un_dato_en_Win("SEleccion", "Propiedades", "Rur", ""), "1500");
    EXPECT_EQ(R_Lee_un_dato_en_Win("SEleccion", "Propiedades", "Width", ""), "8000.5");
    R_Graba_Pos_Form(v, "Barras", "Policrea");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Barras", "Policrea", "Left", ""), "30");
    // The position-only save writes no size, so the caller's default "no" comes back.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Barras", "Policrea", "Width", "no"), "no");

    VentanaFalsa f;
    f.falla_lectura = true;
    // The failing read does not escape the save; the window is moved to 1000, 1000 instead.
    R_Graba_Pos_Form(f, "PERFIL", "Pos");
    EXPECT_EQ(f.top, 1000); EXPECT_EQ(f.left, 1000);
}

#include "common/colores_interfaz.h"

// Three keys are stored and the other three are left to their defaults. "gris" and the empty text
// do not read as numbers, so Menu and Bordes fall back, while Fijado keeps its 255: a bad key does
// not spoil its neighbours.
TEST(ColoresInterfaz, CadaClaveCaeASuDefectoPorSeparado) {
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Menu", std::string_view("gris"));
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Fijado", std::string_view("255"));
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Bordes", std::string_view(""));
    vlm::Esquema_Colores e = vlm::Lee_Esquema_Colores();
    EXPECT_EQ(e.Menu, 8355711);
    EXPECT_EQ(e.Texto, 8388608);
    EXPECT_EQ(e.Fondo, 12566463);
    EXPECT_EQ(e.Señalado, 16776960);
    EXPECT_EQ(e.Fijado, 255);
    EXPECT_EQ(e.Bordes, 16711680);
    // With no FreshProfile in this test, the keys it wrote are removed by hand. The checks above
    // are EXPECT, not ASSERT, so this line is reached even when one of them fails.
    for (const char* k : {"Menu", "Fijado", "Bordes"}) vlm::platform::settings_delete_key("Velmora", "Velmora Colores", k);
}
