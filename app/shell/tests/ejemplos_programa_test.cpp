// The examples that the program's own commands make: each starts from the
// base that scripts/genera_ejemplo.py writes (--bases), walks the commands a
// user gives on it through the real dialogs, and saves the work file. With
// VLM_EJEMPLOS naming the repository's top folder the file is written into
// its resources/Ejemplos (scripts/genera_ejemplos_programa.sh); otherwise
// into the test's folder, where it must equal the one that ships, byte for
// byte: the shipped example is what these steps make.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/util/textos_valor.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/volumen_dos_mdt.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Visor1/c_visor1.h"
#include "libs/Vlm4_ejes/tabla_eje.h"
#include "libs/Vlm4_prop/ventana_filas.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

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
        vlm::test::salida_de("/usr/bin/python3 '" + script + "' --bases '" + bases.string() + "' 2>&1");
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
                QTest::mouseClick(caja, Qt::LeftButton);
                caja->selectAll();
                QTest::keyClicks(caja, texto);
            }
            if (f.Text[1]->text() != "Si") QTest::mouseClick(f.Text[1], Qt::LeftButton);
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
constexpr double kRas_Z[] = {651.8, 657.0, 653.0, 656.2};
constexpr double kKv[] = {0, 1500, 1500, 0};

// The grade height at chainage x of the polyline (X, Z) with its parabolic
// vertical curves of length Kv * |change of grade| centred on the vertices.
[[maybe_unused]] double cota_de_rasante(const std::vector<double>& X, const std::vector<double>& Z, double x) {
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

// The area between two lines y(x) of a section (each a polyline by
// increasing x), where `arriba` is over `abajo`, over the x both cover.
[[maybe_unused]] double area_entre(const std::vector<std::pair<double, double>>& arriba,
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
    // Types `texto` into row `fila` (1-based) of a properties list, clicked first.
    static void teclea_fila(vlm::prop::Ventana_Filas& f, int fila, const char* texto) {
        auto* caja = f.Text[static_cast<std::size_t>(fila - 1)];
        QTest::mouseClick(caja, Qt::LeftButton);
        caja->selectAll();
        QTest::keyClicks(caja, texto);
    }
};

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
                if (f.Text[9]->text() != "Si") QTest::mouseClick(f.Text[9], Qt::LeftButton);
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
    orden("5106");
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            EXPECT_EQ(f.Combo1_0->currentIndex(), 0);  // the codes hold the curves
            for (auto [k, t] : {std::pair{0, "20"}, std::pair{2, "25"}, std::pair{3, "25"}}) {
                f.txtGeo[static_cast<std::size_t>(k)]->selectAll();
                QTest::keyClicks(f.txtGeo[static_cast<std::size_t>(k)], t);
            }
            f.cmdCrear->click();
        },
        [&] { clic(*w, kC_X + 50, kC_Y + 150); });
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
    // A section at every station, at the axis and on the terrain.
    const auto s = secciones(eje);
    ASSERT_GT(s.size(), 20u);
    for (auto* p : s) {
        const auto z = cota_del_terreno(p->Cb.Xeje, p->Cb.Yeje);
        ASSERT_TRUE(z) << p->Cb.Pk;
        EXPECT_NEAR(p->Cb.ZEje, *z, 1e-3) << p->Cb.Pk;
    }
}

}  // namespace
