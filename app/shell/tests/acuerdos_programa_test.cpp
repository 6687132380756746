// The curve commands of axes through the installed program: the polyline
// picked on the view, the alignment editors' tables typed into, and the
// curves drawn by the view's own redraw.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/profiles/acuerdo_circular.h"
#include "app/roads/rasante/acuerdos_verticales.h"
#include "app/shell/tests/programa_comun.h"
#include "common/texto.h"
#include "libs/Vlm4_ejes/tabla_eje.h"
#include "vlm_test/modal.h"

namespace {

using vlm::ejes::f_eje;
using vlm::ejes::f_ejeV;
using vlm::ordenes::interaccion;

struct Acuerdos : Programa_Fixture {
    // A polyline through the points, on layer 1.
    static std::int32_t linea(const std::vector<std::pair<double, double>>& v) {
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(v.size()));
        for (std::size_t k = 0; k < v.size(); ++k) {
            Punto_crea("", v[k].first, v[k].second, 0, "", 1);
            l[k + 1] = Dibujo_Actual.Pt.nPtos;
        }
        Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        return Dibujo_Actual.Cn.NoPoli;
    }
    static void extensiones() {
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        pinta();
    }
    static void redibuja() {
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
    }
    // A longitudinal read through command 4216 and a grade line over it.
    std::int32_t longitudinal() {
        const auto p = carpeta.path() / "eje.lon";
        std::ofstream(p, std::ios::binary)
            << "\t   0.000\t     100.250\r\n\t  20.000\t     101.500\r\n\t  40.000\t      99.000\r\n\r\n";
        guion.ficheros.push_back(p.string());
        orden("4216");
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "LONGITUDINAL");
        const std::int32_t r = linea({{0, 103}, {20, 106}, {40, 103}});
        extensiones();
        return r;
    }
    static const udt_Conexion& pol(std::int32_t p) { return Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)]; }
    static const Texto_Compacto& codigo(std::int32_t p, std::int32_t i) {
        return Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(pol(p).Ver[static_cast<std::size_t>(i)])];
    }
    // Whether a pixel within two of the world point is pure red.
    static bool rojo_cerca(const QImage& img, double x, double y) {
        const int px = vlm::Pantalla_X(x), py = vlm::Pantalla_Y(y);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint q(px + dx, py + dy);
                if (img.valid(q) && (img.pixel(q) & 0xFFFFFF) == 0xFF0000) return true;
            }
        return false;
    }
};

TEST_F(Acuerdos, ParabolicoTecleadoYDibujadoEnRojo) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("5126"));
    const std::int32_t r = longitudinal();
    const QImage antes = imagen();
    // A grade line's curve bulges 0.45 m under its vertex for Kv 40 over
    // grades of +15 % and -15 %: L 12 m, tangent points at 14 and 26.
    const double Kv = 40, L = Kv * 0.3;
    EXPECT_FALSE(rojo_cerca(antes, 20, 106 - L * 0.3 / 8));
    orden("5126");
    ASSERT_EQ(interaccion().Orden_Actual, "Eje Parabólico");
    vlm::test::responde<f_ejeV>(
        [&](f_ejeV& f) {
            ASSERT_EQ(f.tblEje->Rows(), 4);
            EXPECT_EQ(f.tblEje->TextMatrix(2, 1), "V-2");
            EXPECT_EQ(f.tblEje->TextMatrix(2, 2), "20,000");
            // A Kv that is no number: the message, the table stays as it was.
            f.tblEje->TextMatrix(2, 4, "4O");
            vlm::test::clic(f.cmdAceptar);
            EXPECT_TRUE(ventana_a_la_vista(&f, "Eje en Alzado", f.tblEje->Tablero->viewport()));
            EXPECT_EQ(f.tblEje->TextMatrix(2, 4), "4O");
            // Typed over the fitted Kv in the cell's own editor.
            teclea_celda(*f.tblEje, 2, 4, "40");
            f.cmdAceptar->click();
        },
        [&] { clic(*w, 10, 104.5); });
    EXPECT_TRUE(mensaje_visto("El valor de la fila 2 no es un número"));
    EXPECT_TRUE(interaccion().Orden_Actual.empty());
    EXPECT_EQ(codigo(r, 2), "Kv= " + S_FM0(40, 3));  // as the table wrote it; the redraw writes nothing
    EXPECT_EQ(pol(r).Ver[0], -2);  // fitted first, so drawn with its curves
    const u_Texto textos = Dibujo_Actual.TeX;
    redibuja();
    const QImage img = imagen();
    const vlm::rasante::Acuerdo a = vlm::rasante::Acuerdo_en_Vertice(20, 106, 0.15, -0.15, L);
    for (double x : {16.0, 20.0, 24.0}) EXPECT_TRUE(rojo_cerca(img, x, Cota_en_Acuerdo(a, x))) << x;
    EXPECT_TRUE(rojo_cerca(img, 7, 104.05));   // the whole grade line with its curve
    EXPECT_FALSE(rojo_cerca(img, 20, 106));    // but not the vertex the curve passes under
    EXPECT_EQ(vlm::rasante::Curvas_Verticales().Pol, r);
    // The labels went through the scratch text, given back as it was: the
    // redraw writes nothing.
    EXPECT_EQ(Dibujo_Actual.TeX, textos);
    EXPECT_NEAR(vlm::rasante::Kv_Ras(20, r, 0), 106 - 0.45, 1e-9);

    // Outside a longitudinal the pick gets the message and nothing changes.
    M_Añade_planta("Vacía", false);
    pinta();
    const std::int32_t p = linea({{0, 0}, {50, 10}, {100, 0}});
    extensiones();
    orden("5103");
    clic(*w, 25, 5);
    EXPECT_TRUE(mensaje_visto("Debes de estar en un dibujo de longitudinales"));
    EXPECT_EQ(pol(p).Ver[0], 0);
}

