// The cross-sections of a linear work through the installed program: the
// linear-works command on an axis over the example's terrain model cuts one
// section per station, at the axis's stations and with the model's heights,
// and a second run replaces the set.
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/almacen.h"
#include "app/core/util/textos_valor.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/obra_datos.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/alineacion/secciones_obra.h"
#include "app/roads/movimiento/volumenes.h"
#include "app/roads/secciones/seccion_tipo_cajeo.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arbol.h"
#include "app/core/model/borra.h"
#include "app/core/model/clases.h"
#include "common/registro.h"
#include "common/texto.h"
#include "app/core/model/dibujos.h"
#include "libs/Vlm4_ejes/tabla_eje.h"
#include "libs/Vlm4_prop/ventana_filas.h"
#include "vlm_test/modal.h"

namespace {

// A drawing of the given class appended with one polyline through the
// points, the view zoomed on it; the store index.
std::int32_t dibujo_con_polilinea(const char* clase, const char* nombre,
                                  const std::vector<std::pair<double, double>>& v) {
    Crear(clase, nombre);
    Borra_Todo();
    auto& d = Dibujo_Actual;
    d.Cp.nocap = std::max(d.Cp.nocap, 1);
    d.Cp.Capas.ReDimPreserve(d.Cp.nocap);
    d.Cp.Capas[1].activa = VTrue;
    d.Capa_Actual = 1;
    VArray<std::int32_t> l;
    l.ReDim(static_cast<std::int32_t>(v.size()));
    for (std::size_t k = 0; k < v.size(); ++k) {
        Punto_crea("", v[k].first, v[k].second, 0, "", 1);
        l[k + 1] = d.Pt.nPtos;
    }
    Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
    d.Pols.DibujaPol = 1;
    Haz_Dibujo_Actual();
    Arbol_de_Trabajo();
    return Dibujos.a;
}

struct Secciones_Obra : Obra_Lineal_Fixture {
    Secciones_Obra() : Obra_Lineal_Fixture("Plataforma 01.vel") {}
    std::int32_t pol = 0;
    double x0 = 0, y0 = 0;
    static constexpr double kLargo = 35;

    void SetUp() override {
        Obra_Lineal_Fixture::SetUp();
        if (HasFatalFailure()) return;
        auto& d = Dibujo_Actual;
        ASSERT_GT(d.Tr.NoTri, 0);
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t)
            for (std::int32_t v : {d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]}) {
                xmin = std::min(xmin, d.Pt.X[v]);
                xmax = std::max(xmax, d.Pt.X[v]);
                ymin = std::min(ymin, d.Pt.Y[v]);
                ymax = std::max(ymax, d.Pt.Y[v]);
            }
        ASSERT_GT(xmax - xmin, kLargo + 10);
        ASSERT_GT(ymax - ymin, 20);
        // A straight axis east through the middle of the model.
        x0 = std::round((xmin + xmax) / 2 - kLargo / 2);
        y0 = std::round((ymin + ymax) / 2);
        pol = añade_eje(y0, kLargo);
    }

    // A straight polyline east from x0 at height y; its index.
    std::int32_t añade_eje(double y, double largo) { return añade_eje({{x0, y, ""}, {x0 + largo, y, ""}}); }
    // A polyline through the vertices with their codes (a curve's "R= L="),
    // on the current layer (made visible), shown in the view; its index.
    struct Vertice {
        double x, y;
        const char* codigo;
    };
    std::int32_t añade_eje(const std::vector<Vertice>& vs) {
        auto& d = Dibujo_Actual;
        std::vector<std::int32_t> v = {0};
        for (const auto& [x, y, codigo] : vs) {
            const std::int32_t p = ++d.Pt.nPtos;
            for (auto* a : {&d.Pt.X, &d.Pt.Y, &d.Pt.z}) a->ReDimPreserve(p);
            for (auto* a : {&d.Pt.Nmb, &d.Pt.Codigo, &d.Pt.Inform}) a->ReDimPreserve(p);
            d.Pt.CapaP.ReDimPreserve(p);
            d.Pt.X[p] = x;
            d.Pt.Y[p] = y;
            d.Pt.Codigo[p] = codigo;
            d.Pt.CapaP[p] = d.Capa_Actual;
            v.push_back(p);
        }
        const std::int32_t n = ++d.Cn.NoPoli;
        d.Cn.Cn.ReDimPreserve(n);
        d.Cn.Cn[n] = udt_Conexion{};
        d.Cn.Cn[n].nVer = static_cast<std::int32_t>(vs.size());
        d.Cn.Cn[n].Ver.assign(v);
        d.Cn.Cn[n].Capa = d.Capa_Actual;
        d.Cp.Capas[static_cast<std::size_t>(d.Capa_Actual)].activa = VTrue;
        Zoom_Ventana(x0 - 10, y0 - 30, x0 + kLargo + 10, y0 + 30);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
        return n;
    }

    // The linear-works command on the axis picked at (x, y), created with
    // the interval and widths typed into the dialog's boxes.
    void crea_obra() { crea_obra(x0 + kLargo / 2, y0); }
    void crea_obra(double x, double y) { crea_obra_tecleada(*w, x, y, "10", "8", "6"); }

    static std::optional<double> cota(double x, double y) { return cota_del_terreno(x, y); }

    static std::vector<const u_Velmora1*> secciones(std::int32_t eje) {
        auto r = secciones_del_eje(eje);
        std::sort(r.begin(), r.end(), [](auto* a, auto* b) { return a->Cb.Pk < b->Cb.Pk; });
        return r;
    }
    // The store index of the last drawing of that name (and class, when
    // given); 0 when none.
    static std::int32_t dibujo(const std::string& nombre, const char* clase = nullptr) {
        for (std::int32_t i = Dibujos.N; i >= 1; --i)
            if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == nombre &&
                (!clase || Dibujos.D[static_cast<std::size_t>(i)].CLASE == clase))
                return i;
        return 0;
    }
    // The plan drawing holding the work's axis of that number; 0 when none.
    static std::int32_t planta_del_eje(std::int32_t eje) {
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            if (Dibujos.D[static_cast<std::size_t>(i)].CLASE != "PLANTA") continue;
            const Entidades_Ref e = vlm::Entidades_de(i);
            for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k)
                if (e.Cn.Cn[static_cast<std::size_t>(k)].Ver[0] == -(3000 + eje)) return i;
        }
        return 0;
    }
    // A typical-section drawing of the reference line through the points,
    // picked by the box-cut's typical-section command with the properties
    // answered so.
    void seccion_tipo(const std::vector<std::pair<double, double>>& v,
                      const vlm::Servicio_Guionado::Respuesta_Prop& propiedades) {
        dibujo_con_polilinea("SECCION", "Tipo", v);
        Zoom_Ventana(-10, -6, 10, 6);
        pinta();
        guion.propiedades.push_back(propiedades);
        orden("4212");
        clic(*w, 0, 0);
    }
    // The boxed sections of the axis: on the straight ends the placed
    // typical section keeps its 2 % crown on both sides; over the circular
    // arc of the bend to the left it leans into it at the full 8 %.
    void peralte_en_la_curva(std::int32_t eje) {
        const auto& o = vlm::roads::Obra_Actual();
        // Each boxed section's crossfall (%) left and right of the axis vertex
        // of its placed typical section.
        struct Pendientes {
            double pk, izq, dch;
        };
        std::vector<Pendientes> p;
        for (auto* s : secciones(eje)) {
            EXPECT_EQ(s->Cb.Otro.substr(0, 7), "Seccion") << s->Nombre;
            const Entidades_Ref e = vlm::Entidades_de(static_cast<std::int32_t>(s - &Dibujos.D[0]));
            for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
                const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
                if (c.Ver[0] != -505) continue;
                auto X = [&](std::int32_t v) { return e.Pt.X[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(v)])]; };
                auto Y = [&](std::int32_t v) { return e.Pt.Y[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(v)])]; };
                for (std::int32_t v = 2; v < c.nVer; ++v)
                    if (std::abs(X(v)) < 1e-6)
                        p.push_back({s->Cb.Pk, 100 * (Y(v - 1) - Y(v)) / -X(v - 1), 100 * (Y(v + 1) - Y(v)) / X(v + 1)});
            }
        }
        ASSERT_EQ(p.size(), secciones(eje).size());
        // The ends are on the straights: the crown as drawn.
        for (const auto* q : {&p.front(), &p.back()}) {
            EXPECT_NEAR(q->izq, -2, 1e-6) << q->pk;
            EXPECT_NEAR(q->dch, -2, 1e-6) << q->pk;
        }
        // Over the circular arc it leans into the bend at the full 8 %.
        const auto& r = o.Sing_Rotulo;
        const auto re = std::find(r.begin(), r.end(), "R.E."), rs = std::find(r.begin(), r.end(), "R.S.");
        ASSERT_TRUE(re != r.end() && rs != r.end());
        const double desde = o.Sing_PK[static_cast<std::size_t>(re - r.begin())],
                     hasta = o.Sing_PK[static_cast<std::size_t>(rs - r.begin())];
        int en_curva = 0;
        for (const auto& q : p)
            if (q.pk > desde - 1e-9 && q.pk < hasta + 1e-9) {
                ++en_curva;
                EXPECT_NEAR(q.izq, -8, 1e-6) << q.pk;
                EXPECT_NEAR(q.dch, 8, 1e-6) << q.pk;
            }
        EXPECT_GT(en_curva, 0);
    }
    // A level grade line at height z through the chainages xs, drawn in the
    // work's longitudinal drawing (its store index into *lon) in place of
    // the grade line its run proposed, and picked by the box-cut's
    // grade-line command.
    void rasante_a_nivel(std::int32_t eje, double z, const std::vector<double>& xs, std::int32_t* lon = nullptr) {
        const std::int32_t l_ = dibujo("Rasante Eje " + std::to_string(eje), "LONGITUDINAL");
        if (lon) *lon = l_;
        ASSERT_GT(l_, 0);
        elige(l_);
        for (std::int32_t k = 1; k <= Dibujo_Actual.Cn.NoPoli; ++k)
            if (Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(k)].Ver[0] == -400)
                Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(k)].Ver[0] = 0;
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(xs.size()));
        for (std::size_t k = 0; k < xs.size(); ++k) {
            Punto_crea("", xs[k], z, 0, "", 1);
            l[k + 1] = Dibujo_Actual.Pt.nPtos;
        }
        Pol_crea_Indices(static_cast<std::int32_t>(xs.size()), l);
        Haz_Dibujo_Actual();
        Zoom_Ventana(-10, z - 10, kLargo + 10, z + 10);
        pinta();
        orden("4211");
        ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Cajeo_Define_Rasante");
        clic(*w, (xs[0] + xs[1]) / 2, z);
        EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)].Ver[0], -400);
    }
};

