// The data band of a contracted profile view, as the user reaches it: the
// linear work's panel over a longitudinal drawing, its first button clicked,
// the view's redraw painting the tinted band with a station line and the
// figures at each cross-section of the current axis; the second button drops
// the grade line chosen after the user's OK; the switch left of them shows
// or hides the side entity panel.
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "app/core/entities/puntos.h"
#include "app/core/model/borra.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/roads/alineacion/panel_obra.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/shell/tests/programa_comun.h"

namespace {

struct Banda_Programa : Programa_Fixture {
    std::int32_t longitudinal = 0;

    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        vlm::roads::Obra_Reinicia();  // no axis chosen yet: the band is of axis 1
        Vista_Estado.Perfil_Contraido = false;
        // Cross-sections of axis 1 at 0, 40 and 100, and two of axis 2 that the band ignores.
        const struct {
            std::int32_t eje;
            double pk, zeje, zterr;
        } secciones[] = {{1, 0, 100, 99}, {2, 20, 7, 7}, {1, 40, 102, 103.5}, {2, 60, 7, 7}, {1, 100, 101, 100}};
        for (const auto& s : secciones) {
            const std::int32_t n = ++Dibujos.N;
            Dibujos.D.ReDimPreserve(n);
            auto& r = Dibujos.D[static_cast<std::size_t>(n)];
            r = u_Velmora1{};
            r.CLASE = "PERFIL";
            r.Nombre = "PK " + std::to_string(static_cast<int>(s.pk));
            r.Cb.CLASE = s.eje;
            r.Cb.Pk = s.pk, r.Cb.ZEje = s.zeje, r.Cb.ZTerr = s.zterr;
        }
        Velmora_Haz();
        Crear("LONGITUDINAL", "Rasante Eje 1");
        Borra_Todo();
        longitudinal = Dibujos.a;
        for (auto [x, y] : {std::pair{0.0, 100.0}, {40.0, 102.0}, {100.0, 101.0}}) Ptos_crea_uno_NXYZC("", x, y, 0, "", 0);
        VArray<std::int32_t> v;
        v.ReDim(3);
        for (int i = 1; i <= 3; ++i) v[static_cast<std::size_t>(i)] = Dibujo_Actual.Pt.nPtos - 3 + i;
        Pol_crea_Indices(3, v);
        Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)].Ver[0] = -400;
        Dibujo_Actual.Pols.DibujaPol = 1;
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        pinta();
    }
    void TearDown() override {
        Vista_Estado.Perfil_Contraido = false;
        Programa_Fixture::TearDown();
    }
    QToolButton* boton(const char* nombre) { return w->FraPDF->findChild<QToolButton*>(nombre); }
};

TEST_F(Banda_Programa, ElBotonDelPanelContraeLaVistaYDibujaLaBandaDeLasSecciones) {
    const QImage sin = imagen();
    ASSERT_FALSE(sin.isNull());
    auto* contraer = boton("IcoN1_1");
    ASSERT_NE(contraer, nullptr);
    ASSERT_TRUE(contraer->isVisible());
    vlm::test::clic(contraer, Qt::LeftButton);
    pinta();
    ASSERT_TRUE(Vista_Estado.Perfil_Contraido);
    const QImage con = imagen();
    const int H = con.height();
    // The tinted strip of four rows along the bottom: 335 pixels of it changed.
    int cambiadas = 0;
    for (int y = H - 330; y < H - 5; y += 5) cambiadas += con.pixel(con.width() / 2 + 7, y) != sin.pixel(con.width() / 2 + 7, y);
    EXPECT_GT(cambiadas, 50);
    // A white station line at each section of axis 1, none at those of axis 2.
    auto blanca = [&](double pk) {
        const int x = vlm::Pantalla_X(pk);
        int n = 0;
        for (int y = H - 320; y < H - 40; ++y) n += (con.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        return n;
    };
    for (double pk : {0.0, 40.0, 100.0}) EXPECT_GT(blanca(pk), 150) << pk;
    for (double pk : {20.0, 60.0}) EXPECT_LT(blanca(pk), 100) << pk;
    // The difference of the section at 40 (grade below the terrain) in green, of 100 in red.
    auto hay_color = [&](double pk, QRgb c) {
        const int x = vlm::Pantalla_X(pk);
        for (int y = H - 320; y < H - 230; ++y)
            for (int dx = -18; dx <= 2; ++dx)
                if (con.valid(x + dx, y) && (con.pixel(x + dx, y) & 0xFFFFFF) == (c & 0xFFFFFF)) return true;
        return false;
    };
    EXPECT_TRUE(hay_color(40, qRgb(0, 255, 0)));
    EXPECT_TRUE(hay_color(100, qRgb(255, 0, 0)));
    // Clicked again, the band goes.
    vlm::test::clic(contraer, Qt::LeftButton);
    pinta();
    EXPECT_FALSE(Vista_Estado.Perfil_Contraido);
}

TEST_F(Banda_Programa, ElSegundoBotonAnulaLaRasanteTrasElOK) {
    auto* anula = boton("IcoN1_2");
    ASSERT_NE(anula, nullptr);
    auto tipo = [] { return Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)].Ver[0]; };
    guion.cajas.respuestas.push_front(vlm::platform::resp::Cancel);
    vlm::test::clic(anula, Qt::LeftButton);
    pinta();
    EXPECT_EQ(tipo(), -400);
    EXPECT_TRUE(mensaje_visto("¿Quienes anular la selección de la Rasante ?"));
    guion.cajas.respuestas.push_front(vlm::platform::resp::OK);
    vlm::test::clic(anula, Qt::LeftButton);
    pinta();
    EXPECT_EQ(tipo(), 0);
}

// Out of a plan the panel's switch hides the side panel and shows it again;
// over a plan (an isolated platform's panel) it is not offered and a click
// changes nothing.
TEST_F(Banda_Programa, ElInterruptorDelPanelMuestraUOcultaElPanelLateral) {
    auto* lateral = boton("IcoN1_0");
    ASSERT_NE(lateral, nullptr);
    ASSERT_TRUE(lateral->isVisible());
    const bool antes = w->fraLateral->isVisible();
    for (bool esperado : {!antes, antes}) {
        vlm::test::clic(lateral, Qt::LeftButton);
        pinta();
        EXPECT_EQ(w->fraLateral->isVisible(), esperado);
        EXPECT_EQ(w->Lateral_Visible, esperado);
    }
    Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE = "PLANTA";
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)].Ver[0] = -4001;
    const std::int32_t n = ++Dibujos.N;
    Dibujos.D.ReDimPreserve(n);
    Dibujos.D[static_cast<std::size_t>(n)] = u_Velmora1{};
    Dibujos.D[static_cast<std::size_t>(n)].Nombre = "Plataforma_Aislada";
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    ASSERT_TRUE(w->FraPDF->isVisible());
    EXPECT_EQ(w->FraPDF->findChild<QLabel*>("labPDF")->text().toStdString(), "On");
    EXPECT_FALSE(lateral->isVisible());
    const bool abierto = vlm::roads::Pdef_Abierto();
    lateral->click();
    pinta();
    EXPECT_EQ(w->fraLateral->isVisible(), antes);
    EXPECT_EQ(vlm::roads::Pdef_Abierto(), abierto);
    EXPECT_TRUE(w->FraPDF->isVisible());
}

}  // namespace
