// Where the linear work puts its stations and what it names their sections,
// on open and closed axes typed as polylines, near the origin of the survey
// and far from it: a station at every multiple of the interval typed into
// the linear-works window, straights and curves alike; the last station at
// the end of the axis; a curve that does not fit named in the status line.
// Chainages are worked here from the vertices (the axis worked by hand of
// the linear-work tests).
#include <QLabel>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <locale>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/core/util/textos_valor.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/edicion_triangulos.h"
#include "common/texto.h"

namespace {

// A vertex of an axis: its place and its point's code.
struct Vertice {
    double x, y;
    std::string codigo;
};

struct Estaciones_Eje : Obra_Lineal_Fixture {
    // The sweep builds some fifty works.
    Estaciones_Eje() : Obra_Lineal_Fixture("Plataforma 01.vel", 300) {}

    // A plan of its own whose terrain, a tilted plane of two triangles,
    // lies under an axis placed at (x0, y0) + [0, 600]².
    void planta(const std::string& nombre, double x0, double y0) {
        vlm::roads::Obra_Reinicia();
        vlm::roads::Ejes_Olvida();
        M_Añade_planta(nombre, false);
        const double c[4][2] = {{-100, -100}, {700, -100}, {700, 700}, {-100, 700}};
        for (const auto& q : c)
            Ptos_crea_uno_NXYZC("", x0 + q[0], y0 + q[1], 100 + 0.01 * q[0] + 0.02 * q[1], "", 0);
        MDT_crear_triangulo(1, 2, 3, true);
        MDT_crear_triangulo(1, 3, 4, true);
        ASSERT_TRUE(cota_del_terreno(x0 + 300, y0 + 300).has_value());
    }
    // The vertices, moved by (x0, y0), as an alignment polyline on layer 1,
    // back to the first when `cerrado`; the view on it, drawn by its redraw.
    void pon_eje(const std::vector<Vertice>& v, bool cerrado, double x0, double y0) {
        auto& d = Dibujo_Actual;
        d.Cp.nocap = std::max(d.Cp.nocap, 1);
        d.Cp.Capas.ReDimPreserve(d.Cp.nocap);
        const auto n = static_cast<std::int32_t>(v.size());
        VArray<std::int32_t> l;
        l.ReDim(n + (cerrado ? 1 : 0));
        for (std::int32_t i = 0; i < n; ++i) {
            const auto& p = v[static_cast<std::size_t>(i)];
            Punto_crea("", x0 + p.x, y0 + p.y, 0, p.codigo, 1);
            l[static_cast<std::size_t>(i + 1)] = d.Pt.nPtos;
        }
        if (cerrado) l[static_cast<std::size_t>(n + 1)] = l[1];
        Pol_crea_Indices(n + (cerrado ? 1 : 0), l);
        d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Ver[0] = -3200;
        d.Pols.DibujaPol = 1;
        d.Cp.Capas[1].activa = VTrue;
        Zoom_Ventana(x0 - 100, y0 - 100, x0 + 700, y0 + 700);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
    }
    // The linear work on that axis (5106), picked on the middle of its
    // second leg, with the interval typed into its window.
    void obra(const std::vector<Vertice>& v, double x0, double y0, const std::string& intervalo) {
        crea_obra_tecleada(*w, x0 + (v[1].x + v[2].x) / 2, y0 + (v[1].y + v[2].y) / 2, intervalo.c_str(), "8", "6");
        ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
    }
};

// A number as written in the test, whatever the program's locale.
double numero(const char* t) {
    double v = 0;
    std::from_chars(t, t + std::strlen(t), v);
    return v;
}

// The hand-worked axis of vertices with plain arcs or clothoid curves
// ("R=", "L=" in their codes), chainage 0 at the first vertex; a closed
// axis without a curve at its first vertex is the open one that comes back.
Eje_a_Mano a_mano(std::vector<Vertice> v, bool cerrado) {
    if (cerrado) v.push_back(v.front());
    std::vector<Vertice_Mano> m;
    for (const auto& p : v) {
        double R = 0, L = 0;
        for (const auto* c = p.codigo.c_str(); *c; ++c) {
            if (c[0] == 'R' && c[1] == '=') R = numero(c + 2);
            if (c[0] == 'L' && c[1] == '=') L = numero(c + 2);
        }
        m.push_back({p.x, p.y, R, L});
    }
    return Eje_a_Mano(m);
}

std::string nombre_pk(double pk) {
    std::int16_t ancho = 0;
    return PK_a_Texto(pk, ancho);
}

const double pi = std::numbers::pi;

// The closed axis of four legs whose first vertex has no curve: 200, 300,
// 200 and 300 m, each turn a right angle to the left, R 100 at V2 and R 50
// at V3 and V4. Its length is the legs less the tangents plus the arcs:
// 1000 - 2 (100 + 50 + 50) + (100 + 50 + 50) pi / 2 = 600 + 100 pi.
const std::vector<Vertice> kCerrado{{100, 100, "EJE"}, {300, 100, "EJE R=100"}, {300, 400, "EJE R=50"},
                                    {100, 400, "EJE R=50"}};

}  // namespace

