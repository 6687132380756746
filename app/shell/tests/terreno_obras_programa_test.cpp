// The earthworks of a linear work and the terrain they modify, through the
// installed program: a straight road over a tilted planar terrain, its
// typical section and grade line picked, the box-cut pass of the axis, and
// the earthwork command asked for the modified terrain, which must be a sound
// terrain model equal to the ground outside the works and to the design
// inside, holding the volumes the sections measure.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/borra.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/terreno.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/movimiento/cajeo.h"
#include "app/roads/movimiento/terreno_modificado.h"
#include "app/roads/movimiento/volumenes.h"
#include "app/roads/secciones/propiedades_cajeo.h"
#include "app/roads/rasante/longitudinal_obra.h"
#include "app/shell/tests/obra_comun.h"
#include "app/render/estado_planta.h"
#include "app/shell/tests/programa_comun.h"
#include "app/services/anula.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/edicion_triangulos.h"
#include "app/terrain/mdt.h"
#include "app/terrain/volumen_dos_mdt.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "libs/Vlm4_prop/ventana_filas.h"
#include "platform/dialogs/dialogos.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "vlm_test/modal.h"

namespace {

// The ground: z = 100 + 0.04 x + 0.01 y over [0, 100] x [0, 60].
double suelo(double x, double y) { return 100 + 0.04 * x + 0.01 * y; }
constexpr double kX0 = 20, kX1 = 80, kY = 30;  // the axis
constexpr double kMedia = 4;                     // half the platform

struct Pt2 {
    double x = 0, y = 0;
};

// Height of the current drawing's model at (x, y) and how many of its
// triangles hold the point inside.
struct Cota {
    int triangulos = 0;
    double z = 0;
};
Cota cota_en(double x, double y) {
    const auto& d = Dibujo_Actual;
    Cota c;
    for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t) {
        const std::int32_t a = d.Tr.V1[t], b = d.Tr.V2[t], e = d.Tr.V3[t];
        if (a < 1 || b < 1 || e < 1) continue;
        const double ax = d.Pt.X[a], ay = d.Pt.Y[a], bx = d.Pt.X[b], by = d.Pt.Y[b], ex = d.Pt.X[e], ey = d.Pt.Y[e];
        const double den = (by - ey) * (ax - ex) + (ex - bx) * (ay - ey);
        if (std::abs(den) < 1e-12) continue;
        const double l1 = ((by - ey) * (x - ex) + (ex - bx) * (y - ey)) / den;
        const double l2 = ((ey - ay) * (x - ex) + (ax - ex) * (y - ey)) / den;
        const double l3 = 1 - l1 - l2;
        if (l1 > 1e-9 && l2 > 1e-9 && l3 > 1e-9) {
            ++c.triangulos;
            c.z = l1 * d.Pt.z[a] + l2 * d.Pt.z[b] + l3 * d.Pt.z[e];
        }
    }
    return c;
}

// Edges of the current drawing's model (by position, to the micrometre: a
// point repeated at one place counts once) shared by more than two triangles.
int lados_sobrados() {
    const auto& d = Dibujo_Actual;
    std::map<std::pair<std::pair<long long, long long>, std::pair<long long, long long>>, int> lados;
    auto clave = [&](std::int32_t p) {
        return std::pair{std::llround(d.Pt.X[p] * 1e6), std::llround(d.Pt.Y[p] * 1e6)};
    };
    for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t) {
        const std::int32_t v[3] = {d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]};
        if (v[0] < 1 || v[1] < 1 || v[2] < 1) continue;
        for (int k = 0; k < 3; ++k) {
            auto a = clave(v[k]), b = clave(v[(k + 1) % 3]);
            if (b < a) std::swap(a, b);
            ++lados[{a, b}];
        }
    }
    int n = 0;
    for (const auto& [l, c] : lados) n += c > 2;
    return n;
}

