// What belongs to the current drawing follows it when a command makes or
// switches it: after each such command, run from its menu row or the tree,
// no selection made in the drawing left acts on the new one, the tree's
// header and current row name the new drawing, and the view shows the new
// drawing's entities (fitted to them, or the view it keeps).
#include <QComboBox>
#include <QGraphicsView>
#include <QRadioButton>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <locale>

#include "app/shell/tests/dibujo_de_cad.h"
#include "app/shell/tests/punto_por_clic.h"
#include "libs/Vlm4_Ascii/Frm_ascii.h"
#include "libs/Vlm4_Dxf_I/F_Dxf.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "vlm_test/modal.h"

namespace {

using Dibujo_Actual_Programa = Programa_Fixture;


// An entry of the tree's menu, picked where the menu shows it.
void arbol(Dibujo_Actual_Programa& t, const char* entrada) { desde_el_menu_del_arbol(*t.w, entrada); }

// The points of the current drawing outside the view's drawing area.
std::int32_t puntos_fuera_de_la_vista(const F_vlm& w) {
    const auto& d = Dibujo_Actual;
    const QRect area = w.draw->rect();
    std::int32_t fuera = 0;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!area.contains(vlm::Pantalla_X(d.Pt.X[k]), vlm::Pantalla_Y(d.Pt.Y[k]))) ++fuera;
    }
    return fuera;
}

}  // namespace