// The closed axis goes to its end: the last station, the singular list's
// FINAL and the last section stand at 600 + 100 pi, as they do on an open
// axis, and the volumes reach it.
TEST_F(Estaciones_Eje, UnEjeCerradoSinCurvaEnSuPrimerVerticeLlegaASuFinal) {
    planta("Cerrado", 0, 0);
    pon_eje(kCerrado, true, 0, 0);
    obra(kCerrado, 0, 0, "20");
    const auto& o = vlm::roads::Obra_Actual();
    const double fin = 600 + 100 * pi;
    EXPECT_NEAR(o.PK_Final, fin, 1e-9);
    ASSERT_FALSE(o.Eje.empty());
    EXPECT_NEAR(o.Eje.back().Eje_PK, fin, 1e-9);
    EXPECT_EQ(o.Eje.back().Eje_Rotulo, "FINAL");
    // Back at the first vertex, heading along the last leg (south).
    EXPECT_NEAR(o.Eje.back().Eje_X, 100, 1e-9);
    EXPECT_NEAR(o.Eje.back().Eje_Y, 100, 1e-9);
    ASSERT_FALSE(o.Sing_PK.empty());
    EXPECT_EQ(o.Sing_Rotulo.back(), "FINAL");
    EXPECT_NEAR(o.Sing_PK.back(), fin, 1e-9);
    const auto s = secciones_del_eje(o.Numero);
    ASSERT_FALSE(s.empty());
    EXPECT_NEAR(s.back()->Cb.Pk, fin, 1e-9);
    EXPECT_EQ(s.back()->Nombre, nombre_pk(fin) + " (FINAL)");
    EXPECT_NEAR(s.back()->Cb.Xeje, 100, 1e-6);
    EXPECT_NEAR(s.back()->Cb.Yeje, 100, 1e-6);
    // The stations before it: every 20 m up to 900, then none until the end.
    EXPECT_NEAR(s[s.size() - 2]->Cb.Pk, 900, 1e-9);

    // The earthworks (5113, a shipped typical section typed into its window)
    // reach the end: the document's last row is the end section with the
    // volume of the last 14.159 m, its length the axis's.
    std::int32_t plano = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == "PLANTA" && Dibujos.D[static_cast<std::size_t>(i)].Nombre == "Cerrado")
            plano = i;
    ASSERT_GT(plano, 0);
    M_Dibujo_Pon(plano, true);
    pinta();
    vlm::test::responde<vlm::roads::f_Obra>(
        [](vlm::roads::f_Obra& f) {
            f.Combo1_1->lineEdit()->selectAll();
            QTest::keyClicks(f.Combo1_1->lineEdit(), "Secciones Tipo/Camino rural.vel");
            f.IcoN1[5]->click();
        },
        [] { orden("5113"); });
    const std::string titulo = "Volúmenes Eje " + std::to_string(o.Numero);
    std::string t;
    for (std::int32_t i = Dibujos.N; i >= 1 && t.empty(); --i)
        if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == titulo) t = Dibujos.D[static_cast<std::size_t>(i)].OT;
    ASSERT_FALSE(t.empty()) << titulo;
    const auto v = secciones_del_eje(o.Numero);
    EXPECT_NE(t.find("Longitud = 914.16m  Perfiles = " + std::to_string(v.size())), std::string::npos) << t;
    const std::string fila = " " + std::to_string(v.size()) + "     0+914.159     14.16 ";
    const auto f = t.find(fila);
    ASSERT_NE(f, std::string::npos) << t;
    std::istringstream in(t.substr(f + fila.size()));
    in.imbue(std::locale::classic());
    // The areas of topsoil, cut and fill, then their volumes.
    double vegetal = 0, desmonte = 0, terraplen = 0, v_vegetal = 0, v_desmonte = 0, v_terraplen = 0;
    in >> vegetal >> desmonte >> terraplen >> v_vegetal >> v_desmonte >> v_terraplen;
    EXPECT_NEAR(desmonte, v.back()->Cb.Desmonte, 0.0051);
    EXPECT_NEAR(terraplen, v.back()->Cb.Terraplen, 0.0051);
    const auto& a = v[v.size() - 2]->Cb;
    const auto& b = v.back()->Cb;
    // Average end areas, the areas as the listing prints them (to 0.01 m2).
    auto r2 = [](double x) { return std::round(x * 100) / 100; };
    EXPECT_NEAR(v_desmonte, (r2(a.Desmonte) + r2(b.Desmonte)) / 2 * (fin - 900), 0.0006);
    EXPECT_NEAR(v_terraplen, (r2(a.Terraplen) + r2(b.Terraplen)) / 2 * (fin - 900), 0.0006);
    EXPECT_GT(v_desmonte + v_terraplen, 0);
}

