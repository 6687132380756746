// The terrain model's editing and measures as the user reaches them in the
// installed program: each from its command number (the menu entry's number)
// through the dispatcher, with the mouse on the real view where the command
// asks for a pick, to the model, the drawing or the report.
#include <QLabel>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QTest>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/puntos.h"
#include "app/render/escalas_vista.h"
#include "app/render/paleta.h"
#include "app/render/triangulos.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/clasico.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/medidas.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "vlm_test/modal.h"

namespace {

namespace resp = vlm::platform::resp;

struct Terreno : Programa_Fixture {
    void SetUp() override {
        Programa_Fixture::SetUp();
        guion.cajas.respuestas.clear();
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        ASSERT_GT(Dibujo_Actual.Tr.NoTri, 10);
        guion.cajas.llamadas.clear();
    }
    void TearDown() override {
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(resp::No);  // the save question at the close
        Programa_Fixture::TearDown();
    }
    // A left click on the view at a world position.
    void clic(double X, double Y) {
        auto* area = static_cast<vlm::Vista_Caja*>(w->draw);
        const QPoint p(vlm::Pantalla_X(X), vlm::Pantalla_Y(Y));
        for (const auto t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButton b = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons s = t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent e(t, p, area->mapToGlobal(p), b, s, Qt::NoModifier);
            QApplication::sendEvent(area, &e);
            pinta();
        }
    }
    // A triangle whose three neighbours are all in the model.
    std::int32_t triangulo_interior() const {
        const auto& T = Dibujo_Actual.Tr;
        std::map<std::pair<int, int>, int> n;
        const auto k = [](int a, int b) { return std::pair<int, int>{std::min(a, b), std::max(a, b)}; };
        for (std::int32_t i = 0; i <= T.NoTri; ++i) ++n[k(T.V1[i], T.V2[i])], ++n[k(T.V2[i], T.V3[i])], ++n[k(T.V3[i], T.V1[i])];
        for (std::int32_t i = T.NoTri / 2; i <= T.NoTri; ++i)
            if (n[k(T.V1[i], T.V2[i])] == 2 && n[k(T.V2[i], T.V3[i])] == 2 && n[k(T.V3[i], T.V1[i])] == 2) return i;
        return -1;
    }
    bool visto(const std::string& t) const { return mensaje_visto(t); }
    bool mensaje_ventana(const std::string& titulo) const {
        for (const auto& m : guion.mensajes)
            if (m.titulo == titulo) return true;
        return false;
    }
};

// The terrain model's progress shows in the main window's status line, on
// the bar its design names, and the bar hides when the model is made.
using Progreso_Programa = Programa_Fixture;
TEST_F(Progreso_Programa, ElModeloMuestraSuProgresoEnLaBarraDeLaLineaDeEstado) {
    auto* barra = w->findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->parentWidget(), w->statusBar());
    int mayor = 0, vista = 0;
    const auto c = QObject::connect(barra, &QProgressBar::valueChanged, barra, [&](int v) {
        mayor = std::max(mayor, v);
        vista += !barra->isHidden();
    });
    guion.cajas.respuestas.clear();
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    QObject::disconnect(c);
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 10);
    EXPECT_GT(mayor, 0);
    EXPECT_GT(vista, 0);
    EXPECT_TRUE(barra->isHidden());
    guion.cajas.respuestas.push_back(resp::No);  // the save question at the close
}

// The contours, another long computation, show theirs on the same bar, which
// hides again when the lines are drawn.
TEST_F(Progreso_Programa, LasCurvasMuestranSuProgresoEnLaMismaBarra) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 10);
    auto* barra = w->findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(barra, nullptr);
    int mayor = 0, vista = 0;
    const auto c = QObject::connect(barra, &QProgressBar::valueChanged, barra, [&](int v) {
        mayor = std::max(mayor, v);
        vista += !barra->isHidden();
    });
    guion.cajas.respuestas.clear();
    orden("2711");
    QObject::disconnect(c);
    ASSERT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    EXPECT_GT(mayor, 0);
    EXPECT_GT(vista, 0);
    EXPECT_TRUE(barra->isHidden());
    guion.cajas.respuestas.push_back(resp::No);  // the save question at the close
}

// The parcel's boundary side M-1 to M-2 is 106 m long: with the window's
// maximum side of 100 m no triangle can have it as its side, and the report
// says that, and what to type; with 110 m the side is in the model.
TEST_F(Terreno, UnLindeMasLargoQueElLadoMaximoLoDiceYConUnLadoMayorSeRespeta) {
    const auto& P = Dibujo_Actual.Pt;
    std::int32_t m1 = 0, m2 = 0;
    for (std::int32_t k = 1; k <= P.nPtos; ++k) {
        if (P.Nmb[static_cast<std::size_t>(k)] == "M-1") m1 = k;
        if (P.Nmb[static_cast<std::size_t>(k)] == "M-2") m2 = k;
    }
    ASSERT_GT(m1, 0);
    ASSERT_GT(m2, 0);
    const double largo = std::hypot(P.X[static_cast<std::size_t>(m2)] - P.X[static_cast<std::size_t>(m1)],
                                    P.Y[static_cast<std::size_t>(m2)] - P.Y[static_cast<std::size_t>(m1)]);
    ASSERT_GT(largo, 106);
    ASSERT_LT(largo, 107);
    auto lado_en_el_modelo = [&] {
        const auto& T = Dibujo_Actual.Tr;
        for (std::int32_t i = 0; i <= T.NoTri; ++i) {
            const std::set<std::int32_t> v{T.V1[i], T.V2[i], T.V3[i]};
            if (v.count(m1) && v.count(m2)) return true;
        }
        return false;
    };
    auto triangula = [&](const char* lado) {
        guion.cajas.llamadas.clear();
        vlm::test::responde<f_Tril>(
            [&](f_Tril& f) {
                if (lado) {
                    f.txtDistMax->selectAll();
                    QTest::keyClicks(f.txtDistMax, lado);
                } else {
                    EXPECT_EQ(S_Val(f.txtDistMax->text().toStdString()), 100);
                }
                f.Aceptar();
            },
            [] { orden("2611"); });
    };
    triangula(nullptr);
    EXPECT_FALSE(lado_en_el_modelo());
    EXPECT_TRUE(visto("Polilínea 1, tramo 1-2: mide " + S_FM0(largo, 2) + " m, más que el lado máximo de los triángulos (100.00 m)"));
    EXPECT_TRUE(visto("triangula con una distancia máxima mayor de 107 metros"));
    EXPECT_FALSE(visto("se cruza"));
    triangula("110");
    EXPECT_TRUE(lado_en_el_modelo());
    EXPECT_FALSE(visto("no respetadas"));
}

TEST_F(Terreno, LosTriangulosVaciosSeEncuentranYSeAnaden) {
    auto& T = Dibujo_Actual.Tr;
    const std::int32_t i = triangulo_interior();
    ASSERT_GE(i, 0);
    const std::int32_t n = T.NoTri;
    // The model loses one inner triangle.
    for (std::int32_t k = i; k < T.NoTri; ++k) T.V1[k] = T.V1[k + 1], T.V2[k] = T.V2[k + 1], T.V3[k] = T.V3[k + 1];
    T.NoTri -= 1;
    orden("2614");
    EXPECT_EQ(T.NoTri, n);
    EXPECT_TRUE(visto("Se han encontrado 1 triángulos vacios en el MDT"));
}

TEST_F(Terreno, SubdividirAnadePuntosEnSuCapa) {
    const std::int32_t puntos = Dibujo_Actual.Pt.nPtos, tri = Dibujo_Actual.Tr.NoTri;
    guion.imputs.push_back({"5", vlm::Cierre::Aceptar});
    orden("2617");
    ASSERT_FALSE(guion.imputs_pedidos.empty());
    EXPECT_EQ(guion.imputs_pedidos.back().second, "Insertar MDT - Distancia máxima de los lados :");
    EXPECT_GT(Dibujo_Actual.Pt.nPtos, puntos);
    EXPECT_GT(Dibujo_Actual.Tr.NoTri, tri);
    const auto& P = Dibujo_Actual.Pt;
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[P.CapaP[P.nPtos]].Nombre, "MDT_Inserta");
}

