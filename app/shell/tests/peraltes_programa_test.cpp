// The superelevation of a linear work as the user sees it: key B draws its
// diagram in a new longitudinal drawing, which the view's own redraw shows;
// the work's side panel over a typical section opens its properties and
// previews the superelevation, leaving the section as it was.
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/servicios/obra_lineal.h"
#include "app/core/util/textos_valor.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/peralte/peralte.h"
#include "app/roads/secciones/propiedades_cajeo.h"
#include "app/shell/tests/eje_prueba.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/edicion_triangulos.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/ventana_filas.h"
#include "libs/Vlm4_Printer/icon_boton.h"
#include "vlm_test/modal.h"

namespace {

// The slopes (left, right) the sections take at chainage x.
std::pair<double, double> pendiente(double x) {
    std::string nota;
    std::int16_t lado = 0;
    double izq = -99, dch = -99;
    vlm::roads::Clo_Peralte(x, nota, lado, izq, dch);
    return {izq, dch};
}

// A linear work on an axis of a clothoid curve to the left and a circular
// one to the right, made by the linear-works command.
struct Peraltes_Programa : Obra_Lineal_Fixture {
    Peraltes_Programa() : Obra_Lineal_Fixture("Plataforma 01.vel") {}
    std::int32_t primero = 0;

    void SetUp() override {
        Obra_Lineal_Fixture::SetUp();
        if (HasFatalFailure()) return;
        vlm::roads::Peraltes_Reinicia();
        Vista_Estado.Perfil_Contraido = false;
        primero = vlm::test::pon_eje_de_prueba().primero;
        redibuja();
        orden("5106");
        vlm::test::responde<vlm::roads::f_Obra>([](vlm::roads::f_Obra& f) { f.IcoN1[9]->click(); }, [&] {
            const auto& P = Dibujo_Actual.Pt;
            const auto k = static_cast<std::size_t>(primero + 2), j = static_cast<std::size_t>(primero + 3);
            clic(*w, (P.X[k] + P.X[j]) / 2, (P.Y[k] + P.Y[j]) / 2);
        });
        ASSERT_FALSE(vlm::roads::Obra_Actual().Sing_PK.empty());
    }
    void TearDown() override {
        Vista_Estado.Perfil_Contraido = false;
        vlm::roads::Peraltes_Reinicia();
        Programa_Fixture::TearDown();
    }
    // A new typical-section drawing whose polyline 1 is its reference line:
    // bottom, slope foot, edge, axis, edge, slope foot, bottom. The number
    // of the point before its first.
    std::int32_t seccion_tipo() {
        desde_el_menu_del_arbol(*w, "mn_arb_c_secc");
        pinta();
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "SECCION");
        const std::vector<std::pair<double, double>> v{{-8, 90},     {-8, 94.93}, {-3.5, 99.93}, {0, 100},
                                                       {3.5, 99.93}, {8, 94.93},  {8, 90}};
        const std::int32_t base = Dibujo_Actual.Pt.nPtos;
        for (const auto& [x, y] : v) Punto_crea("", x, y, 0, "", 0);
        crea_Pol(static_cast<std::int32_t>(v.size()));
        auto& c = Dibujo_Actual.Cn.Cn[1];
        for (std::int32_t i = 1; i <= c.nVer; ++i) c.Ver[static_cast<std::size_t>(i)] = base + i;
        c.Ver[0] = -500;
        Dibujo_Actual.Pols.DibujaPol = 1;
        redibuja();
        return base;
    }
    static void redibuja() {
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
    }
    // The polyline on the layer named so.
    static const udt_Conexion* en_capa(const std::string& nombre) {
        const std::int32_t capa = Capa_Indice(nombre);
        const auto& C = Dibujo_Actual.Cn;
        for (std::int32_t j = 1; j <= C.NoPoli; ++j)
            if (C.Cn[static_cast<std::size_t>(j)].Capa == capa) return &C.Cn[static_cast<std::size_t>(j)];
        return nullptr;
    }
    static std::vector<std::pair<double, double>> vertices(const udt_Conexion& c) {
        std::vector<std::pair<double, double>> v;
        const auto& P = Dibujo_Actual.Pt;
        for (std::int32_t i = 1; i <= c.nVer; ++i) {
            const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(i)]);
            v.emplace_back(P.X[q], P.Y[q]);
        }
        return v;
    }
    static bool color_cerca(const QImage& im, double X, double Y, QRgb color) {
        const int x = vlm::Pantalla_X(X), y = vlm::Pantalla_Y(Y);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (im.valid(x + dx, y + dy) && (im.pixel(x + dx, y + dy) & 0xFFFFFF) == (color & 0xFFFFFF))
                    return true;
        return false;
    }
};

}  // namespace

// Key B in the main window: the diagram of the work's superelevation, 10
// units per percent, the curvature line 150 units up with the singular
// points' labels; the view's redraw paints the left half red and the right
// half green.
TEST_F(Peraltes_Programa, LaTeclaBDibujaElDiagramaDePeraltes) {
    const std::int32_t antes = Dibujos.N;
    QTest::keyClick(w.get(), Qt::Key_B);
    pinta();
    ASSERT_EQ(Dibujos.N, antes + 1);
    ASSERT_EQ(Dibujos.a, Dibujos.N);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "LONGITUDINAL");
    const auto& o = vlm::roads::Obra_Actual();
    const auto& P = vlm::roads::Peraltes().P;
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 4);
    // The base line along the axis at height 0.
    const auto base = vertices(Dibujo_Actual.Cn.Cn[1]);
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(base[0], std::pair(o.P.PK_Origen, 0.0));
    EXPECT_EQ(base[1], std::pair(o.PK_Final, 0.0));
    const auto* izq = en_capa("Izq");
    const auto* dch = en_capa("Dch");
    const auto* curv = en_capa("Curv");
    ASSERT_TRUE(izq && dch && curv);
    // Each side runs from the normal crown to the full superelevation of
    // each curve, of the one sign on the inner half and the other on the outer.
    const auto vi = vertices(*izq), vd = vertices(*dch);
    ASSERT_EQ(vi.size(), vd.size());
    auto ys = [](const auto& v) {
        std::vector<double> y;
        for (const auto& p : v) y.push_back(p.second);
        return y;
    };
    const auto yi = ys(vi), yd = ys(vd);
    EXPECT_NEAR(*std::min_element(yi.begin(), yi.end()), -10 * P.p, 1e-9);
    EXPECT_NEAR(*std::max_element(yi.begin(), yi.end()), 10 * P.p, 1e-9);
    EXPECT_NEAR(*std::min_element(yd.begin(), yd.end()), -10 * P.p, 1e-9);
    EXPECT_NEAR(*std::max_element(yd.begin(), yd.end()), 10 * P.p, 1e-9);
    EXPECT_NEAR(yi.front(), -10 * P.b, 1e-9);
    EXPECT_NEAR(yd.back(), -10 * P.b, 1e-9);
    // The curvature line: 149 on the curve to the left, 151 on the one to the right.
    const auto vc = vertices(*curv);
    std::vector<std::string> codigos;
    for (std::int32_t i = 1; i <= curv->nVer; ++i)
        codigos.push_back(Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(curv->Ver[static_cast<std::size_t>(i)])]);
    for (const auto& [x, y] : vc) EXPECT_TRUE(y == 149 || y == 150 || y == 151) << y;
    EXPECT_TRUE(std::any_of(vc.begin(), vc.end(), [](auto p) { return p.second == 149; }));
    EXPECT_TRUE(std::any_of(vc.begin(), vc.end(), [](auto p) { return p.second == 151; }));
    EXPECT_TRUE(std::any_of(codigos.begin(), codigos.end(),
                            [](const std::string& c) { return c.find("T.E. IZDA.") != std::string::npos; }));
    // Where the left half is at full superelevation of the curve to the
    // left (-p) the right one is at +p: the redraw shows them there.
    std::size_t k = 0;
    while (k < vi.size() && !(vi[k].second == -10 * P.p && vi[k + 1].second == -10 * P.p)) ++k;
    ASSERT_LT(k + 1, vi.size());
    const double x = (vi[k].first + vi[k + 1].first) / 2;
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    EXPECT_TRUE(color_cerca(im, x, -10 * P.p, qRgb(255, 0, 0)));
    EXPECT_TRUE(color_cerca(im, x, 10 * P.p, qRgb(0, 255, 0)));
    EXPECT_FALSE(color_cerca(im, x, 10 * P.p, qRgb(255, 0, 0)));
    EXPECT_TRUE(color_cerca(im, (o.P.PK_Origen + o.PK_Final) / 2, 0, qRgb(0, 0, 0)) ||
                color_cerca(im, (o.P.PK_Origen + o.PK_Final) / 2, 0, qRgb(255, 255, 255)));
}

