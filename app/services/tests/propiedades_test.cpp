/*
 * Runs the property dialogs of the grid, the triangle mesh, the contours and the autosave interval
 * with scripted answers, and the web page openers with a recording shell. Each dialog test queues
 * an R in dlg.propiedades, whose texts, chosen items and colours are pairs of row number and
 * value, and then calls the dialog procedure. The expectations compare the request kept in
 * dlg.prop_pedidas, the rows read through fila and the fields of the global Dibujo_Actual. An
 * answer has to be queued before the call that consumes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/services/propiedades.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "platform/shell/shell_grabador.h"
#include "vlm_test/support.h"
#include "app/services/tests/dialogos_fixture.h"

using namespace vlm;
using R = Servicio_Guionado::Respuesta_Prop;

namespace {

using Dialogos = test_servicios::Dialogos_Base;

TEST_F(Dialogos, CuadriculaDeVistaFilasACampos) {
    // A reference into the global drawing, so the expectations below read what the dialog wrote
    // and not a copy.
    auto& c = Dibujo_Actual.Cua;
    c.IntervH = 25;
    c.IntervV = 0;
    c.TipoMarca = 2;
    c.DecimalesText = 9;  // not listed: first entry
    // Starts away from zero, so the 0 expected at the end shows that the answer of row 13 was
    // really written.
    c.añadir_Arri = 4;
    c.ControlAutomat = 1;
    R r;
    // Row 5 carries the horizontal spacing with a decimal comma, so "12,5" must arrive as 12.5;
    // the "Si" and "No" rows become 1 and 0.
    r.textos = {{5, "12,5"}, {6, "40"}, {1, "Si"}, {8, "No"}};
    // Two conventions meet here: the mark type stores the item number itself (item 3 gives 3),
    // while decimals and margins count from zero (item 3 gives 2 decimals, item 16 gives a margin
    // of 15).
    r.elegidos = {{3, 3}, {9, 3}, {11, 16}, {13, 1}};
    r.colores = {{2, 255}};
    dlg.propiedades.push_back(r);
    Propiedades_cuadricula();
    ASSERT_EQ(dlg.prop_pedidas.size(), 1u);
    EXPECT_EQ(dlg.prop_pedidas[0].titulo, "Cuadrícula:");
    EXPECT_EQ(dlg.prop_pedidas[0].nfilas, 14);
    EXPECT_TRUE(Propiedades_Aceptadas);
    EXPECT_EQ(c.IntervH, 12.5);
    EXPECT_EQ(c.IntervV, 40);
    EXPECT_EQ(c.DibujarCuadricula, 1);
    EXPECT_EQ(c.DibujarTextos, 0);
    // One colour answer, on row 2, is expected in both the lines and the texts.
    EXPECT_EQ(c.ColorLineas, 255);
    EXPECT_EQ(c.ColorTextos, 255);
    EXPECT_EQ(c.TipoMarca, 3);
    EXPECT_EQ(c.DecimalesText, 2);
    EXPECT_EQ(c.añadir_Iqui, 15);
    EXPECT_EQ(c.añadir_Arri, 0);
    EXPECT_EQ(c.ControlAutomat, 0);
}

// Covers both ways of leaving without accepting, the cancel button and closing the window, since
// each must leave the intervals alone.
TEST_F(Dialogos, CuadriculaCancelarOCerrarNoCambiaSusIntervalos) {
    for (Cierre ci : {Cierre::Cancelar, Cierre::Ventana}) {
        Estado_Reinicia();
        auto& c = Dibujo_Actual.Cua;
        c.IntervH = 250;
        c.IntervV = 0;
        c.ControlAutomat = 1;
        // Set to true beforehand, so the false expected below proves that the dialog itself lowers
        // the flag.
        Propiedades_Aceptadas = true;
        R r;
        r.cierre = ci;
        r.textos = {{5, "1"}};
        dlg.propiedades.push_back(r);
        Propiedades_cuadricula();
        EXPECT_FALSE(Propiedades_Aceptadas);
        EXPECT_EQ(c.IntervH, 250);
        EXPECT_EQ(c.IntervV, 0) << "0 means the horizontal spacing, shown, not written";
        EXPECT_EQ(c.ControlAutomat, 0) << "opening clears a pending add";
        // The creation dialog shows the spacing capped at 100; cancelled, the
        // drawing keeps its own.
        dlg.propiedades.push_back(r);
        Crear_cuadricula();
        EXPECT_EQ(c.IntervH, 250);
        EXPECT_EQ(c.IntervV, 0);
        // Getting the "?" fallback back shows that a cancelled creation stores no layer name in
        // the settings.
        EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Cuadricula", "Capa", "?"), "?");
    }
    // Accepted as shown, the grid takes the intervals it showed.
    auto& c = Dibujo_Actual.Cua;
    // The state is still that of the last pass, 250 horizontal and 0 vertical. The empty answer
    // accepts: 250 is cut to 100, and the 0 takes the horizontal spacing as shown, so both end at
    // 100.
    dlg.propiedades.push_back(R{});
    Crear_cuadricula();
    EXPECT_TRUE(Propiedades_Aceptadas);
    EXPECT_EQ(c.IntervH, 100);
    EXPECT_EQ(c.IntervV, 100);
}

// A bad horizontal spacing must stop the whole dialog: one message, no acceptance and the grid
// fields as they were, even though the scripted answer does not cancel.
TEST_F(Dialogos, IntervalosNoPositivosSeRechazanEnAmbosDialogos) {
    for (const char* malo : {"0", "-5", "abc"}) {
        SCOPED_TRACE(malo);
        for (int dialogo = 0; dialogo < 2; ++dialogo) {
            Estado_Reinicia();
            auto& c = Dibujo_Actual.Cua;
            c.IntervH = 10;
            c.IntervV = 20;
            c.DibujarCuadricula = 1;
            R r;
            // The same field sits on row 5 of the properties dialog and on row 7 of the creation
            // dialog.
            r.textos = {{dialogo == 0 ? 5 : 7, malo}};
            dlg.propiedades.push_back(r);
            // Drops the messages of earlier passes, so the single call expected below belongs to
            // this dialog.
            dlg.cajas.llamadas.clear();
            if (dialogo == 0) Propiedades_cuadricula();
            else Crear_cuadricula();
            EXPECT_EQ(c.IntervH, 10);
            EXPECT_EQ(c.IntervV, 20);
            EXPECT_EQ(c.DibujarCuadricula, 1);
            EXPECT_FALSE(Propiedades_Aceptadas);
            ASSERT_EQ(dlg.cajas.llamadas.size(), 1u);
            // A text that is no number is said as such, naming its row.
            EXPECT_EQ(dlg.cajas.llamadas[0].prompt, std::string(malo) == "abc"
                                                        ? "El valor < abc > de < Horizontal > no es un número."
                                                        : "La cuadricula horizontal debe ser mayor de 0.00");
        }
    }
}

TEST_F(Dialogos, CrearCuadriculaAceptadaPreparaLaCreacion) {
    auto& c = Dibujo_Actual.Cua;
    c.IntervH = 50;
    c.DibujarCuadricula = 1;
    R r;
    // The blank layer and the negative height are not refused as a bad spacing is: they fall back
    // to "Cuadricula" and 0.5, and the dialog is still accepted.
    r.textos = {{1, "   "}, {3, "-1"}, {7, "20"}, {8, "30"}};
    r.elegidos = {{4, 2}, {5, 1}};
    dlg.propiedades.push_back(r);
    Crear_cuadricula();
    EXPECT_EQ(dlg.prop_pedidas[0].titulo, "Crear Cuadrícula:");
    // The row keeps the text it was offered with, the spacing of 50 before the answer, while the
    // drawing takes the typed 20.
    EXPECT_EQ(fila(7).Text, "50.00");
    // Accepting leaves the add pending and the grid not yet drawn, which is why DibujarCuadricula
    // goes from 1 to 0 on the next line.
    EXPECT_EQ(c.ControlAutomat, 1);
    EXPECT_EQ(c.DibujarCuadricula, 0);
    EXPECT_EQ(c.DibujarTextos, 1);
    EXPECT_EQ(c.IntervH, 20);
    EXPECT_EQ(c.IntervV, 30);
    EXPECT_EQ(c.DecimalesText, 1);
    EXPECT_EQ(c.TipoMarca, 1);
    EXPECT_EQ(Cuadricula_Capa, "Cuadricula");
    EXPECT_EQ(Cuadricula_Altura, 0.5);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Cuadricula", "Capa", "?"), "Cuadricula");
    // Compared as a number, so the test does not depend on how the decimal is written in the
    // settings.
    EXPECT_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Cuadricula", "Altura", "?")), 0.5);
}

TEST_F(Dialogos, MDTYCurvado) {
    auto& t = Dibujo_Actual.Tri;
    t.EstiloTriangulos = 0;
    R r;
    // Here the item number is stored as it is: item 2 of row 3 becomes style 2 and item 5 of row 4
    // becomes line type 5.
    r.elegidos = {{3, 2}, {4, 5}};
    r.textos = {{1, "Si"}, {5, "Si"}};
    r.colores = {{2, 12345}};
    dlg.propiedades.push_back(r);
    Propiedades_MDT();
    EXPECT_EQ(fila(4).Items[2], "2 __ __ __ __ __ __ __ __ __ __ __ __ __");
    EXPECT_EQ(fila(4).Items[5], "5 _ .. _ .. _ .. _ .. _ .. _ .. _ .. _ .. _");
    EXPECT_EQ(fila(4).Items[3].size(), 1u + 44u + 1u);
    EXPECT_EQ(t.DibujarTrianulos, 1);
    EXPECT_EQ(t.ColorTriangulos, 12345);
    EXPECT_EQ(t.EstiloTriangulos, 2);
    EXPECT_EQ(t.TipoLineasTri, 5);
    EXPECT_EQ(t.DibujaCentroT, 1);

    // Contours: unset intervals and colours open as they are drawn (1 and 5,
    // the default colours); a cancel leaves them unset.
    t.EquidFinas = 0;
    t.EquidMaestras = 0;
    t.ColorFinas = 0;
    t.ColorMaestras = 0;
    // A full copy, so the comparisons after the cancel and after the untouched acceptance cover
    // the mesh record as a whole and not just the four fields cleared above.
    const auto antes = t;
    dlg.propiedades.push_back(R{Cierre::Cancelar, {}, {}, {}});
    Propiedades_Curvado();
    EXPECT_EQ(S_Val(fila(2).Text), 1);
    EXPECT_EQ(S_Val(fila(3).Text), 5);
    EXPECT_EQ(fila(4).Color, 48383);
    EXPECT_EQ(fila(5).Color, 12631232);
    EXPECT_TRUE(t == antes);
    EXPECT_EQ(Dibujo_Actual.Cv.Param.finas, 0);
    // Accepted untouched, the unset values stay unset and the contour
    // parameters keep what they held.
    auto& param = Dibujo_Actual.Cv.Param;
    // These values differ both from the unset zeros and from the 1 and 5 the dialog shows, so
    // copying either of them into the contour parameters would be noticed.
    param.finas = 2;
    param.Maestras = 10;
    param.color_F = 255;
    param.color_m = 65280;
    const auto param_antes = param;
    dlg.propiedades.push_back(R{Cierre::Aceptar, {}, {}, {}});
    Propiedades_Curvado();
    EXPECT_TRUE(t == antes) << t.EquidFinas << " " << t.EquidMaestras << " " << t.ColorFinas << " " << t.ColorMaestras;
    EXPECT_EQ(param.finas, param_antes.finas);
    EXPECT_EQ(param.Maestras, param_antes.Maestras);
    EXPECT_EQ(param.color_F, param_antes.color_F);
    EXPECT_EQ(param.color_m, param_antes.color_m);
    int redibujos = 0;
    // Installed after the first two openings, so the count of one belongs to the acceptance that
    // follows.
    servicio_vista().Dibuja_Entidades = [&] { ++redibujos; };
    R c;
    // One interval uses a decimal comma and the other a point; both spellings have to be read, and
    // the results go to the mesh record and to the contour parameters alike.
    c.textos = {{2, "0,5"}, {3, "2.5"}};
    c.colores = {{4, 7}, {5, 9}};
    c.elegidos = {{6, 2}};
    dlg.propiedades.push_back(c);
    Propiedades_Curvado();
    EXPECT_EQ(t.EquidFinas, 0.5);
    EXPECT_EQ(t.EquidMaestras, 2.5);
    EXPECT_EQ(t.EstiloCurvas, 2);
    const auto& q = Dibujo_Actual.Cv.Param;
    EXPECT_EQ(q.finas, 0.5);
    EXPECT_EQ(q.Maestras, 2.5);
    EXPECT_EQ(q.color_F, 7);
    EXPECT_EQ(q.color_m, 9);
    EXPECT_EQ(redibujos, 1);
}

TEST_F(Dialogos, IntervaloDeAutoguardado) {
    // Each case gives the interval held before, the item expected as preselected, how the dialog
    // closes, the item picked and the interval afterwards. Items stand for minutes, not for their
    // own number: item 6 gives 10 and item 9 gives 60. An interval outside the list, such as 7, is
    // preselected as item 11.
    struct {
        std::int32_t antes;
        std::int32_t preseleccion;
        Cierre cierre;
        std::int32_t elige;  // 0: unchanged
        std::int32_t despues;
    } casos[] = {
        {5, 5, Cierre::Aceptar, 0, 5},    {5, 5, Cierre::Aceptar, 6, 10},   {30, 8, Cierre::Aceptar, 9, 60},
        {5, 5, Cierre::Aceptar, 10, 600},   // " Desactivar" is the longest interval, stored as such
        {600, 10, Cierre::Aceptar, 0, 600}, // and shown chosen when the dialog opens again
        {0, 10, Cierre::Aceptar, 0, 600},   // a switch-off of before shows as off, kept as such
        {7, 11, Cierre::Aceptar, 0, 7},   // an interval of its own is kept
        {7, 11, Cierre::Aceptar, 1, 1},   {20, 7, Cierre::Cancelar, 1, 20}, {20, 7, Cierre::Ventana, 1, 20},
    };
    for (const auto& c : casos) {
        // Packs the case into one number for the failure message: 30 minutes with item 9 reads
        // 3009.
        SCOPED_TRACE(c.antes * 100 + c.elige);
        R r;
        r.cierre = c.cierre;
        // With 0 no row is answered, so accepting must give back what the preselected item stands
        // for.
        if (c.elige) r.elegidos = {{1, c.elige}};
        dlg.propiedades.push_back(r);
        std::int32_t m = c.antes;
        Autoguardado_Propiedades(m);
        EXPECT_EQ(m, c.despues);
        EXPECT_EQ(dlg.prop_pedidas.back().titulo, "Autoguadado de Seguridad:");
        EXPECT_EQ(fila(1).ItemDefecto, c.preseleccion);
        EXPECT_EQ(fila(1).Items[10], " Desactivar");
        EXPECT_EQ(fila(1).Items[1], "  1 minuto");
        EXPECT_EQ(fila(1).Label, "Tiempo ");
    }
}

TEST_F(Dialogos, PaginasWebSoloHttp) {
    platform::ShellGrabador sh;
    platform::ShellGrabador::Instala i(sh);
    // This test has stored no address yet, so both openers must still come up with an https one.
    A_Foro();
    A_Web();
    ASSERT_EQ(sh.abiertos.size(), 2u);
    EXPECT_EQ(sh.abiertos[0].rfind("https://", 0), 0u);
    // Emptied so that the check after the loop sees just what the refused addresses might have
    // opened.
    sh.abiertos.clear();
    // The list mixes a path, other schemes, http and https without a host, a host with a space and
    // a bare program name; none of them may reach the shell.
    for (const char* malo : {"/usr/bin/xterm", "file:///etc/passwd", "javascript:alert(1)", "http://", "https:///x",
                             "http://a b", "calc.exe"}) {
        R_Grabar_un_dato_en_Win("Velmora", "Web", "Foro", std::string_view(malo));
        A_Foro();
    }
    EXPECT_TRUE(sh.abiertos.empty());
    // The scheme is matched without regard to case, and the address is handed on exactly as
    // stored, capitals included.
    R_Grabar_un_dato_en_Win("Velmora", "Web", "Videos2", std::string_view("HTTP://ejemplo.org/v?x=1"));
    A_Videos2();
    EXPECT_EQ(sh.abiertos, std::vector<std::string>{"HTTP://ejemplo.org/v?x=1"});
}

}  // namespace
