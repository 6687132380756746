// Solids and walls as the user makes them: the command from its number, the
// polylines picked on the view, the parameters in their dialog, the faces in
// the drawing, in the 3D view, in the saved work file and in a profile's cut.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/perfiles/cortes_solidos.h"
#include "app/commands/tablas/solidos.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/project/ordenes_fichero.h"
#include "app/render/vista_3d_control.h"
#include "app/services/anula.h"
#include "app/shell/tests/programa_comun.h"
#include "common/registro.h"
#include "libs/Vlm4_prop/multidialog.h"
#include "vlm_test/modal.h"

namespace {

using Objetos3D = Programa_Fixture;
using vlm::ordenes::interaccion;

void zoom() {
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    Programa_Fixture::pinta();
}

// A polyline over new points (x, y, z); closed when the last repeats the first.
std::int32_t polilinea(const std::vector<std::array<double, 3>>& v, bool cerrada) {
    auto& D = Dibujo_Actual;
    const std::int32_t p0 = D.Pt.nPtos;
    for (const auto& p : v) Ptos_crea_uno_NXYZC("", p[0], p[1], p[2], "", 0);
    const auto n = static_cast<std::int32_t>(v.size()) + (cerrada ? 1 : 0);
    VArray<std::int32_t> l;
    l.ReDim(n);
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(v.size()); ++i) l[i] = p0 + i;
    if (cerrada) l[n] = p0 + 1;
    Pol_crea_Indices(n, l);
    return D.Cn.NoPoli;
}

struct Cuenta {
    std::int32_t caras = 0, bim = 0;
};
Cuenta cuenta(std::int32_t desde_pol, std::int32_t desde_pto) {
    const auto& D = Dibujo_Actual;
    Cuenta c;
    for (std::int32_t i = desde_pol + 1; i <= D.Cn.NoPoli; ++i) c.caras += D.Cn.Cn[i].Ver[0] == -71;
    for (std::int32_t p = desde_pto + 1; p <= D.Pt.nPtos; ++p) c.bim += D.Pt.Codigo[p] == "BIM";
    return c;
}

TEST_F(Objetos3D, SolidosDeUnaPasadaConSusCotasYSinSegundaPregunta) {
    M_Añade_planta("Sólidos", false);
    auto& D = Dibujo_Actual;
    // A rectangle with heights 100..103 and a flat one at 50, apart.
    const std::int32_t a = polilinea({{{0, 0, 100}, {10, 0, 101}, {10, 6, 102}, {0, 6, 103}}}, true);
    const std::int32_t b = polilinea({{{20, 0, 50}, {30, 0, 50}, {30, 6, 50}, {20, 6, 50}}}, true);
    zoom();
    const std::int32_t pol0 = D.Cn.NoPoli, pto0 = D.Pt.nPtos;
    // Height 2 over the lowest height, horizontal crown.
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos = {{1, "2"}};
    r.elegidos = {{2, 1}, {3, 3}};
    guion.propiedades.push_back(r);
    orden("5107");
    ASSERT_EQ(interaccion().Orden_Actual, "Crear Solido");
    clic(*w, 5, 0);
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Propiedades Sólido:");
    const Cuenta c = cuenta(pol0, pto0);
    EXPECT_EQ(c.bim, 4);
    EXPECT_EQ(c.caras, 5);  // four sides and the top
    for (std::int32_t p = pto0 + 1; p <= D.Pt.nPtos; ++p) EXPECT_DOUBLE_EQ(D.Pt.z[p], 102);
    const auto& lado = D.Cn.Cn[pol0 + 1];
    EXPECT_EQ(lado.nVer, 5);
    EXPECT_EQ((std::vector<std::int32_t>{lado.Ver[1], lado.Ver[2], lado.Ver[3], lado.Ver[4], lado.Ver[5]}),
              (std::vector<std::int32_t>{D.Cn.Cn[a].Ver[1], D.Cn.Cn[a].Ver[2], pto0 + 2, pto0 + 1, D.Cn.Cn[a].Ver[1]}));
    const auto& tapa = D.Cn.Cn[D.Cn.NoPoli];
    EXPECT_EQ((std::vector<std::int32_t>{tapa.Ver[1], tapa.Ver[2], tapa.Ver[3], tapa.Ver[4], tapa.Ver[5]}),
              (std::vector<std::int32_t>{pto0 + 1, pto0 + 2, pto0 + 3, pto0 + 4, pto0 + 1}));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Solido", "Altura", std::string_view("")), "2");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Solido", "Base", std::string_view("")), "3");

    // The second polyline of the run is built without a dialog, on its layer.
    const std::int32_t pol1 = D.Cn.NoPoli, pto1 = D.Pt.nPtos;
    clic(*w, 25, 6);
    EXPECT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(cuenta(pol1, pto1).caras, 5);
    for (std::int32_t p = pto1 + 1; p <= D.Pt.nPtos; ++p) EXPECT_DOUBLE_EQ(D.Pt.z[p], 52);
    for (std::int32_t i = pol1 + 1; i <= D.Cn.NoPoli; ++i) EXPECT_EQ(D.Cn.Cn[i].Capa, D.Cn.Cn[b].Capa);
    // A face already made is refused with its message.
    const std::int32_t pol2 = D.Cn.NoPoli;
    std::int32_t cara = pol2;
    vlm::objetos3d::Solido_Crear(cara, false);
    EXPECT_TRUE(mensaje_visto("Ya se ha convertido en Sólido"));
    EXPECT_EQ(cara, 0);
    EXPECT_EQ(D.Cn.NoPoli, pol2);

    // A profile across the first solid cuts its faces at their 102 m top.
    T_Perfiles corte;
    ASSERT_TRUE(vlm::perfiles::Cortes_Solidos_Linea(corte, 5, -5, 5, 11));
    EXPECT_GE(corte.Lin, 1);

    // Saved and read back: the same drawing.
    orden("1202");
    ASSERT_FALSE(vlm::Proyecto_Con_Cambios());
    const u_Velmora2 guardado = Dibujos;
    Carga_Velmora(obra, false);
    pinta();
    EXPECT_EQ(Dibujos, guardado);
}