// Distance from p to the closed outline and whether p lies inside it.
std::pair<double, bool> frente_a(const std::vector<Pt2>& r, Pt2 p) {
    double d = 1e300;
    bool dentro = false;
    for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
        const Pt2 a = r[j], b = r[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) dentro = !dentro;
        const double lx = b.x - a.x, ly = b.y - a.y, l2 = lx * lx + ly * ly;
        const double t = l2 > 0 ? std::clamp(((p.x - a.x) * lx + (p.y - a.y) * ly) / l2, 0.0, 1.0) : 0.0;
        d = std::min(d, std::hypot(a.x + t * lx - p.x, a.y + t * ly - p.y));
    }
    return {d, dentro};
}

std::int32_t dibujo_llamado(const std::string& nombre) {
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == nombre) return i;
    return 0;
}
int cuantos_llamados(const std::string& nombre) {
    int n = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) n += Dibujos.D[static_cast<std::size_t>(i)].Nombre == nombre;
    return n;
}

// A polyline through new points of the current drawing, on layer 1.
void polilinea(const std::vector<std::pair<double, double>>& v, double z = 0) {
    VArray<std::int32_t> l;
    l.ReDim(static_cast<std::int32_t>(v.size()));
    for (std::size_t k = 0; k < v.size(); ++k) {
        Punto_crea("", v[k].first, v[k].second, z, "", 1);
        l[k + 1] = Dibujo_Actual.Pt.nPtos;
    }
    Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
}

struct Terreno_Obra : Obra_Lineal_Fixture {
    std::int32_t terreno = 0, tipo = 0;

    // A straight axis from kX0 to kX1 at y drawn on the current plan, shown,
    // and a linear work typed on it: sections every 10 m, `lado` m to each side.
    void obra_en(double y, const char* lado) {
        polilinea({{kX0, y}, {kX1, y}});
        Haz_Dibujo_Actual();
        Arbol_de_Trabajo();
        Zoom_Ventana(kX0 - 10, kY - 30, kX1 + 10, kY + 30);
        pinta();
        crea_obra_tecleada(*w, (kX0 + kX1) / 2, y, "10", lado, lado);
    }

    void SetUp() override {
        Obra_Lineal_Fixture::SetUp();
        if (HasFatalFailure()) return;
        // The ground as a lattice of 5 m, two triangles a cell.
        M_Añade_planta("Terreno", false);
        terreno = Dibujos.a;
        auto& d = Dibujo_Actual;
        d.Cp.nocap = std::max(d.Cp.nocap, 1);
        d.Cp.Capas.ReDimPreserve(d.Cp.nocap);
        d.Cp.Capas[1].activa = VTrue;
        d.Capa_Actual = 1;
        for (int j = 0; j <= 12; ++j)
            for (int i = 0; i <= 20; ++i) Ptos_crea_uno_NXYZC("", i * 5.0, j * 5.0, suelo(i * 5.0, j * 5.0), "", 1);
        auto n = [](int i, int j) { return 1 + i + 21 * j; };
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 20; ++i) {
                MDT_crear_triangulo(n(i, j), n(i + 1, j), n(i + 1, j + 1), true);
                MDT_crear_triangulo(n(i, j), n(i + 1, j + 1), n(i, j + 1), true);
            }
        // The linear work on the axis: sections every 10 m, 15 m to each side.
        obra_en(kY, "15");
        ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
        // The typical section: a level platform 8 m wide, its slopes kept
        // as the box-cut properties give them, no topsoil cleared.
        Crear("SECCION", "Tipo");
        Borra_Todo();
        Dibujo_Actual.Cp.nocap = std::max(Dibujo_Actual.Cp.nocap, 1);
        Dibujo_Actual.Cp.Capas.ReDimPreserve(Dibujo_Actual.Cp.nocap);
        Dibujo_Actual.Cp.Capas[1].activa = VTrue;
        Dibujo_Actual.Capa_Actual = 1;
        polilinea({{6, 0}, {kMedia, 0}, {-kMedia, 0}, {-6, 0}});
        Dibujo_Actual.Pols.DibujaPol = 1;
        Haz_Dibujo_Actual();
        Arbol_de_Trabajo();
        tipo = Dibujos.a;
        Zoom_Ventana(-10, -6, 10, 6);
        pinta();
        orden("4212");
        ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Cajeo_Define_Seccion");
        auto* guionado = vlm::set_servicio_dialogos(nullptr);
        vlm::test::responde<vlm::prop::Ventana_Filas>(
            [&](vlm::prop::Ventana_Filas& f) {
                f.Text[7]->selectAll();
                QTest::keyClicks(f.Text[7], "0");
                vlm::set_servicio_dialogos(guionado);
                f.cmdAceptar->click();
            },
            [&] { clic(*w, 0, 0); });
        vlm::set_servicio_dialogos(guionado);
        ASSERT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], -500);
    }

    // A level grade line at z picked in the longitudinal drawing of axis eje.
    void rasante(double z, int eje = 1) {
        const std::int32_t lon = dibujo_llamado("Rasante Eje " + std::to_string(eje));
        ASSERT_GT(lon, 0);
        elige(lon);
        for (std::int32_t k = 1; k <= Dibujo_Actual.Cn.NoPoli; ++k)
            if (Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(k)].Ver[0] == -400)
                Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(k)].Ver[0] = 0;
        polilinea({{-5, z}, {kX1 - kX0 + 5, z}});
        Haz_Dibujo_Actual();
        Zoom_Ventana(-10, z - 10, kX1 - kX0 + 10, z + 10);
        pinta();
        orden("4211");
        ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Cajeo_Define_Rasante");
        clic(*w, (kX1 - kX0) / 2, z);
    }

    static std::vector<const u_Velmora1*> secciones() { return secciones_del_eje(1); }

    // The footprint of the works: the perimeter of the setting-out plan.
    static std::vector<Pt2> huella() {
        std::vector<Pt2> r;
        const std::int32_t p = dibujo_llamado("Replanteo Eje 1");
        if (p == 0) return r;
        const Entidades_Ref e = vlm::Entidades_de(p);
        for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
            const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
            if (c.Ver[0] != -200) continue;
            for (std::int32_t v = 1; v < c.nVer; ++v) {
                const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(v)]);
                r.push_back({e.Pt.X[q], e.Pt.Y[q]});
            }
        }
        return r;
    }
};