// A curve at the first vertex of a closed axis that its first leg cannot
// hold with the next vertex's curve (the leg 2 mm short of both tangents)
// is refused as every other curve that does not fit: the marker and the
// status line name the vertex, and the axis takes it as a plain angle point.
TEST_F(Estaciones_Eje, UnaCurvaQueNoCabeEnElPrimerVerticeDeUnEjeCerradoSeNombra) {
    // V2 moved 3 mm back: the leg V1-V2 is 199.997 m, the tangents are
    // 100 (a right angle at V1) and 100 tan(d / 2) at V2, d = pi / 2 less
    // atan(0.003 / 300), that is 99.999 m: 2 mm too many.
    std::vector<Vertice> v = kCerrado;
    v[0].codigo = "EJE R=100";
    v[1].x = 299.997;
    const double d2 = pi / 2 - std::atan(0.003 / 300), T1 = 100, T2 = 100 * std::tan(d2 / 2);
    ASSERT_NEAR(T1 + T2 - 199.997, 0.002, 1e-5);
    planta("Cerrado", 0, 0);
    pon_eje(v, true, 0, 0);
    EXPECT_EQ(w->LabXYZ[0]->text().toStdString(), "La curva no cabe en el vértice V-1");
    obra(v, 0, 0, "20");
    auto sin_v1 = v;
    sin_v1[0].codigo = "EJE";
    const Eje_a_Mano a = a_mano(sin_v1, true);
    const auto& o = vlm::roads::Obra_Actual();
    EXPECT_NEAR(o.PK_Final, a.final(), 1e-6);
    const auto s = secciones_del_eje(o.Numero);
    ASSERT_FALSE(s.empty());
    EXPECT_NEAR(s.front()->Cb.Pk, 0, 1e-12);
    EXPECT_NEAR(s.front()->Cb.Xeje, 100, 1e-6);
    EXPECT_NEAR(s.back()->Cb.Pk, a.final(), 1e-6);
}

