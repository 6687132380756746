// The examples that the program's own commands make: each starts from the
// base that scripts/genera_ejemplo.py writes (--bases), walks the commands a
// user gives on it through the real dialogs, and saves the work file. With
// VLM_EJEMPLOS naming the repository's top folder the file is written into
// its resources/Ejemplos (scripts/genera_ejemplos_programa.sh); otherwise
// into the test's folder, where it must equal the one that ships, byte for
// byte: the shipped example is what these steps make.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/servicios/ventana.h"
#include "app/core/util/textos_valor.h"
#include "app/roads/alineacion/obra_datos.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/peralte/peralte.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/mdt.h"
#include "app/terrain/volumen_dos_mdt.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "libs/Vlm4_Dxf_e/tests/lee_dxf.h"
#include "libs/Vlm4_Visor1/c_visor1.h"
#include "libs/Vlm4_ejes/tabla_eje.h"
#include "libs/Vlm4_prop/ventana_filas.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "types/fichero_vel.h"
#include "types/persist.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"
#include <QKeyEvent>
#include "app/core/servicios/proceso.h"

namespace {

namespace fs = std::filesystem;

std::string lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The platform examples: the hill's survey and the 20 x 20 m pad's outline,
// its corners at (15, 15) and (35, 35) m from the survey's origin.
constexpr double kX0 = 438500, kY0 = 4475200 + 6000;
constexpr double kPie_X = kX0 + 25, kPie_Y = kY0 + 15;  // the middle of the pad's south edge
// The difference of cut and fill the balance is asked to reach (m3).
constexpr double kTolerancia = 1;

struct Ejemplos_Programa : Programa_Fixture {
    explicit Ejemplos_Programa(const char* ejemplo = "Plataforma 01.vel") : Programa_Fixture(ejemplo) {}
    fs::path bases;

    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        bases = carpeta.path() / "bases";
        const std::string script = fs::path(VLM_RECURSOS).parent_path() / "scripts" / "genera_ejemplo.py";
        vlm::test::ejecuta({"/usr/bin/python3", script, "--bases", bases.string()});
    }
    // Where the example `nombre` is made: the repository's when asked for,
    // else the test's folder.
    static fs::path destino(const fs::path& raiz, const std::string& nombre) {
        if (const char* r = std::getenv("VLM_EJEMPLOS"); r && *r) return fs::path(r) / "resources" / "Ejemplos" / nombre;
        return raiz / "hecho" / nombre;
    }
    // The base of `nombre` copied where the example is made, and opened.
    fs::path abre_base(const std::string& nombre) {
        const fs::path d = destino(carpeta.path(), nombre);
        fs::create_directories(d.parent_path());
        fs::copy_file(bases / nombre, d, fs::copy_options::overwrite_existing);
        guion.ficheros.push_back(d.string());
        orden("1201");
        EXPECT_TRUE(guion.ficheros.empty());
        return d;
    }
    // Saved, then the same as the shipped file unless it was the one written.
    void guarda_y_compara(const fs::path& d, const std::string& nombre) {
        orden("1202");
        ASSERT_TRUE(fs::exists(d));
        const fs::path enviado = fs::path(VLM_RECURSOS) / "Ejemplos" / nombre;
        if (fs::equivalent(d.parent_path(), enviado.parent_path())) return;
        EXPECT_TRUE(lee(d) == lee(enviado)) << nombre << " is not what its commands make: run scripts/genera_ejemplos_programa.sh";
    }
    static std::int32_t dibujo(const std::string& nombre) {
        for (std::int32_t k = 1; k <= Dibujos.N; ++k)
            if (Dibujos.D[static_cast<std::size_t>(k)].Nombre == nombre) return k;
        return 0;
    }
};

// "Plataforma 03 - Compensada": the pad of the base at 648 m, balanced by
// the platform balance typed into its real dialog (cut and fill within 1 m3,
// up to 20 attempts, the default grid).
TEST_F(Ejemplos_Programa, LaPlataformaCompensadaEsLaQueHaceElBalanceDePlataforma) {
    const std::string nombre = "Plataforma 03 - Compensada.vel";
    const fs::path d = abre_base(nombre);
    if (HasFatalFailure()) return;
    ASSERT_GT(dibujo("Plataforma 03"), 0);
    elige(dibujo("Plataforma 03"));
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    pinta();
    orden("5407");
    auto* guionado = vlm::set_servicio_dialogos(nullptr);
    vlm::test::responde<vlm::prop::Ventana_Filas>(
        [&](vlm::prop::Ventana_Filas& f) {
            for (auto [fila, texto] : {std::pair{3, "1"}, {4, "20"}, {6, "0"}}) {
                auto* caja = f.Text[static_cast<std::size_t>(fila - 1)];
                vlm::test::clic(caja, Qt::LeftButton);
                caja->selectAll();
                QTest::keyClicks(caja, texto);
            }
            if (f.Text[1]->text() != "Si") vlm::test::clic(f.Text[1], Qt::LeftButton);
            EXPECT_EQ(f.Text[1]->text().toStdString(), "Si");
            vlm::set_servicio_dialogos(guionado);
            f.cmdAceptar->click();
        },
        [&] { clic(*w, kPie_X, kPie_Y); });
    vlm::set_servicio_dialogos(guionado);
    pinta();
    ASSERT_GT(dibujo("Terreno modificado"), 0);
    EXPECT_LT(std::fabs(Vol_Desmonte - Vol_Terraplen), kTolerancia);
    guarda_y_compara(d, nombre);
}

// The shipped platform examples, measured by the platform balance at their
// outline's height (one attempt): 03 balances cut and fill within the
// tolerance it was balanced to, 02 is far from it, and 01's outline runs
// over the terrain.
struct Plataforma_Enviada : Ejemplos_Programa, ::testing::WithParamInterface<const char*> {
    Plataforma_Enviada() : Ejemplos_Programa(GetParam()) {}
};

TEST_P(Plataforma_Enviada, ElBalanceDiceLoQueDiceSuNombre) {
    const bool compensada = std::string(GetParam()).find("Compensada") != std::string::npos;
    std::int32_t plano = 0;
    for (std::int32_t k = 1; k <= Dibujos.N && !plano; ++k)
        if (Dibujos.D[static_cast<std::size_t>(k)].CLASE == "PLANTA") plano = k;
    ASSERT_GT(plano, 0);
    elige(plano);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    pinta();
    const std::int32_t n0 = Dibujos.N;
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos = {{2, "Si"}, {4, "1"}, {6, "0"}};
    guion.propiedades.push_back(r);
    orden("5407");
    clic(*w, kPie_X, kPie_Y);
    ASSERT_EQ(Dibujos.N, n0 + 4) << "the outline was measured";
    const double diferencia = Vol_Desmonte - Vol_Terraplen;
    if (compensada) {
        EXPECT_LT(std::fabs(diferencia), kTolerancia);
        EXPECT_GT(Vol_Desmonte, 100);
    } else {
        EXPECT_GT(diferencia, 100 * kTolerancia) << "cut well over fill: the pad is below the balance";
    }
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, Plataforma_Enviada,
                         ::testing::Values("Plataforma 02 - Sin compensar.vel", "Plataforma 03 - Compensada.vel"));

}  // namespace

namespace {

// The road example: the survey and axis polyline of "Carretera 01 - Eje"
// (scripts/genera_ejemplo.py, EJE_CARRETERA), its vertices from the
// survey's origin.
constexpr double kC_X = 438500, kC_Y = 4475200 + 9000;
struct Vertice_Eje {
    double x, y, R, L;
};
constexpr Vertice_Eje kEje[] = {{20, 150, 0, 0}, {170, 150, 200, 50}, {330, 40, 150, 40}, {460, 40, 0, 0}};
// The same axis worked out apart from the program.
Eje_a_Mano eje_a_mano() {
    std::vector<Vertice_Mano> v;
    for (const auto& k : kEje) v.push_back({k.x, k.y, k.R, k.L});
    return Eje_a_Mano(v);
}

// The stations of the axis worked out by hand: for each curve its entry
// (T.E.), clothoid to circle (R.E.), circle to clothoid (R.S.) and exit
// (T.S.), then the end; and the side each curve turns to (+1 left).
struct Estaciones {
    std::vector<double> pk;  // T.E., R.E., R.S., T.S. of curve 1, then of curve 2, then the end
    int lado[2] = {0, 0};
    double final = 0;
};
Estaciones estaciones_del_eje() {
    Estaciones e;
    double pk = 0, T_antes = 0;
    for (std::size_t k = 1; k + 1 < std::size(kEje); ++k) {
        const auto &a = kEje[k - 1], &b = kEje[k], &c = kEje[k + 1];
        const Curva cv = curva(a.x, a.y, b.x, b.y, c.x, c.y, b.R, b.L);
        pk += std::hypot(b.x - a.x, b.y - a.y) - T_antes - cv.T;
        const double te = pk;
        e.pk.insert(e.pk.end(), {te, te + b.L, te + cv.Dev - b.L, te + cv.Dev});
        pk = te + cv.Dev;
        T_antes = cv.T;
        e.lado[k - 1] = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) > 0 ? 1 : -1;
    }
    const auto &a = kEje[std::size(kEje) - 2], &b = kEje[std::size(kEje) - 1];
    e.final = pk + std::hypot(b.x - a.x, b.y - a.y) - T_antes;
    return e;
}

// The grade line typed in the longitudinal drawing: its vertices
// (chainage, height) and the Kv of its two vertical curves.
constexpr double kRas_X[] = {-5, 150, 330, 0};  // the last one: past the end, set from the axis length
constexpr double kRas_Z[] = {649.5, 658.5, 651.0, 657.0};
constexpr double kKv[] = {0, 1200, 1200, 0};

// The grade height at chainage x of the polyline (X, Z) with its parabolic
// vertical curves of length Kv * |change of grade| centred on the vertices.
double cota_de_rasante(const std::vector<double>& X, const std::vector<double>& Z, double x) {
    const std::size_t n = X.size();
    auto g = [&](std::size_t i) { return (Z[i + 1] - Z[i]) / (X[i + 1] - X[i]); };
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double g1 = g(i - 1), g2 = g(i), L = kKv[i] * std::fabs(g2 - g1);
        const double x0 = X[i] - L / 2;
        if (L > 0 && x >= x0 && x <= X[i] + L / 2) {
            const double u = x - x0;
            return Z[i] - g1 * L / 2 + g1 * u + (g2 - g1) * u * u / (2 * L);
        }
    }
    std::size_t b = 0;
    while (b + 2 < n && x > X[b + 1]) ++b;
    return Z[b] + (x - X[b]) * g(b);
}

// A boxed section's terrain line (its first polyline) and placed section
// (its -505 polylines), each by increasing offset.
struct Lineas_Seccion {
    std::vector<std::pair<double, double>> terreno, seccion;
};
Lineas_Seccion lineas_de_seccion(const u_Velmora1& p) {
    const Entidades_Ref e = vlm::Entidades_de(static_cast<std::int32_t>(&p - &Dibujos.D[0]));
    Lineas_Seccion r;
    for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
        const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
        auto& l = c.Ver[0] == -505 ? r.seccion : r.terreno;
        if (c.Ver[0] != -505 && k != 1) continue;
        for (std::int32_t v = 1; v <= c.nVer; ++v) {
            const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(v)]);
            l.emplace_back(e.Pt.X[q], e.Pt.Y[q]);
        }
    }
    for (auto* l : {&r.terreno, &r.seccion})
        if (l->size() > 1 && l->front().first > l->back().first) std::reverse(l->begin(), l->end());
    return r;
}

// The area between two lines y(x) of a section (each a polyline by
// increasing x), where `arriba` is over `abajo`, over the x both cover.
double area_entre(const std::vector<std::pair<double, double>>& arriba,
                  const std::vector<std::pair<double, double>>& abajo) {
    auto y_en = [](const std::vector<std::pair<double, double>>& l, double x) {
        for (std::size_t i = 1; i < l.size(); ++i)
            if (x <= l[i].first + 1e-12) {
                const double d = l[i].first - l[i - 1].first;
                return d <= 0 ? l[i].second : l[i - 1].second + (x - l[i - 1].first) * (l[i].second - l[i - 1].second) / d;
            }
        return l.back().second;
    };
    const double desde = std::max(arriba.front().first, abajo.front().first),
                 hasta = std::min(arriba.back().first, abajo.back().first);
    std::vector<double> xs = {desde, hasta};
    for (const auto* l : {&arriba, &abajo})
        for (const auto& [x, y] : *l)
            if (x > desde && x < hasta) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    double a = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const double x0 = xs[i - 1], x1 = xs[i];
        if (x1 - x0 < 1e-12) continue;
        const double d0 = y_en(arriba, x0) - y_en(abajo, x0), d1 = y_en(arriba, x1) - y_en(abajo, x1);
        if (d0 >= 0 && d1 >= 0) a += (d0 + d1) / 2 * (x1 - x0);
        else if (d0 > 0 || d1 > 0) {
            // Crossing inside: only the part above counts.
            const double t = d0 / (d0 - d1), xc = x0 + t * (x1 - x0);
            a += d0 > 0 ? d0 / 2 * (xc - x0) : d1 / 2 * (x1 - xc);
        }
    }
    return a;
}