// The pass box-cuts every section of the axis from its plan and hands back
// what the volume listing gives, with the sections' terrain layer on again.
TEST_F(Terreno_Obra, ElCajeoDelEjeDevuelveLosVolumenesDeSusSecciones) {
    rasante(104.5);
    auto* s = const_cast<u_Velmora1*>(secciones().front());
    s->Cp.Capas[1].activa = VFalse;
    elige(terreno);
    // Alignments beside the axis do not stop a pass on the axis.
    for (double y : {5.0, 55.0}) {
        polilinea({{kX0, y}, {kX1, y}});
        Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)].Ver[0] = -3200;
    }
    vlm::movimiento::Pasada_Cajeo p;
    vlm::movimiento::Cajeo("T4", p, true, true);
    EXPECT_EQ(Dibujos.a, terreno);
    ASSERT_EQ(p.Resumen.rfind("Volúmenes Eje 1 (7 Perf.)", 0), 0u) << p.Resumen;
    const auto v = vlm::movimiento::Volumen_Seccion_Tipo(true);
    EXPECT_GT(p.Vol_Terraplen, 0);
    EXPECT_DOUBLE_EQ(p.Vol_Terraplen, v.Terraplen);
    EXPECT_DOUBLE_EQ(p.Vol_Desmonte, v.Desmonte);
    EXPECT_DOUBLE_EQ(p.Vol_Diferencia, v.Terraplen - v.Desmonte);
    EXPECT_NE(p.Resumen.find("Terraplén  ="), std::string::npos);
    for (auto* c : secciones()) {
        EXPECT_EQ(c->Cb.Otro.rfind("Seccion", 0), 0u);
        EXPECT_TRUE(es_cierto(c->Cp.Capas[1].activa)) << c->Cb.Pk;
    }
    EXPECT_FALSE(mensaje_visto("Volúmenes Eje 1")) << "a quiet pass shows nothing";
}

