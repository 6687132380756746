/*
 * Checks the tips and news first as plain data, with small files written to a temporary folder,
 * and then through the real windows opened by c_pon1. The data tests replace the random source
 * azar, so that the tip drawn is known. The window tests point the program folder at the resources
 * or at an empty folder; that setting is shared by the whole process, so they put it back at the
 * end.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "vlm_test/clic.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/modal.h"
#include "libs/Vlm4_formularios/c_pon1.h"
#include "libs/Vlm4_formularios/sugerencias.h"
#include "libs/Vlm4_formularios/ventanas_pon.h"
#include "platform/settings/settings.h"
#include "vlm_test/support.h"

using namespace vlm::formularios;
namespace fs = std::filesystem;

namespace {
// Binary mode keeps "\r\n" and single bytes such as \xF3 exactly as given. The unnamed stream is
// closed at the end of the statement, so the file is complete before a test reads it.
void escribe(const fs::path& p, const std::string& s) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << s;
}
}  // namespace

TEST(Sugerencias, CargaYTexto) {
    vlm::test::TempDir d;
    escribe(d.path() / "t.txt", "001 Primera\r\n\r\n002 Segunda\n   \nab\n004 Acci\xF3n\n");
    Sugerencias s;
    EXPECT_FALSE(s.LoadTips(""));
    EXPECT_FALSE(s.LoadTips((d.path() / "no.txt").string()));
    ASSERT_TRUE(s.LoadTips((d.path() / "t.txt").string()));
    ASSERT_EQ(s.cuenta(), 5);  // the blank line counts, the empty ones do not
    EXPECT_EQ(desde_quinto(s.tip(1)), "Primera");
    // Tip 4 is "ab", shorter than five characters. The tips are numbered by the lines kept, not by
    // the number they begin with: "004 Acción" is tip 5.
    EXPECT_EQ(desde_quinto(s.tip(4)), "");
    EXPECT_EQ(desde_quinto(s.tip(5)), "Acción");
    // Four characters but six bytes stand before the X, so cutting by bytes would leave part of
    // the text.
    EXPECT_EQ(desde_quinto("ñañaX"), "X");
}

TEST(Sugerencias, SorteoUniforme) {
    vlm::test::TempDir d;
    escribe(d.path() / "t.txt", "001 a\n002 b\n003 c\n");
    Sugerencias s;
    double r = 0;
    s.azar = [&] { return r; };
    ASSERT_TRUE(s.LoadTips((d.path() / "t.txt").string()));
    // With three tips each one covers a third of [0, 1): 0.34 lies just past the first third and
    // gives 2, 0.67 just past the second and gives 3. 0.9999 must still give 3, never 4.
    for (auto [x, n] : {std::pair{0.0, 1}, {0.34, 2}, {0.67, 3}, {0.9999, 3}}) {
        r = x;
        s.sortea();
        EXPECT_EQ(s.actual, n) << x;
    }
    escribe(d.path() / "u.txt", "001 sola\n");
    Sugerencias u;
    u.azar = [] { return 0.99; };
    u.LoadTips((d.path() / "u.txt").string());
    // No call to sortea here: actual starts at 0, so loading alone must leave a tip chosen.
    EXPECT_EQ(u.actual, 1);
}

TEST(Sugerencias, ImagenYOrden) {
    vlm::test::TempDir d;
    escribe(d.path() / "jpg" / "2115.bmp", "BM");
    escribe(d.path() / "jpg" / "3059.BMP", "BM");
    escribe(d.path() / "jpg" / "nota.txt", "x");
    auto imgs = tabla_imagenes((d.path() / "jpg").string());
    ASSERT_EQ(imgs.size(), 2u);
    Sugerencias s;
    escribe(d.path() / "t.txt", "001 uno\n002 dos\n003 tres\n");
    // Set before loading, so that tip 1 is the current one in the first draw.
    s.azar = [] { return 0.0; };
    s.LoadTips((d.path() / "t.txt").string());
    Tabla_Ordenes t;
    t.nIco = 2;
    t.TInf.ReDim(2);
    t.Titu.ReDim(2);
    t.TTex.ReDim(2);
    t.TKey.ReDim(2);
    t.TImg.ReDim(2);
    // The first four characters are the key that matches the picture "2115.bmp", which is picture
    // 1 by name order and so belongs to tip 1.
    t.TInf[1] = "2115 Crea un punto por coordenadas";
    t.Titu[1] = "Puntos";
    t.TTex[1] = "Punto por XYZ";
    t.TKey[1] = "Ctrl+P";
    t.TInf[2] = "3059 Rototraslación";
    Vista_Sugerencia v;
    muestra_sugerencia(s, imgs, (d.path() / "jpg").string(), t, v);
    EXPECT_EQ(v.menu, "Menú Puntos:");
    EXPECT_EQ(v.orden, "Punto por XYZ");
    // The command's description has taken the place of the tip's own text "uno".
    EXPECT_EQ(v.texto, " Crea un punto por coordenadas");  // from the fifth character
    EXPECT_EQ(v.atajo, "Puebalo usando Ctrl+P");
    s.actual = 2;
    muestra_sugerencia(s, imgs, (d.path() / "jpg").string(), t, v);
    // Command 2 has no key, so the whole line is empty, without the words that introduce a
    // shortcut.
    EXPECT_EQ(v.atajo, "");
    EXPECT_EQ(v.texto, " Rototraslación");
    s.actual = 3;  // no picture 3: the lines keep what they showed
    muestra_sugerencia(s, imgs, (d.path() / "jpg").string(), t, v);
    EXPECT_EQ(v.texto, "tres");
    // Left from command 2, whose TTex was not filled in.
    EXPECT_EQ(v.orden, "");
}

TEST(Sugerencias, NovedadesCiclo) {
    Novedades n;
    n.avanza();
    EXPECT_EQ(n.n, 1);
    EXPECT_EQ(fs::path(n.imagen("/p")).filename(), "image001.jpg");
    // Ten steps lead from 1 to 11 and the eleventh goes back to 1.
    for (int i = 0; i < 11; ++i) n.avanza();
    EXPECT_EQ(n.n, 1);
    Sugerencias s;  // five tips: news 6 to 11 have no text
    vlm::test::TempDir d;
    escribe(d.path() / "t.txt", "001 a\n002 b\n003 c\n004 d\n005 e\n");
    s.LoadTips((d.path() / "t.txt").string());
    n.n = 6;
    EXPECT_EQ(n.texto(s), "");
    n.n = 5;
    EXPECT_EQ(n.texto(s), "e");
}

TEST(Sugerencias, VentanasConElProgramaDeRecursos) {
    vlm::test::FreshProfile perfil;
    vlm::set_carpeta_programa(VLM_RECURSOS);
    {
        vlm::test::responde<frmTip>([](frmTip& w) {
            EXPECT_FALSE(w.lblTipText->text().isEmpty());
            vlm::test::clic(w.chkLoadTipsAtStartup, Qt::LeftButton);
            vlm::test::clic(w.cmdOK, Qt::LeftButton);
        }, [&] { c_pon1().Sugerencia(0, {}, {}, {}, {}, {}, ""); });
        // The click on the box wrote this at once. The window passes the area "Opciones"; in the
        // settings it is found as "Velmora Opciones".
        EXPECT_EQ(*vlm::platform::settings_get("Velmora", "Velmora Opciones", "Mostrar sugerencias al iniciar"), "1");
        EXPECT_TRUE(vlm::platform::settings_get("Velmora", "Velmora Sugerencias", "Left").has_value());
    }
    {
        // Ticking and closing from the title bar writes nothing.
        vlm::test::responde<f_compativ>([](f_compativ& w) {
            w.chkNoVer->setChecked(true);
            w.close();
        }, [&] { c_pon1().Compativilidad(); });
        EXPECT_FALSE(vlm::platform::settings_get("Velmora", "Velmora Compatibilidad", "Ver").has_value());
        vlm::test::responde<f_compativ>([](f_compativ& w) {
            w.chkNoVer->setChecked(true);
            vlm::test::clic(w.cmdEntendido, Qt::LeftButton);
        }, [&] { c_pon1().Compativilidad(); });
        EXPECT_EQ(*vlm::platform::settings_get("Velmora", "Velmora Compatibilidad", "Ver"), "No");
    }
    {
        vlm::test::responde<f_novedades1>([](f_novedades1& w) {
            // Opening the window already advanced from 0 to the first page.
            EXPECT_EQ(w.novedad.n, 1);
            EXPECT_FALSE(w.imgNovedad->pixmap().isNull());
            for (int i = 0; i < 11; ++i) vlm::test::clic(w.cmdSiguiente, Qt::LeftButton);
            EXPECT_EQ(w.novedad.n, 1);
            QTest::keyClick(&w, Qt::Key_Escape);
        }, [&] { c_pon1().Novedades(); });
    }
    vlm::set_carpeta_programa("");
}

TEST(Sugerencias, SinFicheroDeSugerencias) {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir d;
    vlm::set_carpeta_programa(d.str());
    vlm::Servicio_Guionado g;
    std::string visto;
    bool abierta = true;
    vlm::test::responde<frmTip>([&](frmTip& w) {
        visto = w.lblTipText->text().toStdString();
        vlm::platform::set_dialogos(&g);
        // "Ayuda" with no help file here says so.
        vlm::test::clic(w.cmdAyuda, Qt::LeftButton);
        // Esc only leaves: no help is looked for, no message.
        QTest::keyClick(&w, Qt::Key_Escape);
        abierta = w.isVisible();
        vlm::platform::set_dialogos(nullptr);
        // If Esc failed to close the window, this ends the blocking call, so that the test fails
        // below instead of hanging.
        if (abierta) w.close();
    }, [&] { c_pon1().Sugerencia(0, {}, {}, {}, {}, {}, ""); });
    EXPECT_EQ(visto, texto_sin_sugerencias());
    EXPECT_FALSE(abierta);
    // One box, from the click on "Ayuda"; Esc added none. The next check only asks that the
    // message begins with this text, as rfind from position 0 finds it at 0 or not at all.
    ASSERT_EQ(g.cajas.llamadas.size(), 1u);
    EXPECT_EQ(g.cajas.llamadas[0].prompt.rfind("Ayuda1 - Error nº 53: ", 0), 0u);
    vlm::set_carpeta_programa("");
}