struct Carretera_Programa : Ejemplos_Programa {
    Carretera_Programa() : Ejemplos_Programa("Carretera/Carretera 01 - Eje.vel") {}
    void SetUp() override {
        Ejemplos_Programa::SetUp();
        if (HasFatalFailure()) return;
        vlm::roads::Obra_Reinicia();
        vlm::roads::Ejes_Olvida();
        vlm::roads::Peraltes_Reinicia();
    }
    void TearDown() override {
        // The work, its axis and its superelevation stay with this test.
        vlm::roads::Peraltes_Reinicia();
        vlm::roads::Obra_Reinicia();
        vlm::roads::Ejes_Olvida();
        Ejemplos_Programa::TearDown();
    }
    static std::int32_t dibujo(const std::string& nombre, const char* clase) {
        for (std::int32_t i = Dibujos.N; i >= 1; --i)
            if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == nombre && Dibujos.D[static_cast<std::size_t>(i)].CLASE == clase)
                return i;
        return 0;
    }
    static std::vector<const u_Velmora1*> secciones(std::int32_t eje) {
        auto r = secciones_del_eje(eje);
        std::sort(r.begin(), r.end(), [](auto* a, auto* b) { return a->Cb.Pk < b->Cb.Pk; });
        return r;
    }
    // The road's plan (`planta`) with the linear work made on the example's
    // axis, 20 m between sections and 25 m each side, and the gallery's
    // "Camino rural" typical section added; the plan shown again.
    void con_la_obra_y_su_seccion(std::int32_t& planta) {
        planta = dibujo("Carretera", "PLANTA");
        ASSERT_GT(planta, 0);
        elige(planta);
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        pinta();
        crea_obra_tecleada(*w, kC_X + 50, kC_Y + 150, "20", "25", "25");
        ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
        seccion_de_la_galeria("Camino rural");
        elige(planta);
    }
    // The earthworks run by `cubica` make the plan `hecho`; run again from
    // the plan with Esc at the first message pump of their `triangulacion`-th
    // triangulation, answered Yes at "¿Quieres abortar?", they stop, show no
    // volumes of their own, and the saved project is byte for byte as before.
    void esc_en_la_triangulacion_deja_lo_que_habia(std::int32_t planta, const char* hecho, int triangulacion,
                                                   const std::function<void()>& cubica) {
        cubica();
        ASSERT_GT(dibujo(hecho, "PLANTA"), 0);
        elige(planta);
        const std::string antes = guardado();
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres abortar?"
        {
            const Esc_En_La_Triangulacion esc(*w, triangulacion);
            cubica();
            ASSERT_TRUE(esc.pulsada) << esc.triangulaciones << " triangulations";
        }
        ASSERT_TRUE(mensaje_visto("¿Quieres abortar?"));
        for (const auto& l : guion.cajas.llamadas) EXPECT_NE(l.title, "Obra Lineal:") << l.prompt;
        guion.cajas.respuestas.clear();
        EXPECT_TRUE(guardado() == antes) << "the saved project changed";
    }
    std::string guardado() {
        orden("1202");
        return lee(obra);
    }
    // Types `texto` into row `fila` (1-based) of a properties list, clicked first.
    static void teclea_fila(vlm::prop::Ventana_Filas& f, int fila, const char* texto) {
        auto* caja = f.Text[static_cast<std::size_t>(fila - 1)];
        vlm::test::clic(caja, Qt::LeftButton);
        caja->selectAll();
        QTest::keyClicks(caja, texto);
    }
};

// Axes of our own on the road example's survey, drawn as polylines whose
// vertex codes give the curves (radii 120 to 350 m, turning both ways, with
// and without clothoids): every station, its heading and its section line
// where the geometry worked out here puts them.
TEST_F(Carretera_Programa, CadaEstacionDeUnEjeDeCurvasAmbosLadosEstaDondeLaGeometria) {
    const std::vector<std::vector<Vertice_Mano>> ejes = {
        {{10, 50, 0, 0}, {170, 50, 350, 40}, {330, 130, 120, 30}, {470, 80, 0, 0}},
        {{10, 140, 0, 0}, {160, 140, 350, 0}, {320, 60, 120, 0}, {470, 120, 0, 0}},
    };
    const std::int32_t planta = dibujo("Carretera", "PLANTA");
    ASSERT_GT(planta, 0);
    for (const auto& v : ejes) {
        SCOPED_TRACE("axis through (" + std::to_string(v[1].x) + ", " + std::to_string(v[1].y) + ")");
        vlm::roads::Obra_Reinicia();
        vlm::roads::Ejes_Olvida();
        elige(planta);
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(v.size()));
        for (std::size_t k = 0; k < v.size(); ++k) {
            std::string codigo = "EJE";
            if (v[k].R > 0) codigo += " R=" + S_FM0(v[k].R, 0) + (v[k].L > 0 ? " L=" + S_FM0(v[k].L, 0) : std::string());
            Punto_crea("", kC_X + v[k].x, kC_Y + v[k].y, 650, codigo, 1);
            l[k + 1] = Dibujo_Actual.Pt.nPtos;
        }
        Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        Haz_Dibujo_Actual();
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        pinta();
        crea_obra_tecleada(*w, kC_X + (v[0].x + v[1].x) / 2, kC_Y + v[0].y, "20", "25", "25");
        const auto& o = vlm::roads::Obra_Actual();
        ASSERT_TRUE(o.Obra_Calculada);
        const Eje_a_Mano a(v);
        EXPECT_NEAR(o.PK_Final, a.final(), 1e-6);
        estaciones_como_a_mano(a, kC_X, kC_Y, 25, 25, o.Numero);
    }
}

// The tangent length of a curve of radius R with clothoids of length L
// (none: 0) on a deflection of d radians, the clothoid's end point by the
// series of its Fresnel integrals summed until they no longer change.
double tangente(double R, double L, double d) {
    if (L == 0) return R * std::tan(d / 2);
    double x = 0, y = 0;
    const double a = 1 / (2 * R * L);  // the heading is a s^2
    double f = 1;                      // (a L^2)^n / n!
    for (int n = 0; n < 60; ++n) {
        if (n > 0) f *= a * L * L / n;
        const double t = f * L / (2 * n + 1) * ((n / 2) % 2 == 0 ? 1 : -1);
        (n % 2 == 0 ? x : y) += t;
    }
    const double tau = L / (2 * R);
    return (R + y - R * (1 - std::cos(tau))) * std::tan(d / 2) + x - R * std::sin(tau);
}

// An S-curve through the road chain: a curve to the left (R=90 L=40) whose
// exit clothoid meets the entry clothoid of one to the right (R=200 L=60),
// the leg between their vertices the sum of their tangent lengths, then a
// plain arc to the left (R=500); superelevation 7 % over a crown of 2 %. The
// earthworks run without an error window, and every section leans into its
// own curve by the linear law of the superelevation lists, worked out here
// from the curves' chainages.
TEST_F(Carretera_Programa, UnaCurvaEnSConservaElPeralteDeSusDosCurvas) {
    constexpr double p = 7, b = 2;
    const std::int32_t planta = dibujo("Carretera", "PLANTA");
    ASSERT_GT(planta, 0);
    elige(planta);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    pinta();
    {
        auto* guionado = vlm::set_servicio_dialogos(nullptr);
        vlm::test::responde<vlm::prop::Ventana_Filas>(
            [&](vlm::prop::Ventana_Filas& f) {
                teclea_fila(f, 8, "0");
                if (f.Text[9]->text() != "Si") vlm::test::clic(f.Text[9], Qt::LeftButton);
                teclea_fila(f, 11, "7");
                teclea_fila(f, 12, "2");
                teclea_fila(f, 13, "0");
                vlm::set_servicio_dialogos(guionado);
                f.cmdAceptar->click();
            },
            [] { orden("5119"); });
        vlm::set_servicio_dialogos(guionado);
    }
    // The legs' headings in grads and the curves at the inner vertices; the
    // second leg runs due east, so that its length is exact.
    const double g = std::numbers::pi / 200;
    const double rumbo[] = {145, 100, 126, 116};
    const struct {
        double R, L;
        int lado;  // +1 turning left
    } cv[] = {{90, 40, 1}, {200, 60, -1}, {500, 0, 1}};
    double T[3], Dev[3];
    for (int k = 0; k < 3; ++k) {
        const double d = std::fabs(rumbo[k + 1] - rumbo[k]) * g;
        T[k] = tangente(cv[k].R, cv[k].L, d);
        Dev[k] = 2 * cv[k].L + cv[k].R * (d - cv[k].L / cv[k].R);
    }
    // The joint's leg the sum of the tangents (a tenth of a nanometre over,
    // so that rounding never takes it under them).
    const double tramo[] = {T[0] + 20, T[0] + T[1] + 1e-10, T[1] + T[2] + 40, T[2] + 40};
    std::vector<std::pair<double, double>> V{{95, 115}};
    V.insert(V.begin(),
             {V[0].first - tramo[0] * std::sin(rumbo[0] * g), V[0].second - tramo[0] * std::cos(rumbo[0] * g)});
    V.emplace_back(V.back().first + tramo[1], V.back().second);
    for (int k = 2; k < 4; ++k)
        V.emplace_back(V.back().first + tramo[k] * std::sin(rumbo[k] * g),
                       V.back().second + tramo[k] * std::cos(rumbo[k] * g));
    VArray<std::int32_t> l;
    l.ReDim(static_cast<std::int32_t>(V.size()));
    for (std::size_t k = 0; k < V.size(); ++k) {
        std::string codigo = "EJE";
        if (k >= 1 && k <= 3)
            codigo += " R=" + S_FM0(cv[k - 1].R, 0) + (cv[k - 1].L > 0 ? " L=" + S_FM0(cv[k - 1].L, 0) : std::string());
        Punto_crea("", kC_X + V[k].first, kC_Y + V[k].second, 650, codigo, 1);
        l[k + 1] = Dibujo_Actual.Pt.nPtos;
    }
    Pol_crea_Indices(static_cast<std::int32_t>(V.size()), l);
    Haz_Dibujo_Actual();
    pinta();
    crea_obra_tecleada(*w, kC_X + (V[0].first + V[1].first) / 2, kC_Y + (V[0].second + V[1].second) / 2, "20", "25",
                       "25");
    const auto& o = vlm::roads::Obra_Actual();
    ASSERT_TRUE(o.Obra_Calculada);
    ASSERT_TRUE(o.Rechazados.empty());
    // The curves' chainages: T.E. and T.S. of each.
    double te[3], ts[3];
    double pk = 0;
    for (int k = 0; k < 3; ++k) {
        pk += tramo[k] - (k > 0 ? T[k - 1] : 0) - T[k];
        te[k] = pk;
        ts[k] = pk += Dev[k];
    }
    EXPECT_NEAR(o.PK_Final, pk + tramo[3] - T[2], 1e-6);

    vlm::platform::VentanaErrorGuionada informes;
    const vlm::platform::VentanaErrorGuionada::Instala instala{informes};
    movimiento_de_tierras_con("Secciones Tipo/Camino rural.vel");
    EXPECT_TRUE(informes.llamadas.empty()) << informes.llamadas.size() << " " << informes.llamadas.front().donde;
    const std::int32_t eje = o.Numero;

    // The law of the lists: the outer half turns from 0 to p and the inner
    // from -b to -p along each transition (a clothoid; a plain arc's 30 m
    // from 9 m before its T.E.), and where the transition starts or ends on
    // a straight the outer half runs out to -b over b / p of its length.
    // Where the two clothoids meet (reverse, 40 m and 60 m) the platform
    // turns through the plane section, level at the joint J: along the first
    // clothoid both halves keep to its outer line (p over 40 m), the left
    // mirrored so that the second's longer transition starts where the first
    // arc ends; after J the left half rises on the second's outer line (p
    // over 60 m) and the right falls on the first's until it meets the
    // second's inner line, -b - (p - b) u / 60, at u = b / (p / 40 - (p - b) / 60).
    struct Tramo {
        double desde, hasta, largo;  // the transition's ends and length
        bool salida_recta, entrada_recta;
        int lado;
    };
    const Tramo tramos[] = {{te[0], ts[0], cv[0].L, true, false, cv[0].lado},
                            {te[1], ts[1], cv[1].L, false, true, cv[1].lado},
                            {te[2] - 9, ts[2] + 9, 30, true, true, cv[2].lado}};
    auto ley = [&](double x) {
        std::pair<double, double> r{-b, -b};  // left, right
        const double J = ts[0], L1 = cv[0].L, L2 = cv[1].L, u = x - J;
        if (u >= -L1 - 1e-6 && u <= L2 + 1e-6) {
            const double corte = b / (p / L1 - (p - b) / L2);
            return std::pair{u <= 0 ? p * u / L1 : p * u / L2, u <= corte ? -p * u / L1 : -b - (p - b) * u / L2};
        }
        bool en_curva = false;
        for (const auto& t : tramos) {
            if (x < t.desde - 1e-6 || x > t.hasta + 1e-6) continue;
            const double f = std::clamp(std::min(x - t.desde, t.hasta - x) / t.largo, 0.0, 1.0);
            const double exterior = p * f, interior = -b - (p - b) * f;
            r = t.lado > 0 ? std::pair{interior, exterior} : std::pair{exterior, interior};
            en_curva = true;
        }
        if (en_curva) return r;
        for (const auto& t : tramos) {
            const double l = b * t.largo / p;
            double d = -1;
            if (t.salida_recta && x < t.desde && x > t.desde - l) d = t.desde - x;
            if (t.entrada_recta && x > t.hasta && x < t.hasta + l) d = x - t.hasta;
            if (d < 0) continue;
            const double exterior = -b * d / l;
            r = t.lado > 0 ? std::pair{-b, exterior} : std::pair{exterior, -b};
        }
        return r;
    };
    int llenas[3] = {0, 0, 0};
    const auto s = secciones(eje);
    ASSERT_GT(s.size(), 25u);
    for (auto* q : s) {
        SCOPED_TRACE(q->Nombre);
        const auto [terreno, seccion] = lineas_de_seccion(*q);
        ASSERT_GT(seccion.size(), 3u);
        std::size_t a = 0;
        for (std::size_t v = 1; v + 1 < seccion.size(); ++v)
            if (std::fabs(seccion[v].first) < 1e-6) a = v;
        ASSERT_GT(a, 0u);
        const double izq = 100 * (seccion[a - 1].second - seccion[a].second) / -seccion[a - 1].first,
                     dch = 100 * (seccion[a + 1].second - seccion[a].second) / seccion[a + 1].first;
        const auto e = ley(q->Cb.Pk);
        EXPECT_NEAR(izq, e.first, 1e-6) << q->Cb.Pk;
        EXPECT_NEAR(dch, e.second, 1e-6) << q->Cb.Pk;
        for (int k = 0; k < 3; ++k)
            llenas[k] += std::fabs(e.first) == p && q->Cb.Pk > te[k] && q->Cb.Pk < ts[k];
    }
    for (int k = 0; k < 3; ++k) EXPECT_GT(llenas[k], 0) << "no section in the full superelevation of curve " << k + 1;
}

