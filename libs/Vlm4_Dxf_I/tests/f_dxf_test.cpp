// The layer and block window: its counts and totals, the "Importar" cell
// typed into, and what the reader object hands on after it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <functional>

#include "vlm_test/clic.h"
#include "libs/Vlm4_Dxf_I/F_Dxf.h"
#include "libs/Vlm4_Dxf_I/c_Dxf.h"
#include "libs/Vlm4_Dxf_I/capas_dxf.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Tabla/tablon.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::dxf;

const std::string kObra = std::string(VLM_DATOS_DXF) + "/obra_R2000.dxf";

// The example work read, its layers window answered by `en_la_ventana`.
struct Obra_Leida {
    // Kept here rather than inside lee, so that a test can still ask the reader for its active
    // layers and its drawing once the window has closed.
    c_Dxf lector;
    // Both go into Lee_Dxf3 as variables it writes: a cancelled reading leaves ejemplo true, an
    // accepted one leaves the work's text height in altura.
    bool ejemplo = false;
    double altura = 0;
    // Whether the reading was stopped.
    bool lee(std::function<void(F_Dxf&)> en_la_ventana) {
        return vlm::test::responde<F_Dxf>(std::move(en_la_ventana),
                                          [&] { return lector.Lee_Dxf3(kObra, {}, {}, ejemplo, altura); });
    }
};

// The search starts at row 1, past the headings, and takes the first row whose column 1 is the
// name. With no match it gives -1, so callers assert a row above 0 before they use it.
std::int32_t fila_de(const Tabla0& t, const std::string& capa) {
    for (std::int32_t i = 1; i < t.Rows(); ++i)
        if (t.TextMatrix(i, 1) == capa) return i;
    return -1;
}

TEST(F_Dxf, LaCapaTecleadaANoSaleDeLosTotalesYDeLaImportacion) {
    vlm::test::FreshProfile perfil;
    Obra_Leida o;
    const bool parado = o.lee(
        [](F_Dxf& w) {
            Tabla0& t = *w.TblDxf;
            // The last row holds the totals, so layers fill rows 1 to n and the totals stand at n
            // + 1: with 6 rows in the grid, n is 4 and the totals are row 5.
            const std::int32_t n = t.Rows() - 2, f = fila_de(t, "TERRENO");
            ASSERT_GT(f, 0);
            EXPECT_EQ(t.TextMatrix(f, 3), "1");   // points
            EXPECT_EQ(t.TextMatrix(f, 7), "3");   // 3D faces, the quadrilateral split
            EXPECT_EQ(t.TextMatrix(f, 8), "2");   // a text and a paragraph text
            EXPECT_EQ(t.TextMatrix(f, 12), "1");  // the surveyed point's insert
            EXPECT_EQ(t.TextMatrix(n + 1, 1), "Seleccionado...");
            EXPECT_EQ(t.TextMatrix(n + 1, 7), "3");
            // A count of none is drawn as a dash, not as 0.
            EXPECT_EQ(t.TextMatrix(f, 9), "-");
            EXPECT_EQ(w.cboxPuntos->currentText().toStdString(), "3 Bloques");
            EXPECT_EQ(w.cboxPuntos->itemText(0).toStdString(), "ARBOL (1)");
            EXPECT_TRUE(w.fraBloques->isEnabled());
            // The user types into the layer's "Importar" cell.
            t.Selecciona(f, 2);
            // The key goes to the grid's view and lands in the cell selected just before; a single
            // N is enough for the cell to read "No".
            QTest::keyClick(t.Tablero, Qt::Key_N);
            EXPECT_EQ(t.TextMatrix(f, 2), "No");
            // TERRENO held all 3 faces of the total, so with it off the total has none left and
            // falls to the dash.
            EXPECT_EQ(t.TextMatrix(n + 1, 7), "-");
            EXPECT_EQ(t.Color_Matrix(f, 1), vlm::tabla::Color_Plano_a_Pantalla(static_cast<std::int32_t>(Tabla0::T_colores::Amarll)));
            vlm::test::clic(w.cmdAceptar, Qt::LeftButton);
        });
    EXPECT_FALSE(parado);
    EXPECT_TRUE(o.lector.A_pasa);
    EXPECT_DOUBLE_EQ(o.altura, 0.35);
    std::vector<bool> fuera;
    // Starts true so that the false expected below can only come from the call. The layer with the
    // work's only faces is out, so no faces remain to import.
    bool mdt = true;
    o.lector.A_Capas_Activas(fuera, mdt);
    EXPECT_FALSE(mdt);
    const auto& d = o.lector.GeT_Dib_N();
    // The flags are indexed by layer number from 1, like the layers themselves, and true means
    // left out. The comparison also fails if any layer other than TERRENO is out.
    for (std::int32_t i = 1; i <= d.N_cap(); ++i)
        EXPECT_EQ(fuera.at(static_cast<std::size_t>(i)), d.cap[static_cast<std::size_t>(i)].Nombr == "TERRENO") << i;
}

