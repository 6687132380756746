/*
 * Drives the real property window with mouse and keyboard. Show blocks, so vlm::test::responde
 * gets two functions, one that shows the dialog and one that acts on the window once it is up and
 * must also close it. No dialog service may be installed when Show is called, or no window would
 * open. FreshProfile comes first in each test, as the window keeps its place in the settings.
 * Control arrays count from 0 and rows from 1, so Text[2] belongs to PropertyGet(3).
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QScreen>

#include "common/texto.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/clic.h"
#include "vlm_test/modal.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "libs/Vlm4_prop/multidialog.h"
#include "platform/settings/settings.h"
#include "vlm_test/support.h"

namespace {
std::string txt(const Variante& v) { return std::get<std::string>(v); }
}  // namespace

// Checks row places, the heading and its indent, and that typed text reaches the rows on
// "Aceptar".
TEST(MultiDialogVentana, DisposicionSangriaYAceptar) {
    vlm::test::FreshProfile perfil;
    c_Prop1 p;
    p.Caption = "Prueba filas";
    p.Add(p0_Texto__, "Antes");
    p.Add(p5_Encabez, "Cabecera");
    p.Add(p0_Texto__, "Texto", std::string("abc"));
    int terminados = 0;
    p.TerminaYA = [&] { ++terminados; };
    vlm::test::responde<MultiDialog>([](MultiDialog& w) {
        ASSERT_EQ(w.Label.size(), 3u);
        // Each label lies one pixel below its row, so y() - 1 is the row itself: 2 + 2 + 19 = 23,
        // then 24 + 2 + 19 = 45. The button frame follows at 45 + 19 + 3 = 67.
        EXPECT_EQ(w.Label[1]->y() - 1, 23);
        EXPECT_EQ(w.Label[2]->y() - 1, 45);
        EXPECT_EQ(w.fraBot->y(), 67);
        EXPECT_EQ(w.Label[0]->text(), "Antes");
        EXPECT_TRUE(w.Label[1]->font().bold());
        EXPECT_EQ(w.Label[1]->text(), "Cabecera");
        // Rows after a heading are indented by five spaces. "Antes", above it, is not.
        EXPECT_EQ(w.Label[2]->text(), "     Texto");
        w.Text[2]->setFocus();
        // Selecting everything makes the typed text replace "abc" instead of being added to it.
        w.Text[2]->selectAll();
        QTest::keyClicks(w.Text[2], "xyz");
        vlm::test::clic(w.cmdAceptar, Qt::LeftButton);
    }, [&] { p.Show(); });
    EXPECT_TRUE(p.Cambios);
    EXPECT_FALSE(p.A_Anular);
    EXPECT_EQ(terminados, 1);
    EXPECT_EQ(txt(p.PropertyGet(3)), "xyz");
}

// Covers the keys of a yes/no row, the focus after a click on a label, and the two ways of closing
// without acceptance.
TEST(MultiDialogVentana, SiNoEscapeYCierre) {
    vlm::test::FreshProfile perfil;
    c_Prop1 p;
    p.Caption = "SiNo";
    p.Add(p4_SiNo_10, "Pregunta", 0.0);
    p.Add(p7_ValorDc, "Valor", 2.0);
    int l = p.Add(p3_ListaPs, "Lista");
    p.AddItem(l, "a");
    p.DefaultItem(l, 5);  // above the choices: nothing selected
    vlm::test::responde<MultiDialog>([](MultiDialog& w) {
        w.activateWindow();
        // The focus checks below need an active window, as a widget in an inactive one has no
        // keyboard focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QLineEdit* t = w.Text[0];
        EXPECT_EQ(t->text(), "No");
        vlm::test::clic(t, Qt::LeftButton);
        EXPECT_EQ(t->text(), "Si");
        QTest::keyClick(t, Qt::Key_Space);
        EXPECT_EQ(t->text(), "No");
        // A letter and Delete must leave the answer alone: only the click and the space bar switch
        // it.
        QTest::keyClick(t, Qt::Key_A);
        QTest::keyClick(t, Qt::Key_Delete);
        EXPECT_EQ(t->text(), "No");
        // The label of a decimal row highlights without moving the focus;
        // that of a list row moves it to the list.
        vlm::test::clic(w.Label[1], Qt::LeftButton);
        EXPECT_EQ(w.FilaActual(), 1);
        EXPECT_TRUE(t->hasFocus());
        vlm::test::clic(w.Label[2], Qt::LeftButton);
        EXPECT_TRUE(w.CB[2]->hasFocus());
        w.Text[1]->setFocus();
        w.Text[1]->selectAll();
        QTest::keyClicks(w.Text[1], "9,5");
        QTest::keyClick(w.Text[1], Qt::Key_Escape);
    }, [&] { p.Show(); });
    EXPECT_FALSE(p.Cambios);
    EXPECT_TRUE(p.A_Anular);
    // The text is no longer the "2.00" it was shown with, so it is read anew, with the comma as
    // decimal sign.
    EXPECT_DOUBLE_EQ(std::get<double>(p.PropertyGet(2)), 9.5);  // edited text kept
    EXPECT_EQ(std::get<std::int32_t>(p.PropertyGet(3)), 0);

    // Shows the same object again. The flags are cleared at the start of Show, so these results
    // belong to the close box.
    vlm::test::responde<MultiDialog>([](MultiDialog& w) { w.close(); }, [&] { p.Show(); });
    EXPECT_FALSE(p.Cambios);
    EXPECT_TRUE(p.A_Anular);
}

// Follows a window's place through the settings: centred at first, then where it was left, kept
// apart for each caption and corrected when off screen.
TEST(MultiDialogVentana, LugarPorTituloYCentrado) {
    vlm::test::FreshProfile perfil;
    QPoint primera;
    {
        c_Prop1 p;
        p.Caption = "Lugar A";
        p.Add(p0_Texto__, "x");
        vlm::test::responde<MultiDialog>([&](MultiDialog& w) {
            QRect a = w.screen()->availableGeometry();
            // With a work area 1000 pixels high starting at 0, the y expected below is (1000 - 2 *
            // 21 - 7) / 2 = 475.
            EXPECT_NEAR(w.frameGeometry().center().x(), a.center().x(), 2);
            // Vertically it is centred with the provisional height (rows + 1).
            EXPECT_NEAR(w.frameGeometry().y(), a.y() + (a.height() - (1 + 1) * 21 - 7) / 2, 2);
            // The window is moved and then cancelled, so the place must be stored without an
            // acceptance.
            w.move(40, 60);
            primera = w.pos();
            vlm::test::clic(w.cmdCancelar, Qt::LeftButton);
        }, [&] { p.Show(); });
        // Show makes a new window each time, so 40 and 60 can only come from what the first one
        // stored.
        vlm::test::responde<MultiDialog>([&](MultiDialog& w) {
            EXPECT_NEAR(w.x(), 40, 1);
            EXPECT_NEAR(w.y(), 60, 1);
            w.close();
        }, [&] { p.Show(); });
    }
    // The section is the caption followed by " Propiedades". Two dialogs with the same caption
    // therefore share one place.
    EXPECT_TRUE(vlm::platform::settings_get("Velmora", "Lugar A Propiedades", "Rur").has_value());
    c_Prop1 q;
    q.Caption = "Lugar B";
    q.Add(p0_Texto__, "x");
    vlm::test::responde<MultiDialog>([&](MultiDialog& w) {
        // 41 is the stored 40 plus the tolerance used above, so a larger x shows that the place of
        // "Lugar A" was not taken.
        EXPECT_GT(w.x(), 41);  // its own place: centred
        w.close();
    }, [&] { q.Show(); });
    // A stored place beyond the screens is brought back onto one.
    vlm::platform::settings_save("Velmora", "Lugar C Propiedades", "Left", "24000");
    // Both values must be stored before Show, as the new window takes its place from them.
    vlm::platform::settings_save("Velmora", "Lugar C Propiedades", "Rur", "24000");
    c_Prop1 r;
    r.Caption = "Lugar C";
    r.Add(p0_Texto__, "x");
    vlm::test::responde<MultiDialog>([&](MultiDialog& w) {
        QRect a = w.screen()->availableGeometry();
        // The whole frame must fit, title bar and borders included, not just its corner.
        EXPECT_TRUE(a.contains(w.frameGeometry())) << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width() << "x" << w.frameGeometry().height() << " in " << a.width() << "x" << a.height();
        w.close();
    }, [&] { r.Show(); });
}

// Checks the two row types with a button of their own, the colour picker and the point capture.
TEST(MultiDialogVentana, ColorYCapturaModal) {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado g;  // answers the colour picker only
    c_Prop1 p;
    p.Caption = "Color";
    p.Add(p1_Colores, "Color", std::string(), 0, 255);
    p.Add(p9_PtoCapt, "Punto");
    // The handler gets the row's index from 0, so the second row gives 1, and answers by writing
    // the point number into n.
    p.PtoCaptura1 = [](std::int16_t& i, std::int32_t& n) {
        EXPECT_EQ(i, 1);
        n = 77;
    };
    vlm::test::responde<MultiDialog>([&](MultiDialog& w) {
        {
            // Only the picker goes through the scripted service here.
            vlm::set_servicio_dialogos(&g);
            // The first answer is accepted and its "5" ends as the colour 16711680. The second is
            // cancelled, so its "3" must leave no trace in the value read at the end.
            g.colores.push_back({true, false, std::string("5")});
            vlm::test::clic(w.ColBut[0], Qt::LeftButton);
            g.colores.push_back({false, false, std::string("3")});
            vlm::test::doble_clic(w.PicColor[0], Qt::LeftButton);  // cancelled: unchanged
            // Taken out again at once, so the service answers nothing but the two pickers.
            vlm::set_servicio_dialogos(nullptr);
        }
        EXPECT_EQ(g.colores_pedidos.at(0).titulo, "Elegir un color");
        // The picker opens on the colour the row already has.
        EXPECT_EQ(g.colores_pedidos.at(0).preseleccion, 255);
        vlm::test::clic(w.cmdPto[1], Qt::LeftButton);
        EXPECT_EQ(w.Text[1]->text(), "77");
        vlm::test::clic(w.cmdAceptar, Qt::LeftButton);
    }, [&] { p.Show(); });
    EXPECT_EQ(std::get<std::int32_t>(p.PropertyGet(1)), 16711680);
    EXPECT_EQ(txt(p.PropertyGet(2)), "77");
    EXPECT_EQ(p.FilaCaptura, 1);
}

// A number row the user changed is read whole, or the window names the row
// and stays open for the correction; an untouched row is never checked.
TEST(MultiDialogVentana, UnNumeroTecleadoSeLeeEnteroOSeNombraLaFila) {
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::DialogosGuionados::Instala inst(cajas);
    // One row at most is wrong in each case. "12,5,1" has a second comma, "12abc" a tail, and
    // "1500,5" is a good decimal but no whole number. Clearing a row that held a number counts as
    // a change, so the empty text is refused too.
    const struct {
        const char* decimal;  // typed in the decimal row
        const char* entero;   // typed in the whole-number row
        const char* fila;     // the row named, nullptr: accepted
    } casos[] = {
        {"12,5", "7", nullptr},       {"abc", "7", "Altura"},   {"12,5,1", "7", "Altura"},
        {"12abc", "7", "Altura"},     {"", "7", "Altura"},       {"12,5", "1500,5", "Veces"},
        {"12,5", "3x", "Veces"},      {"-0.25", "-4", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.decimal) + " / " + c.entero);
        // The recorder outlives the loop, and the count of one message below holds only if each
        // case starts from none.
        cajas.llamadas.clear();
        c_Prop1 p;
        p.Caption = "Prueba números";
        p.Add(p0_Texto__, "Nombre", std::string("sin tocar"));
        p.Add(p7_ValorDc, "Altura", 2.0);
        p.Add(p6_EnteroP, "Veces", std::string("3"));
        bool abierta_tras_aceptar = false;
        vlm::test::responde<MultiDialog>([&](MultiDialog& w) {
            // The first of each pair is the index from 0 in Text. Row 0, the name, is never
            // touched and holds no number, which must not matter.
            for (auto [i, t] : {std::pair{1, c.decimal}, std::pair{2, c.entero}}) {
                w.Text[i]->setFocus();
                w.Text[i]->selectAll();
                // Typing an empty string sends no key and would leave the old text selected, so an
                // empty case is entered with Delete.
                if (*t) QTest::keyClicks(w.Text[i], t);
                else QTest::keyClick(w.Text[i], Qt::Key_Delete);
            }
            vlm::test::clic(w.cmdAceptar, Qt::LeftButton);
            // Noted before "Cancelar" is pressed, as that closes the window. A refused window has
            // to be closed here or Show would never return.
            abierta_tras_aceptar = w.isVisible();
            if (abierta_tras_aceptar) vlm::test::clic(w.cmdCancelar, Qt::LeftButton);
        }, [&] { p.Show(); });
        if (c.fila) {
            EXPECT_TRUE(abierta_tras_aceptar);
            ASSERT_EQ(cajas.llamadas.size(), 1u);
            // The message puts the row's label between "< " and " >", as in "< Altura >".
            EXPECT_NE(cajas.llamadas[0].prompt.find(std::string("< ") + c.fila + " >"), std::string::npos)
                << cajas.llamadas[0].prompt;
            EXPECT_FALSE(p.Cambios);
        } else {
            EXPECT_FALSE(abierta_tras_aceptar);
            // An accepted case must pass without a message.
            EXPECT_TRUE(cajas.llamadas.empty());
            EXPECT_TRUE(p.Cambios);
        }
    }
}

// A number typed with the group separators of the user's locale is taken as
// that number by whoever reads the row, not as its leading digits: the
// values are the numbers as written, worked by hand.
TEST(MultiDialogVentana, UnNumeroConSeparadoresDeMilesSeEntregaEntero) {
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::DialogosGuionados::Instala inst(cajas);
    struct Locale {
        QLocale previo;
        // By now previo holds the earlier default, since members are initialised before the
        // constructor body runs. The destructor puts it back however the test ends, so later tests
        // do not inherit Spanish separators.
        Locale() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
        ~Locale() { QLocale::setDefault(previo); }
    } es;
    // In this locale "." groups thousands and "," marks decimals, so "1.234,5" is 1234.5. "1e3" is
    // a whole number in another notation and is accepted as 1000.
    const struct {
        const char* decimal;
        const char* entero;
        double altura;
        double veces;
    } casos[] = {
        {"1.234,5", "2.000.000", 1234.5, 2000000}, {"-4.400.000,25", "1e3", -4400000.25, 1000}, {"12,5", "7", 12.5, 7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.decimal) + " / " + c.entero);
        cajas.llamadas.clear();
        c_Prop1 p;
        p.Caption = "Prueba números";
        p.Add(p0_Texto__, "Nombre", std::string("sin tocar"));
        const auto altura = p.Add(p7_ValorDc, "Altura", 2.0);
        const auto veces = p.Add(p6_EnteroP, "Veces", std::string("3"));
        vlm::test::responde<MultiDialog>([&](MultiDialog& w) {
            for (auto [i, t] : {std::pair{1, c.decimal}, std::pair{2, c.entero}}) {
                w.Text[i]->setFocus();
                w.Text[i]->selectAll();
                QTest::keyClicks(w.Text[i], t);
            }
            vlm::test::clic(w.cmdAceptar, Qt::LeftButton);
        }, [&] { p.Show(); });
        // Group separators in the right places are no mistake, so no message may appear.
        EXPECT_TRUE(cajas.llamadas.empty());
        EXPECT_DOUBLE_EQ(std::get<double>(p.PropertyGet(altura)), c.altura);
        // A whole-number row gives back text, not a number. That text must be one S_Val reads as
        // 2000000, although "2.000.000" was typed.
        EXPECT_DOUBLE_EQ(S_Val(std::get<std::string>(p.PropertyGet(veces))), c.veces);
    }
}

// A row whose number the caller needs (the X of a new base, an offset typed
// as text) is refused empty or not read whole even when left as shown: the
// window names it and stays open with everything else that was typed, and
// only its "Cancelar" ends it, with nothing accepted. A row not needed may
// stay empty.
TEST(MultiDialogVentana, UnNumeroNecesarioSeExigeAunqueNoSeToque) {
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::DialogosGuionados::Instala inst(cajas);
    // nullptr and "" differ here: the first leaves the row untouched, the second clears it. Spaces
    // alone count as a missing value, while text that is no number gets the other message, which
    // quotes it.
    const struct {
        const char* x;        // typed in X, nullptr: left as shown (empty)
        const char* desfase;  // typed in the text row, nullptr: left as shown
        const char* aviso;    // what is said, nullptr: accepted
        double x_leida;
    } casos[] = {
        {nullptr, nullptr, "Falta el valor de < X >.", 0},
        {"   ", nullptr, "Falta el valor de < X >.", 0},
        {"700000,5", nullptr, nullptr, 700000.5},
        {"700000,5", "", "Falta el valor de < Desfase en X >.", 0},
        {"700000,5", "0.5abc", "El valor < 0.5abc > de < Desfase en X > no es un número.", 0},
        {"700000,5", "0,25", nullptr, 700000.5},
        {"7e2x", nullptr, "El valor < 7e2x > de < X > no es un número.", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.x ? c.x : "-") + " / " + (c.desfase ? c.desfase : "-"));
        cajas.llamadas.clear();
        c_Prop1 p;
        p.Caption = "Prueba necesarios";
        // "+7" becomes "Q7" in a text row that was not marked, so it must pass whatever it holds.
        const auto nombre = p.Add(p0_Texto__, "Nombre", std::string("+7"));
        const auto x = p.Add(p7_ValorDc, "X", std::string());
        const auto z = p.Add(p7_ValorDc, "Z", std::string());
        const auto desfase = p.Add(p0_Texto__, "Desfase en X", std::string("0.000"));
        // The mark works for a decimal row and for a plain text row. The offset starts as "0.000",
        // which reads as a number, so leaving it alone is accepted.
        p.Numero_Necesario(x);
        p.Numero_Necesario(desfase);
        bool abierta = false;
        std::string nombre_visto, x_visto;
        vlm::test::responde<MultiDialog>([&](MultiDialog& w) {
            auto teclea = [&](std::int32_t fila, const char* t) {
                // Add gives row numbers from 1 and Text counts from 0, hence the subtraction.
                QLineEdit* e = w.Text[static_cast<std::size_t>(fila - 1)];
                e->setFocus();
                e->selectAll();
                if (*t) QTest::keyClicks(e, t);
                else QTest::keyClick(e, Qt::Key_Delete);
            };
            // Typed first in each case, so that a refusal has something else to keep.
            teclea(nombre, "Q7");
            if (c.x) teclea(x, c.x);
            if (c.desfase) teclea(desfase, c.desfase);
            vlm::test::clic(w.cmdAceptar, Qt::LeftButton);
            abierta = w.isVisible();
            // The texts are copied while the window still exists: Show destroys it before it
            // returns.
            nombre_visto = w.Text[0]->text().toStdString();
            x_visto = w.Text[1]->text().toStdString();
            if (abierta) vlm::test::clic(w.cmdCancelar, Qt::LeftButton);
        }, [&] { p.Show(); });
        if (c.aviso) {
            EXPECT_TRUE(abierta);
            // One message only, even when the check stops at the second marked row.
            ASSERT_EQ(cajas.llamadas.size(), 1u);
            EXPECT_EQ(cajas.llamadas[0].prompt, c.aviso);
            // What else was typed is still there to correct.
            EXPECT_EQ(nombre_visto, "Q7");
            // Compared as typed, comma and spaces included: a refusal must not rewrite the text.
            EXPECT_EQ(x_visto, c.x ? c.x : "");
            EXPECT_FALSE(p.Cambios);
            EXPECT_TRUE(p.A_Anular);
        } else {
            EXPECT_FALSE(abierta);
            EXPECT_TRUE(cajas.llamadas.empty());
            EXPECT_TRUE(p.Cambios);
            // The row was shown empty, so the typed "700000,5" differs from the shown text and is
            // read as 700000.5.
            EXPECT_DOUBLE_EQ(std::get<double>(p.PropertyGet(x)), c.x_leida);
            EXPECT_EQ(txt(p.PropertyGet(nombre)), "Q7");
            EXPECT_DOUBLE_EQ(std::get<double>(p.PropertyGet(z)), 0);  // not needed: may stay empty
        }
    }
}