// The grade line of a linear work whose vertex carries a Kv label is drawn
// with its vertical curve by the redraw, and stays the work's grade line.
TEST_F(Acuerdos, RasanteConEtiquetaKvDibujaSuAcuerdo) {
    const std::int32_t r = longitudinal();
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(r)].Ver[0] = -400;
    Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(pol(r).Ver[2])] = "kv=40";
    redibuja();
    const QImage img = imagen();
    const double L = 40 * 0.3;
    const vlm::rasante::Acuerdo a = vlm::rasante::Acuerdo_en_Vertice(20, 106, 0.15, -0.15, L);
    for (double x : {16.0, 20.0, 24.0}) EXPECT_TRUE(rojo_cerca(img, x, Cota_en_Acuerdo(a, x))) << x;
    EXPECT_FALSE(rojo_cerca(img, 20, 106));
    EXPECT_EQ(pol(r).Ver[0], -400);
    EXPECT_EQ(codigo(r, 2), "kv=40");  // the redraw writes nothing back
    // Without a Kv label it is the thick plain grade line: no curve.
    Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(pol(r).Ver[2])] = "";
    redibuja();
    EXPECT_FALSE(rojo_cerca(imagen(), 20, Cota_en_Acuerdo(a, 20)));
    EXPECT_EQ(pol(r).Ver[0], -400);
}

TEST_F(Acuerdos, EjeEnAlzadoConstruyeLaRasanteFinal) {
    const std::int32_t r = longitudinal();
    const std::int32_t n = Dibujo_Actual.Cn.NoPoli;
    orden("5103");
    vlm::test::responde<f_ejeV>([](f_ejeV& f) { f.cmdAceptar->click(); }, [&] { clic(*w, 30, 104.5); });
    const auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Cn.NoPoli, n + 1);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(pol(r).Capa)].Nombre, "Rasante_Alineacion");
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(pol(n + 1).Capa)].Nombre, "Rasante_Final");
    EXPECT_EQ(codigo(r, 1), "V-1");
    EXPECT_EQ(codigo(r, 3), "V-3");
    // The fitted default: 0.8 of 20 m over a change of grade of 0.3.
    EXPECT_EQ(codigo(r, 2), "Kv= 53");
    for (std::int32_t k = 1; k <= d.Cn.NoPoli; ++k) EXPECT_EQ(pol(k).Ver[0], 0);
    const vlm::rasante::Acuerdo a = vlm::rasante::Acuerdo_en_Vertice(20, 106, 0.15, -0.15, 53.33 * 0.3);
    const auto& f = pol(n + 1);
    for (std::int32_t k = 2; k < f.nVer; ++k) {
        const auto q = static_cast<std::size_t>(f.Ver[static_cast<std::size_t>(k)]);
        EXPECT_NEAR(d.Pt.Y[q], Cota_en_Acuerdo(a, d.Pt.X[q]), 1e-9);
    }

    // A cancelled table changes nothing more.
    const std::int32_t puntos = d.Pt.nPtos, capas = d.Cp.nocap;
    const std::int32_t s = linea({{0, 104}, {20, 107}, {40, 104}});
    redibuja();
    orden("5103");
    vlm::test::responde<f_ejeV>(
        [](f_ejeV& f) {
            f.tblEje->TextMatrix(2, 4, "10");
            f.cmdCancelar->click();
        },
        [&] { clic(*w, 30, 105.5); });
    EXPECT_EQ(d.Cn.NoPoli, s);
    EXPECT_EQ(d.Cp.nocap, capas);
    EXPECT_EQ(d.Pt.nPtos, puntos + 3);
}