// Each traced contour line lies at its level, so it holds that height once:
// 16 bytes a vertex for its places and nothing per vertex for the height.
TEST_F(Terreno, LasCurvasTrazadasGuardanSuAlturaUnaVez) {
    orden("2711");
    const udt_Curvas& cv = Dibujo_Actual.Cv;
    ASSERT_GT(cv.NoCurvas, 0);
    std::size_t vertices = 0, bytes = 0;
    std::set<double> niveles;
    for (std::int32_t i = 1; i <= cv.NoCurvas; ++i) {
        const Vertices_Curva& ver = cv.Cv[static_cast<std::size_t>(i)].Ver;
        ASSERT_GT(ver.size(), 1u) << i;
        EXPECT_TRUE(ver.una_altura()) << i;
        for (std::size_t k = 0; k < ver.size(); ++k) EXPECT_EQ(ver[k].z, ver.altura()) << i << ' ' << k;
        niveles.insert(ver.altura());
        vertices += ver.size();
        bytes += ver.bytes();
    }
    EXPECT_GT(niveles.size(), 1u);
    EXPECT_EQ(bytes, 16 * vertices);
}

TEST_F(Terreno, SeBorranElMDTYLasCurvasTrasPreguntar) {
    orden("2711");
    ASSERT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    // No keeps the contours; Yes deletes them.
    guion.cajas.respuestas.push_back(resp::No);
    orden("2721");
    EXPECT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    guion.cajas.respuestas.push_back(resp::Yes);
    orden("2721");
    EXPECT_EQ(Dibujo_Actual.Cv.NoCurvas, 0);
    guion.cajas.respuestas.push_back(resp::Yes);
    orden("2621");
    EXPECT_TRUE(visto(" triángulos existentes?"));
    EXPECT_LT(Dibujo_Actual.Tr.NoTri, 1);
}

// The side panel's colour frame follows the colour scale of the coloured
// model: shown with its icons by the redraw, its icons run their commands,
// and it sits under the entity rows without covering any of them.
TEST_F(Terreno, ElMarcoDeColoresSigueALaEscalaDeColores) {
    auto& p = *w->Lateral;
    ASSERT_NE(p.fraColor, nullptr);
    // The load read the colour scale's setting: on, as a first start has it.
    orden("9055");
    ASSERT_TRUE(vlm::render::Escalas_Vista.Escala_Color_Visible);
    EXPECT_TRUE(p.fraColor->isVisibleTo(w.get()));
    for (int i : {90, 92, 93}) EXPECT_TRUE(p.Ico2.at(i)->isVisibleTo(p.fraColor)) << i;
    EXPECT_EQ(w->cmbColor->parentWidget(), p.fraColor);
    EXPECT_EQ(w->cmbColor->currentText(), "x32");

    // Within the rows block, clear of its rows and counts.
    const QRect marco = p.fraColor->geometry();
    EXPECT_TRUE(p.Fra1[2]->rect().contains(marco));
    for (QWidget* c : p.Fra1[2]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != p.fraColor) { EXPECT_FALSE(c->geometry().intersects(marco)) << c->objectName().toStdString(); }
    for (int i : {92, 93, 90})
        EXPECT_FALSE(p.Ico2.at(i)->geometry().intersects(w->cmbColor->geometry())) << i;
    // The colour count list inside its frame, shown there, its text whole.
    EXPECT_TRUE(w->cmbColor->isVisibleTo(p.fraColor));
    EXPECT_TRUE(QRect(QPoint(0, 0), p.fraColor->size()).contains(w->cmbColor->geometry()))
        << "the list at " << w->cmbColor->x() << "," << w->cmbColor->y() << " of a frame " << p.fraColor->width() << " wide";
    EXPECT_GE(w->cmbColor->width(), w->cmbColor->fontMetrics().horizontalAdvance(w->cmbColor->currentText()));
    // Its caption "Color" just before it, whole, over no icon.
    auto* rotulo = p.fraColor->findChild<QLabel*>(QStringLiteral("labColores"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text().toStdString(), "Color");
    EXPECT_TRUE(rotulo->isVisibleTo(p.fraColor));
    EXPECT_TRUE(QRect(QPoint(0, 0), p.fraColor->size()).contains(rotulo->geometry()));
    EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text()));
    EXPECT_LT(rotulo->geometry().right(), w->cmbColor->x());
    EXPECT_LT(w->cmbColor->x() - rotulo->geometry().right(), 12) << "the caption stands apart from its list";
    for (int i : {92, 93, 90}) EXPECT_FALSE(p.Ico2.at(i)->geometry().intersects(rotulo->geometry())) << i;

    // The shading icon switches the slope shading and shows its state.
    auto clic = [&](int i) {
        vlm::test::clic(p.Ico2.at(i), Qt::LeftButton, {}, QPoint(5, 5));
        pinta();
    };
    auto& sombra = vlm::render::Triangulos_Vista.MDT_Sombreado;
    ASSERT_TRUE(sombra);
    clic(90);
    EXPECT_FALSE(sombra);
    EXPECT_EQ(p.Ico2.at(90)->fijado(), 0);
    clic(90);
    EXPECT_TRUE(sombra);
    EXPECT_EQ(p.Ico2.at(90)->fijado(), 1);
    // The two colour maps: with and without contour lines.
    clic(93);
    EXPECT_EQ(Dibujo_Actual.Tri.EstiloCurvas, 1);
    clic(92);
    EXPECT_EQ(Dibujo_Actual.Tri.EstiloCurvas, 0);
    EXPECT_EQ(Dibujo_Actual.Tri.Contorno, 2);

    // One step down the colour count list: 64 colours.
    w->cmbColor->setFocus();
    QTest::keyClick(w->cmbColor, Qt::Key_Down);
    pinta();
    EXPECT_EQ(w->cmbColor->currentText(), "x64");
    EXPECT_EQ(vlm::render::Paleta_Clases, 4);
    EXPECT_EQ(vlm::render::Paleta_Pasos, 12);

    // Without a model the icons go and the frame keeps the list.
    guion.cajas.respuestas.push_back(resp::Yes);
    orden("2621");
    ASSERT_LT(Dibujo_Actual.Tr.NoTri, 0);
    for (int i : {90, 92, 93}) EXPECT_FALSE(p.Ico2.at(i)->isVisibleTo(p.fraColor)) << i;
    EXPECT_TRUE(p.fraColor->isVisibleTo(w.get()));
    // A new work file's empty drawing has no colour scale: the frame goes.
    guion.cajas.respuestas.push_back(resp::No);
    orden("1101");
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 0);
    EXPECT_FALSE(p.fraColor->isVisibleTo(w.get()));
}

TEST_F(Terreno, LaSuperficie3DDelMDTSeInforma) {
    orden("5306");
    ASSERT_TRUE(mensaje_ventana("Superficie 3D del MDT:"));
    EXPECT_NE(guion.mensajes.back().mensaje.find("Superficie en 3D ="), std::string::npos);
}

TEST_F(Terreno, ElVolumenDeUnaPolilineaSeñaladaEnLaVista) {
    // A closed polyline over the middle of the model.
    auto& D = Dibujo_Actual;
    const auto& T = D.Tr;
    const std::int32_t t = triangulo_interior();
    ASSERT_GE(t, 0);
    const std::int32_t a = T.V1[t], b = T.V2[t], c = T.V3[t];
    VArray<std::int32_t> l;
    l.ReDim(4);
    l[1] = a, l[2] = b, l[3] = c, l[4] = a;
    Pol_crea_Indices(4, l);
    const std::int32_t pol = D.Cn.NoPoli;
    D.Pols.DibujaPol = 1;
    pinta();
    orden("5302");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Volumen_Poli");
    guion.imputs.push_back({"0", vlm::Cierre::Aceptar});
    const auto& P = D.Pt;
    clic((P.X[a] + P.X[b]) / 2, (P.Y[a] + P.Y[b]) / 2);
    ASSERT_TRUE(mensaje_ventana("Volumen Polilínea:")) << pol;
    const std::string& r = guion.mensajes.back().mensaje;
    EXPECT_EQ(r.rfind("Polilínea nº", 0), 0u);
    EXPECT_NE(r.find("VOLUMEN EN DESMONTE        ="), std::string::npos);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
}

