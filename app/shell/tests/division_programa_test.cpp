// Segment division in the installed program: the commands of the "dividir
// segmento" menu wait for a click on a segment and insert their vertices;
// the hand-computed cases of a 10 m segment rising from 100 to 110; the same
// segment's polyline picked for the CAD program, through the CAD link.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <utility>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/util/topografia.h"
#include "app/services/anula.h"
#include "app/shell/cercania/tri_cercano.h"
#include "app/shell/edicion/division_segmento.h"
#include "common/fichero_atomico.h"
#include "libs/Cmdfindr/C_Comandos_Rf.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Dxf_e/tests/lee_dxf.h"
#include "app/shell/tests/programa_comun.h"
#include "vlm_test/modal.h"

namespace {

struct Division_Programa : Programa_Fixture {
    std::int32_t pol = 0, A = 0, B = 0;
    void SetUp() override {
        Programa_Fixture::SetUp();
        auto& d = Dibujo_Actual;
        // A 10 m segment in the middle of the view, 200 pixels long.
        d.Zm.EE = 0.05;
        const double x0 = d.Zm.Ox + d.Zm.EE * 100, y0 = d.Zm.oY + d.Zm.EE * w->draw->height() / 2.0;
        Punto_crea("A", x0, y0, 100, "", 1);
        A = d.Pt.nPtos;
        Punto_crea("B", x0 + 10, y0, 110, "", 1);
        B = d.Pt.nPtos;
        d.Cn.NoPoli += 1;
        d.Cn.Cn.ReDimPreserve(d.Cn.NoPoli);
        auto& c = d.Cn.Cn[d.Cn.NoPoli];
        c.nVer = 2;
        c.Ver.ReDim(2);
        c.Ver[1] = A, c.Ver[2] = B;
        c.Capa = 1;
        pol = d.Cn.NoPoli;
        vlm::servicio_vista().Dibuja_Entidades();
        pinta();
    }
    void clic_en(double X, double Y) {
        QWidget* area = w->draw;
        const QPoint p(vlm::Pantalla_X(X), vlm::Pantalla_Y(Y));
        for (auto t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const auto b = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(t, p, area->mapToGlobal(p), b, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(area, &e);
            pinta();
        }
    }
    // The vertex points after A, their distances from A and heights.
    std::vector<std::array<double, 2>> tras_A() const {
        const auto& d = Dibujo_Actual;
        const auto& c = d.Cn.Cn[pol];
        std::vector<std::array<double, 2>> r;
        for (int k = 2; k < c.nVer; ++k) {
            const int p = c.Ver[k];
            r.push_back({d.Pt.X[p] - d.Pt.X[A], d.Pt.z[p]});
        }
        return r;
    }
    std::string codigo(int k) const { return Dibujo_Actual.Pt.Codigo[Dibujo_Actual.Cn.Cn[pol].Ver[k]]; }
};

TEST_F(Division_Programa, ASpacingThatDividesTheSegmentExactlyNeverDuplicatesB) {
    const auto& d = Dibujo_Actual;
    guion.imputs.push_back({"2.5"});
    orden("2263");  // by spacing, heights along the segment
    clic_en(d.Pt.X[A] + 4, d.Pt.Y[A]);
    ASSERT_EQ(d.Cn.Cn[pol].nVer, 5);
    const auto v = tras_A();
    const double esperado[][2] = {{2.5, 102.5}, {5, 105}, {7.5, 107.5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(v[i][0], esperado[i][0], 1e-9) << i;
        EXPECT_NEAR(v[i][1], esperado[i][1], 1e-9) << i;
    }
    EXPECT_EQ(d.Cn.Cn[pol].Ver[5], B);
    EXPECT_EQ(codigo(2), "Z_Pol");
    ASSERT_FALSE(guion.imputs_pedidos.empty());
    // The question, offering the spacing remembered from earlier in the run.
    EXPECT_EQ(guion.imputs_pedidos.back().second, "Distancias a insertar (L=10.000m :");
}

TEST_F(Division_Programa, PartsTakeTheWholePartAndRememberTheRoundedAnswer) {
    const auto& d = Dibujo_Actual;
    vlm::edicion::division_recuerdo() = {};
    guion.imputs.push_back({"2.9"});
    orden("2261");  // equal parts, heights along the segment
    clic_en(d.Pt.X[A] + 3, d.Pt.Y[A]);
    ASSERT_EQ(d.Cn.Cn[pol].nVer, 3);
    EXPECT_NEAR(tras_A()[0][0], 5, 1e-9);
    EXPECT_NEAR(tras_A()[0][1], 105, 1e-9);
    EXPECT_EQ(vlm::edicion::division_recuerdo().Partes, 3);
}

TEST_F(Division_Programa, NoSpacingOrAHugeCountChangesNothing) {
    const auto& d = Dibujo_Actual;
    const std::int32_t puntos = d.Pt.nPtos;
    for (const char* r : {"0", "-0.0007", "-3", "10", "0.00001"}) {
        guion.imputs.push_back({r});
        EXPECT_EQ(vlm::edicion::Divide_segmento_de_Poli(pol, 1, 2, 0, 0), 0) << r;
        EXPECT_EQ(d.Cn.Cn[pol].nVer, 2) << r;
        EXPECT_EQ(d.Pt.nPtos, puntos) << r;
    }
    // A segment of no length.
    Dibujo_Actual.Pt.X[B] = d.Pt.X[A];
    Dibujo_Actual.Pt.Y[B] = d.Pt.Y[A];
    EXPECT_EQ(vlm::edicion::Divide_segmento_de_Poli(pol, 1, 0, 0, 0), 0);
    EXPECT_EQ(d.Pt.nPtos, puntos);
}

// An arc or circle record has no straight segment to divide: each command of
// the menu, picked on the drawn curve of a circle (centre and rim, two rim
// points, three rim points) or a three-point arc, says so and leaves the
// drawing as it was; inserted points would make the record another curve
// (a centre-and-rim circle with a third point is no circle the drawing reads).
TEST_F(Division_Programa, UnArcoOUnCirculoNoTieneSegmentoQueDividir) {
    auto& d = Dibujo_Actual;
    const double pi = std::acos(-1.0);
    const double Xo = d.Pt.X[A], Yo = d.Pt.Y[A], R = 10;
    auto en_circulo = [&](double grados) {
        return std::pair{Xo + R * std::cos(grados * pi / 180), Yo + R * std::sin(grados * pi / 180)};
    };
    for (const int tipo : {2, 3, 4, 5})
        for (const char* n : {"2261", "2262", "2263", "2264", "2265", "2266"}) {
            SCOPED_TRACE(std::string(n) + " type " + std::to_string(tipo));
            std::vector<std::pair<double, double>> xy;
            if (tipo == 2) xy = {{Xo, Yo}, en_circulo(0)};
            else if (tipo == 3) xy = {en_circulo(10), en_circulo(90), en_circulo(170)};
            else if (tipo == 4) xy = {en_circulo(0), en_circulo(180)};
            else xy = {en_circulo(0), en_circulo(120), en_circulo(240)};
            auto& c = d.Cn.Cn[pol];
            c.nVer = static_cast<std::int32_t>(xy.size());
            c.Ver.ReDim(c.nVer);
            for (std::int32_t k = 1; k <= c.nVer; ++k) {
                Punto_crea("", xy[k - 1].first, xy[k - 1].second, 100, "", 1);
                c.Ver[k] = d.Pt.nPtos;
            }
            c.Ver[0] = tipo;
            vlm::servicio_vista().Dibuja_Entidades();
            pinta();
            const auto pt = d.Pt;
            const auto cn = d.Cn;
            guion.cajas.llamadas.clear();
            guion.imputs.clear();
            for (int i = 0; i < 3; ++i) guion.imputs.push_back({"3"});
            orden(n);
            const auto [Xc, Yc] = en_circulo(60);  // on the drawn curve, away from any defining point
            clic_en(Xc, Yc);
            EXPECT_TRUE(mensaje_visto("Un arco o un círculo no tiene segmentos rectos"));
            EXPECT_TRUE(d.Pt == pt);
            EXPECT_TRUE(d.Cn == cn);
            Orden_Anula(0);
        }
}

// The refusal reached as a user reaches the command besides its menu: by
// F12's finder (its number typed, Enter), then again by the drawing area's
// context menu ("Repetir: ..." picked where the menu shows it). Each pick on
// the circle says it has no segment and leaves the drawing as it was; the
// segment beside it is then divided as before.
TEST_F(Division_Programa, ElBuscadorYElMenuDelAreaTambienRehusanUnCirculo) {
    auto& d = Dibujo_Actual;
    const double Xo = d.Pt.X[A], Yo = d.Pt.Y[A];
    Punto_crea("", Xo + 20, Yo, 100, "", 1);
    const std::int32_t centro = d.Pt.nPtos;
    Punto_crea("", Xo + 24, Yo, 100, "", 1);
    d.Cn.NoPoli += 1;
    d.Cn.Cn.ReDimPreserve(d.Cn.NoPoli);
    auto& c = d.Cn.Cn[d.Cn.NoPoli];
    c.nVer = 2;
    c.Ver.ReDim(2);
    c.Ver[0] = 2, c.Ver[1] = centro, c.Ver[2] = d.Pt.nPtos;
    c.Capa = 1;
    vlm::servicio_vista().Dibuja_Entidades();
    pinta();
    const auto pt = d.Pt;
    const auto cn = d.Cn;
    guion.cajas.llamadas.clear();
    vlm::test::responde<fmComandos>(
        [&](fmComandos& f) {
            f.txtBuscar->clear();
            QTest::keyClicks(f.txtBuscar, "2261");
            QTest::keyClick(f.txtBuscar, Qt::Key_Return);
        },
        [&] { QTest::keyClick(w.get(), Qt::Key_F12); });
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "DivideSegmento0");
    clic_en(Xo + 20, Yo + 4);  // on the circle, straight above its centre
    EXPECT_TRUE(mensaje_visto("Un arco o un círculo no tiene segmentos rectos"));
    EXPECT_TRUE(d.Pt == pt);
    EXPECT_TRUE(d.Cn == cn);
    Orden_Anula(0);

    guion.cajas.llamadas.clear();
    QWidget* area = w->draw;
    const QPoint sitio(vlm::Pantalla_X(Xo + 20), vlm::Pantalla_Y(Yo + 4));
    QString elegida;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m) return;
        for (auto* a : m->actions())
            if (a->isVisible() && a->text().startsWith("Repetir")) {
                elegida = a->text();
                vlm::test::elige_entrada(m, a);
                return;
            }
        m->close();
    });
    t.start();
    vlm::test::pulsa(area, Qt::RightButton, {}, sitio);
    vlm::test::suelta(area, Qt::RightButton, {}, sitio);
    t.stop();
    pinta();
    ASSERT_FALSE(elegida.isEmpty()) << "no Repetir entry in the drawing's menu";
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "DivideSegmento0");
    clic_en(Xo + 20, Yo + 4);
    EXPECT_TRUE(mensaje_visto("Un arco o un círculo no tiene segmentos rectos"));
    EXPECT_TRUE(d.Pt == pt);
    EXPECT_TRUE(d.Cn == cn);

    guion.imputs.push_back({"2"});
    clic_en(Xo + 3, Yo);  // the segment: halved
    EXPECT_EQ(d.Cn.Cn[pol].nVer, 3);
    Orden_Anula(0);
}