// The picture of the 3D view as its redraw leaves it, the view closed again.
QImage en_3d() {
    Programa_Fixture::orden("8801");
    EXPECT_TRUE(Vista_3D.Activa);
    Programa_Fixture::pinta();
    QImage i = Programa_Fixture::imagen();
    Programa_Fixture::orden("8801");
    EXPECT_FALSE(Vista_3D.Activa);
    return i;
}

TEST_F(Objetos3D, MuroTecleadoEnSuDialogoYVistoEn3D) {
    M_Añade_planta("Muro", false);
    auto& D = Dibujo_Actual;
    polilinea({{{0, 0, 10}, {10, 0, 10}, {10, 10, 10}}}, false);
    zoom();
    const QImage sin_muro = en_3d();
    zoom();
    const std::int32_t pol0 = D.Cn.NoPoli, pto0 = D.Pt.nPtos;
    orden("5131");
    ASSERT_EQ(interaccion().Orden_Actual, "Crear_Muro_Solido");
    // The program's own dialog: height 3, width typed as -0.5 with the right side.
    auto* servicio = vlm::set_servicio_dialogos(nullptr);
    bool visto = false;
    vlm::test::responde<MultiDialog>(
        [&](MultiDialog& f) {
            visto = true;
            // While the wall's side is asked, a red arrowhead points along
            // the picked segment (+X) at the click: red beside the line
            // just ahead of the click, none beside it behind.
            const QImage im = imagen();
            const int cx = vlm::Pantalla_X(5), cy = vlm::Pantalla_Y(0);
            long rojo_delante = 0, rojo_detras = 0;
            for (int dx = -12; dx <= 12; ++dx)
                for (int dy : {-4, -3, 3, 4})
                    if (im.valid(cx + dx, cy + dy) && im.pixelColor(cx + dx, cy + dy) == QColor(255, 0, 0))
                        ++(dx >= 0 ? rojo_delante : rojo_detras);
            EXPECT_GT(rojo_delante, 4);
            EXPECT_EQ(rojo_detras, 0);
            // The rows' controls found by the names the list's design gives them.
            auto* alto = f.findChild<QLineEdit*>("Text_0");
            auto* ancho = f.findChild<QLineEdit*>("Text_1");
            auto* lado = f.findChild<QComboBox*>("CB_2");
            auto* aceptar = f.findChild<QPushButton*>("cmdAceptar");
            ASSERT_TRUE(alto && ancho && lado && aceptar);
            EXPECT_EQ(f.findChild<QLabel*>("Label_0"), f.Label[0]);
            EXPECT_TRUE(f.findChild<QWidget*>("fraBot")->isAncestorOf(aceptar));
            EXPECT_TRUE(f.findChild<QWidget*>("fraBot")->isAncestorOf(f.findChild<QPushButton*>("cmdCancelar")));
            alto->setFocus();
            alto->selectAll();
            QTest::keyClicks(alto, "3");
            ancho->setFocus();
            ancho->selectAll();
            QTest::keyClicks(ancho, "-0.5");
            lado->setCurrentIndex(1);
            vlm::test::clic(aceptar, Qt::LeftButton);
        },
        [&] { clic(*w, 5, 0); });
    vlm::set_servicio_dialogos(servicio);
    ASSERT_TRUE(visto);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Solido", "AnchoM", std::string_view("")), "0.5");
    // The ring: the parallel (3 new points) back along the picked polyline, closed.
    const auto& anillo = D.Cn.Cn[pol0 + 1];
    ASSERT_EQ(anillo.nVer, 7);
    EXPECT_EQ(anillo.Ver[7], anillo.Ver[1]);
    EXPECT_EQ(anillo.Ver[4], D.Cn.Cn[pol0].Ver[3]);
    EXPECT_LT(D.Pt.Y[pto0 + 1], 0);  // right of the first segment, which runs along +X
    const Cuenta c = cuenta(pol0 + 1, pto0);
    EXPECT_EQ(c.bim, 3 + 6);
    EXPECT_EQ(c.caras, 7);  // six sides and the top
    EXPECT_EQ(D.Cn.Cn[D.Cn.NoPoli].nVer, 7);
    for (std::int32_t p = pto0 + 4; p <= D.Pt.nPtos; ++p) EXPECT_NEAR(D.Pt.z[p], 13, 1e-12);
    Orden_Anula(0);  // the command ends
    // The 3D view's redraw shows the wall where it was empty.
    const QImage con_muro = en_3d();
    ASSERT_FALSE(con_muro.isNull());
    ASSERT_EQ(con_muro.size(), sin_muro.size());
    long distintos = 0;
    for (int y = 0; y < con_muro.height(); ++y)
        for (int x = 0; x < con_muro.width(); ++x) distintos += con_muro.pixel(x, y) != sin_muro.pixel(x, y);
    EXPECT_GT(distintos, 200);
}

