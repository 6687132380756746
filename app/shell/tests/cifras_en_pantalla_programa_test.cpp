// Figures the program shows beside the drawing, read on screen after their
// source changed through the program (an edit, undo and redo, a new model):
// each shows what the drawing now holds, never what it held before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/profiles/servicio_perfil.h"
#include "app/core/model/estado.h"
#include "app/core/model/capas.h"
#include "app/core/model/dibujos.h"
#include "app/core/model_ui/paneles_qt.h"
#include "app/shell/tests/dibujo_de_cad.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

// A count as the panel writes it, worked here: thousands parted by dots.
std::string con_puntos(long long n) {
    std::string s = std::to_string(n), r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && (s.size() - i) % 3 == 0) r += '.';
        r += s[i];
    }
    return r;
}

long long vertices_polilineas() {
    const auto& c = Dibujo_Actual.Cn;
    long long n = 0;
    for (std::int32_t i = 1; i <= c.NoPoli; ++i) n += c.Cn[static_cast<std::size_t>(i)].nVer;
    return n;
}

long long vertices_curvas() {
    const auto& c = Dibujo_Actual.Cv;
    long long n = 0;
    for (std::int32_t i = 1; i <= c.NoCurvas; ++i) n += c.Cv[static_cast<std::size_t>(i)].nVer;
    return n;
}

struct Cifras_En_Pantalla : Programa_Fixture {
    std::string lee(QLabel* l) const { return l ? l->text().toStdString() : "<no label>"; }
    // The entity panel's vertex totals as they read.
    std::string poli_vertices() const { return lee(w->Lateral->LabPol); }
    std::string curva_vertices() const { return lee(w->Lateral->labN[5]); }
};