// Each guard says why and leaves the outputs as they were.
TEST_F(Terreno_Obra, ElCajeoSinPlantaEjeOSeccionTipoNoCalculaNada) {
    struct Caso {
        const char* mensaje;
        std::function<void()> prepara;
    };
    const Caso casos[] = {
        {"debes estar en un dibujo de planta", [&] { elige(tipo); }},
        {"Exiten 2 alineaciones, debes eligir un eje",
         [&] {
             M_Añade_planta("Alineaciones", false);
             Dibujo_Actual.Cp.nocap = std::max(Dibujo_Actual.Cp.nocap, 1);
             Dibujo_Actual.Cp.Capas.ReDimPreserve(Dibujo_Actual.Cp.nocap);
             Dibujo_Actual.Cp.Capas[1].activa = VTrue;
             for (double y : {0.0, 10.0}) {
                 polilinea({{0, y}, {50, y}});
                 Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)].Ver[0] = -3200;
             }
             Haz_Dibujo_Actual();
             Arbol_de_Trabajo();
         }},
        {"No hay secciones Tipo",
         [&] {
             elige(terreno);
             Dibujos.D[static_cast<std::size_t>(tipo)].CLASE = "OTROS";
         }},
    };
    for (const auto& c : casos) {
        guion.cajas.llamadas.clear();
        c.prepara();
        const std::int32_t n = Dibujos.N;
        vlm::movimiento::Pasada_Cajeo p{"antes", 1, 2, 3};
        vlm::movimiento::Cajeo("T4", p, true, true);
        EXPECT_TRUE(mensaje_visto(c.mensaje)) << c.mensaje;
        EXPECT_EQ(p.Resumen, "antes") << c.mensaje;
        EXPECT_EQ(p.Vol_Desmonte, 1) << c.mensaje;
        EXPECT_EQ(p.Vol_Terraplen, 2) << c.mensaje;
        EXPECT_EQ(p.Vol_Diferencia, 3) << c.mensaje;
        EXPECT_EQ(Dibujos.N, n) << c.mensaje;
        ::Orden_Anula(0);
    }
    // The modified terrain without the works' setting-out plan is refused;
    // that of all axes, outside a drawing of the axis, does nothing.
    for (const auto& [dibujo, orden_, mensaje] :
         {std::tuple{terreno, "5113m", "No existe la planta de replanteo del Eje 1"}, std::tuple{tipo, "5181", ""}}) {
        elige(dibujo);
        guion.cajas.llamadas.clear();
        const std::int32_t n = Dibujos.N;
        if (std::string(orden_) == "5181") orden("5181");
        else vlm::movimiento::Clo_Modificado();
        EXPECT_EQ(Dibujos.N, n) << orden_;
        EXPECT_EQ(Dibujos.a, dibujo) << orden_;
        if (*mensaje) { EXPECT_TRUE(mensaje_visto(mensaje)); }
        else EXPECT_TRUE(guion.cajas.llamadas.empty());
    }
}

