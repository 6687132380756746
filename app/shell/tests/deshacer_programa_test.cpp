// Undo and redo in the installed program: points added by clicks of the
// point command, undo and redo (Ctrl+Z, Ctrl+Y) through the dispatcher, the
// bytes the project saves after a walk back and forth, the contour lines
// through undo, and what counts as a change to save.
#include <fstream>
#include <iterator>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/model/transformadas.h"
#include "app/exchange/cad/importa_cad.h"
#include "app/project/ordenes_fichero.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Dxf_I/F_Dxf.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

std::string lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Deshacer_Programa : Programa_Fixture {
    // One point by the point command and a click on the view, (dx, dy)
    // pixels from its centre; Esc ends the command.
    void añade_punto(int dx, int dy) {
        orden("2111");
        vlm::ordenes::interaccion().Snap_Punto = false;
        const QPoint c = w->draw->rect().center();
        clic(*w, Pantalla_a_X(static_cast<float>(c.x() + dx)), Pantalla_a_Y(static_cast<float>(c.y() + dy)));
        vlm::ordenes::Menu_Raton_Elige("mn_Raton1_Cancelar");
        pinta();
    }
    // The project saved to its file (1202), as the file holds it.
    std::string guardado() {
        orden("1202");
        EXPECT_FALSE(vlm::Proyecto_Con_Cambios());
        return lee(obra);
    }
};

}  // namespace

TEST_F(Deshacer_Programa, DeshacerDeMasNoPierdeLoQueRehacerDevuelveYLosBytesVuelven) {
    auto& d = Dibujo_Actual;
    const std::int32_t n = d.Pt.nPtos;
    const std::string sin_puntos = guardado();
    añade_punto(-40, 0);
    añade_punto(40, 0);
    ASSERT_EQ(d.Pt.nPtos, n + 2);
    const double x2 = d.Pt.X[static_cast<std::size_t>(n + 2)];
    const std::string con_dos = guardado();
    // One undo more than there is to undo: the third changes nothing.
    orden("1831");
    EXPECT_EQ(d.Pt.nPtos, n + 1);
    orden("1831");
    EXPECT_EQ(d.Pt.nPtos, n);
    orden("1831");
    EXPECT_EQ(d.Pt.nPtos, n);
    EXPECT_TRUE(guardado() == sin_puntos);  // the very bytes, no longer
    orden("1832");
    EXPECT_EQ(d.Pt.nPtos, n + 1);
    orden("1832");
    ASSERT_EQ(d.Pt.nPtos, n + 2);
    EXPECT_EQ(d.Pt.X[static_cast<std::size_t>(n + 2)], x2);
    EXPECT_TRUE(guardado() == con_dos);
    // Redo at the newest level brings nothing further.
    orden("1832");
    EXPECT_EQ(d.Pt.nPtos, n + 2);
}

TEST_F(Deshacer_Programa, LasCurvasDeNivelVuelvenConDeshacerYRehacer) {
    auto& d = Dibujo_Actual;
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(d.Tr.NoTri, 0);
    orden("2711");
    ASSERT_GT(d.Cv.NoCurvas, 0);
    const udt_Curvas curvas = d.Cv;
    const std::int32_t n = d.Pt.nPtos;
    añade_punto(0, 40);
    ASSERT_EQ(d.Pt.nPtos, n + 1);
    orden("1831");
    EXPECT_EQ(d.Pt.nPtos, n);
    EXPECT_EQ(d.Cv.NoCurvas, curvas.NoCurvas);
    EXPECT_TRUE(d.Cv.Cv == curvas.Cv);
    orden("1832");
    EXPECT_EQ(d.Pt.nPtos, n + 1);
    EXPECT_EQ(d.Cv.NoCurvas, curvas.NoCurvas);
    EXPECT_TRUE(d.Cv.Cv == curvas.Cv);
    // Undoing the contours themselves still takes them away.
    orden("1831");
    orden("1831");
    EXPECT_EQ(d.Cv.NoCurvas, 0);
}