TEST_F(Secciones_Obra, LaObraLinealCortaUnPerfilPorEstacionConLasCotasDelModelo) {
    const auto puntos = Dibujo_Actual.Pt.nPtos, polilineas = Dibujo_Actual.Cn.NoPoli;
    const auto capas = Dibujo_Actual.Cp.nocap;
    crea_obra();
    auto& o = vlm::roads::Obra_Actual();
    ASSERT_TRUE(o.Obra_Calculada);
    // The plan keeps what it had.
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, polilineas);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, capas);
    const auto s = secciones(o.Numero);
    const double pks[] = {0, 10, 20, 30, kLargo};
    ASSERT_EQ(s.size(), std::size(pks));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto& c = s[i]->Cb;
        EXPECT_NEAR(c.Pk, pks[i], 1e-6);
        EXPECT_NEAR(c.Xeje, x0 + pks[i], 1e-6);
        EXPECT_NEAR(c.Yeje, y0, 1e-6);
        const auto z = cota(c.Xeje, c.Yeje);
        ASSERT_TRUE(z) << pks[i];
        EXPECT_NEAR(c.ZEje, *z, 1e-3) << pks[i];
    }
    // Again: the new set stands for the old one.
    crea_obra();
    EXPECT_EQ(secciones(o.Numero).size(), std::size(pks));
    // An axis polyline of more than 10 vertices turns the plan labels off.
    auto& c = Dibujo_Actual.Cn.Cn[pol];
    const auto ver = c.Ver;
    for (auto [vertices, etiqueta] : {std::pair{10, "1"}, std::pair{11, "0"}}) {
        o.P.Etiq_Tras = o.P.Etiq_Esp = o.P.Etiq_Vert = "1";
        c.Ver.ReDimPreserve(vertices);
        for (std::int32_t k = 3; k <= vertices; ++k) c.Ver[k] = ver[2];
        c.nVer = vertices;
        vlm::roads::Clo_Perf_Transversales(pol);
        EXPECT_EQ(o.P.Etiq_Tras, etiqueta) << vertices;
        EXPECT_EQ(o.P.Etiq_Esp, etiqueta) << vertices;
        EXPECT_EQ(o.P.Etiq_Vert, etiqueta) << vertices;
    }
}

// A terrain of two patches that leave stretches of a 100 m axis bare: the
// stations there get no section, and the user is told once which they are.
TEST_F(Secciones_Obra, LasEstacionesSinTerrenoSeNombranEnUnSoloMensaje) {
    auto& d = Dibujo_Actual;
    // The model is two squares, 30 m along the axis and 40 m across, tilted
    // planes: x from -5 to 25 and from 45 to 75 metres of the axis.
    std::vector<std::int32_t> v1, v2, v3;
    for (const double a : {-5.0, 45.0}) {
        std::int32_t esquina[4];
        const double xs[4] = {a, a + 30, a + 30, a}, ys[4] = {-20, -20, 20, 20};
        for (int k = 0; k < 4; ++k) {
            Punto_crea("", x0 + xs[k], y0 + ys[k], 100 + 0.02 * xs[k], "", 1);
            esquina[k] = d.Pt.nPtos;
        }
        v1.insert(v1.end(), {esquina[0], esquina[0]});
        v2.insert(v2.end(), {esquina[1], esquina[2]});
        v3.insert(v3.end(), {esquina[2], esquina[3]});
    }
    d.Tr.NoTri = static_cast<std::int32_t>(v1.size()) - 1;
    d.Tr.V1.assign(v1), d.Tr.V2.assign(v2), d.Tr.V3.assign(v3);
    // The axis runs 100 m east.
    d.Pt.X[static_cast<std::size_t>(d.Cn.Cn[static_cast<std::size_t>(pol)].Ver[2])] = x0 + 100;
    crea_obra();
    const auto& o = vlm::roads::Obra_Actual();
    // Stations every 10 m: 0, 10, 20 on the first patch and 50, 60, 70 on
    // the second; 30, 40 and 80, 90, 100 bare.
    std::vector<double> hechas;
    for (auto* s : secciones(o.Numero)) hechas.push_back(std::round(s->Cb.Pk * 1000) / 1000);
    EXPECT_EQ(hechas, (std::vector<double>{0, 10, 20, 50, 60, 70}));
    std::vector<std::string> avisos;
    for (const auto& l : guion.cajas.llamadas)
        if (l.prompt.find("terreno") != std::string::npos) avisos.push_back(l.prompt);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0],
              "El terreno no llega a ambos lados del eje en los PK 0+030 a 0+040, 0+080 a 0+100: no se han creado 5 de "
              "11 perfiles");
}

// With two axes, the commands of the current axis act on the one the
// linear works last took, whichever it is; a work file opened has none
// chosen yet, and they act on axis 1 as the linear works do.
TEST_F(Secciones_Obra, LasOrdenesDelEjeActualSiguenAlEjeDeLaObraLineal) {
    const double largo2 = 25, y2 = y0 + 5;
    añade_eje(y2, largo2);
    const std::int32_t plano = Dibujos.a;
    const struct {
        double y, largo;
        std::int32_t eje;
        std::size_t perfiles;
        bool abre;
    } casos[] = {{y0, kLargo, 1, 5, false},
                 {y2, largo2, 2, 4, false},
                 {y0, kLargo, 1, 5, false},
                 {y2, largo2, 2, 4, false},
                 {0, 0, 1, 5, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.eje);
        if (c.abre) {
            // Saved when asked, then opened again from its file.
            guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
            guion.ficheros.push_back(obra);
            orden("1201");
            ASSERT_TRUE(guion.ficheros.empty());
        } else {
            elige(plano);
            crea_obra(x0 + c.largo / 2, c.y);
        }
        ASSERT_EQ(vlm::roads::Obra_Actual().Numero, c.eje);
        ASSERT_EQ(secciones(c.eje).size(), c.perfiles);
        // The earthwork volume listing, to a document.
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[3] = "No";
        r.textos[4] = "Si";
        guion.propiedades.push_back(r);
        const std::string nombre = "Volúmenes de Tierra - Eje " + std::to_string(c.eje);
        auto documento = [&]() -> u_Velmora1* {
            const std::int32_t i = dibujo(nombre, "OTROS");
            return i > 0 ? &Dibujos.D[static_cast<std::size_t>(i)] : nullptr;
        };
        // A second run refills the axis's own document.
        if (auto* d = documento()) d->OT.clear();
        orden("5517");
        const u_Velmora1* doc = documento();
        ASSERT_NE(doc, nullptr) << nombre;
        EXPECT_NE(doc->OT.find("Perfiles = " + std::to_string(c.perfiles) + "\r\n"), std::string::npos) << doc->OT;
    }
}