// Without a computed axis key B says so and adds no drawing.
TEST_F(Programa_Fixture, SinEjeLaTeclaBNoCreaElDiagrama) {
    vlm::roads::Obra_Reinicia();
    const std::int32_t antes = Dibujos.N;
    QTest::keyClick(w.get(), Qt::Key_B);
    pinta();
    EXPECT_EQ(Dibujos.N, antes);
    EXPECT_TRUE(mensaje_visto("La obra lineal no tiene eje calculado"));
}

// Over a typical section the panel's first button contracts the view, opens
// the box-cut properties and previews the superelevation: the section turns
// to the full superelevation on each side and comes back to its points; the
// second button drops the typical section only after the OK.
TEST_F(Peraltes_Programa, ElPanelDeLaSeccionTipoMuestraSuPeralte) {
    // A profile whose superelevation was switched off.
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Peralte_SiNo", std::string_view("0"));
    const std::int32_t base = seccion_tipo();
    auto& c = Dibujo_Actual.Cn.Cn[1];
    auto* i1 = w->FraPDF->findChild<QToolButton*>("IcoN1_1");
    auto* i2 = w->FraPDF->findChild<QToolButton*>("IcoN1_2");
    ASSERT_TRUE(i1 && i2);
    ASSERT_TRUE(i1->isVisible() && i2->isVisible());
    EXPECT_EQ(i1->toolTip().toStdString(), "Contraer");
    const QImage icono_antes = i1->icon().pixmap(16, 16).toImage();
    // Every redraw of the preview seen: the right edge point's height.
    const auto Pt = [&](int i) {
        return std::pair{Dibujo_Actual.Pt.X[static_cast<std::size_t>(base + i)],
                         Dibujo_Actual.Pt.Y[static_cast<std::size_t>(base + i)]};
    };
    const auto antes = vertices(c);
    std::vector<std::pair<double, double>> derecha, izquierda;
    auto& redibujo = vlm::servicio_vista().Dibuja_Entidades;
    const auto propio = redibujo;
    redibujo = [&] {
        derecha.push_back(Pt(5));
        izquierda.push_back(Pt(3));
        propio();
    };
    std::string titulo;
    auto* guionado = vlm::set_servicio_dialogos(nullptr);
    vlm::test::responde<vlm::prop::Ventana_Filas>(
        [&](vlm::prop::Ventana_Filas& f) {
            titulo = f.windowTitle().toStdString();
            // Superelevation on, 8 %, over a crown of 2 %, widening 1.5 m.
            EXPECT_EQ(f.Text[9]->text().toStdString(), "No");
            vlm::test::clic(f.Text[9], Qt::LeftButton);
            EXPECT_EQ(f.Text[9]->text().toStdString(), "Si");
            for (const auto& [fila, texto] : {std::pair{10, "8"}, {11, "2"}, {12, "1,5"}}) {
                auto* t = f.Text[static_cast<std::size_t>(fila)];
                vlm::test::clic(t, Qt::LeftButton);
                t->selectAll();
                QTest::keyClicks(t, texto);
            }
            vlm::set_servicio_dialogos(guionado);
            f.cmdAceptar->click();
        },
        [&] { vlm::test::clic(i1, Qt::LeftButton); });
    vlm::set_servicio_dialogos(guionado);
    pinta();
    redibujo = propio;
    EXPECT_EQ(titulo, "Parámetro de Cajeo:");
    EXPECT_TRUE(Vista_Estado.Perfil_Contraido);
    EXPECT_NE(i1->icon().pixmap(16, 16).toImage(), icono_antes);
    // Four sweeps of about ten steps each; at full superelevation the outer
    // edge stands at p % from the axis (widening W = 1.5 on the inner half).
    const auto& P = vlm::roads::Peraltes().P;
    EXPECT_GE(derecha.size(), 36u);
    auto alto = [](const auto& v) {
        return std::max_element(v.begin(), v.end(), [](auto a, auto b) { return a.second < b.second; });
    };
    const auto d = alto(derecha), i = alto(izquierda);
    EXPECT_NEAR(d->second, 100 + P.p / 100 * d->first, 1e-9);
    EXPECT_NEAR(d->first, 3.5 + P.W, 1e-9);
    EXPECT_NEAR(i->second, 100 + P.p / 100 * -i->first, 1e-9);
    EXPECT_NEAR(i->first, -3.5 - P.W, 1e-9);
    EXPECT_EQ(vertices(c), antes);

    // The second button: Cancel keeps the typical section, OK drops it.
    guion.cajas.respuestas.push_front(vlm::platform::resp::Cancel);
    vlm::test::clic(i2, Qt::LeftButton);
    pinta();
    EXPECT_TRUE(mensaje_visto("¿Quienes anular la selección de esta Typical Cross-Section?"));
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], -500);
    guion.cajas.respuestas.push_front(vlm::platform::resp::OK);
    vlm::test::clic(i2, Qt::LeftButton);
    pinta();
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], 0);
}

// A click on the panel's text of a typical section opens its properties,
// then the preview; with superelevation off nothing moves.
TEST_F(Peraltes_Programa, ElTextoDelPanelAbreLasPropiedadesDeLaSeccion) {
    // A profile whose superelevation was switched off.
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Peralte_SiNo", std::string_view("0"));
    seccion_tipo();
    auto& c = Dibujo_Actual.Cn.Cn[1];
    auto* texto = w->FraPDF->findChild<QLabel*>("labPDF");
    ASSERT_TRUE(texto && texto->isVisible());
    // The work keeps superelevation off until the properties turn it on.
    vlm::Servicio_Guionado::Respuesta_Prop sin_cambios, con_peralte;
    con_peralte.textos = {{10, "Si"}, {11, "8"}, {12, "2"}, {13, "1.5"}};
    struct Caso {
        const char* nombre;
        vlm::Servicio_Guionado::Respuesta_Prop respuesta;
        bool mueve;
    } casos[] = {{"sin peralte", sin_cambios, false}, {"con peralte", con_peralte, true}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        guion.propiedades.push_back(k.respuesta);
        const std::size_t vistas = guion.prop_pedidas.size();
        std::int32_t redibujos = 0;
        bool movido = false;
        const auto antes = vertices(c);
        auto& redibujo = vlm::servicio_vista().Dibuja_Entidades;
        const auto propio = redibujo;
        redibujo = [&] {
            ++redibujos;
            movido = movido || vertices(c) != antes;
            propio();
        };
        vlm::test::clic(texto, Qt::LeftButton);
        pinta();
        redibujo = propio;
        ASSERT_EQ(guion.prop_pedidas.size(), vistas + 1);
        EXPECT_EQ(guion.prop_pedidas.back().titulo, "Parámetro de Cajeo:");
        EXPECT_EQ(movido, k.mueve);
        EXPECT_EQ(vertices(c), antes);
    }
}