TEST_F(Division_Programa, APickBeyondBGoesOnTheProlongationWithTheSameHeightStep) {
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(vlm::edicion::Divide_segmento_de_Poli(pol, 1, 4, d.Pt.X[A] + 12, d.Pt.Y[A] + 5), 1);
    // At 13 m from A (the pick's distance), between A and B in the order.
    ASSERT_EQ(d.Cn.Cn[pol].nVer, 3);
    EXPECT_NEAR(tras_A()[0][0], 13, 1e-9);
    EXPECT_NEAR(tras_A()[0][1], 113, 1e-9);
    EXPECT_EQ(d.Cn.Cn[pol].Ver[3], B);
}

TEST_F(Division_Programa, HeightsFromTheModelOrFlaggedOutsideIt) {
    const auto& d = Dibujo_Actual;
    guion.imputs.push_back({"4"});
    orden("2262");  // equal parts, heights from the terrain model
    clic_en(d.Pt.X[A] + 3, d.Pt.Y[A]);
    ASSERT_EQ(d.Cn.Cn[pol].nVer, 5);
    for (int k = 2; k <= 4; ++k) {
        const int p = d.Cn.Cn[pol].Ver[k];
        const std::int32_t t = vlm::cercania::Tri_Contiene_Barrido(d, d.Pt.X[p], d.Pt.Y[p]);
        if (t < 0) {
            EXPECT_EQ(codigo(k), "Z_Fuera") << k;
            EXPECT_NEAR(d.Pt.z[p], 100 + 2.5 * (k - 1), 1e-9) << k;
            EXPECT_TRUE(mensaje_visto("fuera del modelo"));
            continue;
        }
        const auto& P = d.Pt;
        const int a = d.Tr.V1[t], b = d.Tr.V2[t], c = d.Tr.V3[t];
        EXPECT_EQ(codigo(k), "Z_Mdt") << k;
        EXPECT_NEAR(P.z[p], Cota_en_Triangulo(P.X[a], P.Y[a], P.z[a], P.X[b], P.Y[b], P.z[b], P.X[c], P.Y[c], P.z[c],
                                              P.X[p], P.Y[p]),
                    1e-9);
    }
}