// The earthworks of the work through its commands: the typical section
// picked in its drawing (the box-cut properties typed into their list), the
// grade line picked in the longitudinal drawing, then the earthwork command
// boxes every section and lists the volumes.
TEST_F(Secciones_Obra, MovimientoDeTierrasCajeaLosPerfilesYListaLosVolumenes) {
    crea_obra();
    const std::int32_t eje = vlm::roads::Obra_Actual().Numero;
    const auto s = secciones(eje);
    ASSERT_FALSE(s.empty());
    double zmin = 1e300, zmax = -1e300;
    for (auto* p : s) {
        zmin = std::min(zmin, p->Cb.ZEje);
        zmax = std::max(zmax, p->Cb.ZEje);
    }
    // Refused outside a drawing of its class, before anything starts.
    orden("4212");
    EXPECT_TRUE(mensaje_visto("Debes seleccionar la polilínea en un dibujo de secciones"));
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");

    // A platform 8 m wide with a 2 % crown on the axis.
    const std::int32_t tipo =
        dibujo_con_polilinea("SECCION", "Tipo", {{6, 0}, {4, 0}, {0, 0.08}, {-4, 0}, {-6, 0}});
    Zoom_Ventana(-10, -6, 10, 6);
    pinta();
    orden("4212");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Cajeo_Define_Seccion");
    auto* guionado = vlm::set_servicio_dialogos(nullptr);
    std::string titulo;
    vlm::test::responde<vlm::prop::Ventana_Filas>(
        [&](vlm::prop::Ventana_Filas& f) {
            titulo = f.windowTitle().toStdString();
            EXPECT_EQ(f.Text[1]->text().toStdString(), "2/1");
            f.Text[1]->selectAll();
            QTest::keyClicks(f.Text[1], "3/2");
            f.Text[7]->selectAll();
            QTest::keyClicks(f.Text[7], "0");
            vlm::set_servicio_dialogos(guionado);
            f.cmdAceptar->click();
        },
        [&] { clic(*w, 0, 0); });
    vlm::set_servicio_dialogos(guionado);
    EXPECT_EQ(titulo, "Parámetro de Cajeo:");
    ASSERT_EQ(Dibujos.a, tipo);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], -500);
    Busca_Datos1("");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[100].Text, "3/2");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120].Anch_R, 0);

    // The grade: level, 1 m above the highest terrain at the axis.
    const double z = std::round(zmax) + 1;
    rasante_a_nivel(eje, z, {-5, kLargo + 5});
    if (HasFatalFailure()) return;
    for (auto* p : secciones(eje)) {
        EXPECT_EQ(p->Cb.Otro, "Seccion");
        EXPECT_DOUBLE_EQ(p->Cb.ZTerr, z);
    }

    // Before the box-cut, the view of a section has no platform at the grade.
    const std::int32_t primera = static_cast<std::int32_t>(secciones(eje).front() - &Dibujos.D[0]);
    elige(primera);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    const QColor fondo = imagen().pixelColor(vlm::Pantalla_X(0), vlm::Pantalla_Y(z));

    // The earthwork command runs from the plan of the axis, through the
    // linear works' dialog in its earthwork mode.
    const std::int32_t planta = planta_del_eje(eje);
    ASSERT_GT(planta, 0);
    elige(planta);
    // A layer named as another one, holding a point, and an empty layer:
    // the run tidies them away in the drawing it ends in.
    {
        auto& d = Dibujo_Actual;
        const std::string repetida = d.Cp.Capas[1].Nombre;
        for (const std::string& nombre : {repetida, std::string("Vacía")}) {
            d.Cp.Capas.ReDimPreserve(++d.Cp.nocap);
            d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap)] = udt_capa{nombre, VTrue, 255, 0, 0};
        }
        Ptos_crea_uno_NXYZC("", x0, y0 + 5, 0, "", static_cast<std::int16_t>(d.Cp.nocap - 1));
        Haz_Dibujo_Actual();
    }
    const std::int32_t en_repetida = Dibujo_Actual.Pt.nPtos;
    // The terrain's layer of a section switched off by hand is on again after the run.
    const_cast<u_Velmora1*>(secciones(eje).back())->Cp.Capas[1].activa = VFalse;
    guion.cajas.llamadas.clear();
    // The box-cut's slopes and results from the window's own button; the run itself asks nothing.
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            f.IcoN1[7]->click();
            ASSERT_FALSE(guion.prop_pedidas.empty());
            EXPECT_EQ(guion.prop_pedidas.back().titulo, "Cajear Obra Lineal:");
            guion.prop_pedidas.clear();
            f.IcoN1[5]->click();
        },
        [] { orden("5113"); });
    EXPECT_TRUE(guion.prop_pedidas.empty());
    EXPECT_EQ(Dibujos.a, planta) << "the plan stays current";
    {
        const auto& d = Dibujo_Actual;
        std::vector<int> cuenta(static_cast<std::size_t>(d.Cp.nocap) + 1, 0);
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) ++cuenta[static_cast<std::size_t>(d.Pt.CapaP[static_cast<std::size_t>(i)])];
        for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) ++cuenta[static_cast<std::size_t>(d.Cn.Cn[static_cast<std::size_t>(i)].Capa)];
        for (std::int32_t i = 1; i <= d.TeX.NoTex; ++i) ++cuenta[static_cast<std::size_t>(d.TeX.TeX[static_cast<std::size_t>(i)].CAP)];
        std::set<std::string> nombres;
        for (std::int32_t k = 1; k <= d.Cp.nocap; ++k) {
            EXPECT_GT(cuenta[static_cast<std::size_t>(k)], 0) << d.Cp.Capas[static_cast<std::size_t>(k)].Nombre;
            EXPECT_TRUE(nombres.insert(d.Cp.Capas[static_cast<std::size_t>(k)].Nombre).second)
                << d.Cp.Capas[static_cast<std::size_t>(k)].Nombre;
        }
        EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Pt.CapaP[static_cast<std::size_t>(en_repetida)])].Nombre,
                  d.Cp.Capas[1].Nombre);
        EXPECT_EQ(nombres.count("Vacía"), 0u);
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(planta)].Cp.nocap, d.Cp.nocap) << "the store holds the tidied layers";
    }
    ASSERT_TRUE(mensaje_visto("Volúmenes Eje " + std::to_string(eje)));
    const std::int32_t doc = dibujo("Volúmenes Eje " + std::to_string(eje), "OTROS");
    ASSERT_GT(doc, 0);
    // Every section is in fill under a grade above the terrain, and the
    // listing's total is the average end areas of the headers.
    double total = 0, anterior = 0, pk = 0;
    bool primero = true;
    for (auto* p : secciones(eje)) {
        EXPECT_EQ(p->Cb.Otro, "SeccionTT");
        EXPECT_GT(p->Cb.Terraplen, 8 * (z - p->Cb.ZEje) - 1e-6);
        const double a = S_Val(S_FM0(p->Cb.Terraplen, 2));
        if (!primero) total += S_Val(S_FM0((a + anterior) * (p->Cb.Pk - pk) / 2, 3));
        primero = false;
        anterior = a;
        pk = p->Cb.Pk;
    }
    EXPECT_NE(Dibujos.D[static_cast<std::size_t>(doc)].OT.find(" Terraplén  =" + S_FM0(total, 3, 11) + " m3"),
              std::string::npos);
    // The listing names the slopes the sections were built with.
    EXPECT_EQ(taludes_como_las_secciones(Dibujos.D[static_cast<std::size_t>(doc)].OT, eje)[1], secciones(eje).size() * 2);
    // The setting-out plan of the work: its perimeter around the footprint
    // and the model of the finished work triangulated on it.
    const std::int32_t plano = dibujo("Replanteo Eje " + std::to_string(eje));
    ASSERT_GT(plano, 0);
    elige(plano);
    bool perimetro = false;
    for (std::int32_t k = 1; k <= Dibujo_Actual.Cn.NoPoli; ++k)
        perimetro = perimetro || Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(k)].Ver[0] == -200;
    EXPECT_TRUE(perimetro);
    EXPECT_GT(Dibujo_Actual.Tr.NoTri, 0);
    // It opens in view: every point of the plan on the screen.
    {
        const QImage vista = imagen();
        ASSERT_FALSE(vista.isNull());
        const auto& P = Dibujo_Actual.Pt;
        ASSERT_GT(P.nPtos, 4);
        for (std::int32_t k = 1; k <= P.nPtos; ++k) {
            const auto q = static_cast<std::size_t>(k);
            EXPECT_TRUE(vista.valid(vlm::Pantalla_X(P.X[q]), vlm::Pantalla_Y(P.Y[q]))) << k;
        }
    }

    // Each boxed section is measured and labelled: its block of areas, the
    // crossfalls of its crown as texts; after the box-cut the terrain's
    // layer (layer 1) and the placed section's are in view.
    for (auto* p : secciones(eje)) {
        const std::int32_t i = static_cast<std::int32_t>(p - &Dibujos.D[0]);
        const Entidades_Ref e = vlm::Entidades_de(i);
        std::vector<std::string> bloque;
        int corona = 0;
        for (std::int32_t t = 1; t <= e.TeX.NoTex; ++t) {
            const std::string& x = e.TeX.TeX[static_cast<std::size_t>(t)].Text;
            if (x.rfind("Sup.", 0) == 0) bloque.push_back(x);
            corona += x == "-2.00%";
        }
        EXPECT_EQ(bloque, (std::vector<std::string>{"Sup.Desm. =" + S_FM0(p->Cb.Desmonte, 2, 7) + " m2",
                                                    "Sup.Terr. =" + S_FM0(p->Cb.Terraplen, 2, 7) + " m2"}))
            << p->Nombre;
        EXPECT_EQ(corona, 2) << p->Nombre;
        const auto& capas = p->Cp.Capas;
        EXPECT_EQ(e.Cn.Cn[1].Capa, 1) << p->Nombre;
        EXPECT_EQ(capas[1].activa, VTrue) << p->Nombre;
        for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k)
            if (e.Cn.Cn[static_cast<std::size_t>(k)].Ver[0] == -505) {
                EXPECT_NE(capas[static_cast<std::size_t>(e.Cn.Cn[static_cast<std::size_t>(k)].Capa)].activa, VFalse);
            }
    }

    // The section's redraw shows the placed typical section at the grade,
    // and the block of areas on its left.
    elige(primera);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    {
        const auto& P = Dibujo_Actual.Pt;
        const auto& t = Dibujo_Actual.Cn.Cn[1];
        const double xizq = P.X[static_cast<std::size_t>(t.Ver[1])];
        double ymin = 1e300;
        for (std::int32_t k = 1; k <= t.nVer; ++k) ymin = std::min(ymin, P.Y[static_cast<std::size_t>(t.Ver[static_cast<std::size_t>(k)])]);
        // Heights of 1 m: the block stands 2 to 24 m left of the terrain's
        // start, from the datum up 5 m.
        const double pc = std::floor(std::min(ymin, z)) - 3;
        const QColor blanco(255, 255, 255);
        int n = 0;
        for (int x = vlm::Pantalla_X(xizq - 23); x <= vlm::Pantalla_X(xizq - 3); ++x)
            for (int y = vlm::Pantalla_Y(pc + 4.5); y <= vlm::Pantalla_Y(pc + 0.5); ++y)
                n += im.valid(x, y) && im.pixelColor(x, y) == blanco;
        EXPECT_GT(n, 30);
    }
    int marcados = 0;
    for (double x : {-3.0, -1.5, 1.5, 3.0}) {
        const int px = vlm::Pantalla_X(x), py = vlm::Pantalla_Y(z + 0.08 * (1 - std::abs(x) / 4));
        bool visto = false;
        for (int dy = -1; dy <= 1 && !visto; ++dy) visto = im.pixelColor(px, py + dy) != fondo;
        marcados += visto;
    }
    EXPECT_EQ(marcados, 4);
}