namespace {

// Two plain arcs typed to the millimetre, with a fraction of a millimetre of
// straight between them: a compound pair (R 300 then R 120, both to the
// left) and a reverse one (R 150 to the left, R 150 to the right). The
// chainages are worked here from the vertices: each arc's tangent R tan(d/2)
// and length R d, d its deflection.
struct Arcos_Tecleados {
    const char* nombre;
    std::vector<std::pair<double, double>> v;
    double R2, R3;
};

struct Arco {
    double te, ts;
};

std::vector<Arco> arcos_del_eje(const Arcos_Tecleados& k, double* hueco) {
    auto az = [&](std::size_t i) {
        return std::atan2(k.v[i + 1].second - k.v[i].second, k.v[i + 1].first - k.v[i].first);
    };
    auto largo = [&](std::size_t i) {
        return std::hypot(k.v[i + 1].first - k.v[i].first, k.v[i + 1].second - k.v[i].second);
    };
    auto giro = [&](std::size_t i) { return std::fabs(std::remainder(az(i) - az(i - 1), 2 * std::numbers::pi)); };
    const double T2 = k.R2 * std::tan(giro(1) / 2), T3 = k.R3 * std::tan(giro(2) / 2);
    const double te2 = largo(0) - T2, ts2 = te2 + k.R2 * giro(1);
    *hueco = largo(1) - T2 - T3;
    const double te3 = ts2 + *hueco;
    return {{te2, ts2}, {te3, te3 + k.R3 * giro(2)}};
}

struct Arcos_Programa : Obra_Lineal_Fixture {
    Arcos_Programa() : Obra_Lineal_Fixture("Plataforma 01.vel") {}
    void SetUp() override {
        Obra_Lineal_Fixture::SetUp();
        if (HasFatalFailure()) return;
        vlm::roads::Peraltes_Reinicia();
        // A plan of its own whose terrain, a tilted plane of two
        // triangles, lies under both axes.
        M_Añade_planta("Arcos", false);
        const double c[4][2] = {{-100, -100}, {900, -100}, {900, 900}, {-100, 900}};
        for (const auto& q : c) Ptos_crea_uno_NXYZC("", q[0], q[1], 100 + 0.01 * q[0] + 0.02 * q[1], "", 0);
        MDT_crear_triangulo(1, 2, 3, true);
        MDT_crear_triangulo(1, 3, 4, true);
        ASSERT_TRUE(cota_del_terreno(300, 300).has_value());
    }
    void TearDown() override {
        vlm::roads::Peraltes_Reinicia();
        Programa_Fixture::TearDown();
    }
    // The vertices as an alignment polyline on layer 1, codes "EJE" and the
    // arcs' radii, the view on it.
    static void pon_eje(const Arcos_Tecleados& k) {
        auto& d = Dibujo_Actual;
        d.Cp.nocap = std::max(d.Cp.nocap, 1);
        d.Cp.Capas.ReDimPreserve(d.Cp.nocap);
        auto& p = d.Pt;
        const std::int32_t primero = p.nPtos + 1, n = static_cast<std::int32_t>(k.v.size());
        p.nPtos += n;
        for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDimPreserve(p.nPtos);
        for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDimPreserve(p.nPtos);
        p.CapaP.ReDimPreserve(p.nPtos);
        const std::string codigos[] = {"EJE", "EJE R=" + S_FM0(k.R2, 0), "EJE R=" + S_FM0(k.R3, 0), "EJE"};
        for (std::int32_t i = 0; i < n; ++i) {
            const auto q = static_cast<std::size_t>(primero + i);
            p.X[q] = k.v[static_cast<std::size_t>(i)].first;
            p.Y[q] = k.v[static_cast<std::size_t>(i)].second;
            p.Codigo[q] = codigos[i];
            p.CapaP[q] = 1;
        }
        auto& c = d.Cn;
        const std::int32_t pol = ++c.NoPoli;
        c.Cn.ReDimPreserve(pol);
        auto& r = c.Cn[static_cast<std::size_t>(pol)];
        r = udt_Conexion{};
        r.Capa = 1;
        r.nVer = n;
        r.Ver.ReDim(n);
        r.Ver[0] = -3200;
        for (std::int32_t i = 1; i <= n; ++i) r.Ver[static_cast<std::size_t>(i)] = primero + i - 1;
        d.Pols.DibujaPol = 1;
        d.Cp.Capas[1].activa = VTrue;
        Zoom_Ventana(0, 0, 700, 700);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
    }
    // The box-cut's superelevation (5119): 7 % over a 2 % crown, `ensanche` m
    // of widening.
    void peralte_al_7(const char* ensanche) {
        vlm::Servicio_Guionado::Respuesta_Prop peralte;
        peralte.textos = {{10, "Si"}, {11, "7"}, {12, "2"}, {13, ensanche}};
        guion.propiedades.push_back(peralte);
        orden("5119");
    }
    // The closed axis of the `caso`-th case of a table (three to a row of the
    // view): a 250 m square on layer 1, its vertices coded `codigo`, turning
    // left or, its second and fourth vertices swapped, right; set after a new
    // start of the work, the axes and the superelevation, the box-cut's 7 %
    // over a 2 % crown with 1.5 m of widening (5119). Its vertices.
    std::vector<std::pair<double, double>> eje_cerrado_en_v1(double caso, bool izquierda, const char* codigo) {
        vlm::roads::Obra_Reinicia();
        vlm::roads::Ejes_Olvida();
        vlm::roads::Peraltes_Reinicia();
        peralte_al_7("1.5");
        const double x0 = -50 + 300 * std::fmod(caso, 3.0), y0 = -50 + 350 * std::floor(caso / 3);
        std::vector<std::pair<double, double>> v{{x0, y0}, {x0 + 250, y0}, {x0 + 250, y0 + 250}, {x0, y0 + 250}};
        if (!izquierda) std::swap(v[1], v[3]);
        auto& d = Dibujo_Actual;
        d.Cp.nocap = std::max(d.Cp.nocap, 1);
        d.Cp.Capas.ReDimPreserve(d.Cp.nocap);
        VArray<std::int32_t> l;
        l.ReDim(5);
        for (std::size_t i = 0; i < v.size(); ++i) {
            Punto_crea("", v[i].first, v[i].second, 0, codigo, 1);
            l[i + 1] = d.Pt.nPtos;
        }
        l[5] = l[1];
        Pol_crea_Indices(5, l);
        d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Ver[0] = -3200;
        d.Cp.Capas[1].activa = VTrue;
        Zoom_Ventana(-100, -100, 900, 900);
        pinta();
        return v;
    }
};

}  // namespace

