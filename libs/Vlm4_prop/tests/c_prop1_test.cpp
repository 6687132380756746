/*
 * Tests c_Prop1 without opening a window. Rows are added and read back directly, and where a
 * showing is needed a Servicio_Guionado is installed first, so that Show takes its service branch.
 * Each answer pushed to g.propiedades says how the dialog closes and which row texts change, and
 * g.prop_pedidas keeps what was asked. Results are read from the flags, from PropertyGet and from
 * a counter in TerminaYA.
 */
#include <gtest/gtest.h>

#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "vlm_test/support.h"

namespace {
std::string txt(const Variante& v) { return std::get<std::string>(v); }
}  // namespace

TEST(CProp1, AddNumeraYCadaObjetoTieneSusFilas) {
    c_Prop1 a;
    EXPECT_EQ(a.Add(p0_Texto__, "Uno"), 1);
    EXPECT_EQ(a.Add(p0_Texto__, "Dos"), 2);
    EXPECT_EQ(a.Add(p0_Texto__, "Tres"), 3);
    c_Prop1 b;
    EXPECT_EQ(b.Count(), 0);
    EXPECT_EQ(a.Count(), 3);  // a second object leaves the first one's rows alone
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
}

TEST(CProp1, ValoresQueGuardaAdd) {
    c_Prop1 p;
    // Colour is the fifth argument. Left out it is 0, which Add replaces with its default colour,
    // while 255 is kept.
    p.Add(p1_Colores, "c0");
    p.Add(p1_Colores, "c255", std::string(), 0, 255);
    EXPECT_EQ(std::get<std::int32_t>(p.PropertyGet(1)), 16776960);
    EXPECT_EQ(std::get<std::int32_t>(p.PropertyGet(2)), 255);

    // Each value is compared by its text, so 1.0 and 1 both count as "1". Lower-case "si" and -1
    // are no.
    struct {
        Variante v;
        const char* guardado;
    } sino[] = {{1.0, "Si"},  {std::int32_t(1), "Si"}, {std::string("1"), "Si"}, {std::string("Si"), "Si"},
                {std::string("SI"), "Si"}, {0.0, "No"}, {std::int32_t(-1), "No"}, {std::string("si"), "No"},
                {std::string("No"), "No"}, {std::string(), "No"}};
    for (auto& c : sino) {
        c_Prop1 q;
        q.Add(p4_SiNo_10, "s", c.v);
        EXPECT_EQ(q.Filas()[1].Text, c.guardado) << vlm::texto_de_variante(c.v);
        EXPECT_EQ(std::get<std::int16_t>(q.PropertyGet(1)), std::string(c.guardado) == "Si" ? 1 : 0);
    }

    c_Prop1 d;
    // The last argument is the number of decimals: 20 is cut to 15, and 0 leaves the text as
    // given. Row "e" uses the default 2.
    d.Add(p7_ValorDc, "a", 2.5, 0, 0, true, false, 3);
    d.Add(p7_ValorDc, "b", 2.5, 0, 0, true, false, 20);
    d.Add(p7_ValorDc, "c", std::string("2,75"), 0, 0, true, false, 0);
    d.Add(p7_ValorDc, "d", std::string("7"), 0, 0, true, false, 1);
    d.Add(p7_ValorDc, "e", std::string("abc"));
    d.Add(p6_EnteroP, "f", std::string("12,7"));
    d.Add(p7_ValorDc, "g", std::string());  // no value given: shown as none, not 0.00
    EXPECT_EQ(d.Filas()[1].Text, "2.500");
    EXPECT_EQ(d.Filas()[2].Text, "2.500000000000000");
    EXPECT_EQ(d.Filas()[3].Text, "2,75");
    EXPECT_EQ(d.Filas()[4].Text, "7.0");
    EXPECT_EQ(d.Filas()[5].Text, "0.00");
    // A whole-number row is neither formatted nor converted, so the fraction and the comma
    // survive.
    EXPECT_EQ(txt(d.PropertyGet(6)), "12,7");
    EXPECT_EQ(d.Filas()[7].Text, "");
    EXPECT_DOUBLE_EQ(std::get<double>(d.PropertyGet(3)), 2.75);
    EXPECT_DOUBLE_EQ(c_Prop1::s_val("12,5"), 12.5);
    // The comma is taken as the decimal sign and reading stops at the point after it, hence 1.234
    // and not 1234.5.
    EXPECT_DOUBLE_EQ(c_Prop1::s_val("1,234.5"), 1.234);
    EXPECT_DOUBLE_EQ(c_Prop1::s_val("x"), 0);
}