// A wall on a closed base, both ways round and either side: its ring runs
// along the parallel, crosses the wall at the base's first vertex, runs back
// along the base and crosses again there, each crossing the corner's mitre
// (width times the square root of 2 on a square), no face inside the wall.
TEST_F(Objetos3D, ElAnilloDelMuroDeUnaBaseCerradaCruzaElMuroEnSuPrimerVertice) {
    auto& D = Dibujo_Actual;
    for (bool horario : {false, true})
        for (const char* lado : {"1", "2"}) {
            SCOPED_TRACE(std::string(horario ? "clockwise" : "anticlockwise") + " side " + lado);
            M_Añade_planta(std::string("Muro ") + (horario ? "h" : "a") + lado, false);
            const std::vector<std::array<double, 3>> a{{{0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}}};
            const std::vector<std::array<double, 3>> h{{{0, 0, 10}, {0, 10, 10}, {10, 10, 10}, {10, 0, 10}}};
            const std::int32_t base = polilinea(horario ? h : a, true);
            zoom();
            const std::int32_t pol0 = D.Cn.NoPoli;
            vlm::Servicio_Guionado::Respuesta_Prop r;
            r.textos = {{1, "3"}, {2, "0.5"}};
            r.elegidos = {{3, lado[0] - '0'}};
            guion.propiedades.push_back(r);
            orden("5131");
            ASSERT_EQ(interaccion().Orden_Actual, "Crear_Muro_Solido");
            clic(*w, horario ? 0 : 5, horario ? 5 : 0);
            ASSERT_GT(D.Cn.NoPoli, pol0);
            const auto& anillo = D.Cn.Cn[pol0 + 1];
            ASSERT_EQ(anillo.nVer, 11);
            EXPECT_EQ(anillo.Ver[11], anillo.Ver[1]);
            EXPECT_EQ(anillo.Ver[6], D.Cn.Cn[base].Ver[1]);
            auto largo = [&](std::int32_t k) {
                const auto a = std::size_t(anillo.Ver[std::size_t(k)]), b = std::size_t(anillo.Ver[std::size_t(k + 1)]);
                return std::hypot(D.Pt.X[b] - D.Pt.X[a], D.Pt.Y[b] - D.Pt.Y[a]);
            };
            for (std::int32_t k = 1; k <= 10; ++k) {
                const bool cruce = k == 5 || k == 10;
                if (cruce) { EXPECT_NEAR(largo(k), 0.5 * std::sqrt(2.0), 1e-9) << k; }
                else { EXPECT_TRUE(std::fabs(largo(k) - 10) < 1e-9 || std::fabs(largo(k) - 9) < 1e-9 ||
                                   std::fabs(largo(k) - 11) < 1e-9) << k << " " << largo(k); }
            }
            Orden_Anula(0);
        }
}