// The interval typed into the window, swept from just over 1 m to 50 m,
// whole and not (1 m or less the window refuses): over an open axis with a clothoid curve and a plain arc, the closed
// axis above, a closed one with clothoid curves, and the closed one whose
// curves at V1 and V2 fill its first leg, every section stands at a
// multiple of the interval, at a singular point of a curve or at an end,
// and every multiple of the interval has its section.
TEST_F(Estaciones_Eje, CadaMultiploDelIntervaloTieneSuSeccionEnRectasYCurvas) {
    struct Forma {
        const char* nombre;
        std::vector<Vertice> v;
        bool cerrado;
        double fin;                 // its length, worked by hand
        std::vector<double> sing;  // its singular points
    };
    std::vector<Forma> formas;
    {
        const std::vector<Vertice> v{{50, 50, "EJE"}, {170, 60, "EJE R=60 L=30"}, {250, 160, "EJE R=80"}, {380, 170, ""}};
        const auto a = a_mano(v, false);
        formas.push_back({"open with a clothoid curve", v, false, a.final(), a.singulares()});
    }
    {
        const auto a = a_mano(kCerrado, true);
        formas.push_back({"closed, no curve at V1", kCerrado, true, a.final(), a.singulares()});
        EXPECT_NEAR(a.final(), 600 + 100 * pi, 1e-9);
    }
    {
        const std::vector<Vertice> v{{100, 100, "EJE"}, {500, 100, "EJE R=120 L=40"}, {500, 450, "EJE R=90 L=25"},
                                     {100, 450, "EJE R=70"}};
        const auto a = a_mano(v, true);
        formas.push_back({"closed with clothoid curves", v, true, a.final(), a.singulares()});
    }
    {
        // No curve at V4 nor V1: the closing leg, 7 m, is shorter than most
        // of the intervals.
        const std::vector<Vertice> v{{100, 100, "EJE"}, {300, 100, "EJE R=50"}, {300, 300, "EJE R=50"}, {100, 107, "EJE"}};
        const auto a = a_mano(v, true);
        formas.push_back({"closed, a closing leg of 7 m", v, true, a.final(), a.singulares()});
    }
    {
        // R 100 at V1 and V2 fill the leg V1-V2; the axis starts at the end
        // of V1's curve: arcs of R pi / 2, straights of 150, 100 and 150 m.
        const std::vector<Vertice> v{{100, 100, "EJE R=100"}, {300, 100, "EJE R=100"}, {300, 400, "EJE R=50"},
                                     {100, 400, "EJE R=50"}};
        const double a100 = 100 * pi / 2, a50 = 50 * pi / 2;
        formas.push_back({"closed, curves filling the first leg", v, true, 2 * a100 + 400 + 2 * a50,
                          {0, a100, a100 + 150, a100 + 150 + a50, a100 + 250 + a50, a100 + 250 + 2 * a50,
                           a100 + 400 + 2 * a50}});
    }
    const char* intervalos[] = {"1.001", "1.5", "2.5", "3.7", "7", "10", "10.5", "12.75", "20", "33.3", "47.9", "50"};
    int n = 0;
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        for (const char* t : intervalos) {
            SCOPED_TRACE(std::string("interval ") + t);
            planta("Forma " + std::to_string(++n), 0, 0);
            if (HasFatalFailure()) return;
            pon_eje(f.v, f.cerrado, 0, 0);
            obra(f.v, 0, 0, t);
            if (HasFatalFailure()) return;
            const double I = numero(t);
            const auto& o = vlm::roads::Obra_Actual();
            EXPECT_NEAR(o.PK_Final, f.fin, 1e-6);
            std::vector<double> esperadas = f.sing;
            esperadas.push_back(0);
            esperadas.push_back(f.fin);
            for (int k = 1; k * I < f.fin - 1e-6; ++k) esperadas.push_back(k * I);
            const auto s = secciones_del_eje(o.Numero);
            std::vector<double> pk;
            for (const auto* q : s) pk.push_back(q->Cb.Pk);
            for (std::size_t i = 0; i < pk.size(); ++i) {
                const bool esperada = std::any_of(esperadas.begin(), esperadas.end(),
                                                  [&](double e) { return std::fabs(e - pk[i]) < 1e-6; });
                EXPECT_TRUE(esperada) << "a section at " << pk[i];
                if (i > 0) {
                    EXPECT_GT(pk[i], pk[i - 1] + 1e-6) << "sections in order, one per chainage";
                }
            }
            // A multiple within the printed millimetre of a singular point
            // or of the end is that point's section.
            std::vector<double> propias = f.sing;
            propias.push_back(f.fin);
            for (int k = 0; k * I < f.fin + 1e-6; ++k) {
                const bool en_propia = std::any_of(propias.begin(), propias.end(), [&](double e) {
                    return std::fabs(e - k * I) <= 0.001 &&
                           std::any_of(pk.begin(), pk.end(), [&](double p) { return std::fabs(p - e) < 1e-6; });
                });
                const bool hay = en_propia ||
                    std::any_of(pk.begin(), pk.end(), [&](double p) { return std::fabs(p - k * I) < 1e-6; });
                EXPECT_TRUE(hay) << "no section at " << k * I;
            }
            EXPECT_NEAR(pk.back(), f.fin, 1e-6);
        }
    }
}