// The box-cut's superelevation at 7 % over a 2 % crown (5119), the linear
// work made on each axis by 5106 with the interval typed into its window:
// the arcs meet within the drawing's precision, so the work has one section
// at the joint, named by the arc that starts there, and the superelevation
// goes on without a jump. The compound pair keeps its full 7 % across the
// joint (the report's line for that section says so) and leaves it 21 m
// before the second arc's end (at its T.S. a third of the way back to the
// crown point on the lists: -3.5 / +2.1); the reverse pair turns through
// the plane section at the joint (0 / 0), on one line from the first arc's
// full superelevation 21 m before it to the second's 21 m after it.
TEST_F(Arcos_Programa, ArcosTecleadosAlMilimetroSeTocanSinSaltoDePeralte) {
    const Arcos_Tecleados casos[] = {
        {"compound", {{100, 100}, {240.954, 151.303}, {328.593, 255.747}, {267.816, 600.430}}, 300, 120},
        {"reverse", {{100, 100}, {240.954, 151.303}, {303.225, 259.159}, {647.907, 319.936}}, 150, 150},
    };
    constexpr double p = 7, b = 2;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        vlm::roads::Obra_Reinicia();
        vlm::roads::Peraltes_Reinicia();
        peralte_al_7("0");
        pon_eje(k);
        double hueco = 0;
        const auto a = arcos_del_eje(k, &hueco);
        ASSERT_GT(hueco, 0);
        ASSERT_LT(hueco, 0.001);
        // Picked on its last leg, which the other axis does not share.
        crea_obra_tecleada(*w, (k.v[2].first + k.v[3].first) / 2, (k.v[2].second + k.v[3].second) / 2, "20", "8", "6");
        const auto& o = vlm::roads::Obra_Actual();
        ASSERT_TRUE(o.Obra_Calculada);
        // Both arcs' singular points, the second's T.E. at the first's T.S.
        std::vector<double> te, ts;
        for (std::size_t i = 0; i < o.Sing_PK.size(); ++i) {
            if (o.Sing_Rotulo[i].find("T.E.") != std::string::npos) te.push_back(o.Sing_PK[i]);
            if (o.Sing_Rotulo[i].find("T.S.") != std::string::npos) ts.push_back(o.Sing_PK[i]);
        }
        ASSERT_EQ(te.size(), 2u);
        ASSERT_EQ(ts.size(), 2u);
        EXPECT_NEAR(te[0], a[0].te, 1e-6);
        EXPECT_NEAR(ts[0], a[0].ts, 1e-6);
        EXPECT_EQ(te[1], ts[0]);
        EXPECT_NEAR(ts[1], a[1].ts, 1e-6);
        // One section at the joint, named by the arc that starts there.
        const double junta = ts[0];
        std::vector<const u_Velmora1*> en_junta;
        for (const auto* s : secciones_del_eje(o.Numero))
            if (std::fabs(s->Cb.Pk - junta) < 0.01) en_junta.push_back(s);
        ASSERT_EQ(en_junta.size(), 1u);
        std::int16_t ancho = 0;
        const std::string izda = std::string(k.nombre) == "compound" ? " (-TE Izda)" : " (-TE Dcha)";
        EXPECT_EQ(en_junta[0]->Nombre, PK_a_Texto(junta, ancho) + izda);
        // The slopes the sections take, against the law worked from the
        // arcs' chainages.
        const double sal3 = a[1].ts + 9, rs3 = a[1].ts - 21;
        if (std::string(k.nombre) == "compound") {
            for (const double x : {junta - 0.05, junta, junta + 0.05, (junta + rs3) / 2, rs3}) {
                EXPECT_NEAR(pendiente(x).first, -p, 1e-6) << x;
                EXPECT_NEAR(pendiente(x).second, p, 1e-6) << x;
            }
            EXPECT_NEAR(pendiente(a[1].ts).first, -p + (p - b) * 21 / 30, 1e-6);
            EXPECT_NEAR(pendiente(a[1].ts).second, p - p * 21 / 30, 1e-6);
        } else {
            // Each half turns by 7 % over 21 m on either side of the joint,
            // where the platform is plane and level.
            for (const double u : {-21.0, -10.0, -0.05, 0.0, 0.05, 10.0, 21.0}) {
                EXPECT_NEAR(pendiente(junta + u).first, p * u / 21, 1e-6) << u;
                EXPECT_NEAR(pendiente(junta + u).second, -p * u / 21, 1e-6) << u;
            }
            EXPECT_NEAR(pendiente(junta + 21).first, p, 1e-3);
            EXPECT_NEAR(pendiente(a[1].ts).first, p - p * 21 / 30, 1e-6);
            EXPECT_NEAR(pendiente(a[1].ts).second, -p + (p - b) * 21 / 30, 1e-6);
        }
        EXPECT_NEAR(pendiente(sal3).first, std::string(k.nombre) == "compound" ? -b : 0, 1e-6);
        // Key X: the report's line of the joint's section, what the
        // section itself takes (plane and level on the reverse curve, so
        // the line holds the chainage alone).
        guion.mensajes.clear();
        QTest::keyClick(w.get(), Qt::Key_X);
        pinta();
        ASSERT_FALSE(guion.mensajes.empty());
        EXPECT_EQ(guion.mensajes.back().titulo, "P.Singulares");
        const std::string& informe = guion.mensajes.back().mensaje;
        const std::string linea = std::string(k.nombre) == "compound"
                                      ? S_FM(junta, 3, 5) + " Izq" + S_FM(-p, 3, 5) + S_FM(p, 3, 5)
                                      : S_FM(junta, 3, 5);  // 0 / 0: the chainage alone
        EXPECT_NE(informe.find(linea + "\r\n"), std::string::npos) << linea << "\n" << informe;
        EXPECT_NEAR(pendiente(junta).first, std::string(k.nombre) == "compound" ? -p : 0, 1e-6);
        EXPECT_NEAR(pendiente(junta).second, std::string(k.nombre) == "compound" ? p : 0, 1e-6);
    }
}