// The polyline picked for the CAD program goes through the CAD link's
// bridge: drawn alone into the CAD's drawing on its layer ("Polilinea
// copiada"), which is saved where the user says; ezdxf reads it clean. The
// current drawing is not changed; no file named, nothing written.
TEST_F(Division_Programa, APolylineForTheCadProgramGoesThroughTheBridgeToItsDxf) {
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    const auto& d = Dibujo_Actual;
    const std::string ruta = (carpeta.path() / "para_cad.dxf").string();
    guion.ficheros.push_back(ruta);
    const std::int32_t puntos = d.Pt.nPtos, polis = d.Cn.NoPoli;
    orden("7202");
    clic_en(d.Pt.X[A] + 5, d.Pt.Y[A]);
    EXPECT_TRUE(mensaje_visto("Polilinea copiada"));
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    const auto pols = l.de("POLYLINE");
    ASSERT_EQ(pols.size(), 1u) << l.salida;
    EXPECT_EQ(pols[0]->campos[0], d.Cp.Capas[1].Nombre);
    const auto v = vlm::test::trozos(pols[0]->campos[5], ';');
    ASSERT_EQ(v.size(), 2u);
    const std::int32_t extremos[2] = {A, B};
    for (std::size_t k = 0; k < 2; ++k) {
        const auto c = vlm::test::coordenadas(v[k]);
        ASSERT_EQ(c.size(), 3u);
        EXPECT_NEAR(c[0], d.Pt.X[extremos[k]], 1e-3);  // the DXF carries millimetres
        EXPECT_NEAR(c[1], d.Pt.Y[extremos[k]], 1e-3);
        EXPECT_NEAR(c[2], 100 + 10.0 * k, 1e-9);
    }
    EXPECT_EQ(d.Pt.nPtos, puntos);
    EXPECT_EQ(d.Cn.NoPoli, polis);
    // No file named: nothing written.
    std::filesystem::remove(ruta);
    guion.ficheros.push_back("");
    clic_en(d.Pt.X[A] + 5, d.Pt.Y[A]);
    EXPECT_FALSE(std::filesystem::exists(ruta));
}

// The running program has no dialog service installed (the libraries open
// their own windows): the name typed in the file dialog is the file written.
TEST_F(Division_Programa, APolylineForTheCadProgramIsSavedWhereTheFileDialogSays) {
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    const auto& d = Dibujo_Actual;
    const std::string ruta = (carpeta.path() / "tecleado.dxf").string();
    orden("7202");
    en_el_dialogo_de_ficheros(ruta, [&] { clic_en(d.Pt.X[A] + 5, d.Pt.Y[A]); });
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    EXPECT_EQ(l.de("POLYLINE").size(), 1u);
}

}  // namespace