// The earthwork command with "Terreno modificado" ticked: in fill and in cut,
// the second run replacing the drawing of the first.
TEST_F(Terreno_Obra, ElTerrenoModificadoEsElSueloFueraDeLaObraYElDisenoDentro) {
    R_Grabar_un_dato_en_Win("Velmora", "Volumen", "Intervalo", std::string_view("0.5"));
    for (const double z : {104.5, 100.0}) {
        SCOPED_TRACE(z);
        rasante(z);
        elige(terreno);
        guion.cajas.llamadas.clear();
        vlm::test::responde<vlm::roads::f_Obra>(
            [](vlm::roads::f_Obra& f) {
                ASSERT_NE(f.Check1, nullptr);
                f.chkPerslte->setChecked(false);
                vlm::test::clic(f.Check1, Qt::LeftButton, {}, QPoint(4, f.Check1->height() / 2));
                f.IcoN1[5]->click();
            },
            [] { orden("5113"); });
        const std::int32_t r = dibujo_llamado("Terreno Modificado Eje 1");
        ASSERT_GT(r, 0);
        EXPECT_EQ(cuantos_llamados("Terreno Modificado Eje 1"), 1);
        EXPECT_EQ(Dibujos.a, r);
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(r)].CLASE, "PLANTA");
        EXPECT_FALSE(vlm::roads::Modo_Obra().Terreno_Modificado);
        const auto& d = Dibujo_Actual;
        // No axis of its own.
        for (std::int32_t k = 1; k <= d.Cn.NoPoli; ++k) EXPECT_NE(d.Cn.Cn[static_cast<std::size_t>(k)].Ver[0], -3001);

        // A sound model: every edge between at most two triangles.
        EXPECT_EQ(lados_sobrados(), 0);

        // Over the ground's extent, each spot on one triangle: the ground
        // outside the footprint, the platform at the grade, the slopes
        // between the two.
        const auto per = huella();
        ASSERT_GE(per.size(), 4u);
        int fuera = 0, plataforma = 0, taludes = 0;
        for (double y = 0.37; y < 60; y += 1.3)
            for (double x = 0.29; x < 100; x += 1.3) {
                const Cota c = cota_en(x, y);
                ASSERT_EQ(c.triangulos, 1) << x << " " << y;
                const auto [dist, dentro] = frente_a(per, {x, y});
                if (dist < 0.05) continue;
                if (!dentro) {
                    ++fuera;
                    EXPECT_NEAR(c.z, suelo(x, y), 1e-6) << x << " " << y;
                } else if (std::abs(y - kY) < kMedia - 0.05) {
                    ++plataforma;
                    EXPECT_NEAR(c.z, z, 1e-6) << x << " " << y;
                } else {
                    ++taludes;
                    EXPECT_GE(c.z, std::min(z, suelo(x, y)) - 1e-6) << x << " " << y;
                    EXPECT_LE(c.z, std::max(z, suelo(x, y)) + 1e-6) << x << " " << y;
                }
            }
        EXPECT_GT(fuera, 0);
        EXPECT_GT(plataforma, 0);
        EXPECT_GT(taludes, 0);

        // Its volume against the ground is what the sections measured. The
        // ground is a plane, so the model's own volume is exact: the
        // triangles' mean heights above it times their areas. Average end
        // areas differ from it by the prismoidal term (L/12 of each second
        // difference of the sections' areas), once for the prismoid and once
        // for its slopes triangulated between the sections. The grid of the
        // volume between two models (interval c) adds, where the works end in
        // a step of height H across the footprint's width W, at most H W c / 2,
        // and along each fold of the surface (the platform's edges, where the
        // slopes meet the ground) of gradient jump g, at most g c² / 4 a metre.
        double exacto = 0;
        for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t) {
            const std::int32_t v[3] = {d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]};
            if (v[0] < 1 || v[1] < 1 || v[2] < 1) continue;
            auto X = [&](int k) { return d.Pt.X[v[k]]; };
            auto Y = [&](int k) { return d.Pt.Y[v[k]]; };
            const double area = std::abs((X(1) - X(0)) * (Y(2) - Y(0)) - (X(2) - X(0)) * (Y(1) - Y(0))) / 2;
            double m = 0;
            for (int k = 0; k < 3; ++k) m += d.Pt.z[v[k]] - suelo(X(k), Y(k));
            exacto += area * m / 3;
        }
        std::vector<double> areas;
        for (auto* c : secciones()) areas.push_back(c->Cb.Terraplen + c->Cb.Desmonte);
        double prismoidal = 0.01;  // the listing's rounding
        for (std::size_t k = 1; k + 1 < areas.size(); ++k)
            prismoidal += 10.0 / 12 * std::abs(areas[k - 1] - 2 * areas[k] + areas[k + 1]) * (areas.size() - 1) /
                          (areas.size() - 2);
        prismoidal *= 2;
        const auto t = vlm::secciones::Parametros_Cajeo_Lee();
        const bool relleno = z > 103;
        double pliegues = 0;
        for (const std::string& hv : relleno ? std::vector{t.Terraplen_Iz, t.Terraplen_Dc}
                                             : std::vector{t.Desmonte_Iz, t.Desmonte_Dc})
            pliegues += 2 * vlm::roads::Talud_Razon(hv) * 0.5 * 0.5 / 4 * (kX1 - kX0);
        double escalon = 0;
        for (const double x : {kX0, kX1}) {
            double ymin = 1e300, ymax = -1e300;
            for (const auto& q : per)
                if (std::abs(q.x - x) < 0.05) ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
            escalon += 0.5 * (ymax - ymin) * std::max(std::abs(z - suelo(x, ymin)), std::abs(z - suelo(x, ymax))) / 2;
        }
        const auto v = vlm::movimiento::Volumen_Seccion_Tipo(true);
        EXPECT_NEAR(std::abs(exacto), v.Terraplen + v.Desmonte, prismoidal);
        const std::int32_t n = Dibujos.N;
        Volumen_2_MDT(-10 * terreno, r);
        ASSERT_EQ(Dibujos.N, n + 2);
        EXPECT_NEAR(Vol_Terraplen, v.Terraplen, prismoidal + escalon + pliegues);
        EXPECT_NEAR(Vol_Desmonte, v.Desmonte, prismoidal + escalon + pliegues);
        EXPECT_GT(relleno ? v.Terraplen : v.Desmonte, 1000);
        EXPECT_EQ(relleno ? v.Desmonte : v.Terraplen, 0);
    }

    // The redraw of the modified terrain shows the contact line of the
    // works in red along the footprint, where the ground's own shows none.
    const auto per = huella();
    const std::int32_t r = dibujo_llamado("Terreno Modificado Eje 1");
    auto rojos = [&](std::int32_t dibujo) {
        elige(dibujo);
        Zoom_Ventana(kX0 - 10, kY - 30, kX1 + 10, kY + 30);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
        const QImage im = imagen();
        int n = 0;
        for (std::size_t i = 0; i < per.size(); ++i) {
            const Pt2 a = per[i], b = per[(i + 1) % per.size()];
            const int px = vlm::Pantalla_X((a.x + b.x) / 2), py = vlm::Pantalla_Y((a.y + b.y) / 2);
            bool visto = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    visto = visto || im.pixelColor(px + dx, py + dy) == QColor(255, 0, 0);
            n += visto;
        }
        return n;
    };
    EXPECT_GT(rojos(r), static_cast<int>(per.size()) / 2);
    // The ground's own entities, with the linear-works panel folded (open,
    // the plan holding the axis shows its setting-out plan over it in red).
    auto& panel = vlm::render::Estado_Planta.Panel_Obra_On;
    panel = false;
    EXPECT_EQ(rojos(terreno), 0);
    panel = true;
    EXPECT_GT(rojos(terreno), 0);

    // All axes at once: beside this work's setting-out plan a second one, the
    // same works 15 m south (on the ground there), both merged into one
    // drawing.
    Haz_Dibujo_Actual();
    u_Velmora1 otra = Dibujos.D[static_cast<std::size_t>(dibujo_llamado("Replanteo Eje 1"))];
    otra.Nombre = "Replanteo Eje 2";
    for (std::int32_t k = 1; k <= otra.Pt.nPtos; ++k) {
        otra.Pt.Y[k] -= 15;
        otra.Pt.z[k] -= 0.15;
    }
    M_añade_Fichero(otra);
    Arbol_de_Trabajo();
    elige(terreno);
    orden("5181");
    const std::int32_t todos = dibujo_llamado("Terreno Modificado Ejes");
    ASSERT_GT(todos, 0);
    EXPECT_EQ(Dibujos.a, todos);
    EXPECT_EQ(lados_sobrados(), 0);
    for (double y = 0.37; y < 60; y += 1.3)
        for (double x = 0.29; x < 100; x += 1.3) ASSERT_EQ(cota_en(x, y).triangulos, 1) << x << " " << y;
    struct Sitio {
        double x, y, z;
    };
    for (const Sitio& c : {Sitio{51.3, 30.4, 100}, Sitio{51.3, 15.4, 99.85}, Sitio{51.3, 22.6, suelo(51.3, 22.6)},
                           Sitio{51.3, 5.4, suelo(51.3, 5.4)}, Sitio{51.3, 45.4, suelo(51.3, 45.4)}}) {
        const Cota k = cota_en(c.x, c.y);
        EXPECT_EQ(k.triangulos, 1) << c.y;
        EXPECT_NEAR(k.z, c.z, 1e-6) << c.y;
    }
}