// A typical section damaged in the store (its outline names a point its
// drawing does not hold) makes the earthworks fail. The failure shows one
// error window for the command, and the project is saved byte for byte as
// it was before it.
TEST_F(Carretera_Programa, UnFalloDelMovimientoDeTierrasSeInformaUnaVezYNoCambiaNada) {
    std::int32_t planta = 0;
    ASSERT_NO_FATAL_FAILURE(con_la_obra_y_su_seccion(planta));
    const std::int32_t tipo = dibujo("Camino rural", "SECCION");
    ASSERT_GT(tipo, 0);
    bool dañada = false;
    auto& C = Dibujos.D[static_cast<std::size_t>(tipo)].Cn;
    for (std::int32_t k = 1; k <= C.NoPoli && !dañada; ++k) {
        auto& c = C.Cn[static_cast<std::size_t>(k)];
        if (c.Ver[0] != -500 || c.nVer < 4) continue;
        c.Ver[2] = Dibujos.D[static_cast<std::size_t>(tipo)].Pt.nPtos + 50;
        dañada = true;
    }
    ASSERT_TRUE(dañada);
    const std::string antes = guardado();
    vlm::platform::VentanaErrorGuionada informes;
    const vlm::platform::VentanaErrorGuionada::Instala instala{informes};
    vlm::test::responde<vlm::roads::f_Obra>([](vlm::roads::f_Obra& f) { f.IcoN1[5]->click(); }, [] { orden("5113"); });
    ASSERT_EQ(informes.llamadas.size(), 1u);
    EXPECT_NE(informes.llamadas[0].donde.find("Error nº 9"), std::string::npos) << informes.llamadas[0].donde;
    EXPECT_EQ(Dibujos.a, planta);
    EXPECT_TRUE(guardado() == antes);
}


// Esc during the earthworks, answered Yes at the question of the finished
// work's terrain model: the run stops and the project keeps the sections,
// volumes and setting-out plan it had, byte for byte.
TEST_F(Carretera_Programa, EscDuranteElMovimientoDeTierrasDejaLoQueHabia) {
    std::int32_t planta = 0;
    ASSERT_NO_FATAL_FAILURE(con_la_obra_y_su_seccion(planta));
    auto cubica = [] {
        vlm::test::responde<vlm::roads::f_Obra>([](vlm::roads::f_Obra& f) { f.IcoN1[5]->click(); },
                                                [] { orden("5113"); });
    };
    // The key at the first message pump while the model is triangulated.
    ASSERT_NO_FATAL_FAILURE(esc_en_la_triangulacion_deja_lo_que_habia(planta, "Replanteo Eje 1", 1, cubica));
}

