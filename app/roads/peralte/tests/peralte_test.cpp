// Superelevation along the axis and on the typical section, against the
// transition written out independently here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/core/model/clases.h"
#include "app/core/model/estado.h"
#include "app/roads/alineacion/eje.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/peralte/diagrama_peralte.h"
#include "app/roads/peralte/peralte.h"
#include "common/registro.h"
#include "vlm_test/support.h"

using namespace vlm::roads;

namespace {

constexpr double p = 8, b = 2;

struct Peralte : ::testing::Test {
    vlm::test::FreshProfile perfil;
    void SetUp() override {
        vlm::Estado_Reinicia();
        Obra_Reinicia();
        Peraltes_Reinicia();
        Clo_Propiedades_Peralte(true);
    }
    void TearDown() override {
        Peraltes_Reinicia();
        Obra_Reinicia();
        vlm::Estado_Reinicia();
    }
    static void singulares(const std::vector<std::pair<double, std::string>>& v, std::size_t vertices = 4) {
        auto& o = Obra_Actual();
        o.Sing_PK.clear();
        o.Sing_Rotulo.clear();
        for (const auto& [pk, r] : v) {
            o.Sing_PK.push_back(pk);
            o.Sing_Rotulo.push_back(r);
        }
        o.Ver.assign(vertices, Vertice_Eje{});
    }
    // A clothoid curve to the right (or left) at vertex 2: spiral 100-150,
    // arc 150-250, spiral 250-300.
    static void clotoide(const char* lado) {
        const std::string l = lado;
        singulares({{0, "INICIO"},
                    {100, "- T.E. " + l + ". 2"},
                    {150, "R.E."},
                    {250, "R.S."},
                    {300, "- T.S. " + l + " 2"},
                    {500, "FINAL"}});
    }
    struct Valor {
        double izq, dch;
    };
    static Valor en(double x, std::int16_t* lado = nullptr) {
        std::string nota;
        std::int16_t s = 7;
        Valor v{-99, -99};
        Clo_Peralte_de_PK(x, nota, s, v.izq, v.dch);
        if (lado) *lado = s;
        return v;
    }
};

// The transition of a clothoid curve to the right, written from its rule:
// the outer (left) half runs out from -b to 0 over b L / p before the entry
// (L = 50, so 12.5 m), then along the spiral the outer half turns from 0 to
// +p and the inner from -b to -p, each on one straight line; the exit
// mirrors it. The sections, the report and the diagram all read this law.
Peralte::Valor esperado_derecha(double x) {
    constexpr double L = 50, l = b * L / p;
    auto rotacion = [](double r) -> Peralte::Valor { return {r * p, -b - r * (p - b)}; };
    if (x < 100 - l) return {-b, -b};
    if (x < 100) return {-b * (100 - x) / l, -b};
    if (x <= 150) return rotacion((x - 100) / L);
    if (x <= 250) return {p, -p};
    if (x <= 300) return rotacion((300 - x) / L);
    if (x < 300 + l) return {-b * (x - 300) / l, -b};
    return {-b, -b};
}

}  // namespace

TEST_F(Peralte, LaPendienteTransversalSigueLaTransicionDeLaClotoide) {
    clotoide("DCHA");
    for (double x : {0.0, 50.0, 89.0, 95.0, 100.0, 110.0, 115.0, 125.0, 130.0, 150.0, 200.0, 250.0, 260.0, 275.0,
                     285.0, 300.0, 305.0, 312.0, 400.0}) {
        const auto v = en(x), e = esperado_derecha(x);
        EXPECT_NEAR(v.izq, e.izq, 1e-9) << x;
        EXPECT_NEAR(v.dch, e.dch, 1e-9) << x;
    }
    // Figures worked by hand, and the side written only inside the curve.
    std::int16_t lado = 0;
    EXPECT_NEAR(en(110, &lado).izq, 1.6, 1e-9);
    EXPECT_EQ(lado, 0);
    EXPECT_NEAR(en(110).dch, -3.2, 1e-9);
    EXPECT_NEAR(en(130).izq, 4.8, 1e-9);
    EXPECT_NEAR(en(130).dch, -5.6, 1e-9);
    EXPECT_NEAR(en(95).izq, -0.8, 1e-9);
    en(95, &lado);
    EXPECT_EQ(lado, 7);
}

TEST_F(Peralte, UnaCurvaALaIzquierdaEsLaMismaTransicionEspejada) {
    clotoide("IZDA");
    for (double x : {95.0, 100.0, 110.0, 130.0, 200.0, 270.0, 305.0}) {
        std::int16_t lado = 7;
        const auto v = en(x, &lado), e = esperado_derecha(x);
        EXPECT_NEAR(v.izq, e.dch, 1e-9) << x;
        EXPECT_NEAR(v.dch, e.izq, 1e-9) << x;
        if (x >= 100 && x <= 300) { EXPECT_EQ(lado, -1) << x; }
    }
}

TEST_F(Peralte, LaCurvaCircularTieneSusPuntosDeTransicionFijos) {
    struct Caso {
        std::vector<std::pair<double, std::string>> sing;
        std::vector<double> pk;
    } casos[] = {
        // After a long straight: 9 m before T.E., 21 m inside each end.
        {{{0, "INICIO"}, {200, "- T.E. DCHA. 2"}, {300, "- T.S. DCHA 2"}, {600, "FINAL"}}, {0, 191, 221, 279, 309, 600}},
        // T.E. less than 9 m after the start: the transition keeps its place
        // and the axis starts part-way through it.
        {{{0, "INICIO"}, {6, "- T.E. DCHA. 2"}, {300, "- T.S. DCHA 2"}, {600, "FINAL"}}, {0, 0, 27, 279, 309, 600}},
        // An exit beyond the end of the axis stops on it.
        {{{0, "INICIO"}, {200, "- T.E. IZDA. 2"}, {300, "- T.S. IZDA. 2"}, {305, "FINAL"}}, {0, 191, 221, 279, 305, 305}},
    };
    for (const auto& c : casos) {
        singulares(c.sing);
        double t = 12;
        Clo_Ver_Ptos_Singul(false, t);
        EXPECT_EQ(t, 30);
        const auto& s = Peraltes();
        ASSERT_EQ(s.m(), static_cast<std::int32_t>(c.pk.size()));
        for (std::size_t j = 0; j < c.pk.size(); ++j) EXPECT_NEAR(s.PK[j + 1], c.pk[j], 1e-9) << j;
    }
    // The report lists the transition points.
    EXPECT_NE(Clo_Ver_Ptos_Singul_Informe().find("Transición 30"), std::string::npos);
}

TEST_F(Peralte, LaEntradaDeUnaCircularTomaElLadoDeSuPropiaCurva) {
    // A curve to the left, then a circular one to the right: the run-out
    // before the second entry lowers the second curve's outer (left) half.
    singulares({{0, "INICIO"},
                {100, "- T.E. IZDA. 2"},
                {150, "R.E."},
                {250, "R.S."},
                {300, "- T.S. IZDA. 2"},
                {500, "- T.E. DCHA. 3"},
                {600, "- T.S. DCHA 3"},
                {900, "FINAL"}},
               5);
    const auto v = en(486);  // entry at 491, 5 m before it; run-out b 30 / p
    EXPECT_NEAR(v.izq, -b * 5 / (b * 30 / p), 1e-9);
    EXPECT_NEAR(v.dch, -b, 1e-9);
    const auto a = en(491);
    EXPECT_NEAR(a.izq, 0, 1e-9);
    EXPECT_NEAR(a.dch, -b, 1e-9);
}