// The modified terrain of all axes over two linear works built through
// their dialogs: a stop in any of its triangulations (the first axis's, or
// the second's after the first is merged), answered Yes, leaves the project
// saved byte for byte as it was, on the ground's drawing with its view, with
// no result drawing or with the one of an earlier run as it was; answered
// No, the run goes on to the same result as without the key. The
// perimeter's question of a plan without one, declined, and a failure
// reported in the second axis change nothing either.
TEST_F(Terreno_Obra, TerrenoModificadoDeLosEjesParadoOCanceladoDejaElProyectoComoEstaba) {
    R_Grabar_un_dato_en_Win("Velmora", "Volumen", "Intervalo", std::string_view("0.5"));
    auto cubica = [] {
        vlm::test::responde<vlm::roads::f_Obra>(
            [](vlm::roads::f_Obra& f) {
                f.chkPerslte->setChecked(false);
                f.IcoN1[5]->click();
            },
            [] { orden("5113"); });
    };
    rasante(104.5);
    elige(terreno);
    cubica();
    ASSERT_GT(dibujo_llamado("Replanteo Eje 1"), 0);
    // The second work, 18 m south of the first, in cut.
    elige(terreno);
    constexpr double kY2 = kY - 18;
    obra_en(kY2, "10");
    ASSERT_EQ(vlm::roads::Obra_Actual().Numero, 2);
    rasante(100, 2);
    elige(terreno);
    cubica();
    ASSERT_GT(dibujo_llamado("Replanteo Eje 2"), dibujo_llamado("Replanteo Eje 1"));
    ASSERT_EQ(dibujo_llamado("Terreno Modificado Ejes"), 0);
    elige(terreno);
    Zoom_Ventana(kX0 - 10, kY - 30, kX1 + 10, kY + 30);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();

    auto guardado = [&] {
        orden("1202");
        return vlm::Lee_Fichero_Entero(obra);
    };
    // The axes merged so far into the result: its contact lines.
    auto fundidos = [] {
        const std::int32_t r = dibujo_llamado("Terreno Modificado Ejes");
        if (r == 0) return -1;
        const Entidades_Ref e = vlm::Entidades_de(r);
        const auto& capas = Dibujos.D[static_cast<std::size_t>(r)].Cp;
        int n = 0;
        for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
            const std::int16_t c = e.Cn.Cn[static_cast<std::size_t>(k)].Capa;
            n += c >= 0 && c <= capas.nocap && capas.Capas[static_cast<std::size_t>(c)].Nombre == "Contacto";
        }
        return n;
    };
    // 5181 with the key at computation n, answered `respuesta`; the
    // computations the run went through.
    int fundidos_al_pulsar = -1;
    auto modificados = [&](int n, int respuesta, bool* pulsada = nullptr) {
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(respuesta);  // "¿Quieres abortar?"
        const Esc_En_La_Triangulacion esc(*w, n, true, [&] { fundidos_al_pulsar = fundidos(); });
        orden("5181");
        guion.cajas.respuestas.clear();
        if (pulsada) *pulsada = esc.pulsada;
        if (esc.pulsada) {
            EXPECT_TRUE(mensaje_visto("¿Quieres abortar?"));
        }
        return esc.triangulaciones;
    };
    // Stopped with Yes at computation n: all as before.
    auto parada_sin_huella = [&](int n, const std::string& antes, const QImage& vista, std::int32_t resultado) {
        SCOPED_TRACE(n);
        bool pulsada = false;
        modificados(n, vlm::platform::resp::Yes, &pulsada);
        ASSERT_TRUE(pulsada);
        EXPECT_EQ(Dibujos.a, terreno);
        EXPECT_EQ(dibujo_llamado("Terreno Modificado Ejes"), resultado);
        pinta();
        EXPECT_EQ(imagen(), vista) << "the view is not the one it was";
        EXPECT_TRUE(guardado() == antes) << "the saved project changed";
    };

    // No result yet: a stop at each computation leaves none. The run the
    // key no longer reaches is the whole one.
    const std::string antes = guardado();
    const QImage vista = imagen();
    const std::int32_t dibujos = Dibujos.N;
    int calculos = 0;
    std::vector<int> fundidos_en;
    for (int n = 1;; ++n) {
        bool pulsada = false;
        const int vistos = modificados(n, vlm::platform::resp::Yes, &pulsada);
        if (!pulsada) {
            calculos = vistos;
            break;
        }
        fundidos_en.push_back(fundidos_al_pulsar);
        ASSERT_LT(n, 20);
        EXPECT_EQ(Dibujos.a, terreno) << n;
        EXPECT_EQ(Dibujos.N, dibujos) << n;
        EXPECT_EQ(dibujo_llamado("Terreno Modificado Ejes"), 0) << n;
        pinta();
        EXPECT_EQ(imagen(), vista) << n;
        EXPECT_TRUE(guardado() == antes) << n << ": the saved project changed";
    }
    // Each axis in turn: the model of its plan with the aprons built, then
    // merged (its contact line drawn) and the contours made; so the third
    // and fourth stops fall in the second axis, the first one merged.
    ASSERT_EQ(calculos, 4);
    EXPECT_EQ(fundidos_en, (std::vector<int>{0, 1, 1, 2}));
    const std::int32_t todos = dibujo_llamado("Terreno Modificado Ejes");
    ASSERT_GT(todos, 0);
    EXPECT_EQ(Dibujos.a, todos);
    const std::string entero = guardado();

    // With the result of that run in the store: every stop keeps it (the
    // saved bytes hold it).
    elige(terreno);
    Zoom_Ventana(kX0 - 10, kY - 30, kX1 + 10, kY + 30);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    const std::string con_resultado = guardado();
    const QImage vista_2 = imagen();
    for (int n = 1; n <= calculos; ++n) parada_sin_huella(n, con_resultado, vista_2, todos);

    // Answered No, the run goes on: the same result in the same place.
    EXPECT_EQ(modificados(calculos - 1, vlm::platform::resp::No), calculos);
    EXPECT_EQ(Dibujos.a, todos);
    EXPECT_TRUE(guardado() == entero) << "the run answered No differs from the whole one";

    // A setting-out plan without its perimeter: the question declined,
    // Cancel or No, leaves the project as it was.
    const std::int32_t plano = dibujo_llamado("Replanteo Eje 2");
    elige(plano);
    const std::int32_t per = polilinea_de_tipo(-200);
    ASSERT_GT(per, 0);
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(per)].Ver[0] = 0;
    Haz_Dibujo_Actual();
    elige(terreno);
    const std::string sin_perimetro = guardado();
    for (const int r : {vlm::platform::resp::Cancel, vlm::platform::resp::No}) {
        SCOPED_TRACE(r);
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(r);
        orden("5181");
        guion.cajas.respuestas.clear();
        EXPECT_TRUE(mensaje_visto("No hay un perimetro definido en el MDT"));
        EXPECT_EQ(Dibujos.a, terreno);
        EXPECT_EQ(dibujo_llamado("Terreno Modificado Ejes"), todos);
        EXPECT_TRUE(guardado() == sin_perimetro) << "the saved project changed";
    }

    // The second axis's model failing, after the first axis is merged: one
    // report, and the project as it was.
    elige(plano);
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(per)].Ver[0] = -200;
    Haz_Dibujo_Actual();
    elige(terreno);
    auto& construye = vlm::servicio_terreno().Calcula_MDT2;
    const auto construye_bien = construye;
    int construidos = 0;
    construye = [&](bool mostrar, bool redibujar) {
        if (++construidos == 2) throw vlm::VbError(9, "Subscript out of range");
        construye_bien(mostrar, redibujar);
    };
    const std::string con_perimetro = guardado();
    vlm::platform::VentanaErrorGuionada informes;
    const vlm::platform::VentanaErrorGuionada::Instala instala{informes};
    orden("5181");
    construye = construye_bien;
    EXPECT_EQ(construidos, 2);
    ASSERT_EQ(informes.llamadas.size(), 1u);
    EXPECT_NE(informes.llamadas[0].donde.find("Error nº 9"), std::string::npos) << informes.llamadas[0].donde;
    EXPECT_EQ(Dibujos.a, terreno);
    EXPECT_EQ(dibujo_llamado("Terreno Modificado Ejes"), todos);
    EXPECT_TRUE(guardado() == con_perimetro) << "the saved project changed";
}

}  // namespace