TEST_F(Dibujo_Actual_Programa, TrasCadaOrdenQueCambiaElDibujoLaSeleccionLaCabeceraYLaVistaSonDelNuevo) {
    struct Caso {
        const char* nombre;
        std::function<void(Dibujo_Actual_Programa&)> orden;
    };
    const std::vector<Caso> casos = {
        {"DXF import (1311)",
         [](Dibujo_Actual_Programa& t) {
             t.guion.cajas.respuestas.assign({vlm::platform::resp::No});
             importa_dxf(obra_dxf());
         }},
        {"tree: new empty plan", [](Dibujo_Actual_Programa& t) { arbol(t, "mn_arb_c_Planta"); }},
        {"tree: new empty longitudinal", [](Dibujo_Actual_Programa& t) { arbol(t, "mn_arb_c_Long"); }},
        {"tree: new empty section", [](Dibujo_Actual_Programa& t) { arbol(t, "mn_arb_c_secc"); }},
        {"tree: new sheet", [](Dibujo_Actual_Programa& t) { arbol(t, "mn_arb_c_Plano"); }},
        {"tree: new block", [](Dibujo_Actual_Programa& t) { arbol(t, "mn_arb_c_Bloque"); }},
        {"tree: duplicate", [](Dibujo_Actual_Programa& t) { arbol(t, "mn_arb_duplicar"); }},
        {"tree: a click on another drawing",
         [](Dibujo_Actual_Programa& t) {
             const std::int32_t a = Dibujos.a;
             arbol(t, "mn_arb_c_Planta");
             // Back on the first drawing's points, then on the new one by a click.
             t.elige(a);
             auto& d = Dibujo_Actual;
             d.Sel_Pun.n = 3;
             d.Sel_Pun.L.ReDim(3);
             for (std::int32_t i = 1; i <= 3; ++i) d.Sel_Pun.L[static_cast<std::size_t>(i)] = i;
             t.elige(Dibujos.N);
         }},
        {"CAD drawing read (7302)", [](Dibujo_Actual_Programa& t) { lee_de_cad(t, "7302"); }},
        {"CAD documents read (7303)", [](Dibujo_Actual_Programa& t) { lee_de_cad(t, "7303"); }},
        {"CAD blocks read (7305)", [](Dibujo_Actual_Programa& t) { lee_de_cad(t, "7305"); }},
        {"CAD selection read (7304)", [](Dibujo_Actual_Programa& t) { lee_textos_de_cad(t); }},
        {"grid import (1314)",
         [](Dibujo_Actual_Programa& t) {
             const auto ruta = (t.carpeta.path() / "malla.asc").string();
             std::ofstream(ruta) << "ncols 4\nnrows 3\nxllcorner 1000\nyllcorner 2000\ncellsize 10\n"
                                    "NODATA_value -9999\n1 2 3 4\n5 6 -9999 8\n9 10 11 12\n";
             t.guion.ficheros.push_back(ruta);
             t.guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {{8, 1}}, {}});
             Programa_Fixture::orden("1314");
         }},
        // The points of a file in a new plan drawing beside the one that had points.
        {"point import (1312)",
         [](Dibujo_Actual_Programa& t) {
             const auto ruta = (t.carpeta.path() / "campo.txt").string();
             {
                 std::ofstream f(ruta, std::ios::binary);
                 for (int i = 1; i <= 12; ++i)
                     f << "P" << i << " " << 500000 + i << ".25 " << 4200000 + 2 * i << " 10" << i << ".5 ARBOL\r\n";
             }
             t.guion.ficheros.push_back(ruta);
             vlm::test::responde<Frm_ascii>(
                 [](Frm_ascii& w) {
                     w.Op_separa[1]->click();
                     w.Combo1->setEditText("NXYZC");
                     w.bt_importar_Click();
                 },
                 [] { Programa_Fixture::orden("1312"); });
         }},
        // A cloud far from the drawing's points, in a new plan drawing.
        {"LiDAR import (1422)",
         [](Dibujo_Actual_Programa& t) {
             const auto las = t.carpeta.path() / "vuelo.las";
             const std::string pts = las.string() + ".pts";
             {
                 std::ofstream f(pts);
                 f.imbue(std::locale::classic());
                 for (int k = 0; k < 20; ++k)
                     f << 451000 + 3.0 * (k % 5) + 0.125 << ' ' << 4612000 + 2.0 * k + 0.5 << ' ' << 600 + 0.25 * k
                       << " 2 0 0 0\n";
             }
             const auto r = vlm::test::ejecuta({"/usr/bin/python3", VLM_ESCRIBE_LAS, las.string(), "4", "7",
                                                "0.001,0.001,0.001", "451000,4612000,0"},
                                               vlm::test::opciones().entrada(pts));
             ASSERT_EQ(r.estado, 0) << r.salida;
             vlm::test::responde<f_Laz1>(
                 [](f_Laz1& w) {
                     for (int i = 0; i < 500 && !w.Primera_Vista; ++i) QTest::qWait(10);
                     ASSERT_TRUE(w.Primera_Vista);
                     QTest::keyClick(&w, Qt::Key_Return);
                 },
                 [&] { en_el_dialogo_de_ficheros(las.string(), [] { Programa_Fixture::orden("1422"); }); });
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NO_FATAL_FAILURE(reinicia());
        // Points of the drawing selected, as a window selection leaves them.
        auto& d = Dibujo_Actual;
        ASSERT_GE(d.Pt.nPtos, 3);
        d.Sel_Pun.n = 3;
        d.Sel_Pun.L.ReDim(3);
        for (std::int32_t i = 1; i <= 3; ++i) d.Sel_Pun.L[static_cast<std::size_t>(i)] = i;
        const std::string nombre_previo = Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre;
        const std::int32_t previo = Dibujos.a;
        c.orden(*this);
        pinta();
        const std::string nombre = Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre;
        ASSERT_TRUE(Dibujos.a != previo || nombre != nombre_previo) << "the command left the drawing current";
        EXPECT_EQ(d.Sel_Pun.n, 0);
        EXPECT_EQ(d.Sel_Pol.n, 0);
        EXPECT_EQ(d.Sel_Tex.n, 0);
        // The tree's header and current row.
        const QString cabecera = w->FraArbol->labClase->text();
        EXPECT_TRUE(cabecera.startsWith(QString::fromStdString(nombre))) << cabecera.toStdString() << " / " << nombre;
        auto* fila = w->FraArbol->TreeView1->currentItem();
        ASSERT_NE(fila, nullptr);
        EXPECT_EQ(fila, w->FraArbol->TreeView1->Nodo("X" + std::to_string(Dibujos.a)));
        // The view shows the drawing's points.
        EXPECT_EQ(puntos_fuera_de_la_vista(*w), 0) << "of " << d.Pt.nPtos;
    }
}