// The earthworks project the axis's grade line onto its sections before
// boxing them, whatever the sections' headers held.
TEST_F(Secciones_Obra, ElCajeoProyectaLaRasanteAntesDeCajear) {
    crea_obra();
    const std::int32_t eje = vlm::roads::Obra_Actual().Numero;
    double zmax = -1e300;
    for (auto* p : secciones(eje)) zmax = std::max(zmax, p->Cb.ZEje);
    const double z = std::round(zmax) + 1;
    vlm::Servicio_Guionado::Respuesta_Prop sin_desbroce;
    sin_desbroce.textos = {{7, "0"}};
    seccion_tipo({{6, 0}, {4, 0}, {0, 0.08}, {-4, 0}, {-6, 0}}, sin_desbroce);
    rasante_a_nivel(eje, z, {-5, kLargo / 2, kLargo + 5});
    if (HasFatalFailure()) return;
    const std::int32_t planta = planta_del_eje(eje);
    ASSERT_GT(planta, 0);
    // Each section's areas and its placed outline.
    struct Cajeada {
        double pk, desmonte, terraplen;
        std::vector<std::pair<double, double>> contorno;
        bool operator==(const Cajeada&) const = default;
    };
    auto cajea = [&] {
        elige(planta);
        guion.cajas.llamadas.clear();
        vlm::test::responde<vlm::roads::f_Obra>([](vlm::roads::f_Obra& f) { f.IcoN1[5]->click(); },
                                                [] { orden("5113"); });
        EXPECT_FALSE(mensaje_visto("no tiene rasante"));
        std::vector<Cajeada> r;
        for (auto* p : secciones(eje)) {
            Cajeada c{p->Cb.Pk, p->Cb.Desmonte, p->Cb.Terraplen, {}};
            const Entidades_Ref e = vlm::Entidades_de(static_cast<std::int32_t>(p - &Dibujos.D[0]));
            for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
                const auto& l = e.Cn.Cn[static_cast<std::size_t>(k)];
                if (l.Ver[0] != -505) continue;
                for (std::int32_t v = 1; v <= l.nVer; ++v) {
                    const auto q = static_cast<std::size_t>(l.Ver[static_cast<std::size_t>(v)]);
                    c.contorno.emplace_back(e.Pt.X[q], e.Pt.Y[q]);
                }
            }
            EXPECT_FALSE(c.contorno.empty()) << p->Nombre;
            r.push_back(std::move(c));
        }
        return r;
    };
    const std::vector<Cajeada> antes = cajea();
    ASSERT_FALSE(antes.empty());
    EXPECT_GT(antes.front().terraplen, 0);
    // Run again over sections whose headers lost their grade height: the
    // box-cut projects the grade line again and boxes them just the same.
    for (auto* p : secciones(eje)) {
        auto& cb = const_cast<u_Velmora1*>(p)->Cb;
        cb.ZTerr = 0;
        cb.Otro.clear();
    }
    EXPECT_TRUE(cajea() == antes);
}

// The box-cut with superelevation on, over an axis that bends to the left
// (R=30 between clothoids of 6 m): on the straight the placed typical
// section keeps its 2 % crown on both sides; on the curve it is turned
// about the axis, its sides at different crossfalls.
TEST_F(Secciones_Obra, ElCajeoConPeralteGiraLaSeccionEnLaCurva) {
    añade_eje({{x0, y0 - 2, ""}, {x0 + 17, y0 - 2, "R=30 L=6"}, {x0 + 35, y0 + 3, ""}});
    crea_obra(x0 + 1.5, y0 - 2);
    const auto& o = vlm::roads::Obra_Actual();
    ASSERT_TRUE(o.Obra_Calculada);
    const std::int32_t eje = o.Numero;
    double zmax = -1e300;
    for (auto* p : secciones(eje)) zmax = std::max(zmax, p->Cb.ZEje);
    const double z = std::round(zmax) + 1;
    // Superelevation 8 % over a crown of 2 %, no widening nor clearing, no
    // crown run-out ahead of the clothoids.
    vlm::Servicio_Guionado::Respuesta_Prop peralte;
    peralte.textos = {{8, "0"}, {10, "Si"}, {11, "8"}, {12, "2"}, {13, "0"}, {15, "0"}};
    seccion_tipo({{6, 0}, {4, 0}, {0, 0.08}, {-4, 0}, {-6, 0}}, peralte);
    rasante_a_nivel(eje, z, {-5, o.PK_Final + 5});
    if (HasFatalFailure()) return;
    const std::int32_t planta = planta_del_eje(eje);
    ASSERT_GT(planta, 0);
    elige(planta);
    vlm::test::responde<vlm::roads::f_Obra>([](vlm::roads::f_Obra& f) { f.IcoN1[5]->click(); }, [] { orden("5113"); });

    peralte_en_la_curva(eje);
}

// The same with the superelevation set by the box-cut's properties (5119)
// before the work is made, the typical section's properties then changing
// only a slope: the earthwork run turns its sections all the same (the
// superelevation lists the work's first run made stay for the box-cut).
TEST_F(Secciones_Obra, ElCajeoConPeralteDeLasPropiedadesPreviasGiraLaSeccion) {
    vlm::Servicio_Guionado::Respuesta_Prop peralte;
    peralte.textos = {{8, "0"}, {10, "Si"}, {11, "8"}, {12, "2"}, {13, "0"}, {15, "0"}};
    guion.propiedades.push_back(peralte);
    orden("5119");
    añade_eje({{x0, y0 - 2, ""}, {x0 + 17, y0 - 2, "R=30 L=6"}, {x0 + 35, y0 + 3, ""}});
    // Stations every 2 m, so that some fall on the short arc.
    crea_obra_tecleada(*w, x0 + 1.5, y0 - 2, "2", "8", "6");
    const auto& o = vlm::roads::Obra_Actual();
    ASSERT_TRUE(o.Obra_Calculada);
    const std::int32_t eje = o.Numero;
    double zmax = -1e300;
    for (auto* p : secciones(eje)) zmax = std::max(zmax, p->Cb.ZEje);
    const double z = std::round(zmax) + 1;
    vlm::Servicio_Guionado::Respuesta_Prop talud;
    talud.textos = {{2, "3/2"}};
    seccion_tipo({{6, 0}, {4, 0}, {0, 0.08}, {-4, 0}, {-6, 0}}, talud);
    rasante_a_nivel(eje, z, {-5, o.PK_Final + 5});
    if (HasFatalFailure()) return;
    const std::int32_t planta = planta_del_eje(eje);
    ASSERT_GT(planta, 0);
    elige(planta);
    vlm::test::responde<vlm::roads::f_Obra>([](vlm::roads::f_Obra& f) { f.IcoN1[5]->click(); }, [] { orden("5113"); });
    peralte_en_la_curva(eje);
}

// The box-cut's properties (5119) on a fresh profile open with the
// superelevation of a new project (applied, 8 %, crown 2 %, widening 1.5 m,
// one side, 30 m of transition); accepting a slope leaves the sections at
// the singular points, which that window does not show, as they were: the
// linear-works window keeps its box ticked and the work has a section at
// each end of each clothoid and arc.
TEST_F(Secciones_Obra, LasPropiedadesDelCajeoAbrenConElPeralteNuevoYDejanLosPerfilesSingulares) {
    auto* guionado = vlm::set_servicio_dialogos(nullptr);
    vlm::test::responde<vlm::prop::Ventana_Filas>(
        [&](vlm::prop::Ventana_Filas& f) {
            EXPECT_EQ(f.Text[9]->text().toStdString(), "Si");
            for (auto [fila, valor] : {std::pair{11, 8.0}, {12, 2.0}, {13, 1.5}, {15, 30.0}})
                EXPECT_EQ(S_Val(f.Text[static_cast<std::size_t>(fila - 1)]->text().toStdString()), valor) << fila;
            EXPECT_EQ(f.Text[13]->text().toStdString(), "No");
            auto* caja = f.Text[1];
            vlm::test::clic(caja, Qt::LeftButton);
            caja->selectAll();
            QTest::keyClicks(caja, "3/2");
            vlm::set_servicio_dialogos(guionado);
            f.cmdAceptar->click();
        },
        [] { orden("5119"); });
    vlm::set_servicio_dialogos(guionado);
    añade_eje({{x0, y0 - 2, ""}, {x0 + 17, y0 - 2, "R=30 L=6"}, {x0 + 35, y0 + 3, ""}});
    orden("5106");
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            EXPECT_TRUE(f.chkPerf->isChecked());
            f.IcoN1[9]->click();
        },
        [&] { clic(*w, x0 + 1.5, y0 - 2); });
    const auto& o = vlm::roads::Obra_Actual();
    ASSERT_TRUE(o.Obra_Calculada);
    std::vector<double> pks;
    for (auto* p : secciones(o.Numero)) pks.push_back(p->Cb.Pk);
    int singulares = 0;
    for (std::size_t i = 0; i < o.Sing_PK.size(); ++i) {
        bool marca = false;
        for (const char* m : {"T.E.", "R.E.", "R.S.", "T.S."}) marca = marca || o.Sing_Rotulo[i].find(m) != std::string::npos;
        if (!marca) continue;
        ++singulares;
        EXPECT_TRUE(std::any_of(pks.begin(), pks.end(), [&](double pk) { return std::fabs(pk - o.Sing_PK[i]) < 1e-6; }))
            << o.Sing_Rotulo[i] << " " << o.Sing_PK[i];
    }
    EXPECT_EQ(singulares, 4);
}