TEST_F(Acuerdos, EjeEnPlantaTecleadoYDibujado) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("5101"));
    M_Añade_planta("Eje", false);
    pinta();
    const std::int32_t p = linea({{0, 0}, {100, 0}, {180, -90}});
    extensiones();
    orden("5101");
    ASSERT_EQ(interaccion().Orden_Actual, "Eje en Planta");
    vlm::test::responde<f_eje>(
        [](f_eje& f) {
            ASSERT_EQ(f.tblEje->Rows(), 4);
            EXPECT_EQ(f.tblEje->TextMatrix(2, 2), "100,000");
            // Typed as a user types: the radius cell's editor and the interval box.
            teclea_celda(*f.tblEje, 2, 5, "60");
            f.Text1->selectAll();
            QTest::keyClicks(f.Text1, "1,5");
            f.cmdAceptar->click();
        },
        [&] { clic(*w, 50, 0); });
    EXPECT_TRUE(interaccion().Orden_Actual.empty());
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(d.Pt.Nmb[static_cast<std::size_t>(pol(p).Ver[2])], "V-2 R=60.00");
    const auto& f = pol(d.Cn.NoPoli);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(f.Capa)].Nombre, "Eje_Final");
    const vlm::perfiles::Curva_Circular k = vlm::perfiles::Curva_en_Vertice(0, 0, 100, 0, 180, -90, 60, 1.5);
    ASSERT_EQ(f.nVer, static_cast<std::int32_t>(k.X.size()) + 3);
    EXPECT_NEAR(d.Pt.X[static_cast<std::size_t>(f.Ver[2])], k.XTE, 1e-9);
    // The new axis is drawn in its layer's red, along the arc.
    redibuja();
    const QImage img = imagen();
    const std::size_t medio = k.X.size() / 2;
    EXPECT_TRUE(rojo_cerca(img, k.X[medio], k.Y[medio]));
    EXPECT_FALSE(rojo_cerca(img, 100, 0));  // the vertex itself lies off the curve
}

// A vertex between straights in line fits no curve: the table offers it
// the radius of no curve, 0, not a huge negative number, and the accepted
// axis has a point at that vertex and a curve at the one that turns.
TEST_F(Acuerdos, EjeEnPlantaSinCurvaEntreRectasEnLinea) {
    M_Añade_planta("Eje", false);
    pinta();
    const std::int32_t p = linea({{0, 0}, {100, 0}, {200, 0}, {280, -90}});
    extensiones();
    orden("5101");
    ASSERT_EQ(interaccion().Orden_Actual, "Eje en Planta");
    std::string en_linea, gira;
    vlm::test::responde<f_eje>(
        [&](f_eje& f) {
            ASSERT_EQ(f.tblEje->Rows(), 5);
            en_linea = f.tblEje->TextMatrix(2, 5);
            gira = f.tblEje->TextMatrix(3, 5);
            f.cmdAceptar->click();
        },
        [&] { clic(*w, 50, 0); });
    EXPECT_EQ(en_linea, "0,000");
    // The turning vertex: half the shorter straight (100 m) times the tangent
    // of half the angle between them, at 99 %.
    const double alfa = 200 - std::atan2(90, 80) * 200 / std::numbers::pi;  // grads between the straights
    const double R0 = 50 * std::tan(alfa / 2 * std::numbers::pi / 200) * 0.99;
    ASSERT_FALSE(gira.empty());
    std::string punto = gira;
    std::replace(punto.begin(), punto.end(), ',', '.');
    EXPECT_NEAR(QString::fromStdString(punto).toDouble(), R0, 1e-3) << gira;
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(d.Pt.Nmb[static_cast<std::size_t>(pol(p).Ver[2])], "V-2 R=0.00");
}

