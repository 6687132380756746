// The polyline pick: the indexed searches against the plain scans on random
// drawings (ties, damage, circles and arcs, cycling), the Part's cases as
// the drawing area runs them, and the marks it paints.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/tests/comun.h"
#include "app/core/servicios/vista.h"
#include "app/services/anula.h"
#include "app/shell/cercania/marca_polilinea.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/cercania/tri_cercano.h"
#include "app/shell/vista/vista_zoom.h"
#include "platform/gdi/gdi_qt.h"

namespace {

using namespace vlm::cercania;
using vlm::test_modelo::pon_capas;
using vlm::test_modelo::pon_polis;
using vlm::test_modelo::pon_puntos;
using vlm::test_modelo::polilinea;

struct PolCercana : vlm::test_modelo::ModeloDibujo {
    void SetUp() override {
        ModeloDibujo::SetUp();
        Pol_Cercana_Reinicia();
        Marca_Pol_Reinicia();
        Indices_Cercania_Invalida();
        Estado_Orden = t_Estado_Orden{};
        Estado_Vista = t_Estado_Vista{};
        vlm::ordenes::Interaccion_Reinicia();
        pon_capas(Dibujo_Actual.Cp, 3);
        for (auto& c : Dibujo_Actual.Cp.Capas) c.activa = VTrue;
        Dibujo_Actual.Pols.DibujaPol = 1;
        auto& z = Dibujo_Actual.Zm;
        z.EE = 1, z.Def_Vert = 1, z.Ox = 0, z.oY = 0, z.DrawY = 400;  // T = 3 world units
    }
    void TearDown() override {
        Indices_Cercania_Invalida();
        ModeloDibujo::TearDown();
    }
    static void puntos(const std::vector<std::pair<double, double>>& xy) {
        pon_puntos(Dibujo_Actual.Pt, static_cast<int>(xy.size()));
        for (std::size_t i = 0; i < xy.size(); ++i) {
            Dibujo_Actual.Pt.X[i + 1] = xy[i].first;
            Dibujo_Actual.Pt.Y[i + 1] = xy[i].second;
        }
        Indices_Cercania_Invalida();
    }
    static void polis(const std::vector<udt_Conexion>& ps) {
        pon_polis(Dibujo_Actual.Cn, ps);
        Indices_Cercania_Invalida();
    }
    // The search as the mouse handlers run it: N and K back.
    static std::pair<std::int32_t, std::int32_t> busca(double X, double Y) {
        std::int32_t N = -7, K = -7;
        Polilinea_cercana(X, Y, N, K);
        return {N, K};
    }
    static Consulta_Pol q(double X, double Y) {
        Consulta_Pol c;
        c.X = X, c.Y = Y, c.T = 3;
        return c;
    }
};

// Random drawings on a lattice of 1.5 units (half the tolerance), so that
// many positions lie exactly T from a segment or a rim; with damage of every
// kind, layers off, zero-length segments, circles and arcs. Every indexed
// search must give the scan's polyline and segment.
TEST_F(PolCercana, IndexedSearchesAgreeWithTheScansOnRandomDrawings) {
    std::mt19937 rng(2024);
    int hallados = 0, juntas_varias = 0;
    for (int ronda = 0; ronda < 30; ++ronda) {
        const int n = 50 + static_cast<int>(rng() % 400);
        std::uniform_int_distribution<int> celda(0, 40);
        pon_puntos(Dibujo_Actual.Pt, n);
        for (int i = 1; i <= n; ++i) {
            Dibujo_Actual.Pt.X[i] = 1000 + celda(rng) * 1.5;
            Dibujo_Actual.Pt.Y[i] = 2000 + celda(rng) * 1.5;
        }
        std::vector<udt_Conexion> ps;
        const int np = 5 + static_cast<int>(rng() % 60);
        for (int c = 0; c < np; ++c) {
            const int tipos[] = {0, 0, 0, 1, -400, 2, 3, 4, 5, -3100};
            const int tipo = tipos[rng() % 10];
            std::vector<std::int32_t> v;
            const int nv = (tipo >= 2 && tipo <= 5) ? 3 : 2 + static_cast<int>(rng() % 8);
            for (int k = 0; k < nv; ++k) v.push_back(1 + static_cast<std::int32_t>(rng() % n));
            if (rng() % 6 == 0 && nv > 1) v[1] = v[0];                                 // zero length
            if (rng() % 25 == 0) v[rng() % v.size()] = n + 5;                         // a vertex without a point
            auto cn = polilinea(v, tipo, 1 + static_cast<std::int32_t>(rng() % 3));
            if (rng() % 40 == 0) cn.Capa = (rng() % 2) ? 0 : 9;                       // a layer outside the list
            if (rng() % 40 == 0) cn.nVer = 1;                                          // too short
            ps.push_back(cn);
        }
        pon_polis(Dibujo_Actual.Cn, ps);
        Dibujo_Actual.Cp.Capas[2].activa = (ronda % 3 == 0) ? VFalse : VTrue;
        Indices_Cercania_Invalida();
        auto& ix = indice_polilineas();
        ix.Actualiza(Dibujo_Actual);
        for (int k = 0; k < 300; ++k) {
            Consulta_Pol c = q(1000 + celda(rng) * 1.5 - 3, 2000 + celda(rng) * 1.5 + (k % 3) * 0.75);
            c.En_3D = ronda % 5 == 4;
            const Juntas ji = Polilineas_Juntas(Dibujo_Actual, ix, c), jb = Polilineas_Juntas_Barrido(Dibujo_Actual, c);
            ASSERT_EQ(ji.fin_temprano, jb.fin_temprano);
            ASSERT_EQ(ji.fin, jb.fin);
            if (ji.pols != jb.pols) {
                for (auto p : jb.pols) {
                    const auto& cn = Dibujo_Actual.Cn.Cn[p];
                    std::string v;
                    for (int k = 0; k <= cn.Ver.UBound(); ++k) v += std::to_string(cn.Ver[k]) + " ";
                    ADD_FAILURE() << p << ": nVer " << cn.nVer << " capa " << cn.Capa << " ver " << v;
                }
            }
            ASSERT_EQ(ji.pols, jb.pols) << "ronda " << ronda << " en " << c.X << ", " << c.Y;
            if (jb.pols.size() > 1) ++juntas_varias;
            for (int pos = 1; pos <= 3; ++pos) {
                c.Juntas_N = pos == 1 ? 0 : 3;
                c.Juntas_Pos = pos;
                const Pol_Hallada hi = Polilinea_Primera(Dibujo_Actual, ix, c);
                const Pol_Hallada hb = Polilinea_Primera_Barrido(Dibujo_Actual, c);
                ASSERT_EQ(hi.N, hb.N) << "ronda " << ronda << " en " << c.X << ", " << c.Y << " pos " << pos;
                ASSERT_EQ(hi.k, hb.k);
                if (hb.N > 0) ++hallados;
            }
        }
    }
    EXPECT_GT(hallados, 1000);
    EXPECT_GT(juntas_varias, 100);
}

// An index followed through edits answers as one built on the edited
// drawing (polyline, segment, damage flag, gathering) and as the plain scans.
struct PolCercanaEdiciones : PolCercana {
    std::mt19937 rng{77};
    int n = 0;
    double lugar() { return 1.5 * static_cast<int>(rng() % 41); }
    // Damage (a vertex without a point, a layer outside the list, too
    // short) only when asked: the edits bring the first of it.
    udt_Conexion azar(bool daños) {
        const int tipos[] = {0, 0, 0, 0, 1, 2, 3, 4, 5, -400};
        const int tipo = tipos[rng() % 10];
        std::vector<std::int32_t> v;
        const int nv = (tipo >= 2 && tipo <= 5) ? 3 : 2 + static_cast<int>(rng() % 6);
        for (int k = 0; k < nv; ++k) v.push_back(1 + static_cast<std::int32_t>(rng() % n));
        if (daños && rng() % 4 == 0) v[rng() % v.size()] = n + 5;
        auto cn = polilinea(v, tipo, 1 + static_cast<std::int32_t>(rng() % 3));
        if (daños && rng() % 4 == 0) cn.Capa = (rng() % 2) ? 0 : 9;
        if (daños && rng() % 4 == 0) cn.nVer = 1;
        return cn;
    }
    void dibujo(int puntos, int polilineas) {
        n = puntos;
        pon_puntos(Dibujo_Actual.Pt, n);
        for (int i = 1; i <= n; ++i) Dibujo_Actual.Pt.X[i] = 1000 + lugar(), Dibujo_Actual.Pt.Y[i] = 2000 + lugar();
        std::vector<udt_Conexion> ps;
        for (int c = 0; c < polilineas; ++c) ps.push_back(azar(false));
        pon_polis(Dibujo_Actual.Cn, ps);
    }
    // One edit of the kinds a user makes: a vertex moved, a vertex added, a
    // polyline added or taken off the end, a polyline cut short or moved to
    // a layer beyond the list.
    void edita() {
        auto& cn = Dibujo_Actual.Cn;
        const auto c = static_cast<std::size_t>(1 + rng() % cn.NoPoli);
        auto& p = cn.Cn[c];
        switch (rng() % 7) {
            case 0:
            case 1:
                if (p.nVer >= 1) {
                    const auto v = p.Ver[1 + rng() % std::max(1, std::min(p.nVer, p.Ver.UBound()))];
                    if (v >= 1 && v <= n) Dibujo_Actual.Pt.X[v] = 1000 + lugar(), Dibujo_Actual.Pt.Y[v] = 2000 + lugar();
                }
                break;
            case 2: {
                const int k = 1 + static_cast<int>(rng() % std::max(1, p.nVer));
                p.Ver.ReDimPreserve(p.nVer + 1);
                for (int j = p.nVer + 1; j > k; --j) p.Ver[j] = p.Ver[j - 1];
                p.Ver[k] = 1 + static_cast<std::int32_t>(rng() % n);
                ++p.nVer;
                break;
            }
            case 3:
                cn.Cn.ReDimPreserve(cn.NoPoli + 1);
                cn.Cn[++cn.NoPoli] = azar(true);
                break;
            case 4:
                if (cn.NoPoli > 1) --cn.NoPoli;
                break;
            case 5:
                p.nVer = p.nVer == 1 ? std::max(1, p.Ver.UBound()) : 1;
                break;
            default:
                p.Capa = (rng() % 2) ? 9 : 2;
        }
    }
    // Random positions, and the extra ones given.
    void compara(const Indice_Polilineas& ix, const std::string& donde,
                 const std::vector<std::pair<double, double>>& extra = {}) {
        Indice_Polilineas nuevo;
        nuevo.Actualiza(Dibujo_Actual);
        ASSERT_EQ(ix.Total_Vertices, nuevo.Total_Vertices) << donde;
        for (std::size_t k = 0; k < 100 + extra.size(); ++k) {
            Consulta_Pol c = k < 100 ? q(1000 + lugar() - 3, 2000 + lugar() + static_cast<double>(k % 3) * 0.75)
                                     : q(extra[k - 100].first, extra[k - 100].second);
            const Juntas ji = Polilineas_Juntas(Dibujo_Actual, ix, c), jn = Polilineas_Juntas(Dibujo_Actual, nuevo, c);
            const Juntas jb = Polilineas_Juntas_Barrido(Dibujo_Actual, c);
            ASSERT_EQ(ji.pols, jn.pols) << donde;
            ASSERT_EQ(ji.fin, jn.fin) << donde;
            ASSERT_EQ(ji.pols, jb.pols) << donde;
            ASSERT_EQ(ji.fin, jb.fin) << donde;
            for (int pos = 1; pos <= 3; ++pos) {
                c.Juntas_N = pos == 1 ? 0 : 3;
                c.Juntas_Pos = pos;
                const Pol_Hallada hi = Polilinea_Primera(Dibujo_Actual, ix, c);
                const Pol_Hallada hn = Polilinea_Primera(Dibujo_Actual, nuevo, c);
                const Pol_Hallada hb = Polilinea_Primera_Barrido(Dibujo_Actual, c);
                ASSERT_EQ(hi.N, hn.N) << donde << " en " << c.X << ", " << c.Y << " pos " << pos;
                ASSERT_EQ(hi.k, hn.k) << donde;
                ASSERT_EQ(hi.Dañada, hn.Dañada) << donde << " en " << c.X << ", " << c.Y << " pos " << pos;
                ASSERT_EQ(hi.N, hb.N) << donde;
                ASSERT_EQ(hi.k, hb.k) << donde;
            }
        }
    }
};

TEST_F(PolCercanaEdiciones, EditsAreFollowedInPlaceAndAnswerAsARebuild) {
    for (int dibujo_n = 0; dibujo_n < 3; ++dibujo_n) {
        dibujo(3000, 800);
        Indice_Polilineas ix;
        ix.Actualiza(Dibujo_Actual);
        for (int ronda = 0; ronda < 12; ++ronda) {
            for (int e = 0; e < 3; ++e) edita();
            // In place and a vertex moved: the check is what the redraw asks for.
            const auto x = Dibujo_Actual.Cn.Cn[1].Ver[1];
            if (x >= 1 && x <= n) Dibujo_Actual.Pt.Y[x] += 0.75;
            ix.Invalida();
            ix.Actualiza(Dibujo_Actual);
            ASSERT_EQ(ix.Construcciones(), 1) << "followed, not built again";
            ASSERT_EQ(ix.Actualizaciones(), ronda + 1);
            compara(ix, "dibujo " + std::to_string(dibujo_n) + " ronda " + std::to_string(ronda));
        }
        // Nothing changed: nothing to follow.
        ix.Invalida();
        ix.Actualiza(Dibujo_Actual);
        EXPECT_EQ(ix.Actualizaciones(), 12);
        // Many polylines changed at once (a deletion renumbers every later
        // one): built again.
        auto& cn = Dibujo_Actual.Cn;
        for (int c = 1; c < cn.NoPoli; ++c) cn.Cn[c] = cn.Cn[c + 1];
        --cn.NoPoli;
        ix.Invalida();
        ix.Actualiza(Dibujo_Actual);
        EXPECT_EQ(ix.Construcciones(), 2);
        compara(ix, "tras borrar la primera");
        // Points added or removed at the end change which vertices name a point.
        pon_puntos(Dibujo_Actual.Pt, n - 20);
        for (int i = 1; i <= n - 20; ++i) Dibujo_Actual.Pt.X[i] = 1000 + lugar(), Dibujo_Actual.Pt.Y[i] = 2000 + lugar();
        ix.Actualiza(Dibujo_Actual);
        compara(ix, "con menos puntos");
    }
}

// The idle check's parts over the polyline index, a few polylines a part
// once the points are done: a pick between them finishes the check and
// answers as a fresh index and the scans, an edit between parts (the
// redraw's Invalida) starts them again, and a check left to its parts ends
// on its own; the edits followed in place all along.
TEST_F(PolCercanaEdiciones, APickBetweenThePartsOfTheIdleCheckFinishesIt) {
    dibujo(3000, 800);
    Dibujo_Actual.Cn.Cn[1] = polilinea({1, 2, 3, 4, 5});
    indice_triangulos() = Indice_Triangulos{};  // no model: its check never comes
    auto& ix = indice_polilineas();
    ix = Indice_Polilineas{};
    indices_cercania().Actualiza(Dibujo_Actual);
    ix.Actualiza(Dibujo_Actual);
    constexpr std::size_t puntos = 40;  // a few polylines' vertices
    // The points' part, then `partes` of the polylines', none the last.
    const auto partes_de_polilineas = [&](int partes) {
        while (indices_cercania().Por_Comprobar()) ASSERT_FALSE(Indices_Cercania_Al_Dia_Parte(puntos));
        for (int k = 0; k < partes; ++k) {
            ASSERT_TRUE(ix.Por_Comprobar()) << k;
            ASSERT_FALSE(Indices_Cercania_Al_Dia_Parte(puntos)) << k;
        }
        ASSERT_TRUE(ix.Por_Comprobar());
    };
    // A few edits (before the check only: some renumber, which any check
    // sees), and a vertex of the first polyline (always among those compared
    // already) moved far off: the search is also asked where it was and is.
    std::vector<std::pair<double, double>> sitios;
    const auto edicion = [&](bool varias) {
        for (int e = 0; varias && e < 3; ++e) edita();
        auto& P = Dibujo_Actual.Pt;
        const auto& c1 = Dibujo_Actual.Cn.Cn[1];
        const auto v = c1.Ver[1 + rng() % std::max(1, std::min(c1.nVer, c1.Ver.UBound()))];
        if (v >= 1 && v <= n) {
            sitios.push_back({P.X[v], P.Y[v]});
            P.X[v] = 5000 + 100.0 * static_cast<double>(sitios.size()), P.Y[v] = 5000;  // far from the rest
            sitios.push_back({P.X[v], P.Y[v]});
        }
        Indices_Cercania_Invalida();
    };
    struct Caso {
        int antes, despues;  // parts before an edit between parts (-1: none), and after it
    };
    for (const Caso c : {Caso{5, -1}, Caso{40, 10}, Caso{100, 0}, Caso{20, 60}}) {
        const std::string donde = std::to_string(c.antes) + "/" + std::to_string(c.despues);
        edicion(true);
        partes_de_polilineas(c.antes);
        if (c.despues >= 0) {
            edicion(false);
            partes_de_polilineas(c.despues);
        }
        ix.Actualiza(Dibujo_Actual);  // the pick
        EXPECT_FALSE(ix.Por_Comprobar()) << donde;
        compara(ix, donde, sitios);
    }
    edicion(true);
    ix.Actualiza(Dibujo_Actual);  // picked since the last idle check
    edicion(true);
    while (indices_cercania().Por_Comprobar()) ASSERT_FALSE(Indices_Cercania_Al_Dia_Parte(puntos));
    int partes = 0;
    while (ix.Por_Comprobar()) {
        Indices_Cercania_Al_Dia_Parte(puntos);
        ASSERT_LT(++partes, 1000);
    }
    EXPECT_GT(partes, 100) << "a few polylines a part";
    EXPECT_TRUE(Indices_Cercania_Al_Dia_Parte(puntos)) << "nothing left";
    const auto consultas = ix.Consultas();
    compara(ix, "left to its parts", sitios);
    EXPECT_EQ(ix.Consultas(), consultas);
    EXPECT_EQ(ix.Construcciones(), 1) << "followed in place all along";
}

// Long polylines (several thousand vertices, each over points of its own,
// rows of places farther apart than the tolerance) among short ones: moving
// some of their points, bringing a segment to zero length, and the short
// edits beside, are followed by taking only the changed blocks of segments
// off the tree, never by a rebuild; the index answers as a fresh one and as
// the scans, also where the moved segments were and now are. A change of a
// long one's form (a vertex added) follows the whole polyline.
TEST_F(PolCercanaEdiciones, LongPolylinesFollowOnlyTheirChangedBlocks) {
    constexpr int Largas = 4, Vertices = 5000, Cortas = 300, Sueltos = 3000, Fila = 71;
    constexpr double Paso = 8;
    for (int dibujo_n = 0; dibujo_n < 2; ++dibujo_n) {
        dibujo(Sueltos + Largas * Vertices, Cortas);
        auto& P = Dibujo_Actual.Pt;
        // Short polylines over the first points only; the long ones after
        // them, each a serpentine in a region of its own.
        auto& cn = Dibujo_Actual.Cn;
        for (int c = 1; c <= Cortas; ++c)
            for (int k = 1; k <= cn.Cn[c].Ver.UBound(); ++k) cn.Cn[c].Ver[k] = 1 + cn.Cn[c].Ver[k] % Sueltos;
        cn.Cn.ReDimPreserve(Cortas + Largas);
        std::vector<std::int32_t> largas;
        const auto sitio = [&](int l, int fila, int col) {
            return std::pair{1200 + 700.0 * l + Paso * col, 2000 + Paso * fila};
        };
        for (int l = 0; l < Largas; ++l) {
            std::vector<std::int32_t> v;
            for (int k = 0; k < Vertices; ++k) {
                const auto i = static_cast<std::size_t>(Sueltos + l * Vertices + k + 1);
                const int fila = k / Fila, col = fila % 2 ? Fila - 1 - k % Fila : k % Fila;
                std::tie(P.X[i], P.Y[i]) = sitio(l, fila, col);
                v.push_back(static_cast<std::int32_t>(i));
            }
            const int c = l % 2 ? Cortas + l + 1 : 1 + l * 70;  // two at the end, two among the short ones
            if (c <= Cortas) cn.Cn[Cortas + l + 1] = cn.Cn[c];
            cn.Cn[c] = polilinea(v, l == 3 ? 1 : 0, 1 + l % 3);
            largas.push_back(c);
        }
        cn.NoPoli = Cortas + Largas;
        Indice_Polilineas ix;
        ix.Actualiza(Dibujo_Actual);
        std::vector<std::pair<double, double>> extra;
        const auto alrededor = [&](const udt_Conexion& pol, std::size_t k) {
            // The point at vertex k and the middles of its two segments.
            const auto x = [&](std::size_t j) { return P.X[static_cast<std::size_t>(pol.Ver[j])]; };
            const auto y = [&](std::size_t j) { return P.Y[static_cast<std::size_t>(pol.Ver[j])]; };
            extra.push_back({x(k), y(k)});
            extra.push_back({(x(k) + x(k - 1)) / 2, (y(k) + y(k - 1)) / 2});
            extra.push_back({(x(k) + x(k + 1)) / 2, (y(k) + y(k + 1)) / 2});
        };
        for (int ronda = 0; ronda < 10; ++ronda) {
            const std::size_t l = rng() % Largas;
            const std::int32_t c = largas[l];
            const auto& pol = cn.Cn[static_cast<std::size_t>(c)];
            const auto k = static_cast<std::size_t>(2 + rng() % (Vertices - 2));
            const auto v = static_cast<std::size_t>(pol.Ver[k]);
            const auto k2 = static_cast<std::size_t>((k + Vertices / 2) % (Vertices - 2) + 2);
            extra.clear();
            alrededor(pol, k);
            alrededor(pol, k2);
            switch (ronda % 3) {
                case 0:
                    std::tie(P.X[v], P.Y[v]) = sitio(static_cast<int>(l), static_cast<int>(rng() % Fila),
                                                     static_cast<int>(rng() % Fila));
                    break;
                case 1: P.X[v] = P.X[pol.Ver[k - 1]], P.Y[v] = P.Y[pol.Ver[k - 1]]; break;  // zero length
                default:
                    // Two points far apart along the polyline, and a short edit.
                    P.X[v] += 0.5 * Paso;
                    P.Y[static_cast<std::size_t>(pol.Ver[k2])] -= 0.5 * Paso;
                    edita();
            }
            alrededor(pol, k);
            alrededor(pol, k2);
            ix.Invalida();
            ix.Actualiza(Dibujo_Actual);
            ASSERT_EQ(ix.Construcciones(), 1) << "followed, not built again";
            const auto it = ix.nuevas.find(c);
            ASSERT_NE(it, ix.nuevas.end());
            // At most the blocks around the moved points, for every round so far.
            EXPECT_LE(it->second.size(), static_cast<std::size_t>(4 * (ronda + 1) * Indice_Polilineas::Bloque));
            compara(ix, "dibujo " + std::to_string(dibujo_n) + " ronda " + std::to_string(ronda), extra);
        }
        // A vertex added to a long polyline: the whole of it follows.
        auto& pol = cn.Cn[static_cast<std::size_t>(largas[0])];
        pol.Ver.ReDimPreserve(pol.nVer + 1);
        pol.Ver[++pol.nVer] = 1;
        ix.Invalida();
        ix.Actualiza(Dibujo_Actual);
        compara(ix, "dibujo " + std::to_string(dibujo_n) + " con un vértice más");
    }
}

TEST_F(PolCercana, ToleranceAndOrderCases) {
    // 1: a horizontal line at y = 0; 2: one at y = 2 (closer to y = 2.5);
    // 3: a circle by centre (50, 0) and a point at radius 10; 4: an arc.
    puntos({{0, 0}, {20, 0}, {0, 2}, {20, 2}, {50, 0}, {60, 0}, {100, 0}, {110, 10}, {120, 0}, {5, 50}, {5, 50},
            {15, 50}});
    polis({polilinea({1, 2}), polilinea({3, 4}), polilinea({5, 6}, 2), polilinea({7, 8, 9}, 3),
           polilinea({10, 11, 12})});
    struct Caso {
        double X, Y;
        std::int32_t N, K;
    } casos[] = {
        {10, 2.5, 1, 1},     // both within 3: the lower index wins, not the nearer
        {10, -2.9, 1, 1},    // 2.9 pixels
        {10, -3.0, 1, 1},    // exactly 3 pixels: a hit
        {10, -3.1, 0, -7},   // 3.1 pixels: none, K untouched
        {50, 0, 0, -7},      // a circle's centre is no hit
        {50, 10.5, 3, 1},    // near its rim
        {102.93, 7.07, 4, 1},  // on the arc's first half (vertex 1 to 2): k = 2
        {117.07, 7.07, 4, 2},  // on its second half: k = 3
        {110, -10, 0, -7},   // the circle's part outside the arc
        {5, 50, 5, 2},       // a zero-length segment never hits; the next one does
    };
    for (const auto& c : casos) {
        const auto [N, K] = busca(c.X, c.Y);
        EXPECT_EQ(N, c.N) << c.X << ", " << c.Y;
        EXPECT_EQ(K, c.K) << c.X << ", " << c.Y;
        EXPECT_FALSE(Estado_Orden.Buscando_Cercano);
    }
    Vista_3D.Activa = true;  // circles and arcs are not picked while the 3D view is shown
    EXPECT_EQ(busca(50, 10.5).first, 0);
    EXPECT_EQ(busca(102.93, 7.07).first, 0);
    Vista_3D.Activa = false;
}

TEST_F(PolCercana, SegmentResultsMarksAndTheSpotWithoutPolylines) {
    puntos({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {0, 100}, {40, 100}});
    std::vector<udt_Conexion> ps(9, polilinea({6, 7}));
    ps[6] = polilinea({1, 2, 3, 4, 5});      // polyline 7
    ps[8] = polilinea({1, 2, 3, 4, 5}, 0, 2);  // polyline 9, hidden by 7 until layer 1 goes off
    polis(ps);
    auto& st = vlm::ordenes::interaccion();
    const auto [N, K] = busca(25, 1);  // third segment: vertices 3 and 4
    EXPECT_EQ(N, 7);
    EXPECT_EQ(K, 3);
    EXPECT_EQ(Pol_Cercana_Estado.Seg_Vert1, 3);
    EXPECT_EQ(Pol_Cercana_Estado.Seg_Vert2, 4);
    EXPECT_EQ(Pol_Cercana_Estado.Seg_Pto1, 3);
    EXPECT_EQ(Pol_Cercana_Estado.Seg_Pto2, 4);
    EXPECT_EQ(st.Pol_Resaltada, 7);
    EXPECT_EQ(st.Pol_Encontrada, 7);
    EXPECT_DOUBLE_EQ(Marca_Pol.Lado_Longitud, 10);  // the side measured for the panel
    Dibujo_Actual.Cp.Capas[1].activa = VFalse;
    EXPECT_EQ(busca(25, 1).first, 9);
    EXPECT_EQ(st.Pol_Resaltada, 9);
    EXPECT_EQ(busca(25, 50).first, 0);
    EXPECT_EQ(st.Pol_Resaltada, 0);
    EXPECT_EQ(st.Pol_Encontrada, 9);
    EXPECT_DOUBLE_EQ(Pol_Cercana_Estado.Pto_Sin_Polilinea[0], 25);
    EXPECT_DOUBLE_EQ(Pol_Cercana_Estado.Pto_Sin_Polilinea[1], 50);
}

// Two polylines over one segment: the gathering lists both, F5's position
// picks the second, a miss puts the position back at 1; a position beyond
// the count drops to 1.
TEST_F(PolCercana, GatheringAndCycling) {
    puntos({{0, 0}, {10, 0}, {0, 20}, {10, 20}, {5, 80}, {5, 100}});
    polis({polilinea({1, 2}), polilinea({3, 4}), polilinea({1, 2}), polilinea({5, 6}, 2)});
    auto& st = vlm::ordenes::interaccion();
    EXPECT_EQ(busca(5, 1).first, 1);
    EXPECT_EQ(st.Pols_Cerca_N, 2);
    ASSERT_GE(st.Pols_Cerca.size(), 3u);
    EXPECT_EQ(st.Pols_Cerca[1], 1);
    EXPECT_EQ(st.Pols_Cerca[2], 3);
    st.Pols_Cerca_i = 2;  // F5
    EXPECT_EQ(busca(5, 1).first, 3);
    EXPECT_EQ(busca(5, 10).first, 0);
    EXPECT_EQ(st.Pols_Cerca_i, 1);
    // A single polyline at the spot: no cycling there.
    EXPECT_EQ(busca(5, 21).first, 2);
    EXPECT_EQ(st.Pols_Cerca_N, 0);
    // The circle gathers anywhere inside it (its rim is 20 from the centre).
    double X = 5, Y = 75;
    std::int32_t n = -1;
    Polilinea_juntas(X, Y, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(st.Pols_Cerca_N, 1);
    st.Pols_Cerca_i = 3;
    X = 5, Y = 1;
    Polilinea_juntas(X, Y, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(st.Pols_Cerca_i, 1);
}

// A hover search never repairs (renumbers) the polylines under a running
// command: it flags them and passes over the damaged one.
TEST_F(PolCercana, DamageIsFlaggedNeverRepairedDuringTheSearch) {
    puntos({{0, 0}, {10, 0}, {0, 20}, {10, 20}});
    auto corta = polilinea({1, 2});
    corta.nVer = 1;
    auto mala = polilinea({3, 99});
    polis({corta, mala, polilinea({1, 2}), polilinea({3, 4}, 0, 7)});
    Marcas_Limpieza = "00000000";
    EXPECT_EQ(busca(5, 1).first, 3);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 4);
    EXPECT_EQ(Marcas_Limpieza[1], '1');
    EXPECT_EQ(busca(5, 21).first, 0);  // layer 7 is beyond the list: passed over
    Dibujo_Actual.Cn.Cn.ReDimPreserve(2);  // a list shorter than its count
    EXPECT_EQ(busca(5, 1).first, -7);
    EXPECT_FALSE(Estado_Orden.Buscando_Cercano);
    EXPECT_TRUE(informes.empty());
}

TEST_F(PolCercana, TheIndexIsCheckedAtRedrawAndRebuiltOnlyForAChange) {
    puntos({{0, 0}, {10, 0}, {0, 20}, {10, 20}});
    polis({polilinea({1, 2}), polilinea({3, 4})});
    auto& ix = indice_polilineas();
    busca(5, 1);
    const auto n = ix.Construcciones();
    for (int k = 0; k < 20; ++k) busca(k, 1);
    Indices_Cercania_Invalida();
    busca(5, 1);
    EXPECT_EQ(ix.Construcciones(), n);
    Dibujo_Actual.Pt.Y[3] = 50;  // an edit in place, then the redraw's check
    Dibujo_Actual.Pt.Y[4] = 50;
    const auto seguidas = ix.Actualizaciones();
    Indices_Cercania_Invalida();
    EXPECT_EQ(busca(5, 50).first, 2);
    EXPECT_EQ(ix.Construcciones(), n) << "followed in place";
    EXPECT_EQ(ix.Actualizaciones(), seguidas + 1);
}

// ---- Marks ----

TEST_F(PolCercana, MarkWidths) {
    struct {
        float grosor;
        std::int32_t tipo, w;
    } t[] = {{0.4f, 0, 1}, {2.5f, 0, 2}, {3.5f, 0, 4}, {0, 0, 1}, {1, -200, 3}, {4, -200, 4}};
    for (const auto& c : t) EXPECT_EQ(Ancho_Marca(c.grosor, c.tipo), c.w) << c.grosor << " " << c.tipo;
}

TEST_F(PolCercana, ExclusiveOrMarksUndoThemselves) {
    Dibujo_Actual.Zm.DrawY = 200;
    vlm::platform::Superficie_Imagen img(200, 200);
    img.BackColor = 0x102030;
    img.Cls();
    puntos({{10, 10}, {100, 10}, {100, 100}, {50, 50}, {60, 50}});
    polis({polilinea({1, 2, 3}), polilinea({4, 5}, 2)});
    Dibujo_Actual.Cp.Capas[1].Color = 0;  // black layer: the main stroke goes white
    const QImage antes = img.Imagen().copy();
    Polilinea_Señala(1, 4, 0, &img);  // focused: all exclusive-or
    EXPECT_NE(img.Imagen(), antes);
    Polilinea_Señala(1, 4, 0, &img);
    EXPECT_EQ(img.Imagen(), antes);
    Polilinea_Señala(2, 0, -1, &img);  // a circle's normal mark: no halo, exclusive-or stroke
    Polilinea_Señala(2, 0, -1, &img);
    EXPECT_EQ(img.Imagen(), antes);
    const double lado = Marca_Pol.Lado_Longitud;
    Polilinea_Señala(0, 0, 0, &img);  // nothing marked, nothing changed
    Polilinea_Señala(3, 0, 0, &img);
    EXPECT_EQ(img.Imagen(), antes);
    EXPECT_EQ(Marca_Pol.Lado_Longitud, lado);
}

TEST_F(PolCercana, SideDimension) {
    Dibujo_Actual.Zm.DrawY = 400;
    puntos({{100, 100}, {200, 100}, {300, 100}, {300, 200}});
    polis({polilinea({1, 2, 3, 4})});
    auto& e = Pol_Cercana_Estado;
    e.Seg_Pto1 = 1, e.Seg_Pto2 = 2;  // B right of A at one height: az 100, swapped to 300
    Polilinea_Señala(1, 0, 0);
    const auto& m = Marca_Pol;
    EXPECT_DOUBLE_EQ(m.Lado_Longitud, 100);
    EXPECT_DOUBLE_EQ(m.Lado_Pendiente, 0);
    ASSERT_TRUE(m.ShpC[0].Visible);
    const double py = vlm::Pantalla_Y(100.0);
    EXPECT_NEAR(m.ShpC[0].Top + 4, py - 66, 1e-9);  // 66 pixels above the side
    EXPECT_NEAR(m.ShpC[0].Left + 4, vlm::Pantalla_X(200.0), 1e-9);  // swapped: B first
    EXPECT_NEAR(m.LinC[0].Y2, py - 88, 1e-9);
    EXPECT_EQ(m.labTxt.Caption, "100.000");
    e.Seg_Pto1 = 3, e.Seg_Pto2 = 4;  // equal X: slope 0
    Polilinea_Señala(1, 0, 0);
    EXPECT_DOUBLE_EQ(m.Lado_Pendiente, 0);
    EXPECT_DOUBLE_EQ(m.Lado_Longitud, 100);
    Cota_Lado_Oculta();
    Estado_Orden.Dos_Puntos_En_Curso = true;  // a two-point input: no length, no dimension
    Polilinea_Señala(1, 0, 0);
    EXPECT_DOUBLE_EQ(m.Lado_Longitud, 0);
    EXPECT_FALSE(m.ShpC[0].Visible);
    Estado_Orden.Dos_Puntos_En_Curso = false;
    e.Seg_Pto2 = 99;  // beyond the points
    Polilinea_Señala(1, 0, 0);
    EXPECT_DOUBLE_EQ(m.Lado_Longitud, 0);
    EXPECT_FALSE(m.ShpC[0].Visible);
}

}  // namespace