// A closed axis typed as a polyline that returns to its first vertex:
// V1 (100, 100) R 100, V2 (300, 100) R 100, V3 (300, 400) R 50, V4 (100, 400)
// R 50, all turning left, the leg V1-V2 exactly filled by the two tangents
// (100 + 100). The axis starts where the curve at V1 ends and the one at V2
// starts; 5119 at 7 % over 2 %, 5106 at 20 m. Each curve is superelevated
// on itself: the sections inside each arc, 21 m clear of its ends, at the
// full 7 % to the left, and the section at the start the same as the one at
// the end, the same place, where the two arcs of one turn meet.
TEST_F(Arcos_Programa, UnEjeCerradoPeraltaCadaCurvaYEmpiezaDondeAcaba) {
    peralte_al_7("0");
    const std::vector<std::pair<double, double>> v{{100, 100}, {300, 100}, {300, 400}, {100, 400}};
    const std::string codigos[] = {"EJE R=100", "EJE R=100", "EJE R=50", "EJE R=50"};
    auto& d = Dibujo_Actual;
    d.Cp.nocap = std::max(d.Cp.nocap, 1);
    d.Cp.Capas.ReDimPreserve(d.Cp.nocap);
    VArray<std::int32_t> l;
    l.ReDim(5);
    for (std::size_t i = 0; i < v.size(); ++i) {
        Punto_crea("", v[i].first, v[i].second, 0, codigos[i], 1);
        l[i + 1] = d.Pt.nPtos;
    }
    l[5] = l[1];
    Pol_crea_Indices(5, l);
    d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Ver[0] = -3200;
    d.Cp.Capas[1].activa = VTrue;
    Zoom_Ventana(0, 0, 700, 700);
    pinta();
    crea_obra_tecleada(*w, 300, 250, "20", "8", "6");
    const auto& o = vlm::roads::Obra_Actual();
    ASSERT_TRUE(o.Obra_Calculada);
    constexpr double p = 7;
    // The arcs along the axis, from the legs: R pi / 2 each, straights of
    // 150, 100 and 150 m between them.
    const double pi = std::numbers::pi, a100 = 100 * pi / 2, a50 = 50 * pi / 2;
    const double arcos[][2] = {{0, a100},
                               {a100 + 150, a100 + 150 + a50},
                               {a100 + 250 + a50, a100 + 250 + 2 * a50},
                               {a100 + 400 + 2 * a50, 2 * a100 + 400 + 2 * a50}};
    EXPECT_NEAR(o.PK_Final, arcos[3][1], 1e-6);
    ASSERT_GE(o.Sing_PK.size(), 2u);
    EXPECT_EQ(o.Sing_Rotulo[0].find("T.E."), std::string::npos) << o.Sing_Rotulo[0];
    int llenas[4] = {};
    const auto s = secciones_del_eje(o.Numero);
    ASSERT_GT(s.size(), 40u);
    for (const auto* q : s)
        for (int k = 0; k < 4; ++k)
            if (q->Cb.Pk > arcos[k][0] + 21 && q->Cb.Pk < arcos[k][1] - 21) {
                SCOPED_TRACE(q->Nombre);
                EXPECT_NEAR(pendiente(q->Cb.Pk).first, -p, 1e-6);
                EXPECT_NEAR(pendiente(q->Cb.Pk).second, p, 1e-6);
                ++llenas[k];
            }
    for (int k = 0; k < 4; ++k) EXPECT_GT(llenas[k], 0) << k;
    const auto ini = pendiente(s.front()->Cb.Pk), fin = pendiente(s.back()->Cb.Pk);
    EXPECT_NEAR(s.front()->Cb.Pk, 0, 1e-9);
    EXPECT_NEAR(s.back()->Cb.Pk, o.PK_Final, 1e-9);
    EXPECT_NEAR(ini.first, -p, 1e-6);
    EXPECT_NEAR(ini.second, p, 1e-6);
    EXPECT_NEAR(fin.first, -p, 1e-6);
    EXPECT_NEAR(fin.second, p, 1e-6);
}

// Closed squares of 250 m whose every vertex holds a curve, V1's among them,
// typed as a polyline back to its first vertex, each on its own patch of the
// terrain: turning left (anticlockwise) and
// right (clockwise), with long arcs (R 80), arcs shorter than their two
// transitions (R 8) and clothoids (R 80, L 30); 5119 at 7 % over 2 % with a
// widening of 1.5 m on the inner half, 5106 at 20 m. Every curve turns the
// way the loop does, so wherever the platform is tilted the lower half is
// the inner one, the side flag names it (-1 left on the anticlockwise loop,
// 0 on the other) and the widening goes there; the section at 0 and its
// twin at the end, the same place, take the same slopes and side. Key X:
// every transition point of its block lies on the axis with the loop's
// side tag, a plain arc's exit back on the crown 9 m past its T.S. is
// listed, and every section's line names the loop's side.
TEST_F(Arcos_Programa, UnEjeCerradoConCurvaEnV1GiraYEnsanchaIgualEnSusDosExtremos) {
    struct Caso {
        const char* nombre;
        bool izquierda;
        const char* codigo;
    };
    const Caso casos[] = {{"izq R80", true, "EJE R=80"},       {"dch R80", false, "EJE R=80"},
                          {"izq R8", true, "EJE R=8"},         {"dch R8", false, "EJE R=8"},
                          {"izq clotoide", true, "EJE R=80 L=30"}, {"dch clotoide", false, "EJE R=80 L=30"}};
    constexpr double p = 7, b = 2, W = 1.5;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const auto v = eje_cerrado_en_v1(static_cast<double>(&k - casos), k.izquierda, k.codigo);
        crea_obra_tecleada(*w, (v[0].first + v[1].first) / 2, (v[0].second + v[1].second) / 2, "20", "8", "6");
        const auto& o = vlm::roads::Obra_Actual();
        ASSERT_TRUE(o.Obra_Calculada);
        ASSERT_TRUE(o.Cerrado);
        const auto s = secciones_del_eje(o.Numero);
        ASSERT_GT(s.size(), 20u);
        const std::int16_t lado_curva = k.izquierda ? -1 : 0;
        // Slopes and side as a section takes them, and the widening
        // Clo_Peralte_Haz gives each half of a 3.5 m half-platform.
        struct Toma {
            double izq, dch;
            std::int16_t lado;
        };
        auto toma = [](double x) {
            std::string nota;
            std::int16_t lado = 7;
            double izq = -2, dch = -2;
            vlm::roads::Clo_Peralte(x, nota, lado, izq, dch);
            return Toma{izq, dch, lado};
        };
        auto ensanche = [&](const Toma& t) {
            // Rule T of a point at -3.5 and at +3.5, widening to one side.
            auto w = [&](double g, double v) { return v > 0 ? std::fabs(g / (b + p) * W) : std::fabs(W * g / (p - b)); };
            const double wi = t.lado == 0 ? 0 : w(t.izq + b, t.izq), wd = t.lado == -1 ? 0 : w(t.dch + b, t.dch);
            return std::pair{wi, wd};
        };
        int inclinadas = 0;
        for (const auto* q : s) {
            SCOPED_TRACE(q->Nombre);
            const Toma t = toma(q->Cb.Pk);
            // Outside the curves' transitions (the crown run-outs) no side is
            // written.
            if (std::fabs(t.izq - t.dch) < 1e-9 || t.lado == 7) continue;
            ++inclinadas;
            EXPECT_EQ(t.lado, lado_curva);
            // The inner half is the lower one: the left on a left turn.
            EXPECT_EQ(t.izq < t.dch, k.izquierda) << t.izq << " " << t.dch;
            // The widening, where there is any, on the inner half only.
            const auto [wi, wd] = ensanche(t);
            EXPECT_EQ(k.izquierda ? wd : wi, 0.0);
        }
        EXPECT_GT(inclinadas, 3);
        // The start and the end are one place.
        EXPECT_NEAR(s.front()->Cb.Pk, 0, 1e-9);
        EXPECT_NEAR(s.back()->Cb.Pk, o.PK_Final, 1e-9);
        const Toma a = toma(s.front()->Cb.Pk), z = toma(s.back()->Cb.Pk);
        EXPECT_NEAR(a.izq, z.izq, 1e-6);
        EXPECT_NEAR(a.dch, z.dch, 1e-6);
        EXPECT_EQ(a.lado, z.lado);
        const auto ea = ensanche(a), ez = ensanche(z);
        EXPECT_NEAR(ea.first, ez.first, 1e-9);
        EXPECT_NEAR(ea.second, ez.second, 1e-9);
        // Key X's report.
        guion.mensajes.clear();
        QTest::keyClick(w.get(), Qt::Key_X);
        pinta();
        ASSERT_FALSE(guion.mensajes.empty());
        const std::string informe = guion.mensajes.back().mensaje;
        const auto bloque0 = informe.find("Transición");
        ASSERT_NE(bloque0, std::string::npos);
        const auto desde = informe.find("\r\n\r\n", bloque0) + 4, hasta = informe.find("\r\n\r\n", desde);
        const std::string bloque = informe.substr(desde, hasta - desde);
        const std::string etiqueta = k.izquierda ? "-Izq " : "-Dch ", otra = k.izquierda ? "-Dch " : "-Izq ";
        std::size_t pos = 0;
        int transiciones = 0;
        bool sal_a_9 = false;
        while (pos < bloque.size()) {
            const auto fin = std::min(bloque.find("\r\n", pos), bloque.size());
            const std::string linea = bloque.substr(pos, fin - pos);
            pos = fin + 2;
            const double x = S_Val(linea);
            EXPECT_GE(x, -1e-9) << linea;
            EXPECT_LE(x, o.PK_Final + 1e-3) << linea;
            for (const char* paso : {"Ent ", "R.E ", "R.S ", "Sal "})
                if (linea.find(paso) != std::string::npos) {
                    ++transiciones;
                    EXPECT_NE(linea.find(etiqueta), std::string::npos) << linea;
                    EXPECT_EQ(linea.find(otra), std::string::npos) << linea;
                }
            sal_a_9 = sal_a_9 || (linea.rfind(S_FM(9, 3, 5) + " ", 0) == 0 && linea.find("Sal ") != std::string::npos);
        }
        EXPECT_GE(transiciones, 9) << bloque;
        if (std::string(k.codigo) == "EJE R=80") {
            EXPECT_TRUE(sal_a_9) << bloque;
        }
        for (const auto* q : s) {
            const Toma t = toma(q->Cb.Pk);
            if (t.izq == 0 && t.dch == 0) continue;
            const std::string linea = S_FM(q->Cb.Pk, 3, 5) + " " + (k.izquierda ? "Izq" : "Dch");
            if (std::fabs(t.izq - t.dch) > 1e-9 && t.lado != 7) {
                EXPECT_NE(informe.find("\n" + linea + S_FM(t.izq, 3, 5) + S_FM(t.dch, 3, 5) + "\r\n"), std::string::npos)
                    << linea;
            }
        }
    }
}