// A wall on a circle record (centre and point, three points) stands on the
// circle drawn: its ring runs along the curve and along its parallel at the
// width (the chords' mitres within 1 cm of the circle of R ± 0.5), crossing
// the wall where the curve starts; no point of the wall is the centre, and
// the circle stays the record it was.
TEST_F(Objetos3D, UnMuroSobreUnCirculoSigueSuCurva) {
    auto& D = Dibujo_Actual;
    const double R = 10;
    for (const int tipo : {2, 5})
        for (const char* lado : {"1", "2"}) {
            SCOPED_TRACE("type " + std::to_string(tipo) + " side " + lado);
            M_Añade_planta(std::string("Muro circular ") + std::to_string(tipo) + lado, false);
            const std::int32_t base =
                tipo == 2 ? polilinea({{{0, 0, 10}, {R, 0, 10}}}, false)
                          : polilinea({{{0, R, 10}, {R, 0, 10}, {0, -R, 10}}}, false);
            D.Cn.Cn[base].Ver[0] = tipo;
            const udt_Conexion registro = D.Cn.Cn[base];
            zoom();
            const std::int32_t pol0 = D.Cn.NoPoli;
            vlm::Servicio_Guionado::Respuesta_Prop r;
            r.textos = {{1, "3"}, {2, "0.5"}};
            r.elegidos = {{3, lado[0] - '0'}};
            guion.propiedades.push_back(r);
            orden("5131");
            ASSERT_EQ(interaccion().Orden_Actual, "Crear_Muro_Solido");
            clic(*w, -R * std::sqrt(0.5), -R * std::sqrt(0.5));  // on the curve
            ASSERT_GT(D.Cn.NoPoli, pol0);
            EXPECT_TRUE(D.Cn.Cn[base] == registro);
            const auto& anillo = D.Cn.Cn[pol0 + 1];
            ASSERT_GT(anillo.nVer, 20);
            EXPECT_EQ(anillo.Ver[anillo.nVer], anillo.Ver[1]);
            int sobre = 0, paralela = 0;
            for (std::int32_t k = 1; k <= anillo.nVer; ++k) {
                const auto q = std::size_t(anillo.Ver[std::size_t(k)]);
                const double e = std::hypot(D.Pt.X[q], D.Pt.Y[q]);
                if (std::fabs(e - R) < 1e-9) ++sobre;
                else if (std::fabs(e - R - 0.5) < 0.01 || std::fabs(e - R + 0.5) < 0.01) ++paralela;
                else ADD_FAILURE() << k << " at " << e << " from the centre";
            }
            EXPECT_EQ(sobre + paralela, anillo.nVer);
            EXPECT_GT(paralela, 20);
            // Every face of the wall keeps off the centre.
            for (std::int32_t p = pol0 + 1; p <= D.Cn.NoPoli; ++p)
                for (std::int32_t k = 1; k <= D.Cn.Cn[p].nVer; ++k) {
                    const auto q = std::size_t(D.Cn.Cn[p].Ver[std::size_t(k)]);
                    EXPECT_GT(std::hypot(D.Pt.X[q], D.Pt.Y[q]), R - 0.6) << p << " " << k;
                }
            Orden_Anula(0);
        }
}