// "Obra Explanada" from the finder's 5118: the plain axis polyline picked
// becomes a platform's axis with its linear work (the stored interval of
// 0.5 taken as 10), drawn as a platform over the plan; picked again it goes
// back to a plain polyline, and once more it is a platform again.
TEST_F(Secciones_Obra, LaObraExplanadaHaceDeLaPolilineaElEjeDeUnaPlataforma) {
    auto& o = vlm::roads::Obra_Actual();
    o.P.Intervalo = 0.5;
    vlm::roads::Clo_Datos_Guarda(o.P);
    const std::int32_t planta = Dibujos.a;
    const auto& C = Dibujo_Actual.Cn;
    ASSERT_EQ(C.Cn[static_cast<std::size_t>(pol)].Ver[0], 0);
    // Just beside the polyline: reached only by the platform's wide stroke.
    const int px = vlm::Pantalla_X(x0 + kLargo / 3), py = vlm::Pantalla_Y(y0) + 2;
    const QColor llano = imagen().pixelColor(px, py);
    const double pks[] = {0, 10, 20, 30, kLargo};
    const struct {
        std::int32_t tipo;
        bool secciones_nuevas;
    } pasos[] = {{vlm::roads::kEje_Plataforma, true}, {0, false}, {vlm::roads::kEje_Plataforma, true}};
    for (const auto& p : pasos) {
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == "PERFIL") Dibujos.D[static_cast<std::size_t>(i)].Cb.Pk = -1;
        orden("5118");
        ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Obra Explanada");
        clic(*w, x0 + kLargo / 2, y0);
        pinta();
        EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
        EXPECT_EQ(Dibujos.a, planta) << "the plan stays current";
        EXPECT_EQ(C.Cn[static_cast<std::size_t>(pol)].Ver[0], p.tipo);
        const auto s = secciones(o.Numero);
        if (p.secciones_nuevas) {
            EXPECT_DOUBLE_EQ(o.P.Intervalo, 10);
            ASSERT_EQ(s.size(), std::size(pks));
            for (std::size_t i = 0; i < s.size(); ++i) {
                EXPECT_NEAR(s[i]->Cb.Pk, pks[i], 1e-6);
                EXPECT_NEAR(s[i]->Cb.Xeje, x0 + pks[i], 1e-6);
                EXPECT_NEAR(s[i]->Cb.Yeje, y0, 1e-6);
            }
            EXPECT_GT(dibujo("Rasante Eje " + std::to_string(o.Numero)), 0);
        } else {
            for (auto* c : s) EXPECT_EQ(c->Cb.Pk, -1) << "nothing is cut when the mark is taken off";
        }
        // The plan's redraw: the platform's wide stroke, or the plain line again.
        const QColor visto = imagen().pixelColor(px, py);
        if (p.tipo == 0) { EXPECT_EQ(visto, llano); }
        else EXPECT_NE(visto, llano);
    }
}

// Which stations get a section, and the names of their drawings.
TEST(Secciones_Obra_Estaciones, IntervaloExtremosYPuntosSingulares) {
    const struct {
        double pk, intervalo;
        bool extremo, singulares;
        const char* rotulo;
        bool cortada;
    } casos[] = {
        {0, 10, true, true, "", true},          {10, 10, false, true, "", true},
        {15, 10, false, true, "", false},       {15, 10, false, true, "T.E.1", true},
        {15, 10, false, false, "T.E.1", false}, {15, 10, false, true, "M.1", false},
        {27.3, 10, true, true, "FINAL", true},  {30.0000000001, 10, false, true, "", true},
        {29.9999999, 10, false, true, "", true}, {20, 0, false, true, "", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(vlm::roads::Estacion_Con_Seccion(c.pk, c.intervalo, c.extremo, c.singulares, c.rotulo), c.cortada)
            << c.pk << " " << c.rotulo;
    std::int16_t ancho = 0;
    const std::string pk = PK_a_Texto(15, ancho);
    EXPECT_EQ(vlm::roads::Nombre_Seccion_Obra(15, true, "- T.E. IZDA.3"), pk + " (-TE Izda)");
    EXPECT_EQ(vlm::roads::Nombre_Seccion_Obra(15, true, "- T.S. DCHA2"), pk + " (-TS Dcha)");
    EXPECT_EQ(vlm::roads::Nombre_Seccion_Obra(15, false, "- T.S. DCHA2"), pk);
    EXPECT_EQ(vlm::roads::Nombre_Seccion_Obra(15, true, "M."), pk);
    // A rounding error off a whole metre, either way, names the metre.
    for (const double e : {-1e-11, 1e-11, -4e-4, 4e-4})
        EXPECT_EQ(vlm::roads::Nombre_Seccion_Obra(100 + e, true, "- T.E. IZDA.3"), "0+100 (-TE Izda)") << e;
    EXPECT_EQ(vlm::roads::Nombre_Seccion_Obra(100.0006, false, ""), "0+100.001");
}

}  // namespace

namespace {

// The earthwork balance of the axis: a typical section and a level grade
// 1 m above the highest terrain at the axis (all in fill), then 5193 from
// the plan moves the grade pass by pass.
struct Compensacion_Obra : Secciones_Obra {
    std::int32_t eje = 0, lon = 0, planta = 0;
    double z = 0;

    // The work with its typical section and the grade through `xs` (chainages).
    void prepara(const std::vector<double>& xs) {
        crea_obra();
        eje = vlm::roads::Obra_Actual().Numero;
        double zmax = -1e300;
        for (auto* p : secciones(eje)) zmax = std::max(zmax, p->Cb.ZEje);
        z = std::round(zmax) + 1;
        vlm::Servicio_Guionado::Respuesta_Prop sin_desbroce;
        sin_desbroce.textos[8] = "0";
        seccion_tipo({{6, 0}, {4, 0}, {-4, 0}, {-6, 0}}, sin_desbroce);
        rasante_a_nivel(eje, z, xs, &lon);
        if (HasFatalFailure()) return;
        planta = planta_del_eje(eje);
        ASSERT_GT(planta, 0);
        elige(planta);
    }
    // The grade's vertex heights, in order.
    std::vector<double> rasante() const {
        const Entidades_Ref e = vlm::Entidades_de(lon);
        for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
            const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
            if (c.Ver[0] != -400) continue;
            std::vector<double> y;
            for (std::int32_t v = 1; v <= c.nVer; ++v) y.push_back(e.Pt.Y[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(v)])]);
            return y;
        }
        return {};
    }
    // 5193 with the dialog's answers: which vertices move, passes,
    // difference and swell; the linear-works window closed with its
    // earthwork button when it comes up; then the answer to "¿Quieres Compensar?".
    void compensa(std::int32_t tipo, const char* pasadas, const char* diferen, const char* esponja, int respuesta,
                  int otra = -1, bool ventana = true) {
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.elegidos[1] = tipo;
        r.textos = {{2, pasadas}, {3, diferen}, {4, esponja}};
        guion.propiedades.push_back(r);
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(respuesta);
        if (otra != -1) guion.cajas.respuestas.push_back(otra);
        guion.cajas.llamadas.clear();
        guion.mensajes.clear();
        if (!ventana) return orden("5193");
        vlm::test::responde<vlm::roads::f_Obra>([](vlm::roads::f_Obra& f) { f.IcoN1[5]->click(); },
                                                [] { orden("5193"); });
    }
};

// All vertices movable: the grade goes down by the same amount at every
// vertex until the fill balances the cut, and the final message says by how much.
TEST_F(Compensacion_Obra, LaRasanteBajaHastaCompensarDesmonteYTerraplen) {
    prepara({-5, kLargo / 2, kLargo + 5});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
    compensa(4, "40", "5", "1", vlm::platform::resp::Yes);
    EXPECT_TRUE(mensaje_visto("¿Quieres Compensar?"));
    EXPECT_EQ(Dibujos.a, planta) << "the plan stays current";
    EXPECT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada) << "the work's values confirmed unchanged: still built";
    const auto y = rasante();
    ASSERT_EQ(y.size(), 3u);
    EXPECT_LT(y[0], z - 0.1);
    for (double v : y) EXPECT_NEAR(v, y[0], 1e-9);
    // The sections boxed at the last grade balance within the difference.
    const auto v = vlm::movimiento::Volumen_Seccion_Tipo(true);
    EXPECT_LT(std::fabs(v.Terraplen - v.Desmonte), 5);
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Compesación:");
    EXPECT_NE(guion.mensajes.back().mensaje.find("Rasante bajada " + S_FM0(z - y[0], 3) + " metros"),
              std::string::npos);
    Busca_Datos1("");
    // The longitudinal drawing's redraw shows the grade at its new height.
    elige(lon);
    Zoom_Ventana(-10, y[0] - 10, kLargo + 10, y[0] + 10);
    pinta();
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    const int px = vlm::Pantalla_X(kLargo / 2);
    auto trazada = [&](double altura) {
        const int py = vlm::Pantalla_Y(altura);
        for (int dy = -1; dy <= 1; ++dy)
            if (im.pixelColor(px, py + dy) != im.pixelColor(px, vlm::Pantalla_Y(altura + 5))) return true;
        return false;
    };
    EXPECT_TRUE(trazada(y[1]));
    EXPECT_FALSE(trazada(z)) << "nothing left at the old grade";
    // The balanced summary is kept in the project record.
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[16].Text,
              "\r\n" + guion.mensajes.back().mensaje.substr(0, guion.mensajes.back().mensaje.find("\r\n\r\nRasante")));
}

// The ends that stay, and the ways the balance stops before moving anything.
TEST_F(Compensacion_Obra, ExtremosFijosYSalidas) {
    prepara({-5, kLargo / 2, kLargo + 5});
    if (HasFatalFailure()) return;
    const auto inicial = rasante();
    // Answered No: nothing moves.
    compensa(4, "40", "5", "1", vlm::platform::resp::No);
    EXPECT_EQ(rasante(), inicial);
    EXPECT_TRUE(guion.mensajes.empty());
    // A difference above what there is: already balanced.
    compensa(4, "40", "1000000", "1", vlm::platform::resp::Yes);
    EXPECT_TRUE(mensaje_visto("Ya está compensado"));
    EXPECT_EQ(rasante(), inicial);
    // With a clearing depth the balance asks to drop it first: No stops,
    // Yes sets it to 0 and goes on.
    Busca_Datos1("");
    auto& t120 = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120];
    t120.Anch_R = 0.3;
    compensa(4, "40", "5", "1", vlm::platform::resp::No);
    EXPECT_TRUE(mensaje_visto("En esta versión no se puede compensar con debroce y se quitará0.3\r\n ¿Quieres continuar?"));
    EXPECT_EQ(rasante(), inicial);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120].Anch_R, 0.3);
    // Both ends fixed: only the middle vertex moves, down.
    compensa(1, "3", "5", "1", vlm::platform::resp::Yes, vlm::platform::resp::Yes);
    EXPECT_TRUE(mensaje_visto("¿Quieres Compensar?"));
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120].Anch_R, 0);
    const auto y = rasante();
    ASSERT_EQ(y.size(), 3u);
    EXPECT_EQ(y[0], inicial[0]);
    EXPECT_EQ(y[2], inicial[2]);
    EXPECT_LT(y[1], inicial[1]);
}