// The modified terrain asked for in the earthworks' window: Esc during its
// own triangulation (the run's second, after the finished work's model),
// answered Yes, leaves the project saved byte for byte as it was, the
// modified terrain of the run before included; without the key the run
// makes it.
TEST_F(Carretera_Programa, EscDuranteElTerrenoModificadoDejaLoQueHabia) {
    std::int32_t planta = 0;
    ASSERT_NO_FATAL_FAILURE(con_la_obra_y_su_seccion(planta));
    auto cubica = [] {
        vlm::test::responde<vlm::roads::f_Obra>(
            [](vlm::roads::f_Obra& f) {
                ASSERT_NE(f.Check1, nullptr);
                f.Check1->setChecked(true);
                f.IcoN1[5]->click();
            },
            [] { orden("5113"); });
    };
    // The key at the first message pump of the run's second triangulation.
    ASSERT_NO_FATAL_FAILURE(esc_en_la_triangulacion_deja_lo_que_habia(planta, "Terreno Modificado Eje 1", 2, cubica));
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "Carretera");
}
// The road chain as an engineer runs it on the road example's survey, each
// step through its command and its real dialog, each result against the
// road worked out here; what it ends with is the example "Carretera 04 -
// Resultados".
TEST_F(Carretera_Programa, DelEjeAlListadoDeTierrasYLaPlantaDeReplanteo) {
    const std::string nombre = "Carretera/Carretera 04 - Resultados.vel";
    const fs::path d = destino(carpeta.path(), nombre);
    fs::create_directories(d.parent_path());
    const std::int32_t planta = dibujo("Carretera", "PLANTA");
    ASSERT_GT(planta, 0);
    elige(planta);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    pinta();

    // 1. The box-cut's properties first, superelevation on (8 %, crown 2 %,
    // no widening), no topsoil strip.
    {
        auto* guionado = vlm::set_servicio_dialogos(nullptr);
        vlm::test::responde<vlm::prop::Ventana_Filas>(
            [&](vlm::prop::Ventana_Filas& f) {
                teclea_fila(f, 8, "0");
                if (f.Text[9]->text() != "Si") vlm::test::clic(f.Text[9], Qt::LeftButton);
                EXPECT_EQ(f.Text[9]->text().toStdString(), "Si");
                teclea_fila(f, 11, "8");
                teclea_fila(f, 12, "2");
                teclea_fila(f, 13, "0");
                vlm::set_servicio_dialogos(guionado);
                f.cmdAceptar->click();
            },
            [] { orden("5119"); });
        vlm::set_servicio_dialogos(guionado);
    }

    // 2. The linear work on the axis polyline: its curves from the codes
    // "R= L=", a section every 20 m, 25 m each side.
    crea_obra_tecleada(*w, kC_X + 50, kC_Y + 150, "20", "25", "25");
    const auto& o = vlm::roads::Obra_Actual();
    ASSERT_TRUE(o.Obra_Calculada);
    const std::int32_t eje = o.Numero;
    const Estaciones E = estaciones_del_eje();
    EXPECT_NEAR(o.PK_Final, E.final, 1e-3);
    {
        // The singular points in order: the entry, the two ends of the arc,
        // the exit of each curve.
        std::vector<double> vistos;
        for (std::size_t i = 0; i < o.Sing_Rotulo.size(); ++i)
            for (const char* marca : {"T.E.", "R.E.", "R.S.", "T.S."})
                if (o.Sing_Rotulo[i].find(marca) != std::string::npos) vistos.push_back(o.Sing_PK[i]);
        ASSERT_EQ(vistos.size(), E.pk.size());
        for (std::size_t i = 0; i < vistos.size(); ++i) EXPECT_NEAR(vistos[i], E.pk[i], 1e-3) << i;
    }
    // Every station where the geometry puts it, heading and section line too.
    const Eje_a_Mano a_mano = eje_a_mano();
    estaciones_como_a_mano(a_mano, kC_X, kC_Y, 25, 25, eje);
    // A section at every station, at the axis and on the terrain.
    const auto s = secciones(eje);
    ASSERT_GT(s.size(), 20u);
    for (auto* p : s) {
        const auto z = cota_del_terreno(p->Cb.Xeje, p->Cb.Yeje);
        ASSERT_TRUE(z) << p->Cb.Pk;
        EXPECT_NEAR(p->Cb.ZEje, *z, 1e-3) << p->Cb.Pk;
    }

    // 3. The grade line: a polyline of four vertices drawn in the work's
    // longitudinal drawing, its two vertical curves' Kv typed into the
    // parabolic-curve table (5126), then picked as the work's grade (4211).
    const std::int32_t lon = dibujo("Rasante Eje " + std::to_string(eje), "LONGITUDINAL");
    ASSERT_GT(lon, 0);
    elige(lon);
    std::vector<double> RX(std::begin(kRas_X), std::end(kRas_X)), RZ(std::begin(kRas_Z), std::end(kRas_Z));
    RX.back() = std::ceil(o.PK_Final) + 5;
    std::int32_t ras = 0;
    {
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(RX.size()));
        for (std::size_t k = 0; k < RX.size(); ++k) {
            Punto_crea("", RX[k], RZ[k], 0, "", 1);
            l[k + 1] = Dibujo_Actual.Pt.nPtos;
        }
        Pol_crea_Indices(static_cast<std::int32_t>(RX.size()), l);
        ras = Dibujo_Actual.Cn.NoPoli;
        Haz_Dibujo_Actual();
    }
    // Picked on its first straight where it is farthest from the terrain
    // line, the view close around it.
    double xp = 0, zp = 0, lejos = -1;
    for (auto* p : secciones(eje)) {
        const double z = RZ[0] + (p->Cb.Pk - RX[0]) * (RZ[1] - RZ[0]) / (RX[1] - RX[0]);
        if (p->Cb.Pk > 10 && p->Cb.Pk < 100 && std::fabs(z - p->Cb.ZEje) > lejos)
            xp = p->Cb.Pk, zp = z, lejos = std::fabs(z - p->Cb.ZEje);
    }
    ASSERT_GT(lejos, 1) << "the grade is drawn clear of the terrain line";
    Zoom_Ventana(xp - 10, zp - 5, xp + 10, zp + 5);
    pinta();
    orden("5126");
    vlm::test::responde<vlm::ejes::f_ejeV>(
        [&](vlm::ejes::f_ejeV& f) {
            ASSERT_EQ(f.tblEje->Rows(), 5);
            for (std::int32_t fila : {2, 3}) teclea_celda(*f.tblEje, fila, 4, "1200");
            f.cmdAceptar->click();
        },
        [&] { clic(*w, xp, zp); });
    for (std::int32_t k = 2; k <= 3; ++k)
        EXPECT_EQ(Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(ras)].Ver[static_cast<std::size_t>(k)])],
                  "Kv= " + S_FM0(1200, 3));
    orden("4211");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Cajeo_Define_Rasante");
    clic(*w, xp, zp);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(ras)].Ver[0], -400);
    for (auto* p : secciones(eje)) EXPECT_NEAR(p->Cb.ZTerr, cota_de_rasante(RX, RZ, p->Cb.Pk), 1e-6) << p->Cb.Pk;

    // 4. Two typical sections from the program's gallery (5114), the road's
    // picked as the box-cut's section (4212, its slopes typed 3/2 in cut).
    for (const char* nombre : {"Camino rural", "Carretera convencional"}) seccion_de_la_galeria(nombre);
    const std::int32_t camino = dibujo("Camino rural", "SECCION"), carretera = dibujo("Carretera convencional", "SECCION");
    ASSERT_GT(camino, 0);
    ASSERT_GT(carretera, 0);
    // The design lines of the typical sections.
    auto lineas_tipo = [&] {
        std::vector<std::vector<std::pair<double, double>>> r;
        Haz_Dibujo_Actual();
        for (const char* n : {"Camino rural", "Carretera convencional"}) {
            const Entidades_Ref e = vlm::Entidades_de(dibujo(n, "SECCION"));
            for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
                const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
                if (c.Ver[0] != -500) continue;
                r.emplace_back();
                for (std::int32_t v = 1; v <= c.nVer; ++v) {
                    const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(v)]);
                    r.back().emplace_back(e.Pt.X[q], e.Pt.Y[q]);
                }
            }
        }
        return r;
    };
    elige(carretera);
    Zoom_Ventana(-10, -6, 10, 6);
    pinta();
    orden("4212");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Cajeo_Define_Seccion");
    {
        auto* guionado = vlm::set_servicio_dialogos(nullptr);
        vlm::test::responde<vlm::prop::Ventana_Filas>(
            [&](vlm::prop::Ventana_Filas& f) {
                EXPECT_EQ(f.Text[9]->text().toStdString(), "Si") << "the superelevation set before";
                teclea_fila(f, 5, "3/2");
                teclea_fila(f, 6, "3/2");
                vlm::set_servicio_dialogos(guionado);
                f.cmdAceptar->click();
            },
            [&] { clic(*w, 0, 0); });
        vlm::set_servicio_dialogos(guionado);
    }

    // 5. The earthworks from the plan (5113): the road's section from
    // chainage 200 on, typed into the chainage editor of the window.
    constexpr double kCambio = 200;
    const auto tipos_antes = lineas_tipo();
    ASSERT_EQ(tipos_antes.size(), 2u);
    elige(planta);
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            EXPECT_TRUE(f.chkPerslte->isChecked());
            vlm::test::responde<vlm::ejes::f_PK>(
                [&](vlm::ejes::f_PK& e) {
                    bool tecleada = false;
                    for (std::int32_t r = 1; r < e.tblEje->Rows(); ++r) {
                        if (S_Val(e.tblEje->TextMatrix(r, 1)) < kCambio - 1e-6) continue;
                        // The first row of the road's stretch: its chainage typed again.
                        if (!tecleada) teclea_celda(*e.tblEje, r, 1, "200");
                        e.tblEje->TextMatrix(r, 4, "Carretera convencional");
                        tecleada = true;
                    }
                    e.cmdAceptar->click();
                },
                [&] { f.IcoN1[8]->click(); });
            f.IcoN1[5]->click();
        },
        [] { orden("5113"); });
    EXPECT_EQ(Dibujos.a, planta);
    EXPECT_EQ(lineas_tipo(), tipos_antes) << "the typical sections are the user's: the run leaves them as they were";
    // Each section boxed with its stretch's section at the grade height,
    // turned by the superelevation: on the straights the 2 % crown, over
    // each arc 8 % leaning into its bend; its areas those between the
    // terrain line and the placed section.
    int en_arco = 0, en_recta = 0;
    for (auto* p : secciones(eje)) {
        SCOPED_TRACE(p->Nombre);
        EXPECT_EQ(p->Cb.Otro.substr(0, 7), "Seccion");
        const auto [terreno, seccion] = lineas_de_seccion(*p);
        ASSERT_GT(seccion.size(), 3u);
        ASSERT_GT(terreno.size(), 1u);
        EXPECT_NEAR(p->Cb.Desmonte, area_entre(terreno, seccion), 1e-3);
        EXPECT_NEAR(p->Cb.Terraplen, area_entre(seccion, terreno), 1e-3);
        // The crown: the vertex at the axis, at the grade height.
        std::size_t a = 0;
        for (std::size_t v = 1; v + 1 < seccion.size(); ++v)
            if (std::fabs(seccion[v].first) < 1e-6) a = v;
        ASSERT_GT(a, 0u);
        EXPECT_NEAR(seccion[a].second, cota_de_rasante(RX, RZ, p->Cb.Pk), 1e-6);
        const double izq = 100 * (seccion[a - 1].second - seccion[a].second) / -seccion[a - 1].first,
                     dch = 100 * (seccion[a + 1].second - seccion[a].second) / seccion[a + 1].first;
        const double pk = p->Cb.Pk;
        const bool ancho_carretera = std::fabs(seccion[a + 1].first - 5.5) < 1e-6;
        EXPECT_EQ(ancho_carretera, pk >= kCambio - 1e-6) << "the stretch's own section";
        // The superelevation lists join the transition points by straight
        // lines: along each clothoid the outer half turns from 0 at its
        // tangent point to p on the arc, after rising from -b over b L / p
        // before it; the inner half goes from -b to -p along the clothoid.
        double exterior = -2, interior = -2;
        int lado = 0;
        for (int c = 0; c < 2; ++c) {
            const double L = kEje[c + 1].L, b = 2, pe = 8;
            const double te = E.pk[4 * c], ts = E.pk[4 * c + 3];
            const double desde_te = std::min(pk - te, ts - pk);  // into the curve from its nearer end
            if (desde_te <= -b * L / pe) continue;
            const double f = std::clamp(desde_te / L, 0.0, 1.0);
            exterior = desde_te < 0 ? -b + (desde_te + b * L / pe) * pe / L : pe * f;
            interior = -b - (pe - b) * f;
            lado = E.lado[c];
            if (pk >= E.pk[4 * c + 1] - 1e-6 && pk <= E.pk[4 * c + 2] + 1e-6) ++en_arco;
        }
        if (lado == 0) ++en_recta;
        // A bend to the left (+1) raises the right half.
        EXPECT_NEAR(izq, lado > 0 ? interior : exterior, 1e-6) << pk;
        EXPECT_NEAR(dch, lado > 0 ? exterior : interior, 1e-6) << pk;
    }
    EXPECT_GT(en_arco, 2);
    EXPECT_GT(en_recta, 2);

    // The volumes listed by the run: the average end areas of the sections.
    {
        const std::int32_t doc = dibujo("Volúmenes Eje " + std::to_string(eje), "OTROS");
        ASSERT_GT(doc, 0);
        double desmonte = 0, terraplen = 0, c0 = 0, f0 = 0, pk0 = 0;
        bool primero = true;
        for (auto* p : secciones(eje)) {
            const double c = S_Val(S_FM0(p->Cb.Desmonte, 2)), f = S_Val(S_FM0(p->Cb.Terraplen, 2));
            if (!primero) {
                desmonte += S_Val(S_FM0((c + c0) * (p->Cb.Pk - pk0) / 2, 3));
                terraplen += S_Val(S_FM0((f + f0) * (p->Cb.Pk - pk0) / 2, 3));
            }
            primero = false;
            c0 = c, f0 = f, pk0 = p->Cb.Pk;
        }
        const std::string& t = Dibujos.D[static_cast<std::size_t>(doc)].OT;
        EXPECT_NE(t.find(" Desmonte   =" + S_FM0(desmonte, 3, 11) + " m3"), std::string::npos) << t;
        EXPECT_NE(t.find(" Terraplén  =" + S_FM0(terraplen, 3, 11) + " m3"), std::string::npos) << t;
        EXPECT_GT(desmonte, 1000);
        EXPECT_GT(terraplen, 1000);
    }
    // The setting-out plan: the footprint's perimeter and the finished
    // work's model on it, opened in view.
    {
        const std::int32_t replanteo = dibujo("Replanteo Eje " + std::to_string(eje), "PLANTA");
        ASSERT_GT(replanteo, 0);
        elige(replanteo);
        bool perimetro = false;
        for (std::int32_t k = 1; k <= Dibujo_Actual.Cn.NoPoli; ++k)
            perimetro = perimetro || Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(k)].Ver[0] == -200;
        EXPECT_TRUE(perimetro);
        EXPECT_GT(Dibujo_Actual.Tr.NoTri, 0);
        // Each setting-out point of a station on the line square to the
        // axis there, at the offset its code gives ("DE=").
        std::map<std::string, double> pk_de;
        for (auto* p : secciones(eje)) {
            std::int16_t ancho = 0;
            pk_de[PK_a_Texto(p->Cb.Pk, ancho)] = p->Cb.Pk;
        }
        int vistos = 0;
        for (std::int32_t k = 1; k <= Dibujo_Actual.Pt.nPtos; ++k) {
            const auto q = static_cast<std::size_t>(k);
            const std::string codigo = Dibujo_Actual.Pt.Codigo[q].str();
            const auto pk = pk_de.find(Dibujo_Actual.Pt.Nmb[q].str());
            if (codigo.rfind("DE=", 0) != 0 || codigo.find("Interpolado") != std::string::npos || pk == pk_de.end()) continue;
            SCOPED_TRACE(pk->first + " " + codigo);
            const auto e = a_mano.en(pk->second);
            const double dx = Dibujo_Actual.Pt.X[q] - (kC_X + e.x), dy = Dibujo_Actual.Pt.Y[q] - (kC_Y + e.y);
            EXPECT_NEAR(dx * e.ux + dy * e.uy, 0, 1e-6) << "along the axis";
            EXPECT_NEAR(dy * e.ux - dx * e.uy, -S_Val(codigo.substr(3)), 6e-4) << "across it";
            ++vistos;
        }
        EXPECT_GE(vistos, 2 * static_cast<int>(secciones(eje).size()));
        const QImage vista = imagen();
        ASSERT_FALSE(vista.isNull());
        const auto& P = Dibujo_Actual.Pt;
        for (std::int32_t k = 1; k <= P.nPtos; ++k) {
            const auto q = static_cast<std::size_t>(k);
            EXPECT_TRUE(vista.valid(vlm::Pantalla_X(P.X[q]), vlm::Pantalla_Y(P.Y[q]))) << k;
        }
        elige(planta);
    }

    // 6. The listings of the work, each from its row of the listings
    // sub-menu, each to a document of the project.
    auto listado = [&](const char* n, const std::string& nombre) -> std::string {
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[3] = "No";
        r.textos[4] = "Si";
        guion.propiedades.push_back(r);
        guion.cajas.llamadas.clear();
        desde_los_listados(*w, n);
        const std::int32_t i = dibujo(nombre, "OTROS");
        EXPECT_GT(i, 0) << n << " " << nombre;
        const std::string t = i > 0 ? Dibujos.D[static_cast<std::size_t>(i)].OT : std::string();
        elige(planta);
        return t;
    };
    {
        // The plan alignment: each curve's tangent length, length and turn.
        const std::string t = listado("5511", "EJE 1 EN PLANTA DE OBRA");
        for (std::size_t k = 1; k + 1 < std::size(kEje); ++k) {
            const auto &a = kEje[k - 1], &b = kEje[k], &c = kEje[k + 1];
            const Curva cv = curva(a.x, a.y, b.x, b.y, c.x, c.y, b.R, b.L);
            EXPECT_NE(t.find(S_FM0(b.R, 3, 8)), std::string::npos) << k;
            EXPECT_NE(t.find(S_FM0(cv.T, 3, 8)), std::string::npos) << k << " " << cv.T << "\n" << t;
            EXPECT_NE(t.find(S_FM0(cv.Dev, 3, 8)), std::string::npos) << k << " " << cv.Dev;
        }
        // Each station by its chainage (a singular one's name adds its mark).
        for (auto* p : secciones(eje))
            EXPECT_NE(t.find(" " + p->Nombre.substr(0, p->Nombre.find(' '))), std::string::npos) << p->Nombre;
    }
    {
        // The grade line: its vertices and Kv.
        const std::string t = listado("5512", "RASANTE 1");
        for (std::size_t k = 1; k + 1 < RX.size(); ++k) {
            std::int16_t ancho = 0;
            EXPECT_NE(t.find(PK_a_Texto(RX[k], ancho) + std::string(20, ' ') + S_FM0(RZ[k], 3) + "\t    " + S_FM0(kKv[k], 3)),
                      std::string::npos)
                << k << "\n" << t;
        }
    }
    for (auto [n, nombre] : {std::pair{"5513", "PERFILES DEL TERRENO - EJE 1"},
                             std::pair{"5514", "LONGITUDINAL DEL TERRENO - EJE 1"}}) {
        const std::string t = listado(n, nombre);
        for (auto* p : secciones(eje))
            EXPECT_NE(t.find(p->Nombre.substr(0, p->Nombre.find(' '))), std::string::npos) << n << " " << p->Nombre;
    }
    {
        // The compound longitudinal: terrain, grade, cut and fill of every section.
        const std::string t = listado("5515", "PERFIL LONGITUDINAL COMPUESTO - EJE 1");
        for (auto* p : secciones(eje)) {
            const std::string fila = S_FM0(cota_de_rasante(RX, RZ, p->Cb.Pk), 3);
            EXPECT_NE(t.find(fila), std::string::npos) << p->Nombre << " " << fila;
        }
    }
    {
        const std::string t = listado("5516", "SECCIONES TIPO");
        EXPECT_NE(t.find("Camino rural"), std::string::npos);
        EXPECT_NE(t.find("Carretera convencional"), std::string::npos);
    }
    {
        // The earthwork listing with its options typed into the real list:
        // no PDF, a document.
        auto* guionado = vlm::set_servicio_dialogos(nullptr);
        vlm::test::responde<vlm::prop::Ventana_Filas>(
            [&](vlm::prop::Ventana_Filas& f) {
                for (auto [fila, valor] : {std::pair{3, "No"}, std::pair{4, "Si"}}) {
                    auto* caja = f.Text[static_cast<std::size_t>(fila - 1)];
                    for (int k = 0; k < 2 && caja->text() != valor; ++k) vlm::test::clic(caja, Qt::LeftButton);
                    EXPECT_EQ(caja->text().toStdString(), valor) << fila;
                }
                vlm::set_servicio_dialogos(guionado);
                f.cmdAceptar->click();
            },
            [&] { desde_los_listados(*w, "5517"); });
        vlm::set_servicio_dialogos(guionado);
        const std::int32_t i = dibujo("Volúmenes de Tierra - Eje 1", "OTROS");
        ASSERT_GT(i, 0);
        EXPECT_NE(Dibujos.D[static_cast<std::size_t>(i)].OT.find("Perfiles = " + std::to_string(secciones(eje).size())),
                  std::string::npos);
        elige(planta);
    }
    // The gallery's sections carry no materials: the listing says so.
    {
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[3] = "No";
        r.textos[4] = "Si";
        guion.propiedades.push_back(r);
        guion.cajas.llamadas.clear();
        desde_los_listados(*w, "5518");
        EXPECT_TRUE(mensaje_visto("No hay Materiales definidos en las Secciones Tipo."));
        elige(planta);
    }

    // 7. The sheets of the cross-sections (5402), their cells typed into
    // the real list: 60 x 30 m, five to a column; each section a block in
    // its cell, in chainage order down each column.
    {
        const std::int32_t n0 = Dibujos.N;
        auto* guionado = vlm::set_servicio_dialogos(nullptr);
        vlm::test::responde<vlm::prop::Ventana_Filas>(
            [&](vlm::prop::Ventana_Filas& f) {
                teclea_fila(f, 2, "60");
                teclea_fila(f, 3, "30");
                teclea_fila(f, 4, "5");
                vlm::set_servicio_dialogos(guionado);
                f.cmdAceptar->click();
            },
            [] { orden("5402"); });
        vlm::set_servicio_dialogos(guionado);
        ASSERT_EQ(Dibujos.N, n0 + 1);
        const auto& hoja = Dibujos.D[static_cast<std::size_t>(Dibujos.a)];
        EXPECT_EQ(hoja.CLASE, "PLANOS");
        EXPECT_EQ(hoja.Nombre, "Transversales Eje " + std::to_string(eje));
        const auto& P = Dibujo_Actual.Pt;
        const auto s = secciones(eje);
        ASSERT_EQ(P.nPtos, static_cast<std::int32_t>(s.size()));
        for (std::int32_t i = 1; i <= P.nPtos; ++i) {
            const auto q = static_cast<std::size_t>(i);
            EXPECT_EQ(P.Codigo[q], "**" + s[q - 1]->Nombre) << i;
            EXPECT_NEAR(P.X[q], 60.0 * ((i - 1) / 5), 1e-9) << i;
            EXPECT_NEAR(P.Y[q], -30.0 * ((i - 1) % 5 + 1), 1e-9) << i;
        }
        elige(planta);
    }

    // 8. The plan to DXF, read back by ezdxf: the axis as its samples.
    {
        const std::string ruta = (carpeta.path() / "carretera.dxf").string();
        vlm::test::responde<f_Dxf_e>(
            [&](f_Dxf_e& f) {
                f.chkPtos->setChecked(true);
                f.chkPoli->setChecked(true);
                f.chkRot->setChecked(true);
                f.Op3D[1]->click();
                f.txtAltura->selectAll();
                QTest::keyClicks(f.txtAltura, "1");
                f.cmdDatosaceptar->click();
            },
            [&] { en_el_dialogo_de_ficheros(ruta, [] { Programa_Fixture::orden("1411"); }); });
        const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
        ASSERT_EQ(l.errores, 0) << l.salida;
        const auto& muestras = o.Eje;
        bool eje_visto = false;
        for (const auto* p : l.de("POLYLINE")) {
            const auto vs = vlm::test::trozos(p->campos[5], ';');
            if (vs.size() != muestras.size()) continue;
            eje_visto = true;
            for (std::size_t k = 0; k < vs.size(); ++k) {
                const auto c = vlm::test::coordenadas(vs[k]);
                EXPECT_NEAR(c[0], muestras[k].Eje_X, 1e-3) << k;
                EXPECT_NEAR(c[1], muestras[k].Eje_Y, 1e-3) << k;
            }
        }
        EXPECT_TRUE(eje_visto) << l.salida.substr(0, 2000);
        // Every point of the survey with its height, first and in order
        // (the axis's own points follow them).
        const auto& P = Dibujo_Actual.Pt;
        const auto pts = l.de("POINT");
        std::size_t k = 0, del_dibujo = 0;
        for (std::int32_t i = 1; i <= P.nPtos; ++i) del_dibujo += P.Codigo[static_cast<std::size_t>(i)] != "/";
        ASSERT_GE(pts.size(), del_dibujo);
        for (std::int32_t i = 1; i <= P.nPtos && k < pts.size(); ++i) {
            const auto q = static_cast<std::size_t>(i);
            if (P.Codigo[q] == "/") continue;
            EXPECT_EQ(vlm::test::coordenadas(pts[k++]->campos[2]),
                      (std::vector<double>{vlm::test::numero(S_FM(P.X[q], 3)), vlm::test::numero(S_FM(P.Y[q], 3)),
                                           vlm::test::numero(S_FM(P.z[q], 3))}))
                << i;
        }
        EXPECT_EQ(k, del_dibujo);
        EXPECT_GT(k, 1000u);
    }

    // 9. The terrain and the axis to LandXML, checked by xmllint and read by
    // python: the alignment's length is the axis's.
    {
        const std::string ruta = (carpeta.path() / "carretera.xml").string();
        en_el_dialogo_de_ficheros(ruta, [] { Programa_Fixture::orden("1425"); });
        ASSERT_TRUE(fs::exists(ruta));
        EXPECT_EQ(vlm::test::ejecuta({"xmllint", "--noout", ruta}).estado, 0);
        const std::string salida = vlm::test::salida_de_programa({"/usr/bin/python3", "-c", "import sys, xml.etree.ElementTree as E\n"
            "ns={'l':'http://www.landxml.org/schema/LandXML-1.2'}\n"
            "r=E.parse(sys.argv[1]).getroot()\n"
            "for a in r.iterfind('.//l:Alignment', ns): print(a.get('length'))", ruta});
        EXPECT_NEAR(S_Val(salida), E.final, 1e-3) << salida;
    }

    // Saved: the example.
    elige(planta);
    fs::remove(d);
    guion.ficheros.push_back(d.string());
    orden("1203");
    ASSERT_TRUE(fs::exists(d));
    const fs::path enviado = fs::path(VLM_RECURSOS) / "Ejemplos" / nombre;
    if (!fs::equivalent(d.parent_path(), enviado.parent_path())) {
        EXPECT_TRUE(lee(d) == lee(enviado)) << nombre << " is not what its commands make: run scripts/genera_ejemplos_programa.sh";
    }

    // Reopened: the earthworks' quiet loads from the plan kept the drawing's
    // contour lines in every drawing they visited, so the longitudinal and
    // the cross-sections hold the plan's lines, the plan still its own, and
    // the setting-out plan those computed again on its model.
    const udt_Curvas trazadas = Dibujo_Actual.Cv;
    ASSERT_GT(trazadas.NoCurvas, 0);
    guion.ficheros.push_back(d.string());
    orden("1201");
    EXPECT_TRUE(guion.ficheros.empty());
    auto curvas = [&](const std::string& n, const char* clase) -> const udt_Curvas& {
        static const udt_Curvas ninguna;
        const std::int32_t i = dibujo(n, clase);
        EXPECT_GT(i, 0) << n;
        return i > 0 ? Dibujos.D[static_cast<std::size_t>(i)].Entidades().Cv : ninguna;
    };
    std::vector<std::pair<std::string, const char*>> llevan{{"Carretera", "PLANTA"}, {"Rasante Eje " + std::to_string(eje), "LONGITUDINAL"}};
    for (auto* p : secciones(eje)) llevan.emplace_back(p->Nombre, "PERFIL");
    for (const auto& [n, clase] : llevan) {
        const udt_Curvas& c = curvas(n, clase);
        EXPECT_EQ(c.NoCurvas, trazadas.NoCurvas) << n;
        EXPECT_TRUE(c.Cv == trazadas.Cv) << n;
    }
    EXPECT_GT(curvas("Replanteo Eje " + std::to_string(eje), "PLANTA").NoCurvas, 0);
}

}  // namespace