TEST_F(Terreno, LosTriangulosSeBorranPorVerticeYPorLinea) {
    auto& D = Dibujo_Actual;
    const std::int32_t t = triangulo_interior();
    ASSERT_GE(t, 0);
    const std::int32_t v = D.Tr.V1[t];
    std::int32_t usan = 0;
    for (std::int32_t i = 0; i <= D.Tr.NoTri; ++i) usan += D.Tr.V1[i] == v || D.Tr.V2[i] == v || D.Tr.V3[i] == v;
    const std::int32_t n = D.Tr.NoTri;
    orden("2624");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Tri_Remove_by_view");
    clic(D.Pt.X[v], D.Pt.Y[v]);
    EXPECT_EQ(D.Tr.NoTri, n - usan);
    std::int16_t esc = 27, s = 0;
    Form_KeyDown(esc, s);
    // A line across the model's extent removes the triangles it crosses.
    const std::int32_t m = D.Tr.NoTri;
    orden("2627");
    const std::int32_t u = triangulo_interior();
    ASSERT_GE(u, 0);
    const auto& P = D.Pt;
    const double cx = (P.X[D.Tr.V1[u]] + P.X[D.Tr.V2[u]] + P.X[D.Tr.V3[u]]) / 3;
    const double cy = (P.Y[D.Tr.V1[u]] + P.Y[D.Tr.V2[u]] + P.Y[D.Tr.V3[u]]) / 3;
    clic(cx - 3, cy - 0.7);
    clic(cx + 3, cy + 0.9);
    EXPECT_LT(D.Tr.NoTri, m);
}

TEST_F(Terreno, ElFiltroDePuntosPideLaDistanciaYConfirma) {
    auto& D = Dibujo_Actual;
    const std::int32_t n = D.Pt.nPtos;
    guion.imputs.push_back({"1000", vlm::Cierre::Aceptar});
    guion.cajas.respuestas.push_back(resp::Yes);
    orden("2129");
    ASSERT_FALSE(guion.imputs_pedidos.empty());
    EXPECT_EQ(guion.imputs_pedidos.back().second, "Filtrar y eliminar puntos activos por distancia");
    EXPECT_TRUE(visto("Se eliminarán "));
    EXPECT_LT(D.Pt.nPtos, n);
}

}  // namespace

namespace {

TEST_F(Terreno, PuntosDentroDeUnaPolilineaYCapaDeUnaPolilineaSeBorranSeñalandola) {
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    double x0 = P.X[1], x1 = x0, y0 = P.Y[1], y1 = y0;
    for (std::int32_t i = 1; i <= P.nPtos; ++i)
        x0 = std::min(x0, P.X[i]), x1 = std::max(x1, P.X[i]), y0 = std::min(y0, P.Y[i]), y1 = std::max(y1, P.Y[i]);
    const double ax = x0 + (x1 - x0) / 4, bx = x1 - (x1 - x0) / 4, ay = y0 + (y1 - y0) / 4, by = y1 - (y1 - y0) / 4;
    std::int32_t dentro = 0;
    for (std::int32_t i = 1; i <= P.nPtos; ++i) dentro += P.X[i] > ax && P.X[i] < bx && P.Y[i] > ay && P.Y[i] < by;
    ASSERT_GT(dentro, 0);
    Capas_crea("Recinto", true, 255, 0, true, 0, false, false);
    const std::int32_t capa = D.Cp.nocap;
    Punto_crea("", ax, ay, 0, "", capa), Punto_crea("", bx, ay, 0, "", capa);
    Punto_crea("", bx, by, 0, "", capa), Punto_crea("", ax, by, 0, "", capa);
    const std::int32_t n = P.nPtos;
    VArray<std::int32_t> l;
    l.ReDim(5);
    l[1] = n - 3, l[2] = n - 2, l[3] = n - 1, l[4] = n, l[5] = n - 3;
    Pol_crea_Indices(5, l);
    D.Cn.Cn[D.Cn.NoPoli].Capa = capa;
    D.Pols.DibujaPol = 1;
    vlm::servicio_vista().Dibuja_Entidades();
    pinta();
    orden("2125");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Elimina_ptos_int_Pol");
    clic((ax + bx) / 2, ay);
    EXPECT_EQ(P.nPtos, n - dentro);
    // The polyline's own vertices stay; its layer then goes with it.
    ASSERT_GE(D.Cn.NoPoli, 1);
    const std::int32_t polilineas = D.Cn.NoPoli, capas = D.Cp.nocap;
    orden("2422");
    clic((ax + bx) / 2, ay);
    EXPECT_EQ(D.Cn.NoPoli, polilineas - 1);
    EXPECT_EQ(D.Cp.nocap, capas - 1);
    EXPECT_EQ(Capa_Indice("Recinto"), 0);
}

}  // namespace

namespace {

TEST_F(Terreno, ElPerimetroDeLosTriangulosSeleccionadosYElColorPorPolilineas) {
    auto& D = Dibujo_Actual;
    const std::int32_t t = triangulo_interior();
    ASSERT_GE(t, 0);
    D.Sel_Tri.n = 1;
    D.Sel_Tri.L.ReDim(1);
    D.Sel_Tri.L[1] = t;
    const std::int32_t n = D.Cn.NoPoli;
    orden("2616");
    ASSERT_EQ(D.Cn.NoPoli, n + 1);
    EXPECT_EQ(D.Cn.Cn[n + 1].nVer, 4);
    EXPECT_EQ(D.Cp.Capas[D.Cn.Cn[n + 1].Capa].Nombre, "Perimetro_1");
    EXPECT_TRUE(visto("Polilínea de perímetro creada en la capa Perimetro_1"));
    // The new closed polyline colours the triangle inside it.
    orden("2615");
    bool informe = false;
    for (const auto& l : guion.cajas.llamadas) informe = informe || l.title == "MDT por color de Poliílinea";
    EXPECT_TRUE(informe);
    EXPECT_TRUE(visto("Coloreados "));
}

// The model's own perimeter (2613) is a closed polyline on the model's edge
// that never colours its triangles: the colouring by polylines (2615) says
// so, rather than that the model has no closed polyline.
TEST_F(Terreno, ElColorPorPolilineasDiceQueElPerimetroNoColorea) {
    auto& D = Dibujo_Actual;
    D.Cn.NoPoli = 0;
    orden("2613");
    ASSERT_GE(D.Cn.NoPoli, 1);
    ASSERT_EQ(D.Cn.Cn[D.Cn.NoPoli].Ver[0], -200);
    orden("2615");
    EXPECT_TRUE(visto("El perímetro del MDT no colorea triángulos"));
    EXPECT_FALSE(visto("No hay polilíneas cerradas en el MDT"));
}

TEST_F(Terreno, ElFiltroAUnaCapaYElArea3DDeUnaPolilinea) {
    auto& D = Dibujo_Actual;
    const std::int32_t n = D.Pt.nPtos, capas = D.Cp.nocap;
    guion.imputs.push_back({"1000", vlm::Cierre::Aceptar});
    guion.cajas.respuestas.push_back(resp::Yes);
    orden("2172");
    EXPECT_EQ(D.Pt.nPtos, n);
    ASSERT_EQ(D.Cp.nocap, capas + 1);
    EXPECT_EQ(D.Cp.Capas[D.Cp.nocap].Nombre, "Puntos filtrados 1000.000m");
    EXPECT_EQ(D.Cp.Capas[D.Cp.nocap].activa, VFalse);
    // The 3D area of a closed polyline over the model, written as a label.
    const std::int32_t t = triangulo_interior();
    ASSERT_GE(t, 0);
    const std::int32_t a = D.Tr.V1[t], b = D.Tr.V2[t], c = D.Tr.V3[t];
    VArray<std::int32_t> l;
    l.ReDim(4);
    l[1] = a, l[2] = b, l[3] = c, l[4] = a;
    Pol_crea_Indices(4, l);
    D.Pols.DibujaPol = 1;
    vlm::servicio_vista().Dibuja_Entidades();
    const std::int32_t textos = D.TeX.NoTex;
    orden("5305");
    clic((D.Pt.X[a] + D.Pt.X[b]) / 2, (D.Pt.Y[a] + D.Pt.Y[b]) / 2);
    ASSERT_GT(D.TeX.NoTex, textos);
    bool tres_d = false;
    for (std::int32_t k = textos + 1; k <= D.TeX.NoTex; ++k) tres_d = tres_d || D.TeX.TeX[k].Text.rfind("Supef 3D= ", 0) == 0;
    EXPECT_TRUE(tres_d);
}

TEST_F(Terreno, LaCotaDeUnPuntoSeTomaDeSuTexto) {
    auto& D = Dibujo_Actual;
    D.Pun.DibujaPtos = 1;
    const std::int32_t p = D.Tr.V1[triangulo_interior()];
    T_Texto r;
    r.Text = "123,45";
    r.CAP = static_cast<std::int16_t>(D.Pt.CapaP[p]);
    r.X1 = D.Pt.X[p] + 0.3, r.Y1 = D.Pt.Y[p] + 0.2, r.X2 = r.X1 + 1, r.Y2 = r.Y1, r.X3 = r.X1, r.Y3 = r.Y1 + 0.5;
    if (D.TeX.TeX.empty()) D.TeX.TeX.ReDim(0);
    D.TeX.TeX.ReDimPreserve(D.TeX.NoTex);
    D.TeX.TeX.push_back(r);
    D.TeX.NoTex += 1;
    vlm::servicio_vista().Dibuja_Entidades();
    orden("7307");
    clic(D.Pt.X[p], D.Pt.Y[p]);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Cota_Texto_Tex");
    clic(r.X1 + 0.2, r.Y1 + 0.1);
    EXPECT_DOUBLE_EQ(D.Pt.z[p], 123.45);
    EXPECT_TRUE(visto("Se ha sacado la cota de "));
}

}  // namespace