// A lone plain arc too short for its two transitions, R 30 turned 30 degrees
// to the left (15.708 m of arc), 5119 at 8 % over 2 %, 5106 every 5 m. By
// hand: the entry starts 9 m before the T.E. and turns 1/30 of the full
// superelevation per metre, the exit mirrors it, so at mid-arc the share is
// (9 + 7.854) / 30 = 0.5618: +4.494 outside, -2 - 6 x 0.5618 = -5.371
// inside. Key X's line of every section reads what the section takes, and
// key B's diagram runs through the same values, 10 units per percent.
TEST_F(Arcos_Programa, UnArcoCortoLoDicenIgualSeccionesInformeYDiagrama) {
    const double d = 30 * std::numbers::pi / 180, T2 = 30 * std::tan(d / 2), lado = T2 + 250 * std::tan(d / 2) + 200;
    const double x3 = 300 + lado * std::cos(d), y3 = 100 + lado * std::sin(d);
    const Arcos_Tecleados k{"corto", {{100, 100}, {300, 100}, {x3, y3}, {x3 + 300, y3}}, 30, 250};
    vlm::Servicio_Guionado::Respuesta_Prop peralte;
    peralte.textos = {{10, "Si"}, {11, "8"}, {12, "2"}, {13, "0"}};
    guion.propiedades.push_back(peralte);
    orden("5119");
    pon_eje(k);
    double hueco = 0;
    const auto a = arcos_del_eje(k, &hueco);
    crea_obra_tecleada(*w, (k.v[2].first + k.v[3].first) / 2, (k.v[2].second + k.v[3].second) / 2, "5", "8", "6");
    ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
    const double medio = (a[0].te + a[0].ts) / 2;
    EXPECT_NEAR(pendiente(medio).first, -5.3708, 1e-4);
    EXPECT_NEAR(pendiente(medio).second, 4.4944, 1e-4);
    guion.mensajes.clear();
    QTest::keyClick(w.get(), Qt::Key_X);
    pinta();
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "P.Singulares");
    const std::string informe = guion.mensajes.back().mensaje;
    int en_el_arco = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        const auto& s = Dibujos.D[static_cast<std::size_t>(i)];
        if (s.CLASE != "PERFIL") continue;
        std::string nota;
        std::int16_t lado = 0;
        double izq = -2, dch = -2;
        vlm::roads::Clo_Peralte(s.Cb.Pk, nota, lado, izq, dch);
        const std::string linea = izq == 0 && dch == 0 ? S_FM(s.Cb.Pk, 3, 5)
                                                        : S_FM(s.Cb.Pk, 3, 5) + " " + (lado == -1 ? "Izq" : "Dch") +
                                                              S_FM(izq, 3, 5) + S_FM(dch, 3, 5);
        EXPECT_NE(informe.find("\n" + linea + "\r\n"), std::string::npos) << linea;
        if (s.Cb.Pk > a[0].te && s.Cb.Pk < a[0].ts) ++en_el_arco;
    }
    EXPECT_GE(en_el_arco, 3);
    QTest::keyClick(w.get(), Qt::Key_B);
    pinta();
    const auto* izq = Peraltes_Programa::en_capa("Izq");
    const auto* dch = Peraltes_Programa::en_capa("Dch");
    ASSERT_TRUE(izq && dch);
    // The vertices and the middles between them (none where the line is
    // vertical) on the sections' values; the peak among them.
    bool pico = false;
    for (const auto& [c, mitad] : {std::pair{izq, true}, std::pair{dch, false}})
        for (const auto& v = Peraltes_Programa::vertices(*c); const double t : {0.0, 0.5})
            for (std::size_t j = 0; j + 1 < v.size(); ++j) {
                if (t > 0 && v[j + 1].first - v[j].first < 1e-9) continue;
                const double x = v[j].first + t * (v[j + 1].first - v[j].first);
                const double y = v[j].second + t * (v[j + 1].second - v[j].second);
                EXPECT_NEAR(y, 10 * (mitad ? pendiente(x).first : pendiente(x).second), 1e-6) << x;
                pico = pico || (t == 0 && std::fabs(x - medio) < 1e-6);
            }
    EXPECT_TRUE(pico);
}

