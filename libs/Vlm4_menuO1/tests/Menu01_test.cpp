#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <string>

#include "vlm_test/clic.h"
#include "common/registro.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "platform/dialogs/dialogos_guion.h"

namespace {
// Waits for the 5 ms timers, with a hard bound.
void espera_timers() { QTest::qWait(40); }
// Waits until the spy has n signals (a loaded machine can delay the timers well past 40 ms), then lets any
// further timer run so extra signals would show.
void espera_señales(const QSignalSpy& s, int n) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.count() >= n; }, 5000)) << "signals: " << s.count() << " of " << n;
    espera_timers();
}
}  // namespace

TEST(Menu01, CreacionYTitulos) {
    Menu01 m;
    QSignalSpy act(&m, &Menu01::MenuAct1), mov(&m, &Menu01::MouseMove1);
    espera_señales(act, 1);
    ASSERT_EQ(act.count(), 1);
    EXPECT_EQ(act[0][0].toInt(), 0);
    ASSERT_EQ(mov.count(), 1);
    EXPECT_EQ(mov[0][0].toInt(), 0);
    EXPECT_EQ(mov[0][1].toInt(), 4560);
    EXPECT_EQ(m.pestaña(3).fondo, 8355711);  // no colours stored: grey

    std::string a = "Archivo", b = "Ver", q = "?";
    m.Nombres1(1, a);
    m.Nombres1(2, b);
    EXPECT_EQ(m.pestaña(1).left, 60);
    EXPECT_EQ(m.pestaña(2).left, 60 + m.pestaña(1).width + 20);
    EXPECT_EQ(m.pestaña(1).top, 60);
    EXPECT_EQ(m.pestaña(1).height, 500);
    m.Nombres1(14, q);
    EXPECT_EQ(q, " ? ");
    EXPECT_EQ(m.pestaña(14).caption, "   ?   ");
    EXPECT_EQ(m.Ancho1(), std::lround(m.pestaña(16).left + m.pestaña(16).width + 360));
    // Titles wide enough to carry tab 14 past tab 16: the row ends after it.
    for (int i = 3; i <= 14; ++i) {
        std::string largo = "Grupo muy largo " + std::to_string(i);
        m.Nombres1(i, largo);
    }
    const auto& ultima = m.pestaña(14);
    ASSERT_GT(ultima.left + ultima.width, m.pestaña(16).left + m.pestaña(16).width);
    EXPECT_EQ(m.Ancho1(), std::lround(ultima.left + ultima.width + 360));

    vlm::platform::DialogosGuionados d;
    vlm::platform::DialogosGuionados::Instala inst(d);
    std::string x = "X";
    m.Nombres1(17, x);
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].prompt.rfind("*Nombres - Error nº 9", 0), 0u);
}

TEST(Menu01, PunteroClicYModoPulsado) {
    Menu01 m;
    m.resize(800, 30);
    m.show();
    espera_timers();
    QSignalSpy act(&m, &Menu01::MenuAct1), mov(&m, &Menu01::MouseMove1), menup(&m, &Menu01::MenuP1),
        clic(&m, &Menu01::Clic1), dbl(&m, &Menu01::DbClic1);

    QTest::mouseMove(m.etiqueta(3), QPoint(3, 3));
    espera_señales(act, 1);
    ASSERT_EQ(act.count(), 1);
    EXPECT_EQ(act[0][0].toInt(), 3);
    EXPECT_EQ(mov.count(), 1);
    EXPECT_EQ(menup.count(), 0);  // pressed mode off
    EXPECT_EQ(m.Seleccion1(), 3);
    EXPECT_EQ(m.pestaña(3).fondo, 16776960);

    // The active tab raises nothing.
    QTest::mouseMove(m.etiqueta(3), QPoint(4, 4));
    espera_timers();
    EXPECT_EQ(act.count(), 1);

    EXPECT_FALSE(m.Pulsar1(true));
    QTest::mouseMove(m.etiqueta(5), QPoint(3, 3));
    espera_señales(menup, 1);
    ASSERT_EQ(menup.count(), 1);
    EXPECT_EQ(menup[0][0].toInt(), 5);
    EXPECT_EQ(menup[0][1].toInt(), std::lround(m.pestaña(5).left));

    vlm::test::clic(m.etiqueta(4), Qt::LeftButton);
    ASSERT_EQ(clic.count(), 1);
    EXPECT_EQ(clic[0][0].toInt(), 4);
    EXPECT_EQ(m.pestaña(4).fondo, 12566463);
    vlm::test::doble_clic(m.etiqueta(4), Qt::LeftButton);
    EXPECT_EQ(dbl.count(), 1);

    m.aMarcaIconos1(6);
    EXPECT_TRUE(m.pestaña(6).borde);
    EXPECT_FALSE(m.pestaña(1).borde);
    m.aMarcaIconos1(17);
    for (int i = 1; i <= 16; ++i) EXPECT_FALSE(m.pestaña(i).borde);

    m.Bloquear1(false);
    EXPECT_EQ(m.Seleccion1(), 0);
    vlm::test::clic(m.etiqueta(4), Qt::LeftButton);
    EXPECT_EQ(clic.count(), 1);
    m.Bloquear1(true);
    vlm::test::clic(m.etiqueta(4), Qt::LeftButton);
    EXPECT_EQ(clic.count(), 2);
}