TEST_F(Compensacion_Obra, DosPuntosConLosExtremosFijosNoSeMueven) {
    prepara({-5, kLargo + 5});
    if (HasFatalFailure()) return;
    const auto inicial = rasante();
    compensa(1, "5", "5", "1", vlm::platform::resp::Yes, -1, false);
    EXPECT_TRUE(mensaje_visto("Con dos puntos en la rasante debes dejar al menos un extemos movible"));
    EXPECT_EQ(rasante(), inicial);
}

}  // namespace

namespace {

// The grade line designed in the work's longitudinal drawing with the
// vertical-curve command (its alignment and its final line, each on a layer
// of its own) outlives "Recalcular" of the linear work: both come back with
// their vertices where they were, on their layers.
TEST_F(Secciones_Obra, RecalcularConservaLaRasanteDisenadaEnAlzado) {
    crea_obra();
    const auto& o = vlm::roads::Obra_Actual();
    ASSERT_TRUE(o.Obra_Calculada);
    const std::int32_t eje = o.Numero;
    const std::int32_t lon = dibujo("Rasante Eje " + std::to_string(eje), "LONGITUDINAL");
    ASSERT_GT(lon, 0);
    double zmax = -1e300;
    for (auto* p : secciones(eje)) zmax = std::max(zmax, p->Cb.ZEje);
    const double z = std::round(zmax) + 2;
    elige(lon);
    VArray<std::int32_t> l;
    l.ReDim(3);
    const std::pair<double, double> v[] = {{0, z}, {17, z + 3}, {kLargo, z}};
    for (std::size_t k = 0; k < 3; ++k) {
        Punto_crea("", v[k].first, v[k].second, 0, "", 1);
        l[k + 1] = Dibujo_Actual.Pt.nPtos;
    }
    Pol_crea_Indices(3, l);
    Zoom_Ventana(-5, z - 6, kLargo + 5, z + 8);
    pinta();
    orden("5103");
    vlm::test::responde<vlm::ejes::f_ejeV>([](vlm::ejes::f_ejeV& f) { f.cmdAceptar->click(); },
                                           [&] { clic(*w, 8.5, z + 1.5); });
    // The polylines on each of the two layers, as lists of vertices.
    using Vertices = std::vector<std::pair<double, double>>;
    auto en_capa = [](const char* nombre) {
        std::vector<Vertices> r;
        const auto& d = Dibujo_Actual;
        for (std::int32_t k = 1; k <= d.Cn.NoPoli; ++k) {
            const auto& c = d.Cn.Cn[static_cast<std::size_t>(k)];
            if (c.Capa < 1 || c.Capa > d.Cp.nocap || d.Cp.Capas[static_cast<std::size_t>(c.Capa)].Nombre != nombre) continue;
            Vertices vs;
            for (std::int32_t i = 1; i <= c.nVer; ++i) {
                const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(i)]);
                vs.emplace_back(d.Pt.X[q], d.Pt.Y[q]);
            }
            r.push_back(std::move(vs));
        }
        return r;
    };
    const auto alineacion = en_capa("Rasante_Alineacion"), final = en_capa("Rasante_Final");
    ASSERT_EQ(alineacion.size(), 1u);
    ASSERT_EQ(final.size(), 1u);
    EXPECT_EQ(alineacion[0], (Vertices(std::begin(v), std::end(v))));
    ASSERT_GT(final[0].size(), 3u);

    const std::int32_t planta = planta_del_eje(eje);
    ASSERT_GT(planta, 0);
    elige(planta);
    crea_obra();
    EXPECT_TRUE(mensaje_visto("Se recalculará el Eje " + std::to_string(eje)));
    // The store moved as the sections were cut again.
    elige(dibujo("Rasante Eje " + std::to_string(eje), "LONGITUDINAL"));
    EXPECT_EQ(en_capa("Rasante_Alineacion"), alineacion);
    EXPECT_EQ(en_capa("Rasante_Final"), final);
    // The rebuilt drawing keeps its own eight layers first.
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[2].Nombre, "Rasante Vertical");
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 10);
}

}  // namespace

namespace {

// Sections read from a file before the linear work is made are not the
// work's to throw away in silence: its run asks first, and when declined
// they stay and no set is cut; agreed, the run's sections stand for them.
TEST_F(Secciones_Obra, LaObraLinealPreguntaAntesDeBorrarLosPerfilesLeidos) {
    const std::int32_t plano = Dibujos.a;
    const auto p = carpeta.path() / "leidos.tra";
    std::ofstream(p, std::ios::binary) << "100 -5 20.1 T\r\n100 0 20.4 E\r\n100 5 20.2 T\r\n120 -5 21.0\r\n120 5 21.3\r\n";
    guion.ficheros.push_back(p.string());
    orden("4215");
    auto leidos = [] {
        std::int32_t n = 0;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            n += Dibujos.D[static_cast<std::size_t>(i)].CLASE == "PERFIL" && Dibujos.D[static_cast<std::size_t>(i)].Cb.Xeje == 0;
        return n;
    };
    ASSERT_EQ(leidos(), 2);
    elige(plano);
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    crea_obra();
    EXPECT_TRUE(mensaje_visto("Exiten  2 Perfiles Transversales que se eliminaran"));
    EXPECT_EQ(leidos(), 2);
    EXPECT_EQ(secciones(vlm::roads::Obra_Actual().Numero).size(), 2u);
    elige(plano);
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    crea_obra();
    EXPECT_EQ(leidos(), 0);
    EXPECT_EQ(secciones(vlm::roads::Obra_Actual().Numero).size(), 5u);
}

}  // namespace

namespace {

// The sheets from a format's templates (5409) of a linear work's sections
// 75 m wide, printed by the command that prints the frames of the current
// drawing (1613): each frame's page shows the sections of its sheet, each
// inside its cell, on A2 (a sheet a section) and on A0 (one sheet). A frame
// copied from its template kept no extents of its own, and its page was
// fitted to nothing: a blank page.
TEST_F(Secciones_Obra, LasHojasDeUnFormatoSalenEnElPdfConCadaSeccionEnSuCelda) {
    crea_obra_tecleada(*w, x0 + kLargo / 2, y0, "10", "37.5", "37.5");
    const auto& o = vlm::roads::Obra_Actual();
    ASSERT_EQ(secciones(o.Numero).size(), 5u);
    const struct {
        int formato;  // the templates in name order: A0, A1, A2, A3, A4
        const char* nombre;
        int hojas;
    } casos[] = {{3, "A2", 5}, {1, "A0", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::int32_t plano = planta_del_eje(o.Numero);
        ASSERT_GT(plano, 0);
        elige(plano);
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "Se crearan n planos"
        vlm::Servicio_Guionado::Respuesta_Prop hoja;
        hoja.elegidos[1] = c.formato;
        hoja.elegidos[2] = 12;  // 1/200
        guion.propiedades.push_back(hoja);
        guion.cajas.llamadas.clear();
        orden("5409");
        EXPECT_FALSE(mensaje_visto("Los perfiles no caben"));
        ASSERT_TRUE(mensaje_visto("Se crearan " + std::to_string(c.hojas) + " planos")) << c.nombre;
        ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "PLANOS");
        Haz_Dibujo_Actual();
        // The cells (lower left corners) and the frames (insertion points and
        // their width in metres) of the sheet drawing.
        const auto& P = Dibujo_Actual.Pt;
        struct Punto {
            double x, y, ancho = 0;
        };
        std::vector<Punto> celdas, marcos;
        for (std::int32_t k = 1; k <= P.nPtos; ++k) {
            const std::string& codigo = P.Codigo[k];
            if (codigo.rfind("***", 0) == 0) {
                const std::string bloque = codigo.substr(2, codigo.find('/') - 2);
                const std::int32_t b = dibujo(bloque, "BLOQUE");
                ASSERT_GT(b, 0) << bloque;
                const auto& z = Dibujos.D[static_cast<std::size_t>(b)].Pr.Zm;
                marcos.push_back({P.X[k], P.Y[k], (z.MaxX - z.MinX) * 0.2});
            } else if (codigo.rfind("**", 0) == 0) {
                celdas.push_back({P.X[k], P.Y[k]});
            }
        }
        ASSERT_EQ(celdas.size(), 5u);
        ASSERT_EQ(static_cast<int>(marcos.size()), c.hojas);
        // Cells 1.1 times as wide as the widest section (its points and
        // texts), and as tall as a column's step (a single row: from y 0).
        double maxW = 0;
        for (const auto* r : secciones(o.Numero)) {
            const Entidades_Ref e = r->Entidades();
            double a = 1e300, b = -1e300;
            for (std::int32_t k = 1; k <= e.Pt.nPtos; ++k) a = std::min(a, e.Pt.X[k]), b = std::max(b, e.Pt.X[k]);
            for (std::int32_t k = 1; k <= e.TeX.NoTex; ++k)
                a = std::min(a, e.TeX.TeX[k].X1), b = std::max(b, e.TeX.TeX[k].X1);
            maxW = std::max(maxW, b - a);
        }
        const double cw = 1.1 * maxW;
        double ch = -celdas[0].y;
        for (std::size_t i = 0; i + 1 < celdas.size(); ++i)
            if (celdas[i + 1].y < celdas[i].y - 1e-6) ch = std::min(ch, celdas[i].y - celdas[i + 1].y);
        ASSERT_GT(maxW, 75 - 1e-6);

        const std::string pdf = (carpeta.path() / (std::string("hojas_") + c.nombre + ".pdf")).string();
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres imprimirlos?"
        guion.ficheros.push_back(pdf);
        orden("1613");
        // With more than one frame the first page is the overview.
        const int primera = c.hojas > 1 ? 2 : 1;
        int vistas = 0;
        for (std::size_t m = 0; m < marcos.size(); ++m) {
            const int pagina = primera + static_cast<int>(m);
            const std::string pgm = vlm::test::salida_de_programa(
                {"pdftoppm", "-r", "40", "-gray", "-f", std::to_string(pagina), "-l", std::to_string(pagina), pdf});
            const QImage img = QImage::fromData(QByteArray(pgm.data(), static_cast<qsizetype>(pgm.size())));
            ASSERT_FALSE(img.isNull()) << "page " << pagina;
            const Punto& f = marcos[m];
            // The page spans the frame's width from its insertion point, which
            // stands at the page's lower left corner.
            const double px_m = img.width() / f.ancho;
            auto tinta = [&](double xa, double ya, double xb, double yb) {
                const int a = std::max(0, static_cast<int>((xa - f.x) * px_m));
                const int b = std::min(img.width() - 1, static_cast<int>((xb - f.x) * px_m));
                const int t = std::max(0, static_cast<int>(img.height() - (yb - f.y) * px_m));
                const int u = std::min(img.height() - 1, static_cast<int>(img.height() - (ya - f.y) * px_m));
                int n = 0;
                for (int y = t; y <= u; ++y)
                    for (int x = a; x <= b; ++x) n += qGray(img.pixel(x, y)) < 230;
                return n;
            };
            const double alto_m = img.height() / px_m;
            for (const Punto& p : celdas) {
                if (p.x + 5 < f.x || p.x + cw - 5 > f.x + f.ancho || p.y < f.y || p.y + ch > f.y + alto_m) continue;
                ++vistas;
                SCOPED_TRACE("cell at " + std::to_string(p.x) + ", " + std::to_string(p.y));
                // The section in its cell: its middle third holds the
                // section's line and grid, and so does each side's third.
                for (int t = 0; t < 3; ++t) {
                    EXPECT_GT(tinta(p.x + cw * t / 3, p.y + 1, p.x + cw * (t + 1) / 3, p.y + ch - 1), 20)
                        << "third " << t;
                }
            }
        }
        EXPECT_EQ(vistas, 5) << "every section on the page of its frame";
    }
}

}  // namespace