namespace {

TEST_F(Terreno, UnaPolilineaDeRoturaSeFuerzaEnElMDTLadoALado) {
    auto& D = Dibujo_Actual;
    const auto& T = D.Tr;
    const auto arista = [&](std::int32_t p, std::int32_t q) {
        for (std::int32_t i = 0; i <= T.NoTri; ++i) {
            const std::set<std::int32_t> v{T.V1[i], T.V2[i], T.V3[i]};
            if (v.count(p) && v.count(q)) return true;
        }
        return false;
    };
    // a and the far corner o of the neighbour across the side opposite a.
    const std::int32_t t = triangulo_interior();
    ASSERT_GE(t, 0);
    const std::int32_t a = T.V1[t], b = T.V2[t], c = T.V3[t];
    std::int32_t o = 0;
    for (std::int32_t i = 0; i <= T.NoTri && !o; ++i) {
        const std::set<std::int32_t> v{T.V1[i], T.V2[i], T.V3[i]};
        if (i == t || !v.count(b) || !v.count(c)) continue;
        for (const std::int32_t x : v)
            if (x != b && x != c) o = x;
    }
    ASSERT_GT(o, 0);
    ASSERT_FALSE(arista(a, o));
    const std::int32_t polilineas = D.Cn.NoPoli;
    orden("2655");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "CreaPolirotura");
    clic(D.Pt.X[a], D.Pt.Y[a]);
    clic(D.Pt.X[o], D.Pt.Y[o]);
    EXPECT_TRUE(arista(a, o));
    ASSERT_EQ(D.Cn.NoPoli, polilineas + 1);
    EXPECT_EQ(D.Cn.Cn[D.Cn.NoPoli].nVer, 2);
    // The next click goes on from o.
    clic(D.Pt.X[b], D.Pt.Y[b]);
    EXPECT_EQ(D.Cn.NoPoli, polilineas + 1);
    EXPECT_EQ(D.Cn.Cn[D.Cn.NoPoli].nVer, 3);
    EXPECT_TRUE(arista(o, b));
    std::int16_t esc = 27, s = 0;
    Form_KeyDown(esc, s);
}

// A break line drawn with the command across one forced before: the new one
// becomes a side, the earlier one no longer is, and the user is told which
// (by its polyline and stretch); both polylines stay. A line that crosses
// none says nothing.
TEST_F(Terreno, UnaRoturaQueCruzaOtraYaForzadaDiceCualRompe) {
    auto& D = Dibujo_Actual;
    const auto& T = D.Tr;
    const auto arista = [&](std::int32_t p, std::int32_t q) {
        for (std::int32_t i = 0; i <= T.NoTri; ++i) {
            const std::set<std::int32_t> v{T.V1[i], T.V2[i], T.V3[i]};
            if (v.count(p) && v.count(q)) return true;
        }
        return false;
    };
    const auto giro = [&](std::int32_t p, std::int32_t q, std::int32_t r) {
        return (D.Pt.X[q] - D.Pt.X[p]) * (D.Pt.Y[r] - D.Pt.Y[p]) - (D.Pt.Y[q] - D.Pt.Y[p]) * (D.Pt.X[r] - D.Pt.X[p]);
    };
    // Two triangles a-b-c and b-c-o sharing b-c in a convex quadrilateral:
    // a-o and b-c cross inside it.
    std::int32_t a = 0, b = 0, c = 0, o = 0;
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::int32_t>> por_lado;
    for (std::int32_t i = 0; i <= T.NoTri; ++i) {
        const std::int32_t v[3] = {T.V1[i], T.V2[i], T.V3[i]};
        for (int k = 0; k < 3; ++k)
            por_lado[{std::min(v[k], v[(k + 1) % 3]), std::max(v[k], v[(k + 1) % 3])}].push_back(v[(k + 2) % 3]);
    }
    for (const auto& [l, w] : por_lado) {
        if (w.size() != 2) continue;
        const std::int32_t p = w[0], q = w[1];
        if (giro(p, q, l.first) * giro(p, q, l.second) < 0 && giro(l.first, l.second, p) * giro(l.first, l.second, q) < 0) {
            a = p, o = q, b = l.first, c = l.second;
            break;
        }
    }
    ASSERT_GT(a, 0);
    ASSERT_FALSE(arista(a, o));
    const std::int32_t polilineas = D.Cn.NoPoli;
    std::int16_t esc = 27, s = 0;
    orden("2655");
    clic(D.Pt.X[a], D.Pt.Y[a]);
    clic(D.Pt.X[o], D.Pt.Y[o]);
    Form_KeyDown(esc, s);
    ASSERT_TRUE(arista(a, o));
    EXPECT_FALSE(visto("no respetadas"));
    orden("2655");
    clic(D.Pt.X[b], D.Pt.Y[b]);
    clic(D.Pt.X[c], D.Pt.Y[c]);
    Form_KeyDown(esc, s);
    EXPECT_TRUE(arista(b, c));
    EXPECT_FALSE(arista(a, o));
    EXPECT_EQ(D.Cn.NoPoli, polilineas + 2);
    EXPECT_TRUE(visto("Líneas de rotura no respetadas en el MDT: 1\r\n  Polilínea " + std::to_string(polilineas + 1) +
                      ", tramo 1-2: se cruza con otra línea de rotura"));
}

// A survey given to the mm at UTM size in the current drawing, alone on
// layer 1 with no polyline and no model: an affine image of an L x L square
// lattice, point (i, j) numbered 1 + i L + j, on a tilted plane.
void levantamiento_al_mm(int L) {
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    const int n = L * L;
    P.nPtos = n;
    P.Nmb.ReDim(n), P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.Codigo.ReDim(n), P.Inform.ReDim(n);
    P.CapaP.ReDim(n);
    for (int i = 0; i < L; ++i)
        for (int j = 0; j < L; ++j) {
            const auto k = static_cast<std::size_t>(1 + i * L + j);
            P.X[k] = double(500000123 + 123 * i + 37 * j) / 1000;
            P.Y[k] = double(4000000456 + 41 * i + 97 * j) / 1000;
            P.z[k] = 100 + 0.01 * i + 0.02 * j;
            P.CapaP[k] = 1;
        }
    D.Cp.Capas[1].activa = VTrue;
    D.Cn.NoPoli = 0;
    D.Tr.NoTri = -1;
}

