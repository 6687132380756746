/*
 * Exercises the capture list c_captura1 both headless, with a scripted service in place of the
 * window, and through its real f_captura window driven by simulated clicks and keys. A test fills
 * the rows with Add, shows the list with Muestra, asks for a pick through the "<" button or
 * Pulsa_Captura, and delivers it with PuntoCercano, which writes into the row held in Fila.
 * Filas() counts rows from 1, while Fila and the window's control arrays count from 0. How a
 * capture ends is checked by which handler is called, TerminaYA or Anulada.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "vlm_test/clic.h"
#include "libs/Vlm4_Captura/c_captura1.h"
#include "libs/Vlm4_Captura/f_captura.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"
#include "vlm_test/support.h"

namespace {
// The rotation-translation list of the main window.
void lista_rototraslacion(c_captura1& c) {
    c.Clear();
    c.Caption = "Rotation-Translation:";
    for (const char* l : {"Punto Inicial 1º (Base)", "Punto Inicial 2º", "Punto Final 1º", "Punto Final 2º"})
        c.Add(p9_PtoCapt, l, std::string(), 0, 0, true, false, 2);
}
}  // namespace

// A yes/no row goes by the numeric value of what it is given, so 1.0 and the text "1" become "Si",
// while the text "Si" itself becomes "No". The expected texts below pin this down row by row.
TEST(CCaptura1, AddYPropertyGet) {
    c_captura1 c;
    c.Add(p4_SiNo_10, "a", 1.0);
    c.Add(p4_SiNo_10, "b", std::string("1"));
    c.Add(p4_SiNo_10, "c", 0.0);
    c.Add(p4_SiNo_10, "d", std::string("Si"));
    // The comma is read as the decimal mark and the whole-number row rounds, so 12,7 becomes 13;
    // the next row does the same to 2.6 with 0 decimals.
    c.Add(p6_EnteroP, "e", std::string("12,7"));
    c.Add(p7_ValorDc, "f", 2.6, 0, 0, true, false, 0);
    c.Add(p9_PolCapt, "g");
    c.Add(p9_PtoCapt, "h");
    EXPECT_EQ(c.Filas()[1].Text, "Si");
    EXPECT_EQ(c.Filas()[2].Text, "Si");
    EXPECT_EQ(c.Filas()[3].Text, "No");
    EXPECT_EQ(c.Filas()[4].Text, "No");
    EXPECT_EQ(c.Filas()[5].Text, "13");
    EXPECT_EQ(c.Filas()[6].Text, "3");
    // Without a pick, a polyline row gives the empty variant but a point row gives the text "0".
    // Index 9 is one past the eight rows and throws.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(c.PropertyGet(7)));
    EXPECT_EQ(std::get<std::string>(c.PropertyGet(8)), "0");
    EXPECT_THROW(c.PropertyGet(9), std::out_of_range);
}

TEST(CCaptura1, CapturasYAceptarSinVentana) {
    vlm::Servicio_Guionado g;
    vlm::Servicio_Guionado::Instala inst(g);
    c_captura1 c;
    c.Clear();
    c.Caption = "RotoTrasladar Polilínea:";
    c.Add(p9_PolCapt, "Encajar Pol nº");
    c.Add(p9_PtoCapt, "Punto origen ");
    std::vector<std::pair<int, int>> pedidas;
    c.PtoCaptura1 = [&](std::int16_t i, std::int32_t) { pedidas.emplace_back(i, c.Fila); };
    c.Muestra(nullptr);
    EXPECT_EQ(g.capturas_mostradas.back(), "RotoTrasladar Polilínea:");
    c.Pulsa_Captura(0);
    c.PuntoCercano(15, 3);
    c.Pulsa_Captura(1);
    c.PuntoCercano(7, 0);
    ASSERT_EQ(pedidas.size(), 2u);
    // The polyline row is announced as -1 instead of its index 0, so a handler finds the row
    // through Fila. The point row passes its own index, 1.
    EXPECT_EQ(pedidas[0], std::make_pair(-1, 0));
    EXPECT_EQ(pedidas[1], std::make_pair(1, 1));
    EXPECT_EQ(c.Filas()[1].Text, "15      D3");
    EXPECT_EQ(c.Filas()[2].Text, "7");
    // The number is padded to eight characters before the D part: "15" gets six spaces, while nine
    // digits get none and are not cut. A second value of 0 or 1 adds no D part.
    EXPECT_EQ(vlm::texto_de_captura(123456789, 2), "123456789D2");
    EXPECT_EQ(vlm::texto_de_captura(15, 1), "15");
}

TEST(CCaptura1, VentanaAceptarRaiseTerminaYA) {
    vlm::test::FreshProfile perfil;
    c_captura1 c;
    lista_rototraslacion(c);
    int dat = -1;
    VArray<std::string> res;
    bool abierta_en_evento = true;
    // The handler blanks Caption on purpose: the settings checked at the end are still expected
    // under the title the list had before the event.
    c.TerminaYA = [&](std::int16_t d, const VArray<std::string>& r) {
        dat = d;
        res = r;
        abierta_en_evento = c.Abierta();
        c.Caption = "";
    };
    c.Muestra(nullptr);
    f_captura* w = c.Ventana();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Rotation-Translation:");
    EXPECT_EQ(w->cmdPto[0]->text(), "<");
    EXPECT_EQ(w->Text[1]->width(), 139 - 43);
    std::int16_t pedido = -9;
    c.PtoCaptura1 = [&](std::int16_t i, std::int32_t) { pedido = i; };
    vlm::test::clic(w->cmdPto[2], Qt::LeftButton);
    EXPECT_EQ(pedido, 2);
    EXPECT_EQ(c.Fila, 2);
    EXPECT_TRUE(w->isVisible());  // not hidden while the pick is made
    c.PuntoCercano(15, 3);
    EXPECT_EQ(w->Text[2]->text(), "15      D3");
    vlm::test::clic(w->cmdAceptar, Qt::LeftButton);
    // The result holds the title at 0 and the rows from 1, so four rows give 4. The pick made in
    // control 2 is therefore res[3], and a row without a pick gives "0".
    EXPECT_EQ(dat, 4);
    ASSERT_EQ(res.UBound(), 4);
    EXPECT_EQ(res[0], "Rotation-Translation:");
    EXPECT_EQ(res[1], "0");
    EXPECT_EQ(res[3], "15      D3");
    EXPECT_FALSE(abierta_en_evento);  // the window closed before the event
    EXPECT_TRUE(c.Cambios);
    EXPECT_FALSE(c.A_Anular);
    QCoreApplication::processEvents();
    EXPECT_TRUE(vlm::platform::settings_get("Velmora", "Rotation-Translation: Propiedades", "Rur").has_value());
}

// A failing owner's handler is told as the list's error and the capture goes
// on: from the "<" button of the window, and headless.
TEST(CCaptura1, FalloDelDueñoAlPedirCaptura) {
    vlm::test::FreshProfile perfil;
    c_captura1 c;
    lista_rototraslacion(c);
    int pedidas = 0;
    c.PtoCaptura1 = [&](std::int16_t, std::int32_t) {
        ++pedidas;
        throw vlm::VbError(91, "Object variable not set", "Velmora");
    };
    c.Muestra(nullptr);
    f_captura* w = c.Ventana();
    ASSERT_NE(w, nullptr);
    // Set up after Muestra, and as the dialogs only, so that the list still opens its real window
    // while the message boxes are recorded instead of shown.
    vlm::Servicio_Guionado g;  // answers the message box only
    vlm::platform::set_dialogos(&g);
    vlm::test::clic(w->cmdPto[1], Qt::LeftButton);
    c.Pulsa_Captura(3);
    // Taken back before the ASSERT below, which can leave the function early and would otherwise
    // leave the global pointer on the destroyed local g.
    vlm::platform::set_dialogos(nullptr);
    EXPECT_EQ(pedidas, 2);
    ASSERT_EQ(g.cajas.llamadas.size(), 2u);
    for (const auto& l : g.cajas.llamadas) {
        EXPECT_EQ(l.prompt, "Propd_PtoCaptura - Error nº 91: Object variable not set");
        EXPECT_EQ(l.style, vlm::platform::msg::Critical);
        EXPECT_EQ(l.title, "Velmora");
    }
    // Fila is set even though the handler threw, which is what lets the next pick find its row.
    EXPECT_EQ(c.Fila, 3);
    EXPECT_TRUE(w->isVisible());
    c.PuntoCercano(8, 1);  // the pick still lands
    EXPECT_EQ(w->Text[3]->text(), "8");
    c.Cancela();
    QCoreApplication::processEvents();
}

TEST(CCaptura1, EscapeCancelarYCierreAvisanAlDueño) {
    vlm::test::FreshProfile perfil;
    c_captura1 c;
    int anuladas = 0, terminadas = 0;
    c.Anulada = [&] { ++anuladas; };
    c.TerminaYA = [&](std::int16_t, const VArray<std::string>&) { ++terminadas; };
    c.Cambios = true;
    c.A_Anular = false;

    lista_rototraslacion(c);
    c.Muestra(nullptr);
    QTest::keyClick(c.Ventana()->Text[0], Qt::Key_Escape);
    EXPECT_FALSE(c.Abierta());
    lista_rototraslacion(c);
    c.Muestra(nullptr);
    vlm::test::clic(c.Ventana()->cmdCancelar, Qt::LeftButton);
    lista_rototraslacion(c);
    c.Muestra(nullptr);
    c.Ventana()->close();
    // Escape, the Cancel button and closing the window must each tell the owner exactly once. A
    // cancel that told it again from the close event would push the count above 3.
    EXPECT_EQ(anuladas, 3);
    EXPECT_EQ(terminadas, 0);
    EXPECT_TRUE(c.Cambios);  // fields unchanged
    EXPECT_FALSE(c.A_Anular);
    // A pick after closing goes into the row, not into a closed window.
    c.PuntoCercano(5, 1);
    EXPECT_EQ(c.Filas()[1].Text, "5");
    QCoreApplication::processEvents();
}