namespace {

// The section of the current axis at a chainage, its store index.
std::int32_t seccion_en(double pk) {
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        const auto& s = Dibujos.D[static_cast<std::size_t>(i)];
        if (s.CLASE == "PERFIL" && s.Cb.CLASE == vlm::roads::Obra_Actual().Numero && std::abs(s.Cb.Pk - pk) < 1e-6)
            return i;
    }
    return 0;
}

struct Carretera_del_Tutorial : Obra_Lineal_Fixture {
    Carretera_del_Tutorial() : Obra_Lineal_Fixture("Carretera/Carretera 00 - Terreno.vel") {}
    // The linear work on the example's axis as the tutorial types it (a
    // section every 20 m, 30 m to each side): the section at chainage 200
    // and its terrain line as the work cut it.
    // The middle of the first stretch of the example's axis, where a click picks it.
    static void medio_del_eje(double& x, double& y) {
        std::int32_t eje = 0;
        for (std::int32_t p = 1; p <= Dibujo_Actual.Cn.NoPoli; ++p)
            if (Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)].Ver.UBound() >= 0 &&
                Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)].Ver[0] == -3001)
                eje = p;
        ASSERT_GT(eje, 0);
        const auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(eje)];
        const auto& P = Dibujo_Actual.Pt;
        const auto a = static_cast<std::size_t>(c.Ver[1]), b = static_cast<std::size_t>(c.Ver[2]);
        x = (P.X[a] + P.X[b]) / 2, y = (P.Y[a] + P.Y[b]) / 2;
    }
    void obra_del_tutorial(std::int32_t& s200, std::vector<std::pair<double, double>>& terreno) {
        double x = 0, y = 0;
        medio_del_eje(x, y);
        if (HasFatalFailure()) return;
        crea_obra_tecleada(*w, x, y, "20", "30", "30");
        ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
        s200 = seccion_en(200);
        ASSERT_GT(s200, 0);
        const auto& e = Dibujos.D[static_cast<std::size_t>(s200)].Entidades();
        const auto& c = e.Cn.Cn[1];
        for (std::int32_t k = 1; k <= c.Ver.UBound(); ++k) {
            const auto i = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)]);
            terreno.push_back({e.Pt.X[i], e.Pt.Y[i]});
        }
    }
};

// Area of a closed ring by the surveyor's formula.
double area_anillo(const std::vector<std::pair<double, double>>& r) {
    double s = 0;
    for (std::size_t k = 0; k < r.size(); ++k) {
        const auto& a = r[k];
        const auto& b = r[(k + 1) % r.size()];
        s += a.first * b.second - b.first * a.second;
    }
    return std::abs(s) / 2;
}

// The topsoil area the volume listing of "Volúmenes Eje 1" gives at chainage
// 0+200 (its row's fields: Nº, P.K., Distancia, then that area), and that row
// with what follows it; a failure when there is no such drawing or row.
void vegetal_a_los_200(std::string& vegetal, std::string& fila) {
    std::int32_t v = 0;
    for (std::int32_t i = 1; i <= Dibujos.N && v == 0; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == "Volúmenes Eje 1") v = i;
    ASSERT_GT(v, 0);
    const std::string& ot = Dibujos.D[static_cast<std::size_t>(v)].OT;
    const auto f = ot.find("  0+200 ");
    ASSERT_NE(f, std::string::npos);
    std::istringstream campos(ot.substr(f, ot.find('\n', f) - f));
    std::string pk, distancia;
    campos >> pk >> distancia >> vegetal;
    fila = ot.substr(f, 120);
}

}  // namespace

// The tutorial's road boxed as its guide says: the linear work on the
// example's axis (a section every 20 m, 30 m to each side), then 5113 with
// the gallery's "Camino rural". The topsoil strip of a section is the area
// between its terrain and the line lowered by the clearing depth between the
// two slope ends; the section's area block and the volume listing both give
// that area.
TEST_F(Carretera_del_Tutorial, ElDesbroceDeUnaSeccionEsElMismoEnSuCajetinYEnElListado) {
    std::vector<std::pair<double, double>> terreno;
    std::int32_t s200 = 0;
    obra_del_tutorial(s200, terreno);
    if (HasFatalFailure()) return;
    const double b = vlm::secciones::Desbroce_Profundidad();
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            ASSERT_TRUE(a_la_vista(f.FraSeccTipo));
            f.Combo1_1->lineEdit()->selectAll();
            QTest::keyClicks(f.Combo1_1->lineEdit(), "Secciones Tipo/Camino rural.vel");
            vlm::test::clic(f.IcoN1[5]);
        },
        [] { orden("5113"); });
    elige(seccion_en(200));
    const auto& d = Dibujo_Actual;
    auto punto = [&](const udt_Conexion& c, std::int32_t k) {
        const auto i = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)]);
        return std::pair{d.Pt.X[i], d.Pt.Y[i]};
    };
    auto suelo = [&](double x) {
        for (std::size_t k = 0; k + 1 < terreno.size(); ++k) {
            const auto [x0, y0] = terreno[k];
            const auto [x1, y1] = terreno[k + 1];
            if (x >= x0 && x <= x1 && x1 > x0) return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
        }
        return std::nan("");
    };
    // The lowered line, polyline 1: its "Dsbr" vertices b under the terrain
    // between the two slope ends (the vertices either side of them), which lie
    // on the terrain.
    const auto& c1 = d.Cn.Cn[1];
    std::int32_t primero = 0, ultimo = 0;
    for (std::int32_t k = 1; k <= c1.Ver.UBound(); ++k)
        if (std::string(d.Pt.Codigo[static_cast<std::size_t>(c1.Ver[static_cast<std::size_t>(k)])]) == "Dsbr") {
            if (primero == 0) primero = k;
            ultimo = k;
        }
    ASSERT_GT(primero, 1);
    ASSERT_LT(ultimo, c1.Ver.UBound());
    const auto izq = punto(c1, primero - 1), dch = punto(c1, ultimo + 1);
    EXPECT_NEAR(izq.second, suelo(izq.first), 1e-9);
    EXPECT_NEAR(dch.second, suelo(dch.first), 1e-9);
    ASSERT_EQ(b, 0.3) << "the clearing depth when nothing else is set";
    for (std::int32_t k = primero; k <= ultimo; ++k) {
        const auto [x, y] = punto(c1, k);
        for (const auto& t : terreno) {
            if (t.first == x) {
                EXPECT_NEAR(y, t.second - b, 1e-9) << "lowered vertex at offset " << x;
            }
        }
    }
    // The strip: over the terrain from the left end to the right one, back
    // along the lowered line.
    std::vector<std::pair<double, double>> franja;
    for (const auto& p : terreno)
        if (p.first > izq.first && p.first < dch.first) franja.push_back(p);
    franja.insert(franja.begin(), izq);
    franja.push_back(dch);
    for (std::int32_t k = ultimo; k >= primero; --k) franja.push_back(punto(c1, k));
    const double esperada = area_anillo(franja);
    // Worked by hand from the section's figures: 0.3 m over the 6.67 m
    // between the slope ends less the two edges, about 2.0 m2.
    EXPECT_NEAR(esperada, 2.0, 0.05);
    // The strip drawn (type -63) runs over the terrain: each vertex above the
    // lowered line lies on it.
    std::int32_t poligono = 0;
    for (std::int32_t p = 1; p <= d.Cn.NoPoli && poligono == 0; ++p)
        if (d.Cn.Cn[static_cast<std::size_t>(p)].Ver.UBound() >= 0 && d.Cn.Cn[static_cast<std::size_t>(p)].Ver[0] == -63)
            poligono = p;
    ASSERT_GT(poligono, 0);
    const auto& cp = d.Cn.Cn[static_cast<std::size_t>(poligono)];
    const std::int32_t m = ultimo - primero + 1;
    ASSERT_EQ(cp.Ver.UBound(), 2 * m + 3);
    for (std::int32_t k = 1; k <= m + 2; ++k) {
        const auto [x, y] = punto(cp, k);
        EXPECT_NEAR(y, suelo(x), 1e-9) << "vertex " << k << " of the strip at offset " << x;
    }
    const std::string caja = S_FM0(esperada, 2, 7);
    bool vista = false;
    for (std::int32_t t = 1; t <= d.TeX.NoTex; ++t)
        vista = vista || d.TeX.TeX[static_cast<std::size_t>(t)].Text == "Sup.T.Veg.=" + caja + " m2";
    EXPECT_TRUE(vista) << "no \"Sup.T.Veg.=" << caja << " m2\" in the section's area block";
    std::string vegetal, fila;
    ASSERT_NO_FATAL_FAILURE(vegetal_a_los_200(vegetal, fila));
    EXPECT_EQ(vegetal, S_FM0(esperada, 2)) << fila;
}

