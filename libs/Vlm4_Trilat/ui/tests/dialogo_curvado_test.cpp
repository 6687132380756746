// The contour dialog "Curvado:" answered through the scripted dialog service.
#include <gtest/gtest.h>

#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_Trilat/c_curvado1.h"
#include "libs/Vlm4_Trilat/c_triangulos1.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "libs/Vlm4_Trilat/f_curv_p.h"
#include "libs/Vlm4_Trilat/f_tri_p.h"
#include "libs/Vlm4_Trilat/ui/ventanas_trilat.h"
#include "platform/settings/settings.h"

namespace {
namespace ps = vlm::platform;

// Runs the real form and dialog code: Instala_Ventanas hooks the windows up, and the scripted
// service answers in place of a user. Saved settings are wiped first, so the defaults are known.
class DialogoCurvado : public ::testing::Test {
protected:
    void SetUp() override {
        ps::settings_delete_section("Velmora", "MDT Curvado");
        vlm::trilat::Instala_Ventanas();
    }
    void TearDown() override {
        // The window hooks are not part of the fixture and would stay set for later tests.
        Pon_Ventana_Curv_P(nullptr);
        Pon_Ventana_Tri_P(nullptr);
        vlm::trilat::Reinicia_Entorno();
    }
    struct Salida {
        double fina, maestra;
        std::int32_t cf, cm;
    };
    // Passes both intervals as 0 and the colours as 111 and 222. A test can then tell defaults
    // that were filled in, such as 1 and 5 for the intervals, from caller values that were left
    // alone.
    Salida pide(c_Curvado1& c, bool show, double zmax = 120, double zmin = 80) {
        Salida s{0, 0, 111, 222};
        c.Parametros_Curvado1(zmax, zmin, show, s.fina, s.maestra, s.cf, s.cm);
        return s;
    }
    vlm::Servicio_Guionado guion;
};

TEST_F(DialogoCurvado, WithoutShowTheCallerValuesAndSavedSettingsAreTaken) {
    vlm::Servicio_Guionado::Instala inst(guion);
    c_Curvado1 c;
    const Salida s = pide(c, false, 0, 80);
    EXPECT_TRUE(guion.prop_pedidas.empty());
    EXPECT_EQ(s.fina, 1.0);
    EXPECT_EQ(s.maestra, 5.0);
    EXPECT_EQ(s.cf, 111);
    EXPECT_EQ(s.cm, 222);
    EXPECT_EQ(c.Cota_Maxima, 5000.0);  // a maximum of 0 is used as 5000
    EXPECT_EQ(c.Segmentos, 5);
    EXPECT_TRUE(c.Ver_Formacion);
    EXPECT_FALSE(c.Suavizar);  // never saved: off
    EXPECT_FALSE(c.Cancelado_Dialogo);
}

TEST_F(DialogoCurvado, AcceptReadsCommaDecimalsClampsSegmentsAndRestoresColours) {
    vlm::Servicio_Guionado::Instala inst(guion);
    vlm::Servicio_Guionado::Respuesta_Prop r;
    // The keys are the row numbers of enum Fila in ventanas_trilat.cpp, counted from 1. Moving a
    // row there means changing them here.
    r.textos[3] = "0,5";  // Curvas Finas
    r.textos[4] = "2.5";  // Curvas Maestras
    r.textos[7] = "Si";   // Restaurar colores
    // Needed for the segments answer below: the dialog code reads that row only when smoothing is
    // on.
    r.textos[9] = "Si";   // Suavizar
    r.textos[10] = "15";  // segments
    guion.propiedades.push_back(r);
    c_Curvado1 c;
    const Salida s = pide(c, true);
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Curvado:");
    EXPECT_EQ(s.fina, 0.5);
    EXPECT_EQ(s.maestra, 2.5);
    // The restored colours win over the caller's 111 and 222, because the restore runs after the
    // colour rows are read.
    EXPECT_EQ(s.cf, 38088);
    EXPECT_EQ(s.cm, 11578544);
    EXPECT_EQ(c.Segmentos, 9);
    EXPECT_TRUE(c.Suavizar);
    EXPECT_TRUE(c.Aceptado);
    // What is saved is the clamped 9, not the 15 that was typed.
    EXPECT_EQ(ps::settings_get("Velmora", "MDT Curvado", "Segmentos").value_or(""), "9");
    EXPECT_EQ(ps::settings_get("Velmora", "MDT Curvado", "Alineacion").value_or(""), "1");
}

// Intervals with digits beyond the three the rows show: accepted as shown
// they keep them; a row typed into takes what was typed.
TEST_F(DialogoCurvado, AcceptLeavesAnIntervalShownUntouchedAsItWas) {
    vlm::Servicio_Guionado::Instala inst(guion);
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[4] = "2,5";  // Curvas Maestras
    guion.propiedades.push_back(r);
    c_Curvado1 c;
    // Called without pide, which always passes 0 for the intervals. Only row 4 is answered, so
    // 0.2501234 must come back with all its digits although its row shows three decimals, while
    // 5.0004567 gives way to the typed 2,5.
    Salida s{0.2501234, 5.0004567, 111, 222};
    double zmax = 120, zmin = 80;
    bool show = true;
    c.Parametros_Curvado1(zmax, zmin, show, s.fina, s.maestra, s.cf, s.cm);
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(s.fina, 0.2501234);
    EXPECT_EQ(s.maestra, 2.5);
}

TEST_F(DialogoCurvado, CancelAndTheCloseBoxBothCancelTheComputation) {
    for (vlm::Cierre cierre : {vlm::Cierre::Cancelar, vlm::Cierre::Ventana}) {
        // A new service for each pass, so that an answer queued for one way of closing cannot
        // reach the other.
        vlm::Servicio_Guionado g;
        vlm::Servicio_Guionado::Instala inst(g);
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.cierre = cierre;
        r.textos[3] = "7";
        g.propiedades.push_back(r);
        c_Curvado1 c;
        const Salida s = pide(c, true);
        EXPECT_EQ(s.fina, 1.0) << "typed values are not taken";
        EXPECT_TRUE(c.Cancelado_Dialogo);
        VArray<double> X, Y, Z;
        VArray<std::int32_t> V;
        bool cancela = false;
        // The cancelled dialog leaves its state in c, so the computation has to run on the same
        // object to report Cancelado.
        c.Curvado_calcula1(0, X, Y, Z, 5, V, V, V, cancela);
        EXPECT_TRUE(cancela);
        EXPECT_EQ(c.Resultado(), Fin_Curvado::Cancelado);
    }
}

TEST_F(DialogoCurvado, TriangulationDialogSavesTheSideAndTheCloseBoxCancels) {
    // The two blocks below depend on their order: the first accepts and saves a side of 35.5, the
    // second types 5, closes the window and must still find 35.5. Wiping the section only here
    // keeps that value alive between them.
    ps::settings_delete_section("Velmora", "MDT Triangulación");
    {
        vlm::Servicio_Guionado g;
        vlm::Servicio_Guionado::Instala inst(g);
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[1] = "35,5";
        r.textos[6] = "Si";
        r.colores[2] = 255;
        g.propiedades.push_back(r);
        c_Triangulos1 c;
        // cancela starts true here and false in the second block, the opposite of what each
        // expects.
        bool show = true, cancela = true, formacion = true;
        std::int32_t color = 0;
        c.Parametros_Triangulacion4(120, 80, show, cancela, color, &formacion, nullptr, 81, 100, 3);
        ASSERT_EQ(g.prop_pedidas.size(), 1u);
        EXPECT_EQ(g.prop_pedidas[0].titulo, "Cálculo del MDT- Triangulación:");
        EXPECT_FALSE(cancela);
        EXPECT_EQ(c.DistMax, 35.5);
        EXPECT_EQ(c.DistMaxR, 35.5);
        EXPECT_EQ(color, 255);
        EXPECT_EQ(vlm::trilat::Sin_Cota_Cero(), 1);
        // The zero-height flag lives outside c, so it would carry over into the second block if
        // Anula did not clear it.
        c.Anula();
        EXPECT_EQ(vlm::trilat::Sin_Cota_Cero(), 0);
    }
    {
        vlm::Servicio_Guionado g;
        vlm::Servicio_Guionado::Instala inst(g);
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.cierre = vlm::Cierre::Ventana;
        r.textos[1] = "5";
        g.propiedades.push_back(r);
        c_Triangulos1 c;
        bool show = true, cancela = false;
        std::int32_t color = 0;
        c.Parametros_Triangulacion4(120, 80, show, cancela, color);
        EXPECT_TRUE(cancela);
        EXPECT_EQ(c.DistMax, 35.5) << "the saved side is kept";
    }
}

TEST(FormaCurvado, SegmentBoxAndSmoothingSwitch) {
    f_Curv_P f;
    // One value above the range, one below and one inside: 15 becomes 9, 0 becomes 1 and 4 stays.
    for (auto [t, r] : std::vector<std::pair<const char*, const char*>>{{"15", "9"}, {"0", "1"}, {"4", "4"}}) {
        f.txtsegment = t;
        f.txtsegment_Change();
        EXPECT_EQ(f.txtsegment, r) << t;
    }
    // The test sets the field and then calls its handler, as muestra does, because the enabled
    // state of the segments box is settled in the handler.
    f.chkcurvAli = 0;
    f.chkcurvAli_Click();
    EXPECT_FALSE(f.txtsegment_Enabled);
    f.chkcurvAli = 1;
    f.chkcurvAli_Click();
    EXPECT_TRUE(f.txtsegment_Enabled);
}

}  // namespace

namespace {
// No answer is queued, so the picker counts as cancelled. The request it recorded still shows
// which colour was offered, and A_ColorM must keep that colour.
TEST(FormaCurvadoColores, ThePickerPreselectsTheButtonsColour) {
    vlm::Servicio_Guionado g;
    vlm::Servicio_Guionado::Instala inst(g);
    f_Curv_P f;
    f.cmbColorM = 4321;
    f.A_ColorM = 4321;
    f.cmbColorM_Click();  // cancelled: the preselection stays
    ASSERT_EQ(g.colores_pedidos.size(), 1u);
    EXPECT_EQ(g.colores_pedidos[0].titulo, "Color curvas maestras:");
    EXPECT_EQ(g.colores_pedidos[0].preseleccion, 4321);
    EXPECT_EQ(f.A_ColorM, 4321);
}
}  // namespace
