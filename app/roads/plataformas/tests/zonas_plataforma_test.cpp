// The cut and fill zones of small platforms laid out as the side slopes
// leave them: the edge line (crossings of the terrain coded "Contac",
// cross-section feet), the contact line a little outside it (points coded
// "D" where the terrain is above the edge, "T" where it is below, one
// standing on each crossing), the slope lines of the corners and crossings.
// Each zone is a closed outline that shapely finds valid, from one crossing
// to the next and back, on the layer of its side, and the zones together
// cover the band between the edge and the contact line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/roads/plataformas/plataforma.h"
#include "app/roads/secciones/geometria_seccion.h"
#include "common/errores.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

namespace {

struct P {
    double x = 0, y = 0;
};

// The terrain's height above the edge at a point: above 0 cut, below fill.
using Terreno = double (*)(double x, double y);

struct Caso {
    const char* nombre;
    std::vector<P> esquinas;  // the outside on the left of the walk, not repeated
    Terreno terreno;
    double paso;                       // a cross-section foot every paso metres along each side
    int desviado = -1;                 // the crossing (in walk order) whose contact point is moved
    P desvio;                          // by this much
    std::vector<const char*> capas{};  // the zones' layers, in the order they are made
    // Each crossing merged with its contact point, keeping the contact's
    // code, as the clean-up of repeated points may leave them.
    bool fundidos = false;
};

double area(const std::vector<P>& r) {
    double a = 0;
    for (std::size_t i = 0; i + 1 < r.size(); ++i) a += r[i].x * r[i + 1].y - r[i + 1].x * r[i].y;
    return std::fabs(a) / 2;
}

struct Zonas_Plataforma : ::testing::Test {
    vlm::test::FreshProfile perfil;
    std::vector<std::string> errores;
    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::Entidades_Inicia();
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { errores.push_back(m); });
    }
    void TearDown() override {
        vlm::set_informe_errores({});
        vlm::Estado_Reinicia();
    }
    static P punto(std::int32_t q) {
        return {Dibujo_Actual.Pt.X[static_cast<std::size_t>(q)], Dibujo_Actual.Pt.Y[static_cast<std::size_t>(q)]};
    }
    static std::vector<P> anillo(const udt_Conexion& c) {
        std::vector<P> r;
        for (std::int32_t i = 1; i <= c.nVer; ++i) r.push_back(punto(c.Ver[static_cast<std::size_t>(i)]));
        return r;
    }
    // The platform of the case in a drawing of its own, as the side slopes
    // leave it: layers "Plataforma", "Contacto", "Desmonte", "Terraplen".
    void construye(const Caso& c) {
        vlm::Estado_Reinicia();
        vlm::Entidades_Inicia();
        for (auto [nombre, color] : {std::pair{"Plataforma", 65535}, {"Contacto", 65280}, {"Desmonte", 255},
                                     {"Terraplen", 16711680}})
            Capas_crea(nombre, true, color, 0, false, 0, false, false);
        // The edge: corners and feet, with a crossing wherever the terrain
        // changes side between two of them.
        struct Nodo {
            P p;
            bool esquina = false, cruce = false;
        };
        std::vector<Nodo> nodos;
        const auto n = c.esquinas.size();
        auto f = [&](const P& p) { return c.terreno(p.x, p.y); };
        for (std::size_t i = 0; i < n; ++i) {
            const P a = c.esquinas[i], b = c.esquinas[(i + 1) % n];
            const double L = std::hypot(b.x - a.x, b.y - a.y);
            for (double s = 0; s < L - 1e-9; s += c.paso)
                nodos.push_back({{a.x + (b.x - a.x) * s / L, a.y + (b.y - a.y) * s / L}, s == 0, false});
        }
        std::vector<Nodo> borde;
        for (std::size_t i = 0; i < nodos.size(); ++i) {
            Nodo a = nodos[i];
            a.cruce = f(a.p) == 0;
            borde.push_back(a);
            P p = a.p, q = nodos[(i + 1) % nodos.size()].p;
            if (f(p) * f(q) >= 0) continue;
            for (int k = 0; k < 200 && f(p) != 0; ++k) {
                const P m{(p.x + q.x) / 2, (p.y + q.y) / 2};
                if (m.x == p.x && m.y == p.y) break;
                if ((f(m) > 0) == (f(p) > 0) && f(m) != 0) p = m;
                else q = m;
            }
            borde.push_back({f(p) == 0 ? p : q, false, true});
        }
        // The contact points: a crossing's stands on it, the others 2 m out
        // on the bisector of their corner (mitred, as the slopes run out).
        const auto m = borde.size();
        std::vector<std::int32_t> pb, pc;
        int cruces = 0;
        for (std::size_t i = 0; i < m; ++i) {
            const Nodo& v = borde[i];
            const P a = borde[(i + m - 1) % m].p, b = borde[(i + 1) % m].p;
            auto normal = [](P p, P q) {
                const double l = std::hypot(q.x - p.x, q.y - p.y);
                return P{-(q.y - p.y) / l, (q.x - p.x) / l};
            };
            const P n1 = normal(a, v.p), n2 = normal(v.p, b);
            const double k = 2 / (1 + n1.x * n2.x + n1.y * n2.y);
            P o{v.p.x + k * (n1.x + n2.x), v.p.y + k * (n1.y + n2.y)};
            std::string codigo = f(v.p) > 0 ? "D" : "T";
            if (v.cruce) {
                o = v.p;
                if (cruces == c.desviado) o.x += c.desvio.x, o.y += c.desvio.y;
                // The code of the contact point on a crossing is that of the
                // side it leaves, never the one of the zone that follows.
                codigo = f(b) > 0 ? "T" : "D";
            }
            Punto_crea("", v.p.x, v.p.y, 100, v.cruce ? "Contac" + std::to_string(++cruces) : "", 1);
            pb.push_back(Dibujo_Actual.Pt.nPtos);
            if (v.cruce && c.fundidos) {
                Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(pb.back())] = codigo;
            } else {
                Punto_crea("", o.x, o.y, 100, codigo, 2);
            }
            pc.push_back(Dibujo_Actual.Pt.nPtos);
            if (v.esquina || v.cruce) Pol_crea_2_Puntos(pb.back(), pc.back(), 1);
        }
        for (auto* l : {&pb, &pc}) {
            l->push_back(l->front());
            l->insert(l->begin(), 0);
        }
        std::int32_t capa = 1;
        Pol_crea_Lista(static_cast<std::int32_t>(pb.size()) - 1, pb, capa);
        capa = 2;
        Pol_crea_Lista(static_cast<std::int32_t>(pc.size()) - 1, pc, capa);
        Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)].Ver[0] = -200;
    }
    static std::string capa(const udt_Conexion& c) { return Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(c.Capa)].Nombre; }
};