namespace {

// The road example as it ships opens in the program with every result of
// its chain: the boxed sections, the volumes document, the setting-out plan
// and the sheets.
struct Carretera_Enviada : Programa_Fixture {
    Carretera_Enviada() : Programa_Fixture("Carretera/Carretera 04 - Resultados.vel") {}
};

TEST_F(Carretera_Enviada, AbreConSusResultados) {
    std::map<std::string, int> clases;
    bool volumenes = false, replanteo = false;
    int cajeadas = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        ++clases[d.CLASE];
        volumenes = volumenes || (d.CLASE == "OTROS" && d.Nombre == "Volúmenes Eje 1");
        replanteo = replanteo || (d.CLASE == "PLANTA" && d.Nombre == "Replanteo Eje 1");
        cajeadas += d.CLASE == "PERFIL" && d.Cb.Otro.size() > 7 && d.Cb.Otro.rfind("Seccion", 0) == 0;
    }
    EXPECT_TRUE(volumenes);
    EXPECT_TRUE(replanteo);
    EXPECT_GT(cajeadas, 20);
    EXPECT_EQ(clases["SECCION"], 2);
    EXPECT_GE(clases["PLANOS"], 1);
    EXPECT_GE(clases["LONGITUDINAL"], 1);
}

// Every listing of the road run on the shipped example, which already holds
// documents of the same names: each shows its own text at once, in the
// document view, as a table (no wrapped rows, characters of one width, both
// scroll bars); its record holds that text and nothing else.
// The volume listing only reads the project's data record: one shorter than
// the 1000 slots the record's writers give it (as a file may hold it) keeps
// its size and its points.
TEST_F(Carretera_Enviada, ElListadoDeVolumenesDejaElRegistroDeDatosComoEstaba) {
    std::int32_t planta = 0, datos = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        if (!planta && d.CLASE == "PLANTA" && d.Nombre == "Carretera") planta = i;
        if (!datos && d.CLASE == "DATOS1") datos = i;
    }
    ASSERT_GT(planta, 0);
    ASSERT_GT(datos, 0);
    auto& r = Dibujos.D[static_cast<std::size_t>(datos)];
    r.TeX.TeX.ReDimPreserve(300);
    r.TeX.NoTex = 300;
    r.Pt = u_Puntos{};
    elige(planta);
    vlm::Servicio_Guionado::Respuesta_Prop respuesta;
    respuesta.textos[3] = "No";
    respuesta.textos[4] = "Si";
    guion.propiedades.push_back(respuesta);
    desde_los_listados(*w, "5517");
    ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "Volúmenes de Tierra - Eje 1");
    const auto& despues = Dibujos.D[static_cast<std::size_t>(datos)];
    EXPECT_EQ(despues.CLASE, "DATOS1");
    EXPECT_EQ(despues.TeX.TeX.UBound(), 300);
    EXPECT_EQ(despues.TeX.NoTex, 300);
    EXPECT_EQ(despues.Pt.nPtos, 0);
}

TEST_F(Carretera_Enviada, CadaListadoMuestraSuTextoEnSeguida) {
    std::int32_t planta = 0;
    for (std::int32_t i = 1; i <= Dibujos.N && !planta; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == "PLANTA" && Dibujos.D[static_cast<std::size_t>(i)].Nombre == "Carretera") planta = i;
    ASSERT_GT(planta, 0);
    elige(planta);
    const std::pair<const char*, const char*> listados[] = {
        {"5511", "EJE 1 EN PLANTA DE OBRA"},
        {"5512", "RASANTE 1"},
        {"5513", "PERFILES DEL TERRENO - EJE 1"},
        {"5514", "LONGITUDINAL DEL TERRENO - EJE 1"},
        {"5515", "PERFIL LONGITUDINAL COMPUESTO - EJE 1"},
        {"5516", "SECCIONES TIPO"},
        {"5517", "Volúmenes de Tierra - Eje 1"},
    };
    for (auto [n, nombre] : listados) {
        SCOPED_TRACE(n);
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[3] = "No";
        r.textos[4] = "Si";
        guion.propiedades.push_back(r);
        desde_los_listados(*w, n);
        ASSERT_GE(Dibujos.a, 1);
        const auto& d = Dibujos.D[static_cast<std::size_t>(Dibujos.a)];
        EXPECT_EQ(d.CLASE, "OTROS");
        EXPECT_EQ(d.Nombre, nombre);
        auto sin_cr = [](std::string t) {
            t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
            return t;
        };
        const std::string texto = sin_cr(w->Text1->toPlainText().toStdString());
        EXPECT_GT(texto.size(), 200u);
        EXPECT_EQ(texto, sin_cr(d.OT)) << "the view shows the document's own text";
        EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0) << "a document holds no drawing";
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 0) << "a document holds no drawing";
        ASSERT_TRUE(w->Text1->isVisible());
        EXPECT_EQ(w->Text1->geometry(), w->fradraw->geometry());
        // The view: the text's ink over the page where the drawing was.
        const QImage img = w->grab(w->fradraw->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        long tinta = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) tinta += qGray(img.pixel(x, y)) < 100;
        EXPECT_GT(tinta, 200) << "no listing's text on the screen";
        // A table: one line on the screen for each of its rows.
        EXPECT_EQ(w->Text1->lineWrapMode(), QPlainTextEdit::NoWrap);
        // Its columns line up: every character of the listing is as wide as
        // a digit in the font the view draws with (a monospaced family whose
        // fontconfig entry gives no spacing counts as monospaced here too).
        const QFontMetricsF medida(w->Text1->font());
        const qreal ancho = medida.horizontalAdvance(QStringLiteral("0"));
        EXPECT_GT(ancho, 0);
        QString otros;
        for (const QChar c : w->Text1->toPlainText())
            if (c != u'\n' && c != u'\t' && c != u'\r' && !otros.contains(c) &&
                medida.horizontalAdvance(QString(c)) != ancho)
                otros += c;
        EXPECT_TRUE(otros.isEmpty()) << "characters of another width than a digit's (" << ancho
                                     << " px): " << otros.toStdString();
        EXPECT_EQ(w->Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(w->Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        int partidas = 0;
        for (QTextBlock b = w->Text1->document()->begin(); b.isValid(); b = b.next())
            partidas += b.layout() && b.layout()->lineCount() > 1;
        EXPECT_EQ(partidas, 0) << "rows broken over two lines";
        elige(planta);
    }
}

// The earthworks (5113) run again on the shipped road with the same input
// replace what the run before made: its sections, its grade profile, its
// setting-out plan and its volumes. The project saved after a second run is
// the one saved after the first, byte for byte, with the drawings of the
// shipped file, each once.
struct Carretera_Enviada_Obra : Carretera_Enviada {
    std::int32_t planta = 0;
    void SetUp() override {
        Carretera_Enviada::SetUp();
        if (HasFatalFailure()) return;
        planta = dibujo("Carretera", "PLANTA");
        ASSERT_GT(planta, 0);
        elige(planta);
    }
    void TearDown() override {
        vlm::roads::Peraltes_Reinicia();
        vlm::roads::Obra_Reinicia();
        vlm::roads::Ejes_Olvida();
        Carretera_Enviada::TearDown();
    }
    static std::int32_t dibujo(const std::string& nombre, const char* clase) {
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (vlm::Trim(Dibujos.D[static_cast<std::size_t>(i)].Nombre) == nombre &&
                Dibujos.D[static_cast<std::size_t>(i)].CLASE == clase)
                return i;
        return 0;
    }
    // How many drawings of each kind and name the project holds.
    static std::map<std::pair<std::string, std::string>, int> lista() {
        std::map<std::pair<std::string, std::string>, int> r;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
            ++r[{d.CLASE, vlm::Trim(d.Nombre)}];
        }
        return r;
    }
    std::string guardado() {
        orden("1202");
        return lee(obra);
    }
    void cubica_del_dialogo_cambia_solo_lo_suyo(bool suavizado);
    // The drawing of store a of the same class and name as y.
    static const u_Velmora1* del_mismo_nombre(const u_Velmora2& a, const u_Velmora1& y) {
        for (std::int32_t j = 1; j <= a.N; ++j)
            if (a.D[static_cast<std::size_t>(j)].CLASE == y.CLASE && a.D[static_cast<std::size_t>(j)].Nombre == y.Nombre)
                return &a.D[static_cast<std::size_t>(j)];
        return nullptr;
    }
    // 5113 from the road's plan, "Terreno modificado" as asked, "Crear".
    void cubica(bool modificado) {
        vlm::test::responde<vlm::roads::f_Obra>(
            [&](vlm::roads::f_Obra& f) {
                ASSERT_NE(f.Check1, nullptr);
                f.Check1->setChecked(modificado);
                f.IcoN1[5]->click();
            },
            [] { orden("5113"); });
        planta = dibujo("Carretera", "PLANTA");
        ASSERT_GT(planta, 0);
        elige(planta);
    }
};