// The panel's text over a typical section reads on the panel's own colour
// and points as a button does; the pointer on either icon shows that icon's
// help below the panel, off it the help goes; on the plan a click on the
// text opens nothing.
TEST_F(Peraltes_Programa, ElPanelDeLaSeccionTipoAyudaEnSusIconosYSuTextoEsUnBoton) {
    seccion_tipo();
    QFrame* panel = w->FraPDF;
    auto* texto = panel->findChild<QLabel*>("labPDF");
    ASSERT_TRUE(texto && texto->isVisible());
    EXPECT_FALSE(texto->text().isEmpty());
    EXPECT_EQ(texto->cursor().shape(), Qt::PointingHandCursor);
    const QColor color = panel->palette().color(QPalette::Window);
    const QImage img = panel->grab().toImage();
    const QRect r = texto->geometry();
    int fondo = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) fondo += img.pixelColor(x, y) == color;
    EXPECT_GT(fondo, r.width() * r.height() / 2);
    const bool rojo = color == QColor(255, 0, 0);
    const struct {
        const char* nombre;
        std::string orden;
        const char* icono;
    } iconos[] = {{"IcoN1_1", rojo ? "Enable or disable the Guitarra" : "Activa la Typical Cross-Section", "9352"},
                  {"IcoN1_2", "Desactiva La Typical Cross-Section", "1031"}};
    for (const auto& i : iconos) {
        SCOPED_TRACE(i.nombre);
        auto* b = panel->findChild<QToolButton*>(i.nombre);
        ASSERT_TRUE(b && b->isVisible());
        EXPECT_FALSE(b->icon().isNull());
        // An icon button of the panel's array, with its command's picture.
        auto* boton = qobject_cast<vlm::printer::IcoN*>(b);
        ASSERT_NE(boton, nullptr);
        EXPECT_EQ(boton->Icono(), i.icono);
        EXPECT_EQ(boton->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QEnterEvent entra(QPointF(2, 2), b->mapTo(w.get(), QPointF(2, 2)), b->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(b, &entra);
        pinta();
        ASSERT_TRUE(w->Fratool->isVisible());
        EXPECT_EQ(w->labTitulo->text().toStdString(), "Typical Cross-Section");
        EXPECT_EQ(w->LabOrden->text().toStdString(), i.orden);
        EXPECT_GT(w->Fratool->y(), panel->y() + panel->height());
        QEvent sale(QEvent::Leave);
        QApplication::sendEvent(b, &sale);
        pinta();
        EXPECT_FALSE(w->Fratool->isVisible());
    }
    // On the plan the text is no button.
    std::int32_t plano = 0;
    for (std::int32_t n = 1; n <= Dibujos.N && !plano; ++n)
        if (Dibujos.D[static_cast<std::size_t>(n)].CLASE == "PLANTA") plano = n;
    ASSERT_GT(plano, 0);
    elige(plano);
    if (texto->isVisible()) {
        EXPECT_EQ(texto->cursor().shape(), Qt::ArrowCursor);
        const std::size_t vistas = guion.prop_pedidas.size();
        vlm::test::clic(texto, Qt::LeftButton);
        pinta();
        EXPECT_EQ(guion.prop_pedidas.size(), vistas);
    }
}

// The closed squares of 250 m with a curve at every vertex, V1's among them,
// boxed with the shipped "Carretera convencional" (5114, then 5113): the
// section at 0+000 and its twin at the end lie at one place, so their placed
// sections (-505) are one line, vertex for vertex within 1 mm. The axis
// starts at the T.S. of V1's curve (80 m along the first leg for R 80, the
// clothoid curve's tangent length with L 30). By hand from the law: a plain
// arc's exit runs 21 m inside it and 9 m on the straight, so at its T.S. 9/30
// of the superelevation is left; a clothoid's exit ends at its T.S. With a
// share s left, the outer half slopes p s, the inner one -(b + (p - b) s) and
// is widened by W s; the crown edges of the section lie 5.5 m out. So at
// 0+000: the outer edge at 5.5 m, 0.055 p s above the axis; the inner one at
// 5.5 + 1.5 s, that far times its slope.
TEST_F(Arcos_Programa, UnEjeCerradoConCurvaEnV1CajeaIgualSusDosExtremos) {
    struct Caso {
        const char* nombre;
        bool izquierda;
        const char* codigo;
    };
    const Caso casos[] = {{"izq R80", true, "EJE R=80"},
                          {"dch R80", false, "EJE R=80"},
                          {"izq clotoide", true, "EJE R=80 L=30"},
                          {"dch clotoide", false, "EJE R=80 L=30"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const auto v = eje_cerrado_en_v1(static_cast<double>(&k - casos), k.izquierda, k.codigo);
        const std::int32_t planta = Dibujos.a;
        crea_obra_tecleada(*w, (v[0].first + v[1].first) / 2, (v[0].second + v[1].second) / 2, "20", "8", "6");
        ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
        ASSERT_TRUE(vlm::roads::Obra_Actual().Cerrado);
        seccion_de_la_galeria("Carretera convencional");
        elige(planta);
        vlm::test::responde<vlm::roads::f_Obra>([](vlm::roads::f_Obra& f) { f.IcoN1[5]->click(); },
                                                [] { orden("5113"); });
        const auto& o = vlm::roads::Obra_Actual();
        std::vector<std::int32_t> s;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            const auto& q = Dibujos.D[static_cast<std::size_t>(i)];
            if (q.CLASE == "PERFIL" && q.Cb.CLASE == o.Numero && q.Cb.Otro.rfind("Seccion", 0) == 0) s.push_back(i);
        }
        ASSERT_GT(s.size(), 20u);
        // The placed section's vertices, relative to the axis point.
        auto colocada = [](std::int32_t i) {
            const Entidades_Ref e = vlm::Entidades_de(i);
            const auto& cb = Dibujos.D[static_cast<std::size_t>(i)].Cb;
            std::vector<std::pair<double, double>> r;
            for (std::int32_t j = 1; j <= e.Cn.NoPoli; ++j) {
                const auto& p = e.Cn.Cn[static_cast<std::size_t>(j)];
                if (p.Ver[0] != -505) continue;
                for (std::int32_t m = 1; m <= p.nVer; ++m) {
                    const auto q = static_cast<std::size_t>(p.Ver[static_cast<std::size_t>(m)]);
                    r.emplace_back(e.Pt.X[q], e.Pt.Y[q] - cb.ZTerr);
                }
            }
            return r;
        };
        const auto& a = Dibujos.D[static_cast<std::size_t>(s.front())].Cb;
        const auto& z = Dibujos.D[static_cast<std::size_t>(s.back())].Cb;
        EXPECT_NEAR(a.Pk, 0, 1e-9);
        EXPECT_NEAR(z.Pk, o.PK_Final, 1e-9);
        const auto ca = colocada(s.front()), cz = colocada(s.back());
        ASSERT_EQ(ca.size(), cz.size());
        ASSERT_GE(ca.size(), 5u);
        for (std::size_t j = 0; j < ca.size(); ++j) {
            EXPECT_NEAR(ca[j].first, cz[j].first, 1e-3) << j;
            EXPECT_NEAR(ca[j].second, cz[j].second, 1e-3) << j;
        }
        // Where 0+000 is: the T.S. of V1's curve on the first leg.
        const bool clotoide = std::string(k.codigo).find("L=") != std::string::npos;
        const double T = curva(v[3].first, v[3].second, v[0].first, v[0].second, v[1].first, v[1].second, 80,
                               clotoide ? 30 : 0)
                             .T;
        const double ux = (v[1].first - v[0].first) / 250, uy = (v[1].second - v[0].second) / 250;
        EXPECT_NEAR(a.Xeje, v[0].first + T * ux, 1e-3);
        EXPECT_NEAR(a.Yeje, v[0].second + T * uy, 1e-3);
        constexpr double p = 7, b = 2, W = 1.5, borde = 5.5;
        const double sh = clotoide ? 0 : 9.0 / 30;
        const double exterior = p * sh, interior = -(b + (p - b) * sh), ancho = borde + W * sh;
        // The crown edges: the vertices nearest the axis on either side.
        std::pair<double, double> izq{-1e9, 0}, dch{1e9, 0};
        for (const auto& q : ca) {
            if (q.first < -0.01 && q.first > izq.first) izq = q;
            if (q.first > 0.01 && q.first < dch.first) dch = q;
        }
        const auto& dentro = k.izquierda ? izq : dch;
        const auto& fuera = k.izquierda ? dch : izq;
        EXPECT_NEAR(std::fabs(dentro.first), ancho, 1e-3);
        EXPECT_NEAR(dentro.second, interior / 100 * ancho, 1e-3);
        EXPECT_NEAR(std::fabs(fuera.first), borde, 1e-3);
        EXPECT_NEAR(fuera.second, exterior / 100 * borde, 1e-3);
    }
}

// "Distancia de transición (si no hay Clotoide)" builds nothing: a plain
// curve turns the platform over the fixed 30 m, 9 m before its T.E. and 21 m
// into the arc. The window says so: a stored 50 is shown in a greyed box
// whose tip names the fixed 30 m, typing into it changes nothing, and after
// "Cubicar" (5113) the 50 is still stored with the work, the report still
// reads "Transición 30", lists the plain curve's entry and full point at
// T.E. - 9 and T.E. + 21, and the law the sections take has there the outer
// half level and the full superelevation; the law, metre by metre, and the
// whole report are as with 22.
TEST_F(Peraltes_Programa, LaDistanciaDeTransicionSeGuardaYLasSeccionesYElInformeSiguenLos30m) {
    // The law the sections take, metre by metre along the axis.
    auto leyes = [] {
        const auto& o = vlm::roads::Obra_Actual();
        std::vector<std::pair<double, std::pair<double, double>>> r;
        for (double x = o.P.PK_Origen; x <= o.PK_Final; x += 1) r.push_back({x, pendiente(x)});
        return r;
    };
    auto informe = [&] {
        guion.mensajes.clear();
        QTest::keyClick(w.get(), Qt::Key_X);
        pinta();
        return guion.mensajes.empty() ? std::string() : guion.mensajes.back().mensaje;
    };
    const auto antes = leyes();
    const std::string informe_antes = informe();
    ASSERT_GT(antes.size(), 5u);
    ASSERT_NE(informe_antes.find("\r\nTransición 30\r\n"), std::string::npos) << informe_antes;
    const std::int32_t planta = Dibujos.a;
    seccion_tipo();
    elige(planta);
    // A work that stored 50 (the project's slots, or the settings without them).
    Busca_Datos1("");
    if (Indice_Datos1 > 0 && Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.NoTex >= 211 &&
        Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120].X1 == -1)
        Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120].X3 = 50;
    else
        R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Trancision", std::string_view("50"));
    bool visto = false;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            visto = true;
            ASSERT_GE(f.Text1.size(), 4u);
            QLineEdit* caja = f.Text1[3];
            // At its place the user finds the box, greyed, with the stored value.
            EXPECT_EQ(f.childAt(caja->mapTo(&f, caja->rect().center())), caja);
            EXPECT_EQ(caja->text().toStdString(), "50.00");
            EXPECT_FALSE(caja->isEnabled());
            EXPECT_FALSE(f.Label1[3]->isEnabled());
            for (QWidget* c : {static_cast<QWidget*>(caja), static_cast<QWidget*>(f.Label1[3])})
                EXPECT_NE(c->toolTip().indexOf(QString::fromUtf8("transición fija de 30 m")), -1)
                    << c->toolTip().toStdString();
            // Neither the superelevation switch nor typing opens it.
            f.chkPerslte->setChecked(false);
            f.chkPerslte->setChecked(true);
            EXPECT_FALSE(caja->isEnabled());
            EXPECT_TRUE(f.Text1[0]->isEnabled());
            EXPECT_TRUE(vlm::test::clic(caja));
            QTest::keyClicks(caja, "7");
            EXPECT_EQ(caja->text().toStdString(), "50.00");
            f.IcoN1[5]->click();
        },
        [] { orden("5113"); });
    ASSERT_TRUE(visto);
    elige(planta);
    // The work still holds its 50, where it stored it.
    EXPECT_EQ(vlm::secciones::Parametros_Cajeo_Lee().Transicion, 50);
    EXPECT_EQ(leyes(), antes);
    const std::string despues = informe();
    EXPECT_EQ(despues, informe_antes);
    // The plain curve's (the one to the right) transition points, by hand.
    const auto& o = vlm::roads::Obra_Actual();
    double te = -1;
    for (std::size_t i = 0; i + 1 < o.Sing_Rotulo.size(); ++i)
        if (o.Sing_Rotulo[i].find("T.E. DCHA") != std::string::npos && o.Sing_Rotulo[i + 1].find("T.S.") != std::string::npos)
            te = o.Sing_PK[i];
    ASSERT_GT(te, 9);
    EXPECT_NE(despues.find("\n" + S_FM(te - 9, 3, 5) + " "), std::string::npos) << despues;
    EXPECT_NE(despues.find("\n" + S_FM(te + 21, 3, 5) + " "), std::string::npos) << despues;
    const auto& P = vlm::roads::Peraltes().P;
    // A curve to the right: the left half is the outer one.
    EXPECT_NEAR(pendiente(te - 9).first, 0, 1e-6);
    EXPECT_NEAR(pendiente(te - 9).second, -P.b, 1e-6);
    EXPECT_NEAR(pendiente(te + 21).first, P.p, 1e-6);
    EXPECT_NEAR(pendiente(te + 21).second, -P.p, 1e-6);
}