// A wall on a circle of no size (its diameter's ends one unit in the last
// place apart, 700 km east: every point of its curve falls on one spot) has
// no side to stand on: no wall is made, and the drawing is as it was, with
// none of the curve's vertex points left in it.
TEST_F(Objetos3D, UnMuroQueNoSePuedeHacerDejaElDibujoComoEstaba) {
    auto& D = Dibujo_Actual;
    M_Añade_planta("Muro sin lado", false);
    const double X = 700000, Y = 4400000;
    const std::int32_t base = polilinea({{{X, Y, 10}, {std::nextafter(X, 1e9), Y, 10}}}, false);
    D.Cn.Cn[base].Ver[0] = 4;
    polilinea({{{X - 50, Y - 50, 0}, {X + 50, Y + 50, 0}}}, false);  // the view's extent
    zoom();
    const auto pt = D.Pt;
    const auto cn = D.Cn;
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos = {{1, "3"}, {2, "0.5"}};
    r.elegidos = {{3, 1}};
    guion.propiedades.push_back(r);
    orden("5131");
    ASSERT_EQ(interaccion().Orden_Actual, "Crear_Muro_Solido");
    clic(*w, X, Y);
    EXPECT_TRUE(guion.propiedades.empty()) << "the wall's window was not shown: the circle was not picked";
    EXPECT_TRUE(D.Pt == pt) << D.Pt.nPtos << " points, " << pt.nPtos << " before";
    EXPECT_TRUE(D.Cn == cn) << D.Cn.NoPoli << " polylines, " << cn.NoPoli << " before";
    Orden_Anula(0);
}

std::vector<double> cotas_de(std::int32_t pol) {
    const auto& c = Dibujo_Actual.Cn.Cn[pol];
    std::vector<double> z;
    for (std::int32_t j = 1; j <= c.nVer; ++j) z.push_back(Dibujo_Actual.Pt.z[c.Ver[j]]);
    return z;
}