TEST_F(Peralte, LasListasUnenLosPuntosDeTransicion) {
    clotoide("DCHA");
    Clo_Peraltes_Calcula();
    const auto& s = Peraltes();
    ASSERT_GT(s.n_p, 0);
    EXPECT_NEAR(s.V_Izq[1], -b, 1e-12);  // the first point, from the walk
    std::string nota;
    std::int16_t lado = 7;
    double izq = 0, dch = 0;
    Clo_Peralte(200, nota, lado, izq, dch);
    EXPECT_NEAR(izq, p, 1e-9);
    EXPECT_NEAR(dch, -p, 1e-9);
    EXPECT_EQ(lado, 0);
    // An axis of one straight has no lists: the caller's values stay.
    singulares({{0, "INICIO"}, {500, "FINAL"}}, 2);
    izq = dch = 33;
    Clo_Peralte(200, nota, lado, izq, dch);
    EXPECT_EQ(izq, 33);
    EXPECT_EQ(dch, 33);
}

TEST_F(Peralte, LaCurvaturaMarcaElLadoDeCadaCurva) {
    singulares({{0, "INICIO"}, {200, "- T.E. DCHA. 2"}, {300, "- T.S. DCHA 2"}, {600, "FINAL"}});
    double t = 30;
    Clo_Ver_Ptos_Singul(false, t);
    Clo_Peraltes_Ordena();
    const auto& s = Peraltes();
    const std::vector<std::pair<double, double>> e{{0, 0}, {0, 0}, {200, 0}, {200, 1}, {300, 1}, {300, 0}, {600, 0}};
    ASSERT_EQ(s.n_cur(), static_cast<std::int32_t>(e.size()));
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(s.Cur_PK[i + 1], e[i].first) << i;
        EXPECT_EQ(s.Cur_V[i + 1], e[i].second) << i;
    }
    EXPECT_EQ(Abrevia_Singular("- T.E. IZDA. 3"), "-TE Izda");
    EXPECT_EQ(Abrevia_Singular("- T.S. DCHA 3"), "-TS Dcha");
}

TEST_F(Peralte, LosParametrosVienenDelTexto120OdeLosAjustes) {
    auto& P = Peraltes().P;
    EXPECT_EQ(P, T_Peralte_Parametros{});
    // A setting that is no number gives that key's default; 20 % is 15.
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Bombeo", std::string_view("mucho"));
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Peralte", std::string_view("20"));
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Sobreancho", std::string_view("0,75"));
    Clo_Propiedades_Peralte(true);
    EXPECT_EQ(P.b, 2);
    EXPECT_EQ(P.p, 15);
    EXPECT_EQ(P.W, 0.75);
    // The project's text 120 wins once it is marked.
    Busca_Datos1("");
    auto& t = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120];
    t.X1 = -1;
    t.Alto = 0;
    t.Y1 = -6;
    t.X2 = 2.5;
    t.Y2 = 1;
    t.X3 = 40;
    t.Y3 = 1;
    t.CAP = 0;
    t.Anch_R = 0.2;
    Clo_Propiedades_Peralte(true);
    EXPECT_EQ(P, (T_Peralte_Parametros{0, 6, 2.5, 1, 1, 40, 0, 0.2}));
}

namespace {

// A typical section in the current drawing: platform edges at +-3.5 on the
// crown slope from the axis at 100, side slopes down to +-5, the outline's
// bottom at 95.
struct Seccion : Peralte {
    void SetUp() override {
        Peralte::SetUp();
        auto& Pt = Dibujo_Actual.Pt;
        const std::vector<std::pair<double, double>> v{{-5, 95},       {-5, 98.43}, {-3.5, 99.93}, {0, 100},
                                                        {3.5, 99.93}, {5, 98.43},  {5, 95}};
        Pt.nPtos = static_cast<std::int32_t>(v.size());
        for (auto* a : {&Pt.X, &Pt.Y, &Pt.z}) a->ReDim(Pt.nPtos);
        Pt.Codigo.ReDim(Pt.nPtos);
        Pt.Nmb.ReDim(Pt.nPtos);
        Pt.CapaP.ReDim(Pt.nPtos);
        Pt.Inform.ReDim(Pt.nPtos);
        for (std::size_t k = 1; k <= v.size(); ++k) {
            Pt.X[k] = v[k - 1].first;
            Pt.Y[k] = v[k - 1].second;
            Pt.CapaP[k] = 1;
        }
        // Outline 1: bottom, slope foot, edge, axis, edge, slope foot, bottom.
        auto& c = Dibujo_Actual.Cn;
        c.NoPoli = 1;
        c.Cn.ReDim(1);
        c.Cn[1].nVer = 7;
        c.Cn[1].Ver.ReDim(7);
        for (std::int32_t k = 1; k <= 7; ++k) c.Cn[1].Ver[static_cast<std::size_t>(k)] = k;
        c.Cn[1].Ver[0] = -500;
        c.Cn[1].Capa = 1;
        Dibujo_Actual.Cp.nocap = 1;
        Dibujo_Actual.Cp.Capas.ReDim(1);
        Dibujo_Actual.Cp.Capas[1].activa = -1;
        Peraltes().P.W = 0.5;
    }
    static double X(std::size_t k) { return Dibujo_Actual.Pt.X[k]; }
    static double Y(std::size_t k) { return Dibujo_Actual.Pt.Y[k]; }
};

}  // namespace

TEST_F(Seccion, CadaLadoGiraSobreElPuntoDelEje) {
    // Right half from -2 % to +8 %, curve to the right: widened by 0.5.
    Clo_Peralte_Haz(true, 0, -b, 8, 0, false);
    EXPECT_NEAR(X(5), 4, 1e-9);
    EXPECT_NEAR(Y(5), 100.32, 1e-9);
    EXPECT_NEAR((Y(5) - Y(4)) / X(5) * 100, 8, 1e-9);
    EXPECT_NEAR(X(3), -3.5, 1e-12);  // the left half keeps the crown
    EXPECT_NEAR(Y(3), 99.93, 1e-12);
    // The side slope keeps its run and rise from the moved edge.
    EXPECT_NEAR(X(5) - X(6), 3.5 - 5, 1e-9);
    EXPECT_NEAR(Y(5) - Y(6), 99.93 - 98.43, 1e-9);
}

TEST_F(Seccion, EnUnaCurvaALaIzquierdaElLadoExteriorNoSeEnsancha) {
    Clo_Peralte_Haz(true, -1, -8, 8, 0, false);
    EXPECT_NEAR(X(5), 3.5, 1e-12);
    EXPECT_NEAR(Y(5), 100 + 0.08 * 3.5, 1e-9);
    // The inner (left) half is widened and falls at 8 %.
    const double w = std::fabs(0.5 * (-8 + b) / (p - b));
    EXPECT_NEAR(X(3), -3.5 - w, 1e-9);
    EXPECT_NEAR(Y(3), 100 - 0.08 * (3.5 + w), 1e-9);
}

TEST_F(Seccion, LaCoronaNormalNoMueveNada) {
    const auto antes = Dibujo_Actual.Pt;
    Clo_Peralte_Haz(true, 0, -b, -b, 0, false);
    EXPECT_EQ(Dibujo_Actual.Pt, antes);
}

