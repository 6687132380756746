// Reversing the current axis from the Proyecto menu: the plan polyline walked
// the other way and the grade line of its longitudinal drawing mirrored, so
// that chainages run from the former end; twice gives the axis back.
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/shell/tests/programa_comun.h"

namespace {

using Programa = Programa_Fixture;

// A polyline of type t over new points at (x, y) of the current drawing.
void polilinea(std::int32_t t, const std::vector<std::pair<double, double>>& v) {
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    const std::int32_t primero = p.nPtos + 1, n = static_cast<std::int32_t>(v.size());
    p.nPtos += n;
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDimPreserve(p.nPtos);
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDimPreserve(p.nPtos);
    p.CapaP.ReDimPreserve(p.nPtos);
    auto& c = d.Cn;
    const std::int32_t k = ++c.NoPoli;
    c.Cn.ReDimPreserve(k);
    auto& r = c.Cn[static_cast<std::size_t>(k)];
    r = udt_Conexion{};
    r.Capa = 1;
    r.nVer = n;
    r.Ver.ReDim(n);
    r.Ver[0] = t;
    for (std::int32_t i = 0; i < n; ++i) {
        const auto q = static_cast<std::size_t>(primero + i);
        p.X[q] = v[static_cast<std::size_t>(i)].first;
        p.Y[q] = v[static_cast<std::size_t>(i)].second;
        p.CapaP[q] = 1;
        r.Ver[static_cast<std::size_t>(i + 1)] = primero + i;
    }
}

// The X of the vertices of the last polyline of drawing k, in vertex order.
std::vector<double> xs(std::int32_t k) {
    const Entidades_Ref e = vlm::Entidades_de(k);
    const auto& c = e.Cn.Cn[static_cast<std::size_t>(e.Cn.NoPoli)];
    std::vector<double> x;
    for (std::int32_t i = 1; i <= c.nVer; ++i) x.push_back(e.Pt.X[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(i)])]);
    return x;
}

}  // namespace

TEST_F(Programa, InvertirElEjeLoRecorreAlReves) {
    vlm::roads::Obra_Reinicia();
    vlm::roads::Obra_Numero_Pon(1);
    M_Añade_planta("Trazado", false);
    const std::int32_t planta = Dibujos.a;
    polilinea(-3001, {{0, 0}, {120, 10}, {200, 110}});
    const std::int32_t eje = Dibujo_Actual.Cn.NoPoli;
    auto vertices = [&] {
        const auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(eje)];
        return std::vector<std::int32_t>(&c.Ver[1], &c.Ver[1] + c.nVer);
    };
    const auto antes = vertices();

    // Without its longitudinal drawing only the plan axis turns round.
    orden("5182");
    EXPECT_EQ(vertices(), (std::vector<std::int32_t>(antes.rbegin(), antes.rend())));
    EXPECT_TRUE(mensaje_visto("Se ha invertido en planta el Eje 1"));
    orden("5182");
    EXPECT_EQ(vertices(), antes);

    // The grade line at chainages 0, 40 and 100 comes out at 0, 60 and 100.
    Velmora_Haz();
    Crear("LONGITUDINAL", "Rasante Eje 1");
    const std::int32_t longitudinal = Dibujos.a;
    polilinea(-400, {{0, 500}, {40, 504}, {100, 501}});
    Velmora_Haz();
    M_Dibujo_Pon(planta, true);
    orden("5182");
    EXPECT_TRUE(mensaje_visto("Se ha invertido en planta y en la rasante el Eje 1"));
    EXPECT_EQ(Dibujos.a, planta);
    EXPECT_EQ(xs(longitudinal), (std::vector<double>{0, 60, 100}));
    orden("5182");
    EXPECT_EQ(xs(longitudinal), (std::vector<double>{0, 40, 100}));
    EXPECT_EQ(vertices(), antes);

    // Out of a plan drawing it says so and changes nothing.
    M_Dibujo_Pon(longitudinal, true);
    orden("5182");
    EXPECT_TRUE(mensaje_visto("debes estar en un duibujo de Planta"));
    EXPECT_EQ(xs(longitudinal), (std::vector<double>{0, 40, 100}));
}

// A grade line that does not start at chainage 0, with its alignment: each
// point goes to PK(start) + PK(end) - PK, the ends of the two lines, and a
// second run gives every point back where it was.
TEST_F(Programa, InvertirLaRasanteConservaSusExtremos) {
    struct Caso {
        std::vector<std::pair<double, double>> rasante, alineacion;
    } casos[] = {
        {{{10, 500}, {50, 504}, {110, 501}}, {{10, 500}, {30, 508}, {110, 501}}},
        {{{1000, 80}, {1025.5, 82}, {1240, 79}}, {{1000, 80}, {1100, 85}, {1240, 79}}},
    };
    for (const auto& c : casos) {
        vlm::roads::Obra_Reinicia();
        vlm::roads::Obra_Numero_Pon(1);
        M_Añade_planta("Trazado", false);
        const std::int32_t planta = Dibujos.a;
        polilinea(-3001, {{0, 0}, {120, 10}, {200, 110}});
        Velmora_Haz();
        Crear("LONGITUDINAL", "Rasante Eje 1");
        const std::int32_t longitudinal = Dibujos.a;
        polilinea(-401, c.alineacion);
        polilinea(-400, c.rasante);
        Velmora_Haz();
        M_Dibujo_Pon(planta, true);
        const double inicio = c.rasante.front().first, fin = c.rasante.back().first;
        auto espejo = [&](const std::vector<std::pair<double, double>>& v) {
            std::vector<double> r;
            for (auto it = v.rbegin(); it != v.rend(); ++it) r.push_back(inicio + fin - it->first);
            return r;
        };
        auto originales = [](const std::vector<std::pair<double, double>>& v) {
            std::vector<double> r;
            for (const auto& p : v) r.push_back(p.first);
            return r;
        };
        // The alignment is the polyline before the last.
        auto xs_alineacion = [&] {
            const Entidades_Ref e = vlm::Entidades_de(longitudinal);
            const auto& a = e.Cn.Cn[static_cast<std::size_t>(e.Cn.NoPoli - 1)];
            std::vector<double> x;
            for (std::int32_t i = 1; i <= a.nVer; ++i)
                x.push_back(e.Pt.X[static_cast<std::size_t>(a.Ver[static_cast<std::size_t>(i)])]);
            return x;
        };
        orden("5182");
        EXPECT_EQ(xs(longitudinal), espejo(c.rasante)) << inicio;
        EXPECT_EQ(xs_alineacion(), espejo(c.alineacion)) << inicio;
        orden("5182");
        EXPECT_EQ(xs(longitudinal), originales(c.rasante)) << inicio;
        EXPECT_EQ(xs_alineacion(), originales(c.alineacion)) << inicio;
    }
}