// The earthworks run on the shipped road with fresh settings: its volumes
// listing, and the data record's line that repeats it, name the side slopes
// the rebuilt sections have, cut and fill, read back off every section.
TEST_F(Carretera_Enviada_Obra, ElListadoDeVolumenesNombraLosTaludesDeLasSecciones) {
    ASSERT_NO_FATAL_FAILURE(cubica(false));
    const std::int32_t doc = dibujo("Volúmenes Eje 1", "OTROS");
    ASSERT_GT(doc, 0);
    const auto medidas = taludes_como_las_secciones(Dibujos.D[static_cast<std::size_t>(doc)].OT, 1);
    EXPECT_GT(medidas[0], 0u) << "no section end in cut";
    EXPECT_GT(medidas[1], 0u) << "no section end in fill";
    Busca_Datos1("");
    ASSERT_GT(Indice_Datos1, 0);
    const std::string& linea = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[11].Text;
    EXPECT_NE(Dibujos.D[static_cast<std::size_t>(doc)].OT.find(linea), std::string::npos) << linea;
}

TEST_F(Carretera_Enviada_Obra, OtraPasadaDelMovimientoDeTierrasDaElMismoProyecto) {
    auto esperada = lista();
    std::int32_t perfiles = 0;
    for (const auto& [k, n] : esperada) perfiles += k.first == "PERFIL" ? n : 0;
    ASSERT_EQ(perfiles, 33);
    for (const bool modificado : {false, true}) {
        SCOPED_TRACE(modificado ? "with the modified terrain" : "without the modified terrain");
        if (modificado) esperada[{"PLANTA", "Terreno Modificado Eje 1"}] = 1;
        ASSERT_NO_FATAL_FAILURE(cubica(modificado));
        std::vector<std::string> pasadas{guardado()};
        EXPECT_EQ(lista(), esperada);
        // The new sections go after the drawings there are, and the modified
        // terrain keeps its place: made after the sections, it stands before
        // them from the second run on, each run then the one before.
        for (int k = modificado ? 2 : 1; k > 0; --k) {
            ASSERT_NO_FATAL_FAILURE(cubica(modificado));
            pasadas.push_back(guardado());
            EXPECT_EQ(lista(), esperada);
            EXPECT_EQ(pasadas.back().size(), pasadas.front().size());
        }
        EXPECT_TRUE(pasadas.back() == pasadas[pasadas.size() - 2]) << "a run's project differs from the one before";
    }
}

// A project only looked at is saved as it was opened: each plan, the grade
// profile with its labels, the typical section "Camino rural" with its
// crossfall and slope labels, the sheets and the documents (listings), each
// chosen in the drawings tree and redrawn, then "Guardar" (1202). After each
// view the file is the shipped one byte for byte; where it is not, the first
// differing byte and the drawing just viewed are named.
TEST_F(Carretera_Enviada_Obra, MirarCadaDibujoYGuardarDejaElFicheroComoEra) {
    const std::string enviado = lee(obra);
    ASSERT_FALSE(enviado.empty());
    std::vector<std::int32_t> vistos;
    std::map<std::string, int> por_clase;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        const bool mirado = d.CLASE == "PLANTA" || d.CLASE == "LONGITUDINAL" || d.CLASE == "PLANOS" ||
                            d.CLASE == "OTROS" || (d.CLASE == "SECCION" && vlm::Trim(d.Nombre) == "Camino rural");
        if (!mirado) continue;
        vistos.push_back(i);
        ++por_clase[d.CLASE];
    }
    for (const char* clase : {"PLANTA", "LONGITUDINAL", "SECCION", "PLANOS", "OTROS"}) ASSERT_GT(por_clase[clase], 0) << clase;
    for (const std::int32_t i : vistos) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        const std::string nombre = d.CLASE + " " + vlm::Trim(d.Nombre);
        SCOPED_TRACE(nombre);
        elige(i);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
        elige(planta);
        const std::string ahora = guardado();
        const auto m = std::mismatch(enviado.begin(), enviado.end(), ahora.begin(), ahora.end());
        EXPECT_TRUE(ahora == enviado) << "after viewing " << nombre << ": " << ahora.size() << " bytes against "
                                      << enviado.size() << ", first difference at byte "
                                      << (m.first - enviado.begin());
    }
}

// A run from the dialog as it opens (its "Cubica" pressed, nothing else
// touched), saved and compared with the save before: the shipped project
// holds that same run's results, so it comes back with the same drawings,
// each the size it was. Only the earthworks' own drawings may differ, and
// in their own parts: the sections their points, polylines, texts, layers
// and header; the section list its texts; the volumes their document; the
// grade profile, the setting-out plan and the sheet of cross
// sections their entities and layers. Every other drawing is the one
// saved before, byte for byte; no drawing gains contours or settings. So
// too with the contour window's smoothing on in the settings (as the window
// leaves it once accepted with any change, its "Suavizar" opening at "Si"):
// the lines the drawings hold, made again by the quiet loads of the run,
// come out as they were made, unsmoothed.
void Carretera_Enviada_Obra::cubica_del_dialogo_cambia_solo_lo_suyo(bool suavizado) {
    if (suavizado) {
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Alineacion", 1);
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Segmentos", 5);
    }
    const auto esperada = lista();
    const std::string antes = guardado();
    bool visto = false;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            visto = true;
            EXPECT_FALSE(f.Check1->isChecked()) << "the dialog's default";
            EXPECT_EQ(f.IcoN1[5]->text().toStdString(), "Cubicar");
            vlm::test::clic(f.IcoN1[5], Qt::LeftButton);
        },
        [] { orden("5113"); });
    ASSERT_TRUE(visto);
    EXPECT_TRUE(mensaje_visto("Volúmenes Eje 1"));
    const std::string despues = guardado();
    EXPECT_EQ(lista(), esperada);
    EXPECT_EQ(despues.size(), antes.size()) << "the volumes' document is made again as it was";
    const auto a = vlm::Decodifica_Fichero_Vel(antes).almacen, b = vlm::Decodifica_Fichero_Vel(despues).almacen;
    using Partes = std::set<std::string>;
    const Partes entidades{"points", "triangles", "polylines", "texts", "layers", "header"};
    const auto permitidas = [&](const u_Velmora1& d) -> Partes {
        const std::string n = vlm::Trim(d.Nombre);
        if (d.CLASE == "PERFIL" && d.Cb.Eje() == 1) return {"points", "polylines", "texts", "layers", "header"};
        if (d.CLASE == "DATOS1" && n == "PK de Secciones") return {"texts"};
        if (d.CLASE == "OTROS" && n == "Volúmenes Eje 1") return {"document"};
        if ((d.CLASE == "LONGITUDINAL" && n == "Rasante Eje 1") || (d.CLASE == "PLANTA" && n == "Replanteo Eje 1") ||
            (d.CLASE == "PLANOS" && n == "Transversales Eje 1"))
            return entidades;
        return {};
    };
    const auto tamaño = [](const u_Velmora1& d) {
        std::string o;
        vlm::Escritor w(o);
        vlm::Escribe(w, d);
        w.termina();
        return o.size();
    };
    for (std::int32_t i = 1; i <= b.N; ++i) {
        const u_Velmora1& y = b.D[static_cast<std::size_t>(i)];
        SCOPED_TRACE(y.CLASE + " " + y.Nombre);
        const u_Velmora1* x = del_mismo_nombre(a, y);
        ASSERT_NE(x, nullptr) << "a drawing the project did not hold";
        Partes cambiadas;
        if (!(x->Cb == y.Cb)) cambiadas.insert("header");
        if (!(x->Pt == y.Pt)) cambiadas.insert("points");
        if (!(x->Tr == y.Tr)) cambiadas.insert("triangles");
        if (!(x->Cn == y.Cn)) cambiadas.insert("polylines");
        if (!(x->TeX == y.TeX)) cambiadas.insert("texts");
        if (!(x->Cp == y.Cp)) cambiadas.insert("layers");
        if (!(x->Cv == y.Cv)) cambiadas.insert("contours");
        if (!(x->Pr == y.Pr)) cambiadas.insert("settings");
        if (x->OT != y.OT) cambiadas.insert("document");
        const Partes bien = permitidas(y);
        for (const auto& c : cambiadas) EXPECT_TRUE(bien.count(c)) << "changed: " << c;
        if (y.Nombre != "Volúmenes Eje 1") {
            EXPECT_EQ(tamaño(y), tamaño(*x));
        }
    }
}

// The earthworks' sections do not hang on whether the typical section was
// looked at first: a run, then "Carretera convencional" chosen in the tree and
// redrawn, then the same run again give the same sections, point for point,
// and the typical section saved as it was before the look.
TEST_F(Carretera_Enviada_Obra, LasSeccionesDeLaCubicaNoDependenDeHaberMiradoLaSeccionTipo) {
    const std::int32_t tipo = dibujo("Carretera convencional", "SECCION");
    ASSERT_GT(tipo, 0);
    ASSERT_NO_FATAL_FAILURE(cubica(false));
    const auto antes = vlm::Decodifica_Fichero_Vel(guardado()).almacen;
    elige(tipo);
    for (int vez = 0; vez < 2; ++vez) {
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
    }
    elige(planta);
    ASSERT_NO_FATAL_FAILURE(cubica(false));
    const auto despues = vlm::Decodifica_Fichero_Vel(guardado()).almacen;
    ASSERT_EQ(despues.N, antes.N);
    int secciones = 0;
    for (std::int32_t i = 1; i <= despues.N; ++i) {
        const u_Velmora1& y = despues.D[static_cast<std::size_t>(i)];
        const u_Velmora1* x = del_mismo_nombre(antes, y);
        ASSERT_NE(x, nullptr) << y.CLASE << " " << y.Nombre;
        if (y.CLASE != "PERFIL" && y.CLASE != "SECCION") continue;
        SCOPED_TRACE(y.CLASE + " " + vlm::Trim(y.Nombre));
        secciones += y.CLASE == "PERFIL";
        EXPECT_TRUE(x->Pt == y.Pt) << "points";
        EXPECT_TRUE(x->Cn == y.Cn) << "polylines";
        EXPECT_TRUE(x->TeX == y.TeX) << "texts";
    }
    EXPECT_EQ(secciones, 33);
}

TEST_F(Carretera_Enviada_Obra, LaCubicaDesdeElDialogoSoloCambiaLoQueHaceElMovimientoDeTierras) {
    cubica_del_dialogo_cambia_solo_lo_suyo(false);
}

TEST_F(Carretera_Enviada_Obra, LaCubicaConElCurvadoSuavizadoEnLosAjustesDejaLasCurvasComoEstaban) {
    cubica_del_dialogo_cambia_solo_lo_suyo(true);
}

// The plan's lines made by 2711 over a range narrower than the model's
// (655 to 650: 8 lines), saved: the quiet loads of 5113 make them again over
// that range, not the model's, so the plan keeps the very lines 2711 made;
// every other drawing holds its own lines or, where the quiet loads carry
// the plan's lines (as they do), those 8 lines, none made over the model's
// whole range.
TEST_F(Carretera_Enviada_Obra, LaCubicaDejaLasCurvasDeUnRangoComoSeHicieron) {
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[1] = "655";  // Cota Maxima
    r.textos[2] = "650";  // Cota Minima
    guion.propiedades.push_back(r);
    orden("2711");
    ASSERT_TRUE(guion.propiedades.empty()) << "the window was not shown";
    const udt_Curvas hechas = Dibujo_Actual.Cv;
    ASSERT_EQ(hechas.NoCurvas, 8);
    const std::string antes = guardado();
    cubica(false);
    EXPECT_TRUE(Dibujo_Actual.Cv == hechas) << Dibujo_Actual.Cv.NoCurvas << " lines";
    const std::string despues = guardado();
    const auto a = vlm::Decodifica_Fichero_Vel(antes).almacen, b = vlm::Decodifica_Fichero_Vel(despues).almacen;
    for (std::int32_t i = 1; i <= b.N; ++i) {
        const u_Velmora1& y = b.D[static_cast<std::size_t>(i)];
        SCOPED_TRACE(y.CLASE + " " + y.Nombre);
        const u_Velmora1* x = del_mismo_nombre(a, y);
        ASSERT_NE(x, nullptr) << "a drawing the project did not hold";
        if (y.Cv.NoCurvas == 0) continue;
        EXPECT_TRUE(y.Cv.Cv == x->Cv.Cv || (y.Cv.NoCurvas == hechas.NoCurvas && y.Cv.Cv == hechas.Cv))
            << y.Cv.NoCurvas << " lines, neither its own nor those 2711 made";
    }
    RecordProperty("bytes_antes", static_cast<int>(antes.size()));
    RecordProperty("bytes_despues", static_cast<int>(despues.size()));
}

}  // namespace

namespace {

// The earthwork balance (5193) on the shipped road: started from its plan,
// its dialog typed into, the linear-works window closed with its earthwork
// button; each pass reported in the results box over the drawing.
struct Compensacion_Carretera : Carretera_Enviada {
    std::int32_t planta = 0, lon = 0;
    // What the results box went through: each text with the label shown
    // at that moment, each progress step, how often it was hidden.
    struct Visto {
        std::vector<std::string> textos, etiquetas;
        std::vector<std::pair<int, int>> progreso;
        std::vector<QPoint> posiciones;
        std::vector<bool> encima;  // the box the widget under its middle: over the drawing area
        int ocultado = 0;
        // Cut and fill of the sections as boxed when the first report came up.
        std::pair<double, double> primera{-1, -1};
        bool pintado = false;  // the first report painted over the drawing
    } marco;