TEST_F(Zonas_Plataforma, CadaZonaEsUnContornoCerradoDeUnCruceAlSiguienteEnLaCapaDeSuLado) {
    const std::vector<P> cuadrado = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const std::vector<Caso> casos = {
        {"todo en terraplén", cuadrado, [](double, double) { return -1.0; }, 2.5, -1, {}, {}},
        {"todo en desmonte", cuadrado, [](double x, double) { return 1 + x; }, 10, -1, {}, {}},
        {"un par de cruces", cuadrado, [](double x, double) { return x - 5; }, 2.5, -1, {}, {"Desmonte", "Terraplen"}},
        {"un par de cruces sin pies", cuadrado, [](double, double y) { return 3 - y; }, 10, -1, {},
         {"Terraplen", "Desmonte"}},
        {"cruces en el centro de cada lado", cuadrado, [](double x, double y) { return (x - 5) * (y - 5); }, 2.5, -1, {},
         {"Terraplen", "Desmonte", "Terraplen", "Desmonte"}},
        {"cruce en el primer vértice del borde", {{0, 10}, {10, 10}, {10, 0}, {0, 0}},
         [](double x, double y) { return x + y - 10; }, 2.5, -1, {}, {"Desmonte", "Terraplen"}},
        {"plataforma en L", {{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}},
         [](double x, double y) { return x - y - 3; }, 2.5, -1, {}, {"Desmonte", "Terraplen"}},
        {"ocho cruces, franjas a lo largo de dos lados", {{0, 0}, {0, 20}, {20, 20}, {20, 0}},
         [](double x, double) { return std::cos(M_PI * x / 5); }, 2, -1, {},
         {"Terraplen", "Desmonte", "Terraplen", "Desmonte", "Terraplen", "Desmonte", "Terraplen", "Desmonte"}},
        // A contact point under 0.001 from its crossing in X and in Y stands
        // on it; at 0.001 exactly in either it does not, and the crossing
        // bounds no zone: one crossing alone makes none.
        {"contacto a 0.0009 del cruce", cuadrado, [](double, double y) { return y - 5; }, 2.5, 0, {-0.0009, 0.0009},
         {"Desmonte", "Terraplen"}},
        {"contacto a 0.001 en X", cuadrado, [](double, double y) { return y - 5; }, 2.5, 0, {-0.001, 0}, {}},
        {"contacto a 0.001 en Y", cuadrado, [](double x, double) { return x - 5; }, 2.5, 1, {0, -0.001}, {}},
        {"cruces fundidos con su contacto", cuadrado, [](double x, double) { return x - 5; }, 2.5, -1, {},
         {"Desmonte", "Terraplen"}, true},
        {"cuatro cruces fundidos", cuadrado, [](double x, double y) { return (x - 5) * (y - 5); }, 2.5, -1, {},
         {"Terraplen", "Desmonte", "Terraplen", "Desmonte"}, true},
        {"a 0.001 uno de cuatro cruces", cuadrado, [](double x, double y) { return (x - 5) * (y - 5); }, 2.5, 0,
         {-0.001, 0}, {"Desmonte", "Terraplen", "Desmonte"}},
    };
    // The rings shapely is asked about: the zones of every case, then its
    // edge and its contact line.
    struct Hecho {
        std::size_t zonas = 0;
        std::vector<std::vector<P>> anillos;
    };
    std::vector<Hecho> hechos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        construye(c);
        auto& Cn = Dibujo_Actual.Cn;
        const std::int32_t borde = Cn.NoPoli - 1, contacto = Cn.NoPoli;
        const udt_Conexion b = Cn.Cn[static_cast<std::size_t>(borde)], o = Cn.Cn[static_cast<std::size_t>(contacto)];
        vlm::roads::Desmonte_terraplen(borde, contacto);
        EXPECT_TRUE(errores.empty()) << errores.front();
        // The slope lines on the layer of their contact point's side, the
        // edge as it was, the contact line last again.
        for (std::int32_t k = 1; k < borde; ++k) {
            const auto& l = Cn.Cn[static_cast<std::size_t>(k)];
            EXPECT_EQ(capa(l), Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(l.Ver[2])] == "D" ? "Desmonte" : "Terraplen");
        }
        EXPECT_EQ(Cn.Cn[static_cast<std::size_t>(borde)].Ver, b.Ver);
        const auto& ultima = Cn.Cn[static_cast<std::size_t>(Cn.NoPoli)];
        EXPECT_EQ(ultima.Ver, o.Ver);
        EXPECT_EQ(ultima.Ver[0], -200);
        EXPECT_EQ(capa(ultima), "Contacto");
        // The zones, between the edge and the contact line.
        Hecho h;
        std::vector<std::string> capas;
        for (std::int32_t k = contacto; k < Cn.NoPoli; ++k) {
            const auto& z = Cn.Cn[static_cast<std::size_t>(k)];
            capas.push_back(capa(z));
            ASSERT_GE(z.nVer, 4);
            EXPECT_EQ(z.Ver[1], z.Ver[static_cast<std::size_t>(z.nVer)]) << "zone " << k << " is closed";
            const bool en_contacto = std::count(o.Ver.begin() + 1, o.Ver.begin() + 1 + o.nVer, z.Ver[1]) > 0;
            EXPECT_TRUE(Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(z.Ver[1])].rfind("Contac", 0) == 0 || en_contacto)
                << "zone " << k << " starts at a crossing";
            h.anillos.push_back(anillo(z));
        }
        EXPECT_EQ(capas, std::vector<std::string>(c.capas.begin(), c.capas.end()));
        h.zonas = h.anillos.size();
        h.anillos.push_back(anillo(b));
        h.anillos.push_back(anillo(o));
        hechos.push_back(std::move(h));
    }

    vlm::test::TempDir carpeta;
    const auto entrada = (carpeta.path() / "anillos.txt").string();
    {
        std::ofstream f(entrada);
        f.imbue(std::locale::classic());
        f.precision(17);
        for (const auto& h : hechos)
            for (const auto& r : h.anillos) {
                for (const P& p : r) f << p.x << " " << p.y << " ";
                f << "\n";
            }
    }
    std::istringstream r(vlm::test::salida_de_programa({"/usr/bin/python3", VLM_DATOS "/anillos_shapely.py", entrada}));
    r.imbue(std::locale::classic());
    for (std::size_t i = 0; i < hechos.size(); ++i) {
        SCOPED_TRACE(casos[i].nombre);
        const auto& h = hechos[i];
        double zonas = 0;
        for (std::size_t k = 0; k < h.anillos.size(); ++k) {
            int valido = 0;
            double a = 0;
            ASSERT_TRUE(r >> valido >> a) << "python3 with shapely is needed";
            EXPECT_EQ(valido, 1) << "ring " << k << " is a simple polygon";
            EXPECT_NEAR(a, area(h.anillos[k]), 1e-9 * std::max(1.0, a));
            if (k < h.zonas) {
                EXPECT_GT(a, 0);
                zonas += a;
            }
        }
        // Together the zones cover the band from the edge to the contact line
        // (up to the slivers where a contact point stands off its crossing).
        if (h.zonas > 0) {
            const double banda = area(h.anillos.back()) - area(h.anillos[h.zonas]);
            EXPECT_NEAR(zonas, banda, 1e-6 * banda + 0.01);
        }
    }
}

}  // namespace