TEST_F(Seccion, EnElBloqueSoloSeDesplazaElLadoPedido) {
    Dibujo_Bloque.Pt = Dibujo_Actual.Pt;
    Dibujo_Bloque.Cn = Dibujo_Actual.Cn;
    // A closed outline names its first point twice.
    auto& c = Dibujo_Bloque.Cn.Cn[1];
    c.Ver.ReDimPreserve(8);
    c.Ver[8] = 1;
    c.nVer = 8;
    Clo_Peralte_Haz(false, -1, 6, 6, 0.5, true);
    const auto& Pt = Dibujo_Bloque.Pt;
    EXPECT_NEAR(Pt.X[1], -5.5, 1e-12);
    EXPECT_NEAR(Pt.X[2], -5.5, 1e-12);
    EXPECT_NEAR(Pt.X[3], -4, 1e-12);
    EXPECT_EQ(Pt.X[4], 0);
    EXPECT_EQ(Pt.X[5], 3.5);
    for (std::size_t k = 1; k <= 7; ++k) EXPECT_EQ(Pt.Y[k], Dibujo_Actual.Pt.Y[k]) << k;
    Dibujo_Bloque = t_Dibujo_Bloque{};
}

TEST_F(Seccion, LosAnchosSeMidenYSeMarcan) {
    // A closed outline: the section closed under the platform.
    auto& c = Dibujo_Actual.Cn.Cn[1];
    c.Ver.ReDimPreserve(8);
    c.Ver[8] = 1;
    c.nVer = 8;
    Clo_Peraltes_Mira(false);
    EXPECT_EQ(Peraltes().XL, -3.5);
    EXPECT_EQ(Peraltes().XR, 3.5);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[3], "AnchoI");
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[5], "AnchoD");
    // The bottom from (5, 95) back to (-5, 95) is split at both limits.
    EXPECT_EQ(c.nVer, 10);
    EXPECT_EQ(Dibujo_Actual.Pt.X[static_cast<std::size_t>(c.Ver[8])], 3.5);
    EXPECT_EQ(Dibujo_Actual.Pt.X[static_cast<std::size_t>(c.Ver[9])], -3.5);
}

TEST_F(Seccion, LaCoronaDaLasPendientesTransversalesDeCadaLado) {
    // The crown's right crossfall handed back instead of its label.
    double pte = 2;
    Clo_Pte_Máxima(false, pte);
    EXPECT_NEAR(pte, 2, 1e-9);
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 0);
    // Both labels added as texts: the slope from the crown outwards.
    Dibujo_Actual.Zm.EE = 0.05;
    Dibujo_Actual.Zm.Def_Vert = 1;
    pte = 0;
    Clo_Pte_Máxima(true, pte);
    EXPECT_EQ(pte, 0);
    ASSERT_EQ(Dibujo_Actual.TeX.NoTex, 2);
    const auto& i = Dibujo_Actual.TeX.TeX[1];
    const auto& d = Dibujo_Actual.TeX.TeX[2];
    EXPECT_EQ(i.Text, "-2.00%");
    EXPECT_EQ(d.Text, "-2.00%");
    const double H = 8 * 0.05;
    EXPECT_NEAR(i.X1, -2.8, 1e-9);
    EXPECT_NEAR(i.Y1, 99.944 + H, 1e-9);
    EXPECT_NEAR(d.X1, 1.75, 1e-9);
    EXPECT_NEAR(d.Y1, 99.965 + H, 1e-9);
    // An ordinary polyline on "Desmonte" has no crown: nothing is written.
    Dibujo_Actual.Cn.Cn[1].Ver[0] = 0;
    Dibujo_Actual.Cp.Capas[1].Nombre = "Desmonte";
    pte = 2.5;
    Clo_Pte_Máxima(false, pte);
    EXPECT_EQ(pte, 2.5);
}

namespace {

// The preview's four sweeps: up and down on the right side, then on the left,
// a pause at each turn; the slopes are the step count times P/10.
TEST(Peralte_Demo, CuatroBarridosDeUnDecimoDelMaximo) {
    struct Caso {
        double P;
        std::size_t pasos_min, pasos_max;
    } casos[] = {{8, 36, 40}, {6.5, 36, 40}, {15, 36, 40}, {0, 0, 0}, {-3, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.P);
        const auto v = Peralte_Demo_Pasos(c.P);
        EXPECT_GE(v.size(), c.pasos_min);
        EXPECT_LE(v.size(), c.pasos_max);
        if (v.empty()) continue;
        const double s = c.P / 10;
        std::size_t pausas = 0;
        for (std::size_t k = 0; k < v.size(); ++k) {
            const auto& p = v[k];
            pausas += p.pausa;
            EXPECT_EQ(p.izq, -p.dch);
            EXPECT_LE(std::fabs(p.izq), c.P + 1e-9);
            EXPECT_GE(std::fabs(p.izq), s - 1e-9);
            // The right side ("D", 0) raises its own half, the left side its own.
            EXPECT_EQ(p.lado == 0 ? p.dch : p.izq, std::fabs(p.izq));
            const double vueltas = std::fabs(p.izq) / s;
            EXPECT_NEAR(vueltas, std::round(vueltas), 1e-6);
        }
        EXPECT_EQ(pausas, 2u);
        EXPECT_EQ(v.front(), (Paso_Peralte{0, -s, s, false}));
        EXPECT_EQ(v.back().lado, -1);
        // The way down ends at P/10, or one step before when the sum falls short.
        EXPECT_LT(v.back().izq, 2 * s + 1e-9);
        // The second half is the first one on the other side.
        const std::size_t mitad = v.size() / 2;
        for (std::size_t k = 0; k < mitad; ++k) {
            EXPECT_EQ(v[k].lado, 0);
            EXPECT_EQ(v[mitad + k].lado, -1);
            EXPECT_NEAR(v[mitad + k].izq, v[k].dch, 1e-9);
        }
    }
}

}  // namespace

namespace {

// Chainage, left and right superelevation: a corner of the linear law.
struct Esquina {
    double pk, izq, dch;
};
// The law between its corners; where two corners share a chainage the later
// one holds there (the curve that starts at a joint).
Peralte::Valor interpola(const std::vector<Esquina>& t, double x) {
    Peralte::Valor v{t.front().izq, t.front().dch};
    for (std::size_t i = 1; i < t.size(); ++i) {
        const auto &a = t[i - 1], &c = t[i];
        if (x < a.pk || x > c.pk) continue;
        const double f = c.pk > a.pk ? (x - a.pk) / (c.pk - a.pk) : 1;
        v = {a.izq + (c.izq - a.izq) * f, a.dch + (c.dch - a.dch) * f};
    }
    return v;
}

}  // namespace