    void SetUp() override {
        Carretera_Enviada::SetUp();
        if (HasFatalFailure()) return;
        vlm::roads::Obra_Reinicia();
        vlm::roads::Ejes_Olvida();
        vlm::roads::Peraltes_Reinicia();
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
            if (d.CLASE == "PLANTA" && d.Nombre == "Carretera") planta = i;
            if (d.CLASE == "LONGITUDINAL" && vlm::Trim(d.Nombre) == "Rasante Eje 1") lon = i;
        }
        ASSERT_GT(planta, 0);
        ASSERT_GT(lon, 0);
        elige(planta);
        auto& v = vlm::servicio_ventana();
        ASSERT_TRUE(v.Resultados_Muestra && v.Resultados_Progreso && v.Resultados_Oculta);
        v.Resultados_Muestra = [this, f = v.Resultados_Muestra](const std::string& t) {
            f(t);
            marco.textos.push_back(t);
            marco.etiquetas.push_back(w->Frame7->isVisible() ? w->Label3->text().toStdString() : std::string());
            marco.posiciones.push_back(w->Frame7->pos());
            QWidget* arriba = w->Frame7->parentWidget()->childAt(w->Frame7->geometry().center());
            marco.encima.push_back(arriba == w->Frame7 || w->Frame7->isAncestorOf(arriba));
            if (marco.textos.size() == 1) {
                marco.primera = volumenes();
                // The window's picture where the box stands is the box's own.
                QWidget* area = w->Frame7->parentWidget();
                marco.pintado = area->grab(w->Frame7->geometry()).toImage().convertToFormat(QImage::Format_RGB32) ==
                                w->Frame7->grab().toImage().convertToFormat(QImage::Format_RGB32);
            }
        };
        v.Resultados_Progreso = [this, f = v.Resultados_Progreso](int valor, int maximo) {
            marco.progreso.emplace_back(valor, maximo);
            f(valor, maximo);
        };
        v.Resultados_Oculta = [this, f = v.Resultados_Oculta] {
            ++marco.ocultado;
            f();
        };
    }
    void TearDown() override {
        vlm::roads::Peraltes_Reinicia();
        vlm::roads::Obra_Reinicia();
        vlm::roads::Ejes_Olvida();
        Carretera_Enviada::TearDown();
    }
    std::string guardado() {
        orden("1202");
        return lee(obra);
    }
    // The grade line's vertex heights (or chainages), in order.
    static std::vector<double> rasante(std::int32_t lon, bool pk = false) {
        const Entidades_Ref e = vlm::Entidades_de(lon);
        for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
            const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
            if (c.Ver[0] != -400) continue;
            std::vector<double> y;
            for (std::int32_t v = 1; v <= c.nVer; ++v)
                y.push_back((pk ? e.Pt.X : e.Pt.Y)[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(v)])]);
            return y;
        }
        return {};
    }
    // Cut and fill of the axis from the sections as drawn: each one's areas
    // between its terrain line and its placed section, by average end areas.
    static std::pair<double, double> volumenes() {
        struct S {
            double pk, desmonte, terraplen;
        };
        std::vector<S> s;
        for (const auto* p : secciones_del_eje(1)) {
            const auto [terreno, seccion] = lineas_de_seccion(*p);
            if (seccion.size() < 2 || terreno.size() < 2) continue;
            s.push_back({p->Cb.Pk, area_entre(terreno, seccion), area_entre(seccion, terreno)});
        }
        std::sort(s.begin(), s.end(), [](const S& a, const S& b) { return a.pk < b.pk; });
        double c = 0, f = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            c += (s[i].desmonte + s[i - 1].desmonte) / 2 * (s[i].pk - s[i - 1].pk);
            f += (s[i].terraplen + s[i - 1].terraplen) / 2 * (s[i].pk - s[i - 1].pk);
        }
        return {c, f};
    }
    // 5193 with its dialog typed into (all vertices movable, passes,
    // difference, swell) and the linear-works window answered by `ventana`.
    void compensa(const char* pasadas, const char* diferen, const char* esponja,
                  const std::function<void(vlm::roads::f_Obra&)>& ventana) {
        auto* guionado = vlm::set_servicio_dialogos(nullptr);
        vlm::test::responde<vlm::prop::Ventana_Filas>(
            [&](vlm::prop::Ventana_Filas& f) {
                EXPECT_EQ(f.windowTitle().toStdString(), "Cajear y compensar Tierras:");
                f.CB[0]->setCurrentIndex(3);
                for (auto [fila, texto] : {std::pair{2, pasadas}, {3, diferen}, {4, esponja}}) {
                    auto* caja = f.Text[static_cast<std::size_t>(fila - 1)];
                    vlm::test::clic(caja, Qt::LeftButton);
                    caja->selectAll();
                    QTest::keyClicks(caja, texto);
                }
                vlm::set_servicio_dialogos(guionado);
                f.cmdAceptar->click();
            },
            [&] { vlm::test::responde<vlm::roads::f_Obra>(ventana, [] { orden("5193"); }); });
        vlm::set_servicio_dialogos(guionado);
    }
};

// Every vertex movable, the fill counted swollen: the grade moves by one
// height at every vertex, pass after pass, each pass's report in the
// results box over the drawing, until the swollen fill and the cut of the
// sections as drawn agree within the difference asked. With 20 % swell the
// road has too much fill and goes down; counted at 0.8 from there, too
// little, and it goes up.
TEST_F(Compensacion_Carretera, CadaPasadaEnElMarcoHastaCompensarConElEsponjamiento) {
    const struct {
        const char* tecleado;
        double esponja;
        const char* sentido;
    } casos[] = {{"1,2", 1.2, "Rasante bajada "}, {"0,8", 0.8, "Rasante subida "}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        marco = {};
        const double e = caso.esponja;
        const auto inicial = rasante(lon), inicial_x = rasante(lon, true);
        ASSERT_GE(inicial.size(), 3u);
        const auto [c0, f0] = volumenes();
        ASSERT_GT(std::fabs(f0 * e - c0), 50) << "not balanced before";
        ASSERT_GT(f0, 1000);
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
        guion.cajas.llamadas.clear();
        guion.mensajes.clear();
        bool ventana_vista = false;
        compensa("12", "20", caso.tecleado, [&](vlm::roads::f_Obra& f) {
            ventana_vista = true;
            EXPECT_TRUE(a_la_vista(f.FraSeccTipo)) << "the earthwork mode";
            vlm::test::clic(f.IcoN1[5]);
        });
        EXPECT_TRUE(ventana_vista);
        EXPECT_EQ(Dibujos.a, planta) << "the plan is current again";
        ASSERT_FALSE(guion.cajas.llamadas.empty());
        EXPECT_EQ(guion.cajas.llamadas[0].title, "Compensacion Tierras:");
        EXPECT_NE(guion.cajas.llamadas[0].prompt.find("\r\n\r\n¿Quieres Compensar?"), std::string::npos);
        // One height at every vertex: the total the message gives.
        const auto y = rasante(lon);
        ASSERT_EQ(y.size(), inicial.size());
        const double movida = y[0] - inicial[0];
        for (std::size_t k = 0; k < y.size(); ++k) EXPECT_NEAR(y[k] - inicial[k], movida, 1e-9) << k;
        ASSERT_FALSE(guion.mensajes.empty());
        const auto& m = guion.mensajes.back();
        EXPECT_EQ(m.titulo, "Compesación:");
        EXPECT_EQ(movida > 0, std::string(caso.sentido) == "Rasante subida ");
        EXPECT_NE(m.mensaje.find(std::string("\r\n\r\n") + caso.sentido + S_FM0(std::fabs(movida), 3) + " metros"),
                  std::string::npos)
            << m.mensaje;
        // The sections as drawn now balance: swollen fill against cut.
        const auto [c, f] = volumenes();
        EXPECT_LT(std::fabs(f * e - c), 20) << c << " " << f;
        // Each pass in the results box at the upper left of the drawing, its
        // label the report, the box over the drawing; the first report the
        // volumes of the sections as the first pass boxed them.
        ASSERT_FALSE(marco.textos.empty());
        const double tpp = 1440.0 / w->logicalDpiX();
        for (std::size_t i = 0; i < marco.textos.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(marco.etiquetas[i], marco.textos[i]);
            EXPECT_TRUE(marco.encima[i]);
            EXPECT_EQ(marco.posiciones[i], QPoint(static_cast<int>(std::lround(50 / tpp)), static_cast<int>(std::lround(50 / tpp))));
            EXPECT_EQ(marco.textos[i].rfind("Compensación de Tierras \r\nPasada " + std::to_string(i + 1) + " de 12\r\n", 0), 0u)
                << marco.textos[i];
        }
        EXPECT_TRUE(marco.pintado);
        const std::string primero = marco.textos[0];
        auto valor = [&](const std::string& t, const std::string& campo) {
            const auto k = t.find(campo);
            return k == std::string::npos ? -1e300 : S_Val(t.substr(k + campo.size(), t.find('\r', k) - k - campo.size()));
        };
        const auto [c1, f1] = marco.primera;
        if (&caso == &casos[0]) {
            // Boxed again at the grade it shipped with, turned by its
            // superelevation as the earthworks left it.
            EXPECT_NEAR(c1, c0, 0.5);
            EXPECT_NEAR(f1, f0, 0.5);
        }
        EXPECT_NEAR(valor(primero, "Volumen Desmonte  = "), c1, 1);
        EXPECT_NEAR(valor(primero, "Volumen Terraplen = "), f1 * e, 1);
        EXPECT_NEAR(valor(primero, "Diferencia        = "), f1 * e - c1, 2);
        // The first correction: the swollen difference over the grade line's
        // length (chainage and height) and 30 m.
        double largo = 0;
        for (std::size_t k = 1; k < inicial_x.size(); ++k)
            largo += std::hypot(inicial_x[k] - inicial_x[k - 1], inicial[k] - inicial[k - 1]);
        EXPECT_NEAR(valor(primero, "Correción en cota = "), -(f1 * e - c1) / (largo * 30), 1e-3);
        // The progress: pass by pass up to the passes asked, then full; the box gone.
        ASSERT_FALSE(marco.progreso.empty());
        for (std::size_t i = 0; i < marco.progreso.size(); ++i) EXPECT_EQ(marco.progreso[i].second, 12);
        EXPECT_TRUE(std::is_sorted(marco.progreso.begin(), marco.progreso.end()));
        EXPECT_EQ(marco.progreso.front().first, 1);
        EXPECT_EQ(w->ProgressBar2->value(), 12);
        EXPECT_EQ(marco.ocultado, 1);
        EXPECT_FALSE(w->Frame7->isVisible());
        // Balanced: the summary kept in the project record.
        Busca_Datos1("");
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[16].Text,
                  "\r\n" + m.mensaje.substr(0, m.mensaje.find("\r\n\r\nRasante")));
    }
}

// The ways out before the grade moves leave the project as it was, byte for
// byte: the linear-works window cancelled or closed, the topsoil question
// or the balance question answered No.
TEST_F(Compensacion_Carretera, SalirAntesDeMoverLaRasanteDejaElProyectoComoEstaba) {
    const struct {
        const char* caso;
        double desbroce;  // the clearing depth the project holds
        bool cancela;     // the linear-works window cancelled (else closed with its earthwork button)
        std::vector<int> respuestas;
        const char* pregunta;  // the question answered last
    } casos[] = {
        {"ventana cancelada", 0, true, {}, nullptr},
        {"desbroce: No", 0.25, false, {vlm::platform::resp::No}, "se quitará0.25\r\n ¿Quieres continuar?"},
        {"desbroce: Cancelar", 0.25, false, {vlm::platform::resp::Cancel}, "¿Quieres continuar?"},
        {"compensar: No", 0, false, {vlm::platform::resp::No}, "¿Quieres Compensar?"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        Busca_Datos1("");
        auto& t120 = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120];
        ASSERT_EQ(t120.X1, -1) << "the work's values are in the project";
        t120.Anch_R = k.desbroce;
        const std::string antes = guardado();
        guion.cajas.respuestas.assign(k.respuestas.begin(), k.respuestas.end());
        guion.cajas.llamadas.clear();
        guion.mensajes.clear();
        compensa("5", "20", "1", [&](vlm::roads::f_Obra& f) { (k.cancela ? f.IcoN1[6] : f.IcoN1[5])->click(); });
        if (k.pregunta) {
            ASSERT_FALSE(guion.cajas.llamadas.empty());
            EXPECT_NE(guion.cajas.llamadas.back().prompt.find(k.pregunta), std::string::npos)
                << guion.cajas.llamadas.back().prompt;
        } else {
            EXPECT_TRUE(guion.cajas.llamadas.empty());
        }
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_TRUE(marco.textos.empty());
        EXPECT_EQ(Dibujos.a, planta);
        EXPECT_TRUE(guardado() == antes);
    }
}

// Esc once the grade has moved, during the finished work's triangulation of
// the first correcting pass, answered Yes at its question: the passes made
// are undone and the project is saved byte for byte as it was, with no
// result message; the results box is gone.
TEST_F(Compensacion_Carretera, EscEnLasPasadasDejaElProyectoComoEstaba) {
    const std::string antes = guardado();
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres Compensar?"
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres abortar?"
    guion.cajas.llamadas.clear();
    guion.mensajes.clear();
    // The key at the first message pump of the run's second triangulation
    // (the first is the measuring pass's).
    {
        const Esc_En_La_Triangulacion esc(*w, 2);
        compensa("12", "20", "1,2", [&](vlm::roads::f_Obra& f) { f.IcoN1[5]->click(); });
        ASSERT_TRUE(esc.pulsada) << esc.triangulaciones << " triangulations";
    }
    ASSERT_TRUE(mensaje_visto("¿Quieres abortar?"));
    EXPECT_FALSE(marco.textos.empty()) << "the grade had not moved";
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().mensaje;
    EXPECT_FALSE(w->Frame7->isVisible());
    EXPECT_EQ(Dibujos.a, planta);
    guion.cajas.respuestas.clear();
    EXPECT_TRUE(guardado() == antes) << "the saved project changed";
}

// Key X on the shipped road after 5113: the "P.Singulares" report's line of
// each cross-section reads, to its three decimals, the superelevation that
// the section takes at that chainage.
TEST_F(Carretera_Enviada_Obra, ElInformeDePuntosSingularesDiceLoQueTomanLasSecciones) {
    ASSERT_NO_FATAL_FAILURE(cubica(false));
    guion.mensajes.clear();
    QTest::keyClick(w.get(), Qt::Key_X);
    ASSERT_FALSE(guion.mensajes.empty());
    ASSERT_EQ(guion.mensajes.back().titulo, "P.Singulares");
    const std::string informe = guion.mensajes.back().mensaje;
    const double b = vlm::roads::Peraltes().P.b;
    int vistas = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        if (d.CLASE != "PERFIL") continue;
        std::string nota;
        std::int16_t lado = 0;
        double izq = -b, dch = -b;
        vlm::roads::Clo_Peralte(d.Cb.Pk, nota, lado, izq, dch);
        const std::string linea = izq == 0 && dch == 0 ? S_FM(d.Cb.Pk, 3, 5)
                                                        : S_FM(d.Cb.Pk, 3, 5) + " " + (lado == -1 ? "Izq" : "Dch") +
                                                              S_FM(izq, 3, 5) + S_FM(dch, 3, 5);
        EXPECT_NE(informe.find("\n" + linea + "\r\n"), std::string::npos) << linea;
        ++vistas;
    }
    EXPECT_GT(vistas, 20);
}

}  // namespace