// A break line drawn with the command into a made model of a survey given
// to the mm at UTM size (an affine image of a square lattice: its lines are
// straight to the 0.1 mm the model is laid out on, seldom in doubles), along
// a diagonal of the lattice that no side follows, from either end: every
// step of it becomes a side and no line is told broken or lost.
TEST_F(Terreno, UnaRoturaPorUnaLineaDeUnLevantamientoAlMmSeFuerzaPorCadaPunto) {
    auto& D = Dibujo_Actual;
    constexpr int L = 30;
    const auto id = [](int i, int j) { return std::int32_t(1 + i * L + j); };
    const auto lados = [&] {
        std::set<std::pair<std::int32_t, std::int32_t>> l;
        const auto& T = D.Tr;
        for (std::int32_t i = 0; i <= T.NoTri; ++i) {
            const std::int32_t t[3] = {T.V1[i], T.V2[i], T.V3[i]};
            for (int k = 0; k < 3; ++k) l.insert({std::min(t[k], t[(k + 1) % 3]), std::max(t[k], t[(k + 1) % 3])});
        }
        return l;
    };
    for (const bool al_reves : {false, true}) {
        SCOPED_TRACE(al_reves ? "from its high end" : "from its low end");
        levantamiento_al_mm(L);
        const auto& P = D.Pt;
        guion.cajas.respuestas.clear();
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        ASSERT_GT(D.Tr.NoTri, 2 * (L - 1) * (L - 1) - 10);
        // The view on the survey, as a zoom window drawn about it.
        Zoom_Ventana(P.X[id(0, 0)], P.Y[id(0, 0)], P.X[id(L - 1, L - 1)], P.Y[id(L - 1, L - 1)]);
        pinta();
        // The diagonal (i, i) is no side of the model yet: its cells are split the other way.
        const auto antes = lados();
        ASSERT_FALSE(antes.count({id(5, 5), id(6, 6)}));
        guion.cajas.llamadas.clear();
        std::int16_t esc = 27, sh = 0;
        const std::int32_t a = id(3, 3), b = id(26, 26);
        orden("2655");
        clic(P.X[al_reves ? b : a], P.Y[al_reves ? b : a]);
        clic(P.X[al_reves ? a : b], P.Y[al_reves ? a : b]);
        Form_KeyDown(esc, sh);
        ASSERT_EQ(D.Cn.NoPoli, 1) << "the command drew its break line";
        EXPECT_FALSE(visto("Líneas de rotura"));
        EXPECT_FALSE(visto("no respetadas"));
        const auto despues = lados();
        int faltan = 0;
        for (int i = 3; i < 26; ++i) faltan += !despues.count({id(i, i), id(i + 1, i + 1)});
        EXPECT_EQ(faltan, 0) << "lattice steps of the line that are no side";
    }
}

// A survey of a 5 m grid at X 700 000 jittered by 0.1 mm, its heights on the
// plane z = k + x / 100 + y / 50 (local metres), enough points for "Crear el
// MDT" to take its fast method: the model has slivers on its hull that the
// doubles turn over. With k put so
// the level 103 crosses one, "Curvado" gives every level as one straight
// line x + 2 y = const going one way from outline to outline: none turns
// back over a sliver's neighbour, however the program smooths and joins.
TEST_F(Terreno, LasCurvasDelProgramaNoVuelvenAtrasSobreUnaAstillaDelBorde) {
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    constexpr int L = 320;
    constexpr double x0 = 700000, y0 = 4500000;
    std::mt19937 g(3);
    std::uniform_real_distribution<double> mueve(-1e-4, 1e-4);
    const int n = L * L;
    ASSERT_GT(n, 100000);
    P.nPtos = n;
    P.Nmb.ReDim(n), P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.Codigo.ReDim(n), P.Inform.ReDim(n);
    P.CapaP.ReDim(n);
    for (int i = 0; i < L; ++i)
        for (int j = 0; j < L; ++j) {
            const auto k = std::size_t(1 + i * L + j);
            P.X[k] = x0 + 5 * i + mueve(g), P.Y[k] = y0 + 5 * j + mueve(g), P.z[k] = 100, P.CapaP[k] = 1;
        }
    D.Cp.Capas[1].activa = VTrue;
    D.Cn.NoPoli = 0;
    D.Tr.NoTri = -1;
    guion.cajas.respuestas.clear();
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    const auto& T = D.Tr;
    ASSERT_GT(T.NoTri, 2 * (L - 1) * (L - 1) - 10);
    // A point part way along an inverted sliver's longest side, no grid
    // corner (0.05 m apart in height) within the tie-break's reach of a level.
    double cu = NAN, cv = NAN;
    for (std::int32_t t = 0; t <= T.NoTri && std::isnan(cu); ++t) {
        const std::int32_t v[3] = {T.V1[t], T.V2[t], T.V3[t]};
        if (vlm::geo::pred::orient2d(P.X[v[0]], P.Y[v[0]], P.X[v[1]], P.Y[v[1]], P.X[v[2]], P.Y[v[2]]) !=
            -vlm::terreno::orienta_01mm(P.X[v[0]], P.Y[v[0]], P.X[v[1]], P.Y[v[1]], P.X[v[2]], P.Y[v[2]]))
            continue;
        int e = 0;
        double mayor = -1;
        for (int k = 0; k < 3; ++k) {
            const double d = std::hypot(P.X[v[(k + 1) % 3]] - P.X[v[k]], P.Y[v[(k + 1) % 3]] - P.Y[v[k]]);
            if (d > mayor) mayor = d, e = k;
        }
        const std::int32_t a = v[e], b = v[(e + 1) % 3];
        for (const double f : {0.13, 0.21, 0.37, 0.43}) {
            const double u = P.X[a] - x0 + f * (P.X[b] - P.X[a]), w = P.Y[a] - y0 + f * (P.Y[b] - P.Y[a]);
            const double resto = std::fmod(1000 - u / 100 - w / 50, 0.05);
            if (resto > 0.006 && resto < 0.044) {
                cu = u, cv = w;
                break;
            }
        }
    }
    ASSERT_FALSE(std::isnan(cu)) << "no inverted sliver on the hull";
    const double k = 103 - cu / 100 - cv / 50;
    for (std::int32_t i = 1; i <= P.nPtos; ++i) P.z[i] = k + (P.X[i] - x0) / 100 + (P.Y[i] - y0) / 50;
    vlm::terreno::MDT_Modificado();
    orden("2711");
    const udt_Curvas& curvas = D.Cv;
    ASSERT_GT(curvas.NoCurvas, 0);
    std::set<double> niveles;
    for (std::int32_t c = 1; c <= curvas.NoCurvas; ++c) {
        const Vertices_Curva& ver = curvas.Cv[static_cast<std::size_t>(c)].Ver;
        const double h = ver.altura();
        SCOPED_TRACE(testing::Message() << "level " << h);
        EXPECT_TRUE(niveles.insert(h).second) << "a level in more than one line";
        ASSERT_GT(ver.size(), 1u);
        const double cc = 100 * (h - k);
        const auto a_lo_largo = [&](std::size_t i) { return (2 * (ver[i].X - x0) - (ver[i].Y - y0)) / std::sqrt(5.0); };
        const double sentido = a_lo_largo(ver.size() - 1) < a_lo_largo(0) ? -1 : 1;
        double atras = 0;
        for (std::size_t i = 0; i < ver.size(); ++i) {
            EXPECT_NEAR(ver[i].X - x0 + 2 * (ver[i].Y - y0), cc, 1e-6) << i;
            if (i) atras = std::max(atras, -sentido * (a_lo_largo(i) - a_lo_largo(i - 1)));
        }
        EXPECT_LT(atras, 1e-8) << "a piece back along the line";
    }
    EXPECT_TRUE(niveles.count(103));
}