TEST_F(Deshacer_Programa, SoloElTrabajoPideGuardar) {
    ASSERT_FALSE(vlm::Proyecto_Con_Cambios());
    // Orthogonal mode and the grid (F8, F9) on and off, another language
    // and back: none is work.
    for (const char* n : {"1863", "1864", "1863", "1864", "1854", "1851"}) {
        orden(n);
        EXPECT_FALSE(vlm::Proyecto_Con_Cambios()) << n;
    }
    añade_punto(0, 0);
    EXPECT_TRUE(vlm::Proyecto_Con_Cambios());
}

namespace {
std::string obra_dxf() { return std::string(VLM_RECURSOS) + "/../libs/Vlm4_Dxf_I/tests/data/obra_R2000.dxf"; }
}  // namespace

// A command that makes or switches the current drawing, right after an edit
// of the drawing that was current: undo then never puts that drawing's level
// into the one now current. The project after the undo is the project the
// command left, and the drawing edited before it is as it was.
TEST_F(Deshacer_Programa, DeshacerTrasUnaOrdenQueCambiaElDibujoActualNoCopiaElAnterior) {
    struct Caso {
        const char* nombre;
        std::function<void(Deshacer_Programa&)> orden;
    };
    const std::vector<Caso> casos = {
        {"DXF import (1311)",
         [](Deshacer_Programa& t) {
             t.guion.cajas.respuestas.assign({vlm::platform::resp::No});  // keep the repeated points
             en_el_dialogo_de_ficheros(obra_dxf(), [] {
                 vlm::test::responde<F_Dxf>([](F_Dxf& d) { vlm::test::clic(d.cmdAceptar, Qt::LeftButton); },
                                            [] { Programa_Fixture::orden("1311"); });
             });
         }},
        {"tree: new empty plan",
         [](Deshacer_Programa& t) {
             desde_el_menu_del_arbol(*t.w, "mn_arb_c_Planta");
             pinta();
         }},
        // Its drawings go before the project's, the first of them current:
        // the drawing edited moves to another place.
        {"CAD drawing read (7302)",
         [](Deshacer_Programa& t) {
             const std::string dxf = (t.carpeta.path() / "lectura.dxf").string();
             const std::string salida = vlm::test::salida_de_programa({"/usr/bin/python3", VLM_DIBUJO_LECTURA, dxf});
             ASSERT_TRUE(salida.empty()) << salida;
             vlm::cad_lectura::Sesion_Cierra();
             t.guion.cajas.respuestas.clear();
             en_el_dialogo_de_ficheros(dxf, [] { Programa_Fixture::orden("7302"); });
             vlm::cad_lectura::Sesion_Cierra();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NO_FATAL_FAILURE(reinicia());
        const std::int32_t previo = Dibujos.a, dibujos = Dibujos.N;
        añade_punto(-40, 0);
        guardado();
        const std::int32_t puntos_previo = Dibujos.D[static_cast<std::size_t>(previo)].Entidades().Pt.nPtos;
        const std::string nombre_previo = Dibujos.D[static_cast<std::size_t>(previo)].Nombre;
        c.orden(*this);
        const std::int32_t actual = Dibujos.a, puntos_actual = Dibujo_Actual.Pt.nPtos;
        ASSERT_GT(Dibujos.N, dibujos);
        // Where the drawing edited stands now, by its name.
        std::int32_t donde = 0;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == nombre_previo && i != Dibujos.a) donde = i;
        ASSERT_GT(donde, 0);
        const std::string tras = guardado();
        orden("1831");
        EXPECT_TRUE(guardado() == tras) << "undo wrote into the drawing the command made";
        EXPECT_EQ(Dibujos.a, actual);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos_actual);
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(donde)].Entidades().Pt.nPtos, puntos_previo);
    }
}