TEST(Menu01, ColorMalGuardadoSoloAfectaASuClave) {
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Texto", std::string_view("azul"));
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Fondo", std::string_view("255"));
    Menu01 m;
    EXPECT_EQ(m.colores().Menu, 8355711);
    EXPECT_EQ(m.colores().Texto, 8388608);
    EXPECT_EQ(m.colores().Fondo, 255);
    EXPECT_EQ(m.colores().Señalado, 16776960);
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Texto", std::string_view("8388608"));
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Fondo", std::string_view("12566463"));
}

TEST(Menu01, GuardaTodoRechazaUnFicheroDañado) {
    vlm::platform::DialogosGuionados d;
    vlm::platform::DialogosGuionados::Instala inst(d);
    Menu01 m;
    EXPECT_TRUE(m.Guarda_todo1(std::string(VLM_TEST_DATA) + "/ejemplo.txt"));
    EXPECT_FALSE(m.Guarda_todo1("/no/existe.txt"));
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].prompt.rfind("Guarda_todo - Error nº 53", 0), 0u);
    T_menu01 copia;
    m.A_Ver_Menu1(copia);
    EXPECT_EQ(copia.Frm[1].Nombre, "Archivo");  // the previous table stays
}

// A row of titled tabs given less room than it takes narrows, down to the
// room or to one blank a side of each title, never further; swept across
// every room from ample to none, the row's width never grows as the room
// shrinks, fits wherever it can, the tabs stay in order without overlapping
// and each title stays whole; ample room again gives the tabs their width.
TEST(Menu01, UnaFilaSinSitioEstrechaSusPestañasSinCortarSusTitulos) {
    Menu01 m;
    const char* titulos[] = {"Fichier", "Affichage", "Points", "Polylignes", "Textes", "Calques", "Outils", "MNT",
                             "Courbes de niveau", "Profils", "Projet", "Autocad", "3D", "?"};
    for (int i = 1; i <= 14; ++i) {
        std::string t = titulos[i - 1];
        m.Nombres1(i, t);
    }
    const double t = 1440.0 / m.logicalDpiX();
    const int entera = m.Ancho1();
    std::array<double, 15> anchos{};
    for (int i = 1; i <= 14; ++i) anchos[i] = m.pestaña(i).width;
    // The least the row can take: each tab less three blanks of its own four.
    const double blanco = m.etiqueta(1)->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * t;
    double minima = 60;
    for (int i = 1; i <= 14; ++i) minima += anchos[i] - 3 * blanco + 20;
    minima = std::max(minima, m.pestaña(16).left + m.pestaña(16).width);  // tab 16 ends the row at the least
    int antes = entera;
    for (int sitio = entera + 600; sitio >= 0; sitio -= 7) {
        SCOPED_TRACE(sitio);
        m.Cabe1(sitio);
        const int ancho = m.Ancho1();
        EXPECT_LE(ancho, antes);
        if (sitio >= entera) {
            EXPECT_EQ(ancho, entera);
        }
        if (sitio >= minima + 360 + 14 * t) {
            EXPECT_LE(ancho, sitio);
        }
        for (int i = 1; i <= 14; ++i) {
            const auto& p = m.pestaña(i);
            EXPECT_GE(p.width + 1, anchos[i] - 3 * blanco - 14 * t) << i;
            EXPECT_LE(p.width, anchos[i]) << i;
            const QLabel* l = m.etiqueta(i);
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text().trimmed())) << "title cut: " << titulos[i - 1];
            if (i > 1) {
                EXPECT_GE(p.left, m.pestaña(i - 1).left + m.pestaña(i - 1).width) << i;
            }
        }
        antes = ancho;
    }
    m.Cabe1(entera + 1000);
    EXPECT_EQ(m.Ancho1(), entera);
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(m.pestaña(i).width, anchos[i]) << i;
}