TEST_F(Acuerdos, TaludesDeLaSeccionTipoEnElRedibujo) {
    M_Añade_planta("Tipo", false);
    Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE = "SECCION";
    pinta();
    const std::int32_t p = linea({{-10, 0}, {-5, 1}, {5, 1}, {10, 0}});
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)].Ver[0] = -500;
    linea({{-16, -6}, {16, 6}});  // room around the slopes
    extensiones();
    redibuja();
    const QImage img = imagen();
    // The default slopes (fill 2/1, cut 1/2) drawn from the platform's
    // edges; the section's end points stay where they were built.
    const double u = 2 / std::sqrt(5.0), w = 1 / std::sqrt(5.0);
    EXPECT_EQ(Dibujo_Actual.Pt.X[static_cast<std::size_t>(pol(p).Ver[1])], -10);
    EXPECT_EQ(Dibujo_Actual.Pt.Y[static_cast<std::size_t>(pol(p).Ver[1])], 0);
    EXPECT_EQ(Dibujo_Actual.Pt.X[static_cast<std::size_t>(pol(p).Ver[4])], 10);
    EXPECT_EQ(Dibujo_Actual.Pt.Y[static_cast<std::size_t>(pol(p).Ver[4])], 0);
    EXPECT_TRUE(rojo_cerca(img, -5 - 3 * u, 1 - 3 * w));  // fill, left
    EXPECT_TRUE(rojo_cerca(img, -5 - 3 * w, 1 + 3 * u));  // cut, left
    EXPECT_TRUE(rojo_cerca(img, 5 + 3 * u, 1 - 3 * w));   // fill, right
}

}  // namespace

namespace {

// The vertical-curve editor cancelled leaves the drawing as it was: the
// grade line keeps its type, the picked polyline its codes and names.
TEST_F(Acuerdos, ParabolicoCanceladoNoCambiaNada) {
    const std::int32_t r = longitudinal();
    const std::int32_t g = linea({{0, 110}, {20, 112}, {40, 110}});
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(g)].Ver[0] = -400;
    Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(pol(g).Ver[2])] = "Kv= 40";
    extensiones();
    const u_Puntos puntos = Dibujo_Actual.Pt;
    const u_Conexiones polilineas = Dibujo_Actual.Cn;
    const u_Texto textos = Dibujo_Actual.TeX;
    for (const char* orden_ : {"5126", "5103"}) {
        orden(orden_);
        vlm::test::responde<f_ejeV>([](f_ejeV& f) { f.cmdCancelar->click(); }, [&] { clic(*w, 10, 104.5); });
        EXPECT_TRUE(interaccion().Orden_Actual.empty()) << orden_;
        EXPECT_EQ(pol(g).Ver[0], -400) << orden_;
        EXPECT_EQ(pol(r).Ver[0], 0) << orden_;
        EXPECT_TRUE(Dibujo_Actual.Pt == puntos) << orden_;
        EXPECT_TRUE(Dibujo_Actual.Cn == polilineas) << orden_;
        EXPECT_TRUE(Dibujo_Actual.TeX == textos) << orden_;
    }
}

}  // namespace

