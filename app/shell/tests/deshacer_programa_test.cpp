// Undo and redo in the installed program: points added by clicks of the
// point command, undo and redo (Ctrl+Z, Ctrl+Y) through the dispatcher, the
// bytes the project saves after a walk back and forth, the contour lines
// through undo, and what counts as a change to save.
#include <QGraphicsView>
#include <QPushButton>
#include <fstream>
#include <iterator>

#include "app/exchange/cad/eleccion_cad.h"
#include "app/shell/tests/dibujo_de_cad.h"
#include "app/project/ordenes_fichero.h"
#include "app/shell/tests/punto_por_clic.h"
#include "libs/Vlm4_Dxf_I/F_Dxf.h"
#include "types/fichero_vel.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

std::string lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Deshacer_Programa : Programa_Fixture {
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
    añade_punto(*w, -40, 0);
    añade_punto(*w, 40, 0);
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
    añade_punto(*w, 0, 40);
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
    añade_punto(*w, 0, 0);
    EXPECT_TRUE(vlm::Proyecto_Con_Cambios());
}

namespace {
// A saved project's bytes with every drawing's stored view left out.
std::string sin_vistas(const std::string& bytes) {
    auto c = vlm::Decodifica_Fichero_Vel(bytes);
    for (std::int32_t i = 0; i <= c.almacen.D.UBound(); ++i) c.almacen.D[static_cast<std::size_t>(i)].Pr.Zm = {};
    return vlm::Bytes_Fichero_Vel(c.almacen);
}
}  // namespace

// A command that makes or switches the current drawing, right after an edit
// of the drawing that was current: undo then never puts that drawing's level
// into the one now current. The project after the undo is the project the
// command left, and the drawing edited before it is as it was. A command that
// adds to the current drawing (the line picked in the CAD's preview) is
// itself undone: the project comes back as it was before it.
TEST_F(Deshacer_Programa, DeshacerTrasUnaOrdenQueCambiaElDibujoActualNoCopiaElAnterior) {
    struct Caso {
        const char* nombre;
        std::function<void(Deshacer_Programa&)> orden;
        bool hace_dibujo = true;
    };
    const std::vector<Caso> casos = {
        {"DXF import (1311)",
         [](Deshacer_Programa& t) {
             t.guion.cajas.respuestas.assign({vlm::platform::resp::No});  // keep the repeated points
             importa_dxf(obra_dxf());
         }},
        {"tree: new empty plan",
         [](Deshacer_Programa& t) {
             desde_el_menu_del_arbol(*t.w, "mn_arb_c_Planta");
             pinta();
         }},
        // Its drawings go before the project's, the first of them current:
        // the drawing edited moves to another place.
        {"CAD drawing read (7302)", [](Deshacer_Programa& t) { lee_de_cad(t, "7302"); }},
        // Every document after the project, the last plan current.
        {"CAD documents read (7303)", [](Deshacer_Programa& t) { lee_de_cad(t, "7303"); }},
        // The blocks after the project, the first of them current.
        {"CAD blocks read (7305)", [](Deshacer_Programa& t) { lee_de_cad(t, "7305"); }},
        {"CAD selection read (7304)", [](Deshacer_Programa& t) { lee_textos_de_cad(t); }},
        // A line picked in the CAD's preview joins the current drawing.
        {"CAD line picked (7301)",
         [](Deshacer_Programa& t) {
             lee_de_cad(t, "7301", [](const char* n) {
                 vlm::test::responde<vlm::cad_lectura::Eleccion_Cad>(
                     [](vlm::cad_lectura::Eleccion_Cad& d) {
                         const QPoint p = d.vista->mapFromScene(QPointF(5.5, -5.5));
                         vlm::test::clic(d.vista->viewport(), Qt::LeftButton, {}, p);
                         ASSERT_NE(d.Elegida(), nullptr);
                         vlm::test::clic(d.cmdAceptar, Qt::LeftButton);
                     },
                     [n] { Programa_Fixture::orden(n); });
             });
         },
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NO_FATAL_FAILURE(reinicia());
        const std::int32_t previo = Dibujos.a, dibujos = Dibujos.N;
        añade_punto(*w, -40, 0);
        const std::string antes = guardado();
        const std::int32_t puntos_previo = Dibujos.D[static_cast<std::size_t>(previo)].Entidades().Pt.nPtos;
        const std::string nombre_previo = Dibujos.D[static_cast<std::size_t>(previo)].Nombre;
        c.orden(*this);
        const std::int32_t actual = Dibujos.a, puntos_actual = Dibujo_Actual.Pt.nPtos;
        const std::string tras = guardado();
        if (!c.hace_dibujo) {
            ASSERT_EQ(Dibujos.N, dibujos);
            ASSERT_EQ(actual, previo);
            ASSERT_GT(puntos_actual, puntos_previo) << "nothing was picked";
            orden("1831");
            // Undo keeps the view the command fitted: the view is no work.
            EXPECT_TRUE(sin_vistas(guardado()) == sin_vistas(antes)) << "undo did not give back the project before the pick";
            EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos_previo);
            // Redone: the pick again, as the command left it.
            orden("1832");
            EXPECT_TRUE(sin_vistas(guardado()) == sin_vistas(tras)) << "redo did not give back the pick";
            EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos_actual);
            continue;
        }
        ASSERT_GT(Dibujos.N, dibujos);
        // Where the drawing edited stands now, by its name.
        std::int32_t donde = 0;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == nombre_previo && i != Dibujos.a) donde = i;
        ASSERT_GT(donde, 0);
        // Undone twice, then redone: the drawing the command made never
        // takes the level of the one edited before it, nor loses its own.
        for (const char* paso : {"1831", "1831", "1832", "1832"}) {
            SCOPED_TRACE(paso);
            orden(paso);
            EXPECT_TRUE(guardado() == tras) << "undo or redo wrote into the drawing the command made";
            EXPECT_EQ(Dibujos.a, actual);
            EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos_actual);
            EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(donde)].Entidades().Pt.nPtos, puntos_previo);
        }
    }
}