// The clearing depth typed into the earthwork window's "Altura Desbroce":
// a depth out of 0 to 2 m reads "0.00" at once, Cancel keeps the stored
// depth, and "Cubicar" with 0.50 lowers the section's topsoil line 0.50 m
// under its terrain and lists the strip it leaves: 0.50 m over the 6.67 m
// between the slope ends, about 3.3 m2 (0.3 m gave 2.0).
TEST_F(Carretera_del_Tutorial, LaAlturaDeDesbroceTecleadaEnLaObraEsLaQueCubica) {
    std::vector<std::pair<double, double>> terreno;
    std::int32_t s200 = 0;
    obra_del_tutorial(s200, terreno);
    if (HasFatalFailure()) return;
    const std::string ajuste_antes = R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Desbroce", std::string_view("-"));
    const std::int32_t dibujos_antes = Dibujos.N;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            ASSERT_NE(f.txtDesbroc, nullptr);
            // The boxes check what was typed as the focus leaves them, which only the active
            // window's boxes see: the window the user types into is the active one.
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            EXPECT_TRUE(a_la_vista(f.txtDesbroc));
            EXPECT_EQ(f.txtDesbroc->text().toStdString(), "0.30");
            // With its options group the window still fits the program's default screen.
            EXPECT_LE(f.sizeHint().height(), 700);
            EXPECT_LE(f.sizeHint().width(), 1024);
            f.txtDesbroc->selectAll();
            QTest::keyClicks(f.txtDesbroc, "3");
            EXPECT_EQ(f.txtDesbroc->text().toStdString(), "0.00") << "a depth above 2 m";
            f.txtDesbroc->selectAll();
            QTest::keyClicks(f.txtDesbroc, "0.50");
            // Left with -35, the superelevation reads its bound, 20 %.
            f.Text1[0]->setFocus();
            f.Text1[0]->selectAll();
            QTest::keyClicks(f.Text1[0], "-35");
            f.txtTalud[3]->setFocus();
            EXPECT_EQ(f.Text1[0]->text().toStdString(), "20.00");
            // A slope that is not "H/V": its message, then "1/2" (fill boxes too).
            guion.cajas.llamadas.clear();
            f.txtTalud[3]->selectAll();
            QTest::keyClicks(f.txtTalud[3], "1-2");
            f.txtDesbroc->setFocus();
            EXPECT_EQ(f.txtTalud[3]->text().toStdString(), "1/2");
            EXPECT_EQ(guion.cajas.llamadas.size(), 1u) << "the slope's message";
            // Without superelevation its values are closed.
            ASSERT_TRUE(f.chkPerslte->isChecked());
            f.chkPerslte->setFocus();
            QTest::keyClick(f.chkPerslte, Qt::Key_Space);
            ASSERT_FALSE(f.chkPerslte->isChecked());
            for (auto* e : f.Text1) EXPECT_FALSE(e->isEnabled());
            EXPECT_FALSE(f.ChkSobreAn->isEnabled());
            f.IcoN1[6]->click();
        },
        [] { orden("5113"); });
    EXPECT_EQ(vlm::secciones::Desbroce_Profundidad(), 0.3) << "Cancel stored the typed depth";
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Desbroce", std::string_view("-")), ajuste_antes);
    EXPECT_EQ(Dibujos.N, dibujos_antes);

    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            f.Combo1_1->lineEdit()->selectAll();
            QTest::keyClicks(f.Combo1_1->lineEdit(), "Secciones Tipo/Camino rural.vel");
            f.txtDesbroc->selectAll();
            QTest::keyClicks(f.txtDesbroc, "0.50");
            f.IcoN1[5]->click();
        },
        [] { orden("5113"); });
    EXPECT_EQ(vlm::secciones::Desbroce_Profundidad(), 0.5);
    EXPECT_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Desbroce", std::string_view("0"))), 0.5);
    elige(seccion_en(200));
    const auto& d = Dibujo_Actual;
    auto punto = [&](const udt_Conexion& c, std::int32_t k) {
        const auto i = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)]);
        return std::pair{d.Pt.X[i], d.Pt.Y[i]};
    };
    const auto& c1 = d.Cn.Cn[1];
    std::int32_t primero = 0, ultimo = 0;
    for (std::int32_t k = 1; k <= c1.Ver.UBound(); ++k)
        if (std::string(d.Pt.Codigo[static_cast<std::size_t>(c1.Ver[static_cast<std::size_t>(k)])]) == "Dsbr") {
            if (primero == 0) primero = k;
            ultimo = k;
        }
    ASSERT_GT(primero, 1);
    ASSERT_LT(ultimo, c1.Ver.UBound());
    int bajados = 0;
    for (std::int32_t k = primero; k <= ultimo; ++k) {
        const auto [x, y] = punto(c1, k);
        for (const auto& t : terreno)
            if (t.first == x) {
                EXPECT_NEAR(y, t.second - 0.5, 1e-9) << "lowered vertex at offset " << x;
                ++bajados;
            }
    }
    EXPECT_GT(bajados, 0);
    const auto izq = punto(c1, primero - 1), dch = punto(c1, ultimo + 1);
    std::vector<std::pair<double, double>> franja;
    for (const auto& p : terreno)
        if (p.first > izq.first && p.first < dch.first) franja.push_back(p);
    franja.insert(franja.begin(), izq);
    franja.push_back(dch);
    for (std::int32_t k = ultimo; k >= primero; --k) franja.push_back(punto(c1, k));
    const double esperada = area_anillo(franja);
    EXPECT_NEAR(esperada, 0.5 * 6.67, 0.1);
    std::string vegetal, fila;
    ASSERT_NO_FATAL_FAILURE(vegetal_a_los_200(vegetal, fila));
    EXPECT_EQ(vegetal, S_FM0(esperada, 2)) << fila;
}

// The label height of the cross-section sheets typed into the work window's
// "Altura Rotulac" (its presentation group) is the height of the area block
// the earthworks write on each section: 0.35 gives texts 0.35 of those 1.00
// gives.
TEST_F(Carretera_del_Tutorial, LaAlturaDeRotulacionDeLosPerfilesTecleadaEsLaDeSusTextos) {
    const std::int32_t planta = Dibujos.a;
    double x = 0, y = 0;
    medio_del_eje(x, y);
    if (HasFatalFailure()) return;
    // The height of the section's "Sup.T.Veg.=" text after a run with the sheets' height typed.
    auto altura_con = [&](const char* h) {
        elige(planta);
        orden("5106");
        vlm::test::responde<vlm::roads::f_Obra>(
            [&](vlm::roads::f_Obra& f) {
                ASSERT_NE(f.txtHtra, nullptr);
                EXPECT_TRUE(a_la_vista(f.txtHtra));
                for (auto [k, t] : {std::pair{0, "20"}, std::pair{2, "30"}, std::pair{3, "30"}}) {
                    f.txtGeo[static_cast<std::size_t>(k)]->selectAll();
                    QTest::keyClicks(f.txtGeo[static_cast<std::size_t>(k)], t);
                }
                f.txtHtra->selectAll();
                QTest::keyClicks(f.txtHtra, h);
                f.IcoN1[9]->click();
            },
            [&] { clic(*w, x, y); });
        vlm::test::responde<vlm::roads::f_Obra>(
            [&](vlm::roads::f_Obra& f) {
                EXPECT_EQ(f.txtHtra->text().toStdString(), S_FM0(S_Val(h), 2)) << "the height as stored";
                f.Combo1_1->lineEdit()->selectAll();
                QTest::keyClicks(f.Combo1_1->lineEdit(), "Secciones Tipo/Camino rural.vel");
                f.IcoN1[5]->click();
            },
            [] { orden("5113"); });
        const std::int32_t s = seccion_en(200);
        if (s == 0) return -1.0;
        const auto& e = Dibujos.D[static_cast<std::size_t>(s)].Entidades();
        for (std::int32_t t = 1; t <= e.TeX.NoTex; ++t)
            if (e.TeX.TeX[static_cast<std::size_t>(t)].Text.starts_with("Sup.T.Veg.="))
                return static_cast<double>(e.TeX.TeX[static_cast<std::size_t>(t)].Alto);
        return -1.0;
    };
    const double uno = altura_con("1.00");
    ASSERT_GT(uno, 0);
    EXPECT_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Seccion Tipo", "AlturaR", std::string_view("0"))), 1);
    const double otra = altura_con("0.35");
    EXPECT_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Seccion Tipo", "AlturaR", std::string_view("0"))), 0.35);
    EXPECT_NEAR(otra, 0.35 * uno, 1e-6);
}