TEST_F(Objetos3D, EdificiosPorPlantasSeñaladosYDeLaSeleccion) {
    M_Añade_planta("Edificios", false);
    auto& D = Dibujo_Actual;
    const std::int32_t a = polilinea({{{0, 0, 100}, {10, 0, 100}, {10, 6, 101}, {0, 6, 101}}}, true);
    const std::int32_t b = polilinea({{{20, 0, 50}, {30, 0, 50}, {30, 6, 51}, {20, 6, 51}}}, true);
    zoom();
    const std::int32_t pol0 = D.Cn.NoPoli, pto0 = D.Pt.nPtos;
    // Two floors of 2.5 m under slabs of 0.4 m, exterior faces, horizontal
    // over the lowest height.
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos = {{1, "2"}, {2, "2.5"}, {4, "0.4"}};
    r.elegidos = {{3, 3}, {6, 1}, {7, 3}};
    guion.propiedades.push_back(r);
    orden("5121");
    ASSERT_EQ(interaccion().Orden_Actual, "Crear Edificio");
    clic(*w, 5, 0);
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Propiedades Edificio:");
    EXPECT_EQ(D.Pt.nPtos - pto0, 16);
    EXPECT_EQ(D.Cn.NoPoli - pol0, 4 + 8 + 8);  // outlines, slab edges, walls
    EXPECT_EQ(cuenta(pol0, pto0).caras, 20);
    EXPECT_EQ(cuenta(pol0, pto0).bim, 16);
    // The outlines follow the first wall band: 102.5, then the slab at 102.9, ...
    const std::int32_t o1 = pol0 + 1, o2 = o1 + 5, o3 = o2 + 5, o4 = o3 + 5;  // each outline and its band
    for (auto [o, z] : {std::pair{o1, 102.5}, {o2, 102.9}, {o3, 105.4}, {o4, 105.8}})
        for (double h : cotas_de(o)) EXPECT_NEAR(h, z, 1e-9) << o;
    // The first wall face joins the source's own points to the first outline.
    const auto& muro = D.Cn.Cn[o1 + 1];
    EXPECT_EQ(muro.Ver[1], D.Cn.Cn[a].Ver[1]);
    EXPECT_EQ(muro.Ver[3], D.Cn.Cn[o1].Ver[2]);

    // The next building of the run: no dialog, built as the first, over its
    // own lowest height.
    const std::int32_t pol1 = D.Cn.NoPoli;
    clic(*w, 25, 0);
    EXPECT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(D.Cn.NoPoli - pol1, 20);
    for (double h : cotas_de(pol1 + 1)) EXPECT_NEAR(h, 52.5, 1e-9);
    (void)b;
    Orden_Anula(0);

    // On the selection: the open polyline is skipped, the closed one built.
    const std::int32_t abierta = polilinea({{{40, 0, 0}, {50, 0, 0}, {50, 6, 0}}}, false);
    const std::int32_t cerrada = polilinea({{{60, 0, 0}, {70, 0, 0}, {70, 6, 0}}}, true);
    D.Sel_Pol.n = 2;
    D.Sel_Pol.L.ReDim(2);
    D.Sel_Pol.L[1] = abierta;
    D.Sel_Pol.L[2] = cerrada;
    vlm::Servicio_Guionado::Respuesta_Prop una;
    una.textos = {{1, "1"}};
    una.elegidos = {{3, 2}};
    guion.propiedades.push_back(una);
    const std::int32_t pol2 = D.Cn.NoPoli;
    orden("5121");
    EXPECT_EQ(D.Cn.NoPoli - pol2, 2 + 3);  // two outlines of 4 entries, three slab edges
    EXPECT_EQ(D.Sel_Pol.n, 0);
}

TEST_F(Objetos3D, FueraDePlantaNoSeConstruye) {
    M_Añade_planta("Sección", false);
    Dibujos.D[std::size_t(Dibujos.a)].CLASE = "SECCION";
    auto& D = Dibujo_Actual;
    polilinea({{{0, 0, 10}, {10, 0, 10}, {10, 10, 10}}}, false);
    zoom();
    const std::int32_t pol0 = D.Cn.NoPoli;
    for (const char* n : {"5107", "5121"}) {
        SCOPED_TRACE(n);
        guion.cajas.llamadas.clear();
        orden(n);
        clic(*w, 5, 0);
        EXPECT_TRUE(mensaje_visto("Debes estar en un dibujo de Planta"));
        EXPECT_EQ(D.Cn.NoPoli, pol0);
        Orden_Anula(0);
    }
}

}  // namespace

namespace {

// What the drawing area draws: its pixels other than its background (the corner's).
int dibujados(const QImage& im) {
    const QRgb fondo = im.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) n += im.pixel(x, y) != fondo;
    return n;
}