namespace {

// A Kv typed that does not fit between its neighbours: the user is told
// the Kv it is drawn with, the code keeps the value typed, and a redraw
// writes nothing into the drawing. The longest curve at vertex 2 reaches
// half way to vertex 3: L = 20 m over a change of grade of 0.3, Kv 66.67.
TEST_F(Acuerdos, KvQueNoCabeSeAvisaYElRedibujoNoLoEscribe) {
    longitudinal();
    const std::int32_t g = linea({{0, 113}, {20, 116}, {40, 113}, {60, 117}});
    extensiones();
    orden("5126");
    vlm::test::responde<f_ejeV>(
        [&](f_ejeV& f) {
            teclea_celda(*f.tblEje, 2, 4, "20000");
            f.cmdAceptar->click();
        },
        [&] { clic(*w, 10, 114.5); });
    const double theta = 0.15 - (-0.15), L = 2 * std::min(20.0, 20.0) / 2;
    EXPECT_TRUE(mensaje_visto("V-2: Kv= 20000 no cabe, se dibuja con Kv= " + S_FM0(L / theta, 0)));
    EXPECT_EQ(vlm::rasante::Lee_KV(codigo(g, 2)), 20000);
    const u_Puntos puntos = Dibujo_Actual.Pt;
    const u_Conexiones polilineas = Dibujo_Actual.Cn;
    redibuja();
    EXPECT_TRUE(Dibujo_Actual.Pt == puntos);
    EXPECT_TRUE(Dibujo_Actual.Cn == polilineas);
    // The curve drawn is the one that fits: its tangent points at 10 and 30.
    const vlm::rasante::Acuerdo a = vlm::rasante::Acuerdo_en_Vertice(20, 116, 0.15, -0.15, L);
    const QImage img = imagen();
    for (double x : {12.0, 20.0, 28.0}) EXPECT_TRUE(rojo_cerca(img, x, Cota_en_Acuerdo(a, x))) << x;
}

}  // namespace

namespace {

// Picked where a plain line drawn before it lies within the pick's reach
// too, the vertical-curve command takes the grade line, the nearer one, and
// leaves the other line as it was.
TEST_F(Acuerdos, ParabolicoPrefiereLaRasanteMasCercana) {
    const std::int32_t r = longitudinal();
    const std::int32_t g = linea({{0, 103.05}, {20, 106.05}, {40, 103.05}});
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(g)].Ver[0] = -400;
    extensiones();
    const udt_Conexion antes = pol(r);
    const std::string codigo_antes = codigo(r, 2);
    orden("5126");
    vlm::test::responde<f_ejeV>([](f_ejeV& f) { f.cmdAceptar->click(); }, [&] { clic(*w, 10, 104.55); });
    EXPECT_TRUE(pol(r) == antes);
    EXPECT_EQ(codigo(r, 2), codigo_antes);
    EXPECT_GT(vlm::rasante::Lee_KV(codigo(g, 2)), 0);
}

}  // namespace

namespace {

// The Kv the vertical-curve editor proposes at a vertex that lies on the
// straight line of its neighbours, up to the millimetre the heights are
// kept to, is no curve at all: the default length over a change of grade
// near zero gave a Kv of millions. Vertex 3 lies δ over the chord from
// vertex 2 to vertex 4; its change of grade is δ/10, its default curve
// 0.8 of 20 m, so a real corner proposes Kv = 160/δ.
TEST_F(Acuerdos, VerticeCasiEnLaRectaNoProponeKvAbsurdo) {
    longitudinal();
    const struct {
        double delta, Kv;
    } casos[] = {{2e-7, 0}, {4e-4, 0}, {2e-3, 160 / 2e-3}, {-2e-3, 160 / 2e-3}};
    double z0 = 113;
    for (const auto& c : casos) {
        z0 += 10;
        const std::int32_t g = linea({{0, z0}, {20, z0 + 3}, {40, z0 + c.delta}, {60, z0 - 3}});
        extensiones();
        orden("5126");
        double propuesto = -1;
        vlm::test::responde<f_ejeV>(
            [&](f_ejeV& f) {
                propuesto = S_Val(f.tblEje->TextMatrix(3, 4));
                f.cmdAceptar->click();
            },
            [&] { clic(*w, 10, z0 + 1.5); });
        EXPECT_NEAR(propuesto, c.Kv, 0.5) << c.delta;
        EXPECT_NEAR(vlm::rasante::Lee_KV(codigo(g, 3)), c.Kv, 0.5) << c.delta;
        EXPECT_NEAR(vlm::rasante::Lee_KV(codigo(g, 2)), 0.8 * 20 / 0.3, 0.5) << c.delta;  // the real corner keeps its own
    }
}

}  // namespace