// A break line drawn with the command across two lines forced before names
// both, each by its polyline and stretch.
TEST_F(Terreno, UnaRoturaQueCruzaDosYaForzadasLasNombraALasDos) {
    auto& D = Dibujo_Actual;
    const auto& T = D.Tr;
    using Lado = std::pair<std::int32_t, std::int32_t>;
    const auto lados = [&] {
        std::set<Lado> l;
        for (std::int32_t i = 0; i <= T.NoTri; ++i) {
            const std::int32_t v[3] = {T.V1[i], T.V2[i], T.V3[i]};
            for (int k = 0; k < 3; ++k) l.insert({std::min(v[k], v[(k + 1) % 3]), std::max(v[k], v[(k + 1) % 3])});
        }
        return l;
    };
    const auto arista = [&](std::int32_t p, std::int32_t q) { return lados().count({std::min(p, q), std::max(p, q)}) > 0; };
    const auto giro = [&](std::int32_t p, std::int32_t q, std::int32_t r) {
        const long double d = (long double)(D.Pt.X[q] - D.Pt.X[p]) * (D.Pt.Y[r] - D.Pt.Y[p]) -
                              (long double)(D.Pt.Y[q] - D.Pt.Y[p]) * (D.Pt.X[r] - D.Pt.X[p]);
        return d > 1e-6 ? 1 : (d < -1e-6 ? -1 : 0);
    };
    std::int16_t esc = 27, s = 0;
    const auto traza = [&](std::int32_t p, std::int32_t q) {
        orden("2655");
        clic(D.Pt.X[p], D.Pt.Y[p]);
        clic(D.Pt.X[q], D.Pt.Y[q]);
        Form_KeyDown(esc, s);
    };
    // Two vertices whose segment crosses, inside both, two sides of the model
    // that share no corner, and passes near no other vertex.
    const auto todos = lados();
    std::set<std::int32_t> vertices;
    for (const auto& [a, b] : todos) vertices.insert(a), vertices.insert(b);
    std::int32_t p = 0, q = 0;
    Lado e1{}, e2{};
    for (const std::int32_t a : vertices) {
        if (p) break;
        for (const std::int32_t b : vertices) {
            if (b <= a || std::hypot(D.Pt.X[b] - D.Pt.X[a], D.Pt.Y[b] - D.Pt.Y[a]) > 40) continue;
            std::vector<Lado> cruzados;
            bool limpio = true;
            for (const auto& [u, w] : todos) {
                if (u == a || u == b || w == a || w == b) continue;
                const int gu = giro(a, b, u), gw = giro(a, b, w);
                if (gu == 0 || gw == 0) limpio = false;
                if (gu * gw < 0 && giro(u, w, a) * giro(u, w, b) < 0) cruzados.push_back({u, w});
            }
            if (!limpio || cruzados.size() < 3 || cruzados.size() > 6) continue;
            for (const auto& x : cruzados)
                for (const auto& y : cruzados)
                    if (!p && x.first != y.first && x.first != y.second && x.second != y.first && x.second != y.second)
                        p = a, q = b, e1 = x, e2 = y;
            if (p) break;
        }
    }
    ASSERT_GT(p, 0);
    const std::int32_t polilineas = D.Cn.NoPoli;
    traza(e1.first, e1.second);
    traza(e2.first, e2.second);
    ASSERT_TRUE(arista(e1.first, e1.second) && arista(e2.first, e2.second));
    EXPECT_FALSE(visto("no respetadas"));
    traza(p, q);
    EXPECT_TRUE(arista(p, q));
    EXPECT_FALSE(arista(e1.first, e1.second));
    EXPECT_FALSE(arista(e2.first, e2.second));
    const std::string cruce = ", tramo 1-2: se cruza con otra línea de rotura";
    EXPECT_TRUE(visto("Líneas de rotura no respetadas en el MDT: 2\r\n  Polilínea " + std::to_string(polilineas + 1) +
                      cruce + "\r\n  Polilínea " + std::to_string(polilineas + 2) + cruce));
}

// A line drawn through a vertex of an earlier line only touches it: the
// earlier line stays whole and nothing is told. The vertex is the 0.1 mm
// lattice midpoint of the new line's ends, on the line as the model sees it
// though seldom in doubles.
TEST_F(Terreno, UnaRoturaQuePasaPorUnVerticeDeOtraNoLaRompe) {
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    const auto& T = D.Tr;
    const auto arista = [&](std::int32_t u, std::int32_t w) {
        for (std::int32_t i = 0; i <= T.NoTri; ++i) {
            const std::set<std::int32_t> v{T.V1[i], T.V2[i], T.V3[i]};
            if (v.count(u) && v.count(w)) return true;
        }
        return false;
    };
    // An interior triangle a-b-c and the far corner o across b-c, with a
    // and o an even number of lattice steps apart in X and in Y.
    std::int32_t a = 0, o = 0;
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::int32_t>> por_lado;
    for (std::int32_t i = 0; i <= T.NoTri; ++i) {
        const std::int32_t v[3] = {T.V1[i], T.V2[i], T.V3[i]};
        for (int k = 0; k < 3; ++k)
            por_lado[{std::min(v[k], v[(k + 1) % 3]), std::max(v[k], v[(k + 1) % 3])}].push_back(v[(k + 2) % 3]);
    }
    const auto L = [](double m) { return vlm::terreno::escala_01mm(m); };
    for (const auto& [l, w] : por_lado) {
        if (w.size() != 2 || w[0] < 1 || w[1] < 1) continue;
        const std::int32_t u = w[0], v = w[1];
        if ((L(P.X[u]) + L(P.X[v])) % 2 || (L(P.Y[u]) + L(P.Y[v])) % 2) continue;
        const double mx = double((L(P.X[u]) + L(P.X[v])) / 2) / 10000, my = double((L(P.Y[u]) + L(P.Y[v])) / 2) / 10000;
        // The midpoint well away from the side between (so it is a vertex
        // of its own, with sides off the line).
        const double bx = P.X[l.first], by = P.Y[l.first], cx = P.X[l.second], cy = P.Y[l.second];
        const double dist = std::abs((cx - bx) * (my - by) - (cy - by) * (mx - bx)) / std::hypot(cx - bx, cy - by);
        if (dist < 0.5) continue;
        a = u, o = v;
        const std::int32_t m = P.nPtos + 1;
        Puntos_Arrays_Tamaño(m);
        const auto k = std::size_t(m);
        P.Nmb[k] = "M", P.Codigo[k].clear(), P.Inform[k].clear();
        P.X[k] = mx, P.Y[k] = my, P.z[k] = (P.z[std::size_t(u)] + P.z[std::size_t(v)]) / 2, P.CapaP[k] = P.CapaP[std::size_t(u)];
        P.nPtos = m;
        break;
    }
    ASSERT_GT(a, 0);
    const std::int32_t m = P.nPtos;
    guion.cajas.respuestas.clear();
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    // An earlier line from m to a neighbour off the line a-o.
    std::int32_t v = 0;
    for (std::int32_t i = 0; i <= T.NoTri && !v; ++i) {
        const std::int32_t t[3] = {T.V1[i], T.V2[i], T.V3[i]};
        for (int k = 0; k < 3 && !v; ++k)
            if (t[k] == m)
                for (int j = 1; j <= 2; ++j)
                    if (const std::int32_t x = t[(k + j) % 3]; x != a && x != o) v = x;
    }
    ASSERT_GT(v, 0);
    std::int16_t esc = 27, s = 0;
    orden("2655");
    clic(P.X[m], P.Y[m]);
    clic(P.X[v], P.Y[v]);
    Form_KeyDown(esc, s);
    ASSERT_TRUE(arista(m, v));
    guion.cajas.llamadas.clear();
    orden("2655");
    clic(P.X[a], P.Y[a]);
    clic(P.X[o], P.Y[o]);
    Form_KeyDown(esc, s);
    EXPECT_TRUE(arista(m, v));
    EXPECT_FALSE(visto("no respetadas"));
    EXPECT_TRUE(arista(a, m));
    EXPECT_TRUE(arista(m, o));
}

}  // namespace

namespace {

// The example's points with a scattered survey of `n` more over their box
// and `polis` break polylines of 10 new vertices across it.
void suma_levantamiento(std::int32_t n, int polis) {
    auto& P = Dibujo_Actual.Pt;
    double x0 = P.X[1], x1 = P.X[1], y0 = P.Y[1], y1 = P.Y[1];
    for (std::int32_t k = 1; k <= P.nPtos; ++k) {
        x0 = std::min(x0, P.X[std::size_t(k)]), x1 = std::max(x1, P.X[std::size_t(k)]);
        y0 = std::min(y0, P.Y[std::size_t(k)]), y1 = std::max(y1, P.Y[std::size_t(k)]);
    }
    const std::int32_t base = P.nPtos, total = base + n + polis * 10;
    Puntos_Arrays_Tamaño(total);
    std::mt19937_64 g(41);
    std::uniform_real_distribution<double> u(0, 1);
    const auto pon = [&](std::int32_t k, double x, double y) {
        const std::size_t i = std::size_t(k);
        P.Nmb[i] = "L" + std::to_string(k), P.Codigo[i].clear(), P.Inform[i].clear();
        P.X[i] = x, P.Y[i] = y, P.z[i] = 100 + 0.01 * (x - x0) + std::sin((y - y0) / 9);
        P.CapaP[i] = 1;
    };
    for (std::int32_t k = base + 1; k <= base + n; ++k) pon(k, x0 + (x1 - x0) * u(g), y0 + (y1 - y0) * u(g));
    P.nPtos = base + n;
    for (int b = 0; b < polis; ++b) {
        VArray<std::int32_t> l;
        l.ReDim(10);
        for (int j = 1; j <= 10; ++j) {
            pon(++P.nPtos, x0 + (x1 - x0) * (j - 0.5) / 10, y0 + (y1 - y0) * (b + 0.5) / polis + (j % 3) * 0.7);
            l[j] = P.nPtos;
        }
        Pol_crea_Indices(10, l);
    }
}

}  // namespace