// The superelevation typed in the linear-works window is shown, once the
// box is left with Return, as the number taken (made positive, at most 20);
// a text that is no number read whole stays as typed for "Aceptar" to name,
// never rewritten as its prefix ("12abc" is no 12.00). Cancelled, the work's
// superelevation is as it was.
TEST_F(Peraltes_Programa, ElPeralteTecleadoSeMuestraComoSeTomaYNuncaSuPrefijo) {
    const std::int32_t planta = Dibujos.a;
    seccion_tipo();
    elige(planta);
    const double peralte = vlm::secciones::Parametros_Cajeo_Lee().Peralte;
    const struct {
        const char* tecleado;
        const char* visto;
    } casos[] = {{"12abc", "12abc"}, {"3,5", "3.50"}, {"-25", "20.00"}, {"abc", "abc"}, {"7.25", "7.25"}};
    bool visto = false;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            visto = true;
            if (!f.chkPerslte->isChecked())
                vlm::test::clic(f.chkPerslte, Qt::LeftButton, {}, QPoint(4, f.chkPerslte->height() / 2));
            ASSERT_TRUE(f.Text1[0]->isEnabled());
            for (const auto& c : casos) {
                f.Text1[0]->setFocus();
                f.Text1[0]->selectAll();
                QTest::keyClicks(f.Text1[0], c.tecleado);
                QTest::keyClick(f.Text1[0], Qt::Key_Return);
                EXPECT_EQ(f.Text1[0]->text().toStdString(), c.visto) << c.tecleado;
            }
            vlm::test::clic(f.IcoN1[6]);
        },
        [] { orden("5113"); });
    ASSERT_TRUE(visto);
    EXPECT_EQ(vlm::secciones::Parametros_Cajeo_Lee().Peralte, peralte);
}
