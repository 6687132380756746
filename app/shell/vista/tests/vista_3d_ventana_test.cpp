// The 3D indicators of the drawing area: entering the view shows the axes
// and the orbit ring where the view placed them, an orbit drag shows the
// centre marker, leaving hides them all; the 3D command latches its button.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/barras/botones_qt.h"
#include "app/core/model/estado.h"
#include "app/core/model/tests/comun.h"
#include "app/core/servicios/vista.h"
#include "app/render/servicios_render.h"
#include "app/render/vista_3d.h"
#include "app/render/vista_3d_control.h"
#include "app/shell/vista/vista_3d_ventana.h"
#include "app/shell/vista/vista_caja.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

namespace r = vlm::render;

namespace {

bool verde_puro(QRgb c) { return qRed(c) == 0 && qGreen(c) == 255 && qBlue(c) == 0; }
bool azul_puro(QRgb c) { return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 255; }

struct Indicadores : vlm::test_modelo::ModeloDibujo {
    vlm::test::FreshProfile perfil;
    std::unique_ptr<vlm::Vista_Caja> caja;
    void SetUp() override {
        ModeloDibujo::SetUp();
        r::Servicios_Render_Reinicia();
        r::Vista_3D_Reinicia();
        r::En3D = {};
        vlm::Indicadores_3D_Reinicia();
        caja = std::make_unique<vlm::Vista_Caja>();
        caja->resize(400, 300);
        caja->Instala();
        // The redraw's 3D step, as the full redraw runs it after painting.
        vlm::servicio_vista().Dibuja_Entidades = [] { r::En3D_Tras_Redibujo(); };
        // The zoom to extents keeps the view's record and redraws.
        vlm::servicio_vista().Zoom_Extensiones = [] { vlm::servicio_vista().Dibuja_Entidades(); };
        vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 10);  // (k, 10k, 100 + k)
        auto& z = Dibujo_Actual.Zm;
        z.EE = 0.5, z.Ox = -100, z.oY = -50, z.DrawY = 300, z.Def_Vert = 1;
        z.PasaMaxMin = VTrue;
        z.MinX = 1, z.MaxX = 10, z.MinY = 10, z.MaxY = 100, z.MinZ = 101, z.MaxZ = 110;
    }
    void TearDown() override {
        r::Vista_3D_Reinicia();
        r::En3D = {};
        vlm::Indicadores_3D_Reinicia();
        r::Servicios_Render_Reinicia();
        caja.reset();
        ModeloDibujo::TearDown();
    }
    QImage imagen() const { return caja->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(Indicadores, EnterShowsAxesAndRingWhereTheViewPlacedThemLeaveHidesThem) {
    const auto& s = vlm::Indicadores_3D;
    const QImage plano = imagen();
    r::Vision_3D_Conmuta(1);
    ASSERT_TRUE(Vista_3D.Activa);

    // The hooks' values are what the view computes.
    ASSERT_TRUE(s.Ejes.Visible);
    const r::t_Ejes_3D e = r::Ejes_3D();
    for (int k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(s.Ejes.O[k], e.O[k]);
        EXPECT_DOUBLE_EQ(s.Ejes.X[k], e.X[k]);
        EXPECT_DOUBLE_EQ(s.Ejes.Z[k], e.Z[k]);
        EXPECT_DOUBLE_EQ(s.Ejes.Centro[k], e.Centro[k]);
    }
    ASSERT_TRUE(s.Anillo.Visible);
    EXPECT_EQ(s.Anillo.Left, 400 - 80 - 15);
    EXPECT_EQ(s.Anillo.Top, 15);
    EXPECT_FALSE(s.Lupa_Visible);

    // Painted there: the ring's left edge green, its inside not; the X axis
    // green and the Z axis blue half-way along.
    QImage img = imagen();
    EXPECT_TRUE(verde_puro(img.pixel(305, 55)));
    EXPECT_FALSE(verde_puro(img.pixel(345, 55)));
    auto medio = [&](const double* fin) {
        return QPoint(static_cast<int>((s.Ejes.O[0] + fin[0]) / 2), static_cast<int>((s.Ejes.O[1] + fin[1]) / 2));
    };
    const QPoint mx = medio(s.Ejes.X), mz = medio(s.Ejes.Z);
    ASSERT_TRUE(img.rect().contains(mx) && img.rect().contains(mz)) << mx.x() << "," << mx.y();
    EXPECT_TRUE(verde_puro(img.pixel(mx)));
    EXPECT_TRUE(azul_puro(img.pixel(mz)));

    // An orbit drag shows the centre marker where the axes step put it.
    r::Orbita_3D_Inicia(100, 100);
    r::Orbita_3D_Arrastra(60, 130);
    ASSERT_TRUE(s.Lupa_Visible);
    const r::t_Ejes_3D tras = r::Ejes_3D();
    EXPECT_DOUBLE_EQ(s.Ejes.Centro[0], tras.Centro[0]);
    img = imagen();
    const QPoint c(static_cast<int>(s.Ejes.Centro[0]) + 8, static_cast<int>(s.Ejes.Centro[1]) + 8);
    ASSERT_TRUE(img.rect().contains(c));
    EXPECT_EQ(qGreen(img.pixel(c)), 255);
    EXPECT_NE(img.pixel(c), plano.pixel(c));
    r::Orbita_3D_Suelta();

    // Leaving hides axes, ring and marker; the area shows the plan again.
    r::Vision_3D_Conmuta(0);
    ASSERT_FALSE(Vista_3D.Activa);
    EXPECT_FALSE(s.Ejes.Visible);
    EXPECT_FALSE(s.Anillo.Visible);
    EXPECT_FALSE(s.Lupa_Visible);
    img = imagen();
    EXPECT_EQ(img.pixel(305, 55), plano.pixel(305, 55));
    EXPECT_EQ(img.pixel(mx), plano.pixel(mx));
    EXPECT_EQ(img.pixel(c), plano.pixel(c));
}

TEST_F(Indicadores, AxesSwitchAndOrbitOffHideTheirOwnOverlays) {
    const auto& s = vlm::Indicadores_3D;
    r::Vision_3D_Conmuta(1);
    ASSERT_TRUE(Vista_3D.Activa);
    r::En3D_Ejes_Conmuta();
    EXPECT_FALSE(s.Ejes.Visible);
    EXPECT_TRUE(s.Anillo.Visible);
    r::En3D_Orbita_Conmuta(-1);
    EXPECT_FALSE(s.Anillo.Visible);
    EXPECT_FALSE(s.Lupa_Visible);
    r::En3D_Ejes_Conmuta();
    EXPECT_TRUE(s.Ejes.Visible);
    r::Vision_3D_Conmuta(0);
    EXPECT_FALSE(s.Ejes.Visible);
}

// A project started afresh while the 3D view was on (a test's end, as the
// next one begins) leaves no axes, ring or marker painted over the plan.
TEST_F(Indicadores, AFreshStartLeavesNoneOverThePlan) {
    const auto& s = vlm::Indicadores_3D;
    auto tintes = [&] {
        const QImage img = imagen();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += verde_puro(img.pixel(x, y)) || azul_puro(img.pixel(x, y));
        return n;
    };
    r::Vision_3D_Conmuta(1);
    ASSERT_TRUE(Vista_3D.Activa);
    ASSERT_TRUE(s.Ejes.Visible && s.Anillo.Visible);
    ASSERT_GT(tintes(), 0);
    vlm::Estado_Reinicia();
    EXPECT_FALSE(s.Ejes.Visible);
    EXPECT_FALSE(s.Anillo.Visible);
    EXPECT_FALSE(s.Lupa_Visible);
    EXPECT_EQ(tintes(), 0);
}

TEST_F(Indicadores, TheCommandLatchesItsButtonsAndLeavingReleasesThem) {
    QWidget marco;
    vlm::barras::Botones_IcoN barra(marco, "IcoH", 0, 0);
    barra.Crea(3);
    barra.Prop(1, 0, "6011", "", false, "");
    barra.Prop(2, 15, "8803", "Abrir 3D", false, "");
    barra.Prop(3, 0, "6011", "", false, "");
    vlm::Instala_Botones_Engancha(
        [&barra](const std::string& codigo, bool si) { vlm::Botones_Engancha(barra, codigo, si); });
    r::Vision_3D_Conmuta(1);
    ASSERT_TRUE(Vista_3D.Activa);
    EXPECT_EQ(barra.boton(1)->fijado(), 1);
    EXPECT_EQ(barra.boton(3)->fijado(), 1);
    EXPECT_EQ(barra.boton(2)->fijado(), 0);
    r::Vision_3D_Conmuta(0);
    EXPECT_EQ(barra.boton(1)->fijado(), 0);
    EXPECT_EQ(barra.boton(3)->fijado(), 0);
    // A refused entry (too few points) latches nothing.
    vlm::platform::DialogosGuionados d;
    vlm::platform::DialogosGuionados::Instala inst(d);
    Dibujo_Actual.Pt.nPtos = 2;
    r::Vision_3D_Conmuta(1);
    EXPECT_FALSE(Vista_3D.Activa);
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].prompt, "No hay puntos suficientes, mínimo 3 puntos");
    EXPECT_EQ(barra.boton(1)->fijado(), 0);
}

TEST_F(Indicadores, TheSwitchButtonsCaptionFollowsTheView) {
    QWidget marco;
    vlm::barras::Botones_IcoN barra(marco, "IcoH", 0, 0);
    barra.Crea(2);
    barra.Prop(1, 0, "8803", "", false, "");
    barra.Prop(2, 0, "6011", "", false, "");
    vlm::Botones_3D_Rotula(barra, true);
    EXPECT_EQ(barra.boton(1)->Infomacion.toStdString(), "8861");
    EXPECT_EQ(barra.boton(1)->Texto().toStdString(), "Cerrar 3D");
    EXPECT_EQ(barra.Tipo(1), 15);
    EXPECT_EQ(barra.boton(2)->Infomacion.toStdString(), "6011");
    vlm::Botones_3D_Rotula(barra, true);  // already on: unchanged
    EXPECT_EQ(barra.boton(1)->Infomacion.toStdString(), "8861");
    vlm::Botones_3D_Rotula(barra, false);
    EXPECT_EQ(barra.boton(1)->Infomacion.toStdString(), "8803");
    EXPECT_EQ(barra.boton(1)->Texto().toStdString(), "Abrir 3D");
}

}  // namespace