// "Crear el MDT" on a survey with break polylines (the classic method) gives
// the same triangles and the same break lines told whether its points start
// from the core's triangulation or go in one by one.
TEST_F(Terreno, UnLevantamientoConRoturasDaElMismoModeloPorElNucleoQuePuntoAPunto) {
    suma_levantamiento(40000, 12);
    auto& nucleo = vlm::terreno::clasico_por_nucleo();
    const auto triangula = [&](bool por_nucleo) {
        nucleo.activo = por_nucleo;
        guion.cajas.llamadas.clear();
        vlm::test::responde<f_Tril>(
            [&](f_Tril& f) {
                f.txtDistMax->selectAll();
                QTest::keyClicks(f.txtDistMax, "9");
                f.Aceptar();
            },
            [] { orden("2611"); });
        nucleo.activo = true;
        std::set<std::array<std::int32_t, 3>> t;
        const auto& T = Dibujo_Actual.Tr;
        for (std::int32_t i = 0; i <= T.NoTri; ++i) {
            std::array<std::int32_t, 3> v{T.V1[i], T.V2[i], T.V3[i]};
            std::sort(v.begin(), v.end());
            t.insert(v);
        }
        std::vector<std::pair<std::int32_t, std::int32_t>> dichas;
        for (const auto& r : vlm::terreno::Ultimas_Roturas_No_Respetadas()) dichas.push_back({r.polilinea, r.vertice});
        return std::pair{t, dichas};
    };
    const auto uno_a_uno = triangula(false);
    EXPECT_FALSE(nucleo.ultima);
    const auto por_nucleo = triangula(true);
    EXPECT_TRUE(nucleo.ultima);
    ASSERT_GT(por_nucleo.first.size(), 70000u);
    EXPECT_TRUE(por_nucleo.first == uno_a_uno.first) << por_nucleo.first.size() << " against " << uno_a_uno.first.size();
    EXPECT_EQ(por_nucleo.second, uno_a_uno.second);
    // Sides of 0.9 of the box's tenth against a maximum side of 9 m: the report names them.
    EXPECT_FALSE(por_nucleo.second.empty());
    EXPECT_TRUE(visto("más que el lado máximo de los triángulos (9.00 m)"));
}

namespace {

// Surveys large enough for the fast build, its core on threads.
struct Terreno_Hilos : Programa_Fixture {
    Terreno_Hilos() : Programa_Fixture("Parcela.vel", 180) {}
    void TearDown() override {
        vlm::terreno::reparto() = {};
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(resp::No);  // the save question at the close
        Programa_Fixture::TearDown();
    }
};

// "Crear el MDT" saves the same model whatever the number of threads that
// share its core. On a survey given to the millimetre many triangles have
// the same mean X of their corners, the key of the model's order: the saved
// project of a build on one thread has the bytes of builds on 2, 3 and 7,
// and the slots rise by that mean, equal means by the corners sorted.
TEST_F(Terreno_Hilos, ElModeloGuardadoNoDependeDeLosHilos) {
    auto& D = Dibujo_Actual;
    constexpr int lado = 340;
    const auto sondeo = [&] {
        auto& P = D.Pt;
        const int n = lado * lado;
        P.nPtos = n;
        P.Nmb.ReDim(n), P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.Codigo.ReDim(n), P.Inform.ReDim(n);
        P.CapaP.ReDim(n);
        std::mt19937 g(11);
        std::uniform_int_distribution<int> mm(-150, 150);
        for (int k = 1; k <= n; ++k) {
            const double x = (k - 1) % lado + mm(g) / 1000.0, y = (k - 1) / lado + mm(g) / 1000.0;
            P.X[k] = x, P.Y[k] = y, P.z[k] = std::round((50 + 3 * std::sin(x / 40) + 2 * std::cos(y / 30)) * 1000) / 1000;
            P.CapaP[k] = 1;
        }
        D.Cp.Capas[1].activa = VTrue;
        D.Cn.NoPoli = 0;
        D.Tr.NoTri = -1;
    };
    std::string serie;
    for (const int hilos : {1, 2, 3, 7}) {
        SCOPED_TRACE(hilos);
        sondeo();
        vlm::terreno::reparto() = {hilos, 0, 0};
        guion.cajas.respuestas.clear();
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        EXPECT_EQ(vlm::terreno::reparto().franjas_ultima, hilos) << "the core's strips";
        vlm::terreno::reparto() = {};
        ASSERT_GT(D.Tr.NoTri, 2 * (lado - 1) * (lado - 1) - 10);
        // The slots' order, worked out here from the model's triangles.
        const auto& T = D.Tr;
        const auto& X = D.Pt.X;
        std::size_t empates = 0;
        const auto esquinas = [&](std::int32_t i) {
            std::array<std::int32_t, 3> e{T.V1[i], T.V2[i], T.V3[i]};
            std::sort(e.begin(), e.end());
            return e;
        };
        std::int32_t fuera = -1;
        for (std::int32_t i = 1; i <= T.NoTri && fuera < 0; ++i) {
            const double a = (X[T.V1[i - 1]] + X[T.V2[i - 1]] + X[T.V3[i - 1]]) / 3,
                         b = (X[T.V1[i]] + X[T.V2[i]] + X[T.V3[i]]) / 3;
            if (a == b) ++empates;
            if (a > b || (a == b && !(esquinas(i - 1) < esquinas(i)))) fuera = i;
        }
        EXPECT_EQ(fuera, -1) << "slot out of order";
        EXPECT_GT(empates, std::size_t(1000)) << "no equal means";
        guion.cajas.respuestas.clear();
        orden("1202");
        const std::string bytes = vlm::Lee_Fichero_Entero(obra);
        if (hilos == 1) serie = bytes;
        else EXPECT_TRUE(bytes == serie) << "the saved project differs from the build on one thread";
    }
}

// "Crear el MDT" by the fast method on a survey given to the mm at UTM size
// (an affine image of a square lattice: its rows are straight to the mm,
// seldom in doubles), with a break line along a row drawn from its
// high-numbered end and on up a column: the model keeps every step of it as
// a side and tells no line lost.
TEST_F(Terreno_Hilos, UnaRoturaPorUnaFilaDeUnLevantamientoAlMmQuedaEnElModeloYNoSeDicePerdida) {
    auto& D = Dibujo_Actual;
    constexpr int L = 320;
    const auto id = [](int i, int j) { return std::int32_t(1 + i * L + j); };
    levantamiento_al_mm(L);
    // From (300, 40) back to (20, 40), then up to (20, 300).
    const std::vector<std::array<int, 2>> v{{300, 40}, {20, 40}, {20, 300}};
    VArray<std::int32_t> l;
    l.ReDim(std::int32_t(v.size()));
    for (std::size_t k = 0; k < v.size(); ++k) l[std::int32_t(k) + 1] = id(v[k][0], v[k][1]);
    Pol_crea_Indices(std::int32_t(v.size()), l);
    guion.cajas.respuestas.clear();
    guion.cajas.llamadas.clear();
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(D.Tr.NoTri, 2 * (L - 1) * (L - 1) - 10);
    EXPECT_FALSE(mensaje_visto("Líneas de rotura"));
    std::set<std::pair<std::int32_t, std::int32_t>> lados;
    const auto& T = D.Tr;
    for (std::int32_t i = 0; i <= T.NoTri; ++i) {
        const std::int32_t t[3] = {T.V1[i], T.V2[i], T.V3[i]};
        for (int k = 0; k < 3; ++k) lados.insert({std::min(t[k], t[(k + 1) % 3]), std::max(t[k], t[(k + 1) % 3])});
    }
    int faltan = 0;
    for (std::size_t k = 1; k < v.size(); ++k) {
        const int di = (v[k][0] > v[k - 1][0]) - (v[k][0] < v[k - 1][0]), dj = (v[k][1] > v[k - 1][1]) - (v[k][1] < v[k - 1][1]);
        for (int i = v[k - 1][0], j = v[k - 1][1]; i != v[k][0] || j != v[k][1]; i += di, j += dj) {
            const std::int32_t a = id(i, j), b = id(i + di, j + dj);
            faltan += !lados.count({std::min(a, b), std::max(a, b)});
        }
    }
    EXPECT_EQ(faltan, 0) << "lattice steps of the line that are no side";
}

// The same survey with a break line of one segment, which the fast build
// forces from the triangles about it: along the hull's first row, along a
// row drawn from its high-numbered end, and across the lattice's diagonal,
// each through the points on it and ending on points of the survey. Every
// step of it is a side, and no line is told lost.
TEST_F(Terreno_Hilos, UnaRoturaDeUnSoloTramoQuedaEnElModeloPorCadaPunto) {
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    constexpr int L = 320;
    const int n = L * L;
    const auto id = [](int i, int j) { return std::int32_t(1 + i * L + j); };
    struct Caso {
        const char* nombre;
        std::array<int, 2> a, b;
    };
    for (const Caso& c : {Caso{"along the hull", {0, 0}, {0, L - 1}}, Caso{"a row backwards", {300, 40}, {20, 40}},
                          Caso{"the diagonal", {3, 3}, {300, 300}}}) {
        SCOPED_TRACE(c.nombre);
        P.nPtos = n;
        P.Nmb.ReDim(n), P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.Codigo.ReDim(n), P.Inform.ReDim(n);
        P.CapaP.ReDim(n);
        for (int i = 0; i < L; ++i)
            for (int j = 0; j < L; ++j) {
                const auto k = std::size_t(id(i, j));
                P.X[k] = double(500000123 + 123 * i + 37 * j) / 1000;
                P.Y[k] = double(4000000456 + 41 * i + 97 * j) / 1000;
                P.z[k] = 100 + 0.01 * i + 0.02 * j;
                P.CapaP[k] = 1;
            }
        D.Cp.Capas[1].activa = VTrue;
        D.Cn.NoPoli = 0;
        D.Tr.NoTri = -1;
        VArray<std::int32_t> l;
        l.ReDim(2);
        l[1] = id(c.a[0], c.a[1]), l[2] = id(c.b[0], c.b[1]);
        Pol_crea_Indices(2, l);
        guion.cajas.respuestas.clear();
        guion.cajas.llamadas.clear();
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        ASSERT_GT(D.Tr.NoTri, 2 * (L - 1) * (L - 1) - 10);
        EXPECT_FALSE(mensaje_visto("Líneas de rotura"));
        std::set<std::pair<std::int32_t, std::int32_t>> lados;
        const auto& T = D.Tr;
        for (std::int32_t i = 0; i <= T.NoTri; ++i) {
            const std::int32_t t[3] = {T.V1[i], T.V2[i], T.V3[i]};
            for (int k = 0; k < 3; ++k) lados.insert({std::min(t[k], t[(k + 1) % 3]), std::max(t[k], t[(k + 1) % 3])});
        }
        const int di = (c.b[0] > c.a[0]) - (c.b[0] < c.a[0]), dj = (c.b[1] > c.a[1]) - (c.b[1] < c.a[1]);
        int faltan = 0, pasos = 0;
        for (int i = c.a[0], j = c.a[1]; i != c.b[0] || j != c.b[1]; i += di, j += dj, ++pasos) {
            const std::int32_t a = id(i, j), b = id(i + di, j + dj);
            faltan += !lados.count({std::min(a, b), std::max(a, b)});
        }
        EXPECT_GT(pasos, 200);
        EXPECT_EQ(faltan, 0) << "lattice steps of the line that are no side";
    }
}

}  // namespace