// Curves that touch, or nearly: each keeps its own superelevation on its own
// side. The corners of each law are worked by hand from the rule of the
// lists (p = 8, b = 2): along a clothoid the outer half goes from 0 to p and
// the inner from -b to -p; a circular curve's transition runs 9 m before its
// T.E. to 21 m after it, and lies wholly inside the arc where another curve
// ends on it; before a transition from a straight the outer half rises from
// -b over b L / p (L the transition's length). Where reverse curves meet, each
// half keeps to the line of its own transition, continued, until it meets
// the other curve's: the platform is plane (0 / 0) at the joint.
TEST_F(Peralte, CadaCurvaTieneSuPeralteAunqueToqueALaSiguiente) {
    const struct Caso {
        const char* nombre;
        std::vector<std::pair<double, std::string>> sing;
        std::vector<double> transicion;
        std::vector<Esquina> ley;
    } casos[] = {
        {"reverse curve, clothoids meeting",
         {{0, "INICIO"}, {100, "- T.E. IZDA.2"}, {150, "R.E."}, {250, "R.S."}, {300, "- T.S. IZDA.2"},
          {300, "- T.E. DCHA.3"}, {340, "R.E."}, {400, "R.S."}, {460, "- T.S. DCHA3"}, {700, "FINAL"}},
         {0, 100, 150, 250, 300, 300, 340, 400, 460, 700},
         {{0, -2, -2}, {87.5, -2, -2}, {100, -2, 0}, {150, -8, 8}, {250, -8, 8}, {275, -5, 4}, {300, 0, 0},
          {340, 8, -8}, {400, 8, -8}, {460, 0, -2}, {475, -2, -2}, {700, -2, -2}}},
        {"reverse curve, plain arcs meeting",
         {{0, "INICIO"}, {100, "- T.E. IZDA.2"}, {300, "- T.S. IZDA.2"}, {300, "- T.E. DCHA.3"},
          {460, "- T.S. DCHA.3"}, {700, "FINAL"}},
         {0, 91, 121, 279, 300, 300, 321, 439, 469, 700},
         {{0, -2, -2}, {83.5, -2, -2}, {91, -2, 0}, {121, -8, 8}, {279, -8, 8}, {321, 8, -8}, {439, 8, -8},
          {469, 0, -2}, {476.5, -2, -2}, {700, -2, -2}}},
        {"compound curve, plain arcs meeting",
         {{0, "INICIO"}, {100, "- T.E. IZDA.2"}, {300, "- T.S. IZDA.2"}, {300, "- T.E. IZDA.3"},
          {460, "- T.S. IZDA.3"}, {700, "FINAL"}},
         {0, 91, 121, 300, 300, 439, 469, 700},
         {{0, -2, -2}, {83.5, -2, -2}, {91, -2, 0}, {121, -8, 8}, {439, -8, 8}, {469, -2, 0}, {476.5, -2, -2},
          {700, -2, -2}}},
        // The exit's run-out (12.5 m) and the entry's (10 m) overlap on the
        // 10 m straight: the outer half is the higher of the two, each at the
        // rate of its own clothoid (8 / 50 and 8 / 40 %/m), so they meet
        // 50 / 9 m after the T.S. at -8 / 9.
        {"broken-back pair, 10 m straight",
         {{0, "INICIO"}, {100, "- T.E. DCHA.2"}, {150, "R.E."}, {250, "R.S."}, {300, "- T.S. DCHA2"},
          {310, "- T.E. DCHA.3"}, {350, "R.E."}, {400, "R.S."}, {460, "- T.S. DCHA3"}, {700, "FINAL"}},
         {0, 100, 150, 250, 300, 310, 350, 400, 460, 700},
         {{0, -2, -2}, {87.5, -2, -2}, {100, 0, -2}, {150, 8, -8}, {250, 8, -8}, {300, 0, -2}, {300 + 50.0 / 9, -8.0 / 9, -2},
          {310, 0, -2}, {350, 8, -8}, {400, 8, -8}, {460, 0, -2}, {475, -2, -2}, {700, -2, -2}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        singulares(k.sing, 5);
        double t = 30;
        Clo_Ver_Ptos_Singul(false, t);
        const auto& s = Peraltes();
        ASSERT_EQ(s.m(), static_cast<std::int32_t>(k.transicion.size()));
        for (std::size_t j = 0; j < k.transicion.size(); ++j) EXPECT_NEAR(s.PK[j + 1], k.transicion[j], 1e-9) << j;
        std::vector<double> xs;
        for (int x = 0; x <= 700; ++x) xs.push_back(x);
        for (const auto& e : k.ley) xs.push_back(e.pk);
        for (const double x : xs) {
            std::string nota;
            std::int16_t lado = 7;
            double izq = -99, dch = -99;
            Clo_Peralte(x, nota, lado, izq, dch);
            const auto e = interpola(k.ley, x);
            EXPECT_NEAR(izq, e.izq, 1e-9) << x;
            EXPECT_NEAR(dch, e.dch, 1e-9) << x;
            // The side of the curve whose full superelevation it is.
            if (std::fabs(e.izq) == p) { EXPECT_EQ(lado, e.izq < 0 ? -1 : 0) << x; }
        }
    }
    // At the joint of the reverse curve the report reads what the section
    // takes (the plane section) and the side of the curve that starts there.
    singulares(casos[0].sing, 5);
    std::int16_t lado = 7;
    const auto v = en(300, &lado);
    EXPECT_NEAR(v.izq, 0, 1e-12);
    EXPECT_NEAR(v.dch, 0, 1e-12);
    EXPECT_EQ(lado, 0);
}

// Two plain arcs to the left (or the second to the right) with a straight of
// g between them: T.E. 100, T.S. 200, T.E. 200 + g, T.S. 300 + g. The lists'
// law is worked here from those chainages (p = 8, b = 2): each arc's
// transition runs 9 m before its T.E. to 21 m after it and 21 m before its
// T.S. to 9 m after it; where the straight is shorter than the 18 m both
// need they share it at its middle M. A reverse pair turns there through the
// plane section, on one line from the one curve's full superelevation to the
// other's, as where the arcs meet. A pair of one
// turn leaves and regains full superelevation 21 g / 18 m inside the arcs,
// at the transitions' own rate (p over 30 m on the outer half, p - b on the
// inner), so it turns down only as far as the straight takes it: to the
// crown point with 18 m of straight, not at all where the arcs meet. Gaps
// within the drawing's precision are arcs that meet. The law, the walk and
// the points must vary continuously with g.
TEST_F(Peralte, LosArcosCasiSeguidosNoSaltanYVaríanConLaRecta) {
    const double huecos[] = {0, 1e-9, 3e-4, 1e-3, 0.05, 1, 10};
    for (const bool misma : {true, false}) {
        std::vector<std::vector<double>> paseo_cero;  // the walk at g = 0: left, right
        for (const double hueco : huecos) {
            SCOPED_TRACE(std::string(misma ? "one turn, " : "reverse, ") + "straight of " + std::to_string(hueco));
            const double te2 = 200 + hueco, ts2 = 300 + hueco;
            const std::string l2 = misma ? "IZDA." : "DCHA.";
            singulares({{0, "INICIO"},
                        {100, "- T.E. IZDA.2"},
                        {200, "- T.S. IZDA.2"},
                        {te2, "- T.E. " + l2 + "3"},
                        {ts2, "- T.S. " + l2 + "3"},
                        {600, "FINAL"}},
                       5);
            const double g = te2 - 200 <= 0.001 ? 0 : te2 - 200;  // the drawing's precision
            const double M = 200 + g / 2, lam = misma ? std::min(1.0, g / 18) : 1.0, f = 1 - lam;
            // Corners of the law: the first arc turns left (right half outer).
            std::vector<Esquina> ley{
                {0, -b, -b}, {91 - 7.5, -b, -b}, {91, -b, 0}, {121, -p, p}, {200 - 21 * lam, -p, p}};
            if (misma) {
                if (g > 0) ley.push_back({M, -b - f * (p - b), f * p});
                ley.push_back({200 + g + 21 * lam, -p, p});
                ley.push_back({ts2 - 21, -p, p});
                ley.push_back({ts2 + 9, -b, 0});
                ley.push_back({ts2 + 9 + 7.5, -b, -b});
            } else {
                ley.push_back({200 + g + 21, p, -p});
                ley.push_back({ts2 - 21, p, -p});
                ley.push_back({ts2 + 9, 0, -b});
                ley.push_back({ts2 + 9 + 7.5, -b, -b});
            }
            ley.push_back({600, -b, -b});
            std::vector<double> xs;
            for (int i = 0; i <= 2400; ++i) xs.push_back(i * 0.25);
            for (const auto& e : ley) xs.push_back(e.pk);
            for (const double x : xs) {
                std::string nota;
                std::int16_t lado = 7;
                double izq = -99, dch = -99;
                Clo_Peralte(x, nota, lado, izq, dch);
                const auto e = interpola(ley, x);
                EXPECT_NEAR(izq, e.izq, 1e-9) << x;
                EXPECT_NEAR(dch, e.dch, 1e-9) << x;
            }
            // The walk (the report's values) moves with g at no more than
            // the transitions' rate, away from the joint itself.
            std::vector<double> paseo;
            for (int i = 0; i <= 600; ++i) {
                const auto v = en(i);
                paseo.push_back(v.izq);
                paseo.push_back(v.dch);
            }
            if (hueco == 0) paseo_cero = {paseo};
            for (int i = 0; i <= 600; ++i) {
                if (i >= 200 && i <= te2) continue;
                for (int h = 0; h < 2; ++h)
                    EXPECT_NEAR(paseo[2 * i + h], paseo_cero[0][2 * i + h], 0.5 * (te2 - 200) + 1e-9) << i << " " << h;
            }
        }
    }
}

namespace {

// The law the sections take: the superelevation lists read as Clo_Peralte
// reads them, the last segment across x winning.
Peralte::Valor lee_listas(double x) {
    const auto& s = Peraltes();
    Peralte::Valor v{-b, -b};
    for (int lado = 0; lado < 2; ++lado) {
        const auto& P = lado == 0 ? s.PK_Izq : s.PK_Dch;
        const auto& V = lado == 0 ? s.V_Izq : s.V_Dch;
        double& r = lado == 0 ? v.izq : v.dch;
        for (std::int32_t j = 2; j <= s.n_p; ++j) {
            const auto i0 = static_cast<std::size_t>(j - 1), i1 = static_cast<std::size_t>(j);
            if (P[i1] > P[i0] && P[i0] <= x && x <= P[i1]) r = V[i0] + (V[i1] - V[i0]) * (x - P[i0]) / (P[i1] - P[i0]);
        }
    }
    return v;
}

// The gaps of a sweep from 0 to hasta: every 0.1 mm to 2 mm, every 1 cm to
// 1 m, every 10 cm beyond, and each threshold exactly and 1e-6 m either side.
std::vector<double> rejilla(double hasta, const std::vector<double>& umbrales) {
    std::vector<double> g;
    for (int i = 0; i <= 20; ++i) g.push_back(i * 1e-4);
    for (int i = 1; i <= 100; ++i) g.push_back(i * 0.01);
    for (int i = 11; i * 0.1 <= hasta + 1e-9; ++i) g.push_back(i * 0.1);
    for (const double u : umbrales)
        for (const double d : {-1e-6, 0.0, 1e-6})
            if (u + d >= 0 && u + d <= hasta) g.push_back(u + d);
    std::sort(g.begin(), g.end());
    g.erase(std::unique(g.begin(), g.end(), [](double x, double y) { return std::fabs(x - y) < 1e-12; }), g.end());
    return g;
}

// What a sweep found at its worst, and where.
struct Peor {
    double ritmo = 0, paso = 0, orden = 0;
    std::string donde_ritmo, donde_paso, donde_orden;
};

// The checks of one axis of a sweep: (a) along each half no change faster
// than `ritmo` %/m, no step, the lists in chainage order; (b) against the
// previous gap of the sweep, the value at each station within 0.5 %.
struct Barrido {
    double ritmo;
    Peor peor;
    std::vector<Peralte::Valor> antes;
    int n = 0;
    void mide(const std::string& donde, double hasta) {
        const auto& s = Peraltes();
        for (int lado = 0; lado < 2; ++lado) {
            const auto& P = lado == 0 ? s.PK_Izq : s.PK_Dch;
            const auto& V = lado == 0 ? s.V_Izq : s.V_Dch;
            for (std::int32_t j = 2; j <= s.n_p; ++j) {
                const auto i0 = static_cast<std::size_t>(j - 1), i1 = static_cast<std::size_t>(j);
                const double d = P[i1] - P[i0];
                if (-d > peor.orden) peor = {peor.ritmo, peor.paso, -d, peor.donde_ritmo, peor.donde_paso, donde};
                // The change over the segment beyond what the rate allows
                // over its length: a step shows as its whole height.
                const double exceso = std::fabs(V[i1] - V[i0]) - ritmo * std::max(d, 0.0);
                if (exceso > peor.ritmo) {
                    peor.ritmo = exceso;
                    peor.donde_ritmo = donde + " at " + std::to_string(P[i0]);
                }
            }
        }
        std::vector<Peralte::Valor> ahora;
        for (double x = 0; x <= hasta; x += 0.25) ahora.push_back(lee_listas(x));
        for (std::size_t i = 0; i < std::min(antes.size(), ahora.size()); ++i) {
            const double d = std::max(std::fabs(ahora[i].izq - antes[i].izq), std::fabs(ahora[i].dch - antes[i].dch));
            if (d > peor.paso) {
                peor.paso = d;
                peor.donde_paso = donde + " at " + std::to_string(0.25 * static_cast<double>(i));
            }
        }
        antes = std::move(ahora);
        // Now and then the reading is checked against the program's own.
        if (n++ % 40 == 0)
            for (const double x : {hasta * 0.3, hasta * 0.47, hasta * 0.55}) {
                std::string nota;
                std::int16_t l = 0;
                double izq = 99, dch = 99;
                Clo_Peralte(x, nota, l, izq, dch);
                const auto v = lee_listas(x);
                EXPECT_NEAR(izq, v.izq, 1e-9) << donde << " at " << x;
                EXPECT_NEAR(dch, v.dch, 1e-9) << donde << " at " << x;
            }
    }
    void comprueba() const {
        EXPECT_LE(peor.ritmo, 1e-9) << "faster than " << ritmo << " %/m: " << peor.donde_ritmo;
        EXPECT_LE(peor.paso, 0.5) << "moves with the gap: " << peor.donde_paso;
        EXPECT_LE(peor.orden, 0.0) << "lists out of order: " << peor.donde_orden;
    }
};

// The fastest change the transitions give (p = 8, b = 2): the outer half
// turns by p over the transition's length, the shortest here the 21 m of a
// plain arc's transition inside the arc where another curve ends on it
// (its clothoids are 25 m and longer): 8 / 21 = 0.381 %/m.
constexpr double kRitmo = p / 21;

}  // namespace

// Two curves with a straight of g between them, g from 0 to 60 m: plain arcs
// and clothoid curves, of one turn and reverse, two pairs of each. Along
// each half the superelevation changes no faster than the transitions turn
// it, never by a step, and at each station it moves with g by no more than
// 0.5 % per step of the sweep, across each threshold of the law: the 1 mm
// at which curves meet, the 18 m two plain arcs' transitions need, the
// straights over which the run-outs overlap (plain arcs 18 + 2 x 7.5 m,
// clothoids 2 b L / p), and where one reverse clothoid's transition is longer
// than the other's and the straight.
TEST_F(Peralte, ElPeralteEsContinuoEnLaRectaEntreCurvas) {
    struct Par {
        double arco1, L1, arco2, L2;  // L 0: plain arcs
    } pares[] = {{100, 0, 60, 0}, {150, 0, 45, 0}, {100, 25, 60, 25}, {80, 50, 40, 30}};
    for (const auto& par : pares)
        for (const bool misma : {true, false}) {
            const std::string l2 = misma ? "IZDA." : "DCHA.";
            const bool clotoides = par.L1 > 0;
            std::vector<double> umbrales{0, 0.001, 18, 33, b * (par.L1 + par.L2) / p, std::fabs(par.L1 - par.L2)};
            Barrido sw{kRitmo, {}, {}};
            const std::string familia = std::string(clotoides ? "clothoids" : "plain arcs") +
                                        (misma ? " of one turn " : " reverse ") + std::to_string(par.arco1) + "/" +
                                        std::to_string(par.arco2) + ", gap ";
            for (const double g : rejilla(60, umbrales)) {
                std::vector<std::pair<double, std::string>> v{{0, "INICIO"}};
                double x = 200;
                auto curva = [&](double arco, double L, const std::string& lado, int n) {
                    v.push_back({x, "- T.E. " + lado + std::to_string(n)});
                    if (L > 0) {
                        v.push_back({x += L, "R.E."});
                        v.push_back({x += arco, "R.S."});
                        v.push_back({x += L, "- T.S. " + lado + std::to_string(n)});
                    } else {
                        v.push_back({x += arco, "- T.S. " + lado + std::to_string(n)});
                    }
                };
                curva(par.arco1, par.L1, "IZDA.", 2);
                x += g;
                curva(par.arco2, par.L2, l2, 3);
                v.push_back({x + 300, "FINAL"});
                singulares(v, 5);
                Clo_Peraltes_Calcula();
                sw.mide(familia + std::to_string(g), 200 + par.arco1 + par.arco2 + 2 * (par.L1 + par.L2) + 300);
            }
            SCOPED_TRACE(familia);
            sw.comprueba();
        }
}

// Closed axes: V1 (100, 100), V2 (300, 100), V3 (300, 400), V4 (100, 400)
// and back to V1, all turning left; R 50 at V3 and V4, and at V1 and V2
// R = 100 - d / 2, so that the straight the axis starts on, from the end of
// the curve at V1 to the start of the one at V2, is d, from 0 to 60 m (at
// d = 0 the two tangents fill the leg). The start is a joint like any
// other: the same checks as between curves, the value at the end of the
// axis that at its start (the same place), one section per chainage, and
// each curve fully superelevated at its middle. Then an open axis whose
// first straight is d, 0 to 30 m, up to a plain arc R 100 turning left, and
// up to a clothoid curve.
TEST_F(Peralte, ElPeralteEsContinuoEnElInicioDeLosEjesCerradosYAbiertos) {
    const double pi = std::acos(-1.0);
    auto& o = Obra_Actual();
    o.P.Intervalo = 20;
    auto a_mitad = [&](const std::string& donde, double pk) {
        const auto v = lee_listas(pk);
        EXPECT_NEAR(v.izq, -p, 1e-9) << donde << " at " << pk;
        EXPECT_NEAR(v.dch, p, 1e-9) << donde << " at " << pk;
    };
    // Where the curve at V2 starts within 1 mm of the start it meets the
    // curve ending there: one station.
    auto una_por_pk = [&](const std::string& donde) {
        ASSERT_GE(o.Eje.size(), 2u) << donde;
        EXPECT_GT(o.Eje[1].Eje_PK - o.Eje[0].Eje_PK, 0.001) << donde;
    };
    {
        Barrido sw{kRitmo, {}, {}};
        for (const double d : rejilla(60, {0, 0.001, 18, 33})) {
            const double R = 100 - d / 2;
            const std::string c12 = "EJE R=" + std::to_string(R);
            Clo_Calcula(o, {{100, 100, 0, c12}, {300, 100, 0, c12}, {300, 400, 0, "EJE R=50"},
                            {100, 400, 0, "EJE R=50"}, {100, 100, 0, ""}},
                        true, -3001, true);
            const std::string donde = "closed, first straight " + std::to_string(d);
            ASSERT_GE(o.Sing_PK.size(), 10u) << donde;
            Clo_Peraltes_Calcula();
            sw.mide(donde, 700);
            const auto ini = lee_listas(o.Sing_PK.front()), fin = lee_listas(o.PK_Final);
            EXPECT_NEAR(ini.izq, fin.izq, 1e-9) << donde;
            EXPECT_NEAR(ini.dch, fin.dch, 1e-9) << donde;
            una_por_pk(donde);
            // The curves' middles, from the legs' lengths.
            const double a12 = pi / 2 * R, a34 = pi / 2 * 50;
            const double m2 = d + a12 / 2, m3 = d + a12 + (300 - R - 50) + a34 / 2;
            const double m4 = m3 + a34 / 2 + 100 + a34 / 2, m1 = o.PK_Final - a12 / 2;
            for (const double m : {m2, m3, m4, m1}) a_mitad(donde, m);
        }
        sw.comprueba();
    }
    {
        Barrido sw{kRitmo, {}, {}};
        for (const double d : rejilla(30, {0, 0.001, 9, 16.5})) {
            Clo_Calcula(o, {{0, 0, 0, ""}, {100 + d, 0, 0, "EJE R=100"}, {100 + d, 300, 0, ""}}, false, -3001, true);
            const std::string donde = "open, first straight " + std::to_string(d);
            ASSERT_GE(o.Sing_PK.size(), 4u) << donde;
            EXPECT_EQ(o.Sing_PK.front(), 0) << donde;
            Clo_Peraltes_Calcula();
            sw.mide(donde, 300);
            a_mitad(donde, d + pi / 4 * 100);
        }
        sw.comprueba();
    }
    {
        // The same with a clothoid curve, L 25 (its run-out 6.25 m).
        Barrido sw{kRitmo, {}, {}};
        for (const double d : rejilla(30, {0, 0.001, b * 25 / p})) {
            singulares({{0, ""},
                        {d, "- T.E. IZDA.2"},
                        {d + 25, "R.E."},
                        {d + 125, "R.S."},
                        {d + 150, "- T.S. IZDA.2"},
                        {d + 400, "FINAL"}},
                       3);
            const std::string donde = "open, clothoid after a first straight of " + std::to_string(d);
            Clo_Peraltes_Calcula();
            sw.mide(donde, 300);
            a_mitad(donde, d + 75);
        }
        sw.comprueba();
    }
}


namespace {

// The share of the full superelevation at the middle of a plain arc of
// length A turning left, worked from its transitions (p = 8, b = 2): after a
// long straight the entry starts 9 m before the T.E. and turns by 1 / 30 of
// the full superelevation per metre, the exit mirrors it, so a lone arc
// shorter than their 42 m peaks at its middle at (9 + A / 2) / 30. Beside
// an arc of one turn a gap g (0 within the drawing's precision) brings the
// exit's full superelevation l = g / 18 (at most 1) nearer: 21 l inside the
// T.S., (30 - 21 l + A / 2) / 30 at the middle. Beside a reverse curve
// closer than 18 m the transition starts half-way along the straight and
// runs to 21 m inside the arc: (g / 2 + A / 2) / (21 + g / 2).
enum class Vecina { Ninguna, Misma, Contraria };
double cuota_a_mitad(double A, Vecina v, double g) {
    g = g <= 0.001 ? 0 : g;
    double f = std::min(1.0, (9 + A / 2) / 30);
    if (v == Vecina::Misma) f = std::min(f, (30 - 21 * std::min(1.0, g / 18) + A / 2) / 30);
    if (v == Vecina::Contraria) {
        const double h = std::min(g, 18.0);
        f = std::min(f, (h / 2 + A / 2) / (21 + h / 2));
    }
    return f;
}

// Beside a reverse curve whose run-out overlaps the short arc's, the inner
// half of the short arc is held no lower than the reverse curve's outer line
// continued towards it, at p over that transition's length: from its crown
// point at the middle of a straight shorter than 18 m (21 m + g / 2 long),
// else 9 m off the T.E. (30 m long); the run-outs overlap below g = 33 m.
// A clothoid curve's outer line starts at its T.E. and takes its spiral.
double suelo_contrario(double A, double L, double g) {
    g = g <= 0.001 ? 0 : g;
    if (L > 0) {
        if (g >= 2 * b * L / p) return -HUGE_VAL;
        return -p * (L + A / 2 + L + g) / L;
    }
    if (g >= 33) return -HUGE_VAL;
    return g < 18 ? -p * (A / 2 + g / 2) / (21 + g / 2) : -p * (A / 2 + g - 9) / 30;
}

// The report's superelevation (Clo_Peralte_de_PK, which writes the
// "P.Singulares" lines) against the section's (Clo_Peralte) every 0.05 m
// from desde to hasta and at each singular point and 1e-7 m either side.
double informe_contra_secciones(double desde, double hasta, std::string& donde) {
    std::vector<double> xs;
    for (double x = desde; x <= hasta; x += 0.05) xs.push_back(x);
    for (const double s : Obra_Actual().Sing_PK)
        for (const double d : {-1e-7, 0.0, 1e-7}) xs.push_back(s + d);
    double peor = 0;
    for (const double x : xs) {
        std::string nota;
        std::int16_t l1 = 7, l2 = 7;
        double i1 = -b, d1 = -b, i2 = -99, d2 = -99;
        Clo_Peralte(x, nota, l1, i1, d1);
        Clo_Peralte_de_PK(x, nota, l2, i2, d2);
        const double d = std::max({std::fabs(i1 - i2), std::fabs(d1 - d2), l1 == l2 ? 0.0 : 1.0});
        if (d > peor) {
            peor = d;
            donde = std::to_string(x);
        }
    }
    return peor;
}

// An axis of singular points: a first straight of 200 m, the curves (plain
// arcs when L is 0, else clothoid curves L, arc, L) with the straights
// between them, and 300 m to the end.
struct Curva {
    double arco, L;
    bool izq;
};
double pon_eje(const std::vector<Curva>& curvas, const std::vector<double>& rectas) {
    std::vector<std::pair<double, std::string>> v{{0, "INICIO"}};
    double x = 200;
    for (std::size_t i = 0; i < curvas.size(); ++i) {
        const auto& c = curvas[i];
        const std::string lado = c.izq ? "IZDA." : "DCHA.", n = std::to_string(i + 2);
        v.push_back({x, "- T.E. " + lado + n});
        if (c.L > 0) {
            v.push_back({x += c.L, "R.E."});
            v.push_back({x += c.arco, "R.S."});
            v.push_back({x += c.L, "- T.S. " + lado + n});
        } else {
            v.push_back({x += c.arco, "- T.S. " + lado + n});
        }
        if (i < rectas.size()) x += rectas[i];
    }
    v.push_back({x + 300, "FINAL"});
    auto& o = Obra_Actual();
    o.Sing_PK.clear();
    o.Sing_Rotulo.clear();
    for (const auto& [pk, r] : v) {
        o.Sing_PK.push_back(pk);
        o.Sing_Rotulo.push_back(r);
    }
    o.Ver.assign(5, Vertice_Eje{});
    return x + 300;
}

// The arcs of the sweeps: from 5 to 60 m, across the 42 m two transitions
// need inside a plain arc and the 21 m of one.
const double kArcos[] = {5, 10, 15.707963, 21, 30, 41.999999, 42, 42.000001, 50, 60};

// One family of the sweep: a short arc turning left beside a 100 m arc
// (plain or clothoid) of one turn or reverse, before or after it, over
// every gap of the grid; the checks of the gap sweep, the middle of the
// short arc against the law above (or full superelevation between a
// clothoid curve's spirals), and now and then the report against the
// sections.
void barre_arco(double A, bool clotoides, Vecina v, bool corta_primero) {
    const double L = clotoides ? 25 : 0;
    const bool izq2 = v != Vecina::Contraria;
    std::vector<double> umbrales{0, 0.001, 18, 33, b * 2 * L / p};
    Barrido sw{kRitmo, {}, {}};
    const std::string familia = std::string(clotoides ? "clothoids" : "plain arcs") + ", short arc " +
                                std::to_string(A) + (corta_primero ? " first" : " second") +
                                (v == Vecina::Misma ? ", one turn" : ", reverse") + ", gap ";
    for (const double g : rejilla(60, umbrales)) {
        const Curva corta{A, L, true}, vecina{100, L, izq2};
        const double fin = corta_primero ? pon_eje({corta, vecina}, {g}) : pon_eje({vecina, corta}, {g});
        Clo_Peraltes_Calcula();
        const std::string donde = familia + std::to_string(g);
        sw.mide(donde, fin);
        // The gap as the axis has it; a curve that starts within the
        // drawing's precision of the one before starts where it ends, so
        // a short arc second is that much longer.
        const auto& sp = Obra_Actual().Sing_PK;
        const std::size_t ts1 = clotoides ? 4 : 2;
        const double hueco = sp[ts1 + 1] - sp[ts1], junta = hueco <= 0.001 ? hueco : 0;
        const double largo = corta_primero ? A : A + junta;
        const double medio = corta_primero ? 200 + L + A / 2 : sp[ts1 + 1] - junta + L + largo / 2;
        const double f = clotoides ? 1 : cuota_a_mitad(largo, v, hueco);
        const auto m = lee_listas(medio);
        EXPECT_NEAR(m.dch, p * f, 1e-9) << donde;
        EXPECT_NEAR(m.izq, std::max(-b - (p - b) * f, v == Vecina::Contraria ? suelo_contrario(largo, L, hueco) : -p), 1e-9)
            << donde;
        const auto& s = Peraltes();
        for (std::int32_t j = 2; j <= s.m(); ++j) EXPECT_LE(s.PK[j - 1], s.PK[j]) << donde << " " << j;
        if ((g == 0 || g == 18) && (A == 5 || A == 15.707963 || A == 42)) {
            std::string x;
            EXPECT_LE(informe_contra_secciones(medio - 30, medio + 30, x), 1e-9) << donde << " at " << x;
        }
    }
    SCOPED_TRACE(familia);
    sw.comprueba();
}

}  // namespace

// A lone arc from 5 to 60 m, every 5 cm: plain arcs peak at their middle on
// the law above, the value moving with the arc's length; clothoid curves
// keep their full superelevation between the spirals. The same checks as
// the gap sweep, and the report against the sections on every arc.
TEST_F(Peralte, UnArcoCortoSubeHastaDondeLoPermitenSusTransiciones) {
    for (const bool clotoides : {false, true}) {
        Barrido sw{kRitmo, {}, {}};
        const double L = clotoides ? 25 : 0;
        for (int i = 0; i <= 1100; ++i) {
            const double A = 5 + 0.05 * i;
            pon_eje({{A, L, true}}, {});
            Clo_Peraltes_Calcula();
            const std::string donde = std::string(clotoides ? "clothoid" : "plain") + " arc " + std::to_string(A);
            sw.mide(donde, 200 + A + 2 * L + 300);
            const double f = clotoides ? 1 : cuota_a_mitad(A, Vecina::Ninguna, 0);
            const auto m = lee_listas(200 + L + A / 2);
            EXPECT_NEAR(m.dch, p * f, 1e-9) << donde;
            EXPECT_NEAR(m.izq, -b - (p - b) * f, 1e-9) << donde;
            // The transition points in chainage order.
            const auto& s = Peraltes();
            for (std::int32_t j = 2; j <= s.m(); ++j) EXPECT_LE(s.PK[j - 1], s.PK[j]) << donde << " " << j;
            if (i % 275 == 0) {
                std::string x;
                EXPECT_LE(informe_contra_secciones(180, 200 + A + 2 * L + 30, x), 1e-9) << donde << " at " << x;
            }
        }
        sw.comprueba();
    }
}

TEST_F(Peralte, UnArcoCortoJuntoAOtroDeLaMismaVueltaNoSalta) {
    for (const double A : kArcos)
        for (const bool primero : {true, false}) barre_arco(A, false, Vecina::Misma, primero);
}

TEST_F(Peralte, UnArcoCortoJuntoAUnaCurvaContrariaNoSalta) {
    for (const double A : kArcos)
        for (const bool primero : {true, false}) barre_arco(A, false, Vecina::Contraria, primero);
}

TEST_F(Peralte, UnaClotoideDeArcoCortoJuntoAOtraCurvaNoSalta) {
    for (const double A : kArcos)
        for (const Vecina v : {Vecina::Misma, Vecina::Contraria}) barre_arco(A, true, v, true);
}

// Through the axis computation: lone plain arcs of radii 30 to 3 000 m
// turned so that their arcs run from 5 to 60 m (R 30 at 30 degrees is
// 15.708 m, R 100 at 20 degrees 34.907 m, R 800 at 2 degrees 27.925 m), each
// peaking at its middle on the law above; then R 30 turned 30 degrees left
// and R 250 turned 40 degrees right with a straight g between their
// tangents, g across 18 m: the sweep's checks (the value at each station,
// 0+140 among them, moving with g by no more than the transitions' rate).
TEST_F(Peralte, LosArcosCortosDelEjeCalculado) {
    const double pi = std::acos(-1.0);
    auto& o = Obra_Actual();
    o.P.Intervalo = 20;
    struct Arco {
        double R, grados;
    } arcos[] = {{30, 30}, {100, 20}, {800, 2}, {30, 10}, {30, 100}, {300, 5}, {3000, 0.1}, {3000, 1}, {1000, 3}};
    for (const auto& [R, grados] : arcos) {
        const double d = grados * pi / 180, T = R * std::tan(d / 2), A = R * d;
        Clo_Calcula(o, {{0, 0, 0, ""}, {300, 0, 0, "EJE R=" + std::to_string(R)},
                        {300 + 300 * std::cos(d), 300 * std::sin(d), 0, ""}},
                    false, -3001, true);
        const std::string donde = "R " + std::to_string(R) + ", " + std::to_string(grados) + " degrees";
        Clo_Peraltes_Calcula();
        const double f = cuota_a_mitad(A, Vecina::Ninguna, 0);
        const auto m = lee_listas(300 - T + A / 2);
        EXPECT_NEAR(m.dch, p * f, 1e-6) << donde;
        EXPECT_NEAR(m.izq, -b - (p - b) * f, 1e-6) << donde;
    }
    Barrido sw{kRitmo, {}, {}};
    const double d1 = 30 * pi / 180, d2 = 40 * pi / 180, T1 = 30 * std::tan(d1 / 2), T2 = 250 * std::tan(d2 / 2);
    for (const double g : rejilla(30, {0, 0.001, 18})) {
        const double lado = T1 + T2 + g, x2 = 150 + lado * std::cos(d1), y2 = lado * std::sin(d1);
        const double a3 = d1 - d2;
        Clo_Calcula(o, {{0, 0, 0, "EJE"}, {150, 0, 0, "EJE R=30"}, {x2, y2, 0, "EJE R=250"},
                        {x2 + 300 * std::cos(a3), y2 + 300 * std::sin(a3), 0, "EJE"}},
                    false, -3001, true);
        const std::string donde = "reverse R 30 / R 250, straight " + std::to_string(g);
        Clo_Peraltes_Calcula();
        sw.mide(donde, 600);
        // Full superelevation on the long arc, whatever the straight.
        const auto m = lee_listas(150 + lado - T2 + 250 * d2 / 2);
        EXPECT_NEAR(m.izq, p, 1e-6) << donde;
        EXPECT_NEAR(m.dch, -p, 1e-6) << donde;
    }
    sw.comprueba();
}

// A short plain arc turning left between two curves turning right, the
// straights on either side g, over the gap grid: the run-outs of both reverse
// joints reach into the short arc, and its inner half is held no lower than
// the outer line of either neighbour, across the whole of each joint too.
// The checks of the gap sweep; with plain arcs of 100 m on both sides the
// middle of the short arc on the law above (both joints alike).
TEST_F(Peralte, UnArcoCortoEntreDosCurvasContrariasNoSalta) {
    for (const double L : {0.0, 25.0})
        for (const double A : {5.0, 15.707963, 30.0, 41.999999, 42.0, 50.0}) {
            const std::string familia = "short arc " + std::to_string(A) + " between reverse curves, L " + std::to_string(L);
            Barrido sw{kRitmo, {}, {}};
            for (const double g : rejilla(40, {0, 0.001, 18, 33, b * 2 * L / p})) {
                const double fin = pon_eje({{100, L, false}, {A, 0, true}, {100, 0, false}}, {g, g});
                Clo_Peraltes_Calcula();
                const std::string donde = familia + ", gap " + std::to_string(g);
                sw.mide(donde, fin);
                const auto& s = Peraltes();
                for (std::int32_t j = 2; j <= s.m(); ++j) EXPECT_LE(s.PK[j - 1], s.PK[j]) << donde << " " << j;
                const auto& sp = Obra_Actual().Sing_PK;
                const std::size_t te = L > 0 ? 5 : 3;
                const double hueco = sp[te] - sp[te - 1];
                if (L == 0 && hueco > 0.001) {
                    const double f = cuota_a_mitad(A, Vecina::Contraria, hueco);
                    const auto m = lee_listas(sp[te] + A / 2);
                    EXPECT_NEAR(m.dch, p * f, 1e-9) << donde;
                    EXPECT_NEAR(m.izq, std::max(-b - (p - b) * f, suelo_contrario(A, 0, hueco)), 1e-9) << donde;
                }
                if (g == 0 || g == 10 || g == 18) {
                    std::string x;
                    EXPECT_LE(informe_contra_secciones(sp[te] - 40, sp[te] + A + 40, x), 1e-9) << donde << " at " << x;
                }
            }
            SCOPED_TRACE(familia);
            sw.comprueba();
        }
}