// The names of the sections do not depend on how far from the survey's
// origin the axis lies: the same axis near (0, 0) and at X 700 000,
// Y 4 400 000 gives the same list of names. A curve that starts at the start
// of the axis, or within a millimetre of it, open or closed, meets it there:
// one section at 0, named by the curve ("0+000 (-TE Izda)").
TEST_F(Estaciones_Eje, LosNombresDeLasSeccionesNoDependenDeLasCoordenadas) {
    struct Caso {
        const char* nombre;
        std::vector<Vertice> v;
        bool cerrado;
    };
    const Caso casos[] = {
        {"closed, curves filling the first leg",
         {{100, 100, "EJE R=100"}, {300, 100, "EJE R=100"}, {300, 400, "EJE R=50"}, {100, 400, "EJE R=50"}},
         true},
        {"open, the arc's T.E. at the start", {{200, 100, "EJE"}, {300, 100, "EJE R=100"}, {300, 400, "EJE"}}, false},
        {"open, the arc's T.E. 0.5 mm in",
         {{199.9995, 100, "EJE"}, {300, 100, "EJE R=100"}, {300, 400, "EJE"}},
         false},
        {"closed, no curve at V1", kCerrado, true},
    };
    // Each also turned about (300, 250) by 30 and by 17 degrees, where the
    // tangents and the legs no longer come out exact.
    std::vector<std::pair<std::string, Caso>> todos;
    for (const double g : {0.0, 30.0, 17.0})
        for (const auto& c : casos) {
            Caso r = c;
            const double a = g * pi / 180;
            for (auto& p : r.v) {
                const double x = p.x - 300, y = p.y - 250;
                p.x = 300 + x * std::cos(a) - y * std::sin(a);
                p.y = 250 + x * std::sin(a) + y * std::cos(a);
            }
            todos.push_back({std::string(c.nombre) + ", turned " + S_FM0(g, 0), r});
        }
    int n = 0;
    for (const auto& [titulo, c] : todos) {
        SCOPED_TRACE(titulo);
        std::vector<std::string> nombres[2];
        for (int lejos = 0; lejos < 2; ++lejos) {
            const double x0 = lejos ? 700000 : 0, y0 = lejos ? 4400000 : 0;
            planta("Nombres " + std::to_string(++n), x0, y0);
            if (HasFatalFailure()) return;
            pon_eje(c.v, c.cerrado, x0, y0);
            obra(c.v, x0, y0, "20");
            if (HasFatalFailure()) return;
            const auto s = secciones_del_eje(vlm::roads::Obra_Actual().Numero);
            ASSERT_GT(s.size(), 2u);
            for (const auto* q : s) nombres[lejos].push_back(q->Nombre);
            if (std::string(c.nombre) != "closed, no curve at V1") {
                EXPECT_EQ(s[0]->Nombre, "0+000 (-TE Izda)") << (lejos ? "far" : "near");
                EXPECT_EQ(s[0]->Cb.Pk, 0);
                EXPECT_GT(s[1]->Cb.Pk, 0.001) << s[1]->Nombre;
            } else {
                EXPECT_EQ(s[0]->Nombre, "0+000");
            }
        }
        EXPECT_EQ(nombres[0], nombres[1]);
    }
}