TEST(CProp1, ListasYDefectos) {
    c_Prop1 p;
    int a = p.Add(p3_ListaPs, "pos");
    p.AddItem(a, "uno");
    p.AddItem(a, "dos");
    // Position 0 is below the first item and is raised to 1.
    p.DefaultItem(a, 0);
    EXPECT_EQ(p.Filas()[1].ItemDefecto, 1);
    int b = p.Add(p8_ListaTx, "txt");
    p.AddItem(b, "x");
    p.AddItem(b, "y");
    p.DefaulTexo(b, "y");
    EXPECT_EQ(p.Filas()[2].ItemDefecto, 2);
    // The search is case-sensitive: "Y" does not match "y", and a text not found moves the default
    // from 2 to the first item.
    p.DefaulTexo(b, "Y");
    EXPECT_EQ(p.Filas()[2].ItemDefecto, 1);
    // A default is only a wish until a dialog loads the rows, so PropertyGet still gives 0, and
    // for the text list the empty element 0.
    EXPECT_EQ(std::get<std::int32_t>(p.PropertyGet(a)), 0);  // nothing chosen yet
    EXPECT_EQ(txt(p.PropertyGet(b)), "");
    EXPECT_EQ(txt(p.PropertyGet(0)), "");  // row 0: empty text row

    int c = p.Add(p8_ListaTx, "vacía");
    EXPECT_THROW(p.PropertyGet(c), std::out_of_range);
    EXPECT_THROW(p.AddItem(9, "x"), std::out_of_range);
    EXPECT_THROW(p.DefaultItem(-1, 1), std::out_of_range);
    // Row 0 can be read above because rows exist there. An object without rows refuses it too.
    c_Prop1 vacio;
    EXPECT_THROW(vacio.PropertyGet(0), std::out_of_range);
    EXPECT_THROW(vacio.DefaulTexo(1, "a"), std::out_of_range);
}

TEST(CProp1, CierresConElServicio) {
    vlm::Servicio_Guionado g;
    // Declared after g, so it is destroyed before the service it refers to.
    vlm::Servicio_Guionado::Instala inst(g);
    c_Prop1 p;
    p.Caption = "Acotar:";
    int t = p.Add(p0_Texto__, "Texto", std::string("a"));
    int l = p.Add(p3_ListaPs, "Lista");
    p.AddItem(l, "x");
    p.AddItem(l, "y");
    p.DefaultItem(l, 2);
    int terminados = 0;
    // Runs inside Show, so its checks prove that the flags are set before the event and not only
    // after Show returns.
    p.TerminaYA = [&] {
        ++terminados;
        EXPECT_TRUE(p.Cambios);
        EXPECT_FALSE(p.A_Anular);
    };

    // The pair {t, "b"} writes "b" into row t. The list row is not named, so its value can only
    // come from its default.
    g.propiedades.push_back({vlm::Cierre::Aceptar, {{t, "b"}}, {}, {}});
    p.Show();
    EXPECT_TRUE(p.Cambios);
    EXPECT_FALSE(p.A_Anular);
    EXPECT_EQ(terminados, 1);
    EXPECT_EQ(txt(p.PropertyGet(t)), "b");
    EXPECT_EQ(std::get<std::int32_t>(p.PropertyGet(l)), 2);  // the default is chosen on loading
    EXPECT_EQ(g.prop_pedidas.back().titulo, "Acotar:");

    // No event may follow a cancel or the close box: the count is still 1 at the end.
    g.propiedades.push_back({vlm::Cierre::Cancelar, {{t, "c"}}, {}, {}});
    p.Show();
    EXPECT_FALSE(p.Cambios);
    EXPECT_TRUE(p.A_Anular);
    EXPECT_EQ(txt(p.PropertyGet(t)), "c");  // edits stay after a cancel

    g.propiedades.push_back({vlm::Cierre::Ventana, {}, {}, {}});
    p.Show();
    EXPECT_FALSE(p.Cambios);  // the close box is no acceptance
    EXPECT_TRUE(p.A_Anular);
    EXPECT_EQ(terminados, 1);
}

TEST(CProp1, GrandeEsDeTodoElProceso) {
    vlm::Servicio_Guionado g;
    vlm::Servicio_Guionado::Instala inst(g);
    {
        // The object that sets the switch is gone before the other is created, so the value must
        // live outside both.
        c_Prop1 a;
        a.A_GrandeS(true);
    }
    c_Prop1 b;
    b.Add(p0_Texto__, "x");
    b.Show();
    EXPECT_TRUE(g.prop_pedidas.back().grande);
    // Also puts the switch back to false for the tests that run later in this process.
    b.A_GrandeS(false);
    b.Show();
    EXPECT_FALSE(g.prop_pedidas.back().grande);
}

TEST(CProp1, SegundaListaDesdeElEventoNoVaciaLaPrimera) {
    vlm::Servicio_Guionado g;
    vlm::Servicio_Guionado::Instala inst(g);
    c_Prop1 p;
    p.Add(p0_Texto__, "x", std::string("1"));
    // Builds and shows a complete second dialog from inside the first one's event. Rows shared
    // between objects would leave p with "y" in place of "1".
    p.TerminaYA = [] {
        c_Prop1 otra;
        otra.Add(p0_Texto__, "y");
        otra.Show();
    };
    p.Show();
    EXPECT_EQ(p.Count(), 1);
    EXPECT_EQ(txt(p.PropertyGet(1)), "1");
}