TEST(F_Dxf, CancelarParaLaImportacion) {
    vlm::test::FreshProfile perfil;
    Obra_Leida o;
    const bool parado = o.lee([](F_Dxf& w) { vlm::test::clic(w.cmdCancelar, Qt::LeftButton); });
    EXPECT_TRUE(parado);
    // It started false, so the cancelled reading itself set it.
    EXPECT_TRUE(o.ejemplo);
    EXPECT_FALSE(o.lector.A_pasa);
}

TEST(F_Dxf, UnaVersionDesconocidaSeAvisaYUnNoParaLaImportacion) {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir carpeta;
    const std::string ruta = (carpeta.path() / "nueva.dxf").string();
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before the reader opens it.
    std::ofstream(ruta) << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1040\n0\nENDSEC\n0\nEOF\n";
    vlm::platform::DialogosGuionados guion;
    vlm::platform::DialogosGuionados::Instala instala(guion);
    // Queued before the reading, because the question is asked inside Lee_Dxf3 and the call does
    // not return until it has its answer.
    guion.respuestas.push_back(vlm::platform::resp::No);
    c_Dxf lector;
    bool ejemplo = false;
    double altura = 0;
    EXPECT_TRUE(lector.Lee_Dxf3(ruta, {}, {}, ejemplo, altura));
    EXPECT_TRUE(ejemplo);
    // One question and no more: the No ends the reading. It is an ASSERT because the lines below
    // index the first call.
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_EQ(guion.llamadas[0].title, "Leer DXF");
    // Finding the text at position 0 checks only how the message begins; what follows it is left
    // free.
    EXPECT_EQ(guion.llamadas[0].prompt.rfind("El fichero DXF está grabado como DXF de AutoCAD 20??\r\n", 0), 0u);
}

TEST(Capas_Dxf, CajaDeBloquesYTotales) {
    // Blank names are skipped along with their counts: in the second case the empty name and the
    // two spaces, with its 3, drop out, which leaves ARBOL and B and hence "2 Bloques".
    const struct {
        std::vector<std::string> nombres;
        std::vector<std::int64_t> n;
        std::vector<std::string> entradas;
        const char* texto;
        bool activa;
    } casos[] = {{{""}, {0}, {}, "No hay", false},
                 {{"", "ARBOL", "  ", "B"}, {0, 12, 3, 5}, {"ARBOL (12)", "B (5)"}, "2 Bloques", true}};
    for (const auto& c : casos) {
        const auto r = A_Bloques_Puntos(c.nombres, c.n);
        EXPECT_EQ(r.entradas, c.entradas);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.activa, c.activa);
    }
    // No layers: totals "-" and no faces.
    Entidades_por_Capa e;
    // The names are counted from 1, so a list with only its slot 0 has no layers.
    const auto t = Totales_Seleccion(e, {""});
    for (int c = 2; c <= 12; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], "-") << c;
    EXPECT_FALSE(A_Capas_Des(e, {""}).hay_Mdt);
}

}  // namespace

namespace {

// The window opens on its first columns: the grid not scrolled sideways, the
// layer numbers' column at its left edge and the layer names beside it, each
// under the pointer where it is drawn.
TEST(F_Dxf, AbreConLasPrimerasColumnasALaVista) {
    vlm::test::FreshProfile perfil;
    Obra_Leida o;
    const bool parado = o.lee(
        [](F_Dxf& w) {
            QTableView* v = w.TblDxf->Tablero;
            // Lets the event loop run, so that pending layout and scrolling are done before
            // positions are measured.
            QTest::qWait(20);
            EXPECT_EQ(v->horizontalScrollBar()->value(), v->horizontalScrollBar()->minimum()) << "scrolled sideways";
            EXPECT_EQ(v->columnViewportPosition(0), 0);
            const int f = fila_de(*w.TblDxf, "TERRENO");
            ASSERT_GT(f, 0);
            for (int c : {0, 1}) {
                // The cell's centre is tested in three ways: inside the viewport, so it can be
                // seen; mapped back by indexAt to the same cell; and, in window coordinates, with
                // the viewport as the topmost child, so that no other widget covers it.
                const QModelIndex i = v->model()->index(f, c);
                const QRect r = v->visualRect(i);
                ASSERT_TRUE(v->viewport()->rect().contains(r.center())) << "column " << c << " out of sight";
                EXPECT_EQ(v->indexAt(r.center()), i);
                EXPECT_EQ(w.childAt(v->viewport()->mapTo(&w, r.center())), v->viewport()) << c;
            }
            vlm::test::clic(w.cmdCancelar, Qt::LeftButton);
        });
    EXPECT_TRUE(parado);  // cancelled
}

}  // namespace