// The build takes an interval of 1 m or less as 10 m, so the window does not
// take one: it says so, stays open and the work keeps what it had; just over
// 1 m is kept.
TEST_F(Estaciones_Eje, UnIntervaloDeUnMetroOMenosSeRechazaEnLaVentana) {
    planta("Intervalos", 0, 0);
    if (HasFatalFailure()) return;
    const std::vector<Vertice> v{{50, 50, "EJE"}, {170, 60, "EJE R=60"}, {250, 160, ""}};
    pon_eje(v, false, 0, 0);
    for (const char* t : {"1", "0.5", "0,999"}) {
        SCOPED_TRACE(t);
        guion.cajas.llamadas.clear();
        bool abierta = false;
        orden("5106");
        vlm::test::responde<vlm::roads::f_Obra>(
            [&](vlm::roads::f_Obra& f) {
                f.txtGeo[0]->selectAll();
                QTest::keyClicks(f.txtGeo[0], t);
                f.IcoN1[9]->click();
                abierta = f.isVisible();
                f.reject();
            },
            [&] { clic(*w, (v[1].x + v[2].x) / 2, (v[1].y + v[2].y) / 2); });
        EXPECT_TRUE(abierta) << "the window takes it";
        EXPECT_TRUE(mensaje_visto("Intérvalo no válido: debe ser mayor de 1 m"));
        EXPECT_NE(polilinea_de_tipo(-3200), 0) << "the axis is still no work";
    }
    obra(v, 0, 0, "1.001");
    EXPECT_DOUBLE_EQ(vlm::roads::Obra_Actual().P.Intervalo, 1.001);
}

// An open axis whose last curve ends within a millimetre of its end meets the
// end there, as a curve starting within a millimetre of the start does: one
// section at the end, after the last station more than a millimetre before
// (beyond the millimetre the T.S. has its own),
// and the same names as the axis that ends on the T.S. itself (R 100 turned
// a right angle from the start: the T.S. at 50 pi, both ends reading
// 0+157.080).
TEST_F(Estaciones_Eje, UnaCurvaQueAcabaAMenosDeUnMilimetroDelFinalLoEncuentraAhi) {
    const double pasados[] = {0, 0.0002, 0.0005, 0.0009, 0.0011, 0.002};
    std::vector<std::string> nombres[std::size(pasados)];
    for (std::size_t k = 0; k < std::size(pasados); ++k) {
        const double pasado = pasados[k];
        SCOPED_TRACE(pasado);
        const std::vector<Vertice> v{{200, 100, "EJE"}, {300, 100, "EJE R=100"}, {300, 200 + pasado, "EJE"}};
        planta("Final " + std::to_string(k), 0, 0);
        if (HasFatalFailure()) return;
        pon_eje(v, false, 0, 0);
        obra(v, 0, 0, "20");
        if (HasFatalFailure()) return;
        const auto& o = vlm::roads::Obra_Actual();
        EXPECT_NEAR(o.PK_Final, 50 * pi + pasado, 1e-6);
        const auto s = secciones_del_eje(o.Numero);
        ASSERT_GT(s.size(), 2u);
        EXPECT_NEAR(s.back()->Cb.Pk, o.PK_Final, 1e-9);
        // Beyond the millimetre the T.S. keeps its own section.
        const auto& previa = *s[s.size() - 2];
        if (pasado > 0.001) {
            EXPECT_NEAR(previa.Cb.Pk, 50 * pi, 1e-6);
            EXPECT_NE(previa.Nombre.find("(-TS Izda)"), std::string::npos) << previa.Nombre;
        } else {
            EXPECT_LT(previa.Cb.Pk, o.PK_Final - 0.001) << previa.Nombre;
        }
        for (const auto* q : s) nombres[k].push_back(q->Nombre);
    }
    for (std::size_t k = 1; k < 3; ++k) EXPECT_EQ(nombres[0], nombres[k]) << pasados[k];
}