// "Crear el MDT" with a break line of 100 short segments along a row of a
// survey: each step of the build that goes over the line's segments shows
// its progress on the status line's bar, whose last value shown is the
// bar's end, however fast the step ran.
TEST_F(Progreso_Programa, LosPasosDeUnaLineaDeRoturaLleganAlFinalDeLaBarra) {
    auto* barra = w->findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(barra, nullptr);
    constexpr int L = 320;
    levantamiento_al_mm(L);
    VArray<std::int32_t> l;
    l.ReDim(101);
    for (int k = 0; k <= 100; ++k) l[k + 1] = std::int32_t(1 + (10 + k) * L + 20);
    Pol_crea_Indices(101, l);
    struct Paso {
        std::string titulo;
        int maximo = 0, ultimo = -1, vistos = 0;
    };
    std::vector<Paso> pasos;
    const auto c = QObject::connect(barra, &QProgressBar::valueChanged, barra, [&](int v) {
        const std::string& t = vlm::terreno::Etiqueta_Actual(0);
        if (pasos.empty() || pasos.back().titulo != t || pasos.back().maximo != barra->maximum())
            pasos.push_back({t, barra->maximum()});
        pasos.back().ultimo = v;
        ++pasos.back().vistos;
    });
    guion.cajas.respuestas.clear();
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    QObject::disconnect(c);
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 2 * (L - 1) * (L - 1) - 10);
    // The line's 100 segments, one step of the bar each: the check of the
    // polylines and the split of the segments at the points on them, then
    // the forcing, each ends at step 100 (its range holds one step more).
    std::string visto;
    for (const auto& p : pasos) visto += "\n" + p.titulo + ": " + std::to_string(p.ultimo) + " of " + std::to_string(p.maximo);
    for (const char* titulo : {"Analizando Polilíneas que se crucen", "Insertando lineas de rotura..."}) {
        const auto p = std::find_if(pasos.rbegin(), pasos.rend(), [&](const Paso& p) { return p.titulo == titulo; });
        ASSERT_NE(p, pasos.rend()) << titulo << visto;
        EXPECT_EQ(p->maximo, 101) << titulo << visto;
        EXPECT_EQ(p->ultimo, 100) << titulo << visto;
    }
    guion.cajas.respuestas.push_back(resp::No);  // the save question at the close
}

namespace {

// A model at X 700 000 of two triangles: a sliver A, B, M thinner than the
// 0.1 mm lattice, turned the other way there than in the doubles, its long
// side A-B 10 m, A and B at 100.5 and M a metre higher (a wall seen from
// above), and beside A-B a triangle down to a point S at 100.5. "Curvado"
// through the program draws the level 101 across the wall, from the middle
// of A-M to the middle of M-B: one line, half A-B long.
TEST_F(Terreno, LaCurvaDeUnMuroEnUnaAstillaSeDibujaEntera) {
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    const double X[4] = {699999.99997, 700010.00004, 700005.0, 700005.0},
                 Y[4] = {4500000.00002, 4500000.00071, 4500000.00036, 4499995.0}, Z[4] = {100.5, 100.5, 101.5, 100.5};
    P.nPtos = 4;
    P.Nmb.ReDim(4), P.X.ReDim(4), P.Y.ReDim(4), P.z.ReDim(4), P.Codigo.ReDim(4), P.Inform.ReDim(4);
    P.CapaP.ReDim(4);
    for (int k = 1; k <= 4; ++k) P.X[k] = X[k - 1], P.Y[k] = Y[k - 1], P.z[k] = Z[k - 1], P.CapaP[k] = 1;
    D.Cp.Capas[1].activa = VTrue;
    D.Cn.NoPoli = 0;
    auto& T = D.Tr;
    T.NoTri = 1;
    T.V1.ReDim(1), T.V2.ReDim(1), T.V3.ReDim(1);
    T.V1[0] = 1, T.V2[0] = 2, T.V3[0] = 3;
    T.V1[1] = 1, T.V2[1] = 4, T.V3[1] = 2;
    guion.cajas.respuestas.clear();
    orden("2711");
    std::vector<double> largos;
    for (std::int32_t i = 1; i <= D.Cv.NoCurvas; ++i) {
        const auto& c = D.Cv.Cv[std::size_t(i)];
        if (c.Ver[0].z != 101) continue;
        double s = 0;
        for (std::int32_t k = 1; k <= std::min(c.nVer, c.Ver.UBound()); ++k)
            s += std::hypot(c.Ver[std::size_t(k)].X - c.Ver[std::size_t(k - 1)].X,
                            c.Ver[std::size_t(k)].Y - c.Ver[std::size_t(k - 1)].Y);
        largos.push_back(s);
    }
    ASSERT_EQ(largos.size(), 1u);
    EXPECT_NEAR(largos[0], std::hypot(X[1] - X[0], Y[1] - Y[0]) / 2, 1e-3);
}

}  // namespace