namespace {

// Each shipped example only looked at: saved ("Guardar", 1202) as it
// opens, then every drawing of one kind chosen in the drawings tree and
// redrawn, the first drawing chosen again and saved, kind after kind. Each
// save holds the work of the one before byte for byte; only each drawing's
// stored view may differ, as the first look at a drawing sets it. Where the
// work differs, the kind just viewed and the first differing drawing are
// named.
struct Ejemplo_Mirado : Programa_Fixture, ::testing::WithParamInterface<const char*> {
    Ejemplo_Mirado() : Programa_Fixture(GetParam(), 600) {}
    // The file read back with every drawing's view set aside.
    static u_Velmora2 sin_vistas(const std::string& bytes) {
        auto a = vlm::Decodifica_Fichero_Vel(bytes).almacen;
        for (auto& d : a.D) {
            // A stored exaggeration of 0 reads as 1: the first look may write it so.
            if (d.Pr.Zm.Def_Vert == 0) d.Pr.Zm.Def_Vert = 1;
            d.Pr.Zm = vlm::Vista_Neutra(d.Pr.Zm);
        }
        return a;
    }
};

// Opened and saved at once ("Guardar", 1202), the example holds the work it
// was shipped with, drawing by drawing.
TEST_P(Ejemplo_Mirado, AbrirYGuardarDejaElTrabajoComoSeEnvio) {
    const auto enviado = sin_vistas(lee(obra));
    orden("1202");
    const auto guardado = sin_vistas(lee(obra));
    ASSERT_EQ(guardado.N, enviado.N);
    for (std::int32_t j = 1; j <= enviado.N; ++j) {
        const auto &x = enviado.D[static_cast<std::size_t>(j)], &y = guardado.D[static_cast<std::size_t>(j)];
        EXPECT_TRUE(x == y) << x.CLASE << " " << vlm::Trim(x.Nombre) << " (" << (x.Cb == y.Cb ? "" : " header")
                            << (x.Pt == y.Pt ? "" : " points") << (x.Tr == y.Tr ? "" : " triangles")
                            << (x.Cn == y.Cn ? "" : " polylines") << (x.TeX == y.TeX ? "" : " texts")
                            << (x.Cp == y.Cp ? "" : " layers") << (x.Cv == y.Cv ? "" : " contours")
                            << (x.Pr == y.Pr ? "" : " settings") << (x.OT == y.OT ? "" : " document") << " )";
    }
}

TEST_P(Ejemplo_Mirado, MirarCadaDibujoYGuardarDejaElTrabajoComoEra) {
    const std::int32_t primero = Dibujos.a;
    ASSERT_GE(primero, 1);
    orden("1202");
    auto antes = sin_vistas(lee(obra));
    ASSERT_GE(antes.N, 1);
    std::map<std::string, std::vector<std::int32_t>> por_clase;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (w->FraArbol->TreeView1->Nodo("X" + std::to_string(i)))
            por_clase[Dibujos.D[static_cast<std::size_t>(i)].CLASE].push_back(i);
    ASSERT_GE(por_clase.size(), 1u);
    for (const auto& [clase, dibujos] : por_clase) {
        SCOPED_TRACE(clase);
        for (const std::int32_t i : dibujos) {
            elige(i);
            if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
            pinta();
        }
        elige(primero);
        orden("1202");
        auto ahora = sin_vistas(lee(obra));
        ASSERT_EQ(ahora.N, antes.N) << "after viewing every " << clase;
        ahora.a = antes.a;
        std::string cambiado;
        for (std::int32_t j = 1; j <= antes.N && cambiado.empty(); ++j)
            if (!(antes.D[static_cast<std::size_t>(j)] == ahora.D[static_cast<std::size_t>(j)])) {
                const auto &x = antes.D[static_cast<std::size_t>(j)], &y = ahora.D[static_cast<std::size_t>(j)];
                cambiado = x.CLASE + " " + vlm::Trim(x.Nombre) + " (" + (x.Cb == y.Cb ? "" : " header") +
                           (x.Pt == y.Pt ? "" : " points") + (x.Tr == y.Tr ? "" : " triangles") +
                           (x.Cn == y.Cn ? "" : " polylines") + (x.TeX == y.TeX ? "" : " texts") +
                           (x.Cp == y.Cp ? "" : " layers") + (x.Cv == y.Cv ? "" : " contours") +
                           (x.Pr == y.Pr ? "" : " settings") + (x.OT == y.OT ? "" : " document") + " )";
            }
        EXPECT_TRUE(vlm::Bytes_Fichero_Vel(ahora) == vlm::Bytes_Fichero_Vel(antes))
            << "after viewing every " << clase << ", the work of " << cambiado << " changed";
        antes = std::move(ahora);
    }
}

// A look at each drawing of every shipped example changes nothing.
INSTANTIATE_TEST_SUITE_P(Ejemplos, Ejemplo_Mirado,
                         ::testing::Values("Parcela.vel", "Acotaciones.vel", "LIDAR_37000.vel", "Bloques.vel",
                                           "Zanjas_01.vel", "Zanjas_02.vel", "Zanjas_03.vel", "Plataforma 01.vel",
                                           "Plataforma 02 - Sin compensar.vel", "Plataforma 03 - Compensada.vel",
                                           "Urbanización.vel", "Carretera/Carretera 00 - Terreno.vel",
                                           "Carretera/Carretera 01 - Eje.vel",
                                           "Carretera/Carretera 04 - Resultados.vel"));

// The contour and terrain-model properties (2743, 2641) of a drawing whose
// settings were never chosen (stored 0: drawn and offered in their defaults),
// cancelled or accepted untouched: the work saved after them is the one
// saved before, byte for byte.
struct Ejemplo_Propiedades : Programa_Fixture, ::testing::WithParamInterface<const char*> {
    Ejemplo_Propiedades() : Programa_Fixture(GetParam(), 600) {}
};

TEST_P(Ejemplo_Propiedades, LasPropiedadesDelCurvadoSinTocarDejanElTrabajoComoEra) {
    std::int32_t sin_fijar = 0;
    for (std::int32_t i = 1; i <= Dibujos.N && sin_fijar == 0; ++i) {
        const auto& t = Dibujos.D[static_cast<std::size_t>(i)].Pr.Tri;
        if (w->FraArbol->TreeView1->Nodo("X" + std::to_string(i)) && t.ColorFinas == 0 && t.ColorMaestras == 0 &&
            t.EquidFinas == 0 && t.EquidMaestras == 0)
            sin_fijar = i;
    }
    ASSERT_GE(sin_fijar, 1) << "no drawing with unset contour settings";
    elige(sin_fijar);
    pinta();
    orden("1202");
    const std::string antes = lee(obra);
    for (const char* codigo : {"2743", "2641"})
        for (const auto cierre : {vlm::Cierre::Cancelar, vlm::Cierre::Aceptar}) {
            guion.propiedades.push_back({cierre, {}, {}, {}});
            orden(codigo);
            pinta();
            orden("1202");
            EXPECT_TRUE(lee(obra) == antes) << codigo << (cierre == vlm::Cierre::Aceptar ? " accepted" : " cancelled");
        }
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, Ejemplo_Propiedades,
                         ::testing::Values("Bloques.vel", "Zanjas_01.vel", "Carretera/Carretera 00 - Terreno.vel",
                                           "Plataforma 03 - Compensada.vel"));

// The title-block values (9259) shown and cancelled, or accepted as shown,
// on a project whose data record is short or absent: the work saved after
// them is the one saved before, byte for byte.
TEST_P(Ejemplo_Propiedades, ElCajetinMostradoSinTocarDejaElTrabajoComoEra) {
    orden("1202");
    const std::string antes = lee(obra);
    for (const auto cierre : {vlm::Cierre::Cancelar, vlm::Cierre::Aceptar}) {
        guion.propiedades.push_back({cierre, {}, {}, {}});
        orden("9259");
        orden("1202");
        EXPECT_TRUE(lee(obra) == antes) << (cierre == vlm::Cierre::Aceptar ? "accepted" : "cancelled");
    }
}

// "Urbanización" saved as it opens, then viewed drawing by drawing (a click
// in the drawings tree, the full redraw twice: the second runs what the first
// flagged) and saved again: every drawing keeps the entities the first save
// holds, its sheet's lone-vertex polyline included. A polyline of one vertex draws nothing and names no
// missing point, so no look mends it away.
struct Urbanizacion_Mirada : Programa_Fixture {
    Urbanizacion_Mirada() : Programa_Fixture("Urbanización.vel", 600) {}
};

TEST_F(Urbanizacion_Mirada, MirarCadaDibujoYGuardarDejaSusEntidadesComoEstaban) {
    orden("1202");
    const auto enviado = vlm::Decodifica_Fichero_Vel(lee(obra)).almacen;
    ASSERT_EQ(enviado.N, Dibujos.N);
    bool hay_uno_solo = false;
    for (std::int32_t i = 1; i <= enviado.N; ++i) {
        const auto& cn = enviado.D[static_cast<std::size_t>(i)].Cn;
        for (std::int32_t j = 1; j <= cn.NoPoli; ++j) hay_uno_solo |= cn.Cn[static_cast<std::size_t>(j)].nVer == 1;
    }
    ASSERT_TRUE(hay_uno_solo) << "the example holds a lone-vertex polyline";
    const std::int32_t primero = Dibujos.a;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        if (!w->FraArbol->TreeView1->Nodo("X" + std::to_string(i))) continue;
        elige(i);
        for (int vez = 0; vez < 2; ++vez) {
            if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
            pinta();
        }
    }
    elige(primero);
    orden("1202");
    const auto ahora = vlm::Decodifica_Fichero_Vel(lee(obra)).almacen;
    ASSERT_EQ(ahora.N, enviado.N);
    for (std::int32_t i = 1; i <= enviado.N; ++i) {
        const auto &x = enviado.D[static_cast<std::size_t>(i)], &y = ahora.D[static_cast<std::size_t>(i)];
        SCOPED_TRACE(x.CLASE + " " + vlm::Trim(x.Nombre));
        EXPECT_EQ(y.Cn.NoPoli, x.Cn.NoPoli);
        EXPECT_TRUE(y.Cn == x.Cn) << "polylines";
        EXPECT_TRUE(y.Pt == x.Pt) << "points";
        EXPECT_TRUE(y.TeX == x.TeX) << "texts";
        EXPECT_TRUE(y.Tr == x.Tr) << "triangles";
    }
}

// A polyline that names a point the drawing lacks is still mended: in the
// drawing a click in the tree makes current, and in a saved file as it opens.
// The commands that follow find every vertex a point of the drawing.
TEST_F(Urbanizacion_Mirada, UnaPolilineaQueNombraUnPuntoQueFaltaSeReparaAlElegirYAlAbrir) {
    const std::int32_t primero = Dibujos.a;
    std::int32_t otro = 0;
    for (std::int32_t i = 1; i <= Dibujos.N && !otro; ++i)
        if (i != primero && w->FraArbol->TreeView1->Nodo("X" + std::to_string(i))) otro = i;
    ASSERT_GT(otro, 0);
    auto sanas = [] {
        const auto& d = Dibujo_Actual;
        for (std::int32_t j = 1; j <= d.Cn.NoPoli; ++j) {
            const auto& p = d.Cn.Cn[static_cast<std::size_t>(j)];
            if (p.nVer < 1 || p.Ver.UBound() < p.nVer) return false;
            for (std::int32_t k = 1; k <= p.nVer; ++k)
                if (p.Ver[static_cast<std::size_t>(k)] < 1 || p.Ver[static_cast<std::size_t>(k)] > d.Pt.nPtos) return false;
        }
        return true;
    };
    // The first polyline of three vertices or more gets one naming no point.
    auto daña = [](u_Conexiones& cn, std::int32_t puntos) {
        for (std::int32_t j = 1; j <= cn.NoPoli; ++j) {
            auto& p = cn.Cn[static_cast<std::size_t>(j)];
            if (p.nVer < 3) continue;
            p.Ver[2] = puntos + 7;
            return p.nVer;
        }
        return 0;
    };
    elige(otro);
    auto& guardado = Dibujos.D[static_cast<std::size_t>(primero)];
    const std::int32_t n = daña(guardado.Cn, guardado.Pt.nPtos);
    ASSERT_GT(n, 0);
    const std::int32_t polis = guardado.Cn.NoPoli;
    elige(primero);
    EXPECT_TRUE(sanas());
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, polis);
    orden("1814");
    EXPECT_TRUE(sanas());

    // The file saved, its current drawing damaged as a crash or another
    // writer could leave it, and opened again.
    orden("1202");
    auto fichero = vlm::Decodifica_Fichero_Vel(lee(obra)).almacen;
    ASSERT_EQ(fichero.a, primero);
    auto& actual = fichero.D[static_cast<std::size_t>(primero)];
    ASSERT_GT(daña(actual.Cn, actual.Pt.nPtos), 0);
    {
        const std::string bytes = vlm::Bytes_Fichero_Vel(fichero);
        std::ofstream(obra, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    reinicia();
    ASSERT_EQ(Dibujos.a, primero);
    EXPECT_TRUE(sanas());
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, polis);
    orden("1814");
    EXPECT_TRUE(sanas());
}

}  // namespace