// The entity panel's polyline and contour rows give the vertex totals: an
// edit that changes vertices but no count, its undo and redo, and contours
// made anew (smoothed: as many lines, more vertices) and undone, each read
// on the panel against the totals counted in the drawing.
TEST_F(Cifras_En_Pantalla, LosVerticesDelPanelDeEntidadesSiguenAlDibujo) {
    auto& d = Dibujo_Actual;
    // One polyline, of points 1, 2 and 3, which the click below picks.
    d.Cn = {};
    guion.imputs.push_back({"1 2 3", vlm::Cierre::Aceptar});
    orden("2215");
    ASSERT_EQ(d.Cn.NoPoli, 1);
    struct Caso {
        const char* que;
        std::function<void()> cambia;
    };
    std::int32_t curvas = 0;
    const std::vector<Caso> casos{
        {"a vertex taken out of its polylines (2223)",
         [&] {
             orden("2223");
             vlm::ordenes::interaccion().Snap_Punto = false;
             clic_en_vista(*w, d.Pt.X[2], d.Pt.Y[2]);
         }},
        {"undone (1831)", [] { orden("1831"); }},
        {"redone (1832)", [] { orden("1832"); }},
        {"a model and its contours made, unsmoothed (2611, 2711)",
         [] {
             R_Grabar_un_dato_en_Win("MDT", "Curvado", "Alineacion", 0);
             vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
             orden("2711");
             ASSERT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
         }},
        {"contours made anew, smoothed (2711)",
         [&] {
             curvas = d.Cv.NoCurvas;
             R_Grabar_un_dato_en_Win("MDT", "Curvado", "Alineacion", 1);
             R_Grabar_un_dato_en_Win("MDT", "Curvado", "Segmentos", 5);
             orden("2711");
             EXPECT_EQ(d.Cv.NoCurvas, curvas) << "as many lines: only their vertices change";
         }},
        {"the smoothed contours undone (1831)", [] { orden("1831"); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const long long pol = vertices_polilineas(), cur = vertices_curvas();
        c.cambia();
        pinta();
        EXPECT_NE(vertices_polilineas() * 1000003 + vertices_curvas(), pol * 1000003 + cur) << "nothing changed";
        // No polyline vertex, no total.
        EXPECT_EQ(poli_vertices(), vertices_polilineas() == 0 ? "" : con_puntos(vertices_polilineas()) + "v");
        EXPECT_EQ(curva_vertices(), con_puntos(vertices_curvas()));
    }
}

}  // namespace

namespace {

// The entity panel's rows against the drawing after commands that bring a
// whole other set of entities: a DXF read, a layer deleted from the layers
// list's menu (the points the model uses stay,
// and the layer's polyline goes), and a click in the tree on another drawing and back.
TEST_F(Cifras_En_Pantalla, LasFilasDelPanelDeEntidadesSiguenAlDibujoQueLlega) {
    auto& d = Dibujo_Actual;
    auto* capas = dynamic_cast<vlm::Panel_Capas_Qt*>(w->ListView1);
    ASSERT_NE(capas, nullptr);
    auto filas = [&] {
        EXPECT_EQ(lee(w->Lateral->labN[2]), con_puntos(d.Pt.nPtos)) << "points";
        EXPECT_EQ(lee(w->Lateral->labN[3]), con_puntos(d.Cn.NoPoli)) << "polylines";
        EXPECT_EQ(poli_vertices(), vertices_polilineas() == 0 ? "" : con_puntos(vertices_polilineas()) + "v");
        EXPECT_EQ(curva_vertices(), con_puntos(vertices_curvas())) << "contour vertices";
        EXPECT_EQ(lee(w->Lateral->labN[6]), con_puntos(d.TeX.NoTex)) << "texts";
    };
    // Two layers; the polyline of points 1, 2, 3, 4 on the second, with
    // points 2 and 4.
    d.Cn = {};
    guion.imputs.push_back({"1 2 3 4", vlm::Cierre::Aceptar});
    orden("2215");
    ASSERT_EQ(d.Cn.NoPoli, 1);
    d.Cp.nocap = 2;
    d.Cp.Capas.ReDimPreserve(2);
    d.Cp.Capas[1].Nombre = "Lindes";
    d.Cp.Capas[2].Nombre = "Quitar";
    for (int i = 1; i <= 2; ++i) d.Cp.Capas[static_cast<std::size_t>(i)].activa = VTrue;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) d.Pt.CapaP[static_cast<std::size_t>(i)] = (i == 2 || i == 4) ? 2 : 1;
    d.Cn.Cn[1].Capa = 2;
    d.Capa_Actual = 1;
    bool b = false;
    CAPAS_ACTUALIZA(b);
    orden("1814");
    pinta();
    filas();
    const std::int32_t primero = Dibujos.a;
    struct Caso {
        const char* que;
        std::function<void()> cambia;
    };
    const std::vector<Caso> casos{
        {"a layer deleted from the layers list's menu",
         [&] {
             auto* l = capas->viewport();
             capas->scrollToItem(capas->topLevelItem(1));
             pinta();
             vlm::test::clic(l, Qt::RightButton, {}, capas->visualItemRect(capas->topLevelItem(1)).center());
             pinta();
             ASSERT_TRUE(capas->Mn_Capas->isVisible());
             vlm::test::elige_entrada(capas->Mn_Capas, capas->mnEliminar);
             pinta();
             ASSERT_EQ(d.Cp.nocap, 1);
             ASSERT_EQ(d.Cn.NoPoli, 0) << "the layer's polyline stays";
         }},
        {"a DXF read (1311)",
         [&] {
             guion.cajas.respuestas.assign({vlm::platform::resp::No});
             importa_dxf(obra_dxf());
             ASSERT_NE(Dibujos.a, primero);
         }},
        {"the first drawing clicked in the tree", [&] { elige(primero); }},
        {"the DXF's drawing clicked in the tree", [&] { elige(Dibujos.N); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const long long pol = vertices_polilineas();
        const std::int32_t puntos = d.Pt.nPtos;
        c.cambia();
        if (HasFatalFailure()) return;
        pinta();
        EXPECT_TRUE(vertices_polilineas() != pol || d.Pt.nPtos != puntos) << "nothing changed";
        filas();
    }
}

}  // namespace

namespace {

// The pointer moved over the view to a world position, no button held.
void mueve_a(F_vlm& w, double x, double y) {
    QWidget* area = w.draw;
    const QPoint p(vlm::Pantalla_X(x), vlm::Pantalla_Y(y));
    QMouseEvent e(QEvent::MouseMove, p, area->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
    Programa_Fixture::pinta();
}

// The live quick profile between the same two ends, drawn again after the
// model under them changed (every height raised 10 m and the model made
// anew): its heights are the new model's, 10 m above the first ones. The
// pointer goes by a point between, as a hand moves it, or straight from the
// first end to the second, at the very pixels of the last run's end (the
// pair the profile drew last): then what it shows as the pointer arrives,
// and once the second end is clicked, is the new model's too.
TEST_F(Cifras_En_Pantalla, ElPerfilVivoSigueAlModeloQueCambiaBajoLosMismosExtremos) {
    auto& d = Dibujo_Actual;
    const auto modelo = [] {
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    };
    double cx = 0, cy = 0;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) cx += d.Pt.X[static_cast<std::size_t>(i)], cy += d.Pt.Y[static_cast<std::size_t>(i)];
    cx /= d.Pt.nPtos, cy /= d.Pt.nPtos;
    double r = 0;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
        r = std::max(r, std::hypot(d.Pt.X[static_cast<std::size_t>(i)] - cx, d.Pt.Y[static_cast<std::size_t>(i)] - cy));
    r *= 0.3;
    struct Visto {
        double X1, Y1, X2, Y2;
        std::vector<double> cotas;          // as the pointer reached the second end
        std::vector<double> cotas_clicadas;  // once it was clicked there
    };
    const auto cotas = [] {
        const auto& P = vlm::perfiles::Perfil_Rapido_Datos();
        std::vector<double> v;
        for (std::int32_t i = 1; i <= P.Ptos; ++i) v.push_back(P.Ct[static_cast<std::size_t>(i)]);
        return v;
    };
    for (const bool directo : {false, true}) {
        SCOPED_TRACE(directo ? "straight to the end" : "by a point between");
        modelo();
        if (HasFatalFailure()) return;
        // The pair clicked and moved to, as the live profile took it.
        const auto perfil = [&] {
            vlm::ordenes::interaccion().Snap_Punto = false;
            orden("4202");
            EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Perfil_rapido");
            clic(*w, cx - r, cy - 0.41 * r);
            if (!directo) mueve_a(*w, cx, cy);
            mueve_a(*w, cx + r, cy + 0.33 * r);
            const auto& p = vlm::ordenes::interaccion().Dos_Puntos;
            Visto v{p.X1, p.Y1, p.X2, p.Y2, cotas(), {}};
            if (directo) {
                clic(*w, cx + r, cy + 0.33 * r);
                v.cotas_clicadas = cotas();
            }
            QTest::keyClick(w->draw, Qt::Key_Escape);
            pinta();
            return v;
        };
        const Visto antes = perfil();
        ASSERT_GE(antes.cotas.size(), 3u);
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) d.Pt.z[static_cast<std::size_t>(i)] += 10;
        modelo();
        if (HasFatalFailure()) return;
        const Visto despues = perfil();
        // The same ends: only the model changed.
        ASSERT_EQ(std::tie(despues.X1, despues.Y1, despues.X2, despues.Y2), std::tie(antes.X1, antes.Y1, antes.X2, antes.Y2));
        ASSERT_EQ(despues.cotas.size(), antes.cotas.size());
        for (std::size_t i = 0; i < antes.cotas.size(); ++i) EXPECT_NEAR(despues.cotas[i], antes.cotas[i] + 10, 1e-3) << i;
        ASSERT_EQ(despues.cotas_clicadas.size(), antes.cotas_clicadas.size());
        ASSERT_EQ(antes.cotas_clicadas.size(), directo ? antes.cotas.size() : 0u);
        for (std::size_t i = 0; i < antes.cotas_clicadas.size(); ++i)
            EXPECT_NEAR(despues.cotas_clicadas[i], antes.cotas[i] + 10, 1e-3) << i;
    }
}

}  // namespace