// The view still shows what it showed: more than half the pixels `antes`
// draws are drawn in `despues` too.
::testing::AssertionResult sigue_mostrando(const QImage& antes, const QImage& despues) {
    int iguales = 0, dibujo = 0;
    const QRgb fondo = antes.pixel(0, 0);
    for (int y = 0; y < antes.height(); ++y)
        for (int x = 0; x < antes.width(); ++x)
            if (antes.pixel(x, y) != fondo) {
                ++dibujo;
                iguales += despues.valid(x, y) && despues.pixel(x, y) != fondo;
            }
    if (iguales > dibujo / 2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << iguales << " of " << dibujo
                                         << " drawn pixels still drawn: the view moved away from what it showed";
}

// With the 3D view on, a building made from the selected polylines (5121)
// and a solid (5107 on the selection's path) are drawn into the 3D view the
// user was looking at: the drawing area keeps its picture of what it showed
// (the same pixels off the new objects' place count as drawn) and gains the
// new faces, instead of going black until "Zoom extensiones".
TEST_F(Objetos3D, ConLaVista3DUnEdificioNuevoSeVeSinZoom) {
    M_Añade_planta("Edificios en 3D", false);
    auto& D = Dibujo_Actual;
    polilinea({{{0, 0, 100}, {40, 0, 100}, {40, 30, 100}, {0, 30, 100}}}, true);
    const std::int32_t casa = polilinea({{{10, 10, 100}, {20, 10, 100}, {20, 18, 100}, {10, 18, 100}}}, true);
    zoom();
    orden("8801");
    ASSERT_TRUE(Vista_3D.Activa);
    pinta();
    const QImage antes = imagen();
    const int n0 = dibujados(antes);
    ASSERT_GT(n0, 50);
    D.Sel_Pol.n = 1;
    D.Sel_Pol.L.ReDim(1);
    D.Sel_Pol.L[1] = casa;
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos = {{1, "2"}, {2, "2.5"}, {4, "0.4"}};
    r.elegidos = {{3, 3}, {6, 1}, {7, 3}};
    guion.propiedades.push_back(r);
    const std::int32_t pol0 = D.Cn.NoPoli;
    orden("5121");
    ASSERT_GT(D.Cn.NoPoli, pol0);
    ASSERT_TRUE(Vista_3D.Activa);
    pinta();
    const QImage despues = imagen();
    EXPECT_GE(dibujados(despues), n0) << "the drawing area went blank";
    // The outer rectangle's far corner stays where it was drawn.
    EXPECT_TRUE(sigue_mostrando(antes, despues));
    orden("8801");
}

}  // namespace

namespace {

// 5108 opens the 3D view and arms the solid's pick; the polyline is picked
// in that view, where it is drawn (the midpoint of its first side as the
// view places it), and the solid is drawn into the same 3D view: the
// picture of what it showed stays, instead of going black until "Zoom
// extensiones". 5107 picked again in the view it left gives a second solid
// the same way.
TEST_F(Objetos3D, ConLaVista3DUnSolidoNuevoSeVeSinZoom) {
    M_Añade_planta("Solidos en 3D", false);
    auto& D = Dibujo_Actual;
    polilinea({{{0, 0, 100}, {40, 0, 100}, {40, 30, 100}, {0, 30, 100}}}, true);
    const std::int32_t a = polilinea({{{10, 10, 100}, {20, 10, 100}, {20, 18, 100}, {10, 18, 100}}}, true);
    const std::int32_t b = polilinea({{{25, 10, 100}, {35, 10, 100}, {35, 18, 100}, {25, 18, 100}}}, true);
    zoom();
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos = {{1, "2"}};
    r.elegidos = {{2, 1}, {3, 3}};
    guion.propiedades.push_back(r);
    struct Paso {
        const char* orden;
        std::int32_t pol;
    };
    for (const Paso& p : {Paso{"5108", a}, Paso{"5107", b}}) {
        SCOPED_TRACE(p.orden);
        Orden_Anula(0);
        orden(p.orden);
        ASSERT_TRUE(Vista_3D.Activa);
        ASSERT_EQ(interaccion().Orden_Actual, "Crear Solido");
        pinta();
        const QImage antes = imagen();
        const int n0 = dibujados(antes);
        ASSERT_GT(n0, 50);
        const auto& v = D.Cn.Cn[static_cast<std::size_t>(p.pol)].Ver;
        const auto i = static_cast<std::size_t>(v[1]), j = static_cast<std::size_t>(v[2]);
        const std::int32_t pol0 = D.Cn.NoPoli;
        double x = 0, y = 0;
        {
            // Where the view draws that side: the points as it projects them.
            const vlm::render::Proyeccion_Prestada en_3d;
            x = (D.Pt.X[i] + D.Pt.X[j]) / 2, y = (D.Pt.Y[i] + D.Pt.Y[j]) / 2;
        }
        clic(*w, x, y);
        ASSERT_GT(D.Cn.NoPoli, pol0) << "no solid made";
        ASSERT_TRUE(Vista_3D.Activa);
        pinta();
        const QImage despues = imagen();
        EXPECT_GE(dibujados(despues), n0) << "the drawing area went blank";
        EXPECT_TRUE(sigue_mostrando(antes, despues));
    }
    Orden_Anula(0);
    orden("8801");
}

}  // namespace