namespace {

// Stations closer than the millimetre the chainage is printed to make one
// section, the singular point's or the end's, at its own chainage and with
// its name: a T.E. 0.6 mm before the interval station 0+200 (the first leg
// 299.9994 m long, R 100 turned 100 grads to the left, so the T.E. at
// 299.9994 - 100), and an end 0.4 mm after 0+600 on a straight. At 1.2 mm
// the two print apart and stay two sections: the interval station keeps its
// own place and plain name beside the singular one.
TEST_F(Estaciones_Eje, LasEstacionesAMenosDeUnMilimetroSonUnaSeccion) {
    struct Caso {
        const char* nombre;
        std::vector<Vertice> v;
        double pk;            // the singular point's chainage, by hand
        const char* rotulo;   // what its section's name ends with
        double intervalo;     // the interval station kept beside it, or -1
    };
    const Caso casos[] = {
        {"T.E. before a station", {{0.0006, 0, "EJE"}, {300, 0, "EJE R=100"}, {300, 300, "EJE"}, {300, 500, ""}},
         199.9994, " (-TE Izda)", -1},
        {"end after a station", {{0, 0, "EJE"}, {300, 0, "EJE"}, {600.0004, 0, ""}}, 600.0004, " (FINAL)", -1},
        {"T.E. 1.2 mm before a station", {{0.0012, 0, "EJE"}, {300, 0, "EJE R=100"}, {300, 300, "EJE"}, {300, 500, ""}},
         199.9988, " (-TE Izda)", 200},
        {"end 1.2 mm after a station", {{0, 0, "EJE"}, {300, 0, "EJE"}, {600.0012, 0, ""}}, 600.0012, " (FINAL)", 600},
    };
    double x0 = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        planta(k.nombre, x0, 0);
        pon_eje(k.v, false, x0, 0);
        obra(k.v, x0, 0, "20");
        if (HasFatalFailure()) return;
        const auto s = secciones_del_eje(vlm::roads::Obra_Actual().Numero);
        ASSERT_GT(s.size(), 10u);
        int cerca = 0, del_intervalo = 0;
        std::int16_t ancho = 0;
        for (const auto* q : s) {
            if (std::fabs(q->Cb.Pk - k.pk) <= 0.001) {
                ++cerca;
                EXPECT_NEAR(q->Cb.Pk, k.pk, 1e-6) << q->Nombre;
                EXPECT_EQ(q->Nombre, PK_a_Texto(std::round(k.pk * 1000) / 1000, ancho) + k.rotulo);
            } else if (k.intervalo >= 0 && std::fabs(q->Cb.Pk - k.intervalo) < 1e-6) {
                ++del_intervalo;
                EXPECT_EQ(q->Nombre, PK_a_Texto(k.intervalo, ancho));
            }
        }
        EXPECT_EQ(cerca, 1);
        EXPECT_EQ(del_intervalo, k.intervalo >= 0 ? 1 : 0);
        for (std::size_t i = 1; i < s.size(); ++i)
            EXPECT_GT(std::fabs(s[i]->Cb.Pk - s[i - 1]->Cb.Pk), 0.001) << s[i]->Nombre << " / " << s[i - 1]->Nombre;
        x0 += 1000;
    }
}

}  // namespace
